/*
 * Checks the three-band compressor and its static gain curve against worked values. Audio runs in
 * place in blocks of 16 samples, mostly straight into rack.compressor.process and in one test
 * through the whole rack. Filter states, fade, solo choice and meters carry over from block to
 * block, so tests either begin with a fresh rack or rely on that carried state. setSampleRate
 * comes before the first block, and steady gains are measured on the later half of the output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/fx/fx_rack.h"
#include "tests/engine/fx_test_util.h"

using namespace engine;
using fxtest::Plain;

namespace {
// Neutral setting: full mix, ratio 1, no upward boost and 0 dB band gain, so the bands should
// change nothing but phase. The parameters of one band sit 6 slots after those of the band before,
// so q can use the same kComp offsets for all three.
Plain unityComp() {
    Plain p = fxtest::defaults();
    p[kPCompMix] = 1.0f;
    for (int b = 0; b < 3; ++b) {
        float* q = &p[size_t(kPCompLowThreshold + 6 * b)];
        q[kCompRatio] = 1.0f;
        q[kCompUpward] = 0.0f;
        q[kCompGain] = 0.0f;
    }
    return p;
}

void runComp(FxRack& rack, std::vector<float>& l, std::vector<float>& r, const Plain& p, bool active = true,
             float wet = 1.0f) {
    // Both buffers must be equally long and a multiple of 16, since the last block is handled as
    // 16 samples too.
    for (size_t i = 0; i < l.size(); i += 16)
        rack.compressor.process(rack, l.data() + i, r.data() + i, 16, p.data(), active, wet);
}
}  // namespace

TEST(Compressor, UnityBandsSumFlat) {
    const double sr = 48000;
    for (double f : {40.0, 120.0, 700.0, 2500.0, 6000.0, 15000.0}) {
        FxRack rack;
        rack.setSampleRate(sr);
        const size_t n = 9600;
        const std::vector<float> in = fxtest::sine(n, f, sr, 0.3f);
        std::vector<float> l = in, r = in;
        runComp(rack, l, r, unityComp());
        // Only samples 4800 to 9599 count, which leaves 100 ms for the 10 ms fade-in and the
        // crossover filters to settle.
        const double gainDb = 20 * std::log10(fxtest::rms(l, n / 2, n) / fxtest::rms(in, n / 2, n));
        EXPECT_NEAR(gainDb, 0.0, 0.05) << f;
        if (f == 2500.0) {
            // All-pass: the same magnitude, not the same waveform.
            float diff = 0;
            for (size_t i = n / 2; i < n; ++i) diff = std::max(diff, std::fabs(l[i] - in[i]));
            EXPECT_GT(diff, 0.05f);
        }
    }
}

// Asks for 1200 Hz over a low crossover of 1000 Hz and expects 1500 Hz. The ratio a2 / a1 gives
// back the tangent behind the coefficients, so one silent block is enough to read the frequency in
// use.
TEST(Compressor, HighCrossoverKeptAboveOneAndAHalfTimesLow) {
    FxRack rack;
    const float sr = 48000;
    rack.setSampleRate(sr);
    Plain p = unityComp();
    p[kPCompLowCrossover] = 1000;
    p[kPCompHighCrossover] = 1200;
    std::vector<float> l(16, 0.0f), r(16, 0.0f);
    runComp(rack, l, r, p);
    const float g2 = rack.compressor.a2_2 / rack.compressor.a1_2;
    EXPECT_NEAR(g2, std::tan(3.14159265f * 1500.0f / sr), 1e-5f);
    const float g1 = rack.compressor.a2_1 / rack.compressor.a1_1;
    EXPECT_NEAR(g1, std::tan(3.14159265f * 1000.0f / sr), 1e-5f);
}

TEST(Compressor, StaticCurve) {
    struct Case {
        float level, threshold, ratio, knee, upward, target;
    };
    // The compression slope is 1 - 1 / ratio, 0.75 at ratio 4, so 3 dB over a hard knee gives
    // -2.25 dB. In the -72 dB case the boost is 0.8 x 54 = 43.2 dB, capped to 24 and then halved
    // to 12; halving before the cap would give 21.6.
    const Case cases[] = {
        {-15, -18, 4, 12, 0, -(0.75f * 3.375f)},  // knee: (6 + 3)^2 / 24 dB above
        {-15, -18, 4, 0, 0, -2.25f},              // hard knee
        {-25, -18, 4, 12, 0, 0.0f},               // below the knee
        {-18, -18, 4, 12, 0, -0.75f * 1.5f},      // at the threshold, inside the knee
        {-38, -18, 1, 0, 1, 16.0f},               // upward: 0.8 x 20 dB
        {-38, -18, 1, 0, 0.5f, 8.0f},
        {-60, 0, 1, 0, 1, 24.0f},                 // capped at 24 dB
        {-72, -18, 1, 0, 1, 12.0f},               // half strength at -72 dB
        {-90, -18, 1, 0, 1, 0.0f},                // no boost below -84 dB
        {-10, -18, 20, 0, 1, -0.95f * 8.0f},      // above the threshold upward does nothing
    };
    for (const Case& c : cases)
        EXPECT_NEAR(compressorTargetDb(c.level, c.threshold, c.ratio, c.knee, c.upward), c.target, 1e-4f)
            << c.level << " " << c.threshold << " " << c.knee << " " << c.upward;
}

// The low band sits 20 dB under its threshold, so it should rise by 0.8 x 20 = 16 dB, from -38 to
// -22 dB. Two seconds of constant input let envelope and gain settle before they are read.
TEST(Compressor, UpwardBoostReachesItsTarget) {
    FxRack rack;
    rack.setSampleRate(48000);
    Plain p = unityComp();
    float* low = &p[kPCompLowThreshold];
    low[kCompUpward] = 1.0f;
    low[kCompThreshold] = -18.0f;
    p[kPCompKnee] = 0.0f;
    const float level = std::pow(10.0f, -38.0f / 20.0f);
    std::vector<float> l(96000, level), r(96000, level);  // DC lives in the low band
    runComp(rack, l, r, p);
    EXPECT_NEAR(rack.compLevelDb[0].load(), -38.0f, 0.05f);
    EXPECT_NEAR(rack.compGainDb[0].load(), 16.0f, 0.1f);
    EXPECT_NEAR(l.back(), level * std::pow(10.0f, 16.0f / 20.0f), level * 0.02f);
}

TEST(Compressor, SustainedPeakHoldsTheEnvelope) {
    FxRack rack;
    rack.setSampleRate(48000);
    Plain p = unityComp();
    std::vector<float> l(4800, 0.5f), r(4800, 0.5f);
    runComp(rack, l, r, p);
    const float first = rack.compLevelDb[0].load();
    for (int k = 0; k < 10; ++k) {
        // Fresh buffers are needed because processing overwrites them; the rack is kept so that
        // the envelope carries on.
        std::vector<float> a(4800, 0.5f), b(4800, 0.5f);
        runComp(rack, a, b, p);
        EXPECT_NEAR(rack.compLevelDb[0].load(), first, 0.01f);
    }
    EXPECT_NEAR(first, -6.02f, 0.05f);
}

TEST(Compressor, SoloSilencesTheOtherBands) {
    const double sr = 48000;
    struct Case {
        int solo;
        double freq;
        bool audible;
    };
    // A solo of -1 means that no band is soloed.
    const Case cases[] = {
        {1, 50.0, false}, {1, 10000.0, false}, {1, 700.0, true},
        {0, 50.0, true},  {2, 50.0, false},    {-1, 50.0, true}, {-1, 10000.0, true},
    };
    for (const Case& c : cases) {
        FxRack rack;
        rack.setSampleRate(sr);
        rack.compSolo.exchange(c.solo);
        const std::vector<float> in = fxtest::sine(9600, c.freq, sr, 0.3f);
        std::vector<float> l = in, r = in;
        runComp(rack, l, r, unityComp());
        const double g = fxtest::rms(l, 4800, 9600) / fxtest::rms(in, 4800, 9600);
        if (c.audible)
            EXPECT_GT(g, 0.7) << c.solo << " " << c.freq;
        else
            EXPECT_LT(g, 0.05) << c.solo << " " << c.freq;
    }
}

TEST(Compressor, MixZeroFadesOutThenClearsMeters) {
    FxRack rack;
    const double sr = 48000;
    rack.setSampleRate(sr);
    Plain p = fxtest::defaults();
    p[kPCompMix] = 1.0f;
    std::vector<float> l = fxtest::sine(24000, 200.0, sr, 0.5f), r = l;
    fxtest::run(rack, l, r, p);
    EXPECT_GT(rack.compLevelDb[0].load(), -60.0f);
    EXPECT_EQ(rack.compressor.fade, 1.0f);
    p[kPCompMix] = 0.0f;
    int calls = 0;
    std::vector<float> a(16), b(16);
    // The fade-out takes many blocks, so this runs until the compressor reports that it has
    // stopped. The limit of 2000 calls, about 0.67 s of audio, ends the loop if it never does.
    while (rack.compressor.running && calls < 2000) {
        for (int i = 0; i < 16; ++i) a[size_t(i)] = b[size_t(i)] = 0.25f;
        rack.process(a.data(), b.data(), 16, p.data(), 120.0);
        ++calls;
    }
    EXPECT_LT(calls, 2000);
    EXPECT_EQ(rack.compressor.fade, 0.0f);
    for (int band = 0; band < 3; ++band) {
        EXPECT_EQ(rack.compLevelDb[band].load(), -90.0f);
        EXPECT_EQ(rack.compGainDb[band].load(), 0.0f);
    }
    // Idle: the audio passes untouched.
    for (int i = 0; i < 16; ++i) a[size_t(i)] = b[size_t(i)] = 0.25f;
    rack.process(a.data(), b.data(), 16, p.data(), 120.0);
    for (float v : a) EXPECT_EQ(v, 0.25f);
}

// At 48 kHz, 10 ms is 480 samples, so a block of 16 moves the fade by 1/30: call 15 gives 0.5 and
// call 30 reaches 1.
TEST(Compressor, ActivationFadesInOverTenMilliseconds) {
    FxRack rack;
    rack.setSampleRate(48000);
    Plain p = unityComp();
    std::vector<float> l(16, 0.1f), r(16, 0.1f);
    for (int call = 1; call <= 30; ++call) {
        rack.compressor.process(rack, l.data(), r.data(), 16, p.data(), true, 1.0f);
        EXPECT_NEAR(rack.compressor.fade, std::min(1.0f, call * 16 / 480.0f), 1e-4f) << call;
    }
}

TEST(Compressor, ResetWhileMeteringStillClearsTheMeters) {
    FxRack rack;
    rack.setSampleRate(48000);
    Plain p = unityComp();
    std::vector<float> l(960, 0.5f), r(960, 0.5f);
    runComp(rack, l, r, p);
    ASSERT_GT(rack.compLevelDb[0].load(), -10.0f);
    rack.reset();
    std::vector<float> a(16, 0.5f), b(16, 0.5f);
    // The meters still hold the level from before the reset. One inactive block has to write the
    // idle values and pass the audio unchanged.
    rack.compressor.process(rack, a.data(), b.data(), 16, p.data(), false, 0.0f);
    EXPECT_EQ(rack.compLevelDb[0].load(), -90.0f);
    EXPECT_EQ(rack.compGainDb[0].load(), 0.0f);
    for (float v : a) EXPECT_EQ(v, 0.5f);
}
