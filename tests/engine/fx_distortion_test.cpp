/*
 * Checks the distortion at two levels: the shaper functions by themselves, and the full effect
 * with drive, tone, wet amount and type. The anti-aliased shapers work from the previous input and
 * the integral at that input, a pair that must belong together; many tests are about keeping it so
 * at constant input, at a moving drive and at a change of type. The rack holds this pair, the tone
 * filters and the held samples between calls, so tests that follow a signal keep one rack, and
 * tests of a steady gain start a new one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/fx/fx_rack.h"
#include "tests/engine/fx_test_util.h"

using namespace engine;

// The antiderivative of every type differentiates back to its curve.
TEST(DistortionCurves, CurveIsTheDerivativeOfItsIntegral) {
    // Types 10 and 11 have no curve of their own, and -1, 18 and 99 are outside the table; curve
    // and integral must match for them too.
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, -1, 18, 99};
    for (int type : types) {
        double worst = 0;
        for (int i = -600; i <= 600; ++i) {
            const double x = i * 0.01 + 0.0037;  // off the kinks of the piecewise curves
            const double h = 1e-5;
            // The central difference has an error that shrinks with h squared, small enough for
            // the 2e-5 bound as long as no kink lies between x - h and x + h.
            const double slope = (shaperIntegral(type, x + h) - shaperIntegral(type, x - h)) / (2 * h);
            worst = std::max(worst, std::fabs(slope - double(shaperCurve(type, float(x)))));
        }
        EXPECT_LT(worst, 2e-5) << "type " << type;
    }
}

TEST(DistortionCurves, TypesWithoutACurveUseTheZigzag) {
    for (int type : {10, 11, -3, 18}) {
        for (float x : {-2.5f, -0.4f, 0.0f, 0.3f, 1.7f, 3.2f}) {
            EXPECT_EQ(shaperCurve(type, x), shaperCurve(9, x)) << type << " " << x;
            EXPECT_EQ(shaperIntegral(type, x), shaperIntegral(9, x));
        }
    }
    // The triangle fold: peaks of +-1 at 1 and -1, period 4.
    EXPECT_NEAR(shaperCurve(9, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(shaperCurve(9, 2.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(shaperCurve(9, 3.0f), -1.0f, 1e-6f);
    EXPECT_NEAR(shaperCurve(9, 5.0f), 1.0f, 1e-6f);
}

TEST(DistortionCurves, ConstantInputTakesTheCurveWithoutDividingByZero) {
    for (int type = 0; type < kDistortionTypes; ++type) {
        // Type 10 is the staircase with its own crushShaper, checked at the end, and type 11 is
        // the sample-and-hold type.
        if (type == 10 || type == 11) continue;
        for (float u : {0.0f, 0.25f, -0.8f, 3.0f}) {
            float prevIn = u;
            // prevF has to be the integral at prevIn. With u equal to prevIn the slope would be 0
            // / 0, so the plain curve value is expected, bit for bit.
            double prevF = shaperIntegral(type, u);
            const float y = antialiasedShaper(type, u, prevIn, prevF);
            EXPECT_EQ(y, shaperCurve(type, u)) << type << " " << u;
        }
        // A jump uses the slope of the antiderivative.
        float prevIn = 0.2f;
        double prevF = shaperIntegral(type, 0.2f);
        const float y = antialiasedShaper(type, 0.7f, prevIn, prevF);
        EXPECT_NEAR(y, (shaperIntegral(type, 0.7f) - shaperIntegral(type, 0.2f)) / (0.7f - 0.2f), 1e-6);
        EXPECT_EQ(prevIn, 0.7f);
    }
    float prevIn = 0.5f;
    double prevF = crushIntegral(0.5, 4.0);
    EXPECT_EQ(crushShaper(0.5f, 4.0, prevIn, prevF), 0.5f);  // n = 2 of 4 levels per unit
}

TEST(Distortion, ConstantInputStaysFiniteForEveryType) {
    for (int type = 0; type < kDistortionTypes; ++type) {
        FxRack rack;
        rack.setSampleRate(44100);
        // The rack is kept across the three values, so the jumps from 0 to 0.5 and from 0.5 to -1
        // are covered as well as constant input.
        for (float x : {0.0f, 0.5f, -1.0f}) {
            std::vector<float> l(256, x), r(256, x);
            rack.distortion.process(rack, l.data(), r.data(), 256, type, 0.7f, 0.5f, 1.0f);
            EXPECT_TRUE(fxtest::allFinite(l)) << type;
            EXPECT_TRUE(fxtest::allFinite(r)) << type;
        }
    }
}

TEST(Distortion, HardClipPassesSmallSignalsWithGainOneAndAHalf) {
    FxRack rack;
    rack.setSampleRate(48000);
    const size_t n = 4800;
    std::vector<float> in = fxtest::sine(n, 1000.0, 48000.0, 0.01f);
    std::vector<float> l = in, r = in;
    rack.distortion.process(rack, l.data(), r.data(), int(n), 1, 0.0f, 1.0f, 1.0f);
    // The first-order anti-aliasing averages neighbouring samples: cos(pi f / sr).
    const double expected = 1.5 * std::cos(M_PI * 1000.0 / 48000.0);
    // The cosine is 0.99786, so 1.4968 is expected; the tolerance of 0.003 is just tight enough to
    // reject a plain 1.5.
    EXPECT_NEAR(fxtest::rms(l, 2400, n) / fxtest::rms(in, 2400, n), expected, 0.003);
}

TEST(Distortion, ToneOneBypassesAndLowerToneFilters) {
    const size_t n = 4800;
    const std::vector<float> in = fxtest::sine(n, 8000.0, 48000.0, 0.01f);
    double gain[2];
    const float tones[2] = {1.0f, 0.0f};
    for (int t = 0; t < 2; ++t) {
        FxRack rack;
        rack.setSampleRate(48000);
        // Starting the smoothed tone at its target keeps a glide out of the measurement.
        rack.distortion.toneSmoothed = tones[t];
        std::vector<float> l = in, r = in;
        rack.distortion.process(rack, l.data(), r.data(), int(n), 1, 0.0f, tones[t], 1.0f);
        gain[t] = fxtest::rms(l, 2400, n) / fxtest::rms(in, 2400, n);
        if (t == 0) {
            EXPECT_EQ(rack.distortion.tone1[0], rack.distortion.tone2[0]);
        }
    }
    EXPECT_NEAR(gain[0], 1.5 * std::cos(M_PI / 6.0), 0.01);  // only the anti-aliasing roll-off
    // At 8 kHz one pole would pass roughly 350 / 8000 = 0.044 and two about 0.002, so the limit of
    // 0.01 needs both.
    EXPECT_LT(gain[1], 0.01);  // two poles at 350 Hz
}

TEST(Distortion, BitcrushLevels) {
    struct Case {
        float drive;
        double levelsPerUnit;
    };
    for (const Case& c : {Case{0.0f, 90.5097}, Case{1.0f, 1.2311}}) {
        // The levels per unit fall from 2^6.5 = 90.51 at no drive to 2^0.3 = 1.231 at full drive.
        const double q = std::exp2(6.5 - 6.2 * double(c.drive));
        EXPECT_NEAR(q, c.levelsPerUnit, 1e-3);
        // A slow ramp through the staircase gives its steps of 1 / q.
        std::set<long> steps;
        float prevIn = -2.0f;
        double prevF = crushIntegral(-1.5, q);
        prevIn = -1.5f;
        // At drive 0 the ramp climbs about 0.12 levels per sample, so it meets each level several
        // times. Samples where the anti-aliasing mixes two neighbouring levels are left out by the
        // 1e-3 test.
        for (int i = 0; i <= 3000; ++i) {
            const float u = std::clamp(-2.0f + i * 0.001333f, -1.5f, 1.5f);
            const float y = crushShaper(u, q, prevIn, prevF);
            const double level = double(y) * q;
            if (std::fabs(level - std::round(level)) < 1e-3) steps.insert(std::lround(level));
        }
        if (c.drive == 1.0f) {
            // Steps of about 0.81 of full scale; 1.5 clamps to level 2.
            EXPECT_NEAR(1.0 / q, 0.8123, 1e-3);
            EXPECT_EQ(steps, (std::set<long>{-2, -1, 0, 1, 2}));
        } else {
            EXPECT_EQ(long(steps.size()), 2 * 136 + 1);  // floor(1.5 q + 0.5) = 136 each side
        }
    }
    // Inputs beyond 1.5 are clamped before the staircase.
    FxRack rack;
    rack.setSampleRate(44100);
    std::vector<float> l(16, 3.0f), r(16, -4.0f);
    rack.distortion.process(rack, l.data(), r.data(), 16, 10, 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(rack.distortion.prevIn[0], 1.5f);
    EXPECT_EQ(rack.distortion.prevIn[1], -1.5f);
}

// A drive that moves from block to block (an LFO or a turned knob) changes
// the staircase's level count; its output must stay within the staircase, as
// it does at a steady drive.
TEST(Distortion, BitcrushFollowsAMovingDriveWithoutSpikes) {
    FxRack rack;
    rack.setSampleRate(48000);
    float peak = 0.0f;
    for (int i = 0; i < 48000; i += 16) {
        float l[16], r[16];
        for (int j = 0; j < 16; ++j)
            l[j] = r[j] = float(0.9 * std::sin(2.0 * M_PI * 110.0 * double(i + j) / 48000.0));
        // Drive sweeps between 0 and 1 twice a second and changes once per block. A stored
        // integral fits only the level count it was computed with: subtracting it from one for a
        // new count and dividing by a tiny input step would give a huge value.
        const float drive = float(0.5 + 0.5 * std::sin(2.0 * M_PI * 2.0 * double(i) / 48000.0));
        rack.distortion.process(rack, l, r, 16, 10, drive, 1.0f, 1.0f);
        for (int j = 0; j < 16; ++j) peak = std::max(peak, std::fabs(l[j]));
    }
    // |staircase| <= 1.5 + 0.5 / q < 1.91, times the gain of 1.45, plus a
    // little from the DC blocker.
    EXPECT_LT(peak, 3.0f);
    // The lower bound keeps a silent output from passing.
    EXPECT_GT(peak, 1.0f);
}

// Switching to Bitcrush from any type at full drive, in the middle of a
// note, starts on the staircase: no spike from the other type's last input.
TEST(Distortion, SwitchToBitcrushStartsWithoutASpike) {
    for (int from = 0; from < kDistortionTypes; ++from) {
        FxRack rack;
        rack.setSampleRate(48000);
        float peak = 0.0f;
        for (int i = 0; i < 4800; i += 16) {
            float l[16], r[16];
            for (int j = 0; j < 16; ++j)
                l[j] = r[j] = float(0.9 * std::sin(2.0 * M_PI * 110.0 * double(i + j) / 48000.0));
            // The change falls on a block boundary halfway through, and the peak counts from the
            // first sample after it, where a stale previous input would show.
            rack.distortion.process(rack, l, r, 16, i < 2400 ? from : 10, 1.0f, 1.0f, 1.0f);
            if (i >= 2400)
                for (int j = 0; j < 16; ++j) peak = std::max(peak, std::fabs(l[j]));
        }
        EXPECT_LT(peak, 3.0f) << "from type " << from;
    }
}

TEST(Distortion, LoFiHoldRate) {
    struct Case {
        float drive;
        double samplesPerTake;
    };
    for (const Case& c : {Case{0.0f, 2.45}, Case{1.0f, 45.0}}) {
        FxRack rack;
        rack.setSampleRate(44100);
        int takes = 0;
        float last = 0;
        const int n = 44100;
        for (int i = 0; i < n; ++i) {
            // The input rises with every sample, so a new take differs from the held one and can
            // be counted. Blocks of one sample let no take go unseen. At 44.1 kHz the expected
            // holds mean 18000 takes a second at no drive and 980 at full drive.
            float l = 0.001f + float(i) * 1e-5f, r = l;
            rack.distortion.process(rack, &l, &r, 1, 11, c.drive, 1.0f, 1.0f);
            if (rack.distortion.lastTaken[0] != last) {
                ++takes;
                last = rack.distortion.lastTaken[0];
            }
        }
        EXPECT_NEAR(double(n) / takes, c.samplesPerTake, c.samplesPerTake * 0.01) << c.drive;
    }
}

TEST(Distortion, TypeChangePrimesAndResetForgetsType) {
    FxRack rack;
    rack.setSampleRate(44100);
    std::vector<float> l(64, 0.3f), r(64, 0.3f);
    rack.distortion.process(rack, l.data(), r.data(), 64, 4, 0.5f, 1.0f, 1.0f);
    EXPECT_EQ(rack.distortion.type, 4);
    EXPECT_NE(rack.distortion.band[0], 0.0f);
    rack.distortion.process(rack, l.data(), r.data(), 0, 6, 0.5f, 1.0f, 1.0f);
    rack.reset();
    // Type numbers in use count from 0, so -1 matches none of them.
    EXPECT_EQ(rack.distortion.type, -1);
    EXPECT_EQ(rack.distortion.prevIn[0], 0.0f);
    EXPECT_EQ(rack.distortion.band[0], 0.0f);
}

TEST(Distortion, ZeroWetLeavesInputUntouched) {
    FxRack rack;
    rack.setSampleRate(44100);
    std::vector<float> in = fxtest::sine(256, 300.0, 44100.0, 0.8f);
    for (int type = 0; type < kDistortionTypes; ++type) {
        // One rack serves all types, so a change of type at zero wet must leave the audio alone
        // too, bit for bit.
        std::vector<float> l = in, r = in;
        rack.distortion.process(rack, l.data(), r.data(), 256, type, 1.0f, 0.3f, 0.0f);
        EXPECT_EQ(l, in) << type;
    }
}
