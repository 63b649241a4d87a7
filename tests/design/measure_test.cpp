// The offline measurement: phrase length, test notes, the analysis of known signals,
// what it leaves in the engine, and the score of hand-made measurements.
#include "design/measure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "design/plain_values.h"
#include "engine/fft.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace {

using engine::pid::AmpAttack;
using engine::pid::Sequencer;

std::unique_ptr<engine::Synth> makeSynth() { return std::make_unique<engine::Synth>(); }

// Records every test note the phrase starts or releases.
struct NoteLog {
  struct Entry {
    int32_t frame, voice;
    bool released;
    engine::NoteInfo note;
  };
  std::vector<Entry> entries;
  // The lambda captures this, so a copied or moved NoteLog would carry an observer that still
  // writes into the original's entries. Keep the log where it was made and pass the observer's
  // address, as the tests do.
  TestNoteObserver observer = [this](const TestNoteEvent& e) {
    entries.push_back({e.frame, e.voice, e.released, e.note ? *e.note : engine::NoteInfo{}});
  };
};

std::vector<float> sine(int32_t frames, double hz, double amplitude) {
  std::vector<float> x(static_cast<size_t>(frames));
  for (int32_t i = 0; i < frames; ++i)
    x[i] = static_cast<float>(amplitude * std::sin(2.0 * M_PI * hz * i / kMeasureRate));
  return x;
}

// A measurement sitting exactly on kind k's targets, mono, with a small peak.
SoundMeasure onTarget(int32_t kind) {
  // The neutral starting point for the score tests: no band is over its target, no gain is needed
  // and the side lies 60 dB under the mid. A test then changes a field or two and sees the effect
  // alone.
  SoundMeasure m;
  m.loudnessDb = kKindLoudness[kind];
  m.peak = 0.5f;
  for (int j = 0; j < 9; ++j) m.bandDb[j] = kKindTargets[kind][j];
  m.sideMidDb[0] = m.sideMidDb[1] = -60.0f;
  return m;
}

}  // namespace

// The lengths are whole multiples of 256: 43,008 is 168 x 256, and a 2 ms attack adds one such
// block to give 43,264. Attacks of 1,134 ms and 60,000 ms give the same 124,672 frames, so growth
// with the attack stops at a ceiling. Kind 5 gets 192,000 frames whatever the attack, four seconds
// at 48 kHz. A running sequencer overrides both and fixes the length at 105,472, for kind 5 too.
TEST(MeasureFrames, LengthFollowsAttackSequencerAndKind) {
  struct Case {
    float attackMs;
    bool sequencer;
    int32_t kind;
    int32_t frames;
  };
  const Case cases[] = {
      {0.0f, false, 1, 43008},     {2.0f, false, 1, 43264},     {1134.0f, false, 3, 124672},
      {60000.0f, false, 0, 124672}, {0.0f, false, 5, 192000},   {60000.0f, false, 5, 192000},
      {0.0f, true, 0, 105472},     {2.0f, true, 1, 105472},     {1134.0f, true, 2, 105472},
      {60000.0f, true, 3, 105472}, {2.0f, true, 4, 105472},     {2.0f, true, 5, 105472},
  };
  auto synth = makeSynth();
  for (const Case& c : cases) {
    storePlain(*synth, AmpAttack, c.attackMs);
    storePlain(*synth, Sequencer, c.sequencer ? 1.0f : 0.0f);
    EXPECT_EQ(measureFrames(*synth, c.kind), c.frames)
        << c.attackMs << " ms, sequencer " << c.sequencer << ", kind " << c.kind;
  }
}

TEST(MeasureSound, EachKindPlaysItsTestNotes) {
  struct Case {
    int32_t kind;
    std::vector<int32_t> keys;
    float gain;
  };
  const Case cases[] = {{0, {36}, 0.7f},         {1, {60, 63, 67}, 0.45f}, {3, {60, 63, 67}, 0.45f},
                        {4, {60, 63, 67}, 0.45f}, {5, {60}, 0.7f}};
  for (const Case& c : cases) {
    auto synth = makeSynth();
    NoteLog log;
    measureSound(*synth, c.kind, &log.observer);
    ASSERT_EQ(log.entries.size(), c.keys.size()) << "kind " << c.kind;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      const auto& e = log.entries[i];
      EXPECT_EQ(e.frame, 0);
      EXPECT_EQ(e.voice, static_cast<int32_t>(i));
      EXPECT_FALSE(e.released);
      EXPECT_EQ(e.note.pitch, c.keys[i] * 100.0f);
      EXPECT_EQ(e.note.gainLeft, c.gain);
      EXPECT_EQ(e.note.gainRight, c.gain);
      EXPECT_EQ(e.note.velocity, 0.78f);
      EXPECT_EQ(e.note.cutoffMod, 0.0f);
      EXPECT_EQ(e.note.resonanceMod, 0.0f);
      // The engine's own note record and voice agree, and the note is still held.
      EXPECT_EQ(synth->noteInfo[i].pitch, c.keys[i] * 100.0f);
      EXPECT_TRUE(synth->voices[i].active);
      EXPECT_FALSE(synth->voices[i].released);
    }
  }
}

// The release and the octave share one block start, release first. With no attack, half of 43,008
// is 21,504, already a multiple of 256. For 124,672 frames half is 62,336, which rounds down to
// 243 x 256 = 62,208.
TEST(MeasureSound, LeadReleasesItsFirstNoteAndPlaysTheOctaveAtTheMiddleBlock) {
  struct Case {
    float attackMs;
    int32_t middle;
  };
  // 43,264 frames: half is 21,632, the block starting at 21,504; 124,672 frames: 62,208.
  for (const Case c : {Case{2.0f, 21504}, Case{1134.0f, 62208}, Case{0.0f, 21504}}) {
    auto synth = makeSynth();
    storePlain(*synth, AmpAttack, c.attackMs);
    NoteLog log;
    measureSound(*synth, 2, &log.observer);
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].frame, 0);
    EXPECT_EQ(log.entries[0].note.pitch, 6000.0f);
    EXPECT_EQ(log.entries[1].frame, c.middle);
    EXPECT_TRUE(log.entries[1].released);
    EXPECT_EQ(log.entries[1].voice, log.entries[0].voice);
    EXPECT_EQ(log.entries[2].frame, c.middle);
    EXPECT_FALSE(log.entries[2].released);
    EXPECT_EQ(log.entries[2].note.pitch, 7200.0f);
    EXPECT_EQ(log.entries[2].note.gainLeft, 0.7f);
    // The octave takes voice 1 although voice 0 has just been released: a released voice is not
    // handed out again at that moment.
    EXPECT_EQ(log.entries[2].voice, 1);
    EXPECT_TRUE(synth->voices[0].released);
    EXPECT_EQ(synth->noteInfo[1].pitch, 7200.0f);
  }
}

// Multi-core and a tempo of 90 are set beforehand so that the checks show measureSound replacing
// them. Nothing is put back, so a caller that goes on using the engine must restore its own
// settings.
TEST(MeasureSound, LeavesTheEngineAt48kHzTempo124SingleCore) {
  auto synth = makeSynth();
  synth->setMultiCore(true);
  synth->tempo.store(90.0);
  measureSound(*synth, 1);
  EXPECT_EQ(synth->control.sampleRate, 48000.0);
  EXPECT_EQ(synth->tempo.load(), 124.0);
  EXPECT_EQ(synth->multiCore, 0);
  EXPECT_EQ(synth->pool.workerCount(), 0);
}

TEST(MeasureSound, TheDefaultSoundIsAudibleAndFinite) {
  auto synth = makeSynth();
  const SoundMeasure m = measureSound(*synth, 1);
  EXPECT_TRUE(std::isfinite(m.loudnessDb));
  EXPECT_GT(m.loudnessDb, -40.0f);
  EXPECT_GT(m.peak, 0.01f);
  EXPECT_LT(scoreSound(*synth, m, 1), 999.0f);
  // A fresh engine with the same sound measures the same.
  auto other = makeSynth();
  // Exact equality holds only if the measurement depends on nothing but the sound: no leftover
  // state, unseeded noise or timing may reach the render.
  const SoundMeasure again = measureSound(*other, 1);
  EXPECT_EQ(again.loudnessDb, m.loudnessDb);
  EXPECT_EQ(again.peak, m.peak);
}

// With Osc1Level at zero the render is exact silence, shown by a peak of 0. The bands then read 0
// dB, which in an audible sound would mean a very strong band, so silence has to be rejected by
// its loudness: -120 lies far under the -70 limit tested further down.
TEST(MeasureSound, SilenceMeasuresMinus120AndScores999) {
  auto synth = makeSynth();
  storePlain(*synth, engine::pid::Osc1Level, 0.0f);
  const SoundMeasure m = measureSound(*synth, 1);
  EXPECT_NEAR(m.loudnessDb, -120.0f, 1e-4f);
  EXPECT_EQ(m.peak, 0.0f);
  for (int j = 0; j < 9; ++j) EXPECT_EQ(m.bandDb[j], 0.0f) << j;
  EXPECT_EQ(scoreSound(*synth, m, 1), 999.0f);

  const std::vector<float> zeros(43008, 0.0f);
  const SoundMeasure z = analyseRender(zeros.data(), zeros.data(), 43008);
  EXPECT_NEAR(z.loudnessDb, -120.0f, 1e-4f);
  EXPECT_EQ(z.peak, 0.0f);
  for (int j = 0; j < 9; ++j) EXPECT_EQ(z.bandDb[j], 0.0f) << j;
  EXPECT_EQ(scoreSound(*synth, z, 1), 999.0f);
}

// Band levels are relative: a sine of amplitude 0.5 still reads about 0 dB in its own band. Bands
// 1, 4 and 6 start at 90, 720 and 2,880 Hz, and each octave is split into three equal ratios. For
// 1,000 Hz the second third of band 4 runs from 907 to 1,143 Hz; bandHz reports its geometric
// middle, 720 x 2^(1/2), about 1,018 Hz.
TEST(AnalyseRender, ASineLandsInItsBandAtItsThird) {
  struct Case {
    double hz;
    int band;
    float bandHz;  // the middle of the band's third the sine falls in
  };
  const Case cases[] = {{100.0, 1, 90.0f * std::pow(2.0f, 1.0f / 6.0f)},
                        {1000.0, 4, 720.0f * std::sqrt(2.0f)},
                        {5000.0, 6, 2880.0f * std::pow(2.0f, 5.0f / 6.0f)}};
  for (const Case& c : cases) {
    const std::vector<float> x = sine(43008, c.hz, 0.5);
    const SoundMeasure m = analyseRender(x.data(), x.data(), 43008);
    EXPECT_GT(m.bandDb[c.band], -0.1f) << c.hz;
    for (int j = 0; j < 9; ++j) {
      // The neighbouring bands are not checked, since a windowed tone near an edge spills over. At
      // 48 kHz a 4,096-point transform has bins 11.7 Hz apart, and 100 Hz lies only 10 Hz above
      // the start of band 1.
      if (std::abs(j - c.band) > 1) {
        EXPECT_LT(m.bandDb[j], -30.0f) << c.hz << " Hz, band " << j;
      }
    }
    EXPECT_NEAR(m.bandHz[c.band], c.bandHz, 0.01f) << c.hz;
    EXPECT_NEAR(m.peak, 0.5f, 1e-3f);
  }
}

TEST(AnalyseRender, LoudnessIsThatOfTheLoudestHalfSecond) {
  const int32_t frames = 96000;
  const std::vector<float> tone = sine(frames, 1000.0, 0.25);
  std::vector<float> burst(frames, 0.0f), quarter(frames, 0.0f);
  // The same tone for exactly half a second late in the render, and for a quarter second.
  for (int32_t i = 60000; i < 84000; ++i) burst[i] = tone[i];
  // 12,000 frames fill half of a 24,000-frame half second, so the mean power there halves: 10
  // log10(0.5) = -3.01 dB.
  for (int32_t i = 60000; i < 72000; ++i) quarter[i] = tone[i];
  const float whole = analyseRender(tone.data(), tone.data(), frames).loudnessDb;
  EXPECT_NEAR(analyseRender(burst.data(), burst.data(), frames).loudnessDb, whole, 0.05f);
  EXPECT_NEAR(analyseRender(quarter.data(), quarter.data(), frames).loudnessDb, whole - 3.01f, 0.05f);

  // Twice the amplitude is 6 dB louder; one channel alone is 3 dB softer.
  const std::vector<float> louder = sine(frames, 1000.0, 0.5);
  const std::vector<float> silent(frames, 0.0f);
  EXPECT_NEAR(analyseRender(louder.data(), louder.data(), frames).loudnessDb, whole + 6.02f, 0.01f);
  // The powers of the two channels are added, so silencing one leaves half the power, not the
  // quarter that averaging the samples first would leave.
  EXPECT_NEAR(analyseRender(tone.data(), silent.data(), frames).loudnessDb, whole - 3.01f, 0.01f);
}

TEST(AnalyseRender, AMonoSoundAddsNothingForWidth) {
  const std::vector<float> x = sine(43008, 440.0, 0.3);
  const SoundMeasure m = analyseRender(x.data(), x.data(), 43008);
  double mid2 = 0.0;
  for (float v : x) mid2 += double(v) * double(v);
  // With equal channels the mid is the signal itself and the side is zero, leaving only the 1e-9
  // that keeps the ratio and the logarithm finite. For this tone mid2 is about 0.045 x 43,008 =
  // 1,935, giving roughly -123 dB.
  EXPECT_NEAR(m.sideMidDb[0], 10.0 * std::log10(1e-9 / (mid2 + 1e-9)), 1e-3);
  EXPECT_LT(m.sideMidDb[0], -100.0f);
  EXPECT_LT(m.sideMidDb[1], -100.0f);

  // Opposite channels are all side: well above the 1 dB limit.
  std::vector<float> inverted(x);
  for (float& v : inverted) v = -v;
  EXPECT_GT(analyseRender(x.data(), inverted.data(), 43008).sideMidDb[0], 100.0f);
}

TEST(AnalyseRender, ANonFiniteSampleMakesTheSoundBroken) {
  // An otherwise well-behaved tone; one bad sample must not let it score well.
  auto synth = makeSynth();
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    std::vector<float> x = sine(43008, 1000.0, 0.2);
    std::vector<float> y = x;
    // One sample in one channel is enough. An infinity of either sign squares to infinity and a
    // NaN stays NaN, so the loudness turns non-finite. The score needs a test for that, because
    // NaN < -70 is false and would pass the silence limit.
    y[30000] = bad;
    const SoundMeasure m = analyseRender(x.data(), y.data(), 43008);
    EXPECT_FALSE(std::isfinite(m.loudnessDb)) << bad;
    EXPECT_EQ(scoreSound(*synth, m, 1), 999.0f) << bad;
  }
}

// The spectrum's own transform gives engine::fftInPlace's values to the bit: on a
// windowed tone, on noise, and with infinities, a NaN and subnormals mixed in (where
// NaNs come out in both, whichever NaN).
TEST(MeasureTransform, GivesTheEngineTransformsBits) {
  uint32_t noise = 12345;
  // xorshift noise read as a signed integer and multiplied by 2^-31, giving values from -1 to just
  // under 1. The state runs on, so input 2 gets other noise than input 1.
  auto next = [&] {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    return static_cast<double>(static_cast<int32_t>(noise)) * 4.656612873077393e-10;
  };
  for (int32_t input = 0; input < 3; ++input) {
    std::vector<std::complex<double>> a(4096), b;
    for (int32_t i = 0; i < 4096; ++i) {
      const double hann = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / 4096);
      a[i] = input == 0 ? std::complex<double>(hann * std::sin(0.37 * i), hann * std::cos(0.11 * i))
                        : std::complex<double>(next(), next());
    }
    if (input == 2) {
      a[5] = {std::numeric_limits<double>::infinity(), 0.0};
      a[700] = {0.0, -std::numeric_limits<double>::infinity()};
      a[1234] = {std::numeric_limits<double>::quiet_NaN(), 1.0};
      a[3000] = {std::numeric_limits<double>::denorm_min(), -4.0e-310};
    }
    b = a;
    engine::fftInPlace(a, false);
    measureTransform(b.data());
    // Equal bits, or a NaN in both (which NaN an invalid operation yields is left to
    // the compiler's choice of operand order).
    auto same = [](double x, double y) {
      // memcmp also tells +0 from -0, which == would call equal.
      return std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y));
    };
    int32_t differing = 0;
    for (int32_t k = 0; k < 4096; ++k)
      if (!same(a[k].real(), b[k].real()) || !same(a[k].imag(), b[k].imag())) ++differing;
    EXPECT_EQ(differing, 0) << input;
  }
}

TEST(ScoreSound, OnTargetScoresZeroAndEachTermAddsAlone) {
  auto synth = makeSynth();  // Master Volume 0 dB
  for (int32_t kind = 0; kind < 6; ++kind)
    EXPECT_EQ(scoreSound(*synth, onTarget(kind), kind), 0.0f) << kind;

  struct Case {
    const char* what;
    void (*change)(SoundMeasure&);
    float masterDb;
    float score;
  };
  // Softness costs 2 points for each dB by which the needed volume exceeds 12 dB: 20 dB too soft
  // at 0 dB is 8 over, so 16; 2 dB too soft at 12 dB needs 14, so 4. The peak counts after that
  // gain: 0.8 raised by 6.02 dB is 1.6 and scores the same 6 as a peak of 1.6 at target loudness.
  // The soft cases therefore lower the peak as well, since 0.5 raised by 20 dB would be 5 and add
  // a peak term.
  const Case cases[] = {
      {"bands below target count nothing", [](SoundMeasure& m) { m.bandDb[0] -= 10.0f; }, 0.0f, 0.0f},
      {"a band 2 dB over", [](SoundMeasure& m) { m.bandDb[3] += 2.0f; }, 0.0f, 2.0f},
      {"two bands over", [](SoundMeasure& m) { m.bandDb[2] += 1.5f; m.bandDb[8] += 0.5f; }, 0.0f, 2.0f},
      {"20 dB too soft at 0 dB", [](SoundMeasure& m) { m.loudnessDb -= 20.0f; m.peak = 0.01f; }, 0.0f, 16.0f},
      {"2 dB too soft at 12 dB", [](SoundMeasure& m) { m.loudnessDb -= 2.0f; m.peak = 0.01f; }, 12.0f, 4.0f},
      {"too loud needs no more volume", [](SoundMeasure& m) { m.loudnessDb += 10.0f; m.peak = 0.1f; }, 12.0f, 0.0f},
      {"side as loud as mid", [](SoundMeasure& m) { m.sideMidDb[0] = 0.0f; }, 0.0f, 3.0f},
      {"side 1 dB below mid", [](SoundMeasure& m) { m.sideMidDb[0] = -1.0f; }, 0.0f, 0.0f},
      {"the low-passed width does not score", [](SoundMeasure& m) { m.sideMidDb[1] = 5.0f; }, 0.0f, 0.0f},
      {"peak 1.6 at target loudness", [](SoundMeasure& m) { m.peak = 1.6f; }, 0.0f, 6.0f},
      {"peak after 6.02 dB of gain", [](SoundMeasure& m) { m.loudnessDb -= 6.02f; m.peak = 0.8f; }, 0.0f, 6.0f},
      // Only the volume term: 53.5 dB needed at 0 dB is 41.5 dB over the 12 dB limit.
      {"loudness just at -70", [](SoundMeasure& m) { m.loudnessDb = -70.0f; m.peak = 1e-6f; }, 0.0f, 83.0f},
      {"loudness below -70", [](SoundMeasure& m) { m.loudnessDb = -70.01f; }, 0.0f, 999.0f},
      {"NaN loudness", [](SoundMeasure& m) { m.loudnessDb = std::nanf(""); }, 0.0f, 999.0f},
      {"infinite loudness", [](SoundMeasure& m) { m.loudnessDb = INFINITY; }, 0.0f, 999.0f},
  };
  for (const Case& c : cases) {
    SoundMeasure m = onTarget(1);
    c.change(m);
    storePlain(*synth, engine::pid::MasterVolume, c.masterDb);
    EXPECT_NEAR(scoreSound(*synth, m, 1), c.score, 1e-3f) << c.what;
  }
}

// The parameter holds 0 to 1 for -36 to 12 dB, and the raw stores put it outside that range. The
// second case needs 42 dB, 30 over the 12 dB limit, at 2 points each: 60. The small peak is still
// near 0.03 after 30 dB of gain, so it adds nothing.
TEST(ScoreSound, ReadsMasterVolumeBeyondItsRangeAsItsEnds) {
  auto synth = makeSynth();
  SoundMeasure m = onTarget(0);
  m.loudnessDb -= 30.0f;
  m.peak = 0.001f;
  // 30 dB short: from -36 dB that needs -6 dB, from 12 dB it needs 42 dB.
  synth->params[engine::pid::MasterVolume].store(-0.5f);
  EXPECT_NEAR(scoreSound(*synth, m, 0), 0.0f, 1e-3f);
  synth->params[engine::pid::MasterVolume].store(3.0f);
  EXPECT_NEAR(scoreSound(*synth, m, 0), 2.0f * 30.0f, 1e-3f);
}
