// The panel window on Windows. See win_panel.h.
#include "platform/windows/win_panel.h"

#include <commdlg.h>
#include <shellapi.h>
#include <windowsx.h>

#include <mutex>

#include "platform/services.h"

namespace {

// Runs the panel as a native child window and turns its Windows messages into calls on a
// PanelEvents receiver. registerPanelClass has to run before the first panel is created, because
// it stores the module instance and registers the class that window creation looks up. The window
// procedure finds the object through the window's user data and hands the message to
// handleMessage. Painting goes through an off-screen bitmap shared by GDI and GDI+, rebuilt when
// it is missing or has the wrong size. The two edit boxes are subclassed and report back through
// messages posted to the panel.
const wchar_t kClassName[] = L"KorvalZYNPanel";
const wchar_t kOldProc[] = L"old";
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTimerMs = 33;
constexpr UINT kEntryDone = WM_APP;         // wparam 1 accepted, 0 cancelled; lparam the box
constexpr UINT kSearchKey = WM_APP + 1;     // wparam the browser key code; lparam the box

HINSTANCE gModuleInstance = nullptr;

// Mouse positions are signed 16-bit halves of lparam and go negative when a captured mouse is left
// of or above the panel: a low word of 0xFFFB gives -5, where LOWORD would give 65531.
float lparamX(LPARAM lp) {
    return static_cast<float>(GET_X_LPARAM(lp));
}
float lparamY(LPARAM lp) {
    return static_cast<float>(GET_Y_LPARAM(lp));
}

// Character height for an edit box of this pixel height: 13 of every 22.
HFONT boxFont(int32_t boxHeight) {
    // A negative height asks for character height rather than cell height. A 22-pixel box gives
    // -13, and a 33-pixel box gives -429 / 22 = -19, truncated toward zero.
    return CreateFontW(-(13 * boxHeight) / 22, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Segoe UI");
}

// Creates an edit child, routes its messages through `proc` (the previous
// procedure kept in the property "old"), gives it its font, selects all the
// text and focuses it.
HWND createBox(HWND parent, const std::wstring& text, DWORD style, int32_t x, int32_t y, int32_t w, int32_t h,
               WNDPROC proc, HFONT* font) {
    HWND box = CreateWindowExW(0, L"EDIT", text.c_str(), style, x, y, w, h, parent, nullptr, gModuleInstance,
                               nullptr);
    if (!box) return nullptr;
    // The old procedure is stored before the swap below, since `proc` looks it up from the first
    // message it receives.
    SetPropW(box, kOldProc, reinterpret_cast<HANDLE>(GetWindowLongPtrW(box, GWLP_WNDPROC)));
    SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
    *font = boxFont(h);
    // The edit control uses the font without owning it, so the panel keeps the handle and deletes
    // it after the box is destroyed.
    SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(*font), FALSE);
    SendMessageW(box, EM_SETSEL, 0, -1);
    SetFocus(box);
    return box;
}

LRESULT callOld(HWND box, UINT msg, WPARAM wp, LPARAM lp, WNDPROC old) {
    // GetWindowLongPtrW may return a special handle instead of a plain function address, so the
    // old procedure must go through CallWindowProcW. The fallback serves a box whose property is
    // missing.
    return old ? CallWindowProcW(old, box, msg, wp, lp) : DefWindowProcW(box, msg, wp, lp);
}

// `capacity` includes the terminating NUL: 64 returns at most 63 characters, and longer text is
// cut.
std::wstring boxText(HWND box, int capacity) {
    std::vector<wchar_t> buf(static_cast<size_t>(capacity), L'\0');
    int n = GetWindowTextW(box, buf.data(), capacity);
    if (n < 0) n = 0;
    return std::wstring(buf.data(), static_cast<size_t>(n));
}

// A single '&' in a menu marks the next letter as its shortcut, so each one is doubled to show
// literally: "A & B" becomes "A && B".
std::wstring menuText(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size() + 4);
    for (wchar_t c : text) {
        out.push_back(c);
        if (c == L'&') out.push_back(L'&');
    }
    return out;
}

}  // namespace

HINSTANCE panelModuleInstance() {
    return gModuleInstance;
}

void registerPanelClass(void* moduleInstance) {
    gModuleInstance = static_cast<HINSTANCE>(moduleInstance);
    WNDCLASSW wc = {};
    // Without CS_DBLCLKS the second press of a double click would arrive as another
    // WM_LBUTTONDOWN. The class sets no cursor, so Windows does not restore one on each mouse move
    // and the choice made in setCursor stays.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = panelWindowProc;
    wc.hInstance = gModuleInstance;
    wc.lpszClassName = kClassName;
    RegisterClassW(&wc);
}

// Windows refuses to unregister a class that still has windows, so the panels must be destroyed
// first.
void unregisterPanelClass(void* moduleInstance) {
    UnregisterClassW(kClassName, static_cast<HINSTANCE>(moduleInstance));
}

void startGdiplus() {
    static std::once_flag once;
    std::call_once(once, [] {
        Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback, nothing suppressed
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartup(&token, &input, nullptr);
        HMODULE pinned = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, L"gdiplus.dll", &pinned);
    });
}

std::unique_ptr<PanelWindow> createPanelWindow(void* parent, int32_t width, int32_t height, PanelEvents* events) {
    return std::make_unique<WinPanel>(static_cast<HWND>(parent), width, height, events);
}

WinPanel::WinPanel(HWND parent, int32_t width, int32_t height, PanelEvents* receiver) : events(receiver) {
    startGdiplus();
    // WM_NCCREATE stores the handle into `hwnd`.
    CreateWindowExW(WS_EX_ACCEPTFILES, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height,
                    parent, nullptr, gModuleInstance, this);
    // `hwnd` is still null if creation failed. The object then lives on without a window, and
    // methods such as invalidate, popupMenu and beginValueEntry return early.
    if (hwnd) SetTimer(hwnd, kTimerId, kTimerMs, nullptr);
}

WinPanel::~WinPanel() {
    if (hwnd) {
        // With the link cleared, messages raised by DestroyWindow get default handling and no
        // event reaches the receiver during teardown. The WM_NCDESTROY case is bypassed too, so
        // the handles are reset here by hand.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        DestroyWindow(hwnd);  // the edit boxes and the timer go with it
        hwnd = nullptr;
    }
    entryBox = nullptr;
    searchBox = nullptr;
    if (searchFont) DeleteObject(searchFont);
    searchFont = nullptr;
    // Normally released by endValueEntry already; never leak it.
    if (entryFont) DeleteObject(entryFont);
    entryFont = nullptr;
    releaseBackBuffer();
}

LRESULT CALLBACK panelWindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
    // WM_NCCREATE carries the object pointer given to CreateWindowExW. Storing it before the
    // lookup below lets this message and the later creation messages reach the object; a message
    // that comes earlier finds no panel and gets default handling.
    if (msg == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* panel = static_cast<WinPanel*>(cs->lpCreateParams);
        if (panel) {
            panel->hwnd = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(panel));
        }
    }
    auto* panel = reinterpret_cast<WinPanel*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!panel) return DefWindowProcW(hwnd, msg, wparam, lparam);
    return panel->handleMessage(msg, wparam, lparam);
}

LRESULT WinPanel::handleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    const bool shift = (GET_KEYSTATE_WPARAM(wp) & MK_SHIFT) != 0;
    const bool ctrl = (GET_KEYSTATE_WPARAM(wp) & MK_CONTROL) != 0;
    switch (msg) {
    case WM_PAINT:
        paintMessage();
        return 0;
    case WM_ERASEBKGND:
        // Claims the background is erased, which avoids flicker: paintMessage copies finished
        // pixels over the area.
        return 1;
    case WM_TIMER:
        if (events) events->tick();
        return 0;
    case WM_MOUSEMOVE:
        // Leave tracking is one-shot: Windows cancels it once WM_MOUSELEAVE is sent. That case
        // clears the flag, so the next move into the panel arms it again.
        if (!trackingLeave) {
            TRACKMOUSEEVENT t = {};
            t.cbSize = sizeof t;
            t.dwFlags = TME_LEAVE;
            t.hwndTrack = hwnd;
            t.dwHoverTime = 0;
            TrackMouseEvent(&t);
            trackingLeave = true;
        }
        if (events) events->mouseMove(lparamX(lp), lparamY(lp), shift);
        return 0;
    case WM_LBUTTONDOWN:
        if (events) events->mouseDown(lparamX(lp), lparamY(lp), shift, ctrl, false);
        return 0;
    case WM_LBUTTONDBLCLK:
        // This message replaces the second WM_LBUTTONDOWN, so a double click reaches the receiver
        // as down, up, down with the last flag true, up.
        if (events) events->mouseDown(lparamX(lp), lparamY(lp), shift, ctrl, true);
        return 0;
    case WM_LBUTTONUP:
        if (events) events->mouseUp(lparamX(lp), lparamY(lp));
        return 0;
    case WM_CAPTURECHANGED:
        if (events) events->mouseUp(lparamX(lp), lparamY(lp));
        return 0;
    case WM_RBUTTONDOWN:
        if (events) events->rightClick(lparamX(lp), lparamY(lp));
        return 0;
    case WM_MOUSEWHEEL: {
        // Wheel messages carry screen coordinates, unlike the other mouse messages, so they are
        // converted first. One notch is 120 units: a delta of -240 gives -2.0 and a fine step of
        // 60 gives 0.5.
        POINT pt = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ScreenToClient(hwnd, &pt);
        const float notches = static_cast<float>(GET_WHEEL_DELTA_WPARAM(wp)) / 120.0f;
        if (events) events->wheel(static_cast<float>(pt.x), static_cast<float>(pt.y), notches, shift);
        return 0;
    }
    case WM_DROPFILES: {
        HDROP drop = reinterpret_cast<HDROP>(wp);
        // Ask for the first file's exact length so a long path is never cut.
        const UINT len = DragQueryFileW(drop, 0, nullptr, 0);
        // `len` leaves out the NUL, hence the extra element. Only the file at index 0 is reported
        // when several are dropped.
        if (len > 0) {
            std::vector<wchar_t> buf(static_cast<size_t>(len) + 1, L'\0');
            const UINT got = DragQueryFileW(drop, 0, buf.data(), len + 1);
            if (got > 0 && events) events->fileDropped(winWideToUtf8(std::wstring(buf.data(), got)));
        }
        // Frees the memory Windows allocated for the drop, so it has to run even when no name was
        // read or there is no receiver.
        DragFinish(drop);
        return 0;
    }
    case WM_MOUSELEAVE:
        trackingLeave = false;
        if (events) events->mouseLeave();
        return 0;
    case kEntryDone:
        // The handle comparison discards messages still queued from a box that was ended or
        // replaced, such as the focus loss that follows an accepted entry.
        if (entryBox && reinterpret_cast<HWND>(lp) == entryBox && events) events->textEntryFinished(wp != 0);
        return 0;
    case kSearchKey:
        if (searchBox && reinterpret_cast<HWND>(lp) == searchBox && events)
            events->browserKey(static_cast<int32_t>(wp));
        return 0;
    case WM_NCDESTROY: {
        // The window is going (possibly with its parent): forget its handles.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // When the parent takes the window down, the object outlives it. The null `hwnd` makes
        // later calls and the destructor skip the window, while the copy serves the default
        // handling below. Fonts and back buffer stay for the destructor.
        HWND self = hwnd;
        hwnd = nullptr;
        entryBox = nullptr;
        searchBox = nullptr;
        return DefWindowProcW(self, msg, wp, lp);
    }
    default:
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

void WinPanel::paintMessage() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client = {};
    GetClientRect(hwnd, &client);
    const int32_t w = client.right - client.left;
    const int32_t h = client.bottom - client.top;
    if (w < 1 || h < 1 || !dc) {
        EndPaint(hwnd, &ps);
        return;
    }
    // The receiver is told when the bitmap is new, because nothing from earlier paints is left in
    // it and the whole panel must be drawn.
    const bool full = !backBitmap || backWidth != w || backHeight != h;
    if (full) {
        releaseBackBuffer();
        if (!createBackBuffer(dc, w, h)) {
            EndPaint(hwnd, &ps);
            return;
        }
    }
    PixelRect changed;
    {
        // The inner scope destroys the Graphics object, finishing its drawing, before BitBlt reads
        // the same pixels.
        Gdiplus::Graphics graphics(backBitmap);
        if (events) changed = events->paint(graphics, full);
    }
    const RECT& u = ps.rcPaint;
    BitBlt(dc, u.left, u.top, u.right - u.left, u.bottom - u.top, memDC, u.left, u.top, SRCCOPY);
    EndPaint(hwnd, &ps);
    // BitBlt covered only the area Windows asked for, but the receiver may have redrawn more. If
    // that area ends at x = 100 and the change spans 90 to 110, the change is invalidated and a
    // later WM_PAINT copies the rest. A zero width means nothing changed.
    const bool inside = changed.x >= u.left && changed.y >= u.top && changed.x + changed.width <= u.right &&
                        changed.y + changed.height <= u.bottom;
    if (changed.width > 0 && !inside) invalidateRect(changed);
}

bool WinPanel::createBackBuffer(HDC reference, int32_t width, int32_t height) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib = CreateDIBSection(reference, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dib || !bits) {
        if (dib) DeleteObject(dib);
        dib = nullptr;
        return false;
    }
    memDC = CreateCompatibleDC(reference);
    if (!memDC) {
        DeleteObject(dib);
        dib = nullptr;
        return false;
    }
    // The DC's original bitmap is kept because it must be selected back before the DIB can be
    // deleted.
    oldBitmap = SelectObject(memDC, dib);
    // Wraps the DIB's memory without copying it, so what GDI+ draws is what BitBlt reads from
    // `memDC`. Rows of 32-bit pixels need no padding: a width of 300 gives a stride of 1200 bytes.
    backBitmap = new Gdiplus::Bitmap(width, height, 4 * width, PixelFormat32bppPARGB, static_cast<BYTE*>(bits));
    backWidth = width;
    backHeight = height;
    return true;
}

// The order matters: the GDI+ bitmap points into the DIB's pixels and goes first, then the DIB is
// deselected and deleted. Calling this with no buffer, or a second time, does nothing.
void WinPanel::releaseBackBuffer() {
    delete backBitmap;
    backBitmap = nullptr;
    if (memDC) {
        if (oldBitmap) SelectObject(memDC, oldBitmap);
        DeleteDC(memDC);
    }
    memDC = nullptr;
    oldBitmap = nullptr;
    if (dib) DeleteObject(dib);
    dib = nullptr;
    backWidth = 0;
    backHeight = 0;
}

void* WinPanel::nativeHandle() {
    return hwnd;
}

void WinPanel::invalidate() {
    if (hwnd) InvalidateRect(hwnd, nullptr, FALSE);
}

void WinPanel::invalidateRect(PixelRect rect) {
    if (!hwnd) return;
    // The right and bottom edges are exclusive: x = 10 with width 5 gives 10 to 15 and covers
    // pixels 10 to 14.
    RECT r = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    InvalidateRect(hwnd, &r, FALSE);
}

// Capture is released only if this panel holds it, so another window's capture is not cancelled.
void WinPanel::setMouseCapture(bool capture) {
    if (!hwnd) return;
    if (capture)
        SetCapture(hwnd);
    else if (GetCapture() == hwnd)
        ReleaseCapture();
}

void WinPanel::setCursor(int32_t kind) {
    LPCWSTR id = IDC_ARROW;
    switch (kind) {
    case 1: id = IDC_HAND; break;
    case 2: id = IDC_CROSS; break;
    case 3: id = IDC_SIZEWE; break;
    case 4: id = IDC_SIZEALL; break;
    default: break;
    }
    SetCursor(LoadCursorW(nullptr, id));
}

void WinPanel::resize(int32_t width, int32_t height) {
    // Dropping the buffer makes the next paint a full one, even if the new size equals the old.
    releaseBackBuffer();
    if (hwnd) SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

HMENU buildPopupMenu(const std::vector<MenuItem>& items) {
    HMENU menu = CreatePopupMenu();
    if (!menu) return nullptr;
    for (const MenuItem& item : items) {
        if (item.separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        if (item.disabled) flags |= MF_GRAYED;
        if (item.checked) flags |= MF_CHECKED;
        if (item.columnBreak) flags |= MF_MENUBARBREAK;
        const std::wstring text = menuText(item.text);
        if (!item.children.empty()) {
            // A submenu that was attached belongs to its parent and is destroyed with it; one that
            // could not be attached must be destroyed here. An entry with children does not use
            // its id.
            HMENU sub = buildPopupMenu(item.children);
            if (sub && !AppendMenuW(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str()))
                DestroyMenu(sub);
        } else {
            AppendMenuW(menu, flags, static_cast<UINT_PTR>(static_cast<UINT>(item.id)), text.c_str());
        }
    }
    return menu;
}

int32_t WinPanel::popupMenu(const std::vector<MenuItem>& items, int32_t x, int32_t y) {
    if (!hwnd) return 0;
    HMENU menu = buildPopupMenu(items);
    if (!menu) return 0;
    POINT pt = {x, y};
    ClientToScreen(hwnd, &pt);
    // Blocks until the menu closes. TPM_RETURNCMD makes the call return the chosen id, or 0 when
    // nothing was chosen, so an entry with id 0 looks like a cancelled menu.
    const int32_t chosen = static_cast<int32_t>(TrackPopupMenu(menu, TPM_RETURNCMD, pt.x, pt.y, 0, hwnd, nullptr));
    DestroyMenu(menu);
    return chosen;
}

LRESULT CALLBACK valueEntryProc(HWND box, UINT msg, WPARAM wp, LPARAM lp) {
    // Read before the switch because WM_NCDESTROY removes the property, yet that message must
    // still reach the old procedure.
    WNDPROC old = reinterpret_cast<WNDPROC>(GetPropW(box, kOldProc));
    switch (msg) {
    case WM_KILLFOCUS:
        // Losing focus counts as cancelling. The message is posted, not sent, so the receiver can
        // destroy the box after this procedure has returned.
        PostMessageW(GetParent(box), kEntryDone, 0, reinterpret_cast<LPARAM>(box));
        break;
    case WM_NCDESTROY:
        RemovePropW(box, kOldProc);
        break;
    case WM_GETDLGCODE:
        // Claims every key, so that a dialog-style message loop in the host does not take Enter,
        // Escape or Tab for itself.
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (wp == VK_RETURN || wp == VK_ESCAPE) {
            PostMessageW(GetParent(box), kEntryDone, wp == VK_RETURN ? 1 : 0, reinterpret_cast<LPARAM>(box));
            return 0;
        }
        break;
    case WM_CHAR:
        // Enter and Escape also arrive as characters 13 and 27; passed on, they would make a
        // single-line edit box beep.
        if (wp == 13 || wp == 27) return 0;
        break;
    default:
        break;
    }
    return callOld(box, msg, wp, lp, old);
}

LRESULT CALLBACK searchBoxProc(HWND box, UINT msg, WPARAM wp, LPARAM lp) {
    WNDPROC old = reinterpret_cast<WNDPROC>(GetPropW(box, kOldProc));
    switch (msg) {
    case WM_NCDESTROY:
        RemovePropW(box, kOldProc);
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_KEYDOWN: {
        // Translates navigation keys to the codes 1 to 6 that browserKey receives. Other keys
        // leave 0 and go on to the edit control, so typing works as usual. Unlike the value box,
        // this one does not report focus loss.
        int code = 0;
        switch (wp) {
        case VK_UP: code = 1; break;
        case VK_DOWN: code = 2; break;
        case VK_RETURN: code = 3; break;
        case VK_ESCAPE: code = 4; break;
        case VK_PRIOR: code = 5; break;
        case VK_NEXT: code = 6; break;
        default: break;
        }
        if (code) {
            PostMessageW(GetParent(box), kSearchKey, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(box));
            return 0;
        }
        break;
    }
    case WM_CHAR:
        if (wp == 13 || wp == 27) return 0;
        break;
    default:
        break;
    }
    return callOld(box, msg, wp, lp, old);
}

void WinPanel::beginValueEntry(const std::wstring& text, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (entryBox) endValueEntry();  // replaced silently: no notification for the old box
    if (!hwnd) return;
    entryBox = createBox(hwnd, text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_CENTER, x, y, width,
                         height, valueEntryProc, &entryFont);
}

std::wstring WinPanel::endValueEntry() {
    if (!entryBox) return std::wstring();
    HWND box = entryBox;
    entryBox = nullptr;  // the focus loss of the destroyed box is then ignored
    std::wstring text = boxText(box, 64);
    // The text has been read by now, and the font is deleted only after the box that uses it is
    // gone.
    DestroyWindow(box);
    if (entryFont) DeleteObject(entryFont);
    entryFont = nullptr;
    return text;
}

void WinPanel::openSearchBox(const std::wstring& text, int32_t x, int32_t y, int32_t width, int32_t height) {
    closeSearchBox();
    if (!hwnd) return;
    searchBox = createBox(hwnd, text, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, x, y, width, height,
                          searchBoxProc, &searchFont);
}

std::wstring WinPanel::searchBoxText() {
    if (!searchBox) return std::wstring();
    return boxText(searchBox, 80);
}

void WinPanel::focusSearchBox() {
    if (searchBox && GetFocus() != searchBox) SetFocus(searchBox);
}

void WinPanel::closeSearchBox() {
    if (!searchBox) return;
    HWND box = searchBox;
    // Cleared before the window is destroyed, so key messages still queued from this box no longer
    // match in handleMessage.
    searchBox = nullptr;
    DestroyWindow(box);
    if (searchFont) DeleteObject(searchFont);
    searchFont = nullptr;
}

std::string WinPanel::chooseFileToOpen(const std::vector<std::string>& extensions) {
    std::wstring pattern;
    for (const std::string& ext : extensions) {
        if (!pattern.empty()) pattern += L';';
        pattern += L"*." + winUtf8ToWide(ext);
    }
    if (pattern.empty()) pattern = L"*.*";
    // The dialog expects pairs of label and pattern, each ended by a NUL, with one more NUL
    // closing the list. The pattern serves as its own label: "wav" and "mp3" give "*.wav;*.mp3"
    // twice.
    std::wstring filter = pattern;
    filter.push_back(L'\0');
    filter += pattern;
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    std::vector<wchar_t> file(1024, L'\0');
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = 1024;
    ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST;
    // Cancelling and failing, including a path too long for the buffer, both give an empty string.
    if (!GetOpenFileNameW(&ofn)) return std::string();
    file[1023] = 0;
    return winWideToUtf8(file.data());
}

std::string WinPanel::chooseFileToSave(const std::string& folder, const std::string& suggestedName,
                                       const std::string& extension) {
    const std::wstring ext = winUtf8ToWide(extension);
    std::wstring filter = L"*." + ext;
    filter.push_back(L'\0');
    filter += L"*." + ext;
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    std::vector<wchar_t> file(1024, L'\0');
    const std::wstring name = winUtf8ToWide(suggestedName);
    // Stops at 1023 characters so the last element stays NUL; a longer suggestion is cut.
    for (size_t i = 0; i < name.size() && i < 1023; ++i) file[i] = name[i];
    const std::wstring start = winUtf8ToWide(folder);
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hwnd;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = 1024;
    ofn.lpstrInitialDir = start.empty() ? nullptr : start.c_str();
    // Windows appends this extension when the typed name has none.
    ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameW(&ofn)) return std::string();
    file[1023] = 0;
    return winWideToUtf8(file.data());
}

void WinPanel::showMessage(const wchar_t* text) {
    // Blocks until dismissed. Null text shows an empty message, and without a window the box
    // simply has no owner.
    MessageBoxW(hwnd, text ? text : L"", L"KorvalZYN", MB_OK);
}
