// Small adapters between the voice and render code and neighbouring components
// (effects rack, morph shaper, sequencer) whose records grow over time: each
// hook does its work when the component carries the members it needs.
#pragma once

#include <cstdint>

namespace engine {

// The effects rack takes its target effect order at once, without the reorder fade.
template <class Rack>
void takeEffectOrderNow(Rack& fx)
{
    if constexpr (requires { fx.current[0]; fx.order[0]; fx.fade; }) {
        for (int k = 0; k < 7; ++k)
            fx.current[k] = fx.order[k];
        fx.fade = 1.0f;
    } else {
        (void)fx;
    }
}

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

// The effects rack over one control block.
template <class Rack, class Frame>
void runEffects(Rack& fx, float* left, float* right, int frames, const Frame& frame, double tempo)
{
    if constexpr (requires { fx.process(left, right, frames, frame, tempo); })
        fx.process(left, right, frames, frame, tempo);
    else
        (void)fx, (void)left, (void)right, (void)frames, (void)frame, (void)tempo;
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
