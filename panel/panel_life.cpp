// The editor's life: the process-wide scale, keyboard-strip flags and skin,
// the window size, construction, closing, and the native window's events
// turned into the editor's handlers.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

// Shared by every editor of the process; GUI thread only.
struct ProcessState {
    float scale = 0.0f;              // 0 until first asked
    // -1 means not read yet. keyboardStripFlag() then turns it into 0 or 1, so a setting is looked
    // up once per kind of host.
    int32_t keyboardFlag[2] = {-1, -1};  // [0] plug-ins, [1] standalone
    int32_t skin = -1;
    // While null, the constructor falls back to createPanelWindow().
    PanelWindowFactory windowFactory = nullptr;
};

// The static is built on the first call, so the state is ready even if another file's static
// initializer asks for it.
ProcessState& processState() {
    static ProcessState state;
    return state;
}

int32_t roundToInt(float v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

// The first call settles the scale for the process: the system's DPI only picks the default, and a
// stored "Scale" setting wins over it. A DPI of 144 percent matches none of the three tests and
// keeps 125; 150 to 189 gives 150.
float uiScale() {
    ProcessState& s = processState();
    if (s.scale > 0.0f) return s.scale;
    const int32_t dpi = systemDpiPercent();
    int32_t def = 125;
    if (dpi >= 190)
        def = 200;
    else if (dpi >= 150)
        def = 150;
    else if (dpi < 120)
        def = 100;
    // A stored 250 becomes 200, so the cached scale is 2.0. The lower limit keeps the result above
    // zero, which the mouse handlers need because they divide by it.
    const int32_t percent = std::clamp(readSetting("Scale", def), 100, 200);
    s.scale = static_cast<float>(percent) / 100.0f;
    return s.scale;
}

// Changes the cache only, without a clamp. Zero or less would make uiScale() read the setting
// again.
void setUiScale(float scale) { processState().scale = scale; }

bool keyboardStripFlag(bool standalone) {
    int32_t& flag = processState().keyboardFlag[standalone ? 1 : 0];
    // The strip defaults to shown in the standalone program and hidden in plug-ins. Any non-zero
    // setting counts as 1.
    if (flag < 0) flag = readSetting(standalone ? "App keyboard" : "Keyboard", standalone ? 1 : 0) != 0 ? 1 : 0;
    return flag != 0;
}

// Neither stores the setting nor resizes anything; an open editor follows only when
// applyKeyboardSetting() runs.
void setKeyboardStripFlag(bool standalone, bool shown) { processState().keyboardFlag[standalone ? 1 : 0] = shown ? 1 : 0; }

int32_t skinIndex() {
    int32_t& skin = processState().skin;
    // The clamp keeps the result a valid index into kSkinPalettes, whatever number was stored.
    if (skin < 0) skin = std::clamp(readSetting("Skin", 0), 0, kSkinCount - 1);
    return skin;
}

void setSkinIndex(int32_t index) { processState().skin = std::clamp(index, 0, kSkinCount - 1); }

void setPanelWindowFactory(PanelWindowFactory factory) { processState().windowFactory = factory; }

// Puts back the "not read yet" marks, so the next question goes to the settings again. The window
// factory is kept.
void resetPanelProcessState() {
    ProcessState& s = processState();
    s.scale = 0.0f;
    s.keyboardFlag[0] = s.keyboardFlag[1] = -1;
    s.skin = -1;
}

int32_t windowWidth() { return roundToInt(kDesignWidth * uiScale()); }

int32_t windowHeight(bool standalone) {
    return roundToInt((keyboardStripFlag(standalone) ? kDesignHeightWithKeyboard : kDesignHeight) * uiScale());
}

Panel* createPanel(void* parent, PanelHost* host) { return new PanelImpl(parent, host); }

// The window comes last because it is handed this object as its event receiver: synth, skin and
// controls must be in place before an event can arrive. Until the final line the window member is
// not set from the new window.
PanelImpl::PanelImpl(void* parent, PanelHost* panelHost) : host(panelHost) {
    synth = host->synth();
    skin = &kSkinPalettes[skinIndex()];
    harmonics.assign(256, std::complex<double>(0.0, 0.0));
    hintsShown = readSetting("Hints", 1) != 0;
    engine::controllerState().refresh(host->isFlStudio());
    keyboardShown = keyboardStripFlag(host->isStandalone());
    // The integer division rounds down to a whole octave: 40 becomes 36. Both limits are multiples
    // of 12 too, so the strip starts on an octave boundary whatever was stored.
    keyboardOctave = std::clamp(readSetting("Keyboard octave", 36) / 12 * 12, 0, 72);
    layoutControls();
    const int32_t height = roundToInt((keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * uiScale());
    PanelWindowFactory factory = processState().windowFactory;
    std::unique_ptr<PanelWindow> made =
        factory ? factory(parent, windowWidth(), height, this) : createPanelWindow(parent, windowWidth(), height, this);
    // From here the editor owns the raw pointer; close() or the destructor deletes it.
    window = made.release();
}

// After close() the window and microphone are already null and the deletes do nothing.
// freeDrawingResources() then runs a second time, so it must bear being called twice. The sound
// job is released only here.
PanelImpl::~PanelImpl() {
    if (job) deleteSoundJob(job);
    job = nullptr;
    freeDrawingResources();
    delete microphone;
    microphone = nullptr;
    delete window;
    window = nullptr;
}

void* PanelImpl::nativeHandle() { return window ? window->nativeHandle() : nullptr; }

// Ends every open gesture, then destroys the object itself. The editor must have been made with
// new, as createPanel() does, and the caller must not touch it afterwards.
void PanelImpl::close() {
    // An open drag still holds the host's edit gesture: close it, and call
    // nothing else of the host but the release of a held key.
    if (pressedControl >= 0 && pressedControl < static_cast<int32_t>(controls.size())) {
        host->endEdit(controls[pressedControl].param);
        pressedControl = -1;
    }
    if (eqDragging && selectedEqPoint >= 0 && selectedEqPoint < 6) {
        const EqPoint& point = kEqPoints[selectedEqPoint];
        host->endEdit(point.frequencyParam);
        // A negative gainParam marks a point without a gain, so there is no second gesture to end.
        if (point.gainParam >= 0) host->endEdit(point.gainParam);
    }
    eqDragging = false;
    // The solo choice lives in the synth, not in the editor, so it would stay on after the window
    // is gone.
    synth->fx.compSolo.store(-1);
    if (heldNote >= 0) {
        host->playNote(heldNote, 0.0f);
        heldNote = -1;
    }
    // The bend is held in the synth as well; without this a drag cut short by closing would leave
    // the sound bent.
    if (stripDrag == 2) synth->pitchBend.store(0.0f);
    stripDrag = 0;
    delete microphone;
    microphone = nullptr;
    // Runs while the window still exists; false drops the typed text.
    finishTextEntry(false);
    freeDrawingResources();
    delete window;
    window = nullptr;
    // No member may be used after this line.
    delete this;
}

void PanelImpl::applyKeyboardSetting() {
    // A drag in the strip ends as at its release, mouse capture included.
    if (stripDrag != 0) onMouseUp();
    if (heldNote >= 0) {
        host->playNote(heldNote, 0.0f);
        heldNote = -1;
    }
    if (stripDrag == 2) synth->pitchBend.store(0.0f);
    stripDrag = 0;
    keyboardShown = keyboardStripFlag(host->isStandalone());
    // The background was drawn for the old height and has to be built again.
    dropBackground();
    hoveredItem = kItemNone;
    const int32_t w = windowWidth();
    const int32_t h = roundToInt((keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * uiScale());
    if (window) window->resize(w, h);
    host->resizeEditor(w, h);
}

// Caches the scale and stores it for later runs. percent should already lie in 100..200, since
// only reading the setting back clamps it.
void PanelImpl::setWindowScale(int32_t percent) {
    setUiScale(static_cast<float>(percent) / 100.0f);
    writeSetting("Scale", percent);
    dropBackground();
    const int32_t w = windowWidth();
    const int32_t h = roundToInt((keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * uiScale());
    if (window) window->resize(w, h);
    // The host is told the same size the window just took, so its frame and the editor agree.
    host->resizeEditor(w, h);
}

// ---- the native window's events ----------------------------------------------------------

void PanelImpl::tick() {
    requestRepaint();
    // The recording is polled here: a full buffer is finished at the next tick, without a mouse or
    // key event.
    if (microphone && microphone->isFull()) finishRecording(true);
}

// Window pixels become design units by dividing by the scale: at 150 percent, pixel 300 is design
// position 200. A Ctrl click is handled first and leaves an open text entry alone. A double click
// that onDoubleClick() doesn't take goes on as an ordinary press.
void PanelImpl::mouseDown(float x, float y, bool shift, bool ctrl, bool doubleClick) {
    const float s = uiScale();
    x /= s;
    y /= s;
    pressWasDoubleClick = doubleClick;
    if (ctrl) {
        onCtrlClick(x, y);
        return;
    }
    finishTextEntry(false);
    if (doubleClick && onDoubleClick(x, y)) return;
    onPress(x, y, shift);
}

void PanelImpl::mouseMove(float x, float y, bool shift) {
    const float s = uiScale();
    onMouseMove(x / s, y / s, shift);
}

void PanelImpl::mouseUp(float, float) { onMouseUp(); }

void PanelImpl::mouseLeave() {
    // The old state is kept because it decides the repaint after the hover is cleared: items up to
    // 2999 and the EQ graph are drawn into the background, so they need a full repaint.
    const int32_t was = hoveredItem;
    const bool eqWasHovered = eqGraphHovered;
    hoveredItem = kItemNone;
    eqGraphHovered = false;
    if ((was >= kItemButton && was <= 2999) || eqWasHovered)
        repaintEverything();
    else
        requestRepaint();
}

void PanelImpl::rightClick(float x, float y) {
    const float s = uiScale();
    onRightClick(x / s, y / s);
}

void PanelImpl::wheel(float x, float y, float notches, bool shift) {
    const float s = uiScale();
    onWheel(x / s, y / s, notches, shift);
}

void PanelImpl::fileDropped(const std::string& path) {
    std::string extension = pathToUtf8(pathFromUtf8(path).extension());
    // Folds only A to Z, so ".KORVALZYN" matches while the bytes of other UTF-8 letters stay as
    // they are.
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (extension == ".korvalzyn")
        openPresetFile(path);
    else if (page > kPageWave3)
        loadMorphFile(path);
    else
        loadWaveFile(path, page);
}

void PanelImpl::textEntryFinished(bool accepted) { finishTextEntry(accepted); }

void PanelImpl::browserKey(int32_t code) { onBrowserKey(code); }
