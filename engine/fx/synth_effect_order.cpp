#include "engine/synth.h"

namespace engine {

// Publishes a new effect order with one atomic store; anything but a
// permutation of 0..6 is ignored and the previous order stays.
void Synth::setEffectOrder(const uint8_t order[7]) { fx.setOrder(order); }

}  // namespace engine
