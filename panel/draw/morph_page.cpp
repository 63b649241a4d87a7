// The Morph page: the mode buttons, the recording chooser, the verdict, the
// tone picture (or the live take), the playhead, the blend captions, the
// instrument buttons and the message line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/synth.h"
#include "panel/draw/display_layer.h"
#include "panel/draw/morph_picture.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

// Paints the whole page from the panel's state and a private copy of the recording. paintMorphPage
// takes that copy under the lock, derives a safe frame count, and passes both to paintMorphView.
// The view shows either the live take or the tone picture, which goes through two caches: the
// small bitmap in morphPageCache and its stretched version in morphPictureLayer. Buttons 46 to 59
// are drawn by number, and runningJob is compared with those same numbers.
std::wstring widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

const wchar_t* const kInstrumentNames[6] = {L"Bass", L"Keys", L"Pluck", L"Lead", L"Pad", L"Drone"};

// The view: the live take while recording, else the tone picture with the
// playhead and the length.
void paintMorphView(PanelImpl& panel, Canvas& canvas, const engine::MorphSource& source, int32_t frames, int32_t m) {
    const DesignRect v = panel.morphViewArea;
    canvas.fillRect(v, solidBrush(skinColour(15)));
    if (panel.microphone) {
        // The count is read once, so the columns, their heights and the time shown agree while
        // recording goes on.
        const size_t n = std::min(panel.microphone->samplesRecorded(), kMicrophoneCapacity);
        const int16_t* samples = panel.microphone->samples();
        // Without a sample buffer no columns are drawn, but the time still is.
        const int32_t columns = samples ? liveTakeColumns(n) : 0;
        for (int32_t j = 0; j < columns; ++j) {
            // Each bar is centred vertically and leaves a gap of one unit to the next.
            const float h = liveTakeColumnHeight(samples, n, j, v.height);
            canvas.fillRect({v.x + static_cast<float>(j) * v.width / 264.0f, v.y + (v.height - h) / 2.0f,
                             v.width / 264.0f - 1.0f, h},
                            solidBrush(skinColour(3)));
        }
        char text[48];
        // The take is counted at 44100 samples a second: 88200 samples read as 2.0 s.
        std::snprintf(text, sizeof text, "Recording %.1f s of 12 s", static_cast<double>(n) / 44100.0);
        panel.drawText(canvas, widen(text), {v.x + 10.0f, v.y + 6.0f, 240.0f, 20.0f}, 14.0f, skinColour(0), 0, false);
    } else if (frames > 1) {
        // Built only when empty, with the tones and skin colours of that moment. Whatever changes
        // either must clear this cache to have a new picture drawn.
        if (!panel.morphPageCache) {
            int32_t width = 0;
            const std::vector<uint32_t> pixels =
                tonePicture(source.tone.data(), frames, skinColour(29), skinColour(30), skinColour(31), &width);
            if (width > 0) panel.morphPageCache = canvas.makeBitmapFromPixels(width, 24, pixels.data());
        }
        if (panel.morphPageCache) {
            // The stretched picture is kept at window pixels: the page repaints
            // whole while the playhead runs, and stretching is the costly part.
            auto stretch = [&](Canvas& c) {
                // c may be the window's own canvas, so its interpolation mode is put back for the
                // drawing that follows.
                const int32_t mode = c.interpolation();
                c.setInterpolation(kInterpolationHighQualityBilinear);
                c.drawBitmap(*panel.morphPageCache, v,
                             {0.0f, 0.0f, static_cast<float>(panel.morphPageCache->width()),
                              static_cast<float>(panel.morphPageCache->height())},
                             true);
                c.setInterpolation(mode);
            };
            DisplayLayer& layer = panel.morphPictureLayer;
            // The key covers the scale, skin, place and picture width but not the tones. Replacing
            // the small bitmap with another of equal width therefore also requires dropping this
            // layer.
            const uint32_t key = layerKey(layerBaseKey(v), static_cast<uint32_t>(panel.morphPageCache->width()));
            if (!layer.bitmap || layer.key != key) {
                // The layer's canvas is destroyed at the end of this block, before drawLayer reads
                // the bitmap.
                std::unique_ptr<Canvas> onLayer = beginLayer(canvas, layer, panel.toPixelRect(v), key);
                if (onLayer) stretch(*onLayer);
            }
            // If no layer could be made, the picture is stretched straight into the window:
            // slower, but the same view.
            if (layer.bitmap)
                drawLayer(canvas, layer, panel);
            else
                stretch(canvas);
        }
        // Mode 0 is Off and has no playhead.
        if (m != 0) {
            // A relaxed load is enough, as no other data is read on the strength of this value.
            const float playhead = finiteClamp(panel.synth->morphShaper.playhead.load(std::memory_order_relaxed), 0.0f, 1.0f);
            canvas.fillRect({v.x + v.width * playhead - 1.0f, v.y, 2.0f, v.height}, solidBrush(skinColour(0)));
        }
        char text[32];
        // A hundred frames make a second: 250 frames read as 2.5 s.
        std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(frames) / 100.0);
        panel.drawText(canvas, widen(text), {v.x + v.width - 70.0f, v.y + 4.0f, 62.0f, 18.0f}, 12.0f, skinColour(0), 2, false);
    }
}

}  // namespace

void PanelImpl::paintMorphPage(Canvas& canvas) {
    paintPageFrame(canvas);
    const int32_t m = morphModeIndex(paramCache[60]);
    drawButton(canvas, 46, L"Off", m == 0, true);
    drawButton(canvas, 47, L"Stab", m == 1, true);
    drawButton(canvas, 48, L"Loop", m == 2, true);

    // A private copy of the recording: the tone bytes copied, the body shared.
    engine::MorphSource source;
    {
        // Held only for the copy, so none of the drawing below keeps other users of the recording
        // waiting.
        std::lock_guard<std::mutex> lock(synth->morphSourceLock);
        source = synth->morphSource;
    }
    // Trusts neither number alone: a frameCount of 50 with 240 tone bytes gives 10 frames, and a
    // negative count gives 0. The cap of 100000 is applied before the cast to int32_t.
    const int32_t frames =
        std::clamp(source.frameCount, 0, static_cast<int32_t>(std::min<size_t>(source.tone.size() / 24, 100000)));
    // A missing body counts as no tone, and the null test must come first.
    const bool noTone = !source.body || source.body->modeCount == 0;
    const bool sustained = source.body && source.body->sustainShare > 0.5f;
    const MorphMovement movement = morphMovement(source.tone.data(), frames);
    // strnlen stops at the array's end if the name fills it without a terminator.
    const std::wstring name = utf8ToUtf16(std::string(source.name, strnlen(source.name, sizeof source.name)).c_str());

    paintDropdown(canvas, 49, name);
    drawButton(canvas, 50, L"Load file", false, true);
    // One button starts and stops the recording; its label and highlight follow whether a
    // microphone is open.
    drawButton(canvas, 51, microphone ? L"Stop" : L"Record", microphone != nullptr, true);
    const DesignRect& b51 = buttonRects[51];
    drawText(canvas, morphVerdict(noTone, sustained, movement), {b51.x + 98.0f, b51.y, 420.0f, 30.0f}, 14.0f,
             skinColour(1), 0, false);

    const DesignRect v = morphViewArea;
    // The view is left alone by partial paints elsewhere: the stretched picture is
    // the page's costliest call and the canvas cannot tell it lies outside the clip.
    if (isDirty(v)) paintMorphView(*this, canvas, source, frames, m);
    drawText(canvas, L"High", {v.x - 46.0f, v.y, 40.0f, 18.0f}, 12.0f, skinColour(1), 2, false);
    drawText(canvas, L"Low", {v.x - 46.0f, v.y + v.height - 18.0f, 40.0f, 18.0f}, 12.0f, skinColour(1), 2, false);

    drawText(canvas, L"Synth", {pageArea.x + 18.0f, 318.0f, 130.0f, 28.0f}, 17.0f, skinColour(0), 2, true);
    drawText(canvas, name, {pageArea.x + 944.0f, 318.0f, 140.0f, 28.0f}, 17.0f, skinColour(0), 0, true);

    drawText(canvas, L"Turn it into", {pageArea.x + 18.0f, buttonRects[54].y, 130.0f, 32.0f}, 14.0f, skinColour(1), 2,
             false);
    for (int32_t i = 0; i < 6; ++i) {
        const int32_t id = 54 + i;
        // The job is identified by its button, so at most one of the six shows as listening.
        const bool listening = runningJob == id;
        drawButton(canvas, id, listening ? L"Listening..." : kInstrumentNames[i], listening, true);
    }

    // The message line: a message, the part of a long file in use, or help.
    const float x = pageArea.x + 18.0f, y = pageArea.y + pageArea.height - 80.0f;
    // A message takes precedence over the Using line, and the help shows only when there is
    // neither.
    std::wstring text = morphMessage;
    bool usingLine = false;
    // Earlier and Later move the part in use, so they appear only for a long file and not during a
    // recording.
    if (!microphone && morphFileIsLong(morphFileSamples.size(), morphFileRate)) {
        drawButton(canvas, 52, L"Earlier", false, true);
        drawButton(canvas, 53, L"Later", false, true);
        if (text.empty()) {
            text = morphUsingLine(morphFileSamples.size(), morphFileRate, morphWindowStart);
            usingLine = true;
        }
    }
    if (!text.empty()) {
        // Messages get the accent colour also used for active buttons; the Using line gets the
        // quieter caption colour.
        drawText(canvas, text, {x, y, 500.0f, 34.0f}, 14.0f, skinColour(usingLine ? 1 : 3), 0, false);
    } else {
        drawText(canvas, L"Slide from the synth towards the recording, or let one click", {x, y + 4.0f, 500.0f, 20.0f},
                 14.0f, skinColour(1), 0, false);
        drawText(canvas, L"build a finished sound around it. Any WAV or MP3 will do:", {x, y + 24.0f, 500.0f, 20.0f},
                 14.0f, skinColour(1), 0, false);
        drawText(canvas, L"drop one on the window, or record up to 12 seconds.", {x, y + 44.0f, 500.0f, 20.0f}, 14.0f,
                 skinColour(1), 0, false);
    }
    // The copy's body reference goes with `source`.
}
