#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/synth.h"
#include "voice_slot_trace.h"

using namespace engine;
using engine::testing::VoiceTrace;

namespace {

constexpr float kPoly = 0.0f, kMono = 0.5f, kLegato = 1.0f;

struct Event {
    char op;      // 'n' note on, 'f' note off, 'k' kill, 'r' render
    int slot;     // or frames for 'r'
    int midi;
};

struct HandBackCase {
    const char* name;
    float mode;
    std::vector<Event> script;
    const char* states;        // slots 0..2 after the script
    int soundingSlot;          // slot expected to sound, -1 none
    float heardPitch;          // its pitch heard right after the script (cents)
};

} // namespace

TEST(VoiceStart, HandBackScenarios)
{
    const HandBackCase cases[] = {
        {"poly release", kPoly, {{'n', 0, 60}, {'r', 256, 0}, {'f', 0, 0}}, "R--", 0, 6000.0f},
        {"poly kill", kPoly, {{'n', 0, 60}, {'r', 256, 0}, {'k', 0, 0}}, "---", -1, 0.0f},
        {"mono second key takes over", kMono, {{'n', 0, 60}, {'r', 256, 0}, {'n', 1, 64}}, "HS-", 1, 6400.0f},
        {"mono release newest hands back", kMono, {{'n', 0, 60}, {'r', 256, 0}, {'n', 1, 64}, {'r', 256, 0}, {'f', 1, 0}},
         "S--", 0, -1.0f},
        {"mono release holder frees it", kMono, {{'n', 0, 60}, {'r', 256, 0}, {'n', 1, 64}, {'f', 0, 0}}, "-S-", 1, -1.0f},
        {"legato three keys back to the newest held", kLegato,
         {{'n', 0, 60}, {'n', 1, 64}, {'n', 2, 67}, {'r', 256, 0}, {'f', 2, 0}}, "HS-", 1, -1.0f},
        {"mono kill hands back", kMono, {{'n', 0, 60}, {'r', 256, 0}, {'n', 1, 64}, {'r', 256, 0}, {'k', 1, 0}}, "S--", 0,
         -1.0f},
        {"mono from a released voice", kMono, {{'n', 0, 60}, {'r', 256, 0}, {'f', 0, 0}, {'r', 64, 0}, {'n', 1, 64}}, "-S-",
         1, -1.0f},
    };
    for (const HandBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        VoiceTrace t;
        t.set(pid::VoiceMode, c.mode);
        for (const Event& e : c.script) {
            switch (e.op) {
            case 'n': t.on(e.slot, e.midi); break;
            case 'f': t.off(e.slot); break;
            case 'k': t.kill(e.slot); break;
            case 'r': t.render(e.slot); break;
            }
        }
        t.render(1);
        EXPECT_EQ(t.states(3), c.states);
        if (c.soundingSlot >= 0 && c.heardPitch > 0.0f) {
            const Voice& v = t.synth->voices[c.soundingSlot];
            EXPECT_NEAR(v.noteInfo.pitch + v.glideOffset, c.heardPitch, 5.0f);
        }
    }
}

TEST(VoiceStart, MonoHandOverGlidesFromThePreviousPitch)
{
    VoiceTrace t;
    t.set(pid::VoiceMode, kMono);
    t.on(0, 60);
    t.render(256);
    t.on(1, 64);
    const Voice& b = t.synth->voices[1];
    EXPECT_EQ(b.noteInfo.pitch, 6400.0f);
    EXPECT_FLOAT_EQ(b.noteInfo.pitch + b.glideOffset, 6000.0f);   // glide offset carries A's pitch
    EXPECT_GT(b.order, t.synth->voices[0].order);
    // Releasing B hands the sound back to A with a fresh order, A's own note and B's gains.
    NoteInfo bNote = VoiceTrace::note(64, 0.25f);
    t.synth->noteInfo[1] = bNote;
    t.synth->voices[1].noteInfo.gainLeft = 0.25f;
    const uint32_t before = t.synth->noteCounter;
    t.off(1);
    const Voice& a = t.synth->voices[0];
    EXPECT_EQ(a.active, 1);
    EXPECT_EQ(a.holder, 0);
    EXPECT_EQ(a.order, before + 1);
    EXPECT_EQ(a.noteInfo.pitch, 6000.0f);
    EXPECT_EQ(a.noteInfo.gainLeft, 0.25f);
    EXPECT_EQ(t.synth->voices[1].active, 0);
    EXPECT_EQ(t.synth->lastNotePitch, 6000.0f);
}

TEST(VoiceStart, LegatoContinuesEnvelopesMonoRestartsThem)
{
    for (float mode : {kMono, kLegato}) {
        VoiceTrace t;
        t.set(pid::VoiceMode, mode);
        t.on(0, 60);
        t.render(4800);   // 100 ms: past the attack
        ASSERT_EQ(t.synth->voices[0].ampStage, kStageDecay);
        const double level = t.synth->voices[0].ampLevel;
        t.on(1, 64);
        const Voice& b = t.synth->voices[1];
        EXPECT_EQ(b.ampLevel, level);   // the level carries over in both modes
        if (mode == kMono) {
            EXPECT_EQ(b.ampStage, kStageAttack);
            EXPECT_EQ(b.envRestart, 1);
        } else {
            EXPECT_EQ(b.ampStage, kStageDecay);
            EXPECT_EQ(b.envRestart, 0);
        }
        EXPECT_EQ(b.filterFirstBlock, 0);   // a loud voice keeps smoothing its cutoff
    }
}

TEST(VoiceStart, HandOverFromAQuietVoiceLetsTheCutoffJump)
{
    VoiceTrace t;
    t.set(pid::VoiceMode, kLegato);
    t.on(0, 60);
    t.render(16);
    t.synth->voices[0].ampLevel = 0.0005;
    t.synth->voices[0].filterFirstBlock = 0;
    t.on(1, 64);
    EXPECT_EQ(t.synth->voices[1].filterFirstBlock, 1);
}

TEST(VoiceStart, MonoSequencerDefersTheReleaseAndKeepsTheNote)
{
    VoiceTrace t;
    t.set(pid::VoiceMode, kMono);
    t.set(pid::Sequencer, 1.0f);
    t.set(pid::SequencerMode, 0.0f);
    t.set(pid::SequencerKeys, 0.0f);   // Up
    t.on(0, 60);
    t.render(256);
    t.on(1, 64);   // only joins the held keys
    t.render(256);
    EXPECT_EQ(t.states(2), "SH");
    t.off(0);
    EXPECT_EQ(t.states(2), "SH");   // the trace is of the last render
    EXPECT_EQ(t.synth->voices[0].releasePending, 1);
    t.render(256);   // the next chunk moves the sound to the key held before it
    EXPECT_EQ(t.states(2), "-S");
    const Voice& v = t.synth->voices[1];
    EXPECT_FLOAT_EQ(v.noteInfo.pitch, 6000.0f);   // the note heard does not change
}

TEST(VoiceStart, FirstNoteDoesNotGlideLaterNotesDo)
{
    VoiceTrace t;
    t.setPlain(pid::Glide, 100.0f);
    t.on(0, 60);
    EXPECT_EQ(t.synth->voices[0].glideOffset, 0.0f);
    t.render(480);
    t.on(1, 72);
    EXPECT_FLOAT_EQ(t.synth->voices[1].glideOffset, -1200.0f);
    t.render(4800);   // the glide time: 5 % of the way is left
    EXPECT_NEAR(t.synth->voices[1].glideOffset, -1200.0f * std::exp(-3.0f), 6.0f);
    // Glide at or below 0.5 ms removes the offset at once.
    t.setPlain(pid::Glide, 0.4f);
    t.render(9600);   // let the parameter settle
    t.on(2, 48);
    t.render(16);
    EXPECT_EQ(t.synth->voices[2].glideOffset, 0.0f);
}

TEST(VoiceStart, FromSilenceSyncedLfosRestartAndParamsApplyUnsmoothed)
{
    VoiceTrace t;
    t.set(pid::LFOSync, 0.5f);
    t.synth->lfo1Phase = 0.3;
    t.set(pid::FilterCutoff, 0.2f);
    t.on(0, 60);
    EXPECT_EQ(t.synth->lfo1Phase, 0.0);
    EXPECT_EQ(t.synth->smoothed[pid::FilterCutoff], 0.2f);
    EXPECT_EQ(t.synth->unisonDirty, 1);
    // A second note while the first sounds leaves the LFO alone.
    t.render(64);
    t.synth->lfo1Phase = 0.3;
    t.on(1, 62);
    EXPECT_EQ(t.synth->lfo1Phase, 0.3);
}

TEST(VoiceStart, InitIsDeterministicForASeed)
{
    Voice a, b, c;
    const NoteInfo n = VoiceTrace::note(60);
    a.init(n, 7, 6000.0f, 0.0f);
    b.init(n, 7, 6000.0f, 0.0f);
    c.init(n, 8, 6000.0f, 0.0f);
    EXPECT_EQ(a.phaseSeed, b.phaseSeed);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_NE(a.phaseSeed, c.phaseSeed);
    for (int o = 0; o < 3; ++o)
        for (int i = 0; i < kMaxUnison; ++i) {
            EXPECT_EQ(a.osc[o].startPhase[0][i], b.osc[o].startPhase[0][i]);
            EXPECT_EQ(a.osc[o].unisonRandom[0][i], b.osc[o].unisonRandom[0][i]);
            EXPECT_GE(a.osc[o].unisonRandom[0][i], -1.0f);
            EXPECT_LT(a.osc[o].unisonRandom[0][i], 1.0f);
            EXPECT_LT(std::fabs(a.osc[o].unisonRandom[1][i]), 0.87f);
        }
    EXPECT_EQ(a.pickStartPhases, 1);
    EXPECT_EQ(a.active, 1);
    EXPECT_EQ(a.envRestart, 1);
}

TEST(VoiceStart, FullPhaseLockPutsEveryPhaseAtHalfACycle)
{
    Voice v;
    v.init(VoiceTrace::note(60), 3, 6000.0f, 1.0f);
    EXPECT_EQ(v.pickStartPhases, 0);
    for (int o = 0; o < 3; ++o)
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < kMaxUnison; ++i)
                EXPECT_EQ(v.osc[o].startPhase[s][i], 0x80000000u);
    // Without lock the phases spread over the whole cycle, both halves.
    v.lockPhases(0.0f);
    int upper = 0;
    for (int i = 0; i < kMaxUnison; ++i)
        upper += v.osc[0].startPhase[0][i] >= 0x80000000u;
    EXPECT_GT(upper, 0);
    EXPECT_LT(upper, kMaxUnison);
}

TEST(VoiceStart, OddIndicesAreRefused)
{
    VoiceTrace t;
    t.synth->startVoice(-1, VoiceTrace::note(60));
    t.synth->startVoice(48, VoiceTrace::note(60));
    t.synth->releaseVoice(99);
    t.synth->killVoice(-5);
    EXPECT_FALSE(t.synth->anyVoiceActive());
}

TEST(VoiceStart, NonFiniteNotesAreRefusedAndHostRecordsCannotPoisonTheRender)
{
    VoiceTrace t;
    NoteInfo bad = VoiceTrace::note(60);
    bad.pitch = std::nanf("");
    t.synth->startVoice(0, bad);
    EXPECT_FALSE(t.synth->anyVoiceActive());
    bad = VoiceTrace::note(60);
    bad.gainLeft = INFINITY;
    t.synth->startVoice(0, bad);
    EXPECT_FALSE(t.synth->anyVoiceActive());

    t.on(0, 60);
    t.render(256);
    t.synth->noteInfo[0].pitch = std::nanf("");   // a host writing garbage into a sounding note
    t.render(2048);
    for (float v : t.left)
        ASSERT_TRUE(std::isfinite(v));
    EXPECT_GT(t.synth->peakL.load(), 0.01f);
    EXPECT_TRUE(std::isfinite(t.synth->renderNoteInfo[0].pitch));
}

// A lock beyond 1 draws the phases of a full lock, one below 0 (or not a
// number) those of no lock, instead of overflowing the 32-bit conversion.
TEST(VoiceStart, PhaseLockOutsideItsRangeCountsAsTheNearestEnd)
{
    struct Case {
        float lock, sameAs;
    };
    const Case cases[] = {{3.0f, 1.0f}, {std::numeric_limits<float>::infinity(), 1.0f}, {-1.0f, 0.0f},
                          {-std::numeric_limits<float>::infinity(), 0.0f},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lock);
        Voice odd, ref;
        odd.phaseSeed = ref.phaseSeed = 0x12345679u;
        odd.lockPhases(c.lock);
        ref.lockPhases(c.sameAs);
        for (int a = 0; a < 3; ++a)
            for (int set = 0; set < 2; ++set)
                for (int i = 0; i < kMaxUnison; ++i)
                    ASSERT_EQ(odd.osc[a].startPhase[set][i], ref.osc[a].startPhase[set][i]);
    }
}
