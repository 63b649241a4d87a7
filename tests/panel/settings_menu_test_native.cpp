// The settings and controller menus, the compressor's ready-made settings, the
// knob-mapping switch, the keyboard strip switch and tap tempo, through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/controllers.h"
#include "engine/fx/fx_rack.h"
#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "panel/settings_menu.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"

namespace {

// Opens the panel's menus with a prepared answer, then compares the recorded menu and what the
// choice did to the engine, the stored settings, the undo stack and the host log. The answer has
// to be given before the menu is shown, as text with "/" between the levels, and "-" dismisses the
// menu. Tests that read the log empty it with takeHostLog just before the action, so that it holds
// only what the action sent. Time passes only through the driver's wait, which the undo, status
// and tap tempo checks depend on.
const MenuItem* child(const std::vector<MenuItem>& items, const std::wstring& text) {
    for (const MenuItem& item : items)
        if (!item.separator && item.text == text) return &item;
    return nullptr;
}

// Returns a copy of the menu as it was when it opened, before the answer took effect. To see the
// ticks or greyed items that follow from a choice, call it again. The default answer picks
// nothing, and an answer that could not be carried out shows up in menuError.
std::vector<MenuItem> settingsMenu(PanelDriver& d, const std::string& answer = "-") {
    d.answerMenu(answer);
    d.panel().showSettingsMenu();
    EXPECT_EQ(d.menuError(), "") << answer;
    return d.window().menus.back();
}

PanelDriverOptions standalone() {
    PanelDriverOptions o;
    o.kind = FakeHostKind::Standalone;
    return o;
}

TEST(SettingsMenu, PlugInMenuStartsWithLookAndHasNoTempo) {
    PanelDriver d;
    const std::vector<MenuItem> menu = settingsMenu(d);
    std::vector<std::wstring> texts;
    // Separators become "-" so that their places are compared along with the texts.
    for (const MenuItem& item : menu) texts.push_back(item.separator ? L"-" : item.text);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Look", L"Window size", L"MIDI controller", L"Map controller knobs",
                                                L"Pitch bend range", L"Mod wheel", L"Multicore", L"Show hints", L"-",
                                                L"Reset effects order", L"Open preset folder", L"About KorvalZYN"}));
    const MenuItem& look = menu[0];
    ASSERT_EQ(look.children.size(), 3u);
    EXPECT_EQ(look.children[0].text, L"Classic");
    EXPECT_TRUE(look.children[0].checked);
    EXPECT_EQ(look.children[2].text, L"Light");
    const MenuItem& size = menu[1];
    ASSERT_EQ(size.children.size(), 5u);
    EXPECT_EQ(size.children[1].text, L"125 %");
    EXPECT_EQ(size.children[1].id, 125);
    EXPECT_TRUE(size.children[0].checked);
    EXPECT_TRUE(child(menu, L"Show hints")->checked);
    // Shown under the settings button.
    const DesignRect& b = d.panel().buttonRects[10];
    EXPECT_EQ(d.window().menuPoints.back().x, std::lround(b.x));
    EXPECT_EQ(d.window().menuPoints.back().y, std::lround(b.y + b.height));
}

TEST(SettingsMenu, StandaloneMenuStartsWithTheHostItemsAndTheTempo) {
    PanelDriver d(standalone());
    MenuItem audio;
    audio.id = 20001;
    audio.text = L"Audio output";
    d.host.hostMenuItems = {audio};
    d.host.hostTempo = 120.0;
    std::vector<MenuItem> menu = settingsMenu(d);
    ASSERT_GE(menu.size(), 4u);
    EXPECT_EQ(menu[0].text, L"Audio output");
    EXPECT_EQ(menu[1].text, L"Tempo: 120 BPM...");
    EXPECT_EQ(menu[1].id, 7);
    EXPECT_TRUE(menu[2].separator);
    EXPECT_EQ(menu[3].text, L"Look");
    // The tempo is shown with one decimal, rounded, and without it when whole: 120.0 reads 120 and
    // 128.46 reads 128.5. Answers go by the text, so the tempo line below has to be named with
    // 128.5.
    d.host.hostTempo = 128.46;
    menu = settingsMenu(d);
    EXPECT_EQ(menu[1].text, L"Tempo: 128.5 BPM...");
    d.takeHostLog();
    settingsMenu(d, "Audio output");
    std::vector<std::string> log = d.takeHostLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "onHostMenuCommand 20001"), log.end()) << log.size();
    // The tempo line opens the tempo entry over the settings button.
    settingsMenu(d, "Tempo: 128.5 BPM...");
    EXPECT_TRUE(d.window().entryOpen);
    EXPECT_EQ(d.panel().entryMode, kEntryTempo);
}

TEST(SettingsMenu, PitchBendRangeTicksAndStoresSemitones) {
    PanelDriver d;
    // The parameter holds (semitones - 1) / 23, and the menu ids are 500 + semitones. So 1/23 is 2
    // semitones and ticks id 502, 12 semitones stores 11/23, and 24 stores 1.
    d.synth().params[engine::pid::PitchBendRange].store(1.0f / 23.0f);
    std::vector<MenuItem> menu = settingsMenu(d);
    const MenuItem* bend = child(menu, L"Pitch bend range");
    ASSERT_NE(bend, nullptr);
    ASSERT_EQ(bend->children.size(), 8u);
    EXPECT_EQ(bend->children[0].text, L"1 semitone");
    EXPECT_EQ(bend->children[1].text, L"2 semitones");
    for (const MenuItem& item : bend->children) EXPECT_EQ(item.checked, item.id == 502) << item.id;
    d.takeHostLog();
    settingsMenu(d, "Pitch bend range/12 semitones");
    EXPECT_FLOAT_EQ(d.synth().params[engine::pid::PitchBendRange].load(), 11.0f / 23.0f);
    const std::vector<std::string> log = d.takeHostLog();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "beginEdit 70");
    EXPECT_EQ(log[2], "endEdit 70");
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    // Two changes of the range 500 ms apart share one undo step. The 1000 ms further down exceeds
    // the 900 ms limit, so the third change gets its own.
    d.wait(500);
    settingsMenu(d, "Pitch bend range/24 semitones");
    EXPECT_EQ(d.panel().undoStack.size(), 1u);  // within 900 ms: one step
    EXPECT_FLOAT_EQ(d.synth().params[engine::pid::PitchBendRange].load(), 1.0f);
    d.wait(1000);
    settingsMenu(d, "Pitch bend range/2 semitones");
    EXPECT_EQ(d.panel().undoStack.size(), 2u);
    // The menu is kept in a local because the loop walks a vector inside it; a temporary passed to
    // child could be gone before the loop starts.
    menu = settingsMenu(d);
    for (const MenuItem& item : child(menu, L"Pitch bend range")->children) EXPECT_EQ(item.checked, item.id == 502);
}

TEST(SettingsMenu, ResetEffectsOrderIsGreyedAtTheDefaultOrder) {
    PanelDriver d;
    EXPECT_TRUE(child(settingsMenu(d), L"Reset effects order")->disabled);
    // The default is 0, 1, 2, 3, 4, 6, 5 and not plain ascending order. Setting the reversed order
    // on the engine directly adds no undo step, so the one counted below comes from the reset.
    const uint8_t order[7] = {6, 5, 4, 3, 2, 1, 0};
    d.synth().setEffectOrder(order);
    EXPECT_FALSE(child(settingsMenu(d), L"Reset effects order")->disabled);
    settingsMenu(d, "Reset effects order");
    uint8_t now[7];
    engine::unpackEffectOrder(d.synth().fx.order.load(), now);
    EXPECT_EQ(std::vector<uint8_t>(now, now + 7), (std::vector<uint8_t>{0, 1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_TRUE(child(settingsMenu(d), L"Reset effects order")->disabled);
}

TEST(SettingsMenu, SwitchesAndChoices) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    settingsMenu(d, "Show hints");
    EXPECT_FALSE(p.hintsShown);
    // The 7 differs from both switch values, so it cannot be mistaken for a stored 0 or 1.
    EXPECT_EQ(readSetting("Hints", 7), 0);
    settingsMenu(d, "Look/Dark");
    EXPECT_EQ(skinIndex(), 1);
    EXPECT_EQ(readSetting("Skin", 7), 1);
    EXPECT_TRUE(child(child(settingsMenu(d), L"Look")->children, L"Dark")->checked);
    d.takeHostLog();
    settingsMenu(d, "Multicore");
    // Multicore must both reach the host and mark the state as changed; the order of the two lines
    // is left open.
    std::vector<std::string> log = d.takeHostLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "setMultiCore 1"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "stateChanged"), log.end());
    settingsMenu(d, "Mod wheel/Adds vibrato");
    EXPECT_EQ(d.synth().params[engine::pid::ModWheelTarget].load(), 1.0f);
    d.wait(33);
    const std::vector<MenuItem> menu = settingsMenu(d);
    const MenuItem* wheel = child(menu, L"Mod wheel");
    EXPECT_FALSE(wheel->children[0].checked);
    EXPECT_TRUE(wheel->children[1].checked);
    settingsMenu(d, "Open preset folder");
    EXPECT_FALSE(memory_services::shellOpened().empty());
    settingsMenu(d, "About KorvalZYN");
    ASSERT_EQ(d.window().messages.size(), 1u);
    // rfind with position 0 can only match at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(d.window().messages[0].rfind(L"KorvalZYN 1.6.0\n\n", 0), 0u);
    settingsMenu(d, "Window size/150 %");
    EXPECT_FLOAT_EQ(uiScale(), 1.5f);
    EXPECT_EQ(d.failure(), "");
}

TEST(SettingsMenu, ControllerMenuGroupsTheProfilesByMaker) {
    PanelDriver d;
    // The expected layout is Automatic, a separator, one submenu for each maker, a separator and
    // two closing items. Ids run on from 3000 across the submenus in the order of
    // kControllerProfiles, so rows indexes that table as well. Profiles of one maker must
    // therefore stand together in the table, or the maker would appear twice.
    const std::vector<MenuItem> menu = settingsMenu(d);
    const MenuItem* controller = child(menu, L"MIDI controller");
    ASSERT_NE(controller, nullptr);
    const std::vector<MenuItem>& items = controller->children;
    ASSERT_GE(items.size(), 5u);
    EXPECT_EQ(items[0].id, 2990);
    EXPECT_EQ(items[0].text.rfind(L"Automatic (", 0), 0u);
    EXPECT_TRUE(items[0].checked);
    EXPECT_TRUE(items[1].separator);
    int32_t rows = 0;
    size_t i = 2;
    for (; i < items.size() && !items[i].separator; ++i) {
        ASSERT_FALSE(items[i].children.empty());
        // The first maker follows a separator, so it has no neighbour to compare with.
        if (i > 2) {
            EXPECT_NE(items[i].text, items[i - 1].text);
        }
        for (const MenuItem& model : items[i].children) {
            EXPECT_EQ(model.id, 3000 + rows);
            EXPECT_EQ(utf16ToUtf8(items[i].text), engine::kControllerProfiles[rows].maker);
            EXPECT_EQ(utf16ToUtf8(model.text), engine::kControllerProfiles[rows].model);
            ++rows;
        }
    }
    EXPECT_EQ(rows, engine::kControllerProfileCount);
    // The loop stopped at the second separator, index i; with it and the two items after it the
    // size is i + 3.
    ASSERT_EQ(items.size(), i + 3);
    EXPECT_EQ(items[i + 1].text, L"Any other: standard MIDI numbers");
    EXPECT_EQ(items[i + 2].text, L"Show what each knob does...");

    // Choosing a profile ticks it and its maker; the standard numbers and back.
    const std::string maker = engine::kControllerProfiles[5].maker, model = engine::kControllerProfiles[5].model;
    settingsMenu(d, "MIDI controller/" + maker + "/" + model);
    // The selection is stored as the profile's identity, not as its row in the table.
    EXPECT_EQ(engine::controllerState().selectedIdentity.load(), engine::controllerProfileIdentity(5));
    const std::vector<MenuItem> menuAgain = settingsMenu(d);
    const MenuItem* again = child(menuAgain, L"MIDI controller");
    // The bracketed addition appears only while Automatic is selected. That is why the plain text
    // is the right answer at the end of this test, when the standard numbers are selected.
    EXPECT_EQ(again->children[0].text, L"Automatic");
    EXPECT_TRUE(child(again->children, utf8ToUtf16(maker.c_str()))->checked);
    settingsMenu(d, "MIDI controller/Any other: standard MIDI numbers");
    EXPECT_EQ(engine::controllerState().selectedIdentity.load(), engine::kControllerStandard);
    settingsMenu(d, "MIDI controller/Show what each knob does...");
    EXPECT_EQ(d.panel().page, kPageController);
    // The controller page opens over the synth page, which stays the home page.
    EXPECT_EQ(d.panel().homePage, kPageSynth);
    settingsMenu(d, "MIDI controller/Automatic");
    EXPECT_EQ(engine::controllerState().selectedIdentity.load(), engine::kControllerAutomatic);
}

TEST(SettingsMenu, MapControllerKnobsOpensTheControllerPageAndOffSaysSo) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    // Starting from another page shows that switching the mapping on changes the page. Switching
    // it off stays there and only reports in the status line.
    p.showPage(kPageFx);
    settingsMenu(d, "Map controller knobs");
    EXPECT_EQ(d.synth().mapControllerKnobs.load(), 1);
    EXPECT_EQ(p.page, kPageController);
    EXPECT_TRUE(child(settingsMenu(d), L"Map controller knobs")->checked);
    settingsMenu(d, "Map controller knobs");
    EXPECT_EQ(d.synth().mapControllerKnobs.load(), 0);
    EXPECT_EQ(p.page, kPageController);
    EXPECT_EQ(p.statusText, L"Your controller's knobs no longer change KorvalZYN in this project.");
    EXPECT_TRUE(p.statusLive());
    d.wait(6100);
    EXPECT_FALSE(p.statusLive());
}

TEST(CompressorPresets, TightBassSetsTheTableInOneStepAndResetRestoresDefaults) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    d.answerMenu("Tight bass");
    p.showCompressorPresetsMenu();
    ASSERT_EQ(d.menuError(), "");
    // This refers into the window's list of menus, so it is used only before the next menu is
    // shown.
    const std::vector<MenuItem>& menu = d.window().menus.back();
    ASSERT_EQ(menu.size(), 8u);
    EXPECT_EQ(menu[5].text, L"Air");
    EXPECT_TRUE(menu[6].separator);
    EXPECT_EQ(menu[7].id, 100);
    const float tight[24] = {0,   1, 160, 2500, 6,  5, -22, 8,   4,   90, 0, 0,
                             -18, 2, 15,  120,  0,  0, -24, 1.5, 5,   80, 0, 0};
    // The table is in plain units while the engine holds normalized floats, so the tolerance
    // allows for the conversion: a thousandth of the value plus 0.001, which is about 2.5 for 2500
    // and still leaves room at 0.
    for (int i = 0; i < 24; ++i)
        EXPECT_NEAR(paramToPlain(83 + i, d.synth().params[83 + i].load()), tight[i], std::fabs(tight[i]) * 1e-3 + 1e-3)
            << engine::kParams[83 + i].name;
    EXPECT_EQ(p.undoStack.size(), 1u);
    d.answerMenu("Reset compressor");
    // The reset follows without any wait and still becomes a second undo step, unlike the pitch
    // bend choices above.
    p.showCompressorPresetsMenu();
    for (int i = 0; i < 24; ++i) EXPECT_FLOAT_EQ(d.synth().params[83 + i].load(), paramDefaultNormalized(83 + i)) << i;
    EXPECT_EQ(p.undoStack.size(), 2u);
    // Dismissed: nothing changes, no step.
    d.answerMenu("-");
    p.showCompressorPresetsMenu();
    EXPECT_EQ(p.undoStack.size(), 2u);
    EXPECT_EQ(d.failure(), "");
}

// Values belong to parameters by position, value i to kFirstCompressorParam + i, so a value put in
// the wrong place is noticed here only if it falls outside the range of the parameter there. Both
// limits are allowed.
TEST(CompressorPresets, EveryValueLiesInItsParametersRange) {
    for (const CompressorPreset& preset : kCompressorPresets)
        for (int i = 0; i < 24; ++i) {
            const engine::ParamInfo& info = engine::kParams[kFirstCompressorParam + i];
            EXPECT_GE(preset.values[i], info.min) << info.name;
            EXPECT_LE(preset.values[i], info.max) << info.name;
        }
}

TEST(TapTempo, TheTempoFollowsTheLastSixTaps) {
    // The first tap sends nothing, and each later one sends 60000 / gap: 500 ms gives 120 and 2000
    // ms gives 30. A gap of 100 ms would be 600 and is held to 300. A gap above 2000 ms makes its
    // tap a new first one, so 500 then 2500 sends a single tempo.
    struct Case {
        const char* what;
        std::vector<uint32_t> gaps;  // ms before each tap after the first
        std::vector<std::string> tempos;
    } cases[] = {
        {"four taps 500 ms apart", {500, 500, 500}, {"setTempo 120", "setTempo 120", "setTempo 120"}},
        {"seven taps 400 ms apart", {400, 400, 400, 400, 400, 400},
         {"setTempo 150", "setTempo 150", "setTempo 150", "setTempo 150", "setTempo 150", "setTempo 150"}},
        {"taps 100 ms apart", {100}, {"setTempo 300"}},
        {"a pause of 2.5 s starts over", {500, 2500}, {"setTempo 120"}},
        {"2000 ms still counts", {2000}, {"setTempo 30"}},
        {"2001 ms starts over", {2001}, {}},
    };
    // A new driver for each case starts with no earlier taps, which would otherwise count towards
    // the first gap.
    for (const Case& c : cases) {
        PanelDriver d(standalone());
        d.panel().tapTempo();
        for (uint32_t gap : c.gaps) {
            d.wait(gap);
            d.panel().tapTempo();
        }
        std::vector<std::string> tempos;
        for (const std::string& line : d.takeHostLog())
            if (line.rfind("setTempo", 0) == 0) tempos.push_back(line);
        EXPECT_EQ(tempos, c.tempos) << c.what;
        EXPECT_LE(d.panel().tapTimes.size(), 6u);
    }
}

TEST(KeyboardStrip, TheSwitchIsStoredPerHostKind) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    EXPECT_FALSE(p.keyboardShown);
    p.toggleKeyboardStrip(true);
    EXPECT_TRUE(p.keyboardShown);
    EXPECT_EQ(readSetting("Keyboard", 7), 1);
    // A plug-in stores the switch under "Keyboard" and must leave the key "App keyboard" alone.
    EXPECT_FALSE(memory_services::hasSetting("App keyboard"));
    // The strip adds 108 to the window's height, 672 + 108 = 780, and hiding it gives the same 108
    // back.
    EXPECT_EQ(d.window().height, 780);
    p.toggleKeyboardStrip(false);
    EXPECT_EQ(readSetting("Keyboard", 7), 0);
    EXPECT_EQ(d.window().height, 672);
}

}  // namespace
