// kz-fl-host's info, render and bench: FL Studio's side of a session, with
// notes played as host voices that are triggered, released and killed after
// their tails, slides of a voice's current pitch and FL Studio's integer values.
#include "tools/kz-fl-host/fl_commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tools/host-checks/call_timing.h"
#include "tools/kz-fl-host/fake_fl_host.h"
#include "tools/kz-render/render_job.h"
#include "tools/kz-render/wav_file.h"

namespace flhost {

namespace {

// Parses the options of info, render and bench and plays the host's part against a plug-in made by
// the given create function. A render turns notes and slides into one timeline sorted by frame,
// then alternates between applying the events that are due and rendering a block that stops short
// of the next one, so timing doesn't depend on block size. Sample rate, loaded state and
// parameters are applied in that order before the first voice starts, and the saved state is taken
// after the last one is killed. Option errors return 1, missing plug-ins and file trouble return
// 2, and a wrong fixed answer returns 3.
constexpr double kMaxSeconds = 600.0;

// Succeeds only when strtod consumed the whole text, so "48000Hz" fails. The finite test also
// turns away "inf", "nan" and values that overflow. `out` may be overwritten even on failure.
bool parseDouble(const std::string& s, double& out)
{
    // With an empty text strtod stops where it started, which is also the end, so the test below
    // would take it for a valid number.
    if (s.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// On overflow strtoll returns the nearest limit of long long and still consumes the digits, so
// this reports success. Callers must check the range themselves, as the option parser does for
// each number.
bool parseLong(const std::string& s, long long& out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return end == s.c_str() + s.size();
}

// A change of pitch for the voices of one key. `key` only selects the voices, while `cents` counts
// from note 60 and not from that key: 700 means note 67 whichever key is sliding.
struct Slide {
    int key = 60;
    double at = 0.0;
    float cents = 0.0f;
};

struct ParamValue {
    int32_t index = 0;
    int32_t value = 0;
};

struct RenderOptions {
    std::string out;
    double rate = 48000.0;
    int32_t block = 512;  // 0: random sizes
    double seconds = 2.0;
    std::vector<kzrender::NoteEvent> notes;
    std::vector<Slide> slides;
    std::vector<ParamValue> params;
    std::string stateIn;
    std::string stateOut;
};

// Returns an empty text on success, else the message for the user. Notes, slides and parameters
// add up in the order given; for the other options the last one wins.
std::string parseRenderOptions(const std::vector<std::string>& args, RenderOptions& o)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` onto the value, so the loop's own increment then moves to the next option. The
        // value is taken as it is, even if it starts with "--".
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size())
                return false;
            v = args[++i];
            return true;
        };
        std::string v;
        // Names are tested before the value is fetched, so an unknown option is reported as such
        // even when it comes last.
        if (a == "--out" || a == "--rate" || a == "--block" || a == "--seconds" || a == "--note" ||
            a == "--slide" || a == "--param" || a == "--state" || a == "--save-state") {
            if (!value(v))
                return a + " needs a value";
        } else {
            return "unknown argument \"" + a + "\"";
        }
        if (a == "--out") {
            o.out = v;
        } else if (a == "--rate") {
            double r;
            // A whole number is required because the rate is later cast to integers for the
            // plug-in, the WAV header and the final message.
            if (!parseDouble(v, r) || r < 8000.0 || r > 400000.0 || r != std::floor(r))
                return "--rate must be a whole number of Hz, 8000 to 400000";
            o.rate = r;
        } else if (a == "--block") {
            long long b;
            // Random sizes are stored as 0, which can't clash with a given size because numbers
            // below 1 are refused.
            if (v == "random")
                o.block = 0;
            else if (parseLong(v, b) && b >= 1 && b <= 65536)
                o.block = int32_t(b);
            else
                return "--block must be 1 to 65536 frames or \"random\"";
        } else if (a == "--seconds") {
            double s;
            if (!parseDouble(v, s) || s <= 0.0 || s > kMaxSeconds)
                return "--seconds must be above 0 and at most 600";
            o.seconds = s;
        } else if (a == "--note") {
            kzrender::NoteEvent n;
            const std::string why = kzrender::parseNote(v, n);
            if (!why.empty())
                return why;
            o.notes.push_back(n);
        } else if (a == "--slide") {
            // KEY@SECONDS=CENTS
            const size_t at = v.find('@');
            const size_t eq = v.find('=');
            long long key;
            Slide s;
            double t, c;
            if (at == std::string::npos || eq == std::string::npos || eq < at ||
                !parseLong(v.substr(0, at), key) || key < 0 || key > 127 ||
                !parseDouble(v.substr(at + 1, eq - at - 1), t) || t < 0.0 || t > kMaxSeconds ||
                !parseDouble(v.substr(eq + 1), c) || std::fabs(c) > 1e6)
                return "bad --slide \"" + v + "\": write KEY@SECONDS=CENTS (KEY 0 to 127, cents from note 60)";
            s.key = int(key);
            s.at = t;
            s.cents = float(c);
            o.slides.push_back(s);
        } else if (a == "--param") {
            const size_t eq = v.find('=');
            long long index, val;
            // The value may be negative; only the 32-bit range is enforced here, so the cast below
            // loses nothing.
            if (eq == std::string::npos || !parseLong(v.substr(0, eq), index) || index < 0 || index > 184 ||
                !parseLong(v.substr(eq + 1), val) || val < INT32_MIN || val > INT32_MAX)
                return "bad --param \"" + v + "\": write INDEX=VALUE (index 0 to 184, FL Studio's integer, 65536 = 1)";
            o.params.push_back(ParamValue{int32_t(index), int32_t(val)});
        } else if (a == "--state") {
            o.stateIn = v;
        } else if (a == "--save-state") {
            o.stateOut = v;
        }
    }
    if (o.out.empty())
        return "render needs --out FILE.wav";
    return {};
}

// One step of a 32-bit xorshift generator, which updates `x` in place. The state must never start
// at zero, since zero only yields zero again.
uint32_t nextRandom(uint32_t& x)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// Silence gives minus infinity without taking a logarithm of zero; 0.5 gives about -6.02.
double toDb(double v) { return v > 0.0 ? 20.0 * std::log10(v) : -INFINITY; }

}  // namespace

const char* usageText()
{
    return "usage: kz-fl-host MODULE COMMAND [options]\n"
           "  MODULE    the generator module (KorvalZYN_x64.dll)\n"
           "  info      the plug-in's information record and fixed answers\n"
           "  render --out FILE.wav [--rate HZ] [--block FRAMES|random] [--seconds S]\n"
           "         [--note KEY[@START][+LENGTH][:VELOCITY]]... [--slide KEY@SECONDS=CENTS]...\n"
           "         [--param INDEX=VALUE]... [--state FILE] [--save-state FILE]\n"
           "            plays every note as an FL Studio host voice (pitch (KEY - 60) x 100 cents,\n"
           "            volume = velocity); --slide sets that voice's current pitch in cents from\n"
           "            note 60; --param takes FL Studio's integer value (65536 = 1.0); --state and\n"
           "            --save-state read and write the state stream FL Studio keeps\n"
           "  check     the check suite, one line per check\n"
           "  bench [--seconds S]\n"
           "            render times of the typical patch (8 voices, chorus, delay, reverb)\n";
}

// Prints the record, then calls the slots that should do nothing and compares what they return and
// touch. One wrong fact doesn't stop the others from being printed; it only turns the result into
// 3.
int commandInfo(FlCreatePlugInstance create, std::ostream& out, std::ostream& err)
{
    FakeHost host;
    if (!host.create(create, 1)) {
        err << "kz-fl-host: CreatePlugInstance gave no plug-in\n";
        return 2;
    }
    PluginSlots& p = host.plugin();
    const FlPluginInfo* info = p.info();
    if (!info) {
        err << "kz-fl-host: the plug-in has no information record\n";
        return 3;
    }
    char flags[16];
    std::snprintf(flags, sizeof(flags), "0x%08x", unsigned(info->flags));
    out << "name: " << (info->longName ? info->longName : "") << "\n";
    out << "short name: " << (info->shortName ? info->shortName : "") << "\n";
    out << "flags: " << flags << "\n";
    out << "parameters: " << info->paramCount << "\n";
    out << "version: " << info->version << "\n";

    bool ok = true;
    // Prints one fact and folds it into `ok`, which stays false once a fact has failed.
    auto fact = [&](const char* name, bool holds) {
        out << name << ": " << (holds ? "ok" : "WRONG") << "\n";
        ok = ok && holds;
    };
    // Drops what was recorded while the plug-in was being created, so the tests for an empty list
    // below see only what the slots cause. The list isn't cleared again, so one stray call also
    // fails the later facts that look at it.
    host.clearCalls();
    // Four stereo frames of 0.5 against a source of zeros: a slot that copied, cleared or added to
    // the buffer's ends would show up as something other than 0.5, except for adding the silent
    // source.
    float buffer[8] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const float source[8] = {};
    p.effectRender(source, buffer, 4);
    fact("slot 7 does nothing", buffer[0] == 0.5f && buffer[7] == 0.5f);
    fact("slot 12 returns 0", p.voiceEvent(1, 0, 0, 0) == 0);
    int32_t length = 4;
    fact("slot 13 returns 1", p.voiceRender(1, buffer, &length) == 1 && buffer[0] == 0.5f);
    p.newTick();
    p.midiTick();
    fact("slots 14 and 15 do nothing", host.calls().empty());
    p.messageIn(0);
    fact("slot 17 does nothing", host.calls().empty());
    fact("slot 18 returns 0", p.outputVoiceEvent(1, 0, 0, 0) == 0);
    p.outputVoiceKill(1);
    fact("slot 19 does nothing", host.calls().empty());
    return ok ? 0 : 3;
}

int commandRender(FlCreatePlugInstance create, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err)
{
    RenderOptions o;
    const std::string why = parseRenderOptions(args, o);
    if (!why.empty()) {
        err << "kz-fl-host: " << why << "\n\n" << usageText();
        return 1;
    }
    // Both outputs are tested before any rendering, so a bad path is reported at once and not
    // after a long render.
    for (const std::string& path : {o.out, o.stateOut}) {
        if (path.empty())
            continue;
        const std::string notWritable = kzrender::checkWritable(path);
        if (!notWritable.empty()) {
            err << "kz-fl-host: cannot write \"" << path << "\": " << notWritable << "\n";
            return 2;
        }
    }
    try {
        FakeHost host;
        if (!host.create(create, 1)) {
            err << "kz-fl-host: CreatePlugInstance gave no plug-in\n";
            return 2;
        }
        host.killOnVoiceEnd = true;  // as FL Studio: a voice that ended is killed
        PluginSlots& p = host.plugin();
        p.command(kFlCmdSampleRate, 0, intptr_t(o.rate));
        if (!o.stateIn.empty()) {
            std::vector<uint8_t> stream;
            const std::string readError = kzrender::readStateFile(o.stateIn, stream);
            if (!readError.empty()) {
                err << "kz-fl-host: cannot read \"" << o.stateIn << "\": " << readError << "\n";
                return 2;
            }
            // Refusal is detected by comparing the state before and after loading. An unchanged
            // state alone isn't enough, because loading the very state the plug-in already has
            // also changes nothing; hence the second test against the stream itself.
            MemoryStream before;
            p.state(&before, true);
            MemoryStream in(stream);
            p.state(&in, false);
            MemoryStream after;
            p.state(&after, true);
            if (after.bytes == before.bytes && stream != before.bytes) {
                err << "kz-fl-host: \"" << o.stateIn << "\" is not a state the plug-in accepts (refused)\n";
                return 2;
            }
        }
        // Runs after the state is loaded, so a --param overrides the value from the file. For a
        // repeated index the last one given is set last.
        for (const ParamValue& pv : o.params)
            p.param(pv.index, pv.value, kFlParamSet);

        kzrender::RenderJob job;
        job.rate = o.rate;
        job.seconds = o.seconds;
        job.notes = o.notes;
        // Both lists come from the same job, and an event's `note` is used as an index into
        // `notes`, so the job must not change between the two calls.
        const std::vector<kzrender::NoteEvent> notes = kzrender::notesToPlay(job);
        std::vector<kzrender::ScheduledEvent> events = kzrender::scheduleNotes(job);
        // One entry of the merged timeline. `index` points into `notes` for kinds 0 and 1, but
        // into the slides for kind 2.
        struct Timed {
            int64_t frame;
            int kind;  // 0 off, 1 on, 2 slide
            int index;
        };
        std::vector<Timed> timeline;
        for (const auto& e : events)
            timeline.push_back(Timed{e.frame, e.on ? 1 : 0, e.note});
        for (size_t s = 0; s < o.slides.size(); ++s)
            timeline.push_back(Timed{int64_t(std::llround(o.slides[s].at * o.rate)), 2, int(s)});
        // The sort must be stable: slides were appended after the notes, so at an equal frame a
        // note starts before its slide looks for the voice. With a note and a slide for key 60
        // both at 1 s and 48000 Hz, both land on frame 48000 and the slide finds the new voice.
        std::stable_sort(timeline.begin(), timeline.end(),
                         [](const Timed& a, const Timed& b) { return a.frame < b.frame; });

        const int64_t total = int64_t(std::llround(o.seconds * o.rate));
        std::vector<float> left, right;
        left.reserve(size_t(total));
        right.reserve(size_t(total));
        // Null until the note starts. The pointers are kept for the whole render and read even
        // after a voice was killed, so the host must neither move nor free its voices meanwhile.
        std::vector<HostVoice*> voiceOfNote(notes.size(), nullptr);
        std::vector<float> buffer;
        // A fixed, nonzero seed, so --block random gives the same sequence of sizes on each run.
        uint32_t seed = 0x2545f491u;
        size_t next = 0;
        int64_t frame = 0;
        while (frame < total) {
            // Applies all events due by now before the next block. Events at or beyond the end of
            // the render are never reached.
            while (next < timeline.size() && timeline[next].frame <= frame) {
                const Timed& t = timeline[next++];
                if (t.kind == 1) {
                    const auto& n = notes[size_t(t.index)];
                    // 100 cents per key from note 60, so key 69 is triggered at 900.
                    voiceOfNote[size_t(t.index)] = &host.trigger(float(n.key - 60) * 100.0f, n.velocity);
                } else if (t.kind == 0) {
                    if (HostVoice* v = voiceOfNote[size_t(t.index)])
                        host.release(*v);
                } else {
                    const Slide& s = o.slides[size_t(t.index)];
                    // Reaches each voice of that key that has started and isn't killed, including
                    // released ones still in their tails. The pitch is set in one step, with no
                    // glide between values.
                    for (size_t k = 0; k < notes.size(); ++k)
                        if (notes[k].key == s.key && voiceOfNote[k] && !voiceOfNote[k]->killed)
                            voiceOfNote[k]->params.current.pitch = s.cents;
                }
            }
            int64_t n = o.block > 0 ? o.block : int64_t(1 + nextRandom(seed) % 1024);
            n = std::min(n, total - frame);
            // Cuts the block at the next event so that it takes effect on its exact frame: at
            // frame 512 with blocks of 512 and an event at 700, only 188 frames are rendered. The
            // minimum of 1 keeps the loop advancing.
            if (next < timeline.size())
                n = std::min(n, std::max<int64_t>(1, timeline[next].frame - frame));
            host.render(buffer, int32_t(n));
            for (int64_t k = 0; k < n; ++k) {
                left.push_back(buffer[2 * size_t(k)]);
                right.push_back(buffer[2 * size_t(k) + 1]);
            }
            frame += n;
        }
        // Nothing is rendered after this, so tails that reach past --seconds are cut off. The
        // voices are ended before the state is saved below.
        for (HostVoice& v : host.voices())
            host.kill(v);

        const auto bytes = kzrender::encodeFloatWav(left, right, uint32_t(o.rate));
        const std::string writeError = kzrender::writeFileAtomically(o.out, bytes);
        if (!writeError.empty()) {
            err << "kz-fl-host: cannot write \"" << o.out << "\": " << writeError << "\n";
            return 2;
        }
        out << "wrote " << o.out << ": " << left.size() << " frames at " << int64_t(o.rate)
            << " Hz, 32-bit float stereo\n";
        // Comes after the WAV file is written, so a failure here still leaves the finished audio
        // in place.
        if (!o.stateOut.empty()) {
            MemoryStream saved;
            p.state(&saved, true);
            const std::string stateError = kzrender::writeFileAtomically(o.stateOut, saved.bytes);
            if (!stateError.empty()) {
                err << "kz-fl-host: cannot write \"" << o.stateOut << "\": " << stateError << "\n";
                return 2;
            }
            out << "wrote " << o.stateOut << ": " << saved.bytes.size() << " byte state stream\n";
        }
        const char* names[2] = {"left ", "right"};
        const std::vector<float>* channels[2] = {&left, &right};
        for (int c = 0; c < 2; ++c) {
            const kzrender::ChannelStats s = kzrender::measureChannel(*channels[c]);
            char line[160];
            std::snprintf(line, sizeof(line), "%s peak %.6f (%.2f dBFS)  RMS %.6f (%.2f dBFS)\n", names[c], s.peak,
                          toDb(s.peak), s.rms, toDb(s.rms));
            out << line;
        }
    } catch (const std::bad_alloc&) {
        // The longest render at the highest rate is 600 x 400000 = 240 million frames, or 960 MB
        // of floats per channel before encoding, so running out of memory is a real outcome.
        err << "kz-fl-host: out of memory\n";
        return 2;
    }
    return 0;
}

// Measures each case on a plug-in of its own, so voices and effect tails from one case don't weigh
// on the next.
int commandBench(FlCreatePlugInstance create, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err)
{
    double seconds = 10.0;
    for (size_t i = 0; i < args.size(); ++i) {
        // The value is parsed into `seconds` directly; a bad one may overwrite it, but then the
        // command ends below. A trailing --seconds without a value ends there too.
        if (args[i] == "--seconds" && i + 1 < args.size() && parseDouble(args[i + 1], seconds) && seconds > 0.0 &&
            seconds <= kMaxSeconds) {
            ++i;
            continue;
        }
        err << "kz-fl-host: bench takes only --seconds S (above 0, at most 600)\n\n" << usageText();
        return 1;
    }
    constexpr int32_t kBenchRate = 48000;
    struct Case {
        const char* name;
        int32_t block;
        int voices;
    };
    // `voices` may not exceed the eight keys listed below, since it indexes them directly.
    const Case cases[] = {{"typical", 64, 8}, {"typical", 512, 8}, {"idle", 64, 0}};
    for (const Case& c : cases) {
        FakeHost host;
        if (!host.create(create, 1)) {
            err << "kz-fl-host: CreatePlugInstance gave no plug-in\n";
            return 2;
        }
        host.killOnVoiceEnd = true;
        PluginSlots& p = host.plugin();
        p.command(kFlCmdSampleRate, 0, kBenchRate);
        // Init with chorus, delay and reverb on (their mixes up).
        p.param(45, 19661, kFlParamSet);  // Chorus Mix 30 %
        p.param(49, 16384, kFlParamSet);  // Delay Mix 25 %
        p.param(53, 16384, kFlParamSet);  // Reverb Mix 25 %
        const int keys[8] = {48, 55, 60, 64, 67, 71, 72, 76};
        for (int v = 0; v < c.voices; ++v)
            host.trigger(float(keys[v] - 60) * 100.0f, 0.7f);
        std::vector<float> buffer(2 * size_t(c.block));
        // Calls the render slot directly, without the fake host's own render in between. The
        // buffer is cleared and the length set anew each time, so no call sees what the last one
        // left; the clearing is part of the measured time.
        auto renderOnce = [&] {
            std::fill(buffer.begin(), buffer.end(), 0.0f);
            int32_t length = c.block;
            p.render(buffer.data(), &length);
        };
        // The division is whole: 750 calls for blocks of 64, 93 for blocks of 512.
        for (int w = 0; w < kBenchRate / c.block; ++w)  // one second of warm-up
            renderOnce();
        // Ten seconds give 7500 calls of 64 frames or 937 of 512. At least one call is made,
        // however short the time asked for.
        const int calls = std::max(1, int(seconds * kBenchRate / c.block));
        const hostchecks::CallTimes times = hostchecks::timeCalls(calls, renderOnce);
        // The last argument is the buffer's duration in microseconds, about 1333 for 64 frames and
        // 10667 for 512.
        out << hostchecks::benchLine(c.name, c.block, times, 1e6 * c.block / kBenchRate);
        out.flush();
    }
    return 0;
}

}  // namespace flhost
