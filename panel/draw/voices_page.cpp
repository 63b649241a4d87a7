// The voices view: for each oscillator a box in which every unison voice is a
// dot placed by pitch and stereo position and sized by loudness, over guides
// for the stack's chord notes.
#include "panel/draw/page_figures.h"
#include "panel/panel_impl.h"

// Paints one row per oscillator, with the geometry worked out by voicesBox from paramCache. That
// call fills in the guide heights, the dots and whether the oscillator can be heard; this method
// only picks colours and draws. Guides come before dots so that the dots stay on top.
void PanelImpl::paintVoicesPage(Canvas& canvas) {
    paintPageFrame(canvas);
    drawText(canvas,
             L"Each dot is one voice: pitch runs from bottom to top, stereo from left to right, and bigger dots are louder.",
             {pageArea.x + 18.0f, buttonRects[43].y, 800.0f, 28.0f}, 14.0f, skinColour(1), 0, false);
    static const wchar_t* const names[3] = {L"OSC 1", L"OSC 2", L"OSC 3"};
    for (int32_t o = 0; o < 3; ++o) {
        // Rows are 88 apart and boxes 80 high, which leaves a gap of 8.
        const float y = pageArea.y + 46.0f + 88.0f * static_cast<float>(o);
        canvas.fillRect({88.0f, y, 266.0f, 80.0f}, solidBrush(skinColour(15)));
        drawText(canvas, names[o], {pageArea.x + 8.0f, y, 62.0f, 80.0f}, 15.0f, skinColour(0), 1, true);
        VoicesBox box;
        voicesBox(paramCache, o, y, box);
        const CanvasPen guide = pen(skinColour(17), 1.0f);
        // The centre of the stereo field: 88 + 266 / 2 = 221.
        canvas.drawLine(221.0f, y, 221.0f, y + 80.0f, guide);
        for (int32_t k = 0; k < box.guideCount; ++k) canvas.drawLine(88.0f, box.guideY[k], 354.0f, box.guideY[k], guide);
        // The two colours tell main dots from second ones; in a silent oscillator both fall back
        // to colour 21.
        const CanvasBrush main = solidBrush(skinColour(box.audible ? 3 : 21));
        const CanvasBrush second = solidBrush(skinColour(box.audible ? 28 : 21));
        for (int32_t i = 0; i < box.dotCount; ++i) {
            const VoiceDot& d = box.dots[i];
            // The dot's position is its centre, so the radius is taken off to get the ellipse's
            // corner.
            canvas.fillEllipse({d.x - d.r, d.y - d.r, 2.0f * d.r, 2.0f * d.r}, d.second ? second : main);
        }
        drawText(canvas, L"L", {92.0f, y + 62.0f, 14.0f, 16.0f}, 12.0f, skinColour(1), 1, false);
        drawText(canvas, L"R", {336.0f, y + 62.0f, 14.0f, 16.0f}, 12.0f, skinColour(1), 1, false);
        // The dots of a silent oscillator are still drawn, and this line goes over them.
        if (!box.audible)
            drawText(canvas, L"Silent: raise Level to hear it", {88.0f, y + 4.0f, 266.0f, 18.0f}, 13.0f, skinColour(0), 1,
                     false);
    }
    drawText(canvas, L"All oscillators", {pageArea.x + 18.0f, pageArea.y + pageArea.height - 64.0f, 320.0f, 40.0f}, 14.0f,
             skinColour(1), 2, false);
}
