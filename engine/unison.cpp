/*
 * Turns an oscillator's unison settings into per-voice pitch ratios, detunes and stereo gains, and
 * publishes them as layouts. computeUnisonLayout works from its arguments alone: a centre voice or
 * centre pair, then pairs going outward with opposite detune and pan. Synth::updateUnisonLayout
 * runs it into a scratch layout, applies pan, blends the gains with the last published layout
 * while a fade runs, and appends the result to the oscillator's ring. The blend reads the ring's
 * newest slot, so it must come before the append.
 */
#include "engine/unison.h"
#include "engine/synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Each row starts with 0, so the centre voice of an odd layout, which looks up no note, still
// plays the root.
const ChordStack kChordStacks[kChordStackCount] = {
    {1, {0, 0, 0, 0}},     // Unison
    {2, {0, 12, 0, 0}},    // Octave
    {3, {0, 12, -12, 0}},  // Wide octaves
    {2, {0, 7, 0, 0}},     // Fifth
    {3, {0, 7, 12, 0}},    // Power
    {3, {0, 4, 7, 0}},     // Major
    {3, {0, 3, 7, 0}},     // Minor
    {3, {0, 5, 7, 0}},     // Sus 4
    {4, {0, 3, 7, 10}},    // Minor 7
};

const float kClassicSevenDetune[2][3] = {
    {-0.0195f, -0.0629f, -0.11f},
    {0.0199f, 0.0622f, 0.1075f},
};

const float kClassicSpreadCurve[4] = {0.0f, 0.0195f, 0.0629f, 0.11f};

void computeUnisonLayout(UnisonLayout& out, int voices, int spread, int stack,
                         float mix, float width, float level, bool normalize)
{
    const int n = std::clamp(voices, 1, kMaxUnison);
    const bool odd = (n & 1) != 0;
    const int c = n / 2;
    out.voiceCount = n;
    out.randomSpread = spread == 3 ? 1 : 0;
    for (int i = 0; i < kMaxUnison; ++i) {
        out.semitoneOffset[i] = 0.0f;
        out.frequencyRatio[i] = 1.0f;
        out.detune[i] = 0.0f;
        out.gainL[i] = 0.0f;
        out.gainR[i] = 0.0f;
    }

    // The stack index comes from the parameter table (0..8); anything else
    // plays plain unison rather than reading outside the table.
    const ChordStack& chord = kChordStacks[(stack >= 0 && stack < kChordStackCount) ? stack : 0];
    if (stack != 0)
        mix = mix * 0.55f + 0.45f;   // chord notes never fall silent

    // o is the centre gain and t the gain of a side voice. u sums the squares of one centre and
    // six side voices, and the scaling below keeps that sum for other voice counts. Mix 0 gives o
    // = 1, t = 0; mix 1 gives o = 0.38, t = 0.65 and u of about 2.68.
    float o = 1.0f - 0.62f * mix;
    float t = (1.15f - 0.5f * mix) * mix;
    const float u = o * o + 6.0f * t * t;
    const int few = std::max(voices, 1);
    if (few == 1 || few == 2) {
        o = std::sqrt(u / float(few));
    } else {
        if (odd) {
            t *= std::sqrt(6.0f / float(n - 1));
        } else {
            t *= std::sqrt(6.0f / float(n - 2));
            o /= std::sqrt(2.0f);
        }
    }
    // Makes the summed squares 1, so mix shifts the balance between centre and sides but not the
    // total power.
    if (normalize) {
        const float r = std::sqrt(u);
        o /= r;
        t /= r;
    }

    if (odd) {
        out.gainL[0] = level * o;
        out.gainR[0] = level * o;
    }

    const int b = odd ? 1 : 0;
    const int m = chord.count;
    for (int i = 0; i < c; ++i) {
        const float w = odd ? float(i + 1) / float(c) : float(2 * i + 1) / float(n - 1);

        float d1, d2;
        if (spread == 1 || spread == 3) {
            d1 = -0.11f * w;
            d2 = 0.11f * w;
        } else if (spread == 2) {
            d1 = -0.11f * w * w * w;
            d2 = 0.11f * w * w * w;
        } else if (voices == 7) {
            d1 = kClassicSevenDetune[0][i];
            d2 = kClassicSevenDetune[1][i];
        } else {
            const float w3 = 3.0f * w;
            // The cap matters at w = 1: w3 = 3 must use segment 2 with fraction 1, giving 0.11, or
            // e + 1 would leave the table.
            const int e = std::min(int(w3), 2);
            const float f = kClassicSpreadCurve[e] + (w3 - float(e)) * (kClassicSpreadCurve[e + 1] - kClassicSpreadCurve[e]);
            d1 = -(1.0f + 0.011f * float(i % 3)) * f;
            d2 = (1.0f - 0.013f * float(i % 2)) * f;
        }

        float p;
        if (n == 2 || n == 3) {
            p = 0.9f;
        } else if (voices == 7) {
            static const float kSevenPan[3] = {0.35f, 0.65f, 0.9f};
            p = kSevenPan[i];
        } else {
            p = 0.35f + 0.55f * float(i) / float(c - 1);
        }
        if (((i - c) & 1) != 0)
            p = -p;

        const float h = level * ((!odd && i == 0) ? o : t);

        int note1, note2;
        // With enough voices a pair shares one note: n = 7 with four notes puts note 0 in the
        // centre and 1, 2, 3 on the pairs. Otherwise its members differ: n = 4 with three notes
        // gives 0 and 1, then 2 and 0.
        if (n >= 2 * m - (odd ? 1 : 0)) {
            note1 = note2 = (b + i) % m;
        } else {
            note1 = (b + 2 * i) % m;
            note2 = (b + 2 * i + 1) % m;
        }

        // Pairs are stored from the middle outward, flat below and sharp above: n = 7 fills 3 and
        // 4, then 2 and 5, then 1 and 6.
        const int first = b + c - 1 - i;
        const int second = b + c + i;
        const float s1 = float(chord.semitones[note1]);
        const float s2 = float(chord.semitones[note2]);
        out.semitoneOffset[first] = s1;
        out.frequencyRatio[first] = std::exp2(s1 / 12.0f);
        out.detune[first] = d1;
        out.gainL[first] = std::sqrt(std::max(0.0f, 1.0f - width * p)) * h;
        out.gainR[first] = std::sqrt(std::max(0.0f, 1.0f + width * p)) * h;
        out.semitoneOffset[second] = s2;
        out.frequencyRatio[second] = std::exp2(s2 / 12.0f);
        out.detune[second] = d2;
        out.gainL[second] = std::sqrt(std::max(0.0f, 1.0f + width * p)) * h;
        out.gainR[second] = std::sqrt(std::max(0.0f, 1.0f - width * p)) * h;
    }
}

} // namespace engine

// ---- the engine's layouts ----------------------------------------------------------


namespace engine {

void Synth::updateUnisonLayout(int32_t a, float smoothing, int32_t frames)
{
    if (a < 0 || a > 2)
        return;
    const OscillatorParams& op = kOscillatorParams[a];
    const float* pl = control.plain;
    const int voices = int(std::lround(pl[op.voices]));
    const int spread = int(pl[op.spread]);
    const int stack = int(pl[op.stack]);
    const float level = pl[op.level] * (a == 0 ? 0.42f : 0.55f);
    computeUnisonLayout(unisonScratch, voices, spread, stack, pl[op.mix], pl[op.width], level, a > 0);

    // Pan is a balance: panning right lowers only the left side.
    const float pan = pl[op.pan];
    if (pan != 0.0f) {
        const float gl = std::min(1.0f - pan, 1.0f), gr = std::min(1.0f + pan, 1.0f);
        for (int i = 0; i < unisonScratch.voiceCount; ++i) {
            unisonScratch.gainL[i] *= gl;
            unisonScratch.gainR[i] *= gr;
        }
    }

    UnisonLayoutRing& ring = unisonLayoutRing[a];
    // Mix, width, level and pan are left out, so changing them starts no fade. Seven voices with
    // spread 0 and stack 3 give 7 + 3 * 65536 = 196615.
    const int32_t key = voices | (spread << 8) | (stack << 16);
    float fade;
    if (key == unisonKey[a]) {
        fade = unisonFade[a];
    } else {
        // Key 0 means no earlier layout to fade from; startVoice writes it when nothing was
        // active.
        fade = (unisonKey[a] != 0 && anyVoiceActive()) ? 0.04f : 0.0f;
        unisonFade[a] = fade;
        unisonKey[a] = key;
    }
    if (fade > 0.0f) {
        fade -= float(double(frames) / control.sampleRate);
        unisonFade[a] = fade;
        if (fade > 0.0f) {
            // Glide from the layout published last; departing voices keep their pitch.
            const UnisonLayout& old = ring.slots[ring.writeCount];
            const int newCount = unisonScratch.voiceCount;
            const int oldCount = std::clamp(int(old.voiceCount), 0, kMaxUnison);
            for (int i = newCount; i < oldCount; ++i) {
                unisonScratch.frequencyRatio[i] = old.frequencyRatio[i];
                unisonScratch.detune[i] = old.detune[i];
            }
            // Each call covers the share `smoothing` of the remaining distance. Slots beyond the
            // new count have target gain 0, so departing voices sink towards silence while the
            // larger voice count keeps them in the layout.
            for (int i = 0; i < kMaxUnison; ++i) {
                unisonScratch.gainL[i] = old.gainL[i] + (unisonScratch.gainL[i] - old.gainL[i]) * smoothing;
                unisonScratch.gainR[i] = old.gainR[i] + (unisonScratch.gainR[i] - old.gainR[i]) * smoothing;
            }
            unisonScratch.voiceCount = std::max(newCount, oldCount);
        }
    }

    // A chunk publishes at most 32 layouts after its base slot; should control
    // blocks run without chunks in between, the ring starts over from its base.
    if (ring.writeCount + 1 >= kUnisonRingSize) {
        // The newest layout moves to the base slot first, because the next call's fade still
        // starts from it.
        ring.slots[0] = ring.slots[ring.writeCount];
        ring.writeCount = 0;
    }
    ring.writeCount += 1;
    ring.slots[ring.writeCount] = unisonScratch;
    control.layouts[a] = &ring.slots[ring.writeCount];
}

} // namespace engine
