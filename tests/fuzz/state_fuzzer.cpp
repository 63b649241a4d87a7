// libFuzzer target over Synth::readState. Every input is loaded into one
// long-lived engine (as a live host would): a refused input must leave it
// exactly as it was, a loaded one must leave a sound that passes the checks
// of checkLoaded. Any finding aborts with a message.
//
// KZ_STATE_FUZZ_SEEDS=DIR writes the seed blobs into DIR at start-up, so a
// first run can begin from valid blobs instead of random bytes.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/synth.h"
#include "tests/engine/state_fuzz_support.h"

namespace {
engine::Synth* gLive = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gLive = new engine::Synth();
    if (const char* dir = std::getenv("KZ_STATE_FUZZ_SEEDS")) {
        const auto seeds = state_fuzz::seedBlobs();
        for (size_t i = 0; i < seeds.size(); ++i) {
            const std::string path = std::string(dir) + "/seed" + std::to_string(i) + ".kzyn";
            if (FILE* f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(seeds[i].data(), 1, seeds[i].size(), f);
                std::fclose(f);
            }
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string error = state_fuzz::runOne(*gLive, data, size);
    if (!error.empty()) {
        std::fprintf(stderr, "state fuzzer: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
