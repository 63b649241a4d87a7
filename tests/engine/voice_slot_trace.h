// Test fixture: an engine with a note script and a trace of every voice slot's
// state after each render call.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"

namespace engine::testing {

struct SlotState {
    uint8_t active, holder, released, releasePending;
    uint32_t order;
    int32_t keyIndex;
    float heardPitch;   // noteInfo.pitch + glideOffset
    int32_t ampStage;
    double ampLevel;
};

struct TraceStep {
    std::vector<SlotState> slots;   // all 48
};

class VoiceTrace {
public:
    explicit VoiceTrace(double rate = 48000.0) : synth(std::make_unique<Synth>())
    {
        synth->setSampleRate(rate);
    }

    void set(int param, float normalized) { synth->params[param].store(normalized); }
    void setPlain(int param, float plain) { synth->params[param].store(plainToNormalized(param, plain)); }

    static NoteInfo note(int midi, float gain = 0.5f)
    {
        NoteInfo n;
        n.pitch = float(midi * 100);
        n.gainLeft = gain;
        n.gainRight = gain;
        return n;
    }

    void on(int slot, int midi) { synth->startVoice(slot, note(midi)); }
    void off(int slot) { synth->releaseVoice(slot); }
    void kill(int slot) { synth->killVoice(slot); }

    // Renders `frames` and records the slots afterwards.
    void render(int frames)
    {
        left.resize(size_t(frames));
        right.resize(size_t(frames));
        synth->render(left.data(), right.data(), frames);
        TraceStep step;
        for (const Voice& v : synth->voices)
            step.slots.push_back({v.active, v.holder, v.released, v.releasePending, v.order, v.keyIndex,
                                  v.noteInfo.pitch + v.glideOffset, v.ampStage, v.ampLevel});
        trace.push_back(step);
    }

    const SlotState& slot(int s) const { return trace.back().slots[size_t(s)]; }

    // "S" sounding, "H" holder, "R" released, "P" release pending, "-" free, for slots 0..count-1.
    std::string states(int count) const
    {
        std::string out;
        for (int s = 0; s < count; ++s) {
            const SlotState& st = slot(s);
            char c = '-';
            if (st.active)
                c = st.holder ? 'H' : st.releasePending ? 'P' : st.released ? 'R' : 'S';
            out += c;
        }
        return out;
    }

    std::unique_ptr<Synth> synth;
    std::vector<float> left, right;
    std::vector<TraceStep> trace;
};

} // namespace engine::testing
