// ns per stereo frame for each effect alone and for the whole rack, at 48 kHz,
// in the rack's 16-frame control blocks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/fx/fx_params.h"
#include "engine/fx/fx_rack.h"
#include "engine/params.h"

namespace {

using namespace engine;

// One override of a default: an index into the parameter array and the value stored there as it
// is.
struct Setting {
    int param;
    float value;
};

std::vector<float> defaults() {
    std::vector<float> p(static_cast<size_t>(kParamCount));
    for (int i = 0; i < kParamCount; ++i) p[size_t(i)] = kParams[i].defaultValue;
    return p;
}

// Shared body of all the effect benchmarks: defaults plus overrides, a warm-up, then 512 frames
// per iteration in 32 blocks of 16.
void runRack(benchmark::State& state, const std::vector<Setting>& settings) {
    // One rack serves every benchmark in the process, so its internal state carries over from one
    // to the next.
    static FxRack* rack = new FxRack;  // large; kept off the stack
    rack->setSampleRate(48000.0);
    // Starting from the full defaults keeps the settings of an earlier benchmark from leaking in;
    // a parameter listed twice takes its last value.
    std::vector<float> p = defaults();
    for (const Setting& s : settings) p[size_t(s.param)] = s.value;
    constexpr int kFrames = 512;
    std::vector<float> l(kFrames), r(kFrames);
    double phase = 0;
    for (int i = 0; i < kFrames; ++i) {
        phase += 2.0 * 3.14159265358979 * 220.0 / 48000.0;
        l[size_t(i)] = float(0.4 * std::sin(phase));
        // The right channel runs 1% higher, 222.2 against 220 Hz, so the two sides differ.
        r[size_t(i)] = float(0.4 * std::sin(phase * 1.01));
    }
    std::vector<float> bl = l, br = r;
    // 200 passes of 512 frames are 102,400 frames, about 2.1 s at 48 kHz.
    for (int warm = 0; warm < 200; ++warm)  // let the wet levels reach their targets
        for (int i = 0; i < kFrames; i += 16) rack->process(bl.data() + i, br.data() + i, 16, p.data(), 120.0);
    for (auto _ : state) {
        // The rack works in place, so the input is restored before each pass; otherwise each
        // iteration would process the previous output. The two copies are included in the time.
        bl = l;
        br = r;
        for (int i = 0; i < kFrames; i += 16) rack->process(bl.data() + i, br.data() + i, 16, p.data(), 120.0);
        benchmark::DoNotOptimize(bl.data());
        benchmark::ClobberMemory();
    }
    // Seconds per stereo frame, shown with an SI prefix ("12.3n" is 12.3 ns).
    state.counters["per_frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The rack with every parameter at its default, a baseline for the single effects.
void BM_FxIdle(benchmark::State& s) { runRack(s, {}); }
void BM_FxDistortion(benchmark::State& s) {
    runRack(s, {{kPDistortionMix, 1}, {kPDistortionType, float(s.range(0))}, {kPDistortionTone, 0.7f}});
}
void BM_FxPhaser(benchmark::State& s) { runRack(s, {{kPPhaserMix, 1}}); }
void BM_FxChorus(benchmark::State& s) { runRack(s, {{kPChorusMix, 1}, {kPChorusType, float(s.range(0))}}); }
void BM_FxDelay(benchmark::State& s) {
    runRack(s, {{kPDelayMix, 0.5f}, {kPDelayFilter, float(s.range(0))}, {kPDelayRouting, 1}});
}
void BM_FxReverb(benchmark::State& s) { runRack(s, {{kPReverbMix, 0.5f}, {kPReverbAir, 0.3f}}); }
// The second parameter is addressed as a base index plus an offset, so it depends on the order of
// the compressor's parameters.
void BM_FxCompressor(benchmark::State& s) { runRack(s, {{kPCompMix, 1}, {int(kPCompLowThreshold) + int(kCompUpward), 0.5f}}); }
void BM_FxEqualizer(benchmark::State& s) {
    runRack(s, {{kPEqLowCut, 40}, {kPEqLowGain, 3}, {kPEqBell1Gain, -4}, {kPEqBell2Gain, 2},
                {kPEqHighGain, -3}, {kPEqHighCut, 15000}});
}
void BM_FxFullRack(benchmark::State& s) {
    runRack(s, {{kPDistortionMix, 0.5f}, {kPDistortionTone, 0.7f}, {kPPhaserMix, 0.5f}, {kPChorusMix, 0.5f},
                {kPChorusType, 5}, {kPDelayMix, 0.3f}, {kPDelayFilter, 2}, {kPReverbMix, 0.3f},
                {kPReverbAir, 0.3f}, {kPCompMix, 1}, {kPEqLowCut, 40}, {kPEqLowGain, 3},
                {kPEqBell1Gain, -4}, {kPEqBell2Gain, 2}, {kPEqHighGain, -3}, {kPEqHighCut, 15000}});
}

BENCHMARK(BM_FxIdle);
// One run for each distortion type from 0 to 17, both ends included.
BENCHMARK(BM_FxDistortion)->DenseRange(0, 17);
BENCHMARK(BM_FxPhaser);
BENCHMARK(BM_FxChorus)->Arg(0)->Arg(1)->Arg(6);
BENCHMARK(BM_FxDelay)->Arg(0)->Arg(2);
BENCHMARK(BM_FxReverb);
BENCHMARK(BM_FxCompressor);
BENCHMARK(BM_FxEqualizer);
BENCHMARK(BM_FxFullRack);

}  // namespace
