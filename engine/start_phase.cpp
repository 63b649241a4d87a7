/*
 * Chooses the starting phase of each unison voice of a synth voice so that the summed sound begins
 * neither hollow nor spiky. Voice::chooseStartPhases randomises the phases, turns the audible
 * oscillators into a list of stacks and passes it to placeStartPhases. That function takes the
 * stacks in order, tries several phase patterns for each on top of those already fixed, and keeps
 * the one whose harmonic power lies closest to what unrelated phases would give on average. A
 * final turn can then tie the played note to the strike. Every draw advances the shared phaseSeed,
 * so the order and number of draws decide all later phases.
 */
#include "engine/start_phase.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <xmmintrin.h>

namespace engine {

namespace {

// Plain complex numbers: the library's operators guard against infinities with
// slow library calls that these finite sums never need.
struct cf {
    float re = 0.0f, im = 0.0f;
    constexpr cf() = default;
    constexpr cf(float r, float i) : re(r), im(i) {}
    float real() const { return re; }
    float imag() const { return im; }
};
inline cf operator*(cf a, cf b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
inline cf operator*(float g, cf a) { return {g * a.re, g * a.im}; }
inline cf operator/(cf a, float d) { return {a.re / d, a.im / d}; }
inline cf operator+(cf a, cf b) { return {a.re + b.re, a.im + b.im}; }
inline cf& operator+=(cf& a, cf b)
{
    a.re += b.re;
    a.im += b.im;
    return a;
}
inline cf& operator*=(cf& a, cf b) { return a = a * b; }
inline float norm(cf a) { return a.re * a.re + a.im * a.im; }

constexpr double kTwoPi = 6.283185307179586;
// Scales a signed 32-bit draw to -1..1; both ends can occur, because float(2147483647) rounds up
// to 2147483648.
constexpr float kInv2p31 = 1.0f / 2147483648.0f;
constexpr int kTimes = 3;
constexpr int kBins = 9;        // bins 1..8 used
constexpr int kMaxSlots = 5;
// Seconds after the start at which the sum is judged, so that detuned voices drifting into
// cancellation shortly after the onset count too.
constexpr double kTimePoints[kTimes] = {0.0, 0.05, 0.12};

// Per slot, time point and harmonic bin: left real, left imaginary, right real,
// right imaginary in one four-lane value.
struct Sums {
    __m128 v[kMaxSlots][kTimes][kBins];
    void clear()
    {
        for (auto& slot : v)
            for (auto& t : slot)
                for (__m128& x : t)
                    x = _mm_setzero_ps();
    }
};

inline double power(__m128 x)
{
    alignas(16) float f[4];
    _mm_store_ps(f, x);
    return double(f[0] * f[0] + f[1] * f[1]) + double(f[2] * f[2] + f[3] * f[3]);
}

// Response of oscillator 1's high-pass (at 0.7 x the fundamental) at harmonics 1..5.
const cf kHighPassResponse[5] = {
    {0.67114091f, 0.46979865f}, {0.89086866f, 0.31180403f}, {0.9483667f, 0.22128555f},
    {0.97028506f, 0.16979988f}, {0.9807768f, 0.13730875f},
};

// Rounds towards minus infinity where plain division rounds towards zero: -1 gives -(12 / 12) =
// -1, and -12 gives -(23 / 12) = -1.
inline int floorDiv12(int r) { return r >= 0 ? r / 12 : -((-r + 11) / 12); }
inline int mod12(int r) { return ((r % 12) + 12) % 12; }
// x - floor(x) without the library call (SSE2 has no rounding instruction); exact
// for the small magnitudes used here.
inline double frac(double x)
{
    // The cast to int64_t is only defined for values in its range; larger ones and NaN fail this
    // test and take the library path.
    if (!(std::fabs(x) < 9.0e15))
        return x - std::floor(x);
    // The cast drops the fraction towards zero, so negative values need one step down: -0.25 gives
    // t = 0, then -1, and the result is 0.75.
    double t = double(int64_t(x));
    if (t > x)
        t -= 1.0;
    return x - t;
}

// Fills h with the complex amplitudes of harmonics 1..5, h[0] being the fundamental. Both the
// expected power and the trial sums are built from them, so one scale serves both sides of the
// comparison.
void harmonics(const PhaseStack& st, cf h[5])
{
    switch (WaveKind(st.kind)) {
    case WaveKind::Pulse:
        for (int k = 1; k <= 5; ++k) {
            // A width of 0.5 makes a = pi * k, so the even harmonics vanish up to rounding and the
            // odd ones get -2 / k on the imaginary axis.
            const float a = float(kTwoPi) * float(k) * st.pulseWidth;
            h[k - 1] = cf(std::sin(a), std::cos(a) - 1.0f) / float(k);
        }
        break;
    case WaveKind::Triangle:
        h[0] = cf(-1.2732f, 0.0f);
        h[1] = cf(0.0f, 0.0f);
        h[2] = cf(-0.14146668f, 0.0f);
        h[3] = cf(0.0f, 0.0f);
        h[4] = cf(-0.050928f, 0.0f);
        break;
    case WaveKind::Sine:
        h[0] = cf(0.0f, -1.5708f);
        for (int k = 1; k < 5; ++k)
            h[k] = cf(0.0f, 0.0f);
        break;
    default:   // Saw, Drawn
        h[0] = cf(0.0f, 1.0f);
        h[1] = cf(0.0f, 0.5f);
        h[2] = cf(0.0f, 0.33333334f);
        h[3] = cf(0.0f, 0.25f);
        h[4] = cf(0.0f, 0.2f);
        break;
    }
    // A drawn wave borrows the saw's series above but is left unfiltered here.
    if (st.oscillator == 0 && WaveKind(st.kind) != WaveKind::Drawn)
        for (int k = 0; k < 5; ++k)
            h[k] *= kHighPassResponse[k];
}

} // namespace

void placeStartPhases(OscUnison osc[3], uint32_t& phaseSeed, const PhaseStack* stacks, int stackCount,
                      const UnisonLayout* const layouts[3], float P, float strike, float sustainShare)
{
    if (stackCount <= 0)
        return;
    // The ratio table below has six rows, one per stack.
    stackCount = std::min(stackCount, 6);

    int lowest = stacks[0].semitones;
    for (int s = 1; s < stackCount; ++s)
        lowest = std::min(lowest, int(stacks[s].semitones));

    // P is in cents with 6900 at 440 Hz. With P = 6900 and lowest = -12, noteHz is 440 and
    // lowestHz is 220.
    const double noteHz = 440.0 * std::exp2((double(P) - 6900.0) / 1200.0);
    const double lowestHz = 440.0 * std::exp2((double(P) - 6900.0) / 1200.0 + double(lowest) / 12.0);

    int slotClass[kMaxSlots];
    int slotCount = 0;
    float expected[kMaxSlots][kBins] = {};
    static_assert(sizeof(Sums) < 4096, "working data stays small");
    Sums running, work, best;
    running.clear();
    float ratio[6][kMaxUnison] = {};

    for (int si = 0; si < stackCount; ++si) {
        const PhaseStack& st = stacks[si];
        const UnisonLayout& layout = *layouts[std::clamp(int(st.oscillator), 0, 2)];
        const int count = std::clamp(int(st.count), 0, kMaxUnison);
        OscUnison& o = osc[std::clamp(int(st.oscillator), 0, 2)];
        cf h[5];
        harmonics(st, h);

        int slotOf[kMaxUnison];
        int stepOf[kMaxUnison];
        float glv[kMaxUnison], grv[kMaxUnison];
        cf rho[kMaxUnison][kTimes];
        for (int i = 0; i < count; ++i) {
            const float off = layout.semitoneOffset[i];
            // Semitones above the lowest stack. Voices whose R differs by whole octaves share a
            // slot, because their harmonics meet: with stacks at -12 and 0, R is 0 and 12, and
            // harmonic k of the upper one falls on bin 2k of the lower.
            const int R = int(std::lround(off)) + st.semitones - lowest;
            const int c = mod12(R);
            int slot = -1;
            for (int q = 0; q < slotCount; ++q)
                if (slotClass[q] == c)
                    slot = q;
            if (slot < 0) {
                if (slotCount < kMaxSlots) {
                    slotClass[slotCount] = c;
                    slot = slotCount++;
                } else {
                    // A sixth pitch class has no slot of its own and is counted in with the first.
                    slot = 0;
                }
            }
            slotOf[i] = slot;
            // From four octaves up the step is 16, beyond the last bin, so such a voice adds
            // nothing to the sums or to the expected power. It still receives a phase.
            const int oct = R >= 0 ? std::min(floorDiv12(R), 4) : 0;
            stepOf[i] = R >= 0 ? (1 << oct) : 1;
            glv[i] = layout.gainL[i] * st.gainLeft;
            grv[i] = layout.gainR[i] * st.gainRight;
            // With random spread, voice 0 of an odd count stays undetuned as the centre.
            float delta;
            if (layout.randomSpread)
                delta = (i == 0 && (count & 1)) ? 0.0f : o.unisonRandom[0][i] * 0.11f;
            else
                delta = layout.detune[i];
            // fa is the detuned frequency and fn the tempered one the bins stand for. Their
            // difference turns the voice against its bin: 441 Hz against 440 Hz is 1 Hz, or 0.05
            // of a turn after 0.05 s.
            const double fa = (1.0 + double(delta * st.detuneAmount)) * double(layout.frequencyRatio[i]) * st.frequency;
            const double fn = std::exp2(double(R) / 12.0) * lowestHz;
            // Taken from the tempered pitch, not the detuned one, so the strike alignment turns
            // voices of equal pitch by equal amounts.
            ratio[si][i] = float(fn / noteHz);
            const double beat = fa - fn;
            for (int t = 0; t < kTimes; ++t) {
                const float a = float(kTwoPi * frac(beat * kTimePoints[t]));
                rho[i][t] = t == 0 ? cf(1.0f, 0.0f) : cf(std::cos(a), std::sin(a));
            }
            // Unrelated phases add in power, not amplitude, so the expected value of a bin is the
            // sum of squared gains times the squared harmonic.
            const float q = glv[i] * glv[i] + grv[i] * grv[i];
            if (oct <= 3) {
                const int mult = 1 << oct;
                // Must match the k * m <= 8 limit of the trial loop, or bins would be measured
                // against the wrong expectation: one octave up, harmonics 1..4 reach bins 2, 4, 6
                // and 8.
                const int kmax = oct == 0 ? 5 : oct == 1 ? 4 : oct == 2 ? 2 : 1;
                for (int k = 1; k <= kmax; ++k)
                    expected[slot][k * mult] += q * norm(h[k - 1]);
            }
        }

        // A lone voice has nothing to cancel against, so its score does not depend on its phase.
        const int trials = (stackCount == 1 && count == 1) ? 1 : 6;
        double bestScore = 1e30;
        bool haveBest = false;
        uint32_t candidate[kMaxUnison], bestPhase[kMaxUnison];
        for (int trial = 0; trial < trials; ++trial) {
            work = running;
            const int32_t a = drawSigned(phaseSeed);
            const int32_t bsign = drawSigned(phaseSeed);
            const int32_t cz = drawSigned(phaseSeed);
            // Y slides the quadratic pattern by 0..count positions, sigma mirrors it and Z turns
            // it as a whole by up to half a cycle. The trials thus differ while keeping the spread
            // of a quadratic phase.
            const double Y = (double(float(a) * kInv2p31) * 0.5 + 0.5) * double(count);
            const double sigma = bsign < 0 ? -1.0 : 1.0;
            const double Z = double(float(cz) * kInv2p31) * 0.5;
            for (int i = 0; i < count; ++i) {
                // Position of the voice along the pattern. For odd counts voice 0 moves to the
                // middle: with five voices, i = 0, 1, 2, 3, 4 take positions 2, 0, 1, 3, 4.
                int pos;
                if ((count & 1) == 0)
                    pos = i;
                else if (i == 0)
                    pos = count / 2;
                else if (i <= count / 2)
                    pos = i - 1;
                else
                    pos = i;
                const double j = count >= 2 ? double(float(drawSigned(phaseSeed)) * kInv2p31) * 0.05 : 0.0;
                const double u = double(pos) + Y;
                const double phi = frac(sigma * u * u / (2.0 * double(count)) + Z + j);
                // The factor is 2^32 - 256, so even a phi rounded up to 1.0 still fits in 32 bits.
                candidate[i] = uint32_t(uint64_t(phi * 4294967040.0));
                const float ang = float(kTwoPi * phi);
                const cf e(std::cos(ang), std::sin(ang));
                const int m = stepOf[i];
                const int slot = slotOf[i];
                // _mm_set_ps takes the highest lane first, so lanes 0 and 1 carry the left gain
                // and lanes 2 and 3 the right, matching the real and imaginary pairs set below.
                const __m128 gains = _mm_set_ps(grv[i], grv[i], glv[i], glv[i]);
                for (int t = 0; t < kTimes; ++t) {
                    const cf z = e * rho[i][t];
                    cf zk = z;
                    for (int k = 1; k <= 5 && k * m <= 8; ++k) {
                        const cf v = h[k - 1] * zk;
                        __m128& acc = work.v[slot][t][k * m];
                        acc = _mm_add_ps(acc, _mm_mul_ps(gains, _mm_set_ps(v.im, v.re, v.im, v.re)));
                        // Harmonic k turns k times as fast as the fundamental, so its rotation is
                        // the k-th power of z.
                        zk *= z;
                    }
                }
            }
            double score = 0.0;
            for (int s = 0; s < slotCount; ++s) {
                double ys = 1e-12;
                // K becomes the lowest bin with expected power, which is weighed a second time
                // below because losing the fundamental is easily heard.
                int K = 0;
                for (int n = 1; n <= 8; ++n) {
                    if (expected[s][n] > 0.0f) {
                        ys += double(expected[s][n]);
                        if (K == 0)
                            K = n;
                    }
                }
                // Slots holding only silent or very high voices are skipped; without this, A[0],
                // which is never set, would be read.
                if (K == 0)
                    continue;
                for (int t = 0; t < kTimes; ++t) {
                    double A[kBins];
                    double total = 0.0;
                    for (int n = 1; n <= 8; ++n) {
                        A[n] = power(work.v[s][t][n]);
                        total += A[n];
                    }
                    // Logarithms punish too much and too little power alike, and a perfect match
                    // scores close to 0. The 0.001 keeps full cancellation finite, at about -6.9.
                    const double l1 = std::log(total / ys + 0.001);
                    const double l2 = std::log(A[K] / double(expected[s][K]) + 0.001);
                    score += ys * (l1 * l1 + 0.5 * l2 * l2);
                }
            }
            // The first trial is kept even if its score is not a number.
            if (score < bestScore || !haveBest) {
                // After a first score that is not a number, bestScore stays at 1e30, so a later
                // finite score can still win.
                if (score < bestScore)
                    bestScore = score;
                haveBest = true;
                best = work;
                std::memcpy(bestPhase, candidate, sizeof(uint32_t) * size_t(count));
            }
        }
        // The chosen stack becomes part of the background against which the next stacks are tried.
        running = best;
        for (int i = 0; i < count; ++i)
            o.startPhase[st.set & 1][i] = bestPhase[i];
    }

    // Strike alignment: turn the whole ensemble so that the played note's
    // fundamental starts at a phase tied to the strike.
    if (strike < 0.0f || lowest < -47 || lowest > 0 || slotCount == 0)
        return;
    // The played note lies -lowest semitones above the lowest stack. For lowest = -19 its class is
    // 7 and its bin below is 1 << 1 = 2, where a voice at 0 semitones (R = 19) puts its
    // fundamental.
    const int c0 = mod12(-lowest);
    int slot = -1;
    for (int q = 0; q < slotCount; ++q)
        if (slotClass[q] == c0)
            slot = q;
    if (slot < 0)
        return;
    // The limit of -47 above keeps this at 8 or less, inside the bins.
    const int nf = 1 << ((-lowest) / 12);
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, running.v[slot][0][nf]);
    const cf z0(lanes[0] + lanes[2], lanes[1] + lanes[3]);
    // When the fundamental nearly cancels between voices or channels, its angle means nothing and
    // the phases stay as placed.
    if (norm(z0) < 1e-6f)
        return;
    // Target phase in cycles: a time offset that shrinks with a harder strike, times the pitch,
    // less a fixed 0.075. At 440 Hz without sustain share, strike 0 gives -0.374 - 0.075 = -0.449
    // and strike 1 about -0.095.
    const double x = noteHz * (double(-1.7f) * std::exp2(double(-4.2f) * double(std::min(1.0f, strike)))) *
                         (1.0 + double(1.5f) * double(sustainShare)) * 0.0005 - 0.075;
    const double shift = std::atan2(double(z0.imag()), double(z0.real())) / -kTwoPi + x;
    for (int si = 0; si < stackCount; ++si) {
        const PhaseStack& st = stacks[si];
        const int count = std::clamp(int(st.count), 0, kMaxUnison);
        OscUnison& o = osc[std::clamp(int(st.oscillator), 0, 2)];
        for (int i = 0; i < count; ++i) {
            // Each voice turns in proportion to its pitch, which acts like a common time shift. At
            // half the note's frequency it turns half as far, and its second harmonic, which lies
            // on the note, turns the full amount.
            double w = double(ratio[si][i]) * shift * 4294967296.0;
            if (!std::isfinite(w))
                continue;
            // Keeps the cast to int64_t in range; only whole turns are removed.
            if (!(std::fabs(w) < 9.0e18))
                w = std::fmod(w, 4294967296.0);
            // Unsigned wrap-around handles negative shifts: -0.25 of a turn becomes 3221225472,
            // which is 0.75 of a turn.
            o.startPhase[st.set & 1][i] += uint32_t(uint64_t(int64_t(w)));
        }
    }
}

} // namespace engine

// ---- the voice's call ---------------------------------------------------------------

#include "engine/control.h"
#include "engine/params.h"
#include "engine/voice.h"

namespace engine {

float oscillatorDetuneAmount(float detune, float bassFocus);

void Voice::chooseStartPhases(const ControlFrame& frame, float P, double f1, float F, float strike)
{
    // 1. Every phase random first.
    for (OscUnison& o : osc)
        for (int set = 0; set < 2; ++set)
            for (int i = 0; i < kMaxUnison; ++i) {
                // These values remain for voices beyond a stack's count and for oscillators that
                // are not placed. The factor below stays under 2^31, so r = 1.0 still fits in
                // int32_t.
                const float r = float(drawSigned(phaseSeed)) * kInv2p31;
                o.startPhase[set][i] = uint32_t(int32_t(r * 2147483392.0f));
            }

    // 2. The stacks to place, oscillator by oscillator, set A before set B.
    const float* pl = frame.plain;
    // Three oscillators with at most two sets each fill at most six entries.
    PhaseStack stacks[6];
    int count = 0;
    const UnisonLayout* layouts[3];
    for (int a = 0; a < 3; ++a) {
        const OscillatorParams& op = kOscillatorParams[a];
        layouts[a] = frame.layouts[a];
        if (!(pl[op.level] > 0.0f) || !layouts[a])
            continue;
        const WaveChoice wc = waveChoice(a, int(pl[op.wave]));
        const float g = pl[op.invert] > 0.5f ? -wc.gain : wc.gain;
        const float S = pl[op.separation];
        // Octave choice 2 means no transposition; choice 1 gives -12.
        int semis = (int(pl[op.octave]) - 2) * 12;
        double freq;
        float width = 0.5f;
        if (a == 0) {
            // f1 is in cycles per sample, so the sample rate turns it into Hz.
            freq = f1 * frame.sampleRate;
        } else {
            semis += int(roundHalfAway(pl[op.semitones]));
            const float d = a == 1 ? driftRandom[1] : driftRandom[0];
            const float c = a == 1 ? 12.0f : -10.0f;
            // All pitch parts are summed in cents before the single conversion to Hz.
            freq = 440.0 * std::exp2((double(d * pl[pid::Drift] * c) + double(semis * 100) + double(P) +
                                      double(frame.oscPitchMod[a]) + double(pl[op.fine]) - 6900.0) /
                                     1200.0);
            width = std::clamp(pl[op.pulseWidth] * 0.01f, 0.03f, 0.97f);
        }
        PhaseStack st;
        st.oscillator = a;
        st.set = 0;
        st.kind = int32_t(wc.kind);
        st.count = std::min(int(layouts[a]->voiceCount), kMaxUnison);
        st.gainLeft = g;
        // Separation moves set A to the left while set B fills the right. The cosine and sine keep
        // the right channel's nominal power: at S = 0.5 both sets get 0.707 * g there, and at S =
        // 1 set A is left only and set B right only.
        st.gainRight = S > 0.0f ? float(std::cos(double(S) * kTwoPi / 4.0)) * g : g;
        st.detuneAmount = oscillatorDetuneAmount(pl[op.detune], F);
        st.frequency = freq;
        st.pulseWidth = width;
        st.semitones = semis;
        stacks[count++] = st;
        if (S > 0.0f) {
            PhaseStack b = st;
            b.set = 1;
            b.gainLeft = 0.0f;
            b.gainRight = float(std::sin(double(S) * kTwoPi / 4.0)) * g;
            // Set B runs up to 0.92 % sharp, about 16 cents at full separation, so the two sets
            // beat against each other; the placement sees this through the stack's frequency.
            b.frequency = freq * (1.0 + 0.0092 * double(S));
            b.pulseWidth = 1.0f - width;
            stacks[count++] = b;
        }
    }
    if (count == 0)
        return;
    // Without a body the share is 0, which leaves the strike's time offset unstretched.
    const float share = frame.body ? frame.body->sustainShare : 0.0f;
    placeStartPhases(osc, phaseSeed, stacks, count, layouts, P, strike, share);
}

} // namespace engine
