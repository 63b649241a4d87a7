// The first half of the body analysis: the default model and its early ends,
// trimming and resampling to 44.1 kHz, the loudest note of a phrase, the YIN
// pitch track and glide flattening, the decay test, the peak-hold spectrum, its
// peaks and the fundamental.
#include <algorithm>
#include <cmath>
#include <complex>

#include "design/body_analysis.h"
#include "design/fft_plan.h"
#include "engine/morph/morph.h"

namespace {

// Turns a raw recording into a single note at a steady pitch, with its spectrum, spectral peaks
// and fundamental. prepareBody drives the work, passing one sample vector through steps that trim,
// cut or retime it and collecting the results in a BodyPreparation. Order matters: pitch frames
// are measured on the trimmed note every 882 samples, flattenGlide reads them at that same
// spacing, and the decay test and spectrum then see the flattened note. findPeaks needs the
// spectrum and its bin width, and fundamental needs the peaks. When prepareBody returns false,
// prep may be only partly filled.
constexpr double kPi = 3.14159265358979323846;

// Catmull-Rom value of a between its samples at position p (0 outside a).
inline double catmullRom(const std::vector<float>& a, double p) {
    // floor rather than a cast, so that t stays within 0 to 1 for a negative p too. At t = 0 the
    // result is exactly the sample a[k].
    const double kf = std::floor(p);
    const double t = p - kf;
    const long k = static_cast<long>(kf);
    const long n = static_cast<long>(a.size());
    auto at = [&](long i) -> double { return i >= 0 && i < n ? a[static_cast<size_t>(i)] : 0.0; };
    const double p0 = at(k - 1), p1 = at(k), p2 = at(k + 1), p3 = at(k + 2);
    return p1 + 0.5 * t * ((p2 - p0) + t * ((2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) + t * (3.0 * (p1 - p2) + p3 - p0)));
}

// NaN and infinite samples are skipped, so one bad value cannot spoil the scale. If no sample is
// finite the result is 0, which prepareBody rejects before anything divides by it.
float finitePeak(const float* x, size_t n) {
    float peak = 0.0f;
    for (size_t i = 0; i < n; ++i)
        if (std::isfinite(x[i])) peak = std::max(peak, std::fabs(x[i]));
    return peak;
}

// Steps 3 to 5: trimmed, normalised, low-passed above 44,982 Hz and resampled
// to 44.1 kHz, at most 8 seconds.
std::vector<float> prepareNote(const float* x, size_t n, double rate, float peak) {
    const float threshold = 0.04f * peak;
    size_t onset = 0;
    // Any sample above the threshold marks the onset, an infinite one too (it is
    // stored as 0 below).
    while (onset < n && !(std::fabs(x[onset]) > threshold)) ++onset;
    // Keeps 3 ms ahead of the onset so that the attack is not clipped: 144 samples at 48 kHz. An
    // onset nearer the beginning than that starts at sample 0.
    const size_t lead = static_cast<size_t>(0.003 * rate);
    const size_t start = onset > lead ? onset - lead : 0;
    std::vector<float> a(n - start);
    for (size_t i = start; i < n; ++i) a[i - start] = std::isfinite(x[i]) ? x[i] / peak : 0.0f;
    // Two one-pole low-passes in series damp what would fold back when the rate is lowered, so
    // they must run before the resampling. At 48 kHz c is about 0.905. Rates at or below the limit
    // skip them.
    if (rate > 44982.0) {
        const float c = static_cast<float>(1.0 - std::exp(-113097.6 / rate));
        float y1 = 0.0f, y2 = 0.0f;
        for (float& v : a) {
            y1 = y1 + c * (v - y1);
            y2 = y2 + c * (y1 - y2);
            v = y2;
        }
    }
    // The product is truncated, so each read position i * rate / kAnalysisRate stays inside a.
    // 352800 samples are the 8 seconds.
    const size_t count = static_cast<size_t>(static_cast<double>(n - start) / rate * kAnalysisRate);
    const size_t m = std::min<size_t>(count, 352800);
    std::vector<float> r(m);
    for (size_t i = 0; i < m; ++i) r[i] = static_cast<float>(catmullRom(a, static_cast<double>(i) * rate / kAnalysisRate));
    return r;
}

// Step 6: a phrase of several notes keeps only the note with the most energy.
void keepLoudestNote(std::vector<float>& r) {
    // Works on energies of 441-sample (10 ms) blocks, splits the phrase at sudden rises and keeps
    // the segment with the largest sum. With fewer than two onsets r stays as it is.
    const size_t m = r.size();
    const size_t nb = m / 441;
    if (nb == 0) return;
    std::vector<double> e(nb, 0.0);
    double maxE = 1e-9;
    for (size_t j = 0; j < nb; ++j) {
        double s = 0.0;
        for (size_t i = 441 * j; i < 441 * (j + 1); ++i) s += static_cast<double>(r[i]) * r[i];
        e[j] = s;
        maxE = std::max(maxE, s);
    }
    std::vector<size_t> onsets;
    double low = 1e9;
    for (size_t j = 0; j < nb; ++j) {
        if (onsets.empty()) {
            if (e[j] > 0.003 * maxE) {
                onsets.push_back(j);
                low = e[j];
            }
            continue;
        }
        // low follows the quietest block since the last onset. The small share of maxE keeps it
        // above zero, so faint noise after digital silence does not count as a 25-fold rise.
        low = std::min(low, e[j] + 1e-6 * maxE);
        const size_t last = onsets.back();
        // A new note needs 25 times the energy of the quietest block since the last onset, 2 % of
        // the loudest block, and at least 90 ms since that onset.
        if (e[j] > 25.0 * low && e[j] > 0.02 * maxE && j - last >= 9) {
            // Steps back to the foot of the rise. With energies 1, 1, 20, 30 the test fires at 30;
            // 20 < 21 and 1 < 14 move o back twice, then 1 < 0.7 fails, so the note begins at the
            // last quiet block. It stays at least two blocks after the previous onset.
            size_t o = j;
            while (o - 1 > last + 1 && e[o - 1] < 0.7 * e[o]) --o;
            onsets.push_back(o);
            low = e[j];
        }
    }
    if (onsets.size() < 2) return;
    std::vector<size_t> bounds = onsets;
    bounds.push_back(nb);
    double best = 0.0;
    // An index no segment can have, meaning that none has won yet.
    size_t winner = bounds.size();
    for (size_t s = 0; s + 1 < bounds.size(); ++s) {
        // Segments shorter than 60 ms cannot win, however loud they are.
        if (bounds[s + 1] - bounds[s] < 6) continue;
        double sum = 0.0;
        for (size_t j = bounds[s]; j < bounds[s + 1]; ++j) sum += e[j];
        if (sum > best) {
            best = sum;
            winner = s;
        }
    }
    if (winner == bounds.size()) return;
    const size_t from = 441 * bounds[winner];
    const size_t end = std::min(m, 441 * bounds[winner + 1]);
    // 2646 samples are six blocks, so a winner of exactly six blocks leaves the whole phrase in
    // place. The new vector is complete before it replaces r, which it is copied from.
    if (end > from + 2646) r = std::vector<float>(r.begin() + from, r.begin() + end);
}

// One step of the pitch track: f is 0 where no pitch was found, and e is the energy of the 882
// samples up to the next frame.
struct PitchFrame {
    double f = 0.0, clarity = 0.0, e = 0.0;
};

// Step 8: a gliding pitch is resampled at a varying rate so that the whole
// note sounds at the median pitch.
void flattenGlide(std::vector<float>& r, const std::vector<PitchFrame>& frames, double median, double maxEn) {
    // Builds one ratio of pitch to median per frame, smooths the ratios, then reads r at a speed
    // of 1 / ratio. frames must not be empty, and median must be above 0; the caller ensures both
    // by calling only for voiced notes.
    const size_t nf = frames.size();
    std::vector<double> g(nf, 1.0);
    double prev = 1.0;
    bool seen = false;
    for (size_t i = 0; i < nf; ++i) {
        const PitchFrame& p = frames[i];
        if (p.f > 0.0 && p.clarity > 0.75 && p.e > 0.0001 * maxEn) {
            // Octave errors are folded towards the previous ratio: with a median of 220 Hz and
            // prev 1.0, a frame read as 440 Hz gives 2.0 and is halved to 1.0. Halving a ratio
            // above 1.6 * prev leaves it above 0.8 * prev, so the second loop cannot undo the
            // first.
            double ratio = p.f / median;
            while (ratio > 1.6 * prev) ratio *= 0.5;
            while (ratio < prev / 1.6) ratio *= 2.0;
            g[i] = ratio;
            prev = ratio;
            // Frames before the first reliable one take its ratio, so the attack does not start
            // with a false glide from 1.0.
            if (!seen)
                for (size_t k = 0; k < i; ++k) g[k] = ratio;
            seen = true;
        } else {
            // Unclear or quiet frames hold the last reliable ratio.
            g[i] = prev;
        }
    }
    std::vector<double> gs = g;
    if (nf >= 3)
        for (size_t i = 1; i + 1 < nf; ++i) gs[i] = 0.25 * g[i - 1] + 0.5 * g[i] + 0.25 * g[i + 1];
    const size_t len = r.size();
    std::vector<float> out;
    out.reserve(len);
    double pos = 0.0;
    const size_t last = nf - 1;
    while (pos < static_cast<double>(len) - 2.0 && out.size() < len) {
        out.push_back(static_cast<float>(catmullRom(r, pos)));
        const double fp = pos / 882.0;
        const size_t i0 = std::min(last, static_cast<size_t>(fp));
        const size_t i1 = std::min(last, i0 + 1);
        // Interpolates between frames. Past the last one i0 equals i1, the difference is 0 and the
        // last ratio holds.
        const double gv = gs[i0] + (fp - static_cast<double>(i0)) * (gs[i1] - gs[i0]);
        // A frame 1.25 times too high is read in steps of 0.8 samples, which lowers it to the
        // median. Steps stay between 0.2 and 5, so pos always advances and the loop ends.
        pos += gv < 0.2 ? 5.0 : 1.0 / std::min(5.0, gv);
    }
    r.swap(out);
}

// Steps 11 to 13 and the window of step 11.
void peakHoldSpectrum(const std::vector<float>& r, BodyPreparation& prep) {
    const size_t m3 = r.size();
    // The length doubles while n <= m3, up to 16384, so it can exceed the note: 5000 samples give
    // n = 8192 and a single frame padded with zeros.
    size_t n = 4096;
    while (n * 2 <= 2 * m3 && n < 16384) n *= 2;
    prep.binHz = kAnalysisRate / static_cast<double>(n);
    std::vector<double> w(n);
    double sumW = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double x = 2.0 * kPi * static_cast<double>(i) / static_cast<double>(n);
        // A four-term Blackman-Harris window; its very low side lobes keep a strong partial from
        // hiding weak ones or raising false peaks beside itself.
        w[i] = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2.0 * x) - 0.01168 * std::cos(3.0 * x);
        sumW += w[i];
    }
    const size_t hop = n / 4;
    // At most 60 frames, a quarter of a window apart. For 44100 samples n is 16384 and 27716 /
    // 4096 gives 6, so 7 frames.
    const size_t frames = m3 <= n ? 1 : 1 + std::min<size_t>(59, (m3 - n) / hop);
    prep.spectrum.assign(n / 2, 0.0);
    // Two frames per transform: one in the real part, the next in the imaginary part.
    const FftPlan& plan = sharedFftPlan(n);
    std::vector<double> fa(n), fb(n);
    std::vector<std::complex<double>> z(n), xa(n / 2 + 1), xb(n / 2 + 1);
    for (size_t f = 0; f < frames; f += 2) {
        for (size_t pass = 0; pass < 2; ++pass) {
            std::vector<double>& dst = pass == 0 ? fa : fb;
            const size_t start = (f + pass) * hop;
            for (size_t i = 0; i < n; ++i) {
                const size_t k = start + i;
                // With an odd frame count the last imaginary part is all zeros, and its spectrum
                // is not read below.
                dst[i] = f + pass < frames && k < m3 ? r[k] * w[i] : 0.0;
            }
        }
        plan.forwardTwoReal(fa.data(), fb.data(), z.data(), xa.data(), xb.data());
        for (size_t k = 1; k < n / 2; ++k) {
            double v = std::abs(xa[k]);
            if (f + 1 < frames) v = std::max(v, std::abs(xb[k]));
            // Holding the maximum over the frames lets a partial that dies early keep its full
            // height. Dividing by sumW / 2 makes a steady sine centred on a bin read as its own
            // amplitude.
            prep.spectrum[k] = std::max(prep.spectrum[k], 2.0 * v / sumW);
        }
    }
}

void findPeaks(BodyPreparation& prep) {
    const std::vector<double>& s = prep.spectrum;
    const size_t half = s.size();
    const double binHz = prep.binHz;
    prep.maxS = 0.0;
    for (size_t k = 1; k < half; ++k) {
        const double f = static_cast<double>(k) * binHz;
        if (f > 45.0 && f < 14000.0) prep.maxS = std::max(prep.maxS, s[k]);
    }
    if (!(prep.maxS > 0.0)) return;
    // Local floor: the median of every other bin within +-2W, per group of four bins.
    const long wBins = static_cast<long>(std::max(12.0, 60.0 / binHz));
    std::vector<double> floorOf(half, 0.0), values;
    values.reserve(static_cast<size_t>(2 * wBins + 1));
    for (size_t c = 0; c < half; c += 4) {
        values.clear();
        for (long j = static_cast<long>(c) - 2 * wBins; j <= static_cast<long>(c) + 2 * wBins; j += 2)
            if (j > 0 && j < static_cast<long>(half)) values.push_back(s[static_cast<size_t>(j)]);
        double med = 0.0;
        if (!values.empty()) {
            // Finds the middle value without a full sort. A median is barely moved by the few high
            // bins of a partial, so the floor stays near the noise between them.
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            med = values[values.size() / 2];
        }
        for (size_t k = c; k < c + 4 && k < half; ++k) floorOf[k] = med;
    }
    prep.peaks.clear();
    // The limits keep the neighbours up to two bins away in range.
    for (size_t k = 3; k + 4 <= half; ++k) {
        const double v = s[k];
        const double f = static_cast<double>(k) * binHz;
        if (f < 45.0 || f > 14000.0) continue;
        if (v < 0.0012 * prep.maxS) continue;
        // Strict on the left but not on the right, so a top of two equal bins counts once, at its
        // left bin.
        if (!(s[k - 1] < v && s[k + 1] <= v && s[k - 2] <= v && s[k + 2] <= v)) continue;
        if (v < 3.2 * floorOf[k]) continue;
        // Walks up to 399 bins each way until a higher bin, noting the lowest value on each side.
        // The shallower valley must be at most a third of the peak: v = 0.9 with valleys 0.1 and
        // 0.4 fails, as 1.2 > 0.9.
        double minL = v, minR = v;
        for (size_t i = k - 1, steps = 0; steps < 399 && i >= 1 && s[i] <= v; --i, ++steps) minL = std::min(minL, s[i]);
        for (size_t i = k + 1, steps = 0; steps < 399 && i < half && s[i] <= v; ++i, ++steps) minR = std::min(minR, s[i]);
        if (3.0 * std::max(minL, minR) > v) continue;
        const double a = std::log(s[k - 1] + 1e-12), b = std::log(v), c = std::log(s[k + 1] + 1e-12);
        const double den = a - 2.0 * b + c;
        double d = 0.0;
        // Vertex of a parabola through the three log values. With a = -1, b = 0, c = -0.5, den is
        // -1.5 and d is 0.167, a shift towards the higher neighbour.
        if (den < 0.0) d = std::min(0.5, std::max(-0.5, 0.5 * (a - c) / den));
        AnalysisPeak p;
        p.frequency = (static_cast<double>(k) + d) * binHz;
        p.amplitude = std::exp(b - 0.25 * (a - c) * d);
        prep.peaks.push_back(p);
    }
}

double roundHalfAway(double x) { return x < 0.0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5); }

// Step 14.
double fundamental(const BodyPreparation& prep, double median) {
    const std::vector<AnalysisPeak>& peaks = prep.peaks;
    if (prep.voiced) {
        double f0 = median;
        double bestDist = 1e300;
        const AnalysisPeak* nearest = nullptr;
        for (const AnalysisPeak& p : peaks) {
            if (!(p.amplitude > 0.03 * prep.maxS)) continue;
            const double dist = std::fabs(std::log2(p.frequency / f0));
            if (dist < bestDist) {
                bestDist = dist;
                nearest = &p;
            }
        }
        // Moves to a real peak only within 0.03 octave (36 cents), so a missing fundamental leaves
        // the median in place.
        if (nearest && bestDist < 0.03) f0 = nearest->frequency;
        double sumW = 0.0, sumV = 0.0;
        for (const AnalysisPeak& p : peaks) {
            const double r = p.frequency / f0;
            const double h = roundHalfAway(r);
            // Harmonics 1 to 8 within 2.2 % each vote for f0. At f0 = 220 a peak at 441 Hz has h =
            // 2 and votes for 220.5. Averaging the logarithms treats sharp and flat errors alike.
            if (h < 1.0 || h > 8.0 || std::fabs(r / h - 1.0) > 0.022) continue;
            const double w = p.amplitude / (1.0 + 0.15 * h);
            sumW += w;
            sumV += w * std::log2(p.frequency / h);
        }
        if (sumW > 0.0) f0 = std::exp2(sumV / sumW);
        return f0;
    }
    double best = -1.0, f0 = peaks.front().frequency;
    for (const AnalysisPeak& p : peaks) {
        const double f = p.frequency;
        // Weights amplitude towards the middle range: the last two factors halve the score at 4500
        // Hz and at 70 Hz, and cut more beyond.
        const double score =
            p.amplitude * std::sqrt(f / 1000.0) / (1.0 + (f / 4500.0) * (f / 4500.0)) / (1.0 + std::pow(70.0 / f, 4.0));
        if (score > best) {
            best = score;
            f0 = f;
        }
    }
    while (f0 > 1000.0) f0 *= 0.5;
    return f0;
}

// Step 10.
bool decays(const std::vector<float>& r) {
    // Compares energies of 40 ms blocks. The loudest must be among the first five; the rest from
    // there is split into thirds, and the middle and last thirds must each fall clearly.
    const size_t nb = r.size() / 1764;
    if (nb < 7) return false;
    std::vector<double> e(nb, 0.0);
    size_t p = 0;
    for (size_t j = 0; j < nb; ++j) {
        double s = 0.0;
        for (size_t i = 1764 * j; i < 1764 * (j + 1); ++i) s += static_cast<double>(r[i]) * r[i];
        e[j] = s;
        if (s > e[p]) p = j;
    }
    if (p >= 5) return false;
    // At least 3, since nb >= 7 and p <= 4, so neither mean below divides by zero.
    const size_t len = nb - p;
    double mean1 = 0.0, mean2 = 0.0;
    const size_t a = p + len / 3, b = p + 2 * len / 3;
    for (size_t j = a; j < b; ++j) mean1 += e[j];
    for (size_t j = b; j < nb; ++j) mean2 += e[j];
    mean1 /= static_cast<double>(b - a);
    mean2 /= static_cast<double>(nb - b);
    return mean1 < 0.5 * e[p] && mean2 < 0.7 * mean1;
}

}  // namespace

// Arrays are filled to their full length, so a reused model keeps no values of an earlier result
// in them.
void setBodyDefaults(engine::BodyModel& out) {
    out.modeCount = 0;
    out.sustainShare = 0.0f;
    out.strikeLevel = 0.0f;
    out.grainLevel = 0.0f;
    out.grainPeakTime = 0.01f;
    out.grainDecay = 0.3f;
    std::fill(std::begin(out.modeRatio), std::end(out.modeRatio), 0.0f);
    std::fill(std::begin(out.modeAmp), std::end(out.modeAmp), 0.0f);
    std::fill(std::begin(out.modeDecay), std::end(out.modeDecay), 0.0f);
    out.f0 = 261.6f;
    std::fill(std::begin(out.envelopeDb), std::end(out.envelopeDb), 0.0f);
    out.gain[0] = out.gain[1] = 1.0f;
    std::fill(std::begin(out.samples), std::end(out.samples), uint8_t{0});
}

// YIN: compares a 35 ms window with itself at each lag down to 55 Hz and turns the best lag into a
// frequency. Returns 0 with clarity 0 when the window and longest lag do not fit or no dip is
// found. At 44.1 kHz these need 801 + 1543 samples, within the 2500 that prepareBody keeps free.
double estimatePitchYin(const std::vector<float>& signal, size_t position, double rate, double& clarity) {
    clarity = 0.0;
    const size_t maxLag = static_cast<size_t>(rate / 55.0);
    const size_t w = static_cast<size_t>(0.035 * rate);
    if (position + maxLag + w >= signal.size()) return 0.0;
    const float* s = signal.data() + position;
    // d(t) = E(0) + E(t) - 2 c(t): the frame energies from running sums, the
    // correlation c through one packed transform of both real sequences.
    size_t n = 1;
    while (n < w + maxLag) n *= 2;
    const FftPlan& plan = sharedFftPlan(n);
    std::vector<std::complex<double>> z(n);
    for (size_t j = 0; j < w + maxLag; ++j) z[j] = {j < w ? s[j] : 0.0, s[j]};
    plan.forward(z.data());
    std::vector<std::complex<double>> c(n);
    for (size_t k = 0; k < n; ++k) {
        // Conjugate symmetry separates the spectra of the two packed sequences; the mask maps k =
        // 0 to itself.
        const std::complex<double> a = z[k], b = std::conj(z[(n - k) & (n - 1)]);
        const std::complex<double> x = 0.5 * (a + b);
        const std::complex<double> y = std::complex<double>(0.0, -0.5) * (a - b);
        c[k] = std::conj(x) * y;
    }
    plan.inverse(c.data());
    double e0 = 0.0;
    for (size_t j = 0; j < w; ++j) e0 += static_cast<double>(s[j]) * s[j];
    double et = e0;
    std::vector<double> dn(maxLag + 1, 1.0);
    double sum = 0.0;
    for (size_t t = 1; t <= maxLag; ++t) {
        et += static_cast<double>(s[t + w - 1]) * s[t + w - 1] - static_cast<double>(s[t - 1]) * s[t - 1];
        const double d = std::max(0.0, e0 + et - 2.0 * c[t].real());
        sum += d;
        // Divides d by its mean over lags 1 to t, so small lags do not win merely by being small.
        // Silence gives 1, meaning no match.
        dn[t] = sum > 0.0 ? d * static_cast<double>(t) / sum : 1.0;
    }
    size_t minLag = static_cast<size_t>(rate / 1400.0);
    if (minLag < 3) minLag = 2;
    if (minLag >= maxLag) return 0.0;
    auto localMin = [&](size_t t) { return dn[t] <= dn[t - 1] && dn[t] <= dn[t + 1]; };
    size_t best = 0;
    // Takes the first good dip, not the deepest, because multiples of the period dip as well and
    // would read an octave or more too low.
    for (size_t t = minLag; t < maxLag; ++t)
        if (dn[t] < 0.16 && localMin(t)) {
            best = t;
            break;
        }
    if (best == 0) {
        double lowest = 1.0;
        for (size_t t = minLag; t < maxLag; ++t)
            if (localMin(t) && dn[t] < lowest) {
                lowest = dn[t];
                best = t;
            }
        if (best == 0) return 0.0;
    }
    clarity = std::max(0.0, 1.0 - dn[best]);
    const double h = dn[best - 1], l = dn[best], m = dn[best + 1];
    const double den = h - 2.0 * l + m;
    // Parabolic refinement between lags: dips 0.2, 0.1, 0.15 around lag 100 give a shift of 0.167,
    // so 440.3 Hz instead of 441 at 44.1 kHz.
    const double shift = den > 1e-12 ? 0.5 * (h - m) / den : 0.0;
    return rate / (static_cast<double>(best) + shift);
}

bool prepareBody(const float* samples, size_t n, double rate, BodyPreparation& prep) {
    prep = BodyPreparation{};
    // Written as !(rate >= 8000.0) so that a NaN rate is rejected too. The note must last at least
    // 40 ms.
    if (!samples || !(rate >= 8000.0) || n == 0 || n < static_cast<size_t>(0.04 * rate)) return false;
    const float peak = finitePeak(samples, n);
    if (!(peak >= 0.0001f)) return false;
    std::vector<float> r = prepareNote(samples, n, rate, peak);
    keepLoudestNote(r);

    double median = 0.0, spread = 0.0, maxEn = 1e-12;
    std::vector<PitchFrame> frames;
    if (r.size() > 2500) {
        for (size_t pos = 0; pos + 2500 < r.size(); pos += 882) {
            PitchFrame p;
            p.f = estimatePitchYin(r, pos, kAnalysisRate, p.clarity);
            for (size_t i = pos; i < pos + 882; ++i) p.e += static_cast<double>(r[i]) * r[i];
            maxEn = std::max(maxEn, p.e);
            frames.push_back(p);
        }
        double wAll = 0.0, wVoiced = 0.0;
        std::vector<double> v;
        // A second pass, because the energy limit needs the final maxEn. The square root weights
        // frames by level rather than energy, so a loud attack does not outvote the rest.
        for (const PitchFrame& p : frames) {
            if (!(p.e > 0.001 * maxEn)) continue;
            wAll += std::sqrt(p.e);
            if (p.f > 0.0 && p.clarity > 0.8) {
                v.push_back(p.f);
                wVoiced += std::sqrt(p.e);
            }
        }
        prep.voiced = wAll > 0.0 && wVoiced > 0.6 * wAll && v.size() >= 3;
        if (prep.voiced) {
            std::sort(v.begin(), v.end());
            median = v[v.size() / 2];
            // Spread in cents between the 10 % and 90 % points, which ignores a few stray frames.
            // At least three values keep both indices valid.
            spread = 1200.0 * std::log2(v[static_cast<size_t>(0.9 * v.size())] / v[static_cast<size_t>(0.1 * v.size())]);
        }
    }
    if (prep.voiced && spread > 12.0 && spread < 2600.0) flattenGlide(r, frames, median, maxEn);
    // Tested after the flattening, which can shorten r.
    if (r.size() < 2048) return false;
    prep.decaying = decays(r);
    peakHoldSpectrum(r, prep);
    findPeaks(prep);
    if (!(prep.maxS > 0.0) || prep.peaks.empty()) return false;
    prep.f0 = fundamental(prep, median);
    // Moved last, since the steps above still read r.
    prep.signal = std::move(r);
    return true;
}
