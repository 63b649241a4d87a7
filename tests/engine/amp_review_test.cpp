// The amplifier's envelope coefficients as the control update hands them over.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/synth.h"

using namespace engine;

// Steps each envelope time through 20,000 normalized values from 0.00005 to 1, lets updateControls
// derive the coefficient, then recomputes it in double from the plain time. The comparison is
// exact, so an update that rounds differently by a single float step fails.
TEST(AmpReview, EnvelopeCoefficientsAreMinusExpm1OfTheTime)
{
    // Long times need -expm1: 1 - exp(-x) loses digits as x gets small, and the
    // coefficient then rounds to a neighbouring float now and then.
    struct Row {
        int param;
        double k;        // time constants per envelope time
        double floorMs;  // lower limit of the time
        float ControlFrame::*coeff;
    };
    // Decay at 100 ms and 48 kHz gives x = 3 * 1000 / (100 * 48000) = 0.000625 and a coefficient
    // near 0.0006248. After 4,800 samples exp(-3), about 5 %, of the distance is left.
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
            // The time is read back from the frame, so the expectation starts from the same float
            // the update worked with.
            const double ms = double(s->control.plain[r.param]);
            if (r.param == pid::FilterAttack && ms < 0.02)
                continue;
            const double t = std::max(ms, r.floorMs);
            const float expected = float(-std::expm1(-r.k * 1000.0 / (t * 48000.0)));
            EXPECT_EQ(s->control.*r.coeff, expected) << kParams[r.param].name << " at " << ms << " ms";
            ++checked;
        }
        // Guards against skipping too much: more than 15,000 of the 20,000 steps have to reach the
        // comparison.
        EXPECT_GT(checked, kSteps * 3 / 4);
    }
}

#include "engine/voice.h"

namespace {

// Reference amplifier in double precision, one sample at a time. It carries state between blocks
// as the voice does, so both must see the same blocks in the same order. The previous gains have
// no default and must be set before the first block.
struct AmpModel {
    double hp[4] = {};
    double stepLevel = 1.0, boost = 1.0, amp = 0.0, filt = 0.0, pitchEnv = 0.0;
    int ampStage = 0, filtStage = 0;
    bool restart = true;
    double prevGainL, prevGainR;

    // The attack aims at 1.25 so that it crosses 1 in finite time: with a = 0.01 the level after i
    // samples is 1.25 * (1 - 0.99^i), which first passes 1 at i = 161. Decay never changes the
    // stage; release is set from outside.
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

    void block(const ControlFrame& f, const NoteInfo& note, double stepTarget, const float* inL, const float* inR, int n,
               double* busL, double* busR)
    {
        const double s0 = stepLevel;
        // Half of the remaining distance per block, whatever its length: from 1.0 towards 0.4 the
        // blocks end on 0.7, 0.55 and 0.475.
        stepLevel += (stepTarget - stepLevel) / 2.0;
        const double s1 = stepLevel;
        const double e = restart ? 1.0 : boost;
        // The boost starts from 1 on a restart and then decays over 0.028 s, which is 1,344
        // samples at 48 kHz; 16 frames leave a factor of about 0.988.
        const double h = std::exp(-n / (0.028 * f.sampleRate));
        boost = h * e;
        const double b = f.attackMacro;
        // Each side ramps from the gain the last block ended on. The note's old gain is kept here,
        // but the modulation's old gain comes in with the frame, so the caller has to move it
        // along.
        const double gl0 = prevGainL * f.prevModGainLeft, gl1 = note.gainLeft * f.modGainLeft;
        const double gr0 = prevGainR * f.prevModGainRight, gr1 = note.gainRight * f.modGainRight;
        const double g = f.highPassCoeff, k = 1.4142;
        const int stage0 = filtStage;
        const double f0 = filt;
        for (int i = 0; i < n; ++i) {
            double x[2] = {inL[i], inR[i]};
            // Each channel has its own pair of filter states. The high-pass output is the input
            // less the damped v1 and less v2; at g = 0 the signal passes unchanged and the states
            // stay put.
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
            const double pos = double(i + 1) / n;
            const double L = (1 + e * b + (h * e * b - e * b) * pos) * (s0 + (s1 - s0) * pos) * amp;
            busL[i] = (gl0 + (gl1 - gl0) * pos) * x[0] * L;
            busR[i] = (gr0 + (gr1 - gr0) * pos) * x[1] * L;
        }
        if (f.plain[pid::EnvelopeToPitch] != 0.0f) {
            // The stage at the start of the block picks the case. During the attack 1 - pitchEnv
            // shrinks in the same ratio as 1 - filt: a filter level going from 0.2 to 0.6 halves
            // it.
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

TEST(AmpReview, AmplifierFollowsTheModelBlockByBlock)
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
    // One round is 65 samples, so the gain changes at block 30 come after 325 samples, with the
    // amp already decaying and the filter envelope still rising until sample 402. The release
    // comes after 975.
    const int lengths[] = {16, 5, 16, 1, 16, 11};
    for (int blk = 0; blk < 120; ++blk) {
        const int n = lengths[blk % 6];
        if (blk == 30) {
            v.stepLevelTarget = 0.4f;   // a quieter step
            f.prevModGainLeft = 1.0f;
            f.modGainLeft = 0.5f;       // volume modulation on the left
            note.gainRight = 0.9f;      // the host pans right
        }
        // The left ramp of block 30 ended on 0.5, so from here the old modulation gain has to
        // match or the ramp would repeat in every block.
        if (blk == 31)
            f.prevModGainLeft = 0.5f;
        if (blk == 90) {
            v.release();
            m.ampStage = m.filtStage = 2;
        }
        float inL[16], inR[16];
        for (int i = 0; i < n; ++i) {
            inL[i] = std::sin(0.05f * float(blk * 16 + i));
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
            // The relative part allows for float rounding at full level, the fixed part for
            // samples near zero.
            ASSERT_NEAR(busL[i], wantL[i], 1e-5 + 1e-4 * std::fabs(wantL[i])) << "block " << blk << " frame " << i;
            ASSERT_NEAR(busR[i], wantR[i], 1e-5 + 1e-4 * std::fabs(wantR[i])) << "block " << blk << " frame " << i;
            EXPECT_EQ(byL[i], 0.0f);
        }
        ASSERT_NEAR(v.pitchEnvLevel, m.pitchEnv, 1e-6) << blk;
        ASSERT_EQ(v.ampStage, m.ampStage) << blk;
        ASSERT_EQ(v.filterEnvStage, m.filtStage) << blk;
    }
}

#include "engine/morph/morph.h"

// Runs one block per case and looks for the strike on the bypass outputs.
TEST(AmpReview, SequencedVoiceRestartsOnlyOnItsSteps)
{
    // With the sequencer on, the steps decide when the envelopes and the body
    // start: a note whose first step is a rest strikes nothing until a step plays.
    const BodyModelPtr body = builtInBodyModel(15);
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
        // Set after init and before the oscillators render, so that both render calls see the
        // step's decision.
        v.stepRetrigger = c.firstStepPlays ? 1 : 0;   // what the step sequencer decided for the block
        if (!c.firstStepPlays)
            v.ampStage = v.filterEnvStage = kStageRelease;   // a rest: both envelopes release
        VoiceBlock block{};
        v.renderOscillators(block, 16, note, f);
        for (int k = 0; k < 16; ++k)
            block.left[k] = block.right[k] = 0.0f;   // only the strike itself can sound
        float busL[16] = {}, busR[16] = {}, byL[16] = {}, byR[16] = {};
        ASSERT_TRUE(v.renderAmp(block, busL, busR, byL, byR, 16, note, f));
        float peak = 0.0f;
        for (int k = 0; k < 16; ++k)
            peak = std::max(peak, std::fabs(byL[k]) + std::fabs(byR[k]));
        // A rest must give exact zeros, not just a quiet strike.
        if (c.struck)
            EXPECT_GT(peak, 1e-4f);
        else
            EXPECT_EQ(peak, 0.0f);
    }
}
