// Switching pages: the main tabs, leaving an overlay page for the home page, and
// the buttons that page, undo and redo.
#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"

void PanelImpl::closeOverlayPage() {
    finishRecording(false);
    synth->fx.compSolo.exchange(-1);
    engine::controllerState().learnTarget.exchange(-1);
    if (window) window->closeSearchBox();
    page = homePage;
    relayout();
}

void PanelImpl::showPage(int32_t newPage) {
    closeOverlayPage();
    page = newPage;
    homePage = newPage;
    relayout();
}

void PanelImpl::runButton(int32_t id) {
    switch (id) {
    case 4:
    case 42:
        stepUndoRedo(undoStack, redoStack);
        break;
    case 5:
        stepUndoRedo(redoStack, undoStack);
        break;
    case 6:
        showPage(kPageSynth);
        break;
    case 7:
        showPage(kPageSequencer);
        break;
    case 8:
        morphMessage.clear();
        showPage(kPageMorph);
        break;
    case 9:
        showPage(kPageFx);
        break;
    case 43:
        closeOverlayPage();
        break;
    default:
        break;
    }
    repaintEverything();
}
