// Choice of unison start phases for a new note: structured phase patterns are
// tried per stack and scored by how far the low harmonics' summed power strays
// from what random phases give on average, at the start and 50 ms and 120 ms on.
#pragma once

#include <cstdint>

#include "engine/oscillator.h"
#include "engine/random.h"
#include "engine/unison.h"

namespace engine {

struct PhaseStack {
    int32_t oscillator;     // 0, 1, 2
    int32_t set;            // 0 (A) or 1 (B)
    int32_t kind;           // WaveKind
    int32_t count;          // unison voices of the oscillator's layout
    float gainLeft;
    float gainRight;
    float detuneAmount;
    double frequency;       // Hz
    float pulseWidth;
    int32_t semitones;      // octave and semitone offset of the oscillator
};

// One draw: the next state read as a signed 32-bit integer.
inline int32_t drawSigned(uint32_t& s) { return int32_t(nextRandom(s)); }

// Places the phases of the given stacks (at most six) after the random phases
// have been drawn. P is the voice pitch in cents, strike the body strike level
// (-1 when none) and sustainShare that of the body model.
void placeStartPhases(OscUnison osc[3], uint32_t& phaseSeed, const PhaseStack* stacks, int stackCount,
                      const UnisonLayout* const layouts[3], float P, float strike, float sustainShare);

} // namespace engine
