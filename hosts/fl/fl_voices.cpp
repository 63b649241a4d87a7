// FL Studio's host voices on the engine's 48 voices, and rendering into FL
// Studio's buffer in chunks, with the host's levels applied every chunk.
#include <algorithm>
#include <cmath>

#include "engine/voice_choice.h"
#include "hosts/fl/fl_plugin.h"

namespace {

// A level from FL Studio that is not a finite number counts as 0.
float level(float value) { return std::isfinite(value) ? value : 0.0f; }

// The note of a pitch in cents from note 60, kept within a range that every
// integer conversion holds; outside 0..127 it names no key.
int32_t noteOfPitch(float cents)
{
    // The sum is made in double, and the limits below come before the cast, because converting an
    // out-of-range value to an integer is undefined. A pitch of 0 cents gives 6000 / 100 = note
    // 60, and 1200 gives note 72.
    const double note = std::round((double(level(cents)) + 6000.0) / 100.0);
    if (note < -1000.0)
        return -1000;
    if (note > 1000.0)
        return 1000;
    return static_cast<int32_t>(note);
}

bool isKey(int32_t note) { return note >= 0 && note <= 127; }

}  // namespace

void FLPlugin::setHeldKey(int32_t note)
{
    // Word note / 32, bit note % 32: note 60 is bit 28 of word 1. The atomic OR leaves the other
    // keys' bits intact. Notes outside 0..127 are dropped because they would index past the map.
    if (isKey(note))
        engine.heldKeys[note >> 5].fetch_or(1u << (note & 31));
}

void FLPlugin::clearHeldKey(int32_t note)
{
    if (isKey(note))
        engine.heldKeys[note >> 5].fetch_and(~(1u << (note & 31)));
}

// Reads the voice's current levels, not its trigger levels, so calling it again picks up host
// changes. Velocity is passed in because it is fixed at the trigger. The host turns pan and volume
// into the two gains.
engine::NoteInfo FLPlugin::hostNoteInfo(const FlVoiceParams& voice, float velocity)
{
    engine::NoteInfo note;
    note.pitch = level(voice.current.pitch) + 6000.0f;
    if (!std::isfinite(note.pitch))
        note.pitch = 6000.0f;
    note.cutoffMod = level(voice.current.cutoff);
    note.resonanceMod = level(voice.current.resonance);
    float left = 0.0f;
    float right = 0.0f;
    host->voiceGains(&left, &right, level(voice.current.pan), level(voice.current.volume));
    note.gainLeft = level(left);
    note.gainRight = level(right);
    note.velocity = velocity;
    return note;
}

void FLPlugin::stopOwnerlessVoices()
{
    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
        const FlVoiceSlot& slot = voiceSlots[i];
        // Reached when a voice sounds but its slot has neither owner. Such a voice has no handle
        // that could release it, and its slot would look free while it still sounds.
        if (!slot.hostVoice && !slot.panelVoice && engine.voices[i].active)
            engine.killVoice(i);
    }
}

int32_t FLPlugin::lowestFreeSlot() const
{
    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
        const FlVoiceSlot& slot = voiceSlots[i];
        // A host voice keeps its slot even after the engine voice has gone silent, until killVoice
        // clears it, because FL Studio still holds the handle. A panel note's slot is free as soon
        // as its engine voice stops.
        if (!slot.hostVoice && (!slot.panelVoice || !engine.voices[i].active))
            return i;
    }
    return -1;
}

intptr_t FLPlugin::triggerVoice(FlVoiceParams* voice, intptr_t voiceTag)
{
    if (!voice)
        return -1;
    // The first pass takes a free slot or tries to empty one, and the second looks again. If the
    // slot is still taken after that, the trigger fails with -1.
    for (int pass = 0; pass < 2; ++pass) {
        std::unique_lock<std::recursive_mutex> lock(engineLock);
        stopOwnerlessVoices();
        const int32_t free = lowestFreeSlot();
        if (free >= 0) {
            float velocity = level(voice->trigger.volume);
            velocity = velocity < 0.0f ? 0.0f : (velocity > 1.0f ? 1.0f : velocity);
            const int32_t note = noteOfPitch(voice->trigger.pitch);
            engine.startVoice(free, hostNoteInfo(*voice, velocity));
            FlVoiceSlot& slot = voiceSlots[free];
            slot = FlVoiceSlot{voice, voiceTag, false, velocity, note, false};
            setHeldKey(note);
            // Handles are the slot number plus one, so slot 0 gives handle 1. releaseVoice and
            // killVoice subtract the one again and ignore anything outside 1..kMaxVoices.
            return free + 1;
        }

        const int32_t victim = engine::voiceToSteal(engine);
        FlVoiceSlot& slot = voiceSlots[victim];
        if (slot.panelVoice) {
            engine.killVoice(victim);
            clearHeldKey(slot.note);
            slot = FlVoiceSlot{};
            continue;
        }
        if (slot.released)
            continue;
        // Marked before the host is told, so that render, which skips released slots, does not
        // report the same voice a second time.
        slot.released = true;
        // Copied while the lock is held, since the slot may be cleared or reused once it is
        // dropped.
        const intptr_t tag = slot.hostTag;
        lock.unlock();
        // FL Studio may kill the voice from inside this call, which frees its slot.
        if (tag != 0)
            host->voiceEnded(tag, 1);
    }
    return -1;
}

void FLPlugin::releaseVoice(intptr_t handle)
{
    if (handle < 1 || handle > engine::kMaxVoices)
        return;
    std::lock_guard<std::recursive_mutex> lock(engineLock);
    FlVoiceSlot& slot = voiceSlots[handle - 1];
    if (!slot.hostVoice)
        return;
    // The slot keeps its host voice, so during the release render still follows the host's levels
    // and later reports the end.
    engine.releaseVoice(int32_t(handle - 1));
    clearHeldKey(slot.note);
}

void FLPlugin::killVoice(intptr_t handle)
{
    if (handle < 1 || handle > engine::kMaxVoices)
        return;
    std::lock_guard<std::recursive_mutex> lock(engineLock);
    FlVoiceSlot& slot = voiceSlots[handle - 1];
    if (!slot.hostVoice)
        return;
    engine.killVoice(int32_t(handle - 1));
    clearHeldKey(slot.note);
    slot = FlVoiceSlot{};
}

void FLPlugin::render(float* buffer, int32_t* length)
{
    if (!buffer || !length)
        return;
    // The host's length may exceed the engine's limit, so it is cut into chunks; two and a half
    // limits' worth takes three turns. Levels are read afresh for each chunk.
    int32_t start = 0;
    while (start < *length) {
        const int32_t frames = std::min(*length - start, engine::kMaxChunkFrames);
        intptr_t endedTags[engine::kMaxVoices];
        int32_t endedCount = 0;
        {
            std::lock_guard<std::recursive_mutex> lock(engineLock);
            for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                const FlVoiceSlot& slot = voiceSlots[i];
                // Done before engine.render so the chunk uses these levels. The host's voice
                // record is read here until killVoice clears the slot, so the pointer must stay
                // valid that long.
                if (slot.hostVoice)
                    engine.noteInfo[i] = hostNoteInfo(*slot.hostVoice, slot.velocity);
            }
            engine.render(renderLeft, renderRight, frames);
            for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                FlVoiceSlot& slot = voiceSlots[i];
                if (slot.hostVoice && !engine.voices[i].active && !slot.released) {
                    slot.released = true;
                    // Ended voices are only noted here and reported after the lock is gone, since
                    // the host may call back into killVoice. The slot stays taken until it does.
                    endedTags[endedCount++] = slot.hostTag;
                }
            }
        }
        // Read once per chunk, so beginMix and endMix stay paired even if the setting changes in
        // between.
        const bool bracket = multiCore.load();
        if (bracket)
            host->beginMix();
        float* out = buffer + 2 * size_t(start);
        for (int32_t k = 0; k < frames; ++k) {
            // Adds to the interleaved stereo buffer instead of overwriting it, so what the host
            // already put there is kept.
            out[2 * k] += renderLeft[k];
            out[2 * k + 1] += renderRight[k];
        }
        if (bracket)
            host->endMix();
        for (int32_t k = 0; k < endedCount; ++k)
            host->voiceEnded(endedTags[k], 1);
        start += frames;
    }
}
