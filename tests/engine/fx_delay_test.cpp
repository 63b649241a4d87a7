/*
 * Checks the stereo delay: the step from time setting to samples, the limited write stage, where
 * echoes land for each routing, the feedback filters, and the fades and glides after a change. The
 * fixture prepares a 48 kHz rack with a quarter-note time and no feedback, and tests alter its
 * parameters from there. Parameters are requests, while the delay's own routing and filterKind
 * hold what is in force; several tests set both so that no switching fade disturbs the result.
 * Processing is in place and keeps the dry signal, so echoes are found by subtracting the input or
 * by looking where it is silent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/fx/fx_rack.h"
#include "tests/engine/fx_test_util.h"

using namespace engine;
using fxtest::Plain;

TEST(Delay, TimeInSamples) {
    struct Case {
        int choice;
        float freeMs;
        double tempo, sr;
        float samples;
    };
    // Choice 8 takes freeMs; the other choices here follow the tempo and ignore it. At 120 BPM a
    // quarter note lasts 0.5 s, 24000 samples at 48 kHz, and a triplet eighth lasts 1/6 s, 8000
    // samples. Fractions of a sample are kept, as in 5512.5.
    const Case cases[] = {
        {5, 375, 120, 48000, 24000},    // "1/4" at 120 BPM
        {5, 375, 10, 48000, 144000},    // 10 BPM counts as 20
        {1, 375, 120, 48000, 8000},     // "1/8 T"
        {0, 375, 120, 44100, 5512.5f},  // "1/16"
        {8, 1, 120, 8000, 32},          // 1 ms free time (8 samples) still delays by 32
        {8, 1, 120, 44100, 44.1f},      // 1 ms at 44.1 kHz is above the minimum
        {8, 4000, 120, 44100, 176400},  // longest free time
        {7, 375, 20, 48000, 192000},    // "1/2" at 20 BPM is 6 s, limited to 4 s
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(delayTargetSamples(c.choice, c.freeMs, c.tempo, float(c.sr)), c.samples)
            << c.choice << " " << c.tempo;
}

TEST(Delay, WriteStageIsUnityForSmallSignalsAndBounded) {
    for (float z : {0.001f, -0.01f, 0.05f}) EXPECT_NEAR(delayWrite(z), z, std::fabs(z) * 1e-3f);
    for (float z = -1000.0f; z <= 1000.0f; z += 0.37f) {
        EXPECT_LE(std::fabs(delayWrite(z)), 2.0f) << z;
    }
    // A huge input must land exactly on the limit and not turn into infinity or NaN on the way.
    EXPECT_EQ(delayWrite(1e30f), 2.0f);
}

namespace {
struct DelayFixture : ::testing::Test {
    FxRack rack;
    Plain p = fxtest::defaults();
    double sr = 48000;
    void SetUp() override {
        rack.setSampleRate(sr);
        p[kPDelayTime] = 5;  // "1/4": 24000 samples at 120 BPM
        p[kPDelayFeedback] = 0;
        p[kPDelayRouting] = kDelayStereo;
        rack.delay.routing = kDelayStereo;  // in force from the start, no routing fade
    }
    void run(std::vector<float>& l, std::vector<float>& r, float wet = 1.0f) {
        // The buffer length must be a multiple of 16, or the last block would run past the end.
        for (size_t i = 0; i < l.size(); i += 16)
            rack.delay.process(rack, l.data() + i, r.data() + i, 16, p.data(), wet, 120.0);
    }
    // Returns the length of v when only zeros follow, which then fails the comparison with an
    // expected echo position.
    static size_t firstNonZero(const std::vector<float>& v, size_t from) {
        for (size_t i = from; i < v.size(); ++i)
            if (v[i] != 0.0f) return i;
        return v.size();
    }
    static double energy(const std::vector<float>& v, size_t from, size_t len) {
        double e = 0;
        for (size_t i = from; i < std::min(v.size(), from + len); ++i) e += double(v[i]) * v[i];
        return e;
    }
};
}  // namespace

TEST_F(DelayFixture, EchoArrivesAfterTheDelay) {
    std::vector<float> l(30000, 0.0f), r(30000, 0.0f);
    l[0] = r[0] = 1.0f;
    run(l, r);
    // The search starts at 1 to skip the dry impulse. Samples up to 23999 must be exactly zero, so
    // reading the line may not smear the echo to an earlier position.
    EXPECT_EQ(firstNonZero(l, 1), 24000u);
    EXPECT_EQ(firstNonZero(r, 1), 24000u);
}

TEST_F(DelayFixture, PingPongAlternates) {
    p[kPDelayRouting] = kDelayPingPong;
    rack.delay.routing = kDelayPingPong;
    p[kPDelayFeedback] = 0.8f;
    p[kPDelayTime] = 2;  // "1/8": 12000 samples
    std::vector<float> l(12000 * 5 + 2000, 0.0f), r(l.size(), 0.0f);
    l[0] = r[0] = 1.0f;  // a mono impulse
    run(l, r);
    // Odd echoes belong on the left and even ones on the right. In the 1000 samples from each
    // arrival, the quiet side must hold less than a millionth of the other side's energy, which is
    // 60 dB down.
    for (int k = 1; k <= 4; ++k) {
        const size_t at = size_t(12000 * k);
        const double el = energy(l, at, 1000), er = energy(r, at, 1000);
        if (k % 2 == 1) {
            EXPECT_GT(el, 1e-4) << k;
            EXPECT_LT(er, el * 1e-6) << k;
        } else {
            EXPECT_GT(er, 1e-4) << k;
            EXPECT_LT(el, er * 1e-6) << k;
        }
    }
}

TEST_F(DelayFixture, MonoEchoesAreIdentical) {
    p[kPDelayRouting] = kDelayMono;
    p[kPDelayFeedback] = 0.5f;
    p[kPDelayTime] = 0;
    // The two sides get different tones, so equal echoes show that the inputs were merged before
    // the delay.
    std::vector<float> inL = fxtest::sine(30000, 300.0, sr, 0.4f), inR = fxtest::sine(30000, 1700.0, sr, 0.2f);
    for (int kind = 0; kind < 7; ++kind) {
        FxRack fresh;
        fresh.setSampleRate(sr);
        Plain q = p;
        q[kPDelayFilter] = float(kind);
        fresh.delay.filterKind = kind;
        fresh.delay.routing = kDelayMono;
        std::vector<float> l = inL, r = inR;
        for (size_t i = 0; i < l.size(); i += 16)
            fresh.delay.process(fresh, l.data() + i, r.data() + i, 16, q.data(), 1.0f, 120.0);
        // Subtracting the input leaves the echo alone. The stride of 97 shares no factor with 16,
        // so the samples checked fall on different positions within the blocks.
        for (size_t i = 0; i < l.size(); i += 97) ASSERT_NEAR(l[i] - inL[i], r[i] - inR[i], 1e-6f) << kind << " " << i;
    }
}

TEST_F(DelayFixture, FullFeedbackLoopGain) {
    // A 1 kHz burst; with "Soft" at full tone the loop loses only 0.95 and
    // a little to its filters.
    p[kPDelayFeedback] = 1.0f;
    p[kPDelayTone] = 1.0f;
    p[kPDelayTime] = 2;
    std::vector<float> l(12000 * 3 + 4000, 0.0f), r(l.size(), 0.0f);
    for (size_t i = 0; i < 2400; ++i) l[i] = r[i] = float(0.1 * std::sin(2 * M_PI * 1000.0 * i / sr));
    run(l, r);
    // Both windows leave out the first and last 400 samples of the 2400-sample echo, where the
    // filters are still reacting to the edges of the burst. The square root turns the energy ratio
    // into an amplitude ratio for one trip round the loop.
    const double e1 = energy(l, 12000 + 400, 1600), e2 = energy(l, 24000 + 400, 1600);
    const double loop = std::sqrt(e2 / e1);
    EXPECT_GT(loop, 0.93);
    EXPECT_LT(loop, 0.951);
}

TEST_F(DelayFixture, LinesStayWithinTwoForAnyInput) {
    p[kPDelayFeedback] = 1.0f;
    p[kPDelayTime] = 0;
    p[kPDelayFilter] = kDelayBand;
    p[kPDelayFilterResonance] = 1.0f;
    for (int routing = 0; routing < 3; ++routing) {
        FxRack fresh;
        fresh.setSampleRate(sr);
        fresh.delay.routing = routing;
        fresh.delay.filterKind = kDelayBand;
        Plain q = p;
        q[kPDelayRouting] = float(routing);
        // An amplitude of 40 with full feedback and resonance drives the write stage into its
        // limit. The lower bound of 1.5 below shows that the lines came near it, so the test
        // cannot pass on a quiet signal.
        std::vector<float> l = fxtest::sine(48000, 2000.0, sr, 40.0f), r = l;
        for (size_t i = 0; i < l.size(); i += 16)
            fresh.delay.process(fresh, l.data() + i, r.data() + i, 16, q.data(), 1.0f, 120.0);
        float peak = 0;
        for (int32_t i = 0; i < fresh.delay.lineL.capacity(); ++i)
            peak = std::max({peak, std::fabs(fresh.delay.lineL.data[i]), std::fabs(fresh.delay.lineR.data[i])});
        EXPECT_LE(peak, 2.0f) << routing;
        EXPECT_GT(peak, 1.5f) << routing;
    }
}

TEST_F(DelayFixture, FeedbackFilters) {
    struct Case {
        int kind;
        bool passLow, passMid, passHigh;
    };
    const Case cases[] = {
        {kDelayLp12, true, true, false}, {kDelayLp24, true, true, false},
        {kDelayHp12, false, true, true}, {kDelayHp24, false, true, true},
        {kDelayBand, false, true, false}, {kDelayNotch, true, false, true},
        {kDelaySoft, true, true, true},
    };
    const double freqs[3] = {150.0, 2000.0, 16000.0};
    for (const Case& c : cases) {
        const bool pass[3] = {c.passLow, c.passMid, c.passHigh};
        for (int f = 0; f < 3; ++f) {
            FxRack fresh;
            fresh.setSampleRate(sr);
            fresh.delay.filterKind = c.kind;
            fresh.delay.routing = kDelayStereo;
            Plain q = p;
            q[kPDelayFilter] = float(c.kind);
            q[kPDelayTone] = 1.0f;
            q[kPDelayFilterCutoff] = 2000.0f;
            q[kPDelayFilterResonance] = 0.0f;
            q[kPDelayTime] = 2;
            std::vector<float> in = fxtest::sine(20000, freqs[f], sr, 0.1f);
            std::vector<float> l = in, r = in;
            for (size_t i = 0; i < l.size(); i += 16)
                fresh.delay.process(fresh, l.data() + i, r.data() + i, 16, q.data(), 1.0f, 120.0);
            std::vector<float> echo(l.size());
            for (size_t i = 0; i < l.size(); ++i) echo[i] = l[i] - in[i];
            // With a delay of 12000 samples and no feedback, samples 16000 to 19999 hold only the
            // first echo, so this is the gain of a single pass.
            const double gain = fxtest::rms(echo, 16000, 20000) / fxtest::rms(in, 16000, 20000);
            if (pass[f])
                EXPECT_GT(gain, 0.3) << c.kind << " at " << freqs[f];
            else
                EXPECT_LT(gain, 0.12) << c.kind << " at " << freqs[f];
        }
    }
}

// A new filter kind comes into force only at the bottom of a fade: 4 ms at 48 kHz is 192 samples,
// or 12 blocks. Until then filterKind keeps the old kind, and the states are cleared at the change
// so that the old filter's ringing does not enter the new one.
TEST_F(DelayFixture, FilterSwitchDipsAndStartsFromRest) {
    p[kPDelayFilter] = kDelayLp24;
    p[kPDelayFeedback] = 0.7f;
    p[kPDelayTime] = 0;
    rack.delay.filterKind = kDelayLp24;
    std::vector<float> l = fxtest::sine(24000, 440.0, sr, 0.3f), r = l;
    run(l, r);
    p[kPDelayFilter] = kDelayHp12;
    std::vector<float> l2(16, 0.0f), r2(16, 0.0f);
    int calls = 0;
    while (rack.delay.filterKind != kDelayHp12 && calls < 100) {
        rack.delay.process(rack, l2.data(), r2.data(), 16, p.data(), 1.0f, 120.0);
        ++calls;
    }
    EXPECT_EQ(calls, 12);  // 4 ms at 48 kHz
    EXPECT_EQ(rack.delay.routingFade, 0.0f);
    // Zeroed at the switch; HP 12 uses only the first stage from there on.
    EXPECT_EQ(rack.delay.svfL2[0], 0.0f);
    EXPECT_EQ(rack.delay.svfL2[1], 0.0f);
    EXPECT_EQ(rack.delay.svfR2[0], 0.0f);
    // Echoes in the line are kept, and they come back in over 4 ms.
    for (int i = 0; i < 12; ++i) rack.delay.process(rack, l2.data(), r2.data(), 16, p.data(), 1.0f, 120.0);
    EXPECT_EQ(rack.delay.routingFade, 1.0f);
}

TEST_F(DelayFixture, HalfMixAddsEchoesAtHalfLevelOverFullDry) {
    std::vector<float> a(30000, 0.0f), b(30000, 0.0f);
    a[0] = b[0] = 1.0f;
    // The copies must be taken before the first run, which overwrites a and b.
    std::vector<float> a2 = a, b2 = b;
    run(a, b, 1.0f);
    FxRack other;
    other.setSampleRate(sr);
    other.delay.routing = kDelayStereo;
    for (size_t i = 0; i < a2.size(); i += 16) other.delay.process(other, a2.data() + i, b2.data() + i, 16, p.data(), 0.5f, 120.0);
    EXPECT_EQ(a2[0], 1.0f);
    for (size_t i = 24000; i < 24100; ++i) EXPECT_NEAR(a2[i], 0.5f * a[i], 1e-7f);
}

// A delaySmoothed of -1 says that no time has been taken yet, so the next block starts right at
// its target. Without a reset, the move from 24000 to 12000 samples is still under way after 256
// samples.
TEST_F(DelayFixture, ResetJumpsToTheNewTime) {
    std::vector<float> l(256, 0.1f), r(256, 0.1f);
    run(l, r);
    EXPECT_FLOAT_EQ(rack.delay.delaySmoothed, 24000.0f);
    p[kPDelayTime] = 2;
    run(l, r);
    EXPECT_GT(rack.delay.delaySmoothed, 12000.0f);  // gliding
    rack.reset();
    EXPECT_EQ(rack.delay.delaySmoothed, -1.0f);
    run(l, r);
    EXPECT_FLOAT_EQ(rack.delay.delaySmoothed, 12000.0f);
}
