// Unison stack layout: which chord note, detune and stereo gains each of an
// oscillator's up to 16 unison voices gets.
#pragma once

#include <cstdint>

namespace engine {

constexpr int kMaxUnison = 16;

struct UnisonLayout {
    int32_t voiceCount;                 // 1..16 (during a cross-fade the larger of old and new)
    uint8_t randomSpread;               // detunes come from the voice's spread randoms
    float semitoneOffset[kMaxUnison];   // chord-stack offset in semitones
    float frequencyRatio[kMaxUnison];   // 2^(semitoneOffset / 12)
    float detune[kMaxUnison];           // signed detune factor, -0.11..0.11
    float gainL[kMaxUnison];
    float gainR[kMaxUnison];
};

struct ChordStack {
    int32_t count;
    int32_t semitones[4];
};

constexpr int kChordStackCount = 9;
extern const ChordStack kChordStacks[kChordStackCount];
extern const float kClassicSevenDetune[2][3];   // [first/second voice][pair]
extern const float kClassicSpreadCurve[4];

// Fills `out` completely. Pure; safe to call from any thread.
void computeUnisonLayout(UnisonLayout& out, int voices, int spread, int stack,
                         float mix, float width, float level, bool normalize);

} // namespace engine
