// A fake FL Studio for the generator: a host object built slot by slot that
// records every call, host voices, a memory stream, and the plug-in driven
// through the numbered slots of its table, the way FL Studio reaches it.
//
// Pan law of this host (slot 31): left = volume x min(1, 1 - pan) and
// right = volume x min(1, 1 + pan), pan -1 (left) .. 1 (right): the centre
// gives the volume on both sides, a side is turned down linearly as the pan
// moves away from it.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "hosts/fl/fl_interface.h"
#include "platform/panel_window.h"

namespace flhost {

// The plug-in as FL Studio sees it: a pointer whose first word is its table.
// Every call goes through the slot number, not through a C++ declaration.
class PluginSlots {
public:
    PluginSlots() = default;
    explicit PluginSlots(void* object) : object_(object) {}

    void* object() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

    void destroy();                                                           // 0
    intptr_t command(intptr_t id, intptr_t index, intptr_t value);            // 1
    void idle();                                                              // 2
    void state(IStream* stream, bool save);                                   // 3
    std::string name(int32_t section, int32_t index, int32_t value);          // 4
    int32_t event(int32_t id, int32_t value, int32_t flags);                  // 5
    int32_t param(int32_t index, int32_t value, int32_t flags);               // 6
    void effectRender(const float* source, float* destination, int32_t length);  // 7
    void render(float* buffer, int32_t* length);                              // 8
    intptr_t trigger(FlVoiceParams* voice, intptr_t tag);                     // 9
    void release(intptr_t handle);                                            // 10
    void kill(intptr_t handle);                                               // 11
    intptr_t voiceEvent(intptr_t handle, intptr_t id, intptr_t index, intptr_t value);  // 12
    intptr_t voiceRender(intptr_t handle, float* buffer, int32_t* length);   // 13
    void newTick();                                                           // 14
    void midiTick();                                                          // 15
    void midiIn(int32_t message);                                             // 16
    void messageIn(intptr_t message);                                         // 17
    intptr_t outputVoiceEvent(intptr_t handle, intptr_t id, intptr_t index, intptr_t value);  // 18
    void outputVoiceKill(intptr_t handle);                                    // 19

    // The fields, read at their offsets.
    intptr_t hostTag() const;
    const FlPluginInfo* info() const;
    intptr_t editorHandle() const;

private:
    void* const* table() const { return *static_cast<void* const* const*>(object_); }
    void* object_ = nullptr;
};

// One call the plug-in made on the host.
struct HostCall {
    enum Kind { Command, ParamChanged, Hint, VoiceEnded, BeginMix, EndMix, Unexpected };
    Kind kind;
    intptr_t tag = 0;     // plug-in tag, or the voice tag of VoiceEnded
    intptr_t a = 0;       // command id, parameter index, or the unexpected slot
    intptr_t b = 0;       // command index, parameter value
    intptr_t c = 0;       // command value
    std::string text;     // the hint
};

// A voice FL Studio owns: its levels live here while the plug-in plays it.
struct HostVoice {
    FlVoiceParams params{};
    intptr_t tag = 0;
    intptr_t handle = -1;
    int endReports = 0;   // how often the plug-in said it ended
    bool killed = false;
};

class FakeHost {
public:
    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // The host object to hand to CreatePlugInstance.
    TFruityPlugHost* object() { return reinterpret_cast<TFruityPlugHost*>(&raw_); }

    // Makes the plug-in; false when the module gave none.
    bool create(FlCreatePlugInstance createInstance, intptr_t tag);
    // Slot 0, once.
    void destroy();
    PluginSlots& plugin() { return plugin_; }

    // ---- behaviour ----
    // Kill a voice at once from inside slot 5, as FL Studio may.
    bool killOnVoiceEnd = false;
    // Keep the list of calls (off: only callCount and the count of gain
    // requests go on, and the host allocates nothing).
    bool recording = true;
    std::atomic<int> callCount{0};  // calls other than gain requests, recorded or not
    // Entries of the parameter menu (host command 18), for every parameter.
    void setMenuEntries(const std::vector<std::pair<std::string, int32_t>>& entries);

    // ---- voices ----
    // A host voice at pitch cents from note 60 and volume, triggered now;
    // the voice's handle, -1 when the plug-in gave none.
    HostVoice& trigger(float cents, float volume, float pan = 0.0f);
    // Release then kill, as FL Studio ends a note.
    void release(HostVoice& voice);
    void kill(HostVoice& voice);
    std::deque<HostVoice>& voices() { return voices_; }

    // Renders frames into a zeroed interleaved buffer (resized).
    void render(std::vector<float>& interleaved, int32_t frames);

    // ---- what happened ----
    std::vector<HostCall> calls() const;
    void clearCalls();
    int count(HostCall::Kind kind) const;
    int commandCount(intptr_t id) const;
    int gainRequests() const;
    // Called at every end of an addition (slot 35), for checks that look
    // into the buffer between chunks.
    std::function<void()> afterMix;

    // Slot 31's law (see the file comment).
    static void panLaw(float pan, float volume, float* left, float* right);

    // Handlers of the host object's slots.
    intptr_t onCommand(intptr_t tag, intptr_t id, intptr_t index, intptr_t value);
    void onParamChanged(intptr_t tag, int32_t index, int32_t value);
    void onHint(intptr_t tag, const char* text);
    void onVoiceEnded(intptr_t tag, intptr_t code);
    void onGains(float* left, float* right, float pan, float volume);
    void onBeginMix();
    void onEndMix();
    void onUnexpected(int slot);

private:
    struct Raw {
        const void* const* table;
        FakeHost* owner;
    };
    void record(HostCall call);

    Raw raw_;
    PluginSlots plugin_;
    std::deque<HostVoice> voices_;
    intptr_t nextVoiceTag_ = 0;
    std::vector<std::string> menuTexts_;
    std::vector<FlParamMenuEntry> menuEntries_;
    mutable std::mutex mutex_;
    std::vector<HostCall> calls_;
    int gains_ = 0;
    bool inMix_ = false;
};

// A stream over bytes in memory, with the system's stream slots.
class MemoryStream final : public IStream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    virtual ~MemoryStream() = default;

    std::vector<uint8_t> bytes;
    size_t position = 0;
    // Reads give at most this many bytes per call (0 = no limit).
    ULONG readChunk = 0;

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT Read(void* out, ULONG count, ULONG* read) override;
    HRESULT Write(const void* in, ULONG count, ULONG* written) override;
#ifdef _WIN32
    HRESULT Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    HRESULT CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT Commit(DWORD) override { return E_NOTIMPL; }
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    HRESULT Clone(IStream**) override { return E_NOTIMPL; }
#endif
};

// A panel window that shows no menu: it keeps the menus asked for and answers
// with a planted choice.
class ScriptedWindow final : public PanelWindow {
public:
    std::vector<std::vector<MenuItem>> menus;
    int32_t nextChoice = 0;

    void* nativeHandle() override { return this; }
    void invalidate() override {}
    void invalidateRect(PixelRect) override {}
    void setMouseCapture(bool) override {}
    void setCursor(int32_t) override {}
    void resize(int32_t, int32_t) override {}
    int32_t popupMenu(const std::vector<MenuItem>& items, int32_t, int32_t) override
    {
        menus.push_back(items);
        return nextChoice;
    }
    void beginValueEntry(const std::wstring&, int32_t, int32_t, int32_t, int32_t) override {}
    std::wstring endValueEntry() override { return std::wstring(); }
    void openSearchBox(const std::wstring&, int32_t, int32_t, int32_t, int32_t) override {}
    std::wstring searchBoxText() override { return std::wstring(); }
    void focusSearchBox() override {}
    void closeSearchBox() override {}
    std::string chooseFileToOpen(const std::vector<std::string>&) override { return std::string(); }
    std::string chooseFileToSave(const std::string&, const std::string&, const std::string&) override
    {
        return std::string();
    }
    void showMessage(const wchar_t*) override {}
};

}  // namespace flhost
