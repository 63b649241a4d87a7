#include "engine/fx/distortion.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/fx_rack.h"

namespace engine {

namespace {

constexpr double kLn2 = 0.69314718056;
constexpr double kPi = 3.14159265358979323846;

inline double logCosh(double u) {
    const double a = std::fabs(u);
    return a + std::log1p(std::exp(-2.0 * a)) - kLn2;
}

inline float zigzagCurve(float u) {
    const float z = (u + 1.0f) * 0.25f;
    const float c = 4.0f * (z - std::floor(z)) - 1.0f;
    return c <= 1.0f ? c : 2.0f - c;
}

inline double zigzagIntegral(double u) {
    const double z = (u + 1.0) * 0.25;
    const double c = 4.0 * (z - std::floor(z)) - 1.0;
    return c <= 1.0 ? c * c * 0.5 : 2.0 * c - c * c * 0.5 - 1.0;
}

// Loudness compensation per type: a + b drive + c drive^2 for types 3..17.
constexpr float kGain[kDistortionTypes][3] = {
    {0, 0, 0},          {0, 0, 0},          {0, 0, 0},         {1.02f, -0.36f, 0.05f},
    {1.0f, -0.4f, 0.06f}, {1.15f, -0.36f, 0.06f}, {1.22f, -0.4f, 0.03f}, {0.72f, -0.1f, 0.0f},
    {1.22f, -0.5f, 0.2f}, {0.85f, 0.0f, 0.0f},  {1.45f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f},
    {1.26f, 2.15f, -2.26f}, {1.11f, 0.61f, -1.21f}, {0.9f, 6.15f, -4.23f}, {3.32f, -4.59f, 2.23f},
    {0.53f, 0.81f, 5.88f}, {2.11f, -2.38f, 0.94f},
};

}  // namespace

double crushIntegral(double u, double q) {
    const double n = std::floor(u * q + 0.5);
    return (u * n - n * n / (2.0 * q)) / q;
}

float crushShaper(float u, double q, float& prevIn, double& prevF) {
    const double n = std::floor(double(u) * q + 0.5);
    const double F = (double(u) * n - n * n / (2.0 * q)) / q;
    const double du = double(u) - double(prevIn);
    const float y = std::fabs(du) > 0.000001 ? float((F - prevF) / du) : float(n / q);
    prevIn = u;
    prevF = F;
    return y;
}

float antialiasedShaper(int type, float u, float& prevIn, double& prevF) {
    const double F = shaperIntegral(type, u);
    const double du = double(u) - double(prevIn);
    const float y =
        std::fabs(du) > 0.001 ? float((F - prevF) / du) : shaperCurve(type, 0.5f * (u + prevIn));
    prevIn = u;
    prevF = F;
    return y;
}

float shaperCurve(int type, float u) {
    switch (type) {
        case 0:
        case 6:
            return std::tanh(u);
        case 1:
            return std::clamp(u, -1.0f, 1.0f);
        case 2:
            return std::sin(1.5f * u);
        case 3:
            return std::tanh(u + 0.6f) - 0.5370496f;
        case 4:
            return u / std::sqrt(u * u + 1.0f);
        case 5:
            return u >= 0.0f ? 1.0f - std::exp(-u) : 0.5f * (std::exp(2.0f * u) - 1.0f);
        case 7:
            if (u > 0.0f) return std::clamp(2.0f * (u - 0.05f), 0.0f, 1.0f);
            return -0.62f * std::clamp((-0.05f - u) / 0.35f, 0.0f, 1.0f);
        case 8: {
            const float t = std::tanh(u);
            return 0.35f * t + 1.1f * std::fabs(t);
        }
        case 12:
            if (std::fabs(u) < 1.5707963f) return std::sin(u);
            return u > 0.0f ? 1.0f : -1.0f;
        case 13:
            return u / (std::fabs(u) + 1.0f);
        case 14: {
            const float t = std::tanh(u);
            return t + 0.3f * t * t;
        }
        case 15: {
            const float t = std::tanh(u);
            return u <= 0.0f ? 0.15f * t : t;
        }
        case 16:
            return std::tanh(u) - 0.85f * u / (u * u / 0.09f + 1.0f);
        case 17:
            return float(2.0 / kPi) * std::atan(float(kPi / 2.0) * u);
        default:
            return zigzagCurve(u);
    }
}

double shaperIntegral(int type, double u) {
    switch (type) {
        case 0:
        case 6:
            return logCosh(u);
        case 1:
            return std::fabs(u) < 1.0 ? u * u * 0.5 : std::fabs(u) - 0.5;
        case 2:
            return -std::cos(1.5 * u) / 1.5;
        case 3:
            return logCosh(u + 0.6) - 0.5370495915 * u;
        case 4:
            return std::sqrt(u * u + 1.0);
        case 5:
            return u >= 0.0 ? std::expm1(-u) + u : 0.25 * std::expm1(2.0 * u) - 0.5 * u;
        case 7: {
            const double k = u > 0.0 ? 0.55 : 0.4;
            const double a = std::fabs(u);
            const double d = std::clamp(a - 0.05, 0.0, k - 0.05);
            const double f = std::max(a - k, 0.0) + d * d / (2.0 * (k - 0.05));
            return u > 0.0 ? f : 0.62 * f;
        }
        case 8:
            return logCosh(u) * (0.35 + 1.1 * (u > 0.0 ? 1.0 : -1.0));
        case 12:
            if (std::fabs(u) < 1.570796251) return 1.0 - std::cos(u);
            return std::fabs(u) - 1.570796251 + 1.0;
        case 13:
            return std::fabs(u) - std::log1p(std::fabs(u));
        case 14:
            return logCosh(u) + 0.3 * (u - std::tanh(u));
        case 15:
            return u <= 0.0 ? 0.15 * logCosh(u) : logCosh(u);
        case 16:
            return logCosh(u) - 0.03825 * std::log1p(u * u / 0.09);
        case 17: {
            const double h = kPi / 2.0;
            return (2.0 / kPi) * (u * std::atan(h * u) - std::log1p(h * h * u * u) / kPi);
        }
        default:
            return zigzagIntegral(u);
    }
}

void Distortion::reset() {
    for (int c = 0; c < 2; ++c) {
        prevIn[c] = dc[c] = band620[c] = band[c] = deemph[c] = 0;
        held[c] = lastTaken[c] = tone1[c] = tone2[c] = 0;
        prevF[c] = 0;
    }
    type = -1;
}

void Distortion::process(const FxRack& rack, float* left, float* right, int frames, int t,
                         float drive, float tone, float wet) {
    if (frames <= 0) return;
    t = std::clamp(t, 0, kDistortionTypes - 1);
    const float sr = rack.sampleRate;
    const float o = 1.2f * std::exp2(6.0f * drive);
    float G;
    if (t <= 1)
        G = 0.75f / (0.5f * drive + 0.6f);
    else if (t == 2)
        G = 0.5f;
    else
        G = kGain[t][0] + kGain[t][1] * drive + kGain[t][2] * drive * drive;

    const float k2600 = 1.0f - std::exp(-16336.319f / sr);
    const float k620 = 1.0f - std::exp(-3895.584f / sr);
    const float k220 = 1.0f - std::exp(-1382.304f / sr);
    const float gc = std::exp2(2.5f * drive);
    const double q = std::exp2(6.5 - 6.2 * double(drive));
    const float h = sr / std::min(18000.0f * std::exp2(-4.2f * drive), sr);

    if (t != type) {
        type = t;
        for (int c = 0; c < 2; ++c) {
            prevF[c] = t == 10 ? crushIntegral(prevIn[c], q) : shaperIntegral(t, prevIn[c]);
            dc[c] = band620[c] = band[c] = deemph[c] = held[c] = lastTaken[c] = 0;
        }
        holdPhase = 0;
    }

    toneSmoothed += (1.0f - std::exp(-float(frames) / (0.01f * sr))) * (tone - toneSmoothed);
    if (std::fabs(toneSmoothed - tone) <= 0.0001f) toneSmoothed = tone;
    const float H = std::min(350.0f * std::exp2(5.8f * toneSmoothed), 0.45f * sr);
    const float a = 1.0f - std::exp(-6.2832f * H / sr);
    const bool toneOn = toneSmoothed < 1.0f;

    const float dcK = 75.3984f / sr;
    const float deK = k2600 * 0.3846f / (1.0f - 0.6154f * k2600);
    const float startPhase = holdPhase;
    float* chans[2] = {left, right};
    for (int c = 0; c < 2; ++c) {
        float* buf = chans[c];
        float phase = startPhase;
        float pIn = prevIn[c];
        double pF = prevF[c];
        float dcS = dc[c], b620 = band620[c], b = band[c], de = deemph[c];
        float hd = held[c], lt = lastTaken[c], t1 = tone1[c], t2 = tone2[c];
        for (int i = 0; i < frames; ++i) {
            const float x = buf[i];
            float u;
            switch (t) {
                case 4:
                    b += k2600 * (x - b);
                    u = 0.8f * o * (x + 1.6f * (x - b));
                    break;
                case 6:
                    b620 += k620 * (x - b620);
                    u = 1.6f * o * (x - b620);
                    break;
                case 7: u = 1.5f * o * x; break;
                case 9: u = 0.8f * o * x; break;
                case 10: u = std::clamp(x, -1.5f, 1.5f); break;
                case 11: u = x; break;
                case 12: u = 0.8f * gc * x; break;
                case 13:
                    b += k220 * (x - b);
                    u = 0.6f * o * b;
                    break;
                case 14:
                    b += k2600 * (x - b);
                    u = 0.35f * o * (x - b);
                    break;
                case 15: u = 0.6f * o * x; break;
                case 16: u = 3.2f * (1.0f - 0.6f * drive) * x; break;
                case 17: u = 0.4f * o * x; break;
                default: u = o * x; break;
            }

            float y;
            if (t == 11) {
                phase += 1.0f;
                if (phase >= h) {
                    const float w = lt;
                    lt = hd = x;
                    phase -= h;
                    y = std::tanh(w + (x - w) * std::min(phase, 1.0f));
                } else {
                    y = std::tanh(hd);
                }
                pIn = u;
            } else if (t == 10) {
                y = crushShaper(u, q, pIn, pF);
            } else {
                y = antialiasedShaper(t, u, pIn, pF);
            }

            float v;
            switch (t) {
                case 4:
                    de += (y - de) * deK;
                    v = de + 0.3846f * (y - de);
                    break;
                case 6: v = 0.75f * y + 1.1f * b620 / (0.4f * std::fabs(b620) + 1.0f); break;
                case 13: v = 1.3f * y + (x - b); break;
                case 14: v = y * (0.6f * drive + 0.2f) + x; break;
                default: v = y; break;
            }

            dcS += dcK * (v - dcS);
            v -= dcS;
            if (toneOn) {
                t1 += a * (v - t1);
                t2 += a * (t1 - t2);
                v = t2;
            } else {
                t1 = t2 = v;
            }
            buf[i] = x + wet * (G * v - x);
        }
        prevIn[c] = pIn;
        prevF[c] = pF;
        dc[c] = dcS;
        band620[c] = b620;
        band[c] = b;
        deemph[c] = de;
        held[c] = hd;
        lastTaken[c] = lt;
        tone1[c] = t1;
        tone2[c] = t2;
        holdPhase = phase;
    }
}

}  // namespace engine
