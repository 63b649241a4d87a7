// Cost of the paint pass's own work, drawn into the recorder: a full paint of a
// page over the cached background, and a tick's partial paint after one knob moved.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/synth.h"
#include "panel/draw/canvas_recorder.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

// Both benchmarks start from a PaintBench, which resets the in-memory services, opens a panel on a
// memory window and paints it once before timing starts. Each iteration then paints into a fresh
// CanvasRecorder, and paintPanel's second argument selects the full or the partial paint. The
// number of records from the last iteration is reported as the primitives counter.
std::unique_ptr<PanelWindow> makePaintWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

struct PaintBench {
    FakePanelHost host;
    PanelImpl* panel = nullptr;
    explicit PaintBench(int32_t page) {
        memory_services::reset();
        memory_services::setDpiPercent(100);
        memory_services::setTickCount(100000);
        resetPanelProcessState();
        setPanelWindowFactory(makePaintWindow);
        host.kind = FakeHostKind::Standalone;
        host.recordQueries = false;
        panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
        if (page >= kPageSynth && page <= kPageFx) {
            panel->showPage(page);
        } else {
            panel->page = page;
            panel->relayout();
        }
        // This recorder is thrown away: the first paint of a new panel happens here, so its
        // one-time work stays out of the measured loop.
        CanvasRecorder first;
        panel->paintPanel(first, true);
    }
    // Closing in the destructor body ends the panel while host, a member destroyed afterwards,
    // still exists.
    ~PaintBench() {
        panel->close();
        setPanelWindowFactory(nullptr);
    }
};

void BM_PaintFull(benchmark::State& state) {
    PaintBench bench(static_cast<int32_t>(state.range(0)));
    size_t records = 0;
    for (auto _ : state) {
        CanvasRecorder canvas;
        bench.panel->paintPanel(canvas, true);
        records = canvas.records.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["primitives"] = static_cast<double>(records);
}
BENCHMARK(BM_PaintFull)->Arg(kPageSynth)->Arg(kPageSequencer)->Arg(kPageFx);

// One knob of the Synth page moved, then the tick's paint.
void BM_PaintOneKnob(benchmark::State& state) {
    PaintBench bench(kPageSynth);
    engine::Synth& synth = *bench.panel->synth;
    float v = 0.25f;
    size_t records = 0;
    for (auto _ : state) {
        // The value alternates 0.75, 0.25, 0.75 and so on, so each store differs from the last one
        // painted. Storing the same value again would leave the partial paint no moved knob to
        // find.
        v = v > 0.5f ? 0.25f : 0.75f;
        synth.params[18].store(v);
        CanvasRecorder canvas;
        bench.panel->paintPanel(canvas, false);
        records = canvas.records.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["primitives"] = static_cast<double>(records);
}
BENCHMARK(BM_PaintOneKnob);

}  // namespace
