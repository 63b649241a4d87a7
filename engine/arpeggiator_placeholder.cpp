// Placeholder engine hooks of the arpeggiator and step sequencer: no arpeggiator
// runs yet. Delete this file when the real Synth::arpNoteOn, Synth::stopSequencer
// and Synth::clockArpeggiator are part of the engine.
#include "engine/synth.h"

namespace engine {

void Synth::arpNoteOn(int32_t slot) { (void)slot; }
void Synth::stopSequencer() { arpRunning = 0; }
void Synth::clockArpeggiator() {}

} // namespace engine
