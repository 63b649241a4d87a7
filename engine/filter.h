// Voice filter: per-block coefficients, the cutoff control path, the drive
// pre-shaper and the fifteen oversampled kernels that run two voices (four
// stereo lanes) per pass.
#pragma once

#include <cstdint>
#include <emmintrin.h>

#include "engine/block_memo.h"

namespace engine {

// Filter Type choice values (parameter "Filter Type").
enum FilterType : int32_t {
    kFilterPoly24Lp = 0,
    kFilterPoly12Lp = 1,
    kFilterPolyBp = 2,
    kFilterPoly24Hp = 3,
    kFilterLadder24Lp = 4,
    kFilterLadder12Lp = 5,
    kFilterGritLp = 6,
    kFilterGritHp = 7,
    kFilterStateLp = 8,
    kFilterStateBp = 9,
    kFilterStateNotch = 10,
    kFilterHowl12Lp = 11,
    kFilterRegal24Lp = 12,
    kFilterSilk24Lp = 13,
    kFilterThick24Lp = 14,
};
inline constexpr int32_t kFilterTypeCount = 15;

// Filter Drive Type choice values (parameter "Filter Drive Type").
enum FilterDriveType : int32_t {
    kDriveSoft = 0,
    kDriveWarm = 1,
    kDriveBite = 2,
    kDriveFuzz = 3,
};

// One voice's filter coefficients for one 16-frame control block.
// t is the prewarped gain tan(pi fc / (2 fs)); the filter runs at 2 fs.
struct FilterCoeffs {
    int32_t type = 0;         // Filter Type 0..14
    float g = 0.0f;           // ladder one-pole gain t / (1 + t)
    float oneMinusG = 1.0f;   // 1 - g
    float k = 0.0f;           // ladder feedback, or state-variable damping
    float feedbackNorm = 1.0f;// 1 / (1 + k g^4)
    float driveIn = 0.5f;     // gain in front of the pre-shaper
    float driveOut = 2.0f;    // gain behind the filter
    float a1 = 0.0f;          // state-variable 1 / (1 + t (t + k))
    float a2 = 0.0f;          // t a1
    float a3 = 0.0f;          // t a2
    int32_t driveType = 0;    // Filter Drive Type 0..3
    float dcCoef = 0.0f;      // 7 Hz DC blocker one-pole coefficient
    float emphasisCoef = 0.0f;// 900 Hz split one-pole coefficient
    float inputGain = 1.0f;   // level compensation after the pre-shaper
};

// Output-gain polynomial c0 + c1 drive + c2 drive^2 per drive type.
extern const float kDriveTypeGains[4][3];

// Kernel state of one voice. Index 0 is the left channel, 1 the right.
struct FilterState {
    float s1[2];          // ladder stage 1; state-variable band integrator
    float s2[2];          // ladder stage 2; state-variable low integrator
    float s3[2];          // ladder stage 3
    float s4[2];          // ladder stage 4
    float aux[2];         // drive pre-shaper state (DC blocker or 900 Hz split)
    float lastInput[2];   // previous input sample, for the 2x up-sampling
    FilterCoeffs prev;    // previous block's coefficients: start of the ramps
};

// Clears a voice's filter state at voice start: states 0, prev.type -1 (the
// first block takes its coefficients without a ramp), prev.inputGain 1 and
// every other prev field 0.
void resetFilterState(FilterState& state);

// A voice's last arguments and values of the coefficients' library calls.
struct FilterMemos {
    Memo prewarp;      // tan of pi fc / (2 fs)
    Memo driveIn;      // 2^(5 drive)
    Memo driveBase;    // 2^(2.6 drive)
    Memo dcPole;       // e^(-2 pi 7 / (2 fs))
    Memo emphasisPole; // e^(-2 pi 900 / (2 fs))
    Memo cutoffTarget; // 2^(octave sum)
};

// Fills every field of out. resonance and drive are expected in 0..1;
// sampleRate is the engine's rate (the filter runs at twice it). memos, when given,
// keeps the library calls' last values (the result is the same either way).
void computeFilterCoeffs(FilterCoeffs& out, int32_t type, float cutoffHz, float resonance,
                         float drive, double sampleRate, int32_t driveType,
                         FilterMemos* memos = nullptr);

// Odd rational saturator: x clamped to -3..3, then x (27 + x^2) / (27 + 9 x^2).
inline float tanhApprox(float x) {
    x = x < -3.0f ? -3.0f : (x > 3.0f ? 3.0f : x);
    const float x2 = x * x;
    return x * (27.0f + x2) / (27.0f + 9.0f * x2);
}

// Drive pre-shaper for one lane; x is the oversampled input times driveIn.
// aux is the lane's pre-shaper state.
float driveShape(float x, int32_t driveType, float& aux, float dcCoef, float emphasisCoef);

// Filters 0..16 frames of voice A's stereo block in place and, when stateB is
// not null, voice B's block in the same pass. The kernel is chosen by
// coeffsA->type; voice B runs the same kernel with its own coefficients.
void renderFilterPair(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA,
                      float* rightA, FilterState* stateB, const FilterCoeffs* coeffsB,
                      float* leftB, float* rightB, int32_t frames);

// Up to kFilterVoicesMax voices filtered in one pass: their states, coefficient
// records and stereo blocks, count entries each.
constexpr int32_t kFilterVoicesMax = 16;
struct FilterVoices {
    FilterState* const* states;
    const FilterCoeffs* const* coeffs;
    float* const* left;
    float* const* right;
    int32_t count;
};

// Filters 0..16 frames of 1..16 voices' blocks in place in one pass, every voice
// exactly as renderFilterPair filters it alone or in a pair. The kernel, the drive
// type and the pre-shaper's coefficients are voice 0's (the voices of one control
// block share them). Three to eight voices run as four independent pairs of lanes, or
// on AVX2 as two vectors of eight lanes; nine to sixteen as two such passes, or on
// AVX2 as four vectors of eight lanes side by side (four chains hide the recursion's
// latency better than two).
void renderFilterVoices(const FilterVoices& group, int32_t frames);

// The kernels, one per Filter Type; same arguments as renderFilterPair.
#define KZ_FILTER_KERNEL(name)                                                              \
    void name(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA, float* rightA, \
              FilterState* stateB, const FilterCoeffs* coeffsB, float* leftB, float* rightB, \
              int32_t frames)
KZ_FILTER_KERNEL(filterPoly24Lp);
KZ_FILTER_KERNEL(filterPoly12Lp);
KZ_FILTER_KERNEL(filterPolyBp);
KZ_FILTER_KERNEL(filterPoly24Hp);
KZ_FILTER_KERNEL(filterLadder24Lp);
KZ_FILTER_KERNEL(filterLadder12Lp);
KZ_FILTER_KERNEL(filterGritLp);
KZ_FILTER_KERNEL(filterGritHp);
KZ_FILTER_KERNEL(filterStateLp);
KZ_FILTER_KERNEL(filterStateBp);
KZ_FILTER_KERNEL(filterStateNotch);
KZ_FILTER_KERNEL(filterHowl12Lp);
KZ_FILTER_KERNEL(filterRegal24Lp);
KZ_FILTER_KERNEL(filterSilk24Lp);
KZ_FILTER_KERNEL(filterThick24Lp);
#undef KZ_FILTER_KERNEL

// Four lanes (voice A left, A right, B left, B right) of one frame's ramped
// coefficients together with the lanes' pre-shaper and stage states.
struct FilterBundle {
    __m128 g, oneMinusG, k, feedbackNorm, driveIn, inputGain;
    __m128 a1, a2, a3;
    __m128 dcCoef, emphasisCoef;
    int32_t driveType;
    __m128 aux, s1, s2, s3, s4;
};

// One oversampled sub-sample of Thick 24 LP: driveIn, pre-shaper, inputGain
// and the ladder step with all four stage inputs saturated. Returns stage 4.
__m128 thickSubSample(FilterBundle& bundle, __m128 x);

// ---- Cutoff control path (run once per voice and block) ----

// The modulation sources of a voice's cutoff for one block, as plain values.
struct FilterModulation {
    float envelopeAmount = 0.0f;   // Filter Envelope, -1..1
    float stepFilterDepth = 1.0f;  // sequencer factor from the step velocity
    float envelopeLevel = 0.0f;    // filter envelope level 0..1
    float pitchCents = 6000.0f;    // the oscillators' voice pitch
    float pitchEnvCents = 0.0f;    // the pitch-envelope part of pitchCents
    float keyTrack = 0.0f;         // Filter Key Track, 0..1
    float lfoValue = 0.0f;         // value of the LFO chosen by Filter LFO, -1..1
    float lfoAmount = 0.0f;        // LFO to Filter, 0..1
    float lfoCutoffOctaves = 0.0f; // sum of the LFO 2 and LFO 3 Cutoff targets, octaves
    float modWheelOctaves = 0.0f;  // 4 x smoothed mod wheel when it targets Cutoff, else 0
    float cutoffMod = 0.0f;        // the note's cutoff modulation (clamped to -1..1 here)
    float velocity = 0.78f;        // note velocity 0..1
    float velocityAmount = 0.0f;   // Velocity to Filter, 0..1
};

// Sum of the cutoff modulation in octaves, clamped to -12..12.
float filterOctaveSum(const FilterModulation& mod);

// Cutoff target in Hz: cutoff parameter x 2^(clamped octave sum).
float filterCutoffTarget(float cutoffParamHz, const FilterModulation& mod);

// Geometric smoothing of the cutoff: the new cutoff is
// sqrt(clamp(target, 10, 30000) x previous), so it moves half-way (in octaves)
// towards its target per block. previous is the unclamped target when
// firstBlock is set (which is then cleared), else cutoff. Returns the new
// cutoff, also stored into cutoff.
float smoothFilterCutoff(float targetHz, float& cutoff, uint8_t& firstBlock);

// Resonance of the block: clamp(clamp(resonanceMod, -1, 1) + resonance, 0, 1).
float filterResonance(float resonanceParam, float resonanceMod);

// A voice's filter work for one block after its oscillators: the cutoff
// target from the block's plain parameter values and the modulation, its
// smoothing (cutoff and firstBlock are the voice's), the resonance with the
// note's resonanceMod, and the coefficients for the Filter Type, Filter Drive
// and Filter Drive Type (choices truncated to integers).
void computeVoiceFilter(FilterCoeffs& out, const float* plain, double sampleRate,
                        const FilterModulation& mod, float resonanceMod, float& cutoff,
                        uint8_t& firstBlock, FilterMemos* memos = nullptr);

}  // namespace engine
