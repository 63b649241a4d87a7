// Cost of one analysis of the FX page's spectrum: 4096 scope samples windowed,
// transformed and reduced to 75 bands (it must stay well under 1 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "panel/draw/spectrum.h"

namespace {

void BM_SpectrumAnalysis(benchmark::State& state) {
    std::unique_ptr<std::atomic<float>[]> scope(new std::atomic<float>[kSpectrumScopeSize]);
    for (int i = 0; i < kSpectrumScopeSize; ++i)
        scope[i].store(static_cast<float>(0.4 * std::sin(0.07 * i) + 0.2 * std::sin(1.3 * i)));
    float bands[kSpectrumBands] = {};
    SpectrumTiming timing;
    bool silent = true;
    uint32_t now = 1000, write = 0;
    for (auto _ : state) {
        now += 60;
        write = (write + 512) % kSpectrumScopeSize;
        benchmark::DoNotOptimize(analyseSpectrum(bands, timing, silent, scope.get(), write, 48000.0f, now));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SpectrumAnalysis)->Unit(benchmark::kMicrosecond);

}  // namespace
