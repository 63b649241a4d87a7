/*
 * Splits a stereo block into three bands with fourth-order crossovers, takes one peak per band
 * over both channels, and sums the bands back with gains that ramp across the block. process does
 * the work: the peak feeds a held envelope, compressorTargetDb turns its level into a static gain,
 * and CompBand carries the smoothed result to the next call. Levels and gains are published
 * through the rack's atomics, and the solo choice is read from there. Switching on or off
 * crossfades with the dry input, and the state is cleared once the fade-out has ended.
 */
#include "engine/fx/compressor.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "engine/fx/fx_params.h"
#include "engine/fx/fx_rack.h"

namespace engine {

const float kCompDetectorTimes[2][3] = {{15.0f, 3.0f, 1.0f}, {30.0f, 12.0f, 6.0f}};

// With threshold -20, ratio 4, no knee and no upward amount, a level of -10 dB is 10 over and
// returns -(1 - 1/4) * 10 = -7.5 dB.
float compressorTargetDb(float levelDb, float threshold, float ratio, float knee, float upward) {
    const float over = levelDb - threshold;
    const float W = knee;
    // A knee of 0 has to take the straight branch, since the curve divides by 2W. The curve meets
    // the straight line at the knee's edge: over = -W/2 gives below = W * W / 2W = W/2.
    const bool inKnee = W > 0.0f && std::fabs(over) < 0.5f * W;
    float boost = 0.0f;
    if (upward > 0.0f) {
        const float below =
            inKnee ? (0.5f * W - over) * (0.5f * W - over) / (2.0f * W) : std::max(-over, 0.0f);
        // Upward 1 lifts a level 20 dB under the threshold by 16 dB; the 24 dB cap is reached 30
        // dB under it.
        const float up = std::min(0.8f * upward * below, 24.0f);
        // Fades the boost out toward silence, so near-silent input is not pulled up: full from -60
        // dB, half at -72 dB, none at -84 dB and below.
        const float q = std::clamp((levelDb + 84.0f) / 24.0f, 0.0f, 1.0f);
        boost = q * up;
    }
    const float above =
        inKnee ? (0.5f * W + over) * (0.5f * W + over) / (2.0f * W) : std::max(over, 0.0f);
    // A ratio below 1 counts as 1, which leaves levels above the threshold unchanged.
    return boost - (1.0f - 1.0f / std::max(ratio, 1.0f)) * above;
}

void Compressor::reset() {
    for (auto& s : svf)
        for (auto& l : s) l[0] = l[1] = 0;
    for (auto& b : band) b = CompBand{};
    // With fade at 0 the next process call starts directly at its target gains instead of ramping
    // from lastGain.
    fade = 0;
    // running stays as it is: if the meters show levels, the next idle call
    // still publishes -90 dB and 0 dB.
}

void Compressor::setSampleRate(float sr) {
    sampleRate = sr;
    // Any crossover setting other than 0 now counts as changed, so the next process call works out
    // the coefficients at the new rate.
    lastLowX = lastHighX = 0;
    reset();
}

namespace {
struct Section {
    float a1, a2, a3, k;
};

// The damping k = sqrt(2) makes a Butterworth section, and two of them in series give a
// Linkwitz-Riley slope. The cap at 0.45 of the rate keeps the tangent away from its pole at 0.5.
inline Section makeSection(float f, float sr) {
    const float k = 1.41421356f;
    const float g = std::tan(3.14159265f * std::min(f / sr, 0.45f));
    Section s;
    s.k = k;
    s.a1 = 1.0f / (1.0f + g * (g + k));
    s.a2 = g * s.a1;
    s.a3 = g * s.a2;
    return s;
}

// One trapezoidal state-variable step; returns bp, lp.
inline void tick(float* st, float u, const Section& c, float& bp, float& lp) {
    const float t = u - st[1];
    bp = c.a1 * st[0] + c.a2 * t;
    lp = st[1] + c.a2 * st[0] + c.a3 * t;
    // Trapezoidal integrators advance by mirroring the old state about the output. The highpass is
    // left to the caller, as u - k * bp - lp.
    st[0] = 2.0f * bp - st[0];
    st[1] = 2.0f * lp - st[1];
}

// The same step on four lanes (one coefficient set for all).
struct Lanes {
    __m128 a1, a2, a3, k;
};

inline Lanes lanesOf(const Section& c) {
    return {_mm_set1_ps(c.a1), _mm_set1_ps(c.a2), _mm_set1_ps(c.a3), _mm_set1_ps(c.k)};
}

inline void tick4(__m128& st0, __m128& st1, __m128 u, const Lanes& c, __m128& bp, __m128& lp) {
    const __m128 t = _mm_sub_ps(u, st1);
    bp = _mm_add_ps(_mm_mul_ps(c.a1, st0), _mm_mul_ps(c.a2, t));
    lp = _mm_add_ps(_mm_add_ps(st1, _mm_mul_ps(c.a2, st0)), _mm_mul_ps(c.a3, t));
    st0 = _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(2.0f), bp), st0);
    st1 = _mm_sub_ps(_mm_mul_ps(_mm_set1_ps(2.0f), lp), st1);
}

// Picks a where the mask bits are set and b elsewhere; a mask lane must be all ones or all zeros.
inline __m128 select(__m128 m, __m128 a, __m128 b) {
    return _mm_or_ps(_mm_and_ps(m, a), _mm_andnot_ps(m, b));
}
}  // namespace

void Compressor::process(FxRack& rack, float* left, float* right, int frames, const float* p,
                         bool active, float wet) {
    if (frames <= 0) return;
    // While fade is above 0 an inactive compressor still runs the full path, so switching off is a
    // fade and not a cut.
    if (!active && fade <= 0.0f) {
        if (running) {
            reset();
            running = 0;
            for (int b = 0; b < 3; ++b) {
                rack.compLevelDb[b].exchange(-90.0f);
                rack.compGainDb[b].exchange(0.0f);
            }
        }
        return;
    }
    running = 1;
    const float sr = sampleRate;

    const float lowX = p[kPCompLowCrossover], highX = p[kPCompHighCrossover];
    if (lowX != lastLowX || highX != lastHighX) {
        lastLowX = lowX;
        lastHighX = highX;
        const float f1 = lowX;
        // Keeps some width in the mid band: crossovers of 1000 and 1200 Hz give f2 = 1500 Hz.
        const float f2 = std::max(highX, 1.5f * f1);
        const Section s1 = makeSection(f1, sr), s2 = makeSection(f2, sr);
        k1 = s1.k; a1_1 = s1.a1; a2_1 = s1.a2; a3_1 = s1.a3;
        k2 = s2.k; a1_2 = s2.a1; a2_2 = s2.a2; a3_2 = s2.a3;
    }
    const Section c1{a1_1, a2_1, a3_1, k1};
    const Section c2{a1_2, a2_2, a3_2, k2};
    // The negated equality is also true for the initial NaN, so the first call converts the
    // setting; a plain != would do the same, but < or > would not.
    if (!(p[kPCompPush] == lastPush)) {
        lastPush = p[kPCompPush];
        pushGain = std::pow(10.0f, lastPush / 20.0f);
    }
    if (!(p[kPCompOutput] == lastOutput)) {
        lastOutput = p[kPCompOutput];
        outputGain = std::pow(10.0f, lastOutput / 20.0f);
    }
    const float inGain = pushGain;
    const float outGain = outputGain;
    const int32_t solo = rack.compSolo.load(std::memory_order_relaxed);

    // Split into bands; the bands are kept in place of a small per-call buffer.
    constexpr int kMax = 16;
    float bands[2][3][kMax];
    float peak[3] = {0, 0, 0};
    // A call processes at most 16 frames. The gain ramp below divides by frames, so it reaches its
    // target on the last processed sample only if frames is within that limit.
    const int n = std::min(frames, kMax);
    // The four filter stages of both channels run as four lanes: low path left,
    // right, then high path left, right (the layout of svf[stage]).
    __m128 st0[4], st1[4];
    for (int s = 0; s < 4; ++s) {
        st0[s] = _mm_setr_ps(svf[s][0][0], svf[s][1][0], svf[s][2][0], svf[s][3][0]);
        st1[s] = _mm_setr_ps(svf[s][0][1], svf[s][1][1], svf[s][2][1], svf[s][3][1]);
    }
    const Lanes lanes1 = lanesOf(c1), lanes2 = lanesOf(c2);
    const __m128 twoK2 = _mm_set1_ps(2.0f * c2.k);
    const __m128 lowPath = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, 0, 0));
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    __m128 peakLow = _mm_setzero_ps(), peakMid = _mm_setzero_ps(), peakHigh = _mm_setzero_ps();
    for (int i = 0; i < n; ++i) {
        const __m128 x = _mm_setr_ps(left[i], right[i], left[i], right[i]);
        __m128 bp, lp;
        tick4(st0[0], st1[0], x, lanes1, bp, lp);
        const __m128 h1 = _mm_sub_ps(_mm_sub_ps(x, _mm_mul_ps(lanes1.k, bp)), lp);
        const __m128 u1 = select(lowPath, lp, h1);  // L1, H1
        tick4(st0[1], st1[1], u1, lanes1, bp, lp);
        const __m128 h2 = _mm_sub_ps(_mm_sub_ps(u1, _mm_mul_ps(lanes1.k, bp)), lp);
        const __m128 u2 = select(lowPath, lp, h2);  // L2, H2
        tick4(st0[2], st1[2], u2, lanes2, bp, lp);
        // For a Butterworth section, u - 2k * bp is an allpass. It gives the low band the same
        // phase turn that mid plus high get from the second crossover; without it the bands would
        // not sum to a flat response around that frequency.
        const __m128 low = _mm_sub_ps(u2, _mm_mul_ps(twoK2, bp));
        const __m128 t3 = _mm_sub_ps(_mm_sub_ps(u2, _mm_mul_ps(lanes2.k, bp)), lp);
        // Takes lanes 2 and 3 of both outputs: the high path's lowpass moves to lanes 0 and 1 and
        // its highpass to 2 and 3, so the last step finishes mid and high together.
        const __m128 u3 = _mm_shuffle_ps(lp, t3, _MM_SHUFFLE(3, 2, 3, 2));  // M3, T3
        tick4(st0[3], st1[3], u3, lanes2, bp, lp);
        const __m128 high = _mm_sub_ps(_mm_sub_ps(u3, _mm_mul_ps(lanes2.k, bp)), lp);
        // low in lanes 0, 1; mid in 0, 1; high in 2, 3.
        alignas(16) float lo[4], mi[4], hi[4];
        _mm_store_ps(lo, low);
        _mm_store_ps(mi, lp);
        _mm_store_ps(hi, high);
        for (int c = 0; c < 2; ++c) {
            bands[c][0][i] = lo[c];
            bands[c][1][i] = mi[c];
            bands[c][2][i] = hi[c + 2];
        }
        // A NaN never raises a peak (as std::max(peak, x) keeps the peak).
        peakLow = _mm_max_ps(_mm_and_ps(low, magnitude), peakLow);
        peakMid = _mm_max_ps(_mm_and_ps(lp, magnitude), peakMid);
        peakHigh = _mm_max_ps(_mm_and_ps(high, magnitude), peakHigh);
    }
    for (int s = 0; s < 4; ++s) {
        alignas(16) float a[4], b[4];
        _mm_store_ps(a, st0[s]);
        _mm_store_ps(b, st1[s]);
        for (int l = 0; l < 4; ++l) {
            svf[s][l][0] = a[l];
            svf[s][l][1] = b[l];
        }
    }
    {
        alignas(16) float lo[4], mi[4], hi[4];
        _mm_store_ps(lo, peakLow);
        _mm_store_ps(mi, peakMid);
        _mm_store_ps(hi, peakHigh);
        // The lanes left out hold intermediate results of the other path. Sharing one peak gives
        // left and right the same gain, which keeps the stereo image steady.
        peak[0] = std::max(lo[0], lo[1]);
        peak[1] = std::max(mi[0], mi[1]);
        peak[2] = std::max(hi[2], hi[3]);
    }

    const float startFade = fade;
    float start[3], total[3];
    const int kBase[3] = {kPCompLowThreshold, kPCompMidThreshold, kPCompHighThreshold};
    for (int b = 0; b < 3; ++b) {
        const float* bp = p + kBase[b];
        CompBand& st = band[b];
        // The bands were measured before the push gain, so it is applied to the peak here and to
        // the signal through g below.
        const float level = peak[b] * inGain;
        if (st.env <= level) {
            st.env = level;
            // The envelope rises at once and rearms the hold. At 48 kHz the low band's 15 ms are
            // 720 samples, counted down by whole blocks before the release starts.
            st.hold = kCompDetectorTimes[0][b] * 0.001f * sr;
        } else if (st.hold > 0.0f) {
            st.hold -= float(frames);
        } else {
            st.env = std::max(st.env * std::exp(-float(frames) * 1000.0f /
                                                (kCompDetectorTimes[1][b] * sr)),
                              level);
        }
        // The floor avoids the logarithm of 0 and limits the level to -120 dB.
        const float levelDb = 20.0f * std::log10(std::max(st.env, 0.000001f));
        const float target = compressorTargetDb(levelDb, bp[kCompThreshold], bp[kCompRatio],
                                                p[kPCompKnee], bp[kCompUpward]);
        // A gain that has to fall uses the attack time, whether from more reduction or from less
        // upward boost. The block length is part of the exponent below, so the speed does not
        // depend on the block size.
        const float T = st.gainDb > target ? bp[kCompAttack] : bp[kCompRelease];
        st.gainDb += (1.0f - std::exp(-float(frames) * 1000.0f / (std::max(T, 0.01f) * sr))) *
                     (target - st.gainDb);
        // Wet blends the gain, not two signals: a linear gain of 0.5 at wet 0.5 becomes 0.75. Push
        // and output are inside the blend, so wet 0 gives exactly 1.
        float g = 1.0f + wet * (std::pow(10.0f, (st.gainDb + bp[kCompGain]) / 20.0f) * inGain *
                                    outGain -
                                1.0f);
        // A negative solo value means no solo. The other bands are muted after the wet blend, so
        // solo works at any wet amount.
        if (solo >= 0 && solo != b) g = 0.0f;
        start[b] = st.lastGain;
        st.lastGain = g;
        // Coming from a full stop, lastGain is not a gain that was just heard, so the ramp is
        // skipped.
        if (startFade <= 0.0f) start[b] = g;
        total[b] = g;
        rack.compLevelDb[b].store(levelDb, std::memory_order_relaxed);
        rack.compGainDb[b].store(st.gainDb, std::memory_order_relaxed);
    }

    // A full fade takes 10 ms, which is 480 samples at 48 kHz.
    const float fadeStep = (active ? 1.0f : -1.0f) / (0.01f * sr);
    const float inv = 1.0f / float(frames);
    for (int i = 0; i < n; ++i) {
        const float r = float(i + 1) * inv;
        const float g0 = start[0] + (total[0] - start[0]) * r;
        const float g1 = start[1] + (total[1] - start[1]) * r;
        const float g2 = start[2] + (total[2] - start[2]) * r;
        fade = std::clamp(fade + fadeStep, 0.0f, 1.0f);
        const float yL = bands[0][0][i] * g0 + bands[0][1][i] * g1 + bands[0][2][i] * g2;
        const float yR = bands[1][0][i] * g0 + bands[1][1][i] * g1 + bands[1][2][i] * g2;
        left[i] += fade * (yL - left[i]);
        right[i] += fade * (yR - right[i]);
    }
}

}  // namespace engine
