// The standalone program's one queue of packed MIDI messages: many producers
// (MIDI inputs, computer and on-screen keys) behind a spin lock, one lock-free consumer.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// A packed short message: status | data1 << 8 | data2 << 16.
inline uint32_t packMidi(uint32_t status, uint32_t data1, uint32_t data2) {
    return (status & 0xFF) | ((data1 & 0xFF) << 8) | ((data2 & 0xFF) << 16);
}

struct MidiRing {
    static constexpr uint32_t kSize = 1024;

    std::atomic<uint8_t> lock{0};
    uint32_t slots[kSize] = {};
    std::atomic<uint32_t> writeCount{0};
    std::atomic<uint32_t> readCount{0};

    // Queues a channel message (status below 0xF0); a full ring drops it.
    // True when the message was queued.
    bool push(uint32_t message);

    // Producers' spin lock; also serialises the MIDI clock bookkeeping.
    void acquire() {
        while (lock.exchange(1, std::memory_order_acquire) != 0) {
        }
    }
    void release() { lock.store(0, std::memory_order_release); }

    // The consumer's side: calls `handle` for every waiting message, in order,
    // advancing the read count after each. Takes no lock.
    template <typename Handler>
    void drain(Handler&& handle) {
        uint32_t read = readCount.load(std::memory_order_relaxed);
        const uint32_t write = writeCount.load(std::memory_order_acquire);
        while (read != write) {
            handle(slots[read & (kSize - 1)]);
            ++read;
            readCount.store(read, std::memory_order_release);
        }
    }
};

// 32-bit FNV-1a over the 16-bit code units, made odd and positive so that 0 can
// stand for "Windows default": the key of endpoint ids and MIDI input names.
uint32_t fnvKey(const std::wstring& text);
