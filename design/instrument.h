// The instrument builder: one of six finished instruments built from scratch around
// the morph recording, fitted to it, polished and named after it.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
struct Synth;
}

enum InstrumentType : int32_t {
  kInstrumentBass = 0,
  kInstrumentKeys = 1,
  kInstrumentPluck = 2,
  kInstrumentLead = 3,
  kInstrumentPad = 4,
  kInstrumentDrone = 5,
};
constexpr int32_t kInstrumentTypeCount = 6;

// The kind each type is polished as.
extern const int32_t kInstrumentKinds[kInstrumentTypeCount];
// The Morph Amount handed to the morph suggestions.
extern const float kInstrumentMorphAmount[kInstrumentTypeCount];
// The word that ends the sound's name; also the type names.
extern const char* const kInstrumentWords[kInstrumentTypeCount];

struct InstrumentOverride {
  int32_t param;
  float plain;  // percent as the stored fraction, choices as their index
};

// A type's settings in the order they are applied; built once per process (empty for a
// type that does not exist).
const std::vector<InstrumentOverride>& instrumentOverrides(int32_t type);

// Replaces parameters, steps, effect order and name; keeps the morph recording, the
// drawn waves, Pitch Bend Range and Mod Wheel Target. A type outside 0..5 changes nothing.
void buildInstrumentFromRecording(engine::Synth& synth, int32_t type);

// "%.22s %s" of the recording's name and the word, the 22 bytes moved back to a UTF-8
// character boundary, into the engine's 32-byte name.
void writeInstrumentName(engine::Synth& synth, const char* recordingName, const char* word);
