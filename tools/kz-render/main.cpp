// kz-render: the engine rendered offline into a WAV file, for development and tests.
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "tools/kz-render/render_job.h"
#include "tools/kz-render/wav_file.h"

namespace {

double toDb(double v) { return v > 0.0 ? 20.0 * std::log10(v) : -INFINITY; }

int fail(const std::string& message, int code) {
    std::fprintf(stderr, "kz-render: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    kzrender::RenderJob job;
    const std::string error = kzrender::parseArguments(args, job);
    if (!error.empty()) {
        std::fprintf(stderr, "kz-render: %s\n\n%s", error.c_str(), kzrender::usageText());
        return 2;
    }
    if (job.help) {
        std::fputs(kzrender::usageText(), stdout);
        return 0;
    }
    // Refuse an unwritable file before spending time on the render.
    const std::string why = kzrender::checkWritable(job.out);
    if (!why.empty()) return fail("cannot write \"" + job.out + "\": " + why, 1);

    if (!job.stateOut.empty()) {
        const std::string whyState = kzrender::checkWritable(job.stateOut);
        if (!whyState.empty()) return fail("cannot write \"" + job.stateOut + "\": " + whyState, 1);
    }

    try {
        auto synth = std::make_unique<engine::Synth>();
        if (!job.stateIn.empty()) {
            std::vector<uint8_t> blob;
            const std::string readError = kzrender::readStateFile(job.stateIn, blob);
            if (!readError.empty()) return fail("cannot read \"" + job.stateIn + "\": " + readError, 1);
            if (!engine::Synth::readState(*synth, blob.data(), blob.size(), nullptr, nullptr))
                return fail("\"" + job.stateIn + "\" is not a sound state the engine accepts (refused)", 1);
        }
        const kzrender::RenderResult result = kzrender::renderJob(*synth, job);
        std::vector<uint8_t> state;
        if (!job.stateOut.empty()) state = engine::Synth::writeState(*synth);
        synth.reset();

        const auto bytes = kzrender::encodeFloatWav(result.left, result.right, static_cast<uint32_t>(job.rate));
        const std::string writeError = kzrender::writeFileAtomically(job.out, bytes);
        if (!writeError.empty()) return fail("cannot write \"" + job.out + "\": " + writeError, 1);

        std::printf("wrote %s: %zu frames at %.0f Hz, 32-bit float stereo\n", job.out.c_str(),
                    result.left.size(), job.rate);
        if (!job.stateOut.empty()) {
            const std::string stateError = kzrender::writeFileAtomically(job.stateOut, state);
            if (!stateError.empty()) return fail("cannot write \"" + job.stateOut + "\": " + stateError, 1);
            std::printf("wrote %s: %zu byte sound state\n", job.stateOut.c_str(), state.size());
        }
        const char* names[2] = {"left ", "right"};
        const std::vector<float>* channels[2] = {&result.left, &result.right};
        for (int c = 0; c < 2; ++c) {
            const kzrender::ChannelStats s = kzrender::measureChannel(*channels[c]);
            std::printf("%s peak %.6f (%.2f dBFS)  RMS %.6f (%.2f dBFS)\n", names[c], s.peak, toDb(s.peak), s.rms,
                        toDb(s.rms));
        }
    } catch (const std::bad_alloc&) {
        return fail("out of memory", 1);
    }
    return 0;
}
