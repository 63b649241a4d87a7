// The module's life: functions registered while its static data is initialised
// run, in order of priority, when the host enters the module (InitDll) and when
// it leaves it (ExitDll); the module's instance handle for window classes.
#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace Steinberg {

using ModuleFunction = void (*)();

// Registers an initialiser; lower priorities run first, equal ones in order of
// registration.
struct ModuleInitializer {
    explicit ModuleInitializer(ModuleFunction function, uint32 priority = 0x7FFFFFFF);
};
// Registers a terminator; same order as the initialisers.
struct ModuleTerminator {
    explicit ModuleTerminator(ModuleFunction function, uint32 priority = 0x7FFFFFFF);
};

// The module's instance handle (an HINSTANCE on Windows; null natively).
void* moduleHandle();
void setModuleHandle(void* handle);

// The bodies of InitDll and ExitDll: entries are counted; the first entry runs
// the initialisers, the last exit the terminators. False when an initialiser
// threw (the module is then left uninitialised) or on an exit without entry.
bool enterModule();
bool leaveModule();

}  // namespace Steinberg
