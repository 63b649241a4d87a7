// The Morph page's commands through the driver: the grouped recordings menu, a
// built-in recording as one undo step, stepping through a long file, the microphone
// take with and without an input, and when the earlier and later buttons show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/morph_commands.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"

namespace {

// Clicks through the real hit testing. locate answers in design units while click takes window
// pixels, hence the scale. A failed assertion leaves this helper but not the calling test, so its
// message names the button that was not found.
void clickButton(PanelDriver& d, int32_t id) {
    DesignPoint p;
    std::string error;
    ASSERT_TRUE(d.locate("button:" + std::to_string(id), p, error)) << error;
    d.click(p.x * d.scale(), p.y * d.scale());
}

// The name is a fixed field of 40 characters that may be filled to the end without a terminator,
// so the length is limited before the string is built.
std::string sourceName(engine::Synth& s) { return std::string(s.morphSource.name, strnlen(s.morphSource.name, 40)); }

// A plucked tone with some noise: something the analysis takes as a recording.
std::vector<float> tone(double seconds, double rate) {
    std::vector<float> out(static_cast<size_t>(seconds * rate));
    // A fixed start value gives the same samples on each run, so the analysis cannot pass one time
    // and fail the next.
    uint32_t noise = 12345;
    for (size_t i = 0; i < out.size(); ++i) {
        // Unsigned overflow is part of the generator: the product wraps modulo 2^32 by the rules
        // of the language.
        noise = noise * 1664525u + 1013904223u;
        const double t = static_cast<double>(i) / rate;
        // The envelope restarts every 2 seconds, so a long recording has a fresh pluck in any
        // window the tests step to. It falls to exp(-6), about 0.0025, before the next one.
        const double env = std::exp(-3.0 * std::fmod(t, 2.0));
        // The upper 24 bits divided by 2^23, less 1, give noise from -1 up to just under 1. Tone
        // and noise together stay within 0.52, which leaves room for the conversion to 16 bits in
        // the microphone test.
        out[i] = static_cast<float>(0.5 * env * std::sin(2 * 3.14159265358979 * 220.0 * t) +
                                    0.02 * (static_cast<double>(noise >> 8) / 8388608.0 - 1.0));
    }
    return out;
}

// Puts a file in the panel's fields as if it had been opened, without analysing it. The sound and
// the undo list stay untouched, so the tests count only the steps that follow. Samples and rate
// belong together: the duration is one divided by the other.
void holdFile(PanelDriver& d, double seconds) {
    PanelImpl& p = d.panel();
    p.morphFileSamples = tone(seconds, 44100.0);
    p.morphFileRate = 44100.0;
    p.morphFileName = "Test file";
    p.morphWindowStart = 0.0f;
}

TEST(MorphCommands, TheRecordingsMenuTicksTheDefaultRecordingAndItsGroup) {
    PanelDriver d;
    clickButton(d, 8);
    clickButton(d, 49);
    ASSERT_EQ(d.window().menus.size(), 1u);
    const std::vector<MenuItem>& groups = d.window().menus.back();
    ASSERT_EQ(groups.size(), 6u);
    // Each group is looked at before its children, so the list reads group, then recording. A
    // second tick anywhere, or one in the wrong group, would change it.
    std::vector<std::wstring> ticked;
    for (const MenuItem& g : groups) {
        if (g.checked) ticked.push_back(g.text);
        for (const MenuItem& item : g.children)
            if (item.checked) ticked.push_back(item.text);
    }
    EXPECT_EQ(ticked, (std::vector<std::wstring>{L"Strings and keys", L"Grand Piano"}));
    // Dismissed: nothing changes.
    EXPECT_EQ(d.panel().undoStack.size(), 0u);
    EXPECT_EQ(sourceName(d.synth()), "Grand Piano");
}

TEST(MorphCommands, TheGroupsHoldEveryRecordingOnceWithItsRowAsId) {
    PanelDriver d;
    clickButton(d, 8);
    clickButton(d, 49);
    // emplace reports false for an id already present, so a recording listed twice fails at once
    // instead of overwriting the first. Comparing the size with the table then catches one that is
    // missing.
    std::map<int32_t, std::wstring> ids;
    for (const MenuItem& g : d.window().menus.back())
        for (const MenuItem& item : g.children) EXPECT_TRUE(ids.emplace(item.id, item.text).second) << item.id;
    ASSERT_EQ(ids.size(), static_cast<size_t>(engine::kBuiltInRecordingCount));
    // Row r has menu id r + 1, so ids begin at 1. The next test relies on this when it answers the
    // menu with 40 to get row 39.
    for (int32_t r = 0; r < engine::kBuiltInRecordingCount; ++r) {
        ASSERT_EQ(ids.count(r + 1), 1u) << r;
        EXPECT_EQ(utf16ToUtf8(ids[r + 1]), engine::kBuiltInRecordings[r].name);
    }
    size_t names = 0;
    for (const RecordingGroup& g : recordingGroups()) names += g.names.size();
    EXPECT_EQ(names, 46u);
    EXPECT_STREQ(recordingGroups()[5].title, L"Drum & Bass");
}

TEST(MorphCommands, FoghornInstallsRowThirtyNineAsOneUndoStep) {
    PanelDriver d;
    clickButton(d, 8);
    d.window().nextMenuChoice = 40;
    // Empties the log before the click, so that the stateChanged found below comes from installing
    // the recording and not from opening the page.
    d.takeHostLog();
    clickButton(d, 49);
    EXPECT_EQ(sourceName(d.synth()), "Foghorn");
    EXPECT_STREQ(engine::kBuiltInRecordings[39].name, "Foghorn");
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "stateChanged"), log.end());
    // One undo brings the piano back.
    d.window().nextMenuChoice = 0;
    // Button 4 is undo. A single click has to restore the whole earlier recording, which is what
    // makes the installation one step.
    clickButton(d, 4);
    EXPECT_EQ(sourceName(d.synth()), "Grand Piano");
    EXPECT_EQ(d.failure(), "");
}

TEST(MorphCommands, ALongFileStepsSixSecondsUpToThreeBeforeItsEnd) {
    PanelDriver d;
    clickButton(d, 8);
    holdFile(d, 30.0);
    // The start moves by 6 seconds but no further than 3 before the end, here 30 - 3 = 27. From 24
    // the step would reach 30 and is held at 27, and the sixth click stays there.
    const float later[] = {6, 12, 18, 24, 27, 27};
    for (float want : later) {
        clickButton(d, 53);
        EXPECT_EQ(d.panel().morphWindowStart, want);
    }
    // Going back starts from 27, not from the multiples of 6, so the stops differ: 21, 15, 9, 3,
    // then -3 held at 0. Clicks that do not move the start still install the part, which is why
    // twelve clicks give twelve undo steps.
    const float earlier[] = {21, 15, 9, 3, 0, 0};
    for (float want : earlier) {
        clickButton(d, 52);
        EXPECT_EQ(d.panel().morphWindowStart, want);
    }
    // Every step installed its part as an undo step; the file stays for further steps.
    EXPECT_EQ(d.panel().undoStack.size(), 12u);
    EXPECT_EQ(sourceName(d.synth()), "Test file");
    EXPECT_FALSE(d.panel().morphFileSamples.empty());
    EXPECT_EQ(d.panel().morphMessage, L"");
    EXPECT_EQ(d.failure(), "");
}

TEST(MorphCommands, AShortFileLeavesTheWindowAtItsStart) {
    PanelDriver d;
    clickButton(d, 8);
    holdFile(d, 2.0);
    // Calls the method directly, because the buttons for it are hidden for a file this short. The
    // limit of duration minus 3 would be -1 here, so it has to be raised to 0.
    d.panel().scrollMorphWindow(+1);
    EXPECT_EQ(d.panel().morphWindowStart, 0.0f);
    d.panel().scrollMorphWindow(-1);
    EXPECT_EQ(d.panel().morphWindowStart, 0.0f);
    // No samples at all: the duration is 0 and the start stays 0.
    d.panel().morphFileSamples.clear();
    d.panel().scrollMorphWindow(+1);
    EXPECT_EQ(d.panel().morphWindowStart, 0.0f);
    // Stepping still tries to analyse the part, and with no samples that fails with a message
    // instead of changing the sound.
    EXPECT_EQ(d.panel().morphMessage, L"That part is silent or too short.");
}

TEST(MorphCommands, TheMicrophoneRecordsOnTheFirstPressAndAnalysesOnTheSecond) {
    PanelDriver d;
    clickButton(d, 8);
    std::vector<int16_t> take;
    for (float v : tone(3.0, 44100.0)) take.push_back(static_cast<int16_t>(v * 32767.0f));
    memory_services::setMicrophoneInput(take);
    // An old message is planted so that the first press can be seen to clear it; an empty one
    // would prove nothing.
    d.panel().morphMessage = L"an old message";
    clickButton(d, 51);
    ASSERT_NE(d.panel().microphone, nullptr);
    EXPECT_EQ(d.panel().morphMessage, L"");
    // Starting a take is not an edit. The undo step appears with the second press, when the
    // analysed take replaces the sound's recording.
    EXPECT_EQ(d.panel().undoStack.size(), 0u);
    clickButton(d, 51);
    EXPECT_EQ(d.panel().microphone, nullptr);
    EXPECT_EQ(sourceName(d.synth()), "My recording");
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    // The simulated input is shared by the whole test program, not owned by the driver, so it is
    // taken away again for the tests that follow.
    memory_services::clearMicrophoneInput();
}

TEST(MorphCommands, WithoutAMicrophoneThePressOnlyShowsTheMessage) {
    PanelDriver d;
    clickButton(d, 8);
    // Done before the press so that the result does not depend on which test ran earlier.
    memory_services::clearMicrophoneInput();
    d.takeHostLog();
    clickButton(d, 51);
    EXPECT_EQ(d.panel().microphone, nullptr);
    EXPECT_EQ(d.panel().morphMessage, kNoMicrophone);
    EXPECT_EQ(std::wstring(kNoMicrophone),
              L"No microphone available. Check that one is connected and that your computer lets this app use it.");
    EXPECT_EQ(d.panel().undoStack.size(), 0u);
    // A press that fails must not tell the host that the state changed; otherwise the project
    // would be marked as edited with nothing different in it.
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_EQ(sourceName(d.synth()), "Grand Piano");
}

TEST(MorphCommands, EarlierAndLaterShowOnlyForALongFileAndNoTake) {
    struct Case {
        double seconds;
        bool take;
        bool shown;
    } cases[] = {{0.0, false, false}, {5.0, false, false}, {12.5, false, false}, {12.6, false, true}, {30.0, false, true},
                 {30.0, true, false}};
    // The cases lie on both sides of the limit: 12.5 seconds does not count as long and 12.6 does.
    // The last one holds a 30 second file during a take, so the take alone is what hides the
    // buttons.
    for (const Case& c : cases) {
        PanelDriver d;
        clickButton(d, 8);
        if (c.seconds > 0) holdFile(d, c.seconds);
        if (c.take) {
            // The samples only need to exist for the take to start; the take is never stopped by a
            // second press here, so their content is not analysed.
            memory_services::setMicrophoneInput(std::vector<int16_t>(1000, 100));
            clickButton(d, 51);
            ASSERT_NE(d.panel().microphone, nullptr);
        }
        EXPECT_EQ(d.panel().isButtonVisible(52), c.shown) << c.seconds << " " << c.take;
        EXPECT_EQ(d.panel().isButtonVisible(53), c.shown) << c.seconds << " " << c.take;
        memory_services::clearMicrophoneInput();
    }
}

}  // namespace
