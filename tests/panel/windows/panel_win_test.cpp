// The editor in a real panel window (Wine with a virtual display), over the
// logging host in a hidden parent: a drag on a knob by window messages, a lost
// capture mid-drag, a double click, a timer tick after a host-side change and
// a Ctrl+click whose entry box gets a typed value and Enter.
#include <gtest/gtest.h>

#include "platform/windows/win_panel.h"

#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

using Log = std::vector<std::string>;

void drain() {
    MSG msg;
    for (int round = 0; round < 4; ++round) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(5);
    }
}

LPARAM at(int x, int y) { return MAKELPARAM(x, y); }

class PanelWin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerPanelClass(GetModuleHandleW(nullptr));
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KorvalZYNPanelTestParent";
        RegisterClassW(&wc);
        // Hidden: never shown, so no window manager is involved.
        parent = CreateWindowExW(0, L"KorvalZYNPanelTestParent", L"parent", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 1200,
                                 800, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    static void TearDownTestSuite() {
        if (parent) DestroyWindow(parent);
        parent = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(parent, nullptr);
        resetPanelProcessState();
        setUiScale(1.0f);
        setKeyboardStripFlag(false, false);
        setPanelWindowFactory(nullptr);  // the real window
        panel = static_cast<PanelImpl*>(createPanel(parent, &host));
        hwnd = static_cast<HWND>(panel->nativeHandle());
        ASSERT_NE(hwnd, nullptr);
        drain();
        host.log.clear();
    }
    void TearDown() override {
        if (panel) panel->close();
        panel = nullptr;
        if (GetCapture()) ReleaseCapture();
        drain();
        resetPanelProcessState();
    }
    // The centre of the control of a parameter on the page shown, in pixels.
    POINT centreOf(int32_t param) {
        for (const PanelControl& c : panel->controls)
            if (c.param == param && (c.page == -1 || c.page == panel->page))
                return {static_cast<LONG>(c.x + c.width / 2), static_cast<LONG>(c.y + c.height / 2)};
        ADD_FAILURE() << "no control for " << param;
        return {0, 0};
    }
    Log take() {
        Log log = host.log;
        host.log.clear();
        return log;
    }

    static HWND parent;
    FakePanelHost host;
    PanelImpl* panel = nullptr;
    HWND hwnd = nullptr;
};

HWND PanelWin::parent = nullptr;

}  // namespace

TEST_F(PanelWin, DragOnAKnobIsOneBracket) {
    const POINT p = centreOf(17);
    const float before = host.synth()->params[17].load();
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(p.x, p.y));
    for (int step = 1; step <= 5; ++step) SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at(p.x, p.y - 4 * step));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, at(p.x, p.y - 20));
    drain();
    const Log log = take();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "beginEdit 17");
    EXPECT_EQ(log.back(), "endEdit 17");
    for (size_t i = 1; i + 1 < log.size(); ++i) EXPECT_EQ(log[i].rfind("performEdit 17 ", 0), 0u) << log[i];
    EXPECT_GT(host.synth()->params[17].load(), before);
    EXPECT_EQ(panel->pressedControl, -1);
    EXPECT_EQ(panel->undoStack.size(), 1u);
}

TEST_F(PanelWin, LostCaptureMidDragClosesTheBracket) {
    const POINT p = centreOf(17);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(p.x, p.y));
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at(p.x, p.y - 8));
    SendMessageW(hwnd, WM_CAPTURECHANGED, 0, 0);
    drain();
    const Log log = take();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.front(), "beginEdit 17");
    EXPECT_EQ(log.back(), "endEdit 17");
    EXPECT_EQ(panel->pressedControl, -1);
    // A second release, as the window may send it, changes nothing.
    SendMessageW(hwnd, WM_LBUTTONUP, 0, 0);
    EXPECT_TRUE(take().empty());
}

TEST_F(PanelWin, DoubleClickResetsTheKnob) {
    host.synth()->params[17].store(0.2f);
    SendMessageW(hwnd, WM_TIMER, 1, 0);
    const POINT p = centreOf(17);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(p.x, p.y));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, at(p.x, p.y));
    SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, at(p.x, p.y));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, at(p.x, p.y));
    drain();
    EXPECT_FLOAT_EQ(host.synth()->params[17].load(), paramDefaultNormalized(17));
    const Log log = take();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "endEdit 17");
}

TEST_F(PanelWin, TimerTickPicksUpTheHostsChange) {
    SendMessageW(hwnd, WM_TIMER, 1, 0);
    {
        // A paint of the whole editor into a bitmap of our own, as the window's paint would.
        Gdiplus::Bitmap bitmap(1120, 672, PixelFormat32bppPARGB);
        Gdiplus::Graphics graphics(&bitmap);
        panel->paint(graphics, true);
    }
    ValidateRect(hwnd, nullptr);
    host.synth()->params[17].store(0.9f);
    SendMessageW(hwnd, WM_TIMER, 1, 0);
    EXPECT_EQ(panel->paramCache[17], 0.9f);
    // Only the Filter Cutoff cell grown by 3 units is to be repainted (a hidden
    // window keeps no update region, so the editor's list is what is checked).
    EXPECT_FALSE(panel->repaintAll);
    ASSERT_EQ(panel->dirtyAreas.size(), 1u);
    const PixelRect dirty = panel->toPixelRect(panel->dirtyAreas[0]);
    EXPECT_EQ(dirty.x, 25);
    EXPECT_EQ(dirty.y, 341);
    EXPECT_EQ(dirty.width, 142);
    EXPECT_EQ(dirty.height, 152);
    EXPECT_TRUE(take().empty());
}

TEST_F(PanelWin, CtrlClickOpensTheEntryBoxAndEnterTypesTheValue) {
    const POINT p = centreOf(17);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at(p.x, p.y));
    SendMessageW(hwnd, WM_LBUTTONUP, MK_CONTROL, at(p.x, p.y));
    WinPanel* window = static_cast<WinPanel*>(panel->window);
    ASSERT_NE(window->entryBox, nullptr);
    EXPECT_TRUE(panel->entryOpen);
    SetWindowTextW(window->entryBox, L"2k");
    SendMessageW(window->entryBox, WM_KEYDOWN, VK_RETURN, 0);
    drain();
    const Log log = take();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "beginEdit 17");
    EXPECT_EQ(log[2], "endEdit 17");
    char text[32];
    formatParamValue(17, host.synth()->params[17].load(), text, sizeof text);
    EXPECT_STREQ(text, "2.00 kHz");
    EXPECT_FALSE(panel->entryOpen);
    EXPECT_EQ(window->entryBox, nullptr);
}
