// The hosts' voice choice for a new note: a silent voice first, else the released
// or oldest sounding one.
#include "engine/voice_choice.h"

#include "engine/synth.h"

namespace engine {

int32_t lowestSilentVoice(const Synth& synth)
{
    for (int32_t v = 0; v < kMaxVoices; ++v)
        if (!synth.voices[v].active)
            return v;
    return -1;
}

int32_t voiceToSteal(const Synth& synth)
{
    uint64_t best = ~uint64_t(0);
    int32_t victim = 0;
    for (int32_t v = 0; v < kMaxVoices; ++v) {
        const Voice& voice = synth.voices[v];
        const uint64_t key = (voice.released ? 0 : (uint64_t(1) << 33)) + voice.order;
        if (key < best) {
            best = key;
            victim = v;
        }
    }
    return victim;
}

}  // namespace engine
