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

}  // namespace engine
