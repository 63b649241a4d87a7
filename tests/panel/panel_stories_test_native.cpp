// User stories of the editor's core through the driver: closing in the middle
// of a drag, typing a value, automation repaints at 150 %, a comma locale.
#include <gtest/gtest.h>

#include <clocale>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

using Log = std::vector<std::string>;

// Turns a target such as "Filter Cutoff", "button:9" or "eq:Bell 1" into a point to press. It uses
// EXPECT because a gtest ASSERT can only stand in a function returning void, so after a failure
// the test carries on with the point as it is.
DesignPoint find(PanelDriver& d, const std::string& target) {
    DesignPoint p;
    std::string error;
    EXPECT_TRUE(d.locate(target, p, error)) << error;
    return p;
}

// Formats the synth's stored value rather than reading anything off the panel, so a test sees what
// really reached the synth.
std::string shown(PanelDriver& d, int32_t param) {
    char text[64];
    formatParamValue(param, d.synth().params[param].load(), text, sizeof text);
    return text;
}

}  // namespace

// Closing the editor mid-drag must end the host's edit gesture, and call
// nothing else of the host.
TEST(PanelStories, ClosingMidDragEndsTheKnobsEdit) {
    PanelDriver d;
    const DesignPoint knob = find(d, "Filter Cutoff");
    d.pressAt(knob);
    d.moveBy(0, -20);
    // Taking the log also empties it, so the comparison after close() sees only what closing
    // itself caused.
    Log log = d.takeHostLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "beginEdit 17");
    d.close();
    EXPECT_EQ(d.takeHostLog(), (Log{"endEdit 17"}));
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelStories, ClosingMidDragEndsBothEditsOfAnEqPoint) {
    PanelDriver d;
    // Button 9 switches to the FX page. It has to be clicked before the EQ point can be located
    // and pressed there.
    d.pressAt(find(d, "button:9"));
    d.release();
    d.pressAt(find(d, "eq:Bell 1"));
    d.moveBy(8, -8);
    // Discards the calls made by the press and the move, leaving both edits open for close() to
    // end.
    d.takeHostLog();
    d.close();
    EXPECT_EQ(d.takeHostLog(), (Log{"endEdit 161", "endEdit 162"}));
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelStories, ClosingWithAHeldKeyAndTheWheelBentReleasesBoth) {
    PanelDriver d;
    // Held key and bent wheel are written as state instead of being played, so the log holds
    // nothing but the release.
    d.panel().heldNote = 64;
    d.panel().stripDrag = 2;
    d.synth().pitchBend.store(1.0f);
    d.close();
    EXPECT_EQ(d.takeHostLog(), (Log{"playNote 64 0"}));
    // The synth can still be read after close(), since it does not belong to the editor.
    EXPECT_EQ(d.synth().pitchBend.load(), 0.0f);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelStories, CtrlClickAndTypeAValue) {
    PanelDriver d;
    const DesignPoint knob = find(d, "Filter Cutoff");
    d.ctrlClick(knob.x, knob.y);
    d.type(L"2k");
    d.enter();
    EXPECT_EQ(shown(d, 17), "2.00 kHz");
    // The whole entry, from click to Enter, counts as one change to undo.
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    Log log = d.takeHostLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "beginEdit 17");
    EXPECT_EQ(log[2], "endEdit 17");
    // Text that names no value: a beep, nothing else.
    d.ctrlClick(knob.x, knob.y);
    d.type(L"abc");
    d.enter();
    // Still one beep in total, so the accepted "2k" before made none.
    EXPECT_EQ(memory_services::beepCount(), 1);
    EXPECT_EQ(shown(d, 17), "2.00 kHz");
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelStories, TypingADelayFreeTimeIsOneUndoStep) {
    PanelDriver d;
    d.pressAt(find(d, "button:9"));
    d.release();
    d.takeHostLog();
    // Kept for the undo check, since typing a free time also changes this second parameter.
    const float delayTime = d.synth().params[46].load();
    const DesignPoint freeTime = find(d, "Delay Free Time");
    d.ctrlClick(freeTime.x, freeTime.y);
    d.type(L"250");
    d.enter();
    Log log = d.takeHostLog();
    // Two brackets of three calls each: first the delay time goes to 1, which is Free, then the
    // typed time is set. log[4] is left out because its digits depend on the parameter's curve.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "beginEdit 46");
    EXPECT_EQ(log[1], "performEdit 46 1");
    EXPECT_EQ(log[2], "endEdit 46");
    EXPECT_EQ(log[3], "beginEdit 129");
    EXPECT_EQ(log[5], "endEdit 129");
    EXPECT_EQ(shown(d, 129), "250 ms");
    d.pressAt(find(d, "button:4"));  // Undo
    d.release();
    // Compared exactly: undo puts the stored value back instead of working it out again.
    EXPECT_EQ(d.synth().params[46].load(), delayTime);
    EXPECT_TRUE(d.panel().undoStack.empty());
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelStories, AutomationAtOneAndAHalfRepaintsTheKnobAloneOnTheSynthPage) {
    PanelDriverOptions options;
    options.scalePercent = 150;
    PanelDriver d(options);
    // Painting first and then clearing the records keeps the repaint due from opening out of the
    // counts.
    d.paint();
    d.window().invalidatedRects.clear();
    d.window().fullInvalidations = 0;
    d.synth().params[17].store(0.4f);  // the host automates the cutoff
    // The value was stored behind the panel's back, so it takes a tick to notice it. 33 ms is
    // enough for one.
    d.wait(33);
    EXPECT_EQ(d.window().fullInvalidations, 0);
    ASSERT_EQ(d.window().invalidatedRects.size(), 1u);
    const PixelRect r = d.window().invalidatedRects[0];
    // Parameter 17's control at (28, 344), 136 by 146 units, becomes (42, 516), 204 by 219 pixels
    // at 1.5. The rectangle is that area grown by 5 pixels on each side.
    EXPECT_EQ(r.x, 37);
    EXPECT_EQ(r.y, 511);
    EXPECT_EQ(r.width, 214);
    EXPECT_EQ(r.height, 229);
    // The same automation with the FX page shown repaints the window.
    d.pressAt(find(d, "button:9"));
    d.release();
    d.paint();
    // Changing the page caused repaints of its own, so the count starts again at zero. The new
    // value has to differ from 0.4, or the tick would find nothing to repaint.
    d.window().fullInvalidations = 0;
    d.synth().params[17].store(0.6f);
    d.wait(33);
    EXPECT_EQ(d.window().fullInvalidations, 1);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelStories, UndoAfterAGrabRestoresTheKnobInOneStep) {
    PanelDriver d;
    const float before = d.synth().params[17].load();
    d.drag(find(d, "Filter Cutoff"), 0, -40);
    EXPECT_NE(d.synth().params[17].load(), before);
    // Press, movement and release together leave a single step, however many values the drag
    // passed through.
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    d.pressAt(find(d, "button:4"));
    d.release();
    EXPECT_EQ(d.synth().params[17].load(), before);
    EXPECT_EQ(d.panel().redoStack.size(), 1u);
    // Button 5 is Redo. The check only asks that the value left its old place again, as the exact
    // result of the drag was never recorded.
    d.pressAt(find(d, "button:5"));
    d.release();
    EXPECT_NE(d.synth().params[17].load(), before);
    EXPECT_EQ(d.failure(), "");
}
