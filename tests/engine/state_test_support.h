// Helpers shared by the state blob tests, the fuzz loop and the benchmark:
// a little-endian blob builder, byte patching, a comparable snapshot of
// everything a state load may change, and a custom body model.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/state.h"
#include "engine/synth.h"

namespace state_test {

// Each writer only appends, so the order of calls is the byte layout. Integers go out low byte
// first by shifting, whatever the host's byte order: u32(0x01020304) appends 04 03 02 01.
struct Blob {
    std::vector<uint8_t> data;
    void u8(uint8_t v) { data.push_back(v); }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Copies the bit pattern rather than converting the value, so negative zero and NaN bits
    // survive: 1.0f becomes 0x3F800000 and is stored as 00 00 80 3F.
    void f32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        u32(u);
    }
    // The cast to unsigned keeps the two's complement bits, so -2 becomes 0xFFFE and is stored as
    // FE FF.
    void i16(int16_t v) {
        const auto u = static_cast<uint16_t>(v);
        data.push_back(static_cast<uint8_t>(u));
        data.push_back(static_cast<uint8_t>(u >> 8));
    }
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        data.insert(data.end(), b, b + n);
    }
    // The custom body fields in blob order.
    void customBody(const engine::BodyModel& b) {
        // The count comes first because the three mode arrays below vary in length: each writes
        // modeCount floats, so a mode adds 12 bytes. The count must not exceed the arrays, as
        // nothing here checks it. The gain pair is not written.
        u32(static_cast<uint32_t>(b.modeCount));
        f32(b.sustainShare);
        f32(b.strikeLevel);
        f32(b.grainLevel);
        f32(b.grainPeakTime);
        f32(b.grainDecay);
        f32(b.f0);
        for (float v : b.envelopeDb) f32(v);
        for (int i = 0; i < b.modeCount; ++i) f32(b.modeRatio[i]);
        for (int i = 0; i < b.modeCount; ++i) f32(b.modeAmp[i]);
        for (int i = 0; i < b.modeCount; ++i) f32(b.modeDecay[i]);
        bytes(b.samples, sizeof b.samples);
    }
};

// Needs at + 3 to be inside the vector, since operator[] does not check. Widening before the shift
// keeps a top byte of 0x80 or more out of the sign bit of an int.
inline uint32_t u32At(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
// Overwrites four bytes in place and leaves the size alone, so at + 4 must not pass the end. Use
// appendU32 to grow the blob.
inline void putU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void putF32(std::vector<uint8_t>& b, size_t at, float v) {
    uint32_t u;
    std::memcpy(&u, &v, 4);
    putU32(b, at, u);
}
inline void appendU32(std::vector<uint8_t>& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A calibrated body of its own with `modes` modes, every field inside the
// range a saved state accepts.
inline std::shared_ptr<engine::BodyModel> makeCustomBody(int modes) {
    // The caller must keep modes within the mode arrays, as the loop below has no check. With 3
    // modes the ratios are 1, 2.37 and 3.74, and the amplitudes 1, 1/2 and 1/3.
    auto b = std::make_shared<engine::BodyModel>();
    b->modeCount = modes;
    b->sustainShare = 0.25f;
    b->strikeLevel = 1.5f;
    b->grainLevel = 0.3f;
    b->grainPeakTime = 0.02f;
    b->grainDecay = 0.4f;
    b->f0 = 196.0f;
    // Falls in 3 dB steps from 0 at k = 0 to -69 at k = 23.
    for (int k = 0; k < 24; ++k) b->envelopeDb[k] = -3.0f * k;
    for (int m = 0; m < modes; ++m) {
        b->modeRatio[m] = 1.0f + 1.37f * m;
        b->modeAmp[m] = 1.0f / (1.0f + m);
        b->modeDecay[m] = 2.0f / (1.0f + m);
    }
    // A fixed seed gives the same sample bytes on every call, so bodies built separately can be
    // compared. It must not be zero, because shifts and xors would then yield zero forever.
    uint32_t x = 12345;
    for (auto& s : b->samples) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        s = static_cast<uint8_t>(x >> 24);
    }
    // Stays last so that it sees every field filled in. The gain pair, which expectSameBody also
    // compares, is not assigned directly in this function.
    b->calibrate();
    return b;
}

// Floats are compared exactly, without tolerance, so this suits values that were copied or
// computed identically. The checks are non-fatal, so one run reports every differing field.
inline void expectSameBody(const engine::BodyModel& a, const engine::BodyModel& b) {
    EXPECT_EQ(a.modeCount, b.modeCount);
    EXPECT_EQ(a.sustainShare, b.sustainShare);
    EXPECT_EQ(a.strikeLevel, b.strikeLevel);
    EXPECT_EQ(a.grainLevel, b.grainLevel);
    EXPECT_EQ(a.grainPeakTime, b.grainPeakTime);
    EXPECT_EQ(a.grainDecay, b.grainDecay);
    EXPECT_EQ(a.f0, b.f0);
    EXPECT_EQ(std::memcmp(a.envelopeDb, b.envelopeDb, sizeof a.envelopeDb), 0);
    // The second bound stops a corrupt count in a from running past the arrays. Entries beyond the
    // count are not compared.
    for (int m = 0; m < a.modeCount && m < engine::kBodyMaxModes; ++m) {
        EXPECT_EQ(a.modeRatio[m], b.modeRatio[m]) << m;
        EXPECT_EQ(a.modeAmp[m], b.modeAmp[m]) << m;
        EXPECT_EQ(a.modeDecay[m], b.modeDecay[m]) << m;
    }
    EXPECT_EQ(a.gain[0], b.gain[0]);
    EXPECT_EQ(a.gain[1], b.gain[1]);
    EXPECT_EQ(std::memcmp(a.samples, b.samples, sizeof a.samples), 0);
}

// Everything a state load can change, in comparable form.
struct EngineSnapshot {
    std::vector<uint8_t> blob;  // parameters, waves, steps, recording, order, name, flags
    int32_t changeCount = 0;
    int32_t published[3] = {};
    int32_t morphSlot = 0;
    // Compared by address only: another body with equal contents counts as a change. The snapshot
    // does not own it or keep it alive, so it must not be dereferenced later.
    const engine::BodyModel* body = nullptr;
    uint8_t pitchEnv = 0;
    bool operator==(const EngineSnapshot& o) const {
        return blob == o.blob && changeCount == o.changeCount &&
               std::memcmp(published, o.published, sizeof published) == 0 &&
               morphSlot == o.morphSlot && body == o.body && pitchEnv == o.pitchEnv;
    }
};

// The parts are read one after another, not as one atomic step, so nothing else should be changing
// the synth if two snapshots are to be compared.
inline EngineSnapshot snapshot(engine::Synth& s) {
    EngineSnapshot e;
    e.blob = engine::Synth::writeState(s);
    e.changeCount = s.changeCount.load();
    for (int o = 0; o < 3; ++o) e.published[o] = s.drawnWaves[o].published.load();
    e.morphSlot = s.morphSlotPublished.load();
    {
        // The lock covers reading the shared body pointer, and the inner scope releases it before
        // the next load.
        std::lock_guard<std::mutex> g(s.morphSourceLock);
        e.body = s.morphSource.body.get();
    }
    e.pitchEnv = s.pitchEnvFollowsFilterEnv.load();
    return e;
}

}  // namespace state_test
