// The sound library's costs: a scan and browser rebuild over a big library, the search for
// preset text in hostile clipboard text, a pack import whose entries share one name, and
// applying a factory row.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>

#include "engine/synth.h"
#include "library/category_pack.h"
#include "library/factory_presets.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "library/preset_text.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<PanelWindow> benchWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

// A scratch Documents folder, removed at the end of the benchmark.
struct ScratchDocuments {
    explicit ScratchDocuments(const char* name) {
        folder = fs::temp_directory_path() / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        setDocumentsOverride(pathToUtf8(folder));
        presets = pathFromUtf8(presetsFolder());
    }
    ~ScratchDocuments() {
        setDocumentsOverride("");
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder, presets;
};

std::vector<uint8_t> presetBytes(const char* name, float cutoff, const char* tags) {
    auto synth = std::make_unique<engine::Synth>();
    std::strncpy(synth->name, name, 31);
    synth->params[engine::pid::FilterCutoff].store(cutoff);
    return buildPresetFile(engine::Synth::writeState(*synth), {"Pad", "", "", tags});
}

// 10,000 preset files in 200 category folders, scanned and listed with their tags.
void BM_ScanAndRebuild10000Files(benchmark::State& state) {
    ScratchDocuments docs("kz-bench-library-scan");
    const std::vector<uint8_t> bytes = presetBytes("Listed", 0.5f, "Pad, Ambient, Strings");
    for (int c = 0; c < 200; ++c) {
        const fs::path folder = docs.presets / ("Category " + std::to_string(c));
        fs::create_directories(folder);
        for (int f = 0; f < 50; ++f) writeFileBytes(pathToUtf8(folder / ("Preset " + std::to_string(f) + ".korvalzyn")), bytes);
    }
    setPanelWindowFactory(benchWindow);
    FakePanelHost host;
    PanelImpl* panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    for (auto _ : state) {
        panel->rebuildPresetList();  // scans the categories itself
        benchmark::DoNotOptimize(panel->presetList.data());
    }
    state.counters["entries"] = static_cast<double>(panel->presetList.size());
    panel->close();
    setPanelWindowFactory(nullptr);
}
BENCHMARK(BM_ScanAndRebuild10000Files)->Unit(benchmark::kMillisecond)->Iterations(5);

// 1 MiB of text after the prefix that looks like base64 split by blanks: every chunk is a
// candidate, and none decodes.
void BM_ReadPresetTextHostile1MiB(benchmark::State& state) {
    std::mt19937 random(3);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text = "KorvalZYN:Abk";
    while (text.size() < 1048576) {
        text += alphabet[random() % 64];
        if (random() % 3 == 0) text += ' ';
    }
    std::vector<uint8_t> blob;
    for (auto _ : state) benchmark::DoNotOptimize(readPresetText(text, blob));
}
BENCHMARK(BM_ReadPresetTextHostile1MiB)->Unit(benchmark::kMillisecond);

// A pack of 2000 different presets that all carry the name "Same": 999 are filed as
// "Same" .. "Same 999", the rest find no name.
void BM_ImportPackOf2000SameNames(benchmark::State& state) {
    ScratchDocuments docs("kz-bench-library-import");
    std::vector<std::vector<uint8_t>> entries;
    const std::vector<uint8_t> base = presetBytes("Same", 0.5f, "Pad");
    for (int i = 0; i < 2000; ++i) {
        std::vector<uint8_t> entry = base;
        std::memcpy(entry.data() + 48 + 4 * engine::pid::FilterCutoff, &i, 2);  // a different value each
        entries.push_back(entry);
    }
    const std::string pack = pathToUtf8(docs.folder / "pack.korvalzyn");
    writeFileBytes(pack, writeCategoryPack(entries, {"Imported", "", "", ""}));
    setPanelWindowFactory(benchWindow);
    FakePanelHost host;
    PanelImpl* panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(docs.presets / "Imported");
        state.ResumeTiming();
        panel->openPresetFile(pack);
    }
    state.counters["filed"] = static_cast<double>(std::distance(fs::directory_iterator(docs.presets / "Imported"), {}));
    panel->close();
    setPanelWindowFactory(nullptr);
}
BENCHMARK(BM_ImportPackOf2000SameNames)->Unit(benchmark::kMillisecond)->Iterations(3);

// A factory row applied to an engine as a tool does: its state, then its 185 values.
void BM_ApplyFactoryRow(benchmark::State& state) {
    auto synth = std::make_unique<engine::Synth>();
    float values[engine::kParamCount];
    for (auto _ : state) {
        applyFactoryPreset(*synth, 100);
        factoryParameterValues(100, values);
        for (int i = 0; i < engine::pid::ModWheelTarget; ++i) synth->params[i].store(values[i]);
    }
}
BENCHMARK(BM_ApplyFactoryRow)->Unit(benchmark::kMicrosecond);

// The same with a harmonic wave, which renders and tables two drawn waves.
void BM_ApplyFactoryRowWithWave(benchmark::State& state) {
    auto synth = std::make_unique<engine::Synth>();
    for (auto _ : state) applyFactoryPreset(*synth, 4);
}
BENCHMARK(BM_ApplyFactoryRowWithWave)->Unit(benchmark::kMicrosecond);

}  // namespace
