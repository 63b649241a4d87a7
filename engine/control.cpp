/*
 * Turns the stored 0..1 parameter values into the plain values, coefficients and modulation sums
 * of one control frame, a block at a time. updateControls smooths the targets, bends them by the
 * shape macros and converts those that moved; updateModulation then lays LFO 2, LFO 3 and Motion
 * over the result. The two share the arrays smoothed, shaped and lastShaped and the flags
 * unisonDirty and envCoeffsValid, which tell later steps what to rebuild. The numbered steps
 * depend on their order: modulation overwrites plain values after they are converted and before
 * coefficients, unison layouts and LFO 1 read them.
 */
#include "engine/control.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/synth.h"

namespace engine {

// Indexed by the LFO target choice, so row order is part of the meaning. A row gives the number of
// parameters, their ids and the share of the amount added to the 0..1 value. Rows with count 0 do
// nothing here: apart from "Off", updateModulation handles them in its switch.
const LfoTargetRow kLfoTargets[kLfoTargetCount] = {
    {0, {}, 0.0f},                                  // 0 "Off"
    {0, {}, 0.0f},                                  // 1 "Pitch" (frame field)
    {0, {}, 0.0f},                                  // 2 "Osc 2 pitch" (frame field)
    {0, {}, 0.0f},                                  // 3 "Osc 3 pitch" (frame field)
    {0, {}, 0.0f},                                  // 4 "Cutoff" (frame field)
    {1, {pid::FilterResonance}, 0.5f},              // 5 "Resonance"
    {1, {pid::FilterDrive}, 0.5f},                  // 6 "Filter drive"
    {1, {pid::HighPass}, 0.5f},                     // 7 "Hi-pass"
    {0, {}, 0.0f},                                  // 8 "Pulse width" (frame field)
    {3, {pid::Osc1Detune, pid::Osc2Detune, pid::Osc3Detune}, 0.5f},  // 9 "Detune"
    {3, {pid::Osc1Mix, pid::Osc2Mix, pid::Osc3Mix}, 0.5f},           // 10 "Stack mix"
    {1, {pid::Osc1Level}, 0.5f},                    // 11 "Osc 1 level"
    {1, {pid::Osc2Level}, 0.5f},                    // 12 "Osc 2 level"
    {1, {pid::Osc3Level}, 0.5f},                    // 13 "Osc 3 level"
    {1, {pid::SubLevel}, 0.5f},                     // 14 "Sub"
    {1, {pid::NoiseLevel}, 0.5f},                   // 15 "Noise"
    {0, {}, 0.0f},                                  // 16 "Volume" (frame field)
    {0, {}, 0.0f},                                  // 17 "Pan" (frame field)
    {1, {pid::DistortionDrive}, 0.5f},              // 18 "Distort drive"
    {1, {pid::PhaserMix}, 0.5f},                    // 19 "Phaser mix"
    {1, {pid::ChorusMix}, 0.5f},                    // 20 "Chorus mix"
    {1, {pid::DelayMix}, 0.5f},                     // 21 "Delay mix"
    {1, {pid::ReverbMix}, 0.5f},                    // 22 "Reverb mix"
    {1, {pid::MorphToneShift}, 0.5f},               // 23 "Morph tone"
    {1, {pid::LFORate}, 0.5f},                      // 24 "LFO 1 rate"
};

// The numbers are parameter indices and must follow any renumbering of the ids. A parameter
// missing from the list would still be converted when it moves, but would not set unisonDirty.
bool affectsUnisonLayout(int index) {
    switch (index) {
        case 3: case 4: case 5: case 11: case 71: case 72: case 73: case 74: case 76: case 77:
        case 78: case 79: case 112: case 113: case 115: case 116: case 117: case 118: case 122:
        case 123: case 124:
            return true;
        default:
            return false;
    }
}

namespace {

// v pulled toward `to` by amount a (a >= 0), only while v is below `to`.
inline float raiseBelow(float v, float to, float a) { return v < to ? v + (to - v) * a : v; }

}  // namespace

// Takes the smoothed 0..1 value v of parameter i and macros in -1..1, with 0 as neutral. Two
// shapes recur: v + (1 - v) * a closes part of the gap to 1, and v * (1 + a) with a negative
// shrinks v towards 0. Both stay within 0..1 without a clamp; plain additions need one.
float applyShapeMacros(int i, float v, const float* m, int filterType) {
    const float T = m[macro::Tone], W = m[macro::Weight], A = m[macro::Attack],
                L = m[macro::Length], Wd = m[macro::Width], M = m[macro::Motion],
                G = m[macro::Grit], S = m[macro::Space];
    switch (i) {
        case pid::Osc1Width: case pid::Osc2Width: case pid::Osc3Width:
            // With v 0.4, Width 0.5 gives 0.4 + 0.6 * 0.5 = 0.7, and Width -0.5 gives 0.2.
            return Wd > 0 ? v + (1 - v) * Wd : v * (1 + Wd);
        case pid::SubLevel:
            // From v 0.2, full Weight gives 0.2 + 0.25 * 0.7 = 0.375. A level already at 0.45 or
            // more is left alone, so the macro cannot pull a loud setting down.
            return W > 0 ? raiseBelow(v, 0.45f, 0.7f * W) : v * (1 + W);
        case pid::NoiseLevel:
            return G > 0 ? v : v * (1 + G);
        case pid::Drift: case pid::PhaserMix:
            return M > 0 ? v : v * (1 + M);
        case pid::FilterCutoff: {
            if (filterType == 3 || filterType == 7) return v;  // the high-pass types
            float k;
            // These types move by the same small step both ways; the others move further down than
            // up. With T = -1 and k = 0.2, v 0.25 would reach 0.05 and is held at 0.1.
            if (filterType == 2 || filterType == 9 || filterType == 10) k = 0.08f;
            else k = T >= 0 ? 0.13f : 0.2f;
            return std::clamp(v + k * T, 0.1f, 1.0f);
        }
        case pid::FilterDrive:
            return G > 0 ? v + (1 - v) * 0.35f * G : v * (1 + G);
        case pid::FilterEnvelope:
            return (A > 0 && v >= 0.5f) ? std::min(v + 0.05f * A, 1.0f) : v;
        case pid::HighPass:
            // Runs opposite to SubLevel: positive Weight lowers the high-pass, down to a fifth of
            // its setting, and negative Weight raises it towards 0.654.
            return W > 0 ? v * (1 - 0.8f * W) : raiseBelow(v, 0.654f, std::fabs(W));
        case pid::FilterAttack: case pid::AmpAttack:
            return A > 0 ? v * (1 - A) : raiseBelow(v, 0.513f, std::fabs(A));
        case pid::FilterDecay:
            return L > 0 ? std::min(v + 0.1f * L, 1.0f) : v * (1 + 0.28f * L);
        case pid::FilterRelease: case pid::AmpRelease:
            // The inner min caps the lengthening at 0.82, and the outer max keeps that cap from
            // shortening a longer release. With L = 1, 0.75 becomes 0.82 while 0.9 stays 0.9.
            return L > 0 ? std::max(v, std::min(v + 0.16f * L, 0.82f)) : v * (1 + 0.42f * L);
        case pid::AmpDecay:
            return L > 0 ? std::min(v + 0.12f * L, 1.0f) : v * (1 + 0.33f * L);
        case pid::AmpSustain:
            return L > 0 ? v + (1 - v) * 0.5f * L : v * (1 + 0.9f * L);
        case pid::LFOToPitch: case pid::LFOToFilter: case pid::LFOToPulseWidth:
            return M > 0 ? std::min(v * (1 + 0.5f * M), 1.0f) : v * (1 + M);
        case pid::DistortionDrive:
            return G > 0 ? v + (1 - v) * 0.25f * G : v * (1 + 0.4f * G);
        case pid::DistortionMix:
            return G > 0 ? raiseBelow(v, 0.8f, G) : v * (1 + G);
        case pid::ChorusMix:
            // Positive Motion returns first, so negative Space thins the chorus only when Motion
            // is at or below 0.
            if (M > 0) return raiseBelow(v, 0.35f, 0.7f * M);
            return S < 0 ? v * (1 + 0.4f * S) : v;
        case pid::DelayMix:
            return S > 0 ? raiseBelow(v, 0.26f, 0.7f * S) : v * (1 + S);
        case pid::ReverbDecay:
            // Length and Space add up here: both at 1 give +0.16, Length at -1 gives -0.22.
            // Negative Space has no effect on the decay.
            return std::clamp(v + L * (L > 0 ? 0.1f : 0.22f) + std::max(S, 0.0f) * 0.06f, 0.0f, 1.0f);
        case pid::ReverbMix:
            return S > 0 ? raiseBelow(v, 0.5f, S) : v * (1 + S);
        case pid::SequencerGate:
            return L > 0 ? v + (1 - v) * L : v * (1 + 0.6f * L);
        case pid::UnisonPhaseLock:
            return A > 0 ? v + (1 - v) * 0.8f * A : v;
        case pid::UnisonDrift:
            return M > 0 ? raiseBelow(v, 0.6f, M) : v * (1 + M);
        case pid::Osc1Separation: case pid::Osc2Separation: case pid::Osc3Separation:
            return Wd > 0 ? raiseBelow(v, 0.7f, 0.7f * Wd) : v * (1 + Wd);
        case pid::ReverbAir:
            return S > 0 ? raiseBelow(v, 0.7f, S) : v;
        case pid::MorphStrike:
            return A > 0 ? v + (1 - v) * 0.5f * A : v * (1 + 0.7f * A);
        case pid::LFO2AmountA: case pid::LFO2AmountB: case pid::LFO3AmountA: case pid::LFO3AmountB:
            // These amounts shrink towards 0.5 instead of 0: with M = -0.5, 0.9 becomes 0.7 and
            // 0.1 becomes 0.3.
            return M < 0 ? 0.5f + (v - 0.5f) * (1 + M) : v;
        default:
            return v;
    }
}

// Expects p in 0..1 and gives -1..1. Sine and triangle start at 0 and rise, the ramp falls from 1,
// and the square starts high. Other wave numbers return the random value the caller holds, which
// changes only when the phase wraps.
float lfoWaveValue(int wave, double p, float random) {
    switch (wave) {
        case 0: return static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * p));
        case 1: return static_cast<float>(p < 0.25 ? 4.0 * p : (p < 0.75 ? 2.0 - 4.0 * p : 4.0 * p - 4.0));
        case 2: return static_cast<float>(1.0 - 2.0 * p);
        case 3: return p < 0.5 ? 1.0f : -1.0f;
        default: return random;
    }
}

namespace {

// Cycles per second of an LFO: synced to the tempo, or free at its rate in Hz. A tempo
// that is not a usable number stops a synced LFO instead of poisoning its phase.
double lfoCyclesPerSecond(int sync, float rate, double tempo) {
    double cps = rate;
    if (sync != 0) {
        const int s = std::clamp(sync, 0, 10);
        // Beats per second over beats per cycle: at tempo 120 a table entry of 4 would give 2 / 4
        // = 0.5 cycles per second.
        cps = (tempo / 60.0) / kLfoSyncBeats[s];
    }
    // Also catches a free rate that is negative or not finite. At 0 the phase stays where it is.
    return (std::isfinite(cps) && cps > 0.0) ? cps : 0.0;
}

// Advances a phase in 0..1; returns true when it wrapped.
bool advancePhase(double& phase, double cyclesPerSecond, int frames, double rate) {
    // 48 frames at 48000 Hz and 5 cycles per second add 0.005.
    phase += frames * cyclesPerSecond / rate;
    if (phase >= 1.0) {
        // floor removes several whole cycles at once, 2.3 becoming 0.3, where subtracting 1 would
        // leave the phase out of range. The caller still sees one wrap, hence one new random
        // value.
        phase -= std::floor(phase);
        return true;
    }
    return false;
}

// Which parameters skip the smoothing (choices and counts). Built when the program loads,
// not on the first control block: a first-use guard there could take a lock on the
// audio thread.
struct SteppedTable {
    uint8_t stepped[kParamCount];
    float steppedMask[kParamCount];  // all bits set for a stepped parameter, for vector selects
    SteppedTable() {
        for (int i = 0; i < kParamCount; ++i) {
            stepped[i] = isSteppedParam(i) ? 1 : 0;
            const uint32_t bits = stepped[i] ? 0xFFFFFFFFu : 0u;
            // All bits set is a NaN when read as a float, so the mask may be used for bitwise
            // selects but not for arithmetic or ordinary comparisons.
            std::memcpy(&steppedMask[i], &bits, sizeof bits);
        }
    }
};
// isSteppedParam runs while globals are being built, so it must not rely on a global of another
// source file that needs run-time initialisation.
const SteppedTable kSteppedTable;

inline float seedToRandom(uint32_t seed) {
    // Reading the seed as signed spreads it over -1..1: 0x80000000 gives -1 and 0x40000000 gives
    // 0.5.
    return static_cast<float>(static_cast<int32_t>(seed)) * 4.656612873077393e-10f;  // 2^-31
}

}  // namespace

void Synth::updateControls(int32_t frames) {
    ControlFrame& f = control;
    // The clamped count drives every time step below and is what updateModulation receives, so a
    // zero or negative count cannot stall or reverse a phase.
    const int n = std::clamp(frames, 1, kBlockFrames);
    const double rate = f.sampleRate;
    // Share of the remaining distance covered in this block, for a 6 ms time constant. 64 frames
    // at 48000 Hz give 1 - exp(-64 / 288), about 0.2; deriving it from n keeps the glide time the
    // same for other block lengths.
    const float s = 1.0f - std::exp(-static_cast<float>(n) / (static_cast<float>(rate) * 0.006f));

    // 1. Shape macros, from the smoothed values before this block's smoothing.
    bool anyMacro = false;
    for (int k = 0; k < 8; ++k) {
        // Relies on the eight macro parameters being consecutive from ShapeTone, in the order of
        // the macro indices.
        float m = 2.0f * smoothed[pid::ShapeTone + k] - 1.0f;
        // Makes the centre exact: 0.501 maps to 0.002 and counts as 0. Otherwise a tiny offset
        // would keep the slower macro path running.
        if (std::fabs(m) < 0.004f) m = 0.0f;
        shapeMacros[k] = m;
        anyMacro = anyMacro || m != 0.0f;
    }
    macrosActive = anyMacro ? 1 : 0;

    // 2. Smooth, shape and convert every parameter; a steady one costs one comparison.
    // Without shape macros four parameters are smoothed at a time (the same operations
    // per lane), and only those whose value moved are converted one by one.
    const SteppedTable& table = kSteppedTable;
    // A parameter whose shaped value moved: what depends on it is marked and its plain
    // value converted.
    auto shapedMoved = [&](int k, float sh) {
        if (affectsUnisonLayout(k)) unisonDirty = 1;
        // Relies on the envelope and high-pass ids lying together between HighPass and AmpRelease.
        // A coefficient input placed outside that range would not trigger step 7.
        if (k >= pid::HighPass && k <= pid::AmpRelease) envCoeffsValid = 0;
        lastShaped[k] = sh;
        f.plain[k] = normalizedToPlain(k, sh);
    };
    int first = 0;
    // The vector path stores the smoothed value as the shaped one, which holds only with neutral
    // macros. When the macros return to centre, the comparison with lastShaped picks up the values
    // that change back.
    if (!macrosActive) {
        const __m128 zero = _mm_setzero_ps();
        const __m128 one = _mm_set1_ps(1.0f);
        const __m128 rate4 = _mm_set1_ps(s);
        const __m128 snap = _mm_set1_ps(0.00001f);
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
        auto select = [](__m128 mask, __m128 a, __m128 b) {
            return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
        };
        for (; first + 4 <= kParamCount; first += 4) {
            const int i = first;
            __m128 target = _mm_setr_ps(params[i].load(std::memory_order_relaxed),
                                        params[i + 1].load(std::memory_order_relaxed),
                                        params[i + 2].load(std::memory_order_relaxed),
                                        params[i + 3].load(std::memory_order_relaxed));
            // target >= 0 ? min(target, 1) : 0 (a NaN fails the comparison).
            target = _mm_and_ps(_mm_cmpge_ps(target, zero), _mm_min_ps(target, one));
            const __m128 sm = _mm_loadu_ps(smoothed + i);
            __m128 moved = _mm_add_ps(sm, _mm_mul_ps(_mm_sub_ps(target, sm), rate4));
            // Snapping the last 0.00001 ends the glide exactly on the target. Without it a value
            // could keep creeping and be converted again block after block.
            moved = select(_mm_cmplt_ps(_mm_and_ps(_mm_sub_ps(target, moved), magnitude), snap), target, moved);
            __m128 next = select(_mm_cmpneq_ps(sm, target), moved, sm);
            next = select(_mm_loadu_ps(table.steppedMask + i), target, next);
            _mm_storeu_ps(smoothed + i, next);
            _mm_storeu_ps(shaped + i, next);
            // One bit per lane that differs from the last converted value. This also catches the
            // -1 that updateModulation leaves behind, even when the parameter itself is steady.
            int changed = _mm_movemask_ps(_mm_cmpneq_ps(next, _mm_loadu_ps(lastShaped + i)));
            while (changed) {
                // Takes the lowest set bit, and the next line clears it: a mask of binary 1010
                // handles lanes 1 and 3, then stops.
                const int k = i + __builtin_ctz(static_cast<unsigned>(changed));
                changed &= changed - 1;
                shapedMoved(k, shaped[k]);
            }
        }
    }
    // Handles the up to three parameters left over by the vector loop, or the whole set when a
    // macro is active and first is still 0. Smoothing here must match the lanes above, or values
    // would behave differently when a macro is touched.
    for (int i = first; i < kParamCount; ++i) {
        float target = params[i].load(std::memory_order_relaxed);
        // Values outside 0..1 (or not numbers at all) would stick in the smoother for good.
        target = target >= 0.0f ? std::min(target, 1.0f) : 0.0f;
        float sm = smoothed[i];
        if (table.stepped[i]) {
            sm = target;
        } else if (sm != target) {
            sm += (target - sm) * s;
            if (std::fabs(target - sm) < 0.00001f) sm = target;
        }
        smoothed[i] = sm;

        const float sh = macrosActive
                             ? applyShapeMacros(i, sm, shapeMacros, static_cast<int>(f.plain[pid::FilterType]))
                             : sm;
        shaped[i] = sh;
        if (sh != lastShaped[i]) shapedMoved(i, sh);
    }

    // 3. In Arpeggiator mode the per-voice sequencer is off.
    if (params[pid::Sequencer].load(std::memory_order_relaxed) > 0.5f &&
        params[pid::SequencerMode].load(std::memory_order_relaxed) > 0.5f) {
        f.plain[pid::Sequencer] = 0.0f;
    } else {
        // Written on each block because the override above bypasses lastShaped: with a steady
        // parameter, step 2 would not convert it again and the sequencer would stay off after
        // leaving that mode.
        f.plain[pid::Sequencer] = roundHalfAway(std::clamp(shaped[pid::Sequencer], 0.0f, 1.0f));
    }

    // 4.
    f.attackMacro = std::max(shapeMacros[macro::Attack], 0.0f) * 0.75f;

    // 5. Sequencer steps.
    for (int k = 0; k < kSteps; ++k) {
        // A step is packed in one word, so a single load cannot mix old and new fields. For
        // example 0x00FF4701 is on, not tied, 0x47 = 71 giving +7 semitones, and velocity 255 /
        // 255 = 1.
        const uint32_t w = steps[k].load(std::memory_order_relaxed);
        DecodedStep& d = f.steps[k];
        d.on = static_cast<uint8_t>(w & 1u);
        d.tie = static_cast<uint8_t>((w >> 1) & 1u);
        // The stored note is offset by 64; the clamp limits the result to -24..24.
        d.semitones = std::clamp(static_cast<int32_t>((w >> 8) & 0xFFu), 40, 88) - 64;
        d.velocity = static_cast<float>((w >> 16) & 0xFFu) / 255.0f;
    }

    // 6. LFO 2, LFO 3 and Motion (before the coefficients: "Hi-pass" may be modulated).
    f.tempo = tempo.load(std::memory_order_relaxed);
    // Needs the converted values and f.tempo from above. It may set unisonDirty and clear
    // envCoeffsValid for steps 7 and 9, and it fills lfo2 and lfo3 for step 12.
    updateModulation(n);

    // 7. Envelope and high-pass coefficients, only when one of their inputs changed.
    if (!envCoeffsValid) {
        envCoeffsValid = 1;
        auto t = [&](int i) { return static_cast<double>(f.plain[i]); };
        // Equals 1 - exp(-k / (ms * rate)), with expm1 keeping precision when the exponent is
        // tiny. k / 1000 is the number of time constants within ms: a one-pole step with k = 1600
        // covers about 80% of the way in that time, with 3000 about 95%.
        auto coeff = [&](double k, double ms) { return static_cast<float>(-std::expm1(-k / (ms * rate))); };
        // An attack below 0.02 jumps in one step, which also avoids dividing by zero. The other
        // times are kept from zero by a minimum instead.
        f.filterAttackCoeff = t(pid::FilterAttack) < 0.02 ? 1.0f : coeff(1600.0, t(pid::FilterAttack));
        f.filterDecayCoeff = coeff(3000.0, std::max(t(pid::FilterDecay), 0.25));
        f.filterReleaseCoeff = coeff(4000.0, std::max(t(pid::FilterRelease), 0.25));
        f.ampAttackCoeff = coeff(1600.0, std::max(t(pid::AmpAttack), 0.25));
        f.ampDecayCoeff = coeff(3000.0, std::max(t(pid::AmpDecay), 0.25));
        f.ampReleaseCoeff = coeff(5000.0, std::max(t(pid::AmpRelease), 1.0));
        const float hp = f.plain[pid::HighPass];
        const float r = static_cast<float>(rate);
        // At 10.5 or below the coefficient is 0. The cap at 0.4 of the sample rate keeps the
        // argument below pi / 2, where tan shoots up without bound.
        f.highPassCoeff = hp <= 10.5f ? 0.0f : std::tan(std::min(hp, 0.4f * r) * 3.14159265f / r);
    }

    // 8.
    f.pitchEnvFollowsFilterEnv = pitchEnvFollowsFilterEnv.load(std::memory_order_relaxed);

    // 9. Unison layouts.
    if (unisonDirty || unisonFade[0] > 0.0f || unisonFade[1] > 0.0f || unisonFade[2] > 0.0f) {
        // The flag does not say which layout changed, so the three are updated together. A fade
        // above 0 keeps these calls coming on later blocks, after the flag has been cleared.
        for (int k = 0; k < 3; ++k) updateUnisonLayout(k, s, n);
        unisonDirty = 0;
    }

    // 10. Drawn waves: take up a new table set, cross-fading over 8 ms.
    const float waveStep = static_cast<float>(n / (rate * 0.008));
    for (int k = 0; k < 3; ++k) f.waves[k] = drawnWaves[k].advance(waveStep);

    // 11. LFO 1, always running.
    {
        // Runs after updateModulation so that an LFO aimed at "LFO 1 rate" acts on this same
        // block.
        const double cps = lfoCyclesPerSecond(static_cast<int>(f.plain[pid::LFOSync]), f.plain[pid::LFORate], f.tempo);
        if (advancePhase(lfo1Phase, cps, n, rate)) {
            lfo1Seed = xorshift32(lfo1Seed);
            lfo1Random = seedToRandom(lfo1Seed);
        }
        const float w = lfoWaveValue(static_cast<int>(f.plain[pid::LFOWave]), lfo1Phase, lfo1Random);
        // Follows the wave over about 1 ms: at 48000 Hz a block of 16 frames moves a third of the
        // way, and 48 or more land on it. The cap at 1 prevents overshoot.
        f.lfo1 += std::min(static_cast<float>(n / (rate * 0.001)), 1.0f) * (w - f.lfo1);
    }

    // 12.
    const float which = f.plain[pid::FilterLFO];
    f.filterLfo = which < 0.5f ? f.lfo1 : (which < 1.5f ? f.lfo2 : f.lfo3);

    // 13. Pitch bend in whole semitones of "Pitch Bend Range".
    {
        float bend = pitchBend.load(std::memory_order_relaxed);
        // A NaN let through here would stay in bendCents, since each new value is built from the
        // last.
        bend = std::isfinite(bend) ? std::clamp(bend, -1.0f, 1.0f) : 0.0f;
        // A range of 2 with bend 0.5 aims at 100 cents.
        f.bendCents += (roundHalfAway(f.plain[pid::PitchBendRange]) * bend * 100.0f - f.bendCents) * s;
    }

    // 14. Mod wheel on Cutoff or Vibrato.
    {
        float wheel = modWheel.load(std::memory_order_relaxed);
        wheel = wheel >= 0.0f ? std::min(wheel, 1.0f) : 0.0f;
        float cutoffTarget;
        if (f.plain[pid::ModWheelTarget] < 0.5f) {
            // The destination not chosen glides to 0 rather than being cut, so changing the target
            // while the wheel is up causes no jump.
            f.vibratoCents += (0.0f - f.vibratoCents) * s;
            cutoffTarget = 4.0f * wheel;
        } else {
            f.vibratoCents += (50.0f * wheel - f.vibratoCents) * s;
            cutoffTarget = 0.0f;
        }
        f.wheelCutoff += (cutoffTarget - f.wheelCutoff) * s;
    }
}

// Expects frames already clamped and the plain values of this block in place. Its offsets last one
// block: shaped is read but not changed, and altered parameters are marked for conversion on the
// next block.
void Synth::updateModulation(int32_t frames) {
    ControlFrame& f = control;
    const int n = frames;
    const double rate = f.sampleRate;

    // The sums below are built with +=, so they must start from zero or modulation would pile up
    // from block to block.
    f.pitchMod = 0.0f;
    f.oscPitchMod[0] = f.oscPitchMod[1] = f.oscPitchMod[2] = 0.0f;
    f.cutoffMod = 0.0f;
    f.pulseWidthMod = 0.0f;

    struct Touch {
        int32_t param;
        float offset;
    };
    // Two LFOs with two targets each and at most three parameters per table row make 12. A longer
    // row or another LFO needs a larger array, as nothing checks the bound below.
    Touch touched[12];
    int touchedCount = 0;
    float volumeSum = 0.0f;
    float panSum = 0.0f;

    const int filterLfo = static_cast<int>(f.plain[pid::FilterLFO]);
    const float smoothing = std::min(static_cast<float>(n / (rate * 0.001)), 1.0f);

    for (int j = 0; j < 2; ++j) {
        const int base = j == 0 ? pid::LFO2Wave : pid::LFO3Wave;
        // Reads seven consecutive parameters: wave, sync, rate, then target and amount twice. The
        // ids after LFO2Wave and LFO3Wave must keep this order.
        const float* p = f.plain + base;
        const int wave = static_cast<int>(p[0]);
        const int sync = static_cast<int>(p[1]);
        const float lfoRate = p[2];
        const float targets[2] = {p[3], p[5]};
        const float amounts[2] = {p[4], p[6]};
        float& out = j == 0 ? f.lfo2 : f.lfo3;

        const bool inUse = (targets[0] > 0.0f && amounts[0] != 0.0f) ||
                           (targets[1] > 0.0f && amounts[1] != 0.0f) || filterLfo == j + 1;

        // The phase runs whether or not the LFO is in use.
        if (advancePhase(lfoPhase[j], lfoCyclesPerSecond(sync, lfoRate, f.tempo), n, rate)) {
            // Both LFOs draw from one seed, so a wrap of either moves the sequence on for the
            // other.
            lfoSeed = xorshift32(lfoSeed);
            lfoRandom[j] = seedToRandom(lfoSeed);
        }
        if (!inUse) {
            // An unused LFO rests at 0 and glides up from there when taken up again, while its
            // phase has kept time.
            out = 0.0f;
            continue;
        }
        const float w = lfoWaveValue(wave, lfoPhase[j], lfoRandom[j]);
        out += smoothing * (w - out);

        for (int t = 0; t < 2; ++t) {
            const int g = static_cast<int>(targets[t]);
            if (g <= 0 || g >= kLfoTargetCount) continue;
            const float h = amounts[t];
            const float amount = h * out;
            if (amount == 0.0f) continue;
            switch (g) {
                // Multiplying by |h| squares the amount but keeps its sign, giving finer control
                // at small settings. At a wave peak of 1, h = 0.1 gives 12 cents, -0.5 gives -300
                // and 1 gives 1200.
                case lfo_target::Pitch: f.pitchMod += std::fabs(h) * amount * 1200.0f; break;
                case lfo_target::Osc2Pitch: f.oscPitchMod[1] += std::fabs(h) * amount * 1200.0f; break;
                case lfo_target::Osc3Pitch: f.oscPitchMod[2] += std::fabs(h) * amount * 1200.0f; break;
                case lfo_target::Cutoff: f.cutoffMod += 4.0f * amount; break;
                case lfo_target::PulseWidth: f.pulseWidthMod += 0.45f * amount; break;
                // Subtracting |h| puts the wave's peak at unchanged volume, so the LFO dips the
                // level instead of boosting it. With h = 0.5 the sum swings between 0 and -1, and
                // the gain below between 1 and 0.5.
                case lfo_target::Volume: volumeSum += amount - std::fabs(h); break;
                case lfo_target::Pan: panSum += amount; break;
                default: {
                    const LfoTargetRow& row = kLfoTargets[g];
                    for (int r = 0; r < row.count; ++r) {
                        const int param = row.params[r];
                        int e = 0;
                        while (e < touchedCount && touched[e].param != param) ++e;
                        // Offsets for the same parameter are collected in one entry. With separate
                        // entries, the later conversion would overwrite the earlier one instead of
                        // adding to it.
                        if (e == touchedCount) touched[touchedCount++] = {param, 0.0f};
                        // Amount 0.6, LFO at 0.5 and scale 0.5 add 0.15 to the 0..1 value.
                        touched[e].offset += row.scale * amount;
                    }
                    break;
                }
            }
        }
    }

    // Modulated parameters: converted from shaped + offset for this block only.
    for (int e = 0; e < touchedCount; ++e) {
        const int param = touched[e].param;
        const float v = std::clamp(shaped[param] + touched[e].offset, 0.0f, 1.0f);
        f.plain[param] = normalizedToPlain(param, v);
        // Shaped values lie in 0..1, so -1 matches none of them. Step 2 of the next block then
        // restores the unmodulated plain value, even if the LFO has been switched off by then.
        lastShaped[param] = -1.0f;
        if (affectsUnisonLayout(param)) unisonDirty = 1;
        if (param == pid::HighPass) envCoeffsValid = 0;
    }

    // Motion: two slow drift sines at 0.11 Hz and 0.27 Hz.
    const float motion = shapeMacros[macro::Motion];
    // The phases stand still while Motion is at or below 0, so the drift resumes from where it
    // stopped.
    if (motion > 0.0f) {
        advancePhase(motionPhase[0], 0.11, n, rate);
        advancePhase(motionPhase[1], 0.27, n, rate);
        const float u = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * motionPhase[0]));
        const float o = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * motionPhase[1]));
        // The weights sum to 1, so full Motion moves the cutoff by at most 1.1 either way.
        f.cutoffMod += (0.65f * u + 0.35f * o) * 1.1f * motion;
        f.pulseWidthMod += o * 0.12f * motion;
        panSum += (0.4f * u - 0.6f * o) * 0.28f * motion;
    }

    // Saved before the new gains are written, so the frame holds both ends of this block's change.
    f.prevModGainLeft = f.modGainLeft;
    f.prevModGainRight = f.modGainRight;
    // Two targets on Volume at full amount can bring the sum to -4, hence the floor at 0, without
    // which the signal would flip sign.
    const float volume = std::max(1.0f + 0.5f * volumeSum, 0.0f);
    const float pan = std::clamp(panSum, -1.0f, 1.0f);
    // Pan only lowers the opposite side: 0.5 gives left 0.5 and right 1, and the centre leaves
    // both at full volume.
    f.modGainLeft = (1.0f - std::max(pan, 0.0f)) * volume;
    f.modGainRight = (1.0f + std::min(pan, 0.0f)) * volume;
}

}  // namespace engine
