// The demo sound of kz-snapshot: every page has something live to show.
#include "tools/kz-snapshot/demo_state.h"

#include <cmath>
#include <vector>

#include "engine/controllers.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "panel/param_values.h"

namespace kzsnapshot {

namespace pid = engine::pid;

namespace {

void setPlain(engine::Synth& synth, int32_t p, float plain) { synth.params[p].store(paramToNormalized(p, plain)); }

}  // namespace

void applyDemoSound(engine::Synth& synth) {
    // Sequencer on, twelve steps of a pattern with accents, rests and a slide.
    synth.params[pid::Sequencer].store(1.0f);
    setPlain(synth, pid::SequencerLength, 12.0f);
    static const int32_t kNotes[16] = {64, 67, 71, 76, 64, 59, 62, 88, 64, 40, 69, 71, 64, 67, 52, 76};
    for (int32_t c = 0; c < 16; ++c) {
        const uint32_t on = (c % 4 == 3) ? 0u : 1u;
        const uint32_t slide = (c == 5 || c == 10) ? 2u : 0u;
        const uint32_t velocity = static_cast<uint32_t>(90 + (c * 37) % 166);
        synth.steps[c].store(on | slide | (static_cast<uint32_t>(kNotes[c]) << 8) | (velocity << 16));
    }
    // EQ on with a raised bell.
    synth.params[pid::EQ].store(1.0f);
    setPlain(synth, pid::EQBell1Gain, 6.0f);
    // Distortion and compressor in use.
    synth.params[pid::DistortionDrive].store(0.55f);
    synth.params[pid::DistortionMix].store(0.4f);
    synth.params[pid::CompMix].store(0.6f);
    // Morph Stab.
    synth.params[pid::MorphMode].store(0.5f);
    synth.params[pid::MorphAmount].store(0.5f);
    // A unison stack on oscillator 1.
    setPlain(synth, pid::Osc1Voices, 7.0f);
    setPlain(synth, pid::Osc1Stack, 1.0f);
    // Oscillator 2 plays a drawn wave.
    std::vector<float> wave(512);
    for (int32_t i = 0; i < 512; ++i) {
        const double t = (i + 0.5) / 512.0;
        wave[i] = static_cast<float>(0.7 * std::sin(6.283185307179586 * t) + 0.25 * std::sin(6.283185307179586 * 3 * t));
    }
    synth.drawnWaves[1].set(wave.data());
    synth.params[pid::Osc2Wave].store(1.0f);
    synth.params[pid::Osc2Level].store(0.6f);
}

void playDemoNotes(engine::Synth& synth) {
    static const int32_t kHeld[3] = {60, 64, 67};
    for (int32_t i = 0; i < 3; ++i) {
        engine::NoteInfo info;
        info.pitch = static_cast<float>(kHeld[i] * 100);
        info.gainLeft = info.gainRight = 0.55f;
        info.velocity = 0.8f;
        synth.noteInfo[i] = info;
        synth.startVoice(i, info);
        synth.heldKeys[kHeld[i] >> 5].fetch_or(1u << (kHeld[i] & 31));
    }
    const int32_t frames = static_cast<int32_t>(std::lround(synth.control.sampleRate));
    std::vector<float> left(512), right(512);
    for (int32_t done = 0; done < frames; done += 512) synth.render(left.data(), right.data(), std::min(512, frames - done));
    // A controller message through the mapping: the editor shows what it heard.
    engine::applyControllerMapping(synth, 74, 0.7f, true);
}

}  // namespace kzsnapshot
