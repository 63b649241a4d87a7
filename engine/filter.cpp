// Voice filter: coefficients, cutoff path, drive pre-shaper and kernels.
//
// Every kernel shares one frame (runKernel): four f32 lanes per vector
// (voice A left, A right, B left, B right), per-frame linear ramps from the
// previous block's coefficients, 2x up-sampling by linear interpolation, the
// drive pre-shaper, one filter step per sub-sample and an averaged output.
// The kernels differ only in a small policy: the filter step (ladder or
// state-variable), where it saturates and which output it taps.
#include "engine/filter.h"

#include "engine/params.h"

#include <cmath>
#include <cstring>

namespace engine {

const float kDriveTypeGains[4][3] = {
    {1.0f, 0.0f, 0.0f},    // Soft
    {1.02f, 0.0f, 0.88f},  // Warm
    {0.71f, 0.26f, 1.0f},  // Bite
    {0.28f, 0.19f, 1.56f}, // Fuzz
};

void resetFilterState(FilterState& state) {
    state = FilterState{};
    state.prev.type = -1;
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

void computeFilterCoeffs(FilterCoeffs& out, int32_t type, float cutoffHz, float resonance,
                         float drive, double sampleRate, int32_t driveType) {
    out.type = type;
    out.driveType = driveType;

    // A rate that is not a positive number would make every coefficient NaN.
    const double fs = (sampleRate > 0.0 && std::isfinite(sampleRate)) ? sampleRate : 48000.0;

    double fc;
    if (!(cutoffHz >= 16.0f)) {  // also catches NaN
        fc = 16.0;
    } else {
        fc = cutoffHz;
        if (fc > 0.45 * fs) fc = 0.45 * fs;
        if (fc > 21000.0) fc = 21000.0;
    }
    const double pi = 3.14159265358979323846;
    const double t = std::tan(pi * fc / (2.0 * fs));
    out.g = static_cast<float>(t / (1.0 + t));
    out.oneMinusG = 1.0f - out.g;

    const float dr = clamp01(drive);
    const float r = clamp01(resonance);
    out.driveIn = static_cast<float>(0.5 * std::exp2(5.0 * dr));
    double b = 2.0 / std::exp2(2.6 * dr);

    float k;
    float inputGain;
    switch (type) {
    case kFilterPoly24Lp:
    case kFilterPoly12Lp:
    case kFilterPolyBp:
    case kFilterPoly24Hp:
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
        k = 2.0f - 2.04f * std::sqrt(r);
        inputGain = 1.0f;
        break;
    case kFilterStateLp:
    case kFilterStateBp:
    case kFilterStateNotch:
        k = 2.0f - 1.94f * std::sqrt(r);
        inputGain = 1.0f;
        break;
    case kFilterHowl12Lp:
        k = 2.0f - 2.3f * std::sqrt(r);
        inputGain = 0.55f + 0.225f * (k > 0.0f ? k : 0.0f);
        break;
    case kFilterRegal24Lp:
        k = 4.25f * r * (2.0f - r);
        inputGain = 1.0f + 0.3f * k;
        break;
    case kFilterSilk24Lp:
        k = 4.12f * r * std::sqrt(r);
        inputGain = 1.0f + 0.18f * k;
        break;
    default:  // Thick 24 LP, and the kernel of any type outside 0..13
        k = 0.99f * 4.25f * r * (2.0f - r);
        inputGain = 1.5f;
        b *= 0.6667;
        break;
    }
    out.k = k;
    out.inputGain = inputGain;

    const float* row = kDriveTypeGains[driveType & 3];
    out.driveOut = static_cast<float>((row[0] + row[1] * dr + row[2] * dr * dr) * b);

    out.dcCoef = static_cast<float>(1.0 - std::exp(-2.0 * pi * 7.0 / (2.0 * fs)));
    out.emphasisCoef = static_cast<float>(1.0 - std::exp(-2.0 * pi * 900.0 / (2.0 * fs)));

    const double g = out.g;
    const double g4 = g * g * g * g;
    out.feedbackNorm = static_cast<float>(1.0 / (1.0 + static_cast<double>(k) * g4));

    const double a1 = 1.0 / (1.0 + t * (t + static_cast<double>(k)));
    const double a2 = t * a1;
    out.a1 = static_cast<float>(a1);
    out.a2 = static_cast<float>(a2);
    out.a3 = static_cast<float>(t * a2);
}

float driveShape(float x, int32_t driveType, float& aux, float dcCoef, float emphasisCoef) {
    switch (driveType) {
    case kDriveWarm: {
        const float y = x > 0.0f ? 1.25f * tanhApprox(0.8f * x) : 0.75f * tanhApprox(1.3333f * x);
        aux = aux + (y - aux) * dcCoef;
        return y - aux;
    }
    case kDriveBite:
        aux = aux + (x - aux) * emphasisCoef;
        return 0.9f * tanhApprox(1.4f * (x - aux) + 1.3f * x);
    case kDriveFuzz: {
        const float xp = 3.5f * x;
        const float y = xp > 0.0f ? 0.95f * tanhApprox(2.0f * xp) : 0.6f * tanhApprox(3.0f * xp);
        aux = aux + (y - aux) * dcCoef;
        return y - aux;
    }
    default:
        return x;
    }
}

// ---- Cutoff control path ----

float filterOctaveSum(const FilterModulation& m) {
    float cutoffMod = m.cutoffMod;
    cutoffMod = cutoffMod > -1.0f ? (cutoffMod < 1.0f ? cutoffMod : 1.0f) : -1.0f;
    float sum = m.envelopeAmount * m.stepFilterDepth * m.envelopeLevel * 8.0f;
    sum += (m.pitchCents - m.pitchEnvCents - 6000.0f) * m.keyTrack / 1200.0f;
    sum += m.lfoValue * 4.0f * m.lfoAmount;
    sum += m.lfoCutoffOctaves;
    sum += m.modWheelOctaves;
    sum += cutoffMod * 4.0f;
    sum += (m.velocity - 0.78f) * m.velocityAmount * 6.0f;
    // NaN ends up at -12, far below any audible cutoff.
    return sum > -12.0f ? (sum < 12.0f ? sum : 12.0f) : -12.0f;
}

float filterCutoffTarget(float cutoffParamHz, const FilterModulation& mod) {
    return cutoffParamHz * std::exp2(filterOctaveSum(mod));
}

float smoothFilterCutoff(float targetHz, float& cutoff, uint8_t& firstBlock) {
    const float clamped = targetHz > 10.0f ? (targetHz < 30000.0f ? targetHz : 30000.0f) : 10.0f;
    float previous = cutoff;
    if (firstBlock) {
        firstBlock = 0;
        previous = targetHz;
    }
    // A previous value that was never set (0, negative or NaN) would hold the
    // geometric mean at 0 for good: start from the target instead.
    if (!(previous > 0.0f) || !std::isfinite(previous)) previous = clamped;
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
    return plain >= 0.0f && plain < 1024.0f ? static_cast<int32_t>(plain) : 0;
}

}  // namespace

void computeVoiceFilter(FilterCoeffs& out, const float* plain, double sampleRate,
                        const FilterModulation& mod, float resonanceMod, float& cutoff,
                        uint8_t& firstBlock) {
    const float target = filterCutoffTarget(plain[pid::FilterCutoff], mod);
    const float smoothed = smoothFilterCutoff(target, cutoff, firstBlock);
    const float resonance = filterResonance(plain[pid::FilterResonance], resonanceMod);
    computeFilterCoeffs(out, choiceIndex(plain[pid::FilterType]), smoothed, resonance,
                        plain[pid::FilterDrive], sampleRate,
                        choiceIndex(plain[pid::FilterDriveType]));
}

// ---- Kernels ----

namespace {

using V = __m128;

inline V vs(float x) { return _mm_set1_ps(x); }
inline V add(V a, V b) { return _mm_add_ps(a, b); }
inline V sub(V a, V b) { return _mm_sub_ps(a, b); }
inline V mul(V a, V b) { return _mm_mul_ps(a, b); }
inline V mul(float a, V b) { return _mm_mul_ps(_mm_set1_ps(a), b); }
inline V select(V mask, V a, V b) {
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}
inline V lanes(float a, float b) { return _mm_setr_ps(a, a, b, b); }

// tanhApprox on four lanes, with the same order of operations as the scalar.
inline V tanh4(V x) {
    x = _mm_min_ps(_mm_max_ps(x, vs(-3.0f)), vs(3.0f));
    const V x2 = mul(x, x);
    return _mm_div_ps(mul(x, add(vs(27.0f), x2)), add(vs(27.0f), mul(9.0f, x2)));
}

// c tanhApprox(x / c), written with the reciprocal scale.
inline V sat(float limit, float scale, V x) { return mul(limit, tanh4(mul(scale, x))); }

// Drive pre-shaper on four lanes; the drive type is shared by all lanes.
template <int D>
inline V driveShape4(V x, V& aux, V dcCoef, V emphasisCoef) {
    if constexpr (D == kDriveWarm) {
        const V pos = sat(1.25f, 0.8f, x);
        const V neg = sat(0.75f, 1.3333f, x);
        const V y = select(_mm_cmpgt_ps(x, _mm_setzero_ps()), pos, neg);
        aux = add(aux, mul(sub(y, aux), dcCoef));
        return sub(y, aux);
    } else if constexpr (D == kDriveBite) {
        aux = add(aux, mul(sub(x, aux), emphasisCoef));
        return mul(0.9f, tanh4(add(mul(1.4f, sub(x, aux)), mul(1.3f, x))));
    } else if constexpr (D == kDriveFuzz) {
        const V xp = mul(3.5f, x);
        const V pos = mul(0.95f, tanh4(mul(2.0f, xp)));
        const V neg = mul(0.6f, tanh4(mul(3.0f, xp)));
        const V y = select(_mm_cmpgt_ps(xp, _mm_setzero_ps()), pos, neg);
        aux = add(aux, mul(sub(y, aux), dcCoef));
        return sub(y, aux);
    } else {
        (void)aux;
        (void)dcCoef;
        (void)emphasisCoef;
        return x;
    }
}

// ---- Ladder: four trapezoidal one-poles with zero-delay global feedback ----

inline V onePole(V in, V& s, V G) {
    const V w = mul(sub(in, s), G);
    const V y = add(s, w);
    s = add(y, w);
    return y;
}

// P supplies inputSat(u0), stageSat<j>(z) for j = 1..4 and tap(u, y1..y4).
template <class P>
inline V ladderStep(FilterBundle& b, V v) {
    const V G = b.g;
    const V G2 = mul(G, G);
    const V G3 = mul(G2, G);
    const V S = add(add(add(mul(G3, b.s1), mul(G2, b.s2)), mul(G, b.s3)), b.s4);
    const V u0 = mul(sub(v, mul(mul(b.k, b.oneMinusG), S)), b.feedbackNorm);
    const V u = P::inputSat(u0);
    const V y1 = onePole(P::template stageSat<1>(u), b.s1, G);
    const V y2 = onePole(P::template stageSat<2>(y1), b.s2, G);
    const V y3 = onePole(P::template stageSat<3>(y2), b.s3, G);
    const V y4 = onePole(P::template stageSat<4>(y3), b.s4, G);
    return P::tap(u, y1, y2, y3, y4);
}

struct PolySat {
    static V inputSat(V u0) { return sat(1.6f, 0.625f, u0); }
};
struct LadderSat {
    static V inputSat(V u0) { return sub(tanh4(add(u0, vs(0.06f))), vs(0.0599f)); }
};
struct SilkSat {
    static V inputSat(V u0) { return sat(2.6f, 0.3846f, u0); }
};
struct LinearStages {
    template <int J>
    static V stageSat(V z) { return z; }
};
struct RegalStages {  // stages 1 and 2 saturate their inputs
    template <int J>
    static V stageSat(V z) {
        if constexpr (J <= 2) return sat(1.8f, 0.5556f, z);
        else return z;
    }
};
struct ThickStages {  // every stage input saturates
    template <int J>
    static V stageSat(V z) { return sat(1.2f, 0.8333f, z); }
};
struct TapLp24 {
    static V tap(V, V, V, V, V y4) { return y4; }
};
struct TapLp12 {
    static V tap(V, V, V y2, V, V) { return y2; }
};
struct TapBp {
    static V tap(V, V, V y2, V y3, V y4) { return mul(4.0f, add(sub(y2, mul(2.0f, y3)), y4)); }
};
struct TapHp24 {
    static V tap(V u, V y1, V y2, V y3, V y4) {
        return add(sub(add(sub(u, mul(4.0f, y1)), mul(6.0f, y2)), mul(4.0f, y3)), y4);
    }
};
struct TapRegal {
    static V tap(V, V, V, V y3, V y4) { return add(mul(0.2f, y3), mul(0.8f, y4)); }
};

template <class In, class Stages, class Tap>
struct LadderPolicy : In, Stages, Tap {
    static constexpr bool kLadder = true;
    static V step(FilterBundle& b, V v) { return ladderStep<LadderPolicy>(b, v); }
};

// ---- State-variable: trapezoidal two-integrator filter ----

// P supplies input(v), bandSat(z), lowSat(z) and tap(b, e, band, low).
template <class P>
inline V stateVariableStep(FilterBundle& b, V v) {
    const V e = P::input(v);
    const V d = sub(e, b.s2);
    const V band = add(mul(b.a1, b.s1), mul(b.a2, d));
    const V low = add(add(b.s2, mul(b.a2, b.s1)), mul(b.a3, d));
    b.s1 = P::bandSat(sub(mul(2.0f, band), b.s1));
    b.s2 = P::lowSat(sub(mul(2.0f, low), b.s2));
    return P::tap(b, e, band, low);
}

struct GritShape {
    static V input(V v) { return sat(0.9f, 1.4f, v); }
    static V bandSat(V z) {
        // Unity slope on both sides, limited at +1 and -1.35.
        return select(_mm_cmpgt_ps(z, _mm_setzero_ps()), tanh4(z), sat(1.35f, 0.74f, z));
    }
    static V lowSat(V z) { return sat(2.5f, 0.4f, z); }
};
struct StateShape {
    static V input(V v) { return v; }
    static V bandSat(V z) { return sat(4.0f, 0.25f, z); }
    static V lowSat(V z) { return z; }
};
struct HowlShape {
    static V input(V v) { return v; }
    static V bandSat(V z) { return sat(1.1f, 0.9091f, z); }
    static V lowSat(V z) { return sat(2.2f, 0.4545f, z); }
};
struct TapLow {
    static V tap(const FilterBundle&, V, V, V low) { return low; }
};
struct TapHigh {
    static V tap(const FilterBundle& b, V e, V band, V low) {
        return sub(sub(e, mul(b.k, band)), low);
    }
};
struct TapBand {
    static V tap(const FilterBundle& b, V, V band, V) {
        return mul(_mm_max_ps(vs(0.5f), b.k), band);
    }
};
struct TapNotch {
    static V tap(const FilterBundle& b, V e, V band, V) { return sub(e, mul(b.k, band)); }
};

template <class Shape, class Tap>
struct StateVariablePolicy : Shape, Tap {
    static constexpr bool kLadder = false;
    static V step(FilterBundle& b, V v) { return stateVariableStep<StateVariablePolicy>(b, v); }
};

using Poly24Lp = LadderPolicy<PolySat, LinearStages, TapLp24>;
using Poly12Lp = LadderPolicy<PolySat, LinearStages, TapLp12>;
using PolyBp = LadderPolicy<PolySat, LinearStages, TapBp>;
using Poly24Hp = LadderPolicy<PolySat, LinearStages, TapHp24>;
using Ladder24Lp = LadderPolicy<LadderSat, LinearStages, TapLp24>;
using Ladder12Lp = LadderPolicy<LadderSat, LinearStages, TapLp12>;
using Regal24Lp = LadderPolicy<PolySat, RegalStages, TapRegal>;
using Silk24Lp = LadderPolicy<SilkSat, LinearStages, TapLp24>;
using Thick24Lp = LadderPolicy<LadderSat, ThickStages, TapLp24>;
using GritLp = StateVariablePolicy<GritShape, TapLow>;
using GritHp = StateVariablePolicy<GritShape, TapHigh>;
using StateLp = StateVariablePolicy<StateShape, TapLow>;
using StateBp = StateVariablePolicy<StateShape, TapBand>;
using StateNotch = StateVariablePolicy<StateShape, TapNotch>;
using Howl12Lp = StateVariablePolicy<HowlShape, TapLow>;

// One sub-sample: driveIn, pre-shaper, inputGain, one filter step.
template <class K, int D>
inline V subSample(FilterBundle& b, V x) {
    const V shaped = driveShape4<D>(mul(x, b.driveIn), b.aux, b.dcCoef, b.emphasisCoef);
    return K::step(b, mul(shaped, b.inputGain));
}

template <class K, int D>
struct SubSampleOf {
    static V run(FilterBundle& b, V x) { return subSample<K, D>(b, x); }
};

// A coefficient ramped across the block: frame i uses start + (i + 1) step,
// and the last frame the new value itself.
struct Ramp {
    V start, step, end;
    void init(float prevA, float newA, float prevB, float newB, V framesV) {
        start = lanes(prevA, prevB);
        end = lanes(newA, newB);
        step = _mm_div_ps(sub(end, start), framesV);
    }
    V at(V position, bool last) const { return last ? end : add(start, mul(position, step)); }
};

constexpr int32_t kMaxFrames = 16;

template <class K, template <class, int> class Sub, int D>
void runKernel(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA, float* rightA,
               FilterState* stateB, const FilterCoeffs* coeffsB, float* leftB, float* rightB,
               int32_t frames) {
    FilterState scratch;
    alignas(16) float silence[kMaxFrames];
    alignas(16) float discard[2][kMaxFrames];
    const bool hasB = stateB != nullptr;
    if (!hasB) {
        // A lone voice: the B lanes run on a zeroed state with zero input and
        // voice A's coefficients; their results are thrown away.
        scratch = FilterState{};
        scratch.prev = *coeffsA;
        std::memset(silence, 0, sizeof(silence));
        stateB = &scratch;
        coeffsB = coeffsA;
    }
    if (frames < 0) frames = 0;
    if (frames > kMaxFrames) frames = kMaxFrames;

    // A type change and the first block of a note start without a ramp.
    if (stateA->prev.type != coeffsA->type) stateA->prev = *coeffsA;
    if (stateB->prev.type != coeffsB->type) stateB->prev = *coeffsB;

    if (frames > 0) {
        const FilterCoeffs& pa = stateA->prev;
        const FilterCoeffs& pb = stateB->prev;
        const FilterCoeffs& na = *coeffsA;
        const FilterCoeffs& nb = *coeffsB;
        const V framesV = vs(static_cast<float>(frames));

        Ramp rG, rOneMinusG, rK, rNorm, rIn, rOut, rGain, rA1, rA2, rA3;
        rIn.init(pa.driveIn, na.driveIn, pb.driveIn, nb.driveIn, framesV);
        rOut.init(pa.driveOut, na.driveOut, pb.driveOut, nb.driveOut, framesV);
        rGain.init(pa.inputGain, na.inputGain, pb.inputGain, nb.inputGain, framesV);
        rK.init(pa.k, na.k, pb.k, nb.k, framesV);
        if constexpr (K::kLadder) {
            rG.init(pa.g, na.g, pb.g, nb.g, framesV);
            rOneMinusG.init(pa.oneMinusG, na.oneMinusG, pb.oneMinusG, nb.oneMinusG, framesV);
            rNorm.init(pa.feedbackNorm, na.feedbackNorm, pb.feedbackNorm, nb.feedbackNorm, framesV);
        } else {
            rA1.init(pa.a1, na.a1, pb.a1, nb.a1, framesV);
            rA2.init(pa.a2, na.a2, pb.a2, nb.a2, framesV);
            rA3.init(pa.a3, na.a3, pb.a3, nb.a3, framesV);
        }

        FilterBundle b;
        b.g = b.oneMinusG = b.feedbackNorm = b.a1 = b.a2 = b.a3 = _mm_setzero_ps();
        b.dcCoef = vs(na.dcCoef);
        b.emphasisCoef = vs(na.emphasisCoef);
        b.driveType = na.driveType;
        b.s1 = _mm_setr_ps(stateA->s1[0], stateA->s1[1], stateB->s1[0], stateB->s1[1]);
        b.s2 = _mm_setr_ps(stateA->s2[0], stateA->s2[1], stateB->s2[0], stateB->s2[1]);
        b.s3 = _mm_setr_ps(stateA->s3[0], stateA->s3[1], stateB->s3[0], stateB->s3[1]);
        b.s4 = _mm_setr_ps(stateA->s4[0], stateA->s4[1], stateB->s4[0], stateB->s4[1]);
        b.aux = _mm_setr_ps(stateA->aux[0], stateA->aux[1], stateB->aux[0], stateB->aux[1]);
        V last = _mm_setr_ps(stateA->lastInput[0], stateA->lastInput[1], stateB->lastInput[0],
                             stateB->lastInput[1]);

        const float* inLB = hasB ? leftB : silence;
        const float* inRB = hasB ? rightB : silence;
        float* outLB = hasB ? leftB : discard[0];
        float* outRB = hasB ? rightB : discard[1];

        V position = vs(1.0f);
        for (int32_t i = 0; i < frames; ++i) {
            const bool lastFrame = i == frames - 1;
            b.driveIn = rIn.at(position, lastFrame);
            b.inputGain = rGain.at(position, lastFrame);
            b.k = rK.at(position, lastFrame);
            const V driveOut = rOut.at(position, lastFrame);
            if constexpr (K::kLadder) {
                b.g = rG.at(position, lastFrame);
                b.oneMinusG = rOneMinusG.at(position, lastFrame);
                b.feedbackNorm = rNorm.at(position, lastFrame);
            } else {
                b.a1 = rA1.at(position, lastFrame);
                b.a2 = rA2.at(position, lastFrame);
                b.a3 = rA3.at(position, lastFrame);
            }
            position = add(position, vs(1.0f));

            const V x = _mm_setr_ps(leftA[i], rightA[i], inLB[i], inRB[i]);
            const V half = mul(add(last, x), vs(0.5f));
            last = x;
            const V y1 = Sub<K, D>::run(b, half);
            const V y2 = Sub<K, D>::run(b, x);
            const V y = mul(mul(add(y1, y2), vs(0.5f)), driveOut);

            alignas(16) float o[4];
            _mm_store_ps(o, y);
            leftA[i] = o[0];
            rightA[i] = o[1];
            outLB[i] = o[2];
            outRB[i] = o[3];
        }

        alignas(16) float t[4];
        auto storePair = [&](V v, float* a, float* bb) {
            _mm_store_ps(t, v);
            a[0] = t[0];
            a[1] = t[1];
            bb[0] = t[2];
            bb[1] = t[3];
        };
        storePair(b.s1, stateA->s1, stateB->s1);
        storePair(b.s2, stateA->s2, stateB->s2);
        storePair(b.s3, stateA->s3, stateB->s3);
        storePair(b.s4, stateA->s4, stateB->s4);
        storePair(b.aux, stateA->aux, stateB->aux);
        storePair(last, stateA->lastInput, stateB->lastInput);
    }

    stateA->prev = *coeffsA;
    if (hasB) stateB->prev = *coeffsB;
}

// Chooses the instance for the block's drive type (voice A's, for all lanes).
template <class K, template <class, int> class Sub = SubSampleOf>
void dispatchDrive(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA, float* rightA,
                   FilterState* stateB, const FilterCoeffs* coeffsB, float* leftB, float* rightB,
                   int32_t frames) {
    switch (coeffsA->driveType) {
    case kDriveWarm:
        runKernel<K, Sub, kDriveWarm>(stateA, coeffsA, leftA, rightA, stateB, coeffsB, leftB,
                                      rightB, frames);
        break;
    case kDriveBite:
        runKernel<K, Sub, kDriveBite>(stateA, coeffsA, leftA, rightA, stateB, coeffsB, leftB,
                                      rightB, frames);
        break;
    case kDriveFuzz:
        runKernel<K, Sub, kDriveFuzz>(stateA, coeffsA, leftA, rightA, stateB, coeffsB, leftB,
                                      rightB, frames);
        break;
    default:
        runKernel<K, Sub, kDriveSoft>(stateA, coeffsA, leftA, rightA, stateB, coeffsB, leftB,
                                      rightB, frames);
        break;
    }
}

}  // namespace

__m128 thickSubSample(FilterBundle& bundle, __m128 x) {
    switch (bundle.driveType) {
    case kDriveWarm: return subSample<Thick24Lp, kDriveWarm>(bundle, x);
    case kDriveBite: return subSample<Thick24Lp, kDriveBite>(bundle, x);
    case kDriveFuzz: return subSample<Thick24Lp, kDriveFuzz>(bundle, x);
    default: return subSample<Thick24Lp, kDriveSoft>(bundle, x);
    }
}

namespace {
// Thick 24 LP frames every sub-sample in thickSubSample, which reads the
// drive type from its bundle.
template <class K, int D>
struct ThickCall {
    static V run(FilterBundle& b, V x) { return thickSubSample(b, x); }
};
}  // namespace

#define KZ_ARGS stateA, coeffsA, leftA, rightA, stateB, coeffsB, leftB, rightB, frames
#define KZ_DEFINE_KERNEL(name, policy)                                                      \
    void name(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA, float* rightA, \
              FilterState* stateB, const FilterCoeffs* coeffsB, float* leftB, float* rightB, \
              int32_t frames) {                                                             \
        dispatchDrive<policy>(KZ_ARGS);                                                     \
    }

KZ_DEFINE_KERNEL(filterPoly24Lp, Poly24Lp)
KZ_DEFINE_KERNEL(filterPoly12Lp, Poly12Lp)
KZ_DEFINE_KERNEL(filterPolyBp, PolyBp)
KZ_DEFINE_KERNEL(filterPoly24Hp, Poly24Hp)
KZ_DEFINE_KERNEL(filterLadder24Lp, Ladder24Lp)
KZ_DEFINE_KERNEL(filterLadder12Lp, Ladder12Lp)
KZ_DEFINE_KERNEL(filterGritLp, GritLp)
KZ_DEFINE_KERNEL(filterGritHp, GritHp)
KZ_DEFINE_KERNEL(filterStateLp, StateLp)
KZ_DEFINE_KERNEL(filterStateBp, StateBp)
KZ_DEFINE_KERNEL(filterStateNotch, StateNotch)
KZ_DEFINE_KERNEL(filterHowl12Lp, Howl12Lp)
KZ_DEFINE_KERNEL(filterRegal24Lp, Regal24Lp)
KZ_DEFINE_KERNEL(filterSilk24Lp, Silk24Lp)
#undef KZ_DEFINE_KERNEL

void filterThick24Lp(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA,
                     float* rightA, FilterState* stateB, const FilterCoeffs* coeffsB,
                     float* leftB, float* rightB, int32_t frames) {
    runKernel<Thick24Lp, ThickCall, kDriveSoft>(KZ_ARGS);
}

void renderFilterPair(FilterState* stateA, const FilterCoeffs* coeffsA, float* leftA,
                      float* rightA, FilterState* stateB, const FilterCoeffs* coeffsB,
                      float* leftB, float* rightB, int32_t frames) {
    if (stateB == nullptr || coeffsB == nullptr || leftB == nullptr || rightB == nullptr) {
        stateB = nullptr;
        coeffsB = nullptr;
        leftB = nullptr;
        rightB = nullptr;
    }
    switch (coeffsA->type) {
    case kFilterPoly24Lp: filterPoly24Lp(KZ_ARGS); break;
    case kFilterPoly12Lp: filterPoly12Lp(KZ_ARGS); break;
    case kFilterPolyBp: filterPolyBp(KZ_ARGS); break;
    case kFilterPoly24Hp: filterPoly24Hp(KZ_ARGS); break;
    case kFilterLadder24Lp: filterLadder24Lp(KZ_ARGS); break;
    case kFilterLadder12Lp: filterLadder12Lp(KZ_ARGS); break;
    case kFilterGritLp: filterGritLp(KZ_ARGS); break;
    case kFilterGritHp: filterGritHp(KZ_ARGS); break;
    case kFilterStateLp: filterStateLp(KZ_ARGS); break;
    case kFilterStateBp: filterStateBp(KZ_ARGS); break;
    case kFilterStateNotch: filterStateNotch(KZ_ARGS); break;
    case kFilterHowl12Lp: filterHowl12Lp(KZ_ARGS); break;
    case kFilterRegal24Lp: filterRegal24Lp(KZ_ARGS); break;
    case kFilterSilk24Lp: filterSilk24Lp(KZ_ARGS); break;
    default: filterThick24Lp(KZ_ARGS); break;
    }
}
#undef KZ_ARGS

}  // namespace engine
