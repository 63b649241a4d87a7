// The standalone note layer: voice choice and stealing, note off, sustain, poly
// pressure, the channel-mode controllers and pitch bend.
#include <cmath>

#include "tests/standalone/standalone_fixture.h"

using NoteLayer = StandaloneTest;

TEST_F(NoteLayer, VelocitySetsTheGains) {
    midi(0x90, 60, 127);
    midi(0x91, 62, 1);
    EXPECT_FLOAT_EQ(app->noteSlots[0].noteInfo.gainLeft, 0.8f);
    EXPECT_FLOAT_EQ(app->noteSlots[0].noteInfo.gainRight, 0.8f);
    // The softest velocity still gets a gain of about 0.15 rather than near silence.
    EXPECT_NEAR(app->noteSlots[1].noteInfo.gainLeft, 0.15004, 1e-5);
    // Pitch is in hundredths of a semitone: note 62 gives 6200.
    EXPECT_FLOAT_EQ(app->noteSlots[1].noteInfo.pitch, 6200.0f);
    // Channels are stored from 0, so status 0x91 is channel 1.
    EXPECT_EQ(app->noteSlots[1].channel, 1);
    EXPECT_TRUE(held(60));
    EXPECT_TRUE(held(62));
}

TEST_F(NoteLayer, The49thNoteStealsTheOldestHeldVoice) {
    // Notes 30 to 77 fill all 48 voices, note 30 + n on voice n.
    for (int n = 0; n < 48; ++n) midi(0x90, 30 + n, 100);
    for (int v = 0; v < 48; ++v) ASSERT_TRUE(sounds(v));
    midi(0x90, 100, 100);
    EXPECT_EQ(app->noteSlots[0].note, 100);
    EXPECT_TRUE(app->noteSlots[0].active);
    // The first key's note off finds no slot: nothing but its held bit changes.
    midi(0x80, 30, 0);
    EXPECT_FALSE(held(30));
    EXPECT_TRUE(app->noteSlots[0].active);
    // Voice 0 now plays note 100, so the late note off for note 30 must not release it.
    EXPECT_FALSE(app->engine.voices[0].released);
}

TEST_F(NoteLayer, AReleasedVoiceIsStolenBeforeAHeldOne) {
    for (int n = 0; n < 48; ++n) midi(0x90, 30 + n, 100);
    midi(0x80, 40, 0);  // voice 10 released
    midi(0x90, 100, 100);
    // Voice 0 is older, but voice 10 is already fading, so taking it cuts off no held key.
    EXPECT_EQ(app->noteSlots[10].note, 100);
    EXPECT_EQ(app->noteSlots[0].note, 30);
}

TEST_F(NoteLayer, NoteOffReleasesTheLowestActiveSlotOfThatNote) {
    midi(0x90, 60, 100);
    midi(0x90, 60, 90);
    ASSERT_TRUE(sounds(0) && sounds(1));
    // Both slots match; the lower one goes first. The next note off skips it because it is no
    // longer active, and reaches slot 1.
    midi(0x90, 60, 0);  // note on with velocity 0 is a note off
    EXPECT_FALSE(app->noteSlots[0].active);
    EXPECT_TRUE(app->engine.voices[0].released);
    EXPECT_TRUE(app->noteSlots[1].active);
    midi(0x80, 60, 0);
    EXPECT_FALSE(app->noteSlots[1].active);
    // Another channel's note off touches neither.
    midi(0x90, 64, 100);
    // The note started on channel 0 and this note off is for channel 1: slots are matched by
    // channel as well as note. Slot 2 is used because voices 0 and 1 are still fading.
    midi(0x81, 64, 0);
    EXPECT_TRUE(app->noteSlots[2].active);
}

TEST_F(NoteLayer, SustainHoldsUntilThePedalOrResetAllControllers) {
    midi(0xB0, 64, 127);
    midi(0x90, 60, 100);
    midi(0x80, 60, 0);
    // With the pedal down, a note off marks the slot as sustained and leaves the engine voice
    // alone; lifting the pedal then releases it.
    EXPECT_TRUE(app->noteSlots[0].sustained);
    EXPECT_FALSE(app->engine.voices[0].released);
    midi(0xB0, 64, 0);
    EXPECT_FALSE(app->noteSlots[0].sustained);
    EXPECT_TRUE(app->engine.voices[0].released);

    // 64 is the lowest value that counts as pedal down.
    midi(0xB0, 64, 64);
    midi(0x90, 62, 100);
    midi(0x80, 62, 0);
    // Sets a bend directly, so that the reset below has something to clear.
    app->engine.pitchBend.store(0.5f);
    // Controller 121 acts like lifting the pedal, and also centres the pitch bend.
    midi(0xB0, 121, 0);
    EXPECT_FALSE(app->sustainOn);
    EXPECT_FALSE(app->noteSlots[1].sustained);
    EXPECT_TRUE(app->engine.voices[1].released);
    EXPECT_EQ(app->engine.pitchBend.load(), 0.0f);
}

TEST_F(NoteLayer, PolyPressureReachesOnlyASoundingVoice) {
    midi(0x90, 60, 100);
    midi(0xA0, 60, 127);
    // Pressure is written both to the engine's copy and to the slot's own; 127 gives 1.0.
    EXPECT_FLOAT_EQ(app->engine.noteInfo[0].cutoffMod, 1.0f);
    EXPECT_FLOAT_EQ(app->noteSlots[0].noteInfo.cutoffMod, 1.0f);
    app->engine.killVoice(0);
    // The voice is dead, so this pressure of 0 is ignored and the slot keeps its 1.0.
    midi(0xA0, 60, 0);
    EXPECT_FLOAT_EQ(app->noteSlots[0].noteInfo.cutoffMod, 1.0f);
}

TEST_F(NoteLayer, AllSoundOffAndAllNotesOff) {
    midi(0x90, 60, 100);
    midi(0x90, 64, 100);
    midi(0xB0, 123, 0);
    EXPECT_TRUE(app->engine.voices[0].released);
    EXPECT_TRUE(app->engine.voices[1].released);
    // Channel -1 marks a slot that no later note off can match.
    EXPECT_EQ(app->noteSlots[0].channel, -1);
    EXPECT_FALSE(held(60));

    // The two released voices still sound, so this note takes slot 2.
    midi(0x90, 67, 100);
    midi(0xB0, 120, 0);
    // Controller 120 silences voices at once, the two already fading included, where 123 let them
    // fade.
    for (int v = 0; v < 48; ++v) EXPECT_FALSE(sounds(v));
    EXPECT_FALSE(held(67));
    EXPECT_EQ(app->noteSlots[2].channel, -1);
}

TEST_F(NoteLayer, PitchBendAndIgnoredMessages) {
    const struct {
        uint32_t d1, d2;
        float bend;
    } cases[] = {{0, 0, -1.0f}, {0, 64, 0.0f}, {127, 127, 1.0f}, {0, 96, 4096.0f / 8191.0f}};
    for (const auto& c : cases) {
        // The first data byte is the low 7 bits. {0, 96} is 96 * 128 = 12288, which is 4096 above
        // the centre of 8192, hence 4096 / 8191. Both ends land exactly on -1 and 1.
        midi(0xE0, c.d1, c.d2);
        EXPECT_FLOAT_EQ(app->engine.pitchBend.load(), c.bend) << c.d1 << " " << c.d2;
    }
    // Program change and channel pressure start no voice and leave the mod wheel at rest.
    midi(0xC0, 5, 0);
    midi(0xD0, 100, 0);
    for (int v = 0; v < 48; ++v) EXPECT_FALSE(sounds(v));
    EXPECT_FLOAT_EQ(app->engine.modWheel.load(), 0.0f);
}

TEST_F(NoteLayer, ModWheelMovesWhenNoProfileKnobTakesController1) {
    // With mapControllerKnobs at 0, controller 1 moves the mod wheel, 127 giving 1.0.
    app->engine.mapControllerKnobs.store(0);
    midi(0xB0, 1, 127);
    EXPECT_FLOAT_EQ(app->engine.modWheel.load(), 1.0f);
}
