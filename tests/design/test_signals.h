// Synthetic recordings for the analysis tests and benchmarks: a struck bell of
// many close modes, a bowed tone with vibrato or a glide, steady noise, phrases.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace signals {

inline double pi() { return 3.14159265358979323846; }

// A struck inharmonic bell: `modes` decaying partials, pairs of them a few Hz apart.
inline std::vector<float> bell(double rate, double seconds, int modes = 32, double f0 = 220.0) {
    const size_t n = static_cast<size_t>(rate * seconds);
    std::vector<float> s(n, 0.0f);
    uint32_t noise = 12345;
    for (int m = 0; m < modes; ++m) {
        const double ratio = 0.5 + 0.37 * m + 0.011 * m * m;
        const double f = f0 * ratio + ((m & 1) ? 4.0 + 0.5 * m : 0.0);
        if (f > 0.45 * rate) continue;
        const double amp = 0.5 / (1.0 + 0.3 * m);
        const double t60 = 4.0 / (1.0 + 0.15 * m);
        const double k = 6.9078 / (t60 * rate);
        const double w = 2.0 * pi() * f / rate;
        for (size_t i = 0; i < n; ++i) s[i] += static_cast<float>(amp * std::exp(-k * i) * std::sin(w * i + m));
    }
    for (size_t i = 0; i < n && i < static_cast<size_t>(0.01 * rate); ++i) {
        noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
        s[i] += static_cast<float>(0.3 * (static_cast<int32_t>(noise) * (1.0 / 2147483648.0)) * (1.0 - i / (0.01 * rate)));
    }
    return s;
}

// A bowed tone: harmonics falling 1/h, a vibrato of `vibratoCents` at 5.5 Hz, and
// a glide of `glideCents` over the whole length; an attack of `attack` seconds.
inline std::vector<float> bowed(double rate, double seconds, double f0 = 220.0, double vibratoCents = 20.0,
                                double glideCents = 0.0, double amp = 0.3, double attack = 0.06) {
    const size_t n = static_cast<size_t>(rate * seconds);
    std::vector<float> s(n);
    double phase = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double cents = vibratoCents * std::sin(2.0 * pi() * 5.5 * t) + glideCents * (t / seconds);
        const double f = f0 * std::exp2(cents / 1200.0);
        phase += f / rate;
        phase -= std::floor(phase);
        double v = 0.0;
        for (int h = 1; h <= 24 && h * f < 0.45 * rate; ++h) v += std::sin(2.0 * pi() * h * phase) / h;
        const double env = std::min(1.0, t / attack);
        s[i] = static_cast<float>(amp * env * v);
    }
    return s;
}

// Steady white noise (xorshift), with a 20 ms fade-in.
inline std::vector<float> noise(double rate, double seconds, double amp = 0.3, uint32_t seed = 99) {
    const size_t n = static_cast<size_t>(rate * seconds);
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) {
        seed ^= seed << 13, seed ^= seed >> 17, seed ^= seed << 5;
        const double env = std::min(1.0, i / (0.02 * rate));
        s[i] = static_cast<float>(amp * env * static_cast<int32_t>(seed) * (1.0 / 2147483648.0));
    }
    return s;
}

// Steady wind: noise through a few narrow resonances (no pitch, sustained).
inline std::vector<float> wind(double rate, double seconds, double amp = 0.3, uint32_t seed = 7) {
    std::vector<float> s = noise(rate, seconds, 1.0, seed);
    const double centres[6] = {410.0, 1130.0, 1870.0, 2650.0, 3720.0, 5310.0};
    std::vector<float> out(s.size(), 0.0f);
    for (double fc : centres) {
        // Two-pole resonator, bandwidth about 12 Hz.
        const double r = std::exp(-pi() * 12.0 / rate);
        const double c = 2.0 * r * std::cos(2.0 * pi() * fc / rate);
        double y1 = 0.0, y2 = 0.0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double y = (1.0 - r) * s[i] + c * y1 - r * r * y2;
            y2 = y1;
            y1 = y;
            out[i] += static_cast<float>(y);
        }
    }
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    for (float& v : out) v = static_cast<float>(v / peak * amp);
    return out;
}

// A plucked note: harmonics with decays, a sharp attack.
inline std::vector<float> plucked(double rate, double seconds, double f0, double amp = 0.5) {
    const size_t n = static_cast<size_t>(rate * seconds);
    std::vector<float> s(n, 0.0f);
    for (int h = 1; h <= 12 && h * f0 < 0.45 * rate; ++h) {
        const double k = 6.9078 / ((1.5 / h + 0.2) * rate);
        const double w = 2.0 * pi() * h * f0 / rate;
        for (size_t i = 0; i < n; ++i) s[i] += static_cast<float>(amp / h * std::exp(-k * i) * std::sin(w * i));
    }
    return s;
}

}  // namespace signals
