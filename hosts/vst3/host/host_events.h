// Host side of a process call: the event list and the parameter changes a host
// hands the plug-in, as fixed-capacity objects that never allocate while in use.
#pragma once

#include <vector>

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstevents.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"

namespace kzhost {

using namespace Steinberg;

// Reference counting for objects the host owns on the stack or as members:
// addRef and release only count.
#define KZHOST_UNOWNED_REFCOUNT                                   \
    uint32 PLUGIN_API addRef() override { return ++refs; }        \
    uint32 PLUGIN_API release() override { return --refs; }       \
    uint32 refs = 1;

// Events as a host fills them in, at a sample offset within the block; the rest zero.
Vst::Event noteOnEvent(int32 offset, int16 pitch, float velocity, int32 noteId = -1, int16 channel = 0,
                       float tuning = 0.0f);
Vst::Event noteOffEvent(int32 offset, int16 pitch, int32 noteId = -1, int16 channel = 0);
Vst::Event noteExpressionEvent(int32 offset, Vst::NoteExpressionTypeID type, int32 noteId, double value);

// A process call's data as a host fills it in: realtime, 32-bit, `frames` frames
// into one output bus whose two channels are `channels` (the bus record is the
// caller's), with the events, the parameter changes in and out and the context.
Vst::ProcessData processData(Vst::AudioBusBuffers& bus, float** channels, int32 frames, Vst::IEventList* events,
                             Vst::IParameterChanges* in, Vst::IParameterChanges* out, Vst::ProcessContext* context);

class EventList : public Vst::IEventList {
public:
    explicit EventList(int32 capacity = 1024);
    void clear() { used = 0; }
    int32 PLUGIN_API getEventCount() override { return used; }
    tresult PLUGIN_API getEvent(int32 index, Vst::Event& e) override;
    tresult PLUGIN_API addEvent(Vst::Event& e) override;
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    KZHOST_UNOWNED_REFCOUNT
    // Events past index `firstUnreadable` report failure from getEvent (to
    // exercise the plug-in's skipping); -1 for none.
    int32 failFrom = -1;

private:
    std::vector<Vst::Event> events;
    int32 used = 0;
};

class ParamValueQueue : public Vst::IParamValueQueue {
public:
    explicit ParamValueQueue(int32 capacity = 64);
    void reset(Vst::ParamID id) { paramId = id; used = 0; }
    Vst::ParamID PLUGIN_API getParameterId() override { return paramId; }
    int32 PLUGIN_API getPointCount() override { return used; }
    tresult PLUGIN_API getPoint(int32 index, int32& sampleOffset, Vst::ParamValue& value) override;
    tresult PLUGIN_API addPoint(int32 sampleOffset, Vst::ParamValue value, int32& index) override;
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    KZHOST_UNOWNED_REFCOUNT

private:
    struct Point {
        int32 offset;
        Vst::ParamValue value;
    };
    Vst::ParamID paramId = 0;
    std::vector<Point> points;
    int32 used = 0;
};

class ParameterChanges : public Vst::IParameterChanges {
public:
    explicit ParameterChanges(int32 capacity = 512);
    void clear() { used = 0; }
    int32 PLUGIN_API getParameterCount() override { return used; }
    Vst::IParamValueQueue* PLUGIN_API getParameterData(int32 index) override;
    Vst::IParamValueQueue* PLUGIN_API addParameterData(const Vst::ParamID& id, int32& index) override;
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override;
    KZHOST_UNOWNED_REFCOUNT
    // Adds one point for a parameter (its queue created on first use).
    bool set(Vst::ParamID id, int32 offset, Vst::ParamValue value);

private:
    std::vector<ParamValueQueue> queues;
    int32 used = 0;
};

}  // namespace kzhost
