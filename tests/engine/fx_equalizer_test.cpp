/*
 * Checks the equalizer in two stages: buildEqSections turns parameters into a short list of filter
 * sections with their kinds, and equalizer.process runs audio through such a list. The list is
 * checked for content, order and coefficients, and eqMagnitude gives its computed response, which
 * measured sines must match. Sections that have no effect are left out, so a section's place in
 * the list can move; filter states are therefore stored by kind and not by place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/fx/fx_rack.h"
#include "tests/engine/fx_test_util.h"

using namespace engine;
using fxtest::Plain;

TEST(Equalizer, SectionCounts) {
    struct Setting {
        int param;
        float value;
    };
    struct Case {
        std::vector<Setting> settings;
        std::vector<int32_t> kinds;
    };
    // A gain counts as flat up to 0.02 dB either way. The low cut is off at 10 Hz and the high cut
    // from 19900 Hz up, while a cut that is on adds two sections. The last case fixes the order of
    // the full list.
    const std::vector<Case> cases = {
        {{}, {}},
        {{{kPEqLowCut, 10}, {kPEqHighCut, 20000}}, {}},
        {{{kPEqLowGain, 0.02f}, {kPEqBell1Gain, -0.02f}, {kPEqHighGain, 0.02f}}, {}},
        {{{kPEqLowGain, 0.021f}}, {kEqLowShelf}},
        {{{kPEqBell2Gain, -0.021f}}, {kEqBell2}},
        {{{kPEqLowCut, 10.6f}}, {kEqLowCut1, kEqLowCut2}},
        {{{kPEqHighCut, 19899}}, {kEqHighCut1, kEqHighCut2}},
        {{{kPEqHighCut, 19900}}, {}},
        {{{kPEqLowCut, 80}, {kPEqLowGain, 3}, {kPEqBell1Gain, -4}, {kPEqBell2Gain, 5}, {kPEqHighGain, -6},
          {kPEqHighCut, 9000}},
         {kEqLowCut1, kEqLowCut2, kEqLowShelf, kEqBell1, kEqBell2, kEqHighShelf, kEqHighCut1, kEqHighCut2}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        Plain p = fxtest::defaults();
        for (const Setting& s : cases[i].settings) p[size_t(s.param)] = s.value;
        p[kPEq] = 0;  // the switch is not the builder's business
        EqSection sec[kEqMaxSections];
        int32_t kinds[kEqMaxSections];
        const int32_t n = buildEqSections(p.data(), 48000.0f, sec, kinds);
        // Comparing the first n kinds checks the count and the order at once.
        EXPECT_EQ(std::vector<int32_t>(kinds, kinds + n), cases[i].kinds) << "case " << i;
    }
}

TEST(Equalizer, Coefficients) {
    Plain p = fxtest::defaults();
    p[kPEqBell1Gain] = 12;
    p[kPEqBell1Width] = 1;
    p[kPEqBell1] = 1000;
    EqSection s[kEqMaxSections];
    int32_t kinds[kEqMaxSections];
    ASSERT_EQ(buildEqSections(p.data(), 48000.0f, s, kinds), 1);
    const float A = std::pow(10.0f, 12.0f / 40.0f);
    // A is about 1.995, and at width 1 k equals 1 / A. At the centre the band output has a gain of
    // 1 / k, so the peak is 1 + m1 / k = A squared, about 3.98 or 12 dB.
    EXPECT_NEAR(s[0].k, 0.501f, 1e-3f);
    EXPECT_NEAR(s[0].m1, s[0].k * (A * A - 1.0f), 1e-6f);
    EXPECT_EQ(s[0].m0, 1.0f);
    EXPECT_EQ(s[0].m2, 0.0f);
    EXPECT_NEAR(s[0].g, std::tan(3.14159265f * 1000.0f / 48000.0f), 1e-7f);
    EXPECT_NEAR(s[0].a1, 1.0f / (1.0f + s[0].g * (s[0].g + s[0].k)), 1e-7f);
    EXPECT_NEAR(s[0].a2, s[0].g * s[0].a1, 1e-7f);
    EXPECT_NEAR(s[0].a3, s[0].g * s[0].a2, 1e-7f);
    EXPECT_NEAR(20 * std::log10(eqMagnitude(s, 1, 1000.0, 48000.0)), 12.0, 0.01);

    // A high shelf at 18 kHz at 32 kHz is built at 0.49 x 32 kHz.
    Plain q = fxtest::defaults();
    q[kPEqHighShelf] = 18000;
    q[kPEqHighGain] = -6;
    // 18 kHz lies above half of the 32 kHz sample rate, where the tangent would turn negative;
    // building at 15680 Hz keeps it positive and finite.
    ASSERT_EQ(buildEqSections(q.data(), 32000.0f, s, kinds), 1);
    const float Ah = std::pow(10.0f, -6.0f / 40.0f);
    EXPECT_NEAR(s[0].g, std::tan(3.14159265f * 15680.0f / 32000.0f) * std::sqrt(Ah), 1e-3f);
    EXPECT_NEAR(s[0].m0, Ah * Ah, 1e-6f);

    // Shelves and cuts reach their gains away from the corner.
    struct Case {
        int param;
        float value;
        double freq, expectDb;
    };
    // The two sections of a cut form a fourth-order filter: 3.01 dB down at the corner, and one
    // octave beyond it 10 log10(1 + 2^8) = 24.1 dB down.
    const Case cases[] = {
        {kPEqLowGain, 9, 20.0, 9.0},      {kPEqLowGain, -9, 5000.0, 0.0},
        {kPEqHighGain, -12, 20000.0, -12.0}, {kPEqHighGain, 6, 30.0, 0.0},
        {kPEqLowCut, 200, 200.0, -3.01},   {kPEqHighCut, 2000, 2000.0, -3.01},
        {kPEqLowCut, 200, 100.0, -24.1},
    };
    for (const Case& c : cases) {
        Plain v = fxtest::defaults();
        v[size_t(c.param)] = c.value;
        const int32_t n = buildEqSections(v.data(), 48000.0f, s, kinds);
        EXPECT_NEAR(20 * std::log10(eqMagnitude(s, n, c.freq, 48000.0)), c.expectDb, 0.3)
            << c.param << " at " << c.freq;
    }
}

TEST(Equalizer, FilterMatchesItsResponse) {
    FxRack rack;
    const double sr = 48000;
    rack.setSampleRate(sr);
    Plain p = fxtest::defaults();
    p[kPEqBell1Gain] = -9;
    p[kPEqBell1] = 1000;
    p[kPEqHighGain] = 4;
    p[kPEqLowCut] = 40;
    EqSection s[kEqMaxSections];
    int32_t kinds[kEqMaxSections];
    const int32_t n = buildEqSections(p.data(), float(sr), s, kinds);
    for (double f : {60.0, 1000.0, 12000.0}) {
        FxRack r2;
        r2.setSampleRate(sr);
        const std::vector<float> in = fxtest::sine(9600, f, sr, 0.2f);
        std::vector<float> l = in, r = in;
        for (size_t i = 0; i < l.size(); i += 16) r2.equalizer.process(r2, l.data() + i, r.data() + i, 16, p.data(), 1.0f);
        // The first 100 ms are left out because the filters start from rest; after that the gain
        // should equal the computed response of the same parameters.
        const double measured = fxtest::rms(l, 4800, 9600) / fxtest::rms(in, 4800, 9600);
        EXPECT_NEAR(20 * std::log10(measured), 20 * std::log10(eqMagnitude(s, n, f, sr)), 0.1) << f;
    }
}

TEST(Equalizer, StatesBelongToTheirKind) {
    FxRack rack;
    rack.setSampleRate(48000);
    Plain p = fxtest::defaults();
    p[kPEqLowGain] = 6;
    p[kPEqBell1Gain] = 6;
    std::vector<float> l = fxtest::sine(512, 300.0, 48000.0), r = l;
    for (size_t i = 0; i < l.size(); i += 16) rack.equalizer.process(rack, l.data() + i, r.data() + i, 16, p.data(), 1.0f);
    float bell[2][2];
    std::memcpy(bell, rack.equalizer.state[kEqBell1], sizeof(bell));
    ASSERT_NE(bell[0][0], 0.0f);
    p[kPEqLowGain] = 0;  // the shelf drops out; bell 1 moves to the front of the list
    // A block of zero samples brings the section list up to date without running audio, so any
    // difference in the states comes from the new list alone.
    rack.equalizer.process(rack, l.data(), r.data(), 0, p.data(), 1.0f);
    EXPECT_EQ(std::memcmp(bell, rack.equalizer.state[kEqBell1], sizeof(bell)), 0);
    // The shelf that dropped out is cleared, so no old signal is left in it for a later return.
    EXPECT_EQ(rack.equalizer.state[kEqLowShelf][0][0], 0.0f);
    EXPECT_EQ(rack.equalizer.state[kEqLowShelf][1][1], 0.0f);
    rack.reset();
    EXPECT_EQ(rack.equalizer.state[kEqBell1][0][0], 0.0f);
}

TEST(Equalizer, FollowsValueAndRateChanges) {
    FxRack rack;
    Plain p = fxtest::defaults();
    p[kPEqBell1] = 1000;
    struct Step {
        double sr;
        float gainDb;
    };
    // On one rack, the second step changes only the gain, the third only the rate and the fourth
    // both, so coefficients kept from an earlier step would show. The sine sits at the bell's
    // centre, where the measured gain equals the setting.
    for (const Step& s : {Step{48000, 6}, Step{48000, -6}, Step{96000, -6}, Step{44100, 9}}) {
        if (rack.sampleRate != float(s.sr)) rack.setSampleRate(s.sr);
        p[kPEqBell1Gain] = s.gainDb;
        const std::vector<float> in = fxtest::sine(9600, 1000.0, s.sr, 0.2f);
        std::vector<float> l = in, r = in;
        for (size_t i = 0; i < l.size(); i += 16)
            rack.equalizer.process(rack, l.data() + i, r.data() + i, 16, p.data(), 1.0f);
        EXPECT_NEAR(20 * std::log10(fxtest::rms(l, 4800, 9600) / fxtest::rms(in, 4800, 9600)), s.gainDb, 0.1)
            << s.sr << " " << s.gainDb;
    }
}
