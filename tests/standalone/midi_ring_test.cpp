// The MIDI ring: capacity, order, system messages refused, several producers at once;
// and the device key used for settings.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "hosts/standalone/midi_ring.h"

TEST(MidiRing, HoldsTheFirst1024MessagesAndDropsTheNext) {
    auto ring = std::make_unique<MidiRing>();
    // The note carries the low 7 bits of i and the velocity the rest, so each message is distinct:
    // i = 1023 is note 127, velocity 8. The one dropped, i = 1024, would be note 0, velocity 9.
    for (uint32_t i = 0; i < 1025; ++i) ring->push(packMidi(0x90, i & 0x7F, 1 + (i >> 7)));
    std::vector<uint32_t> seen;
    ring->drain([&](uint32_t m) { seen.push_back(m); });
    ASSERT_EQ(seen.size(), 1024u);
    for (uint32_t i = 0; i < 1024; ++i) EXPECT_EQ(seen[i], packMidi(0x90, i & 0x7F, 1 + (i >> 7)));
    // Room again once drained, across the counters' wrap too.
    ring->readCount = ring->writeCount = 0xFFFFFFFEu;
    // Equal counters mean an empty ring. The three pushes use counts 0xFFFFFFFE, 0xFFFFFFFF and 0,
    // so the write counter wraps between the second and the third.
    ring->push(packMidi(0x80, 60, 0));
    ring->push(packMidi(0x80, 61, 0));
    ring->push(packMidi(0x80, 62, 0));
    seen.clear();
    ring->drain([&](uint32_t m) { seen.push_back(m); });
    // packMidi puts the status in the lowest byte and the note above it: note 60 is 0x3C, giving
    // 0x3C80.
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x3C80, 0x3D80, 0x3E80}));
}

TEST(MidiRing, SystemMessagesAreNotQueued) {
    MidiRing ring;
    ring.push(0xF8);
    ring.push(0xFE);
    // A control change (123 on the first channel) is a channel message and passes, unlike the two
    // at 0xF0 and above.
    ring.push(0x007BB0);
    std::vector<uint32_t> seen;
    ring.drain([&](uint32_t m) { seen.push_back(m); });
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x7BB0}));
}

TEST(MidiRingStress, EveryProducerMessageIsConsumedOnceInItsOrder) {
    auto ring = std::make_unique<MidiRing>();
    constexpr int kProducers = 4;
    constexpr uint32_t kEach = 20000;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&ring, p] {
            for (uint32_t i = 0; i < kEach;) {
                // The channel nibble names the producer, and the note, velocity and top byte carry
                // i in pieces of 7, 7 and the remaining bits. For i = 19999 that is note 31,
                // velocity 28, top byte 1: 31 + 28 * 128 + 16384.
                if (ring->push(packMidi(0x90 | uint32_t(p), i & 0x7F, (i >> 7) & 0x7F) | ((i >> 14) << 24)))
                    ++i;
                else
                    std::this_thread::yield();  // full: try again once the consumer drained
            }
        });
    std::vector<uint32_t> next(kProducers, 0);
    uint32_t total = 0;
    bool ordered = true;
    // The consumer has to drain before the joins: producers facing a full ring wait for room and
    // would never finish.
    while (total < kProducers * kEach) {
        ring->drain([&](uint32_t m) {
            const int p = int(m & 0x0F);
            const uint32_t i = ((m >> 8) & 0x7F) | (((m >> 16) & 0x7F) << 7) | ((m >> 24) << 14);
            // A skipped, repeated or swapped message breaks the count for its producer. Order
            // between producers is left open.
            if (i != next[p]) ordered = false;
            next[p] = i + 1;
            ++total;
        });
    }
    for (auto& t : producers) t.join();
    EXPECT_TRUE(ordered);
    for (int p = 0; p < kProducers; ++p) EXPECT_EQ(next[p], kEach);
}

TEST(FnvKey, EmptyNameAndOddKeys) {
    // With nothing to hash, the FNV start value 0x811C9DC5 remains. Clearing its top bit gives
    // 0x011C9DC5, and its lowest bit is already set.
    EXPECT_EQ(fnvKey(L""), 0x011C9DC5u);
    for (const wchar_t* name : {L"a", L"USB MIDI Keyboard", L"{0.0.0.00000000}.{abc}", L"Stra\u00dfe"}) {
        const uint32_t key = fnvKey(name);
        // An odd key is never 0, and one below 0x80000000 fits a signed 32-bit setting without
        // turning negative.
        EXPECT_EQ(key & 1u, 1u) << name;
        EXPECT_LT(key, 0x80000000u) << name;
    }
    // Whole 16-bit units are hashed: "a" by hand.
    EXPECT_EQ(fnvKey(L"a"), (((0x811C9DC5u ^ 0x61u) * 16777619u) & 0x7FFFFFFEu) | 1u);
}
