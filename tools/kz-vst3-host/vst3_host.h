// Our own VST 3 host: the module as a host loads it (library, InitDll,
// GetPluginFactory, ..., ExitDll, unload) and one plug-in instance driven the way
// hosts drive it: initialise, set up, activate, process blocks with events and
// parameter points, save and restore the state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hosts/vst3/host/host_events.h"
#include "hosts/vst3/host/host_handler.h"
#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstnoteexpression.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "tools/host-checks/signal_measures.h"

namespace Steinberg::Vst {
class HostApplication;
}

namespace vst3host {

using namespace Steinberg;

// A loaded module.
struct Module {
    void* library = nullptr;  // the system's module handle (null when linked in)
    bool (*initDll)() = nullptr;
    bool (*exitDll)() = nullptr;
    IPluginFactory* (*getFactory)() = nullptr;
    bool entered = false;
};

// Loads the module (a bundle folder or the module file) and enters it (InitDll).
// Empty on success, else why not. Natively the plug-in linked into the program
// stands for the module.
std::string loadModule(const std::string& path, Module& module);
// ExitDll and unload.
void unloadModule(Module& module);
// The module file inside a bundle folder (KorvalZYN.vst3/Contents/x86_64-win/
// KorvalZYN.vst3), or the path itself when it names a file.
std::string moduleFile(const std::string& path);

// One instance, as a host drives it.
class Instance {
public:
    ~Instance();
    // Creates and initialises the first class of the factory; null with `why`.
    static std::unique_ptr<Instance> create(IPluginFactory* factory, std::string& why);

    // setupProcessing (32-bit, realtime), then activate and start processing.
    bool start(double rate, int32_t maxBlock = 4096);
    void stop();
    // One process call into left/right (frames may be 0); the queued events and
    // parameter points go with it and are cleared. Output changes are collected.
    tresult process(float* left, float* right, int32_t frames);

    void noteOn(int32_t offset, int16_t pitch, float velocity = 0.8f, int32_t noteId = -1, int16_t channel = 0,
                float tuning = 0.0f);
    void noteOff(int32_t offset, int16_t pitch, int32_t noteId = -1, int16_t channel = 0);
    void expression(int32_t offset, uint32_t type, int32_t noteId, double value);
    void param(uint32_t id, double value, int32_t offset = 0);

    // The component's state stream as the host stores it; empty on failure.
    std::vector<char> saveState();
    // The host's usual restore: component setState, then the controller's
    // setComponentState and setState with the same bytes. The component's result.
    tresult restoreState(const std::vector<char>& bytes);
    tresult componentSetState(const std::vector<char>& bytes);

    Vst::IComponent* component = nullptr;
    Vst::IAudioProcessor* processor = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::HostApplication* hostApp = nullptr;
    kzhost::ComponentHandler handler;
    kzhost::EventList events;
    kzhost::ParameterChanges changes;
    kzhost::ParameterChanges outChanges;
    Vst::ProcessContext context{};
    uint64 silenceFlags = 0;
    double rate = 48000.0;
    bool active = false;

private:
    Instance() = default;
};

// Host strings: a plug-in's UTF-16 text as bytes (anything beyond ASCII as '?'),
// and a single-byte text widened unit by unit.
std::string narrow(const Vst::TChar* s);
std::u16string wide(const std::string& s);

// Signal measures.
using hostchecks::peakOf;
using hostchecks::pitchOf;
using hostchecks::rmsOf;

}  // namespace vst3host
