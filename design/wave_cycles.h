// Single cycles of 512 points for drawn waves: the shape an oscillator plays now, and
// one cycle cut out of any decoded recording (loudest stretch, period, zero crossing).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
struct Synth;
}

constexpr int kCycleSamples = 512;

// The cycle oscillator 0..2 plays now; sample i stands for phase (i + 0.5) / 512.
void oscillatorCycle(float out[kCycleSamples], engine::Synth& synth, int32_t oscillator);

// Where the cycle of a recording lies: the whole file (up to 4,096 samples), the first
// frame of a table of 2,048-sample frames, else one period of its loudest stretch from a
// rising zero crossing.
struct CycleSpan {
    size_t start = 0;
    size_t length = 0;
};
CycleSpan chooseCycleSpan(const std::vector<float>& samples, double rate);

// One cycle of a mono recording at `rate` Hz, mean removed and peak 1. False when there
// is none (fewer than 8 samples, or a flat cycle such as silence or DC).
bool extractSingleCycle(const std::vector<float>& samples, double rate, float out[kCycleSamples]);
