// The pages' arithmetic and texts: harmonic bars, the voices view's dots, the
// compressor's transfer curve, the controller page's cells and texts and the
// preset browser's texts and scroll thumb.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/controllers.h"
#include "engine/params.h"
#include "library/preset_list.h"
#include "panel/draw/page_figures.h"
#include "panel/param_values.h"
#include "panel_test_support.h"

namespace {

// ---- wave editor ----

class WaveHarmonics : public PanelFixture {};

}  // namespace

TEST_F(WaveHarmonics, UnitSineSquareAndOffset) {
    // Samples are taken at the middle of their steps, hence i + 0.5. That shifts the phase of the
    // harmonic but not its magnitude, which is all the bars use.
    for (int i = 0; i < 512; ++i) panel->editedWave[i] = static_cast<float>(std::sin(2 * M_PI * (i + 0.5) / 512.0));
    panel->updateHarmonics();
    EXPECT_NEAR(std::abs(panel->harmonics[1]), 1.0, 1e-5);
    // The bar level is the square root of the magnitude divided by 1.28, which keeps weak
    // harmonics visible. A unit sine gives sqrt(1 / 1.28) = 0.884.
    EXPECT_NEAR(harmonicBarLevel(panel->harmonics[1]), 0.884f, 5e-4f);
    for (int k = 2; k <= 32; ++k) EXPECT_LT(harmonicBarLevel(panel->harmonics[k]), 0.01f) << k;

    for (int i = 0; i < 512; ++i) panel->editedWave[i] = i < 256 ? 1.0f : -1.0f;
    panel->updateHarmonics();
    // A square wave has the magnitudes 4 / (pi k) for odd k and nothing for even k. The first is
    // 1.273, just below the 1.28 that fills a bar; the 31st is 0.041 and still reaches a level of
    // about 0.18.
    EXPECT_NEAR(std::abs(panel->harmonics[1]), 4.0 / M_PI, 0.01);
    EXPECT_GT(harmonicBarLevel(panel->harmonics[1]), 0.99f);
    for (int k = 2; k <= 32; k += 2) EXPECT_LT(harmonicBarLevel(panel->harmonics[k]), 1e-3f) << "even " << k;
    for (int k = 3; k <= 31; k += 2) EXPECT_GT(harmonicBarLevel(panel->harmonics[k]), 0.15f) << "odd " << k;

    // A constant offset never shows: element 0 stays 0 and nothing else moves.
    for (int i = 0; i < 512; ++i) panel->editedWave[i] = 0.6f;
    panel->updateHarmonics();
    // Compared exactly: the element for the constant part is kept at zero, not merely small,
    // although this wave has a mean of 0.6.
    EXPECT_EQ(panel->harmonics[0], std::complex<double>(0.0, 0.0));
    for (int k = 1; k <= 32; ++k) EXPECT_LT(harmonicBarLevel(panel->harmonics[k]), 1e-3f) << k;
}

TEST(WaveEditorFigures, NumbersAndBarLevels) {
    std::vector<int32_t> numbered;
    for (int h = 1; h <= 32; ++h)
        if (harmonicNumberShown(h)) numbered.push_back(h);
    // Each number up to 9 is shown, then only multiples of 4, so 10 and 11 are left out and 12
    // follows 9.
    EXPECT_EQ(numbered, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 20, 24, 28, 32}));
    EXPECT_FLOAT_EQ(harmonicBarLevel({1.28, 0.0}), 1.0f);
    // The magnitude comes from both parts of the complex value, so a purely imaginary harmonic
    // counts in full. Anything above 1.28 is held at 1, and NaN draws no bar.
    EXPECT_FLOAT_EQ(harmonicBarLevel({0.0, 5.0}), 1.0f);
    EXPECT_FLOAT_EQ(harmonicBarLevel({NAN, 0.0}), 0.0f);
    EXPECT_FLOAT_EQ(harmonicBarLevel({0.32, 0.0}), 0.5f);
}

TEST(WaveEditorFigures, PointsReachTheEdgesAndStayFinite) {
    float wave[512];
    for (int i = 0; i < 512; ++i) wave[i] = 0.0f;
    wave[0] = 1.0f, wave[1] = -1.0f, wave[2] = NAN, wave[3] = INFINITY, wave[4] = 3.0f;
    DesignPoint points[512];
    const DesignRect area{32, 140, 1056, 306};
    wavePoints(wave, area, points);
    // Each sample sits in the middle of its 1056 / 512 wide step, so the first and last points lie
    // half a step inside the area.
    EXPECT_FLOAT_EQ(points[0].x, 32.0f + 0.5f * 1056.0f / 512.0f);
    EXPECT_FLOAT_EQ(points[0].y, 140.0f);
    EXPECT_FLOAT_EQ(points[1].y, 446.0f);
    // Height runs as 140 + 306 x (0.5 - value / 2): 1 is at 140, -1 at 446 and 0 at 293. NaN is
    // drawn as 0, because a point that is not finite would spoil the whole outline.
    EXPECT_FLOAT_EQ(points[2].y, 293.0f);
    EXPECT_TRUE(std::isfinite(points[3].y));
    EXPECT_FLOAT_EQ(points[4].y, 140.0f + 306.0f * (0.5f - 1.5f));  // beyond the display: clipped by the painter
    EXPECT_FLOAT_EQ(points[511].x, 32.0f + 511.5f * 1056.0f / 512.0f);
}

// ---- voices view ----

namespace {

struct Oscillator {
    // One entry for each parameter, 0 to 184, all normalized and starting from their defaults, so
    // a test changes just what it is about.
    float params[185];
    Oscillator() {
        for (int p = 0; p < 185; ++p) params[p] = paramDefaultNormalized(p);
        set(71, 1.0f);  // one voice
        set(122, 0.0f);
        // Width and separation at 0 remove the two things that would spread the dots, leaving one
        // dot at the centre as the reference for the other tests.
        params[4] = 0.0f;    // width
        params[119] = 0.0f;  // separation
        params[5] = 0.8f;
    }
    // Takes a plain value, such as 5 voices, and converts it. Entries written straight into params
    // must already be normalized.
    void set(int p, float plain) { params[p] = paramToNormalized(p, plain); }
};

}  // namespace

TEST(VoicesView, OneCentredVoice) {
    Oscillator o;
    VoicesBox box;
    voicesBox(o.params, 0, 134, box);
    ASSERT_EQ(box.dotCount, 1);
    EXPECT_FLOAT_EQ(box.dots[0].r, 7.0f);
    // 221 is the middle of the dot area, which runs from 88 to 354, and 174 is 40 below the box's
    // top at 134.
    EXPECT_FLOAT_EQ(box.dots[0].x, 221.0f);
    EXPECT_FLOAT_EQ(box.dots[0].y, 174.0f);
    EXPECT_FALSE(box.dots[0].second);
    EXPECT_TRUE(box.audible);
    ASSERT_EQ(box.guideCount, 1);  // Unison: one guide through the middle
    EXPECT_FLOAT_EQ(box.guideY[0], 174.0f);
}

TEST(VoicesView, PanRightPutsTheDotAt340) {
    Oscillator o;
    o.set(122, 1.0f);
    VoicesBox box;
    voicesBox(o.params, 0, 134, box);
    ASSERT_EQ(box.dotCount, 1);
    EXPECT_FLOAT_EQ(box.dots[0].x, 340.0f);
}

TEST(VoicesView, SeparationDrawsTwoPasses) {
    Oscillator o;
    o.set(71, 5.0f);
    o.params[119] = 0.5f;
    o.params[4] = 0.6f;
    VoicesBox box;
    voicesBox(o.params, 0, 134, box);
    // Five voices drawn in two passes give ten dots. The separated copies fill the first five
    // places, so the main dots are painted over them.
    ASSERT_EQ(box.dotCount, 10);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(box.dots[i].second) << "the separated copies come first";
    for (int i = 5; i < 10; ++i) EXPECT_FALSE(box.dots[i].second);
    // The same voice (drawn last to first in each pass): the copy 2.5 units higher, the main one 2.5 lower.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(box.dots[i + 5].y - box.dots[i].y, 5.0f, 1e-4f);
    for (const VoiceDot& d : box.dots) {
        // The array has a fixed size and only its first dotCount entries are part of the result,
        // so the loop stops there, using the distance from the array's start as the index.
        if (&d - box.dots >= box.dotCount) break;
        EXPECT_GE(d.x, 88.0f + d.r);
        EXPECT_LE(d.x, 354.0f - d.r);
    }
}

TEST(VoicesView, StackGuidesAndSilentLevel) {
    Oscillator o;
    o.set(73, 8.0f);  // Minor 7: 0, 3, 7, 10
    o.params[5] = 0.0f;
    VoicesBox box;
    voicesBox(o.params, 0, 134, box);
    ASSERT_EQ(box.guideCount, 4);
    // A semitone is 4.8 units and the stack is centred: 0 to 10 semitones spans 48 units around
    // 174. The lowest note is at 198 and the highest at 150, since y grows downward.
    EXPECT_FLOAT_EQ(box.guideY[0], 174.0f + 5.0f * 4.8f);
    EXPECT_FLOAT_EQ(box.guideY[3], 174.0f - 5.0f * 4.8f);
    // The guides are still worked out for a silent oscillator; the flag alone tells the painter
    // about the level.
    EXPECT_FALSE(box.audible);
}

TEST(VoicesView, OutOfRangeAndNaNValuesAreLimited) {
    for (float odd : {NAN, INFINITY, -INFINITY, 7.0f, -3.0f}) {
        Oscillator o;
        // Sets all the values the view depends on to the same odd number at once. The count must
        // stay within the 32 dots the result can hold, and each coordinate must stay finite.
        for (int p : {71, 72, 73, 2, 3, 4, 119, 122, 5}) o.params[p] = odd;
        for (int osc = 0; osc < 3; ++osc) {
            VoicesBox box;
            voicesBox(o.params, osc, 134 + 88 * osc, box);
            EXPECT_LE(box.dotCount, 32);
            for (int i = 0; i < box.dotCount; ++i) {
                EXPECT_TRUE(std::isfinite(box.dots[i].x) && std::isfinite(box.dots[i].y) && std::isfinite(box.dots[i].r)) << odd;
            }
            for (int i = 0; i < box.guideCount; ++i) EXPECT_TRUE(std::isfinite(box.guideY[i]));
        }
    }
}

// ---- compressor ----

TEST(CompressorCurve, KneeRatioAndUpward) {
    // Knee 0: a sharp corner at the threshold.
    EXPECT_FLOAT_EQ(compressorTransfer(-30, -20, 4, 0, 0, 0), -30.0f);
    EXPECT_FLOAT_EQ(compressorTransfer(-20, -20, 4, 0, 0, 0), -20.0f);
    // 12 dB above the threshold at ratio 4 leaves 3 dB above it, so the output is -17.
    EXPECT_FLOAT_EQ(compressorTransfer(-8, -20, 4, 0, 0, 0), -20.0f + 12.0f / 4.0f);
    // Knee 12: bends from 6 dB below to 6 dB above the threshold.
    EXPECT_FLOAT_EQ(compressorTransfer(-26, -20, 4, 0, 0, 12), -26.0f);
    // At the upper end of the knee the curve meets the straight line: 6 dB over, reduced by 6 x (1
    // - 1/4) = 4.5, gives -18.5, the same as -20 + 6 / 4.
    EXPECT_FLOAT_EQ(compressorTransfer(-14, -20, 4, 0, 0, 12), -14.0f - 6.0f * 0.75f);
    // Inside the knee the reduction grows with the square of the distance from its lower end: 6 x
    // 6 / (2 x 12) = 1.5, times 0.75. At -25 it is only 1 / 24 x 0.75, about 0.03 dB, but already
    // below the diagonal.
    EXPECT_FLOAT_EQ(compressorTransfer(-20, -20, 4, 0, 0, 12), -20.0f - 1.5f * 0.75f);
    EXPECT_LT(compressorTransfer(-25, -20, 4, 0, 0, 12), -25.0f);
    // Ratio 1 and no upward: the diagonal shifted by the gain.
    for (float in = -60; in <= 12; in += 6) EXPECT_FLOAT_EQ(compressorTransfer(in, -30, 1, 0, 5, 6), in + 5.0f);
    // Upward lifts only below the threshold, by at most 24 dB, fading out below -84 dB.
    EXPECT_FLOAT_EQ(compressorTransfer(-10, -20, 1, 1, 0, 0), -10.0f);
    // Full upward amount lifts by 0.8 of the distance below the threshold: 10 dB below gives 8.
    // From -50 with the threshold at 0 this would be 40, so the limit of 24 applies, and at -72
    // half of that limit remains.
    EXPECT_FLOAT_EQ(compressorTransfer(-30, -20, 1, 1, 0, 0), -30.0f + 8.0f);
    EXPECT_FLOAT_EQ(compressorTransfer(-50, 0, 1, 1, 0, 0), -50.0f + 24.0f);
    EXPECT_FLOAT_EQ(compressorTransfer(-72, 0, 1, 1, 0, 0), -72.0f + 0.5f * 24.0f);
    EXPECT_FLOAT_EQ(compressorTransfer(-90, 0, 1, 1, 0, 0), -90.0f);
}

TEST(CompressorCurve, ScaleAndChangeBar) {
    EXPECT_FLOAT_EQ(compressorUnit(-60.0f), 0.0f);
    EXPECT_FLOAT_EQ(compressorUnit(12.0f), 1.0f);
    // The display covers 72 dB, from -60 to 12, so -24 is 36 / 72 = 0.5. Values outside stop at
    // the ends and NaN counts as the bottom.
    EXPECT_FLOAT_EQ(compressorUnit(-24.0f), 0.5f);
    EXPECT_FLOAT_EQ(compressorUnit(-90.0f), 0.0f);
    EXPECT_FLOAT_EQ(compressorUnit(NAN), 0.0f);
    const struct {
        float change;
        bool on;
        float reach;
    } cases[] = {{-30, true, -99}, {-12, true, -49.5f}, {6, true, 24.75f}, {40, true, 99}, {-12, false, 0}, {NAN, true, 0}};
    // The bar reaches 99 units at 24 dB, or 4.125 a decibel, with the sign kept: -12 gives -49.5.
    // Larger changes stop at 99, and a compressor that is off, or a NaN, draws nothing.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(compressorChangeReach(c.change, c.on), c.reach) << c.change;
}

// ---- controller page ----

namespace {

class ControllerCells : public PanelFixture {};

// Passes the column count on unchecked, so the tests can hand over 0 or a negative number as a
// damaged profile might.
engine::ControllerMap knobsAndFaders(int knobs, int faders, int columns) {
    engine::ControllerMap map;
    map.knobs.resize(knobs);
    map.faders.resize(faders);
    map.columns = columns;
    return map;
}

}  // namespace

TEST_F(ControllerCells, RowsWidthsAndCentring) {
    const struct {
        int knobs, faders, columns;
        int cell;
        DesignRect rect;
    } cases[] = {
        {16, 0, 8, 15, {32 + 8 * 0 + (1056 - 8 * 118) / 2.0f + 7 * 118, 144 + 76, 118, 76}},
        {24, 0, 8, 23, {32 + (1056 - 8 * 118) / 2.0f + 7 * 118, 144 + 2 * 58, 118, 58}},
        {10, 0, 10, 9, {32 + 9 * 105.6f, 144, 105.6f, 76}},
        {4, 0, 4, 0, {32 + (1056 - 4 * 118) / 2.0f, 144, 118, 76}},
        {0, 9, 8, 0, {32, 152, 1056 / 9.0f, 112}},
        {0, 4, 8, 3, {32 + (1056 - 4 * 118) / 2.0f + 3 * 118, 152, 118, 112}},
        {24, 8, 8, 24, {32 + (1056 - 8 * 118) / 2.0f, 144 + 3 * 58 + 8, 118, 112}},
        {5, 2, 0, 4, {32 + (1056 - 118) / 2.0f, 144 + 4 * 58, 118, 58}},  // columns below 1 count as 1
        {5, 2, -3, 5, {32 + (1056 - 2 * 118) / 2.0f, 144 + 5 * 58 + 8, 118, 112}},
    };
    for (const auto& c : cases) {
        // Cells are numbered through the knobs first and then the faders: with 24 knobs, cell 24
        // is the first fader. Knob rows are 76 high for up to two rows and 58 from three on. A
        // cell is 118 wide unless the row would exceed 1056, so ten columns get 105.6. Faders form
        // one row of their own, 8 below the knobs, and ignore the column count.
        const DesignRect r = panel->controllerCellRect(knobsAndFaders(c.knobs, c.faders, c.columns), c.cell);
        EXPECT_NEAR(r.x, c.rect.x, 1e-3f) << c.knobs << "/" << c.columns << " cell " << c.cell;
        EXPECT_NEAR(r.y, c.rect.y, 1e-3f) << c.knobs << "/" << c.columns << " cell " << c.cell;
        EXPECT_NEAR(r.width, c.rect.width, 1e-3f) << c.knobs << "/" << c.columns;
        EXPECT_FLOAT_EQ(r.height, c.rect.height);
    }
}

TEST(ControllerTexts, CcLinesNamesAndFirstUnset) {
    engine::ControllerMap map = knobsAndFaders(4, 1, 4);
    map.knobs[0].cc = 21;
    map.knobs[1].cc = 22, map.knobs[1].cc2 = 54;
    map.knobs[0].param = 36;
    // Knobs 0 and 1 have a CC, so 2 is the first without one. An index is returned only for the
    // automatic choice with no profile in use; a null map also gives -1.
    EXPECT_EQ(controllerFirstUnset(&map, -1, engine::kControllerAutomatic), 2);
    EXPECT_EQ(controllerFirstUnset(&map, 3, engine::kControllerAutomatic), -1) << "a profile in use";
    EXPECT_EQ(controllerFirstUnset(&map, -1, engine::kControllerStandard), -1);
    EXPECT_EQ(controllerFirstUnset(nullptr, -1, 0), -1);
    EXPECT_EQ(controllerCcText(map.knobs[0], 0, -1, 2, true), L"CC 21");
    EXPECT_EQ(controllerCcText(map.knobs[1], 1, -1, 2, true), L"CC 22 / 54");
    // The invitation appears on a single cell, the first unset one, and only when the last
    // argument allows it. Knob 3 is just as unset but reads Not set, so the user is led through
    // the knobs in order.
    EXPECT_EQ(controllerCcText(map.knobs[2], 2, -1, 2, true), L"Turn a knob");
    EXPECT_EQ(controllerCcText(map.knobs[2], 2, -1, 2, false), L"Not set");
    EXPECT_EQ(controllerCcText(map.knobs[3], 3, -1, 2, true), L"Not set");
    // Waiting for a new knob takes precedence over the CC the cell already has.
    EXPECT_EQ(controllerCcText(map.knobs[0], 0, 0, 2, true), L"Move it now");
    EXPECT_TRUE(controllerCcLineShown(76, 0, -1, map.knobs[0]));
    // A cell 58 high has no room for the line in normal use. It is shown there only when it
    // matters: while the cell waits for a knob or has no CC yet.
    EXPECT_FALSE(controllerCcLineShown(58, 0, -1, map.knobs[0]));
    EXPECT_TRUE(controllerCcLineShown(58, 0, 0, map.knobs[0]));
    EXPECT_TRUE(controllerCcLineShown(58, 2, -1, map.knobs[2]));
    EXPECT_EQ(controllerNameText(36), L"Distortion Type");
    // The valid range is 0 to 184; anything outside reads as Free and must not be used as an index
    // into the parameter table.
    for (int p : {-1, 185, 100000}) EXPECT_EQ(controllerNameText(p), L"Free") << p;
}

TEST(ControllerTexts, StatusSentences) {
    const struct {
        bool mapped;
        int32_t identity, activeRow;
        bool fl, hasMap, unset;
        const wchar_t* text;
    } cases[] = {
        {false, 0, -1, false, true, true, L"Not mapped in this project"},
        {true, 2, -1, false, true, true, L"Mapped: chosen by you"},
        {true, 0, -1, false, true, true, L"Mapped: turn your knobs to set them"},
        {true, 0, -1, false, true, false, L"Mapped: any controller"},
        {true, 0, -1, false, false, true, L"Mapped: any controller"},
        {true, 0, 4, true, true, false, L"Mapped: the controller FL Studio uses"},
        {true, 0, 4, false, true, false, L"Mapped: the controller that is connected"},
    };
    // The order of the questions decides: not mapped wins over everything, then the user's own
    // choice, then a profile in use. The invitation to turn knobs needs both a map and an unset
    // knob; lacking either, the text falls back to any controller.
    for (const auto& c : cases)
        EXPECT_STREQ(controllerStatusText(c.mapped, c.identity, c.activeRow, c.fl, c.hasMap, c.unset), c.text);
}

TEST(ControllerTexts, Footer) {
    EXPECT_EQ(controllerFooterText(false, -1, -1, 0),
              L"Your controller's knobs do nothing in KorvalZYN until you press Map knobs. Links you made in the host stay as they are.");
    EXPECT_EQ(controllerFooterText(true, 0, -1, 0),
              L"Turn the knobs on your controller one at a time: each takes the next control. Click a control to give it another knob.");
    // The last heard message is appended to the sentence and is left out when the CC is -1, as in
    // the two cases above.
    EXPECT_EQ(controllerFooterText(true, -1, 74, 127),
              L"A knob does something else? Click it here, then move it on the controller. Right-click to undo that."
              L"   Last heard: CC 74, value 127");
}

// ---- preset browser ----

namespace {

// A kind of -1 stands for no sound kind, so the text has to come from the sequence mark or the
// collection alone.
PresetListEntry entry(int32_t kind, bool sequence, int32_t collection) {
    PresetListEntry e;
    e.name = "X";
    e.tags.kind = kind;
    e.tags.isSequence = sequence;
    e.collection = collection;
    return e;
}

}  // namespace

TEST(BrowserTexts, CountAndRightHandTexts) {
    EXPECT_EQ(browserCountText(1), L"1 preset");
    EXPECT_EQ(browserCountText(0), L"0 presets");
    EXPECT_EQ(browserCountText(662), L"662 presets");
    const std::vector<std::string> names = {"All", "Factory", "My presets", "Stage"};
    const struct {
        PresetListEntry e;
        const wchar_t* text;
    } cases[] = {
        {entry(kSoundLead, true, 1), L"Lead sequence"},
        {entry(-1, true, 1), L"Sequence"},
        {entry(-1, false, 3), L"Stage"},
        {entry(kSoundPad, false, 3), L"Pad \u00B7 Stage"},
        {entry(kSoundPad, false, 2), L"Pad \u00B7 My presets"},
        {entry(kSoundBass, true, 2), L"Bass sequence \u00B7 My presets"},
        {entry(-1, false, 1), L""},
        {entry(99, false, 1), L""},
        {entry(kSoundPad, false, 17), L"Pad"},  // a collection the list does not name
    };
    // The collection is named from index 2 on: All and Factory add nothing, so a factory pad would
    // read just Pad. A kind or collection outside its list is left out, which gives an empty text
    // for 99 and plain Pad for 17.
    for (const auto& c : cases) EXPECT_EQ(browserRightText(c.e, names), c.text);
    EXPECT_EQ(browserCollectionText(0, names), L"All collections");
    EXPECT_EQ(browserCollectionText(3, names), L"Stage");
    // An index beyond the list falls back to the text for 0, so a remembered collection that no
    // longer exists does not read past the names.
    EXPECT_EQ(browserCollectionText(9, names), L"All collections");
}

TEST(BrowserTexts, ShowAllOnlyWhenSomethingNarrows) {
    PresetFilter none;
    EXPECT_FALSE(browserNarrowed(none, 0));
    // The collection is not part of the filter, so it is passed separately; any index other than 0
    // narrows the list by itself.
    EXPECT_TRUE(browserNarrowed(none, 1));
    PresetFilter f = none;
    f.styleMask = 4;
    EXPECT_TRUE(browserNarrowed(f, 0));
    // Resets the filter before setting the next field, so each check proves that its one field is
    // enough.
    f = none, f.played = 2;
    EXPECT_TRUE(browserNarrowed(f, 0));
    f = none, f.favouritesOnly = true;
    EXPECT_TRUE(browserNarrowed(f, 0));
    f = none, f.search = "a";
    EXPECT_TRUE(browserNarrowed(f, 0));
    f = none, f.soundsLikeMask = 1;
    EXPECT_TRUE(browserNarrowed(f, 0));
    f = none, f.roleMask = 32;
    EXPECT_TRUE(browserNarrowed(f, 0));
}

TEST(BrowserTexts, ScrollThumb) {
    EXPECT_FALSE(browserThumb(0, 0).shown);
    // Fourteen rows fit in the view, so a list of 14 needs no thumb.
    EXPECT_FALSE(browserThumb(14, 0).shown);
    BrowserThumb t = browserThumb(28, 14);
    ASSERT_TRUE(t.shown);
    // The track runs from 166 to 474, 308 units. With 14 of 28 rows visible the thumb takes half
    // of it, 154, and at the last position, first row 14, its lower end touches 474.
    EXPECT_FLOAT_EQ(t.height, 154.0f);
    EXPECT_FLOAT_EQ(t.y + t.height, 474.0f);
    EXPECT_FLOAT_EQ(browserThumb(28, 0).y, 166.0f);
    // Past the end or before the start, the thumb stays in its track.
    EXPECT_FLOAT_EQ(browserThumb(28, 400).y, t.y);
    EXPECT_FLOAT_EQ(browserThumb(28, -5).y, 166.0f);
    // 1986 is the last possible first row, 2000 - 14. Even in a very long list, the thumb must end
    // exactly at the bottom of the track, whatever height it is given.
    const BrowserThumb many = browserThumb(2000, 1986);
    EXPECT_FLOAT_EQ(many.y + many.height, 474.0f);
}
