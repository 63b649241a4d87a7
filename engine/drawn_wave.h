// Drawn single-cycle waves. (Placeholder until the band-limited tables land.)
#pragma once

#include <mutex>

namespace engine {

struct DrawnWave {
  std::mutex lock;
  void init() {}
  void release() {}
};

}  // namespace engine
