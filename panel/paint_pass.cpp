// The paint pass as far as change detection needs it: it consumes the dirty
// areas, records what each control, the header and the hint line now show and
// reports the changed pixels. The painters themselves draw in panel/draw/.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "panel/panel_impl.h"

namespace {

uint32_t floatBits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

}  // namespace

PixelRect PanelImpl::paintPanel(Gdiplus::Graphics&, bool full) {
    if (collectDirtyAreas() || full) {
        repaintAll = true;
        dirtyAreas.clear();
    } else if (!repaintAll && dirtyAreas.empty()) {
        return {};
    }
    // What was painted, for the next comparison.
    controlHashes.resize(controls.size());
    uint32_t common = 0;
    if (paramCache[142] > 0.0f) common += 8;
    if (paramCache[157] < 0.5f) common += 16;
    if (paramCache[68] > 0.0f) common += 32;
    if (paramCache[144] > 0.0f) common += 64;
    if (paramCache[151] > 0.0f) common += 128;
    for (size_t i = 0; i < controls.size(); ++i) {
        const int32_t p = controls[i].param;
        uint32_t flags = common;
        if (pressedControl == static_cast<int32_t>(i)) flags += 1;
        if (hoveredItem == static_cast<int32_t>(i)) flags += 2;
        if (isControlDimmed(p)) flags += 4;
        controlHashes[i] = (flags ^ ((floatBits(paramCache[p]) ^ 0x811c9dc5u) * 16777619u)) * 16777619u;
    }
    shownHeaderHash = headerHash();
    shownHintHash = hintHash();
    PixelRect changed;
    if (repaintAll) {
        changed = {0, 0, windowWidth(),
                   static_cast<int32_t>(std::lround((keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * uiScale()))};
    } else {
        float x0 = dirtyAreas[0].x, y0 = dirtyAreas[0].y;
        float x1 = x0 + dirtyAreas[0].width, y1 = y0 + dirtyAreas[0].height;
        for (const DesignRect& r : dirtyAreas) {
            x0 = std::min(x0, r.x);
            y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width);
            y1 = std::max(y1, r.y + r.height);
        }
        changed = toPixelRect({x0, y0, x1 - x0, y1 - y0});
    }
    repaintAll = false;
    dirtyAreas.clear();
    return changed;
}

// Nothing is drawn yet, so no drawing resource is ever made.
void PanelImpl::freeDrawingResources() {
    background = nullptr;
    morphPageCache = nullptr;
    fontCache.clear();
    for (Gdiplus::StringFormat*& format : stringFormats) format = nullptr;
    fontFamily = nullptr;
}

void PanelImpl::dropBackground() { background = nullptr; }

void PanelImpl::dropMorphPicture() { morphPageCache = nullptr; }
