// MIDI inputs with the user's per-input switch, the MIDI clock's tempo and the
// computer-keyboard player: every note reaches the engine through the MIDI ring.
#include <cmath>

#include "engine/controllers.h"
#include "hosts/standalone/app.h"
#include "platform/services.h"

namespace {

// Scan code -> semitone above the base note; Z and X are the octave keys.
constexpr struct {
    // A scan code names the physical key, so the piano layout stays in place under other keyboard
    // languages.
    uint8_t scan;
    int8_t semitone;
} kKeyMap[] = {
    {0x1E, 0},  {0x11, 1},  {0x1F, 2},  {0x12, 3},  {0x20, 4},  {0x21, 5},
    {0x14, 6},  {0x22, 7},  {0x15, 8},  {0x23, 9},  {0x16, 10}, {0x24, 11},
    {0x25, 12}, {0x18, 13}, {0x26, 14}, {0x19, 15}, {0x27, 16}, {0x28, 17},
};
constexpr uint32_t kOctaveDown = 0x2C;
constexpr uint32_t kOctaveUp = 0x2D;

// The key comes from the name alone, so inputs with equal names share one switch.
std::string inputSwitchSetting(const std::string& name) {
    return midiInputOffSettingName(fnvKey(winUtf8ToWide(name)));
}

}  // namespace

// Returns -1 for a key that plays no note.
int32_t computerKeySemitone(uint32_t scanCode) {
    for (const auto& k : kKeyMap)
        if (k.scan == scanCode) return k.semitone;
    return -1;
}

// Can be called repeatedly: with unchanged names it only retries enabled inputs that are not open,
// leaving the others running. Changed names, or handles that were closed, lead to a full reopen.
void App::refreshMidiInputs() {
    if (closed) return;
    const std::vector<std::string> names = midiInputNames();
    if (names == inputNames) {
        if (names.empty()) {
            if (!inputHandles.empty()) return;
        } else if (!inputHandles.empty()) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (!inputEnabled[i] || inputOpen[i]) continue;
                inputHandles[i] = openMidiInput(*this, int32_t(i));
                inputOpen[i] = inputHandles[i] != nullptr;
            }
            return;
        }
    }

    closeMidiInputs();
    inputNames = names;
    inputEnabled.assign(names.size(), 1);
    inputOpen.assign(names.size(), 0);
    inputHandles.assign(names.size(), nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        inputEnabled[i] = readSetting(inputSwitchSetting(names[i]), 0) == 0;
        if (!inputEnabled[i]) continue;
        inputHandles[i] = openMidiInput(*this, int32_t(i));
        inputOpen[i] = inputHandles[i] != nullptr;
    }
    // A single null handle marks that an empty list has been processed, so the next call with no
    // inputs returns early.
    if (inputHandles.empty()) inputHandles.push_back(nullptr);
    engine::controllerState().refresh(false);
}

void App::closeMidiInputs() {
    for (void* handle : inputHandles)
        if (handle) closeMidiInput(handle);
    inputHandles.clear();
    // Controller 123, all notes off, for each channel, with the status in the low byte: channel
    // index 2 gives 0x7BB2. Without it, notes held on a closed input would get no note-off.
    for (uint32_t channel = 0; channel < 16; ++channel) midiRing.push(0x7BB0u | channel);
}

void App::midiInputMessage(uint32_t message, double now) {
    const uint32_t status = message & 0xFF;
    if (status < 0xF0) {
        midiRing.push(message);
        return;
    }
    if (status != 0xF8) return;

    // Guards the tick history. Each path from here must reach release.
    midiRing.acquire();
    int32_t c = clockCount;
    // Slot (c + 24) % 25 holds the previous tick. A gap over 0.25 s restarts the count; at 20 bpm,
    // the slowest tempo accepted, ticks are 0.125 s apart.
    if (now - clockTimes[(c + 24) % 25] > 0.25) c = 0;
    clockTimes[c % 25] = now;
    clockCount = c + 1;
    lastClockTime.store(now);
    if (c >= 24) {
        // MIDI clock sends 24 ticks per quarter note, so 25 stored times span one beat.
        const double span = now - clockTimes[(c - 24) % 25];
        if (span > 0.0) {
            // Rounds to a tenth: a beat of 0.5 s gives 1200 / 10 = 120.0 bpm.
            const double bpm = std::round(600.0 / span) / 10.0;
            if (bpm >= 20.0 && bpm <= 400.0) clockTempo.store(bpm);
        }
    }
    midiRing.release();
}

// Returns true when the key was used by the player. The key data has the layout of a Windows key
// message: scan code in bits 16 to 23, extended key in bit 24, previous state in bit 30.
bool App::computerKey(bool down, uint32_t keyData, bool ctrlOrAlt, bool textBoxFocused) {
    if (!computerKeysOn || ctrlOrAlt || (keyData & (1u << 24)) || textBoxFocused) return false;
    const uint32_t scan = (keyData >> 16) & 0xFF;
    if (scan == kOctaveDown || scan == kOctaveUp) {
        if (down) {
            const int32_t note = keyboardBaseNote + (scan == kOctaveDown ? -12 : 12);
            // With a base of 24 to 96 and at most 17 semitones above it, notes stay between 24 and
            // 113.
            keyboardBaseNote = note < 24 ? 24 : (note > 96 ? 96 : note);
        }
        return true;
    }
    const int32_t semitone = computerKeySemitone(scan);
    if (semitone < 0) return false;
    if (down) {
        // Auto-repeat is consumed without starting the note again.
        if ((keyData & (1u << 30)) || heldComputerKeys[scan] >= 0) return true;
        const int32_t note = keyboardBaseNote + semitone;
        heldComputerKeys[scan] = note;
        midiRing.push(packMidi(0x90, uint32_t(note), 100));
        return true;
    }
    if (heldComputerKeys[scan] >= 0) {
        // Uses the note stored at key down, so an octave change in between still ends the right
        // one.
        midiRing.push(packMidi(0x80, uint32_t(heldComputerKeys[scan]), 0));
        heldComputerKeys[scan] = -1;
    }
    return true;
}

// Only sends note-offs for keys recorded as held, so calling it again sends nothing.
void App::releaseComputerKeys() {
    for (int32_t& note : heldComputerKeys) {
        if (note < 0) continue;
        midiRing.push(packMidi(0x80, uint32_t(note), 0));
        note = -1;
    }
}
