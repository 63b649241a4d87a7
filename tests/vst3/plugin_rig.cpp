// The test host around one Plugin.
#include "plugin_rig.h"

#include <algorithm>
#include <random>

#include "panel/param_values.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

// Drives one plug-in instance through the calls a host makes. The constructor initialises,
// configures and activates it, and the destructor undoes those steps in reverse before giving up
// its reference. Note, expression and parameter calls only queue data; process() hands the queues
// over with the next block, empties them and moves the project time on. render() builds on
// process(), cutting a length into blocks and turning absolute event frames into offsets within
// each.
PluginRig::PluginRig(double sampleRate, bool multiCore) : rate(sampleRate)
{
    FUnknown* unknown = createPluginInstance(nullptr);
    // Plugin inherits FUnknown through several interfaces, so a direct downcast would be
    // ambiguous; the pointer has to go back through IAudioProcessor.
    plugin = static_cast<Plugin*>(static_cast<IAudioProcessor*>(unknown));
    hostApp = new HostApplication();
    plugin->initialize(hostApp);
    plugin->setComponentHandler(&handler);
    // True leaves the plug-in's own setting alone, so tests that need workers still call
    // setMultiCore(true).
    if (!multiCore)
        plugin->setMultiCore(false);
    ProcessSetup setup{kRealtime, kSample32, 4096, sampleRate};
    plugin->setupProcessing(setup);
    plugin->setActive(true);
    plugin->setProcessing(true);
    context.state = ProcessContext::kTempoValid;
    context.tempo = 120.0;
    context.sampleRate = sampleRate;
}

PluginRig::~PluginRig()
{
    plugin->setProcessing(false);
    plugin->setActive(false);
    plugin->setComponentHandler(nullptr);
    plugin->terminate();
    plugin->release();
    delete hostApp;  // the SDK's host application is not reference counted
}

tresult PluginRig::process(int32_t frames, size_t at)
{
    // Grows before the channel pointers are taken, since resizing can move the samples. The
    // buffers never shrink here.
    if (left.size() < at + size_t(frames)) {
        left.resize(at + size_t(frames));
        right.resize(at + size_t(frames));
    }
    float* channels[2] = {left.data() + at, right.data() + at};
    lastData = kzhost::processData(lastBus, channels, frames, &events, &changes, &outChanges, &context);
    // Cleared before the call, not after, so a test can still read what the latest block sent out.
    outChanges.clear();
    const tresult r = plugin->process(lastData);
    lastData.outputs = nullptr;
    events.clear();
    changes.clear();
    context.projectTimeSamples += frames;
    return r;
}

void PluginRig::render(int32_t frames, int32_t block)
{
    std::mt19937 random(7);
    std::sort(timed.begin(), timed.end(), [](const TimedEvent& a, const TimedEvent& b) { return a.frame < b.frame; });
    size_t next = 0;
    int32_t done = 0;
    while (done < frames) {
        int32_t n = block > 0 ? block : int32_t(random() % 1024) + 1;
        n = std::min(n, frames - done);
        // The block end is exclusive: with blocks of 512, an event at frame 512 opens the second
        // block at offset 0, and one at 700 gets offset 188.
        while (next < timed.size() && timed[next].frame < done + n) {
            Event e = timed[next].event;
            e.sampleOffset = int32_t(timed[next].frame - done);
            events.addEvent(e);
            ++next;
        }
        process(n, size_t(done));
        done += n;
    }
    // Events at or beyond the rendered length are dropped, not kept for the next render.
    timed.clear();
}

void PluginRig::noteOn(int32_t offset, int16_t pitch, float velocity, int32_t noteId, int16_t channel, float tuning)
{
    Event e = kzhost::noteOnEvent(offset, pitch, velocity, noteId, channel, tuning);
    events.addEvent(e);
}

void PluginRig::noteOff(int32_t offset, int16_t pitch, int32_t noteId, int16_t channel)
{
    Event e = kzhost::noteOffEvent(offset, pitch, noteId, channel);
    events.addEvent(e);
}

void PluginRig::expression(int32_t offset, uint32_t type, int32_t noteId, double value)
{
    Event e = kzhost::noteExpressionEvent(offset, type, noteId, value);
    events.addEvent(e);
}

void PluginRig::param(uint32_t id, double value, int32_t offset)
{
    changes.set(id, offset, value);
}

void PluginRig::scheduleNoteOn(int64_t frame, int16_t pitch, float velocity, int32_t noteId)
{
    timed.push_back(TimedEvent{frame, kzhost::noteOnEvent(0, pitch, velocity, noteId)});
}

void PluginRig::scheduleNoteOff(int64_t frame, int16_t pitch, int32_t noteId)
{
    timed.push_back(TimedEvent{frame, kzhost::noteOffEvent(0, pitch, noteId)});
}

std::vector<char> PluginRig::saveState()
{
    MemoryStream stream;
    plugin->getState(&stream);
    return std::vector<char>(stream.getData(), stream.getData() + stream.getSize());
}

tresult PluginRig::loadState(const std::vector<char>& bytes)
{
    // The stream reads the caller's bytes in place, so they must outlive the setState call.
    MemoryStream stream(const_cast<char*>(bytes.data()), TSize(bytes.size()));
    return plugin->setState(&stream);
}

void PluginRig::plainTone()
{
    param(engine::pid::Osc1Voices, paramToNormalized(engine::pid::Osc1Voices, 1.0f));
    param(engine::pid::Osc1Detune, 0.0);
    param(engine::pid::Drift, 0.0);
}

int32_t PluginRig::soundingVoices() const
{
    int32_t n = 0;
    for (const engine::Voice& v : plugin->engine.voices)
        n += v.active ? 1 : 0;
    return n;
}
