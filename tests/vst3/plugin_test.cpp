// The module's factory and class, the interfaces of the one object, the
// parameter list, the buses and the MIDI controller mapping.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/params.h"
#include "hosts/vst3/plugin_factory.h"
#include "panel/param_values.h"
#include "plugin_rig.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/ivstmidicontrollers.h"
#include "pluginterfaces/vst/vstspeaker.h"
#include "tools/kz-vst3-host/vst3_host.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

// Checks what a host can learn from the module before and around playing: its factory, the one
// object behind the interfaces, the parameters, the buses and the controller mapping. The factory
// tests enter through GetPluginFactory, while the others create the plug-in directly or let
// PluginRig bring it to a running state. The factory is shared, so each test has to give back
// every reference it takes. The hidden parameter ids listed in the parameter test are the targets
// that the MIDI mapping test expects, so the two tables must change together.
extern "C" IPluginFactory* PLUGIN_API GetPluginFactory();

using vst3host::narrow;

TEST(Vst3Factory, SecondCallGivesTheSameFactoryWithOneMoreReference)
{
    IPluginFactory* a = GetPluginFactory();
    ASSERT_NE(a, nullptr);
    // The count is not part of the interface, so the pointer is taken down to the concrete class.
    // These casts are unchecked and hold only while CPluginFactory derives from IPluginFactory3.
    auto* factory = static_cast<CPluginFactory*>(static_cast<IPluginFactory3*>(a));
    // Compared as a difference, so the check does not depend on how many references existed
    // before.
    const uint32 before = factory->referenceCount();
    IPluginFactory* b = GetPluginFactory();
    EXPECT_EQ(a, b);
    EXPECT_EQ(factory->referenceCount(), before + 1);
    // Both pointers name the same object, so two references go back here, one for each call.
    b->release();
    a->release();
    // Released to the end, the next call builds a new factory rather than
    // handing out a freed one.
    IPluginFactory* c = GetPluginFactory();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->countClasses(), 1);
    c->release();
}

TEST(Vst3Factory, OneInstrumentClassWithTheProductsInformation)
{
    IPluginFactory* f = GetPluginFactory();
    PFactoryInfo info;
    ASSERT_EQ(f->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, "KorvalZYN");
    EXPECT_STREQ(info.url, "");
    EXPECT_STREQ(info.email, "");
    EXPECT_EQ(info.flags, 16);
    ASSERT_EQ(f->countClasses(), 1);

    IPluginFactory2* f2 = nullptr;
    // A successful query adds a reference, which is why f2 and f3 are released separately from f
    // at the end.
    ASSERT_EQ(f->queryInterface(IPluginFactory2::iid, reinterpret_cast<void**>(&f2)), kResultOk);
    PClassInfo2 c;
    ASSERT_EQ(f2->getClassInfo2(0, &c), kResultOk);
    // A class id is 16 raw bytes that may include zeros, so it is compared as memory and not as a
    // string.
    EXPECT_EQ(std::memcmp(c.cid, kPluginClassId, sizeof(TUID)), 0);
    EXPECT_EQ(c.cardinality, 0x7FFFFFFF);
    EXPECT_STREQ(c.category, "Audio Module Class");
    EXPECT_STREQ(c.name, "KorvalZYN");
    EXPECT_EQ(c.classFlags, 0u);
    EXPECT_STREQ(c.subCategories, "Instrument|Synth");
    EXPECT_STREQ(c.vendor, "");
    EXPECT_STREQ(c.version, "1.6.0");
    EXPECT_STREQ(c.sdkVersion, kVstVersionString);
    // With one class, index 0 is the only valid one; 1 and -1 test just past either end.
    EXPECT_EQ(f2->getClassInfo2(1, &c), kInvalidArgument);
    EXPECT_EQ(f2->getClassInfo2(-1, &c), kInvalidArgument);

    IPluginFactory3* f3 = nullptr;
    ASSERT_EQ(f->queryInterface(IPluginFactory3::iid, reinterpret_cast<void**>(&f3)), kResultOk);
    PClassInfoW w;
    ASSERT_EQ(f3->getClassInfoUnicode(0, &w), kResultOk);
    EXPECT_EQ(narrow(w.name), "KorvalZYN");
    EXPECT_EQ(narrow(w.version), "1.6.0");
    EXPECT_STREQ(w.subCategories, "Instrument|Synth");

    // An unknown class id creates nothing; the right one gives the processor.
    void* obj = reinterpret_cast<void*>(1);
    TUID other = {};
    EXPECT_NE(f->createInstance(reinterpret_cast<FIDString>(other), reinterpret_cast<FIDString>(IAudioProcessor::iid.toTUID()),
                                &obj),
              kResultOk);
    // obj began as a non-null dummy, so null here proves that the refused call cleared it.
    EXPECT_EQ(obj, nullptr);
    ASSERT_EQ(f->createInstance(reinterpret_cast<FIDString>(kPluginClassId),
                                reinterpret_cast<FIDString>(IAudioProcessor::iid.toTUID()), &obj),
              kResultOk);
    ASSERT_NE(obj, nullptr);
    // The void pointer must be cast to the interface that was asked for; other bases of the object
    // can lie at different addresses.
    static_cast<IAudioProcessor*>(obj)->release();
    f3->release();
    f2->release();
    f->release();
}

TEST(Vst3Plugin, OneObjectAnswersEveryInterface)
{
    FUnknown* unknown = createPluginInstance(nullptr);
    ASSERT_NE(unknown, nullptr);
    auto* plugin = static_cast<Plugin*>(static_cast<IAudioProcessor*>(unknown));
    const FUID* ids[] = {&IComponent::iid,           &IAudioProcessor::iid,   &IEditController::iid,
                         &IEditController2::iid,     &IUnitInfo::iid,         &IConnectionPoint::iid,
                         &IPluginBase::iid,          &IMidiMapping::iid,      &INoteExpressionController::iid,
                         &INoteExpressionPhysicalUIMapping::iid,             &IProcessContextRequirements::iid,
                         &FUnknown::iid};
    for (const FUID* id : ids) {
        void* obj = nullptr;
        // The result is reset to null for each id, so a query that reports success without storing
        // a pointer is caught.
        ASSERT_EQ(unknown->queryInterface(*id, &obj), kResultOk);
        ASSERT_NE(obj, nullptr);
        // Every interface belongs to the one object: its reference count moves.
        static_cast<FUnknown*>(obj)->release();
    }
    void* obj = nullptr;
    // The editor view is not one of this object's interfaces, so the query must fail and add no
    // reference.
    EXPECT_EQ(unknown->queryInterface(IPlugView::iid, &obj), kNoInterface);
    // PluginRig marks only the tempo as valid in its process context, which is enough as long as
    // this answer stays the same.
    EXPECT_EQ(plugin->getProcessContextRequirements(), uint32(IProcessContextRequirements::kNeedTempo));
    // Back at one reference, so each query above added exactly one and each release reached the
    // same counter. The release below is then the last.
    EXPECT_EQ(plugin->getRefCount(), 1);
    unknown->release();
}

TEST(Vst3Plugin, FreshSlotsAreFree)
{
    PluginRig rig;
    for (const PluginNoteSlot& s : rig.plugin->noteSlots) {
        // A channel of -1 marks a free slot, because 0 is a real channel, just as 0 is a real key
        // and a possible note id.
        EXPECT_EQ(s.channel, -1);
        EXPECT_EQ(s.key, 0);
        EXPECT_EQ(s.noteId, 0);
        EXPECT_FALSE(s.active);
        EXPECT_FALSE(s.sustained);
        EXPECT_EQ(s.base.pitch, 6000.0f);
        EXPECT_EQ(s.current.velocity, 0.78f);
    }
    EXPECT_FALSE(rig.plugin->sustainOn);
    EXPECT_EQ(rig.plugin->currentView, nullptr);
    // The object must start on a 128-byte boundary, which an ordinary allocation does not promise.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(rig.plugin) % 128, 0u);
}

TEST(Vst3Parameters, SoundParametersFromTheTableAndHiddenControllers)
{
    PluginRig rig;
    Plugin* p = rig.plugin;
    // The sound parameters come first, followed by the hidden ones: 316 - 131 leaves 185 from the
    // engine's table.
    ASSERT_EQ(p->getParameterCount(), 316);
    int hidden = 0;
    for (int32 i = 0; i < 316; ++i) {
        ParameterInfo info;
        ASSERT_EQ(p->getParameterInfo(i, info), kResultOk);
        if (i < engine::kParamCount) {
            const engine::ParamInfo& t = engine::kParams[i];
            // For sound parameters the id equals the index, so the same number also reaches the
            // engine's table and values.
            EXPECT_EQ(info.id, ParamID(i));
            EXPECT_EQ(narrow(info.title), t.name) << i;
            EXPECT_EQ(narrow(info.shortTitle), t.shortName) << i;
            EXPECT_EQ(info.units[0], 0);
            EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate);
            EXPECT_EQ(info.unitId, 0);
            // Steps are one fewer than the choices: a maximum of 3 means the four values 0 to 3
            // and a stepCount of 3. Continuous parameters report 0.
            EXPECT_EQ(info.stepCount, t.kind == engine::ParamKind::Choice ? int32(t.max) : 0) << i;
            // The table holds plain values while the host works in 0 to 1, so the default is
            // converted before comparing; a fresh instance must also start on it.
            EXPECT_DOUBLE_EQ(info.defaultNormalizedValue, paramToNormalized(i, t.defaultValue)) << i;
            EXPECT_DOUBLE_EQ(p->getParamNormalized(ParamID(i)), info.defaultNormalizedValue);
        } else {
            EXPECT_EQ(info.flags, ParameterInfo::kIsHidden);
            EXPECT_EQ(info.stepCount, 0);
            EXPECT_EQ(info.shortTitle[0], 0);
            ++hidden;
        }
    }
    // Three named controllers plus one for each MIDI controller from 0 to 127: 3 + 128.
    EXPECT_EQ(hidden, 131);
    struct Hidden {
        ParamID id;
        const char* title;
        double def;
    } table[] = {{1000, "Pitch Bend", 0.5}, {1001, "Mod Wheel", 0}, {1002, "Sustain Pedal", 0},
                 {2000, "MIDI CC 0", 0},    {2064, "MIDI CC 64", 0}, {2127, "MIDI CC 127", 0}};
    // Looks parameters up by id, since hidden ids do not match their index. Pitch bend rests in
    // the middle at 0.5. Controller 64 has its own entry at 2064 besides the sustain pedal at
    // 1002.
    for (const Hidden& h : table) {
        ParameterInfo info;
        ASSERT_EQ(p->getParameterInfoByTag(h.id, info), kResultOk) << h.id;
        EXPECT_EQ(narrow(info.title), h.title);
        EXPECT_EQ(info.defaultNormalizedValue, h.def);
    }
    ParameterInfo info;
    EXPECT_EQ(p->getParameterInfoByTag(engine::pid::FilterCutoff, info), kResultOk);
    EXPECT_EQ(narrow(info.title), "Filter Cutoff");
}

TEST(Vst3Buses, NotesInStereoOutAndOnlyThatArrangement)
{
    PluginRig rig;
    Plugin* p = rig.plugin;
    EXPECT_EQ(p->getBusCount(kEvent, kInput), 1);
    EXPECT_EQ(p->getBusCount(kAudio, kOutput), 1);
    EXPECT_EQ(p->getBusCount(kAudio, kInput), 0);
    EXPECT_EQ(p->getBusCount(kEvent, kOutput), 0);
    BusInfo info;
    ASSERT_EQ(p->getBusInfo(kEvent, kInput, 0, info), kResultTrue);
    EXPECT_EQ(narrow(info.name), "Notes");
    // One event channel for each of the 16 MIDI channels.
    EXPECT_EQ(info.channelCount, 16);
    EXPECT_EQ(info.busType, kMain);
    EXPECT_TRUE(info.flags & BusInfo::kDefaultActive);
    ASSERT_EQ(p->getBusInfo(kAudio, kOutput, 0, info), kResultTrue);
    EXPECT_EQ(narrow(info.name), "Out");
    EXPECT_EQ(info.channelCount, 2);
    EXPECT_EQ(p->getBusInfo(kAudio, kOutput, 1, info), kInvalidArgument);
    EXPECT_EQ(p->getBusInfo(kAudio, kOutput, -1, info), kInvalidArgument);

    SpeakerArrangement stereo = SpeakerArr::kStereo, mono = SpeakerArr::kMono, surround = SpeakerArr::k51;
    SpeakerArrangement two[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
    // The only accepted request is no input and exactly one stereo output. The refusals cover a
    // wrong width, an added input, a second output, a null array with a count of 1, and no output
    // at all.
    EXPECT_EQ(p->setBusArrangements(nullptr, 0, &stereo, 1), kResultOk);
    EXPECT_EQ(p->setBusArrangements(nullptr, 0, &mono, 1), kResultFalse);
    EXPECT_EQ(p->setBusArrangements(nullptr, 0, &surround, 1), kResultFalse);
    EXPECT_EQ(p->setBusArrangements(&stereo, 1, &stereo, 1), kResultFalse);
    EXPECT_EQ(p->setBusArrangements(nullptr, 0, two, 2), kResultFalse);
    EXPECT_EQ(p->setBusArrangements(nullptr, 0, nullptr, 1), kResultFalse);
    EXPECT_EQ(p->setBusArrangements(nullptr, 0, nullptr, 0), kResultFalse);
    SpeakerArrangement arr = 0;
    // Asked after the refusals, so it also shows that none of them changed the arrangement.
    ASSERT_EQ(p->getBusArrangement(kOutput, 0, arr), kResultTrue);
    EXPECT_EQ(arr, SpeakerArr::kStereo);
    EXPECT_EQ(p->canProcessSampleSize(kSample32), kResultOk);
    // Only 32-bit samples are accepted, which is the size PluginRig sets up.
    EXPECT_EQ(p->canProcessSampleSize(kSample64), kResultFalse);
}

TEST(Vst3Plugin, TerminateStopsTheWorkersAndDropsParameters)
{
    PluginRig rig(48000.0, true);
    // Workers are requested explicitly so that terminate has something to stop.
    rig.plugin->setMultiCore(true);
    EXPECT_EQ(rig.plugin->engine.multiCore, 1);
    rig.plugin->terminate();
    EXPECT_EQ(rig.plugin->engine.multiCore, 0);
    EXPECT_EQ(rig.plugin->engine.pool.workerCount(), 0);
    EXPECT_EQ(rig.plugin->getParameterCount(), 0);
    // Initialised again, the plug-in is whole again.
    EXPECT_EQ(rig.plugin->initialize(rig.hostApp), kResultOk);
    // The rig's destructor calls terminate once more, so the plug-in is left initialised.
    // Multicore is back on without another setMultiCore call.
    EXPECT_EQ(rig.plugin->getParameterCount(), 316);
    EXPECT_EQ(rig.plugin->engine.multiCore, 1);
}

TEST(Vst3MidiMapping, ControllersGoToTheHiddenParameters)
{
    PluginRig rig;
    struct Case {
        int32 bus;
        int16 controller;
        tresult result;
        // Plain controllers map to 2000 plus their number, so 7 gives 2007, but 1 and 64 go to
        // 1001 and 1002. Pitch bend is 129 in the SDK, so 128 and 130 are its refused neighbours.
        // A bus other than 0 is refused even for a valid controller.
        ParamID id;
    } cases[] = {{0, kPitchBend, kResultOk, 1000}, {0, 64, kResultOk, 1002},     {0, 1, kResultOk, 1001},
                 {0, 0, kResultOk, 2000},          {0, 7, kResultOk, 2007},      {0, 127, kResultOk, 2127},
                 {0, 128, kResultFalse, 0},        {0, 130, kResultFalse, 0},    {0, -1, kResultFalse, 0},
                 {1, 7, kResultFalse, 0},          {-1, kPitchBend, kResultFalse, 0}};
    for (const Case& c : cases) {
        ParamID id = 0;
        EXPECT_EQ(rig.plugin->getMidiControllerAssignment(c.bus, 3, c.controller, id), c.result) << c.controller;
        // On a refusal only the result counts; the id is compared just when a mapping was given.
        if (c.result == kResultOk) {
            EXPECT_EQ(id, c.id) << c.controller;
        }
    }
}
