/*
 * Applies one of several waveshapers to a stereo block, with band splitting, tone filter and
 * dry/wet mix around it. Most types reduce aliasing by dividing the change of the curve's
 * antiderivative by the change of the input, so curveImpl and integralImpl must stay matched case
 * by case. process derives the coefficients, repairs the remembered antiderivative when the type
 * changes, and picks a runChannel instance from a table by type number. Each channel's state is
 * copied into a local record for the loop and written back afterwards.
 */
#include "engine/fx/distortion.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>

#include "engine/fx/fx_rack.h"

namespace engine {

namespace {

constexpr double kLn2 = 0.69314718056;
constexpr double kPi = 3.14159265358979323846;

// Antiderivative of tanh. Written this way it does not overflow for large u, where cosh itself
// would; at 0 the two logarithms cancel.
inline double logCosh(double u) {
    const double a = std::fabs(u);
    return a + std::log1p(std::exp(-2.0 * a)) - kLn2;
}

// Triangle wave with period 4 that equals u between -1 and 1 and folds back beyond: u = 1.5 gives
// c = 1.5 and returns 0.5.
inline float zigzagCurve(float u) {
    const float z = (u + 1.0f) * 0.25f;
    const float c = 4.0f * (z - std::floor(z)) - 1.0f;
    return c <= 1.0f ? c : 2.0f - c;
}

inline double zigzagIntegral(double u) {
    const double z = (u + 1.0) * 0.25;
    const double c = 4.0 * (z - std::floor(z)) - 1.0;
    // Both pieces give 0.5 at c = 1, and the value is 0.5 again at either end of the period, so
    // the integral has no jumps.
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

// Antiderivative of rounding to steps of 1/q. The n * n term joins the pieces at the step edges.
// For u = 0.3 and q = 4, n is 1 and the result is (0.3 - 0.125) / 4 = 0.04375.
double crushIntegral(double u, double q) {
    const double n = std::floor(u * q + 0.5);
    return (u * n - n * n / (2.0 * q)) / q;
}

float crushShaper(float u, double q, float& prevIn, double& prevF) {
    const double n = std::floor(double(u) * q + 0.5);
    const double F = (double(u) * n - n * n / (2.0 * q)) / q;
    const double du = double(u) - double(prevIn);
    // For a nearly still input the quotient would be 0/0, so the plain rounded value is used.
    // prevF must have been computed with the same q.
    const float y = std::fabs(du) > 0.000001 ? float((F - prevF) / du) : float(n / q);
    prevIn = u;
    prevF = F;
    return y;
}

// With type 1, going from 0.5 to 1.5 gives (1.0 - 0.125) / 1 = 0.875, the mean of the clipped
// curve over that path. Steps of 0.001 or less use the curve at the midpoint instead, where the
// quotient would lose precision.
float antialiasedShaper(int type, float u, float& prevIn, double& prevF) {
    const double F = shaperIntegral(type, u);
    const double du = double(u) - double(prevIn);
    const float y =
        std::fabs(du) > 0.001 ? float((F - prevF) / du) : shaperCurve(type, 0.5f * (u + prevIn));
    prevIn = u;
    prevF = F;
    return y;
}

namespace {
[[gnu::always_inline]] inline float curveImpl(int type, float u) {
    switch (type) {
        case 0:
        case 6:
            return std::tanh(u);
        case 1:
            return std::clamp(u, -1.0f, 1.0f);
        case 2:
            return std::sin(1.5f * u);
        case 3:
            // The constant is tanh(0.6), so the shifted curve still passes through 0.
            return std::tanh(u + 0.6f) - 0.5370496f;
        case 4:
            return u / std::sqrt(u * u + 1.0f);
        case 5:
            // Asymmetric: the positive side approaches 1, the negative side -0.5, and both have
            // slope 1 at 0.
            return u >= 0.0f ? 1.0f - std::exp(-u) : 0.5f * (std::exp(2.0f * u) - 1.0f);
        case 7:
            // Nothing passes within +-0.05. The positive side reaches 1 at 0.55, the negative side
            // -0.62 at -0.4.
            if (u > 0.0f) return std::clamp(2.0f * (u - 0.05f), 0.0f, 1.0f);
            return -0.62f * std::clamp((-0.05f - u) / 0.35f, 0.0f, 1.0f);
        case 8: {
            const float t = std::tanh(u);
            // Positive input gives 1.45 t and negative input -0.75 t, so the output is never below
            // 0, like an uneven rectifier.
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
            // The subtracted term cuts the slope at 0 down to 0.15 and fades for large inputs, so
            // quiet passages are weakened the most.
            return std::tanh(u) - 0.85f * u / (u * u / 0.09f + 1.0f);
        case 17:
            return float(2.0 / kPi) * std::atan(float(kPi / 2.0) * u);
        default:
            return zigzagCurve(u);
    }
}

// Works in double because runChannel subtracts two close values and divides by steps as small as
// 0.001. The constant of integration is free, but the pieces of a case must join without a jump.
[[gnu::always_inline]] inline double integralImpl(int type, double u) {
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
            // Uses the distance from 0 for both signs: d covers the sloped part between the dead
            // zone and k, and the linear term the flat part beyond k.
            const double a = std::fabs(u);
            const double d = std::clamp(a - 0.05, 0.0, k - 0.05);
            const double f = std::max(a - k, 0.0) + d * d / (2.0 * (k - 0.05));
            return u > 0.0 ? f : 0.62 * f;
        }
        case 8:
            // The sign flips the factor to -0.75 for negative u, which matches the rectified curve
            // there.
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

}  // namespace

float shaperCurve(int type, float u) { return curveImpl(type, u); }
double shaperIntegral(int type, double u) { return integralImpl(type, u); }

void Distortion::reset() {
    for (int c = 0; c < 2; ++c) {
        prevIn[c] = dc[c] = band620[c] = band[c] = deemph[c] = 0;
        held[c] = lastTaken[c] = tone1[c] = tone2[c] = 0;
        prevF[c] = 0;
    }
    // No valid type equals -1, so the next process call takes the type-change path. That is needed
    // because a prevF of 0 is not right for every type: the integral of type 4 is 1 at input 0.
    type = -1;
}

namespace {

// Per-call coefficients shared by both channels.
struct DistortionCoeffs {
    float o, drive, k2600, k620, k220, gc, h, a, dcK, deK, G, wet;
    double q;
    bool toneOn;
};

// Channel state, loaded into locals for the loop.
struct DistortionChannel {
    float pIn, dcS, b620, b, de, hd, lt, t1, t2, phase;
    double pF;
};

// One channel over a block, for one type; the type is a template argument so
// that its curve and antiderivative are inlined.
template <int T>
void runChannel(float* buf, int frames, const DistortionCoeffs& k, DistortionChannel& ch) {
    DistortionChannel s = ch;
    for (int i = 0; i < frames; ++i) {
        const float x = buf[i];
        float u;
        if constexpr (T == 4) {
            s.b += k.k2600 * (x - s.b);
            // Boosts the content above 2600 Hz by up to 2.6 before the curve; the de-emphasis
            // after it undoes this with 0.3846 = 1 / 2.6.
            u = 0.8f * k.o * (x + 1.6f * (x - s.b));
        } else if constexpr (T == 6) {
            s.b620 += k.k620 * (x - s.b620);
            // Distorts just the part above 620 Hz; the lows are added back below with a gentle
            // saturation of their own.
            u = 1.6f * k.o * (x - s.b620);
        } else if constexpr (T == 7) {
            u = 1.5f * k.o * x;
        } else if constexpr (T == 9) {
            u = 0.8f * k.o * x;
        } else if constexpr (T == 10) {
            // Limits the staircase input to the range that process also applies to the stored
            // previous input.
            u = std::clamp(x, -1.5f, 1.5f);
        } else if constexpr (T == 11) {
            u = x;
        } else if constexpr (T == 12) {
            u = 0.8f * k.gc * x;
        } else if constexpr (T == 13) {
            s.b += k.k220 * (x - s.b);
            // Drives the band below 220 Hz into the curve, and the remainder x - s.b is added back
            // undistorted.
            u = 0.6f * k.o * s.b;
        } else if constexpr (T == 14) {
            s.b += k.k2600 * (x - s.b);
            u = 0.35f * k.o * (x - s.b);
        } else if constexpr (T == 15) {
            u = 0.6f * k.o * x;
        } else if constexpr (T == 16) {
            // More drive means less input gain here, which moves the signal into the weakened
            // region around 0.
            u = 3.2f * (1.0f - 0.6f * k.drive) * x;
        } else if constexpr (T == 17) {
            u = 0.4f * k.o * x;
        } else {
            u = k.o * x;
        }

        float y;
        if constexpr (T == 11) {
            // Sample and hold with a fractional period h. When phase passes h, the remainder tells
            // how far the new hold began before this sample, and the output blends old and new
            // value by it; a remainder of 0.25 gives a quarter of the new one.
            s.phase += 1.0f;
            if (s.phase >= k.h) {
                const float w = s.lt;
                s.lt = s.hd = x;
                s.phase -= k.h;
                y = std::tanh(w + (x - w) * std::min(s.phase, 1.0f));
            } else {
                y = std::tanh(s.hd);
            }
            // Keeps the previous input current, so a later change to another type starts from the
            // real signal.
            s.pIn = u;
        } else if constexpr (T == 10) {
            y = crushShaper(u, k.q, s.pIn, s.pF);
        } else {
            const double F = integralImpl(T, u);
            const double du = double(u) - double(s.pIn);
            y = std::fabs(du) > 0.001 ? float((F - s.pF) / du) : curveImpl(T, 0.5f * (u + s.pIn));
            s.pIn = u;
            s.pF = F;
        }

        float v;
        if constexpr (T == 4) {
            s.de += (y - s.de) * k.deK;
            v = s.de + 0.3846f * (y - s.de);
        } else if constexpr (T == 6) {
            v = 0.75f * y + 1.1f * s.b620 / (0.4f * std::fabs(s.b620) + 1.0f);
        } else if constexpr (T == 13) {
            v = 1.3f * y + (x - s.b);
        } else if constexpr (T == 14) {
            v = y * (0.6f * k.drive + 0.2f) + x;
        } else {
            v = y;
        }

        // Tracks the mean at about 12 Hz and subtracts it, since the asymmetric curves produce DC.
        s.dcS += k.dcK * (v - s.dcS);
        v -= s.dcS;
        if (k.toneOn) {
            s.t1 += k.a * (v - s.t1);
            s.t2 += k.a * (s.t1 - s.t2);
            v = s.t2;
        } else {
            // While the tone filter is off its states follow the signal, so switching it on causes
            // no jump.
            s.t1 = s.t2 = v;
        }
        buf[i] = x + k.wet * (k.G * v - x);
    }
    ch = s;
}

using ChannelFn = void (*)(float*, int, const DistortionCoeffs&, DistortionChannel&);

// Builds one runChannel instance per type number, in order, so a type is its own index.
template <size_t... I>
constexpr std::array<ChannelFn, sizeof...(I)> channelTable(std::index_sequence<I...>) {
    return {&runChannel<int(I)>...};
}
constexpr auto kChannelFns = channelTable(std::make_index_sequence<kDistortionTypes>{});

}  // namespace

void Distortion::process(const FxRack& rack, float* left, float* right, int frames, int t,
                         float drive, float tone, float wet) {
    if (frames <= 0) return;
    t = std::clamp(t, 0, kDistortionTypes - 1);
    const float sr = rack.sampleRate;
    DistortionCoeffs k;
    k.o = 1.2f * std::exp2(6.0f * drive);
    if (t <= 1)
        k.G = 0.75f / (0.5f * drive + 0.6f);
    else if (t == 2)
        k.G = 0.5f;
    else
        k.G = kGain[t][0] + kGain[t][1] * drive + kGain[t][2] * drive * drive;
    k.drive = drive;
    k.wet = wet;
    k.k2600 = 1.0f - std::exp(-16336.319f / sr);
    k.k620 = 1.0f - std::exp(-3895.584f / sr);
    k.k220 = 1.0f - std::exp(-1382.304f / sr);
    k.gc = std::exp2(2.5f * drive);
    // Steps per unit of input: about 90.5 at drive 0 and 1.23 at drive 1.
    k.q = std::exp2(6.5 - 6.2 * double(drive));
    // Hold length in samples, at least 1. At 48 kHz it is about 2.7 at drive 0 and 49 at drive 1.
    k.h = sr / std::min(18000.0f * std::exp2(-4.2f * drive), sr);

    if (t != type) {
        type = t;
        for (int c = 0; c < 2; ++c) {
            // The antiderivatives of two types differ by far more than the signal moved, so the
            // stored one is taken again for the new type at the same previous input. prevIn and
            // the tone states carry on.
            prevF[c] = t == 10 ? crushIntegral(prevIn[c], k.q) : shaperIntegral(t, prevIn[c]);
            dc[c] = band620[c] = band[c] = deemph[c] = held[c] = lastTaken[c] = 0;
        }
        holdPhase = 0;
    }
    if (t == 10) {
        // The staircase's antiderivative depends on the level count, which
        // follows the drive: the one remembered from the last call belongs to
        // that call's count, and its slope against this call's would jump by
        // many times full scale wherever the input moves slowly. Take it
        // again at this call's count (it is unchanged while the drive holds).
        // The staircase only sees inputs within +-1.5; a previous input left
        // by another type (up to about 100) is clamped like one, or the first
        // slope would average the staircase far beyond its range.
        for (int c = 0; c < 2; ++c) {
            prevIn[c] = std::clamp(prevIn[c], -1.5f, 1.5f);
            prevF[c] = crushIntegral(prevIn[c], k.q);
        }
    }

    toneSmoothed += (1.0f - std::exp(-float(frames) / (0.01f * sr))) * (tone - toneSmoothed);
    // Smoothing alone would approach the target without a sure arrival; the snap lets a tone of 1
    // really switch the filter off.
    if (std::fabs(toneSmoothed - tone) <= 0.0001f) toneSmoothed = tone;
    const float H = std::min(350.0f * std::exp2(5.8f * toneSmoothed), 0.45f * sr);
    k.a = 1.0f - std::exp(-6.2832f * H / sr);
    k.toneOn = toneSmoothed < 1.0f;
    k.dcK = 75.3984f / sr;
    // Chosen so that the de-emphasis is the exact inverse of the type 4 pre-emphasis when the
    // curve between them is left out.
    k.deK = k.k2600 * 0.3846f / (1.0f - 0.6154f * k.k2600);

    // Left over the whole block, then right; both start from the stored hold
    // phase, and the right channel's end value is kept.
    const ChannelFn run = kChannelFns[size_t(t)];
    float* chans[2] = {left, right};
    for (int c = 0; c < 2; ++c) {
        DistortionChannel ch{prevIn[c], dc[c],   band620[c], band[c],  deemph[c],
                             held[c],   lastTaken[c], tone1[c], tone2[c], holdPhase, prevF[c]};
        run(chans[c], frames, k, ch);
        prevIn[c] = ch.pIn;
        prevF[c] = ch.pF;
        dc[c] = ch.dcS;
        band620[c] = ch.b620;
        band[c] = ch.b;
        deemph[c] = ch.de;
        held[c] = ch.hd;
        lastTaken[c] = ch.lt;
        tone1[c] = ch.t1;
        tone2[c] = ch.t2;
        if (c == 1) holdPhase = ch.phase;
    }
}

}  // namespace engine
