// Which engine voice a host's new note takes: the lowest silent one, else one taken
// from a sounding note. The standalone, VST 3 and FL Studio note layers share it.
#pragma once

#include <cstdint>

namespace engine {

struct Synth;

// The lowest voice that does not sound; -1 when all 48 do.
int32_t lowestSilentVoice(const Synth& synth);
// The voice to take when all sound: the smallest key (0 when released, else 2^33)
// + the voice's start order, so released voices go first, then the oldest; the
// lowest index on ties.
int32_t voiceToSteal(const Synth& synth);

}  // namespace engine
