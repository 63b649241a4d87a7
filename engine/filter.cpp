// Voice filter: coefficients, cutoff path, drive pre-shaper and kernels.
//
// Every kernel shares one frame (runGroup, in filter_kernels.inl): two f32 lanes
// per voice (left, right), per-frame linear ramps from the previous block's
// coefficients, 2x up-sampling by linear interpolation, the drive pre-shaper, one
// filter step per sub-sample and an averaged output. The kernels differ only in a
// small policy: the filter step (ladder or state-variable), where it saturates and
// which output it taps.
#include "engine/filter.h"

#include "engine/params.h"
#include "engine/simd.h"

#include <cmath>
#include <cstring>
#include <immintrin.h>

namespace engine {

// Row index is the drive type, so the rows must stay in FilterDriveType order. At drive 0 only the
// first column counts; at drive 1 the gain is the row's sum: 1.0, 1.90, 1.97 and 2.03.
const float kDriveTypeGains[4][3] = {
    {1.0f, 0.0f, 0.0f},    // Soft
    {1.02f, 0.0f, 0.88f},  // Warm
    {0.71f, 0.26f, 1.0f},  // Bite
    {0.28f, 0.19f, 1.56f}, // Fuzz
};

void resetFilterState(FilterState& state) {
    state = FilterState{};
    // -1 matches no type that computeVoiceFilter can produce, since choiceIndex never returns a
    // negative number.
    state.prev.type = -1;
    // FilterState{} gives prev the defaults of FilterCoeffs, and several of those are not 0
    // (oneMinusG 1, feedbackNorm 1, driveIn 0.5, driveOut 2), so the fields are overwritten one by
    // one.
    state.prev.g = 0.0f;
    state.prev.oneMinusG = 0.0f;
    state.prev.k = 0.0f;
    state.prev.feedbackNorm = 0.0f;
    state.prev.driveIn = 0.0f;
    state.prev.driveOut = 0.0f;
    state.prev.a1 = 0.0f;
    state.prev.a2 = 0.0f;
    state.prev.a3 = 0.0f;
    state.prev.driveType = 0;
    state.prev.dcCoef = 0.0f;
    state.prev.emphasisCoef = 0.0f;
    state.prev.inputGain = 1.0f;
}

namespace {

float clamp01(float x) {
    // NaN becomes 0.
    return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f;
}

}  // namespace

// Fills the ladder values (g, feedbackNorm) and the state-variable values (a1..a3) whatever the
// type is; the type only decides k, inputGain and a factor on the output gain. Everything that
// depends on k or b therefore has to come after the switch.
void computeFilterCoeffs(FilterCoeffs& out, int32_t type, float cutoffHz, float resonance,
                         float drive, double sampleRate, int32_t driveType, FilterMemos* memos) {
    out.type = type;
    out.driveType = driveType;

    // A rate that is not a positive number would make every coefficient NaN.
    const double fs = (sampleRate > 0.0 && std::isfinite(sampleRate)) ? sampleRate : 48000.0;

    // Kept in double until the end. The upper limit is the lower of 0.45 fs and 21 kHz: 21000 Hz
    // at a rate of 48000, but 19845 Hz at 44100. At the 0.45 fs cap the tan argument is 0.225 pi,
    // well short of the pole at pi / 2.
    double fc;
    if (!(cutoffHz >= 16.0f)) {  // also catches NaN
        fc = 16.0;
    } else {
        fc = cutoffHz;
        if (fc > 0.45 * fs) fc = 0.45 * fs;
        if (fc > 21000.0) fc = 21000.0;
    }
    const double pi = 3.14159265358979323846;
    // The divisor is 2 fs because the filter steps twice per frame. For 1000 Hz at 48000 the
    // argument is 0.03272, t is about 0.03274 and g about 0.0317.
    const double t = remember(memos ? &memos->prewarp : nullptr, pi * fc / (2.0 * fs),
                              [](double x) { return std::tan(x); });
    out.g = static_cast<float>(t / (1.0 + t));
    out.oneMinusG = 1.0f - out.g;

    const float dr = clamp01(drive);
    const float r = clamp01(resonance);
    // Runs from 0.5 at drive 0 to 16 at drive 1. At drive 0 with Soft it cancels against driveOut
    // (0.5 x 2 = 1), so that setting has unity gain around the shaper.
    out.driveIn = static_cast<float>(
        0.5 * remember(memos ? &memos->driveIn : nullptr, 5.0 * dr, [](double x) { return std::exp2(x); }));
    // Output gain before the drive-type polynomial: 2 at drive 0, about 0.33 at drive 1. It falls
    // more slowly than driveIn rises, so Soft still gets louder with drive. Not const, because the
    // default case below scales it.
    double b = 2.0 / remember(memos ? &memos->driveBase : nullptr, 2.6 * dr, [](double x) { return std::exp2(x); });

    float k;
    float inputGain;
    // For the ladder types k is feedback and grows with resonance; for the Grit, State and Howl
    // types it is damping and shrinks from 2.
    switch (type) {
    case kFilterPoly24Lp:
    case kFilterPoly12Lp:
    case kFilterPolyBp:
    case kFilterPoly24Hp:
        // Rises quickly at first and flattens towards 4.25: resonance 0.5 already gives 3.19. The
        // input gain grows along with it, to about 2.91 at full resonance.
        k = 4.25f * r * (2.0f - r);
        inputGain = 1.0f + 0.45f * k;
        break;
    case kFilterLadder24Lp:
    case kFilterLadder12Lp:
        k = 0.99f * 4.25f * r * (2.0f - r);
        inputGain = 1.0f;
        break;
    case kFilterGritLp:
    case kFilterGritHp:
        // Damping reaches 0 at a resonance of about 0.961 and ends at -0.04, so the top of the
        // range is slightly negative.
        k = 2.0f - 2.04f * std::sqrt(r);
        inputGain = 1.0f;
        break;
    case kFilterStateLp:
    case kFilterStateBp:
    case kFilterStateNotch:
        // Unlike Grit and Howl, the damping stays positive over the whole range, ending at 0.06.
        k = 2.0f - 1.94f * std::sqrt(r);
        inputGain = 1.0f;
        break;
    case kFilterHowl12Lp:
        // Damping crosses 0 at a resonance of about 0.756 and ends at -0.3, the lowest k of any
        // type.
        k = 2.0f - 2.3f * std::sqrt(r);
        // Starts at 1.0 for k = 2 and falls with the damping; negative k counts as 0, so the gain
        // stops at 0.55.
        inputGain = 0.55f + 0.225f * (k > 0.0f ? k : 0.0f);
        break;
    case kFilterRegal24Lp:
        k = 4.25f * r * (2.0f - r);
        inputGain = 1.0f + 0.3f * k;
        break;
    case kFilterSilk24Lp:
        // The power of 1.5 leaves the lower half of the knob gentler than the other ladders:
        // resonance 0.5 gives about 1.46 here and 3.19 for Poly.
        k = 4.12f * r * std::sqrt(r);
        inputGain = 1.0f + 0.18f * k;
        break;
    default:  // Thick 24 LP, and the kernel of any type outside 0..13
        k = 0.99f * 4.25f * r * (2.0f - r);
        // Drives the saturating stages 1.5 times harder; the 0.6667 on b takes that gain back
        // behind the filter, so quiet signals keep their level.
        inputGain = 1.5f;
        b *= 0.6667;
        break;
    }
    out.k = k;
    out.inputGain = inputGain;

    // The mask keeps the index within the four rows. Warm at drive 0.5 gives 1.02 + 0.88 x 0.25 =
    // 1.24, and with b = 0.812 a driveOut of about 1.007.
    const float* row = kDriveTypeGains[driveType & 3];
    out.driveOut = static_cast<float>((row[0] + row[1] * dr + row[2] * dr * dr) * b);

    // One-pole coefficient 1 - e^(-2 pi f / rate) at the doubled rate. At 48000 this is about
    // 0.00046 for 7 Hz, and the 900 Hz split below gets about 0.057.
    out.dcCoef = static_cast<float>(
        1.0 - remember(memos ? &memos->dcPole : nullptr, -2.0 * pi * 7.0 / (2.0 * fs), [](double x) { return std::exp(x); }));
    out.emphasisCoef = static_cast<float>(1.0 - remember(memos ? &memos->emphasisPole : nullptr,
                                                         -2.0 * pi * 900.0 / (2.0 * fs),
                                                         [](double x) { return std::exp(x); }));

    // g^4 is the gain through four one-pole stages. At low cutoffs it is tiny and the norm stays
    // near 1; at the highest g (about 0.46) with k = 4.25 it drops to about 0.84.
    const double g = out.g;
    const double g4 = g * g * g * g;
    out.feedbackNorm = static_cast<float>(1.0 / (1.0 + static_cast<double>(k) * g4));

    // The divisor stays positive even with negative damping: for k = -0.3 the sum 1 - 0.3 t + t^2
    // is never below about 0.977.
    const double a1 = 1.0 / (1.0 + t * (t + static_cast<double>(k)));
    const double a2 = t * a1;
    out.a1 = static_cast<float>(a1);
    out.a2 = static_cast<float>(a2);
    out.a3 = static_cast<float>(t * a2);
}

// Advances aux on each call for Warm, Bite and Fuzz, so a lane needs one call per sub-sample, in
// order, with its own aux.
float driveShape(float x, int32_t driveType, float& aux, float dcCoef, float emphasisCoef) {
    switch (driveType) {
    case kDriveWarm: {
        // Both halves have slope 1 around zero (1.25 x 0.8 and 0.75 x 1.3333) but level off at
        // +1.25 and -0.75. That asymmetry creates a DC offset; aux follows it slowly and is
        // subtracted.
        const float y = x > 0.0f ? 1.25f * tanhApprox(0.8f * x) : 0.75f * tanhApprox(1.3333f * x);
        aux = aux + (y - aux) * dcCoef;
        return y - aux;
    }
    case kDriveBite:
        // aux holds the part of x below about 900 Hz. Lows, where aux is close to x, enter the
        // saturator with gain 1.3, highs with 1.4 + 1.3 = 2.7.
        aux = aux + (x - aux) * emphasisCoef;
        return 0.9f * tanhApprox(1.4f * (x - aux) + 1.3f * x);
    case kDriveFuzz: {
        const float xp = 3.5f * x;
        // tanhApprox reaches exactly 1 at an input of 3, so the positive half is flat from x =
        // 0.43 at 0.95 and the negative half from x = -0.29 at -0.6. The offset is removed as in
        // Warm.
        const float y = xp > 0.0f ? 0.95f * tanhApprox(2.0f * xp) : 0.6f * tanhApprox(3.0f * xp);
        aux = aux + (y - aux) * dcCoef;
        return y - aux;
    }
    default:
        // Soft adds no curve here and leaves aux untouched.
        return x;
    }
}

// ---- Cutoff control path ----

float filterOctaveSum(const FilterModulation& m) {
    // A NaN fails the first comparison and becomes -1, which is 4 octaves down.
    float cutoffMod = m.cutoffMod;
    cutoffMod = cutoffMod > -1.0f ? (cutoffMod < 1.0f ? cutoffMod : 1.0f) : -1.0f;
    float sum = m.envelopeAmount * m.stepFilterDepth * m.envelopeLevel * 8.0f;
    // The pitch envelope is taken out so that it does not move the cutoff. With full key tracking,
    // 7200 cents gives +1 octave and 6000 cents gives none.
    sum += (m.pitchCents - m.pitchEnvCents - 6000.0f) * m.keyTrack / 1200.0f;
    sum += m.lfoValue * 4.0f * m.lfoAmount;
    sum += m.lfoCutoffOctaves;
    sum += m.modWheelOctaves;
    sum += cutoffMod * 4.0f;
    // Velocity 0.78 is neutral. At full amount, velocity 1 adds 1.32 octaves and velocity 0 takes
    // off 4.68.
    sum += (m.velocity - 0.78f) * m.velocityAmount * 6.0f;
    // NaN ends up at -12, far below any audible cutoff.
    return sum > -12.0f ? (sum < 12.0f ? sum : 12.0f) : -12.0f;
}

// computeVoiceFilter repeats this product with a memo instead of calling here, so a change to one
// has to be made in both.
float filterCutoffTarget(float cutoffParamHz, const FilterModulation& mod) {
    return cutoffParamHz * std::exp2(filterOctaveSum(mod));
}

float smoothFilterCutoff(float targetHz, float& cutoff, uint8_t& firstBlock) {
    // A NaN target fails the first comparison and becomes 10 Hz.
    const float clamped = targetHz > 10.0f ? (targetHz < 30000.0f ? targetHz : 30000.0f) : 10.0f;
    float previous = cutoff;
    if (firstBlock) {
        firstBlock = 0;
        // Taken before clamping, so a first target of 40000 Hz gives sqrt(30000 x 40000), about
        // 34641 Hz; computeFilterCoeffs applies its own limit afterwards.
        previous = targetHz;
    }
    // A previous value that was never set (0, negative or NaN) would hold the
    // geometric mean at 0 for good: start from the target instead.
    if (!(previous > 0.0f) || !std::isfinite(previous)) previous = clamped;
    // With a previous cutoff of 1000 Hz and a steady target of 4000 Hz the blocks give 2000, 2828,
    // 3364 and so on.
    cutoff = std::sqrt(clamped * previous);
    return cutoff;
}

float filterResonance(float resonanceParam, float resonanceMod) {
    const float mod = resonanceMod > -1.0f ? (resonanceMod < 1.0f ? resonanceMod : 1.0f) : -1.0f;
    return clamp01(mod + resonanceParam);
}

namespace {

// A plain choice value as an integer; anything that is not a small
// non-negative number becomes 0.
int32_t choiceIndex(float plain) {
    // The range is tested before the cast because converting NaN or an out-of-range float to an
    // integer is undefined. Fractions are dropped: 2.9 becomes 2.
    return plain >= 0.0f && plain < 1024.0f ? static_cast<int32_t>(plain) : 0;
}

}  // namespace

// Call once per voice and block: each call moves cutoff another half-way towards its target and
// clears firstBlock.
void computeVoiceFilter(FilterCoeffs& out, const float* plain, double sampleRate,
                        const FilterModulation& mod, float resonanceMod, float& cutoff,
                        uint8_t& firstBlock, FilterMemos* memos) {
    // As filterCutoffTarget, with the voice's memo of 2^sum.
    const float sum = filterOctaveSum(mod);
    // The memo works in double, but the power is taken in float; the float sum survives the round
    // trip unchanged, so the result equals that of filterCutoffTarget.
    const float target =
        plain[pid::FilterCutoff] * float(remember(memos ? &memos->cutoffTarget : nullptr, double(sum),
                                                  [](double x) { return std::exp2(float(x)); }));
    const float smoothed = smoothFilterCutoff(target, cutoff, firstBlock);
    const float resonance = filterResonance(plain[pid::FilterResonance], resonanceMod);
    computeFilterCoeffs(out, choiceIndex(plain[pid::FilterType]), smoothed, resonance,
                        plain[pid::FilterDrive], sampleRate,
                        choiceIndex(plain[pid::FilterDriveType]), memos);
}

// ---- Kernels ----

namespace {
constexpr int32_t kMaxFrames = 16;
}  // namespace

namespace sse2 {
namespace {
using Piece = __m128;
// The kernel source is included once per instruction set and reaches the vectors through these
// wrappers, so this set and the AVX2 set must offer the same names and behaviour.
inline Piece pieceAdd(Piece a, Piece b) { return _mm_add_ps(a, b); }
inline Piece pieceSub(Piece a, Piece b) { return _mm_sub_ps(a, b); }
inline Piece pieceMul(Piece a, Piece b) { return _mm_mul_ps(a, b); }
inline Piece pieceDiv(Piece a, Piece b) { return _mm_div_ps(a, b); }
// When either operand is NaN, the SSE and AVX min and max return the second one, so the operand
// order matters to callers.
inline Piece pieceMin(Piece a, Piece b) { return _mm_min_ps(a, b); }
inline Piece pieceMax(Piece a, Piece b) { return _mm_max_ps(a, b); }
inline Piece pieceSet1(float x) { return _mm_set1_ps(x); }
// Unaligned access, so the blocks need no 16-byte alignment.
inline Piece pieceLoad(const float* p) { return _mm_loadu_ps(p); }
inline void pieceStore(float* p, Piece v) { _mm_storeu_ps(p, v); }
// Lane by lane a > b ? t : f, with both values already computed. A NaN comparison is false and
// picks f.
inline Piece pieceGreaterSelect(Piece a, Piece b, Piece t, Piece f) {
    const Piece m = _mm_cmpgt_ps(a, b);
    return _mm_or_ps(_mm_and_ps(m, t), _mm_andnot_ps(m, f));
}
#include "engine/filter_kernels.inl"
using V4 = Pack<1>;
using V16 = Pack<4>;
}  // namespace

// The kernel of `type`, or of voice 0's type.
void runPair(int32_t type, const FilterVoices& group, int32_t frames) { runFilterType<V4>(type, group, frames); }
// Reads coeffs[0], so the group must hold at least one voice.
void runPair(const FilterVoices& group, int32_t frames) { runPair(group.coeffs[0]->type, group, frames); }
void runEight(const FilterVoices& group, int32_t frames) { runFilterType<V16>(group.coeffs[0]->type, group, frames); }

// Copies the bundle into the kernels' own lane structure, runs one sub-sample there and copies the
// state back, so it shares the kernels' code.
__m128 thickStep(FilterBundle& bundle, __m128 x) {
    Lanes<V4> b;
    b.g = V4{{bundle.g}};
    b.oneMinusG = V4{{bundle.oneMinusG}};
    b.k = V4{{bundle.k}};
    b.feedbackNorm = V4{{bundle.feedbackNorm}};
    b.driveIn = V4{{bundle.driveIn}};
    b.inputGain = V4{{bundle.inputGain}};
    b.a1 = V4{{bundle.a1}};
    b.a2 = V4{{bundle.a2}};
    b.a3 = V4{{bundle.a3}};
    b.dcCoef = V4{{bundle.dcCoef}};
    b.emphasisCoef = V4{{bundle.emphasisCoef}};
    b.aux = V4{{bundle.aux}};
    b.s1 = V4{{bundle.s1}};
    b.s2 = V4{{bundle.s2}};
    b.s3 = V4{{bundle.s3}};
    b.s4 = V4{{bundle.s4}};
    const V4 in{{x}};
    V4 y;
    // The drive type is a template argument, so it is chosen here once and not inside the step.
    switch (bundle.driveType) {
    case kDriveWarm: y = subSample<Thick24Lp, kDriveWarm>(b, in); break;
    case kDriveBite: y = subSample<Thick24Lp, kDriveBite>(b, in); break;
    case kDriveFuzz: y = subSample<Thick24Lp, kDriveFuzz>(b, in); break;
    default: y = subSample<Thick24Lp, kDriveSoft>(b, in); break;
    }
    // Only the pre-shaper and stage states change in a step; the coefficients are inputs and are
    // not written back.
    bundle.aux = b.aux.p[0];
    bundle.s1 = b.s1.p[0];
    bundle.s2 = b.s2.p[0];
    bundle.s3 = b.s3.p[0];
    bundle.s4 = b.s4.p[0];
    return y.p[0];
}
}  // namespace sse2

#pragma GCC push_options
#pragma GCC target("avx2")
namespace avx2 {
namespace {
using Piece = __m256;
inline Piece pieceAdd(Piece a, Piece b) { return _mm256_add_ps(a, b); }
inline Piece pieceSub(Piece a, Piece b) { return _mm256_sub_ps(a, b); }
inline Piece pieceMul(Piece a, Piece b) { return _mm256_mul_ps(a, b); }
inline Piece pieceDiv(Piece a, Piece b) { return _mm256_div_ps(a, b); }
inline Piece pieceMin(Piece a, Piece b) { return _mm256_min_ps(a, b); }
inline Piece pieceMax(Piece a, Piece b) { return _mm256_max_ps(a, b); }
inline Piece pieceSet1(float x) { return _mm256_set1_ps(x); }
inline Piece pieceLoad(const float* p) { return _mm256_loadu_ps(p); }
inline void pieceStore(float* p, Piece v) { _mm256_storeu_ps(p, v); }
inline Piece pieceGreaterSelect(Piece a, Piece b, Piece t, Piece f) {
    // An ordered comparison, false for NaN like the SSE version, so both widths select the same
    // value.
    const Piece m = _mm256_cmp_ps(a, b, _CMP_GT_OS);
    return _mm256_or_ps(_mm256_and_ps(m, t), _mm256_andnot_ps(m, f));
}
#include "engine/filter_kernels.inl"
using V16 = Pack<2>;
using V32 = Pack<4>;
}  // namespace

// Needs a CPU with AVX2; renderFilterVoices gets here only after wideKernels() has returned true.
// Eight voices are 16 lanes, two vectors of eight.
__attribute__((target("avx2"))) void runEight(const FilterVoices& group, int32_t frames) {
    runFilterType<V16>(group.coeffs[0]->type, group, frames);
}
__attribute__((target("avx2"))) void runSixteen(const FilterVoices& group, int32_t frames) {
    runFilterType<V32>(group.coeffs[0]->type, group, frames);
}
}  // namespace avx2
#pragma GCC pop_options

__m128 thickSubSample(FilterBundle& bundle, __m128 x) { return sse2::thickStep(bundle, x); }

namespace {

// A pair's arguments as a group of one or two voices.
struct PairVoices {
    // group below points into these arrays, so they are declared first and must live as long as it
    // is used. The temporaries built in the calls last until the call returns. A copied PairVoices
    // would still point at the original's arrays.
    FilterState* states[2];
    const FilterCoeffs* coeffs[2];
    float* left[2];
    float* right[2];
    FilterVoices group;
    PairVoices(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA, float* rightA,
               FilterState* stateB, const FilterCoeffs* coeffsB, float* leftB, float* rightB)
        : states{stateA, stateB}, coeffs{coeffsA, coeffsB}, left{leftA, leftB}, right{rightA, rightB},
          group{states, coeffs, left, right, stateB != nullptr ? 2 : 1} {}
};

}  // namespace

// Expands to the parameter names, so a function using it must name its parameters exactly like
// this.
#define KZ_ARGS stateA, coeffsA, leftA, rightA, stateB, coeffsB, leftB, rightB
// The kernel type is fixed by the name; coeffsA->type is not consulted, unlike in
// renderFilterPair.
#define KZ_DEFINE_KERNEL(name, type)                                                        \
    void name(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA, float* rightA, \
              FilterState* stateB, const FilterCoeffs* coeffsB, float* leftB, float* rightB, \
              int32_t frames) {                                                             \
        sse2::runPair(type, PairVoices(KZ_ARGS).group, frames);                             \
    }

KZ_DEFINE_KERNEL(filterPoly24Lp, kFilterPoly24Lp)
KZ_DEFINE_KERNEL(filterPoly12Lp, kFilterPoly12Lp)
KZ_DEFINE_KERNEL(filterPolyBp, kFilterPolyBp)
KZ_DEFINE_KERNEL(filterPoly24Hp, kFilterPoly24Hp)
KZ_DEFINE_KERNEL(filterLadder24Lp, kFilterLadder24Lp)
KZ_DEFINE_KERNEL(filterLadder12Lp, kFilterLadder12Lp)
KZ_DEFINE_KERNEL(filterGritLp, kFilterGritLp)
KZ_DEFINE_KERNEL(filterGritHp, kFilterGritHp)
KZ_DEFINE_KERNEL(filterStateLp, kFilterStateLp)
KZ_DEFINE_KERNEL(filterStateBp, kFilterStateBp)
KZ_DEFINE_KERNEL(filterStateNotch, kFilterStateNotch)
KZ_DEFINE_KERNEL(filterHowl12Lp, kFilterHowl12Lp)
KZ_DEFINE_KERNEL(filterRegal24Lp, kFilterRegal24Lp)
KZ_DEFINE_KERNEL(filterSilk24Lp, kFilterSilk24Lp)
KZ_DEFINE_KERNEL(filterThick24Lp, kFilterThick24Lp)
#undef KZ_DEFINE_KERNEL

void renderFilterPair(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA,
                      float* rightA, FilterState* stateB, const FilterCoeffs* coeffsB,
                      float* leftB, float* rightB, int32_t frames) {
    // Voice B counts only when complete. PairVoices looks at stateB alone to choose one or two
    // voices, so a single missing pointer has to clear it.
    if (stateB == nullptr || coeffsB == nullptr || leftB == nullptr || rightB == nullptr) {
        stateB = nullptr;
        coeffsB = nullptr;
        leftB = nullptr;
        rightB = nullptr;
    }
    sse2::runPair(PairVoices(KZ_ARGS).group, frames);
}
#undef KZ_ARGS

void renderFilterVoices(const FilterVoices& group, int32_t frames) {
    // An empty group has no coeffs[0] to take the kernel from.
    if (group.count <= 0) return;
    if (group.count <= 2) {
        sse2::runPair(group, frames);
    } else if (group.count > 8 && wideKernels()) {
        avx2::runSixteen(group, frames);
    } else if (group.count > 8) {
        // Two passes of eight; voice 0's kernel and shared values serve both.
        const int rest = group.count - 8;
        // Both passes use the caller's pointer arrays, the second from entry 8 on: 13 voices run
        // as 8 + 5, and 10 voices as 8 plus a pair.
        sse2::runEight(FilterVoices{group.states, group.coeffs, group.left, group.right, 8}, frames);
        if (rest <= 2) {
            // The pair kernel would take its own voice 0's type: the shared one is given.
            sse2::runPair(group.coeffs[0]->type,
                          FilterVoices{group.states + 8, group.coeffs + 8, group.left + 8, group.right + 8, rest}, frames);
        } else {
            sse2::runEight(FilterVoices{group.states + 8, group.coeffs + 8, group.left + 8, group.right + 8, rest},
                           frames);
        }
    } else if (wideKernels()) {
        avx2::runEight(group, frames);
    } else {
        sse2::runEight(group, frames);
    }
}

}  // namespace engine
