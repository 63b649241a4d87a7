// Note expression: Tuning, Brightness and Pan on one note by its id, poly
// pressure, and the types' information, value texts and physical-UI mapping.
#include <gtest/gtest.h>

#include <limits>

#include "plugin_rig.h"
#include "pluginterfaces/vst/ivstnoteexpression.h"
#include "pluginterfaces/vst/ivstphysicalui.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

// Plays a note with an id through PluginRig, sends expression events for that id and reads the
// effect in the slot's current values, in the engine's noteInfo and in the rendered sound. Events
// are queued and take effect in the next process call, so the sound tests render before they
// check. The last test calls the note expression interface directly and renders nothing.
TEST(Vst3NoteExpression, TuningRaisesAnOctaveAndHalfRestores)
{
    PluginRig rig;
    rig.plainTone();
    rig.noteOn(0, 60, 0.8f, 7);
    rig.process(24000);
    // Measures 4800 frames (0.1 s) from frame 12000 on, a quarter of a second into the note, when
    // its start is over.
    const double base = pitchOf(rig.left.data() + 12000, 4800, 48000.0);
    // The engine glides to a changed note over one process call: a short call
    // first, then the measured one.
    rig.expression(0, kTuningTypeID, 7, 0.55);
    rig.process(64);
    rig.process(24000);
    // Pitch is in cents, 100 per key, and 0.5 is neutral on a range of 24000: (0.55 - 0.5) * 24000
    // = 1200 above key 60's 6000.
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[0].current.pitch, 6000.0f + 1200.0f);
    EXPECT_EQ(rig.plugin->engine.noteInfo[0].pitch, rig.plugin->noteSlots[0].current.pitch);
    const double up = pitchOf(rig.left.data() + 12000, 4800, 48000.0);
    EXPECT_NEAR(up / base, 2.0, 0.02);
    rig.expression(0, kTuningTypeID, 7, 1.0);
    rig.process(16);
    // The offset counts from the note's own pitch, not from the last expression: 6000 + (1.0 -
    // 0.5) * 24000 = 18000, although the pitch stood at 7200 before.
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[0].current.pitch, 18000.0f);
    rig.expression(0, kTuningTypeID, 7, 0.5);
    rig.process(64);
    rig.process(24000);
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[0].current.pitch, 6000.0f);
    EXPECT_NEAR(pitchOf(rig.left.data() + 12000, 4800, 48000.0), base, base * 0.005);
    // A note without an id, or another id, is not touched; nor by a NaN.
    rig.expression(0, kTuningTypeID, -1, 0.9);
    rig.expression(0, kTuningTypeID, 8, 0.9);
    rig.expression(0, kTuningTypeID, 7, std::numeric_limits<double>::quiet_NaN());
    rig.process(16);
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[0].current.pitch, 6000.0f);
}

TEST(Vst3NoteExpression, PanZeroSilencesTheRightBrightnessMovesTheFilter)
{
    PluginRig rig;
    rig.noteOn(0, 60, 1.0f, 3);
    rig.process(64);
    // A copy of the note's values as they were played, since expression changes current and the
    // checks below need the starting gains.
    const engine::NoteInfo base = rig.plugin->noteSlots[0].base;
    rig.expression(0, kPanTypeID, 3, 0.0);
    rig.expression(0, kBrightnessTypeID, 3, 0.75);
    rig.process(64);
    rig.process(9600);
    const engine::NoteInfo& now = rig.plugin->noteSlots[0].current;
    EXPECT_FLOAT_EQ(now.gainRight, 0.0f);
    // Pan only takes away from the far side; the near side keeps its gain and is not raised.
    EXPECT_FLOAT_EQ(now.gainLeft, base.gainLeft);
    // Brightness maps 0..1 to -1..1, so 0.75 gives (0.75 - 0.5) * 2 = 0.5.
    EXPECT_FLOAT_EQ(now.cutoffMod, 0.5f);
    // The left side must still sound, or the silence on the right could just mean that the note
    // had ended.
    EXPECT_GT(rmsOf(rig.left.data() + 4800, 4800), 0.01);
    EXPECT_LT(rmsOf(rig.right.data() + 4800, 4800), 1e-4);
    // Poly pressure sets the cutoff offset of that key's notes.
    Event e{};
    e.type = Event::kPolyPressureEvent;
    e.polyPressure.channel = 0;
    e.polyPressure.pitch = 60;
    // Without an id the event finds its notes by channel and key.
    e.polyPressure.noteId = -1;
    e.polyPressure.pressure = 0.3f;
    rig.events.addEvent(e);
    rig.process(16);
    // Pressure replaces the offset that Brightness left: the result is 0.3, not 0.5 + 0.3.
    EXPECT_FLOAT_EQ(rig.plugin->noteSlots[0].current.cutoffMod, 0.3f);
    EXPECT_FLOAT_EQ(rig.plugin->engine.noteInfo[0].cutoffMod, 0.3f);
}

TEST(Vst3NoteExpression, InformationTextsAndMapping)
{
    PluginRig rig;
    Plugin* p = rig.plugin;
    EXPECT_EQ(p->getNoteExpressionCount(0, 0), 3);
    EXPECT_EQ(p->getNoteExpressionCount(1, 0), 0);
    // The order matters: a host asks for the types by index, so this is the sequence it sees.
    const NoteExpressionTypeID ids[3] = {kTuningTypeID, kBrightnessTypeID, kPanTypeID};
    for (int32 i = 0; i < 3; ++i) {
        NoteExpressionTypeInfo info;
        ASSERT_EQ(p->getNoteExpressionInfo(0, 0, i, info), kResultOk);
        EXPECT_EQ(info.typeId, ids[i]);
        EXPECT_EQ(info.unitId, -1);
        EXPECT_EQ(info.valueDesc.defaultValue, 0.5);
        // This is the SDK's value for no parameter: none of the three types is tied to one.
        EXPECT_EQ(info.associatedParameterId, 0xFFFFFFFFu);
        EXPECT_EQ(info.flags, NoteExpressionTypeInfo::kIsBipolar);
    }
    NoteExpressionTypeInfo info;
    EXPECT_EQ(p->getNoteExpressionInfo(0, 0, 3, info), kInvalidArgument);
    EXPECT_EQ(p->getNoteExpressionInfo(0, 0, -1, info), kInvalidArgument);
    EXPECT_EQ(p->getNoteExpressionInfo(1, 0, 0, info), kInvalidArgument);

    // Tuning is shown in semitones, (0.75 - 0.5) * 240 = +60.00, and the other two on a scale of
    // -100 to 100, (0.25 - 0.5) * 200 = -50.
    struct Text {
        NoteExpressionTypeID id;
        double value;
        const char* text;
    } texts[] = {{kTuningTypeID, 0.75, "+60.00"}, {kPanTypeID, 0.25, "-50"}, {kBrightnessTypeID, 0.5, "+0"},
                 {kTuningTypeID, 0.0, "-120.00"}};
    for (const Text& t : texts) {
        String128 s;
        ASSERT_EQ(p->getNoteExpressionStringByValue(0, 0, t.id, t.value, s), kResultOk);
        std::string got;
        for (int i = 0; s[i]; ++i)
            got.push_back(char(s[i]));
        EXPECT_EQ(got, t.text);
        // Starts outside 0..1, so a call that reports success without writing the value is
        // noticed.
        NoteExpressionValue back = -1;
        ASSERT_EQ(p->getNoteExpressionValueByString(0, 0, t.id, s, back), kResultOk);
        EXPECT_NEAR(back, t.value, 1e-9);
    }
    String128 s;
    EXPECT_EQ(p->getNoteExpressionStringByValue(0, 0, 3, 0.5, s), kInvalidArgument);
    EXPECT_EQ(p->getNoteExpressionStringByValue(1, 0, kPanTypeID, 0.5, s), kInvalidArgument);
    const char16_t big[] = u"900", none[] = u"loud", inf[] = u"inf", hex[] = u"0x40", unit[] = u" -60 st";
    NoteExpressionValue v = 0.3;
    EXPECT_EQ(p->getNoteExpressionValueByString(0, 0, kPanTypeID, reinterpret_cast<const TChar*>(big), v), kResultOk);
    // 900 is beyond the scale of -100 to 100 and is limited to the top instead of being refused.
    EXPECT_EQ(v, 1.0);
    // Set again so that the two refusals below can be seen to leave the value alone.
    v = 0.3;
    EXPECT_EQ(p->getNoteExpressionValueByString(0, 0, kPanTypeID, reinterpret_cast<const TChar*>(none), v), kResultFalse);
    EXPECT_EQ(p->getNoteExpressionValueByString(0, 0, kPanTypeID, reinterpret_cast<const TChar*>(inf), v), kResultFalse);
    EXPECT_EQ(v, 0.3);
    // Decimal only: "0x40" is read as 0; a unit after the number is ignored.
    EXPECT_EQ(p->getNoteExpressionValueByString(0, 0, kPanTypeID, reinterpret_cast<const TChar*>(hex), v), kResultOk);
    EXPECT_EQ(v, 0.5);
    EXPECT_EQ(p->getNoteExpressionValueByString(0, 0, kTuningTypeID, reinterpret_cast<const TChar*>(unit), v), kResultOk);
    // The leading space is skipped and -60 semitones give 0.5 - 60 / 240 = 0.25.
    EXPECT_DOUBLE_EQ(v, 0.25);

    PhysicalUIMap maps[3] = {{kPUIXMovement, 0}, {kPUIYMovement, 0}, {kPUIPressure, 0}};
    PhysicalUIMapList list{3, maps};
    ASSERT_EQ(p->getPhysicalUIMapping(0, 0, list), kResultOk);
    EXPECT_EQ(maps[0].noteExpressionTypeID, kTuningTypeID);
    EXPECT_EQ(maps[1].noteExpressionTypeID, kBrightnessTypeID);
    // Pressure has no expression type here, and the plug-in has to write that: the entry went in
    // as 0, which is a valid type id.
    EXPECT_EQ(maps[2].noteExpressionTypeID, kInvalidTypeID);
    EXPECT_EQ(p->getPhysicalUIMapping(1, 0, list), kInvalidArgument);
    // A list that claims four entries but has no array must be refused before it is read.
    PhysicalUIMapList broken{4, nullptr};
    EXPECT_EQ(p->getPhysicalUIMapping(0, 0, broken), kInvalidArgument);
}
