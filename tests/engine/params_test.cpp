/*
 * Checks the engine's parameter table and the conversions between normalized 0..1 values and plain
 * units. Some tests sweep the whole of kParams by index and apply rules any entry must meet;
 * others pin hand-computed results, indices and choice texts for particular parameters. The tests
 * share no mutable state and can run in any order. Inside the sweeps, SCOPED_TRACE adds the
 * parameter's name to a failure, since the index alone would say little.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "engine/params.h"

using namespace engine;

TEST(Params, TableShape) {
  std::set<std::string> names;
  for (int i = 0; i < kParamCount; ++i) {
    const ParamInfo& p = kParams[i];
    SCOPED_TRACE(p.name);
    // The set holds std::string, so names are compared by text, and insert reports false in second
    // when the text is already there. findParam looks parameters up by name, so a repeated name
    // would be ambiguous.
    EXPECT_TRUE(names.insert(p.name).second) << "duplicate name";
    EXPECT_LE(p.min, p.max);
    EXPECT_GE(p.defaultValue, p.min);
    EXPECT_LE(p.defaultValue, p.max);
    if (p.kind == ParamKind::Choice) {
      EXPECT_EQ(p.min, 0.0f);
      // A choice's plain value is its list index, so the maximum must be whole: a maximum of 14
      // means 15 entries, 0 to 14.
      EXPECT_EQ(p.max, std::round(p.max));
      // ASSERT rather than EXPECT, because the loop below indexes choices up to choiceCount and
      // must not run with a wrong count.
      ASSERT_EQ(p.choiceCount, static_cast<int>(p.max) + 1);
      for (int c = 0; c < p.choiceCount; ++c) EXPECT_NE(p.choices[c], nullptr);
    } else {
      EXPECT_EQ(p.choiceCount, 0);
    }
    if (p.kind == ParamKind::Logarithmic) {
      // The logarithmic mapping works on ratios to the minimum, which a zero or negative minimum
      // would make meaningless.
      EXPECT_GT(p.min, 0.0f);
    }
  }
}

TEST(Params, EndpointsAreExact) {
  for (int i = 0; i < kParamCount; ++i) {
    const ParamInfo& p = kParams[i];
    SCOPED_TRACE(p.name);
    // Exact comparison is deliberate: rounding error from a pow or log at either end would fail
    // here.
    EXPECT_EQ(normalizedToPlain(i, 0.0f), p.min);
    EXPECT_EQ(normalizedToPlain(i, 1.0f), p.max);
    EXPECT_EQ(plainToNormalized(i, p.min), 0.0f);
    EXPECT_EQ(plainToNormalized(i, p.max), 1.0f);
    // Out-of-range inputs are clamped first.
    EXPECT_EQ(normalizedToPlain(i, -3.0f), p.min);
    EXPECT_EQ(normalizedToPlain(i, 7.0f), p.max);
    // Every ordered comparison with NaN is false, so an ordinary clamp can let it through; the
    // conversion has to land on the minimum instead.
    EXPECT_EQ(normalizedToPlain(i, NAN), p.min);
    EXPECT_EQ(plainToNormalized(i, p.min - 1000.0f), 0.0f);
    EXPECT_EQ(plainToNormalized(i, p.max + 1000.0f), 1.0f);
  }
}

TEST(Params, DefaultsRoundTrip) {
  for (int i = 0; i < kParamCount; ++i) {
    const ParamInfo& p = kParams[i];
    SCOPED_TRACE(p.name);
    const float n = defaultNormalized(i);
    EXPECT_GE(n, 0.0f);
    EXPECT_LE(n, 1.0f);
    const float back = normalizedToPlain(i, n);
    // The tolerance is relative with a floor: a default of 6000 may be off by 0.6, while a default
    // of 0 still gets 0.001.
    EXPECT_NEAR(back, p.defaultValue, std::max(1e-3f, std::fabs(p.defaultValue) * 1e-4f));
  }
  // With a range of 20 to 20000 and a default of 6000, this is log(6000 / 20) / log(20000 / 20).
  EXPECT_NEAR(defaultNormalized(pid::FilterCutoff), std::log(300.0) / std::log(1000.0), 1e-6);
  EXPECT_NEAR(defaultNormalized(pid::FilterCutoff), 0.8257f, 1e-4f);
  // Zero lies below the cutoff's minimum, so it must be clamped before the logarithm is taken.
  EXPECT_EQ(plainToNormalized(pid::FilterCutoff, 0.0f), 0.0f);
}

TEST(Params, KindFormulas) {
  struct Case {
    int index;
    float normalized;
    float plain;
    float tolerance;
  } cases[] = {
      {pid::Osc1Detune, 0.25f, 0.25f, 1e-6f},         // Percent
      {pid::Osc1Pan, 0.25f, -0.5f, 1e-6f},            // Bipolar
      {pid::Osc2Semitones, 0.75f, 6.0f, 1e-5f},       // Linear
      {pid::FilterCutoff, 0.5f, 632.4555f, 1e-2f},    // Logarithmic: 20 * 1000^0.5
      {pid::Glide, 0.5f, 500.0f, 1e-3f},              // Quadratic: 2000 * 0.25
      {pid::FilterType, 0.5f, 7.0f, 0.0f},            // Choice: round(7)
      {pid::AmpAttack, 0.5f, 250.0f, 0.5f},           // EnvelopeTime at the middle
      {pid::AmpAttack, 0.061f, 1.0f, 0.02f},          // about 1 ms
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kParams[c.index].name);
    EXPECT_NEAR(normalizedToPlain(c.index, c.normalized), c.plain, c.tolerance);
  }
}

TEST(Params, EnvelopeTimeCurve) {
  // Just below 1 the curve stops short of the maximum; at 1 it is exactly 60 s.
  EXPECT_NEAR(normalizedToPlain(pid::AmpRelease, std::nextafter(1.0f, 0.0f)), 59997.0f, 3.0f);
  // The curve itself ends about 3 ms short, so the endpoint must be matched exactly in both
  // directions.
  EXPECT_EQ(normalizedToPlain(pid::AmpRelease, 1.0f), 60000.0f);
  EXPECT_EQ(plainToNormalized(pid::AmpRelease, 60000.0f), 1.0f);
  for (float ms : {0.0f, 1.0f, 2.0f, 250.0f, 600.0f, 10000.0f}) {
    EXPECT_NEAR(normalizedToPlain(pid::AmpRelease, plainToNormalized(pid::AmpRelease, ms)), ms,
                std::max(1e-3f, ms * 1e-4f));
  }
}

TEST(Params, ChoiceRounding) {
  // A two-way choice turns on from 0.5 up; choice k is k / max.
  EXPECT_EQ(choiceIndex(pid::Sequencer, 0.4999f), 0);
  EXPECT_EQ(choiceIndex(pid::Sequencer, 0.5f), 1);
  EXPECT_EQ(plainToNormalized(pid::FilterType, 3.0f), 3.0f / 14.0f);
  // k / 14 is often inexact in float, so getting k back relies on choiceIndex rounding rather than
  // truncating.
  for (int k = 0; k <= 14; ++k) {
    EXPECT_EQ(choiceIndex(pid::FilterType, plainToNormalized(pid::FilterType, float(k))), k);
  }
  // Unlike choiceIndex, which already gives 1 at 0.5, switchOn needs a value strictly above 0.5,
  // so the two are not interchangeable.
  EXPECT_FALSE(switchOn(0.5f));
  EXPECT_TRUE(switchOn(0.5001f));
}

TEST(Params, SteppedAndLookup) {
  // Osc1Voices and ArpRepeat belong to no choice list, so being stepped is not limited to the
  // Choice kind.
  EXPECT_TRUE(isSteppedParam(pid::Osc1Voices));
  EXPECT_TRUE(isSteppedParam(pid::ArpRepeat));
  EXPECT_TRUE(isSteppedParam(pid::FilterType));
  EXPECT_FALSE(isSteppedParam(pid::FilterCutoff));
  EXPECT_EQ(findParam("Filter Cutoff"), pid::FilterCutoff);
  // The literal index pins the table order: inserting or removing an entry ahead of this one fails
  // here.
  EXPECT_EQ(findParam("Mod Wheel Target"), 184);
  EXPECT_EQ(findParam("No Such Thing"), -1);
  EXPECT_EQ(findParam(nullptr), -1);
}

TEST(Params, OscillatorRows) {
  // In an oscillator row, -1 means there is no such parameter, so check for it before indexing
  // kParams.
  EXPECT_EQ(kOscillatorParams[0].semitones, -1);
  EXPECT_EQ(kOscillatorParams[0].pulseWidth, -1);
  EXPECT_EQ(kOscillatorParams[1].voices, pid::Osc2Voices);
  EXPECT_EQ(kOscillatorParams[2].invert, pid::Osc3Invert);
  EXPECT_STREQ(kParams[kOscillatorParams[2].wave].name, "Osc 3 Wave");
  EXPECT_EQ(kStepsPerBeat[3], 4);
  EXPECT_DOUBLE_EQ(kLfoSyncBeats[7], 2.0 / 3.0);
}

// Parameters that offer the same choices share one list; its first and last texts pin
// the order of the list.
TEST(Params, SharedChoiceLists) {
  // The first entry of params is the reference for its group, so params must not be empty.
  struct Case {
    std::vector<int> params;
    const char* first;
    const char* last;
  } cases[] = {
      {{pid::Osc1Octave, pid::Osc2Octave, pid::Osc3Octave}, "-2", "+2"},
      {{pid::Osc2Wave, pid::Osc3Wave}, "Saw", "Drawn"},
      {{pid::LFOWave, pid::LFO2Wave, pid::LFO3Wave}, "Sine", "Random"},
      {{pid::Sequencer, pid::MonoLows, pid::SequencerFitChord, pid::Osc1Invert, pid::Osc2Invert,
        pid::Osc3Invert, pid::EQ, pid::ArpHold},
       "Off", "On"},
      {{pid::LFOSync, pid::LFO2Sync, pid::LFO3Sync}, "Free", "1/16"},
      {{pid::Osc1Spread, pid::Osc2Spread, pid::Osc3Spread}, "Classic", "Random"},
      {{pid::Osc1Stack, pid::Osc2Stack, pid::Osc3Stack}, "Unison", "Minor 7"},
      {{pid::LFO2TargetA, pid::LFO2TargetB, pid::LFO3TargetA, pid::LFO3TargetB}, "Off", "LFO 1 rate"},
      {{pid::Osc1Wave}, "Super Saw", "Drawn"},
      {{pid::FilterType}, "Poly 24 LP", "Thick 24 LP"},
      {{pid::DistortionType}, "Warm", "Squash"},
      {{pid::DelayTime}, "1/16", "Free"},
      {{pid::SequencerRate}, "1/4", "1/32"},
      {{pid::MorphMode}, "Off", "Loop"},
      {{pid::VoiceMode}, "Poly", "Legato"},
      {{pid::SequencerKeys}, "Up", "Last key"},
      {{pid::ChorusType}, "Wide", "Space D"},
      {{pid::DelayRouting}, "Ping-pong", "Mono"},
      {{pid::DelayFilter}, "Soft", "Notch"},
      {{pid::FilterLFO}, "LFO 1", "LFO 3"},
      {{pid::SequencerMode}, "Sequence", "Arpeggiator"},
      {{pid::ArpOrder}, "Up", "Chord"},
      {{pid::FilterDriveType}, "Soft", "Fuzz"},
      {{pid::ModWheelTarget}, "Cutoff", "Vibrato"},
  };
  int covered = 0;
  for (const Case& c : cases) {
    const ParamInfo& head = kParams[c.params[0]];
    SCOPED_TRACE(head.name);
    EXPECT_STREQ(head.choices[0], c.first);
    EXPECT_STREQ(head.choices[head.choiceCount - 1], c.last);
    for (int i : c.params) {
      // This compares pointers, not text, so a separate copy of the list with the same wording
      // fails.
      EXPECT_EQ(kParams[i].choices, head.choices) << kParams[i].name;
      EXPECT_EQ(kParams[i].choiceCount, head.choiceCount) << kParams[i].name;
      ++covered;
    }
  }
  // Every choice parameter is in one of the groups above.
  int choices = 0;
  for (const ParamInfo& p : kParams) choices += p.kind == ParamKind::Choice ? 1 : 0;
  // A new Choice parameter raises only the right-hand count, so this fails until it is added to a
  // group.
  EXPECT_EQ(covered, choices);
}
