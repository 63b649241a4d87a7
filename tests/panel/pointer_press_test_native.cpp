// Presses: what a double click resets or passes on as a press, what Ctrl+click
// opens and where, the tempo box per host, the mod wheel reset, the controller
// cells, the page buttons and what a grab tells the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

DesignPoint at(PanelDriver& d, const std::string& target) {
    DesignPoint p;
    std::string error;
    EXPECT_TRUE(d.locate(target, p, error)) << error;
    return p;
}

float value(PanelDriver& d, int32_t param) { return d.synth().params[param].load(); }

}  // namespace

TEST(PanelPress, GrabOpensOneBracketAndCapturesUntilTheRelease) {
    PanelDriver d;
    d.synth().params[17].store(0.5f);
    d.pressAt(at(d, "Filter Cutoff"));
    const PanelImpl& p = d.panel();
    EXPECT_GE(p.pressedControl, 0);
    EXPECT_EQ(p.controls[p.pressedControl].param, 17);
    EXPECT_TRUE(d.window().captured);
    EXPECT_FLOAT_EQ(p.dragValue, 0.5f);
    // The press alone does not move a knob.
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"beginEdit 17"}));
    d.release();
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"endEdit 17"}));
    EXPECT_FALSE(d.window().captured);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, DoubleClickOnASelectorStripOrMarkerActsAsAPress) {
    PanelDriver d;
    // A selector opens its popup and grabs nothing.
    d.doubleClick(at(d, "Filter Type").x, at(d, "Filter Type").y);
    EXPECT_EQ(d.panel().pressedControl, -1);
    EXPECT_TRUE(d.takeHostLog().empty());
    // The percent strip jumps to the pointer, as a press does.
    d.panel().showPage(kPageMorph);
    d.synth().params[60].store(0.5f);  // Morph on: no suggestions first
    const DesignPoint strip = {174 + 14 + 0.75f * 744, 330};
    d.doubleClick(strip.x, strip.y);
    EXPECT_NEAR(value(d, 61), 0.75f, 1e-4f);
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "beginEdit 61"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "endEdit 61"), 2);
    // The length marker likewise does not reset: it is a press.
    d.panel().showPage(kPageSequencer);
    d.doubleClick(300, 140);
    const std::vector<std::string> marker = d.takeHostLog();
    ASSERT_FALSE(marker.empty());
    EXPECT_EQ(marker.front(), "beginEdit 56");
    EXPECT_EQ(marker.back(), "endEdit 56");
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, DoubleClickOnTheModWheelSetsItToZero) {
    PanelDriverOptions options;
    options.kind = FakeHostKind::Standalone;
    PanelDriver d(options);
    ASSERT_TRUE(d.panel().keyboardShown);
    d.synth().modWheel.store(0.7f);
    d.doubleClick(60, 700);
    EXPECT_FLOAT_EQ(d.synth().modWheel.load(), 0.0f);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, CtrlClickOpensTheValueBoxUnderTheControl) {
    PanelDriverOptions options;
    options.scalePercent = 150;
    PanelDriver d(options);
    MemoryPanelWindow& w = d.window();
    const float s = d.scale();
    // On a button or a selector: nothing.
    d.ctrlClick(at(d, "button:4").x * s, at(d, "button:4").y * s);
    EXPECT_FALSE(w.entryOpen);
    d.ctrlClick(at(d, "Filter Type").x * s, at(d, "Filter Type").y * s);
    EXPECT_FALSE(w.entryOpen);
    // On the cutoff knob (28, 344, 136 x 146): 72 x 22 units, bottom-aligned, centred.
    d.synth().params[17].store(paramToNormalized(17, 6000.0f));
    d.ctrlClick(at(d, "Filter Cutoff").x * s, at(d, "Filter Cutoff").y * s);
    ASSERT_TRUE(w.entryOpen);
    EXPECT_EQ(w.entryText, L"6.00 kHz");
    EXPECT_EQ(w.entryRect.x, 90);   // (96 - 36) x 1.5
    EXPECT_EQ(w.entryRect.y, 702);  // (490 - 22) x 1.5
    EXPECT_EQ(w.entryRect.width, 108);
    EXPECT_EQ(w.entryRect.height, 33);
    EXPECT_TRUE(d.panel().entryOpen);
    EXPECT_EQ(d.panel().entryParam, 17);
    EXPECT_EQ(d.panel().entryMode, 0);
    // Nothing reaches the host before the entry closes.
    EXPECT_TRUE(d.takeHostLog().empty());
    // On the length marker the box follows the pointer, kept inside the marker.
    d.panel().showPage(kPageSequencer);
    d.ctrlClick(80 * s, 140 * s);
    ASSERT_TRUE(w.entryOpen);
    EXPECT_EQ(w.entryRect.x, 108);  // centre 72 + 36
    EXPECT_NE(w.entryText.find(L"steps"), std::wstring::npos);
    d.ctrlClick(600 * s, 140 * s);
    EXPECT_EQ(w.entryRect.x, 846);  // centre 600
    EXPECT_EQ(w.entryRect.y, 197);  // (153 - 22) x 1.5 = 196.5, rounded away from zero
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, TempoBoxOnlyInTheStandaloneProgram) {
    for (FakeHostKind kind : {FakeHostKind::Standalone, FakeHostKind::Plugin, FakeHostKind::FlStudio}) {
        PanelDriverOptions options;
        options.kind = kind;
        PanelDriver d(options);
        setKeyboardStripFlag(kind == FakeHostKind::Standalone, true);
        d.panel().applyKeyboardSetting();
        d.host.hostTempo = 97.25;
        d.ctrlClick(1060, 715);
        const bool standalone = kind == FakeHostKind::Standalone;
        EXPECT_EQ(d.window().entryOpen, standalone);
        if (standalone) {
            EXPECT_EQ(d.window().entryText, L"97.3");
            EXPECT_EQ(d.panel().entryMode, 3);
            EXPECT_EQ(d.window().entryRect.x, 1032);
            EXPECT_EQ(d.window().entryRect.y, 702);
            EXPECT_EQ(d.window().entryRect.width, 68);
            EXPECT_EQ(d.window().entryRect.height, 26);
        }
        d.window().entryOpen = false;
        d.panel().entryOpen = false;
        d.panel().entryMode = 0;
        d.host.hostTempo = 120;
        d.doubleClick(1060, 715);
        EXPECT_EQ(d.window().entryOpen, standalone);
        if (standalone) {
            EXPECT_EQ(d.window().entryText, L"120");
        }
        EXPECT_EQ(d.failure(), "");
    }
}

TEST(PanelPress, ControllerCellClickLearnsAndASecondClickCancels) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.page = kPageController;
    p.relayout();
    engine::ControllerState& state = engine::controllerState();
    state.learnedCC.store(12);
    state.learnTarget.store(-1);
    // Away from every cell the target is -1 (there may be no cells at all here).
    const int32_t cell = p.controllerControlAt(200, 450);
    d.click(200, 450);
    EXPECT_EQ(state.learnedCC.load(), -1);
    EXPECT_EQ(state.learnTarget.load(), cell);
    if (cell >= 0) {
        d.click(200, 450);
        EXPECT_EQ(state.learnTarget.load(), -1);
    }
    // Closing the page ends the learning.
    state.learnTarget.store(3);
    p.closeOverlayPage();
    EXPECT_EQ(state.learnTarget.load(), -1);
    EXPECT_EQ(p.page, kPageSynth);
}

TEST(PanelPress, PageButtonsAndTheDoneButton) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    struct Case {
        int32_t button;
        int32_t page;
    } cases[] = {{9, kPageFx}, {7, kPageSequencer}, {8, kPageMorph}, {6, kPageSynth}};
    for (const Case& c : cases) {
        p.morphMessage = L"That file could not be opened.";
        d.click(at(d, "button:" + std::to_string(c.button)).x, at(d, "button:" + std::to_string(c.button)).y);
        EXPECT_EQ(p.page, c.page);
        EXPECT_EQ(p.homePage, c.page);
        EXPECT_EQ(p.morphMessage.empty(), c.button == 8);
    }
    // An overlay page returns to the home page with Done, and ends the compressor solo.
    p.showPage(kPageFx);
    p.page = kPageCompressor;
    p.relayout();
    d.synth().fx.compSolo.store(1);
    p.hoveredItem = 5;
    d.click(at(d, "button:43").x, at(d, "button:43").y);
    EXPECT_EQ(p.page, kPageFx);
    EXPECT_EQ(p.homePage, kPageFx);
    EXPECT_EQ(d.synth().fx.compSolo.load(), -1);
    EXPECT_EQ(p.hoveredItem, -1);
    EXPECT_EQ(p.buttonRects[61].y, 430.0f);
    EXPECT_GT(d.window().fullInvalidations, 0);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, EveryGrabIsOneUndoStep) {
    PanelDriver d;
    d.synth().params[18].store(0.2f);
    d.drag(at(d, "Filter Resonance"), 0, -17);
    d.drag(at(d, "Filter Resonance"), 0, -17);
    EXPECT_EQ(d.panel().undoStack.size(), 2u);
    EXPECT_NEAR(value(d, 18), 0.4f, 1e-4f);
    d.click(at(d, "button:4").x, at(d, "button:4").y);  // Undo
    EXPECT_NEAR(value(d, 18), 0.3f, 1e-4f);
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_EQ(d.panel().redoStack.size(), 1u);
    d.click(at(d, "button:5").x, at(d, "button:5").y);  // Redo
    EXPECT_NEAR(value(d, 18), 0.4f, 1e-4f);
    // A press that grabs nothing takes no snapshot.
    d.click(700, 300);
    EXPECT_EQ(d.panel().undoStack.size(), 2u);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, DoubleClickOnAKnobRestoresItsDefaultInOneStep) {
    PanelDriver d;
    d.synth().params[17].store(0.1f);
    d.wait(33);
    const DesignPoint knob = at(d, "Filter Cutoff");
    d.takeHostLog();
    d.doubleClick(knob.x, knob.y);
    EXPECT_FLOAT_EQ(value(d, 17), paramDefaultNormalized(17));
    // The window's first click grabs the knob (its own snapshot, which ends every
    // group); the reset is one bracket and one more snapshot.
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "beginEdit 17"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "endEdit 17"), 2);
    EXPECT_EQ(d.panel().undoStack.size(), 2u);
    d.click(at(d, "button:4").x, at(d, "button:4").y);
    EXPECT_FLOAT_EQ(value(d, 17), 0.1f);
    // A selector is not reset: it acts as a press and opens its popup.
    d.synth().params[16].store(1.0f);
    d.doubleClick(at(d, "Filter Type").x, at(d, "Filter Type").y);
    EXPECT_FLOAT_EQ(value(d, 16), 1.0f);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, CtrlClickTypeTwoKiloHertzOrNonsense) {
    PanelDriver d;
    const DesignPoint knob = at(d, "Filter Cutoff");
    d.takeHostLog();
    d.ctrlClick(knob.x, knob.y);
    d.type(L"2k");
    d.enter();
    EXPECT_NEAR(paramToPlain(17, value(d, 17)), 2000.0f, 0.5f);
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    const std::vector<std::string> log = d.takeHostLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "beginEdit 17");
    EXPECT_EQ(log[1].rfind("performEdit 17 ", 0), 0u);
    EXPECT_EQ(log[2], "endEdit 17");
    EXPECT_FALSE(d.window().entryOpen);
    // "abc" beeps and changes nothing.
    d.wait(1000);
    const int beeps = memory_services::beepCount();
    d.ctrlClick(knob.x, knob.y);
    EXPECT_EQ(d.window().entryText, L"2.00 kHz");
    d.type(L"abc");
    d.enter();
    EXPECT_EQ(memory_services::beepCount(), beeps + 1);
    EXPECT_NEAR(paramToPlain(17, value(d, 17)), 2000.0f, 0.5f);
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_TRUE(d.takeHostLog().empty());
    // A press elsewhere cancels an open entry without applying it.
    d.ctrlClick(knob.x, knob.y);
    d.type(L"440");
    d.click(700, 300);
    EXPECT_FALSE(d.window().entryOpen);
    EXPECT_NEAR(paramToPlain(17, value(d, 17)), 2000.0f, 0.5f);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, HostChangesRebuildTheLayoutAtTheNextTickButNotUnderADrag) {
    PanelDriver d;
    d.panel().showPage(kPageFx);
    // Grab Delay Mix, then the host switches the delay filter away from Soft.
    d.pressAt(at(d, "Delay Mix"));
    d.synth().params[131].store(0.5f);
    d.wait(100);
    EXPECT_TRUE(d.panel().delayFilterSoftAtLayout);  // no rebuild while a control is held
    d.moveBy(0, -8);
    d.release();
    d.wait(33);
    EXPECT_FALSE(d.panel().delayFilterSoftAtLayout);
    DesignPoint p;
    std::string error;
    EXPECT_TRUE(d.locate("Delay Filter Cutoff", p, error)) << error;
    EXPECT_FALSE(d.locate("Delay Tone", p, error));
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelPress, APressWhileADragIsHeldEndsThatDragFirst) {
    PanelDriver d;
    const DesignPoint knob = at(d, "Filter Cutoff");
    d.pressAt(knob);
    d.moveBy(0, -10);
    // No release came; the next press on the same knob must not nest its bracket.
    d.pressAt(knob);
    d.release();
    d.doubleClick(knob.x, knob.y);
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "beginEdit 17"), std::count(log.begin(), log.end(), "endEdit 17"));
    EXPECT_EQ(d.failure(), "");
}
