// Sound-design jobs from the editor, with the stand-in job bodies: one job at a time,
// the seed counter, undo around the result, the instrument buttons, a result that waits
// for every kind of drag, a refused thread and closing the editor while a job runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/driver/test_sound_jobs.h"
#include "panel/panel_impl.h"
#include "panel/sound_jobs.h"
#include "platform/memory/memory_panel.h"

namespace {

constexpr int32_t kSequencerMode = 178;
constexpr int32_t kShapeTone = 170;
constexpr int32_t kFilterCutoff = 17;

// Every test here runs the stand-ins, held until the test lets them finish.
class SoundJobs : public ::testing::Test {
public:
    void SetUp() override { useTestSoundJobs(false); }
    void TearDown() override { useRealSoundJobs(); }

    DesignPoint button(PanelDriver& d, int32_t id) {
        DesignPoint p;
        std::string error;
        EXPECT_TRUE(d.locate("button:" + std::to_string(id), p, error)) << error;
        return p;
    }
    void clickButton(PanelDriver& d, int32_t id) {
        const DesignPoint p = button(d, id);
        d.click(p.x * d.scale(), p.y * d.scale());
    }
    // Lets the running job finish and waits for its done flag, without a tick.
    void finishJob(PanelDriver& d) {
        releaseTestJobs();
        ASSERT_TRUE(awaitSoundJob(d.panel(), 30.0));
    }
};

using SoundJobsStress = SoundJobs;

TEST_F(SoundJobs, ASecondPressIsIgnoredAndLeavesTheSeedCounter) {
    PanelDriver d;
    clickButton(d, 14);
    ASSERT_NE(d.panel().job, nullptr);
    EXPECT_EQ(d.panel().runningJob, 14);
    EXPECT_EQ(d.panel().jobSeedCounter, 1u);
    SoundJob* first = d.panel().job;
    clickButton(d, 14);
    EXPECT_EQ(d.panel().job, first);
    EXPECT_EQ(d.panel().jobSeedCounter, 1u);
    EXPECT_EQ(testJobsStarted(), 1);
    finishJob(d);
    d.wait(33);
    EXPECT_EQ(d.panel().job, nullptr);
    EXPECT_EQ(d.panel().runningJob, -1);
    EXPECT_EQ(d.failure(), "");
}

TEST_F(SoundJobs, VaryDuringNewSoundIsIgnoredThenStartsNormally) {
    PanelDriver d;
    clickButton(d, 14);
    clickButton(d, 15);
    EXPECT_EQ(d.panel().runningJob, 14);
    EXPECT_EQ(testJobsStarted(), 1);
    finishJob(d);
    d.wait(33);
    ASSERT_EQ(d.panel().job, nullptr);
    clickButton(d, 15);
    EXPECT_EQ(d.panel().runningJob, 15);
    EXPECT_EQ(d.panel().jobSeedCounter, 2u);
    EXPECT_EQ(testJobsStarted(), 2);
    finishJob(d);
    // The counter before the press, then the clock: the second job's seed.
    EXPECT_EQ(lastTestJobSeed(), 1u + d.now() * 0x9E3779B1u + 1u);
    d.wait(33);
    EXPECT_EQ(d.panel().runningJob, -1);
}

TEST_F(SoundJobs, TheResultIsOneUndoStepThatKeepsAKnobMovedWhileTheJobRan) {
    PanelDriver d;
    engine::Synth& s = d.synth();
    const float modeBefore = s.params[kSequencerMode].load();
    const float toneBefore = s.params[kShapeTone].load();
    clickButton(d, 14);
    // The knob moves while the job runs; the result was made from the sound at the press.
    DesignPoint knob;
    std::string error;
    ASSERT_TRUE(d.locate("Filter Cutoff", knob, error)) << error;
    const float cutoffAtPress = s.params[kFilterCutoff].load();
    d.drag(knob, 0, -40);
    const float moved = s.params[kFilterCutoff].load();
    ASSERT_NE(moved, cutoffAtPress);
    const size_t undoBefore = d.panel().undoStack.size();
    finishJob(d);
    d.takeHostLog();
    d.wait(33);
    EXPECT_EQ(d.panel().undoStack.size(), undoBefore + 1);
    EXPECT_NE(s.params[kSequencerMode].load(), modeBefore);
    EXPECT_EQ(s.params[kShapeTone].load(), 1.0f);
    EXPECT_EQ(s.params[kFilterCutoff].load(), cutoffAtPress);
    // The changed parameters reach the host one bracket each, then the state change.
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "beginEdit 170"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "stateChanged"), log.end());
    clickButton(d, 4);
    EXPECT_EQ(s.params[kFilterCutoff].load(), moved);
    EXPECT_EQ(s.params[kSequencerMode].load(), modeBefore);
    EXPECT_EQ(s.params[kShapeTone].load(), toneBefore);
    EXPECT_EQ(d.failure(), "");
}

TEST_F(SoundJobs, AnInstrumentButtonSetsTheStripToPlayedAndItsKind) {
    struct Case {
        int32_t button;
        int32_t kind;
    } cases[] = {{54, 0}, {55, 1}, {56, 4}, {57, 2}, {58, 3}, {59, 3}};
    for (const Case& c : cases) {
        PanelDriver d;
        d.panel().newSoundPlayed = false;  // the strip says Sequence
        clickButton(d, 8);   // the Morph page
        clickButton(d, c.button);
        EXPECT_EQ(d.panel().runningJob, c.button);
        EXPECT_EQ(d.panel().newSoundKind, c.kind) << c.button;
        EXPECT_TRUE(d.panel().newSoundPlayed);
        // Still so while the job runs.
        d.wait(200);
        EXPECT_EQ(d.panel().newSoundKind, c.kind);
        EXPECT_TRUE(d.panel().newSoundPlayed);
        finishJob(d);
        d.wait(33);
        EXPECT_EQ(d.panel().runningJob, -1);
    }
}

TEST_F(SoundJobs, ARefusedThreadLeavesTheEditorIdleWithAStatusMessage) {
    PanelDriver d;
    setSoundJobThreadStarter([](std::function<void()>) -> std::thread {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    clickButton(d, 14);
    EXPECT_EQ(d.panel().job, nullptr);
    EXPECT_EQ(d.panel().runningJob, -1);
    EXPECT_EQ(d.panel().statusText, kJobNotStarted);
    EXPECT_TRUE(d.panel().statusLive());
    EXPECT_EQ(d.panel().undoStack.size(), 0u);
    // The next press starts a job normally.
    useTestJobThreads();
    clickButton(d, 16);
    EXPECT_NE(d.panel().job, nullptr);
    EXPECT_EQ(d.panel().runningJob, 16);
    finishJob(d);
    d.wait(33);
    EXPECT_EQ(d.panel().job, nullptr);
}

TEST_F(SoundJobs, AResultWaitsForTheOneShotEditThatIsUnderWay) {
    // A typed value is one bracket; a finished job seen by that edit's repaint pass is
    // applied only by a later pass, outside the bracket.
    PanelDriver d;
    clickButton(d, 14);
    finishJob(d);
    DesignPoint knob;
    std::string error;
    ASSERT_TRUE(d.locate("Filter Cutoff", knob, error)) << error;
    d.ctrlClick(knob.x, knob.y);
    d.type(L"440");
    d.enter();
    EXPECT_EQ(d.failure(), "");
    d.wait(33);
    EXPECT_EQ(d.panel().job, nullptr);
    EXPECT_EQ(d.failure(), "");
}

TEST_F(SoundJobs, AResultWaitsWhileALoadKeepsItselfOutOfTheHistory) {
    // A browser load suspends undo while it runs; the message box of a refused file
    // lets the window's timer run, and a result reaped then would have no undo step.
    PanelDriver d;
    clickButton(d, 14);
    finishJob(d);
    PanelImpl& p = d.panel();
    const size_t stepsBefore = p.undoStack.size();
    const std::vector<uint8_t> soundBefore = engine::Synth::writeState(d.synth());
    p.undoSuspended = true;
    EXPECT_FALSE(p.reapSoundJob());
    EXPECT_NE(p.job, nullptr);
    EXPECT_EQ(p.undoStack.size(), stepsBefore);
    p.undoSuspended = false;
    d.wait(33);
    EXPECT_EQ(p.job, nullptr);
    ASSERT_EQ(p.undoStack.size(), stepsBefore + 1);
    EXPECT_EQ(p.undoStack.back(), soundBefore);
    EXPECT_EQ(d.failure(), "");
}

// One kind of drag: how to start it (the job already runs) and how to move it on.
struct DragCase {
    const char* name;
    std::function<void(PanelDriver&, SoundJobs&)> open;  // shows the page
    std::function<DesignPoint(PanelDriver&)> grab;       // where the drag starts
    bool returns = false;                                // the drag ends where it began
};

TEST_F(SoundJobsStress, AResultFinishingDuringADragIsAppliedAfterTheRelease) {
    auto controlOn = [](int32_t page) {
        return [page](PanelDriver& d) {
            for (const PanelControl& c : d.panel().controls)
                if (c.page == page && (c.kind == kControlKnob || c.kind == kControlLargeKnob))
                    return DesignPoint{c.x + c.width / 2, c.y + c.height / 2};
            ADD_FAILURE() << "no knob on page " << page;
            return DesignPoint{};
        };
    };
    auto centre = [](const DesignRect& r) { return DesignPoint{r.x + r.width / 2, r.y + r.height / 2}; };
    std::vector<DragCase> cases = {
        {"control on the compressor page",
         [](PanelDriver& d, SoundJobs& t) {
             t.clickButton(d, 9);
             t.clickButton(d, 60);
         },
         controlOn(kPageCompressor)},
        {"EQ point", [](PanelDriver& d, SoundJobs& t) { t.clickButton(d, 9); },
         [](PanelDriver& d) {
             DesignPoint p;
             std::string error;
             EXPECT_TRUE(d.locate("eq:Bell 1", p, error)) << error;
             return p;
         }},
        {"tile", [](PanelDriver& d, SoundJobs& t) { t.clickButton(d, 9); },
         [centre](PanelDriver& d) { return centre(d.panel().effectTiles[2]); }},
        {"section", [](PanelDriver& d, SoundJobs& t) { t.clickButton(d, 9); },
         [](PanelDriver& d) {
             const DesignRect& box = d.panel().effectBoxes[1];
             return DesignPoint{box.x + box.width / 2, box.y + 10};
         }},
        {"section moved and back",
         [](PanelDriver& d, SoundJobs& t) { t.clickButton(d, 9); },
         [](PanelDriver& d) {
             const DesignRect& box = d.panel().effectBoxes[1];
             return DesignPoint{box.x + box.width / 2, box.y + 10};
         },
         true},
        {"grid", [](PanelDriver& d, SoundJobs& t) { t.clickButton(d, 7); },
         [centre](PanelDriver& d) { return centre(d.panel().sequencerGrid); }},
        {"wave stroke", [](PanelDriver& d, SoundJobs& t) { t.clickButton(d, 23); },
         [centre](PanelDriver& d) { return centre(d.panel().waveEditorArea); }},
        {"keyboard strip",
         [](PanelDriver& d, SoundJobs&) {
             setKeyboardStripFlag(false, true);
             d.wait(33);
             ASSERT_TRUE(d.panel().keyboardShown);
         },
         [](PanelDriver&) { return DesignPoint{600, 745}; }},
        {"knob on the Synth page", [](PanelDriver&, SoundJobs&) {}, controlOn(kPageSynth)},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        PanelDriver d;
        // The result switches Arpeggiator to Sequence: the layout shrinks under the drag.
        d.synth().params[kSequencerMode].store(1.0f);
        d.wait(33);
        c.open(d, *this);
        clickButton(d, 14);
        ASSERT_NE(d.panel().job, nullptr);
        const size_t undoAtStart = d.panel().undoStack.size();
        const std::vector<uint8_t> beforeDrag = engine::Synth::writeState(d.synth());
        d.pressAt(c.grab(d));
        d.moveBy(150, -8);
        finishJob(d);
        // Ticks, paints and moves while the pointer is held: the result waits.
        d.wait(200);
        d.paint();
        d.moveBy(c.returns ? -150.0f : -300.0f, c.returns ? 8.0f : 16.0f);
        d.wait(100);
        EXPECT_NE(d.panel().job, nullptr);
        EXPECT_EQ(d.panel().runningJob, 14);
        EXPECT_EQ(d.synth().params[kSequencerMode].load(), 1.0f);
        const std::vector<uint8_t> afterDrag = engine::Synth::writeState(d.synth());
        d.release();
        EXPECT_EQ(d.failure(), "");
        d.wait(33);
        EXPECT_EQ(d.panel().job, nullptr);
        EXPECT_EQ(d.synth().params[kSequencerMode].load(), 0.0f);
        EXPECT_EQ(d.failure(), "");
        // The sound just before the result is the last snapshot; the drag's own, when it
        // took one, is the one before it and holds the sound before the drag.
        const std::vector<std::vector<uint8_t>>& undo = d.panel().undoStack;
        ASSERT_GE(undo.size(), undoAtStart + 1);
        ASSERT_LE(undo.size(), undoAtStart + 2);
        EXPECT_EQ(undo.back(), afterDrag);
        if (undo.size() == undoAtStart + 2) {
            EXPECT_EQ(undo[undo.size() - 2], beforeDrag);
        }
        // Undo gives the sound as the drag left it, then as it was before the drag.
        clickButton(d, 4);
        EXPECT_EQ(engine::Synth::writeState(d.synth()), afterDrag);
        EXPECT_EQ(d.failure(), "");
    }
}

TEST_F(SoundJobsStress, ClosingTheEditorWhileAJobRunsWaitsForIt) {
    PanelDriver d;
    clickButton(d, 15);
    ASSERT_NE(d.panel().job, nullptr);
    std::atomic<bool> letGo{false};
    std::thread releaser([&letGo] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        letGo.store(true);
        releaseTestJobs();
    });
    d.close();
    // The editor was gone only after the job had ended; its result was dropped.
    EXPECT_TRUE(letGo.load());
    EXPECT_EQ(testJobsFinished(), 1);
    releaser.join();
    EXPECT_EQ(d.failure(), "");
}

TEST_F(SoundJobsStress, TwoEditorsRunOneJobEach) {
    PanelDriver a;
    PanelDriver b;
    clickButton(a, 14);
    clickButton(b, 16);
    EXPECT_NE(a.panel().job, nullptr);
    EXPECT_NE(b.panel().job, nullptr);
    releaseTestJobs();
    ASSERT_TRUE(awaitSoundJob(a.panel(), 30.0));
    ASSERT_TRUE(awaitSoundJob(b.panel(), 30.0));
    a.wait(33);
    b.wait(33);
    EXPECT_EQ(a.panel().job, nullptr);
    EXPECT_EQ(b.panel().job, nullptr);
    EXPECT_EQ(a.synth().params[kShapeTone].load(), 1.0f);
    EXPECT_EQ(b.synth().params[kShapeTone].load(), 1.0f);
}

}  // namespace
