// Whole-engine render cost: ns per unison-voice sample, ns per key sample and the
// real-time factor (audio seconds rendered per second of wall-clock time) at 48 kHz,
// serial and on the worker pool, at buffer sizes 64 and 512; and the worst single
// render call while bursts of notes start.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/platform_seam.h"
#include "engine/synth.h"

using namespace engine;

namespace {

constexpr double kRate = 48000.0;

// 0: the initial sound, one key. 1: eight keys of three 16-voice stacks. 2: the worst
// case, 48 keys of three 16-voice stacks. 3 and 4: a plain polyphonic patch, 48 keys
// of three stacks of one and of four unison voices.
enum Scene { kInitNote = 0, kEightFull = 1, kWorstCase = 2, kPoly48x3x1 = 3, kPoly48x3x4 = 4 };

int sceneVoices(int scene) { return scene == kInitNote ? 1 : scene == kEightFull ? 8 : 48; }

// Unison voices a stack of the scene has (three oscillators sound, except in the
// initial sound, which has one stack of 7).
int sceneStackVoices(int scene)
{
    switch (scene) {
    case kPoly48x3x1: return 1;
    case kPoly48x3x4: return 4;
    default: return 16;
    }
}

// Unison voices one note of the scene renders (all three oscillators).
int sceneUnison(int scene) { return scene == kInitNote ? 7 : 3 * sceneStackVoices(scene); }

void setPlain(Synth& s, int p, float v) { s.params[p].store(plainToNormalized(p, v)); }

std::unique_ptr<Synth> makeEngine(int scene, bool multi)
{
    auto s = std::make_unique<Synth>();
    s->setSampleRate(kRate);
    if (scene != kInitNote) {
        for (int a = 0; a < 3; ++a) {
            setPlain(*s, kOscillatorParams[a].voices, float(sceneStackVoices(scene)));
            setPlain(*s, kOscillatorParams[a].level, 0.7f);
        }
    }
    s->setMultiCore(multi);
    return s;
}

NoteInfo note(int midi)
{
    NoteInfo n;
    n.pitch = float(midi * 100);
    n.gainLeft = n.gainRight = 0.3f;
    return n;
}

// Hosts render on a high-priority audio thread; the paced benchmark's thread asks
// for the same (when the system refuses, it runs at its ordinary priority). The
// throughput runs keep the ordinary priority: a real-time thread that never sleeps
// is throttled by the system.
void actLikeAnAudioThread()
{
    static thread_local const bool raised = raiseThreadToTimeCritical();
    (void)raised;
}

void BM_Render(benchmark::State& state)
{
    const int scene = int(state.range(0));
    const bool multi = state.range(1) != 0;
    const int buffer = int(state.range(2));
    auto s = makeEngine(scene, multi);
    const int voices = sceneVoices(scene);
    for (int v = 0; v < voices; ++v)
        s->startVoice(v, note(36 + (v * 7) % 48));
    std::vector<float> l(static_cast<size_t>(buffer)), r(static_cast<size_t>(buffer));
    for (int i = 0; i < 20; ++i)   // past the note starts
        s->render(l.data(), r.data(), buffer);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        s->render(l.data(), r.data(), buffer);
        benchmark::DoNotOptimize(l.data());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double frames = double(state.iterations()) * buffer;
    const double uvSamples = frames * voices * sceneUnison(scene);
    // Wall-clock figures: nanoseconds per unison-voice sample and per key sample (a
    // sounding note for one frame, everything it costs), audio seconds per second.
    state.counters["ns_per_uv_sample"] = seconds * 1e9 / uvSamples;
    state.counters["ns_per_key_sample"] = seconds * 1e9 / (frames * voices);
    state.counters["realtime_x"] = (frames / kRate) / seconds;
    state.counters["workers"] = double(s->pool.workerCount());
}

void renderArgs(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"scene", "multicore", "buffer"});
    for (int scene : {kInitNote, kEightFull, kWorstCase, kPoly48x3x1, kPoly48x3x4})
        for (int multi : {0, 1})
            for (int buffer : {64, 512})
                b->Args({scene, multi, buffer});
    b->UseRealTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_Render)->Apply(renderArgs);

// Bursts of eight note-ons (stealing the oldest slots) every 50 ms over the worst-case
// sound, rendered in real time: each call starts when its buffer is due, as a host's
// audio callback does. Reports the longest call against the buffer's duration.
void BM_WorstCallWithBursts(benchmark::State& state)
{
    actLikeAnAudioThread();
    const bool multi = state.range(0) != 0;
    const int buffer = int(state.range(1));
    auto s = makeEngine(kWorstCase, multi);
    std::vector<float> l(static_cast<size_t>(buffer)), r(static_cast<size_t>(buffer));
    for (int v = 0; v < kMaxVoices; ++v)
        s->startVoice(v, note(36 + (v * 7) % 48));
    int next = 0, call = 0, midi = 40;
    const int burstEvery = std::max(1, int(0.05 * kRate) / buffer);
    const auto period = std::chrono::duration<double>(double(buffer) / kRate);
    double worst = 0.0, total = 0.0;
    int64_t calls = 0, late = 0;
    auto due = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::this_thread::sleep_until(due);
        if (call++ % burstEvery == 0) {
            for (int k = 0; k < 8; ++k) {
                s->killVoice(next);
                s->startVoice(next, note(midi));
                next = (next + 1) % kMaxVoices;
                midi = 36 + (midi + 5 - 36) % 48;
            }
        }
        const auto t0 = std::chrono::steady_clock::now();
        s->render(l.data(), r.data(), buffer);
        const auto t1 = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
        worst = std::max(worst, us);
        total += us;
        ++calls;
        due += std::chrono::duration_cast<std::chrono::steady_clock::duration>(period);
        if (t1 > due)
            ++late;
        benchmark::DoNotOptimize(l.data());
    }
    state.counters["worst_call_us"] = worst;
    state.counters["mean_call_us"] = calls ? total / double(calls) : 0.0;
    state.counters["budget_us"] = double(buffer) / kRate * 1e6;
    state.counters["late_calls"] = double(late);
}
BENCHMARK(BM_WorstCallWithBursts)
    ->ArgNames({"multicore", "buffer"})
    ->Args({0, 512})
    ->Args({1, 512})
    ->Iterations(250)   // about 2.7 s of audio
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorstCallWithBursts)
    ->ArgNames({"multicore", "buffer"})
    ->Args({0, 64})
    ->Args({1, 64})
    ->Iterations(2000)   // about 2.7 s of audio
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// One unison start-phase choice for a note of three 16-voice stacks.
void BM_ChooseStartPhases(benchmark::State& state)
{
    auto s = makeEngine(kWorstCase, false);
    std::vector<float> l(64), r(64);
    s->startVoice(0, note(60));
    s->render(l.data(), r.data(), 64);
    const ControlFrame frame = s->control;
    Voice v = s->voices[0];
    const double f1 = 440.0 * std::exp2((6000.0 - 6900.0) / 1200.0) / kRate;
    for (auto _ : state) {
        v.chooseStartPhases(frame, 6000.0f, f1, 1.0f, -1.0f);
        benchmark::DoNotOptimize(v.osc[0].startPhase[0][0]);
    }
}
BENCHMARK(BM_ChooseStartPhases)->Unit(benchmark::kMicrosecond);

} // namespace
