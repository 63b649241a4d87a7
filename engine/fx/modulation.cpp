/*
 * Implements a phaser and a chorus that work on stereo blocks in place. The phaser sends each
 * channel through six all-pass stages whose corner frequency is swept, with a soft-clipped
 * feedback path. The chorus writes the input to two delay lines and reads it back at moving
 * delays, either with a free formula for model 0 or from a row of kChorusModels. Both carry their
 * oscillator phases and filter memory from one call to the next, and the chorus also ramps its mix
 * level and fades between models.
 */
#include "engine/fx/modulation.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "engine/fx/fx_rack.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530718f;

inline float frac(float z) { return z - std::floor(z); }

// Coefficient of a first-order all-pass. The sweep is in octaves around 700 Hz: at depth 1 a
// triangle value of 1 gives 700 * 2^2.4, about 3695 Hz. Limiting fc / sr to 0.45 keeps the tangent
// away from its pole at 0.5.
inline float phaserCoef(float h, float depth, float sr) {
    const float fc = 700.0f * std::exp2(2.4f * depth * fxTriangle(h));
    const float t = std::tan(std::min(fc / sr, 0.45f) * 3.14159f);
    return (t - 1.0f) / (t + 1.0f);
}

// Reads a line d samples back, after the sample of this step has been pushed.
inline float readLine(const DelayLine& line, float d) {
    // Linear interpolation: d = 330.25 takes 0.75 of the sample 330 back and 0.25 of the one 331
    // back. d must not be negative, since the cast truncates towards zero; the mask wraps the
    // index round the buffer.
    const int32_t n = int32_t(d);
    const float f = d - float(n);
    const float a = line.data[(line.writeIndex - n) & line.mask];
    const float b = line.data[(line.writeIndex - n - 1) & line.mask];
    return a + (b - a) * f;
}
}  // namespace

void Phaser::reset() {
    feedbackL = feedbackR = 0;
    for (int s = 0; s < 6; ++s) stateL[s] = stateR[s] = 0;
}

void Phaser::process(const FxRack& rack, float* left, float* right, int frames, float rate,
                     float depth, float feedback, float pan, float wet) {
    const float sr = rack.sampleRate;
    // Pan turns down the effect on the opposite side only: 0.5 halves it on the left and leaves
    // the right at full level. The dry signal is not panned.
    const float gL = wet * (1.0f - std::max(pan, 0.0f));
    const float gR = wet * (1.0f + std::min(pan, 0.0f));
    const float inc = rate / sr;
    const float fb = 0.85f * feedback;
    // Left and right run as two lanes of one register; the states stay in registers.
    const __m128 fbv = _mm_set1_ps(fb);
    const __m128 mix = _mm_setr_ps(0.5f * gL, 0.5f * gR, 0.0f, 0.0f);
    const __m128 lo = _mm_set1_ps(-3.0f), hi = _mm_set1_ps(3.0f);
    const __m128 k27 = _mm_set1_ps(27.0f), k9 = _mm_set1_ps(9.0f);
    __m128 st[6];
    for (int s = 0; s < 6; ++s) st[s] = _mm_setr_ps(stateL[s], stateR[s], 0.0f, 0.0f);
    __m128 fbState = _mm_setr_ps(feedbackL, feedbackR, 0.0f, 0.0f);
    __m128 coef = _mm_setr_ps(coefL, coefR, 0.0f, 0.0f);
    float ph = phase;
    for (int i = 0; i < frames; ++i) {
        ph += inc;
        if (ph >= 1.0f) ph -= 1.0f;
        // The tangent and exponential are too costly for each sample, so the coefficients are held
        // for 8 frames. Frame 0 always refreshes them. The right channel runs a quarter cycle
        // ahead.
        if ((i & 7) == 0) {
            coefL = phaserCoef(frac(ph), depth, sr);
            coefR = phaserCoef(frac(ph + 0.25f), depth, sr);
            coef = _mm_setr_ps(coefL, coefR, 0.0f, 0.0f);
        }
        const __m128 x = _mm_setr_ps(left[i], right[i], 0.0f, 0.0f);
        __m128 u = _mm_add_ps(x, _mm_mul_ps(fbv, fbState));
        for (int s = 0; s < 6; ++s) {
            // One all-pass stage, (c + z^-1) / (1 + c z^-1), with a single state per channel. It
            // changes phase but not level, so the notches appear only when u is mixed with x
            // below.
            const __m128 y = _mm_add_ps(_mm_mul_ps(coef, u), st[s]);
            st[s] = _mm_sub_ps(u, _mm_mul_ps(coef, y));
            u = y;
        }
        // The soft clip c (c c + 27) / (9 c c + 27) of the output clamped to +-3 (the
        // clamp keeps a NaN as std::clamp does) feeds back.
        const __m128 c = _mm_min_ps(hi, _mm_max_ps(lo, u));
        // At c = 3 this gives 3 * 36 / 108 = 1, so the stored value stays within +-1 and the loop
        // adds at most 0.85 times the feedback setting on the next frame.
        fbState = _mm_div_ps(_mm_mul_ps(c, _mm_add_ps(_mm_mul_ps(c, c), k27)),
                             _mm_add_ps(_mm_mul_ps(_mm_mul_ps(k9, c), c), k27));
        alignas(16) float out[4];
        _mm_store_ps(out, _mm_add_ps(x, _mm_mul_ps(mix, _mm_sub_ps(u, x))));
        left[i] = out[0];
        right[i] = out[1];
    }
    phase = ph;
    alignas(16) float lanes[4];
    for (int s = 0; s < 6; ++s) {
        _mm_store_ps(lanes, st[s]);
        stateL[s] = lanes[0];
        stateR[s] = lanes[1];
    }
    _mm_store_ps(lanes, fbState);
    feedbackL = lanes[0];
    feedbackR = lanes[1];
}

// process picks a row by model number, and chorusVoiceFactor refers to the same numbers, so
// reordering rows means changing both. A negative gain, as in the last row, feeds a voice inverted
// to the opposite side.
const ChorusModel kChorusModels[kChorusModelCount] = {
    // "Wide" is computed freely, not from this table.
    {0, 0, 0, 0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, 0, 0},
    // "June I"
    {2, 3.4f, 1.87f, 0.513f, 0, 0, 1, {0, 0.5f, 0}, {1, 0, 0}, {0, 1, 0}, 0.62f, 0.79f, 9000, 0},
    // "June II"
    {2, 3.4f, 1.87f, 0.863f, 0, 0, 1, {0, 0.5f, 0}, {1, 0, 0}, {0, 1, 0}, 0.62f, 0.79f, 9000, 0},
    // "June I+II"
    {2, 3.43f, 0.18f, 9.75f, 0, 0, 0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0.62f, 0.79f, 9000, 0},
    // "Jove 4"
    {2, 7.2f, 2.6f, 0.36f, 0.1f, 5.1f, 1, {0, 0.5f, 0}, {1, 0.25f, 0}, {0.25f, 1, 0}, 0.6f, 0.74f,
     4600, 0},
    // "Solana"
    {3, 5.0f, 1.3f, 0.6f, 0.16f, 6.0f, 0, {0, 0.3333f, 0.6667f}, {0.85f, 0.55f, 0.15f},
     {0.15f, 0.55f, 0.85f}, 0, 0.95f, 6500, 0},
    // "Polyhex"
    {3, 8.5f, 2.3f, 0.42f, 0.22f, 4.3f, 0, {0, 0.3333f, 0.6667f}, {0.75f, 0.35f, 0.55f},
     {0.35f, 0.75f, 0.55f}, 0.3f, 0.88f, 8000, 0},
    // "C-sharp 80"
    {2, 4.6f, 1.1f, 0.78f, 0.05f, 6.3f, 0, {0, 0.25f, 0}, {1, 0.2f, 0}, {0.2f, 1, 0}, 0.55f, 0.78f,
     7000, 0.16f},
    // "Space D"
    {2, 6.5f, 0.75f, 0.5f, 0, 0, 1, {0, 0.5f, 0}, {1, -0.55f, 0}, {-0.55f, 1, 0}, 0.8f, 0.62f,
     10000, 0},
};

float chorusVoiceFactor(int model, int voice) {
    if (voice != 1) return 1.0f;
    switch (model) {
        case 1: case 2: case 3: case 4: case 7: case 8: return 1.03f;
        default: return 1.0f;
    }
}

void Chorus::reset() {
    lineL.clear();
    lineR.clear();
    // Negative values mark the delays and am as unset, so the next table-model block starts at its
    // targets instead of gliding there. The oscillator phases are kept.
    voiceDelay[0] = voiceDelay[1] = voiceDelay[2] = -1;
    am = -1;
    toneL1 = toneR1 = toneL2 = toneR2 = 0;
}

void Chorus::process(const FxRack& rack, float* left, float* right, int frames, int newModel,
                     float rate, float depth, float wet) {
    if (frames <= 0) return;
    newModel = std::clamp(newModel, 0, kChorusModelCount - 1);
    const float sr = rack.sampleRate;
    const float fadeStep = float(frames) / (0.004f * sr);
    if (newModel == model) {
        // The fade back up takes 4 ms: at 48000 Hz a block of 16 frames adds 1/12.
        modelFade = modelFade + fadeStep >= 1.0f - 1e-6f ? 1.0f : modelFade + fadeStep;
    } else {
        modelFade -= fadeStep;
        // (the tolerance keeps float rounding from adding a call to the 4 ms)
        if (modelFade <= 1e-6f) {
            modelFade = 0;
            // The model changes only once the fade has run out; asking for the old one again
            // before that just raises the fade. The delay lines keep their audio, as all models
            // share them.
            model = newModel;
            phase2 = 0;
            voiceDelay[0] = voiceDelay[1] = voiceDelay[2] = -1;
            am = -1;
        }
    }
    const float now = modelFade * wet;
    const float prev = lastWet;
    lastWet = now;
    const bool ramp = now != prev || modelFade < 1.0f;
    const float rampStep = (now - prev) / float(frames);

    if (model == 0) {
        const float inc = rate / sr;
        const float mScale = sr * 0.0035f * depth;
        const float baseL = 0.0075f * sr;
        // The right delay is 7% longer and is swept the opposite way, which separates the sides.
        // At 44100 Hz the centres are about 331 and 354 samples.
        const float baseR = 0.0075f * 1.07f * sr;
        for (int i = 0; i < frames; ++i) {
            phase1 += inc;
            if (phase1 >= 1.0f) phase1 -= 1.0f;
            const float xL = left[i], xR = right[i];
            lineL.push(xL);
            lineR.push(xR);
            const float m = mScale * fxTriangle(phase1);
            const float dL = readLine(lineL, baseL + m);
            const float dR = readLine(lineR, baseR - m);
            const float v = ramp ? prev + float(i + 1) * rampStep : wet;
            // At full level this is 0.76 of the dry signal plus 0.8 of the delayed one.
            left[i] = xL + 0.8f * v * (dL - 0.3f * xL);
            right[i] = xR + 0.8f * v * (dR - 0.3f * xR);
        }
    } else {
        const ChorusModel& row = kChorusModels[model];
        const float r = 2.0f * rate;
        const float d = 2.0f * depth;
        // The phases advance by a whole block, and the delays are then interpolated per sample. A
        // rate or depth of 0.5 gives the table's own values, since both are doubled.
        phase1 = frac(phase1 + row.rate1 * r * float(frames) / sr);
        phase2 = frac(phase2 + row.rate2 * std::sqrt(r) * float(frames) / sr);
        // Keeps the main sweep at least 0.5 ms above zero delay: model 1 at full depth is held to
        // 2.9 ms instead of 3.74 ms.
        const float amp = std::min(row.centreMs - 0.5f, row.modMs * d);
        const float depth2 = row.depth2Ms * d;
        const float k = 1.0f - std::exp(-6.2832f * std::min(0.4f * sr, row.toneHz) / sr);
        const int voices = std::max(row.voices, 1);
        float step[3] = {0, 0, 0};
        for (int j = 0; j < voices; ++j) {
            const float h = frac(phase1 + row.offset[j]);
            const float l1 = row.triangle ? fxTriangle(h) : std::sin(kTwoPi * h);
            const float l2 = std::sin(kTwoPi * frac(phase2 + row.offset[j]));
            const float delayMs = std::max(
                l1 * amp + l2 * depth2 + chorusVoiceFactor(model, j) * row.centreMs, 0.3f);
            const float target = 0.001f * sr * delayMs;
            // A target is at least 0.3 ms and so positive, which means a negative delay can only
            // be the unset mark.
            if (voiceDelay[j] < 0.0f) voiceDelay[j] = target;
            step[j] = (target - voiceDelay[j]) / float(frames);
        }
        const float amTarget = std::min(d, 1.5f) * row.stereoAm * std::sin(kTwoPi * phase1);
        // am stays within 1.5 times the largest stereoAm, 0.24, so it cannot be mistaken for the
        // -1 mark.
        if (am < -0.9f) am = amTarget;
        const float amStep = (amTarget - am) / float(frames);
        for (int i = 0; i < frames; ++i) {
            const float xL = left[i], xR = right[i];
            lineL.push(xL);
            lineR.push(xR);
            float sumL = 0, sumR = 0;
            for (int j = 0; j < voices; ++j) {
                voiceDelay[j] += step[j];
                if (row.leftGain[j] != 0.0f) sumL += row.leftGain[j] * readLine(lineL, voiceDelay[j]);
                if (row.rightGain[j] != 0.0f)
                    sumR += row.rightGain[j] * readLine(lineR, voiceDelay[j]);
            }
            toneL1 += k * (sumL - toneL1);
            toneL2 += k * (toneL1 - toneL2);
            toneR1 += k * (sumR - toneR1);
            toneR2 += k * (toneR1 - toneR2);
            am += amStep;
            const float P = prev + float(i + 1) * rampStep;
            // The dry gain moves from 1 at P = 0 to row.dry at P = 1; with row.dry = 0.62 and P =
            // 0.5 it is 0.81. am then raises one side while lowering the other.
            const float Q = 1.0f - (1.0f - row.dry) * P;
            left[i] = (1.0f + am * P) * (Q * xL + row.wet * P * toneL2);
            right[i] = (1.0f - am * P) * (Q * xR + row.wet * P * toneR2);
        }
    }
    // Records that the lines now hold audio, because a reset clears only lines written since their
    // last clear.
    lineL.dirty = 1;
    lineR.dirty = 1;
}

}  // namespace engine
