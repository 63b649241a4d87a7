// The right click, the choice popups with the oscillator wave menu, and the
// wheel: which menu a right click shows and when none, "Reset to default" as
// one step, two-choice toggles, the wave menu's results and every wheel step.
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
#include "platform/services.h"

namespace {

DesignPoint at(PanelDriver& d, const std::string& target) {
    DesignPoint p;
    std::string error;
    EXPECT_TRUE(d.locate(target, p, error)) << error;
    return p;
}

PanelDriverOptions hostOf(FakeHostKind kind, int32_t scale = 100) {
    PanelDriverOptions options;
    options.kind = kind;
    options.scalePercent = scale;
    return options;
}

void rightClickOn(PanelDriver& d, const std::string& target) {
    const DesignPoint p = at(d, target);
    d.rightClick(p.x * d.scale(), p.y * d.scale());
}

void wheelOn(PanelDriver& d, DesignPoint p, float notches, bool shift = false) {
    d.wheel(p.x * d.scale(), p.y * d.scale(), notches, shift);
}

float value(PanelDriver& d, int32_t param) { return d.synth().params[param].load(); }
float plain(PanelDriver& d, int32_t param) { return paramToPlain(param, value(d, param)); }

std::vector<std::wstring> texts(const std::vector<MenuItem>& items) {
    std::vector<std::wstring> out;
    for (const MenuItem& item : items) out.push_back(item.separator ? L"-" : item.text);
    return out;
}

}  // namespace

TEST(RightClick, AKnobInTheStandaloneProgramOffersResetToDefaultAsOneStep) {
    PanelDriver d(hostOf(FakeHostKind::Standalone, 150));
    d.synth().params[17].store(0.2f);
    d.window().nextMenuChoice = 1;
    d.rightClick(96 * 1.5f, 417 * 1.5f);  // the Filter Cutoff knob
    ASSERT_EQ(d.window().menus.size(), 1u);
    EXPECT_EQ(texts(d.window().menus[0]), (std::vector<std::wstring>{L"Reset to default"}));
    EXPECT_EQ(d.window().menus[0][0].id, 1);
    EXPECT_EQ(d.window().menuPoints[0].x, 144);
    EXPECT_EQ(d.window().menuPoints[0].y, 626);  // 417 x 1.5 = 625.5, away from zero
    EXPECT_FLOAT_EQ(value(d, 17), paramDefaultNormalized(17));
    const std::vector<std::string> log = d.takeHostLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "showParameterMenu 17 144 626");
    EXPECT_EQ(log[1], "beginEdit 17");
    EXPECT_EQ(log[3], "endEdit 17");
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    d.panel().runButton(4);
    EXPECT_FLOAT_EQ(value(d, 17), 0.2f);
    // Dismissed, nothing changes.
    d.window().nextMenuChoice = 0;
    d.rightClick(96 * 1.5f, 417 * 1.5f);
    EXPECT_FLOAT_EQ(value(d, 17), 0.2f);
    EXPECT_EQ(d.failure(), "");
}

TEST(RightClick, AHostMenuReplacesOursAndADragBlocksBoth) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    d.host.parameterMenuAnswer = true;
    rightClickOn(d, "Filter Resonance");
    EXPECT_TRUE(d.window().menus.empty());
    EXPECT_EQ(d.takeHostLog().size(), 1u);
    // During a knob drag nothing at all.
    d.host.parameterMenuAnswer = false;
    d.pressAt(at(d, "Filter Resonance"));
    d.takeHostLog();
    rightClickOn(d, "Filter Cutoff");
    EXPECT_TRUE(d.window().menus.empty());
    EXPECT_TRUE(d.takeHostLog().empty());
    d.release();
    EXPECT_EQ(d.failure(), "");
}

TEST(RightClick, ButtonsReachOnlyTheirParameter) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    rightClickOn(d, "button:0");  // previous preset: nothing
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_TRUE(d.window().menus.empty());
    d.panel().showPage(kPageMorph);
    rightClickOn(d, "button:47");  // a Morph Mode button
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"showParameterMenu 60 " +
                                                         std::to_string(std::lround(at(d, "button:47").x)) + " " +
                                                         std::to_string(std::lround(at(d, "button:47").y))}));
    ASSERT_EQ(d.window().menus.size(), 1u);
    // The FX page's tiles and title bars reach the effect's switch.
    d.panel().showPage(kPageFx);
    rightClickOn(d, "tile:Chorus");
    rightClickOn(d, "section:EQ");
    const std::vector<std::string> log = d.takeHostLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].rfind("showParameterMenu 45 ", 0), 0u);
    EXPECT_EQ(log[1].rfind("showParameterMenu 157 ", 0), 0u);
    EXPECT_EQ(d.failure(), "");
}

TEST(RightClick, EmptyControllerPageRepaintsWithoutAMenu) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    d.panel().page = kPageController;
    d.panel().relayout();
    d.paint();
    d.window().fullInvalidations = 0;
    d.rightClick(560, 480);
    EXPECT_TRUE(d.window().menus.empty());
    EXPECT_GT(d.window().fullInvalidations, 0);
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_EQ(d.failure(), "");
}

TEST(ChoicePopup, TwoChoicesToggleAndMoreChoicesPopUpUnderTheSelectorBox) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    // "Mono Lows" has two choices: a click toggles it, no popup.
    d.synth().params[69].store(0.0f);
    d.click(1067, 623);
    EXPECT_EQ(value(d, 69), 1.0f);
    d.click(1067, 623);
    EXPECT_EQ(value(d, 69), 0.0f);
    EXPECT_TRUE(d.window().menus.empty());
    // "Distortion Type", a 146 x 70 cell at (20, 158): the box under which the list
    // opens is (28, 170, 130, 24).
    d.panel().showPage(kPageFx);
    d.synth().params[36].store(paramToNormalized(36, 2));
    d.window().nextMenuChoice = 5;  // the fifth name: choice 4
    d.click(90, 190);
    ASSERT_EQ(d.window().menus.size(), 1u);
    const std::vector<MenuItem>& menu = d.window().menus[0];
    ASSERT_EQ(menu.size(), static_cast<size_t>(engine::kParams[36].max) + 1);
    EXPECT_EQ(menu[0].text, utf8ToUtf16(engine::kParams[36].choices[0]));
    EXPECT_TRUE(menu[2].checked);
    EXPECT_EQ(std::count_if(menu.begin(), menu.end(), [](const MenuItem& m) { return m.checked; }), 1);
    EXPECT_EQ(d.window().menuPoints[0].x, 28);
    EXPECT_EQ(d.window().menuPoints[0].y, 194);
    EXPECT_FLOAT_EQ(plain(d, 36), 4.0f);
    EXPECT_EQ(d.panel().undoStack.size(), 2u);  // the two quick toggles are one step
    // Dismissed: nothing.
    d.window().nextMenuChoice = 0;
    d.click(90, 190);
    EXPECT_FLOAT_EQ(plain(d, 36), 4.0f);
    EXPECT_EQ(d.panel().undoStack.size(), 2u);  // the two quick toggles are one step
    EXPECT_EQ(d.failure(), "");
}

TEST(WaveMenu, EntriesAndResults) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    PanelImpl& p = d.panel();
    const engine::OscillatorParams& o = engine::kOscillatorParams[1];
    // Oscillator 2 as a plain saw with its detune at 0.5 and its mix and width down.
    d.synth().params[o.wave].store(paramToNormalized(o.wave, 0));
    d.synth().params[o.voices].store(0.0f);
    d.synth().params[o.detune].store(0.5f);
    d.synth().params[o.mix].store(0.0f);
    d.synth().params[o.width].store(0.2f);
    d.synth().params[o.spread].store(0.5f);
    EXPECT_FALSE(p.isSuperSaw(1));
    d.window().nextMenuChoice = 1;
    p.showWaveMenu(1, DesignRect{300, 100, 80, 24});
    ASSERT_EQ(d.window().menus.size(), 1u);
    const std::vector<MenuItem>& menu = d.window().menus[0];
    const std::vector<std::wstring> shown = texts(menu);
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(std::vector<std::wstring>(shown.begin(), shown.begin() + 7),
              (std::vector<std::wstring>{L"Super Saw", L"Saw", L"Pulse", L"Triangle", L"Sine", L"Drawn", L"-"}));
    EXPECT_EQ(shown[9], L"Invert");
    EXPECT_EQ(menu[9].id, 50);
    EXPECT_FALSE(menu[0].checked);
    EXPECT_TRUE(menu[1].checked);
    EXPECT_EQ(menu[5].id, 6);  // Drawn: choice 4 + 2
    // Super Saw: seven voices, spread Classic, stack Unison; the detune kept, the mix raised.
    EXPECT_TRUE(p.isSuperSaw(1));
    EXPECT_FLOAT_EQ(plain(d, o.voices), 7.0f);
    EXPECT_FLOAT_EQ(value(d, o.detune), 0.5f);
    EXPECT_FLOAT_EQ(value(d, o.mix), 0.7f);
    EXPECT_FLOAT_EQ(value(d, o.width), 0.2f);
    EXPECT_EQ(value(d, o.spread), 0.0f);
    EXPECT_EQ(value(d, o.stack), 0.0f);
    EXPECT_EQ(p.undoStack.size(), 1u);
    // Saw on a super saw: one voice, a plain saw again.
    d.window().nextMenuChoice = 2;
    p.showWaveMenu(1, DesignRect{300, 100, 80, 24});
    EXPECT_TRUE(d.window().menus[1][0].checked);
    EXPECT_FALSE(d.window().menus[1][1].checked);
    EXPECT_FALSE(p.isSuperSaw(1));
    EXPECT_FLOAT_EQ(plain(d, o.voices), 1.0f);
    EXPECT_EQ(p.undoStack.size(), 2u);
    // A wave by its id, and Invert.
    d.window().nextMenuChoice = 5;
    p.showWaveMenu(1, DesignRect{300, 100, 80, 24});
    EXPECT_FLOAT_EQ(plain(d, o.wave), 3.0f);  // Sine
    d.window().nextMenuChoice = 50;
    p.showWaveMenu(1, DesignRect{300, 100, 80, 24});
    EXPECT_EQ(value(d, o.invert), 1.0f);
    // Oscillator 1 names its own waves; no saved wave files: a file id does nothing.
    d.window().nextMenuChoice = 100;
    p.showWaveMenu(0, DesignRect{300, 100, 80, 24});
    const std::vector<std::wstring> first = texts(d.window().menus.back());
    EXPECT_EQ(std::vector<std::wstring>(first.begin(), first.begin() + 5),
              (std::vector<std::wstring>{L"Super Saw", L"Saw", L"Square", L"Triangle", L"Drawn"}));
    EXPECT_EQ(d.failure(), "");
}

TEST(Wheel, StepsOfEachKind) {
    struct Case {
        int32_t param;
        float start;  // normalized
        float notches;
        bool shift;
        float expected;  // normalized
    } cases[] = {
        {8, 0.5f, 1, false, 0.5f + 1.0f / 24},         // Osc 2 Semitones: +1 st
        {16, 5.0f / 14, 1, false, 4.0f / 14},          // Filter Type: the previous type
        {16, 5.0f / 14, -2, false, 7.0f / 14},
        {18, 0.5f, 1, false, 0.53f},                   // a percent knob: 3 %
        {18, 0.5f, 1, true, 0.505f},                   // with Shift 0.5 %
        {18, 0.99f, 2, false, 1.0f},                   // limited
    };
    for (const Case& c : cases) {
        PanelDriver d(hostOf(FakeHostKind::Plugin));
        d.synth().params[c.param].store(c.start);
        wheelOn(d, at(d, engine::kParams[c.param].name), c.notches, c.shift);
        EXPECT_NEAR(value(d, c.param), c.expected, 1e-6) << engine::kParams[c.param].name;
        EXPECT_EQ(d.failure(), "");
    }
    // A count adds one voice a notch.
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    d.panel().runButton(17);
    d.synth().params[71].store(paramToNormalized(71, 3));
    wheelOn(d, at(d, "Osc 1 Voices"), 1);
    EXPECT_NEAR(plain(d, 71), 4.0f, 1e-4);
    EXPECT_EQ(d.failure(), "");
}

TEST(Wheel, NotchesWithin900MsAreOneUndoStepAndDragsBlockTheWheel) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    const DesignPoint knob = at(d, "Filter Resonance");
    for (int i = 0; i < 5; ++i) {
        wheelOn(d, knob, 1);
        d.wait(300);
    }
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    d.wait(1000);
    wheelOn(d, knob, 1);
    EXPECT_EQ(d.panel().undoStack.size(), 2u);
    // Knob A then knob B: two steps.
    wheelOn(d, at(d, "Filter Cutoff"), 1);
    EXPECT_EQ(d.panel().undoStack.size(), 3u);
    // While a knob is held the wheel does nothing.
    const float before = value(d, 18);
    d.pressAt(at(d, "Filter Cutoff"));
    wheelOn(d, knob, 3);
    d.release();
    EXPECT_EQ(value(d, 18), before);
    EXPECT_EQ(d.failure(), "");
}

TEST(Wheel, TheStripsModWheelAndTempoBox) {
    PanelDriver d(hostOf(FakeHostKind::Standalone));
    ASSERT_TRUE(d.panel().keyboardShown);
    wheelOn(d, at(d, "tempo"), 1);
    EXPECT_DOUBLE_EQ(d.host.hostTempo, 121);
    d.host.hostTempo = 120;
    wheelOn(d, at(d, "tempo"), 1, true);
    EXPECT_DOUBLE_EQ(d.host.hostTempo, 120.1);
    d.host.hostTempo = 299.5;
    wheelOn(d, at(d, "tempo"), 3);
    EXPECT_DOUBLE_EQ(d.host.hostTempo, 300);
    d.host.hostTempo = 20.5;
    wheelOn(d, at(d, "tempo"), -3);
    EXPECT_DOUBLE_EQ(d.host.hostTempo, 20);
    d.synth().modWheel.store(0.5f);
    wheelOn(d, at(d, "mod-wheel"), 2);
    EXPECT_FLOAT_EQ(d.synth().modWheel.load(), 0.6f);
    wheelOn(d, at(d, "mod-wheel"), -40);
    EXPECT_EQ(d.synth().modWheel.load(), 0.0f);
    // The pitch wheel and the keys ignore the wheel.
    wheelOn(d, at(d, "pitch-wheel"), 3);
    wheelOn(d, at(d, "key:60"), 3);
    EXPECT_EQ(d.synth().pitchBend.load(), 0.0f);
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("setTempo", 0) != 0; }), 0);
    EXPECT_EQ(d.failure(), "");
}

TEST(Wheel, EqBellWidths) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    PanelImpl& p = d.panel();
    p.showPage(kPageFx);
    d.wait(33);
    // The Low shelf selected and no point under the pointer: nothing.
    p.selectedEqPoint = 1;
    const DesignPoint empty{p.eqGraph.x + 4, p.eqGraph.y + p.eqGraph.height - 4};
    ASSERT_EQ(p.eqPointAt(empty.x, empty.y), -1);
    wheelOn(d, empty, 1);
    EXPECT_TRUE(d.takeHostLog().empty());
    // Over Bell 2: it becomes selected and narrows by 0.05 a notch, 0.01 with Shift.
    d.synth().params[166].store(0.5f);
    wheelOn(d, at(d, "eq:Bell 2"), 1);
    EXPECT_EQ(p.selectedEqPoint, 3);
    EXPECT_NEAR(value(d, 166), 0.45f, 1e-6);
    wheelOn(d, empty, -1, true);  // no point hit: the selected bell
    EXPECT_NEAR(value(d, 166), 0.46f, 1e-6);
    EXPECT_EQ(d.failure(), "");
}

TEST(Wheel, BrowserListScrollsThreeRowsANotchWithinItsEnd) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    PanelImpl& p = d.panel();
    p.page = kPageBrowser;
    p.relayout();
    p.presetList.resize(30);  // the rows index the list, as the driver checks
    p.filteredRows.resize(30);
    for (int32_t i = 0; i < 30; ++i) p.filteredRows[i] = i;
    p.scrollRow = 0;
    wheelOn(d, {800, 300}, -1);
    EXPECT_EQ(p.scrollRow, 3);
    wheelOn(d, {800, 300}, -10);
    EXPECT_EQ(p.scrollRow, 16);  // the last 14 rows shown
    wheelOn(d, {800, 300}, 2);
    EXPECT_EQ(p.scrollRow, 10);
    wheelOn(d, {800, 300}, 10);
    EXPECT_EQ(p.scrollRow, 0);
    wheelOn(d, {500, 300}, -1);  // beside the list
    EXPECT_EQ(p.scrollRow, 0);
    p.filteredRows.resize(5);
    wheelOn(d, {800, 300}, -1);
    EXPECT_EQ(p.scrollRow, 0);
    EXPECT_EQ(d.failure(), "");
}
