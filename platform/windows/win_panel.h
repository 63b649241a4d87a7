// WinPanel: the editor panel's native child window on Windows, with its back
// buffer, 33 ms timer, mouse and wheel input, dropped files, edit boxes, popup
// menus, file dialogs and message box. GUI thread only.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <vector>

#include "platform/panel_window.h"

class WinPanel final : public PanelWindow {
public:
    WinPanel(HWND parent, int32_t width, int32_t height, PanelEvents* receiver);
    ~WinPanel() override;
    WinPanel(const WinPanel&) = delete;
    WinPanel& operator=(const WinPanel&) = delete;

    void* nativeHandle() override;
    void invalidate() override;
    void invalidateRect(PixelRect rect) override;
    void setMouseCapture(bool capture) override;
    void setCursor(int32_t kind) override;
    void resize(int32_t width, int32_t height) override;
    int32_t popupMenu(const std::vector<MenuItem>& items, int32_t x, int32_t y) override;
    void beginValueEntry(const std::wstring& text, int32_t x, int32_t y, int32_t width, int32_t height) override;
    std::wstring endValueEntry() override;
    void openSearchBox(const std::wstring& text, int32_t x, int32_t y, int32_t width, int32_t height) override;
    std::wstring searchBoxText() override;
    void focusSearchBox() override;
    void closeSearchBox() override;
    std::string chooseFileToOpen(const std::vector<std::string>& extensions) override;
    std::string chooseFileToSave(const std::string& folder, const std::string& suggestedName,
                                 const std::string& extension) override;
    void showMessage(const wchar_t* text) override;

    // The window procedure's per-object handler.
    LRESULT handleMessage(UINT msg, WPARAM wparam, LPARAM lparam);

    PanelEvents* events = nullptr;  // not owned
    HWND hwnd = nullptr;
    HWND entryBox = nullptr;
    HWND searchBox = nullptr;
    HFONT entryFont = nullptr;
    HFONT searchFont = nullptr;
    bool trackingLeave = false;      // a leave notification is pending
    Gdiplus::Bitmap* backBitmap = nullptr;  // over the DIB's pixels, owned
    HDC memDC = nullptr;
    HBITMAP dib = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    int32_t backWidth = 0;
    int32_t backHeight = 0;

private:
    void paintMessage();
    bool createBackBuffer(HDC reference, int32_t width, int32_t height);
    void releaseBackBuffer();
};

// The instance handle given to registerPanelClass, used for every panel
// window and edit box of the module.
HINSTANCE panelModuleInstance();

// Starts GDI+ once per module (thread-safe) and keeps gdiplus.dll loaded.
void startGdiplus();

LRESULT CALLBACK panelWindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK valueEntryProc(HWND box, UINT msg, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK searchBoxProc(HWND box, UINT msg, WPARAM wparam, LPARAM lparam);

// A native popup menu built from the entries (submenus with it); the caller
// destroys it.
HMENU buildPopupMenu(const std::vector<MenuItem>& items);
