// Operating-system services shared by every build: the per-user settings
// store, string conversion, display scale, tick count, MIDI input names,
// FL Studio's enabled MIDI inputs, known folders, shell actions, the
// clipboard and the warning beep.
//
// Text inside the system is UTF-8 (std::string); UTF-16 text is std::wstring
// (16-bit units on Windows). The Windows build implements these in
// platform/windows/, native builds in platform/memory/ (an in-memory store
// that tests can inspect and plant values in, see platform/memory/memory_services.h).
// None of these functions reports an error: failures give the default, an
// empty string or list, false, or nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// ---- Settings store (named per-user 32-bit integers) ----------------------

// The stored value, or `def` when the setting is missing or is not stored as
// a 32-bit integer (a string, a 64-bit or a binary value read as the default).
int32_t readSetting(const std::string& name, int32_t def);
// Stores the value as a 32-bit integer, creating the store when needed.
void writeSetting(const std::string& name, int32_t value);

// Name of the learned controller setting of control slot `slot` under the
// controller profile `identity`: "CC %x %d" (hex identity, decimal slot).
std::string controllerSettingName(uint32_t identity, int32_t slot);
// Name of the setting that switches off the MIDI input with this key:
// "App MIDI off " followed by the key in decimal.
std::string midiInputOffSettingName(uint32_t key);

// Default of the "Scale" setting for a display scale in percent: above 189
// gives 200, above 149 gives 150, 120 to 149 gives 125, below 120 gives 100.
int32_t scaleSettingDefault(int32_t dpiPercent);

// ---- String conversion -----------------------------------------------------

// Through the system's UTF-8 converter (used by this layer: settings, folders,
// clipboard, shell, dialogs, dropped files, MIDI names). Empty on failure.
std::wstring winUtf8ToWide(const std::string& text);
std::string winWideToUtf8(const std::wstring& text);

// Hand-written converters used by the rest of the system (names, menus,
// window texts, typed text). Neither fails; see services.cpp for the rules
// applied to malformed input.
std::string utf16ToUtf8(const std::wstring& text);
std::wstring utf8ToUtf16(const char* text);

// Paths: UTF-8 inside the system, wide on Windows. Every file and folder access
// goes through these so that non-ASCII names (user names, preset names) work.
std::filesystem::path pathFromUtf8(const std::string& utf8);
std::string pathToUtf8(const std::filesystem::path& path);

// ---- Display, clock, MIDI ---------------------------------------------------

// System display scale in percent (DPI x 100 / 96), 100 when it cannot tell.
int32_t systemDpiPercent();
// Milliseconds since the system started; wraps, compare by 32-bit differences.
uint32_t tickCount();
// UTF-8 product names of the MIDI input devices in device order; devices
// whose capabilities cannot be read are skipped.
std::vector<std::string> midiInputNames();
// UTF-8 names of the MIDI inputs FL Studio has enabled (see FlStudioVersion).
std::vector<std::string> flStudioMidiInputs();

// One FL Studio version's MIDI input devices as found in its settings.
struct FlStudioDevice {
    std::string name;        // UTF-8
    uint64_t lastWrite = 0;  // last-write time of the device's settings
    bool enabled = false;
};
struct FlStudioVersion {
    std::vector<FlStudioDevice> devices;  // in enumeration order
};
// The choice among installed versions: the enabled inputs of the version whose
// newest device entry (enabled or not) was written last; versions without an
// enabled input are never chosen; on equal times the later version wins.
std::vector<std::string> chooseFlStudioInputs(const std::vector<FlStudioVersion>& versions);
// FL Studio's "Enabled" value of a device: a string whose first character is
// '1', or otherwise a 32-bit integer equal to 1.
bool flStudioEnabledString(const std::wstring& value);

// ---- Folders, shell, clipboard ---------------------------------------------

// UTF-8 path of the user's Documents folder, empty on failure (not created).
std::string documentsFolder();
// UTF-8 path of the user's Desktop folder; the Documents folder when empty.
std::string desktopFolder();
// Opens a file or folder with the shell's "open" verb; no result.
void shellOpen(const std::string& path);
// Opens Explorer with the file selected; no result.
void showInExplorer(const std::string& path);
// UTF-8 text on the clipboard, empty when there is none.
std::string clipboardText();
// True when the text is on the clipboard.
bool setClipboardText(const std::string& text);
// The system's warning sound.
void warningBeep();
