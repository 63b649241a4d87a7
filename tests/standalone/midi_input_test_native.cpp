// MIDI clock tempo, the computer-keyboard player, the inputs' refresh and switch.
#include <vector>

#include "platform/services.h"
#include "tests/standalone/standalone_fixture.h"

using MidiClock = StandaloneTest;
using ComputerKeys = StandaloneTest;
using MidiInputs = StandaloneTest;

namespace {

void ticks(App& app, double& t, int count, double interval) {
    for (int i = 0; i < count; ++i) {
        app.midiInputMessage(0xF8, t);
        t += interval;
    }
}

std::vector<uint32_t> drained(App& app) {
    std::vector<uint32_t> seen;
    app.midiRing.drain([&](uint32_t m) { seen.push_back(m); });
    return seen;
}

// Key data of a key message: scan code, extended flag, previous-state flag.
uint32_t keyData(uint32_t scan, bool repeat = false, bool extended = false) {
    return (scan << 16) | (extended ? 1u << 24 : 0u) | (repeat ? 1u << 30 : 0u) | 1u;
}

}  // namespace

TEST_F(MidiClock, TempoFromThe25thTickAndAfterAPause) {
    double t = 10.0;
    ticks(*app, t, 24, 1.0 / 48.0);
    EXPECT_EQ(app->clockTempo.load(), 0.0);
    ticks(*app, t, 1, 1.0 / 48.0);
    EXPECT_DOUBLE_EQ(app->clockTempo.load(), 120.0);
    // A pause of 0.3 s starts counting again: the next 24 ticks at 150 BPM change nothing.
    t += 0.3;
    ticks(*app, t, 24, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(app->clockTempo.load(), 120.0);
    ticks(*app, t, 1, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(app->clockTempo.load(), 150.0);
}

TEST_F(MidiClock, SlowTicksAndOtherMessages) {
    double t = 10.0;
    ticks(*app, t, 30, 0.2);  // 12.5 BPM: each gap restarts the window
    EXPECT_EQ(app->clockTempo.load(), 0.0);
    app->midiInputMessage(0xFA, t);
    app->midiInputMessage(0x00403C90, t);
    EXPECT_EQ(drained(*app), (std::vector<uint32_t>{0x00403C90}));
}

TEST_F(ComputerKeys, HeldKeyRepeatsAndOctaveChange) {
    EXPECT_TRUE(app->computerKey(true, keyData(0x1E), false, false));
    EXPECT_TRUE(app->computerKey(true, keyData(0x1E, true), false, false));
    EXPECT_EQ(drained(*app), (std::vector<uint32_t>{packMidi(0x90, 60, 100)}));
    EXPECT_TRUE(app->computerKey(true, keyData(0x2D), false, false));  // X: up an octave
    EXPECT_TRUE(app->computerKey(false, keyData(0x2D), false, false));
    EXPECT_TRUE(app->computerKey(false, keyData(0x1E), false, false));
    EXPECT_TRUE(app->computerKey(true, keyData(0x1E), false, false));
    EXPECT_EQ(drained(*app), (std::vector<uint32_t>{packMidi(0x80, 60, 0), packMidi(0x90, 72, 100)}));
    // A key up that plays nothing is still taken.
    EXPECT_TRUE(app->computerKey(false, keyData(0x1F), false, false));
    EXPECT_TRUE(drained(*app).empty());
}

TEST_F(ComputerKeys, OctaveLimitsAndKeysNotTaken) {
    for (int i = 0; i < 5; ++i) app->computerKey(true, keyData(0x2C), false, false);
    EXPECT_EQ(app->keyboardBaseNote, 24);
    for (int i = 0; i < 9; ++i) app->computerKey(true, keyData(0x2D), false, false);
    EXPECT_EQ(app->keyboardBaseNote, 96);
    EXPECT_FALSE(app->computerKey(true, keyData(0x1E), true, false));        // Ctrl or Alt
    EXPECT_FALSE(app->computerKey(true, keyData(0x1E, false, true), false, false));  // extended
    EXPECT_FALSE(app->computerKey(true, keyData(0x1E), false, true));        // typing in a box
    EXPECT_FALSE(app->computerKey(true, keyData(0x10), false, false));       // Q plays nothing
    app->computerKeysOn = false;
    EXPECT_FALSE(app->computerKey(true, keyData(0x1E), false, false));
    EXPECT_TRUE(drained(*app).empty());
    EXPECT_EQ(computerKeySemitone(0x28), 17);
}

TEST_F(ComputerKeys, ReleasingAllSendsNoteOffs) {
    app->computerKey(true, keyData(0x1E), false, false);
    app->computerKey(true, keyData(0x20), false, false);
    drained(*app);
    app->releaseComputerKeys();
    const auto offs = drained(*app);
    EXPECT_EQ(offs.size(), 2u);
    EXPECT_EQ(app->heldComputerKeys[0x1E], -1);
    EXPECT_TRUE(app->computerKey(false, keyData(0x1E), false, false));
    EXPECT_TRUE(drained(*app).empty());  // the later key release does nothing
}

TEST_F(MidiInputs, RefreshOpensEnabledInputsAndRebuildsOnChange) {
    memory_services::setMidiInputNames({"Keys", "Pads"});
    standin::setFailingMidiInputs({1});
    app->refreshMidiInputs();
    EXPECT_EQ(app->inputOpen, (std::vector<uint8_t>{1, 0}));
    drained(*app);
    // Unchanged names: the failing input is tried again, nothing is rebuilt.
    standin::setFailingMidiInputs({});
    app->refreshMidiInputs();
    EXPECT_EQ(app->inputOpen, (std::vector<uint8_t>{1, 1}));
    EXPECT_TRUE(drained(*app).empty());
    // A device unplugged: all closed with All Notes Off on every channel, the rest reopened.
    memory_services::setMidiInputNames({"Keys"});
    app->refreshMidiInputs();
    const auto burst = drained(*app);
    ASSERT_EQ(burst.size(), 16u);
    for (uint32_t c = 0; c < 16; ++c) EXPECT_EQ(burst[c], 0x7BB0u | c);
    EXPECT_EQ(standin::closedMidiInputs(), (std::vector<int>{0, 1}));
    EXPECT_EQ(app->inputOpen, (std::vector<uint8_t>{1}));
}

TEST_F(MidiInputs, NoInputsAreScannedOnceAndSwitchedInputsStayClosed) {
    memory_services::setMidiInputNames({});
    app->refreshMidiInputs();
    EXPECT_EQ(app->inputHandles.size(), 1u);
    drained(*app);
    app->refreshMidiInputs();
    EXPECT_TRUE(drained(*app).empty());

    memory_services::setMidiInputNames({"Keys"});
    writeSetting(midiInputOffSettingName(fnvKey(L"Keys")), 1);
    app->refreshMidiInputs();
    EXPECT_EQ(app->inputEnabled, (std::vector<uint8_t>{0}));
    EXPECT_EQ(app->inputOpen, (std::vector<uint8_t>{0}));
}
