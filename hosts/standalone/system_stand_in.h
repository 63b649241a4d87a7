// Native stand-ins for the standalone's audio endpoints, MIDI inputs, clock and
// state folder, which tests plant and inspect.
#pragma once

#include <string>
#include <vector>

#include "hosts/standalone/app.h"

namespace standin {

// The endpoints listAudioOutputs returns and the default's friendly name.
void setAudioOutputs(const std::vector<AudioDevice>& outputs, const std::wstring& defaultName);
// Endpoint ids the audio thread was started with, in order (empty: the default).
std::vector<std::wstring>& audioStarts();
// MIDI devices that refuse to open; the handles of open ones are device + 1.
void setFailingMidiInputs(const std::vector<int>& devices);
std::vector<int>& closedMidiInputs();
// Folder for "Standalone.state"; empty means none.
void setStateFolder(const std::string& utf8);
// The clock monotonicSeconds returns.
void setSeconds(double seconds);

}  // namespace standin
