// Polish's EQ cuts, Low Cut, Mono Lows and level matching, and Vary's candidates.
#include "design/vary_polish.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "design/job_random.h"
#include "design/measure.h"
#include "design/plain_values.h"
#include "design/variation.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace pid = engine::pid;

namespace {

std::unique_ptr<engine::Synth> makeSynth() { return std::make_unique<engine::Synth>(); }

// Copies by way of the saved state, so the copy carries what writeState stores. The tests below
// compare sounds by the same bytes.
std::unique_ptr<engine::Synth> copyOf(const engine::Synth& synth) {
  auto copy = makeSynth();
  const std::vector<uint8_t> blob = engine::Synth::writeState(synth);
  engine::Synth::readState(*copy, blob.data(), blob.size(), nullptr, nullptr);
  return copy;
}

// Oscillator 1 two octaves down with a full sub: far too much below 180 Hz for any
// kind but Bass.
void boomy(engine::Synth& s) {
  storePlain(s, pid::Osc1Octave, 0.0f);
  storePlain(s, pid::SubLevel, 1.0f);
}

// Two detuned oscillators panned hard apart: wide down to the lowest band.
void wide(engine::Synth& s) {
  storePlain(s, pid::Osc1Voices, 16.0f);
  storePlain(s, pid::Osc1Width, 1.0f);
  storePlain(s, pid::Osc1Detune, 1.0f);
  storePlain(s, pid::Osc1Pan, 1.0f);
  // Oscillator 2 is silent by default and must be raised, or only one side would sound. The fine
  // tuning below keeps its pitch apart from oscillator 1, so left and right differ.
  storePlain(s, pid::Osc2Level, 1.0f);
  storePlain(s, pid::Osc2Pan, -1.0f);
  storePlain(s, pid::Osc2Fine, 20.0f);
}

}  // namespace

TEST(CutEqBand, CutsSeventyPercentOfTheExcessDownToItsFloor) {
  struct Case {
    const char* what;
    float gainBefore;  // dB; 0 is a flat band
    float excess;
    float largestCut;
    float gainAfter;
    bool moved;  // the band's frequency goes to the trouble frequency
    bool changed;
  };
  // The new gain is the old gain minus 0.7 x excess, held at -largestCut. From -2.1 dB an excess
  // of 3 gives -2.1 - 2.1 = -4.2; from -3 dB an excess of 20 would give -17 and stops at -7. A NaN
  // has to be refused explicitly, since a plain "less than 0.7" test is false for it.
  const Case cases[] = {
      {"0.6 dB is left alone", 0.0f, 0.6f, 5.0f, 0.0f, false, false},
      {"just below 0.7 dB", 0.0f, 0.699f, 5.0f, 0.0f, false, false},
      {"a NaN excess is left alone", 0.0f, std::nanf(""), 5.0f, 0.0f, false, false},
      {"0.7 dB is cut", 0.0f, 0.7f, 5.0f, -0.49f, true, true},
      {"first cut of a flat band", 0.0f, 3.0f, 5.0f, -2.1f, true, true},
      {"second cut deepens in place", -2.1f, 3.0f, 5.0f, -4.2f, false, true},
      {"Bell 1 floor", 0.0f, 20.0f, 5.0f, -5.0f, true, true},
      {"Bell 2 floor", -3.0f, 20.0f, 7.0f, -7.0f, false, true},
      {"high shelf floor", 0.0f, 20.0f, 9.0f, -9.0f, true, true},
      {"a boosted band is cut from its boost", 4.0f, 2.0f, 5.0f, 2.6f, false, true},
  };
  for (const Case& c : cases) {
    auto synth = makeSynth();
    storePlain(*synth, pid::EQBell1Gain, c.gainBefore);
    const float frequencyBefore = plainValue(*synth, pid::EQBell1);
    bool changed = false;
    // Every row runs on Bell 1, even those named after another band, because the floor is passed
    // in and does not depend on the band.
    cutEqBand(*synth, changed, pid::EQBell1, pid::EQBell1Gain, 250.0f, c.excess, c.largestCut);
    EXPECT_EQ(changed, c.changed) << c.what;
    EXPECT_NEAR(plainValue(*synth, pid::EQBell1Gain), c.gainAfter, 1e-3f) << c.what;
    // Only a band that was flat moves to the trouble frequency. One that already has a gain, cut
    // or boost, stays where it is and just gets deeper.
    EXPECT_NEAR(plainValue(*synth, pid::EQBell1), c.moved ? 250.0f : frequencyBefore, 0.05f) << c.what;
  }
}

TEST(CutEqBand, KeepsAnEarlierChange) {
  auto synth = makeSynth();
  bool changed = true;
  // An excess of 0.1 dB changes nothing, yet the flag must stay true: the function may set it but
  // not clear it, so one flag can collect the result of several bands.
  cutEqBand(*synth, changed, pid::EQBell2, pid::EQBell2Gain, 3000.0f, 0.1f, 7.0f);
  EXPECT_TRUE(changed);
}

TEST(PolishSound, SetsLowCutPerKindButNeverForBass) {
  // Indexed by kind, with Bass at 0. All kinds get the same boomy sound, so the 10 Hz for Bass
  // comes from the kind and not from a lack of low end.
  const float expected[6] = {10.0f, 110.0f, 150.0f, 130.0f, 110.0f, 110.0f};
  for (int32_t kind = 0; kind < 6; ++kind) {
    auto synth = makeSynth();
    boomy(*synth);
    polishSound(*synth, kind, true);
    EXPECT_NEAR(plainValue(*synth, pid::EQLowCut), expected[kind], 0.01f) << kind;
  }
}

TEST(PolishSound, ABassStillGetsItsMidsAndTopCut) {
  // The default sound is far too bright for a bass.
  auto synth = makeSynth();
  polishSound(*synth, 0, true);
  EXPECT_EQ(plainValue(*synth, pid::EQLowCut), 10.0f);
  // The two gains are summed because the excess may be taken out by either band; together they
  // must lose more than 1 dB.
  EXPECT_LT(plainValue(*synth, pid::EQBell2Gain) + plainValue(*synth, pid::EQHighGain), -1.0f);
}

TEST(PolishSound, StartsFromAFlatEqAndCutsWithinTheFloors) {
  auto synth = makeSynth();
  // The EQ starts switched off and with settings polishing would not choose. If the 15 dB on Bell
  // 2 were kept as the starting point, a cut could leave the band boosted, which the last loop
  // rejects.
  storePlain(*synth, pid::EQ, 0.0f);
  storePlain(*synth, pid::EQLowShelf, 500.0f);
  storePlain(*synth, pid::EQLowGain, 12.0f);
  storePlain(*synth, pid::EQBell1Width, 8.0f);
  storePlain(*synth, pid::EQBell2Gain, 15.0f);
  storePlain(*synth, pid::EQHighCut, 900.0f);
  polishSound(*synth, 1, true);
  EXPECT_EQ(normalizedValue(*synth, pid::EQ), 1.0f);
  // These settings are only reset, never used for a correction, so they must equal their defaults
  // exactly. Low Cut is not in the list because polishing may set it.
  for (int32_t i : {pid::EQLowShelf, pid::EQLowGain, pid::EQBell1Width, pid::EQBell2Width, pid::EQHighCut})
    EXPECT_EQ(normalizedValue(*synth, i), engine::defaultNormalized(i)) << i;
  EXPECT_GE(plainValue(*synth, pid::EQBell1Gain), -5.0f);
  EXPECT_GE(plainValue(*synth, pid::EQBell2Gain), -7.0f);
  EXPECT_GE(plainValue(*synth, pid::EQHighGain), -9.0f);
  for (int32_t i : {pid::EQBell1Gain, pid::EQBell2Gain, pid::EQHighGain})
    EXPECT_LE(plainValue(*synth, i), 0.0f) << i;
}

TEST(PolishSound, WithoutEqKeepsTheEq) {
  auto synth = makeSynth();
  storePlain(*synth, pid::EQBell2Gain, 6.0f);
  storePlain(*synth, pid::EQHighCut, 9000.0f);
  polishSound(*synth, 1, false);
  EXPECT_NEAR(plainValue(*synth, pid::EQBell2Gain), 6.0f, 1e-4f);
  EXPECT_NEAR(plainValue(*synth, pid::EQHighCut), 9000.0f, 1.0f);
}

// The width of the low end is judged apart from the EQ, so both values of withEq must give the
// same switch. The narrow sound, one voice with no width, shows that the switch is not simply
// turned on each time.
TEST(PolishSound, WideLowsSwitchMonoLowsOnEvenWithoutEq) {
  for (bool withEq : {false, true}) {
    auto synth = makeSynth();
    wide(*synth);
    polishSound(*synth, 0, withEq);
    EXPECT_EQ(normalizedValue(*synth, pid::MonoLows), 1.0f) << withEq;

    auto narrow = makeSynth();
    storePlain(*narrow, pid::Osc1Voices, 1.0f);
    storePlain(*narrow, pid::Osc1Width, 0.0f);
    polishSound(*narrow, 0, withEq);
    EXPECT_EQ(normalizedValue(*narrow, pid::MonoLows), 0.0f) << withEq;
  }
}

TEST(PolishSound, BringsTheSoundToItsKindsLoudness) {
  for (int32_t kind = 0; kind < 6; ++kind) {
    auto synth = makeSynth();
    storePlain(*synth, pid::MasterVolume, -20.0f);
    polishSound(*synth, kind, true);
    // Measures the finished sound afresh instead of using the value polishSound returns, so the
    // Master Volume actually stored is what gets tested. The peak is bounded as well, since
    // raising a sound to its loudness raises its peaks too.
    const SoundMeasure m = measureSound(*synth, kind);
    EXPECT_NEAR(m.loudnessDb, kKindLoudness[kind], 1.0f) << kind;
    EXPECT_LE(m.peak, 1.1f * 1.12f) << kind;
  }
}

TEST(PolishSound, MasterVolumeStaysWithinMinus30To12) {
  struct Case {
    float startDb;
    void (*setUp)(engine::Synth&);
  };
  // Volumes start at or beyond the ends of the allowed range. The dense, distorted sound pulls the
  // level down from 12 dB, and the nearly silent one pulls it up from -36 dB, which is already
  // below the lower limit.
  const Case cases[] = {
      {-36.0f, [](engine::Synth&) {}},
      {12.0f, [](engine::Synth&) {}},
      {12.0f, [](engine::Synth& s) {
         storePlain(s, pid::Osc2Level, 1.0f);
         storePlain(s, pid::Osc3Level, 1.0f);
         storePlain(s, pid::SubLevel, 1.0f);
         storePlain(s, pid::NoiseLevel, 1.0f);
         storePlain(s, pid::DistortionMix, 1.0f);
         storePlain(s, pid::DistortionDrive, 1.0f);
       }},
      {-36.0f, [](engine::Synth& s) { storePlain(s, pid::Osc1Level, 0.02f); }},
  };
  for (const Case& c : cases) {
    for (int32_t kind : {0, 3}) {
      auto synth = makeSynth();
      c.setUp(*synth);
      storePlain(*synth, pid::MasterVolume, c.startDb);
      // Covers both paths in one loop: Bass is polished without the EQ, kind 3 with it.
      polishSound(*synth, kind, kind == 3);
      const float db = plainValue(*synth, pid::MasterVolume);
      EXPECT_GE(db, -30.0f - 1e-4f) << c.startDb;
      EXPECT_LE(db, 12.0f + 1e-4f) << c.startDb;
    }
  }
}

TEST(PolishSound, ASilentSoundGoesTo12Db) {
  auto synth = makeSynth();
  storePlain(*synth, pid::Osc1Level, 0.0f);
  storePlain(*synth, pid::MasterVolume, -10.0f);
  const SoundMeasure m = polishSound(*synth, 1, true);
  // No gain brings silence to its target loudness, so the volume ends at its upper limit of 12 dB,
  // which is 1.0 normalized. The measured loudness stays at a finite -120 dB.
  EXPECT_EQ(normalizedValue(*synth, pid::MasterVolume), 1.0f);
  EXPECT_NEAR(m.loudnessDb, -120.0f, 1e-3f);
}

TEST(VarySound, StopsAfterAFirstCandidateBelowHalf) {
  // The default sound polished as a Lead scores close to 0; some seeds keep the first
  // varied copy below 0.5 and must try no second one.
  auto start = makeSynth();
  polishSound(*start, 2, true);
  int stoppedEarly = 0;
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    auto synth = copyOf(*start);
    const int32_t candidates = varySound(*synth, 2, seed);
    ASSERT_GE(candidates, 1);
    ASSERT_LE(candidates, 3);
    // Seeds that needed more candidates say nothing about stopping early, so they are passed over;
    // the count after the loop makes sure at least one seed did stop.
    if (candidates != 1) continue;
    ++stoppedEarly;
    // The one candidate, polished for level only, is the whole result.
    auto expected = copyOf(*start);
    JobRandom r;
    r.seed(seed);
    // Repeats by hand what varySound does for a single candidate, in the same order: vary by 1.5
    // from the fresh seed, score, then match the level. Scoring has to come before polishing,
    // because the decision to stop is made on the unpolished candidate.
    varyParameters(*expected, r, 1.5f);
    EXPECT_LT(scoreSound(*expected, measureSound(*expected, 2), 2), 0.5f);
    polishSound(*expected, 2, false);
    EXPECT_EQ(engine::Synth::writeState(*synth), engine::Synth::writeState(*expected)) << seed;
  }
  EXPECT_GT(stoppedEarly, 0);
}

TEST(VarySound, TriesThreeCandidatesForASoundThatScoresBadly) {
  auto synth = makeSynth();
  storePlain(*synth, pid::Osc1Level, 0.0f);  // silent: every candidate scores 999
  // Three is the most it tries: no score ever falls below 0.5, so the loop runs to its end.
  EXPECT_EQ(varySound(*synth, 1, 3), 3);
}

TEST(VarySound, KeepsTheEqAndWhatIsNotVaried) {
  auto synth = makeSynth();
  storePlain(*synth, pid::EQBell1Gain, -4.0f);
  storePlain(*synth, pid::Osc1Voices, 11.0f);
  storePlain(*synth, pid::PitchBendRange, 12.0f);
  // The final polish runs without the EQ, so the -4 dB cut survives. Voices and bend range belong
  // to no varied row and must come through unchanged.
  varySound(*synth, 1, 8);
  EXPECT_NEAR(plainValue(*synth, pid::EQBell1Gain), -4.0f, 1e-4f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc1Voices), 11.0f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::PitchBendRange), 12.0f);
}

TEST(VarySound, TheSameSeedGivesTheSameSound) {
  std::vector<uint8_t> blobs[2];
  for (auto& blob : blobs) {
    auto synth = makeSynth();
    varySound(*synth, 1, 42);
    blob = engine::Synth::writeState(*synth);
  }
  // Compares the whole saved state, so nothing but the start sound and the seed may influence the
  // result. Seed 43 must differ, which shows that the seed is really used.
  EXPECT_EQ(blobs[0], blobs[1]);
  auto other = makeSynth();
  varySound(*other, 1, 43);
  EXPECT_NE(engine::Synth::writeState(*other), blobs[0]);
}

TEST(PolishSound, RendersAtMostFourTimesBeforeLevelMatchingAndThreeRounds) {
  // A silent sound keeps every band far from its target, so both EQ passes change
  // something and all three level rounds run (two measurements each, equal loudness).
  struct Case {
    bool withEq;
    int64_t measurements;
  };
  // With the EQ there are 4 measurements before level matching, without it 1. Three rounds of two
  // follow in both cases, which makes 10 and 7.
  for (const Case c : {Case{true, 4 + 6}, Case{false, 1 + 6}}) {
    auto synth = makeSynth();
    storePlain(*synth, pid::Osc1Level, 0.0f);
    // The counter keeps running across calls, so only the difference between two readings belongs
    // to this polish.
    const int64_t before = measureCounters().measurements;
    polishSound(*synth, 1, c.withEq);
    EXPECT_EQ(measureCounters().measurements - before, c.measurements) << c.withEq;
  }
  // A sound that is on target after the EQ stops early: never more than 4 + 12.
  auto synth = makeSynth();
  const int64_t before = measureCounters().measurements;
  polishSound(*synth, 2, true);
  const int64_t used = measureCounters().measurements - before;
  EXPECT_GE(used, 2 + 2);
  EXPECT_LE(used, 4 + 12);
}

TEST(VarySound, ASilentSoundRendersThreeCandidatesThenLevelOnly) {
  auto synth = makeSynth();
  storePlain(*synth, pid::Osc1Level, 0.0f);
  const int64_t before = measureCounters().measurements;
  varySound(*synth, 4, 11);
  // One measurement for each of the three candidates, then a polish without EQ, which costs 1 + 6
  // on a silent sound as in the test above: 10 in all.
  EXPECT_EQ(measureCounters().measurements - before, 3 + 1 + 6);
}

TEST(GuessSoundKind, AFactoryNameWinsOverTheParameters) {
  struct Case {
    const char* name;
    void (*setUp)(engine::Synth&);
    int32_t kind;
  };
  // By parameters alone this setup reads as kind 0, and slowPoly below as kind 3. Pairing "Hope"
  // with the first and "Laser Zap" with the second therefore shows the name overruling them.
  auto monoSub = [](engine::Synth& s) {
    storePlain(s, pid::VoiceMode, 1.0f);
    storePlain(s, pid::SubLevel, 0.2f);
  };
  auto slowPoly = [](engine::Synth& s) { storePlain(s, pid::AmpAttack, 200.0f); };
  const Case cases[] = {
      {"Tribal Growl", slowPoly, 0},         // a Bass preset, whatever it sounds like
      {"Hope", monoSub, 3},                  // a Pad preset
      {"Laser Zap", slowPoly, 5},
      {"Tribal Growl 2", slowPoly, 3},       // a renamed copy is read from its parameters
      {"tribal growl", monoSub, 0},          // the name is compared byte for byte
      {"Init", slowPoly, 3},                 // the Init row is not a preset of any kind
  };
  for (const Case& c : cases) {
    auto synth = makeSynth();
    c.setUp(*synth);
    // strncpy is limited to one byte less than the array, so the cleared last byte guarantees a
    // terminator even for a name that fills it.
    std::memset(synth->name, 0, sizeof synth->name);
    std::strncpy(synth->name, c.name, sizeof synth->name - 1);
    EXPECT_EQ(guessSoundKind(*synth), c.kind) << c.name;
  }
}

TEST(GuessSoundKind, MonoAndPolySoundsAreReadFromTheirParameters) {
  struct Case {
    const char* what;
    void (*setUp)(engine::Synth&);
    int32_t kind;
  };
  // Mono and legato sounds are Bass when Sub Level is above 0.15 or the cutoff is low, otherwise
  // Lead; exactly 0.15 is not enough. For poly sounds a slow attack is tested before a low
  // sustain, so 300 ms with no sustain gives 3 and not 4. What matches neither is kind 1.
  const Case cases[] = {
      {"mono with Sub Level 0.2", [](engine::Synth& s) {
         storePlain(s, pid::VoiceMode, 1.0f);
         storePlain(s, pid::SubLevel, 0.2f);
       }, 0},
      {"mono, no sub, cutoff 3 kHz", [](engine::Synth& s) {
         storePlain(s, pid::VoiceMode, 1.0f);
         storePlain(s, pid::SubLevel, 0.0f);
         storePlain(s, pid::FilterCutoff, 3000.0f);
       }, 2},
      {"legato, cutoff 1 kHz", [](engine::Synth& s) {
         storePlain(s, pid::VoiceMode, 2.0f);
         storePlain(s, pid::FilterCutoff, 1000.0f);
       }, 0},
      {"legato, Sub Level 0.15", [](engine::Synth& s) {
         storePlain(s, pid::VoiceMode, 2.0f);
         storePlain(s, pid::SubLevel, 0.15f);
       }, 2},
      {"poly with a 200 ms attack", [](engine::Synth& s) { storePlain(s, pid::AmpAttack, 200.0f); }, 3},
      {"poly with a 120 ms attack", [](engine::Synth& s) { storePlain(s, pid::AmpAttack, 119.0f); }, 1},
      {"poly with sustain 0.1", [](engine::Synth& s) { storePlain(s, pid::AmpSustain, 0.1f); }, 4},
      {"poly, slow and short", [](engine::Synth& s) {
         storePlain(s, pid::AmpAttack, 300.0f);
         storePlain(s, pid::AmpSustain, 0.0f);
       }, 3},
      {"the default sound", [](engine::Synth&) {}, 1},
  };
  for (const Case& c : cases) {
    auto synth = makeSynth();
    // The name must not be that of a factory preset, or it would decide the kind before any
    // parameter is read.
    std::strcpy(synth->name, "My Sound");
    c.setUp(*synth);
    EXPECT_EQ(guessSoundKind(*synth), c.kind) << c.what;
  }
}
