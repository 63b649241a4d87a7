#include <gtest/gtest.h>

#include <cmath>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/voice.h"

using namespace engine;

namespace {

constexpr double kFs = 48000.0;

float coeff(double k, double ms) { return float(-std::expm1(-k * 1000.0 / (ms * kFs))); }

// A control frame with plain defaults and envelope coefficients for the given times (ms).
ControlFrame frameWith(double fAtt, double fDec, double fRel, double aAtt, double aDec, double aRel)
{
    ControlFrame f;
    for (int i = 0; i < kParamCount; ++i)
        f.plain[i] = normalizedToPlain(i, defaultNormalized(i));
    f.sampleRate = kFs;
    f.filterAttackCoeff = fAtt < 0.02 ? 1.0f : coeff(1.6, fAtt);
    f.filterDecayCoeff = coeff(3.0, std::max(fDec, 0.25));
    f.filterReleaseCoeff = coeff(4.0, std::max(fRel, 0.25));
    f.ampAttackCoeff = coeff(1.6, std::max(aAtt, 0.25));
    f.ampDecayCoeff = coeff(3.0, std::max(aDec, 0.25));
    f.ampReleaseCoeff = coeff(5.0, std::max(aRel, 1.0));
    f.highPassCoeff = 0.0f;
    return f;
}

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
        int done = 0;
        while (done < samples && v.active) {
            const int n = std::min(16, samples - done);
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
        while (rig.v.ampStage == kStageAttack) {
            rig.run(f, 1);
            ++samples;
        }
        const double expected = ms * 0.001 * kFs * std::log(5.0) / 1.6;
        EXPECT_NEAR(samples, expected, expected * 0.01 + 2.0) << ms;
    }
}

TEST(Envelope, DecayAndReleaseRates)
{
    AmpRig rig;
    const ControlFrame f = frameWith(0, 100, 100, 0.25, 100, 100);
    rig.run(f, 480);   // attack done
    ASSERT_EQ(rig.v.ampStage, kStageDecay);
    const double sustain = f.plain[pid::AmpSustain];
    const double start = rig.v.ampLevel;
    rig.run(f, 4800);   // one decay time: 95 % of the way
    EXPECT_NEAR((start - rig.v.ampLevel) / (start - sustain), 1.0 - std::exp(-3.0) * 1.0, 0.06);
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
    plain.run(f, 16);
    f.attackMacro = 0.75f;   // Shape Attack at +1
    boosted.run(f, 16);
    EXPECT_NEAR(boosted.bus[0][15] / plain.bus[0][15], 1.0f + 0.75f * std::exp(-16.0f / (0.028f * 48000.0f)), 1e-3f);
    EXPECT_EQ(boosted.v.envRestart, 0);
}

TEST(Envelope, HighPassOffAtItsMinimumOnAbove)
{
    AmpRig off, on;
    ControlFrame f = frameWith(0, 500, 300, 0.25, 600, 250);
    off.run(f, 16);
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
    rig.run(f, 16);
    EXPECT_GT(rig.v.pitchEnvLevel, 0.0);
    EXPECT_LT(rig.v.pitchEnvLevel, 1.0);
    rig.run(f, 4800);
    EXPECT_EQ(rig.v.filterEnvStage, kStageDecay);
    const double peak = rig.v.pitchEnvLevel;
    EXPECT_LE(peak, 1.0);
    rig.run(f, 4800);   // falls at the filter decay rate, whatever the sustain
    EXPECT_LT(rig.v.pitchEnvLevel, peak * 0.1);
}
