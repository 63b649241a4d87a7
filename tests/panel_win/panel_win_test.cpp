// The editor opened in a real native panel window inside a hidden parent, with a
// logging host: the window messages a user's hand produces on a knob reach the
// host as the right edit brackets.
#include <gtest/gtest.h>

#include "platform/windows/win_panel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"

namespace {

// Mouse, timer and key messages are sent straight to a real panel window, and the tests compare
// the fake host's call log, parameter 17 and the panel's own state with what a user's gesture
// should give. The suite shares one hidden parent, while each test gets a fresh host and panel.
// SetUp drains the queue and then empties the log, so a test sees only the calls it caused itself.
// This helper dispatches whatever is queued and returns without waiting for more.
void drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A point in design units as the window's client pixels.
LPARAM at(float x, float y) {
    // Mouse messages carry whole client pixels, so the scaled point is rounded to the nearest one:
    // at scale 2 the knob centre (96, 417) becomes (192, 834).
    const float s = uiScale();
    return MAKELPARAM(static_cast<int>(std::lround(x * s)), static_cast<int>(std::lround(y * s)));
}

int count(const std::vector<std::string>& log, const std::string& line) {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// The centre of the Filter Cutoff knob on the Synth page.
constexpr float kKnobX = 96, kKnobY = 417;

class PanelWin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        registerPanelClass(GetModuleHandleW(nullptr));
        WNDCLASSW wc = {};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"KorvalZYNPanelTestParent";
        RegisterClassW(&wc);
        // Never shown: the editor works the same in a hidden parent.
        parent = CreateWindowExW(0, L"KorvalZYNPanelTestParent", L"parent", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 400, 300,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    static void TearDownTestSuite() {
        // Destroying the parent can leave messages in the queue, so they are drained before
        // another suite runs on this thread.
        if (parent) DestroyWindow(parent);
        parent = nullptr;
        drain();
    }
    void SetUp() override {
        ASSERT_NE(parent, nullptr);
        host = std::make_unique<FakePanelHost>();
        // A start in mid-range leaves room for a drag in either direction and gives the drag test
        // a known base.
        host->synth()->params[17].store(0.5f);
        panel = static_cast<PanelImpl*>(createPanel(parent, host.get()));
        hwnd = static_cast<HWND>(panel->nativeHandle());
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(GetParent(hwnd), parent);
        drain();
        host->log.clear();
    }
    void TearDown() override {
        // The panel was given a raw pointer to the host, so it is closed here, while the host is
        // still alive; the fixture's members are destroyed only after TearDown.
        if (panel) panel->close();
        panel = nullptr;
        drain();
    }
    float value() { return host->synth()->params[17].load(); }

    static HWND parent;
    std::unique_ptr<FakePanelHost> host;
    PanelImpl* panel = nullptr;
    HWND hwnd = nullptr;
};

HWND PanelWin::parent = nullptr;

}  // namespace

TEST_F(PanelWin, KnobDragFromButtonDownToButtonUp) {
    // SendMessage calls the window procedure directly, without the system's hit testing. That is
    // why a hidden parent of 400 by 300 does not matter for a knob at y 417.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(kKnobX, kKnobY));
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at(kKnobX, kKnobY - 8.5f));
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at(kKnobX, kKnobY - 17));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, at(kKnobX, kKnobY - 17));
    drain();
    const std::vector<std::string>& log = host->log;
    ASSERT_GE(log.size(), 3u);
    // Front and back pin the bracket: nothing may reach the host before the begin or after the
    // end, and both moves share a single begin.
    EXPECT_EQ(log.front(), "beginEdit 17");
    EXPECT_EQ(log.back(), "endEdit 17");
    EXPECT_EQ(count(log, "beginEdit 17"), 1);
    // Dragging up raises the value: 17 design units take it from 0.5 to about 0.6. The tolerance
    // leaves room for the rounding to whole pixels.
    EXPECT_NEAR(value(), 0.6f, 0.01f);
    EXPECT_EQ(panel->pressedControl, -1);
    // Two moves in one drag make one undo step, not two.
    EXPECT_EQ(panel->undoStack.size(), 1u);
    EXPECT_NE(GetCapture(), hwnd);
}

TEST_F(PanelWin, CaptureLostMidDragEndsTheBracket) {
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(kKnobX, kKnobY));
    SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at(kKnobX, kKnobY - 10));
    // This is what Windows sends when another window takes the mouse. No button-up has arrived, so
    // the panel must end the edit on this message alone, or the host would be left with an open
    // bracket.
    SendMessageW(hwnd, WM_CAPTURECHANGED, 0, 0);
    drain();
    EXPECT_EQ(host->log.back(), "endEdit 17");
    EXPECT_EQ(panel->pressedControl, -1);
    // The call count and the value are noted after the bracket has closed; the late move and
    // button-up below must change neither.
    const size_t calls = host->log.size();
    const float held = value();
    // The pointer moving on is a hover now.
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, at(kKnobX, kKnobY - 60));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, at(kKnobX, kKnobY - 60));
    drain();
    EXPECT_EQ(host->log.size(), calls);
    EXPECT_FLOAT_EQ(value(), held);
    EXPECT_EQ(count(host->log, "beginEdit 17"), count(host->log, "endEdit 17"));
}

TEST_F(PanelWin, DoubleClickRestoresTheDefault) {
    // A value away from the default, so that the restore is visible.
    host->synth()->params[17].store(0.1f);
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at(kKnobX, kKnobY));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, at(kKnobX, kKnobY));
    // Windows replaces the second button-down of a double click with this message, so the sequence
    // is down, up, double click, up.
    SendMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, at(kKnobX, kKnobY));
    SendMessageW(hwnd, WM_LBUTTONUP, 0, at(kKnobX, kKnobY));
    drain();
    EXPECT_FLOAT_EQ(value(), paramDefaultNormalized(17));
    // The first press and release make one bracket and the double click makes the other, hence two
    // of each.
    EXPECT_EQ(count(host->log, "beginEdit 17"), 2);
    EXPECT_EQ(count(host->log, "endEdit 17"), 2);
}

TEST_F(PanelWin, TimerSeesAHostSideChange) {
    SendMessageW(hwnd, WM_TIMER, 1, 0);
    // The store bypasses the panel, so only the second tick can bring the new value into
    // paramCache. The log must stay empty: echoing the change as an edit would send the host's own
    // automation back to it.
    host->synth()->params[17].store(0.25f);  // automation, stored by the host
    SendMessageW(hwnd, WM_TIMER, 1, 0);
    drain();
    EXPECT_FLOAT_EQ(panel->paramCache[17], 0.25f);
    EXPECT_TRUE(host->log.empty());
}

TEST_F(PanelWin, CtrlClickBoxTakesTwoKiloHertzAndEnter) {
    // The box is expected to open with the default's text, 6.00 kHz, so the 0.5 from SetUp has to
    // be replaced first.
    host->synth()->params[17].store(paramDefaultNormalized(17));
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at(kKnobX, kKnobY));
    SendMessageW(hwnd, WM_LBUTTONUP, MK_CONTROL, at(kKnobX, kKnobY));
    drain();
    auto* window = static_cast<WinPanel*>(panel->window);
    HWND box = window->entryBox;
    ASSERT_NE(box, nullptr);
    wchar_t shown[64] = {};
    GetWindowTextW(box, shown, 64);
    EXPECT_STREQ(shown, L"6.00 kHz");
    // Opening the box is not yet an edit; the bracket comes only with the accepted text.
    EXPECT_TRUE(host->log.empty());
    SetWindowTextW(box, L"2k");
    // The key goes to the box itself, not to the panel window, since the box is what takes Enter.
    SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
    drain();
    EXPECT_EQ(window->entryBox, nullptr);
    // The typed 2k is read as 2000 Hz, which is 0.666667 on the knob's normalized range. One entry
    // gives exactly one begin, one perform and one end.
    EXPECT_EQ(host->log, (std::vector<std::string>{"beginEdit 17", "performEdit 17 0.666667", "endEdit 17"}));
    EXPECT_NEAR(paramToPlain(17, value()), 2000.0f, 0.5f);
    EXPECT_EQ(panel->undoStack.size(), 1u);
}
