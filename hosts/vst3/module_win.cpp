// The Windows module's entry points: the loader's DllMain keeps the instance
// handle; the host calls InitDll after loading and ExitDll before unloading.
#include <windows.h>

#include "hosts/vst3/module_entry.h"

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
        Steinberg::setModuleHandle(instance);
    return TRUE;
}

__declspec(dllexport) bool InitDll()
{
    return Steinberg::enterModule();
}

__declspec(dllexport) bool ExitDll()
{
    return Steinberg::leaveModule();
}

}  // extern "C"
