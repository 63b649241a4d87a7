#include <algorithm>

#include "engine/synth.h"

namespace engine {

// Placeholder render: silence until the voices land.
void Synth::render(float* left, float* right, int32_t frames) {
  if (frames <= 0) return;
  std::fill(left, left + frames, 0.0f);
  std::fill(right, right + frames, 0.0f);
}

// Placeholder until the worker pool is wired in: records the wish, starts no thread.
void Synth::setMultiCore(bool on) { multiCore = on ? 1 : 0; }

bool Synth::anyVoiceActive() const {
  for (const Voice& v : voices)
    if (v.active) return true;
  return false;
}

}  // namespace engine
