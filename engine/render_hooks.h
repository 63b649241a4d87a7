// Small adapter between the render code and the step sequencer while its
// per-voice step runs elsewhere: the hook does its work when the voice record
// carries the sequencer's step method.
#pragma once

namespace engine {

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
