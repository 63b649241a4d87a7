// The second half of the body analysis: the modes chosen among the peaks, their
// level tracks and decays, the sustain share, the harmonic rebuild and envelope
// of sustained sounds, and the residual that becomes the strike and the grain.
#include <algorithm>
#include <cmath>
#include <complex>
#include <emmintrin.h>

#include "design/body_analysis.h"
#include "design/fft_plan.h"
#include "engine/morph/morph.h"

namespace {

// Turns the spectral peaks of a prepared note into a set of decaying modes plus two short mu-law
// recordings of what the modes leave over. Control runs through finishBody: it picks modes,
// follows each one's level over time to fit a decay, and from these sums the share of power that
// does not decay. That share steers the rest: above one half the modes may be replaced by a
// harmonic series and an envelope is written, below it the leftover signal is high-passed. The
// leftover itself comes from masking the bins of modes, peaks and harmonics. The steps must keep
// their order, because later ones overwrite or read fields that earlier ones set.
constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxModes = engine::kBodyMaxModes;
constexpr double kMaskBinHz = 21.533203125;  // 44,100 / 2,048
constexpr double kRebuildBinHz = 5.38330078125;  // 44,100 / 8,192

// Entry i matches slot i of the model's mode arrays once the list is sorted by frequency. The list
// outlives a harmonic rebuild of those arrays, since the mask is still built from the modes found
// here.
struct ChosenMode {
    double frequency = 0.0, amplitude = 0.0;  // as found in the spectrum
    double raw = 0.0;                          // level-track peak, linear
    double peakTime = 0.0;
    bool sustained = false;
};

}  // namespace

// Level track of one mode: the heterodyne level of 10 ms frames under a Hann
// window of lw samples. The Hann window is 1/2 - 1/4 e^(i theta j) - 1/4 e^(-i theta j)
// (theta = 2 pi / lw), so each windowed sum is three plain sums of the signal
// turned by f, f - 1/lw and f + 1/lw cycles per sample. Those are summed in
// blocks of one 441-sample hop, aligned with the window starts, against
// tables of the three rotations; a frame then adds whole blocks (running sums)
// and the first lw mod 441 samples of the next one. Every sample is touched
// three times per mode instead of lw / 441 x 3 times.
std::vector<double> modeLevelTrack(const std::vector<float>& sig, double f, long lw) {
    const long m3 = static_cast<long>(sig.size());
    // The subtraction is unsigned, so an empty signal has to be caught first. No frames then gives
    // an empty track.
    const size_t frames = sig.empty() ? 0 : (sig.size() - 1) / 441;
    const double omega = 2.0 * kPi * f / kAnalysisRate;
    const double theta = 2.0 * kPi / static_cast<double>(lw);
    const double rates[3] = {omega, omega - theta, omega + theta};
    // A window is q whole hops plus r samples: lw = 2048 gives q = 4 and r = 284, as 4 x 441 + 284
    // = 2048.
    const long q = lw / 441, r = lw % 441;
    const long origin = -(lw / 4);  // block b starts at origin + 441 b
    const size_t blocks = frames + static_cast<size_t>(q) + 1;
    alignas(16) double tabRe[3][442], tabIm[3][442];
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 442; ++j) {
            tabRe[k][j] = std::cos(rates[k] * j);
            tabIm[k][j] = -std::sin(rates[k] * j);
        }
    // full[k][b]: the block's sum turned to the origin, as running sums; part[k][b]:
    // its first r samples, turned likewise.
    std::vector<std::complex<double>> full[3], part[3];
    for (int k = 0; k < 3; ++k) {
        full[k].assign(blocks + 1, 0.0);
        part[k].assign(blocks, 0.0);
    }
    for (size_t b = 0; b < blocks; ++b) {
        const long n0 = origin + 441 * static_cast<long>(b);
        // Blocks may start before the signal or end after it. Clipping the range makes the samples
        // outside count as zero, and an empty range leaves the block's sums at zero.
        const long from = std::max(0L, -n0), to = std::min(441L, m3 - n0);
        double sr[3] = {}, si[3] = {}, pr[3] = {}, pi[3] = {};
        if (to > from) {
            const float* x = sig.data() + n0;
            for (int k = 0; k < 3; ++k) {
                __m128d accRe = _mm_setzero_pd(), accIm = _mm_setzero_pd();
                long j = from;
                // Sums on from where the last call stopped, since j and the accumulators outlive
                // it. The first call therefore returns the sum of the block's first r samples and
                // the second the sum of the whole block, without reading a sample twice.
                auto partial = [&](long upTo) {
                    for (; j + 1 < upTo; j += 2) {
                        // Loads exactly two floats, so the last pair of the signal is not read
                        // past its end.
                        const __m128d v = _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(x + j))));
                        accRe = _mm_add_pd(accRe, _mm_mul_pd(v, _mm_loadu_pd(&tabRe[k][j])));
                        accIm = _mm_add_pd(accIm, _mm_mul_pd(v, _mm_loadu_pd(&tabIm[k][j])));
                    }
                    double re[2], im[2];
                    _mm_storeu_pd(re, accRe);
                    _mm_storeu_pd(im, accIm);
                    double a = re[0] + re[1], c = im[0] + im[1];
                    for (; j < upTo; ++j) {
                        a += x[j] * tabRe[k][j];
                        c += x[j] * tabIm[k][j];
                    }
                    // The folded total goes back into the low lane with the high lane cleared, so
                    // the next call adds to it without counting anything twice.
                    accRe = _mm_set_pd(0.0, a);
                    accIm = _mm_set_pd(0.0, c);
                    return std::pair<double, double>(a, c);
                };
                // When the signal starts after the first r samples the cut falls on from and the
                // partial sum is zero; when it ends before them the cut falls on to and both sums
                // are equal.
                const long cut = std::min(to, std::max(from, r));
                const auto p = partial(cut);
                pr[k] = p.first;
                pi[k] = p.second;
                const auto s = partial(to);
                sr[k] = s.first;
                si[k] = s.second;
            }
        }
        for (int k = 0; k < 3; ++k) {
            // The tables restart at phase zero in each block, so a block's sum needs this turn
            // before it can be added to those of other blocks.
            const std::complex<double> turn = std::polar(1.0, -rates[k] * static_cast<double>(441 * static_cast<long>(b)));
            full[k][b + 1] = full[k][b] + std::complex<double>(sr[k], si[k]) * turn;
            part[k][b] = std::complex<double>(pr[k], pi[k]) * turn;
        }
    }
    double sumW = 0.0;
    // The divisor for the level. A sine of amplitude A gives a windowed sum of about A x sumW / 2,
    // hence the factor 2 below: amplitude 0.5 reads as about -6 dB.
    for (long j = 0; j < lw; ++j) sumW += 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(j) / static_cast<double>(lw));
    std::vector<double> levels(frames);
    for (size_t t = 0; t < frames; ++t) {
        // The difference of running sums covers blocks t to t + q - 1, and part adds the r samples
        // after them. The turn by +441 t moves the phase origin to this window's start; without it
        // the three sums would not combine into a Hann window placed there.
        std::complex<double> x[3];
        for (int k = 0; k < 3; ++k)
            x[k] = (full[k][t + static_cast<size_t>(q)] - full[k][t] + part[k][t + static_cast<size_t>(q)]) *
                   std::polar(1.0, rates[k] * static_cast<double>(441 * static_cast<long>(t)));
        const std::complex<double> sum = 0.5 * x[0] - 0.25 * x[1] - 0.25 * x[2];
        // The 1e-9 keeps the logarithm finite and puts silence at -180 dB.
        levels[t] = 20.0 * std::log10(2.0 * std::abs(sum) / sumW + 1e-9);
    }
    return levels;
}

namespace {

// Least-squares slope of points (0.01 s or 0.02 s apart).
struct LineFit {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    void add(double x, double y) {
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    double den() const { return n * sxx - sx * sx; }
    double slope() const { return (n * sxy - sx * sy) / den(); }
};

// Clamps the centre bin to lo..hi, then marks width bins on each side within 0..1024. For 440 Hz,
// 440 / 21.53 = 20.4 gives bin 20, and a width of 3 marks 17 to 23.
void markBins(uint8_t* mask, double f, long lo, long hi, long width) {
    long k = static_cast<long>(std::lround(f / kMaskBinHz));
    k = std::min(hi, std::max(lo, k));
    for (long b = std::max(0L, k - width); b <= std::min(1024L, k + width); ++b) mask[b] = 1;
}

// Step 11: marked bins pulled down to their unmarked neighbours, frame by frame.
std::vector<float> residualOf(const std::vector<float>& sig, const uint8_t* mask) {
    const size_t m3 = sig.size();
    constexpr size_t kN = 2048;
    // A frame may start at the last sample, so the extra kN samples leave room for its whole
    // overlap-add.
    std::vector<float> residual(m3 + kN, 0.0f);
    // For each bin, the nearest unmarked bin at or below it and at or above it. Where there is
    // none the index falls back to 0 or 1024, which is then itself marked; the gain loop
    // recognises the missing neighbour by that.
    int left[1025], right[1025];
    for (int k = 0, last = -1; k <= 1024; ++k) {
        if (!mask[k]) last = k;
        left[k] = last < 0 ? 0 : last;
    }
    for (int k = 1024, next = -1; k >= 0; --k) {
        if (!mask[k]) next = k;
        right[k] = next < 0 ? 1024 : next;
    }
    double window[kN];
    // The square root of a Hann window is applied before and after the transform, which makes a
    // full Hann. Four of these overlap at a hop of 512 and add up to 2, which the factor 0.5 in
    // the overlap-add cancels.
    for (size_t i = 0; i < kN; ++i) window[i] = std::sqrt(0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / kN));
    // Two frames per transform pair: both spectra from one forward transform, both
    // results from one inverse (real and imaginary parts).
    const FftPlan& plan = sharedFftPlan(kN);
    std::vector<double> fa(kN), fb(kN);
    std::vector<std::complex<double>> z(kN), xs[2] = {std::vector<std::complex<double>>(kN / 2 + 1),
                                                      std::vector<std::complex<double>>(kN / 2 + 1)};
    double gain[2][1025];
    for (size_t start = 0; start < m3; start += 1024) {
        const size_t starts[2] = {start, start + 512};
        // When the second frame would start past the end, its input is all zeros and its output is
        // not added.
        const bool second = starts[1] < m3;
        for (int pass = 0; pass < 2; ++pass) {
            std::vector<double>& dst = pass == 0 ? fa : fb;
            for (size_t i = 0; i < kN; ++i) {
                const size_t k = starts[pass] + i;
                dst[i] = (pass == 0 || second) && k < m3 ? sig[k] * window[i] : 0.0;
            }
        }
        plan.forwardTwoReal(fa.data(), fb.data(), z.data(), xs[0].data(), xs[1].data());
        for (int pass = 0; pass < 2; ++pass) {
            const std::vector<std::complex<double>>& x = xs[pass];
            for (int k = 0; k <= 1024; ++k) {
                gain[pass][k] = 1.0;
                if (!mask[k]) continue;
                // A marked bin is lowered to the smaller of its two neighbours and keeps its
                // phase. Magnitude 8 between 0.5 and 0.2 gets a gain of 0.2 / 8 = 0.025. A missing
                // neighbour counts as 1e9 and so loses the minimum; with both missing the bin
                // becomes zero. The gain never exceeds 1.
                const double ml = mask[left[k]] ? 1e9 : std::abs(x[static_cast<size_t>(left[k])]);
                const double mr = mask[right[k]] ? 1e9 : std::abs(x[static_cast<size_t>(right[k])]);
                double m = std::min(ml, mr);
                if (m > 1e8) m = 0.0;
                const double mag = std::abs(x[static_cast<size_t>(k)]);
                gain[pass][k] = mag > 1e-12 ? std::min(1.0, m / mag) : 0.0;
            }
        }
        // Y = G_a X_a + i G_b X_b over the whole circle (X(n - k) = conj X(k)).
        for (size_t k = 0; k < kN; ++k) {
            const size_t h = k <= kN / 2 ? k : kN - k;
            std::complex<double> a = xs[0][h] * gain[0][h], b = xs[1][h] * gain[1][h];
            // Both frames are real, so their upper halves are mirrored conjugates. Only then does
            // the inverse return frame a purely in the real part and frame b purely in the
            // imaginary part.
            if (k > kN / 2) a = std::conj(a), b = std::conj(b);
            z[k] = a + std::complex<double>(0.0, 1.0) * b;
        }
        plan.inverse(z.data());
        for (size_t i = 0; i < kN; ++i) residual[start + i] += static_cast<float>(z[i].real() * window[i] * 0.5);
        if (second)
            for (size_t i = 0; i < kN; ++i) residual[starts[1] + i] += static_cast<float>(z[i].imag() * window[i] * 0.5);
    }
    return residual;
}

// Step 6: harmonic levels of a sustained pitched note from its loud blocks.
void harmonicRebuild(const std::vector<float>& sig, double f0, engine::BodyModel& out,
                     std::vector<std::pair<double, double>>& points) {
    const size_t m3 = sig.size();
    constexpr size_t kN = 8192;
    std::vector<size_t> starts;
    std::vector<double> energy;
    // The first block is taken even if the signal is shorter than 8192 samples; after it only full
    // blocks count. With 20,000 samples the starts are 0, 4096 and 8192, since a block at 12,288
    // would end at 20,480.
    for (size_t start = 0; start == 0 || start + kN <= m3; start += 4096) {
        double e = 0.0;
        for (size_t i = start; i < start + kN && i < m3; i += 4) e += static_cast<double>(sig[i]) * sig[i];
        starts.push_back(start);
        energy.push_back(e);
        if (start + kN > m3) break;
    }
    const double maxE = *std::max_element(energy.begin(), energy.end());
    std::vector<double> power(kN / 2, 0.0);
    std::vector<size_t> loud;
    for (size_t b = 0; b < starts.size(); ++b)
        if (energy[b] >= 0.1 * maxE) loud.push_back(starts[b]);
    const FftPlan& plan = sharedFftPlan(kN);
    std::vector<double> window(kN), fa(kN), fb(kN);
    for (size_t i = 0; i < kN; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / kN);
    std::vector<std::complex<double>> z(kN), xa(kN / 2 + 1), xb(kN / 2 + 1);
    for (size_t b = 0; b < loud.size(); b += 2) {
        for (size_t pass = 0; pass < 2; ++pass) {
            std::vector<double>& dst = pass == 0 ? fa : fb;
            for (size_t i = 0; i < kN; ++i) {
                // With an odd number of blocks the last pass has no partner: k = m3 fills it with
                // zeros, and its spectrum is not added to the power.
                const size_t k = b + pass < loud.size() ? loud[b + pass] + i : m3;
                dst[i] = k < m3 ? sig[k] * window[i] : 0.0;
            }
        }
        plan.forwardTwoReal(fa.data(), fb.data(), z.data(), xa.data(), xb.data());
        for (size_t k = 1; k < kN / 2; ++k) power[k] += std::norm(xa[k]) + (b + 1 < loud.size() ? std::norm(xb[k]) : 0.0);
    }
    double h[41] = {};
    double sumH = 0.0;
    for (int n = 1; n <= 40 && n * f0 < 15000.0; ++n) {
        const double hf = n * f0;
        // Half width of the band that counts as the harmonic: at least three bins, growing with
        // frequency to allow for pitch drift, but at most 0.3 f0 where that is wider than three
        // bins. For f0 = 220 Hz and n = 10 it is 0.022 x 2200 = 48.4 Hz, and the noise floor is
        // read from bins 72.6 to 110 Hz away.
        const double hw = std::max(16.14990234375, std::min(0.3 * f0, 0.022 * hf));
        const long first = static_cast<long>((hf - 0.5 * f0) / kRebuildBinHz);
        if (first > 4095) continue;
        double in = 0.0, outside = 0.0;
        long nIn = 0, nOut = 0;
        for (long k = std::max(1L, first); k * kRebuildBinHz < hf + 0.5 * f0 && k < 4096; ++k) {
            const double d = std::fabs(k * kRebuildBinHz - hf);
            if (d <= hw) {
                in += power[static_cast<size_t>(k)];
                ++nIn;
            } else if (d > std::max(0.3 * f0, 1.5 * hw)) {
                outside += power[static_cast<size_t>(k)];
                ++nOut;
            }
        }
        // The mean power per bin outside the band is taken off each bin inside. For a very low f0,
        // such as 30 Hz, the band covers the whole spacing, so there is no floor to subtract.
        h[n] = nOut > 0 ? std::max(0.0, in - (outside / nOut) * nIn) : in;
        sumH += h[n];
    }
    // Returning here keeps the modes already in the model and leaves points empty, which makes
    // finishBody build the envelope from the peaks instead.
    if (!(sumH > 0.0)) return;
    int taken = 0;
    double sq = 0.0;
    float ratio[kMaxModes], amp[kMaxModes], decay[kMaxModes];
    for (int n = 1; n <= 40 && taken < kMaxModes; ++n) {
        // Harmonics about 67 dB or more below the total are dropped, so slot numbers and harmonic
        // numbers can differ; modeRatio holds the harmonic number.
        if (!(h[n] > 2e-7 * sumH)) continue;
        ratio[taken] = static_cast<float>(n);
        amp[taken] = static_cast<float>(std::sqrt(h[n] / sumH));
        decay[taken] = static_cast<float>(0.34 / std::sqrt(static_cast<double>(n)));
        sq += static_cast<double>(amp[taken]) * amp[taken];
        points.push_back({std::log2(n * f0), 10.0 * std::log10(h[n] / sumH)});
        ++taken;
    }
    if (taken == 0) return;
    const double norm = std::sqrt(sq);
    // Slots past taken are cleared because the earlier mode choice may have filled more of them.
    // Dividing by norm makes the squared amplitudes add up to 1.
    for (int i = 0; i < kMaxModes; ++i) {
        out.modeRatio[i] = i < taken ? ratio[i] : 0.0f;
        out.modeAmp[i] = i < taken ? static_cast<float>(amp[i] / norm) : 0.0f;
        out.modeDecay[i] = i < taken ? decay[i] : 0.0f;
    }
    out.modeCount = taken;
}

// Step 8: band envelope from (log2 f, dB) points.
void envelopeFromPoints(std::vector<std::pair<double, double>> points, engine::BodyModel& out) {
    std::sort(points.begin(), points.end());
    if (points.empty()) {
        std::fill(std::begin(out.envelopeDb), std::end(out.envelopeDb), 0.0f);
        return;
    }
    double band[engine::kMorphBands];
    double top = -1e300;
    for (int b = 0; b < engine::kMorphBands; ++b) {
        // Bands are evenly spaced in octaves: b = 0 is 90 Hz and b = 23 is 11 kHz. Below the first
        // point its level is held, above the last the level falls by 12 dB per octave.
        const double x = std::log2(90.0 * std::pow(static_cast<double>(122.2222f), b / 23.0));
        size_t i = 0;
        while (i < points.size() && points[i].first < x) ++i;
        double v;
        if (i == 0)
            v = points[0].second;
        else if (i == points.size())
            v = points.back().second - 12.0 * (x - points.back().first);
        else {
            // The search stopped at the first point not below x, so p lies strictly below x and q
            // does not. Their distance is above zero even when points share a frequency.
            const auto& p = points[i - 1];
            const auto& q = points[i];
            v = p.second + (x - p.first) / (q.first - p.first) * (q.second - p.second);
        }
        band[b] = v;
        top = std::max(top, v);
    }
    for (int b = 0; b < engine::kMorphBands; ++b) out.envelopeDb[b] = static_cast<float>(std::max(-60.0, band[b] - top));
}

}  // namespace

SegmentLevels storeMuLawSegment(const std::vector<float>& residual, size_t start, size_t len, uint8_t* destination,
                                bool fade) {
    // Coefficient of two one-pole low-passes in series, which weaken the content above the new
    // half rate before every second sample is dropped.
    constexpr double a = 0.7416716450189821;
    std::vector<double> q;
    q.reserve(len);
    double s1 = 0.0, s2 = 0.0;
    for (size_t j = 0; j < 2 * len; ++j) {
        const size_t i = start + j;
        const double x = i < residual.size() ? residual[i] : 0.0;
        s1 = s1 + a * (x - s1);
        s2 = s2 + a * (s1 - s2);
        if (j & 1) q.push_back(s2);
    }
    double peak = 0.0, sq = 0.0;
    for (double v : q) {
        peak = std::max(peak, std::fabs(v));
        sq += v * v;
    }
    // The floor keeps a silent segment from dividing by zero. Peak and RMS are taken before the
    // fade and the normalising, so the caller can set the playback level from them.
    peak = std::max(1e-9, peak);
    for (size_t i = 0; i < len; ++i) {
        float g = 1.0f;
        if (fade) {
            // The smallest of the three ramps wins. The fade-in is 0 at i = 0 and 0.5 at i = 12;
            // with len = 1000 the fade-out starts at i = 650 and has reached 0.5 at i = 825.
            g = std::min({static_cast<float>(len - i) / (0.35f * static_cast<float>(len)), static_cast<float>(i) / 24.0f, 1.0f});
        }
        const float v = static_cast<float>(q[i] / peak) * g;
        destination[i] = engine::muLawEncode(v);
    }
    SegmentLevels levels;
    levels.peak = peak;
    levels.rms = len ? std::sqrt(sq / static_cast<double>(len)) : 0.0;
    return levels;
}

// Expects out to hold the defaults and the signal to have at least one sample. If no peak
// qualifies it returns at once and the defaults stand. Mode levels are measured on the signal
// itself; the peak amplitudes only decide which modes are chosen and masked.
void finishBody(const BodyPreparation& prep, engine::BodyModel& out) {
    const std::vector<float>& sig = prep.signal;
    const size_t m3 = sig.size();
    double f0 = prep.f0;

    // Steps 1 and 2: the strongest peaks by weight become modes, none too close
    // to or under the leakage skirt of a stronger one.
    std::vector<AnalysisPeak> peaks = prep.peaks;
    // The weight favours higher peaks: a factor of about 0.45 at 100 Hz and below, 1 at 1 kHz and
    // 1.62 at 4 kHz.
    for (AnalysisPeak& p : peaks) p.weight = p.amplitude * std::pow(std::max(100.0, p.frequency) / 1000.0, 0.35);
    std::sort(peaks.begin(), peaks.end(), [](const AnalysisPeak& a, const AnalysisPeak& b) { return a.weight > b.weight; });
    std::vector<ChosenMode> modes;
    for (const AnalysisPeak& p : peaks) {
        if (modes.size() >= kMaxModes) break;
        if (p.frequency < 0.24 * f0 || p.frequency > 40.0 * f0) continue;
        bool skip = false;
        for (const ChosenMode& s : modes) {
            const double d = std::fabs(p.frequency - s.frequency);
            // The minimum distance is 9 Hz up to 750 Hz and 1.2 % above, so 24 Hz at 2 kHz. The
            // skirt of a chosen mode falls with distance: four bins away it stands at 1/8 of that
            // mode's amplitude. The first test also keeps d = 0 away from the division.
            if (d < std::max(9.0, 0.012 * s.frequency) || 0.5 * s.amplitude * prep.binHz / d > p.amplitude) {
                skip = true;
                break;
            }
        }
        if (!skip) {
            ChosenMode m;
            m.frequency = p.frequency;
            m.amplitude = p.amplitude;
            modes.push_back(m);
        }
    }
    if (modes.empty()) return;
    std::sort(modes.begin(), modes.end(), [](const ChosenMode& a, const ChosenMode& b) { return a.frequency < b.frequency; });
    const int count = static_cast<int>(modes.size());
    out.modeCount = count;

    // Step 3: level track, peak, decay fit and classification of each mode.
    const size_t frames = (m3 - 1) / 441;
    double sTot = 0.0, sSus = 0.0;
    for (int i = 0; i < count; ++i) {
        ChosenMode& mode = modes[static_cast<size_t>(i)];
        double nn = 1e9;
        for (int j = 0; j < count; ++j)
            if (j != i) nn = std::min(nn, std::fabs(modes[static_cast<size_t>(j)].frequency - mode.frequency));
        // The window spans 2.6 periods of the distance to the nearest mode, which puts that
        // neighbour outside the Hann main lobe. A distance of 20 Hz gives 5733 samples; a lone
        // mode falls to the minimum of 2048, and very close ones are held at 11,025, a quarter
        // second.
        const long lw = std::min(11025L, std::max(2048L, static_cast<long>(114660.0 / nn)));
        const std::vector<double> level = modeLevelTrack(sig, mode.frequency, lw);
        size_t p = 0;
        double lp = -200.0;
        for (size_t t = 0; t < frames; ++t)
            if (level[t] > lp) {
                lp = level[t];
                p = t;
            }
        mode.raw = std::pow(10.0, lp / 20.0);
        mode.peakTime = 0.01 * static_cast<double>(p);
        LineFit fit;
        // Fits the first unbroken stretch after the peak, ending 42 dB below it or at -85 dB, so
        // the noise floor does not flatten the slope.
        for (size_t t = p; t < frames && level[t] > lp - 42.0 && level[t] > -85.0; ++t)
            fit.add(0.01 * static_cast<double>(t - p), level[t]);
        double t60;
        if (fit.n < 4)
            t60 = std::max(0.03, 0.014 * fit.n);
        else if (fit.den() > 0.0) {
            const double slope = fit.slope();
            // Time to fall by 60 dB: a slope of -30 dB per second gives 2 s. Anything flatter than
            // -5 dB per second becomes 99, a marker for no decay and the only value that passes
            // the 14 s test below.
            t60 = slope < -5.0 ? std::min(14.0, -60.0 / slope) : 99.0;
        } else
            t60 = 0.05;
        const double a2 = mode.raw * mode.raw;
        sTot += a2;
        // A late peak with a slow decay also counts as sustained, as in a swelling note. The decay
        // of a sustained mode is left for the next loop, which needs the finished share.
        if (!prep.decaying && (t60 > 14.0 || (mode.peakTime > 0.35 && t60 > 2.5))) {
            sSus += a2;
            mode.sustained = true;
        } else {
            out.modeDecay[i] = static_cast<float>(std::min(14.0, std::max(0.03, t60)));
        }
        out.modeRatio[i] = static_cast<float>(mode.frequency / f0);
    }

    // Steps 4 and 5: sustain share, normalised amplitudes, sustained decays and the cap.
    float share = static_cast<float>(sSus / std::max(1e-12, sTot));
    // Moves shares above one half further up, 0.6 to 0.8 for example. They stay above 0.5, the
    // limit that the later steps test.
    if (share > 0.50000003f) share = std::min(1.0f, 0.5f * share + 0.5f);
    out.sustainShare = share;
    const double tot = std::max(1e-12, sTot);
    double meanDecay = 0.0;
    for (int i = 0; i < count; ++i) {
        const ChosenMode& mode = modes[static_cast<size_t>(i)];
        out.modeAmp[i] = static_cast<float>(mode.raw / std::sqrt(tot));
        if (mode.sustained || share > 0.5f)
            out.modeDecay[i] = static_cast<float>(0.34 / std::sqrt(std::max(0.5, static_cast<double>(out.modeRatio[i]))));
        meanDecay += mode.raw * mode.raw / tot * out.modeDecay[i];
    }
    // No mode may ring longer than 2.2 times the power-weighted mean decay or 2.5 times the note's
    // length, but the cap is at least 0.08 s. A 1 s note with a mean of 0.5 s is capped at 1.1 s.
    const double cap = std::max(0.08, std::min(2.5 * static_cast<double>(m3) / kAnalysisRate, 2.2 * meanDecay));
    for (int i = 0; i < count; ++i) out.modeDecay[i] = static_cast<float>(std::min<double>(out.modeDecay[i], cap));

    // Step 6: a sustained pitched note becomes a harmonic series.
    std::vector<std::pair<double, double>> points;
    if (prep.voiced && share > 0.5f) harmonicRebuild(sig, f0, out, points);
    out.f0 = static_cast<float>(f0);

    // Step 8: the envelope of a sustained sound.
    if (share > 0.5f) {
        // Without harmonic points the envelope uses the raw peaks. A peak is left out if one more
        // than 1.4 times as strong lies within 0.16 octave, which around 1 kHz means about 895 to
        // 1117 Hz.
        if (points.empty()) {
            for (const AnalysisPeak& p : prep.peaks) {
                if (!(p.amplitude >= 0.0015 * prep.maxS)) continue;
                bool masked = false;
                for (const AnalysisPeak& o : prep.peaks)
                    if (o.amplitude > 1.4 * p.amplitude && std::fabs(std::log2(o.frequency / p.frequency)) < 0.16) {
                        masked = true;
                        break;
                    }
                if (!masked) points.push_back({std::log2(p.frequency), 20.0 * std::log10(p.amplitude)});
            }
        }
        envelopeFromPoints(points, out);
    }

    // Step 9: sustained noise plays as harmonics of 130.8 Hz under its envelope.
    if (share > 0.5f && !prep.voiced) {
        f0 = 130.8;
        out.f0 = 130.8f;
        out.modeCount = 28;
        double sq = 0.0;
        for (int n = 1; n <= kMaxModes; ++n) {
            if (n > 28) {
                out.modeRatio[n - 1] = out.modeAmp[n - 1] = out.modeDecay[n - 1] = 0.0f;
                continue;
            }
            // Inverts the band spacing of envelopeFromPoints, since 23 / log2(122.2222) = 3.317.
            // Harmonic 1 lands at 1.79, between bands 1 and 2. The envelope must already be
            // written, and the clamp to 22.999 keeps b + 1 at 23 or below.
            double pos = 3.3172757625579834 * std::log2(130.8 * n / 90.0);
            pos = std::min(22.999, std::max(0.0, pos));
            const int b = static_cast<int>(pos);
            const double db = out.envelopeDb[b] + (pos - b) * (out.envelopeDb[b + 1] - out.envelopeDb[b]);
            const double amp = std::pow(10.0, db / 20.0) / std::sqrt(static_cast<double>(n));
            out.modeRatio[n - 1] = static_cast<float>(n);
            out.modeAmp[n - 1] = static_cast<float>(amp);
            out.modeDecay[n - 1] = static_cast<float>(0.34 / std::sqrt(static_cast<double>(n)));
            sq += amp * amp;
        }
        const double norm = std::sqrt(sq);
        for (int n = 0; n < 28; ++n) out.modeAmp[n] = static_cast<float>(out.modeAmp[n] / norm);
    }

    // Step 10: the mask of what the modes and peaks explain.
    uint8_t mask[1025] = {};
    for (const ChosenMode& m : modes) markBins(mask, m.frequency, 3, 1021, 3);
    for (const AnalysisPeak& p : prep.peaks)
        if (p.amplitude > 0.004 * prep.maxS) markBins(mask, p.frequency, 2, 1022, 2);
    // Harmonics closer than six bins get a narrower mark so that unmarked bins remain between
    // them: at 110 Hz they are 5.1 bins apart and three of those are marked.
    if (prep.voiced && f0 < 9000.0)
        for (int n = 1; n * f0 < 9000.0; ++n) markBins(mask, n * f0, 0, 1024, f0 > 129.19921875 ? 2 : 1);
    mask[0] = mask[1] = mask[2] = 1;

    // Steps 11 to 16: residual, strike, grain start, brightening, grain timing, grain.
    std::vector<float> residual = residualOf(sig, mask);
    // A sine of amplitude A has a mean square of A x A / 2, so this is the RMS of all modes
    // together. Strike and grain levels are given relative to it.
    const double modalRms = std::sqrt(0.5 * sTot);
    // Has to run before the high-pass further down, which changes the residual in place.
    const SegmentLevels strike = storeMuLawSegment(residual, 0, engine::kStrikeSamples, out.samples, true);
    out.strikeLevel = static_cast<float>(std::min(1.6, std::max(0.0, strike.peak / std::max(1e-6, modalRms))));

    size_t grainStart = 0;
    // Only notes longer than 21,676 samples are searched; shorter ones take the grain from the
    // start. The search skips the first 0.12 s, where the attack lies, and keeps the loudest
    // stretch in steps of 0.05 s.
    if (std::min<size_t>(m3, 5292) + 16384 < m3) {
        double best = -1.0;
        for (size_t start = 5292; start + 16384 < m3; start += 2205) {
            double e = 0.0;
            for (size_t i = start; i < start + 16384; i += 3) e += static_cast<double>(residual[i]) * residual[i];
            if (e > best) {
                best = e;
                grainStart = start;
            }
        }
    }

    if (share < 0.5f) {
        // The corner follows the pitch within 700 to 1500 Hz: 261.6 Hz gives 785 Hz. Two passes of
        // subtracting a one-pole low-pass affect both the timing fit and the stored grain.
        const double fc = std::min(1500.0, std::max(700.0, 3.0 * f0));
        const double c = std::exp(-6.2832 * fc / kAnalysisRate);
        for (int pass = 0; pass < 2; ++pass) {
            double lp = 0.0;
            for (float& x : residual) {
                lp = lp + (1.0 - c) * (x - lp);
                x = static_cast<float>(x - lp);
            }
        }
    }

    const size_t blocks = m3 / 882;
    std::vector<double> g(blocks);
    for (size_t j = 0; j < blocks; ++j) {
        double sq = 0.0;
        for (size_t i = 882 * j; i < 882 * (j + 1); ++i) sq += static_cast<double>(residual[i]) * residual[i];
        g[j] = 10.0 * std::log10(sq / 882.0 + 1e-12);
    }
    size_t p = 0;
    for (size_t j = 1; j < blocks; ++j)
        if (g[j] > g[p] + 1.0) p = j;
    LineFit fit;
    for (size_t j = p; j < blocks && g[j] > g[p] - 36.0; ++j) fit.add(0.02 * static_cast<double>(j - p), g[j]);
    // With fewer than four points the noise is taken as very short: -400 dB per second gives a
    // decay of 0.15 s. Slopes flatter than -4 dB per second get the longest decay, 12 s.
    const double slope = fit.n >= 4 && fit.den() > 0.0 ? fit.slope() : -400.0;
    out.grainPeakTime = static_cast<float>(std::min(1.5, std::max(0.004, 0.02 * static_cast<double>(p))));
    out.grainDecay = static_cast<float>(std::min(12.0, std::max(0.08, slope < -4.0 ? -60.0 / slope : 12.0)));

    // The grain follows the strike in the same sample array and is stored without a fade.
    const SegmentLevels grain =
        storeMuLawSegment(residual, grainStart, engine::kGrainSamples, out.samples + engine::kStrikeSamples, false);
    out.grainLevel = static_cast<float>(std::min(1.2, std::max(0.02, grain.peak / std::max(1e-6, modalRms))));
}

void analyseBody(engine::BodyModel& out, const float* samples, size_t n, double rate) {
    // The defaults come first because both halves can end early and leave the model as it is.
    setBodyDefaults(out);
    BodyPreparation prep;
    if (prepareBody(samples, n, rate, prep)) finishBody(prep, out);
}
