// Every slot of the generator that allocates, walked through a failure at each
// of its allocations in turn: no exception reaches FL Studio and a failed call
// changes nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/morph/morph.h"
#include "engine/params.h"
#include "panel/param_values.h"
#include "tests/support/test_allocator.h"
#include "tests/fl/failure_walk.h"
#include "tests/fl/fl_test_support.h"
#include "tools/kz-fl-host/fl_checks.h"

namespace {

using fltest::failAt;
using fltest::Session;
using fltest::walkFailures;

// The walk arms its failure before it calls the operation, so the operation disarms first, builds
// the fake host with working memory, and arms again with failAt around createFlPlugin alone.
TEST(FlAllocation, FailedConstructionGivesNullAndTellsNothing)
{
    int made = 0;
    const int failures = walkFailures(
        [&] {
            test_support::stopFailingAllocations();
            flhost::FakeHost host;
            host.recording = false;
            test_support::failAllocationsFrom(failAt);
            TFruityPlug* plug = createFlPlugin(host.object(), 5);
            // Disarmed before the checks, so that neither the assertions nor destroy() can run
            // into the armed failure.
            test_support::stopFailingAllocations();
            if (plug) {
                ++made;
                EXPECT_EQ(host.callCount.load(), 2);  // commands 33 and 5
                plug->destroy();
            } else {
                EXPECT_EQ(host.callCount.load(), 0) << "a failed construction sent commands";
            }
        },
        [&](bool failed) {
            if (failed) {
                // This runs after the operation has returned and its fake host is gone, so a
                // pointer left here would refer to an instance whose host no longer exists.
                EXPECT_EQ(currentFlInstance.load(), nullptr);
            }
        });
    EXPECT_GT(failures, 0);
    // The walk's last run reaches no failure and has to yield a plug-in. Without this, a
    // createFlPlugin that returned null every time would pass the checks above.
    EXPECT_GE(made, 1);
}

TEST(FlAllocation, FailedSaveWritesNothingOrAWholeState)
{
    Session s;
    s.host.recording = false;
    const int failures = walkFailures(
        [&] {
            test_support::stopFailingAllocations();
            flhost::MemoryStream stream;
            // One MiB reserved up front lets the writes append without allocating, so the failures
            // land in the plug-in's own save code.
            stream.bytes.reserve(1 << 20);  // the stream itself never fails
            test_support::failAllocationsFrom(failAt);
            s.slots().state(&stream, true);
            test_support::stopFailingAllocations();
            // An empty stream is an accepted result of a failed save; anything longer must pass
            // the length check below.
            if (stream.bytes.empty())
                return;
            ASSERT_GE(stream.bytes.size(), 4u);
            uint32_t count;
            std::memcpy(&count, stream.bytes.data(), 4);
            // The first four bytes hold the number of bytes after them: a count of 100 belongs to
            // a stream of 104 bytes. A save cut off halfway would break this sum.
            EXPECT_EQ(count + 4u, stream.bytes.size());
        },
        [](bool) {});
    EXPECT_GT(failures, 0);
}

TEST(FlAllocation, FailedRestoreChangesNothing)
{
    Session s;
    s.host.recording = false;
    // The saved state carries 12345 and each run starts from 60000, so reading parameter 17 back
    // tells whether the old or the restored state is in place.
    s.slots().param(17, 12345, kFlParamSet);
    flhost::MemoryStream saved;
    s.slots().state(&saved, true);
    flhost::MemoryStream stream;
    int callsBefore = 0;
    const int failures = walkFailures(
        [&] {
            test_support::stopFailingAllocations();
            s.slots().param(17, 60000, kFlParamSet);
            // The previous run has read from this stream, so its bytes and its position are both
            // set back before the failure is armed.
            stream.bytes = saved.bytes;
            stream.position = 0;
            callsBefore = s.host.callCount.load();
            test_support::failAllocationsFrom(failAt);
            // No disarming is needed here, since the walk does it as soon as the operation
            // returns.
            s.slots().state(&stream, false);
        },
        [&](bool failed) {
            const int32_t now = s.slots().param(17, 0, kFlParamGet);
            // Still 60000 means the restore was given up, and then the host must not have seen a
            // single call from it. A run may also reach a failure and yet restore, which the other
            // branch allows.
            if (now == 60000) {
                EXPECT_EQ(s.host.callCount.load(), callsBefore) << "a failed restore switched multicore";
            } else {
                EXPECT_EQ(now, 12345);
            }
            if (!failed) {
                EXPECT_EQ(now, 12345);
            }
        });
    EXPECT_GT(failures, 0);
}

// One allocation failing anywhere in a restore, also while the loaded sound is
// being applied (a recording longer than any the plug-in held): the plug-in has
// either the whole sound it had or the whole restored one, never a mixture.
TEST(FlAllocation, OneFailedAllocationInARestoreKeepsAWholeSound)
{
    Session source;
    source.host.recording = false;
    engine::MorphSource longRecording;
    std::strcpy(longRecording.name, "Long");
    longRecording.frameCount = 1200;
    // 1200 frames of 24 values each make 28,800 entries, which the restoring session has to find
    // room for.
    longRecording.tone.assign(1200 * 24, 200);
    source.plugin->engine.setMorphSource(longRecording);
    source.slots().param(17, 12345, kFlParamSet);
    flhost::MemoryStream saved;
    source.slots().state(&saved, true);

    // A second session restores the same bytes without failures. Its state, written out again, is
    // what a complete restore must equal byte for byte.
    Session reference;
    reference.host.recording = false;
    flhost::MemoryStream copy;
    copy.bytes = saved.bytes;
    reference.slots().state(&copy, false);
    const std::vector<uint8_t> restored = engine::Synth::writeState(reference.plugin->engine);

    Session s;
    s.host.recording = false;
    s.slots().param(17, 60000, kFlParamSet);
    const std::vector<uint8_t> before = engine::Synth::writeState(s.plugin->engine);
    // If both states were equal, the comparison in the loop could not tell a kept sound from a
    // restored one.
    ASSERT_NE(before, restored);
    int failures = 0;
    // The loop is written out because walkFailures arms with failAllocationsFrom, where later
    // allocations fail too; here only one is to fail, so the code that handles it has memory
    // again.
    for (long n = 0; n < 100000; ++n) {
        flhost::MemoryStream stream;
        stream.bytes = saved.bytes;
        test_support::failAllocationAfter(n);
        EXPECT_NO_THROW(s.slots().state(&stream, false)) << n;
        test_support::stopFailingAllocations();
        const std::vector<uint8_t> now = engine::Synth::writeState(s.plugin->engine);
        // The armed failure was not reached, so n is past the last allocation of the restore. This
        // run has to succeed in full, and it ends the walk.
        if (!test_support::allocationFailed()) {
            EXPECT_EQ(now, restored);
            break;
        }
        ++failures;
        EXPECT_TRUE(now == before || now == restored) << "a half-restored sound at allocation " << n;
        // The failed run may have left either sound, so the old one is read back with working
        // memory and verified. Each n then starts from the same state.
        ASSERT_TRUE(engine::Synth::readState(s.plugin->engine, before.data(), before.size(), nullptr, nullptr));
        ASSERT_EQ(engine::Synth::writeState(s.plugin->engine), before);
    }
    EXPECT_GT(failures, 2);
}

TEST(FlAllocation, FailedSampleRateKeepsTheRate)
{
    Session s;
    s.host.recording = false;
    s.host.trigger(0.0f, 0.8f);
    const int failures = walkFailures(
        [&] {
            test_support::stopFailingAllocations();
            // Back to 48000 with working memory, so that the change to 96000 is a real one in each
            // run.
            s.slots().command(kFlCmdSampleRate, 0, 48000);
            test_support::failAllocationsFrom(failAt);
            s.slots().command(kFlCmdSampleRate, 0, 96000);
        },
        [&](bool failed) {
            // The delay lines come from malloc, which this test cannot fail;
            // what operator new gives is walked here.
            const double rate = s.plugin->engine.control.sampleRate;
            EXPECT_TRUE(rate == 48000.0 || rate == 96000.0);
            if (!failed) {
                EXPECT_EQ(rate, 96000.0);
            }
            // Rendering after each run shows that the buffers still fit the rate in use; the note
            // triggered above gives the engine something to play.
            std::vector<float> out;
            s.host.render(out, 256);
            EXPECT_TRUE(flhost::badSamples(out, 1.5f).empty());
        });
    (void)failures;
}

TEST(FlAllocation, FailedParameterMenuLeavesItToThePanel)
{
    Session s;
    s.host.recording = false;
    s.host.setMenuEntries({{"Edit events", 0}, {"-", 0}, {"Init song with this", 0}});
    flhost::ScriptedWindow window;
    window.nextChoice = 1000;
    const int failures = walkFailures(
        [&] {
            test_support::stopFailingAllocations();
            // The value 100 marks an untouched parameter, and it is set again in each run because
            // a menu that was shown may have changed it.
            s.slots().param(17, 100, kFlParamSet);
            test_support::failAllocationsFrom(failAt);
            const bool shown = s.plugin->showParameterMenu(17, &window, 1, 2);
            test_support::stopFailingAllocations();
            const int32_t now = s.slots().param(17, 0, kFlParamGet);
            if (shown) {
                // When the menu was shown, the scripted choice must have put the parameter back to
                // its default, converted from plain to normalized to the host's integer scale.
                EXPECT_EQ(now, flValueFromNormalized(paramToNormalized(17, engine::kParams[17].defaultValue)));
            }
            else
                EXPECT_EQ(now, 100);
        },
        [](bool) {});
    EXPECT_GT(failures, 0);
}

TEST(FlAllocation, FailedMulticoreSwitchKeepsTheFlag)
{
    Session s;
    s.host.recording = false;
    const int failures = walkFailures(
        [&] {
            test_support::stopFailingAllocations();
            // Switched off with working memory first, so that switching on has work to do in each
            // run.
            s.plugin->setMultiCore(false);
            test_support::failAllocationsFrom(failAt);
            s.plugin->setMultiCore(true);
        },
        [&](bool) { EXPECT_EQ(bool(s.plugin->engine.multiCore), s.plugin->multiCore.load()); });
    (void)failures;  // the switch may need no allocation at all
    // The last run met no failure, so the switch must have gone through and stayed on.
    EXPECT_TRUE(s.plugin->multiCore.load());
}

}  // namespace
