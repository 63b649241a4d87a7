// Three-band compressor with upward compression.
#pragma once

#include <cstdint>

namespace engine {

struct FxRack;

// Detector hold and release times per band (low, mid, high), ms.
extern const float kCompDetectorTimes[2][3];

// Static gain change in dB that the compressor aims at for a detector level
// (dB), with the band's threshold (dB), ratio, knee width (dB) and upward
// amount 0..1: positive values boost quiet signals, negative ones reduce loud
// ones. The editor's compressor page draws its curves with it.
float compressorTargetDb(float levelDb, float threshold, float ratio, float knee, float upward);

struct CompBand {
    float hold = 0;      // hold counter in samples
    float env = 0;       // peak envelope
    float gainDb = 0;    // smoothed gain change
    float lastGain = 1;  // last applied linear gain
};

// The editor-facing values (FxRack::compSolo, compLevelDb, compGainDb) live in
// the rack itself, directly before this record.
struct Compressor {
    float svf[4][4][2] = {};  // section, lane (L, R, L, R), integrator pair
    float k1 = 1.41421356f, a1_1 = 0, a2_1 = 0, a3_1 = 0;
    float k2 = 1.41421356f, a1_2 = 0, a2_2 = 0, a3_2 = 0;
    CompBand band[3];
    float sampleRate = 44100;
    float lastLowX = 0, lastHighX = 0;
    // Push and output gains of the last block and the settings they were made from
    // (NaN: none yet).
    float lastPush = __builtin_nanf(""), lastOutput = __builtin_nanf("");
    float pushGain = 1, outputGain = 1;
    float fade = 0;
    uint8_t running = 0;

    void process(FxRack& rack, float* left, float* right, int frames, const float* plain,
                 bool active, float wet);
    // Rate copy, forgets the crossover frequencies and clears everything.
    void setSampleRate(float sr);
    // Clears states, detectors and fade; keeps the rate and the crossovers.
    void reset();
};

}  // namespace engine
