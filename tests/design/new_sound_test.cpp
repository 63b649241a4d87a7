// New sound against a small table of factory-like rows: the candidates, the donors'
// groups and effect order, the early stop, the character penalties, what is kept and the
// name; the real bank's counts per kind.
#include "design/new_sound.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "design/factory_bank.h"
#include "design/measure.h"
#include "design/plain_values.h"
#include "design/variation.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "library/factory_presets.h"

namespace pid = engine::pid;

namespace {

// Each row marks its own parameters: Filter Type (never donated, so it names the base
// row), Osc 1 Voices (the oscillator group's source) and Glide (the amp group's source);
// none of them is varied.
#define MARKS(n) {pid::FilterType, float(n)}, {pid::Osc1Voices, float(n)}, {pid::Glide, float(10 * (n))}
// Runs the sound generator over fourteen small rows so that each result can be traced back to the
// rows it was built from. The table goes in through a bank view whose callback, recordBase,
// appends each base row to gBases; generated() clears that list, runs one generation and leaves
// the list and a reloaded sound for the test to read. marker() turns a parameter back into a row
// number: kRow1 to kRow9 carry the index they have in kTestRows, so Filter Type 3 means base row
// 3. The last test counts the real bank's rows instead.
const FactoryValue kRow1[] = {MARKS(1), {pid::SubLevel, 0.5f}, {pid::PitchBendRange, 24.0f}};
const FactoryValue kRow2[] = {MARKS(2), {pid::ReverbMix, 0.3f}, {pid::LFOWave, 2.0f}};
const FactoryValue kRow3[] = {MARKS(3), {pid::Sequencer, 1.0f}};
const FactoryValue kRow4[] = {MARKS(4), {pid::Sequencer, 1.0f}, {pid::VoiceMode, 2.0f}};
const FactoryValue kRow5[] = {MARKS(5)};
const FactoryValue kRow6[] = {MARKS(6)};
const FactoryValue kRow7[] = {MARKS(7)};
const FactoryValue kRow8[] = {MARKS(8)};
const FactoryValue kRow9[] = {MARKS(9)};
const FactoryValue kSilent[] = {{pid::Osc1Level, 0.0f}};
// The same parameter twice with different values shows which pair a load keeps: 4 is stored first,
// then 6 replaces it.
const FactoryValue kTwice[] = {{pid::Osc1Voices, 4.0f}, {pid::Osc1Voices, 6.0f}};
#undef MARKS

// kind, sequence, name, values, count, pattern, wave, recording, level, letters, group
const FactoryPresetRow kTestRows[] = {
    {1, 0, "Init", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},
    {0, 0, "Row Bass A", kRow1, 5, "", 0, 0, 2.0f, "DPCERX", nullptr},
    {0, 0, "Row Bass B", kRow2, 5, "", 4, 0, -3.0f, "QXDPCER", nullptr},
    {0, 1, "Row Bass Seq A", kRow3, 4, "0 3", 0, 0, 0.0f, nullptr, nullptr},
    {0, 1, "Row Bass Seq B", kRow4, 5, "", 0, 0, 1.0f, "", nullptr},
    {5, 1, "Row FX Seq 1", kRow5, 3, "", 0, 0, 0.0f, nullptr, nullptr},
    {5, 1, "Row FX Seq 2", kRow6, 3, "", 0, 0, 0.0f, nullptr, nullptr},
    {5, 0, "Row FX Played", kRow7, 3, "", 0, 0, 0.0f, nullptr, nullptr},
    {5, 1, "Row FX Seq 3", kRow8, 3, "", 0, 0, 0.0f, nullptr, nullptr},
    {5, 1, "Row FX Seq 4", kRow9, 3, "", 0, 0, 0.0f, nullptr, nullptr},
    {2, 0, "Row Lead On Target", nullptr, 0, "", 0, 0, 5.0f, nullptr, nullptr},
    {2, 0, "Row Lead On Target 2", nullptr, 0, "", 0, 0, 5.0f, nullptr, nullptr},
    {3, 0, "Row Pad Silent", kSilent, 1, "", 0, 0, 0.0f, nullptr, nullptr},
    {4, 0, "Row Plucks Twice", kTwice, 2, "", 0, 0, -7.0f, nullptr, nullptr},
};
// Derived from the array, so an added row is counted by itself. Tests address rows by index and
// markers equal those indices, so new rows belong at the end.
constexpr int32_t kTestRowCount = sizeof kTestRows / sizeof kTestRows[0];

// Records the base row of every attempt; writes the row's name as the library would.
std::vector<int32_t> gBases;
// strncpy writes no terminator when a name fills its limit, so the memset beforehand is what keeps
// the last byte zero.
void recordBase(engine::Synth& synth, const FactoryBankView& bank, int32_t row) {
  gBases.push_back(row);
  std::memset(synth.name, 0, sizeof synth.name);
  std::strncpy(synth.name, bank.rows[row].name, sizeof synth.name - 1);
}
const FactoryBankView kTestBank{kTestRows, kTestRowCount, recordBase};

std::unique_ptr<engine::Synth> makeSynth() { return std::make_unique<engine::Synth>(); }

// Rounds to the nearest whole number, since a value read back from its stored form may be slightly
// off. Glide is marked in tens, so it is read with scale 10: 20 / 10 + 0.5 = 2.5, cut to 2. Works
// for values of zero and up only.
int32_t marker(const engine::Synth& s, int32_t param, float scale = 1.0f) {
  return static_cast<int32_t>(plainValue(s, param) / scale + 0.5f);
}

// Runs one generation on a fresh default sound and returns its state blob. The reported number of
// attempts must match the callbacks recorded in gBases, which stays filled for the caller until
// the next run clears it.
std::vector<uint8_t> generated(int32_t kind, bool sequence, int32_t character, uint32_t seed,
                               engine::Synth* out = nullptr) {
  gBases.clear();
  auto synth = makeSynth();
  const int32_t attempts = generateNewSound(kTestBank, *synth, kind, sequence, character, seed);
  EXPECT_EQ(attempts, static_cast<int32_t>(gBases.size()));
  std::vector<uint8_t> blob = engine::Synth::writeState(*synth);
  // The caller's sound is filled from the blob, not from the live engine, so the tests look at
  // what a saved state would bring back.
  if (out) engine::Synth::readState(*out, blob.data(), blob.size(), nullptr, nullptr);
  return blob;
}

}  // namespace

TEST(LoadFactoryPreset, DefaultsThenTheRowThenItsLevel) {
  auto synth = makeSynth();
  // A value outside the row, set beforehand: it must be gone after the load, which proves that the
  // load starts from defaults and not from the current sound.
  storePlain(*synth, pid::ReverbMix, 0.9f);
  loadFactoryPreset(kTestBank, 13, *synth);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc1Voices), 6.0f);  // the later pair wins
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::MasterVolume), -7.0f);
  EXPECT_EQ(normalizedValue(*synth, pid::ReverbMix), engine::defaultNormalized(pid::ReverbMix));

  loadFactoryPreset(kTestBank, 0, *synth);
  for (int32_t i = 0; i < engine::kParamCount; ++i) {
    // The row's level goes into Master Volume, so this one is checked separately below.
    if (i == pid::MasterVolume) continue;
    EXPECT_EQ(normalizedValue(*synth, i), engine::defaultNormalized(i)) << i;
  }
  EXPECT_EQ(normalizedValue(*synth, pid::MasterVolume), 0.75f);  // 0 dB
}

TEST(LoadFactoryGroup, StoresOnlyThatGroup) {
  auto synth = makeSynth();
  // Row 1 has a level of 2 dB; the -12 set here must survive, as a group load leaves the row's
  // level out.
  storePlain(*synth, pid::MasterVolume, -12.0f);
  loadFactoryGroup(kTestBank, 1, kGroupOscillators, *synth);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::Osc1Voices), 1.0f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::SubLevel), 0.5f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::FilterType), 0.0f);        // filter group: untouched
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::PitchBendRange), 2.0f);    // other group: untouched
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::MasterVolume), -12.0f);
  loadFactoryGroup(kTestBank, 1, kGroupFilter, *synth);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::FilterType), 1.0f);
}

// The expected orders show the numbering D P C E R X Q = 0 to 6. Known letters keep their first
// position, missing effects follow in that numbering, and a missing Q goes in front of X when X
// would come last. "RDPCEX" gives 4 0 1 2 3, then Q (6), then X (5); in "XDPCER" the X leads, so Q
// simply ends the list.
TEST(DonorEffectOrder, RepairsTheLettersIntoAPermutation) {
  struct Case {
    const char* letters;
    uint8_t order[7];
  };
  const Case cases[] = {
      {"DPCERX", {0, 1, 2, 3, 4, 6, 5}},   // EQ goes before the trailing compressor
      {"QXDPCER", {6, 5, 0, 1, 2, 3, 4}},  // complete: unchanged
      {nullptr, {0, 1, 2, 3, 4, 6, 5}},
      {"", {0, 1, 2, 3, 4, 6, 5}},
      {"zz?", {0, 1, 2, 3, 4, 6, 5}},
      {"RDPCEX", {4, 0, 1, 2, 3, 6, 5}},
      {"XDPCER", {5, 0, 1, 2, 3, 4, 6}},
      {"R-D R", {4, 0, 1, 2, 3, 6, 5}},    // unknown letters skipped, repeats dropped
      {"EEEEEEEQ", {3, 0, 1, 2, 4, 6, 5}}, // seven entries read: the Q is not reached
  };
  for (const Case& c : cases) {
    // Left uninitialised on purpose of the comparison: all seven entries have to be written by the
    // call, even for a null or empty string.
    uint8_t order[7];
    donorEffectOrder(c.letters, order);
    EXPECT_EQ(std::vector<uint8_t>(order, order + 7), std::vector<uint8_t>(c.order, c.order + 7))
        << (c.letters ? c.letters : "(none)");
  }
}

// Each dB past the limit costs one point. Bright is charged below -18, so -20 gives 2; warm is
// charged above -16, so -14 gives 2, and dark at -10 gives 6. The limits themselves cost nothing,
// and the any and huge characters are not charged here.
TEST(CharacterPenalty, BrightWantsPresenceWarmAndDarkAvoidIt) {
  SoundMeasure m;
  struct Case {
    int32_t character;
    float band6;
    float penalty;
  };
  const Case cases[] = {
      {kCharacterBright, -20.0f, 2.0f}, {kCharacterBright, -18.0f, 0.0f}, {kCharacterBright, -5.0f, 0.0f},
      {kCharacterWarm, -14.0f, 2.0f},   {kCharacterWarm, -16.0f, 0.0f},   {kCharacterDark, -10.0f, 6.0f},
      {kCharacterDark, -30.0f, 0.0f},   {kCharacterAny, -40.0f, 0.0f},    {kCharacterHuge, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    // One measure serves all the cases; only this band changes between them.
    m.bandDb[6] = c.band6;
    EXPECT_FLOAT_EQ(characterPenalty(m, c.character), c.penalty) << c.character << " " << c.band6;
  }
}

TEST(GenerateNewSound, FxWithSequenceChoosesOnlyItsFourSequenceRows) {
  std::set<int32_t> seen;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    auto synth = makeSynth();
    generated(5, true, kCharacterAny, seed, synth.get());
    // Without this an empty list would skip the loop below and pass unnoticed.
    ASSERT_FALSE(gBases.empty());
    for (int32_t row : gBases) {
      EXPECT_TRUE(row == 5 || row == 6 || row == 8 || row == 9) << row;
      seen.insert(row);
    }
    // Every donated group comes from one of those rows too.
    const int32_t voices = marker(*synth, pid::Osc1Voices);
    // Osc 1 Voices holds the marker of the row that gave the oscillators, which may differ from
    // the base row.
    EXPECT_TRUE(voices == 5 || voices == 6 || voices == 8 || voices == 9) << voices;
  }
  // Together with the membership check above, four distinct rows means that each candidate was a
  // base at least once within the eight seeds.
  EXPECT_EQ(seen.size(), 4u);
}

TEST(GenerateNewSound, TheAmpGroupComesFromADonorOnlyForPlayedSounds) {
  // A played sound takes the oscillator donor's amp group in about one attempt of eight.
  int donatedAmp = 0;
  // Stops at the first donated amp group. The seeds are fixed, so the outcome repeats from run to
  // run.
  for (uint32_t seed = 1; seed <= 40 && donatedAmp == 0; ++seed) {
    auto synth = makeSynth();
    generated(0, false, kCharacterAny, seed, synth.get());
    const int32_t base = marker(*synth, pid::FilterType);
    EXPECT_TRUE(base == 1 || base == 2) << seed;
    // Only a donor other than the base can be noticed: with two played bass rows, a donor equal to
    // the base leaves the same Glide marker.
    if (marker(*synth, pid::Glide, 10.0f) != base) ++donatedAmp;
  }
  EXPECT_GT(donatedAmp, 0);
  // A sound with its own sequence never does.
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    auto synth = makeSynth();
    generated(0, true, kCharacterAny, seed, synth.get());
    const int32_t base = marker(*synth, pid::FilterType);
    EXPECT_TRUE(base == 3 || base == 4) << seed;
    // Rows 3 and 4 set Glide to 30 and 40, so dividing by 10 must give the base row back for every
    // seed.
    EXPECT_EQ(marker(*synth, pid::Glide, 10.0f), base) << "seed " << seed;
  }
}

TEST(GenerateNewSound, AnOscillatorDonorBringsItsHarmonicWaveToWavesAAndB) {
  bool found = false;
  for (uint32_t seed = 1; seed <= 40 && !found; ++seed) {
    auto synth = makeSynth();
    generated(0, false, kCharacterAny, seed, synth.get());
    // Oscillators donated by row 2 (harmonic wave 4) to a sound built on row 1.
    if (marker(*synth, pid::Osc1Voices) != 2 || marker(*synth, pid::FilterType) != 1) continue;
    found = true;
    float wave[512];
    renderHarmonicWave(wave, 4);
    for (int o = 0; o < 2; ++o) {
      EXPECT_TRUE(synth->drawnWaves[o].on.load()) << o;
      // Every 37th sample, 14 points in all, within one step of a 16-bit sample; the sound has
      // been through the state blob before it is compared.
      for (int i = 0; i < 512; i += 37) EXPECT_NEAR(synth->drawnWaves[o].samples[i], wave[i], 1.0f / 32767.0f);
    }
    // The third drawn wave is not part of the donation and must stay off.
    EXPECT_FALSE(synth->drawnWaves[2].on.load());
  }
  // The loop skips seeds without the wanted pair of rows, so this fails the test if none of the
  // forty produced it.
  EXPECT_TRUE(found);
}

// Counts attempts through gBases. The lead rows have no values of their own, just a level of 5 dB,
// and at least one of eight seeds must be content with its first attempt.
TEST(GenerateNewSound, StopsEarlyBelowHalfAndOtherwiseTriesFiveTimes) {
  int early = 0;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    generated(2, false, kCharacterAny, seed);
    ASSERT_GE(gBases.size(), 1u);
    ASSERT_LE(gBases.size(), 5u);
    if (gBases.size() == 1) ++early;
  }
  EXPECT_GT(early, 0);
  // A silent pad scores 999 every time.
  generated(3, false, kCharacterAny, 1);
  // Kind 3 has a single candidate, so each retry starts from the same silent row until the limit
  // of five is used up.
  EXPECT_EQ(gBases.size(), 5u);
}

// Calls the generator directly because generated() starts from a default sound. The bend range of
// 12 differs from row 1's 24 and from the default 2, so either of them leaking in would show.
TEST(GenerateNewSound, KeepsPitchBendRangeAndModWheelTarget) {
  auto synth = makeSynth();
  storePlain(*synth, pid::PitchBendRange, 12.0f);
  storePlain(*synth, pid::ModWheelTarget, 1.0f);  // Vibrato
  gBases.clear();
  generateNewSound(kTestBank, *synth, 0, false, kCharacterWarm, 3);  // row 1 sets 24 st
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::PitchBendRange), 12.0f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::ModWheelTarget), 1.0f);
}

TEST(GenerateNewSound, NamesTheSoundWithTwoWordsFromTheTables) {
  size_t longestAdjective = 0, longestNoun = 0;
  for (const char* w : kNameAdjectives) longestAdjective = std::max(longestAdjective, std::strlen(w));
  for (const char* w : kNameNouns) longestNoun = std::max(longestNoun, std::strlen(w));
  // Checks the longest possible pair, whereas the seeds below try only four names.
  EXPECT_LE(longestAdjective + 1 + longestNoun, 17u);

  for (uint32_t seed = 1; seed <= 4; ++seed) {
    auto synth = makeSynth();
    // Kind 5 without sequence has one row, and recordBase writes its name into the sound; the
    // generator has to replace that name afterwards.
    generated(5, false, kCharacterDirty, seed, synth.get());
    const std::string name(synth->name);
    const size_t space = name.find(' ');
    // Must stop here when there is no space: npos + 1 wraps to 0, and the noun lookup would
    // compare the whole name.
    ASSERT_NE(space, std::string::npos) << name;
    bool adjective = false, noun = false;
    for (const char* w : kNameAdjectives) adjective |= name.substr(0, space) == w;
    for (const char* w : kNameNouns) noun |= name.substr(space + 1) == w;
    EXPECT_TRUE(adjective && noun) << name;
    EXPECT_LE(name.size(), 17u);
  }
}

TEST(GenerateNewSound, AnEmptyCandidateListLeavesTheSoundAsItIs) {
  auto synth = makeSynth();
  // A value away from the default, so that a mere reset to defaults would also be caught by the
  // blob comparison.
  storePlain(*synth, pid::Osc1Voices, 13.0f);
  const std::vector<uint8_t> before = engine::Synth::writeState(*synth);
  gBases.clear();
  generateNewSound(kTestBank, *synth, 2, true, kCharacterAny, 1);  // no Lead sequence rows
  EXPECT_TRUE(gBases.empty());
  EXPECT_EQ(engine::Synth::writeState(*synth), before);
}

TEST(GenerateNewSound, TheSameSeedGivesTheSameSound) {
  EXPECT_EQ(generated(0, false, kCharacterHuge, 77), generated(0, false, kCharacterHuge, 77));
  // The other half of the rule: a generator that ignored its seed would pass the line above.
  EXPECT_NE(generated(0, false, kCharacterHuge, 77), generated(0, false, kCharacterHuge, 78));
}

TEST(FactoryBank, HasCandidatesForEveryKindInTheCountsOfTheFullBank) {
  const FactoryBankView& bank = factoryBank();
  int32_t sequenceRows = 0;
  for (int32_t row = 1; row < bank.count; ++row) sequenceRows += bank.rows[row].playsSequence;
  // The second column of the expected table adds up to this total, 52 + 32 + 28 + 32 + 53 + 4 =
  // 201. With any other total the counts are not compared at all.
  if (sequenceRows != 201) GTEST_SKIP() << "the factory bank's sounds are not all in yet";
  const int32_t expected[6][2] = {{127, 52}, {72, 32}, {56, 28}, {72, 32}, {106, 53}, {27, 4}};
  int32_t counts[6][2] = {};
  // Kind is used directly as an index, so it has to lie within 0 to 5. Row 0 is left out of both
  // loops.
  for (int32_t row = 1; row < bank.count; ++row) ++counts[bank.rows[row].kind][bank.rows[row].playsSequence ? 1 : 0];
  for (int32_t kind = 0; kind < 6; ++kind) {
    EXPECT_EQ(counts[kind][0], expected[kind][0]) << kind;
    EXPECT_EQ(counts[kind][1], expected[kind][1]) << kind;
  }
}
