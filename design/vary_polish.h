// Vary and Polish: a scored relative of the current sound, and the finishing EQ and
// loudness every job ends with; both judge the sound as the kind it is guessed to be.
#pragma once

#include <cstdint>

#include "design/measure.h"

namespace engine {
struct Synth;
}

struct FactoryBankView;

// The kind of the sound: a factory preset's kind by its exact name, else read from
// the voice mode, sub level, cutoff, attack and sustain.
int32_t guessSoundKind(const engine::Synth& synth);
int32_t guessSoundKind(const engine::Synth& synth, const FactoryBankView& bank);

// Up to three varied copies of the sound, the best kept, then level matching only.
// Returns how many candidates were rendered (a first one below 0.5 ends the search).
int32_t varySound(engine::Synth& synth, int32_t kind, uint32_t seed);
void varyWithGuessedKind(engine::Synth& synth, uint32_t seed);

// EQ reset, Low Cut, at most two cutting passes (with EQ), Mono Lows, then up to three
// rounds of level matching. Returns the last measurement.
SoundMeasure polishSound(engine::Synth& synth, int32_t kind, bool withEq);
void polishWithGuessedKind(engine::Synth& synth);

// Cuts one EQ band by 70 % of the excess, never beyond the largest cut; a flat band is
// first moved to the trouble frequency. Excess below 0.7 dB does nothing.
void cutEqBand(engine::Synth& synth, bool& changed, int32_t frequencyParam, int32_t gainParam,
               float frequencyHz, float excessDb, float largestCutDb);
