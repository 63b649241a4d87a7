// The pages painted into the recorder: the FX page's curves and strip, the
// Morph page's picture and lines, the wave editor's clip, the voices view, the
// compressor, controller and browser pages, and a loop of random states over
// all of them with only finite coordinates and every object freed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>

#include "engine/controllers.h"
#include "engine/morph/morph.h"
#include "panel/draw/canvas_recorder.h"
#include "panel/draw/paint_geometry.h"
#include "panel/param_values.h"
#include "panel_test_support.h"

namespace {

// Each test sets synth and panel state by hand, paints into a CanvasRecorder and searches the
// recorded drawing calls by kind, colour, size and position. The expected numbers mirror the
// painters' layout, so moving something in a painter means changing the matching numbers here.
class PagePainters : public PanelFixture {
protected:
    // controllerState() is shared by the whole process, so a test that stored its own map must not
    // leave it for the next one. -1 stands for no learn target and no controller heard.
    void TearDown() override {
        engine::controllerState().map.store(savedMap);
        engine::controllerState().learnTarget.store(-1);
        engine::controllerState().lastCC.store(-1);
        PanelFixture::TearDown();
    }
    // Pages from kPageSynth to kPageFx go through showPage; the rest are set directly in the page
    // field. The closing tick lets the panel take up the new page before a test paints.
    void show(int32_t p) {
        if (p >= kPageSynth && p <= kPageFx)
            panel->showPage(p);
        else
            panel->page = p;
        panel->tick();
    }
    // Forces a full paint whatever the dirty areas say. Tests of partial painting call paintPanel
    // with false themselves instead.
    void paint(CanvasRecorder& canvas) {
        panel->repaintAll = true;
        panel->paintPanel(canvas, true);
    }
    // The synth's parameters are stored normalised, so a value in plain units has to be converted
    // first. Callers tick the panel afterwards, before they paint.
    void setPlain(int32_t p, float plain) { synth().params[p].store(paramToNormalized(p, plain)); }
    // The 0.01 of slack on each side keeps float rounding from excluding a rectangle that lies
    // exactly on the area's edge.
    static bool inside(const DesignRect& r, const DesignRect& area) {
        return r.x >= area.x - 0.01f && r.y >= area.y - 0.01f && r.x + r.width <= area.x + area.width + 0.01f &&
               r.y + r.height <= area.y + area.height + 0.01f;
    }
    // Keeps only records that lie wholly in the area; one that crosses its edge is left out. The
    // result holds pointers, not copies, so the recorder has to outlive it.
    static std::vector<const CanvasRecord*> within(const CanvasRecorder& c, CanvasOp op, const DesignRect& area) {
        std::vector<const CanvasRecord*> found;
        for (const CanvasRecord* r : c.ofKind(op))
            if (inside(r->rect, area)) found.push_back(r);
        return found;
    }
    // The longest polyline drawn (the response curve, the wave, the distortion picture).
    static const CanvasRecord* polyline(const CanvasRecorder& c, size_t points) {
        // The match is on the exact number of points, and the first hit wins. That number tells
        // the pictures apart: 151 for the response curve, 61 for the distortion picture, 512 for
        // the wave. A change of resolution in a painter shows up here as a null result.
        for (const CanvasRecord* r : c.ofKind(CanvasOp::Lines))
            if (r->points.size() == points) return r;
        return nullptr;
    }
    // Gives the synth a source whose tone bytes all have one level, 24 for each frame, so 1200
    // frames make 28800 bytes. Zero frames are allowed and leave the tone empty.
    void installSource(int32_t frames, uint8_t level, float sustain) {
        engine::MorphSource s;
        std::strcpy(s.name, "Cello");
        s.frameCount = frames;
        s.tone.assign(static_cast<size_t>(frames) * 24, level);
        auto body = std::make_shared<engine::BodyModel>();
        body->modeCount = 12;
        body->sustainShare = sustain;
        s.body = body;
        {
            // The source is built completely before the lock is taken, so the lock is held only
            // for the assignment.
            std::lock_guard<std::mutex> lock(synth().morphSourceLock);
            synth().morphSource = s;
        }
        // The panel keeps the painted picture between paints. Without this call the next paint
        // could still show the previous source.
        panel->dropMorphPicture();
    }
    // Read while the fixture is constructed, before the test body can store its own map, so this
    // is the map that TearDown puts back.
    const engine::ControllerMap* savedMap = engine::controllerState().map.load();
};

uint32_t colour(int32_t k) { return skinColour(k); }

}  // namespace

// Sets one bell at 1000 Hz with 12 of gain, then checks the curve at its centre and far below it.
// The second half switches the EQ off and expects the curve to stay, only in another colour and
// with a message over it.
TEST_F(PagePainters, EqGraphOnAndOff) {
    show(kPageFx);
    setPlain(161, 1000.0f);
    setPlain(162, 12.0f);
    setPlain(163, 1.0f);
    synth().params[157].store(1.0f);
    panel->tick();
    CanvasRecorder on;
    paint(on);
    const CanvasRecord* curve = polyline(on, 151);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->pen.colour, colour(3));
    const DesignRect g = panel->eqGraph;
    const float mid = g.y + g.height / 2.0f;
    // The 151 points are spread evenly on a logarithmic scale over a factor of 1000, starting at
    // 20 Hz. 1000 Hz is 50 times the start, so its index is 150 * 3.912 / 6.908 = 84.95, rounded
    // to 85. 50 Hz is 2.5 times the start and gives index 20.
    const int at1k = static_cast<int>(std::lround(150 * std::log(50.0) / std::log(1000.0)));
    const int at50 = static_cast<int>(std::lround(150 * std::log(2.5) / std::log(1000.0)));
    // y grows downwards, so a boost has a smaller y than the middle line. At 50 Hz the bell has no
    // visible effect and the curve stays within half a unit of the middle.
    EXPECT_LT(curve->points[at1k].y, mid - 30.0f);
    EXPECT_NEAR(curve->points[at50].y, mid, 0.5f);
    EXPECT_EQ(on.findText(L"Off: click EQ in the signal path"), nullptr);
    EXPECT_NE(on.findText(L"Bell 1"), nullptr);

    synth().params[157].store(0.0f);
    panel->tick();
    CanvasRecorder off;
    paint(off);
    curve = polyline(off, 151);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->pen.colour, colour(2));
    const CanvasRecord* message = off.findText(L"Off: click EQ in the signal path");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->brush.colour, colour(3));
    // Every point unlit: no point fill in the accent colour inside the graph.
    for (const CanvasRecord* r : within(off, CanvasOp::FillEllipse, g)) EXPECT_NE(r->brush.colour, colour(3));
}

TEST_F(PagePainters, SpectrumPolygonOnlyWhileSounding) {
    show(kPageFx);
    CanvasRecorder quiet;
    paint(quiet);
    // The analyser's fill is recognised by its colour together with its alpha of 0x46, which is 70
    // of 255.
    const uint32_t fill = withAlpha(colour(28), 0x46);
    auto polygons = [&](const CanvasRecorder& c) {
        int n = 0;
        // 77 points are the 75 bands and two more that close the shape.
        for (const CanvasRecord* r : c.ofKind(CanvasOp::FillPolygon))
            if (r->points.size() == 77 && r->brush.colour == fill) ++n;
        return n;
    };
    EXPECT_EQ(polygons(quiet), 0);
    // The bands are written straight into the panel and no tick runs before the paint, so nothing
    // recomputes them. The silent flag has to be cleared as well, because it alone keeps the
    // polygon away.
    for (int i = 0; i < 75; ++i) panel->spectrumBands[i] = 0.5f;
    panel->spectrumSilent = false;
    CanvasRecorder sounding;
    paint(sounding);
    EXPECT_EQ(polygons(sounding), 1);
}

TEST_F(PagePainters, DistortionPictureFollowsTypeAndMix) {
    show(kPageFx);
    // The type is a choice from a list, stored as a fraction of its 17 steps, so 1/17 picks the
    // entry after the first.
    synth().params[36].store(1.0f / 17.0f);  // Hard
    synth().params[37].store(1.0f);
    synth().params[38].store(0.0f);
    panel->tick();
    CanvasRecorder c;
    paint(c);
    const CanvasRecord* curve = polyline(c, 61);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->pen.colour, colour(2));
    const float top = panel->effectBoxes[0].y + 34.0f;
    // Point 60 is the right end of the curve. At full drive it lies 8% of the 56 unit picture
    // height below the top, which is 4.48 units.
    EXPECT_FLOAT_EQ(curve->points[60].y, top + 56.0f * 0.08f);
    // Hard clipping holds the output at its limit, so the last points share one height. A softer
    // shape would still be rising between points 55 and 60.
    EXPECT_FLOAT_EQ(curve->points[55].y, curve->points[60].y) << "flat at the top";
}

TEST_F(PagePainters, SignalPathTilesArrowsAndDragFeedback) {
    show(kPageFx);
    // layoutOrder lists the effects in path order, so the dragged one is third and the one it
    // would swap with is sixth. Taking both from the order keeps the test independent of which
    // effects stand there.
    const int32_t held = panel->layoutOrder[2];
    const int32_t target = panel->layoutOrder[5];
    // The drag is set up by writing the panel's fields. No tick follows before the paint, so this
    // state reaches the painter unchanged.
    panel->draggedEffect = held;
    panel->draggingSection = true;
    panel->dropTarget = target;
    panel->hoveredItem = -1;  // not over the dragged tile
    CanvasRecorder c;
    paint(c);
    // An arrow after every tile but the last one of the path.
    auto arrowAfter = [&](int32_t e) {
        // An arrow is tied to its tile by two corners: the first lies 2.5 to the right of the
        // tile's edge, the second at half the tile's height. The colour and the count of three
        // points rule out other polygons.
        const DesignRect& t = panel->effectTiles[e];
        int32_t n = 0;
        for (const CanvasRecord* r : c.ofKind(CanvasOp::FillPolygon))
            if (r->points.size() == 3 && r->brush.colour == colour(1) &&
                std::fabs(r->points[0].x - (t.x + t.width + 2.5f)) < 1e-3f &&
                std::fabs(r->points[1].y - (t.y + t.height / 2.0f)) < 1e-3f)
                ++n;
        return n;
    };
    // Seven tiles have six gaps, so positions 0 to 5 each have one arrow and position 6 has none.
    for (int32_t k = 0; k < 7; ++k) EXPECT_EQ(arrowAfter(panel->layoutOrder[k]), k < 6 ? 1 : 0) << "position " << k;
    // The dragged tile: a width-2 accent outline and the hover fill though the pointer is elsewhere.
    for (int32_t e = 0; e < 7; ++e) {
        // Rectangles are matched to the tile exactly, since they should be the tile's own numbers.
        // If several match, the last one found is kept, which is the one drawn on top.
        const DesignRect& t = panel->effectTiles[e];
        const CanvasRecord* outline = nullptr;
        const CanvasRecord* fill = nullptr;
        for (const CanvasRecord* r : c.ofKind(CanvasOp::DrawRect))
            if (r->rect.x == t.x && r->rect.y == t.y && r->rect.width == t.width && r->rect.height == t.height) outline = r;
        for (const CanvasRecord* r : c.ofKind(CanvasOp::FillRect))
            if (r->rect.x == t.x && r->rect.y == t.y && r->rect.width == t.width && r->rect.height == t.height) fill = r;
        ASSERT_NE(outline, nullptr) << "tile " << e;
        ASSERT_NE(fill, nullptr) << "tile " << e;
        EXPECT_EQ(outline->pen.width, e == held ? 2.0f : 1.0f) << "tile " << e;
        EXPECT_EQ(outline->pen.colour, e == held ? colour(3) : colour(18)) << "tile " << e;
        EXPECT_EQ(fill->brush.colour, e == held ? colour(20) : colour(19)) << "tile " << e;
    }
    // The held section's frame in width 2, the one it would swap with in width 1.
    auto framed = [&](int32_t e, float width) {
        const DesignRect& b = panel->effectBoxes[e];
        for (const CanvasRecord* r : c.ofKind(CanvasOp::DrawPath))
            if (r->pen.colour == colour(3) && r->pen.width == width && std::fabs(r->rect.x - b.x) < 1e-3f &&
                std::fabs(r->rect.y - b.y) < 1e-3f && std::fabs(r->rect.width - b.width) < 1e-3f)
                return true;
        return false;
    };
    EXPECT_TRUE(framed(held, 2.0f));
    EXPECT_TRUE(framed(target, 1.0f));
    // A tile drag (not a section's) draws no section feedback.
    panel->draggingSection = false;
    CanvasRecorder tileDrag;
    paint(tileDrag);
    // The same effects are still held and targeted, so a frame in either width could only come
    // from ignoring draggingSection.
    for (const CanvasRecord* r : tileDrag.ofKind(CanvasOp::DrawPath))
        EXPECT_FALSE(r->pen.colour == colour(3) && (r->pen.width == 2.0f || r->pen.width == 1.0f));
}

// Checks the small compressor strip at the top of the page: level bars without dB numbers while it
// runs, and dimmed labels without bars when Mix is 0.
TEST_F(PagePainters, CompressorStripOnItsPageHasNoDbTexts) {
    show(kPageFx);
    panel->page = kPageCompressor;
    synth().params[84].store(1.0f);
    synth().fx.compGainDb[0].store(-6.0f);
    // The strip's scale is not that of the band panels further down. There -27 dB would be 33/72
    // of the way up, about 46%, while here it has to be exactly half of the track.
    synth().fx.compLevelDb[0].store(-27.0f);
    panel->tick();
    CanvasRecorder c;
    paint(c);
    const DesignRect strip{panel->pageArea.x + 18.0f, panel->pageArea.y + 50.0f, 1056.0f, 34.0f};
    for (const CanvasRecord* t : within(c, CanvasOp::Text, strip))
        EXPECT_EQ(t->text.find(L"dB"), std::wstring::npos) << std::string(t->text.begin(), t->text.end());
    // The Low level bar follows the band's level: half of the track at -27 dB.
    std::vector<const CanvasRecord*> levels;
    // Level bars are told from tracks by colour and by their height of 4. An idle band still
    // records a bar of width 0, so three are expected although only the Low band has a level.
    for (const CanvasRecord* r : within(c, CanvasOp::FillRect, strip))
        if (r->brush.colour == colour(28) && r->rect.height == 4.0f) levels.push_back(r);
    ASSERT_EQ(levels.size(), 3u);
    const CanvasRecord* track = nullptr;
    // The track belonging to the Low level bar is the one that starts at the same x.
    for (const CanvasRecord* r : within(c, CanvasOp::FillRect, strip))
        if (r->brush.colour == colour(21) && r->rect.x == levels[0]->rect.x) track = r;
    ASSERT_NE(track, nullptr);
    EXPECT_NEAR(levels[0]->rect.width, track->rect.width * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(levels[1]->rect.width, 0.0f) << "an idle band";
    // This number is searched for on the whole page. The loop above has shown that the strip
    // itself holds no dB text, so it comes from the band's panel below.
    EXPECT_NE(c.findText(L"-6.0 dB"), nullptr) << "the band's change number";

    synth().params[84].store(0.0f);
    panel->tick();
    CanvasRecorder off;
    paint(off);
    EXPECT_NE(off.findText(L"The compressor is off. Raise Mix or pick a preset."), nullptr);
    for (const CanvasRecord* r : within(off, CanvasOp::FillRect, strip)) EXPECT_NE(r->brush.colour, colour(28));
    const CanvasRecord* low = nullptr;
    // Further texts on the page may also read Low, so only the one inside the strip counts.
    for (const CanvasRecord* t : within(off, CanvasOp::Text, strip))
        if (t->text == L"Low") low = t;
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->brush.colour, colour(1));
}

TEST_F(PagePainters, CompressorBandPanelsShowLiveValuesOnlyWhileInUse) {
    show(kPageFx);
    panel->page = kPageCompressor;
    synth().params[84].store(1.0f);
    // -90 dB is below the -60 dB end of the level scale, which makes the band idle. -30 dB of
    // change is the full reach of the change bar to one side.
    const float levels[3] = {-20.0f, -90.0f, -10.0f};  // the mid band idle
    const float changes[3] = {-3.0f, -2.0f, -30.0f};
    for (int b = 0; b < 3; ++b) {
        synth().fx.compLevelDb[b].store(levels[b]);
        synth().fx.compGainDb[b].store(changes[b]);
    }
    synth().fx.compSolo.store(1);
    panel->tick();
    const float top = panel->pageArea.y + 92.0f;
    // The three panels are 344 wide and repeat every 358 units, so they start at x 32, 390 and
    // 748.
    auto bandPanel = [&](int b) { return DesignRect{32.0f + 358.0f * b, top, 344.0f, 140.0f}; };
    // The live dot is recognised by its diameter of 7 and colour 0, which sets it apart from other
    // circles in the panel.
    auto dots = [&](const CanvasRecorder& c, int b) {
        int n = 0;
        for (const CanvasRecord* r : within(c, CanvasOp::FillEllipse, bandPanel(b)))
            if (r->rect.width == 7.0f && r->brush.colour == colour(0)) ++n;
        return n;
    };
    // Looks up the number at the right of a panel by its exact box. dy selects the row: 40 for the
    // level, 84 for the change. If no text was drawn there the result is empty.
    auto textAt = [&](const CanvasRecorder& c, int b, float dy) -> std::wstring {
        const DesignRect box{32.0f + 358.0f * b + 250.0f, top + dy, 80.0f, 18.0f};
        for (const CanvasRecord* t : c.ofKind(CanvasOp::Text))
            if (t->rect.x == box.x && t->rect.y == box.y && t->rect.width == box.width) return t->text;
        return L"";
    };
    // A band's curve has 37 points and belongs to the panel in which its first point lies. 0 means
    // no curve was found.
    auto curveColour = [&](const CanvasRecorder& c, int b) -> uint32_t {
        for (const CanvasRecord* r : c.ofKind(CanvasOp::Lines))
            if (r->points.size() == 37 && r->points[0].x >= bandPanel(b).x && r->points[0].x < bandPanel(b).x + 344.0f)
                return r->pen.colour;
        return 0;
    };
    // dy is the distance of a bar's top edge from the top of the panels, so one helper serves the
    // level row at 60, the change row at 104 and the threshold mark at 56.
    auto fillsAt = [&](const CanvasRecorder& c, int b, float dy, uint32_t k) {
        std::vector<const CanvasRecord*> found;
        for (const CanvasRecord* r : within(c, CanvasOp::FillRect, bandPanel(b)))
            if (r->rect.y == top + dy && r->brush.colour == k) found.push_back(r);
        return found;
    };

    CanvasRecorder on;
    paint(on);
    const float x0 = 32.0f;
    EXPECT_EQ(dots(on, 0), 1);
    EXPECT_EQ(dots(on, 1), 0) << "an idle band has no live dot";
    EXPECT_EQ(textAt(on, 0, 40.0f), L"-20 dB");
    EXPECT_EQ(textAt(on, 1, 40.0f), L"") << "nor a level number";
    EXPECT_EQ(textAt(on, 1, 84.0f), L"-2.0 dB") << "but its change number";
    EXPECT_EQ(curveColour(on, 0), colour(3));
    // The level fill follows the level on the -60..+12 dB scale.
    const auto level = fillsAt(on, 0, 60.0f, colour(28));
    ASSERT_EQ(level.size(), 1u);
    // -20 dB is 40 dB above the bottom of a 72 dB scale, so the fill is 198 * 40 / 72 = 110 wide.
    EXPECT_NEAR(level[0]->rect.width, 198.0f * 40.0f / 72.0f, 1e-3f);
    // -30 dB of change fills the whole left half of the change bar.
    const auto reach = fillsAt(on, 2, 104.0f, colour(3));
    ASSERT_EQ(reach.size(), 1u);
    // The change bar is measured from its centre, 231 into the panel, and reaches 99 to each side.
    // For the third band that puts the left end at 32 + 716 + 231 - 99 = 880.
    EXPECT_FLOAT_EQ(reach[0]->rect.x, x0 + 2 * 358.0f + 231.0f - 99.0f);
    EXPECT_FLOAT_EQ(reach[0]->rect.width, 99.0f);
    // The soloed band's button is lit.
    for (int b = 0; b < 3; ++b) {
        // The three solo buttons follow one another from index 63. compSolo counts bands from 0,
        // so the stored 1 lights the middle one.
        const DesignRect& solo = panel->buttonRects[63 + b];
        const CanvasRecord* fill = nullptr;
        for (const CanvasRecord* r : on.ofKind(CanvasOp::FillRect))
            if (r->rect.x == solo.x && r->rect.y == solo.y && r->rect.width == solo.width) fill = r;
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->brush.colour, b == 1 ? colour(3) : colour(19)) << "band " << b;
    }

    // Only Mix changes here. The meter values stored above are still in place, so the painter has
    // to hide them because of the Mix value, not because they are gone.
    synth().params[84].store(0.0f);
    panel->tick();
    CanvasRecorder off;
    paint(off);
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(dots(off, b), 0) << "band " << b;
        EXPECT_EQ(textAt(off, b, 40.0f), L"") << "band " << b;
        EXPECT_EQ(textAt(off, b, 84.0f), L"") << "band " << b;
        EXPECT_EQ(curveColour(off, b), colour(21)) << "band " << b;
        EXPECT_TRUE(fillsAt(off, b, 60.0f, colour(28)).empty()) << "no level fill, band " << b;
        EXPECT_TRUE(fillsAt(off, b, 104.0f, colour(3)).empty()) << "no change bar, band " << b;
        // The threshold mark stays.
        bool mark = false;
        for (const CanvasRecord* r : fillsAt(off, b, 56.0f, colour(3))) mark = mark || (r->rect.width == 2.0f && r->rect.height == 15.0f);
        EXPECT_TRUE(mark) << "band " << b;
    }
    char low[25], high[25];
    // The expected range texts are made by the parameter formatter from the current split values,
    // so the test doesn't depend on the defaults or on how frequencies are written.
    formatParamValue(85, synth().params[85].load(), low, sizeof low);
    formatParamValue(86, synth().params[86].load(), high, sizeof high);
    EXPECT_NE(off.findText(L"below " + utf8ToUtf16(low)), nullptr);
    EXPECT_NE(off.findText(utf8ToUtf16(low) + L" to " + utf8ToUtf16(high)), nullptr);
    EXPECT_NE(off.findText(L"above " + utf8ToUtf16(high)), nullptr);
}

TEST_F(PagePainters, WaveEditorClipsTheCurveToTheDisplay) {
    panel->page = kPageWave1;
    panel->waveView = 0;
    panel->tick();
    // Written after the tick, because the editor takes over the oscillator's wave there and would
    // overwrite it. With peaks near 3 the curve goes far beyond the ±1 of a full wave, so only the
    // clip can hold it inside the display.
    for (int i = 0; i < 512; ++i) panel->editedWave[i] = 3.0f * std::sin(2 * M_PI * (i + 0.5) / 512.0);
    panel->undoStack.clear();
    CanvasRecorder c;
    paint(c);
    const CanvasRecord* line = polyline(c, 512);
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->clipped);
    // A clip may consist of several rectangles, and each of them has to lie within the editor's
    // area.
    for (const DesignRect& r : line->clip) EXPECT_TRUE(inside(r, panel->waveEditorArea));
    const CanvasRecord* undo = c.findText(L"Undo");
    ASSERT_NE(undo, nullptr);
    // With an empty undo stack there is nothing to take back, so the label is dimmed.
    EXPECT_EQ(undo->brush.colour, colour(2));
    EXPECT_NE(c.findText(L"Drag to draw. Hold Shift for a straight line"), nullptr);
}

TEST_F(PagePainters, HarmonicsOfASquareHaveOddBarsOnly) {
    panel->page = kPageWave1;
    panel->waveView = 1;
    panel->tick();  // the editor takes the oscillator's wave first
    // Equal halves at +1 and -1 make a square wave, whose even harmonics cancel while the odd ones
    // fall off as 1/n.
    for (int i = 0; i < 512; ++i) panel->editedWave[i] = i < 256 ? 1.0f : -1.0f;
    // The bars are drawn from stored harmonics, not from the wave itself, so they have to be
    // recomputed after the wave is edited by hand.
    panel->updateHarmonics();
    CanvasRecorder c;
    paint(c);
    const DesignRect d = panel->waveEditorArea;
    std::vector<const CanvasRecord*> bars;
    for (const CanvasRecord* r : within(c, CanvasOp::FillRect, d))
        if (r->brush.colour == colour(3)) bars.push_back(r);
    // Each harmonic has its bar even when its level is practically 0, so the index into bars is
    // the harmonic number minus 1. Odd indices are therefore the even harmonics.
    ASSERT_EQ(bars.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        if (i % 2 == 1)
            EXPECT_LT(bars[i]->rect.height, 0.5f) << "even harmonic " << i + 1;
        else
            EXPECT_GT(bars[i]->rect.height, 10.0f) << "odd harmonic " << i + 1;
    }
    // Only some bars have a number under them: the last one does, the tenth doesn't.
    EXPECT_NE(c.findText(L"32"), nullptr);
    EXPECT_EQ(c.findText(L"10"), nullptr);
}

TEST_F(PagePainters, MorphPictureSizeLinesAndVerdict) {
    panel->showPage(kPageMorph);
    // 1200 frames are shown as 12.0 s, so 100 frames make a second. A sustain share of 0.8 gives
    // the blown or bowed verdict; the caching test uses 0.2 for the struck or plucked one.
    installSource(1200, 240, 0.8f);
    synth().params[60].store(0.0f);  // Off
    panel->tick();
    CanvasRecorder c;
    paint(c);
    std::vector<const CanvasRecord*> pictures = c.ofKind(CanvasOp::Bitmap);
    const CanvasRecord* picture = nullptr;
    // The height of 24, one row for each tone value of a frame, singles the picture out from other
    // bitmaps on the page.
    for (const CanvasRecord* b : pictures)
        if (b->bitmapHeight == 24) picture = b;
    ASSERT_NE(picture, nullptr);
    // 1200 frames are reduced to 528 columns. The 300 frames of the caching test stay below that
    // and keep one column each.
    EXPECT_EQ(picture->bitmapWidth, 528);
    EXPECT_TRUE(picture->tileFlip);
    EXPECT_NE(c.findText(L"12.0 s"), nullptr);
    EXPECT_NE(c.findText(L"Blown or bowed: sounds while you hold the key"), nullptr);
    // Off: no playhead in colour 0 across the view.
    const DesignRect v = panel->morphViewArea;
    for (const CanvasRecord* r : within(c, CanvasOp::FillRect, v)) EXPECT_FALSE(r->rect.width == 2.0f && r->rect.height == v.height);

    // A long file with its window at 6 s.
    panel->morphFileSamples.assign(882000, 0.0f);
    panel->morphFileRate = 44100.0;
    panel->morphWindowStart = 6.0f;
    synth().params[60].store(0.5f);
    panel->tick();
    CanvasRecorder file;
    paint(file);
    const CanvasRecord* line = file.findText(L"Using 0:06 to 0:18 of 0:20");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->brush.colour, colour(1));
    EXPECT_NE(file.findText(L"Earlier"), nullptr);
    bool playhead = false;
    // The area is widened by 2 on both sides because a playhead at the very edge of the view may
    // stick out, and within would then drop it.
    for (const CanvasRecord* r : within(file, CanvasOp::FillRect, {v.x - 2, v.y, v.width + 4, v.height}))
        playhead = playhead || (r->rect.width == 2.0f && r->rect.height == v.height && r->brush.colour == colour(0));
    EXPECT_TRUE(playhead);

    // A rate of 0 draws no Using line and no non-finite time.
    panel->morphFileRate = 0.0;
    CanvasRecorder noRate;
    paint(noRate);
    for (const std::wstring& t : noRate.texts()) EXPECT_EQ(t.find(L"Using"), std::wstring::npos);
    EXPECT_NE(noRate.findText(L"drop one on the window, or record up to 12 seconds."), nullptr);
}

TEST_F(PagePainters, MorphPictureIsCachedUntilDropped) {
    panel->showPage(kPageMorph);
    installSource(300, 158, 0.2f);
    CanvasRecorder first;
    paint(first);
    ASSERT_NE(panel->morphPageCache, nullptr);
    EXPECT_EQ(panel->morphPageCache->width(), 300);
    const CanvasBitmap* cached = panel->morphPageCache;
    CanvasRecorder second;
    paint(second);
    // The same pointer after a second paint shows that the picture was kept and not built again.
    EXPECT_EQ(panel->morphPageCache, cached);
    EXPECT_NE(second.findText(L"Struck or plucked: rings and dies away"), nullptr);
    // Installing a source drops the cached picture, and a single frame is too short for a new one,
    // so the cache is expected to stay null after the paint.
    installSource(1, 158, 0.2f);
    CanvasRecorder one;
    paint(one);
    EXPECT_EQ(panel->morphPageCache, nullptr);
    // One frame: no picture and no length text.
    for (const std::wstring& t : one.texts()) {
        // A length text starts with a digit and ends in " s", as 12.0 s does. Checking the form
        // catches any wrong length, not just one value.
        const bool length = t.size() > 2 && t.compare(t.size() - 2, 2, L" s") == 0 && t[0] >= L'0' && t[0] <= L'9';
        EXPECT_FALSE(length) << std::string(t.begin(), t.end());
    }
    for (const CanvasRecord* b : one.ofKind(CanvasOp::Bitmap)) EXPECT_NE(b->bitmapHeight, 24);
}

TEST_F(PagePainters, VoicesViewOneCentredDot) {
    panel->page = kPageVoices;
    setPlain(71, 1.0f);
    synth().params[4].store(0.0f);
    synth().params[119].store(0.0f);
    setPlain(122, 0.0f);
    synth().params[5].store(0.8f);
    panel->tick();
    CanvasRecorder c;
    paint(c);
    const float top = panel->pageArea.y + 46.0f;
    std::vector<const CanvasRecord*> dots = within(c, CanvasOp::FillEllipse, {88, top, 266, 80});
    // The area starts at x 88 and is 266 wide, so its middle is 88 + 133 = 221, where the only dot
    // has to be centred.
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_FLOAT_EQ(dots[0]->rect.x + dots[0]->rect.width / 2.0f, 221.0f);
    EXPECT_FLOAT_EQ(dots[0]->rect.width, 14.0f);
    EXPECT_EQ(dots[0]->brush.colour, colour(3));
}

TEST_F(PagePainters, ControllerPageCellsAndTexts) {
    // The controller state keeps a plain pointer to the map. A static map remains valid until
    // TearDown has put the saved one back.
    static engine::ControllerMap map;
    map.knobs.assign(8, {});
    map.faders.assign(2, {});
    map.columns = 8;
    // An entry holds the parameter, its controller number and an optional second one, with -1 for
    // none. The second entry is thus shown as CC 22 / 54 although no parameter is attached.
    map.knobs[0] = {36, 21, -1};
    map.knobs[1] = {-1, 22, 54};
    map.knobs[2] = {500, -1, -1};  // a parameter outside the table
    engine::ControllerState& state = engine::controllerState();
    state.map.store(&map);
    state.lastCC.store(22);
    state.lastValue.store(99);
    synth().mapControllerKnobs.store(1);
    panel->page = kPageController;
    panel->tick();
    CanvasRecorder c;
    paint(c);
    EXPECT_NE(c.findText(L"Distortion Type"), nullptr);
    EXPECT_NE(c.findText(L"CC 22 / 54"), nullptr);
    int frees = 0;
    for (const std::wstring& t : c.texts()) frees += t == L"Free";
    // Eight knobs and two faders make ten cells, and only the first has a valid parameter. The
    // nine others read Free, among them the one naming parameter 500.
    EXPECT_EQ(frees, 9);
    const CanvasRecord* turn = c.findText(L"Turn a knob");
    // The Turn a knob prompt depends on which controller is selected or active, so it is checked
    // only when there is no active row and the standard one isn't selected.
    if (state.activeRow.load() < 0 && state.selectedIdentity.load() != engine::kControllerStandard) {
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(turn->brush.colour, colour(3));
    }
    bool heard = false;
    for (const std::wstring& t : c.texts()) heard = heard || t.find(L"   Last heard: CC 22, value 99") != std::wstring::npos;
    EXPECT_TRUE(heard);
    // Columns below 1 count as 1: nothing divides by zero.
    map.columns = 0;
    CanvasRecorder zero;
    paint(zero);
    for (const CanvasRecord& r : zero.records)
        EXPECT_TRUE(std::isfinite(r.rect.x) && std::isfinite(r.rect.y) && std::isfinite(r.rect.width));
}

TEST_F(PagePainters, BrowserRowsCountAndThumb) {
    panel->page = kPageBrowser;
    panel->presetList.clear();
    panel->filteredRows.clear();
    panel->collectionNames = {"All", "Factory", "My presets"};
    // The lists are filled by hand and no tick follows, so the painter sees exactly these 28 rows.
    for (int i = 0; i < 28; ++i) {
        PresetListEntry e;
        e.name = "Preset " + std::to_string(i);
        e.collection = 1;
        e.tags.kind = kSoundLead;
        e.tags.isSequence = i == 3;
        panel->presetList.push_back(e);
        panel->filteredRows.push_back(i);
    }
    panel->scrollRow = 14;
    panel->filter = PresetFilter{};
    panel->collection = 0;
    CanvasRecorder c;
    paint(c);
    EXPECT_NE(c.findText(L"28 presets"), nullptr);
    // Scrolled to row 14, the page shows rows 14 to 27. Preset 13 is the first one above the
    // visible part.
    EXPECT_NE(c.findText(L"Preset 27"), nullptr);
    EXPECT_EQ(c.findText(L"Preset 13"), nullptr);
    const CanvasRecord* thumb = nullptr;
    for (const CanvasRecord* r : c.ofKind(CanvasOp::FillRect))
        if (r->rect.x == 1082.0f && r->brush.colour == colour(1)) thumb = r;
    ASSERT_NE(thumb, nullptr);
    // Half of the rows are visible, so the thumb takes half of its track. The list is scrolled to
    // its end, so the thumb's lower edge sits at the bottom of the track, at 474.
    EXPECT_FLOAT_EQ(thumb->rect.height, 154.0f);
    EXPECT_FLOAT_EQ(thumb->rect.y + thumb->rect.height, 474.0f);
    const CanvasRecord* showAll = c.findText(L"Show all");
    ASSERT_NE(showAll, nullptr);
    EXPECT_EQ(showAll->brush.colour, colour(2)) << "nothing narrows the list";

    // Rows naming entries outside the list are skipped; a scroll row past the end shows nothing.
    panel->filteredRows = {0, 99, -4, 1};
    panel->scrollRow = 0;
    CanvasRecorder odd;
    paint(odd);
    EXPECT_NE(odd.findText(L"Preset 1"), nullptr);
    // The count is the number of filtered rows, including the two that name no entry and are
    // skipped in the drawing.
    EXPECT_NE(odd.findText(L"4 presets"), nullptr);
    panel->filteredRows.clear();
    CanvasRecorder none;
    paint(none);
    EXPECT_NE(none.findText(L"0 presets"), nullptr);
    EXPECT_NE(none.findText(L"Nothing matches. Click a lit tag to let more through, or Show all."), nullptr);
}

namespace {

// Two records match when operation, text, colours, bounds and points agree within 0.001. Pen width
// and clip aren't compared. A NaN coordinate never matches, not even itself.
bool sameRecord(const CanvasRecord& a, const CanvasRecord& b) {
    auto near = [](float x, float y) { return std::fabs(x - y) < 1e-3f; };
    if (a.op != b.op || a.text != b.text || a.brush.colour != b.brush.colour || a.pen.colour != b.pen.colour) return false;
    if (!near(a.rect.x, b.rect.x) || !near(a.rect.y, b.rect.y) || !near(a.rect.width, b.rect.width) ||
        !near(a.rect.height, b.rect.height) || a.points.size() != b.points.size())
        return false;
    for (size_t i = 0; i < a.points.size(); ++i)
        if (!near(a.points[i].x, b.points[i].x) || !near(a.points[i].y, b.points[i].y)) return false;
    return true;
}

// Rectangles that only touch at an edge don't overlap. Unlike inside there is no slack, so a
// neighbour ending exactly at the area's border isn't counted.
bool overlaps(const DesignRect& r, const DesignRect& a) {
    return r.x < a.x + a.width && r.x + r.width > a.x && r.y < a.y + a.height && r.y + r.height > a.y;
}

}  // namespace

// What a partial paint draws inside an area equals what a full paint of the same
// state draws there.
TEST_F(PagePainters, PartialPaintsAfterLiveChangesMatchAFullPaint) {
    show(kPageFx);
    synth().params[84].store(1.0f);
    panel->tick();
    CanvasRecorder first;
    // This full paint uses up the pending repaint, so the areas collected by the next tick come
    // only from the changes made in between.
    paint(first);
    // A spectrum update: the ring moves and 60 ms pass.
    for (int i = 0; i < engine::kScopeSize; ++i) synth().scope[i].store(static_cast<float>(std::sin(0.15 * i)));
    synth().scopeWrite.store(1234);
    // 100 ms is comfortably past the 60 ms that have to go by between two spectrum updates.
    advance(100);
    panel->tick();
    ASSERT_FALSE(panel->dirtyAreas.empty());
    // Copied, because the paints that follow may change the panel's own list while the comparison
    // still needs it.
    const std::vector<DesignRect> areas = panel->dirtyAreas;
    CanvasRecorder partial;
    // The partial paint has to come first and no tick may run before the full one, so that both
    // draw the same state.
    panel->paintPanel(partial, false);
    CanvasRecorder full;
    paint(full);
    // Pictures copied into the window count (the background's copies do not lie
    // inside an area in a full paint); what is drawn into pictures does not.
    auto check = [&](const CanvasRecorder& part, const CanvasRecorder& whole, const std::vector<DesignRect>& dirty) {
        size_t compared = 0;
        for (const CanvasRecord& w : whole.records) {
            if (w.intoBitmap) continue;
            bool inArea = false;
            for (const DesignRect& a : dirty) inArea = inArea || (w.rect.width > 0 && overlaps(w.rect, a) && inside(w.rect, a));
            if (!inArea) continue;
            bool found = false;
            for (const CanvasRecord& p : part.records) found = found || sameRecord(p, w);
            EXPECT_TRUE(found) << "op " << static_cast<int>(w.op) << " at " << w.rect.x << "," << w.rect.y;
            ++compared;
        }
        return compared;
    };
    // The update repaints the graph (the polygon appeared), no more. The grid and
    // the curve with its points are pictures made once: it copies the grid, fills
    // the analyser polygon as a full paint does and copies the curve over it.
    check(partial, full, areas);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(inside(areas[0], panel->eqGraph));
    std::vector<const CanvasRecord*> copies, fills;
    // The pointers collected here point into partial.records, which is contiguous, so comparing
    // them further down compares the order of drawing.
    for (const CanvasRecord& r : partial.records) {
        if (r.intoBitmap) continue;
        if (r.op == CanvasOp::Bitmap && overlaps(r.rect, panel->eqGraph)) copies.push_back(&r);
        if (r.op == CanvasOp::FillPolygon && r.points.size() == 77) fills.push_back(&r);
    }
    ASSERT_EQ(copies.size(), 3u) << "the background, the grid and the curve";
    ASSERT_EQ(fills.size(), 1u);
    const CanvasRecord* wholeFill = nullptr;
    for (const CanvasRecord& r : full.records)
        if (r.op == CanvasOp::FillPolygon && r.points.size() == 77) wholeFill = &r;
    ASSERT_NE(wholeFill, nullptr);
    EXPECT_TRUE(sameRecord(*fills[0], *wholeFill));
    // copies[0] is the background. The analyser's fill has to come after the grid and before the
    // curve, or it would cover the curve.
    EXPECT_LT(copies[1], fills[0]);
    EXPECT_GT(copies[2], fills[0]);
    EXPECT_EQ(polyline(partial, 151), nullptr) << "the curve is not drawn again";

    // One band's meters moving on the compressor page.
    panel->page = kPageCompressor;
    panel->tick();
    CanvasRecorder before;
    // Changing the page calls for a full paint first; after it, only the moved meters should make
    // areas dirty.
    paint(before);
    synth().fx.compLevelDb[1].store(-20.0f);
    synth().fx.compGainDb[1].store(-4.0f);
    advance(33);
    panel->tick();
    ASSERT_FALSE(panel->dirtyAreas.empty());
    const std::vector<DesignRect> meterAreas = panel->dirtyAreas;
    CanvasRecorder meters;
    panel->paintPanel(meters, false);
    CanvasRecorder whole;
    paint(whole);
    // Without a minimum count the check would also pass if no record lay within the dirty areas.
    EXPECT_GT(check(meters, whole, meterAreas), 5u);
    EXPECT_NE(meters.findText(L"-4.0 dB"), nullptr);
}

TEST_F(PagePainters, RandomStatesPaintOnlyFiniteGeometryAndFreeEverything) {
    // The fixed seed makes every run go through the same states, so a failing round can be
    // repeated.
    std::mt19937 rng(20261222);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Values a parameter or meter should never have: not a number, infinite, below 0 and above 1.
    // About one value in ten is taken from here.
    const float odd[] = {NAN, INFINITY, -INFINITY, -3.0f, 7.0f, 1e30f};
    auto value = [&]() { return unit(rng) < 0.1f ? odd[rng() % 6] : unit(rng); };
    // The controller state holds only a plain pointer, so the maps of all rounds are kept until
    // the program ends and none is freed while still in use.
    static std::vector<std::unique_ptr<engine::ControllerMap>> maps;
    const int32_t pages[] = {kPageWave1, kPageWave3, kPageMorph, kPageFx, kPageVoices, kPageCompressor, kPageController, kPageBrowser};
    // 240 rounds over 8 pages give each page 30 random states.
    for (int round = 0; round < 240; ++round) {
        const int32_t p = pages[round % 8];
        if (p == kPageMorph || p == kPageFx) panel->showPage(p);
        else panel->page = p;
        for (int i = 0; i < 185; ++i) synth().params[i].store(value());
        for (int i = 0; i < engine::kScopeSize; ++i) synth().scope[i].store(value() * 2.0f - 1.0f);
        synth().scopeWrite.store(rng());
        for (int b = 0; b < 3; ++b) {
            synth().fx.compLevelDb[b].store(value() * 120.0f - 100.0f);
            synth().fx.compGainDb[b].store(value() * 60.0f - 30.0f);
        }
        // Gives -1 to 3, so besides the bands 0 to 2 there is a value on either side of them.
        synth().fx.compSolo.store(static_cast<int32_t>(rng() % 5) - 1);
        synth().morphShaper.playhead.store(value());
        // 0 to 1200 frames include the empty source and the single frame, for which no picture is
        // made.
        installSource(static_cast<int32_t>(rng() % 1201), static_cast<uint8_t>(rng()), value());
        auto map = std::make_unique<engine::ControllerMap>();
        map->knobs.resize(rng() % 41);
        map->faders.resize(rng() % 12);
        // -2 to 9 columns, to cover the counts below 1 that must not lead to a division by zero.
        map->columns = static_cast<int32_t>(rng() % 12) - 2;
        // Parameters run from -5 to 194 and so pass both ends of the 185 set above.
        for (auto& k : map->knobs) k = {static_cast<int32_t>(rng() % 200) - 5, static_cast<int32_t>(rng() % 130) - 2, -1};
        engine::controllerState().map.store(map.get());
        maps.push_back(std::move(map));
        engine::controllerState().learnTarget.store(static_cast<int32_t>(rng() % 50) - 1);
        const size_t rows = rng() % 2001;
        // There are about half as many entries as rows, while the row values run from -2 to rows +
        // 2. Many rows therefore name no entry and have to be skipped.
        panel->presetList.assign(rows / 2 + 1, PresetListEntry{});
        panel->filteredRows.resize(rows);
        for (size_t r = 0; r < rows; ++r) panel->filteredRows[r] = static_cast<int32_t>(rng() % (rows + 5)) - 2;
        // Runs from -5 to rows + 34, so the list is also scrolled above its start and past its
        // end.
        panel->scrollRow = static_cast<int32_t>(rng() % (rows + 40)) - 5;
        panel->currentRow = static_cast<int32_t>(rng() % (rows + 1));
        for (int i = 0; i < 512; ++i) panel->editedWave[i] = value() * 4.0f - 2.0f;
        panel->waveView = static_cast<uint8_t>(rng() % 2);
        panel->updateHarmonics();
        for (float& b : panel->spectrumBands) b = value();
        panel->spectrumSilent = rng() % 2;
        panel->selectedEqPoint = static_cast<int32_t>(rng() % 9) - 1;
        panel->tick();
        // True means the bands were computed anew from the scope. Otherwise the odd values written
        // above may still be there, so the range check at the end of the round applies only after
        // an update.
        const bool analysed = panel->updateSpectrum();
        CanvasRecorder c;
        paint(c);
        EXPECT_EQ(c.status(), 0);
        // Compared while the recorder still exists, so each pen, brush and path must have been
        // freed by the paint itself.
        EXPECT_EQ(c.counts->pensMade, c.counts->pensFreed);
        EXPECT_EQ(c.counts->brushesMade, c.counts->brushesFreed);
        EXPECT_EQ(c.counts->pathsMade, c.counts->pathsFreed);
        for (const CanvasRecord& r : c.records) {
            // ASSERT stops at the first bad coordinate and names page and round; going on would
            // repeat the failure for a large number of records.
            ASSERT_TRUE(std::isfinite(r.rect.x) && std::isfinite(r.rect.y) && std::isfinite(r.rect.width) &&
                        std::isfinite(r.rect.height))
                << "page " << p << " round " << round;
            for (const DesignPoint& q : r.points) ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y)) << "page " << p;
        }
        if (analysed)
            for (float b : panel->spectrumBands) ASSERT_TRUE(b >= 0.0f && b <= 1.0f);
    }
}
