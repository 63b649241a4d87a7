// The standalone's cost per device period: MIDI drained, the Init sound with 8 held
// notes rendered and written out as float or converted to 16-bit, against the period's time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "hosts/standalone/app.h"

namespace {

void BM_StandalonePeriod(benchmark::State& state) {
    const int32_t frames = int32_t(state.range(0));
    const bool int16 = state.range(1) != 0;
    auto app = std::make_unique<App>();
    app->prepareEngine(48000.0);
    for (int n = 0; n < 8; ++n) app->handleMidi(packMidi(0x90, uint32_t(48 + 3 * n), 100));
    std::vector<float> out(size_t(frames) * 2);
    std::vector<uint8_t> device(size_t(frames) * 2 * 2);
    // Past the attacks, so the notes sound as they are held.
    for (int i = 0; i < 50; ++i) app->renderAudio(out.data(), frames, 2, 100.0);
    for (auto _ : state) {
        app->renderAudio(out.data(), frames, 2, 100.0);
        if (int16) convertToInt16(out.data(), device.data(), out.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(device.data());
    }
    // Share of the period's real time, as a fraction: one period lasts frames / 48 kHz.
    const double periodSeconds = double(frames) / 48000.0;
    state.counters["period_share"] = benchmark::Counter(
        double(state.iterations()) * periodSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_StandalonePeriod)->ArgNames({"frames", "int16"})->Args({144, 0})->Args({144, 1})->Args({480, 0})->Args({480, 1});
