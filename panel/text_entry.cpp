// The one-line entry box (parameter values, preset and category names, the
// tempo), the status line and the popups that open under a rectangle.
#include <cmath>
#include <cstring>

#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"

// Any entry still open is cancelled first, and the mode is set only afterwards, because
// finishTextEntry(false) puts a name entry's mode back to kEntryParamValue. The mode chosen here
// later decides where the text goes.
void PanelImpl::beginNameEntry(int32_t mode, const std::string& category) {
    finishTextEntry(false);
    entryMode = mode;
    entryCategory = category;
    entryOpen = true;
    std::wstring text;
    if (mode == kEntryCategoryName) {
        text = L"New category";
    } else {
        // One byte longer than the stored name and zeroed, so a name that fills its field still
        // ends in a zero.
        char name[sizeof synth->name + 1] = {};
        std::memcpy(name, synth->name, sizeof synth->name);
        text = utf8ToUtf16(name);
    }
    const DesignRect& b = buttonRects[1];
    const float s = uiScale();
    if (window)
        window->beginValueEntry(text, static_cast<int32_t>(std::lround((b.x + 4.0f) * s)),
                                static_cast<int32_t>(std::lround((b.y + 2.0f) * s)),
                                static_cast<int32_t>(std::lround((b.width - 8.0f) * s)),
                                static_cast<int32_t>(std::lround((b.height - 4.0f) * s)));
    repaintEverything();
}

void PanelImpl::finishTextEntry(bool accepted) {
    if (!entryOpen) return;
    // Cleared before the window is asked for its text, so a call arriving meanwhile returns at
    // once.
    entryOpen = false;
    const std::wstring text = window ? window->endValueEntry() : std::wstring();
    if (entryMode != kEntryParamValue) {
        if (accepted)
            confirmNameEntry(text);
        else
            entryMode = kEntryParamValue;
        repaintEverything();
        return;
    }
    if (!accepted) return;
    // Values are typed in ASCII; anything else cannot be part of a number or a choice name.
    std::string typed;
    typed.reserve(text.size());
    // The unsigned comparison also turns a negative wchar_t into '?'.
    for (wchar_t c : text) typed.push_back(static_cast<uint32_t>(c) > 127 ? '?' : static_cast<char>(c));
    float value = 0.0f;
    if (parseParamText(entryParam, typed.c_str(), &value))
        editParameter(entryParam, value);
    else
        warningBeep();
}

void PanelImpl::showStatus(const std::wstring& text) {
    statusText = text;
    // The sum may wrap past 32 bits; statusLive allows for that.
    statusExpiry = tickCount() + 6000u;
    repaintEverything();
}

bool PanelImpl::statusLive() const {
    // The signed difference survives the wrap: set at tick 0xFFFFFF00, the expiry is 5744, and at
    // tick 0xFFFFFFF0 the difference is still 5760.
    return !statusText.empty() && static_cast<int32_t>(statusExpiry - tickCount()) > 0;
}

int32_t PanelImpl::popupMenuAt(const std::vector<MenuItem>& items, const DesignRect& r) {
    if (!window) return 0;
    const float s = uiScale();
    return window->popupMenu(items, static_cast<int32_t>(std::lround(r.x * s)),
                             static_cast<int32_t>(std::lround((r.y + r.height) * s)));
}

int32_t PanelImpl::popupList(const DesignRect& r, const std::vector<std::wstring>& texts, int32_t ticked) {
    std::vector<MenuItem> items(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        // Ids start at 1 because popupMenuAt returns 0 without a window; the final subtraction
        // makes that -1 and the third row 2.
        items[i].id = static_cast<int32_t>(i) + 1;
        items[i].text = texts[i];
        items[i].checked = static_cast<int32_t>(i) == ticked;
    }
    return popupMenuAt(items, r) - 1;
}
