/*
 * Turns a stereo block into a reverb tail and mixes it back in place. Each sample passes a
 * pre-delay and band limiting, is spread over eight lanes, and goes through three diffuser stages
 * into eight modulated delay lines that feed each other through a Hadamard matrix. Delays, gains
 * and filter coefficients are worked out once per block from the settings, while the sample loop
 * runs on local copies that are written back at the end. setBaseLengths has to run before process
 * and after a rate change; reset empties the rings and makes the next block jump to its settings
 * instead of gliding.
 */
#include "engine/fx/reverb.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "engine/fx/fx_rack.h"

namespace engine {

const float kReverbLineSeconds[8] = {0.0317f, 0.0373f, 0.0419f, 0.0471f,
                                     0.0539f, 0.0593f, 0.0671f, 0.0737f};
// Positions within a stage, scaled by kReverbTapScales: 0.964 in stage 0 is 0.964 x 5 = 4.82 ms at
// size factor 1 and about 7.7 ms at the largest factor, 1.6. A larger tap or scale needs a
// matching kDiffuserSeconds.
const float kReverbTaps[3][8] = {
    {0.052f, 0.187f, 0.334f, 0.441f, 0.588f, 0.672f, 0.851f, 0.964f},
    {0.031f, 0.214f, 0.289f, 0.467f, 0.541f, 0.738f, 0.806f, 0.991f},
    {0.083f, 0.146f, 0.371f, 0.402f, 0.617f, 0.693f, 0.874f, 0.942f},
};
const float kReverbTapScales[3] = {5.0f, 13.0f, 31.0f};

namespace {
constexpr float kDiffuserSeconds[3] = {0.00825f, 0.02145f, 0.05115f};
// Scales the order-8 Hadamard transform so that it keeps the energy of the eight lanes. In the
// feedback path this leaves the decay to the line gains and the damping.
constexpr float kHalfSqrt2 = 0.35355338f;  // 1 / sqrt(8)
// Signs of the diffuser outputs: (lo, hi) per stage.
constexpr float kLo[3][4] = {{1, -1, -1, 1}, {-1, -1, 1, 1}, {1, -1, -1, 1}};
constexpr float kHi[3][4] = {{-1, -1, 1, 1}, {1, -1, -1, 1}, {-1, -1, 1, 1}};

// The order-4 Hadamard transform of the four lanes, as pair sums and differences:
// (e0+e1, e0-e1, e2+e3, e2-e3), then (s01+s23, d01+d23, s01-s23, d01-d23). A
// difference is taken as the sum with the lane times -1, which gives the same bits.
inline __m128 hadamard4(__m128 e) {
    // Worked through, (1, 2, 3, 4) gives s = (3, -1, 7, -1) and then (10, -2, -4, 0). The result
    // is not normalised, so callers apply kHalfSqrt2 after joining two halves.
    const __m128 signOdd = _mm_setr_ps(1.0f, -1.0f, 1.0f, -1.0f);
    const __m128 signHigh = _mm_setr_ps(1.0f, 1.0f, -1.0f, -1.0f);
    const __m128 even = _mm_shuffle_ps(e, e, _MM_SHUFFLE(2, 2, 0, 0));
    const __m128 odd = _mm_shuffle_ps(e, e, _MM_SHUFFLE(3, 3, 1, 1));
    const __m128 s = _mm_add_ps(even, _mm_mul_ps(odd, signOdd));
    const __m128 first = _mm_shuffle_ps(s, s, _MM_SHUFFLE(1, 0, 1, 0));
    const __m128 second = _mm_shuffle_ps(s, s, _MM_SHUFFLE(3, 2, 3, 2));
    return _mm_add_ps(first, _mm_mul_ps(second, signHigh));
}

// Moves a delay by at most one sample per call, which is once per block, so a size change slides
// the taps instead of making them jump.
inline int32_t stepTowards(int32_t v, int32_t target) {
    return v < target ? v + 1 : (v > target ? v - 1 : v);
}
}  // namespace

// The line times are in seconds; the network needs room for 1.6 times its base
// length plus the read modulation.
int32_t reverbLineLength(float sr, int k) {
    return int32_t(1.7f * sr * kReverbLineSeconds[k]) + 64;
}
int32_t reverbDiffuserLength(float sr, int s) { return int32_t(kDiffuserSeconds[s] * sr) + 2; }
int32_t reverbPreDelayLength(float sr) { return int32_t(0.03f * sr); }

// The gain cache does not compare baseLength, so its flag has to be cleared here or process would
// keep gains for the old lengths. With the initial zero lengths the read distance would be the
// modulation alone, which goes negative.
void Reverb::setBaseLengths(float sr) {
    for (int k = 0; k < 8; ++k) baseLength[k] = sr * kReverbLineSeconds[k];
    gainsKnown = 0;
    toneKnown = 0;
}

// The cached gains and coefficients stay, as they depend on settings and not on audio. The
// modulation phases also run on.
void Reverb::reset() {
    for (auto& l : line) l.clear();
    preL.clear();
    preR.clear();
    for (auto& d : diffuser) d.clear();
    for (float& d : damp) d = 0;
    shelfL[0] = shelfL[1] = shelfR[0] = shelfR[1] = 0;
    toneL = toneR = lowCutL = lowCutR = 0;
    first = 1;
}

void Reverb::process(const FxRack& rack, float* left, float* right, int frames, float size,
                     float decay, float damping, float air, float wet) {
    // Leaves before any state changes, and keeps the division by frames below from seeing zero.
    if (frames <= 0) return;
    const float sr = rack.sampleRate;
    // Maps size 0..1 to a factor of 0.4..1.6. The upper end is what the ring lengths are planned
    // for, so size must not exceed 1.
    const float S = 1.2f * size + 0.4f;
    if (first)
        sizeSmoothed = S;
    else
        sizeSmoothed += 0.02f * (S - sizeSmoothed);

    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 8; ++k) {
            // Since 5 and 8 share no factor, the index visits each of the eight taps once per
            // stage, in a different order: stage 1 takes 3, 0, 5, 2, 7, 4, 1, 6.
            const float ms = kReverbTaps[s][(5 * k + 3 * s) % 8] * kReverbTapScales[s];
            // The loop reads after advancing the write position, so a tap of 1 is the newest
            // frame. A tap of 0 would land on the oldest one instead.
            const int32_t target = std::max(int32_t(ms * S * 0.001f * sr), int32_t(1));
            tap[s][k] = first ? target : stepTowards(tap[s][k], target);
        }
    }
    // Runs from 3 ms at size 0 to 12 ms at size 1, about 145 and 577 samples at 48 kHz. The extra
    // 1 is there for the same reason as the minimum tap.
    const int32_t preTarget = int32_t((9.0f * size + 3.0f) * 0.001f * sr) + 1;
    preDelay = first ? preTarget : stepTowards(preDelay, preTarget);

    phaseA += 0.41f * float(frames) / sr;
    phaseA -= std::floor(phaseA);
    phaseB += 0.67f * float(frames) / sr;
    phaseB -= std::floor(phaseB);
    const float sA = std::sin(6.2832f * phaseA), cA = std::cos(6.2832f * phaseA);
    const float sB = std::sin(6.2832f * phaseB), cB = std::cos(6.2832f * phaseB);
    // Sines and cosines of two slow phases, with both signs, spread the eight lines over different
    // points of the sweep so that they do not all stretch together.
    const float mod[8] = {sA, cB, -cA, -sB, cA, sB, -sA, -cB};
    const float decaySr = std::max(decay, 0.01f) * sr;
    float read[8], step[8];
    for (int k = 0; k < 8; ++k) {
        // The modulation swings each line by 0.34 ms, about 16 samples at 48 kHz. The read
        // distance ramps linearly to this target over the block, which avoids steps at block
        // edges.
        const float target = baseLength[k] * sizeSmoothed + mod[k] * 0.00034f * sr;
        // Starts from the stored target rather than the value the loop reached by adding steps, so
        // rounding errors do not build up over blocks.
        read[k] = first ? target : readTarget[k];
        step[k] = (target - read[k]) / float(frames);
        readTarget[k] = target;
    }
    // The line gains and the filter coefficients only change with their settings (the
    // size settles on a fixed value), so they are worked out again only then.
    if (!gainsKnown || gainSize != sizeSmoothed || gainDecay != decaySr) {
        // Gives each line the loss that adds up to 60 dB after the decay time, whatever its
        // length. With 2400 samples, 2 s and 48 kHz the exponent is -3 x 2400 / 96000 = -0.075, a
        // gain of 0.84 or -1.5 dB per pass, and 40 passes take 2 s.
        for (int k = 0; k < 8; ++k)
            lineGain[k] = std::pow(10.0f, -3.0f * baseLength[k] * sizeSmoothed / decaySr);
        gainSize = sizeSmoothed;
        gainDecay = decaySr;
        gainsKnown = 1;
    }
    const float* gain = lineGain;
    if (!toneKnown || toneDamping != damping || toneAir != air || toneRate != sr) {
        // One-pole coefficient for the input low-pass: its corner falls from 9000 Hz at damping 0
        // to about 2400 Hz at 1, and is held below 0.45 of the sample rate.
        tone.aIn = 1.0f - std::exp(-6.2832f * std::min(9000.0f * std::exp2(-1.9f * damping), 0.45f * sr) / sr);
        // Corner of the low-pass inside the feedback loop, from 14000 Hz down to about 1150 Hz at
        // full damping.
        tone.aD = 1.0f - std::exp(-6.2832f * 14000.0f * std::exp2(-3.6f * damping) / sr);
        tone.shelfG = tone.shelfA1 = tone.m1 = tone.m2 = 0;
        if (air > 0.001f) {
            // The shelf cuts lows by A squared, since m2 = A x A - 1 is added to the direct signal
            // at DC. At air 1, A is 0.178 and the cut is 30 dB.
            const float A = std::pow(10.0f, -0.75f * air);
            tone.shelfG = std::tan(3.14159265f * 200.0f * std::exp2(1.32f * air) / sr) / std::sqrt(A);
            tone.shelfA1 = 1.0f / (1.0f + tone.shelfG * (tone.shelfG + 1.4142f));
            tone.m1 = 1.4142f * (A - 1.0f);
            tone.m2 = A * A - 1.0f;
        }
        toneDamping = damping;
        toneAir = air;
        toneRate = sr;
        toneKnown = 1;
    }
    const float aIn = tone.aIn;
    const float cIn = 219.91199f / sr;
    const float aD = tone.aD;
    const bool airOn = air > 0.001f;
    const float shelfG = tone.shelfG, shelfA1 = tone.shelfA1, m1 = tone.m1, m2 = tone.m2;
    // Cleared only here, after every step above that picks between jumping and gliding has read
    // it.
    first = 0;

    // The eight lanes of the diffusers and the network run as two SSE registers; the
    // ring positions, filter states and block constants live in locals for the block.
    const __m128 halfSqrt2 = _mm_set1_ps(kHalfSqrt2);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 aDv = _mm_set1_ps(aD);
    __m128 lo[3], hi[3];
    for (int s = 0; s < 3; ++s) {
        lo[s] = _mm_loadu_ps(kLo[s]);
        hi[s] = _mm_loadu_ps(kHi[s]);
    }
    __m128 read0 = _mm_loadu_ps(read), read1 = _mm_loadu_ps(read + 4);
    const __m128 step0 = _mm_loadu_ps(step), step1 = _mm_loadu_ps(step + 4);
    const __m128 gain0 = _mm_loadu_ps(gain), gain1 = _mm_loadu_ps(gain + 4);
    __m128 damp0 = _mm_loadu_ps(damp), damp1 = _mm_loadu_ps(damp + 4);
    float* lineData[8];
    int32_t lineWrite[8], lineMask[8];
    // From here to the write-back after the loop the line, diffuser and pre-delay objects hold
    // stale write positions; only the local copies are current.
    for (int k = 0; k < 8; ++k) {
        lineData[k] = line[k].data;
        lineWrite[k] = line[k].writeIndex;
        lineMask[k] = line[k].mask;
    }
    float* diffData[3];
    int32_t diffWrite[3], diffMask[3];
    for (int s = 0; s < 3; ++s) {
        diffData[s] = diffuser[s].data;
        diffWrite[s] = diffuser[s].writeIndex;
        diffMask[s] = diffuser[s].mask;
    }
    float* const preLd = preL.data;
    float* const preRd = preR.data;
    int32_t preLw = preL.writeIndex, preRw = preR.writeIndex;
    const int32_t preLm = preL.mask, preRm = preR.mask;
    const int32_t pre = preDelay;
    float tL = toneL, tR = toneR, cL = lowCutL, cR = lowCutR;
    float sL0 = shelfL[0], sL1 = shelfL[1], sR0 = shelfR[0], sR1 = shelfR[1];
    // Ring positions are worked out four at a time in integer registers: the network
    // lines' write positions and masks, and per diffuser stage its taps and mask.
    const __m128i oneI = _mm_set1_epi32(1);
    const __m128i laneLo = _mm_setr_epi32(0, 1, 2, 3), laneHi = _mm_setr_epi32(4, 5, 6, 7);
    __m128i write0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lineWrite));
    __m128i write1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lineWrite + 4));
    const __m128i mask0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lineMask));
    const __m128i mask1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lineMask + 4));
    __m128i taps0[3], taps1[3], diffMaskV[3];
    for (int s = 0; s < 3; ++s) {
        taps0[s] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tap[s]));
        taps1[s] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tap[s] + 4));
        diffMaskV[s] = _mm_set1_epi32(diffMask[s]);
    }

    for (int i = 0; i < frames; ++i) {
        const float xL = left[i], xR = right[i];
        preLd[preLw] = xL;
        preLw = (preLw + 1) & preLm;
        preRd[preRw] = xR;
        preRw = (preRw + 1) & preRm;
        // Masking also wraps a negative difference, which needs ring sizes that are powers of two:
        // with mask 1023, 10 - 145 = -135 becomes 889.
        const float pL = preLd[(preLw - pre) & preLm];
        const float pR = preRd[(preRw - pre) & preRm];
        tL += aIn * (pL - tL);
        cL += cIn * (tL - cL);
        tR += aIn * (pR - tR);
        cR += cIn * (tR - cR);
        // Subtracting the slow low-pass leaves a high-pass, which keeps DC and rumble from
        // circulating in the network.
        const float hL = tL - cL, hR = tR - cR;

        __m128 f0 = _mm_setr_ps(hL, hR, hL, hR);
        __m128 f1 = _mm_setr_ps(hL, -hR, -hL, hR);
        for (int s = 0; s < 3; ++s) {
            float* const data = diffData[s];
            const int32_t m = diffMask[s];
            // A diffuser ring stores whole frames of eight interleaved floats, so a frame index is
            // multiplied by 8 to reach its first lane.
            float* slot = data + size_t(diffWrite[s]) * 8;
            _mm_storeu_ps(slot, f0);
            _mm_storeu_ps(slot + 4, f1);
            const int32_t w = (diffWrite[s] + 1) & m;
            diffWrite[s] = w;
            // Tap k reads lane k of the frame ((w - tap) & mask): float 8 x frame + k.
            const __m128i wv = _mm_set1_epi32(w);
            const __m128i frame0 = _mm_and_si128(_mm_sub_epi32(wv, taps0[s]), diffMaskV[s]);
            const __m128i frame1 = _mm_and_si128(_mm_sub_epi32(wv, taps1[s]), diffMaskV[s]);
            // The aligned stores below fault on an address that is not a multiple of 16.
            alignas(16) int32_t at[8];
            _mm_store_si128(reinterpret_cast<__m128i*>(at),
                            _mm_add_epi32(_mm_slli_epi32(frame0, 3), laneLo));
            _mm_store_si128(reinterpret_cast<__m128i*>(at + 4),
                            _mm_add_epi32(_mm_slli_epi32(frame1, 3), laneHi));
            const __m128 e0 = _mm_setr_ps(data[at[0]], data[at[1]], data[at[2]], data[at[3]]);
            const __m128 e1 = _mm_setr_ps(data[at[4]], data[at[5]], data[at[6]], data[at[7]]);
            const __m128 a = hadamard4(e0), b = hadamard4(e1);
            // The sum and difference of the two half transforms complete the order-8 transform, so
            // every output lane mixes all eight delayed lanes. The sign flips change the pattern
            // between stages without changing the level.
            f0 = _mm_mul_ps(_mm_mul_ps(halfSqrt2, _mm_add_ps(a, b)), lo[s]);
            f1 = _mm_mul_ps(_mm_mul_ps(halfSqrt2, _mm_sub_ps(a, b)), hi[s]);
        }
        alignas(16) float d[8];
        _mm_store_ps(d, f0);
        _mm_store_ps(d + 4, f1);

        // Interpolated reads of the network lines, then their damping.
        const __m128i n0 = _mm_cvttps_epi32(read0), n1 = _mm_cvttps_epi32(read1);
        // Line k's two taps: (write - whole) & mask and the position before it.
        const __m128i back0 = _mm_sub_epi32(write0, n0), back1 = _mm_sub_epi32(write1, n1);
        alignas(16) int32_t tapA[8], tapB[8], wrote[8];
        _mm_store_si128(reinterpret_cast<__m128i*>(tapA), _mm_and_si128(back0, mask0));
        _mm_store_si128(reinterpret_cast<__m128i*>(tapA + 4), _mm_and_si128(back1, mask1));
        _mm_store_si128(reinterpret_cast<__m128i*>(tapB),
                        _mm_and_si128(_mm_sub_epi32(back0, oneI), mask0));
        _mm_store_si128(reinterpret_cast<__m128i*>(tapB + 4),
                        _mm_and_si128(_mm_sub_epi32(back1, oneI), mask1));
        // Keeps the positions from before the advance, because the feedback sample is stored only
        // after the reads and the matrix are done.
        _mm_store_si128(reinterpret_cast<__m128i*>(wrote), write0);
        _mm_store_si128(reinterpret_cast<__m128i*>(wrote + 4), write1);
        const __m128 fr0 = _mm_sub_ps(read0, _mm_cvtepi32_ps(n0));
        const __m128 fr1 = _mm_sub_ps(read1, _mm_cvtepi32_ps(n1));
        // Gathered straight into registers (a vector load of values just stored one by
        // one would wait for the stores).
        auto taps4 = [&](const int32_t* at, int k) {
            return _mm_setr_ps(lineData[k][at[k]], lineData[k + 1][at[k + 1]],
                               lineData[k + 2][at[k + 2]], lineData[k + 3][at[k + 3]]);
        };
        const __m128 va0 = taps4(tapA, 0), va1 = taps4(tapA, 4);
        const __m128 vb0 = taps4(tapB, 0), vb1 = taps4(tapB, 4);
        const __m128 v0 = _mm_add_ps(va0, _mm_mul_ps(_mm_sub_ps(vb0, va0), fr0));
        const __m128 v1 = _mm_add_ps(va1, _mm_mul_ps(_mm_sub_ps(vb1, va1), fr1));
        read0 = _mm_add_ps(read0, step0);
        read1 = _mm_add_ps(read1, step1);
        // The filtered value goes round the loop, so highs lose more on each pass and die away
        // sooner than lows.
        damp0 = _mm_add_ps(damp0, _mm_mul_ps(aDv, _mm_sub_ps(v0, damp0)));
        damp1 = _mm_add_ps(damp1, _mm_mul_ps(aDv, _mm_sub_ps(v1, damp1)));
        const __m128 o0 = _mm_mul_ps(gain0, damp0), o1 = _mm_mul_ps(gain1, damp1);
        alignas(16) float o[8];
        _mm_store_ps(o, o0);
        _mm_store_ps(o + 4, o1);

        // The diffuser lanes give the early part and the network lines the tail. Each lane and
        // each line feeds one side only, which keeps left and right different.
        float wL = 0.4f * (d[0] + d[3] - d[4] + d[7]) + (o[0] - o[2] + o[4] - o[6]);
        float wR = 0.4f * (d[1] - d[2] + d[5] + d[6]) + (o[1] - o[3] + o[5] - o[7]);
        // The shelf shapes only what is heard; the feedback below uses o0 and o1, so air does not
        // alter the decay time. The integrator states must be updated after bp and lp are worked
        // out from the old ones.
        if (airOn) {
            float bp = (shelfG * (wL - sL1) + sL0) * shelfA1;
            float lp = sL1 + shelfG * bp;
            sL0 = 2.0f * bp - sL0;
            sL1 = 2.0f * lp - sL1;
            wL += m1 * bp + m2 * lp;
            bp = (shelfG * (wR - sR1) + sR0) * shelfA1;
            lp = sR1 + shelfG * bp;
            sR0 = 2.0f * bp - sR0;
            sR1 = 2.0f * lp - sR1;
            wR += m1 * bp + m2 * lp;
        }

        // Feedback through the order-8 Hadamard matrix (fast transform: the order-4
        // transform of each half, then their sum and difference).
        const __m128 h0 = hadamard4(o0), h1 = hadamard4(o1);
        alignas(16) float in[8];
        _mm_store_ps(in, _mm_add_ps(_mm_mul_ps(halfSqrt2, _mm_add_ps(h0, h1)), _mm_mul_ps(half, f0)));
        _mm_store_ps(in + 4,
                     _mm_add_ps(_mm_mul_ps(halfSqrt2, _mm_sub_ps(h0, h1)), _mm_mul_ps(half, f1)));
        for (int k = 0; k < 8; ++k) lineData[k][wrote[k]] = in[k];
        write0 = _mm_and_si128(_mm_add_epi32(write0, oneI), mask0);
        write1 = _mm_and_si128(_mm_add_epi32(write1, oneI), mask1);

        // At wet 0 the input passes unchanged; at wet 1 the output is 0.65 of the input plus 0.78
        // of the reverb.
        left[i] = xL + wet * (0.78f * wL - 0.35f * xL);
        right[i] = xR + wet * (0.78f * wR - 0.35f * xR);
    }
    _mm_storeu_ps(damp, damp0);
    _mm_storeu_ps(damp + 4, damp1);
    // The line positions advanced in registers only, so they go back through lineWrite before
    // being copied to the lines.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lineWrite), write0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(lineWrite + 4), write1);
    for (int k = 0; k < 8; ++k) line[k].writeIndex = lineWrite[k];
    for (int s = 0; s < 3; ++s) diffuser[s].writeIndex = diffWrite[s];
    preL.writeIndex = preLw;
    preR.writeIndex = preRw;
    toneL = tL;
    toneR = tR;
    lowCutL = cL;
    lowCutR = cR;
    shelfL[0] = sL0;
    shelfL[1] = sL1;
    shelfR[0] = sR0;
    shelfR[1] = sR1;
    for (auto& l : line) l.dirty = 1;
    preL.dirty = preR.dirty = 1;
    for (auto& dl : diffuser) dl.dirty = 1;
}

}  // namespace engine
