// The editor's Copy preset as text and Paste preset from text commands.
#include "engine/synth.h"
#include "library/preset_commands.h"
#include "library/preset_text.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

// Both commands carry a sound between the live engine and the clipboard as preset text, and report
// the outcome to the user. Copying announces success only once the clipboard has taken the text.
// Pasting decodes completely before it touches the undo history or the engine, so unreadable text
// changes neither.
void PanelImpl::copyPresetAsText() {
    const std::string text = encodePresetText(*synth);
    if (text.empty()) {
        if (window)
            window->showMessage(
                L"This sound plays a Morph instrument made from your own recording, which is too big for text. "
                L"Use Share this preset as a file instead.");
        return;
    }
    if (!setClipboardText(text)) {
        warningBeep();
        return;
    }
    showStatus(L"Copied. Paste it into a chat or forum: anyone can load it with Paste preset from text");
}

void PanelImpl::pastePresetFromText() {
    const std::string text = clipboardText();
    std::vector<uint8_t> blob;
    if (!readPresetText(text, blob)) {
        if (!window) return;
        if (text.find(kPresetTextPrefix) == std::string::npos)
            window->showMessage(L"Copy some preset text first. It starts with KorvalZYN:");
        else
            window->showMessage(L"That preset text is incomplete, or it was made by a newer KorvalZYN.");
        return;
    }
    // The undo step must be taken while the old sound is still loaded; if applyState refuses the
    // blob, it is withdrawn again.
    PushedUndo step = pushUndoStep(*this);
    if (!applyState(blob, true)) {
        takeBackUndoStep(*this, step);
        return;
    }
    // The sound is now unsaved.
    currentPresetPath.clear();
    repaintEverything();
    showStatus(L"Pasted. Use Save to keep it in your presets");
}
