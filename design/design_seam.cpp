// Placeholders for the editor's morph-source and drawn-wave file operations
// until they are written.
#include "panel/panel_impl.h"

void PanelImpl::loadMorphFile(const std::string&) {}
void PanelImpl::analyseMorphPart() {}
void PanelImpl::finishRecording(bool) {}
void PanelImpl::installMorphSource(const engine::MorphSource&, bool) {}
