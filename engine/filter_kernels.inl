// The voice filter's kernels, written once for lane vectors of any width: filter.cpp
// includes this file once for the baseline (SSE2) build and once for the AVX2 build.
//
// A lane vector (Pack) holds two lanes (left, right) per voice: 4 lanes serve a pair,
// 8 four voices, 16 eight. It is made of N machine vectors (Piece: __m128 or __m256)
// that run side by side, so eight voices run as four independent SSE2 chains or two
// AVX2 chains. Every lane computes the same operations in the same order whatever the
// width, so every build and width gives the same bits. Expects before the inclusion:
// the type Piece and, for it, pieceAdd, pieceSub, pieceMul, pieceDiv, pieceMin,
// pieceMax, pieceSet1, pieceLoad, pieceStore and pieceGreaterSelect(a, b, t, f) (t
// where a > b, else f).

// Everything on the lanes is inlined into the kernels; the sanitizer builds leave the
// choice to the compiler, which keeps their build time reasonable.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KZ_LANE inline
#else
#define KZ_LANE inline __attribute__((always_inline))
#endif

template <int N>
struct Pack {
    Piece p[N];
};

#define KZ_PACK_OP(op, fn)                                                   \
    template <int N>                                                         \
    KZ_LANE Pack<N> operator op(Pack<N> a, Pack<N> b) {                      \
        Pack<N> r;                                                           \
        _Pragma("GCC unroll 8") for (int i = 0; i < N; ++i) r.p[i] = fn(a.p[i], b.p[i]); \
        return r;                                                            \
    }
KZ_PACK_OP(+, pieceAdd)
KZ_PACK_OP(-, pieceSub)
KZ_PACK_OP(*, pieceMul)
KZ_PACK_OP(/, pieceDiv)
#undef KZ_PACK_OP

template <class V>
constexpr int kLaneCount = int(sizeof(V) / sizeof(float));

template <class V>
KZ_LANE V vs(float x) {
    V r;
    _Pragma("GCC unroll 8") for (auto& q : r.p) q = pieceSet1(x);
    return r;
}
template <class V>
KZ_LANE V vzero() { return vs<V>(0.0f); }
template <int N>
KZ_LANE Pack<N> vmin(Pack<N> a, Pack<N> b) {   // as minps: b unless a < b
    Pack<N> r;
    _Pragma("GCC unroll 8") for (int i = 0; i < N; ++i) r.p[i] = pieceMin(a.p[i], b.p[i]);
    return r;
}
template <int N>
KZ_LANE Pack<N> vmax(Pack<N> a, Pack<N> b) {   // as maxps: b unless a > b
    Pack<N> r;
    _Pragma("GCC unroll 8") for (int i = 0; i < N; ++i) r.p[i] = pieceMax(a.p[i], b.p[i]);
    return r;
}
// ifPositive where x > 0, else otherwise.
template <int N>
KZ_LANE Pack<N> wherePositive(Pack<N> x, Pack<N> ifPositive, Pack<N> otherwise) {
    Pack<N> r;
    const Piece zero = pieceSet1(0.0f);
    _Pragma("GCC unroll 8") for (int i = 0; i < N; ++i)
        r.p[i] = pieceGreaterSelect(x.p[i], zero, ifPositive.p[i], otherwise.p[i]);
    return r;
}

// tanhApprox on every lane, with the same order of operations as the scalar.
template <class V>
KZ_LANE V tanhLanes(V x) {
    x = vmin(vmax(x, vs<V>(-3.0f)), vs<V>(3.0f));
    const V x2 = x * x;
    return (x * (vs<V>(27.0f) + x2)) / (vs<V>(27.0f) + vs<V>(9.0f) * x2);
}

// c tanhApprox(x / c), written with the reciprocal scale.
template <class V>
KZ_LANE V sat(float limit, float scale, V x) { return vs<V>(limit) * tanhLanes(vs<V>(scale) * x); }

// One frame's ramped coefficients of every lane with the pre-shaper and stage states.
template <class V>
struct Lanes {
    V g, oneMinusG, k, feedbackNorm, driveIn, inputGain;
    V a1, a2, a3;
    V dcCoef, emphasisCoef;
    V aux, s1, s2, s3, s4;
    int32_t driveType = 0;
};

// Drive pre-shaper on every lane; the drive type is shared by all lanes.
template <int D, class V>
KZ_LANE V driveShapeLanes(V x, V& aux, V dcCoef, V emphasisCoef) {
    if constexpr (D == kDriveWarm) {
        const V pos = sat(1.25f, 0.8f, x);
        const V neg = sat(0.75f, 1.3333f, x);
        const V y = wherePositive(x, pos, neg);
        aux = aux + (y - aux) * dcCoef;
        return y - aux;
    } else if constexpr (D == kDriveBite) {
        aux = aux + (x - aux) * emphasisCoef;
        return vs<V>(0.9f) * tanhLanes(vs<V>(1.4f) * (x - aux) + vs<V>(1.3f) * x);
    } else if constexpr (D == kDriveFuzz) {
        const V xp = vs<V>(3.5f) * x;
        const V pos = vs<V>(0.95f) * tanhLanes(vs<V>(2.0f) * xp);
        const V neg = vs<V>(0.6f) * tanhLanes(vs<V>(3.0f) * xp);
        const V y = wherePositive(xp, pos, neg);
        aux = aux + (y - aux) * dcCoef;
        return y - aux;
    } else {
        (void)aux;
        (void)dcCoef;
        (void)emphasisCoef;
        return x;
    }
}

// ---- Ladder: four trapezoidal one-poles with zero-delay global feedback ----

template <class V>
KZ_LANE V onePole(V in, V& s, V G) {
    const V w = (in - s) * G;
    const V y = s + w;
    s = y + w;
    return y;
}

// P supplies inputSat(u0), stageSat<j>(z) for j = 1..4 and tap(u, y1..y4).
template <class P, class V>
KZ_LANE V ladderStep(Lanes<V>& b, V v) {
    const V G = b.g;
    const V G2 = G * G;
    const V G3 = G2 * G;
    const V S = ((G3 * b.s1 + G2 * b.s2) + G * b.s3) + b.s4;
    const V u0 = (v - (b.k * b.oneMinusG) * S) * b.feedbackNorm;
    const V u = P::inputSat(u0);
    const V y1 = onePole(P::template stageSat<1>(u), b.s1, G);
    const V y2 = onePole(P::template stageSat<2>(y1), b.s2, G);
    const V y3 = onePole(P::template stageSat<3>(y2), b.s3, G);
    const V y4 = onePole(P::template stageSat<4>(y3), b.s4, G);
    return P::tap(u, y1, y2, y3, y4);
}

struct PolySat {
    template <class V> KZ_LANE static V inputSat(V u0) { return sat(1.6f, 0.625f, u0); }
};
struct LadderSat {
    template <class V> KZ_LANE static V inputSat(V u0) { return tanhLanes(u0 + vs<V>(0.06f)) - vs<V>(0.0599f); }
};
struct SilkSat {
    template <class V> KZ_LANE static V inputSat(V u0) { return sat(2.6f, 0.3846f, u0); }
};
struct LinearStages {
    template <int J, class V>
    KZ_LANE static V stageSat(V z) { return z; }
};
struct RegalStages {  // stages 1 and 2 saturate their inputs
    template <int J, class V>
    KZ_LANE static V stageSat(V z) {
        if constexpr (J <= 2) return sat(1.8f, 0.5556f, z);
        else return z;
    }
};
struct ThickStages {  // every stage input saturates
    template <int J, class V>
    KZ_LANE static V stageSat(V z) { return sat(1.2f, 0.8333f, z); }
};
struct TapLp24 {
    template <class V> KZ_LANE static V tap(V, V, V, V, V y4) { return y4; }
};
struct TapLp12 {
    template <class V> KZ_LANE static V tap(V, V, V y2, V, V) { return y2; }
};
struct TapBp {
    template <class V> KZ_LANE static V tap(V, V, V y2, V y3, V y4) { return vs<V>(4.0f) * ((y2 - vs<V>(2.0f) * y3) + y4); }
};
struct TapHp24 {
    template <class V> KZ_LANE static V tap(V u, V y1, V y2, V y3, V y4) {
        return (((u - vs<V>(4.0f) * y1) + vs<V>(6.0f) * y2) - vs<V>(4.0f) * y3) + y4;
    }
};
struct TapRegal {
    template <class V> KZ_LANE static V tap(V, V, V, V y3, V y4) { return vs<V>(0.2f) * y3 + vs<V>(0.8f) * y4; }
};

template <class In, class Stages, class Tap>
struct LadderPolicy : In, Stages, Tap {
    static constexpr bool kLadder = true;
    template <class V> KZ_LANE static V step(Lanes<V>& b, V v) { return ladderStep<LadderPolicy>(b, v); }
};

// ---- State-variable: trapezoidal two-integrator filter ----

// P supplies input(v), bandSat(z), lowSat(z) and tap(b, e, band, low).
template <class P, class V>
KZ_LANE V stateVariableStep(Lanes<V>& b, V v) {
    const V e = P::input(v);
    const V d = e - b.s2;
    const V band = b.a1 * b.s1 + b.a2 * d;
    const V low = (b.s2 + b.a2 * b.s1) + b.a3 * d;
    b.s1 = P::bandSat(vs<V>(2.0f) * band - b.s1);
    b.s2 = P::lowSat(vs<V>(2.0f) * low - b.s2);
    return P::tap(b, e, band, low);
}

struct GritShape {
    template <class V> KZ_LANE static V input(V v) { return sat(0.9f, 1.4f, v); }
    template <class V> KZ_LANE static V bandSat(V z) {
        // Unity slope on both sides, limited at +1 and -1.35.
        return wherePositive(z, tanhLanes(z), sat(1.35f, 0.74f, z));
    }
    template <class V> KZ_LANE static V lowSat(V z) { return sat(2.5f, 0.4f, z); }
};
struct StateShape {
    template <class V> KZ_LANE static V input(V v) { return v; }
    template <class V> KZ_LANE static V bandSat(V z) { return sat(4.0f, 0.25f, z); }
    template <class V> KZ_LANE static V lowSat(V z) { return z; }
};
struct HowlShape {
    template <class V> KZ_LANE static V input(V v) { return v; }
    template <class V> KZ_LANE static V bandSat(V z) { return sat(1.1f, 0.9091f, z); }
    template <class V> KZ_LANE static V lowSat(V z) { return sat(2.2f, 0.4545f, z); }
};
struct TapLow {
    template <class V> KZ_LANE static V tap(const Lanes<V>&, V, V, V low) { return low; }
};
struct TapHigh {
    template <class V> KZ_LANE static V tap(const Lanes<V>& b, V e, V band, V low) { return (e - b.k * band) - low; }
};
struct TapBand {
    template <class V> KZ_LANE static V tap(const Lanes<V>& b, V, V band, V) { return vmax(vs<V>(0.5f), b.k) * band; }
};
struct TapNotch {
    template <class V> KZ_LANE static V tap(const Lanes<V>& b, V e, V band, V) { return e - b.k * band; }
};

template <class Shape, class Tap>
struct StateVariablePolicy : Shape, Tap {
    static constexpr bool kLadder = false;
    template <class V> KZ_LANE static V step(Lanes<V>& b, V v) { return stateVariableStep<StateVariablePolicy>(b, v); }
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

// One sub-sample: driveIn, pre-shaper, inputGain, one filter step. D is the drive
// type, or kDriveAtRunTime to read it from the lanes (one instance for all four).
constexpr int kDriveAtRunTime = -1;
template <class K, int D, class V>
KZ_LANE V subSample(Lanes<V>& b, V x) {
    const V in = x * b.driveIn;
    V shaped;
    if constexpr (D == kDriveAtRunTime) {
        switch (b.driveType) {
        case kDriveWarm: shaped = driveShapeLanes<kDriveWarm>(in, b.aux, b.dcCoef, b.emphasisCoef); break;
        case kDriveBite: shaped = driveShapeLanes<kDriveBite>(in, b.aux, b.dcCoef, b.emphasisCoef); break;
        case kDriveFuzz: shaped = driveShapeLanes<kDriveFuzz>(in, b.aux, b.dcCoef, b.emphasisCoef); break;
        default: shaped = driveShapeLanes<kDriveSoft>(in, b.aux, b.dcCoef, b.emphasisCoef); break;
        }
    } else {
        shaped = driveShapeLanes<D>(in, b.aux, b.dcCoef, b.emphasisCoef);
    }
    return K::step(b, shaped * b.inputGain);
}

// A coefficient ramped across the block: frame i uses start + (i + 1) step,
// and the last frame the new value itself.
template <class V>
struct Ramp {
    V start, step, end;
    KZ_LANE V at(V position, bool last) const { return last ? end : start + position * step; }
};

template <class V>
KZ_LANE V loadLanes(const float* p) {
    V v;
    constexpr int kPieceLanes = int(sizeof(Piece) / sizeof(float));
    _Pragma("GCC unroll 8") for (int i = 0; i < int(sizeof(v.p) / sizeof(Piece)); ++i)
        v.p[i] = pieceLoad(p + i * kPieceLanes);
    return v;
}
template <class V>
KZ_LANE void storeLanes(float* p, V v) {
    constexpr int kPieceLanes = int(sizeof(Piece) / sizeof(float));
    _Pragma("GCC unroll 8") for (int i = 0; i < int(sizeof(v.p) / sizeof(Piece)); ++i)
        pieceStore(p + i * kPieceLanes, v.p[i]);
}

// The voices of one pass: count (1 .. lanes / 2) states, coefficient records and
// stereo blocks. The kernel, the drive type and the values shared by all lanes (the
// pre-shaper's one-pole coefficients) are voice 0's; the voices of one render block
// always agree on them, since they come from the same control frame.
template <class K, int D, class V>
void runGroup(const FilterVoices& group, int32_t frames) {
    constexpr int L = kLaneCount<V>;
    constexpr int kVoices = L / 2;
    const int count = group.count < kVoices ? group.count : kVoices;
    if (count <= 0) return;
    if (frames < 0) frames = 0;
    if (frames > kMaxFrames) frames = kMaxFrames;

    // A type change and the first block of a note start without a ramp.
    for (int j = 0; j < count; ++j)
        if (group.states[j]->prev.type != group.coeffs[j]->type) group.states[j]->prev = *group.coeffs[j];

    if (frames > 0) {
        // Lanes beyond the voices run on a zeroed state with zero input and voice 0's
        // coefficients; their results are thrown away.
        const FilterCoeffs* prev[kVoices];
        const FilterCoeffs* next[kVoices];
        const FilterState* state[kVoices];
        const FilterState idle{};
        for (int j = 0; j < kVoices; ++j) {
            const bool used = j < count;
            prev[j] = used ? &group.states[j]->prev : group.coeffs[0];
            next[j] = used ? group.coeffs[j] : group.coeffs[0];
            state[j] = used ? group.states[j] : &idle;
        }
        const V framesV = vs<V>(static_cast<float>(frames));
        alignas(64) float a[L], z[L];
        auto ramp = [&](float FilterCoeffs::*field) {
            for (int j = 0; j < kVoices; ++j) {
                a[2 * j] = a[2 * j + 1] = prev[j]->*field;
                z[2 * j] = z[2 * j + 1] = next[j]->*field;
            }
            Ramp<V> r;
            r.start = loadLanes<V>(a);
            r.end = loadLanes<V>(z);
            r.step = (r.end - r.start) / framesV;
            return r;
        };
        auto stateLanes = [&](const float(FilterState::*field)[2]) {
            for (int j = 0; j < kVoices; ++j) {
                a[2 * j] = (state[j]->*field)[0];
                a[2 * j + 1] = (state[j]->*field)[1];
            }
            return loadLanes<V>(a);
        };

        Ramp<V> rG, rOneMinusG, rNorm, rA1, rA2, rA3;
        const Ramp<V> rIn = ramp(&FilterCoeffs::driveIn);
        const Ramp<V> rOut = ramp(&FilterCoeffs::driveOut);
        const Ramp<V> rGain = ramp(&FilterCoeffs::inputGain);
        const Ramp<V> rK = ramp(&FilterCoeffs::k);
        if constexpr (K::kLadder) {
            rG = ramp(&FilterCoeffs::g);
            rOneMinusG = ramp(&FilterCoeffs::oneMinusG);
            rNorm = ramp(&FilterCoeffs::feedbackNorm);
        } else {
            rA1 = ramp(&FilterCoeffs::a1);
            rA2 = ramp(&FilterCoeffs::a2);
            rA3 = ramp(&FilterCoeffs::a3);
        }

        Lanes<V> b;
        b.g = b.oneMinusG = b.feedbackNorm = b.a1 = b.a2 = b.a3 = vzero<V>();
        b.driveType = group.coeffs[0]->driveType;
        b.dcCoef = vs<V>(group.coeffs[0]->dcCoef);
        b.emphasisCoef = vs<V>(group.coeffs[0]->emphasisCoef);
        b.s1 = stateLanes(&FilterState::s1);
        b.s2 = stateLanes(&FilterState::s2);
        b.s3 = stateLanes(&FilterState::s3);
        b.s4 = stateLanes(&FilterState::s4);
        b.aux = stateLanes(&FilterState::aux);
        V last = stateLanes(&FilterState::lastInput);

        // The blocks, interleaved frame by frame into lanes: four frames of two voices
        // at a time by a transpose of their four channel rows.
        alignas(64) float lanes[kMaxFrames][L];
        const int whole = frames & ~3;
        for (int j = 0; j < kVoices; j += 2) {
            const __m128 none = _mm_setzero_ps();
            for (int i = 0; i < whole; i += 4) {
                __m128 c0 = j < count ? _mm_loadu_ps(group.left[j] + i) : none;
                __m128 c1 = j < count ? _mm_loadu_ps(group.right[j] + i) : none;
                __m128 c2 = j + 1 < count ? _mm_loadu_ps(group.left[j + 1] + i) : none;
                __m128 c3 = j + 1 < count ? _mm_loadu_ps(group.right[j + 1] + i) : none;
                _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
                _mm_store_ps(&lanes[i][2 * j], c0);
                _mm_store_ps(&lanes[i + 1][2 * j], c1);
                _mm_store_ps(&lanes[i + 2][2 * j], c2);
                _mm_store_ps(&lanes[i + 3][2 * j], c3);
            }
            for (int i = whole; i < frames; ++i)
                for (int q = j; q < j + 2; ++q) {
                    lanes[i][2 * q] = q < count ? group.left[q][i] : 0.0f;
                    lanes[i][2 * q + 1] = q < count ? group.right[q][i] : 0.0f;
                }
        }

        // The ramped coefficients of each frame, worked out beside the recursion (whose
        // latency leaves room for them).
        V position = vs<V>(1.0f);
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
            position = position + vs<V>(1.0f);

            const V x = loadLanes<V>(lanes[i]);
            const V half = (last + x) * vs<V>(0.5f);
            last = x;
            const V y1 = subSample<K, D>(b, half);
            const V y2 = subSample<K, D>(b, x);
            const V y = ((y1 + y2) * vs<V>(0.5f)) * driveOut;
            storeLanes(lanes[i], y);
        }

        for (int j = 0; j < count; j += 2) {
            const bool pair = j + 1 < count;
            for (int i = 0; i < whole; i += 4) {
                __m128 c0 = _mm_load_ps(&lanes[i][2 * j]);
                __m128 c1 = _mm_load_ps(&lanes[i + 1][2 * j]);
                __m128 c2 = _mm_load_ps(&lanes[i + 2][2 * j]);
                __m128 c3 = _mm_load_ps(&lanes[i + 3][2 * j]);
                _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
                _mm_storeu_ps(group.left[j] + i, c0);
                _mm_storeu_ps(group.right[j] + i, c1);
                if (pair) {
                    _mm_storeu_ps(group.left[j + 1] + i, c2);
                    _mm_storeu_ps(group.right[j + 1] + i, c3);
                }
            }
            for (int i = whole; i < frames; ++i)
                for (int q = j; q < j + 2 && q < count; ++q) {
                    group.left[q][i] = lanes[i][2 * q];
                    group.right[q][i] = lanes[i][2 * q + 1];
                }
        }
        auto storeState = [&](V v, float(FilterState::*field)[2]) {
            storeLanes(a, v);
            for (int j = 0; j < count; ++j) {
                (group.states[j]->*field)[0] = a[2 * j];
                (group.states[j]->*field)[1] = a[2 * j + 1];
            }
        };
        storeState(b.s1, &FilterState::s1);
        storeState(b.s2, &FilterState::s2);
        storeState(b.s3, &FilterState::s3);
        storeState(b.s4, &FilterState::s4);
        storeState(b.aux, &FilterState::aux);
        storeState(last, &FilterState::lastInput);
    }

    for (int j = 0; j < count; ++j) group.states[j]->prev = *group.coeffs[j];
}

// Chooses the instance for the block's drive type (voice 0's, for all lanes).
// The pair kernels have an instance per drive type; the wide ones switch per
// sub-sample on the drive type (a branch that always goes the same way), which keeps
// their number, and the build's time, small.
template <class K, class V>
void dispatchDrive(const FilterVoices& group, int32_t frames) {
    if constexpr (kLaneCount<V> > 4) {
        runGroup<K, kDriveAtRunTime, V>(group, frames);
        return;
    }
    switch (group.coeffs[0]->driveType) {
    case kDriveWarm: runGroup<K, kDriveWarm, V>(group, frames); break;
    case kDriveBite: runGroup<K, kDriveBite, V>(group, frames); break;
    case kDriveFuzz: runGroup<K, kDriveFuzz, V>(group, frames); break;
    default: runGroup<K, kDriveSoft, V>(group, frames); break;
    }
}

// The kernel of a Filter Type; a type outside 0..13 runs Thick 24 LP.
template <class V>
void runFilterType(int32_t type, const FilterVoices& group, int32_t frames) {
    switch (type) {
    case kFilterPoly24Lp: dispatchDrive<Poly24Lp, V>(group, frames); break;
    case kFilterPoly12Lp: dispatchDrive<Poly12Lp, V>(group, frames); break;
    case kFilterPolyBp: dispatchDrive<PolyBp, V>(group, frames); break;
    case kFilterPoly24Hp: dispatchDrive<Poly24Hp, V>(group, frames); break;
    case kFilterLadder24Lp: dispatchDrive<Ladder24Lp, V>(group, frames); break;
    case kFilterLadder12Lp: dispatchDrive<Ladder12Lp, V>(group, frames); break;
    case kFilterGritLp: dispatchDrive<GritLp, V>(group, frames); break;
    case kFilterGritHp: dispatchDrive<GritHp, V>(group, frames); break;
    case kFilterStateLp: dispatchDrive<StateLp, V>(group, frames); break;
    case kFilterStateBp: dispatchDrive<StateBp, V>(group, frames); break;
    case kFilterStateNotch: dispatchDrive<StateNotch, V>(group, frames); break;
    case kFilterHowl12Lp: dispatchDrive<Howl12Lp, V>(group, frames); break;
    case kFilterRegal24Lp: dispatchDrive<Regal24Lp, V>(group, frames); break;
    case kFilterSilk24Lp: dispatchDrive<Silk24Lp, V>(group, frames); break;
    default: dispatchDrive<Thick24Lp, V>(group, frames); break;
    }
}

#undef KZ_LANE
