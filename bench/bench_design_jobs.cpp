// What the sound-design jobs cost the user: one offline measurement per kind on a light
// and a heavy sound, and each job per kind on fixed seeds, all on one core, with the
// share of the time spent in the engine's own render.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "design/instrument.h"
#include "design/measure.h"
#include "design/new_sound.h"
#include "design/plain_values.h"
#include "design/sound_job.h"
#include "design/variation.h"
#include "design/vary_polish.h"
#include "engine/morph/morph.h"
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

namespace {

// A job body run the way the editor runs it, on the calling thread.
template <typename Arguments>
std::vector<uint8_t> runBody(void (*body)(Arguments), Arguments args) {
  SoundJob job;
  args.job = &job;
  body(std::move(args));
  return std::move(job.result);
}

// The first seed from 1 on whose New sound renders `attempts` candidates (5: all of them,
// 1: the earliest stop), 0 when none of the first 60 does. A kind whose candidates all
// score well enough to stop early is tried with the characters whose penalties make a
// good score harder (Bright, Dark), so that its longest run is measured too.
struct SeedAndCharacter {
  uint32_t seed = 0;
  int32_t character = kCharacterAny;
};
SeedAndCharacter seedWithAttempts(int32_t kind, bool sequence, int32_t attempts) {
  for (int32_t character : {kCharacterAny, kCharacterBright, kCharacterDark}) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
      auto synth = std::make_unique<engine::Synth>();
      if (generateNewSound(*synth, kind, sequence, character, seed) == attempts) return {seed, character};
    }
  }
  return {};
}

void BM_NewSoundJob(benchmark::State& state) {
  const int32_t kind = static_cast<int32_t>(state.range(0));
  const bool sequence = state.range(1) != 0;
  const int32_t attempts = static_cast<int32_t>(state.range(2));
  const SeedAndCharacter found = seedWithAttempts(kind, sequence, attempts);
  if (found.seed == 0) {
    state.SkipWithError("no seed among the first 60 renders that many candidates");
    return;
  }
  const std::vector<uint8_t> blob = soundBlob(false);
  state.counters["seed"] = found.seed;
  state.counters["character"] = found.character;
  timed(state, [&] {
    NewSoundJobArguments a;
    a.state = blob;
    a.seed = found.seed;
    a.character = found.character;
    a.kind = kind;
    a.sequence = sequence;
    benchmark::DoNotOptimize(runBody(runNewSoundJob, std::move(a)));
  });
}
BENCHMARK(BM_NewSoundJob)
    ->ArgNames({"kind", "sequence", "attempts"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}, {1, 5}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Vary and Polish as jobs, on a sound the kind guess reads as each kind.
std::vector<uint8_t> soundOfKind(int32_t kind, bool heavy) {
  auto s = std::make_unique<engine::Synth>();
  if (heavy) makeHeavy(*s);
  std::strcpy(s->name, "Bench Sound");
  switch (kind) {
    case 0:
      storePlain(*s, pid::VoiceMode, 1.0f);
      storePlain(*s, pid::SubLevel, 0.4f);
      break;
    case 2:
      storePlain(*s, pid::VoiceMode, 2.0f);
      break;
    case 3:
      storePlain(*s, pid::AmpAttack, 400.0f);
      break;
    case 4:
      storePlain(*s, pid::AmpSustain, 0.0f);
      break;
    case 5:  // only a factory name makes a sound FX & Risers
      std::strcpy(s->name, "Laser Zap");
      break;
    default:
      break;
  }
  return engine::Synth::writeState(*s);
}

void BM_VaryJob(benchmark::State& state) {
  const std::vector<uint8_t> blob = soundOfKind(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
  const uint32_t seed = static_cast<uint32_t>(state.range(2));
  timed(state, [&] {
    VaryJobArguments a;
    a.state = blob;
    a.seed = seed;
    benchmark::DoNotOptimize(runBody(runVaryJob, std::move(a)));
  });
}
BENCHMARK(BM_VaryJob)
    ->ArgNames({"kind", "heavy", "seed"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}, {1, 7}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PolishJob(benchmark::State& state) {
  const std::vector<uint8_t> blob = soundOfKind(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
  timed(state, [&] {
    PolishJobArguments a;
    a.state = blob;
    benchmark::DoNotOptimize(runBody(runPolishJob, std::move(a)));
  });
}
BENCHMARK(BM_PolishJob)
    ->ArgNames({"kind", "heavy"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

namespace {

void BM_InstrumentJob(benchmark::State& state) {
  const int32_t type = static_cast<int32_t>(state.range(0));
  const char* recording = state.range(1) ? "Violins" : "Grand Piano";
  auto s = std::make_unique<engine::Synth>();
  s->setMorphSource(engine::builtInRecording(engine::builtInRecordingRow(recording)));
  const std::vector<uint8_t> blob = engine::Synth::writeState(*s);
  timed(state, [&] {
    InstrumentJobArguments a;
    a.state = blob;
    a.type = type;
    benchmark::DoNotOptimize(runBody(runInstrumentJob, std::move(a)));
  });
}
BENCHMARK(BM_InstrumentJob)
    ->ArgNames({"type", "sustained"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
