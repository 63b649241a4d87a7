// The native stand-in for a loaded module: the plug-in linked into the
// program, entered and left through the module's own entry functions.
#include "hosts/vst3/module_entry.h"
#include "tools/kz-vst3-host/vst3_checks.h"

// Provides loadModule, unloadModule and windowChecks for a build where the plug-in is part of the
// program, so no library file is opened and the path is ignored. The Module gets pointers to small
// wrappers around the linked entry functions, and callers use it like a loaded one. Entering must
// come before the factory is asked for, and the entered flag pairs a successful enter with one
// leave.
extern "C" Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory();

namespace vst3host {

namespace {

bool enter()
{
    return Steinberg::enterModule();
}
bool leave()
{
    return Steinberg::leaveModule();
}
IPluginFactory* factory()
{
    return GetPluginFactory();
}

std::string checkReenter(CheckEnvironment& env)
{
    unloadModule(*env.module);
    env.factory = nullptr;
    const std::string why = loadModule(env.modulePath, *env.module);
    if (!why.empty())
        return why;
    env.factory = env.module->getFactory();
    std::string bad;
    std::unique_ptr<Instance> in = Instance::create(env.factory, bad);
    if (!in || !in->start(48000.0))
        return "no instance after entering again: " + bad;
    return {};
}

}  // namespace

std::string loadModule(const std::string& /*path*/, Module& module)
{
    module = Module{};
    module.initDll = enter;
    module.exitDll = leave;
    module.getFactory = factory;
    if (!module.initDll())
        return "entering the module failed";
    module.entered = true;
    return {};
}

void unloadModule(Module& module)
{
    // Entering may have failed, and then there is nothing to leave. The reset below makes a second
    // call harmless.
    if (module.entered)
        module.exitDll();
    module = Module{};
}

std::vector<Check> windowChecks()
{
    return {{"the module left and entered again", checkReenter}};
}

}  // namespace vst3host
