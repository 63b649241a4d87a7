// A careless or hostile FL Studio: a seeded loop of random slot calls with odd
// arguments. Nothing may crash and the output stays finite and below 1.5.
// KZ_FL_HOSTILE_CALLS and KZ_FL_HOSTILE_SEED set the length and the seed.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "tests/fl/fl_test_support.h"
#include "tools/kz-fl-host/fl_checks.h"

namespace {

// An unset or empty variable gives the fallback. Text that doesn't start with a number gives 0, as
// strtol does.
long envLong(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// A xorshift generator: the same seed gives the same sequence. The state must not be 0, because
// shifts and xors of 0 stay 0 forever.
struct Random {
    uint32_t state;
    uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1; n must not be 0, as it is the divisor.
    uint32_t below(uint32_t n) { return next() % n; }
    template <class T, size_t N>
    T pick(const T (&values)[N])
    {
        return values[below(N)];
    }
};

const float kOddFloats[] = {0.0f, 1.0f, -1.0f, 0.5f, 1.3f, 100.0f, -6100.0f, 6800.0f, 1e6f, -1e6f, 1e30f,
                            -1e30f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e-40f, 2400.0f};
const int32_t kOddInts[] = {0, 1, -1, 2, 4, 7, 16, 17, 184, 185, 200, 32768, 65536, 70000, INT_MIN, INT_MAX, -65536};
const intptr_t kOddHandles[] = {0, 1, 2, 24, 48, 49, -1, INTPTR_MIN, INTPTR_MAX};

TEST(FlHostile, RandomSlotCallsNeverBreakTheOutput)
{
    const long calls = envLong("KZ_FL_HOSTILE_CALLS", 4000);
    // Setting the lowest bit keeps the state from being 0. Seeds 12344 and 12345 therefore start
    // the same run.
    Random rng{uint32_t(envLong("KZ_FL_HOSTILE_SEED", 12345)) | 1u};
    fltest::Session s;
    ASSERT_NE(s.plugin, nullptr);
    s.host.recording = false;
    flhost::PluginSlots& p = s.slots();
    // The plug-in is handed raw pointers to these records, so they must outlive the voices started
    // with them. Holding them by unique_ptr keeps their addresses when the vector grows.
    std::vector<std::unique_ptr<FlVoiceParams>> records;
    std::vector<intptr_t> handles;
    std::vector<float> buffer;
    std::vector<uint8_t> saved;
    for (long i = 0; i < calls; ++i) {
        switch (rng.below(14)) {
        case 0: {
            auto rec = std::make_unique<FlVoiceParams>();
            float* f = reinterpret_cast<float*>(rec.get());
            // Fills the record as ten floats. Two in three are multiples of 10 from -200 to 200: a
            // draw of 25 gives 5 * 100 / 10 = 50. The rest are odd values, NaN and infinities
            // among them.
            for (int k = 0; k < 10; ++k)
                f[k] = rng.below(3) ? float(int(rng.below(41)) - 20) * 100.0f / 10.0f : rng.pick(kOddFloats);
            f[1] = rng.below(2) ? 0.8f : f[1];
            const intptr_t h = p.trigger(rec.get(), intptr_t(rng.next()) + 1);
            // A trigger either refuses with -1 or returns a handle from 1 to 48.
            ASSERT_TRUE(h == -1 || (h >= 1 && h <= 48)) << h;
            if (h > 0)
                handles.push_back(h);
            records.push_back(std::move(rec));
            break;
        }
        case 1:
            // Three times in four this takes a handle that was given out before. Handles stay in
            // the list after a release or kill, so stale ones are used too.
            p.release(rng.below(4) ? (handles.empty() ? 1 : handles[rng.below(uint32_t(handles.size()))])
                                   : rng.pick(kOddHandles));
            break;
        case 2:
            p.kill(rng.below(4) ? (handles.empty() ? 1 : handles[rng.below(uint32_t(handles.size()))])
                                : rng.pick(kOddHandles));
            break;
        case 3:
        case 4: {
            // Mostly 0 to 1499 frames. The remainder keeps its sign, so INT_MAX gives 3647 and
            // INT_MIN gives -3648, and negative lengths reach the plug-in as well.
            int32_t length = rng.below(8) ? int32_t(rng.below(1500)) : rng.pick(kOddInts) % 5000;
            // Two samples per frame and two spare, so the buffer has valid storage even for a zero
            // or negative length.
            buffer.assign(2 * size_t(std::max(length, 0)) + 2, 0.0f);
            p.render(buffer.data(), &length);
            const std::string bad = flhost::badSamples(buffer, 1.5f);
            ASSERT_TRUE(bad.empty()) << "call " << i << ": " << bad;
            break;
        }
        case 5: {
            // Parameters: mostly in range, some odd.
            const int32_t index = rng.below(4) ? int32_t(rng.below(185)) : rng.pick(kOddInts);
            const int32_t value = rng.below(2) ? int32_t(rng.below(65537)) : rng.pick(kOddInts);
            p.param(index, value, rng.below(3) ? kFlParamSet : rng.pick(kOddInts));
            break;
        }
        case 6:
            // The subtraction is unsigned: a draw of 0 wraps to 4294967294, which is -2 as a
            // signed 32-bit number.
            p.command(rng.below(30) - 2, rng.pick(kOddInts), rng.below(3) ? intptr_t(rng.pick(kOddInts)) : 44100);
            break;
        case 7:
            (void)p.name(rng.pick(kOddInts) % 6, rng.pick(kOddInts), rng.pick(kOddInts));
            break;
        case 8: {
            const float f = rng.pick(kOddFloats);
            int32_t bits;
            // The event takes an integer, so the float's bits are copied over unchanged, which
            // also lets NaN patterns through.
            std::memcpy(&bits, &f, 4);
            p.event(rng.below(3), bits, rng.pick(kOddInts));
            break;
        }
        case 9:
            p.midiIn(int32_t(rng.next()));
            break;
        case 10:
            p.idle();
            break;
        case 11: {
            flhost::MemoryStream out;
            p.state(&out, true);
            // Kept across iterations for the restore case, after up to two single-bit flips.
            saved = out.bytes;
            // Corrupt some of it now and then.
            for (int k = 0, n = int(rng.below(3)); k < n && !saved.empty(); ++k)
                saved[rng.below(uint32_t(saved.size()))] ^= uint8_t(1u << rng.below(8));
            // Cuts the state to a strictly shorter length, possibly to nothing.
            if (rng.below(4) == 0 && !saved.empty())
                saved.resize(rng.below(uint32_t(saved.size())));
            break;
        }
        case 12: {
            // Until a save has been drawn, this restores from an empty stream.
            flhost::MemoryStream in(saved);
            in.readChunk = rng.below(3) ? 0 : 1 + rng.below(64);
            p.state(&in, false);
            break;
        }
        case 13:
            // Notes run from -6 to 133, past both ends of the MIDI range of 0 to 127.
            if (rng.below(2))
                s.plugin->playNote(int32_t(rng.below(140)) - 6, rng.below(3) ? 0.7f : rng.pick(kOddFloats));
            else
                s.plugin->performEdit(rng.pick(kOddInts), rng.pick(kOddFloats));
            break;
        }
        // Forget records of voices FL Studio would have killed: keep the list short.
        if (records.size() > 200) {
            // All 48 handles are killed before the records go, since a live voice could still
            // point to one.
            for (intptr_t h = 1; h <= 48; ++h)
                p.kill(h);
            records.clear();
            handles.clear();
        }
    }
    // The records are declared after the session and so are destroyed before it. Killing the
    // voices here keeps the plug-in from outliving records that it still uses.
    for (intptr_t h = 1; h <= 48; ++h)
        p.kill(h);
}

}  // namespace
