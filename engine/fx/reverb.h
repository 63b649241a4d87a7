// Feedback-delay-network reverb with a multichannel diffuser.
#pragma once

#include <cstdint>

#include "engine/fx/delay_line.h"

namespace engine {

struct FxRack;

// Network line times in seconds.
extern const float kReverbLineSeconds[8];
// Diffuser taps in ms per unit of scale, and the stage scales.
extern const float kReverbTaps[3][8];
extern const float kReverbTapScales[3];

// Requested lengths of the lines at a sample rate.
int32_t reverbLineLength(float sr, int k);      // network line k
int32_t reverbDiffuserLength(float sr, int s);  // diffuser stage s, in frames
int32_t reverbPreDelayLength(float sr);

struct Reverb {
    DelayLine line[8];
    DelayLine preL, preR;
    DelayLine diffuser[3];
    float baseLength[8] = {};
    float damp[8] = {};
    float phaseA = 0, phaseB = 0.3f;
    float sizeSmoothed = 1;
    float shelfL[2] = {0, 0}, shelfR[2] = {0, 0};
    float readTarget[8] = {};
    float toneL = 0, toneR = 0;
    float lowCutL = 0, lowCutR = 0;
    int32_t tap[3][8] = {};
    int32_t preDelay = 1;
    uint8_t first = 1;

    // Block constants kept from the last block with the same settings (valid while
    // the flags are set; the sample rate clears them).
    struct ToneCoefficients {
        float aIn = 0, aD = 0, shelfG = 0, shelfA1 = 0, m1 = 0, m2 = 0;
    };
    float lineGain[8] = {};
    float gainSize = 0, gainDecay = 0;
    ToneCoefficients tone;
    float toneDamping = 0, toneAir = 0, toneRate = 0;
    uint8_t gainsKnown = 0, toneKnown = 0;

    // size, damping, air 0..1; decay in seconds.
    void process(const FxRack& rack, float* left, float* right, int frames, float size, float decay,
                 float damping, float air, float wet);
    void reset();
    void setBaseLengths(float sr);
};

}  // namespace engine
