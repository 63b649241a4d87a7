// WinMic: a microphone take on the system's default wave input (winmm), one
// fixed 12-second buffer filled by the driver; no thread and no callback.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <mmsystem.h>

#include <memory>

#include "platform/microphone.h"

class WinMic final : public Microphone {
public:
    static constexpr DWORD kBufferBytes = 1058400;  // 529,200 samples of 16 bits

    WinMic();
    ~WinMic() override;
    WinMic(const WinMic&) = delete;
    WinMic& operator=(const WinMic&) = delete;

    // Opens the default input at 44,100 Hz, 16-bit mono and starts recording.
    bool open();

    size_t samplesRecorded() override;
    const int16_t* samples() override;
    bool isFull() override;
    void stop() override;

    HWAVEIN device = nullptr;
    WAVEHDR header = {};
    std::unique_ptr<int16_t[]> buffer;  // zero-filled at creation
    uint32_t startTick = 0;

private:
    DWORD headerFlags() const;
};
