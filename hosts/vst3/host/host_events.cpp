// The host's event list, parameter queues and parameter changes.
#include "hosts/vst3/host/host_events.h"

namespace kzhost {

namespace {

// Builds the events and process data for a plug-in call, and implements the containers that carry
// events and parameter points. Each container allocates its storage in the constructor and then
// tracks a used count, so clearing only resets that count and a full container refuses additions.
// ParameterChanges holds one ParamValueQueue per parameter, and each queue holds that parameter's
// points sorted by sample offset. The three queryInterface methods share this template, which
// accepts the container's own interface and FUnknown.
template <class I>
tresult answer(I* self, const TUID iid, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    if (FUnknownPrivate::iidEqual(iid, I::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        // The caller receives a counted reference and is expected to release it, though the count
        // never frees the object.
        self->addRef();
        *obj = self;
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

}  // namespace

Vst::Event noteOnEvent(int32 offset, int16 pitch, float velocity, int32 noteId, int16 channel, float tuning)
{
    Vst::Event e{};
    e.type = Vst::Event::kNoteOnEvent;
    e.sampleOffset = offset;
    e.noteOn.channel = channel;
    e.noteOn.pitch = pitch;
    e.noteOn.velocity = velocity;
    e.noteOn.noteId = noteId;
    e.noteOn.tuning = tuning;
    return e;
}

// Release velocity and tuning stay zero.
Vst::Event noteOffEvent(int32 offset, int16 pitch, int32 noteId, int16 channel)
{
    Vst::Event e{};
    e.type = Vst::Event::kNoteOffEvent;
    e.sampleOffset = offset;
    e.noteOff.channel = channel;
    e.noteOff.pitch = pitch;
    e.noteOff.noteId = noteId;
    return e;
}

// The note is addressed by id alone, so noteId should equal the one given in its note-on event.
Vst::Event noteExpressionEvent(int32 offset, Vst::NoteExpressionTypeID type, int32 noteId, double value)
{
    Vst::Event e{};
    e.type = Vst::Event::kNoteExpressionValueEvent;
    e.sampleOffset = offset;
    e.noteExpressionValue.typeId = type;
    e.noteExpressionValue.noteId = noteId;
    e.noteExpressionValue.value = value;
    return e;
}

// The result only points at bus, channels, events, changes and context, so all of them must
// outlive the process call. `channels` must hold two pointers.
Vst::ProcessData processData(Vst::AudioBusBuffers& bus, float** channels, int32 frames, Vst::IEventList* events,
                             Vst::IParameterChanges* in, Vst::IParameterChanges* out, Vst::ProcessContext* context)
{
    // Resets whatever the previous block left in the caller's record.
    bus = Vst::AudioBusBuffers();
    bus.numChannels = 2;
    bus.silenceFlags = 0;
    bus.channelBuffers32 = channels;
    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = frames;
    data.numOutputs = 1;
    data.outputs = &bus;
    data.inputEvents = events;
    data.inputParameterChanges = in;
    data.outputParameterChanges = out;
    data.processContext = context;
    return data;
}

// A capacity of zero or less becomes 1.
EventList::EventList(int32 capacity) : events(size_t(capacity > 0 ? capacity : 1)) {}

tresult PLUGIN_API EventList::getEvent(int32 index, Vst::Event& e)
{
    // With failFrom 2 and five events, indexes 0 and 1 can be read and 2 to 4 fail, while
    // getEventCount still reports 5.
    if (index < 0 || index >= used || (failFrom >= 0 && index >= failFrom))
        return kInvalidArgument;
    e = events[size_t(index)];
    return kResultOk;
}

tresult PLUGIN_API EventList::addEvent(Vst::Event& e)
{
    // A full list keeps its events and refuses the new one.
    if (used >= int32(events.size()))
        return kOutOfMemory;
    events[size_t(used++)] = e;
    return kResultOk;
}

tresult PLUGIN_API EventList::queryInterface(const TUID iid, void** obj)
{
    return answer<Vst::IEventList>(this, iid, obj);
}

ParamValueQueue::ParamValueQueue(int32 capacity) : points(size_t(capacity > 0 ? capacity : 1)) {}

tresult PLUGIN_API ParamValueQueue::getPoint(int32 index, int32& sampleOffset, Vst::ParamValue& value)
{
    if (index < 0 || index >= used)
        return kInvalidArgument;
    sampleOffset = points[size_t(index)].offset;
    value = points[size_t(index)].value;
    return kResultOk;
}

// `index` receives the point's position at this moment; a later point with a smaller offset shifts
// it up.
tresult PLUGIN_API ParamValueQueue::addPoint(int32 sampleOffset, Vst::ParamValue value, int32& index)
{
    // Points are kept in offset order; a point at an existing offset replaces it.
    for (int32 i = 0; i < used; ++i) {
        if (points[size_t(i)].offset == sampleOffset) {
            points[size_t(i)].value = value;
            index = i;
            return kResultOk;
        }
    }
    // Checked after the search, so a full queue still accepts a new value at an existing offset.
    if (used >= int32(points.size()))
        return kOutOfMemory;
    int32 at = used;
    // Shifts later points up one place to open a gap: with offsets 0, 10 and 30, adding 20 moves
    // 30 to position 3 and stores 20 at position 2.
    while (at > 0 && points[size_t(at - 1)].offset > sampleOffset) {
        points[size_t(at)] = points[size_t(at - 1)];
        --at;
    }
    points[size_t(at)] = Point{sampleOffset, value};
    ++used;
    index = at;
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::queryInterface(const TUID iid, void** obj)
{
    return answer<Vst::IParamValueQueue>(this, iid, obj);
}

// Every queue is built here with its default room of 64 points, so adding a parameter later
// allocates nothing.
ParameterChanges::ParameterChanges(int32 capacity) : queues(size_t(capacity > 0 ? capacity : 1)) {}

// The queue stays owned by this object and its reference count is not raised.
Vst::IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData(int32 index)
{
    if (index < 0 || index >= used)
        return nullptr;
    return &queues[size_t(index)];
}

// Finds the parameter's queue or takes the next unused one, so an id appears at most once. Returns
// null when a new id finds no queue left.
Vst::IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData(const Vst::ParamID& id, int32& index)
{
    for (int32 i = 0; i < used; ++i) {
        if (queues[size_t(i)].getParameterId() == id) {
            index = i;
            return &queues[size_t(i)];
        }
    }
    if (used >= int32(queues.size()))
        return nullptr;
    index = used;
    // clear() leaves old ids and points in the queues; this drops them before reuse.
    queues[size_t(used)].reset(id);
    return &queues[size_t(used++)];
}

tresult PLUGIN_API ParameterChanges::queryInterface(const TUID iid, void** obj)
{
    return answer<Vst::IParameterChanges>(this, iid, obj);
}

// False when no queue is left for a new parameter, or when its queue is full and has no point at
// this offset.
bool ParameterChanges::set(Vst::ParamID id, int32 offset, Vst::ParamValue value)
{
    int32 index = 0;
    Vst::IParamValueQueue* queue = addParameterData(id, index);
    if (!queue)
        return false;
    int32 point = 0;
    return queue->addPoint(offset, value, point) == kResultOk;
}

}  // namespace kzhost
