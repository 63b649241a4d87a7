// Morph recordings, body models and the spectral shaper. (Placeholder.)
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct BodyModel {};

struct MorphSource {
  std::string name;
  std::shared_ptr<const BodyModel> body;
};

struct MorphSlot {
  MorphSource source;
};

struct MorphShaper {
  float sampleRate = 44100.0f;
  uint8_t prepared = 0;
  float amount = 0.0f;
  float fade = 0.0f;
  float toneShift = 99.0f;
  std::atomic<float> playhead{0.0f};
  void prepare() { prepared = 1; }
  // Clears the playback memory: amount, fade, band states, meters.
  void clearPlayback() { amount = 0.0f; fade = 0.0f; }
};

MorphSource builtInRecording(int row);

}  // namespace engine
