// The check suite of the test host: factory and class, interfaces, parameters
// and texts, buses, set-up and pitch, sample-accurate notes, note offs, sustain,
// pitch bend, note expression, silence flags, state, and the stress and
// hostile-host runs. Every check builds its own instance from the factory.
#include "tools/kz-vst3-host/vst3_checks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "engine/params.h"
#include "panel/param_values.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/ivstmessage.h"
#include "pluginterfaces/vst/ivstmidicontrollers.h"
#include "pluginterfaces/vst/ivstphysicalui.h"
#include "pluginterfaces/vst/ivstunits.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "tools/host-checks/check_suite.h"

namespace vst3host {

using namespace Steinberg::Vst;

namespace {

// Drives the plug-in as a host would and judges what comes back: result codes, texts, state bytes
// and rendered samples. A check returns an empty string when it passes, otherwise the sentence to
// print. The audio checks share one path: started gives a running instance, parameters and notes
// are queued on it, render calls process until enough frames exist, and a pitch, level or peak is
// compared with a tolerance. Events must be queued before the process call that is to carry them,
// with offsets counted from that block's start. standardChecks lists the functions and runChecks
// passes them to the shared suite runner.
constexpr double kC4 = 261.6256;

// Takes doubles only, so formats must use conversions such as %g or %.2f, and whole numbers are
// converted on the way in. Unused arguments are ignored, and text beyond 255 characters is cut.
std::string fmt(const char* format, double a, double b = 0.0, double c = 0.0)
{
    char text[256];
    std::snprintf(text, sizeof(text), format, a, b, c);
    return text;
}

// A started instance; `why` tells what failed.
std::unique_ptr<Instance> started(CheckEnvironment& env, std::string& why, double rate = 48000.0)
{
    // Callers get null both when creating and when starting fails, so testing the pointer and
    // returning `why` covers the two cases.
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (in && !in->start(rate)) {
        why = "setupProcessing or setActive failed";
        in.reset();
    }
    return in;
}

// One oscillator voice without detune or drift, for pitch checks.
void plainTone(Instance& in)
{
    // Parameters travel normalized, so the plain voice count of 1 has to be converted first.
    in.param(engine::pid::Osc1Voices, paramToNormalized(engine::pid::Osc1Voices, 1.0f));
    in.param(engine::pid::Osc1Detune, 0.0);
    in.param(engine::pid::Drift, 0.0);
}

struct Audio {
    std::vector<float> left, right;
};

// Renders `frames` in blocks of `block` (0: random 1..1024, fixed seed); `at`
// places note-on events at absolute frames before the call.
Audio render(Instance& in, int32_t frames, int32_t block = 512)
{
    Audio a;
    a.left.assign(size_t(frames), 0.0f);
    a.right.assign(size_t(frames), 0.0f);
    std::mt19937 random(11);
    int32_t done = 0;
    while (done < frames) {
        // The remainder lies in 0..1023, so adding 1 rules out an empty block, which would make no
        // progress.
        int32_t n = block > 0 ? block : int32_t(random() % 1024) + 1;
        // Shortens the last block to fit: 4800 frames in blocks of 512 are nine full blocks and
        // one of 192.
        n = std::min(n, frames - done);
        in.process(a.left.data() + done, a.right.data() + done, n);
        done += n;
    }
    return a;
}

// Compares with exact zero, so even the faintest first sample counts. -1 stands for a wholly
// silent buffer.
int firstNonZero(const std::vector<float>& x)
{
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i] != 0.0f)
            return int(i);
    return -1;
}

// Measures the left channel over its last `n` samples. A typical use renders 9600 frames and
// measures 4800, which gives a released note half the time to fade.
double tailRms(const Audio& a, size_t n)
{
    // Without this cap a short buffer would make the start pointer fall before its first sample.
    n = std::min(n, a.left.size());
    return rmsOf(a.left.data() + a.left.size() - n, n);
}

std::string checkFactoryTwice(CheckEnvironment& env)
{
    IPluginFactory* a = env.module->getFactory();
    if (!a)
        return "no factory";
    // addRef returns the new count, so an addRef and release pair reads it without changing it. If
    // the host holds one reference already, `a` makes two and r1 reads 3; after the second
    // getFactory r2 must read 4.
    const uint32 r1 = a->addRef();
    a->release();
    IPluginFactory* b = env.module->getFactory();
    const uint32 r2 = a->addRef();
    a->release();
    std::string why;
    if (a != b)
        why = "the second call gave another object";
    else if (r2 != r1 + 1)
        why = fmt("references %g then %g, not one more", r1, r2);
    // Both getFactory calls handed out a reference, even when they gave the same object, so both
    // are returned. The one in env.factory is left alone.
    if (b)
        b->release();
    a->release();
    return why;
}

std::string checkClassInformation(CheckEnvironment& env)
{
    PFactoryInfo f;
    if (env.factory->getFactoryInfo(&f) != kResultOk)
        return "getFactoryInfo failed";
    if (std::strcmp(f.vendor, "KorvalZYN") != 0 || f.url[0] || f.email[0] || f.flags != 16)
        return std::string("factory information: vendor ") + f.vendor;
    if (env.factory->countClasses() != 1)
        return fmt("%g classes", env.factory->countClasses());
    IPluginFactory2* f2 = nullptr;
    if (env.factory->queryInterface(IPluginFactory2::iid, reinterpret_cast<void**>(&f2)) != kResultOk || !f2)
        return "no IPluginFactory2";
    PClassInfo2 c;
    const tresult r = f2->getClassInfo2(0, &c);
    // Released before the result is looked at, so the failure returns below need no clean-up.
    f2->release();
    if (r != kResultOk)
        return "getClassInfo2 failed";
    if (std::strcmp(c.name, "KorvalZYN") != 0 || std::strcmp(c.category, kVstAudioEffectClass) != 0 ||
        std::strcmp(c.subCategories, "Instrument|Synth") != 0 || std::strcmp(c.version, "1.6.0") != 0 ||
        std::strcmp(c.sdkVersion, kVstVersionString) != 0 || c.vendor[0] || c.cardinality != 0x7FFFFFFF ||
        c.classFlags != 0)
        return std::string("class ") + c.name + " / " + c.category + " / " + c.subCategories + " / " + c.version +
               " / " + c.sdkVersion;
    IPluginFactory3* f3 = nullptr;
    if (env.factory->queryInterface(IPluginFactory3::iid, reinterpret_cast<void**>(&f3)) != kResultOk || !f3)
        return "no IPluginFactory3";
    PClassInfoW w;
    const tresult rw = f3->getClassInfoUnicode(0, &w);
    f3->release();
    if (rw != kResultOk || narrow(w.name) != "KorvalZYN" || narrow(w.version) != "1.6.0")
        return "unicode class information";
    return {};
}

std::string checkInterfaces(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (!in)
        return why;
    // By the COM identity rule, asking any interface of an object for FUnknown must give the same
    // pointer. This one is the reference that the loop compares with.
    FUnknown* self = nullptr;
    in->component->queryInterface(FUnknown::iid, reinterpret_cast<void**>(&self));
    const struct {
        const FUID* id;
        const char* name;
    } ids[] = {{&IAudioProcessor::iid, "IAudioProcessor"},
               {&IEditController::iid, "IEditController"},
               {&IEditController2::iid, "IEditController2"},
               {&IUnitInfo::iid, "IUnitInfo"},
               {&IConnectionPoint::iid, "IConnectionPoint"},
               {&IMidiMapping::iid, "IMidiMapping"},
               {&INoteExpressionController::iid, "INoteExpressionController"},
               {&INoteExpressionPhysicalUIMapping::iid, "INoteExpressionPhysicalUIMapping"},
               {&IProcessContextRequirements::iid, "IProcessContextRequirements"}};
    for (const auto& i : ids) {
        FUnknown* obj = nullptr;
        if (in->component->queryInterface(*i.id, reinterpret_cast<void**>(&obj)) != kResultOk || !obj) {
            why = std::string("no ") + i.name;
            break;
        }
        FUnknown* back = nullptr;
        obj->queryInterface(FUnknown::iid, reinterpret_cast<void**>(&back));
        if (back != self)
            why = std::string(i.name) + " belongs to another object";
        if (back)
            back->release();
        // The cast is valid because `obj` was filled by a query for exactly this interface.
        if (i.id == &IProcessContextRequirements::iid &&
            !(static_cast<IProcessContextRequirements*>(obj)->getProcessContextRequirements() &
              IProcessContextRequirements::kNeedTempo))
            why = "the tempo is not asked for";
        // A failure found above does not leave the loop until `obj` has been released.
        obj->release();
        if (!why.empty())
            break;
    }
    void* view = nullptr;
    // The editor is an object of its own, made by createView, so the component must not answer to
    // the view interface.
    if (why.empty() && in->component->queryInterface(IPlugView::iid, &view) == kResultOk)
        why = "the plug-in claims to be a view";
    if (self)
        self->release();
    return why;
}

std::string checkParameterList(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (!in)
        return why;
    IEditController* c = in->controller;
    // 316 is made up of the engine's own parameters and the 131 hidden ones counted at the end,
    // which leaves 185 for the engine.
    if (c->getParameterCount() != 316)
        return fmt("%g parameters", c->getParameterCount());
    int hidden = 0;
    // Indexed by parameter id. The highest id allowed is 2127, for controller 127, hence 2128
    // entries.
    std::vector<bool> seen(2128, false);
    for (int32 i = 0; i < 316; ++i) {
        ParameterInfo info;
        if (c->getParameterInfo(i, info) != kResultOk)
            return fmt("no information for parameter %g", i);
        if (i < engine::kParamCount) {
            const engine::ParamInfo& t = engine::kParams[i];
            // A step count is one less than the number of values: a choice running from 0 to 3 has
            // 3 steps. Continuous parameters report 0.
            const int32 steps = t.kind == engine::ParamKind::Choice ? int32(t.max) : 0;
            if (info.id != ParamID(i) || narrow(info.title) != t.name || narrow(info.shortTitle) != t.shortName ||
                info.units[0] || info.flags != ParameterInfo::kCanAutomate || info.stepCount != steps ||
                info.unitId != 0 || float(info.defaultNormalizedValue) != paramToNormalized(i, t.defaultValue) ||
                c->getParamNormalized(info.id) != info.defaultNormalizedValue)
                return std::string("parameter ") + t.name;
        } else {
            ++hidden;
            // The range test stands before seen[info.id], so an id that is too large never indexes
            // the vector. A repeated id is caught by the same condition.
            if (!(info.flags & ParameterInfo::kIsHidden) || info.flags & ParameterInfo::kCanAutomate ||
                info.stepCount != 0 || info.id >= 2128 || seen[info.id])
                return fmt("hidden parameter %g", info.id);
            seen[info.id] = true;
            // Id 2007 must be titled "MIDI CC 7". For an id below 1000 the unsigned subtraction
            // wraps round to a huge number, so its title cannot match and the id is refused.
            std::string title = info.id == 1000   ? "Pitch Bend"
                                : info.id == 1001 ? "Mod Wheel"
                                : info.id == 1002 ? "Sustain Pedal"
                                                  : "MIDI CC " + std::to_string(info.id - 2000);
            if ((info.id > 1002 && info.id < 2000) || narrow(info.title) != title)
                return fmt("hidden parameter %g", info.id) + " titled " + narrow(info.title);
            // Exact comparison works here, since 0.5 and 0.0 have exact binary forms.
            if (info.defaultNormalizedValue != (info.id == 1000 ? 0.5 : 0.0))
                return fmt("hidden parameter %g default %g", info.id, info.defaultNormalizedValue);
        }
    }
    return hidden == 131 ? std::string() : fmt("%g hidden parameters", hidden);
}

std::string checkParameterTexts(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (!in)
        return why;
    IEditController* c = in->controller;
    for (int32 i = 0; i < engine::kParamCount; ++i) {
        // Tries both ends of the range and one value in between that is unlikely to fall on a
        // round number.
        for (double v : {0.0, 0.37, 1.0}) {
            String128 text;
            if (c->getParamStringByValue(ParamID(i), v, text) != kResultOk)
                return std::string("no text for ") + engine::kParams[i].name;
            char expect[64];
            // The expected text comes from the formatter in param_values.h, so the plug-in's texts
            // are tied to that function and not to a list kept here.
            formatParamValue(i, float(v), expect, sizeof(expect));
            std::u16string w = wide(expect);
            if (std::u16string(reinterpret_cast<const char16_t*>(text)) != w)
                return std::string(engine::kParams[i].name) + " shows " + narrow(text) + ", not " + expect;
            ParamValue back = -1.0;
            if (c->getParamValueByString(ParamID(i), text, back) != kResultOk)
                return std::string(engine::kParams[i].name) + " does not read back " + expect;
            // The comparison is between texts, not numbers. A displayed text is rounded, so the
            // value read from it may differ slightly from `v` and still be right if it shows the
            // same.
            String128 again;
            c->getParamStringByValue(ParamID(i), back, again);
            if (narrow(again) != narrow(text))
                return std::string(engine::kParams[i].name) + " reads " + expect + " back as " + narrow(again);
        }
    }
    for (const char* bad : {"abc", "", "inf"}) {
        std::u16string w = wide(bad);
        // 0.25 is a marker: a refused text must return a failure and also leave the caller's value
        // untouched.
        ParamValue v = 0.25;
        if (c->getParamValueByString(engine::pid::FilterCutoff, reinterpret_cast<TChar*>(w.data()), v) == kResultOk ||
            v != 0.25)
            return std::string("the text \"") + bad + "\" was accepted";
    }
    return {};
}

std::string checkBuses(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (!in)
        return why;
    IComponent* c = in->component;
    if (c->getBusCount(kEvent, kInput) != 1 || c->getBusCount(kAudio, kOutput) != 1 ||
        c->getBusCount(kAudio, kInput) != 0 || c->getBusCount(kEvent, kOutput) != 0)
        return "bus counts";
    BusInfo info;
    if (c->getBusInfo(kEvent, kInput, 0, info) != kResultOk || narrow(info.name) != "Notes" ||
        info.channelCount != 16 || info.busType != kMain)
        return "event input bus";
    if (c->getBusInfo(kAudio, kOutput, 0, info) != kResultOk || narrow(info.name) != "Out" || info.channelCount != 2 ||
        info.busType != kMain || !(info.flags & BusInfo::kDefaultActive))
        return "audio output bus";
    // With one output bus the valid index is 0, so index 1 must be refused.
    if (c->getBusInfo(kAudio, kOutput, 1, info) == kResultOk)
        return "a second output bus";
    SpeakerArrangement stereo = SpeakerArr::kStereo, mono = SpeakerArr::kMono, surround = SpeakerArr::k51;
    SpeakerArrangement two[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
    IAudioProcessor* p = in->processor;
    if (p->setBusArrangements(nullptr, 0, &stereo, 1) != kResultOk)
        return "stereo refused";
    // Covers a wrong channel count in both directions, an audio input that does not exist, and one
    // output bus too many.
    if (p->setBusArrangements(nullptr, 0, &mono, 1) == kResultOk ||
        p->setBusArrangements(nullptr, 0, &surround, 1) == kResultOk ||
        p->setBusArrangements(&stereo, 1, &stereo, 1) == kResultOk || p->setBusArrangements(nullptr, 0, two, 2) == kResultOk)
        return "an arrangement other than one stereo output was accepted";
    if (p->canProcessSampleSize(kSample32) != kResultOk || p->canProcessSampleSize(kSample64) == kResultOk)
        return "sample sizes";
    return {};
}

std::string checkRates(CheckEnvironment& env)
{
    for (double rate : {44100.0, 48000.0, 88200.0, 96000.0, 192000.0}) {
        std::string why;
        std::unique_ptr<Instance> in = started(env, why, rate);
        if (!in)
            return why;
        plainTone(*in);
        in->noteOn(0, 60);
        // At 48 kHz this renders 19200 frames. The pitch is then taken from 4800 frames starting
        // at 12000, past the note's onset.
        const Audio a = render(*in, int32_t(rate * 0.4));
        const double f = pitchOf(a.left.data() + size_t(rate * 0.25), size_t(rate * 0.1), rate);
        // Half a percent is about 1.3 Hz at C4, or roughly 9 cents.
        if (std::fabs(f - kC4) > kC4 * 0.005)
            return fmt("C4 at %g Hz sounds at %.2f Hz", rate, f);
        // The reported tail must be 12 seconds at the current rate, so 576000 samples at 48 kHz.
        if (in->processor->getTailSamples() != uint32(rate * 12))
            return fmt("tail at %g Hz", rate);
        ProcessSetup refused{kRealtime, kSample32, 512, 7999.0};
        if (in->processor->setupProcessing(refused) == kResultOk)
            return "7,999 Hz accepted";
    }
    return {};
}

std::string checkNoteOffsets(CheckEnvironment& env)
{
    for (int32_t block : {1, 37, 64, 512, 4096, 0}) {
        std::string why;
        std::unique_ptr<Instance> in = started(env, why);
        if (!in)
            return why;
        in->param(engine::pid::AmpAttack, 0.0);
        // A call without frames hands over the attack setting before the first audio block, so the
        // note cannot start with the old attack.
        in->process(nullptr, nullptr, 0);
        Audio a;
        a.left.assign(8192, 0.0f);
        a.right.assign(8192, 0.0f);
        std::mt19937 random(5);
        int32_t done = 0;
        bool placed = false;
        while (done < 8192) {
            int32_t n = block > 0 ? block : int32_t(random() % 1024) + 1;
            n = std::min(n, 8192 - done);
            // Finds the block that contains frame 100 and places the note relative to its start.
            // With blocks of 64 that is the second one: `done` is 64 and the offset 36. With
            // blocks of 37 it is the third: 74 and 26.
            if (!placed && done + n > 100) {
                in->noteOn(100 - done, 60);
                placed = true;
            }
            in->process(a.left.data() + done, a.right.data() + done, n);
            done += n;
        }
        const int first = firstNonZero(a.left);
        // The frame must match exactly. A plug-in that rounded events to block starts would give
        // 64 here for blocks of 64.
        if (first != 100)
            return fmt("blocks of %g: the note starts at frame %g", block, first);
    }
    return {};
}

std::string checkNoteOffs(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    // With the release at its lowest setting, a note that has ended is soon quiet, so a low level
    // shows that the note off took effect.
    in->param(engine::pid::AmpRelease, 0.0);
    in->noteOn(0, 60, 0.8f, 5);
    render(*in, 4800);
    // Same key but another note id, so it must not match. The level is then expected to stay above
    // 0.01.
    in->noteOff(0, 60, 6);
    if (tailRms(render(*in, 9600), 4800) < 0.01)
        return "a note off with another id ended the note";
    in->noteOff(0, 60, 5);
    if (tailRms(render(*in, 9600), 4800) > 1e-4)
        return "a note off with the note's id left it sounding";
    in->noteOn(0, 62, 0.8f, 7);
    render(*in, 4800);
    // Id -1 names no particular note, so the note has to be found by its key even though it was
    // started with id 7.
    in->noteOff(0, 62, -1);
    if (tailRms(render(*in, 9600), 4800) > 1e-4)
        return "a note off with id -1 left the note sounding";
    return {};
}

std::string checkSustainAndBend(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    in->param(engine::pid::AmpRelease, 0.0);
    // The pedal goes down before the note so that the later note off is held back. The two level
    // tests prove holding and letting go separately.
    in->param(1002, 1.0);
    in->noteOn(0, 60);
    render(*in, 4800);
    in->noteOff(0, 60);
    if (tailRms(render(*in, 9600), 4800) < 0.01)
        return "the sustain pedal did not hold the note";
    // 0.4 and not 0 is used on purpose: a pedal value below the middle must already count as up.
    in->param(1002, 0.4);
    if (tailRms(render(*in, 9600), 4800) > 1e-4)
        return "the note sounds on after the pedal went up";

    // A fresh instance keeps the pedal and release settings of the first part out of the pitch
    // measurement.
    std::unique_ptr<Instance> b = started(env, why);
    if (!b)
        return why;
    plainTone(*b);
    b->noteOn(0, 60);
    Audio a = render(*b, 19200);
    const double base = pitchOf(a.left.data() + 9600, 4800, 48000.0);
    b->param(1000, 1.0);
    // These 64 frames carry the bend into the engine and are thrown away. The measurement also
    // skips the first 9600 frames of the next render.
    render(*b, 64);
    a = render(*b, 19200);
    const double bent = pitchOf(a.left.data() + 9600, 4800, 48000.0);
    const double range = engine::kParams[engine::pid::PitchBendRange].defaultValue;
    // The range is in semitones, twelve to a doubling: a range of 2 would give a ratio of about
    // 1.122. The default applies because this check leaves the range parameter alone.
    const double expect = std::pow(2.0, range / 12.0);
    if (std::fabs(bent / base - expect) > 0.01 * expect)
        return fmt("pitch bend 1.0 moved %.1f Hz to %.1f Hz", base, bent);
    return {};
}

std::string checkNoteExpression(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    plainTone(*in);
    in->noteOn(0, 60, 0.8f, 3);
    Audio a = render(*in, 19200);
    const double base = pitchOf(a.left.data() + 9600, 4800, 48000.0);
    // Tuning is centred on 0.5 and spans 240 semitones, so 0.55 means 0.05 x 240 = 12 semitones,
    // one octave. The frequency must therefore double.
    in->expression(0, kTuningTypeID, 3, 0.55);
    render(*in, 64);
    a = render(*in, 19200);
    const double up = pitchOf(a.left.data() + 9600, 4800, 48000.0);
    if (std::fabs(up / base - 2.0) > 0.02)
        return fmt("Tuning 0.55 moved %.1f Hz to %.1f Hz", base, up);
    // Back to the centre, to show that the expression sets the tuning and does not add to the
    // previous one.
    in->expression(0, kTuningTypeID, 3, 0.5);
    render(*in, 64);
    a = render(*in, 19200);
    const double back = pitchOf(a.left.data() + 9600, 4800, 48000.0);
    if (std::fabs(back - base) > base * 0.005)
        return fmt("Tuning 0.5 gave %.1f Hz, not %.1f Hz", back, base);
    in->expression(0, kPanTypeID, 3, 0.0);
    render(*in, 64);
    a = render(*in, 9600);
    const double l = rmsOf(a.left.data() + 4800, 4800), r = rmsOf(a.right.data() + 4800, 4800);
    // The right side may have at most a thousandth of the left level, which is 60 dB down. The
    // test on the left keeps a silent note from passing.
    if (l < 0.01 || r > l * 1e-3)
        return fmt("Pan 0: left %.4f, right %.4f", l, r);

    INoteExpressionController* nx = nullptr;
    in->component->queryInterface(INoteExpressionController::iid, reinterpret_cast<void**>(&nx));
    if (!nx)
        return "no INoteExpressionController";
    std::string text;
    String128 s;
    // 0.75 lies 0.25 above the centre, and 0.25 x 240 gives "+60.00" semitones. Pan 0.25 lies
    // halfway between the centre and the left end, hence "-50".
    nx->getNoteExpressionStringByValue(0, 0, kTuningTypeID, 0.75, s);
    text = narrow(s);
    nx->getNoteExpressionStringByValue(0, 0, kPanTypeID, 0.25, s);
    text += " " + narrow(s);
    NoteExpressionTypeInfo info;
    // Three types means indices 0 to 2, so index 3 must be refused as an invalid argument.
    const bool infoOk = nx->getNoteExpressionCount(0, 0) == 3 && nx->getNoteExpressionInfo(0, 0, 0, info) == kResultOk &&
                        info.typeId == kTuningTypeID && nx->getNoteExpressionInfo(0, 0, 3, info) == kInvalidArgument;
    nx->release();
    if (text != "+60.00 -50")
        return "value texts " + text;
    if (!infoOk)
        return "note expression information";
    IMidiMapping* mm = nullptr;
    in->component->queryInterface(IMidiMapping::iid, reinterpret_cast<void**>(&mm));
    if (!mm)
        return "no IMidiMapping";
    ParamID id = 0, mod = 0, sus = 0, cc7 = 0;
    // Each && finishes the call before the id it filled in is compared. Plain controllers map to
    // 2000 plus their number, while a second bus and aftertouch must have no assignment.
    const bool mapped = mm->getMidiControllerAssignment(0, 0, kPitchBend, id) == kResultOk && id == 1000 &&
                        mm->getMidiControllerAssignment(0, 0, 1, mod) == kResultOk && mod == 1001 &&
                        mm->getMidiControllerAssignment(0, 0, 64, sus) == kResultOk && sus == 1002 &&
                        mm->getMidiControllerAssignment(0, 0, 7, cc7) == kResultOk && cc7 == 2007 &&
                        mm->getMidiControllerAssignment(1, 0, 7, cc7) == kResultFalse &&
                        mm->getMidiControllerAssignment(0, 0, kAfterTouch, cc7) == kResultFalse;
    mm->release();
    return mapped ? std::string() : "MIDI controller assignments";
}

std::string checkSilenceFlags(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why, 44100.0);
    if (!in)
        return why;
    std::vector<float> l(512), r(512);
    in->param(engine::pid::AmpRelease, 0.0);
    in->noteOn(0, 60);
    in->process(l.data(), r.data(), 512);
    if (in->silenceFlags != 0)
        return "a sounding block flagged silent";
    in->noteOff(0, 60);
    int32_t blocks = 0;
    // Counts the blocks from the note off on. The limit of 1000 blocks is about 11.6 s at 44.1
    // kHz, so a flag that never comes ends the loop and fails below.
    for (; blocks < 1000 && in->silenceFlags == 0; ++blocks)
        in->process(l.data(), r.data(), 512);
    // One bit per channel: 1 for left and 2 for right, so 3 means both are silent.
    if (in->silenceFlags != 3)
        return "never flagged silent";
    // Five seconds are 220500 frames, so 431 blocks (220672 frames) is the earliest that passes,
    // and 473 blocks (242176) the latest within 5.5 s.
    if (blocks * 512 < 44100 * 5 || blocks * 512 > 44100 * 5.5)
        return fmt("flagged silent after %g frames", blocks * 512);
    in->noteOn(0, 60);
    in->process(l.data(), r.data(), 512);
    if (in->silenceFlags != 0)
        return "the next note stayed flagged silent";
    return {};
}

// Puts a four-byte count, lowest byte first, in front of a body: 20 becomes 20, 0, 0, 0. The count
// is not compared with the body, so callers can build streams whose length is a lie.
std::vector<char> withCount(uint32_t count, const std::vector<char>& body)
{
    std::vector<char> out(4 + body.size());
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = char((count >> (8 * i)) & 0xff);
    std::copy(body.begin(), body.end(), out.begin() + 4);
    return out;
}

std::string checkStateRoundTrip(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> a = started(env, why);
    std::unique_ptr<Instance> b = started(env, why);
    if (!a || !b)
        return why;
    a->param(engine::pid::FilterCutoff, 0.31);
    a->param(engine::pid::Osc1Detune, 0.77);
    a->param(engine::pid::DelayMix, 0.4);
    // Queued parameters reach the engine with a process call, so this empty one must come before
    // the state is saved.
    a->process(nullptr, nullptr, 0);
    // The host's automation reached the engine; the controller learns it from the state.
    const std::vector<char> saved = a->saveState();
    if (saved.size() < 8)
        return "no state";
    // The casts to uint8_t matter because char may be signed: a byte of 0x80 or more would
    // otherwise be widened as a negative number and spoil the higher bytes.
    const uint32_t count = uint8_t(saved[0]) | uint8_t(saved[1]) << 8 | uint8_t(saved[2]) << 16 | uint32_t(uint8_t(saved[3])) << 24;
    // The count covers what follows it, without its own four bytes, and the sound must begin with
    // the mark KZYN.
    if (count + 4 != saved.size() || std::memcmp(saved.data() + 4, "KZYN", 4) != 0)
        return "the state is not a count and a sound";
    // Remembered beforehand, so a restart request made while the instance was starting cannot pass
    // for the one the restore must cause.
    const size_t restarts = b->handler.restarts.size();
    if (b->restoreState(saved) != kResultOk)
        return "restore refused";
    if (b->handler.restarts.size() <= restarts || b->handler.restarts.back() != 4)
        return "no restart with flag 4";
    // A small tolerance, because the value may have gone through single precision on its way into
    // the state and back.
    if (std::fabs(b->controller->getParamNormalized(engine::pid::FilterCutoff) - 0.31) > 1e-6)
        return "the controller does not show the restored value";
    if (b->saveState() != saved)
        return "the restored sound saves differently";
    // Both instances are stopped and started alike before they play, so their samples can be
    // compared one by one from the same starting point.
    a->stop();
    a->start(48000.0);
    b->stop();
    b->start(48000.0);
    a->noteOn(0, 57);
    b->noteOn(0, 57);
    const Audio x = render(*a, 19200), y = render(*b, 19200);
    double diff = 0.0;
    for (size_t i = 0; i < x.left.size(); ++i)
        diff = std::max(diff, double(std::fabs(x.left[i] - y.left[i])));
    const double p = peakOf(x.left.data(), x.left.size());
    // Two silent outputs would agree perfectly, so a minimum peak is asked for first. The allowed
    // difference scales with it: at a peak of 0.5 it is 0.005.
    if (p < 0.01 || diff > 0.01 * p)
        return fmt("the restored sound differs by %g (peak %g)", diff, p);
    return {};
}

std::string checkRefusedStates(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    const std::vector<char> good = in->saveState();
    // Leaves out the four count bytes, so the cases below can put any count in front of the same
    // sound.
    const std::vector<char> body(good.begin() + 4, good.end());
    std::vector<char> mangled = body;
    // Turns the mark into "KQYN", while length and count stay right.
    mangled[1] = 'Q';
    std::vector<char> zeros(body.size(), 0);
    // In order: nothing at all, an incomplete count, count zero, a count of 2^20 + 1, a count
    // without its body, the wrong mark, a sound cut to 20 bytes with a matching count, and a body
    // of zeros with the right length.
    const std::vector<char> cases[] = {{},
                                       {3, 0, 0},
                                       withCount(0, body),
                                       withCount(1048577, body),
                                       withCount(uint32_t(body.size()), {}),
                                       withCount(uint32_t(body.size()), mangled),
                                       withCount(20, std::vector<char>(body.begin(), body.begin() + 20)),
                                       withCount(uint32_t(body.size()), zeros)};
    int n = 0;
    for (const std::vector<char>& c : cases) {
        if (in->restoreState(c) == kResultOk)
            return fmt("stream %g accepted", n);
        // Saving again and comparing all bytes shows that a refused stream was not applied in
        // part.
        if (in->saveState() != good)
            return fmt("stream %g changed the sound", n);
        ++n;
    }
    return {};
}

std::string checkStateStress(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    std::unique_ptr<Instance> other = started(env, why);
    if (!in || !other)
        return why;
    // This second instance exists to supply a different state. Swapping between two unlike sounds
    // makes the loads change something.
    other->param(engine::pid::ReverbMix, 0.5);
    other->param(engine::pid::FilterCutoff, 0.3);
    other->process(nullptr, nullptr, 0);
    // Both states are taken before the thread starts and are constant afterwards, so the thread
    // can read them without a lock.
    const std::vector<char> a = in->saveState(), b = other->saveState();
    // The worker counts failures here and does not stop on one. The total is read after the join.
    std::atomic<int> refused{0};
    std::atomic<bool> stop{false};
    std::thread states([&] {
        // Ends after 150 rounds, or sooner once the audio loop is done and sets `stop`.
        for (int i = 0; i < 150 && !stop.load(); ++i) {
            if (in->componentSetState(i % 2 ? a : b) != kResultOk)
                refused.fetch_add(1);
            if (in->saveState().empty())
                refused.fetch_add(1);
        }
    });
    std::vector<float> l(256), r(256);
    std::string bad;
    for (int i = 0; i < 400 && bad.empty(); ++i) {
        if (i % 40 == 0)
            in->noteOn(0, int16(48 + i % 24));
        // The off comes 20 blocks after the on and has to recompute its key: a note started at
        // block 40 has key 48 + 40 % 24 = 64, and block 60 gives 48 + (60 - 20) % 24 = 64 again.
        if (i % 40 == 20)
            in->noteOff(0, int16(48 + (i - 20) % 24));
        in->process(l.data(), r.data(), 256);
        bad = badSample(l, 1.5f);
    }
    // Must come before any return: destroying a thread that was not joined ends the program, and
    // the worker still uses the instance and these locals by reference.
    stop.store(true);
    states.join();
    if (!bad.empty())
        return bad;
    return refused.load() ? fmt("%g state calls failed", refused.load()) : std::string();
}

std::string checkRandomAutomation(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    // 185 engine parameters, 3 performance controls and 128 MIDI controllers make up the 316 ids
    // of the parameter list.
    std::vector<ParamID> ids;
    for (ParamID i = 0; i < 185; ++i)
        ids.push_back(i);
    for (ParamID i = 1000; i <= 1002; ++i)
        ids.push_back(i);
    for (ParamID i = 2000; i <= 2127; ++i)
        ids.push_back(i);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int16 k = 0; k < 8; ++k)
        in->noteOn(0, int16(48 + 3 * k));
    std::vector<float> l(256), r(256);
    for (int b = 0; b < 150; ++b) {
        // Gives every id one new value per block at a random frame from 0 to 255, so changes fall
        // anywhere in the block.
        for (ParamID id : ids)
            in->param(id, unit(random), int32_t(random() % 256));
        if (in->process(l.data(), r.data(), 256) != kResultOk)
            return "process failed";
        std::string bad = badSample(l, 1.5f);
        if (bad.empty())
            bad = badSample(r, 1.5f);
        if (!bad.empty())
            return fmt("block %g: ", b) + bad;
    }
    return {};
}

std::string checkBlockSizes(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    std::vector<float> l(4096), r(4096);
    // Jumps between very small and very large blocks with empty calls in between. 4096 is the
    // largest and equals the buffer length, so a larger entry would need larger buffers.
    const int32_t sizes[] = {1, 7, 4096, 0, 333, 0, 64, 2, 1024, 0, 4095};
    for (int round = 0; round < 20; ++round) {
        for (int32_t n : sizes) {
            // In every fourth round each call brings a note, including the calls with no frames,
            // where offset 0 already lies outside the block.
            if (round % 4 == 0)
                in->noteOn(0, int16(60 + round % 12));
            if (in->process(l.data(), r.data(), n) != kResultOk)
                return fmt("a call of %g frames failed", n);
            // Copies just the frames of this call, because the rest of the buffer still holds
            // older blocks. With 0 frames the copy is empty and passes.
            const std::string bad = badSample(std::vector<float>(l.begin(), l.begin() + n), 1.5f);
            if (!bad.empty())
                return bad;
        }
    }
    // A zero-sample call with no buffers at all, as hosts send to flush parameters.
    in->param(engine::pid::FilterCutoff, 0.5);
    if (in->process(nullptr, nullptr, 0) != kResultOk)
        return "a zero-sample call failed";
    return {};
}

std::string checkBypassAndRateChange(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    plainTone(*in);
    in->noteOn(0, 60);
    render(*in, 4800);
    // Switching processing off and on is a pause and must keep the note, while the deactivation
    // further down must end it.
    in->processor->setProcessing(false);
    in->processor->setProcessing(true);
    if (tailRms(render(*in, 4800), 2400) < 0.01)
        return "processing off and on ended the note";
    in->component->setActive(false);
    in->component->setActive(true);
    if (tailRms(render(*in, 9600), 2400) > 1e-4)
        return "deactivation left the note sounding";
    // VST 3 allows a new set-up only while the component is inactive, so the instance is stopped
    // before it is started at the other rate.
    in->stop();
    if (!in->start(96000.0))
        return "set-up at 96 kHz refused";
    in->noteOn(0, 60);
    const Audio a = render(*in, 38400);
    // Skips 0.2 s and measures 0.1 s at 96 kHz. An engine still running at the old rate would miss
    // C4 by far.
    const double f = pitchOf(a.left.data() + 19200, 9600, 96000.0);
    if (std::fabs(f - kC4) > kC4 * 0.005)
        return fmt("after the rate change C4 sounds at %.2f Hz", f);
    return {};
}

std::string checkHostileEvents(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = started(env, why);
    if (!in)
        return why;
    std::mt19937 random(99);
    // Both bounds are included, which is why pick(0, 6) fits the seven special values exactly. The
    // seed is fixed, so the generator starts from the same point on each run.
    auto pick = [&](int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(random); };
    const float specials[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), 1e30f, -1e30f, -1.0f, 2.0f};
    // One value in four is a special one (not a number, infinite, huge or out of range); the
    // others are ordinary steps of a thousandth from 0 to 1.
    auto value = [&]() { return pick(0, 3) == 0 ? specials[pick(0, 6)] : float(pick(0, 1000)) / 1000.0f; };
    struct Held {
        int16 channel, pitch;
    };
    std::vector<Held> played;
    std::vector<float> l(2048), r(2048);
    for (int b = 0; b < 300; ++b) {
        const int32_t frames = pick(1, 2048);
        for (int e = pick(0, 10); e > 0; --e) {
            Event ev{};
            // About one event in seven has a type from 5 upwards. The cast comes first, so the
            // branches below see the same type that the plug-in gets.
            ev.type = uint16(pick(0, 6) == 0 ? pick(5, 65535) : pick(0, 4));
            // Offsets may lie up to 1000 frames before the block or beyond its end.
            ev.sampleOffset = pick(-1000, frames + 1000);
            if (ev.type == Event::kNoteOnEvent) {
                ev.noteOn.channel = int16(pick(-1, 99));
                ev.noteOn.pitch = int16(pick(0, 2) == 0 ? pick(-32768, 32767) : pick(0, 127));
                ev.noteOn.velocity = value();
                ev.noteOn.tuning = pick(0, 3) == 0 ? value() * 1e5f : 0.0f;
                ev.noteOn.noteId = pick(-1, 30);
                // Recorded even when the channel or key is out of range, so the clean-up below can
                // send a matching note off for whatever was started.
                played.push_back({ev.noteOn.channel, ev.noteOn.pitch});
            } else if (ev.type == Event::kNoteOffEvent) {
                ev.noteOff.channel = int16(pick(-1, 99));
                ev.noteOff.pitch = int16(pick(-32768, 32767));
                ev.noteOff.noteId = pick(-1, 30);
            } else if (ev.type == Event::kPolyPressureEvent) {
                ev.polyPressure.channel = int16(pick(-1, 99));
                ev.polyPressure.pitch = int16(pick(0, 127));
                ev.polyPressure.pressure = value();
                ev.polyPressure.noteId = pick(-1, 30);
            } else if (ev.type == Event::kNoteExpressionValueEvent) {
                ev.noteExpressionValue.typeId = uint32(pick(0, 7));
                ev.noteExpressionValue.noteId = pick(-1, 30);
                ev.noteExpressionValue.value = value();
            }
            in->events.addEvent(ev);
        }
        if (in->process(l.data(), r.data(), frames) != kResultOk)
            return "process failed";
        std::string bad = badSample(std::vector<float>(l.begin(), l.begin() + frames), 1.5f);
        if (bad.empty())
            bad = badSample(std::vector<float>(r.begin(), r.begin() + frames), 1.5f);
        if (!bad.empty())
            return fmt("block %g: ", b) + bad;
    }
    // All notes off: every channel and key that was played, any id.
    for (size_t i = 0; i < played.size(); i += 200) {
        for (size_t k = i; k < std::min(played.size(), i + 200); ++k)
            in->noteOff(0, played[k].pitch, -1, played[k].channel);
        in->process(l.data(), r.data(), 16);
    }
    // Lifts the sustain pedal, so a sound that remains cannot be put down to the pedal.
    in->param(1002, 0.0);
    // 15 seconds is longer than the 12 second tail the plug-in reports, so effects have had time
    // to die away before the last 0.1 s is measured.
    const Audio tail = render(*in, 48000 * 15, 2048);
    const double left = tailRms(tail, 4800);
    if (left > 1e-4)
        return fmt("a note is left sounding after all notes off (%g)", left);
    return {};
}

}  // namespace

// Reports the first sample that is not finite or whose size reaches the limit; the limit itself is
// already too much. An empty vector passes.
std::string badSample(const std::vector<float>& x, float limit)
{
    // The separate test for finite values is needed because a NaN compares false with everything
    // and would slip past the limit.
    for (size_t i = 0; i < x.size(); ++i)
        if (!std::isfinite(x[i]) || std::fabs(x[i]) >= limit)
            return fmt("sample %g is %g", double(i), double(x[i]));
    return {};
}

// Pairs a printed title with its function. None of these functions writes to the environment, so
// the entries do not depend on their order. A changed number in a check, such as a block size or
// rate, has to be changed in its title as well.
std::vector<Check> standardChecks()
{
    return {
        {"factory twice: the same object, one more reference", checkFactoryTwice},
        {"class information", checkClassInformation},
        {"interfaces of the one object", checkInterfaces},
        {"parameter list: titles, flags, step counts, defaults, hidden controllers", checkParameterList},
        {"parameter texts both ways", checkParameterTexts},
        {"buses, refused arrangements and 64-bit", checkBuses},
        {"set-up at 44.1, 48, 88.2, 96 and 192 kHz with C4 in tune", checkRates},
        {"a note at offset 100 starts at frame 100 in blocks of 1, 37, 64, 512, 4096 and random", checkNoteOffsets},
        {"note off by id and by -1", checkNoteOffs},
        {"sustain pedal 1002 and pitch bend 1000", checkSustainAndBend},
        {"note expression: Tuning 0.55 an octave up, 0.5 back, Pan 0 silences the right; texts and MIDI mapping",
         checkNoteExpression},
        {"silence flags after 5 s", checkSilenceFlags},
        {"state round trip, restart flag 4, host restore order", checkStateRoundTrip},
        {"states with count 0, 1,048,577 and mangled streams refused, nothing changed", checkRefusedStates},
        {"Stress: setState and getState on a second thread while processing", checkStateStress},
        {"Stress: random automation of all 316 ids every block", checkRandomAutomation},
        {"Stress: changing block sizes and zero-sample calls", checkBlockSizes},
        {"Stress: processing off and on, deactivation and a rate change", checkBypassAndRateChange},
        {"Stress: hostile events, output finite and below 1.5, nothing left sounding after all notes off",
         checkHostileEvents},
    };
}

int runChecks(const std::vector<Check>& checks, CheckEnvironment& environment, std::ostream& out)
{
    return hostchecks::runCheckSuite(checks, environment, out);
}

}  // namespace vst3host
