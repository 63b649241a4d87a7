// Cost of the VST 3 process call against the engine's own render: the same
// eight held notes at 48 kHz in 64- and 512-frame blocks, with 0, 16 and 128
// events per call (poly pressure spread over the block, so the render is split
// at every offset), and the engine rendering the block in one piece.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "hosts/vst3/host/host_events.h"
#include "hosts/vst3/plugin.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Times one held chord along two paths that share a fixture: the plug-in's process call and a
// direct call to its engine, so the gap between the results is the cost of the plug-in layer.
// Building the fixture takes the plug-in through its setup calls, starts the chord and lets it run
// before timing begins. The event list links the steps: a caller fills it, and the next process
// call hands it over and then empties it.
constexpr double kRate = 48000.0;
const int16 kChord[8] = {48, 55, 60, 64, 67, 71, 74, 79};

struct Rig {
    explicit Rig(int32 block)
    {
        plugin = static_cast<Plugin*>(static_cast<IAudioProcessor*>(createPluginInstance(nullptr)));
        plugin->initialize(&app);
        plugin->setMultiCore(false);
        ProcessSetup setup{kRealtime, kSample32, block, kRate};
        plugin->setupProcessing(setup);
        plugin->setActive(true);
        left.assign(size_t(block), 0.0f);
        right.assign(size_t(block), 0.0f);
        for (int16 k : kChord) {
            Event e = kzhost::noteOnEvent(0, k, 0.8f);
            events.addEvent(e);
        }
        process(block);
        // This makes 375 calls at 64 frames and 46 at 512, so timing starts about half a second
        // after the note-ons at either size.
        for (int i = 0; i < 24000 / block; ++i)
            process(block);
    }
    // Setup is undone in reverse. This body runs before the members are destroyed, so app, which
    // was passed to initialize, still exists while the plug-in shuts down.
    ~Rig()
    {
        plugin->setActive(false);
        plugin->terminate();
        plugin->release();
    }
    void process(int32 frames)
    {
        float* channels[2] = {left.data(), right.data()};
        AudioBusBuffers bus;
        bus.numChannels = 2;
        bus.channelBuffers32 = channels;
        ProcessData data;
        data.numSamples = frames;
        data.numOutputs = 1;
        data.outputs = &bus;
        data.inputEvents = &events;
        data.inputParameterChanges = &changes;
        plugin->process(data);
        // Without this the chord's note-ons would be sent again with the next block.
        events.clear();
    }
    HostApplication app;
    Plugin* plugin = nullptr;
    kzhost::EventList events{512};
    kzhost::ParameterChanges changes{8};
    std::vector<float> left, right;
};

void BM_PluginProcess(benchmark::State& state)
{
    const int32 block = int32(state.range(0));
    const int32 count = int32(state.range(1));
    Rig rig(block);
    for (auto _ : state) {
        for (int32 i = 0; i < count; ++i) {
            Event e{};
            e.type = Event::kPolyPressureEvent;
            // Offsets rise evenly and stay below block: 16 events in 512 frames lie 32 apart,
            // while 128 events in 64 frames share each offset in pairs. A count of 0 never reaches
            // the division.
            e.sampleOffset = int32(int64_t(i) * block / count);
            e.polyPressure.pitch = kChord[i % 8];
            e.polyPressure.pressure = float(i % 5) * 0.1f;
            e.polyPressure.noteId = -1;
            rig.events.addEvent(e);
        }
        rig.process(block);
        benchmark::DoNotOptimize(rig.left.data());
    }
    state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(BM_PluginProcess)
    ->ArgNames({"frames", "events"})
    ->Args({64, 0})
    ->Args({64, 16})
    ->Args({64, 128})
    ->Args({512, 0})
    ->Args({512, 16})
    ->Args({512, 128});

void BM_SynthRender(benchmark::State& state)
{
    const int32 block = int32(state.range(0));
    Rig rig(block);
    for (auto _ : state) {
        rig.plugin->engine.render(rig.left.data(), rig.right.data(), block);
        benchmark::DoNotOptimize(rig.left.data());
    }
    state.SetItemsProcessed(state.iterations() * block);
}
BENCHMARK(BM_SynthRender)->ArgName("frames")->Arg(64)->Arg(512);

}  // namespace

BENCHMARK_MAIN();
