// The engine's entry point for installing a morph recording.
#include "engine/synth.h"

namespace engine {

void Synth::setMorphSource(const MorphSource& source) { installMorphSource(*this, source); }

}  // namespace engine
