// The check suite of the fake FL Studio: fixed answers, parameter values and
// kinds, names, saved state, host voices, chunks and mix brackets, hardware
// controllers across instances, the editor's requests, and hostile calls.
#include "tools/kz-fl-host/fl_checks.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>

#include "engine/params.h"
#include "panel/panel_host.h"
#include "platform/services.h"
#include "tools/host-checks/check_suite.h"
#include "tools/host-checks/signal_measures.h"
#include "tools/kz-fl-host/fake_fl_host.h"

namespace flhost {

namespace {

// Drives the plug-in through the slots and commands that a fake FL Studio calls, then compares its
// answers, the host calls it made and the sound it rendered with fixed expectations. Every check
// is a function that returns an empty string when it passes and a description of the first broken
// condition otherwise, because CHECK_THAT returns at once. The checks build their own FakeHost
// instances, mostly through makeHost, which also sets the rate that renderSeconds counts with.
// FakeHost records the calls it receives, so a check clears that record just before the step whose
// calls it wants to count. standardChecks pairs the functions with their titles, and runChecks
// hands the list to the shared suite runner.
constexpr int32_t kRate = 48000;
constexpr int32_t kFilterCutoff = 17;
constexpr int32_t kFilterEnvelope = 20;  // bipolar
constexpr int32_t kFilterType = 16;      // choice
constexpr int32_t kOsc1Detune = 2;       // percent

// An empty result means that a check passed, so an empty message is replaced here; otherwise a
// failure without words would count as success.
std::string fail(const std::string& what) { return what.empty() ? std::string("failed") : what; }

// Formats through operator<<, so integers, floats, NaN and infinity can all go into a failure
// message.
template <class T>
std::string text(const T& v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}

// The stream of a saved state.
std::vector<uint8_t> savedState(PluginSlots& plugin)
{
    MemoryStream stream;
    plugin.state(&stream, true);
    return stream.bytes;
}

// The counterpart of savedState: the same slot is called, with false for reading. The bytes are
// given as they are, which lets a check pass truncated or damaged states.
void restoreState(PluginSlots& plugin, const std::vector<uint8_t>& bytes)
{
    MemoryStream stream(bytes);
    plugin.state(&stream, false);
}

// A saved state with the header flag bits set or cleared.
std::vector<uint8_t> withFlags(std::vector<uint8_t> saved, uint32_t set, uint32_t clear)
{
    // The flags word lies 12 bytes into the header, which itself follows the 4-byte count, so it
    // fills bytes 16 to 19 and needs at least 20 bytes. A shorter state comes back unchanged.
    if (saved.size() >= 20) {
        uint32_t flags;
        // Copied with memcpy because byte data gives no promise of alignment for a uint32_t.
        std::memcpy(&flags, saved.data() + 4 + 12, 4);
        // Bits are set first and cleared afterwards, so a bit named in both masks ends up cleared.
        // With flags 5, set 0 and clear 1 the result is 4.
        flags = (flags | set) & ~clear;
        std::memcpy(saved.data() + 4 + 12, &flags, 4);
    }
    return saved;
}

// Creates the plug-in and fixes its sample rate at kRate. On failure it fills why and returns
// false, and the caller returns that text as the result of the check. After a false return the
// host must not be used.
bool makeHost(FakeHost& host, const CheckEnvironment& env, intptr_t tag, std::string& why)
{
    if (!host.create(env.create, tag)) {
        why = "CreatePlugInstance gave no plug-in";
        return false;
    }
    host.plugin().command(kFlCmdSampleRate, 0, kRate);
    return true;
}

// Renders seconds of audio in blocks; returns the buffer.
std::vector<float> renderSeconds(FakeHost& host, double seconds, int32_t block = 256)
{
    std::vector<float> all;
    std::vector<float> part;
    // Works in frames, with any fraction cut off. For example, 0.2 seconds are 9600 frames,
    // rendered as 37 blocks of 256 and a last one of 128.
    int32_t left = int32_t(seconds * kRate);
    while (left > 0) {
        const int32_t n = std::min(left, block);
        host.render(part, n);
        all.insert(all.end(), part.begin(), part.end());
        left -= n;
    }
    return all;
}

float peakOf(const std::vector<float>& v)
{
    return hostchecks::peakOf(v.data(), v.size());
}

// Returns from the enclosing function, so it fits only where a std::string is returned; inside a
// lambda it would leave just the lambda. The message is an expression evaluated only on failure,
// so it may cost something to build. The do-while form makes it one statement, which the unbraced
// loops and ifs below rely on.
#define CHECK_THAT(cond, message)          \
    do {                                   \
        if (!(cond))                       \
            return fail(std::string(message)); \
    } while (0)

// ---- the checks ---------------------------------------------------------------------

std::string checkFixedAnswers(const CheckEnvironment& env)
{
    FakeHost host;
    // Sets bits above the lower 32, so a plug-in that kept the tag in 32 bits would hand back
    // 0x5678 and fail the comparison below.
    const intptr_t tag = (intptr_t(0x1234) << 32) | 0x5678;
    CHECK_THAT(host.create(env.create, tag), "CreatePlugInstance gave no plug-in");
    PluginSlots& p = host.plugin();
    const FlPluginInfo* info = p.info();
    CHECK_THAT(info, "no information record");
    CHECK_THAT(info->version == 1, "version " + text(info->version));
    CHECK_THAT(std::string(info->longName) == "KorvalZYN" && std::string(info->shortName) == "KorvalZYN",
               "names");
    CHECK_THAT(info->flags == 0x00200011, "flags " + text(info->flags));
    CHECK_THAT(info->paramCount == 185, "parameters " + text(info->paramCount));
    CHECK_THAT(info->defaultPolyphony == 0 && info->outputControllers == 0 && info->outputVoices == 0,
               "polyphony and outputs not 0");
    CHECK_THAT(p.hostTag() == tag, "host tag not kept whole");
    CHECK_THAT(p.editorHandle() == 0, "editor handle set without an editor");
    // Construction: multicore on (33 with 1), then the idle request (5 with 1).
    const auto calls = host.calls();
    // Each index keeps the last matching call, and -1 means that none was seen. The order test
    // below then needs both commands, with 5 recorded after 33. The tag is compared as well, so a
    // command sent before the plug-in knew its tag does not match.
    int at33 = -1, at5 = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
        const HostCall& c = calls[i];
        if (c.kind == HostCall::Command && c.a == kFlHostMultiCore && c.b == 0 && c.c == 1 && c.tag == tag)
            at33 = int(i);
        if (c.kind == HostCall::Command && c.a == kFlHostWantsIdle && c.b == 0 && c.c == 1 && c.tag == tag)
            at5 = int(i);
    }
    CHECK_THAT(at33 >= 0 && at5 > at33, "construction did not send command 33 then command 5");

    // Forgets the calls made during construction, so that the empty list demanded at the end
    // speaks only for the slots called from here on.
    host.clearCalls();
    // The output holds 32 stereo frames prefilled with 0.5, a value unlike both silence and the
    // 0.25 input. Clearing the buffer, copying the input into it or adding to it would therefore
    // show.
    std::vector<float> in(64, 0.25f), out(64, 0.5f);
    p.effectRender(in.data(), out.data(), 32);
    CHECK_THAT(out[0] == 0.5f && out[63] == 0.5f, "slot 7 touched the buffer");
    CHECK_THAT(p.voiceEvent(1, 2, 3, 4) == 0, "slot 12 not 0");
    int32_t length = 32;
    CHECK_THAT(p.voiceRender(1, out.data(), &length) == 1, "slot 13 not 1");
    CHECK_THAT(out[0] == 0.5f, "slot 13 touched the buffer");
    p.newTick();
    p.midiTick();
    p.messageIn(7);
    CHECK_THAT(p.outputVoiceEvent(1, 2, 3, 4) == 0, "slot 18 not 0");
    p.outputVoiceKill(1);
    CHECK_THAT(host.calls().empty(), "slots 7, 12..15, 17..19 called the host");
    return {};
}

// Checks that parameter values are limited to 0..65536 when stored, while the set call itself
// answers with the value it was given.
std::string checkParameterValues(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    PluginSlots& p = host.plugin();
    struct Case {
        int32_t set;
        int32_t expected;
    };
    // Pairs the value set with the value read back. For instance -5 is returned as -5 by the set
    // call but reads back as 0, and 70000 reads back as 65536. The extreme integers catch
    // arithmetic that overflows before the limit is applied.
    const Case cases[] = {{32768, 32768}, {16384, 16384}, {0, 0}, {65536, 65536}, {-5, 0}, {70000, 65536}, {INT_MIN, 0}, {INT_MAX, 65536}};
    for (const Case& c : cases) {
        CHECK_THAT(p.param(kOsc1Detune, c.set, kFlParamSet) == c.set, "set does not return the value given");
        const int32_t got = p.param(kOsc1Detune, 0, kFlParamGet);
        CHECK_THAT(got == c.expected, "set " + text(c.set) + " reads back " + text(got));
    }
    // The loop left the parameter at 65536, so it is put back to the middle of the range: 32768 /
    // 65536 is 0.5, shown as "50 %".
    p.param(kOsc1Detune, 32768, kFlParamSet);
    CHECK_THAT(p.name(1, kOsc1Detune, p.param(kOsc1Detune, 0, kFlParamGet)) == "50 %", "32768 is not 50 %");
    host.clearCalls();
    // Adding the hint flag must not change the answer of the get, and must cause exactly one host
    // call, the hint with name and value.
    CHECK_THAT(p.param(kOsc1Detune, 0, kFlParamGet | kFlParamHint) == 32768, "get with hint");
    const auto calls = host.calls();
    CHECK_THAT(calls.size() == 1 && calls[0].kind == HostCall::Hint && calls[0].text == "Osc 1 Detune: 50 %",
               "hint of flag 4 not \"Osc 1 Detune: 50 %\"");
    return {};
}

// Sends valid, out-of-range and unknown commands to one instance and compares the return values.
// The cases run in table order on the same plug-in, so a later case meets whatever state the
// earlier ones left.
std::string checkCommands(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    PluginSlots& p = host.plugin();
    struct Case {
        intptr_t id, index, value, expected;
    };
    // The kind is 1 for the choice parameter, 4 for the bipolar one and 0 for the plain one. Index
    // 185 is one past the last parameter and must give 0 as well. INTPTR_MIN is tried beside
    // INT_MIN because the index arrives at pointer width, where narrowing it before the range test
    // could turn it into a valid index.
    const Case cases[] = {
        {kFlCmdParamKind, kFilterType, 0, 1},     {kFlCmdParamKind, kFilterEnvelope, 0, 4},
        {kFlCmdParamKind, kFilterCutoff, 0, 0},   {kFlCmdParamKind, 185, 0, 0},
        {kFlCmdParamKind, -1, 0, 0},              {kFlCmdParamKind, INT_MIN, 0, 0},
        {kFlCmdParamKind, INTPTR_MIN, 0, 0},      {kFlCmdVoiceLevelUsed, 0, 0, 1},
        {kFlCmdVoiceLevelUsed, 1, 0, 1},          {kFlCmdVoiceLevelUsed, 2, 0, 0},
        {kFlCmdVoiceLevelUsed, -1, 0, 0},         {kFlCmdReset, 0, 0, 0},
        {kFlCmdSampleRate, 0, 44100, 0},          {kFlCmdSampleRate, 0, 0, 0},
        {kFlCmdSampleRate, 0, -48000, 0},         {kFlCmdSampleRate, 0, INTPTR_MAX, 0},
        {kFlCmdFocus, 0, 1, 0},                   {kFlCmdMidiEvent, 0, 0x403c90, 0},
        {-1, 0, 0, 0},                            {1, 0, 0, 0},
        {27, 0, 0, 0},                            {1000, 5, 5, 0},
        {INTPTR_MAX, 0, 0, 0},                    {INTPTR_MIN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const intptr_t got = p.command(c.id, c.index, c.value);
        CHECK_THAT(got == c.expected, "command " + text(c.id) + " index " + text(c.index) + " gives " + text(got));
    }
    CHECK_THAT(host.count(HostCall::Unexpected) == 0, "an unused host slot was called");
    return {};
}

// Asks for texts by section: 0 gives parameter names, 1 the text of a parameter value and 4 the
// names of the per-voice modulation levels. Unknown sections and indexes outside the parameters
// must give an empty string.
std::string checkNames(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    PluginSlots& p = host.plugin();
    struct Case {
        int32_t section, index, value;
        const char* expected;
    };
    // Two rows show fallbacks rather than empty answers: a value of -70000 is shown as "0 %", and
    // index 5 in section 4 gets the same name as index 1.
    const Case cases[] = {
        {0, kFilterCutoff, 0, "Filter Cutoff"},
        {0, 0, 0, "Osc 1 Wave"},
        {0, 184, 0, engine::kParams[184].name},
        {1, kOsc1Detune, 32768, "50 %"},
        {1, kFilterType, 0, "Poly 24 LP"},
        {1, kOsc1Detune, -70000, "0 %"},
        {4, 0, 0, "Mod X (cutoff)"},
        {4, 1, 0, "Mod Y (resonance)"},
        {4, 5, 0, "Mod Y (resonance)"},
        {0, 185, 0, ""},
        {0, -1, 0, ""},
        {0, INT_MIN, 0, ""},
        {1, 185, 0, ""},
        {1, -1, 0, ""},
        {2, 0, 0, ""},
        {-1, 0, 0, ""},
        {99, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const std::string got = p.name(c.section, c.index, c.value);
        CHECK_THAT(got == c.expected, "section " + text(c.section) + " index " + text(c.index) + " gives \"" + got +
                                          "\", not \"" + c.expected + "\"");
    }
    return {};
}

// Checks that a state with a wrong count, missing bytes or a damaged header is refused as a whole.
// Neither the parameter nor the multicore setting may change until the intact state is restored at
// the end.
std::string checkStateRefused(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    PluginSlots& p = host.plugin();
    p.param(kOsc1Detune, 1000, kFlParamSet);
    const std::vector<uint8_t> good = withFlags(savedState(p), 0, 1);  // would switch multicore off
    // The cuts and overwrites below touch fixed positions up to byte 60, so the length must be
    // known before they are made.
    CHECK_THAT(good.size() > 100, "saved state too short: " + text(good.size()));
    uint32_t count;
    std::memcpy(&count, good.data(), 4);
    // The leading count covers the bytes after itself, hence the size less 4.
    CHECK_THAT(count == good.size() - 4, "count " + text(count) + " for " + text(good.size() - 4) + " bytes");
    // Differs from the 1000 inside the saved state, so even a partly applied restore would be
    // noticed.
    p.param(kOsc1Detune, 50000, kFlParamSet);

    auto withCount = [&](uint32_t c) {
        std::vector<uint8_t> b = good;
        std::memcpy(b.data(), &c, 4);
        return b;
    };
    // Keeps the original count but only 56 bytes after it, so the count promises more than the
    // stream holds.
    std::vector<uint8_t> truncated(good.begin(), good.begin() + 60);
    std::vector<uint8_t> garbage = good;
    // Damages the first 8 header bytes only. The count before them and the flags word at byte 16
    // stay correct, so the refusal has to come from the damaged bytes themselves.
    std::memset(garbage.data() + 4, 0x55, 8);
    // The first two entries are too short to hold the 4-byte count. 0x100001 is one more than 1
    // MiB, and 0xffffffff is the largest count and would be -1 if taken as signed.
    const std::vector<std::vector<uint8_t>> refused = {
        {},           {1, 0},          withCount(0), withCount(0x100001), withCount(0xffffffffu),
        truncated,    garbage,
    };
    host.clearCalls();
    for (const auto& bytes : refused) {
        restoreState(p, bytes);
        CHECK_THAT(p.param(kOsc1Detune, 0, kFlParamGet) == 50000, "a refused state changed a parameter");
    }
    CHECK_THAT(host.commandCount(kFlHostMultiCore) == 0, "a refused state switched multicore");
    // Shows that the refusals above came from the damage: the same bytes, undamaged, bring back
    // 1000 and send the multicore command exactly once.
    restoreState(p, good);
    CHECK_THAT(p.param(kOsc1Detune, 0, kFlParamGet) == 1000, "a good state was not restored");
    CHECK_THAT(host.commandCount(kFlHostMultiCore) == 1, "restore did not report multicore");
    return {};
}

// Moves a state from one instance to another and then compares the sound as well as a parameter.
// Both instances get the same note and the same render calls, so their output can be compared
// sample by sample.
std::string checkStateRoundTrip(const CheckEnvironment& env)
{
    FakeHost a, b;
    std::string why;
    if (!makeHost(a, env, 1, why) || !makeHost(b, env, 2, why))
        return why;
    a.plugin().param(kFilterCutoff, 30000, kFlParamSet);
    a.plugin().param(kFilterType, 20000, kFlParamSet);
    a.plugin().param(45, 30000, kFlParamSet);  // chorus mix
    restoreState(b.plugin(), savedState(a.plugin()));
    CHECK_THAT(b.plugin().param(kFilterCutoff, 0, kFlParamGet) == 30000, "parameter not restored");
    a.trigger(0.0f, 0.8f);
    b.trigger(0.0f, 0.8f);
    const auto ra = renderSeconds(a, 0.3);
    const auto rb = renderSeconds(b, 0.3);
    float diff = 0.0f;
    for (size_t i = 0; i < ra.size(); ++i)
        diff = std::max(diff, std::fabs(ra[i] - rb[i]));
    // Guards the comparison below, since two silent buffers would also differ by 0.
    CHECK_THAT(peakOf(ra) > 0.01f, "the note is silent");
    CHECK_THAT(diff < 1e-5f, "restored sound differs by " + text(diff));
    return {};
}

// Fills all 48 voices and triggers one more, once with a host that kills a voice as soon as it is
// told of its end and once with a host that does not. In both cases the oldest voice must be
// handed back exactly once; only the first case frees a slot in time for the new voice.
std::string checkVoiceSteal(const CheckEnvironment& env)
{
    for (int killAtOnce = 0; killAtOnce < 2; ++killAtOnce) {
        FakeHost host;
        std::string why;
        if (!makeHost(host, env, 1, why))
            return why;
        host.killOnVoiceEnd = killAtOnce != 0;
        for (int i = 0; i < 48; ++i) {
            const HostVoice& v = host.trigger(float(i * 10), 0.5f);
            // Handles are slot numbers counted from 1 and given out lowest first, so the i-th
            // trigger, counted from 0, must get i + 1.
            CHECK_THAT(v.handle == i + 1, "trigger " + text(i + 1) + " got handle " + text(v.handle));
        }
        std::vector<float> buffer;
        host.render(buffer, 64);
        // Leaves only the calls caused by the 49th trigger, so the count of ended voices below
        // must be 1.
        host.clearCalls();
        const HostVoice& extra = host.trigger(700.0f, 0.5f);
        const HostVoice& oldest = host.voices().front();
        CHECK_THAT(oldest.endReports == 1, "the oldest voice was handed back " + text(oldest.endReports) + " times");
        CHECK_THAT(host.count(HostCall::VoiceEnded) == 1, "more than one voice handed back");
        if (killAtOnce) {
            // The host killed the oldest voice from inside the trigger call, so slot 1 was free
            // again before the new voice was given a place.
            CHECK_THAT(extra.handle == 1, "the 49th voice got " + text(extra.handle) + ", not the freed slot 1");
        } else {
            CHECK_THAT(extra.handle == -1, "the 49th voice got " + text(extra.handle) + " with no voice free");
            // FL Studio has been told; a further trigger does not tell it again.
            const HostVoice& again = host.trigger(800.0f, 0.5f);
            CHECK_THAT(again.handle == -1, "a 50th voice got a handle");
            CHECK_THAT(host.voices().front().endReports == 1 && host.count(HostCall::VoiceEnded) == 1,
                       "the oldest voice was handed back twice");
        }
    }
    return {};
}

// Checks that a released voice is reported as ended once its tail is over, that it is not reported
// again while the host leaves it alive, and that its slot can be used again after the kill.
std::string checkVoiceEndedOnce(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    HostVoice& v = host.trigger(0.0f, 1.3f);
    renderSeconds(host, 0.1);
    host.release(v);
    // Three seconds leave time for the release tail to fade. The half second after it renders many
    // more chunks in which a repeated report would show.
    renderSeconds(host, 3.0);
    CHECK_THAT(v.endReports == 1, "ended voice reported " + text(v.endReports) + " times after its tail");
    renderSeconds(host, 0.5);
    CHECK_THAT(v.endReports == 1, "ended voice reported again on later chunks");
    host.kill(v);
    const HostVoice& next = host.trigger(100.0f, 0.5f);
    CHECK_THAT(next.handle == 1, "the killed voice's slot was not free again");
    return {};
}

// Checks that a long render is cut into chunks of at most 512 frames, with the levels of a voice
// asked for once per chunk. For 1300 frames that gives 512, 512 and 276.
std::string checkChunks(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    host.trigger(0.0f, 1.0f);
    // A frame counts as reached only if the note changes it, so the note is already sounding
    // before the marked buffer is rendered.
    renderSeconds(host, 0.05);
    // Marks the buffer so that every frame added into shows.
    const float mark = 1000.0f;
    std::vector<float> buffer(2 * 1300, mark);
    std::vector<int32_t> reached;
    // Runs after each mix step and records one past the last frame that no longer holds the mark
    // in either channel. The chunks therefore show as the running ends 512, 1024 and 1300.
    host.afterMix = [&] {
        int32_t last = -1;
        for (int32_t k = 0; k < 1300; ++k)
            if (buffer[2 * k] != mark || buffer[2 * k + 1] != mark)
                last = k;
        reached.push_back(last + 1);
    };
    host.clearCalls();
    int32_t length = 1300;
    host.plugin().render(buffer.data(), &length);
    // The callback refers to buffer and reached, which are destroyed before host, and host still
    // renders below.
    host.afterMix = nullptr;
    CHECK_THAT(reached.size() == 3, text(reached.size()) + " chunks for 1300 frames");
    // These elements may be read only because the size was checked on the line before.
    CHECK_THAT(reached[0] == 512 && reached[1] == 1024 && reached[2] == 1300,
               "chunks end at " + text(reached[0]) + ", " + text(reached[1]) + ", " + text(reached[2]));
    CHECK_THAT(host.gainRequests() == 3, "gains asked " + text(host.gainRequests()) + " times for one voice");
    // Zero and negative lengths render nothing.
    for (int32_t bad : {0, -1, -512, INT_MIN}) {
        // Cleared for each length, so the empty list below proves that this one call did nothing.
        // INT_MIN is included because negating it overflows.
        host.clearCalls();
        std::vector<float> untouched(64, mark);
        int32_t n = bad;
        host.plugin().render(untouched.data(), &n);
        CHECK_THAT(untouched[0] == mark && host.calls().empty(), "length " + text(bad) + " rendered");
    }
    return {};
}

// Checks the pair of host slots 34 and 35 around mixing: with multicore on they come in pairs with
// no other host call between them, and with it off they are not called at all.
std::string checkMixBrackets(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    host.trigger(0.0f, 1.0f);
    host.clearCalls();
    // Blocks of 1000 frames are longer than a chunk, so a single render call has to open and close
    // the pair more than once.
    renderSeconds(host, 0.1, 1000);
    const auto on = host.calls();
    CHECK_THAT(host.count(HostCall::BeginMix) > 0 && host.count(HostCall::BeginMix) == host.count(HostCall::EndMix),
               "multicore on: slots 34 and 35 do not enclose the chunks");
    for (size_t i = 0; i + 1 < on.size(); ++i)
        if (on[i].kind == HostCall::BeginMix)
            CHECK_THAT(on[i + 1].kind == HostCall::EndMix, "something called between slots 34 and 35");
    CHECK_THAT(host.count(HostCall::Unexpected) == 0, "slots 34 and 35 out of pairs");

    // Clears flag bit 0 in the instance's own saved state, so that restoring it switches multicore
    // off and leaves the rest as it was.
    restoreState(host.plugin(), withFlags(savedState(host.plugin()), 0, 1));
    const auto calls = host.calls();
    bool off = false;
    for (const HostCall& c : calls)
        off = off || (c.kind == HostCall::Command && c.a == kFlHostMultiCore && c.c == 0);
    CHECK_THAT(off, "a state without multicore did not send command 33 with 0");
    host.clearCalls();
    renderSeconds(host, 0.1, 1000);
    CHECK_THAT(host.count(HostCall::BeginMix) == 0 && host.count(HostCall::EndMix) == 0,
               "multicore off: slots 34 and 35 were called");
    return {};
}

// Checks that a hardware controller moves only the current instance, that the change reaches the
// host on the next idle call and just once, and that the focus command makes another instance
// current.
std::string checkControllerFollowsCurrent(const CheckEnvironment& env)
{
    const int32_t savedChoice = readSetting("Controller", 0);
    writeSetting("Controller", 2);  // standard MIDI numbers: controller 74 moves Filter Cutoff
    // Puts the stored choice back when the function is left, which includes every early return of
    // CHECK_THAT. It is declared before the two hosts, so it runs after both have been destroyed.
    struct Restore {
        int32_t v;
        ~Restore() { writeSetting("Controller", v); }
    } restore{savedChoice};

    FakeHost a, b;
    std::string why;
    if (!makeHost(a, env, 11, why) || !makeHost(b, env, 22, why))
        return why;
    // Both instances get the same state with flag 4 set, so which of them is current is the
    // difference that decides who follows.
    const std::vector<uint8_t> knobs = withFlags(savedState(a.plugin()), 4, 0);
    restoreState(a.plugin(), knobs);
    restoreState(b.plugin(), knobs);
    // b was made last and is the current instance.
    auto paramReports = [](FakeHost& h) {
        // Counts only reports for Filter Cutoff; a hint or a change of another parameter does not
        // add to it.
        int n = 0;
        for (const HostCall& c : h.calls())
            n += c.kind == HostCall::ParamChanged && c.a == kFilterCutoff;
        return n;
    };
    a.clearCalls();
    b.clearCalls();
    const int32_t before = a.plugin().param(kFilterCutoff, 0, kFlParamGet);
    // The message is packed with the status in the lowest byte, then the controller number, then
    // the value: 0xB0 is a control change on the first channel, 74 the controller and 20 its
    // position.
    a.plugin().midiIn(0xB0 | 74 << 8 | 20 << 16);
    a.plugin().idle();
    CHECK_THAT(paramReports(a) == 0 && a.plugin().param(kFilterCutoff, 0, kFlParamGet) == before,
               "an instance that is not current followed the controller");
    b.plugin().midiIn(0xB0 | 74 << 8 | 20 << 16);
    // midiIn may only note the change; telling the host is left to idle, and so nothing must be
    // recorded yet.
    CHECK_THAT(b.calls().empty(), "the controller told FL Studio before the idle call");
    b.plugin().idle();
    const auto calls = b.calls();
    // Maps the 0..127 controller range onto 0..65536: 20 / 127 * 65536 is about 10320.6, rounded
    // to 10321. The comparison allows a difference of 1 for rounding on the way.
    const int32_t expected = int32_t(std::lround(20.0f / 127.0f * 65536.0f));
    CHECK_THAT(calls.size() == 2 && calls[0].kind == HostCall::ParamChanged && calls[0].tag == 22 &&
                   calls[0].a == kFilterCutoff && std::abs(calls[0].b - expected) <= 1,
               "idle did not report Filter Cutoff through slot 1");
    // rfind with start position 0 tests whether the text begins with the name. The number itself
    // is left open and only its unit is required.
    CHECK_THAT(calls[1].kind == HostCall::Hint && calls[1].text.rfind("Filter Cutoff: ", 0) == 0 &&
                   calls[1].text.find("Hz") != std::string::npos,
               "idle hint is \"" + (calls.size() > 1 ? calls[1].text : std::string()) + "\"");
    b.clearCalls();
    b.plugin().idle();
    CHECK_THAT(b.calls().empty(), "the change was told twice");
    // FL Studio gives a the focus: now a follows and b does not.
    a.plugin().command(kFlCmdFocus, 0, 1);
    b.plugin().midiIn(0xB0 | 74 << 8 | 90 << 16);
    a.plugin().midiIn(0xB0 | 74 << 8 | 100 << 16);
    a.plugin().idle();
    b.plugin().idle();
    CHECK_THAT(paramReports(a) == 1 && paramReports(b) == 0, "after command 22 the other instance followed");
    // Notes and other messages move nothing.
    a.clearCalls();
    // A note-on for note 74 has the same second byte as the controller message, so a plug-in that
    // ignored the status byte would move the cutoff here.
    a.plugin().midiIn(0x90 | 74 << 8 | 100 << 16);
    a.plugin().midiIn(0xE0 | 0x7f << 8 | 0x7f << 16);
    a.plugin().midiIn(-1);
    a.plugin().idle();
    CHECK_THAT(a.calls().empty(), "a message that is no controller told FL Studio something");
    return {};
}

// Plays the part of the editor: it opens parameter menus on a scripted window, makes edits, sends
// requests and plays notes, and checks what reaches the host. Without a panelHostOf function in
// the environment it passes without testing anything.
std::string checkEditorRequests(const CheckEnvironment& env)
{
    if (!env.panelHostOf)
        return {};
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 7, why))
        return why;
    PanelHost* panelHost = env.panelHostOf(host.plugin().object());
    CHECK_THAT(panelHost && panelHost->isFlStudio() && !panelHost->isStandalone(), "not the FL Studio host");
    ScriptedWindow window;

    // No entries from FL Studio: the panel shows its own menu.
    host.clearCalls();
    CHECK_THAT(!panelHost->showParameterMenu(kFilterCutoff, &window, 10, 20) && window.menus.empty(),
               "a menu without FL Studio's entries");
    CHECK_THAT(host.commandCount(kFlHostMenuEntry) == 1, "entry 0 not asked for");

    // Four host entries must become six menu items, since the plug-in adds a separator and its own
    // reset item. Item ids are the entry number plus 1, which leaves 0 free to mean that the menu
    // was dismissed.
    host.setMenuEntries({{"Edit events", 0}, {"-", 0}, {"Link to controller...", kFlMenuChecked},
                         {"Disabled one", kFlMenuDisabled}});
    // Moves the cutoff far from its default, so that the reset chosen through id 1000 has a
    // visible effect.
    host.plugin().param(kFilterCutoff, 1000, kFlParamSet);
    window.nextChoice = 1000;
    host.clearCalls();
    CHECK_THAT(panelHost->showParameterMenu(kFilterCutoff, &window, 10, 20), "FL Studio's menu not shown");
    CHECK_THAT(window.menus.size() == 1, "no menu");
    const auto& items = window.menus[0];
    CHECK_THAT(items.size() == 6, text(items.size()) + " items");
    CHECK_THAT(items[0].id == 1 && items[0].text == L"Edit events" && !items[0].separator, "entry 0");
    CHECK_THAT(items[1].separator, "\"-\" is no separator");
    CHECK_THAT(items[2].id == 3 && items[2].checked && !items[2].disabled, "checked entry");
    CHECK_THAT(items[3].id == 4 && items[3].disabled && !items[3].checked, "disabled entry");
    CHECK_THAT(items[4].separator && items[5].id == 1000 && items[5].text == L"Reset to default",
               "no separator and \"Reset to default\" at the end");
    const int32_t def = host.plugin().param(kFilterCutoff, 0, kFlParamGet);
    CHECK_THAT(std::abs(def - 54114) <= 2, "Reset to default gave " + text(def));
    bool reported = false, hinted = false;
    for (const HostCall& c : host.calls()) {
        // The value reported must equal the one read back through the parameter slot, and it must
        // carry tag 7 of this instance.
        reported = reported || (c.kind == HostCall::ParamChanged && c.a == kFilterCutoff && c.b == def && c.tag == 7);
        hinted = hinted || (c.kind == HostCall::Hint && c.text == "Filter Cutoff: 6.00 kHz");
    }
    CHECK_THAT(reported && hinted, "the reset was not told to FL Studio with its hint");

    // Id 3 is the third entry, which the host counts as 2, so the command must carry 2.
    window.nextChoice = 3;
    host.clearCalls();
    panelHost->showParameterMenu(kFilterCutoff, &window, 0, 0);
    bool chosen = false;
    for (const HostCall& c : host.calls())
        chosen = chosen || (c.kind == HostCall::Command && c.a == kFlHostMenuChosen && c.b == kFilterCutoff && c.c == 2);
    CHECK_THAT(chosen, "entry 3 not passed to FL Studio as command 0 with 2");
    window.nextChoice = 0;
    host.clearCalls();
    panelHost->showParameterMenu(kFilterCutoff, &window, 0, 0);
    CHECK_THAT(host.commandCount(kFlHostMenuChosen) == 0, "a dismissed menu chose something");
    CHECK_THAT(!panelHost->showParameterMenu(200, &window, 0, 0) && !panelHost->showParameterMenu(-1, &window, 0, 0),
               "a menu for a parameter that does not exist");

    // Edits of parameters that do not exist tell nothing.
    host.clearCalls();
    panelHost->performEdit(200, 0.5f);
    panelHost->performEdit(-1, 0.5f);
    CHECK_THAT(host.calls().empty(), "performEdit with index 200 told FL Studio something");
    // 1.7 lies above the normalized range and has to be limited to 1.0, which reaches the host as
    // 65536 and in the hint as 100 %.
    panelHost->performEdit(kOsc1Detune, 1.7f);
    const auto calls = host.calls();
    CHECK_THAT(calls.size() == 2 && calls[0].kind == HostCall::ParamChanged && calls[0].b == 65536 &&
                   calls[1].text == "Osc 1 Detune: 100 %",
               "performEdit 1.7 not stored as 1.0 with its hint");
    host.clearCalls();
    panelHost->stateChanged();
    panelHost->resizeEditor(100, 100);
    CHECK_THAT(host.commandCount(kFlHostStateChanged) == 1 && host.commandCount(kFlHostEditorResized) == 1,
               "stateChanged and resizeEditor not sent as commands 48 and 2");

    // 49 panel notes: the 49th takes the lowest panel slot, so a host voice then
    // takes the next-oldest panel note's slot.
    for (int n = 0; n < 49; ++n)
        panelHost->playNote(30 + n, 0.8f);
    const HostVoice& hv = host.trigger(0.0f, 0.5f);
    CHECK_THAT(hv.handle == 2, "after 49 panel notes a host voice got slot " + text(hv.handle));
    for (int n = 0; n < 49; ++n)
        panelHost->playNote(30 + n, 0.0f);
    host.voices().clear();
    return {};
}

// Checks that a note played on the panel neither ends nor displaces a voice of the host when all
// 48 slots are taken. Like the editor check, it passes untested when the environment has no
// panelHostOf.
std::string checkPanelNotesNeverTakeHostVoices(const CheckEnvironment& env)
{
    if (!env.panelHostOf)
        return {};
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 7, why))
        return why;
    PanelHost* panelHost = env.panelHostOf(host.plugin().object());
    for (int i = 0; i < 48; ++i)
        host.trigger(float(i), 0.5f);
    host.clearCalls();
    panelHost->playNote(60, 1.0f);
    CHECK_THAT(host.count(HostCall::VoiceEnded) == 0, "a panel note handed back a host voice");
    // The fifth voice holds slot 5. Once it is killed, the next host voice must get exactly that
    // slot; any other handle would mean that the earlier panel note had disturbed the slots.
    host.kill(host.voices()[4]);
    const HostVoice& v = host.trigger(0.0f, 0.5f);
    CHECK_THAT(v.handle == 5, "the panel note took a slot of a host voice");
    return {};
}

// Sends handles, indexes, pitches, levels, events and messages that are out of range or not
// finite, and then requires that the sound stays finite and below 1.5. The calls come first and
// the rendering afterwards, so their effects have to be survived together.
std::string checkHostile(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    PluginSlots& p = host.plugin();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Valid handles run from 1 to 48. 0 and 49 are their direct neighbours, and 1 is in range but
    // belongs to no voice yet.
    for (intptr_t h : {intptr_t(0), intptr_t(49), intptr_t(-1), intptr_t(1), INTPTR_MIN, INTPTR_MAX}) {
        p.release(h);
        p.kill(h);
    }
    for (int32_t index : {-1, 185, INT_MIN, INT_MAX}) {
        for (int32_t flags : {0, 1, 2, 4, 7, -1}) {
            CHECK_THAT(p.param(index, 12345, flags) == 0, "parameter " + text(index) + " answered");
        }
        CHECK_THAT(p.command(kFlCmdParamKind, index, 0) == 0, "kind of parameter " + text(index));
    }
    CHECK_THAT(host.count(HostCall::Hint) == 0, "a hint for a parameter that does not exist");
    const float pitches[] = {1e6f, -1e6f, nan, inf, -inf, 3e38f, -6050.0f, -6100.0f, 6800.0f, 0.0f};
    for (float pitch : pitches) {
        // Even a pitch that is not a number must give a usable voice. The ten pitches and the two
        // voices after them stay well below 48, so a missing handle cannot be put down to full
        // slots.
        HostVoice& v = host.trigger(pitch, 0.8f);
        CHECK_THAT(v.handle >= 1 && v.handle <= 48, "pitch " + text(pitch) + " got no voice");
    }
    HostVoice& odd = host.trigger(0.0f, nan, nan);
    // Writes into the current levels after the trigger, so the bad values reach the plug-in while
    // the voice is being rendered and not only when it starts.
    odd.params.current = FlVoiceLevels{nan, inf, nan, -inf, nan};
    HostVoice& loud = host.trigger(0.0f, 1e30f, 50.0f);
    loud.params.current.volume = 1e30f;
    loud.params.current.cutoff = 1e30f;
    loud.params.current.resonance = -1e30f;
    p.event(kFlEventTempo, 0x7fc00000, 0);  // NaN
    p.event(kFlEventTempo, 0x7f800000, 0);  // infinity
    p.event(kFlEventTempo, -1, 0);
    p.event(99, 1, 1);
    p.event(-5, 0, 0);
    p.idle();
    // The fourth message has data bytes of 255, although MIDI data bytes end at 127; used as a
    // table index unmasked, they would reach past 128 entries.
    for (int32_t msg : {0, -1, 0xB0 | 1 << 8 | 127 << 16, 0xBF | 255 << 8 | 255 << 16, INT_MIN})
        p.midiIn(msg);
    p.command(kFlCmdReset, 0, 0);
    // Leaves out the sample rate because 123456 could replace the rate that renderSeconds counts
    // with, and leaves out the editor command as well.
    for (intptr_t id = -3; id < 60; ++id)
        if (id != kFlCmdEditor && id != kFlCmdSampleRate)
            p.command(id, -7, 123456);
    CHECK_THAT(host.count(HostCall::Unexpected) == 0, "an unused host slot was called");

    // 333 does not divide the 48000 frames, so the render ends with a short block of 48 frames
    // after 144 full ones.
    std::vector<float> all = renderSeconds(host, 1.0, 333);
    const std::string bad = badSamples(all, 1.5f);
    CHECK_THAT(bad.empty(), bad);
    for (HostVoice& v : host.voices()) {
        host.release(v);
    }
    // One frame per call makes 24000 render calls, the smallest block there is, while the released
    // voices fade.
    all = renderSeconds(host, 0.5, 1);
    const std::string bad2 = badSamples(all, 1.5f);
    CHECK_THAT(bad2.empty(), bad2);
    return {};
}

// The fundamental of the mono mix by autocorrelation over 60..1200 Hz.
double estimatePitch(const std::vector<float>& interleaved, double rate)
{
    // Two floats make one mono sample, so the 0.3 seconds measured by checkSlide become 14400
    // samples.
    std::vector<float> mono(interleaved.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = interleaved[2 * i] + interleaved[2 * i + 1];
    return hostchecks::pitchOf(mono.data(), mono.size(), rate, 60.0, 1200.0);
}

// Measures the pitch of a held note before and after the host changes its level record, to show
// that a running voice follows the change without a new trigger.
std::string checkSlide(const CheckEnvironment& env)
{
    FakeHost host;
    std::string why;
    if (!makeHost(host, env, 1, why))
        return why;
    host.killOnVoiceEnd = true;
    // One oscillator voice without detune, so that the period shows plainly.
    host.plugin().param(kOsc1Detune, 0, kFlParamSet);
    HostVoice& v = host.trigger(0.0f, 0.8f);  // note 60, C4
    renderSeconds(host, 0.2);
    const double before = estimatePitch(renderSeconds(host, 0.3), kRate);
    // Pitch is given in cents relative to note 60. 200 cents are a factor of 2^(200/1200), about
    // 1.1225, which takes 261.626 Hz to 293.665 Hz.
    v.params.current.pitch = 200.0f;  // two semitones up: D4
    // Rendered and thrown away, so that the measurement below does not include the moment of the
    // change.
    renderSeconds(host, 0.1);
    const double after = estimatePitch(renderSeconds(host, 0.3), kRate);
    // A tolerance of 1 percent is far less than a semitone, which is about 6 percent, so a note
    // that is one key off fails.
    CHECK_THAT(std::fabs(before / 261.626 - 1.0) < 0.01, "C4 heard at " + text(before) + " Hz");
    CHECK_THAT(std::fabs(after / 293.665 - 1.0) < 0.01, "C4 slid by 200 cents heard at " + text(after) + " Hz");
    return {};
}

// Runs two instances side by side, checks that commands from the second carry its own tag, and
// then destroys the first to show that the second keeps sounding, as it would not if they shared
// data freed with the first.
std::string checkTwoInstances(const CheckEnvironment& env)
{
    // Held by pointer so that it can be destroyed in the middle of the check while b lives on.
    auto a = std::make_unique<FakeHost>();
    FakeHost b;
    std::string why;
    if (!makeHost(*a, env, 1, why) || !makeHost(b, env, 2, why))
        return why;
    a->trigger(0.0f, 1.0f);
    b.trigger(700.0f, 1.0f);
    const auto ra = renderSeconds(*a, 0.2);
    const auto rb = renderSeconds(b, 0.2);
    CHECK_THAT(peakOf(ra) > 0.01f && peakOf(rb) > 0.01f, "an instance is silent");
    CHECK_THAT(a->calls().size() > 0, "no calls recorded");
    for (const HostCall& c : b.calls())
        CHECK_THAT(c.kind != HostCall::Command || c.tag == 2, "an instance used the other's tag");
    a.reset();  // destroyed through slot 0
    const auto rb2 = renderSeconds(b, 0.2);
    CHECK_THAT(peakOf(rb2) > 0.01f && badSamples(rb2, 1.5f).empty(), "the other instance stopped sounding");
    return {};
}

}  // namespace

// Returns a description of the first sample that is not finite or whose size reaches the limit,
// and an empty string if there is none. With interleaved data, index 5 is reported as sample 2
// right.
std::string badSamples(const std::vector<float>& interleaved, float limit)
{
    for (size_t i = 0; i < interleaved.size(); ++i) {
        const float x = interleaved[i];
        // The finite test is needed on its own because every comparison with NaN is false, so NaN
        // would pass the limit.
        if (!std::isfinite(x) || std::fabs(x) >= limit)
            return "sample " + text(i / 2) + (i % 2 ? " right" : " left") + " is " + text(x);
    }
    return {};
}

// A new check runs only once it is listed here. The checks share no plug-in instance, and the one
// that changes a stored setting puts it back, so none needs another to have run before it.
std::vector<Check> standardChecks()
{
    return {
        {"fixed answers", checkFixedAnswers},
        {"parameter values", checkParameterValues},
        {"host commands", checkCommands},
        {"names", checkNames},
        {"refused states", checkStateRefused},
        {"state round trip", checkStateRoundTrip},
        {"49th voice", checkVoiceSteal},
        {"ended voice told once", checkVoiceEndedOnce},
        {"render chunks", checkChunks},
        {"slide heard as D4", checkSlide},
        {"mix brackets", checkMixBrackets},
        {"controller follows the current instance", checkControllerFollowsCurrent},
        {"editor requests", checkEditorRequests},
        {"panel notes leave host voices", checkPanelNotesNeverTakeHostVoices},
        {"hostile calls", checkHostile},
        {"two instances", checkTwoInstances},
    };
}

// Passes everything on to the shared runner and returns its result unchanged. The caller chooses
// the list, so checks can be added to the standard ones or left out.
int runChecks(const std::vector<Check>& checks, const CheckEnvironment& environment, std::ostream& out)
{
    return hostchecks::runCheckSuite(checks, environment, out);
}

}  // namespace flhost
