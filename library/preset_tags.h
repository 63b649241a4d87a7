// The tags of a preset: its role (sound kind), style words, sounds-like word
// and whether it plays a sequence.
#pragma once

#include <cstdint>

// The six roles of a sound: 0 Bass, 1 Synth, 2 Lead, 3 Pad, 4 Plucks, 5 FX & Risers.
enum SoundKind : int32_t {
    kSoundBass = 0,
    kSoundSynth = 1,
    kSoundLead = 2,
    kSoundPad = 3,
    kSoundPlucks = 4,
    kSoundFx = 5,
};

struct PresetTags {
    int32_t kind = -1;        // SoundKind 0..5, -1 none
    uint32_t styles = 0;      // bit i: style word i of 16
    int32_t soundsLike = -1;  // 0..9, -1 none
    bool isSequence = false;
};
