// Placeholders for editor operations still to be written: the layout, presses,
// drags and hover, and the commands of the strips, buttons, menus, browser,
// signal path, morph page, sound-design jobs and wave editor. Each does nothing
// until its real body replaces it here.
#include <algorithm>
#include <cmath>

#include "panel/panel_impl.h"

// Layout, presses, drags and hover.
void PanelImpl::layoutControls() {}
void PanelImpl::layoutMainRow() {}
void PanelImpl::layoutSoundSections() {}
void PanelImpl::layoutEffectSections() {}
bool PanelImpl::layoutChanged() { return false; }
void PanelImpl::relayout() {}
bool PanelImpl::relayoutIfChanged() { return false; }
int32_t PanelImpl::scaledLength(float length) const { return static_cast<int32_t>(std::lround(length * uiScale())); }
PixelRect PanelImpl::toPixelRect(const DesignRect& r) const {
    const float s = uiScale();
    const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor(r.x * s)));
    const int32_t y0 = std::max(0, static_cast<int32_t>(std::floor(r.y * s)));
    const int32_t x1 = std::min(windowWidth(), static_cast<int32_t>(std::ceil((r.x + r.width) * s)));
    const int32_t h = static_cast<int32_t>(std::lround((keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * s));
    const int32_t y1 = std::min(h, static_cast<int32_t>(std::ceil((r.y + r.height) * s)));
    return {x0, y0, x1 - x0, y1 - y0};
}
bool PanelImpl::isControlDimmed(int32_t) const { return false; }
bool PanelImpl::onPress(float, float, bool) { return false; }
bool PanelImpl::onDoubleClick(float, float) { return false; }
void PanelImpl::onCtrlClick(float, float) {}
void PanelImpl::beginTempoEntry(const DesignRect&) {}
int32_t PanelImpl::buttonAt(float, float) { return -1; }
bool PanelImpl::isButtonVisible(int32_t) { return false; }
int32_t PanelImpl::controlAt(float, float) { return -1; }
float PanelImpl::frequencyMarkerX(int32_t) { return 0.0f; }
float PanelImpl::eqPointX(int32_t) { return 0.0f; }
float PanelImpl::eqPointY(int32_t) { return 0.0f; }
int32_t PanelImpl::eqPointAt(float, float) { return -1; }
void PanelImpl::resetEqPoint(int32_t) {}
int32_t PanelImpl::controllerControlAt(float, float) { return -1; }
void PanelImpl::onMouseMove(float, float, bool) {}
void PanelImpl::onMouseUp() {}
void PanelImpl::dragEqPoint(float, float) {}
int32_t PanelImpl::paramAt(float, float) { return -1; }
void PanelImpl::showPage(int32_t) {}
void PanelImpl::closeOverlayPage() {}
void PanelImpl::runButton(int32_t) {}

// Strips, buttons, menus, browser, signal path, morph page, jobs and wave editor.
int32_t PanelImpl::keyAt(float, float, float*) { return -1; }
int32_t PanelImpl::keyboardStripItemAt(float, float) { return -1; }
bool PanelImpl::onKeyboardStripDown(float, float) { return false; }
void PanelImpl::dragKeyboardStrip(float, float, bool) {}
void PanelImpl::playKey(int32_t, float) {}
void PanelImpl::onSequencerDown(float, float) {}
void PanelImpl::editSequencerStep(float, float) {}
void PanelImpl::setSequencerLengthFromX(float) {}
void PanelImpl::suggestMorphIfOff() {}
void PanelImpl::onRightClick(float, float) {}
void PanelImpl::onWheel(float, float, float, bool) {}
void PanelImpl::showChoicePopup(int32_t) {}
void PanelImpl::showWaveMenu(int32_t, const DesignRect&) {}
bool PanelImpl::isSuperSaw(int32_t) { return false; }
bool PanelImpl::isEffectActive(int32_t) { return false; }
int32_t PanelImpl::effectTileAt(float, float) { return -1; }
int32_t PanelImpl::effectBoxAt(float, float) { return -1; }
void PanelImpl::dragEffectTile(float) {}
void PanelImpl::dragEffectBox(float, float) {}
void PanelImpl::toggleEffect(int32_t) {}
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
