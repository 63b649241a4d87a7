// Native builds have no panel window and no sound input.
#include "platform/microphone.h"
#include "platform/panel_window.h"

std::unique_ptr<PanelWindow> createPanelWindow(void*, int32_t, int32_t, PanelEvents*) {
    return nullptr;
}

void registerPanelClass(void*) {}
void unregisterPanelClass(void*) {}

std::unique_ptr<Microphone> createMicrophone() {
    return nullptr;
}
