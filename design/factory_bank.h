// The factory rows the sound-design jobs build from, seen as one table: the real bank,
// or in tests a small table of rows of the same kind.
#pragma once

#include <cstdint>

namespace engine {
struct Synth;
}
struct FactoryPresetRow;

struct FactoryBankView {
  const FactoryPresetRow* rows = nullptr;
  int32_t count = 0;  // rows[0] is "Init" and never a candidate
  // Writes a row's steps, effect order, recording, harmonic wave and name.
  void (*applyRow)(engine::Synth& synth, const FactoryBankView& bank, int32_t row) = nullptr;
};

// The library's factory bank.
const FactoryBankView& factoryBank();

// A row's 185 normalized values: the defaults, then its settings, then its level as
// Master Volume.
void factoryRowValues(const FactoryPresetRow& row, float values[]);
