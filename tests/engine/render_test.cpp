#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>
#include <xmmintrin.h>
#include <string>

#include "engine/simd.h"
#include "engine/synth.h"
#include "voice_slot_trace.h"
#include "tests/support/test_allocator.h"

using namespace engine;
using engine::testing::VoiceTrace;

namespace {

struct Stereo {
    std::vector<float> l, r;
    explicit Stereo(int n) : l(size_t(n)), r(size_t(n)) {}
};

float peakOf(const std::vector<float>& x)
{
    float p = 0.0f;
    for (float v : x)
        p = std::max(p, std::fabs(v));
    return p;
}

// The output stage's DC blocker and soft limiter, as a reference for a neutral tone stage.
struct ReferenceOutput {
    float dc[2] = {0.0f, 0.0f};
    float env = 1.0f;
    void run(float& l, float& r, double rate)
    {
        const float kDc = float(18.8496 / rate);
        dc[0] += (l - dc[0]) * kDc;
        l -= dc[0];
        dc[1] += (r - dc[1]) * kDc;
        r -= dc[1];
        const float p = std::max(std::fabs(l), std::fabs(r));
        env = std::max((env - 1.0f) * float(std::exp(-1.0 / (0.12 * rate))) + 1.0f, p);
        if (env > 1.00001f) {
            const float g = (std::tanh(2.0f * (env - 1.0f)) * 0.5f + 1.0f) / env;
            l *= g;
            r *= g;
        }
    }
};

} // namespace

TEST(Render, ChunksAndEmptyCalls)
{
    auto s = std::make_unique<Synth>();
    Stereo out(1000);
    s->render(out.l.data(), out.r.data(), 1000);
    EXPECT_EQ(s->chunkFrames, 488);      // 512 + 488
    EXPECT_EQ(s->callFramesLeft, 488);
    EXPECT_EQ(s->scopeWrite.load(), 1000u);
    out.l[0] = 7.0f;
    s->render(out.l.data(), out.r.data(), 0);
    EXPECT_EQ(out.l[0], 7.0f);            // nothing written
    EXPECT_EQ(s->scopeWrite.load(), 1000u);
}

TEST(Render, SilenceSkipAndWakeUp)
{
    auto s = std::make_unique<Synth>();
    s->setSampleRate(8000.0);
    Stereo out(512);
    for (int i = 0; i < 80; ++i)   // a little over 5 s
        s->render(out.l.data(), out.r.data(), 512);
    ASSERT_GT(s->idleFrames.load(), 5.0 * 8000.0);
    const uint32_t scope = s->scopeWrite.load();
    s->params[pid::FilterCutoff].store(0.1f);
    out.l.assign(512, 1.0f);
    s->render(out.l.data(), out.r.data(), 512);
    for (float v : out.l)
        ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(s->scopeWrite.load(), scope);      // nothing ran
    EXPECT_NE(s->control.plain[pid::FilterCutoff], normalizedToPlain(pid::FilterCutoff, 0.1f));
    s->startVoice(0, VoiceTrace::note(60));
    s->render(out.l.data(), out.r.data(), 512);
    EXPECT_GT(peakOf(out.l), 1e-3f);
    EXPECT_EQ(s->idleFrames.load(), 0.0);
}

TEST(Render, MasterVolume)
{
    struct Case {
        float dB;
        float gain;
    };
    const Case cases[] = {{-36.0f, 0.0f}, {0.0f, 0.6f}, {12.0f, std::pow(10.0f, 0.6f) * 0.6f}};
    for (const Case& c : cases) {
        VoiceTrace t;
        t.setPlain(pid::MasterVolume, c.dB);
        t.on(0, 60);
        t.render(2048);
        EXPECT_NEAR(t.synth->volumeGain, c.gain, 1e-5f) << c.dB;
        if (c.gain == 0.0f)
            EXPECT_EQ(peakOf(t.left), 0.0f);
        else
            EXPECT_GT(peakOf(t.left), 0.01f);
    }
}

TEST(Render, InitNoteIsAudibleFiniteAndBelowTheCeiling)
{
    VoiceTrace t;
    t.on(0, 60);
    t.render(24000);
    t.off(0);
    t.render(24000);
    float peak = 0.0f;
    for (const auto* ch : {&t.left, &t.right})
        for (float v : *ch) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 1.5f);
    EXPECT_GT(t.synth->peakL.load(), 0.05f);
}

TEST(OutputStage, NeutralToneLeavesOnlyDcBlockerAndLimiter)
{
    auto s = std::make_unique<Synth>();
    const double rate = s->control.sampleRate;
    ReferenceOutput ref;
    std::vector<float> l(512), r(512), el(512), er(512);
    for (int k = 0; k < 512; ++k) {
        l[size_t(k)] = 2.5f * std::sin(0.05f * float(k)) + 0.3f;
        r[size_t(k)] = 0.4f * std::cos(0.11f * float(k));
        el[size_t(k)] = l[size_t(k)];
        er[size_t(k)] = r[size_t(k)];
        ref.run(el[size_t(k)], er[size_t(k)], rate);
    }
    float pl, pr;
    s->outputStage(l.data(), r.data(), 512, 0.0f, pl, pr);
    for (int k = 0; k < 512; ++k) {
        ASSERT_EQ(l[size_t(k)], el[size_t(k)]) << k;   // bit-identical to the formulas
        ASSERT_EQ(r[size_t(k)], er[size_t(k)]) << k;
    }
    EXPECT_LT(pl, 1.5f);
}

TEST(OutputStage, SteadyThreeComesOutNearTheCeilingAndDcGoes)
{
    auto s = std::make_unique<Synth>();
    std::vector<float> l(64, 3.0f), r(64, 3.0f);
    float pl, pr;
    s->outputStage(l.data(), r.data(), 64, 0.0f, pl, pr);
    EXPECT_NEAR(l[0], std::tanh(4.0f) * 0.5f + 1.0f, 2e-3f);
    // A constant is removed by the 3 Hz blocker.
    auto q = std::make_unique<Synth>();
    std::vector<float> c(512, 0.2f), d(512, 0.2f);
    for (int i = 0; i < 200; ++i) {
        std::fill(c.begin(), c.end(), 0.2f);
        std::fill(d.begin(), d.end(), 0.2f);
        q->outputStage(c.data(), d.data(), 512, 0.0f, pl, pr);
    }
    EXPECT_LT(std::fabs(c.back()), 1e-4f);
}

TEST(OutputStage, NonFiniteAndRunawaySamplesNeverLeaveAndDoNotLatch)
{
    const float bad[] = {1e6f, -3e7f, 1e30f, std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    for (float b : bad) {
        auto s = std::make_unique<Synth>();
        s->shapeMacros[0] = 0.5f;   // tone stage on, so its states see the value too
        s->macrosActive = 1;
        s->params[pid::MonoLows].store(1.0f);
        std::vector<float> l(256), r(256);
        for (int k = 0; k < 256; ++k) {
            l[size_t(k)] = 0.5f * std::sin(0.07f * float(k));
            r[size_t(k)] = -l[size_t(k)];
        }
        l[10] = b;
        float pl, pr;
        s->outputStage(l.data(), r.data(), 256, 1.0f, pl, pr);
        for (int k = 0; k < 256; ++k) {
            ASSERT_TRUE(std::isfinite(l[size_t(k)]) && std::isfinite(r[size_t(k)])) << b << " at " << k;
            ASSERT_LT(std::fabs(l[size_t(k)]), 1.5f);
        }
        EXPECT_TRUE(std::isfinite(s->limiterEnvelope));
        EXPECT_LT(s->limiterEnvelope, 2.0f) << b;
        for (float st : s->toneFilter)
            EXPECT_TRUE(std::isfinite(st));
        EXPECT_TRUE(std::isfinite(s->dcState[0]));
        EXPECT_TRUE(std::isfinite(s->monoLowsState[0]));
        EXPECT_TRUE(std::isfinite(pl));
    }
}

TEST(OutputStage, LargeOrdinaryPeaksStayBelowOnePointFive)
{
    auto s = std::make_unique<Synth>();
    std::vector<float> l(512), r(512);
    for (float a : {5.0f, 100.0f, 9.9e5f}) {
        std::fill(l.begin(), l.end(), a);
        std::fill(r.begin(), r.end(), -a);
        float pl, pr;
        s->outputStage(l.data(), r.data(), 512, 0.0f, pl, pr);
        EXPECT_LT(pl, 1.5f) << a;
        EXPECT_LT(pr, 1.5f) << a;
    }
}

TEST(OutputStage, MonoLowsRemovesLowSide)
{
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    std::vector<float> l(512), r(512);
    float side = 0.0f;
    for (int block = 0; block < 100; ++block) {
        for (int k = 0; k < 512; ++k) {
            const float x = 0.3f * std::sin(2.0f * 3.1415927f * 40.0f * float(block * 512 + k) / 48000.0f);
            l[size_t(k)] = x;
            r[size_t(k)] = -x;   // pure side at 40 Hz
        }
        float pl, pr;
        s->outputStage(l.data(), r.data(), 512, 1.0f, pl, pr);
        if (block == 99)
            side = pl;
    }
    EXPECT_GT(s->monoLowsAmount, 0.99f);
    EXPECT_LT(side, 0.3f * 0.15f);   // two one-pole high-passes at 120 Hz: about -20 dB at 40 Hz
}

TEST(OutputStage, ToneGlidesBackAndSwitchesOff)
{
    auto s = std::make_unique<Synth>();
    s->shapeMacros[0] = 1.0f;
    s->macrosActive = 1;
    std::vector<float> l(512, 0.1f), r(512, 0.1f);
    float pl, pr;
    for (int i = 0; i < 10; ++i)
        s->outputStage(l.data(), r.data(), 512, 0.0f, pl, pr);
    EXPECT_NEAR(s->toneGains[1], std::exp2(0.9f), 1e-3f);
    s->shapeMacros[0] = 0.0f;
    s->macrosActive = 0;
    for (int i = 0; i < 20; ++i)
        s->outputStage(l.data(), r.data(), 512, 0.0f, pl, pr);
    EXPECT_EQ(s->toneGains[0], 1.0f);
    EXPECT_EQ(s->toneGains[1], 1.0f);
    EXPECT_EQ(s->toneGains[2], 0.0f);
    EXPECT_EQ(s->toneGains[3], 1.0f);
}

TEST(Render, ScopeCounterWraps)
{
    auto s = std::make_unique<Synth>();
    s->scopeWrite.store(0xffffff00u);
    Stereo out(512);
    s->startVoice(0, VoiceTrace::note(60));
    s->render(out.l.data(), out.r.data(), 512);
    EXPECT_EQ(s->scopeWrite.load(), 0x100u);
    EXPECT_EQ(s->scope[(0x100u - 1u) & 4095u].load(), (out.l[511] + out.r[511]) * 0.5f);
}

TEST(Render, DispatchRule)
{
    struct Case {
        int voices, frames;
        bool parallel;
    };
    const Case cases[] = {{3, 512, false}, {4, 256, true}, {4, 255, false}, {8, 128, true}, {1, 512, false}};
    VoiceTrace t;
    t.synth->setMultiCore(true);
    if (t.synth->pool.workerCount() == 0)
        GTEST_SKIP() << "single processor";
    for (const Case& c : cases) {
        for (int v = 0; v < kMaxVoices; ++v)
            t.synth->killVoice(v);
        for (int v = 0; v < c.voices; ++v)
            t.on(v, 48 + v);
        t.render(c.frames);
        EXPECT_EQ(t.synth->chunkParallel, c.parallel ? 1 : 0) << c.voices << " voices, " << c.frames << " frames";
    }
    t.synth->setMultiCore(false);
    EXPECT_EQ(t.synth->pool.workerCount(), 0);
    EXPECT_EQ(t.synth->multiCore, 0);
}

TEST(Render, SerialAndMulticoreAgree)
{
    VoiceTrace serial, multi;
    multi.synth->setMultiCore(true);
    for (VoiceTrace* t : {&serial, &multi}) {
        t->setPlain(pid::Osc1Voices, 16.0f);
        t->set(pid::Osc2Level, 0.6f);
        t->set(pid::Osc1Separation, 0.5f);
    }
    std::vector<float> a, b;
    const int script[][3] = {{'n', 0, 48}, {'n', 1, 55}, {'n', 2, 60}, {'n', 3, 64}, {'r', 700, 0}, {'n', 4, 67},
                             {'r', 1024, 0}, {'f', 1, 0}, {'r', 333, 0},   {'n', 5, 72}, {'r', 2048, 0}};
    for (const auto& e : script) {
        for (VoiceTrace* t : {&serial, &multi}) {
            if (e[0] == 'n')
                t->on(e[1], e[2]);
            else if (e[0] == 'f')
                t->off(e[1]);
            else
                t->render(e[1]);
        }
        if (e[0] == 'r') {
            a.insert(a.end(), serial.left.begin(), serial.left.end());
            b.insert(b.end(), multi.left.begin(), multi.left.end());
        }
    }
    ASSERT_EQ(a.size(), b.size());
    double maxDiff = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        maxDiff = std::max(maxDiff, double(std::fabs(a[i] - b[i])));
    EXPECT_LT(maxDiff, 1e-4);
    EXPECT_GT(peakOf(a), 0.05f);
}

TEST(Render, SetMultiCoreTwiceStartsThreadsOnce)
{
    auto s = std::make_unique<Synth>();
    s->setMultiCore(true);
    const int n = s->pool.workerCount();
    EXPECT_LE(n, 3);
    s->setMultiCore(true);
    EXPECT_EQ(s->pool.workerCount(), n);
    EXPECT_EQ(s->multiCore, 1);
}

TEST(Render, OddVoiceCountRendersTheLastPairAlone)
{
    VoiceTrace t;
    for (int v = 0; v < 5; ++v)
        t.on(v, 50 + 2 * v);
    t.render(256);
    EXPECT_EQ(t.synth->renderCount, 5);
    for (int v = 0; v < 5; ++v)
        EXPECT_GT(t.synth->voices[v].ampLevel, 0.0) << v;
}

TEST(Render, MorphBodyAloneStillSounds)
{
    for (float mode : {0.5f, 1.0f}) {   // Stab, Loop
        VoiceTrace t;
        t.set(pid::MorphMode, mode);
        t.set(pid::MorphAmount, 1.0f);
        t.set(pid::MorphBody, 1.0f);
        t.on(0, 60);
        t.render(9600);
        float peak = 0.0f;
        for (float v : t.left) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 1e-3f) << mode;
        EXPECT_LT(peak, 1.5f);
        EXPECT_NE(t.synth->control.body, nullptr);
        EXPECT_EQ(t.synth->busBypassUsed[0], 1);   // the body went past the shaper
    }
}

TEST(Render, FlushToZeroOnlyDuringTheCall)
{
    auto s = std::make_unique<Synth>();
    const unsigned before = _mm_getcsr();
    _mm_setcsr(before & ~0x8040u);
    std::vector<float> l(64), r(64);
    s->startVoice(0, VoiceTrace::note(60));
    s->render(l.data(), r.data(), 64);
    EXPECT_EQ(_mm_getcsr() & 0x8040u, 0u);   // the caller's mode is back
    _mm_setcsr(before);
}

// Many chunks of many voices on the worker pool with note bursts in between; the
// output must match the serial render of the same script.
TEST(RenderStress, MulticoreBurstsMatchSerial)
{
    VoiceTrace serial, multi;
    multi.synth->setMultiCore(true);
    for (VoiceTrace* t : {&serial, &multi}) {
        t->setPlain(pid::Osc1Voices, 9.0f);
        t->set(pid::Osc3Level, 0.5f);
        t->setPlain(pid::AmpRelease, 30.0f);
    }
    double maxDiff = 0.0;
    int slot = 0;
    for (int round = 0; round < 60; ++round) {
        for (int k = 0; k < 6; ++k) {
            for (VoiceTrace* t : {&serial, &multi}) {
                if (round % 3 == 2)
                    t->off((slot + 17) % kMaxVoices);
                t->on(slot, 36 + (slot * 5 + round) % 48);
            }
            slot = (slot + 1) % 24;
        }
        const int frames = 128 + (round * 97) % 900;
        serial.render(frames);
        multi.render(frames);
        for (size_t i = 0; i < serial.left.size(); ++i)
            maxDiff = std::max(maxDiff, double(std::fabs(serial.left[i] - multi.left[i])));
    }
    EXPECT_LT(maxDiff, 1e-4);
}

// However many voices sound and however many threads share them, the pool's jobs
// (large groups first, then smaller ones, the voices dealt out among them) render every
// voice exactly once per block: each voice's state comes out bit for bit as in the
// serial render, and the mix agrees within rounding.
TEST(RenderStress, MulticoreJobsRenderEveryVoiceOnce)
{
    for (int workers : {1, 2, 3})
    for (int voices : {4, 5, 7, 13, 24, 30, 47, 48}) {
        VoiceTrace serial, multi;
        multi.synth->pool.start(workers);   // a running pool is kept by setMultiCore
        multi.synth->setMultiCore(true);
        if (multi.synth->pool.workerCount() != workers)
            GTEST_SKIP() << "the system gave fewer threads";
        for (VoiceTrace* t : {&serial, &multi}) {
            t->setPlain(pid::Osc1Voices, 3.0f);
            t->set(pid::Osc2Level, 0.5f);
            for (int v = 0; v < voices; ++v)
                t->on(v, 36 + (v * 7) % 48);
        }
        double maxDiff = 0.0;
        for (int frames : {512, 300, 64, 1000}) {
            serial.render(frames);
            multi.render(frames);
            EXPECT_EQ(multi.synth->chunkParallel, voices * std::min(frames, 512) >= 1024 ? 1 : 0);
            const std::string where = std::to_string(workers) + " workers, " + std::to_string(voices) + " voices, voice ";
            for (size_t i = 0; i < serial.left.size(); ++i)
                maxDiff = std::max(maxDiff, double(std::fabs(serial.left[i] - multi.left[i])));
            for (int v = 0; v < voices; ++v) {
                const Voice& a = serial.synth->voices[v];
                const Voice& b = multi.synth->voices[v];
                ASSERT_EQ(std::memcmp(&a.ampLevel, &b.ampLevel, sizeof a.ampLevel), 0) << where << v;
                ASSERT_EQ(std::memcmp(&a.filter, &b.filter, sizeof a.filter), 0) << where << v;
                ASSERT_EQ(std::memcmp(a.osc[0].startPhase, b.osc[0].startPhase, sizeof a.osc[0].startPhase), 0)
                    << where << v;
            }
        }
        EXPECT_LT(maxDiff, 1e-4) << workers << " workers, " << voices << " voices";
        EXPECT_GT(peakOf(serial.left), 0.01f);
    }
}

namespace {

// What a kernel scene may change beyond its number: the sample rate (0: 44.1 or 48 kHz
// by the scene), the lengths of the render calls, and the voice's high-pass and morph
// body (off by default).
struct SceneOptions {
    double rate = 0.0;
    std::vector<int> calls = {700, 64, 1, 333, 700};
    float highPass = 0.0f;    // Hz; 0 leaves the parameter at its default
    bool body = false;
    bool subAndNoiseLater = false;   // the sub and the noise come in after the third call
};

// A sound that works every part of the voice: scene k picks the filter and drive type,
// the three waves, stack sizes of 1 to 16, separation, sub and noise.
std::vector<float> renderKernelScene(int k, bool wide, const SceneOptions& o = SceneOptions{})
{
    setWideKernels(wide);
    auto s = std::make_unique<Synth>();
    s->setSampleRate(o.rate > 0.0 ? o.rate : k % 3 == 0 ? 44100.0 : 48000.0);
    auto setPlain = [&](int p, float v) { s->params[p].store(plainToNormalized(p, v)); };
    const float stacks[] = {1.0f, 4.0f, 7.0f, 16.0f};
    for (int a = 0; a < 3; ++a) {
        const OscillatorParams& op = kOscillatorParams[a];
        setPlain(op.level, 0.6f);
        setPlain(op.voices, stacks[(k + a) % 4]);
        setPlain(op.wave, float((k + 2 * a) % (a == 0 ? 4 : 5)));
        setPlain(op.detune, 0.2f + 0.1f * float(a));
    }
    setPlain(kOscillatorParams[1].separation, (k & 1) ? 0.5f : 0.0f);
    setPlain(kOscillatorParams[2].pulseWidth, 30.0f);
    setPlain(pid::FilterType, float(k % kFilterTypeCount));
    setPlain(pid::FilterDriveType, float(k % 4));
    setPlain(pid::FilterDrive, 0.4f);
    setPlain(pid::FilterResonance, 0.6f);
    setPlain(pid::FilterEnvelope, 0.5f);
    setPlain(pid::SubLevel, (k % 3 == 1) ? 0.5f : 0.0f);
    setPlain(pid::NoiseLevel, (k % 3 == 2) ? 0.3f : 0.0f);
    if (o.highPass > 0.0f)
        setPlain(pid::HighPass, o.highPass);
    if (o.body) {
        setPlain(pid::MorphMode, 2.0f);
        setPlain(pid::MorphAmount, 0.8f);
        setPlain(pid::MorphBody, 0.6f);
    }
    std::vector<float> out;
    int longest = 0;
    for (int call : o.calls)
        longest = std::max(longest, call);
    std::vector<float> l(static_cast<size_t>(longest)), r(static_cast<size_t>(longest));
    for (int v = 0; v < 24; ++v) {
        NoteInfo n;
        n.pitch = float(100 * (30 + 3 * v));
        n.gainLeft = n.gainRight = 0.2f;
        s->startVoice(v, n);
    }
    for (size_t c = 0; c < o.calls.size(); ++c) {
        const int call = o.calls[c];
        if (o.subAndNoiseLater && c == 3) {
            setPlain(pid::SubLevel, 0.5f);
            setPlain(pid::NoiseLevel, 0.2f);
        }
        s->render(l.data(), r.data(), call);
        out.insert(out.end(), l.begin(), l.begin() + call);
        out.insert(out.end(), r.begin(), r.begin() + call);
        if (call == 1)
            for (int v = 0; v < 24; v += 3)
                s->releaseVoice(v);
    }
    return out;
}

} // namespace

// The AVX2 kernels (stacks and filter) and the SSE2 kernels give the same bits.
TEST(Render, WideAndBaselineKernelsGiveTheSameBits)
{
    if (!wideKernelsSupported())
        GTEST_SKIP() << "the processor has no AVX2";
    const bool was = wideKernels();
    for (int k = 0; k < 2 * kFilterTypeCount; ++k) {
        const std::vector<float> wide = renderKernelScene(k, true);
        const std::vector<float> base = renderKernelScene(k, false);
        ASSERT_EQ(wide.size(), base.size());
        EXPECT_GT(peakOf(base), 0.001f) << "scene " << k;
        EXPECT_EQ(std::memcmp(wide.data(), base.data(), wide.size() * sizeof(float)), 0) << "scene " << k;
    }
    setWideKernels(was);
}

// At the lowest and the highest sample rate, in calls of 1 to 4096 frames, with the
// voice's high-pass and the morph body on in every other scene: the AVX2 and the SSE2
// kernels give the same bits, the skipped silent work (sub and noise at zero level, the
// exciter without a body) changes no sample, and every sample is finite and in range.
TEST(Render, KernelsAgreeAtTheRateLimitsAndOddCallLengths)
{
    const bool was = wideKernels();
    for (double rate : {8000.0, 400000.0}) {
        for (int k = 0; k < 6; ++k) {
            SceneOptions o;
            o.rate = rate;
            o.calls = {1, 4096, 3, 4095, 2, 17, 513};
            o.highPass = (k & 1) ? 150.0f : 0.0f;
            o.body = (k & 1) != 0;
            o.subAndNoiseLater = k % 3 == 0;
            const int scene = 5 * k + (k % 3 == 0 ? 0 : 1);   // 0 and 15 start without sub and noise
            const std::vector<float> base = renderKernelScene(scene, false, o);
            SCOPED_TRACE(::testing::Message() << rate << " Hz, scene " << scene);
            EXPECT_GT(peakOf(base), 0.001f);
            for (float x : base)
                ASSERT_TRUE(std::isfinite(x) && std::fabs(x) < 1.5f) << x;
            if (wideKernelsSupported()) {
                EXPECT_EQ(renderKernelScene(scene, true, o), base) << "AVX2";
            }
            setSkipsSilentWork(false);
            const std::vector<float> forced = renderKernelScene(scene, false, o);
            setSkipsSilentWork(true);
            EXPECT_EQ(std::memcmp(forced.data(), base.data(), base.size() * sizeof(float)), 0) << "forced work";
        }
    }
    setWideKernels(was);
}

namespace {

struct ModeCase {
    const char* name;
    float voiceMode;       // normalized "Voice Mode"
    float sequencer;       // normalized "Sequencer"
    float sequencerMode;   // normalized "Sequencer Mode": 0 Sequence, 1 Arpeggiator
};

NoteInfo noteAt(int midi)
{
    NoteInfo n;
    n.pitch = float(midi * 100);
    n.gainLeft = n.gainRight = 0.3f;
    return n;
}

} // namespace

TEST(Render, NoteOperationsAndHandBacksRenderWithoutAllocating)
{
    const ModeCase cases[] = {
        {"mono", 0.5f, 0.0f, 0.0f},
        {"legato", 1.0f, 0.0f, 0.0f},
        {"mono sequence", 0.5f, 1.0f, 0.0f},
        {"legato sequence", 1.0f, 1.0f, 0.0f},
        {"poly arpeggiator", 0.0f, 1.0f, 1.0f},
    };
    for (const ModeCase& c : cases) {
        for (bool multi : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (multi ? " multicore" : " serial"));
            auto s = std::make_unique<Synth>();
            s->setSampleRate(48000.0);
            s->params[pid::VoiceMode].store(c.voiceMode);
            s->params[pid::Sequencer].store(c.sequencer);
            s->params[pid::SequencerMode].store(c.sequencerMode);
            s->params[pid::UnisonPhaseLock].store(0.4f);
            for (int a = 0; a < 3; ++a)
                s->params[kOscillatorParams[a].voices].store(1.0f);
            s->setMultiCore(multi);
            std::vector<float> l(1024), r(1024);
            s->render(l.data(), r.data(), 64);   // the first call may touch lazily built tables

            const long before = test_support::allocationCount();
            const int sizes[] = {1, 64, 333, 512, 1024, 17, 700, 48};
            for (int round = 0; round < 8; ++round) {
                for (int k = 0; k < 5; ++k)
                    s->startVoice((round * 5 + k) % kMaxVoices, noteAt(48 + 3 * k + round));
                s->render(l.data(), r.data(), sizes[round]);
                s->releaseVoice((round * 5 + 4) % kMaxVoices);   // the newest key
                s->render(l.data(), r.data(), 256);
                s->releaseVoice((round * 5 + 1) % kMaxVoices);   // a held key
                s->killVoice((round * 5 + 3) % kMaxVoices);
                s->render(l.data(), r.data(), sizes[7 - round]);
                for (int k = 0; k < 5; ++k)
                    s->releaseVoice((round * 5 + k) % kMaxVoices);
                s->render(l.data(), r.data(), 1024);
            }
            EXPECT_EQ(test_support::allocationCount() - before, 0);
        }
    }
}

// A bad value in one channel alone, with the tone stage and Mono Lows off so
// nothing mixes it into the other channel, leaves neither channel and latches
// no state.
TEST(Render, BadSampleInOneChannelAloneNeverLeaves)
{
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 2e6f};
    for (int channel = 0; channel < 2; ++channel) {
        for (float b : bad) {
            SCOPED_TRACE(::testing::Message() << "channel " << channel << " value " << b);
            auto s = std::make_unique<Synth>();
            std::vector<float> l(256), r(256);
            for (int k = 0; k < 256; ++k) {
                l[size_t(k)] = 0.5f * std::sin(0.07f * float(k));
                r[size_t(k)] = 0.25f * std::sin(0.05f * float(k));
            }
            (channel == 0 ? l : r)[10] = b;
            float pl = 0.0f, pr = 0.0f;
            s->outputStage(l.data(), r.data(), 256, 0.0f, pl, pr);
            for (int k = 0; k < 256; ++k) {
                ASSERT_TRUE(std::isfinite(l[size_t(k)]) && std::isfinite(r[size_t(k)])) << "at " << k;
                ASSERT_LT(std::fabs(l[size_t(k)]), 1.5f);
                ASSERT_LT(std::fabs(r[size_t(k)]), 1.5f);
            }
            EXPECT_TRUE(std::isfinite(s->dcState[0]) && std::isfinite(s->dcState[1]));
            EXPECT_TRUE(std::isfinite(s->limiterEnvelope));
            EXPECT_TRUE(std::isfinite(pl) && std::isfinite(pr));
        }
    }
}

// A tone gain that stopped being a number returns to its neutral value: low
// and high 1, weight 0, width 1.
TEST(Render, NonFiniteToneGainsReturnToNeutral)
{
    for (int macro : {0, 1, 4}) {   // Tone, Weight, Width
        SCOPED_TRACE(macro);
        auto s = std::make_unique<Synth>();
        s->shapeMacros[macro] = std::numeric_limits<float>::quiet_NaN();
        s->macrosActive = 1;
        std::vector<float> l(64, 0.1f), r(64, -0.1f);
        float pl = 0.0f, pr = 0.0f;
        s->outputStage(l.data(), r.data(), 64, 0.0f, pl, pr);
        EXPECT_EQ(s->toneGains[0], 1.0f);
        EXPECT_EQ(s->toneGains[1], 1.0f);
        EXPECT_EQ(s->toneGains[2], 0.0f);
        EXPECT_EQ(s->toneGains[3], 1.0f);
    }
}

// A voice that plays the key of another slot looks at that slot only while it
// is a holder; a slot that sounds in another worker's pair (and may end there)
// is not read. Run under the thread sanitizer this shows any such read.
TEST(RenderStress, KeyOfASlotSoundingElsewhereIsNotRead)
{
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    s->setMultiCore(true);
    if (s->pool.workerCount() == 0)
        GTEST_SKIP() << "single processor";
    std::vector<float> l(512), r(512);
    for (int round = 0; round < 40; ++round) {
        for (int v = 0; v < 8; ++v)
            s->startVoice(v, noteAt(50 + v));
        s->render(l.data(), r.data(), 64);
        // Slot 0 plays the key of slot 7, which sounds in the last pair and dies
        // away in the first block of the next chunk.
        s->voices[0].keyIndex = 7;
        s->voices[7].release();
        s->voices[7].ampLevel = 0.0;
        s->render(l.data(), r.data(), 512);
        ASSERT_TRUE(s->chunkParallel);
        EXPECT_EQ(s->voices[7].active, 0);
        for (int v = 0; v < 8; ++v)
            s->killVoice(v);
    }
}

namespace {

// The heaviest sound: three stacks of 16, sub and noise, every effect, the morph on;
// notes started, played through three effect orders and released, in odd calls.
uint64_t heavySoundHash(bool wide)
{
    setWideKernels(wide);
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    auto setPlain = [&](int p, float v) { s->params[p].store(plainToNormalized(p, v)); };
    for (const OscillatorParams& op : kOscillatorParams) {
        setPlain(op.voices, 16.0f);
        setPlain(op.level, 0.6f);
        setPlain(op.detune, 0.5f);
    }
    setPlain(pid::SubLevel, 0.3f);
    setPlain(pid::NoiseLevel, 0.1f);
    setPlain(pid::DistortionMix, 0.4f);
    setPlain(pid::PhaserMix, 0.4f);
    setPlain(pid::ChorusMix, 0.4f);
    setPlain(pid::DelayMix, 0.3f);
    setPlain(pid::ReverbMix, 0.3f);
    setPlain(pid::ReverbAir, 0.4f);
    setPlain(pid::CompMix, 1.0f);
    setPlain(pid::EQ, 1.0f);
    setPlain(pid::EQBell1Gain, -3.0f);
    setPlain(pid::MorphMode, 2.0f);
    setPlain(pid::MorphAmount, 0.7f);
    const uint8_t orders[3][7] = {{0, 1, 2, 3, 4, 6, 5}, {6, 5, 4, 3, 2, 1, 0}, {3, 6, 0, 5, 1, 4, 2}};
    for (int v = 0; v < 3; ++v)
        s->startVoice(v, noteAt(48 + 7 * v));
    std::vector<float> l(2048), r(2048);
    uint64_t h = 1469598103934665603ull;
    const int calls[] = {2048, 333, 1, 1024, 700};
    for (int c = 0; c < 15; ++c) {
        if (c % 5 == 0)
            s->setEffectOrder(orders[c / 5]);
        if (c == 11)
            for (int v = 0; v < 3; ++v)
                s->releaseVoice(v);
        const int n = calls[c % 5];
        s->render(l.data(), r.data(), n);
        for (int i = 0; i < n; ++i)
            for (float x : {l[size_t(i)], r[size_t(i)]}) {
                uint32_t u;
                std::memcpy(&u, &x, sizeof u);
                for (int k = 0; k < 4; ++k)
                    h = (h ^ ((u >> (8 * k)) & 0xFFu)) * 1099511628211ull;
            }
    }
    return h;
}

} // namespace

// The heaviest sound keeps its exact samples, on both kernel widths: the effects and
// the morph are pinned to the bit.
TEST(Render, HeavySoundKeepsItsExactSamples)
{
    // The Windows runtime's math functions round a few results differently.
#ifdef _WIN32
    const uint64_t expected = 17750466598539270606ull;
#else
    const uint64_t expected = 1436733877519799924ull;
#endif
    const bool was = wideKernels();
    EXPECT_EQ(heavySoundHash(false), expected);
    if (wideKernelsSupported()) {
        EXPECT_EQ(heavySoundHash(true), expected);
    }
    setWideKernels(was);
}
