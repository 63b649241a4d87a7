// Plays the standalone program from outside, as the end-to-end run needs: finds its
// main window and posts key and close messages, in the order of its arguments.
//
//   kz-standalone-keys COMMAND...
//     wait:SECONDS   wait until a "KorvalZYNApp" window exists (exit 2 when none comes)
//     down:SCAN      key down with that scan code (hex), up:SCAN key up
//     sleep:MS       wait that long
//     title          print "title=..." with the window's text (UTF-8)
//     close          post WM_CLOSE and wait until the window is gone (exit 2 after 20 s)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

HWND findApp() { return FindWindowW(L"KorvalZYNApp", nullptr); }

std::string utf8(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

bool waitFor(bool present, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.05) {
        if ((findApp() != nullptr) == present) return true;
        Sleep(50);
    }
    return (findApp() != nullptr) == present;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: kz-standalone-keys wait:SECONDS | down:SCAN | up:SCAN | sleep:MS | title | close ...");
        return argc < 2 ? 1 : 0;
    }
    for (int i = 1; i < argc; ++i) {
        const std::string command = argv[i];
        const size_t colon = command.find(':');
        const std::string verb = command.substr(0, colon);
        const std::string value = colon == std::string::npos ? "" : command.substr(colon + 1);
        if (verb == "wait") {
            if (!waitFor(true, std::atof(value.c_str()))) {
                std::fprintf(stderr, "no KorvalZYN window appeared\n");
                return 2;
            }
        } else if (verb == "sleep") {
            Sleep(DWORD(std::atoi(value.c_str())));
        } else if (verb == "down" || verb == "up") {
            const unsigned scan = unsigned(std::strtoul(value.c_str(), nullptr, 16)) & 0xFF;
            const UINT vk = MapVirtualKeyW(scan, MAPVK_VSC_TO_VK);
            LPARAM data = LPARAM(1 | (scan << 16));
            if (verb == "up") data |= LPARAM(3u << 30);
            PostMessageW(findApp(), verb == "down" ? WM_KEYDOWN : WM_KEYUP, vk, data);
        } else if (verb == "title") {
            wchar_t text[512] = {};
            GetWindowTextW(findApp(), text, 511);
            std::printf("title=%s\n", utf8(text).c_str());
        } else if (verb == "close") {
            PostMessageW(findApp(), WM_CLOSE, 0, 0);
            if (!waitFor(false, 20.0)) {
                std::fprintf(stderr, "the KorvalZYN window did not close\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "unknown command: %s\n", command.c_str());
            return 1;
        }
        std::fflush(stdout);
    }
    return 0;
}
