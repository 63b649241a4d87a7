// Phaser and chorus.
#pragma once

#include <cstdint>

#include "engine/fx/delay_line.h"

namespace engine {

struct FxRack;

struct Phaser {
    float phase = 0;
    float coefL = 0, coefR = 0;
    float feedbackL = 0, feedbackR = 0;
    float stateL[6] = {};
    float stateR[6] = {};

    // rate 0.02..8 Hz, depth and feedback 0..1, pan -1..1.
    void process(const FxRack& rack, float* left, float* right, int frames, float rate, float depth,
                 float feedback, float pan, float wet);
    void reset();
};

// One row of the chorus model table.
struct ChorusModel {
    int32_t voices;
    float centreMs, modMs, rate1, depth2Ms, rate2;
    uint8_t triangle;
    float offset[3];
    float leftGain[3];
    float rightGain[3];
    float dry, wet, toneHz, stereoAm;
};

constexpr int kChorusModelCount = 9;
extern const ChorusModel kChorusModels[kChorusModelCount];

// Delay factor of a modelled voice (voice 1 of some models runs 3 % longer).
float chorusVoiceFactor(int model, int voice);

struct Chorus {
    DelayLine lineL, lineR;
    float phase1 = 0, phase2 = 0;
    float voiceDelay[3] = {-1, -1, -1};
    float am = -1;
    float toneL1 = 0, toneR1 = 0, toneL2 = 0, toneR2 = 0;
    float modelFade = 1;
    float lastWet = 0;
    int32_t model = 0;

    // model 0..8, rate 0.05..8 Hz, depth 0..1.
    void process(const FxRack& rack, float* left, float* right, int frames, int model, float rate,
                 float depth, float wet);
    void reset();
};

// Triangle -1..1 of a phase 0..1 (shared by the phaser and the chorus).
inline float fxTriangle(float h) { return h < 0.5f ? 4.0f * h - 1.0f : 3.0f - 4.0f * h; }

}  // namespace engine
