// FL Studio's audio thread renders while its main thread triggers, releases
// and kills voices, edits parameters, plays panel notes and saves the state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/fl/fl_test_support.h"
#include "tools/kz-fl-host/fl_checks.h"

namespace {

TEST(FlStress, RenderAgainstVoiceCallsOnAnotherThread)
{
    fltest::Session s;
    ASSERT_NE(s.plugin, nullptr);
    flhost::PluginSlots& p = s.slots();
    std::atomic<bool> stop{false};
    std::atomic<int> badBlocks{0};

    std::thread audio([&] {
        std::vector<float> buffer(2 * 600);
        int blocks = 0;
        while (!stop.load()) {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            int32_t length = (++blocks & 1) ? 64 : 600;
            p.render(buffer.data(), &length);
            if (!flhost::badSamples(buffer, 1.5f).empty())
                badBlocks.fetch_add(1);
            // A host paces its render calls; without a pause this thread takes the engine
            // lock again at once and the voice calls starve on a quiet machine.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });

    FlVoiceParams records[64] = {};
    intptr_t handles[64] = {};
    for (int i = 0; i < 3000; ++i) {
        const int k = i % 64;
        if (handles[k] > 0) {
            if (i & 1)
                p.release(handles[k]);
            p.kill(handles[k]);
            handles[k] = 0;
        }
        // The host writes a record only while no voice uses it.
        records[k].trigger = FlVoiceLevels{0.0f, 0.8f, float((i * 37) % 2400) - 1200.0f, 0.0f, 0.0f};
        records[k].current = records[k].trigger;
        handles[k] = p.trigger(&records[k], 1000 + i);
        if (i % 7 == 0)
            p.param(i % 185, (i * 977) % 65537, kFlParamSet);
        if (i % 11 == 0) {
            s.plugin->playNote(40 + i % 40, 0.6f);
            s.plugin->playNote(40 + (i + 20) % 40, 0.0f);
        }
        if (i % 97 == 0) {
            flhost::MemoryStream out;
            p.state(&out, true);
            flhost::MemoryStream in(out.bytes);
            p.state(&in, false);
        }
        if (i % 300 == 0)
            s.plugin->setMultiCore(i % 600 != 0);
        p.idle();
    }
    stop.store(true);
    audio.join();
    for (intptr_t h = 1; h <= 48; ++h)
        p.kill(h);
    EXPECT_EQ(badBlocks.load(), 0);
}

}  // namespace
