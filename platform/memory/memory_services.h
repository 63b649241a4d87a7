// In-memory stand-ins for the system services, used by native builds and
// tests. The store behaves like the per-user registry key: values have a type,
// and only 32-bit integers read back. Tests reset it and plant values here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace memory_services {

// Kinds of stored values, as the registry would hold them.
enum class ValueType { Int32, Int64, String, Binary };

// Forgets every setting, folder override, planted list, microphone input
// and recorded action.
void reset();

// Plants a raw value (any type, any bytes) under a setting name.
void plantSetting(const std::string& name, ValueType type, const std::vector<uint8_t>& bytes);
// True when a value of any type is stored under the name.
bool hasSetting(const std::string& name);
// The type of the stored value; Int32 when missing.
ValueType settingType(const std::string& name);
// True when the store exists (a write happened since the last reset).
bool storeExists();

// Folders: empty strings restore the defaults (a per-process scratch folder
// under the temporary directory, created on first use; Desktop falls back to
// Documents).
void setDocumentsFolder(const std::string& utf8);
void setDesktopFolder(const std::string& utf8);

void setMidiInputNames(const std::vector<std::string>& names);
void setFlStudioMidiInputs(const std::vector<std::string>& names);
void setDpiPercent(int32_t percent);
// Fixes the tick count; clearTickCount returns to the real clock.
void setTickCount(uint32_t ms);
void clearTickCount();

// Makes setClipboardText fail (the clipboard is emptied all the same).
void setClipboardFails(bool fails);
// True when the clipboard holds text (possibly empty text).
bool clipboardHasText();
void clearClipboard();

// Paths handed to shellOpen and showInExplorer, in call order.
std::vector<std::string> shellOpened();
std::vector<std::string> explorerShown();
// Number of warning beeps since the last reset.
int beepCount();

}  // namespace memory_services
