// The arithmetic the painters share, as free functions: path builders, em fitting,
// knob and label places, key geometry, sequencer handles, meters and plot points.
// Every function takes any float (NaN and infinities included) and gives finite
// places and in-range counts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "panel/draw/canvas.h"
#include "panel/panel_controls.h"

// A rectangle whose top-right corner is rounded off by a long curve, as one closed figure.
void addTabFramePath(CanvasPath& path, const DesignRect& r, float radius);
// A sawtooth underline of `count` teeth over `width`, `depth` deep, as one polygon.
void addSawtoothPath(CanvasPath& path, float x, float y, float width, int32_t count, float depth);
std::vector<DesignPoint> sawtoothPoints(float x, float y, float width, int32_t count, float depth);

// A NaN as 0, infinities to the nearest finite end of lo..hi.
float finiteClamp(float v, float lo, float hi);
// round(min(v, 1) x maxIndex), 0 for NaN and values below 0.
int32_t limitedIndex(float normalized, int32_t maxIndex);

// The header name's em size for a text of `length` UTF-16 units: 164 / (0.5 L)
// within 11..14 (14 for an empty text, which is not drawn).
float headerNameEm(size_t length);
// width / (0.52 x characters) within lo..hi; hi when there are no characters.
float fitEm(float width, size_t characters, float lo, float hi);

// A meter's bar share of the track for a linear peak level (-48 dB empty, 0 dB full).
float meterFraction(float level);
// The track of the left (0) or right (1) output meter in the OUT section, and
// the area both tracks cover: all that moving levels change.
DesignRect meterTrack(const DesignRect& out, int32_t channel);
DesignRect meterTracksArea(const DesignRect& out);

// The places of a knob cell: ring radius, centre, label rectangle and em.
struct KnobPlace {
    float radius = 0.0f, cx = 0.0f, cy = 0.0f;
    DesignRect label;
    float labelEm = 13.0f;
};
KnobPlace knobPlace(const PanelControl& c, size_t labelLength);
// The value arc of a knob: start angle and sweep, none within 0.003 of its origin.
struct KnobArc {
    bool shown = false;
    float start = 0.0f, sweep = 0.0f;
};
KnobArc knobValueArc(float value, bool bipolar);
// Whether a parameter's knob is drawn from the centre.
bool isBipolarParam(int32_t param);

// Selector box and text rules.
DesignRect selectorBox(const PanelControl& c);

// The places of a percent strip: the bar's left end and width, its middle line
// and the pointer's x for a value 0..1.
struct PercentStripPlace {
    float x0 = 0.0f, width = 0.0f, cy = 0.0f, pointerX = 0.0f;
};
PercentStripPlace percentStripPlace(const PanelControl& c, float value);
// What the pointer and its number cover, a unit of smoothing included: all a
// hover or press changes on the strip.
DesignRect percentStripPointerArea(const PercentStripPlace& place);

// Keyboard strip: white key width, left and right edges of key k (0..48).
float whiteKeyWidth(bool standalone);
bool isBlackSemitone(int32_t semitone);
float keyLeft(int32_t key, float whiteWidth);
float keyRight(int32_t key, float whiteWidth);
// "C4" style octave names: note 60 is C4, or C5 in FL Studio.
std::wstring octaveName(int32_t note, bool flStudio);

// Sequencer: the length 1..16 from the normalized Sequencer Length.
int32_t sequencerLength(float normalized);
// A step's pitch handle: semitones -24..24 and its top offset within the pitch area.
struct StepHandle {
    int32_t semitones = 0;
    float top = 0.0f;
};
StepHandle stepHandle(uint32_t word);
// The accent bar's height for a step word (velocity / 255 x 36).
float accentHeight(uint32_t word);

// The points of a wave plot of 512 samples in r (every 4th below 300 units wide).
std::vector<DesignPoint> wavePlotPoints(const float* samples, const DesignRect& r);
// The fixed super saw picture, 512 samples.
void superSawPicture(float* out);

// The five-point star's 10 points, clockwise from straight above.
std::vector<DesignPoint> starPoints(float cx, float cy, float radius);
