// The library's factory bank as the table the sound-design jobs draw their rows from.
// Rows are read only; their parameters are converted here exactly as the library does.
#include "design/factory_bank.h"

#include "engine/params.h"
#include "library/factory_presets.h"

namespace {
void applyLibraryRow(engine::Synth& synth, const FactoryBankView&, int32_t row) {
  applyFactoryPreset(synth, row);
}
}  // namespace

const FactoryBankView& factoryBank() {
  static const FactoryBankView bank{kFactoryPresets, kFactoryPresetCount, applyLibraryRow};
  return bank;
}

void factoryRowValues(const FactoryPresetRow& row, float values[]) {
  for (int32_t i = 0; i < engine::kParamCount; ++i) values[i] = engine::defaultNormalized(i);
  for (int64_t k = 0; k < row.valueCount; ++k) {
    const FactoryValue& v = row.values[k];
    if (v.param >= 0 && v.param < engine::kParamCount)
      values[v.param] = engine::plainToNormalized(v.param, v.value);
  }
  values[engine::pid::MasterVolume] = (row.levelDb + 36.0f) / 48.0f;
}
