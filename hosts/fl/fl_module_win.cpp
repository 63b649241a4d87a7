// The FL Studio module: its entry registers the editor's window class while
// the module is loaded, and CreatePlugInstance is its only export.
#include <windows.h>

#include "hosts/fl/fl_plugin.h"
#include "platform/panel_window.h"

extern "C" __declspec(dllexport) TFruityPlug* CreatePlugInstance(TFruityPlugHost* host, intptr_t tag)
{
    return createFlPlugin(host, tag);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
        registerPanelClass(instance);
    else if (reason == DLL_PROCESS_DETACH)
        unregisterPanelClass(instance);
    return TRUE;
}
