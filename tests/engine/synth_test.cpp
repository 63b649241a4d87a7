/*
 * Checks a synth's state right after construction and after setSampleRate, reset and
 * updateControls, without rendering audio. Each case builds its own synth on the heap, so no state
 * carries over between cases. Several plant marker values straight into public members, make one
 * call, and then see which markers survived; this tells what a call clears from what it must leave
 * alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/synth.h"

using namespace engine;

TEST(Synth, ConstructionDefaults) {
  auto synth = std::make_unique<Synth>();
  for (int i = 0; i < kParamCount; ++i) {
    // The smoothed value starts equal to the parameter, so there is no glide towards the defaults.
    // The -1 holds only until the first updateControls, which replaces it with the smoothed value.
    EXPECT_EQ(synth->params[i].load(), defaultNormalized(i)) << kParams[i].name;
    EXPECT_EQ(synth->smoothed[i], defaultNormalized(i));
    EXPECT_EQ(synth->lastShaped[i], -1.0f);
  }
  EXPECT_STREQ(synth->name, "Init");
  EXPECT_EQ(synth->control.sampleRate, 44100.0);
  EXPECT_EQ(synth->tempo.load(), 120.0);
  EXPECT_EQ(synth->monoVoice, -1);
  EXPECT_EQ(synth->limiterEnvelope, 1.0f);
  EXPECT_EQ(synth->changeCount.load(), 0);
  // Tests the address of the heap object itself, which must be a multiple of 128.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(synth.get()) % 128, 0u);
  for (const Voice& v : synth->voices) EXPECT_EQ(v.active, 0);
  for (int v = 0; v < kMaxVoices; ++v) {
    EXPECT_EQ(synth->noteInfo[v].pitch, 6000.0f);
    EXPECT_EQ(synth->noteInfo[v].velocity, 0.78f);
    EXPECT_EQ(synth->arpGain[v], 1.0f);
    EXPECT_EQ(synth->arpVelocity[v], 1.0f);
  }
  // Every step: on, no tie, no transpose, velocity 204 / 255.
  for (const auto& s : synth->steps) {
    // Bit 0 is on, bit 1 is tie, bits 8 to 15 hold the note, where 64 means no transpose, and bits
    // 16 to 23 hold the velocity.
    const uint32_t w = s.load();
    EXPECT_EQ(w & 1u, 1u);
    EXPECT_EQ(w & 2u, 0u);
    EXPECT_EQ((w >> 8) & 0xffu, 64u);
    EXPECT_EQ((w >> 16) & 0xffu, 204u);
  }
}

TEST(Synth, SampleRateLimits) {
  auto synth = std::make_unique<Synth>();
  struct Case {
    double rate;
    // Both ends of the range, 8000 and 400000, are accepted; the rates just outside leave the
    // synth at 44100.
    double expected;
  } cases[] = {{7999.0, 44100.0}, {400001.0, 44100.0}, {8000.0, 8000.0},
               {400000.0, 400000.0}, {48000.0, 48000.0}};
  for (const Case& c : cases) {
    // Returns to a known rate first, so a case does not depend on the one before it.
    synth->setSampleRate(44100.0);
    synth->setSampleRate(c.rate);
    EXPECT_EQ(synth->control.sampleRate, c.expected) << c.rate;
  }
}

TEST(Synth, SampleRateEndsVoicesAndArpeggiatorKeepsSound) {
  auto synth = std::make_unique<Synth>();
  // Markers that a rate change must clear, followed by a parameter and a tempo it must keep.
  synth->voices[3].active = 1;
  synth->arpRunning = 1;
  synth->arpKey[2] = 1;
  synth->params[pid::FilterCutoff].store(0.25f);
  synth->tempo.store(140.0);
  synth->setSampleRate(48000.0);
  EXPECT_EQ(synth->voices[3].active, 0);
  EXPECT_EQ(synth->arpRunning, 0);
  EXPECT_EQ(synth->arpKey[2], 0);
  // The idle values of the arpeggiator are -1, not 0.
  EXPECT_EQ(synth->arpGateEnd, -1.0);
  EXPECT_EQ(synth->arpStepCount, -1);
  EXPECT_EQ(synth->params[pid::FilterCutoff].load(), 0.25f);
  EXPECT_EQ(synth->tempo.load(), 140.0);
}

TEST(Synth, SameRateAgainKeepsTheShaperPreparedButStillSilencesVoices) {
  auto synth = std::make_unique<Synth>();
  // Makes 48000 the current rate, so that the later call with 48000 takes the same-rate path.
  synth->setSampleRate(48000.0);
  // A marker in what only preparing the shaper writes.
  synth->morphShaper.solvedBands = -7;
  // Unlike solvedBands, these two markers must be overwritten even when the rate stays the same,
  // with 99 and 0.
  synth->morphShaper.toneShift = 3.0f;
  synth->morphShaper.amount = 0.5f;
  synth->voices[5].active = 1;
  synth->arpRunning = 1;
  synth->setSampleRate(48000.0);
  // The impossible band count is still there, which shows that the shaper was not prepared a
  // second time.
  EXPECT_EQ(synth->morphShaper.solvedBands, -7);
  EXPECT_EQ(synth->morphShaper.toneShift, 99.0f);
  EXPECT_EQ(synth->morphShaper.amount, 0.0f);
  EXPECT_EQ(synth->voices[5].active, 0);
  EXPECT_EQ(synth->arpRunning, 0);
  // Another rate prepares it again.
  synth->setSampleRate(44100.0);
  // Any count from zero up proves that the -7 marker was replaced.
  EXPECT_GE(synth->morphShaper.solvedBands, 0);
}

TEST(Synth, ResetKeepsVoices) {
  auto synth = std::make_unique<Synth>();
  synth->voices[0].active = 1;
  // In contrast to setSampleRate, which ends sounding voices, reset must leave them active.
  synth->reset();
  EXPECT_EQ(synth->voices[0].active, 1);
}

TEST(Synth, LiveControlFrameStartsNeutral) {
  auto synth = std::make_unique<Synth>();
  const ControlFrame& f = synth->control;
  EXPECT_EQ(f.modGainLeft, 1.0f);
  EXPECT_EQ(f.modGainRight, 1.0f);
  EXPECT_EQ(f.prevModGainLeft, 1.0f);
  EXPECT_EQ(f.prevModGainRight, 1.0f);
  EXPECT_EQ(f.tempo, 120.0);
  for (const DecodedStep& s : f.steps) {
    EXPECT_EQ(s.on, 1);
    // The default velocity byte 204 decodes to 204 / 255 = 0.8.
    EXPECT_FLOAT_EQ(s.velocity, 0.8f);
  }
  for (const ControlFrame& b : synth->blockFrames) {
    EXPECT_EQ(b.sampleRate, 44100.0);
    EXPECT_EQ(b.modGainLeft, 1.0f);
  }
  // LFO state as constructed.
  EXPECT_EQ(synth->lfo1Seed, 12345u);
  EXPECT_EQ(synth->lfoSeed, 991u);
  EXPECT_EQ(synth->motionPhase[0], 0.2);
  EXPECT_EQ(synth->motionPhase[1], 0.6);
  // Drawn waves: off, the default ramp, nothing published.
  for (DrawnWave& w : synth->drawnWaves) {
    EXPECT_EQ(w.on.load(), 0);
    EXPECT_EQ(w.published.load(), -1);
    // The ramp starts half a step of 1/256 above -1, at about -0.998.
    EXPECT_FLOAT_EQ(w.samples[0], 0.5f / 256.0f - 1.0f);
  }
}

TEST(Synth, FirstControlBlockConvertsEveryDefault) {
  auto synth = std::make_unique<Synth>();
  // On a fresh synth the smoothed values already equal the defaults, so one block must give their
  // exact plain values.
  synth->updateControls(16);
  for (int i = 0; i < kParamCount; ++i) {
    EXPECT_EQ(synth->control.plain[i], normalizedToPlain(i, defaultNormalized(i))) << kParams[i].name;
    EXPECT_EQ(synth->lastShaped[i], synth->smoothed[i]) << kParams[i].name;
  }
  // The first block must also leave no unison work pending and the envelope coefficients marked
  // valid.
  EXPECT_EQ(synth->unisonDirty, 0);
  EXPECT_EQ(synth->envCoeffsValid, 1);
}
