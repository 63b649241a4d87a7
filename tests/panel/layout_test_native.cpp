// The layout: the control list in its binding order and size, the cells that
// follow the sound (delay filter, sequencer mode, EQ point, LFO tab), no overlap
// of visible controls, pixel rectangles clipped to the window, dimmed controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"

namespace {

// Page -1 is a value in use, not an error mark: it tags the bottom row, which the overlap test
// below treats as visible together with each page. The seven counts in the first test add up to
// the whole list, 10 + 58 + 34 + 7 + 7 + 30 + 26 = 172, so a control added to one page changes two
// expectations.
int32_t countOnPage(const PanelImpl& p, int32_t page) {
    return static_cast<int32_t>(std::count_if(p.controls.begin(), p.controls.end(),
                                              [page](const PanelControl& c) { return c.page == page; }));
}

// Keeps list order and repeats, so comparing the result checks the binding order as well as the
// contents. One parameter may have several controls: 56 appears twice on the sequencer page.
std::vector<int32_t> paramsOnPage(const PanelImpl& p, int32_t page) {
    std::vector<int32_t> params;
    for (const PanelControl& c : p.controls)
        if (c.page == page) params.push_back(c.param);
    return params;
}

// Compares coordinates exactly, which works because callers pass the whole design units the layout
// places cells at. The result points into p.controls, so it must be looked up again after a
// relayout; null means no control has its corner there.
const PanelControl* controlAtCell(const PanelImpl& p, int32_t page, float x, float y) {
    for (const PanelControl& c : p.controls)
        if (c.page == page && c.x == x && c.y == y) return &c;
    return nullptr;
}

// Strict comparisons let neighbours share an edge: a cell from 0 to 10 and one starting at 10 give
// 10 < 10, which is false, so they do not overlap.
bool overlaps(const PanelControl& a, const PanelControl& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST(PanelLayout, DefaultSoundHas172ControlsInTheBindingOrder) {
    PanelDriver d;
    const PanelImpl& p = d.panel();
    ASSERT_EQ(p.controls.size(), 172u);
    EXPECT_EQ(countOnPage(p, -1), 10);
    EXPECT_EQ(countOnPage(p, kPageSynth), 58);
    EXPECT_EQ(countOnPage(p, kPageFx), 34);
    EXPECT_EQ(countOnPage(p, kPageSequencer), 7);
    EXPECT_EQ(countOnPage(p, kPageMorph), 7);
    EXPECT_EQ(countOnPage(p, kPageVoices), 30);
    EXPECT_EQ(countOnPage(p, kPageCompressor), 26);

    // The bottom row first, then the pages in their order.
    const std::vector<int32_t> head = {170, 171, 172, 173, 174, 175, 176, 177, 65, 69, 0, 1, 2, 3, 4, 5, 71, 119, 122, 6};
    // The first ten entries are the bottom row and the next ten open the synth page, so this also
    // pins where the two groups meet. The index is printed because a single inserted control
    // shifts all that follow.
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(p.controls[i].param, head[i]) << i;
    // Building a std::wstring makes this a comparison of text, not of pointers.
    EXPECT_EQ(p.controls[9].label, std::wstring(L"Mono low"));
    EXPECT_EQ(paramsOnPage(p, kPageSequencer), (std::vector<int32_t>{56, 55, 56, 57, 58, 125, 126}));
    EXPECT_EQ(paramsOnPage(p, kPageMorph), (std::vector<int32_t>{61, 136, 137, 135, 62, 63, 64}));
    const std::vector<int32_t> comp = paramsOnPage(p, kPageCompressor);
    // Checks just the tail of the page, where 85 and 86 are bound twice; the repeats are intended
    // and must survive a reordering.
    EXPECT_EQ(std::vector<int32_t>(comp.end() - 8, comp.end()), (std::vector<int32_t>{85, 86, 85, 86, 83, 87, 88, 84}));
    // Every choice parameter is a selector, and only those.
    for (const PanelControl& c : p.controls)
        EXPECT_EQ(c.kind == kControlSelector, engine::kParams[c.param].kind == engine::ParamKind::Choice)
            << engine::kParams[c.param].name;
    // Pages follow one another: the list never returns to an earlier page.
    const std::vector<int32_t> pageOrder = {-1, kPageSynth, kPageFx, kPageSequencer, kPageMorph, kPageVoices, kPageCompressor};
    // This index moves forward and is never reset. With pages Synth, Fx, Synth the second Synth
    // would push it from 2 past the last entry to 7, and the assertion below would stop the test
    // there.
    size_t at = 0;
    for (const PanelControl& c : p.controls) {
        while (at < pageOrder.size() && pageOrder[at] != c.page) ++at;
        ASSERT_LT(at, pageOrder.size()) << "control of page " << c.page << " out of order";
    }
}

TEST(PanelLayout, ArpeggiatorRowHasEightCellsAnd174Controls) {
    PanelDriver d;
    // Writes the parameter straight into the synth, as a host or a loaded sound could. The panel
    // keeps its old control list until it is asked to compare and rebuild, which is why the next
    // two calls come in this order.
    d.synth().params[178].store(1.0f);
    EXPECT_TRUE(d.panel().layoutChanged());
    EXPECT_TRUE(d.panel().relayoutIfChanged());
    const PanelImpl& p = d.panel();
    // The sequencer page grows from 7 controls to 9: 125 and 126 give way to 179, 180, 181 and
    // 182, so the total is 172 - 2 + 4 = 174.
    EXPECT_EQ(p.controls.size(), 174u);
    EXPECT_EQ(paramsOnPage(p, kPageSequencer), (std::vector<int32_t>{56, 55, 56, 57, 58, 179, 180, 181, 182}));
    EXPECT_TRUE(p.arpAtLayout);
    // The rebuild stores the state it was made for, so the same parameter values no longer count
    // as a change. Without that, each check would rebuild the list again.
    EXPECT_FALSE(d.panel().layoutChanged());
    EXPECT_FALSE(d.panel().relayoutIfChanged());
}

TEST(PanelLayout, DelayFilterDecidesWhatTheToneCellEdits) {
    PanelDriver d;
    const PanelControl* cell = controlAtCell(d.panel(), kPageFx, 880, 232);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->param, 48);  // Soft: Delay Tone
    d.synth().params[131].store(1.0f / 6.0f);  // LP 12
    EXPECT_TRUE(d.panel().relayoutIfChanged());
    // The old pointer belongs to the list before the rebuild, so the cell is fetched anew from the
    // same position.
    cell = controlAtCell(d.panel(), kPageFx, 880, 232);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->param, 132);  // Delay Filter Cutoff
    EXPECT_FALSE(d.panel().delayFilterSoftAtLayout);
    d.synth().params[131].store(0.0f);
    EXPECT_TRUE(d.panel().relayoutIfChanged());
    EXPECT_EQ(controlAtCell(d.panel(), kPageFx, 880, 232)->param, 48);
    // A value just below the first step still reads Soft; a negative one too.
    d.synth().params[131].store(-0.5f);
    // layoutChanged compares with the state at the last relayout, which was Soft, so a value that
    // still reads as Soft must not ask for a rebuild.
    EXPECT_FALSE(d.panel().layoutChanged());
    // Seven choices lie 1/6 apart, and rounding to the nearest puts the first boundary at 1/12,
    // about 0.0833. So 0.08 still rounds to choice 0 while 0.09 rounds to choice 1.
    d.synth().params[131].store(0.08f);
    EXPECT_FALSE(d.panel().layoutChanged());
    d.synth().params[131].store(0.09f);
    EXPECT_TRUE(d.panel().layoutChanged());
}

TEST(PanelLayout, EqSectionShowsTheKnobsOfTheSelectedPoint) {
    struct Case {
        int32_t point;
        std::vector<int32_t> params;
    } cases[] = {{0, {158}}, {1, {159, 160}}, {2, {161, 162, 163}}, {3, {164, 165, 166}}, {4, {167, 168}}, {5, {169}}};
    PanelDriver d;
    for (const Case& c : cases) {
        PanelImpl& p = d.panel();
        // The selected point is a field of the panel, not a sound parameter, so the test sets it
        // and rebuilds directly. One driver serves all six cases, which also shows that knobs of
        // the previous point do not linger.
        p.selectedEqPoint = c.point;
        p.relayout();
        std::vector<int32_t> knobs;
        std::vector<std::wstring> labels;
        // Finds the knobs by position, not by parameter: any control whose corner lies in x 568 to
        // 641 and y 348 to 422 belongs to the point. A stray knob left in that area would
        // therefore show up as an extra entry.
        for (const PanelControl& k : p.controls)
            if (k.page == kPageFx && k.x >= 568 && k.x <= 641 && k.y >= 348 && k.y <= 422) {
                knobs.push_back(k.param);
                labels.push_back(k.label ? k.label : L"");
            }
        EXPECT_EQ(knobs, c.params) << c.point;
        EXPECT_EQ(labels[0], L"Freq");
        if (knobs.size() > 1) {
            EXPECT_EQ(labels[1], L"Gain");
        }
        if (knobs.size() > 2) {
            EXPECT_EQ(labels[2], L"Q");
        }
        // The default selection shows three knobs, hence the subtraction. Points 0 and 5, with one
        // knob each, give 170 controls; points 1 and 4 give 171; points 2 and 3 give 172.
        EXPECT_EQ(p.controls.size(), 172u - 3u + c.params.size());
    }
}

TEST(PanelLayout, LfoTabsSwapTheLfoPanel) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.lfoTab = 1;
    p.relayout();
    std::vector<int32_t> lfo;
    // Selects by column instead of parameter, so the result also holds controls that share the
    // right-hand side of the synth page; the list order then puts the LFO cells last.
    for (const PanelControl& c : p.controls)
        if (c.page == kPageSynth && c.x >= 861) lfo.push_back(c.param);
    // VOICE comes before the LFO panel, so skip its six cells.
    EXPECT_EQ(std::vector<int32_t>(lfo.end() - 7, lfo.end()), (std::vector<int32_t>{143, 144, 145, 146, 147, 148, 149}));
    // The second tab has one control more than the first, so the total rises from 172 to 173.
    EXPECT_EQ(p.controls.size(), 173u);
    p.lfoTab = 2;
    p.relayout();
    // The last control belongs to the compressor page. Changing a tab on an earlier page may shift
    // indices but must leave the end of the list as it was.
    EXPECT_EQ(p.controls.back().param, 84);
    EXPECT_NE(std::find_if(p.controls.begin(), p.controls.end(), [](const PanelControl& c) { return c.param == 156; }),
              p.controls.end());
    // The wave boxes stay whatever the tab.
    EXPECT_EQ(p.waveBoxRects[2].x, 616.0f);
}

TEST(PanelLayout, VisibleControlsNeverOverlapButTheCrossoverPair) {
    for (bool arp : {false, true})
        for (int32_t point = 0; point < 6; ++point)
            for (int32_t tab = 0; tab < 3; ++tab) {
                // A new driver for each of the 2 x 6 x 3 = 36 combinations, so no selection or
                // parameter carries over from the one before.
                PanelDriver d;
                d.synth().params[178].store(arp ? 1.0f : 0.0f);
                PanelImpl& p = d.panel();
                p.selectedEqPoint = point;
                p.lfoTab = tab;
                p.relayout();
                for (int32_t page = kPageSynth; page <= kPageCompressor; ++page) {
                    std::vector<const PanelControl*> shown;
                    // The bottom row joins each page's controls, because both are on screen at
                    // once. Controls of two different pages may share the same place and are never
                    // compared.
                    for (const PanelControl& c : p.controls)
                        if (c.page == -1 || c.page == page) shown.push_back(&c);
                    // Starting j after i visits each pair once and never compares a control with
                    // itself.
                    for (size_t i = 0; i < shown.size(); ++i)
                        for (size_t j = i + 1; j < shown.size(); ++j) {
                            // The exemption needs both controls to be crossovers; a crossover
                            // lying on any other kind of control still fails.
                            const bool pair = shown[i]->kind == kControlCrossover && shown[j]->kind == kControlCrossover;
                            if (pair) continue;
                            EXPECT_FALSE(overlaps(*shown[i], *shown[j]))
                                << "page " << page << ": " << engine::kParams[shown[i]->param].name << " and "
                                << engine::kParams[shown[j]->param].name;
                        }
                }
            }
}

TEST(PanelLayout, ReorderedEffectsMoveOnlyTheTiles) {
    PanelDriver d;
    // Both this list and the box below are copies. References would show the rebuilt layout, and
    // the comparisons further down would compare it with itself.
    const std::vector<PanelControl> before = d.panel().controls;
    const DesignRect reverbBox = d.panel().effectBoxes[4];
    EXPECT_FLOAT_EQ(d.panel().effectTiles[5].x, 965.2f);  // the compressor is last by default
    // The position in this array is the place in the chain and the value is the effect, while
    // effectTiles is indexed by effect. Tiles lie 144.2 apart from x = 100: effect 4 in place 0
    // lands at 100, effect 0 in place 4 at 100 + 4 x 144.2 = 676.8, and effect 6 in place 6 at
    // 965.2.
    const uint8_t order[7] = {4, 3, 2, 1, 0, 5, 6};
    d.synth().setEffectOrder(order);
    EXPECT_TRUE(d.panel().relayoutIfChanged());
    const PanelImpl& p = d.panel();
    for (int k = 0; k < 7; ++k) EXPECT_EQ(p.layoutOrder[k], order[k]);
    EXPECT_FLOAT_EQ(p.effectTiles[4].x, 100.0f);
    EXPECT_FLOAT_EQ(p.effectTiles[0].x, 676.8f);
    EXPECT_FLOAT_EQ(p.effectTiles[6].x, 965.2f);
    EXPECT_EQ(p.effectBoxes[4].x, reverbBox.x);
    EXPECT_EQ(p.effectBoxes[4].y, reverbBox.y);
    ASSERT_EQ(p.controls.size(), before.size());
    // Position and parameter must both stay put for every index, since the chain order may move
    // the tiles but not the binding order.
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(p.controls[i].param, before[i].param);
        EXPECT_EQ(p.controls[i].x, before[i].x);
    }
    EXPECT_EQ(p.eqGraph.x, 262.0f);
    EXPECT_EQ(p.eqGraph.y, 348.0f);
}

TEST(PanelLayout, SectionsAndButtonRectangles) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    ASSERT_EQ(p.sections.size(), 18u);
    EXPECT_STREQ(p.sections[0].title, "NEW SOUND");
    EXPECT_STREQ(p.sections[17].title, "COMPRESSOR");
    // Sections are listed in their own order, not by effect number: section 17 belongs to effect 5
    // and section 16 to effect 6. Code that needs the effect must read this field and not derive
    // it from the index.
    EXPECT_EQ(p.sections[17].effect, 5);
    EXPECT_EQ(p.sections[16].effect, 6);
    EXPECT_EQ(p.sections[3].page, kPageSynth);
    // The compressor presets button moves to the page's top row on the compressor page.
    EXPECT_EQ(p.buttonRects[61].y, 430.0f);
    // Button rectangles depend on the current page but are computed by relayout, so setting the
    // page field alone would leave button 61 at its old place.
    p.page = kPageCompressor;
    p.relayout();
    EXPECT_EQ(p.buttonRects[61].x, 32.0f);
    EXPECT_EQ(p.buttonRects[61].y, 100.0f);
    EXPECT_EQ(p.buttonRects[19].x, 804.0f);
    EXPECT_EQ(p.buttonRects[22].x, 1062.0f);
    EXPECT_EQ(p.buttonRects[79].y, 458.0f);
    // Each button id gets a rectangle with a width, including buttons that belong to pages other
    // than the current one.
    for (int32_t id = 0; id < kButtonCount; ++id) EXPECT_GT(p.buttonRects[id].width, 0.0f) << id;
}

TEST(PanelLayout, PixelRectanglesAreClippedToTheWindow) {
    struct Case {
        DesignRect r;
        PixelRect want;
    } cases[] = {
        {{10, 20, 30, 40}, {15, 30, 45, 60}},
        {{10.1f, 20.1f, 30, 40}, {15, 30, 46, 61}},        // outward to whole pixels
        {{-4, -6, 20, 20}, {0, 0, 24, 21}},                // negative corners start at 0
        {{1100, 650, 40, 40}, {1650, 975, 30, 33}},        // past the right and bottom edges
        {{1117, 483, 6, 6}, {1675, 724, 5, 10}},
    };
    // At 150 % the 1120 x 672 design area becomes 1680 x 1008 pixels, the limits that the last two
    // cases run into.
    PanelDriverOptions options;
    options.scalePercent = 150;
    PanelDriver d(options);
    for (const Case& c : cases) {
        // Left and top round down, right and bottom round up, and then the edges are clipped, so
        // the size follows from the edges. For {1117, 483, 6, 6} the edges are 1675.5 and 1684.5,
        // giving 1675 and 1685, clipped to 1680: a width of 5. Vertically 724.5 to 733.5 gives 724
        // to 734, a height of 10.
        const PixelRect r = d.panel().toPixelRect(c.r);
        EXPECT_EQ(r.x, c.want.x) << c.r.x;
        EXPECT_EQ(r.y, c.want.y) << c.r.x;
        EXPECT_EQ(r.width, c.want.width) << c.r.x;
        EXPECT_EQ(r.height, c.want.height) << c.r.x;
    }
    EXPECT_EQ(d.panel().scaledLength(22), 33);
    EXPECT_EQ(d.panel().scaledLength(3), 5);  // 4.5 rounds away from zero
    // With the keyboard strip the window is taller.
    d.panel().keyboardShown = true;
    // Pixels 975 to 1035 now fit, where the shorter window cut them at 1008. No relayout is needed
    // between setting the flag and this call: the conversion uses the window height of the moment.
    EXPECT_EQ(d.panel().toPixelRect({1100, 650, 40, 40}).height, 60);
    EXPECT_EQ(d.panel().toPixelRect({0, 770, 10, 40}).height, 1170 - 1155);
}

TEST(PanelLayout, DimmedControls) {
    struct Case {
        int32_t param;
        int32_t by;
        float value;
        bool dimmed;
    } cases[] = {
        {62, 60, 0.0f, true},     {135, 60, 0.2f, true},   {137, 60, 0.5f, false},  {64, 60, 1.0f, false},
        {125, 66, 0.0f, true},    {126, 66, 0.5f, false},  {129, 46, 0.5f, true},   {129, 46, 1.0f, false},
        {129, 46, 0.95f, false},  {129, 46, 0.93f, true},  {129, 46, -1.0f, true},  {129, 46, 2.0f, false},
        {133, 131, 0.0f, true},   {133, 131, 0.01f, false}, {133, 131, -0.1f, true}, {147, 146, 0.0f, true},
        {149, 148, 0.2f, false},  {154, 153, 0.0f, true},  {156, 155, 0.04f, false}, {17, 60, 0.0f, false},
        {61, 60, 0.0f, false},
    };
    PanelDriver d;
    for (const Case& c : cases) {
        PanelImpl& p = d.panel();
        // Sets each cached value to the middle first, so the one controlling parameter written
        // next decides the outcome and nothing is left from the previous case. The answer comes
        // from this cache, so the synth's parameters need no change.
        std::fill(std::begin(p.paramCache), std::end(p.paramCache), 0.5f);
        p.paramCache[c.by] = c.value;
        // The cases bracket each limit: with 46 at 0.93 control 129 is dimmed and at 0.95 it is
        // not; with 131, anything above 0 is enough for 133. Values outside 0 to 1 act like the
        // nearer end. Controls 17 and 61 stay lit even with 60 at 0.
        EXPECT_EQ(p.isControlDimmed(c.param), c.dimmed) << c.param << " with " << c.by << " = " << c.value;
    }
}

TEST(PanelLayout, ADragKeepsItsControlAcrossARebuildOrEndsItsBracket) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.showPage(kPageFx);
    DesignPoint mix;
    std::string error;
    ASSERT_TRUE(d.locate("Delay Mix", mix, error)) << error;
    d.pressAt(mix);
    // The pressed control is held as an index into the control list, so a rebuild has to find it
    // again or drop it; a stale index would make the drag edit some other parameter.
    const int32_t pressed = p.pressedControl;
    ASSERT_GE(pressed, 0);
    // A loaded sound (here: the effect order) rebuilds the layout mid-drag.
    const uint8_t order[7] = {6, 5, 4, 3, 2, 1, 0};
    d.synth().setEffectOrder(order);
    p.relayout();
    ASSERT_GE(p.pressedControl, 0);
    // The check is on the parameter, not the index: 49 is Delay Mix, the control that was pressed
    // before the rebuild.
    EXPECT_EQ(p.controls[p.pressedControl].param, 49);
    d.moveBy(0, -10);
    d.release();
    // The Delay Tone cell turns into Cutoff under a drag: its bracket ends at once.
    DesignPoint tone;
    ASSERT_TRUE(d.locate("Delay Tone", tone, error)) << error;
    d.pressAt(tone);
    // 0.5 is choice 3 of 0 to 6, so no longer Soft. After the relayout no control for parameter 48
    // is left under the drag, only 132 in its cell.
    d.synth().params[131].store(0.5f);
    p.relayout();
    EXPECT_EQ(p.pressedControl, -1);
    EXPECT_FALSE(d.window().captured);
    // Releasing after the drag was already ended must do nothing more. The counts below would show
    // a second endEdit 48 otherwise, and a host needs exactly one end for each begin.
    d.release();
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "beginEdit 48"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "endEdit 48"), 1);
    EXPECT_EQ(d.failure(), "");
}
