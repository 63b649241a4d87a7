// The controller mapping page: the controller in use, the Map knobs switch and
// a status sentence, one cell per knob and fader of the published map with the
// parameter it drives and the CC it listens to, and the footer.
#include <algorithm>
#include <string>

#include "engine/controllers.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "panel/draw/page_figures.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"

// The frame goes down first because its fill would cover the rest. The controller state is read
// without a lock, as separate atomic values, so they may stem from slightly different moments.
void PanelImpl::paintControllerPage(Canvas& canvas) {
    paintPageFrame(canvas);
    const engine::ControllerState& state = engine::controllerState();
    const std::u16string profile = engine::controllerProfileName(state);
    paintDropdown(canvas, 66, std::wstring(profile.begin(), profile.end()));
    const bool mapped = synth->mapControllerKnobs.load(std::memory_order_relaxed) != 0;
    drawButton(canvas, 69, mapped ? L"Unmap knobs" : L"Map knobs", !mapped, true);

    // The acquire load makes the contents written before the map was published visible here. The
    // pointer is read once and used for the whole paint, so the cells and the texts describe the
    // same map; null leaves the cells out.
    const engine::ControllerMap* map = state.map.load(std::memory_order_acquire);
    const int32_t identity = state.selectedIdentity.load(std::memory_order_relaxed);
    const int32_t activeRow = state.activeRow.load(std::memory_order_relaxed);
    const int32_t lastCC = state.lastCC.load(std::memory_order_relaxed);
    const int32_t lastValue = state.lastValue.load(std::memory_order_relaxed);
    const int32_t learnTarget = state.learnTarget.load(std::memory_order_relaxed);
    // A negative CC number means that the knob has none assigned; one such knob is enough to
    // change the status sentence.
    bool someKnobUnset = false;
    if (map)
        for (const engine::ControllerControl& k : map->knobs) someKnobUnset = someKnobUnset || k.cc < 0;
    const int32_t firstUnset = controllerFirstUnset(map, activeRow, identity);
    const DesignRect& b69 = buttonRects[69];
    drawText(canvas,
             controllerStatusText(mapped, identity, activeRow, state.foundInFlList.load(std::memory_order_relaxed),
                                  map != nullptr, someKnobUnset),
             {b69.x + 144.0f, b69.y, 400.0f, 28.0f}, 14.0f, skinColour(mapped ? 1 : 0), 0, false);

    if (map) {
        const int32_t knobs = static_cast<int32_t>(map->knobs.size());
        const int32_t count = knobs + static_cast<int32_t>(map->faders.size());
        // One running index covers knobs and then faders. controllerCellRect, learnTarget and
        // firstUnset are used with this same numbering.
        for (int32_t i = 0; i < count; ++i) {
            const engine::ControllerControl& control = i < knobs ? map->knobs[i] : map->faders[i - knobs];
            const DesignRect r = controllerCellRect(*map, i);
            if (!isDirty(r)) continue;
            // The test for a negative lastCC is needed because unset controls hold negative
            // numbers too, and would otherwise count as just moved.
            const bool hit = controllerEventTick != 0 && lastCC >= 0 && (lastCC == control.cc || lastCC == control.cc2);
            const bool marked = hit || i == learnTarget;
            if (marked) {
                const DesignRect mark{r.x + 3.0f, r.y, r.width - 6.0f, r.height - 2.0f};
                canvas.fillRect(mark, solidBrush(skinColour(15)));
                canvas.drawRect(mark, pen(skinColour(3), 1.4f));
            }
            // A control may drive no valid parameter. It is then drawn at zero and the table and
            // cache are not read; the order of the tests matters for that.
            const bool drives = control.param >= 0 && control.param < engine::kParamCount;
            const float value = drives ? finiteClamp(paramCache[control.param], 0.0f, 1.0f) : 0.0f;
            const bool bipolar = drives && engine::kParams[control.param].kind == engine::ParamKind::Bipolar;
            float t;
            if (i < knobs) {
                paintKnob(canvas, r.x + r.width / 2.0f, r.y + 21.0f, 15.0f, value, bipolar, hit);
                // Both branches leave in t the top of the name line, on which the CC line below
                // also depends.
                t = r.y + 38.0f;
            } else {
                const float cx = r.x + r.width / 2.0f;
                canvas.fillRect({cx - 2.0f, r.y + 8.0f, 4.0f, 58.0f}, solidBrush(skinColour(21)));
                // The track is 58 long and the value counts from its lower end: at 0.25 the handle
                // is 51.5 units below the cell's top and the last 14.5 units are filled.
                const float d = r.y + 8.0f + 58.0f * (1.0f - value);
                canvas.fillRect({cx - 2.0f, d, 4.0f, r.y + 66.0f - d}, solidBrush(skinColour(3)));
                canvas.fillRect({cx - 11.0f, d - 5.0f, 22.0f, 10.0f}, solidBrush(skinColour(hit ? 22 : 23)));
                t = r.y + 72.0f;
            }
            drawText(canvas, controllerNameText(control.param), {r.x, t, r.width, 16.0f}, 12.0f,
                     skinColour(marked ? 0 : 1), 1, false);
            if (controllerCcLineShown(r.height, i, learnTarget, control)) {
                // The cell being learned is accented in either state, the first unset one only
                // while the knobs are mapped.
                const bool accent = i == learnTarget || (i == firstUnset && mapped);
                drawText(canvas, controllerCcText(control, i, learnTarget, firstUnset, mapped),
                         {r.x, t + 15.0f, r.width, 15.0f}, 11.0f, skinColour(accent ? 3 : 2), 1, false);
            }
        }
    }
    drawText(canvas, controllerFooterText(mapped, firstUnset, lastCC, lastValue),
             {pageArea.x + 18.0f, pageArea.y + pageArea.height - 30.0f, pageArea.width - 36.0f, 22.0f}, 13.0f,
             skinColour(1), 0, false);
}
