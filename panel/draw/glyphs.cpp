// The small drawing pieces shared by the header, the strips and the pages: the
// panel button, the six-dot drag grip, the single-cycle wave plot and the logo.
#include <vector>

#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"

// Draws small shared pieces straight onto the canvas given, with colours from the current skin.
// Buttons take their place from buttonRects and are skipped when outside the dirty areas, so the
// rectangles must be laid out before painting. An active button's colours win over hover, and a
// disabled one shows no hover. The wave plot and the logo build their outlines first and then fill
// them.
void PanelImpl::drawButton(Canvas& canvas, int32_t id, const std::wstring& label, bool active, bool enabled) {
    if (id < 0 || id >= kButtonCount) return;
    const DesignRect& r = buttonRects[id];
    if (!isDirty(r)) return;
    uint32_t fill = skinColour(19);
    if (active)
        fill = skinColour(3);
    else if (enabled && hoveredItem == kItemButton + id)
        fill = skinColour(20);
    canvas.fillRect(r, solidBrush(fill));
    canvas.drawRect(r, pen(active ? skinColour(3) : skinColour(18), 1.0f));
    const uint32_t text = active ? skinColour(4) : (enabled ? skinColour(0) : skinColour(2));
    drawText(canvas, label, r, 14.0f, text, 1, active);
}

void PanelImpl::drawDots(Canvas& canvas, float x, float y, bool highlighted) {
    const CanvasBrush brush = solidBrush(highlighted ? skinColour(3) : skinColour(1));
    // Three rows of two dots, 4 units apart and 2.4 wide, cover 6.4 by 10.4 units from x, y.
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 2; ++column)
            canvas.fillEllipse({x + 4.0f * static_cast<float>(column), y + 4.0f * static_cast<float>(row), 2.4f, 2.4f},
                               brush);
}

void PanelImpl::drawWave(Canvas& canvas, const float* samples, const DesignRect& r, float lineWidth) {
    std::vector<DesignPoint> points = wavePlotPoints(samples, r);
    // Counted before the two centre-line points are added: the fill needs them to close its shape,
    // but the stroked line must stop at the curve's end.
    const size_t curve = points.size();
    // Right end first, then left, so the outline runs back under the curve without crossing
    // itself.
    points.push_back({r.x + r.width, r.y + r.height / 2.0f});
    points.push_back({r.x, r.y + r.height / 2.0f});
    canvas.fillPolygon(points.data(), static_cast<int32_t>(points.size()), solidBrush(kWaveFill));
    canvas.drawLines(points.data(), static_cast<int32_t>(curve), pen(skinColour(3), lineWidth, true));
}

void PanelImpl::paintLogo(Canvas& canvas) {
    // The font family is chosen on first use, and without one no logo is drawn.
    if (!fontFamily) chooseFontFamily(canvas);
    if (!fontFamily) return;
    std::unique_ptr<CanvasFormat> format(canvas.makeTypographicFormat());
    if (!format) return;
    const bool bold = fontFamily->hasBold();
    std::unique_ptr<CanvasPath> first = canvas.makePath();
    std::unique_ptr<CanvasPath> second = canvas.makePath();
    first->addString(L"Korval", *fontFamily, bold, 42.0f, {0.0f, 0.0f}, *format);
    second->addString(L"ZYN", *fontFamily, bold, 42.0f, {0.0f, 0.0f}, *format);
    // Both boxes are measured before the transforms, because the offsets below cancel the
    // untransformed positions.
    const DesignRect b1 = first->bounds();
    const DesignRect b2 = second->bounds();
    // Both words use b2.y for the vertical shift, which keeps them on one baseline.
    first->transform(1.0f, 0.0f, -0.16f, 1.0f, 32.0f - b1.x, 14.0f - b2.y);
    // 37 is the first word's left position of 32 plus a gap of 5.
    second->transform(1.0f, 0.0f, -0.16f, 1.0f, b1.width + 37.0f - b2.x, 14.0f - b2.y);
    canvas.fillPath(*first, solidBrush(skinColour(32)));
    canvas.fillPath(*second, solidBrush(skinColour(3)));
    // Measured again after the slant and shift, so the underline follows the word where it now
    // stands.
    const DesignRect b3 = second->bounds();
    std::unique_ptr<CanvasPath> underline = canvas.makePath();
    addSawtoothPath(*underline, b3.x - 2.0f, b2.height + 17.0f, b3.width + 2.0f, 9, 7.0f);
    canvas.fillPath(*underline, solidBrush(skinColour(3)));
}
