// The note operations and the render stay free of allocation in every voice
// mode, with the mono step sequencer and with the arpeggiator, serially and on
// the worker pool: the hosts call the note operations on the audio thread.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "tests/support/test_allocator.h"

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

// A bad value in one channel alone, with the tone stage and Mono Lows off so
// nothing mixes it into the other channel, leaves neither channel and latches
// no state.
TEST(RenderReview, BadSampleInOneChannelAloneNeverLeaves)
{
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 2e6f};
    for (int channel = 0; channel < 2; ++channel) {
        for (float b : bad) {
            SCOPED_TRACE(::testing::Message() << "channel " << channel << " value " << b);
            auto s = std::make_unique<Synth>();
            std::vector<float> l(256), r(256);
            for (int k = 0; k < 256; ++k) {
                l[size_t(k)] = 0.5f * std::sin(0.07f * float(k));
                r[size_t(k)] = 0.25f * std::sin(0.05f * float(k));
            }
            (channel == 0 ? l : r)[10] = b;
            float pl = 0.0f, pr = 0.0f;
            s->outputStage(l.data(), r.data(), 256, 0.0f, pl, pr);
            for (int k = 0; k < 256; ++k) {
                ASSERT_TRUE(std::isfinite(l[size_t(k)]) && std::isfinite(r[size_t(k)])) << "at " << k;
                ASSERT_LT(std::fabs(l[size_t(k)]), 1.5f);
                ASSERT_LT(std::fabs(r[size_t(k)]), 1.5f);
            }
            EXPECT_TRUE(std::isfinite(s->dcState[0]) && std::isfinite(s->dcState[1]));
            EXPECT_TRUE(std::isfinite(s->limiterEnvelope));
            EXPECT_TRUE(std::isfinite(pl) && std::isfinite(pr));
        }
    }
}

// A tone gain that stopped being a number returns to its neutral value: low
// and high 1, weight 0, width 1.
TEST(RenderReview, NonFiniteToneGainsReturnToNeutral)
{
    for (int macro : {0, 1, 4}) {   // Tone, Weight, Width
        SCOPED_TRACE(macro);
        auto s = std::make_unique<Synth>();
        s->shapeMacros[macro] = std::numeric_limits<float>::quiet_NaN();
        s->macrosActive = 1;
        std::vector<float> l(64, 0.1f), r(64, -0.1f);
        float pl = 0.0f, pr = 0.0f;
        s->outputStage(l.data(), r.data(), 64, 0.0f, pl, pr);
        EXPECT_EQ(s->toneGains[0], 1.0f);
        EXPECT_EQ(s->toneGains[1], 1.0f);
        EXPECT_EQ(s->toneGains[2], 0.0f);
        EXPECT_EQ(s->toneGains[3], 1.0f);
    }
}

// A voice that plays the key of another slot looks at that slot only while it
// is a holder; a slot that sounds in another worker's pair (and may end there)
// is not read. Run under the thread sanitizer this shows any such read.
TEST(RenderReviewStress, KeyOfASlotSoundingElsewhereIsNotRead)
{
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    s->setMultiCore(true);
    if (s->pool.workerCount() == 0)
        GTEST_SKIP() << "single processor";
    std::vector<float> l(512), r(512);
    for (int round = 0; round < 40; ++round) {
        for (int v = 0; v < 8; ++v)
            s->startVoice(v, noteAt(50 + v));
        s->render(l.data(), r.data(), 64);
        // Slot 0 plays the key of slot 7, which sounds in the last pair and dies
        // away in the first block of the next chunk.
        s->voices[0].keyIndex = 7;
        s->voices[7].release();
        s->voices[7].ampLevel = 0.0;
        s->render(l.data(), r.data(), 512);
        ASSERT_TRUE(s->chunkParallel);
        EXPECT_EQ(s->voices[7].active, 0);
        for (int v = 0; v < 8; ++v)
            s->killVoice(v);
    }
}
