// The standalone's main window: start-up, the message loop, the window procedure
// with its timers and private messages, title and caption colours, endpoint notices.
#include "hosts/standalone/app.h"

#include <dwmapi.h>
#include <shlobj.h>

#include <chrono>
#include "platform/services.h"

namespace {

constexpr wchar_t kWindowClass[] = L"KorvalZYNApp";
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT_PTR kTickTimer = 1;
constexpr UINT_PTR kRestartTimer = 2;

LRESULT CALLBACK staticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        // CreateWindowExW passes the App pointer along, and it is kept in the window for later
        // messages. Messages that arrive before WM_NCCREATE find no App and get the default
        // handling.
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(create->lpCreateParams));
    }
    App* app = reinterpret_cast<App*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!app) return DefWindowProcW(window, message, wParam, lParam);
    return app->windowProc(window, message, wParam, lParam);
}

// The focused window is a text box of the panel: keys type there.
bool textBoxFocused() {
    HWND focus = GetFocus();
    if (!focus) return false;
    wchar_t name[16] = {};
    GetClassNameW(focus, name, 16);
    name[15] = 0;
    return CompareStringOrdinal(name, -1, L"Edit", -1, TRUE) == CSTR_EQUAL;
}

struct CaptionColours {
    COLORREF caption;
    COLORREF text;
};
// Indexed by the skin number after updateTitleAndSkin has limited it to 0..2, so a new skin needs
// an entry here and a wider limit there.
constexpr CaptionColours kCaptionColours[3] = {
    {RGB(12, 37, 118), RGB(255, 255, 255)},
    {RGB(28, 30, 35), RGB(236, 238, 242)},
    {RGB(244, 247, 252), RGB(12, 30, 92)},
};

}  // namespace

// Uses the steady clock, so a change of the system time cannot make it jump. Only differences
// between two readings mean anything.
double monotonicSeconds() {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count()) /
           1e9;
}

std::string stateFolder() {
    PWSTR roaming = nullptr;
    std::wstring path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &roaming)) && roaming)
        path = roaming;
    // The shell requires this buffer to be freed whether or not the call succeeded, and freeing
    // null does nothing.
    CoTaskMemFree(roaming);
    if (path.empty()) return {};
    path += L"\\KorvalZYN";
    CreateDirectoryW(path.c_str(), nullptr);  // an existing folder is fine
    return winWideToUtf8(path);
}

HRESULT App::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (IsEqualIID(iid, __uuidof(IUnknown)) || IsEqualIID(iid, __uuidof(IMMNotificationClient))) {
        *object = static_cast<IMMNotificationClient*>(this);
        // No reference is counted: AddRef and Release return a constant. The App therefore has to
        // outlive its registration, which run ends before it returns.
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT App::OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR) {
    // Windows reports a default change once per role, so taking the console role alone gives one
    // message per change. Posting returns at once, and the restart itself happens on the window's
    // thread.
    if (flow == eRender && role == eConsole) PostMessageW(HWND(mainWindow), kMsgDefaultChanged, 0, 0);
    return S_OK;
}
HRESULT App::OnDeviceStateChanged(LPCWSTR, DWORD) {
    PostMessageW(HWND(mainWindow), kMsgEndpointsChanged, 0, 0);
    return S_OK;
}
HRESULT App::OnDeviceAdded(LPCWSTR id) { return OnDeviceStateChanged(id, 0); }
HRESULT App::OnDeviceRemoved(LPCWSTR id) { return OnDeviceStateChanged(id, 0); }
HRESULT App::OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) { return S_OK; }

void App::resizeEditor(int32_t width, int32_t height) {
    RECT frame = {0, 0, width, height};
    // The size asked for is the client area. The frame and caption are added around it, which
    // makes left and top negative, so the outer size is right minus left and bottom minus top.
    AdjustWindowRect(&frame, DWORD(GetWindowLongW(HWND(mainWindow), GWL_STYLE)), FALSE);
    SetWindowPos(HWND(mainWindow), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
}

bool App::openMainWindow(HINSTANCE instance) {
    WNDCLASSW wc = {};
    wc.lpfnWndProc = staticWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = HBRUSH(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = kWindowClass;
    RegisterClassW(&wc);

    RECT frame = {0, 0, windowWidth(), windowHeight(true)};
    AdjustWindowRect(&frame, kWindowStyle, FALSE);
    int x = readSetting("App x", int32_t(0x80000000));
    int y = readSetting("App y", int32_t(0x80000000));
    // The smallest integer stands for "never saved", since ordinary negative positions are valid
    // on a monitor to the left. A point slightly inside the window must also lie on a monitor, so
    // a position saved on a screen since unplugged falls back to the system's choice.
    if (x == int32_t(0x80000000) || !MonitorFromPoint(POINT{x + 40, y + 20}, MONITOR_DEFAULTTONULL)) {
        x = CW_USEDEFAULT;
        y = CW_USEDEFAULT;
    }
    // WM_CREATE runs inside this call and makes the panel. If that fails the handler returns -1,
    // the window is destroyed and null comes back here.
    HWND window = CreateWindowExW(0, kWindowClass, L"KorvalZYN", kWindowStyle, x, y, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, this);
    mainWindow = window;
    return window != nullptr;
}

int32_t App::run(HINSTANCE instance, int showCommand) {
    readStartSettings();
    loadSoundAtStart();
    // The window comes after the settings and the sound, so the panel is created over an engine
    // that already holds them.
    if (!openMainWindow(instance)) return 1;
    HWND window = HWND(mainWindow);

    IMMDeviceEnumerator* enumerator = nullptr;
    if (SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                   __uuidof(IMMDeviceEnumerator), reinterpret_cast<void**>(&enumerator))) &&
        enumerator) {
        deviceEnumerator = enumerator;
        // Registered only once the window exists, because the notices are posted to it. Without an
        // enumerator the program still runs, just without device notices.
        enumerator->RegisterEndpointNotificationCallback(this);
    }

    outputChoice = uint32_t(readSetting("App output", 0));
    restartAudio();
    refreshMidiInputs();
    updateTitleAndSkin();
    ShowWindow(window, showCommand);
    SetTimer(window, kTickTimer, 2000, nullptr);

    MSG msg;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // A key taken as a note skips translation and dispatch, so it neither types a character
        // nor reaches the panel.
        if ((msg.message == WM_KEYDOWN || msg.message == WM_KEYUP) && handleComputerKey(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    if (enumerator) {
        enumerator->UnregisterEndpointNotificationCallback(this);
        enumerator->Release();
        deviceEnumerator = nullptr;
    }
    return 0;
}

bool App::handleComputerKey(const MSG& message) {
    // The high bit of GetKeyState means the key is down. The state matches the message being
    // handled, not the keyboard at this instant.
    const bool ctrlOrAlt = (GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000);
    return computerKey(message.message == WM_KEYDOWN, uint32_t(message.lParam), ctrlOrAlt, textBoxFocused());
}

LRESULT App::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        // Set here already, because CreateWindowExW has not returned yet and the panel may call
        // back into the App while it is being made.
        mainWindow = window;
        panel = createPanel(window, this);
        return panel ? 0 : -1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_ACTIVATE:
        // Once the window is inactive, key-up messages go elsewhere, so held notes would otherwise
        // keep sounding.
        if (LOWORD(wParam) == WA_INACTIVE) releaseComputerKeys();
        break;
    case WM_SETFOCUS:
        if (panel) SetFocus(HWND(panel->nativeHandle()));
        return 0;
    case WM_CLOSE:
        KillTimer(window, kTickTimer);
        KillTimer(window, kRestartTimer);
        // Runs before DestroyWindow, so the panel is closed while its parent window still exists.
        closeSequence();
        DestroyWindow(window);
        return 0;
    case WM_ENDSESSION:
        // A zero wParam means the session is not ending after all. Otherwise the process may be
        // terminated soon after this returns, so the state is saved here instead of waiting for
        // WM_CLOSE.
        if (wParam) {
            KillTimer(window, kTickTimer);
            KillTimer(window, kRestartTimer);
            closeSequence();
        }
        return 0;
    case WM_TIMER:
        // Killing a timer does not remove a WM_TIMER already in the queue, so one can still arrive
        // after the close.
        if (closed) return 0;
        if (wParam == kTickTimer) {
            refreshMidiInputs();
            updateTitleAndSkin();
            // With a tick every 2 seconds, every fifth one saves, about every 10 seconds.
            if (++timerTicks % 5 == 0) saveStateFile();
        } else if (wParam == kRestartTimer) {
            // Windows timers repeat, so this one is killed to make it fire once.
            KillTimer(window, kRestartTimer);
            restartAudio();
        }
        return 0;
    case WM_EXITSIZEMOVE: {
        RECT r;
        // A minimized window reports a position far off the screen, which must not be stored.
        if (!IsIconic(window) && GetWindowRect(window, &r)) {
            writeSetting("App x", r.left);
            writeSetting("App y", r.top);
        }
        break;
    }
    case kMsgAudioLost:
        // Setting a timer that is already running restarts it, so a burst of messages leads to a
        // single audio restart.
        if (!closed) SetTimer(window, kRestartTimer, 1000, nullptr);
        return 0;
    case kMsgEndpointsChanged:
        // A device coming or going matters only when nothing plays, or when a chosen output is not
        // the one running. With choice 7 and device 7 running, the notice is ignored; with device
        // 3 running, audio restarts to try for 7 again.
        if (!closed && (!audioRunning.load() || (outputChoice != 0 && outputChoice != runningDeviceKey.load())))
            SetTimer(window, kRestartTimer, 300, nullptr);
        return 0;
    case kMsgDefaultChanged:
        // Choice 0 follows the system default; a fixed choice ignores changes of it.
        if (!closed && outputChoice == 0) SetTimer(window, kRestartTimer, 300, nullptr);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void App::updateTitleAndSkin() {
    std::wstring title = L"KorvalZYN";
    if (!audioRunning.load()) {
        const std::wstring status = audioStatus();
        if (!status.empty()) title += L"  -  " + status;
    }
    // This runs on every tick, so the title is set only when its text differs.
    if (title != windowTitle) {
        windowTitle = title;
        SetWindowTextW(HWND(mainWindow), title.c_str());
    }
    const int32_t s = readSetting("Skin", 0);
    const int32_t d = s < 0 ? 0 : (s > 2 ? 2 : s);
    // The applied skin starts at -1, so the first call always sets the colours. Later ones stop
    // here until the setting changes.
    if (d == appliedSkin) return;
    appliedSkin = d;
    // Skins 0 and 1 count as dark, skin 2 as light. A stored -3 gives entry 0 and dark, a stored 9
    // gives entry 2 and light.
    const BOOL dark = s < 2;
    DwmSetWindowAttribute(HWND(mainWindow), 20, &dark, sizeof dark);
    DwmSetWindowAttribute(HWND(mainWindow), 35, &kCaptionColours[d].caption, sizeof(COLORREF));
    DwmSetWindowAttribute(HWND(mainWindow), 36, &kCaptionColours[d].text, sizeof(COLORREF));
    // Makes a visible window redraw its frame in the new colours. The first call comes before
    // ShowWindow and does not need it.
    if (IsWindowVisible(HWND(mainWindow)))
        SetWindowPos(HWND(mainWindow), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
