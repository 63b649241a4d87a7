// Morph settings that suit the engine's current recording: a sustained one is
// looped, one that does not sustain plays as a stab, and a sustained one whose
// tone moves is followed faster and with less body.
#pragma once

namespace engine {
struct Synth;
}

// Writes Morph Mode, Amount (amount limited to 0..1), Speed, Tone Shift, Smooth,
// Body, Strike and Grain into the engine's parameters, each by atomic exchange.
void suggestMorphSettings(engine::Synth& engine, float amount);
