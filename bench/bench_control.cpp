// Cost of the control-rate update and of publishing a drawn wave.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include "engine/drawn_wave.h"
#include "engine/fft.h"
#include "engine/synth.h"

namespace {

using namespace engine;

std::unique_ptr<Synth> makeSynth() {
    auto synth = std::make_unique<Synth>();
    synth->setSampleRate(48000.0);
    for (int b = 0; b < 2000; ++b) synth->updateControls(16);  // settle every smoother
    return synth;
}

// Every parameter steady: one comparison per parameter, LFO 1 and the drawn-wave hand-off.
void BM_ControlBlockSteady(benchmark::State& state) {
    auto synth = makeSynth();
    for (auto _ : state) {
        synth->updateControls(16);
        benchmark::DoNotOptimize(synth->control.plain[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ControlBlockSteady);

// Every parameter written with a new value before every block: all 185 smooth, shape and
// convert, the layouts and envelope coefficients are rebuilt each block.
void BM_ControlBlockEveryParameterMoving(benchmark::State& state) {
    auto synth = makeSynth();
    // Shape macros on, LFO 2 and 3 on four targets, so every stage of the update runs.
    const float macroValues[8] = {0.7f, 0.3f, 0.6f, 0.4f, 0.8f, 0.9f, 0.2f, 0.75f};
    int flip = 0;
    for (auto _ : state) {
        flip ^= 1;
        for (int i = 0; i < kParamCount; ++i) {
            float v = (i * 37 % 100) / 100.0f;
            v = flip ? v : 1.0f - v;
            if (i >= pid::ShapeTone && i <= pid::ShapeSpace) v = macroValues[i - pid::ShapeTone] + (flip ? 0.01f : -0.01f);
            synth->params[i].store(v, std::memory_order_relaxed);
        }
        synth->params[pid::LFO2TargetA].store(plainToNormalized(pid::LFO2TargetA, 22.0f));
        synth->params[pid::LFO2TargetB].store(plainToNormalized(pid::LFO2TargetB, 9.0f));
        synth->params[pid::LFO3TargetA].store(plainToNormalized(pid::LFO3TargetA, 1.0f));
        synth->params[pid::LFO3TargetB].store(plainToNormalized(pid::LFO3TargetB, 17.0f));
        synth->updateControls(16);
        benchmark::DoNotOptimize(synth->control.plain[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ControlBlockEveryParameterMoving);

// One DrawnWave::set: resampling, one forward and 20 inverse 2,048-point FFTs, publication.
void BM_PublishDrawnWave(benchmark::State& state) {
    auto wave = std::make_unique<DrawnWave>();
    wave->init();
    float samples[DrawnWave::kSamples];
    for (int i = 0; i < DrawnWave::kSamples; ++i)
        samples[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * i / 512.0) + 0.3 * std::sin(2.0 * 3.14159265358979 * 7 * i / 512.0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(wave->set(samples));
        wave->advance(1.0f);  // the audio side takes the set up, freeing older ones
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PublishDrawnWave)->Unit(benchmark::kMicrosecond);

// The audio side of the hand-off alone, once per block.
void BM_DrawnWaveAdvance(benchmark::State& state) {
    auto wave = std::make_unique<DrawnWave>();
    wave->init();
    for (auto _ : state) benchmark::DoNotOptimize(wave->advance(0.04f));
}
BENCHMARK(BM_DrawnWaveAdvance);

void BM_Fft2048(benchmark::State& state) {
    std::vector<std::complex<double>> data(2048);
    for (size_t i = 0; i < data.size(); ++i) data[i] = std::complex<double>(std::sin(0.01 * i), 0.0);
    bool inverse = false;
    for (auto _ : state) {
        fftInPlace(data, inverse);
        inverse = !inverse;
        benchmark::DoNotOptimize(data.data());
    }
}
BENCHMARK(BM_Fft2048)->Unit(benchmark::kMicrosecond);

}  // namespace
