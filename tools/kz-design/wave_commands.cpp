// kz-design wave and cycle: the editor's wave loading and an oscillator's cycle from the
// command line, with the same refusal message and writes through temporary files.
#include "tools/kz-design/wave_commands.h"

#include <cstdio>
#include <memory>

#include "design/wave_files.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "library/preset_folders.h"

namespace {

// Implements two commands that share one option parser, one state loader and one output writer.
// Both parse first, then check the rules of their own command, then load the sound into a fresh
// Synth, so a usage error is reported before any file is touched. The wave command turns a file
// into a single cycle and can store it in an oscillator; the cycle command goes the other way and
// writes out what an oscillator plays. Files are written last, after every input has been
// accepted.
constexpr const char* kUnreadableWave = "That file could not be read as a wave. Use a WAV or MP3.";
constexpr const char* kRefusedState = "That file is not a KorvalZYN preset.";

// An empty string means that the option was not given. osc counts from 1 as the user types it, so
// the array accesses below use osc - 1.
struct WaveOptions {
    std::string file, stateIn, stateOut, out;
    int32_t osc = 0;  // 1..3, 0 = not given
};

int usage(const std::string& why) {
    std::fprintf(stderr, "kz-design: %s\n\n%s", why.c_str(), waveCommandsUsage());
    return 1;
}

int refused(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    return 2;
}

// "--key value" options and at most one plain argument; an empty string on success.
std::string parse(const std::vector<std::string>& args, bool takesFile, WaveOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // rfind with position 0 can match at the very start only, so this is a prefix test. A word
        // with a single dash counts as a plain argument.
        if (a.rfind("--", 0) != 0) {
            if (!takesFile || !o.file.empty()) return "unexpected argument \"" + a + "\"";
            o.file = a;
            continue;
        }
        if (a != "--osc" && a != "--state" && a != "--save-state" && a != "--out")
            return "unknown option \"" + a + "\"";
        if (i + 1 >= args.size()) return a + " needs a value";
        // The value is consumed here whatever it looks like: in "--out --osc" the path becomes
        // "--osc".
        const std::string& v = args[++i];
        if (a == "--osc") {
            // Comparing whole strings leaves just one digit for the subtraction below: "2" gives
            // '2' - '0' = 2, while "12" or "02" is refused.
            if (v != "1" && v != "2" && v != "3") return "--osc takes 1, 2 or 3";
            o.osc = v[0] - '0';
        } else if (a == "--state") {
            o.stateIn = v;
        } else if (a == "--save-state") {
            o.stateOut = v;
        } else {
            o.out = v;
        }
    }
    if (takesFile && o.file.empty()) return "a FILE is needed";
    return {};
}

// The sound of --state (refused blobs refused), else Init.
bool loadSound(const WaveOptions& o, engine::Synth& synth) {
    // Without --state the Synth stays as it was constructed, and that counts as success.
    if (o.stateIn.empty()) return true;
    std::vector<uint8_t> bytes;
    return readFileBytes(o.stateIn, bytes, 64u << 20) &&
           engine::Synth::readState(synth, bytes.data(), bytes.size(), nullptr, nullptr);
}

// Writes every output; false (with the reason printed) when one could not be written.
bool writeOutput(const std::string& path, const std::vector<uint8_t>& bytes) {
    // An empty path means that this output was not asked for, which is why --out may be left out
    // of the wave command.
    if (path.empty() || writeFileBytes(path, bytes)) return true;
    std::fprintf(stderr, "kz-design: %s could not be written\n", path.c_str());
    return false;
}

}  // namespace

const char* waveCommandsUsage() {
    return "  kz-design wave FILE [--osc 1|2|3] [--state IN] [--save-state OUT] [--out WAVE.wav]\n"
           "      loads FILE as the editor loads a wave; --osc makes it that oscillator's drawn\n"
           "      wave (switched to Drawn) in the sound of --state (default Init)\n"
           "  kz-design cycle --osc 1|2|3 [--state IN] --out WAVE.wav\n"
           "      writes the cycle that oscillator of the sound plays now as a wave file\n";
}

int runWaveCommand(const std::vector<std::string>& args) {
    WaveOptions o;
    const std::string error = parse(args, true, o);
    if (!error.empty()) return usage(error);
    // The state is built only when an oscillator is given, so without --osc there would be nothing
    // to save.
    if (!o.stateOut.empty() && o.osc == 0) return usage("--save-state needs --osc");
    auto synth = std::make_unique<engine::Synth>();
    if (!loadSound(o, *synth)) return refused(kRefusedState);

    std::vector<uint8_t> bytes;
    float cycle[kCycleSamples];
    size_t frames = 0;
    double rate = 0.0;
    WaveSource source = WaveSource::None;
    // A failed read leaves source at None, so an unreadable file and unusable contents end in the
    // same refusal.
    if (readFileBytes(o.file, bytes, kWaveFileCap))
        source = readWaveCycle(bytes.data(), bytes.size(), cycle, &frames, &rate);
    if (source == WaveSource::None) return refused(kUnreadableWave);

    std::vector<uint8_t> state;
    if (o.osc > 0) {
        synth->drawnWaves[o.osc - 1].set(cycle);
        // Parameters are stored normalized, so 1.0f is the top of the range, the choice the usage
        // text calls Drawn. Both changes must come before writeState, or the saved state would
        // lack them.
        synth->params[engine::kOscillatorParams[o.osc - 1].wave].store(1.0f);
        state = engine::Synth::writeState(*synth);
    }
    // The wave goes first, and a failure there skips the state. If the state fails, the wave file
    // has already been written.
    if (!writeOutput(o.out, encodeWaveFile(cycle)) || (!o.stateOut.empty() && !writeOutput(o.stateOut, state)))
        return 1;
    if (source == WaveSource::PrivateChunk)
        std::printf("wave source=kzyn\n");
    else
        std::printf("wave source=audio frames=%zu rate=%g\n", frames, rate);
    return 0;
}

int runCycleCommand(const std::vector<std::string>& args) {
    WaveOptions o;
    const std::string error = parse(args, false, o);
    if (!error.empty()) return usage(error);
    if (o.osc == 0) return usage("--osc is needed");
    if (o.out.empty()) return usage("--out is needed");
    // The shared parser accepts --save-state, so this command has to refuse it itself.
    if (!o.stateOut.empty()) return usage("cycle writes no state");
    auto synth = std::make_unique<engine::Synth>();
    if (!loadSound(o, *synth)) return refused(kRefusedState);
    float cycle[kCycleSamples];
    oscillatorCycle(cycle, *synth, o.osc - 1);
    if (!writeOutput(o.out, encodeWaveFile(cycle))) return 1;
    const int32_t waveParam = engine::kOscillatorParams[o.osc - 1].wave;
    const engine::ParamInfo& info = engine::kParams[waveParam];
    // The stored value is normalized and must become a plain choice index before it can select a
    // name. The range check below prints "?" rather than index past the list.
    const int32_t choice = int32_t(engine::normalizedToPlain(waveParam, synth->params[waveParam].load()));
    std::printf("cycle osc=%d wave=%s\n", o.osc, choice >= 0 && choice < info.choiceCount ? info.choices[choice] : "?");
    return 0;
}
