// kz-design's recording-analysis commands: decode an audio file, analyse a part
// of it into a morph source with its suggested Morph settings, and show the
// recording and body of a sound state.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

#include "design/audio_decode.h"
#include "design/morph_source.h"
#include "design/morph_suggestions.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "platform/services.h"
#include "tools/kz-design/analysis_commands.h"

namespace {

// Decodes an audio file to mono samples, and for analysis turns part of them into a morph source
// inside a synth, then prints the result as key=value lines. decodeFile and loadState return an
// empty string on success and the message otherwise, which the commands pass to refused.
// installRecordingFile joins decoding, analysis, installation and suggested settings, in that
// order, and touches the synth once the first two have succeeded. printSuggestions reads the
// settings back from the synth, so it belongs after that call.
constexpr int kExitDone = 0;

// Exit code 1 is for a command line that makes no sense; refused below gives 2 for input or output
// files that fail.
int usageError(const std::string& message) {
    std::fprintf(stderr, "kz-design: %s\n", message.c_str());
    return 1;
}

int refused(const std::string& message) {
    std::fprintf(stderr, "kz-design: %s\n", message.c_str());
    return 2;
}

// %g in the "C" locale.
std::string number(double v) {
    char buf[64];
    // %g keeps six significant digits, so 44100 prints in full and 1234567 prints as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%g", v);
    // A locale may print a decimal comma; turning it into a point keeps the output the same on all
    // systems.
    for (char* p = buf; *p; ++p)
        if (*p == ',') *p = '.';
    return buf;
}

// The bytes of a mono 32-bit float WAV file.
std::vector<uint8_t> monoFloatWav(const std::vector<float>& samples, uint32_t rate) {
    // Four bytes a sample: 1000 samples give 4000 data bytes, a RIFF size of 4036 and a file of
    // 4044 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 4);
    std::vector<uint8_t> b;
    b.reserve(44 + dataBytes);
    auto text = [&](const char* s) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(s[i]));
    };
    // Lowest byte first, as WAV requires, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)), b.push_back(static_cast<uint8_t>(v >> 8)); };
    text("RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length, hence 36 and not 44.
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    // Format 3 is IEEE float; then come one channel, the rate, the bytes per second, four bytes
    // per frame and 32 bits per sample.
    u16(3);
    u16(1);
    u32(rate);
    u32(rate * 4);
    u16(4);
    u16(32);
    text("data");
    u32(dataBytes);
    const size_t at = b.size();
    b.resize(at + dataBytes);
    // The samples go in with the machine's own byte order, which is WAV's order on little-endian
    // hardware. An empty vector may have a null data pointer, so the copy is skipped then.
    if (dataBytes) std::memcpy(b.data() + at, samples.data(), dataBytes);
    return b;
}

// Reads and decodes a file as the Morph page does; empty on success, else the refusal.
std::string decodeFile(const std::string& path, std::vector<float>& samples, double& rate) {
    // Running out of memory while reading or decoding gives the same refusal as a file that does
    // not decode, so the callers have one kind of failure to handle.
    try {
        std::vector<uint8_t> bytes;
        if (!readFileBytes(path, bytes, kAudioFileCap)) return utf16ToUtf8(kMorphFileNotOpened);
        if (!decodeAudioFile(bytes.data(), bytes.size(), samples, rate)) return utf16ToUtf8(kMorphFileNotRead);
    } catch (const std::bad_alloc&) {
        return utf16ToUtf8(kMorphFileNotRead);
    }
    return {};
}

std::string loadState(const std::string& path, engine::Synth& synth) {
    std::vector<uint8_t> blob;
    // Reads with a cap of 64 MiB (64 times 2 to the 20th bytes).
    if (!readFileBytes(path, blob, 64u << 20)) return "cannot open the state \"" + path + "\"";
    if (!engine::Synth::readState(synth, blob.data(), blob.size(), nullptr, nullptr))
        return "\"" + path + "\" is not a sound state the engine accepts";
    return {};
}

void printRecording(const engine::MorphSource& src) {
    std::printf("recording name=\"%s\" frames=%d\n", src.name, src.frameCount);
}

void printBody(const engine::BodyModel* b) {
    // A recording can come without a body model; it gets one line of its own, so the output still
    // says so.
    if (!b) {
        std::printf("body none\n");
        return;
    }
    std::printf("body modes=%d f0=%s sustainShare=%s strikeLevel=%s grainLevel=%s grainPeakTime=%s grainDecay=%s\n",
                b->modeCount, number(b->f0).c_str(), number(b->sustainShare).c_str(), number(b->strikeLevel).c_str(),
                number(b->grainLevel).c_str(), number(b->grainPeakTime).c_str(), number(b->grainDecay).c_str());
    for (int i = 0; i < b->modeCount; ++i)
        std::printf("mode %d ratio=%s amp=%s decay=%s\n", i, number(b->modeRatio[i]).c_str(),
                    number(b->modeAmp[i]).c_str(), number(b->modeDecay[i]).c_str());
}

// The synth stores parameters in normalized form, so they are converted before printing.
float plain(const engine::Synth& s, int p) { return engine::normalizedToPlain(p, s.params[p].load()); }

void printSuggestions(const engine::Synth& s) {
    namespace pid = engine::pid;
    static const char* const modes[3] = {"Off", "Stab", "Loop"};
    // Rounds the stored value to a whole mode and clamps it to 0..2, so the index stays inside the
    // three names even for an odd state: 1.2 gives Stab.
    const int mode = std::min(2, std::max(0, static_cast<int>(std::lround(plain(s, pid::MorphMode)))));
    std::printf("suggest mode=%s amount=%s speed=%s toneShift=%s smooth=%s body=%s strike=%s grain=%s\n", modes[mode],
                number(plain(s, pid::MorphAmount)).c_str(), number(plain(s, pid::MorphSpeed)).c_str(),
                number(plain(s, pid::MorphToneShift)).c_str(), number(plain(s, pid::MorphSmooth)).c_str(),
                number(plain(s, pid::MorphBody)).c_str(), number(plain(s, pid::MorphStrike)).c_str(),
                number(plain(s, pid::MorphGrain)).c_str());
}

}  // namespace

bool installRecordingFile(const std::string& file, double startSeconds, engine::Synth& synth, std::string& why,
                          engine::MorphSource* installed, double* fileRate) {
    std::vector<float> samples;
    double rate = 0.0;
    // Both this step and the analysis below work on local data. A refusal from either returns with
    // the synth untouched.
    why = decodeFile(file, samples, rate);
    if (!why.empty()) return false;
    engine::MorphSource source;
    const std::string name = presetNameFromPath(file, kMorphNameLimit);
    if (!analyseMorphFilePart(samples, rate, static_cast<float>(startSeconds), name, source)) {
        why = utf16ToUtf8(kMorphPartSilent);
        return false;
    }
    // The optional outputs are filled on success alone; a caller that passes null just does not
    // get them.
    if (installed) *installed = source;
    if (fileRate) *fileRate = rate;
    // The source goes in first because the suggestion calls receive nothing but the synth and
    // would otherwise work on the previous recording.
    synth.setMorphSource(source);
    suggestMorphSettings(synth, suggestedMorphAmount(synth));
    return true;
}

int runDecodeCommand(const std::vector<std::string>& args) {
    std::string file, out;
    for (size_t i = 0; i < args.size(); ++i) {
        // When --out is the last argument it has no value and falls through to the next branch,
        // which reports it as unexpected. That branch also refuses a second file name.
        if (args[i] == "--out" && i + 1 < args.size())
            out = args[++i];
        else if (args[i].rfind("--", 0) == 0 || !file.empty())
            return usageError("unexpected argument \"" + args[i] + "\" (decode FILE [--out OUT.wav])");
        else
            file = args[i];
    }
    if (file.empty()) return usageError("decode needs a FILE");
    std::vector<float> samples;
    double rate = 0.0;
    const std::string why = decodeFile(file, samples, rate);
    if (!why.empty()) return refused(why);
    float peak = 0.0f;
    // The largest distance from zero, so a sample of -0.9 counts as 0.9; a file with no samples
    // prints 0.
    for (float v : samples) peak = std::max(peak, std::fabs(v));
    std::printf("decoded frames=%zu rate=%s seconds=%s peak=%s\n", samples.size(), number(rate).c_str(),
                number(static_cast<double>(samples.size()) / rate).c_str(), number(peak).c_str());
    // The figures are already printed when the write is tried, so a failed write still shows them
    // and then returns 2. The WAV header takes whole hertz, so a fraction in the rate is cut off.
    if (!out.empty() && !writeFileBytes(out, monoFloatWav(samples, static_cast<uint32_t>(rate))))
        return refused("cannot write \"" + out + "\"");
    return kExitDone;
}

int runAnalyseCommand(const std::vector<std::string>& args) {
    std::string file, stateIn, stateOut;
    double start = 0.0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--start" && hasValue) {
            char* end = nullptr;
            // Stepping i here means the message below quotes the value and not the option.
            start = std::strtod(args[++i].c_str(), &end);
            // Refuses text after the number, such as "1.5s", as well as infinity, NaN and negative
            // times.
            if (!end || *end || !std::isfinite(start) || start < 0.0)
                return usageError("--start takes seconds from the file's start, not \"" + args[i] + "\"");
        } else if (a == "--state" && hasValue) {
            stateIn = args[++i];
        } else if (a == "--save-state" && hasValue) {
            stateOut = args[++i];
        } else if (a.rfind("--", 0) == 0 || !file.empty()) {
            return usageError("unexpected argument \"" + a + "\"");
        } else {
            file = a;
        }
    }
    if (file.empty()) return usageError("analyse needs a FILE");
    try {
        auto synth = std::make_unique<engine::Synth>();
        // The state is loaded before the recording is installed, so the suggestions are made for
        // that sound and a recording already in the state does not replace the new one.
        if (!stateIn.empty()) {
            const std::string why = loadState(stateIn, *synth);
            if (!why.empty()) return refused(why);
        }
        std::string why;
        engine::MorphSource source;
        double rate = 0.0;
        if (!installRecordingFile(file, start, *synth, why, &source, &rate)) return refused(why);
        // The start is printed as a float because that is the precision the analysis was given.
        std::printf("recording name=\"%s\" frames=%d rate=%s start=%s\n", source.name, source.frameCount,
                    number(rate).c_str(), number(static_cast<float>(start)).c_str());
        printBody(source.body.get());
        printSuggestions(*synth);
        if (!stateOut.empty() && !writeFileBytes(stateOut, engine::Synth::writeState(*synth)))
            return refused("cannot write \"" + stateOut + "\"");
    } catch (const std::bad_alloc&) {
        return refused("out of memory");
    }
    return kExitDone;
}

int runInfoCommand(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].rfind("--", 0) == 0) return usageError("info takes one STATE file");
    auto synth = std::make_unique<engine::Synth>();
    const std::string why = loadState(args[0], *synth);
    if (!why.empty()) return refused(why);
    // One byte longer than the 32 copied and filled with zeros, so a name that uses all 32 bytes
    // still ends properly for printing.
    char name[33] = {};
    std::memcpy(name, synth->name, 32);
    std::printf("sound name=\"%s\"\n", name);
    engine::MorphSource src;
    {
        // The morph source is copied under its lock, and the printing works on the copy after the
        // lock is released.
        std::lock_guard<std::mutex> guard(synth->morphSourceLock);
        src = synth->morphSource;
    }
    printRecording(src);
    printBody(src.body.get());
    return kExitDone;
}

const char* analysisCommandsUsage() {
    return "  kz-design decode FILE [--out OUT.wav]\n"
           "      decodes a WAV or MP3 file as the Morph page does; --out writes its mono samples (32-bit float)\n"
           "  kz-design analyse FILE [--start SECONDS] [--state IN] [--save-state OUT]\n"
           "      analyses 12 s of the file from --start into a morph source, prints its body and the Morph\n"
           "      settings suggested for the sound of --state (default Init); --save-state writes that sound\n"
           "  kz-design info STATE\n"
           "      prints a sound state's name, recording, body and modes\n";
}
