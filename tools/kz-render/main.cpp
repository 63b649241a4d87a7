// kz-render: the engine rendered offline into a WAV file, for development and tests.
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "platform/services.h"
#include "tools/kz-render/render_job.h"
#include "tools/kz-render/wav_file.h"

namespace {

// Zero has no logarithm, so silence reads as minus infinity; a level of 0.5 gives about -6.02.
double toDb(double v) { return v > 0.0 ? 20.0 * std::log10(v) : -INFINITY; }

// Exit status 2: a file or input was refused, or could not be written.
int refuse(const std::string& message) {
    std::fprintf(stderr, "kz-render: %s\n", message.c_str());
    return 2;
}

// Checks go from cheap to costly: arguments, output paths, then the sound, then the render. Each
// failure returns at once with its exit status, so later steps may rely on the earlier ones having
// passed.
int run(const std::vector<std::string>& args) {
    kzrender::RenderJob job;
    const std::string error = kzrender::parseArguments(args, job);
    if (!error.empty()) {
        std::fprintf(stderr, "kz-render: %s\n\n%s", error.c_str(), kzrender::usageText());
        return 1;
    }
    // Help and the listing are answered before job.out is looked at, because parseArguments lets
    // it be empty for these two.
    if (job.help) {
        std::fputs(kzrender::usageText(), stdout);
        return 0;
    }
    if (job.listPresets) {
        std::fputs(kzrender::factoryPresetListing().c_str(), stdout);
        return 0;
    }
    const std::string outputs = kzrender::checkOutputs(job);
    if (!outputs.empty()) return refuse(outputs);
    // Refuse an unwritable file before spending time on the render.
    const std::string why = kzrender::checkWritable(job.out);
    if (!why.empty()) return refuse("cannot write \"" + job.out + "\": " + why);
    if (!job.stateOut.empty()) {
        const std::string whyState = kzrender::checkWritable(job.stateOut);
        if (!whyState.empty()) return refuse("cannot write \"" + job.stateOut + "\": " + whyState);
    }

    try {
        // Created inside the try block, so that running out of memory here or during the render
        // ends with a message and status 2.
        auto synth = std::make_unique<engine::Synth>();
        const std::string loadError = kzrender::loadSound(*synth, job);
        if (!loadError.empty()) return refuse(loadError);

        kzrender::StreamingWav wav;
        // The frame count is given to the WAV writer before the first sample exists. It must match
        // what renderJob delivers, so both take it from totalFrames.
        const uint64_t frames = static_cast<uint64_t>(kzrender::totalFrames(job));
        const std::string openError = wav.open(job.out, static_cast<uint32_t>(job.rate), frames);
        if (!openError.empty()) return refuse("cannot write \"" + job.out + "\": " + openError);
        kzrender::ChannelMeter meters[2];
        // The sink meters each block as it passes, since no samples are kept for later. A failed
        // append returns false, which makes renderJob stop early.
        const bool rendered = kzrender::renderJob(*synth, job, [&](const float* l, const float* r, int32_t n) {
            meters[0].add(l, n);
            meters[1].add(r, n);
            return wav.append(l, r, n);
        });
        // finish() runs even after a stopped render, because its own message is preferred; the
        // general text is used when it has none.
        std::string writeError = wav.finish();
        if (!rendered && writeError.empty()) writeError = "the file could not be written completely";
        if (!writeError.empty()) return refuse("cannot write \"" + job.out + "\": " + writeError);

        // Both files are kept only when both were written.
        std::vector<uint8_t> state;
        if (!job.stateOut.empty()) {
            // Taken after the render because renderJob is what applies --set and --recording;
            // earlier, the state would lack them.
            state = engine::Synth::writeState(*synth);
            const std::string stateError = kzrender::writeTemporaryFile(job.stateOut, state);
            if (!stateError.empty()) return refuse("cannot write \"" + job.stateOut + "\": " + stateError);
        }
        synth.reset();
        const std::string commitError = wav.commit();
        if (!commitError.empty()) {
            // The state file is still a temporary at this point, so a WAV that cannot be committed
            // takes it along.
            if (!job.stateOut.empty()) kzrender::discardTemporaryFile(job.stateOut);
            return refuse("cannot write \"" + job.out + "\": " + commitError);
        }
        std::printf("wrote %s: %llu frames at %.0f Hz, 32-bit float stereo\n", job.out.c_str(),
                    static_cast<unsigned long long>(frames), job.rate);
        if (!job.stateOut.empty()) {
            const std::string stateError = kzrender::commitTemporaryFile(job.stateOut);
            if (!stateError.empty()) return refuse("cannot write \"" + job.stateOut + "\": " + stateError);
            std::printf("wrote %s: %zu byte sound state\n", job.stateOut.c_str(), state.size());
        }
        const char* names[2] = {"left ", "right"};
        for (int c = 0; c < 2; ++c) {
            const kzrender::ChannelStats s = meters[c].stats();
            std::printf("%s peak %.6f (%.2f dBFS)  RMS %.6f (%.2f dBFS)\n", names[c], s.peak, toDb(s.peak), s.rms,
                        toDb(s.rms));
        }
    } catch (const std::bad_alloc&) {
        return refuse("out of memory");
    }
    return 0;
}

}  // namespace

#ifdef _WIN32
// Arguments arrive as UTF-16, so that any file name can be given.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    // Starts at 1 to leave out the program's own name, which parseArguments would refuse as
    // unknown.
    for (int i = 1; i < argc; ++i) args.push_back(utf16ToUtf8(argv[i]));
    return run(args);
}
#else
int main(int argc, char** argv) { return run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
