// Offline probe renders of factory rows and the figures the check reads from them: envelope,
// pitch, spectral peaks, band levels and width; and the level fit the generator uses.
#include "tools/kz-bank/bank_probe.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/fft.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace kzbank {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Half the sum of both channels, so a signal equal in left and right keeps its level. Where the
// range runs past the render the samples stay zero.
std::vector<float> mixed(const Render& r, size_t from, size_t count) {
    std::vector<float> m(count, 0.0f);
    for (size_t i = 0; i < count && from + i < r.left.size(); ++i) m[i] = 0.5f * (r.left[from + i] + r.right[from + i]);
    return m;
}

}  // namespace

// The row goes in twice: applyFactoryRow sets it up, then the parameters below ModWheelTarget are
// stored again with the volume taken from levelDb. The second pass must come last for that level
// to stand.
void applyRowOver(engine::Synth& synth, const FactoryPresetRow& row, bool isInit, float levelDb) {
    applyFactoryRow(synth, row);
    float values[engine::kParamCount];
    factoryRowParameterValues(row, !isInit, values);
    // The volume is stored as a fraction of -36..12 dB: 0 dB gives 36 / 48 = 0.75 and 12 dB gives
    // 1.
    values[engine::pid::MasterVolume] = (levelDb + 36.0f) / 48.0f;
    for (int i = 0; i < engine::pid::ModWheelTarget; ++i) synth.params[i].store(values[i]);
}

std::unique_ptr<engine::Synth> engineForRow(const FactoryPresetRow& row, bool isInit, float levelDb) {
    auto synth = std::make_unique<engine::Synth>();
    synth->pool.stop();
    synth->multiCore = 0;
    applyRowOver(*synth, row, isInit, levelDb);
    return synth;
}

ProbeNotes kindProbe(int32_t kind) {
    ProbeNotes p;
    if (kind == 0) p.keys = {36};
    else if (kind == 2 || kind == 5) p.keys = {60};
    else {
        p.keys = {60, 63, 67};
        // If the powers of the notes add, three at 0.45 make 3 * 0.2025 = 0.61 against 0.49 for
        // one at 0.7: about 1 dB more instead of nearly 5.
        p.gain = 0.45f;
    }
    if (kind == 5) p.holdSeconds = 4.0;
    return p;
}

Render renderProbe(engine::Synth& synth, const ProbeNotes& notes) {
    synth.pool.stop();
    synth.multiCore = 0;
    synth.setSampleRate(kProbeRate);
    synth.tempo.store(kProbeTempo);
    Render r;
    // Both parts are cut to whole 256-frame blocks so that the block loop lands exactly on
    // holdFrames and releases there: 2.5 s is 120000 frames, cut to 468 * 256 = 119808.
    r.holdFrames = static_cast<int32_t>(notes.holdSeconds * kProbeRate) / 256 * 256;
    const int32_t total = r.holdFrames + static_cast<int32_t>(notes.releaseSeconds * kProbeRate) / 256 * 256;
    r.left.assign(static_cast<size_t>(total), 0.0f);
    r.right.assign(static_cast<size_t>(total), 0.0f);
    std::vector<int32_t> started;
    for (int32_t key : notes.keys) {
        engine::NoteInfo n;
        n.pitch = static_cast<float>(key * 100);
        n.gainLeft = n.gainRight = notes.gain;
        n.velocity = notes.velocity;
        // Each key takes the lowest voice that is not active, and is left out when none is free.
        for (int32_t v = 0; v < engine::kMaxVoices; ++v) {
            if (!synth.voices[v].active) {
                synth.startVoice(v, n);
                started.push_back(v);
                break;
            }
        }
    }
    for (int32_t s = 0; s < total; s += 256) {
        if (s == r.holdFrames)
            for (int32_t v : started) synth.releaseVoice(v);
        synth.render(r.left.data() + s, r.right.data() + s, 256);
    }
    return r;
}

SoundMeasure measureRow(const FactoryPresetRow& row, int32_t kind, float levelDb, float* scoreOut) {
    auto synth = engineForRow(row, false, levelDb);
    const SoundMeasure m = measureSound(*synth, kind);
    if (scoreOut) *scoreOut = scoreSound(*synth, m, kind);
    return m;
}

float fitLevel(const FactoryPresetRow& row, int32_t kind, float* loudnessOut) {
    float level = 0.0f, loudness = -120.0f;
    for (int pass = 0; pass < 5; ++pass) {
        loudness = measureRow(row, kind, level, nullptr).loudnessDb;
        // A silent or non-finite row keeps the level it has, where the step below would drive
        // silence to the 12 dB end.
        if (!std::isfinite(loudness) || loudness < -100.0f) break;
        const float diff = kKindLoudness[kind] - loudness;
        // A row still too quiet at 12 dB gets 12 again, and next == level then ends the loop.
        const float next = std::clamp(std::round((level + diff) * 100.0f) / 100.0f, -7.45f, 12.0f);
        if (std::fabs(diff) < 0.05f || next == level) break;
        level = next;
    }
    if (loudnessOut) *loudnessOut = loudness;
    return level;
}

// Running sums make each window one subtraction, whatever its length: power[b] - power[a] is the
// energy of samples a to b - 1. Entry i stands for millisecond i, which attackMs relies on.
std::vector<float> envelopeDb(const Render& r, int32_t windowMs) {
    const size_t n = r.left.size();
    const size_t hop = kProbeRate / 1000, window = static_cast<size_t>(windowMs) * hop;
    std::vector<double> power(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i)
        power[i + 1] = power[i] + 0.5 * (double(r.left[i]) * r.left[i] + double(r.right[i]) * r.right[i]);
    std::vector<float> env;
    for (size_t c = 0; c < n; c += hop) {
        const size_t a = c >= window / 2 ? c - window / 2 : 0, b = std::min(n, c + window / 2);
        const double mean = (power[b] - power[a]) / double(std::max<size_t>(1, b - a));
        env.push_back(static_cast<float>(10.0 * std::log10(mean + 1e-20)));
    }
    return env;
}

// The window of the held level: a swell that rises over half a second and falls back counts
// with most of its power, while a beat of 1.25 Hz averages out and one of 1 Hz keeps under a
// quarter of its sway.
constexpr int32_t kHeldWindowMs = 800;

float attackMs(const Render& r) {
    const size_t hold = static_cast<size_t>(r.holdFrames / (kProbeRate / 1000));
    const std::vector<float> rise = envelopeDb(r, 20), opening = envelopeDb(r, 50), held = envelopeDb(r, kHeldWindowMs);
    float peakDb = -300.0f;
    for (size_t i = 0; i < 60 && i < hold; ++i) peakDb = std::max(peakDb, opening[i]);
    // Only windows lying wholly in the hold count, centres 400 to 2096 ms for a hold of 2496 ms,
    // so the release stays out. A hold under 800 ms leaves the peak to the opening alone.
    for (size_t i = kHeldWindowMs / 2; i + kHeldWindowMs / 2 <= hold; ++i) peakDb = std::max(peakDb, held[i]);
    size_t attack = 0;
    while (attack < hold && rise[attack] < peakDb - 0.915f) ++attack;
    return static_cast<float>(attack);
}

// The YIN method: compares the signal with itself shifted by tau samples and takes the first shift
// that fits well as the period. With lowestHz 30 the shifts run from 24 (2000 Hz) to 1600, and
// 3456 samples, 72 ms, must follow the given time or the result is 0.
float pitchAt(const Render& r, double seconds, float lowestHz) {
    const int32_t tauMax = static_cast<int32_t>(kProbeRate / lowestHz);
    const int32_t tauMin = kProbeRate / 2000;
    const int32_t w = std::max(1024, tauMax + 256);
    const size_t from = static_cast<size_t>(seconds * kProbeRate);
    if (from + size_t(w + tauMax) > r.left.size()) return 0.0f;
    const std::vector<float> x = mixed(r, from, size_t(w + tauMax));
    double energy = 0.0;
    for (int32_t i = 0; i < w; ++i) energy += double(x[i]) * x[i];
    if (energy < 1e-10) return 0.0f;
    std::vector<double> d(size_t(tauMax + 1), 0.0);
    double running = 0.0;
    std::vector<double> cm(size_t(tauMax + 1), 1.0);
    for (int32_t tau = 1; tau <= tauMax; ++tau) {
        double s = 0.0;
        for (int32_t i = 0; i < w; ++i) {
            const double e = double(x[i]) - x[i + tau];
            s += e * e;
        }
        d[tau] = s;
        running += s;
        // Dividing by the mean of the differences so far makes the figure independent of level and
        // holds it at 1 for tau = 1, so that tiny shifts do not pass as a match.
        cm[tau] = running > 0.0 ? s * tau / running : 1.0;
    }
    int32_t best = -1;
    // The first dip under 0.2 is followed to its bottom. Taking the deepest dip instead could land
    // on twice the period, an octave too low.
    for (int32_t tau = tauMin; tau < tauMax; ++tau) {
        if (cm[tau] < 0.2) {
            while (tau + 1 < tauMax && cm[tau + 1] < cm[tau]) ++tau;
            best = tau;
            break;
        }
    }
    if (best < 0) {
        double low = 1e9;
        for (int32_t tau = tauMin; tau < tauMax; ++tau)
            if (cm[tau] < low) low = cm[tau], best = tau;
        if (low > 0.5) return 0.0f;
    }
    double t = best;
    // A parabola through three points finds the bottom between whole samples: 0.2, 0.1 and 0.14
    // around tau 183 move it by 0.21, from 262.3 to 262.0 Hz.
    if (best > 1 && best < tauMax) {
        const double a = cm[best - 1], b = cm[best], c = cm[best + 1];
        const double den = a - 2 * b + c;
        if (den > 0) t += 0.5 * (a - c) / den;
    }
    return static_cast<float>(kProbeRate / t);
}

// Reads 32768 samples, 0.68 s, with zeros past the end of the render. Bins are 1.46 Hz apart, so
// the search at 100 Hz covers bins 66 to 71. The powers are not scaled by the length.
std::vector<float> spectrumPeaksDb(const Render& r, double fromSeconds, const std::vector<float>& hz, float* maxDb) {
    const size_t size = 32768;
    const size_t from = static_cast<size_t>(fromSeconds * kProbeRate);
    std::vector<std::complex<double>> z(size);
    for (size_t i = 0; i < size; ++i) {
        const double h = 0.5 - 0.5 * std::cos(2.0 * kPi * double(i) / double(size));
        const size_t k = from + i;
        const double v = k < r.left.size() ? 0.5 * (double(r.left[k]) + r.right[k]) : 0.0;
        z[i] = std::complex<double>(h * v, 0.0);
    }
    engine::fftInPlace(z, false);
    auto db = [&](size_t k) { return 10.0 * std::log10(std::norm(z[k]) + 1e-30); };
    const double binHz = double(kProbeRate) / double(size);
    double top = -300.0;
    for (size_t k = size_t(60 / binHz); k < size_t(6000 / binHz); ++k) top = std::max(top, db(k));
    if (maxDb) *maxDb = static_cast<float>(top);
    std::vector<float> out;
    for (float f : hz) {
        double best = -300.0;
        for (size_t k = size_t(f * 0.97 / binHz); k <= size_t(f * 1.03 / binHz) + 1 && k < size / 2; ++k) best = std::max(best, db(k));
        out.push_back(static_cast<float>(best));
    }
    return out;
}

void bandLevelsDb(const Render& r, double fromSeconds, double seconds, float out[9]) {
    const size_t size = 4096;
    const size_t from = static_cast<size_t>(fromSeconds * kProbeRate);
    const size_t to = std::min(r.left.size(), from + static_cast<size_t>(seconds * kProbeRate));
    double power[9] = {};
    std::vector<std::complex<double>> z(size);
    int blocks = 0;
    // Only whole blocks of 4096 samples, 85 ms, count; a window shorter than one leaves each band
    // at -200 dB.
    for (size_t s = from; s + size <= to; s += size) {
        for (size_t i = 0; i < size; ++i) {
            const double h = 0.5 - 0.5 * std::cos(2.0 * kPi * double(i) / double(size));
            // Left and right share one transform as real and imaginary part. The powers of bins k
            // and size - k then add up to twice the sum of both channels' powers, with no cross
            // term left.
            z[i] = std::complex<double>(h * r.left[s + i], h * r.right[s + i]);
        }
        engine::fftInPlace(z, false);
        for (size_t k = 1; k < size / 2; ++k) {
            const double f = double(k) * kProbeRate / double(size);
            for (int j = 0; j < 9; ++j)
                if (f >= kBandEdges[j] && f < kBandEdges[j + 1]) power[j] += std::norm(z[k]) + std::norm(z[size - k]);
        }
        ++blocks;
    }
    for (int j = 0; j < 9; ++j) out[j] = static_cast<float>(10.0 * std::log10(power[j] / std::max(1, blocks) + 1e-20));
}

void widthFigures(const Render& r, float* lowSideMidDb, float* sideMidDb) {
    // Two one-pole low-passes at 120 Hz on mid and side; the first 50 ms are skipped.
    const double a = 1.0 - std::exp(-2.0 * kPi * 120.0 / kProbeRate);
    double m1 = 0, m2 = 0, s1 = 0, s2 = 0, lm = 0, ls = 0, am = 0, as = 0;
    const size_t skip = kProbeRate / 20;
    for (size_t i = 0; i < size_t(r.holdFrames); ++i) {
        const double mid = 0.5 * (double(r.left[i]) + r.right[i]);
        const double side = 0.5 * (double(r.left[i]) - r.right[i]);
        m1 += (mid - m1) * a;
        m2 += (m1 - m2) * a;
        s1 += (side - s1) * a;
        s2 += (s1 - s2) * a;
        // The filters run through the skipped part too, so that they have settled when the sums
        // begin.
        if (i < skip) continue;
        lm += m2 * m2;
        ls += s2 * s2;
        am += mid * mid;
        as += side * side;
    }
    *lowSideMidDb = static_cast<float>(10.0 * std::log10((ls + 1e-12) / (lm + 1e-12)));
    *sideMidDb = static_cast<float>(10.0 * std::log10((as + 1e-12) / (am + 1e-12)));
}

// Works on the raw bytes, so 0.0 and -0.0 hash differently although they compare equal.
uint64_t renderHash(const Render& r) {
    uint64_t h = 1469598103934665603ull;
    auto add = [&](const std::vector<float>& v) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(v.data());
        for (size_t i = 0; i < v.size() * sizeof(float); ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    add(r.left);
    add(r.right);
    return h;
}

}  // namespace kzbank
