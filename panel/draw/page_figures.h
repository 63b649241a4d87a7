// The arithmetic and texts of the wave editor, voices view, compressor,
// controller mapping and preset browser pages, apart from their drawing.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "panel/panel_controls.h"
#include "panel/preset_filter.h"

namespace engine {
struct ControllerControl;
struct ControllerMap;
}  // namespace engine
struct PresetListEntry;

// ---- wave editor ------------------------------------------------------------------

// Bar height share of a harmonic: min(sqrt(|h| / 1.28), 1), 0 for NaN.
float harmonicBarLevel(std::complex<double> h);
// Harmonics 1..9 and every fourth from 12 carry their number.
bool harmonicNumberShown(int32_t harmonic);
// The 512 points of the drawn wave in the display `area`; a NaN sample sits on
// the centre line and samples are limited to +-8 (far outside, clipped away).
void wavePoints(const float wave[512], const DesignRect& area, DesignPoint out[512]);

// ---- voices view ------------------------------------------------------------------

struct VoiceDot {
    float x = 0.0f, y = 0.0f, r = 0.0f;
    bool second = false;  // the separated copy, drawn first in colour 28
};
struct VoicesBox {
    bool audible = false;  // Level above 0
    int32_t guideCount = 0;
    float guideY[4] = {};
    int32_t dotCount = 0;
    VoiceDot dots[32];  // in drawing order
};
// The picture of oscillator `oscillator` (0..2) in the box whose top is `top`,
// from the normalized values `params` (185): Voices, Spread and Stack limited to
// their ranges (NaN as the lowest) before the layout and stack table are read.
void voicesBox(const float* params, int32_t oscillator, float top, VoicesBox& out);

// ---- compressor page ----------------------------------------------------------------

// Output level (dB) of the band curve for input `in` (dB): threshold, ratio,
// upward 0..1, make-up gain (dB) and knee width (dB).
float compressorTransfer(float in, float threshold, float ratio, float upward, float gain, float knee);
// A level on the page's -60..+12 dB scale, limited to 0..1 (NaN as 0).
float compressorUnit(float level);
// Reach of the gain-change bar from its centre: 99 units for 24 dB, limited to
// +-99, 0 while the compressor is off.
float compressorChangeReach(float gainChange, bool on);

// ---- controller mapping page -----------------------------------------------------------

// The knob the next turned controller takes: with a map, no profile in use and
// not the standard numbers, the first knob without a CC; -1 otherwise.
int32_t controllerFirstUnset(const engine::ControllerMap* map, int32_t activeRow, int32_t selectedIdentity);
const wchar_t* controllerStatusText(bool mapped, int32_t selectedIdentity, int32_t activeRow, bool foundInFlList,
                                    bool hasMap, bool someKnobUnset);
// The name line: the parameter's full name, "Free" for none (or outside 0..184).
std::wstring controllerNameText(int32_t param);
// The CC line of cell `cell`.
std::wstring controllerCcText(const engine::ControllerControl& control, int32_t cell, int32_t learnTarget,
                              int32_t firstUnset, bool mapped);
// The CC line shows in tall cells, for the learning cell and for a control without a CC.
bool controllerCcLineShown(float cellHeight, int32_t cell, int32_t learnTarget, const engine::ControllerControl& control);
std::wstring controllerFooterText(bool mapped, int32_t firstUnset, int32_t lastCC, int32_t lastValue);

// ---- preset browser page -------------------------------------------------------------

// "1 preset", "0 presets", "12 presets".
std::wstring browserCountText(size_t rows);
// The row's right-hand text: role, " sequence" or "Sequence", and for a user
// preset " · " and its collection's name.
std::wstring browserRightText(const PresetListEntry& entry, const std::vector<std::string>& collectionNames);
// The collection dropdown's text.
std::wstring browserCollectionText(int32_t collection, const std::vector<std::string>& collectionNames);
// Something narrows the list (so Show all is enabled).
bool browserNarrowed(const PresetFilter& filter, int32_t collection);
// The scroll bar's thumb; none for 14 rows or fewer. A scroll row past the end
// keeps the thumb at the bottom of its track.
struct BrowserThumb {
    bool shown = false;
    float y = 0.0f, height = 0.0f;
};
BrowserThumb browserThumb(size_t rows, int32_t scrollRow);
