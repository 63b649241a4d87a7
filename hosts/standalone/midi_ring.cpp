// The MIDI ring's producer side and the key that names devices in settings.
// Producers serialise on a spin lock held for a few stores; the consumer never locks.
#include "hosts/standalone/midi_ring.h"

bool MidiRing::push(uint32_t message) {
    if ((message & 0xFF) >= 0xF0) return false;
    acquire();
    const uint32_t write = writeCount.load(std::memory_order_relaxed);
    const bool room = write - readCount.load(std::memory_order_acquire) <= kSize - 1;
    if (room) {
        slots[write & (kSize - 1)] = message;
        writeCount.store(write + 1, std::memory_order_release);
    }
    release();
    return room;
}

uint32_t fnvKey(const std::wstring& text) {
    uint32_t h = 0x811C9DC5u;
    for (wchar_t c : text) {
        h ^= uint32_t(uint16_t(c));
        h *= 16777619u;
    }
    return (h & 0x7FFFFFFEu) | 1u;
}
