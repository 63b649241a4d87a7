// Switching pages: the main tabs, leaving an overlay page for the home page, and
// the buttons that page, undo and redo.
#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/morph_commands.h"
#include "panel/panel_impl.h"
#include "panel/sound_jobs.h"
#include "panel/wave_editing.h"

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
    // Sound-design jobs, the wave editor and the Morph page's recordings.
    case 14: case 15: case 16: case 54: case 55: case 56: case 57: case 58: case 59:
        runSoundJobButton(*this, id);
        break;
    case 23: case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31: case 32: case 33:
    case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41:
        runWaveEditorButton(*this, id);
        break;
    case 49: case 50: case 51: case 52: case 53:
        runMorphButton(*this, id);
        break;
    default:
        break;
    }
    repaintEverything();
}
