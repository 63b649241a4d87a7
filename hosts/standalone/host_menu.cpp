// The standalone's own entries in the editor's settings menu (audio output, buffer,
// MIDI inputs, computer keyboard) and what choosing one does.
#include "hosts/standalone/app.h"
#include "platform/services.h"

namespace {

// Submenu headings and plain information lines use id 0.
MenuItem entry(int32_t id, std::wstring text, bool checked = false, bool disabled = false) {
    MenuItem item;
    item.id = id;
    item.text = std::move(text);
    item.checked = checked;
    item.disabled = disabled;
    return item;
}

MenuItem separator() {
    MenuItem item;
    item.separator = true;
    return item;
}

const wchar_t* const kBufferTexts[3] = {L"Short buffer: plays at once", L"Medium buffer",
                                        L"Long buffer: for a busy computer"};

}  // namespace

// Builds the entries from the current state on each call, with ids that are a base plus an index.
// onHostMenuCommand subtracts the same base to find the item.
void App::appendHostMenu(std::vector<MenuItem>& items) {
    MenuItem audio = entry(0, L"Audio output");
    std::wstring defaultName;
    // The list is kept as a member because a chosen id is looked up in it later. It has to stay as
    // it was when the menu was shown.
    audioDevices.clear();
    listAudioOutputs(audioDevices, &defaultName);
    std::wstring defaultText = L"Windows default";
    if (!defaultName.empty()) defaultText += L": " + defaultName;
    audio.children.push_back(entry(kMenuDefaultOutput, defaultText, outputChoice == 0));
    // The cut at kMenuMaxOutputs bounds the ids that outputs can take.
    for (size_t i = 0; i < audioDevices.size() && i < size_t(kMenuMaxOutputs); ++i)
        audio.children.push_back(entry(kMenuFirstOutput + int32_t(i), audioDevices[i].name,
                                       fnvKey(audioDevices[i].id) == outputChoice));
    audio.children.push_back(separator());
    for (uint32_t b = 0; b < 3; ++b)
        audio.children.push_back(entry(kMenuFirstBuffer + int32_t(b), kBufferTexts[b], bufferChoice == b));
    audio.children.push_back(separator());
    // Shown disabled, as it only reports the status.
    audio.children.push_back(entry(0, audioStatus(), false, true));
    items.push_back(std::move(audio));

    MenuItem midi = entry(0, L"MIDI inputs");
    for (size_t i = 0; i < inputNames.size(); ++i) {
        // The size checks matter because inputNames can be replaced or cleared separately from the
        // other vectors.
        const bool enabled = i < inputEnabled.size() && inputEnabled[i];
        const bool open = i < inputOpen.size() && inputOpen[i];
        std::wstring text = winUtf8ToWide(inputNames[i]);
        // The input is switched on but opening it failed.
        if (enabled && !open) text += L" (in use by another program)";
        midi.children.push_back(entry(kMenuFirstMidiInput + int32_t(i), text, enabled));
    }
    if (inputNames.empty())
        midi.children.push_back(
            entry(0, L"No MIDI inputs found. Plug one in and it is used at once", false, true));
    items.push_back(std::move(midi));

    items.push_back(entry(kMenuComputerKeys, L"Play notes from the computer keyboard", computerKeysOn));
}

// Tests the id ranges in turn. A choice is stored in its member and saved before the restart,
// because restartAudio reads the members.
void App::onHostMenuCommand(int32_t id) {
    if (id == kMenuDefaultOutput) {
        outputChoice = 0;
        writeSetting("App output", 0);
        restartAudio();
        return;
    }
    if (id < kMenuDefaultOutput) return;
    const int32_t output = id - kMenuFirstOutput;
    if (id < kMenuFirstBuffer && output < int32_t(audioDevices.size())) {
        // The output is remembered by a key of its id, not by its index, which can change as
        // devices come and go.
        outputChoice = fnvKey(audioDevices[size_t(output)].id);
        writeSetting("App output", int32_t(outputChoice));
        restartAudio();
        return;
    }
    if (id >= kMenuFirstBuffer && id <= kMenuFirstBuffer + 2) {
        bufferChoice = uint32_t(id - kMenuFirstBuffer);
        writeSetting("App buffer", int32_t(bufferChoice));
        restartAudio();
        return;
    }
    const int32_t input = id - kMenuFirstMidiInput;
    if (input >= 0 && input < int32_t(inputNames.size())) {
        const bool enabledNow = size_t(input) < inputEnabled.size() && inputEnabled[size_t(input)];
        // The setting is an off switch, so 1 is written when the input is on now. With 0 or no
        // setting, refreshMidiInputs opens it.
        writeSetting(midiInputOffSettingName(fnvKey(winUtf8ToWide(inputNames[size_t(input)]))),
                     enabledNow ? 1 : 0);
        // Makes the names differ from the ones found, so refreshMidiInputs reopens the inputs and
        // reads the switches again instead of returning early.
        inputNames.clear();
        refreshMidiInputs();
        return;
    }
    if (id == kMenuComputerKeys) {
        computerKeysOn = !computerKeysOn;
        writeSetting("App keys", computerKeysOn ? 1 : 0);
        // From here on computerKey ignores key-up events, so notes still held must be ended now or
        // they would keep sounding.
        if (!computerKeysOn) releaseComputerKeys();
    }
}
