// The plain top-level window the Windows tests open editors in, made the same way
// by every test program: the editor's window class registered, then a bare parent.
#pragma once

#include <windows.h>

#include "platform/panel_window.h"

// Registers the editor's class and className (a default window procedure), then
// makes a WS_POPUP parent there; shown only when asked, so no window manager is
// involved otherwise. Null when the system refuses the window.
inline HWND createTestParentWindow(const wchar_t* className, const wchar_t* title, int x, int y, int width,
                                   int height, bool show) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerPanelClass(instance);
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = instance;
    wc.lpszClassName = className;
    RegisterClassW(&wc);
    HWND window = CreateWindowExW(0, className, title, WS_POPUP | WS_CLIPCHILDREN, x, y, width, height, nullptr,
                                  nullptr, instance, nullptr);
    if (window && show) ShowWindow(window, SW_SHOW);
    return window;
}
