// What the audio thread does each device period: drain the MIDI ring, follow the
// tempo, render in chunks and write the device's channels; and the status texts.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "hosts/standalone/app.h"

const wchar_t* const kAudioNotAvailable = L"Windows audio is not available";
const wchar_t* const kAudioNoOutput = L"No audio output found. Connect one and it is used at once";
const wchar_t* const kAudioCouldNotOpen = L"The audio output could not be opened";
const wchar_t* const kAudioUnknownFormat = L"The audio output uses a sample format KorvalZYN does not know";
const wchar_t* const kAudioCouldNotStart = L"The audio output could not be started";
const wchar_t* const kAudioWentAway = L"The audio output went away. Trying again";

// For example, 48000 Hz with 480 frames gives "48 kHz, buffer 10.0 ms".
std::wstring audioRunningStatus(double sampleRate, uint32_t bufferFrames) {
    char text[96];
    std::snprintf(text, sizeof text, "%g kHz, buffer %.1f ms", sampleRate / 1000.0,
                  double(bufferFrames) * 1000.0 / sampleRate);
    return std::wstring(text, text + std::strlen(text));
}

// The audio thread writes the text while the menu reads it, hence the lock here and the copy
// returned by audioStatus.
void App::setAudioStatus(const std::wstring& text) {
    std::lock_guard<std::mutex> lock(statusLock);
    statusText = text;
}

std::wstring App::audioStatus() {
    std::lock_guard<std::mutex> lock(statusLock);
    return statusText;
}

// Called with engineLock held, before the stream starts. Notes, sustain, bend and wheel are reset
// so that nothing held in the previous session carries over.
void App::prepareEngine(double sampleRate) {
    engine.setSampleRate(sampleRate);
    for (AppNoteSlot& slot : noteSlots) slot = AppNoteSlot();
    sustainOn = false;
    engine.pitchBend.store(0.0f);
    engine.modWheel.store(0.0f);
    for (auto& word : engine.heldKeys) word.store(0);
}

// A clock counts as active once a tempo has been measured and for less than one second after its
// last tick. After that tempoAt returns to the stored tempo.
bool App::clockActiveAt(double now) {
    return clockTempo.load() > 0.0 && now - lastClockTime.load() < 1.0;
}

double App::tempoAt(double now) { return clockActiveAt(now) ? clockTempo.load() : storedTempo.load(); }

void App::renderAudio(float* out, int32_t frames, int32_t channels, double now) {
    midiRing.drain([this](uint32_t message) { handleMidi(message); });

    const double t = tempoAt(now);
    // A tempo of 1 or less is not passed on, and the engine keeps its last one.
    if (t > 1.0) engine.tempo.store(t);

    // The engine renders at most 512 frames per call: 1056 frames become 512, 512 and 32.
    for (int32_t done = 0; done < frames;) {
        const int32_t n = frames - done < 512 ? frames - done : 512;
        engine.render(renderLeft, renderRight, n);
        float* o = out + size_t(done) * size_t(channels);
        if (channels == 1) {
            // Halving the sum keeps two full-scale channels within full scale.
            for (int32_t i = 0; i < n; ++i) o[i] = (renderLeft[i] + renderRight[i]) * 0.5f;
        } else {
            for (int32_t i = 0; i < n; ++i) {
                float* frame = o + size_t(i) * size_t(channels);
                frame[0] = renderLeft[i];
                frame[1] = renderRight[i];
                // Further channels are written as silence, since the buffer is not cleared
                // beforehand.
                for (int32_t c = 2; c < channels; ++c) frame[c] = 0.0f;
            }
        }
        done += n;
    }
}

namespace {

// Round half away from zero of the clamped sample times the format's full scale.
inline int32_t scaleSample(float x, double fullScale) {
    double v = double(x);
    // The negated test also catches NaN, which fails every comparison, and turns it into silence.
    if (!(v >= -1.0)) v = std::isnan(v) ? 0.0 : -1.0;
    if (v > 1.0) v = 1.0;
    return int32_t(std::round(v * fullScale));
}

}  // namespace

void convertToInt16(const float* in, uint8_t* out, size_t samples) {
    for (size_t i = 0; i < samples; ++i) {
        // The scale is symmetric: -1.0 becomes -32767, and -32768 is not produced.
        const int16_t s = int16_t(scaleSample(in[i], 32767.0));
        std::memcpy(out + i * 2, &s, 2);
    }
}

void convertToInt24(const float* in, uint8_t* out, size_t samples) {
    for (size_t i = 0; i < samples; ++i) {
        // Unsigned, so the shifts take the two's complement bytes, lowest first. A value of -2 is
        // stored as FE FF FF.
        const uint32_t s = uint32_t(scaleSample(in[i], 8388607.0));
        out[i * 3] = uint8_t(s);
        out[i * 3 + 1] = uint8_t(s >> 8);
        out[i * 3 + 2] = uint8_t(s >> 16);
    }
}

void convertToInt32(const float* in, uint8_t* out, size_t samples) {
    for (size_t i = 0; i < samples; ++i) {
        // This full scale is exact in double but not in float, where it would round up beyond the
        // int32_t range.
        const int32_t s = scaleSample(in[i], 2147483647.0);
        std::memcpy(out + i * 4, &s, 4);
    }
}

// Joins the old thread before starting a new one. Don't call it while holding engineLock: the
// audio thread may be waiting for that lock, and the join would never return.
void App::restartAudio() {
    stopAudio.store(true);
    if (audioThread.joinable()) audioThread.join();
    audioRunning.store(false);
    setAudioStatus(std::wstring());
    if (closed) return;
    std::wstring id;
    // If the chosen output is not connected, the id stays empty and the default endpoint is used,
    // while outputChoice is kept for a later restart.
    if (outputChoice != 0) {
        std::vector<AudioDevice> outputs;
        listAudioOutputs(outputs, nullptr);
        for (const AudioDevice& device : outputs)
            if (fnvKey(device.id) == outputChoice) id = device.id;
    }
    // Must be cleared after the join and before the start, or the new thread would leave its loop
    // at once.
    stopAudio.store(false);
    startAudioThread(*this, id, bufferChoice);
}
