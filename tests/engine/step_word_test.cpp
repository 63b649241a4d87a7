// The step word layout, swung step timing and the Fit Chord choice, without an engine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/sequencer.h"
#include "engine/synth.h"

using namespace engine;

namespace {

TEST(StepWord, LayoutOfTheDefaultAndFactoryWords) {
  EXPECT_EQ(step::kDefaultWord, kDefaultStepWord);
  EXPECT_EQ(step::make(true, false, 64, 204), 0xCC4001u);
  EXPECT_EQ(step::make(true, false, 64, 255), 0xFF4001u);
  EXPECT_EQ(step::make(false, false, 64, 204), 0xCC4000u);
  EXPECT_EQ(step::make(true, false, 67, 204), 0xCC4301u);
  EXPECT_EQ(step::make(true, true, 40, 0), 0x2803u);
  const uint32_t w = 0xCC4301u;
  EXPECT_TRUE(step::isOn(w));
  EXPECT_FALSE(step::isTied(w));
  EXPECT_EQ(step::semitones(w), 3);
  EXPECT_EQ(step::velocityByte(w), 204);
  EXPECT_FLOAT_EQ(step::velocity(w), 0.8f);
}

TEST(StepWord, SanitizeClampsTheNoteAndDropsStrayBits) {
  struct Case {
    uint32_t in;
    uint32_t out;
  };
  const Case cases[] = {
      {0xCC4001u, 0xCC4001u},
      {0xFF00CC4001u & 0xFFFFFFFFu, 0xCC4001u},  // bits 24..31 dropped
      {0xCC40FDu, 0xCC4001u},                    // bits 2..7 dropped
      {0x000003u, 0x002803u},                    // note 0 -> 40
      {0x00FF02u, 0x005802u},                    // note 255 -> 88
      {0xFFFFFFFFu, 0xFF5803u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(step::sanitize(c.in), c.out) << std::hex << c.in;
    EXPECT_EQ(step::sanitize(c.out), c.out);
  }
  EXPECT_EQ(step::semitones(0x000001u), -24);
  EXPECT_EQ(step::semitones(0x00FF01u), 24);
}

TEST(StepTiming, SwingLengthensEvenStepsAndShortensOddOnes) {
  // Swing 60 %: step 0 covers [0, 1.6), step 1 [1.6, 2), step 2 [2, 3.6) ...
  struct Case {
    double position;
    int64_t n;
    double f;
  };
  const double swing = 0.6;
  const Case cases[] = {
      {0.0, 0, 0.0}, {0.5, 0, 0.5}, {1.0, 0, 1.0}, {1.59, 0, 1.59}, {1.6, 1, 0.0},
      {1.9, 1, 0.3}, {2.0, 2, 0.0}, {3.2, 2, 1.2}, {3.7, 3, 0.1},
  };
  for (const Case& c : cases) {
    const StepTime t = splitStepPosition(c.position, swing);
    EXPECT_EQ(t.n, c.n) << c.position;
    EXPECT_NEAR(t.f, c.f, 1e-12) << c.position;
    EXPECT_DOUBLE_EQ(t.s, (c.n % 2 == 0) ? swing : -swing) << c.position;
  }
  // Without swing the step is the integer part.
  const StepTime plain = splitStepPosition(5.25, 0.0);
  EXPECT_EQ(plain.n, 5);
  EXPECT_DOUBLE_EQ(plain.f, 0.25);
  EXPECT_DOUBLE_EQ(plain.s, 0.0);
}

TEST(StepTiming, StepsPerFrameByRate) {
  // 1/16 at 120 BPM and 48 kHz: one step every 6,000 frames.
  EXPECT_DOUBLE_EQ(1.0 / stepsPerFrame(3, 120.0, 48000.0), 6000.0);
  const double expected[] = {24000.0, 12000.0, 8000.0, 6000.0, 4000.0, 3000.0};
  for (int32_t r = 0; r < 6; ++r) EXPECT_NEAR(1.0 / stepsPerFrame(r, 120.0, 48000.0), expected[r], 1e-9);
  EXPECT_EQ(stepsPerFrame(-3, 120.0, 48000.0), stepsPerFrame(0, 120.0, 48000.0));
  EXPECT_EQ(stepsPerFrame(9, 120.0, 48000.0), stepsPerFrame(5, 120.0, 48000.0));
}

TEST(FitChord, SnapsTheStepOntoTheHeldChord) {
  const float ceg[] = {6000.0f, 6400.0f, 6700.0f};
  struct Case {
    float t;
    int32_t index;
    float cents;
  };
  const Case cases[] = {
      {700.0f, 2, 0.0f},       // G
      {500.0f, 1, 0.0f},       // F snaps to E, the nearest held pitch
      {400.0f, 1, 0.0f},       // E itself
      {200.0f, 1, 0.0f},       // D: C and E equally near, t points up
      {100.0f, 0, 0.0f},       // C sharp: C
      {-200.0f, 0, 0.0f},      // B flat: C is nearer than the G below
      {-500.0f, 2, -1200.0f},  // G an octave down
      {1900.0f, 2, 1200.0f},   // G an octave up
      {1600.0f, 1, 1200.0f},   // E an octave up
  };
  for (const Case& c : cases) {
    const FitChoice choice = fitChord(ceg, 3, c.t);
    EXPECT_EQ(choice.index, c.index) << c.t;
    EXPECT_EQ(choice.cents, c.cents) << c.t;
  }
}

TEST(FitChord, OneKeyOrOnePitchClassPlaysTheStepItself) {
  const float one[] = {6000.0f};
  EXPECT_EQ(fitChord(one, 1, 700.0f).index, 0);
  EXPECT_EQ(fitChord(one, 1, 700.0f).cents, 700.0f);
  const float octaves[] = {4800.0f, 6000.0f, 7210.0f};  // 10 cents off an octave still counts
  EXPECT_EQ(fitChord(octaves, 3, 700.0f).index, 0);
  EXPECT_EQ(fitChord(octaves, 3, 700.0f).cents, 700.0f);
}

}  // namespace
