// The one-line entry, the status line and the hint line's texts.
#include <cstring>

#include "engine/params.h"
#include "panel/hint_tables.h"
#include "panel/param_values.h"
#include "panel_test_support.h"

namespace {

// Adds shortcuts that write the panel's fields directly, so a test can plant an entry, a hover or
// a drag and then read hintText() without painting or moving a pointer.
class PanelHints : public PanelFixture {
protected:
    // A value entry as Ctrl+click opens it.
    void openValueEntry(int32_t param) {
        // The panel is told the parameter and the mode before the window's box opens, because
        // finishEntry later hands over text alone and the panel must know what that text is for.
        panel->entryParam = param;
        panel->entryMode = kEntryParamValue;
        panel->entryOpen = true;
        // The text and the 10 by 10 box are placeholders: finishEntry brings its own text, and no
        // test that uses this helper checks the box.
        window().beginValueEntry(L"", 0, 0, 10, 10);
    }
    // Returns the control's index, which is the number both hoveredItem and pressedControl expect.
    // Controls are appended, so an index handed out earlier stays valid when another is added.
    int32_t addControl(int32_t param, int32_t kind = kControlKnob) {
        PanelControl control;
        control.param = param;
        control.kind = kind;
        control.page = -1;
        panel->controls.push_back(control);
        return static_cast<int32_t>(panel->controls.size()) - 1;
    }
};

class PanelHintsStandalone : public PanelHints {
protected:
    // The kind has to be set before the base SetUp, which copies it into the host and then creates
    // the panel. Set afterwards, the panel would have been built over a plug-in host.
    void SetUp() override {
        kind = FakeHostKind::Standalone;
        PanelHints::SetUp();
    }
};

}  // namespace

TEST_F(PanelHints, TypedValueIsOneUndoStepAndOneBracket) {
    openValueEntry(engine::pid::FilterCutoff);
    // The second argument tells whether the text is accepted (true) or dropped (false). The text
    // "2k" is read as 2000 in the parameter's own unit.
    window().finishEntry(L"2k", true);
    // Three calls make one bracket: begin, perform, end. The middle one is left unpinned, as it
    // carries the normalized value, whose digits depend on the parameter's curve.
    EXPECT_EQ(host->log.size(), 3u);
    EXPECT_EQ(host->log.front(), "beginEdit 17");
    EXPECT_EQ(host->log.back(), "endEdit 17");
    // The synth stores normalized values, so the check converts back. The float comparison allows
    // for rounding on the way there and back.
    EXPECT_FLOAT_EQ(paramToPlain(17, synth().params[17].load()), 2000.0f);
    EXPECT_EQ(panel->undoStack.size(), 1u);
    EXPECT_FALSE(panel->entryOpen);
}

TEST_F(PanelHints, UnreadableValueBeepsAndChangesNothing) {
    const float before = synth().params[17].load();
    openValueEntry(engine::pid::FilterCutoff);
    window().finishEntry(L"abc", true);
    EXPECT_EQ(memory_services::beepCount(), 1);
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(panel->undoStack.empty());
    EXPECT_EQ(synth().params[17].load(), before);
    // Text beyond ASCII cannot sneak a number in.
    openValueEntry(engine::pid::FilterCutoff);
    // These are the Arabic-Indic digits one and two: digits to Unicode, but not to the value
    // reader. The beep count runs on from the first attempt, hence two.
    window().finishEntry(L"\u0661\u0662", true);
    EXPECT_EQ(memory_services::beepCount(), 2);
}

// A cancelled entry differs from unreadable text: it closes without a host call and without a
// beep.
TEST_F(PanelHints, EscapeLeavesTheValue) {
    openValueEntry(engine::pid::FilterCutoff);
    window().finishEntry(L"2k", false);
    EXPECT_TRUE(host->log.empty());
    EXPECT_FALSE(panel->entryOpen);
    EXPECT_EQ(memory_services::beepCount(), 0);
}

TEST_F(PanelHints, OpeningTheNameEntryCancelsAValueEntry) {
    openValueEntry(engine::pid::FilterCutoff);
    // Leaves a readable value pending. If opening the name entry committed the old entry instead
    // of cancelling it, "2k" would show up as an edit in the host log.
    window().entryText = L"2k";
    std::strcpy(synth().name, "Warm Pad");
    // The preset entry starts with the synth's current name, and the second argument is the
    // category that the hint line mentions.
    panel->beginNameEntry(kEntryPresetName, "My presets");
    EXPECT_TRUE(host->log.empty());
    EXPECT_TRUE(panel->entryOpen);
    EXPECT_EQ(panel->entryMode, kEntryPresetName);
    EXPECT_EQ(window().entryText, L"Warm Pad");
    EXPECT_EQ(panel->hintText(), L"Type a name for your preset and press Enter. It goes into My presets. Esc cancels");
    panel->beginNameEntry(kEntryCategoryName, "");
    EXPECT_EQ(window().entryText, L"New category");
    EXPECT_EQ(panel->hintText(), L"Type a name for the new category and press Enter. Esc cancels");
    window().finishEntry(L"x", false);
    // Cancelling a name puts the mode back to value entry, so the naming mode does not outlast its
    // box.
    EXPECT_EQ(panel->entryMode, kEntryParamValue);
}

TEST_F(PanelHints, NameEntryBoxSitsOverThePresetName) {
    panel->buttonRects[1] = {315, 20, 172, 32};
    resetPanelProcessState();
    // The scale is set after the reset, so that the reset cannot discard it.
    setUiScale(1.5f);
    panel->beginNameEntry(kEntryPresetName, "Bass");
    // The box is the button's rectangle drawn in by 4 units left and right and 2 above and below,
    // then scaled: (319, 22, 164, 28) times 1.5 gives 478.5, 33, 246 and 42, with the first
    // rounded up to 479.
    const PixelRect r = window().entryRect;
    EXPECT_EQ(r.x, 479);  // lround(319 * 1.5)
    EXPECT_EQ(r.y, 33);
    EXPECT_EQ(r.width, 246);
    EXPECT_EQ(r.height, 42);
}

TEST_F(PanelHints, HoveredControlShowsNameValueAndHint) {
    // No tick runs in this test, so the synth's value and the panel's cached copy are both set by
    // hand and cannot disagree.
    synth().params[17].store(paramDefaultNormalized(17));
    panel->paramCache[17] = paramDefaultNormalized(17);
    const int32_t cutoff = addControl(17);
    panel->hoveredItem = cutoff;
    EXPECT_EQ(panel->hintText(),
              L"Filter Cutoff: 6.00 kHz.  Where the filter starts to work. The main brightness control");
    panel->hoveredItem = addControl(56, kControlLengthMarker);
    // The control's kind chooses this sentence. Searching from the ".  " that follows the value
    // ties it to its place without pinning the name and value in front of it.
    EXPECT_NE(panel->hintText().find(L".  Drag the marker or click a number to end the pattern there"), std::wstring::npos);
    panel->hoveredItem = addControl(85, kControlCrossover);
    EXPECT_NE(panel->hintText().find(L".  Drag to choose where the two bands meet"), std::wstring::npos);
    // The pressed control wins over the hovered item.
    panel->pressedControl = cutoff;
    // The crossover is still hovered here, so the cutoff's name can come only from the pressed
    // control. Its name and the colon are 14 characters.
    EXPECT_EQ(panel->hintText().substr(0, 14), L"Filter Cutoff:");
}

TEST_F(PanelHints, GeneralHintEndsByHostKind) {
    EXPECT_EQ(panel->hintText(), L"Drag to change. Shift for fine, double-click to reset, Ctrl+click to type a value, "
                                 L"right-click to automate.");
}

TEST_F(PanelHintsStandalone, GeneralHintEndsWithReset) {
    const std::wstring hint = panel->hintText();
    // The plug-in text carries on with a comma after "reset", so a full stop here shows that the
    // standalone line ends there. A hint shorter than six characters would make substr throw,
    // which also fails the test.
    EXPECT_EQ(hint.substr(hint.size() - 6), L"reset.");
}

TEST_F(PanelHints, StatusLastsSixSeconds) {
    panel->showStatus(L"Copied");
    EXPECT_EQ(panel->hintText(), L"Copied");
    // The limit is exact: at 5999 ms the message still shows, at 6000 ms it is gone. No tick runs
    // in between, so hintText() itself looks at the clock.
    advance(5999);
    EXPECT_EQ(panel->hintText(), L"Copied");
    advance(1);
    EXPECT_NE(panel->hintText(), L"Copied");
}

TEST_F(PanelHints, ButtonsWithoutAHintShowNothing) {
    // A button's item number is kItemButton plus its id. Id 27 has no entry in the hint table, and
    // the line then stays empty instead of falling back to the general hint.
    panel->hoveredItem = kItemButton + 27;
    EXPECT_EQ(panel->hintText(), L"");
    panel->hoveredItem = kItemButton + 4;
    EXPECT_EQ(panel->hintText(), L"Undo the last change of any kind");
    panel->hoveredItem = kItemButton + 84;
    EXPECT_EQ(panel->hintText(), L"Click in time with the music, four times or more, to set the tempo");
}

TEST_F(PanelHints, TablesCoverEveryParameterAndTheButtonsWithHints) {
    for (int32_t p = 0; p < 185; ++p) EXPECT_TRUE(kParamHints[p] && kParamHints[p][0]) << p;
    bool seen[85] = {};
    for (const ButtonHint& hint : kButtonHints) {
        // The range checks are ASSERTs because the id indexes seen right after. A mere EXPECT
        // would go on and write outside the array.
        ASSERT_GE(hint.id, 0);
        ASSERT_LT(hint.id, 85);
        EXPECT_FALSE(seen[hint.id]) << hint.id;
        seen[hint.id] = true;
    }
    for (int32_t id = 0; id < 85; ++id) {
        // Thirteen ids go without a hint: ten from 26 to 35 and three from 42 to 44. With
        // duplicates ruled out above, the table must hold exactly 72 entries. A button that gains
        // or loses its hint needs a change here too.
        const bool none = (id >= 26 && id <= 35) || (id >= 42 && id <= 44);
        EXPECT_EQ(seen[id], !none) << id;
    }
}

TEST_F(PanelHints, DragsAndStripItems) {
    panel->eqDragging = true;
    // Point 2 is described by two parameters, 161 for the frequency and 162 for the gain. Only the
    // cache is written, which shows that the line reads its values from there.
    panel->selectedEqPoint = 2;
    panel->paramCache[161] = paramToNormalized(161, 300.0f);
    panel->paramCache[162] = paramToNormalized(162, -3.0f);
    EXPECT_EQ(panel->hintText(), L"Bell 1: 300 Hz, -3.00 dB");
    panel->selectedEqPoint = 0;
    panel->paramCache[158] = 0.0f;
    // Point 0 shows no gain, so the comma that separates frequency and gain must be missing.
    EXPECT_EQ(panel->hintText().find(L","), std::wstring::npos);
    panel->eqDragging = false;
    panel->draggedEffect = 3;
    panel->draggingSection = true;
    EXPECT_EQ(panel->hintText().substr(0, 20), L"Drop it on another e");
    // Each state is taken back before the next is tried. draggingSection stays true from here on,
    // so draggedEffect being -1 is enough to end the drop hint.
    panel->draggedEffect = -1;
    panel->hoveredItem = kItemModWheel;
    // Parameter 184 is the mod wheel's target, and the wheel's hint names what that target does.
    panel->paramCache[184] = 1.0f;
    EXPECT_NE(panel->hintText().find(L"drag up to add vibrato."), std::wstring::npos);
    panel->hoveredItem = kItemKey;
    host->keyboardBaseNote = 48;
    EXPECT_NE(panel->hintText().find(L"A to ', with Z and X"), std::wstring::npos);
    panel->hoveredItem = kItemTempoBox;
    // The tempo hint depends on the host: with a clock active it explains why the tempo shown here
    // is not the one in use.
    host->clockActive = true;
    EXPECT_EQ(panel->hintText(), L"A MIDI clock sets the tempo now. Without one, the tempo here is used");
    panel->hoveredItem = -1;
    panel->eqGraphHovered = true;
    EXPECT_EQ(panel->hintText().substr(0, 12), L"Drag a point");
}

TEST_F(PanelHints, HintHashIsZeroWhenTheLineShowsNothing) {
    // Switching hints off silences the general text but not a status message, so the hash is
    // nonzero exactly while "Saved" is showing.
    panel->hintsShown = false;
    EXPECT_EQ(panel->hintHash(), 0u);
    panel->showStatus(L"Saved");
    EXPECT_NE(panel->hintHash(), 0u);
    advance(6000);
    EXPECT_EQ(panel->hintHash(), 0u);
    panel->hintsShown = true;
    const uint32_t general = panel->hintHash();
    EXPECT_NE(general, 0u);
    panel->hoveredItem = kItemButton + 4;
    // A different text must give a different hash, or a change of hint could not be told from the
    // hash alone.
    EXPECT_NE(panel->hintHash(), general);
}

TEST_F(PanelHints, MenusOpenUnderTheirRectangle) {
    resetPanelProcessState();
    setUiScale(1.5f);
    // Menu ids start at 1 while popupList works with indices from 0, so choosing id 2 returns 1,
    // and the current index 2 ticks the third entry.
    window().nextMenuChoice = 2;
    const int32_t chosen = panel->popupList({100, 20, 50, 31}, {L"One", L"Two", L"Three"}, 2);
    EXPECT_EQ(chosen, 1);
    ASSERT_EQ(window().menus.size(), 1u);
    EXPECT_EQ(window().menuPoints[0].x, 150);
    EXPECT_EQ(window().menuPoints[0].y, 77);  // lround(51 * 1.5) = 77 (76.5 away from zero)
    EXPECT_TRUE(window().menus[0][2].checked);
    EXPECT_EQ(window().menus[0][0].id, 1);
    // Id 0 stands for a menu closed without a choice, and it comes back as -1. A current index of
    // -1 is accepted too and matches no entry.
    window().nextMenuChoice = 0;
    EXPECT_EQ(panel->popupList({0, 0, 1, 1}, {L"A"}, -1), -1);
}
