// The FX page's signal path: tiles dragged sideways or section title bars dragged
// onto another section reorder the effects, a tile click switches its effect and
// remembers its mix, and the lit state of tiles and lamps.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/state.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

constexpr int32_t kEffects = engine::kEffectCount;

// Centre of slot k of the tile row.
float slotCentre(int32_t k) { return 167.0f + 144.2f * static_cast<float>(k); }

int32_t slotOf(const uint8_t* order, int32_t effect) {
    for (int32_t k = 0; k < kEffects; ++k)
        if (order[k] == effect) return k;
    return -1;
}

float cachedPlain(const float* cache, int32_t p) { return paramToPlain(p, std::clamp(cache[p], 0.0f, 1.0f)); }

// A new order goes to the engine; the tiles and the background follow it.
void installOrder(PanelImpl& panel, const uint8_t* order) {
    if (!panel.orderChanged) {
        panel.pushUndo();
        panel.orderChanged = true;
    }
    panel.synth->setEffectOrder(order);
    panel.layoutControls();
    panel.dropBackground();
    panel.hoveredItem = kItemNone;
}

}  // namespace

uint8_t* normalizeEffectOrder(uint8_t out[7], const uint8_t* ids, int32_t count) {
    const std::array<uint8_t, 7> repaired = engine::normalizeEffectOrder(ids, count);
    std::copy(repaired.begin(), repaired.end(), out);
    return out;
}

bool PanelImpl::isEffectActive(int32_t effect) {
    if (effect < 0 || effect >= kEffects) return false;
    if (effect < 6) return paramCache[kEffectOnParam[effect]] > 0.0f;
    // A switched-on EQ counts only when it does something.
    if (!(cachedPlain(paramCache, engine::pid::EQ) > 0.5f)) return false;
    if (cachedPlain(paramCache, 158) > 10.5f || cachedPlain(paramCache, 169) < 19900.0f) return true;
    for (int32_t gain : {160, 162, 165, 168})
        if (std::fabs(cachedPlain(paramCache, gain)) > 0.02f) return true;
    return false;
}

int32_t PanelImpl::effectTileAt(float x, float y) {
    if (page != kPageFx) return -1;
    for (int32_t e = 0; e < kEffects; ++e)
        if (effectTiles[e].contains(x, y)) return e;
    return -1;
}

int32_t PanelImpl::effectBoxAt(float x, float y) {
    if (page != kPageFx) return -1;
    for (int32_t e = 0; e < kEffects; ++e) {
        const DesignRect& s = effectBoxes[e];
        if (DesignRect{s.x, s.y, s.width, 26}.contains(x, y)) return e;
    }
    return -1;
}

void PanelImpl::dragEffectTile(float x) {
    uint8_t order[kEffects];
    engine::unpackEffectOrder(synth->fx.order.load(std::memory_order_relaxed), order);
    const int32_t p = slotOf(order, draggedEffect);
    if (p < 0) return;
    // The effect jumps a slot once the pointer passes the neighbouring slot's centre.
    int32_t slot = p;
    for (int32_t k = p + 1; k < kEffects && x > slotCentre(k); ++k) {
        std::swap(order[k - 1], order[k]);
        slot = k;
    }
    if (slot == p) {
        for (int32_t k = p; k >= 1 && x < slotCentre(k - 1); --k) {
            std::swap(order[k], order[k - 1]);
            slot = k - 1;
        }
    }
    if (slot == p) return;
    installOrder(*this, order);
    repaintEverything();
}

void PanelImpl::dragEffectBox(float x, float y) {
    int32_t target = -1;
    for (int32_t e = 0; e < kEffects; ++e)
        if (effectBoxes[e].contains(x, y)) target = e;
    if (target < 0 || target == dropTarget) return;
    dropTarget = target;
    // Always from the order at the press, so passing over sections does not add up.
    uint8_t order[kEffects];
    std::copy(orderAtPress, orderAtPress + kEffects, order);
    const int32_t p = slotOf(order, draggedEffect), q = slotOf(order, target);
    if (p < 0 || q < 0) return;
    const uint8_t moved = order[p];
    if (p < q)
        std::copy(order + p + 1, order + q + 1, order + p);
    else if (p > q)
        std::copy_backward(order + q, order + p, order + p + 1);
    order[q] = moved;
    uint8_t now[kEffects];
    engine::unpackEffectOrder(synth->fx.order.load(std::memory_order_relaxed), now);
    if (!std::equal(order, order + kEffects, now)) installOrder(*this, order);
    repaintEverything();
}

void PanelImpl::toggleEffect(int32_t effect) {
    if (effect < 0 || effect >= kEffects) return;
    const int32_t p = kEffectOnParam[effect];
    const float v = synth->params[p].load();
    float next;
    if (effect == 6) {
        next = v > 0.5f ? 0.0f : 1.0f;
    } else if (v > 0.0f) {
        rememberedMix[effect] = v;
        next = 0.0f;
    } else {
        next = rememberedMix[effect] > 0.0f ? rememberedMix[effect] : kEffectDefaultMix[effect];
    }
    editParameter(p, next);
}
