#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tools/kz-bank/bank_probe.h"

using namespace kzbank;

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A probe-length render (2.5 s held, 1.5 s released) of sines at the given frequencies, the
// same on both channels, shaped by an amplitude over time in seconds.
Render shaped(const std::vector<double>& hz, const std::function<double(double)>& amplitude) {
    Render r;
    r.holdFrames = static_cast<int32_t>(2.5 * kProbeRate) / 256 * 256;
    const size_t total = static_cast<size_t>(r.holdFrames) + static_cast<size_t>(1.5 * kProbeRate);
    r.left.resize(total);
    r.right.resize(total);
    for (size_t i = 0; i < total; ++i) {
        const double t = double(i) / kProbeRate;
        double x = 0.0;
        for (double f : hz) x += std::sin(kTwoPi * f * t);
        const float v = i < size_t(r.holdFrames) ? static_cast<float>(0.2 * amplitude(t) * x) : 0.0f;
        r.left[i] = r.right[i] = v;
    }
    return r;
}

double ramp(double t, double seconds) { return std::min(1.0, t / seconds); }
double decaying(double t) { return std::pow(10.0, -40.0 * t / 20.0); }  // 40 dB a second
// A level that rises by the given dB from `from` to `top` and falls back by `to`, straight
// lines in dB; 1 elsewhere.
double swell(double t, double from, double top, double to, double db) {
    const double x = t <= from || t >= to ? 0.0 : t < top ? (t - from) / (top - from) : (to - t) / (to - top);
    return std::pow(10.0, db * x / 20.0);
}

}  // namespace

// The attack is the time to 90 % of the note's peak over the whole hold: a level that grows
// late counts in full, a rise is resolved to a few ms, and the sway of beating voices or the
// beat of chord notes is not read as a swell.
TEST(BankProbe, AttackIsTheTimeTo90PercentOfThePeakOverTheWholeHold) {
    const std::vector<double> c4 = {261.63};
    struct Case {
        const char* what;
        std::vector<double> hz;
        std::function<double(double)> amplitude;
        float atLeast, atMost;
    };
    const std::vector<Case> cases = {
        {"steady from the onset", c4, [](double) { return 1.0; }, 0, 2},
        {"a 10 ms rise", c4, [](double t) { return ramp(t, 0.010); }, 5, 15},
        {"a 30 ms rise", c4, [](double t) { return ramp(t, 0.030); }, 25, 40},
        {"a pad's 400 ms rise", c4, [](double t) { return ramp(t, 0.400); }, 300, 450},
        {"a pluck struck at once", c4, [](double t) { return ramp(t, 0.002) * decaying(t); }, 0, 15},
        {"a pluck that takes 30 ms to speak", c4, [](double t) { return ramp(t, 0.030) * decaying(t); }, 16, 40},
        {"3 dB more from 400 ms on", c4, [](double t) { return t < 0.4 ? 1.0 : 1.41; }, 400, 420},
        {"a swell of 6 dB over the hold", c4, [](double t) { return std::pow(10.0, (6.0 * t / 2.5 - 6.0) / 20.0); }, 1500, 2500},
        // Swells that rise and fall back within about a second: the held level must see them,
        // not average them away with the steady level around them.
        {"a 3 dB swell over 0.3 to 0.8 s", c4, [](double t) { return swell(t, 0.3, 0.55, 0.8, 3.0); }, 250, 480},
        {"2 dB more rising over 0.3 to 0.8 s, gone by 1.3 s", c4, [](double t) { return swell(t, 0.3, 0.8, 1.3, 2.0); }, 300, 580},
        // Its 50 ms crest stands 2.3 dB over its held level: read as the peak, it would put the
        // attack at over 100 ms.
        {"swaying 3 dB at 1.5 Hz", c4, [](double t) { return 1.0 + 0.3 * std::sin(kTwoPi * 1.5 * t); }, 0, 30},
        {"a C minor chord at once", {261.63, 311.13, 392.0}, [](double) { return 1.0; }, 0, 15},
        {"a C2 bass at once", {65.41}, [](double) { return 1.0; }, 0, 15},
    };
    for (const Case& c : cases) {
        const float ms = attackMs(shaped(c.hz, c.amplitude));
        EXPECT_GE(ms, c.atLeast) << c.what;
        EXPECT_LE(ms, c.atMost) << c.what;
    }
}
