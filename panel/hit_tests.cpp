// Hit tests shared by every input path (buttons, controls, crossover markers, EQ
// points, controller cells, the parameter under the pointer) and the geometry painters share.
#include <algorithm>
#include <cmath>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

// The left and top edges count as inside, the right and bottom ones do not. Of two cells that meet
// at x = 93, only the right one contains that point.
bool contains(float rx, float ry, float rw, float rh, float px, float py) {
    return rx <= px && px < rx + rw && ry <= py && py < ry + rh;
}

// Position 0..1 of a frequency on the 20 Hz .. 20 kHz logarithmic axis.
float logAxis(float hz) {
    // 20 Hz gives 0, 200 Hz a third and 20 kHz 1. The floor of 1 Hz keeps the logarithm finite,
    // but below 20 Hz the result is negative, so callers clamp it.
    return std::log(std::max(1.0f, hz) / 20.0f) / std::log(1000.0f);
}

float cachedPlain(const float* cache, int32_t p) {
    return paramToPlain(p, std::clamp(cache[p], 0.0f, 1.0f));
}

}  // namespace

// Decides both what can be clicked and which of several overlapping rectangles counts, since pages
// reuse the same places. A new id needs an entry here, or buttonAt never returns it.
bool PanelImpl::isButtonVisible(int32_t id) {
    if (id < 0 || id >= kButtonCount) return false;
    if (id <= 16 || id == 80 || id == 81) return true;
    if (id == 82 || id == 83) return keyboardShown;
    if (id == 84) return keyboardShown && host->isStandalone();
    switch (page) {
    case 0: case 1: case 2:
        return id >= 26 && id <= 43;
    case kPageSynth:
        return id >= 17 && id <= 25;
    case kPageSequencer:
        return id == 44 || id == 45 || id == 67 || id == 68;
    case kPageMorph:
        // These two appear only without a microphone and with a file of more than 12.5 times its
        // rate in samples: at 48000, more than 600000.
        if (id == 52 || id == 53)
            return microphone == nullptr &&
                   static_cast<double>(morphFileSamples.size()) > 12.5 * morphFileRate;
        return (id >= 46 && id <= 51) || (id >= 54 && id <= 59);
    case kPageFx:
        return id >= 60 && id <= 62;
    case kPageVoices:
        return id == 43;
    case kPageCompressor:
        return id == 43 || id == 61 || (id >= 63 && id <= 65);
    case kPageController:
        return id == 43 || id == 66 || id == 69;
    case kPageBrowser:
        return id == 43 || (id >= 70 && id <= 79);
    default:
        return false;
    }
}

int32_t PanelImpl::buttonAt(float x, float y) {
    for (int32_t id = 0; id < kButtonCount; ++id)
        if (isButtonVisible(id) && buttonRects[id].contains(x, y)) return id;
    return -1;
}

// The first cell that is not a crossover marker wins at once, even over a marker found earlier, so
// list order matters where cells overlap. A page of -1 stands for all pages.
int32_t PanelImpl::controlAt(float x, float y) {
    int32_t best = -1;
    float bestDistance = 10.0f;
    for (size_t i = 0; i < controls.size(); ++i) {
        const PanelControl& c = controls[i];
        if (c.page != -1 && c.page != page) continue;
        if (!contains(c.x, c.y, c.width, c.height, x, y)) continue;
        if (c.kind != kControlCrossover) return static_cast<int32_t>(i);
        // Markers sharing a strip: the nearer one within 10 units, the earlier on a tie.
        const float d = std::fabs(x - frequencyMarkerX(static_cast<int32_t>(i)));
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int32_t>(i);
        }
    }
    return best;
}

float PanelImpl::frequencyMarkerX(int32_t control) {
    const PanelControl& marker = controls[control];
    const float t = std::clamp(logAxis(cachedPlain(paramCache, marker.param)), 0.0f, 1.0f);
    return marker.x + t * marker.width;
}

float PanelImpl::eqPointX(int32_t point) {
    // The narrower clamp keeps the point off the graph's edges, about 4 units at a width of 302.
    const float t = std::clamp(logAxis(cachedPlain(paramCache, kEqPoints[point].frequencyParam)), 0.014f, 0.986f);
    return eqGraph.x + t * eqGraph.width;
}

float PanelImpl::eqPointY(int32_t point) {
    const float h = eqGraph.height;
    if (kEqPoints[point].gainParam < 0) return eqGraph.y + h / 2;
    const float g = cachedPlain(paramCache, kEqPoints[point].gainParam);
    // Screen y grows downward, so the offset is subtracted. In a graph 144 high, a gain of 9 puts
    // the point 0.5 * 62 = 31 units above the middle.
    return eqGraph.y + h / 2 - std::clamp(g / 18.0f, -1.2f, 1.2f) * (h / 2 - 10);
}

int32_t PanelImpl::eqPointAt(float x, float y) {
    int32_t best = -1;
    float bestDistance = 16.0f;
    for (int32_t p = 0; p < 6; ++p) {
        float d = std::hypot(x - eqPointX(p), y - eqPointY(p));
        // The selected point gets a lead of 2 units, which helps to keep hold of it among close
        // neighbours: at distance 9 it counts as 7 and beats another at 8.
        if (p == selectedEqPoint) d -= 2.0f;
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

int32_t PanelImpl::controllerControlAt(float x, float y) {
    // The map pointer is loaded once, so the count and all cell rectangles come from the same map
    // even if another is published meanwhile.
    const engine::ControllerMap* map = engine::controllerState().map.load(std::memory_order_acquire);
    if (map == nullptr) return -1;
    const int32_t count = static_cast<int32_t>(map->knobs.size() + map->faders.size());
    for (int32_t i = 0; i < count; ++i)
        if (controllerCellRect(*map, i).contains(x, y)) return i;
    return -1;
}

// Buttons come before controls, and a button without a parameter ends the search with -1 instead
// of passing through to what lies beneath.
int32_t PanelImpl::paramAt(float x, float y) {
    const int32_t b = buttonAt(x, y);
    if (b >= 0) {
        switch (b) {
        case 7: case 44: return 54;
        case 8: case 46: case 47: case 48: return 60;
        // Buttons 23 to 25 lie above the three oscillators' wave selectors and stand for the same
        // parameters: 0, 6 and 107.
        case 23: return 0;
        case 24: return 6;
        case 25: return 107;
        case 67: case 68: return 178;
        default: return -1;
        }
    }
    const int32_t c = controlAt(x, y);
    if (c >= 0) return controls[c].param;
    if (page == kPageFx) {
        for (int i = 0; i < engine::kEffectCount; ++i) {
            const DesignRect& s = effectBoxes[i];
            // Only the top 26 units of an effect's box count as its switch, which leaves the rest
            // of the box to its controls.
            if (effectTiles[i].contains(x, y) || contains(s.x, s.y, s.width, 26, x, y)) return kEffectOnParam[i];
        }
        if (eqGraph.contains(x, y)) {
            const int32_t p = eqPointAt(x, y);
            if (p < 0) return -1;
            // A point answers with its gain, or with its frequency if it has none.
            return kEqPoints[p].gainParam >= 0 ? kEqPoints[p].gainParam : kEqPoints[p].frequencyParam;
        }
    }
    return -1;
}
