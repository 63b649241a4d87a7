// Cost of the preset browser's refilter, which runs on every keystroke in its search box:
// the 661 factory presets and a large library of the user's own, searched for two words.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "library/preset_tags.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"

namespace {

std::unique_ptr<PanelWindow> makeWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

const char* const kWords[] = {"Dark", "Bright", "Pad", "Lead", "Warm", "Glass", "Night", "Deep",
                              "Soft", "Wide", "Acid", "Drift", "Cold", "Velvet", "Hollow", "Iron"};

// An editor whose list holds the factory presets and `files` user entries with varied
// names and tags, as rebuildPresetList would leave it (no files are read).
struct BenchBrowser {
    FakePanelHost host;
    PanelImpl* panel = nullptr;
    explicit BenchBrowser(int64_t files) {
        memory_services::reset();
        memory_services::setTickCount(100000);
        resetPanelProcessState();
        setPanelWindowFactory(makeWindow);
        host.recordQueries = false;
        panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
        panel->rebuildPresetList();
        uint32_t seed = 12345;
        auto next = [&seed] {
            seed ^= seed << 13;
            seed ^= seed >> 17;
            seed ^= seed << 5;
            return seed;
        };
        panel->presetList.reserve(panel->presetList.size() + static_cast<size_t>(files));
        for (int64_t i = 0; i < files; ++i) {
            PresetListEntry e;
            e.name = std::string(kWords[next() % 16]) + " " + kWords[next() % 16] + " " + std::to_string(i);
            e.path = "C:/Users/Someone/Documents/KorvalZYN/Presets/Category " + std::to_string(i % 200) + "/" + e.name +
                     ".korvalzyn";
            e.tags.kind = static_cast<int32_t>(next() % 7) - 1;
            e.tags.styles = next() & (next() & 0xffffu);
            e.tags.soundsLike = static_cast<int32_t>(next() % 11) - 1;
            e.tags.isSequence = next() % 4 == 0;
            e.collection = 3 + static_cast<int32_t>(i % 200);
            panel->presetList.push_back(std::move(e));
        }
        panel->filter.search = "dark pad";
    }
    ~BenchBrowser() {
        panel->close();
        setPanelWindowFactory(nullptr);
    }
};

// The search "dark pad" over the factory presets and that many user files.
void BM_PanelRefilter(benchmark::State& state) {
    BenchBrowser bench(state.range(0));
    for (auto _ : state) {
        bench.panel->refilterPresets();
        benchmark::DoNotOptimize(bench.panel->filteredRows.data());
    }
    state.counters["rows"] = static_cast<double>(bench.panel->filteredRows.size());
    state.counters["entries"] = static_cast<double>(bench.panel->presetList.size());
}
BENCHMARK(BM_PanelRefilter)->Arg(10000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
