// Native stand-ins for the panel window and the microphone, for tests of the
// editor's logic without a window system. createPanelWindow returns a
// MemoryPanelWindow: it records what the editor asked for and answers menus,
// text boxes and dialogs from values the test sets beforehand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/microphone.h"
#include "platform/panel_window.h"

class MemoryPanelWindow final : public PanelWindow {
public:
    MemoryPanelWindow(int32_t w, int32_t h, PanelEvents* receiver) : events(receiver), width(w), height(h) {}

    void* nativeHandle() override { return this; }
    void invalidate() override { ++fullInvalidations; }
    void invalidateRect(PixelRect rect) override { invalidatedRects.push_back(rect); }
    void setMouseCapture(bool capture) override {
        const bool had = captured;
        captured = capture;
        // As the native window does: giving the capture up reports it lost at once.
        if (had && !capture && reportsCaptureLoss && events) events->mouseUp(0, 0);
    }
    void setCursor(int32_t kind) override { cursor = kind; }
    void resize(int32_t w, int32_t h) override {
        width = w;
        height = h;
    }
    int32_t popupMenu(const std::vector<MenuItem>& items, int32_t x, int32_t y) override {
        menus.push_back(items);
        menuPoints.push_back({x, y, 0, 0});
        if (menuAnswer) return menuAnswer(items);
        return nextMenuChoice;
    }
    // Opening replaces an open box without notification.
    void beginValueEntry(const std::wstring& text, int32_t x, int32_t y, int32_t w, int32_t h) override {
        entryOpen = true;
        entryText = text;
        entryRect = {x, y, w, h};
    }
    // At most 63 characters come back, as from the native box.
    std::wstring endValueEntry() override {
        if (!entryOpen) return std::wstring();
        entryOpen = false;
        return entryText.substr(0, 63);
    }
    void openSearchBox(const std::wstring& text, int32_t x, int32_t y, int32_t w, int32_t h) override {
        searchOpen = true;
        searchFocused = true;
        searchText = text;
        searchRect = {x, y, w, h};
    }
    std::wstring searchBoxText() override { return searchOpen ? searchText.substr(0, 79) : std::wstring(); }
    void focusSearchBox() override {
        if (searchOpen) searchFocused = true;
    }
    void closeSearchBox() override {
        searchOpen = false;
        searchFocused = false;
        searchText.clear();
    }
    std::string chooseFileToOpen(const std::vector<std::string>& extensions) override {
        openRequests.push_back(extensions);
        return nextOpenPath;
    }
    std::string chooseFileToSave(const std::string& folder, const std::string& suggestedName,
                                 const std::string& extension) override {
        saveRequests.push_back({folder, suggestedName, extension});
        return nextSavePath;
    }
    void showMessage(const wchar_t* text) override { messages.push_back(text ? text : L""); }

    // The user's side of the value-entry box: type, then press Enter (true)
    // or Escape (false). Does nothing when no box is open.
    void finishEntry(const std::wstring& typed, bool accepted) {
        if (!entryOpen) return;
        entryText = typed;
        if (events) events->textEntryFinished(accepted);
    }

    PanelEvents* events;
    int32_t width, height;
    int fullInvalidations = 0;
    std::vector<PixelRect> invalidatedRects;
    bool captured = false;
    bool reportsCaptureLoss = false;  // setMouseCapture(false) then calls mouseUp, as WM_CAPTURECHANGED does
    int32_t cursor = 0;
    std::vector<std::vector<MenuItem>> menus;  // every menu shown, in order
    std::vector<PixelRect> menuPoints;         // where (x, y) each was shown
    int32_t nextMenuChoice = 0;                // the answer to the next menus
    // When set, answers each menu in place of nextMenuChoice (a scripted user).
    std::function<int32_t(const std::vector<MenuItem>&)> menuAnswer;
    bool entryOpen = false;
    std::wstring entryText;
    PixelRect entryRect;
    bool searchOpen = false;
    bool searchFocused = false;
    std::wstring searchText;
    PixelRect searchRect;
    std::vector<std::vector<std::string>> openRequests;
    struct SaveRequest {
        std::string folder, name, extension;
    };
    std::vector<SaveRequest> saveRequests;
    std::string nextOpenPath;  // answers of the dialogs; empty = cancelled
    std::string nextSavePath;
    std::vector<std::wstring> messages;
};

// A take that holds the samples given to memory_services::setMicrophoneInput.
class MemoryMicrophone final : public Microphone {
public:
    explicit MemoryMicrophone(std::vector<int16_t> input);
    size_t samplesRecorded() override { return recorded; }
    const int16_t* samples() override { return buffer.data(); }
    bool isFull() override { return stopped || recorded >= kMicrophoneCapacity; }
    void stop() override { stopped = true; }

    std::vector<int16_t> buffer;  // kMicrophoneCapacity samples, zeros past the input
    size_t recorded = 0;
    bool stopped = false;
};

namespace memory_services {
// What the next microphone takes record (cut to 12 s). Until this is called,
// or after clearMicrophoneInput, there is no microphone: createMicrophone
// returns null.
void setMicrophoneInput(const std::vector<int16_t>& samples);
void clearMicrophoneInput();
}  // namespace memory_services
