// The New sound generator on a private engine. One seed draws the same rows, the same
// decisions and the same name from the same starting sound and factory bank.
#include "design/new_sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "design/factory_bank.h"
#include "design/job_random.h"
#include "design/measure.h"
#include "design/morph_suggestions.h"
#include "design/plain_values.h"
#include "design/variation.h"
#include "design/vary_polish.h"
#include "engine/params.h"
#include "engine/state.h"
#include "engine/synth.h"
#include "library/factory_presets.h"

namespace pid = engine::pid;

// Assembles a sound from factory rows, scores several such candidates and keeps the one with the
// lowest total. The row loaders write parameters through one shared helper; the generator layers
// donor groups over a base row, then varies, shapes and measures the result. The caller's engine
// is the workbench for every candidate, so the best one is held as a state blob and loaded back
// before polishing and naming. A single random stream runs through all of it, which makes the
// order and number of draws part of what a seed means.
const char* const kNameAdjectives[kNameWordCount] = {
    "Velvet", "Rusty",   "Silver", "Frozen",   "Amber",  "Quiet",  "Electric", "Broken",
    "Golden", "Northern", "Paper", "Hollow",   "Crystal", "Midnight", "Solar",  "Copper",
    "Misty",  "Neon",    "Distant", "Iron",    "Coral",  "Slow",   "Wild",     "Polar",
    "Dusty",  "Bright",  "Secret", "Marble",   "Autumn", "Liquid"};

// A random pick indexes straight into the list, so reordering words changes the name a seed gives.
// Fewer than kNameWordCount entries would still compile and leave null pointers at the end.
const char* const kNameNouns[kNameWordCount] = {
    "Harbour", "Engine",  "Signal",  "Garden",  "Mirror",  "Circuit", "River",    "Lantern",
    "Tower",   "Orbit",   "Forest",  "Parade",  "Window",  "Current", "Comet",    "Factory",
    "Island",  "Letter",  "Meadow",  "Rapids",  "Arcade",  "Canyon",  "Station",  "Feather",
    "Voltage", "Horizon", "Carousel", "Machine", "Tide",   "Beacon"};

namespace {

// The last two ids are swapped against plain counting, so this is not the same as an ascending
// fill.
constexpr uint8_t kDefaultOrder[7] = {0, 1, 2, 3, 4, 6, 5};

// A negative group stores every parameter; otherwise the whole row is converted and only the
// matching group is stored.
void storeRowValues(const FactoryBankView& bank, int32_t row, int32_t group, engine::Synth& synth) {
  float values[engine::kParamCount];
  factoryRowValues(bank.rows[row], values);
  for (int32_t i = 0; i < engine::kParamCount; ++i)
    if (group < 0 || paramGroup(i) == group) storeNormalized(synth, i, values[i]);
}

// The local buffer starts zeroed and is copied whole, so no bytes of an older, longer name remain
// after the terminator. A name that does not fit is cut by snprintf.
void writeName(engine::Synth& synth, const char* first, const char* second) {
  char name[sizeof synth.name] = {};
  std::snprintf(name, sizeof name, "%s %s", first, second);
  std::memcpy(synth.name, name, sizeof name);
}

}  // namespace

// Writes parameters alone: effect order, drawn waves and name are not touched here, so
// generateNewSound follows it with the bank's applyRow.
void loadFactoryPreset(const FactoryBankView& bank, int32_t row, engine::Synth& synth) {
  storeRowValues(bank, row, -1, synth);
}

void loadFactoryPreset(int32_t row, engine::Synth& synth) { loadFactoryPreset(factoryBank(), row, synth); }

void loadFactoryGroup(const FactoryBankView& bank, int32_t row, int32_t group, engine::Synth& synth) {
  storeRowValues(bank, row, group, synth);
}

void loadFactoryGroup(int32_t row, int32_t group, engine::Synth& synth) {
  loadFactoryGroup(factoryBank(), row, group, synth);
}

void donorEffectOrder(const char* letters, uint8_t order[7]) {
  uint8_t ids[7];
  int32_t count = 0;
  // An effect's id is its letter's position in kEffectLetters. Testing *c first also matters to
  // strchr, which would otherwise match the terminator, and the count limit keeps ids within its
  // seven places.
  for (const char* c = letters; c && *c && count < 7; ++c)
    if (const char* at = std::strchr(kEffectLetters, *c)) ids[count++] = static_cast<uint8_t>(at - kEffectLetters);
  if (count == 0) {
    std::memcpy(order, kDefaultOrder, 7);
    return;
  }
  const std::array<uint8_t, 7> repaired = engine::normalizeEffectOrder(ids, count);
  std::copy(repaired.begin(), repaired.end(), order);
}

// Worked numbers: band 6 at -25 dB costs a Bright sound 7, and at -10 dB it costs a Warm or Dark
// one 6. A NaN level adds 0, because std::max keeps its first argument then.
float characterPenalty(const SoundMeasure& m, int32_t character) {
  if (character == kCharacterBright) return std::max(0.0f, -18.0f - m.bandDb[6]);
  if (character == kCharacterWarm || character == kCharacterDark) return std::max(0.0f, m.bandDb[6] + 16.0f);
  return 0.0f;
}

int32_t generateNewSound(const FactoryBankView& bank, engine::Synth& synth, int32_t kind,
                         bool sequence, int32_t character, uint32_t seed) {
  JobRandom random;
  random.seed(seed);

  std::vector<int32_t> candidates;
  for (int32_t row = 1; row < bank.count; ++row)
    if (bank.rows[row].kind == kind && (bank.rows[row].playsSequence != 0) == sequence)
      candidates.push_back(row);
  if (candidates.empty()) return 0;
  const int32_t n = static_cast<int32_t>(candidates.size());
  auto pickRow = [&] { return candidates[random.pick(n)]; };

  // Read before the first candidate overwrites them, and stored again after the polish.
  const float bendRange = normalizedValue(synth, pid::PitchBendRange);
  const float wheelTarget = normalizedValue(synth, pid::ModWheelTarget);

  float best = 1e9f;
  std::vector<uint8_t> bestState;
  int32_t attempts = 0;
  while (attempts < 5) {
    ++attempts;
    // All rows and chances are drawn up front, so a layer that is skipped does not shift the draws
    // after it. The donors may be the same row as the base.
    const int32_t base = pickRow();
    const int32_t oscDonor = pickRow();
    const int32_t fxDonor = pickRow();
    const int32_t lfoDonor = pickRow();
    const float dOsc = random.unit();
    const float dFx = random.unit();
    const float dLfo = random.unit();
    const float dAmp = random.unit();

    loadFactoryPreset(bank, base, synth);
    bank.applyRow(synth, bank, base);
    if (dOsc < 0.65f) {
      loadFactoryGroup(bank, oscDonor, kGroupOscillators, synth);
      if (const int32_t k = bank.rows[oscDonor].harmonicWave; k >= 1 && k <= 16) {
        float wave[512];
        renderHarmonicWave(wave, k);
        synth.drawnWaves[0].set(wave);
        synth.drawnWaves[1].set(wave);
      }
    }
    // The effect order is not a parameter, so the donor's order has to be set apart from its
    // parameter group.
    if (dFx < 0.6f) {
      loadFactoryGroup(bank, fxDonor, kGroupEffects, synth);
      uint8_t order[7];
      donorEffectOrder(bank.rows[fxDonor].effectLetters, order);
      synth.setEffectOrder(order);
    }
    if (dLfo < 0.4f) loadFactoryGroup(bank, lfoDonor, kGroupLfos, synth);
    // Takes the oscillator donor's row even when its oscillators were not used; sounds with a
    // sequence keep the base row's amp and voice settings.
    if (!sequence && dAmp < 0.25f) loadFactoryGroup(bank, oscDonor, kGroupAmpVoice, synth);
    if (character == kCharacterOrganic) {
      const int32_t recording = random.pick(engine::kBuiltInRecordingCount);
      // The recording must be in place first, since suggestMorphSettings reads it to choose its
      // values. A draw of 0.5 asks for an amount of 0.7.
      synth.setMorphSource(engine::builtInRecording(recording));
      suggestMorphSettings(synth, random.unit() * 0.5f + 0.45f);
    }
    varyParameters(synth, random, 1.0f);
    applyCharacter(synth, character, random);

    const SoundMeasure m = measureSound(synth, kind);
    const float total = scoreSound(synth, m, kind) + characterPenalty(m, character);
    // A tie keeps the earlier candidate, and a NaN total is not stored.
    if (total < best) {
      best = total;
      bestState = engine::Synth::writeState(synth);
    }
    // The candidate that ends the search is also the best, as an earlier total below 0.5 would
    // already have ended it.
    if (total < 0.5f) break;
  }

  // Without a best (every total NaN) the load fails and the last candidate stays.
  engine::Synth::readState(synth, bestState.data(), bestState.size(), nullptr, nullptr);
  polishSound(synth, kind, true);
  storeNormalized(synth, pid::PitchBendRange, bendRange);
  storeNormalized(synth, pid::ModWheelTarget, wheelTarget);
  // Two separate statements fix the order of the draws; as arguments of one call their order would
  // be unspecified.
  const char* adjective = kNameAdjectives[random.pick(kNameWordCount)];
  const char* noun = kNameNouns[random.pick(kNameWordCount)];
  writeName(synth, adjective, noun);
  return attempts;
}

int32_t generateNewSound(engine::Synth& synth, int32_t kind, bool sequence, int32_t character,
                         uint32_t seed) {
  return generateNewSound(factoryBank(), synth, kind, sequence, character, seed);
}
