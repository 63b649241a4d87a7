// Placeholders for the editor's sound-library commands (preset list,
// favourites, loading, saving, importing and sharing presets) until they are written.
#include "panel/panel_impl.h"

void PanelImpl::rebuildPresetList() {}
void PanelImpl::loadFavourites() {}
void PanelImpl::loadPresetFile(const std::string&) {}
bool PanelImpl::savePreset(const std::string&, const std::string&) { return false; }
void PanelImpl::showSaveToMenu() {}
void PanelImpl::confirmNameEntry(const std::wstring&) {}
void PanelImpl::openPresetFile(const std::string&) {}
std::string PanelImpl::currentPresetCategory() { return {}; }
void PanelImpl::shareCategoryAsFile(const PresetCategory&) {}
void PanelImpl::copyPresetAsText() {}
void PanelImpl::pastePresetFromText() {}
void PanelImpl::toggleFavourite(const PresetListEntry&) {}

void addPresetMenuItems(const PresetCategory&, MenuItem&, std::vector<std::string>&, int32_t, PanelImpl&) {}
