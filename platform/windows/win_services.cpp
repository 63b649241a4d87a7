// System services on Windows: the per-user settings under
// HKEY_CURRENT_USER\Software\KorvalZYN, string conversion through the system's
// UTF-8 code page, display scale, tick count, winmm MIDI input names, FL
// Studio's enabled MIDI inputs, known folders, shell actions and the clipboard.
// Every function converts UTF-8 to UTF-16 at its edge and calls the wide API.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>

#include "platform/services.h"

namespace {

const wchar_t kSettingsKey[] = L"Software\\KorvalZYN";

}  // namespace

// Only a REG_DWORD of exactly 4 bytes counts; a missing key or value, a value
// of another type or size and every error give the default. Reading never
// creates the key.
int32_t readSetting(const std::string& name, int32_t def) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return def;
    const std::wstring wname = winUtf8ToWide(name);
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    LONG rc = RegQueryValueExW(key, wname.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return def;
    int32_t result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

void writeSetting(const std::string& name, int32_t value) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    const std::wstring wname = winUtf8ToWide(name);
    DWORD v;
    std::memcpy(&v, &value, sizeof v);
    RegSetValueExW(key, wname.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
    RegCloseKey(key);
}

std::wstring winUtf8ToWide(const std::string& text) {
    const char* in = text.c_str();
    const size_t bytes = std::strlen(in);
    if (bytes >= 0x7FFFFFFEu) return std::wstring();
    std::wstring buf(bytes + 1, L'\0');
    int count = MultiByteToWideChar(CP_UTF8, 0, in, -1, buf.data(), static_cast<int>(bytes + 1));
    if (count < 2) return std::wstring();
    buf.resize(static_cast<size_t>(count - 1));
    return buf;
}

std::string winWideToUtf8(const std::wstring& text) {
    const wchar_t* in = text.c_str();
    const size_t units = std::wcslen(in);
    if (units >= 0x2AAAAAA9u) return std::string();
    std::string buf(3 * units + 1, '\0');
    int count =
        WideCharToMultiByte(CP_UTF8, 0, in, -1, buf.data(), static_cast<int>(3 * units + 1), nullptr, nullptr);
    if (count < 2) return std::string();
    buf.resize(static_cast<size_t>(count - 1));
    return buf;
}

int32_t systemDpiPercent() {
    HMODULE user32 = GetModuleHandleW(L"user32");
    if (!user32) return 100;
    using GetDpiForSystemFn = UINT(WINAPI*)();
    auto fn = reinterpret_cast<GetDpiForSystemFn>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForSystem")));
    if (!fn) return 100;
    return static_cast<int32_t>(fn() * 100u / 96u);
}

uint32_t tickCount() {
    return GetTickCount();
}

std::vector<std::string> midiInputNames() {
    std::vector<std::string> names;
    const UINT count = midiInGetNumDevs();
    for (UINT i = 0; i < count; ++i) {
        MIDIINCAPSW caps;
        std::memset(&caps, 0, sizeof caps);
        if (midiInGetDevCapsW(i, &caps, sizeof caps) != MMSYSERR_NOERROR) continue;
        caps.szPname[MAXPNAMELEN - 1] = 0;
        names.push_back(winWideToUtf8(caps.szPname));
    }
    return names;
}

namespace {

// FL Studio's "Enabled" value of one device key: a short string starting
// with '1', or otherwise a DWORD of 1.
bool flDeviceEnabled(HKEY device) {
    wchar_t text[17] = {};
    DWORD type = 0;
    DWORD size = 16 * sizeof(wchar_t);  // at most 15 characters and their NUL; text[16] stays 0
    if (RegQueryValueExW(device, L"Enabled", nullptr, &type, reinterpret_cast<BYTE*>(text), &size) ==
            ERROR_SUCCESS &&
        type == REG_SZ) {
        return flStudioEnabledString(text);
    }
    DWORD value = 0;
    size = sizeof value;
    if (RegQueryValueExW(device, L"Enabled", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD && size == sizeof value) {
        return value == 1;
    }
    return false;
}

FlStudioVersion readFlVersion(HKEY imageLine, const std::wstring& versionKey) {
    FlStudioVersion version;
    HKEY devices = nullptr;
    const std::wstring path = versionKey + L"\\Devices\\MIDI input";
    if (RegOpenKeyExW(imageLine, path.c_str(), 0, KEY_READ, &devices) != ERROR_SUCCESS) return version;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD len = 256;
        FILETIME written = {};
        if (RegEnumKeyExW(devices, index, name, &len, nullptr, nullptr, nullptr, &written) != ERROR_SUCCESS) break;
        FlStudioDevice d;
        d.name = winWideToUtf8(std::wstring(name, len));
        d.lastWrite = (static_cast<uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
        HKEY device = nullptr;
        if (RegOpenKeyExW(devices, name, 0, KEY_QUERY_VALUE, &device) == ERROR_SUCCESS) {
            d.enabled = flDeviceEnabled(device);
            RegCloseKey(device);
        }
        version.devices.push_back(std::move(d));
    }
    RegCloseKey(devices);
    return version;
}

}  // namespace

std::vector<std::string> flStudioMidiInputs() {
    HKEY imageLine = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Image-Line", 0, KEY_READ, &imageLine) != ERROR_SUCCESS)
        return {};
    std::vector<FlStudioVersion> versions;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD len = 256;
        if (RegEnumKeyExW(imageLine, index, name, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        std::wstring key(name, len);
        if (key.compare(0, 10, L"FL Studio ") != 0) continue;
        versions.push_back(readFlVersion(imageLine, key));
    }
    RegCloseKey(imageLine);
    return chooseFlStudioInputs(versions);
}

namespace {

// The shell's path of the folder at its current location. The path counts even
// when the folder does not exist yet (the shell then reports an error but still
// names it): callers create the folders they need below it. A failure leaves
// the zeroed buffer empty.
std::string shellFolder(int csidl) {
    wchar_t buf[MAX_PATH + 1] = {};
    SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buf);
    buf[MAX_PATH] = 0;
    return winWideToUtf8(buf);
}

}  // namespace

std::string documentsFolder() {
    return shellFolder(CSIDL_PERSONAL);
}

std::string desktopFolder() {
    std::string desktop = shellFolder(CSIDL_DESKTOPDIRECTORY);
    return desktop.empty() ? documentsFolder() : desktop;
}

void shellOpen(const std::string& path) {
    const std::wstring wpath = winUtf8ToWide(path);
    ShellExecuteW(nullptr, L"open", wpath.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void showInExplorer(const std::string& path) {
    const std::wstring params = L"/select,\"" + winUtf8ToWide(path) + L"\"";
    ShellExecuteW(nullptr, L"open", L"explorer.exe", params.c_str(), nullptr, SW_SHOWNORMAL);
}

// Copies the clipboard's Unicode text up to its NUL, but never past the end
// of the clipboard's memory block (another program's text need not be
// terminated).
std::string clipboardText() {
    if (!OpenClipboard(nullptr)) return std::string();
    std::string result;
    if (IsClipboardFormatAvailable(CF_UNICODETEXT)) {
        HANDLE data = GetClipboardData(CF_UNICODETEXT);
        if (data) {
            const wchar_t* text = static_cast<const wchar_t*>(GlobalLock(data));
            if (text) {
                const size_t maxUnits = GlobalSize(data) / sizeof(wchar_t);
                size_t n = 0;
                while (n < maxUnits && text[n]) ++n;
                result = winWideToUtf8(std::wstring(text, n));
                GlobalUnlock(data);
            }
        }
    }
    CloseClipboard();
    return result;
}

bool setClipboardText(const std::string& text) {
    const std::wstring wide = winUtf8ToWide(text);
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!mem) {
        CloseClipboard();
        return false;
    }
    void* dst = GlobalLock(mem);
    if (!dst) {
        GlobalFree(mem);
        CloseClipboard();
        return false;
    }
    std::memcpy(dst, wide.c_str(), bytes);
    GlobalUnlock(mem);
    if (!SetClipboardData(CF_UNICODETEXT, mem)) {
        GlobalFree(mem);
        CloseClipboard();
        return false;
    }
    CloseClipboard();
    return true;
}

void warningBeep() {
    MessageBeep(MB_ICONWARNING);
}
