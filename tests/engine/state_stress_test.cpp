// State loads and controller messages beside a rendering audio thread, as the
// editor (undo, presets) and the hosts do. Run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "tests/engine/state_fuzz_support.h"

namespace engine {
namespace {

TEST(StateStress, LoadsAndWritesWhileRendering) {
    const auto seeds = state_fuzz::seedBlobs();
    auto synth = std::make_unique<Synth>();
    synth->setSampleRate(48000.0);
    NoteInfo note;
    note.pitch = 6000.0f;
    note.gainLeft = note.gainRight = 0.5f;
    synth->startVoice(0, note);
    note.pitch = 6700.0f;
    synth->startVoice(1, note);

    std::atomic<bool> stop{false};
    std::atomic<long> blocks{0};
    std::thread audio([&] {
        float left[256], right[256];
        int i = 0;
        while (!stop.load()) {
            synth->render(left, right, 256);
            // Controller messages arrive on the audio thread.
            applyControllerMapping(*synth, 74, static_cast<float>(i++ % 128) / 127.0f, true);
            blocks.fetch_add(1);
        }
    });

    for (int round = 0; round < 12; ++round) {
        const auto& blob = seeds[static_cast<size_t>(round) % seeds.size()];
        ASSERT_TRUE(Synth::readState(*synth, blob.data(), blob.size(), nullptr, nullptr));
        const std::vector<uint8_t> out = Synth::writeState(*synth);
        ASSERT_FALSE(out.empty());
        // A refresh on the GUI thread republishes the map under the reader.
        controllerState().refresh(false);
    }
    while (blocks.load() < 4) std::this_thread::yield();
    stop.store(true);
    audio.join();
}

}  // namespace
}  // namespace engine
