// The curve displays' arithmetic: the distortion picture, the EQ response and
// its points, the analyser polygon and the compressor strip's bands and bars.
#pragma once

#include <cstdint>

#include "panel/panel_controls.h"

namespace engine {
struct EqSection;
}

// Transfer curve of distortion type 0..17 at drive 0..1 for the undriven input s,
// as the FX page pictures it (types 0, 1, 3, 5 and unknown ones are the engine's).
float distortionDisplayCurve(int type, float drive, float s);
// The curve type the picture shows for a normalized Distortion Type: round(n x 17),
// n limited to at most 1, 0 when n is below 0 or NaN.
int32_t distortionDisplayType(float normalized);
// The 61 points of the distortion picture in r (62 x 56 on the FX page); every
// point finite whatever the curve gives.
void distortionPicturePoints(int type, float drive, const DesignRect& r, DesignPoint out[61]);

// |H| of one equalizer section at a frequency (evaluated at 0.4999 x rate at and
// above half the rate), from its prewarped cutoff g, damping k and mix m0..m2.
float bandMagnitude(const engine::EqSection& section, float frequency, float sampleRate);
// x of a frequency on the 20 Hz .. 20 kHz logarithmic axis of a display.
float frequencyAxisX(float left, float width, float hz);
// The eight grid frequencies of the frequency axis.
extern const float kGridFrequencies[8];

// The response curve of the EQ graph: 151 points from 20 Hz to 20 kHz for the
// band settings in `plain` (plain values indexed by parameter number, 185 of
// them), within 1.2 x span of the centre and never below the bottom edge minus 1.
// A non-finite magnitude is drawn at the clamp.
void eqResponsePoints(const float* plain, float sampleRate, const DesignRect& graph, DesignPoint out[151]);
// Whether EQ point 0..5 is lit: the EQ on and, for the cuts, away from their end
// stops (Low cut above 10.5 Hz, High cut below 19,900 Hz), otherwise a gain
// beyond +-0.02 dB.
bool eqPointLit(int32_t point, const float* plain, bool eqOn);
// The analyser polygon: the graph's bottom-left corner, the 75 band points and
// the bottom-right corner (levels limited to 0..1, NaN as 0).
void spectrumPolygon(const float bands[75], const DesignRect& graph, DesignPoint out[77]);
// What an analyser update changes in the graph: the box (grown for anti-aliasing,
// inside the graph) between the old and the new edge where points moved; all of
// the graph when the polygon appears or goes; zero width when nothing moved.
DesignRect spectrumChangeBox(const float before[75], bool beforeSilent, const float after[75], bool afterSilent,
                             const DesignRect& graph);

// One band of the compressor's crossover strip: shown when at least 8 units wide.
struct StripBand {
    bool shown = false;
    float left = 0.0f;
    float width = 0.0f;
};
// The three bands between the borders b0 (strip left), b1, b2 and b3 (strip right).
void bandStripBands(float b0, float b1, float b2, float b3, StripBand out[3]);
// x of a crossover border at hz in the strip r, kept inside it (at its left when not finite).
float stripBorderX(const DesignRect& r, float hz);
// Left edge of a border's 58-unit value box: centred on the border, kept inside
// the strip (rx .. rx + rw).
float borderValueBoxLeft(float x, float rx, float rw);
// Share 0..1 of a band meter's level bar (-60 dB empty, +6 dB full) and of its
// gain-change bar (24 dB full).
float compLevelShare(float levelDb);
float compGainShare(float gainDb);
