// Display layers: pictures of a display's unchanging parts at window pixels,
// made on a bitmap canvas and copied one to one into the window.
#include "panel/draw/display_layer.h"

#include <algorithm>
#include <cstring>

#include "panel/draw/skins.h"
#include "panel/panel_impl.h"

// Keeps costly pictures as bitmaps and repaints by copying them. A caller builds a key from
// layerBaseKey plus whatever else its picture depends on, compares it with the layer's key, and on
// a mismatch calls beginLayer and draws on the canvas it returns. drawLayer then copies the bitmap
// into the window, limited to the dirty box. Key words are folded in one after another, so their
// order matters.
uint32_t layerKey(uint32_t h, uint32_t word) { return (h ^ word) * 16777619u; }

uint32_t layerKey(uint32_t h, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return layerKey(h, bits);
}

uint32_t layerBaseKey(const DesignRect& r) {
    uint32_t h = layerKey(0x811c9dc5u, uiScale());
    for (int32_t k = 0; k <= 32; ++k) h = layerKey(h, skinColour(k));
    return layerKey(layerKey(layerKey(layerKey(h, r.x), r.y), r.width), r.height);
}

std::unique_ptr<Canvas> beginLayer(Canvas& canvas, DisplayLayer& layer, const PixelRect& p, uint32_t key) {
    // The old picture goes first, so every failure below leaves an empty layer that drawLayer
    // skips.
    layer.drop();
    if (p.width <= 0 || p.height <= 0) return nullptr;
    layer.bitmap = canvas.makeBitmap(p.width, p.height);
    if (!layer.bitmap) return nullptr;
    std::unique_ptr<Canvas> on = canvas.canvasOn(*layer.bitmap);
    if (!on) {
        layer.drop();
        return nullptr;
    }
    setupGraphics(*on);
    const float s = uiScale();
    // Moves the window position p to the bitmap's corner. The shift is in design units: at scale
    // 2, a layer at pixel 100 moves by 50.
    on->translateTransform(-static_cast<float>(p.x) / s, -static_cast<float>(p.y) / s);
    layer.key = key;
    layer.pixels = p;
    return on;
}

void drawLayer(Canvas& canvas, const DisplayLayer& layer, const PanelImpl& panel) {
    if (!layer.bitmap) return;
    const PixelRect& p = layer.pixels;
    const uint32_t saved = canvas.save();
    // The layer's position is already in window pixels, so the design scale must not apply to the
    // copy.
    canvas.resetTransform();
    canvas.setInterpolation(kInterpolationNearest);
    auto copy = [&](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        if (x1 <= x0 || y1 <= y0) return;
        const DesignRect dest{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                              static_cast<float>(y1 - y0)};
        canvas.drawBitmap(*layer.bitmap, dest,
                          {static_cast<float>(x0 - p.x), static_cast<float>(y0 - p.y), dest.width, dest.height}, false);
    };
    if (panel.repaintAll) {
        copy(p.x, p.y, p.x + p.width, p.y + p.height);
    } else {
        // One copy of the box around the dirty parts: copying a translucent
        // picture twice where areas overlap would blend it twice.
        int32_t x0 = p.x + p.width, y0 = p.y + p.height, x1 = p.x, y1 = p.y;
        for (const DesignRect& area : panel.dirtyAreas) {
            const PixelRect a = panel.toPixelRect(area);
            const int32_t ax0 = std::max(a.x, p.x), ay0 = std::max(a.y, p.y);
            const int32_t ax1 = std::min(a.x + a.width, p.x + p.width), ay1 = std::min(a.y + a.height, p.y + p.height);
            if (ax1 <= ax0 || ay1 <= ay0) continue;
            x0 = std::min(x0, ax0);
            y0 = std::min(y0, ay0);
            x1 = std::max(x1, ax1);
            y1 = std::max(y1, ay1);
        }
        copy(x0, y0, x1, y1);
    }
    canvas.restore(saved);
}
