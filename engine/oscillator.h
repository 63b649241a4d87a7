// Band-limited oscillator stacks: up to 16 unison voices of one wave kind,
// computed four at a time.
#pragma once

#include <cstdint>

#include "engine/unison.h"

namespace engine {

enum class WaveKind : int32_t {
    Saw = 0,
    Pulse = 1,
    Triangle = 2,
    Sine = 3,
    Drawn = 4,
};

// One oscillator's unison state inside a voice.
struct OscUnison {
    uint32_t startPhase[2][kMaxUnison];     // set A (the stack) and set B (its separated copy); 2^32 = one cycle
    float unisonRandom[2][kMaxUnison];      // [0] spread randoms in [-1, 1), [1] drift values
    uint8_t waveLevel[kMaxUnison];          // table level each unison voice last used for Drawn
};

// Number of band-limited levels of a drawn-wave table set and samples per level.
constexpr int kWaveLevels = 20;
constexpr int kWaveLevelSize = 2049;

// limit[k] = 2^(k/2) / 2046: the largest increment level k can play without aliasing.
const float* waveLevelLimits();

// Table level for an increment, searched from `start` (the level used last time).
int chooseWaveLevel(int start, float increment);

// Wave kind, fixed gain and pulse width of an oscillator's wave choice.
struct WaveChoice {
    WaveKind kind;
    float gain;
};
WaveChoice waveChoice(int oscillator, int choice);

// Renders one stack (phase set `set` of `osc`) for `frames` (1..16) samples and
// adds it into left and right. Advances the set's phases; for Drawn it also
// updates the table levels.
struct DrawnTables {
    const float* current = nullptr;    // kWaveLevels x kWaveLevelSize floats, or none
    const float* previous = nullptr;   // set being faded out, or none
    float fade = 1.0f;                 // previous -> current, 1 = no fade
};
void renderOscStack(OscUnison& osc, int set, const UnisonLayout& layout, WaveKind kind,
                    float gainLeft, float gainRight, float pulseWidth, float increment,
                    float detuneAmount, float driftAmount, const DrawnTables& drawn,
                    float* left, float* right, int frames);

// Single samples of the band-limited waves for phase p and band-limit scale
// b = 0.5 / increment (reference versions of what the stack computes).
float sawSample(uint32_t p, float b);
float pulseSample(uint32_t p, uint32_t width, float b);
float triangleSample(uint32_t p, float b, float increment);
float sineSample(uint32_t p);

} // namespace engine
