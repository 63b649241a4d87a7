// Cost of the editor's change detection: a steady 33 ms tick, and a tick with
// its paint pass after the host changed every parameter, on the Synth and FX pages.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

std::unique_ptr<PanelWindow> makeWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

Gdiplus::Graphics& noGraphics() {
    static char placeholder[16];
    return *reinterpret_cast<Gdiplus::Graphics*>(placeholder);
}

struct BenchPanel {
    FakePanelHost host;
    PanelImpl* panel = nullptr;
    explicit BenchPanel(int32_t page) {
        memory_services::reset();
        memory_services::setDpiPercent(150);
        memory_services::setTickCount(100000);
        resetPanelProcessState();
        setPanelWindowFactory(makeWindow);
        host.recordQueries = false;
        panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
        panel->page = page;
        if (page >= kPageSynth && page <= kPageFx) panel->homePage = page;
        panel->tick();
        panel->paint(noGraphics(), true);
    }
    ~BenchPanel() {
        panel->close();
        setPanelWindowFactory(nullptr);
    }
    MemoryPanelWindow& window() { return *static_cast<MemoryPanelWindow*>(panel->window); }
};

// Nothing changed: every check runs and finds nothing.
void BM_PanelTickSteady(benchmark::State& state) {
    BenchPanel bench(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        bench.panel->tick();
        benchmark::DoNotOptimize(bench.panel->dirtyAreas.data());
    }
    state.counters["controls"] = static_cast<double>(bench.panel->controls.size());
}
BENCHMARK(BM_PanelTickSteady)->Arg(kPageSynth)->Arg(kPageFx);

// The host moved all 185 parameters before each tick; the paint pass follows.
void BM_PanelTickEveryParameter(benchmark::State& state) {
    BenchPanel bench(static_cast<int32_t>(state.range(0)));
    engine::Synth& synth = *bench.host.synth();
    float value = 0.25f;
    for (auto _ : state) {
        value = value > 0.7f ? 0.25f : value + 0.01f;
        for (int32_t p = 0; p < engine::kParamCount; ++p) synth.params[p].store(value);
        bench.panel->tick();
        bench.panel->paint(noGraphics(), false);
        bench.window().invalidatedRects.clear();
    }
    state.counters["controls"] = static_cast<double>(bench.panel->controls.size());
}
BENCHMARK(BM_PanelTickEveryParameter)->Arg(kPageSynth)->Arg(kPageFx);

}  // namespace
