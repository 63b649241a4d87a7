// The per-voice body player: strike, kick, grain cloud and a bank of mode
// resonators run four lanes at a time.
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/morph/morph.h"
#include "engine/simd.h"

namespace engine {

namespace {

// Plays a recorded instrument's body by sending a short kick, a sampled strike, grains and the
// caller's excitation into up to 32 decaying resonators. clearForNote() silences the old state,
// start() draws the new strike from the caller's random state, and render() then runs in blocks
// and mixes into the caller's buffers. When the model, pitch, decay cap, tone or strike changes,
// render() calls update() for new coefficients, which calls retune() if the spectral gains must
// move too. The dirty flag links these steps: start() or a new model sets it, and update() clears
// it after rebuilding what is cached per model.
std::atomic<uint64_t> gNextSerial{1};

// Xorshift step scaled by 2^-31, so results lie in -1..1. A state of zero stays zero and would
// return 0 on each call.
inline float draw(uint32_t& s) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(static_cast<int32_t>(s)) * 4.656612873077393e-10f;
}

inline int roundUp4(int n) { return (n + 3) & ~3; }

// Spectral envelope position of a frequency (band units 0..22.999).
inline float bandOf(float f) {
    // 180 Hz, one octave above 90, gives 3.317. Lower frequencies than 90 Hz land on 0, and the
    // 22.999 ceiling keeps the i + 1 read in envAt() at entry 23, the last one.
    float b = 3.3172758f * std::log2(std::max(20.0f, f) / 90.0f);
    if (!(b == b)) return 0.0f;
    return std::clamp(b, 0.0f, 22.999f);
}

// Linear interpolation in dB: b = 3.25 takes three quarters of entry 3 and one quarter of entry 4.
// b must already be limited as bandOf() does.
inline float envAt(const BodyModel& m, float b) {
    const int i = static_cast<int>(b);
    return m.envelopeDb[i] + (b - static_cast<float>(i)) * (m.envelopeDb[i + 1] - m.envelopeDb[i]);
}


// The resonator pairs of lane groups (g, g + 4) for g = 0, 8, .. 8 (pairs - 1), each
// pair as one AVX2 register: the same steps as the SSE2 loop, lane for lane, and the
// same sums into accL/accR (the group g products plus the group g + 4 products).
#pragma GCC push_options
#pragma GCC target("avx2")
struct WideLane {
    __m256 re, im, pc, ps, dr, ki, kr, ol, orr;
    void load(const BodyVoice& v, int g) {
        re = _mm256_loadu_ps(v.modeRe + g);
        im = _mm256_loadu_ps(v.modeIm + g);
        pc = _mm256_loadu_ps(v.poleCos + g);
        ps = _mm256_loadu_ps(v.poleSin + g);
        dr = _mm256_loadu_ps(v.drive + g);
        ki = _mm256_loadu_ps(v.kickIm + g);
        kr = _mm256_loadu_ps(v.kickRe + g);
        ol = _mm256_loadu_ps(v.outLeft + g);
        orr = _mm256_loadu_ps(v.outRight + g);
    }
    // Multiplies the complex state re + i*im by the pole pc + i*ps and adds the inputs. The
    // excitation x enters the real part only, while the kick k enters both parts and so sets the
    // starting phase. Both new values need the old pair, hence the temporaries.
    __m256 step(__m256 k, __m256 x) {
        const __m256 nre = _mm256_sub_ps(
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(kr, k), _mm256_mul_ps(dr, x)), _mm256_mul_ps(pc, re)),
            _mm256_mul_ps(ps, im));
        const __m256 nim =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(ki, k), _mm256_mul_ps(pc, im)), _mm256_mul_ps(ps, re));
        re = nre;
        im = nim;
        return _mm256_add_ps(re, im);
    }
    void store(BodyVoice& v, int g) const {
        _mm256_storeu_ps(v.modeRe + g, re);
        _mm256_storeu_ps(v.modeIm + g, im);
    }
};

// Adds lane n to lane n + 4, which is how the SSE2 loop combines its two groups.
inline __m128 halvesSum(__m256 v) {
    return _mm_add_ps(_mm256_castps256_ps128(v), _mm256_extractf128_ps(v, 1));
}

// May run only on a CPU with AVX2. The states stay in registers for the block and reach the voice
// through store() at the end. With pairs = 3 the first loop takes modes 0 to 15 and the tail takes
// 16 to 23.
__attribute__((target("avx2"))) void avx2Resonators(BodyVoice& v, int pairs, const float* kick,
                                                    const float* u, __m128* accL, __m128* accR,
                                                    int frames) {
    int g = 0;
    for (; g + 16 <= 8 * pairs; g += 16) {
        WideLane a, b;
        a.load(v, g);
        b.load(v, g + 8);
        for (int i = 0; i < frames; ++i) {
            const __m256 k = _mm256_set1_ps(kick[i]);
            const __m256 x = _mm256_set1_ps(u[i]);
            const __m256 sa = a.step(k, x);
            const __m256 sb = b.step(k, x);
            accL[i] = _mm_add_ps(accL[i], halvesSum(_mm256_mul_ps(a.ol, sa)));
            accR[i] = _mm_add_ps(accR[i], halvesSum(_mm256_mul_ps(a.orr, sa)));
            // Added after the a pair instead of being summed with it first, because float addition
            // depends on order and the SSE2 loop adds its groups in this sequence.
            accL[i] = _mm_add_ps(accL[i], halvesSum(_mm256_mul_ps(b.ol, sb)));
            accR[i] = _mm_add_ps(accR[i], halvesSum(_mm256_mul_ps(b.orr, sb)));
        }
        a.store(v, g);
        b.store(v, g + 8);
    }
    if (g < 8 * pairs) {
        WideLane a;
        a.load(v, g);
        for (int i = 0; i < frames; ++i) {
            const __m256 sa = a.step(_mm256_set1_ps(kick[i]), _mm256_set1_ps(u[i]));
            accL[i] = _mm_add_ps(accL[i], halvesSum(_mm256_mul_ps(a.ol, sa)));
            accR[i] = _mm_add_ps(accR[i], halvesSum(_mm256_mul_ps(a.orr, sa)));
        }
        a.store(v, g);
    }
}
#pragma GCC pop_options

}  // namespace

// Relaxed order is enough, since only uniqueness matters. Counting starts at 1, so the modelSerial
// of 0 in a fresh voice matches no model.
BodySerial::BodySerial() noexcept : value(gNextSerial.fetch_add(1, std::memory_order_relaxed)) {}

// The assigned object now holds different data, so it takes a new number instead of copying one.
// Voices that played its old contents then rebuild.
BodySerial& BodySerial::operator=(const BodySerial&) noexcept {
    value = gNextSerial.fetch_add(1, std::memory_order_relaxed);
    return *this;
}

void BodyVoice::clearForNote() {
    std::memset(modeRe, 0, sizeof modeRe);
    std::memset(modeIm, 0, sizeof modeIm);
    // No playable pitch equals -1, so the next render() has to call update().
    cachedPitch = -1.0f;
    level = 0.0f;
    // 6142 is the end mark that render() tests, so no strike sounds until start() rewinds it.
    strikePos = 6142.0f;
    kickLeft = 0;
    kickLength = 0;
    for (auto& g : grains) g.remaining = 0;
}

void BodyVoice::start(const BodyModel& m, float strength, uint32_t& rng, double sampleRate) {
    // Harder strikes give shorter kicks. At 44,100 Hz with sustainShare 0, strength 0 gives 74
    // samples and strength 1 gives 4.
    const float a = std::exp2(-4.2f * std::clamp(strength, 0.0f, 1.0f));
    int k = static_cast<int>((1.0f + 1.5f * m.sustainShare) * a * 1.7f * 0.001f *
                             static_cast<float>(sampleRate));
    // The kick window begins at zero, so a length of 1 would be silent; 2 is the shortest that
    // carries energy.
    if (k < 3) k = 2;
    kickLength = kickLeft = k;
    strikePos = m.modeCount > 0 ? 0.0f : 6142.0f;
    const float r = draw(rng);
    // Converts the 22,050 Hz recording to the output rate with up to 5% random detune: about 0.5
    // per sample at 44,100 Hz.
    strikeStep = (1.0f + 0.05f * r) * 22050.0f / static_cast<float>(sampleRate);
    // The strike's low-pass opens with strength, from 900 Hz at 0 to about 21.8 kHz at 1, where
    // the 0.45 limit holds it to 19,845 Hz at a 44,100 Hz rate.
    const double fc = std::min(0.45 * sampleRate, 900.0 * std::exp2(4.6 * strength));
    strikeLpCoef = static_cast<float>(1.0 - std::exp(-6.2832 * fc / sampleRate));
    strikeLp = 0.0f;
    // Draws for all 32 entries whatever the mode count, so a note uses the same number of random
    // values here for each model. A mode of amplitude 1 gets no variation, one of 0.5 up to 16.5%.
    for (int i = 0; i < kBodyMaxModes; ++i) {
        const float rr = draw(rng);
        jitter[i] = 1.0f + (1.0f - m.modeAmp[i] * m.modeAmp[i]) * 0.22f * rr;
    }
    // An age of zero is how render() recognises the first block of a note.
    age = 0.0f;
    dirty = true;
}

void BodyVoice::retune(const BodyModel& m, float pitchHz, float tone) {
    lastPitch = pitchHz;
    lastTone = tone;
    // A tone of +12 halves the frequency looked up, which moves the envelope's peaks up one
    // octave.
    const float shift = std::exp2(-tone / 12.0f);
    const bool tonal = m.sustainShare > 0.5f;
    float sumA = 0.0f, sumB = 0.0f;
    for (int i = 0; i < m.modeCount; ++i) {
        float db = 0.0f;
        if (tonal) {
            const float here = envAt(m, bandOf(pitchHz * m.modeRatio[i] * shift));
            // The recorded side depends on the model alone, so it is computed only while dirty and
            // reused as the pitch moves.
            if (dirty) envThere[i] = envAt(m, bandOf(m.modeRatio[i] * m.f0));
            // A mode moved to where the envelope is 10 dB higher gains 8 dB, a factor of about
            // 2.5. The limit stops steep envelopes from making extreme gains.
            db = std::clamp(0.8f * (here - envThere[i]), -24.0f, 24.0f);
        }
        envGain[i] = std::exp2(db / 6.0206f);
        const float a2 = m.modeAmp[i] * m.modeAmp[i];
        sumA += a2;
        sumB += a2 * envGain[i] * envGain[i];
    }
    // Rescales so that the summed squared mode amplitudes match those before the envelope change:
    // timbre shifts but energy does not. A model with all amplitudes zero skips the division.
    if (tonal && sumB > 0.0f) {
        const float norm = std::sqrt(sumA / sumB);
        for (int i = 0; i < m.modeCount; ++i) envGain[i] *= norm;
    }
}

void BodyVoice::update(const BodyModel& m, float pitchHz, double sampleRate, float decayCap,
                       float tone, float strike) {
    // Pitch is compared with that of the last retune, not the last update, so a slow glide still
    // triggers once it has drifted over 1%. The negated tests also let NaN through to a retune.
    if (dirty || !(tone == lastTone) || !(std::fabs(pitchHz / lastPitch - 1.0f) <= 0.01f))
        retune(m, pitchHz, tone);
    // Must be read before cachedStrike is overwritten below.
    const bool strikeChanged = dirty || !(strike == cachedStrike);
    cachedPitch = pitchHz;
    cachedDecayCap = decayCap;
    cachedTone = tone;
    cachedStrike = strike;
    const float fs = static_cast<float>(sampleRate);
    // Higher notes ring shorter: 1,046.4 Hz halves the decays relative to 261.6 Hz.
    const float pitchFactor = std::clamp(std::sqrt(261.6f / std::max(20.0f, pitchHz)), 0.35f, 2.5f);
    const float driveScale = m.sustainShare > 0.5f ? 1.0f : 1.6f;
    const int count = std::clamp(m.modeCount, 0, kBodyMaxModes);
    for (int i = 0; i < count; ++i) {
        const float ratio = m.modeRatio[i];
        // A pitch that is not a positive finite number leaves the mode silent
        // instead of poisoning the resonator states.
        const bool pitchOk = std::isfinite(pitchHz) && pitchHz > 0.0f;
        const float f = pitchOk ? pitchHz * ratio : 0.0f;
        const float theta = 6.2831855f * f / fs;
        // Modes fade out between 42% and 47% of the sample rate, so one gliding towards the
        // Nyquist limit does not switch off abruptly. At 44.5% the gain is one half.
        float fade;
        if (!pitchOk)
            fade = 0.0f;
        else if (f < 0.42f * fs)
            fade = 1.0f;
        else if (f >= 0.47f * fs)
            fade = 0.0f;
        else
            fade = (0.47f * fs - f) / (0.05f * fs);
        // The recorded decay drawn toward the cap as strike goes to 0; this
        // depends only on the model and the strike, so vibrato skips it.
        if (strikeChanged) {
            float t = m.modeDecay[i];
            const float cap = 0.34f / std::sqrt(std::max(0.25f, ratio));
            // Geometric blend: strike 1 keeps the recorded decay and 0 gives the cap. With ratio 4
            // the cap is 0.17 s, so a 0.68 s decay at strike 0.5 becomes 0.34 s.
            if (t > cap) t = t * std::pow(cap / t, 1.0f - strike);
            strikeDecay[i] = t;
        }
        float t = strikeDecay[i] * pitchFactor;
        // The 12 ms floor wins even over a smaller decayCap and keeps the divisor below positive.
        t = std::max(0.012f, std::min(decayCap, t));
        // 6.9078 is ln 1000, so the state falls by 60 dB in t seconds.
        const float r = std::exp(-6.9078f / (t * fs));
        poleCos[i] = std::cos(theta) * r;
        poleSin[i] = std::sin(theta) * r;
        if (dirty) {
            // The first two modes sit in the centre; later ones alternate, even to the left and
            // odd to the right, widening to 0.62 from mode 7. The square roots keep the summed
            // power of both sides constant.
            float p = i < 2 ? 0.0f : std::min(0.62f, 0.1f * static_cast<float>(i));
            if (i % 2 == 0) p = -p;
            outLeft[i] = 1.15f * std::sqrt((1.0f - p) * 0.5f);
            outRight[i] = 1.15f * std::sqrt((1.0f + p) * 0.5f);
            // The kick's phase depends on the mode's ratio and number alone.
            const float phi =
                std::fabs(ratio - 1.0f) < 0.02f ? 0.0f : 2.39996f * static_cast<float>(i * i);
            kickCos[i] = std::cos(phi);
            kickSin[i] = std::sin(phi);
        }
        const float a = fade * m.modeAmp[i] * envGain[i] * jitter[i];
        // A resonator's steady gain grows as 1 / (1 - r), so this factor stops long decays from
        // becoming louder under continuous excitation.
        drive[i] = (1.0f - r) * a * std::clamp(ratio, 0.5f, 14.0f) * 2.1f * driveScale;
        kickIm[i] = kickCos[i] * a;
        kickRe[i] = kickSin[i] * a;
    }
    // With 5 modes, entries 5 to 7 share a lane group with mode 4 and may hold values from a
    // larger model, so states and coefficients are zeroed.
    for (int i = count; i < roundUp4(count) && i < kBodyMaxModes; ++i) {
        modeRe[i] = modeIm[i] = 0.0f;
        poleCos[i] = poleSin[i] = drive[i] = kickIm[i] = kickRe[i] = 0.0f;
        outLeft[i] = outRight[i] = 0.0f;
    }
    dirty = false;
}

void BodyVoice::render(const BodyModel& m, const float* excitation, float* left, float* right,
                       int32_t frames, float pitchHz, double sampleRate, float outputGain,
                       float strike, float grainAmount, float driveLevel, float decayCap,
                       float tone, uint32_t& rng) {
    if (m.modeCount <= 0 || frames <= 0) return;
    // The local buffers hold 16 samples. Later frames are not rendered, so callers must split
    // longer blocks.
    frames = std::min(frames, 16);
    const float* mu = muLawTable();

    if (&m != model || m.serial.value != modelSerial) {
        model = &m;
        modelSerial = m.serial.value;
        dirty = true;
        // A voice that never went through start() has zero jitter, which would mute its modes.
        for (float& j : jitter)
            if (j == 0.0f) j = 1.0f;
    }
    if (dirty || !(pitchHz == cachedPitch) || !(decayCap == cachedDecayCap) ||
        !(tone == cachedTone) || !(strike == cachedStrike))
        update(m, pitchHz, sampleRate, decayCap, tone, strike);

    // Sine and cosine give an equal-power crossfade: at strike 0.5 both paths get 0.707 before the
    // model's gains.
    const float strikeGain = std::sin(1.5707963f * strike) * m.gain[0];
    const float excGain = std::cos(1.5707963f * strike) * m.gain[1];
    const float fs = static_cast<float>(sampleRate);
    const float dt = static_cast<float>(frames) / fs;
    age += dt;
    // Equal only in the first block after start(), which latches the strike level. Later blocks
    // fade it by 60 dB per decayCap seconds, and a cap of 90 or more holds it.
    if (age > dt) {
        if (decayCap < 90.0f)
            sustainLevel *= std::exp(-6.9078f * static_cast<float>(frames) / (decayCap * fs));
    } else {
        sustainLevel = strikeGain;
    }
    // Rises from a quarter to full at the peak time, then decays. With a peak time of 0 the
    // division is never reached, because age is already positive.
    const float grainEnv =
        age < m.grainPeakTime ? 0.25f + 0.75f * age / m.grainPeakTime
                              : std::exp(-6.9078f * (age - m.grainPeakTime) / m.grainDecay);
    const float grainDrive =
        driveLevel * m.sustainShare * std::max(0.5f * m.gain[1], excGain) +
        (1.0f - m.sustainShare) * sustainLevel * grainEnv;

    if (nextGrain < frames && grainAmount > 0.0f && grainDrive > 0.0001f) {
        // nextGrain counts samples from the block start to the next onset. Each onset takes the
        // first idle grain; if all four are busy it is dropped, but the schedule still advances.
        while (nextGrain < frames) {
            for (BodyGrain& g : grains) {
                if (g.remaining > 0) continue;
                const float r1 = draw(rng), r2 = draw(rng), r3 = draw(rng), r4 = draw(rng),
                            r5 = draw(rng);
                g.length = g.remaining =
                    static_cast<int32_t>(((0.5f * r1 + 0.5f) * 70.0f + 22.0f) * 0.001f * fs);
                if (g.length < 1) g.length = g.remaining = 1;
                g.step = (1.0f + 0.12f * r2) * 22050.0f / fs;
                // Leaves enough source after the start point for the whole grain, so playback ends
                // inside the grain samples.
                const float room = std::max(
                    0.0f, 8192.0f - static_cast<float>(g.length) * g.step - 4.0f);
                g.pos = 6144.0f + (0.5f + 0.499f * r3) * room;
                g.pan = 0.5f + 0.42f * r4;
                g.gain = 0.7f + 0.3f * r5;
                g.delay = nextGrain;
                break;
            }
            const float r = draw(rng);
            // Onsets are 10 to 34 ms apart; the minimum of 1 guarantees that the loop ends.
            nextGrain += std::max(1, static_cast<int32_t>(((r + 1.0f) * 0.012f + 0.01f) * fs));
        }
    }
    nextGrain -= frames;
    // While grains are off the onsets fall behind without bound; a second is
    // far more than the four grains that can start at once when they return,
    // so holding the backlog there keeps that catch-up short and the counter
    // from overflowing in a long session.
    nextGrain = std::max(nextGrain, -static_cast<int32_t>(fs));

    // The window sums to half its length, so dividing by the length gives soft long kicks and hard
    // short ones the same total.
    const float kickAmp = 2.0f * strikeGain * (1.0f - 0.5f * m.sustainShare) /
                          static_cast<float>(std::max(2, kickLength)) * 0.95f;
    const float strikeOut = m.strikeLevel * strikeGain * 0.9f;
    const float grainGain = m.grainLevel * grainDrive * grainAmount * 1.8f;

    alignas(16) float u[16], kick[16], dryL[16], dryR[16];
    for (int i = 0; i < frames; ++i) {
        float s = 0.0f;
        if (strikePos < 6142.0f) {
            const int j = static_cast<int>(strikePos);
            const float a = mu[m.samples[j]], b = mu[m.samples[j + 1]];
            const float v = a + (strikePos - static_cast<float>(j)) * (b - a);
            strikeLp += (v - strikeLp) * strikeLpCoef;
            s = strikeLp * strikeOut;
            strikePos += strikeStep;
        }
        float sumL = 0.0f, sumR = 0.0f;
        if (grainAmount > 0.0f) {
            for (BodyGrain& g : grains) {
                if (g.delay >= 1) {
                    --g.delay;
                } else if (g.remaining > 0) {
                    const float t = static_cast<float>(g.remaining) / static_cast<float>(g.length);
                    // A parabola that is 0 at the start and 1 halfway. It is squared below, so
                    // grains enter and leave without a click.
                    const float w = 4.0f * t * (1.0f - t);
                    const int j = std::clamp(static_cast<int>(g.pos), 0, kBodySampleBytes - 1);
                    const int j1 = std::min(j, kBodySampleBytes - 2) + 1;
                    const float a = mu[m.samples[j]], b = mu[m.samples[j1]];
                    const float v = a + (g.pos - static_cast<float>(j)) * (b - a);
                    const float gv = v * w * w * g.gain;
                    sumR += g.pan * gv;
                    sumL += (1.0f - g.pan) * gv;
                    g.pos += g.step;
                    --g.remaining;
                }
            }
        }
        const float gR = grainGain * sumR, gL = grainGain * sumL;
        s *= 0.5f;
        // Strike and grains are heard directly and also excite the resonators, while the caller's
        // excitation is heard only through them.
        u[i] = excitation[i] * excGain + 1.4f * (gL + gR) + s;
        dryL[i] = gL + s;
        dryR[i] = gR + s;
        if (kickLeft >= 1) {
            // A raised cosine: a length of 4 gives 0, 0.5, 1, 0.5 times kickAmp.
            kick[i] = 0.5f *
                      (1.0f - std::cos(6.2831855f * (1.0f - static_cast<float>(kickLeft) /
                                                                static_cast<float>(kickLength)))) *
                      kickAmp;
            --kickLeft;
        } else {
            kick[i] = 0.0f;
        }
    }

    // Resonators, four modes per lane group; the entries past modeCount have
    // zero coefficients, so the loop needs no per-mode branch.
    __m128 accL[16], accR[16];
    for (int i = 0; i < frames; ++i) accL[i] = accR[i] = _mm_setzero_ps();
    const int lanes = roundUp4(std::min(m.modeCount, kBodyMaxModes));
    struct Lane {
        __m128 re, im, pc, ps, dr, ki, kr, ol, orr;
        void load(const BodyVoice& v, int g) {
            re = _mm_loadu_ps(v.modeRe + g);
            im = _mm_loadu_ps(v.modeIm + g);
            pc = _mm_loadu_ps(v.poleCos + g);
            ps = _mm_loadu_ps(v.poleSin + g);
            dr = _mm_loadu_ps(v.drive + g);
            ki = _mm_loadu_ps(v.kickIm + g);
            kr = _mm_loadu_ps(v.kickRe + g);
            ol = _mm_loadu_ps(v.outLeft + g);
            orr = _mm_loadu_ps(v.outRight + g);
        }
        // One resonator step; returns re' + im'.
        __m128 step(__m128 k, __m128 x) {
            const __m128 nre = _mm_sub_ps(
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(kr, k), _mm_mul_ps(dr, x)), _mm_mul_ps(pc, re)),
                _mm_mul_ps(ps, im));
            const __m128 nim =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(ki, k), _mm_mul_ps(pc, im)), _mm_mul_ps(ps, re));
            re = nre;
            im = nim;
            return _mm_add_ps(re, im);
        }
    };
    // Two lane groups at a time, so that two independent recursions overlap; with
    // AVX2 the two groups are the halves of one register, and two such pairs overlap.
    int g = 0;
    if (wideKernels()) {
        const int pairs = lanes / 8;
        avx2Resonators(*this, pairs, kick, u, accL, accR, frames);
        // With 20 lanes the wide path covers 16 and the loop below finishes the last four.
        g = 8 * pairs;
    }
    for (; g < lanes; g += 8) {
        Lane a, b;
        a.load(*this, g);
        const bool two = g + 4 < lanes;
        if (two) {
            b.load(*this, g + 4);
            for (int i = 0; i < frames; ++i) {
                const __m128 k = _mm_set1_ps(kick[i]);
                const __m128 x = _mm_set1_ps(u[i]);
                const __m128 sa = a.step(k, x);
                const __m128 sb = b.step(k, x);
                accL[i] = _mm_add_ps(accL[i], _mm_add_ps(_mm_mul_ps(a.ol, sa), _mm_mul_ps(b.ol, sb)));
                accR[i] = _mm_add_ps(accR[i], _mm_add_ps(_mm_mul_ps(a.orr, sa), _mm_mul_ps(b.orr, sb)));
            }
            _mm_storeu_ps(modeRe + g + 4, b.re);
            _mm_storeu_ps(modeIm + g + 4, b.im);
        } else {
            for (int i = 0; i < frames; ++i) {
                const __m128 sa = a.step(_mm_set1_ps(kick[i]), _mm_set1_ps(u[i]));
                accL[i] = _mm_add_ps(accL[i], _mm_mul_ps(a.ol, sa));
                accR[i] = _mm_add_ps(accR[i], _mm_mul_ps(a.orr, sa));
            }
        }
        _mm_storeu_ps(modeRe + g, a.re);
        _mm_storeu_ps(modeIm + g, a.im);
    }

    float peak = 0.0f;
    for (int i = 0; i < frames; ++i) {
        alignas(16) float l4[4], r4[4];
        _mm_store_ps(l4, accL[i]);
        _mm_store_ps(r4, accR[i]);
        const float L = dryL[i] + ((l4[0] + l4[1]) + (l4[2] + l4[3]));
        const float R = dryR[i] + ((r4[0] + r4[1]) + (r4[2] + r4[3]));
        // Output is added, so the caller must have initialised both buffers.
        left[i] += outputGain * L;
        right[i] += outputGain * R;
        peak = std::max(peak, std::fabs(L) + std::fabs(R));
    }
    // Follows peaks at once and falls by at most 10% per call, so its release time depends on the
    // block size.
    level = std::max(0.9f * level, outputGain * peak);
}

}  // namespace engine
