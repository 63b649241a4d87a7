// What a sound-design job and the preset text codec pay per sound: build a
// scratch engine, read a state blob into it and write it out again.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/state.h"
#include "engine/synth.h"

namespace {

std::vector<uint8_t> initBlob() {
    auto s = std::make_unique<engine::Synth>();
    return engine::Synth::writeState(*s);
}

// Three drawn waves and a recording with a body of its own (24 modes).
std::vector<uint8_t> richBlob() {
    auto s = std::make_unique<engine::Synth>();
    float w[512];
    for (int o = 0; o < 3; ++o) {
        for (int i = 0; i < 512; ++i)
            w[i] = std::sin(0.0122718f * i * (o + 1)) * 0.6f + 0.3f * std::sin(0.0490874f * i);
        s->drawnWaves[o].set(w);
    }
    engine::MorphSource src;
    std::strncpy(src.name, "Bench Take", sizeof src.name);
    src.frameCount = 300;
    for (int f = 0; f < 300; ++f)
        for (int k = 0; k < 24; ++k)
            src.tone.push_back(static_cast<uint8_t>(150 + (f * 7 + k * 13) % 60));
    src.body = engine::bodyForRecording(src);  // a fitted body: written as a custom body
    s->setMorphSource(src);
    return engine::Synth::writeState(*s);
}

void roundTrip(benchmark::State& state, const std::vector<uint8_t>& blob) {
    for (auto _ : state) {
        auto s = std::make_unique<engine::Synth>();
        const bool ok = engine::Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr);
        std::vector<uint8_t> out = engine::Synth::writeState(*s);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::to_string(blob.size()) + " byte blob");
}

void BM_StateScratchRoundTripInit(benchmark::State& state) {
    static const std::vector<uint8_t> blob = initBlob();
    roundTrip(state, blob);
}
BENCHMARK(BM_StateScratchRoundTripInit)->Unit(benchmark::kMicrosecond);

void BM_StateScratchRoundTripDrawnWavesCustomBody(benchmark::State& state) {
    static const std::vector<uint8_t> blob = richBlob();
    roundTrip(state, blob);
}
BENCHMARK(BM_StateScratchRoundTripDrawnWavesCustomBody)->Unit(benchmark::kMicrosecond);

// The parts on their own, on a live engine (undo, preset browsing).
void BM_StateReadRich(benchmark::State& state) {
    static const std::vector<uint8_t> blob = richBlob();
    auto s = std::make_unique<engine::Synth>();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            engine::Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
}
BENCHMARK(BM_StateReadRich)->Unit(benchmark::kMicrosecond);

void BM_StateWriteRich(benchmark::State& state) {
    static const std::vector<uint8_t> blob = richBlob();
    auto s = std::make_unique<engine::Synth>();
    engine::Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr);
    for (auto _ : state) {
        std::vector<uint8_t> out = engine::Synth::writeState(*s);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_StateWriteRich)->Unit(benchmark::kMicrosecond);

void BM_StateConstructOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto s = std::make_unique<engine::Synth>();
        benchmark::DoNotOptimize(s.get());
    }
}
BENCHMARK(BM_StateConstructOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
