// The New-sound strip and the keyboard strip in the recorder: captions, job
// labels, key colours and names, the computer keyboard's bar and the tempo box,
// in the standalone program, the VST 3 plug-in and FL Studio.
#include <gtest/gtest.h>

#include <cmath>

#include "panel/draw/canvas_recorder.h"
#include "panel/draw/paint_geometry.h"
#include "panel_test_support.h"

namespace {

// Each test builds a panel on a fake host, sets the state to be drawn, paints one strip into a
// recorder and checks the recorded fills and texts, so no window is needed. The order matters: a
// test opens a panel for a host kind first, then changes octave, held notes or host values, then
// paints. The recorder holds only what was drawn in that one call, so a changed value needs a new
// painting. Key positions are worked out with the same geometry functions that a separate test
// checks against plain numbers.
class Strips : public PanelFixture {
protected:
    // An editor of this host kind with the keyboard strip shown.
    void open(FakeHostKind hostKind) {
        // A test may open several kinds in turn, so the panel from the previous round is closed
        // before its pointer is replaced.
        if (panel) panel->close();
        host->kind = hostKind;
        // The flag is kept apart for the standalone program and the plug-ins, and it has to be set
        // before the panel is created for the new panel to start with its keyboard shown.
        setKeyboardStripFlag(hostKind == FakeHostKind::Standalone, true);
        panel = static_cast<PanelImpl*>(createPanel(nullptr, host.get()));
        ASSERT_TRUE(panel->keyboardShown);
    }
    // Painting with repaintAll set makes the result independent of any dirty areas. It is cleared
    // again so that a later direct call can test those areas.
    CanvasRecorder paintStrip() {
        CanvasRecorder canvas;
        panel->repaintAll = true;
        panel->paintKeyboardStrip(canvas);
        panel->repaintAll = false;
        return canvas;
    }
    // Held notes are bits, 32 to a word: note 60 is bit 28 of word 1, and note 100 is bit 4 of
    // word 3. The atomic OR keeps the notes already held.
    void hold(int32_t note) { synth().heldKeys[note >> 5].fetch_or(1u << (note & 31)); }
    // Key fills (white and black) of the strip, in drawing order.
    static std::vector<const CanvasRecord*> keyFills(const CanvasRecorder& canvas) {
        std::vector<const CanvasRecord*> keys;
        // Keys are recognised by shape alone: top at 684 and a height of 84 for white or 50.4 for
        // black, which is 0.6 of 84. A change to the strip's layout must be repeated here, or the
        // list comes back empty.
        for (const CanvasRecord* f : canvas.ofKind(CanvasOp::FillRect))
            if (f->rect.y == 684.0f && (f->rect.height == 84.0f || std::fabs(f->rect.height - 50.4f) < 1e-4f))
                keys.push_back(f);
        return keys;
    }
};

// The same lowest note, 36, is called C2 by the standalone program and the plug-in but C3 in FL
// Studio, one octave number higher. The strip ends 48 semitones up, at note 84, so its last name
// is C6 or C7.
TEST_F(Strips, RangeCaptionsAndKeyNamesFollowTheHost) {
    struct Case {
        FakeHostKind kind;
        const wchar_t* range;
        const wchar_t* first;
        const wchar_t* last;
    } cases[] = {
        {FakeHostKind::Standalone, L"C2 \u2013 C6", L"C2", L"C6"},
        {FakeHostKind::Plugin, L"C2 \u2013 C6", L"C2", L"C6"},
        {FakeHostKind::FlStudio, L"C3 \u2013 C7", L"C3", L"C7"},
    };
    for (const Case& c : cases) {
        open(c.kind);
        panel->keyboardOctave = 36;
        CanvasRecorder canvas = paintStrip();
        EXPECT_NE(canvas.findText(c.range), nullptr);
        const CanvasRecord* first = canvas.findText(c.first);
        const CanvasRecord* last = canvas.findText(c.last);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_FLOAT_EQ(first->rect.x, 170.0f);
        EXPECT_FLOAT_EQ(first->em, 10.0f);
        EXPECT_EQ(first->brush.colour, kOctaveName);
    }
}

// Four octaves and a closing C make 49 keys, 29 of them white. The standalone width is therefore
// (1016 - 170) / 29 = 29.1724, and the wider strip gives (1104 - 170) / 29 = 32.2069.
TEST(KeyGeometry, KeysSpanTheStripAndBlackKeysSitOnTheBoundaries) {
    struct Case {
        bool standalone;
        float ww, end;
    } cases[] = {{true, 29.172413f, 1016.0f}, {false, 32.206898f, 1104.0f}};
    for (const Case& c : cases) {
        const float ww = whiteKeyWidth(c.standalone);
        EXPECT_NEAR(ww, c.ww, 1e-4f);
        EXPECT_NEAR(keyRight(48, ww), c.end, 1e-3f);  // the last C ends the strip
        // A black key is 0.62 of a white key wide and starts 0.31 before the boundary, which
        // centres it there. In the standalone strip the first one runs from about 190.13 to
        // 208.22, around the boundary at 199.17.
        EXPECT_NEAR(keyLeft(1, ww), 170.0f + ww - 0.31f * ww, 1e-4f);
        EXPECT_NEAR(keyRight(1, ww), keyLeft(1, ww) + 0.62f * ww, 1e-4f);
        EXPECT_NEAR(keyLeft(12, ww), 170.0f + 7 * ww, 1e-3f);
        EXPECT_NEAR(keyLeft(11, ww), 170.0f + 6 * ww, 1e-3f);
    }
    EXPECT_TRUE(isBlackSemitone(1));
    EXPECT_TRUE(isBlackSemitone(10));
    EXPECT_FALSE(isBlackSemitone(4));
    EXPECT_FALSE(isBlackSemitone(5));
}

TEST_F(Strips, HeldKeysLightAndOthersKeepTheirFixedColours) {
    open(FakeHostKind::Standalone);
    // Semitones on the strip count from this note, so 60 becomes key 24 and 61 key 25, while 100
    // would be key 64, past the last key, 48.
    panel->keyboardOctave = 36;
    hold(60);   // white key 24
    hold(61);   // black key 25
    hold(100);  // outside the strip: lights nothing
    CanvasRecorder canvas = paintStrip();
    const auto keys = keyFills(canvas);
    ASSERT_EQ(keys.size(), 49u);
    int32_t lit = 0;
    for (const CanvasRecord* k : keys) lit += k->brush.colour == skinColour(3) ? 1 : 0;
    EXPECT_EQ(lit, 2);
    const float ww = whiteKeyWidth(true);
    for (const CanvasRecord* k : keys) {
        // The height is compared as well as the left edge, so only a white key can match.
        const bool isC4 = std::fabs(k->rect.x - keyLeft(24, ww)) < 1e-3f && k->rect.height == 84.0f;
        const bool isD4 = std::fabs(k->rect.x - keyLeft(26, ww)) < 1e-3f && k->rect.height == 84.0f;
        if (isC4) EXPECT_EQ(k->brush.colour, skinColour(3));
        if (isD4) EXPECT_EQ(k->brush.colour, kWhiteKey);
    }
    const CanvasRecord* name = canvas.findText(L"C4");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->brush.colour, skinColour(4));
}

TEST_F(Strips, AtTheTopOctaveEveryKeyCanLight) {
    open(FakeHostKind::Plugin);
    panel->keyboardOctave = 72;
    // Notes 72 to 120 are exactly the strip's 49 keys at this octave, so a key left unlit would
    // show that the top of the range is cut short.
    for (int32_t n = 72; n <= 120; ++n) hold(n);
    CanvasRecorder canvas = paintStrip();
    const auto keys = keyFills(canvas);
    ASSERT_EQ(keys.size(), 49u);
    for (const CanvasRecord* k : keys) EXPECT_EQ(k->brush.colour, skinColour(3));
    EXPECT_NE(canvas.findText(L"C9"), nullptr);
}

TEST_F(Strips, TheComputerKeyboardBarCoversItsRangeWithinTheStrip) {
    open(FakeHostKind::Standalone);
    panel->keyboardOctave = 36;
    const float ww = whiteKeyWidth(true);
    struct Case {
        // The bar spans 18 notes from the base, cut to the notes on the strip. Base 30 means
        // 30..47, of which 36..47 are visible, keys 0 to 11. Base 60 means 60..77, keys 24 to 41.
        // A base above the last note, 84, or a negative one gives no bar.
        int32_t base;
        bool bar;
        float x0, x1;
    } cases[] = {
        {30, true, keyLeft(0, ww), keyRight(11, ww)},   // notes 36..47
        {90, false, 0, 0},                                // 90 > 84
        {-1, false, 0, 0},
        {60, true, keyLeft(24, ww), keyRight(41, ww)},  // 60..77
    };
    for (const Case& c : cases) {
        host->keyboardBaseNote = c.base;
        CanvasRecorder canvas = paintStrip();
        const CanvasRecord* bar = nullptr;
        for (const CanvasRecord* f : canvas.ofKind(CanvasOp::FillRect))
            if (f->rect.y == 678.0f && f->rect.height == 3.0f) bar = f;
        EXPECT_EQ(bar != nullptr, c.bar) << c.base;
        if (!bar) continue;
        EXPECT_NEAR(bar->rect.x, c.x0, 1e-3f);
        EXPECT_NEAR(bar->rect.x + bar->rect.width, c.x1, 1e-3f);
        EXPECT_EQ(bar->brush.colour, skinColour(3));
    }
}

TEST_F(Strips, OnlyTheStandaloneProgramShowsTheTempoBox) {
    struct Case {
        FakeHostKind kind;
        bool tempo;
        float lastKeyEnd;
    } cases[] = {{FakeHostKind::Standalone, true, 1016.0f}, {FakeHostKind::Plugin, false, 1104.0f},
                 {FakeHostKind::FlStudio, false, 1104.0f}};
    for (const Case& c : cases) {
        open(c.kind);
        // 128.25 lies halfway between two one-decimal values, so either rounding is accepted
        // below.
        host->hostTempo = 128.25;
        CanvasRecorder canvas = paintStrip();
        EXPECT_EQ(canvas.findText(L"Tempo") != nullptr, c.tempo);
        EXPECT_EQ(canvas.findText(L"Tap") != nullptr, c.tempo);
        EXPECT_EQ(canvas.findText(L"128.2") != nullptr || canvas.findText(L"128.3") != nullptr, c.tempo);
        float end = 0.0f;
        // The right edge of the furthest key shows that the keys give up 88 units, 1104 - 1016,
        // where the tempo box is drawn.
        for (const CanvasRecord* k : keyFills(canvas)) end = std::max(end, k->rect.x + k->rect.width);
        EXPECT_NEAR(end, c.lastKeyEnd, 1e-3f);
    }
    open(FakeHostKind::Standalone);
    host->clockActive = true;
    CanvasRecorder clock = paintStrip();
    const CanvasRecord* label = clock.findText(L"MIDI clock");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->brush.colour, skinColour(3));
}

TEST_F(Strips, KeysSkipTheirWorkOutsideTheirDirtyBand) {
    open(FakeHostKind::Standalone);
    struct Case {
        DesignRect area;
        // The keys end at x 1016 and y 768, but their band reaches slightly further. An area
        // starting at x 1019 or y 770 still draws them, while one starting at x 1020 or y 772 does
        // not.
        bool keys;
    } cases[] = {{{1020, 700, 10, 10}, false}, {{1019, 700, 10, 10}, true}, {{100, 772, 200, 5}, false},
                 {{400, 770, 5, 5}, true}};
    for (const Case& c : cases) {
        // This test paints directly instead of through paintStrip, because a full repaint would
        // override the dirty areas.
        panel->repaintAll = false;
        panel->dirtyAreas = {c.area};
        CanvasRecorder canvas;
        panel->paintKeyboardStrip(canvas);
        EXPECT_EQ(!keyFills(canvas).empty(), c.keys) << c.area.x << "," << c.area.y;
    }
    panel->dirtyAreas.clear();
}

TEST_F(Strips, RunningJobsRelabelTheirButtons) {
    struct Case {
        // Each job changes only its own button: 14 the New sound button, 15 Vary and 16 Polish.
        // With -1 no job runs and the three keep their usual labels.
        int32_t job;
        const wchar_t* newSound;
        const wchar_t* vary;
        const wchar_t* polish;
    } cases[] = {{-1, L"New sound", L"Vary", L"Polish"},
                 {14, L"Listening...", L"Vary", L"Polish"},
                 {15, L"New sound", L"...", L"Polish"},
                 {16, L"New sound", L"Vary", L"..."}};
    for (const Case& c : cases) {
        panel->runningJob = c.job;
        CanvasRecorder canvas;
        panel->repaintAll = true;
        panel->paintNewSoundStrip(canvas);
        panel->repaintAll = false;
        const CanvasRecord* newSound = canvas.findText(c.newSound);
        ASSERT_NE(newSound, nullptr);
        EXPECT_EQ(newSound->brush.colour, skinColour(4)) << "always accented";
        EXPECT_NE(canvas.findText(c.vary), nullptr);
        EXPECT_NE(canvas.findText(c.polish), nullptr);
        EXPECT_NE(canvas.findText(L"Every sound is levelled and checked first"), nullptr);
    }
    panel->runningJob = -1;
}

TEST_F(Strips, DropdownsShowKindCharacterAndOutOfRangeValuesAreLimited) {
    // Kind 77 shows the same name as kind 5 and character -4 the same as 0, so values outside the
    // lists are moved to the nearest end rather than used as an index.
    struct Case {
        int32_t kind, character;
        const wchar_t* kindName;
        const wchar_t* characterName;
    } cases[] = {{5, 9, L"FX & Risers", L"Organic"}, {0, 0, L"Bass", L"Any"}, {77, -4, L"FX & Risers", L"Any"}};
    for (const Case& c : cases) {
        panel->newSoundKind = c.kind;
        panel->newSoundCharacter = c.character;
        CanvasRecorder canvas;
        panel->repaintAll = true;
        panel->paintNewSoundStrip(canvas);
        panel->repaintAll = false;
        const CanvasRecord* kind = canvas.findText(c.kindName);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->alignment, 0);
        // The text size depends on the name's length and on the button's width less 28, so a long
        // name is set smaller instead of running over.
        EXPECT_NEAR(kind->em, fitEm(panel->buttonRects[11].width - 28, std::wcslen(c.kindName), 10, 14), 1e-4f);
        EXPECT_NE(canvas.findText(c.characterName), nullptr);
    }
}

}  // namespace
