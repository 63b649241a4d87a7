/*
 * Keeps a morph source under a lock; built-in recordings come back empty.
 */
#include "engine/synth.h"

namespace engine {

MorphSource builtInRecording(int) { return MorphSource{}; }

void Synth::setMorphSource(const MorphSource& source) {
  std::lock_guard<std::mutex> guard(morphSourceLock);
  morphSource = source;
}

}  // namespace engine
