// Painters of every control kind (knob, large knob, slider, selector, percent
// strip) with the dimming of inactive controls, and the small shared elements:
// dropdown, wheels, overlay page frame, sequencer step numbers and the star.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/params.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

namespace {

// Lays the dimming over a control when it goes out of scope, on every path out.
class DimOverlay {
public:
    // Keeps a reference to the canvas, so the canvas must outlive this object; the rectangle is
    // copied.
    DimOverlay(Canvas& c, const DesignRect& r, bool dimmed) : canvas(c), rect(r), dim(dimmed) {}
    ~DimOverlay() {
        // 0x8C out of 255 is about 55 percent, so the control stays readable through the wash.
        if (dim) canvas.fillRect(rect, solidBrush(withAlpha(skinColour(14), 0x8C)));
    }
    // A copy would run the destructor a second time and lay the translucent wash twice.
    DimOverlay(const DimOverlay&) = delete;
    DimOverlay& operator=(const DimOverlay&) = delete;

private:
    Canvas& canvas;
    DesignRect rect;
    bool dim;
};

// An index outside the parameter table and a parameter without a short name both give an empty
// string, so callers can draw the result without checking it.
std::wstring shortName(int32_t p) {
    if (p < 0 || p >= engine::kParamCount) return std::wstring();
    return utf8ToUtf16(engine::kParams[p].shortName ? engine::kParams[p].shortName : "");
}

}  // namespace

bool isBipolarParam(int32_t p) {
    // The range test has to come before the table read. A number outside the table falls through
    // to the switch and, not being listed there, is not bipolar.
    if (p >= 0 && p < engine::kParamCount && engine::kParams[p].kind == engine::ParamKind::Bipolar) return true;
    switch (p) {
        case 8: case 9: case 59: case 63: case 109: case 110: case 160: case 162: case 165: case 168: return true;
        default: return false;
    }
}

// Tells whether the control would be dimmed if the pointer were elsewhere; paintControl adds the
// exception for a hovered or pressed one. Parameter 34 gets an extra condition only for a control
// right of x 850, so another control of the same parameter further left is not affected by
// parameter 142. On the FX page parameters 158 to 169 dim while parameter 157 is below 0.5.
bool PanelImpl::isDimmedUnlessHot(const PanelControl& c) const {
    const int32_t p = std::clamp(c.param, 0, engine::kParamCount - 1);
    return isControlDimmed(p) || (p == 34 && c.x > 850.0f && paramCache[142] > 0.0f) ||
           (c.page == kPageFx && p >= 158 && p <= 169 && paramCache[157] < 0.5f);
}

// Paints one entry of the controls list, doing nothing for an index outside it or for a control
// that no dirty area touches. The index is also the identity compared with hoveredItem and
// pressedControl, so it must be the position in controls and not a parameter number.
void PanelImpl::paintControl(Canvas& canvas, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(controls.size())) return;
    const PanelControl& c = controls[index];
    if (!isDirty(c.rect())) return;
    // The clamp keeps the table and cache reads in range whatever number the control carries; a
    // negative one is shown as parameter 0.
    const int32_t p = std::clamp(c.param, 0, engine::kParamCount - 1);
    const float value = paramCache[p];
    char valueText[40] = {};
    formatParamValue(p, value, valueText, sizeof valueText);
    // The length marker has no picture of its own here: paintStepLength draws its handle together
    // with the step numbers.
    if (c.kind == kControlLengthMarker) return;
    const bool hot = index == hoveredItem || index == pressedControl;
    const bool dimmed = !hot && isDimmedUnlessHot(c);
    // Must be declared before anything is drawn and live to the end of the function: its
    // destructor then lays the wash over the finished control, also after the breaks in the
    // switch.
    DimOverlay overlay(canvas, c.rect(), dimmed);

    std::wstring label;
    // "Synced" takes precedence even over the value shown on a hot control, because the other
    // parameter of the pair (68, 144 or 151) is switched on. A hot selector keeps its name, since
    // its box already shows the value.
    if ((p == 32 && paramCache[68] > 0.0f) || (p == 145 && paramCache[144] > 0.0f) ||
        (p == 152 && paramCache[151] > 0.0f))
        label = L"Synced";
    else if (hot && c.kind != kControlSelector)
        label = utf8ToUtf16(valueText);
    else
        label = c.label ? std::wstring(c.label) : shortName(p);
    const uint32_t labelColour = hot ? skinColour(0) : skinColour(1);
    const bool bipolar = isBipolarParam(p);
    const float x = c.x, y = c.y, w = c.width, h = c.height;

    switch (c.kind) {
        case kControlKnob: {
            // The label's length goes into the placing, so a name replaced by a value text while
            // hot can change the result.
            const KnobPlace k = knobPlace(c, label.size());
            paintKnob(canvas, k.cx, k.cy, k.radius, value, bipolar, hot);
            drawText(canvas, label, k.label, k.labelEm, labelColour, 1, false);
            break;
        }
        case kControlLargeKnob:
            // Drawn from the start of its ring, whatever its parameter's kind.
            paintKnob(canvas, x + w / 2.0f, y + 58.0f, 48.0f, value, false, hot);
            drawText(canvas, label, {x, y + h - 22.0f, w, 20.0f}, 15.0f, labelColour, 1, false);
            break;
        case kControlSlider: {
            // The track starts 10 units down and ends 38 above the bottom, which leaves room for
            // the handle at its lowest place and for the label.
            const float top = y + 10.0f, trackHeight = h - 48.0f, cx = x + w / 2.0f;
            canvas.fillRect({cx - 2.5f, top, 5.0f, trackHeight}, solidBrush(skinColour(21)));
            // Height grows downwards, so the value is turned over. With a control 148 high the
            // track is 100, and a value of 0.25 puts the handle 75 below the top with the lowest
            // 25 filled.
            const float s = (1.0f - finiteClamp(value, 0.0f, 1.0f)) * trackHeight + top;
            canvas.fillRect({cx - 2.5f, s, 5.0f, top + trackHeight - s}, solidBrush(skinColour(3)));
            // A bar whose right end is a tip at height s, so the tip points at the exact value.
            const DesignPoint handle[5] = {
                {cx - 13, s - 7}, {cx + 8, s - 7}, {cx + 15, s}, {cx + 8, s + 7}, {cx - 13, s + 7}};
            canvas.fillPolygon(handle, 5,
                               gradientBrush({0, s - 8}, {0, s + 8}, hot ? skinColour(22) : skinColour(23), skinColour(24)));
            canvas.drawLine(cx - 10, s, cx + 7, s, pen(skinColour(26), 1.6f));
            // The hot label is a value text instead of a name in most cases, and is set smaller to
            // fit the same width.
            drawText(canvas, label, {x - 4, y + h - 20, w + 8, 18}, hot ? 12.0f : 14.0f, labelColour, 1, false);
            break;
        }
        case kControlSelector:
            paintSelector(canvas, c, hot);
            // A selector 30 units high or less has no room for a label under its box.
            if (h > 30.0f) drawText(canvas, label, {x - 7, y + h - 20, w + 14, 18}, p == 69 ? 12.0f : 13.0f, labelColour, 1, false);
            break;
        case kControlPercentStrip: paintPercentStrip(canvas, c, hot); break;
        default: break;  // crossover markers belong to the band strip
    }
}

// Draws from back to front: ring track, value arc, outer body, inner cap, pointer. All sizes
// derive from r, so the same code serves the 48-unit large knob and the 15-unit knobs of the
// controller page. The value is clamped for the pointer here, while the arc is left to
// knobValueArc.
void PanelImpl::paintKnob(Canvas& canvas, float cx, float cy, float r, float v, bool bipolar, bool hot) {
    const DesignRect box{cx - r, cy - r, 2.0f * r, 2.0f * r};
    const float width = 0.17f * r;
    canvas.drawArc(box, 135.0f, 270.0f, pen(skinColour(21), width));
    const KnobArc arc = knobValueArc(v, bipolar);
    // knobValueArc can report that there is nothing to show, in which case just the track remains.
    if (arc.shown) canvas.drawArc(box, arc.start, arc.sweep, pen(skinColour(3), width));
    const float rb = 0.76f * r;
    canvas.fillEllipse({cx - rb, cy - rb, 2.0f * rb, 2.0f * rb},
                       gradientBrush({cx - rb, cy - rb - 1.0f}, {cx + rb, cy + rb + 1.0f},
                                     hot ? skinColour(22) : skinColour(23), skinColour(24)));
    const float rc = 0.84f * rb;
    canvas.fillEllipse({cx - rc, cy - rc, 2.0f * rc, 2.0f * rc},
                       gradientBrush({cx, cy - rc - 1.0f}, {cx, cy + rc + 1.0f}, skinColour(25), skinColour(26)));
    // The same 270 degree sweep from 135 as the track, so pointer and ring agree. As y grows
    // downwards, 0 points to the lower left, 0.5 gives 270 degrees and points straight up, and 1
    // gives 405 degrees, the lower right.
    const double a = (135.0 + 270.0 * finiteClamp(v, 0.0f, 1.0f)) * 3.14159265358979323846 / 180.0;
    const float dx = static_cast<float>(std::cos(a)), dy = static_cast<float>(std::sin(a));
    // The direction turned by a quarter circle; it spreads the two base corners of the pointer to
    // either side of its axis.
    const float nx = -dy, ny = dx;
    const float bx = cx + 0.28f * rb * dx, by = cy + 0.28f * rb * dy;
    const DesignPoint pointer[3] = {{cx + 0.97f * rb * dx, cy + 0.97f * rb * dy},
                                    {bx + 0.12f * r * nx, by + 0.12f * r * ny},
                                    {bx - 0.12f * r * nx, by - 0.12f * r * ny}};
    canvas.fillPolygon(pointer, 3, solidBrush(skinColour(27)));
}

// The clamped value is used both for the pointer's place and for the number on it, so the two
// cannot disagree when the cached value is out of range.
void PanelImpl::paintPercentStrip(Canvas& canvas, const PanelControl& c, bool hot) {
    const float d = finiteClamp(paramCache[std::clamp(c.param, 0, engine::kParamCount - 1)], 0.0f, 1.0f);
    const PercentStripPlace place = percentStripPlace(c, d);
    const float x0 = place.x0, w = place.width, cy = place.cy;
    canvas.fillRect({x0 - 4, cy - 8, w + 8, 16}, solidBrush(skinColour(15)));
    const DesignRect bar{x0, cy - 4, w, 8};
    // The coloured gradient appears once parameter 60 is above 0.25; at or below that the bar is
    // plain.
    if (paramCache[60] > 0.25f)
        canvas.fillRect(bar, gradientBrush({x0, 0}, {x0 + w, 0}, skinColour(28), skinColour(3)));
    else
        canvas.fillRect(bar, solidBrush(skinColour(21)));
    // Eleven ticks bound ten equal parts. The ends and the middle are 8 units long, the others 4.
    for (int32_t i = 0; i <= 10; ++i) {
        const float tx = x0 + static_cast<float>(i) * w / 10.0f;
        const bool major = i == 0 || i == 5 || i == 10;
        canvas.drawLine(tx, cy + 12, tx, major ? cy + 20 : cy + 16, pen(skinColour(18), 1.0f));
    }
    const float v = place.pointerX;
    const DesignPoint pointer[5] = {{v - 14, cy - 19}, {v + 14, cy - 19}, {v + 14, cy + 8}, {v, cy + 19}, {v - 14, cy + 8}};
    canvas.fillPolygon(pointer, 5,
                       gradientBrush({0, cy - 20}, {0, cy + 20}, hot ? skinColour(22) : skinColour(23), skinColour(24)));
    // Rounded to the nearest whole number and not cut off: 0.256 shows 26.
    const int32_t percent = static_cast<int32_t>(std::lround(100.0f * d));
    drawText(canvas, std::to_wstring(percent), {v - 16, cy - 18, 32, 24}, 13.0f, kPercentText, 1, true);
}

// Handles three cases: parameter 69 is a two-state button, the oscillator waves take their names
// from the lists here, and the rest show their formatted value. The button returns early, so it
// gets neither the value text nor the arrow.
void PanelImpl::paintSelector(Canvas& canvas, const PanelControl& c, bool hot) {
    const DesignRect box = selectorBox(c);
    const int32_t p = std::clamp(c.param, 0, engine::kParamCount - 1);
    const float value = paramCache[p];
    if (p == 69) {
        const bool on = value > 0.5f;
        canvas.fillRect(box, solidBrush(on ? skinColour(3) : (hot ? skinColour(20) : skinColour(19))));
        canvas.drawRect(box, pen(skinColour(18), 1.0f));
        drawText(canvas, c.label ? std::wstring(c.label) : shortName(p), box, 11.5f, on ? skinColour(4) : skinColour(0), 1,
                 on);
        return;
    }
    std::wstring text;
    // These three parameters choose the wave of oscillators 0, 1 and 2. The first has its own list
    // of four names, the other two share one of five.
    if (p == 0 || p == 6 || p == 107) {
        const int32_t oscillator = p == 0 ? 0 : (p == 6 ? 1 : 2);
        static const wchar_t* const kFirst[4] = {L"Saw", L"Square", L"Triangle", L"Drawn"};
        static const wchar_t* const kOthers[5] = {L"Saw", L"Pulse", L"Triangle", L"Sine", L"Drawn"};
        const int32_t count = oscillator == 0 ? 4 : 5;
        // A choice count of zero is treated as one, so the highest index passed on is never
        // negative.
        const int32_t choices = std::max(engine::kParams[p].choiceCount, 1);
        // The second limit protects the name arrays should the parameter table list more choices
        // than there are names: for oscillator 0 an index of 4 becomes 3, "Drawn".
        const int32_t index = std::min(limitedIndex(value, choices - 1), count - 1);
        // Super saw is a separate state of the oscillator and replaces the wave's name, whatever
        // the index is.
        if (isSuperSaw(oscillator))
            text = L"Super Saw";
        else
            text = oscillator == 0 ? kFirst[index] : kOthers[index];
    } else {
        char valueText[40] = {};
        formatParamValue(p, value, valueText, sizeof valueText);
        text = utf8ToUtf16(valueText);
        if (p == 183) text += L" drive";
    }
    canvas.fillRect(box, solidBrush(hot ? skinColour(20) : skinColour(19)));
    canvas.drawRect(box, pen(skinColour(18), 1.0f));
    // Below 70 units the arrow is given up: the text is centred and may use 4 units beyond the box
    // on each side.
    const bool narrow = box.width < 70.0f;
    const DesignRect textRect = narrow ? DesignRect{box.x - 4, box.y, box.width + 8, box.height}
                                       : DesignRect{box.x + 9, box.y, box.width - 22, box.height};
    // In a box 100 wide the text starts at 9 and is fitted to 71 units, so fitted text ends near
    // 80, short of the arrow that begins at 85. Changing the arrow's place means changing these
    // widths too.
    const float em = fitEm(narrow ? box.width - 2.0f : box.width - 29.0f, text.size(), 9.5f, 13.0f);
    drawText(canvas, text, textRect, em, skinColour(0), narrow ? 1 : 0, false);
    if (!narrow) {
        const float bx = box.x, by = box.y, bw = box.width;
        const DesignPoint arrow[3] = {{bx + bw - 15, by + 10}, {bx + bw - 7, by + 10}, {bx + bw - 11, by + 15}};
        canvas.fillPolygon(arrow, 3, solidBrush(skinColour(3)));
    }
}

// The button is drawn with an empty text to get its ground, then the text goes on top,
// left-aligned, with the arrow at the right. An id outside the button table is ignored before
// buttonRects is read.
void PanelImpl::paintDropdown(Canvas& canvas, int32_t id, const std::wstring& text) {
    if (id < 0 || id >= kButtonCount) return;
    drawButton(canvas, id, std::wstring(), false, true);
    const DesignRect& b = buttonRects[id];
    if (!isDirty(b)) return;
    drawText(canvas, text, {b.x + 10, b.y, b.width - 26, b.height}, fitEm(b.width - 28.0f, text.size(), 10.0f, 14.0f),
             skinColour(0), 0, false);
    const DesignPoint arrow[3] = {{b.x + b.width - 17, b.y + b.height / 2 - 3},
                                  {b.x + b.width - 8, b.y + b.height / 2 - 3},
                                  {b.x + b.width - 12.5f, b.y + b.height / 2 + 3}};
    canvas.fillPolygon(arrow, 3, solidBrush(skinColour(3)));
}

// One routine for two kinds of wheel: a centred one takes -1 to 1 and rests in the middle, the
// other takes 0 to 1 and rests at the bottom. The two halves are shaded in opposite directions to
// look round.
void PanelImpl::paintWheel(Canvas& canvas, const DesignRect& r, float value, bool centred) {
    if (!isDirty(r)) return;
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    // The gradients reach one unit past the middle, beyond the rectangle each fills, so the
    // shading has no seam there.
    canvas.fillRect({x, y, w, h / 2}, gradientBrush({0, y}, {0, y + h / 2 + 1}, skinColour(15), skinColour(20)));
    canvas.fillRect({x, y + h / 2, w, h / 2}, gradientBrush({0, y + h / 2 - 1}, {0, y + h}, skinColour(20), skinColour(15)));
    const float v = centred ? finiteClamp(value, -1.0f, 1.0f) : finiteClamp(value, 0.0f, 1.0f);
    // The 12 units taken off keep the marker 6 units from either end. With h 112 the travel is
    // 100: a centred wheel goes from y + 106 at -1 through y + 56 at 0 to y + 6 at 1, and the
    // other kind covers the same span from 0 to 1.
    const float travel = v * (h - 12.0f);
    const float t = centred ? y + h / 2 - travel / 2 : y + h - 6 - travel;
    // The ridges are counted from the marker's place t, so they move along with it as if fixed to
    // the wheel; those within 3 units of the top or bottom edge are left out.
    for (int32_t i = -10; i <= 10; ++i) {
        const float ry = t + 7.0f * static_cast<float>(i);
        if (ry > y + 3 && ry < y + h - 3) canvas.drawLine(x + 3, ry, x + w - 3, ry, pen(0x46000000u, 1.0f));
    }
    canvas.drawRect(r, pen(skinColour(18), 1.0f));
    // The rest mark lies in the 5 units left of r, so a centred wheel needs free space on that
    // side.
    if (centred) canvas.drawLine(x - 5, y + h / 2, x - 1, y + h / 2, pen(skinColour(1), 1.4f));
    canvas.fillRect({x + 2, t - 3, w - 4, 6}, solidBrush(skinColour(3)));
}

// The window pixels a dirty area repaints, in design units (what the clip holds).
static DesignRect repaintedArea(const PanelImpl& panel, const DesignRect& area) {
    // Going to whole pixels and back gives edges that lie on the pixel grid: at a scale of 1.5,
    // pixel 30 is 20 design units and pixel 31 is about 20.67.
    const PixelRect p = panel.toPixelRect(area);
    const float s = uiScale();
    return {static_cast<float>(p.x) / s, static_cast<float>(p.y) / s, static_cast<float>(p.width) / s,
            static_cast<float>(p.height) / s};
}

// The overlay frame under a partial paint, piece by piece: for each repainted
// area the frame's fill within it and the straight outline edges crossing it, each
// piece ending on the area's pixel edges, so that pieces of neighbouring areas
// meet without overlapping. They are the pixels the whole frame lays under the
// clip, at a fraction of the cost. False when a piece cannot stand for the frame:
// an area near the curved corner or a square one, two areas overlapping (the
// translucent fill would be laid twice), or two areas lying across each other
// from an outline edge both reach (each lays the whole width of that edge's line,
// so its smoothed pixels on one side would be laid twice).
bool PanelImpl::paintPageFramePieces(Canvas& canvas, float radius) {
    const DesignRect& f = pageArea;
    const float right = f.x + f.width, bottom = f.y + f.height;
    // The curved corner is treated as a box. With a radius of 22 it starts 35.2 units left of the
    // right edge and ends 28.6 below the top.
    const float cornerX = right - 1.6f * radius, cornerY = f.y + 1.3f * radius;
    // How far the outline's pixels may reach from its line: half the pen, one
    // pixel of smoothing and some to spare.
    const float reach = 2.0f;
    auto nearRow = [&](const DesignRect& a, float y) { return a.y < y + reach && a.y + a.height > y - reach; };
    auto nearColumn = [&](const DesignRect& a, float x) { return a.x < x + reach && a.x + a.width > x - reach; };
    // True when both areas reach the same outline edge and also overlap along it. An area ending
    // on the top edge and one starting there, with columns in common, are such a pair. Areas that
    // merely touch side by side are not, as the comparisons are strict.
    auto shareLine = [&](const DesignRect& a, const DesignRect& b) {
        const bool spanX = a.x < b.x + b.width && b.x < a.x + a.width;
        const bool spanY = a.y < b.y + b.height && b.y < a.y + a.height;
        for (float y : {f.y, bottom})
            if (spanX && nearRow(a, y) && nearRow(b, y)) return true;
        for (float x : {f.x, right})
            if (spanY && nearColumn(a, x) && nearColumn(b, x)) return true;
        return false;
    };
    std::vector<DesignRect> pieces;
    // Settles the whole question before anything is drawn. Returning false after a piece had been
    // laid would let the caller put the translucent frame over it a second time.
    for (const DesignRect& dirty : dirtyAreas) {
        const DesignRect a = repaintedArea(*this, dirty);
        const float ax1 = a.x + a.width, ay1 = a.y + a.height;
        // An area clear of the frame and its outline needs no piece and does not stand in the way
        // of the others.
        if (a.x >= right + reach || ax1 <= f.x - reach || a.y >= bottom + reach || ay1 <= f.y - reach) continue;
        if (ax1 > cornerX - reach && a.y < cornerY + reach) return false;
        for (const DesignPoint corner : {DesignPoint{f.x, f.y}, DesignPoint{f.x, bottom}, DesignPoint{right, bottom}})
            if (a.x < corner.x + reach && ax1 > corner.x - reach && a.y < corner.y + reach && ay1 > corner.y - reach)
                return false;
        // Comparing with the pieces accepted so far is enough: each pair is met once, when the
        // later area comes up.
        for (const DesignRect& b : pieces)
            if ((a.x < b.x + b.width && b.x < ax1 && a.y < b.y + b.height && b.y < ay1) || shareLine(a, b)) return false;
        pieces.push_back(a);
    }
    const uint32_t fill = skinColour(14), edge = skinColour(9);
    for (const DesignRect& a : pieces) {
        const float ax1 = a.x + a.width, ay1 = a.y + a.height;
        const float x0 = std::max(a.x, f.x), x1 = std::min(ax1, right);
        const float y0 = std::max(a.y, f.y), y1 = std::min(ay1, bottom);
        // An area can touch the outline's outer half without entering the frame; its intersection
        // is then empty and just the line is drawn.
        if (x1 > x0 && y1 > y0) canvas.fillRect({x0, y0, x1 - x0, y1 - y0}, solidBrush(fill));
        const bool acrossX = a.x < right && ax1 > f.x, acrossY = a.y < bottom && ay1 > f.y;
        // The line may span the full width of the area without running past the frame, because an
        // area reaching over the end of an edge it touches was turned down above as lying near a
        // corner. The same holds for the other three edges.
        if (acrossX && a.y < f.y + reach && ay1 > f.y - reach) canvas.drawLine(a.x, f.y, ax1, f.y, pen(edge, 1.6f));
        if (acrossX && a.y < bottom + reach && ay1 > bottom - reach)
            canvas.drawLine(a.x, bottom, ax1, bottom, pen(edge, 1.6f));
        if (acrossY && a.x < f.x + reach && ax1 > f.x - reach) canvas.drawLine(f.x, a.y, f.x, ay1, pen(edge, 1.6f));
        if (acrossY && a.x < right + reach && ax1 > right - reach)
            canvas.drawLine(right, a.y, right, ay1, pen(edge, 1.6f));
    }
    return true;
}

// Lays the page's ground first and the Done button and the page's controls over it; painted the
// other way round, the fill would cover them.
void PanelImpl::paintPageFrame(Canvas& canvas) {
    const float radius = 22.0f;
    // A full repaint goes straight to the whole frame. Otherwise the pieces are tried, and their
    // refusal leaves the canvas untouched, so the path can follow.
    if (isDirty(pageArea) && (repaintAll || !paintPageFramePieces(canvas, radius))) {
        std::unique_ptr<CanvasPath> frame = canvas.makePath();
        addTabFramePath(*frame, pageArea, radius);
        canvas.fillPath(*frame, solidBrush(skinColour(14)));
        canvas.drawPath(*frame, pen(skinColour(9), 1.6f));
    }
    // The pages from kPageSynth to kPageFx have no Done button.
    if (page < kPageSynth || page > kPageFx) drawButton(canvas, 43, L"Done", false, true);
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].page == page) paintControl(canvas, static_cast<int32_t>(i));
}

void PanelImpl::paintStepLength(Canvas& canvas, int32_t length) {
    const int32_t L = std::clamp(length, 1, 16);
    const float x = sequencerGrid.x, y = sequencerGrid.y, w = sequencerGrid.width, h = sequencerGrid.height;
    const float step = w / 16.0f, top = y - 20.0f, endX = x + static_cast<float>(L) * step;
    for (int32_t i = 0; i < 16; ++i)
        drawText(canvas, std::to_wstring(i + 1), {x + static_cast<float>(i) * step, top, step, 14}, 12.0f,
                 i < L ? skinColour(0) : skinColour(2), 1, i + 1 == L);
    // The tested area starts at the number row, 20 units above the grid, and goes down to the
    // grid's bottom, since the end line crosses all of it.
    if (isDirty({x, top, w, h + 20.0f})) {
        canvas.fillRect({x + 1, top + 15, w - 2, 3}, solidBrush(skinColour(21)));
        canvas.fillRect({x + 1, top + 15, endX - x - 1, 3}, solidBrush(skinColour(3)));
        canvas.fillRect({endX - 1, top, 2, h + 20}, solidBrush(skinColour(3)));
        // The handle hangs to the left of the end line and passes it by one unit, so at length 16
        // it stays practically within the grid.
        const DesignPoint handle[4] = {{endX - 17, top}, {endX + 1, top}, {endX + 1, top + 17}, {endX - 8, top + 17}};
        canvas.fillPolygon(handle, 4, solidBrush(skinColour(3)));
        // Hovered and pressed indices may be negative or outside the list, so the range is tested
        // before controls is read.
        auto isMarker = [&](int32_t item) {
            return item >= 0 && item < static_cast<int32_t>(controls.size()) && controls[item].kind == kControlLengthMarker;
        };
        const uint32_t grip = isMarker(hoveredItem) || isMarker(pressedControl) ? skinColour(0) : skinColour(4);
        canvas.drawLine(endX - 6, top + 4, endX - 6, top + 13, pen(grip, 1.4f));
        canvas.drawLine(endX - 3, top + 4, endX - 3, top + 13, pen(grip, 1.4f));
    }
    drawText(canvas, L"Length", {pageArea.x + 8, top, 48, 18}, 13.0f, skinColour(1), 1, false);
}

// The outline is centred on the star's edge, so an unfilled star reaches about half a pen width
// further out than a filled one of the same radius.
void PanelImpl::paintStar(Canvas& canvas, float cx, float cy, float radius, bool filled, uint32_t colour) {
    const std::vector<DesignPoint> points = starPoints(cx, cy, radius);
    std::unique_ptr<CanvasPath> star = canvas.makePath();
    star->addPolygon(points.data(), static_cast<int32_t>(points.size()));
    if (filled)
        canvas.fillPath(*star, solidBrush(colour));
    else
        canvas.drawPath(*star, pen(colour, 1.1f));
}
