// The FL Studio generator's render against the bare engine's: the typical
// patch (Init with chorus, delay and reverb on, 8 held voices, 48 kHz) at 64
// and 512 frames, serial and on the worker pool. The difference is the cost
// of the host voices' levels, the gains asked of FL Studio every chunk and the
// addition into FL Studio's buffer.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/synth.h"
#include "hosts/fl/fl_plugin.h"
#include "tools/kz-fl-host/fake_fl_host.h"

namespace {

constexpr int kVoices = 8;
const int kKeys[kVoices] = {48, 55, 60, 64, 67, 71, 72, 76};

void typicalPatch(engine::Synth& s)
{
    s.params[45].store(0.3f);   // Chorus Mix
    s.params[49].store(0.25f);  // Delay Mix
    s.params[53].store(0.25f);  // Reverb Mix
}

void BM_FlPluginRender(benchmark::State& state)
{
    const int32_t block = int32_t(state.range(0));
    flhost::FakeHost host;
    host.recording = false;
    host.create(&createFlPlugin, 1);
    auto* plugin = static_cast<FLPlugin*>(static_cast<TFruityPlug*>(host.plugin().object()));
    host.plugin().command(kFlCmdSampleRate, 0, 48000);
    plugin->setMultiCore(state.range(1) != 0);
    typicalPatch(plugin->engine);
    for (int k : kKeys)
        host.trigger(float(k - 60) * 100.0f, 0.7f);
    std::vector<float> buffer(2 * static_cast<size_t>(block));
    for (auto _ : state) {
        int32_t length = block;
        host.plugin().render(buffer.data(), &length);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["budget_share"] = benchmark::Counter(
        double(state.iterations()) * block / 48000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SynthRender(benchmark::State& state)
{
    const int32_t block = int32_t(state.range(0));
    auto s = std::make_unique<engine::Synth>();
    s->setSampleRate(48000.0);
    s->setMultiCore(state.range(1) != 0);
    typicalPatch(*s);
    for (int v = 0; v < kVoices; ++v) {
        engine::NoteInfo n;
        n.pitch = float(kKeys[v] * 100);
        n.gainLeft = n.gainRight = 0.7f;
        n.velocity = 0.7f;
        s->startVoice(v, n);
    }
    std::vector<float> left(static_cast<size_t>(block)), right(static_cast<size_t>(block));
    for (auto _ : state) {
        s->render(left.data(), right.data(), block);
        benchmark::DoNotOptimize(left.data());
    }
    state.counters["budget_share"] = benchmark::Counter(
        double(state.iterations()) * block / 48000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FlPluginRender)->ArgsProduct({{64, 512}, {0, 1}})->ArgNames({"block", "multicore"});
BENCHMARK(BM_SynthRender)->ArgsProduct({{64, 512}, {0, 1}})->ArgNames({"block", "multicore"});
