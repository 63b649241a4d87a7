// Drags with the numbers a user feels: knob and slider travel, Shift for fine,
// no dead zone past an end, crossover splits kept apart, EQ points to their ends
// and 0 dB, and every drag's bracket and capture closed by a release, a lost
// capture or closing the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/memory/memory_panel.h"

namespace {

DesignPoint at(PanelDriver& d, const std::string& target) {
    DesignPoint p;
    std::string error;
    EXPECT_TRUE(d.locate(target, p, error)) << error;
    return p;
}

// Sets a parameter as the host would and as the last tick would have seen it.
void setValue(PanelDriver& d, int32_t param, float normalized) {
    d.synth().params[param].store(normalized);
    d.panel().paramCache[param] = normalized;
}

// What the last tick saw: every parameter as the engine holds it.
void syncCache(PanelDriver& d) {
    for (int32_t p = 0; p < engine::kParamCount; ++p) d.panel().paramCache[p] = d.synth().params[p].load();
}

float value(PanelDriver& d, int32_t param) { return d.synth().params[param].load(); }

float plain(PanelDriver& d, int32_t param) { return paramToPlain(param, value(d, param)); }

int32_t count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int32_t>(std::count(log.begin(), log.end(), line));
}

}  // namespace

TEST(PanelDrag, KnobTravelAndShiftForFine) {
    struct Case {
        float start, dx, dy;
        bool shift;
        float want;
    } cases[] = {
        {0.25f, 0, -85, false, 0.75f},      // 170 units for the whole range
        {0.25f, 0, -85, true, 0.31f},       // one eighth-ish with Shift
        {0.25f, 85, 0, false, 0.5f},        // to the right at half the rate
        {0.5f, 40, -20, false, 0.5f + 40.0f / 170.0f},
        {0.8f, 0, 100, false, 0.8f - 100.0f / 170.0f},
        {0.1f, 0, 50, false, 0.0f},
    };
    for (const Case& c : cases) {
        PanelDriver d;
        setValue(d, 17, c.start);
        d.drag(at(d, "Filter Cutoff"), c.dx, c.dy, c.shift);
        EXPECT_NEAR(value(d, 17), c.want, 1e-4f) << c.start << " by " << c.dx << ", " << c.dy << (c.shift ? " shift" : "");
        EXPECT_EQ(d.failure(), "");
    }
}

TEST(PanelDrag, KnobPushedPastItsTopTurnsBackAtOnce) {
    PanelDriver d;
    setValue(d, 2, 0.9f);
    d.pressAt(at(d, "Osc 1 Detune"));
    d.moveBy(0, -40 - 17);  // 17 units reach the top, 40 more push past it
    EXPECT_FLOAT_EQ(value(d, 2), 1.0f);
    d.moveBy(0, 10);
    EXPECT_NEAR(value(d, 2), 1.0f - 10.0f / 170.0f, 1e-4f);
    d.release();
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, SliderTravelIsItsHeightLessFortyEight) {
    // The envelope sliders are 186 tall: 138 units for the whole range.
    PanelDriver d;
    setValue(d, 25, 0.0f);
    d.drag(at(d, "Filter Sustain"), 0, -69);
    EXPECT_NEAR(value(d, 25), 0.5f, 1e-4f);
    d.drag(at(d, "Filter Sustain"), 300, 0);  // sideways does nothing
    EXPECT_NEAR(value(d, 25), 0.5f, 1e-4f);
    // A slider 148 tall needs 100 units.
    PanelImpl& p = d.panel();
    for (PanelControl& c : p.controls)
        if (c.param == 26) c.height = 148;
    setValue(d, 26, 0.0f);
    d.drag(at(d, "Filter Release"), 0, -100);
    EXPECT_NEAR(value(d, 26), 1.0f, 1e-4f);
    setValue(d, 26, 0.0f);
    d.drag(at(d, "Filter Release"), 0, -50, true);
    EXPECT_NEAR(value(d, 26), 0.06f, 1e-4f);
}

TEST(PanelDrag, LowSplitStaysAFactorOfOneAndAHalfBelowTheHighSplit) {
    PanelDriver d;
    d.panel().showPage(kPageCompressor);
    setValue(d, 86, paramToNormalized(86, 1000.0f));
    setValue(d, 85, paramToNormalized(85, 200.0f));
    d.drag(at(d, "Comp Low Crossover"), 600, 0);
    EXPECT_NEAR(plain(d, 85), 1000.0f / 1.5f, 1.0f);
    // And the high split cannot go below 1.5 times the low one.
    setValue(d, 85, paramToNormalized(85, 500.0f));
    setValue(d, 86, paramToNormalized(86, 4000.0f));
    d.drag(at(d, "Comp High Crossover"), -900, 0);
    EXPECT_NEAR(plain(d, 86), 750.0f, 1.5f);
    // Shift does not make a crossover drag fine: it follows the pointer.
    setValue(d, 86, paramToNormalized(86, 8000.0f));
    const DesignPoint low = at(d, "Comp Low Crossover");
    d.drag(low, 20, 0, true);
    const float t = (low.x + 20 - 32) / 1056;  // the page's strip: 32, 138, 1056 x 34
    EXPECT_NEAR(plain(d, 85), 20.0f * std::exp(t * std::log(1000.0f)), 2.0f);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, EqPointsReachTheirEndsAndSnapToZeroDecibels) {
    PanelDriver d;
    d.panel().showPage(kPageFx);
    syncCache(d);
    const DesignRect g = d.panel().eqGraph;
    // Low cut into the left 2 % turns the cut off (10 Hz).
    setValue(d, 158, paramToNormalized(158, 100.0f));
    d.drag(at(d, "eq:Low cut"), -300, 0);
    EXPECT_FLOAT_EQ(plain(d, 158), 10.0f);
    setValue(d, 158, paramToNormalized(158, 100.0f));
    const DesignPoint lowCut = at(d, "eq:Low cut");
    d.drag(lowCut, g.x + 0.03f * g.width - lowCut.x, 0);
    EXPECT_NEAR(plain(d, 158), 20.0f * std::pow(1000.0f, 0.03f), 0.5f);
    // High cut into the right 2 %: 20 kHz.
    setValue(d, 169, paramToNormalized(169, 5000.0f));
    d.drag(at(d, "eq:High cut"), 300, 0);
    EXPECT_NEAR(plain(d, 169), 20000.0f, 1.0f);
    // A gain within 0.4 dB of zero is exactly zero; the point keeps its grab offset.
    setValue(d, 165, paramToNormalized(165, 6.0f));
    setValue(d, 164, paramToNormalized(164, 3000.0f));
    const DesignPoint bell = at(d, "eq:Bell 2");
    const float perDb = (g.height / 2 - 10) / 18.0f;
    d.drag({bell.x + 2, bell.y + 1}, 0, 5.7f * perDb);
    EXPECT_FLOAT_EQ(plain(d, 165), 0.0f);
    EXPECT_NEAR(plain(d, 164), 3000.0f, 3000.0f * 0.01f);
    syncCache(d);
    d.drag(at(d, "eq:Bell 2"), 0, -9.0f * perDb);
    EXPECT_NEAR(plain(d, 165), 9.0f, 0.05f);
    // The drag opened and closed one bracket per parameter it moves.
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_EQ(count(log, "beginEdit 164"), 2);
    EXPECT_EQ(count(log, "endEdit 164"), 2);
    EXPECT_EQ(count(log, "beginEdit 165"), 2);
    EXPECT_EQ(count(log, "beginEdit 169"), 1);
    EXPECT_EQ(count(log, "beginEdit 170"), 0);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, PressingAnEqPointSelectsItAndRebuildsTheKnobs) {
    PanelDriver d;
    d.panel().showPage(kPageFx);
    syncCache(d);
    setValue(d, 167, paramToNormalized(167, 8000.0f));
    ASSERT_EQ(d.panel().selectedEqPoint, 2);
    d.pressAt(at(d, "eq:High shelf"));
    EXPECT_EQ(d.panel().selectedEqPoint, 4);
    EXPECT_TRUE(d.panel().eqDragging);
    EXPECT_TRUE(d.window().captured);
    DesignPoint freq;
    std::string error;
    EXPECT_TRUE(d.locate("EQ High Shelf", freq, error)) << error;
    d.release();
    EXPECT_FALSE(d.window().captured);
    // Away from every point the press does nothing at all.
    d.takeHostLog();
    const DesignRect g = d.panel().eqGraph;
    setValue(d, 167, paramToNormalized(167, 8000.0f));
    const size_t steps = d.panel().undoStack.size();
    d.pressAt({g.x + g.width - 3, g.y + 3});
    EXPECT_FALSE(d.panel().eqDragging);
    EXPECT_EQ(d.panel().undoStack.size(), steps);
    EXPECT_EQ(d.panel().selectedEqPoint, 4);
    EXPECT_FALSE(d.window().captured);
    d.release();
    EXPECT_TRUE(d.takeHostLog().empty());
}

TEST(PanelDrag, PercentStripJumpsAndFollowsThePointer) {
    PanelDriver d;
    d.panel().showPage(kPageMorph);
    const PanelImpl& p = d.panel();
    const DesignPoint strip = at(d, "Morph Amount");
    // The track is inset 14 units at each end: 174 + 14 is 0, 946 - 14 is 1.
    d.pressAt({174 + 14 + 0.25f * (772 - 28), strip.y});
    EXPECT_NEAR(value(d, 61), 0.25f, 1e-4f);
    d.moveTo({180, strip.y});
    EXPECT_FLOAT_EQ(value(d, 61), 0.0f);
    d.moveTo({2000, strip.y});
    EXPECT_FLOAT_EQ(value(d, 61), 1.0f);
    EXPECT_GE(p.pressedControl, 0);
    d.release();
    EXPECT_EQ(p.pressedControl, -1);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, LostCaptureEndsTheDragLikeARelease) {
    PanelDriver d;
    setValue(d, 18, 0.2f);
    d.pressAt(at(d, "Filter Resonance"));
    d.moveBy(0, -17);
    EXPECT_TRUE(d.window().captured);
    d.loseCapture();
    EXPECT_EQ(d.panel().pressedControl, -1);
    EXPECT_FALSE(d.window().captured);
    const std::vector<std::string> log = d.takeHostLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "beginEdit 18");
    EXPECT_EQ(log.back(), "endEdit 18");
    // A later move is a hover again and changes nothing.
    d.moveBy(0, -30);
    EXPECT_NEAR(value(d, 18), 0.3f, 1e-4f);
    EXPECT_TRUE(d.takeHostLog().empty());
    // So does an EQ point drag.
    d.panel().showPage(kPageFx);
    syncCache(d);
    d.pressAt(at(d, "eq:Bell 1"));
    d.moveBy(5, -5);
    d.loseCapture();
    EXPECT_FALSE(d.panel().eqDragging);
    const std::vector<std::string> eq = d.takeHostLog();
    EXPECT_EQ(count(eq, "beginEdit 161"), 1);
    EXPECT_EQ(count(eq, "endEdit 161"), 1);
    EXPECT_EQ(count(eq, "endEdit 162"), 1);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, ClosingMidDragEndsTheHostGesture) {
    {
        PanelDriver d;
        d.pressAt(at(d, "Filter Cutoff"));
        d.moveBy(0, -12);
        d.takeHostLog();
        d.close();
        EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"endEdit 17"}));
        EXPECT_EQ(d.failure(), "");
    }
    {
        PanelDriver d;
        d.panel().showPage(kPageFx);
        syncCache(d);
        d.pressAt(at(d, "eq:Low shelf"));
        d.moveBy(-8, 8);
        d.takeHostLog();
        d.close();
        EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"endEdit 159", "endEdit 160"}));
        EXPECT_EQ(d.failure(), "");
    }
}

TEST(PanelDrag, HoverRepaintsAndCursors) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    MemoryPanelWindow& w = d.window();
    // A knob shows the arrow; hovering it repaints by area only.
    d.paint();
    d.moveTo(at(d, "Filter Drive"));
    EXPECT_EQ(w.cursor, 0);
    EXPECT_EQ(p.hoveredItem, p.controlAt(at(d, "Filter Drive").x, at(d, "Filter Drive").y));
    EXPECT_EQ(w.fullInvalidations, 0);
    // A selector and a button show the hand; a button is drawn in the background.
    d.moveTo(at(d, "Filter Type"));
    EXPECT_EQ(w.cursor, 1);
    d.moveTo(at(d, "button:4"));
    EXPECT_EQ(w.cursor, 1);
    EXPECT_EQ(p.hoveredItem, 1004);
    EXPECT_GT(w.fullInvalidations, 0);
    // Markers show the sideways arrows.
    p.showPage(kPageSequencer);
    d.moveTo({300, 140});
    EXPECT_EQ(w.cursor, 3);
    d.moveTo({300, 300});  // the step grid
    EXPECT_EQ(w.cursor, 1);
    p.page = kPageWave2;
    p.relayout();
    d.moveTo({300, 300});
    EXPECT_EQ(w.cursor, 2);
    // The EQ graph away from every point.
    p.showPage(kPageFx);
    syncCache(d);
    d.moveTo({p.eqGraph.x + p.eqGraph.width - 2, p.eqGraph.y + 2});
    EXPECT_TRUE(p.eqGraphHovered);
    EXPECT_EQ(p.hoveredItem, -1);
    d.leave();
    EXPECT_FALSE(p.eqGraphHovered);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, TurningTheFreeDelayTimeSetsTimeToFreeInsideTheGrabsUndoStep) {
    PanelDriver d;
    d.panel().showPage(kPageFx);
    setValue(d, 46, 0.25f);  // 1/8
    setValue(d, 129, 0.3f);
    d.takeHostLog();
    d.drag(at(d, "Delay Free Time"), 0, -17);
    const std::vector<std::string> log = d.takeHostLog();
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], "beginEdit 129");
    EXPECT_EQ(log[1], "beginEdit 46");
    EXPECT_EQ(log[2], "performEdit 46 1");
    EXPECT_EQ(log[3], "endEdit 46");
    EXPECT_EQ(log[4].rfind("performEdit 129 ", 0), 0u);
    EXPECT_EQ(log.back(), "endEdit 129");
    EXPECT_EQ(count(log, "beginEdit 46"), 1);  // once Free, it stays so
    EXPECT_NEAR(value(d, 129), 0.4f, 1e-4f);
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    d.click(at(d, "button:4").x, at(d, "button:4").y);
    EXPECT_FLOAT_EQ(value(d, 46), 0.25f);
    EXPECT_FLOAT_EQ(value(d, 129), 0.3f);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, ReleaseEndsStripDragsAndHeldNotes) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    // The pitch wheel springs back; the held key is let go.
    p.stripDrag = 2;
    p.heldNote = 64;
    d.synth().pitchBend.store(0.7f);
    d.window().captured = true;
    d.release();
    EXPECT_FLOAT_EQ(d.synth().pitchBend.load(), 0.0f);
    EXPECT_EQ(p.heldNote, -1);
    EXPECT_EQ(p.stripDrag, 0);
    EXPECT_FALSE(d.window().captured);
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"playNote 64 0"}));
    // The mod wheel stays where it was left.
    p.stripDrag = 3;
    d.synth().modWheel.store(0.4f);
    d.synth().pitchBend.store(0.2f);
    d.release();
    EXPECT_FLOAT_EQ(d.synth().modWheel.load(), 0.4f);
    EXPECT_FLOAT_EQ(d.synth().pitchBend.load(), 0.2f);
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, ReleaseOfEffectDrags) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.showPage(kPageFx);
    // A section dragged away and back: its snapshot goes again and the host hears nothing.
    p.pushUndo();
    const size_t steps = p.undoStack.size();
    p.pushUndo();  // the snapshot of the drag's first change
    p.draggedEffect = 3;
    p.dropTarget = 3;
    p.draggingSection = true;
    p.orderChanged = true;
    engine::unpackEffectOrder(d.synth().fx.order.load(), p.orderAtPress);
    d.release();
    EXPECT_EQ(p.undoStack.size(), steps);
    EXPECT_EQ(p.draggedEffect, -1);
    EXPECT_EQ(p.dropTarget, -1);
    EXPECT_FALSE(p.draggingSection);
    EXPECT_TRUE(d.takeHostLog().empty());
    // A drag that changed the order tells the host the state changed.
    p.pushUndo();
    p.draggedEffect = 3;
    p.draggingSection = true;
    p.orderChanged = true;
    const uint8_t moved[7] = {3, 0, 1, 2, 4, 6, 5};
    d.synth().setEffectOrder(moved);
    d.release();
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"stateChanged"}));
    EXPECT_EQ(p.undoStack.size(), steps + 1);
    // A click on a section's title bar without moving does nothing.
    p.draggedEffect = 2;
    p.draggingSection = true;
    p.orderChanged = false;
    d.release();
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelDrag, StrokeReleaseTellsTheHostTheStateChanged) {
    PanelDriver d;
    d.panel().showPage(kPageSequencer);
    d.synth().params[54].store(1.0f);  // the sequencer already on
    d.drag({300, 300}, 40, 0);  // the step grid
    EXPECT_FALSE(d.panel().editDragging);
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"stateChanged"}));
    PanelImpl& p = d.panel();
    p.page = kPageWave1;
    p.relayout();
    d.drag({500, 300}, -30, 20, true);  // the wave editor
    EXPECT_EQ(p.undoStack.size(), 2u);
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"stateChanged"}));
    EXPECT_FALSE(d.window().captured);
    EXPECT_EQ(d.failure(), "");
}
