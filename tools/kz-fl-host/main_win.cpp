// kz-fl-host: a fake FL Studio. Loads the generator module, finds its one
// export and plays FL Studio's part: info, render, check and bench. The check
// adds what needs Windows: the editor inside a parent window, two instances
// with editors, and the module unloaded and loaded again.
#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "panel/panel_host.h"
#include "platform/services.h"
#include "tools/kz-fl-host/fake_fl_host.h"
#include "tools/kz-fl-host/fl_checks.h"
#include "tools/kz-fl-host/fl_commands.h"

namespace {

// Loads the generator module, takes its create function and hands it to the command named on the
// command line, whose result becomes the exit code. For the check command it appends three checks
// that need real windows to the standard suite. The module path is shared through a global that
// has to be set before the first load, because one check loads the module by itself. A successful
// load leaves a handle that its caller must free, after the plug-ins made through it are gone.
struct Module {
    HMODULE handle = nullptr;
    FlCreatePlugInstance create = nullptr;
};

// The path as Windows passed it, without a trip through UTF-8. It is global because a check
// receives only the environment, which has no path in it.
std::wstring widePath;

// Returns an empty text on success, and then the caller owes one FreeLibrary. On failure the
// handle is null and there is nothing to free.
std::string loadModule(Module& m)
{
    m.handle = LoadLibraryW(widePath.c_str());
    if (!m.handle)
        return "cannot load the module (error " + std::to_string(GetLastError()) + ")";
    m.create = reinterpret_cast<FlCreatePlugInstance>(
        reinterpret_cast<void*>(GetProcAddress(m.handle, "CreatePlugInstance")));
    if (!m.create) {
        FreeLibrary(m.handle);
        m.handle = nullptr;
        return "the module exports no CreatePlugInstance";
    }
    return {};
}

// The editor host of a plug-in made by this module: the second base, which
// follows FL Studio's fields in the object.
PanelHost* panelHostOf(void* plugin) { return reinterpret_cast<PanelHost*>(static_cast<char*>(plugin) + sizeof(TFruityPlug)); }

// The window starts hidden and belongs to the caller, who destroys it. The class is registered on
// the first call only, since registering the same name again would fail. WS_CLIPCHILDREN keeps the
// parent from painting over the editor inside it.
HWND makeParentWindow()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KzFlHostParent";
        RegisterClassW(&wc);
        registered = true;
    }
    return CreateWindowExW(0, L"KzFlHostParent", L"fake FL Studio", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                           1400, 1000, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Dispatches this thread's messages for about `ms` milliseconds, so that windows can paint and run
// their timers. The unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to
// 0x10 is 32.
void pumpMessages(DWORD ms)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
}

// The buffer starts zeroed, so a failed call gives an empty name. Longer names are cut to 63
// characters.
std::wstring classOf(HWND w)
{
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    return name;
}

// Leaves the enclosing function with the message, so it fits only functions that return
// std::string. The message is evaluated only on failure, and the do/while lets the macro stand as
// a single statement.
#define CHECK_THAT(cond, message)           \
    do {                                    \
        if (!(cond))                        \
            return std::string(message);    \
    } while (0)

// Takes one plug-in through opening, opening again, closing, closing again, a bad parent and
// destruction with an editor open. After each step it compares the editor handle the plug-in
// reports with what Windows says about the window.
std::string checkEditorWindow(const flhost::CheckEnvironment& env)
{
    HWND parent = makeParentWindow();
    CHECK_THAT(parent, "no parent window");
    std::string why;
    {
        flhost::FakeHost host;
        CHECK_THAT(host.create(env.create, 1), "no plug-in");
        flhost::PluginSlots& p = host.plugin();
        CHECK_THAT(p.command(kFlCmdEditor, 0, reinterpret_cast<intptr_t>(parent)) == 0, "command 0 result");
        HWND editor = reinterpret_cast<HWND>(p.editorHandle());
        CHECK_THAT(editor && IsWindow(editor), "command 0 set no editor handle");
        CHECK_THAT(GetParent(editor) == parent, "the editor is not a child of the parent window");
        CHECK_THAT(classOf(editor) == L"KorvalZYNPanel", "the editor's class is not KorvalZYNPanel");
        // Showing the parent and pumping messages gives the editor a chance to paint and run
        // before it is replaced.
        ShowWindow(parent, SW_SHOW);
        pumpMessages(300);
        // Opening again replaces the editor.
        p.command(kFlCmdEditor, 0, reinterpret_cast<intptr_t>(parent));
        HWND second = reinterpret_cast<HWND>(p.editorHandle());
        // The first handle must be dead as well: a new editor beside a surviving old one would
        // fail here.
        CHECK_THAT(second && IsWindow(second) && !IsWindow(editor), "a second open kept the first editor");
        p.command(kFlCmdEditor, 0, 0);
        CHECK_THAT(p.editorHandle() == 0 && !IsWindow(second), "command 0 with 0 did not close the editor");
        p.command(kFlCmdEditor, 0, 0);  // closing twice is harmless
        // A parent that is no window: no editor.
        p.command(kFlCmdEditor, 0, 0x12345);
        CHECK_THAT(p.editorHandle() == 0, "an editor without a parent window");
        // Destruction through slot 0 closes an open editor.
        p.command(kFlCmdEditor, 0, reinterpret_cast<intptr_t>(parent));
        HWND third = reinterpret_cast<HWND>(p.editorHandle());
        CHECK_THAT(third && IsWindow(third), "no editor the third time");
        host.destroy();
        // Has to be tested while the parent still exists, because destroying the parent would take
        // its child windows along and hide an editor left behind.
        CHECK_THAT(!IsWindow(third), "destruction left the editor window");
    }
    DestroyWindow(parent);
    return why;
}

// Keeps two plug-ins with open editors running side by side on one thread, then destroys them one
// after the other to show that they share no window state that dies with the first.
std::string checkTwoEditors(const flhost::CheckEnvironment& env)
{
    HWND parentA = makeParentWindow();
    HWND parentB = makeParentWindow();
    flhost::FakeHost a, b;
    CHECK_THAT(a.create(env.create, 1) && b.create(env.create, 2), "no plug-ins");
    a.plugin().command(kFlCmdEditor, 0, reinterpret_cast<intptr_t>(parentA));
    b.plugin().command(kFlCmdEditor, 0, reinterpret_cast<intptr_t>(parentB));
    HWND ea = reinterpret_cast<HWND>(a.plugin().editorHandle());
    HWND eb = reinterpret_cast<HWND>(b.plugin().editorHandle());
    CHECK_THAT(ea && eb && ea != eb && IsWindow(ea) && IsWindow(eb), "two editors not both open");
    a.trigger(0.0f, 1.0f);
    b.trigger(0.0f, 1.0f);
    std::vector<float> buffer;
    // Alternates 20 blocks of 512 frames per plug-in with message handling, so painting and
    // rendering of both are interleaved.
    for (int i = 0; i < 20; ++i) {
        a.render(buffer, 512);
        b.render(buffer, 512);
        pumpMessages(5);
    }
    // The order matters: the second editor must outlive the first instance, which can only be seen
    // while the second is still open.
    a.destroy();
    CHECK_THAT(!IsWindow(ea) && IsWindow(eb), "destroying one instance touched the other's editor");
    b.destroy();
    DestroyWindow(parentA);
    DestroyWindow(parentB);
    return {};
}

// Ignores the environment's create function and uses the one from its own load. Both rounds open
// an editor and render, so the second repeats the full cycle on a fresh handle.
std::string checkReload(const flhost::CheckEnvironment&)
{
    for (int round = 0; round < 2; ++round) {
        Module m;
        const std::string why = loadModule(m);
        CHECK_THAT(why.empty(), why);
        {
            // The host and its plug-in must be finished within this block, since destroying the
            // plug-in calls into the module whose handle is released right after.
            HWND parent = makeParentWindow();
            flhost::FakeHost host;
            CHECK_THAT(host.create(m.create, 1), "no plug-in after loading again");
            host.plugin().command(kFlCmdEditor, 0, reinterpret_cast<intptr_t>(parent));
            CHECK_THAT(host.plugin().editorHandle() != 0, "no editor after loading again");
            host.trigger(0.0f, 1.0f);
            std::vector<float> buffer;
            host.render(buffer, 2048);
            // Fails on samples that are not finite or reach 1.5 in magnitude, over the 2048 frames
            // just rendered.
            CHECK_THAT(flhost::badSamples(buffer, 1.5f).empty(), "bad output after loading again");
            host.destroy();
            DestroyWindow(parent);
        }
        CHECK_THAT(FreeLibrary(m.handle), "the module could not be unloaded");
    }
    return {};
}

}  // namespace

// Exits with 1 for a wrong command line, 2 when the module can't be loaded, 3 when a check fails,
// and otherwise with the command's own result.
int wmain(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(utf16ToUtf8(argv[i]));
    // Comes before the count of arguments, because --help stands alone without a module or
    // command.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << flhost::usageText();
        return 0;
    }
    if (args.size() < 2) {
        std::cerr << "kz-fl-host: name the module and a command\n\n" << flhost::usageText();
        return 1;
    }
    const std::string command = args[1];
    const std::vector<std::string> rest(args.begin() + 2, args.end());
    // The command is verified before loading, so a mistyped name never runs any of the module's
    // code.
    if (command != "info" && command != "render" && command != "check" && command != "bench") {
        std::cerr << "kz-fl-host: unknown command \"" << command << "\"\n\n" << flhost::usageText();
        return 1;
    }
    if (command == "check" && !rest.empty()) {
        std::cerr << "kz-fl-host: check takes no options\n";
        return 1;
    }
    widePath = argv[1];
    Module module;
    const std::string why = loadModule(module);
    if (!why.empty()) {
        std::cerr << "kz-fl-host: " << args[0] << ": " << why << "\n";
        return 2;
    }

    int result = 0;
    if (command == "info") {
        result = flhost::commandInfo(module.create, std::cout, std::cerr);
    } else if (command == "render") {
        result = flhost::commandRender(module.create, rest, std::cout, std::cerr);
    } else if (command == "bench") {
        result = flhost::commandBench(module.create, rest, std::cout, std::cerr);
    } else {
        flhost::CheckEnvironment env;
        env.create = module.create;
        // The offset used there is computed with this program's sizeof(TFruityPlug), so the module
        // must have been built with the same layout.
        env.panelHostOf = panelHostOf;
        std::vector<flhost::Check> checks = flhost::standardChecks();
        checks.push_back({"editor in a parent window", checkEditorWindow});
        checks.push_back({"two editors", checkTwoEditors});
        checks.push_back({"module unloaded and loaded again", checkReload});
        // runChecks returns how many failed. The count is folded into 3, as one or two failures
        // would otherwise read as exit codes 1 and 2.
        result = flhost::runChecks(checks, env, std::cout) == 0 ? 0 : 3;
    }
    std::cout.flush();
    FreeLibrary(module.handle);
    return result;
}
