#include "engine/drawn_wave.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <new>
#include <vector>

#include "engine/fft.h"

namespace engine {

void fillDefaultRamp(float* samples) {
    for (int i = 0; i < DrawnWave::kSamples; ++i)
        samples[i] = (static_cast<float>(i) + 0.5f) / 256.0f - 1.0f;
}

void buildWaveTables(WaveTable& set, const float* samples) {
    constexpr int n = WaveTable::kCycle;
    constexpr int src = DrawnWave::kSamples;

    // Resample 512 -> 2,048 points by linear interpolation with wrap-around; drawn sample i
    // lands in the middle of points 4i..4i+3.
    std::vector<std::complex<double>> spectrum(n);
    for (int i = 0; i < n; ++i) {
        const double a = static_cast<double>(i) / 4.0 - 0.5 + 512.0;
        const int j = static_cast<int>(a);
        const double phi = a - static_cast<double>(j);
        const double x0 = samples[j % src];
        const double x1 = samples[(j + 1) % src];
        spectrum[i] = std::complex<double>((1.0 - phi) * x0 + phi * x1, 0.0);
    }
    fftInPlace(spectrum, false);

    // Each level is the spectrum cut to its harmonics (no DC) and transformed back. The
    // spectrum of a real cycle is Hermitian and stays so when cut symmetrically, so every
    // level is real: two levels share one inverse transform as its real and imaginary parts.
    auto cut = [&](int k, int b) -> std::complex<double> {
        const int h = kWaveLevelHarmonics[k];
        return (b == 0 || (b > h && b < n - h)) ? std::complex<double>(0.0, 0.0) : spectrum[b];
    };
    std::vector<std::complex<double>> pair(n);
    for (int k = 0; k < WaveTable::kLevels; k += 2) {
        for (int b = 0; b < n; ++b) {
            const std::complex<double> a = cut(k, b), c = cut(k + 1, b);
            pair[b] = std::complex<double>(a.real() - c.imag(), a.imag() + c.real());  // a + i c
        }
        fftInPlace(pair, true);
        float* even = set.levels[k];
        float* odd = set.levels[k + 1];
        for (int i = 0; i < n; ++i) {
            even[i] = static_cast<float>(pair[i].real());
            odd[i] = static_cast<float>(pair[i].imag());
        }
        even[n] = even[0];
        odd[n] = odd[0];
    }
}

const WaveTable& defaultWaveTable() {
    // Built once, even when engines are constructed on several threads at once; never freed.
    // A build that runs out of memory frees its table; the next engine tries again.
    static const WaveTable* const table = [] {
        auto t = std::make_unique<WaveTable>();
        float ramp[DrawnWave::kSamples];
        fillDefaultRamp(ramp);
        buildWaveTables(*t, ramp);
        return t.release();
    }();
    return *table;
}

DrawnWave::~DrawnWave() { freeTables(); }

void DrawnWave::freeTables() {
    delete[] tables;
    tables = nullptr;
}

void DrawnWave::init() {
    defaultWaveTable();
    freeTables();
    on.store(0);
    fillDefaultRamp(samples);
    published.store(-1);
    ackCurrent.store(-1);
    ackPending.store(-1);
    current = -1;
    previous = -1;
    fade = 1.0f;
    hold = 0;
}

bool DrawnWave::set(const float* newSamples) {
    std::lock_guard<std::mutex> guard(lock);
    // Values outside -1..1 are kept as drawn; only non-finite values (from a damaged file or
    // blob) become 0, since one NaN would otherwise silence every level of the wave for good.
    for (int i = 0; i < kSamples; ++i)
        samples[i] = std::isfinite(newSamples[i]) ? newSamples[i] : 0.0f;
    on.store(1);

    // A set that is neither the last published one nor one the audio side reads or is
    // about to take up. Those name at most three of the four sets.
    const int32_t p = published.load();
    const int32_t c = ackCurrent.load();
    const int32_t q = ackPending.load();
    int32_t a = 0;
    while (a == p || a == c || a == q) ++a;

    if (tables == nullptr) {
        tables = new (std::nothrow) WaveTable[kSets];
        if (tables == nullptr) return false;
    }
    try {
        buildWaveTables(tables[a], samples);
    } catch (const std::bad_alloc&) {
        return false;
    }
    published.store(a);
    return true;
}

DrawnWaveView DrawnWave::advance(float step) {
    if (fade >= 1.0f && hold > 0) {
        // The fade is over, but views of this chunk's earlier blocks may still read the
        // faded-out set: keep both acknowledgments as they are.
        --hold;
    } else if (fade >= 1.0f) {
        ackCurrent.store(current);
        const int32_t p = published.load();
        if (p != current) {
            ackPending.store(p);
            // A writer that published again in between leaves this set unheard; the newer
            // one is taken up at a later block.
            if (published.load() == p) {
                previous = current;
                current = p;
                fade = 0.0f;
            }
        }
    }
    if (fade < 1.0f) {
        fade = std::min(fade + step, 1.0f);
        if (fade >= 1.0f) hold = kHoldBlocks;
    }

    const WaveTable& fallback = defaultWaveTable();
    DrawnWaveView view;
    view.previous = previous < 0 ? &fallback : &tables[previous];
    view.current = current < 0 ? &fallback : &tables[current];
    view.fade = fade;
    return view;
}

void DrawnWave::copySamples(float* out) {
    std::lock_guard<std::mutex> guard(lock);
    std::copy(samples, samples + kSamples, out);
}

}  // namespace engine
