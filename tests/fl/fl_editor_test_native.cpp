// The editor as FL Studio opens and closes it with command 0, natively on the
// in-memory window (the module's editor in a real window is checked by
// kz-fl-host under Wine).
#include <gtest/gtest.h>

#include "tests/fl/failure_walk.h"
#include "tests/fl/fl_test_support.h"

namespace {

using fltest::Session;

TEST(FlEditor, CommandZeroOpensAndClosesThePanel)
{
    Session a;
    Session b;  // made last: the current instance
    ASSERT_EQ(currentFlInstance.load(), b.plugin);
    EXPECT_EQ(a.slots().command(kFlCmdEditor, 0, 0x1000), 0);
    ASSERT_NE(a.plugin->panel, nullptr);
    EXPECT_EQ(a.slots().editorHandle(), reinterpret_cast<intptr_t>(a.plugin->panel->nativeHandle()));
    EXPECT_EQ(currentFlInstance.load(), a.plugin);
    // Opening again closes the open panel first.
    a.slots().command(kFlCmdEditor, 0, 0x2000);
    ASSERT_NE(a.plugin->panel, nullptr);
    a.slots().command(kFlCmdEditor, 0, 0);
    EXPECT_EQ(a.plugin->panel, nullptr);
    EXPECT_EQ(a.slots().editorHandle(), 0);
    a.slots().command(kFlCmdEditor, 0, 0);
    EXPECT_EQ(a.slots().editorHandle(), 0);
    // Destruction with the editor open closes it.
    a.slots().command(kFlCmdEditor, 0, 0x1000);
    a.host.destroy();
    EXPECT_EQ(currentFlInstance.load(), nullptr);
}

TEST(FlAllocation, FailedEditorStaysClosed)
{
    Session s;
    s.host.recording = false;
    int opened = 0;
    const int failures = fltest::walkFailures(
        [&] { s.slots().command(kFlCmdEditor, 0, 0x1000); },
        [&](bool failed) {
            if (s.plugin->panel) {
                ++opened;
                EXPECT_NE(s.slots().editorHandle(), 0);
            } else {
                EXPECT_TRUE(failed);
                EXPECT_EQ(s.slots().editorHandle(), 0);
            }
            s.slots().command(kFlCmdEditor, 0, 0);
            EXPECT_EQ(s.slots().editorHandle(), 0);
            EXPECT_EQ(s.plugin->panel, nullptr);
        });
    EXPECT_GT(failures, 0);
    EXPECT_GE(opened, 1);
}

}  // namespace
