// A display's unchanging part kept as a picture at window pixels, so a live
// repaint copies it instead of drawing it again; remade when its key changes.
#pragma once

#include <cstdint>
#include <memory>

#include "panel/draw/canvas.h"
#include "platform/panel_window.h"

struct DisplayLayer {
    CanvasBitmap* bitmap = nullptr;  // owned; premultiplied ARGB, made by the window's kind of canvas
    uint32_t key = 0;                // what the picture was made from
    PixelRect pixels;                // where it goes in the window

    DisplayLayer() = default;
    DisplayLayer(const DisplayLayer&) = delete;
    DisplayLayer& operator=(const DisplayLayer&) = delete;
    ~DisplayLayer() { drop(); }
    void drop() {
        delete bitmap;
        bitmap = nullptr;
        key = 0;
    }
};

// Keys: words and float bits folded in (FNV-1a steps).
uint32_t layerKey(uint32_t h, uint32_t word);
uint32_t layerKey(uint32_t h, float value);
// What every layer depends on: the UI scale, the skin's colours and the display's place.
uint32_t layerBaseKey(const DesignRect& r);

// A fresh picture of the window pixels p for the key, with a canvas drawing on
// it in the window's design units; null (and no picture) when no bitmap can be had.
std::unique_ptr<Canvas> beginLayer(Canvas& canvas, DisplayLayer& layer, const PixelRect& p, uint32_t key);
class PanelImpl;

// The picture copied pixel for pixel over what is drawn: in a partial paint only
// its parts inside the panel's dirty areas (copying costs by the pixel).
void drawLayer(Canvas& canvas, const DisplayLayer& layer, const PanelImpl& panel);
