// Soak-test support: a deterministic random source, random sounds, a host-like
// note player and an output checker that remembers the first bad sample.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/test_allocator.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace engine::soak {

// Loops shrink under the sanitizers, which run the same suite many times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kScale = 4;
#else
constexpr int kScale = 1;
#endif

// Rounds of the random-sound loops: 1 by default; KZ_SOAK_ROUNDS=n soaks longer.
inline int soakRounds()
{
    const char* e = std::getenv("KZ_SOAK_ROUNDS");
    const int n = e ? std::atoi(e) : 1;
    return n > 0 ? n : 1;
}

struct Rng {
    uint32_t s;
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    uint32_t next()
    {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float unit() { return float(next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    int below(int n) { return int(next() % uint32_t(n)); }
    bool chance(float p) { return unit() < p; }
};

// Every sample finite and below 1.5 in magnitude; the first offence is kept.
struct OutputCheck {
    bool ok = true;
    std::string first;
    int64_t frames = 0;
    float peak = 0.0f;
    long allocations = 0;  // made inside render calls
    std::string state;  // the first engine state found not finite, with where and when

    void check(const float* l, const float* r, int n, const std::string& where)
    {
        for (int i = 0; i < n; ++i) {
            const float a = l[i], b = r[i];
            const bool good = std::isfinite(a) && std::isfinite(b) && std::fabs(a) < 1.5f && std::fabs(b) < 1.5f;
            if (good) {
                peak = std::max(peak, std::max(std::fabs(a), std::fabs(b)));
            } else if (ok) {
                ok = false;
                char buf[160];
                std::snprintf(buf, sizeof buf, " frame %lld: %g %g", static_cast<long long>(frames + i), double(a),
                              double(b));
                first = where + buf;
            }
        }
        frames += n;
    }
};

inline bool isChoice(int p) { return kParams[p].kind == ParamKind::Choice; }
inline int choiceMax(int p) { return int(std::lround(kParams[p].max - kParams[p].min)); }

// A random sound: boundary values now and then, and, for choice parameters, the
// choice picked by `choiceTurn` so that consecutive sounds walk every choice.
inline void randomSound(Synth& s, Rng& rng, int choiceTurn)
{
    for (int p = 0; p < kParamCount; ++p) {
        float v;
        if (isChoice(p) && choiceTurn >= 0) {
            const int m = choiceMax(p);
            v = m > 0 ? float((choiceTurn + p) % (m + 1)) / float(m) : rng.unit();
        } else {
            const float u = rng.unit();
            v = u < 0.12f ? 0.0f : (u < 0.24f ? 1.0f : rng.unit());
        }
        s.params[p].store(v);
    }
    for (int i = 0; i < kSteps; ++i)
        s.steps[i].store(makeStepWord(rng.chance(0.8f), rng.chance(0.3f), 40 + rng.below(49), rng.below(256)));
}

// A host's note layer: the first free slot takes a note, else the oldest is stolen.
struct Player {
    Synth& s;
    Rng rng;
    bool held[kMaxVoices] = {};
    uint32_t started[kMaxVoices] = {};
    uint32_t clock = 0;

    Player(Synth& synth, uint32_t seed) : s(synth), rng(seed) {}

    static NoteInfo note(float pitch, float gain, float velocity)
    {
        NoteInfo n;
        n.pitch = pitch;
        n.gainLeft = gain;
        n.gainRight = gain * 0.9f;
        n.velocity = velocity;
        return n;
    }

    int slotFor()
    {
        for (int v = 0; v < kMaxVoices; ++v)
            if (!s.voices[v].active && !held[v])
                return v;
        int oldest = 0;
        for (int v = 1; v < kMaxVoices; ++v)
            if (started[v] < started[oldest])
                oldest = v;
        s.killVoice(oldest);
        held[oldest] = false;
        return oldest;
    }

    void on(float pitch)
    {
        const int v = slotFor();
        s.startVoice(v, note(pitch, 0.1f + 0.5f * rng.unit(), rng.unit()));
        held[v] = true;
        started[v] = ++clock;
    }
    void off(int v)
    {
        if (held[v]) {
            s.releaseVoice(v);
            held[v] = false;
        }
    }
    int heldCount() const { return int(std::count(std::begin(held), std::end(held), true)); }
    int randomHeld()
    {
        const int n = heldCount();
        if (n == 0)
            return -1;
        int k = rng.below(n);
        for (int v = 0; v < kMaxVoices; ++v)
            if (held[v] && k-- == 0)
                return v;
        return -1;
    }
    void releaseAll()
    {
        for (int v = 0; v < kMaxVoices; ++v)
            off(v);
    }

    // One random event step between two render calls.
    void events(int64_t frame)
    {
        const float u = rng.unit();
        if (u < 0.10f) {  // chord
            const float root = float(2400 + rng.below(7200));
            const int n = 2 + rng.below(4);
            for (int k = 0; k < n; ++k)
                on(root + float(rng.below(5) * 300 + rng.below(3) * 100));
        } else if (u < 0.22f) {
            on(float(100 * (12 + rng.below(108))) + rng.unit() * 50.0f);
        } else if (u < 0.27f) {  // fast repeat of one pitch
            const float p = float(100 * (36 + rng.below(60)));
            for (int k = 0; k < 3; ++k) {
                on(p);
                if (k < 2)
                    off(randomHeldNewest());
            }
        } else if (u < 0.42f) {
            const int v = randomHeld();
            if (v >= 0)
                off(v);
        } else if (u < 0.45f) {
            const int v = rng.below(kMaxVoices);
            s.killVoice(v);
            held[v] = false;
        } else if (u < 0.47f) {  // all 48 voices
            for (int k = 0; k < kMaxVoices; ++k)
                on(float(100 * (30 + k)));
        } else if (u < 0.50f) {
            releaseAll();
        }
        // Bend and wheel sweep continuously.
        const double t = double(frame) / 48000.0;
        s.pitchBend.store(float(std::sin(t * 5.3)));
        s.modWheel.store(float(0.5 + 0.5 * std::sin(t * 2.1)));
    }
    int randomHeldNewest()
    {
        int best = -1;
        for (int v = 0; v < kMaxVoices; ++v)
            if (held[v] && (best < 0 || started[v] > started[best]))
                best = v;
        return best;
    }
};

// Names the first engine state that is not a finite number, "" when all are. The
// output stage drops non-finite frames, so a latched NaN inside would show only as
// a sound gone silent; this looks inside instead.
inline std::string firstNonFinite(const Synth& s)
{
    auto bad = [](double x) { return !std::isfinite(x); };
    for (int p = 0; p < kParamCount; ++p) {
        if (bad(s.smoothed[p]))
            return "smoothed[" + std::to_string(p) + "]";
        if (bad(s.control.plain[p]))
            return "plain[" + std::to_string(p) + "]";
    }
    const ControlFrame& c = s.control;
    const float frame[] = {c.lfo1, c.lfo2, c.lfo3, c.filterLfo, c.pitchMod, c.cutoffMod, c.pulseWidthMod,
                           c.modGainLeft, c.modGainRight, c.bendCents, c.vibratoCents, c.wheelCutoff,
                           c.ampAttackCoeff, c.ampDecayCoeff, c.ampReleaseCoeff, c.filterAttackCoeff,
                           c.filterDecayCoeff, c.filterReleaseCoeff};
    for (size_t i = 0; i < sizeof frame / sizeof frame[0]; ++i)
        if (bad(frame[i]))
            return "control field " + std::to_string(i);
    const float out[] = {s.toneFilter[0], s.toneFilter[1], s.toneFilter[2], s.toneFilter[3], s.toneGains[0],
                         s.toneGains[1], s.toneGains[2], s.toneGains[3], s.monoLowsState[0], s.monoLowsState[1],
                         s.monoLowsAmount, s.dcState[0], s.dcState[1], s.limiterEnvelope, s.volumeGain};
    for (size_t i = 0; i < sizeof out / sizeof out[0]; ++i)
        if (bad(out[i]))
            return "output stage field " + std::to_string(i);
    for (int v = 0; v < kMaxVoices; ++v) {
        const Voice& x = s.voices[v];
        if (!x.active)
            continue;
        const FilterState& f = x.filter;
        const double fields[] = {x.ampLevel, x.filterEnvLevel, x.pitchEnvLevel, x.glideOffset, x.pitchHz,
                                 x.filterCutoff, x.stepLevel, x.body.level, x.outputHighPass[0],
                                 x.outputHighPass[1], x.outputHighPass[2], x.outputHighPass[3],
                                 x.highPassState[0], x.highPassState[1], f.s1[0], f.s1[1], f.s2[0], f.s2[1],
                                 f.s3[0], f.s3[1], f.s4[0], f.s4[1], f.aux[0], f.aux[1], f.lastInput[0],
                                 f.lastInput[1], x.noteInfo.pitch, x.noteInfo.gainLeft, x.noteInfo.gainRight,
                                 s.renderNoteInfo[v].pitch, s.renderNoteInfo[v].gainLeft, x.subPhase};
        for (size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i)
            if (bad(fields[i]))
                return "voice " + std::to_string(v) + " field " + std::to_string(i);
    }
    return "";
}

// Renders `frames` in pieces of `block` frames (block 0: a random mix of sizes),
// calling `between` before every piece.
template <class Between>
void renderFor(Synth& s, OutputCheck& check, int64_t frames, int block, Rng& sizes, const std::string& where,
               Between between)
{
    static thread_local std::vector<float> l, r;
    int64_t done = 0;
    while (done < frames) {
        int n = block;
        if (n <= 0) {
            static const int kMix[] = {1, 2, 3, 15, 16, 17, 37, 64, 100, 511, 512, 513, 1000, 4096};
            n = kMix[sizes.below(int(sizeof kMix / sizeof kMix[0]))];
        }
        n = int(std::min<int64_t>(n, frames - done));
        l.assign(size_t(n), 0.0f);
        r.assign(size_t(n), 0.0f);
        between(done);
        const long before = test_support::allocationCount();
        s.render(l.data(), r.data(), n);
        check.allocations += test_support::allocationCount() - before;
        check.check(l.data(), r.data(), n, where);
        if (check.state.empty()) {
            check.state = firstNonFinite(s);
            if (!check.state.empty())
                check.state = where + ": " + check.state + " after frame " + std::to_string(check.frames);
        }
        done += n;
    }
}

inline int activeVoices(const Synth& s)
{
    int n = 0;
    for (const Voice& v : s.voices)
        n += v.active ? 1 : 0;
    return n;
}

// Releases everything and switches off what keeps notes by design (arpeggiator
// hold), with sustain and release at zero: no voice may outlive that for long.
inline void endAllNotes(Synth& s, Player& player)
{
    player.releaseAll();
    s.params[pid::ArpHold].store(0.0f);
    s.params[pid::AmpSustain].store(0.0f);
    s.params[pid::AmpRelease].store(0.0f);
    s.pitchBend.store(0.0f);
    s.modWheel.store(0.0f);
}

}  // namespace engine::soak
