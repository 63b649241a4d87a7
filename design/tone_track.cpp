// analyseRecording: the tone track (10 ms frames of 24 triangular bands, the
// averaged tilt flattened, each frame relative to its own mean with a reduced
// share of its loudness) and the calibrated body model of the same samples.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <new>

#include "design/body_analysis.h"
#include "design/recording_analysis.h"
#include "design/fft_plan.h"
#include "engine/morph/morph.h"

namespace {

// Turns a mono recording into a byte track of band levels plus a body model. The track is made in
// passes: trim to the sounding part, transform windowed frames two at a time, gather bin power
// into bands, then flatten the average tilt and quantise. The last pass needs the average tilt and
// the loudest frame, so levels for the whole recording are held first. Results are handed over
// only once everything has succeeded, which leaves the caller's source untouched on failure.
constexpr int kBands = engine::kMorphBands;
constexpr double kPi = 3.14159265358979323846;

// Halves move away from zero: 2.5 gives 3 and -2.5 gives -3.
double roundHalfAway(double x) { return x < 0.0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5); }

// The bins and triangular weights of each band for one transform size and rate.
struct BandWeights {
    size_t first[kBands] = {};
    std::vector<double> weights[kBands];  // one per bin from first (0 = skipped)
    // Sum of the positive weights; dividing by it makes a band's level an average, so wide bands
    // do not read louder.
    double sumW[kBands] = {};
    bool empty[kBands] = {};
};

// Each triangle runs from the centre of the band below to that of the band above. At 44,100 Hz and
// 2,048 points band 0 spans about 73 to 111 Hz: bins 3 to 6 are listed, bins 4 and 5 weigh about
// 0.77 and 0.16, the outer two 0. Bin 0 is left out, and a band wholly above the usable bins is
// marked empty.
BandWeights bandWeights(size_t n, double rate) {
    BandWeights bw;
    for (int b = 0; b < kBands; ++b) {
        const double lo = toneBandCentre(b - 1), centre = toneBandCentre(b), hi = toneBandCentre(b + 1);
        const long first = std::max(1L, static_cast<long>(std::floor(static_cast<double>(n) * lo / rate)));
        const long last = std::min(static_cast<long>(std::ceil(static_cast<double>(n) * hi / rate)), static_cast<long>(n / 2) - 1);
        bw.first[b] = static_cast<size_t>(first);
        bw.empty[b] = last < first;
        for (long m = first; m <= last; ++m) {
            const double f = static_cast<double>(m) * rate / static_cast<double>(n);
            const double w = f < centre ? (f - lo) / (centre - lo) : (hi - f) / (hi - centre);
            bw.weights[b].push_back(w > 0.0 ? w : 0.0);
            if (w > 0.0) bw.sumW[b] += w;
        }
    }
    return bw;
}

}  // namespace

bool analyseToneTrack(const float* x, size_t n, double rate, int32_t& frameCount, std::vector<uint8_t>& toneOut) {
    // The negated comparison also refuses a NaN rate. At 44,100 Hz at least 1,323 samples are
    // needed.
    if (!x || !(rate >= 4000.0) || n == 0 || n < static_cast<size_t>(0.03 * rate)) return false;
    float peak = 0.0f;
    for (size_t i = 0; i < n; ++i)
        if (std::isfinite(x[i])) peak = std::max(peak, std::fabs(x[i]));
    if (!(peak >= 0.0001f)) return false;
    const double hop = rate / 100.0;
    size_t onset = n, last = n;
    // Sound starts above 2 % of the peak (-34 dB) but ends at the last sample above 0.6 % (-44
    // dB), so a quiet decay is kept.
    for (size_t i = 0; i < n; ++i)
        if (std::fabs(x[i]) > 0.02f * peak) {
            onset = i;
            break;
        }
    if (onset < n) {
        last = onset;
        for (size_t i = n; i > onset; --i)
            if (std::fabs(x[i - 1]) > 0.006f * peak) {
                last = i;
                break;
            }
    }
    const size_t lead = static_cast<size_t>(0.005 * rate);
    // Starts 5 ms early to keep the beginning of the attack; the test prevents the unsigned
    // subtraction from wrapping.
    const size_t start = onset > lead ? onset - lead : 0;
    const size_t frames = static_cast<size_t>(static_cast<double>(last - start) / hop);
    if (frames < 3) return false;
    const size_t f = std::min<size_t>(frames, engine::kMorphMaxFrames);
    // The smallest power of two from 1,024 up that covers 30 ms: 44,100 Hz needs 1,323 samples and
    // gets 2,048.
    size_t nfft = 1024;
    while (0.03 * rate > static_cast<double>(nfft)) nfft *= 2;

    const BandWeights bw = bandWeights(nfft, rate);
    double tiltDb[kBands];
    // Raises levels by 3 dB per octave around 1 kHz: 2 kHz gains 3 dB, 500 Hz loses 3 dB.
    for (int b = 0; b < kBands; ++b) tiltDb[b] = 3.0 * std::log2(toneBandCentre(b) / 1000.0);
    std::vector<double> window(nfft);
    for (size_t l = 0; l < nfft; ++l) window[l] = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(l) / static_cast<double>(nfft));

    // Two frames per transform (real and imaginary parts).
    const FftPlan& plan = sharedFftPlan(nfft);
    std::vector<double> frameA(nfft), frameB(nfft);
    std::vector<std::complex<double>> z(nfft), spectra[2] = {std::vector<std::complex<double>>(nfft / 2 + 1),
                                                             std::vector<std::complex<double>>(nfft / 2 + 1)};
    std::vector<float> smooth(f * kBands);
    std::vector<double> loud(f);
    const double inv = 1.0 / peak;
    for (size_t k = 0; k < f; ++k) {
        // An even k transforms itself and the next frame; an odd k uses the spectrum left from the
        // step before, so frames must be visited in order.
        if ((k & 1) == 0) {
            for (size_t pass = 0; pass < 2; ++pass) {
                std::vector<double>& dst = pass == 0 ? frameA : frameB;
                const size_t kk = k + pass;
                // The window is centred on the middle of its hop. With start 0 and a hop of 441,
                // frame 0 is centred on sample 220 and reaches back before the recording.
                const long p = static_cast<long>((static_cast<double>(kk) + 0.5) * hop + static_cast<double>(start));
                const long from = p - static_cast<long>(nfft / 2);
                for (size_t l = 0; l < nfft; ++l) {
                    const long i = from + static_cast<long>(l);
                    double v = 0.0;
                    // Places outside the recording, non-finite samples and the unused partner of
                    // an odd last frame count as silence.
                    if (kk < f && i >= 0 && i < static_cast<long>(n) && std::isfinite(x[i])) v = x[i] * inv;
                    dst[l] = v * window[l];
                }
            }
            plan.forwardTwoReal(frameA.data(), frameB.data(), z.data(), spectra[0].data(), spectra[1].data());
        }
        const std::vector<std::complex<double>>& buf = spectra[k & 1];
        double level[kBands], power[kBands];
        double mean = 0.0;
        for (int b = 0; b < kBands; ++b) {
            double pw;
            if (bw.empty[b]) {
                // About -30 dB before the tilt, the same value the formula below gives when a band
                // has no weight at all.
                pw = 0.0010000001;
            } else {
                double s = 0.0;
                const std::vector<double>& w = bw.weights[b];
                for (size_t j = 0; j < w.size(); ++j)
                    if (w[j] > 0.0) s += w[j] * std::norm(buf[bw.first[b] + j]);
                // The small constants keep the logarithm finite when the band holds no energy.
                pw = (1e-12 + s) / (1e-9 + bw.sumW[b]) + 1e-10;
            }
            level[b] = 10.0 * std::log10(pw) + tiltDb[b];
            power[b] = std::pow(10.0, level[b] / 10.0);
            mean += power[b];
        }
        loud[k] = 10.0 * std::log10(mean / kBands + 1e-10);
        float* s = &smooth[k * kBands];
        // Neighbours are blended as power, not dB. An edge band takes over the missing neighbour's
        // share, so the weights still add up to 1.
        s[0] = static_cast<float>(10.0 * std::log10(0.75 * power[0] + 0.25 * power[1]));
        for (int b = 1; b < kBands - 1; ++b)
            s[b] = static_cast<float>(10.0 * std::log10(0.25 * power[b - 1] + 0.5 * power[b] + 0.25 * power[b + 1]));
        s[kBands - 1] = static_cast<float>(10.0 * std::log10(0.25 * power[kBands - 2] + 0.75 * power[kBands - 1]));
    }

    double avg[kBands] = {};
    for (size_t k = 0; k < f; ++k)
        for (int b = 0; b < kBands; ++b) avg[b] += std::max(-40.0, smooth[k * kBands + b] - loud[k]);
    double num = 0.0, den = 0.0;
    for (int b = 0; b < kBands; ++b) {
        avg[b] /= static_cast<double>(f);
        // Least-squares slope in dB per band. 11.5 is the middle of bands 0 to 23, so the offsets
        // sum to zero and the mean of avg need not be subtracted. A slope of -1 gives a tilt of
        // -0.8, which lifts band 23 by 9.2 dB.
        num += (b - 11.5) * avg[b];
        den += (b - 11.5) * (b - 11.5);
    }
    const double tilt = 0.8 * (num / den);
    const double maxLoud = *std::max_element(loud.begin(), loud.end());

    std::vector<uint8_t> tone(f * kBands);
    for (size_t k = 0; k < f; ++k) {
        double e[kBands], mean = 0.0;
        for (int b = 0; b < kBands; ++b) {
            e[b] = smooth[k * kBands + b] - (b - 11.5) * tilt;
            mean += std::pow(10.0, e[b] / 10.0);
        }
        const double m = 10.0 * std::log10(mean / kBands + 1e-12);
        // A frame 20 dB below the loudest is lowered by 9 dB; the -60 limit caps this at 27 dB.
        const double rel = 0.45 * std::max(-60.0, loud[k] - maxLoud);
        for (int b = 0; b < kBands; ++b) {
            const double floorDb = toneBandCentre(b) < 260.0 ? -9.0 : -34.0;
            // Quarter dB steps with 192 as 0 dB: 6 dB above the mean in the loudest frame gives
            // 216. toneMoves relies on this scale.
            const double v = roundHalfAway(4.0 * (std::max(floorDb, e[b] - m) + rel) + 192.0);
            tone[k * kBands + b] = static_cast<uint8_t>(std::min(255.0, std::max(0.0, v)));
        }
    }

    frameCount = static_cast<int32_t>(f);
    toneOut = std::move(tone);
    return true;
}

namespace {

// The body model gets all the samples, not the trimmed part. It is calibrated before out is
// filled, and the steps that allocate come before the first write to out.
bool analyse(const float* x, size_t n, double rate, const char* name, engine::MorphSource& out) {
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    if (!analyseToneTrack(x, n, rate, frames, tone)) return false;
    auto body = std::make_shared<engine::BodyModel>();
    analyseBody(*body, x, n, rate);
    body->calibrate();

    std::memset(out.name, 0, sizeof out.name);
    // Copying one byte less than the zeroed field keeps the terminator when a long name is cut; a
    // null name leaves it empty.
    if (name) std::strncpy(out.name, name, sizeof out.name - 1);
    out.frameCount = frames;
    out.tone = std::move(tone);
    out.body = std::move(body);
    return true;
}

}  // namespace

// bandWeights also asks for bands -1 and 24, about 73 and 13,556 Hz, as the outer edges of the
// first and last triangles.
double toneBandCentre(int band) { return 90.0 * std::pow(static_cast<double>(122.2222f), band / 23.0); }

bool analyseRecording(const float* samples, size_t n, double rate, const char* name, engine::MorphSource& out) {
    try {
        return analyse(samples, n, rate, name, out);
    } catch (const std::bad_alloc&) {
        return false;
    }
}
