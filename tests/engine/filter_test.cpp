// Voice filter: coefficients, cutoff path, pre-shaper and the 15 kernels.
#include "engine/filter.h"

#include "engine/params.h"
#include "engine/simd.h"
#include "engine/synth.h"
#include "voice_slot_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Converts an amplitude ratio, not a power ratio: 0.5 gives about -6 dB. The ratio must be above 0
// for a finite result.
float dB(double ratio) { return static_cast<float>(20.0 * std::log10(ratio)); }

// ---------------------------------------------------------------------------
// Coefficients

// The cutoff the coefficients were built for, recovered from g = t / (1 + t).
double cutoffFromCoeffs(const FilterCoeffs& c, double fs) {
    // Undoes both steps of the coefficient: g / (1 - g) gives back t = tan(pi fc / (2 fs)), and
    // the arctangent gives back fc. The factor 2 fs is the doubled rate the kernels run at. For 1
    // kHz at 48 kHz t is 0.03274 and g is 0.03170.
    const double t = c.g / (1.0 - c.g);
    return std::atan(t) * 2.0 * fs / kPi;
}

// One requested cutoff and the frequency it must end up at. The upper limit is the lower of 21 kHz
// and 0.45 times the sample rate, the lower limit is 16 Hz.
struct CutoffCapCase {
    double sampleRate;
    float requestedHz;
    double expectedHz;
};

TEST(FilterCoeffs, CutoffIsCappedPerSampleRate) {
    const CutoffCapCase cases[] = {
        {44100.0, 30000.0f, 19845.0},  // 0.45 fs
        {44100.0, 19000.0f, 19000.0},
        {48000.0, 30000.0f, 21000.0},  // 21 kHz is below 0.45 fs = 21.6 kHz
        {96000.0, 30000.0f, 21000.0},
        {192000.0, 25000.0f, 21000.0},
        {48000.0, 20.0f, 20.0},        // the parameter's lowest cutoff runs as it is
        {48000.0, 15.9f, 16.0},        // below 16 Hz it is raised to 16 Hz
        {48000.0, 0.0f, 16.0},
        {48000.0, -500.0f, 16.0},
        {48000.0, 1000.0f, 1000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sampleRate << " Hz, requested " << c.requestedHz);
        FilterCoeffs co;
        computeFilterCoeffs(co, kFilterPoly24Lp, c.requestedHz, 0.0f, 0.0f, c.sampleRate, 0);
        // The tolerance is a share of the expected frequency, since g is stored as a float and the
        // cases span 16 Hz to 21 kHz.
        EXPECT_NEAR(cutoffFromCoeffs(co, c.sampleRate), c.expectedHz, c.expectedHz * 2e-4);
        EXPECT_FLOAT_EQ(co.oneMinusG, 1.0f - co.g);
    }
}

// Expected feedback or damping k and input gain of one type. For the ladder types k is the
// feedback amount and rises from 0; for the state-variable types it is the damping and falls from
// 2, so a smaller k means more resonance there.
struct ResonanceCase {
    int32_t type;
    float k;          // at resonance 1
    // The types that compensate for resonance raise this gain with k: Poly reaches 1 + 0.45 x 4.25
    // = 2.9125. Howl goes the other way, from 0.55 + 0.225 x 2 = 1 at resonance 0 to 0.55 at full
    // resonance, where its negative k adds nothing.
    float inputGain;  // at resonance 1
    float inputGainAtZero;
};

TEST(FilterCoeffs, ResonanceAndInputGainAtFullResonance) {
    const ResonanceCase cases[] = {
        {kFilterPoly24Lp, 4.25f, 1.0f + 0.45f * 4.25f, 1.0f},
        {kFilterPoly12Lp, 4.25f, 1.0f + 0.45f * 4.25f, 1.0f},
        {kFilterPolyBp, 4.25f, 1.0f + 0.45f * 4.25f, 1.0f},
        {kFilterPoly24Hp, 4.25f, 1.0f + 0.45f * 4.25f, 1.0f},
        {kFilterLadder24Lp, 4.2075f, 1.0f, 1.0f},
        {kFilterLadder12Lp, 4.2075f, 1.0f, 1.0f},
        {kFilterGritLp, -0.04f, 1.0f, 1.0f},
        {kFilterGritHp, -0.04f, 1.0f, 1.0f},
        {kFilterStateLp, 0.06f, 1.0f, 1.0f},
        {kFilterStateBp, 0.06f, 1.0f, 1.0f},
        {kFilterStateNotch, 0.06f, 1.0f, 1.0f},
        {kFilterHowl12Lp, -0.3f, 0.55f, 0.55f + 0.225f * 2.0f},
        {kFilterRegal24Lp, 4.25f, 1.0f + 0.3f * 4.25f, 1.0f},
        {kFilterSilk24Lp, 4.12f, 1.0f + 0.18f * 4.12f, 1.0f},
        {kFilterThick24Lp, 4.2075f, 1.5f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type);
        FilterCoeffs full;
        computeFilterCoeffs(full, c.type, 1000.0f, 1.0f, 0.0f, 48000.0, 0);
        EXPECT_NEAR(full.k, c.k, 1e-5f);
        EXPECT_NEAR(full.inputGain, c.inputGain, 1e-5f);
        FilterCoeffs none;
        computeFilterCoeffs(none, c.type, 1000.0f, 0.0f, 0.0f, 48000.0, 0);
        EXPECT_NEAR(none.inputGain, c.inputGainAtZero, 1e-5f);
        // The test depends on the numbering of the types: the state-variable ones, Grit to Howl,
        // lie between Ladder 12 LP and Regal 24 LP. A type inserted on the wrong side of these
        // limits would be checked against the wrong k for resonance 0.
        const bool ladder = c.type <= kFilterLadder12Lp || c.type >= kFilterRegal24Lp;
        EXPECT_FLOAT_EQ(none.k, ladder ? 0.0f : 2.0f);
    }
}

TEST(FilterCoeffs, NegativeDampingStartsWhereExpected) {
    // Grit turns negative above r = 0.9612, Howl above r = 0.7561.
    const struct { int32_t type; float below, above; } cases[] = {
        {kFilterGritLp, 0.961f, 0.962f},
        {kFilterHowl12Lp, 0.756f, 0.757f},
    };
    for (const auto& c : cases) {
        FilterCoeffs lo, hi;
        computeFilterCoeffs(lo, c.type, 1000.0f, c.below, 0.0f, 48000.0, 0);
        computeFilterCoeffs(hi, c.type, 1000.0f, c.above, 0.0f, 48000.0, 0);
        EXPECT_GT(lo.k, 0.0f) << c.type;
        EXPECT_LT(hi.k, 0.0f) << c.type;
    }
}

// Expected gains before and after the shaper. driveIn follows 0.5 x 32^drive: 0.5 at drive 0,
// 2.828 at 0.5 and 16 at 1. driveOut falls as driveIn rises, so that the level does not grow by
// the full factor of 32, and it also depends on the drive type's curve.
struct DriveGainCase {
    int32_t type;
    int32_t driveType;
    float drive;
    float driveIn;
    float driveOut;
};

TEST(FilterCoeffs, DriveGains) {
    const DriveGainCase cases[] = {
        {kFilterPoly24Lp, kDriveSoft, 0.0f, 0.5f, 2.0f},
        {kFilterPoly24Lp, kDriveWarm, 0.0f, 0.5f, 2.04f},
        {kFilterPoly24Lp, kDriveBite, 0.0f, 0.5f, 1.42f},
        {kFilterPoly24Lp, kDriveFuzz, 0.0f, 0.5f, 0.56f},
        {kFilterStateLp, kDriveFuzz, 0.0f, 0.5f, 0.56f},
        {kFilterThick24Lp, kDriveSoft, 0.0f, 0.5f, 2.0f * 0.6667f},
        {kFilterThick24Lp, kDriveWarm, 0.0f, 0.5f, 2.04f * 0.6667f},
        {kFilterPoly24Lp, kDriveSoft, 1.0f, 16.0f, 0.32988f},
        {kFilterPoly24Lp, kDriveWarm, 1.0f, 16.0f, 1.90f * 0.32988f},
        {kFilterPoly24Lp, kDriveBite, 1.0f, 16.0f, 1.97f * 0.32988f},
        {kFilterPoly24Lp, kDriveFuzz, 1.0f, 16.0f, 2.03f * 0.32988f},
        {kFilterPoly24Lp, kDriveSoft, 0.5f, 0.5f * 5.656854f, 2.0f / 2.462289f},
        // Only the two low bits of the drive type pick the gain row.
        {kFilterPoly24Lp, 5, 0.0f, 0.5f, 2.04f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " drive type " << c.driveType
                                        << " drive " << c.drive);
        FilterCoeffs co;
        computeFilterCoeffs(co, c.type, 1000.0f, 0.0f, c.drive, 48000.0, c.driveType);
        // Both tolerances are relative. The one for driveOut is wider because its expected values
        // are written with about five digits.
        EXPECT_NEAR(co.driveIn, c.driveIn, c.driveIn * 1e-5f);
        EXPECT_NEAR(co.driveOut, c.driveOut, c.driveOut * 1e-4f);
        // The drive type is stored as it was passed: 5 uses Warm's gains but stays 5 in the
        // coefficients.
        EXPECT_EQ(co.driveType, c.driveType);
    }
}

TEST(FilterCoeffs, SoftDriveAtFullDriveNetsAboutFivePointTwoEight) {
    FilterCoeffs co;
    computeFilterCoeffs(co, kFilterPoly24Lp, 1000.0f, 0.0f, 1.0f, 48000.0, kDriveSoft);
    // 16 x 0.32988 = 5.278, so from drive 0, where the product is 0.5 x 2 = 1, to full drive the
    // small-signal gain rises by about 14.5 dB.
    EXPECT_NEAR(co.driveIn * co.driveOut, 5.278f, 0.005f);
}

TEST(FilterCoeffs, OnePoleCoefficientsFollowTheOversampledRate) {
    const double rates[] = {44100.0, 48000.0, 96000.0};
    for (double fs : rates) {
        FilterCoeffs co;
        computeFilterCoeffs(co, kFilterPoly24Lp, 1000.0f, 0.0f, 0.0f, fs, 0);
        // A one-pole coefficient is 1 - exp(-2 pi f / rate), with f = 7 Hz here and 900 Hz below.
        // The rate is 2 fs because the shaper runs on each half-sample; at 48 kHz the results are
        // about 0.000458 and 0.0572. With fs alone both corners would lie an octave too low in
        // practice.
        EXPECT_NEAR(co.dcCoef, 1.0 - std::exp(-2.0 * kPi * 7.0 / (2.0 * fs)), 1e-9) << fs;
        EXPECT_NEAR(co.emphasisCoef, 1.0 - std::exp(-2.0 * kPi * 900.0 / (2.0 * fs)), 1e-7) << fs;
    }
}

// Covers NaN in each of the three controls, values far outside their ranges, and a sample rate
// that is zero or negative. One non-finite coefficient would reach the filter states and stay
// there through the feedback.
TEST(FilterCoeffs, HostileArgumentsGiveFiniteCoefficients) {
    const float nan = std::nanf("");
    const struct { float cutoff, resonance, drive; double fs; } cases[] = {
        {nan, 0.5f, 0.5f, 48000.0},
        {1000.0f, nan, nan, 48000.0},
        {1e30f, 7.0f, -3.0f, 48000.0},
        {1000.0f, 0.5f, 0.5f, 0.0},
        {1000.0f, 0.5f, 0.5f, -44100.0},
    };
    for (const auto& c : cases) {
        for (int32_t type = 0; type < kFilterTypeCount; ++type) {
            FilterCoeffs co;
            computeFilterCoeffs(co, type, c.cutoff, c.resonance, c.drive, c.fs, 0);
            const float fields[] = {co.g, co.oneMinusG, co.k, co.feedbackNorm, co.driveIn,
                                    co.driveOut, co.a1, co.a2, co.a3, co.dcCoef,
                                    co.emphasisCoef, co.inputGain};
            for (float f : fields) EXPECT_TRUE(std::isfinite(f)) << type;
            // Both limits are strict: g = t / (1 + t) for a positive finite t lies between 0 and 1
            // and reaches neither.
            EXPECT_GT(co.g, 0.0f);
            EXPECT_LT(co.g, 1.0f);
        }
    }
}

// ---------------------------------------------------------------------------
// Saturator and pre-shaper

TEST(FilterShaping, TanhApproxShape) {
    // The curve reaches 1 at 3 and is flat beyond it, so these results are compared for equality.
    // The shaper and saturator limits tested further down rely on that: a clip written as 0.9 x
    // tanhApprox stops at 0.9 and not just short of it.
    EXPECT_EQ(tanhApprox(3.0f), 1.0f);
    EXPECT_EQ(tanhApprox(-3.0f), -1.0f);
    EXPECT_EQ(tanhApprox(50.0f), 1.0f);
    EXPECT_EQ(tanhApprox(-1e30f), -1.0f);
    EXPECT_EQ(tanhApprox(0.0f), 0.0f);
    // The slope at 0 is 1, so quiet signals pass a saturator without a change of level.
    EXPECT_NEAR(tanhApprox(1e-4f) / 1e-4f, 1.0f, 1e-6f);
    for (float x = 0.05f; x < 3.0f; x += 0.05f) {
        // The curve must be odd to the last bit, otherwise a symmetric signal would pick up a DC
        // offset. The distance from the true tanh may be up to 0.025.
        EXPECT_EQ(tanhApprox(-x), -tanhApprox(x));
        EXPECT_NEAR(tanhApprox(x), std::tanh(x), 0.025f) << x;
    }
}

// One input and the output expected from a drive curve. Inputs of 100 show the limits on either
// side, and inputs of 1e-4 or 1e-5 show the slope at 0.
struct ShapeCase {
    int32_t driveType;
    float x;
    float expected;
};

TEST(FilterShaping, DriveShapeLimitsAndSlopes) {
    // With a zero DC/split coefficient aux stays 0, which shows the bare curves.
    const ShapeCase cases[] = {
        {kDriveSoft, 5.0f, 5.0f},
        {kDriveSoft, -7.0f, -7.0f},
        {9, 2.0f, 2.0f},  // unknown types pass unchanged
        {kDriveWarm, 100.0f, 1.25f},
        {kDriveWarm, -100.0f, -0.75f},
        {kDriveWarm, 1e-4f, 1e-4f},
        {kDriveWarm, -1e-4f, -1e-4f},
        {kDriveBite, 100.0f, 0.9f},
        {kDriveBite, -100.0f, -0.9f},
        {kDriveBite, 1e-4f, 0.9f * 2.7f * 1e-4f},
        {kDriveFuzz, 100.0f, 0.95f},
        {kDriveFuzz, -100.0f, -0.6f},
        {kDriveFuzz, 1e-5f, 0.95f * 7.0f * 1e-5f},
        {kDriveFuzz, -1e-5f, 0.6f * 10.5f * -1e-5f},
    };
    for (const auto& c : cases) {
        float aux = 0.0f;
        // The last two arguments are the DC-blocker and split coefficients. At 0 the running
        // average in aux cannot move, so Warm and Fuzz subtract nothing, and Bite treats the whole
        // input as its upper band with gain 2.7, which gives the slope 0.9 x 2.7 = 2.43.
        const float y = driveShape(c.x, c.driveType, aux, 0.0f, 0.0f);
        EXPECT_NEAR(y, c.expected, std::fabs(c.expected) * 1e-3f)
            << "drive type " << c.driveType << " x " << c.x;
        EXPECT_EQ(aux, 0.0f);
    }
}

TEST(FilterShaping, SoftLeavesAuxUntouched) {
    // A starting value other than 0 shows that Soft neither updates nor clears the memory,
    // although both coefficients are non-zero.
    float aux = 0.25f;
    driveShape(0.7f, kDriveSoft, aux, 0.5f, 0.5f);
    EXPECT_EQ(aux, 0.25f);
}

TEST(FilterShaping, WarmAndFuzzBlockDcButBiteDoesNot) {
    FilterCoeffs co;
    computeFilterCoeffs(co, kFilterPoly24Lp, 1000.0f, 0.0f, 0.0f, 48000.0, 0);
    const struct { int32_t type; bool blocksDc; } cases[] = {
        {kDriveWarm, true}, {kDriveFuzz, true}, {kDriveBite, false}};
    for (const auto& c : cases) {
        float aux = 0.0f;
        float y = 0.0f;
        // Two seconds at the doubled rate of 96 kHz. The DC coefficient gives a time constant of
        // about 2,200 steps, so the average has long settled on the input when the last y is read.
        for (int i = 0; i < 96000 * 2; ++i) y = driveShape(0.2f, c.type, aux, co.dcCoef, co.emphasisCoef);
        // Once aux has reached the constant input, Warm and Fuzz subtract all of it. Bite uses aux
        // to split the signal instead: the constant 0.2 lies wholly in the low band, with gain 1.3
        // where the upper band has 2.7, and comes out as about 0.229.
        if (c.blocksDc) EXPECT_NEAR(y, 0.0f, 1e-3f) << c.type;
        else EXPECT_NEAR(y, 0.9f * tanhApprox(1.3f * 0.2f), 1e-4f) << c.type;
    }
}

// ---------------------------------------------------------------------------
// Cutoff control path

struct OctaveCase {
    const char* what;
    FilterModulation mod;
    float octaves;
};

FilterModulation mod() { return FilterModulation{}; }

TEST(FilterCutoffPath, OctaveSum) {
    std::vector<OctaveCase> cases;
    cases.push_back({"nothing", mod(), 0.0f});
    {
        auto m = mod();
        // The envelope reaches 8 octaves at full amount and level, multiplied by the step depth.
        // The first case leaves that depth at its default, which therefore has to be 1.
        m.envelopeAmount = 1.0f;
        m.envelopeLevel = 1.0f;
        cases.push_back({"full envelope", m, 8.0f});
        m.stepFilterDepth = 0.5f;
        cases.push_back({"step depth halves the envelope", m, 4.0f});
        m.stepFilterDepth = 1.0f;
        m.lfoValue = 1.0f;
        m.lfoAmount = 1.0f;
        cases.push_back({"envelope + LFO stops at 12", m, 12.0f});
    }
    {
        auto m = mod();
        // Key tracking measures from 6000 cents, note 60: (7200 - 6000) / 1200 = 1 octave. The
        // pitch envelope is part of pitchCents and is taken out again, so 7900 - 700 leaves the
        // same 1 octave. At half tracking 3600 cents gives 0.5 x -2 = -1.
        m.keyTrack = 1.0f;
        m.pitchCents = 7200.0f;
        cases.push_back({"key track: note 72 is one octave up", m, 1.0f});
        m.pitchCents = 7200.0f + 700.0f;
        m.pitchEnvCents = 700.0f;
        cases.push_back({"pitch envelope does not move the cutoff", m, 1.0f});
        m.keyTrack = 0.5f;
        m.pitchCents = 3600.0f;
        m.pitchEnvCents = 0.0f;
        cases.push_back({"half key track two octaves down", m, -1.0f});
    }
    {
        auto m = mod();
        // Velocity acts around 0.78 with a range of 6 octaves: (1 - 0.78) x 6 = 1.32 at full
        // amount, and (0 - 0.78) x 6 x 0.5 = -2.34 for velocity 0 at half amount.
        m.velocity = 0.78f;
        m.velocityAmount = 1.0f;
        cases.push_back({"velocity 0.78 changes nothing", m, 0.0f});
        m.velocity = 1.0f;
        cases.push_back({"velocity 1 adds 1.32 octaves", m, 1.32f});
        m.velocity = 0.0f;
        m.velocityAmount = 0.5f;
        cases.push_back({"velocity 0 at half amount", m, -0.78f * 3.0f});
    }
    {
        auto m = mod();
        // The filter LFO is scaled here by value x amount x 4, giving -1, while lfoCutoffOctaves
        // and modWheelOctaves arrive in octaves and are added as they are. The total is 1.75.
        m.lfoValue = -0.5f;
        m.lfoAmount = 0.5f;
        m.lfoCutoffOctaves = 0.75f;
        m.modWheelOctaves = 2.0f;
        cases.push_back({"LFOs and mod wheel add", m, -1.0f + 0.75f + 2.0f});
    }
    {
        auto m = mod();
        m.cutoffMod = 0.25f;
        cases.push_back({"note cutoff mod x 4", m, 1.0f});
        m.cutoffMod = -3.0f;
        cases.push_back({"note cutoff mod clamped to -1", m, -4.0f});
        // The cutoffMod of -3 is still set from the case before. The terms are -8 from the
        // envelope, -4 from the LFO and -4 from the note, and their sum of -16 is held at -12.
        m.envelopeAmount = -1.0f;
        m.envelopeLevel = 1.0f;
        m.lfoValue = -1.0f;
        m.lfoAmount = 1.0f;
        cases.push_back({"sum stops at -12", m, -12.0f});
    }
    for (const auto& c : cases) {
        EXPECT_NEAR(filterOctaveSum(c.mod), c.octaves, 1e-5f) << c.what;
        // The same case also checks the conversion to Hz, base x 2^octaves: 440 Hz with +1 octave
        // is 880 Hz.
        EXPECT_NEAR(filterCutoffTarget(440.0f, c.mod), 440.0f * std::exp2(c.octaves),
                    440.0f * std::exp2(c.octaves) * 1e-5f)
            << c.what;
    }
}

// The step is a geometric mean of the old cutoff and the target: from 100 Hz towards 25,600 Hz the
// first block gives sqrt(100 x 25600) = 1600 Hz, with 4 of the 8 octaves left. Equal musical
// distances therefore take equal time at low and high cutoffs.
TEST(FilterCutoffPath, SmoothingHalvesTheDistanceInOctavesPerBlock) {
    float cutoff = 100.0f;
    uint8_t first = 0;
    const float target = 100.0f * 256.0f;  // 8 octaves up
    const float expectedLeft[] = {4.0f, 2.0f, 1.0f, 0.5f, 0.25f};
    for (float left : expectedLeft) {
        smoothFilterCutoff(target, cutoff, first);
        EXPECT_NEAR(std::log2(target / cutoff), left, 1e-4f);
    }
}

TEST(FilterCutoffPath, FirstBlockTakesTheTargetAtOnce) {
    // The previous cutoff, here 100 or 0 Hz, must have no influence while the first flag is set.
    // For the last two rows the expected values are 60,000 Hz and 5 Hz.
    const struct { float previous, target, expected; } cases[] = {
        {100.0f, 5000.0f, 5000.0f},
        {0.0f, 300.0f, 300.0f},
        // Outside 10..30,000 Hz the first block lands half-way (in octaves)
        // between the clamped and the unclamped target.
        {100.0f, 120000.0f, std::sqrt(30000.0f * 120000.0f)},
        {100.0f, 2.5f, std::sqrt(10.0f * 2.5f)},
    };
    for (const auto& c : cases) {
        float cutoff = c.previous;
        uint8_t first = 1;
        EXPECT_NEAR(smoothFilterCutoff(c.target, cutoff, first), c.expected, c.expected * 1e-5f);
        // The call clears the flag itself, so the next block glides without any action by the
        // caller.
        EXPECT_EQ(first, 0);
    }
}

TEST(FilterCutoffPath, SmoothedCutoffStaysInsideTheClampedRange) {
    float cutoff = 1000.0f;
    uint8_t first = 0;
    // With the flag at 0, sixty halvings leave practically nothing of the distance, so the cutoff
    // rests on the limit of 30,000 Hz although the target is far above it. The second loop does
    // the same for the lower limit of 10 Hz.
    for (int i = 0; i < 60; ++i) smoothFilterCutoff(1e9f, cutoff, first);
    EXPECT_NEAR(cutoff, 30000.0f, 1.0f);
    for (int i = 0; i < 60; ++i) smoothFilterCutoff(0.001f, cutoff, first);
    EXPECT_NEAR(cutoff, 10.0f, 0.01f);
}

// The note's modulation is added to the parameter and the sum is held to 0..1; 0.9 + 0.5 shows
// that a modulation within its own range can still reach the limit.
TEST(FilterCutoffPath, Resonance) {
    EXPECT_FLOAT_EQ(filterResonance(0.5f, 0.25f), 0.75f);
    EXPECT_FLOAT_EQ(filterResonance(0.5f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(filterResonance(0.5f, -3.0f), 0.0f);
    EXPECT_FLOAT_EQ(filterResonance(0.9f, 0.5f), 1.0f);
}

// Runs the whole chain for one block: octave sum, target, smoothing, resonance and coefficients.
// The result is compared with coefficients computed directly from the values the chain should
// arrive at.
TEST(FilterCutoffPath, VoiceBlockCoefficients) {
    float plain[kParamCount] = {};
    plain[pid::FilterType] = 9.0f;
    plain[pid::FilterCutoff] = 500.0f;
    plain[pid::FilterResonance] = 0.7f;
    plain[pid::FilterDrive] = 0.25f;
    plain[pid::FilterDriveType] = 2.0f;
    auto m = mod();
    m.envelopeAmount = 1.0f;
    m.envelopeLevel = 0.25f;  // +2 octaves: target 2 kHz
    // With the first flag set this old cutoff is ignored. If it were used, the block would land at
    // sqrt(123 x 2000), about 496 Hz, instead of 2 kHz.
    float cutoff = 123.0f;
    uint8_t first = 1;
    FilterCoeffs got, want;
    computeVoiceFilter(got, plain, 44100.0, m, 0.5f, cutoff, first);
    computeFilterCoeffs(want, 9, 2000.0f, 1.0f, 0.25f, 44100.0, 2);
    EXPECT_EQ(first, 0);
    EXPECT_NEAR(cutoff, 2000.0f, 0.01f);
    EXPECT_EQ(got.type, 9);
    EXPECT_EQ(got.driveType, 2);
    EXPECT_NEAR(got.g, want.g, 1e-6f);
    EXPECT_FLOAT_EQ(got.k, want.k);  // resonance 0.7 + 0.5 clamped to 1
    EXPECT_FLOAT_EQ(got.driveOut, want.driveOut);

    // The next block moves half-way (in octaves) to a new target of 8 kHz.
    m.envelopeLevel = 0.5f;
    computeVoiceFilter(got, plain, 44100.0, m, 0.0f, cutoff, first);
    EXPECT_NEAR(cutoff, 4000.0f, 0.05f);
}

// ---------------------------------------------------------------------------
// Kernels

// One voice running through one filter with fixed coefficients, block by block.
struct MonoFilter {
    FilterState state;
    FilterCoeffs coeffs;
    explicit MonoFilter(int32_t type, float cutoff = 1000.0f, float resonance = 0.0f,
                        float drive = 0.0f, int32_t driveType = 0, double fs = 48000.0) {
        resetFilterState(state);
        computeFilterCoeffs(coeffs, type, cutoff, resonance, drive, fs, driveType);
    }
    // Filters a mono signal (fed to both channels); returns the left channel.
    std::vector<float> run(const std::vector<float>& in) {
        std::vector<float> out(in.size());
        // The signal is cut into blocks of at most 16 frames, the size of the local buffers; the
        // last block takes what is left, so 2000 frames make 125 blocks and 2001 add one of a
        // single frame.
        for (size_t pos = 0; pos < in.size(); pos += 16) {
            const int32_t n = static_cast<int32_t>(std::min<size_t>(16, in.size() - pos));
            float l[16], r[16];
            for (int32_t i = 0; i < n; ++i) l[i] = r[i] = in[pos + i];
            // Null pointers in the partner's place run the voice alone. The block is filtered in
            // place, so l and r hold the output afterwards.
            renderFilterPair(&state, &coeffs, l, r, nullptr, nullptr, nullptr, nullptr, n);
            for (int32_t i = 0; i < n; ++i) {
                // Both channels get the same input and start from the same state, so any
                // difference would mean that the two lanes are computed differently.
                EXPECT_EQ(l[i], r[i]);
                out[pos + i] = l[i];
            }
        }
        return out;
    }
};

constexpr double kFs = 48000.0;
// Frames left out before a level is measured: 0.1 s, in which the start-up transient of the filter
// dies away.
constexpr int kSettle = 4800;
constexpr int kWindow = 9600;  // 0.2 s: whole periods of any multiple of 5 Hz

std::vector<float> sine(double hz, float amplitude, int frames) {
    std::vector<float> s(frames);
    for (int i = 0; i < frames; ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * kPi * hz * i / kFs));
    return s;
}

// RMS of v[from, to) without its mean (the asymmetric clips add a tiny DC).
double rms(const std::vector<float>& v, size_t from, size_t to = 0) {
    if (to == 0) to = v.size();
    double mean = 0.0;
    for (size_t i = from; i < to; ++i) mean += v[i];
    mean /= double(to - from);
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += (v[i] - mean) * (v[i] - mean);
    return std::sqrt(sum / double(to - from));
}

// Small-signal gain in dB of a fresh filter for a sine.
float gainDb(int32_t type, double hz, float cutoff = 1000.0f, float resonance = 0.0f) {
    const float amp = 0.01f;
    MonoFilter f(type, cutoff, resonance);
    const auto out = f.run(sine(hz, amp, kSettle + kWindow));
    return dB(rms(out, kSettle) / (amp / std::sqrt(2.0)));
}

TEST(FilterKernels, UnityLowFrequencyGain) {
    // Resonance 0, drive 0, Soft, cutoff far above the signal: driveIn x
    // driveOut is 1, the saturators have slope 1 at 0 and the compensated
    // input gains are 1 (Thick's 1.5 is undone by its lower driveOut).
    // The asymmetric clip of Ladder and Thick costs about 0.03 dB.
    const int32_t types[] = {kFilterPoly24Lp, kFilterPoly12Lp, kFilterLadder24Lp,
                             kFilterLadder12Lp, kFilterStateLp,  kFilterRegal24Lp,
                             kFilterSilk24Lp, kFilterThick24Lp};
    for (int32_t type : types) EXPECT_NEAR(gainDb(type, 50.0, 20000.0f), 0.0f, 0.05f) << type;
}

// Soft has no DC blocker, so a constant must come through unchanged. The 2000 frames, about 42 ms,
// are far more than the four stages need to settle at a 20 kHz cutoff.
TEST(FilterKernels, QuietDcPassesPoly24LpAtUnity) {
    MonoFilter f(kFilterPoly24Lp, 20000.0f);
    const auto out = f.run(std::vector<float>(2000, 0.001f));
    EXPECT_NEAR(out.back(), 0.001f, 1e-8f);
}

enum class Shape { LowPass, HighPass, BandPass, Notch };

// Expected response of one type at a cutoff of 1 kHz. The shape decides which frequencies are
// measured and how the slope value is read; for the notch the slope fields are not used.
struct ResponseCase {
    int32_t type;
    Shape shape;
    float passDb;      // gain in the pass band (LP 125 Hz, HP 8 kHz, BP at cutoff)
    float slopeDb;     // dB per octave on the stop side, measured 4 to 8 kHz (LP)
                       // or 125 to 250 Hz (HP); for BP the rejection 3 octaves out
    float slopeTolDb;
};

// Cutoff 1 kHz, resonance 0, drive 0 at 48 kHz, measured with sines.
const ResponseCase kResponses[] = {
    {kFilterPoly24Lp, Shape::LowPass, 0.0f, 24.0f, 2.5f},
    {kFilterPoly12Lp, Shape::LowPass, 0.0f, 12.0f, 2.0f},
    {kFilterPolyBp, Shape::BandPass, 0.0f, 24.3f, 1.5f},
    {kFilterPoly24Hp, Shape::HighPass, 0.0f, 24.0f, 2.5f},
    {kFilterLadder24Lp, Shape::LowPass, 0.0f, 24.0f, 2.5f},
    {kFilterLadder12Lp, Shape::LowPass, 0.0f, 12.0f, 2.0f},
    {kFilterGritLp, Shape::LowPass, 2.0f, 12.0f, 2.0f},  // input saturator slope 1.26
    {kFilterGritHp, Shape::HighPass, 2.0f, 12.0f, 2.0f},
    {kFilterStateLp, Shape::LowPass, 0.0f, 12.0f, 2.0f},
    {kFilterStateBp, Shape::BandPass, 0.0f, 12.2f, 1.5f},
    {kFilterStateNotch, Shape::Notch, 0.0f, 0.0f, 0.0f},
    {kFilterHowl12Lp, Shape::LowPass, 0.0f, 12.0f, 2.0f},  // input 0.55 + 0.225 x 2 at r = 0
    {kFilterRegal24Lp, Shape::LowPass, 0.0f, 21.0f, 4.0f},  // 0.2 of the tap is stage 3
    {kFilterSilk24Lp, Shape::LowPass, 0.0f, 24.0f, 2.5f},
    {kFilterThick24Lp, Shape::LowPass, 0.0f, 24.0f, 2.5f},
};

// The fixture needs no members, because gainDb builds a new filter for each sine and no state
// passes between measurements.
class FilterResponse : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(FilterResponse, MeasuredWithSines) {
    const ResponseCase& c = GetParam();
    switch (c.shape) {
    case Shape::LowPass: {
        // 125 Hz lies three octaves below the cutoff, where the low-pass is flat apart from small
        // losses.
        EXPECT_NEAR(gainDb(c.type, 125.0), c.passDb, 0.5f);
        const float g1 = gainDb(c.type, 1000.0);
        // At the cutoff the level must already have dropped: each one-pole stage loses 3 dB there,
        // so four of them give about -12 dB and two about -6 dB.
        EXPECT_LT(g1, c.passDb - 2.0f);
        const float g4 = gainDb(c.type, 4000.0);
        const float g8 = gainDb(c.type, 8000.0);
        EXPECT_LT(g4, g1 - 10.0f);
        // The two frequencies are one octave apart, so their difference in dB is the slope per
        // octave. Measuring two octaves above the cutoff avoids the bend around it.
        EXPECT_NEAR(g4 - g8, c.slopeDb, c.slopeTolDb);
        break;
    }
    case Shape::HighPass: {
        // Mirror image of the low-pass case: the pass band is measured three octaves above the
        // cutoff and the slope between 250 and 125 Hz, two and three octaves below it.
        EXPECT_NEAR(gainDb(c.type, 8000.0), c.passDb, 1.2f);
        const float g1 = gainDb(c.type, 1000.0);
        EXPECT_LT(g1, c.passDb - 2.0f);
        const float g250 = gainDb(c.type, 250.0);
        const float g125 = gainDb(c.type, 125.0);
        EXPECT_LT(g250, g1 - 10.0f);
        EXPECT_NEAR(g250 - g125, c.slopeDb, c.slopeTolDb);
        break;
    }
    case Shape::BandPass: {
        const float peak = gainDb(c.type, 1000.0);
        EXPECT_NEAR(peak, c.passDb, 1.0f);
        // Both sides are measured three octaves from the centre and must reject by the same
        // amount. The checks at 700 and 1400 Hz, half an octave to either side, make sure that the
        // maximum lies at the cutoff.
        EXPECT_NEAR(peak - gainDb(c.type, 125.0), c.slopeDb, c.slopeTolDb);
        EXPECT_NEAR(peak - gainDb(c.type, 8000.0), c.slopeDb, c.slopeTolDb);
        EXPECT_GT(peak, gainDb(c.type, 700.0));
        EXPECT_GT(peak, gainDb(c.type, 1400.0));
        break;
    }
    case Shape::Notch:
        // The centre must be at least 30 dB down, while three octaves away on both sides the
        // signal passes at unity.
        EXPECT_LT(gainDb(c.type, 1000.0), -30.0f);
        EXPECT_NEAR(gainDb(c.type, 125.0), 0.0f, 0.5f);
        EXPECT_NEAR(gainDb(c.type, 8000.0), 0.0f, 1.2f);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, FilterResponse, ::testing::ValuesIn(kResponses),
                         [](const ::testing::TestParamInfo<ResponseCase>& info) {
                             // Test names have to be unique and alphanumeric. The type number is
                             // enough because each type has one row in the table.
                             return "Type" + std::to_string(info.param.type);
                         });

TEST(FilterKernels, Poly24HpMixesFromTheSaturatedInput) {
    // A loud step into a low cutoff: the high-pass output is (about) the
    // saturated input u, limited at 1.6, not the raw input.
    MonoFilter f(kFilterPoly24Hp, 20.0f);
    // Before the first frame the last input is 0, so the doubled rate interpolates the step from 0
    // to 10 as 5 and then 10.
    const auto out = f.run(std::vector<float>(16, 10.0f));
    // Sub-samples 5 and 10 after driveIn 0.5: v = 2.5 and 5.
    const float u1 = 1.6f * tanhApprox(0.625f * 2.5f), u2 = 1.6f * tanhApprox(0.625f * 5.0f);
    // The two sub-samples are averaged and multiplied by the driveOut of 2, about 3.10. With a
    // low-pass mix of the raw input the result would be far higher; the ceiling checked below is
    // 1.6 x 2 = 3.2.
    EXPECT_NEAR(out[0], (u1 + u2) * 0.5f * 2.0f, 0.02f);
    for (float v : out) EXPECT_LE(v, 3.2f + 1e-4f);
}

TEST(FilterKernels, StateBpScalesItsBandByResonance) {
    // max(0.5, k): 2 at resonance 0, 0.5 at full resonance.
    FilterCoeffs none, full;
    // The kernel's scale is recomputed here from k alone. Without the floor of 0.5 the scale would
    // cancel the resonance completely and the peak would stay at unity for every setting.
    computeFilterCoeffs(none, kFilterStateBp, 1000.0f, 0.0f, 0.0f, kFs, 0);
    computeFilterCoeffs(full, kFilterStateBp, 1000.0f, 1.0f, 0.0f, kFs, 0);
    EXPECT_FLOAT_EQ(std::max(0.5f, none.k), 2.0f);
    EXPECT_FLOAT_EQ(std::max(0.5f, full.k), 0.5f);
    // At the centre the band output is 1 / k: unity at resonance 0, and the
    // floor of 0.5 at full resonance leaves a peak of 0.5 / 0.06 (18.4 dB).
    EXPECT_NEAR(gainDb(kFilterStateBp, 1000.0, 1000.0f, 1.0f), dB(0.5 / 0.06), 1.5f);
    EXPECT_NEAR(gainDb(kFilterStateBp, 1000.0, 1000.0f, 0.0f), 0.0f, 1.0f);
}

// The types whose resonance 1 makes them ring on by themselves, and the bound
// their saturated paths hold them to.
struct OscillationCase {
    int32_t type;
    float bandLimit;  // state s1 bound (state-variable) or 0 for ladders
    float lowLimit;   // state s2 bound (state-variable) or 0 for ladders
};

const OscillationCase kOscillating[] = {
    {kFilterPoly24Lp, 0.0f, 0.0f},   {kFilterPoly12Lp, 0.0f, 0.0f},
    {kFilterLadder24Lp, 0.0f, 0.0f}, {kFilterLadder12Lp, 0.0f, 0.0f},
    {kFilterGritLp, 1.35f, 2.5f},    {kFilterGritHp, 1.35f, 2.5f},
    {kFilterHowl12Lp, 1.1f, 2.2f},   {kFilterRegal24Lp, 0.0f, 0.0f},
    {kFilterSilk24Lp, 0.0f, 0.0f},   {kFilterThick24Lp, 0.0f, 0.0f},
};

class FilterSelfOscillation : public ::testing::TestWithParam<OscillationCase> {};

TEST_P(FilterSelfOscillation, RingsOnAtABoundedLevel) {
    const OscillationCase& c = GetParam();
    MonoFilter f(c.type, 800.0f, 1.0f);
    std::vector<float> in(kFs, 0.0f);  // one second
    // A short push is needed to start the ringing: with zero states and zero input the filter
    // would stay at exactly 0.
    for (int i = 0; i < 8; ++i) in[i] = 0.05f;
    const auto out = f.run(in);
    float peak = 0.0f;
    for (float v : out) {
        ASSERT_TRUE(std::isfinite(v));
        peak = std::max(peak, std::fabs(v));
    }
    // Still ringing after a second of silence, at a steady level.
    const double lastTenth = rms(out, out.size() - 4800);
    EXPECT_GT(lastTenth, 0.05) << c.type;
    EXPECT_LT(peak, 20.0f) << c.type;
    if (c.bandLimit > 0.0f) {
        for (int ch = 0; ch < 2; ++ch) {
            // The states are read after the last frame, and both channels must respect the bounds.
            EXPECT_LE(f.state.s1[ch], c.bandLimit + 1e-5f);
            EXPECT_GE(f.state.s1[ch], -c.bandLimit - 1e-5f);
            EXPECT_LE(std::fabs(f.state.s2[ch]), c.lowLimit + 1e-5f);
        }
    }
    // The saturation holds the ringing at a steady level.
    const double halfWay = rms(out, out.size() / 2, out.size() / 2 + 4800);
    // Compares the end with a window of the same length in the middle of the run. A ratio within
    // 10 % of 1 rules out both slow decay and slow growth, which the level limits above would let
    // through.
    EXPECT_NEAR(lastTenth / halfWay, 1.0, 0.1) << c.type;
}

INSTANTIATE_TEST_SUITE_P(Resonant, FilterSelfOscillation, ::testing::ValuesIn(kOscillating),
                         [](const ::testing::TestParamInfo<OscillationCase>& info) {
                             return "Type" + std::to_string(info.param.type);
                         });

// Their k at full resonance is 0.06 and not negative, so each cycle loses energy. After a second
// the level must be below 1e-6.
TEST(FilterKernels, StableTypesDieOutAtFullResonance) {
    // The State types keep a small positive damping: their ringing dies away.
    const int32_t types[] = {kFilterStateLp, kFilterStateBp, kFilterStateNotch};
    for (int32_t type : types) {
        MonoFilter f(type, 800.0f, 1.0f);
        std::vector<float> in(kFs, 0.0f);
        for (int i = 0; i < 8; ++i) in[i] = 0.05f;
        const auto out = f.run(in);
        EXPECT_LT(rms(out, out.size() - 4800), 1e-6) << type;
    }
}

TEST(FilterKernels, LoudInputStaysBoundedInEveryType) {
    // Full drive, full resonance, a loud square: nothing blows up.
    for (int32_t type = 0; type < kFilterTypeCount; ++type) {
        for (int32_t drive = 0; drive < 4; ++drive) {
            MonoFilter f(type, 3000.0f, 1.0f, 1.0f, drive);
            std::vector<float> in(9600);
            // The sign changes after 60 frames, which makes a square wave of 400 Hz at 48 kHz. Its
            // steps of 8 units are far beyond the limits of the drive curves.
            for (size_t i = 0; i < in.size(); ++i) in[i] = (i / 60) % 2 ? 4.0f : -4.0f;
            const auto out = f.run(in);
            for (float v : out) ASSERT_TRUE(std::isfinite(v) && std::fabs(v) < 50.0f)
                << type << " " << drive << " " << v;
        }
    }
}

// Fills a block with a deterministic pseudo-random signal.
void noise(float* out, int n, uint32_t& seed, float amp) {
    for (int i = 0; i < n; ++i) {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        // Reading the 32 bits as signed and dividing by 2^31 gives -1 to 1, then amp scales it.
        out[i] = amp * static_cast<float>(static_cast<int32_t>(seed)) / 2147483648.0f;
    }
}

// Runs the same voice once alone and once beside a louder partner. The two results must agree to
// the bit, so that a voice sounds the same whichever voice shares its vector.
TEST(FilterKernels, VoiceAIsIndependentOfItsPartner) {
    for (int32_t type = 0; type < kFilterTypeCount; ++type) {
        for (int32_t drive = 0; drive < 4; ++drive) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " drive type " << drive);
            FilterState alone, paired, partner;
            resetFilterState(alone);
            resetFilterState(paired);
            resetFilterState(partner);
            uint32_t seedA = 1234 + type, seedB = 99 + drive;
            for (int block = 0; block < 40; ++block) {
                FilterCoeffs ca, cb;
                // The cutoff moves from 300 to 4200 Hz over the 40 blocks while the partner's
                // falls from 9000 to 3150 Hz, so both voices ramp in opposite directions in the
                // same pass.
                computeFilterCoeffs(ca, type, 300.0f + 100.0f * block, 0.7f, 0.6f, kFs, drive);
                // The partner has other coefficients (same type and drive type,
                // as within one control frame) and wild states.
                computeFilterCoeffs(cb, type, 9000.0f - 150.0f * block, 0.2f, 0.1f, kFs, drive);
                float la[16], ra[16], la2[16], ra2[16], lb[16], rb[16];
                noise(la, 16, seedA, 0.8f);
                noise(ra, 16, seedA, 0.8f);
                std::memcpy(la2, la, sizeof(la));
                std::memcpy(ra2, ra, sizeof(ra));
                noise(lb, 16, seedB, 3.0f);
                noise(rb, 16, seedB, 3.0f);
                // The fifth block of each five has 7 frames, which tests a ramp with another step.
                // The comparison below still covers all 16 samples, so it also shows that the
                // frames past the block were treated alike in both runs.
                const int32_t n = block % 5 == 4 ? 7 : 16;
                renderFilterPair(&alone, &ca, la, ra, nullptr, nullptr, nullptr, nullptr, n);
                renderFilterPair(&paired, &ca, la2, ra2, &partner, &cb, lb, rb, n);
                ASSERT_EQ(0, std::memcmp(la, la2, sizeof(la)));
                ASSERT_EQ(0, std::memcmp(ra, ra2, sizeof(ra)));
            }
            // The states are compared as well as the sound, since a difference here could become
            // audible in a later block.
            EXPECT_EQ(0, std::memcmp(&alone, &paired, sizeof(alone)));
        }
    }
}

TEST(FilterKernels, LeftAndRightAreIndependentLanes) {
    FilterState s;
    resetFilterState(s);
    FilterCoeffs c;
    computeFilterCoeffs(c, kFilterPoly24Lp, 500.0f, 0.5f, 0.0f, kFs, 0);
    float l[16], r[16];
    for (int i = 0; i < 16; ++i) {
        l[i] = 0.5f;
        r[i] = 0.0f;
    }
    renderFilterPair(&s, &c, l, r, nullptr, nullptr, nullptr, nullptr, 16);
    // The right input is silent and must stay exactly 0: a leak from the left lane, however small,
    // would show.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(r[i], 0.0f);
    EXPECT_GT(l[15], 0.0f);
}

// Runs two blocks: the first with `first`, the second with `second` on a
// state whose prev was set by the first; returns the second block.
std::vector<float> secondBlock(const FilterCoeffs& first, const FilterCoeffs& second, int n) {
    FilterState s;
    resetFilterState(s);
    float l[16], r[16];
    uint32_t seed = 77;
    noise(l, 16, seed, 0.3f);
    std::memcpy(r, l, sizeof(l));
    renderFilterPair(&s, &first, l, r, nullptr, nullptr, nullptr, nullptr, 16);
    noise(l, 16, seed, 0.3f);
    std::memcpy(r, l, sizeof(l));
    renderFilterPair(&s, &second, l, r, nullptr, nullptr, nullptr, nullptr, n);
    return std::vector<float>(l, l + n);
}

TEST(FilterRamps, CoefficientsGlideAcrossTheBlockAndArriveOnTheLastFrame) {
    // Only driveOut differs between the blocks, so the output of frame i is
    // the unramped output scaled by (prev + (i + 1) step) / new.
    for (int32_t type = 0; type < kFilterTypeCount; ++type) {
        for (int n : {16, 5, 1}) {
            FilterCoeffs a;
            computeFilterCoeffs(a, type, 2000.0f, 0.3f, 0.0f, kFs, 0);
            FilterCoeffs b = a;
            // driveOut acts after the filter stages, so changing it alone leaves the states equal
            // in both runs. The first blocks of the two runs differ in level but hand over the
            // same states.
            b.driveOut = a.driveOut * 3.0f;
            const auto ramped = secondBlock(a, b, n);
            const auto steady = secondBlock(b, b, n);
            const float step = (b.driveOut - a.driveOut) / n;
            for (int i = 0; i < n; ++i) {
                // For n = 5 the first frame has (1 + 2/5) / 3 = 0.467 of the steady level and the
                // last has 3 / 3 = 1. With n = 1 the single frame is already at the new value.
                const float scale = (a.driveOut + (i + 1) * step) / b.driveOut;
                EXPECT_NEAR(ramped[i], steady[i] * scale, 1e-6f + std::fabs(steady[i]) * 1e-5f)
                    << "type " << type << " frames " << n << " frame " << i;
            }
            // Equality instead of a tolerance: the last frame has to use the target itself, so
            // that no rounding from added steps is carried into the next block.
            EXPECT_EQ(ramped[n - 1], steady[n - 1]) << "type " << type;
        }
    }
}

TEST(FilterRamps, FirstBlockOfANoteUsesTheNewCoefficientsAtOnce) {
    for (int32_t type = 0; type < kFilterTypeCount; ++type) {
        FilterCoeffs c;
        computeFilterCoeffs(c, type, 700.0f, 0.5f, 0.4f, kFs, 1);
        float l[16], r[16], l2[16], r2[16];
        uint32_t seed = 5;
        noise(l, 16, seed, 0.5f);
        noise(r, 16, seed, 0.5f);
        std::memcpy(l2, l, sizeof(l));
        std::memcpy(r2, r, sizeof(r));
        FilterState fresh;
        resetFilterState(fresh);
        // Type -1 matches no filter type, which is how the renderer recognises that there is
        // nothing to ramp from. A ramp from these values would start with driveIn 0 and fade the
        // note in over its first block.
        EXPECT_EQ(fresh.prev.type, -1);
        EXPECT_EQ(fresh.prev.inputGain, 1.0f);
        EXPECT_EQ(fresh.prev.driveIn, 0.0f);
        FilterState primed = fresh;
        // With equal previous and new coefficients the ramp step is 0, so this run is the steady
        // result the fresh one has to match.
        primed.prev = c;  // as if the previous block had the same coefficients
        renderFilterPair(&fresh, &c, l, r, nullptr, nullptr, nullptr, nullptr, 16);
        renderFilterPair(&primed, &c, l2, r2, nullptr, nullptr, nullptr, nullptr, 16);
        EXPECT_EQ(0, std::memcmp(l, l2, sizeof(l))) << type;
        EXPECT_EQ(0, std::memcmp(r, r2, sizeof(r))) << type;
    }
}

TEST(FilterRamps, TypeChangeRestartsWithoutARampAndKeepsTheStates) {
    FilterCoeffs oldC, newC;
    computeFilterCoeffs(oldC, kFilterPoly24Lp, 200.0f, 0.9f, 1.0f, kFs, 0);
    computeFilterCoeffs(newC, kFilterStateLp, 5000.0f, 0.1f, 0.0f, kFs, 0);
    FilterState changed;
    resetFilterState(changed);
    float l[16], r[16];
    uint32_t seed = 11;
    noise(l, 16, seed, 0.5f);
    std::memcpy(r, l, sizeof(l));
    renderFilterPair(&changed, &oldC, l, r, nullptr, nullptr, nullptr, nullptr, 16);
    // The copy keeps the states of the old filter but is told that the new coefficients were
    // already in force. It shows what a type change should give: old states, new coefficients, no
    // ramp.
    FilterState reference = changed;
    reference.prev = newC;
    EXPECT_NE(changed.s1[0], 0.0f);  // the old kernel left states behind

    float l2[16], r2[16];
    noise(l, 16, seed, 0.5f);
    std::memcpy(r, l, sizeof(l));
    std::memcpy(l2, l, sizeof(l));
    std::memcpy(r2, l, sizeof(l));
    renderFilterPair(&changed, &newC, l, r, nullptr, nullptr, nullptr, nullptr, 16);
    renderFilterPair(&reference, &newC, l2, r2, nullptr, nullptr, nullptr, nullptr, 16);
    EXPECT_EQ(0, std::memcmp(l, l2, sizeof(l)));
    // The whole state is compared, including prev, so both must also be ready for the next block
    // in the same way.
    EXPECT_EQ(0, std::memcmp(&changed, &reference, sizeof(changed)));
}

// An empty block must not touch the samples, the stage states or the last input, but it still
// stores the coefficients as the ones to ramp from next.
TEST(FilterRamps, ZeroFramesChangeNoSampleButMoveTheCoefficients) {
    FilterState s;
    resetFilterState(s);
    FilterCoeffs c;
    computeFilterCoeffs(c, kFilterGritHp, 900.0f, 0.2f, 0.3f, kFs, 2);
    float l[16], r[16];
    for (int i = 0; i < 16; ++i) l[i] = r[i] = 0.25f;
    s.s1[0] = 0.125f;
    const FilterState before = s;
    renderFilterPair(&s, &c, l, r, nullptr, nullptr, nullptr, nullptr, 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(l[i], 0.25f);
    EXPECT_EQ(0, std::memcmp(&s.prev, &c, sizeof(c)));
    EXPECT_EQ(s.s1[0], before.s1[0]);
    EXPECT_EQ(s.lastInput[0], 0.0f);
}

TEST(FilterDispatch, UnknownTypesRunThick) {
    // The values are the first one past the last type, one far beyond it and a negative one. Both
    // steps have to agree on the fallback: the coefficients are computed with Thick's constants,
    // and the renderer runs its kernel.
    for (int32_t type : {15, 99, -7}) {
        FilterCoeffs thick, other;
        computeFilterCoeffs(thick, kFilterThick24Lp, 1500.0f, 0.8f, 0.5f, kFs, 3);
        computeFilterCoeffs(other, type, 1500.0f, 0.8f, 0.5f, kFs, 3);
        FilterState a, b;
        resetFilterState(a);
        resetFilterState(b);
        uint32_t seed = 3;
        for (int block = 0; block < 10; ++block) {
            float l[16], r[16], l2[16], r2[16];
            noise(l, 16, seed, 0.5f);
            noise(r, 16, seed, 0.5f);
            std::memcpy(l2, l, sizeof(l));
            std::memcpy(r2, r, sizeof(r));
            renderFilterPair(&a, &thick, l, r, nullptr, nullptr, nullptr, nullptr, 16);
            renderFilterPair(&b, &other, l2, r2, nullptr, nullptr, nullptr, nullptr, 16);
            ASSERT_EQ(0, std::memcmp(l, l2, sizeof(l))) << type;
        }
    }
}

// Three states are spot-checked on either channel. They match since the tap is taken after the
// stages are updated and nothing of it is fed back.
TEST(FilterDispatch, TypesThatShareAllButTheTapShareTheirStates) {
    // Poly 24 LP and Poly 12 LP feed back from stage 4 alike: the same input
    // leaves the same states, only the tap differs.
    const int32_t groups[][3] = {{kFilterPoly24Lp, kFilterPoly12Lp, kFilterPolyBp},
                                 {kFilterStateLp, kFilterStateBp, kFilterStateNotch}};
    for (const auto& group : groups) {
        FilterState states[3];
        for (int j = 0; j < 3; ++j) {
            resetFilterState(states[j]);
            FilterCoeffs c;
            computeFilterCoeffs(c, group[j], 1200.0f, 0.6f, 0.2f, kFs, 0);
            // Restarted for each type of the group, so all three filter the same noise.
            uint32_t seed = 8;
            for (int block = 0; block < 20; ++block) {
                float l[16], r[16];
                noise(l, 16, seed, 0.4f);
                noise(r, 16, seed, 0.4f);
                renderFilterPair(&states[j], &c, l, r, nullptr, nullptr, nullptr, nullptr, 16);
            }
        }
        for (int j = 1; j < 3; ++j) {
            EXPECT_EQ(states[0].s1[0], states[j].s1[0]);
            EXPECT_EQ(states[0].s2[1], states[j].s2[1]);
            EXPECT_EQ(states[0].s4[0], states[j].s4[0]);
        }
    }
}


// How a grouped pass is tried: the voice counts, the inputs and cutoffs, the length of
// the short block and the step of the type that the last block changes to.
struct GroupCase {
    std::vector<int> counts;
    uint32_t seed;
    int seedTypeStep, seedDriveStep;
    int shortFrames, typeStep;
    float cutoff, cutoffPerVoice, cutoffPerBlock, resonancePerVoice, drivePerVoice;
    float inputScale, rightScale, rightOffset;
};

// Filters the case's groups in one pass and each voice in a pass of its own, over every
// type and drive type, on the SSE2 kernels and on the AVX2 ones where the processor has
// them: the blocks and states must agree to the bit.
void expectGroupsFilterEachVoiceAsAlone(const GroupCase& gc) {
    // The choice of kernels is kept outside this function, so it is saved here and put back after
    // the loops.
    const bool was = wideKernels();
    for (bool wide : {false, true}) {
        if (wide && !wideKernelsSupported()) continue;
        setWideKernels(wide);
        for (int32_t type = 0; type < kFilterTypeCount; ++type)
            for (int32_t drive = 0; drive < 4; ++drive)
                for (int count : gc.counts) {
                    // Two sets of states, one for the grouped pass and one for the single passes.
                    // They persist through the four blocks, so a difference in one block would
                    // also show in the next.
                    FilterState grouped[kFilterVoicesMax], alone[kFilterVoicesMax];
                    for (int j = 0; j < count; ++j) {
                        resetFilterState(grouped[j]);
                        resetFilterState(alone[j]);
                    }
                    uint32_t seed = gc.seed + uint32_t(type * gc.seedTypeStep + drive * gc.seedDriveStep + count);
                    for (int block = 0; block < 4; ++block) {
                        // The four blocks have separate tasks: the first starts from reset states,
                        // the second ramps over 16 frames, the third ramps over a short block and
                        // the fourth switches to another type.
                        const int frames = block == 2 ? gc.shortFrames : 16;
                        // The modulo wraps the last types round to the first ones, so each run
                        // ends with a valid type different from the one it began with.
                        const int32_t t = block == 3 ? (type + gc.typeStep) % kFilterTypeCount : type;
                        FilterCoeffs c[kFilterVoicesMax];
                        float l[kFilterVoicesMax][16], r[kFilterVoicesMax][16];
                        float l2[kFilterVoicesMax][16], r2[kFilterVoicesMax][16];
                        FilterState* sp[kFilterVoicesMax];
                        const FilterCoeffs* cp[kFilterVoicesMax];
                        float* lp[kFilterVoicesMax];
                        float* rp[kFilterVoicesMax];
                        for (int j = 0; j < count; ++j) {
                            // The voices of a pass share type and drive type but have their own
                            // cutoff, resonance and drive, so a coefficient taken from the wrong
                            // lane changes the result.
                            computeFilterCoeffs(c[j], t,
                                                gc.cutoff + gc.cutoffPerVoice * float(j) + gc.cutoffPerBlock * float(block),
                                                gc.resonancePerVoice * float(j), gc.drivePerVoice * float(j), 48000.0,
                                                drive);
                            for (int i = 0; i < 16; ++i) {
                                // A linear congruential step; the unsigned arithmetic wraps at
                                // 2^32 by definition. Both copies of the input take the same
                                // value.
                                seed = seed * 1664525u + 1013904223u;
                                l[j][i] = l2[j][i] = float(int32_t(seed)) * (gc.inputScale / 2147483648.0f);
                                // The right channel is a scaled and shifted copy of the left, so
                                // swapped channels would be noticed.
                                r[j][i] = r2[j][i] = gc.rightScale * l[j][i] + gc.rightOffset;
                            }
                            sp[j] = &grouped[j];
                            cp[j] = &c[j];
                            lp[j] = l[j];
                            rp[j] = r[j];
                        }
                        // The view holds pointers to the states, coefficients and buffers, so the
                        // pass writes its results straight into grouped, l and r.
                        renderFilterVoices(FilterVoices{sp, cp, lp, rp, count}, frames);
                        for (int j = 0; j < count; ++j)
                            renderFilterPair(&alone[j], &c[j], l2[j], r2[j], nullptr, nullptr, nullptr, nullptr,
                                             frames);
                        for (int j = 0; j < count; ++j) {
                            // All 16 samples are compared even for the short block, which includes
                            // those after its last frame.
                            ASSERT_EQ(std::memcmp(l[j], l2[j], sizeof(l[j])), 0)
                                << "type " << type << " drive " << drive << " voices " << count << " voice " << j
                                << (wide ? " AVX2" : " SSE2");
                            ASSERT_EQ(std::memcmp(r[j], r2[j], sizeof(r[j])), 0);
                            ASSERT_EQ(std::memcmp(&grouped[j], &alone[j], sizeof(FilterState)), 0);
                        }
                    }
                }
    }
    setWideKernels(was);
}

// One pass over up to eight voices filters each voice exactly as a pass of its own:
// groups of 3, 4 (one eight-lane vector on AVX2), 5 and 8, with a type change and a short
// block.
TEST(FilterKernels, GroupsFilterEachVoiceAsAlone) {
    // The short block has 5 frames and the type moves on by 1. The highest cutoff is that of voice
    // 7 in block 3: 200 + 7 x 900 + 3 x 300 = 7400 Hz.
    expectGroupsFilterEachVoiceAsAlone(
        {{3, 4, 5, 8}, 0x1234567u, 7, 1, 5, 1, 200.0f, 900.0f, 300.0f, 0.1f, 0.12f, 1.5f, -0.7f, 0.0f});
}

// Nine to sixteen voices in one pass (four AVX2 chains, or two passes of up to eight on
// SSE2, the second of them a pair when two voices are left): each voice exactly as alone,
// with a type change and a short block.
TEST(FilterKernels, SixteenVoiceGroupsFilterEachVoiceAsAlone) {
    // Here the short block has 7 frames and the type moves on by 3. Voice 15 reaches 150 + 15 x
    // 700 + 3 x 250 = 11,400 Hz in the last block.
    expectGroupsFilterEachVoiceAsAlone(
        {{9, 10, 13, 16}, 0x7654321u, 11, 3, 7, 3, 150.0f, 700.0f, 250.0f, 0.06f, 0.07f, 2.0f, 0.6f, -0.1f});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using engine::testing::VoiceTrace;

// A parameter and the plain value to give it, used by the cases to depart from the neutral voice.
struct Setting {
    int param;
    float plain;
};

// A voice at key 60 with every cutoff term at 0 except those under test,
// rendered for 0.1 s; returns the voice.
const Voice& settledVoice(VoiceTrace& t, const std::vector<Setting>& settings, float wheel = 0.0f,
                          float cutoffMod = 0.0f, float resonanceMod = 0.0f) {
    // The octave shifts are measured against this 1 kHz. The zero amounts below keep parameter
    // defaults from adding a shift of their own.
    t.setPlain(pid::FilterCutoff, 1000.0f);
    t.setPlain(pid::FilterEnvelope, 0.0f);
    t.setPlain(pid::FilterKeyTrack, 0.0f);
    t.setPlain(pid::VelocityToFilter, 0.0f);
    t.setPlain(pid::LFOToFilter, 0.0f);
    // Square LFOs at their slowest rate: +1 for the first five seconds.
    t.setPlain(pid::LFOWave, 3.0f);
    t.setPlain(pid::LFORate, 0.05f);
    t.setPlain(pid::LFO2Wave, 3.0f);
    t.setPlain(pid::LFO2Rate, 0.05f);
    t.setPlain(pid::LFO3Wave, 3.0f);
    t.setPlain(pid::LFO3Rate, 0.05f);
    // Applied last so that a case wins over the neutral values, and before the voice starts so
    // that its whole run uses them.
    for (const Setting& s : settings) t.setPlain(s.param, s.plain);
    t.synth->modWheel.store(wheel);
    NoteInfo n = VoiceTrace::note(60);
    n.cutoffMod = cutoffMod;
    n.resonanceMod = resonanceMod;
    t.synth->startVoice(0, n);
    // At 48 kHz this is 0.1 s, well inside the first half-cycle of the LFOs, whose period at 0.05
    // Hz is 20 s. They therefore hold +1 for the whole run.
    t.render(4800);
    return t.synth->voices[0];
}

TEST(VoiceFilterPath, ModulationSourcesMoveTheCutoffByTheirOctaves) {
    constexpr float kCutoff = 4.0f;  // lfo_target "Cutoff"
    const struct {
        const char* what;
        std::vector<Setting> settings;
        float wheel;
        float cutoffMod;
        // Each source has a range of 4 octaves. FilterLFO counts from 0, so 2 selects LFO 3, and
        // 0.25 x 4 gives 1 octave. The wheel at 0.5 gives 2 octaves on Cutoff and none on Vibrato,
        // and a note modulation of -0.5 gives -2.
        float octaves;
    } cases[] = {
        {"nothing", {}, 0.0f, 0.0f, 0.0f},
        {"LFO 1 as filter LFO at half amount", {{pid::LFOToFilter, 0.5f}}, 0.0f, 0.0f, 2.0f},
        {"LFO 3 as filter LFO", {{pid::LFOToFilter, 0.25f}, {pid::FilterLFO, 2.0f}}, 0.0f, 0.0f,
         1.0f},
        {"LFO 2 Cutoff target", {{pid::LFO2TargetA, kCutoff}, {pid::LFO2AmountA, -0.5f}}, 0.0f,
         0.0f, -2.0f},
        {"LFO 2 and LFO 3 Cutoff targets add",
         {{pid::LFO2TargetB, kCutoff}, {pid::LFO2AmountB, 0.25f},
          {pid::LFO3TargetA, kCutoff}, {pid::LFO3AmountA, 0.5f}},
         0.0f, 0.0f, 3.0f},
        {"mod wheel on Cutoff", {{pid::ModWheelTarget, 0.0f}}, 0.5f, 0.0f, 2.0f},
        {"mod wheel on Vibrato leaves the cutoff", {{pid::ModWheelTarget, 1.0f}}, 1.0f, 0.0f, 0.0f},
        {"note cutoff modulation", {}, 0.0f, -0.5f, -2.0f},
        {"note cutoff modulation is clamped to 1", {}, 0.0f, 3.0f, 4.0f},
    };
    for (const auto& c : cases) {
        // A new trace for each case keeps parameters and voice state from passing to the next one.
        VoiceTrace t;
        const Voice& v = settledVoice(t, c.settings, c.wheel, c.cutoffMod);
        EXPECT_NEAR(std::log2(v.filterCutoff / 1000.0f), c.octaves, 0.01f) << c.what;
    }
}

TEST(VoiceFilterPath, ResonanceDriveAndTypesReachTheCoefficients) {
    const struct {
        int type;
        float resonance;
        // Added to the resonance parameter for this note; the last two rows push the sum past
        // either end of 0..1.
        float resonanceMod;
        float drive;
        int driveType;
    } cases[] = {
        {kFilterPoly24Lp, 0.5f, 0.0f, 0.0f, kDriveSoft},
        {kFilterStateBp, 0.25f, 0.5f, 0.6f, kDriveBite},
        {kFilterHowl12Lp, 0.8f, 0.9f, 1.0f, kDriveFuzz},  // resonance stops at 1
        {kFilterThick24Lp, 0.7f, -2.0f, 0.3f, kDriveWarm},  // and at 0
    };
    for (const auto& c : cases) {
        VoiceTrace t;
        const Voice& v = settledVoice(t,
                                      {{pid::FilterType, float(c.type)},
                                       {pid::FilterResonance, c.resonance},
                                       {pid::FilterDrive, c.drive},
                                       {pid::FilterDriveType, float(c.driveType)}},
                                      0.0f, 0.0f, c.resonanceMod);
        // Repeats the voice's limits independently of filterResonance. A modulation above 1 needs
        // no limit of its own here, because with a resonance of 0 or more the sum is held at 1
        // anyway.
        const float r = std::fmin(std::fmax(c.resonance + std::fmax(c.resonanceMod, -1.0f), 0.0f), 1.0f);
        FilterCoeffs want;
        computeFilterCoeffs(want, c.type, v.filterCutoff, r, c.drive, 48000.0, c.driveType);
        // A rendered block leaves its coefficients in prev as the start of the next ramp, which
        // makes them readable after the render.
        const FilterCoeffs& got = v.filter.prev;  // the last block's coefficients
        EXPECT_EQ(got.type, c.type);
        EXPECT_EQ(got.driveType, c.driveType);
        EXPECT_NEAR(got.k, want.k, 1e-4f) << c.type;
        EXPECT_NEAR(got.inputGain, want.inputGain, 1e-4f) << c.type;
        EXPECT_NEAR(got.driveIn, want.driveIn, want.driveIn * 1e-4f) << c.type;
        EXPECT_NEAR(got.driveOut, want.driveOut, want.driveOut * 1e-4f) << c.type;
    }
}

}  // namespace
}  // namespace engine
