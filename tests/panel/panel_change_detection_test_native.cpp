// Change detection: what a host's automation, the meters, the controller page,
// hovering, undo and other editors make the editor repaint.
#include <cstring>

#include "engine/controllers.h"
#include "panel_test_support.h"

namespace {

// Works the panel's change detection by hand: a test alters one input, calls tick or
// requestRepaint, and compares the rectangles and full invalidations the window was asked for. The
// tick sets current values against those the panel remembers and asks for what differs; paint then
// returns the area it covered and leaves nothing pending. Three controls with known cells replace
// the real layout, so expected rectangles can be worked out on paper. Tests start settled, and one
// that changes the page or adds a control has to settle again before it measures.
class PanelRepaint : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        panel->controls.clear();
        cutoff = addControl(17, kPageSynth, {28, 344, 136, 146});
        resonance = addControl(18, kPageSynth, {172, 314, 62, 68});
        delayMix = addControl(49, kPageFx, {1026, 232, 73, 70});
        panel->outRect = {1028, 508, 78, 132};
        settle();
    }
    // Returns the index in panel->controls, which is also what hoveredItem holds for a control, so
    // tests can use it for both. An index stays valid when the list grows, where a pointer might
    // not.
    int32_t addControl(int32_t param, int32_t page, DesignRect r) {
        PanelControl c;
        c.param = param;
        c.page = page;
        c.x = r.x;
        c.y = r.y;
        c.width = r.width;
        c.height = r.height;
        panel->controls.push_back(c);
        return static_cast<int32_t>(panel->controls.size()) - 1;
    }
    // Paint until nothing is pending, then forget what the window was asked.
    void settle() {
        // In each round the tick notices changes before paint uses them up; the second round takes
        // care of anything the first left pending.
        panel->tick();
        panel->paint(noGraphics(), false);
        panel->tick();
        panel->paint(noGraphics(), false);
        window().invalidatedRects.clear();
        window().fullInvalidations = 0;
    }
    int32_t cutoff = -1, resonance = -1, delayMix = -1;
};

}  // namespace

TEST_F(PanelRepaint, SteadyTickAsksForNothing) {
    for (int i = 0; i < 5; ++i) panel->tick();
    EXPECT_TRUE(window().invalidatedRects.empty());
    EXPECT_EQ(window().fullInvalidations, 0);
    PixelRect r = panel->paint(noGraphics(), false);
    // An empty rectangle is how paint reports that it had nothing to draw.
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
}

TEST_F(PanelRepaint, AutomationOnTheSynthPageRepaintsOnlyThatControl) {
    resetPanelProcessState();
    // Cells stay in design units; the scale enters when a rectangle is turned into window pixels.
    setUiScale(1.5f);
    synth().params[17].store(0.3f);
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 0);
    ASSERT_EQ(window().invalidatedRects.size(), 1u);
    const PixelRect r = window().invalidatedRects[0];
    // The cell grown by 3: 25, 341, 142 x 152 units; at 1.5 floor and ceil outwards.
    EXPECT_EQ(r.x, 37);
    EXPECT_EQ(r.y, 511);
    // The right edge 167 x 1.5 = 250.5 is rounded up to 251, and 251 - 37 = 214. The bottom edge
    // 493 x 1.5 = 739.5 becomes 740, and 740 - 511 = 229.
    EXPECT_EQ(r.width, 214);
    EXPECT_EQ(r.height, 229);
    const PixelRect painted = panel->paint(noGraphics(), false);
    EXPECT_EQ(painted.x, 37);
    EXPECT_EQ(painted.width, 214);
    // The next tick has nothing new.
    window().invalidatedRects.clear();
    panel->tick();
    EXPECT_TRUE(window().invalidatedRects.empty());
}

TEST_F(PanelRepaint, AutomationOnTheFxPageRepaintsEverything) {
    panel->page = panel->homePage = kPageFx;
    settle();
    // The control for this parameter is on the Synth page, yet the change still repaints the whole
    // FX page: there the panel does not go control by control.
    synth().params[17].store(0.3f);
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 1);
    const PixelRect painted = panel->paint(noGraphics(), false);
    EXPECT_EQ(painted.width, 1120);
    EXPECT_EQ(painted.height, 672);
}

TEST_F(PanelRepaint, NotANumberAlwaysCountsAsAChange) {
    // NaN is unequal even to itself, so comparing it with the cached value reports a change on
    // every tick. The first tick has to ask for the control; the second has to see that the
    // picture would be the same, or a lasting NaN would repaint without end.
    synth().params[18].store(std::nanf(""));
    panel->tick();
    EXPECT_TRUE(std::isnan(panel->paramCache[18]));
    ASSERT_EQ(window().invalidatedRects.size(), 1u);  // its control
    panel->paint(noGraphics(), false);
    window().invalidatedRects.clear();
    panel->tick();
    EXPECT_TRUE(window().invalidatedRects.empty()) << "the same picture is not painted again";
}

TEST_F(PanelRepaint, HoverRepaintsOnlyTheHoveredControl) {
    panel->hoveredItem = resonance;
    panel->requestRepaint();
    // The control and the hint line, which now describes it.
    ASSERT_EQ(window().invalidatedRects.size(), 2u);
    // The cell starts at 172, 314 and is grown by 3 on each side, which gives 169, 311.
    EXPECT_EQ(window().invalidatedRects[0].x, 169);
    EXPECT_EQ(window().invalidatedRects[0].y, 311);
    EXPECT_EQ(window().invalidatedRects[1].y, 646);
}

TEST_F(PanelRepaint, HoveringAPercentStripRepaintsOnlyItsPointerUnlessItsValueMoves) {
    // The scale inside the strip starts 14 units in from its left edge, at 174 + 14 = 188, and is
    // 772 - 28 = 744 wide.
    const int32_t strip = addControl(61, kPageSynth, {174, 310, 772, 46});
    panel->controls[strip].kind = kControlPercentStrip;
    synth().params[61].store(0.25f);
    settle();
    // The pointer of 25 % stands at 188 + 744 / 4 = 374: it and its number.
    panel->hoveredItem = strip;
    panel->requestRepaint();
    ASSERT_EQ(window().invalidatedRects.size(), 2u);
    // The area is centred on the pointer: 374 - 17 = 357, and twice 17 is 34. Its height is the
    // strip's, drawn in by 3 above and below: 310 + 3 = 313 and 46 - 6 = 40.
    EXPECT_EQ(window().invalidatedRects[0].x, 357);
    EXPECT_EQ(window().invalidatedRects[0].y, 313);
    EXPECT_EQ(window().invalidatedRects[0].width, 34);
    EXPECT_EQ(window().invalidatedRects[0].height, 40);
    settle();
    // Left while its value moves: the whole strip.
    panel->hoveredItem = kItemNone;
    // The pointer jumps from 25 % to 75 %, so both its old and its new place need painting and the
    // narrow area is not enough. The whole strip grown by 3 starts at 174 - 3 = 171 and is 772 + 6
    // = 778 wide.
    synth().params[61].store(0.75f);
    panel->requestRepaint();
    ASSERT_FALSE(window().invalidatedRects.empty());
    EXPECT_EQ(window().invalidatedRects[0].x, 171);
    EXPECT_EQ(window().invalidatedRects[0].width, 778);
}

TEST_F(PanelRepaint, TheHintLineRepaintsWhenItsTextChanges) {
    panel->showStatus(L"Saved");  // shows at once, in a full repaint
    settle();
    // After six seconds the status has run out, so the line's text changes although nobody touched
    // anything.
    advance(6000);
    panel->tick();
    ASSERT_EQ(window().invalidatedRects.size(), 1u);
    EXPECT_EQ(window().invalidatedRects[0].x, 13);
    EXPECT_EQ(window().invalidatedRects[0].y, 646);
    EXPECT_EQ(window().invalidatedRects[0].width, 994);
    // 646 + 26 = 672, so the area reaches the bottom edge of the editor.
    EXPECT_EQ(window().invalidatedRects[0].height, 26);
}

TEST_F(PanelRepaint, UndoBecomingAvailableRepaintsEverything) {
    // Nothing in the sound changes; what the tick has to notice is that there is now something to
    // undo.
    panel->pushUndo();
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 1);
}

TEST_F(PanelRepaint, MetersDecayAndSnapToZero) {
    // A silent output: no repaint at all.
    for (int i = 0; i < 3; ++i) panel->tick();
    EXPECT_TRUE(window().invalidatedRects.empty());
    // Set once and not again: the meter jumps to a new peak at once, and later ticks find no
    // further peak, so each multiplies the level by 0.86.
    synth().peakL.store(0.5f);
    panel->tick();
    EXPECT_FLOAT_EQ(panel->meterLeft, 0.5f);
    // Both tracks and nothing around them (the volume knob's ring lies just below).
    ASSERT_EQ(window().invalidatedRects.size(), 1u);
    EXPECT_EQ(window().invalidatedRects[0].x, 1037);
    EXPECT_EQ(window().invalidatedRects[0].y, 535);
    EXPECT_EQ(window().invalidatedRects[0].width, 60);
    EXPECT_EQ(window().invalidatedRects[0].height, 10);
    int ticks = 0;
    // The bound of 100 keeps a meter that never reaches zero from hanging the test.
    while (panel->meterLeft > 0.0f && ticks < 100) {
        // Cleared in each round, so that after the loop only the requests of the last tick remain.
        window().invalidatedRects.clear();
        panel->tick();
        ++ticks;
    }
    // After 36 ticks the level is about 0.0022, still above the threshold; the 37th brings it to
    // about 0.0019 and it is set to zero.
    EXPECT_EQ(ticks, 37);  // 0.5 x 0.86^37 < 0.002
    EXPECT_EQ(window().invalidatedRects.size(), 1u) << "the snap to zero repaints once more";
    panel->paint(noGraphics(), false);
    window().invalidatedRects.clear();
    panel->tick();
    EXPECT_TRUE(window().invalidatedRects.empty());
}

TEST_F(PanelRepaint, ControllerActivityRepaintsNowAndAfter701Ms) {
    panel->page = kPageController;
    settle();
    engine::controllerState().eventCount.fetch_add(1);
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 1);
    panel->paint(noGraphics(), false);
    // At exactly 700 ms the activity still counts as recent. One more millisecond brings the
    // repaint that shows it has ended, and the 5000 ms after that bring no other.
    advance(700);
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 1);
    advance(1);
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 2);
    panel->paint(noGraphics(), false);
    advance(5000);
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 2);
}

TEST_F(PanelRepaint, ANewSoundRepaintsEverything) {
    synth().changeCount.fetch_add(1);
    panel->tick();
    EXPECT_EQ(window().fullInvalidations, 1);
}

TEST_F(PanelRepaint, ANewSoundRefreshesTheWaveEditorsWave) {
    panel->page = kPageWave2;
    settle();
    float wave[512];
    // Three cycles of amplitude 1, sampled in the middle of each of the 512 points, so harmonic 3
    // must come out as 1 and its neighbour as 0.
    for (int i = 0; i < 512; ++i) wave[i] = std::sin(2.0f * 3.14159265f * 3.0f * (static_cast<float>(i) + 0.5f) / 512.0f);
    ASSERT_TRUE(synth().drawnWaves[1].set(wave));
    synth().changeCount.fetch_add(1);
    panel->tick();
    // The tick has to do two things for the wave page: copy the new wave into editedWave and work
    // out the harmonics again from it.
    EXPECT_FLOAT_EQ(panel->editedWave[100], wave[100]);
    EXPECT_NEAR(std::abs(panel->harmonics[3]), 1.0, 1e-6);
    EXPECT_NEAR(std::abs(panel->harmonics[2]), 0.0, 1e-6);
}

TEST_F(PanelRepaint, AnotherEditorsSkinRepaintsEverything) {
    // The skin is shared between editors and this panel is not told of the change; its own tick
    // finds that its palette is out of date.
    setSkinIndex(2);
    panel->tick();
    EXPECT_EQ(panel->skin, &kSkinPalettes[2]);
    EXPECT_EQ(window().fullInvalidations, 1);
}

TEST_F(PanelRepaint, StripShownInAnotherEditorResizesThisOne) {
    FakePanelHost otherHost;
    PanelImpl* other = static_cast<PanelImpl*>(createPanel(nullptr, &otherHost));
    setKeyboardStripFlag(false, true);  // as the other editor's keyboard button does
    panel->tick();
    EXPECT_TRUE(panel->keyboardShown);
    // The strip adds 108 to the usual height of 672. The window changes size and the host is asked
    // to follow.
    EXPECT_EQ(window().height, 780);
    ASSERT_FALSE(host->log.empty());
    EXPECT_EQ(host->log.back(), "resizeEditor 1120 780");
    other->tick();
    EXPECT_TRUE(other->keyboardShown);
    // Closed while otherHost, which this panel was created with, still exists.
    other->close();
}

TEST_F(PanelRepaint, KeyboardStripContentRepaintsItsParts) {
    setKeyboardStripFlag(false, true);
    // Showing the strip resizes the editor. That is settled first, so only the strip's contents
    // are left to measure.
    panel->tick();
    settle();
    synth().heldKeys[1].store(1u << 4);
    synth().pitchBend.store(0.5f);
    synth().modWheel.store(0.25f);
    panel->tick();
    // Three changes give three separate areas, the keys first and then the two wheels, instead of
    // one area around them all.
    ASSERT_EQ(window().invalidatedRects.size(), 3u);
    EXPECT_EQ(window().invalidatedRects[0].x, 167);
    EXPECT_EQ(window().invalidatedRects[0].width, 940);
    EXPECT_EQ(window().invalidatedRects[1].x, 15);
    EXPECT_EQ(window().invalidatedRects[2].x, 49);
}

TEST_F(PanelRepaint, PaintWithNothingDirtyTouchesNothing) {
    const PixelRect r = panel->paint(noGraphics(), false);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.width, 0);
    // Passing true asks for the full picture even though nothing is pending.
    const PixelRect all = panel->paint(noGraphics(), true);
    EXPECT_EQ(all.width, 1120);
    EXPECT_FALSE(panel->repaintAll);
    // Hashes and controls are matched by position, so a full paint has to leave one hash for each
    // control.
    EXPECT_EQ(panel->controlHashes.size(), panel->controls.size());
}
