// System services against the real Windows API (run under Wine in a scratch
// prefix): the registry settings store, FL Studio's MIDI settings, known
// folders with non-ASCII names, the clipboard, the clock and the display scale.
#include <gtest/gtest.h>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <mmsystem.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/services.h"

namespace {

const wchar_t kKey[] = L"Software\\KorvalZYN";

// Writes a raw registry value without going through the code under test, creating the key and its
// parents if needed. The size is in bytes and includes the terminator for strings. A failed
// assertion leaves this helper but does not stop the calling test.
void plant(const wchar_t* key, const wchar_t* name, DWORD type, const void* data, DWORD size) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExW(k, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(k);
}

bool keyExists(const wchar_t* key) {
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
    RegCloseKey(k);
    return true;
}

// Returns the type of a stored value, or REG_NONE if the key or the value is missing. No data is
// read, so the size of the value does not matter.
DWORD storedType(const wchar_t* name) {
    DWORD type = 0;
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &k) != ERROR_SUCCESS) return REG_NONE;
    if (RegQueryValueExW(k, name, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) type = REG_NONE;
    RegCloseKey(k);
    return type;
}

// Removes the key before each test as well as after it, because a run that was broken off can
// leave values behind. Deleting a key that is not there fails, which is fine here.
class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kKey); }
};

TEST_F(SettingsStore, RoundTripAndDefaults) {
    EXPECT_EQ(readSetting("App tempo", 1200), 1200);
    // INT32_MIN is passed as a default that no ordinary setting would have, so a caller can
    // recognise a missing value; it must come back unchanged.
    EXPECT_EQ(readSetting("App x", INT32_MIN), INT32_MIN);
    EXPECT_FALSE(keyExists(kKey)) << "reading never creates the key";

    writeSetting("App tempo", 1455);
    EXPECT_TRUE(keyExists(kKey)) << "writing creates the key";
    // The registry's DWORD is unsigned: -250 is stored as 0xFFFFFF06 and has to be read back as a
    // signed number.
    writeSetting("App x", -250);
    writeSetting("Keyboard octave", INT32_MAX);
    EXPECT_EQ(readSetting("App tempo", 1200), 1455);
    EXPECT_EQ(readSetting("App x", INT32_MIN), -250);
    EXPECT_EQ(readSetting("Keyboard octave", 36), INT32_MAX);
    EXPECT_EQ(readSetting("Skin", 0), 0) << "a missing value beside others";
    EXPECT_EQ(storedType(L"App x"), static_cast<DWORD>(REG_DWORD));
}

TEST_F(SettingsStore, ControllerSettingsUseTheirNamedValue) {
    writeSetting(controllerSettingName(3, 3), 74);
    EXPECT_EQ(storedType(L"CC 3 3"), static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(readSetting("CC 3 3", -1), 74);
}

TEST_F(SettingsStore, WrongTypedValuesReadAsDefault) {
    const uint64_t wide = 7;
    const DWORD seven = 7;
    const uint8_t two[2] = {7, 0};
    const wchar_t str[] = L"7";
    // Each row breaks one condition. Four binary bytes have the right size but the wrong type, and
    // a DWORD of two bytes has the right type but the wrong size, so a reader must check both.
    const struct {
        const char* what;
        DWORD type;
        const void* data;
        DWORD size;
    } planted[] = {
        {"string", REG_SZ, str, sizeof str},
        {"64-bit", REG_QWORD, &wide, sizeof wide},
        {"binary of four bytes", REG_BINARY, &seven, sizeof seven},
        {"binary of two bytes", REG_BINARY, two, sizeof two},
        {"big-endian dword", REG_DWORD_BIG_ENDIAN, &seven, sizeof seven},
        {"dword of two bytes", REG_DWORD, two, sizeof two},
    };
    for (const auto& p : planted) {
        plant(kKey, L"Hints", p.type, p.data, p.size);
        EXPECT_EQ(readSetting("Hints", 1), 1) << p.what;
        // Asked again with another default, so that the first answer cannot be a stored value that
        // happens to equal 1.
        EXPECT_EQ(readSetting("Hints", -3), -3) << p.what;
        // Writing must replace a value of the wrong type, not just its data. Reading it with
        // default 1 then gives the stored 0.
        writeSetting("Hints", 0);
        EXPECT_EQ(storedType(L"Hints"), static_cast<DWORD>(REG_DWORD)) << p.what;
        EXPECT_EQ(readSetting("Hints", 1), 0) << p.what;
    }
}

TEST_F(SettingsStore, NonAsciiSettingName) {
    const std::string name = "App MIDI off Zo\xc3\xab";
    writeSetting(name, 1);
    EXPECT_EQ(storedType(L"App MIDI off Zo\u00eb"), static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(readSetting(name, 0), 1);
}

// ---- FL Studio's MIDI inputs ---------------------------------------------

const wchar_t kImageLine[] = L"Software\\Image-Line";

class FlStudioInputs : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kImageLine); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kImageLine); }

    // Writes one device key; devices written later carry later times.
    void device(const std::wstring& version, const std::wstring& name, const wchar_t* enabled) {
        const std::wstring key = std::wstring(kImageLine) + L"\\" + version + L"\\Devices\\MIDI input\\" + name;
        // The version whose device key was written last counts as the newest. The pause keeps two
        // writes from getting the same time, which would leave the order open.
        Sleep(20);
        // A null pointer makes a device key that exists but has no "Enabled" value.
        if (enabled)
            plant(key.c_str(), L"Enabled", REG_SZ, enabled, static_cast<DWORD>((wcslen(enabled) + 1) * 2));
        else
            plant(key.c_str(), L"Other", REG_SZ, L"", 2);
    }
    void deviceDword(const std::wstring& version, const std::wstring& name, DWORD enabled) {
        const std::wstring key = std::wstring(kImageLine) + L"\\" + version + L"\\Devices\\MIDI input\\" + name;
        Sleep(20);
        plant(key.c_str(), L"Enabled", REG_DWORD, &enabled, sizeof enabled);
    }
};

TEST_F(FlStudioInputs, NoKeyGivesEmptyList) {
    EXPECT_TRUE(flStudioMidiInputs().empty());
}

TEST_F(FlStudioInputs, NewestVersionWithEnabledInputsWins) {
    device(L"FL Studio 20", L"Arturia KeyStep", L"1");
    // A list that starts with 1 counts as enabled; compare "0,1" further down, which does not.
    device(L"FL Studio 20", L"Zo\u00eb's Pads", L"1,0");
    device(L"FL Studio 20", L"Disabled one", L"0");
    EXPECT_EQ(flStudioMidiInputs(), (std::vector<std::string>{"Arturia KeyStep", "Zo\xc3\xab's Pads"}));

    deviceDword(L"FL Studio 21", L"Launchkey", 1);
    deviceDword(L"FL Studio 21", L"Off by dword", 0);
    device(L"FL Studio 21", L"No value", nullptr);
    EXPECT_EQ(flStudioMidiInputs(), (std::vector<std::string>{"Launchkey"}));

    // A newer version whose inputs are all disabled is ignored, and keys that
    // do not begin with "FL Studio " are not versions.
    device(L"FL Studio 2024", L"Nothing on", L"0");
    device(L"FL Studiox", L"Not a version", L"1");
    device(L"Other", L"Not a version", L"1");
    EXPECT_EQ(flStudioMidiInputs(), (std::vector<std::string>{"Launchkey"}));

    // Changing an older version's device makes that version the newest.
    device(L"FL Studio 20", L"Disabled one", L"0,1");
    EXPECT_EQ(flStudioMidiInputs(), (std::vector<std::string>{"Arturia KeyStep", "Zo\xc3\xab's Pads"}));
}

TEST_F(FlStudioInputs, LongEnabledStringIsNotTrusted) {
    // Up to 15 characters are read; a longer string does not fit the value's
    // buffer: not enabled.
    device(L"FL Studio 20", L"Fifteen", L"1,0,0,0,0,0,0,0");
    device(L"FL Studio 20", L"Long", L"1234567890123456789");
    device(L"FL Studio 20", L"Short", L"1");
    device(L"FL Studio 20", L"Sixteen", L"1,0,0,0,0,0,0,00");
    EXPECT_EQ(flStudioMidiInputs(), (std::vector<std::string>{"Fifteen", "Short"}));
}

// ---- Known folders ---------------------------------------------------------

const wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// Returns the raw text and its type so that the value can be put back exactly, including a type
// that expands variables. A type of REG_NONE means there was no such value.
std::wstring readShellFolder(const wchar_t* name, DWORD* type) {
    wchar_t buf[1024] = {};
    // Keeps the last character out of reach, so the text ends properly even if the stored value
    // has no terminator.
    DWORD size = sizeof buf - 2;
    HKEY k = nullptr;
    *type = REG_NONE;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, KEY_READ, &k) != ERROR_SUCCESS) return L"";
    if (RegQueryValueExW(k, name, nullptr, type, reinterpret_cast<BYTE*>(buf), &size) != ERROR_SUCCESS)
        *type = REG_NONE;
    RegCloseKey(k);
    return buf;
}

// Puts back a value read by readShellFolder, or removes it when there was none.
void restoreShellFolder(const wchar_t* name, DWORD type, const std::wstring& value) {
    if (type != REG_NONE) {
        plant(kShellFolders, name, type, value.c_str(), static_cast<DWORD>((value.size() + 1) * 2));
        return;
    }
    // There was no value before, so the planted one is removed instead of being replaced by an
    // empty text.
    HKEY k = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kShellFolders, 0, KEY_SET_VALUE, &k) != ERROR_SUCCESS) return;
    RegDeleteValueW(k, name);
    RegCloseKey(k);
}

TEST(KnownFolders, DocumentsAndDesktopExist) {
    const std::string docs = documentsFolder();
    ASSERT_FALSE(docs.empty());
    EXPECT_TRUE(std::filesystem::is_directory(pathFromUtf8(docs)));
    EXPECT_FALSE(desktopFolder().empty());
}

TEST(KnownFolders, NonAsciiDocumentsFolderRoundTrips) {
    DWORD oldType = REG_NONE;
    const std::wstring old = readShellFolder(L"Personal", &oldType);

    const std::string utf8Base = "C:\\users\\Zo\xc3\xab \xe6\x97\xa5\xe6\x9c\xac";
    const std::string utf8Docs = utf8Base + "\\Documents";
    // CreateDirectoryW makes one level at a time, so the parent comes first. A folder left from an
    // earlier run is no problem, as the results are ignored.
    CreateDirectoryW(winUtf8ToWide(utf8Base).c_str(), nullptr);
    CreateDirectoryW(winUtf8ToWide(utf8Docs).c_str(), nullptr);
    const std::wstring wdocs = winUtf8ToWide(utf8Docs);
    plant(kShellFolders, L"Personal", REG_SZ, wdocs.c_str(), static_cast<DWORD>((wdocs.size() + 1) * 2));

    const std::string found = documentsFolder();
    // Put the user's real folder back before any assertion can stop the test.
    if (oldType != REG_NONE)
        plant(kShellFolders, L"Personal", oldType, old.c_str(), static_cast<DWORD>((old.size() + 1) * 2));

    EXPECT_EQ(found, utf8Docs);
    // A file made through the UTF-8 path is found by its UTF-8 name.
    const std::string fileName = "Pad \xe2\x82\xac\xf0\x9f\x8e\xb9.korvalzyn";
    const std::filesystem::path file = pathFromUtf8(found) / pathFromUtf8(fileName);
    {
        std::ofstream out(file, std::ios::binary);
        out << "KZYN";
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    bool listed = false;
    for (const auto& e : std::filesystem::directory_iterator(pathFromUtf8(found)))
        listed |= pathToUtf8(e.path().filename()) == fileName;
    EXPECT_TRUE(listed);
    // Checks the same name through the Windows call, so that pathFromUtf8 and winUtf8ToWide are
    // shown to agree on it.
    EXPECT_NE(GetFileAttributesW(winUtf8ToWide(found + "\\" + fileName).c_str()), INVALID_FILE_ATTRIBUTES);
    std::error_code ec;
    std::filesystem::remove_all(pathFromUtf8(utf8Base), ec);
}

TEST(KnownFolders, FolderThatDoesNotExistYetIsStillNamed) {
    // A Documents or Desktop folder moved to a place that does not exist yet
    // is still where the user's files belong; it is named, not created.
    DWORD docsType = REG_NONE, deskType = REG_NONE;
    const std::wstring oldDocs = readShellFolder(L"Personal", &docsType);
    const std::wstring oldDesk = readShellFolder(L"Desktop", &deskType);

    const std::string utf8Docs = "C:\\users\\Zo\xc3\xab nowhere\\Documents";
    const std::string utf8Desk = "C:\\users\\Zo\xc3\xab nowhere\\Desktop";
    const std::wstring wdocs = winUtf8ToWide(utf8Docs);
    const std::wstring wdesk = winUtf8ToWide(utf8Desk);
    plant(kShellFolders, L"Personal", REG_SZ, wdocs.c_str(), static_cast<DWORD>((wdocs.size() + 1) * 2));
    plant(kShellFolders, L"Desktop", REG_SZ, wdesk.c_str(), static_cast<DWORD>((wdesk.size() + 1) * 2));
    // Both folders are asked for before anything is restored or checked, so a failing check cannot
    // leave the planted values in the registry.
    const std::string docs = documentsFolder();
    const std::string desk = desktopFolder();
    restoreShellFolder(L"Personal", docsType, oldDocs);
    restoreShellFolder(L"Desktop", deskType, oldDesk);

    EXPECT_EQ(docs, utf8Docs);
    EXPECT_EQ(desk, utf8Desk);
    EXPECT_EQ(GetFileAttributesW(wdocs.c_str()), INVALID_FILE_ATTRIBUTES) << "not created";
    EXPECT_EQ(GetFileAttributesW(wdesk.c_str()), INVALID_FILE_ATTRIBUTES) << "not created";
}

// ---- Shell -------------------------------------------------------------------

TEST(Shell, OpenRunsTheFileBehindANonAsciiPath) {
    // A command script opened with the shell leaves a marker beside itself.
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // GetTempPathW returns a path that ends in a backslash, so the name can follow directly.
    const std::string dir = winWideToUtf8(temp) + "KorvalZYN Zo\xc3\xab \xe6\x97\xa5";
    std::error_code ec;
    // A marker left from an earlier run would let the test pass without the script having run.
    std::filesystem::remove_all(pathFromUtf8(dir), ec);
    ASSERT_TRUE(std::filesystem::create_directories(pathFromUtf8(dir)));
    {
        std::ofstream script(pathFromUtf8(dir + "\\mark \xc3\xbc.cmd"), std::ios::binary);
        // The %~dp0 part expands to the folder of the script itself, so the marker lands there
        // whatever the current folder is.
        script << "@echo done> \"%~dp0done.txt\"\r\n";
    }
    const std::filesystem::path marker = pathFromUtf8(dir + "\\done.txt");
    shellOpen(dir + "\\mark \xc3\xbc.cmd");
    // The shell starts the script without waiting for it, so the marker is polled for up to 100 x
    // 50 ms, which is five seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i) Sleep(50);
    EXPECT_TRUE(std::filesystem::exists(marker));
    // The marker exists as soon as the script opens it; the pause gives the command processor time
    // to finish before the folder is removed.
    Sleep(100);
    std::filesystem::remove_all(pathFromUtf8(dir), ec);
}

// ---- Clipboard -------------------------------------------------------------

TEST(Clipboard, SetAndGet) {
    const std::string text = "KorvalZYN:QUJD Zo\xc3\xab \xf0\x9f\x8e\xb9";
    ASSERT_TRUE(setClipboardText(text));
    EXPECT_EQ(clipboardText(), text);
    ASSERT_TRUE(setClipboardText(""));
    EXPECT_EQ(clipboardText(), "");
}

TEST(Clipboard, EmptyClipboardGivesEmptyText) {
    ASSERT_TRUE(setClipboardText("something"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Leaves the clipboard with no text format at all, which is a different case from the empty
    // string set in the test above.
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(clipboardText(), "");
}

TEST(Clipboard, OpenedElsewhereFailsQuietly) {
    ASSERT_TRUE(setClipboardText("kept"));
    // A message-only window, so that the clipboard is held on behalf of a real window without
    // anything being shown.
    HWND owner = CreateWindowW(L"STATIC", L"", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_TRUE(OpenClipboard(owner));
    // Another thread cannot open the clipboard while this one holds it.
    std::string got = "unset";
    // Both results start with the opposite of what is expected, so a thread that never ran would
    // fail the checks.
    bool setOk = true;
    std::pair<std::string*, bool*> results(&got, &setOk);
    HANDLE t = CreateThread(
        nullptr, 0,
        [](void* p) -> DWORD {
            auto* r = static_cast<std::pair<std::string*, bool*>*>(p);
            *r->first = clipboardText();
            *r->second = setClipboardText("lost");
            return 0;
        },
        &results, 0, nullptr);
    // The clipboard must stay open until the thread has made both calls; closing it earlier would
    // let them succeed.
    WaitForSingleObject(t, 5000);
    CloseHandle(t);
    CloseClipboard();
    DestroyWindow(owner);
    EXPECT_EQ(got, "");
    EXPECT_FALSE(setOk);
    // Shows that the failed attempt did not empty the clipboard on its way.
    EXPECT_EQ(clipboardText(), "kept");
}

// ---- Clock, display scale, MIDI -------------------------------------------

TEST(SystemInfo, TickCountAdvances) {
    const uint32_t a = tickCount();
    Sleep(100);
    const uint32_t b = tickCount();
    // The tick count's resolution is coarse (up to about 16 ms).
    EXPECT_GE(static_cast<uint32_t>(b - a), 60u);
    // The unsigned difference stays right even if the counter wraps between the two readings.
    EXPECT_LT(static_cast<uint32_t>(b - a), 2000u);
}

TEST(SystemInfo, DisplayScaleFromSystemDpi) {
    using Fn = UINT(WINAPI*)();
    // Looked up at run time because older Windows versions do not export this function; without it
    // the scale is expected to be 100. With it, 144 dpi gives 144 * 100 / 96 = 150.
    auto fn = reinterpret_cast<Fn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32"), "GetDpiForSystem")));
    const int32_t percent = systemDpiPercent();
    if (fn)
        EXPECT_EQ(percent, static_cast<int32_t>(fn() * 100 / 96));
    else
        EXPECT_EQ(percent, 100);
}

TEST(SystemInfo, MidiInputNamesOnePerReadableDevice) {
    const auto names = midiInputNames();
    // Not an equality, since a device whose details cannot be read is left out of the list.
    EXPECT_LE(names.size(), static_cast<size_t>(midiInGetNumDevs()));
    // Windows limits the name to 32 UTF-16 units including the terminator. A unit takes at most
    // three bytes in UTF-8, so 31 x 3 = 93 is the longest possible result.
    for (const auto& n : names) EXPECT_LT(n.size(), 32u * 3u);
}

}  // namespace
