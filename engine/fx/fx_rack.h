// The effects rack. (Placeholder until the effects land.)
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

struct FxRack {
  std::atomic<uint32_t> order{0x05643210u};
  std::atomic<int32_t> compSolo{-1};
  float sampleRate = 44100.0f;
  void setSampleRate(double rate) { sampleRate = static_cast<float>(rate); reset(); }
  void reset() {}
  void release() {}
};

}  // namespace engine
