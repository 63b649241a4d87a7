// The two strips painted on every page: the New-sound strip with the controls of
// the bottom row, and the on-screen keyboard with its wheels, octave buttons, the
// computer keyboard's range and, in the standalone program, the tempo box.
#include <algorithm>
#include <cstdio>

#include "design/variation.h"
#include "engine/synth.h"
#include "library/preset_tags.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

// Paints the two strips from panel state, the synth's live values and the host's answers. Indices
// and the octave are clamped before use, so stale state cannot reach outside the name tables or
// the MIDI note range. The keyboard is repainted as one block when a dirty area touches its band,
// because black keys overlap white ones. The host decides the keyboard's width and the octave
// names, and whether the tempo box is painted at all.
void PanelImpl::paintNewSoundStrip(Canvas& canvas) {
    const int32_t kind = std::clamp(newSoundKind, 0, kSoundKindCount - 1);
    const int32_t character = std::clamp(newSoundCharacter, 0, kSoundCharacterCount - 1);
    if (isDirty(buttonRects[11])) paintDropdown(canvas, 11, utf8ToUtf16(kSoundKindNames[kind]));
    if (isDirty(buttonRects[12])) paintDropdown(canvas, 12, utf8ToUtf16(kSoundCharacterNames[character]));
    drawButton(canvas, 13, newSoundPlayed ? L"Played" : L"Sequence", !newSoundPlayed, true);
    drawButton(canvas, 14, runningJob == 14 ? L"Listening..." : L"New sound", true, true);
    drawButton(canvas, 15, runningJob == 15 ? L"..." : L"Vary", false, true);
    drawButton(canvas, 16, runningJob == 16 ? L"..." : L"Polish", false, true);
    drawText(canvas, L"Every sound is levelled and checked first", {24, 616, 302, 18}, 12.0f, skinColour(1), 0, false);
    // Page -1 marks the controls that belong to this strip, so they are painted whichever page is
    // open.
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].page == -1) paintControl(canvas, static_cast<int32_t>(i));
}

void PanelImpl::paintKeyboardStrip(Canvas& canvas) {
    const bool fl = host->isFlStudio();
    const bool standalone = host->isStandalone();
    paintWheel(canvas, {18, 684, 26, 72}, synth->pitchBend.load(std::memory_order_relaxed), true);
    paintWheel(canvas, {52, 684, 26, 72}, synth->modWheel.load(std::memory_order_relaxed), false);
    drawText(canvas, L"Bend", {8, 758, 46, 16}, 12.0f, skinColour(1), 1, false);
    drawText(canvas, L"Mod", {42, 758, 46, 16}, 12.0f, skinColour(1), 1, false);
    // The keyboard spans octave to octave + 48, so a limit of 72 keeps the top key at note 120,
    // below the MIDI maximum of 127.
    const int32_t octave = std::clamp(keyboardOctave, 0, 72);
    drawText(canvas, octaveName(octave, fl) + L" \u2013 " + octaveName(octave + 48, fl), {86, 686, 76, 20}, 13.0f,
             skinColour(0), 1, false);
    drawButton(canvas, 82, L"\u2212", false, true);
    drawButton(canvas, 83, L"+", false, true);
    drawText(canvas, L"Octave", {86, 746, 76, 16}, 12.0f, skinColour(1), 1, false);

    // Keys, when their band is dirty.
    const float right = standalone ? 1020.0f : 1108.0f;
    bool keysDirty = repaintAll;
    for (const DesignRect& a : dirtyAreas)
        if (a.x < right && a.x + a.width > 166.0f && a.y < 772.0f && a.y + a.height > 672.0f) keysDirty = true;
    if (keysDirty) {
        const float ww = whiteKeyWidth(standalone);
        // The panel's own heldNote lights its key without asking the synth. Other notes are looked
        // up in 32-bit words, so note 60 is bit 28 of word 1; the range test comes first because
        // it guards that array index.
        auto lit = [&](int32_t note) {
            if (note == heldNote) return true;
            if (note < 0 || note >= 128) return false;
            return ((synth->heldKeys[note >> 5].load(std::memory_order_relaxed) >> (note & 31)) & 1u) != 0;
        };
        // Both ends are included, which gives 49 keys: four octaves and the closing C.
        for (int32_t k = 0; k <= 48; ++k) {
            if (isBlackSemitone(k % 12)) continue;
            const int32_t note = octave + k;
            const bool on = lit(note);
            const DesignRect key{keyLeft(k, ww), 684.0f, ww, 84.0f};
            canvas.fillRect(key, solidBrush(on ? skinColour(3) : kWhiteKey));
            canvas.drawRect(key, pen(kKeyOutline, 1.0f));
            if (k % 12 == 0)
                drawText(canvas, octaveName(note, fl), {key.x, 751, ww, 15}, 10.0f, on ? skinColour(4) : kOctaveName, 1,
                         false);
        }
        // Black keys need a second pass, or the white key to the right of each would paint over
        // it.
        for (int32_t k = 0; k <= 48; ++k) {
            if (!isBlackSemitone(k % 12)) continue;
            canvas.fillRect({keyLeft(k, ww), 684.0f, 0.62f * ww, 50.4f}, solidBrush(lit(octave + k) ? skinColour(3) : kBlackKey));
        }
        // A negative base note means there is no range to mark. Otherwise the line covers the
        // overlap of the 18 notes from base with the visible keys: octave 48 and base 60 give
        // notes 60 to 77, while octave 72 and base 48 give lo 72 above hi 65, so nothing is drawn.
        const int32_t base = host->computerKeyboardBaseNote();
        if (base >= 0) {
            const int32_t lo = std::max(octave, base), hi = std::min(octave + 48, base + 17);
            if (lo <= hi) {
                const float x0 = keyLeft(lo - octave, ww), x1 = keyRight(hi - octave, ww);
                canvas.fillRect({x0, 678.0f, x1 - x0, 3.0f}, solidBrush(skinColour(3)));
            }
        }
    }

    if (!standalone) return;
    const bool clock = host->midiClockActive();
    drawText(canvas, clock ? L"MIDI clock" : L"Tempo", {1028, 680, 76, 18}, 12.0f, clock ? skinColour(3) : skinColour(1), 1,
             false);
    // These limits are the box grown by 4 on each side, the same margin isDirty uses. The
    // background is thus repainted whenever drawText redraws the number, and new digits never land
    // on old ones.
    bool boxDirty = repaintAll;
    for (const DesignRect& a : dirtyAreas)
        if (a.x < 1108.0f && a.x + a.width > 1024.0f && a.y < 734.0f && a.y + a.height > 696.0f) boxDirty = true;
    const DesignRect box{1028, 700, 76, 30};
    if (boxDirty) {
        canvas.fillRect(box, solidBrush(skinColour(15)));
        canvas.drawRect(box, pen(skinColour(18), 1.0f));
    }
    char tempo[32] = {};
    double bpm = host->tempo();
    // The negated test also catches NaN, which fails both comparisons. NaN, infinite and huge
    // tempos are shown as 0.0.
    if (!(bpm > -1e6 && bpm < 1e6)) bpm = 0.0;
    std::snprintf(tempo, sizeof tempo, "%.1f", bpm);
    drawText(canvas, utf8ToUtf16(tempo), box, 16.0f, skinColour(0), 1, true);
    drawButton(canvas, 84, L"Tap", false, true);
}
