// One-shot edits, their undo grouping, the edit brackets the host sees, state
// loads and the undo and redo steps.
#include <cstring>

#include "panel/param_values.h"
#include "panel_test_support.h"

namespace {

using Log = std::vector<std::string>;

// Adds nothing to the fixture beyond a name of its own for the tests. They call editParameter
// directly and then compare the host log and the sizes of the two stacks.
class PanelUndo : public PanelFixture {};

}  // namespace

TEST_F(PanelUndo, WheelNotchesWithin900MsFormOneStep) {
    for (int i = 0; i < 5; ++i) {
        panel->editParameter(17, 0.1f * static_cast<float>(i + 1));
        // The five edits lie at 0, 300, 600, 900 and 1200 ms. The last is more than 900 ms after
        // the first and still joins, so the window runs from the latest edit and not from the
        // start of the step.
        advance(300);
    }
    EXPECT_EQ(panel->undoStack.size(), 1u);
    // Together with the loop's last 300 ms this leaves 1300 ms since the previous edit, well past
    // the window.
    advance(1000);
    panel->editParameter(17, 0.9f);
    EXPECT_EQ(panel->undoStack.size(), 2u);
    // Another parameter within the window starts a step of its own.
    advance(100);
    panel->editParameter(18, 0.5f);
    EXPECT_EQ(panel->undoStack.size(), 3u);
}

TEST_F(PanelUndo, GroupingSurvivesTheTickCounterWrapping) {
    // 256 ms before the 32-bit counter wraps. The difference taken in unsigned arithmetic is still
    // 0x200, or 512, while comparing the two times directly would put the second edit before the
    // first.
    setNow(0xFFFFFF00u);
    panel->editParameter(17, 0.2f);
    setNow(0x00000100u);  // 512 ms later, across the wrap
    panel->editParameter(17, 0.3f);
    EXPECT_EQ(panel->undoStack.size(), 1u);
    // 901 ms after the second edit, just outside the window, so a new step begins.
    setNow(0x00000100u + 901u);
    panel->editParameter(17, 0.4f);
    EXPECT_EQ(panel->undoStack.size(), 2u);
}

TEST_F(PanelUndo, EveryEditIsOneBracketWithTheValueLimited) {
    panel->editParameter(17, 1.7f);
    panel->editParameter(18, -0.2f);
    // The limited value is what the host hears as well as what the synth stores: 1.7 becomes 1 and
    // -0.2 becomes 0.
    EXPECT_EQ(takeLog(), (Log{"beginEdit 17", "performEdit 17 1", "endEdit 17", "beginEdit 18", "performEdit 18 0",
                              "endEdit 18"}));
    EXPECT_EQ(synth().params[17].load(), 1.0f);
    EXPECT_EQ(synth().params[18].load(), 0.0f);
}

TEST_F(PanelUndo, TypingAFreeDelayTimeSwitchesTheDelayToFreeInTheSameStep) {
    synth().params[engine::pid::DelayTime].store(0.25f);  // a note value, not Free
    const float before = synth().params[engine::pid::DelayFreeTime].load();
    panel->editParameter(engine::pid::DelayFreeTime, 0.3f);
    // The switch to Free comes first and is closed before the free time's own bracket opens, so
    // the two never nest.
    EXPECT_EQ(takeLog(), (Log{"beginEdit 46", "performEdit 46 1", "endEdit 46", "beginEdit 129", "performEdit 129 0.3",
                              "endEdit 129"}));
    ASSERT_EQ(panel->undoStack.size(), 1u);
    // Takes a step from the first stack and puts its counterpart on the second. Undo passes the
    // undo stack first, and redo passes them the other way round.
    panel->stepUndoRedo(panel->undoStack, panel->redoStack);
    EXPECT_EQ(synth().params[engine::pid::DelayTime].load(), 0.25f);
    EXPECT_EQ(synth().params[engine::pid::DelayFreeTime].load(), before);
    // Already Free: no second bracket.
    panel->editParameter(engine::pid::DelayTime, 1.0f);
    // Drops the bracket of the switch to Free just made, so that only the free time's edit is
    // compared.
    takeLog();
    advance(1000);
    panel->editParameter(engine::pid::DelayFreeTime, 0.4f);
    EXPECT_EQ(takeLog(), (Log{"beginEdit 129", "performEdit 129 0.4", "endEdit 129"}));
}

TEST_F(PanelUndo, AHundredStepsAtMostAndUndoReachesTheOldestKept) {
    std::vector<float> valueBefore;
    for (int i = 0; i < 150; ++i) {
        // Entry i is the value just before edit i, which is what undoing that edit has to bring
        // back.
        valueBefore.push_back(synth().params[17].load());
        panel->editParameter(17, static_cast<float>(i) / 200.0f);
        // Longer than the 900 ms window, so that each edit becomes a step of its own.
        advance(1000);
    }
    EXPECT_EQ(panel->undoStack.size(), 100u);
    for (int i = 0; i < 100; ++i) panel->stepUndoRedo(panel->undoStack, panel->redoStack);
    EXPECT_TRUE(panel->undoStack.empty());
    EXPECT_EQ(panel->redoStack.size(), 100u);
    // Of 150 steps the 50 oldest were dropped, so the oldest one kept is from before edit 50. That
    // is the value written by edit 49: 49 / 200 = 0.245.
    EXPECT_EQ(synth().params[17].load(), valueBefore[50]);
    // Redo brings them back; a new edit after an undo forgets the redo steps.
    panel->stepUndoRedo(panel->redoStack, panel->undoStack);
    EXPECT_EQ(panel->undoStack.size(), 1u);
    panel->editParameter(18, 0.5f);
    EXPECT_TRUE(panel->redoStack.empty());
}

// An empty stack makes a step do nothing in either direction: no state is loaded and the other
// stack gains no entry.
TEST_F(PanelUndo, UndoWithNothingToUndoCallsNoHostOperation) {
    panel->stepUndoRedo(panel->undoStack, panel->redoStack);
    panel->stepUndoRedo(panel->redoStack, panel->undoStack);
    EXPECT_TRUE(takeLog().empty());
    EXPECT_TRUE(panel->undoStack.empty());
    EXPECT_TRUE(panel->redoStack.empty());
}

TEST_F(PanelUndo, UndoReportsEveryChangedParameterAndTheState) {
    panel->editParameter(17, 0.2f);
    advance(1000);
    panel->editParameter(18, 0.7f);
    takeLog();
    panel->stepUndoRedo(panel->undoStack, panel->redoStack);
    const Log log = takeLog();
    // Only parameter 18 differs between the two states, so there is one bracket and then
    // stateChanged. Parameter 17 keeps its 0.2 and is not reported.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "beginEdit 18");
    EXPECT_EQ(log[2], "endEdit 18");
    EXPECT_EQ(log[3], "stateChanged");
    // Forgetting the last edited parameter keeps a quick new edit of 18 from joining the step that
    // was just undone.
    EXPECT_EQ(panel->lastEditedParam, -1);
}

TEST_F(PanelUndo, ANameOnlyStateReportsNoParameter) {
    std::strcpy(synth().name, "Other name");
    // The blob differs from the current state in the name alone, since the old name is put back
    // right afterwards.
    const std::vector<uint8_t> blob = engine::Synth::writeState(synth());
    std::strcpy(synth().name, "Mine");
    EXPECT_TRUE(panel->applyState(blob, false));
    EXPECT_EQ(takeLog(), (Log{"stateChanged"}));
    EXPECT_STREQ(synth().name, "Other name");
    // A repaint is still asked for, because the name is visible even when no parameter has moved.
    EXPECT_TRUE(panel->repaintAll);
}

TEST_F(PanelUndo, LoadingKeepsTheModWheelTargetWhenAsked) {
    synth().params[engine::pid::ModWheelTarget].store(0.0f);
    const std::vector<uint8_t> blob = engine::Synth::writeState(synth());
    synth().params[engine::pid::ModWheelTarget].store(1.0f);
    EXPECT_TRUE(panel->applyState(blob, true));
    EXPECT_EQ(synth().params[engine::pid::ModWheelTarget].load(), 1.0f);
    // The target was the one difference between blob and synth. With it kept, no parameter is left
    // to report, but the host still hears that a state was loaded.
    EXPECT_EQ(takeLog(), (Log{"stateChanged"}));
    EXPECT_TRUE(panel->applyState(blob, false));
    EXPECT_EQ(synth().params[engine::pid::ModWheelTarget].load(), 0.0f);
    EXPECT_EQ(takeLog(), (Log{"beginEdit 184", "performEdit 184 0", "endEdit 184", "stateChanged"}));
}

TEST_F(PanelUndo, ARefusedBlobChangesNothingAndTellsNoOne) {
    synth().params[17].store(0.3f);
    std::vector<uint8_t> blob = engine::Synth::writeState(synth());
    synth().params[17].store(0.6f);
    std::strcpy(synth().name, "Kept");
    // Taken once the synth differs from the blob in both a parameter and the name, so even a
    // partly applied load would show in the comparison.
    const std::vector<uint8_t> before = engine::Synth::writeState(synth());
    std::vector<uint8_t> wrongTag = blob;
    wrongTag[0] = 'X';
    // Three kinds of refusal are tried: a blob cut to ten bytes, one with its first byte changed,
    // and an empty one.
    blob.resize(10);
    // Cleared beforehand, so that a true value at the end could only come from a refused load.
    panel->repaintAll = false;
    EXPECT_FALSE(panel->applyState(blob, false));
    EXPECT_FALSE(panel->applyState(wrongTag, true));
    EXPECT_FALSE(panel->applyState({}, false));
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(engine::Synth::writeState(synth()), before);
    EXPECT_FALSE(panel->repaintAll);
}

TEST_F(PanelUndo, SuspendedUndoTakesNoSnapshot) {
    panel->undoSuspended = true;
    panel->pushUndo();
    // While suspended, neither a direct pushUndo nor the one belonging to an edit leaves a step.
    // Once the flag is cleared, the next pushUndo works again.
    panel->editParameter(17, 0.5f);
    EXPECT_TRUE(panel->undoStack.empty());
    panel->undoSuspended = false;
    panel->pushUndo();
    EXPECT_EQ(panel->undoStack.size(), 1u);
}
