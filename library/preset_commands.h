// Helpers of the editor's preset commands that tools and tests use too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class PanelImpl;

// The number at the start of typed text, read the same way in every locale: blanks, an
// optional sign, digits with '.' as the decimal point, an optional exponent; 0 when the
// text starts with no number ("0x64" reads 0, "inf" and "nan" are no numbers).
double parseTypedNumber(const std::wstring& text);

// An undo step pushed before a load that may be refused, so that it can be taken back.
struct PushedUndo {
    bool pushed = false;
    std::vector<uint8_t> dropped;  // the bottom step that made room, if any
};
// Pushes an undo step unless recording is suspended.
PushedUndo pushUndoStep(PanelImpl& panel);
// Takes the step back off the stack and puts the dropped bottom step back.
void takeBackUndoStep(PanelImpl& panel, PushedUndo& step);
