// The standalone program: the engine, its editor, the audio output thread, the MIDI
// inputs and the computer keyboard in one object that hosts the panel.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/synth.h"
#include "hosts/standalone/midi_ring.h"
#include "panel/panel_host.h"

#ifdef _WIN32
#include <windows.h>
#include <mmdeviceapi.h>
#include <mmsystem.h>
using AppNotificationClient = IMMNotificationClient;
#else
// Native builds have no endpoint notifications; the base keeps the object's shape.
struct AppNotificationClient {};
#endif

// One note record per engine voice: slot i belongs to voice i.
struct AppNoteSlot {
    int32_t channel = -1;
    int32_t note = 0;
    bool active = false;     // the key is down
    bool sustained = false;  // the key is up, the pedal holds the note
    engine::NoteInfo noteInfo;
};

// An audio endpoint as the host menu lists it.
struct AudioDevice {
    std::wstring id;
    std::wstring name;
};

// The audio status texts.
extern const wchar_t* const kAudioNotAvailable;
extern const wchar_t* const kAudioNoOutput;
extern const wchar_t* const kAudioCouldNotOpen;
extern const wchar_t* const kAudioUnknownFormat;
extern const wchar_t* const kAudioCouldNotStart;
extern const wchar_t* const kAudioWentAway;
// "48 kHz, buffer 10.0 ms" for a running device.
std::wstring audioRunningStatus(double sampleRate, uint32_t bufferFrames);

// Private messages of the main window.
constexpr uint32_t kMsgAudioLost = 0x800A;
constexpr uint32_t kMsgEndpointsChanged = 0x800B;
constexpr uint32_t kMsgDefaultChanged = 0x800C;

// Host menu ids.
constexpr int32_t kMenuDefaultOutput = 20000;
constexpr int32_t kMenuFirstOutput = 20001;
constexpr int32_t kMenuMaxOutputs = 90;
constexpr int32_t kMenuFirstBuffer = 20100;
constexpr int32_t kMenuFirstMidiInput = 20200;
constexpr int32_t kMenuComputerKeys = 20300;

struct alignas(128) App : public PanelHost, public AppNotificationClient {
    App();
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // ---- PanelHost ----------------------------------------------------------
    engine::Synth* synth() override { return &engine; }
    void beginEdit(int32_t) override {}
    void performEdit(int32_t param, float normalized) override;
    void endEdit(int32_t) override {}
    void stateChanged() override {}
    void setMultiCore(bool on) override;
    void resizeEditor(int32_t width, int32_t height) override;
    bool isFlStudio() override { return false; }
    bool showParameterMenu(int32_t, PanelWindow*, int32_t, int32_t) override { return false; }
    bool isStandalone() override { return true; }
    void appendHostMenu(std::vector<MenuItem>& items) override;
    void onHostMenuCommand(int32_t id) override;
    double tempo() override;
    void setTempo(double bpm) override;
    void playNote(int32_t note, float velocity) override;
    int32_t computerKeyboardBaseNote() override;
    bool midiClockActive() override;

#ifdef _WIN32
    // ---- IMMNotificationClient: posts messages to the main window only ---------
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR id) override;
    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR id, DWORD state) override;
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR id) override;
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR id) override;
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR id, const PROPERTYKEY key) override;

    int32_t run(HINSTANCE instance, int showCommand);
    // Registers the class and creates the main window (its panel inside); false on failure.
    bool openMainWindow(HINSTANCE instance);
    LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void updateTitleAndSkin();
    // A WM_KEYDOWN or WM_KEYUP of the message loop for the computer keyboard; true
    // when taken (the loop then neither translates nor dispatches it).
    bool handleComputerKey(const MSG& message);
#endif

    // ---- start-up settings ----------------------------------------------------
    // Tempo, computer keys and buffer from the settings store.
    void readStartSettings();
    // The state file's sound, or the default sound with the first-run settings.
    void loadSoundAtStart();

    // ---- audio output -----------------------------------------------------------
    void restartAudio();
    void setAudioStatus(const std::wstring& text);
    std::wstring audioStatus();
    void prepareEngine(double sampleRate);
    void renderAudio(float* out, int32_t frames, int32_t channels, double now);
    // The tempo the engine plays and the panel shows at `now` (seconds).
    double tempoAt(double now);
    bool clockActiveAt(double now);

    // ---- MIDI inputs, clock and computer keyboard -----------------------------------
    void refreshMidiInputs();
    void closeMidiInputs();
    // One short message from a MIDI input at `now` seconds (the input callback's body).
    void midiInputMessage(uint32_t message, double now);
    // A key message: true when taken. `keyData` is the message's key data word.
    bool computerKey(bool down, uint32_t keyData, bool ctrlOrAlt, bool textBoxFocused);
    void releaseComputerKeys();

    // ---- note layer (audio thread, under the engine lock) ------------------------------
    void handleMidi(uint32_t message);
    void noteOn(int32_t channel, int32_t note, float velocity);
    void setSustain(bool down);
    bool controlChange(int32_t controller, float value);

    // ---- state file ---------------------------------------------------------------------
    bool loadStateFile();
    void saveStateFile();

    // ---- close sequence -------------------------------------------------------------------
    void closeSequence();

    // ---- members, in record order ------------------------------------------------------
    engine::Synth engine;
    std::atomic<double> storedTempo{120.0};
    MidiRing midiRing;
    AppNoteSlot noteSlots[engine::kMaxVoices];
    bool sustainOn = false;
    double clockTimes[25] = {};
    int32_t clockCount = 0;
    std::atomic<double> lastClockTime{-100.0};
    std::atomic<double> clockTempo{0.0};
    float renderLeft[512];
    float renderRight[512];
    Panel* panel = nullptr;
    void* mainWindow = nullptr;
    void* deviceEnumerator = nullptr;
    std::mutex engineLock;
    std::mutex statusLock;
    std::thread audioThread;
    std::atomic<bool> stopAudio{false};
    std::atomic<bool> audioRunning{false};
    std::atomic<uint32_t> runningDeviceKey{0};
    std::wstring statusText;
    std::wstring windowTitle = L"KorvalZYN";
    uint32_t outputChoice = 0;
    uint32_t bufferChoice = 1;
    int32_t appliedSkin = -1;
    uint32_t timerTicks = 0;
    int32_t keyboardBaseNote = 60;
    bool computerKeysOn = true;
    std::vector<AudioDevice> audioDevices;
    std::vector<uint8_t> lastSavedState;
    std::vector<std::string> inputNames;
    std::vector<uint8_t> inputEnabled;
    std::vector<uint8_t> inputOpen;
    std::vector<void*> inputHandles;
    int32_t heldComputerKeys[256];

    // The program started on a state file the engine refused: that file is kept
    // until the sound changes, then moved aside (see saveStateFile).
    bool refusedStateFile = false;
    std::vector<uint8_t> startSound;
    // Set by the close sequence: nothing restarts audio or reopens inputs after it.
    bool closed = false;
};

// ---- operating-system seams (Windows in *_win.cpp, stand-ins in *_linux.cpp) ----------

// Every active render endpoint; the default's friendly name when asked for and present.
void listAudioOutputs(std::vector<AudioDevice>& outputs, std::wstring* defaultName);
// Starts the audio thread for the endpoint (empty: the default) and buffer choice.
void startAudioThread(App& app, const std::wstring& endpointId, uint32_t bufferChoice);
// Opens and starts MIDI input `device`; null when it cannot be opened.
void* openMidiInput(App& app, int32_t device);
void closeMidiInput(void* handle);
// Monotonic clock in seconds.
double monotonicSeconds();
// Folder that holds "Standalone.state" (UTF-8): the roaming application data's
// "KorvalZYN" folder, created when missing. Empty when there is none.
std::string stateFolder();
// The state file, "Standalone.state" in that folder (created when missing); empty
// when there is no folder.
std::filesystem::path stateFilePath();

#ifdef _WIN32
// The system's MIDI input callback: short messages and the clock reach the App.
void CALLBACK midiInputCallback(HMIDIIN input, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                                DWORD_PTR param2);

// Where the audio side gets its MMDevice enumerator: the system's by default;
// tests hand in enumerators of their own (with their own devices and clients).
using AudioEnumeratorFactory = HRESULT (*)(IMMDeviceEnumerator** enumerator);
void setAudioEnumeratorFactory(AudioEnumeratorFactory factory);
// The audio thread's body (exposed for tests, which may run it on their own thread).
void audioThreadMain(App* app, std::wstring endpointId, uint32_t bufferChoice);
#endif

// ---- sample conversion --------------------------------------------------------------------

// Interleaved float samples to the device's integer format: each sample clamped
// to -1..1, scaled in double precision and rounded half away from zero.
void convertToInt16(const float* in, uint8_t* out, size_t samples);
void convertToInt24(const float* in, uint8_t* out, size_t samples);
void convertToInt32(const float* in, uint8_t* out, size_t samples);

// The computer keyboard's semitone for a scan code, -1 when it plays none
// (Z and X change the octave and give -1 too).
int32_t computerKeySemitone(uint32_t scanCode);
