// The voice's oscillator section against a plain, one-voice-at-a-time model of
// its pitch, stacks, separation, high-pass, emphasis, restart smoothing, sub and
// noise, block after block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/control.h"
#include "engine/oscillator.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "engine/unison.h"
#include "engine/voice.h"

using namespace engine;

namespace {

constexpr double kPi = 3.141592653589793;

// Reads the 32 random bits as a signed number and divides by 2^31, so a draw lies between -1 and
// 1. Each call moves the given seed on, so the model has to make the same draws in the same order
// as the voice or the two drift apart.
float unit(uint32_t& s) { return float(int32_t(nextRandom(s))) / 2147483648.0f; }

// One stack, unison voice by unison voice, with the reference samples.
void modelStack(OscUnison& osc, int set, const UnisonLayout& layout, WaveKind kind, float gL, float gR, float pw,
                float increment, float detuneAmount, float driftAmount, double* left, double* right, int n)
{
    // Whole groups of four run: the padded slots (gain 0, ratio 1) advance too.
    const int count = layout.voiceCount;
    const int lanes = (count + 3) / 4 * 4;
    // The factor is 2^32 - 256, the largest float below 2^32, so even a width of 1 still fits in
    // 32 bits.
    const uint32_t width = uint32_t(uint64_t(double(pw * 4294967040.0f)));
    for (int i = 0; i < lanes; ++i) {
        // With a random spread the layout's detune gives way to the voice's own random value; with
        // an odd count, voice 0 stays in tune as the centre.
        float det = layout.detune[i];
        if (layout.randomSpread)
            det = (i == 0 && (count & 1)) ? 0.0f : osc.unisonRandom[0][i] * 0.11f;
        float m = 1.0f + det * detuneAmount;
        if (driftAmount > 0.0f)
            m += osc.unisonRandom[1][i] * driftAmount;
        const float inc = std::min(layout.frequencyRatio[i] * increment * m, 0.45f);
        // A whole cycle is 2^32 phase units, so adding the step wraps by plain unsigned overflow.
        // The 0.45 limit keeps the step at about 1.93e9 units.
        const uint32_t step = uint32_t(int64_t(inc * 4294967296.0f));
        const float b = 0.5f / inc;
        // Held by reference: the phase reached after n frames is where the next block starts.
        uint32_t& p = osc.startPhase[set][i];
        for (int k = 0; k < n; ++k) {
            float s = 0.0f;
            switch (kind) {
            case WaveKind::Saw: s = sawSample(p, b); break;
            case WaveKind::Pulse: s = pulseSample(p, width, b); break;
            case WaveKind::Triangle: s = triangleSample(p, b, inc); break;
            default: s = sineSample(p); break;
            }
            left[k] += double(layout.gainL[i] * gL) * s;
            right[k] += double(layout.gainR[i] * gR) * s;
            p += step;
        }
    }
}

// The oscillator section of one block, written out step by step.
void modelBlock(Voice& v, const ControlFrame& fr, const NoteInfo& note, int n, double* outL, double* outR)
{
    const float* pl = fr.plain;
    const double sr = fr.sampleRate;
    const double T = n / sr;
    // What is left of the glide shrinks by e^-3 over the glide time, to about 5 %. With 120 ms and
    // 16 frames at 48 kHz the factor is exp(-3 x 0.000333 / 0.12), about 0.992.
    if (pl[pid::Glide] > 0.5f)
        v.glideOffset = float(v.glideOffset * std::exp(-3.0 * T / (pl[pid::Glide] * 0.001)));
    else
        v.glideOffset = 0.0f;
    // The noise further down draws from the same seed, so these two draws must stay ahead of it.
    const float r0 = unit(v.seed), r1 = unit(v.seed);
    const double w = std::min(1.5 * T, 1.0);
    v.driftRandom[0] += float(w * (r0 * 1.2 - v.driftRandom[0]));
    v.driftRandom[1] += float(w * (r1 * 1.2 - v.driftRandom[1]));
    bool restart = false;
    // Locking comes before the stacks so that they start from the locked phases; the flag asks for
    // the click smoothing once the new first frame is known.
    if (v.stepRetrigger && pl[pid::UnisonPhaseLock] > 0.0f) {
        v.lockPhases(pl[pid::UnisonPhaseLock]);
        restart = true;
    }
    v.slideOffset += (v.slideTarget - v.slideOffset) * (v.slideOn ? float(std::min(1.0, T / 0.022)) : 1.0f);
    const double E = pl[pid::EnvelopeToPitch] * 100.0 * v.pitchEnvLevel;
    // Pitch in cents shared by the three oscillators, where 6900 is 440 Hz. f1 is in cycles per
    // sample: P = 6900 at octave 2 without drift gives 440 / 48000 = 0.00917.
    const double P = (pl[pid::LFOToPitch] + fr.vibratoCents) * fr.lfo1 + v.slideOffset + note.pitch + v.glideOffset + E +
                     fr.bendCents + fr.pitchMod;
    const double f1 = 440.0 *
                      std::exp2((v.driftRandom[0] * pl[pid::Drift] * 8.0 + (pl[pid::Osc1Octave] - 2) * 1200.0 + P - 6900.0) /
                                1200.0) /
                      sr;
    // One drift value moves per block. Cursor 17 is slot 1 of the second oscillator, and 48 blocks
    // visit the 16 slots of all three.
    if (pl[pid::UnisonDrift] > 0.0f) {
        const uint32_t c = v.driftCursor++;
        float& d = v.osc[(c / 16) % 3].unisonRandom[1][c % 16];
        const float r = unit(v.phaseSeed);
        d += float(612.0 / sr) * (r * 13.7f - d);
    }
    const float focus = pl[pid::UnisonBassFocus];
    // Narrows the detune for low notes and widens it a little for high ones. P = 5700 with focus
    // 0.7 gives 2^(-0.125 x 0.7), about 0.94.
    const double F = focus > 0.0f ? std::exp2(std::clamp((P - 6000.0) / 2400.0, -2.0, 0.4) * focus) : 1.0;

    double scratchL[16] = {}, scratchR[16] = {};
    for (int k = 0; k < n; ++k)
        outL[k] = outR[k] = 0.0;
    bool sawOrPulse = false;
    for (int a = 0; a < 3; ++a) {
        const OscillatorParams& op = kOscillatorParams[a];
        if (!(pl[op.level] > 0.0f))
            continue;
        const WaveChoice wc = waveChoice(a, int(pl[op.wave]));
        const float g = pl[op.invert] > 0.5f ? -wc.gain : wc.gain;
        double f = f1;
        float t = 0.5f;
        if (a > 0) {
            // The third oscillator reuses the first one's drift value with the opposite sign, so
            // those two wander apart; the second has a value of its own.
            const double d = a == 1 ? v.driftRandom[1] : v.driftRandom[0];
            const double c = a == 1 ? 12.0 : -10.0;
            const double semis = std::round(double(pl[op.semitones]));
            f = 440.0 *
                std::exp2((d * pl[pid::Drift] * c + (pl[op.octave] - 2) * 1200.0 + semis * 100.0 + pl[op.fine] + P +
                           fr.oscPitchMod[a] - 6900.0) /
                          1200.0) /
                sr;
            t = std::clamp(pl[op.pulseWidth] * 0.01f + fr.lfo1 * pl[pid::LFOToPulseWidth] * 0.45f + fr.pulseWidthMod, 0.03f,
                           0.97f);
        }
        const double D = pl[op.detune];
        // The polynomial reaches 1 at D = 1 but only 0.16 at D = 0.5, which leaves fine control
        // over small detunes.
        const float detuneAmount = float((0.63 * D * D * D * D + 0.25 * D * D + 0.12 * D) * F);
        const float driftAmount = pl[pid::UnisonDrift] * 0.0081f;
        // Saw and pulse are gathered apart because only they pass through the emphasis filter
        // below; the other waves go straight to the output.
        const bool toScratch = wc.kind == WaveKind::Saw || wc.kind == WaveKind::Pulse;
        sawOrPulse = sawOrPulse || toScratch;
        double* dl = toScratch ? scratchL : outL;
        double* dr = toScratch ? scratchR : outR;
        const UnisonLayout& layout = *fr.layouts[a];
        const double S = pl[op.separation];
        if (S <= 0.0) {
            modelStack(v.osc[a], 0, layout, wc.kind, g, g, t, float(f), detuneAmount, driftAmount, dl, dr, n);
        } else {
            // Set 0 keeps the left channel while the right one moves from set 0 to set 1 by a
            // cosine and sine pair, so the squared gains add up to 1. The sets are tuned 0.46 % x
            // S down and up, and set 1 has the mirrored pulse width.
            modelStack(v.osc[a], 0, layout, wc.kind, g, float(std::cos(S * kPi / 2) * g), t, float(f * (1 - 0.0046 * S)),
                       detuneAmount, driftAmount, dl, dr, n);
            modelStack(v.osc[a], 1, layout, wc.kind, 0.0f, float(std::sin(S * kPi / 2) * g), 1.0f - t,
                       float(f * (1 + 0.0046 * S)), detuneAmount, driftAmount, dl, dr, n);
        }
        // This has to happen inside the loop at a = 0: the buffer then holds the first oscillator
        // alone, and the later ones are added unfiltered.
        if (a == 0 && wc.kind != WaveKind::Drawn) {
            const double ca = std::exp(-2.0 * kPi * 0.7 * std::min(f1, 0.4));
            for (int k = 0; k < n; ++k) {
                v.highPassState[0] += float((dl[k] - v.highPassState[0]) * (1.0 - ca));
                dl[k] -= v.highPassState[0];
                v.highPassState[1] += float((dr[k] - v.highPassState[1]) * (1.0 - ca));
                dr[k] -= v.highPassState[1];
            }
        }
    }
    // A three-tap filter one frame late: 1.21 times the previous input less 0.105 times its two
    // neighbours. The gain is 1 at DC and 1.42 at Nyquist. It also runs without a saw or pulse
    // while the newest stored input is nonzero.
    if (sawOrPulse || v.emphasisState[0][0] != 0.0f || v.emphasisState[1][0] != 0.0f) {
        double* outs[2] = {outL, outR};
        const double* ins[2] = {scratchL, scratchR};
        for (int ch = 0; ch < 2; ++ch)
            for (int k = 0; k < n; ++k) {
                float& x1 = v.emphasisState[ch][0];
                float& x2 = v.emphasisState[ch][1];
                outs[ch][k] += 1.21 * x1 - 0.105 * (x2 + ins[ch][k]);
                x2 = x1;
                x1 = float(ins[ch][k]);
            }
    }
    // The offset is the jump from the last frame before the restart to the new first one. Adding
    // it makes the first frame equal the old one, and it then decays with a time constant of 0.8
    // ms.
    if (restart) {
        v.clickOffset[0] = float(v.lastOut[0] - outL[0]);
        v.clickOffset[1] = float(v.lastOut[1] - outR[0]);
    }
    if (v.clickOffset[0] != 0.0f || v.clickOffset[1] != 0.0f) {
        const double q = std::exp(-1.0 / (sr * 0.0008));
        for (int k = 0; k < n; ++k) {
            outL[k] += v.clickOffset[0];
            outR[k] += v.clickOffset[1];
            v.clickOffset[0] = float(v.clickOffset[0] * q);
            v.clickOffset[1] = float(v.clickOffset[1] * q);
        }
        if (std::fabs(v.clickOffset[0]) + std::fabs(v.clickOffset[1]) < 1e-5f)
            v.clickOffset[0] = v.clickOffset[1] = 0.0f;
    }
    // Taken after the click smoothing but before sub and noise, so the next restart compares like
    // with like.
    v.lastOut[0] = float(outL[n - 1]);
    v.lastOut[1] = float(outR[n - 1]);
    const double h = std::min(0.5 * f1, 0.45);
    // Rounds a step over h on either side of the wrap: -1 just after it, +1 just before it. At p =
    // 0 the square's +1 and this -1 meet at 0, the middle of the edge.
    auto B = [h](double x) {
        if (x < h) {
            const double t = x / h;
            return 2 * t - t * t - 1;
        }
        if (x > 1 - h) {
            const double t = (x - 1) / h;
            return t * t + 2 * t + 1;
        }
        return 0.0;
    };
    const double subGain = pl[pid::SubLevel] * 0.6, noiseGain = pl[pid::NoiseLevel] * 0.35;
    for (int k = 0; k < n; ++k) {
        const double p = v.subPhase;
        double s = 0.0;
        if (subGain > 0.0)
            s = (B(p) + (p < 0.5 ? 1.0 : -1.0) - B(p >= 0.5 ? p - 0.5 : p + 0.5)) * subGain;
        // The sub's phase runs on at zero level too.
        v.subPhase += h;
        if (v.subPhase >= 1.0)
            v.subPhase -= 1.0;
        if (noiseGain > 0.0)
            s += unit(v.seed) * noiseGain;
        outL[k] += s;
        outR[k] += s;
    }
}

struct Setting {
    const char* name;
    struct Value {
        int param;
        float plain;
    } values[12];
};

// A list shorter than 12 entries needs the -1 entry, or its zero-filled rest would set parameter 0
// to 0. The second setting fills all 12 and ends with the array.
const Setting kSettings[] = {
    {"init with glide, sub and noise", {{pid::Glide, 120.0f}, {pid::SubLevel, 0.5f}, {pid::NoiseLevel, 0.2f}, {-1, 0}}},
    {"square with separation, pulse and triangle",
     {{pid::Osc1Wave, 1}, {pid::Osc1Separation, 0.6f}, {pid::Osc2Level, 0.7f}, {pid::Osc2Wave, 1},
      {pid::Osc2PulseWidth, 30}, {pid::Osc2Semitones, 7}, {pid::Osc2Fine, 13}, {pid::Osc3Level, 0.5f},
      {pid::Osc3Wave, 2}, {pid::Osc3Octave, 3}, {pid::UnisonDrift, 0.5f}, {pid::UnisonBassFocus, 0.7f}}},
    {"triangle stack, separated sine, random saw",
     {{pid::Osc1Wave, 2}, {pid::Osc2Level, 0.6f}, {pid::Osc2Wave, 3}, {pid::Osc2Separation, 1.0f},
      {pid::Osc3Level, 0.4f}, {pid::Osc3Wave, 0}, {pid::Osc3Voices, 16}, {pid::Osc3Spread, 3},
      {pid::Osc3Invert, 1}, {pid::Drift, 1.0f}, {-1, 0}}},
};

} // namespace

TEST(OscillatorReview, SectionFollowsTheModelBlockByBlock)
{
    for (const Setting& st : kSettings) {
        ControlFrame fr;
        for (int i = 0; i < kParamCount; ++i)
            fr.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        for (const Setting::Value& val : st.values) {
            if (val.param < 0)
                break;
            fr.plain[val.param] = val.plain;
        }
        fr.plain[pid::UnisonPhaseLock] = 0.6f;   // restarts draw locked phases
        fr.sampleRate = 48000.0;
        fr.filterAttackCoeff = 0.5f;
        fr.lfo1 = 0.3f;
        UnisonLayout layouts[3];
        for (int a = 0; a < 3; ++a) {
            const OscillatorParams& op = kOscillatorParams[a];
            // The level is already part of the layout's gains, so the model doesn't multiply by it
            // again.
            computeUnisonLayout(layouts[a], int(std::lround(fr.plain[op.voices])), int(fr.plain[op.spread]),
                                int(fr.plain[op.stack]), fr.plain[op.mix], fr.plain[op.width],
                                fr.plain[op.level] * (a == 0 ? 0.42f : 0.55f), a > 0);
            fr.layouts[a] = &layouts[a];
        }
        NoteInfo note;
        note.pitch = 5700.0f;
        Voice code;
        code.init(note, 77, 5200.0f, 0.6f);   // phase lock: no start-phase choice
        code.filterEnvStage = kStageDecay;
        // Copied once init and the stage are done, so both voices start with equal seeds and
        // phases.
        Voice model = code;
        const int lengths[] = {16, 16, 7, 1, 16, 13, 16, 16};
        for (int blk = 0; blk < 64; ++blk) {
            const int n = lengths[blk % 8];
            const bool retrigger = blk == 20 || blk == 41;   // sequencer restarts with phase lock
            code.stepRetrigger = model.stepRetrigger = retrigger ? 1 : 0;
            VoiceBlock b{};
            code.renderOscillators(b, n, note, fr);
            double L[16], R[16];
            modelBlock(model, fr, note, n, L, R);
            for (int k = 0; k < n; ++k) {
                ASSERT_NEAR(b.left[k], L[k], 2e-4 + 1e-4 * std::fabs(L[k])) << st.name << " block " << blk << " frame " << k;
                ASSERT_NEAR(b.right[k], R[k], 2e-4 + 1e-4 * std::fabs(R[k])) << st.name << " block " << blk << " frame " << k;
            }
        }
        for (int a = 0; a < 3; ++a)
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < kMaxUnison; ++i)
                    // Increments may differ in their last bit: the phases agree to a tiny fraction of a cycle.
                    EXPECT_LT(std::abs(int64_t(int32_t(code.osc[a].startPhase[s][i] - model.osc[a].startPhase[s][i]))),
                              int64_t(1) << 16)
                        << st.name;
        EXPECT_NEAR(code.subPhase, model.subPhase, 1e-6) << st.name;
    }
}

// The limit doubles every second level: 1/2046 at level 0, 2/2046 at level 2. The comparison is
// exact, so the table must be rounded to float from the double result.
TEST(OscillatorReview, LevelLimitsAreTwoToTheHalfLevelOver2046)
{
    const float* limit = waveLevelLimits();
    for (int k = 0; k < kWaveLevels; ++k)
        EXPECT_EQ(limit[k], float(std::exp2(double(k) / 2.0) / 2046.0)) << k;
}
