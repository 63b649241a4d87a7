// A microphone take of up to 12 seconds: 44,100 Hz, signed 16-bit, mono, one
// fixed buffer filled by the device driver. The editor polls it from its timer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class Microphone {
public:
    virtual ~Microphone() = default;
    // Mono samples captured so far (exact once stopped or full).
    virtual size_t samplesRecorded() = 0;
    // The captured samples; zeros beyond samplesRecorded().
    virtual const int16_t* samples() = 0;
    // The 12-second buffer is finished (also true after stop()).
    virtual bool isFull() = 0;
    // Stops and closes the input; the samples stay readable.
    virtual void stop() = 0;
};

constexpr int kMicrophoneRate = 44100;
constexpr size_t kMicrophoneCapacity = 529200;  // 12 s at 44,100 Hz

// A new take with recording already running, or null when no input can be
// opened. Native builds play back memory_services::setMicrophoneInput.
std::unique_ptr<Microphone> createMicrophone();
