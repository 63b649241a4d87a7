// The note operations and the render stay free of allocation in every voice
// mode, with the mono step sequencer and with the arpeggiator, serially and on
// the worker pool: the hosts call the note operations on the audio thread.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/synth.h"
#include "tests/engine/counting_allocator.h"

using namespace engine;

namespace {

struct ModeCase {
    const char* name;
    float voiceMode;       // normalized "Voice Mode"
    float sequencer;       // normalized "Sequencer"
    float sequencerMode;   // normalized "Sequencer Mode": 0 Sequence, 1 Arpeggiator
};

NoteInfo noteAt(int midi)
{
    NoteInfo n;
    n.pitch = float(midi * 100);
    n.gainLeft = n.gainRight = 0.3f;
    return n;
}

} // namespace

TEST(RenderReview, NoteOperationsAndHandBacksRenderWithoutAllocating)
{
    const ModeCase cases[] = {
        {"mono", 0.5f, 0.0f, 0.0f},
        {"legato", 1.0f, 0.0f, 0.0f},
        {"mono sequence", 0.5f, 1.0f, 0.0f},
        {"legato sequence", 1.0f, 1.0f, 0.0f},
        {"poly arpeggiator", 0.0f, 1.0f, 1.0f},
    };
    for (const ModeCase& c : cases) {
        for (bool multi : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (multi ? " multicore" : " serial"));
            auto s = std::make_unique<Synth>();
            s->setSampleRate(48000.0);
            s->params[pid::VoiceMode].store(c.voiceMode);
            s->params[pid::Sequencer].store(c.sequencer);
            s->params[pid::SequencerMode].store(c.sequencerMode);
            s->params[pid::UnisonPhaseLock].store(0.4f);
            for (int a = 0; a < 3; ++a)
                s->params[kOscillatorParams[a].voices].store(1.0f);
            s->setMultiCore(multi);
            std::vector<float> l(1024), r(1024);
            s->render(l.data(), r.data(), 64);   // the first call may touch lazily built tables

            const long before = test_support::allocationCount();
            const int sizes[] = {1, 64, 333, 512, 1024, 17, 700, 48};
            for (int round = 0; round < 8; ++round) {
                for (int k = 0; k < 5; ++k)
                    s->startVoice((round * 5 + k) % kMaxVoices, noteAt(48 + 3 * k + round));
                s->render(l.data(), r.data(), sizes[round]);
                s->releaseVoice((round * 5 + 4) % kMaxVoices);   // the newest key
                s->render(l.data(), r.data(), 256);
                s->releaseVoice((round * 5 + 1) % kMaxVoices);   // a held key
                s->killVoice((round * 5 + 3) % kMaxVoices);
                s->render(l.data(), r.data(), sizes[7 - round]);
                for (int k = 0; k < 5; ++k)
                    s->releaseVoice((round * 5 + k) % kMaxVoices);
                s->render(l.data(), r.data(), 1024);
            }
            EXPECT_EQ(test_support::allocationCount() - before, 0);
        }
    }
}
