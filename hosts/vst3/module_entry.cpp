// Initialiser and terminator lists of the module and the counted entry and exit
// of InitDll / ExitDll. No exception leaves the module.
#include "hosts/vst3/module_entry.h"

#include <algorithm>
#include <vector>

namespace Steinberg {

namespace {

struct Registered {
    ModuleFunction function;
    uint32 priority;
};

// Function-local lists: registration happens during static initialisation, in
// whatever order the translation units come.
std::vector<Registered>& initializers()
{
    static std::vector<Registered> list;
    return list;
}

std::vector<Registered>& terminators()
{
    static std::vector<Registered> list;
    return list;
}

void add(std::vector<Registered>& list, ModuleFunction function, uint32 priority)
{
    if (!function)
        return;
    auto at = std::upper_bound(list.begin(), list.end(), priority,
                               [](uint32 p, const Registered& r) { return p < r.priority; });
    list.insert(at, Registered{function, priority});
}

void runAll(const std::vector<Registered>& list)
{
    for (const Registered& r : list)
        r.function();
}

void* gModuleHandle = nullptr;
int32 gEntryCount = 0;

}  // namespace

ModuleInitializer::ModuleInitializer(ModuleFunction function, uint32 priority)
{
    add(initializers(), function, priority);
}

ModuleTerminator::ModuleTerminator(ModuleFunction function, uint32 priority)
{
    add(terminators(), function, priority);
}

void* moduleHandle()
{
    return gModuleHandle;
}

void setModuleHandle(void* handle)
{
    gModuleHandle = handle;
}

bool enterModule()
{
    if (gEntryCount++ > 0)
        return true;
    try {
        runAll(initializers());
        return true;
    } catch (...) {
        gEntryCount = 0;
        return false;
    }
}

bool leaveModule()
{
    if (gEntryCount <= 0)
        return false;
    if (--gEntryCount > 0)
        return true;
    try {
        runAll(terminators());
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Steinberg
