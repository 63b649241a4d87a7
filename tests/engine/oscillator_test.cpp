#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <complex>
#include <vector>

#include "engine/oscillator.h"
#include "engine/unison.h"

using namespace engine;

namespace {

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
    EXPECT_LT(bl, 2e-3) << "aliasing share " << bl;
    EXPECT_LT(bl, raw / 10.0) << "band limited " << bl << ", naive " << raw;
}

TEST(Oscillator, WaveShapesAtLowPitch)
{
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
        for (float v : x)
            EXPECT_LE(std::fabs(v), 1.1f);
    }
}

TEST(Oscillator, PulseHasNoDcAtAnyWidth)
{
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
        osc = start;
        float l[16] = {}, r[16] = {};
        renderOscStack(osc, 0, layout, kind, 0.8f, 0.6f, 0.3f, inc, det, 0.0f, DrawnTables{}, l, r, 16);
        for (int k = 0; k < 16; ++k) {
            double refL = 0.0;
            for (int i = 0; i < layout.voiceCount; ++i) {
                const float f = std::min(layout.frequencyRatio[i] * inc * (1.0f + layout.detune[i] * det), 0.45f);
                const uint32_t step = uint32_t(int64_t(f * 4294967296.0f));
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

#include "engine/control.h"
#include "engine/params.h"
#include "engine/voice.h"
#include "engine/simd.h"
#include "engine/synth.h"

namespace {

struct OscRig {
    ControlFrame frame;
    UnisonLayout layouts[3];
    Voice v;
    NoteInfo note;
    OscRig()
    {
        for (int i = 0; i < kParamCount; ++i)
            frame.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        frame.sampleRate = 48000.0;
        frame.filterAttackCoeff = 1.0f;
        relayout();
        note.pitch = 6000.0f;
        v.init(note, 5, 6000.0f, 1.0f);
    }
    void relayout()
    {
        for (int a = 0; a < 3; ++a) {
            const OscillatorParams& op = kOscillatorParams[a];
            computeUnisonLayout(layouts[a], int(frame.plain[op.voices]), 0, 0, frame.plain[op.mix], frame.plain[op.width],
                                frame.plain[op.level] * (a == 0 ? 0.42f : 0.55f), a > 0);
            frame.layouts[a] = &layouts[a];
        }
    }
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
    rig.frame.plain[pid::Osc2Separation] = 1.0f;
    rig.relayout();
    // Over many whole cycles, the left channel is high a fifth of the time, the right four fifths.
    int highL = 0, highR = 0, total = 0;
    for (int blk = 0; blk < 300; ++blk) {
        const VoiceBlock b = rig.block();
        for (int k = 0; k < 16; ++k, ++total) {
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
    EXPECT_NEAR(rig.v.pitchHz, 440.0f, 1e-3f);
    rig.frame.bendCents = 1200.0f;
    rig.block();
    EXPECT_NEAR(rig.v.pitchHz, 880.0f, 1e-2f);
}

TEST(Oscillator, DrawnReadsItsLevelAndCrossFades)
{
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
    const Case cases[] = {{nullptr, 1.0f, 1.0f, 0.0f}, {prev, 1.0f, 1.0f, 0.0f}, {prev, 0.25f, 0.25f, 0.375f}};
    for (const Case& c : cases) {
        OscUnison osc{};
        DrawnTables t;
        t.current = cur;
        t.previous = c.previous;
        t.fade = c.fade;
        float l[16] = {}, r[16] = {};
        const float inc = 1.0f / 64.0f;   // a quarter cycle every 16 frames
        renderOscStack(osc, 0, layout, WaveKind::Drawn, 1.0f, 1.0f, 0.5f, inc, 0.0f, 0.0f, t, l, r, 16);
        for (int k = 0; k < 16; ++k) {
            const float expected = c.scale * std::sin(2.0f * 3.1415927f * float(k) / 64.0f) + c.offset;
            EXPECT_NEAR(l[k], expected * layout.gainL[0], 1e-4f) << k;
        }
        EXPECT_EQ(osc.waveLevel[0], chooseWaveLevel(0, inc));
    }
}

// A sub oscillator and noise at zero level are skipped: the same sound, sample for
// sample, as when the work is forced; and the sub's phase runs on meanwhile, so that it
// comes in where it would have been when its level rises.
TEST(OscillatorSection, SkippedSilentWorkLeavesTheSoundAlone)
{
    auto render = [](bool skip) {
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
    ASSERT_EQ(skipped.size(), forced.size());
    EXPECT_EQ(std::memcmp(skipped.data(), forced.data(), skipped.size() * sizeof(float)), 0);
}
