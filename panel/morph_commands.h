// The Morph page's commands: the built-in recordings grouped by character for their
// menu, a WAV or MP3 opened, a microphone take, and the analysed part of a long file.
#pragma once

#include <cstdint>
#include <vector>

class PanelImpl;

// One group of the recordings menu: its title and its recordings' names in menu order.
struct RecordingGroup {
    const wchar_t* title;
    std::vector<const char*> names;
};

// The six groups in menu order, built once on first use (46 names in all).
const std::vector<RecordingGroup>& recordingGroups();

// The message shown on the Morph page when no input can be opened for a take.
extern const wchar_t kNoMicrophone[];

// Seconds the analysed part moves per step of the earlier and later buttons.
constexpr float kMorphWindowStep = 6.0f;

// Buttons 49..53: recordings menu, open a file, microphone, earlier, later.
void runMorphButton(PanelImpl& panel, int32_t id);
