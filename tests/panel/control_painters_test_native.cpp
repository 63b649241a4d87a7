// Control painters in the recorder: knob arcs and labels, hover and dimming,
// selectors, the percent strip, wheels, the page frame, step numbers and stars.
#include <gtest/gtest.h>

#include <cmath>

#include "panel/draw/canvas_recorder.h"
#include "panel/draw/paint_geometry.h"
#include "panel/param_values.h"
#include "panel_test_support.h"

namespace {

// Checks the control painters by running them against a recording canvas and comparing the
// recorded operations with expected geometry, colours and text. Tests of whole controls store a
// normalised value in the engine, call settle() to bring it into the panel's cache, find the
// control with controlOf() and paint it alone with paintOne(). Others call one painter or a pure
// geometry function directly with fixed numbers. The panel's hover, press, page and repaint fields
// are shared by the cases within a test, so they are set before each paint that depends on them.
class ControlPainters : public PanelFixture {
protected:
    // The page is matched as well as the parameter, and the first match wins. The result indexes
    // panel->controls, so callers check it against -1 before using it.
    int32_t controlOf(int32_t param, int32_t page) {
        for (size_t i = 0; i < panel->controls.size(); ++i)
            if (panel->controls[i].param == param && panel->controls[i].page == page) return static_cast<int32_t>(i);
        return -1;
    }
    // The engine's values taken into the cache as a paint does.
    void settle() {
        // The recording is thrown away; only the refreshed cache matters. A value stored in the
        // engine needs this call before paintOne() can be expected to show it.
        CanvasRecorder canvas;
        panel->paintPanel(canvas, true);
    }
    CanvasRecorder paintOne(int32_t index) {
        CanvasRecorder canvas;
        // Asks for a full repaint, so the dirty areas do not decide what gets recorded, and is
        // lowered again so that later paints start from the partial state.
        panel->repaintAll = true;
        panel->paintControl(canvas, index);
        panel->repaintAll = false;
        return canvas;
    }
    // Dimming is recognised as a translucent fill laid over the finished control, so it has to be
    // the very last record. Its alpha of 0x8C is 140 of 255, which lets the control show through.
    // Only x and width are compared with the control's rectangle. An empty recording counts as not
    // dimmed, which also keeps back() from being called on nothing.
    static bool dimmedIn(const CanvasRecorder& canvas, const DesignRect& r) {
        if (canvas.records.empty()) return false;
        const CanvasRecord& last = canvas.records.back();
        return last.op == CanvasOp::FillRect && last.rect.x == r.x && last.rect.width == r.width &&
               last.brush.colour == withAlpha(skinColour(14), 0x8C);
    }
};

TEST(KnobArcs, NoValueArcAtTheOriginAndBipolarArcsFromTheCentre) {
    struct Case {
        float value;
        bool bipolar, shown;
        float start, sweep;
    } cases[] = {
        {0.0f, false, false, 0, 0},       {0.003f, false, false, 0, 0},   {0.0031f, false, true, 135.0f, 0.837f},
        {0.5f, true, false, 0, 0},        {0.502f, true, false, 0, 0},    {0.25f, true, true, 202.5f, 67.5f},
        {0.75f, true, true, 270.0f, 67.5f}, {1.0f, false, true, 135.0f, 270.0f}, {NAN, false, false, 0, 0},
        {5.0f, false, true, 135.0f, 270.0f}, {-3.0f, true, true, 135.0f, 135.0f},
    };
    for (const Case& c : cases) {
        const KnobArc arc = knobValueArc(c.value, c.bipolar);
        EXPECT_EQ(arc.shown, c.shown) << c.value;
        // A hidden arc has no meaningful angles, so the zeros in those table rows are not
        // compared.
        if (!c.shown) continue;
        EXPECT_NEAR(arc.start, c.start, 1e-3f) << c.value;
        EXPECT_NEAR(arc.sweep, c.sweep, 1e-3f) << c.value;
    }
}

// The rows sit on both sides of the size steps: at width 80, a height of 70 gives radius 22 and 69
// gives 20. At width 45, going from 7 to 8 characters shrinks the label from 12 to 11.5 and starts
// it 8 instead of 4 units left of the cell.
TEST(KnobPlaces, RadiusAndLabelFollowTheCellSize) {
    struct Case {
        float w, h;
        size_t labelLength;
        float radius, labelEm, labelX;
    } cases[] = {
        {60, 100, 4, 28, 13.0f, -4}, {50, 80, 4, 18, 13.0f, -4}, {45, 80, 8, 18, 11.5f, -8},
        {45, 80, 7, 18, 12.0f, -4},  {65, 80, 4, 20, 13.0f, -4}, {80, 70, 4, 22, 13.0f, -4},
        {80, 69, 4, 20, 13.0f, -4},
    };
    for (const Case& c : cases) {
        PanelControl control;
        control.x = 100;
        control.y = 200;
        control.width = c.w;
        control.height = c.h;
        const KnobPlace k = knobPlace(control, c.labelLength);
        EXPECT_FLOAT_EQ(k.radius, c.radius) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(k.labelEm, c.labelEm) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(k.label.x, 100 + c.labelX);
        EXPECT_FLOAT_EQ(k.cx, 100 + c.w / 2);
        // The knob's lower rim stays 22 units above the cell's bottom whatever the radius. For the
        // 60x100 cell at y 200 the centre is 200 + 100 - 22 - 28 = 250.
        EXPECT_FLOAT_EQ(k.cy, 200 + c.h - 22 - c.radius);
    }
}

TEST_F(ControlPainters, AKnobDrawsTrackValueArcBodyCapAndPointer) {
    CanvasRecorder canvas;
    // All expected sizes scale from the radius of 20: the arc pen is 0.17 * 20 = 3.4 wide and the
    // body radius is 0.76 * 20 = 15.2. Records keep the drawing order, so the track comes before
    // the value arc and the body before the cap.
    panel->paintKnob(canvas, 100, 100, 20, 0.25f, true, false);
    const auto arcs = canvas.ofKind(CanvasOp::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_FLOAT_EQ(arcs[0]->startAngle, 135.0f);
    EXPECT_FLOAT_EQ(arcs[0]->sweepAngle, 270.0f);
    EXPECT_EQ(arcs[0]->pen.colour, skinColour(21));
    EXPECT_NEAR(arcs[0]->pen.width, 3.4f, 1e-5f);
    EXPECT_NEAR(arcs[1]->startAngle, 202.5f, 1e-4f);
    EXPECT_NEAR(arcs[1]->sweepAngle, 67.5f, 1e-4f);
    EXPECT_EQ(arcs[1]->pen.colour, skinColour(3));
    const auto discs = canvas.ofKind(CanvasOp::FillEllipse);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_NEAR(discs[0]->rect.width, 2 * 15.2f, 1e-4f);
    EXPECT_EQ(discs[0]->brush.colour, skinColour(23));
    EXPECT_NEAR(discs[1]->rect.width, 2 * 0.84f * 15.2f, 1e-4f);
    const auto pointer = canvas.ofKind(CanvasOp::FillPolygon);
    ASSERT_EQ(pointer.size(), 1u);
    // At 0.25 the pointer looks up-left: 135 + 67.5 = 202.5 degrees.
    const double a = 202.5 * 3.14159265358979 / 180.0;
    // The tip lies at 0.97 of the body radius, 14.744 units from the centre. With y growing
    // downwards, 202.5 degrees puts it near (86.38, 94.36).
    EXPECT_NEAR(pointer[0]->points[0].x, 100 + 0.97 * 15.2 * std::cos(a), 1e-3);
    EXPECT_NEAR(pointer[0]->points[0].y, 100 + 0.97 * 15.2 * std::sin(a), 1e-3);
    EXPECT_EQ(pointer[0]->brush.colour, skinColour(27));
}

TEST_F(ControlPainters, HoverShowsTheValueOnKnobsButKeepsTheNameOnSelectors) {
    settle();
    const int32_t knob = controlOf(18, kPageSynth);
    const int32_t selector = controlOf(183, kPageSynth);
    ASSERT_GE(knob, 0);
    ASSERT_GE(selector, 0);
    char value[40];
    // Formatted from the same cached value the painter uses, so the expected text follows the
    // parameter's default; this is why settle() comes first.
    formatParamValue(18, panel->paramCache[18], value, sizeof value);
    const std::wstring name = utf8ToUtf16(engine::kParams[18].shortName);
    struct Case {
        int32_t index;
        bool hovered;
        std::wstring label;
        int32_t colour;
    } cases[] = {
        {knob, false, name, 1},
        {knob, true, utf8ToUtf16(value), 0},
    };
    for (const Case& c : cases) {
        panel->hoveredItem = c.hovered ? c.index : kItemNone;
        CanvasRecorder canvas = paintOne(c.index);
        const CanvasRecord* label = canvas.findText(c.label);
        ASSERT_NE(label, nullptr) << c.hovered;
        EXPECT_EQ(label->brush.colour, skinColour(c.colour));
    }
    // The selector's box text is its value hovered or not; the box fill shows the hover.
    panel->hoveredItem = selector;
    // Both paintings are kept so their complete text lists can be compared. The box is the first
    // rectangle filled, hence index 0 for the hover colour.
    CanvasRecorder hovered = paintOne(selector);
    panel->hoveredItem = kItemNone;
    CanvasRecorder plain = paintOne(selector);
    EXPECT_EQ(hovered.texts(), plain.texts());
    EXPECT_EQ(hovered.ofKind(CanvasOp::FillRect)[0]->brush.colour, skinColour(20));
    EXPECT_EQ(plain.ofKind(CanvasOp::FillRect)[0]->brush.colour, skinColour(19));
}

TEST_F(ControlPainters, LfoRatesReadSyncedWhileTheirSyncIsNotFree) {
    // Any label would do for a free rate, so the test pins only the presence or absence of
    // "Synced". Both hover states are tried because hovering otherwise swaps a knob's name for its
    // value.
    synth().params[68].store(1.0f);
    settle();
    const int32_t rate = controlOf(32, kPageSynth);
    ASSERT_GE(rate, 0);
    for (bool hovered : {false, true}) {
        panel->hoveredItem = hovered ? rate : kItemNone;
        CanvasRecorder canvas = paintOne(rate);
        EXPECT_NE(canvas.findText(L"Synced"), nullptr) << hovered;
    }
    synth().params[68].store(0.0f);
    // The sync change is in the engine only until this call takes it into the cache.
    settle();
    panel->hoveredItem = kItemNone;
    CanvasRecorder free = paintOne(rate);
    EXPECT_EQ(free.findText(L"Synced"), nullptr);
}

TEST_F(ControlPainters, ADimmedControlIsDimmedUnlessHotAndAMarkerDrawsNothing) {
    // Morph Speed is dimmed while Morph Mode is Off.
    panel->showPage(kPageMorph);
    synth().params[60].store(0.0f);
    settle();
    const int32_t speed = controlOf(62, kPageMorph);
    ASSERT_GE(speed, 0);
    const DesignRect r = panel->controls[speed].rect();
    struct Case {
        int32_t hovered, pressed;
        bool dimmed;
    } cases[] = {{kItemNone, -1, true}, {speed, -1, false}, {kItemNone, speed, false}};
    // Either hovering or pressing is enough to lift the dimming; the first row has neither and
    // must keep it.
    for (const Case& c : cases) {
        panel->hoveredItem = c.hovered;
        panel->pressedControl = c.pressed;
        EXPECT_EQ(dimmedIn(paintOne(speed), r), c.dimmed) << c.hovered << " " << c.pressed;
    }
    // Cleared before changing page, since the index belongs to the Morph Speed control and would
    // otherwise still mark it as pressed.
    panel->pressedControl = -1;
    panel->hoveredItem = kItemNone;
    panel->showPage(kPageSequencer);
    const int32_t marker = controlOf(56, kPageSequencer);
    ASSERT_GE(marker, 0);
    EXPECT_TRUE(paintOne(marker).records.empty());
}

TEST_F(ControlPainters, OscillatorOneReadsSuperSawOnlyWithMoreThanOneVoice) {
    const int32_t wave = controlOf(0, kPageSynth);
    ASSERT_GE(wave, 0);
    struct Case {
        float voices;
        const wchar_t* text;
    } cases[] = {{1.0f, L"Saw"}, {7.0f, L"Super Saw"}};
    for (const Case& c : cases) {
        // The wave value is the same in both cases, so the differing text can come only from the
        // voice count. That count is given in plain voices and converted, as the engine stores
        // normalised values.
        synth().params[0].store(0.0f);
        synth().params[71].store(paramToNormalized(71, c.voices));
        settle();
        EXPECT_NE(paintOne(wave).findText(c.text), nullptr) << c.voices;
    }
}

TEST_F(ControlPainters, SelectorTextFitsItsBoxAndNarrowBoxesCentre) {
    struct Case {
        size_t characters;
        float width;
        float em;
    } cases[] = {{4, 100, 13.0f}, {20, 100, 9.5f}, {12, 100, 11.378205f}, {0, 100, 13.0f}};
    // A 100-unit box leaves 71 for text. Twelve characters get 71 / (12 * 0.52) = 11.378; twenty
    // would need about 6.8 and stop at the lower limit of 9.5, four stop at the upper limit of 13.
    // Zero characters also give 13.
    for (const Case& c : cases) EXPECT_NEAR(fitEm(c.width - 29.0f, c.characters, 9.5f, 13.0f), c.em, 1e-4f);
    PanelControl tall;
    tall.x = 10;
    tall.y = 10;
    tall.width = 100;
    tall.height = 80;
    // The box is inset 8 units on each side, so x is 10 + 8 = 18 and the width 100 - 16 = 84. Its
    // height is 24 here, but a control only 20 high gets a box of 20.
    const DesignRect box = selectorBox(tall);
    EXPECT_FLOAT_EQ(box.x, 18.0f);
    EXPECT_FLOAT_EQ(box.y, 24.0f);
    EXPECT_FLOAT_EQ(box.width, 84.0f);
    EXPECT_FLOAT_EQ(box.height, 24.0f);
    PanelControl low = tall;
    low.height = 20;
    EXPECT_FLOAT_EQ(selectorBox(low).height, 20.0f);
}

TEST_F(ControlPainters, ThePercentStripTextStaysDarkInTheDarkSkin) {
    // The skin is switched before painting so that a text colour taken from the skin would differ.
    // The stored 0.426 is 42.6 percent and reads as 43.
    setSkinIndex(1);
    panel->showPage(kPageMorph);
    synth().params[61].store(0.426f);
    settle();
    const int32_t strip = controlOf(61, kPageMorph);
    ASSERT_GE(strip, 0);
    CanvasRecorder canvas = paintOne(strip);
    const CanvasRecord* text = canvas.findText(L"43");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->brush.colour, kPercentText);
    EXPECT_TRUE(text->bold);
    EXPECT_EQ(canvas.ofKind(CanvasOp::Line).size(), 11u);
}

// The wheel spans y 684 to 756 and its marker travels from 690 to 750. A centred wheel rests at
// 720 and moves 30 units per whole value, upwards for positive ones; a plain wheel rests at 750
// and moves 60. Too large a value stops at the end, and NaN is placed as zero.
TEST_F(ControlPainters, WheelsPlaceTheirMarkerByValue) {
    struct Case {
        float value;
        bool centred;
        float markerTop;  // t - 3
    } cases[] = {
        {0.0f, true, 684 + 36 - 3},  {1.0f, true, 684 + 36 - 30 - 3}, {-1.0f, true, 684 + 36 + 30 - 3},
        {0.0f, false, 684 + 66 - 3}, {1.0f, false, 684 + 6 - 3},       {NAN, false, 684 + 66 - 3},
        {9.0f, true, 684 + 6 - 3},
    };
    for (const Case& c : cases) {
        CanvasRecorder canvas;
        panel->repaintAll = true;
        panel->paintWheel(canvas, {18, 684, 26, 72}, c.value, c.centred);
        const auto fills = canvas.ofKind(CanvasOp::FillRect);
        ASSERT_FALSE(fills.empty());
        // The marker is painted over everything else that is filled, so it is the last fill. Its
        // top is 3 units above the value's position.
        EXPECT_NEAR(fills.back()->rect.y, c.markerTop, 1e-4f) << c.value;
        EXPECT_EQ(fills.back()->brush.colour, skinColour(3));
        // Lines of this colour have to stay more than 3 units inside both ends of the wheel: 684 +
        // 3 = 687 and 756 - 3 = 753.
        for (const CanvasRecord* line : canvas.ofKind(CanvasOp::Line))
            if (line->pen.colour == 0x46000000u) {
                EXPECT_GT(line->points[0].y, 687.0f);
                EXPECT_LT(line->points[0].y, 753.0f);
            }
    }
    panel->repaintAll = false;
}

TEST_F(ControlPainters, StepLengthMarksTheLengthAndItsEndLine) {
    const DesignRect g = panel->sequencerGrid;
    struct Case {
        int32_t length;
    } cases[] = {{16}, {1}, {8}};
    for (const Case& c : cases) {
        CanvasRecorder canvas;
        panel->repaintAll = true;
        panel->paintStepLength(canvas, c.length);
        panel->repaintAll = false;
        // Each step takes a sixteenth of the grid, so length 8 ends at the middle and 16 at the
        // right edge. The end line is 2 wide and centred on this position, which is why its left
        // side is sought at endX - 1.
        const float endX = g.x + c.length * g.width / 16;
        bool endLine = false;
        for (const CanvasRecord* f : canvas.ofKind(CanvasOp::FillRect))
            if (f->rect.width == 2.0f && std::fabs(f->rect.x - (endX - 1)) < 1e-3f) endLine = true;
        EXPECT_TRUE(endLine) << c.length;
        for (int32_t i = 1; i <= 16; ++i) {
            const CanvasRecord* number = canvas.findText(std::to_wstring(i));
            ASSERT_NE(number, nullptr);
            // Steps up to and including the length use the strong colour, the rest the weaker one;
            // only the length's own number is bold.
            EXPECT_EQ(number->brush.colour, i <= c.length ? skinColour(0) : skinColour(2)) << i;
            EXPECT_EQ(number->bold, i == c.length);
        }
    }
}

TEST_F(ControlPainters, TheOverlayFrameHasADoneButtonOnlyOnOverlayPages) {
    struct Case {
        int32_t page;
        bool done;
    } cases[] = {{kPageSequencer, false}, {kPageVoices, true}, {kPageWave2, true}, {kPageBrowser, true}};
    for (const Case& c : cases) {
        // The page is set directly, as only the frame painter runs here.
        panel->page = c.page;
        CanvasRecorder canvas;
        panel->repaintAll = true;
        panel->paintPageFrame(canvas);
        panel->repaintAll = false;
        EXPECT_EQ(canvas.findText(L"Done") != nullptr, c.done) << c.page;
        ASSERT_FALSE(canvas.records.empty());
        // A full repaint lays the frame as one filled path before anything else. The partial-paint
        // test below uses the same path and colour to tell a whole frame from pieces.
        EXPECT_EQ(canvas.records[0].op, CanvasOp::FillPath);
        EXPECT_EQ(canvas.records[0].brush.colour, skinColour(14));
    }
}

// Under a partial paint the overlay frame is laid area by area where that gives
// its pixels: the fill within the area and each straight outline edge crossing
// it, ending on the area's edges. Near the curved corner or a square one, with
// overlapping areas, or with areas lying across each other from an edge both
// reach, the whole frame is drawn under the clip.
TEST_F(ControlPainters, APartialPaintLaysTheOverlayFrameInPiecesAwayFromItsCorners) {
    panel->page = kPageVoices;
    const DesignRect f = panel->pageArea;
    // The table's coordinates rest on this frame, with its right edge at 1106 and its bottom at
    // 500, so a changed layout stops the test here instead of failing row by row.
    ASSERT_FLOAT_EQ(f.x + f.width, 1106.0f);
    ASSERT_FLOAT_EQ(f.y + f.height, 500.0f);
    struct Line {
        float x1, y1, x2, y2;
    };
    // Rows with `whole` set leave the pieces empty. Otherwise fills are the areas cut to the
    // frame: {1100, 300, 10, 10} keeps 1106 - 1100 = 6 units of width and gets the right edge from
    // 300 to 310. An area starting at 501 has no fill but still gets the bottom line; one starting
    // at 503 gets nothing.
    struct Case {
        const char* what;
        std::vector<DesignRect> areas;
        bool whole;
        std::vector<DesignRect> fills;
        std::vector<Line> lines;
    } cases[] = {
        {"inside", {{200, 200, 50, 50}}, false, {{200, 200, 50, 50}}, {}},
        {"across the bottom edge", {{300, 490, 40, 20}}, false, {{300, 490, 40, 10}}, {{300, 500, 340, 500}}},
        {"across the left edge", {{10, 200, 20, 20}}, false, {{14, 200, 16, 20}}, {{14, 200, 14, 220}}},
        {"across the right edge below the curve", {{1100, 300, 10, 10}}, false, {{1100, 300, 6, 10}},
         {{1106, 300, 1106, 310}}},
        {"across the top edge", {{400, 80, 30, 20}}, false, {{400, 88, 30, 12}}, {{400, 88, 430, 88}}},
        {"just below the frame, touching the outline", {{300, 501, 20, 6}}, false, {}, {{300, 500, 320, 500}}},
        {"clear of the outline", {{300, 503, 20, 6}}, false, {}, {}},
        {"two side by side", {{200, 200, 50, 50}, {250, 200, 50, 50}}, false, {{200, 200, 50, 50}, {250, 200, 50, 50}}, {}},
        {"near the curved corner", {{1080, 95, 20, 20}}, true, {}, {}},
        {"at the bottom-left corner", {{10, 495, 10, 10}}, true, {}, {}},
        {"at the bottom-right corner", {{1100, 496, 10, 10}}, true, {}, {}},
        {"two overlapping", {{200, 200, 50, 50}, {240, 210, 50, 50}}, true, {}, {}},
        {"two side by side across the top edge", {{400, 80, 30, 20}, {430, 80, 30, 20}}, false,
         {{400, 88, 30, 12}, {430, 88, 30, 12}}, {{400, 88, 430, 88}, {430, 88, 460, 88}}},
        {"two stacked, meeting on the top edge", {{300, 70, 60, 18}, {300, 88, 60, 20}}, true, {}, {}},
        {"two stacked, meeting near the bottom edge", {{300, 480, 60, 21}, {320, 501, 60, 10}}, true, {}, {}},
        {"two side by side, meeting on the left edge", {{0, 200, 14, 30}, {14, 210, 30, 30}}, true, {}, {}},
        {"two stacked far from the edges", {{200, 200, 50, 50}, {200, 250, 50, 50}}, false,
         {{200, 200, 50, 50}, {200, 250, 50, 50}}, {}},
    };
    for (const Case& c : cases) {
        // Partial painting needs this flag down; only then do the dirty areas decide how the frame
        // is laid.
        panel->repaintAll = false;
        panel->dirtyAreas = c.areas;
        panel->hoveredItem = kItemNone;
        CanvasRecorder canvas;
        panel->paintPageFrame(canvas);
        panel->dirtyAreas.clear();
        std::vector<const CanvasRecord*> fills, lines;
        for (const CanvasRecord& r : canvas.records) {
            // Filtering by the frame's own fill and outline colours leaves out other things
            // painted with it.
            if (r.op == CanvasOp::FillRect && r.brush.colour == skinColour(14)) fills.push_back(&r);
            if (r.op == CanvasOp::Line && r.pen.colour == skinColour(9)) lines.push_back(&r);
        }
        const std::vector<const CanvasRecord*> paths = canvas.ofKind(CanvasOp::FillPath);
        const bool whole = !paths.empty() && paths[0]->brush.colour == skinColour(14);
        EXPECT_EQ(whole, c.whole) << c.what;
        if (c.whole) {
            // The two ways exclude each other: a whole frame must not also be laid in pieces.
            EXPECT_TRUE(fills.empty() && lines.empty()) << c.what;
            continue;
        }
        // Fatal, because the loop indexes both lists together. Pieces are compared by position, so
        // they must come in the order of the areas.
        ASSERT_EQ(fills.size(), c.fills.size()) << c.what;
        for (size_t i = 0; i < fills.size(); ++i) {
            EXPECT_FLOAT_EQ(fills[i]->rect.x, c.fills[i].x) << c.what;
            EXPECT_FLOAT_EQ(fills[i]->rect.y, c.fills[i].y) << c.what;
            EXPECT_FLOAT_EQ(fills[i]->rect.width, c.fills[i].width) << c.what;
            EXPECT_FLOAT_EQ(fills[i]->rect.height, c.fills[i].height) << c.what;
        }
        ASSERT_EQ(lines.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i]->points.size(), 2u);
            EXPECT_FLOAT_EQ(lines[i]->points[0].x, c.lines[i].x1) << c.what;
            EXPECT_FLOAT_EQ(lines[i]->points[0].y, c.lines[i].y1) << c.what;
            EXPECT_FLOAT_EQ(lines[i]->points[1].x, c.lines[i].x2) << c.what;
            EXPECT_FLOAT_EQ(lines[i]->points[1].y, c.lines[i].y2) << c.what;
            EXPECT_FLOAT_EQ(lines[i]->pen.width, 1.6f) << c.what;
        }
    }
}

TEST_F(ControlPainters, StarsHaveTenPointsFromStraightAbove) {
    const std::vector<DesignPoint> p = starPoints(50, 50, 10);
    ASSERT_EQ(p.size(), 10u);
    // Points alternate between the outer radius and 0.45 of it: the first is at 50 - 10 = 40,
    // straight above, and the second is 4.5 from the centre. As y grows downwards, a second point
    // to the right means clockwise.
    EXPECT_NEAR(p[0].x, 50.0f, 1e-4f);
    EXPECT_NEAR(p[0].y, 40.0f, 1e-4f);
    EXPECT_NEAR(std::hypot(p[1].x - 50, p[1].y - 50), 4.5f, 1e-4f);
    EXPECT_GT(p[1].x, 50.0f) << "clockwise";
    CanvasRecorder canvas;
    panel->paintStar(canvas, 50, 50, 10, false, 0xFF123456u);
    ASSERT_EQ(canvas.ofKind(CanvasOp::DrawPath).size(), 1u);
    EXPECT_FLOAT_EQ(canvas.records[0].pen.width, 1.1f);
    // Painted onto the same canvas, so the records add up; the filled star must contribute the
    // only filled path, as the first one was just an outline.
    panel->paintStar(canvas, 50, 50, 10, true, 0xFF123456u);
    EXPECT_EQ(canvas.ofKind(CanvasOp::FillPath).size(), 1u);
}

}  // namespace
