// The driver itself: its targets, its clock, the invariants it checks after every
// step (shown to catch what they are for), and a long seeded monkey run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/driver/panel_monkey.h"
#include "panel/driver/test_sound_jobs.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"

// Tests the driver more than the panel: how it turns a target's text into a point, how it moves
// the clock, and whether its checks notice a broken rule. The checks run as part of a driver step,
// so a test plants a fault directly in the host, the window or the panel and then takes a harmless
// step such as leave, paint or wait before it reads failure. The monkey tests build on this: they
// send 10000 seeded events, expect no check to fail, and use the host log and the record of reach
// to show that the run did something.
TEST(PanelDriverTargets, NamesButtonsEqPointsAndPoints) {
    PanelDriver d;
    DesignPoint p;
    std::string error;
    ASSERT_TRUE(d.locate("Filter Cutoff", p, error)) << error;
    EXPECT_FLOAT_EQ(p.x, 96);
    EXPECT_FLOAT_EQ(p.y, 417);
    ASSERT_TRUE(d.locate("Master Volume", p, error));  // the bottom row, on every page
    ASSERT_TRUE(d.locate("button:6", p, error));
    EXPECT_FLOAT_EQ(p.x, 757);
    ASSERT_TRUE(d.locate("at:12.5,40", p, error));
    EXPECT_FLOAT_EQ(p.x, 12.5f);
    EXPECT_FLOAT_EQ(p.y, 40);
    // A known name is not enough: the control has to be on the page shown. The same call succeeds
    // below once the FX page is open.
    EXPECT_FALSE(d.locate("Delay Mix", p, error));  // on the FX page only
    EXPECT_NE(error.find("no control on this page"), std::string::npos);
    EXPECT_FALSE(d.locate("button:60", p, error));
    EXPECT_FALSE(d.locate("button:85", p, error));
    EXPECT_FALSE(d.locate("eq:Bell 1", p, error));
    // A name has to match in full; a near miss is refused instead of being resolved to the closest
    // control.
    EXPECT_FALSE(d.locate("Filter Cutof", p, error));
    // The second coordinate is missing, and it must not be read as 0.
    EXPECT_FALSE(d.locate("at:1,", p, error));
    d.panel().showPage(kPageFx);
    EXPECT_TRUE(d.locate("Delay Mix", p, error));
    EXPECT_TRUE(d.locate("eq:Bell 1", p, error));
    // This one fails with the FX page open too, so it is the name that is refused here and not the
    // page.
    EXPECT_FALSE(d.locate("eq:Bell 7", p, error));
}

TEST(PanelDriverClock, WaitAdvancesExactlyAndTicksEvery33Ms) {
    PanelDriver d;
    const uint32_t start = d.now();
    // tickCount reads the driver's clock, so the panel's timing follows what a test waits for and
    // not real time.
    EXPECT_EQ(tickCount(), start);
    // 100 is not a multiple of 33: three ticks account for 99 ms, and the last millisecond has to
    // be added as well.
    d.wait(100);
    EXPECT_EQ(d.now(), start + 100);
    EXPECT_EQ(tickCount(), start + 100);
    d.wait(0);
    EXPECT_EQ(tickCount(), start + 100);
}

TEST(PanelDriverChecks, CatchBrokenBracketsAndCaptures) {
    {
        PanelDriver d;
        // The calls go straight to the host, as a faulty panel would make them. The fault is
        // reported by the step that follows, here leave.
        d.host.beginEdit(17);
        d.host.beginEdit(17);
        d.leave();
        EXPECT_NE(d.failure().find("nested bracket"), std::string::npos) << d.failure();
    }
    {
        PanelDriver d;
        d.host.performEdit(17, 0.5f);
        d.leave();
        EXPECT_NE(d.failure().find("outside its bracket"), std::string::npos) << d.failure();
    }
    {
        PanelDriver d;
        // The bracket itself is in order, so exactly two faults remain: the value 1.5 and the
        // second endEdit. They are reported in the order they happened.
        d.host.beginEdit(20);
        d.host.performEdit(20, 1.5f);
        d.host.endEdit(20);
        d.host.endEdit(20);
        d.leave();
        EXPECT_EQ(d.failures().size(), 2u);
        EXPECT_NE(d.failures()[0].find("out of 0..1"), std::string::npos);
        EXPECT_NE(d.failures()[1].find("never opened"), std::string::npos);
    }
    {
        PanelDriver d;
        // A bracket may stay open between steps while a drag holds it; here there is no drag.
        d.host.beginEdit(3);
        d.leave();
        EXPECT_NE(d.failure().find("no drag holding it"), std::string::npos) << d.failure();
    }
    {
        PanelDriver d;
        d.window().captured = true;
        d.leave();
        EXPECT_NE(d.failure().find("captured with no drag"), std::string::npos) << d.failure();
    }
    {
        PanelDriver d;
        d.panel().pressedControl = 500;
        d.paint();
        EXPECT_NE(d.failure().find("outside the list"), std::string::npos) << d.failure();
        // Put back before the driver is destroyed, since index 500 names no control.
        d.panel().pressedControl = -1;
    }
    {
        PanelDriver d;
        // One entry more than the 100 the undo list may hold.
        for (int i = 0; i < 101; ++i) d.panel().undoStack.emplace_back();
        d.paint();
        EXPECT_NE(d.failure().find("100 undo"), std::string::npos) << d.failure();
    }
}

TEST(PanelDriverChecks, AfterCloseOnlyReleasedNotesAndClosingBrackets) {
    PanelDriver d;
    d.close();
    EXPECT_EQ(d.failure(), "");
    // A velocity of 0 releases a note, which is still allowed after closing so that no note is
    // left sounding.
    d.host.playNote(60, 0.0f);
    d.wait(33);
    EXPECT_EQ(d.failure(), "");
    // Unlike a release, a change of state must not come from a closed panel.
    d.host.stateChanged();
    d.wait(33);
    EXPECT_NE(d.failure().find("after close"), std::string::npos) << d.failure();
}

TEST(PanelMonkey, TenThousandEventsOnEveryPageHoldEveryInvariant) {
    struct Case {
        FakeHostKind kind;
        int32_t scale;
        uint32_t seed;
    } cases[] = {{FakeHostKind::Plugin, 100, 1}, {FakeHostKind::Standalone, 150, 2}, {FakeHostKind::FlStudio, 200, 3}};
    for (const Case& c : cases) {
        PanelDriverOptions options;
        options.kind = c.kind;
        options.scalePercent = c.scale;
        PanelDriver d(options);
        EXPECT_TRUE(runPanelMonkey(d, 10000, c.seed)) << "seed " << c.seed << ": " << d.failure();
        // The run closes the panel itself, so closing is covered by the checks too.
        EXPECT_TRUE(d.isClosed());
        // The run did edit: brackets opened and closed in the host's log.
        const std::vector<std::string>& log = d.host.log;
        // Starting at position 0, rfind can only match at the beginning of the line, which makes
        // this a test for a prefix.
        const auto begins = std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("beginEdit", 0) == 0; });
        const auto ends = std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("endEdit", 0) == 0; });
        // A run that missed every control would also pass the checks, so a minimum number of edits
        // is required. Equal counts then show that no bracket was left open, not even by closing
        // the panel.
        EXPECT_GT(begins, 500);
        EXPECT_EQ(begins, ends);
        // Sound-design jobs ran and finished while the editor was used.
        EXPECT_GT(testJobsFinished(), 0) << "seed " << c.seed;
    }
}

// The monkey's reach: every page, every browser key, and an answer chosen in
// each of the panel's menus.
TEST(PanelMonkey, ReachesEveryPageBrowserKeyAndMenu) {
    for (FakeHostKind kind : {FakeHostKind::Plugin, FakeHostKind::Standalone}) {
        PanelDriverOptions options;
        options.kind = kind;
        PanelDriver d(options);
        // The seed is fixed, because what a run reaches depends on the events drawn from it.
        EXPECT_TRUE(runPanelMonkey(d, 10000, 11)) << d.failure();
        std::set<int32_t> pages;
        // The browser is the last page, so this expects every page number from 0 up to it.
        for (int32_t page = 0; page <= kPageBrowser; ++page) pages.insert(page);
        EXPECT_EQ(d.reach.pages, pages);
        EXPECT_EQ(d.reach.browserKeys, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
        // Each menu by its first item.
        const std::wstring firstItems[] = {
            L"Init",                  // quick menu
            kind == FakeHostKind::Standalone ? L"Tempo: 120 BPM..." : L"Look",  // settings
            L"Glue",                  // compressor presets
            L"All collections",       // the browser's collections
            L"Played and sequences",  // the browser's played filter
            L"My presets",            // save to
        };
        // A menu is recognised by its first item, so the texts listed above have to differ from
        // one another.
        for (const std::wstring& first : firstItems)
            EXPECT_EQ(d.reach.menusAnswered.count(first), 1u) << utf16ToUtf8(first);
        bool controller = false, context = false;
        for (const std::wstring& first : d.reach.menusAnswered) {
            // These two menus have no fixed first item: one is known by how its text begins, the
            // other by either of two wordings, depending on whether the preset is already a
            // favourite.
            controller = controller || first.rfind(L"Automatic", 0) == 0;
            context = context || first == L"Add to favourites" || first == L"Remove from favourites";
        }
        EXPECT_TRUE(controller);
        EXPECT_TRUE(context);
    }
}
