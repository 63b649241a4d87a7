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
void PanelImpl::runSoundDesignButton(int32_t) {}
void PanelImpl::showRecordingsMenu() {}
void PanelImpl::openMorphFile() {}
void PanelImpl::toggleMicrophone() {}
void PanelImpl::scrollMorphWindow(int32_t) {}
void PanelImpl::startNewSoundJob(std::pair<int32_t, int32_t>, bool, int32_t) {}
void PanelImpl::startVaryJob(int32_t) {}
void PanelImpl::startPolishJob(int32_t) {}
void PanelImpl::startInstrumentJob(int32_t, int32_t) {}
bool PanelImpl::reapSoundJob() { return false; }
void PanelImpl::editOscillatorWave(int32_t) {}
void PanelImpl::editDrawnWave(float, float, bool) {}
void PanelImpl::commitDrawnWave() {}
void PanelImpl::showWaveFolderMenu() {}
void PanelImpl::saveEditedWave() {}

void deleteSoundJob(SoundJob* job) { (void)job; }
