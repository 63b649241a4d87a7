// The voice amplifier: output high-pass, amp and filter envelopes, the pitch
// envelope's own curve, step level and attack boost, and the morph body.
#include <algorithm>
#include <cmath>
#include <immintrin.h>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/simd.h"
#include "engine/voice.h"

namespace engine {

namespace {

// Turns a share d of 0..1 into a quarter turn: the dry part gets cos and the body sin, so their
// squares add up to 1. At d = 0.5 both are 0.7071, at d = 0 the sound is all dry.
constexpr double kHalfPi = 1.5707963267948966;

inline void stepEnvelope(double& level, int32_t& stage, float attack, float decay, float release, float sustain)
{
    if (stage == kStageAttack) {
        level += double(attack) * (1.25 - level);
        if (level >= 1.0) {
            level = 1.0;
            stage = kStageDecay;
        }
    } else if (stage == kStageDecay) {
        level += double(decay) * (double(sustain) - level);
    } else {
        level -= double(release) * level;
    }
}

// What the amplifier hands the morph body player for one block.
struct BodyBlock {
    int frames;
    // Borrowed from the voice's AmpRun, so it is valid only while that run's array is alive.
    const float* exciter;
    float level;      // sin(pi/2 x Amount x Body)
    float strength;   // strike level of a note start
    float drive;      // amp level at the end of the block x step level
    float decayCap;   // seconds
};

} // namespace

namespace {

// One voice's block in the amplifier: what the samples need, worked out per block.
struct AmpRun {
    // The three pointers are borrowed from the caller's arrays and must outlive the block.
    Voice* voice;
    const VoiceBlock* block;
    const NoteInfo* note;
    // Pairs ending in 0 and 1 are the ends of a linear ramp: 0 is the value the previous block
    // finished on, 1 the value this block's last frame reaches.
    float s0, s1, boost0, boost1, dry, bodyLevel;
    float gl0, gl1, gr0, gr1;
    bool bodyOn, exciting;
    // Copies taken before the samples, because storeLane overwrites the voice's own filter
    // envelope while the pitch envelope still needs to know where the block began.
    int32_t filterStageStart;
    double filterLevelStart;
    float ic[4];                        // high-pass states ic1, ic2 left, then right
    float exciter[kVoiceBlockFrames];
};

} // namespace

namespace {

// The values every voice of a block shares in the amplifier.
struct AmpShared {
    // High-pass coefficient, damping and the precomputed divisor of its solved feedback loop. A g
    // of zero means no filtering at all.
    float g, kq, hpNorm;
    float fAtt, fDec, fRel, aAtt, aDec, aRel, fSus, aSus;
    float inv;
    int frames;
};

// Lane q of a kernel's stored lanes (lanes wide) back into its voice: the high-pass
// states (state c at ic[c * lanes + q]), both envelopes, and the exciter's samples.
inline void storeLane(AmpRun& r, int q, int lanes, const float* ic, const double* fl, const double* fst,
                      const double* al, const double* ast, const float* exciter, int frames)
{
    // Envelopes go straight into the voice, but the high-pass states stop in the run;
    // renderAmpGroup copies those into the voice afterwards. Stages travel as doubles so they can
    // share compare masks with the levels, and small whole numbers survive the round trip exactly.
    Voice& v = *r.voice;
    for (int c = 0; c < 4; ++c)
        r.ic[c] = ic[c * lanes + q];
    v.filterEnvLevel = fl[q];
    v.filterEnvStage = int32_t(fst[q]);
    v.ampLevel = al[q];
    v.ampStage = int32_t(ast[q]);
    // A run that is not exciting leaves its exciter array unwritten, so nothing may read it
    // without checking bodyOn first.
    if (r.exciting)
        for (int i = 0; i < frames; ++i)
            r.exciter[i] = exciter[i * lanes + q];
}

// The samples of n (1 .. 4G) voices: G sets of four lanes side by side, lane q of set u
// is voice 4u + q, computing what the voice computes alone in the same order (the
// envelopes as two pairs of doubles). Lanes beyond the voices repeat their set's first
// voice; their results are dropped. Each voice is then added into the bus in turn.
template <int G>
inline void ampSamples(AmpRun* rq, int n, const AmpShared& sh, float* busLeft, float* busRight)
{
    const int frames = sh.frames;
    const float g = sh.g;
    AmpRun* lane[G][4];
    int used[G];
    for (int u = 0; u < G; ++u) {
        // With five voices and G = 2 the sets use 4 and 1 lanes, and set 1 holds voice 4 four
        // times. Every set needs at least one voice of its own, since its filler lanes point at
        // its first; that is why renderAmpGroup picks two sets only above four voices.
        used[u] = std::min(4, n - 4 * u);
        for (int q = 0; q < 4; ++q)
            lane[u][q] = q < used[u] ? &rq[4 * u + q] : &rq[4 * u];
    }
    __m128 s0[G], s1[G], boost0[G], boost1[G], gl0[G], gl1[G], gr0[G], gr1[G], dry[G];
    __m128 ic[G][4];
    // A vector holds only two doubles, so each set of four lanes is split in halves: half h
    // carries lanes 2h and 2h + 1.
    __m128d fLevel[G][2], fStage[G][2], aLevel[G][2], aStage[G][2];
    // Indexed by set, channel, frame, lane, so one aligned load fetches the same frame of four
    // voices. The alignment is required by the aligned loads and stores below.
    alignas(16) float xs[G][2][kVoiceBlockFrames][4];
    for (int u = 0; u < G; ++u) {
        AmpRun* const* L = lane[u];
        auto vec = [&](float AmpRun::*field) {
            return _mm_setr_ps(L[0]->*field, L[1]->*field, L[2]->*field, L[3]->*field);
        };
        s0[u] = vec(&AmpRun::s0);
        s1[u] = vec(&AmpRun::s1);
        boost0[u] = vec(&AmpRun::boost0);
        boost1[u] = vec(&AmpRun::boost1);
        gl0[u] = vec(&AmpRun::gl0);
        gl1[u] = vec(&AmpRun::gl1);
        gr0[u] = vec(&AmpRun::gr0);
        gr1[u] = vec(&AmpRun::gr1);
        dry[u] = vec(&AmpRun::dry);
        for (int c = 0; c < 4; ++c)
            ic[u][c] = _mm_setr_ps(L[0]->ic[c], L[1]->ic[c], L[2]->ic[c], L[3]->ic[c]);
        for (int h = 0; h < 2; ++h) {
            const Voice& a = *L[2 * h]->voice;
            const Voice& b = *L[2 * h + 1]->voice;
            fLevel[u][h] = _mm_setr_pd(a.filterEnvLevel, b.filterEnvLevel);
            fStage[u][h] = _mm_setr_pd(double(a.filterEnvStage), double(b.filterEnvStage));
            aLevel[u][h] = _mm_setr_pd(a.ampLevel, b.ampLevel);
            aStage[u][h] = _mm_setr_pd(double(a.ampStage), double(b.ampStage));
        }
        // Four frames of the four lanes at a time by a transpose.
        const int whole = frames & ~3;
        for (int c = 0; c < 2; ++c) {
            const float* in[4];
            for (int q = 0; q < 4; ++q)
                in[q] = c == 0 ? L[q]->block->left : L[q]->block->right;
            for (int i = 0; i < whole; i += 4) {
                __m128 r0 = _mm_loadu_ps(in[0] + i), r1 = _mm_loadu_ps(in[1] + i);
                __m128 r2 = _mm_loadu_ps(in[2] + i), r3 = _mm_loadu_ps(in[3] + i);
                // Before this each row is one voice over four frames; after it each row is one
                // frame over four voices, the layout the sample loop reads.
                _MM_TRANSPOSE4_PS(r0, r1, r2, r3);
                _mm_store_ps(xs[u][c][i], r0);
                _mm_store_ps(xs[u][c][i + 1], r1);
                _mm_store_ps(xs[u][c][i + 2], r2);
                _mm_store_ps(xs[u][c][i + 3], r3);
            }
            // The frames left over when the block is not a multiple of four: 30 frames give 28 by
            // transpose and 2 here, so no input is read past its end.
            for (int i = whole; i < frames; ++i)
                for (int q = 0; q < 4; ++q)
                    xs[u][c][i][q] = in[q][i];
        }
    }
    // Three outputs per set: left, right and the mono exciter for the body.
    alignas(16) float outs[G][3][kVoiceBlockFrames][4];

    const __m128 gv = _mm_set1_ps(g), kqv = _mm_set1_ps(sh.kq), normv = _mm_set1_ps(sh.hpNorm);
    const __m128 two = _mm_set1_ps(2.0f);
    auto highPass = [&](__m128 x, __m128& ic1, __m128& ic2) {
        // A trapezoidal state-variable filter: v1 is the band output and v2 the low output, and
        // the high-pass is what remains of x. With g = 1, empty states and x = 1, normv is 0.2929,
        // v1 and v2 are both 0.2929 and the result is 1 - 0.4142 - 0.2929 = 0.2929.
        const __m128 v1 = _mm_mul_ps(_mm_add_ps(ic1, _mm_mul_ps(gv, _mm_sub_ps(x, ic2))), normv);
        const __m128 v2 = _mm_add_ps(ic2, _mm_mul_ps(gv, v1));
        // Both states may change only now, since v1 and v2 are worked out from the old ones.
        ic1 = _mm_sub_ps(_mm_mul_ps(two, v1), ic1);
        ic2 = _mm_sub_ps(_mm_mul_ps(two, v2), ic2);
        return _mm_sub_ps(_mm_sub_ps(x, _mm_mul_ps(kqv, v1)), v2);
    };
    // One envelope step of two lanes: attack (to 1, then stage 1), decay and sustain,
    // or release, by each lane's stage.
    auto envelope = [](__m128d& level, __m128d& stage, double attack, double decay, double release,
                       double sustain) {
        const __m128d one = _mm_set1_pd(1.0);
        // The attack aims at 1.25 rather than 1, so the curve crosses 1 in finite time instead of
        // creeping towards it. With a coefficient of 0.1, a level of 0.95 goes to 0.98, then to
        // 1.007, which is cut to 1 and ends the attack.
        __m128d att = _mm_add_pd(level, _mm_mul_pd(_mm_set1_pd(attack), _mm_sub_pd(_mm_set1_pd(1.25), level)));
        const __m128d reached = _mm_cmpge_pd(att, one);
        att = _mm_or_pd(_mm_and_pd(reached, one), _mm_andnot_pd(reached, att));
        const __m128d dec = _mm_add_pd(level, _mm_mul_pd(_mm_set1_pd(decay), _mm_sub_pd(_mm_set1_pd(sustain), level)));
        const __m128d rel = _mm_sub_pd(level, _mm_mul_pd(_mm_set1_pd(release), level));
        // Stages are compared with the literals 0 for attack and 1 for decay, and anything else
        // counts as release. Renumbering the stage constants would silently break this kernel and
        // the wide one.
        const __m128d isAttack = _mm_cmpeq_pd(stage, _mm_setzero_pd());
        const __m128d isDecay = _mm_cmpeq_pd(stage, one);
        const __m128d other = _mm_or_pd(_mm_and_pd(isDecay, dec), _mm_andnot_pd(isDecay, rel));
        // All three candidates are computed for every lane and the masks pick one, so voices in
        // different stages can share a vector without a branch.
        level = _mm_or_pd(_mm_and_pd(isAttack, att), _mm_andnot_pd(isAttack, other));
        const __m128d attackStage = _mm_and_pd(reached, one);   // 1 where it reached 1, else 0
        // Only the step from attack to decay happens here. A lane outside the attack keeps its
        // stage, so release has to be set on the voice before the block.
        stage = _mm_or_pd(_mm_and_pd(isAttack, attackStage), _mm_andnot_pd(isAttack, stage));
    };

    for (int i = 0; i < frames; ++i) {
        // Counting from i + 1 makes the first frame move off the old value and the last one land
        // on the new: with 64 frames the position runs from 1/64 to 1. The next block then starts
        // where this one ended, without a jump.
        const __m128 pos = _mm_set1_ps(float(i + 1) * sh.inv);
        for (int u = 0; u < G; ++u) {
            __m128 xl = _mm_load_ps(xs[u][0][i]);
            __m128 xr = _mm_load_ps(xs[u][1][i]);
            // With a zero coefficient the input passes unchanged and the filter states keep their
            // values.
            if (g > 0.0f) {
                xl = highPass(xl, ic[u][0], ic[u][1]);
                xr = highPass(xr, ic[u][2], ic[u][3]);
            }
            for (int h = 0; h < 2; ++h) {
                // The filter envelope does not touch the amplifier's output; it is advanced here
                // frame by frame so that its stored level and stage stay in step with the amp
                // envelope.
                envelope(fLevel[u][h], fStage[u][h], double(sh.fAtt), double(sh.fDec), double(sh.fRel),
                         double(sh.fSus));
                envelope(aLevel[u][h], aStage[u][h], double(sh.aAtt), double(sh.aDec), double(sh.aRel),
                         double(sh.aSus));
            }
            // The amp level is taken after this frame's envelope step. Each conversion leaves two
            // floats in the low half, and the move joins the halves into lanes 0 to 3.
            const __m128 amp = _mm_movelh_ps(_mm_cvtpd_ps(aLevel[u][0]), _mm_cvtpd_ps(aLevel[u][1]));
            const __m128 boost = _mm_add_ps(boost0[u], _mm_mul_ps(_mm_sub_ps(boost1[u], boost0[u]), pos));
            const __m128 level =
                _mm_mul_ps(_mm_mul_ps(boost, _mm_add_ps(s0[u], _mm_mul_ps(_mm_sub_ps(s1[u], s0[u]), pos))), amp);
            const __m128 gl = _mm_add_ps(gl0[u], _mm_mul_ps(_mm_sub_ps(gl1[u], gl0[u]), pos));
            const __m128 gr = _mm_add_ps(gr0[u], _mm_mul_ps(_mm_sub_ps(gr1[u], gr0[u]), pos));
            // The order of the products matters: the wide kernel multiplies in the same order, and
            // regrouping either one changes the rounding, so a voice would sound different bits
            // depending on its group.
            _mm_store_ps(outs[u][0][i], _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(gl, xl), level), dry[u]));
            _mm_store_ps(outs[u][1][i], _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(gr, xr), level), dry[u]));
            // The exciter is the filtered mono half-sum with step, boost and amp level, but
            // without channel gains or the dry share. Turning the body up therefore does not
            // weaken what drives it.
            _mm_store_ps(outs[u][2][i], _mm_mul_ps(_mm_mul_ps(_mm_add_ps(xl, xr), _mm_set1_ps(0.5f)), level));
        }
    }

    for (int u = 0; u < G; ++u) {
        alignas(16) float t[4][4];
        for (int c = 0; c < 4; ++c)
            _mm_store_ps(t[c], ic[u][c]);
        alignas(16) double fl[4], fst[4], al[4], ast[4];
        for (int h = 0; h < 2; ++h) {
            _mm_store_pd(fl + 2 * h, fLevel[u][h]);
            _mm_store_pd(fst + 2 * h, fStage[u][h]);
            _mm_store_pd(al + 2 * h, aLevel[u][h]);
            _mm_store_pd(ast + 2 * h, aStage[u][h]);
        }
        // Stops at the set's real voices, because the filler lanes have no run of their own to
        // write to.
        for (int q = 0; q < used[u]; ++q)
            storeLane(rq[4 * u + q], q, 4, t[0], fl, fst, al, ast, outs[u][2][0], frames);
    }
    // Into the bus voice after voice, as each voice alone adds itself.
    for (int i = 0; i < frames; ++i) {
        // Float addition depends on its order, so voices are added singly in voice order rather
        // than summed per vector first. This keeps the bus identical however the voices are
        // grouped.
        float l = busLeft[i], rr = busRight[i];
        for (int u = 0; u < G; ++u)
            for (int q = 0; q < used[u]; ++q) {
                l += outs[u][0][i][q];
                rr += outs[u][1][i][q];
            }
        busLeft[i] = l;
        busRight[i] = rr;
    }
}

#pragma GCC push_options
#pragma GCC target("avx2")

// The samples of n (1 .. 8) voices in eight lanes (AVX2), lane q voice q, the envelopes
// as two vectors of four doubles: each lane computes what ampSamples computes for its
// voice, operation for operation, so both give the same bits. Lanes beyond the voices
// repeat the first voice; their results are dropped.
__attribute__((target("avx2"))) void ampSamplesWide(AmpRun* rq, int n, const AmpShared& sh, float* busLeft,
                                                   float* busRight)
{
    // Products and sums must stay separate instructions here. A fused multiply-add rounds once
    // instead of twice and would end the bit match with ampSamples.
    const int frames = sh.frames;
    const float g = sh.g;
    AmpRun* L[8];
    for (int q = 0; q < 8; ++q)
        L[q] = q < n ? &rq[q] : &rq[0];
    auto vec = [&](float AmpRun::*field) {
        return _mm256_setr_ps(L[0]->*field, L[1]->*field, L[2]->*field, L[3]->*field, L[4]->*field, L[5]->*field,
                              L[6]->*field, L[7]->*field);
    };
    const __m256 s0 = vec(&AmpRun::s0), s1 = vec(&AmpRun::s1);
    const __m256 boost0 = vec(&AmpRun::boost0), boost1 = vec(&AmpRun::boost1);
    const __m256 gl0 = vec(&AmpRun::gl0), gl1 = vec(&AmpRun::gl1);
    const __m256 gr0 = vec(&AmpRun::gr0), gr1 = vec(&AmpRun::gr1);
    const __m256 dry = vec(&AmpRun::dry);
    __m256 ic[4];
    for (int c = 0; c < 4; ++c)
        ic[c] = _mm256_setr_ps(L[0]->ic[c], L[1]->ic[c], L[2]->ic[c], L[3]->ic[c], L[4]->ic[c], L[5]->ic[c],
                               L[6]->ic[c], L[7]->ic[c]);
    // Four doubles per vector: half h carries lanes 4h to 4h + 3.
    __m256d fLevel[2], fStage[2], aLevel[2], aStage[2];
    for (int h = 0; h < 2; ++h) {
        const Voice& a = *L[4 * h]->voice;
        const Voice& b = *L[4 * h + 1]->voice;
        const Voice& c = *L[4 * h + 2]->voice;
        const Voice& d = *L[4 * h + 3]->voice;
        fLevel[h] = _mm256_setr_pd(a.filterEnvLevel, b.filterEnvLevel, c.filterEnvLevel, d.filterEnvLevel);
        fStage[h] = _mm256_setr_pd(double(a.filterEnvStage), double(b.filterEnvStage), double(c.filterEnvStage),
                                   double(d.filterEnvStage));
        aLevel[h] = _mm256_setr_pd(a.ampLevel, b.ampLevel, c.ampLevel, d.ampLevel);
        aStage[h] = _mm256_setr_pd(double(a.ampStage), double(b.ampStage), double(c.ampStage), double(d.ampStage));
    }
    // The inputs, four frames of eight lanes at a time by two transposes.
    alignas(32) float xs[2][kVoiceBlockFrames][8];
    const int whole = frames & ~3;
    for (int c = 0; c < 2; ++c) {
        const float* in[8];
        for (int q = 0; q < 8; ++q)
            in[q] = c == 0 ? L[q]->block->left : L[q]->block->right;
        for (int i = 0; i < whole; i += 4) {
            __m128 a0 = _mm_loadu_ps(in[0] + i), a1 = _mm_loadu_ps(in[1] + i);
            __m128 a2 = _mm_loadu_ps(in[2] + i), a3 = _mm_loadu_ps(in[3] + i);
            __m128 b0 = _mm_loadu_ps(in[4] + i), b1 = _mm_loadu_ps(in[5] + i);
            __m128 b2 = _mm_loadu_ps(in[6] + i), b3 = _mm_loadu_ps(in[7] + i);
            _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
            _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
            // The first argument is the upper half, so voices 4 to 7 go above voices 0 to 3 and
            // lane q stays voice q.
            _mm256_store_ps(xs[c][i], _mm256_set_m128(b0, a0));
            _mm256_store_ps(xs[c][i + 1], _mm256_set_m128(b1, a1));
            _mm256_store_ps(xs[c][i + 2], _mm256_set_m128(b2, a2));
            _mm256_store_ps(xs[c][i + 3], _mm256_set_m128(b3, a3));
        }
        for (int i = whole; i < frames; ++i)
            for (int q = 0; q < 8; ++q)
                xs[c][i][q] = in[q][i];
    }
    alignas(32) float outs[3][kVoiceBlockFrames][8];

    const __m256 gv = _mm256_set1_ps(g), kqv = _mm256_set1_ps(sh.kq), normv = _mm256_set1_ps(sh.hpNorm);
    const __m256 two = _mm256_set1_ps(2.0f);
    auto highPass = [&](__m256 x, __m256& ic1, __m256& ic2) {
        const __m256 v1 = _mm256_mul_ps(_mm256_add_ps(ic1, _mm256_mul_ps(gv, _mm256_sub_ps(x, ic2))), normv);
        const __m256 v2 = _mm256_add_ps(ic2, _mm256_mul_ps(gv, v1));
        ic1 = _mm256_sub_ps(_mm256_mul_ps(two, v1), ic1);
        ic2 = _mm256_sub_ps(_mm256_mul_ps(two, v2), ic2);
        return _mm256_sub_ps(_mm256_sub_ps(x, _mm256_mul_ps(kqv, v1)), v2);
    };
    const __m256d one = _mm256_set1_pd(1.0), quarterMore = _mm256_set1_pd(1.25), zero = _mm256_setzero_pd();
    auto envelope = [&](__m256d& level, __m256d& stage, __m256d attack, __m256d decay, __m256d release,
                        __m256d sustain) {
        __m256d att = _mm256_add_pd(level, _mm256_mul_pd(attack, _mm256_sub_pd(quarterMore, level)));
        // Gives an all-ones mask in lanes whose attack reached 1. The mask both cuts the level to
        // exactly 1 and, ANDed with one, becomes the new stage number.
        const __m256d reached = _mm256_cmp_pd(att, one, _CMP_GE_OS);
        att = _mm256_or_pd(_mm256_and_pd(reached, one), _mm256_andnot_pd(reached, att));
        const __m256d dec = _mm256_add_pd(level, _mm256_mul_pd(decay, _mm256_sub_pd(sustain, level)));
        const __m256d rel = _mm256_sub_pd(level, _mm256_mul_pd(release, level));
        const __m256d isAttack = _mm256_cmp_pd(stage, zero, _CMP_EQ_OQ);
        const __m256d isDecay = _mm256_cmp_pd(stage, one, _CMP_EQ_OQ);
        const __m256d other = _mm256_or_pd(_mm256_and_pd(isDecay, dec), _mm256_andnot_pd(isDecay, rel));
        level = _mm256_or_pd(_mm256_and_pd(isAttack, att), _mm256_andnot_pd(isAttack, other));
        const __m256d attackStage = _mm256_and_pd(reached, one);
        stage = _mm256_or_pd(_mm256_and_pd(isAttack, attackStage), _mm256_andnot_pd(isAttack, stage));
    };
    const __m256d fA = _mm256_set1_pd(double(sh.fAtt)), fD = _mm256_set1_pd(double(sh.fDec));
    const __m256d fR = _mm256_set1_pd(double(sh.fRel)), fS = _mm256_set1_pd(double(sh.fSus));
    const __m256d aA = _mm256_set1_pd(double(sh.aAtt)), aD = _mm256_set1_pd(double(sh.aDec));
    const __m256d aR = _mm256_set1_pd(double(sh.aRel)), aS = _mm256_set1_pd(double(sh.aSus));

    for (int i = 0; i < frames; ++i) {
        const __m256 pos = _mm256_set1_ps(float(i + 1) * sh.inv);
        __m256 xl = _mm256_load_ps(xs[0][i]);
        __m256 xr = _mm256_load_ps(xs[1][i]);
        if (g > 0.0f) {
            xl = highPass(xl, ic[0], ic[1]);
            xr = highPass(xr, ic[2], ic[3]);
        }
        for (int h = 0; h < 2; ++h) {
            envelope(fLevel[h], fStage[h], fA, fD, fR, fS);
            envelope(aLevel[h], aStage[h], aA, aD, aR, aS);
        }
        // As with the inputs, the upper half comes first: aLevel[1] holds voices 4 to 7.
        const __m256 amp = _mm256_set_m128(_mm256_cvtpd_ps(aLevel[1]), _mm256_cvtpd_ps(aLevel[0]));
        const __m256 boost = _mm256_add_ps(boost0, _mm256_mul_ps(_mm256_sub_ps(boost1, boost0), pos));
        const __m256 level =
            _mm256_mul_ps(_mm256_mul_ps(boost, _mm256_add_ps(s0, _mm256_mul_ps(_mm256_sub_ps(s1, s0), pos))), amp);
        const __m256 gl = _mm256_add_ps(gl0, _mm256_mul_ps(_mm256_sub_ps(gl1, gl0), pos));
        const __m256 gr = _mm256_add_ps(gr0, _mm256_mul_ps(_mm256_sub_ps(gr1, gr0), pos));
        _mm256_store_ps(outs[0][i], _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(gl, xl), level), dry));
        _mm256_store_ps(outs[1][i], _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(gr, xr), level), dry));
        _mm256_store_ps(outs[2][i], _mm256_mul_ps(_mm256_mul_ps(_mm256_add_ps(xl, xr), _mm256_set1_ps(0.5f)), level));
    }

    alignas(32) float t[4][8];
    for (int c = 0; c < 4; ++c)
        _mm256_store_ps(t[c], ic[c]);
    alignas(32) double fl[8], fst[8], al[8], ast[8];
    for (int h = 0; h < 2; ++h) {
        _mm256_store_pd(fl + 4 * h, fLevel[h]);
        _mm256_store_pd(fst + 4 * h, fStage[h]);
        _mm256_store_pd(al + 4 * h, aLevel[h]);
        _mm256_store_pd(ast + 4 * h, aStage[h]);
    }
    // State c of voice q sits at t[c][q], which storeLane reads as a flat array with a stride of
    // 8.
    for (int q = 0; q < n; ++q)
        storeLane(rq[q], q, 8, t[0], fl, fst, al, ast, outs[2][0], frames);
    // Into the bus voice after voice, as each voice alone adds itself.
    for (int i = 0; i < frames; ++i) {
        float l = busLeft[i], rr = busRight[i];
        for (int q = 0; q < n; ++q) {
            l += outs[0][i][q];
            rr += outs[1][i][q];
        }
        busLeft[i] = l;
        busRight[i] = rr;
    }
}

#pragma GCC pop_options

} // namespace

bool Voice::renderAmp(const VoiceBlock& block, float* busLeft, float* busRight, float* bypassLeft, float* bypassRight,
                      int frames, const NoteInfo& note, const ControlFrame& frame)
{
    // A single voice runs as a group of one, so it shares every line of the group path. The result
    // tells whether anything was added to the bypass buffers.
    Voice* self = this;
    const VoiceBlock* b = &block;
    const NoteInfo* n = &note;
    bool used = false;
    renderAmpGroup(&self, &b, &n, 1, busLeft, busRight, bypassLeft, bypassRight, frames, frame, &used);
    return used;
}

void renderAmpGroup(Voice* const* voices, const VoiceBlock* const* blocks, const NoteInfo* const* notes, int count,
                    float* busLeft, float* busRight, float* bypassLeft, float* bypassRight, int frames,
                    const ControlFrame& frame, bool* bypassUsed)
{
    // Works in three passes: per-voice values are gathered into runs, the kernels render up to
    // eight runs at a time into the bus, then each voice gets its filter states back, moves its
    // pitch envelope, plays its body into the bypass and may end. Buses and bypass are added to,
    // not cleared. Frames must be 1 to kVoiceBlockFrames, the size of the local buffers.
    const float* pl = frame.plain;
    const double fs = frame.sampleRate;
    const float inv = 1.0f / float(frames);
    AmpRun runs[kMaxAmpGroup];
    // Voices past kMaxAmpGroup are not rendered and their bypassUsed entries are not written, so
    // larger sets must be split by the caller.
    count = std::min(count, kMaxAmpGroup);

    // Per voice, before the samples: step level, attack boost, body share, gain ramps.
    for (int q = 0; q < count; ++q) {
        AmpRun& r = runs[q];
        Voice& v = *voices[q];
        const NoteInfo& note = *notes[q];
        r.voice = &v;
        r.block = blocks[q];
        r.note = &note;

        // Step level and attack boost for the block.
        r.s0 = v.stepLevel;
        // Covers half the remaining distance per block, which smooths a step change: from 0 to a
        // target of 1 the blocks end at 0.5, 0.75 and 0.875.
        v.stepLevel += 0.5f * (v.stepLevelTarget - v.stepLevel);
        r.s1 = v.stepLevel;
        // A restarted note begins with the full boost whatever was left of the last one.
        const float e = v.envRestart ? 1.0f : v.attackBoost;
        // Decay over the block with a time constant of 28 ms, independent of block size and sample
        // rate. At 48 kHz, 64 frames give exp(-64 / 1344), about 0.953.
        const float h =
            float(remember(&v.boostMemo, -double(frames) / (0.028 * fs), [](double x) { return std::exp(x); }));
        v.attackBoost = h * e;
        const float boostAmount = frame.attackMacro;
        // The boost rides above 1 and fades back to it. A new note with an amount of 0.5 starts at
        // 1.5 and ends such a block at about 1.477.
        r.boost0 = 1.0f + e * boostAmount;
        r.boost1 = 1.0f + h * e * boostAmount;

        // Morph body share.
        const int morphMode = int(pl[pid::MorphMode]);
        const float d = (morphMode == 1 || morphMode == 2) ? pl[pid::MorphAmount] * pl[pid::MorphBody] : 0.0f;
        // Without a model that has modes, the body stays off and dry stays 1, so the voice keeps
        // its full level.
        r.bodyOn = frame.body && frame.body->modeCount > 0 && d > 0.0f;
        r.dry = r.bodyOn
                    ? float(remember(&v.bodyShareMemo[0], kHalfPi * double(d), [](double x) { return std::cos(x); }))
                    : 1.0f;
        r.bodyLevel = r.bodyOn
                          ? float(remember(&v.bodyShareMemo[1], kHalfPi * double(d), [](double x) { return std::sin(x); }))
                          : 0.0f;
        r.exciting = r.bodyOn || !skipsSilentWork();   // only the body reads the exciter

        // Per-channel gains ramp from the previous block's to this block's.
        r.gl0 = v.noteInfo.gainLeft * frame.prevModGainLeft;
        r.gl1 = note.gainLeft * frame.modGainLeft;
        r.gr0 = v.noteInfo.gainRight * frame.prevModGainRight;
        r.gr1 = note.gainRight * frame.modGainRight;

        r.filterStageStart = v.filterEnvStage;
        r.filterLevelStart = v.filterEnvLevel;
        for (int c = 0; c < 4; ++c)
            r.ic[c] = v.outputHighPass[c];
    }

    AmpShared sh;
    sh.g = frame.highPassCoeff;
    // The square root of 2 as damping gives a Butterworth response, flat above the cutoff without
    // a resonant peak.
    sh.kq = 1.4142f;
    // The filter's output feeds back within the same sample; this factor is that equation solved
    // once, so the kernels need no division per sample.
    sh.hpNorm = 1.0f / (1.0f + sh.g * (sh.g + sh.kq));
    sh.fAtt = frame.filterAttackCoeff;
    sh.fDec = frame.filterDecayCoeff;
    sh.fRel = frame.filterReleaseCoeff;
    sh.aAtt = frame.ampAttackCoeff;
    sh.aDec = frame.ampDecayCoeff;
    sh.aRel = frame.ampReleaseCoeff;
    sh.fSus = pl[pid::FilterSustain];
    sh.aSus = pl[pid::AmpSustain];
    sh.inv = inv;
    sh.frames = frames;

    // The samples, eight voices at a time: in eight lanes on AVX2, else as two independent
    // sets of four lanes (the high-pass and envelope recursions run as twice the chains).
    // Four voices or fewer take one set of four lanes: the eight-lane kernel would run
    // half its lanes on copies.
    for (int first = 0; first < count; first += 8) {
        // Twelve voices make a group of 8 and one of 4, and the second takes the single four-lane
        // set.
        const int n = std::min(8, count - first);
        if (wideKernels() && n > 4)
            ampSamplesWide(runs + first, n, sh, busLeft, busRight);
        else if (n > 4)
            ampSamples<2>(runs + first, n, sh, busLeft, busRight);
        else
            ampSamples<1>(runs + first, n, sh, busLeft, busRight);
    }

    // After the samples, voice by voice.
    for (int q = 0; q < count; ++q) {
        const AmpRun& r = runs[q];
        Voice& v = *r.voice;
        const NoteInfo& note = *r.note;
        for (int c = 0; c < 4; ++c)
            v.outputHighPass[c] = r.ic[c];

        // The pitch envelope follows the filter attack, then falls at the filter decay rate.
        if (pl[pid::EnvelopeToPitch] != 0.0f) {
            // The block began after the attack, so one power stands for a decay towards 0 at every
            // frame: a coefficient of 0.01 over 64 frames leaves about 0.526. The filter's sustain
            // level plays no part, and release falls at this rate too.
            if (r.filterStageStart != kStageAttack) {
                v.pitchEnvLevel *= std::pow(1.0 - double(sh.fDec), double(frames));
            } else if (v.filterEnvStage != kStageAttack) {
                // The attack ended within this block, so the pitch envelope is set to its peak and
                // starts falling with the next block.
                v.pitchEnvLevel = 1.0;
            } else if (r.filterLevelStart < 1.0) {
                const double p = v.pitchEnvLevel;
                // Covers the same fraction of its remaining way to 1 as the filter envelope did.
                // If that went from 0.2 to 0.6, half of its way, a pitch level of 0.4 goes to 0.7.
                // The check above keeps the divisor from being zero.
                v.pitchEnvLevel = p + (v.filterEnvLevel - r.filterLevelStart) * (1.0 - p) / (1.0 - r.filterLevelStart);
            }
        }

        bool bypass = false;
        if (r.bodyOn) {
            BodyBlock b;
            b.frames = frames;
            b.exciter = r.exciter;
            b.level = r.bodyLevel;
            // The floor keeps even a note of zero velocity striking the body at 0.05.
            b.strength = std::clamp(r.s1 * note.velocity, 0.05f, 1.0f);
            b.drive = float(v.ampLevel) * r.s1;
            // Once released, the body may ring no longer than a time tied to the amp release: a
            // setting of 200 gives 0.22 s, and very short settings are held at 0.04 s. Before
            // release, 99 s is in effect no cap.
            b.decayCap = v.ampStage == kStageRelease ? std::max(0.04f, 0.0011f * pl[pid::AmpRelease]) : 99.0f;
            float bl[kVoiceBlockFrames] = {}, br[kVoiceBlockFrames] = {};
            const BodyModel& model = *frame.body;
            // The strike has to come before render, and envRestart must still be set at this
            // point.
            if (v.envRestart)
                v.body.start(model, b.strength, v.phaseSeed, fs);
            v.body.render(model, b.exciter, bl, br, frames, v.pitchHz, fs, b.level, pl[pid::MorphStrike],
                          pl[pid::MorphGrain], b.drive, b.decayCap, pl[pid::MorphToneShift], v.phaseSeed);
            for (int i = 0; i < frames; ++i) {
                const float pos = float(i + 1) * inv;
                // Follows the same gain ramp as the kernels, so body and dry sound keep the same
                // stereo position. Amp level and body share are not applied here because render
                // already receives them.
                bypassLeft[i] += (r.gl0 + (r.gl1 - r.gl0) * pos) * bl[i];
                bypassRight[i] += (r.gr0 + (r.gr1 - r.gr0) * pos) * br[i];
            }
            bypass = true;
        }

        // Cleared only after the boost and the body strike have both read it, so a restart acts
        // for exactly one block.
        v.envRestart = 0;
        v.noteInfo = note;

        // A voice ends only when released and below about -90 dB, and a body still ringing holds
        // it open. With the body off its level is ignored, so a stale value cannot keep the voice
        // alive.
        if (v.released && v.ampLevel < 0.00003 && !(r.bodyOn && v.body.level > 0.00002f))
            v.active = 0;
        bypassUsed[q] = bypass;
    }
}

} // namespace engine
