// The cost of grabbing a knob (press with its whole-sound undo snapshot, and the
// first move) on a heavy sound: three drawn waves and a recorded body of its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/morph/morph.h"
#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

std::unique_ptr<PanelWindow> makeBenchWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

// Drawn waves on all three oscillators and a custom (not built-in) body.
void makeHeavySound(engine::Synth& synth) {
    float wave[512];
    for (int osc = 0; osc < 3; ++osc) {
        for (int i = 0; i < 512; ++i) {
            const float t = (static_cast<float>(i) + 0.5f) / 512.0f;
            wave[i] = std::sin(6.2831853f * t * static_cast<float>(osc + 1)) * (1.0f - t);
        }
        synth.drawnWaves[osc].set(wave);
    }
    synth.params[0].store(1.0f);
    synth.params[6].store(1.0f);
    synth.params[107].store(1.0f);
    engine::MorphSource source = engine::builtInRecording(3);
    auto body = std::make_shared<engine::BodyModel>(*source.body);
    body->modeRatio[0] *= 1.01f;
    for (int i = 0; i < engine::kBodySampleBytes; ++i) body->samples[i] = static_cast<uint8_t>(i * 37);
    source.body = body;
    source.frameCount = 1200;
    source.tone.assign(1200 * 24, 200);
    synth.setMorphSource(source);
    synth.params[60].store(0.5f);
}

void BM_PanelGrabKnob(benchmark::State& state) {
    memory_services::reset();
    resetPanelProcessState();
    setPanelWindowFactory(makeBenchWindow);
    FakePanelHost host;
    makeHeavySound(*host.synth());
    auto* panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    panel->tick();
    // The centre of the Filter Cutoff knob on the Synth page, in pixels at 100 %.
    const float x = 96, y = 417;
    for (auto _ : state) {
        panel->mouseDown(x, y, false, false, false);
        panel->mouseMove(x, y - 4, false);
        state.PauseTiming();
        panel->mouseUp(x, y - 4);
        panel->undoStack.clear();
        host.log.clear();
        host.queries.clear();
        state.ResumeTiming();
    }
    panel->close();
    setPanelWindowFactory(nullptr);
}
BENCHMARK(BM_PanelGrabKnob)->Unit(benchmark::kMicrosecond);

}  // namespace
