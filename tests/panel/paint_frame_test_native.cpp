// The paint pass drawn into the recorder: what a full paint draws, that nothing
// dirty draws nothing, that a changed control repaints only itself, and the
// header, meter, hint-line and background rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "library/factory_presets.h"
#include "panel/draw/canvas_recorder.h"
#include "panel/draw/paint_geometry.h"
#include "panel_test_support.h"

namespace {

class PaintFrame : public PanelFixture {
protected:
    // A full paint, then the steady state: nothing dirty.
    void paintFull(CanvasRecorder& canvas) {
        panel->paintPanel(canvas, true);
    }
    int32_t controlIndexOf(int32_t param, int32_t page) {
        for (size_t i = 0; i < panel->controls.size(); ++i)
            if (panel->controls[i].param == param && panel->controls[i].page == page) return static_cast<int32_t>(i);
        return -1;
    }
    const CanvasRecord* fillAt(const CanvasRecorder& canvas, const DesignRect& r) {
        for (const CanvasRecord& rec : canvas.records)
            if (rec.op == CanvasOp::FillRect && std::fabs(rec.rect.x - r.x) < 0.01f && std::fabs(rec.rect.y - r.y) < 0.01f &&
                std::fabs(rec.rect.width - r.width) < 0.01f && std::fabs(rec.rect.height - r.height) < 0.01f)
                return &rec;
        return nullptr;
    }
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
    EXPECT_EQ(second.calls(), 0u);
}

TEST_F(PaintFrame, FullPaintReturnsTheWholeWindowAndFreesEveryPenBrushAndPath) {
    CanvasRecorder canvas;
    const PixelRect r = panel->paintPanel(canvas, true);
    EXPECT_EQ(r.width, 1120);
    EXPECT_EQ(r.height, panel->keyboardShown ? 780 : 672);
    EXPECT_EQ(canvas.status(), 0);
    EXPECT_EQ(canvas.counts->pathsMade, canvas.counts->pathsFreed);
    EXPECT_EQ(canvas.counts->pensMade, canvas.counts->pensFreed);
    EXPECT_EQ(canvas.counts->brushesMade, canvas.counts->brushesFreed);
    EXPECT_GT(canvas.counts->pathsMade, 0);
    EXPECT_FALSE(panel->repaintAll);
    EXPECT_TRUE(panel->dirtyAreas.empty());
}

TEST_F(PaintFrame, OneChangedKnobRecordsAtMostATenthOfAFullPaint) {
    CanvasRecorder full;
    paintFull(full);
    const size_t fullCount = full.records.size();
    const int32_t k = controlIndexOf(17, kPageSynth);
    ASSERT_GE(k, 0);
    synth().params[17].store(0.123f);
    CanvasRecorder partial;
    const PixelRect r = panel->paintPanel(partial, false);
    EXPECT_GT(r.width, 0);
    EXPECT_GT(partial.records.size(), 0u);
    EXPECT_LE(partial.records.size() * 10, fullCount) << partial.records.size() << " of " << fullCount;
    // Everything drawn lies under the clip of the dirty areas.
    for (const CanvasRecord& rec : partial.records)
        if (rec.op != CanvasOp::Bitmap) EXPECT_TRUE(rec.clipped);
}

TEST_F(PaintFrame, TheBackgroundIsDrawnIntoItsBitmapOnceAndCopiedAfterwards) {
    CanvasRecorder first;
    paintFull(first);
    ASSERT_NE(panel->background, nullptr);
    EXPECT_EQ(panel->background->width(), 1120);
    size_t intoBitmap = 0;
    for (const CanvasRecord& rec : first.records) intoBitmap += rec.intoBitmap ? 1 : 0;
    EXPECT_GT(intoBitmap, 0u);
    const auto copies = first.ofKind(CanvasOp::Bitmap);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0]->sourceCopy);
    EXPECT_EQ(copies[0]->rect.width, 1120.0f);

    CanvasRecorder second;
    panel->paintPanel(second, true);
    for (const CanvasRecord& rec : second.records) EXPECT_FALSE(rec.intoBitmap) << "the bitmap is kept";
}

TEST_F(PaintFrame, WithoutABitmapTheBackgroundIsDrawnStraightIntoTheTarget) {
    CanvasRecorder canvas;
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
    for (int32_t i = 1; i < kFactoryPresetCount && row < 0; ++i)
        if (kFactoryPresets[i].kind == kSoundBass) row = i;
    ASSERT_GT(row, 0);
    std::strncpy(synth().name, kFactoryPresets[row].name, sizeof synth().name - 1);
    CanvasRecorder again;
    paintFull(again);
    const std::wstring expected = L"Bass  /  " + utf8ToUtf16(kFactoryPresets[row].name);
    const CanvasRecord* text = again.findText(expected);
    ASSERT_NE(text, nullptr);
    EXPECT_FLOAT_EQ(text->em, headerNameEm(expected.size()));
}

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
        panel->meterLeft = 0.0f;
        synth().peakL.store(c.level);
        CanvasRecorder canvas;
        panel->paintPanel(canvas, true);
        const DesignRect& o = panel->outRect;
        const float trackWidth = o.width - 18.0f;
        const CanvasRecord* track = fillAt(canvas, {o.x + 9, o.y + 27, trackWidth, 4});
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->brush.colour, skinColour(21));
        const CanvasRecord* bar = c.colour ? lastFillAt(canvas, {o.x + 9, o.y + 27, trackWidth * c.share, 4}) : nullptr;
        if (c.colour) {
            ASSERT_NE(bar, nullptr) << c.level;
            EXPECT_EQ(bar->brush.colour, c.colour);
        }
        EXPECT_NEAR(meterFraction(c.level), c.share, 1e-4f);
    }
}

TEST_F(PaintFrame, AnEmptyUndoStackDrawsUndoInTheDisabledColourEvenHovered) {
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
    setNow(0xFFFFFF00u + 100000u);  // wrapped past zero, long after the expiry
    EXPECT_FALSE(panel->statusLive());
    CanvasRecorder canvas;
    paintFull(canvas);
    EXPECT_EQ(canvas.findText(L"Saved"), nullptr);
}

}  // namespace
