// The compressor page: the crossover strip, whether the compressor works, and
// per band its range, Solo button, transfer curve with a live dot, and the
// level and gain-change bars with their numbers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/synth.h"
#include "panel/draw/curves.h"
#include "panel/draw/display_layer.h"
#include "panel/draw/page_figures.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

namespace {

// Paints the page in two layers: what depends on settings is drawn once per band into a cached
// picture, and what follows the meters is drawn over it on each paint. paintCompressorPage does
// the frame, strip and description first, then each band whose panel is dirty. Settings come from
// paramCache, while level, gain change and solo are read from atomics in the synth.
// addCompressorMeterAreas lists the rectangles those moving parts occupy, so its numbers must be
// kept in step with the painting code.
std::wstring widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

// The formatted text is converted from UTF-8, whereas widen turns each byte into one wide
// character and suits plain ASCII only.
std::wstring valueText(int32_t p, float normalized) {
    char text[25];
    formatParamValue(p, normalized, text, sizeof text);
    return utf8ToUtf16(text);
}

// The crossover strip of the compressor page.
DesignRect compressorStripRect(const DesignRect& pageArea) {
    // Ends 84 below the top of the page area, 8 above the band panels.
    return {pageArea.x + 18.0f, pageArea.y + 50.0f, 1056.0f, 34.0f};
}

// Top-left corner of band b's panel.
DesignPoint bandPanelCorner(const DesignRect& pageArea, int32_t b) {
    // Panels start at x = 32, 390 and 748. Being 344 wide, they leave gaps of 14.
    return {32.0f + 358.0f * static_cast<float>(b), pageArea.y + 92.0f};
}

}  // namespace

void PanelImpl::addCompressorMeterAreas(int32_t b, std::vector<DesignRect>& areas) const {
    const DesignPoint corner = bandPanelCorner(pageArea, b);
    const float x = corner.x, y = corner.y;
    // The curve's box starts at (10, 30) in the panel and measures 104 by 102. The dot reaches 3.5
    // past its centre, so a margin of 4 on each side covers it even on the edge.
    areas.push_back({x + 6.0f, y + 26.0f, 112.0f, 110.0f});   // the transfer curve's box with the live dot
    // Spans 131 to 331 across and 38 to 116 down, enough for both bars, the marks that overhang
    // them and the numbers at the right.
    areas.push_back({x + 131.0f, y + 38.0f, 200.0f, 78.0f});  // the level and change rows
    const DesignRect strip = compressorStripRect(pageArea);
    StripBand bands[3];
    bandStripBands(strip.x, stripBorderX(strip, paramToPlain(85, paramCache[85])),
                   stripBorderX(strip, paramToPlain(86, paramCache[86])), strip.x + strip.width, bands);
    // A band that is not shown in the strip adds no third area. The range test comes first because
    // b indexes the array.
    if (b >= 0 && b < 3 && bands[b].shown)
        areas.push_back({bands[b].left - 0.5f, strip.y + strip.height - 7.5f, bands[b].width + 1.0f, 5.0f});
}

void PanelImpl::paintCompressorPage(Canvas& canvas) {
    paintPageFrame(canvas);
    drawButton(canvas, 61, L"Presets", false, true);
    const DesignRect strip = compressorStripRect(pageArea);
    if (isDirty(strip)) paintBandStrip(canvas, strip);
    // Besides the description, this decides the curve's colour and whether the dot, level bar and
    // numbers appear.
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
    // Maps the setting to a knee of 0 to 24, so 0.25 gives 6.
    const float knee = finiteClamp(paramCache[87], 0.0f, 1.0f) * 24.0f;
    const int32_t solo = synth->fx.compSolo.load(std::memory_order_relaxed);

    for (int32_t b = 0; b < 3; ++b) {
        const DesignPoint corner = bandPanelCorner(pageArea, b);
        const float x = corner.x, y = corner.y;
        const DesignRect panel{x, y, 344.0f, 140.0f};
        if (!isDirty(panel)) continue;  // each band's panel repaints on its own
        // Each band owns six consecutive parameters: 89 to 94, 95 to 100 and 101 to 106.
        const int32_t base = 6 * b;
        const float thr = paramToPlain(89 + base, paramCache[89 + base]);
        const float ratio = paramToPlain(90 + base, paramCache[90 + base]);
        const float upward = paramToPlain(93 + base, paramCache[93 + base]);
        const float gain = paramToPlain(94 + base, paramCache[94 + base]);
        // The clamp keeps the positions finite and the printed numbers short enough for the text
        // buffer. Level and change are separate relaxed loads, so they may come from slightly
        // different moments.
        const float level = finiteClamp(synth->fx.compLevelDb[b].load(std::memory_order_relaxed), -200.0f, 200.0f);
        const float change = finiteClamp(synth->fx.compGainDb[b].load(std::memory_order_relaxed), -200.0f, 200.0f);
        const float px = x + 10.0f, py = y + 30.0f;

        // What only the settings change: the panel, its name and range, the
        // transfer curve over -60..+12 dB with the diagonal and the threshold,
        // the bars' names and tracks. Kept as a picture while the meters move.
        auto paintSettled = [&](Canvas& c) {
            c.fillRect(panel, solidBrush(skinColour(15)));
            drawText(c, names[b], {x + 10.0f, y + 6.0f, 50.0f, 20.0f}, 15.0f, skinColour(0), 0, true);
            drawText(c, ranges[b], {x + 58.0f, y + 6.0f, 200.0f, 20.0f}, 13.0f, skinColour(1), 0, false);
            const CanvasPen frame = pen(skinColour(17), 1.0f);
            c.drawRect({px, py, 104.0f, 102.0f}, frame);
            c.drawLine(px, py + 102.0f, px + 104.0f, py, frame);
            const float tx = px + 104.0f * compressorUnit(thr);
            c.drawLine(tx, py, tx, py + 102.0f, pen(skinColour(18), 1.0f));
            DesignPoint curve[37];
            for (int32_t i = 0; i < 37; ++i) {
                // Steps of 2 dB over 72 dB need 37 points: i = 0 gives -60 and i = 36 gives +12.
                const float in = -60.0f + 2.0f * static_cast<float>(i);
                const float out = compressorTransfer(in, thr, ratio, upward, gain, knee);
                // The vertical share is turned round because y grows downwards, so louder output
                // lies higher.
                curve[i] = {px + 104.0f * compressorUnit(in), py + 102.0f * (1.0f - compressorUnit(out))};
            }
            c.drawLines(curve, 37, pen(skinColour(on ? 3 : 21), 2.0f, true));
            drawText(c, L"Level", {x + 132.0f, y + 40.0f, 100.0f, 18.0f}, 13.0f, skinColour(1), 0, false);
            drawText(c, L"Change", {x + 132.0f, y + 84.0f, 100.0f, 18.0f}, 13.0f, skinColour(1), 0, false);
            c.fillRect({x + 132.0f, y + 60.0f, 198.0f, 7.0f}, solidBrush(skinColour(21)));
            c.fillRect({x + 132.0f, y + 104.0f, 198.0f, 7.0f}, solidBrush(skinColour(21)));
        };
        uint32_t key = layerBaseKey(panel);
        // Whatever paintSettled reads must go into the key, or the old picture stays up after a
        // change. Parameter 84 is here for the curve's colour, and 85 and 86 for the range texts.
        for (int32_t p : {84, 85, 86, 87}) key = layerKey(key, paramCache[p]);
        // All six go in though the curve uses only offsets 0, 1, 4 and 5; a change to the other
        // two merely costs a redraw.
        for (int32_t k = 0; k < 6; ++k) key = layerKey(key, paramCache[89 + base + k]);
        // A new font family object changes the key, so texts drawn with the previous one are
        // replaced.
        key = layerKey(key, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(fontFamily)));
        DisplayLayer& layer = compressorBandLayers[b];
        if (!layer.bitmap || layer.key != key) {
            std::unique_ptr<Canvas> onLayer = beginLayer(canvas, layer, toPixelRect(panel), key);
            if (onLayer) {
                // Drawn whole, whatever the dirty areas of this paint are.
                const bool wasAll = repaintAll;
                repaintAll = true;
                paintSettled(*onLayer);
                // Put back at once, so the rest of this paint follows the dirty areas it began
                // with.
                repaintAll = wasAll;
            }
        }
        // If no bitmap could be had, the same drawing goes straight to the canvas. Either way it
        // fills the whole panel, so it must come before the button and the meters.
        if (layer.bitmap)
            drawLayer(canvas, layer, *this);
        else
            paintSettled(canvas);
        // Kept out of the picture because the solo state is not part of the key.
        drawButton(canvas, 63 + b, L"Solo", solo == b, true);

        // The live dot, the level and change bars over their tracks, their numbers.
        const bool live = level > -60.0f && on;
        if (live) {
            const float cx = px + 104.0f * compressorUnit(level);
            // The dot's height is the actual output: level -20, change -6 and gain 3 put it at
            // -23. It can leave the curve, which shows the settled response.
            const float cy = py + 102.0f * (1.0f - compressorUnit(level + change + gain));
            canvas.fillEllipse({cx - 3.5f, cy - 3.5f, 7.0f, 7.0f}, solidBrush(skinColour(0)));
        }
        if (on) canvas.fillRect({x + 132.0f, y + 60.0f, 198.0f * compressorUnit(level), 7.0f}, solidBrush(skinColour(28)));
        // Marks the threshold on the level track: -24 gives 198 * 36 / 72 = 99, and taking off 1
        // centres the 2-wide mark there.
        canvas.fillRect({x + 132.0f + 198.0f * (thr + 60.0f) / 72.0f - 1.0f, y + 56.0f, 2.0f, 15.0f}, solidBrush(skinColour(3)));
        // Middle of the change track, 132 + 198 / 2, from which the bar grows either way.
        const float c = x + 231.0f;
        const float reach = compressorChangeReach(change, on);
        // A negative reach moves the left edge instead of giving a negative width: -30 fills from
        // c - 30 to c.
        if (reach != 0.0f)
            canvas.fillRect({reach < 0.0f ? c + reach : c, y + 104.0f, std::fabs(reach), 7.0f}, solidBrush(skinColour(3)));
        canvas.drawLine(c, y + 100.0f, c, y + 115.0f, pen(skinColour(18), 1.0f));

        char text[32];
        if (live) {
            std::snprintf(text, sizeof text, "%.0f dB", static_cast<double>(level));
            drawText(canvas, widen(text), {x + 250.0f, y + 40.0f, 80.0f, 18.0f}, 13.0f, skinColour(0), 2, false);
        }
        if (on) {
            // Changes that would round to zero are printed as +0.0, so the sign does not flicker
            // between +0.0 and -0.0.
            std::snprintf(text, sizeof text, "%+.1f dB", std::fabs(change) < 0.05f ? 0.0 : static_cast<double>(change));
            drawText(canvas, widen(text), {x + 250.0f, y + 84.0f, 80.0f, 18.0f}, 13.0f, skinColour(0), 2, false);
        }
    }
}
