// The wave editor of oscillators 1..3: its buttons, the instruction line, the
// Start from row, and the display with the drawn wave over a grid or the bars
// of its first 32 harmonics.
#include <algorithm>
#include <cmath>

#include "panel/draw/page_figures.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"

namespace {

// The drawn wave's fill: the orange accent at alpha 46 in every skin.
constexpr uint32_t kDrawnWaveFill = 0x2EF57E20u;

}  // namespace

void PanelImpl::paintWaveEditor(Canvas& canvas) {
    // The frame (filled only inside the dirty areas when that paints the same
    // pixels), the Done button and the page's controls.
    paintPageFrame(canvas);
    drawButton(canvas, 26, L"OSC 1", page == 0, true);
    drawButton(canvas, 27, L"OSC 2", page == 1, true);
    drawButton(canvas, 28, L"OSC 3", page == 2, true);
    drawButton(canvas, 29, L"Shape", waveView == 0, true);
    drawButton(canvas, 30, L"Harmonics", waveView == 1, true);
    drawButton(canvas, 42, L"Undo", false, !undoStack.empty());
    const DesignRect& b30 = buttonRects[30];
    drawText(canvas,
             waveView == 1 ? L"Drag across the bars to set each harmonic" : L"Drag to draw. Hold Shift for a straight line",
             {b30.x + 112.0f, b30.y, 360.0f, 28.0f}, 14.0f, skinColour(1), 0, false);
    drawText(canvas, L"Start from", {pageArea.x + 18.0f, buttonRects[31].y, 78.0f, 28.0f}, 14.0f, skinColour(1), 0, false);
    static const struct {
        int32_t id;
        const wchar_t* label;
    } shapes[] = {{31, L"Sine"},   {32, L"Triangle"}, {33, L"Saw"},       {36, L"Super Saw"}, {34, L"Square"}, {35, L"Pulse"},
                  {37, L"Smooth"}, {38, L"Normalise"}, {39, L"Invert"}, {40, L"Load..."},    {41, L"Save"}};
    for (const auto& b : shapes) drawButton(canvas, b.id, b.label, false, true);

    const DesignRect d = waveEditorArea;
    canvas.fillRect(d, solidBrush(skinColour(15)));
    if (waveView == 1) {
        const float g = d.width / 32.0f;
        for (int32_t i = 0; i < 32; ++i) {
            const float x = d.x + static_cast<float>(i) * g;
            const size_t k = static_cast<size_t>(i) + 1;
            const float level = k < harmonics.size() ? harmonicBarLevel(harmonics[k]) : 0.0f;
            const float b = level * (d.height - 22.0f);
            canvas.fillRect({x + 3.0f, d.y, g - 6.0f, d.height}, solidBrush(skinColour(16)));
            canvas.fillRect({x + 3.0f, d.y + d.height - b, g - 6.0f, b}, solidBrush(skinColour(3)));
            if (harmonicNumberShown(i + 1))
                drawText(canvas, std::to_wstring(i + 1), {x, d.y + 2.0f, g, 16.0f}, 11.0f, skinColour(1), 1, false);
        }
        return;
    }
    const CanvasPen grid = pen(skinColour(17), 1.0f);
    for (int32_t k = 1; k <= 7; ++k) {
        const float x = d.x + static_cast<float>(k) * d.width / 8.0f;
        canvas.drawLine(x, d.y, x, d.y + d.height, grid);
    }
    for (int32_t k = 1; k <= 3; ++k) {
        const float y = d.y + static_cast<float>(k) * d.height / 4.0f;
        canvas.drawLine(d.x, y, d.x + d.width, y, grid);
    }
    // Samples beyond -1..1 would paint over the buttons: the curve stays inside
    // the display (and inside the dirty areas).
    DesignPoint points[514];
    wavePoints(editedWave, d, points);
    points[512] = {d.x + d.width, d.y + d.height / 2.0f};
    points[513] = {d.x, d.y + d.height / 2.0f};
    const uint32_t saved = canvas.save();
    canvas.intersectClipRect(d);
    canvas.fillPolygon(points, 514, solidBrush(kDrawnWaveFill));
    canvas.drawLines(points, 512, pen(skinColour(3), 2.4f, true));
    canvas.restore(saved);
}
