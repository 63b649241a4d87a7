// The paint pass drawn into the recorder: what a full paint draws, that nothing
// dirty draws nothing, that a changed control repaints only itself, and the
// header, meter, hint-line and background rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/params.h"
#include "library/factory_presets.h"
#include "panel/draw/canvas_recorder.h"
#include "panel/draw/paint_geometry.h"
#include "panel_test_support.h"

namespace {

// Each test paints into a CanvasRecorder and then searches its records. The helpers find a fill by
// its rectangle in design units, so a test that expects a box has to compute the same place the
// paint code uses. The pointers they return lead into the records of the canvas, so they hold only
// while that canvas lives and takes no further drawing.
class PaintFrame : public PanelFixture {
protected:
    // A full paint, then the steady state: nothing dirty.
    void paintFull(CanvasRecorder& canvas) {
        // A full paint also clears repaintAll and dirtyAreas, so a following paintPanel(canvas,
        // false) reacts only to what the test changes in between.
        panel->paintPanel(canvas, true);
    }
    // Both the parameter and the page must match, and the first hit wins. The result is -1 when no
    // control matches, so callers check it before relying on it.
    int32_t controlIndexOf(int32_t param, int32_t page) {
        for (size_t i = 0; i < panel->controls.size(); ++i)
            if (panel->controls[i].param == param && panel->controls[i].page == page) return static_cast<int32_t>(i);
        return -1;
    }
    // Returns the first, and so the lowest, fill of this rectangle, or null. The tolerance of 0.01
    // absorbs float rounding in computed places but still tells neighbouring boxes apart.
    const CanvasRecord* fillAt(const CanvasRecorder& canvas, const DesignRect& r) {
        for (const CanvasRecord& rec : canvas.records)
            if (rec.op == CanvasOp::FillRect && std::fabs(rec.rect.x - r.x) < 0.01f && std::fabs(rec.rect.y - r.y) < 0.01f &&
                std::fabs(rec.rect.width - r.width) < 0.01f && std::fabs(rec.rect.height - r.height) < 0.01f)
                return &rec;
        return nullptr;
    }
    // Same match as fillAt, but the last hit wins, which is the fill lying on top. The meter test
    // needs it: at full level the bar has exactly the rectangle of its track, and fillAt would
    // return the track.
    const CanvasRecord* lastFillAt(const CanvasRecorder& canvas, const DesignRect& r) {
        const CanvasRecord* found = nullptr;
        for (const CanvasRecord& rec : canvas.records)
            if (rec.op == CanvasOp::FillRect && std::fabs(rec.rect.x - r.x) < 0.01f && std::fabs(rec.rect.y - r.y) < 0.01f &&
                std::fabs(rec.rect.width - r.width) < 0.01f && std::fabs(rec.rect.height - r.height) < 0.01f)
                found = &rec;
        return found;
    }
};

TEST_F(PaintFrame, NothingDirtyRecordsNothingAndReturnsAZeroRectangle) {
    CanvasRecorder first;
    paintFull(first);
    EXPECT_FALSE(first.records.empty());
    CanvasRecorder second;
    const PixelRect r = panel->paintPanel(second, false);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
    EXPECT_TRUE(second.records.empty());
    // The call counter is checked besides the records, so an idle paint has to leave the canvas
    // alone altogether.
    EXPECT_EQ(second.calls(), 0u);
}

TEST_F(PaintFrame, FullPaintReturnsTheWholeWindowAndFreesEveryPenBrushAndPath) {
    CanvasRecorder canvas;
    const PixelRect r = panel->paintPanel(canvas, true);
    EXPECT_EQ(r.width, 1120);
    // The keyboard strip adds 108 design units below the 672 of the panel itself.
    EXPECT_EQ(r.height, panel->keyboardShown ? 780 : 672);
    EXPECT_EQ(canvas.status(), 0);
    EXPECT_EQ(canvas.counts->pathsMade, canvas.counts->pathsFreed);
    EXPECT_EQ(canvas.counts->pensMade, canvas.counts->pensFreed);
    EXPECT_EQ(canvas.counts->brushesMade, canvas.counts->brushesFreed);
    // Without this the three equalities above would also hold for a paint that made nothing.
    EXPECT_GT(canvas.counts->pathsMade, 0);
    EXPECT_FALSE(panel->repaintAll);
    EXPECT_TRUE(panel->dirtyAreas.empty());
}

// The parameter is written straight into the engine and no area is marked dirty by hand, so
// paintPanel itself has to notice the new value and find the control to repaint.
TEST_F(PaintFrame, OneChangedKnobRecordsAtMostATenthOfAFullPaint) {
    CanvasRecorder full;
    paintFull(full);
    const size_t fullCount = full.records.size();
    const int32_t k = controlIndexOf(17, kPageSynth);
    // The index is needed only as proof that parameter 17 has a control on the Synth page; without
    // one, the small repaint would say nothing about knobs.
    ASSERT_GE(k, 0);
    synth().params[17].store(0.123f);
    CanvasRecorder partial;
    const PixelRect r = panel->paintPanel(partial, false);
    EXPECT_GT(r.width, 0);
    EXPECT_GT(partial.records.size(), 0u);
    // Multiplying the partial count avoids the rounding of a division: a full paint of 905 records
    // allows 90 partial ones, since 900 <= 905 but 910 is not.
    EXPECT_LE(partial.records.size() * 10, fullCount) << partial.records.size() << " of " << fullCount;
    // Everything drawn lies under the clip of the dirty areas.
    for (const CanvasRecord& rec : partial.records)
        if (rec.op != CanvasOp::Bitmap) EXPECT_TRUE(rec.clipped);
}

// Both meters moving report the same area twice; an area inside another adds
// nothing to the union, so it is copied from the background and clipped once,
// and the changed rectangle stays the same.
TEST_F(PaintFrame, AnAreaInsideAnotherIsRepaintedOnce) {
    CanvasRecorder full;
    paintFull(full);
    // The area encloses the left meter track at +9, +27 with 3 units to spare at the left, right
    // and top.
    const DesignRect meters{panel->outRect.x + 6, panel->outRect.y + 24, panel->outRect.width - 12, 16};
    struct Case {
        const char* what;
        std::vector<DesignRect> areas;
        // The number of areas left after contained ones are dropped. It serves twice: as the count
        // of background copies and as the count of rectangles in the clip.
        size_t copies;
        // The bounding box of all areas. In the overlapping case the second area ends at 30 + 60 =
        // 90 across and 8 + 20 = 28 down, so the box is 90 by 28. This holds only while meters is
        // no wider than 90, so a wider outRect needs a new expected value.
        DesignRect changed;
    } cases[] = {
        {"the same area twice", {meters, meters}, 1, meters},
        {"one inside another", {{meters.x + 4, meters.y + 2, 10, 4}, meters}, 1, meters},
        {"overlapping, neither inside", {meters, {meters.x + 30, meters.y + 8, 60, 20}}, 2,
         {meters.x, meters.y, 90, 28}},
    };
    for (const Case& c : cases) {
        // The list is replaced directly. The full paint above left repaintAll false, so these
        // areas alone decide what is painted.
        panel->dirtyAreas = c.areas;
        CanvasRecorder partial;
        const PixelRect r = panel->paintPanel(partial, false);
        EXPECT_EQ(partial.ofKind(CanvasOp::Bitmap).size(), c.copies) << c.what;
        // The expectation goes through the panel's own conversion, so both sides round to pixels
        // the same way at any scale.
        const PixelRect expected = panel->toPixelRect(c.changed);
        EXPECT_EQ(r.x, expected.x) << c.what;
        EXPECT_EQ(r.y, expected.y) << c.what;
        EXPECT_EQ(r.width, expected.width) << c.what;
        EXPECT_EQ(r.height, expected.height) << c.what;
        // One clipped record is enough to read the clip list from; the loop keeps the last one.
        // Bitmap records are left out because the copies are counted separately above.
        const CanvasRecord* drawn = nullptr;
        for (const CanvasRecord& rec : partial.records)
            if (rec.op != CanvasOp::Bitmap && rec.clipped) drawn = &rec;
        ASSERT_NE(drawn, nullptr) << c.what;
        EXPECT_EQ(drawn->clip.size(), c.copies) << c.what;
    }
}

TEST_F(PaintFrame, TheBackgroundIsDrawnIntoItsBitmapOnceAndCopiedAfterwards) {
    CanvasRecorder first;
    paintFull(first);
    ASSERT_NE(panel->background, nullptr);
    EXPECT_EQ(panel->background->width(), 1120);
    // Records made while drawing into the background bitmap carry a flag, which tells building the
    // background apart from painting the window.
    size_t intoBitmap = 0;
    for (const CanvasRecord& rec : first.records) intoBitmap += rec.intoBitmap ? 1 : 0;
    EXPECT_GT(intoBitmap, 0u);
    const auto copies = first.ofKind(CanvasOp::Bitmap);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0]->sourceCopy);
    EXPECT_EQ(copies[0]->rect.width, 1120.0f);

    // The second paint is again a full one, so only the kept bitmap can explain that nothing is
    // drawn into it.
    CanvasRecorder second;
    panel->paintPanel(second, true);
    for (const CanvasRecord& rec : second.records) EXPECT_FALSE(rec.intoBitmap) << "the bitmap is kept";
}

TEST_F(PaintFrame, WithoutABitmapTheBackgroundIsDrawnStraightIntoTheTarget) {
    CanvasRecorder canvas;
    // The recorder now refuses to make bitmaps, so the panel must leave its background pointer
    // null and fall back to direct drawing.
    canvas.failBitmaps = true;
    paintFull(canvas);
    EXPECT_EQ(panel->background, nullptr);
    EXPECT_TRUE(canvas.ofKind(CanvasOp::Bitmap).empty()) << "nothing is drawn from a missing bitmap";
    // The window gradient is the first fill.
    const CanvasRecord* gradient = fillAt(canvas, {0, 0, 1120, 672});
    ASSERT_NE(gradient, nullptr);
    EXPECT_TRUE(gradient->brush.gradient);
    EXPECT_FALSE(gradient->intoBitmap);
}

TEST_F(PaintFrame, AScaleChangeRebuildsTheBackgroundAtTheNewSize) {
    CanvasRecorder first;
    paintFull(first);
    panel->setWindowScale(150);
    // The old bitmap has the wrong pixel size, so the scale change drops it at once and the next
    // paint builds a new one, 1120 * 1.5 = 1680 wide.
    EXPECT_EQ(panel->background, nullptr);
    CanvasRecorder second;
    const PixelRect r = panel->paintPanel(second, true);
    ASSERT_NE(panel->background, nullptr);
    EXPECT_EQ(panel->background->width(), 1680);
    EXPECT_EQ(r.width, 1680);
    EXPECT_FLOAT_EQ(second.scale(), 1.5f);
}

TEST_F(PaintFrame, HeaderNameEmFitsTheTextLength) {
    struct Case {
        size_t length;
        float em;
    } cases[] = {{40, 11.0f}, {10, 14.0f}, {24, 13.6666667f}, {30, 11.0f}, {0, 14.0f}};
    for (const Case& c : cases) EXPECT_NEAR(headerNameEm(c.length), c.em, 1e-4f) << c.length;
}

TEST_F(PaintFrame, PresetNameShowsTheKindOfAFactoryPresetAndTheBareNameOfInit) {
    CanvasRecorder canvas;
    std::strcpy(synth().name, "Init");
    paintFull(canvas);
    EXPECT_NE(canvas.findText(L"Init"), nullptr);
    // A factory preset of a kind: "Kind  /  Name".
    int32_t row = -1;
    // The search starts at 1, skipping the first entry, and stops at the first bass preset.
    for (int32_t i = 1; i < kFactoryPresetCount && row < 0; ++i)
        if (kFactoryPresets[i].kind == kSoundBass) row = i;
    ASSERT_GT(row, 0);
    // The engine holds the bare name; the kind in front of it is added by the paint. strncpy fills
    // the rest of the copied range with zeros, so nothing of "Init" remains behind a shorter name.
    std::strncpy(synth().name, kFactoryPresets[row].name, sizeof synth().name - 1);
    CanvasRecorder again;
    paintFull(again);
    const std::wstring expected = L"Bass  /  " + utf8ToUtf16(kFactoryPresets[row].name);
    const CanvasRecord* text = again.findText(expected);
    ASSERT_NE(text, nullptr);
    // The size follows the whole shown string. The prefix "Bass  /  " counts for 9 characters, so
    // a name can shrink earlier than its own length suggests.
    EXPECT_FLOAT_EQ(text->em, headerNameEm(expected.size()));
}

// The share is 1 + dB / 48. Level 0.5 is -6.0206 dB, which gives 41.9794 / 48 = 0.874581. Level
// 1e-9 is -180 dB, far below the range, and must end at 0 like silence and NaN.
TEST_F(PaintFrame, MeterBarsSpanMinus48To0Decibels) {
    struct Case {
        float level;
        float share;
        uint32_t colour;  // 0: no bar
    } cases[] = {
        {1.0f, 1.0f, skinColour(3)},
        {0.5f, 0.874581f, skinColour(28)},
        {0.0f, 0.0f, 0},
        {std::nanf(""), 0.0f, 0},
        {1e-9f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        // The panel keeps meterLeft between paints, so it is reset to stop one case from reaching
        // into the next.
        panel->meterLeft = 0.0f;
        synth().peakL.store(c.level);
        CanvasRecorder canvas;
        panel->paintPanel(canvas, true);
        const DesignRect& o = panel->outRect;
        const float trackWidth = o.width - 18.0f;
        const CanvasRecord* track = fillAt(canvas, {o.x + 9, o.y + 27, trackWidth, 4});
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->brush.colour, skinColour(21));
        // Cases without a bar skip the search and rest on the check of meterFraction below.
        const CanvasRecord* bar = c.colour ? lastFillAt(canvas, {o.x + 9, o.y + 27, trackWidth * c.share, 4}) : nullptr;
        if (c.colour) {
            ASSERT_NE(bar, nullptr) << c.level;
            EXPECT_EQ(bar->brush.colour, c.colour);
        }
        EXPECT_NEAR(meterFraction(c.level), c.share, 1e-4f);
    }
}

TEST_F(PaintFrame, AnEmptyUndoStackDrawsUndoInTheDisabledColourEvenHovered) {
    // Hover items are numbered from kItemButton, so this is the button whose box is
    // buttonRects[4]. Being disabled has to win over being hovered for both the word and the box.
    panel->hoveredItem = kItemButton + 4;
    CanvasRecorder canvas;
    paintFull(canvas);
    const CanvasRecord* undo = canvas.findText(L"Undo");
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->brush.colour, skinColour(2));
    const CanvasRecord* box = fillAt(canvas, panel->buttonRects[4]);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->brush.colour, skinColour(19));
}

TEST_F(PaintFrame, AStatusMessageStillExpiresWhenTheTickCountWraps) {
    setNow(0xFFFFFF00u);
    panel->hintsShown = false;
    panel->showStatus(L"Saved");
    EXPECT_TRUE(panel->statusLive());
    // The 32-bit sum wraps to 99744, a smaller number than the start. Only the difference of the
    // two times, taken modulo 2^32, still gives the 100000 that have passed; comparing the raw
    // counts can keep the message alive.
    setNow(0xFFFFFF00u + 100000u);  // wrapped past zero, long after the expiry
    EXPECT_FALSE(panel->statusLive());
    CanvasRecorder canvas;
    paintFull(canvas);
    EXPECT_EQ(canvas.findText(L"Saved"), nullptr);
}

TEST_F(PaintFrame, TheKeyboardToggleTrianglePointsUpWithTheStripAndTheBitmapFollows) {
    struct Case {
        bool shown;
        int32_t scale;
        int32_t height;
        bool up;
    } cases[] = {{true, 100, 780, true}, {false, 100, 672, false}, {true, 150, 1170, true}, {false, 200, 1344, false}};
    // Scale and strip are both set before painting, and each changes the bitmap size: 780 * 1.5 =
    // 1170 with the strip, 672 * 2 = 1344 without it.
    for (const Case& c : cases) {
        panel->setWindowScale(c.scale);
        panel->toggleKeyboardStrip(c.shown);
        ASSERT_EQ(panel->keyboardShown, c.shown);
        CanvasRecorder canvas;
        const PixelRect r = panel->paintPanel(canvas, true);
        EXPECT_EQ(r.height, c.height);
        ASSERT_NE(panel->background, nullptr);
        EXPECT_EQ(panel->background->height(), c.height);
        const DesignRect& b = panel->buttonRects[81];
        const float x0 = b.x + b.width - 14, cy = b.y + b.height / 2;
        const CanvasRecord* triangle = nullptr;
        // Other three-point polygons, such as the tab lamps, may be on the canvas as well, so the
        // triangle is known by the x of its third point.
        for (const CanvasRecord* p : canvas.ofKind(CanvasOp::FillPolygon))
            if (p->points.size() == 3 && std::fabs(p->points[2].x - x0) < 1e-3f) triangle = p;
        ASSERT_NE(triangle, nullptr);
        // The third point is the tip. Since y grows downwards, 3 less than the centre points up.
        EXPECT_NEAR(triangle->points[2].y, c.up ? cy - 3 : cy + 3, 1e-3f);
        EXPECT_NE(canvas.findText(L"Keyboard"), nullptr);
    }
}

TEST_F(PaintFrame, OverlayPagesKeepTheFrameButNotTheSynthPage) {
    // The page is set directly and laid out again, which leaves homePage on Synth. That is why the
    // Synth tab is still expected to be lit below.
    panel->page = kPageVoices;
    panel->relayout();
    CanvasRecorder canvas;
    paintFull(canvas);
    for (const wchar_t* text : {L"Synth", L"Sequencer", L"Morph", L"FX", L"Save", L"Settings", L"Done", L"Keyboard"})
        EXPECT_NE(canvas.findText(text), nullptr) << text;
    for (int32_t id = 17; id <= 22; ++id)
        EXPECT_EQ(fillAt(canvas, panel->buttonRects[id]), nullptr) << "button " << id;
    EXPECT_EQ(canvas.findText(L"Edit"), nullptr);
    // The home tab stays lit: its box is filled with the accent.
    const CanvasRecord* tab = fillAt(canvas, panel->buttonRects[6]);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->brush.colour, skinColour(3));
    // No wave plot of the Synth page.
    EXPECT_TRUE(canvas.ofKind(CanvasOp::Lines).empty());
}

TEST_F(PaintFrame, SectionsOfOtherHomePagesNeverDraw) {
    CanvasRecorder canvas;
    paintFull(canvas);
    for (const PanelSection& s : panel->sections) {
        const std::wstring title = utf8ToUtf16(s.title ? s.title : "");
        // Page -1 marks a section that belongs to every home page.
        const bool shown = s.page == -1 || s.page == panel->homePage;
        if (!shown && !title.empty()) {
            const CanvasRecord* t = canvas.findText(title);
            // Finding the title alone is no failure, because a visible section may use the same
            // word. It counts only at the title place of the hidden section, 24 right of and 5
            // below its corner.
            if (t) EXPECT_FALSE(std::fabs(t->rect.x - (s.x + 24)) < 1e-3f && std::fabs(t->rect.y - (s.y + 5)) < 1e-3f)
                << "section " << s.title << " of page " << s.page;
        }
    }
    EXPECT_NE(canvas.findText(L"OSC 1"), nullptr);
}

TEST_F(PaintFrame, TheSynthPageDrawsWavesEditWordsAndTabs) {
    synth().params[engine::kOscillatorParams[1].invert].store(1.0f);
    panel->hoveredItem = kItemButton + 24;  // draw-your-own-wave of oscillator 2
    // Tabs count from 0, so this one is labelled "3".
    panel->lfoTab = 2;
    CanvasRecorder canvas;
    paintFull(canvas);
    const auto lines = canvas.ofKind(CanvasOp::Lines);
    ASSERT_EQ(lines.size(), 3u);
    // All three edit words must be there, but only that of the hovered oscillator may take the
    // accent colour.
    int32_t edits = 0, accentEdits = 0;
    for (const CanvasRecord& r : canvas.records)
        if (r.op == CanvasOp::Text && r.text == L"Edit") {
            ++edits;
            accentEdits += r.brush.colour == skinColour(3) ? 1 : 0;
            EXPECT_EQ(r.alignment, 2);
        }
    EXPECT_EQ(edits, 3);
    EXPECT_EQ(accentEdits, 1);
    int32_t unison = 0;
    for (const std::wstring& t : canvas.texts()) unison += t == L"Unison" ? 1 : 0;
    EXPECT_EQ(unison, 3);
    const CanvasRecord* three = canvas.findText(L"3");
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->bold) << "the active LFO tab";
    // Oscillator 2's wave box outline is accented while its button is hovered.
    const CanvasRecord* outline = nullptr;
    // Exact comparison works here because the outline is drawn at the stored box corner without
    // further arithmetic.
    for (const CanvasRecord* r : canvas.ofKind(CanvasOp::DrawRect))
        if (r->rect.x == panel->waveBoxRects[1].x && r->rect.y == panel->waveBoxRects[1].y) outline = r;
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->pen.colour, skinColour(3));
}

TEST_F(PaintFrame, FontsAreCachedBySizeAndStyleAndTheFamilyChainIsFollowed) {
    struct Case {
        std::vector<std::wstring> installed;
        std::wstring family;
    } cases[] = {
        {{L"Arial", L"Liberation Sans"}, L"Arial"},
        {{L"Liberation Sans"}, L"Liberation Sans"},
        {{L"Bahnschrift", L"Segoe UI"}, L"Bahnschrift"},
        {{L"Nothing Else"}, L"Sans Serif"},
    };
    for (const Case& c : cases) {
        // Drops the family chosen in the previous case, so each list of installed fonts is
        // searched afresh. With no known family installed, the generic "Sans Serif" is the last
        // resort.
        panel->freeDrawingResources();
        CanvasRecorder canvas;
        canvas.installedFamilies = c.installed;
        panel->chooseFontFamily(canvas);
        ASSERT_NE(panel->fontFamily, nullptr);
        EXPECT_EQ(panel->fontFamily->name(), c.family);
    }
    panel->freeDrawingResources();
    CanvasRecorder canvas;
    // drawText skips text outside the dirty areas, and there are none here, so the flag is needed
    // for it to draw at all.
    panel->repaintAll = true;
    panel->drawText(canvas, L"a", {0, 0, 50, 20}, 13.0f, 0xFFFFFFFFu, 0, false);
    panel->drawText(canvas, L"b", {0, 0, 50, 20}, 13.04f, 0xFFFFFFFFu, 1, false);  // rounds to the same key
    panel->drawText(canvas, L"c", {0, 0, 50, 20}, 13.0f, 0xFFFFFFFFu, 2, true);
    panel->drawText(canvas, L"d", {0, 0, 50, 20}, 11.5f, 0xFFFFFFFFu, 0, false);
    panel->drawText(canvas, L"", {0, 0, 50, 20}, 11.5f, 0xFFFFFFFFu, 0, false);  // nothing to draw
    panel->repaintAll = false;
    // "a" and "b" share one font, the bold "c" and the smaller "d" need their own. The formats
    // follow the alignments 0, 1 and 2, and the empty text adds neither font nor text.
    EXPECT_EQ(canvas.counts->fontsMade, 3);
    EXPECT_EQ(canvas.counts->formatsMade, 3);
    // The key is the size in eighths times 8, plus 1 for bold. 13.0 gives 104, and 13.04 * 8 =
    // 104.32 rounds to 104 as well; 11.5 gives 92.
    EXPECT_EQ(panel->fontCache.count(104 * 8), 1u);
    EXPECT_EQ(panel->fontCache.count(104 * 8 + 1), 1u);
    EXPECT_EQ(panel->fontCache.count(92 * 8), 1u);
    EXPECT_EQ(canvas.texts().size(), 4u);
}

TEST_F(PaintFrame, TextSkipsItsWorkOutsideTheDirtyAreasStrictly) {
    const DesignRect r{100, 100, 50, 20};
    struct Case {
        DesignRect area;
        // The text box counts as 4 units larger on each side, reaching from 96 to 154 across and
        // to 124 down, and mere touching is not enough. An area starting at 154 is outside, one at
        // 153.9 is inside; one ending at 91 + 5 = 96 is outside, one ending at 96.1 is inside.
        bool drawn;
    } cases[] = {{{154, 100, 5, 5}, false}, {{153.9f, 100, 5, 5}, true}, {{100, 124, 5, 5}, false},
                 {{91, 91, 5, 5}, false},   {{91.1f, 91.1f, 5, 5}, true}};
    panel->freeDrawingResources();
    for (const Case& c : cases) {
        panel->repaintAll = false;
        panel->dirtyAreas = {c.area};
        CanvasRecorder canvas;
        panel->drawText(canvas, L"x", r, 13.0f, 0xFFFFFFFFu, 0, false);
        EXPECT_EQ(canvas.texts().size(), c.drawn ? 1u : 0u) << c.area.x << "," << c.area.y;
    }
    panel->dirtyAreas.clear();
}

TEST_F(PaintFrame, AnEmptyPresetNameDrawsNoText) {
    std::memset(synth().name, 0, sizeof synth().name);
    CanvasRecorder canvas;
    paintFull(canvas);
    // The check goes by place rather than by text, so even a record with an empty string at the
    // name box would fail.
    for (const CanvasRecord* t : canvas.ofKind(CanvasOp::Text))
        EXPECT_FALSE(t->rect.x == panel->buttonRects[1].x && t->rect.y == panel->buttonRects[1].y) << "no name text";
}

TEST_F(PaintFrame, TabLampsShowThePagesInUse) {
    synth().params[54].store(1.0f);   // Sequencer on
    synth().params[60].store(0.5f);   // Morph Stab
    panel->runButton(7);              // home: Sequencer
    CanvasRecorder canvas;
    paintFull(canvas);
    auto lampOf = [&](int32_t tab) -> const CanvasRecord* {
        // Tab buttons lie 3 after their page number. The lamp is a triangle whose first point is 4
        // units inside the tab's corner.
        const DesignRect& t = panel->buttonRects[tab + 3];
        for (const CanvasRecord* p : canvas.ofKind(CanvasOp::FillPolygon))
            if (p->points.size() == 3 && std::fabs(p->points[0].x - (t.x + 4)) < 1e-3f &&
                std::fabs(p->points[0].y - (t.y + 4)) < 1e-3f)
                return p;
        return nullptr;
    };
    EXPECT_EQ(lampOf(kPageSynth), nullptr);
    ASSERT_NE(lampOf(kPageSequencer), nullptr);
    // The lit tab is itself filled with colour 3, so a lamp in that colour would vanish there and
    // colour 4 is used instead.
    EXPECT_EQ(lampOf(kPageSequencer)->brush.colour, skinColour(4)) << "on the home tab";
    ASSERT_NE(lampOf(kPageMorph), nullptr);
    EXPECT_EQ(lampOf(kPageMorph)->brush.colour, skinColour(3));
}

}  // namespace
