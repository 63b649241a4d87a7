// The FX page's live spectrum: at most every 60 ms the last 4096 output samples
// are windowed, transformed and reduced to 75 log-spaced bands with a fall-off.
#include "panel/draw/spectrum.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/fft.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

constexpr double kLn1000 = 6.9077554;

// A bin position f x 4096 / rate limited to 0..2048 before it becomes an
// integer (a zero, negative or NaN rate reads nothing rather than overflowing).
double binPosition(double f, double rate) {
    const double v = f * kSpectrumScopeSize / rate;
    if (!(v >= 0.0)) return 0.0;
    return std::min(v, static_cast<double>(kSpectrumScopeSize / 2));
}

}  // namespace

bool analyseSpectrum(float bands[kSpectrumBands], SpectrumTiming& timing, bool& silent,
                     const std::atomic<float>* scope, uint32_t write, float rate, uint32_t now) {
    if (now - timing.tick < 60u) return false;
    timing.tick = now;
    const bool moved = write != timing.scopePosition;
    if (!moved && silent) return false;
    timing.scopePosition = write;

    constexpr int32_t n = kSpectrumScopeSize;
    std::vector<float> samples(n);
    for (int32_t i = 0; i < n; ++i)
        samples[i] = scope[(write + static_cast<uint32_t>(i)) % n].load(std::memory_order_relaxed);
    std::vector<std::complex<double>> bins(n);
    const double twoPi = 6.283185307179586;
    for (int32_t i = 0; i < n; ++i) bins[i] = {samples[i] * (0.5 - 0.5 * std::cos(twoPi * i / n)), 0.0};
    engine::fftInPlace(bins, false);

    bool anyLit = false;
    for (int32_t i = 0; i < kSpectrumBands; ++i) {
        const double fLow = 20.0 * std::exp(static_cast<double>(i) / kSpectrumBands * kLn1000);
        const double fHigh = 20.0 * std::exp(static_cast<double>(i + 1) / kSpectrumBands * kLn1000);
        const int32_t lo = std::max(1, static_cast<int32_t>(binPosition(fLow, rate)));
        const int32_t hi = std::min(std::max(static_cast<int32_t>(std::ceil(binPosition(fHigh, rate))), lo + 1), n / 2);
        double p = 1e-12;
        if (lo < hi) {
            double peak = 0.0;
            for (int32_t k = lo; k < hi; ++k) {
                const double re = bins[k].real(), im = bins[k].imag();
                // An infinite part counts as infinite power; so does a NaN one,
                // which only an infinite or NaN sample can have made.
                const bool unbounded = !std::isfinite(re) || !std::isfinite(im);
                const double power = unbounded ? HUGE_VAL : re * re + im * im;
                if (power > peak) peak = power;
            }
            p = peak * 16.0 / 16777216.0 + 1e-12;
        }
        double level = -54.0;
        if (moved) level = 10.0 * std::log10(p) + 66.0 + 14.955 * std::log(std::max(fLow, 1.0) / 20.0) / kLn1000;
        const float target = static_cast<float>(std::clamp(level / 66.0, 0.0, 1.0));
        // The previous value is limited too, so a band that was ever set from
        // outside (or torn) comes back into 0..1.
        float previous = bands[i];
        if (!(previous >= 0.0f)) previous = 0.0f;
        previous = std::min(previous, 1.0f);
        bands[i] = std::max(previous - 0.06f, target);
        if (bands[i] > 0.0f) anyLit = true;
    }
    silent = !anyLit;
    return true;
}

bool PanelImpl::updateSpectrum() {
    return analyseSpectrum(spectrumBands, spectrumTiming, spectrumSilent, synth->scope, synth->scopeWrite.load(),
                           static_cast<float>(synth->control.sampleRate), tickCount());
}
