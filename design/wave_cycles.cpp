// Where a drawn wave starts from: an oscillator's current shape, or one cycle of a
// recording found by autocorrelation and resampled by area to 512 points.
#include "design/wave_cycles.h"

#include <algorithm>
#include <cmath>

#include "engine/synth.h"

// Makes single 512-point cycles from two sources. oscillatorCycle copies the oscillator's drawn
// wave or computes the basic shape its wave parameter selects. extractSingleCycle asks
// chooseCycleSpan for a stretch of the recording, then resamples it, removes its mean and scales
// it; a span of length 0 means no cycle. Only longer recordings that are not frame tables go
// through loudestWindow and the period search.
void oscillatorCycle(float out[kCycleSamples], engine::Synth& synth, int32_t oscillator) {
    const int32_t o = std::clamp(oscillator, 0, 2);
    const engine::OscillatorParams& p = engine::kOscillatorParams[o];
    // The last choice is the drawn wave in both cases. Oscillator 0 has one choice fewer, so it
    // never reaches the sine at w 3.
    const int32_t choices = o == 0 ? 4 : 5;
    float v = synth.params[p.wave].load();
    v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    // With five choices, 0.5 becomes 2, the triangle.
    const int32_t w = int32_t(std::lround(double(v) * (choices - 1)));
    if (w == choices - 1) {
        synth.drawnWaves[o].copySamples(out);
        return;
    }
    float width = 0.5f;
    if (o > 0 && p.pulseWidth >= 0) {
        const float plain = engine::normalizedToPlain(p.pulseWidth, synth.params[p.pulseWidth].load());
        width = plain / 100.0f;
    }
    for (int i = 0; i < kCycleSamples; ++i) {
        const float t = (float(i) + 0.5f) / float(kCycleSamples);
        float s;
        if (w == 1)
            s = t < width ? 0.85f : -0.85f;
        else if (w == 2)
            s = t < 0.25f ? 4.0f * t : (t < 0.75f ? 2.0f - 4.0f * t : 4.0f * t - 4.0f);
        else if (w == 3)
            s = std::sin(2.0f * float(M_PI) * t);
        else
            s = 2.0f * t - 1.0f;
        out[i] = s;
    }
}

namespace {

// The loudest 4,096-sample window of the first 30 seconds, stepping by 1,024.
size_t loudestWindow(const std::vector<float>& x, double rate) {
    const size_t n = x.size();
    size_t best = 0;
    // Starting below zero lets the first window win even in silence; on equal energy the earliest
    // window stays.
    double bestEnergy = -1.0;
    for (size_t w = 0; double(w) < 30.0 * rate; w += 1024) {
        double energy = 0.0;
        for (size_t k = 0; k < 4096; k += 4) {
            const float s = w + k < n ? x[w + k] : 0.0f;
            energy += double(s * s);
        }
        if (energy > bestEnergy) {
            bestEnergy = energy;
            best = w;
        }
        if (w + 1024 + 4096 >= n) break;
    }
    return best;
}

}  // namespace

CycleSpan chooseCycleSpan(const std::vector<float>& samples, double rate) {
    const size_t n = samples.size();
    const auto at = [&](size_t i) { return i < n ? samples[i] : 0.0f; };
    CycleSpan span;
    if (n <= 4096) {
        span.length = n;
        return span;
    }
    // A table of 8,192 samples counts as four frames and yields the first. The limit of 524,288 is
    // 256 frames.
    if (n % 2048 == 0 && n <= 524288) {
        span.length = 2048;
        return span;
    }
    if (!(rate > 0.0) || !std::isfinite(rate)) return span;
    size_t a = loudestWindow(samples, rate);
    const int32_t minLag = std::max(1, int32_t(rate / 1200.0));
    // Periods are sought between 1,200 and 40 Hz, which is lags 40 to 1,200 at 48 kHz. The cap of
    // 2,000 leaves over half of the 4,096-sample window to compare.
    const int32_t maxLag = std::min(int32_t(rate / 40.0), 2000);
    if (maxLag <= minLag) return span;
    std::vector<double> r(size_t(maxLag) + 1, 0.0);
    double largest = 0.0;
    for (int32_t lag = minLag; lag <= maxLag; ++lag) {
        double c = 0.0, e = 1e-9;
        for (size_t k = 0; k + size_t(maxLag) < 4096; k += 2) {
            const double u = at(a + k), v = at(a + k + size_t(lag));
            c += u * v;
            e += v * v;
        }
        // Dividing by the shifted part's energy keeps a lag from winning just because the sound is
        // louder there. The unshifted part is the same for every lag, so its energy can be left
        // out.
        r[size_t(lag)] = c / std::sqrt(e);
        largest = std::max(largest, r[size_t(lag)]);
    }
    // Multiples of a period match almost as well as the period itself. Taking the first peak above
    // 90 % of the best picks 100 samples over 200 or 300 for a 480 Hz tone at 48 kHz.
    const double threshold = 0.9 * largest;
    int32_t period = minLag;
    for (int32_t p = minLag + 1; p <= maxLag - 1; ++p) {
        if (r[size_t(p)] > threshold && r[size_t(p)] >= r[size_t(p - 1)] && r[size_t(p)] >= r[size_t(p + 1)]) {
            period = p;
            break;
        }
    }
    // Summing every second sample makes the correlation rise in pairs of near-equal
    // values, so the first "peak" above the threshold can sit on the rising side of the
    // real one (a 60 Hz saw at 48 kHz gave 788 samples for 800): climb to its top.
    while (period + 2 <= maxLag && std::max(r[size_t(period + 1)], r[size_t(period + 2)]) > r[size_t(period)])
        period = r[size_t(period + 1)] >= r[size_t(period + 2)] ? period + 1 : period + 2;
    if (period > 1) {
        for (int32_t j = 1; j < period; ++j) {
            // If no rising crossing lies within one period, the start stays at the window's first
            // sample.
            if (at(a + size_t(j) - 1) < 0.0f && at(a + size_t(j)) >= 0.0f) {
                a += size_t(j);
                break;
            }
        }
    }
    span.start = a;
    span.length = size_t(period);
    return span;
}

bool extractSingleCycle(const std::vector<float>& samples, double rate, float out[kCycleSamples]) {
    const size_t n = samples.size();
    if (n < 8) return false;
    const auto at = [&](size_t i) { return i < n ? samples[i] : 0.0f; };
    const CycleSpan span = chooseCycleSpan(samples, rate);
    const size_t a = span.start;
    const size_t length = span.length;
    if (length == 0) return false;

    double mean = 0.0;
    for (size_t j = 0; j < length; ++j) mean += at(a + j);
    mean /= double(length);

    double peak = 0.0;
    for (int i = 0; i < kCycleSamples; ++i) {
        // Each point averages the source stretch it covers. For 800 samples that is 1.5625 each,
        // so point 0 takes sample 0 whole and 0.5625 of sample 1.
        const double e = double(i) * double(length) / kCycleSamples;
        const double f = double(i + 1) * double(length) / kCycleSamples;
        double sum = 0.0;
        for (size_t j = size_t(e); j < length && double(j) < f; ++j) {
            const double overlap = std::min(f, double(j + 1)) - std::max(e, double(j));
            if (overlap > 0.0) sum += overlap * (double(at(a + j)) - mean);
        }
        out[i] = float(sum / (f - e));
        peak = std::max(peak, std::fabs(double(out[i])));
    }
    // A NaN in the span makes the mean and each point NaN; std::max then keeps the peak at 0, so
    // this fails too. The output has already been overwritten by then.
    if (!(peak >= 0.0001)) return false;
    for (int i = 0; i < kCycleSamples; ++i) out[i] = float(double(out[i]) / peak);
    return true;
}
