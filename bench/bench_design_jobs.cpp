// What the sound-design jobs cost the user: one offline measurement per kind on a light
// and a heavy sound, and each job per kind on fixed seeds, all on one core, with the
// share of the time spent in the engine's own render.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "design/measure.h"
#include "design/plain_values.h"
#include "design/vary_polish.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace pid = engine::pid;

namespace {

// Three oscillators of 16 voices, every effect and the morph on.
void makeHeavy(engine::Synth& s) {
  for (const engine::OscillatorParams& osc : engine::kOscillatorParams) {
    storePlain(s, osc.voices, 16.0f);
    storePlain(s, osc.level, 0.6f);
    storePlain(s, osc.detune, 0.5f);
  }
  storePlain(s, pid::SubLevel, 0.3f);
  storePlain(s, pid::NoiseLevel, 0.1f);
  storePlain(s, pid::DistortionMix, 0.4f);
  storePlain(s, pid::PhaserMix, 0.4f);
  storePlain(s, pid::ChorusMix, 0.4f);
  storePlain(s, pid::DelayMix, 0.3f);
  storePlain(s, pid::ReverbMix, 0.3f);
  storePlain(s, pid::CompMix, 1.0f);
  storePlain(s, pid::EQ, 1.0f);
  storePlain(s, pid::EQBell1Gain, -3.0f);
  storePlain(s, pid::MorphMode, 2.0f);
  storePlain(s, pid::MorphAmount, 0.7f);
}

std::vector<uint8_t> soundBlob(bool heavy) {
  auto s = std::make_unique<engine::Synth>();
  if (heavy) makeHeavy(*s);
  return engine::Synth::writeState(*s);
}

std::unique_ptr<engine::Synth> loaded(const std::vector<uint8_t>& blob) {
  auto s = std::make_unique<engine::Synth>();
  engine::Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr);
  return s;
}

// Reports the render's share of the timed work and the renders per iteration.
struct RenderShare {
  MeasureCounters start = measureCounters();
  void report(benchmark::State& state, double seconds) const {
    const MeasureCounters& now = measureCounters();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["render_share"] = seconds > 0.0 ? (now.renderSeconds - start.renderSeconds) / seconds : 0.0;
    state.counters["renders"] = static_cast<double>(now.measurements - start.measurements) / iterations;
    state.counters["frames"] = static_cast<double>(now.framesRendered - start.framesRendered) / iterations;
  }
};

template <typename Body>
void timed(benchmark::State& state, Body body) {
  RenderShare share;
  double seconds = 0.0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    body();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  share.report(state, seconds);
}

void BM_MeasureSound(benchmark::State& state) {
  const int32_t kind = static_cast<int32_t>(state.range(0));
  const std::vector<uint8_t> blob = soundBlob(state.range(1) != 0);
  auto synth = loaded(blob);
  timed(state, [&] { benchmark::DoNotOptimize(measureSound(*synth, kind)); });
}
BENCHMARK(BM_MeasureSound)
    ->ArgNames({"kind", "heavy"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolishSound(benchmark::State& state) {
  const int32_t kind = static_cast<int32_t>(state.range(0));
  const std::vector<uint8_t> blob = soundBlob(state.range(1) != 0);
  timed(state, [&] {
    auto synth = loaded(blob);
    polishSound(*synth, kind, true);
    benchmark::DoNotOptimize(engine::Synth::writeState(*synth));
  });
}
BENCHMARK(BM_PolishSound)
    ->ArgNames({"kind", "heavy"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_VarySound(benchmark::State& state) {
  const int32_t kind = static_cast<int32_t>(state.range(0));
  const uint32_t seed = static_cast<uint32_t>(state.range(2));
  const std::vector<uint8_t> blob = soundBlob(state.range(1) != 0);
  timed(state, [&] {
    auto synth = loaded(blob);
    varySound(*synth, kind, seed);
    benchmark::DoNotOptimize(engine::Synth::writeState(*synth));
  });
}
BENCHMARK(BM_VarySound)
    ->ArgNames({"kind", "heavy", "seed"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}, {1, 7}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
