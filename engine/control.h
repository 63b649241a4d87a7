// The per-block control snapshot and the pieces of the control-rate update: parameter
// smoothing, the eight Shape macros, the three LFOs and their targets.
#pragma once

#include <cstdint>

#include "engine/drawn_wave.h"
#include "engine/params.h"
#include "engine/random.h"

namespace engine {

struct UnisonLayout;
struct BodyModel;

// One sequencer step as the renderer reads it.
struct DecodedStep {
    uint8_t on = 1;
    uint8_t tie = 0;
    int32_t semitones = 0;  // -24..+24
    float velocity = 0.8f;  // 0..1
};

// Everything that renders reads only the frame of its own 16-frame control block.
struct ControlFrame {
    float plain[kParamCount] = {};  // plain values after smoothing, Shape macros and LFO targets
    float lfo1 = 0.0f;              // -1..1
    float lfo2 = 0.0f;              // 0 while LFO 2 is idle
    float lfo3 = 0.0f;              // 0 while LFO 3 is idle
    float filterLfo = 0.0f;         // the LFO chosen by "Filter LFO"
    float pitchMod = 0.0f;          // cents on every oscillator from "Pitch" targets
    float oscPitchMod[3] = {};      // cents per oscillator ("Osc 2/3 pitch"); entry 0 stays 0
    float cutoffMod = 0.0f;         // octaves from "Cutoff" targets and Motion
    float pulseWidthMod = 0.0f;     // pulse-width offset from "Pulse width" targets and Motion
    float prevModGainLeft = 1.0f;   // "Volume"/"Pan" gains of the previous block ...
    float modGainLeft = 1.0f;       // ... and of this one (the amplifier ramps between them)
    float prevModGainRight = 1.0f;
    float modGainRight = 1.0f;
    float bendCents = 0.0f;         // smoothed pitch bend
    float vibratoCents = 0.0f;      // smoothed mod-wheel vibrato depth
    float wheelCutoff = 0.0f;       // smoothed mod-wheel cutoff offset, octaves
    double sampleRate = 44100.0;    // Hz
    DrawnWaveView waves[3];         // drawn-wave tables each oscillator reads this block
    const UnisonLayout* layouts[3] = {nullptr, nullptr, nullptr};
    float filterAttackCoeff = 0.0f; // per-sample envelope coefficients
    float filterDecayCoeff = 0.0f;
    float filterReleaseCoeff = 0.0f;
    float ampAttackCoeff = 0.0f;
    float ampDecayCoeff = 0.0f;
    float ampReleaseCoeff = 0.0f;
    float highPassCoeff = 0.0f;     // tan(pi f / rate) of the voice high-pass; 0 = off
    DecodedStep steps[16];
    double tempo = 120.0;           // BPM
    const BodyModel* body = nullptr;  // model of the morph slot in use this chunk
    float attackMacro = 0.0f;       // max(Shape Attack, 0) * 0.75
    uint8_t pitchEnvFollowsFilterEnv = 0;
};

// Macro order in Synth::shapeMacros (parameters 170..177).
namespace macro {
constexpr int Tone = 0, Weight = 1, Attack = 2, Length = 3, Width = 4, Motion = 5, Grit = 6, Space = 7;
}

// Values of an LFO target choice ("LFO 2 Target A" ...).
namespace lfo_target {
constexpr int Off = 0, Pitch = 1, Osc2Pitch = 2, Osc3Pitch = 3, Cutoff = 4, PulseWidth = 8,
              Volume = 16, Pan = 17;
}

// A target that moves up to three parameters by scale x output (normalized units).
struct LfoTargetRow {
    int32_t count;
    int32_t params[3];
    float scale;
};
constexpr int kLfoTargetCount = 25;
extern const LfoTargetRow kLfoTargets[kLfoTargetCount];

// The macro-bent normalized value of one parameter (v is its smoothed value; macros are
// the eight bipolar macros; filterType the current "Filter Type" index). Pure.
float applyShapeMacros(int index, float v, const float* macros, int filterType);

// Whether a change of this parameter re-lays out the unison stacks.
bool affectsUnisonLayout(int index);

// Value of an LFO wave ("Sine", "Triangle", "Saw", "Square", else the held random value)
// at phase p in 0..1.
float lfoWaveValue(int wave, double phase, float random);


}  // namespace engine
