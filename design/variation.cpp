// Random variation and character of a sound, in normalized values on a private engine.
// The draws follow the rows' order exactly, so one seed always varies a sound the same way.
#include "design/variation.h"

#include <algorithm>

#include "design/job_random.h"
#include "design/plain_values.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace pid = engine::pid;

// Moves the parameters of a sound held in a Synth: values are read, shifted by random draws and
// stored back in place. varyParameters sends its rows through nudge, one draw per row that runs,
// while applyCharacter sets Shape macros through setShapeMacro, one draw per macro. Both use the
// caller's JobRandom, so adding, removing or skipping a row shifts the draws of what follows.
// paramGroup stands apart and sorts parameter numbers into groups. The names below must stay in
// the order of the SoundCharacter values.
const char* const kSoundCharacterNames[kSoundCharacterCount] = {
    "Any", "Warm", "Bright", "Dark", "Soft", "Punchy", "Dirty", "Huge", "Moving", "Organic"};

// The ranges do not overlap, so the order of the tests does not matter. Numbers 65, 70, 170 to 177
// and 184 match none and end as kGroupOther.
ParamGroup paramGroup(int32_t i) {
  auto in = [i](int32_t lo, int32_t hi) { return i >= lo && i <= hi; };
  if (in(0, 14) || in(71, 82) || in(107, 124) || in(139, 141)) return kGroupOscillators;
  if (in(16, 26) || i == 59 || i == 67 || i == 183) return kGroupFilter;
  if (i == 15 || in(27, 30) || i == 66) return kGroupAmpVoice;
  if (in(31, 35) || i == 68 || in(142, 156)) return kGroupLfos;
  if (in(36, 53) || i == 69 || in(83, 106) || in(127, 134) || i == 138 || in(157, 169))
    return kGroupEffects;
  if (in(54, 58) || i == 125 || i == 126 || in(178, 182)) return kGroupSequencer;
  if (in(60, 64) || in(135, 137)) return kGroupMorph;
  return kGroupOther;
}

namespace {

// One row of the variation: old + r x k x amount, kept within [min(old, low),
// max(old, high)] and 0..1.
void nudge(engine::Synth& synth, JobRandom& random, int32_t index, float k, float low, float high,
           float amount) {
  const float old = std::clamp(normalizedValue(synth, index), 0.0f, 1.0f);
  const float r = random.bipolar();
  float v = old + r * k * amount;
  // Widening the limits to include old means a value already outside a row's range is not pulled
  // back. With limits 0 to 0.6 and old at 0.9, the value may fall but not rise.
  v = std::clamp(v, std::min(old, low), std::max(old, high));
  storeNormalized(synth, index, v);
}

bool above(const engine::Synth& synth, int32_t index, float limit) {
  return normalizedValue(synth, index) > limit;
}

}  // namespace

void varyParameters(engine::Synth& synth, JobRandom& random, float amount) {
  auto row = [&](int32_t index, float k, float low, float high) {
    nudge(synth, random, index, k, low, high, amount);
  };
  row(pid::FilterCutoff, 0.06f, 0.3f, 1.0f);
  row(pid::FilterResonance, 0.08f, 0.0f, 0.6f);
  row(pid::FilterDrive, 0.1f, 0.0f, 1.0f);
  row(pid::FilterEnvelope, 0.06f, 0.3f, 0.85f);
  row(pid::FilterDecay, 0.05f, 0.0f, 1.0f);
  row(pid::FilterSustain, 0.12f, 0.0f, 1.0f);
  row(pid::VelocityToFilter, 0.1f, 0.0f, 0.7f);
  row(pid::AmpDecay, 0.05f, 0.0f, 1.0f);
  // A sustain at or near zero stays put, since a step up would make a sound that dies away hold.
  if (above(synth, pid::AmpSustain, 0.05f)) row(pid::AmpSustain, 0.1f, 0.0f, 1.0f);
  row(pid::AmpRelease, 0.04f, 0.0f, 0.75f);
  // This test is in plain units, unlike the normalized ones around it; an attack of 8 or less
  // keeps its onset.
  if (plainValue(synth, pid::AmpAttack) > 8.0f) row(pid::AmpAttack, 0.04f, 0.0f, 1.0f);

  for (int32_t o = 0; o < 3; ++o) {
    const engine::OscillatorParams& osc = engine::kOscillatorParams[o];
    // A silent oscillator stays silent and uses no draws. An audible one cannot be varied down to
    // 0, because its floor is the smaller of 0.12 and its old level.
    if (!above(synth, osc.level, 0.0f)) continue;
    row(osc.detune, 0.1f, 0.03f, 0.62f);
    row(osc.mix, 0.12f, 0.0f, 1.0f);
    row(osc.width, 0.15f, 0.0f, 1.0f);
    row(osc.level, 0.1f, 0.12f, 1.0f);
    if (osc.pulseWidth >= 0) row(osc.pulseWidth, 0.08f, 0.1f, 0.9f);
    if (above(synth, osc.separation, 0.0f)) row(osc.separation, 0.2f, 0.0f, 1.0f);
  }

  if (above(synth, pid::SubLevel, 0.0f)) row(pid::SubLevel, 0.12f, 0.0f, 1.0f);
  row(pid::Drift, 0.1f, 0.0f, 0.5f);
  for (int32_t mix : {pid::DistortionMix, pid::PhaserMix, pid::ChorusMix, pid::DelayMix, pid::ReverbMix})
    if (above(synth, mix, 0.0f)) row(mix, 0.1f, 0.05f, 0.7f);
  // From here to ReverbDamping the rows run even when the effect's mix is 0, so their draws do not
  // depend on which effects are on.
  row(pid::DistortionDrive, 0.12f, 0.0f, 1.0f);
  row(pid::PhaserRate, 0.08f, 0.0f, 1.0f);
  row(pid::ChorusRate, 0.05f, 0.0f, 1.0f);
  row(pid::ChorusDepth, 0.12f, 0.0f, 1.0f);
  row(pid::DelayFeedback, 0.1f, 0.0f, 0.7f);
  row(pid::ReverbSize, 0.12f, 0.0f, 1.0f);
  row(pid::ReverbDecay, 0.07f, 0.0f, 1.0f);
  row(pid::ReverbDamping, 0.12f, 0.0f, 1.0f);
  if (above(synth, pid::LFOToFilter, 0.0f)) row(pid::LFOToFilter, 0.08f, 0.0f, 1.0f);
  if (engine::choiceIndex(pid::LFOSync, normalizedValue(synth, pid::LFOSync)) == 0)
    row(pid::LFORate, 0.06f, 0.0f, 1.0f);
  if (engine::choiceIndex(pid::MorphMode, normalizedValue(synth, pid::MorphMode)) > 0) {
    row(pid::MorphAmount, 0.12f, 0.25f, 1.0f);
    row(pid::MorphGrain, 0.15f, 0.0f, 1.0f);
    row(pid::MorphSpeed, 0.08f, 0.0f, 1.0f);
  }
}

void setShapeMacro(engine::Synth& synth, JobRandom& random, int32_t param, float value) {
  // The old macro value is replaced, not nudged: a value of 0.7 lands between 0.58 and 0.82.
  const float v = std::clamp(value + 0.12f * random.bipolar(), -1.0f, 1.0f);
  storePlain(synth, param, v);
}

void applyCharacter(engine::Synth& synth, int32_t character, JobRandom& random) {
  auto macro = [&](int32_t param, float value) { setShapeMacro(synth, random, param, value); };
  switch (character) {
    case kCharacterWarm:
      macro(pid::ShapeTone, -0.35f);
      macro(pid::ShapeGrit, 0.18f);
      macro(pid::ShapeWeight, 0.2f);
      break;
    case kCharacterBright:
      macro(pid::ShapeTone, 0.4f);
      break;
    case kCharacterDark:
      macro(pid::ShapeTone, -0.75f);
      macro(pid::ShapeSpace, 0.15f);
      break;
    case kCharacterSoft:
      macro(pid::ShapeAttack, -0.5f);
      macro(pid::ShapeTone, -0.25f);
      macro(pid::ShapeGrit, -0.5f);
      break;
    case kCharacterPunchy:
      macro(pid::ShapeAttack, 0.7f);
      macro(pid::ShapeLength, -0.2f);
      break;
    case kCharacterDirty:
      macro(pid::ShapeGrit, 0.65f);
      break;
    case kCharacterHuge:
      macro(pid::ShapeWidth, 0.65f);
      macro(pid::ShapeWeight, 0.25f);
      macro(pid::ShapeSpace, 0.25f);
      // Wider stacks for thin oscillators; one with 7 or more voices keeps its own.
      for (int32_t o = 0; o < 3; ++o) {
        const engine::OscillatorParams& osc = engine::kOscillatorParams[o];
        // Writing the test as a negated less-than also skips a voice count that is not a number.
        if (!above(synth, osc.level, 0.0f) || !(plainValue(synth, osc.voices) < 7.0f)) continue;
        storePlain(synth, osc.voices, 9.0f);
        // Mix and detune are only ever raised: 0.5 and 0.1 become 0.75 and 0.28, while 0.8 and 0.3
        // stay. No draws are used here.
        if (plainValue(synth, osc.mix) < 0.6f) storePlain(synth, osc.mix, 0.75f);
        if (plainValue(synth, osc.detune) < 0.2f) storePlain(synth, osc.detune, 0.28f);
      }
      break;
    case kCharacterMoving:
      macro(pid::ShapeMotion, 0.7f);
      break;
    default:  // Any, and Organic, whose recording is chosen by the generator
      break;
  }
}
