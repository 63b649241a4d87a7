// A display's unchanging part kept as a picture at window pixels, so a live
// repaint copies it instead of drawing it again; remade when its key changes.
#pragma once

#include <cstdint>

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
