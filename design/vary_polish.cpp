// Vary and Polish on a private engine: candidates varied from one starting sound and
// scored, EQ cuts placed where the bands stick out, and Master Volume set to the target.
#include "design/vary_polish.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "design/factory_bank.h"
#include "design/job_random.h"
#include "design/variation.h"
#include "design/plain_values.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "library/factory_presets.h"

namespace pid = engine::pid;

namespace {

// Guesses what kind of sound a Synth holds, tries varied versions of it, and finishes it with EQ
// cuts and a volume setting, changing the Synth in place. The kind is a row number into
// kKindTargets and kKindLoudness, which the measurements are compared with. varySound reloads the
// starting state for each candidate, keeps the best as saved bytes and ends in polishSound without
// EQ. polishSound measures, adjusts and measures again, since a SoundMeasure no longer fits once a
// parameter has moved.
constexpr int32_t kBass = 0;
constexpr int32_t kLead = 2;
constexpr int32_t kPad = 3;

// EQ Low Cut for the kinds that get one: 150 Hz Lead, 130 Hz Pad, 110 Hz the others.
float lowCutNormalized(int32_t kind) {
  if (kind == kLead) return 0.5880457f;
  if (kind == kPad) return 0.5569717f;
  return 0.5206963f;
}

// Cuts the low mids with Bell 1, the high mids with Bell 2 and the top with the high shelf.
bool eqPass(engine::Synth& synth, const SoundMeasure& m, int32_t kind) {
  const float* target = kKindTargets[kind];
  float ex[9];
  for (int32_t j = 0; j < 9; ++j) ex[j] = m.bandDb[j] - target[j];
  // Bell 1 has one frequency, so just the worst of bands 2 to 4 is treated. Excesses of 1, 3 and 2
  // dB pick band 3; on a tie the lower band wins.
  int32_t low = ex[3] > ex[2] ? 3 : 2;
  if (ex[4] > ex[low]) low = 4;
  const int32_t high = ex[6] > ex[5] ? 6 : 5;
  const int32_t top = ex[8] > ex[7] ? 8 : 7;
  bool changed = false;
  // The three cuts work from the same measurement, which is workable because their band ranges do
  // not overlap.
  cutEqBand(synth, changed, pid::EQBell1, pid::EQBell1Gain, m.bandHz[low], ex[low], 5.0f);
  cutEqBand(synth, changed, pid::EQBell2, pid::EQBell2Gain, m.bandHz[high], ex[high], 7.0f);
  cutEqBand(synth, changed, pid::EQHighShelf, pid::EQHighGain, top == 8 ? 10000.0f : 6000.0f,
            ex[top], 9.0f);
  return changed;
}

float masterVolumeDb(const engine::Synth& synth) {
  const float n = synth.params[pid::MasterVolume].load();
  // Linear in dB: 0 is -36, 0.75 is 0 and 1 is +12. polishSound stores the volume with the inverse
  // formula, so the two must change together.
  return n < 0.0f ? -36.0f : std::min(n, 1.0f) * 48.0f - 36.0f;
}

}  // namespace

int32_t guessSoundKind(const engine::Synth& synth, const FactoryBankView& bank) {
  // strnlen bounds the read, so a name that fills its buffer without a terminator is still
  // handled.
  const std::string_view name(synth.name, strnlen(synth.name, sizeof synth.name));
  for (int32_t row = 1; row < bank.count; ++row)
    if (bank.rows[row].name && name == bank.rows[row].name) return bank.rows[row].kind;

  if (engine::choiceIndex(pid::VoiceMode, synth.params[pid::VoiceMode].load()) > 0) {
    if (plainValue(synth, pid::SubLevel) > 0.15f) return kBass;
    if (plainValue(synth, pid::FilterCutoff) < 1200.0f) return kBass;
    return kLead;
  }
  // Attack is tested before sustain, so a slow sound with no sustain is a Pad, not a Pluck.
  if (plainValue(synth, pid::AmpAttack) > 120.0f) return kPad;
  if (plainValue(synth, pid::AmpSustain) < 0.15f) return 4;  // Plucks
  return 1;                                                   // Synth
}

int32_t guessSoundKind(const engine::Synth& synth) { return guessSoundKind(synth, factoryBank()); }

void cutEqBand(engine::Synth& synth, bool& changed, int32_t frequencyParam, int32_t gainParam,
               float frequencyHz, float excessDb, float largestCutDb) {
  // A measurement that is not a number cuts nothing.
  if (!(excessDb >= 0.7f)) return;
  const float gain = plainValue(synth, gainParam);
  // Only a band with exactly 0 gain is moved, so a second pass deepens the first cut at its
  // frequency instead of shifting it.
  if (gain == 0.0f) storePlain(synth, frequencyParam, frequencyHz);
  // From 0 dB, an excess of 4 gives -2.8; a further excess of 4 would give -5.6, which a largest
  // cut of 5 holds at -5.
  storePlain(synth, gainParam, std::max(gain - 0.7f * excessDb, -largestCutDb));
  changed = true;
}

SoundMeasure polishSound(engine::Synth& synth, int32_t kind, bool withEq) {
  kind = std::clamp(kind, 0, 5);
  SoundMeasure m = measureSound(synth, kind);
  if (withEq) {
    // Starting from the defaults keeps cuts from piling up when a sound is polished again. The
    // loop needs the EQ parameters to be numbered without gaps.
    for (int32_t i = pid::EQ; i <= pid::EQHighCut; ++i) storeNormalized(synth, i, engine::defaultNormalized(i));
    m = measureSound(synth, kind);
    const float* target = kKindTargets[kind];
    if (kind != kBass && std::max(m.bandDb[0] - target[0], m.bandDb[1] - target[1]) > 0.0f)
      storeNormalized(synth, pid::EQLowCut, lowCutNormalized(kind));
    if (eqPass(synth, m, kind)) {
      m = measureSound(synth, kind);
      // A second pass is worth its measurement only if the first one changed something.
      if (eqPass(synth, m, kind)) m = measureSound(synth, kind);
    }
  }

  if (m.sideMidDb[1] > -9.0f) storeNormalized(synth, pid::MonoLows, 1.0f);

  const float targetDb = kKindLoudness[kind];
  for (int32_t round = 0; round < 3; ++round) {
    m = measureSound(synth, kind);
    const SoundMeasure m2 = measureSound(synth, kind);
    // Levels are averaged as power, not in dB: -20 and -14 dB give about -16, not -17.
    double power = std::pow(10.0, m.loudnessDb / 10.0) + std::pow(10.0, m2.loudnessDb / 10.0);
    int32_t count = 2;
    float lowest = std::min(m.loudnessDb, m2.loudnessDb);
    float highest = std::max(m.loudnessDb, m2.loudnessDb);
    m.peak = std::max(m.peak, m2.peak);
    // Readings more than 1 dB apart call for up to two more, so a round takes two to four
    // measurements.
    for (int32_t extra = 0; extra < 2 && highest - lowest > 1.0f; ++extra) {
      const SoundMeasure more = measureSound(synth, kind);
      power += std::pow(10.0, more.loudnessDb / 10.0);
      lowest = std::min(lowest, more.loudnessDb);
      highest = std::max(highest, more.loudnessDb);
      m.peak = std::max(m.peak, more.peak);
      ++count;
    }
    m.loudnessDb = static_cast<float>(10.0 * std::log10(power / count));
    // The peak caps the gain: if the target asks for 4 dB but the peak is 0.9, only about 1.7 dB
    // is left before 1.1. The 0.001 floor avoids dividing by zero on silence.
    const float delta = std::min(targetDb - m.loudnessDb,
                                 20.0f * std::log10(1.1f / std::max(m.peak, 0.001f)));
    if (!std::isfinite(delta) || std::fabs(delta) < 0.25f) break;
    const float volumeDb = std::clamp(masterVolumeDb(synth) + delta, -30.0f, 12.0f);
    // After the third round nothing is measured again, so the returned values then describe the
    // sound before this last step.
    storeNormalized(synth, pid::MasterVolume, (volumeDb + 36.0f) / 48.0f);
  }
  return m;
}

int32_t varySound(engine::Synth& synth, int32_t kind, uint32_t seed) {
  kind = std::clamp(kind, 0, 5);
  JobRandom random;
  random.seed(seed);
  const std::vector<uint8_t> start = engine::Synth::writeState(synth);
  std::vector<uint8_t> best;
  float bestScore = 1e9f;
  int32_t candidates = 0;
  while (candidates < 3) {
    ++candidates;
    // Each candidate starts from the same state, so variations do not add up. The generator is not
    // reseeded, which is what makes the candidates differ.
    engine::Synth::readState(synth, start.data(), start.size(), nullptr, nullptr);
    varyParameters(synth, random, 1.5f);
    const float score = scoreSound(synth, measureSound(synth, kind), kind);
    if (score < bestScore) {
      best = engine::Synth::writeState(synth);
      bestScore = score;
    }
    if (score < 0.5f) break;
  }
  // Without a best (every score NaN) the load fails and the last candidate stays.
  engine::Synth::readState(synth, best.data(), best.size(), nullptr, nullptr);
  polishSound(synth, kind, false);
  return candidates;
}

void varyWithGuessedKind(engine::Synth& synth, uint32_t seed) {
  // The kind is guessed before varySound runs, so it reflects the original sound and not a
  // candidate.
  varySound(synth, guessSoundKind(synth), seed);
}

void polishWithGuessedKind(engine::Synth& synth) { polishSound(synth, guessSoundKind(synth), true); }
