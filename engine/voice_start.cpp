#include "engine/synth.h"

namespace engine {

// Placeholders until voice start and release land.
void Synth::startVoice(int32_t voice, const NoteInfo& note) {
  if (voice < 0 || voice >= kMaxVoices) return;
  noteInfo[voice] = note;
}
void Synth::releaseVoice(int32_t) {}
void Synth::killVoice(int32_t voice) {
  if (voice < 0 || voice >= kMaxVoices) return;
  voices[voice].active = 0;
}

}  // namespace engine
