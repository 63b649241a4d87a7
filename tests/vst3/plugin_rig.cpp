// The test host around one Plugin.
#include "plugin_rig.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "panel/param_values.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

PluginRig::PluginRig(double sampleRate, bool multiCore) : rate(sampleRate)
{
    FUnknown* unknown = createPluginInstance(nullptr);
    plugin = static_cast<Plugin*>(static_cast<IAudioProcessor*>(unknown));
    hostApp = new HostApplication();
    plugin->initialize(hostApp);
    plugin->setComponentHandler(&handler);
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
    if (left.size() < at + size_t(frames)) {
        left.resize(at + size_t(frames));
        right.resize(at + size_t(frames));
    }
    float* channels[2] = {left.data() + at, right.data() + at};
    lastBus = AudioBusBuffers();
    lastBus.numChannels = 2;
    lastBus.channelBuffers32 = channels;
    lastData = ProcessData();
    lastData.processMode = kRealtime;
    lastData.symbolicSampleSize = kSample32;
    lastData.numSamples = frames;
    lastData.numOutputs = 1;
    lastData.outputs = &lastBus;
    lastData.inputEvents = &events;
    lastData.inputParameterChanges = &changes;
    lastData.outputParameterChanges = &outChanges;
    lastData.processContext = &context;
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
        while (next < timed.size() && timed[next].frame < done + n) {
            Event e = timed[next].event;
            e.sampleOffset = int32_t(timed[next].frame - done);
            events.addEvent(e);
            ++next;
        }
        process(n, size_t(done));
        done += n;
    }
    timed.clear();
}

void PluginRig::noteOn(int32_t offset, int16_t pitch, float velocity, int32_t noteId, int16_t channel, float tuning)
{
    Event e{};
    e.type = Event::kNoteOnEvent;
    e.sampleOffset = offset;
    e.noteOn.channel = channel;
    e.noteOn.pitch = pitch;
    e.noteOn.velocity = velocity;
    e.noteOn.noteId = noteId;
    e.noteOn.tuning = tuning;
    events.addEvent(e);
}

void PluginRig::noteOff(int32_t offset, int16_t pitch, int32_t noteId, int16_t channel)
{
    Event e{};
    e.type = Event::kNoteOffEvent;
    e.sampleOffset = offset;
    e.noteOff.channel = channel;
    e.noteOff.pitch = pitch;
    e.noteOff.noteId = noteId;
    e.noteOff.velocity = 0.5f;
    events.addEvent(e);
}

void PluginRig::expression(int32_t offset, uint32_t type, int32_t noteId, double value)
{
    Event e{};
    e.type = Event::kNoteExpressionValueEvent;
    e.sampleOffset = offset;
    e.noteExpressionValue.typeId = type;
    e.noteExpressionValue.noteId = noteId;
    e.noteExpressionValue.value = value;
    events.addEvent(e);
}

void PluginRig::param(uint32_t id, double value, int32_t offset)
{
    changes.set(id, offset, value);
}

void PluginRig::scheduleNoteOn(int64_t frame, int16_t pitch, float velocity, int32_t noteId)
{
    TimedEvent t{frame, {}};
    t.event.type = Event::kNoteOnEvent;
    t.event.noteOn.pitch = pitch;
    t.event.noteOn.velocity = velocity;
    t.event.noteOn.noteId = noteId;
    timed.push_back(t);
}

void PluginRig::scheduleNoteOff(int64_t frame, int16_t pitch, int32_t noteId)
{
    TimedEvent t{frame, {}};
    t.event.type = Event::kNoteOffEvent;
    t.event.noteOff.pitch = pitch;
    t.event.noteOff.noteId = noteId;
    timed.push_back(t);
}

std::vector<char> PluginRig::saveState()
{
    MemoryStream stream;
    plugin->getState(&stream);
    return std::vector<char>(stream.getData(), stream.getData() + stream.getSize());
}

tresult PluginRig::loadState(const std::vector<char>& bytes)
{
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

double measurePitch(const float* x, size_t n, double rate, double low, double high)
{
    const size_t minLag = size_t(rate / high);
    const size_t maxLag = std::min(n / 2, size_t(rate / low));
    double best = -1.0;
    size_t bestLag = 0;
    std::vector<double> score(maxLag + 2, 0.0);
    for (size_t lag = minLag; lag <= maxLag; ++lag) {
        double s = 0.0, e1 = 0.0, e2 = 0.0;
        for (size_t i = 0; i + lag < n; ++i) {
            s += double(x[i]) * x[i + lag];
            e1 += double(x[i]) * x[i];
            e2 += double(x[i + lag]) * x[i + lag];
        }
        score[lag] = s / std::sqrt(e1 * e2 + 1e-30);
    }
    // The first lag within 5 % of the best score: the fundamental, not a multiple.
    for (size_t lag = minLag; lag <= maxLag; ++lag)
        best = std::max(best, score[lag]);
    for (size_t lag = minLag + 1; lag < maxLag; ++lag) {
        if (score[lag] >= 0.95 * best && score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1]) {
            bestLag = lag;
            break;
        }
    }
    if (bestLag == 0)
        return 0.0;
    // Parabolic refinement around the peak.
    const double a = score[bestLag - 1], b = score[bestLag], c = score[bestLag + 1];
    const double shift = (a - c) / (2.0 * (a - 2.0 * b + c) + 1e-30);
    return rate / (double(bestLag) + shift);
}

double rms(const float* x, size_t n)
{
    double s = 0.0;
    for (size_t i = 0; i < n; ++i)
        s += double(x[i]) * x[i];
    return n ? std::sqrt(s / double(n)) : 0.0;
}

float peak(const float* x, size_t n)
{
    float p = 0.0f;
    for (size_t i = 0; i < n; ++i)
        p = std::max(p, std::fabs(x[i]));
    return p;
}
