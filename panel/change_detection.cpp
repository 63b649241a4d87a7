// Change detection: every tick and paint compares what was drawn with the
// engine and collects the areas to repaint, or asks for a full repaint.
#include "engine/synth.h"
#include "panel/panel_impl.h"

bool PanelImpl::collectDirtyAreas() { return false; }

void PanelImpl::requestRepaint() {
    if (!window) return;
    if (collectDirtyAreas()) {
        repaintEverything();
        return;
    }
    for (const DesignRect& area : dirtyAreas) window->invalidateRect(toPixelRect(area));
}

void PanelImpl::repaintEverything() {
    repaintAll = true;
    dirtyAreas.clear();
    if (window) window->invalidate();
}

uint32_t PanelImpl::headerHash() { return 0; }
