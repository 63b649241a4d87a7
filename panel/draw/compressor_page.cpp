// The compressor page: the crossover strip, whether the compressor works, and
// per band its range, Solo button, transfer curve with a live dot, and the
// level and gain-change bars with their numbers.
#include <cmath>
#include <cstdio>

#include "engine/synth.h"
#include "panel/draw/page_figures.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

namespace {

std::wstring widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

std::wstring valueText(int32_t p, float normalized) {
    char text[25];
    formatParamValue(p, normalized, text, sizeof text);
    return utf8ToUtf16(text);
}

}  // namespace

void PanelImpl::paintCompressorPage(Canvas& canvas) {
    paintPageFrame(canvas);
    drawButton(canvas, 61, L"Presets", false, true);
    const DesignRect strip{pageArea.x + 18.0f, pageArea.y + 50.0f, 1056.0f, 34.0f};
    if (isDirty(strip)) paintBandStrip(canvas, strip);
    const bool on = paramCache[84] > 0.0f;
    const DesignRect description{pageArea.x + 124.0f, buttonRects[61].y, 780.0f, 28.0f};
    if (on)
        drawText(canvas,
                 L"Holds back loud lows, mids and highs separately. Drag the two orange borders to choose where the bands meet.",
                 description, 14.0f, skinColour(1), 0, false);
    else
        drawText(canvas, L"The compressor is off. Raise Mix or pick a preset.", description, 14.0f, skinColour(3), 0, false);

    const std::wstring low = valueText(85, paramCache[85]), high = valueText(86, paramCache[86]);
    const std::wstring ranges[3] = {L"below " + low, low + L" to " + high, L"above " + high};
    static const wchar_t* const names[3] = {L"LOW", L"MID", L"HIGH"};
    const float knee = finiteClamp(paramCache[87], 0.0f, 1.0f) * 24.0f;
    const int32_t solo = synth->fx.compSolo.load(std::memory_order_relaxed);

    for (int32_t b = 0; b < 3; ++b) {
        const float x = 32.0f + 358.0f * static_cast<float>(b), y = pageArea.y + 92.0f;
        if (!isDirty({x, y, 344.0f, 140.0f})) continue;  // each band's panel repaints on its own
        const int32_t base = 6 * b;
        const float thr = paramToPlain(89 + base, paramCache[89 + base]);
        const float ratio = paramToPlain(90 + base, paramCache[90 + base]);
        const float upward = paramToPlain(93 + base, paramCache[93 + base]);
        const float gain = paramToPlain(94 + base, paramCache[94 + base]);
        const float level = finiteClamp(synth->fx.compLevelDb[b].load(std::memory_order_relaxed), -200.0f, 200.0f);
        const float change = finiteClamp(synth->fx.compGainDb[b].load(std::memory_order_relaxed), -200.0f, 200.0f);

        canvas.fillRect({x, y, 344.0f, 140.0f}, solidBrush(skinColour(15)));
        drawText(canvas, names[b], {x + 10.0f, y + 6.0f, 50.0f, 20.0f}, 15.0f, skinColour(0), 0, true);
        drawText(canvas, ranges[b], {x + 58.0f, y + 6.0f, 200.0f, 20.0f}, 13.0f, skinColour(1), 0, false);
        drawButton(canvas, 63 + b, L"Solo", solo == b, true);

        // The transfer curve over -60..+12 dB with the diagonal and the threshold.
        const float px = x + 10.0f, py = y + 30.0f;
        const CanvasPen frame = pen(skinColour(17), 1.0f);
        canvas.drawRect({px, py, 104.0f, 102.0f}, frame);
        canvas.drawLine(px, py + 102.0f, px + 104.0f, py, frame);
        const float tx = px + 104.0f * compressorUnit(thr);
        canvas.drawLine(tx, py, tx, py + 102.0f, pen(skinColour(18), 1.0f));
        DesignPoint curve[37];
        for (int32_t i = 0; i < 37; ++i) {
            const float in = -60.0f + 2.0f * static_cast<float>(i);
            const float out = compressorTransfer(in, thr, ratio, upward, gain, knee);
            curve[i] = {px + 104.0f * compressorUnit(in), py + 102.0f * (1.0f - compressorUnit(out))};
        }
        canvas.drawLines(curve, 37, pen(skinColour(on ? 3 : 21), 2.0f, true));
        const bool live = level > -60.0f && on;
        if (live) {
            const float cx = px + 104.0f * compressorUnit(level);
            const float cy = py + 102.0f * (1.0f - compressorUnit(level + change + gain));
            canvas.fillEllipse({cx - 3.5f, cy - 3.5f, 7.0f, 7.0f}, solidBrush(skinColour(0)));
        }

        // Level and change bars.
        drawText(canvas, L"Level", {x + 132.0f, y + 40.0f, 100.0f, 18.0f}, 13.0f, skinColour(1), 0, false);
        drawText(canvas, L"Change", {x + 132.0f, y + 84.0f, 100.0f, 18.0f}, 13.0f, skinColour(1), 0, false);
        canvas.fillRect({x + 132.0f, y + 60.0f, 198.0f, 7.0f}, solidBrush(skinColour(21)));
        canvas.fillRect({x + 132.0f, y + 104.0f, 198.0f, 7.0f}, solidBrush(skinColour(21)));
        if (on) canvas.fillRect({x + 132.0f, y + 60.0f, 198.0f * compressorUnit(level), 7.0f}, solidBrush(skinColour(28)));
        canvas.fillRect({x + 132.0f + 198.0f * (thr + 60.0f) / 72.0f - 1.0f, y + 56.0f, 2.0f, 15.0f}, solidBrush(skinColour(3)));
        const float c = x + 231.0f;
        const float reach = compressorChangeReach(change, on);
        if (reach != 0.0f)
            canvas.fillRect({reach < 0.0f ? c + reach : c, y + 104.0f, std::fabs(reach), 7.0f}, solidBrush(skinColour(3)));
        canvas.drawLine(c, y + 100.0f, c, y + 115.0f, pen(skinColour(18), 1.0f));

        char text[32];
        if (live) {
            std::snprintf(text, sizeof text, "%.0f dB", static_cast<double>(level));
            drawText(canvas, widen(text), {x + 250.0f, y + 40.0f, 80.0f, 18.0f}, 13.0f, skinColour(0), 2, false);
        }
        if (on) {
            std::snprintf(text, sizeof text, "%+.1f dB", std::fabs(change) < 0.05f ? 0.0 : static_cast<double>(change));
            drawText(canvas, widen(text), {x + 250.0f, y + 84.0f, 80.0f, 18.0f}, 13.0f, skinColour(0), 2, false);
        }
    }
}
