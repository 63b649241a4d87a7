// What a left-button press grabs, in a fixed order of areas; double clicks that
// reset, Ctrl+clicks that open a typed value or the tempo, and the EQ point reset.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

namespace {

int32_t nearest(float v) { return static_cast<int32_t>(std::lround(v)); }

bool onTempoBox(float x, float y) { return 1028 <= x && x < 1104 && 700 <= y && y < 730; }

// The tempo to a tenth, as "%g" writes it in the C locale (120, 97.3), whatever
// locale the host application set.
std::wstring tempoText(double bpm) {
    const double tenths = static_cast<double>(std::llround(bpm * 10.0));
    if (!(std::fabs(tenths) < 1e6)) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", tenths / 10.0);
        std::wstring wide;
        for (const char* c = buffer; *c && wide.size() < 16; ++c) wide += *c == ',' ? L'.' : static_cast<wchar_t>(*c);
        return wide;
    }
    const long long t = static_cast<long long>(tenths);
    const long long whole = (t < 0 ? -t : t) / 10;
    const long long tenth = (t < 0 ? -t : t) % 10;
    std::wstring text = (t < 0 ? L"-" : L"") + std::to_wstring(whole);
    if (tenth != 0) text += L"." + std::to_wstring(tenth);
    return text;
}

// A press while an earlier drag still holds the pointer (a window that lost a
// release) ends that drag first, so no host bracket is ever opened twice.
void endHeldDrag(PanelImpl& p) {
    if (p.stripDrag != 0 || p.draggedEffect >= 0 || p.eqDragging || p.editDragging || p.pressedControl >= 0) p.onMouseUp();
}

}  // namespace

bool PanelImpl::onPress(float x, float y, bool shift) {
    endHeldDrag(*this);
    // 1. The keyboard strip below the panel.
    if (y >= 672 && keyboardShown) {
        onKeyboardStripDown(x, y);
        return true;
    }
    // 2. The step grid.
    if (page == kPageSequencer && sequencerGrid.contains(x, y)) {
        pushUndo();
        window->setMouseCapture(true);
        editDragging = true;
        onSequencerDown(x, y);
        return true;
    }
    // 3. An effect tile: a drag reorders, a click switches the effect at the release.
    const int32_t tile = effectTileAt(x, y);
    if (tile >= 0) {
        draggedEffect = tile;
        orderChanged = false;
        draggingSection = false;
        tilePressX = x;
        window->setMouseCapture(true);
        repaintEverything();
        return true;
    }
    // 4. An effect section's title bar.
    const int32_t box = effectBoxAt(x, y);
    if (box >= 0) {
        draggedEffect = box;
        dropTarget = box;
        orderChanged = false;
        draggingSection = true;
        engine::unpackEffectOrder(synth->fx.order.load(std::memory_order_relaxed), orderAtPress);
        window->setMouseCapture(true);
        repaintEverything();
        return true;
    }
    // 5. The EQ graph: grab a point, or nothing at all away from every point.
    if (page == kPageFx && eqGraph.contains(x, y)) {
        const int32_t p = eqPointAt(x, y);
        if (p < 0) return false;
        if (p != selectedEqPoint) {
            selectedEqPoint = p;
            relayout();
        }
        pushUndo();
        window->setMouseCapture(true);
        eqDragging = true;
        dragX = x;
        dragY = y;
        eqGrabDx = x - eqPointX(p);
        eqGrabDy = y - eqPointY(p);
        host->beginEdit(kEqPoints[p].frequencyParam);
        if (kEqPoints[p].gainParam >= 0) host->beginEdit(kEqPoints[p].gainParam);
        repaintEverything();
        return true;
    }
    // 6. The wave editor's drawing area.
    if (page >= 0 && page <= 2 && waveEditorArea.contains(x, y)) {
        pushUndo();
        window->setMouseCapture(true);
        editDragging = true;
        dragX = x;
        dragY = y;
        strokeStart.x = x;
        strokeStart.y = y;
        std::copy(editedWave, editedWave + 512, waveAtPress);
        editDrawnWave(x, y, shift);
        return true;
    }
    // 7. Buttons.
    const int32_t button = buttonAt(x, y);
    if (button >= 0) {
        runButton(button);
        if (page == kPageBrowser && window) window->focusSearchBox();
        return true;
    }
    // 8. The preset browser's rows and tags.
    if (page == kPageBrowser) {
        if (onBrowserClick(x, y)) {
            if (page == kPageBrowser && window) window->focusSearchBox();
            return true;
        }
    }
    // 9. A controller cell: click to learn, click again to cancel.
    if (page == kPageController && pageArea.contains(x, y)) {
        const int32_t cell = controllerControlAt(x, y);
        engine::ControllerState& state = engine::controllerState();
        state.learnedCC.exchange(-1);
        state.learnTarget.exchange(cell == state.learnTarget.load() ? -1 : cell);
        repaintEverything();
        return true;
    }
    // 10. Controls.
    const int32_t i = controlAt(x, y);
    if (i < 0) return false;
    const PanelControl c = controls[i];  // a copy: the popup may rebuild the layout
    if (c.kind == kControlSelector) {
        showChoicePopup(i);
        return true;
    }
    pressedControl = i;
    dragValue = synth->params[c.param].load(std::memory_order_relaxed);
    dragX = x;
    dragY = y;
    pushUndo();
    window->setMouseCapture(true);
    if (c.kind == kControlPercentStrip) suggestMorphIfOff();
    host->beginEdit(c.param);
    if (c.kind == kControlLengthMarker) {
        setSequencerLengthFromX(x);
    } else if (c.kind == kControlPercentStrip) {
        sendParamToHost(c.param, (x - c.x - 14) / (c.width - 28));
    }
    requestRepaint();
    return true;
}

bool PanelImpl::onDoubleClick(float x, float y) {
    endHeldDrag(*this);
    if (y >= 672 && keyboardShown) {
        if (52 <= x && x < 78 && 684 <= y && y < 756) {
            synth->modWheel.exchange(0.0f);
            requestRepaint();
            return true;
        }
        if (host->isStandalone() && onTempoBox(x, y)) {
            beginTempoEntry(DesignRect{1028, 700, 76, 30});
            return true;
        }
        return false;
    }
    // The second click of a stroke on the wave editor or the step grid is a press.
    if (page >= 0 && page <= 2 && waveEditorArea.contains(x, y)) return false;
    if (page == kPageSequencer && sequencerGrid.contains(x, y)) return false;
    if (buttonAt(x, y) >= 0) return false;
    if (page == kPageFx && eqGraph.contains(x, y)) {
        const int32_t p = eqPointAt(x, y);
        if (p < 0) return false;
        resetEqPoint(p);
        return true;
    }
    const int32_t i = controlAt(x, y);
    if (i < 0) return false;
    const int32_t kind = controls[i].kind;
    if (kind == kControlSelector || kind == kControlLengthMarker || kind == kControlPercentStrip) return false;
    const int32_t p = controls[i].param;
    editParameter(p, paramDefaultNormalized(p));
    return true;
}

void PanelImpl::onCtrlClick(float x, float y) {
    if (keyboardShown && host->isStandalone() && y >= 672 && onTempoBox(x, y)) {
        beginTempoEntry(DesignRect{1028, 700, 76, 30});
        return;
    }
    if (buttonAt(x, y) >= 0) return;
    const int32_t i = controlAt(x, y);
    if (i < 0 || controls[i].kind == kControlSelector) return;
    const PanelControl c = controls[i];
    finishTextEntry(false);
    entryParam = c.param;
    entryMode = 0;
    entryOpen = true;
    char text[64];
    formatParamValue(c.param, synth->params[c.param].load(std::memory_order_relaxed), text, sizeof text);
    const float cx = c.kind == kControlLengthMarker ? std::clamp(x, c.x + 36, c.x + c.width - 36) : c.x + c.width / 2;
    const float s = uiScale();
    window->beginValueEntry(utf8ToUtf16(text), nearest((cx - 36) * s), nearest((c.y + c.height - 22) * s), nearest(72 * s),
                            nearest(22 * s));
}

void PanelImpl::beginTempoEntry(const DesignRect& r) {
    finishTextEntry(false);
    entryMode = 3;
    entryOpen = true;
    const std::wstring text = tempoText(host->tempo());
    const float s = uiScale();
    window->beginValueEntry(text, nearest((r.x + 4) * s), nearest((r.y + 2) * s), nearest((r.width - 8) * s),
                            nearest((r.height - 4) * s));
    repaintEverything();
}

void PanelImpl::resetEqPoint(int32_t point) {
    if (point < 0 || point > 5) return;
    pushUndo();
    const int32_t params[3] = {kEqPoints[point].frequencyParam, kEqPoints[point].gainParam, kEqPoints[point].widthParam};
    for (int32_t p : params) {
        if (p < 0) continue;
        const engine::ParamInfo& info = engine::kParams[p];
        const float v = paramToNormalized(p, std::clamp(info.defaultValue, info.min, info.max));
        host->beginEdit(p);
        sendParamToHost(p, v);
        host->endEdit(p);
    }
}
