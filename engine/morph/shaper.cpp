// The morph spectral shaper: 24 peaking bells whose gains are solved from the
// recording's band levels, run as two halves of 12 bands in four SSE lanes.
#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>

#include "engine/morph/morph.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A xorshift step. Zero maps to zero, so the state has to be seeded with something else.
inline uint32_t nextRandom(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Scales by 2^-31, so the 32-bit range maps to -1..1.
inline float signedUnit(uint32_t x) {
    return static_cast<float>(static_cast<int32_t>(x)) * 4.656612873077393e-10f;
}

// The tangent pre-warps the centre for the bilinear filters in process(). It grows without bound
// towards fs / 2, hence the cap, which is 21120 Hz at 48 kHz.
inline float centreFor(int band, double fs, double shiftSemitones) {
    const double f = morphBandCentre(band) * std::exp2(shiftSemitones / 12.0);
    return static_cast<float>(std::tan(kPi * std::min(0.44 * fs, f) / fs));
}

// Gauss-Jordan with partial pivoting on an n x n matrix; false when a pivot
// vanishes or the result is not finite or so large that the matrix is close
// to singular (well apart, the centres give entries below 1.4; two centres
// pressed together under the cap give hundreds and more, whose gains would
// only pile up at their clamps).
bool invert(int n, double (*m)[2 * kMorphBands]) {
    // The identity goes into columns n..2n-1 and the inverse ends up there. Callers must therefore
    // offset by the n they passed, not by kMorphBands.
    for (int c = 0; c < n; ++c)
        for (int j = 0; j < n; ++j) m[c][n + j] = c == j ? 1.0 : 0.0;
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        const double pv = m[pivot][col];
        // Written as a negated comparison so that a NaN pivot is refused as well.
        if (!(std::fabs(pv) > 1e-9)) return false;
        if (pivot != col)
            for (int j = 0; j < 2 * n; ++j) std::swap(m[pivot][j], m[col][j]);
        for (int j = 0; j < 2 * n; ++j) m[col][j] /= pv;
        for (int r = 0; r < n; ++r) {
            if (r == col) continue;
            const double f = m[r][col];
            if (f == 0.0) continue;
            for (int j = 0; j < 2 * n; ++j) m[r][j] -= f * m[col][j];
        }
    }
    for (int r = 0; r < n; ++r)
        for (int j = 0; j < n; ++j)
            if (!std::isfinite(m[r][n + j]) || std::fabs(m[r][n + j]) > 16.0) return false;
    return true;
}

}  // namespace

// Needs sampleRate to be set. It fills m[a][b] with the log2 gain that bell b adds at centre a per
// unit of its own gain, then inverts it, so that process() can turn wanted levels into bell gains
// that allow for their overlap.
void MorphShaper::prepare() {
    const double fs = sampleRate;
    double t[kMorphBands];
    for (int b = 0; b < kMorphBands; ++b) {
        centres[b] = centreFor(b, fs, 0.0);
        t[b] = centres[b];
    }
    // The bands whose centre lies under the 0.44 fs cap are solved, and the
    // first capped one with them: it still sits apart from the rest. Further
    // capped centres coincide with it and make the interaction matrix
    // singular, so those bands are left flat (gain 0), which at such rates
    // only touches the top of the spectrum.
    int n = 0;
    while (n < kMorphBands && morphBandCentre(n) <= 0.44 * fs) ++n;
    n = std::min(kMorphBands, n + 1);
    // Rows and columns past the solved bands stay zero, which is what keeps those bands flat.
    std::memset(inverse, 0, sizeof inverse);
    double m[kMorphBands][2 * kMorphBands];
    // If the matrix cannot be inverted, the top band is dropped and the rest tried again. The
    // matrix is refilled each time because invert() overwrites it. At n = 0 the inverse stays all
    // zero.
    for (; n > 0; --n) {
        for (int a = 0; a < n; ++a)
            for (int b = 0; b < n; ++b) {
                const std::complex<double> s(0.0, t[a] / t[b]);
                // The response of a bell with gain 2 (A = 2, width 1/6, mix 0.5), matching the
                // coefficients in process(). At its own centre s = i, so h = 4, log2 gives 2 and
                // the halved entry is 1.
                const std::complex<double> h = 1.0 + 0.5 * s / (s * s + s / 6.0 + 1.0);
                m[a][b] = 0.5 * std::log2(std::abs(h));
            }
        if (invert(n, m)) break;
    }
    solvedBands = n;
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) inverse[a][b] = static_cast<float>(m[a][n + b]);
    prepared = 1;
}

// Clears the audio history, meters and gains. The play position, grains, tone shift, centres and
// solved inverse are kept, so no new prepare() is needed afterwards.
void MorphShaper::clearPlayback() {
    amount = 0.0f;
    fade = 0.0f;
    std::memset(bandState, 0, sizeof bandState);
    std::memset(bandCoeffs, 0, sizeof bandCoeffs);
    std::memset(targets, 0, sizeof targets);
    std::memset(pipe, 0, sizeof pipe);
    std::memset(meters, 0, sizeof meters);
    gainTarget = 0.0f;
    gain = 0.0f;
}

// Shapes one block in place. It reads the recording at the play position, smooths the band levels,
// solves the bell gains, filters, then matches the loudness and crossfades with the input. A block
// longer than 16 frames is cut to 16.
void MorphShaper::process(float* left, float* right, int32_t n, const MorphSlot& slot, int mode,
                          float amountIn, float speed, float toneShiftIn, float smooth,
                          float grain) {
    if (n <= 0) return;
    n = std::min(n, 16);
    const float fs = sampleRate;
    // The declared frame count is limited to what both vectors really hold, at 24 band levels per
    // frame.
    const int frameCount =
        std::min<int>(slot.frameCount, static_cast<int>(std::min(slot.bandLevels.size() / 24,
                                                                 slot.frameLevels.size())));
    // Two frames are the minimum because interpolation reads a frame and its successor.
    const bool active = amountIn > 0.0f && mode != 0 && frameCount >= 2;
    const float amt = active ? std::min(amountIn, 1.0f) : 0.0f;
    // Once faded out, the audio is left untouched and the position stands still. Until then an
    // inactive shaper keeps running, so that it can fade.
    if (!active && fade <= 0.0f) {
        amount = 0.0f;
        return;
    }
    const bool fresh = fade <= 0.0f;
    if (fresh) {
        // The amount starts at its target instead of gliding up from 0; the fade already softens
        // the entry.
        const float keepAmount = amt;
        clearPlayback();
        amount = keepAmount;
    }
    const float nf = static_cast<float>(n);
    // The smoothing constants of a block only change with its length, the rate and
    // the smoothing time; they are worked out again only then.
    ShaperConstants& kc = constants;
    if (!(kc.frames == n && kc.rate == fs)) {
        // Block constants use n frames, since those values move once per block: n = 16 at 48 kHz
        // gives 1 - exp(-16 / 960) = 0.0165. The meters move per sample and so use one.
        kc.amountK = 1.0f - std::exp(-nf / (0.02f * fs));
        kc.meterK = 1.0f - std::exp(-1.0f / (0.06f * fs));
        kc.gainK = 1.0f - std::exp(-nf / (0.03f * fs));
        kc.frames = n;
        kc.rate = fs;
        // NaN compares unequal to any time, which forces smoothK to be worked out again for the
        // new length or rate.
        kc.tauMs = __builtin_nanf("");
    }
    amount += (amt - amount) * kc.amountK;

    if (!std::isfinite(toneShiftIn)) toneShiftIn = 0.0f;
    if (toneShiftIn != toneShift) {
        // Only the centres move. The gains are still solved with the inverse from prepare(), which
        // was made at zero shift.
        toneShift = toneShiftIn;
        for (int b = 0; b < kMorphBands; ++b) centres[b] = centreFor(b, fs, toneShiftIn);
    }

    float raw[kMorphBands] = {};
    float K = 0.0f;
    if (active) {
        const int last = frameCount - 1;
        const double lastD = last;
        const double pos = position;
        double r = pos;
        if (mode >= 2) {
            // Plays forwards and then backwards: with lastD = 10, position 13 reads frame 7 and
            // position 25 reads frame 5.
            r = std::fmod(pos, 2.0 * lastD);
            if (r > lastD) r = 2.0 * lastD - r;
        }
        const double p = std::clamp(r, 0.0, lastD);
        const float* fl = slot.frameLevels.data();
        const float* bl = slot.bandLevels.data();
        {
            // Stopping at the last but one frame keeps i + 1 in range; at the very end fr is 1 and
            // gives the last frame.
            const int i = std::min(frameCount - 2, static_cast<int>(p));
            const float fr = static_cast<float>(p - i);
            K = fl[i] + fr * (fl[i + 1] - fl[i]);
        }
        if (mode == 1 && pos > lastD - 2.0) {
            // Near the end the bands sway through the tail instead of freezing: with lastD = 100,
            // A is 15 and r moves between 70 and 100. K and the playhead keep following p, which
            // stops at the last frame.
            const double A = 0.5 * std::min(30.0, lastD / 2.0);
            r = lastD - A + A * std::sin(0.05 * (pos - lastD));
        }
        auto bandAt = [&](int b, double q) {
            // Grain offsets can push q outside the recording, where the edge frame is read.
            q = std::clamp(q, 0.0, lastD);
            const int i = std::min(frameCount - 2, static_cast<int>(q));
            const float fr = static_cast<float>(q - i);
            const float a = bl[i * 24 + b], c = bl[(i + 1) * 24 + b];
            return a + fr * (c - a);
        };
        if (!(grain > 0.0f)) {
            for (int b = 0; b < kMorphBands; ++b) raw[b] = bandAt(b, r);
        } else {
            const float dt = nf / fs;
            for (int b = 0; b < kMorphBands; ++b) {
                float sum = 0.0f, weights = 0.0f;
                for (int g = 0; g < 2; ++g) {
                    ShaperGrain& gr = grains[b][g];
                    // Each band mixes two grains that count down in seconds. An expired one draws
                    // a new length of 25 to 75 ms and new position and level offsets, which grow
                    // with the grain amount.
                    gr.remaining -= dt;
                    if (gr.remaining <= 0.0f) {
                        const uint32_t x1 = nextRandom(rng);
                        gr.duration = (signedUnit(x1) * 0.5f + 0.5f) * 0.05f + 0.025f;
                        // The second grain is started part way through so that the two do not
                        // expire together: with 0.04 s left in the first and a length of 0.06 s,
                        // it gets 0.05 s.
                        gr.remaining = g == 0 ? gr.duration
                                              : std::min(gr.duration, 0.5f * grains[b][0].remaining +
                                                                          0.5f * gr.duration);
                        const uint32_t x2 = nextRandom(rng), x3 = nextRandom(rng);
                        gr.positionOffset = signedUnit(x2) * 14.0f * grain;
                        gr.levelOffset = signedUnit(x3) * 0.9f * grain;
                    }
                    const float v = bandAt(b, r + gr.positionOffset) + gr.levelOffset;
                    const float q = gr.remaining / gr.duration;
                    // The weight is zero at the start and end of a grain's life, so a full-length
                    // grain enters and leaves without a step.
                    const float w = q * (1.0f - q);
                    sum += w * v;
                    weights += w;
                }
                // The small constant keeps the division defined when both weights are zero.
                raw[b] = sum / (0.000001f + weights);
            }
        }
        playhead.exchange(static_cast<float>(p / lastD));
        // Speed 1 advances 100 recording frames per second: 16 samples at 48 kHz move the position
        // by 0.033.
        position = pos + static_cast<double>(speed) * (nf / fs) * 100.0;
        // With the constant as first argument, a NaN level also becomes -2.
        K = std::max(-2.0f, K);
    }

    // A retrigger shortens the smoothing to 1.5 ms for one block. Otherwise smooth = 40 and grain
    // = 1 give 0.5 x 40 x 0.3 = 6 ms.
    float tauMs = retrigger ? 1.5f : 0.5f * smooth * (1.0f - 0.7f * grain);
    retrigger = 0;
    if (!(tauMs > 0.01f)) tauMs = 0.01f;
    if (!(kc.tauMs == tauMs)) {
        kc.smoothK = 1.0f - std::exp(-nf / (tauMs * 0.001f * fs));
        kc.tauMs = tauMs;
    }
    const float smoothK = kc.smoothK;
    for (int b = 0; b < kMorphBands; ++b) {
        // When inactive, raw is zero and the bells glide back towards flat while the fade runs.
        targets[b] += (raw[b] - targets[b]) * smoothK;
        if (!std::isfinite(targets[b])) targets[b] = 0.0f;
    }

    // g = inverse x (amount x targets), four products at a time per row.
    float g[kMorphBands];
    {
        __m128 t[6];
        for (int j = 0; j < 6; ++j) t[j] = _mm_loadu_ps(targets + 4 * j);
        for (int a = 0; a < kMorphBands; ++a) {
            const float* row = inverse[a];
            __m128 acc = _mm_mul_ps(_mm_loadu_ps(row), t[0]);
            for (int j = 1; j < 6; ++j) acc = _mm_add_ps(acc, _mm_mul_ps(_mm_loadu_ps(row + 4 * j), t[j]));
            alignas(16) float lanes[4];
            _mm_store_ps(lanes, acc);
            g[a] = amount * ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3]));
        }
    }

    // New bell coefficients and their per-frame steps.
    float next[kMorphBands][4], step[kMorphBands][4];
    // Gains are in octaves of amplitude: gb = 2 gives A = 2, k = 1/6 and mix 0.5, hence a peak of
    // A^2 = 4. The clamp limits a bell to factors between 1/64 and 16.
    for (int b = 0; b < kMorphBands; ++b) {
        float gb = g[b];
        if (!(gb == gb)) gb = 0.0f;
        const float x = 0.5f * std::clamp(gb, -6.0f, 4.0f);
        const float A = std::exp2(x);
        const float k = 1.0f / (3.0f * A);
        const float t = centres[b];
        const float a1 = 1.0f / (1.0f + t * (t + k));
        const float a2 = t * a1;
        next[b][0] = a1;
        next[b][1] = a2;
        next[b][2] = t * a2;
        next[b][3] = k * (A * A - 1.0f);
        // a1 is positive once computed, so zero means cleared. Frequency and width then start at
        // their targets, while the mix, index 3, still ramps from 0 so that the bells grow out of
        // flat.
        if (fresh && bandCoeffs[b][0] == 0.0f)
            for (int c = 0; c < 3; ++c) bandCoeffs[b][c] = next[b][c];
        for (int c = 0; c < 4; ++c) step[b][c] = (next[b][c] - bandCoeffs[b][c]) / nf;
    }

    // Lanes: current left, current right through bands 0..11; previous left,
    // previous right (the pipe) through bands 12..23.
    __m128 c1[12], c2[12], c3[12], cm[12], d1[12], d2[12], d3[12], dm[12], s1[12], s2[12];
    // Each vector pairs band j with band j + 12, left and right, so twelve passes cover all 24
    // bands.
    for (int j = 0; j < 12; ++j) {
        const int h = j + 12;
        c1[j] = _mm_setr_ps(bandCoeffs[j][0], bandCoeffs[j][0], bandCoeffs[h][0], bandCoeffs[h][0]);
        c2[j] = _mm_setr_ps(bandCoeffs[j][1], bandCoeffs[j][1], bandCoeffs[h][1], bandCoeffs[h][1]);
        c3[j] = _mm_setr_ps(bandCoeffs[j][2], bandCoeffs[j][2], bandCoeffs[h][2], bandCoeffs[h][2]);
        cm[j] = _mm_setr_ps(bandCoeffs[j][3], bandCoeffs[j][3], bandCoeffs[h][3], bandCoeffs[h][3]);
        d1[j] = _mm_setr_ps(step[j][0], step[j][0], step[h][0], step[h][0]);
        d2[j] = _mm_setr_ps(step[j][1], step[j][1], step[h][1], step[h][1]);
        d3[j] = _mm_setr_ps(step[j][2], step[j][2], step[h][2], step[h][2]);
        dm[j] = _mm_setr_ps(step[j][3], step[j][3], step[h][3], step[h][3]);
        s1[j] = _mm_setr_ps(bandState[j][0][0], bandState[j][1][0], bandState[h][0][0],
                            bandState[h][1][0]);
        s2[j] = _mm_setr_ps(bandState[j][0][1], bandState[j][1][1], bandState[h][0][1],
                            bandState[h][1][1]);
    }
    const __m128 two = _mm_set1_ps(2.0f);
    // The second half filters what the first half produced one sample earlier, so the wet signal
    // lags the input by one sample.
    float pL = pipe[0], pR = pipe[1];
    const float c = kc.meterK;
    float& dryDc = meters[0];
    float& dryLow = meters[1];
    float& wetDc = meters[2];
    float& wetLow = meters[3];
    float& dryPower = meters[4];
    float& wetPower = meters[5];
    const float gainStart = gain;
    const float gainStep = (gainTarget - gainStart) / nf;
    // A full fade takes 4 ms, which is 192 samples at 48 kHz.
    const float fadeStep = (active ? 1.0f : -1.0f) / (0.004f * fs);
    // 2^gain along the linear ramp of gain, as a running product.
    float makeUp = std::exp2(gainStart);
    const float makeUpStep = std::exp2(gainStep);
    for (int i = 0; i < n; ++i) {
        const float L = left[i], R = right[i];
        __m128 v = _mm_setr_ps(L, R, pL, pR);
        for (int j = 0; j < 12; ++j) {
            // The steps are added before use, so the last frame runs on the target coefficients.
            c1[j] = _mm_add_ps(c1[j], d1[j]);
            c2[j] = _mm_add_ps(c2[j], d2[j]);
            c3[j] = _mm_add_ps(c3[j], d3[j]);
            cm[j] = _mm_add_ps(cm[j], dm[j]);
            // A trapezoidal state-variable filter: s1 and s2 hold its two integrators. The bells
            // run in series, each adding its scaled band output to the signal that the next one
            // reads.
            const __m128 d = _mm_sub_ps(v, s2[j]);
            const __m128 band = _mm_add_ps(_mm_mul_ps(c1[j], s1[j]), _mm_mul_ps(c2[j], d));
            const __m128 low =
                _mm_add_ps(_mm_add_ps(s2[j], _mm_mul_ps(c2[j], s1[j])), _mm_mul_ps(c3[j], d));
            s1[j] = _mm_sub_ps(_mm_mul_ps(two, band), s1[j]);
            s2[j] = _mm_sub_ps(_mm_mul_ps(two, low), s2[j]);
            v = _mm_add_ps(v, _mm_mul_ps(cm[j], band));
        }
        alignas(16) float out[4];
        _mm_store_ps(out, v);
        pL = out[0];
        pR = out[1];
        const float wetL = out[2], wetR = out[3];

        // The previous input sample is metered, to line up with the delayed wet signal. Both then
        // pass the same DC removal and treble lift, so that their powers can be compared.
        const float dry = 0.5f * (dryPrev[0] + dryPrev[1]);
        dryDc += (dry - dryDc) * 0.0075f;
        const float h = dry - dryDc;
        dryLow += (h - dryLow) * 0.18f;
        const float hw = h + 0.6f * (h - dryLow);
        dryPower += (hw * hw - dryPower) * c;
        const float wet = 0.5f * (wetL + wetR);
        wetDc += (wet - wetDc) * 0.0075f;
        const float hwet = wet - wetDc;
        wetLow += (hwet - wetLow) * 0.18f;
        const float ww = hwet + 0.6f * (hwet - wetLow);
        wetPower += (ww * ww - wetPower) * c;

        dryPrev[0] = L;
        dryPrev[1] = R;
        gain += gainStep;
        makeUp *= makeUpStep;
        fade = std::clamp(fade + fadeStep, 0.0f, 1.0f);
        left[i] = L + (wetL * makeUp - L) * fade;
        right[i] = R + (wetR * makeUp - R) * fade;
    }
    pipe[0] = pL;
    pipe[1] = pR;
    // Set exactly, so that rounding in the per-sample ramp does not build up over blocks.
    gain = gainTarget;
    for (int b = 0; b < kMorphBands; ++b)
        for (int k = 0; k < 4; ++k) bandCoeffs[b][k] = next[b][k];
    for (int j = 0; j < 12; ++j) {
        const int h = j + 12;
        alignas(16) float a[4], b[4];
        _mm_store_ps(a, s1[j]);
        _mm_store_ps(b, s2[j]);
        bandState[j][0][0] = a[0];
        bandState[j][1][0] = a[1];
        bandState[h][0][0] = a[2];
        bandState[h][1][0] = a[3];
        bandState[j][0][1] = b[0];
        bandState[j][1][1] = b[1];
        bandState[h][0][1] = b[2];
        bandState[h][1][1] = b[3];
    }
    // A filter state that blew up (it cannot with clamped gains, but the
    // output must stay finite) restarts the bells from silence.
    if (!std::isfinite(pipe[0] + pipe[1]) || !std::isfinite(meters[5])) {
        std::memset(bandState, 0, sizeof bandState);
        std::memset(pipe, 0, sizeof pipe);
        // Only the wet meters restart; the dry ones never saw the filters' output.
        meters[2] = meters[3] = meters[5] = 0.0f;
    }

    // Half the log2 of the power ratio is an amplitude in octaves: dry power four times the wet
    // gives D = 1, a doubling, before K is added. On near silence the last target is held.
    if (dryPower > 0.000000001f) {
        const float D = std::clamp(
            0.5f * std::log2(dryPower / std::max(0.00001f * dryPower, wetPower)) + K * amount,
            -3.0f, 3.0f);
        gainTarget += (D - gainTarget) * kc.gainK;
    }
}

}  // namespace engine
