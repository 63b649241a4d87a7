/*
 * Tests the modal body of the morph sound, from the mu-law sample codes up to the whole synth. The
 * lower tests set up small models by hand and compare a voice's poles, drives and levels with
 * closed formulas, while others check calibration, the fitting of a body to a recording, and the
 * checked reading of floats. The slot tests cover the hand-off in which writers install a
 * recording, publish a slot index, and a reader acknowledges it and may then use that slot until
 * its next acknowledgement. The synth tests repeat this with real rendering, under a concurrent
 * writer and with allocations counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <thread>
#include <algorithm>
#include <complex>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/morph/morph.h"
#include "engine/simd.h"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"

namespace engine {
namespace {

// One mode of amplitude 1 makes the expected pole and drive easy to compute by hand. The default
// sustain of 0 can be raised by the caller.
std::shared_ptr<BodyModel> oneModeModel(float ratio, float decay, float sustain = 0.0f) {
    auto m = std::make_shared<BodyModel>();
    m->modeCount = 1;
    m->modeRatio[0] = ratio;
    m->modeAmp[0] = 1.0f;
    m->modeDecay[0] = decay;
    m->sustainShare = sustain;
    m->grainPeakTime = 0.02f;
    m->grainDecay = 1.0f;
    m->f0 = 261.6f;
    return m;
}

// 60 dB decay time of a mode from its pole radius.
double decayOf(const BodyVoice& v, int mode, double fs) {
    // The state shrinks by the radius r per frame, so 60 dB are lost when r^(t x fs) = 0.001, and
    // ln 0.001 = -6.9078. A one-second decay at 48 kHz means r = 0.999856. The formula needs r
    // strictly between 0 and 1.
    const double r = std::hypot(static_cast<double>(v.poleCos[mode]), v.poleSin[mode]);
    return -6.9078 / (std::log(r) * fs);
}

// Codes 0 to 127 hold the rising positive half and 128 to 255 its exact mirror, so bit 7 acts as
// the sign. The float comparison accepts a negative zero at code 128.
TEST(MuLaw, FixedPointsAndShape) {
    const float* t = muLawTable();
    EXPECT_EQ(t[0], 0.0f);
    EXPECT_FLOAT_EQ(t[127], 1.0f);
    EXPECT_EQ(t[128], 0.0f);
    EXPECT_FLOAT_EQ(t[255], -1.0f);
    for (int i = 1; i < 128; ++i) {
        // Strictly rising values are needed for encoding to be invertible: two equal entries could
        // not both return their own code.
        EXPECT_GT(t[i], t[i - 1]);
        EXPECT_EQ(t[i + 128], -t[i]);
    }
}

TEST(MuLaw, RoundTripAndClamps) {
    const float* t = muLawTable();
    for (int b = 0; b < 256; ++b) {
        if (b == 128) continue;  // negative zero encodes as plain zero
        EXPECT_EQ(muLawEncode(t[b]), b) << b;
    }
    EXPECT_EQ(muLawEncode(-0.0f), 0);
    // Values outside -1 to 1 stop at the outermost code of their sign, and a NaN becomes silence.
    EXPECT_EQ(muLawEncode(3.0f), 127);
    EXPECT_EQ(muLawEncode(-3.0f), 255);
    EXPECT_EQ(muLawEncode(std::numeric_limits<float>::quiet_NaN()), 0);
}

// The fade falls in a straight line from 1 at 0.42 of the sample rate to 0 at 0.47. For example,
// 0.43 gives (0.47 - 0.43) / 0.05 = 0.8.
TEST(BodyVoice, ModeFadesNearNyquist) {
    const double fs = 48000.0;
    struct Case {
        double share;  // mode frequency / fs
        float fade;
    } cases[] = {{0.30, 1.0f}, {0.419, 1.0f}, {0.43, 0.8f}, {0.445, 0.5f}, {0.46, 0.2f},
                 {0.47, 0.0f}, {0.49, 0.0f}};
    auto m = oneModeModel(1.0f, 1.0f);
    m->modeAmp[0] = 1.0f;
    BodyVoice ref;
    // The voice is not started here, so the jitter is set by hand. At 1 it leaves the mode exactly
    // at pitch x ratio.
    ref.jitter[0] = 1.0f;
    // At 1000 Hz the mode sits at about 0.02 of the sample rate, far below the fade, so this voice
    // is the unfaded reference.
    ref.update(*m, 1000.0f, fs, 99.0f, 0.0f, 0.5f);
    // The distance of the pole from the unit circle. It differs between pitches because the decay
    // depends on pitch, so it has to be divided out before drives are compared.
    const double r0 = 1.0 - std::hypot(ref.poleCos[0], ref.poleSin[0]);
    for (const Case& c : cases) {
        BodyVoice v;
        v.jitter[0] = 1.0f;
        const float pitch = static_cast<float>(c.share * fs);
        v.update(*m, pitch, fs, 99.0f, 0.0f, 0.5f);
        const double r = 1.0 - std::hypot(v.poleCos[0], v.poleSin[0]);
        // drive = (1 - r) x fade x amp x envGain x ...: divide out the pole.
        const double fade = v.drive[0] / r / (ref.drive[0] / r0);
        EXPECT_NEAR(fade, c.fade, 2e-3) << c.share;
        // The kick carries the fade without the pole term, so it needs no reference.
        EXPECT_NEAR(v.kickIm[0], c.fade * v.envGain[0], 2e-3) << c.share;
    }
}

// The strike setting moves the decay between a short cap and the recorded value, on a logarithmic
// scale. At 0.5, a recorded 3 s and a cap of 0.34 s give sqrt(3 x 0.34) = 1.01 s. The release cap
// and the 12 ms floor are applied beyond that.
TEST(BodyVoice, DecayCaps) {
    const double fs = 48000.0;
    const float pitch = 261.6f;  // the pitch factor is 1 here
    struct Case {
        float ratio, recorded, strike, decayCap, expected;
    } cases[] = {
        {1.0f, 3.0f, 0.0f, 99.0f, 0.34f},                      // strike 0: cut to the cap
        {4.0f, 3.0f, 0.0f, 99.0f, 0.17f},                      // cap 0.34 / sqrt(4)
        {1.0f, 3.0f, 1.0f, 99.0f, 3.0f},                       // strike 1: recorded decay
        {1.0f, 3.0f, 0.5f, 99.0f, 3.0f * std::sqrt(0.34f / 3.0f)},  // half way, geometric
        {1.0f, 0.2f, 0.0f, 99.0f, 0.2f},                       // already shorter than the cap
        {1.0f, 3.0f, 1.0f, 0.04f, 0.04f},                      // release cap
        {1.0f, 0.001f, 1.0f, 99.0f, 0.012f},                   // floor
    };
    for (const Case& c : cases) {
        auto m = oneModeModel(c.ratio, c.recorded);
        BodyVoice v;
        v.jitter[0] = 1.0f;
        // Dividing by the ratio keeps the pole angle the same across the cases, so they differ in
        // decay alone.
        v.update(*m, pitch / c.ratio, fs, c.decayCap, 0.0f, c.strike);
        // pitch / ratio keeps the mode at 261.6 Hz but changes the pitch factor:
        const float factor = std::clamp(std::sqrt(261.6f / (pitch / c.ratio)), 0.35f, 2.5f);
        float expected = c.expected;
        // The pitch factor scales the ordinary cases but not the release cap or the floor. With
        // ratio 4 the pitch is 65.4 Hz and the factor 2, so the expected 0.17 s becomes 0.34 s.
        if (c.decayCap > 90.0f && c.expected > 0.012f) expected = std::max(0.012f, expected * factor);
        EXPECT_NEAR(decayOf(v, 0, fs), expected, expected * 2e-3)
            << c.ratio << " " << c.recorded << " " << c.strike;
    }
}

// Two blocks under the cap of 99 must leave the sustain level alone, and a block under a short cap
// must fade it.
TEST(BodyVoice, ReleaseFadesTheStruckPart) {
    auto m = oneModeModel(1.0f, 5.0f);
    BodyVoice v;
    uint32_t rng = 1;
    v.start(*m, 0.8f, rng, 48000.0);
    float exc[16] = {}, l[16] = {}, r[16] = {};
    v.render(*m, exc, l, r, 16, 261.6f, 48000.0, 1.0f, 1.0f, 0.0f, 0.0f, 99.0f, 0.0f, rng);
    const float held = v.sustainLevel;
    v.render(*m, exc, l, r, 16, 261.6f, 48000.0, 1.0f, 1.0f, 0.0f, 0.0f, 99.0f, 0.0f, rng);
    EXPECT_EQ(v.sustainLevel, held);  // held: no fade
    v.render(*m, exc, l, r, 16, 261.6f, 48000.0, 1.0f, 1.0f, 0.0f, 0.0f, 0.04f, 0.0f, rng);
    // A cap of 0.04 s is 1920 frames, so one block of 16 covers 1/120 of the 60 dB: 0.5 dB, a
    // factor of 0.944.
    EXPECT_NEAR(v.sustainLevel, held * std::exp(-6.9078f * 16.0f / (0.04f * 48000.0f)), 1e-6);
}

TEST(BodyVoice, NoModesAddsNothing) {
    BodyModel empty;
    BodyVoice v;
    uint32_t rng = 5;
    v.start(empty, 1.0f, rng, 44100.0);
    // Starting on a body without modes puts the strike position two short of the end of its 6,144
    // samples.
    EXPECT_EQ(v.strikePos, 6142.0f);
    // A marker value: if the render touched the level at all, the comparison at the end would show
    // it.
    v.level = 0.25f;
    float exc[16], l[16], r[16];
    // Rendering adds to the output buffers, so they are filled with 0.5 to tell adding nothing
    // apart from clearing.
    for (int i = 0; i < 16; ++i) exc[i] = l[i] = r[i] = 0.5f;
    v.render(empty, exc, l, r, 16, 440.0f, 44100.0, 1.0f, 0.5f, 0.5f, 1.0f, 99.0f, 0.0f, rng);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(l[i], 0.5f);
    EXPECT_EQ(v.level, 0.25f);
}

// Renders a few blocks and returns the voice's output energy.
double play(BodyVoice& v, const BodyModel& m, int blocks, uint32_t& rng, float strike = 0.5f) {
    // The excitation is a square wave of 100 frames, 480 Hz at 48 kHz. Its phase is counted across
    // blocks, so block edges add no extra steps. The voice and rng are the caller's and carry on
    // from one call to the next.
    double e = 0.0;
    for (int b = 0; b < blocks; ++b) {
        float exc[16], l[16] = {}, r[16] = {};
        for (int i = 0; i < 16; ++i) exc[i] = ((b * 16 + i) % 100 < 50) ? 0.3f : -0.3f;
        v.render(m, exc, l, r, 16, 261.6f, 48000.0, 1.0f, strike, 0.3f, 1.0f, 99.0f, 0.0f, rng);
        for (int i = 0; i < 16; ++i) {
            EXPECT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i]));
            e += l[i] * l[i] + r[i] * r[i];
        }
    }
    return e;
}

// Swapping the model under a sounding note must recompute the coefficients yet let the resonators
// ring on, as clearing them would cut the note.
TEST(BodyVoice, ModelChangeMidNoteKeepsStates) {
    auto a = oneModeModel(1.0f, 2.0f);
    auto b = oneModeModel(2.0f, 2.0f);
    BodyVoice v;
    uint32_t rng = 9;
    v.start(*a, 0.8f, rng, 48000.0);
    // 320 frames of excitation give the mode a state worth comparing.
    play(v, *a, 20, rng);
    const float before = std::fabs(v.modeRe[0]) + std::fabs(v.modeIm[0]);
    const float poleA = v.poleCos[0];
    float exc[16] = {}, l[16] = {}, r[16] = {};
    // A block of one frame: the state moves by a single resonator step.
    v.render(*b, exc, l, r, 1, 261.6f, 48000.0, 1.0f, 0.5f, 0.0f, 1.0f, 99.0f, 0.0f, rng);
    EXPECT_NE(v.poleCos[0], poleA);  // recomputed for the new model
    EXPECT_FALSE(v.dirty);
    // States kept, not cleared: one step of a slowly decaying resonator.
    const float after = std::fabs(v.modeRe[0]) + std::fabs(v.modeIm[0]);
    // Guards the division below and shows that the mode was ringing before the swap.
    ASSERT_GT(before, 0.0f);
    // The sum |re| + |im| changes by up to a factor of 1.41 when the state merely rotates, hence
    // the wide tolerance.
    EXPECT_NEAR(after / before, 1.0f, 0.5f);
}

// A model freed and replaced by another at the same address must still be
// seen as a change: the serial tells them apart.
TEST(BodyVoice, ReusedAddressIsANewModel) {
    // Fixed, suitably aligned storage forces both models to the same address, which the heap would
    // not guarantee. Objects built in it must be destroyed by hand.
    alignas(BodyModel) static unsigned char storage[sizeof(BodyModel)];
    BodyModel* first = new (storage) BodyModel();
    first->modeCount = 1;
    first->modeRatio[0] = 1.0f;
    first->modeAmp[0] = 1.0f;
    first->modeDecay[0] = 1.0f;
    first->grainDecay = 1.0f;
    BodyVoice v;
    uint32_t rng = 3;
    play(v, *first, 2, rng);
    const float poleFirst = v.poleCos[0];
    first->~BodyModel();
    BodyModel* second = new (storage) BodyModel();
    ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
    // The two models differ in their mode ratio, 1 against 3, so a voice that missed the change
    // would keep the old pole.
    second->modeCount = 1;
    second->modeRatio[0] = 3.0f;
    second->modeAmp[0] = 1.0f;
    second->modeDecay[0] = 1.0f;
    second->grainDecay = 1.0f;
    play(v, *second, 1, rng);
    EXPECT_NE(v.poleCos[0], poleFirst);
    // The voice remembers the serial of the model it last computed its coefficients for.
    EXPECT_EQ(v.modelSerial, second->serial.value);
    second->~BodyModel();
}

// A copy can be edited apart from its source, so sharing a serial would let a voice keep stale
// coefficients. Both copy construction and copy assignment have to hand out a new one.
TEST(BodyVoice, CopiedModelGetsItsOwnSerial) {
    BodyModel a;
    BodyModel b = a;
    EXPECT_NE(a.serial.value, b.serial.value);
    b = a;
    EXPECT_NE(a.serial.value, b.serial.value);
}

TEST(BodyVoice, PitchThatIsNotANumberStaysFinite) {
    auto m = buildBuiltInBody(15);
    BodyVoice v;
    uint32_t rng = 4;
    v.start(*m, 0.8f, rng, 48000.0);
    float exc[16] = {}, l[16] = {}, r[16] = {};
    v.render(*m, exc, l, r, 16, std::numeric_limits<float>::quiet_NaN(), 48000.0, 1.0f, 0.5f,
             0.3f, 1.0f, 99.0f, 0.0f, rng);
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i]));
    // Going on at a normal pitch shows that no NaN stayed behind in the resonator states, since
    // play checks every output sample.
    play(v, *m, 10, rng);
}

// The resonator bank on the AVX2 kernels (pairs of lane groups in one register, two
// such pairs side by side, then what is left on the SSE2 loop) gives the bits of the
// SSE2 loop alone, for every mode count, in whole and short blocks.
TEST(BodyVoice, WideAndBaselineResonatorsGiveTheSameBits) {
    if (!wideKernelsSupported()) GTEST_SKIP() << "the processor has no AVX2";
    // The kernel choice outlives this test, so the setting found here is put back at the end.
    const bool was = wideKernels();
    for (int modes = 1; modes <= kBodyMaxModes; ++modes) {
        auto m = std::make_shared<BodyModel>();
        m->modeCount = modes;
        for (int k = 0; k < modes; ++k) {
            m->modeRatio[k] = 1.0f + 0.73f * static_cast<float>(k);
            m->modeAmp[k] = 1.0f / (1.0f + 0.2f * static_cast<float>(k));
            m->modeDecay[k] = 0.4f + 0.1f * static_cast<float>(k % 7);
        }
        m->sustainShare = 0.3f;
        m->grainPeakTime = 0.02f;
        m->grainDecay = 1.0f;
        m->f0 = 196.0f;
        std::vector<float> out[2];
        std::vector<float> states[2];
        for (int w = 0; w < 2; ++w) {
            setWideKernels(w == 1);
            // Voice, rng and noise start afresh for both kernels, so the two runs receive
            // identical input.
            BodyVoice v;
            uint32_t rng = 77;
            v.start(*m, 0.9f, rng, 48000.0);
            uint32_t noise = 12345;
            // The lengths add up to 97 frames and are gone through three times, 291 frames in all.
            // The 5, 1 and 11 exercise short blocks between whole ones.
            const int lengths[] = {16, 16, 5, 16, 1, 11, 16, 16};
            for (int b = 0; b < 24; ++b) {
                const int n = lengths[b % 8];
                float exc[16], l[16] = {}, r[16] = {};
                for (int i = 0; i < n; ++i) {
                    // A linear congruential generator that relies on unsigned wrap-around. Read as
                    // a signed number and scaled, it gives noise between -0.4 and 0.4.
                    noise = noise * 1664525u + 1013904223u;
                    exc[i] = static_cast<float>(static_cast<int32_t>(noise)) * (0.4f / 2147483648.0f);
                }
                v.render(*m, exc, l, r, n, 196.0f, 48000.0, 1.0f, 0.6f, 0.3f, 1.0f, 99.0f, 0.0f, rng);
                out[w].insert(out[w].end(), l, l + n);
                out[w].insert(out[w].end(), r, r + n);
            }
            // All slots are compared, including those past the mode count, so a kernel that writes
            // beyond the last mode differently is noticed.
            states[w].assign(v.modeRe, v.modeRe + kBodyMaxModes);
            states[w].insert(states[w].end(), v.modeIm, v.modeIm + kBodyMaxModes);
        }
        ASSERT_EQ(out[0].size(), out[1].size());
        float peak = 0.0f;
        for (float x : out[0]) peak = std::max(peak, std::fabs(x));
        // Without this, two silent outputs would pass the comparison.
        EXPECT_GT(peak, 1e-4f) << modes << " modes";
        // Comparing bytes is stricter than comparing floats: 0 and -0 count as different.
        EXPECT_EQ(std::memcmp(out[0].data(), out[1].data(), out[0].size() * sizeof(float)), 0)
            << modes << " modes";
        EXPECT_EQ(std::memcmp(states[0].data(), states[1].data(), states[0].size() * sizeof(float)), 0)
            << modes << " modes";
    }
    setWideKernels(was);
}

TEST(BodyModel, CalibrationIsDeterministicAndClamped) {
    auto a = buildBuiltInBody(18);
    auto b = buildBuiltInBody(18);
    EXPECT_EQ(a->gain[0], b->gain[0]);
    EXPECT_EQ(a->gain[1], b->gain[1]);
    BodyModel again = *a;
    // Calibrating an already calibrated copy must give the same gains, so the result may not
    // depend on the gains already stored.
    again.calibrate();
    EXPECT_EQ(again.gain[0], a->gain[0]);
    EXPECT_EQ(again.gain[1], a->gain[1]);

    // A nearly silent body hits the upper clamps; no modes leaves {1, 1}.
    BodyModel quiet = *a;
    quiet.modeAmp[0] = quiet.modeAmp[1] = 1e-7f;
    // Byte 0 decodes to 0.0, so this silences the sample data.
    std::memset(quiet.samples, 0, sizeof quiet.samples);
    quiet.calibrate();
    EXPECT_EQ(quiet.gain[1], 12.0f);
    EXPECT_EQ(quiet.gain[0], 30.0f);
    BodyModel none;
    // A value other than 1 shows that calibration writes the neutral gains itself and does not
    // merely leave them alone.
    none.gain[0] = 5.0f;
    none.calibrate();
    EXPECT_EQ(none.gain[0], 1.0f);
    EXPECT_EQ(none.gain[1], 1.0f);
}

TEST(BodyModel, MeasurementOfTheStrikeRunIsAPeakWindow) {
    auto m = buildBuiltInBody(15);
    float peak = 0.0f;
    const double p = measureBodyResponse(*m, true, peak);
    EXPECT_GT(p, 0.0);
    EXPECT_GT(peak, 0.0f);
    float peak2 = 0.0f;
    // Exact equality: a second measurement may not be influenced by anything the first one left
    // behind.
    EXPECT_EQ(measureBodyResponse(*m, true, peak2), p);
    EXPECT_EQ(peak2, peak);
}

// The tone holds 24 band bytes per frame. Byte 192 stands for 0 dB, one step is 0.25 dB, and byte
// 0 is silence.
MorphSource recordingOf(const char* name, int frames, uint8_t byte) {
    MorphSource s;
    std::strncpy(s.name, name, 39);
    s.frameCount = frames;
    s.tone.assign(static_cast<size_t>(frames) * 24, byte);
    return s;
}

// Up to two frames are too few for a fit even at full level, and 40 frames of byte 0 are long
// enough but silent. Both end in the same fallback: no modes and fixed grain times.
TEST(BodyForRecording, TooShortOrSilentGivesNoModes) {
    const struct {
        int frames;
        uint8_t byte;
    } cases[] = {{0, 192}, {1, 192}, {2, 192}, {40, 0}};
    for (const auto& c : cases) {
        BodyModelPtr m = bodyForRecording(recordingOf("My take", c.frames, c.byte));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->modeCount, 0) << c.frames;
        EXPECT_EQ(m->grainPeakTime, 0.01f);
        EXPECT_EQ(m->grainDecay, 0.3f);
    }
}

TEST(BodyForRecording, BuiltInNameGivesTheCachedBody) {
    BodyModelPtr m = bodyForRecording(recordingOf("Grand Piano", 5, 10));
    // Comparing pointers proves that the shared body is returned. The five quiet frames passed in
    // have no influence on it.
    EXPECT_EQ(m.get(), builtInBodyModel(15).get());
    // Names are compared exactly.
    BodyModelPtr other = bodyForRecording(recordingOf("grand piano", 5, 192));
    EXPECT_NE(other.get(), builtInBodyModel(15).get());
}

TEST(BodyForRecording, FittedBodyIsHarmonicAndInRange) {
    MorphSource s = recordingOf("My take", 20, 192);
    // Each band is 4 steps, or 1 dB, below the one before: from +2 dB in band 0 to -21 dB in band
    // 23.
    for (int f = 0; f < 20; ++f)
        for (int k = 0; k < 24; ++k) s.tone[f * 24 + k] = static_cast<uint8_t>(200 - 4 * k);
    BodyModelPtr m = bodyForRecording(s);
    ASSERT_EQ(m->modeCount, 24);
    EXPECT_EQ(m->sustainShare, 1.0f);
    EXPECT_EQ(m->f0, 220.0f);
    double sum = 0.0;
    for (int n = 0; n < 24; ++n) {
        EXPECT_EQ(m->modeRatio[n], n + 1.0f);
        // Higher modes die away faster: 0.34 s for the first, 0.17 s for the fourth.
        EXPECT_NEAR(m->modeDecay[n], 0.34 / std::sqrt(n + 1.0), 1e-6);
        sum += m->modeAmp[n] * m->modeAmp[n];
    }
    // The amplitudes are normalised so that their squares add up to 1.
    EXPECT_NEAR(sum, 1.0, 1e-5);
    EXPECT_GT(m->modeAmp[0], m->modeAmp[10]);
    for (float e : m->envelopeDb) EXPECT_TRUE(e >= -60.0f && e <= 20.0f);
    EXPECT_GE(m->gain[1], 0.05f);
    EXPECT_LE(m->gain[1], 12.0f);
    // The strike fades out over its 6,144 samples; the grain source does not.
    EXPECT_EQ(m->samples[6143] & 127, 0);
}

// Writes the lowest byte first whatever the host's byte order: 1.0f is 0x3F800000 and becomes 00
// 00 80 3F.
std::vector<uint8_t> floatBytes(std::initializer_list<float> values) {
    std::vector<uint8_t> out;
    for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    return out;
}

TEST(ReadCheckedFloats, BoundsAndNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::vector<float> values;
        bool ok;
    } cases[] = {
        {{0.01f, 100.0f, 5.0f}, true},  // the ends themselves are accepted
        {{0.0099f, 5.0f}, false},
        {{5.0f, 100.01f}, false},
        {{5.0f, nan}, false},
        {{-std::numeric_limits<float>::infinity()}, false},
        {{}, true},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes;
        for (float v : c.values) {
            auto b = floatBytes({v});
            bytes.insert(bytes.end(), b.begin(), b.end());
        }
        // A reader that took everything available, not just the requested count, would move past
        // the expected position.
        bytes.push_back(0xAB);  // one byte more than the floats
        ByteReader reader{bytes.data(), bytes.size(), 0};
        float out[8];
        EXPECT_EQ(readCheckedFloats(reader, out, static_cast<int32_t>(c.values.size()), 0.01f, 100.0f), c.ok);
        // The position moves by four bytes per value in every case, so a rejected value does not
        // shift whatever is read next.
        EXPECT_EQ(reader.pos, c.values.size() * 4);  // consumed even when a check fails
    }
}

TEST(ReadCheckedFloats, ShortInputReadsNothing) {
    auto bytes = floatBytes({1.0f, 2.0f});
    // Seven bytes cannot hold two floats. The call has to refuse before touching the position or
    // the output, which the 7.0 markers would reveal.
    ByteReader reader{bytes.data(), bytes.size() - 1, 0};
    float out[2] = {7.0f, 7.0f};
    EXPECT_FALSE(readCheckedFloats(reader, out, 2, 0.0f, 10.0f));
    EXPECT_EQ(reader.pos, 0u);
    EXPECT_EQ(out[0], 7.0f);
    // A negative count is refused rather than treated as an empty list.
    EXPECT_FALSE(readCheckedFloats(reader, out, -1, 0.0f, 10.0f));
}

// The engine's morph members, for exercising the hand-off on its own.
struct Holder {
    // installMorphSource reaches these members by name, so the names have to match what it uses.
    // Published is the index of the newest slot, and in use is the one the reader currently holds.
    std::mutex morphSourceLock;
    MorphSource morphSource;
    MorphSlot morphSlots[4];
    std::atomic<int32_t> morphSlotPublished{0};
    std::atomic<int32_t> morphSlotInUse{0};
};

// Derives every field from k, so parts of two different sources cannot pass for one. For k = 1
// that is 3 frames, tone byte 2, f0 1 and 2 modes. Byte 0 is avoided because silence has a level
// of its own.
MorphSource numbered(int k) {
    MorphSource s = recordingOf("numbered", 2 + k % 50, static_cast<uint8_t>(1 + k % 250));
    auto body = std::make_shared<BodyModel>();
    body->f0 = static_cast<float>(k);
    body->modeCount = 1 + k % 32;
    s.body = body;
    return s;
}

// What a reader must see in a slot published from numbered(k), for some k.
bool consistent(const MorphSlot& slot) {
    if (!slot.body) return false;
    // The f0 names the source, and everything else in the slot must agree with it. For k = 1 the
    // band level is (2 - 192) x 0.25 / 6.0206 = -7.89.
    const int k = static_cast<int>(slot.body->f0);
    if (slot.body->modeCount != 1 + k % 32 || slot.frameCount != 2 + k % 50) return false;
    if (slot.bandLevels.size() != static_cast<size_t>(slot.frameCount) * 24) return false;
    if (slot.frameLevels.size() != static_cast<size_t>(slot.frameCount)) return false;
    const float level = (static_cast<float>(1 + k % 250) - 192.0f) * 0.25f / 6.0206f;
    for (float v : slot.bandLevels)
        if (v != level) return false;
    return true;
}

TEST(MorphSlots, StalledReaderKeepsItsSlot) {
    Holder h;
    installMorphSource(h, numbered(1));
    const int d = acknowledgeMorphSlot(h.morphSlotPublished, h.morphSlotInUse);
    const MorphSlot& seen = h.morphSlots[d];
    const BodyModel* body = seen.body.get();
    // Five installs with four slots force the writer to reuse slots while one is held, and it must
    // pass over that one.
    for (int k = 2; k <= 6; ++k) installMorphSource(h, numbered(k));
    EXPECT_EQ(h.morphSlotInUse.load(), d);
    EXPECT_EQ(seen.body.get(), body);
    EXPECT_TRUE(consistent(seen));
    EXPECT_EQ(seen.body->f0, 1.0f);
    // The next pick-up gets the last one published.
    const int e = acknowledgeMorphSlot(h.morphSlotPublished, h.morphSlotInUse);
    // Sources 2 to 5 are skipped: a reader gets the newest source, not a queue of them.
    EXPECT_EQ(h.morphSlots[e].body->f0, 6.0f);
    EXPECT_EQ(h.morphSource.body->f0, 6.0f);
}

TEST(MorphSlotsStress, ReaderSeesOnlyCompleteSources) {
    Holder h;
    // Installed before the reader starts, because a slot without a body counts as bad.
    installMorphSource(h, numbered(0));
    std::atomic<bool> done{false};
    std::atomic<int> bad{0};
    std::thread reader([&] {
        int chunks = 0;
        // The minimum of 100 rounds makes the reader do real work even if the writers finish
        // first.
        while (!done.load() || chunks < 100) {
            const int d = acknowledgeMorphSlot(h.morphSlotPublished, h.morphSlotInUse);
            if (!consistent(h.morphSlots[d])) bad.fetch_add(1);
            ++chunks;
        }
    });
    std::thread writer2([&] {
        // A second writer with its own range of k, so installs also compete with each other and
        // not just with the reader.
        for (int k = 1000; k < 1600; ++k) installMorphSource(h, numbered(k));
    });
    for (int k = 1; k < 600; ++k) installMorphSource(h, numbered(k));
    // Both writers must be finished before done is set, or the reader could stop while sources are
    // still changing.
    writer2.join();
    done.store(true);
    reader.join();
    EXPECT_EQ(bad.load(), 0);
}

TEST(MorphSlots, SlotLevelsFromTheToneBytes) {
    MorphSource s = recordingOf("x", 2, 192);
    s.tone[0] = 0;    // silence
    s.tone[1] = 216;  // +6 dB
    MorphSlot slot;
    fillMorphSlot(slot, s);
    EXPECT_EQ(slot.bandLevels[0], -8.0f);
    // 24 steps above 192 are 6 dB, and dividing by 6.0206 dB per doubling gives 0.9966. Levels are
    // thus base-2 logarithms of amplitude.
    EXPECT_NEAR(slot.bandLevels[1], 6.0 / 6.0206, 1e-6);
    EXPECT_EQ(slot.bandLevels[2], 0.0f);
    EXPECT_NEAR(slot.frameLevels[1], 0.5 * std::log2(1.0 + 1e-9), 1e-6);
    // A tone shorter than its frame count is cut to the bytes there are.
    s.frameCount = 9;
    fillMorphSlot(slot, s);
    // The tone has 48 bytes, which is 2 frames of 24, whereas the claimed 9 frames would need 216.
    EXPECT_EQ(slot.frameCount, 2);
}

// The engine renders with Morph on while another thread keeps installing
// recordings: every chunk plays one complete recording and stays finite.
TEST(MorphSynthStress, RenderWhileRecordingsChange) {
    const int rows[] = {15, 18, 29, 12, 9};
    for (int r : rows) builtInBodyModel(r);  // built before the race starts
    auto synth = std::make_unique<Synth>();
    synth->setSampleRate(48000.0);
    synth->params[pid::MorphMode].store(1.0f);  // Loop
    synth->params[pid::MorphAmount].store(1.0f);
    synth->params[pid::MorphBody].store(0.8f);
    NoteInfo note;
    note.pitch = 6000.0f;
    note.gainLeft = note.gainRight = 0.5f;
    synth->startVoice(0, note);
    note.pitch = 6700.0f;
    synth->startVoice(1, note);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int k = 0; k < 60; ++k) {
            MorphSource s = builtInRecording(rows[k % 5]);
            // Nine of the 60 installs come without a body, so the render also meets changes
            // between having one and having none.
            if (k % 7 == 3) s.body.reset();  // a recording without a body
            synth->setMorphSource(s);
        }
        done.store(true);
    });
    float left[256], right[256];
    int chunks = 0;
    bool finite = true;
    // Renders for as long as the writer is busy, and at least 40 chunks in case it finishes early.
    while (!done.load() || chunks < 40) {
        synth->render(left, right, 256);
        for (int i = 0; i < 256; ++i) finite = finite && std::isfinite(left[i]) && std::isfinite(right[i]);
        ++chunks;
    }
    // The writer uses the synth, so it has to end before the synth is destroyed.
    writer.join();
    EXPECT_TRUE(finite);
}

TEST(MorphSynth, NewEngineCarriesGrandPiano) {
    auto synth = std::make_unique<Synth>();
    // The stored source is read under its lock, as an install would write it.
    std::lock_guard<std::mutex> guard(synth->morphSourceLock);
    EXPECT_STREQ(synth->morphSource.name, "Grand Piano");
    EXPECT_EQ(synth->morphSource.frameCount, 299);
    EXPECT_EQ(synth->morphSource.body.get(), builtInBodyModel(15).get());
    const int d = synth->morphSlotPublished.load();
    // The published slot must carry the same shared body, so that the first render already has the
    // recording.
    EXPECT_EQ(synth->morphSlots[d].body.get(), builtInBodyModel(15).get());
    EXPECT_EQ(synth->morphSlots[d].frameCount, 299);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {


// Full sustain and grain level make grains audible. Since 37 is odd, i * 37 modulo 256 runs
// through all 256 sample codes before it repeats.
std::shared_ptr<BodyModel> grainyModel() {
    auto m = std::make_shared<BodyModel>();
    m->modeCount = 1;
    m->modeRatio[0] = 1.0f;
    m->modeAmp[0] = 1.0f;
    m->modeDecay[0] = 1.0f;
    m->sustainShare = 1.0f;
    m->grainLevel = 1.0f;
    m->grainPeakTime = 0.02f;
    m->grainDecay = 1.0f;
    m->f0 = 261.6f;
    for (int i = 0; i < kBodySampleBytes; ++i) m->samples[i] = static_cast<uint8_t>(i * 37);
    return m;
}

// While grains are off the onsets fall behind; the backlog stays bounded, so
// a long stretch without grains neither costs a long catch-up nor overflows,
// and when grains return all four free ones still start in that block.
TEST(BodyVoice, GrainBacklogStaysBounded) {
    const double fs = 44100.0;
    const auto m = grainyModel();
    BodyVoice v;
    uint32_t rng = 4321;
    v.start(*m, 0.8f, rng, fs);
    float exc[16] = {}, l[16], r[16];
    for (int b = 0; b < 30000; ++b) {  // 10.9 s with Grain 0
        std::memset(l, 0, sizeof l);
        std::memset(r, 0, sizeof r);
        v.render(*m, exc, l, r, 16, 261.6f, fs, 1.0f, 0.5f, 0.0f, 1.0f, 99.0f, 0.0f, rng);
    }
    // The backlog stops at one second plus one block. Without a bound it could reach about
    // -480,000 frames here.
    EXPECT_GE(v.nextGrain, -static_cast<int32_t>(fs) - 16);
    std::memset(l, 0, sizeof l);
    std::memset(r, 0, sizeof r);
    v.render(*m, exc, l, r, 16, 261.6f, fs, 1.0f, 0.5f, 0.5f, 1.0f, 99.0f, 0.0f, rng);
    // All four grains must be sounding already: frames left to play and no delay still to wait
    // for.
    for (const BodyGrain& g : v.grains) {
        EXPECT_GT(g.remaining, 0);
        EXPECT_LE(g.delay, 0);
    }
    // The whole backlog has to be worked off within that one block, leaving the next onset in the
    // future.
    EXPECT_GE(v.nextGrain, 0);
}

// The decode table is reached from the audio thread and the workers: it must
// not be able to throw there.
static_assert(noexcept(muLawTable()));

// A morph sound (Stab and Loop, body with strike and grains, tone shift)
// renders without allocating, also after a new recording was installed.
TEST(MorphSynth, MorphRendersWithoutAllocating) {
    for (bool multi : {false, true}) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        s->params[pid::MorphAmount].store(0.9f);
        s->params[pid::MorphBody].store(0.7f);
        s->params[pid::MorphGrain].store(0.6f);
        s->params[pid::MorphToneShift].store(0.7f);
        s->setMultiCore(multi);
        // Allocated before counting starts, like the two recordings below.
        std::vector<float> l(1024), r(1024);
        const MorphSource gong = builtInRecording(9);
        const MorphSource flute = builtInRecording(29);
        long allocated = 0;
        for (int round = 0; round < 6; ++round) {
            s->params[pid::MorphMode].store(round % 2 ? 1.0f : 0.5f);  // Loop, Stab
            // Rounds 1 and 4 install the first recording and the others the second, so both are
            // heard in Loop as well as in Stab.
            s->setMorphSource(round % 3 == 1 ? gong : flute);
            // Installing may allocate, so it and the block that takes over the new slot stay
            // outside the counted stretch.
            s->render(l.data(), r.data(), 16);  // picks up the new recording
            const long before = test_support::allocationCount();
            for (int v = 0; v < 8; ++v) {
                NoteInfo n;
                n.pitch = float(4800 + 170 * v + 50 * round);
                n.gainLeft = n.gainRight = 0.2f;
                s->startVoice((round * 8 + v) % kMaxVoices, n);
            }
            s->render(l.data(), r.data(), 1024);
            // Releasing half of the new voices makes the next render cover held and released notes
            // together.
            for (int v = 0; v < 4; ++v) s->releaseVoice((round * 8 + v) % kMaxVoices);
            // 777 is 48 blocks of 16 and 9 frames more, so a short last block is covered too.
            s->render(l.data(), r.data(), 777);
            // Read before the checks below, whose own allocations must not be counted.
            allocated += test_support::allocationCount() - before;
            EXPECT_GT(s->morphShaper.fade, 0.0f);  // the shaper and the bodies were on
            for (float x : l) ASSERT_TRUE(std::isfinite(x));
        }
        EXPECT_EQ(allocated, 0) << (multi ? "multicore" : "serial");
    }
}


}  // namespace
}  // namespace engine
