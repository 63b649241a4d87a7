/*
 * Checks the phaser and chorus by calling their process methods directly and reading the state
 * each call leaves behind: all-pass coefficients, fed-back samples, voice delays and the model
 * fade. The sample rate is set on the rack before the first call, since the rack is passed to the
 * effects along with the buffers. Modulation is observed once per call, so calls of 16 frames act
 * as the sampling step and call counts stand for time. Silent input is enough where only the
 * modulation matters; sines and impulses are used where the sound itself is compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/fx/fx_rack.h"
#include "tests/engine/fx_test_util.h"

using namespace engine;

namespace {
// The frequency of an all-pass coefficient (t - 1) / (t + 1), t = tan(pi f / sr).
double coefToHz(float c, double sr) {
    // Solves c = (t - 1) / (t + 1) for t. A coefficient of 0 gives t = 1, whose arc tangent is pi
    // / 4, so the result is a quarter of the sample rate. c must stay below 1, where the division
    // breaks down.
    const double t = (1.0 + c) / (1.0 - c);
    return std::atan(t) / 3.14159 * sr;
}
}  // namespace

TEST(Phaser, PanTakesTheEffectOffOneSide) {
    struct Case {
        float pan;
        bool leftDry, rightDry;
    };
    // The sign of the pan picks the side that stays dry: 1 leaves the left samples exactly equal
    // to the input, -1 the right ones, and 0 changes both.
    for (const Case& c : {Case{1.0f, true, false}, Case{-1.0f, false, true}, Case{0.0f, false, false}}) {
        FxRack rack;
        rack.setSampleRate(44100);
        const std::vector<float> in = fxtest::sine(2048, 900.0, 44100.0);
        std::vector<float> l = in, r = in;
        rack.phaser.process(rack, l.data(), r.data(), 2048, 0.5f, 0.7f, 0.4f, c.pan, 1.0f);
        EXPECT_EQ(l == in, c.leftDry) << c.pan;
        EXPECT_EQ(r == in, c.rightDry) << c.pan;
    }
}

TEST(Phaser, RightChainRunsAQuarterPeriodAhead) {
    FxRack rack;
    const double sr = 48000;
    rack.setSampleRate(sr);
    std::vector<float> cl, cr;
    std::vector<float> l(16, 0.0f), r(16, 0.0f);
    for (int b = 0; b < 3000; ++b) {  // 1 s at 1 Hz, 16-frame calls
        rack.phaser.process(rack, l.data(), r.data(), 16, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f);
        // Each entry is the coefficient left at the end of a 16-frame call, so index distance is
        // time: 750 entries are 12000 frames, or 0.25 s. The right value at j is expected on the
        // left at j + 750.
        cl.push_back(rack.phaser.coefL);
        cr.push_back(rack.phaser.coefR);
    }
    // A quarter of a second is 750 calls.
    for (size_t j = 0; j + 750 < cl.size(); j += 37) EXPECT_NEAR(cr[j], cl[j + 750], 2e-3f) << j;
}

TEST(Phaser, SweepRange) {
    struct Case {
        float depth;
        double lowHz, highHz;
    };
    // Zero depth holds both channels at 700 Hz. Full depth moves the corner about 2.4 octaves each
    // way, since 700 / 132 is 5.3 and 3695 / 700 is 5.28.
    for (const Case& c : {Case{0.0f, 700.0, 700.0}, Case{1.0f, 132.0, 3695.0}}) {
        FxRack rack;
        const double sr = 44100;
        rack.setSampleRate(sr);
        double lo = 1e9, hi = 0;
        std::vector<float> l(16, 0.0f), r(16, 0.0f);
        for (int b = 0; b < 2800; ++b) {  // just over one period at 1 Hz
            rack.phaser.process(rack, l.data(), r.data(), 16, 1.0f, c.depth, 0.4f, 0.0f, 1.0f);
            for (float coef : {rack.phaser.coefL, rack.phaser.coefR}) {
                lo = std::min(lo, coefToHz(coef, sr));
                hi = std::max(hi, coefToHz(coef, sr));
            }
        }
        EXPECT_NEAR(lo, c.lowHz, c.lowHz * 0.01) << c.depth;
        EXPECT_NEAR(hi, c.highHz, c.highHz * 0.01) << c.depth;
    }
}

TEST(Phaser, FeedbackIsLimitedToOne) {
    FxRack rack;
    rack.setSampleRate(44100);
    // A large constant of opposite sign per channel with full feedback drives the loop into its
    // limit, so the stored feedback must end at exactly 1 and -1.
    std::vector<float> l(4096, 50.0f), r(4096, -50.0f);
    rack.phaser.process(rack, l.data(), r.data(), 4096, 0.3f, 0.7f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(rack.phaser.feedbackL, 1.0f);
    EXPECT_EQ(rack.phaser.feedbackR, -1.0f);
    EXPECT_TRUE(fxtest::allFinite(l));
}

namespace {
// Runs one model on silence and records the three voice delays, in samples, after each call. The
// defaults give 6000 * 16 = 96000 frames, which is 2 s at 48 kHz and one whole cycle at 0.5 Hz.
struct ChorusRun {
    FxRack rack;
    std::vector<float> d0, d1, d2;
    explicit ChorusRun(int model, float rate, float depth, double sr = 48000, int calls = 6000) {
        rack.setSampleRate(sr);
        std::vector<float> l(16, 0.0f), r(16, 0.0f);
        // Makes the requested model the current one beforehand. Otherwise a model change would
        // fade first and the early entries would belong to the old model.
        rack.chorus.model = model;
        for (int b = 0; b < calls; ++b) {
            rack.chorus.process(rack, l.data(), r.data(), 16, model, rate, depth, 1.0f);
            d0.push_back(rack.chorus.voiceDelay[0]);
            d1.push_back(rack.chorus.voiceDelay[1]);
            d2.push_back(rack.chorus.voiceDelay[2]);
        }
    }
    static float lo(const std::vector<float>& v) { return *std::min_element(v.begin(), v.end()); }
    static float hi(const std::vector<float>& v) { return *std::max_element(v.begin(), v.end()); }
};
}  // namespace

TEST(Chorus, JuneIVoices) {
    ChorusRun run(1, 0.5f, 0.5f);  // 2 s at 48 kHz
    // Samples per millisecond at 48 kHz. Voice 0 thus swings between 1.53 ms, or 73.4 samples, and
    // 5.27 ms, or 253 samples.
    const float ms = 48.0f;
    EXPECT_NEAR(ChorusRun::lo(run.d0), (3.4f - 1.87f) * ms, 0.5f);
    EXPECT_NEAR(ChorusRun::hi(run.d0), (3.4f + 1.87f) * ms, 0.5f);
    EXPECT_NEAR(ChorusRun::lo(run.d1), (3.502f - 1.87f) * ms, 0.5f);
    EXPECT_NEAR(ChorusRun::hi(run.d1), (3.502f + 1.87f) * ms, 0.5f);
    // Opposite phases: the two delays always add up to the two centres.
    for (size_t j = 0; j < run.d0.size(); j += 50)
        EXPECT_NEAR(run.d0[j] + run.d1[j], (3.4f + 3.502f) * ms, 0.2f) << j;
    // One voice per channel.
    EXPECT_EQ(kChorusModels[1].leftGain[1], 0.0f);
    EXPECT_EQ(kChorusModels[1].rightGain[0], 0.0f);
}

TEST(Chorus, JuneIPlusIISweepAtFullDepth) {
    ChorusRun run(3, 0.5f, 1.0f);
    EXPECT_NEAR(ChorusRun::hi(run.d0) - ChorusRun::lo(run.d0), 2 * 0.36f * 48.0f, 0.3f);
}

TEST(Chorus, ModelledDelaysNeverBelowFloor) {
    for (int model = 1; model < kChorusModelCount; ++model) {
        // 1500 calls are 24000 frames, about 0.54 s, so more than four cycles at 8 Hz are covered
        // at the widest swing.
        ChorusRun run(model, 8.0f, 1.0f, 44100, 1500);
        const float floor = 0.3f * 44.1f;
        EXPECT_GE(ChorusRun::lo(run.d0), floor) << model;
        EXPECT_GE(ChorusRun::lo(run.d1), floor) << model;
        // The third delay is held to the floor only for models that have three voices.
        if (kChorusModels[model].voices == 3) {
            EXPECT_GE(ChorusRun::lo(run.d2), floor) << model;
        }
    }
}

TEST(Chorus, DryShareAtFullWet) {
    struct Case {
        int model;
        float dry;
    };
    for (const Case& c : {Case{5, 0.0f}, Case{1, 0.62f}, Case{8, 0.8f}}) {
        FxRack rack;
        rack.setSampleRate(48000);
        std::vector<float> l(16, 0.0f), r(16, 0.0f);
        rack.chorus.model = c.model;
        for (int b = 0; b < 10; ++b)
            rack.chorus.process(rack, l.data(), r.data(), 16, c.model, 0.5f, 0.5f, 1.0f);
        // An impulse: the voices are at least 0.3 ms late, so this sample is the dry share.
        l[0] = r[0] = 1.0f;
        // Only sample 0 is compared; later samples of this call may already hold a voice, because
        // 0.3 ms is 14.4 samples.
        rack.chorus.process(rack, l.data(), r.data(), 16, c.model, 0.5f, 0.5f, 1.0f);
        EXPECT_NEAR(l[0], c.dry, 1e-6f) << c.model;
        EXPECT_NEAR(r[0], c.dry, 1e-6f) << c.model;
    }
}

TEST(Chorus, ModelSwitchFadesWithoutClickAndStartsOnTargets) {
    FxRack rack;
    const double sr = 48000;
    rack.setSampleRate(sr);
    const size_t n = 48000;
    const std::vector<float> in = fxtest::sine(n, 220.0, sr, 0.5f);
    std::vector<float> l = in, r = in;
    int switchCall = -1;
    float minFade = 1;
    for (size_t i = 0; i < n; i += 16) {
        // The request changes at frame 24000, which is call 1500. The old model keeps sounding
        // until the fade-out ends in the twelfth call, index 1511.
        const int model = i < n / 2 ? 1 : 5;
        rack.chorus.process(rack, l.data() + i, r.data() + i, 16, model, 0.5f, 0.5f, 1.0f);
        minFade = std::min(minFade, rack.chorus.modelFade);
        if (switchCall < 0 && rack.chorus.model == 5) {
            switchCall = int(i / 16);
            // The new voices begin at their own delays, inside Solana's range.
            for (int j = 0; j < 3; ++j) {
                // The bounds come to about 169 and 311 samples, one sample of slack included. A
                // voice gliding over from the old model's delay could fall outside them.
                EXPECT_GE(rack.chorus.voiceDelay[j], (5.0f - 1.3f - 0.16f) * 48.0f - 1.0f);
                EXPECT_LE(rack.chorus.voiceDelay[j], (5.0f + 1.3f + 0.16f) * 48.0f + 1.0f);
            }
        }
    }
    // 4 ms out: 12 calls of 16 frames at 48 kHz.
    EXPECT_EQ(switchCall, int(n / 2 / 16) + 11);
    // The fade is read only between calls, so this needs the fade-out to land on exactly zero at
    // the end of a call.
    EXPECT_EQ(minFade, 0.0f);
    EXPECT_EQ(rack.chorus.modelFade, 1.0f);
    float worst = 0;
    for (size_t i = 1; i < n; ++i) worst = std::max(worst, std::fabs(l[i] - l[i - 1]));
    EXPECT_LT(worst, 0.05f);  // a 220 Hz sine of 0.5 moves by up to 0.0144 per sample
}

TEST(Chorus, WideStaysFiniteAndMixesByWet) {
    FxRack rack;
    rack.setSampleRate(44100);
    const std::vector<float> in = fxtest::sine(4096, 440.0, 44100.0);
    std::vector<float> l = in, r = in;
    // With no wet share the output must equal the input exactly, which also leaves both buffers
    // unchanged for the full-wet call that follows.
    rack.chorus.process(rack, l.data(), r.data(), 4096, 0, 8.0f, 1.0f, 0.0f);
    EXPECT_EQ(l, in);
    rack.chorus.process(rack, l.data(), r.data(), 4096, 0, 8.0f, 1.0f, 1.0f);
    EXPECT_TRUE(fxtest::allFinite(l));
    EXPECT_NE(l, r);
}
