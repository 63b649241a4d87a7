// libFuzzer target over decodeAudioFile (WAV and MP3). A decoded result must
// be usable audio: samples present, finite where the format cannot hold other
// values, a rate the reader accepts and at most 300 s (plus one MP3 frame).
// Any finding aborts with a message. Seed the corpus with the real recordings
// of scripts/setup (third_party/recordings) and the MP3 fixtures.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "design/audio_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<float> samples;
    double rate = 0.0;
    if (!decodeAudioFile(data, size, samples, rate)) return 0;
    if (samples.empty() || !(rate >= 4000.0 && rate <= 400000.0) ||
        static_cast<double>(samples.size()) > rate * 300.0 + 1152.0) {
        std::fprintf(stderr, "decode fuzzer: accepted %zu samples at %g Hz\n", samples.size(), rate);
        std::abort();
    }
    for (float v : samples)
        if (!std::isfinite(v)) {
            std::fprintf(stderr, "decode fuzzer: a sample that is not finite\n");
            std::abort();
        }
    return 0;
}
