// Placeholders for editor operations still to be written: the commands of the
// strips, buttons, menus, browser, signal path, morph page, sound-design jobs
// and wave editor. Each does nothing until its real body replaces it here.
#include <algorithm>
#include <cmath>

#include "panel/panel_impl.h"

// Strips, buttons, menus, browser, signal path, morph page, jobs and wave editor.
void PanelImpl::refilterPresets() {}
bool PanelImpl::isFavourite(const PresetListEntry&) { return false; }
int32_t PanelImpl::currentPresetRow() { return -1; }
int32_t PanelImpl::factoryPresetIndex() { return 0; }
void PanelImpl::openPresetBrowser() {}
bool PanelImpl::onBrowserClick(float, float) { return false; }
void PanelImpl::selectBrowserRow(int32_t, bool) {}
void PanelImpl::onBrowserKey(int32_t) {}
bool PanelImpl::stepPreset(int32_t) { return false; }
void PanelImpl::selectFactoryPreset(int32_t) {}
void PanelImpl::showQuickMenu() {}
void PanelImpl::showPresetContextMenu(int32_t, float, float) {}
void PanelImpl::sharePresetAsFile() {}
void PanelImpl::showSettingsMenu() {}
void PanelImpl::showCompressorPresetsMenu() {}
MenuItem PanelImpl::buildControllerMenu() { return {}; }
void PanelImpl::chooseControllerProfile(int32_t) {}
void PanelImpl::setMapControllerKnobs(bool) {}
void PanelImpl::toggleKeyboardStrip(bool) {}
void PanelImpl::tapTempo() {}
