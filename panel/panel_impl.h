// The editor object: one per open editor in every host. It is the host's Panel
// and its native window's PanelEvents, and holds every piece of editor state;
// its methods are defined beside what they do (panel/, library/, design/).
#pragma once

#include <complex>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "library/preset_list.h"
#include "library/preset_tags.h"
#include "panel/draw/canvas.h"
#include "panel/draw/display_layer.h"
#include "panel/draw/skins.h"
#include "panel/draw/spectrum.h"
#include "panel/panel_controls.h"
#include "panel/panel_host.h"
#include "panel/preset_filter.h"
#include "platform/microphone.h"
#include "platform/panel_window.h"

namespace engine {
struct Synth;
struct MorphSource;
struct ControllerMap;
}  // namespace engine

// The window's GDI+ graphics object: opaque here, wrapped by the drawing code.
namespace Gdiplus {
class Graphics;
}  // namespace Gdiplus

// A running sound-design job: its thread, done flag and result bytes.
struct SoundJob;
// Frees a job, waiting for its thread first when it still runs.
void deleteSoundJob(SoundJob* job);

class PanelImpl final : public Panel, public PanelEvents {
public:
    PanelImpl(void* parent, PanelHost* host);
    ~PanelImpl() override;
    PanelImpl(const PanelImpl&) = delete;
    PanelImpl& operator=(const PanelImpl&) = delete;

    // ---- Panel ---------------------------------------------------------------
    void* nativeHandle() override;
    void close() override;

    // ---- PanelEvents -----------------------------------------------------------
    PixelRect paint(Gdiplus::Graphics& graphics, bool full) override;
    void tick() override;
    void mouseDown(float x, float y, bool shift, bool ctrl, bool doubleClick) override;
    void mouseMove(float x, float y, bool shift) override;
    void mouseUp(float x, float y) override;
    void mouseLeave() override;
    void rightClick(float x, float y) override;
    void wheel(float x, float y, float notches, bool shift) override;
    void fileDropped(const std::string& path) override;
    void textEntryFinished(bool accepted) override;
    void browserKey(int32_t code) override;

    // ---- life cycle and window size ----------------------------------------------
    void applyKeyboardSetting();
    void setWindowScale(int32_t percent);
    // Marks everything dirty, empties the dirty areas and invalidates the window.
    void repaintEverything();

    // ---- layout and control model ----------------------------------------------------
    void layoutControls();
    void layoutMainRow();
    void layoutSoundSections();
    void layoutEffectSections();
    bool layoutChanged();
    void relayout();
    bool relayoutIfChanged();
    int32_t scaledLength(float length) const;
    PixelRect toPixelRect(const DesignRect& r) const;
    bool isControlDimmed(int32_t param) const;
    // Whether the control is drawn dimmed while it is neither hovered nor pressed.
    bool isDimmedUnlessHot(const PanelControl& control) const;

    // ---- parameter editing and undo -----------------------------------------------------
    void pushUndo();
    // Undo grouping of a one-shot edit of p: a new snapshot unless p was the
    // last parameter edited, at most 900 ms ago.
    void groupUndo(int32_t p);
    void editParameter(int32_t p, float v);
    void sendParamToHost(int32_t p, float v);
    void switchDelayToFree();
    bool applyState(const std::vector<uint8_t>& blob, bool keepModWheelTarget);
    void stepUndoRedo(std::vector<std::vector<uint8_t>>& from, std::vector<std::vector<uint8_t>>& to);

    // ---- change detection and repaint ------------------------------------------------------
    bool collectDirtyAreas();
    void requestRepaint();
    uint32_t headerHash();
    uint32_t hintHash();

    // ---- text entry, status line and hints ---------------------------------------------------
    void beginNameEntry(int32_t mode, const std::string& category);
    void finishTextEntry(bool accepted);
    void showStatus(const std::wstring& text);
    std::wstring hintText();
    std::wstring keyboardStripHint(int32_t item);
    // The hint line's text written into a fixed buffer, without allocating
    // (change detection hashes it on every tick); returns its length in units.
    size_t writeHintText(wchar_t* out, size_t capacity);
    size_t writeKeyboardStripHint(int32_t item, wchar_t* out, size_t capacity);
    // Whether a status message shows now.
    bool statusLive() const;

    // ---- pointer press dispatch and hit tests ----------------------------------------------------
    bool onPress(float x, float y, bool shift);
    bool onDoubleClick(float x, float y);
    void onCtrlClick(float x, float y);
    void beginTempoEntry(const DesignRect& rect);
    int32_t buttonAt(float x, float y);
    bool isButtonVisible(int32_t id);
    int32_t controlAt(float x, float y);
    float frequencyMarkerX(int32_t control);
    float eqPointX(int32_t point);
    float eqPointY(int32_t point);
    int32_t eqPointAt(float x, float y);
    void resetEqPoint(int32_t point);
    int32_t controllerControlAt(float x, float y);

    // ---- drags, hover and release ---------------------------------------------------------------
    void onMouseMove(float x, float y, bool shift);
    void onMouseUp();
    void dragEqPoint(float x, float y);
    int32_t paramAt(float x, float y);

    // ---- keyboard strip and sequencer grid ----------------------------------------------------------
    int32_t keyAt(float x, float y, float* velocity);
    int32_t keyboardStripItemAt(float x, float y);
    bool onKeyboardStripDown(float x, float y);
    void dragKeyboardStrip(float x, float y, bool shift);
    void playKey(int32_t note, float velocity);
    void onSequencerDown(float x, float y);
    void editSequencerStep(float x, float y);
    void setSequencerLengthFromX(float x);

    // ---- panel buttons --------------------------------------------------------------------------------
    void runButton(int32_t id);
    void suggestMorphIfOff();

    // ---- right click, choice popups, wheel, oscillator wave menu ----------------------------------------
    void onRightClick(float x, float y);
    void onWheel(float x, float y, float notches, bool shift);
    void showChoicePopup(int32_t control);
    void showWaveMenu(int32_t oscillator, const DesignRect& anchor);
    bool isSuperSaw(int32_t oscillator);

    // ---- signal-path editing -----------------------------------------------------------------------------
    bool isEffectActive(int32_t effect);
    int32_t effectTileAt(float x, float y);
    int32_t effectBoxAt(float x, float y);
    void dragEffectTile(float x);
    void dragEffectBox(float x, float y);
    void toggleEffect(int32_t effect);

    // ---- preset browser model ------------------------------------------------------------------------------
    void refilterPresets();
    bool isFavourite(const PresetListEntry& entry);
    int32_t currentPresetRow();
    int32_t factoryPresetIndex();
    void openPresetBrowser();
    bool onBrowserClick(float x, float y);
    void selectBrowserRow(int32_t row, bool closeAfter);
    void onBrowserKey(int32_t code);
    bool stepPreset(int32_t delta);
    // Loads a browser entry (a factory row or a user file); false when the file was refused.
    bool loadBrowserEntry(const PresetListEntry& entry);

    // ---- preset menus, favourites and sharing ---------------------------------------------------------------
    int32_t popupMenuAt(const std::vector<MenuItem>& items, const DesignRect& r);
    int32_t popupList(const DesignRect& r, const std::vector<std::wstring>& items, int32_t ticked);
    void selectFactoryPreset(int32_t n);
    void showQuickMenu();
    void showPresetContextMenu(int32_t entry, float x, float y);
    void toggleFavourite(const PresetListEntry& entry);
    void sharePresetAsFile();

    // ---- settings and controller menus -------------------------------------------------------------------------
    void showSettingsMenu();
    void showPage(int32_t page);
    void closeOverlayPage();
    void showCompressorPresetsMenu();
    MenuItem buildControllerMenu();
    void chooseControllerProfile(int32_t id);
    void setMapControllerKnobs(bool on);
    void toggleKeyboardStrip(bool shown);
    void tapTempo();

    // ---- morph source commands -----------------------------------------------------------------------------------
    void showRecordingsMenu();
    void openMorphFile();
    void toggleMicrophone();
    void scrollMorphWindow(int32_t direction);

    // ---- sound-design jobs ------------------------------------------------------------------------------------------
    void startNewSoundJob(std::pair<int32_t, int32_t> kindAndCharacter, bool sequenceWanted, int32_t button);
    void startVaryJob(int32_t button);
    void startPolishJob(int32_t button);
    void startInstrumentJob(int32_t type, int32_t button);
    bool reapSoundJob();

    // ---- drawn-wave editing -------------------------------------------------------------------------------------------
    void editOscillatorWave(int32_t oscillator);
    void editDrawnWave(float x, float y, bool shift);
    void commitDrawnWave();
    void showWaveFolderMenu();
    void saveEditedWave();

    // ---- sound library commands -------------------------------------------------------------------------------------------
    void rebuildPresetList();
    void loadFavourites();
    void loadPresetFile(const std::string& path);
    bool savePreset(const std::string& path, const std::string& category);
    void showSaveToMenu();
    void confirmNameEntry(const std::wstring& text);
    void openPresetFile(const std::string& path);
    std::string currentPresetCategory();
    void shareCategoryAsFile(const PresetCategory& category);
    void copyPresetAsText();
    void pastePresetFromText();

    // ---- recording analysis and drawn-wave files --------------------------------------------------------------------------
    void loadMorphFile(const std::string& path);
    void analyseMorphPart();
    void finishRecording(bool keep);
    void installMorphSource(const engine::MorphSource& source, bool keepFile);
    void applyMorphSuggestions();
    void loadWaveFile(const std::string& path, int32_t oscillator);

    // ---- painting ------------------------------------------------------------------------------------------------------------
    // The whole paint pass into the graphics wrapper (paint wraps the window's
    // graphics object in one); returns the changed window pixels.
    PixelRect paintPanel(Canvas& canvas, bool full);
    void chooseFontFamily(Canvas& canvas);
    void paintBackground(Canvas& canvas);
    // Whether an item in r is to be drawn now: always in a full repaint, else
    // when r grown by 4 units overlaps a dirty area (strictly).
    bool isDirty(const DesignRect& r) const;
    // One line of text; alignment 0 near, 1 centre, 2 far.
    void drawText(Canvas& canvas, const std::wstring& text, const DesignRect& r, float em, uint32_t colour,
                  int32_t alignment, bool bold);
    void drawButton(Canvas& canvas, int32_t id, const std::wstring& label, bool active, bool enabled);
    void drawDots(Canvas& canvas, float x, float y, bool highlighted);
    void drawWave(Canvas& canvas, const float* samples, const DesignRect& r, float lineWidth);
    void paintLogo(Canvas& canvas);
    void paintSectionTitles(Canvas& canvas);
    void paintSynthPage(Canvas& canvas);
    void paintHeader(Canvas& canvas);
    void paintMeters(Canvas& canvas);
    void paintHintLine(Canvas& canvas);
    void paintNewSoundStrip(Canvas& canvas);
    void paintKeyboardStrip(Canvas& canvas);
    void paintControl(Canvas& canvas, int32_t index);
    void paintKnob(Canvas& canvas, float cx, float cy, float radius, float value, bool bipolar, bool hot);
    void paintPercentStrip(Canvas& canvas, const PanelControl& control, bool hot);
    void paintSelector(Canvas& canvas, const PanelControl& control, bool hot);
    void paintDropdown(Canvas& canvas, int32_t id, const std::wstring& text);
    void paintWheel(Canvas& canvas, const DesignRect& r, float value, bool centred);
    // The overlay page's frame, its Done button and its controls.
    void paintPageFrame(Canvas& canvas);
    bool paintPageFramePieces(Canvas& canvas, float radius);
    void paintStepLength(Canvas& canvas, int32_t length);
    void paintStar(Canvas& canvas, float cx, float cy, float radius, bool filled, uint32_t colour);
    // Page painters by page: 0..2 wave editor, 4 sequencer, 5 morph, 6 FX, 7 voices,
    // 8 compressor, 9 controller, 10 browser (3 is painted by the pass itself).
    void paintCurrentPage(Canvas& canvas);
    void paintWaveEditor(Canvas& canvas);
    void paintSequencerPage(Canvas& canvas);
    void paintMorphPage(Canvas& canvas);
    void paintSignalPathPage(Canvas& canvas);
    void paintVoicesPage(Canvas& canvas);
    // The areas band b's moving meters repaint on the compressor page.
    void addCompressorMeterAreas(int32_t b, std::vector<DesignRect>& areas) const;
    void paintCompressorPage(Canvas& canvas);
    void paintControllerPage(Canvas& canvas);
    void paintBrowserPage(Canvas& canvas);
    // The FX page's EQ graph in eqGraph, and the compressor's crossover strip in r.
    void paintEqGraph(Canvas& canvas);
    // Its grid, and its response curve with the six points and the off message.
    void paintEqGrid(Canvas& canvas);
    void paintEqCurve(Canvas& canvas, const float* plain, float rate, int32_t selected);
    // The FX page's small picture of the distortion curve in pic.
    void paintDistortionPicture(Canvas& canvas, const DesignRect& pic);
    void paintBandStrip(Canvas& canvas, const DesignRect& r);
    // A browser column heading at x, and one tag filter row with its count.
    void paintBrowserHeading(Canvas& canvas, const std::wstring& text, float x);
    void paintBrowserTagRow(Canvas& canvas, const DesignRect& r, const char* name, bool lit, int32_t count);
    // Frees the cached background, the morph page picture, the fonts, the
    // string formats and the font family (the drawing code owns them).
    void freeDrawingResources();
    // Drops the cached background; the next paint rebuilds it.
    void dropBackground();
    // Drops the Morph page's picture of the recording; the next paint redraws it.
    void dropMorphPicture();
    bool updateSpectrum();
    void updateHarmonics();
    DesignRect controllerCellRect(const engine::ControllerMap& map, int32_t cell) const;

    // ---- members, in declaration order ------------------------------------------------------------------------------------------
    // Preset browser.
    std::vector<PresetListEntry> presetList;
    std::vector<int32_t> filteredRows;
    std::vector<std::string> collectionNames;
    PresetFilter filter;
    int32_t collection = 0;
    int32_t currentRow = -1;
    int32_t scrollRow = 0;
    int32_t tagCounts[96] = {};  // roles, styles, sounds-like words: 32 each
    std::vector<std::string> favourites;
    PresetTags currentTags;
    std::vector<uint8_t> savedState;
    std::string savedPath;
    char savedName[32] = {};
    bool browsed = false;
    PresetTags savedTags;                   // currentTags when the browser opened
    std::vector<uint8_t> browserSnapshot;   // the undo step the first load since opening pushed
    std::vector<uint8_t> browserDropped;    // the oldest step that push let go of, when the history was full
    bool undoSuspended = false;
    bool pressWasDoubleClick = false;
    // Change detection.
    bool repaintAll = true;
    std::vector<DesignRect> dirtyAreas;
    std::vector<uint32_t> controlHashes;
    uint32_t shownHeaderHash = 0;
    uint32_t shownHintHash = 0;
    int32_t lfoTab = 0;
    bool delayFilterSoftAtLayout = true;
    uint32_t controllerEventCount = 0;
    uint32_t controllerEventTick = 0;
    // Host, engine, window and microphone.
    PanelHost* host = nullptr;
    engine::Synth* synth = nullptr;
    PanelWindow* window = nullptr;  // owned
    Microphone* microphone = nullptr;  // owned
    // Drawing resources (owned, made and freed by the drawing code).
    CanvasFontFamily* fontFamily = nullptr;
    CanvasBitmap* background = nullptr;
    std::map<int32_t, CanvasFont*> fontCache;  // key round(em x 8) x 8 + style
    CanvasFormat* stringFormats[3] = {};
    // Layout.
    std::vector<PanelControl> controls;
    std::vector<PanelSection> sections;
    DesignRect buttonRects[kButtonCount];
    DesignRect waveBoxRects[3];
    DesignRect pageArea{14, 88, 1092, 412};
    DesignRect waveEditorArea{32, 140, 1056, 306};
    DesignRect sequencerGrid{72, 154, 1016, 260};
    DesignRect morphViewArea{76, 140, 1012, 154};
    int32_t homePage = kPageSynth;
    // New-sound strip and jobs.
    int32_t newSoundKind = kSoundSynth;
    int32_t newSoundCharacter = 0;
    int32_t runningJob = -1;
    bool newSoundPlayed = true;
    uint32_t jobSeedCounter = 0;
    SoundJob* job = nullptr;  // owned
    bool hostEditOpen = false;  // a pass runs inside an open host edit bracket: no job is reaped
    // FX page.
    DesignRect eqGraph;
    DesignRect effectTiles[7];
    int32_t selectedEqPoint = 2;
    bool eqDragging = false;
    bool eqGraphHovered = false;
    float eqGrabDx = 0.0f, eqGrabDy = 0.0f;
    float tilePressX = 0.0f;
    float rememberedMix[7] = {};
    float spectrumBands[75] = {};
    // The EQ graph's grid, and its response curve with the points, as pictures.
    DisplayLayer eqGridLayer, eqCurveLayer;
    // The compressor page's band panels without their meters, as pictures.
    DisplayLayer compressorBandLayers[3];
    // The crossover strip's ground and grid, low (compressor page) and tall (FX page).
    DisplayLayer bandStripLayers[2];
    SpectrumTiming spectrumTiming;
    bool spectrumSilent = true;
    // Parameters, hover, press and drag.
    float paramCache[185] = {};
    int32_t seenChangeCount = -1;
    int32_t hoveredItem = kItemNone;
    int32_t pressedControl = -1;
    int32_t page = kPageSynth;
    float dragValue = 0.0f;
    float dragX = 0.0f, dragY = 0.0f;
    DesignPoint strokeStart;
    // Undo.
    std::vector<std::vector<uint8_t>> undoStack;
    std::vector<std::vector<uint8_t>> redoStack;
    int32_t lastEditedParam = -1;
    uint32_t lastEditTick = 0;
    // Output meters.
    DesignRect outRect;
    float meterLeft = 0.0f, meterRight = 0.0f;
    // Hint line, entry box and status line.
    bool hintsShown = true;
    int32_t entryParam = 0;
    bool entryOpen = false;
    int32_t entryMode = kEntryParamValue;
    std::string entryCategory;
    std::string currentPresetPath;
    std::wstring statusText;
    uint32_t statusExpiry = 0;
    const SkinPalette* skin = nullptr;
    bool arpAtLayout = false;
    // Keyboard strip.
    bool keyboardShown = false;
    int32_t keyboardOctave = 36;
    int32_t heldNote = -1;
    int32_t stripDrag = 0;  // 0 none, 1 keys, 2 pitch wheel, 3 mod wheel, 4 tempo
    float stripPressY = 0.0f, stripStartValue = 0.0f;
    float shownPitchBend = 0.0f, shownModWheel = 0.0f;
    uint32_t keysHash = 0;
    int32_t tempoKey = 0;
    std::vector<uint32_t> tapTimes;
    // Effect order.
    uint8_t layoutOrder[7] = {0, 1, 2, 3, 4, 6, 5};
    uint8_t orderAtPress[7] = {0, 1, 2, 3, 4, 6, 5};
    DesignRect effectBoxes[7];
    int32_t draggedEffect = -1, dropTarget = -1;
    bool orderChanged = false, draggingSection = false;
    float compMetersShown[3][2] = {};
    // Sequencer grid and wave editor drags.
    int32_t sequencerRow = 0;  // 0 pitch, 1 velocity, 2 gate, 3 tie
    bool sequencerPaint = false;
    bool editDragging = false;
    uint8_t waveView = 0;  // 0 Shape, 1 Harmonics
    // Morph file.
    std::vector<float> morphFileSamples;
    double morphFileRate = 44100.0;
    float morphWindowStart = 0.0f;
    std::string morphFileName;
    CanvasBitmap* morphPageCache = nullptr;  // owned
    DisplayLayer morphPictureLayer;  // morphPageCache stretched over the view, at window pixels
    std::wstring morphMessage;
    float shownMorphPlayhead = 0.0f;
    // Wave editor.
    float editedWave[512] = {};
    float waveAtPress[512] = {};
    std::vector<std::complex<double>> harmonics;
};

// Appends one item per preset file of the category to the submenu `parent`
// (ids 10000 + index into `paths`, which gets the path appended).
void addPresetMenuItems(const PresetCategory& category, MenuItem& parent, std::vector<std::string>& paths,
                        int32_t factoryRow, PanelImpl& panel);

// Repairs any list of effect ids into a valid effect order (a permutation of
// 0..6, slot 0 first) written to `out`; returns `out`. Reads at most `count` ids.
uint8_t* normalizeEffectOrder(uint8_t out[7], const uint8_t* ids, int32_t count);

// ---- process-wide editor values (shared by every editor of the process) ----------

// The UI scale 1.0..2.0: the "Scale" setting (default from the system scaling),
// read once per process.
float uiScale();
// Sets the process-wide scale (not limited); the window-size menu uses it.
void setUiScale(float scale);
// Whether the keyboard strip is shown for this host kind ("App keyboard" for
// the standalone program, default shown; "Keyboard" for the plug-ins, default
// hidden), read once per process.
bool keyboardStripFlag(bool standalone);
void setKeyboardStripFlag(bool standalone, bool shown);
// The skin index 0..2 ("Skin", default 0), read once per process.
int32_t skinIndex();
void setSkinIndex(int32_t index);

// ---- seams for tests and developer tools --------------------------------------------

// Makes the editor's native window. createPanel uses createPanelWindow unless a
// test or tool installed another maker (null restores it).
using PanelWindowFactory = std::unique_ptr<PanelWindow> (*)(void* parent, int32_t width, int32_t height,
                                                           PanelEvents* events);
void setPanelWindowFactory(PanelWindowFactory factory);
// Tests only: forgets the process-wide scale, keyboard-strip flags and skin
// index, so the next editor reads the settings again.
void resetPanelProcessState();
