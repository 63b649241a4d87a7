/*
 * Drives the rack's reverb directly with impulses, sines and silence, and checks both the sound
 * and the internal lengths it settles on. The lengths are read from the reverb's own fields after
 * one 16-frame call, while decay, arrival time and the air cut are measured on the wet tail that a
 * helper isolates by removing the dry share. A fresh or reset rack starts on its target lengths,
 * whereas later calls glide towards them, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/fx/fx_rack.h"
#include "tests/engine/fx_test_util.h"

using namespace engine;

namespace {
// Reverb part of the output (output minus the 0.65 dry share at full wet).
std::vector<float> tail(float size, float decay, float damping, float air, double sr, size_t n,
                        const std::vector<float>* input = nullptr) {
    // A new rack for every call keeps one measurement's tail out of the next. The loop below hands
    // over whole blocks of 16, so n has to be a multiple of 16, and a given input has to be n
    // samples long because it replaces the buffers.
    FxRack rack;
    rack.setSampleRate(sr);
    std::vector<float> l(n, 0.0f), r(n, 0.0f);
    if (input) {
        l = *input;
        r = *input;
    } else {
        l[0] = r[0] = 1.0f;
    }
    // The reverb works in place, so the dry signal is copied before the first block overwrites it.
    const std::vector<float> dry = l;
    for (size_t i = 0; i < n; i += 16)
        rack.reverb.process(rack, l.data() + i, r.data() + i, 16, size, decay, damping, air, 1.0f);
    for (size_t i = 0; i < n; ++i) l[i] -= 0.65f * dry[i];
    return l;
}

// Takes amplitude ratios, not power ratios: 0.5 gives about -6.02 dB.
double db(double ratio) { return 20.0 * std::log10(ratio); }
}  // namespace

TEST(Reverb, SizeZeroLengthsAndPreDelay) {
    FxRack rack;
    const double sr = 48000;
    rack.setSampleRate(sr);
    std::vector<float> l(16, 0.0f), r(16, 0.0f);
    rack.reverb.process(rack, l.data(), r.data(), 16, 0.0f, 2.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(rack.reverb.preDelay, 3 * 48 + 1);  // 3 ms
    EXPECT_FLOAT_EQ(rack.reverb.sizeSmoothed, 0.4f);
    for (int k = 0; k < 8; ++k) {
        const float base = 0.4f * kReverbLineSeconds[k] * 48000.0f;
        // The read target may lie up to 16.32 frames (0.34 ms) to either side of the scaled line
        // length.
        EXPECT_NEAR(rack.reverb.readTarget[k], base, 0.00034f * 48000.0f + 1e-3f) << k;
    }
    // Diffuser taps scale with the size: stage 0 tap 0 reads table entry 0.
    // Tap k of stage s reads table entry (5k + 3s) mod 8; at least one frame.
    EXPECT_EQ(rack.reverb.tap[0][0], 4);  // 0.052 x 5 x 0.4 ms = 4.99 frames
    // Table entry 5: 0.672 x 5 x 0.4 ms is 1.344 ms or 64.5 frames, cut to 64.
    EXPECT_EQ(rack.reverb.tap[0][1], int32_t(0.672f * 5.0f * 0.4f * 0.001f * 48000.0f));
    // Entry (35 + 6) mod 8 = 1 with the stage factor 31: 1.81 ms or 86.9 frames, cut to 86.
    EXPECT_EQ(rack.reverb.tap[2][7], int32_t(0.146f * 31.0f * 0.4f * 0.001f * 48000.0f));
}

TEST(Reverb, DecayTimeGivesSixtyDecibels) {
    struct Case {
        float decay;
        double dropDbPerHalfSecond;
        double tolerance;
    };
    const double sr = 48000;
    // A decay of T seconds loses 60 dB in T, so half a second loses 30 / T dB: 30, 15 and 1.5 dB.
    for (const Case& c : {Case{1.0f, -30.0, 5.0}, Case{2.0f, -15.0, 3.0}, Case{20.0f, -1.5, 1.5}}) {
        std::vector<float> t = tail(0.5f, c.decay, 0.0f, 0.0f, sr, size_t(sr * 1.0));
        // Measure below the 14 kHz damping: two one-pole low-passes at 2 kHz.
        const float k = 1.0f - std::exp(-6.2832f * 2000.0f / float(sr));
        float s1 = 0, s2 = 0;
        for (float& v : t) {
            s1 += k * (v - s1);
            s2 += k * (s1 - s2);
            v = s2;
        }
        // The windows start half a second apart, and their ratio cancels the absolute level of the
        // tail.
        const double a = fxtest::rms(t, size_t(0.3 * sr), size_t(0.4 * sr));
        const double b = fxtest::rms(t, size_t(0.8 * sr), size_t(0.9 * sr));
        EXPECT_NEAR(db(b / a), c.dropDbPerHalfSecond, c.tolerance) << c.decay;
    }
}

TEST(Reverb, LargerSizeArrivesLater) {
    const double sr = 48000;
    // Returns the first frame at which the running energy passes a tenth of the total, which is
    // steadier than looking for the first non-zero sample. A silent tail never passes and gives
    // the full length.
    auto arrival = [&](float size) {
        const std::vector<float> t = tail(size, 2.0f, 0.3f, 0.0f, sr, 8192);
        double energy = 0, total = 0;
        for (float v : t) total += double(v) * v;
        for (size_t i = 0; i < t.size(); ++i) {
            energy += double(t[i]) * t[i];
            if (energy > 0.1 * total) return i;
        }
        return t.size();
    };
    const size_t small = arrival(0.0f), large = arrival(1.0f);
    // The pre-delay alone grows from 145 to 577 frames between the two sizes, so 200 leaves ample
    // margin.
    EXPECT_GT(large, small + 200);
}

TEST(Reverb, AirCutsTheLows) {
    const double sr = 48000;
    const size_t n = 48000;
    for (double f : {100.0, 8000.0}) {
        const std::vector<float> in = fxtest::sine(n, f, sr, 0.3f);
        const std::vector<float> plain = tail(0.5f, 2.0f, 0.0f, 0.0f, sr, n, &in);
        const std::vector<float> airy = tail(0.5f, 2.0f, 0.0f, 1.0f, sr, n, &in);
        // Comparing two runs that differ just in air cancels the reverb's own response at this
        // frequency. The first half second is left out so that the build-up does not count.
        const double cut = db(fxtest::rms(airy, n / 2, n) / fxtest::rms(plain, n / 2, n));
        if (f < 1000)
            EXPECT_NEAR(cut, -30.0, 4.0) << f;
        else
            EXPECT_NEAR(cut, 0.0, 1.0) << f;
    }
}

TEST(Reverb, FullWetKeepsSixtyFivePercentDry) {
    FxRack rack;
    rack.setSampleRate(44100);
    std::vector<float> l(16, 0.0f), r(16, 0.0f);
    l[0] = 1.0f;
    r[0] = -0.5f;
    rack.reverb.process(rack, l.data(), r.data(), 16, 0.6f, 2.5f, 0.4f, 0.0f, 1.0f);
    // The tail starts after the pre-delay, so frame 0 holds nothing but the dry share.
    EXPECT_FLOAT_EQ(l[0], 0.65f);
    EXPECT_FLOAT_EQ(r[0], -0.325f);
}

TEST(Reverb, SizeChangeGlides) {
    FxRack rack;
    const double sr = 48000;
    rack.setSampleRate(sr);
    std::vector<float> l(16, 0.0f), r(16, 0.0f);
    rack.reverb.process(rack, l.data(), r.data(), 16, 0.0f, 2.0f, 0.5f, 0.0f, 1.0f);
    const int32_t pre = rack.reverb.preDelay, tap = rack.reverb.tap[2][3];
    rack.reverb.process(rack, l.data(), r.data(), 16, 1.0f, 2.0f, 0.5f, 0.0f, 1.0f);
    // One block covers 2% of the way from 0.4 to 1.6, giving 0.424. The integer pre-delay and taps
    // move by one frame instead.
    EXPECT_FLOAT_EQ(rack.reverb.sizeSmoothed, 0.4f + 0.02f * 1.2f);
    EXPECT_EQ(rack.reverb.preDelay, pre + 1);
    EXPECT_EQ(rack.reverb.tap[2][3], tap + 1);
    // After a reset the next call starts on the targets.
    rack.reset();
    rack.reverb.process(rack, l.data(), r.data(), 16, 1.0f, 2.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(rack.reverb.preDelay, 12 * 48 + 1);
    EXPECT_FLOAT_EQ(rack.reverb.sizeSmoothed, 1.6f);
    // The same tap as at size 0, now with 1.6: 7.24 ms or 347.6 frames, cut to 347.
    EXPECT_EQ(rack.reverb.tap[2][7], int32_t(0.146f * 31.0f * 1.6f * 0.001f * 48000.0f));
}

TEST(Reverb, LongDecayStaysBoundedAndClicksFree) {
    const double sr = 44100;
    // A multiple of 32, so the size jump at n / 2 = 44096 falls on a block boundary.
    const size_t n = 88192;
    std::vector<float> in = fxtest::sine(n, 330.0, sr, 0.5f);
    FxRack rack;
    rack.setSampleRate(sr);
    std::vector<float> l = in, r = in;
    for (size_t i = 0; i < n; i += 16) {
        const float size = i < n / 2 ? 0.0f : 1.0f;  // a jump in size halfway
        rack.reverb.process(rack, l.data() + i, r.data() + i, 16, size, 20.0f, 0.0f, 0.0f, 1.0f);
    }
    EXPECT_TRUE(fxtest::allFinite(l));
    // The steps around the size jump stay of the order of those before it (the
    // integer taps move by one sample per block, the network lengths glide).
    auto worstStep = [&](size_t from, size_t to) {
        // Reads the sample before each index, so from must be at least 1.
        float w = 0;
        for (size_t i = from; i < to; ++i) w = std::max(w, std::fabs(l[i] - l[i - 1]));
        return w;
    };
    EXPECT_LT(worstStep(n / 2, n / 2 + 4000), 2.0f * worstStep(n / 2 - 8000, n / 2));
}
