// The render path never allocates: the counting replacement of the global
// allocation functions watches a run of note starts, releases and renders,
// serial and on the worker pool.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/synth.h"
#include "tests/support/test_allocator.h"

using namespace engine;

TEST(RenderAllocation, NoteScriptRendersWithoutAllocating)
{
    for (bool multi : {false, true}) {
        auto s = std::make_unique<Synth>();
        s->setSampleRate(48000.0);
        for (int a = 0; a < 3; ++a) {
            s->params[kOscillatorParams[a].voices].store(1.0f);
            s->params[kOscillatorParams[a].level].store(0.7f);
        }
        s->params[pid::ReverbMix].store(0.3f);
        s->params[pid::DelayMix].store(0.2f);
        s->setMultiCore(multi);
        std::vector<float> l(1024), r(1024);
        s->render(l.data(), r.data(), 64);   // the first call may touch lazily built tables

        const long before = test_support::allocationCount();
        const int sizes[] = {1, 64, 333, 512, 1024, 17};
        for (int round = 0; round < 6; ++round) {
            for (int v = 0; v < 12; ++v) {
                NoteInfo n;
                n.pitch = float(4000 + 150 * v + 100 * round);
                n.gainLeft = n.gainRight = 0.2f;
                s->startVoice((round * 12 + v) % kMaxVoices, n);
            }
            s->render(l.data(), r.data(), sizes[round]);
            for (int v = 0; v < 6; ++v)
                s->releaseVoice((round * 12 + v) % kMaxVoices);
            s->render(l.data(), r.data(), 1024);
            s->killVoice((round * 12 + 7) % kMaxVoices);
        }
        EXPECT_EQ(test_support::allocationCount() - before, 0) << (multi ? "multicore" : "serial");
    }
}
