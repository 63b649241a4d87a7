// Opening and closing the editor: window sizes by scale and host kind, the
// limited settings and what closing tells the host.
#include <gtest/gtest.h>

#include <memory>

#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"

namespace {

// Has the signature setPanelWindowFactory expects. The parent handle is ignored, and the events
// pointer lets the window report back to the panel.
std::unique_ptr<PanelWindow> makeMemoryWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

// Unlike PanelFixture, this one opens no panel in SetUp: the tests first choose settings, scaling
// and host kind, then open. Each test that opens a panel closes it while its host is still alive,
// and does not touch the panel afterwards.
class PanelLife : public ::testing::Test {
protected:
    void SetUp() override {
        memory_services::reset();
        resetPanelProcessState();
        setPanelWindowFactory(makeMemoryWindow);
    }
    // Runs after the test has closed its panels, so no window is still in use when the factory is
    // taken away.
    void TearDown() override {
        setPanelWindowFactory(nullptr);
        resetPanelProcessState();
        memory_services::reset();
    }
    PanelImpl* open(FakePanelHost& host) { return static_cast<PanelImpl*>(createPanel(nullptr, &host)); }
    // The cast is valid because the factory set in SetUp makes nothing but MemoryPanelWindow.
    static MemoryPanelWindow& windowOf(PanelImpl* panel) { return *static_cast<MemoryPanelWindow*>(panel->window); }
};

}  // namespace

TEST_F(PanelLife, ScaleFromSystemScalingAndTheWindowSize) {
    struct Case {
        int32_t dpi;
        float scale;
    } cases[] = {{110, 1.0f}, {120, 1.25f}, {189, 1.5f}, {190, 2.0f}, {96, 1.0f}, {150, 1.5f}};
    for (const Case& c : cases) {
        // Each case starts from fresh process state, so a scale worked out for the previous one
        // cannot carry over.
        resetPanelProcessState();
        memory_services::setDpiPercent(c.dpi);
        EXPECT_FLOAT_EQ(uiScale(), c.scale) << c.dpi;
    }
    resetPanelProcessState();
    memory_services::setDpiPercent(150);  // 144 dpi
    // The unscaled window is 1120 by 672, or 780 high with the keyboard strip. Times 1.5 that
    // gives 1680, 1008 and 1170.
    EXPECT_EQ(windowWidth(), 1680);
    EXPECT_EQ(windowHeight(false), 1008);
    EXPECT_EQ(windowHeight(true), 1170);
}

TEST_F(PanelLife, StoredScaleIsLimited) {
    // The setting is a percentage: 250 is cut to 200 and 50 is raised to 100.
    writeSetting("Scale", 250);
    EXPECT_FLOAT_EQ(uiScale(), 2.0f);
    resetPanelProcessState();
    writeSetting("Scale", 50);
    EXPECT_FLOAT_EQ(uiScale(), 1.0f);
}

TEST_F(PanelLife, KeyboardOctaveIsLimitedToWholeOctaves) {
    // Pairs of stored and used value. 40 drops to 36, the multiple of 12 below it; 100 is cut to
    // the upper limit 72 and -5 is raised to 0.
    const int32_t cases[][2] = {{40, 36}, {100, 72}, {-5, 0}, {36, 36}, {0, 0}};
    for (const auto& c : cases) {
        writeSetting("Keyboard octave", c[0]);
        // A new panel is opened for each case, because the octave is checked as it stands right
        // after construction.
        FakePanelHost host;
        PanelImpl* panel = open(host);
        EXPECT_EQ(panel->keyboardOctave, c[1]) << c[0];
        panel->close();
    }
}

TEST_F(PanelLife, StripShownPerHostKind) {
    // At 100 percent the window sizes equal the design sizes, so the heights can be compared
    // directly.
    memory_services::setDpiPercent(100);
    FakePanelHost plugin;
    PanelImpl* a = open(plugin);
    // No strip setting has been stored, so the host kind alone decides: hidden in a plug-in, shown
    // in the standalone program, where it adds 108 to the height of 672.
    EXPECT_FALSE(a->keyboardShown);
    EXPECT_EQ(windowOf(a).height, 672);
    a->close();
    FakePanelHost app;
    app.kind = FakeHostKind::Standalone;
    PanelImpl* b = open(app);
    EXPECT_TRUE(b->keyboardShown);
    EXPECT_EQ(windowOf(b).height, 780);
    EXPECT_EQ(windowOf(b).width, 1120);
    b->close();
}

TEST_F(PanelLife, ConstructionAsksTheHostOnlyItsFacts) {
    FakePanelHost host;
    PanelImpl* panel = open(host);
    // The fake host keeps actions in log and questions in queries. Opening the editor may ask, but
    // must not act.
    EXPECT_TRUE(host.log.empty());
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(host.queries.empty());
    EXPECT_EQ(host.queries.front(), "synth");
    EXPECT_EQ(panel->synth, host.synth());
    EXPECT_EQ(panel->harmonics.size(), 256u);
    EXPECT_EQ(panel->skin, &kSkinPalettes[0]);
    panel->close();
}

TEST_F(PanelLife, CloseReleasesAHeldKeyAndThePitchWheel) {
    FakePanelHost host;
    PanelImpl* panel = open(host);
    // The state of a key and a wheel being held is planted directly. A stripDrag of 2 is the pitch
    // wheel.
    panel->heldNote = 60;
    panel->stripDrag = 2;
    host.synth()->pitchBend.store(1.0f);
    host.synth()->fx.compSolo.store(1);
    panel->close();
    // Only the note goes through the host. The wheel and the compressor solo are reset straight in
    // the synth, the solo to -1, so neither adds a log entry.
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0], "playNote 60 0");
    EXPECT_EQ(host.synth()->pitchBend.load(), 0.0f);
    EXPECT_EQ(host.synth()->fx.compSolo.load(), -1);
}

// Closing mid-drag must not leave the host's edit gesture open for good.
TEST_F(PanelLife, CloseMidDragEndsTheOpenEdit) {
    FakePanelHost host;
    PanelImpl* panel = open(host);
    PanelControl control;
    control.param = 17;
    // Makes this the only control, so that index 0 below surely means the one for parameter 17.
    panel->controls.assign(1, control);
    panel->pressedControl = 0;
    panel->close();
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0], "endEdit 17");

    FakePanelHost eqHost;
    panel = open(eqHost);
    panel->eqDragging = true;
    // Dragging point 2 moves frequency and gain together, which means two open edits, and closing
    // has to end both.
    panel->selectedEqPoint = 2;
    panel->close();
    ASSERT_EQ(eqHost.log.size(), 2u);
    EXPECT_EQ(eqHost.log[0], "endEdit 161");
    EXPECT_EQ(eqHost.log[1], "endEdit 162");

    FakePanelHost cutHost;
    panel = open(cutHost);
    panel->eqDragging = true;
    // Point 5 has a single edit to end, parameter 169. A second endEdit here would have no
    // matching beginEdit.
    panel->selectedEqPoint = 5;
    panel->close();
    ASSERT_EQ(cutHost.log.size(), 1u);
    EXPECT_EQ(cutHost.log[0], "endEdit 169");
}

TEST_F(PanelLife, DroppedFilesGoByTheirExtension) {
    FakePanelHost host;
    PanelImpl* panel = open(host);
    // The preset extension in capitals is still a preset file: its importer
    // answers (here that the missing file cannot be read).
    panel->fileDropped("/no/such/folder/Shared Bass.KORVALZYN");
    ASSERT_EQ(windowOf(panel).messages.size(), 1u);
    // Anything else goes to the morph loader, which reports on its page, not in a box.
    panel->fileDropped("/no/such/folder/take.korvalzyn.wav");
    panel->fileDropped("/no/such/folder/.korvalzyn");
    // Only the last extension counts, so the .wav name is no preset, and neither is a file whose
    // whole name is the extension. The message count adds up over the test, so staying at 1 means
    // no new box.
    EXPECT_EQ(windowOf(panel).messages.size(), 1u);
    panel->close();
}

TEST_F(PanelLife, CloseStopsARunningTakeWithoutKeepingIt) {
    FakePanelHost host;
    PanelImpl* panel = open(host);
    // The panel takes over this object, which is why nothing here deletes it.
    panel->microphone = new MemoryMicrophone(std::vector<int16_t>(1000, 7));
    panel->close();  // the sanitizer build reports the take if it were left behind
    EXPECT_TRUE(host.log.empty());
}

TEST_F(PanelLife, KeyboardSettingAndWindowScaleResizeWindowAndHost) {
    FakePanelHost host;
    PanelImpl* panel = open(host);
    // A held note is planted because changing the strip must release it first: the log shows the
    // note going off before the resize.
    panel->heldNote = 50;
    setKeyboardStripFlag(false, true);
    panel->applyKeyboardSetting();
    EXPECT_TRUE(panel->keyboardShown);
    EXPECT_EQ(panel->heldNote, -1);
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log[0], "playNote 50 0");
    EXPECT_EQ(host.log[1], "resizeEditor 1120 780");
    EXPECT_EQ(windowOf(panel).height, 780);
    host.log.clear();
    // The host is given the new size with the strip still shown: 1120 by 780 times 1.5 is 1680 by
    // 1170.
    panel->setWindowScale(150);
    EXPECT_EQ(readSetting("Scale", 0), 150);
    EXPECT_FLOAT_EQ(uiScale(), 1.5f);
    EXPECT_EQ(host.log, (std::vector<std::string>{"resizeEditor 1680 1170"}));
    EXPECT_EQ(windowOf(panel).width, 1680);
    panel->close();
}

TEST_F(PanelLife, LeavingTheWindowClearsTheHover) {
    FakePanelHost host;
    PanelImpl* panel = open(host);
    // Lets the panel settle first, so that repaints due from opening are not counted against
    // mouseLeave.
    panel->tick();
    MemoryPanelWindow& window = windowOf(panel);
    const int before = window.fullInvalidations;
    panel->hoveredItem = kItemButton + 4;
    panel->mouseLeave();
    EXPECT_EQ(panel->hoveredItem, kItemNone);
    // Exactly one repaint for each hover that is cleared. The EQ graph's hover is a separate flag
    // and needs its own clearing below.
    EXPECT_EQ(window.fullInvalidations, before + 1);
    panel->eqGraphHovered = true;
    panel->mouseLeave();
    EXPECT_FALSE(panel->eqGraphHovered);
    EXPECT_EQ(window.fullInvalidations, before + 2);
    panel->close();
}
