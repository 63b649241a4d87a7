// MIDI controller profiles, the published controller map, and the mapping of
// incoming controller messages onto sound parameters (with learning).
//
// One ControllerState exists per loaded module. Its mutex serialises the
// choice of profile, detection, map building and the learned-controller
// settings; everything read on the thread that delivers controller messages
// (the published map and the six mailbox integers) is atomic, and published
// maps are never freed before exit, so that reader needs no lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Synth;

// One knob or fader: the parameter it moves and the one or two controller
// numbers that drive it (-1 for none).
struct ControllerControl {
    int32_t param = -1;
    int32_t cc = -1;
    int32_t cc2 = -1;
};

// The layout in use. Control slots are numbered over both lists: knobs from
// 0, then the faders continuing the count. Immutable once published.
struct ControllerMap {
    std::vector<ControllerControl> knobs;
    std::vector<ControllerControl> faders;
    int32_t columns = 8;
};

// One known hardware controller. `patterns` are device-name patterns
// separated by '|' (a leading '=' asks for the whole name); the CC texts list
// one item per control, "cc" or "cc/cc2", separated by blanks.
struct ControllerProfile {
    const char* maker;
    const char* model;
    const char* patterns;
    const char* knobCCs;
    const char* faderCCs;
    int32_t columns;
};

inline constexpr int32_t kControllerProfileCount = 29;
extern const ControllerProfile kControllerProfiles[kControllerProfileCount];

// Identities that name no profile row.
inline constexpr int32_t kControllerAutomatic = 0;
inline constexpr int32_t kControllerAutomaticOld = 1;  // read as automatic
inline constexpr int32_t kControllerStandard = 2;
inline constexpr int32_t kControllerGeneric = 3;

// The standard MIDI numbers layout: controller number -> parameter.
struct StandardControllerEntry {
    int32_t cc;
    int32_t param;
};
inline constexpr int32_t kStandardControllerCount = 12;
extern const StandardControllerEntry kStandardControllerMap[kStandardControllerCount];
inline constexpr int32_t kStandardControllerColumns = 6;

// Parameters of the first 24 knobs of a profile with 24 knobs or more.
extern const int32_t kManyKnobDefaults[24];

// Parameters of the generic layout's eight knobs.
extern const int32_t kGenericKnobParams[8];

// The stable identity of a profile row: FNV-1a over "maker/model" with bit 8
// set and bit 31 cleared, so it never equals 0..3. -1 for a row outside the
// table.
int32_t controllerProfileIdentity(int32_t row);

// The row whose patterns match the device name best (longest pattern; a
// whole-name match beats a substring of the same length; later rows win
// ties), -1 when none matches. Case-insensitive for ASCII letters.
int32_t detectControllerProfile(std::string_view deviceName);

// Knobs, faders and columns of a row with their default parameters; a row
// outside the table gives empty lists and 8 columns.
ControllerMap profileControls(int32_t row);

struct ControllerState {
    std::mutex mutex;
    // The chosen identity (setting "Controller"). Written under the mutex,
    // read without it by learning and the editor, hence atomic.
    std::atomic<int32_t> selectedIdentity{0};
    std::atomic<int32_t> activeRow{-1};
    bool readsFlMidiSettings = false;
    std::atomic<bool> foundInFlList{false};  // read by the editor without the lock
    std::vector<const ControllerMap*> maps;  // every map ever published
    std::atomic<const ControllerMap*> map{nullptr};

    // Mailbox between the controller mapping and the editor.
    std::atomic<int32_t> lastCC{-1};
    std::atomic<int32_t> lastValue{0};
    std::atomic<int32_t> eventCount{0};
    std::atomic<int32_t> learnTarget{-1};
    std::atomic<int32_t> learnedCC{-1};
    std::atomic<int32_t> unmappedCC{-1};

    ControllerState() = default;
    ControllerState(const ControllerState&) = delete;
    ControllerState& operator=(const ControllerState&) = delete;
    ~ControllerState();

    // Reads the setting "Controller" and re-applies. Pass true in FL Studio
    // (FL Studio's enabled inputs then take part in detection from now on).
    void refresh(bool readsFlMidiSettings);
    // Rebuilds and publishes the map; the caller holds `mutex`.
    void apply();
    // Identity under which the current layout stores learned controllers.
    int32_t layoutIdentity() const;
};

// The process-wide controller state, created on first use.
ControllerState& controllerState();

// Chooses a profile (0 automatic, 2 standard MIDI numbers, or a row's
// identity), stores it in the setting "Controller" and re-applies.
void selectControllerProfile(int32_t identity);

// Display name of the layout in use.
std::u16string controllerProfileName(const ControllerState& state);

// Feeds one controller message (value 0..1) through the published map into
// the engine's parameters. Returns the parameter that changed, else -1.
// Lock-free and allocation-free; safe on the audio thread.
int32_t applyControllerMapping(Synth& synth, int32_t cc, float value, bool mappingOn);
// The same on a bare array of 185 normalized parameters.
int32_t applyControllerMapping(std::atomic<float>* params, int32_t cc, float value,
                               bool mappingOn);

// Stores a learned controller number (-1 forgets it) for a control slot of
// the current layout and republishes the map.
void storeLearnedController(int32_t slot, int32_t cc);

// Gives an unclaimed controller number to the next free knob of the generic
// layout; true when a knob took it.
bool learnControllerCC(int32_t cc);

}  // namespace engine
