// The microphone on Windows. See win_mic.h.
#include "platform/windows/win_mic.h"

#include <algorithm>

#include "platform/services.h"

std::unique_ptr<Microphone> createMicrophone() {
    auto mic = std::make_unique<WinMic>();
    if (!mic->open()) return nullptr;
    return mic;
}

WinMic::WinMic() : buffer(new int16_t[kBufferBytes / 2]()) {}

WinMic::~WinMic() {
    stop();
}

bool WinMic::open() {
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kMicrophoneRate;
    format.nAvgBytesPerSec = kMicrophoneRate * 2;
    format.nBlockAlign = 2;
    format.wBitsPerSample = 16;
    format.cbSize = 0;
    HWAVEIN handle = nullptr;
    if (waveInOpen(&handle, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
        device = nullptr;
        return false;
    }
    device = handle;
    header = {};
    header.lpData = reinterpret_cast<LPSTR>(buffer.get());
    header.dwBufferLength = kBufferBytes & ~DWORD(1);
    // A failure here leaves the take empty; it shows as zero samples once stopped.
    waveInPrepareHeader(device, &header, sizeof header);
    waveInAddBuffer(device, &header, sizeof header);
    waveInStart(device);
    startTick = tickCount();
    return true;
}

// The driver updates the header from its own thread.
DWORD WinMic::headerFlags() const {
    return *static_cast<const volatile DWORD*>(&header.dwFlags);
}

size_t WinMic::samplesRecorded() {
    if (!device || (headerFlags() & WHDR_DONE)) {
        const DWORD bytes = *static_cast<const volatile DWORD*>(&header.dwBytesRecorded);
        return std::min<size_t>(bytes / 2, kMicrophoneCapacity);
    }
    const uint32_t elapsed = tickCount() - startTick;
    const size_t estimate = static_cast<size_t>(static_cast<double>(elapsed) * 44.1);
    return std::min<size_t>(estimate, kMicrophoneCapacity);
}

const int16_t* WinMic::samples() {
    return buffer.get();
}

bool WinMic::isFull() {
    return (headerFlags() & WHDR_DONE) != 0;
}

void WinMic::stop() {
    if (!device) return;
    waveInReset(device);  // the driver stops, marks the header done and sets the byte count
    waveInUnprepareHeader(device, &header, sizeof header);
    waveInClose(device);
    device = nullptr;
    // A buffer the driver never took (its preparation failed) counts as
    // finished too: nothing will write it any more.
    header.dwFlags |= WHDR_DONE;
}
