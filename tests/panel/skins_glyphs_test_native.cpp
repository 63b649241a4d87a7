// Skins and the small shared pieces: the palette table, the skin setting's
// clamping, buttons, the drag grip, wave plots, the logo and the path builders.
#include <gtest/gtest.h>

#include <cmath>

#include "panel/draw/canvas_recorder.h"
#include "panel/draw/paint_geometry.h"
#include "panel_test_support.h"

namespace {

// Draws single panel pieces into a CanvasRecorder and checks the operations it recorded, rather
// than comparing pixels. Tests pick records by kind with ofKind and compare colours through
// skinColour, so the drawing checks name palette slots instead of fixed colours. The fixture's
// tests work on its panel and set its state, such as the hovered item or dirty areas, before the
// draw call that reads it. The palette table and path builders need no panel and are tested
// without the fixture.
class Glyphs : public PanelFixture {
protected:
    // A paint of one button the way the header draws it, with nothing else dirty.
    CanvasRecorder paintButton(int32_t id, const wchar_t* label, bool active, bool enabled) {
        CanvasRecorder canvas;
        // drawButton skips a button that no dirty area reaches, so the flag forces the paint. It
        // is cleared again afterwards because the dirty-area test depends on it being off.
        panel->repaintAll = true;
        panel->drawButton(canvas, id, label, active, enabled);
        panel->repaintAll = false;
        return canvas;
    }
};

TEST(SkinPalettes, RowsHoldTheirNamesAndKeyColours) {
    EXPECT_STREQ(kSkinPalettes[0].name, L"Classic");
    EXPECT_STREQ(kSkinPalettes[1].name, L"Dark");
    EXPECT_STREQ(kSkinPalettes[2].name, L"Light");
    struct Case {
        int32_t skin, k;
        uint32_t colour;
    } cases[] = {
        {0, 0, 0xFFFFFFFF},  {0, 3, 0xFFF57E20},  {0, 14, 0xFC071442}, {0, 21, 0xFF22346E}, {0, 32, 0xFFFFFFFF},
        {1, 0, 0xFFECEEF2},  {1, 10, 0x04FFFFFF}, {1, 12, 0xAA0A0B0D}, {1, 28, 0xFF5C82DC}, {1, 31, 0xFFFF8C28},
        {2, 0, 0xFF0C1E5C},  {2, 3, 0xFFF07010},  {2, 9, 0xFF0C2576},  {2, 18, 0xAA5C74B0}, {2, 32, 0xFF0C2576},
        {2, 19, 0xFFFFFFFF}, {0, 19, 0xFF122A78}, {1, 19, 0xFF2A2D35}, {0, 11, 0x2E78A0FF}, {2, 27, 0xFFFFFFFF},
    };
    // Slots 0 and 19 are checked in all three rows, so two swapped rows would show up here as well
    // as in the names.
    for (const Case& c : cases) EXPECT_EQ(kSkinPalettes[c.skin].colour[c.k], c.colour) << c.skin << " " << c.k;
}

TEST_F(Glyphs, TheSkinSettingIsClampedToTheThreeSkins) {
    struct Case {
        int32_t setting, skin;
    } cases[] = {{7, 2}, {-3, 0}, {1, 1}, {2, 2}, {0, 0}};
    // Out-of-range settings go to the nearest end: 7 gives skin 2 and -3 gives skin 0. The reset
    // comes before the write so that no case depends on state left by the one before.
    for (const Case& c : cases) {
        resetPanelProcessState();
        writeSetting("Skin", c.setting);
        EXPECT_EQ(skinIndex(), c.skin) << c.setting;
        EXPECT_EQ(skinColour(5), kSkinPalettes[c.skin].colour[5]);
    }
}

// Active wins over everything: fill and outline both take slot 3 and the label is bold in slot 4,
// even when the button is disabled. Otherwise the hover fill, slot 20, needs both hovered and
// enabled, and disabling changes only the label, from slot 0 to slot 2.
TEST_F(Glyphs, ButtonFillsFollowActiveHoverAndEnabled) {
    struct Case {
        bool active, enabled, hovered;
        int32_t fill, outline, label;
        bool bold;
    } cases[] = {
        {false, true, false, 19, 18, 0, false},
        {false, true, true, 20, 18, 0, false},
        {false, false, true, 19, 18, 2, false},  // a disabled button never shows the hover fill
        {true, true, true, 3, 3, 4, true},       // an active one ignores hover
        {true, false, false, 3, 3, 4, true},
    };
    for (const Case& c : cases) {
        // Hover is stored as kItemButton plus the button's id, so the 3 here must match the id
        // painted on the next line.
        panel->hoveredItem = c.hovered ? kItemButton + 3 : kItemNone;
        CanvasRecorder canvas = paintButton(3, L"Save", c.active, c.enabled);
        const auto fills = canvas.ofKind(CanvasOp::FillRect);
        const auto outlines = canvas.ofKind(CanvasOp::DrawRect);
        const auto texts = canvas.ofKind(CanvasOp::Text);
        ASSERT_EQ(fills.size(), 1u);
        ASSERT_EQ(outlines.size(), 1u);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(fills[0]->brush.colour, skinColour(c.fill));
        EXPECT_EQ(outlines[0]->pen.colour, skinColour(c.outline));
        EXPECT_EQ(texts[0]->brush.colour, skinColour(c.label));
        EXPECT_EQ(texts[0]->bold, c.bold);
        EXPECT_FLOAT_EQ(texts[0]->em, 14.0f);
        EXPECT_EQ(texts[0]->alignment, 1);
    }
}

TEST_F(Glyphs, AnEmptyLabelDrawsOnlyTheBox) {
    CanvasRecorder canvas = paintButton(1, L"", false, true);
    EXPECT_EQ(canvas.ofKind(CanvasOp::Text).size(), 0u);
    // The two records are the fill and the outline; an empty label must not leave an empty text
    // call behind.
    EXPECT_EQ(canvas.records.size(), 2u);
}

// The button counts as 4 units larger on every side, and an area must truly overlap that grown
// box. On the left, an area 10 wide starting at b.x - 14 ends at b.x - 4, exactly on the edge, so
// nothing is drawn.
TEST_F(Glyphs, AButtonOutsideEveryDirtyAreaDrawsNothing) {
    const DesignRect b = panel->buttonRects[3];
    struct Case {
        DesignRect area;
        bool drawn;
    } cases[] = {
        {{b.x + b.width + 4.0f, b.y, 10, 10}, false},   // touches the grown edge only: strict
        {{b.x + b.width + 3.9f, b.y, 10, 10}, true},
        {{b.x - 14.0f, b.y, 10, 10}, false},
        {{b.x, b.y + b.height + 3.5f, 10, 10}, true},
        {{b.x, b.y - 14.1f, 10, 10}, false},
    };
    for (const Case& c : cases) {
        // With repaintAll set, the area would not matter and every case would draw.
        panel->repaintAll = false;
        panel->dirtyAreas = {c.area};
        CanvasRecorder canvas;
        panel->drawButton(canvas, 3, L"Save", false, true);
        EXPECT_EQ(!canvas.records.empty(), c.drawn) << c.area.x << "," << c.area.y;
        EXPECT_EQ(canvas.calls(), c.drawn ? canvas.calls() : 0u);
    }
    panel->dirtyAreas.clear();
}

TEST_F(Glyphs, TheGripHasSixDotsInTwoColumns) {
    CanvasRecorder canvas;
    panel->drawDots(canvas, 100, 50, true);
    const auto dots = canvas.ofKind(CanvasOp::FillEllipse);
    ASSERT_EQ(dots.size(), 6u);
    // From the origin 100, 50 the last dot is 4 across and 8 down: one column step and two row
    // steps of 4.
    EXPECT_FLOAT_EQ(dots[5]->rect.x, 104.0f);
    EXPECT_FLOAT_EQ(dots[5]->rect.y, 58.0f);
    EXPECT_FLOAT_EQ(dots[0]->rect.width, 2.4f);
    EXPECT_EQ(dots[0]->brush.colour, skinColour(3));
    CanvasRecorder plain;
    panel->drawDots(plain, 100, 50, false);
    EXPECT_EQ(plain.ofKind(CanvasOp::FillEllipse)[0]->brush.colour, skinColour(1));
}

TEST_F(Glyphs, WavePlotsUseEveryFourthSampleBelow300UnitsWide) {
    float samples[512];
    // The single full-scale sample is at index 0, which stays the first point whether all 512
    // samples or every fourth one is plotted.
    for (int32_t i = 0; i < 512; ++i) samples[i] = i == 0 ? 1.0f : 0.0f;
    struct Case {
        float width;
        size_t points;
    } cases[] = {{200, 128}, {299.9f, 128}, {300, 512}, {400, 512}};
    // The limit is strict: 299.9 still gives 512 / 4 = 128 points, while 300 gives all 512.
    for (const Case& c : cases) {
        const DesignRect r{10, 20, c.width, 100};
        EXPECT_EQ(wavePlotPoints(samples, r).size(), c.points) << c.width;
        CanvasRecorder canvas;
        panel->drawWave(canvas, samples, r, 2.0f);
        const auto fill = canvas.ofKind(CanvasOp::FillPolygon);
        const auto line = canvas.ofKind(CanvasOp::Lines);
        ASSERT_EQ(fill.size(), 1u);
        ASSERT_EQ(line.size(), 1u);
        // The filled shape has two points more than the curve, to close it into an area.
        EXPECT_EQ(fill[0]->points.size(), c.points + 2);
        EXPECT_EQ(fill[0]->brush.colour, kWaveFill);
        EXPECT_EQ(line[0]->points.size(), c.points);
        EXPECT_TRUE(line[0]->pen.roundJoins);
        EXPECT_EQ(line[0]->pen.colour, skinColour(3));
        // Full scale reaches 3 % from the top.
        EXPECT_NEAR(line[0]->points[0].y, 20.0f + 3.0f, 1e-4f);
        // A point sits in the middle of its sample's cell, and the cell is always width / 512,
        // even when samples are skipped. At width 200 that is 10 + 0.195; cells of width / 128
        // would give 10 + 0.78.
        EXPECT_NEAR(line[0]->points[0].x, 10.0f + 0.5f * c.width / 512.0f, 1e-4f);
    }
}

TEST_F(Glyphs, WavePlotsOfBrokenSamplesStayFinite) {
    float samples[512];
    // NaN, infinity and a huge negative value take turns. The plot below is 400 wide, so no sample
    // is skipped and all three kinds reach the conversion. Only finiteness is required, not
    // staying inside the rectangle.
    for (int32_t i = 0; i < 512; ++i) samples[i] = i % 3 == 0 ? NAN : (i % 3 == 1 ? INFINITY : -1e30f);
    for (const DesignPoint& p : wavePlotPoints(samples, {0, 0, 400, 100})) {
        EXPECT_TRUE(std::isfinite(p.x));
        EXPECT_TRUE(std::isfinite(p.y));
    }
}

TEST(PathBuilders, SawtoothOfNineTeethOverNinetyUnits) {
    const std::vector<DesignPoint> p = sawtoothPoints(5, 50, 90, 9, 7);
    // One start point plus two for each of the nine teeth.
    ASSERT_EQ(p.size(), 19u);
    EXPECT_FLOAT_EQ(p[0].x, 5.0f);
    EXPECT_FLOAT_EQ(p[0].y, 50.0f);
    // A tooth is 90 / 9 = 10 wide. It runs down to its tip at 8.2, then returns to the base line
    // over the last 1.8: the first tooth goes from 5, 50 to 13.2, 57 and back to 15, 50.
    for (int32_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(p[1 + 2 * i].x, 5.0f + 10.0f * i + 8.2f, 1e-4f);
        EXPECT_FLOAT_EQ(p[1 + 2 * i].y, 57.0f);
        EXPECT_NEAR(p[2 + 2 * i].x, 5.0f + 10.0f * (i + 1), 1e-4f);
        EXPECT_FLOAT_EQ(p[2 + 2 * i].y, 50.0f);
    }
    CanvasRecorder canvas;
    auto path = canvas.makePath();
    addSawtoothPath(*path, 5, 50, 90, 9, 7);
    canvas.fillPath(*path, solidBrush(1));
    ASSERT_EQ(canvas.records[0].figures.size(), 1u);
    EXPECT_EQ(canvas.records[0].figures[0], 19);
    // Zero teeth give no points at all, not even the start point.
    EXPECT_TRUE(sawtoothPoints(0, 0, 90, 0, 7).empty());
}

// A straight piece records both its ends, so the count is 2 + 4 + 2 + 2 = 10 and points 2 to 5 are
// the curve.
TEST(PathBuilders, TabFrameRoundsTheTopRightCornerOffByALongCurve) {
    CanvasRecorder canvas;
    auto path = canvas.makePath();
    addTabFramePath(*path, {10, 20, 100, 50}, 16);
    canvas.fillPath(*path, solidBrush(1));
    const CanvasRecord& r = canvas.records[0];
    ASSERT_EQ(r.figures.size(), 1u);
    // Line, Bezier (4 points), two lines.
    ASSERT_EQ(r.points.size(), 10u);
    // The curve's reach scales with the radius of 16: it leaves the top edge 1.6 x 16 = 25.6
    // before the right side and meets that side 1.3 x 16 = 20.8 below the top. Point 4 is its
    // second control point, 0.1 and 0.5 radii from the corner.
    EXPECT_NEAR(r.points[1].x, 110.0f - 25.6f, 1e-4f);
    EXPECT_NEAR(r.points[5].x, 110.0f, 1e-4f);
    EXPECT_NEAR(r.points[5].y, 20.0f + 20.8f, 1e-4f);
    EXPECT_NEAR(r.points[4].x, 110.0f - 1.6f, 1e-4f);
    EXPECT_NEAR(r.points[4].y, 28.0f, 1e-4f);
    EXPECT_FLOAT_EQ(r.points[9].x, 10.0f);
    EXPECT_FLOAT_EQ(r.points[9].y, 70.0f);
    EXPECT_EQ(canvas.counts->pathsMade, 1);
    // The caller owns the path: filling does not release it, and it is counted as freed only when
    // the pointer lets go.
    path.reset();
    EXPECT_EQ(canvas.counts->pathsFreed, 1);
}

TEST_F(Glyphs, TheLogoIsTwoSlantedWordsWithASawtoothUnderline) {
    // The width shows which weight was used: 151.2 + 5.04 = 156.24 in bold, 138.6 + 5.04 = 143.64
    // without it, far apart against the tolerance of 0.01.
    struct Case {
        bool familyHasBold;
        float firstWidth;  // the recorder's estimate of the word, widened by the slant
    } cases[] = {{true, 6 * 42 * 0.6f + 0.16f * 31.5f}, {false, 6 * 42 * 0.55f + 0.16f * 31.5f}};
    for (const Case& c : cases) {
        CanvasRecorder canvas;
        canvas.familiesHaveBold = c.familyHasBold;
        // Drops what the previous case left in the panel, so that this canvas's bold setting
        // decides the weight.
        panel->freeDrawingResources();
        panel->paintLogo(canvas);
        const auto fills = canvas.ofKind(CanvasOp::FillPath);
        // In drawing order: first word, second word, underline. The colour and position checks
        // below rely on that order.
        ASSERT_EQ(fills.size(), 3u);
        EXPECT_EQ(fills[0]->brush.colour, skinColour(32));
        EXPECT_EQ(fills[1]->brush.colour, skinColour(3));
        EXPECT_EQ(fills[2]->brush.colour, skinColour(3));
        // The first word starts at 32 before the slant, the second word's top is at 14.
        const DesignRect first = fills[0]->rect, second = fills[1]->rect;
        EXPECT_NEAR(second.y, 14.0f, 1e-3f);
        EXPECT_LT(first.x, 32.0f);  // the slant moves the lower points left
        EXPECT_NEAR(first.width, c.firstWidth, 1e-2f) << "bold only when the family has it";
        // Slanted words may have overlapping bounding boxes, so the second may begin up to 10
        // units before the first one's box ends.
        EXPECT_GT(second.x, first.x + first.width - 10.0f);
        // The underline: 19 points, 9 teeth, below the second word.
        EXPECT_EQ(fills[2]->points.size(), 19u);
        EXPECT_GT(fills[2]->points[0].y, second.y);
        // Painting the logo must release every path it made before it returns.
        EXPECT_EQ(canvas.counts->pathsMade, canvas.counts->pathsFreed);
    }
}

}  // namespace
