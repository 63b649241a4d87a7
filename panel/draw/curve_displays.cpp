// The EQ graph (grid, live spectrum, response curve, the six points) and the
// compressor's crossover strip with its band meters and draggable borders.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/synth.h"
#include "panel/draw/curves.h"
#include "panel/draw/display_layer.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

namespace {

// Turns each byte into one wide character, which is right for plain ASCII such as the formatted
// decibel text; UTF-8 needs utf8ToUtf16.
std::wstring widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

}  // namespace

namespace {

// The smallest rectangle holding both. A rectangle of zero size counts as a point, which is how
// the curve's bounds are gathered.
DesignRect unite(const DesignRect& a, const DesignRect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Paints in three levels that must keep their order: grid, spectrum, then curve and points. Each
// kept picture has a key made from what it depends on, and is drawn anew when the key differs. If
// no picture can be had, the same painter draws straight to the canvas.
void PanelImpl::paintEqGraph(Canvas& canvas) {
    const DesignRect g = eqGraph;
    // Everything but the analyser stays as it is between changes of the sound,
    // so the grid below it and the curve with its points above it are kept as
    // pictures: a spectrum update draws three things.
    const uint32_t base = layerBaseKey(g);
    if (!eqGridLayer.bitmap || eqGridLayer.key != base) {
        const DesignRect area{g.x - 2.0f, g.y - 2.0f, g.width + 4.0f, g.height + 4.0f};
        std::unique_ptr<Canvas> on = beginLayer(canvas, eqGridLayer, toPixelRect(area), base);
        if (on) paintEqGrid(*on);
    }
    if (eqGridLayer.bitmap)
        drawLayer(canvas, eqGridLayer, *this);
    else
        paintEqGrid(canvas);

    if (!spectrumSilent) {
        DesignPoint polygon[77];
        spectrumPolygon(spectrumBands, g, polygon);
        canvas.fillPolygon(polygon, 77, solidBrush(withAlpha(skinColour(28), 0x46)));
    }

    // Indexed by parameter number, so the EQ helpers can look values up directly; entries outside
    // 157 to 169 stay zero.
    float plain[185] = {};
    for (int32_t p = 157; p <= 169; ++p) plain[p] = paramToPlain(p, paramCache[p]);
    const float rate = static_cast<float>(synth->control.sampleRate);
    const int32_t selected = std::clamp(selectedEqPoint, 0, 5);
    // Whatever changes the curve picture must go into this key: sample rate, selected point, the
    // thirteen EQ values and the font used for the point numbers. An input left out would leave an
    // old picture on screen.
    uint32_t key = layerKey(layerKey(base, rate), static_cast<uint32_t>(selected));
    for (int32_t p = 157; p <= 169; ++p) key = layerKey(key, plain[p]);
    key = layerKey(key, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fontFamily)));
    if (!eqCurveLayer.bitmap || eqCurveLayer.key != key) {
        // The picture covers what it holds (the curve, the points, which may stand
        // outside the graph, and the off message), so copying it touches few pixels.
        const bool eqOn = plain[157] > 0.5f;
        DesignPoint response[151];
        eqResponsePoints(plain, rate, g, response);
        // The bounds start as a point on the curve, or at the graph's corner if the first value is
        // not finite. The loop skips such values as well, since one of them could spoil the whole
        // rectangle.
        DesignRect area{g.x, std::isfinite(response[0].y) ? response[0].y : g.y, 0.0f, 0.0f};
        for (const DesignPoint& q : response)
            if (std::isfinite(q.x) && std::isfinite(q.y)) area = unite(area, {q.x, q.y, 0.0f, 0.0f});
        area = {area.x - 3.0f, area.y - 3.0f, area.width + 6.0f, area.height + 6.0f};
        if (!eqOn) area = unite(area, {g.x - 1.0f, g.y + 5.0f, g.width + 2.0f, 20.0f});
        for (int32_t j = 0; j < 6; ++j) {
            const float x = finiteClamp(eqPointX(j), g.x, g.x + g.width);
            // The same limits as in paintEqCurve; if they differed, a point could be drawn outside
            // its picture and be cut off. The 11 units round it hold the selected radius of 8 and
            // its ring.
            const float y = finiteClamp(eqPointY(j), g.y - g.height, g.y + 2.0f * g.height);
            area = unite(area, {x - 11.0f, y - 11.0f, 22.0f, 22.0f});
        }
        std::unique_ptr<Canvas> on = beginLayer(canvas, eqCurveLayer, toPixelRect(area), key);
        if (on) {
            // Drawn whole, whatever the dirty areas of this paint are.
            const bool wasAll = repaintAll;
            // The drawing helpers may skip what lies outside the dirty areas, and a skipped part
            // would be missing from the kept picture later. The flag is put back at once, as the
            // rest of this paint depends on it.
            repaintAll = true;
            paintEqCurve(*on, plain, rate, selected);
            repaintAll = wasAll;
        }
    }
    if (eqCurveLayer.bitmap)
        drawLayer(canvas, eqCurveLayer, *this);
    else
        paintEqCurve(canvas, plain, rate, selected);
    drawText(canvas, kEqPoints[selected].name, {641.0f, g.y + 74.0f, 73.0f, 24.0f}, 13.0f, skinColour(0), 1, true);
}

void PanelImpl::paintEqGrid(Canvas& canvas) {
    const DesignRect g = eqGraph;
    const float mid = g.y + g.height / 2.0f;
    // Ten units are kept free above and below. A graph 200 high has a span of 90, so the two side
    // lines lie 60 units from the middle.
    const float span = g.height / 2.0f - 10.0f;
    canvas.fillRect(g, solidBrush(skinColour(15)));
    const CanvasPen grid = pen(skinColour(17), 1.0f);
    for (float f : kGridFrequencies) {
        const float x = frequencyAxisX(g.x, g.width, f);
        canvas.drawLine(x, g.y, x, g.y + g.height, grid);
    }
    canvas.drawLine(g.x, mid + span * 2.0f / 3.0f, g.x + g.width, mid + span * 2.0f / 3.0f, grid);
    canvas.drawLine(g.x, mid - span * 2.0f / 3.0f, g.x + g.width, mid - span * 2.0f / 3.0f, grid);
    canvas.drawLine(g.x, mid, g.x + g.width, mid, pen(skinColour(18), 1.0f));
}

// Called for the kept picture and, as a fallback, for the canvas itself, so it takes its values as
// arguments instead of working them out again.
void PanelImpl::paintEqCurve(Canvas& canvas, const float* plain, float rate, int32_t selected) {
    const DesignRect g = eqGraph;
    // The response of the band settings, drawn whatever the EQ switch says.
    const bool eqOn = plain[157] > 0.5f;
    DesignPoint response[151];
    eqResponsePoints(plain, rate, g, response);
    canvas.drawLines(response, 151, pen(skinColour(eqOn ? 3 : 2), 2.2f, true));

    for (int32_t j = 0; j < 6; ++j) {
        const bool lit = eqPointLit(j, plain, eqOn);
        // A point may stand up to one graph height above or below the graph, but not beside it.
        const float x = finiteClamp(eqPointX(j), g.x, g.x + g.width);
        const float y = finiteClamp(eqPointY(j), g.y - g.height, g.y + 2.0f * g.height);
        const float r = j == selected ? 8.0f : 6.5f;
        canvas.fillEllipse({x - r, y - r, 2.0f * r, 2.0f * r}, solidBrush(skinColour(lit ? 3 : 21)));
        if (j == selected) canvas.drawEllipse({x - r, y - r, 2.0f * r, 2.0f * r}, pen(skinColour(0), 1.6f));
        // Adding j to the digit 1 gives "1" to "6"; the zero ends the string.
        const wchar_t number[2] = {static_cast<wchar_t>(L'1' + j), 0};
        drawText(canvas, number, {x - 8.0f, y - 8.0f, 16.0f, 16.0f}, 10.5f, skinColour(lit ? 4 : 0), 1, true);
    }
    if (!eqOn)
        drawText(canvas, L"Off: click EQ in the signal path", {g.x, g.y + 6.0f, g.width, 18.0f}, 13.0f, skinColour(3), 1,
                 false);
}

// Serves a tall and a low style, divided at 50 units of height. The ground is kept as a picture,
// while meters, names and borders are drawn afresh on top of it.
void PanelImpl::paintBandStrip(Canvas& canvas, const DesignRect& r) {
    const bool on = paramCache[84] > 0.0f;
    const bool tall = r.height > 50.0f;
    auto borderX = [&](int32_t p) { return stripBorderX(r, paramToPlain(p, paramCache[p])); };
    // The two borders fix the bands, so they come before bandStripBands and are also part of the
    // ground's key: moving one redraws the meter tracks.
    const float b1 = borderX(85), b2 = borderX(86);
    const float meterOffset = tall ? 12.0f : 7.0f;
    const float meterHeight = tall ? 6.0f : 4.0f;
    const float labelTop = tall ? r.y + 10.0f : r.y + 2.0f;
    const float labelEm = tall ? 15.0f : 13.0f;
    const bool dbTexts = tall && on;
    StripBand bands[3];
    bandStripBands(r.x, b1, b2, r.x + r.width, bands);
    const float meterY = r.y + r.height - meterOffset;
    // The strip's ground, frequency grid and the meters' tracks, kept as a
    // picture (one per style) while the meters move.
    auto paintGround = [&](Canvas& c) {
        c.fillRect(r, solidBrush(skinColour(15)));
        for (float f : kGridFrequencies) {
            const float x = frequencyAxisX(r.x, r.width, f);
            c.drawLine(x, r.y, x, r.y + r.height, pen(skinColour(17), 1.0f));
        }
        for (int32_t i = 0; i < 3 && on; ++i)
            if (bands[i].shown)
                c.fillRect({bands[i].left, meterY, bands[i].width, meterHeight}, solidBrush(skinColour(21)));
    };
    // Each style has its own picture; sharing one would make the two styles replace each other's
    // at every paint.
    DisplayLayer& ground = bandStripLayers[tall ? 1 : 0];
    const uint32_t key = layerKey(layerKey(layerKey(layerBaseKey(r), on ? 1u : 0u), b1), b2);
    if (!ground.bitmap || ground.key != key) {
        std::unique_ptr<Canvas> onLayer =
            beginLayer(canvas, ground, toPixelRect({r.x - 1.0f, r.y - 1.0f, r.width + 2.0f, r.height + 2.0f}), key);
        if (onLayer) paintGround(*onLayer);
    }
    if (ground.bitmap)
        drawLayer(canvas, ground, *this);
    else
        paintGround(canvas);
    static const wchar_t* const names[3] = {L"Low", L"Mid", L"High"};
    for (int32_t i = 0; i < 3; ++i) {
        const StripBand& b = bands[i];
        if (!b.shown) continue;
        float change = synth->fx.compGainDb[i].load(std::memory_order_relaxed);
        // NaN would pass through the width arithmetic and the text, so it is taken as no change.
        if (std::isnan(change)) change = 0.0f;
        if (on) {
            const float y = meterY;
            // The level grows from the band's left end and the gain change from its right end,
            // drawn over it. In a band 100 wide, a gain share of 0.2 covers the last 20 units.
            const float level = b.width * compLevelShare(synth->fx.compLevelDb[i].load(std::memory_order_relaxed));
            canvas.fillRect({b.left, y, level, meterHeight}, solidBrush(skinColour(28)));
            if (std::fabs(change) > 0.1f) {
                const float gain = b.width * compGainShare(change);
                canvas.fillRect({b.left + b.width - gain, y, gain, meterHeight}, solidBrush(skinColour(3)));
            }
        }
        drawText(canvas, names[i], {b.left - 4.0f, labelTop, b.width + 8.0f, 20.0f}, labelEm, skinColour(on ? 0 : 1), 1,
                 true);
        if (b.width > 44.0f && dbTexts) {
            char text[32];
            // Changes under 0.05 are written as plain zero, so -0.03 shows "+0.0 dB" and not "-0.0
            // dB". The limits of 999 keep the text short enough for the buffer.
            std::snprintf(text, sizeof text, "%+.1f dB", std::fabs(change) < 0.05f ? 0.0 : finiteClamp(change, -999.0f, 999.0f));
            drawText(canvas, widen(text), {b.left - 4.0f, r.y + 32.0f, b.width + 8.0f, 18.0f}, 12.5f, skinColour(1), 1,
                     false);
        }
    }

    // The borders: a line with a tab; the one held or under the pointer shows its value.
    int32_t pointed = pressedControl;
    // A pressed control takes precedence, so while a border is dragged its value stays shown even
    // if the pointer passes over something else.
    if (pointed < 0 && hoveredItem >= 0 && hoveredItem < static_cast<int32_t>(controls.size())) pointed = hoveredItem;
    const int32_t params[2] = {85, 86};
    const float xs[2] = {b1, b2};
    for (int32_t k = 0; k < 2; ++k) {
        const float x = xs[k];
        // pressedControl has not been checked against the list up to here, so the range test must
        // precede the read of controls.
        const bool active = pointed >= 0 && pointed < static_cast<int32_t>(controls.size()) &&
                            controls[pointed].kind == kControlCrossover && controls[pointed].param == params[k];
        const uint32_t colour = skinColour(active ? 0 : 3);
        canvas.drawLine(x, r.y, x, r.y + r.height, pen(colour, 2.0f));
        const DesignPoint tab[4] = {{x - 6.0f, r.y - 1.0f}, {x + 6.0f, r.y - 1.0f}, {x + 1.0f, r.y + 9.0f}, {x - 1.0f, r.y + 9.0f}};
        canvas.fillPolygon(tab, 4, solidBrush(colour));
        if (active) {
            // The left edge is worked out from the border and the strip's extent; the box itself
            // is 58 by 18 units, centred on the strip's height.
            const float left = borderValueBoxLeft(x, r.x, r.width);
            const DesignRect valueBox{left, r.y + r.height / 2.0f - 9.0f, 58.0f, 18.0f};
            canvas.fillRect(valueBox, solidBrush(skinColour(19)));
            char text[25];
            formatParamValue(params[k], paramCache[params[k]], text, sizeof text);
            drawText(canvas, utf8ToUtf16(text), valueBox, 12.5f, skinColour(0), 1, false);
        }
    }
}
