// Switching pages: the main tabs and leaving an overlay page for the home page.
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
