// Unison stack layouts. (Placeholder.)
#pragma once

#include <cstdint>

namespace engine {

struct UnisonLayout {
  int32_t voices = 1;
};

}  // namespace engine
