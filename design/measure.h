// The sound-design jobs' fixed ear: a short test phrase rendered offline at 48 kHz,
// measured (loudness, peak, nine bands, width) and scored against each kind's targets.
#pragma once

#include <complex>
#include <cstdint>
#include <functional>

namespace engine {
struct Synth;
struct NoteInfo;
}

struct SoundMeasure {
  float loudnessDb = -99.0f;     // weighted loudness of the loudest half second
  float peak = 0.0f;             // largest absolute sample of both channels
  float bandDb[9] = {};          // each band's share of the spectral power, dB
  float bandHz[9] = {};          // the middle of each band's loudest third, Hz
  float sideMidDb[2] = {-60.0f, -60.0f};  // side to mid power: whole band, low-passed
};

constexpr int32_t kMeasureRate = 48000;
constexpr int32_t kMeasureBlock = 256;
constexpr double kMeasureTempo = 124.0;

// Band edges in Hz: band j runs from kBandEdges[j] to kBandEdges[j + 1].
extern const float kBandEdges[10];
// Target band levels (dB) by sound kind and band.
extern const float kKindTargets[6][9];
// Target loudness (dB) by sound kind.
extern const float kKindLoudness[6];

// Frames of the test phrase for this sound and kind: the sequencer's fixed length,
// the long FX length, or a length that grows with the amp attack.
int32_t measureFrames(const engine::Synth& synth, int32_t kind);

// One start or release of a test note, as the phrase plays it.
struct TestNoteEvent {
  int32_t frame;          // start of the block before which it happens
  int32_t voice;          // -1 when every voice was busy
  bool released;          // true: releaseVoice, false: startVoice with note
  const engine::NoteInfo* note;  // the note started (null for a release)
};
using TestNoteObserver = std::function<void(const TestNoteEvent&)>;

// Plays the kind's test phrase into left/right (frames long, a multiple of the
// block) on an engine already prepared by measureSound's first step.
void renderTestPhrase(engine::Synth& synth, int32_t kind, float* left, float* right,
                      int32_t frames, const TestNoteObserver* observer = nullptr);

// The spectrum's forward transform of 4096 points in place: the same values, bit for
// bit, as engine::fftInPlace (4096, forward), over a bit-reversal and twiddle table
// made once with that transform's own twiddle recurrence. (Input that is not finite
// gives NaNs where that transform does, not necessarily with the same sign bit.)
void measureTransform(std::complex<double>* z);

// The measurement of a rendered phrase. Any sample that is not finite makes the
// loudness NaN, so the sound scores as broken.
SoundMeasure analyseRender(const float* left, const float* right, int32_t frames);

// Stops the pool, switches multicore off, 48 kHz (which resets playback), tempo 124,
// renders the phrase and measures it. The test notes are left sounding.
SoundMeasure measureSound(engine::Synth& synth, int32_t kind,
                          const TestNoteObserver* observer = nullptr);

// What the measurements of the calling thread have cost so far: the benchmark's share
// of time in the engine's render, and how many renders an operation needed.
struct MeasureCounters {
  int64_t measurements = 0;
  int64_t framesRendered = 0;
  double renderSeconds = 0.0;   // inside the test phrase's render calls
  double measureSeconds = 0.0;  // whole measurements, render included
};
MeasureCounters& measureCounters();

// Lower is better; 999 for a silent or broken sound. Reads only Master Volume.
float scoreSound(const engine::Synth& synth, const SoundMeasure& m, int32_t kind);
