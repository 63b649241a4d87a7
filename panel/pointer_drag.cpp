// Pointer moves continue the drag a press started, or set hover and cursor; the
// release closes every host bracket and the mouse capture the press opened.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

// ln(1.5) / ln(1000): the band splits stay a factor of 1.5 apart.
constexpr float kCrossoverGap = 0.0586971f;

// Maps 20 Hz to 0 and 20 kHz to 1, so 200 Hz lies at one third. The lower bound of 1 Hz keeps the
// logarithm finite for zero or negative input.
float logAxis(float hz) { return std::log(std::max(1.0f, hz) / 20.0f) / std::log(1000.0f); }

void dragControl(PanelImpl& panel, float x, float y, bool shift);
void hover(PanelImpl& panel, float x, float y);

}  // namespace

// The first open drag found takes the move and returns, so hover and cursor stay as they are while
// something is held.
void PanelImpl::onMouseMove(float x, float y, bool shift) {
    if (stripDrag != 0) {
        dragKeyboardStrip(x, y, shift);
        return;
    }
    if (draggedEffect >= 0) {
        // A tile starts to move once the pointer is more than 5 units from the press, or when the
        // order has already changed. A shorter move leaves the press a click, which onMouseUp()
        // turns into a toggle.
        if (draggingSection)
            dragEffectBox(x, y);
        else if (orderChanged || std::fabs(x - tilePressX) > 5)
            dragEffectTile(x);
        return;
    }
    if (eqDragging) {
        dragEqPoint(x, y);
        return;
    }
    if (editDragging) {
        if (page == kPageSequencer)
            editSequencerStep(x, y);
        else
            editDrawnWave(x, y, shift);
        return;
    }
    // The index is checked because the list of controls may have become shorter since the press.
    if (pressedControl >= 0 && pressedControl < static_cast<int32_t>(controls.size())) {
        dragControl(*this, x, y, shift);
        return;
    }
    hover(*this, x, y);
}

namespace {

// One move of the grabbed control, by its kind.
void dragControl(PanelImpl& panel, float x, float y, bool shift) {
    // A copy, so c stays valid even if a call below rebuilds the list of controls.
    const PanelControl c = panel.controls[panel.pressedControl];
    const int32_t p = c.param;
    switch (c.kind) {
    case kControlLengthMarker:
        panel.setSequencerLengthFromX(x);
        return;
    case kControlPercentStrip:
        // The scale is inset by 14 units on each side: on a strip 128 wide, 64 units from the left
        // gives 50 / 100 = 0.5.
        panel.sendParamToHost(p, (x - c.x - 14) / (c.width - 28));
        return;
    case kControlCrossover: {
        float t = (x - c.x) / c.width;
        // Parameters 85 and 86 are the lower and upper split. The one being dragged stops short of
        // its partner, which doesn't move: with 86 at 2000 Hz, 85 gets no higher than about 1333
        // Hz.
        const int32_t partner = p == 85 ? 86 : 85;
        const float u = logAxis(paramToPlain(partner, panel.paramCache[partner]));
        if (p == 85)
            t = std::min(t, u - kCrossoverGap);
        else
            t = std::max(t, u + kCrossoverGap);
        // The reverse of logAxis(): t = 0.5 gives about 632 Hz.
        panel.sendParamToHost(p, paramToNormalized(p, 20.0f * std::exp(t * std::log(1000.0f))));
        return;
    }
    default: {
        // Knobs, large knobs and sliders move by the distance since the last move.
        const float range = c.kind == kControlSlider ? c.height - 48 : 170.0f;
        // y grows downward, so moving up raises the value. Knobs also follow sideways movement at
        // half weight.
        float d = panel.dragY - y;
        if (c.kind != kControlSlider) d += (x - panel.dragX) * 0.5f;
        // The value adds up in dragValue between moves, so small steps aren't lost. Moving a knob
        // up by 17 units adds 0.1, or 0.012 with Shift.
        panel.dragValue = std::clamp(panel.dragValue + d / range * (shift ? 0.12f : 1.0f), 0.0f, 1.0f);
        // std::clamp passes NaN through, and every later move would keep it.
        if (std::isnan(panel.dragValue)) panel.dragValue = 0.0f;
        panel.dragX = x;
        panel.dragY = y;
        if (p == 129) panel.switchDelayToFree();
        panel.sendParamToHost(p, panel.dragValue);
        return;
    }
    }
}

// Nothing held: what the pointer is over, its repaint and the cursor.
void hover(PanelImpl& panel, float x, float y) {
    // Each test runs only if the ones before it missed, so at most one of b, c, t and s is 0 or
    // more; a button wins over a control beneath it.
    const int32_t b = panel.buttonAt(x, y);
    const int32_t c = b < 0 ? panel.controlAt(x, y) : -1;
    const int32_t t = b < 0 && c < 0 ? panel.effectTileAt(x, y) : -1;
    const int32_t s = b < 0 && c < 0 && t < 0 ? panel.effectBoxAt(x, y) : -1;
    // One number names whatever is hovered: controls use their plain index, buttons start at 1000,
    // effect tiles at 2000 and effect boxes at 2100, so tile 3 is 2003. -1 is nothing.
    int32_t item = -1;
    if (b >= 0)
        item = 1000 + b;
    else if (t >= 0)
        item = 2000 + t;
    else if (s >= 0)
        item = 2100 + s;
    else if (c >= 0)
        item = c;
    else if (y >= 672 && panel.keyboardShown)
        item = panel.keyboardStripItemAt(x, y);
    // The graph counts only where no other item was found.
    const bool overEq = item == -1 && panel.page == kPageFx && panel.eqGraph.contains(x, y);

    if (item != panel.hoveredItem || overEq != panel.eqGraphHovered) {
        // Taken before the state is overwritten, because the item being left needs redrawing as
        // much as the one being entered. Items from 1000 to 2999 and the graph are part of the
        // background.
        const bool wasDrawnInBackground = (panel.hoveredItem >= 1000 && panel.hoveredItem <= 2999) || panel.eqGraphHovered;
        const bool isDrawnInBackground = (item >= 1000 && item <= 2999) || overEq;
        panel.hoveredItem = item;
        panel.eqGraphHovered = overEq;
        if (wasDrawnInBackground || isDrawnInBackground)
            panel.repaintEverything();
        else
            panel.requestRepaint();
    }

    // Cursor, on every move.
    const bool overSelector = c >= 0 && panel.controls[c].kind == kControlSelector;
    const bool overMarker = c >= 0 && (panel.controls[c].kind == kControlLengthMarker || panel.controls[c].kind == kControlCrossover);
    int32_t cursor = 0;
    // The first match sets the cursor, so on the wave pages the editor area wins over any item
    // inside it.
    if (panel.page >= 0 && panel.page <= 2 && panel.waveEditorArea.contains(x, y))
        cursor = 2;
    else if (t >= 0)
        cursor = 3;
    else if (s >= 0)
        cursor = 4;
    else if (overMarker)
        cursor = 3;
    else if (panel.page == kPageSequencer && panel.sequencerGrid.contains(x, y))
        cursor = 1;
    else if (panel.page == kPageController && b < 0)
        cursor = item >= 1000 || panel.controllerControlAt(x, y) >= 0 || overSelector ? 1 : 0;
    else
        cursor = item >= 1000 || overSelector ? 1 : 0;
    panel.window->setCursor(cursor);
}

}  // namespace

// Sends the frequency and, where the point has one, the gain. The grab offsets keep the point from
// jumping to the pointer.
void PanelImpl::dragEqPoint(float x, float y) {
    const int32_t p = std::clamp(selectedEqPoint, 0, 5);
    const EqPoint& point = kEqPoints[p];
    const DesignRect& g = eqGraph;
    const float t = std::clamp((x - eqGrabDx - g.x) / g.width, 0.0f, 1.0f);
    float f = 20.0f * std::exp(t * std::log(1000.0f));
    // The outer 2 percent of the graph snap to the end values: the first point drops to 10 Hz,
    // below the axis start of 20 Hz, and the last one reaches exactly 20000 Hz. The parameter's
    // own range still applies afterwards.
    if (p == 0 && t < 0.02f) f = 10.0f;
    if (p == 5 && t > 0.98f) f = 20000.0f;
    const engine::ParamInfo& fi = engine::kParams[point.frequencyParam];
    sendParamToHost(point.frequencyParam, paramToNormalized(point.frequencyParam, std::clamp(f, fi.min, fi.max)));
    if (point.gainParam < 0) return;
    const float h = g.height;
    // The middle of the graph is 0 and 18 lies 10 units inside the top edge. With a height of 220,
    // a point 50 units above the middle gives 50 / 100 * 18 = 9.
    float gain = (g.y + h / 2 - (y - eqGrabDy)) / (h / 2 - 10) * 18.0f;
    // A small dead zone makes it easy to hit exactly zero.
    if (std::fabs(gain) < 0.4f) gain = 0.0f;
    const engine::ParamInfo& gi = engine::kParams[point.gainParam];
    sendParamToHost(point.gainParam, paramToNormalized(point.gainParam, std::clamp(gain, gi.min, gi.max)));
}

// The blocks are independent, and each runs only if its drag is open, so a release with nothing
// held just gives up the capture. applyKeyboardSetting() calls this too.
void PanelImpl::onMouseUp() {
    if (stripDrag != 0) {
        if (heldNote >= 0) {
            host->playNote(heldNote, 0.0f);
            heldNote = -1;
        }
        // The bend springs back to the centre when the strip is let go.
        if (stripDrag == 2) synth->pitchBend.exchange(0.0f);
        stripDrag = 0;
        requestRepaint();
    }
    if (draggedEffect >= 0) {
        // Kept because draggedEffect is cleared before the toggle below needs it.
        const int32_t effect = draggedEffect;
        draggedEffect = -1;
        dropTarget = -1;
        uint8_t now[engine::kEffectCount];
        // The order is packed into one atomic value; it is unpacked to compare it with the order
        // noted at the press.
        engine::unpackEffectOrder(synth->fx.order.load(std::memory_order_relaxed), now);
        if (orderChanged && draggingSection && std::equal(now, now + engine::kEffectCount, orderAtPress)) {
            // Back where it started: the snapshot of the first change goes again.
            if (!undoStack.empty()) undoStack.pop_back();
        } else if (orderChanged) {
            host->stateChanged();
        } else if (!draggingSection) {
            // The order never changed, so the press was a click on the tile.
            toggleEffect(effect);
        }
        orderChanged = false;
        draggingSection = false;
        repaintEverything();
    }
    if (eqDragging) {
        eqDragging = false;
        const EqPoint& point = kEqPoints[std::clamp(selectedEqPoint, 0, 5)];
        host->endEdit(point.frequencyParam);
        if (point.gainParam >= 0) host->endEdit(point.gainParam);
        repaintEverything();
    }
    if (pressedControl >= 0) {
        // Looked up before the index is cleared; -1 covers a list that has become shorter, in
        // which case there is no parameter to end.
        const int32_t p = pressedControl < static_cast<int32_t>(controls.size()) ? controls[pressedControl].param : -1;
        // Cleared first, so anything endEdit() calls back into finds no held control.
        pressedControl = -1;
        if (p >= 0) host->endEdit(p);
        requestRepaint();
    }
    if (editDragging) {
        editDragging = false;
        // One notice for the whole stroke, given at its end.
        host->stateChanged();
        repaintEverything();
    }
    // Comes last and for every kind of drag, so the pointer isn't left tied to this window.
    if (window) window->setMouseCapture(false);
}
