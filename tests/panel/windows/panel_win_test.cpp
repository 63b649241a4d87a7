// The editor in a real panel window (Wine with a virtual display), over the
// logging host in a hidden parent: a drag on a knob by window messages, a lost
// capture mid-drag, a double click, a timer tick after a host-side change, a
// Ctrl+click whose entry box gets a typed value and Enter, a wheel notch, a
// real popup menu answered by keys and the standalone tempo box's entry.
#include <gtest/gtest.h>

#include "platform/windows/win_panel.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "tests/support/test_parent_window_win.h"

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
        // Hidden: never shown, so no window manager is involved.
        parent = createTestParentWindow(L"KorvalZYNPanelTestParent", L"parent", 0, 0, 1200, 800, false);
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
        prepareHost();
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
    // What the host is before the editor opens; the plug-in host by default.
    virtual void prepareHost() {}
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

TEST_F(PanelWin, WheelNotchOnAKnob) {
    host.synth()->params[18].store(0.5f);
    const POINT p = centreOf(18);
    POINT screen = p;
    ClientToScreen(hwnd, &screen);
    // WM_MOUSEWHEEL carries screen coordinates; a delta of 120 is one notch away from the user.
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(screen.x, screen.y));
    EXPECT_NEAR(host.synth()->params[18].load(), 0.53f, 1e-6);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), MAKELPARAM(screen.x, screen.y));
    EXPECT_NEAR(host.synth()->params[18].load(), 0.47f, 1e-6);
    drain();
    const Log log = take();
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[0], "beginEdit 18");
    EXPECT_EQ(log[2], "endEdit 18");
    EXPECT_EQ(log[5], "endEdit 18");
    EXPECT_EQ(panel->undoStack.size(), 1u);  // two notches at once: one step
}

namespace {

class PanelWinStandalone : public PanelWin {
protected:
    void prepareHost() override {
        host.kind = FakeHostKind::Standalone;
        host.hostTempo = 120.0;
        setKeyboardStripFlag(true, true);
    }
};

// Answers the next popup menu by keys, as a user would: Down to the first entry, Enter.
// Gives up with Escape after ten seconds, so a menu never found cannot hang the test.
class MenuAnswer {
public:
    explicit MenuAnswer(HWND owner) : owner(owner), worker([this] { run(); }) {}
    ~MenuAnswer() { worker.join(); }
    std::atomic<bool> found{false};

private:
    void run() {
        for (int i = 0; i < 1000; ++i) {
            HWND menu = FindWindowW(L"#32768", nullptr);
            if (menu && IsWindowVisible(menu)) {
                found = true;
                PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
                PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
                return;
            }
            Sleep(10);
        }
        PostMessageW(owner, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    HWND owner;
    std::thread worker;
};

}  // namespace

TEST_F(PanelWinStandalone, RightClickResetToDefaultFromARealPopup) {
    ASSERT_TRUE(panel->keyboardShown);
    host.synth()->params[17].store(0.2f);
    SendMessageW(hwnd, WM_TIMER, 1, 0);
    const POINT p = centreOf(17);
    host.log.clear();
    bool found = false;
    {
        MenuAnswer answer(hwnd);
        // The menu runs its own loop inside this call until the keys choose.
        SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, at(p.x, p.y));
        SendMessageW(hwnd, WM_RBUTTONUP, 0, at(p.x, p.y));
        found = answer.found;
    }
    drain();
    ASSERT_TRUE(found);
    EXPECT_FLOAT_EQ(host.synth()->params[17].load(), paramDefaultNormalized(17));
    const Log log = take();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0], "showParameterMenu 17 " + std::to_string(p.x) + " " + std::to_string(p.y));
    EXPECT_EQ(log[1], "beginEdit 17");
    EXPECT_EQ(log[3], "endEdit 17");
    EXPECT_EQ(panel->undoStack.size(), 1u);
}

TEST_F(PanelWinStandalone, TempoBoxEntryTakesATypedTempo) {
    ASSERT_TRUE(panel->keyboardShown);
    // Ctrl+click on the tempo box (1028..1104 x 700..730).
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at(1060, 715));
    SendMessageW(hwnd, WM_LBUTTONUP, MK_CONTROL, at(1060, 715));
    WinPanel* window = static_cast<WinPanel*>(panel->window);
    ASSERT_NE(window->entryBox, nullptr);
    EXPECT_EQ(panel->entryMode, 3);
    wchar_t shown[32] = {};
    GetWindowTextW(window->entryBox, shown, 32);
    EXPECT_EQ(std::wstring(shown), L"120");
    SetWindowTextW(window->entryBox, L"133.5");
    SendMessageW(window->entryBox, WM_KEYDOWN, VK_RETURN, 0);
    drain();
    EXPECT_DOUBLE_EQ(host.hostTempo, 133.5);
    const Log log = take();
    EXPECT_NE(std::find(log.begin(), log.end(), "setTempo 133.5"), log.end());
    EXPECT_FALSE(panel->entryOpen);
    EXPECT_EQ(window->entryBox, nullptr);
    // A tempo out of range changes nothing.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at(1060, 715));
    SendMessageW(hwnd, WM_LBUTTONUP, MK_CONTROL, at(1060, 715));
    ASSERT_NE(window->entryBox, nullptr);
    SetWindowTextW(window->entryBox, L"900");
    SendMessageW(window->entryBox, WM_KEYDOWN, VK_RETURN, 0);
    drain();
    EXPECT_DOUBLE_EQ(host.hostTempo, 133.5);
}
