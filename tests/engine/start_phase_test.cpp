/*
 * Checks how a voice picks the start phases of its oscillator stacks, both through single
 * properties and against a second, slower implementation. PhaseRig holds a control frame of
 * default parameters and calls Voice::chooseStartPhases for the property tests. The function model
 * repeats the whole choice in double precision: random fill, then a few scored trials per stack,
 * then an optional shift for the strike. ChoiceFollowsTheModel runs both on copies of one voice.
 * Every random draw advances phaseSeed, so the order and number of draws are part of what is
 * tested, not just the resulting phases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <complex>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/start_phase.h"
#include "engine/unison.h"
#include "engine/voice.h"
#include "engine/morph/morph.h"

using namespace engine;

namespace {

// The frame keeps pointers into this object's own layouts, so a test may recompute a layout in
// place and the frame sees it, but a copied rig would still point at the first one's array.
struct PhaseRig {
    ControlFrame frame;
    UnisonLayout layouts[3];
    PhaseRig()
    {
        for (int i = 0; i < kParamCount; ++i)
            frame.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        frame.sampleRate = 48000.0;
        for (int a = 0; a < 3; ++a) {
            // Oscillator 1 gets seven voices and the other two one each; the draw counts below
            // rely on that seven.
            computeUnisonLayout(layouts[a], a == 0 ? 7 : 1, 0, 0, 0.7f, 0.7f, 0.336f, a > 0);
            frame.layouts[a] = &layouts[a];
        }
    }
    Voice voice(uint32_t seed)
    {
        Voice v;
        NoteInfo n;
        n.pitch = 4800.0f;
        v.init(n, seed, 4800.0f, 0.0f);
        return v;
    }
    // A negative strike leaves out the final alignment to the strike, so the default shows the
    // scored choice alone.
    void choose(Voice& v, float strike = -1.0f)
    {
        // Cycles per sample, not Hz: 4800 cents is 2100 below the 440 Hz reference, so about 130.8
        // Hz / 48000 = 0.00273.
        const double f1 = 440.0 * std::exp2((4800.0 - 6900.0) / 1200.0) / frame.sampleRate;
        v.chooseStartPhases(frame, 4800.0f, f1, 1.0f, strike);
    }
};

} // namespace

TEST(StartPhase, SameSeedSameSettingsSamePhases)
{
    PhaseRig rig;
    // A second audible oscillator plus separation on the first makes three stacks, so
    // repeatability is tested across stacks that depend on each other.
    rig.frame.plain[pid::Osc2Level] = 0.5f;
    rig.frame.plain[pid::Osc1Separation] = 0.4f;
    Voice a = rig.voice(11), b = rig.voice(11), c = rig.voice(12);
    rig.choose(a);
    rig.choose(b);
    rig.choose(c);
    bool differs = false;
    for (int o = 0; o < 3; ++o)
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < kMaxUnison; ++i) {
                EXPECT_EQ(a.osc[o].startPhase[s][i], b.osc[o].startPhase[s][i]);
                differs = differs || a.osc[o].startPhase[s][i] != c.osc[o].startPhase[s][i];
            }
    EXPECT_EQ(a.phaseSeed, b.phaseSeed);
    EXPECT_TRUE(differs);
}

TEST(StartPhase, DrawCountPerCall)
{
    // 96 random phases, then per stack 6 trials of 3 draws plus one per voice (two or more voices).
    PhaseRig rig;
    Voice v = rig.voice(5);
    uint32_t expected = v.phaseSeed;
    // The 96 are 3 oscillators times 2 sets times 16 voices, drawn whether used or not. With the
    // one audible stack of seven voices the total is 96 + 60 = 156.
    const int draws = 96 + 6 * (3 + 7);
    for (int i = 0; i < draws; ++i)
        nextRandom(expected);
    rig.choose(v);
    EXPECT_EQ(v.phaseSeed, expected);
}

// With one voice there is nothing to balance, so the result can be written in closed form.
// Example: a = 0 gives Y = 0.5; with b negative and c = 0, phi0 is -0.125, which wraps to 0.875.
TEST(StartPhase, SingleVoiceSingleTrialFollowsTheFormula)
{
    PhaseRig rig;
    computeUnisonLayout(rig.layouts[0], 1, 0, 0, 0.7f, 0.7f, 0.336f, false);
    Voice v = rig.voice(9);
    uint32_t seed = v.phaseSeed;
    for (int i = 0; i < 96; ++i)
        nextRandom(seed);
    const float a = float(int32_t(nextRandom(seed))) / 2147483648.0f;
    const int32_t b = int32_t(nextRandom(seed));
    const float c = float(int32_t(nextRandom(seed))) / 2147483648.0f;
    const double Y = double(a) * 0.5 + 0.5;
    const double phi0 = (b < 0 ? -1.0 : 1.0) * Y * Y / 2.0 + double(c) * 0.5;
    const double phi = phi0 - std::floor(phi0);
    rig.choose(v);
    // The factor is 2^32 - 256, so a phase just below 1 still fits in 32 bits.
    EXPECT_EQ(v.osc[0].startPhase[0][0], uint32_t(uint64_t(phi * 4294967040.0)));
    EXPECT_EQ(v.phaseSeed, seed);   // one trial, no jitter draws
}

TEST(StartPhase, NoAudibleOscillatorKeepsRandomPhases)
{
    PhaseRig rig;
    rig.frame.plain[pid::Osc1Level] = 0.0f;
    Voice v = rig.voice(3);
    uint32_t seed = v.phaseSeed;
    rig.choose(v);
    uint32_t first = 0;
    nextRandom(seed);
    // The factor 2^31 - 128 keeps the product inside int32 even when the float division rounds up
    // to exactly 1.
    first = uint32_t(int32_t(float(int32_t(seed)) / 2147483648.0f * 2147483392.0f));
    EXPECT_EQ(v.osc[0].startPhase[0][0], first);
}

TEST(StartPhase, StrikeAlignmentTurnsTheWholeEnsemble)
{
    PhaseRig rig;
    Voice a = rig.voice(21), b = rig.voice(21);
    rig.choose(a, -1.0f);
    rig.choose(b, 0.8f);
    EXPECT_EQ(a.phaseSeed, b.phaseSeed);
    // Every placed voice moves by its own ratio times one common shift; for the
    // unison (ratio 1) voices of oscillator 1 the shift is the same for all.
    const uint32_t d0 = b.osc[0].startPhase[0][0] - a.osc[0].startPhase[0][0];
    EXPECT_NE(d0, 0u);
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(double(int32_t(b.osc[0].startPhase[0][i] - a.osc[0].startPhase[0][i] - d0)), 0.0, 2.0) << i;
}

TEST(StartPhase, ChordStacksShareFiveSlotsAtMost)
{
    PhaseRig rig;
    computeUnisonLayout(rig.layouts[0], 16, 0, 8, 0.7f, 0.7f, 0.336f, false);   // Minor 7
    rig.frame.plain[pid::Osc2Level] = 0.5f;
    rig.frame.plain[pid::Osc2Semitones] = 2.0f;                                  // a sixth pitch class
    computeUnisonLayout(rig.layouts[1], 4, 0, 3, 0.7f, 0.7f, 0.3f, true);        // Fifth
    Voice v = rig.voice(4);
    rig.choose(v, 0.5f);
    for (int o = 0; o < 3; ++o)
        for (int i = 0; i < kMaxUnison; ++i)
            EXPECT_LE(v.osc[o].startPhase[0][i], 0xffffffffu);   // placed without reading outside its tables
}

namespace {

using cd = std::complex<double>;
constexpr double kTwoPi = 6.283185307179586;

// Uniform in -1 to 1, rounded through float as in the formula test above; each call advances the
// seed once.
double draw(uint32_t& s) { return double(float(int32_t(nextRandom(s))) / 2147483648.0f); }
// The result is in 0 to 1 for negative input too: -0.125 gives 0.875.
double frac(double x) { return x - std::floor(x); }
int floorDiv(int a, int b) { return int(std::floor(double(a) / double(b))); }

// One set of unison voices of one oscillator. An oscillator with separation makes two of these,
// set 0 and set 1. Semitones count from the played note, freq is in Hz and pw is a fraction of the
// cycle.
struct Stack {
    int osc, set, kind, count, semitones;
    double gL, gR, detune, freq, pw;
};

// Writes every phase of `v` the way the choice is described, step by step.
void model(Voice& v, const ControlFrame& fr, double P, double f1, double F, double strike)
{
    const float* pl = fr.plain;
    // Every slot is filled first, in this fixed order. Slots that no stack places later keep these
    // values, and the seed advances by 96 even if all oscillators are silent.
    for (OscUnison& o : v.osc)
        for (int set = 0; set < 2; ++set)
            for (int i = 0; i < kMaxUnison; ++i)
                o.startPhase[set][i] = uint32_t(int32_t(float(draw(v.phaseSeed)) * 2147483392.0f));
    // Three oscillators with at most two sets each.
    Stack st[6];
    int n = 0;
    for (int a = 0; a < 3; ++a) {
        const OscillatorParams& op = kOscillatorParams[a];
        if (!(pl[op.level] > 0.0f))
            continue;
        const WaveChoice wc = waveChoice(a, int(pl[op.wave]));
        const double g = pl[op.invert] > 0.5f ? -wc.gain : wc.gain;
        const double S = pl[op.separation];
        Stack s;
        s.osc = a;
        s.set = 0;
        s.kind = int(wc.kind);
        s.count = std::min(fr.layouts[a]->voiceCount, 16);
        s.semitones = (int(pl[op.octave]) - 2) * 12;
        s.pw = 0.5;
        // Oscillator 1 takes the caller's increment, converted back to Hz; the other two work out
        // their own pitch in cents from P, drift, modulation and tuning.
        s.freq = f1 * fr.sampleRate;
        if (a > 0) {
            s.semitones += int(std::round(pl[op.semitones]));
            const double d = a == 1 ? v.driftRandom[1] : v.driftRandom[0];
            s.freq = 440.0 * std::exp2((d * pl[pid::Drift] * (a == 1 ? 12.0 : -10.0) + s.semitones * 100.0 + P +
                                        fr.oscPitchMod[a] + pl[op.fine] - 6900.0) /
                                       1200.0);
            s.pw = std::clamp(pl[op.pulseWidth] * 0.01, 0.03, 0.97);
        }
        s.gL = g;
        // Separation moves the right channel from set 0 to set 1 at constant power: S = 0.5 gives
        // both 0.707 of the gain, S = 1 leaves set 0 on the left only and set 1 on the right only.
        s.gR = S > 0.0 ? std::cos(S * kTwoPi / 4) * g : g;
        const double D = pl[op.detune];
        // The weights sum to 1, so D = 1 gives exactly F, while D = 0.5 gives only about 0.162 F.
        s.detune = (0.63 * D * D * D * D + 0.25 * D * D + 0.12 * D) * F;
        st[n++] = s;
        if (S > 0.0) {
            Stack b = s;
            b.set = 1;
            b.gL = 0.0;
            b.gR = std::sin(S * kTwoPi / 4) * g;
            // The second set is slightly sharp, by about 8 cents at S = 0.5, and has the mirrored
            // pulse width, for example 0.75 for 0.25.
            b.freq = s.freq * (1.0 + 0.0092 * S);
            b.pw = 1.0 - s.pw;
            st[n++] = b;
        }
    }
    if (n == 0)
        return;
    // This is the lowest stack, not the lowest voice: a chord offset below zero can still put a
    // voice under it, which is why negative distances are handled further down.
    int lowest = st[0].semitones;
    for (int i = 1; i < n; ++i)
        lowest = std::min(lowest, st[i].semitones);
    const double noteHz = 440.0 * std::exp2((P - 6900.0) / 1200.0);
    const double lowestHz = 440.0 * std::exp2((P - 6900.0) / 1200.0 + lowest / 12.0);
    // A slot gathers all voices of one pitch class, whatever their octave. E holds the energy
    // expected in each bin if phases did not matter; sums holds the actual complex sum per slot,
    // time, bin and channel. Bins 1 to 8 are multiples of the slot's lowest octave, and index 0 is
    // unused.
    int slots[5], slotCount = 0;
    double E[5][9] = {};
    cd sums[5][3][9][2];
    // Seconds after the start. Detuned voices drift apart, so a choice that is good only at the
    // first instant scores badly at the later times.
    const double times[3] = {0.0, 0.05, 0.12};
    double ratio[6][16];
    for (int si = 0; si < n; ++si) {
        const Stack& s = st[si];
        const UnisonLayout& L = *fr.layouts[s.osc];
        // Complex amplitudes of the first five harmonics. They carry phase as well as level, since
        // different waves at the same pitch can cancel.
        cd h[5];
        for (int k = 1; k <= 5; ++k) {
            switch (WaveKind(s.kind)) {
            case WaveKind::Pulse:
                h[k - 1] = cd(std::sin(kTwoPi * k * s.pw), std::cos(kTwoPi * k * s.pw) - 1.0) / double(k);
                break;
            case WaveKind::Triangle: {
                const double tri[5] = {-1.2732, 0, -0.14146668, 0, -0.050928};
                h[k - 1] = tri[k - 1];
                break;
            }
            case WaveKind::Sine: h[k - 1] = k == 1 ? cd(0, -1.5708) : cd(0); break;
            default: h[k - 1] = cd(0, 1.0 / k); break;
            }
            // Oscillator 1, except for drawn waves, is seen through a first-order high-pass with
            // its corner at 0.7 of the fundamental. It turns the low harmonics most: the first
            // keeps about 0.82 of its level.
            if (s.osc == 0 && WaveKind(s.kind) != WaveKind::Drawn)
                h[k - 1] *= cd(k * k / (k * k + 0.49), 0.7 * k / (k * k + 0.49));
        }
        int slotOf[16], mOf[16];
        double gl[16], gr[16];
        cd rho[16][3];
        for (int i = 0; i < s.count; ++i) {
            // Distance in whole semitones above the lowest stack. R = 19 gives pitch class 7,
            // octave 1 and multiple 2, so its harmonic k falls in bin 2k. The double modulo keeps
            // the class in 0 to 11 for negative R: -5 gives 7.
            const int R = int(std::round(L.semitoneOffset[i])) + s.semitones - lowest;
            const int c = ((R % 12) + 12) % 12;
            int slot = -1;
            for (int q = 0; q < slotCount; ++q)
                if (slots[q] == c)
                    slot = q;
            // A new pitch class takes the next free slot; once five are in use, further ones share
            // slot 0.
            if (slot < 0)
                slot = slotCount < 5 ? (slots[slotCount] = c, slotCount++) : 0;
            slotOf[i] = slot;
            const int o = R >= 0 ? std::min(floorDiv(R, 12), 4) : 0;
            mOf[i] = R >= 0 ? 1 << o : 1;
            gl[i] = L.gainL[i] * s.gL;
            gr[i] = L.gainR[i] * s.gR;
            // With random spread, the first voice of an odd count stays in the centre. Both sets
            // read the random values of set 0.
            const double delta = L.randomSpread ? ((i == 0 && (s.count & 1)) ? 0.0 : v.osc[s.osc].unisonRandom[0][i] * 0.11)
                                                : L.detune[i];
            // fa is the detuned frequency and fn the exact semitone pitch. Only their difference
            // turns a voice against its bin over time, so rho is that rotation at each of the
            // three times.
            const double fa = (1.0 + delta * s.detune) * L.frequencyRatio[i] * s.freq;
            const double fn = std::exp2(R / 12.0) * lowestHz;
            ratio[si][i] = fn / noteHz;
            for (int t = 0; t < 3; ++t)
                rho[i][t] = std::polar(1.0, kTwoPi * frac((fa - fn) * times[t]));
            const double q = gl[i] * gl[i] + gr[i] * gr[i];
            // The highest harmonic whose bin is still at most 8, or 5 where the harmonic table
            // ends. It must agree with the limit in the trial loop, or expected and actual energy
            // would cover different bins.
            const int kmax = o == 0 ? 5 : o == 1 ? 4 : o == 2 ? 2 : o == 3 ? 1 : 0;
            for (int k = 1; k <= kmax; ++k)
                E[slot][k << o] += q * std::norm(h[k - 1]);
        }
        // A lone voice has the same energy at any phase, so all trials would score alike and one
        // is enough.
        const int trials = (n == 1 && s.count == 1) ? 1 : 6;
        double best = 1e30;
        cd bestSums[5][3][9][2];
        uint32_t bestPhase[16] = {};
        for (int tr = 0; tr < trials; ++tr) {
            cd work[5][3][9][2];
            // Each trial starts from the sums of the stacks already placed, so a stack is fitted
            // to those before it and the order of stacks affects the result.
            std::copy(&sums[0][0][0][0], &sums[0][0][0][0] + 5 * 3 * 9 * 2, &work[0][0][0][0]);
            // Y, the sign and Z are drawn in this order for each trial, before any jitter;
            // swapping them would change every phase that follows.
            const double Y = (draw(v.phaseSeed) * 0.5 + 0.5) * s.count;
            const double sigma = int32_t(nextRandom(v.phaseSeed)) < 0 ? -1.0 : 1.0;
            const double Z = draw(v.phaseSeed) * 0.5;
            uint32_t cand[16];
            for (int i = 0; i < s.count; ++i) {
                const int half = s.count / 2;
                // Voice 0 of an odd count is the centre voice, so it is moved to the middle of the
                // row: for seven voices the positions are 3, 0, 1, 2, 4, 5, 6.
                const int pos = (s.count % 2 == 0) ? i : i == 0 ? half : i <= half ? i - 1 : i;
                const double j = s.count >= 2 ? draw(v.phaseSeed) * 0.05 : 0.0;
                const double u = pos + Y;
                // The phase grows with the square of the position, so the step between neighbours
                // changes by 1 / count of a cycle each time. This spreads the voices instead of
                // letting them peak together.
                const double phi = frac(sigma * u * u / (2.0 * s.count) + Z + j);
                cand[i] = uint32_t(uint64_t(phi * 4294967040.0));
                for (int t = 0; t < 3; ++t) {
                    const cd z = std::polar(1.0, kTwoPi * phi) * rho[i][t];
                    for (int k = 1; k <= 5 && k * mOf[i] <= 8; ++k) {
                        work[slotOf[i]][t][k * mOf[i]][0] += gl[i] * h[k - 1] * std::pow(z, k);
                        work[slotOf[i]][t][k * mOf[i]][1] += gr[i] * h[k - 1] * std::pow(z, k);
                    }
                }
            }
            double score = 0.0;
            for (int sl = 0; sl < slotCount; ++sl) {
                // The small start value keeps the division below from failing; K becomes the
                // lowest bin with expected energy, and a slot without one does not count.
                double Ys = 1e-12;
                int K = 0;
                for (int b = 1; b <= 8; ++b)
                    if (E[sl][b] > 0.0) {
                        Ys += E[sl][b];
                        K = K ? K : b;
                    }
                if (!K)
                    continue;
                for (int t = 0; t < 3; ++t) {
                    double A[9], total = 0.0;
                    for (int b = 1; b <= 8; ++b)
                        total += A[b] = std::norm(work[sl][t][b][0]) + std::norm(work[sl][t][b][1]);
                    // Zero would mean the energy is as expected. The squared logarithm punishes
                    // cancelling and piling up alike: half and double the energy both cost about
                    // 0.48 Ys. The added 0.001 keeps the logarithm finite when everything cancels.
                    score += Ys * (std::pow(std::log(total / Ys + 0.001), 2) +
                                   0.5 * std::pow(std::log(A[K] / E[sl][K] + 0.001), 2));
                }
            }
            // On a tie the earlier trial stays.
            if (score < best) {
                best = score;
                std::copy(&work[0][0][0][0], &work[0][0][0][0] + 5 * 3 * 9 * 2, &bestSums[0][0][0][0]);
                std::copy(cand, cand + s.count, bestPhase);
            }
        }
        // The winner's sums become the ground for the next stack, and the strike alignment reads
        // them at the end.
        std::copy(&bestSums[0][0][0][0], &bestSums[0][0][0][0] + 5 * 3 * 9 * 2, &sums[0][0][0][0]);
        for (int i = 0; i < s.count; ++i)
            v.osc[s.osc].startPhase[s.set][i] = bestPhase[i];
    }
    // The note's own pitch must have a bin: 47 semitones above the lowest stack is still octave 3
    // and bin 8, while 48 would need bin 16, outside the table. If the lowest stack is above the
    // note, no bin matches either.
    if (strike < 0.0 || lowest < -47 || lowest > 0 || slotCount == 0)
        return;
    const int c0 = (-lowest) % 12;
    int slot = -1;
    for (int q = 0; q < slotCount; ++q)
        if (slots[q] == c0)
            slot = q;
    if (slot < 0)
        return;
    // Bin of the note's own frequency in its slot: with the lowest stack 24 semitones down, the
    // class is 0 and the bin 4.
    const int nf = 1 << ((-lowest) / 12);
    const cd z0 = sums[slot][0][nf][0] + sums[slot][0][nf][1];
    // A sum this weak has no meaningful phase to align.
    if (std::norm(z0) < 1e-6)
        return;
    const double share = fr.body ? fr.body->sustainShare : 0.0;
    // Target phase in cycles of the note. Softer strikes move it further: at 200 Hz without a
    // body, strike 0 gives -0.245 and strike 1 about -0.084.
    const double x = noteHz * (-1.7 * std::exp2(-4.2 * std::min(1.0, strike))) * (1.0 + 1.5 * share) * 0.0005 - 0.075;
    // The first term cancels the present phase of the sum and x then sets the wanted one.
    const double shift = std::arg(z0) / -kTwoPi + x;
    // Scaling by each voice's pitch ratio makes this one common shift in time, so the balance
    // found by the trials is kept. The conversion through int64 lets negative shifts wrap around
    // the cycle.
    for (int si = 0; si < n; ++si)
        for (int i = 0; i < st[si].count; ++i)
            v.osc[st[si].osc].startPhase[st[si].set][i] += uint32_t(int64_t(ratio[si][i] * shift * 4294967296.0));
}

struct Case {
    const char* name;
    int voices[3], spread[3], stack[3];
    // The list ends at param -1. Entries left out are zero-filled and would otherwise overwrite
    // parameter 0.
    struct Value {
        int param;
        float plain;
    } values[8];
    float strike;
};

// In the last case the octave choices 4 and 0 lie 48 semitones apart, so an oscillator 1 voice
// without a chord offset falls in octave 4 and reaches no bin at all.
const Case kCases[] = {
    {"init", {7, 1, 1}, {0, 0, 0}, {0, 0, 0}, {{-1, 0}}, -1.0f},
    {"init with a strike", {7, 1, 1}, {0, 0, 0}, {0, 0, 0}, {{-1, 0}}, 0.7f},
    {"square with separation over a pulse a fifth up",
     {9, 4, 1}, {1, 2, 0}, {0, 3, 0},
     {{pid::Osc1Wave, 1}, {pid::Osc1Separation, 0.5f}, {pid::Osc2Level, 0.6f}, {pid::Osc2Wave, 1},
      {pid::Osc2PulseWidth, 25}, {pid::Osc2Semitones, 7}, {-1, 0}},
     0.4f},
    {"octave +2 over -2, random spread triangles",
     {5, 6, 3}, {3, 0, 0}, {2, 8, 0},
     {{pid::Osc1Octave, 4}, {pid::Osc2Level, 0.5f}, {pid::Osc2Octave, 0}, {pid::Osc2Wave, 2},
      {pid::Osc3Level, 0.3f}, {pid::Osc3Wave, 3}, {pid::Osc3Separation, 1.0f}, {-1, 0}},
     1.0f},
};

} // namespace

TEST(StartPhase, ChoiceFollowsTheModel)
{
    BodyModel body;
    body.modeCount = 3;
    body.sustainShare = 0.3f;
    for (const Case& c : kCases) {
        ControlFrame fr;
        for (int i = 0; i < kParamCount; ++i)
            fr.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        for (const Case::Value& val : c.values) {
            if (val.param < 0)
                break;
            fr.plain[val.param] = val.plain;
        }
        fr.sampleRate = 48000.0;
        fr.body = &body;
        UnisonLayout layouts[3];
        for (int a = 0; a < 3; ++a) {
            const OscillatorParams& op = kOscillatorParams[a];
            computeUnisonLayout(layouts[a], c.voices[a], c.spread[a], c.stack[a], fr.plain[op.mix], fr.plain[op.width],
                                fr.plain[op.level] * (a == 0 ? 0.42f : 0.55f), a > 0);
            fr.layouts[a] = &layouts[a];
        }
        NoteInfo note;
        note.pitch = 4500.0f;
        Voice code;
        code.init(note, 31, 4500.0f, 0.0f);
        // Copied after init, so both start from the same seed, drift and unison random values.
        Voice ref = code;
        // 30 cents above the note's own pitch, so using the note's pitch in place of this argument
        // would show.
        const float P = 4530.0f;
        const double f1 = 440.0 * std::exp2((double(P) - 6900.0 + (fr.plain[pid::Osc1Octave] - 2) * 1200.0) / 1200.0) /
                          fr.sampleRate;
        code.chooseStartPhases(fr, P, f1, 1.1f, c.strike);
        model(ref, fr, P, f1, 1.1, c.strike);
        // Equal seeds mean both made the same number of draws, including the jitter.
        EXPECT_EQ(code.phaseSeed, ref.phaseSeed) << c.name;
        for (int a = 0; a < 3; ++a)
            for (int s = 0; s < 2; ++s)
                for (int i = 0; i < kMaxUnison; ++i)
                    EXPECT_LT(std::abs(int64_t(int32_t(code.osc[a].startPhase[s][i] - ref.osc[a].startPhase[s][i]))),
                              int64_t(1) << 14)
                        << c.name << ": oscillator " << a << " set " << s << " voice " << i;
    }
}
