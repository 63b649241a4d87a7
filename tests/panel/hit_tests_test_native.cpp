// Hit tests: edges of rectangles, buttons shown per page and host, crossover
// markers sharing a strip, EQ points, controller cells and the parameter under
// the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/memory/memory_panel.h"

namespace {

// Asks a panel opened by PanelDriver what lies at given coordinates and compares the answer with
// known control, button, point or parameter numbers. Tests set the page and the cached parameter
// values first, since both decide what is shown and where markers and EQ points stand; the queries
// then return an index, or -1 for a miss. Controls are looked up by parameter and page together,
// because one parameter can have a control on several pages. Most checks come in pairs just inside
// and just outside a limit, so a changed reach or edge rule shows up at once.
int32_t indexOf(const PanelImpl& p, int32_t param, int32_t page) {
    for (size_t i = 0; i < p.controls.size(); ++i)
        if (p.controls[i].param == param && p.controls[i].page == page) return static_cast<int32_t>(i);
    return -1;
}

// The normalized value of a frequency on the 20 Hz .. 20 kHz marker axis.
float markerX(const PanelControl& c, float hz) {
    // Equal frequency ratios take equal distances: 200 Hz is a third of the way along the strip
    // and 2000 Hz two thirds.
    return c.x + std::log(hz / 20.0f) / std::log(1000.0f) * c.width;
}

void setCached(PanelImpl& p, int32_t param, float plain) {
    // Marker and point positions follow this cache, which holds normalized values, so a test can
    // move them without dragging or involving the host.
    p.paramCache[param] = paramToNormalized(param, plain);
}

}  // namespace

TEST(PanelHitTest, RightAndBottomEdgesAreOutside) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    const int32_t cutoff = indexOf(p, 17, kPageSynth);  // 28, 344, 136 x 146
    // The left and top edges belong to the control. The right edge is 28 + 136 = 164 and the
    // bottom 344 + 146 = 490, and both already miss, so controls that touch never claim the same
    // spot.
    EXPECT_EQ(p.controlAt(28, 344), cutoff);
    EXPECT_EQ(p.controlAt(163.99f, 489.99f), cutoff);
    EXPECT_EQ(p.controlAt(164, 400), -1);
    EXPECT_EQ(p.controlAt(100, 490), -1);
    EXPECT_EQ(p.controlAt(27.99f, 400), -1);
    EXPECT_EQ(p.buttonAt(544, 20), 3);
    EXPECT_EQ(p.buttonAt(594, 30), -1);  // Save ends at 594; Undo begins at 604
    EXPECT_EQ(p.buttonAt(604, 51.99f), 4);
    EXPECT_EQ(p.buttonAt(604, 52), -1);
}

TEST(PanelHitTest, ButtonsShownPerPageAndHost) {
    struct Case {
        int32_t page;
        std::set<int32_t> pageButtons;
    } cases[] = {
        {0, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}},
        {2, {26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}},
        {kPageSynth, {17, 18, 19, 20, 21, 22, 23, 24, 25}},
        {kPageSequencer, {44, 45, 67, 68}},
        {kPageMorph, {46, 47, 48, 49, 50, 51, 54, 55, 56, 57, 58, 59}},
        {kPageFx, {60, 61, 62}},
        {kPageVoices, {43}},
        {kPageCompressor, {43, 61, 63, 64, 65}},
        {kPageController, {43, 66, 69}},
        {kPageBrowser, {43, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79}},
    };
    PanelDriver d;
    PanelImpl& p = d.panel();
    for (const Case& c : cases) {
        p.page = c.page;
        for (int32_t id = 0; id < kButtonCount; ++id) {
            // Buttons 52, 53 and 82 to 84 are in neither group, so a freshly opened panel must
            // hide them on every page listed. Their own conditions are tested separately below.
            const bool always = id <= 16 || id == 80 || id == 81;
            EXPECT_EQ(p.isButtonVisible(id), always || c.pageButtons.count(id) > 0) << "page " << c.page << " button " << id;
        }
    }
    EXPECT_FALSE(p.isButtonVisible(-1));
    // Numbers outside the button range must answer false rather than be looked up.
    EXPECT_FALSE(p.isButtonVisible(85));
}

TEST(PanelHitTest, StripButtonsNeedTheStripAndTapTempoTheStandalone) {
    for (FakeHostKind kind : {FakeHostKind::Plugin, FakeHostKind::Standalone, FakeHostKind::FlStudio}) {
        PanelDriverOptions options;
        options.kind = kind;
        PanelDriver d(options);
        PanelImpl& p = d.panel();
        const bool standalone = kind == FakeHostKind::Standalone;
        EXPECT_EQ(p.keyboardShown, standalone);  // the plug-ins open without the strip
        for (bool shown : {false, true}) {
            p.keyboardShown = shown;
            EXPECT_EQ(p.isButtonVisible(82), shown);
            EXPECT_EQ(p.isButtonVisible(83), shown);
            EXPECT_EQ(p.isButtonVisible(84), shown && standalone);
            // The same spot is tried for every host, so a hidden button must also stop taking
            // clicks, not just report itself invisible.
            EXPECT_EQ(p.buttonAt(1060, 750), shown && standalone ? 84 : -1);
        }
    }
}

TEST(PanelHitTest, EarlierAndLaterPartButtonsOnlyForLongFilesWithoutATake) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.page = kPageMorph;
    // At 1000 samples a second one sample is one millisecond, so a single extra sample crosses the
    // 12.5 s limit.
    p.morphFileRate = 1000;
    p.morphFileSamples.assign(12500, 0.0f);  // 12.5 s exactly
    EXPECT_FALSE(p.isButtonVisible(52));
    EXPECT_EQ(p.buttonAt(60, 470), -1);
    p.morphFileSamples.assign(12501, 0.0f);
    EXPECT_TRUE(p.isButtonVisible(52));
    EXPECT_TRUE(p.isButtonVisible(53));
    EXPECT_EQ(p.buttonAt(60, 470), 52);
    // Not while a microphone take runs.
    p.microphone = new MemoryMicrophone(std::vector<int16_t>(100, 0));
    EXPECT_FALSE(p.isButtonVisible(52));
    EXPECT_FALSE(p.isButtonVisible(53));
    // Still visible, so a running take hides only the two part buttons and not the rest of the
    // page's controls.
    EXPECT_TRUE(p.isButtonVisible(51));
}

TEST(PanelHitTest, CrossoverMarkersSharingAStrip) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.page = kPageCompressor;
    const int32_t low = indexOf(p, 85, kPageCompressor);
    // The two markers are neighbours in the control list, low first. The tie rule below depends on
    // that order, so the next check confirms it.
    const int32_t high = low + 1;
    ASSERT_EQ(p.controls[high].param, 86);
    ASSERT_EQ(p.controls[low].kind, kControlCrossover);
    const PanelControl& strip = p.controls[low];
    setCached(p, 85, 200.0f);
    setCached(p, 86, 2000.0f);
    const float lowX = markerX(strip, 200.0f), highX = markerX(strip, 2000.0f);
    EXPECT_NEAR(p.frequencyMarkerX(low), lowX, 0.01f);
    EXPECT_NEAR(p.frequencyMarkerX(high), highX, 0.01f);
    const float y = strip.y + 10;
    EXPECT_EQ(p.controlAt(lowX + 9.9f, y), low);
    EXPECT_EQ(p.controlAt(lowX - 10.5f, y), -1);  // 10 units or more away is no hit
    EXPECT_EQ(p.controlAt(highX, y), high);
    // Markers 8 units apart: 3 from the low one and 5 from the high one grabs the low one.
    setCached(p, 86, 200.0f * std::exp(8.0f / strip.width * std::log(1000.0f)));
    // The frequency set above inverts the marker formula: multiplying by 1000^(8 / width) moves a
    // marker 8 units to the right.
    const float highNear = p.frequencyMarkerX(high);
    ASSERT_NEAR(highNear - lowX, 8.0f, 0.01f);
    EXPECT_EQ(p.controlAt(lowX + 3, y), low);
    // 5.5 from the low marker and 2.5 from the high one: the nearer marker wins, although both are
    // within reach.
    EXPECT_EQ(p.controlAt(lowX + 5.5f, y), high);
    // Equal distance keeps the earlier marker.
    setCached(p, 86, 200.0f);
    EXPECT_EQ(p.controlAt(lowX + 1, y), low);
    // The FX page strip has the same rule.
    p.page = kPageFx;
    // The same parameter has a separate control on this page, so the index found for the
    // compressor page cannot be reused.
    const int32_t fxLow = indexOf(p, 85, kPageFx);
    EXPECT_EQ(p.controlAt(p.frequencyMarkerX(fxLow) + 12, p.controls[fxLow].y + 5), -1);
}

TEST(PanelHitTest, EqPointsAndTheSelectedOnesHead) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.showPage(kPageFx);
    const DesignRect g = p.eqGraph;
    // Point positions on the log axis and the dB scale.
    setCached(p, 158, 10.0f);   // Low cut off: held in from the left edge
    setCached(p, 169, 20000.0f);
    setCached(p, 161, 632.456f);  // the middle of the axis
    setCached(p, 162, 18.0f);
    setCached(p, 164, 3000.0f);
    setCached(p, 165, -18.0f);
    setCached(p, 159, 100.0f);
    setCached(p, 160, 36.0f);  // beyond the range: limited, and drawn at most 1.2 x
    setCached(p, 167, 8000.0f);
    setCached(p, 168, 0.0f);
    // 10 Hz lies below the axis, which starts at 20 Hz. Points are kept 1.4 % of the width away
    // from either side, so the one at 20 kHz is also drawn short of the edge.
    EXPECT_NEAR(p.eqPointX(0), g.x + 0.014f * g.width, 1e-3f);
    EXPECT_NEAR(p.eqPointX(5), g.x + 0.986f * g.width, 1e-3f);
    EXPECT_NEAR(p.eqPointX(2), g.x + 0.5f * g.width, 0.01f);
    // A cut has no gain to show, so its point stays on the centre line.
    EXPECT_FLOAT_EQ(p.eqPointY(0), g.y + g.height / 2);
    // 18 dB reaches to 10 units from the edge, the same margin the response curve uses.
    EXPECT_NEAR(p.eqPointY(2), g.y + 10, 1e-3f);
    EXPECT_NEAR(p.eqPointY(3), g.y + g.height - 10, 1e-3f);
    EXPECT_FLOAT_EQ(p.eqPointY(4), g.y + g.height / 2);
    // The selected point wins within 2 units; nothing is hit 16 units or more away.
    const float x2 = p.eqPointX(2), y2 = p.eqPointY(2);
    setCached(p, 164, 632.456f * std::exp(6.0f / g.width * std::log(1000.0f)));
    // The same gain as point 2 puts both at one height, so the distances below are purely
    // horizontal.
    setCached(p, 165, 18.0f);
    const float x3 = p.eqPointX(3);
    ASSERT_NEAR(x3 - x2, 6.0f, 0.01f);
    p.selectedEqPoint = 2;
    // The selected point's distance counts as 2 units less than it is, which lets it be picked
    // where heads overlap.
    EXPECT_EQ(p.eqPointAt(x2 + 3.9f, y2), 2);  // 3.9 - 2 < 2.1
    EXPECT_EQ(p.eqPointAt(x2 + 4.1f, y2), 3);  // 4.1 - 2 > 1.9
    p.selectedEqPoint = 3;
    // Point 2 is 2.1 away; point 3 is 3.9 away but counts as 1.9.
    EXPECT_EQ(p.eqPointAt(x2 + 2.1f, y2), 3);
    // Point 3 is 5 away and counts as 3, so the advantage does not hide a clearly nearer point.
    EXPECT_EQ(p.eqPointAt(x2 + 1.0f, y2), 2);
    // Selecting a distant point takes the advantage away from points 2 and 3, leaving the plain
    // reach of 16 units to be measured.
    p.selectedEqPoint = 5;
    EXPECT_EQ(p.eqPointAt(x2 - 16.0f, y2), -1);
    EXPECT_EQ(p.eqPointAt(x2 - 15.9f, y2), 2);
}

TEST(PanelHitTest, ParameterUnderThePointer) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    struct Case {
        int32_t page;
        float x, y;
        int32_t param;
    } cases[] = {
        {kPageSynth, 800, 30, 54},   {kPageSynth, 930, 30, 60},   {kPageSynth, 60, 150, 0},
        {kPageSynth, 360, 150, 6},   {kPageSynth, 650, 150, 107}, {kPageSynth, 560, 30, -1},
        {kPageSynth, 90, 400, 17},   {kPageSynth, 1060, 580, 65}, {kPageSequencer, 60, 110, 54},
        {kPageSequencer, 150, 110, 178}, {kPageSequencer, 300, 110, 178}, {kPageMorph, 900, 110, 60},
        {kPageMorph, 1040, 110, 60}, {kPageMorph, 300, 330, 61}, {kPageFx, 100, 140, 38},
        {kPageFx, 800, 140, 49},     {kPageFx, 300, 330, 157},    {kPageFx, 800, 330, 84},
        {kPageFx, 100, 155, -1},     {kPageFx, 450, 480, -1},
    };
    for (const Case& c : cases) {
        // This range check relies on the page constants from kPageSynth to kPageFx being numbered
        // in sequence.
        if (c.page >= kPageSynth && c.page <= kPageFx)
            p.showPage(c.page);
        else
            p.page = c.page;
        EXPECT_EQ(p.paramAt(c.x, c.y), c.param) << "page " << c.page << " at " << c.x << ", " << c.y;
    }
    // The signal-path tiles follow the order: slot 0 holds the distortion.
    p.showPage(kPageFx);
    EXPECT_EQ(p.paramAt(p.effectTiles[3].x + 5, p.effectTiles[3].y + 5), 49);
    EXPECT_EQ(p.paramAt(p.effectTiles[6].x + 5, p.effectTiles[6].y + 5), 157);
    // On the EQ graph: a cut's frequency, another point's gain.
    setCached(p, 169, 20000.0f);
    setCached(p, 161, 300.0f);
    // Ten times the frequency of the other bell, so a third of the graph away and well out of its
    // reach.
    setCached(p, 164, 3000.0f);
    EXPECT_EQ(p.paramAt(p.eqPointX(5), p.eqPointY(5)), 169);
    // The answer is the gain, 165, and not the frequency, 164, although dragging a point could
    // concern both.
    EXPECT_EQ(p.paramAt(p.eqPointX(3), p.eqPointY(3)), 165);
}

TEST(PanelHitTest, ControllerCellsOfThePublishedMap) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.page = kPageController;
    // The map is read through an atomic pointer and may be null. Then there are no cells to check,
    // and a miss is the only right answer.
    const engine::ControllerMap* map = engine::controllerState().map.load();
    if (map == nullptr) {
        EXPECT_EQ(p.controllerControlAt(100, 200), -1);
        return;
    }
    // Knobs and faders share one run of cell numbers, so the count is the sum of both lists.
    const int32_t count = static_cast<int32_t>(map->knobs.size() + map->faders.size());
    for (int32_t i = 0; i < count; ++i) {
        const DesignRect r = p.controllerCellRect(*map, i);
        // A cell without width has no middle that could be hit.
        if (r.width <= 0) continue;
        EXPECT_EQ(p.controllerControlAt(r.x + r.width / 2, r.y + r.height / 2), i);
    }
    EXPECT_EQ(p.controllerControlAt(20, 95), -1);
}
