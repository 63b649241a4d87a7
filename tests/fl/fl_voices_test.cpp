// Host voices and panel notes of the generator, looked at in its engine:
// notes and held keys, levels that are no numbers, slots, and no allocation.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/test_allocator.h"
#include "tests/fl/fl_test_support.h"

namespace {

using fltest::Session;
using flhost::HostVoice;

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// The note a trigger pitch plays and whether it shows as a held key; notes
// outside 0..127 play but touch no key bit.
struct PitchCase {
    float cents;
    int note;
    bool held;
};

class TriggerPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(TriggerPitch, SetsOnlyItsOwnHeldKey)
{
    const PitchCase c = GetParam();
    Session s;
    HostVoice& v = s.host.trigger(c.cents, 0.8f);
    ASSERT_EQ(v.handle, 1);
    EXPECT_EQ(s.plugin->voiceSlots[0].note, c.note);
    EXPECT_EQ(s.heldKeyCount(), c.held ? 1 : 0);
    if (c.held) {
        EXPECT_TRUE(s.heldKey(c.note));
    }
    s.host.release(v);
    EXPECT_EQ(s.heldKeyCount(), 0);
    // Killing the voice clears its own key only (one bit per key: a voice on
    // the same key loses it too).
    s.host.trigger(0.0f, 0.8f);
    s.host.kill(v);
    EXPECT_EQ(s.heldKeyCount(), c.note == 60 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Pitches, TriggerPitch,
                         ::testing::Values(PitchCase{0.0f, 60, true}, PitchCase{100.0f, 61, true},
                                           PitchCase{-6000.0f, 0, true}, PitchCase{-6049.0f, 0, true},
                                           PitchCase{-6050.0f, -1, false}, PitchCase{-6100.0f, -1, false},
                                           PitchCase{-12800.0f, -68, false}, PitchCase{6700.0f, 127, true},
                                           PitchCase{6800.0f, 128, false}, PitchCase{-1e6f, -1000, false},
                                           PitchCase{1e6f, 1000, false}, PitchCase{kNaN, 60, true},
                                           PitchCase{kInf, 60, true}, PitchCase{-kInf, 60, true}));

// Levels from FL Studio that are no finite numbers count as 0.
TEST(FlVoiceLevels, LevelsThatAreNoNumbersCountAsZero)
{
    Session s;
    HostVoice& v = s.host.trigger(0.0f, kNaN, kNaN);
    v.params.current = FlVoiceLevels{kNaN, kInf, kNaN, -kInf, kNaN};
    ASSERT_EQ(v.handle, 1);
    EXPECT_EQ(s.plugin->voiceSlots[0].velocity, 0.0f);
    std::vector<float> out;
    s.host.render(out, 64);
    const engine::NoteInfo& n = s.plugin->engine.noteInfo[0];
    EXPECT_EQ(n.pitch, 6000.0f);
    EXPECT_EQ(n.cutoffMod, 0.0f);
    EXPECT_EQ(n.resonanceMod, 0.0f);
    EXPECT_EQ(n.gainLeft, 0.0f);
    EXPECT_EQ(n.gainRight, 0.0f);
}

// The current levels reach the engine's record every chunk, the gains through slot 31.
TEST(FlVoiceLevels, CurrentLevelsFollowEveryChunk)
{
    Session s;
    HostVoice& v = s.host.trigger(0.0f, 1.3f);
    EXPECT_EQ(s.plugin->voiceSlots[0].velocity, 1.0f);
    v.params.current = FlVoiceLevels{-0.5f, 0.8f, 200.0f, 0.25f, -0.75f};
    std::vector<float> out;
    s.host.render(out, 600);  // two chunks
    const engine::NoteInfo& n = s.plugin->engine.noteInfo[0];
    EXPECT_EQ(n.pitch, 6200.0f);
    EXPECT_EQ(n.cutoffMod, 0.25f);
    EXPECT_EQ(n.resonanceMod, -0.75f);
    float left, right;
    flhost::FakeHost::panLaw(-0.5f, 0.8f, &left, &right);
    EXPECT_EQ(n.gainLeft, left);
    EXPECT_EQ(n.gainRight, right);
    EXPECT_EQ(n.velocity, 1.0f);
    EXPECT_EQ(s.host.gainRequests(), 1 + 2);  // the trigger and each chunk
}

TEST(FlVoiceSlots, ReleaseAndKillIgnoreHandlesWithoutHostVoice)
{
    Session s;
    s.plugin->playNote(64, 0.9f);  // a panel voice in slot 0
    ASSERT_TRUE(s.plugin->voiceSlots[0].panelVoice);
    for (intptr_t h : {intptr_t(0), intptr_t(1), intptr_t(2), intptr_t(49), intptr_t(-1), INTPTR_MIN}) {
        s.slots().release(h);
        s.slots().kill(h);
    }
    EXPECT_TRUE(s.plugin->engine.voices[0].active);
    EXPECT_FALSE(s.plugin->engine.voices[0].released);
    EXPECT_TRUE(s.heldKey(64));
}

TEST(FlVoiceSlots, ResetCommandLeavesVoicesSounding)
{
    Session s;
    s.host.trigger(0.0f, 0.8f);
    std::vector<float> out;
    s.host.render(out, 256);
    s.slots().command(kFlCmdReset, 0, 0);
    EXPECT_TRUE(s.plugin->engine.voices[0].active);
    EXPECT_NE(s.plugin->voiceSlots[0].hostVoice, nullptr);
}

TEST(FlVoiceSlots, OwnerlessEngineVoicesStopAtTheNextTrigger)
{
    Session s;
    s.plugin->engine.startVoice(5, engine::NoteInfo{});
    ASSERT_TRUE(s.plugin->engine.voices[5].active);
    s.host.trigger(0.0f, 0.8f);
    EXPECT_FALSE(s.plugin->engine.voices[5].active);
}

// ---- panel notes ----

TEST(FlPanelNotes, FortyNinthNoteTakesTheLowestPanelSlot)
{
    Session s;
    for (int n = 0; n < 48; ++n)
        s.plugin->playNote(20 + n, 0.7f);
    EXPECT_EQ(s.heldKeyCount(), 48);
    s.plugin->playNote(100, 0.7f);
    EXPECT_EQ(s.plugin->voiceSlots[0].note, 100);
    EXPECT_FALSE(s.heldKey(20));
    EXPECT_TRUE(s.heldKey(100));
    EXPECT_EQ(s.heldKeyCount(), 48);
}

TEST(FlPanelNotes, ReleaseReleasesEveryPanelVoiceOfTheNote)
{
    Session s;
    s.plugin->playNote(60, 0.7f);
    s.plugin->playNote(60, 0.5f);
    s.plugin->playNote(62, 0.5f);
    s.host.trigger(0.0f, 0.8f);  // a host voice on note 60 is no panel voice
    s.plugin->playNote(60, 0.0f);
    EXPECT_TRUE(s.plugin->voiceSlots[0].released && s.plugin->voiceSlots[1].released);
    EXPECT_TRUE(s.plugin->engine.voices[0].released && s.plugin->engine.voices[1].released);
    EXPECT_FALSE(s.plugin->voiceSlots[2].released);
    EXPECT_FALSE(s.plugin->engine.voices[3].released);
    EXPECT_TRUE(s.heldKey(62));
}

TEST(FlPanelNotes, NotesOutsideTheKeyboardPlayWithoutKeyBits)
{
    Session s;
    for (int note : {-1, 128, 200, -200}) {
        s.plugin->playNote(note, 0.7f);
        s.plugin->playNote(note, 0.0f);
    }
    EXPECT_EQ(s.heldKeyCount(), 0);
    EXPECT_TRUE(s.plugin->voiceSlots[0].panelVoice);
}

TEST(FlPanelNotes, PanelNotesUseSlot31WithPanZero)
{
    Session s;
    s.plugin->playNote(72, 0.5f);
    const engine::NoteInfo& n = s.plugin->engine.noteInfo[0];
    EXPECT_EQ(n.pitch, 7200.0f);
    EXPECT_EQ(n.gainLeft, 0.5f);
    EXPECT_EQ(n.gainRight, 0.5f);
    EXPECT_EQ(n.velocity, 0.5f);
}

// ---- no allocation while playing ----

TEST(FlVoiceSlots, VoiceCallsAndRenderAllocateNothing)
{
    Session s;
    s.host.recording = false;  // the fake host's own list would allocate
    std::vector<float> buffer(2 * 4096, 0.0f);
    for (int i = 0; i < 8; ++i)
        s.host.trigger(float(i * 100), 0.7f);
    int32_t warm = 4096;
    s.slots().render(buffer.data(), &warm);
    const long before = test_support::threadAllocations();
    FlVoiceParams extra{};
    for (int i = 0; i < 20; ++i) {
        const intptr_t h = s.slots().trigger(&extra, 77 + i);
        int32_t length = 1300;
        s.slots().render(buffer.data(), &length);
        s.slots().release(h);
        s.slots().render(buffer.data(), &length);
        s.slots().kill(h);
    }
    s.plugin->playNote(60, 0.5f);
    s.plugin->playNote(60, 0.0f);
    EXPECT_EQ(test_support::threadAllocations(), before);
}

}  // namespace
