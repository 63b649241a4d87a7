// Parameter access for the sound-design operations: every write goes through the
// engine's own conversions and lands as one atomic store, as any other writer's would.
#include "design/plain_values.h"

#include <algorithm>
#include <cmath>

#include "engine/params.h"
#include "engine/synth.h"

void storeNormalized(engine::Synth& synth, int32_t index, float normalized) {
  const float n = std::isnan(normalized) ? 0.0f : std::clamp(normalized, 0.0f, 1.0f);
  synth.params[index].store(n);
}

void storePlain(engine::Synth& synth, int32_t index, float plain) {
  storeNormalized(synth, index, engine::plainToNormalized(index, plain));
}

float plainValue(const engine::Synth& synth, int32_t index) {
  return engine::normalizedToPlain(index, synth.params[index].load());
}

float normalizedValue(const engine::Synth& synth, int32_t index) {
  return synth.params[index].load();
}

void storeAllDefaults(engine::Synth& synth) {
  for (int32_t i = 0; i < engine::kParamCount; ++i)
    storeNormalized(synth, i, engine::defaultNormalized(i));
}
