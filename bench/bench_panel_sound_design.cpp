// Cost of the editor's sound-design work on the GUI thread: one pointer move of a
// wave-editor stroke (Shape and Harmonics views, the engine's tables included) and the
// reap of a finished job whose result holds three drawn waves and a custom body.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "design/recording_analysis.h"
#include "design/sound_job.h"
#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "panel/wave_editing.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

std::unique_ptr<PanelWindow> makeWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

struct BenchEditor {
    FakePanelHost host;
    PanelImpl* panel = nullptr;
    BenchEditor() {
        memory_services::reset();
        memory_services::setDpiPercent(100);
        memory_services::setTickCount(100000);
        resetPanelProcessState();
        setPanelWindowFactory(makeWindow);
        host.recordQueries = false;
        panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
        panel->tick();
    }
    ~BenchEditor() {
        panel->close();
        setPanelWindowFactory(nullptr);
    }
};

// One move of a stroke across about 40 units, to and fro, in the view given.
void BM_PanelWaveStroke(benchmark::State& state) {
    BenchEditor bench;
    PanelImpl& p = *bench.panel;
    p.editOscillatorWave(0);
    p.waveView = static_cast<uint8_t>(state.range(0));
    const DesignRect& r = p.waveEditorArea;
    const float x0 = r.x + r.width * 0.3f, y0 = r.y + r.height * 0.3f;
    p.mouseDown(x0, y0, false, false, false);
    bool out = true;
    for (auto _ : state) {
        const float x = out ? x0 + 40.0f : x0;
        const float y = out ? y0 + 30.0f : y0;
        out = !out;
        p.mouseMove(x, y, false);
        benchmark::DoNotOptimize(p.editedWave[100]);
    }
    p.mouseUp(x0, y0);
    bench.host.log.clear();
}
BENCHMARK(BM_PanelWaveStroke)->ArgName("harmonics")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A sound with three drawn waves and the body of a recording of its own.
std::vector<uint8_t> richSound(bool variant) {
    auto synth = std::make_unique<engine::Synth>();
    for (int32_t o = 0; o < 3; ++o) {
        float wave[kWaveSamples];
        makeWaveShape(wave, variant ? (o + 1) % 6 : o + 3, 0.5f);
        synth->drawnWaves[o].set(wave);
    }
    std::vector<float> take(static_cast<size_t>(44100 * 4));
    for (size_t i = 0; i < take.size(); ++i) {
        const double t = static_cast<double>(i) / 44100.0;
        take[i] = static_cast<float>(0.6 * std::exp(-2.0 * t) * std::sin(2 * 3.14159265358979 * (variant ? 196.0 : 262.0) * t));
    }
    engine::MorphSource source;
    if (analyseRecording(take.data(), take.size(), 44100.0, variant ? "Take B" : "Take A", source))
        synth->setMorphSource(source);
    for (int32_t p = 0; p < engine::kParamCount; ++p) synth->params[p].store(variant ? 0.3f : 0.6f);
    return engine::Synth::writeState(*synth);
}

// The result is handed over done; the reap joins nothing, applies it with its undo step.
void BM_PanelReap(benchmark::State& state) {
    BenchEditor bench;
    PanelImpl& p = *bench.panel;
    const std::vector<uint8_t> results[2] = {richSound(false), richSound(true)};
    int32_t which = 0;
    bool applied = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto* job = new SoundJob();
        job->result = results[which];
        job->done.store(true);
        which ^= 1;
        p.job = job;
        p.runningJob = 14;
        bench.host.log.clear();
        state.ResumeTiming();
        applied = p.reapSoundJob() && applied;
    }
    if (!applied) state.SkipWithError("a result was not applied");
    state.counters["bytes"] = static_cast<double>(results[0].size());
}
BENCHMARK(BM_PanelReap)->Unit(benchmark::kMillisecond);

}  // namespace
