/*
 * Turns the EQ settings into a chain of state-variable filter sections and runs stereo audio
 * through it. buildEqSections leaves out bands that would change next to nothing and tags each
 * section with its kind. Equalizer::process rebuilds the list only after a setting or the sample
 * rate changes, then feeds each section into the next and blends the result with the input. Filter
 * memory belongs to the kind, not the list position, so a band keeps its state when others join or
 * leave.
 */
#include "engine/fx/equalizer.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/fx/fx_params.h"
#include "engine/fx/fx_rack.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265f;

// g sets the cutoff and k the damping; a1 to a3 solve the filter's delay-free loop in advance,
// which spares process a division per sample.
inline EqSection section(float g, float k, float m0, float m1, float m2) {
    EqSection s;
    s.g = g;
    s.k = k;
    s.a1 = 1.0f / (1.0f + g * (g + k));
    s.a2 = g * s.a1;
    s.a3 = g * s.a2;
    s.m0 = m0;
    s.m1 = m1;
    s.m2 = m2;
    return s;
}
}  // namespace

int32_t buildEqSections(const float* v, float sr, EqSection* out, int32_t* kinds) {
    // Stays below half the sample rate, where the tangent has its pole; at 44100 Hz the limit is
    // 21609 Hz.
    const float fMax = 0.49f * sr;
    auto warp = [&](float f) { return std::tan(kPi * std::min(f, fMax) / sr); };
    int32_t n = 0;
    auto add = [&](const EqSection& s, int32_t kind) {
        out[n] = s;
        kinds[n] = kind;
        ++n;
    };
    // This limit and those below must match the eqOn test in FxRack::processBlock, or the rack
    // could skip a band that is in use.
    if (v[kPEqLowCut] > 10.5f) {
        const float g = warp(v[kPEqLowCut]);
        // u - k bp - lp is the high-pass output. The two k values, 2 cos(pi/8) and 2 cos(3 pi/8),
        // make the pair a fourth-order Butterworth filter.
        add(section(g, 1.8477458f, 1.0f, -1.8477458f, -1.0f), kEqLowCut1);
        add(section(g, 0.76534516f, 1.0f, -0.76534516f, -1.0f), kEqLowCut2);
    }
    if (std::fabs(v[kPEqLowGain]) > 0.02f) {
        // The gain at low frequencies is m0 + m2 = A * A, hence 40 and not 20: +6 dB gives A =
        // 1.41 and a gain of 2.0.
        const float A = std::pow(10.0f, v[kPEqLowGain] / 40.0f);
        const float k = 1.4142271f;
        add(section(warp(v[kPEqLowShelf]) / std::sqrt(A), k, 1.0f, k * (A - 1.0f), A * A - 1.0f),
            kEqLowShelf);
    }
    const int bells[2][3] = {{kPEqBell1, kPEqBell1Gain, kPEqBell1Width},
                             {kPEqBell2, kPEqBell2Gain, kPEqBell2Width}};
    for (int b = 0; b < 2; ++b) {
        const float gain = v[bells[b][1]];
        if (std::fabs(gain) > 0.02f) {
            const float A = std::pow(10.0f, gain / 40.0f);
            // At the centre bp is u / k, so the gain there is A * A. A larger width value lowers k
            // and narrows the bell; the floor keeps the divisor above zero.
            const float k = 1.0f / (std::max(v[bells[b][2]], 0.01f) * A);
            add(section(warp(v[bells[b][0]]), k, 1.0f, k * (A * A - 1.0f), 0.0f), kEqBell1 + b);
        }
    }
    if (std::fabs(v[kPEqHighGain]) > 0.02f) {
        const float A = std::pow(10.0f, v[kPEqHighGain] / 40.0f);
        const float k = 1.4142271f;
        add(section(warp(v[kPEqHighShelf]) * std::sqrt(A), k, A * A, k * (1.0f - A) * A,
                    1.0f - A * A),
            kEqHighShelf);
    }
    if (v[kPEqHighCut] < 19900.0f) {
        const float g = warp(v[kPEqHighCut]);
        add(section(g, 1.8477458f, 0.0f, 0.0f, 1.0f), kEqHighCut1);
        add(section(g, 0.76534516f, 0.0f, 0.0f, 1.0f), kEqHighCut2);
    }
    return n;
}

double eqMagnitude(const EqSection* s, int32_t count, double f, double sr) {
    // Bilinear map of the section's analogue prototype: s = (z - 1) / (z + 1) / g.
    const std::complex<double> z = std::polar(1.0, 2.0 * 3.14159265358979 * f / sr);
    std::complex<double> h = 1.0;
    for (int32_t i = 0; i < count; ++i) {
        // On the unit circle sp is imaginary and equals j at the cutoff; at f = 0 it is 0, leaving
        // m0 + m2.
        const std::complex<double> sp = (z - 1.0) / ((z + 1.0) * double(s[i].g));
        const std::complex<double> den = sp * sp + double(s[i].k) * sp + 1.0;
        h *= double(s[i].m0) + (double(s[i].m1) * sp + double(s[i].m2)) / den;
    }
    return std::abs(h);
}

void Equalizer::reset() {
    for (auto& k : state)
        for (auto& c : k) c[0] = c[1] = 0;
}

void Equalizer::process(const FxRack& rack, float* left, float* right, int frames,
                        const float* plain, float wet) {
    // Parameters 157..169 are EQ on and the twelve section settings.
    const float* v = plain + kPEqLowCut;
    // A builtCount of -1 forces the first build, while 0 is a valid result to reuse.
    bool same = builtCount >= 0 && builtRate == rack.sampleRate;
    for (int i = 0; i < 12 && same; ++i) same = builtFrom[i] == v[i];
    if (!same) {
        builtCount = buildEqSections(plain, rack.sampleRate, sections, kinds);
        builtRate = rack.sampleRate;
        for (int i = 0; i < 12; ++i) builtFrom[i] = v[i];
    }
    const int32_t n = builtCount;
    bool used[8] = {};
    for (int32_t i = 0; i < n; ++i) used[kinds[i]] = true;
    // A band that dropped out must come back from rest, not from old memory. This precedes the
    // early return so that an empty chain clears its states too.
    for (int k = 0; k < 8; ++k)
        if (!used[k]) state[k][0][0] = state[k][0][1] = state[k][1][0] = state[k][1][1] = 0;
    if (n == 0) return;  // y = x: the mix leaves the input as it is

    // Both channels in one pass (independent chains overlap), on local copies
    // of the states so they stay in registers across the block.
    float s1[2][kEqMaxSections], s2[2][kEqMaxSections];
    for (int32_t j = 0; j < n; ++j)
        for (int c = 0; c < 2; ++c) {
            s1[c][j] = state[kinds[j]][c][0];
            s2[c][j] = state[kinds[j]][c][1];
        }
    for (int i = 0; i < frames; ++i) {
        const float xl = left[i], xr = right[i];
        float ul = xl, ur = xr;
        for (int32_t j = 0; j < n; ++j) {
            const EqSection& q = sections[j];
            const float tl = ul - s2[0][j], tr = ur - s2[1][j];
            const float bpl = q.a1 * s1[0][j] + q.a2 * tl, bpr = q.a1 * s1[1][j] + q.a2 * tr;
            const float lpl = s2[0][j] + q.a2 * s1[0][j] + q.a3 * tl;
            const float lpr = s2[1][j] + q.a2 * s1[1][j] + q.a3 * tr;
            s1[0][j] = 2.0f * bpl - s1[0][j];
            s1[1][j] = 2.0f * bpr - s1[1][j];
            s2[0][j] = 2.0f * lpl - s2[0][j];
            s2[1][j] = 2.0f * lpr - s2[1][j];
            ul = q.m0 * ul + q.m1 * bpl + q.m2 * lpl;
            ur = q.m0 * ur + q.m1 * bpr + q.m2 * lpr;
        }
        left[i] = xl + wet * (ul - xl);
        right[i] = xr + wet * (ur - xr);
    }
    for (int32_t j = 0; j < n; ++j)
        for (int c = 0; c < 2; ++c) {
            state[kinds[j]][c][0] = s1[c][j];
            state[kinds[j]][c][1] = s2[c][j];
        }
}

}  // namespace engine
