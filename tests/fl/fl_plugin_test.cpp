// The generator's object seen from its engine: FL Studio's integer values,
// tempo events, parameter kinds, the mod wheel, multicore and the current instance.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>

#include "engine/controllers.h"
#include "engine/params.h"
#include "platform/services.h"
#include "tests/fl/fl_test_support.h"

namespace {

using fltest::Session;

// Both conversion tests share this pair, each reading it one way: the first feeds normalized and
// expects value, the second feeds value and expects normalized.
struct ValueCase {
    float normalized;
    int32_t value;
};

TEST(FlValues, NormalizedToFlStudiosIntegers)
{
    // Full scale is 65536, so 0.25 becomes 16384. Inputs outside 0 to 1 are held to the nearer end
    // and NaN becomes 0. 0.99999 scales to about 65535.3 and must stay below full scale.
    const ValueCase cases[] = {{0.0f, 0},       {1.0f, 65536},     {0.5f, 32768},
                               {0.25f, 16384},  {1.5f, 65536},     {-0.5f, 0},
                               {1e-9f, 0},      {0.99999f, 65535}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const ValueCase& c : cases)
        EXPECT_EQ(flValueFromNormalized(c.normalized), c.value) << c.normalized;
}

TEST(FlValues, FlStudiosIntegersToNormalized)
{
    // Integers beyond the scale are held to its ends, down to INT_MIN and up to INT_MAX. The
    // comparison can be exact because 16384 / 65536 and 32768 / 65536 are powers of two, which a
    // float holds without rounding.
    const ValueCase cases[] = {{0.5f, 32768}, {0.25f, 16384}, {1.0f, 65536}, {1.0f, 70000},
                               {0.0f, -1},    {0.0f, INT_MIN}, {1.0f, INT_MAX}};
    for (const ValueCase& c : cases)
        EXPECT_EQ(flValueToNormalized(c.value), c.normalized) << c.value;
}

TEST(FlParameters, SetGetAndHintFlags)
{
    Session s;
    flhost::PluginSlots& p = s.slots();
    EXPECT_EQ(p.param(2, 32768, kFlParamSet), 32768);
    EXPECT_EQ(s.plugin->engine.params[2].load(), 0.5f);
    // Storing straight into the engine shows that a get reads the engine's value, not the last one
    // the host set. The 999 passed along is ignored: 0.25 * 65536 gives 16384.
    s.plugin->engine.params[2].store(0.25f);
    EXPECT_EQ(p.param(2, 999, kFlParamGet), 16384);
    // Set wins over get; a call without flags returns the value given.
    EXPECT_EQ(p.param(2, 100, kFlParamSet | kFlParamGet), 100);
    EXPECT_EQ(p.param(2, 777, 0), 777);
    // Still 100 from the set above, so the 777 passed without flags was returned but not stored.
    EXPECT_EQ(flValueFromNormalized(s.plugin->engine.params[2].load()), 100);
    // Calls recorded so far are dropped, so the count of one belongs to the hint request alone.
    s.host.clearCalls();
    p.param(2, 0, kFlParamGet | kFlParamHint);
    ASSERT_EQ(s.host.count(flhost::HostCall::Hint), 1);
}

TEST(FlParameters, CommandTwentySixFollowsTheParameterKinds)
{
    Session s;
    for (int32_t i = 0; i < engine::kParamCount; ++i) {
        const engine::ParamKind kind = engine::kParams[i].kind;
        // Kinds other than Choice and Bipolar must answer 0.
        const intptr_t expected = kind == engine::ParamKind::Choice    ? 1
                                  : kind == engine::ParamKind::Bipolar ? 4
                                                                       : 0;
        EXPECT_EQ(s.slots().command(kFlCmdParamKind, i, 0), expected) << engine::kParams[i].name;
    }
}

// An expected 120 means the event was refused, as that is the tempo a new plug-in starts with.
struct TempoCase {
    float tempo;
    double expected;
};

TEST(FlEvents, TempoAboveOneThatIsANumberIsTaken)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The limit itself is refused: 1.0 leaves 120, while 1.01 is taken. Its expected value is the
    // float widened to double, since the literal 1.01 as a double would differ slightly.
    const TempoCase cases[] = {{140.0f, 140.0}, {1.0f, 120.0},  {0.5f, 120.0}, {-90.0f, 120.0},
                               {nan, 120.0},    {inf, 120.0},   {1.01f, double(1.01f)}, {999.0f, 999.0}};
    for (const TempoCase& c : cases) {
        // A new session for each case keeps a tempo accepted earlier from passing as the untouched
        // 120.
        Session s;
        int32_t bits;
        // The event carries the float's bit pattern in its integer argument. A plain conversion
        // would turn 1.01 into 1 and lose the fraction.
        std::memcpy(&bits, &c.tempo, 4);
        EXPECT_EQ(s.slots().event(kFlEventTempo, bits, 0), 0);
        EXPECT_EQ(s.plugin->engine.tempo.load(), c.expected) << c.tempo;
        // Other events leave the tempo alone.
        EXPECT_EQ(s.slots().event(1, bits, 0), 0);
        EXPECT_EQ(s.plugin->engine.tempo.load(), c.expected);
    }
}

TEST(FlMidi, ControllerOneMovesTheModWheelUnlessAKnobTakesIt)
{
    Session s;
    // The status is in the low byte, the controller number in the next and the value in the third,
    // so this is controller 1 at 127, the full 1.0.
    s.slots().midiIn(0xB0 | 1 << 8 | 127 << 16);
    EXPECT_EQ(s.plugin->engine.modWheel.load(), 1.0f);
    s.slots().midiIn(0xB3 | 1 << 8 | 0 << 16);  // any channel
    EXPECT_EQ(s.plugin->engine.modWheel.load(), 0.0f);
    s.slots().midiIn(0xB0 | 2 << 8 | 100 << 16);  // another controller
    EXPECT_EQ(s.plugin->engine.modWheel.load(), 0.0f);
    s.slots().midiIn(0x90 | 1 << 8 | 100 << 16);  // a note, not a controller
    EXPECT_EQ(s.plugin->engine.modWheel.load(), 0.0f);

    // A learned knob on controller 1 takes it from the mod wheel while knobs are mapped.
    const int32_t saved = readSetting("Controller", 0);
    writeSetting("Controller", 2);
    engine::controllerState().refresh(true);
    // The identity is read after the refresh because it forms part of the name under which knob
    // 0's controller number is stored.
    const int32_t slot0 = engine::controllerState().layoutIdentity();
    writeSetting(controllerSettingName(uint32_t(slot0), 0), 1);
    engine::controllerState().refresh(true);
    s.plugin->engine.mapControllerKnobs.store(1);
    s.slots().midiIn(0xB0 | 1 << 8 | 127 << 16);
    // The wheel keeps the 0 of the earlier messages although 127 came in. The change flag of the
    // parameter that the standard map gives knob 0 is raised instead.
    EXPECT_EQ(s.plugin->engine.modWheel.load(), 0.0f);
    EXPECT_EQ(s.plugin->paramChanged[engine::kStandardControllerMap[0].param].load(), 1);
    // Knobs not mapped: the mod wheel again.
    s.plugin->engine.mapControllerKnobs.store(0);
    s.slots().midiIn(0xB0 | 1 << 8 | 127 << 16);
    EXPECT_EQ(s.plugin->engine.modWheel.load(), 1.0f);
    // Failed EXPECT checks do not end the test, so these lines still run and the Controller
    // setting gets its earlier value back.
    writeSetting(controllerSettingName(uint32_t(slot0), 0), -1);
    writeSetting("Controller", saved);
    engine::controllerState().refresh(true);
}

TEST(FlMulticore, SwitchTellsFlStudioAndCountsAChange)
{
    Session s;
    EXPECT_TRUE(s.plugin->multiCore.load());
    // The switch is held twice, in the plug-in and in its engine, and the two must agree before
    // and after a change.
    EXPECT_EQ(s.plugin->engine.multiCore, 1);
    // The count is compared with its value before the switch, so changes counted while the plug-in
    // was set up do not matter.
    const int32_t changes = s.plugin->engine.changeCount.load();
    s.host.clearCalls();
    s.plugin->setMultiCore(false);
    EXPECT_FALSE(s.plugin->multiCore.load());
    EXPECT_EQ(s.plugin->engine.multiCore, 0);
    EXPECT_EQ(s.plugin->engine.pool.workerCount(), 0);
    EXPECT_EQ(s.plugin->engine.changeCount.load(), changes + 1);
    const auto calls = s.host.calls();
    // Exactly one host call is expected, and the assertion also guards the access to calls[0].
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].a, kFlHostMultiCore);
    EXPECT_EQ(calls[0].c, 0);
}

TEST(FlInstances, CurrentInstanceMovesWithFocusNotesAndEdits)
{
    Session a;
    Session b;
    // The plug-in made last is current from the start, before any focus or note.
    EXPECT_EQ(currentFlInstance.load(), b.plugin);
    a.slots().command(kFlCmdFocus, 0, 0);  // focus lost: nothing
    EXPECT_EQ(currentFlInstance.load(), b.plugin);
    a.slots().command(kFlCmdMidiEvent, 0, 0x80 | 60 << 8);  // a note off: nothing
    EXPECT_EQ(currentFlInstance.load(), b.plugin);
    // A note on with velocity 100, on a channel other than the first, makes its instance current.
    a.slots().command(kFlCmdMidiEvent, 0, 0x93 | 60 << 8 | 100 << 16);
    EXPECT_EQ(currentFlInstance.load(), a.plugin);
    b.plugin->performEdit(5, 0.5f);
    EXPECT_EQ(currentFlInstance.load(), b.plugin);
    // Destroying the current instance leaves null, not a pointer to a dead object, and does not
    // hand the role to the one still alive.
    b.host.destroy();
    EXPECT_EQ(currentFlInstance.load(), nullptr);
    // With none current, the first instance to receive a controller takes it.
    a.slots().midiIn(0xB0 | 1 << 8 | 64 << 16);
    EXPECT_EQ(currentFlInstance.load(), a.plugin);
}

TEST(FlState, SavedCountIsLittleEndianAndFlagsComeBack)
{
    Session s;
    s.plugin->engine.mapControllerKnobs.store(1);
    s.plugin->setMultiCore(false);
    flhost::MemoryStream out;
    s.slots().state(&out, true);
    // Guards the reads below, which take four count bytes and four tag bytes.
    ASSERT_GT(out.bytes.size(), 8u);
    // The least significant byte comes first: 0x2C, 0x01, 0, 0 would be 300. The count leaves out
    // its own four bytes, so that stream would be 304 bytes long.
    const size_t count = size_t(out.bytes[0]) | size_t(out.bytes[1]) << 8 | size_t(out.bytes[2]) << 16 |
                         size_t(out.bytes[3]) << 24;
    EXPECT_EQ(count, out.bytes.size() - 4);
    EXPECT_EQ(std::memcmp(out.bytes.data() + 4, "KZYN", 4), 0);

    // A second plug-in starts with multicore on, so finding it off afterwards proves that the flag
    // came from the stream.
    Session t;
    flhost::MemoryStream in(out.bytes);
    in.readChunk = 7;  // a stream that gives a few bytes per read
    t.slots().state(&in, false);
    EXPECT_EQ(t.plugin->engine.mapControllerKnobs.load(), 1);
    EXPECT_FALSE(t.plugin->multiCore.load());
    EXPECT_EQ(t.plugin->engine.multiCore, 0);
}

}  // namespace
