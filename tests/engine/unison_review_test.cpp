// The unison layout for every voice count, spread and chord stack against a
// double-precision model of its steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/unison.h"

using namespace engine;

namespace {

// Expected layout, one slot per voice. With an odd count slot 0 is the centre, and the pairs fill
// the other slots from the middle outward. Slots past count keep zero gain, zero detune and ratio
// 1.
struct Model {
    int count;
    double offset[16], ratio[16], detune[16], gainL[16], gainR[16];
};

// Computes in double so its own rounding stays far below the test's tolerances. voices may be any
// number and is clamped, but stack indexes the tables unchecked and must be 0 to 8.
Model model(int voices, int spread, int stack, double mix, double width, double level, bool normalize)
{
    static const int notes[9][4] = {{0}, {0, 12}, {0, 12, -12}, {0, 7}, {0, 7, 12}, {0, 4, 7}, {0, 3, 7}, {0, 5, 7}, {0, 3, 7, 10}};
    static const int noteCount[9] = {1, 2, 3, 2, 3, 3, 3, 3, 4};
    static const double seven[2][3] = {{-0.0195, -0.0629, -0.11}, {0.0199, 0.0622, 0.1075}};
    static const double curve[4] = {0.0, 0.0195, 0.0629, 0.11};
    Model r{};
    const int n = std::clamp(voices, 1, 16);
    const bool odd = n % 2 == 1;
    const int c = n / 2;
    r.count = n;
    for (int i = 0; i < 16; ++i)
        r.ratio[i] = 1.0;
    // With a chord, mix 0..1 becomes 0.45..1, so the side gain t stays above zero even at mix 0,
    // where it would otherwise vanish.
    if (stack != 0)
        mix = mix * 0.55 + 0.45;
    double o = 1.0 - 0.62 * mix, t = (1.15 - 0.5 * mix) * mix;
    // Power of one centre at o plus six sides at t. The branches below keep this total for every
    // count: four voices get two at o / sqrt(2) and two at t * sqrt(3).
    const double u = o * o + 6.0 * t * t;
    const int few = std::max(voices, 1);
    if (few <= 2) {
        o = std::sqrt(u / few);
    } else {
        t *= std::sqrt(6.0 / (odd ? n - 1 : n - 2));
        if (!odd)
            o /= std::sqrt(2.0);
    }
    if (normalize) {
        o /= std::sqrt(u);
        t /= std::sqrt(u);
    }
    if (odd)
        r.gainL[0] = r.gainR[0] = level * o;
    const int b = odd ? 1 : 0;
    const int m = noteCount[stack];
    for (int i = 0; i < c; ++i) {
        const double w = odd ? double(i + 1) / c : double(2 * i + 1) / (n - 1);
        double d1, d2;
        if (spread == 1 || spread == 3) {
            d1 = -0.11 * w;
            d2 = 0.11 * w;
        } else if (spread == 2) {
            d1 = -0.11 * w * w * w;
            d2 = 0.11 * w * w * w;
        } else if (voices == 7) {
            d1 = seven[0][i];
            d2 = seven[1][i];
        } else {
            // The cap at 2 keeps w = 1 on the last segment instead of reading past curve. With
            // five voices the inner pair has w = 0.5, so e = 1 and F = 0.0195 + 0.5 * 0.0434 =
            // 0.0412.
            const int e = std::min(int(3 * w), 2);
            const double F = curve[e] + (3 * w - e) * (curve[e + 1] - curve[e]);
            d1 = -(1 + 0.011 * (i % 3)) * F;
            d2 = (1 - 0.013 * (i % 2)) * F;
        }
        // Two or three voices form a single pair, for which c - 1 would divide by zero.
        double p = (n == 2 || n == 3) ? 0.9 : voices == 7 ? (i == 0 ? 0.35 : i == 1 ? 0.65 : 0.9) : 0.35 + 0.55 * i / (c - 1);
        // i - c is negative, so an odd distance leaves remainder -1, hence the test against 0. The
        // outermost pair always flips, which leans its first voice to the left.
        if ((i - c) % 2 != 0)
            p = -p;
        const double H = level * ((!odd && i == 0) ? o : t);
        int n1, n2;
        // A pair shares one note only if the chord is still complete that way: three notes need
        // five voices with a centre, six without.
        if (n >= 2 * m - (odd ? 1 : 0)) {
            n1 = n2 = (b + i) % m;
        } else {
            n1 = (b + 2 * i) % m;
            n2 = (b + 2 * i + 1) % m;
        }
        const int first = b + c - 1 - i, second = b + c + i;
        r.offset[first] = notes[stack][n1];
        r.offset[second] = notes[stack][n2];
        r.ratio[first] = std::exp2(r.offset[first] / 12.0);
        r.ratio[second] = std::exp2(r.offset[second] / 12.0);
        r.detune[first] = d1;
        r.detune[second] = d2;
        // The squares of left and right add up to 2 * H * H for any pan, so width moves a voice
        // without changing its power.
        r.gainL[first] = std::sqrt(1 - width * p) * H;
        r.gainR[first] = std::sqrt(1 + width * p) * H;
        r.gainL[second] = std::sqrt(1 + width * p) * H;
        r.gainR[second] = std::sqrt(1 - width * p) * H;
    }
    return r;
}

} // namespace

TEST(UnisonReview, EveryCountSpreadAndStackFollowsTheModel)
{
    // Counts 0 and 17 lie just outside the clamp, and spread 4 takes the same branch as 0.
    for (int voices = 0; voices <= 17; ++voices)
        for (int spread = 0; spread <= 4; ++spread)
            for (int stack = 0; stack < kChordStackCount; ++stack)
                for (const float mix : {0.0f, 0.7f, 1.0f})
                    for (const bool normalize : {false, true}) {
                        const float width = 0.8f, level = 0.55f;
                        UnisonLayout got;
                        computeUnisonLayout(got, voices, spread, stack, mix, width, level, normalize);
                        const Model want = model(voices, spread, stack, mix, width, level, normalize);
                        SCOPED_TRACE(testing::Message() << voices << " voices, spread " << spread << ", stack " << stack
                                                        << ", mix " << mix << ", normalize " << normalize);
                        ASSERT_EQ(got.voiceCount, want.count);
                        ASSERT_EQ(got.randomSpread, spread == 3 ? 1 : 0);
                        // Runs past the voice count, so leftover values in unused slots fail as
                        // well.
                        for (int i = 0; i < kMaxUnison; ++i) {
                            ASSERT_EQ(got.semitoneOffset[i], float(want.offset[i])) << "index " << i;
                            ASSERT_NEAR(got.frequencyRatio[i], want.ratio[i], 1e-6 * want.ratio[i]) << "index " << i;
                            ASSERT_NEAR(got.detune[i], want.detune[i], 1e-7) << "index " << i;
                            ASSERT_NEAR(got.gainL[i], want.gainL[i], 1e-6) << "index " << i;
                            ASSERT_NEAR(got.gainR[i], want.gainR[i], 1e-6) << "index " << i;
                        }
                    }
}
