// Body model helpers that run off the audio thread: the mu-law coding,
// offline measurement and calibration, fitting a body from band levels,
// checked float reads for saved bodies and the slot levels of a recording.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/morph/morph.h"
#include "engine/morph/packing.h"

namespace engine {

namespace {

// Natural logarithm of 256, so the exponential in the table runs from 1 to 256 and, less 1 and
// divided by 255, from 0 to 1.
constexpr float kLn256 = 5.5451775f;

struct MuLawTable {
    float values[256];
    MuLawTable() noexcept { buildMuLawTable(values); }
};

// Xorshift noise scaled by 2 to the power -31 to about -1..1. The state must not be zero, since
// zero would stay zero forever.
inline float draw(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(static_cast<int32_t>(s)) * 4.656612873077393e-10f;
}

// One-pole weighting used by every loudness measure of the morph.
struct Weighting {
    // The state d follows slow movement, which is subtracted, and e follows what remains, so that
    // fast changes are raised by up to 1.6. Each signal needs its own instance because both states
    // carry over between samples.
    double d = 0.0, e = 0.0;
    double operator()(double x) {
        d += (x - d) * 0.0075;
        const double y = x - d;
        e += (y - e) * 0.18;
        return y + 0.6 * (y - e);
    }
};

}  // namespace

// Bit 7 is the sign and the low seven bits the magnitude: 127 gives 1, 255 gives -1, and both 0
// and 128 give zero.
void buildMuLawTable(float* table) noexcept {
    for (int i = 0; i < 256; ++i) {
        const int m = i & 127;
        const float v = (std::exp(static_cast<float>(m) / 127.0f * kLn256) - 1.0f) / 255.0f;
        table[i] = (i & 128) ? -v : v;
    }
}

// A function-local static: once built, every call is a plain load of its
// guard, so the body player may call this on the audio thread and the worker
// threads (no thread-local state, no lock, no allocation, nothing thrown).
const float* muLawTable() noexcept {
    static const MuLawTable kMuLaw;
    return kMuLaw.values;
}

uint8_t muLawEncode(float x) { return packing::muLawByte(x); }

// Renders 0.6 s at 48 kHz in blocks of 16 frames. A strike run returns the highest mean power over
// 0.2 s; otherwise the result is the ratio of weighted output power to input power. The fixed seed
// starts each run with the same random sequence.
double measureBodyResponse(const BodyModel& model, bool strikeRun, float& peak) {
    constexpr int kBlocks = 1800, kFrames = 16, kTotal = kBlocks * kFrames;
    constexpr int kHalf = 14400, kWindow = 9600;
    BodyVoice voice;
    uint32_t rng = 77;
    voice.start(model, 0.8f, rng, 48000.0);
    peak = 0.0f;
    double ph[3] = {0.0, 0.37, 0.71};
    // Cycles per sample of three saws: 261.63 Hz, the pitch passed to render, and 0.6 % below and
    // above it.
    const double inc[3] = {0.00541792125, 0.005450625, 0.00548332875};
    Weighting wl, wr, wx;
    double outSum = 0.0, refSum = 0.0;
    // Strike run: running sum over the last 9,600 output powers.
    std::vector<double> powers(strikeRun ? kTotal : 0);
    double running = 0.0, best = 0.0;
    float exc[kFrames], left[kFrames], right[kFrames];
    int n = 0;
    for (int b = 0; b < kBlocks; ++b) {
        for (int i = 0; i < kFrames; ++i) {
            if (strikeRun) {
                exc[i] = 0.0f;
            } else {
                double s = 0.0;
                for (int k = 0; k < 3; ++k) {
                    ph[k] += inc[k];
                    ph[k] -= std::floor(ph[k]);
                    s += 2.0 * ph[k] - 1.0;
                }
                exc[i] = static_cast<float>(0.29 * s);
            }
            left[i] = right[i] = 0.0f;
        }
        voice.render(model, exc, left, right, kFrames, 261.63f, 48000.0, 1.0f,
                     strikeRun ? 1.0f : 0.0f, strikeRun ? 0.3f : 0.2f, strikeRun ? 0.0f : 1.0f,
                     99.0f, 0.0f, rng);
        for (int i = 0; i < kFrames; ++i, ++n) {
            peak = std::max(peak, std::max(std::fabs(left[i]), std::fabs(right[i])));
            const double a = wl(left[i]), c = wr(right[i]);
            const double p = 0.5 * (a * a + c * c);
            if (strikeRun) {
                powers[n] = p;
                running += p;
                // At n = 9600 the power of sample 0 drops out, leaving samples 1 to 9600 in the
                // sum.
                if (n >= kWindow) running -= powers[n - kWindow];
                best = std::max(best, running);
            } else {
                const double x = wx(exc[i]);
                // The first 0.3 s is left out of the ratio so that the body can build up, but the
                // weighting filters run through it and are settled by then.
                if (n >= kHalf) {
                    outSum += p;
                    refSum += x * x;
                }
            }
        }
    }
    if (strikeRun) return best / kWindow;
    return refSum > 0.0 ? outSum / refSum : 0.0;
}

// Both measurements run with unit gains, so the gains are reset first and neither is set until
// both results are in. A body without modes keeps 1.
void BodyModel::calibrate() {
    gain[0] = gain[1] = 1.0f;
    if (modeCount <= 0) return;
    float peakExc = 0.0f, peak = 0.0f;
    const double p0 = measureBodyResponse(*this, false, peakExc);
    const double p1 = measureBodyResponse(*this, true, peak);
    // A power ratio of 4 gives an amplitude gain of 0.5. The floor and the clamp keep a nearly
    // silent body from getting a huge gain.
    gain[1] = static_cast<float>(std::clamp(1.0 / std::sqrt(std::max(1e-9, p0)), 0.05, 12.0));
    // Takes the stricter of a peak limit and a loudness target: a peak of 2 with p1 = 0.105 gives
    // min(0.65, 1) = 0.65.
    gain[0] = static_cast<float>(
        std::clamp(std::min(1.3 / std::max(1e-6, static_cast<double>(peak)),
                            std::sqrt(0.105 / std::max(1e-12, p1))),
                   0.02, 30.0));
}

BodyModelPtr bodyForRecording(const MorphSource& source) {
    // One byte longer than the stored name, which may fill all 40 bytes without a terminator.
    char name[41];
    std::memcpy(name, source.name, 40);
    name[40] = 0;
    const int row = builtInRecordingRow(name);
    if (row >= 0) return builtInBodyModel(row);

    auto m = std::make_shared<BodyModel>();
    m->grainPeakTime = 0.01f;
    m->grainDecay = 0.3f;
    m->f0 = 261.6f;
    // The tone data holds 24 bytes per frame, so a frame count larger than the data is cut down
    // and a negative one becomes 0.
    const int frames =
        std::max(0, std::min<int>(source.frameCount, static_cast<int>(source.tone.size() / 24)));
    if (frames < 3) return m;

    double P[kMorphBands] = {};
    for (int f = 0; f < frames; ++f)
        for (int k = 0; k < kMorphBands; ++k) {
            // A code is a level in quarter decibels with 192 as 0 dB, so 232 is +10 dB; 0 means
            // silence and adds nothing.
            const uint8_t b = source.tone[f * 24 + k];
            if (b == 0) continue;
            const double a = std::pow(10.0, (b - 192) * 0.25 / 20.0);
            P[k] += a * a;
        }
    for (double& p : P) p /= frames;

    double S = 0.0;
    double Pn[24];
    for (int n = 1; n <= 24; ++n) {
        // Inverse of morphBandCentre, with 4.805841 as ln(11000 / 90). Harmonic 1 at 220 Hz gives
        // 4.28, so its power lies 0.28 of the way from band 4 to band 5. The clamp keeps i + 1
        // inside the bands.
        const double q = 23.0 * std::log(220.0 * n / 90.0) / 4.805841;
        const int i = std::clamp(static_cast<int>(q), 0, 22);
        Pn[n - 1] = (P[i] + (q - i) * (P[i + 1] - P[i])) / (static_cast<double>(n) * n);
        m->modeRatio[n - 1] = static_cast<float>(n);
        m->modeAmp[n - 1] = static_cast<float>(std::sqrt(std::max(0.0, Pn[n - 1])));
        m->modeDecay[n - 1] = static_cast<float>(0.34 / std::sqrt(static_cast<double>(n)));
        S += Pn[n - 1];
    }
    // Written as a negation so that NaN leaves here too, before the division by norm.
    if (!(S > 0.0)) return m;
    const float norm = static_cast<float>(std::sqrt(S));
    // After this the squares of the mode amplitudes sum to 1.
    for (float& a : m->modeAmp) a /= norm;
    m->f0 = 220.0f;
    m->modeCount = 24;
    m->sustainShare = 1.0f;
    m->strikeLevel = 0.1f;
    m->grainLevel = 0.1f;

    // A fixed seed gives the same noise samples for each fitted body.
    uint32_t rng = 7;
    float lp = 0.0f;
    for (int n = 0; n < kBodySampleBytes; ++n) {
        const float r = draw(rng);
        lp += (r - lp) * 0.4f;
        const float x = lp * (n < kStrikeSamples ? 1.0f - static_cast<float>(n) / 6144.0f : 1.0f);
        m->samples[n] = muLawEncode(x);
    }
    // Band power relative to the harmonic sum, tilted down 3 dB per octave above 220 Hz and up
    // below it. The 1e-6 keeps the logarithm finite for a silent band.
    for (int k = 0; k < kMorphBands; ++k)
        m->envelopeDb[k] = static_cast<float>(std::max(
            -60.0, 10.0 * std::log10(P[k] / S + 1e-6) - 3.0 * std::log2(morphBandCentre(k) / 220.0)));
    // Comes last because it renders the body with the modes, levels and samples set above.
    m->calibrate();
    return m;
}

// A negative count or too few bytes leaves the reader and the values untouched. A value out of
// range also returns false, but by then all values are written and the bytes consumed, so a caller
// must discard them.
bool readCheckedFloats(ByteReader& reader, float* values, int32_t count, float min, float max) {
    if (count < 0) return false;
    const size_t need = static_cast<size_t>(count) * 4;
    if (reader.remaining() < need) return false;
    bool ok = true;
    const uint8_t* p = reader.data + reader.pos;
    for (int32_t i = 0; i < count; ++i, p += 4) {
        const uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
        float v;
        std::memcpy(&v, &bits, 4);
        values[i] = v;
        // Comparisons with NaN are false, so this form rejects NaN as well.
        if (!(v >= min && v <= max)) ok = false;
    }
    reader.pos += need;
    return ok;
}

void fillMorphSlot(MorphSlot& slot, const MorphSource& source) {
    const int frames =
        std::max(0, std::min<int>(source.frameCount, static_cast<int>(source.tone.size() / 24)));
    slot.body = source.body;
    slot.frameCount = frames;
    slot.bandLevels.resize(static_cast<size_t>(frames) * kMorphBands);
    slot.frameLevels.resize(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
        double sum = 0.0;
        for (int k = 0; k < kMorphBands; ++k) {
            const uint8_t b = source.tone[f * 24 + k];
            // Levels are base-2 logarithms of amplitude, 6.0206 dB per unit. Code 1 gives about
            // -7.93, so -8 for silence sits just below the lowest real level.
            const float level = b == 0 ? -8.0f : (static_cast<float>(b) - 192.0f) * 0.25f / 6.0206f;
            slot.bandLevels[f * 24 + k] = level;
            sum += std::exp2(2.0 * level);
        }
        // Half the logarithm of the mean power is the RMS level in the same unit; a frame with all
        // bands silent comes out at about -8.
        slot.frameLevels[f] = static_cast<float>(0.5 * std::log2(sum / kMorphBands + 1e-9));
    }
}

// Bands are spaced by equal ratios of about 1.23, from 90 Hz at band 0 to 11000 Hz at band 23.
double morphBandCentre(int band) { return 90.0 * std::pow(11000.0 / 90.0, band / 23.0); }

}  // namespace engine
