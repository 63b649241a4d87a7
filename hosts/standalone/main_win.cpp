// The standalone program's entry: one copy per user, display-scale awareness, a
// single-threaded COM apartment, the panel's window class, then the App.
#include <new>

#include "hosts/standalone/app.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"KorvalZYN standalone");
    if (mutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        if (HWND running = FindWindowW(L"KorvalZYNApp", nullptr)) {
            if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
            SetForegroundWindow(running);
        }
        return 0;
    }
    SetProcessDPIAware();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    registerPanelClass(instance);

    int result = 1;
    App* app = new (std::nothrow) App();
    if (app) {
        result = app->run(instance, showCommand);
        delete app;
    }
    CoUninitialize();
    return result;
}
