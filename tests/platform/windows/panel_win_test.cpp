// WinPanel driven by a recording PanelEvents inside a real top-level window
// (Wine with a virtual X display): paints and the back buffer, the timer,
// mouse, wheel, key and drop messages, popup menus, the two edit boxes,
// dialogs and the message box.
#include <gtest/gtest.h>

#include "platform/windows/win_panel.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "tests/support/test_parent_window_win.h"

namespace {

// One recorded callback. The tag in what decides which other fields mean something: flag is the
// double-click bit for "down" and the accepted bit for "entry", and code is set just for "key".
// Fields that a callback does not fill keep their zero defaults.
struct Call {
    explicit Call(std::string w, float px = 0, float py = 0, float n = 0) : what(std::move(w)), x(px), y(py), notches(n) {}
    std::string what;
    float x = 0, y = 0, notches = 0;
    bool shift = false, ctrl = false, flag = false;
    int code = 0;
    std::string path;
};

// Stands in for the editor behind a panel. Paints and ticks are kept apart from calls because they
// turn up whenever messages are pumped; mixed in, they would upset the tests that check the exact
// number and order of input events.
class RecordingEvents : public PanelEvents {
public:
    struct Paint {
        bool full;
    };
    // Not emptied by take(), so a test that wants to know about new paints notes the size first
    // and compares afterwards.
    std::vector<Paint> paints;
    std::vector<Call> calls;
    int ticks = 0;
    // What the next paints draw and report.
    Gdiplus::Color fillColor{255, 255, 0, 0};
    // Serves two purposes: the area a partial paint fills and the changed area that every paint
    // reports back to the panel. A width of 0 makes a partial paint draw nothing.
    PixelRect fillRect{0, 0, 0, 0};

    PixelRect paint(Gdiplus::Graphics& g, bool full) override {
        paints.push_back(Paint{full});
        Gdiplus::SolidBrush brush(fillColor);
        if (full) {
            // Larger than any panel used here; the graphics object clips the fill to its own
            // surface, so the whole buffer gets the colour whatever its size.
            g.FillRectangle(&brush, 0, 0, 10000, 10000);
        } else if (fillRect.width > 0) {
            g.FillRectangle(&brush, fillRect.x, fillRect.y, fillRect.width, fillRect.height);
        }
        return fillRect;
    }
    void tick() override { ++ticks; }
    void mouseDown(float x, float y, bool shift, bool ctrl, bool dbl) override {
        Call c{"down", x, y};
        c.shift = shift, c.ctrl = ctrl, c.flag = dbl;
        calls.push_back(c);
    }
    void mouseMove(float x, float y, bool shift) override {
        Call c{"move", x, y};
        c.shift = shift;
        calls.push_back(c);
    }
    // Records the event first and then, if a test armed releaseOnUp, gives up the capture from
    // inside the callback. That release calls mouseUp again before this call returns, so the outer
    // entry comes first in calls.
    void mouseUp(float x, float y) override {
        calls.push_back(Call{"up", x, y});
        if (releaseOnUp) {
            PanelWindow* w = releaseOnUp;
            // Cleared before the release because setMouseCapture(false) re-enters this method; the
            // nested call then finds null and just records itself.
            releaseOnUp = nullptr;
            w->setMouseCapture(false);
        }
    }
    PanelWindow* releaseOnUp = nullptr;  // release the capture in the next mouseUp, as an editor does
    void mouseLeave() override { calls.push_back(Call{"leave"}); }
    void rightClick(float x, float y) override { calls.push_back(Call{"right", x, y}); }
    void wheel(float x, float y, float notches, bool shift) override {
        Call c{"wheel", x, y, notches};
        c.shift = shift;
        calls.push_back(c);
    }
    void fileDropped(const std::string& path) override {
        Call c{"drop"};
        c.path = path;
        calls.push_back(c);
    }
    void textEntryFinished(bool accepted) override {
        Call c{"entry"};
        c.flag = accepted;
        calls.push_back(c);
    }
    void browserKey(int32_t code) override {
        Call c{"key"};
        c.code = code;
        calls.push_back(c);
    }
    // Hands over what was recorded since the last call and starts afresh. Tests also call it and
    // drop the result, to discard events from their own setup. The clear() is there because a
    // moved-from vector has no guaranteed content.
    std::vector<Call> take() {
        auto c = std::move(calls);
        calls.clear();
        return c;
    }
};

// Runs the message loop for about `ms` milliseconds.
void pump(int ms) {
    // The sum may wrap around, which the signed difference below allows for. Started at 0xFFFFFFF0
    // with 400 ms, end becomes 0x180, and 0x180 - 0xFFFFFFF0 is again 400.
    const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
    for (;;) {
        MSG msg;
        // The queue is emptied before the time is checked, so even pump(0) delivers what is
        // already waiting.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const LONG left = static_cast<LONG>(end - GetTickCount());
        if (left <= 0) break;
        // Sleeps until new input arrives or the remaining time is over. QS_ALLINPUT includes timer
        // messages, so the panel's ticks wake the loop instead of waiting for its end.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
    }
}

// Delivers pending posted and sent messages without waiting.
void drain() {
    MSG msg;
    // PeekMessageW also produces paint and timer messages that are due, so a drain can add paints
    // and ticks besides the events a test is after.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Reads a pixel straight from the back buffer's memory, so a test can tell what was drawn from
// what reached the screen. Rows are taken as top-down and 32 bits per pixel without padding: (199,
// 149) in a 200 x 150 buffer is index 149 * 200 + 199 = 29999, the last one. The coordinates are
// not checked, so they must lie inside the buffer.
uint32_t backPixel(const WinPanel& p, int x, int y) {
    DIBSECTION ds = {};
    // GetObjectW fills a whole DIBSECTION just for a DIB section; for any other bitmap it returns
    // a smaller size. The value returned on failure has an alpha of 0xDE, so it cannot equal the
    // opaque colours the tests expect.
    if (!p.dib || GetObjectW(p.dib, sizeof ds, &ds) != sizeof ds || !ds.dsBm.bmBits) return 0xDEADBEEF;
    return static_cast<const uint32_t*>(ds.dsBm.bmBits)[y * p.backWidth + x] ;
}

// One host window for the whole suite: destroying a top-level window under
// Wine's X11 driver waits for the window manager, so it is made only once.
HWND makeHost() { return createTestParentWindow(L"KorvalZYNTestHost", L"host", 40, 40, 400, 300, true); }

// Gives each test its own 200 x 150 panel inside the shared host window. The tests act through the
// PanelWindow interface or by sending window messages, then look at the recorded events and at the
// WinPanel fields behind the interface.
class PanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        host = makeHost();
    }
    static void TearDownTestSuite() {
        if (host) DestroyWindow(host);
        host = nullptr;
    }

    void SetUp() override {
        parent = host;
        ASSERT_NE(parent, nullptr);
        window = createPanelWindow(parent, 200, 150, &events);
        ASSERT_NE(window, nullptr);
        panel = static_cast<WinPanel*>(window.get());
        hwnd = static_cast<HWND>(window->nativeHandle());
        ASSERT_NE(hwnd, nullptr);
        // Sends the pending WM_PAINT at once instead of leaving it to the queue. Tests therefore
        // start with the first full paint done and the back buffer filled with red.
        UpdateWindow(hwnd);
        drain();
    }

    // The panel goes first, while its events object and its parent still exist. The final drain
    // delivers messages that are still queued, so that they do not show up in the next test.
    void TearDown() override {
        window.reset();
        // Spares the shared host, which later tests still need; a different parent put here by a
        // test is destroyed with it.
        if (parent && parent != host) DestroyWindow(parent);
        // A test that stops at a failed assertion may leave the mouse captured, which would change
        // what the capture test sees.
        if (GetCapture()) ReleaseCapture();
        drain();
    }

    static HWND host;
    // Declared before window, so it is destroyed after it; the panel holds a pointer to this
    // object and can call it for as long as it lives.
    RecordingEvents events;
    HWND parent = nullptr;
    std::unique_ptr<PanelWindow> window;
    WinPanel* panel = nullptr;
    HWND hwnd = nullptr;
};

HWND PanelTest::host = nullptr;

TEST_F(PanelTest, WindowClassAndStyle) {
    wchar_t cls[64] = {};
    GetClassNameW(hwnd, cls, 64);
    EXPECT_STREQ(cls, L"KorvalZYNPanel");
    EXPECT_EQ(GetParent(hwnd), parent);
    // This style makes Windows send WM_DROPFILES to the panel when files are dropped on it.
    EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    // Keeps the panel's painting out of its child windows; without it a repaint would draw over an
    // open edit box.
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
    WNDCLASSW wc = {};
    ASSERT_TRUE(GetClassInfoW(GetModuleHandleW(nullptr), L"KorvalZYNPanel", &wc));
    // Windows sends WM_LBUTTONDBLCLK just to classes with this style. The mouse test sends that
    // message by hand and would not notice if the style were lost.
    EXPECT_TRUE(wc.style & CS_DBLCLKS);
    // With a class cursor, the default handling of mouse movement would put that cursor back and
    // undo setCursor.
    EXPECT_EQ(wc.hCursor, nullptr);
    // No background brush means Windows does not erase the window before a paint, which would show
    // as flicker.
    EXPECT_EQ(wc.hbrBackground, nullptr);
    RECT r;
    GetClientRect(hwnd, &r);
    EXPECT_EQ(r.right, 200);
    EXPECT_EQ(r.bottom, 150);
}

TEST_F(PanelTest, FirstPaintIsFullAndLandsInTheBackBuffer) {
    ASSERT_FALSE(events.paints.empty());
    // Looks at the front entry, since it is the very first paint that must be full; it took place
    // in SetUp.
    EXPECT_TRUE(events.paints.front().full);
    EXPECT_EQ(panel->backWidth, 200);
    EXPECT_EQ(panel->backHeight, 150);
    // Opaque red in premultiplied ARGB.
    EXPECT_EQ(backPixel(*panel, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(backPixel(*panel, 199, 149), 0xFFFF0000u);
    // And it reached the window.
    HDC dc = GetDC(hwnd);
    EXPECT_EQ(GetPixel(dc, 100, 75), RGB(255, 0, 0));
    ReleaseDC(hwnd, dc);
}

TEST_F(PanelTest, PartialPaintChangesOnlyItsArea) {
    const size_t before = events.paints.size();
    events.fillColor = Gdiplus::Color(255, 0, 0, 255);
    // Covers x from 20 to 59 and y from 30 to 39. The pixels read below sit on both sides of that
    // edge: (59, 39) is the last one inside, while (60, 39) and (19, 30) are just outside and must
    // still be red.
    events.fillRect = {20, 30, 40, 10};
    window->invalidateRect({20, 30, 40, 10});
    UpdateWindow(hwnd);
    ASSERT_EQ(events.paints.size(), before + 1);
    EXPECT_FALSE(events.paints.back().full);
    EXPECT_EQ(backPixel(*panel, 20, 30), 0xFF0000FFu);
    EXPECT_EQ(backPixel(*panel, 59, 39), 0xFF0000FFu);
    EXPECT_EQ(backPixel(*panel, 60, 39), 0xFFFF0000u);
    EXPECT_EQ(backPixel(*panel, 19, 30), 0xFFFF0000u);
    HDC dc = GetDC(hwnd);
    // GetPixel returns a COLORREF with red in the lowest byte, whereas the back buffer holds ARGB
    // values, so the same blue is written as RGB(0, 0, 255) here and as 0xFF0000FF above.
    EXPECT_EQ(GetPixel(dc, 25, 35), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 100, 100), RGB(255, 0, 0));
    ReleaseDC(hwnd, dc);
    // A change inside the update rectangle asks for nothing more.
    RECT u;
    EXPECT_FALSE(GetUpdateRect(hwnd, &u, FALSE));
}

TEST_F(PanelTest, ChangeOutsideTheUpdateAreaIsInvalidatedAgain) {
    events.fillColor = Gdiplus::Color(255, 0, 255, 0);
    events.fillRect = {150, 100, 30, 30};  // drawn outside the invalidated area
    // Asks for a repaint of the top left corner while paint() reports a change at 150, 100. The
    // panel must invalidate that reported area itself, or the new pixels would stay in the back
    // buffer unseen.
    window->invalidateRect({0, 0, 10, 10});
    UpdateWindow(hwnd);
    RECT u = {};
    ASSERT_TRUE(GetUpdateRect(hwnd, &u, FALSE));
    // The reported area runs from 150 to 180 and from 100 to 130. Inequalities are used because
    // the update rectangle has to contain it but may be larger.
    EXPECT_LE(u.left, 150);
    EXPECT_LE(u.top, 100);
    EXPECT_GE(u.right, 180);
    EXPECT_GE(u.bottom, 130);
    // The next partial paint draws and reports nothing. The green read below must therefore come
    // from the back buffer that the previous paint filled, and no further invalidation follows.
    events.fillRect = {0, 0, 0, 0};
    UpdateWindow(hwnd);
    HDC dc = GetDC(hwnd);
    EXPECT_EQ(GetPixel(dc, 160, 110), RGB(0, 255, 0));
    ReleaseDC(hwnd, dc);
}

TEST_F(PanelTest, ResizeMakesTheNextPaintFull) {
    window->resize(120, 80);
    EXPECT_EQ(panel->backWidth, 0) << "the back buffer is released at once";
    window->invalidate();
    UpdateWindow(hwnd);
    ASSERT_FALSE(events.paints.empty());
    EXPECT_TRUE(events.paints.back().full);
    EXPECT_EQ(panel->backWidth, 120);
    EXPECT_EQ(panel->backHeight, 80);
    // Same size as before, so the back buffer is kept and this paint is a partial one.
    window->invalidate();
    UpdateWindow(hwnd);
    EXPECT_FALSE(events.paints.back().full);
    // A size change from outside is noticed by the next paint too.
    SetWindowPos(hwnd, nullptr, 0, 0, 90, 60, SWP_NOMOVE | SWP_NOZORDER);
    window->invalidate();
    UpdateWindow(hwnd);
    EXPECT_TRUE(events.paints.back().full);
    EXPECT_EQ(panel->backWidth, 90);
}

TEST_F(PanelTest, ZeroSizedWindowIsNotPainted) {
    window->resize(0, 0);
    // Counted after the resize, so that a paint caused by the resize itself does not matter here.
    const size_t before = events.paints.size();
    window->invalidate();
    UpdateWindow(hwnd);
    // UpdateWindow may have nothing to send for an empty client area; pumping also catches a paint
    // that would arrive through the queue.
    pump(20);
    EXPECT_EQ(events.paints.size(), before);
}

TEST_F(PanelTest, TimerTicksAbout30TimesASecond) {
    events.ticks = 0;
    // 400 ms at 30 ticks a second is about 12 ticks. The upper limit of 16 leaves room for the
    // pump running over, and the lower one is generous for slow machines.
    pump(400);
    EXPECT_GE(events.ticks, 3);  // a loaded machine may run late
    EXPECT_LE(events.ticks, 16);
}

TEST_F(PanelTest, MouseMessagesReachTheEvents) {
    events.take();
    // SendMessageW calls the window procedure directly, so the events arrive in exactly this order
    // and need no pumping. The modifier keys are taken from the message's flags, not from the real
    // keyboard.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(10, 20));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(11, 21));
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(10, 20));
    SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON | MK_CONTROL, MAKELPARAM(10, 20));
    // Coordinates are signed 16-bit halves of the parameter. -5 travels as 0xFFFB and must come
    // back as -5; read as unsigned it would be 65531.
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(-5 & 0xFFFF, -7 & 0xFFFF));
    EXPECT_TRUE(panel->trackingLeave) << "a leave notification was asked for";
    SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(30, 40));
    SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    auto c = events.take();
    // Seven messages were sent, but more entries are tolerated before the last one: the checks
    // below look at the first six and at the final "leave".
    ASSERT_GE(c.size(), 7u);
    EXPECT_EQ(c[0].what, "down");
    EXPECT_EQ(c[0].x, 10.0f);
    EXPECT_EQ(c[0].y, 20.0f);
    EXPECT_TRUE(c[0].shift);
    EXPECT_FALSE(c[0].ctrl);
    EXPECT_FALSE(c[0].flag);
    EXPECT_EQ(c[1].what, "up");
    EXPECT_EQ(c[1].x, 11.0f);
    EXPECT_EQ(c[1].y, 21.0f);
    EXPECT_EQ(c[2].what, "down");
    EXPECT_TRUE(c[2].ctrl);
    EXPECT_FALSE(c[2].flag);
    EXPECT_EQ(c[3].what, "down");
    EXPECT_TRUE(c[3].flag) << "the second press of a double click";
    EXPECT_EQ(c[4].what, "move");
    EXPECT_EQ(c[4].x, -5.0f) << "captured pointer left of the window";
    EXPECT_EQ(c[4].y, -7.0f);
    EXPECT_TRUE(c[4].shift);
    EXPECT_EQ(c[5].what, "right");
    EXPECT_EQ(c[5].x, 30.0f);
    EXPECT_EQ(c.back().what, "leave");
    EXPECT_FALSE(panel->trackingLeave);
}

TEST_F(PanelTest, WheelUsesClientCoordinatesAndNotches) {
    // Unlike the other mouse messages, WM_MOUSEWHEEL carries screen coordinates. The point is
    // converted here so that the panel has to convert it back to 50, 60.
    POINT screen = {50, 60};
    ClientToScreen(hwnd, &screen);
    events.take();
    // The high word is a signed distance where 120 is one notch: -120 gives -1, 30 gives 0.25 and
    // 240 gives 2. Reading it as unsigned would turn scrolling down into a huge scroll up.
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-120)), MAKELPARAM(screen.x, screen.y));
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 30), MAKELPARAM(screen.x, screen.y));
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), MAKELPARAM(screen.x, screen.y));
    auto c = events.take();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].what, "wheel");
    EXPECT_EQ(c[0].x, 50.0f);
    EXPECT_EQ(c[0].y, 60.0f);
    EXPECT_EQ(c[0].notches, -1.0f);
    EXPECT_TRUE(c[0].shift);
    EXPECT_EQ(c[1].notches, 0.25f) << "a high-resolution wheel gives fractions";
    EXPECT_FALSE(c[1].shift);
    EXPECT_EQ(c[2].notches, 2.0f);
}

TEST_F(PanelTest, CaptureAndItsLossEndTheGesture) {
    events.take();
    window->setMouseCapture(true);
    EXPECT_EQ(GetCapture(), hwnd);
    // Windows tells a window about its lost capture with a message that has no pointer position.
    // The panel reports it as mouseUp at 0, 0, so an editor in the middle of a drag still learns
    // that the drag is over.
    window->setMouseCapture(false);
    EXPECT_EQ(GetCapture(), nullptr);
    auto c = events.take();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].what, "up");
    EXPECT_EQ(c[0].x, 0.0f);
    EXPECT_EQ(c[0].y, 0.0f);

    // An editor that releases the capture while handling the button's release
    // sees mouseUp twice: with the position, then re-entrantly with 0, 0.
    window->setMouseCapture(true);
    events.releaseOnUp = window.get();
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(33, 44));
    c = events.take();
    // Exactly two: a third entry would mean that the nested release had started yet another round.
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].x, 33.0f);
    EXPECT_EQ(c[0].y, 44.0f);
    EXPECT_EQ(c[1].what, "up");
    EXPECT_EQ(c[1].x, 0.0f);
    EXPECT_EQ(GetCapture(), nullptr);

    // Releasing while another window holds the capture leaves it there.
    SetCapture(parent);
    // A bare ReleaseCapture would also take the capture from the parent, since both windows belong
    // to this thread. The panel has to check that it holds the capture itself.
    window->setMouseCapture(false);
    EXPECT_EQ(GetCapture(), parent);
    ReleaseCapture();
}

TEST_F(PanelTest, CursorKinds) {
    const struct {
        int kind;
        LPCWSTR id;
    } kinds[] = {{0, IDC_ARROW}, {1, IDC_HAND}, {2, IDC_CROSS}, {3, IDC_SIZEWE}, {4, IDC_SIZEALL}, {9, IDC_ARROW},
                 {-1, IDC_ARROW}};
    for (const auto& k : kinds) {
        window->setCursor(k.kind);
        // System cursors are shared, so loading one again yields the same handle and comparing
        // handles is enough.
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, k.id)) << k.kind;
    }
}

// Builds an HDROP in global memory as the shell would for a drop of `files`.
HDROP makeDrop(const std::vector<std::wstring>& files) {
    // Counts one terminator for each name and one more that ends the list. Two names of 8
    // characters need 1 + 9 + 9 = 19 characters; an empty list still needs its one.
    size_t chars = 1;
    for (const auto& f : files) chars += f.size() + 1;
    // The zero fill supplies all terminators, which is why the loop below copies the bare text and
    // merely skips one character after each name.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* df = static_cast<DROPFILES*>(GlobalLock(mem));
    // The offset of the names from the start of the block; they follow the header directly.
    df->pFiles = sizeof(DROPFILES);
    df->fWide = TRUE;
    auto* p = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(df) + sizeof(DROPFILES));
    for (const auto& f : files) {
        std::memcpy(p, f.c_str(), f.size() * sizeof(wchar_t));
        p += f.size() + 1;
    }
    GlobalUnlock(mem);
    // The tests do not free the block: by the rules of WM_DROPFILES the receiver ends the drop
    // with DragFinish, which releases it.
    return static_cast<HDROP>(mem);
}

TEST_F(PanelTest, DropPassesOnlyTheFirstFileAsUtf8) {
    events.take();
    const std::wstring first = L"C:\\users\\Zo\u00eb\\Pad \u65e5\u672c.korvalzyn";
    SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({first, L"C:\\b.wav", L"C:\\c.wav"})), 0);
    std::wstring longName = L"C:\\";
    // Together with the drive this is 1503 characters, far beyond MAX_PATH, so a path read into a
    // buffer of that fixed size would come out cut.
    longName += std::wstring(1500, L'x');
    SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({longName})), 0);
    // A drop without files must not reach the events, so the three messages give two entries.
    SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({})), 0);
    auto c = events.take();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].what, "drop");
    EXPECT_EQ(c[0].path, "C:\\users\\Zo\xc3\xab\\Pad \xe6\x97\xa5\xe6\x9c\xac.korvalzyn");
    EXPECT_EQ(c[1].path, winWideToUtf8(longName)) << "a long path is passed whole, never cut";
}

// ---- Popup menus ------------------------------------------------------------

MenuItem item(int id, const wchar_t* text) {
    MenuItem m;
    m.id = id;
    m.text = text;
    return m;
}

// A copy of what Windows stores for one menu entry. The sub handle is borrowed: it belongs to the
// parent menu and becomes invalid when that is destroyed.
struct NativeEntry {
    UINT type = 0, state = 0, id = 0;
    HMENU sub = nullptr;
    std::wstring text;
};

// Looks an entry up by position, because separators and submenus have no id to find them by. If
// the lookup fails the result stays empty, so the checks on its text or id fail instead of reading
// stale data.
NativeEntry entryAt(HMENU menu, int index) {
    wchar_t buf[128] = {};
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof mii;
    mii.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    mii.dwTypeData = buf;
    // One less than the buffer, whose zeroed last character then ends the text in any case.
    mii.cch = 127;
    NativeEntry e;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(index), TRUE, &mii)) return e;
    e.type = mii.fType;
    e.state = mii.fState;
    e.id = mii.wID;
    e.sub = mii.hSubMenu;
    e.text = buf;
    return e;
}

TEST(PopupMenu, NativeMenuHasTheRequestedStructure) {
    std::vector<MenuItem> items;
    items.push_back(item(1, L"Save & load"));
    MenuItem checked = item(2, L"Dark");
    checked.checked = true;
    items.push_back(checked);
    MenuItem off = item(3, L"Paste");
    off.disabled = true;
    items.push_back(off);
    MenuItem sep;
    sep.separator = true;
    // A separator has neither a usable id nor a text; both are set here to show that they do not
    // disturb the native entry.
    sep.id = 99;
    sep.text = L"ignored";
    items.push_back(sep);
    MenuItem col = item(4, L"Zo\u00eb");
    col.columnBreak = true;
    items.push_back(col);
    // Each ampersand is doubled for the native menu, where a single one marks an access key. The
    // two here are meant as typed and so become four.
    MenuItem sub = item(0, L"Bass && more");
    sub.children = {item(10, L"One"), item(11, L"Two")};
    // The nested children have to be in place before push_back, which copies the whole item.
    sub.children[1].children = {item(12, L"Deep")};
    items.push_back(sub);
    items.push_back(item(20001, L"Host entry"));

    HMENU m = buildPopupMenu(items);
    ASSERT_NE(m, nullptr);
    // The separator counts as an entry of its own, while the column break is a property of entry 4
    // and adds none.
    ASSERT_EQ(GetMenuItemCount(m), 7);
    auto e0 = entryAt(m, 0);
    EXPECT_EQ(e0.text, L"Save && load") << "an ampersand shows as typed";
    EXPECT_EQ(e0.id, 1u);
    EXPECT_FALSE(e0.state & (MFS_CHECKED | MFS_GRAYED));
    EXPECT_TRUE(entryAt(m, 1).state & MFS_CHECKED);
    EXPECT_TRUE(entryAt(m, 2).state & MFS_GRAYED);
    EXPECT_TRUE(entryAt(m, 3).type & MFT_SEPARATOR);
    auto e4 = entryAt(m, 4);
    EXPECT_TRUE(e4.type & MFT_MENUBARBREAK);
    EXPECT_EQ(e4.text, L"Zo\u00eb");
    auto e5 = entryAt(m, 5);
    ASSERT_NE(e5.sub, nullptr);
    EXPECT_EQ(e5.text, L"Bass &&&& more");
    ASSERT_EQ(GetMenuItemCount(e5.sub), 2);
    EXPECT_EQ(entryAt(e5.sub, 0).id, 10u);
    auto deep = entryAt(e5.sub, 1);
    ASSERT_NE(deep.sub, nullptr);
    EXPECT_EQ(entryAt(deep.sub, 0).text, L"Deep");
    EXPECT_EQ(entryAt(deep.sub, 0).id, 12u);
    EXPECT_EQ(entryAt(m, 6).id, 20001u);
    EXPECT_TRUE(DestroyMenu(m));
    EXPECT_FALSE(IsMenu(e5.sub)) << "submenus go with the menu";
}

TEST(PopupMenu, EmptyListGivesAnEmptyMenu) {
    HMENU m = buildPopupMenu({});
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GetMenuItemCount(m), 0);
    DestroyMenu(m);
}

// Keys for the menu's own loop, posted before it starts.
void postKeys(HWND to, std::initializer_list<WPARAM> keys) {
    for (WPARAM k : keys) {
        // popupMenu does not return until the menu is closed, so the keys must be waiting
        // beforehand; the menu's own message loop then takes them from this thread's queue.
        PostMessageW(to, WM_KEYDOWN, k, 0);
        // Bits 30 and 31 say that the key was down and is now being released, as they do in every
        // WM_KEYUP.
        PostMessageW(to, WM_KEYUP, k, 0xC0000000);
    }
}

TEST_F(PanelTest, TrackedMenuReturnsTheChosenIdOrZero) {
    std::vector<MenuItem> items = {item(11, L"First"), item(12, L"Second")};
    // Down highlights the first entry and Enter chooses it, hence 11 and not 12.
    postKeys(hwnd, {VK_DOWN, VK_RETURN});
    EXPECT_EQ(window->popupMenu(items, 10, 10), 11);
    postKeys(hwnd, {VK_ESCAPE});
    EXPECT_EQ(window->popupMenu(items, 10, 10), 0);
    std::vector<MenuItem> off = {item(5, L"Off"), item(6, L"Off too")};
    off[0].disabled = off[1].disabled = true;
    // Enter on a disabled entry may leave the menu open, so Escape follows to close it; otherwise
    // the call would block the test. Keys the menu did not use are removed by the drain at the
    // end.
    postKeys(hwnd, {VK_DOWN, VK_RETURN, VK_ESCAPE, VK_ESCAPE});
    EXPECT_EQ(window->popupMenu(off, 10, 10), 0) << "a disabled entry cannot be chosen";
    drain();
}

// ---- Edit boxes ---------------------------------------------------------

TEST_F(PanelTest, ValueEntryEnterAccepts) {
    window->beginValueEntry(L"440 Hz", 10, 10, 100, 22);
    HWND box = panel->entryBox;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetParent(box), hwnd);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_TRUE(GetWindowLongW(box, GWL_STYLE) & ES_CENTER);
    // Start values that differ from the expected 0 and 6 make sure that the message really filled
    // both.
    DWORD from = 1, to = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 6u) << "all text selected";
    LOGFONTW lf = {};
    GetObjectW(panel->entryFont, sizeof lf, &lf);
    // 13 x 22 / 22 for a box 22 high. The minus sign tells Windows to take the number as the
    // height of the characters, not of the whole line.
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_STREQ(lf.lfFaceName, L"Segoe UI");
    // Tells a host that runs dialog-style keyboard handling to leave all keys to the box;
    // otherwise Enter and Escape could be taken before they get here.
    EXPECT_EQ(SendMessageW(box, WM_GETDLGCODE, 0, 0), DLGC_WANTALLKEYS);
    EXPECT_EQ(SendMessageW(box, WM_CHAR, 13, 0), 0);

    events.take();
    SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
    // Lets a result that travels through the message queue arrive before the events are counted.
    drain();
    auto c = events.take();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].what, "entry");
    EXPECT_TRUE(c[0].flag);
    // Enter reports the end of the entry but leaves the box open. The text is still there to be
    // fetched, and it is endValueEntry that reads it and then destroys the box and its font.
    EXPECT_EQ(window->endValueEntry(), L"440 Hz");
    EXPECT_EQ(panel->entryBox, nullptr);
    EXPECT_EQ(panel->entryFont, nullptr);
    EXPECT_FALSE(IsWindow(box));
    drain();
    EXPECT_TRUE(events.take().empty()) << "the closed box's focus loss is ignored";
    EXPECT_EQ(window->endValueEntry(), L"") << "no box: empty text";
}

TEST_F(PanelTest, ValueEntryEscapeAndFocusLossCancel) {
    window->beginValueEntry(L"x", 10, 10, 100, 30);
    LOGFONTW lf = {};
    GetObjectW(panel->entryFont, sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, -17) << "-(13 x 30) / 22 truncates toward zero";
    events.take();
    SendMessageW(panel->entryBox, WM_KEYDOWN, VK_ESCAPE, 0);
    drain();
    auto c = events.take();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_FALSE(c[0].flag);
    window->endValueEntry();

    window->beginValueEntry(L"y", 10, 10, 100, 22);
    drain();
    events.take();
    // The box gets its focus-loss message during this call. Events were taken just before, so the
    // one entry found afterwards comes from the lost focus.
    SetFocus(parent);
    drain();
    c = events.take();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].what, "entry");
    EXPECT_FALSE(c[0].flag);
    window->endValueEntry();
}

TEST_F(PanelTest, SecondValueEntryReplacesTheFirstSilently) {
    window->beginValueEntry(L"first", 10, 10, 100, 22);
    HWND old = panel->entryBox;
    drain();
    events.take();
    // Replacing the box destroys one that has the focus. The loss of focus this causes must not be
    // reported, or the editor would take it as cancelling the new entry.
    window->beginValueEntry(L"second", 10, 40, 100, 22);
    drain();
    EXPECT_TRUE(events.take().empty());
    EXPECT_FALSE(IsWindow(old));
    EXPECT_NE(panel->entryBox, nullptr);
    EXPECT_EQ(window->endValueEntry(), L"second");
}

TEST_F(PanelTest, TextLengthLimits) {
    const std::wstring seventy(70, L'a');
    window->beginValueEntry(seventy, 0, 0, 150, 22);
    // The limit of 63 characters holds for the initial text too, not just for typing; the search
    // box below has its own limit of 79.
    EXPECT_EQ(window->endValueEntry(), seventy.substr(0, 63));
    const std::wstring hundred(100, L'b');
    window->openSearchBox(hundred, 0, 0, 150, 22);
    EXPECT_EQ(window->searchBoxText(), hundred.substr(0, 79));
    window->closeSearchBox();
}

TEST_F(PanelTest, SearchBoxKeysAndLifetime) {
    window->openSearchBox(L"pad", 0, 0, 150, 22);
    HWND box = panel->searchBox;
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(GetWindowLongW(box, GWL_STYLE) & ES_CENTER);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(window->searchBoxText(), L"pad");
    events.take();
    // The order matters: the codes reported are the positions in this list counted from 1, so Up
    // is 1, Down 2, Enter 3, Escape 4, Page Up 5 and Page Down 6.
    const WPARAM keys[] = {VK_UP, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_PRIOR, VK_NEXT};
    for (WPARAM k : keys) EXPECT_EQ(SendMessageW(box, WM_KEYDOWN, k, 0), 0);
    drain();
    auto c = events.take();
    ASSERT_EQ(c.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c[i].what, "key");
        EXPECT_EQ(c[i].code, i + 1);
    }
    // Typing goes to the box; focus loss is not reported.
    SendMessageW(box, EM_SETSEL, 3, 3);
    SendMessageW(box, WM_CHAR, L's', 0);
    SetFocus(parent);
    drain();
    EXPECT_TRUE(events.take().empty());
    EXPECT_EQ(window->searchBoxText().size(), 4u);
    window->focusSearchBox();
    EXPECT_EQ(GetFocus(), box);
    // Reopening replaces the box with the new text.
    window->openSearchBox(L"bass", 0, 0, 150, 22);
    EXPECT_FALSE(IsWindow(box));
    EXPECT_EQ(window->searchBoxText(), L"bass");
    window->closeSearchBox();
    EXPECT_EQ(panel->searchBox, nullptr);
    EXPECT_EQ(panel->searchFont, nullptr);
    EXPECT_EQ(window->searchBoxText(), L"");
    window->closeSearchBox();  // harmless
    window->focusSearchBox();
}

// ---- Dialogs and the message box ------------------------------------------

// While a modal loop runs, `act` is called on each timer tick until it returns
// true.
struct ModalHelper {
    // Shared by the whole program because a timer callback gets no pointer of its own. For that
    // reason just one helper may exist at a time.
    static std::function<bool()>& action() {
        static std::function<bool()> a;
        return a;
    }
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR id, DWORD) {
        // The test is for a timer message that was already queued when the action was removed. The
        // action is cleared after it has returned true, so it does not destroy itself while
        // running.
        if (action() && action()()) {
            KillTimer(nullptr, id);
            action() = nullptr;
        }
    }
    explicit ModalHelper(std::function<bool()> act) {
        action() = std::move(act);
        // A timer without a window posts to the thread's queue, and any modal loop on this thread
        // dispatches it. That is how the action runs while the test is blocked in a dialog call.
        timer = SetTimer(nullptr, 0, 50, onTimer);
    }
    ~ModalHelper() {
        // Needed when the dialog ended before the action returned true. Killing a timer that is
        // already gone merely fails. Clearing the action matters because it refers to the test's
        // local variables.
        KillTimer(nullptr, timer);
        action() = nullptr;
    }
    UINT_PTR timer = 0;
};

// Finds a visible top-level window of the thread with the class name Windows gives its dialogs, or
// null. Null is normal in the first ticks, before the dialog is up; the actions then return false
// and are called again.
HWND findDialog(DWORD thread) {
    struct Search {
        HWND found = nullptr;
    } s;
    EnumThreadWindows(
        thread,
        [](HWND w, LPARAM p) -> BOOL {
            wchar_t cls[32] = {};
            GetClassNameW(w, cls, 32);
            if (wcscmp(cls, L"#32770") == 0 && IsWindowVisible(w)) {
                reinterpret_cast<Search*>(p)->found = w;
                // Ends the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.found;
}

TEST_F(PanelTest, MessageBoxHasTheProductCaption) {
    std::wstring caption;
    HWND owner = nullptr;
    const DWORD thread = GetCurrentThreadId();
    ModalHelper helper([&] {
        HWND dlg = findDialog(thread);
        if (!dlg) return false;
        wchar_t buf[64] = {};
        GetWindowTextW(dlg, buf, 64);
        caption = buf;
        owner = GetWindow(dlg, GW_OWNER);
        // Posted, not sent, so the dialog closes from its own loop after this timer callback has
        // returned.
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        return true;
    });
    window->showMessage(L"That file is not a KorvalZYN preset.");
    EXPECT_EQ(caption, L"KorvalZYN");
    // The panel is a child window, and Windows gives an owned window the top-level ancestor as its
    // owner, so either handle is accepted.
    EXPECT_TRUE(owner == hwnd || owner == parent);
}

TEST_F(PanelTest, OpenDialogCancelledGivesEmptyPath) {
    const DWORD thread = GetCurrentThreadId();
    ModalHelper helper([&] {
        HWND dlg = findDialog(thread);
        if (!dlg) return false;
        PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    EXPECT_EQ(window->chooseFileToOpen({"wav", "mp3"}), "");
}

TEST_F(PanelTest, SaveDialogAddsTheExtensionToTheSuggestedName) {
    const std::string folder = documentsFolder();
    ASSERT_FALSE(folder.empty());
    wchar_t cwdBefore[MAX_PATH] = {};
    // File dialogs can change the process's current folder, which belongs to the host program; it
    // is compared after the dialog has closed.
    GetCurrentDirectoryW(MAX_PATH, cwdBefore);
    const DWORD thread = GetCurrentThreadId();
    ModalHelper helper([&] {
        HWND dlg = findDialog(thread);
        if (!dlg) return false;
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        return true;
    });
    const std::string path = window->chooseFileToSave(folder, "Zo\xc3\xab pad", "korvalzyn");
    EXPECT_EQ(path, folder + "\\Zo\xc3\xab pad.korvalzyn");
    wchar_t cwdAfter[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, cwdAfter);
    EXPECT_STREQ(cwdAfter, cwdBefore) << "the dialog leaves the current folder alone";
}

TEST_F(PanelTest, SaveDialogAsksBeforeReplacingAFile) {
    const std::string folder = documentsFolder();
    const std::string target = folder + "\\Existing.korvalzyn";
    {
        std::ofstream f(pathFromUtf8(target), std::ios::binary);
        f << "old";
    }
    const DWORD thread = GetCurrentThreadId();
    HWND saveDialog = nullptr;
    bool confirmed = false;
    ModalHelper helper([&] {
        HWND dlg = findDialog(thread);
        if (!dlg) return false;
        // The first tick that finds the save dialog presses its button and returns false to stay
        // armed. Later ticks skip this part and look for the question about the existing file.
        if (!saveDialog) {
            saveDialog = dlg;
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
            return false;
        }
        // The confirmation is a second dialog owned by the first.
        HWND confirm = nullptr;
        // The enumeration callback cannot capture variables, so the window to skip and the place
        // for the result travel through its one parameter.
        std::pair<HWND, HWND*> search(saveDialog, &confirm);
        EnumThreadWindows(
            thread,
            [](HWND w, LPARAM p) -> BOOL {
                auto* pair = reinterpret_cast<std::pair<HWND, HWND*>*>(p);
                wchar_t cls[32] = {};
                GetClassNameW(w, cls, 32);
                if (w != pair->first && wcscmp(cls, L"#32770") == 0 && IsWindowVisible(w)) {
                    *pair->second = w;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (!confirm) return false;
        confirmed = true;
        PostMessageW(confirm, WM_COMMAND, IDYES, 0);
        return true;
    });
    EXPECT_EQ(window->chooseFileToSave(folder, "Existing", "korvalzyn"), target);
    // Without this check the test would also pass if the file were accepted with no question
    // asked.
    EXPECT_TRUE(confirmed);
    std::error_code ec;
    std::filesystem::remove(pathFromUtf8(target), ec);
}

TEST_F(PanelTest, DestroyedParentLeavesThePanelHarmless) {
    // A host of its own, since this test destroys it and the shared one must survive.
    HWND own = makeHost();
    ASSERT_NE(own, nullptr);
    auto orphan = createPanelWindow(own, 50, 50, &events);
    ASSERT_NE(orphan->nativeHandle(), nullptr);
    // Destroying a window takes its children along, so the native panel is gone while the C++
    // object lives on. Its handle must read null from here on, and the calls below must do
    // nothing.
    DestroyWindow(own);
    EXPECT_EQ(orphan->nativeHandle(), nullptr);
    orphan->invalidate();
    orphan->invalidateRect({0, 0, 5, 5});
    orphan->beginValueEntry(L"x", 0, 0, 10, 10);
    EXPECT_EQ(orphan->endValueEntry(), L"");
    orphan->openSearchBox(L"x", 0, 0, 10, 10);
    EXPECT_EQ(orphan->searchBoxText(), L"");
    // No keys were posted, so a menu that did open would block the test here.
    EXPECT_EQ(orphan->popupMenu({item(1, L"a")}, 0, 0), 0);
    // Destroys the object after its window, the reverse of the usual order.
    orphan.reset();
}

TEST(PanelClass, UnregisterAndRegisterAgain) {
    HINSTANCE self = GetModuleHandleW(nullptr);
    // The class may still be registered from earlier tests, so registering must also work when it
    // already exists.
    registerPanelClass(self);
    WNDCLASSW wc = {};
    ASSERT_TRUE(GetClassInfoW(self, L"KorvalZYNPanel", &wc));
    EXPECT_EQ(wc.lpfnWndProc, panelWindowProc);
    EXPECT_EQ(panelModuleInstance(), self);
    // Windows refuses to unregister a class while a window of it exists; this works because each
    // PanelTest destroys its panel in TearDown.
    unregisterPanelClass(self);
    EXPECT_FALSE(GetClassInfoW(self, L"KorvalZYNPanel", &wc));
    registerPanelClass(self);
    EXPECT_TRUE(GetClassInfoW(self, L"KorvalZYNPanel", &wc));
}

}  // namespace
