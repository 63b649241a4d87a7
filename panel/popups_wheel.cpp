// The right click (a parameter's menu, the preset and controller menus, the quick
// menu), the choice popups of selectors with the oscillator wave menu, and the
// mouse wheel's steps on controls, the keyboard strip, EQ bells and the preset list.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/wave_files.h"
#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/menu_items.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

namespace {

int32_t nearest(float v) { return static_cast<int32_t>(std::lround(v)); }

// Halves away from zero.
double nearest(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

float engineValue(const PanelImpl& p, int32_t param) { return p.synth->params[param].load(); }

bool anyDrag(const PanelImpl& p) {
    return p.pressedControl >= 0 || p.draggedEffect >= 0 || p.editDragging || p.eqDragging || p.stripDrag != 0;
}

// The box a selector's popup opens under: the selector box drawn inside taller cells.
DesignRect popupAnchor(const PanelControl& c) {
    if (c.height < 30) return c.rect();
    const bool narrow = c.width < 60;
    const float a = narrow ? 1.0f : 8.0f, w = narrow ? 3.0f : 16.0f;
    const float b = c.height > 70 ? 14.0f : c.height < 60 ? 6.0f : 12.0f;
    return {c.x + a, c.y + b, c.width - w, 24};
}

// One edit bracket of its own, outside the undo grouping.
void setAlone(PanelImpl& p, int32_t param, float value) {
    p.host->beginEdit(param);
    p.sendParamToHost(param, value);
    p.host->endEdit(param);
}

}  // namespace

void PanelImpl::onRightClick(float x, float y) {
    // 1. A row of the preset browser.
    if (page == kPageBrowser && pageArea.contains(x, y)) {
        if (634 <= x && x < 1080 && 166 <= y && y < 474) {
            const int32_t row = scrollRow + static_cast<int32_t>((y - 166) / 22);
            if (row >= 0 && row < static_cast<int32_t>(filteredRows.size()))
                showPresetContextMenu(filteredRows[row], x, y);
        }
        if (page == kPageBrowser && window) window->focusSearchBox();
        return;
    }
    const float s = uiScale();
    const int32_t px = nearest(x * s), py = nearest(y * s);
    // 2. The browse button opens the quick menu.
    if (buttonAt(x, y) == 1) {
        showQuickMenu();
        return;
    }
    // 3. A controller cell goes back to its profile's number.
    if (page == kPageController && pageArea.contains(x, y)) {
        const int32_t cell = controllerControlAt(x, y);
        if (cell >= 0 && window && window->popupMenu({menu::item(1, L"Back to the factory number")}, px, py) == 1)
            engine::storeLearnedController(cell, -1);
        repaintEverything();
        return;
    }
    // 4. A parameter, never in the middle of a drag.
    const int32_t p = paramAt(x, y);
    if (p < 0 || anyDrag(*this)) return;
    // 5. The host's own menu where it has one, 6. else ours.
    if (host->showParameterMenu(p, window, px, py)) return;
    if (!window || window->popupMenu({menu::item(1, L"Reset to default")}, px, py) != 1) return;
    const engine::ParamInfo& info = engine::kParams[p];
    editParameter(p, paramToNormalized(p, std::clamp(info.defaultValue, info.min, info.max)));
}

void PanelImpl::showChoicePopup(int32_t control) {
    if (control < 0 || control >= static_cast<int32_t>(controls.size())) return;
    const PanelControl c = controls[control];
    const int32_t p = c.param;
    for (int32_t osc = 0; osc < 3; ++osc)
        if (p == engine::kOscillatorParams[osc].wave) return showWaveMenu(osc, popupAnchor(c));
    const engine::ParamInfo& info = engine::kParams[p];
    const int32_t maximum = static_cast<int32_t>(info.max);
    if (maximum == 1) {
        // Two choices toggle without a popup.
        editParameter(p, engineValue(*this, p) > 0.5f ? 0.0f : 1.0f);
        return;
    }
    if (maximum < 1) return;
    std::vector<std::wstring> names;
    for (int32_t k = 0; k <= maximum; ++k)
        names.push_back(k < info.choiceCount && info.choices ? utf8ToUtf16(info.choices[k]) : std::to_wstring(k));
    const float v = std::clamp(engineValue(*this, p), 0.0f, 1.0f);
    const int32_t chosen = popupList(popupAnchor(c), names, nearest(v * static_cast<float>(maximum)));
    if (chosen >= 0) editParameter(p, paramToNormalized(p, static_cast<float>(chosen)));
}

bool PanelImpl::isSuperSaw(int32_t oscillator) {
    if (oscillator < 0 || oscillator > 2) return false;
    const engine::OscillatorParams& o = engine::kOscillatorParams[oscillator];
    const float wave = paramToPlain(o.wave, std::clamp(engineValue(*this, o.wave), 0.0f, 1.0f));
    const float voices = paramToPlain(o.voices, std::clamp(engineValue(*this, o.voices), 0.0f, 1.0f));
    return wave == 0.0f && voices > 1.5f;
}

void PanelImpl::showWaveMenu(int32_t oscillator, const DesignRect& anchor) {
    if (oscillator < 0 || oscillator > 2) return;
    const engine::OscillatorParams& o = engine::kOscillatorParams[oscillator];
    const int32_t w = static_cast<int32_t>(paramToPlain(o.wave, std::clamp(engineValue(*this, o.wave), 0.0f, 1.0f)));
    const bool superSaw = isSuperSaw(oscillator);
    std::vector<MenuItem> items;
    items.push_back(menu::item(1, L"Super Saw", superSaw));
    items.push_back(menu::item(2, L"Saw", w == 0 && !superSaw));
    static const wchar_t* const kFirstWaves[] = {L"Square", L"Triangle", L"Drawn"};
    static const wchar_t* const kOtherWaves[] = {L"Pulse", L"Triangle", L"Sine", L"Drawn"};
    const wchar_t* const* waves = oscillator == 0 ? kFirstWaves : kOtherWaves;
    const int32_t count = oscillator == 0 ? 3 : 4;
    for (int32_t k = 1; k <= count; ++k) items.push_back(menu::item(k + 2, waves[k - 1], w == k));
    items.push_back(menu::separator());
    std::vector<std::string> files;
    items.push_back(buildMyWavesMenu(files));
    items.push_back(menu::separator());
    items.push_back(menu::item(50, L"Invert", engineValue(*this, o.invert) > 0.5f));

    const int32_t id = popupMenuAt(items, anchor);
    if (id == 1) {
        // A super saw: the saw with seven detuned voices, spread Classic, stack Unison.
        pushUndo();
        setAlone(*this, o.wave, paramToNormalized(o.wave, 0.0f));
        setAlone(*this, o.voices, paramToNormalized(o.voices, 7.0f));
        setAlone(*this, o.spread, 0.0f);
        setAlone(*this, o.stack, 0.0f);
        const std::pair<int32_t, float> spreadOut[3] = {{o.detune, 0.35f}, {o.mix, 0.7f}, {o.width, 0.7f}};
        for (const auto& [param, value] : spreadOut)
            if (engineValue(*this, param) < 0.05f) setAlone(*this, param, value);
    } else if (id == 2) {
        pushUndo();
        setAlone(*this, o.wave, paramToNormalized(o.wave, 0.0f));
        setAlone(*this, o.voices, 0.0f);
    } else if (id >= 3 && id <= 49) {
        editParameter(o.wave, paramToNormalized(o.wave, static_cast<float>(id - 2)));
    } else if (id == 50) {
        editParameter(o.invert, engineValue(*this, o.invert) > 0.5f ? 0.0f : 1.0f);
    } else if (id >= 100 && id - 100 < static_cast<int32_t>(files.size())) {
        loadWaveFile(files[static_cast<size_t>(id - 100)], oscillator);
    }
}

void PanelImpl::onWheel(float x, float y, float notches, bool shift) {
    const float n = notches;
    if (pressedControl >= 0 || editDragging || eqDragging || stripDrag != 0) return;
    // The keyboard strip: the mod wheel and the tempo box.
    if (y >= 672 && keyboardShown) {
        if (52 <= x && x < 78 && 684 <= y && y < 756) {
            synth->modWheel.exchange(std::clamp(synth->modWheel.load() + n * 0.05f, 0.0f, 1.0f));
        } else if (1028 <= x && x < 1104 && 700 <= y && y < 730 && host->isStandalone()) {
            double t = host->tempo() + static_cast<double>(n) * (shift ? 0.1 : 1.0);
            t = nearest(t * 10.0) / 10.0;
            // A host without a usable tempo (not a number) has nothing to step from.
            if (t == t) host->setTempo(std::clamp(t, 20.0, 300.0));
        }
        requestRepaint();
        return;
    }
    // An EQ bell's width.
    if (page == kPageFx && eqGraph.contains(x, y)) {
        int32_t point = eqPointAt(x, y);
        if (point < 0) point = selectedEqPoint;
        if (point != 2 && point != 3) return;
        if (point != selectedEqPoint) {
            selectedEqPoint = point;
            relayout();
        }
        const int32_t width = kEqPoints[point].widthParam;
        editParameter(width, engineValue(*this, width) - n * (shift ? 0.01f : 0.05f));
        return;
    }
    // The preset list scrolls three rows a notch.
    if (page == kPageBrowser) {
        if (!(634 <= x && x < 1088 && 166 <= y && y < 474)) return;
        const int32_t last = std::max(0, static_cast<int32_t>(filteredRows.size()) - 14);
        scrollRow = std::clamp(scrollRow - nearest(n * 3.0f), 0, last);
        repaintEverything();
        return;
    }
    // Controls.
    const int32_t i = controlAt(x, y);
    if (i < 0) return;
    const int32_t p = controls[i].param;
    const float v = engineValue(*this, p);
    const engine::ParamInfo& info = engine::kParams[p];
    float next;
    if (info.kind == engine::ParamKind::Choice) {
        // A notch away from the user moves one choice towards the first.
        if (!(info.max > 0.0f)) return;
        next = v - n / info.max;
    } else {
        float step = shift ? 0.005f : 0.03f;
        if (p == engine::pid::Osc2Semitones || p == 109)
            step = 1.0f / 24.0f;
        else if (isCountParam(p))
            step = 1.0f / 15.0f;
        next = v + n * step;
    }
    editParameter(p, next);
}
