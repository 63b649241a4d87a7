// Placeholder for the editor's drawn-wave file operation until it is written.
#include "panel/panel_impl.h"

void PanelImpl::loadWaveFile(const std::string&, int32_t) {}
