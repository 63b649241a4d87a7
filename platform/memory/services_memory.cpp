// In-memory system services for native builds. Thread-safe: the controller
// state reads and writes settings from whatever thread holds its own mutex.
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>

#include <unistd.h>

#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"

namespace {

// Serves settings, folders, MIDI names, clock, clipboard and shell calls from one process-wide
// State instead of the operating system. Tests plant values and read back recorded actions through
// memory_services, while the program uses the plain service functions on the same fields. Every
// access to State holds its mutex, and lists and strings are returned as copies, so callers need
// no lock afterwards. The mutex is not recursive, so a function must release it before calling
// another one that locks it.
struct StoredValue {
    memory_services::ValueType type = memory_services::ValueType::Int32;
    std::vector<uint8_t> bytes;
};

struct State {
    std::mutex mutex;
    bool storeExists = false;
    std::map<std::string, StoredValue> settings;
    std::string documents, desktop;
    std::vector<std::string> midiNames, flInputs;
    int32_t dpi = 100;
    // A flag of its own, so that 0 can be a fixed tick count too.
    bool tickFixed = false;
    uint32_t tick = 0;
    bool clipboardFails = false;
    // Tells empty text on the clipboard from no text at all; clipboardText() returns an empty
    // string for both.
    bool clipboardHas = false;
    std::string clipboard;
    std::vector<std::string> opened, shown;
    int beeps = 0;
};

// Built on first use, which the language makes thread-safe, so callers in other files do not
// depend on static initialization order.
State& state() {
    static State s;
    return s;
}

// The scratch Documents folder of this process, removed again at exit.
struct ScratchDocuments {
    std::filesystem::path path;
    ScratchDocuments() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        // The process id keeps test processes that run side by side out of each other's folder.
        path = base / ("korvalzyn-documents-" + std::to_string(::getpid()));
        // The error code is not looked at: the path is handed out even if the folder could not be
        // created.
        std::filesystem::create_directories(path, ec);
    }
    ~ScratchDocuments() {
        std::error_code ec;
        // Deletes everything that was written under the folder too. The error_code form reports
        // file errors without throwing, which matters in a destructor.
        std::filesystem::remove_all(path, ec);
    }
};

std::string defaultDocuments() {
    // One folder for the life of the process. reset() forgets the path in State but leaves the
    // folder and its files, so they are still there for the next test.
    static ScratchDocuments scratch;
    return scratch.path.string();
}

}  // namespace

namespace memory_services {

void reset() {
    // Done before taking the State lock, so the microphone's mutex and this one are never held
    // together.
    clearMicrophoneInput();
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.storeExists = false;
    s.settings.clear();
    s.documents.clear();
    s.desktop.clear();
    s.midiNames.clear();
    s.flInputs.clear();
    s.dpi = 100;
    s.tickFixed = false;
    s.tick = 0;
    s.clipboardFails = false;
    s.clipboardHas = false;
    s.clipboard.clear();
    s.opened.clear();
    s.shown.clear();
    s.beeps = 0;
}

void plantSetting(const std::string& name, ValueType type, const std::vector<uint8_t>& bytes) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.storeExists = true;
    // Replaces any earlier value of that name. The byte count is not checked against the type, so
    // a test can plant an Int32 of 3 bytes and see readSetting() fall back to its default.
    s.settings[name] = StoredValue{type, bytes};
}

bool hasSetting(const std::string& name) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.settings.count(name) != 0;
}

ValueType settingType(const std::string& name) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.settings.find(name);
    return it == s.settings.end() ? ValueType::Int32 : it->second.type;
}

bool storeExists() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.storeExists;
}

void setDocumentsFolder(const std::string& utf8) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // An empty string makes the next documentsFolder() call fill in the scratch folder.
    s.documents = utf8;
}

void setDesktopFolder(const std::string& utf8) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.desktop = utf8;
}

void setMidiInputNames(const std::vector<std::string>& names) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.midiNames = names;
}

void setFlStudioMidiInputs(const std::vector<std::string>& names) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.flInputs = names;
}

void setDpiPercent(int32_t percent) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.dpi = percent;
}

void setTickCount(uint32_t ms) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.tickFixed = true;
    s.tick = ms;
}

void clearTickCount() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The old tick value stays in State but is not read while the flag is false.
    s.tickFixed = false;
}

void setClipboardFails(bool fails) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.clipboardFails = fails;
}

bool clipboardHasText() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.clipboardHas;
}

void clearClipboard() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.clipboardHas = false;
    s.clipboard.clear();
}

std::vector<std::string> shellOpened() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.opened;
}

std::vector<std::string> explorerShown() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.shown;
}

int beepCount() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.beeps;
}

}  // namespace memory_services

// Only a 32-bit integer value reads back; anything else gives the default.
int32_t readSetting(const std::string& name, int32_t def) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.settings.find(name);
    if (it == s.settings.end()) return def;
    const StoredValue& v = it->second;
    // The size test also guards the copy below, which reads exactly 4 bytes.
    if (v.type != memory_services::ValueType::Int32 || v.bytes.size() != 4) return def;
    int32_t value;
    // Bytes are in the machine's own order, the same as writeSetting() stores: on a little-endian
    // machine 2C 01 00 00 reads as 300.
    std::memcpy(&value, v.bytes.data(), 4);
    return value;
}

void writeSetting(const std::string& name, int32_t value) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.storeExists = true;
    StoredValue v;
    v.type = memory_services::ValueType::Int32;
    v.bytes.resize(4);
    std::memcpy(v.bytes.data(), &value, 4);
    // Overwrites a planted value of another type, so the name reads back as an integer from then
    // on.
    s.settings[name] = std::move(v);
}

// Natively wchar_t holds whole code points; the system converters then behave
// like the hand-written ones, reading up to the first NUL as the system's do.
std::wstring winUtf8ToWide(const std::string& text) {
    std::string upToNul(text.c_str());
    // A code point from 0x10000 up comes back as two surrogate units even where wchar_t is 32
    // bits: U+1F600 gives D83D DE00. utf16ToUtf8() joins such a pair again.
    return utf8ToUtf16(upToNul.c_str());
}

std::string winWideToUtf8(const std::wstring& text) {
    // The cut at the first NUL has to happen here, because utf16ToUtf8() converts NUL units like
    // any other.
    return utf16ToUtf8(std::wstring(text.c_str()));
}

int32_t systemDpiPercent() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.dpi;
}

uint32_t tickCount() {
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.tickFixed) return s.tick;
    }
    using namespace std::chrono;
    // Keeps the low 32 bits, so 4294967301 ms gives 5. The clock's starting point is unspecified,
    // so only differences mean anything.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::vector<std::string> midiInputNames() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.midiNames;
}

std::vector<std::string> flStudioMidiInputs() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.flInputs;
}

std::string documentsFolder() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Stores the default, so later calls return the same path. The lock is held while the folder
    // is created, which works because defaultDocuments() does not use State.
    if (s.documents.empty()) s.documents = defaultDocuments();
    return s.documents;
}

std::string desktopFolder() {
    {
        // The inner block releases the lock before documentsFolder() takes the same mutex; holding
        // it across that call would deadlock.
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.desktop.empty()) return s.desktop;
    }
    return documentsFolder();
}

void shellOpen(const std::string& path) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Only records the path and starts nothing; repeated paths are kept as separate entries.
    s.opened.push_back(path);
}

void showInExplorer(const std::string& path) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.shown.push_back(path);
}

std::string clipboardText() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.clipboardHas ? s.clipboard : std::string();
}

bool setClipboardText(const std::string& text) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Emptied before the failure check, so a failed call also loses the previous text.
    s.clipboardHas = false;
    s.clipboard.clear();
    if (s.clipboardFails) return false;
    s.clipboardHas = true;
    s.clipboard = text;
    return true;
}

void warningBeep() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.beeps;
}
