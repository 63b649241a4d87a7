// The Sequencer page: mode buttons with a line of instructions and the 16-step
// grid (pitch handles, accent bars, On/Rest and Slide cells), steps past the
// length shaded.
#include <cstdio>

#include "engine/synth.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"

// Paints from back to front, since later shapes cover earlier ones: frame, buttons and instruction
// line, then the step columns, the shade over the unused steps, and last the length marker and the
// row labels. The buttons and the instruction line follow paramCache, while a column follows one
// packed step word read from the synth. Bit 0 of that word is On and bit 1 is Slide; stepHandle
// and accentHeight turn the word into the pitch handle and the accent bar. Columns outside the
// dirty areas are skipped before their word is read.
void PanelImpl::paintSequencerPage(Canvas& canvas) {
    paintPageFrame(canvas);
    const bool on = paramCache[54] > 0.5f;
    const bool arpeggiator = paramCache[178] > 0.5f;
    drawButton(canvas, 44, on ? L"On" : L"Off", on, true);
    drawButton(canvas, 67, L"Sequence", !arpeggiator, true);
    drawButton(canvas, 68, L"Arpeggiator", arpeggiator, true);
    drawButton(canvas, 45, L"Clear", false, true);
    const wchar_t* instructions =
        arpeggiator ? L"Hold a chord: its keys take turns. Steps that are off rest, accents and slides shape the rhythm."
        : paramCache[66] > 0.25f
            ? L"Hold a chord: every held key feeds the steps. Drag steps for pitch, the marker for the length."
            : L"Hold a note to play the pattern. Drag steps for pitch, and the orange marker for the length.";
    drawText(canvas, instructions, {pageArea.x + 362.0f, buttonRects[44].y, 620.0f, 28.0f}, 14.0f, skinColour(1), 0, false);

    const float gx = sequencerGrid.x, gy = sequencerGrid.y, gw = sequencerGrid.width, gh = sequencerGrid.height;
    const float m = gw / 16.0f;
    const int32_t length = sequencerLength(paramCache[56]);
    for (int32_t c = 0; c < 16; ++c) {
        const float x0 = gx + static_cast<float>(c) * m;
        if (!isDirty({x0, gy, m, gh})) continue;
        // One load serves the whole column, so handle, accent bar and cells agree even if the step
        // changes during painting.
        const uint32_t word = synth->steps[c].load(std::memory_order_relaxed);
        const bool inside = c < length;
        const bool stepOn = (word & 1u) != 0;
        // Bit 2 of the index changes every four steps, so steps 0-3 and 8-11 get colour 16, and
        // 4-7 and 12-15 get colour 15.
        canvas.fillRect({x0 + 1, gy, m - 2, gh}, solidBrush((c & 4) ? skinColour(15) : skinColour(16)));
        canvas.drawLine(x0 + 1, gy + 129, x0 + m - 1, gy + 129, pen(skinColour(17), 1.0f));
        canvas.drawLine(x0 + 1, gy + 43, x0 + m - 1, gy + 43, pen(skinColour(17), 1.0f));
        canvas.drawLine(x0 + 1, gy + 86, x0 + m - 1, gy + 86, pen(skinColour(18), 1.0f));
        if (stepOn) {
            const StepHandle handle = stepHandle(word);
            const float s = handle.top;
            const DesignPoint shape[4] = {
                {x0 + 5, gy + s}, {x0 + m - 13, gy + s}, {x0 + m - 5, gy + s + 18}, {x0 + 5, gy + s + 18}};
            canvas.fillPolygon(shape, 4, solidBrush(inside ? skinColour(3) : skinColour(21)));
            wchar_t number[8];
            // Zero has its own case because %+d would print it as +0.
            if (handle.semitones == 0)
                std::swprintf(number, 8, L"0");
            else
                std::swprintf(number, 8, L"%+d", handle.semitones);
            drawText(canvas, number, {x0 + 5, gy + s, m - 14, 18}, 13.0f, inside ? skinColour(4) : skinColour(1), 1, true);
        }
        const float h = accentHeight(word);
        // The bar grows upwards from a fixed foot at gy + 212, so a height of 30 starts at gy +
        // 182.
        if (h > 0.0f)
            canvas.fillRect({x0 + 9, gy + 212 - h, m - 18, h}, solidBrush(stepOn && inside ? skinColour(3) : skinColour(21)));
        for (int32_t row = 0; row < 2; ++row) {
            const float y = gy + (row == 0 ? 216.0f : 238.0f);
            // Row 0 tests the On bit and row 1 the Slide bit. A step that is off can therefore
            // still show a lit Slide cell.
            const bool lit = ((word >> row) & 1u) != 0;
            canvas.fillRect({x0 + 5, y + 2, m - 10, 18},
                            solidBrush(!lit ? skinColour(15) : (inside ? skinColour(3) : skinColour(21))));
            const wchar_t* text = row == 1 ? L"Slide" : (stepOn ? L"On" : L"Rest");
            drawText(canvas, text, {x0, y, m, 22}, 12.0f, lit && inside ? skinColour(4) : skinColour(1), 1, false);
        }
    }
    if (length < 16) {
        // With a length of 12 and columns 60 wide, the shade starts 721 from the grid's left edge
        // and is 239 wide. It is translucent, so it has to follow the columns it dims.
        const DesignRect shade{gx + m * static_cast<float>(length) + 1, gy, gw - m * static_cast<float>(length) - 1, gh};
        if (isDirty(shade)) canvas.fillRect(shade, solidBrush(withAlpha(skinColour(14), 0x96)));
    }
    paintStepLength(canvas, length);
    drawText(canvas, L"Pitch", {pageArea.x + 8, gy, 48, 172}, 13.0f, skinColour(1), 1, false);
    drawText(canvas, L"Accent", {pageArea.x + 8, gy + 172, 48, 44}, 13.0f, skinColour(1), 1, false);
}
