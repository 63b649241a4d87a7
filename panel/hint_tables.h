// The hint line's fixed texts: what each parameter does and what each button
// does (the wave editor's tabs, shape buttons, Undo and Done have none).
#pragma once

#include <cstdint>

extern const wchar_t* const kParamHints[185];

struct ButtonHint {
    int32_t id;  // ButtonId
    const wchar_t* text;
};
extern const ButtonHint kButtonHints[72];
