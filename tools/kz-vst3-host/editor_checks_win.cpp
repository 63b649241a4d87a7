// The checks that need the window system: the editor inside a top-level window
// of ours, and the module unloaded and loaded again in the same process.
#include <windows.h>

#include "pluginterfaces/gui/iplugview.h"
#include "tools/kz-vst3-host/vst3_checks.h"

namespace vst3host {

namespace {

// Tests the plug-in's editor in a real window, then tests that the module survives being unloaded
// and loaded again. The editor check creates a frame window, attaches the view to it, looks for
// the panel as a child window, and takes everything down in the reverse order. The frame needs no
// behaviour of its own, so messages go straight to the default procedure. Messages are pumped by
// hand after attaching and after removal, because no message loop runs here. The reload check
// replaces the module and factory in the shared CheckEnvironment, so code that runs after it must
// read them from there again.
LRESULT CALLBACK frameProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProcW(hwnd, msg, wparam, lparam);
}

HWND makeFrame()
{
    static bool registered = false;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A window class name can be registered once per module, so the flag lets later calls go
    // straight to creating a window.
    if (!registered) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = frameProc;
        wc.hInstance = instance;
        wc.lpszClassName = L"KorvalZYNTestHostFrame";
        RegisterClassW(&wc);
        registered = true;
    }
    return CreateWindowExW(0, L"KorvalZYNTestHostFrame", L"kz-vst3-host", WS_OVERLAPPEDWINDOW, 0, 0, 1400, 900,
                           nullptr, nullptr, instance, nullptr);
}

void pumpMessages()
{
    MSG msg;
    // Empties the queue of this thread and returns without waiting for further messages.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::string checkEditor(CheckEnvironment& env)
{
    std::string why;
    std::unique_ptr<Instance> in = Instance::create(env.factory, why);
    if (!in)
        return why;
    if (in->controller->createView("other"))
        return "a view for the name \"other\"";
    IPlugView* view = in->controller->createView("editor");
    if (!view)
        return "no editor view";
    HWND frame = makeFrame();
    if (!frame) {
        // No frame exists yet, so the view is all there is to give back on this path.
        view->release();
        return "no frame window";
    }
    // From here on a failure is stored, not returned, so that the view and the frame are let go at
    // the end whatever went wrong.
    std::string result;
    ViewRect r;
    HWND child = nullptr;
    // The refused cases come before the real attach, while the view still has no window.
    if (view->isPlatformTypeSupported(kPlatformTypeHWND) != kResultTrue ||
        view->isPlatformTypeSupported(kPlatformTypeNSView) == kResultTrue)
        result = "platform types";
    else if (view->getSize(&r) != kResultOk || r.getWidth() != 1120 || r.getHeight() != 672)
        result = "the view's size is not 1120 x 672";
    else if (view->attached(frame, kPlatformTypeNSView) == kResultOk)
        result = "attached as NSView";
    else if (view->attached(frame, kPlatformTypeHWND) != kResultOk)
        result = "attach with HWND failed";
    else {
        pumpMessages();
        child = FindWindowExW(frame, nullptr, L"KorvalZYNPanel", nullptr);
        RECT client = {};
        if (!child)
            result = "no child window of class KorvalZYNPanel";
        else if (!GetClientRect(child, &client) || client.right - client.left != 1120 || client.bottom - client.top != 672)
            result = "the panel window is not 1120 x 672";
        else if (view->attached(frame, kPlatformTypeHWND) == kResultOk)
            result = "a second attach was accepted";
        // Sits inside the branch where attaching succeeded, so removed() is paired with a
        // successful attached().
        view->removed();
        pumpMessages();
        // Looks for the panel in two ways: as a child of the frame, and by its old handle, which
        // also finds a window that left the frame but was not destroyed. An earlier failure is
        // kept.
        if (result.empty() && (FindWindowExW(frame, nullptr, L"KorvalZYNPanel", nullptr) || (child && IsWindow(child))))
            result = "removal left the panel window";
    }
    view->release();
    DestroyWindow(frame);
    pumpMessages();
    return result;
}

std::string checkReload(CheckEnvironment& env)
{
    if (!env.module || env.modulePath.empty())
        return "no module path";
    // Drop every reference the suite holds, leave and unload, then load again.
    unloadModule(*env.module);
    // The old pointer leads into a module that has been left. Clearing it before loading means a
    // failed load leaves null behind, which wmain tests before it releases the factory.
    env.factory = nullptr;
    const std::string why = loadModule(env.modulePath, *env.module);
    if (!why.empty())
        return "loading again: " + why;
    env.factory = env.module->getFactory();
    if (!env.factory)
        return "no factory after loading again";
    std::string bad;
    std::unique_ptr<Instance> in = Instance::create(env.factory, bad);
    if (!in || !in->start(48000.0))
        return "no instance after loading again: " + bad;
    in->noteOn(0, 60);
    std::vector<float> l(9600), r(9600);
    in->process(l.data(), r.data(), 9600);
    // 9600 frames are 0.2 s at 48 kHz. Measuring the second half leaves the note 0.1 s to build
    // up.
    if (rmsOf(l.data() + 4800, 4800) < 0.01)
        return "silent after loading again";
    return {};
}

}  // namespace

std::vector<Check> windowChecks()
{
    return {
        {"editor: createView(\"editor\"), HWND only, 1120 x 672, one child KorvalZYNPanel, second attach refused, "
         "removal destroys it",
         checkEditor},
        {"the module unloaded and loaded again in one process", checkReload},
    };
}

}  // namespace vst3host
