// Sound-design jobs in a real panel window (Wine with a virtual display): a stand-in
// job's result picked up by the window's own timer, and the window closed while a job
// still runs.
#include <gtest/gtest.h>

#include "platform/windows/win_panel.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/driver/test_sound_jobs.h"
#include "panel/panel_impl.h"
#include "tests/support/test_parent_window_win.h"

namespace {

class SoundJobsWin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        parent = createTestParentWindow(L"KorvalZYNJobTestParent", L"parent", 0, 0, 1200, 800, false);
    }
    static void TearDownTestSuite() {
        if (parent) DestroyWindow(parent);
        parent = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(parent, nullptr);
        resetPanelProcessState();
        // At scale 1 design units equal client pixels, so clickButton can send a button's design
        // rectangle without converting it.
        setUiScale(1.0f);
        setKeyboardStripFlag(false, false);
        setPanelWindowFactory(nullptr);
        panel = static_cast<PanelImpl*>(createPanel(parent, &host));
        hwnd = static_cast<HWND>(panel->nativeHandle());
        ASSERT_NE(hwnd, nullptr);
    }
    void TearDown() override {
        useRealSoundJobs();
        if (panel) panel->close();
        panel = nullptr;
        resetPanelProcessState();
    }
    // A click on a button's middle, as window messages.
    void clickButton(int32_t id) {
        const DesignRect& r = panel->buttonRects[id];
        const LPARAM at = MAKELPARAM(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
        SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(hwnd, WM_LBUTTONUP, 0, at);
    }
    // Runs the message loop until the job is gone or the time is up.
    bool pumpUntilReaped(int32_t ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        MSG msg;
        // Timer messages arrive only while this thread pumps its queue, so the wait has to
        // dispatch them; a plain sleep would never let the panel notice the finished job.
        while (panel->job && std::chrono::steady_clock::now() < until) {
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            Sleep(5);
        }
        return panel->job == nullptr;
    }

    static HWND parent;
    FakePanelHost host;
    PanelImpl* panel = nullptr;
    HWND hwnd = nullptr;
};

HWND SoundJobsWin::parent = nullptr;

TEST_F(SoundJobsWin, TheWindowTimerReapsAFinishedJob) {
    useTestSoundJobs(true);
    clickButton(14);
    ASSERT_NE(panel->job, nullptr);
    EXPECT_EQ(panel->runningJob, 14);
    ASSERT_TRUE(pumpUntilReaped(10000));
    EXPECT_EQ(panel->runningJob, -1);
    EXPECT_EQ(host.synth()->params[170].load(), 1.0f);
    EXPECT_EQ(panel->undoStack.size(), 1u);
}

TEST_F(SoundJobsWin, ClosingTheWindowWhileAJobRunsWaitsForIt) {
    useTestSoundJobs(false);
    clickButton(15);
    ASSERT_NE(panel->job, nullptr);
    std::atomic<bool> letGo{false};
    // The job stays held for about 50 ms, long enough for close() to begin first. letGo is set
    // before the release, so a close() that really waited must find it true.
    std::thread releaser([&letGo] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        letGo.store(true);
        releaseTestJobs();
    });
    panel->close();
    // TearDown closes any panel that is not null, so the pointer is cleared to prevent a second
    // close.
    panel = nullptr;
    EXPECT_TRUE(letGo.load());
    // Read before the join, so the job must have ended by the time close() returned.
    EXPECT_EQ(testJobsFinished(), 1);
    releaser.join();
    EXPECT_FALSE(IsWindow(hwnd));
}

}  // namespace
