// The window's paint on Windows: the GDI+ graphics object of the back buffer,
// wrapped for the painters.
#include "panel/panel_impl.h"

PixelRect PanelImpl::paint(Gdiplus::Graphics& graphics, bool full) {
    std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(graphics);
    return paintPanel(*canvas, full);
}
