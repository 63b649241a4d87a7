/*
 * Checks how computeUnisonLayout turns voice count, spread, chord stack, mix, width and level into
 * gains, detunes and pitch ratios per voice, first against fixed numbers and at the end against a
 * double-precision model of the same steps. Between them, three tests run a whole Synth and read
 * the layouts it publishes through control.layouts and blockFrames. Those tests store normalized
 * parameters and look at the layouts only after a render call. Slot order matters throughout: an
 * odd count has its centre at index 0, and pairs run outward from the middle of the remaining
 * slots.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/unison.h"

using namespace engine;

namespace {

float powerOf(const UnisonLayout& l)
{
    float p = 0.0f;
    // Covers every slot, so gain left in an unused one would show up as extra power.
    for (int i = 0; i < kMaxUnison; ++i)
        p += l.gainL[i] * l.gainL[i] + l.gainR[i] * l.gainR[i];
    return p / 2.0f;   // per channel, width 0 gives equal channels
}

} // namespace

TEST(UnisonLayout, DefaultOscillatorOne)
{
    UnisonLayout l;
    // The level is 0.336. The centre gets (1 - 0.62 * 0.7) * 0.336 = 0.1902. A side voice gets
    // 0.56 * 0.336 = 0.188, which the outermost pair's lean of 0.7 * 0.9 = 0.63 turns into 0.2402
    // and 0.1145.
    computeUnisonLayout(l, 7, 0, 0, 0.7f, 0.7f, 0.8f * 0.42f, false);
    ASSERT_EQ(l.voiceCount, 7);
    EXPECT_EQ(l.randomSpread, 0);
    EXPECT_NEAR(l.gainL[0], 0.1902f, 1e-4f);
    EXPECT_NEAR(l.gainR[0], 0.1902f, 1e-4f);
    EXPECT_EQ(l.detune[0], 0.0f);
    // The seven-voice detunes are a fixed set and not mirror images: -0.0629 faces 0.0622.
    const float detune[6] = {-0.11f, -0.0629f, -0.0195f, 0.0199f, 0.0622f, 0.1075f};
    const float gl[6] = {0.2402f, 0.1389f, 0.2099f, 0.1635f, 0.2270f, 0.1145f};
    // This is gl reversed, because the two voices of a pair lean equally to opposite sides. The
    // direction also alternates from one pair to the next.
    const float gr[6] = {0.1145f, 0.2270f, 0.1635f, 0.2099f, 0.1389f, 0.2402f};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_FLOAT_EQ(l.detune[i], detune[i - 1]) << i;
        EXPECT_NEAR(l.gainL[i], gl[i - 1], 1e-4f) << i;
        EXPECT_NEAR(l.gainR[i], gr[i - 1], 1e-4f) << i;
        EXPECT_EQ(l.frequencyRatio[i], 1.0f);
    }
    for (int i = 7; i < kMaxUnison; ++i) {
        EXPECT_EQ(l.gainL[i], 0.0f);
        EXPECT_EQ(l.gainR[i], 0.0f);
        EXPECT_EQ(l.frequencyRatio[i], 1.0f);
        EXPECT_EQ(l.detune[i], 0.0f);
    }
}

TEST(UnisonLayout, TwoVoicesSitLeftAndRight)
{
    UnisonLayout l;
    // The power of the seven-voice layout, 2.202 at mix 0.7, is split over two voices: sqrt(1.101)
    // = 1.0493 each, then times sqrt(1.63) or sqrt(0.37) for the lean.
    computeUnisonLayout(l, 2, 0, 0, 0.7f, 0.7f, 1.0f, false);
    EXPECT_FLOAT_EQ(l.detune[0], -0.11f);
    EXPECT_FLOAT_EQ(l.detune[1], 0.11f);
    EXPECT_NEAR(l.gainL[0], 1.3396f, 1e-4f);
    EXPECT_NEAR(l.gainR[0], 0.6382f, 1e-4f);
    EXPECT_NEAR(l.gainL[1], 0.6382f, 1e-4f);
    EXPECT_NEAR(l.gainR[1], 1.3396f, 1e-4f);
}

TEST(UnisonLayout, SingleVoice)
{
    const float mix = 0.7f;
    const float o = 1.0f - 0.62f * mix, t = (1.15f - 0.5f * mix) * mix;
    // A lone voice carries the power of a centre and six sides, so its gain is sqrt(u) = 1.484 and
    // not o = 0.566. Normalizing divides that out and leaves just the level.
    const float u = o * o + 6.0f * t * t;
    UnisonLayout l;
    computeUnisonLayout(l, 1, 0, 0, mix, 0.7f, 0.5f, false);
    EXPECT_EQ(l.voiceCount, 1);
    EXPECT_NEAR(l.gainL[0], std::sqrt(u) * 0.5f, 1e-6f);
    computeUnisonLayout(l, 1, 0, 0, mix, 0.7f, 0.5f, true);
    EXPECT_NEAR(l.gainL[0], 0.5f, 1e-6f);
    EXPECT_NEAR(l.gainR[0], 0.5f, 1e-6f);
}

TEST(UnisonLayout, ChordStacks)
{
    // expected follows the slot order, not the order of the chord's notes; entries past voices are
    // not compared.
    struct Case {
        int voices, stack;
        float expected[16];
    };
    const Case cases[] = {
        // Major over 5 voices: centre root, inner pair the third, outer pair the fifth.
        {5, 5, {0, 7, 4, 4, 7}},
        // Minor 7 over 4 voices: the pairs play 0/3 and 7/10.
        {4, 8, {7, 0, 3, 10}},
        // Octave over 3 voices.
        {3, 1, {0, 12, 12}},
    };
    for (const Case& c : cases) {
        UnisonLayout l;
        // Four voices cannot cover four notes with shared pairs, so each pair splits: slots 1 and
        // 2 inside take 0 and 3, slots 0 and 3 outside take 7 and 10.
        computeUnisonLayout(l, c.voices, 0, c.stack, 0.5f, 0.5f, 1.0f, true);
        for (int i = 0; i < c.voices; ++i) {
            EXPECT_EQ(l.semitoneOffset[i], c.expected[i]) << "voices " << c.voices << " index " << i;
            EXPECT_NEAR(l.frequencyRatio[i], std::exp2(c.expected[i] / 12.0f), 1e-6f);
        }
    }
}

TEST(UnisonLayout, NormalizedPowerIsOneForEveryCount)
{
    for (int voices = 1; voices <= 16; ++voices) {
        for (float mix : {0.0f, 0.3f, 0.7f, 1.0f}) {
            UnisonLayout l;
            // At mix 0 the side gain is zero, so from three voices up the centre, or the inner
            // pair of an even count, must supply all the power alone.
            computeUnisonLayout(l, voices, 1, 0, mix, 0.0f, 1.0f, true);
            EXPECT_NEAR(powerOf(l), 1.0f, 2e-5f) << voices << " voices, mix " << mix;
        }
    }
}

TEST(UnisonLayout, SpreadsAndClamping)
{
    UnisonLayout l;
    computeUnisonLayout(l, 5, 2, 0, 0.5f, 0.5f, 1.0f, true);   // Tight: cubic
    EXPECT_FLOAT_EQ(l.detune[4], 0.11f);
    // Slot 3 is the upper voice of the inner pair, halfway out, and 0.5 cubed is 0.125.
    EXPECT_FLOAT_EQ(l.detune[3], 0.11f * 0.125f);
    computeUnisonLayout(l, 5, 3, 0, 0.5f, 0.5f, 1.0f, true);   // Random uses the Even detunes and the flag
    EXPECT_EQ(l.randomSpread, 1);
    EXPECT_FLOAT_EQ(l.detune[3], 0.055f);
    computeUnisonLayout(l, 40, 9, 0, 0.5f, 0.5f, 1.0f, true);  // clamped to 16, unknown spread is Classic
    EXPECT_EQ(l.voiceCount, 16);
    EXPECT_EQ(l.randomSpread, 0);
    computeUnisonLayout(l, -3, 0, 99, 0.5f, 2.0f, 1.0f, true);  // odd values do not read outside tables
    EXPECT_EQ(l.voiceCount, 1);
    for (int i = 0; i < kMaxUnison; ++i) {
        EXPECT_TRUE(std::isfinite(l.gainL[i]));
        EXPECT_TRUE(std::isfinite(l.gainR[i]));
    }
}

#include <memory>
#include <algorithm>

#include "engine/synth.h"

TEST(UnisonLayout, EngineCrossFadesAVoiceCountChange)
{
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    NoteInfo n;
    n.gainLeft = n.gainRight = 0.5f;
    s->startVoice(0, n);
    std::vector<float> l(2048), r(2048);
    s->render(l.data(), r.data(), 512);
    // A copy, since later renders publish other layouts and the fade is compared with this
    // starting state.
    const UnisonLayout before = *s->control.layouts[0];
    ASSERT_EQ(before.voiceCount, 7);
    s->params[pid::Osc1Voices].store(plainToNormalized(pid::Osc1Voices, 3.0f));
    s->render(l.data(), r.data(), 16 * 10);   // 10 blocks, 3.3 ms: the fade runs
    const UnisonLayout& mid = *s->control.layouts[0];
    // The old count has to hold while the fade runs; a drop to 3 here would cut voices 3 to 6 off
    // instead of fading them.
    EXPECT_EQ(mid.voiceCount, 7);
    EXPECT_GT(s->unisonFade[0], 0.0f);
    for (int i = 3; i < 7; ++i) {
        EXPECT_EQ(mid.frequencyRatio[i], before.frequencyRatio[i]);   // departing voices keep their pitch
        EXPECT_EQ(mid.detune[i], before.detune[i]);
        EXPECT_LT(mid.gainL[i], before.gainL[i]);                     // and fade toward 0
        EXPECT_GT(mid.gainL[i], 0.0f);
    }
    // 1920 frames are 40 ms at 48 kHz; with the 160 already rendered, the change is 43.3 ms old.
    s->render(l.data(), r.data(), 48 * 40);   // past 40 ms
    EXPECT_EQ(s->control.layouts[0]->voiceCount, 3);
    EXPECT_EQ(s->control.layouts[0]->gainL[5], 0.0f);
}

TEST(UnisonLayout, PanIsABalance)
{
    struct Case {
        float pan, left, right;
    };
    // Pan turns one side down and leaves the other at full gain: left is min(1, 1 - pan) and right
    // is min(1, 1 + pan).
    const Case cases[] = {{1.0f, 0.0f, 1.0f}, {-1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f}, {0.0f, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        auto s = std::make_unique<Synth>();
        s->params[pid::Osc1Pan].store(plainToNormalized(pid::Osc1Pan, c.pan));
        std::vector<float> l(4800), r(4800);
        // No note is started, so the layout has to follow the parameters in silence too.
        s->render(l.data(), r.data(), 4800);   // past the parameter smoothing
        UnisonLayout plain;
        // These arguments must equal the first oscillator's default settings, or even the centred
        // case fails.
        computeUnisonLayout(plain, 7, 0, 0, 0.7f, 0.7f, 0.8f * 0.42f, false);
        const UnisonLayout& got = *s->control.layouts[0];
        for (int i = 0; i < 7; ++i) {
            EXPECT_NEAR(got.gainL[i], plain.gainL[i] * c.left, 1e-5f) << c.pan;
            EXPECT_NEAR(got.gainR[i], plain.gainR[i] * c.right, 1e-5f) << c.pan;
        }
    }
}

TEST(UnisonLayout, RingKeepsEveryBlocksLayoutForTheChunk)
{
    auto s = std::make_unique<Synth>();
    NoteInfo n;
    s->startVoice(0, n);
    std::vector<float> l(512), r(512);
    s->render(l.data(), r.data(), 512);
    // A mix change each block of a chunk publishes 32 layouts; every block frame
    // still points at its own.
    s->params[pid::Osc1Mix].store(0.1f);
    // 512 frames make 32 blocks of 16.
    s->render(l.data(), r.data(), 512);
    for (int b = 1; b < 32; ++b)
        EXPECT_NE(s->blockFrames[b].layouts[0], nullptr);
    // The two renders make 64 blocks in total, yet the count may not pass the 32 of one call.
    EXPECT_LE(s->unisonLayoutRing[0].writeCount, 32);
}

namespace {

struct Model {
    int count;
    double offset[16], ratio[16], detune[16], gainL[16], gainR[16];
};

// Sets the gains first, then makes one pass per pair from the inside out and writes both of its
// voices. stack must be 0 to 8, so a new chord needs a row in notes and an entry in noteCount.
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
    if (stack != 0)
        mix = mix * 0.55 + 0.45;
    double o = 1.0 - 0.62 * mix, t = (1.15 - 0.5 * mix) * mix;
    const double u = o * o + 6.0 * t * t;
    const int few = std::max(voices, 1);
    if (few <= 2) {
        o = std::sqrt(u / few);
    } else {
        // Keeps the summed side power at 6 * t * t: sixteen voices have 14 sides, each scaled by
        // sqrt(6 / 14) = 0.655. An even count has no centre, so its inner pair shares o.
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
        // Distance of the pair from the centre, reaching 1 at the outermost: four voices give 1/3
        // and 1, five give 0.5 and 1.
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
            const int e = std::min(int(3 * w), 2);
            const double F = curve[e] + (3 * w - e) * (curve[e + 1] - curve[e]);
            // The factors differ by side and by pair, so the detunes do not mirror: i = 1 gives
            // 1.011 below and 0.987 above.
            d1 = -(1 + 0.011 * (i % 3)) * F;
            d2 = (1 - 0.013 * (i % 2)) * F;
        }
        double p = (n == 2 || n == 3) ? 0.9 : voices == 7 ? (i == 0 ? 0.35 : i == 1 ? 0.65 : 0.9) : 0.35 + 0.55 * i / (c - 1);
        if ((i - c) % 2 != 0)
            p = -p;
        const double H = level * ((!odd && i == 0) ? o : t);
        int n1, n2;
        // With a centre, b = 1 skips the root because slot 0 already plays it. Five voices on a
        // three-note chord give the inner pair note 1 and the outer pair note 2.
        if (n >= 2 * m - (odd ? 1 : 0)) {
            n1 = n2 = (b + i) % m;
        } else {
            n1 = (b + 2 * i) % m;
            n2 = (b + 2 * i + 1) % m;
        }
        // For seven voices, i = 0 fills slots 3 and 4, and i = 2 fills 1 and 6.
        const int first = b + c - 1 - i, second = b + c + i;
        r.offset[first] = notes[stack][n1];
        r.offset[second] = notes[stack][n2];
        r.ratio[first] = std::exp2(r.offset[first] / 12.0);
        r.ratio[second] = std::exp2(r.offset[second] / 12.0);
        r.detune[first] = d1;
        r.detune[second] = d2;
        // width * p must not exceed 1, or the root is of a negative number; the test's 0.8 * 0.9 =
        // 0.72 stays below.
        r.gainL[first] = std::sqrt(1 - width * p) * H;
        r.gainR[first] = std::sqrt(1 + width * p) * H;
        r.gainL[second] = std::sqrt(1 + width * p) * H;
        r.gainR[second] = std::sqrt(1 - width * p) * H;
    }
    return r;
}

} // namespace

TEST(Unison, EveryCountSpreadAndStackFollowsTheModel)
{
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
                        for (int i = 0; i < kMaxUnison; ++i) {
                            // Offsets are small whole numbers that float holds exactly, so they
                            // need no tolerance, unlike the computed values below.
                            ASSERT_EQ(got.semitoneOffset[i], float(want.offset[i])) << "index " << i;
                            ASSERT_NEAR(got.frequencyRatio[i], want.ratio[i], 1e-6 * want.ratio[i]) << "index " << i;
                            ASSERT_NEAR(got.detune[i], want.detune[i], 1e-7) << "index " << i;
                            ASSERT_NEAR(got.gainL[i], want.gainL[i], 1e-6) << "index " << i;
                            ASSERT_NEAR(got.gainR[i], want.gainR[i], 1e-6) << "index " << i;
                        }
                    }
}
