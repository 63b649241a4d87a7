// Native stand-ins for what the standalone asks of Windows: planted endpoints and
// MIDI inputs, a settable clock and state folder; no audio thread is started.
#include <algorithm>
#include <cstdint>

#include "hosts/standalone/system_stand_in.h"

namespace {

std::vector<AudioDevice> gOutputs;
std::wstring gDefaultName;
std::vector<int> gFailingInputs;
std::string gStateFolder;
double gSeconds = 0.0;

}  // namespace

namespace standin {

void setAudioOutputs(const std::vector<AudioDevice>& outputs, const std::wstring& defaultName) {
    gOutputs = outputs;
    gDefaultName = defaultName;
}
std::vector<std::wstring>& audioStarts() {
    static std::vector<std::wstring> starts;
    return starts;
}
void setFailingMidiInputs(const std::vector<int>& devices) { gFailingInputs = devices; }
std::vector<int>& closedMidiInputs() {
    static std::vector<int> closed;
    return closed;
}
void setStateFolder(const std::string& utf8) { gStateFolder = utf8; }
void setSeconds(double seconds) { gSeconds = seconds; }

}  // namespace standin

void listAudioOutputs(std::vector<AudioDevice>& outputs, std::wstring* defaultName) {
    outputs = gOutputs;
    if (defaultName) *defaultName = gDefaultName;
}

void startAudioThread(App&, const std::wstring& endpointId, uint32_t) {
    standin::audioStarts().push_back(endpointId);
}

void* openMidiInput(App&, int32_t device) {
    if (std::find(gFailingInputs.begin(), gFailingInputs.end(), device) != gFailingInputs.end())
        return nullptr;
    return reinterpret_cast<void*>(intptr_t(device) + 1);
}

void closeMidiInput(void* handle) {
    standin::closedMidiInputs().push_back(int(reinterpret_cast<intptr_t>(handle) - 1));
}

double monotonicSeconds() { return gSeconds; }

std::string stateFolder() { return gStateFolder; }

// There is no main window to fit natively.
void App::resizeEditor(int32_t, int32_t) {}
