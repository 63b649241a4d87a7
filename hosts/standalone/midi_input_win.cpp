// The system's MIDI inputs for the standalone: opening and closing a device and the
// input callback, which queues short messages and measures the MIDI clock.
#include "hosts/standalone/app.h"

void CALLBACK midiInputCallback(HMIDIIN, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR) {
    if (message != MIM_DATA) return;
    reinterpret_cast<App*>(instance)->midiInputMessage(uint32_t(param1), monotonicSeconds());
}

void* openMidiInput(App& app, int32_t device) {
    HMIDIIN handle = nullptr;
    if (midiInOpen(&handle, UINT(device), DWORD_PTR(&midiInputCallback), DWORD_PTR(&app), CALLBACK_FUNCTION) !=
            MMSYSERR_NOERROR ||
        !handle)
        return nullptr;
    midiInStart(handle);
    return handle;
}

void closeMidiInput(void* handle) {
    HMIDIIN input = HMIDIIN(handle);
    midiInStop(input);
    midiInReset(input);
    midiInClose(input);
}
