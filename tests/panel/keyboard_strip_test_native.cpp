// The keyboard strip as a player meets it: which key a press plays and how loud,
// a glissando, the wheels springing back or staying, the tempo drag and its
// limits, and no bend or note left behind when the editor closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"

namespace {

// An editor whose strip is shown, as the user left it.
PanelDriverOptions hostOf(FakeHostKind kind) {
    PanelDriverOptions options;
    options.kind = kind;
    return options;
}

void showStrip(PanelDriver& d) {
    setKeyboardStripFlag(d.host.kind == FakeHostKind::Standalone, true);
    d.panel().applyKeyboardSetting();
    d.takeHostLog();
    ASSERT_TRUE(d.panel().keyboardShown);
}

std::vector<std::string> notesPlayed(PanelDriver& d) {
    std::vector<std::string> notes;
    for (const std::string& line : d.takeHostLog())
        if (line.rfind("playNote ", 0) == 0) notes.push_back(line);
    return notes;
}

}  // namespace

TEST(KeyboardStrip, PressAtTheRightEndPlaysInAPlugInAndGrabsTheTempoInTheStandalone) {
    PanelDriver plugin(hostOf(FakeHostKind::Plugin));
    showStrip(plugin);
    plugin.pressAt({1050, 710});
    EXPECT_EQ(plugin.panel().stripDrag, 1);
    EXPECT_GE(plugin.panel().heldNote, 36);
    plugin.release();
    EXPECT_EQ(plugin.panel().heldNote, -1);
    EXPECT_EQ(plugin.failure(), "");

    PanelDriver app(hostOf(FakeHostKind::Standalone));
    showStrip(app);
    EXPECT_EQ(app.host.tempo(), 120.0);
    app.pressAt({1050, 710});
    EXPECT_EQ(app.panel().stripDrag, 4);
    EXPECT_EQ(app.panel().heldNote, -1);
    EXPECT_TRUE(notesPlayed(app).empty());
    app.release();
    EXPECT_EQ(app.failure(), "");
}

TEST(KeyboardStrip, KeysAndTheirVelocities) {
    for (FakeHostKind kind : {FakeHostKind::Plugin, FakeHostKind::Standalone}) {
        PanelDriver d(hostOf(kind));
        showStrip(d);
        PanelImpl& p = d.panel();
        ASSERT_EQ(p.keyboardOctave, 36);
        const float key = (kind == FakeHostKind::Standalone ? 846.0f : 934.0f) / 29.0f;
        float v = 0;
        // The leftmost white key is note 36, the rightmost (the 29th white key) note 84.
        EXPECT_EQ(p.keyAt(171, 700, &v), 36);
        EXPECT_EQ(p.keyAt(170 + 28.5f * key, 760, &v), 84);
        EXPECT_EQ(p.keyAt(170 + 29.2f * key, 760, &v), -1);
        // Top edge of a white key 0.3, its lower end almost full.
        EXPECT_EQ(p.keyAt(171, 684, &v), 36);
        EXPECT_FLOAT_EQ(v, 0.3f);
        EXPECT_EQ(p.keyAt(171, 767.9f, &v), 36);
        EXPECT_GT(v, 0.99f);
        EXPECT_LE(v, 1.0f);
        // The black key after the first C lies over the white keys' boundary.
        EXPECT_EQ(p.keyAt(170 + key, 734.3f, &v), 37);
        EXPECT_GT(v, 0.99f);
        EXPECT_EQ(p.keyAt(170 + key, 734.5f, &v), 38);  // below the black key: the D
        // Above the keys and between the wheels: nothing.
        EXPECT_EQ(p.keyAt(171, 683.9f, &v), -1);
        EXPECT_EQ(p.keyboardStripItemAt(48, 700), -1);
        EXPECT_EQ(p.keyboardStripItemAt(30, 700), kItemPitchWheel);
        EXPECT_EQ(p.keyboardStripItemAt(60, 700), kItemModWheel);
        EXPECT_EQ(p.keyboardStripItemAt(1060, 715), kind == FakeHostKind::Standalone ? kItemTempoBox : kItemKey);
        EXPECT_EQ(p.keyboardStripItemAt(171, 700), kItemKey);
        // The octave moves every key.
        p.keyboardOctave = 72;
        EXPECT_EQ(p.keyAt(171, 700, &v), 72);
        EXPECT_EQ(p.keyAt(170 + 28.5f * key, 760, &v), 120);
    }
}

TEST(KeyboardStrip, AGlissandoPlaysEachKeyOnceAndReleasesThePrevious) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    showStrip(d);
    const float key = 934.0f / 29.0f;
    d.pressAt({170 + 0.5f * key, 750});  // C 36
    d.moveBy(0.3f * key, 0);              // still the C
    d.moveBy(key, 0);                      // D 38
    d.moveBy(key, 0);                      // E 40
    d.moveBy(0, 100);                      // off the keys: E keeps sounding
    EXPECT_EQ(d.panel().heldNote, 40);
    d.moveBy(0, -100);                     // back onto the held E: no new start
    d.release();
    std::vector<std::string> notes = notesPlayed(d);
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0].rfind("playNote 36 ", 0), 0u);
    EXPECT_EQ(notes[1], "playNote 36 0");
    EXPECT_EQ(notes[2].rfind("playNote 38 ", 0), 0u);
    EXPECT_EQ(notes[3], "playNote 38 0");
    EXPECT_EQ(notes[4].rfind("playNote 40 ", 0), 0u);
    EXPECT_EQ(notes[5], "playNote 40 0");
    EXPECT_EQ(d.failure(), "");
}

TEST(KeyboardStrip, PitchWheelSpringsBackTheModWheelStays) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    showStrip(d);
    d.pressAt({30, 720});
    EXPECT_EQ(d.synth().pitchBend.load(), 0.0f);  // a press alone bends nothing
    d.moveBy(0, -15);
    EXPECT_FLOAT_EQ(d.synth().pitchBend.load(), 0.5f);
    d.moveBy(0, -100);
    EXPECT_FLOAT_EQ(d.synth().pitchBend.load(), 1.0f);
    d.moveBy(0, 160);
    EXPECT_FLOAT_EQ(d.synth().pitchBend.load(), -1.0f);
    d.release();
    EXPECT_EQ(d.synth().pitchBend.load(), 0.0f);

    d.synth().modWheel.store(0.25f);
    d.drag({60, 720}, 0, -30);
    EXPECT_FLOAT_EQ(d.synth().modWheel.load(), 0.75f);
    d.drag({60, 720}, 0, -100);
    EXPECT_FLOAT_EQ(d.synth().modWheel.load(), 1.0f);
    // The wheels write the engine, never the host.
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_EQ(d.failure(), "");
}

TEST(KeyboardStrip, TempoDragStepsAndLimits) {
    struct Case {
        float startBpm, dy;
        bool shift;
        double expected;
    } cases[] = {
        {120, -40, false, 140}, {120, -40, true, 122},  {120, 40, false, 100},
        {120, -1000, false, 300}, {120, 1000, false, 20}, {120, -4, true, 120.2},
    };
    for (const Case& c : cases) {
        PanelDriver d(hostOf(FakeHostKind::Standalone));
        showStrip(d);
        d.host.hostTempo = c.startBpm;
        d.drag({1060, 715}, 0, c.dy, c.shift);
        EXPECT_NEAR(d.host.hostTempo, c.expected, 1e-9) << c.dy << (c.shift ? " shift" : "");
        EXPECT_EQ(d.failure(), "");
    }
}

TEST(KeyboardStrip, ClosingWithTheWheelOrAKeyHeldLeavesNothingBehind) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    showStrip(d);
    d.pressAt({30, 720});
    d.moveBy(0, -20);
    ASSERT_NE(d.synth().pitchBend.load(), 0.0f);
    d.close();
    EXPECT_EQ(d.synth().pitchBend.load(), 0.0f);
    EXPECT_EQ(d.failure(), "");

    PanelDriver keys(hostOf(FakeHostKind::Plugin));
    showStrip(keys);
    keys.pressAt({180, 750});
    keys.close();
    const std::vector<std::string> notes = notesPlayed(keys);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], "playNote 36 0");
    EXPECT_EQ(keys.failure(), "");
}

TEST(KeyboardStrip, HidingTheStripMidDragEndsTheDrag) {
    PanelDriver d(hostOf(FakeHostKind::Plugin));
    showStrip(d);
    d.pressAt({30, 720});
    d.moveBy(0, -20);
    d.pressAt({180, 750});  // a press while a lost release left the wheel held
    EXPECT_EQ(d.synth().pitchBend.load(), 0.0f);
    EXPECT_EQ(d.panel().stripDrag, 1);
    // Another editor hides the strip of this host kind.
    setKeyboardStripFlag(false, false);
    d.wait(33);
    EXPECT_FALSE(d.panel().keyboardShown);
    EXPECT_EQ(d.panel().stripDrag, 0);
    EXPECT_EQ(d.panel().heldNote, -1);
    EXPECT_FALSE(d.window().captured);
    const std::vector<std::string> notes = notesPlayed(d);
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back(), "playNote 36 0");
    EXPECT_EQ(d.failure(), "");
}

TEST(KeyboardStrip, AHostTempoThatIsNotANumberIsNeverSent) {
    PanelDriver d(hostOf(FakeHostKind::Standalone));
    showStrip(d);
    d.host.hostTempo = std::nan("");
    d.drag({1060, 715}, 0, -40);
    d.wheel(1060, 715, 2);
    for (const std::string& line : d.takeHostLog()) EXPECT_EQ(line.rfind("setTempo", 0), std::string::npos) << line;
    d.host.hostTempo = 1e300;  // far out of range: held at the top
    d.wheel(1060, 715, 1);
    EXPECT_EQ(d.host.hostTempo, 300.0);
    EXPECT_EQ(d.failure(), "");
}

TEST(KeyboardStrip, TogglingTheStripInOneEditorResizesTheOtherWithinATick) {
    PanelDriver first(hostOf(FakeHostKind::Plugin));
    PanelDriver second(hostOf(FakeHostKind::Plugin));
    ASSERT_FALSE(first.panel().keyboardShown);
    ASSERT_FALSE(second.panel().keyboardShown);
    first.takeHostLog();
    second.takeHostLog();
    first.panel().runButton(81);
    EXPECT_TRUE(first.panel().keyboardShown);
    EXPECT_EQ(first.window().height, 780);
    second.wait(33);
    EXPECT_TRUE(second.panel().keyboardShown);
    EXPECT_EQ(second.window().height, 780);
    const std::vector<std::string> log = second.takeHostLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "resizeEditor 1120 780"), log.end());
    // And hidden again from the second one.
    second.panel().runButton(81);
    first.wait(33);
    EXPECT_FALSE(first.panel().keyboardShown);
    EXPECT_EQ(first.window().height, 672);
    EXPECT_EQ(first.failure(), "");
    EXPECT_EQ(second.failure(), "");
}
