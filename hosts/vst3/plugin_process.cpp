// The audio side: bus and sample-size checks, set-up and activation, and the
// process call that turns parameter changes, tempo and note events into engine
// calls and renders sample-accurately between events. Host values that are
// not finite numbers are ignored; nothing here allocates.
#include <algorithm>
#include <cmath>
#include <new>

#include "engine/controllers.h"
#include "engine/voice_choice.h"
#include "hosts/vst3/plugin.h"
#include "pluginterfaces/vst/ivstevents.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/ivstmidicontrollers.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "pluginterfaces/vst/vstspeaker.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Runs the instrument's audio side: it checks the host's set-up, keeps one note slot per engine
// voice, and turns each block's parameters and events into engine calls. Slot index and voice
// index are the same number throughout, so a voice's host note is found directly. Set-up,
// activation and process take engineLock themselves; the note helpers rely on the caller holding
// it. Within a block, parameters and tempo come first, then the events with audio rendered between
// them, then the remainder.
constexpr double kLowestRate = 8000.0;
constexpr double kHighestRate = 400000.0;

// The order of the arguments matters for a NaN: std::max returns its first argument when the
// comparison fails, so the result is 0.
float clamp01(double v)
{
    return float(std::min(1.0, std::max(0.0, v)));
}

void clearHeldKeys(engine::Synth& synth)
{
    for (auto& word : synth.heldKeys)
        word.store(0);
}

// The keys form a bit set of 32-bit words: key 60 is bit 28 of word 1. Keys outside 0..127 would
// index past the words and are ignored. The atomic update leaves the other keys of the word
// intact.
void setHeldKey(engine::Synth& synth, int32_t key)
{
    if (key >= 0 && key <= 127)
        synth.heldKeys[key >> 5].fetch_or(1u << (key & 31));
}

void clearHeldKey(engine::Synth& synth, int32_t key)
{
    if (key >= 0 && key <= 127)
        synth.heldKeys[key >> 5].fetch_and(~(1u << (key & 31)));
}

// The note id of an event matches a slot's when either is -1 or they are equal.
bool idsMatch(int32_t eventId, int32_t slotId)
{
    return eventId == -1 || slotId == -1 || eventId == slotId;
}

}  // namespace

// The layout is fixed at no inputs and one stereo output; any other proposal is refused and
// nothing is stored.
tresult PLUGIN_API Plugin::setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                              int32 numOuts)
{
    (void)inputs;
    if (numIns == 0 && numOuts == 1 && outputs && outputs[0] == SpeakerArr::kStereo)
        return kResultOk;
    return kResultFalse;
}

tresult PLUGIN_API Plugin::canProcessSampleSize(int32 symbolicSampleSize)
{
    return symbolicSampleSize == kSample32 ? kResultOk : kResultFalse;
}

tresult PLUGIN_API Plugin::setupProcessing(ProcessSetup& setup)
{
    // A rate the engine would ignore is refused, so that the host does not
    // believe in a rate the engine is not running at.
    if (!(setup.sampleRate >= kLowestRate && setup.sampleRate <= kHighestRate))
        return kResultFalse;
    // Nor is a sample size the plug-in cannot render set up half-way.
    if (setup.symbolicSampleSize != kSample32)
        return kResultFalse;
    // The new rate, the emptied slots and the base class's set-up are applied under one lock, so
    // process cannot see the new rate with old note records.
    try {
        std::lock_guard<std::recursive_mutex> lock(engineLock);
        engine.setSampleRate(setup.sampleRate);
        freeAllSlots();
        sustainOn = false;
        clearHeldKeys(engine);
        return SingleComponentEffect::setupProcessing(setup);
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kInternalError;
    }
}

// Only deactivation does work: it silences the voices, forgets their notes, the pedal and the held
// keys, and resets the engine, so that the next activation starts without leftovers.
tresult PLUGIN_API Plugin::setActive(TBool state)
{
    std::lock_guard<std::recursive_mutex> lock(engineLock);
    if (!state) {
        for (int32_t v = 0; v < engine::kMaxVoices; ++v)
            engine.killVoice(v);
        freeAllSlots();
        sustainOn = false;
        clearHeldKeys(engine);
        engine.reset();
    }
    return kResultOk;
}

uint32 PLUGIN_API Plugin::getTailSamples()
{
    // Reports twelve seconds at the engine's current rate, for example 576000 samples at 48000 Hz.
    return uint32(engine.control.sampleRate * 12.0);
}

// Key-up for one slot. With the pedal down the voice keeps sounding and is only marked; process
// releases the marked voices when the pedal comes up. The slot keeps its channel and note id, so a
// voice still fading out can receive expression events.
void Plugin::releaseSlot(int32_t slot)
{
    PluginNoteSlot& s = noteSlots[slot];
    s.active = false;
    if (sustainOn)
        s.sustained = true;
    else
        engine.releaseVoice(slot);
}

void Plugin::noteOff(int32_t channel, int32_t key, int32_t noteId)
{
    clearHeldKey(engine, key);
    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
        const PluginNoteSlot& s = noteSlots[i];
        // Ends only the first matching note. Because releaseSlot clears active, a second note-off
        // for the same key finds the next slot if the key was started twice.
        if (s.active && s.channel == channel && s.key == key && idsMatch(noteId, s.noteId)) {
            releaseSlot(i);
            return;
        }
    }
}

void Plugin::noteOn(int32_t channel, int32_t key, int32_t noteId, float velocity, float tuning)
{
    if (!std::isfinite(velocity) || !std::isfinite(tuning))
        return;
    velocity = std::min(1.0f, std::max(0.0f, velocity));
    engine::NoteInfo note;
    // Pitch is in cents: key 60 with a tuning of 25 gives 6025.
    note.pitch = float(key) * 100.0f + tuning;
    note.cutoffMod = 0.0f;
    note.resonanceMod = 0.0f;
    // A squared velocity curve above a fixed floor: velocity 1 gives 0.80, 0.5 gives 0.3125, and
    // the quietest note still gets 0.15. Both sides start equal, and Pan later scales them from
    // this base.
    note.gainLeft = note.gainRight = 0.65f * velocity * velocity + 0.15f;
    note.velocity = velocity;
    if (!std::isfinite(note.pitch))
        return;

    int32_t voice = engine::lowestSilentVoice(engine);
    // With no silent voice left, one is killed and the search repeated. The slot of the stolen
    // voice is overwritten below, so the later note-off of the old note no longer matches it.
    if (voice < 0) {
        engine.killVoice(engine::voiceToSteal(engine));
        voice = engine::lowestSilentVoice(engine);
    }
    if (voice >= 0) {
        engine.startVoice(voice, note);
        PluginNoteSlot& s = noteSlots[voice];
        s.channel = channel;
        s.key = key;
        s.noteId = noteId;
        s.active = true;
        s.sustained = false;
        // base stays as started, and expression is computed from it; current collects the changes
        // and is what the engine receives.
        s.base = note;
        s.current = note;
    }
    setHeldKey(engine, key);
}

bool Plugin::controlChange(int32_t controller, float value, ProcessData* data)
{
    value = clamp01(value);
    const bool mappingOn = engine.mapControllerKnobs.load() != 0;
    // Lets the controller profile move a parameter and returns its index; an index outside the
    // parameter range means there is nothing to report to the host.
    const int32_t index = engine::applyControllerMapping(engine, controller, value, mappingOn);
    if (index >= 0 && index < engine::kParamCount && data && data->outputParameterChanges) {
        int32 queueIndex = 0;
        // The host may decline to give a queue. The value is read back from the engine, so the
        // host learns what was really stored and not the raw controller value.
        if (IParamValueQueue* queue = data->outputParameterChanges->addParameterData(ParamID(index), queueIndex)) {
            int32 pointIndex = 0;
            queue->addPoint(0, engine.params[index].load(), pointIndex);
        }
    }
    const engine::ControllerMap* map = engine::controllerState().map.load();
    if (!map || !mappingOn)
        return false;
    // The result follows the first control that carries this number as either of its two
    // controllers, knobs before faders. A control without a parameter gives false, which lets
    // process use controller 1 as the ordinary mod wheel.
    for (const engine::ControllerControl& c : map->knobs)
        if (c.cc == controller || c.cc2 == controller)
            return c.param >= 0;
    for (const engine::ControllerControl& c : map->faders)
        if (c.cc == controller || c.cc2 == controller)
            return c.param >= 0;
    return false;
}

// Holds the lock for the whole block, so the editor or a set-up call that takes it cannot change
// notes or voices midway.
tresult PLUGIN_API Plugin::process(ProcessData& data)
{
    std::lock_guard<std::recursive_mutex> lock(engineLock);

    // 1. Parameter changes: the last point of each queue, at the block's start.
    if (IParameterChanges* changes = data.inputParameterChanges) {
        const int32 queues = changes->getParameterCount();
        for (int32 q = 0; q < queues; ++q) {
            IParamValueQueue* queue = changes->getParameterData(q);
            if (!queue)
                continue;
            const int32 points = queue->getPointCount();
            if (points <= 0)
                continue;
            int32 offset = 0;
            ParamValue value = 0.0;
            // Only the final point counts: a queue with points 0.2 and 0.9 sets 0.9 for the whole
            // block.
            if (queue->getPoint(points - 1, offset, value) != kResultOk || !std::isfinite(value))
                continue;
            const ParamID id = queue->getParameterId();
            if (id < ParamID(engine::kParamCount)) {
                engine.params[id].store(clamp01(value));
            } else if (id == kSustainParam) {
                // The pedal is handled before the events, so a note-off in the same block already
                // sees its new state. Lifting it releases the voices whose keys went up while it
                // was down; keys still held have sustained false and play on.
                sustainOn = value >= 0.5;
                if (!sustainOn) {
                    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                        if (noteSlots[i].sustained) {
                            noteSlots[i].sustained = false;
                            engine.releaseVoice(i);
                        }
                    }
                }
            } else if (id == kModWheelParam) {
                // The mod wheel value is stored only if the controller profile has not given
                // controller 1 to a parameter; otherwise one movement would act twice.
                if (!controlChange(1, float(value), &data))
                    engine.modWheel.store(clamp01(value));
            } else if (id == kPitchBendParam) {
                // Maps 0..1 to -1..1 with 0.5 as the rest position: 0.75 becomes 0.5.
                engine.pitchBend.store(float(std::min(1.0, std::max(-1.0, (value - 0.5) * 2.0))));
            } else if (id >= kFirstControllerParam && id < kFirstControllerParam + 128) {
                controlChange(int32_t(id - kFirstControllerParam), float(value), &data);
            }
        }
    }

    // 2. Tempo.
    if (const ProcessContext* context = data.processContext) {
        // The tempo field means something only when the host sets the flag; otherwise the engine
        // keeps its last tempo.
        if ((context->state & ProcessContext::kTempoValid) && std::isfinite(context->tempo) && context->tempo > 1.0)
            engine.tempo.store(context->tempo);
    }

    // 3. Only a 32-bit block with a stereo output can be rendered.
    const int32 frames = data.numSamples;
    float* left = nullptr;
    float* right = nullptr;
    // A block of zero frames is legal and is how hosts flush parameters. It leaves both pointers
    // null, yet its events are still applied below.
    if (frames > 0 && data.numOutputs >= 1 && data.outputs && data.outputs[0].numChannels >= 2 &&
        data.symbolicSampleSize == kSample32 && data.outputs[0].channelBuffers32) {
        left = data.outputs[0].channelBuffers32[0];
        right = data.outputs[0].channelBuffers32[1];
    }
    const bool canRender = left && right;

    // 4. Events, rendering up to each one's offset first.
    int32 position = 0;
    if (IEventList* events = data.inputEvents) {
        const int32 count = events->getEventCount();
        for (int32 e = 0; e < count; ++e) {
            Event event{};
            if (events->getEvent(e, event) != kResultOk)
                continue;
            // Keeps the offset between the current position and the block's end: with 512 frames
            // and position 100, an event at 50 acts at 100 and one at 600 at 512. Rendering
            // therefore never goes backwards or past the buffers, even with unsorted events.
            const int32 to = std::min(std::max(event.sampleOffset, position), std::max(position, frames));
            if (canRender && to > position)
                engine.render(left + position, right + position, to - position);
            position = to;
            switch (event.type) {
            case Event::kNoteOnEvent: {
                const NoteOnEvent& on = event.noteOn;
                if (!std::isfinite(on.velocity) || !std::isfinite(on.tuning))
                    break;
                // A note-on with velocity 0 counts as a note-off, as in MIDI.
                if (on.velocity > 0.0f)
                    noteOn(on.channel, on.pitch, on.noteId, on.velocity, on.tuning);
                else
                    noteOff(on.channel, on.pitch, on.noteId);
                break;
            }
            case Event::kNoteOffEvent:
                noteOff(event.noteOff.channel, event.noteOff.pitch, event.noteOff.noteId);
                break;
            case Event::kPolyPressureEvent: {
                const PolyPressureEvent& p = event.polyPressure;
                if (!std::isfinite(p.pressure))
                    break;
                for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                    PluginNoteSlot& s = noteSlots[i];
                    // Slots keep their data after a voice has gone silent, so the voice must also
                    // be active. Without a note id, every sounding voice of that channel and key
                    // is affected.
                    if (s.channel == p.channel && s.key == p.pitch && idsMatch(p.noteId, s.noteId) &&
                        engine.voices[i].active) {
                        // Pressure and Brightness write the same field, so the later event wins.
                        // The whole record is then passed on, which keeps tuning and pan already
                        // applied.
                        s.current.cutoffMod = clamp01(p.pressure);
                        engine.noteInfo[i] = s.current;
                    }
                }
                break;
            }
            case Event::kNoteExpressionValueEvent: {
                const NoteExpressionValueEvent& x = event.noteExpressionValue;
                if (!std::isfinite(x.value) || x.noteId == -1)
                    break;
                // Centres the value: 0.5 becomes 0, which leaves the note as started, and the ends
                // become -1 and 1.
                const float v = float((clamp01(x.value) - 0.5) * 2.0);
                for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                    PluginNoteSlot& s = noteSlots[i];
                    // The channel test is needed because a free slot has note id 0, which the host
                    // may use for a real note.
                    if (s.channel == -1 || s.noteId == -1 || s.noteId != x.noteId || !engine.voices[i].active)
                        continue;
                    if (x.typeId == kTuningTypeID) {
                        // Computed from base and not from current, so repeated events replace one
                        // another and do not add up. A value of 0.75 gives 0.5 * 12000 = 6000
                        // cents, or 60 semitones.
                        s.current.pitch = s.base.pitch + v * 12000.0f;
                    } else if (x.typeId == kBrightnessTypeID) {
                        s.current.cutoffMod = v;
                    } else if (x.typeId == kPanTypeID) {
                        // Pan lowers the far side and never raises the near one: v = 0.5 halves
                        // the left gain and leaves the right at its base.
                        s.current.gainLeft = s.base.gainLeft * std::min(1.0f - v, 1.0f);
                        s.current.gainRight = s.base.gainRight * std::min(1.0f + v, 1.0f);
                    }
                    engine.noteInfo[i] = s.current;
                }
                break;
            }
            default:
                break;
            }
        }
    }

    // 5. The rest of the block.
    if (!canRender)
        return kResultOk;
    // Plays what follows the last event, or the whole block when there were no events.
    if (position < frames)
        engine.render(left + position, right + position, frames - position);

    // 6. Silence flags.
    const bool silent = engine.idleFrames.load() > engine.control.sampleRate * 5.0 && !engine.anyVoiceActive();
    // One bit per channel, so 3 marks both as silent. This needs more than five seconds of idle
    // frames, 240000 at 48000 Hz, and no active voice.
    data.outputs[0].silenceFlags = silent ? 3 : 0;
    return kResultOk;
}

tresult PLUGIN_API Plugin::getMidiControllerAssignment(int32 busIndex, int16 /*channel*/, CtrlNumber controller,
                                                       ParamID& id)
{
    if (busIndex != 0)
        return kResultFalse;
    // Pitch bend has a number above 127 in the SDK, so it must be recognised before the range
    // check would refuse it.
    if (controller == kPitchBend) {
        id = kPitchBendParam;
        return kResultOk;
    }
    if (controller < 0 || controller > 127)
        return kResultFalse;
    // Sustain and the mod wheel get their own ids because process treats them specially; other
    // controllers map by offset, for example 74 to 2074. The channel is ignored, so all channels
    // share these parameters.
    if (controller == kCtrlSustainOnOff)
        id = kSustainParam;
    else if (controller == kCtrlModWheel)
        id = kModWheelParam;
    else
        id = kFirstControllerParam + ParamID(controller);
    return kResultOk;
}
