// The Sequencer page in the recorder: handles and their numbers, accent bars,
// the On/Rest and Slide cells, shading past the length and the instructions.
#include <gtest/gtest.h>

#include <cmath>

#include "panel/draw/canvas_recorder.h"
#include "panel/draw/paint_geometry.h"
#include "panel/param_values.h"
#include "panel_test_support.h"

namespace {

// Stores step words and parameters straight into the engine, paints the page and looks among the
// recorded shapes and texts for the result. The page tests share one order: store, call paintPage,
// then find shapes by position with fillAt and handleAt. Two plain tests check the number rules
// without painting. Step words have on in bit 0, slide in bit 1, the note in bits 8 to 15 and the
// velocity in bits 16 to 23, so an on step with note 64 and velocity 200 is 0xC84001.
uint32_t stepWord(bool on, bool slide, int32_t note, int32_t velocity) {
    return (on ? 1u : 0u) | (slide ? 2u : 0u) | (static_cast<uint32_t>(note & 0xFF) << 8) |
           (static_cast<uint32_t>(velocity & 0xFF) << 16);
}

class SequencerPage : public PanelFixture {
protected:
    // The base SetUp comes first because panel is used right after it. If button 7 does not open
    // the page, the fatal ASSERT keeps gtest from running the test body.
    void SetUp() override {
        PanelFixture::SetUp();
        panel->runButton(7);
        ASSERT_EQ(panel->page, kPageSequencer);
        for (int32_t c = 0; c < 16; ++c) synth().steps[c].store(stepWord(false, false, 64, 0));
    }
    // Paints twice: the first recorder is thrown away, as that pass only brings the cache up to
    // date, and the second holds the page alone. Call it after the last store, and again after any
    // later one, or the recording shows old values.
    CanvasRecorder paintPage() {
        CanvasRecorder canvas;
        panel->paintPanel(canvas, true);  // the engine's values into the cache
        CanvasRecorder page;
        panel->repaintAll = true;
        panel->paintSequencerPage(page);
        panel->repaintAll = false;
        return page;
    }
    float columnX(int32_t c) const { return panel->sequencerGrid.x + c * panel->sequencerGrid.width / 16.0f; }
    // The fill whose left edge is x (within a hundredth) and top y, the last one drawn.
    static const CanvasRecord* fillAt(const CanvasRecorder& canvas, float x, float y) {
        // Each match overwrites the one before, so where fills share a corner the topmost in the
        // finished picture counts. It stays null when there is none.
        const CanvasRecord* found = nullptr;
        for (const CanvasRecord* f : canvas.ofKind(CanvasOp::FillRect))
            if (std::fabs(f->rect.x - x) < 0.01f && std::fabs(f->rect.y - y) < 0.01f) found = f;
        return found;
    }
    static const CanvasRecord* handleAt(const CanvasRecorder& canvas, float x) {
        for (const CanvasRecord* p : canvas.ofKind(CanvasOp::FillPolygon))
            if (p->points.size() == 4 && std::fabs(p->points[0].x - x) < 0.01f) return p;
        return nullptr;
    }
};

// Notes count from 64 and are limited to 24 either way, so 120 reads +24. A semitone moves the
// handle 86 / 24 units: note 76 is +12, and 77 - 12 * 86 / 24 = 34. The top is limited as well:
// +24 would give -9 and becomes 1, -24 would give 163 and becomes 153.
TEST(StepHandles, NotesBecomeSemitonesAndClampedTops) {
    struct Case {
        int32_t note;
        int32_t semitones;
        float top;
    } cases[] = {{64, 0, 77.0f}, {88, 24, 1.0f}, {120, 24, 1.0f}, {40, -24, 163.0f - 10.0f}, {39, -24, 153.0f},
                 {0, -24, 153.0f}, {76, 12, 34.0f}, {52, -12, 120.0f}};
    for (const Case& c : cases) {
        const StepHandle h = stepHandle(stepWord(true, false, c.note, 0));
        EXPECT_EQ(h.semitones, c.semitones) << c.note;
        EXPECT_NEAR(h.top, std::clamp(c.top, 1.0f, 153.0f), 1e-4f) << c.note;
    }
    EXPECT_FLOAT_EQ(accentHeight(stepWord(true, false, 64, 255)), 36.0f);
    EXPECT_FLOAT_EQ(accentHeight(stepWord(true, false, 64, 0)), 0.0f);
}

// The length is 1 + 15 * normalized, rounded and held to 1..16: 11/15 gives 12, and 0.5 gives 8.5,
// which must become 9. NaN compares false with either limit, yet still has to come out as a usable
// length, here 1.
TEST(SequencerLength, NormalizedLengthsBecomeOneToSixteenSteps) {
    struct Case {
        float normalized;
        int32_t length;
    } cases[] = {{0.0f, 1}, {1.0f, 16}, {2.0f, 16}, {-1.0f, 1}, {NAN, 1}, {INFINITY, 16}, {-INFINITY, 1},
                 {0.5f, 9}, {11.0f / 15.0f, 12}};
    for (const Case& c : cases) EXPECT_EQ(sequencerLength(c.normalized), c.length) << c.normalized;
}

TEST_F(SequencerPage, ANoTransposeStepShowsZeroCentredOnTheMiddleLine) {
    synth().params[56].store(1.0f);
    synth().steps[0].store(stepWord(true, false, 64, 200));
    CanvasRecorder canvas = paintPage();
    const float gy = panel->sequencerGrid.y;
    const CanvasRecord* handle = handleAt(canvas, columnX(0) + 5);
    ASSERT_NE(handle, nullptr);
    EXPECT_NEAR(handle->points[0].y, gy + 77, 1e-4f);
    EXPECT_NEAR(handle->points[2].y, gy + 95, 1e-4f);
    EXPECT_EQ(handle->brush.colour, skinColour(3));
    const CanvasRecord* zero = canvas.findText(L"0");
    ASSERT_NE(zero, nullptr);
    EXPECT_TRUE(zero->bold);
    EXPECT_EQ(zero->brush.colour, skinColour(4));
}

// The number is the limited transposition, not the stored distance: note 100 is 36 above 64 but
// reads +24, and 20 is 44 below but reads -24.
TEST_F(SequencerPage, NumbersShowSignedSemitones) {
    synth().params[56].store(1.0f);
    synth().steps[0].store(stepWord(true, false, 100, 10));
    synth().steps[1].store(stepWord(true, false, 20, 10));
    synth().steps[2].store(stepWord(true, false, 71, 10));
    CanvasRecorder canvas = paintPage();
    EXPECT_NE(canvas.findText(L"+24"), nullptr);
    EXPECT_NE(canvas.findText(L"-24"), nullptr);
    EXPECT_NE(canvas.findText(L"+7"), nullptr);
}

TEST_F(SequencerPage, LengthOneShadesTheRestAndDrawsItInOutsideColours) {
    synth().params[56].store(0.0f);
    for (int32_t c = 0; c < 16; ++c) synth().steps[c].store(stepWord(true, false, 64, 255));
    CanvasRecorder canvas = paintPage();
    const DesignRect g = panel->sequencerGrid;
    const float m = g.width / 16;
    // The second column's own fill has this same corner. fillAt returns the later one, so the
    // shade must be drawn after the columns for the width and colour below to match.
    const CanvasRecord* shade = fillAt(canvas, g.x + m + 1, g.y);
    ASSERT_NE(shade, nullptr);
    EXPECT_NEAR(shade->rect.width, g.width - m - 1, 1e-3f);
    EXPECT_EQ(shade->brush.colour, withAlpha(skinColour(14), 0x96));
    // Step 1 inside, step 2 outside even though it is on.
    EXPECT_EQ(handleAt(canvas, columnX(0) + 5)->brush.colour, skinColour(3));
    EXPECT_EQ(handleAt(canvas, columnX(1) + 5)->brush.colour, skinColour(21));
    const CanvasRecord* accentOutside = fillAt(canvas, columnX(1) + 9, g.y + 212 - 36);
    ASSERT_NE(accentOutside, nullptr);
    EXPECT_EQ(accentOutside->brush.colour, skinColour(21));
    const CanvasRecord* cellOutside = fillAt(canvas, columnX(1) + 5, g.y + 218);
    ASSERT_NE(cellOutside, nullptr);
    EXPECT_EQ(cellOutside->brush.colour, skinColour(21));
}

TEST_F(SequencerPage, AnOffStepHasNoHandleReadsRestAndMayStillSlide) {
    synth().params[56].store(1.0f);
    synth().steps[3].store(stepWord(false, true, 64, 128));
    CanvasRecorder canvas = paintPage();
    const float gy = panel->sequencerGrid.y;
    EXPECT_EQ(handleAt(canvas, columnX(3) + 5), nullptr);
    // The On/Rest cell starts 218 below the grid's top and the Slide cell 240. The on and slide
    // bits are shown independently, so an off step can have its second cell lit.
    const CanvasRecord* onCell = fillAt(canvas, columnX(3) + 5, gy + 218);
    ASSERT_NE(onCell, nullptr);
    EXPECT_EQ(onCell->brush.colour, skinColour(15));
    const CanvasRecord* slideCell = fillAt(canvas, columnX(3) + 5, gy + 240);
    ASSERT_NE(slideCell, nullptr);
    EXPECT_EQ(slideCell->brush.colour, skinColour(3));
    // The accent bar of an off step stays, in the out-of-use colour.
    const CanvasRecord* accent = fillAt(canvas, columnX(3) + 9, gy + 212 - 128.0f / 255.0f * 36.0f);
    ASSERT_NE(accent, nullptr);
    EXPECT_EQ(accent->brush.colour, skinColour(21));
    int32_t rests = 0;
    for (const std::wstring& t : canvas.texts()) rests += t == L"Rest" ? 1 : 0;
    EXPECT_EQ(rests, 16);
}

TEST_F(SequencerPage, ColumnsAlternateInGroupsOfFour) {
    // The length is not set here, and the check needs it to start at 16: a shorter one would put
    // the shade on the same corner as the first column outside, and fillAt would return the shade.
    CanvasRecorder canvas = paintPage();
    const float gy = panel->sequencerGrid.y;
    for (int32_t c = 0; c < 16; ++c) {
        const CanvasRecord* column = fillAt(canvas, columnX(c) + 1, gy);
        ASSERT_NE(column, nullptr) << c;
        EXPECT_EQ(column->brush.colour, (c / 4) % 2 ? skinColour(15) : skinColour(16)) << c;
    }
}

// The cases share one panel, which works because paintPage refreshes the cache each time. With
// parameter 178 at 0, parameter 66 alone changes the text, and just one of the two mode names is
// bold in each case.
TEST_F(SequencerPage, ModeButtonsAndInstructionsFollowTheModes) {
    struct Case {
        float mode, voiceMode;
        const wchar_t* instructions;
        bool arpActive;
    } cases[] = {
        {0.0f, 0.0f, L"Hold a note to play the pattern. Drag steps for pitch, and the orange marker for the length.", false},
        {0.0f, 0.5f, L"Hold a chord: every held key feeds the steps. Drag steps for pitch, the marker for the length.", false},
        {1.0f, 0.0f, L"Hold a chord: its keys take turns. Steps that are off rest, accents and slides shape the rhythm.", true},
    };
    for (const Case& c : cases) {
        synth().params[178].store(c.mode);
        synth().params[66].store(c.voiceMode);
        CanvasRecorder canvas = paintPage();
        const CanvasRecord* text = canvas.findText(c.instructions);
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->rect.x, panel->pageArea.x + 362);
        EXPECT_FLOAT_EQ(text->rect.y, panel->buttonRects[44].y);
        const CanvasRecord* arp = canvas.findText(L"Arpeggiator");
        const CanvasRecord* seq = canvas.findText(L"Sequence");
        ASSERT_NE(arp, nullptr);
        ASSERT_NE(seq, nullptr);
        EXPECT_EQ(arp->bold, c.arpActive);
        EXPECT_EQ(seq->bold, !c.arpActive);
    }
}

}  // namespace
