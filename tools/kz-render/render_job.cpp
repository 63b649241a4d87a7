/*
 * Turns command-line text into a RenderJob, loads the sound it asks for into a Synth and renders
 * it block by block into a sink. parseArguments, checkOutputs and loadSound return an error
 * message that is empty on success. loadSound must run before renderJob, which puts the job's
 * settings and recording on top of the loaded sound. scheduleNotes turns note times into sorted on
 * and off events, and renderJob cuts its blocks at them so that each takes effect on its exact
 * frame. The length comes from totalFrames throughout, which keeps the schedule, the render and
 * the size check in agreement.
 */
#include "tools/kz-render/render_job.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/params.h"
#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "library/preset_tags.h"
#include "platform/services.h"

namespace kzrender {

namespace {

// Also bounds a note's start and length, so that times multiplied by the sample rate stay far
// inside 64 bits.
constexpr double kMaxSeconds = 3600.0;
// Caps the two block buffers that renderJob allocates.
constexpr int kMaxBlock = 1 << 16;
// Stereo 32-bit frames that fit a WAV file's 32-bit sizes beside its 58-byte header.
constexpr int64_t kMaxWavFrames = (int64_t{0xFFFFFFFF} - 58) / 8;

// Text of nothing but spaces gives an empty string. The casts matter because isspace is undefined
// for negative char values.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

// A whole decimal number; false for anything else (empty, trailing text, out of range).
bool parseNumber(const std::string& text, double& out) {
    // strtod skips leading space but not trailing space; trimming both ends lets the test on end
    // below demand that the whole text was used.
    const std::string t = trim(text);
    if (t.empty()) return false;
    // strtod sets errno on failure but does not clear it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return false;
    // strtod also reads hexadecimal and "inf"/"nan"; only plain decimal numbers are meant here.
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    // Written on success alone. Callers pass uninitialised variables and must not read them after
    // a false result.
    out = v;
    return true;
}

// Goes through parseNumber, so "60.0" and "1e3" count as whole numbers while "60.5" does not. The
// 1e9 bound keeps the cast valid where long has 32 bits.
bool parseInteger(const std::string& text, long& out) {
    double v;
    if (!parseNumber(text, v) || v != std::floor(v) || std::fabs(v) > 1e9) return false;
    out = static_cast<long>(v);
    return true;
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
    const size_t n = std::strlen(b);
    // Equal lengths are checked first, so the loop can index both strings without running past
    // either end.
    if (a.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string formatRange(const engine::ParamInfo& p) {
    char buf[96];
    // Percent and Bipolar values are fractions that the panel shows as per cent.
    if (p.kind == engine::ParamKind::Percent || p.kind == engine::ParamKind::Bipolar)
        std::snprintf(buf, sizeof buf, "%g to %g (a fraction: 0.5 is 50 %%)", p.min, p.max);
    else
        std::snprintf(buf, sizeof buf, "%g to %g%s%s", p.min, p.max, p.unit[0] ? " " : "", p.unit);
    return buf;
}

}  // namespace

// The limits quoted here are written again in parseArguments and in the constants above; a change
// to one needs the same change in the other.
const char* usageText() {
    return "usage: kz-render --out FILE.wav [--rate HZ] [--seconds S] [--block FRAMES]\n"
           "                 [--multicore on|off] [--note KEY[@START][+LENGTH][:VELOCITY]]...\n"
           "                 [--set \"NAME=VALUE\"]... [--recording NAME]\n"
           "                 [--state FILE] [--preset-file FILE] [--preset NAME] [--save-state FILE]\n"
           "       kz-render --list-presets\n"
           "\n"
           "Renders the engine offline into a 32-bit float stereo WAV file and prints the\n"
           "peak and RMS of each channel. Exit status 1: a usage error; 2: a refused file.\n"
           "  --out FILE.wav   the file to write (required); an existing one must be a regular\n"
           "                   file, and it is replaced only when the render succeeded\n"
           "  --rate HZ        sample rate, 8000 to 400000 (default 48000)\n"
           "  --seconds S      length in seconds, above 0 and at most 3600 (default 2)\n"
           "  --block FRAMES   frames per render call, 1 to 65536 (default 512); calls are\n"
           "                   also cut where a note starts or ends\n"
           "  --multicore on|off  render voices on worker threads (default off)\n"
           "  --note KEY[@START][+LENGTH][:VELOCITY]\n"
           "                   MIDI key 0..127, start and length in seconds, velocity 0..1\n"
           "                   (default 0.78); without a length the note is held until half a\n"
           "                   second before the end (for the first half of a render shorter\n"
           "                   than 1 s). Without any --note, key 60 plays that way.\n"
           "  --set \"NAME=VALUE\"  a parameter by its full name (\"Filter Cutoff=900\"): a plain\n"
           "                   value in its unit (its ends included, as shown in the range),\n"
           "                   or for a choice its text or index\n"
           "  --recording NAME the built-in morph recording of that name (\"Temple Gong\");\n"
           "                   heard once Morph Mode is Stab or Loop\n"
           "  --state FILE     load a sound state blob before the settings and notes; a blob\n"
           "                   the engine refuses ends the program with an error\n"
           "  --preset-file FILE  load a preset file (after --state); the sound is named after\n"
           "                   the file\n"
           "  --preset NAME    apply the factory preset of that exact name as the editor does\n"
           "                   (after --state and --preset-file, before --set and --recording)\n"
           "  --save-state FILE  write the sound's state blob (after the settings); kept only\n"
           "                   when the WAV file was written too\n"
           "  --list-presets   print every factory preset: row, kind, group, played or\n"
           "                   sequence, name and tags, tab-separated\n";
}

// Finds the parameter, then reads the value as a choice or as a number. The result is an index and
// a normalized value, which renderJob stores later; out is left alone on an error.
std::string parseSetting(const std::string& text, ParamSetting& out) {
    // The first '=' splits the text, so a value may itself contain one.
    const size_t eq = text.find('=');
    if (eq == std::string::npos) return "--set \"" + text + "\" needs the form \"NAME=VALUE\"";
    const std::string name = trim(text.substr(0, eq));
    const std::string value = trim(text.substr(eq + 1));
    int index = engine::findParam(name.c_str());
    // The scan ignoring case is a fallback, so a name findParam knows takes precedence over one
    // that differs in case.
    if (index < 0) {
        for (int i = 0; i < engine::kParamCount; ++i)
            if (equalsIgnoringCase(name, engine::kParams[i].name)) index = i;
    }
    if (index < 0) return "unknown parameter \"" + name + "\" (use the full name, for example \"Filter Cutoff\")";
    const engine::ParamInfo& p = engine::kParams[index];
    if (value.empty()) return std::string("no value given for \"") + p.name + "\"";

    if (p.kind == engine::ParamKind::Choice) {
        // For a choice, max is the last index: a max of 3 means four texts, 0 to 3.
        const int count = static_cast<int>(p.max) + 1;
        int choice = -1;
        // The choice's text first (exact, then ignoring case), then its index.
        for (int c = 0; c < count && choice < 0; ++c)
            if (value == p.choices[c]) choice = c;
        // The test on choice in each loop lets the earlier match win. A choice whose text is "2"
        // is therefore found by its text before 2 is tried as an index.
        for (int c = 0; c < count && choice < 0; ++c)
            if (equalsIgnoringCase(value, p.choices[c])) choice = c;
        long n;
        // n has a value only once parseInteger succeeded, so that call must stay ahead of the
        // comparisons.
        if (choice < 0 && parseInteger(value, n) && n >= 0 && n < count) choice = static_cast<int>(n);
        if (choice < 0) {
            std::string list;
            for (int c = 0; c < count; ++c) list += (c ? ", \"" : "\"") + std::string(p.choices[c]) + "\"";
            return "bad value \"" + value + "\" for \"" + p.name + "\": choose one of " + list +
                   " or an index 0 to " + std::to_string(count - 1);
        }
        out.index = index;
        out.normalized = engine::plainToNormalized(index, static_cast<float>(choice));
        return {};
    }

    double v;
    if (!parseNumber(value, v)) return "bad value \"" + value + "\" for \"" + p.name + "\": not a number";
    // Must come before the range test, or an end typed just as formatRange prints it could be
    // refused.
    v = snapToRangeEnds(v, p.min, p.max);
    if (v < p.min || v > p.max)
        return "value " + value + " for \"" + p.name + "\" is outside its range " + formatRange(p);
    out.index = index;
    out.normalized = engine::plainToNormalized(index, static_cast<float>(v));
    return {};
}

std::string parseNote(const std::string& text, NoteEvent& out) {
    NoteEvent n;
    const std::string bad = "bad --note \"" + text + "\": ";
    // Split at the markers, which must come in the order @ + :.
    const size_t at = text.find('@');
    // With an '@' the search starts there, so a plus sign before it stays part of the key: "+60@1"
    // is key 60.
    const size_t plus = text.find('+', at == std::string::npos ? 0 : at);
    const size_t colon = text.find(':');
    // A missing marker is npos, the largest size_t, so it drops out of the minimum; with no marker
    // at all the key runs to the end of the text.
    const size_t keyEnd = std::min({at, plus, colon, text.size()});
    long key;
    if (!parseInteger(text.substr(0, keyEnd), key) || key < 0 || key > 127)
        return bad + "the key must be a MIDI note 0 to 127";
    n.key = static_cast<int>(key);
    if (at != std::string::npos) {
        // If another marker ends the key before the '@', as in "60:1@2", the order is wrong.
        if (at != keyEnd) return bad + "write KEY[@START][+LENGTH][:VELOCITY]";
        const size_t end = std::min({plus, colon, text.size()});
        double s;
        if (!parseNumber(text.substr(at + 1, end - at - 1), s) || s < 0.0 || s > kMaxSeconds)
            return bad + "the start must be a time in seconds, 0 or more";
        n.start = s;
    }
    if (plus != std::string::npos) {
        if (colon != std::string::npos && colon < plus) return bad + "write KEY[@START][+LENGTH][:VELOCITY]";
        const size_t end = std::min(colon, text.size());
        double l;
        // A negative length must be refused, because scheduleNotes reads one as "no length given".
        if (!parseNumber(text.substr(plus + 1, end - plus - 1), l) || l < 0.0 || l > kMaxSeconds)
            return bad + "the length must be a time in seconds, 0 or more";
        n.length = l;
    }
    if (colon != std::string::npos) {
        // parseNumber would refuse a second ':' too, but with a message about the velocity instead
        // of the form.
        if (text.find(':', colon + 1) != std::string::npos) return bad + "write KEY[@START][+LENGTH][:VELOCITY]";
        double v;
        if (!parseNumber(text.substr(colon + 1), v) || v < 0.0 || v > 1.0)
            return bad + "the velocity must be a number 0 to 1";
        n.velocity = static_cast<float>(v);
    }
    out = n;
    return {};
}

// Range ends are floats, while typed values are read as doubles. If max is 0.7f, its exact value
// is about 0.699999988, so a typed 0.7 lies about 0.000000012 above it. That is less than half the
// gap to the next float, about 0.00000003, so it becomes max instead of being refused.
double snapToRangeEnds(double value, float min, float max) {
    // The gap to the next float outside the range, measured separately at each end because float
    // spacing grows with magnitude.
    const double below = static_cast<double>(min) - static_cast<double>(std::nextafter(min, -INFINITY));
    const double above = static_cast<double>(std::nextafter(max, INFINITY)) - static_cast<double>(max);
    if (value < min && min - value <= below / 2) return min;
    if (value > max && value - max <= above / 2) return max;
    return value;
}

// Reads a whole file for both --state and --preset-file, up to 64 MiB. On an error, out may hold
// part of the file and must not be used.
std::string readStateFile(const std::string& path, std::vector<uint8_t>& out) {
    constexpr size_t kLimit = size_t{64} << 20;
    const std::filesystem::path p = pathFromUtf8(path);
    std::error_code ec;
    const auto status = std::filesystem::status(p, ec);
    if (ec || !std::filesystem::exists(status)) return "cannot open it";
    // Tested before opening, since opening a FIFO could wait forever for a writer. status()
    // follows links, so a link to a regular file can be read.
    if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
    std::ifstream f(p, std::ios::binary);
    if (!f) return "cannot open it";
    out.clear();
    char buf[65536];
    while (f) {
        f.read(buf, sizeof buf);
        // The last read usually comes up short and sets the fail state, yet gcount() still tells
        // how many bytes arrived. They are appended before the loop tests the stream again.
        const size_t n = static_cast<size_t>(f.gcount());
        // Checked before the insert, so the vector does not grow past the limit.
        if (out.size() + n > kLimit) return "it is larger than any sound state";
        out.insert(out.end(), buf, buf + n);
    }
    // Reaching the end sets failbit as well, so bad() is what tells a real read error from a
    // normal finish.
    return f.bad() ? "reading it failed" : std::string();
}

// Applies up to three sources in a fixed order: state blob, preset file, factory preset. Each
// works on what the one before left in synth. An error can leave the synth partly loaded, so the
// caller should drop it, as run does.
std::string loadSound(engine::Synth& synth, const RenderJob& job) {
    if (!job.stateIn.empty()) {
        std::vector<uint8_t> blob;
        const std::string readError = readStateFile(job.stateIn, blob);
        if (!readError.empty()) return "cannot read \"" + job.stateIn + "\": " + readError;
        if (!engine::Synth::readState(synth, blob.data(), blob.size(), nullptr, nullptr))
            return "\"" + job.stateIn + "\" is not a sound state the engine accepts (refused)";
    }
    if (!job.presetFile.empty()) {
        std::vector<uint8_t> bytes;
        const std::string readError = readStateFile(job.presetFile, bytes);
        if (!readError.empty()) return "cannot read \"" + job.presetFile + "\": " + readError;
        PresetMetadata metadata;
        // The returned length is used as the size of the state, so bytes after it do not reach
        // readState. The metadata itself is not used here.
        const uint64_t body = parsePresetTrailer(bytes.data(), bytes.size(), metadata);
        if (!engine::Synth::readState(synth, bytes.data(), static_cast<size_t>(body), nullptr, nullptr))
            return "\"" + job.presetFile + "\": That file is not a KorvalZYN preset.";
        const std::string name = presetNameFromPath(job.presetFile, 32);
        // Clearing the whole array first removes the tail of a longer earlier name. The copy
        // relies on the name fitting into synth.name.
        std::memset(synth.name, 0, sizeof synth.name);
        std::memcpy(synth.name, name.data(), name.size());
    }
    if (!job.presetName.empty()) {
        // parseArguments already refuses unknown names; this check covers a RenderJob that was
        // filled in some other way.
        const int32_t row = factoryRowByName(job.presetName.c_str());
        if (row < 0) return "unknown preset \"" + job.presetName + "\"";
        // As the editor applies a factory preset: the row's state, then its parameters
        // (all but Mod Wheel Target).
        applyFactoryPreset(synth, row);
        float values[engine::kParamCount];
        factoryParameterValues(row, values);
        // The bound stops before ModWheelTarget, so that parameter and any with a higher index
        // keep their present values.
        for (int i = 0; i < engine::pid::ModWheelTarget; ++i) synth.params[i].store(values[i]);
    }
    return {};
}

namespace {

// Whether two paths name one file: the same existing file, or the same path.
bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path pa = pathFromUtf8(a), pb = pathFromUtf8(b);
    if (fs::exists(pa, ec) && fs::exists(pb, ec)) {
        // Compares the files themselves, so two hard links to one file count as the same. If the
        // comparison fails, the paths are compared below instead.
        const bool same = fs::equivalent(pa, pb, ec);
        if (!ec) return same;
    }
    // Handles outputs that do not exist yet: the existing part of each path is resolved and the
    // rest is tidied as text, so "./a.wav" and "a.wav" match.
    const fs::path ca = fs::weakly_canonical(fs::absolute(pa, ec), ec);
    const fs::path cb = fs::weakly_canonical(fs::absolute(pb, ec), ec);
    return ca == cb;
}

// An output may replace only a regular file (never a device, FIFO, link or folder).
std::string checkReplaceable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status looks at the link itself; status() would report its target, and the link test
    // below could not succeed.
    const fs::file_status st = fs::symlink_status(pathFromUtf8(path), ec);
    // Tested before ec, because a missing file may set an error code too, and it is the normal
    // case for a new output.
    if (st.type() == fs::file_type::not_found) return {};
    if (ec) return "its state cannot be read";
    if (fs::is_symlink(st)) return "it is a link; give the file itself";
    if (fs::is_directory(st)) return "it is a folder";
    if (!fs::is_regular_file(st)) return "it is not a regular file";
    return {};
}

}  // namespace

// First checks what each output would replace, then compares --out with the other files of the
// job. --save-state may name an input file, since loadSound has read the inputs before the state
// is written.
std::string checkOutputs(const RenderJob& job) {
    for (const std::string* out : {&job.out, &job.stateOut}) {
        // An empty stateOut means that --save-state was not given.
        if (out->empty()) continue;
        const std::string why = checkReplaceable(*out);
        if (!why.empty()) return "cannot write \"" + *out + "\": " + why;
    }
    if (!job.stateIn.empty() && sameFile(job.out, job.stateIn))
        return "--out names the --state file \"" + job.stateIn + "\"; give another file";
    if (!job.presetFile.empty() && sameFile(job.out, job.presetFile))
        return "--out names the --preset-file file \"" + job.presetFile + "\"; give another file";
    if (!job.stateOut.empty() && sameFile(job.out, job.stateOut))
        return "--out names the --save-state file \"" + job.stateOut + "\"; give another file";
    return {};
}

// One line per row with six tab-separated columns. A row without a menu group prints "-", so that
// its column is not empty. The tag table is indexed by the same row as kFactoryPresets, so the two
// must stay in step.
std::string factoryPresetListing() {
    std::string out;
    const std::vector<PresetTags>& tags = factoryTagTable();
    for (int row = 0; row < kFactoryPresetCount; ++row) {
        const FactoryPresetRow& r = kFactoryPresets[row];
        out += std::to_string(row) + "\t" + kSoundKindNames[r.kind] + "\t" + (r.menuGroup ? r.menuGroup : "-") + "\t" +
               (r.playsSequence ? "sequence" : "played") + "\t" + r.name + "\t" +
               formatPresetTags(tags[static_cast<size_t>(row)]) + "\n";
    }
    return out;
}

// Works on a local job and copies it out at the end, so the caller's job is unchanged after an
// error. A repeated option replaces the earlier value, while --note and --set add up.
std::string parseArguments(const std::vector<std::string>& args, RenderJob& job) {
    RenderJob j;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            j.help = true;
            continue;
        }
        if (a == "--list-presets") {
            j.listPresets = true;
            continue;
        }
        // An option that takes a value needs an entry here and a branch below. Names are checked
        // before the value is fetched, so an unknown last argument is reported as unknown and not
        // as lacking a value.
        const bool known = a == "--out" || a == "--rate" || a == "--seconds" || a == "--block" ||
                           a == "--multicore" || a == "--note" || a == "--set" || a == "--recording" ||
                           a == "--state" || a == "--save-state" || a == "--preset" || a == "--preset-file";
        if (!known) return "unknown argument \"" + a + "\"";
        if (i + 1 >= args.size()) return a + " needs a value";
        // The next argument is taken as it stands, even when it starts with two dashes.
        const std::string& v = args[++i];
        if (a == "--out") {
            if (v.empty()) return "--out needs a file name";
            j.out = v;
        } else if (a == "--rate") {
            double r;
            // Fractions are refused because the rate is handed to the WAV writer as a 32-bit
            // integer.
            if (!parseNumber(v, r) || r < 8000.0 || r > 400000.0 || r != std::floor(r))
                return "bad --rate \"" + v + "\": give a whole number of Hz from 8000 to 400000";
            j.rate = r;
        } else if (a == "--seconds") {
            double s;
            if (!parseNumber(v, s) || !(s > 0.0) || s > kMaxSeconds)
                return "bad --seconds \"" + v + "\": give a length above 0 and at most 3600";
            j.seconds = s;
        } else if (a == "--block") {
            long b;
            if (!parseInteger(v, b) || b < 1 || b > kMaxBlock)
                return "bad --block \"" + v + "\": give a whole number of frames from 1 to 65536";
            j.block = static_cast<int>(b);
        } else if (a == "--multicore") {
            if (v == "on") j.multicore = true;
            else if (v == "off") j.multicore = false;
            else return "bad --multicore \"" + v + "\": give on or off";
        } else if (a == "--recording") {
            // Checked here so that a wrong name ends the program before anything is loaded;
            // renderJob looks up the row again by name.
            if (engine::builtInRecordingRow(v.c_str()) < 0)
                return "unknown recording \"" + v + "\" (use a built-in name, for example \"Grand Piano\")";
            j.recording = v;
        } else if (a == "--state") {
            if (v.empty()) return "--state needs a file name";
            j.stateIn = v;
        } else if (a == "--save-state") {
            if (v.empty()) return "--save-state needs a file name";
            j.stateOut = v;
        } else if (a == "--preset") {
            if (factoryRowByName(v.c_str()) < 0)
                return "unknown preset \"" + v + "\" (the exact name of a factory preset; --list-presets lists them)";
            j.presetName = v;
        } else if (a == "--preset-file") {
            if (v.empty()) return "--preset-file needs a file name";
            j.presetFile = v;
        } else if (a == "--note") {
            NoteEvent n;
            const std::string e = parseNote(v, n);
            if (!e.empty()) return e;
            // The position in this list is the note index that scheduled events carry.
            j.notes.push_back(n);
        } else {
            // Reached by --set, the one known name without its own branch. A name added to the
            // list above but given no branch would be parsed as a setting.
            ParamSetting s;
            const std::string e = parseSetting(v, s);
            if (!e.empty()) return e;
            // Kept in the order given; renderJob stores them in turn, so the last --set of a
            // parameter wins.
            j.settings.push_back(s);
        }
    }
    if (!j.help && !j.listPresets && j.out.empty()) return "--out FILE.wav is required";
    // A WAV file counts its bytes in 32 bits: longer renders would write a broken header.
    if (totalFrames(j) > kMaxWavFrames)
        return "--seconds and --rate give more samples than a WAV file can hold (at most " +
               std::to_string(kMaxWavFrames) + " frames)";
    job = j;
    return {};
}

// Rounds to the nearest frame, so 2 s at 48000 Hz is 96000. The WAV limit is 536870904 frames: a
// full hour at 48000 Hz needs 172800000 and fits, but at 192000 Hz it needs 691200000 and is
// refused. A tiny length can round to 0, and then renderJob does not call its sink.
int64_t totalFrames(const RenderJob& job) { return static_cast<int64_t>(std::llround(job.seconds * job.rate)); }

// Both scheduleNotes and renderJob take their notes from here, so an event's note index means the
// same note in each, including the default one.
std::vector<NoteEvent> notesToPlay(const RenderJob& job) {
    return job.notes.empty() ? std::vector<NoteEvent>{NoteEvent{}} : job.notes;
}

// Converts each note to an on event and, where it falls inside the render, an off event, then
// sorts them by frame. Note indexes refer to the list from notesToPlay.
std::vector<ScheduledEvent> scheduleNotes(const RenderJob& job) {
    const int64_t total = totalFrames(job);
    const std::vector<NoteEvent> notes = notesToPlay(job);
    // At one frame, note-offs of earlier notes come first (a key played again is released,
    // then struck), then note-ons, then the offs of notes of length 0.
    struct Keyed {
        ScheduledEvent e;
        int order;
    };
    std::vector<Keyed> keyed;
    // Held until half a second before the end; a render shorter than a second holds it for
    // its first half, so that the note is heard at all.
    const int64_t rateFrames = static_cast<int64_t>(std::llround(job.rate));
    // At 48000 Hz a 2 s render has 96000 frames, so held notes end at 72000. A 0.6 s render has
    // 28800, fewer than one second, so they end at 14400.
    const int64_t defaultEnd = total < rateFrames
                                   ? total / 2
                                   : std::max<int64_t>(0, total - static_cast<int64_t>(std::llround(0.5 * job.rate)));
    for (int i = 0; i < static_cast<int>(notes.size()); ++i) {
        const NoteEvent& n = notes[i];
        const int64_t start = static_cast<int64_t>(std::llround(n.start * job.rate));
        // A negative length marks a note given without one. The maximum keeps its end from falling
        // before its start when it begins late in the render.
        const int64_t end = n.length < 0.0 ? std::max(start, defaultEnd)
                                           : start + static_cast<int64_t>(std::llround(n.length * job.rate));
        // A note that starts at or after the end is dropped whole.
        if (start >= total) continue;
        keyed.push_back({{start, true, i}, 1});
        if (end < total) keyed.push_back({{end, false, i}, end == start ? 2 : 0});
    }
    // Stable, so the notes of a chord start in the order given, which decides the voice slots they
    // get.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.e.frame != b.e.frame ? a.e.frame < b.e.frame : a.order < b.order;
    });
    std::vector<ScheduledEvent> events;
    for (const Keyed& k : keyed) events.push_back(k.e);
    return events;
}

// Needs a synth that loadSound has finished with: settings and recording go on top of it here.
// Then it alternates between applying the events due now and rendering up to the next one. Returns
// false as soon as the sink does, with the rest not rendered.
bool renderJob(engine::Synth& synth, const RenderJob& job, const BlockSink& sink) {
    synth.setSampleRate(job.rate);
    synth.setMultiCore(job.multicore);
    for (const ParamSetting& s : job.settings) synth.params[s.index].store(s.normalized);
    if (!job.recording.empty()) {
        const int row = engine::builtInRecordingRow(job.recording.c_str());
        if (row >= 0) synth.setMorphSource(engine::builtInRecording(row));
    }

    const int64_t total = totalFrames(job);
    const std::vector<NoteEvent> notes = notesToPlay(job);
    const std::vector<ScheduledEvent> events = scheduleNotes(job);

    // One block at a time: an hour at a high rate is never held in memory.
    std::vector<float> left(static_cast<size_t>(job.block)), right(static_cast<size_t>(job.block));

    // Voice slots as a host hands them out: the first free slot, else the oldest note's slot.
    std::vector<int> slotOfNote(notes.size(), -1);
    // Holds the running number of each slot's latest start, with 0 for a slot not used yet, so the
    // smallest entry is the oldest note. Counting starts instead of frames also ranks notes that
    // begin on the same frame.
    std::vector<uint64_t> slotStarted(engine::kMaxVoices, 0);
    uint64_t started = 0;
    size_t next = 0;
    int64_t pos = 0;
    while (pos < total) {
        // Applies every event due at this position before rendering, so a chord starts together.
        // Afterwards the next event lies strictly ahead of pos.
        while (next < events.size() && events[next].frame <= pos) {
            const ScheduledEvent& e = events[next++];
            if (e.on) {
                int slot = -1;
                for (int v = 0; v < engine::kMaxVoices && slot < 0; ++v)
                    if (!synth.voices[v].active) slot = v;
                if (slot < 0) {
                    // Reached when every voice is active. The slot with the smallest start number
                    // is stopped first and then reused.
                    slot = static_cast<int>(std::min_element(slotStarted.begin(), slotStarted.end()) - slotStarted.begin());
                    synth.killVoice(slot);
                }
                const float v = notes[e.note].velocity;
                engine::NoteInfo info;
                // Pitch is the key times 100, so key 60 gives 6000.
                info.pitch = static_cast<float>(notes[e.note].key * 100);
                // Gain follows the square of velocity above a floor: 0 gives 0.15, 0.78 about
                // 0.545 and 1 gives 0.8.
                info.gainLeft = info.gainRight = 0.65f * v * v + 0.15f;
                info.velocity = v;
                synth.noteInfo[slot] = info;
                synth.startVoice(slot, info);
                // A note whose slot is taken over (stolen, or ended and reused) is not
                // released later: its note-off would end the new note.
                for (int& s : slotOfNote)
                    if (s == slot) s = -1;
                // Must follow the loop above, which would otherwise clear this note's own entry.
                slotOfNote[e.note] = slot;
                slotStarted[slot] = ++started;
            } else if (slotOfNote[e.note] >= 0) {
                // Skipped when the slot has passed to a later note, whose sound must go on.
                synth.releaseVoice(slotOfNote[e.note]);
                slotOfNote[e.note] = -1;
            }
        }
        int64_t frames = std::min<int64_t>(job.block, total - pos);
        // Ends the block where the next event begins. With a block of 512 at frame 1024 and an
        // event at 1200, 176 frames are rendered. The result is at least 1, because due events
        // were used up above, so the outer loop always advances.
        if (next < events.size()) frames = std::min(frames, events[next].frame - pos);
        synth.render(left.data(), right.data(), static_cast<int32_t>(frames));
        if (!sink(left.data(), right.data(), static_cast<int32_t>(frames))) {
            // Both exits turn multi-core off, so the synth comes back in that mode whatever the
            // job asked for.
            synth.setMultiCore(false);
            return false;
        }
        pos += frames;
    }
    synth.setMultiCore(false);
    return true;
}

// Keeps the whole render in memory, 8 bytes per frame over both channels, so it suits short jobs.
// Its sink does not refuse a block, so the inner call's result needs no check.
RenderResult renderJob(engine::Synth& synth, const RenderJob& job) {
    RenderResult out;
    out.left.reserve(static_cast<size_t>(totalFrames(job)));
    out.right.reserve(static_cast<size_t>(totalFrames(job)));
    renderJob(synth, job, [&](const float* l, const float* r, int32_t frames) {
        out.left.insert(out.left.end(), l, l + frames);
        out.right.insert(out.right.end(), r, r + frames);
        return true;
    });
    return out;
}



// May be called with blocks of any size: peak, sum and count carry over between calls, so the cuts
// made by renderJob do not change what is measured.
void ChannelMeter::add(const float* samples, int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        const double a = std::fabs(static_cast<double>(samples[i]));
        // A NaN compares false with everything, so without the second test it would go unnoticed.
        // Once peak is NaN no later number replaces it, and the bad sample shows in the result.
        if (a > peak || std::isnan(a)) peak = a;
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    count += static_cast<uint64_t>(frames);
}

ChannelStats ChannelMeter::stats() const {
    ChannelStats s;
    s.peak = peak;
    // A meter that has had no samples reports 0 instead of dividing by zero. Samples 0.5 and -0.5
    // sum to 0.5 when squared, and the root of 0.5 / 2 is 0.5.
    s.rms = count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
    return s;
}

// Measures a complete channel by the same rules as ChannelMeter, including the NaN peak and an RMS
// of 0 for no samples. A change to either should be made in both, so that their results stay
// comparable.
ChannelStats measureChannel(const std::vector<float>& samples) {
    ChannelStats s;
    double sum = 0.0;
    for (float x : samples) {
        const double a = std::fabs(static_cast<double>(x));
        if (a > s.peak || std::isnan(a)) s.peak = a;
        sum += static_cast<double>(x) * x;
    }
    s.rms = samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
    return s;
}

}  // namespace kzrender
