/*
 * Renders a voice's three unison stacks, its sub oscillator and its noise in short blocks.
 * Voice::renderOscillators works out pitch, drift and start phases, then gives each sounding stack
 * to renderOscStack, which turns frequencies into 32-bit phase steps and adds the voices in groups
 * of four lanes. Saw, pulse, triangle and sine exist as scalar, four-lane and eight-lane code
 * whose formulas have to stay in step; drawn waves are read from tables. Phases, drift and filter
 * history carry over between blocks, so a voice's blocks must be rendered in order.
 */
#include "engine/oscillator.h"


#include <algorithm>
#include <cmath>
#include <immintrin.h>

#include "engine/simd.h"

namespace engine {

namespace {

// Takes a signed 32-bit integer to the range -1..1.
constexpr float kInv2p31 = 1.0f / 2147483648.0f;
constexpr float kInv12 = 1.0f / 12.0f;

// limit[k] = 2^(k/2) / 2046, fixed at compile time: the audio thread never waits on
// a first-use guard. 2^(k/2) is 2^(k div 2), times sqrt(2) for odd k.
struct LevelLimits {
    float limit[kWaveLevels];
    constexpr LevelLimits() : limit{}
    {
        for (int k = 0; k < kWaveLevels; ++k) {
            // For k = 3 this is 2 x 1.4142 / 2046 = 0.00138; for k = 0 it is 1 / 2046 = 0.00049.
            // The limits rise with k, which chooseWaveLevel relies on.
            double v = double(1 << (k / 2));
            if (k & 1)
                v *= 1.4142135623730951;
            limit[k] = float(v / 2046.0);
        }
    }
};

constexpr LevelLimits kLevelLimits{};

const LevelLimits& levelLimits() { return kLevelLimits; }

// Zero gives 0, which switches off the saw's correction exactly at mid-cycle.
inline float scalarSign(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

// Flipping the top bit puts phase 0 at -1 and half a cycle at 0, so the 32-bit overflow falls on
// the jump of the saw.
inline float phaseToUnit(uint32_t p) { return float(int32_t(p ^ 0x80000000u)) * kInv2p31; }

// ---- four-lane versions ------------------------------------------------------

inline __m128 lanesToUnit(__m128i p)
{
    // SSE2 converts only signed integers; the flip also supplies the half-cycle offset used in
    // phaseToUnit.
    const __m128i flip = _mm_set1_epi32(int(0x80000000u));
    return _mm_mul_ps(_mm_cvtepi32_ps(_mm_xor_si128(p, flip)), _mm_set1_ps(kInv2p31));
}

// As an andnot mask this gives the absolute value, as an and mask the sign alone.
inline __m128 signBits() { return _mm_castsi128_ps(_mm_set1_epi32(int(0x80000000u))); }

// x - sign(x) |(A^4 - 4 B^4) / 12| with A = max(0, 2 - d), B = max(0, 1 - d), d = (1 - |x|) b.
inline __m128 sawLanes(__m128i p, __m128 b)
{
    const __m128 x = lanesToUnit(p);
    const __m128 sign = signBits();
    const __m128 zero = _mm_setzero_ps();
    const __m128 ax = _mm_andnot_ps(sign, x);
    // With b = 0.5 / increment, d is the distance to the wrap in samples: at increment 0.01, b is
    // 50, and phase 0.005 gives x = -0.99 and d = 0.5.
    const __m128 d = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(1.0f), ax), b);
    // The correction is zero more than two samples from the wrap (A and B both 0):
    // most groups of four voices need none.
    if (_mm_movemask_ps(_mm_cmplt_ps(d, _mm_set1_ps(2.0f))) == 0)
        return x;
    const __m128 a = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(2.0f), d));
    const __m128 c = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(1.0f), d));
    const __m128 a2 = _mm_mul_ps(a, a);
    const __m128 c2 = _mm_mul_ps(c, c);
    // At the wrap a = 2 and c = 1, so the correction is (16 - 4) / 12 = 1 and pulls x to 0,
    // halfway through the jump. One sample away it is down to 1 / 12.
    const __m128 poly = _mm_sub_ps(_mm_mul_ps(a2, a2), _mm_mul_ps(_mm_set1_ps(4.0f), _mm_mul_ps(c2, c2)));
    __m128 corr = _mm_andnot_ps(sign, _mm_mul_ps(poly, _mm_set1_ps(kInv12)));
    // The correction takes the sign of x, so both sides of the jump are drawn towards zero.
    corr = _mm_or_ps(corr, _mm_and_ps(x, sign));
    // At x = 0 the sign bit would still choose a side; the mask gives no correction there, as
    // scalarSign does.
    corr = _mm_and_ps(corr, _mm_cmpneq_ps(x, zero));
    return _mm_sub_ps(x, corr);
}

inline __m128 pow5(__m128 v)
{
    const __m128 v2 = _mm_mul_ps(v, v);
    return _mm_mul_ps(_mm_mul_ps(v2, v2), v);
}

inline __m128 blampLanes(__m128 d)
{
    // Gives 28 at a corner (32 - 4), 1 at one sample from it, and 0 from two samples on.
    const __m128 zero = _mm_setzero_ps();
    const __m128 a = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(2.0f), d));
    const __m128 c = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(1.0f), d));
    return _mm_sub_ps(pow5(a), _mm_mul_ps(_mm_set1_ps(4.0f), pow5(c)));
}

inline __m128 triangleLanes(__m128i p, __m128 b, __m128 incOver15)
{
    const __m128 x = lanesToUnit(p);
    const __m128 u = _mm_andnot_ps(signBits(), x);
    // d1 is the distance in samples to the lower corner at the wrap, d0 the distance to the upper
    // corner at half a cycle.
    const __m128 d1 = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(1.0f), u), b);
    const __m128 d0 = _mm_mul_ps(u, b);
    // Runs from -1 at the wrap to +1 at half a cycle and back.
    const __m128 base = _mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(_mm_set1_ps(2.0f), u));
    // Away from both corners (two samples or more) the corrections are zero.
    const __m128 two = _mm_set1_ps(2.0f);
    if (_mm_movemask_ps(_mm_or_ps(_mm_cmplt_ps(d1, two), _mm_cmplt_ps(d0, two))) == 0)
        return base;
    // The lower corner is lifted and the upper one lowered. The change of slope grows with the
    // increment, hence the factor: at 0.01 the tip moves by 28 x 0.01 / 15 = 0.019.
    const __m128 corr = _mm_sub_ps(blampLanes(d1), blampLanes(d0));
    return _mm_add_ps(base, _mm_mul_ps(incOver15, corr));
}

inline __m128 sineLanes(__m128i p)
{
    const __m128 x = lanesToUnit(p);
    const __m128 sign = signBits();
    const __m128 ax = _mm_andnot_ps(sign, x);
    // Folds the half cycle about its middle, so the polynomial is only evaluated for |y| up to
    // 0.5.
    const __m128 m = _mm_min_ps(ax, _mm_sub_ps(_mm_set1_ps(1.0f), ax));
    const __m128 y = _mm_or_ps(m, _mm_and_ps(x, sign));
    const __m128 y2 = _mm_mul_ps(y, y);
    // Horner form of 3.1415927 y - 5.1677127 y^3 + 2.550164 y^5 - 0.5992645 y^7 + 0.08214589 y^9.
    __m128 r = _mm_set1_ps(0.08214589f);
    r = _mm_sub_ps(_mm_mul_ps(r, y2), _mm_set1_ps(0.5992645f));
    r = _mm_add_ps(_mm_mul_ps(r, y2), _mm_set1_ps(2.550164f));
    r = _mm_sub_ps(_mm_mul_ps(r, y2), _mm_set1_ps(5.1677127f));
    r = _mm_add_ps(_mm_mul_ps(r, y2), _mm_set1_ps(3.1415927f));
    // Phase 0 lies at x = -1, which makes the wanted sine -sin(pi x). A quarter cycle has x = -0.5
    // and yields +1.
    return _mm_sub_ps(_mm_setzero_ps(), _mm_mul_ps(r, y));
}


// ---- eight-lane versions (AVX2): frames k and k + 1 of one group of four ------------
//
// Lane l of the low half is unison voice l at frame k, lane l of the high half the same
// voice at frame k + 1: each lane computes what the four-lane version computes for that
// voice and frame, and the sums run over the groups in the same order.

#pragma GCC push_options
#pragma GCC target("avx2")

__attribute__((target("avx2"))) inline __m256 lanesToUnit8(__m256i p)
{
    // The same operations as lanesToUnit, so a voice gives the same values on either path.
    const __m256i flip = _mm256_set1_epi32(int(0x80000000u));
    return _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_xor_si256(p, flip)), _mm256_set1_ps(kInv2p31));
}

__attribute__((target("avx2"))) inline __m256 signBits8() { return _mm256_castsi256_ps(_mm256_set1_epi32(int(0x80000000u))); }

// Every lane whose correction can be nonzero lies within M of the wrap (phase 0): M is
// two phase steps and a margin for the rounding of x, d and b. `mb` holds M + 2^31 and
// `far` 2 M + 2^31 per lane, so (p + mb) > far (signed) tells the lanes outside the
// window. The integer test runs beside the conversion, and when all eight lanes pass
// it the distance product is not needed; otherwise the exact test decides as before.
__attribute__((target("avx2"))) inline __m256 sawLanes8(__m256i p, __m256 b, __m256i mb, __m256i far)
{
    const __m256 x = lanesToUnit8(p);
    // Adding M moves the window from -M..M around the wrap to 0..2 M, and the 2^31 offset turns
    // the unsigned comparison into the signed one AVX2 offers. A single lane inside the window
    // sends all eight on to the exact test.
    if (_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(_mm256_add_epi32(p, mb), far))) == 0xff)
        return x;
    const __m256 sign = signBits8();
    const __m256 zero = _mm256_setzero_ps();
    const __m256 ax = _mm256_andnot_ps(sign, x);
    const __m256 d = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), ax), b);
    // Lanes two samples or more from the wrap get a zero correction: skip it when all do.
    if (_mm256_movemask_ps(_mm256_cmp_ps(d, _mm256_set1_ps(2.0f), _CMP_LT_OS)) == 0)
        return x;
    const __m256 a = _mm256_max_ps(zero, _mm256_sub_ps(_mm256_set1_ps(2.0f), d));
    const __m256 c = _mm256_max_ps(zero, _mm256_sub_ps(_mm256_set1_ps(1.0f), d));
    const __m256 a2 = _mm256_mul_ps(a, a);
    const __m256 c2 = _mm256_mul_ps(c, c);
    const __m256 poly = _mm256_sub_ps(_mm256_mul_ps(a2, a2), _mm256_mul_ps(_mm256_set1_ps(4.0f), _mm256_mul_ps(c2, c2)));
    __m256 corr = _mm256_andnot_ps(sign, _mm256_mul_ps(poly, _mm256_set1_ps(kInv12)));
    corr = _mm256_or_ps(corr, _mm256_and_ps(x, sign));
    // The unordered comparison treats NaN as the four-lane cmpneq does.
    corr = _mm256_and_ps(corr, _mm256_cmp_ps(x, zero, _CMP_NEQ_UQ));
    return _mm256_sub_ps(x, corr);
}

// Multiplies in the same order as pow5, so that both widths round alike.
__attribute__((target("avx2"))) inline __m256 pow5x8(__m256 v)
{
    const __m256 v2 = _mm256_mul_ps(v, v);
    return _mm256_mul_ps(_mm256_mul_ps(v2, v2), v);
}

// The eight-lane twin of blampLanes; a change to one needs the same change in the other.
__attribute__((target("avx2"))) inline __m256 blampLanes8(__m256 d)
{
    const __m256 zero = _mm256_setzero_ps();
    const __m256 a = _mm256_max_ps(zero, _mm256_sub_ps(_mm256_set1_ps(2.0f), d));
    const __m256 c = _mm256_max_ps(zero, _mm256_sub_ps(_mm256_set1_ps(1.0f), d));
    return _mm256_sub_ps(pow5x8(a), _mm256_mul_ps(_mm256_set1_ps(4.0f), pow5x8(c)));
}

// Keeps to the steps of triangleLanes, including the early exit, which here needs all eight lanes
// clear of both corners.
__attribute__((target("avx2"))) inline __m256 triangleLanes8(__m256i p, __m256 b, __m256 incOver15)
{
    const __m256 x = lanesToUnit8(p);
    const __m256 u = _mm256_andnot_ps(signBits8(), x);
    const __m256 d1 = _mm256_mul_ps(_mm256_sub_ps(_mm256_set1_ps(1.0f), u), b);
    const __m256 d0 = _mm256_mul_ps(u, b);
    const __m256 base = _mm256_sub_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(_mm256_set1_ps(2.0f), u));
    const __m256 two = _mm256_set1_ps(2.0f);
    if (_mm256_movemask_ps(_mm256_or_ps(_mm256_cmp_ps(d1, two, _CMP_LT_OS), _mm256_cmp_ps(d0, two, _CMP_LT_OS))) == 0)
        return base;
    const __m256 corr = _mm256_sub_ps(blampLanes8(d1), blampLanes8(d0));
    return _mm256_add_ps(base, _mm256_mul_ps(incOver15, corr));
}

// Uses the folding and coefficients of sineLanes; the three sine versions share one set of
// constants, which must be changed together.
__attribute__((target("avx2"))) inline __m256 sineLanes8(__m256i p)
{
    const __m256 x = lanesToUnit8(p);
    const __m256 sign = signBits8();
    const __m256 ax = _mm256_andnot_ps(sign, x);
    const __m256 m = _mm256_min_ps(ax, _mm256_sub_ps(_mm256_set1_ps(1.0f), ax));
    const __m256 y = _mm256_or_ps(m, _mm256_and_ps(x, sign));
    const __m256 y2 = _mm256_mul_ps(y, y);
    __m256 r = _mm256_set1_ps(0.08214589f);
    r = _mm256_sub_ps(_mm256_mul_ps(r, y2), _mm256_set1_ps(0.5992645f));
    r = _mm256_add_ps(_mm256_mul_ps(r, y2), _mm256_set1_ps(2.550164f));
    r = _mm256_sub_ps(_mm256_mul_ps(r, y2), _mm256_set1_ps(5.1677127f));
    r = _mm256_add_ps(_mm256_mul_ps(r, y2), _mm256_set1_ps(3.1415927f));
    return _mm256_sub_ps(_mm256_setzero_ps(), _mm256_mul_ps(r, y));
}

// Picks the kernel at compile time, so the frame loops have no branch on the wave kind. Arguments
// that a kind does not need are cast to void to avoid warnings.
template <WaveKind K>
__attribute__((target("avx2"))) inline __m256 waveLanes8(__m256i p, __m256 b, __m256i w, __m256 i15, __m256i mb,
                                                         __m256i far)
{
    if constexpr (K == WaveKind::Saw) {
        (void)w;
        (void)i15;
        return sawLanes8(p, b, mb, far);
    } else if constexpr (K == WaveKind::Pulse) {
        (void)i15;
        // The ramps of the two saws cancel and leave a pulse without DC: width 0.5 gives +1 and
        // -1, width 0.25 gives +1.5 for a quarter of the cycle and -0.5 for the rest.
        return _mm256_sub_ps(sawLanes8(_mm256_sub_epi32(p, w), b, mb, far), sawLanes8(p, b, mb, far));
    } else if constexpr (K == WaveKind::Triangle) {
        (void)w;
        (void)mb;
        (void)far;
        return triangleLanes8(p, b, i15);
    } else {
        (void)w;
        (void)b;
        (void)i15;
        (void)mb;
        (void)far;
        return sineLanes8(p);
    }
}

// The saw's window per lane for phase step st (see sawLanes8): M = 2 st + st / 2^18 +
// 1024, at most 2^31 - 1; gives M + 2^31 in mb and 2 M + 2^31 in far.
__attribute__((target("avx2"))) inline void sawWindow(__m128i st, __m256i& mb, __m256i& far)
{
    const __m128i flip = _mm_set1_epi32(int(0x80000000u));
    // Steps come from increments of at most 0.45, so the sum stays below 2^32 before the cap.
    __m128i m = _mm_add_epi32(_mm_add_epi32(st, st), _mm_add_epi32(_mm_srli_epi32(st, 18), _mm_set1_epi32(1024)));
    // With M at most 2^31 - 1, doubling it still fits in 32 bits.
    m = _mm_min_epu32(m, _mm_set1_epi32(0x7fffffff));
    const __m128i b = _mm_xor_si128(m, flip);
    const __m128i f = _mm_xor_si128(_mm_add_epi32(m, m), flip);
    // Both halves get the same window, because lane l is the same voice in either frame.
    mb = _mm256_set_m128i(b, b);
    far = _mm256_set_m128i(f, f);
}

// One group of four unison voices over the block, two frames per vector; acc holds
// the four-lane sums of every frame (left, right), the phases are advanced.
template <WaveKind K>
__attribute__((target("avx2"))) void groupWide(__m128i& p, __m128i st, __m128 b, __m128 gL, __m128 gR, __m128i w,
                                              __m128 i15, float (*accL)[4], float (*accR)[4], int frames)
{
    // Each half moves two frames at a time, since the other half covers the frame between.
    const __m256i st2 = _mm256_set_m128i(_mm_add_epi32(st, st), _mm_add_epi32(st, st));
    __m256i p2 = _mm256_set_m128i(_mm_add_epi32(p, st), p);
    const __m256 b2 = _mm256_set_m128(b, b);
    const __m256 gL2 = _mm256_set_m128(gL, gL);
    const __m256 gR2 = _mm256_set_m128(gR, gR);
    const __m256i w2 = _mm256_set_m128i(w, w);
    const __m256 i152 = _mm256_set_m128(i15, i15);
    __m256i mb2, far2;
    sawWindow(st, mb2, far2);
    int k = 0;
    for (; k + 1 < frames; k += 2) {
        const __m256 s = waveLanes8<K>(p2, b2, w2, i152, mb2, far2);
        // This load and store spans rows k and k + 1 of the accumulator, which lie next to each
        // other in memory.
        _mm256_storeu_ps(accL[k], _mm256_add_ps(_mm256_loadu_ps(accL[k]), _mm256_mul_ps(gL2, s)));
        _mm256_storeu_ps(accR[k], _mm256_add_ps(_mm256_loadu_ps(accR[k]), _mm256_mul_ps(gR2, s)));
        p2 = _mm256_add_epi32(p2, st2);
    }
    // The low half is the phase of the next frame to render, so it serves as the running phase
    // from here on.
    __m128i q = _mm256_castsi256_si128(p2);
    // With an odd frame count the last frame uses the low half only; a full store would touch a
    // row past the block.
    if (k < frames) {
        const __m256 s = waveLanes8<K>(p2, b2, w2, i152, mb2, far2);
        _mm_storeu_ps(accL[k], _mm_add_ps(_mm_loadu_ps(accL[k]), _mm256_castps256_ps128(_mm256_mul_ps(gL2, s))));
        _mm_storeu_ps(accR[k], _mm_add_ps(_mm_loadu_ps(accR[k]), _mm256_castps256_ps128(_mm256_mul_ps(gR2, s))));
        q = _mm_add_epi32(q, st);
    }
    p = q;
}

// Turns the run-time kind into one of the templates, once per group and block. Drawn has no kernel
// here and would fall to the sine case; renderOscStack does not send it this way.
__attribute__((target("avx2"))) void groupWide(WaveKind kind, __m128i& p, __m128i st, __m128 b, __m128 gL, __m128 gR,
                                              __m128i w, __m128 i15, float (*accL)[4], float (*accR)[4], int frames)
{
    switch (kind) {
    case WaveKind::Saw: groupWide<WaveKind::Saw>(p, st, b, gL, gR, w, i15, accL, accR, frames); break;
    case WaveKind::Pulse: groupWide<WaveKind::Pulse>(p, st, b, gL, gR, w, i15, accL, accR, frames); break;
    case WaveKind::Triangle: groupWide<WaveKind::Triangle>(p, st, b, gL, gR, w, i15, accL, accR, frames); break;
    default: groupWide<WaveKind::Sine>(p, st, b, gL, gR, w, i15, accL, accR, frames); break;
    }
}

// One unison voice alone, eight frames per vector: out[k] += 0 + gain x s(k), which is
// the lane sum (t0 + t1) + (t2 + t3) when the other lanes hold +0.
template <WaveKind K>
__attribute__((target("avx2"))) void soloWide(uint32_t p, uint32_t st, float b, float gL, float gR, uint32_t w,
                                             float i15, float* left, float* right, int frames)
{
    // Lane j starts j frames into the block. The products wrap modulo 2^32, just as the phase
    // itself does.
    const __m256i steps = _mm256_mullo_epi32(_mm256_set1_epi32(int(st)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i q = _mm256_add_epi32(_mm256_set1_epi32(int(p)), steps);
    const __m256i st8 = _mm256_set1_epi32(int(st * 8u));
    const __m256 b8 = _mm256_set1_ps(b), gL8 = _mm256_set1_ps(gL), gR8 = _mm256_set1_ps(gR), i158 = _mm256_set1_ps(i15);
    const __m256i w8 = _mm256_set1_epi32(int(w));
    const __m256 zero = _mm256_setzero_ps();
    __m256i mb8, far8;
    sawWindow(_mm_set1_epi32(int(st)), mb8, far8);
    for (int k = 0; k < frames; k += 8) {
        const __m256 s = waveLanes8<K>(q, b8, w8, i158, mb8, far8);
        // Adding +0 turns a product of -0 into +0, as the accumulators of the grouped path do.
        const __m256 tl = _mm256_add_ps(zero, _mm256_mul_ps(gL8, s));
        const __m256 tr = _mm256_add_ps(zero, _mm256_mul_ps(gR8, s));
        if (k + 8 <= frames) {
            _mm256_storeu_ps(left + k, _mm256_add_ps(_mm256_loadu_ps(left + k), tl));
            _mm256_storeu_ps(right + k, _mm256_add_ps(_mm256_loadu_ps(right + k), tr));
        } else {
            // The last partial vector goes through a local buffer, so that nothing is written past
            // the end of the block.
            alignas(32) float a[8], c[8];
            _mm256_store_ps(a, tl);
            _mm256_store_ps(c, tr);
            for (int j = 0; k + j < frames; ++j) {
                left[k + j] += a[j];
                right[k + j] += c[j];
            }
        }
        q = _mm256_add_epi32(q, st8);
    }
}

// The phase comes in by value and the advanced one is not returned; renderOscStack moves the
// stored phases itself.
__attribute__((target("avx2"))) void soloWide(WaveKind kind, uint32_t p, uint32_t st, float b, float gL, float gR,
                                             uint32_t w, float i15, float* left, float* right, int frames)
{
    switch (kind) {
    case WaveKind::Saw: soloWide<WaveKind::Saw>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    case WaveKind::Pulse: soloWide<WaveKind::Pulse>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    case WaveKind::Triangle: soloWide<WaveKind::Triangle>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    default: soloWide<WaveKind::Sine>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    }
}

#pragma GCC pop_options

// The four-lane counterpart of waveLanes8, used by soloVoice when the wide kernels are off.
template <WaveKind K>
inline __m128 waveLanes(__m128i p, __m128 b, __m128i w, __m128 i15)
{
    if constexpr (K == WaveKind::Saw) {
        (void)w;
        (void)i15;
        return sawLanes(p, b);
    } else if constexpr (K == WaveKind::Pulse) {
        (void)i15;
        return _mm_sub_ps(sawLanes(_mm_sub_epi32(p, w), b), sawLanes(p, b));
    } else if constexpr (K == WaveKind::Triangle) {
        (void)w;
        return triangleLanes(p, b, i15);
    } else {
        (void)w;
        (void)b;
        (void)i15;
        return sineLanes(p);
    }
}

// One unison voice alone, four frames per vector (see soloWide).
template <WaveKind K>
void soloVoice(uint32_t p, uint32_t st, float b, float gL, float gR, uint32_t w, float i15, float* left,
               float* right, int frames)
{
    // Four consecutive frames of the one voice. Unsigned arithmetic makes the wrap at the end of a
    // cycle well defined.
    __m128i q = _mm_setr_epi32(int(p), int(p + st), int(p + 2u * st), int(p + 3u * st));
    const __m128i st4 = _mm_set1_epi32(int(st * 4u));
    const __m128 b4 = _mm_set1_ps(b), gL4 = _mm_set1_ps(gL), gR4 = _mm_set1_ps(gR), i154 = _mm_set1_ps(i15);
    const __m128i w4 = _mm_set1_epi32(int(w));
    const __m128 zero = _mm_setzero_ps();
    for (int k = 0; k < frames; k += 4) {
        const __m128 s = waveLanes<K>(q, b4, w4, i154);
        const __m128 tl = _mm_add_ps(zero, _mm_mul_ps(gL4, s));
        const __m128 tr = _mm_add_ps(zero, _mm_mul_ps(gR4, s));
        if (k + 4 <= frames) {
            _mm_storeu_ps(left + k, _mm_add_ps(_mm_loadu_ps(left + k), tl));
            _mm_storeu_ps(right + k, _mm_add_ps(_mm_loadu_ps(right + k), tr));
        } else {
            // Here too the tail is copied out, so that the store stays inside the block.
            alignas(16) float a[4], c[4];
            _mm_store_ps(a, tl);
            _mm_store_ps(c, tr);
            for (int j = 0; k + j < frames; ++j) {
                left[k + j] += a[j];
                right[k + j] += c[j];
            }
        }
        q = _mm_add_epi32(q, st4);
    }
}

void soloVoice(WaveKind kind, uint32_t p, uint32_t st, float b, float gL, float gR, uint32_t w, float i15,
               float* left, float* right, int frames)
{
    switch (kind) {
    case WaveKind::Saw: soloVoice<WaveKind::Saw>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    case WaveKind::Pulse: soloVoice<WaveKind::Pulse>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    case WaveKind::Triangle: soloVoice<WaveKind::Triangle>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    default: soloVoice<WaveKind::Sine>(p, st, b, gL, gR, w, i15, left, right, frames); break;
    }
}

// left[k] += (t0 + t1) + (t2 + t3) of every frame's four lanes, four frames at a time
// after a transpose (the same additions in the same order).
inline void addLaneSums(const float (*acc)[4], float* out, int frames)
{
    int k = 0;
    for (; k + 4 <= frames; k += 4) {
        __m128 a0 = _mm_loadu_ps(acc[k]), a1 = _mm_loadu_ps(acc[k + 1]);
        __m128 a2 = _mm_loadu_ps(acc[k + 2]), a3 = _mm_loadu_ps(acc[k + 3]);
        // Turns four rows of one frame each into four rows of one lane each, so that a single
        // vector sum serves four frames.
        _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
        const __m128 sum = _mm_add_ps(_mm_add_ps(a0, a1), _mm_add_ps(a2, a3));
        _mm_storeu_ps(out + k, _mm_add_ps(_mm_loadu_ps(out + k), sum));
    }
    // The left-over frames keep the same pairing of the additions, since another order could round
    // differently.
    for (; k < frames; ++k)
        out[k] += (acc[k][0] + acc[k][1]) + (acc[k][2] + acc[k][3]);
}

inline float drawnRead(const float* table, uint32_t p)
{
    // The top 11 bits choose one of 2048 points and the low 21 bits are the fraction: p = 0x300000
    // gives point 1 and fraction 0.5. The last point reads table[2048], so a level needs one extra
    // entry beyond the cycle.
    const uint32_t j = p >> 21;
    const float phi = float(p & 0x1FFFFFu) * (1.0f / 2097152.0f);
    return table[j] + phi * (table[j + 1] - table[j]);
}

} // namespace

// The array has kWaveLevels entries and static lifetime, so callers may keep the pointer.
const float* waveLevelLimits() { return levelLimits().limit; }

int chooseWaveLevel(int level, float inc)
{
    const float* limit = levelLimits().limit;
    // A stored level outside the range is brought back before it is used as an index.
    level = std::clamp(level, 0, kWaveLevels - 1);
    // Ends on the lowest level whose limit is at least inc, or on the top level if none is: 0.0006
    // lies between limit[0] = 0.00049 and limit[1] = 0.00069 and gives 1. The start level changes
    // only the number of steps.
    while (level < kWaveLevels - 1 && inc > limit[level])
        ++level;
    while (level > 0 && limit[level - 1] >= inc)
        --level;
    return level;
}

WaveChoice waveChoice(int oscillator, int choice)
{
    // The first oscillator has no sine, so its choice 3 is the drawn wave, while for the others 3
    // is the sine. Unlisted choices also become drawn. The second value is the gain that the
    // caller applies to the stack.
    if (oscillator == 0) {
        switch (choice) {
        case 0: return {WaveKind::Saw, 1.0f};
        case 1: return {WaveKind::Pulse, 0.8f};
        case 2: return {WaveKind::Triangle, 1.2f};
        default: return {WaveKind::Drawn, 1.0f};
        }
    }
    switch (choice) {
    case 0: return {WaveKind::Saw, 1.0f};
    case 1: return {WaveKind::Pulse, 1.0f};
    case 2: return {WaveKind::Triangle, 1.3f};
    case 3: return {WaveKind::Sine, 1.2f};
    default: return {WaveKind::Drawn, 1.0f};
    }
}

float sawSample(uint32_t p, float b)
{
    // The scalar form of sawLanes, with the same b = 0.5 / increment. Here scalarSign removes the
    // correction at x = 0.
    const float x = phaseToUnit(p);
    const float d = (1.0f - std::fabs(x)) * b;
    const float a = std::max(0.0f, 2.0f - d);
    const float c = std::max(0.0f, 1.0f - d);
    const float a2 = a * a, c2 = c * c;
    return x - scalarSign(x) * std::fabs((a2 * a2 - 4.0f * (c2 * c2)) * kInv12);
}

// The phase difference wraps as an unsigned number, so a width larger than p is fine. The output
// has no DC, and its two levels shift with the width.
float pulseSample(uint32_t p, uint32_t width, float b)
{
    return sawSample(p - width, b) - sawSample(p, b);
}

// Takes the increment itself, where the lane versions expect it already divided by 15.
float triangleSample(uint32_t p, float b, float inc)
{
    auto blamp = [](float d) {
        const float a = std::max(0.0f, 2.0f - d);
        const float c = std::max(0.0f, 1.0f - d);
        const float a2 = a * a, c2 = c * c;
        return a2 * a2 * a - 4.0f * (c2 * c2 * c);
    };
    const float u = std::fabs(phaseToUnit(p));
    const float d1 = (1.0f - u) * b;
    const float d0 = u * b;
    return (1.0f - 2.0f * u) + (inc * (1.0f / 15.0f)) * (blamp(d1) - blamp(d0));
}

// Takes no b because a sine has no jump or corner to smooth.
float sineSample(uint32_t p)
{
    const float x = phaseToUnit(p);
    const float ax = std::fabs(x);
    const float y = std::copysign(std::min(ax, 1.0f - ax), x);
    const float y2 = y * y;
    float r = 0.08214589f;
    r = r * y2 - 0.5992645f;
    r = r * y2 + 2.550164f;
    r = r * y2 - 5.1677127f;
    r = r * y2 + 3.1415927f;
    return -(r * y);
}

// Adds one unison stack to left and right and advances the phases of the chosen set. The
// accumulators have 16 rows, so frames must not exceed 16. The drawn tables may be null.
void renderOscStack(OscUnison& osc, int set, const UnisonLayout& layout, WaveKind kind,
                    float gainLeft, float gainRight, float pulseWidth, float increment,
                    float detuneAmount, float driftAmount, const DrawnTables& drawn,
                    float* left, float* right, int frames)
{
    // At least one voice is rendered, even for a layout that says zero.
    const int count = std::clamp(int(layout.voiceCount), 1, kMaxUnison);
    const bool oddCount = (count & 1) != 0;
    // Each oscillator has two banks of phases; separation renders the same stack once with each.
    // The random spread, drift and wave levels are shared by both.
    uint32_t* phases = osc.startPhase[set & 1];
    const float* spreadRandom = osc.unisonRandom[0];
    const float* drift = osc.unisonRandom[1];

    // Pulse width as a phase offset; 4294967040 is the largest float below 2^32.
    const uint32_t width = uint32_t(uint64_t(double(std::clamp(pulseWidth, 0.0f, 1.0f) * 4294967040.0f)));

    const float* curSet = drawn.current;
    const float* prevSet = drawn.previous;
    const float fade = drawn.fade;

    // The four-lane sums of every frame: lane l sums unison voices l, l + 4, ...
    alignas(32) float accL[16][4], accR[16][4];
    // Drawn waves stay on the four-lane path because their table reads are done one lane at a
    // time.
    const bool wide = kind != WaveKind::Drawn && wideKernels();

    // Runs in whole groups: a count of 5 also processes lanes 5 to 7. The layout and random arrays
    // must be readable up to the next multiple of four, and spare voices need zero gains to stay
    // silent.
    for (int g = 0; g < count; g += 4) {
        alignas(16) uint32_t step[4];
        alignas(16) float inc[4], bl[4], gl[4], gr[4];
        {
            // The four voices' factors side by side, each lane as the scalar
            // min(max(0, ratio x increment x m), 0.45), trunc(f 2^32) (f < 2^31 here),
            // 0.5 / max(f, 1e-9) and the gains.
            __m128 det;
            if (layout.randomSpread) {
                det = _mm_mul_ps(_mm_loadu_ps(spreadRandom + g), _mm_set1_ps(0.11f));
                // With an odd count, voice 0 is the centre voice and keeps the undetuned pitch.
                if (g == 0 && oddCount)
                    det = _mm_move_ss(det, _mm_setzero_ps());
            } else {
                det = _mm_loadu_ps(layout.detune + g);
            }
            // A frequency factor around 1: a detune of 0.05 at amount 0.5 gives 1.025. Drift is
            // added to the factor, not multiplied into it.
            __m128 m = _mm_add_ps(_mm_set1_ps(1.0f), _mm_mul_ps(det, _mm_set1_ps(detuneAmount)));
            if (driftAmount > 0.0f)
                m = _mm_add_ps(m, _mm_mul_ps(_mm_loadu_ps(drift + g), _mm_set1_ps(driftAmount)));
            // max() first, so that a NaN increment falls to 0 rather than into the phase step.
            const __m128 raw = _mm_mul_ps(_mm_mul_ps(_mm_loadu_ps(layout.frequencyRatio + g), _mm_set1_ps(increment)), m);
            // _mm_max_ps returns its second operand when one is NaN, so the operand order matters.
            // The cap of 0.45 keeps the step below 2^31, which the signed conversion requires.
            const __m128 f = _mm_min_ps(_mm_max_ps(raw, _mm_setzero_ps()), _mm_set1_ps(0.45f));
            _mm_store_ps(inc, f);
            _mm_store_si128(reinterpret_cast<__m128i*>(step), _mm_cvttps_epi32(_mm_mul_ps(f, _mm_set1_ps(4294967296.0f))));
            // The floor avoids a division by zero for a voice standing still.
            _mm_store_ps(bl, _mm_div_ps(_mm_set1_ps(0.5f), _mm_max_ps(f, _mm_set1_ps(1e-9f))));
            _mm_store_ps(gl, _mm_mul_ps(_mm_loadu_ps(layout.gainL + g), _mm_set1_ps(gainLeft)));
            _mm_store_ps(gr, _mm_mul_ps(_mm_loadu_ps(layout.gainR + g), _mm_set1_ps(gainRight)));
        }

        // Decided on the first group, before the accumulators are cleared, because the solo path
        // writes straight to the output.
        if (g == 0) {
            // A stack of one group in which at most one voice has a gain: the others add
            // exactly +0 to each lane sum, so the voice's own terms are the sums. It runs
            // four (AVX2: eight) frames per vector.
            int solo = -1, gained = 0;
            // A voice counts as sounding if either channel has a gain, so one panned hard to a
            // side is still found.
            for (int l = 0; l < 4; ++l)
                if (gl[l] != 0.0f || gr[l] != 0.0f) {
                    solo = l;
                    ++gained;
                }
            if (count <= 4 && kind != WaveKind::Drawn && gained <= 1) {
                // With no sounding voice any lane will do, as its gains are zero.
                const int l = solo < 0 ? 0 : solo;
                const float i15 = inc[l] * (1.0f / 15.0f);
                if (wide)
                    soloWide(kind, phases[l], step[l], bl[l], gl[l], gr[l], width, i15, left, right, frames);
                else
                    soloVoice(kind, phases[l], step[l], bl[l], gl[l], gr[l], width, i15, left, right, frames);
                // All four phases advance, not just the sounding one, so that the voices keep
                // their relation if the others gain level later.
                for (int q = 0; q < 4; ++q)
                    phases[q] += step[q] * uint32_t(frames);
                return;
            }
            // Only the frames of this block are cleared; later groups add to the same rows.
            for (int k = 0; k < frames; ++k) {
                _mm_store_ps(accL[k], _mm_setzero_ps());
                _mm_store_ps(accR[k], _mm_setzero_ps());
            }
        }

        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(phases + g));
        const __m128i st = _mm_load_si128(reinterpret_cast<const __m128i*>(step));
        const __m128 b = _mm_load_ps(bl);
        const __m128 gL = _mm_load_ps(gl);
        const __m128 gR = _mm_load_ps(gr);

        if (wide) {
            const __m128 i15 = _mm_mul_ps(_mm_load_ps(inc), _mm_set1_ps(1.0f / 15.0f));
            // groupWide advances p by reference, and the store below keeps it for the next block.
            groupWide(kind, p, st, b, gL, gR, _mm_set1_epi32(int(width)), i15, accL, accR, frames);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(phases + g), p);
            continue;
        }

        switch (kind) {
        case WaveKind::Saw:
            for (int k = 0; k < frames; ++k) {
                const __m128 s = sawLanes(p, b);
                _mm_store_ps(accL[k], _mm_add_ps(_mm_load_ps(accL[k]), _mm_mul_ps(gL, s)));
                _mm_store_ps(accR[k], _mm_add_ps(_mm_load_ps(accR[k]), _mm_mul_ps(gR, s)));
                p = _mm_add_epi32(p, st);
            }
            break;
        case WaveKind::Pulse: {
            const __m128i w = _mm_set1_epi32(int(width));
            for (int k = 0; k < frames; ++k) {
                // Both saws come from one phase, so the width can change from block to block
                // without disturbing the pitch.
                const __m128 s = _mm_sub_ps(sawLanes(_mm_sub_epi32(p, w), b), sawLanes(p, b));
                _mm_store_ps(accL[k], _mm_add_ps(_mm_load_ps(accL[k]), _mm_mul_ps(gL, s)));
                _mm_store_ps(accR[k], _mm_add_ps(_mm_load_ps(accR[k]), _mm_mul_ps(gR, s)));
                p = _mm_add_epi32(p, st);
            }
            break;
        }
        case WaveKind::Triangle: {
            // Worked out once per group, since the increments are fixed for the block.
            const __m128 i15 = _mm_mul_ps(_mm_load_ps(inc), _mm_set1_ps(1.0f / 15.0f));
            for (int k = 0; k < frames; ++k) {
                const __m128 s = triangleLanes(p, b, i15);
                _mm_store_ps(accL[k], _mm_add_ps(_mm_load_ps(accL[k]), _mm_mul_ps(gL, s)));
                _mm_store_ps(accR[k], _mm_add_ps(_mm_load_ps(accR[k]), _mm_mul_ps(gR, s)));
                p = _mm_add_epi32(p, st);
            }
            break;
        }
        case WaveKind::Sine:
            for (int k = 0; k < frames; ++k) {
                const __m128 s = sineLanes(p);
                _mm_store_ps(accL[k], _mm_add_ps(_mm_load_ps(accL[k]), _mm_mul_ps(gL, s)));
                _mm_store_ps(accR[k], _mm_add_ps(_mm_load_ps(accR[k]), _mm_mul_ps(gR, s)));
                p = _mm_add_epi32(p, st);
            }
            break;
        case WaveKind::Drawn: {
            const float* cur[4];
            const float* prev[4];
            for (int l = 0; l < 4; ++l) {
                const int i = g + l;
                // Starts from the level of the last block, so a steady pitch needs no search.
                const int level = chooseWaveLevel(osc.waveLevel[i], inc[l]);
                osc.waveLevel[i] = uint8_t(level);
                // The levels lie one after another, kWaveLevelSize floats apart.
                cur[l] = curSet ? curSet + level * kWaveLevelSize : nullptr;
                prev[l] = prevSet ? prevSet + level * kWaveLevelSize : nullptr;
            }
            alignas(16) uint32_t ph[4];
            // The phases move to plain integers because each lane indexes its own table; they
            // return to p after the loops.
            _mm_store_si128(reinterpret_cast<__m128i*>(ph), p);
            if (!curSet) {
                // No tables yet: silent, the phases run on.
                for (int l = 0; l < 4; ++l)
                    ph[l] += step[l] * uint32_t(frames);
            } else if (!prevSet || !(fade < 1.0f)) {
                // Plain playback: there is no older wave, or the fade has reached 1.
                for (int k = 0; k < frames; ++k) {
                    alignas(16) float sv[4];
                    for (int l = 0; l < 4; ++l) {
                        sv[l] = drawnRead(cur[l], ph[l]);
                        ph[l] += step[l];
                    }
                    const __m128 sm = _mm_load_ps(sv);
                    _mm_store_ps(accL[k], _mm_add_ps(_mm_load_ps(accL[k]), _mm_mul_ps(gL, sm)));
                    _mm_store_ps(accR[k], _mm_add_ps(_mm_load_ps(accR[k]), _mm_mul_ps(gR, sm)));
                }
            } else {
                for (int k = 0; k < frames; ++k) {
                    alignas(16) float sv[4];
                    for (int l = 0; l < 4; ++l) {
                        // Old and new wave are read at the same phase and level, so only the shape
                        // changes during the fade.
                        const float c = drawnRead(cur[l], ph[l]);
                        const float c0 = drawnRead(prev[l], ph[l]);
                        // Fade 0 is the old wave and 1 the new one. The value is constant within a
                        // block, so the caller moves it between blocks.
                        sv[l] = c0 + (c - c0) * fade;
                        ph[l] += step[l];
                    }
                    const __m128 sm = _mm_load_ps(sv);
                    _mm_store_ps(accL[k], _mm_add_ps(_mm_load_ps(accL[k]), _mm_mul_ps(gL, sm)));
                    _mm_store_ps(accR[k], _mm_add_ps(_mm_load_ps(accR[k]), _mm_mul_ps(gR, sm)));
                }
            }
            p = _mm_load_si128(reinterpret_cast<const __m128i*>(ph));
            break;
        }
        }
        // The phases are saved even if the stack made no sound.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(phases + g), p);
    }

    // Only here do the accumulated voices reach the output, added to what the buffers already
    // hold.
    addLaneSums(accL, left, frames);
    addLaneSums(accR, right, frames);
}

} // namespace engine

// ---- the voice's oscillator section ----------------------------------------------

#include "engine/control.h"
#include "engine/params.h"
#include "engine/start_phase.h"
#include "engine/voice.h"

namespace engine {

namespace {

constexpr double kPi = 3.141592653589793;

// Semitones rounded to whole numbers, halves away from zero.
inline int roundedSemitones(float v) { return int(roundHalfAway(v)); }

// polyBLEP residual of the sub oscillator's square at distance x (cycles) from a step.
inline double subBlep(double x, double h)
{
    // Just after the step the residual rises from -1 to 0; just before it, from 0 to 1. Added to a
    // square that jumps from -1 to 1, both sides meet at 0. With h below 0.5 the two ranges cannot
    // overlap.
    if (x < h) {
        const double t = x / h;
        return 2.0 * t - t * t - 1.0;
    }
    if (x > 1.0 - h) {
        const double t = (x - 1.0) / h;
        return t * t + 2.0 * t + 1.0;
    }
    return 0.0;
}

} // namespace

float oscillatorDetuneAmount(float detune, float bassFocus)
{
    // The weights add up to 1, so full detune gives exactly bassFocus, while low settings are
    // finer than linear: 0.5 gives 0.162.
    const float d2 = detune * detune;
    return (0.63f * d2 * d2 + 0.25f * d2 + 0.12f * detune) * bassFocus;
}

void Voice::prepareFilter(VoiceBlock& block, const NoteInfo& note, const ControlFrame& frame, float P, float E)
{
    // Collects the filter's modulation sources for this block. P and E must be the values just
    // worked out in renderOscillators, so that key tracking follows glide, slide and bend.
    const float* pl = frame.plain;
    FilterModulation mod;
    mod.envelopeAmount = pl[pid::FilterEnvelope];
    mod.stepFilterDepth = stepFilterDepth;
    // Read after the instant-attack step, which may have set the level to 1 in this same block.
    mod.envelopeLevel = float(filterEnvLevel);
    mod.pitchCents = P;
    mod.pitchEnvCents = E;
    mod.keyTrack = pl[pid::FilterKeyTrack];
    mod.lfoValue = frame.filterLfo;
    mod.lfoAmount = pl[pid::LFOToFilter];
    mod.lfoCutoffOctaves = frame.cutoffMod;
    mod.modWheelOctaves = frame.wheelCutoff;
    mod.cutoffMod = note.cutoffMod;
    mod.velocity = note.velocity;
    mod.velocityAmount = pl[pid::VelocityToFilter];
    computeVoiceFilter(block.coeffs, pl, frame.sampleRate, mod, note.resonanceMod, filterCutoff,
                       filterFirstBlock, &filterMemos);
}

void Voice::renderOscillators(VoiceBlock& block, int n, const NoteInfo& note, const ControlFrame& frame)
{
    // The steps below depend on their order: glide, drift, envelopes and slide feed the pitch, the
    // pitch feeds the start phases, and those must be set before the stacks run. n has to be at
    // least 1 and at most kVoiceBlockFrames.
    const float* pl = frame.plain;
    const double sr = frame.sampleRate;
    const float T = float(double(n) / sr);

    // 1. Glide toward the note.
    const float glide = pl[pid::Glide];
    // The offset decays by exp(-3) over the glide time, so about 5 % is left after that many
    // milliseconds. Settings up to 0.5 ms jump straight to the note.
    if (glide > 0.5f)
        glideOffset *= float(remember(&glideMemo, double(-3.0f * T / (glide * 0.001f)),
                                      [](double x) { return std::exp(float(x)); }));
    else
        glideOffset = 0.0f;

    // 2. Slow analog drift walks.
    {
        // Both numbers are drawn on every block, even with drift at 0, so the random sequence does
        // not depend on that setting.
        const float r0 = float(drawSigned(seed)) * kInv2p31;
        const float r1 = float(drawSigned(seed)) * kInv2p31;
        // The weight follows the block length, so the walk's speed depends little on block size or
        // rate. The cap prevents overshoot.
        const float w = std::min(1.5f * T, 1.0f);
        driftRandom[0] += w * (r0 * 1.2f - driftRandom[0]);
        driftRandom[1] += w * (r1 * 1.2f - driftRandom[1]);
    }

    // 3. A sequencer step that restarts the voice.
    bool restart = false;
    // Phase lock restarts the phases at any level. Without it new phases are picked only while the
    // amplitude level is below 0.5; above that the waves run on. The restart flag makes step 15
    // bridge the jump.
    if (stepRetrigger) {
        const float lock = pl[pid::UnisonPhaseLock];
        if (lock > 0.0f) {
            lockPhases(lock);
            restart = true;
        } else if (ampLevel < 0.5) {
            pickStartPhases = 1;
            restart = true;
        }
    }
    // While the sequencer runs, its steps alone restart the envelopes (and strike
    // the body): a rest on the first step starts nothing.
    if (pl[pid::Sequencer] > 0.5f)
        envRestart = stepRetrigger;

    // 4. Instant filter attack.
    if (filterEnvStage == kStageAttack && frame.filterAttackCoeff >= 1.0f) {
        // An attack coefficient of 1 or more means no attack time. Handling it before the pitch is
        // computed lets this block already use the peak level.
        filterEnvLevel = 1.0;
        filterEnvStage = kStageDecay;
        pitchEnvLevel = 1.0;
    }

    // 5. Slide.
    slideOffset += (slideTarget - slideOffset) * (slideOn ? std::min(1.0f, T / 0.022f) : 1.0f);

    // 6, 7. Pitch.
    const float envLevel = float(frame.pitchEnvFollowsFilterEnv ? filterEnvLevel : pitchEnvLevel);
    // The setting is in semitones, so 100 turns it into cents.
    const float E = pl[pid::EnvelopeToPitch] * 100.0f * envLevel;
    // The pitch is a sum in cents in which 6900 is A at 440 Hz, so 8100 gives 880 Hz in the next
    // statement.
    const float P = (pl[pid::LFOToPitch] + frame.vibratoCents) * frame.lfo1 + slideOffset + note.pitch + glideOffset + E +
                    frame.bendCents + frame.pitchMod;
    pitchHz = 440.0f * float(remember(&pitchHzMemo, double((P - 6900.0f) / 1200.0f),
                                      [](double x) { return std::exp2(float(x)); }));

    // 8. Oscillator 1's increment (octave and drift included).
    const int octave1 = int(pl[kOscillatorParams[0].octave]);
    // In cycles per sample: 440 Hz at 48 kHz is 0.00917. The sub oscillator, the high-pass and the
    // start phases use it too.
    const double f1 = 440.0 *
                      std::exp2((double(driftRandom[0] * pl[pid::Drift] * 8.0f) + double((octave1 - 2) * 1200) +
                                 double(P) - 6900.0) /
                                1200.0) /
                      sr;

    // 9. Unison drift: one of the 48 drift values moves per block.
    const float unisonDrift = pl[pid::UnisonDrift];
    if (unisonDrift > 0.0f) {
        // The cursor passes through 16 values of one oscillator before the next: 37 picks
        // oscillator 2, value 5. A given value is thus touched once in 48 blocks.
        const uint32_t c = driftCursor++;
        const float r = float(drawSigned(phaseSeed)) * kInv2p31;
        float& v = osc[(c / 16u) % 3u].unisonRandom[1][c % 16u];
        v += float(612.0 / sr) * (r * 13.7f - v);
    }

    // 10. Bass focus.
    const float focus = pl[pid::UnisonBassFocus];
    // Scales the detune with pitch: at focus 1, P = 3600 gives 2^-1 = 0.5, P = 6000 gives 1, and
    // high notes stop at 2^0.4 = 1.32. Low notes therefore spread less.
    const float F = focus > 0.0f ? std::exp2(std::clamp((P - 6000.0f) / 2400.0f, -2.0f, 0.4f) * focus) : 1.0f;

    // 11. Start phases of a new note.
    if (pickStartPhases) {
        // -1 says that no body strike goes with this note. Otherwise the strength is velocity
        // times step level, and at least 0.05.
        float s = -1.0f;
        if (pl[pid::MorphMode] > 0.5f && frame.body && frame.body->modeCount > 0 &&
            pl[pid::MorphAmount] * pl[pid::MorphBody] > 0.0f && pl[pid::MorphStrike] > 0.0f)
            s = std::clamp(note.velocity * stepLevel, 0.05f, 1.0f);
        chooseStartPhases(frame, P, f1, F, s);
        // Cleared so that the phases are picked once per request.
        pickStartPhases = 0;
    }

    // 12. Clear the block and the saw/pulse scratch bus (all 16 frames: a fixed-size
    // clear is a few vector stores, where one of n frames is a library call).
    float scratchL[kVoiceBlockFrames], scratchR[kVoiceBlockFrames];
    for (int k = 0; k < kVoiceBlockFrames; ++k) {
        block.left[k] = 0.0f;
        block.right[k] = 0.0f;
        scratchL[k] = 0.0f;
        scratchR[k] = 0.0f;
    }

    // Sub oscillator and noise levels (step 18). When neither sounds only the sub's phase
    // runs on; that short recursion runs inside the first stack's high-pass loop when
    // there is one, beside the longer one.
    const float subGain = pl[pid::SubLevel] * 0.6f;
    const float noiseGain = pl[pid::NoiseLevel] * 0.35f;
    // Half of oscillator 1's frequency, an octave below. The cap keeps h small enough for subBlep
    // and for a single subtraction at the wrap.
    const double h = std::min(0.5 * f1, 0.45);
    const bool subSilent = !(subGain > 0.0f) && !(noiseGain > 0.0f) && skipsSilentWork();
    bool subPhaseRun = false;

    // 13. The three stacks.
    bool sawOrPulse = false;
    const float driftAmount = unisonDrift * 0.0081f;
    for (int a = 0; a < 3; ++a) {
        const OscillatorParams& op = kOscillatorParams[a];
        // A skipped stack does not advance its phases; they resume where they stopped.
        if (!(pl[op.level] > 0.0f) || !frame.layouts[a])
            continue;
        const WaveChoice wc = waveChoice(a, int(pl[op.wave]));
        float g = wc.gain;
        if (pl[op.invert] > 0.5f)
            g = -g;
        double f = f1;
        float t = 0.5f;
        // The first oscillator keeps f1 and a pulse width of one half; only the other two have
        // semitone, fine and pulse width settings.
        if (a > 0) {
            // The third oscillator shares the first one's drift walk with the opposite sign, -10
            // against 8 cents, so the two move apart. The second has a walk of its own.
            const float d = a == 1 ? driftRandom[1] : driftRandom[0];
            const float cDrift = a == 1 ? 12.0f : -10.0f;
            f = 440.0 *
                std::exp2((double(d * pl[pid::Drift] * cDrift) + double((int(pl[op.octave]) - 2) * 1200) +
                           double(roundedSemitones(pl[op.semitones]) * 100) + double(pl[op.fine]) + double(P) +
                           double(frame.oscPitchMod[a]) - 6900.0) /
                          1200.0) /
                sr;
            // The setting is in percent. The limits keep the pulse from collapsing to nothing
            // under modulation.
            t = std::clamp(pl[op.pulseWidth] * 0.01f + frame.lfo1 * pl[pid::LFOToPulseWidth] * 0.45f + frame.pulseWidthMod,
                           0.03f, 0.97f);
        }
        const float detuneAmount = oscillatorDetuneAmount(pl[op.detune], F);
        // Saw and pulse are collected on their own bus because only they go through the emphasis
        // in step 14.
        const bool toScratch = wc.kind == WaveKind::Saw || wc.kind == WaveKind::Pulse;
        sawOrPulse = sawOrPulse || toScratch;
        float* dl = toScratch ? scratchL : block.left;
        float* dr = toScratch ? scratchR : block.right;
        const DrawnWaveView& view = frame.waves[a];
        DrawnTables tables;
        // Points at the first level; renderOscStack steps to the others from there, or plays
        // silence if this is null.
        tables.current = view.current ? view.current->levels[0] : nullptr;
        tables.previous = view.previous ? view.previous->levels[0] : nullptr;
        tables.fade = view.fade;
        const UnisonLayout& layout = *frame.layouts[a];
        const float S = pl[op.separation];
        if (!(S > 0.0f)) {
            renderOscStack(osc[a], 0, layout, wc.kind, g, g, t, float(f), detuneAmount, driftAmount, tables, dl, dr, n);
        } else {
            // Separation splits the stack into two copies with equal-power gains on the right: S =
            // 0.5 gives 0.707 for each. At S = 1 the left hears only the lower copy and the right
            // only the upper one.
            const float angle = float(double(S) * kPi / 2.0);
            const float cosAngle = float(remember(&separationMemo[a][0], double(angle),
                                                  [](double x) { return std::cos(float(x)); }));
            const float sinAngle = float(remember(&separationMemo[a][1], double(angle),
                                                  [](double x) { return std::sin(float(x)); }));
            // The left channel keeps its full gain from this copy. At S = 1 the two copies are
            // each about 8 cents off, in opposite directions.
            renderOscStack(osc[a], 0, layout, wc.kind, g, cosAngle * g, t, float(f * (1.0 - 0.0046 * double(S))),
                           detuneAmount, driftAmount, tables, dl, dr, n);
            // The second copy uses the other bank of phases and the mirrored pulse width, and
            // leaves the left channel alone.
            renderOscStack(osc[a], 1, layout, wc.kind, 0.0f, sinAngle * g, 1.0f - t,
                           float(f * (1.0 + 0.0046 * double(S))), detuneAmount, driftAmount, tables, dl, dr, n);
        }
        if (a == 0 && wc.kind != WaveKind::Drawn) {
            // High-pass at 0.7 x the fundamental keeps the stack's DC and rumble out.
            const float coef = 1.0f - std::exp(float(-2.0 * kPi * 0.7 * std::min(f1, 0.4)));
            float yl = highPassState[0], yr = highPassState[1];
            // The loop does the same filtering as the one below and also moves the sub
            // oscillator's phase.
            if (subSilent) {
                double p = subPhase;
                for (int k = 0; k < n; ++k) {
                    yl += (dl[k] - yl) * coef;
                    dl[k] -= yl;
                    yr += (dr[k] - yr) * coef;
                    dr[k] -= yr;
                    p += h;
                    if (p >= 1.0)
                        p -= 1.0;
                }
                subPhase = p;
                // Tells step 18 that the phase has already moved; a second pass would double its
                // speed.
                subPhaseRun = true;
            } else {
                for (int k = 0; k < n; ++k) {
                    yl += (dl[k] - yl) * coef;
                    dl[k] -= yl;
                    yr += (dr[k] - yr) * coef;
                    dr[k] -= yr;
                }
            }
            highPassState[0] = yl;
            highPassState[1] = yr;
        }
    }

    // 14. Emphasis of the saw and pulse stacks (and one sample of delay).
    if (sawOrPulse || emphasisState[0][0] != 0.0f || emphasisState[1][0] != 0.0f) {
        // Also entered when the last block left an input behind, because the filter's output lags
        // by one frame and that tail still has to be played.
        float* outs[2] = {block.left, block.right};
        const float* ins[2] = {scratchL, scratchR};
        for (int ch = 0; ch < 2; ++ch) {
            // Four frames at a time: x1 and x2 of frame k are the inputs one and two frames
            // before it, taken from the previous four inputs by shuffles.
            const float* in = ins[ch];
            float* out = outs[ch];
            float x1 = emphasisState[ch][0], x2 = emphasisState[ch][1];
            // The newest earlier input sits in the top lane, as if it had been loaded from memory
            // in order.
            __m128 before = _mm_setr_ps(0.0f, 0.0f, x2, x1);
            int k = 0;
            for (; k + 4 <= n; k += 4) {
                const __m128 now = _mm_loadu_ps(in + k);
                // Inputs two frames back: the last two of the previous vector, then the first two
                // of this one.
                const __m128 v2 = _mm_shuffle_ps(before, now, _MM_SHUFFLE(1, 0, 3, 2));
                // Moves the inputs up one lane; the next line fills the empty lowest lane with the
                // newest earlier input.
                const __m128 up = _mm_castsi128_ps(_mm_slli_si128(_mm_castps_si128(now), 4));
                const __m128 v1 = _mm_move_ss(up, _mm_shuffle_ps(before, before, _MM_SHUFFLE(3, 3, 3, 3)));
                // A symmetric three-tap filter: steady input passes with gain 1.21 - 0.21 = 1, and
                // the highest frequency with 1.21 + 0.21 = 1.42.
                const __m128 y = _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(1.21f), v1),
                                            _mm_mul_ps(_mm_set1_ps(0.105f), _mm_add_ps(v2, now)));
                _mm_storeu_ps(out + k, _mm_add_ps(_mm_loadu_ps(out + k), y));
                before = now;
            }
            // k is at least 4 here, so both indices are valid. The left-over frames and the saved
            // state continue from these inputs.
            if (k > 0) {
                x1 = in[k - 1];
                x2 = in[k - 2];
            }
            for (; k < n; ++k) {
                out[k] += 1.21f * x1 - 0.105f * (x2 + in[k]);
                x2 = x1;
                x1 = in[k];
            }
            emphasisState[ch][0] = x1;
            emphasisState[ch][1] = x2;
        }
    }

    // 15. Bridge a phase restart.
    if (restart) {
        // The offset makes the first new sample equal the last old one: 0.3 before and 0.1 now
        // give 0.2. It replaces any offset still decaying, since lastOut already contains that.
        clickOffset[0] = lastOut[0] - block.left[0];
        clickOffset[1] = lastOut[1] - block.right[0];
    }
    if (clickOffset[0] != 0.0f || clickOffset[1] != 0.0f) {
        // A time constant of 0.8 ms: at 48 kHz q is exp(-1 / 38.4) = 0.974 per sample.
        const float q = float(remember(&clickMemo, -1.0 / (sr * 0.0008), [](double x) { return std::exp(x); }));
        for (int k = 0; k < n; ++k) {
            block.left[k] += clickOffset[0];
            block.right[k] += clickOffset[1];
            clickOffset[0] *= q;
            clickOffset[1] *= q;
        }
        // Snapping to exact zero lets later blocks skip this loop.
        if (std::fabs(clickOffset[0]) + std::fabs(clickOffset[1]) < 1e-5f)
            clickOffset[0] = clickOffset[1] = 0.0f;
    }

    // 16.
    lastOut[0] = block.left[n - 1];
    lastOut[1] = block.right[n - 1];

    // 17. Filter coefficients of the block.
    prepareFilter(block, note, frame, P, E);

    // 18. Sub oscillator and noise, the same in both channels.
    double p = subPhase;
    if (subSilent) {
        // Neither sounds: only the sub oscillator's phase runs on (unless it already ran).
        if (subPhaseRun)
            return;
        // The phase runs on in silence, so the sub oscillator comes back in its normal place when
        // its level is raised.
        for (int k = 0; k < n; ++k) {
            p += h;
            if (p >= 1.0)
                p -= 1.0;
        }
        subPhase = p;
        return;
    }
    for (int k = 0; k < n; ++k) {
        float v = 0.0f;
        if (subGain > 0.0f) {
            // Distance from the falling step, half a cycle after the rising one at 0.
            double q = p - 0.5;
            if (q < 0.0)
                q += 1.0;
            // The square is +1 in the first half of the cycle. The residual is added at its rising
            // step and subtracted at the falling one.
            v = float(subBlep(p, h) + (p < 0.5 ? 1.0 : -1.0) - subBlep(q, h)) * subGain;
        }
        // Advances even when only the noise sounds; h is at most 0.45, so one subtraction is
        // enough.
        p += h;
        if (p >= 1.0)
            p -= 1.0;
        // Draws from the same seed as the drift walks, so turning the noise on changes their later
        // values.
        if (noiseGain > 0.0f)
            v += float(drawSigned(seed)) * kInv2p31 * noiseGain;
        block.left[k] += v;
        block.right[k] += v;
    }
    // Saved only on this path; the silent paths above store their own result before they return.
    subPhase = p;
}

} // namespace engine
