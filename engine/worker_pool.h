// Engine worker threads. (Placeholder.)
#pragma once

namespace engine {

struct WorkerPool {
  void stop() {}
};

}  // namespace engine
