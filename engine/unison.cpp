#include "engine/synth.h"

namespace engine {

// Minimal stand-in until the unison layout builder lands: every oscillator reads the
// first slot of its ring.
void Synth::updateUnisonLayout(int32_t oscillator, float smoothing, int32_t frames) {
  (void)smoothing;
  (void)frames;
  control.layouts[oscillator] = &unisonLayoutRing[oscillator].slots[0];
}

}  // namespace engine
