// Per-block control snapshot. (Placeholder: the control update fills it in.)
#pragma once

#include <cstdint>

#include "engine/params.h"

namespace engine {

struct ControlFrame {
  float plain[kParamCount] = {};
  double sampleRate = 44100.0;
  double tempo = 120.0;
};

}  // namespace engine
