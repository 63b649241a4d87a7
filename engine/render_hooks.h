// Small adapters between the voice and render code and neighbouring components
// (morph shaper, sequencer) whose records grow over time: each
// hook does its work when the component carries the members it needs.
#pragma once

#include <cstdint>

namespace engine {

// The morph shaper plays its recording again from the start.
template <class Shaper>
void restartMorphPlayback(Shaper& shaper)
{
    if constexpr (requires { shaper.position; shaper.retrigger; }) {
        shaper.position = 0;
        shaper.retrigger = 1;
    } else {
        (void)shaper;
    }
}

} // namespace engine

namespace engine {

// The body model a morph slot carries, or none.
template <class Slot>
auto morphSlotBody(const Slot& slot)
{
    if constexpr (requires { slot.body.get(); })
        return slot.body.get();
    else if constexpr (requires { slot.source.body.get(); })
        return slot.source.body.get();
    else
        return ((void)slot, nullptr);
}

// The morph spectral shaper over one control block.
template <class Shaper, class Slot>
void runMorphShaper(Shaper& shaper, float* left, float* right, int frames, const Slot& slot, int mode,
                    const float* plain)
{
    if constexpr (requires { shaper.process(left, right, frames, slot, mode, plain[0], plain[0], plain[0], plain[0],
                                            plain[0]); }) {
        shaper.process(left, right, frames, slot, mode, plain[61], plain[62], plain[63], plain[64], plain[137]);
    } else {
        (void)shaper, (void)left, (void)right, (void)frames, (void)slot, (void)mode, (void)plain;
    }
}

// A sequencer step retrigger in this block restarts the shaper's playback (Stab mode).
template <class Shaper>
void retriggerMorphShaper(Shaper& shaper)
{
    restartMorphPlayback(shaper);
}

// The voice's step sequencer for one block.
template <class V, class Frame, class Key>
void runStepSequencer(V& v, int frames, const Frame& frame, const Key* keys, int keyCount)
{
    if constexpr (requires { v.stepSequencer(frames, frame, keys, keyCount); })
        v.stepSequencer(frames, frame, keys, keyCount);
    else
        (void)v, (void)frames, (void)frame, (void)keys, (void)keyCount;
}

} // namespace engine
