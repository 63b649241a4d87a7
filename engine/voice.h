// One of the engine's 48 voices and the note record it starts from. (Placeholder.)
#pragma once

#include <cstdint>

namespace engine {

// What a voice is started with; filled in by the hosts.
struct NoteInfo {
  float pitch = 6000.0f;  // cents, MIDI note x 100
  float cutoffMod = 0.0f;
  float resonanceMod = 0.0f;
  float gainLeft = 0.0f;
  float gainRight = 0.0f;
  float velocity = 0.78f;  // 0.78 is neutral
};

struct Voice {
  uint8_t active = 0;
};

}  // namespace engine
