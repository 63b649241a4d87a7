// Tempo-synced stereo delay with routings and feedback filters.
#pragma once

#include <cstdint>

#include "engine/fx/delay_line.h"

namespace engine {

struct FxRack;

// Beats of the Delay Time choices 0..7 ("1/16" .. "1/2"); choice 8 is "Free".
extern const float kDelayBeats[8];

enum DelayRouting : int32_t { kDelayPingPong = 0, kDelayStereo = 1, kDelayMono = 2 };
enum DelayFilterKind : int32_t {
    kDelaySoft = 0, kDelayLp12, kDelayLp24, kDelayHp12, kDelayHp24, kDelayBand, kDelayNotch
};

// Delay time in samples for the given parameter values (Delay Time choice,
// Free Time in ms), tempo in BPM and sample rate: 32 .. 4 sr.
float delayTargetSamples(int timeChoice, float freeMs, double tempo, float sr);

// The saturating write stage: unity for small signals, never beyond +-2.
inline float delayWrite(float z) {
    float u = 0.5f * z;
    u = u < -3.0f ? -3.0f : (u > 3.0f ? 3.0f : u);
    return 2.0f * u * (u * u + 27.0f) / (9.0f * u * u + 27.0f);
}

// The block coefficients and the settings they were made from (NaN: none yet).
struct DelayCoefficients {
    float rate = __builtin_nanf(""), tone = __builtin_nanf("");
    float cutoff = __builtin_nanf(""), resonance = __builtin_nanf("");
    float at = 0, ad = 0, g = 0, k = 0, G1 = 0, G2 = 0, feedbackScale = 1;
};

struct Delay {
    DelayLine lineL, lineR;
    float delaySmoothed = -1;
    float filterOutL = 0, filterOutR = 0;
    float lowCutL = 0, lowCutR = 0;
    float routingFade = 1;
    float lastWet = 0;
    int32_t routing = 0;
    int32_t filterKind = 0;
    float svfL1[2] = {0, 0}, svfL2[2] = {0, 0}, svfR1[2] = {0, 0}, svfR2[2] = {0, 0};
    DelayCoefficients coefficients;

    // plain: the plain parameter values of the block (indexed by parameter number).
    void process(const FxRack& rack, float* left, float* right, int frames, const float* plain,
                 float wet, double tempo);
    void reset();
};

}  // namespace engine
