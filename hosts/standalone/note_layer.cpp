// The standalone note layer: packed MIDI messages become engine voices, the sustain
// pedal, poly pressure and controllers. Audio thread only, under the engine lock.
#include <cmath>

#include "engine/controllers.h"
#include "engine/voice_choice.h"
#include "hosts/standalone/app.h"

namespace {

// Turns packed MIDI messages into engine calls while keeping one AppNoteSlot per engine voice,
// both under the same index. handleMidi splits a message into status, channel and data bytes;
// noteOn picks a voice and fills its slot, and later messages search the slots for the voices they
// concern. A slot is active while its key is down and sustained once the key is up but the pedal
// holds the voice. The held-key bits are kept apart from the voices, per note number and
// regardless of channel.
void setHeldKey(engine::Synth& synth, int32_t note, bool held) {
    if (note < 0 || note > 127) return;
    // 32 keys share a word: note 61 is bit 29 of word 1.
    const uint32_t bit = 1u << (note & 31);
    if (held)
        synth.heldKeys[note >> 5].fetch_or(bit);
    else
        synth.heldKeys[note >> 5].fetch_and(~bit);
}

void clearHeldKeys(engine::Synth& synth) {
    for (auto& word : synth.heldKeys) word.store(0);
}

// Asks the engine, not the slot, because the slot's active flag already clears at note-off.
bool sounds(const engine::Synth& synth, int32_t voice) { return synth.voices[voice].active != 0; }

void freeSlot(AppNoteSlot& slot) { slot = AppNoteSlot(); }

}  // namespace

void App::handleMidi(uint32_t message) {
    const uint32_t status = message & 0xF0;
    const int32_t channel = int32_t(message & 0x0F);
    const int32_t data1 = int32_t((message >> 8) & 0x7F);
    const int32_t data2 = int32_t((message >> 16) & 0x7F);
    const float value = float(data2) / 127.0f;

    // A note-on with velocity 0 fails this test and is handled as a note-off below.
    if (status == 0x90 && data2 > 0) {
        noteOn(channel, data1, value);
        return;
    }
    if (status == 0x80 || status == 0x90) {
        setHeldKey(engine, data1, false);
        for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
            AppNoteSlot& slot = noteSlots[i];
            if (!slot.active || slot.channel != channel || slot.note != data1) continue;
            // Cleared even when the pedal holds the voice, so a second note-off for this key
            // cannot match the slot again.
            slot.active = false;
            if (sustainOn)
                slot.sustained = true;
            else
                engine.releaseVoice(i);
            // One note-off ends one voice, the lowest matching index; a key struck twice needs
            // two.
            break;
        }
        return;
    }
    if (status == 0xA0) {
        for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
            AppNoteSlot& slot = noteSlots[i];
            // Slots keep channel and note after note-off, so pressure still reaches voices that
            // are held by the pedal or ringing out.
            if (slot.channel != channel || slot.note != data1 || !sounds(engine, i)) continue;
            slot.noteInfo.cutoffMod = value;
            engine.noteInfo[i] = slot.noteInfo;
        }
        return;
    }
    if (status == 0xB0) {
        switch (data1) {
        case 1:
            // A wheel that the controller map assigns to a parameter leaves modWheel alone.
            if (!controlChange(1, value)) engine.modWheel.store(value);
            return;
        case 64:
            setSustain(data2 >= 64);
            return;
        // All sound off: voices are killed rather than released, and their slots emptied.
        case 120:
            for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                engine.killVoice(i);
                freeSlot(noteSlots[i]);
            }
            engine.reset();
            clearHeldKeys(engine);
            return;
        case 121:
            engine.pitchBend.store(0.0f);
            engine.modWheel.store(0.0f);
            // The pedal counts as lifted, so the voices it was holding must be released here too.
            sustainOn = false;
            for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                if (!noteSlots[i].sustained) continue;
                noteSlots[i].sustained = false;
                engine.releaseVoice(i);
            }
            return;
        // All notes off: releases both held and pedal-sustained voices, whatever the pedal's
        // position.
        case 123:
            for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
                if (!noteSlots[i].active && !noteSlots[i].sustained) continue;
                freeSlot(noteSlots[i]);
                engine.releaseVoice(i);
            }
            clearHeldKeys(engine);
            return;
        default:
            controlChange(data1, value);
            return;
        }
    }
    if (status == 0xE0) {
        // The centre, 8192, gives 0 and the top, 16383, gives exactly 1; the bottom gives
        // -8192/8191, just below -1, hence the clamp.
        const float bend = float(data2 * 128 + data1 - 8192) / 8191.0f;
        engine.pitchBend.store(std::fmin(1.0f, std::fmax(-1.0f, bend)));
    }
    // Program change, channel pressure and system messages change nothing.
}

// Starts a voice for the key, stealing one if none is silent. The key is marked held even if no
// voice was found.
void App::noteOn(int32_t channel, int32_t note, float velocity) {
    engine::NoteInfo info;
    info.pitch = float(note * 100);
    info.cutoffMod = 0.0f;
    info.resonanceMod = 0.0f;
    // Gain grows with the square of velocity, from a floor of 0.15 to 0.80 at full velocity;
    // 64/127 gives about 0.315.
    info.gainLeft = info.gainRight = 0.65f * velocity * velocity + 0.15f;
    info.velocity = velocity;

    int32_t voice = engine::lowestSilentVoice(engine);
    if (voice < 0) {
        engine.killVoice(engine::voiceToSteal(engine));
        // Searched again rather than assuming the stolen index; a negative result skips the start.
        voice = engine::lowestSilentVoice(engine);
    }
    if (voice >= 0) {
        engine.startVoice(voice, info);
        AppNoteSlot& slot = noteSlots[voice];
        slot.channel = channel;
        slot.note = note;
        slot.active = true;
        // A stolen voice may have been pedal-held; a stale flag would release the new note when
        // the pedal lifts.
        slot.sustained = false;
        slot.noteInfo = info;
    }
    setHeldKey(engine, note, true);
}

void App::setSustain(bool down) {
    sustainOn = down;
    if (down) return;
    for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
        if (!noteSlots[i].sustained) continue;
        noteSlots[i].sustained = false;
        engine.releaseVoice(i);
    }
}

// Returns true only when mapping is on and the first control with this number, knobs before
// faders, has a parameter. The mapping call itself runs even when mapping is off, with the flag
// passed along.
bool App::controlChange(int32_t controller, float value) {
    const bool mapping = engine.mapControllerKnobs.load() != 0;
    engine::applyControllerMapping(engine, controller, value, mapping);
    const engine::ControllerMap* map = engine::controllerState().map.load();
    if (!map || !mapping) return false;
    for (const auto* list : {&map->knobs, &map->faders})
        for (const engine::ControllerControl& c : *list)
            if (c.cc == controller || c.cc2 == controller) return c.param >= 0;
    return false;
}
