#include "engine/fx/reverb.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/fx_rack.h"

namespace engine {

const float kReverbLineSeconds[8] = {0.0317f, 0.0373f, 0.0419f, 0.0471f,
                                     0.0539f, 0.0593f, 0.0671f, 0.0737f};
const float kReverbTaps[3][8] = {
    {0.052f, 0.187f, 0.334f, 0.441f, 0.588f, 0.672f, 0.851f, 0.964f},
    {0.031f, 0.214f, 0.289f, 0.467f, 0.541f, 0.738f, 0.806f, 0.991f},
    {0.083f, 0.146f, 0.371f, 0.402f, 0.617f, 0.693f, 0.874f, 0.942f},
};
const float kReverbTapScales[3] = {5.0f, 13.0f, 31.0f};

namespace {
constexpr float kDiffuserSeconds[3] = {0.00825f, 0.02145f, 0.05115f};
constexpr float kHalfSqrt2 = 0.35355338f;  // 1 / sqrt(8)
// Signs of the diffuser outputs: (lo, hi) per stage.
constexpr float kLo[3][4] = {{1, -1, -1, 1}, {-1, -1, 1, 1}, {1, -1, -1, 1}};
constexpr float kHi[3][4] = {{-1, -1, 1, 1}, {1, -1, -1, 1}, {-1, -1, 1, 1}};

inline void hadamard4(const float* e, float* a) {
    const float s01 = e[0] + e[1], d01 = e[0] - e[1];
    const float s23 = e[2] + e[3], d23 = e[2] - e[3];
    a[0] = s01 + s23;  // + + + +
    a[1] = d01 + d23;  // + - + -
    a[2] = s01 - s23;  // + + - -
    a[3] = d01 - d23;  // + - - +
}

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

void Reverb::setBaseLengths(float sr) {
    for (int k = 0; k < 8; ++k) baseLength[k] = sr * kReverbLineSeconds[k];
}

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
    if (frames <= 0) return;
    const float sr = rack.sampleRate;
    const float S = 1.2f * size + 0.4f;
    if (first)
        sizeSmoothed = S;
    else
        sizeSmoothed += 0.02f * (S - sizeSmoothed);

    for (int s = 0; s < 3; ++s) {
        for (int k = 0; k < 8; ++k) {
            const float ms = kReverbTaps[s][(5 * k + 3 * s) % 8] * kReverbTapScales[s];
            const int32_t target = std::max(int32_t(ms * S * 0.001f * sr), int32_t(1));
            tap[s][k] = first ? target : stepTowards(tap[s][k], target);
        }
    }
    const int32_t preTarget = int32_t((9.0f * size + 3.0f) * 0.001f * sr) + 1;
    preDelay = first ? preTarget : stepTowards(preDelay, preTarget);

    phaseA += 0.41f * float(frames) / sr;
    phaseA -= std::floor(phaseA);
    phaseB += 0.67f * float(frames) / sr;
    phaseB -= std::floor(phaseB);
    const float sA = std::sin(6.2832f * phaseA), cA = std::cos(6.2832f * phaseA);
    const float sB = std::sin(6.2832f * phaseB), cB = std::cos(6.2832f * phaseB);
    const float mod[8] = {sA, cB, -cA, -sB, cA, sB, -sA, -cB};
    const float decaySr = std::max(decay, 0.01f) * sr;
    float read[8], step[8], gain[8];
    for (int k = 0; k < 8; ++k) {
        const float target = baseLength[k] * sizeSmoothed + mod[k] * 0.00034f * sr;
        read[k] = first ? target : readTarget[k];
        step[k] = (target - read[k]) / float(frames);
        readTarget[k] = target;
        gain[k] = std::pow(10.0f, -3.0f * baseLength[k] * sizeSmoothed / decaySr);
    }

    const float aIn =
        1.0f - std::exp(-6.2832f * std::min(9000.0f * std::exp2(-1.9f * damping), 0.45f * sr) / sr);
    const float cIn = 219.91199f / sr;
    const float aD = 1.0f - std::exp(-6.2832f * 14000.0f * std::exp2(-3.6f * damping) / sr);

    const bool airOn = air > 0.001f;
    float shelfG = 0, shelfA1 = 0, m1 = 0, m2 = 0;
    if (airOn) {
        const float A = std::pow(10.0f, -0.75f * air);
        shelfG = std::tan(3.14159265f * 200.0f * std::exp2(1.32f * air) / sr) / std::sqrt(A);
        shelfA1 = 1.0f / (1.0f + shelfG * (shelfG + 1.4142f));
        m1 = 1.4142f * (A - 1.0f);
        m2 = A * A - 1.0f;
    }
    first = 0;

    for (int i = 0; i < frames; ++i) {
        const float xL = left[i], xR = right[i];
        preL.push(xL);
        preR.push(xR);
        const float pL = preL.data[(preL.writeIndex - preDelay) & preL.mask];
        const float pR = preR.data[(preR.writeIndex - preDelay) & preR.mask];
        toneL += aIn * (pL - toneL);
        lowCutL += cIn * (toneL - lowCutL);
        toneR += aIn * (pR - toneR);
        lowCutR += cIn * (toneR - lowCutR);
        const float hL = toneL - lowCutL, hR = toneR - lowCutR;

        float frame[8] = {hL, hR, hL, hR, hL, -hR, -hL, hR};
        for (int s = 0; s < 3; ++s) {
            DelayLine& dl = diffuser[s];
            float* slot = dl.data + size_t(dl.writeIndex) * 8;
            for (int k = 0; k < 8; ++k) slot[k] = frame[k];
            dl.writeIndex = (dl.writeIndex + 1) & dl.mask;
            float e[8];
            for (int k = 0; k < 8; ++k)
                e[k] = dl.data[size_t((dl.writeIndex - tap[s][k]) & dl.mask) * 8 + size_t(k)];
            float a[4], b[4];
            hadamard4(e, a);
            hadamard4(e + 4, b);
            for (int k = 0; k < 4; ++k) {
                frame[k] = kHalfSqrt2 * (a[k] + b[k]) * kLo[s][k];
                frame[k + 4] = kHalfSqrt2 * (a[k] - b[k]) * kHi[s][k];
            }
        }
        const float* d = frame;

        float o[8];
        for (int k = 0; k < 8; ++k) {
            const DelayLine& l = line[k];
            const float r = read[k];
            const int32_t n = int32_t(r);
            const float f = r - float(n);
            const float va = l.data[(l.writeIndex - n) & l.mask];
            const float vb = l.data[(l.writeIndex - n - 1) & l.mask];
            const float v = va + (vb - va) * f;
            read[k] = r + step[k];
            damp[k] += aD * (v - damp[k]);
            o[k] = gain[k] * damp[k];
        }

        float wL = 0.4f * (d[0] + d[3] - d[4] + d[7]) + (o[0] - o[2] + o[4] - o[6]);
        float wR = 0.4f * (d[1] - d[2] + d[5] + d[6]) + (o[1] - o[3] + o[5] - o[7]);
        if (airOn) {
            float bp = (shelfG * (wL - shelfL[1]) + shelfL[0]) * shelfA1;
            float lp = shelfL[1] + shelfG * bp;
            shelfL[0] = 2.0f * bp - shelfL[0];
            shelfL[1] = 2.0f * lp - shelfL[1];
            wL += m1 * bp + m2 * lp;
            bp = (shelfG * (wR - shelfR[1]) + shelfR[0]) * shelfA1;
            lp = shelfR[1] + shelfG * bp;
            shelfR[0] = 2.0f * bp - shelfR[0];
            shelfR[1] = 2.0f * lp - shelfR[1];
            wR += m1 * bp + m2 * lp;
        }

        // Feedback through the order-8 Hadamard matrix (fast transform).
        float f[8];
        for (int k = 0; k < 8; ++k) f[k] = o[k];
        for (int h = 1; h < 8; h <<= 1) {
            for (int j = 0; j < 8; j += h << 1) {
                for (int q = j; q < j + h; ++q) {
                    const float u = f[q], v = f[q + h];
                    f[q] = u + v;
                    f[q + h] = u - v;
                }
            }
        }
        for (int k = 0; k < 8; ++k) line[k].push(kHalfSqrt2 * f[k] + 0.5f * d[k]);

        left[i] = xL + wet * (0.78f * wL - 0.35f * xL);
        right[i] = xR + wet * (0.78f * wR - 0.35f * xR);
    }
    for (auto& l : line) l.dirty = 1;
    preL.dirty = preR.dirty = 1;
    for (auto& dl : diffuser) dl.dirty = 1;
}

}  // namespace engine
