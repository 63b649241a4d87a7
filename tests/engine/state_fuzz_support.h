// Shared by the seeded mutation loop in the test suite and the standalone
// libFuzzer target: seed blobs, a mutator that knows where the format's
// counts and kinds sit, a cheap fingerprint of what a load may change, and
// the checks a loaded engine must pass whatever the input was.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/state.h"
#include "engine/synth.h"

namespace state_fuzz {

// A xorshift generator, so one seed gives the same sequence again. Zero is a fixed point of the
// three shifts and would produce zeros for ever, which is why a zero seed becomes 1.
struct Rng {
    uint32_t x;
    explicit Rng(uint32_t seed) : x(seed ? seed : 1u) {}
    uint32_t next() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
    // Gives 0..n-1, or 0 for n == 0 without advancing the state. A caller indexing a container
    // must still rule out the empty one, since index 0 is then out of range.
    uint32_t below(uint32_t n) { return n ? next() % n : 0; }
};

// Writes the low byte first, as the blob stores its words. A write that would pass the end is
// dropped whole, so offsets from interestingOffsets can be used on a cut blob without a check.
inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    if (at + 4 > b.size()) return;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Seeds: the Init sound, a sound with three drawn waves, a small recording
// and a custom body, and a legacy blob with 120 values.
inline std::vector<std::vector<uint8_t>> seedBlobs() {
    std::vector<std::vector<uint8_t>> seeds;
    auto s = std::make_unique<engine::Synth>();
    seeds.push_back(engine::Synth::writeState(*s));

    float w[512];
    for (int o = 0; o < 3; ++o) {
        // 0.0122718 is 2 pi / 512, so wave o holds o + 1 whole cycles at a peak of 0.8.
        for (int i = 0; i < 512; ++i) w[i] = std::sin(0.0122718f * i * (o + 1)) * 0.8f;
        s->drawnWaves[o].set(w);
    }
    // Scatters the values over 0..1 in steps of 0.01: i = 3 gives 111 % 101 = 10, stored as 0.10.
    for (int i = 0; i < engine::kParamCount; ++i) s->params[i].store((i * 37 % 101) / 100.0f);
    engine::MorphSource src;
    std::strncpy(src.name, "Fuzz Take", sizeof src.name);
    src.frameCount = 4;
    // Four frames of 24 tone bytes make 96, and checkLoaded holds a loaded recording to that same
    // ratio. The bytes run from 120 to 215.
    for (int i = 0; i < 96; ++i) src.tone.push_back(static_cast<uint8_t>(120 + i));
    auto body = std::make_shared<engine::BodyModel>();
    body->modeCount = 3;
    body->sustainShare = 0.5f;
    body->strikeLevel = 1.0f;
    body->grainLevel = 0.2f;
    body->grainPeakTime = 0.01f;
    body->grainDecay = 0.3f;
    body->f0 = 220.0f;
    for (int m = 0; m < 3; ++m) {
        body->modeRatio[m] = 1.0f + m;
        body->modeAmp[m] = 0.5f;
        body->modeDecay[m] = 0.5f;
    }
    body->calibrate();
    src.body = body;
    s->setMorphSource(src);
    const uint8_t order[7] = {5, 6, 0, 1, 2, 3, 4};
    s->setEffectOrder(order);
    seeds.push_back(engine::Synth::writeState(*s));

    std::vector<uint8_t> old = seeds.back();
    put32(old, 8, 120);
    // Values 120 to 184 go, 65 floats or 260 bytes, so that wave A follows straight after the 120
    // values the count word now claims.
    old.erase(old.begin() + 48 + 4 * 120, old.begin() + 48 + 4 * 185);
    seeds.push_back(old);
    return seeds;
}

// Places in a blob with `count` values and `frames` frames where a mutation
// of a count, a kind or a length does the most.
inline std::vector<size_t> interestingOffsets(const std::vector<uint8_t>& b) {
    // Offsets 8 and 12 hold the value count and the flags, and their places depend on nothing
    // else. The later offsets are found by walking the layout, and the walk stops as soon as a
    // count is missing or too large to trust for a position.
    std::vector<size_t> at = {8, 12};
    if (b.size() < 12) return at;
    const uint32_t count = b[8] | b[9] << 8 | b[10] << 16 | static_cast<uint32_t>(b[11]) << 24;
    if (count > 10000) return at;
    // With 185 values this is 788 and frameAt is 2948: two waves of 1028 bytes, 64 bytes of steps
    // and a 40-byte name lie between. The four offsets added are the on words of waves A and B,
    // the first step and the frame count.
    const size_t values = 48 + 4 * static_cast<size_t>(count);
    const size_t frameAt = values + 2 * 1028 + 64 + 40;
    at.insert(at.end(), {values, values + 1028, values + 2056, frameAt});
    if (frameAt + 4 <= b.size()) {
        const uint32_t frames = b[frameAt] | b[frameAt + 1] << 8 | b[frameAt + 2] << 16 |
                                static_cast<uint32_t>(b[frameAt + 3]) << 24;
        if (frames <= 1200) {
            const size_t orderAt = frameAt + 4 + 24 * static_cast<size_t>(frames);
            // Blobs with fewer than 126 values have a six-byte effect order. The offsets added are
            // the order, wave C's on word, the body kind, and the first two words of a custom
            // body, the first being its mode count.
            const size_t n = count < 126 ? 6 : 7;
            at.insert(at.end(), {orderAt, orderAt + n, orderAt + n + 1028,
                                 orderAt + n + 1032, orderAt + n + 1036});
        }
    }
    return at;
}

inline void mutate(std::vector<uint8_t>& b, Rng& rng,
                   const std::vector<std::vector<uint8_t>>& seeds) {
    // Mostly pairs on either side of a limit, such as 125 and 126 for the order length, 1200 and
    // 1201 for frames, 10000 and 10001 for values. The last three are the bit patterns of a NaN
    // and the two infinities.
    static const uint32_t kWords[] = {0,          1,          2,          3,
                                      6,          7,          100,        115,
                                      145,        146,        125,        126,
                                      178,        184,        185,        186,
                                      1200,       1201,       10000,      10001,
                                      32,         33,         0x7FFFFFFF, 0x80000000,
                                      0xFFFFFFFF, 0x7FC00000, 0x7F800000, 0xFF800000};
    // One to four edits are stacked, each working on what the one before left, so later rounds may
    // meet an empty or shifted blob.
    const int rounds = 1 + static_cast<int>(rng.below(4));
    for (int r = 0; r < rounds; ++r) {
        switch (rng.below(9)) {
            case 0:  // flip a bit
                if (!b.empty()) b[rng.below(static_cast<uint32_t>(b.size()))] ^= 1u << rng.below(8);
                break;
            case 1:  // random byte
                if (!b.empty())
                    b[rng.below(static_cast<uint32_t>(b.size()))] = static_cast<uint8_t>(rng.next());
                break;
            case 2: {  // an interesting word at an interesting place
                const auto at = interestingOffsets(b);
                put32(b, at[rng.below(static_cast<uint32_t>(at.size()))],
                      kWords[rng.below(sizeof kWords / sizeof kWords[0])]);
                break;
            }
            case 3:  // an interesting word anywhere
                if (b.size() >= 4)
                    put32(b, rng.below(static_cast<uint32_t>(b.size() - 3)),
                          kWords[rng.below(sizeof kWords / sizeof kWords[0])]);
                break;
            case 4:  // cut
                // The + 1 lets the new length be anything from 0 to the present size, so the blob
                // may also stay whole.
                b.resize(rng.below(static_cast<uint32_t>(b.size() + 1)));
                break;
            case 5: {  // insert bytes
                const size_t at = rng.below(static_cast<uint32_t>(b.size() + 1));
                const size_t n = 1 + rng.below(64);
                // The inserted run is 1 to 64 copies of one byte. What matters is that the blocks
                // behind it move off their offsets.
                b.insert(b.begin() + at, n, static_cast<uint8_t>(rng.next()));
                break;
            }
            case 6: {  // erase bytes
                if (b.empty()) break;
                const size_t at = rng.below(static_cast<uint32_t>(b.size()));
                // The run is cut to the bytes left after `at`, so the end iterator cannot pass
                // b.end().
                const size_t n = std::min<size_t>(b.size() - at, 1 + rng.below(64));
                b.erase(b.begin() + at, b.begin() + at + n);
                break;
            }
            case 7: {  // splice the tail of another seed
                const auto& other = seeds[rng.below(static_cast<uint32_t>(seeds.size()))];
                const size_t at = rng.below(static_cast<uint32_t>(b.size() + 1));
                const size_t from = rng.below(static_cast<uint32_t>(other.size() + 1));
                b.resize(at);
                b.insert(b.end(), other.begin() + from, other.end());
                break;
            }
            default:  // a float outside any range
                // 52 bytes is the header plus one value. The slot lies on the four-byte grid from
                // offset 48 and may fall beyond the values, into waves, steps or tone.
                if (b.size() >= 52) {
                    const float v[] = {NAN, INFINITY, -INFINITY, -1.0f, 2.0f, 1e30f, -1e-30f};
                    uint32_t u;
                    std::memcpy(&u, &v[rng.below(7)], 4);
                    put32(b, 48 + 4 * rng.below(static_cast<uint32_t>((b.size() - 48) / 4)), u);
                }
                break;
        }
    }
}

// What a load can change, compared cheaply (no serialisation).
struct Fingerprint {
    std::vector<uint8_t> bytes;
    bool operator==(const Fingerprint& o) const { return bytes == o.bytes; }
};

// Fields are copied one by one, so no struct padding enters the comparison, and floats are
// compared by their bits, which makes a NaN equal to itself. Waves and recording are read under
// their own locks.
inline Fingerprint fingerprint(engine::Synth& s) {
    Fingerprint f;
    auto add = [&f](const void* p, size_t n) {
        const auto* c = static_cast<const uint8_t*>(p);
        f.bytes.insert(f.bytes.end(), c, c + n);
    };
    for (auto& p : s.params) {
        const float v = p.load();
        add(&v, 4);
    }
    for (auto& st : s.steps) {
        const uint32_t v = st.load();
        add(&v, 4);
    }
    const uint32_t order = s.fx.order.load();
    add(&order, 4);
    add(s.name, sizeof s.name);
    for (auto& w : s.drawnWaves) {
        const uint8_t on = w.on.load();
        const int32_t pub = w.published.load();
        add(&on, 1);
        add(&pub, 4);
        std::lock_guard<std::mutex> g(w.lock);
        add(w.samples, sizeof w.samples);
    }
    const int32_t cc = s.changeCount.load();
    const int32_t slot = s.morphSlotPublished.load();
    add(&cc, 4);
    add(&slot, 4);
    const uint8_t pitchEnv = s.pitchEnvFollowsFilterEnv.load();
    add(&pitchEnv, 1);
    std::lock_guard<std::mutex> g(s.morphSourceLock);
    // The body is compared by address, so replacing it with an equal copy still counts as a
    // change.
    const void* body = s.morphSource.body.get();
    add(&body, sizeof body);
    add(s.morphSource.name, sizeof s.morphSource.name);
    return f;
}

// Empty when the engine holds a sound that could have been loaded; otherwise
// what is wrong with it.
inline std::string checkLoaded(engine::Synth& s) {
    for (int i = 0; i < engine::kParamCount; ++i) {
        const float v = s.params[i].load();
        // Written as a negated range test so that NaN fails too; `v < 0 || v > 1` would let it
        // pass.
        if (!(v >= 0.0f && v <= 1.0f)) return "parameter " + std::to_string(i) + " out of 0..1";
    }
    for (auto& st : s.steps) {
        const uint32_t w = st.load();
        const uint32_t note = (w >> 8) & 0xFF;
        // Bits 2 to 7 and 24 to 31 must be clear, and the note in bits 8 to 15 must be 40..88.
        // Bits 0, 1 and 16 to 23 may hold anything.
        if ((w & 0xFF0000FCu) != 0 || note < 40 || note > 88) return "bad step word";
    }
    const uint32_t order = s.fx.order.load();
    if (order >> 28) return "order high bits";
    unsigned seen = 0;
    // Seven nibbles set seven bits, so 0x7F needs the ids 0..6 once each. A duplicate leaves a gap
    // and an id above 6 sets a higher bit; 0x05643210 passes.
    for (int k = 0; k < 7; ++k) seen |= 1u << ((order >> (4 * k)) & 0xF);
    if (seen != 0x7F) return "order not a permutation";
    if (std::memchr(s.name, 0, sizeof s.name) == nullptr) return "name not terminated";
    std::lock_guard<std::mutex> g(s.morphSourceLock);
    const engine::MorphSource& m = s.morphSource;
    if (m.frameCount < 0 || m.frameCount > 1200) return "frame count";
    if (m.tone.size() != static_cast<size_t>(m.frameCount) * 24) return "tone size";
    if (std::memchr(m.name, 0, sizeof m.name) == nullptr) return "recording name";
    // A recording with frames must have a body, though that body may have no modes, as the range
    // test below allows 0.
    if (m.frameCount > 0 && !m.body) return "no body";
    if (m.body) {
        const engine::BodyModel& b = *m.body;
        if (b.modeCount < 0 || b.modeCount > 32) return "mode count";
        if (!std::isfinite(b.gain[0]) || !std::isfinite(b.gain[1])) return "body gain";
    }
    return {};
}

// One input: refused inputs must leave the engine exactly as it was, loaded
// ones must leave a sound that passes checkLoaded. Empty on success.
inline std::string runOne(engine::Synth& s, const uint8_t* data, size_t size) {
    const Fingerprint before = fingerprint(s);
    // Neither start value is a flag a load may return, so an untouched output can be told from one
    // that was written.
    int32_t mc = -7;
    uint8_t kn = 7;
    const bool ok = engine::Synth::readState(s, data, size, &mc, &kn);
    if (!ok) {
        if (!(fingerprint(s) == before)) return "refused blob changed the engine";
        if (mc != -7 || kn != 7) return "refused blob handed out flags";
        return {};
    }
    if (mc != 0 && mc != 1) return "multicore flag";
    if (kn != 0 && kn != 1) return "knobs flag";
    return checkLoaded(s);
}

}  // namespace state_fuzz
