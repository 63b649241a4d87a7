// The Morph page's commands: the grouped menu of built-in recordings, a WAV or MP3 from
// the file dialog, starting and ending a microphone take, and moving the analysed part.
#include "panel/morph_commands.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

// Button ids reach runMorphButton, which turns each into a call on PanelImpl. Three of those calls
// change where the morph sound comes from: a built-in recording goes to installMorphSource, a
// chosen path to loadMorphFile, and a microphone take starts or ends through the microphone
// pointer, which doubles as the "take running" state. The other two shift morphWindowStart within
// the loaded samples and then call analyseMorphPart.
const wchar_t kNoMicrophone[] =
    L"No microphone available. Check that one is connected and that your computer lets this app use it.";

// The menu matches these names against engine::kBuiltInRecordings with strcmp, so spelling and
// case must be identical. A name without a match gets no menu entry and raises no error.
const std::vector<RecordingGroup>& recordingGroups() {
    static const std::vector<RecordingGroup> kRecordingGroups = {
        {L"Strings and keys", {"Grand Piano", "Harpsichord", "Concert Harp", "Zither Bend", "Pizzicato", "Upright Bass"}},
        {L"Mallets and bells",
         {"Marimba", "Vibraphone", "Glockenspiel", "Tubular Bell", "Hand Chime", "Wood Bars", "Thumb Piano", "Log Drum",
          "Temple Gong"}},
        {L"Bowed and blown",
         {"Violins", "Cellos", "Bowed Shiver", "Bowed Vibes", "Wine Glass", "Flute", "Clarinet", "Reed Breath",
          "French Horn", "Trumpet", "Muted Brass", "Cathedral Pipe"}},
        {L"Unusual", {"Deep Drone", "Growl", "Hand Wah", "Falling Brass", "Wobble Metal", "Hand Siren"}},
        {L"Textures", {"Tape Warmth", "Vinyl Dust", "Grain Cloud", "Tube Glow", "Soft Air", "Analog Drift"}},
        {L"Drum & Bass",
         {"Reese Tear", "Neuro Grind", "Hoover Rasp", "Talking Bass", "Metal Snarl", "Liquid Round", "Foghorn"}},
    };
    return kRecordingGroups;
}

void PanelImpl::showRecordingsMenu() {
    // Only the name is needed; the lock is let go before the menu opens.
    char current[sizeof synth->morphSource.name + 1] = {};
    {
        std::lock_guard<std::mutex> guard(synth->morphSourceLock);
        // The whole fixed-size field is copied; the extra zero byte in current ends the string
        // even when the name fills the field.
        std::memcpy(current, synth->morphSource.name, sizeof synth->morphSource.name);
    }
    const std::string currentName(current);
    std::vector<MenuItem> items;
    for (const RecordingGroup& group : recordingGroups()) {
        MenuItem submenu;
        submenu.text = group.title;
        for (const char* name : group.names) {
            for (int32_t r = 0; r < engine::kBuiltInRecordingCount; ++r) {
                if (std::strcmp(engine::kBuiltInRecordings[r].name, name) != 0) continue;
                MenuItem item;
                // Ids start at 1 so that 0 or less can mean nothing was chosen: the recording at
                // index 4 gets id 5, and 4 is passed on below.
                item.id = r + 1;
                item.text = utf8ToUtf16(name);
                item.checked = currentName == name;
                submenu.checked = submenu.checked || item.checked;
                submenu.children.push_back(std::move(item));
            }
        }
        items.push_back(std::move(submenu));
    }
    const int32_t chosen = popupMenuAt(items, buttonRects[49]);
    if (chosen <= 0 || chosen > engine::kBuiltInRecordingCount) return;
    installMorphSource(engine::builtInRecording(chosen - 1), false);
}

void PanelImpl::openMorphFile() {
    if (!window) return;
    const std::string path = window->chooseFileToOpen({"wav", "mp3"});
    if (!path.empty()) loadMorphFile(path);
}

void PanelImpl::toggleMicrophone() {
    // A non-null microphone means a take is under way, so this press ends it.
    if (microphone) {
        finishRecording(true);
        return;
    }
    // release() hands ownership to the raw member; the pointer no longer frees itself.
    microphone = createMicrophone().release();
    if (microphone)
        morphMessage.clear();
    else
        morphMessage = kNoMicrophone;
    repaintEverything();
}

void PanelImpl::scrollMorphWindow(int32_t direction) {
    const float duration = static_cast<float>(static_cast<double>(morphFileSamples.size()) / morphFileRate);
    const float start = morphWindowStart + static_cast<float>(direction) * kMorphWindowStep;
    // The last start leaves three seconds to analyse, and shorter files stay at 0. With 20 seconds
    // and a start of 12, a step later asks for 18 and gets 17; a step back then gives 11, not 12.
    const float limit = std::max(0.0f, duration - 3.0f);
    // A start that is not a number (a broken rate) counts as the file's start.
    morphWindowStart = start >= 0.0f ? std::min(start, limit) : 0.0f;
    analyseMorphPart();
}

void runMorphButton(PanelImpl& panel, int32_t id) {
    switch (id) {
    case 49:
        panel.showRecordingsMenu();
        break;
    case 50:
        panel.openMorphFile();
        break;
    case 51:
        panel.toggleMicrophone();
        break;
    case 52:
        panel.scrollMorphWindow(-1);
        break;
    case 53:
        panel.scrollMorphWindow(+1);
        break;
    default:
        break;
    }
}
