// The plug-in's module and class: the factory with its one class, the module's
// window-class registration, construction, interface lookup, initialisation
// (buses and parameters) and termination of Plugin.
#include "hosts/vst3/plugin.h"

#include <cstdio>
#include <new>

#include "engine/controllers.h"
#include "hosts/vst3/module_entry.h"
#include "hosts/vst3/plugin_factory.h"
#include "platform/panel_window.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/vstspeaker.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

const TUID kPluginClassId = INLINE_UID(0x4B5A594E, 0x56535433, 0x9E3F2A71, 0xC05D18B4);

namespace {

// The panel's window class lives as long as the module is entered.
void registerWindowClass()
{
    registerPanelClass(moduleHandle());
}
void unregisterWindowClass()
{
    unregisterPanelClass(moduleHandle());
}
ModuleInitializer gRegisterWindowClass(registerWindowClass, 0x7FFFFFFF);
ModuleTerminator gUnregisterWindowClass(unregisterWindowClass, 0x7FFFFFFF);

CPluginFactory* gFactory = nullptr;

}  // namespace

CPluginFactory* createKorvalFactory()
{
    PFactoryInfo info("KorvalZYN", "", "", PFactoryInfo::kUnicode);
    info.flags = PFactoryInfo::kUnicode;
    auto* factory = new CPluginFactory(info);
    static const PClassInfo2 classInfo(kPluginClassId, PClassInfo::kManyInstances, kVstAudioEffectClass, "KorvalZYN", 0,
                                       "Instrument|Synth", "", "1.6.0", kVstVersionString);
    if (!factory->registerClass(classInfo, createPluginInstance)) {
        factory->release();
        return nullptr;
    }
    return factory;
}

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    if (gFactory) {
        gFactory->addRef();
        return gFactory;
    }
    try {
        gFactory = createKorvalFactory();
    } catch (...) {
        gFactory = nullptr;
    }
    if (gFactory)
        gFactory->setOwnerSlot(&gFactory);
    return gFactory;
}

FUnknown* createPluginInstance(void* /*context*/)
{
    // A failure while the engine is built frees what was built; the factory
    // reports it to the host.
    try {
        return static_cast<IAudioProcessor*>(new Plugin());
    } catch (...) {
        return nullptr;
    }
}

Plugin::Plugin()
{
    freeAllSlots();
}

Plugin::~Plugin() = default;

void Plugin::freeAllSlots()
{
    for (PluginNoteSlot& slot : noteSlots)
        slot = PluginNoteSlot{};
}

tresult PLUGIN_API Plugin::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, IMidiMapping::iid, IMidiMapping)
    QUERY_INTERFACE(iid, obj, INoteExpressionController::iid, INoteExpressionController)
    QUERY_INTERFACE(iid, obj, INoteExpressionPhysicalUIMapping::iid, INoteExpressionPhysicalUIMapping)
    return SingleComponentEffect::queryInterface(iid, obj);
}

namespace {

// Hands a new parameter to the container. The container's list has room for all
// of them (reserved first), so only its id index can run out of memory, and then
// the parameter is not yet the container's.
void addOwned(ParameterContainer& container, Parameter* p)
{
    try {
        container.addParameter(p);
    } catch (...) {
        p->release();
        throw;
    }
}

}  // namespace

void Plugin::addParameters()
{
    parameters.init(engine::kParamCount + kHiddenParamCount);
    for (int32_t i = 0; i < engine::kParamCount; ++i)
        addOwned(parameters, new SynthParam(i));
    const ParamValue hiddenDefaults[3] = {0.5, 0.0, 0.0};
    const char* hiddenTitles[3] = {"Pitch Bend", "Mod Wheel", "Sustain Pedal"};
    for (int32_t i = 0; i < 3; ++i) {
        String128 title;
        UString(title, 128).fromAscii(hiddenTitles[i]);
        addOwned(parameters, new Parameter(title, kPitchBendParam + ParamID(i), nullptr, hiddenDefaults[i], 0,
                                           ParameterInfo::kIsHidden, kRootUnitId, nullptr));
    }
    for (int32_t n = 0; n < 128; ++n) {
        char text[16];
        std::snprintf(text, sizeof(text), "MIDI CC %d", n);
        String128 title;
        UString(title, 128).fromAscii(text);
        addOwned(parameters, new Parameter(title, kFirstControllerParam + ParamID(n), nullptr, 0.0, 0,
                                           ParameterInfo::kIsHidden, kRootUnitId, nullptr));
    }
}

tresult PLUGIN_API Plugin::initialize(FUnknown* context)
{
    const tresult base = SingleComponentEffect::initialize(context);
    if (base != kResultOk)
        return base;
    tresult result = kResultOk;
    try {
        addEventInput(STR16("Notes"), 16);
        addAudioOutput(STR16("Out"), SpeakerArr::kStereo);
        addParameters();
        engine::controllerState().refresh(false);
        setMultiCore(true);
    } catch (const std::bad_alloc&) {
        result = kOutOfMemory;
    } catch (...) {
        result = kInternalError;
    }
    if (result != kResultOk) {
        // Back to the plug-in as it was before the call: no buses, no parameters,
        // the base not initialised.
        SingleComponentEffect::terminate();
    }
    return result;
}

tresult PLUGIN_API Plugin::terminate()
{
    {
        std::lock_guard<std::recursive_mutex> lock(engineLock);
        engine.pool.stop();
        engine.multiCore = 0;
    }
    return SingleComponentEffect::terminate();
}

void Plugin::setMultiCore(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(engineLock);
    try {
        engine.setMultiCore(on);
    } catch (...) {
        // No worker threads to be had: render on the audio thread alone.
        engine.pool.stop();
        engine.multiCore = on ? 1 : 0;
    }
    engine.changeCount.fetch_add(1);
}
