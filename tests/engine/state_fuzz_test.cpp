// Seeded mutation loop over Synth::readState. The default run is short; set
// KZ_STATE_FUZZ_ITERATIONS (and optionally KZ_STATE_FUZZ_SEED) for a long run:
//   KZ_STATE_FUZZ_ITERATIONS=1000000 build/native/engine_tests --gtest_filter='StateFuzz.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/synth.h"
#include "tests/engine/state_fuzz_support.h"

namespace engine {
namespace {

// Falls back when the variable is unset, empty, not positive or followed by other characters:
// "1e6" stops at the e and gives the fallback, not 1.
long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return (end && *end == 0 && n > 0) ? n : fallback;
}

// One engine takes the whole run, so an input meets whatever state earlier loads left. The seed
// and iteration in the message are enough to replay a failure.
TEST(StateFuzz, MutatedBlobsLoadCleanlyOrChangeNothing) {
    const long iterations = envNumber("KZ_STATE_FUZZ_ITERATIONS", 150);
    const uint32_t seed = static_cast<uint32_t>(envNumber("KZ_STATE_FUZZ_SEED", 20261221));
    const auto seeds = state_fuzz::seedBlobs();
    state_fuzz::Rng rng(seed);
    auto live = std::make_unique<Synth>();
    auto check = std::make_unique<Synth>();
    long loaded = 0;
    for (long i = 0; i < iterations; ++i) {
        std::vector<uint8_t> blob = seeds[rng.below(static_cast<uint32_t>(seeds.size()))];
        state_fuzz::mutate(blob, rng, seeds);
        const std::string error = state_fuzz::runOne(*live, blob.data(), blob.size());
        ASSERT_TRUE(error.empty()) << error << " (iteration " << i << ", seed " << seed << ")";
        // A refused blob leaves changeCount alone, so a new value here means this input was
        // loaded.
        if (live->changeCount.load() != loaded) {
            loaded = live->changeCount.load();
            // Whatever was loaded serialises to a blob that reads back the same.
            if (loaded % 16 == 0) {
                const std::vector<uint8_t> out = Synth::writeState(*live);
                ASSERT_TRUE(Synth::readState(*check, out.data(), out.size(), nullptr, nullptr));
                // readState hands these two flags to its caller and does not set them on the
                // engine, yet writeState stores them. Without the copies the blobs could differ in
                // the flags word.
                check->multiCore = live->multiCore;
                check->mapControllerKnobs.store(live->mapControllerKnobs.load());
                ASSERT_EQ(Synth::writeState(*check), out) << "iteration " << i;
            }
        }
    }
    // Guards against a run in which every input was refused and the load checks never ran.
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace engine
