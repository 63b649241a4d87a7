// The standalone host's life: its start-up settings, the sound it starts with, the
// panel's host operations and the close sequence.
#include <cmath>

#include "engine/controllers.h"
#include "hosts/standalone/app.h"
#include "platform/services.h"

App::App() {
    for (int32_t& note : heldComputerKeys) note = -1;
    for (float& s : renderLeft) s = 0.0f;
    for (float& s : renderRight) s = 0.0f;
}

App::~App() {
    // Destroying a std::thread that is still joinable ends the program, so the thread is told to
    // stop and waited for.
    if (audioThread.joinable()) {
        stopAudio.store(true);
        audioThread.join();
    }
}

void App::readStartSettings() {
    engine::controllerState().refresh(false);
    // The tempo is stored in tenths of a beat per minute: 1200 means 120.0, and the limits 200 and
    // 3000 mean 20 to 300.
    int32_t t = readSetting("App tempo", 1200);
    t = t < 200 ? 200 : (t > 3000 ? 3000 : t);
    storedTempo.store(double(t) / 10.0);
    computerKeysOn = readSetting("App keys", 1) != 0;
    const int32_t buffer = readSetting("App buffer", 1);
    bufferChoice = uint32_t(buffer < 0 ? 0 : (buffer > 2 ? 2 : buffer));
}

void App::loadSoundAtStart() {
    if (loadStateFile()) return;
    engine.mapControllerKnobs.store(1);
    // Calls the engine directly, without the lock that App::setMultiCore takes; run loads the
    // sound before it starts the audio thread.
    engine.setMultiCore(true);
    if (refusedStateFile) startSound = engine::Synth::writeState(engine);
}

void App::performEdit(int32_t param, float normalized) {
    // The unsigned cast turns a negative index into a huge one, so a single comparison rejects
    // both ends.
    if (uint32_t(param) > 184u) return;
    float v = normalized;
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0.
    if (!(v >= 0.0f)) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    engine.params[param].store(v);
}

void App::setMultiCore(bool on) {
    std::lock_guard<std::mutex> lock(engineLock);
    engine.setMultiCore(on);
    engine.changeCount.fetch_add(1);
}

double App::tempo() { return tempoAt(monotonicSeconds()); }

bool App::midiClockActive() { return clockActiveAt(monotonicSeconds()); }

void App::setTempo(double bpm) {
    storedTempo.store(bpm);
    // Rounded to a tenth: 128.25 is written as 1283 and comes back as 128.3 at the next start,
    // while this session keeps the exact value.
    writeSetting("App tempo", int32_t(std::lround(bpm * 10.0)));
}

void App::playNote(int32_t note, float velocity) {
    if (note < 0 || note > 127) return;
    if (velocity > 0.0f) {
        long v = std::lround(double(velocity) * 127.0);
        // A MIDI note-on with velocity 0 means note-off, so a very soft note is raised to 1: 0.001
        // x 127 rounds to 0 and is sent as 1.
        v = v < 1 ? 1 : (v > 127 ? 127 : v);
        midiRing.push(packMidi(0x9F, uint32_t(note), uint32_t(v)));
    } else {
        midiRing.push(packMidi(0x8F, uint32_t(note), 0));
    }
}

int32_t App::computerKeyboardBaseNote() { return computerKeysOn ? keyboardBaseNote : -1; }

void App::closeSequence() {
    // Set first, so that timer and device messages arriving during or after the close do not
    // restart audio or reopen inputs.
    closed = true;
    saveStateFile();
    stopAudio.store(true);
    // The stop flag must be set before this, or the join would wait on a thread that keeps
    // running. A repeated call finds nothing to join and no panel.
    if (audioThread.joinable()) audioThread.join();
    audioRunning.store(false);
    closeMidiInputs();
    if (panel) {
        panel->close();
        panel = nullptr;
    }
}
