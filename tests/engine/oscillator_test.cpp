/*
 * Tests the oscillators at three depths: single stacks from renderOscStack against spectra, known
 * wave shapes and the scalar sample functions, then a voice's whole oscillator section, then
 * complete Synth renders. Phases are 32-bit fractions of a cycle, so unsigned overflow is the
 * wrap. Phases, filter states and random seeds carry over from one block to the next, so blocks
 * have to be rendered in order, and the model near the end must draw its random numbers in the
 * voice's order. Tests that change the global kernel or skip switches set them again before they
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <complex>
#include <vector>
#include <algorithm>

#include "engine/oscillator.h"
#include "engine/unison.h"

using namespace engine;

namespace {

// Must be a power of two, since aliasShare wraps its table index with kN - 1, and a multiple of
// the 16-frame block used by renderPlain.
constexpr int kN = 4096;

UnisonLayout plainLayout()
{
    UnisonLayout l;
    computeUnisonLayout(l, 1, 0, 0, 0.0f, 0.0f, 1.0f, true);
    return l;
}

// Renders one plain oscillator (one unison voice, gain 1) for kN samples.
std::vector<float> renderPlain(WaveKind kind, float increment, float pulseWidth = 0.5f, uint32_t phase = 0)
{
    // One state for the whole run: each block takes up the phase where the last one ended, so the
    // joined blocks form one continuous wave.
    OscUnison osc{};
    osc.startPhase[0][0] = phase;
    const UnisonLayout layout = plainLayout();
    std::vector<float> out(kN);
    for (int pos = 0; pos < kN; pos += 16) {
        float l[16] = {}, r[16] = {};
        renderOscStack(osc, 0, layout, kind, 1.0f, 1.0f, pulseWidth, increment, 0.0f, 0.0f, DrawnTables{}, l, r, 16);
        for (int k = 0; k < 16; ++k)
            out[size_t(pos + k)] = l[k];
    }
    return out;
}

// Share of the signal's power that lies off the harmonics of `cycles` cycles per kN samples.
double aliasShare(const std::vector<float>& x, int cycles)
{
    // A plain Fourier sum over each bin between DC and Nyquist, both left out. The signal must
    // hold a whole number of cycles, or its own harmonics would leak into other bins and count as
    // aliasing. It must not be silent either, as the result divides by the total power.
    double harmonic = 0.0, other = 0.0;
    std::vector<double> c(kN), s(kN);
    for (int n = 0; n < kN; ++n) {
        c[size_t(n)] = std::cos(2.0 * M_PI * n / kN);
        s[size_t(n)] = std::sin(2.0 * M_PI * n / kN);
    }
    for (int k = 1; k < kN / 2; ++k) {
        double re = 0.0, im = 0.0;
        int idx = 0;
        for (int n = 0; n < kN; ++n) {
            re += x[size_t(n)] * c[size_t(idx)];
            im -= x[size_t(n)] * s[size_t(idx)];
            // Steps through the one-cycle table k entries at a time instead of computing a sine
            // per sample. For k = 3, index 4095 goes on to 4098 & 4095 = 2.
            idx = (idx + k) & (kN - 1);
        }
        const double p = re * re + im * im;
        (k % cycles == 0 ? harmonic : other) += p;
    }
    return other / (harmonic + other);
}

} // namespace

TEST(Oscillator, HighSawStaysBandLimited)
{
    // 301 cycles in 4096 samples: about 3.5 kHz at 48 kHz, harmonics above Nyquist from the 7th.
    const int cycles = 301;
    const float inc = float(cycles) / float(kN);
    const std::vector<float> saw = renderPlain(WaveKind::Saw, inc);
    // A naive ramp for comparison.
    std::vector<float> naive(kN);
    for (int n = 0; n < kN; ++n) {
        const double p = std::fmod(double(n) * inc, 1.0);
        naive[size_t(n)] = float(2.0 * p - 1.0);
    }
    const double bl = aliasShare(saw, cycles);
    const double raw = aliasShare(naive, cycles);
    // The first bound is absolute, at most 0.2 % of the power; the second asks for a tenth of what
    // an uncorrected ramp gives at the same pitch.
    EXPECT_LT(bl, 2e-3) << "aliasing share " << bl;
    EXPECT_LT(bl, raw / 10.0) << "band limited " << bl << ", naive " << raw;
}

TEST(Oscillator, WaveShapesAtLowPitch)
{
    // With 400 samples per cycle, x[100] is at phase 0.25 and x[200] at 0.5. The saw, 2p - 1, is
    // -0.5 and 0 there.
    const float inc = 1.0f / 400.0f;   // far from any correction region in mid-cycle
    struct Case {
        WaveKind kind;
        float quarter;   // value a quarter into the cycle
        float mid;       // value just past half
    };
    const Case cases[] = {
        {WaveKind::Saw, -0.5f, 0.0f},
        {WaveKind::Triangle, 0.0f, 1.0f},
        {WaveKind::Sine, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const std::vector<float> x = renderPlain(c.kind, inc);
        EXPECT_NEAR(x[100], c.quarter, 2e-3f) << int(c.kind);
        EXPECT_NEAR(x[200], c.mid, 5e-3f) << int(c.kind);   // the corner is rounded by its correction
        // The slack above 1 leaves room for the corrections near edges and corners.
        for (float v : x)
            EXPECT_LE(std::fabs(v), 1.1f);
    }
}

TEST(Oscillator, PulseHasNoDcAtAnyWidth)
{
    // A cycle is then exactly 64 samples, so the sum covers whole cycles and any mean left over is
    // real DC.
    const int cycles = 64;   // whole cycles in the window
    for (float width : {0.2f, 0.5f, 0.8f}) {
        const std::vector<float> x = renderPlain(WaveKind::Pulse, float(cycles) / kN, width);
        double sum = 0.0;
        for (float v : x)
            sum += v;
        EXPECT_NEAR(sum / kN, 0.0, 2e-3) << width;
        // High for the first `width` of the cycle at 2 - 2 width, low at -2 width.
        EXPECT_NEAR(x[size_t(kN / cycles * width / 2)], 2.0f - 2.0f * width, 1e-3f);
        EXPECT_NEAR(x[size_t(kN / cycles * (1.0f + width) / 2)], -2.0f * width, 1e-3f);
    }
}

TEST(Oscillator, LevelTableSearch)
{
    const float* limit = waveLevelLimits();
    EXPECT_FLOAT_EQ(limit[0], 1.0f / 2046.0f);
    // The result may not depend on where the search starts, be it below, above or at the answer. A
    // limit belongs to its own level: exactly limit[4] gives 4, a little more gives 5. The
    // increment 0.45 lies above limit[19], about 0.354, and still stays at level 19.
    for (int start : {0, 7, 19}) {
        EXPECT_EQ(chooseWaveLevel(start, limit[0] * 0.5f), 0);
        EXPECT_EQ(chooseWaveLevel(start, limit[4]), 4);
        EXPECT_EQ(chooseWaveLevel(start, limit[4] * 1.001f), 5);
        EXPECT_EQ(chooseWaveLevel(start, 0.45f), 19);
    }
}

TEST(Oscillator, IncrementsAreClampedAndPhasesAdvance)
{
    OscUnison osc{};
    UnisonLayout layout;
    computeUnisonLayout(layout, 4, 1, 0, 0.5f, 0.5f, 1.0f, true);
    float l[16] = {}, r[16] = {};
    // An increment of 2 cycles per sample is far over the limit, so the four detuned voices all
    // end up at 0.45 and take the same step.
    renderOscStack(osc, 0, layout, WaveKind::Saw, 1.0f, 1.0f, 0.5f, 2.0f, 1.0f, 0.0f, DrawnTables{}, l, r, 16);
    const uint32_t maxStep = uint32_t(0.45f * 4294967296.0f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(osc.startPhase[0][i], uint32_t(maxStep * 16u)) << i;
    for (int k = 0; k < 16; ++k) {
        EXPECT_TRUE(std::isfinite(l[k]));
        EXPECT_TRUE(std::isfinite(r[k]));
    }
    // Set B stays where it was.
    for (int i = 0; i < kMaxUnison; ++i)
        EXPECT_EQ(osc.startPhase[1][i], 0u);
}

TEST(Oscillator, VectorStackMatchesScalarReference)
{
    OscUnison osc{};
    UnisonLayout layout;
    computeUnisonLayout(layout, 7, 0, 5, 0.7f, 0.7f, 1.0f, true);
    for (int i = 0; i < kMaxUnison; ++i)
        osc.startPhase[0][i] = 0x12345678u * uint32_t(i + 1);
    const OscUnison start = osc;
    const float inc = 0.013f, det = 0.3f;
    for (WaveKind kind : {WaveKind::Saw, WaveKind::Pulse, WaveKind::Triangle, WaveKind::Sine}) {
        // Each wave starts again from the same phases, which the reference also reads from the
        // untouched copy.
        osc = start;
        float l[16] = {}, r[16] = {};
        renderOscStack(osc, 0, layout, kind, 0.8f, 0.6f, 0.3f, inc, det, 0.0f, DrawnTables{}, l, r, 16);
        for (int k = 0; k < 16; ++k) {
            double refL = 0.0;
            for (int i = 0; i < layout.voiceCount; ++i) {
                const float f = std::min(layout.frequencyRatio[i] * inc * (1.0f + layout.detune[i] * det), 0.45f);
                const uint32_t step = uint32_t(int64_t(f * 4294967296.0f));
                // Computes the phase at frame k directly rather than by adding up. Both agree
                // exactly, because the arithmetic is modulo 2^32.
                const uint32_t p = start.startPhase[0][i] + step * uint32_t(k);
                const float b = 0.5f / f;
                float s = 0.0f;
                switch (kind) {
                case WaveKind::Saw: s = sawSample(p, b); break;
                case WaveKind::Pulse: s = pulseSample(p, uint32_t(uint64_t(0.3f * 4294967040.0f)), b); break;
                case WaveKind::Triangle: s = triangleSample(p, b, f); break;
                default: s = sineSample(p); break;
                }
                refL += double(layout.gainL[i] * 0.8f) * s;
            }
            EXPECT_NEAR(l[k], refL, 1e-5) << int(kind) << " frame " << k;
        }
    }
}


#include "engine/simd.h"

// The wide kernels skip the saw's wrap correction for lanes far from the wrap; the
// four-lane kernels test every lane exactly. Phases right at, before and after the wrap,
// over increments from almost nothing to the 0.45 limit, stacks of 16 and solo voices:
// both give the same bits.
TEST(Oscillator, WideSawMatchesFourLanesAtTheWrap)
{
    if (!wideKernelsSupported())
        GTEST_SKIP() << "no AVX2";
    // The kernel choice is global, so it is kept here and put back at the end for the tests that
    // follow.
    const bool was = wideKernels();
    const float increments[] = {1e-12f, 3e-9f, 2e-6f, 0.0004f, 0.013f, 0.1249f, 0.2501f, 0.33f, 0.45f};
    for (int voices : {16, 1}) {
        UnisonLayout layout;
        computeUnisonLayout(layout, voices, 0, 0, 0.7f, 0.7f, 1.0f, false);
        for (float inc : increments) {
            for (WaveKind kind : {WaveKind::Saw, WaveKind::Pulse}) {
                OscUnison start{};
                const uint32_t step = uint32_t(uint64_t(double(inc) * 4294967296.0));
                // Lane i starts a few steps (and a few units) before or after the wrap.
                for (int i = 0; i < kMaxUnison; ++i) {
                    const int64_t steps = int64_t(i % 5) - 2;
                    const int64_t units = int64_t(i % 3) * 97 - 97;
                    // Unit offsets alone would not do for large steps, nor step offsets for tiny
                    // ones: at 1e-12 the step is 0 and the units -97, 0 and 97 are all that
                    // differs. Lane 7 gets 0 steps and 0 units, exactly the wrap; lane 0 starts
                    // three steps and 97 units before it. Negative sums turn into phases just
                    // under a full cycle.
                    start.startPhase[0][i] = uint32_t(int64_t(step) * steps * 3 / 2 + units);
                }
                // Indexed by kernel, channel and frame.
                float out[2][2][16] = {};
                for (int w = 0; w < 2; ++w) {
                    setWideKernels(w == 1);
                    OscUnison osc = start;
                    for (int block = 0; block < 3; ++block)
                        renderOscStack(osc, 0, layout, kind, 0.8f, 0.6f, 0.37f, inc, 0.3f, 0.0f, DrawnTables{},
                                       out[w][0], out[w][1], 16);
                }
                SCOPED_TRACE(testing::Message() << "voices " << voices << " increment " << inc << " kind " << int(kind));
                // Compares bytes, so even a zero of the other sign counts as a difference.
                EXPECT_EQ(std::memcmp(out[0], out[1], sizeof(out[0])), 0);
            }
        }
    }
    setWideKernels(was);
}

#include "engine/control.h"
#include "engine/params.h"
#include "engine/voice.h"
#include "engine/simd.h"
#include "engine/synth.h"

namespace {

// The frame holds pointers to the rig's own layouts. A copied rig would still point into the
// original, so tests should create one and use it in place.
struct OscRig {
    ControlFrame frame;
    UnisonLayout layouts[3];
    Voice v;
    NoteInfo note;
    OscRig()
    {
        // The defaults must be in place before relayout reads them, and the layouts before the
        // first block is rendered.
        for (int i = 0; i < kParamCount; ++i)
            frame.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        frame.sampleRate = 48000.0;
        frame.filterAttackCoeff = 1.0f;
        relayout();
        note.pitch = 6000.0f;
        v.init(note, 5, 6000.0f, 1.0f);
    }
    // Has to be called again after a change to an oscillator's level, voices, mix or width, since
    // these are built into the layout and renderOscillators sees only the frame's pointers. Wave,
    // pulse width or separation need no new layout.
    void relayout()
    {
        for (int a = 0; a < 3; ++a) {
            const OscillatorParams& op = kOscillatorParams[a];
            computeUnisonLayout(layouts[a], int(frame.plain[op.voices]), 0, 0, frame.plain[op.mix], frame.plain[op.width],
                                frame.plain[op.level] * (a == 0 ? 0.42f : 0.55f), a > 0);
            frame.layouts[a] = &layouts[a];
        }
    }
    // Renders the next 16 frames and moves the voice on, so successive calls give successive
    // pieces of one note.
    VoiceBlock block()
    {
        VoiceBlock b{};
        v.renderOscillators(b, 16, note, frame);
        return b;
    }
};

} // namespace

TEST(OscillatorSection, SilentOscillatorsKeepTheirPhases)
{
    OscRig rig;
    rig.frame.plain[pid::Osc1Level] = 0.0f;
    rig.relayout();
    const uint32_t before = rig.v.osc[0].startPhase[0][3];
    const VoiceBlock b = rig.block();
    // Equal to the bit: a silent oscillator is skipped rather than rendered with gain 0, which
    // would move its phases.
    EXPECT_EQ(rig.v.osc[0].startPhase[0][3], before);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(b.left[k], 0.0f);
        EXPECT_EQ(b.right[k], 0.0f);
    }
}

TEST(OscillatorSection, SubAndNoiseAreMono)
{
    OscRig rig;
    rig.frame.plain[pid::Osc1Level] = 0.0f;
    rig.frame.plain[pid::SubLevel] = 1.0f;
    rig.frame.plain[pid::NoiseLevel] = 1.0f;
    rig.relayout();
    for (int blk = 0; blk < 8; ++blk) {
        const VoiceBlock b = rig.block();
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(b.left[k], b.right[k]);
            // The sub peaks at 0.6, with a tenth more allowed for its rounded edges, and the noise
            // at 0.35.
            EXPECT_LE(std::fabs(b.left[k]), 0.6f * 1.1f + 0.35f);
        }
    }
}

TEST(OscillatorSection, SeparationSplitsThePulseAcrossChannels)
{
    OscRig rig;
    rig.frame.plain[pid::Osc1Level] = 0.0f;
    rig.frame.plain[pid::Osc2Level] = 1.0f;
    rig.frame.plain[pid::Osc2Wave] = 1.0f;          // Pulse
    rig.frame.plain[pid::Osc2PulseWidth] = 20.0f;
    // At full separation the right channel comes wholly from the second set, whose pulse width is
    // 1 - 0.2 = 0.8, while the left keeps the first.
    rig.frame.plain[pid::Osc2Separation] = 1.0f;
    rig.relayout();
    // Over many whole cycles, the left channel is high a fifth of the time, the right four fifths.
    int highL = 0, highR = 0, total = 0;
    for (int blk = 0; blk < 300; ++blk) {
        const VoiceBlock b = rig.block();
        for (int k = 0; k < 16; ++k, ++total) {
            // Adds 1 for each frame above zero. The pulse is positive in its high part and
            // negative in its low part, so the count over the total is the pulse width.
            highL += b.left[k] > 0.0f;
            highR += b.right[k] > 0.0f;
        }
    }
    EXPECT_NEAR(double(highL) / total, 0.2, 0.05);
    EXPECT_NEAR(double(highR) / total, 0.8, 0.05);
}

TEST(OscillatorSection, PitchOfTheBlock)
{
    OscRig rig;
    rig.note.pitch = 6900.0f;
    rig.block();
    // 6900 cents is 440 Hz. The pitch is worked out while a block is rendered, so the bend shows
    // only after another call; 1200 cents then double it.
    EXPECT_NEAR(rig.v.pitchHz, 440.0f, 1e-3f);
    rig.frame.bendCents = 1200.0f;
    rig.block();
    EXPECT_NEAR(rig.v.pitchHz, 880.0f, 1e-2f);
}

TEST(Oscillator, DrawnReadsItsLevelAndCrossFades)
{
    // Static, as two full sets of tables would take a lot of stack. The previous table is a
    // constant 0.5, so its share of a cross-fade shows up as a plain offset.
    static float cur[kWaveLevels * kWaveLevelSize], prev[kWaveLevels * kWaveLevelSize];
    for (int lvl = 0; lvl < kWaveLevels; ++lvl)
        for (int j = 0; j < kWaveLevelSize; ++j) {
            cur[lvl * kWaveLevelSize + j] = std::sin(2.0f * 3.1415927f * float(j) / 2048.0f);
            prev[lvl * kWaveLevelSize + j] = 0.5f;
        }
    const UnisonLayout layout = plainLayout();
    struct Case {
        const float* previous;
        float fade;
        float scale, offset;   // expected = scale x sine + offset
    };
    // The fade is the current table's share. At 0.25 the expected sound is 0.25 x sine + 0.75 x
    // 0.5, hence the offset 0.375; at 1 the previous table isn't heard.
    const Case cases[] = {{nullptr, 1.0f, 1.0f, 0.0f}, {prev, 1.0f, 1.0f, 0.0f}, {prev, 0.25f, 0.25f, 0.375f}};
    for (const Case& c : cases) {
        OscUnison osc{};
        DrawnTables t;
        t.current = cur;
        t.previous = c.previous;
        t.fade = c.fade;
        float l[16] = {}, r[16] = {};
        // Each frame moves exactly 2048 / 64 = 32 table entries, so the reads land on stored
        // values and interpolation adds no error.
        const float inc = 1.0f / 64.0f;   // a quarter cycle every 16 frames
        renderOscStack(osc, 0, layout, WaveKind::Drawn, 1.0f, 1.0f, 0.5f, inc, 0.0f, 0.0f, t, l, r, 16);
        for (int k = 0; k < 16; ++k) {
            const float expected = c.scale * std::sin(2.0f * 3.1415927f * float(k) / 64.0f) + c.offset;
            EXPECT_NEAR(l[k], expected * layout.gainL[0], 1e-4f) << k;
        }
        // The stack remembers the level it used. Here it is 10: limit[10] is 32 / 2046 = 0.01564,
        // just above 1/64, while limit[9] is about 0.0111.
        EXPECT_EQ(osc.waveLevel[0], chooseWaveLevel(0, inc));
    }
}

// A sub oscillator and noise at zero level are skipped: the same sound, sample for
// sample, as when the work is forced; and the sub's phase runs on meanwhile, so that it
// comes in where it would have been when its level rises.
TEST(OscillatorSection, SkippedSilentWorkLeavesTheSoundAlone)
{
    auto render = [](bool skip) {
        // Set before the synth exists, so the whole render runs in one mode.
        setSkipsSilentWork(skip);
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        auto setPlain = [&](int p, float v) { s->params[p].store(plainToNormalized(p, v)); };
        setPlain(pid::SubLevel, 0.0f);
        setPlain(pid::NoiseLevel, 0.0f);
        std::vector<float> out, l(300), r(300);
        for (int v = 0; v < 5; ++v) {
            NoteInfo n;
            n.pitch = float(3600 + 700 * v);
            n.gainLeft = n.gainRight = 0.3f;
            s->startVoice(v, n);
        }
        for (int call = 0; call < 12; ++call) {
            if (call == 6) {   // the sub and the noise come in
                setPlain(pid::SubLevel, 0.7f);
                setPlain(pid::NoiseLevel, 0.2f);
            }
            // The lengths grow from 37 to 283 frames and then stay at 300, so calls end in the
            // middle of 16-frame blocks as well.
            const int n = 37 + 41 * call;
            s->render(l.data(), r.data(), n > 300 ? 300 : n);
            out.insert(out.end(), l.begin(), l.begin() + (n > 300 ? 300 : n));
            out.insert(out.end(), r.begin(), r.begin() + (n > 300 ? 300 : n));
        }
        return out;
    };
    const std::vector<float> skipped = render(true);
    const std::vector<float> forced = render(false);
    setSkipsSilentWork(true);
    // The sizes have to agree first, since the byte comparison reads as many values from the
    // forced render as the skipped one holds.
    ASSERT_EQ(skipped.size(), forced.size());
    EXPECT_EQ(std::memcmp(skipped.data(), forced.data(), skipped.size() * sizeof(float)), 0);
}

namespace {

constexpr double kPi = 3.141592653589793;

// Gives a value from -1 to 1 and advances the seed it is handed. The voice has two seeds, and
// taking from the wrong one shifts everything drawn later.
float unit(uint32_t& s) { return float(int32_t(nextRandom(s))) / 2147483648.0f; }

// One stack, unison voice by unison voice, with the reference samples.
void modelStack(OscUnison& osc, int set, const UnisonLayout& layout, WaveKind kind, float gL, float gR, float pw,
                float increment, float detuneAmount, float driftAmount, double* left, double* right, int n)
{
    // Whole groups of four run: the padded slots (gain 0, ratio 1) advance too.
    const int count = layout.voiceCount;
    // Rounds up to a multiple of four: 7 voices run 8 lanes, a single one runs 4. The final phase
    // check covers these spare lanes too.
    const int lanes = (count + 3) / 4 * 4;
    const uint32_t width = uint32_t(uint64_t(double(pw * 4294967040.0f)));
    for (int i = 0; i < lanes; ++i) {
        float det = layout.detune[i];
        if (layout.randomSpread)
            det = (i == 0 && (count & 1)) ? 0.0f : osc.unisonRandom[0][i] * 0.11f;
        float m = 1.0f + det * detuneAmount;
        if (driftAmount > 0.0f)
            m += osc.unisonRandom[1][i] * driftAmount;
        // The limit comes after detune and drift, as in the engine, and the correction width below
        // must use the limited value. An increment of 0.01 gives b = 50, half the samples in a
        // cycle.
        const float inc = std::min(layout.frequencyRatio[i] * increment * m, 0.45f);
        const uint32_t step = uint32_t(int64_t(inc * 4294967296.0f));
        const float b = 0.5f / inc;
        uint32_t& p = osc.startPhase[set][i];
        for (int k = 0; k < n; ++k) {
            float s = 0.0f;
            switch (kind) {
            case WaveKind::Saw: s = sawSample(p, b); break;
            case WaveKind::Pulse: s = pulseSample(p, width, b); break;
            case WaveKind::Triangle: s = triangleSample(p, b, inc); break;
            default: s = sineSample(p); break;
            }
            // The gains are multiplied as floats and only the sum is kept in double, so many
            // voices add up with little rounding error.
            left[k] += double(layout.gainL[i] * gL) * s;
            right[k] += double(layout.gainR[i] * gR) * s;
            p += step;
        }
    }
}

// The oscillator section of one block, written out step by step.
void modelBlock(Voice& v, const ControlFrame& fr, const NoteInfo& note, int n, double* outL, double* outR)
{
    const float* pl = fr.plain;
    const double sr = fr.sampleRate;
    const double T = n / sr;
    if (pl[pid::Glide] > 0.5f)
        v.glideOffset = float(v.glideOffset * std::exp(-3.0 * T / (pl[pid::Glide] * 0.001)));
    else
        v.glideOffset = 0.0f;
    const float r0 = unit(v.seed), r1 = unit(v.seed);
    // A one-pole step towards the new draw. Sixteen frames at 48 kHz give a weight of 0.0005; the
    // cap stops very long blocks from overshooting.
    const double w = std::min(1.5 * T, 1.0);
    v.driftRandom[0] += float(w * (r0 * 1.2 - v.driftRandom[0]));
    v.driftRandom[1] += float(w * (r1 * 1.2 - v.driftRandom[1]));
    bool restart = false;
    if (v.stepRetrigger && pl[pid::UnisonPhaseLock] > 0.0f) {
        v.lockPhases(pl[pid::UnisonPhaseLock]);
        restart = true;
    }
    // While sliding, a block covers T / 0.022 of the remaining way, about 1.5 % for 16 frames at
    // 48 kHz. Otherwise the offset jumps to its target at once.
    v.slideOffset += (v.slideTarget - v.slideOffset) * (v.slideOn ? float(std::min(1.0, T / 0.022)) : 1.0f);
    const double E = pl[pid::EnvelopeToPitch] * 100.0 * v.pitchEnvLevel;
    const double P = (pl[pid::LFOToPitch] + fr.vibratoCents) * fr.lfo1 + v.slideOffset + note.pitch + v.glideOffset + E +
                     fr.bendCents + fr.pitchMod;
    const double f1 = 440.0 *
                      std::exp2((v.driftRandom[0] * pl[pid::Drift] * 8.0 + (pl[pid::Osc1Octave] - 2) * 1200.0 + P - 6900.0) /
                                1200.0) /
                      sr;
    if (pl[pid::UnisonDrift] > 0.0f) {
        const uint32_t c = v.driftCursor++;
        float& d = v.osc[(c / 16) % 3].unisonRandom[1][c % 16];
        // This draw comes from the second seed, so switching unison drift on leaves the pitch
        // drift and the noise unchanged.
        const float r = unit(v.phaseSeed);
        d += float(612.0 / sr) * (r * 13.7f - d);
    }
    const float focus = pl[pid::UnisonBassFocus];
    const double F = focus > 0.0f ? std::exp2(std::clamp((P - 6000.0) / 2400.0, -2.0, 0.4) * focus) : 1.0;

    double scratchL[16] = {}, scratchR[16] = {};
    for (int k = 0; k < n; ++k)
        outL[k] = outR[k] = 0.0;
    bool sawOrPulse = false;
    for (int a = 0; a < 3; ++a) {
        const OscillatorParams& op = kOscillatorParams[a];
        if (!(pl[op.level] > 0.0f))
            continue;
        const WaveChoice wc = waveChoice(a, int(pl[op.wave]));
        const float g = pl[op.invert] > 0.5f ? -wc.gain : wc.gain;
        double f = f1;
        float t = 0.5f;
        if (a > 0) {
            const double d = a == 1 ? v.driftRandom[1] : v.driftRandom[0];
            const double c = a == 1 ? 12.0 : -10.0;
            // Semitones are rounded to whole steps while the fine tune is not: 7 semitones and 13
            // cents add 713 cents.
            const double semis = std::round(double(pl[op.semitones]));
            f = 440.0 *
                std::exp2((d * pl[pid::Drift] * c + (pl[op.octave] - 2) * 1200.0 + semis * 100.0 + pl[op.fine] + P +
                           fr.oscPitchMod[a] - 6900.0) /
                          1200.0) /
                sr;
            // A width of 30 becomes 0.30 before modulation. The limits keep the pulse from
            // closing, and 1 - t for the second set stays within them too.
            t = std::clamp(pl[op.pulseWidth] * 0.01f + fr.lfo1 * pl[pid::LFOToPulseWidth] * 0.45f + fr.pulseWidthMod, 0.03f,
                           0.97f);
        }
        const double D = pl[op.detune];
        const float detuneAmount = float((0.63 * D * D * D * D + 0.25 * D * D + 0.12 * D) * F);
        const float driftAmount = pl[pid::UnisonDrift] * 0.0081f;
        const bool toScratch = wc.kind == WaveKind::Saw || wc.kind == WaveKind::Pulse;
        // Remembers any saw or pulse in the block, so that the emphasis filter runs even if a
        // later oscillator has another wave.
        sawOrPulse = sawOrPulse || toScratch;
        double* dl = toScratch ? scratchL : outL;
        double* dr = toScratch ? scratchR : outR;
        const UnisonLayout& layout = *fr.layouts[a];
        const double S = pl[op.separation];
        if (S <= 0.0) {
            // Without separation only set 0 is rendered, so set 1 must keep its phases; the check
            // after the last block covers both sets.
            modelStack(v.osc[a], 0, layout, wc.kind, g, g, t, float(f), detuneAmount, driftAmount, dl, dr, n);
        } else {
            modelStack(v.osc[a], 0, layout, wc.kind, g, float(std::cos(S * kPi / 2) * g), t, float(f * (1 - 0.0046 * S)),
                       detuneAmount, driftAmount, dl, dr, n);
            modelStack(v.osc[a], 1, layout, wc.kind, 0.0f, float(std::sin(S * kPi / 2) * g), 1.0f - t,
                       float(f * (1 + 0.0046 * S)), detuneAmount, driftAmount, dl, dr, n);
        }
        if (a == 0 && wc.kind != WaveKind::Drawn) {
            // The cutoff follows the first oscillator's pitch at 0.7 times its frequency, so the
            // fundamental passes at each note while DC is removed.
            const double ca = std::exp(-2.0 * kPi * 0.7 * std::min(f1, 0.4));
            for (int k = 0; k < n; ++k) {
                v.highPassState[0] += float((dl[k] - v.highPassState[0]) * (1.0 - ca));
                dl[k] -= v.highPassState[0];
                v.highPassState[1] += float((dr[k] - v.highPassState[1]) * (1.0 - ca));
                dr[k] -= v.highPassState[1];
            }
        }
    }
    if (sawOrPulse || v.emphasisState[0][0] != 0.0f || v.emphasisState[1][0] != 0.0f) {
        double* outs[2] = {outL, outR};
        const double* ins[2] = {scratchL, scratchR};
        for (int ch = 0; ch < 2; ++ch)
            for (int k = 0; k < n; ++k) {
                float& x1 = v.emphasisState[ch][0];
                float& x2 = v.emphasisState[ch][1];
                // x1 and x2 are the last two inputs. They must be shifted after use, and x2 before
                // x1, or both would hold the same sample.
                outs[ch][k] += 1.21 * x1 - 0.105 * (x2 + ins[ch][k]);
                x2 = x1;
                x1 = float(ins[ch][k]);
            }
    }
    if (restart) {
        v.clickOffset[0] = float(v.lastOut[0] - outL[0]);
        v.clickOffset[1] = float(v.lastOut[1] - outR[0]);
    }
    if (v.clickOffset[0] != 0.0f || v.clickOffset[1] != 0.0f) {
        // Per-frame decay for 0.8 ms: about 0.974 at 48 kHz, so 16 frames leave some 66 % and the
        // smoothing spans several blocks. Once both offsets together fall under 1e-5 they are
        // zeroed and the loop is skipped.
        const double q = std::exp(-1.0 / (sr * 0.0008));
        for (int k = 0; k < n; ++k) {
            outL[k] += v.clickOffset[0];
            outR[k] += v.clickOffset[1];
            v.clickOffset[0] = float(v.clickOffset[0] * q);
            v.clickOffset[1] = float(v.clickOffset[1] * q);
        }
        if (std::fabs(v.clickOffset[0]) + std::fabs(v.clickOffset[1]) < 1e-5f)
            v.clickOffset[0] = v.clickOffset[1] = 0.0f;
    }
    v.lastOut[0] = float(outL[n - 1]);
    v.lastOut[1] = float(outR[n - 1]);
    // Half the first oscillator's increment puts the sub an octave below it. The same number is
    // the width of the edge correction, one sample on each side.
    const double h = std::min(0.5 * f1, 0.45);
    auto B = [h](double x) {
        if (x < h) {
            const double t = x / h;
            return 2 * t - t * t - 1;
        }
        if (x > 1 - h) {
            const double t = (x - 1) / h;
            return t * t + 2 * t + 1;
        }
        return 0.0;
    };
    const double subGain = pl[pid::SubLevel] * 0.6, noiseGain = pl[pid::NoiseLevel] * 0.35;
    for (int k = 0; k < n; ++k) {
        const double p = v.subPhase;
        double s = 0.0;
        if (subGain > 0.0)
            s = (B(p) + (p < 0.5 ? 1.0 : -1.0) - B(p >= 0.5 ? p - 0.5 : p + 0.5)) * subGain;
        // Runs outside the level test, so a sub that is faded in later is at the phase it would
        // have had anyway.
        v.subPhase += h;
        if (v.subPhase >= 1.0)
            v.subPhase -= 1.0;
        // Draws only while the noise is audible; a draw at zero level would shift the seed that
        // the next block's pitch drift uses. One draw serves both channels.
        if (noiseGain > 0.0)
            s += unit(v.seed) * noiseGain;
        outL[k] += s;
        outR[k] += s;
    }
}

// Holds up to 12 parameter changes on top of the defaults, as plain values; a negative parameter
// number ends the list early.
struct Setting {
    const char* name;
    struct Value {
        int param;
        float plain;
    } values[12];
};

const Setting kSettings[] = {
    {"init with glide, sub and noise", {{pid::Glide, 120.0f}, {pid::SubLevel, 0.5f}, {pid::NoiseLevel, 0.2f}, {-1, 0}}},
    {"square with separation, pulse and triangle",
     {{pid::Osc1Wave, 1}, {pid::Osc1Separation, 0.6f}, {pid::Osc2Level, 0.7f}, {pid::Osc2Wave, 1},
      {pid::Osc2PulseWidth, 30}, {pid::Osc2Semitones, 7}, {pid::Osc2Fine, 13}, {pid::Osc3Level, 0.5f},
      {pid::Osc3Wave, 2}, {pid::Osc3Octave, 3}, {pid::UnisonDrift, 0.5f}, {pid::UnisonBassFocus, 0.7f}}},
    {"triangle stack, separated sine, random saw",
     {{pid::Osc1Wave, 2}, {pid::Osc2Level, 0.6f}, {pid::Osc2Wave, 3}, {pid::Osc2Separation, 1.0f},
      {pid::Osc3Level, 0.4f}, {pid::Osc3Wave, 0}, {pid::Osc3Voices, 16}, {pid::Osc3Spread, 3},
      {pid::Osc3Invert, 1}, {pid::Drift, 1.0f}, {-1, 0}}},
};

} // namespace

TEST(Oscillator, SectionFollowsTheModelBlockByBlock)
{
    for (const Setting& st : kSettings) {
        ControlFrame fr;
        for (int i = 0; i < kParamCount; ++i)
            fr.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        for (const Setting::Value& val : st.values) {
            if (val.param < 0)
                break;
            fr.plain[val.param] = val.plain;
        }
        fr.plain[pid::UnisonPhaseLock] = 0.6f;   // restarts draw locked phases
        fr.sampleRate = 48000.0;
        fr.filterAttackCoeff = 0.5f;
        fr.lfo1 = 0.3f;
        UnisonLayout layouts[3];
        for (int a = 0; a < 3; ++a) {
            const OscillatorParams& op = kOscillatorParams[a];
            // These gains carry the oscillator's level, scaled by 0.42 for the first and 0.55 for
            // the others, which is why the model uses the level only to skip silent oscillators.
            computeUnisonLayout(layouts[a], int(std::lround(fr.plain[op.voices])), int(fr.plain[op.spread]),
                                int(fr.plain[op.stack]), fr.plain[op.mix], fr.plain[op.width],
                                fr.plain[op.level] * (a == 0 ? 0.42f : 0.55f), a > 0);
            fr.layouts[a] = &layouts[a];
        }
        NoteInfo note;
        note.pitch = 5700.0f;
        Voice code;
        code.init(note, 77, 5200.0f, 0.6f);   // phase lock: no start-phase choice
        code.filterEnvStage = kStageDecay;
        Voice model = code;
        // Includes lengths that are no multiple of four and a single frame, where the block's
        // first frame is also its last. The eight add up to 101 frames, so 64 blocks make 808.
        const int lengths[] = {16, 16, 7, 1, 16, 13, 16, 16};
        for (int blk = 0; blk < 64; ++blk) {
            const int n = lengths[blk % 8];
            const bool retrigger = blk == 20 || blk == 41;   // sequencer restarts with phase lock
            // Set anew for each block on both voices, so that a restart lasts one block and
            // neither voice relies on the other clearing the flag.
            code.stepRetrigger = model.stepRetrigger = retrigger ? 1 : 0;
            VoiceBlock b{};
            code.renderOscillators(b, n, note, fr);
            double L[16], R[16];
            modelBlock(model, fr, note, n, L, R);
            for (int k = 0; k < n; ++k) {
                // Stops at the first bad frame: states carry over, so later blocks would only
                // repeat the same error.
                ASSERT_NEAR(b.left[k], L[k], 2e-4 + 1e-4 * std::fabs(L[k])) << st.name << " block " << blk << " frame " << k;
                ASSERT_NEAR(b.right[k], R[k], 2e-4 + 1e-4 * std::fabs(R[k])) << st.name << " block " << blk << " frame " << k;
            }
        }
        // The unsigned difference is read as signed, so phases on either side of the wrap count as
        // close. The bound of 2^16 units is about 0.000015 of a cycle.
        for (int a = 0; a < 3; ++a)
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < kMaxUnison; ++i)
                    // Increments may differ in their last bit: the phases agree to a tiny fraction of a cycle.
                    EXPECT_LT(std::abs(int64_t(int32_t(code.osc[a].startPhase[s][i] - model.osc[a].startPhase[s][i]))),
                              int64_t(1) << 16)
                        << st.name;
        EXPECT_NEAR(code.subPhase, model.subPhase, 1e-6) << st.name;
    }
}

TEST(Oscillator, LevelLimitsAreTwoToTheHalfLevelOver2046)
{
    // Level k allows increments up to 2^(k/2) / 2046, half an octave per level; level 4 ends at
    // 4/2046, about 0.00196.
    const float* limit = waveLevelLimits();
    for (int k = 0; k < kWaveLevels; ++k)
        EXPECT_EQ(limit[k], float(std::exp2(double(k) / 2.0) / 2046.0)) << k;
}
