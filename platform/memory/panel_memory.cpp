// Native builds: a recording stand-in for the panel window and a scripted
// microphone (see memory_panel.h).
#include <algorithm>
#include <mutex>

#include "platform/memory/memory_panel.h"

namespace {

// Holds one mutex-guarded microphone script for the whole process and builds the panel window and
// microphone objects the editor asks for. Each take gets its own copy of the samples, made under
// the lock, so setting or clearing the script later does not touch a take that already exists.
struct MicInput {
    std::mutex mutex;
    bool present = false;
    std::vector<int16_t> samples;
};

MicInput& micInput() {
    static MicInput m;
    return m;
}

}  // namespace

namespace memory_services {

void setMicrophoneInput(const std::vector<int16_t>& samples) {
    MicInput& m = micInput();
    std::lock_guard<std::mutex> lock(m.mutex);
    m.present = true;
    m.samples = samples;
}

void clearMicrophoneInput() {
    MicInput& m = micInput();
    std::lock_guard<std::mutex> lock(m.mutex);
    m.present = false;
    m.samples.clear();
}

}  // namespace memory_services

MemoryMicrophone::MemoryMicrophone(std::vector<int16_t> input) : buffer(kMicrophoneCapacity, 0) {
    // Cuts long input: 600000 samples give recorded = 529200. Shorter input keeps the zeros behind
    // it and is not full until stop().
    recorded = std::min(input.size(), kMicrophoneCapacity);
    std::copy(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(recorded), buffer.begin());
}

std::unique_ptr<PanelWindow> createPanelWindow(void*, int32_t width, int32_t height, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(width, height, events);
}

void registerPanelClass(void*) {}
void unregisterPanelClass(void*) {}

std::unique_ptr<Microphone> createMicrophone() {
    MicInput& m = micInput();
    std::lock_guard<std::mutex> lock(m.mutex);
    // The flag decides, not the sample count: an empty script still gives a take, with 0 samples
    // recorded.
    if (!m.present) return nullptr;
    return std::make_unique<MemoryMicrophone>(m.samples);
}
