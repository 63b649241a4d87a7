// info: what a host sees when it scans the module; render: notes and parameter
// points through process into a 32-bit float WAV; bench: process-call times of
// the typical patch; check: the check suite.
#include "tools/kz-vst3-host/vst3_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/params.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "tools/host-checks/call_timing.h"
#include "tools/kz-render/render_job.h"
#include "tools/kz-render/wav_file.h"

namespace vst3host {

using namespace Steinberg::Vst;

namespace {

// Accepts the text only when strtod consumes all of it: "48000" passes, while "48k" stops at the k
// and is refused. The finite test turns away "inf", "nan" and overflowing input such as "1e999",
// so the range tests of the callers never meet a NaN. On failure out keeps its old value.
bool parseDouble(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// Works like parseDouble for whole decimal numbers: base 10 makes "0x10" stop at the x and "12.5"
// at the point, and both fail. A number beyond the range of long comes back as the nearest limit
// without a failure, which the upper bounds of --block and --calls then refuse.
bool parseInt(const std::string& text, long& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() + text.size())
        return false;
    out = v;
    return true;
}

// Any type other than kMain prints as "aux".
const char* busTypeName(int32 t)
{
    return t == kMain ? "main" : "aux";
}

// Reads the factory and class data first, then creates an instance, because parameters and buses
// can be asked only of a live component and controller. Nothing goes to out until both steps have
// worked, so a failure leaves only the message on err and the result 2.
int info(CheckEnvironment& env, std::ostream& out, std::ostream& err)
{
    PFactoryInfo f;
    env.factory->getFactoryInfo(&f);
    IPluginFactory2* f2 = nullptr;
    PClassInfo2 c;
    // The order matters: the count shows that class 0 exists before it is read, and f2 is called
    // only after the query has filled it.
    if (env.factory->countClasses() < 1 ||
        env.factory->queryInterface(IPluginFactory2::iid, reinterpret_cast<void**>(&f2)) != kResultOk || !f2 ||
        f2->getClassInfo2(0, &c) != kResultOk) {
        // The query may have succeeded before getClassInfo2 failed, and then the reference it gave
        // must still be returned.
        if (f2)
            f2->release();
        err << "kz-vst3-host: the module lists no class\n";
        return 2;
    }
    // PClassInfo2 holds its texts in its own arrays, so c stays valid after the interface is
    // released.
    f2->release();
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (!in) {
        err << "kz-vst3-host: " << why << "\n";
        return 2;
    }
    int32 hidden = 0;
    const int32 count = in->controller->getParameterCount();
    for (int32 i = 0; i < count; ++i) {
        ParameterInfo p;
        // A parameter whose info call fails still counts in the total but not among the hidden
        // ones.
        if (in->controller->getParameterInfo(i, p) == kResultOk && (p.flags & ParameterInfo::kIsHidden))
            ++hidden;
    }
    out << "vendor: " << f.vendor << "\n";
    out << "class: " << c.name << "\n";
    out << "category: " << c.category << "\n";
    out << "subcategories: " << c.subCategories << "\n";
    out << "version: " << c.version << "\n";
    out << "sdk: " << c.sdkVersion << "\n";
    out << "parameters: " << count << " (" << hidden << " hidden)\n";
    for (MediaType type : {MediaType(kEvent), MediaType(kAudio)}) {
        for (BusDirection dir : {BusDirection(kInput), BusDirection(kOutput)}) {
            for (int32 b = 0; b < in->component->getBusCount(type, dir); ++b) {
                BusInfo bus;
                if (in->component->getBusInfo(type, dir, b, bus) != kResultOk)
                    continue;
                out << (type == kEvent ? "event " : "audio ") << (dir == kInput ? "input" : "output") << " bus: "
                    << narrow(bus.name) << ", " << bus.channelCount << " channels, " << busTypeName(bus.busType)
                    << "\n";
            }
        }
    }
    return 0;
}

// One --param option. The value is normalized, 0 to 1, and parseRender has checked it.
struct ParamPoint {
    ParamID id = 0;
    double value = 0.0;
    double at = 0.0;  // seconds
};

// The defaults give two seconds at 48 kHz, 96000 frames. A block of 0 can come only from the word
// "random", since a typed 0 fails the range test.
struct RenderArgs {
    std::string out, stateIn, stateOut;
    double rate = 48000.0;
    double seconds = 2.0;
    int32_t block = 512;  // 0: random
    std::vector<kzrender::NoteEvent> notes;
    std::vector<ParamPoint> params;
};

// Returns an empty text on success, else the message to print. A repeated --note or --param adds
// an entry; for the other options the last one wins. Every range is checked here, so renderCommand
// uses the numbers without testing them again.
std::string parseRender(const std::vector<std::string>& args, RenderArgs& r)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands and moves i past it, so that the loop does not read
        // it again as an option. False means the command line ended too early.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size())
                return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--out") {
            if (!value(r.out))
                return "--out needs a file";
        } else if (a == "--rate") {
            double rate;
            // The tests run left to right, so rate is compared only after parseDouble has set it.
            if (!value(v) || !parseDouble(v, rate) || rate < 8000.0 || rate > 400000.0)
                return "--rate needs a rate of 8000 to 400000 Hz";
            r.rate = rate;
        } else if (a == "--block") {
            long b;
            if (!value(v))
                return "--block needs a frame count 1 to 8192 or random";
            if (v == "random")
                r.block = 0;
            else if (parseInt(v, b) && b >= 1 && b <= 8192)
                r.block = int32_t(b);
            else
                return "--block needs a frame count 1 to 8192 or random";
        } else if (a == "--seconds") {
            double s;
            if (!value(v) || !parseDouble(v, s) || s <= 0.0 || s > 600.0)
                return "--seconds needs a length above 0 and at most 600";
            r.seconds = s;
        } else if (a == "--note") {
            if (!value(v))
                return "--note needs KEY[@START][+LENGTH][:VELOCITY]";
            kzrender::NoteEvent n;
            const std::string bad = kzrender::parseNote(v, n);
            if (!bad.empty())
                return bad;
            r.notes.push_back(n);
        } else if (a == "--param") {
            if (!value(v))
                return "--param needs ID=VALUE[@SECONDS]";
            const size_t eq = v.find('=');
            const size_t at = v.find('@');
            long id;
            // From here on value is the number and hides the lambda of the same name, so the
            // argument has to be fetched above.
            double value = 0.0, when = 0.0;
            if (eq == std::string::npos || !parseInt(v.substr(0, eq), id) || id < 0 ||
                !parseDouble(v.substr(eq + 1, at == std::string::npos ? std::string::npos : at - eq - 1), value) ||
                value < 0.0 || value > 1.0 || (at != std::string::npos && (!parseDouble(v.substr(at + 1), when) || when < 0.0)))
                return "bad --param \"" + v + "\": write ID=VALUE[@SECONDS], a normalized value 0 to 1";
            r.params.push_back({ParamID(id), value, when});
        } else if (a == "--state") {
            if (!value(r.stateIn))
                return "--state needs a file";
        } else if (a == "--save-state") {
            if (!value(r.stateOut))
                return "--save-state needs a file";
        } else {
            return "unknown argument \"" + a + "\"";
        }
    }
    // Tested after the loop because options may come in any order.
    if (r.out.empty())
        return "render needs --out FILE.wav";
    return {};
}

// Checks files and arguments before the plug-in is started, turns notes and parameter points into
// one list sorted by frame, then feeds that list to process block by block. Returns 1 for a bad
// command line and 2 when a file or the plug-in fails.
int renderCommand(const std::vector<std::string>& args, CheckEnvironment& env, std::ostream& out, std::ostream& err)
{
    RenderArgs r;
    const std::string bad = parseRender(args, r);
    if (!bad.empty()) {
        err << "kz-vst3-host: " << bad << "\n";
        return 1;
    }
    // Tested before any rendering, so that a long render is not lost to a path that cannot be
    // written.
    std::string problem = kzrender::checkWritable(r.out);
    if (!problem.empty()) {
        err << "kz-vst3-host: cannot write " << r.out << ": " << problem << "\n";
        return 2;
    }
    std::vector<char> stateBytes;
    if (!r.stateIn.empty()) {
        std::vector<uint8_t> bytes;
        problem = kzrender::readStateFile(r.stateIn, bytes);
        if (!problem.empty()) {
            err << "kz-vst3-host: cannot read " << r.stateIn << ": " << problem << "\n";
            return 2;
        }
        stateBytes.assign(bytes.begin(), bytes.end());
    }
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (!in || !in->start(r.rate)) {
        err << "kz-vst3-host: " << (in ? "set-up refused" : why) << "\n";
        return 2;
    }
    // The state goes in before the first process call, so the --param points, sent during the
    // render, act on top of it.
    if (!stateBytes.empty() && in->restoreState(stateBytes) != kResultOk) {
        err << "kz-vst3-host: " << r.stateIn << " is not a state the plug-in accepts\n";
        return 2;
    }
    // The limits of parseRender keep this at or below 600 * 400000 = 240 million frames.
    const int64_t total = int64_t(std::llround(r.seconds * r.rate));
    // Without --note one default note is played, ending early enough to leave half a second for
    // its release: length 1.5 in a render of 2 seconds.
    if (r.notes.empty()) {
        kzrender::NoteEvent n;
        n.length = std::max(0.0, r.seconds - 0.5);
        r.notes.push_back(n);
    }
    // The index points into r.params for kind 0 and into r.notes for kinds 1 and 2. The numbers of
    // the kinds are also their order within one frame.
    struct Timed {
        int64_t frame;
        int kind;  // 0 parameter, 1 note off, 2 note on
        size_t index;
    };
    std::vector<Timed> timed;
    for (size_t i = 0; i < r.params.size(); ++i)
        timed.push_back({int64_t(std::llround(r.params[i].at * r.rate)), 0, i});
    for (size_t i = 0; i < r.notes.size(); ++i) {
        const int64_t on = int64_t(std::llround(r.notes[i].start * r.rate));
        timed.push_back({on, 2, i});
        // A negative length means none was given: the note is then held until half a second before
        // the end. With 2 seconds and a start at 0.5 that makes 1.0; a start too late for this
        // gives 0, not a negative length.
        const double length = r.notes[i].length < 0.0 ? std::max(0.0, r.seconds - 0.5 - r.notes[i].start)
                                                      : r.notes[i].length;
        timed.push_back({on + int64_t(std::llround(length * r.rate)), 1, i});
    }
    // At the same frame parameters come first, so a note starts with the new values, and note-offs
    // come before note-ons, so the end of one note cannot cut a repeat of its key. The stable sort
    // keeps command-line order among equals: of two points for one parameter at one frame, the
    // later argument is sent last.
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& a, const Timed& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.kind < b.kind;
    });
    std::vector<float> left(size_t(total), 0.0f), right(size_t(total), 0.0f);
    // The fixed seed gives the same block sizes on every run, so a render with random blocks can
    // be repeated.
    std::mt19937 random(1);
    size_t next = 0;
    for (int64_t done = 0; done < total;) {
        int32_t n = r.block > 0 ? r.block : int32_t(random() % 1024) + 1;
        // Shortens the last block to what is left: 96000 frames in blocks of 512 end with one of
        // 256.
        n = int32_t(std::min<int64_t>(n, total - done));
        // Hands over the events that fall inside this block before it is processed, with offsets
        // from its start: in the block from 512 to 1023, an event at frame 700 gets offset 188.
        // The index next only moves forward, which relies on the sorted list. Events at or past
        // the total are not sent.
        for (; next < timed.size() && timed[next].frame < done + n; ++next) {
            const Timed& t = timed[next];
            const int32_t offset = int32_t(t.frame - done);
            if (t.kind == 0)
                in->param(r.params[t.index].id, r.params[t.index].value, offset);
            else if (t.kind == 2)
                in->noteOn(offset, int16(r.notes[t.index].key), r.notes[t.index].velocity, int32_t(t.index));
            else
                in->noteOff(offset, int16(r.notes[t.index].key), int32_t(t.index));
        }
        in->process(left.data() + done, right.data() + done, n);
        done += n;
    }
    problem = kzrender::writeFileAtomically(r.out, kzrender::encodeFloatWav(left, right, uint32_t(r.rate)));
    if (!problem.empty()) {
        err << "kz-vst3-host: cannot write " << r.out << ": " << problem << "\n";
        return 2;
    }
    if (!r.stateOut.empty()) {
        // Saved after the render, so it includes what the parameter points changed. A failure here
        // returns 2 although the WAV is already written.
        const std::vector<char> saved = in->saveState();
        problem = saved.empty() ? "the plug-in gave no state"
                                : kzrender::writeFileAtomically(r.stateOut, std::vector<uint8_t>(saved.begin(), saved.end()));
        if (!problem.empty()) {
            err << "kz-vst3-host: cannot write " << r.stateOut << ": " << problem << "\n";
            return 2;
        }
        out << "state: " << saved.size() << " bytes\n";
    }
    const kzrender::ChannelStats l = kzrender::measureChannel(left), rr = kzrender::measureChannel(right);
    char line[160];
    std::snprintf(line, sizeof(line), "left  peak %.6f RMS %.6f\nright peak %.6f RMS %.6f\n", l.peak, l.rms, rr.peak,
                  rr.rms);
    out << "frames: " << total << "\n" << line;
    return 0;
}

// Times four cases, each block size with the chord held and then silent. A --calls with a missing,
// malformed or out-of-range number ends in the same message as an unknown argument.
int benchCommand(const std::vector<std::string>& args, CheckEnvironment& env, std::ostream& out, std::ostream& err)
{
    long calls = 3000;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--calls" && i + 1 < args.size() && parseInt(args[i + 1], calls) && calls >= 10 &&
            calls <= 1000000) {
            ++i;
            continue;
        }
        err << "kz-vst3-host: unknown argument \"" << args[i] << "\" (bench takes --calls N, 10 to 1000000)\n";
        return 1;
    }
    for (int32_t block : {64, 512}) {
        // A block of 512 is eight of 64, so an eighth of the calls covers the same audio: 3000
        // calls of 64 and 375 of 512 are both 192000 frames, 4 seconds. The minimum of 10 still
        // leaves something to measure when few calls are asked for.
        const int32_t n = int32_t(block == 64 ? calls : std::max<long>(10, calls / 8));
        for (bool held : {true, false}) {
            const BenchFigures f = benchTypical(env.factory, block, n, held);
            const hostchecks::CallTimes times{f.meanUs, f.p99Us, f.maxUs};
            out << hostchecks::benchLine(held ? "typical" : "silent", block, times, f.budgetUs);
        }
    }
    return 0;
}

}  // namespace

// Creates its own instance for each run, so no voices or effect tails carry over from one
// measurement to the next. When the instance cannot be created or started, only the budget is
// filled in.
BenchFigures benchTypical(IPluginFactory* factory, int32_t block, int32_t calls, bool held)
{
    BenchFigures f;
    // The time one block lasts at 48 kHz, in microseconds: about 1333 for 64 frames and 10667 for
    // 512. A call that takes longer cannot keep up with playback.
    f.budgetUs = 1e6 * block / 48000.0;
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(factory, why);
    if (!in || !in->start(48000.0, block))
        return f;
    in->param(engine::pid::ChorusMix, 0.3);
    in->param(engine::pid::DelayMix, 0.25);
    in->param(engine::pid::ReverbMix, 0.25);
    // The effect settings above apply in both cases, so the silent figures differ only by the
    // eight notes.
    if (held) {
        const int16 chord[8] = {48, 55, 60, 64, 67, 71, 74, 79};
        for (int16 k : chord)
            in->noteOn(0, k, 0.8f);
    }
    std::vector<float> l(static_cast<size_t>(block)), r(static_cast<size_t>(block));
    // Warm up past the attack, then time.
    for (int i = 0; i < 48000 / block; ++i)
        in->process(l.data(), r.data(), block);
    const hostchecks::CallTimes times = hostchecks::timeCalls(calls, [&] { in->process(l.data(), r.data(), block); });
    f.meanUs = times.meanUs;
    f.p99Us = times.p99Us;
    f.maxUs = times.maxUs;
    return f;
}

// Printed for --help and after an unknown command. The options and ranges named here are written
// out by hand and must be kept in step with parseRender and benchCommand.
const char* usageText()
{
    return "usage: kz-vst3-host MODULE COMMAND [options]\n"
           "  MODULE  the bundle folder KorvalZYN.vst3 or the module file inside it\n"
           "  info    what a host sees: vendor, class, category, version, SDK, parameters, buses\n"
           "  render --out FILE.wav [--rate HZ] [--block FRAMES|random] [--seconds S]\n"
           "         [--note KEY[@START][+LENGTH][:VELOCITY]]... [--param ID=VALUE[@SECONDS]]...\n"
           "         [--state FILE] [--save-state FILE]\n"
           "          plays notes at their exact frames through process into a 32-bit float WAV\n"
           "  check   the host checks, one line each; exit 1 when one fails\n"
           "  bench [--calls N]  process-call times of the typical patch in 64- and 512-frame blocks\n";
}

// Returns the exit code: 0 for success, 1 for a bad command line or a failed check, 2 when the
// module or a file fails.
int runCommand(const std::string& command, const std::vector<std::string>& args, CheckEnvironment& env,
               std::ostream& out, std::ostream& err)
{
    // Help is looked for before the command is examined, so it works after any command and in any
    // position, and nothing is run.
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            out << usageText();
            return 0;
        }
    }
    if (command == "info")
        return args.empty() ? info(env, out, err) : (err << "kz-vst3-host: info takes no options\n", 1);
    if (command == "render")
        return renderCommand(args, env, out, err);
    if (command == "bench")
        return benchCommand(args, env, out, err);
    if (command == "check") {
        if (!args.empty()) {
            err << "kz-vst3-host: check takes no options\n";
            return 1;
        }
        std::vector<Check> checks = standardChecks();
        for (Check& c : windowChecks())
            checks.push_back(c);
        // The number of failed checks is reduced to 1, because many systems keep only the low
        // eight bits of an exit code and 256 failures would read as success.
        return runChecks(checks, env, out) == 0 ? 0 : 1;
    }
    err << "kz-vst3-host: unknown command \"" << command << "\"\n" << usageText();
    return 1;
}

}  // namespace vst3host
