// Parameter access for the sound-design operations on their private engines: plain
// values limited to the parameter's range, stored normalized with an atomic store.
#pragma once

#include <cstdint>

namespace engine {
struct Synth;
}

// Stores a normalized value limited to 0..1 (a NaN stores 0).
void storeNormalized(engine::Synth& synth, int32_t index, float normalized);

// Limits the plain value to the parameter's range, converts it by its kind (a choice
// is rounded to the nearest index) and stores it.
void storePlain(engine::Synth& synth, int32_t index, float plain);

// The stored value, limited to 0..1 and converted to the parameter's plain unit.
float plainValue(const engine::Synth& synth, int32_t index);

// The stored normalized value as it is.
float normalizedValue(const engine::Synth& synth, int32_t index);

// Every parameter back to its default.
void storeAllDefaults(engine::Synth& synth);
