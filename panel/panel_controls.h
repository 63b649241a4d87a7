// The editor's layout vocabulary: rectangles in design units (1120 x 672, 780
// with the keyboard strip), pages, control kinds, control cells, titled sections,
// the fixed buttons and the ids of what the pointer is over.
#pragma once

#include <cstdint>

// A rectangle in design units; contains (px, py) when x <= px < x + width and
// y <= py < y + height.
struct DesignRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct DesignPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Design space: 1120 units wide, 672 high, 780 with the keyboard strip below.
constexpr float kDesignWidth = 1120.0f;
constexpr float kDesignHeight = 672.0f;
constexpr float kDesignHeightWithKeyboard = 780.0f;

// PanelImpl::page. 0..2 the wave editors of oscillators 1..3, 3 Synth,
// 4 Sequencer, 5 Morph, 6 FX, 7 voices view, 8 compressor, 9 controller
// mapping, 10 preset browser. The home page is one of 3..6; the others are
// overlay pages that return to it.
enum PanelPage : int32_t {
    kPageWave1 = 0,
    kPageWave2 = 1,
    kPageWave3 = 2,
    kPageSynth = 3,
    kPageSequencer = 4,
    kPageMorph = 5,
    kPageFx = 6,
    kPageVoices = 7,
    kPageCompressor = 8,
    kPageController = 9,
    kPageBrowser = 10,
};

// PanelControl::kind; every choice parameter is a selector.
enum ControlKind : int32_t {
    kControlKnob = 0,
    kControlLargeKnob = 1,
    kControlSlider = 2,
    kControlSelector = 3,
    kControlLengthMarker = 4,
    kControlPercentStrip = 5,
    kControlCrossover = 6,
};

// One control cell of the layout.
struct PanelControl {
    int32_t param = 0;
    int32_t kind = kControlKnob;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int32_t page = -1;               // -1: the bottom row, shown on every page
    const wchar_t* label = nullptr;  // null: the parameter's short name
    DesignRect rect() const { return {x, y, width, height}; }
};

// One titled section of the layout.
struct PanelSection {
    const char* title = nullptr;
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    int32_t effect = -1;  // EffectId of an FX page section
    int32_t page = -1;
    DesignRect rect() const { return {x, y, width, height}; }
};

// ButtonId: 0..84, one rectangle each in PanelImpl::buttonRects.
constexpr int32_t kButtonCount = 85;

// PanelItemId: what the pointer is over. 0..n-1 a control index,
// 1000 + ButtonId, 2000 + EffectId a signal-path tile, 2100 + EffectId an
// effect section's title bar, 3000..3003 the keyboard strip's keys, pitch
// wheel, mod wheel and tempo box; -1 nothing.
constexpr int32_t kItemNone = -1;
constexpr int32_t kItemButton = 1000;
constexpr int32_t kItemEffectTile = 2000;
constexpr int32_t kItemEffectBox = 2100;
constexpr int32_t kItemKey = 3000;
constexpr int32_t kItemPitchWheel = 3001;
constexpr int32_t kItemModWheel = 3002;
constexpr int32_t kItemTempoBox = 3003;

// What the one-line entry box edits.
enum TextEntryMode : int32_t {
    kEntryParamValue = 0,
    kEntryPresetName = 1,
    kEntryCategoryName = 2,
    kEntryTempo = 3,
};

// The six points of the EQ graph, in point order: frequency, gain and width
// parameters (-1 none) and the name shown.
struct EqPoint {
    int32_t frequencyParam;
    int32_t gainParam;
    int32_t widthParam;
    const wchar_t* name;
};
inline constexpr EqPoint kEqPoints[6] = {
    {158, -1, -1, L"Low cut"},    {159, 160, -1, L"Low shelf"}, {161, 162, 163, L"Bell 1"},
    {164, 165, 166, L"Bell 2"},   {167, 168, -1, L"High shelf"}, {169, -1, -1, L"High cut"},
};

// The keyboard strip: which semitones of an octave are black keys, and the
// position of each semitone's white key (or of the white key a black one
// follows) within the octave.
inline constexpr bool kBlackKeys[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
inline constexpr int32_t kWhiteKeyIndex[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};

// Per EffectId (Distortion, Phaser, Chorus, Delay, Reverb, Compressor, EQ): the
// parameter that switches the effect (its Mix, or "EQ"), and the mix a tile
// click gives effects 0..5 when none was remembered.
inline constexpr int32_t kEffectOnParam[7] = {38, 42, 45, 49, 53, 84, 157};
inline constexpr float kEffectDefaultMix[6] = {0.35f, 0.4f, 0.4f, 0.25f, 0.25f, 1.0f};
