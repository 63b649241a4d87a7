// The per-voice step sequencer: every sounding voice steps through the pattern in time with
// the tempo, gating its envelopes, transposing its pitch and setting its level; in Mono and
// Legato the one sounding voice can also walk through the held keys.
#include <algorithm>
#include <cmath>

#include "engine/params.h"
#include "engine/sequencer.h"
#include "engine/synth.h"

namespace engine {

StepTime splitStepPosition(double position, double swing) {
  // The position is a sum of per-block increments: a step that is due within the rounding of
  // that sum counts as begun, so step changes land on the block their frame computes.
  StepTime t;
  const double whole = std::floor(position + kStepTolerance);
  t.n = int64_t(whole);
  t.f = std::max(0.0, position - whole);
  // Odd steps come late: until swing has passed, the previous (even) step still runs.
  if ((t.n & 1) != 0 && t.f < swing - kStepTolerance) {
    t.n -= 1;
    t.f += 1.0;
  }
  if ((t.n & 1) != 0) {
    t.s = -swing;
    t.f = std::max(0.0, t.f - swing);
  } else {
    t.s = swing;
  }
  return t;
}

double stepsPerFrame(int32_t rateIndex, double tempo, double sampleRate) {
  const int32_t r = rateIndex < 0 ? 0 : (rateIndex > 5 ? 5 : rateIndex);
  return tempo / 60.0 * double(kStepsPerBeat[r]) / sampleRate;
}

FitChoice fitChord(const float* pitches, int32_t count, float t) {
  if (count < 2) return {0, t};
  bool onePitchClass = true;
  for (int32_t k = 1; k < count && onePitchClass; ++k) {
    const float octaves = (pitches[k] - pitches[0]) / 1200.0f;
    if (std::fabs(octaves - std::round(octaves)) > 0.025f) onePitchClass = false;
  }
  if (onePitchClass) return {0, t};

  const float target = pitches[0] + t;
  FitChoice best{0, 0.0f};
  float bestDistance = INFINITY;
  for (int32_t k = 0; k < count; ++k) {
    const float o = std::round((target - pitches[k]) / 1200.0f);
    for (int32_t d = -1; d <= 1; ++d) {
      const float offset = (o + float(d)) * 1200.0f;
      const float candidate = pitches[k] + offset;
      const float distance = std::fabs(candidate - target);
      const bool towardT = t > 0.0f ? candidate > target : candidate < target;
      if (distance < bestDistance - 1.0f ||
          (std::fabs(distance - bestDistance) <= 1.0f && towardT)) {
        bestDistance = distance;
        best = {k, offset};
      }
    }
  }
  return best;
}

// ---- the voice's sequencer --------------------------------------------------------------

namespace {

// "Sequencer Keys" choices.
enum KeysMode : int32_t { kKeysUp = 0, kKeysDown, kKeysUpDown, kKeysAsPlayed, kKeysRandom, kKeysLast };

int32_t plainIndex(const ControlFrame& f, int index, int32_t top) {
  const long v = std::lround(f.plain[index]);
  return int32_t(std::clamp<long>(v, 0, top));
}

bool wholeOctaves(int32_t semitones) { return semitones % 12 == 0; }

// The voice plays this held key from now on.
void playKey(Voice& v, const SequencerKey& key) {
  if (v.keyIndex != key.voice || v.keyOrder != key.order) {
    v.keyIndex = key.voice;
    v.keyOrder = key.order;
    v.keyChanged = 1;
  }
}

}  // namespace

int32_t previousKeyIndex(const Voice& v, const SequencerKey* keys, int32_t count, int32_t cur) {
  if (cur >= 0) return cur - 1;
  int32_t found = -1;
  for (int32_t i = 0; i < count; ++i)
    if (keys[i].pitch < v.lastKey.pitch) found = i;
  return found;
}

float Voice::pickSequencerNote(const SequencerKey* keys, int32_t count, const ControlFrame& f,
                               int32_t stepIndex, int32_t length) {
  count = std::clamp(count, 0, kMaxVoices);
  const uint32_t previousNewest = keyWalkOrder;
  uint32_t newest = 0;
  for (int32_t i = 0; i < count; ++i) newest = std::max(newest, keys[i].order);
  keyWalkOrder = newest;

  const auto& st = f.steps[stepIndex];
  const float t = float(st.semitones) * 100.0f;
  if (count <= 0) return t;
  if (count == 1) {
    playKey(*this, keys[0]);
    keyWalking = 1;
    lastKey = keys[0];
    return t;
  }

  const bool fit = f.plain[pid::SequencerFitChord] > 0.5f;
  if (fit && !wholeOctaves(st.semitones)) {
    float pitches[kMaxVoices];
    for (int32_t i = 0; i < count; ++i) pitches[i] = keys[i].pitch;
    const FitChoice choice = fitChord(pitches, count, t);
    playKey(*this, keys[choice.index]);
    return choice.cents;
  }

  const int32_t mode = plainIndex(f, pid::SequencerKeys, 5);
  if (stepIndex == 0 && mode <= kKeysAsPlayed) {
    // Each pattern cycle starts the walk afresh when it has a step for every key.
    int32_t onSteps = 0;
    for (int32_t i = 0; i < length; ++i)
      if (f.steps[i].on && (!fit || wholeOctaves(f.steps[i].semitones))) ++onSteps;
    if (onSteps >= count) keyWalking = 0;
  }

  int32_t cur = -1;
  if (keyWalking)
    for (int32_t i = 0; i < count; ++i)
      if (keys[i].order == lastKey.order) cur = i;
  int32_t newKeys = 0, newIndex = -1;
  for (int32_t i = 0; i < count; ++i)
    if (keys[i].order > previousNewest) {
      ++newKeys;
      newIndex = i;
    }

  // The index above the current key (or above the last pitch when it is gone), -1 at the top.
  auto nextUp = [&]() -> int32_t {
    if (cur >= 0) return cur + 1 < count ? cur + 1 : -1;
    for (int32_t i = 0; i < count; ++i)
      if (keys[i].pitch > lastKey.pitch) return i;
    return -1;
  };

  int32_t chosen = 0;
  if (count == 2 && newKeys == 1 && previousNewest != 0) {
    chosen = newIndex;
  } else {
    switch (mode) {
      case kKeysUp: {
        if (!keyWalking) break;
        const int32_t up = nextUp();
        chosen = up >= 0 ? up : 0;
        break;
      }
      case kKeysDown: {
        chosen = count - 1;
        if (!keyWalking) break;
        const int32_t down = previousKeyIndex(*this, keys, count, cur);
        if (down >= 0) chosen = down;
        break;
      }
      case kKeysUpDown: {
        if (!keyWalking) {
          walkDirection = 1;
          break;
        }
        if (walkDirection >= 0) {
          const int32_t up = nextUp();
          if (up >= 0) {
            chosen = up;
          } else {
            walkDirection = -1;
            chosen = std::max(0, previousKeyIndex(*this, keys, count, cur));
          }
        } else {
          const int32_t down = previousKeyIndex(*this, keys, count, cur);
          if (down >= 0) {
            chosen = down;
          } else {
            walkDirection = 1;
            const int32_t up = nextUp();
            chosen = up >= 0 ? up : 0;
          }
        }
        break;
      }
      case kKeysAsPlayed: {
        int32_t oldest = 0;
        for (int32_t i = 1; i < count; ++i)
          if (keys[i].order < keys[oldest].order) oldest = i;
        chosen = oldest;
        if (!keyWalking) break;
        int32_t after = -1;
        for (int32_t i = 0; i < count; ++i)
          if (keys[i].order > lastKey.order && (after < 0 || keys[i].order < keys[after].order)) after = i;
        if (after >= 0) chosen = after;
        break;
      }
      case kKeysRandom: {
        const int32_t r = int32_t(nextRandom(phaseSeed));
        const double u = double(r) / 2147483648.0 / 2.0 + 0.5;
        chosen = std::min(count - 1, int32_t(std::floor(double(count) * u)));
        if (keyWalking && chosen == cur) chosen = (cur + 1) % count;
        break;
      }
      default: {  // Last key: the newest
        for (int32_t i = 1; i < count; ++i)
          if (keys[i].order > keys[chosen].order) chosen = i;
        break;
      }
    }
  }
  keyWalking = 1;
  lastKey = keys[chosen];
  playKey(*this, keys[chosen]);
  return t;
}

void Voice::stepSequencer(int32_t frames, const ControlFrame& f, const SequencerKey* keys,
                          int32_t keyCount) {
  if (!(f.plain[pid::Sequencer] > 0.5f)) {
    if (sequencerWasOn) {
      // Switched off: a closed gate opens again so the held note sounds.
      sequencerWasOn = 0;
      slideOn = 0;
      stepFilterDepth = 1.0f;
      slideTarget = 0.0f;
      stepLevelTarget = 1.0f;
      if (ampStage == kStageRelease) {
        ampStage = kStageAttack;
        filterEnvStage = kStageAttack;
      }
    }
    return;
  }
  sequencerWasOn = 1;
  const int32_t length = int32_t(std::clamp<long>(std::lround(f.plain[pid::SequencerLength]), 1, 16));
  const double swing = double(f.plain[pid::SequencerSwing]) / 100.0;
  const double perBeat = double(kStepsPerBeat[plainIndex(f, pid::SequencerRate, 5)]);
  keyCount = std::clamp(keyCount, 0, kMaxVoices);
  if (keyCount == 0) keys = nullptr;

  const StepTime at = splitStepPosition(stepPosition, swing);
  const int32_t index = int32_t(at.n % length);
  const auto& st = f.steps[index];
  if (at.n == int64_t(currentStep)) {
    if (st.on) {
      if (at.n == 0 && keys != nullptr && plainIndex(f, pid::SequencerKeys, 5) <= kKeysUpDown) {
        // A chord played slightly unevenly still starts the walk on its lowest (or highest) key.
        bool newer = false;
        for (int32_t i = 0; i < keyCount; ++i)
          if (keys[i].order > keyWalkOrder) newer = true;
        if (newer && stepPosition < f.tempo * 0.03 / 60.0 * perBeat) {
          // The walk starts afresh from the Keys order, not from the newest key.
          keyWalking = 0;
          keyWalkOrder = 0;
          slideOn = 0;
          slideTarget = pickSequencerNote(keys, keyCount, f, 0, length);
        }
      }
      const auto& next = f.steps[(at.n + 1) % length];
      const bool open = (next.on && next.tie) ||
                        at.f <= double(f.plain[pid::SequencerGate]) / 100.0 * (1.0 + at.s) + kStepTolerance;
      if (!open) {
        ampStage = kStageRelease;
        filterEnvStage = kStageRelease;
      }
    }
  } else if (st.on) {
    const bool tie = currentStep >= 0 && st.tie && ampStage != kStageRelease;
    currentStep = int32_t(at.n);
    slideTarget = keys != nullptr ? pickSequencerNote(keys, keyCount, f, index, length)
                                  : float(st.semitones) * 100.0f;
    slideOn = tie ? 1 : 0;
    stepLevelTarget = 0.25f + 0.9375f * st.velocity;
    stepFilterDepth = 2.0f * (st.velocity - 0.8f) + 1.0f;
    if (!tie) {
      ampStage = kStageAttack;
      filterEnvStage = kStageAttack;
      stepRetrigger = 1;
    }
  } else {
    currentStep = int32_t(at.n);
    ampStage = kStageRelease;
    filterEnvStage = kStageRelease;
  }
  // Once the step number reaches the wrap, the step and the position step back together, so
  // the current step stays a real one (a tie into the next step still counts).
  if (currentStep >= kStepWrap) {
    currentStep -= kStepWrap;
    stepPosition -= double(kStepWrap);
  }
  // A tempo that is not a positive finite number holds the pattern where it is.
  const double advance = double(frames) * f.tempo / 60.0 * perBeat / f.sampleRate;
  if (advance > 0.0 && advance < 1e6) {
    if (stepPosition == 0.0) stepCarry = 0.0;  // a fresh start owes nothing
    addCompensated(stepPosition, stepCarry, advance);
  }
}

}  // namespace engine
