// The editor's layout: every control cell of every page, the titled sections and
// the button rectangles in design units, rebuilt only when what it depends on changes.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"
#include "panel/panel_impl.h"

namespace {

// The 85 fixed button rectangles, indexed by ButtonId (x, y, width, height).
// Rows that depend on a loop (oscillator title bars, LFO tabs, ...) are filled
// in by layoutButtons below.
void layoutButtons(DesignRect* b, bool compressorPage) {
    // Clears the whole table first, so an id without a line below has an empty rectangle and not
    // one from an earlier layout.
    for (int i = 0; i < kButtonCount; ++i) b[i] = DesignRect{0, 0, 0, 0};
    b[0] = {290, 20, 24, 32};
    b[1] = {315, 20, 172, 32};
    b[2] = {514, 20, 24, 32};
    b[80] = {488, 20, 25, 32};
    b[3] = {544, 20, 50, 32};
    b[4] = {604, 20, 50, 32};
    b[5] = {656, 20, 50, 32};
    b[6] = {720, 20, 74, 32};
    b[7] = {796, 20, 98, 32};
    b[8] = {896, 20, 74, 32};
    b[9] = {972, 20, 52, 32};
    b[10] = {1036, 20, 70, 32};
    b[11] = {24, 540, 92, 26};
    b[12] = {120, 540, 98, 26};
    b[13] = {222, 540, 102, 26};
    b[14] = {24, 576, 144, 36};
    b[15] = {174, 576, 72, 36};
    b[16] = {252, 576, 72, 36};
    // Each pass sets one button in each of four groups of three. For n = 1, x0 is 310, which gives
    // button 18 at x 508, 21 at 1027, 24 at 320 and 27 at 100.
    for (int n = 0; n < 3; ++n) {
        const float x0 = 14.0f + 296.0f * static_cast<float>(n);
        b[17 + n] = {x0 + 198, 94, 72, 22};
        b[20 + n] = {992.0f + 35.0f * static_cast<float>(n), 279, 33, 21};
        b[23 + n] = {x0 + 10, 122, 88, 98};
        b[26 + n] = {32.0f + 68.0f * static_cast<float>(n), 100, 66, 28};
    }
    b[29] = {254, 100, 74, 28};
    b[30] = {330, 100, 94, 28};
    // The gap between the third and fourth shape is for button 36: the third ends at 342, button
    // 36 runs from 346 to 434, and the fourth starts at 438.
    const float shapeX[5] = {112, 190, 268, 438, 516};
    for (int i = 0; i < 5; ++i) b[31 + i] = {shapeX[i], 460, 74, 28};
    b[36] = {346, 460, 88, 28};
    b[37] = {608, 460, 74, 28};
    b[38] = {686, 460, 92, 28};
    b[39] = {782, 460, 74, 28};
    b[40] = {874, 460, 84, 28};
    b[41] = {962, 460, 84, 28};
    b[42] = {898, 100, 84, 28};
    // Overlaps button 45 at x 1004 in the same row. That works because isButtonVisible shows 45 on
    // the sequencer page only and 43 not there; showing both would let 43 win in buttonAt, as the
    // lower id.
    b[43] = {988, 100, 100, 28};
    b[44] = {32, 100, 90, 28};
    b[67] = {130, 100, 108, 28};
    b[68] = {240, 100, 124, 28};
    b[45] = {1004, 100, 84, 28};
    for (int i = 0; i < 3; ++i) b[46 + i] = {890.0f + 68.0f * static_cast<float>(i), 100, 64, 30};
    b[49] = {32, 100, 220, 30};
    b[50] = {258, 100, 84, 30};
    b[51] = {346, 100, 84, 30};
    b[52] = {32, 458, 76, 28};
    b[53] = {112, 458, 76, 28};
    // The six buttons span x 174 to 946, the same as the percent strip that layoutMorphPage puts
    // above them, so the two have to be moved together.
    for (int i = 0; i < 6; ++i) b[54 + i] = {174.0f + 130.0f * static_cast<float>(i), 372, 122, 32};
    b[60] = {740, 462, 124, 26};
    // The presets button sits in the compressor section on the FX page and in the
    // page's top row on the compressor page.
    b[61] = compressorPage ? DesignRect{32, 100, 90, 28} : DesignRect{740, 430, 124, 26};
    b[62] = {648, 454, 62, 24};
    b[63] = {314, 186, 56, 22};
    b[64] = {672, 186, 56, 22};
    b[65] = {1030, 186, 56, 22};
    b[66] = {32, 100, 400, 28};
    b[69] = {440, 100, 132, 28};
    b[70] = {32, 100, 190, 28};
    b[71] = {502, 100, 176, 28};
    b[72] = {686, 100, 128, 28};
    b[73] = {822, 100, 100, 28};
    // Rows 28 apart and 24 high: the first starts at y 318, the last at 458.
    for (int i = 0; i < 6; ++i) b[74 + i] = {32, 318.0f + 28.0f * static_cast<float>(i), 150, 24};
    b[81] = {1008, 647, 96, 22};
    // Buttons 82 to 84 lie below y 672, where the window ends without the keyboard, and
    // isButtonVisible shows them only together with it.
    b[82] = {86, 714, 37, 28};
    b[83] = {125, 714, 37, 28};
    b[84] = {1028, 736, 76, 26};
}

// Delay Filter (131) reads Soft when its choice index is 0; negative values count as 0.
bool delayFilterIsSoft(float value) {
    // Clamps before rounding to one of seven choices: 0.08 * 6 = 0.48 rounds to 0 and reads Soft,
    // 0.09 * 6 = 0.54 rounds to 1 and does not. A value that is not a number ends as 0, because
    // std::max keeps its first argument when the comparison fails.
    const float v = std::max(0.0f, std::min(value, 1.0f));
    return std::lround(v * 6.0f) == 0;
}

// Appends one control cell; every choice parameter becomes a selector.
void addControl(std::vector<PanelControl>& controls, int32_t param, int32_t kind, float x, float y, float width,
                float height, int32_t onPage, const wchar_t* label = nullptr) {
    // The parameter table overrides the caller here, so the kind passed in holds only for
    // parameters that are not choices.
    if (engine::kParams[param].kind == engine::ParamKind::Choice) kind = kControlSelector;
    PanelControl c;
    c.param = param;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.page = onPage;
    c.label = label;
    controls.push_back(c);
}

// An effect of -1 marks a section that belongs to no effect, and a page of -1 one that shows on
// all pages. Sections with an effect number also supply that effect's box in layoutEffectSections.
void addSection(std::vector<PanelSection>& sections, const char* title, float x, float y, float width, float height,
                int32_t effect, int32_t onPage) {
    PanelSection s;
    s.title = title;
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    s.effect = effect;
    s.page = onPage;
    sections.push_back(s);
}

// Declared here because layoutControls calls them; the definitions stand in the second unnamed
// namespace at the end, which is the same namespace within one source file.
void layoutSequencerPage(std::vector<PanelControl>& controls, bool arpAtLayout);
void layoutMorphPage(std::vector<PanelControl>& controls);
void layoutVoicesPage(std::vector<PanelControl>& controls);
void layoutCompressorPage(std::vector<PanelControl>& controls);

}  // namespace

// Rebuilds the cells of all pages, not just the current one, so hit tests have to filter by page.
// Control indices from before the call are void afterwards: pressedControl is carried over here,
// while hoveredItem is left to relayout.
void PanelImpl::layoutControls() {
    // The grabbed control is found again in the new list; a drag whose control is
    // gone (a loaded sound changed the layout under it) ends its host bracket here.
    const bool pressed = pressedControl >= 0 && pressedControl < static_cast<int32_t>(controls.size());
    // A copy and not a reference, because the list it comes from is cleared on the next line.
    const PanelControl grabbed = pressed ? controls[pressedControl] : PanelControl{};
    controls.clear();
    sections.clear();

    // What the layout is built for, compared by layoutChanged.
    uint8_t order[engine::kEffectCount];
    // These three values are stored before the page functions run, since those read the stored
    // copies and not the engine. One pass therefore works from one state, even if the engine
    // changes in the middle of it.
    engine::unpackEffectOrder(synth->fx.order.load(std::memory_order_relaxed), order);
    std::copy(order, order + engine::kEffectCount, layoutOrder);
    delayFilterSoftAtLayout = delayFilterIsSoft(synth->params[131].load(std::memory_order_relaxed));
    arpAtLayout = synth->params[178].load(std::memory_order_relaxed) > 0.5f;

    layoutButtons(buttonRects, page == kPageCompressor);
    // The same rectangles as buttons 23 to 25, so a change to one set has to be made in the other.
    for (int i = 0; i < 3; ++i) waveBoxRects[i] = {24.0f + 296.0f * static_cast<float>(i), 122, 88, 98};
    outRect = {1028, 508, 78, 132};

    layoutMainRow();
    layoutSoundSections();
    layoutEffectSections();
    layoutSequencerPage(controls, arpAtLayout);
    layoutMorphPage(controls);
    layoutVoicesPage(controls);
    layoutCompressorPage(controls);

    // If the old index was already outside the list, nothing is searched and no edit is ended, but
    // the press is still dropped and the mouse capture released.
    if (pressedControl >= 0) {
        int32_t found = -1;
        for (size_t i = 0; i < controls.size() && pressed; ++i) {
            const PanelControl& c = controls[i];
            // The position is needed because a parameter can have two cells of one kind on one
            // page: 34 sits in both the filter section and the first LFO panel. Exact comparison
            // of floats works, as an unchanged cell is computed from the same constants. A cell
            // that moved counts as gone: the knob for 56 goes from x 304 to 198 when parameter 178
            // turns on, which ends its drag.
            if (c.param == grabbed.param && c.page == grabbed.page && c.kind == grabbed.kind && c.x == grabbed.x &&
                c.y == grabbed.y) {
                found = static_cast<int32_t>(i);
                break;
            }
        }
        // The drag state goes first: releasing the capture reports a release at once.
        pressedControl = found;
        if (found < 0) {
            // Closes the edit for the grabbed parameter from the copy, as its cell no longer
            // exists.
            if (pressed) host->endEdit(grabbed.param);
            if (window) window->setMouseCapture(false);
        }
    }
}

// Everything here has page -1 and stays visible under all pages.
void PanelImpl::layoutMainRow() {
    addSection(sections, "NEW SOUND", 14, 508, 320, 132, -1, -1);
    addSection(sections, "SHAPE", 341, 508, 680, 132, -1, -1);
    addSection(sections, "OUT", 1028, 508, 78, 132, -1, -1);
    // Parameters 170 to 177, spaced 84 apart: the last cell runs from 933 to 1017 and still fits
    // the section, which ends at 1021.
    for (int i = 0; i < 8; ++i) addControl(controls, 170 + i, kControlKnob, 345.0f + 84.0f * static_cast<float>(i), 534, 84, 100, -1);
    addControl(controls, 65, kControlKnob, 1034, 548, 66, 62, -1);
    addControl(controls, 69, kControlSelector, 1035, 613, 64, 20, -1, L"Mono low");
}

// Has to test the same values by the same rules as layoutControls stores them; a different
// threshold would report a change again after each rebuild. The page, the LFO tab and the selected
// EQ point also shape the layout but are not compared, so changing one of them needs a relayout of
// its own.
bool PanelImpl::layoutChanged() {
    uint8_t order[engine::kEffectCount];
    engine::unpackEffectOrder(synth->fx.order.load(std::memory_order_relaxed), order);
    for (int k = 0; k < engine::kEffectCount; ++k)
        if (order[k] != layoutOrder[k]) return true;
    if (delayFilterIsSoft(synth->params[131].load(std::memory_order_relaxed)) != delayFilterSoftAtLayout) return true;
    return (synth->params[178].load(std::memory_order_relaxed) > 0.5f) != arpAtLayout;
}

void PanelImpl::relayout() {
    layoutControls();
    dropBackground();
    // The hovered index referred to the old list and could now name another control, so it is
    // cleared until the next hit test.
    hoveredItem = -1;
    repaintEverything();
}

// Returns true if the layout was rebuilt, which tells the caller that control indices it holds are
// no longer valid.
bool PanelImpl::relayoutIfChanged() {
    if (!layoutChanged()) return false;
    relayout();
    return true;
}

int32_t PanelImpl::scaledLength(float length) const {
    return static_cast<int32_t>(std::lround(length * uiScale()));
}

// Rounds outward, so the result covers each pixel the rectangle touches, and cuts it to the
// window. At scale 1.5, x 315 with width 172 runs from 472.5 to 730.5 and becomes pixels 472 to
// 731, a width of 259.
PixelRect PanelImpl::toPixelRect(const DesignRect& r) const {
    const float s = uiScale();
    const int32_t right = windowWidth();
    // The design height is 780 units with the keyboard strip and 672 without it.
    const int32_t bottom = static_cast<int32_t>(std::lround((keyboardShown ? 780.0f : 672.0f) * s));
    const int32_t x0 = std::max(0, static_cast<int32_t>(std::floor(r.x * s)));
    const int32_t y0 = std::max(0, static_cast<int32_t>(std::floor(r.y * s)));
    const int32_t x1 = std::min(right, static_cast<int32_t>(std::ceil((r.x + r.width) * s)));
    const int32_t y1 = std::min(bottom, static_cast<int32_t>(std::ceil((r.y + r.height) * s)));
    PixelRect p;
    p.x = x0;
    p.y = y0;
    p.width = x1 - x0;
    p.height = y1 - y0;
    return p;
}

// Works from the cached normalized values, so the thresholds are positions between 0 and 1 and not
// choice indices.
bool PanelImpl::isControlDimmed(int32_t param) const {
    const float* v = paramCache;
    switch (param) {
    case 62: case 63: case 64: case 135: case 136: case 137:
        return v[60] < 0.25f;  // Morph Mode Off
    case 125: case 126:
        return v[66] < 0.25f;  // Voice Mode Poly
    case 129: {
        // Free Time counts only while Delay Time reads Free.
        if (v[46] < 0.0f) return true;
        // Free is the last of nine choices, index 8: 0.94 * 8 = 7.52 rounds to 8 and leaves the
        // control lit, 0.93 * 8 = 7.44 rounds to 7 and dims it.
        return std::lround(std::min(v[46], 1.0f) * 8.0f) != 8;
    }
    case 133:
        return v[131] <= 0.0f;  // Delay Filter Soft
    case 147: case 149: case 154: case 156:
        // Relies on each amount directly following its target in the parameter numbering: 146 and
        // 147, 148 and 149, 153 and 154, 155 and 156.
        return v[param - 1] <= 0.0f;  // its target is Off
    default:
        return false;
    }
}

void PanelImpl::layoutSoundSections() {
    const int32_t kSynth = kPageSynth;
    addSection(sections, "OSC 1", 14, 88, 286, 176, -1, kSynth);
    addSection(sections, "OSC 2", 310, 88, 286, 176, -1, kSynth);
    addSection(sections, "OSC 3", 606, 88, 286, 176, -1, kSynth);
    addSection(sections, "VOICE", 902, 88, 204, 176, -1, kSynth);
    addSection(sections, "FILTER", 14, 272, 410, 228, -1, kSynth);
    addSection(sections, "FILTER ENVELOPE", 434, 272, 198, 228, -1, kSynth);
    addSection(sections, "AMP ENVELOPE", 642, 272, 198, 228, -1, kSynth);
    addSection(sections, "LFO", 850, 272, 256, 228, -1, kSynth);

    // Oscillators: wave selector, an upper and a lower row of four knobs.
    static const int32_t kWave[3] = {0, 6, 107};
    // The numbers are written out because they do not run evenly from one oscillator to the next:
    // 1 to 4, 7 to 10, then 108 to 111. Each column holds the same place in all three sections.
    static const int32_t kUpper[3][4] = {{1, 2, 3, 4}, {7, 8, 9, 10}, {108, 109, 110, 111}};
    static const int32_t kLower[3][4] = {{5, 71, 119, 122}, {11, 74, 120, 123}, {112, 113, 121, 124}};
    for (int n = 0; n < 3; ++n) {
        // The same 296 step as the section frames and layoutButtons use, so the three have to
        // change together. For n = 1 the third knob of a row is at 310 + 101 + 91 = 502.
        const float x0 = 14.0f + 296.0f * static_cast<float>(n);
        addControl(controls, kWave[n], kControlSelector, x0 + 10, 226, 88, 24, kSynth);
        for (int c = 0; c < 4; ++c)
            addControl(controls, kUpper[n][c], kControlKnob, x0 + 101 + 45.5f * static_cast<float>(c), 120, 45, 66, kSynth);
        for (int c = 0; c < 4; ++c)
            addControl(controls, kLower[n][c], kControlKnob, x0 + 101 + 45.5f * static_cast<float>(c), 191, 45, 66, kSynth);
    }

    // VOICE.
    static const int32_t kVoiceTop[3] = {12, 13, 14};
    static const int32_t kVoiceBottom[3] = {66, 15, 59};
    for (int c = 0; c < 3; ++c) addControl(controls, kVoiceTop[c], kControlKnob, 908.0f + 64.0f * static_cast<float>(c), 120, 64, 66, kSynth);
    for (int c = 0; c < 3; ++c) addControl(controls, kVoiceBottom[c], kControlKnob, 908.0f + 64.0f * static_cast<float>(c), 191, 64, 66, kSynth);

    // FILTER.
    addControl(controls, 16, kControlSelector, 28, 310, 136, 24, kSynth);
    // Sits in the section's title row, 7 units below its top edge, and not among the knobs.
    addControl(controls, 183, kControlSelector, 300, 279, 112, 22, kSynth);
    addControl(controls, 17, kControlLargeKnob, 28, 344, 136, 146, kSynth);
    static const int32_t kFilterTop[4] = {18, 19, 22, 142};
    static const int32_t kFilterBottom[4] = {20, 21, 67, 34};
    for (int c = 0; c < 4; ++c) addControl(controls, kFilterTop[c], kControlKnob, 172.0f + 62.0f * static_cast<float>(c), 314, 62, 68, kSynth);
    for (int c = 0; c < 4; ++c)
        addControl(controls, kFilterBottom[c], kControlKnob, 172.0f + 62.0f * static_cast<float>(c), 406, 62, 68, kSynth,
                   kFilterBottom[c] == 34 ? L"LFO amt" : nullptr);

    // The two envelopes as sliders.
    for (int c = 0; c < 4; ++c) addControl(controls, 23 + c, kControlSlider, 447.0f + 43.0f * static_cast<float>(c), 306, 43, 186, kSynth);
    for (int c = 0; c < 4; ++c) addControl(controls, 27 + c, kControlSlider, 655.0f + 43.0f * static_cast<float>(c), 306, 43, 186, kSynth);

    // The LFO panel of the chosen tab.
    if (lfoTab <= 0 || lfoTab > 2) {
        addControl(controls, 31, kControlSelector, 868, 314, 100, 24, kSynth);
        addControl(controls, 68, kControlSelector, 868, 350, 100, 24, kSynth);
        addControl(controls, 32, kControlKnob, 1008, 314, 72, 68, kSynth);
        for (int c = 0; c < 3; ++c) addControl(controls, 33 + c, kControlKnob, 864.0f + 78.0f * static_cast<float>(c), 408, 72, 68, kSynth);
    } else {
        // The other two LFOs are blocks of seven in the same order, 143 to 149 and 150 to 156, so
        // one base number serves the whole panel. isControlDimmed depends on that order too.
        const int32_t b = lfoTab == 1 ? 143 : 150;  // Wave, Sync, Rate, Target A, Amount A, Target B, Amount B
        addControl(controls, b, kControlSelector, 868, 314, 100, 24, kSynth);
        addControl(controls, b + 1, kControlSelector, 868, 350, 100, 24, kSynth);
        addControl(controls, b + 2, kControlKnob, 1008, 314, 72, 68, kSynth);
        addControl(controls, b + 3, kControlSelector, 861, 394, 113, 24, kSynth);
        addControl(controls, b + 4, kControlKnob, 881, 424, 72, 68, kSynth);
        addControl(controls, b + 5, kControlSelector, 982, 394, 113, 24, kSynth);
        addControl(controls, b + 6, kControlKnob, 1002, 424, 72, 68, kSynth);
    }
}

// Needs layoutOrder and delayFilterSoftAtLayout, which layoutControls stores before the call. The
// effect numbers given to the sections index effectBoxes and effectTiles; EQ is 6 and the
// compressor 5, although EQ is added first.
void PanelImpl::layoutEffectSections() {
    const int32_t kFx = kPageFx;
    addSection(sections, "DISTORTION", 14, 128, 231, 182, 0, kFx);
    addSection(sections, "PHASER", 252, 128, 231, 182, 1, kFx);
    addSection(sections, "CHORUS", 490, 128, 231, 182, 2, kFx);
    addSection(sections, "DELAY", 728, 128, 378, 182, 3, kFx);
    addSection(sections, "REVERB", 14, 318, 231, 182, 4, kFx);
    addSection(sections, "EQ", 252, 318, 469, 182, 6, kFx);
    addSection(sections, "COMPRESSOR", 728, 318, 378, 182, 5, kFx);
    // The sections stay where they are whatever the order; only the tiles follow it.
    for (const PanelSection& s : sections)
        if (s.effect >= 0) effectBoxes[s.effect] = {s.x, s.y, s.width, s.height};
    for (int k = 0; k < engine::kEffectCount; ++k) {
        // Slot k of the order holds an effect number, so the tile of that effect moves to the
        // slot's place: slot 2 is at x 388.4. A number out of range is skipped, as it would write
        // past the tile array.
        const int e = layoutOrder[k];
        if (e < engine::kEffectCount) effectTiles[e] = {100.0f + 144.2f * static_cast<float>(k), 88, 134, 30};
    }
    const DesignRect& eqBox = effectBoxes[6];
    // Measured from the EQ box, so it follows the section: x 262 to 564, just short of the point's
    // knobs at 568.
    eqGraph = {eqBox.x + 10, eqBox.y + 30, 302, 144};

    // DISTORTION.
    addControl(controls, 36, kControlSelector, 20, 158, 146, 70, kFx);
    addControl(controls, 37, kControlKnob, 20, 232, 73, 70, kFx);
    addControl(controls, 127, kControlKnob, 93, 232, 73, 70, kFx);
    addControl(controls, 38, kControlKnob, 166, 232, 73, 70, kFx);
    // PHASER.
    addControl(controls, 39, kControlKnob, 258, 158, 73, 70, kFx);
    addControl(controls, 40, kControlKnob, 331, 158, 73, 70, kFx);
    addControl(controls, 41, kControlKnob, 404, 158, 73, 70, kFx);
    addControl(controls, 138, kControlKnob, 258, 232, 73, 70, kFx);
    addControl(controls, 42, kControlKnob, 404, 232, 73, 70, kFx);
    // CHORUS.
    addControl(controls, 128, kControlSelector, 496, 158, 146, 70, kFx);
    addControl(controls, 43, kControlKnob, 496, 232, 73, 70, kFx);
    addControl(controls, 44, kControlKnob, 569, 232, 73, 70, kFx);
    addControl(controls, 45, kControlKnob, 642, 232, 73, 70, kFx);
    // DELAY: the cell at 880, 232 is Tone for the Soft filter, Cutoff for the others.
    addControl(controls, 46, kControlSelector, 734, 158, 73, 70, kFx);
    addControl(controls, 129, kControlKnob, 807, 158, 73, 70, kFx);
    addControl(controls, 47, kControlKnob, 880, 158, 73, 70, kFx);
    addControl(controls, 130, kControlSelector, 953, 158, 146, 70, kFx);
    addControl(controls, 131, kControlSelector, 734, 232, 146, 70, kFx);
    // One cell with two possible parameters. This choice is why layoutChanged watches the filter
    // setting; without that the knob would go on editing the wrong one.
    addControl(controls, delayFilterSoftAtLayout ? 48 : 132, kControlKnob, 880, 232, 73, 70, kFx);
    addControl(controls, 133, kControlKnob, 953, 232, 73, 70, kFx);
    addControl(controls, 49, kControlKnob, 1026, 232, 73, 70, kFx);
    // REVERB.
    addControl(controls, 50, kControlKnob, 20, 348, 73, 70, kFx);
    addControl(controls, 51, kControlKnob, 93, 348, 73, 70, kFx);
    addControl(controls, 52, kControlKnob, 166, 348, 73, 70, kFx);
    addControl(controls, 134, kControlKnob, 20, 422, 73, 70, kFx);
    addControl(controls, 53, kControlKnob, 166, 422, 73, 70, kFx);
    // EQ: the knobs of the selected point.
    const EqPoint& point = kEqPoints[std::clamp(selectedEqPoint, 0, 5)];
    addControl(controls, point.frequencyParam, kControlKnob, 568, 348, 73, 70, kFx, L"Freq");
    // A point without a gain or width parameter leaves that cell empty, and the other knobs keep
    // their places.
    if (point.gainParam >= 0) addControl(controls, point.gainParam, kControlKnob, 641, 348, 73, 70, kFx, L"Gain");
    if (point.widthParam >= 0) addControl(controls, point.widthParam, kControlKnob, 568, 422, 73, 70, kFx, L"Q");
    // COMPRESSOR: the two band splits share one strip.
    addControl(controls, 85, kControlCrossover, 738, 348, 358, 70, kFx);
    addControl(controls, 86, kControlCrossover, 738, 348, 358, 70, kFx);
    addControl(controls, 83, kControlKnob, 880, 422, 73, 70, kFx);
    addControl(controls, 88, kControlKnob, 953, 422, 73, 70, kFx);
    addControl(controls, 84, kControlKnob, 1026, 422, 73, 70, kFx);
}

namespace {

void layoutSequencerPage(std::vector<PanelControl>& controls, bool arpAtLayout) {
    const int32_t kSeq = kPageSequencer;
    // Parameter 56 has two cells on this page, this marker strip and a knob below. Their kinds
    // differ, which keeps a grabbed one from being mistaken for the other after a rebuild.
    addControl(controls, 56, kControlLengthMarker, 72, 134, 1016, 19, kSeq);
    // Six cells 122 apart, or eight cells 114 apart once parameter 178 is on. The shared
    // parameters 55 to 58 change place between the two, so a drag on one of them ends when the
    // mode switches.
    if (!arpAtLayout) {
        addControl(controls, 55, kControlSelector, 182, 426, 78, 68, kSeq);
        addControl(controls, 56, kControlKnob, 304, 426, 78, 68, kSeq);
        addControl(controls, 57, kControlKnob, 426, 426, 78, 68, kSeq);
        addControl(controls, 58, kControlKnob, 548, 426, 78, 68, kSeq);
        addControl(controls, 125, kControlSelector, 670, 426, 104, 68, kSeq);
        addControl(controls, 126, kControlSelector, 818, 426, 78, 68, kSeq);
    } else {
        addControl(controls, 55, kControlSelector, 84, 426, 78, 68, kSeq);
        addControl(controls, 56, kControlKnob, 198, 426, 78, 68, kSeq);
        addControl(controls, 57, kControlKnob, 312, 426, 78, 68, kSeq);
        addControl(controls, 58, kControlKnob, 426, 426, 78, 68, kSeq);
        addControl(controls, 179, kControlSelector, 540, 426, 112, 68, kSeq);
        addControl(controls, 180, kControlKnob, 688, 426, 78, 68, kSeq);
        addControl(controls, 181, kControlKnob, 802, 426, 78, 68, kSeq);
        addControl(controls, 182, kControlSelector, 916, 426, 78, 68, kSeq);
    }
}

void layoutMorphPage(std::vector<PanelControl>& controls) {
    const int32_t kMorph = kPageMorph;
    addControl(controls, 61, kControlPercentStrip, 174, 310, 772, 46, kMorph);
    static const int32_t kMorphKnobs[6] = {136, 137, 135, 62, 63, 64};
    // The steps are 86 units within each group of three and 100 between the third and fourth,
    // which separates the two groups.
    static const float kX[6] = {562, 648, 734, 834, 920, 1006};
    for (int i = 0; i < 6; ++i) addControl(controls, kMorphKnobs[i], kControlKnob, kX[i], 420, 84, 74, kMorph);
}

void layoutVoicesPage(std::vector<PanelControl>& controls) {
    const int32_t kVoices = kPageVoices;
    // Most of these parameters also have a cell on the synth page, in another order. The page
    // number tells the two cells apart when a grabbed control is looked up again.
    static const int32_t kRow[3][7] = {{71, 2, 3, 4, 119, 122, 5},
                                       {74, 75, 76, 77, 120, 123, 11},
                                       {113, 114, 115, 116, 121, 124, 112}};
    static const int32_t kSpread[3] = {72, 78, 117};
    static const int32_t kStack[3] = {73, 79, 118};
    for (int n = 0; n < 3; ++n) {
        // Rows at y 140, 228 and 316, one for each oscillator. The last knob of a row ends at 808,
        // before the selector at 816.
        const float y = 140.0f + 88.0f * static_cast<float>(n);
        for (int c = 0; c < 7; ++c) addControl(controls, kRow[n][c], kControlKnob, 362.0f + 64.0f * static_cast<float>(c), y, 62, 68, kVoices);
        addControl(controls, kSpread[n], kControlSelector, 816, y + 4, 136, 59, kVoices);
        addControl(controls, kStack[n], kControlSelector, 954, y + 4, 144, 59, kVoices);
    }
    addControl(controls, 80, kControlKnob, 376, 422, 72, 70, kVoices);
    addControl(controls, 81, kControlKnob, 487, 422, 72, 70, kVoices);
    addControl(controls, 82, kControlKnob, 598, 422, 72, 70, kVoices);
}

void layoutCompressorPage(std::vector<PanelControl>& controls) {
    const int32_t kComp = kPageCompressor;
    // Each of the three bands owns six consecutive parameters: 89 to 94, 95 to 100 and 101 to 106.
    // For b = 1 and c = 2 that is parameter 97 at x 505.
    for (int b = 0; b < 3; ++b)
        for (int c = 0; c < 6; ++c)
            addControl(controls, 89 + 6 * b + c, kControlKnob, 33.0f + 358.0f * static_cast<float>(b) + 57.0f * static_cast<float>(c), 321, 57,
                       70, kComp);
    // The same two markers as on the FX page, on a strip 1056 wide instead of 358.
    // frequencyMarkerX takes the width from the cell, so both strips work without further code.
    addControl(controls, 85, kControlCrossover, 32, 138, 1056, 34, kComp);
    addControl(controls, 86, kControlCrossover, 32, 138, 1056, 34, kComp);
    static const int32_t kRow[6] = {85, 86, 83, 87, 88, 84};
    // The two split frequencies come again here as knobs, next to their markers, so either cell
    // changes the same parameter.
    for (int c = 0; c < 6; ++c) addControl(controls, kRow[c], kControlKnob, 224.0f + 120.0f * static_cast<float>(c), 428, 72, 68, kComp);
}

}  // namespace
