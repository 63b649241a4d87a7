// Drawing into the step grid: gates painted across steps, the pitch band's
// range, the sequencer switched on by drawing and undone with the steps in one
// step, an out-of-range note byte repaired, and the length marker's 1..16.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

// The grid is 1016 units wide from x = 72, 260 high from y = 154.
float stepX(int32_t k) { return 72.0f + 63.5f * static_cast<float>(k) + 31.75f; }
constexpr float kTop = 154.0f;
constexpr float kGateY = kTop + 225.0f;
constexpr float kTieY = kTop + 250.0f;

uint32_t word(bool on, bool tie, int32_t note, int32_t velocity) { return engine::makeStepWord(on, tie, note, velocity); }

struct Grid {
    Grid() {
        d.panel().showPage(kPageSequencer);
        d.synth().params[engine::pid::Sequencer].store(1.0f);
        for (int32_t k = 0; k < 16; ++k) d.synth().steps[k].store(engine::kDefaultStepWord);
        d.takeHostLog();
    }
    uint32_t step(int32_t k) { return d.synth().steps[k].load(); }
    PanelDriver d;
};

}  // namespace

TEST(SequencerGrid, GatePaintingFollowsThePressedStep) {
    Grid g;
    g.d.synth().steps[2].store(word(false, false, 64, 204));
    // A press on an on step switches it off, and the drag paints off on every step it crosses.
    g.d.drag({stepX(0), kGateY}, 63.5f * 3, 0);
    for (int32_t k = 0; k <= 3; ++k) EXPECT_EQ(g.step(k) & 1u, 0u) << k;
    EXPECT_EQ(g.step(4) & 1u, 1u);
    EXPECT_EQ(g.d.panel().undoStack.size(), 1u);
    // A press on an off step paints on.
    g.d.drag({stepX(3), kGateY}, -63.5f * 2, 0);
    for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(g.step(k) & 1u, 1u) << k;
    EXPECT_EQ(g.step(0) & 1u, 0u);
    // The tie band paints ties the same way, and leaves the gates alone.
    g.d.drag({stepX(5), kTieY}, 63.5f, 0);
    EXPECT_EQ(g.step(5), word(true, true, 64, 204));
    EXPECT_EQ(g.step(6), word(true, true, 64, 204));
    EXPECT_EQ(g.d.takeHostLog(), (std::vector<std::string>{"stateChanged", "stateChanged", "stateChanged"}));
    EXPECT_EQ(g.d.failure(), "");
}

TEST(SequencerGrid, PitchAndVelocityBands) {
    struct Case {
        float r;  // below the grid's top
        uint32_t expected;
    } cases[] = {
        {0, word(true, false, 88, 204)},     // the top is +24 semitones
        {86, word(true, false, 64, 204)},    // half way: no transposition
        {171.9f, word(true, false, 40, 204)},  // the band's foot is -24
        {176, word(true, false, 64, 255)},   // full velocity
        {194, word(true, false, 64, 128)},   // half way down the band
        {215, word(true, false, 64, 13)},    // the least: 0.05
    };
    for (const Case& c : cases) {
        Grid g;
        g.d.synth().steps[7].store(word(false, false, 64, 204));
        g.d.pressAt({stepX(7), kTop + c.r});
        g.d.release();
        const uint32_t expected = c.r < 172 ? c.expected : (c.expected & ~1u);  // velocity leaves the gate
        EXPECT_EQ(g.step(7), expected) << c.r;
        EXPECT_EQ(g.d.failure(), "");
    }
}

TEST(SequencerGrid, DrawingSwitchesTheSequencerOnAndOneUndoRevertsBoth) {
    Grid g;
    g.d.synth().params[engine::pid::Sequencer].store(0.0f);
    g.d.synth().steps[0].store(word(false, false, 50, 100));
    g.d.drag({stepX(0), kTop + 10}, 63.5f, 0);
    EXPECT_EQ(g.d.synth().params[engine::pid::Sequencer].load(), 1.0f);
    EXPECT_EQ(g.step(0) & 1u, 1u);
    EXPECT_EQ(g.d.takeHostLog(),
              (std::vector<std::string>{"beginEdit 54", "performEdit 54 1", "endEdit 54", "stateChanged"}));
    ASSERT_EQ(g.d.panel().undoStack.size(), 1u);
    g.d.panel().runButton(4);
    EXPECT_EQ(g.d.synth().params[engine::pid::Sequencer].load(), 0.0f);
    EXPECT_EQ(g.step(0), word(false, false, 50, 100));
    EXPECT_EQ(g.step(1), engine::kDefaultStepWord);
    EXPECT_EQ(g.d.failure(), "");
}

TEST(SequencerGrid, ANoteByteBelowFortyIsRewrittenAsMinus24) {
    Grid g;
    g.d.synth().steps[3].store(word(true, false, 30, 204) | 0xff000000u);  // and stray high bits
    g.d.pressAt({stepX(3), kTop + 176});  // a velocity edit only
    g.d.release();
    EXPECT_EQ(g.step(3), word(true, false, 40, 255));
    g.d.synth().steps[4].store(word(true, false, 120, 204));
    g.d.pressAt({stepX(4), kTop + 176});
    g.d.release();
    EXPECT_EQ(g.step(4), word(true, false, 88, 255));
    EXPECT_EQ(g.d.failure(), "");
}

TEST(SequencerGrid, PositionsBesideTheGridGoToTheEndColumns) {
    Grid g;
    g.d.pressAt({stepX(1), kGateY});
    g.d.moveTo({-500, kGateY});
    g.d.moveTo({5000, kGateY});
    g.d.release();
    EXPECT_EQ(g.step(0) & 1u, 0u);
    EXPECT_EQ(g.step(15) & 1u, 0u);
    EXPECT_EQ(g.step(8) & 1u, 1u);  // jumped over: untouched
    EXPECT_EQ(g.d.failure(), "");
}

TEST(SequencerGrid, LengthMarkerGivesOneToSixteenSteps) {
    Grid g;
    g.d.pressAt({600, 140});
    g.d.moveTo({0, 140});
    EXPECT_FLOAT_EQ(paramToPlain(56, g.d.synth().params[56].load()), 1.0f);
    g.d.moveTo({2000, 140});
    EXPECT_FLOAT_EQ(paramToPlain(56, g.d.synth().params[56].load()), 16.0f);
    g.d.moveTo({72 + 63.5f * 4 + 1, 140});
    EXPECT_FLOAT_EQ(paramToPlain(56, g.d.synth().params[56].load()), 5.0f);
    g.d.moveTo({72 + 63.5f * 4 + 30, 140});  // the same column sends nothing
    g.d.release();
    const std::vector<std::string> log = g.d.takeHostLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "beginEdit 56");
    EXPECT_EQ(log.back(), "endEdit 56");
    EXPECT_EQ(std::count(log.begin(), log.end(), "beginEdit 56"), 1);
    EXPECT_EQ(log.size(), 2u + 4u);  // the press's column, then 1, 16 and 5
    EXPECT_EQ(g.d.panel().undoStack.size(), 1u);
    EXPECT_EQ(g.d.failure(), "");
}
