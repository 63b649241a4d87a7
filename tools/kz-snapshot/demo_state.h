// The sound kz-snapshot paints unless --plain: held notes after a second of
// sound, a sequencer pattern, the EQ with a bell, distortion and compressor in
// use, Morph Stab, a unison stack, a drawn wave and a controller message.
#pragma once

namespace engine {
struct Synth;
}

namespace kzsnapshot {

// The sound settings of the demo (before any note sounds).
void applyDemoSound(engine::Synth& synth);
// Holds notes 60, 64 and 67 as a host does (voices started, held keys set),
// renders one second at the engine's rate and feeds one controller message.
void playDemoNotes(engine::Synth& synth);

}  // namespace kzsnapshot
