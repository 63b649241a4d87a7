// The editor panel's native window, as the platform-neutral editor sees it.
// The editor draws into a GDI+ graphics object on the window's back buffer,
// sees the pointer in window pixels and asks the window for menus, text boxes,
// file dialogs and messages. Everything here runs on the GUI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Gdiplus {
class Graphics;
}

// A rectangle in window pixels. A width of 0 or less is an empty rectangle.
struct PixelRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// One entry of a popup menu. Ids from 20000 up belong to the host; 0 is the
// result of a dismissed menu.
struct MenuItem {
    int32_t id = 0;
    std::wstring text;         // shown literally: '&' is a plain character
    bool checked = false;
    bool disabled = false;
    bool separator = false;    // a line; the other fields are ignored
    bool columnBreak = false;  // starts a new column with a vertical bar
    std::vector<MenuItem> children;  // not empty: a submenu (id unused)
};

// What the native window tells the editor. Coordinates are client pixels.
class PanelEvents {
public:
    virtual ~PanelEvents() = default;
    // Draw what changed (everything when `full`) and return the changed area,
    // width 0 when nothing changed.
    virtual PixelRect paint(Gdiplus::Graphics& graphics, bool full) = 0;
    // The 33 ms timer.
    virtual void tick() = 0;
    virtual void mouseDown(float x, float y, bool shift, bool ctrl, bool doubleClick) = 0;
    virtual void mouseMove(float x, float y, bool shift) = 0;
    // Left button up, or mouse capture lost (then possibly 0, 0).
    virtual void mouseUp(float x, float y) = 0;
    virtual void mouseLeave() = 0;
    virtual void rightClick(float x, float y) = 0;
    // notches = wheel delta / 120, positive away from the user.
    virtual void wheel(float x, float y, float notches, bool shift) = 0;
    // The first file of a drop, UTF-8.
    virtual void fileDropped(const std::string& path) = 0;
    // The value-entry box closed: Enter (true), Escape or focus loss (false).
    virtual void textEntryFinished(bool accepted) = 0;
    // A navigation key in the search box: 1 Up, 2 Down, 3 Enter, 4 Escape,
    // 5 Page Up, 6 Page Down.
    virtual void browserKey(int32_t code) = 0;
};

// What the editor asks of its native window.
class PanelWindow {
public:
    virtual ~PanelWindow() = default;
    // The window handle (HWND).
    virtual void* nativeHandle() = 0;
    // Repaint the whole window later, without erasing.
    virtual void invalidate() = 0;
    // Repaint that area later, without erasing.
    virtual void invalidateRect(PixelRect rect) = 0;
    // Capture the mouse, or release it when this window holds it.
    virtual void setMouseCapture(bool capture) = 0;
    // 0 arrow, 1 hand, 2 cross, 3 size west-east, 4 size all; others: arrow.
    virtual void setCursor(int32_t kind) = 0;
    // New size in pixels (no move); the next paint is full.
    virtual void resize(int32_t width, int32_t height) = 0;
    // Shows the menu modally at that client point; the chosen id, 0 when dismissed.
    virtual int32_t popupMenu(const std::vector<MenuItem>& items, int32_t x, int32_t y) = 0;
    // Opens the centred one-line entry box (replacing an open one silently)
    // with the text selected and the keyboard focus in it.
    virtual void beginValueEntry(const std::wstring& text, int32_t x, int32_t y, int32_t width,
                                 int32_t height) = 0;
    // The entry box's text (at most 63 characters); the box is destroyed.
    // Empty when none was open.
    virtual std::wstring endValueEntry() = 0;
    // Opens, or reopens with the new text, the left-aligned search box.
    virtual void openSearchBox(const std::wstring& text, int32_t x, int32_t y, int32_t width,
                               int32_t height) = 0;
    // The search box's current text (at most 79 characters); the box stays.
    virtual std::wstring searchBoxText() = 0;
    virtual void focusSearchBox() = 0;
    // Harmless when no box is open.
    virtual void closeSearchBox() = 0;
    // UTF-8 path, empty when cancelled. Extensions without dot.
    virtual std::string chooseFileToOpen(const std::vector<std::string>& extensions) = 0;
    virtual std::string chooseFileToSave(const std::string& folder, const std::string& suggestedName,
                                         const std::string& extension) = 0;
    // Modal message with one OK button, caption "KorvalZYN".
    virtual void showMessage(const wchar_t* text) = 0;
};

// Creates the panel's child window of that size at 0, 0 in `parent` (an HWND).
// The receiver is not owned. Native builds return a MemoryPanelWindow
// (platform/memory/memory_panel.h) that records the editor's requests.
std::unique_ptr<PanelWindow> createPanelWindow(void* parent, int32_t width, int32_t height, PanelEvents* events);

// Registers / unregisters the panel window class "KorvalZYNPanel" for a module
// (an HINSTANCE). Register before the first panel window of the module opens.
void registerPanelClass(void* moduleInstance);
void unregisterPanelClass(void* moduleInstance);
