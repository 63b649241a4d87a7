// Parameter groups, the random variation's rows and conditions, and the characters.
#include "design/variation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "design/job_random.h"
#include "design/plain_values.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace pid = engine::pid;

namespace {

std::unique_ptr<engine::Synth> makeSynth() { return std::make_unique<engine::Synth>(); }

// How many values a stream seeded with `seed` gave before reaching `after`.
int drawsBetween(uint32_t seed, const JobRandom& after) {
  // Replays the stream from the same seed and counts calls to next() until its state equals the
  // other one's. The count therefore measures how many random values the code under test took,
  // without that code having to report it.
  JobRandom r;
  r.seed(seed);
  for (int n = 0; n < 1000; ++n) {
    // The states are compared before stepping, so a stream that was never used gives 0. After 1000
    // failed comparisons the result is -1, which matches no expected count.
    if (r.state == after.state) return n;
    r.next();
  }
  return -1;
}

}  // namespace

TEST(ParamGroup, EveryParameterBelongsToExactlyOneTabledGroup) {
  struct Range {
    int32_t first, last;
  };
  // One row per group, each range inclusive at both ends, so {59, 59} is a single parameter. A new
  // parameter must be added to a row here, or the last loop finds its count still 0.
  const std::vector<Range> table[8] = {
      {{0, 14}, {71, 82}, {107, 124}, {139, 141}},
      {{16, 26}, {59, 59}, {67, 67}, {183, 183}},
      {{15, 15}, {27, 30}, {66, 66}},
      {{31, 35}, {68, 68}, {142, 156}},
      {{36, 53}, {69, 69}, {83, 106}, {127, 134}, {138, 138}, {157, 169}},
      {{54, 58}, {125, 126}, {178, 182}},
      {{60, 64}, {135, 137}},
      {{65, 65}, {70, 70}, {170, 177}, {184, 184}},
  };
  int seen[engine::kParamCount] = {};
  for (int32_t g = 0; g < 8; ++g)
    for (const Range& r : table[g])
      for (int32_t i = r.first; i <= r.last; ++i) {
        // Counting checks the table itself: an index listed in two rows would end at 2 and one
        // left out at 0, and both fail the final loop.
        ++seen[i];
        EXPECT_EQ(paramGroup(i), g) << "parameter " << i;
      }
  for (int32_t i = 0; i < engine::kParamCount; ++i) EXPECT_EQ(seen[i], 1) << "parameter " << i;
}

// Each varied row takes one random value, so the number of draws shows which rows were active. The
// default 24 is 8 + 2 + 4 + 1 + 8 + 1. Silencing oscillator 1 removes its four rows (20), while
// sounding oscillator 2 adds four rows and pulse width (29).
TEST(VaryParameters, ConditionsDecideWhichRowsDraw) {
  struct Case {
    const char* what;
    void (*setUp)(engine::Synth&);
    int draws;
  };
  // The default sound: rows 1-8, sustain, release, oscillator 1's four rows, drift, the
  // eight effect rows and the free LFO's rate.
  const Case cases[] = {
      {"default sound", [](engine::Synth&) {}, 24},
      {"sustain at 0.05 does not vary", [](engine::Synth& s) { storePlain(s, pid::AmpSustain, 0.05f); }, 23},
      {"attack of 8 ms does not vary", [](engine::Synth& s) { storePlain(s, pid::AmpAttack, 8.0f); }, 24},
      {"attack of 10 ms varies", [](engine::Synth& s) { storePlain(s, pid::AmpAttack, 10.0f); }, 25},
      {"oscillator 1 silent", [](engine::Synth& s) { storePlain(s, pid::Osc1Level, 0.0f); }, 20},
      {"oscillator 2 sounding adds pulse width",
       [](engine::Synth& s) { storePlain(s, pid::Osc2Level, 0.5f); }, 29},
      {"separation above 0", [](engine::Synth& s) {
         storePlain(s, pid::Osc1Separation, 0.3f);
         // Only oscillator 1's separation may count, which gives 24 + 1 = 25; a row for the silent
         // oscillator 3 would make it 26.
         storePlain(s, pid::Osc3Separation, 0.3f);  // oscillator 3 is silent
       }, 25},
      {"sub and LFO to filter", [](engine::Synth& s) {
         storePlain(s, pid::SubLevel, 0.4f);
         storePlain(s, pid::LFOToFilter, 0.2f);
       }, 26},
      {"two effect mixes", [](engine::Synth& s) {
         storePlain(s, pid::ReverbMix, 0.3f);
         storePlain(s, pid::DistortionMix, 0.1f);
       }, 26},
      {"synced LFO keeps its rate", [](engine::Synth& s) { storePlain(s, pid::LFOSync, 3.0f); }, 23},
      {"morph on adds three rows", [](engine::Synth& s) { storePlain(s, pid::MorphMode, 1.0f); }, 27},
      {"morph loop", [](engine::Synth& s) { storePlain(s, pid::MorphMode, 2.0f); }, 27},
  };
  for (const Case& c : cases) {
    auto synth = makeSynth();
    c.setUp(*synth);
    // Read after setUp and before the variation, so the later comparison sees only what
    // varyParameters did.
    const float morphAmount = normalizedValue(*synth, pid::MorphAmount);
    JobRandom r;
    r.seed(99);
    varyParameters(*synth, r, 1.0f);
    EXPECT_EQ(drawsBetween(99, r), c.draws) << c.what;
    // Only the two morph cases expect 27 draws, so that number stands for morph being on. In every
    // other case the morph amount must keep its exact value.
    if (c.draws != 27) {
      EXPECT_EQ(normalizedValue(*synth, pid::MorphAmount), morphAmount) << c.what;
    }
  }
}

// A start value outside its row's limits must not be pulled inside at once: it may move towards
// them or stay, but never further away. Many seeds are tried because a single one might step in
// the harmless direction.
TEST(VaryParameters, ValuesStayInsideTheirLimitsOrWhereTheyAlreadyWere) {
  for (uint32_t seed = 1; seed <= 300; ++seed) {
    auto synth = makeSynth();
    storeNormalized(*synth, pid::FilterResonance, 0.9f);  // above its high limit 0.6
    storeNormalized(*synth, pid::FilterCutoff, 0.1f);     // below its low limit 0.3
    storeNormalized(*synth, pid::AmpRelease, 0.74f);      // just inside 0..0.75
    storeNormalized(*synth, pid::Drift, 0.0f);
    JobRandom r;
    r.seed(seed);
    varyParameters(*synth, r, 1.5f);
    EXPECT_LE(normalizedValue(*synth, pid::FilterResonance), 0.9f);
    // The largest step is 0.08 x 1.5 = 0.12, so resonance can fall from 0.9 to 0.78 at the lowest,
    // still above its limit of 0.6. The 1e-6 allows for float rounding.
    EXPECT_GE(normalizedValue(*synth, pid::FilterResonance), 0.9f - 0.08f * 1.5f - 1e-6f);
    EXPECT_GE(normalizedValue(*synth, pid::FilterCutoff), 0.1f);
    EXPECT_LE(normalizedValue(*synth, pid::AmpRelease), 0.75f);
    EXPECT_GE(normalizedValue(*synth, pid::Drift), 0.0f);
    EXPECT_LE(normalizedValue(*synth, pid::Drift), 0.5f);
    for (int32_t i = 0; i < engine::kParamCount; ++i) {
      const float v = normalizedValue(*synth, i);
      // Covers every parameter, varied or not. A NaN fails too, since both comparisons with it are
      // false.
      ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << i;
    }
  }
}

TEST(VaryParameters, AmountScalesTheStep) {
  // Filter Drive at 0.5 is far from both limits, so its step is r x 0.1 x amount.
  float step[2];
  const float amounts[2] = {1.0f, 1.5f};
  for (int k = 0; k < 2; ++k) {
    // Both rounds use a fresh synth and the same seed, so Filter Drive receives the same random
    // value and only the amount differs.
    auto synth = makeSynth();
    storeNormalized(*synth, pid::FilterDrive, 0.5f);
    JobRandom r;
    r.seed(5);
    varyParameters(*synth, r, amounts[k]);
    step[k] = normalizedValue(*synth, pid::FilterDrive) - 0.5f;
  }
  // Without this check two steps of zero would satisfy the ratio below.
  EXPECT_NE(step[0], 0.0f);
  EXPECT_NEAR(step[1], 1.5f * step[0], 1e-6f);
  EXPECT_LE(std::fabs(step[0]), 0.1f);
}

TEST(ApplyCharacter, EachCharacterSetsItsMacrosNearTheirValues) {
  struct Case {
    int32_t character;
    std::vector<std::pair<int32_t, float>> macros;
  };
  const Case cases[] = {
      {kCharacterAny, {}},
      {kCharacterWarm, {{pid::ShapeTone, -0.35f}, {pid::ShapeGrit, 0.18f}, {pid::ShapeWeight, 0.2f}}},
      {kCharacterBright, {{pid::ShapeTone, 0.4f}}},
      {kCharacterDark, {{pid::ShapeTone, -0.75f}, {pid::ShapeSpace, 0.15f}}},
      {kCharacterSoft, {{pid::ShapeAttack, -0.5f}, {pid::ShapeTone, -0.25f}, {pid::ShapeGrit, -0.5f}}},
      {kCharacterPunchy, {{pid::ShapeAttack, 0.7f}, {pid::ShapeLength, -0.2f}}},
      {kCharacterDirty, {{pid::ShapeGrit, 0.65f}}},
      {kCharacterHuge, {{pid::ShapeWidth, 0.65f}, {pid::ShapeWeight, 0.25f}, {pid::ShapeSpace, 0.25f}}},
      {kCharacterMoving, {{pid::ShapeMotion, 0.7f}}},
      {kCharacterOrganic, {}},
  };
  for (const Case& c : cases) {
    for (uint32_t seed : {1u, 2u, 3u}) {
      auto synth = makeSynth();
      // A macro's earlier value plays no part.
      for (int32_t m = pid::ShapeTone; m <= pid::ShapeSpace; ++m) storePlain(*synth, m, 0.9f);
      JobRandom r;
      r.seed(seed);
      applyCharacter(*synth, c.character, r);
      // Each macro takes exactly one draw, so Warm takes three, and Any and Organic leave the
      // stream where it was.
      EXPECT_EQ(drawsBetween(seed, r), static_cast<int>(c.macros.size())) << c.character;
      for (int32_t m = pid::ShapeTone; m <= pid::ShapeSpace; ++m) {
        // Macros the character does not list must still hold 0.9. For a listed one the random
        // offset is at most 0.12: Warm's tone of -0.35 lands between -0.47 and -0.23, whatever it
        // was before.
        float expected = 0.9f, tolerance = 1e-6f;
        for (const auto& [param, value] : c.macros) {
          if (param == m) {
            expected = value;
            tolerance = 0.12f + 1e-6f;
          }
        }
        EXPECT_NEAR(plainValue(*synth, m), expected, tolerance) << c.character << " macro " << m;
      }
    }
  }
}

TEST(SetShapeMacro, StaysWithinTheMacroRange) {
  for (uint32_t seed = 1; seed < 200; ++seed) {
    auto synth = makeSynth();
    JobRandom r;
    r.seed(seed);
    // 0.95 plus the largest offset would be 1.07, so the upper end has to be clamped to 1. The
    // lower end, 0.95 - 0.12 = 0.83, needs no clamp.
    setShapeMacro(*synth, r, pid::ShapeGrit, 0.95f);
    EXPECT_LE(plainValue(*synth, pid::ShapeGrit), 1.0f);
    EXPECT_GE(plainValue(*synth, pid::ShapeGrit), 0.83f - 1e-6f);
    setShapeMacro(*synth, r, pid::ShapeTone, -0.95f);
    EXPECT_GE(plainValue(*synth, pid::ShapeTone), -1.0f);
  }
}

TEST(ApplyCharacter, HugeWidensThinOscillatorsOnly) {
  auto synth = makeSynth();
  // Oscillator 1 thin: 3 voices, narrow mix, little detune.
  storePlain(*synth, pid::Osc1Voices, 3.0f);
  storePlain(*synth, pid::Osc1Mix, 0.5f);
  storePlain(*synth, pid::Osc1Detune, 0.1f);
  // Oscillator 2 sounding with 7 voices: left entirely alone.
  storePlain(*synth, pid::Osc2Level, 0.5f);
  // Seven voices are not thin. The mix and detune below lie under the values Huge would set, so
  // they would change if each setting were judged by itself instead of by the voice count.
  storePlain(*synth, pid::Osc2Voices, 7.0f);
  storePlain(*synth, pid::Osc2Mix, 0.3f);
  storePlain(*synth, pid::Osc2Detune, 0.05f);
  // Oscillator 3 thin but silent.
  storePlain(*synth, pid::Osc3Voices, 2.0f);
  JobRandom r;
  r.seed(1);
  applyCharacter(*synth, kCharacterHuge, r);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc1Voices), 9.0f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc1Mix), 0.75f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc1Detune), 0.28f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc2Voices), 7.0f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc2Mix), 0.3f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc2Detune), 0.05f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc3Voices), 2.0f);

  // A thin oscillator whose mix and detune are already wide keeps them.
  auto wide = makeSynth();
  // Five voices still count as thin and go to 9, but 0.75 and 0.28 act as minimums for mix and
  // detune, so 0.9 and 0.5 are not lowered to them.
  storePlain(*wide, pid::Osc1Voices, 5.0f);
  storePlain(*wide, pid::Osc1Mix, 0.9f);
  storePlain(*wide, pid::Osc1Detune, 0.5f);
  // Reusing the advanced generator does no harm, because the oscillator settings checked here do
  // not depend on the random values.
  applyCharacter(*wide, kCharacterHuge, r);
  EXPECT_FLOAT_EQ(plainValue(*wide, pid::Osc1Voices), 9.0f);
  EXPECT_FLOAT_EQ(plainValue(*wide, pid::Osc1Mix), 0.9f);
  EXPECT_FLOAT_EQ(plainValue(*wide, pid::Osc1Detune), 0.5f);
}
