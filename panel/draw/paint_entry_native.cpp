// The window's paint in the native builds: the in-memory window hands a stand-in
// that is never touched; the pass draws into a recorder that only counts.
#include "panel/draw/canvas_recorder.h"
#include "panel/panel_impl.h"

PixelRect PanelImpl::paint(Gdiplus::Graphics&, bool full) {
    CanvasRecorder canvas(false);
    return paintPanel(canvas, full);
}
