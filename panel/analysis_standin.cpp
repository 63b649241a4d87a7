// Spectrum analyser, harmonic spectrum and controller cell places.
#include "panel/panel_impl.h"

bool PanelImpl::updateSpectrum() { return false; }
void PanelImpl::updateHarmonics() {}
DesignRect PanelImpl::controllerCellRect(const engine::ControllerMap&, int32_t) const { return {}; }
