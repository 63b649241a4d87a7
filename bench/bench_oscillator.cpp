// One oscillator stack of 16 unison voices per wave kind: ns per unison-voice sample.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/oscillator.h"
#include "engine/unison.h"

using namespace engine;

namespace {

// Times renderOscStack on blocks of 16 frames, with the registered argument cast straight to the
// wave kind. Layout, start phases and drawn table are set up once, and the oscillator state
// carries over from block to block.
void BM_OscStack(benchmark::State& state)
{
    const WaveKind kind = WaveKind(state.range(0));
    UnisonLayout layout;
    computeUnisonLayout(layout, 16, 0, 0, 0.7f, 0.7f, 0.3f, false);
    OscUnison osc{};
    // The multiplication wraps in 32 bits, which scatters the start phases instead of leaving the
    // voices aligned.
    for (int i = 0; i < kMaxUnison; ++i)
        osc.startPhase[0][i] = 0x9e3779b1u * uint32_t(i);
    static float tables[kWaveLevels * kWaveLevelSize];
    for (int k = 0; k < kWaveLevels * kWaveLevelSize; ++k)
        tables[k] = float(k % kWaveLevelSize) / 1024.0f - 1.0f;
    DrawnTables drawn;
    drawn.current = tables;
    float l[16], r[16];
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int k = 0; k < 16; ++k)
            l[k] = r[k] = 0.0f;
        renderOscStack(osc, 0, layout, kind, 1.0f, 1.0f, 0.4f, 0.006f, 0.3f, 0.0f, drawn, l, r, 16);
        benchmark::DoNotOptimize(l[0]);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Each iteration covers 16 frames of 16 voices, 256 voice samples: 1000 iterations in 1 ms
    // give about 3.9 ns.
    state.counters["ns_per_uv_sample"] = seconds * 1e9 / (double(state.iterations()) * 16.0 * 16.0);
}
BENCHMARK(BM_OscStack)->ArgName("kind")->DenseRange(0, 4);

} // namespace
