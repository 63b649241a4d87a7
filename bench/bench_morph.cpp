// Morph costs: body playback per voice (steady pitch and vibrato), the
// spectral shaper per frame, and building all 46 built-in body models cold.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/morph/morph.h"

namespace {

using namespace engine;

// Both body benchmarks run through bodyPlayback: the wrappers choose between a fixed and a
// swinging pitch, and the registered argument is the row of the built-in recording. Voice, random
// state and buffers live outside the timed loop, so each render continues the sound of the one
// before. The shaper benchmark likewise keeps its shaper and noise state between blocks.
void bodyPlayback(benchmark::State& state, bool vibrato) {
    const BodyModelPtr model = builtInBodyModel(static_cast<int>(state.range(0)));
    BodyVoice voice;
    uint32_t rng = 99;
    voice.start(*model, 0.8f, rng, 48000.0);
    float exc[16], left[16] = {}, right[16] = {};
    for (int i = 0; i < 16; ++i) exc[i] = 0.2f * std::sin(0.03f * i);
    // This count is the vibrato's clock. A block of 16 frames lasts 1/3000 s at 48 kHz, so 5.5 Hz
    // advances 2 pi * 5.5 / 3000 = 0.0115 radians per block, and the depth of 0.025 octave is 30
    // cents.
    int block = 0;
    for (auto _ : state) {
        // 5.5 Hz vibrato of +-30 cents, one pitch per 16-frame block.
        const float pitch =
            vibrato ? 261.63f * std::exp2(0.025f * std::sin(0.0115f * static_cast<float>(block)))
                    : 261.63f;
        voice.render(*model, exc, left, right, 16, pitch, 48000.0, 0.7f, 0.5f, 0.3f, 0.8f, 99.0f,
                     0.0f, rng);
        benchmark::DoNotOptimize(left);
        ++block;
        // 3000 blocks are one second of sound. The restart is timed too, but its cost is spread
        // over those 3000 renders.
        if (block % 3000 == 0) voice.start(*model, 0.8f, rng, 48000.0);  // keep it ringing
    }
    state.SetItemsProcessed(state.iterations() * 16);
    state.SetLabel(kBuiltInRecordings[state.range(0)].name);
}

void BM_BodySteadyPitch(benchmark::State& state) { bodyPlayback(state, false); }
void BM_BodyVibrato(benchmark::State& state) { bodyPlayback(state, true); }
// Grand Piano (30 modes), Temple Gong (32), Marimba (2).
BENCHMARK(BM_BodySteadyPitch)->Arg(15)->Arg(9)->Arg(18);
BENCHMARK(BM_BodyVibrato)->Arg(15)->Arg(9)->Arg(18);

void BM_ShaperBlock(benchmark::State& state) {
    auto shaper = std::make_unique<MorphShaper>();
    shaper->sampleRate = 48000.0f;
    shaper->prepare();
    MorphSlot slot;
    fillMorphSlot(slot, builtInRecording(27));
    float left[16], right[16];
    uint32_t noise = 1;
    const float grain = static_cast<float>(state.range(0)) / 10.0f;
    for (auto _ : state) {
        for (int i = 0; i < 16; ++i) {
            // The unsigned product wraps modulo 2^32 by design. Read as signed and scaled by
            // 1e-10, the noise stays within about +-0.215.
            noise = noise * 1664525u + 1013904223u;
            left[i] = right[i] = static_cast<int32_t>(noise) * 1e-10f;
        }
        shaper->process(left, right, 16, slot, 2, 0.8f, 1.0f, 0.0f, 12.0f, grain);
        benchmark::DoNotOptimize(left);
    }
    state.SetItemsProcessed(state.iterations() * 16);  // frames
}
BENCHMARK(BM_ShaperBlock)->Arg(0)->Arg(3);

void BM_BuildAll46BodiesCold(benchmark::State& state) {
    for (auto _ : state)
        for (int row = 0; row < kBuiltInRecordingCount; ++row)
            benchmark::DoNotOptimize(buildBuiltInBody(row));
    state.SetItemsProcessed(state.iterations() * kBuiltInRecordingCount);
}
BENCHMARK(BM_BuildAll46BodiesCold)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
