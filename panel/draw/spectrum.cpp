// The FX page's live spectrum: at most every 60 ms the last 4096 output samples
// are windowed, transformed and reduced to 75 log-spaced bands with a fall-off.
#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "engine/fft.h"
#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

constexpr int32_t kBands = 75;
constexpr double kLn1000 = 6.9077554;

}  // namespace

bool PanelImpl::updateSpectrum() {
    const uint32_t now = tickCount();
    if (now - spectrumTiming.tick < 60u) return false;
    spectrumTiming.tick = now;
    const uint32_t w = synth->scopeWrite.load();
    const bool moved = w != spectrumTiming.scopePosition;
    if (!moved && spectrumSilent) return false;
    spectrumTiming.scopePosition = w;

    std::vector<float> samples(engine::kScopeSize);
    for (int32_t i = 0; i < engine::kScopeSize; ++i)
        samples[i] = synth->scope[(w + static_cast<uint32_t>(i)) % engine::kScopeSize].load(std::memory_order_relaxed);
    std::vector<std::complex<double>> bins(engine::kScopeSize);
    const double twoPi = 6.283185307179586;
    for (int32_t i = 0; i < engine::kScopeSize; ++i)
        bins[i] = {samples[i] * (0.5 - 0.5 * std::cos(twoPi * i / engine::kScopeSize)), 0.0};
    engine::fftInPlace(bins, false);

    const float rate = static_cast<float>(synth->control.sampleRate);
    bool anyLit = false;
    for (int32_t i = 0; i < kBands; ++i) {
        const double fLow = 20.0 * std::exp(static_cast<double>(i) / kBands * kLn1000);
        const double fHigh = 20.0 * std::exp(static_cast<double>(i + 1) / kBands * kLn1000);
        int32_t lo = std::max(1, static_cast<int32_t>(fLow * engine::kScopeSize / rate));
        int32_t hi = static_cast<int32_t>(std::ceil(fHigh * engine::kScopeSize / rate));
        hi = std::min(std::max(hi, lo + 1), engine::kScopeSize / 2);
        double p = 1e-12;
        if (lo < hi) {
            double peak = 0.0;
            for (int32_t k = lo; k < hi; ++k) {
                const double re = bins[k].real(), im = bins[k].imag();
                const double power = std::isinf(re) || std::isinf(im) ? HUGE_VAL : re * re + im * im;
                if (power > peak) peak = power;
            }
            p = peak * 16.0 / 16777216.0 + 1e-12;
        }
        double level = -54.0;
        if (moved) level = 10.0 * std::log10(p) + 66.0 + 14.955 * std::log(std::max(fLow, 1.0) / 20.0) / kLn1000;
        const float target = static_cast<float>(std::clamp(level / 66.0, 0.0, 1.0));
        spectrumBands[i] = std::max(spectrumBands[i] - 0.06f, target);
        if (spectrumBands[i] > 0.0f) anyLit = true;
    }
    spectrumSilent = !anyLit;
    return true;
}
