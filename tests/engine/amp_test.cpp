/*
 * Checks a voice's amplifier: envelopes, attack boost, step level, gains, high-pass and the pitch
 * envelope. The small tests build a ControlFrame with frameWith and drive one voice through
 * AmpRig, while the coefficient test goes through the Synth's control update. Further tests hold
 * renderAmp against a double-precision model fed the same blocks, and hold grouped rendering
 * against voices rendered alone. Voices and model carry state from block to block, so the order of
 * calls matters. The kernel choice is a shared setting, which the last test puts back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/voice.h"
#include "engine/synth.h"
#include "engine/morph/morph.h"
#include "engine/simd.h"

using namespace engine;

namespace {

constexpr double kFs = 48000.0;

// Share of the remaining distance covered in one sample when k time constants fit into ms. For k =
// 5 and 100 ms, x = 5000 / 4,800,000, so the coefficient is about 0.00104 and 4,800 samples leave
// exp(-5), or 0.7 %.
float coeff(double k, double ms) { return float(-std::expm1(-k * 1000.0 / (ms * kFs))); }

// A control frame with plain defaults and envelope coefficients for the given times (ms).
ControlFrame frameWith(double fAtt, double fDec, double fRel, double aAtt, double aDec, double aRel)
{
    ControlFrame f;
    for (int i = 0; i < kParamCount; ++i)
        f.plain[i] = normalizedToPlain(i, defaultNormalized(i));
    f.sampleRate = kFs;
    // A filter attack under 0.02 ms jumps: a coefficient of 1 takes the level to the 1.25 target
    // in one sample, where it is cut to 1. The other times are raised to their lower limits, which
    // also keeps zero out of the division.
    f.filterAttackCoeff = fAtt < 0.02 ? 1.0f : coeff(1.6, fAtt);
    f.filterDecayCoeff = coeff(3.0, std::max(fDec, 0.25));
    f.filterReleaseCoeff = coeff(4.0, std::max(fRel, 0.25));
    f.ampAttackCoeff = coeff(1.6, std::max(aAtt, 0.25));
    f.ampDecayCoeff = coeff(3.0, std::max(aDec, 0.25));
    f.ampReleaseCoeff = coeff(5.0, std::max(aRel, 1.0));
    // Zero switches the high-pass off, so a constant input keeps its level unless a test sets the
    // coefficient itself.
    f.highPassCoeff = 0.0f;
    return f;
}

// One voice with unit note gains and a constant input of 1, so that the bus shows the amplifier's
// own gain. The voice keeps its state between run calls, which lets a test advance it in stages.
struct AmpRig {
    Voice v;
    VoiceBlock block{};
    float bus[2][16] = {};
    float bypass[2][16] = {};
    NoteInfo note;
    AmpRig()
    {
        note.gainLeft = note.gainRight = 1.0f;
        v.init(note, 1, 6000.0f, 1.0f);
        for (int k = 0; k < 16; ++k)
            block.left[k] = block.right[k] = 1.0f;
    }
    // Runs blocks until `samples` have passed; returns the samples run.
    int run(const ControlFrame& f, int samples)
    {
        // Stops early once the voice goes inactive, so the result can be less than `samples`. The
        // last block is shortened to fit: 20 samples run as 16 and 4.
        int done = 0;
        while (done < samples && v.active) {
            const int n = std::min(16, samples - done);
            // renderAmp adds to the bus, so it is cleared before each block. Afterwards the bus
            // holds the last block only, and frame 15 is fresh only if that block had 16 frames.
            for (auto& ch : bus)
                for (float& x : ch)
                    x = 0.0f;
            v.renderAmp(block, bus[0], bus[1], bypass[0], bypass[1], n, note, f);
            done += n;
        }
        return done;
    }
};

} // namespace

TEST(Envelope, InstantFilterAttackAndAmpAttackFloor)
{
    AmpRig rig;
    const ControlFrame f = frameWith(0.0, 500, 300, 0.0, 600, 250);
    // A single sample is enough for the filter level to reach 1 and change stage; the decay would
    // only lower it from the next sample on.
    rig.run(f, 1);
    EXPECT_EQ(rig.v.filterEnvLevel, 1.0);
    EXPECT_EQ(rig.v.filterEnvStage, kStageDecay);
    // Amp attack at 0 ms still takes the 0.25 ms time constant.
    EXPECT_LT(rig.v.ampLevel, 0.5);
    EXPECT_EQ(rig.v.ampStage, kStageAttack);
}

TEST(Envelope, AttackReachesOneAfterAboutItsTime)
{
    for (double ms : {2.0, 50.0, 400.0}) {
        AmpRig rig;
        const ControlFrame f = frameWith(1, 500, 300, ms, 600, 250);
        int samples = 0;
        // One sample per call, because the stage can only be looked at between blocks; the count
        // includes the sample that crosses 1.
        while (rig.v.ampStage == kStageAttack) {
            rig.run(f, 1);
            ++samples;
        }
        // The level is 1.25 * (1 - exp(-1.6 * t / T)), which reaches 1 when the exponential is
        // 0.2, at t = T * ln 5 / 1.6. For 50 ms that is about 2,414 samples, just over the nominal
        // 2,400.
        const double expected = ms * 0.001 * kFs * std::log(5.0) / 1.6;
        EXPECT_NEAR(samples, expected, expected * 0.01 + 2.0) << ms;
    }
}

TEST(Envelope, DecayAndReleaseRates)
{
    AmpRig rig;
    const ControlFrame f = frameWith(0, 100, 100, 0.25, 100, 100);
    // The attack takes about 13 samples, so the level has already begun to fall when `start` is
    // read. The check below is a ratio of distances and does not need a start at exactly 1.
    rig.run(f, 480);   // attack done
    ASSERT_EQ(rig.v.ampStage, kStageDecay);
    const double sustain = f.plain[pid::AmpSustain];
    const double start = rig.v.ampLevel;
    rig.run(f, 4800);   // one decay time: 95 % of the way
    EXPECT_NEAR((start - rig.v.ampLevel) / (start - sustain), 1.0 - std::exp(-3.0) * 1.0, 0.06);
    // Ten more decay times bring the level to the sustain, so the release is measured from a
    // steady value.
    rig.run(f, 48000);
    const double held = rig.v.ampLevel;
    rig.v.release();
    rig.run(f, 4800);   // one release time: exp(-5) of the start
    EXPECT_NEAR(rig.v.ampLevel / held, std::exp(-5.0), 0.001);
}

TEST(Envelope, ReleasedVoiceEndsWhenSilent)
{
    AmpRig rig;
    ControlFrame f = frameWith(0, 10, 10, 0.25, 10, 10);
    f.plain[pid::AmpSustain] = 0.0f;
    // Five decay times with no sustain leave about exp(-15), or 3e-7, which is far below the limit
    // checked at the end. The voice must stay active all the same: silence ends it only after a
    // release.
    rig.run(f, 2400);
    EXPECT_EQ(rig.v.active, 1);
    rig.v.release();
    rig.run(f, 48000);
    EXPECT_EQ(rig.v.active, 0);
    EXPECT_LT(rig.v.ampLevel, 0.00003);
}

TEST(Envelope, AttackBoostAndStepLevel)
{
    AmpRig boosted, plain;
    ControlFrame f = frameWith(0, 500, 300, 0.25, 600, 250);
    // The plain voice runs before the frame is changed. Both voices have the same envelope and
    // input, so the quotient of their outputs leaves the boost alone.
    plain.run(f, 16);
    f.attackMacro = 0.75f;   // Shape Attack at +1
    boosted.run(f, 16);
    // Frame 15 is the end of the block's ramp, where the boost has decayed for 16 samples: 1 +
    // 0.75 * 0.988, about 1.741.
    EXPECT_NEAR(boosted.bus[0][15] / plain.bus[0][15], 1.0f + 0.75f * std::exp(-16.0f / (0.028f * 48000.0f)), 1e-3f);
    EXPECT_EQ(boosted.v.envRestart, 0);
}

TEST(Envelope, HighPassOffAtItsMinimumOnAbove)
{
    AmpRig off, on;
    ControlFrame f = frameWith(0, 500, 300, 0.25, 600, 250);
    off.run(f, 16);
    // The filter coefficient for a 1,000 Hz corner is tan(pi * 1000 / 48000), about 0.0655.
    f.highPassCoeff = std::tan(3.1415927f * 1000.0f / 48000.0f);
    on.run(f, 16);
    // A constant input: the 12 dB high-pass removes it, the bypassed one passes it.
    EXPECT_LT(std::fabs(on.bus[0][15]), std::fabs(off.bus[0][15]) * 0.9f);
}

TEST(Envelope, PitchEnvelopeCurveRisesThenFalls)
{
    AmpRig rig;
    ControlFrame f = frameWith(20, 100, 300, 0.25, 600, 250);
    f.plain[pid::EnvelopeToPitch] = 12.0f;
    // With a 20 ms attack the first block stays well inside the rise, so the level has to lie
    // strictly between 0 and 1.
    rig.run(f, 16);
    EXPECT_GT(rig.v.pitchEnvLevel, 0.0);
    EXPECT_LT(rig.v.pitchEnvLevel, 1.0);
    rig.run(f, 4800);
    EXPECT_EQ(rig.v.filterEnvStage, kStageDecay);
    // The attack ends after about 966 samples, so by now the level has been falling for some
    // 3,850. Another decay time leaves exp(-3), about 5 %, of it, hence the limit of a tenth.
    const double peak = rig.v.pitchEnvLevel;
    EXPECT_LE(peak, 1.0);
    rig.run(f, 4800);   // falls at the filter decay rate, whatever the sustain
    EXPECT_LT(rig.v.pitchEnvLevel, peak * 0.1);
}

// Covers the whole path from a normalized parameter to the frame's coefficient, which frameWith
// bypasses by computing its own.
TEST(Amp, EnvelopeCoefficientsAreMinusExpm1OfTheTime)
{
    // Long times need -expm1: 1 - exp(-x) loses digits as x gets small, and the
    // coefficient then rounds to a neighbouring float now and then.
    struct Row {
        int param;
        double k;        // time constants per envelope time
        double floorMs;  // lower limit of the time
        float ControlFrame::*coeff;
    };
    const Row rows[] = {
        {pid::FilterAttack, 1.6, 0.0, &ControlFrame::filterAttackCoeff},
        {pid::FilterDecay, 3.0, 0.25, &ControlFrame::filterDecayCoeff},
        {pid::FilterRelease, 4.0, 0.25, &ControlFrame::filterReleaseCoeff},
        {pid::AmpAttack, 1.6, 0.25, &ControlFrame::ampAttackCoeff},
        {pid::AmpDecay, 3.0, 0.25, &ControlFrame::ampDecayCoeff},
        {pid::AmpRelease, 5.0, 1.0, &ControlFrame::ampReleaseCoeff},
    };
    constexpr int kSteps = 20000;
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    for (const Row& r : rows) {
        int checked = 0;
        for (int step = 1; step <= kSteps; ++step) {
            const float n = float(step) / float(kSteps);
            s->params[r.param].store(n);
            s->smoothed[r.param] = n;    // no smoothing ramp: the value is there at once
            s->updateControls(16);
            const double ms = double(s->control.plain[r.param]);
            // The filter attack's table row has no lower limit, and its shortest times jump
            // instead of following the formula, so they are not compared.
            if (r.param == pid::FilterAttack && ms < 0.02)
                continue;
            const double t = std::max(ms, r.floorMs);
            // The double result is rounded to float once, at the end, as an exact match requires.
            // The limit acts first: an amp release of 0.4 ms is computed as 1 ms.
            const float expected = float(-std::expm1(-r.k * 1000.0 / (t * 48000.0)));
            EXPECT_EQ(s->control.*r.coeff, expected) << kParams[r.param].name << " at " << ms << " ms";
            ++checked;
        }
        EXPECT_GT(checked, kSteps * 3 / 4);
    }
}


namespace {

// Double-precision counterpart of the voice's amplifier. Its stage numbers 0, 1 and 2 stand for
// attack, decay and release and are compared directly with the voice's stages, so the two
// numberings have to agree.
struct AmpModel {
    double hp[4] = {};
    double stepLevel = 1.0, boost = 1.0, amp = 0.0, filt = 0.0, pitchEnv = 0.0;
    int ampStage = 0, filtStage = 0;
    bool restart = true;
    double prevGainL, prevGainR;

    // The sample that reaches 1 is cut to 1 and switches the stage; decay begins with the next
    // sample. With d = 0.0005 and a sustain of 0.6, that next sample gives 1 - 0.0005 * 0.4 =
    // 0.9998.
    static void env(double& l, int& st, double a, double d, double r, double sus)
    {
        if (st == 0) {
            l += a * (1.25 - l);
            if (l >= 1.0) {
                l = 1.0;
                st = 1;
            }
        } else if (st == 1) {
            l += d * (sus - l);
        } else {
            l -= r * l;
        }
    }

    // Everything that ramps takes its end values once per block, and only the filter and the
    // envelopes advance by sample. The carried values are updated for the next call, so each block
    // must be run exactly once.
    void block(const ControlFrame& f, const NoteInfo& note, double stepTarget, const float* inL, const float* inR, int n,
               double* busL, double* busR)
    {
        const double s0 = stepLevel;
        stepLevel += (stepTarget - stepLevel) / 2.0;
        const double s1 = stepLevel;
        const double e = restart ? 1.0 : boost;
        const double h = std::exp(-n / (0.028 * f.sampleRate));
        boost = h * e;
        const double b = f.attackMacro;
        const double gl0 = prevGainL * f.prevModGainLeft, gl1 = note.gainLeft * f.modGainLeft;
        const double gr0 = prevGainR * f.prevModGainRight, gr1 = note.gainRight * f.modGainRight;
        const double g = f.highPassCoeff, k = 1.4142;
        // The loop below changes stage and level, and the pitch envelope needs both as they were
        // before it.
        const int stage0 = filtStage;
        const double f0 = filt;
        for (int i = 0; i < n; ++i) {
            double x[2] = {inL[i], inR[i]};
            if (g > 0.0)
                for (int ch = 0; ch < 2; ++ch) {
                    double& ic1 = hp[2 * ch];
                    double& ic2 = hp[2 * ch + 1];
                    const double v1 = (ic1 + g * (x[ch] - ic2)) / (1 + g * (g + k));
                    const double v2 = ic2 + g * v1;
                    ic1 = 2 * v1 - ic1;
                    ic2 = 2 * v2 - ic2;
                    x[ch] = x[ch] - k * v1 - v2;
                }
            env(filt, filtStage, f.filterAttackCoeff, f.filterDecayCoeff, f.filterReleaseCoeff, f.plain[pid::FilterSustain]);
            env(amp, ampStage, f.ampAttackCoeff, f.ampDecayCoeff, f.ampReleaseCoeff, f.plain[pid::AmpSustain]);
            // The position is 1 on the last frame, so each ramp ends on the value the next block
            // starts from. This holds for a block of one frame too, which goes straight to the end
            // value.
            const double pos = double(i + 1) / n;
            const double L = (1 + e * b + (h * e * b - e * b) * pos) * (s0 + (s1 - s0) * pos) * amp;
            busL[i] = (gl0 + (gl1 - gl0) * pos) * x[0] * L;
            busR[i] = (gr0 + (gr1 - gr0) * pos) * x[1] * L;
        }
        if (f.plain[pid::EnvelopeToPitch] != 0.0f) {
            // A block that began after the attack falls by the filter decay once per sample, in
            // release as well. One in which the attack ended is set to 1, and one still attacking
            // closes the same share of its gap as the filter level, which is below 1 there, so the
            // division holds.
            if (stage0 != 0)
                pitchEnv *= std::pow(1.0 - f.filterDecayCoeff, n);
            else if (filtStage != 0)
                pitchEnv = 1.0;
            else
                pitchEnv = pitchEnv + (filt - f0) * (1.0 - pitchEnv) / (1.0 - f0);
        }
        restart = false;
        prevGainL = note.gainLeft;
        prevGainR = note.gainRight;
    }
};

} // namespace

// Runs the voice and the model side by side for 120 blocks of uneven length, with changes of
// level, gain and stage on the way. States are compared after each block, so a failure names the
// first block that drifts.
TEST(Amp, AmplifierFollowsTheModelBlockByBlock)
{
    ControlFrame f;
    for (int i = 0; i < kParamCount; ++i)
        f.plain[i] = normalizedToPlain(i, defaultNormalized(i));
    f.sampleRate = 48000.0;
    f.plain[pid::EnvelopeToPitch] = 7.0f;
    f.plain[pid::FilterSustain] = 0.3f;
    f.plain[pid::AmpSustain] = 0.6f;
    f.filterAttackCoeff = 0.004f;
    f.filterDecayCoeff = 0.0007f;
    f.filterReleaseCoeff = 0.0009f;
    f.ampAttackCoeff = 0.01f;
    f.ampDecayCoeff = 0.0005f;
    f.ampReleaseCoeff = 0.002f;
    f.highPassCoeff = 0.02f;
    f.attackMacro = 0.6f;
    NoteInfo note;
    note.gainLeft = 0.7f;
    note.gainRight = 0.4f;
    Voice v;
    v.init(note, 3, 6000.0f, 1.0f);
    AmpModel m;
    m.prevGainL = note.gainLeft;
    m.prevGainR = note.gainRight;
    const int lengths[] = {16, 5, 16, 1, 16, 11};
    for (int blk = 0; blk < 120; ++blk) {
        const int n = lengths[blk % 6];
        if (blk == 30) {
            v.stepLevelTarget = 0.4f;   // a quieter step
            f.prevModGainLeft = 1.0f;
            f.modGainLeft = 0.5f;       // volume modulation on the left
            note.gainRight = 0.9f;      // the host pans right
        }
        if (blk == 31)
            f.prevModGainLeft = 0.5f;
        if (blk == 90) {
            v.release();
            // The model has no release call, so its stages are set by hand in the same block as
            // the voice's.
            m.ampStage = m.filtStage = 2;
        }
        float inL[16], inR[16];
        for (int i = 0; i < n; ++i) {
            inL[i] = std::sin(0.05f * float(blk * 16 + i));
            // The constant 0.3 on the right gives the high-pass something to remove.
            inR[i] = 0.3f + 0.5f * std::cos(0.031f * float(blk * 16 + i));
        }
        VoiceBlock block{};
        std::copy(inL, inL + n, block.left);
        std::copy(inR, inR + n, block.right);
        float busL[16] = {}, busR[16] = {}, byL[16] = {}, byR[16] = {};
        EXPECT_FALSE(v.renderAmp(block, busL, busR, byL, byR, n, note, f));
        double wantL[16], wantR[16];
        m.block(f, note, blk >= 30 ? 0.4 : 1.0, inL, inR, n, wantL, wantR);
        for (int i = 0; i < n; ++i) {
            ASSERT_NEAR(busL[i], wantL[i], 1e-5 + 1e-4 * std::fabs(wantL[i])) << "block " << blk << " frame " << i;
            ASSERT_NEAR(busR[i], wantR[i], 1e-5 + 1e-4 * std::fabs(wantR[i])) << "block " << blk << " frame " << i;
            EXPECT_EQ(byL[i], 0.0f);
        }
        ASSERT_NEAR(v.pitchEnvLevel, m.pitchEnv, 1e-6) << blk;
        ASSERT_EQ(v.ampStage, m.ampStage) << blk;
        ASSERT_EQ(v.filterEnvStage, m.filtStage) << blk;
    }
}


TEST(Amp, SequencedVoiceRestartsOnlyOnItsSteps)
{
    // With the sequencer on, the steps decide when the envelopes and the body
    // start: a note whose first step is a rest strikes nothing until a step plays.
    const BodyModelPtr body = builtInBodyModel(15);
    // A body without modes could not sound, and the rest case would then pass without proving
    // anything.
    ASSERT_TRUE(body && body->modeCount > 0);
    struct Case {
        bool firstStepPlays;
        bool struck;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        ControlFrame f;
        for (int i = 0; i < kParamCount; ++i)
            f.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        f.sampleRate = 48000.0;
        f.plain[pid::Sequencer] = 1.0f;
        f.plain[pid::MorphMode] = 1.0f;   // Stab
        f.plain[pid::MorphAmount] = 1.0f;
        f.plain[pid::MorphBody] = 1.0f;
        f.plain[pid::MorphStrike] = 1.0f;
        f.plain[pid::UnisonPhaseLock] = 1.0f;
        // The frame holds bare pointers to the body and the layouts, so both have to outlive the
        // two render calls.
        f.body = body.get();
        f.filterAttackCoeff = f.ampAttackCoeff = 0.01f;
        f.filterDecayCoeff = f.ampDecayCoeff = f.filterReleaseCoeff = f.ampReleaseCoeff = 0.001f;
        UnisonLayout layouts[3];
        for (int a = 0; a < 3; ++a) {
            computeUnisonLayout(layouts[a], 1, 0, 0, 0.0f, 0.0f, 0.0f, a > 0);
            f.layouts[a] = &layouts[a];
        }
        NoteInfo note;
        note.gainLeft = note.gainRight = 1.0f;
        note.velocity = 1.0f;
        Voice v;
        v.init(note, 9, 6000.0f, 1.0f);
        v.stepRetrigger = c.firstStepPlays ? 1 : 0;   // what the step sequencer decided for the block
        if (!c.firstStepPlays)
            v.ampStage = v.filterEnvStage = kStageRelease;   // a rest: both envelopes release
        VoiceBlock block{};
        v.renderOscillators(block, 16, note, f);
        for (int k = 0; k < 16; ++k)
            block.left[k] = block.right[k] = 0.0f;   // only the strike itself can sound
        float busL[16] = {}, busR[16] = {}, byL[16] = {}, byR[16] = {};
        // The call returns true for the rest as well, so the result alone does not show a strike;
        // the bypass peak does.
        ASSERT_TRUE(v.renderAmp(block, busL, busR, byL, byR, 16, note, f));
        float peak = 0.0f;
        for (int k = 0; k < 16; ++k)
            peak = std::max(peak, std::fabs(byL[k]) + std::fabs(byR[k]));
        if (c.struck)
            EXPECT_GT(peak, 1e-4f);
        else
            EXPECT_EQ(peak, 0.0f);
    }
}

namespace {

// Voices of one group in mixed envelope stages (attack, decay, release), rendered over
// blocks of several lengths with the high-pass on; returns every bus sample and each
// voice's envelope levels. `grouped` renders them with one renderAmpGroup call per
// block, else each voice alone with renderAmp, in voice order into the same bus.
std::vector<double> ampGroupRun(int count, bool grouped, bool wide)
{
    // This setting outlasts the call, so the caller has to restore it.
    setWideKernels(wide);
    ControlFrame f = frameWith(3.0, 120.0, 80.0, 9.0, 200.0, 150.0);
    f.highPassCoeff = 0.03f;
    f.attackMacro = 0.4f;
    f.plain[pid::AmpSustain] = 0.55f;
    f.plain[pid::FilterSustain] = 0.25f;
    Voice voices[8];
    NoteInfo notes[8];
    // Gains, init values and input differ from voice to voice, so a value that lands in the wrong
    // lane changes the result.
    for (int q = 0; q < count; ++q) {
        notes[q].gainLeft = 0.3f + 0.1f * float(q);
        notes[q].gainRight = 0.9f - 0.07f * float(q);
        voices[q].init(notes[q], uint32_t(5 + q), 5000.0f + 100.0f * float(q), 1.0f);
    }
    std::vector<double> out;
    const int lengths[] = {16, 5, 16, 1, 11, 16, 3, 16};
    for (int blk = 0; blk < 64; ++blk) {
        const int n = lengths[blk % 8];
        for (int q = 0; q < count; ++q)
            if (blk == 10 + 6 * q)
                voices[q].release();
        VoiceBlock blocks[8];
        for (int q = 0; q < count; ++q)
            for (int i = 0; i < 16; ++i) {
                blocks[q].left[i] = std::sin(0.07f * float(blk * 16 + i) + float(q));
                blocks[q].right[i] = 0.2f + 0.6f * std::cos(0.043f * float(blk * 16 + i) * float(q + 1));
            }
        float bus[2][16] = {}, bypass[2][16] = {};
        if (grouped) {
            Voice* vp[8];
            const VoiceBlock* bp[8];
            const NoteInfo* np[8];
            bool used[8];
            for (int q = 0; q < count; ++q) {
                vp[q] = &voices[q];
                bp[q] = &blocks[q];
                np[q] = &notes[q];
            }
            // The group call must add the voices in the same order as the loop below, since float
            // sums depend on it.
            renderAmpGroup(vp, bp, np, count, bus[0], bus[1], bypass[0], bypass[1], n, f, used);
        } else {
            for (int q = 0; q < count; ++q)
                voices[q].renderAmp(blocks[q], bus[0], bus[1], bypass[0], bypass[1], n, notes[q], f);
        }
        for (int i = 0; i < n; ++i) {
            out.push_back(bus[0][i]);
            out.push_back(bus[1][i]);
        }
        // Levels and a filter state are recorded too, so a difference shows even where it is lost
        // in the summed bus. Widening the floats to double changes no value.
        for (int q = 0; q < count; ++q) {
            out.push_back(voices[q].ampLevel);
            out.push_back(voices[q].filterEnvLevel);
            out.push_back(voices[q].outputHighPass[1]);
        }
    }
    return out;
}

} // namespace

// The amplifier's lanes: a group of one to eight voices gives each voice exactly what it
// gives alone, and the AVX2 lanes exactly what the SSE2 lanes give.
TEST(Amp, GroupsMatchVoicesAloneOnBothKernelPaths)
{
    const bool was = wideKernels();
    for (int count : {1, 3, 4, 5, 8}) {
        // This run is the common reference: grouped and alone on SSE2, and both again on AVX2
        // where the processor has it, must equal it exactly. The counts lie below, at and above
        // four.
        const std::vector<double> sse = ampGroupRun(count, true, false);
        ASSERT_EQ(sse, ampGroupRun(count, false, false)) << count << " voices";
        if (wideKernelsSupported()) {
            ASSERT_EQ(ampGroupRun(count, true, true), sse) << count << " voices";
            ASSERT_EQ(ampGroupRun(count, false, true), sse) << count << " voices";
        }
    }
    setWideKernels(was);
}
