// Offline render and measurement of a sound on a private engine, and its score.
// One fixed phrase and one fixed analysis, so every job judges sounds the same way.
#include "design/measure.h"

#include <emmintrin.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/fft.h"
#include "engine/params.h"
#include "engine/synth.h"

// Judges a sound by playing it: measureSound puts the engine into a fixed state, renderTestPhrase
// fills two buffers, analyseRender reduces them to a SoundMeasure, and scoreSound turns that into
// one penalty. The kind selects the notes, the phrase length and the targets, so a score is
// meaningful only with the kind the sound was rendered for. Apart from the engine itself, the
// state that outlives a call is the transform tables, built once, and the counters kept per
// thread.
const float kBandEdges[10] = {20.0f,   90.0f,   180.0f,  360.0f,   720.0f,
                              1440.0f, 2880.0f, 5760.0f, 11520.0f, 20000.0f};

// Used as ceilings: scoreSound charges for a band above its target and nothing for one below it.
const float kKindTargets[6][9] = {
    {0.0f, -4.0f, -5.0f, -9.0f, -13.0f, -18.0f, -24.5f, -33.0f, -46.0f},    // Bass
    {-22.0f, -12.0f, -3.0f, -3.0f, -4.0f, -7.0f, -11.5f, -17.5f, -26.0f},   // Synth
    {-26.0f, -18.0f, -3.0f, -3.0f, -4.0f, -6.5f, -10.5f, -15.5f, -24.0f},   // Lead
    {-28.0f, -13.0f, -3.0f, -3.0f, -4.0f, -9.0f, -14.0f, -21.0f, -31.0f},   // Pad
    {-26.0f, -17.0f, -2.5f, -3.0f, -4.0f, -7.0f, -11.5f, -17.5f, -26.0f},   // Plucks
    {-22.0f, -12.0f, -4.0f, -3.0f, -3.0f, -5.0f, -8.0f, -12.0f, -18.0f},    // FX & Risers
};

// Compared with the weighted loudness of analyseRender, so a change to that weighting shifts what
// these numbers mean.
const float kKindLoudness[6] = {-15.5f, -16.5f, -14.5f, -17.0f, -16.5f, -16.5f};

namespace {

// At 48 kHz one bin is 48000 / 4096, about 11.7 Hz wide.
constexpr int32_t kFftSize = 4096;
constexpr int32_t kHalfFft = kFftSize / 2;
constexpr int32_t kLoudnessWindow = 24000;  // half a second at 48 kHz
constexpr double kPi = 3.14159265358979323846;

// Keeps the kind usable as a table index: -1 becomes 0 and 9 becomes 5.
int32_t clampKind(int32_t kind) { return kind < 0 ? 0 : (kind > 5 ? 5 : kind); }

// Starts a note in the first free voice; -1 when all are busy.
int32_t startTestNote(engine::Synth& synth, const engine::NoteInfo& note) {
  for (int32_t v = 0; v < engine::kMaxVoices; ++v) {
    if (!synth.voices[v].active) {
      synth.startVoice(v, note);
      return v;
    }
  }
  return -1;
}

// Pitch counts hundredths of a key, so key 60 becomes 6000. Velocity is fixed, so sounds are
// compared at the same touch.
engine::NoteInfo testNote(int32_t key, float gain) {
  engine::NoteInfo n;
  n.pitch = static_cast<float>(key * 100);
  n.cutoffMod = 0.0f;
  n.resonanceMod = 0.0f;
  n.gainLeft = gain;
  n.gainRight = gain;
  n.velocity = 0.78f;
  return n;
}

// The tables of the 4096-point forward transform. The twiddles of each pass are the
// values engine::fftInPlace walks through in every block of that pass: w starts at 1
// and is multiplied by e^(-2 pi i / m) with the same expression, so they are equal to
// the bit; the pass of length m keeps its m / 2 twiddles from index m / 2 - 1 on.
struct TransformTables {
  std::vector<uint16_t> swaps;                  // pairs (i, j), i < j, of the bit reversal
  std::vector<std::complex<double>> twiddles;  // 4095 values, the passes one after another
  TransformTables() {
    // j counts in bit-reversed order by carrying from the top bit downwards: i = 1, 2, 3 gives j =
    // 2048, 1024, 3072.
    for (int32_t i = 1, j = 0; i < kFftSize; ++i) {
      int32_t bit = kFftSize >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      // Each pair is kept once, since swapping it twice would undo the exchange; an index equal to
      // its own reversal needs no swap.
      if (i < j) {
        swaps.push_back(static_cast<uint16_t>(i));
        swaps.push_back(static_cast<uint16_t>(j));
      }
    }
    twiddles.reserve(kFftSize - 1);
    for (int32_t m = 2; m <= kFftSize; m <<= 1) {
      const double theta = -2.0 * kPi / static_cast<double>(m);
      const std::complex<double> wm(std::cos(theta), std::sin(theta));
      std::complex<double> w(1.0, 0.0);
      for (int32_t j = 0; j < m / 2; ++j) {
        twiddles.push_back(w);
        // Calling cos and sin for each j would round differently and break the bit-for-bit match
        // with engine::fftInPlace.
        w = std::complex<double>(w.real() * wm.real() - w.imag() * wm.imag(),
                                 w.real() * wm.imag() + w.imag() * wm.real());
      }
    }
  }
};

// The local static is built on the first call, and the language makes that safe when several
// threads arrive together.
const TransformTables& transformTables() {
  static const TransformTables tables;
  return tables;
}

}  // namespace

// Expects exactly 4096 values and leaves the result unscaled. The swaps must come first, because
// the passes below expect bit-reversed input.
void measureTransform(std::complex<double>* z) {
  const TransformTables& t = transformTables();
  for (size_t s = 0; s < t.swaps.size(); s += 2) std::swap(z[t.swaps[s]], z[t.swaps[s + 1]]);
  // The standard lets an array of complex<double> be read as pairs of doubles, so value j sits at
  // index 2 * j.
  double* d = reinterpret_cast<double*>(z);
  // A butterfly in two-double registers with the scalar transform's operations and
  // operand order: v = (hr wr - hi wi, hr wi + hi wr), then u + v and u - v.
  for (int32_t half = 1; half < kFftSize; half <<= 1) {
    // The earlier passes used half - 1 twiddles: for half = 4 they took 1 + 2, so this pass starts
    // at index 3.
    const std::complex<double>* w = t.twiddles.data() + (half - 1);
    for (int32_t block = 0; block < kFftSize; block += 2 * half) {
      double* lo = d + 2 * block;
      double* hi = lo + 2 * half;
      for (int32_t j = 0; j < half; ++j) {
        const __m128d tw = _mm_loadu_pd(reinterpret_cast<const double*>(w + j));
        const __m128d h = _mm_loadu_pd(hi + 2 * j);
        const __m128d u = _mm_loadu_pd(lo + 2 * j);
        const __m128d p1 = _mm_mul_pd(h, _mm_unpacklo_pd(tw, tw));                           // hr wr, hi wr
        const __m128d p2 = _mm_mul_pd(_mm_shuffle_pd(h, h, 1), _mm_unpackhi_pd(tw, tw));   // hi wi, hr wi
        // The low half comes from p1 - p2 (real part) and the high half from p2 + p1 (imaginary
        // part).
        const __m128d v = _mm_move_sd(_mm_add_pd(p2, p1), _mm_sub_pd(p1, p2));
        _mm_storeu_pd(lo + 2 * j, _mm_add_pd(u, v));
        _mm_storeu_pd(hi + 2 * j, _mm_sub_pd(u, v));
      }
    }
  }
}

// The results are whole blocks: 105472 is 412 blocks and 192000 is 750. The sequencer check comes
// first, so it also decides for kind 5.
int32_t measureFrames(const engine::Synth& synth, int32_t kind) {
  if (synth.params[engine::pid::Sequencer].load() > 0.5f) return 105472;
  if (kind == 5) return 192000;
  float n = synth.params[engine::pid::AmpAttack].load();
  // clamp would pass a NaN through, and converting that to an integer below is undefined.
  n = std::isnan(n) ? 0.0f : std::clamp(n, 0.0f, 1.0f);
  // A setting of 0.5 gives about 250 ms, hence 1.275 s.
  const double attackMs = n >= 1.0f ? 60000.0 : 1.0504 * (std::exp(10.9529 * double(n)) - 1.0);
  const double seconds = std::min(0.9 + 0.0015 * attackMs, 2.6);
  const int32_t frames = static_cast<int32_t>(seconds * kMeasureRate);
  // Rounded down to whole blocks: an attack of 0 gives 0.9 s, 43200 frames, cut to 43008.
  return frames / kMeasureBlock * kMeasureBlock;
}

// Kinds 0, 2 and 5 play a single note and the others a three-note chord at lower gain. Kind 2 also
// changes to a higher note halfway.
void renderTestPhrase(engine::Synth& synth, int32_t kind, float* left, float* right,
                      int32_t frames, const TestNoteObserver* observer) {
  kind = clampKind(kind);
  // The note pointer refers to a local of the caller, so an observer must copy the note if it
  // needs it after the callback.
  auto report = [&](int32_t frame, int32_t voice, bool released, const engine::NoteInfo* n) {
    if (observer && *observer) (*observer)(TestNoteEvent{frame, voice, released, n});
  };

  int32_t firstVoice = -1;
  if (kind == 0 || kind == 2 || kind == 5) {
    const engine::NoteInfo n = testNote(kind == 0 ? 36 : 60, 0.7f);
    firstVoice = startTestNote(synth, n);
    report(0, firstVoice, false, &n);
  } else {
    const int32_t chord[3] = {60, 63, 67};
    for (int32_t i = 0; i < 3; ++i) {
      const engine::NoteInfo n = testNote(chord[i], 0.45f);
      const int32_t v = startTestNote(synth, n);
      if (i == 0) firstVoice = v;
      report(0, v, false, &n);
    }
  }

  // Rounded to a block start, as the loop compares it with s for equality: 61184 frames give
  // 30464, not 30592.
  const int32_t middle = frames / 2 / kMeasureBlock * kMeasureBlock;
  for (int32_t s = 0; s < frames; s += kMeasureBlock) {
    if (kind == 2 && s == middle) {
      if (firstVoice >= 0) {
        synth.releaseVoice(firstVoice);
        report(s, firstVoice, true, nullptr);
      }
      const engine::NoteInfo n = testNote(72, 0.7f);
      report(s, startTestNote(synth, n), false, &n);
    }
    synth.render(left + s, right + s, std::min(kMeasureBlock, frames - s));
  }
}

// Both buffers must hold the given number of frames. Zero or negative frames give a loudness of
// -120 dB instead of a division by zero.
SoundMeasure analyseRender(const float* left, const float* right, int32_t frames) {
  SoundMeasure m;
  const size_t n = frames > 0 ? static_cast<size_t>(frames) : 0;

  // Weighted power per frame: a gentle high-pass with a lift of the presence
  // region, summed over both channels.
  std::vector<double> w(n, 0.0);
  double peak = 0.0;
  bool finite = true;
  for (int32_t ch = 0; ch < 2; ++ch) {
    const float* x = ch == 0 ? left : right;
    double lp1 = 0.0, lp2 = 0.0;
    for (size_t i = 0; i < n; ++i) {
      const double v = x[i];
      if (!std::isfinite(v)) finite = false;
      // The filter constants assume 48 kHz. This low-pass sits near 73 Hz, and subtracting it
      // leaves the high-pass.
      lp1 = lp1 + (v - lp1) * 0.0095;
      const double hp = v - lp1;
      lp2 = lp2 + (hp - lp2) * 0.18;
      // What lies above the second low-pass is raised to at most 1.6 times its level, about 4 dB.
      const double y = hp + 0.6 * (hp - lp2);
      w[i] += y * y;
      peak = std::max(peak, std::fabs(v));
    }
  }
  m.peak = static_cast<float>(peak);

  // Loudness of the loudest window (the partial windows at the start count), and
  // the width in the same walk.
  const size_t window = std::min<size_t>(n, kLoudnessWindow);
  double sum = 0.0, loudest = 0.0;
  double mid2 = 0.0, side2 = 0.0, lpMid2 = 0.0, lpSide2 = 0.0, lpMid = 0.0, lpSide = 0.0;
  for (size_t i = 0; i < n; ++i) {
    sum += w[i];
    // Once i reaches 24000, window is 24000 as well, so the sum holds exactly the last half
    // second.
    if (i >= static_cast<size_t>(kLoudnessWindow)) sum -= w[i - window];
    loudest = std::max(loudest, sum);
    const double mid = (double(left[i]) + double(right[i])) * 0.5;
    const double side = (double(left[i]) - double(right[i])) * 0.5;
    // A low-pass near 150 Hz, so that the width of the bass is measured on its own.
    lpMid = lpMid + (mid - lpMid) * 0.0194;
    lpSide = lpSide + (side - lpSide) * 0.0194;
    mid2 += mid * mid;
    side2 += side * side;
    lpMid2 += lpMid * lpMid;
    lpSide2 += lpSide * lpSide;
  }
  // The factor 2 averages over both channels, and 1e-12 keeps the logarithm finite for silence.
  if (window > 0) m.loudnessDb = static_cast<float>(10.0 * std::log10(loudest / (2.0 * double(window)) + 1e-12));
  else m.loudnessDb = static_cast<float>(10.0 * std::log10(1e-12));
  // A running maximum passes a NaN by; the flag does not.
  if (!finite) m.loudnessDb = std::numeric_limits<float>::quiet_NaN();
  // The small terms make silence read 0 dB, while a mono sound comes out strongly negative.
  m.sideMidDb[0] = static_cast<float>(10.0 * std::log10((side2 + 1e-9) / (mid2 + 1e-9)));
  m.sideMidDb[1] = static_cast<float>(10.0 * std::log10((lpSide2 + 1e-9) / (lpMid2 + 1e-9)));
  // Frees the per-frame weights before the spectrum's buffers are allocated.
  w.clear();
  w.shrink_to_fit();

  // Power spectrum of both channels at once: L + jR, Hann-windowed blocks.
  std::vector<double> power(kHalfFft, 0.0);
  std::vector<std::complex<double>> z(kFftSize);
  std::vector<double> hann(kFftSize);
  for (int32_t i = 0; i < kFftSize; ++i) hann[i] = 0.5 - 0.5 * std::cos(2.0 * kPi * i / kFftSize);
  auto binPower = [](const std::complex<double>& c) {
    // An infinite part gives infinity even if the other part is NaN, where the plain sum would
    // give NaN.
    if (std::isinf(c.real()) || std::isinf(c.imag())) return std::numeric_limits<double>::infinity();
    return c.real() * c.real() + c.imag() * c.imag();
  };
  // Blocks do not overlap and a shorter rest is left out: 43008 frames give 10 blocks. Under 4096
  // frames the spectrum stays empty.
  for (size_t start = 0; start + kFftSize <= n; start += kFftSize) {
    for (int32_t i = 0; i < kFftSize; ++i)
      z[i] = std::complex<double>(hann[i] * left[start + i], hann[i] * right[start + i]);
    measureTransform(z.data());
    // Bins k and N - k together hold 2(|L|² + |R|²), since the cross terms cancel. The factor 2
    // drops out in the band ratios. Bin 0, the constant offset, is skipped.
    for (int32_t k = 1; k < kHalfFft; ++k) power[k] += binPower(z[k]) + binPower(z[kFftSize - k]);
  }
  double total = 1e-12;
  for (int32_t k = 0; k < kHalfFft; ++k) total += power[k];

  for (int32_t j = 0; j < 9; ++j) {
    const double lo = kBandEdges[j], hi = kBandEdges[j + 1];
    double bandSum = 1e-12, third[3] = {0.0, 0.0, 0.0};
    // Rounded down, so a band may start with the bin just under its edge: 90 Hz starts at bin 7,
    // about 82 Hz, which the band below counts too.
    const int32_t k0 = static_cast<int32_t>(lo * kFftSize / kMeasureRate);
    if (k0 < kHalfFft) {
      for (int32_t k = std::max(k0, 1); k < kHalfFft; ++k) {
        const double f = double(k) * kMeasureRate / kFftSize;
        if (!(f < hi)) break;
        bandSum += power[k];
        // Thirds are equal on a logarithmic scale. In the band from 20 to 90 Hz, 46.9 Hz gives 1.7
        // and so the middle third. A bin under the edge counts in the first.
        int32_t t = static_cast<int32_t>(3.0 * std::log(std::max(f / lo, 1.0)) / std::log(hi / lo));
        third[std::min(t, 2)] += power[k];
      }
    }
    m.bandDb[j] = static_cast<float>(10.0 * std::log10(bandSum / total));
    // The exponent points to the centre of the strongest third, and a tie goes to the lower one.
    // For 360 to 720 Hz the middle third gives about 509 Hz.
    double e = 1.0 / 6.0;
    if (third[2] > std::max({third[1], third[0], 0.0})) e = 5.0 / 6.0;
    else if (third[1] > std::max(third[0], 0.0)) e = 0.5;
    m.bandHz[j] = static_cast<float>(lo * std::pow(hi / lo, e));
  }
  return m;
}

// Each thread gets its own totals, so no lock is needed, but one thread cannot read the cost of
// another.
MeasureCounters& measureCounters() {
  thread_local MeasureCounters counters;
  return counters;
}

// The engine setup comes before the render, since setting the sample rate resets playback and thus
// clears notes left from an earlier measurement.
SoundMeasure measureSound(engine::Synth& synth, int32_t kind, const TestNoteObserver* observer) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point begin = Clock::now();
  synth.pool.stop();
  synth.multiCore = 0;
  synth.setSampleRate(kMeasureRate);
  synth.tempo.store(kMeasureTempo);

  const int32_t frames = measureFrames(synth, kind);
  std::vector<float> left(static_cast<size_t>(frames), 0.0f);
  std::vector<float> right(static_cast<size_t>(frames), 0.0f);
  const Clock::time_point renderBegin = Clock::now();
  renderTestPhrase(synth, kind, left.data(), right.data(), frames, observer);
  const Clock::time_point renderEnd = Clock::now();
  const SoundMeasure m = analyseRender(left.data(), right.data(), frames);

  MeasureCounters& counters = measureCounters();
  counters.measurements += 1;
  counters.framesRendered += frames;
  counters.renderSeconds += std::chrono::duration<double>(renderEnd - renderBegin).count();
  // Counted from begin, so engine setup and buffer allocation are included.
  counters.measureSeconds += std::chrono::duration<double>(Clock::now() - begin).count();
  return m;
}

float scoreSound(const engine::Synth& synth, const SoundMeasure& m, int32_t kind) {
  kind = clampKind(kind);
  // The finite test catches the NaN that analyseRender sets for broken samples.
  if (!std::isfinite(m.loudnessDb) || m.loudnessDb < -70.0f) return 999.0f;
  const float* target = kKindTargets[kind];
  float excess = 0.0f;
  for (int32_t j = 0; j < 9; ++j) excess += std::max(0.0f, m.bandDb[j] - target[j]);
  // The gain in dB that would bring the sound to its target loudness.
  const float diff = kKindLoudness[kind] - m.loudnessDb;
  const float volume = synth.params[engine::pid::MasterVolume].load();
  // Maps 0..1 to -36..+12 dB, so 0.75 is 0 dB.
  const float masterDb = volume < 0.0f ? -36.0f : std::min(volume, 1.0f) * 48.0f - 36.0f;
  const float volumeNeeded = masterDb + diff;
  float score = excess;
  // Master Volume ends at +12 dB, so a sound needing 13.5 dB costs 3 points.
  if (volumeNeeded > 12.0f) score += 2.0f * (volumeNeeded - 12.0f);
  // Free until the side is within 1 dB of the mid; equal power costs 3.
  score += 3.0f * std::max(0.0f, 1.0f + m.sideMidDb[0]);
  // The peak is judged after the gain: 0.8 raised by 6.02 dB becomes 1.6, which is 0.5 over the
  // limit and costs 6.
  score += 12.0f * std::max(0.0f, m.peak * std::exp2(diff / 6.02f) - 1.1f);
  return score;
}
