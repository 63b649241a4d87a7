// A small host around one Plugin for the tests: created through the module's
// factory path, initialised, set up and active, with buffers, an event list,
// parameter changes and a process context for each block.
#pragma once

#include <cstdint>
#include <vector>

#include "hosts/vst3/host/host_events.h"
#include "hosts/vst3/host/host_handler.h"
#include "hosts/vst3/plugin.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"
#include "tools/kz-vst3-host/vst3_host.h"

class PluginRig {
public:
    explicit PluginRig(double rate = 48000.0, bool multiCore = false);
    ~PluginRig();
    PluginRig(const PluginRig&) = delete;
    PluginRig& operator=(const PluginRig&) = delete;

    // One process call of `frames` frames into left/right from `at`; the events
    // and parameter changes queued so far go with it and are cleared.
    Steinberg::tresult process(int32_t frames, size_t at = 0);
    // Renders `frames` frames in blocks of `block` (0: random sizes 1..1024 from
    // a fixed seed) into left/right, events placed at their absolute frame.
    void render(int32_t frames, int32_t block);

    // Events and parameter points for the next block (offsets within it).
    void noteOn(int32_t offset, int16_t pitch, float velocity = 0.8f, int32_t noteId = -1, int16_t channel = 0,
                float tuning = 0.0f);
    void noteOff(int32_t offset, int16_t pitch, int32_t noteId = -1, int16_t channel = 0);
    void expression(int32_t offset, uint32_t type, int32_t noteId, double value);
    void param(uint32_t id, double value, int32_t offset = 0);

    // Absolute-frame note events for render().
    struct TimedEvent {
        int64_t frame;
        Steinberg::Vst::Event event;
    };
    void scheduleNoteOn(int64_t frame, int16_t pitch, float velocity = 0.8f, int32_t noteId = -1);
    void scheduleNoteOff(int64_t frame, int16_t pitch, int32_t noteId = -1);

    // The whole state as the host stores it.
    std::vector<char> saveState();
    Steinberg::tresult loadState(const std::vector<char>& bytes);

    // A plain single-oscillator tone (one voice, no detune) for pitch checks.
    void plainTone();
    int32_t soundingVoices() const;

    Plugin* plugin = nullptr;
    Steinberg::Vst::HostApplication* hostApp = nullptr;
    kzhost::ComponentHandler handler;
    kzhost::EventList events;
    kzhost::ParameterChanges changes;
    kzhost::ParameterChanges outChanges;
    Steinberg::Vst::ProcessContext context{};
    Steinberg::Vst::ProcessData lastData;
    Steinberg::Vst::AudioBusBuffers lastBus;
    std::vector<float> left, right;
    std::vector<TimedEvent> timed;
    double rate;
};

// The signal measures of the test host: pitchOf (autocorrelation), rmsOf, peakOf.
using vst3host::peakOf;
using vst3host::pitchOf;
using vst3host::rmsOf;
