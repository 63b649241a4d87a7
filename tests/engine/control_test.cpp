/*
 * Drives the engine's per-block control update with known inputs and compares the resulting frame
 * against values worked out by hand. A typical test sets the sample rate, stores normalized
 * targets in params, calls updateControls once per block and then reads control, which holds the
 * plain values, modulation sums and coefficients. Between target and frame lie the smoothed and
 * shaped stages, and many tests write smoothed directly so that a value counts in the very next
 * block instead of gliding in. The macro table and the LFO wave table call their functions without
 * a Synth. The last two tests go through render, to check the same stage against a concurrent
 * writer and for heap use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "engine/control.h"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"

namespace {

using namespace engine;

constexpr double kPi = 3.14159265358979323846;

// Holds one Synth at 48 kHz. Nothing here renders audio: the control update is called directly, so
// the state after a given number of blocks is exactly reproducible.
class ControlUpdate : public ::testing::Test {
protected:
    void SetUp() override { synth->setSampleRate(48000.0); }

    // Moves the target and nothing else. A continuous parameter then glides towards it, so a test
    // that needs the value in the next block must also copy params into smoothed.
    void setPlain(int index, float plain) { synth->params[index].store(plainToNormalized(index, plain)); }
    // At 48 kHz a 16-frame block lasts a third of a millisecond. The run(400) used for settling is
    // therefore about 133 ms, or 22 time constants of 6 ms, well past the 11.5 after which a
    // full-range step snaps to its target.
    void run(int blocks, int frames = 16) {
        for (int b = 0; b < blocks; ++b) synth->updateControls(frames);
    }
    const ControlFrame& frame() const { return synth->control; }

    // Owned through a pointer so that a test can swap in a new Synth halfway; whoever does so must
    // set the sample rate again.
    std::unique_ptr<Synth> synth = std::make_unique<Synth>();
};

// ---- smoothing ------------------------------------------------------------------

struct SmoothingCase {
    double rate;
    int frames;
};

class Smoothing : public ::testing::TestWithParam<SmoothingCase> {};

// Follows a full-range step from 0 to 1 through the one-pole smoother, first against the exact
// exponential and then until it lands on the target bit for bit.
TEST_P(Smoothing, StepReachesOneMinusOneOverEAfterSixMsAndThenSnaps) {
    const SmoothingCase c = GetParam();
    auto synth = std::make_unique<Synth>();
    synth->setSampleRate(c.rate);
    const int p = pid::FilterResonance;
    synth->params[p].store(0.0f);
    // Target and smoother both start at 0, so the first update has no distance to cover and must
    // leave exactly 0. The step that follows then has a known origin.
    synth->smoothed[p] = 0.0f;
    synth->updateControls(c.frames);
    ASSERT_EQ(synth->smoothed[p], 0.0f);

    synth->params[p].store(1.0f);
    const double blockSeconds = c.frames / c.rate;
    // Six milliseconds is rarely a whole number of blocks. At 44.1 kHz with 16 frames it is 16.5
    // blocks, rounded to 17, or 6.17 ms, so the tight check below uses the elapsed time and the
    // check against 1 - 1/e allows 0.02.
    const int blocks6ms = static_cast<int>(std::lround(0.006 / blockSeconds));
    for (int b = 0; b < blocks6ms; ++b) synth->updateControls(c.frames);
    const double elapsed = blocks6ms * blockSeconds;
    EXPECT_NEAR(synth->smoothed[p], 1.0 - std::exp(-elapsed / 0.006), 1e-4);
    EXPECT_NEAR(synth->smoothed[p], 1.0 - 1.0 / std::exp(1.0), 0.02);
    EXPECT_NEAR(synth->control.plain[p], synth->smoothed[p], 1e-6);

    // It snaps to the target once within 0.00001 and stays there.
    int blocks = 0;
    // The block limit turns a smoother that never reaches its target into a failure instead of an
    // endless loop.
    while (synth->smoothed[p] != 1.0f && blocks < 10000) {
        const float before = synth->smoothed[p];
        synth->updateControls(c.frames);
        ++blocks;
        if (synth->smoothed[p] != 1.0f) {
            // An unsnapped value must still be visibly away from the target. Half the snap
            // distance is accepted, to leave room for float rounding close to 1.
            EXPECT_GE(1.0f - synth->smoothed[p], 0.00001f * 0.5f);
        }
        // Strict progress catches a smoother that stalls because its step has become too small to
        // change the float.
        EXPECT_GT(synth->smoothed[p], before);
    }
    EXPECT_EQ(synth->smoothed[p], 1.0f);
    // The limit is 75 ms. Counting starts after the first 6 ms, so about 10.5 time constants are
    // really left.
    EXPECT_LT(blocks * blockSeconds, 0.006 * 12.5);  // ln(1e5) time constants at most, plus a block
}

// Uneven block lengths, down to a single frame, show that the smoothing follows frames divided by
// rate and not a fixed factor per block.
INSTANTIATE_TEST_SUITE_P(Rates, Smoothing,
                         ::testing::Values(SmoothingCase{48000.0, 16}, SmoothingCase{44100.0, 16},
                                           SmoothingCase{96000.0, 7}, SmoothingCase{8000.0, 1}));

// Choices and counts skip the smoother. A continuous parameter would have covered about 5% of the
// way after this one block, whereas these must equal their target exactly, since a half-way choice
// would select some unrelated entry.
TEST_F(ControlUpdate, ChoicesAndCountsChangeInTheNextBlock) {
    run(1);
    struct Case {
        int index;
        float plain;
    } cases[] = {{pid::FilterType, 9.0f}, {pid::Osc1Voices, 12.0f}, {pid::SequencerLength, 3.0f},
                 {pid::ArpOctaves, 4.0f}, {pid::LFO2TargetA, 17.0f}, {pid::DelayTime, 8.0f}};
    for (const Case& c : cases) setPlain(c.index, c.plain);
    run(1);
    for (const Case& c : cases) {
        EXPECT_NEAR(frame().plain[c.index], c.plain, 1e-4) << kParams[c.index].name;
        EXPECT_EQ(synth->smoothed[c.index], synth->params[c.index].load()) << kParams[c.index].name;
    }
}

TEST_F(ControlUpdate, OutOfRangeOrNonNumberWritesDoNotStickInTheSmoother) {
    run(1);
    const int p = pid::FilterDrive;
    // The smoother derives its next value from its last, so a NaN that got in would remain there
    // for good. The test asks for a finite state right away and then for a full recovery to 0.5.
    synth->params[p].store(std::nanf(""));
    run(1);
    EXPECT_TRUE(std::isfinite(synth->smoothed[p]));
    EXPECT_TRUE(std::isfinite(frame().plain[p]));
    synth->params[p].store(0.5f);
    run(400);
    EXPECT_EQ(synth->smoothed[p], 0.5f);
    // A target above the normalized range has to settle on exactly 1, the end of the range, and
    // not on 7.
    synth->params[p].store(7.0f);
    run(400);
    EXPECT_EQ(synth->smoothed[p], 1.0f);
}

TEST_F(ControlUpdate, UnchangedValuesKeepTheirPlainValue) {
    run(1);
    // A plain value written behind the update's back survives while its input stays steady,
    // so a steady parameter costs no conversion.
    synth->control.plain[pid::DelayFeedback] = 123.0f;
    run(1);
    EXPECT_EQ(frame().plain[pid::DelayFeedback], 123.0f);
    synth->params[pid::DelayFeedback].store(0.9f);
    // One block moves the value just part of the way to 0.9, but any change of the input is enough
    // to trigger the conversion and overwrite the mark.
    run(1);
    EXPECT_NE(frame().plain[pid::DelayFeedback], 123.0f);
}

// Plants impossible values in the layouts and in one coefficient, changes a single parameter and
// looks at which marks were overwritten. The flags must be settled after the block in which the
// change arrived.
TEST_F(ControlUpdate, LayoutAndCoefficientsAreRebuiltOnlyWhenTheirInputsChange) {
    run(1);
    EXPECT_EQ(synth->unisonDirty, 0);
    EXPECT_EQ(synth->envCoeffsValid, 1);
    struct Case {
        int index;
        bool unison;
        bool env;
    } cases[] = {{pid::Osc1Mix, true, false},        {pid::Osc3Pan, true, false},  {pid::Osc2Voices, true, false},
                 {pid::Osc1Detune, false, false},    {pid::Osc2Separation, false, false},
                 {pid::HighPass, false, true},       {pid::AmpRelease, false, true}, {pid::FilterSustain, false, true},
                 {pid::FilterCutoff, false, false},  {pid::Glide, false, false}};
    for (const Case& c : cases) {
        // Jumps to the far side of the range, at least 0.4 away from the present value, so that
        // counts and choices are sure to change as well.
        synth->params[c.index].store(synth->params[c.index].load() > 0.5f ? 0.1f : 0.9f);
        // Marks that show whether this block rebuilt the layouts and the coefficients.
        for (auto& l : synth->control.layouts) l = nullptr;
        // A real coefficient has the form 1 - exp(-x) with a positive x and lies between 0 and 1,
        // so -5 cannot be the result of a rebuild.
        synth->control.ampDecayCoeff = -5.0f;
        synth->updateControls(16);
        EXPECT_EQ(frame().layouts[0] != nullptr, c.unison) << kParams[c.index].name;
        EXPECT_EQ(frame().ampDecayCoeff != -5.0f, c.env) << kParams[c.index].name;
        EXPECT_EQ(affectsUnisonLayout(c.index), c.unison) << kParams[c.index].name;
        EXPECT_EQ(synth->unisonDirty, 0);
        EXPECT_EQ(synth->envCoeffsValid, 1);
        run(400);  // settle, so the next case starts steady
    }
    int count = 0;
    for (int i = 0; i < kParamCount; ++i) count += affectsUnisonLayout(i) ? 1 : 0;
    // Pins the size of the whole set. A parameter added to or dropped from affectsUnisonLayout
    // fails here even if the cases above don't name it.
    EXPECT_EQ(count, 21);
}

// ---- Shape macros ------------------------------------------------------------------

struct MacroCase {
    int index;
    float v;
    int macroIndex;
    float m;
    int filterType;
    float expected;
};

class ShapeMacros : public ::testing::TestWithParam<MacroCase> {};

TEST_P(ShapeMacros, BendTheirParameters) {
    const MacroCase c = GetParam();
    float macros[8] = {};
    // The other seven macros stay at 0, so a row shows the effect of one macro alone.
    macros[c.macroIndex] = c.m;
    EXPECT_NEAR(applyShapeMacros(c.index, c.v, macros, c.filterType), c.expected, 1e-6)
        << kParams[c.index].name << " v=" << c.v << " m=" << c.m;
}

using namespace engine::macro;
// Rows with the same macro show where the two directions differ. With Grit at 0.5 DistortionMix
// rises from 0.0 to 0.4 but stays at 0.9 if it is already there, so a lift does not pull a high
// value down. Several negative settings scale: 0.6 with Weight -0.5 gives 0.6 * 0.5 = 0.3. Cutoff
// depends on the filter type: Tone 1 adds 0.13 for type 0 and 0.08 for type 9, while the type 3
// row keeps 0.05 unclamped. The last two rows expect no effect.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShapeMacros,
    ::testing::Values(
        MacroCase{pid::Osc1Width, 0.5f, Width, 0.5f, 0, 0.75f}, MacroCase{pid::Osc3Width, 0.5f, Width, -0.5f, 0, 0.25f},
        MacroCase{pid::SubLevel, 0.2f, Weight, 0.5f, 0, 0.2875f}, MacroCase{pid::SubLevel, 0.6f, Weight, 0.5f, 0, 0.6f},
        MacroCase{pid::SubLevel, 0.6f, Weight, -0.5f, 0, 0.3f}, MacroCase{pid::NoiseLevel, 0.4f, Grit, 1.0f, 0, 0.4f},
        MacroCase{pid::NoiseLevel, 0.4f, Grit, -0.25f, 0, 0.3f}, MacroCase{pid::PhaserMix, 0.4f, Motion, -1.0f, 0, 0.0f},
        MacroCase{pid::FilterCutoff, 0.5f, Tone, 1.0f, 0, 0.63f}, MacroCase{pid::FilterCutoff, 0.5f, Tone, -1.0f, 0, 0.3f},
        MacroCase{pid::FilterCutoff, 0.5f, Tone, 1.0f, 9, 0.58f}, MacroCase{pid::FilterCutoff, 0.05f, Tone, 1.0f, 3, 0.05f},
        MacroCase{pid::FilterCutoff, 0.2f, Tone, -1.0f, 0, 0.1f}, MacroCase{pid::FilterCutoff, 0.95f, Tone, 1.0f, 4, 1.0f},
        MacroCase{pid::FilterDrive, 0.2f, Grit, 1.0f, 0, 0.48f}, MacroCase{pid::FilterEnvelope, 0.6f, Attack, 1.0f, 0, 0.65f},
        MacroCase{pid::FilterEnvelope, 0.4f, Attack, 1.0f, 0, 0.4f}, MacroCase{pid::FilterEnvelope, 0.6f, Attack, -1.0f, 0, 0.6f},
        MacroCase{pid::HighPass, 0.5f, Weight, 0.5f, 0, 0.3f}, MacroCase{pid::HighPass, 0.254f, Weight, -0.5f, 0, 0.454f},
        MacroCase{pid::HighPass, 0.8f, Weight, -0.5f, 0, 0.8f}, MacroCase{pid::AmpAttack, 0.4f, Attack, 0.5f, 0, 0.2f},
        MacroCase{pid::FilterAttack, 0.113f, Attack, -0.5f, 0, 0.313f}, MacroCase{pid::FilterDecay, 0.95f, Length, 1.0f, 0, 1.0f},
        MacroCase{pid::FilterDecay, 0.5f, Length, -0.5f, 0, 0.43f}, MacroCase{pid::AmpRelease, 0.5f, Length, 1.0f, 0, 0.66f},
        MacroCase{pid::FilterRelease, 0.9f, Length, 1.0f, 0, 0.9f}, MacroCase{pid::AmpRelease, 0.5f, Length, -1.0f, 0, 0.29f},
        MacroCase{pid::AmpDecay, 0.5f, Length, 0.5f, 0, 0.56f}, MacroCase{pid::AmpDecay, 0.5f, Length, -1.0f, 0, 0.335f},
        MacroCase{pid::AmpSustain, 0.6f, Length, 1.0f, 0, 0.8f}, MacroCase{pid::AmpSustain, 0.6f, Length, -0.5f, 0, 0.33f},
        MacroCase{pid::LFOToFilter, 0.8f, Motion, 1.0f, 0, 1.0f}, MacroCase{pid::LFOToPitch, 0.4f, Motion, -0.5f, 0, 0.2f},
        MacroCase{pid::DistortionDrive, 0.6f, Grit, 1.0f, 0, 0.7f}, MacroCase{pid::DistortionDrive, 0.5f, Grit, -1.0f, 0, 0.3f},
        MacroCase{pid::DistortionMix, 0.0f, Grit, 0.5f, 0, 0.4f}, MacroCase{pid::DistortionMix, 0.9f, Grit, 0.5f, 0, 0.9f},
        MacroCase{pid::ChorusMix, 0.1f, Motion, 1.0f, 0, 0.275f}, MacroCase{pid::ChorusMix, 0.5f, Space, -1.0f, 0, 0.3f},
        MacroCase{pid::ChorusMix, 0.5f, Space, 1.0f, 0, 0.5f}, MacroCase{pid::DelayMix, 0.0f, Space, 1.0f, 0, 0.182f},
        MacroCase{pid::DelayMix, 0.4f, Space, -0.5f, 0, 0.2f}, MacroCase{pid::ReverbDecay, 0.5f, Length, 1.0f, 0, 0.6f},
        MacroCase{pid::ReverbDecay, 0.5f, Length, -1.0f, 0, 0.28f}, MacroCase{pid::ReverbDecay, 0.98f, Space, 1.0f, 0, 1.0f},
        MacroCase{pid::ReverbMix, 0.1f, Space, 0.5f, 0, 0.3f}, MacroCase{pid::ReverbMix, 0.4f, Space, -0.5f, 0, 0.2f},
        MacroCase{pid::SequencerGate, 0.5f, Length, 0.5f, 0, 0.75f}, MacroCase{pid::SequencerGate, 0.5f, Length, -1.0f, 0, 0.2f},
        MacroCase{pid::UnisonPhaseLock, 0.5f, Attack, 1.0f, 0, 0.9f}, MacroCase{pid::UnisonPhaseLock, 0.5f, Attack, -1.0f, 0, 0.5f},
        MacroCase{pid::UnisonDrift, 0.2f, Motion, 0.5f, 0, 0.4f}, MacroCase{pid::UnisonDrift, 0.7f, Motion, 0.5f, 0, 0.7f},
        MacroCase{pid::Osc2Separation, 0.0f, Width, 1.0f, 0, 0.49f}, MacroCase{pid::Osc1Separation, 0.5f, Width, -0.5f, 0, 0.25f},
        MacroCase{pid::ReverbAir, 0.2f, Space, 0.5f, 0, 0.45f}, MacroCase{pid::ReverbAir, 0.2f, Space, -0.5f, 0, 0.2f},
        MacroCase{pid::MorphStrike, 0.5f, Attack, 1.0f, 0, 0.75f}, MacroCase{pid::MorphStrike, 0.5f, Attack, -1.0f, 0, 0.15f},
        MacroCase{pid::LFO2AmountA, 0.9f, Motion, -0.5f, 0, 0.7f}, MacroCase{pid::LFO3AmountB, 0.9f, Motion, 0.5f, 0, 0.9f},
        MacroCase{pid::FilterResonance, 0.3f, Tone, 1.0f, 0, 0.3f}, MacroCase{pid::MasterVolume, 0.3f, Weight, 1.0f, 0, 0.3f}));

// Compares for exact equality, so neutral macros may not even introduce a rounding error. For
// filter type 0 the one exception is a cutoff below 0.1, which is raised to 0.1.
TEST(ShapeMacroRules, ZeroMacrosLeaveEveryParameterUnchangedExceptTheCutoffClamp) {
    const float zero[8] = {};
    for (int i = 0; i < kParamCount; ++i) {
        for (float v : {0.0f, 0.05f, 0.37f, 1.0f}) {
            const float expected = (i == pid::FilterCutoff && v < 0.1f) ? 0.1f : v;
            ASSERT_EQ(applyShapeMacros(i, v, zero, 0), expected) << kParams[i].name << " v=" << v;
        }
    }
}

TEST_F(ControlUpdate, MacrosLagOneBlockAndSwitchOnAtFourThousandths) {
    // A cutoff of 0.05 lies below the clamp of the macro stage, which makes it a telltale: it
    // stays 0.05 while the stage is skipped and turns into 0.1 once it runs.
    synth->params[pid::FilterCutoff].store(0.05f);
    run(400);
    EXPECT_EQ(synth->macrosActive, 0);
    EXPECT_EQ(synth->shaped[pid::FilterCutoff], 0.05f);  // no clamp while every macro is 0
    for (int i = 0; i < kParamCount; ++i) ASSERT_EQ(synth->shaped[i], synth->smoothed[i]);

    // |m| < 0.004: still off. Shape Grit as a normalized value m = 2n - 1.
    synth->params[pid::ShapeGrit].store(0.5f + 0.0019f);
    // Here m is 2 * 0.5019 - 1 = 0.0038, just under the threshold.
    run(400);
    EXPECT_EQ(synth->macrosActive, 0);
    EXPECT_EQ(synth->shaped[pid::FilterCutoff], 0.05f);

    synth->params[pid::ShapeGrit].store(0.5f + 0.0021f);
    // The macro stage works from the smoothed values left by the previous block, so without this
    // line the next block would still see 0.0038 and stay off.
    synth->smoothed[pid::ShapeGrit] = 0.5f + 0.0021f;
    run(1);
    EXPECT_EQ(synth->macrosActive, 1);
    EXPECT_NEAR(synth->shapeMacros[macro::Grit], 0.0042f, 1e-5);
    // Grit does not bend the cutoff. The clamp appears because one active macro switches the stage
    // on for the whole parameter set.
    EXPECT_EQ(synth->shaped[pid::FilterCutoff], 0.1f);
    // Cutoff maps to 20 * 1000^x Hz, so the clamped 0.1 comes out at about 39.9 Hz, where 0.05
    // would give about 28.3 Hz.
    EXPECT_NEAR(frame().plain[pid::FilterCutoff], 20.0f * std::pow(1000.0f, 0.1f), 0.01f);

    // The macro stage reads the smoothed macros as they stood before this block.
    synth->params[pid::ShapeGrit].store(0.5f);
    synth->updateControls(16);
    // This block smooths Grit down to a macro value of about 0.00397, already under the threshold.
    // The stage is still active because it used the 0.0042 from before the block.
    EXPECT_EQ(synth->macrosActive, 1);
}

// The amplifier gets the positive half of the macro, scaled by 0.75: a setting of +1 yields 0.75,
// and -1 yields 0 instead of a negative amount.
TEST_F(ControlUpdate, AttackMacroFeedsTheAmplifier) {
    synth->params[pid::ShapeAttack].store(1.0f);
    synth->smoothed[pid::ShapeAttack] = 1.0f;
    run(1);
    EXPECT_FLOAT_EQ(frame().attackMacro, 0.75f);
    synth->params[pid::ShapeAttack].store(0.0f);
    synth->smoothed[pid::ShapeAttack] = 0.0f;
    run(1);
    EXPECT_EQ(frame().attackMacro, 0.0f);
}

// ---- LFOs --------------------------------------------------------------------------

struct WaveCase {
    int wave;
    double phase;
    float expected;
};

class LfoWaves : public ::testing::TestWithParam<WaveCase> {};

TEST_P(LfoWaves, ValueAtPhase) {
    const WaveCase c = GetParam();
    // The third argument is the held random value. Using 0.375 makes it easy to tell from a
    // computed wave.
    EXPECT_NEAR(lfoWaveValue(c.wave, c.phase, 0.375f), c.expected, 1e-6) << c.wave << " at " << c.phase;
}

// The numbers fix the wave shapes: 0 is a sine, 1 a triangle that starts at 0 and rises, 2 a
// falling ramp 1 - 2 * phase, and 3 a square that is already negative at exactly 0.5. Wave 4
// returns the held random value, and so does the out-of-range 9.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LfoWaves,
    ::testing::Values(WaveCase{0, 0.0, 0.0f}, WaveCase{0, 0.25, 1.0f}, WaveCase{0, 0.75, -1.0f},
                      WaveCase{1, 0.0, 0.0f}, WaveCase{1, 0.125, 0.5f}, WaveCase{1, 0.25, 1.0f},
                      WaveCase{1, 0.5, 0.0f}, WaveCase{1, 0.75, -1.0f}, WaveCase{1, 0.9, -0.4f},
                      WaveCase{2, 0.0, 1.0f}, WaveCase{2, 0.5, 0.0f}, WaveCase{2, 0.75, -0.5f},
                      WaveCase{3, 0.49, 1.0f}, WaveCase{3, 0.5, -1.0f}, WaveCase{4, 0.3, 0.375f},
                      WaveCase{9, 0.3, 0.375f}));

struct SyncCase {
    int param;      // sync parameter
    int choice;     // sync choice
    double tempo;
    float rateHz;   // the LFO's own rate (used on "Free")
    double expectedHz;
};

class LfoSync : public ::testing::TestWithParam<SyncCase> {};

TEST_P(LfoSync, RunsAtTempoOverBeatsOrAtItsRate) {
    const SyncCase c = GetParam();
    auto synth = std::make_unique<Synth>();
    synth->setSampleRate(48000.0);
    synth->tempo.store(c.tempo);
    synth->params[c.param].store(plainToNormalized(c.param, static_cast<float>(c.choice)));
    // LFO 2 and 3 keep their rate parameter directly behind the sync parameter. LFO 1 does not
    // rely on that and is named explicitly, so reordering the indices would break this line.
    const int rateParam = c.param == pid::LFOSync ? pid::LFORate : c.param + 1;
    synth->params[rateParam].store(plainToNormalized(rateParam, c.rateHz));
    synth->smoothed[rateParam] = synth->params[rateParam].load();
    synth->updateControls(16);
    // The rate is converted back from the stored value, because the round trip through a
    // normalized float need not return rateHz exactly.
    const double rate = normalizedToPlain(rateParam, synth->params[rateParam].load());
    const double expected = c.choice == 0 ? rate : c.expectedHz;

    // A reference to the phase of the LFO under test. LFO 1 has a field of its own, and the array
    // holds LFO 2 at 0 and LFO 3 at 1.
    double& phase = c.param == pid::LFOSync ? synth->lfo1Phase : synth->lfoPhase[c.param == pid::LFO2Sync ? 0 : 1];
    // Starting from 0, one block advances the phase by 16 * Hz / 48000, for example 0.00067 at 2
    // Hz. That is far from a wrap, so the phase measures the frequency directly.
    phase = 0.0;
    synth->updateControls(16);
    EXPECT_NEAR(phase, 16.0 * expected / 48000.0, 1e-9);
}

// The expected frequency is tempo / 60 / beats. At 90 BPM half a beat gives 1.5 / 0.5 = 3 Hz, and
// at 60 BPM four bars of 4 beats give 1 / 16 Hz.
INSTANTIATE_TEST_SUITE_P(
    Choices, LfoSync,
    ::testing::Values(SyncCase{pid::LFOSync, 6, 120.0, 5.0f, 2.0},      // "1/4" = 1 beat
                      SyncCase{pid::LFOSync, 0, 120.0, 5.0f, 5.0},      // "Free" at its rate
                      SyncCase{pid::LFO2Sync, 3, 120.0, 0.5f, 0.5},     // "1 bar" = 4 beats
                      SyncCase{pid::LFO2Sync, 1, 60.0, 0.5f, 1.0 / 16}, // "4 bars"
                      SyncCase{pid::LFO3Sync, 8, 90.0, 3.0f, 3.0},      // "1/8" = half a beat
                      SyncCase{pid::LFO3Sync, 7, 120.0, 3.0f, 3.0},     // "1/4 T" = 2/3 beat
                      SyncCase{pid::LFO3Sync, 0, 120.0, 7.0f, 7.0}));

TEST_F(ControlUpdate, Lfo1SmoothsOverOneMsAndHoldsItsRandomPerCycle) {
    setPlain(pid::LFOWave, 4.0f);  // Random
    setPlain(pid::LFORate, 20.0f);
    synth->smoothed[pid::LFORate] = synth->params[pid::LFORate].load();
    // At 20 Hz one block adds 0.0067 cycles, so the phase passes 1 in the first block and a new
    // random value is drawn there.
    synth->lfo1Phase = 0.999;
    run(1);
    const uint32_t seed = xorshift32(12345u);
    EXPECT_EQ(synth->lfo1Seed, seed);
    // Reading the 32 random bits as a signed integer and dividing by 2^31 spreads them over -1 to
    // 1.
    const float random = static_cast<float>(static_cast<int32_t>(seed)) / 2147483648.0f;
    EXPECT_FLOAT_EQ(synth->lfo1Random, random);
    // One block of 16 frames at 48 kHz is a third of the 1 ms smoothing.
    EXPECT_NEAR(frame().lfo1, random / 3.0f, 1e-6);
    run(1);
    // Each block closes a third of the remaining gap, so two blocks leave 2/3 * 2/3 = 4/9 of it.
    EXPECT_NEAR(frame().lfo1, random * (1.0f - 4.0f / 9.0f), 1e-6);
    EXPECT_EQ(synth->lfo1Seed, seed);  // no wrap, no new value
}

// Repeats the fixture at a low sample rate, so that a single block shows the full LFO output and
// the expected numbers need no smoothing factor.
class Modulation : public ControlUpdate {
protected:
    // 8 kHz: a 16-frame block is 2 ms, so the 1 ms output smoothing completes in one block.
    void SetUp() override { synth->setSampleRate(8000.0); }

    // Configures one of LFO 2 (lfo 0) or LFO 3 (lfo 1) as a square at its slowest rate.
    void square(int lfo, int target, float amount, int slot = 0) {
        const int base = lfo == 0 ? pid::LFO2Wave : pid::LFO3Wave;
        setPlain(base, 3.0f);
        setPlain(base + 2, 0.05f);
        setPlain(base + 3 + 2 * slot, static_cast<float>(target));
        setPlain(base + 4 + 2 * slot, amount);
        synth->smoothed[base + 4 + 2 * slot] = synth->params[base + 4 + 2 * slot].load();
    }
};

// The amount is squared but keeps its sign, and full depth is 1200 cents: -0.5 gives -0.25 * 1200
// = -300. LFO 3 has no target yet and therefore outputs 0.
TEST_F(Modulation, PitchDepthGrowsWithTheSquareOfTheAmount) {
    square(0, lfo_target::Pitch, -0.5f);
    run(1);
    EXPECT_FLOAT_EQ(frame().lfo2, 1.0f);
    EXPECT_FLOAT_EQ(frame().pitchMod, -300.0f);
    EXPECT_EQ(frame().lfo3, 0.0f);

    square(1, lfo_target::Osc3Pitch, 1.0f);
    run(1);
    EXPECT_FLOAT_EQ(frame().oscPitchMod[2], 1200.0f);
    EXPECT_EQ(frame().oscPitchMod[0], 0.0f);
}

TEST_F(Modulation, IdleLfoOutputsZeroButKeepsRunning) {
    setPlain(pid::LFO2Rate, 2.0f);
    synth->smoothed[pid::LFO2Rate] = synth->params[pid::LFO2Rate].load();
    run(10);
    EXPECT_EQ(frame().lfo2, 0.0f);
    // Ten blocks of 16 frames at 2 Hz and 8 kHz give 0.04 cycles, although the output was 0 all
    // along. The phase has to advance while idle, or an LFO put to use later would restart from 0.
    EXPECT_NEAR(synth->lfoPhase[0], 10 * 16 * 2.0 / 8000.0, 1e-9);
    // Chosen as Filter LFO it is in use and starts mid-cycle.
    setPlain(pid::FilterLFO, 1.0f);
    run(1);
    EXPECT_NEAR(frame().lfo2, std::sin(2.0 * kPi * synth->lfoPhase[0]), 1e-6);
    EXPECT_EQ(frame().filterLfo, frame().lfo2);
}

// Full depth is 4 for the cutoff and 0.45 for the pulse width, both linear in the amount, unlike
// pitch.
TEST_F(Modulation, CutoffAndPulseWidthTargets) {
    square(0, lfo_target::Cutoff, 0.5f);
    square(1, lfo_target::PulseWidth, -1.0f);
    run(1);
    EXPECT_FLOAT_EQ(frame().cutoffMod, 2.0f);
    EXPECT_FLOAT_EQ(frame().pulseWidthMod, -0.45f);
}

TEST_F(Modulation, TwoTargetsOnOneParameterAddBeforeTheClamp) {
    square(0, 22, 0.3f);           // "Reverb mix"
    square(1, 22, 0.3f, 1);
    run(1);
    EXPECT_NEAR(frame().plain[pid::ReverbMix], 0.3f, 1e-6);  // 0 + 0.15 + 0.15
    // A modulated parameter leaves -1 as its last shaped value. No normalized value equals that,
    // so the next block sees a change and converts again, and the modulated plain value cannot
    // linger once the LFO lets go.
    EXPECT_EQ(synth->lastShaped[pid::ReverbMix], -1.0f);

    square(0, 22, 1.0f);
    square(1, 22, 1.0f, 1);
    synth->params[pid::ReverbMix].store(0.2f);
    run(400);
    EXPECT_EQ(frame().plain[pid::ReverbMix], 1.0f);  // 0.2 + 0.5 + 0.5 clamped

    // Without modulation the next block converts the plain value again.
    setPlain(pid::LFO2AmountA, 0.0f);
    setPlain(pid::LFO3AmountB, 0.0f);
    synth->smoothed[pid::LFO2AmountA] = synth->params[pid::LFO2AmountA].load();
    synth->smoothed[pid::LFO3AmountB] = synth->params[pid::LFO3AmountB].load();
    run(1);
    EXPECT_NEAR(frame().plain[pid::ReverbMix], 0.2f, 1e-6);
}

// The high-pass target has to be applied before the coefficients are computed. In the other order
// the coefficient would still belong to the unmodulated frequency in this block.
TEST_F(Modulation, HighPassTargetRecomputesTheCoefficientInTheSameBlock) {
    square(0, 7, 1.0f);  // "Hi-pass" +0.5 normalized
    run(1);
    const float f = normalizedToPlain(pid::HighPass, 0.5f);
    EXPECT_FLOAT_EQ(frame().plain[pid::HighPass], f);
    EXPECT_FLOAT_EQ(frame().highPassCoeff, std::tan(f * 3.14159265f / 8000.0f));
}

// Volume follows the negative half of the LFO, so it can lower the gain but not raise it above 1.
// Pan lowers the side it moves away from and leaves the other at 1: -1 at amount 0.5 gives left 1
// and right 0.5.
TEST_F(Modulation, VolumeOnlyDipsAndPanIsABalance) {
    struct Case {
        double phase;  // square: +1 below 0.5, -1 from 0.5
        int target;
        float amount;
        float left, right;
    } cases[] = {{0.1, lfo_target::Volume, 1.0f, 1.0f, 1.0f},   {0.6, lfo_target::Volume, 1.0f, 0.0f, 0.0f},
                 {0.6, lfo_target::Volume, 0.5f, 0.5f, 0.5f},   {0.1, lfo_target::Pan, 1.0f, 0.0f, 1.0f},
                 {0.6, lfo_target::Pan, 0.5f, 1.0f, 0.5f}};
    for (const Case& c : cases) {
        auto fresh = std::make_unique<Synth>();
        // Every case needs a new Synth, because the gain kept from the previous case would
        // otherwise show up in prevModGainLeft. SetUp is called by hand to give the newcomer its 8
        // kHz rate.
        synth.swap(fresh);
        SetUp();
        square(0, c.target, c.amount);
        synth->lfoPhase[0] = c.phase;
        run(1);
        EXPECT_FLOAT_EQ(frame().modGainLeft, c.left) << c.target << " " << c.amount << " " << c.phase;
        EXPECT_FLOAT_EQ(frame().modGainRight, c.right) << c.target << " " << c.amount << " " << c.phase;
        // Before the first block the gain counts as 1. After that, each frame also carries the
        // gain of the block before it.
        EXPECT_EQ(frame().prevModGainLeft, 1.0f);
        run(1);
        EXPECT_FLOAT_EQ(frame().prevModGainLeft, c.left);
    }
}

TEST_F(Modulation, MotionDriftsCutoffPulseWidthAndPan) {
    synth->params[pid::ShapeMotion].store(1.0f);
    synth->smoothed[pid::ShapeMotion] = 1.0f;
    run(1);
    // Two slow sines at 0.11 and 0.27 Hz start at phases 0.2 and 0.6, and the output uses the
    // phase after this block's advance.
    const double p0 = 0.2 + 16 * 0.11 / 8000.0, p1 = 0.6 + 16 * 0.27 / 8000.0;
    EXPECT_NEAR(synth->motionPhase[0], p0, 1e-12);
    EXPECT_NEAR(synth->motionPhase[1], p1, 1e-12);
    const double u = std::sin(2 * kPi * p0), o = std::sin(2 * kPi * p1);
    // Cutoff, pulse width and pan take different mixes of the two sines, so they don't move in
    // step. The depths 1.1, 0.12 and 0.28 apply at full Motion.
    EXPECT_NEAR(frame().cutoffMod, (0.65 * u + 0.35 * o) * 1.1, 1e-5);
    EXPECT_NEAR(frame().pulseWidthMod, o * 0.12, 1e-5);
    const double pan = (0.4 * u - 0.6 * o) * 0.28;
    // A positive pan lowers the left gain and a negative one the right, the same balance rule as
    // for the LFO pan target.
    EXPECT_NEAR(frame().modGainLeft, 1.0 - std::max(pan, 0.0), 1e-5);
    EXPECT_NEAR(frame().modGainRight, 1.0 + std::min(pan, 0.0), 1e-5);

    // Motion at 0 leaves the drift phases alone.
    synth->params[pid::ShapeMotion].store(0.5f);
    synth->smoothed[pid::ShapeMotion] = 0.5f;
    // Two blocks let the neutral setting take effect before the phase is noted; from there on it
    // must not move at all.
    run(2);
    const double held = synth->motionPhase[0];
    run(3);
    EXPECT_EQ(synth->motionPhase[0], held);
}

// ---- coefficients, bend, wheel, steps ---------------------------------------------------

TEST_F(ControlUpdate, EnvelopeAndHighPassCoefficients) {
    struct Case {
        float filterAttack, ampAttack, highPass;
        float expectFilterAttack, expectAmpAttack, expectHighPass;
    };
    const double r = 48000.0;
    // The rows sit on both sides of the limits. A filter attack of 0 or 0.01 ms jumps with
    // coefficient 1, an amp attack of 0 is treated as 0.25 ms, and a high-pass at 10 or 10.5 Hz is
    // off with coefficient 0, while 10.6 Hz switches it on.
    const Case cases[] = {
        {0.0f, 0.0f, 10.0f, 1.0f, static_cast<float>(1 - std::exp(-1600 / (0.25 * r))), 0.0f},
        {0.01f, 10.0f, 10.5f, 1.0f, static_cast<float>(1 - std::exp(-1600 / (10.0 * r))), 0.0f},
        {5.0f, 1000.0f, 10.6f, static_cast<float>(1 - std::exp(-1600 / (5.0 * r))),
         static_cast<float>(1 - std::exp(-1600 / (1000.0 * r))), std::tan(10.6f * 3.14159265f / 48000.0f)},
    };
    for (const Case& c : cases) {
        setPlain(pid::FilterAttack, c.filterAttack);
        setPlain(pid::AmpAttack, c.ampAttack);
        setPlain(pid::HighPass, c.highPass);
        for (int p : {pid::FilterAttack, pid::AmpAttack, pid::HighPass}) synth->smoothed[p] = synth->params[p].load();
        run(1);
        EXPECT_NEAR(frame().filterAttackCoeff, c.expectFilterAttack, 1e-6) << c.filterAttack;
        EXPECT_NEAR(frame().ampAttackCoeff, c.expectAmpAttack, 1e-6) << c.ampAttack;
        EXPECT_NEAR(frame().highPassCoeff, c.expectHighPass, 2e-6) << c.highPass;
    }
    // Defaults: decays, releases (the amp release at least 1 ms).
    auto t = [&](int p) { return static_cast<double>(frame().plain[p]); };
    EXPECT_NEAR(frame().filterDecayCoeff, 1 - std::exp(-3000 / (t(pid::FilterDecay) * r)), 1e-7);
    EXPECT_NEAR(frame().filterReleaseCoeff, 1 - std::exp(-4000 / (t(pid::FilterRelease) * r)), 1e-7);
    EXPECT_NEAR(frame().ampDecayCoeff, 1 - std::exp(-3000 / (t(pid::AmpDecay) * r)), 1e-7);
    EXPECT_NEAR(frame().ampReleaseCoeff, 1 - std::exp(-5000 / (t(pid::AmpRelease) * r)), 1e-7);
    setPlain(pid::AmpRelease, 0.0f);
    synth->smoothed[pid::AmpRelease] = 0.0f;
    run(1);
    // A release of 0 is computed as 1 ms, giving about 0.099 at 48 kHz. Without the floor the
    // division by zero would give a coefficient of 1 and cut the note off in one sample.
    EXPECT_NEAR(frame().ampReleaseCoeff, 1 - std::exp(-5000 / (1.0 * r)), 1e-7);

    // A new sample rate recomputes them.
    synth->setSampleRate(96000.0);
    // No parameter has changed since the last block, so the recomputation must come from the new
    // rate alone.
    run(1);
    EXPECT_NEAR(frame().ampReleaseCoeff, 1 - std::exp(-5000 / (1.0 * 96000.0)), 1e-7);
}

TEST_F(ControlUpdate, PitchBendAndModWheelAreSmoothed) {
    // One block's share of the 6 ms smoothing, about 0.054. Bend and wheel start at rest, so the
    // first block shows exactly this fraction of their final values.
    const float s = 1.0f - std::exp(-16.0f / (48000.0f * 0.006f));
    setPlain(pid::PitchBendRange, 7.4f);  // whole semitones: 7
    synth->smoothed[pid::PitchBendRange] = synth->params[pid::PitchBendRange].load();
    synth->pitchBend.store(-1.0f);
    synth->modWheel.store(0.5f);
    run(1);
    // A full downward bend over 7 semitones ends at -700 cents. If the range of 7.4 were not made
    // whole it would end at -740.
    EXPECT_NEAR(frame().bendCents, -700.0f * s, 1e-3);
    EXPECT_NEAR(frame().wheelCutoff, 2.0f * s, 1e-5);
    EXPECT_EQ(frame().vibratoCents, 0.0f);
    run(400);
    EXPECT_NEAR(frame().bendCents, -700.0f, 1e-2);
    EXPECT_NEAR(frame().wheelCutoff, 2.0f, 1e-4);

    setPlain(pid::ModWheelTarget, 1.0f);  // "Vibrato"
    // The wheel stays at 0.5, which is worth 25 cents of vibrato. The cutoff share has to fade to
    // 0 so that the wheel doesn't act on both targets.
    run(400);
    EXPECT_NEAR(frame().vibratoCents, 25.0f, 1e-3);
    EXPECT_NEAR(frame().wheelCutoff, 0.0f, 1e-4);
}

TEST_F(ControlUpdate, StepsAreDecodedAndArpeggiatorSwitchesTheSequencerOff) {
    synth->steps[0].store(0u);
    // In a step word bit 0 is on, bit 1 is tie, the note starts at bit 8 and the velocity at bit
    // 16. Notes are limited to 24 semitones around 64, so 100 becomes 88 and decodes as +24;
    // velocity 51 becomes 51 / 255 = 0.2.
    synth->steps[1].store(1u | 2u | (100u << 8) | (255u << 16));
    synth->steps[2].store(1u | (10u << 8) | (51u << 16));
    run(1);
    const DecodedStep& a = frame().steps[0];
    EXPECT_EQ(a.on, 0);
    EXPECT_EQ(a.tie, 0);
    EXPECT_EQ(a.semitones, -24);  // note 0 clamps to 40
    EXPECT_EQ(frame().steps[1].on, 1);
    EXPECT_EQ(frame().steps[1].tie, 1);
    EXPECT_EQ(frame().steps[1].semitones, 24);
    EXPECT_FLOAT_EQ(frame().steps[1].velocity, 1.0f);
    EXPECT_EQ(frame().steps[2].semitones, -24);
    EXPECT_FLOAT_EQ(frame().steps[2].velocity, 0.2f);
    // The untouched steps show the default: on, note 64 and velocity 204, which is 0.8.
    for (int k = 3; k < 16; ++k) {
        EXPECT_EQ(frame().steps[k].on, 1);
        EXPECT_EQ(frame().steps[k].semitones, 0);
        EXPECT_FLOAT_EQ(frame().steps[k].velocity, 204.0f / 255.0f);
    }

    synth->params[pid::Sequencer].store(1.0f);
    run(1);
    EXPECT_EQ(frame().plain[pid::Sequencer], 1.0f);
    synth->params[pid::SequencerMode].store(1.0f);
    run(1);
    // The parameter itself still says 1; the override exists in the frame alone, so leaving the
    // arpeggiator mode can bring the sequencer back.
    EXPECT_EQ(frame().plain[pid::Sequencer], 0.0f);
}

TEST_F(ControlUpdate, FrameCarriesTempoRateWavesAndFlags) {
    synth->tempo.store(133.0);
    synth->pitchEnvFollowsFilterEnv = 1;
    run(1);
    EXPECT_EQ(frame().tempo, 133.0);
    EXPECT_EQ(frame().sampleRate, 48000.0);
    EXPECT_EQ(frame().pitchEnvFollowsFilterEnv, 1);
    for (int k = 0; k < 3; ++k) {
        // Compares addresses: an oscillator without a drawing points to the shared default table.
        EXPECT_EQ(frame().waves[k].current, &defaultWaveTable());
        EXPECT_NE(frame().layouts[k], nullptr);
    }
    // A newly drawn wave is taken up at the next block and faded in over 8 ms (24 blocks).
    float samples[DrawnWave::kSamples];
    for (int i = 0; i < DrawnWave::kSamples; ++i) samples[i] = static_cast<float>(std::sin(2 * kPi * i / 512.0));
    ASSERT_TRUE(synth->drawnWaves[1].set(samples));
    run(1);
    EXPECT_NE(frame().waves[1].current, &defaultWaveTable());
    // 8 ms at 48 kHz are 384 frames, or 24 blocks. The block that takes up the wave already counts
    // as the first, which is why 23 more complete the fade.
    EXPECT_NEAR(frame().waves[1].fade, 1.0f / 24.0f, 1e-6);
    EXPECT_EQ(frame().waves[0].current, &defaultWaveTable());
    run(23);
    EXPECT_FLOAT_EQ(frame().waves[1].fade, 1.0f);
}

// While the audio thread renders, a host or editor thread writes parameters, bend, wheel,
// tempo, step words and the state flags. Every such member is read once per control block
// and picked up from the next block on (run under ThreadSanitizer this also shows that
// none of those writes races with the render).
TEST(ControlStress, HostWritesWhileTheEngineRenders) {
    auto synth = std::make_unique<Synth>();
    synth->setSampleRate(48000.0);
    NoteInfo note;
    note.gainLeft = note.gainRight = 0.5f;
    synth->noteInfo[0] = note;
    // A sounding voice makes the render read the frame through the whole voice path while the host
    // thread writes.
    synth->startVoice(0, note);

    std::atomic<bool> stop{false};
    std::atomic<int> writes{0};
    // No early return may be placed between here and the join: destroying a thread that is still
    // joinable ends the program, so failures are collected and checked afterwards.
    std::thread host([&] {
        int n = 0;
        while (!stop.load()) {
            const float x = static_cast<float>(n % 100) / 100.0f;
            synth->params[pid::FilterCutoff].store(x);
            synth->params[pid::LFO2TargetA].store(x);
            synth->pitchBend.store(2.0f * x - 1.0f);
            synth->modWheel.store(x);
            synth->tempo.store(60.0 + n % 120);
            synth->steps[n % kSteps].store(makeStepWord(n % 2 == 0, false, 64 + n % 5, 100));
            synth->pitchEnvFollowsFilterEnv.store(static_cast<uint8_t>(n % 2));
            ++n;
            writes.fetch_add(1);
        }
    });

    float left[256], right[256];
    bool finite = true;
    int calls = 0;
    const auto start = std::chrono::steady_clock::now();
    // Runs for at least 300 ms and until the host has made 100 passes, so a slow start of that
    // thread can't leave the test without any overlap. After 5 s it gives up in any case.
    while ((std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300) || writes.load() < 100) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        synth->render(left, right, 256);
        for (int i = 0; i < 256; ++i) finite = finite && std::isfinite(left[i]) && std::isfinite(right[i]);
        ++calls;
    }
    stop.store(true);
    // The join must come before the values are read back. Otherwise the host could store new ones
    // between the loads below and the control update.
    host.join();
    EXPECT_TRUE(finite);
    EXPECT_GT(calls, 10);

    // The last values written are the ones the next block uses.
    const uint8_t flag = synth->pitchEnvFollowsFilterEnv.load();
    const double tempo = synth->tempo.load();
    synth->updateControls(16);
    EXPECT_EQ(synth->control.pitchEnvFollowsFilterEnv, flag);
    EXPECT_EQ(synth->control.tempo, tempo);
}

// Every stage of the control update on the render path at once: Shape macros, LFO 2 and 3
// on frame fields and on parameters (a unison one and the high-pass among them), Motion,
// bend and wheel, and drawn waves published between render calls. Only the publishing
// allocates; the renders never do.
TEST(ControlAllocation, EveryControlStageRendersWithoutAllocating) {
    auto synth = std::make_unique<Synth>();
    synth->setSampleRate(48000.0);
    auto set = [&](int index, float plain) { synth->params[index].store(plainToNormalized(index, plain)); };
    // Counts on the eight Shape parameters being adjacent, starting with Tone. The values
    // correspond to macros of -0.4 and +0.6, far beyond the switch-on threshold.
    for (int k = 0; k < 8; ++k) synth->params[pid::ShapeTone + k].store(k % 2 ? 0.8f : 0.3f);
    set(pid::Osc1Wave, 3.0f);  // "Drawn"
    set(pid::Osc2Wave, 4.0f);
    set(pid::Osc2Level, 0.5f);
    set(pid::LFO2TargetA, 10.0f);  // "Stack mix"
    set(pid::LFO2AmountA, 0.6f);
    set(pid::LFO2TargetB, 7.0f);   // "Hi-pass"
    set(pid::LFO2AmountB, -0.4f);
    set(pid::LFO3TargetA, 1.0f);   // "Pitch"
    set(pid::LFO3AmountA, 0.3f);
    set(pid::LFO3TargetB, 17.0f);  // "Pan"
    set(pid::LFO3AmountB, 0.5f);
    set(pid::LFO3Sync, 6.0f);
    set(pid::LFO3Wave, 4.0f);      // "Random"
    synth->pitchBend.store(0.4f);
    synth->modWheel.store(0.7f);
    NoteInfo note;
    note.gainLeft = note.gainRight = 0.3f;
    synth->noteInfo[0] = note;
    synth->startVoice(0, note);

    float left[512], right[512];
    synth->render(left, right, 512);  // the first call may touch lazily built tables
    float samples[DrawnWave::kSamples];
    long allocated = 0;
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < DrawnWave::kSamples; ++i)
            samples[i] = static_cast<float>(std::sin(2.0 * kPi * (1 + round % 4) * i / DrawnWave::kSamples));
        // Publishing happens before the counter is read, so its allocations stay out of the sum.
        // Rounds alternate between the first two oscillators.
        ASSERT_TRUE(synth->drawnWaves[round % 2].set(samples));
        synth->params[pid::FilterCutoff].store(round % 2 ? 0.3f : 0.9f);
        const long before = test_support::allocationCount();
        // The lengths run from 37 to 432 frames and fit the 512-frame buffers. Together they make
        // 1407 frames, about 29 ms, so the 8 ms fade to the new wave finishes within the round.
        for (int call = 0; call < 6; ++call) synth->render(left, right, 37 + 79 * call);
        allocated += test_support::allocationCount() - before;
    }
    EXPECT_EQ(allocated, 0);
    // A count of zero would prove little if the stages had been skipped, so this confirms that the
    // macros and LFO 2 were really at work.
    EXPECT_EQ(synth->macrosActive, 1);
    EXPECT_NE(synth->control.lfo2, 0.0f);
}

}  // namespace
