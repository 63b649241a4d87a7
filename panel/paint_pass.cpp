// The editor's whole paint pass: the cached static background, then the section
// titles, the Synth page, the header, both strips, the meters, the hint line and
// the current page, only within the dirty areas unless everything is due.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "design/wave_cycles.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_tags.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

// Each paint finds what changed, copies the cached background over those areas, clips to them and
// draws the live parts on top in a fixed order. paintPanel drives this, and the other PanelImpl
// methods each draw one layer, many testing isDirty first to skip work. They share dirtyAreas and
// repaintAll, which must stay intact until the last layer is drawn and the changed rectangle is
// computed. At the end, hashes of what was shown are stored for the next comparison, and the
// changed pixels are returned to the caller.
uint32_t floatBits(float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Edges count as inside, so two equal rectangles contain each other; dropContainedAreas has to
// break that tie.
bool contains(const DesignRect& outer, const DesignRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Compacts the vector in place, keeping the order. Overwriting early slots is harmless, because
// kept never passes i and a dropped area's container also covers whatever the dropped one covered.
// A non-empty list keeps at least one area, which paintPanel relies on when it reads
// dirtyAreas[0].
void dropContainedAreas(std::vector<DesignRect>& areas) {
    size_t kept = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        bool inside = false;
        for (size_t j = 0; j < areas.size() && !inside; ++j) {
            if (j == i || !contains(areas[j], areas[i])) continue;
            // Of two equal areas the first stays.
            inside = !contains(areas[i], areas[j]) || j < i;
        }
        if (!inside) areas[kept++] = areas[i];
    }
    areas.resize(kept);
}

}  // namespace

PixelRect PanelImpl::paintPanel(Canvas& canvas, bool full) {
    // 1. The font family.
    if (!fontFamily) chooseFontFamily(canvas);
    // 2. What changed.
    if (collectDirtyAreas() || full) {
        // collectDirtyAreas stands first in the test, so it runs even when full is set. Single
        // areas lose their meaning once everything is due.
        repaintAll = true;
        dirtyAreas.clear();
    } else if (!repaintAll && dirtyAreas.empty()) {
        return {};
    }
    // An area inside another (both meters report the same one) repaints nothing
    // more: it is dropped, so its pixels are restored and clipped once.
    if (!repaintAll) dropContainedAreas(dirtyAreas);
    const float scale = uiScale();
    const int32_t width = static_cast<int32_t>(std::lround(kDesignWidth * scale));
    const int32_t height =
        static_cast<int32_t>(std::lround((keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * scale));
    // A graphics object kept from an earlier paint may still carry its transform.
    canvas.resetTransform();
    // 3. The static background, made when missing. When no bitmap can be had it
    // is drawn straight into the target below.
    if (background && (background->width() != width || background->height() != height)) dropBackground();
    // The size test above catches a new scale or a toggled keyboard. It cannot notice a changed
    // skin or home page, which paintBackground also reads, so such a change needs its own
    // dropBackground.
    if (!background) {
        background = canvas.makeBitmap(width, height);
        if (background) {
            std::unique_ptr<Canvas> onBitmap = canvas.canvasOn(*background);
            if (onBitmap) {
                setupGraphics(*onBitmap);
                paintBackground(*onBitmap);
            } else {
                // Without a canvas the bitmap holds no picture. Dropping it keeps an unpainted
                // bitmap from being copied, and sends this paint down the direct route.
                dropBackground();
            }
        }
    }
    // 4. Copy it.
    if (background) {
        const int32_t interpolation = canvas.interpolation();
        // The copy replaces target pixels instead of blending over the previous paint. Source and
        // destination rectangles are equal, and nearest sampling keeps them pixel for pixel. It
        // runs in device pixels, so setupGraphics has to wait until afterwards.
        canvas.setCompositingCopy(true);
        canvas.setInterpolation(kInterpolationNearest);
        if (repaintAll) {
            const DesignRect all{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
            canvas.drawBitmap(*background, all, all, false);
        } else {
            for (const DesignRect& area : dirtyAreas) {
                const PixelRect p = toPixelRect(area);
                const DesignRect r{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.width),
                                   static_cast<float>(p.height)};
                canvas.drawBitmap(*background, r, r, false);
            }
        }
        canvas.setCompositingCopy(false);
        canvas.setInterpolation(interpolation);
        setupGraphics(canvas);
    } else {
        setupGraphics(canvas);
    }
    // 5. The clip.
    if (!repaintAll) {
        std::vector<DesignRect> clip;
        clip.reserve(dirtyAreas.size());
        for (const DesignRect& area : dirtyAreas) {
            // The same pixel rectangle that was restored is turned back into design units, so clip
            // and copy cover the same pixels. At scale 1.5, a pixel rectangle with x 24 and width
            // 300 becomes x 16 and width 200.
            const PixelRect p = toPixelRect(area);
            clip.push_back({static_cast<float>(p.x) / scale, static_cast<float>(p.y) / scale,
                            static_cast<float>(p.width) / scale, static_cast<float>(p.height) / scale});
        }
        canvas.setClipRects(clip);
    }
    // Drawn after the clip is set, so without a bitmap the background still touches just the dirty
    // areas. It must come before every other layer, or it would cover them.
    if (!background) paintBackground(canvas);
    // 6. .. 16.
    paintSectionTitles(canvas);
    // Skipped while an overlay page is open over the Synth page, when homePage is still kPageSynth
    // but page is not.
    if (homePage == kPageSynth && page == kPageSynth) paintSynthPage(canvas);
    paintHeader(canvas);
    paintNewSoundStrip(canvas);
    // 12. Keyboard toggle.
    {
        const DesignRect& b = buttonRects[81];
        // The button is drawn without a label because the text needs a narrower box, which leaves
        // room for the arrow on the right. The arrow points up while the keyboard is shown and
        // down while it is hidden.
        drawButton(canvas, 81, std::wstring(), false, true);
        drawText(canvas, L"Keyboard", {b.x + 6.0f, b.y, b.width - 22.0f, b.height}, 13.0f, skinColour(0), 1, false);
        if (isDirty(b)) {
            const float x0 = b.x + b.width - 14.0f, cy = b.y + b.height / 2.0f;
            const DesignPoint up[3] = {{x0 - 5.0f, cy + 3.0f}, {x0 + 5.0f, cy + 3.0f}, {x0, cy - 3.0f}};
            const DesignPoint down[3] = {{x0 - 5.0f, cy - 3.0f}, {x0 + 5.0f, cy - 3.0f}, {x0, cy + 3.0f}};
            canvas.fillPolygon(keyboardShown ? up : down, 3, solidBrush(skinColour(3)));
        }
    }
    if (keyboardShown) paintKeyboardStrip(canvas);
    paintMeters(canvas);
    paintHintLine(canvas);
    paintCurrentPage(canvas);
    if (!repaintAll) canvas.resetClip();

    // 17. What was painted, for the next comparison.
    controlHashes.resize(controls.size());
    // These five parameters enter every control's hash, so one of them crossing its threshold
    // changes all the hashes at once. Movement on the same side of the threshold does not:
    // parameter 142 going from 0.2 to 0.3 leaves its bit set. Parameter 157 counts when it is
    // below one half.
    uint32_t common = 0;
    if (paramCache[142] > 0.0f) common += 8;
    if (paramCache[157] < 0.5f) common += 16;
    if (paramCache[68] > 0.0f) common += 32;
    if (paramCache[144] > 0.0f) common += 64;
    if (paramCache[151] > 0.0f) common += 128;
    for (size_t i = 0; i < controls.size(); ++i) {
        const int32_t p = controls[i].param;
        uint32_t flags = common;
        // The low three bits belong to the single control. A pressed and hovered control with
        // parameter 142 above zero, and no other condition met, has flags 1 + 2 + 8 = 11.
        if (pressedControl == static_cast<int32_t>(i)) flags += 1;
        if (hoveredItem == static_cast<int32_t>(i)) flags += 2;
        if (isControlDimmed(p)) flags += 4;
        // The float's bits are hashed, so the smallest change of value counts. Unsigned arithmetic
        // wraps, and multiplying by an odd number loses nothing in 32 bits: with equal flags, two
        // different bit patterns give different hashes. Code that compares against these must
        // build the flags and the hash the same way.
        controlHashes[i] = (flags ^ ((floatBits(paramCache[p]) ^ 0x811c9dc5u) * 16777619u)) * 16777619u;
    }
    shownHeaderHash = headerHash();
    shownHintHash = hintHash();
    // 18. The changed pixels.
    PixelRect changed;
    if (repaintAll) {
        changed = {0, 0, width, height};
    } else {
        // One box around all the areas; the list is not empty here, since an empty one returned
        // early. Areas {10, 10, 20, 20} and {100, 50, 30, 10} give {10, 10, 120, 50}.
        float x0 = dirtyAreas[0].x, y0 = dirtyAreas[0].y;
        float x1 = x0 + dirtyAreas[0].width, y1 = y0 + dirtyAreas[0].height;
        for (const DesignRect& r : dirtyAreas) {
            x0 = std::min(x0, r.x);
            y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width);
            y1 = std::max(y1, r.y + r.height);
        }
        changed = toPixelRect({x0, y0, x1 - x0, y1 - y0});
    }
    // Reset last, as the layers and the box above still needed both.
    repaintAll = false;
    dirtyAreas.clear();
    return changed;
}

// Draws in design units, either into the cached bitmap or straight onto the target. Since the
// result is kept between paints, nothing that follows a parameter, the mouse or a meter may be
// drawn here.
void PanelImpl::paintBackground(Canvas& canvas) {
    canvas.fillRect({0, 0, 1120, 672}, gradientBrush({0, 0}, {0, 672}, skinColour(5), skinColour(6)));
    // The same band twice, the second 330 units to the right. Each is 220 units wide at the bottom
    // and tapers to a point at y 60, where its two curves meet. The second one's tip, at x 1340,
    // lies beyond the 1120-unit width and is cut off.
    for (float c : {0.0f, 330.0f}) {
        std::unique_ptr<CanvasPath> band = canvas.makePath();
        band->addBezier({c + 250, 672}, {c + 420, 470}, {c + 650, 250}, {c + 1010, 60});
        band->addBezier({c + 1010, 60}, {c + 740, 290}, {c + 560, 480}, {c + 470, 672});
        band->closeFigure();
        canvas.fillPath(*band, gradientBrush({c + 250, 672}, {c + 1010, 60}, skinColour(10), skinColour(11)));
    }
    {
        std::unique_ptr<CanvasPath> header = canvas.makePath();
        header->addLine(0, 0, 1120, 0);
        header->addLine(1120, 0, 1120, 58);
        header->addBezier({1120, 58}, {840, 82}, {330, 84}, {0, 72});
        header->closeFigure();
        canvas.fillPath(*header, gradientBrush({0, 0}, {0, 80}, skinColour(7), skinColour(8)));
        // Repeats the header's lower curve as an open path, so the line follows that edge alone
        // and not the whole outline. The accent is the same curve three units lower.
        std::unique_ptr<CanvasPath> edge = canvas.makePath();
        edge->addBezier({1120, 58}, {840, 82}, {330, 84}, {0, 72});
        canvas.drawPath(*edge, pen(skinColour(9), 2.4f));
        std::unique_ptr<CanvasPath> accent = canvas.makePath();
        accent->addBezier({1120, 61}, {840, 85}, {330, 87}, {0, 75});
        canvas.drawPath(*accent, pen(kHeaderAccentLine, 1.2f));
    }
    paintLogo(canvas);
    for (const PanelSection& s : sections) {
        // Page -1 puts a section on every home page. paintSectionTitles applies the same test, and
        // the two must agree or a frame and its title would part.
        if (s.page != -1 && s.page != homePage) continue;
        std::unique_ptr<CanvasPath> frame = canvas.makePath();
        addTabFramePath(*frame, s.rect(), 16.0f);
        canvas.fillPath(*frame, solidBrush(skinColour(12)));
        canvas.drawPath(*frame, pen(skinColour(13), 1.0f));
    }
    // The boxes' fill is static and belongs here; paintSynthPage adds the waves and outlines on
    // top.
    if (homePage == kPageSynth)
        for (const DesignRect& box : waveBoxRects) canvas.fillRect(box, solidBrush(skinColour(15)));
    if (keyboardShown) {
        canvas.fillRect({0, 672, 1120, 108}, gradientBrush({0, 672}, {0, 780}, skinColour(8), skinColour(7)));
        canvas.drawLine(0, 673, 1120, 673, pen(skinColour(9), 2.0f));
    }
}

void PanelImpl::paintSectionTitles(Canvas& canvas) {
    for (const PanelSection& s : sections) {
        if (s.page != -1 && s.page != homePage) continue;
        // A negative effect means the section has no effect to switch, so it counts as lit.
        const bool lit = s.effect < 0 || isEffectActive(s.effect);
        const DesignRect titleRect{s.x + 24.0f, s.y + 5.0f, s.width - 22.0f, 20.0f};
        if (isDirty({s.x + 9.0f, s.y + 10.0f, 9.0f, 11.0f})) {
            const DesignPoint lamp[3] = {{s.x + 9, s.y + 10}, {s.x + 18, s.y + 10}, {s.x + 16, s.y + 21}};
            canvas.fillPolygon(lamp, 3, solidBrush(lit ? skinColour(3) : skinColour(2)));
        }
        if (isDirty(titleRect))
            drawText(canvas, utf8ToUtf16(s.title ? s.title : ""), titleRect, 15.0f, lit ? skinColour(0) : skinColour(1),
                     0, true);
        // The drag dots belong to effect boxes on the FX page, and are highlighted while their box
        // is dragged or they are hovered.
        if (s.page == kPageFx && s.effect >= 0 && isDirty({s.x + s.width - 26.0f, s.y + 9.0f, 8.0f, 12.0f}))
            drawDots(canvas, s.x + s.width - 26.0f, s.y + 9.0f,
                     draggedEffect == s.effect || hoveredItem == kItemEffectBox + s.effect);
    }
}

void PanelImpl::paintSynthPage(Canvas& canvas) {
    // One buffer serves all three oscillators in turn, refilled before each wave is drawn.
    float samples[512];
    for (int32_t r = 0; r < 3; ++r) {
        const DesignRect& box = waveBoxRects[r];
        const bool hovered = hoveredItem == kItemButton + 23 + r;
        if (isDirty(box)) {
            if (isSuperSaw(r))
                superSawPicture(samples);
            else
                oscillatorCycle(samples, *synth, r);
            // Inversion is applied to the finished picture, so it works alike for the super saw
            // and the ordinary cycle.
            if (paramCache[engine::kOscillatorParams[r].invert] > 0.5f)
                for (float& s : samples) s = -s;
            drawWave(canvas, samples, {box.x + 6.0f, box.y + 6.0f, box.width - 12.0f, box.height - 12.0f}, 2.0f);
            canvas.drawRect(box, pen(hovered ? skinColour(3) : skinColour(18), 1.0f));
        }
        drawText(canvas, L"Edit", {box.x + box.width - 40.0f, box.y - 25.0f, 40.0f, 18.0f}, 13.0f,
                 hovered ? skinColour(3) : skinColour(1), 2, false);
    }
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].page == kPageSynth) paintControl(canvas, static_cast<int32_t>(i));
    for (int32_t id = 17; id <= 19; ++id) drawButton(canvas, id, L"Unison", false, true);
    static const wchar_t* const kLfoTabs[3] = {L"1", L"2", L"3"};
    for (int32_t i = 0; i < 3; ++i) drawButton(canvas, 20 + i, kLfoTabs[i], lfoTab == i, true);
}

void PanelImpl::paintHeader(Canvas& canvas) {
    drawButton(canvas, 0, L"\u2039", false, true);
    drawButton(canvas, 2, L"\u203A", false, true);
    // The preset name, with its kind when it is a factory preset.
    const DesignRect& nameRect = buttonRects[1];
    drawButton(canvas, 1, std::wstring(), false, true);
    if (isDirty(nameRect)) {
        // One byte longer than the stored name and zeroed, so strcmp and the conversion find an
        // end even when the name fills its field.
        char name[sizeof synth->name + 1] = {};
        std::memcpy(name, synth->name, sizeof synth->name);
        std::wstring text = utf8ToUtf16(name);
        // The kind is found by name alone, so any sound carrying a factory preset's name shows
        // that preset's kind. The first match ends the search. Row 0 and kinds outside the table
        // show the bare name.
        for (int32_t row = 0; row < kFactoryPresetCount; ++row) {
            if (std::strcmp(kFactoryPresets[row].name, name) != 0) continue;
            const int32_t kind = kFactoryPresets[row].kind;
            if (row > 0 && kind >= 0 && kind < kSoundKindCount)
                text = utf8ToUtf16(kSoundKindNames[kind]) + L"  /  " + text;
            break;
        }
        // The size is chosen from the full text, kind included, so a prefix counts towards the
        // length.
        drawText(canvas, text, nameRect, headerNameEm(text.size()), skinColour(0), 1, false);
    }
    drawButton(canvas, 80, std::wstring(), false, true);
    if (isDirty(buttonRects[80])) {
        const DesignRect& b = buttonRects[80];
        const float cx = b.x + b.width / 2.0f, cy = b.y + b.height / 2.0f;
        const DesignPoint arrow[3] = {{cx - 5, cy - 3}, {cx + 5, cy - 3}, {cx, cy + 3}};
        canvas.fillPolygon(arrow, 3, solidBrush(skinColour(3)));
    }
    // Tabs with their lamps.
    static const wchar_t* const kTabs[4] = {L"Synth", L"Sequencer", L"Morph", L"FX"};
    const float* values = paramCache;
    // Pages 3 to 6 use buttons 6 to 9 and labels 0 to 3: page 4 is drawn as button 7 with the
    // label "Sequencer".
    for (int32_t i = 3; i <= 6; ++i) {
        drawButton(canvas, i + 3, kTabs[i - 3], homePage == i, true);
        // A tab's lamp shows that its part of the sound is in use, whether or not the tab is open.
        // For FX, one active effect among the seven is enough, and the loop stops there.
        bool inUse = false;
        if (i == kPageSequencer) inUse = values[54] > 0.5f;
        if (i == kPageMorph) inUse = values[60] > 0.25f;
        if (i == kPageFx)
            for (int32_t e = 0; e < 7 && !inUse; ++e) inUse = isEffectActive(e);
        const DesignRect& t = buttonRects[i + 3];
        // Tested against the whole tab and drawn after the button, which would otherwise cover the
        // lamp.
        if (inUse && isDirty(t)) {
            const DesignPoint lamp[3] = {{t.x + 4, t.y + 4}, {t.x + 12, t.y + 4}, {t.x + 10, t.y + 13}};
            canvas.fillPolygon(lamp, 3, solidBrush(homePage == i ? skinColour(4) : skinColour(3)));
        }
    }
    drawButton(canvas, 3, L"Save", false, true);
    // Undo and Redo follow their stacks: each is drawn as available while its stack holds an
    // entry.
    drawButton(canvas, 4, L"Undo", false, !undoStack.empty());
    drawButton(canvas, 5, L"Redo", false, !redoStack.empty());
    drawButton(canvas, 10, L"Settings", false, true);
}

void PanelImpl::paintMeters(Canvas& canvas) {
    const float levels[2] = {meterLeft, meterRight};
    for (int32_t i = 0; i < 2; ++i) {
        const DesignRect track = meterTrack(outRect, i);
        if (!isDirty(track)) continue;
        canvas.fillRect(track, solidBrush(skinColour(21)));
        // The fraction scales the track's width: 0.25 on a 200-unit track fills 50. The colour
        // depends on the level itself and changes at 1.0.
        const float share = meterFraction(levels[i]);
        if (share > 0.0f)
            canvas.fillRect({track.x, track.y, track.width * share, 4.0f},
                            solidBrush(levels[i] >= 1.0f ? skinColour(3) : skinColour(28)));
    }
}

void PanelImpl::paintHintLine(Canvas& canvas) {
    const bool live = statusLive();
    // Switching hints off does not silence a live status or another entry mode's prompt. Returning
    // here still removes old text where the area is dirty, because the background has already been
    // restored.
    if (!hintsShown && !live && entryMode == kEntryParamValue) return;
    const DesignRect r{16.0f, 649.0f, 988.0f, 20.0f};
    if (!isDirty(r)) return;
    const bool prompt = live || entryMode != kEntryParamValue;
    drawText(canvas, hintText(), r, 13.0f, prompt ? skinColour(0) : skinColour(1), 0, false);
}

void PanelImpl::paintCurrentPage(Canvas& canvas) {
    // Works from page, not homePage, so an open overlay lands on top of everything drawn before
    // it. The Synth page falls to the default, having been painted earlier.
    switch (page) {
        case kPageWave1:
        case kPageWave2:
        case kPageWave3: paintWaveEditor(canvas); break;
        case kPageSequencer: paintSequencerPage(canvas); break;
        case kPageMorph: paintMorphPage(canvas); break;
        case kPageFx: paintSignalPathPage(canvas); break;
        case kPageVoices: paintVoicesPage(canvas); break;
        case kPageCompressor: paintCompressorPage(canvas); break;
        case kPageController: paintControllerPage(canvas); break;
        case kPageBrowser: paintBrowserPage(canvas); break;
        default: break;
    }
}
