// The settings menu and the controller menu, the compressor page's ready-made
// settings, the knob-mapping switch, the keyboard strip switch and tap tempo.
#include "panel/settings_menu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/controllers.h"
#include "engine/fx/fx_rack.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "panel/menu_items.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

// Builds the settings, controller and compressor menus from the current state and applies the
// chosen row through its id. The settings menu holds several id ranges, some carrying a value
// inside the id, and hands the controller ids on to a separate handler that changes the profile or
// opens the controller page. Parameter changes go to the host between begin and end edit calls,
// while choices about the panel itself go to stored settings. The keyboard strip switch and tap
// tempo act directly, with no menu.
const CompressorPreset kCompressorPresets[kCompressorPresetCount] = {
    {L"Glue", {0, 1, 120, 2500, 12, 3.5f, -15, 2, 30, 200, 0, 0, -16, 2, 30, 180, 0, 0, -20, 2, 15, 120, 0, 0}},
    {L"Punch", {0, 1, 140, 2500, 6, 7.5f, -20, 4, 40, 120, 0, 0, -20, 4, 30, 90, 0, 0, -26, 4, 15, 60, 0, 0}},
    {L"Wall", {0, 1, 120, 2500, 6, 10.5f, -20, 10, 10, 120, 0.7f, 0, -22, 10, 5, 90, 0.7f, 0, -28, 10, 2, 60, 0.7f, 2}},
    {L"Tight bass", {0, 1, 160, 2500, 6, 5, -22, 8, 4, 90, 0, 0, -18, 2, 15, 120, 0, 0, -24, 1.5f, 5, 80, 0, 0}},
    {L"Smooth highs",
     {0, 1, 120, 3500, 18, 2.5f, -12, 1.5f, 20, 200, 0, 0, -14, 1.5f, 15, 150, 0, 0, -30, 5, 1, 100, 0, 0}},
    {L"Air", {0, 1, 120, 4000, 12, 4.5f, -16, 1.5f, 20, 200, 0, 0, -18, 2, 15, 150, 0.15f, 0, -30, 2, 3, 90, 0.7f, 2}},
};

namespace {

constexpr int32_t kMenuMultiCore = 1;
constexpr int32_t kMenuHints = 2;
constexpr int32_t kMenuPresetFolder = 3;
constexpr int32_t kMenuAbout = 4;
constexpr int32_t kMenuResetOrder = 5;
constexpr int32_t kMenuMapKnobs = 6;
constexpr int32_t kMenuTempo = 7;
constexpr int32_t kMenuSkin = 10;
constexpr int32_t kMenuModWheel = 80;
// The semitone count is added to this base, so 12 semitones is id 512. Window sizes use the bare
// percentage as their id, which leaves them 100 to 499.
constexpr int32_t kMenuBendRange = 500;
constexpr int32_t kMenuControllerAuto = 2990;
constexpr int32_t kMenuControllerStandard = 2992;
constexpr int32_t kMenuControllerPage = 2993;
constexpr int32_t kMenuControllerRow = 3000;
// Ids from here up belong to the host's own menu rows. They must be tested first, since they also
// satisfy the open-ended controller test.
constexpr int32_t kMenuHostFirst = 20000;
constexpr int32_t kCompressorReset = 100;
// The last two entries are swapped, so plain ascending order does not count as the default. The
// reset command and the test that greys it out both use this array.
constexpr uint8_t kDefaultOrder[engine::kEffectCount] = {0, 1, 2, 3, 4, 6, 5};

const wchar_t* const kAboutText =
    L"KorvalZYN 1.6.0\n"
    L"\n"
    L"KorvalZYN is a free synthesizer, yours to use and to share under the KorvalZYN free licence.\n"
    L"It is an independent work and is not tied to, or endorsed by, any other organisation.\n"
    L"\n"
    L"The built-in recordings are public-domain recordings from an open sound library, and sounds made for "
    L"KorvalZYN itself.";

// Copies unit by unit without joining surrogate pairs.
std::wstring wideFromUtf16(const std::u16string& text) {
    std::wstring out;
    out.reserve(text.size());
    for (const char16_t unit : text) out.push_back(static_cast<wchar_t>(unit));
    return out;
}

// "Tempo: 128.5 BPM...": the tempo to 0.1 BPM, printed as %g with a point in every locale.
std::wstring tempoLine(double bpm) {
    char number[32];
    // Rounding to tenths comes first, and %g then drops a trailing zero: 128.46 prints as 128.5
    // and 120.0 as 120.
    std::snprintf(number, sizeof number, "%g", std::round(bpm * 10.0) / 10.0);
    for (char* c = number; *c; ++c)
        if (*c == ',') *c = '.';
    return L"Tempo: " + utf8ToUtf16(number) + L" BPM...";
}

bool isDefaultOrder(const engine::Synth& synth) {
    uint8_t order[engine::kEffectCount];
    engine::unpackEffectOrder(synth.fx.order.load(std::memory_order_relaxed), order);
    return std::equal(order, order + engine::kEffectCount, kDefaultOrder);
}

// A target of -1 means no knob is being learned. The target sits in the shared controller state,
// not in the panel.
void endControllerLearning() { engine::controllerState().learnTarget.exchange(-1); }

}  // namespace

void PanelImpl::showSettingsMenu() {
    std::vector<MenuItem> items;
    const bool standalone = host->isStandalone();
    // The host's rows and the tempo row appear only in the standalone program.
    if (standalone) {
        host->appendHostMenu(items);
        items.push_back(menu::item(kMenuTempo, tempoLine(host->tempo())));
        items.push_back(menu::separator());
    }
    MenuItem look = menu::submenu(L"Look");
    for (int32_t k = 0; k < kSkinCount; ++k) look.children.push_back(menu::item(kMenuSkin + k, kSkinPalettes[k].name, skinIndex() == k));
    items.push_back(std::move(look));
    MenuItem size = menu::submenu(L"Window size");
    // The current scale is rounded to a whole percentage, so 1.25 ticks 125 %; a size between the
    // listed ones ticks none.
    const long shownPercent = std::lround(uiScale() * 100.0f);
    for (const int32_t p : kWindowScales) size.children.push_back(menu::item(p, std::to_wstring(p) + L" %", p == shownPercent));
    items.push_back(std::move(size));
    items.push_back(buildControllerMenu());
    items.push_back(menu::item(kMenuMapKnobs, L"Map controller knobs", synth->mapControllerKnobs.load() != 0));
    MenuItem bend = menu::submenu(L"Pitch bend range");
    const float bendValue = std::clamp(synth->params[engine::pid::PitchBendRange].load(), 0.0f, 1.0f);
    // The stored 0 to 1 value spans 1 to 24 semitones, so 11/23 shows as 12.
    const long bendShown = std::lround(bendValue * 23.0f + 1.0f);
    for (const int32_t n : kPitchBendRanges)
        bend.children.push_back(menu::item(kMenuBendRange + n, std::to_wstring(n) + (n == 1 ? L" semitone" : L" semitones"), n == bendShown));
    items.push_back(std::move(bend));
    MenuItem wheel = menu::submenu(L"Mod wheel");
    const bool vibrato = !(paramCache[engine::pid::ModWheelTarget] < 0.5f);
    wheel.children.push_back(menu::item(kMenuModWheel, L"Opens the filter", !vibrato));
    wheel.children.push_back(menu::item(kMenuModWheel + 1, L"Adds vibrato", vibrato));
    items.push_back(std::move(wheel));
    items.push_back(menu::item(kMenuMultiCore, L"Multicore", synth->multiCore != 0));
    items.push_back(menu::item(kMenuHints, L"Show hints", hintsShown));
    items.push_back(menu::separator());
    MenuItem reset = menu::item(kMenuResetOrder, L"Reset effects order");
    reset.disabled = isDefaultOrder(*synth);
    items.push_back(std::move(reset));
    items.push_back(menu::item(kMenuPresetFolder, L"Open preset folder"));
    items.push_back(menu::item(kMenuAbout, L"About KorvalZYN"));

    const int32_t id = popupMenuAt(items, buttonRects[10]);
    if (id >= kMenuHostFirst) {
        host->onHostMenuCommand(id);
    } else if (id == kMenuTempo) {
        beginTempoEntry(buttonRects[10]);
    } else if (id >= kMenuBendRange && id < kMenuControllerAuto) {
        // Inverse of the mapping used for the tick: id 512 gives 11/23, about 0.478, which reads
        // back as 12 semitones.
        const float value = std::clamp(static_cast<float>(id - 501) / 23.0f, 0.0f, 1.0f);
        groupUndo(engine::pid::PitchBendRange);
        host->beginEdit(engine::pid::PitchBendRange);
        sendParamToHost(engine::pid::PitchBendRange, value);
        host->endEdit(engine::pid::PitchBendRange);
    } else if (id >= kMenuControllerAuto) {
        chooseControllerProfile(id);
    } else if (id >= 100 && id < kMenuBendRange) {
        setWindowScale(id);
    } else if (id == kMenuModWheel || id == kMenuModWheel + 1) {
        editParameter(engine::pid::ModWheelTarget, paramToNormalized(engine::pid::ModWheelTarget, static_cast<float>(id - kMenuModWheel)));
    } else if (id == kMenuMultiCore) {
        host->setMultiCore(synth->multiCore == 0);
        host->stateChanged();
    } else if (id == kMenuHints) {
        hintsShown = !hintsShown;
        writeSetting("Hints", hintsShown ? 1 : 0);
    } else if (id == kMenuPresetFolder) {
        shellOpen(presetsFolder());
    } else if (id == kMenuAbout) {
        if (window) window->showMessage(kAboutText);
    } else if (id == kMenuResetOrder) {
        // The snapshot is taken before the order changes, so undo brings the old order back.
        pushUndo();
        synth->setEffectOrder(kDefaultOrder);
        relayoutIfChanged();
        host->stateChanged();
    } else if (id == kMenuMapKnobs) {
        setMapControllerKnobs(synth->mapControllerKnobs.load() == 0);
    } else if (id >= kMenuSkin && id < kMenuSkin + kSkinCount) {
        setSkinIndex(id - kMenuSkin);
        writeSetting("Skin", id - kMenuSkin);
    }
    collectDirtyAreas();
    repaintEverything();
}

MenuItem PanelImpl::buildControllerMenu() {
    engine::ControllerState& state = engine::controllerState();
    // Refreshed before the selected identity and profile name are read, so the text in brackets
    // matches the current state.
    state.refresh(host->isFlStudio());
    const int32_t chosen = state.selectedIdentity.load();
    // Two identities both mean automatic; testing only one would leave the Automatic row unticked
    // for the other.
    const bool automatic = chosen == engine::kControllerAutomatic || chosen == engine::kControllerAutomaticOld;
    MenuItem menu = menu::submenu(L"MIDI controller");
    std::wstring autoText = L"Automatic";
    if (automatic) autoText += L" (" + wideFromUtf16(engine::controllerProfileName(state)) + L")";
    menu.children.push_back(menu::item(kMenuControllerAuto, autoText, automatic));
    menu.children.push_back(menu::separator());
    for (int32_t row = 0; row < engine::kControllerProfileCount; ++row) {
        const engine::ControllerProfile& profile = engine::kControllerProfiles[row];
        const std::wstring maker = utf8ToUtf16(profile.maker);
        // A new submenu starts whenever the maker differs from the last row's, so the table has to
        // keep each maker's models together. The last row is a separator at first, and the test
        // for no children stops a plain row from being taken for a maker's submenu.
        if (menu.children.back().text != maker || menu.children.back().children.empty())
            menu.children.push_back(menu::submenu(maker));
        // The reference holds only until the next push to menu.children, which may move the
        // elements, so it is fetched again for each row.
        MenuItem& makerMenu = menu.children.back();
        // The tick compares identities, while the item's id carries the table row;
        // chooseControllerProfile turns the row back into an identity.
        const bool ticked = engine::controllerProfileIdentity(row) == chosen;
        makerMenu.children.push_back(menu::item(kMenuControllerRow + row, utf8ToUtf16(profile.model), ticked));
        if (ticked) makerMenu.checked = true;
    }
    menu.children.push_back(menu::separator());
    menu.children.push_back(menu::item(kMenuControllerStandard, L"Any other: standard MIDI numbers", chosen == engine::kControllerStandard));
    menu.children.push_back(menu::item(kMenuControllerPage, L"Show what each knob does..."));
    return menu;
}

void PanelImpl::chooseControllerProfile(int32_t id) {
    if (id == kMenuControllerAuto) {
        engine::selectControllerProfile(engine::kControllerAutomatic);
    } else if (id == kMenuControllerStandard) {
        engine::selectControllerProfile(engine::kControllerStandard);
    } else if (id >= kMenuControllerRow && id < kMenuControllerRow + engine::kControllerProfileCount) {
        engine::selectControllerProfile(engine::controllerProfileIdentity(id - kMenuControllerRow));
    } else if (id == kMenuControllerPage) {
        // The open overlay is closed before page changes, and the layout is redone only once the
        // new page is set.
        closeOverlayPage();
        page = kPageController;
        relayout();
    }
    // Learning ends whichever row was chosen, so a pending knob assignment does not carry over
    // into another profile.
    endControllerLearning();
    repaintEverything();
}

void PanelImpl::setMapControllerKnobs(bool on) {
    synth->mapControllerKnobs.exchange(on ? 1 : 0);
    endControllerLearning();
    host->stateChanged();
    if (on) {
        statusText.clear();
        // Switching on opens the controller page, unless it is already showing; switching off
        // stays on the current page and shows a message instead.
        if (page != kPageController) {
            closeOverlayPage();
            page = kPageController;
            relayout();
        }
    } else {
        statusText = L"Your controller's knobs no longer change KorvalZYN in this project.";
        // The tick count is in milliseconds, as tapTempo's division by 1000 shows, so the message
        // has six seconds.
        statusExpiry = tickCount() + 6000u;
    }
    repaintEverything();
}

void PanelImpl::showCompressorPresetsMenu() {
    std::vector<MenuItem> items;
    for (int32_t i = 0; i < kCompressorPresetCount; ++i) items.push_back(menu::item(i + 1, kCompressorPresets[i].name));
    items.push_back(menu::separator());
    items.push_back(menu::item(kCompressorReset, L"Reset compressor"));
    const int32_t id = popupMenuAt(items, buttonRects[61]);
    // Leaves before the undo snapshot when nothing was chosen, so a dismissed menu adds no undo
    // step.
    if (id <= 0 || (id > kCompressorPresetCount && id != kCompressorReset)) return;
    pushUndo();
    // The table's 24 values line up with 24 consecutive parameters from kFirstCompressorParam, so
    // reordering either one breaks every preset. The single snapshot above covers them all.
    for (int32_t i = 0; i < 24; ++i) {
        const int32_t p = kFirstCompressorParam + i;
        const engine::ParamInfo& info = engine::kParams[p];
        // Id 2 is Punch, at index 1, and its value at i = 5 is 7.5. These are plain values,
        // clamped to the parameter's own range before being normalized for the host.
        float plain = id == kCompressorReset ? info.defaultValue : kCompressorPresets[id - 1].values[i];
        plain = std::clamp(plain, info.min, info.max);
        host->beginEdit(p);
        sendParamToHost(p, paramToNormalized(p, plain));
        host->endEdit(p);
    }
    host->stateChanged();
    repaintEverything();
}

void PanelImpl::toggleKeyboardStrip(bool shown) {
    const bool standalone = host->isStandalone();
    // The standalone program and the plugin keep separate flags and setting names, so showing the
    // strip in one leaves the other's choice alone. The flag is set before it is applied.
    setKeyboardStripFlag(standalone, shown);
    writeSetting(standalone ? "App keyboard" : "Keyboard", shown ? 1 : 0);
    applyKeyboardSetting();
}

void PanelImpl::tapTempo() {
    const uint32_t now = tickCount();
    // Unsigned subtraction gives the right gap even when the tick count wraps past zero. A pause
    // of 2000 ms still continues the run; 2001 ms starts a new one.
    if (!tapTimes.empty() && now - tapTimes.back() >= 2001u) tapTimes.clear();
    tapTimes.push_back(now);
    // Keeps the last six taps, so at most five intervals are averaged and older ones stop
    // counting.
    if (tapTimes.size() > 6) tapTimes.erase(tapTimes.begin());
    if (tapTimes.size() < 2) return;
    // The span from first to last tap divided by the number of gaps is the mean interval. Taps at
    // 0, 500 and 1010 ms give 1.010 / 2 = 0.505 s, which becomes 118.8 BPM.
    const double interval =
        static_cast<double>(tapTimes.back() - tapTimes.front()) / 1000.0 / static_cast<double>(tapTimes.size() - 1);
    // Taps that all land in the same tick give an interval of zero, which would divide by zero
    // below.
    if (!(interval > 0.0)) return;
    // Dividing 600 and then 10 rounds 60 / interval to a tenth. Since gaps never exceed two
    // seconds the result is at least 30, so only the upper limit of 300 comes into play.
    const double bpm = std::clamp(std::round(600.0 / interval) / 10.0, 20.0, 300.0);
    host->setTempo(bpm);
}
