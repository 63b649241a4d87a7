// Rendering a factory row offline the way the bank check hears it: the probe notes held and
// released, the figures read from the result, and the level that brings a row to its loudness.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/measure.h"
#include "library/factory_presets.h"

namespace engine {
struct Synth;
}

namespace kzbank {

inline constexpr int32_t kProbeRate = 48000;
inline constexpr double kProbeTempo = 124.0;
inline constexpr float kProbeVelocity = 0.78f;

// A fresh engine holding the row as the editor applies it (all parameters but Mod Wheel
// Target), at the given level, single-threaded.
std::unique_ptr<engine::Synth> engineForRow(const FactoryPresetRow& row, bool isInit, float levelDb);
// The same row applied over an engine that played something else before.
void applyRowOver(engine::Synth& synth, const FactoryPresetRow& row, bool isInit, float levelDb);

struct ProbeNotes {
    std::vector<int32_t> keys;
    float gain = 0.7f;
    float velocity = kProbeVelocity;
    double holdSeconds = 2.5;
    double releaseSeconds = 1.5;
};
// The kind's probe: Bass key 36; Lead, FX & Risers key 60; the others 60, 63, 67.
ProbeNotes kindProbe(int32_t kind);

struct Render {
    std::vector<float> left, right;
    int32_t holdFrames = 0;
};
// Resets the engine's playback (48 kHz, tempo 124), plays the notes and renders.
Render renderProbe(engine::Synth& synth, const ProbeNotes& notes);

// The level in dB (-7.45..12) that brings the row's loudness to its kind's target.
float fitLevel(const FactoryPresetRow& row, int32_t kind, float* loudnessOut = nullptr);
// The measurement of the row at its level.
SoundMeasure measureRow(const FactoryPresetRow& row, int32_t kind, float levelDb, float* scoreOut);

// Envelope: RMS over windows of the given length centred on every millisecond, in dB of
// both channels' mean power.
std::vector<float> envelopeDb(const Render& r, int32_t windowMs);
// The attack in ms: the time the held note takes to reach 90 % of its peak (0.915 dB under
// it). The peak is the note's loudest level over the whole hold: the louder of its opening
// (the loudest 50 ms window centred in its first 60 ms, the longest attack a fast kind may
// take, where a pluck or a stab peaks before it decays) and its held level (the loudest
// 0.8 s of the hold). So a filter, an LFO, an echo or a reverb that swells later counts, also
// a swell that rises over half a second and falls back, while the shimmer of detuned voices
// and the beating of chord notes, which sway a shorter window by 3 dB, do not pass for a
// swell. The rise is read on a 20 ms window centred
// on each millisecond: it spans a few periods of a bass's C2 and a whole beat of the chord's
// notes, and reads a 15 ms rise a little late (at about 17 ms), never early.
float attackMs(const Render& r);
// Fundamental in Hz of the mixed channels around a time, 0 when no pitch reads.
float pitchAt(const Render& r, double seconds, float lowestHz = 30.0f);
// Strongest bin power in dB within +-3 % of each frequency over the window.
std::vector<float> spectrumPeaksDb(const Render& r, double fromSeconds, const std::vector<float>& hz, float* maxDb);
// Nine band levels (dB, absolute) over a window.
void bandLevelsDb(const Render& r, double fromSeconds, double seconds, float out[9]);
// Side to mid power below 120 Hz over the held part (dB), and over the whole band.
void widthFigures(const Render& r, float* lowSideMidDb, float* sideMidDb);
// 64-bit FNV-1a over the samples, to tell bit-identical renders.
uint64_t renderHash(const Render& r);

}  // namespace kzbank
