// The FL Studio generator: one engine behind FL Studio's plug-in slots, host
// voices mapped onto the engine's 48, and the editor panel's host.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/synth.h"
#include "hosts/fl/fl_interface.h"
#include "panel/panel_host.h"

// What engine voice i plays: a host voice, a note of the on-screen keyboard, or nothing.
struct FlVoiceSlot {
    FlVoiceParams* hostVoice = nullptr;  // the host voice using the slot; null = none
    intptr_t hostTag = 0;                // FL Studio's tag for it, given back when it ends
    bool released = false;               // FL Studio was told it ended, or a panel note was released
    float velocity = 0.78f;
    int32_t note = -1;                   // for the held-key display
    bool panelVoice = false;             // an on-screen keyboard note
};

class alignas(128) FLPlugin final : public TFruityPlug, public PanelHost {
public:
    // Throws when the engine or its worker threads cannot be made; sends nothing then.
    FLPlugin(TFruityPlugHost* host, intptr_t tag);
    ~FLPlugin() override;

    // ---- FL Studio's slots ----
    intptr_t onHostCommand(intptr_t id, intptr_t index, intptr_t value) override;
    void onIdle() override;
    void streamState(IStream* stream, bool save) override;
    void nameOf(int32_t section, int32_t index, int32_t value, char* text) override;
    int32_t onEvent(int32_t id, int32_t value, int32_t flags) override;
    int32_t parameter(int32_t index, int32_t value, int32_t flags) override;
    void render(float* buffer, int32_t* length) override;
    intptr_t triggerVoice(FlVoiceParams* voice, intptr_t voiceTag) override;
    void releaseVoice(intptr_t handle) override;
    void killVoice(intptr_t handle) override;
    void onMidiIn(int32_t* message) override;

    // ---- the editor panel's host ----
    engine::Synth* synth() override { return &engine; }
    void beginEdit(int32_t) override {}
    bool isFlStudio() override { return true; }
    void playNote(int32_t note, float velocity) override;
    void performEdit(int32_t index, float value) override;
    void endEdit(int32_t) override {}
    void stateChanged() override;
    void setMultiCore(bool on) override;
    void resizeEditor(int32_t width, int32_t height) override;
    bool showParameterMenu(int32_t index, PanelWindow* window, int32_t x, int32_t y) override;

    // ---- members, in record order ----
    TFruityPlugHost* host;
    Panel* panel = nullptr;
    std::recursive_mutex engineLock;
    std::atomic<bool> multiCore{false};
    FlVoiceSlot voiceSlots[engine::kMaxVoices];
    float renderLeft[engine::kMaxChunkFrames];
    float renderRight[engine::kMaxChunkFrames];
    std::atomic<uint8_t> paramChanged[engine::kParamCount];
    engine::Synth engine;

private:
    // Switches the engine's worker threads under the lock; throws when they cannot be made.
    void switchEngineMultiCore(bool on);
    void closeEditor();
    void showParamHint(int32_t index, float value);
    // Engine voices that sound without a host voice or a panel note are stopped.
    void stopOwnerlessVoices();
    // The lowest slot free for a new voice, -1 when none.
    int32_t lowestFreeSlot() const;
    // The record of a host voice from its current levels.
    engine::NoteInfo hostNoteInfo(const FlVoiceParams& voice, float velocity);
    void setHeldKey(int32_t note);
    void clearHeldKey(int32_t note);
};

// The instance a hardware controller moves (the last one edited, opened or played).
extern std::atomic<FLPlugin*> currentFlInstance;

// Makes a plug-in for FL Studio's host object and tag; null when it cannot be made.
// The module's CreatePlugInstance is this function.
TFruityPlug* createFlPlugin(TFruityPlugHost* host, intptr_t tag);

// The module's plug-in information record; every constructor fills it and points to it.
extern FlPluginInfo flPluginInfo;

// Integer values of FL Studio's side: round(normalized x 65536); and back,
// integer / 65536 limited to 0..1.
int32_t flValueFromNormalized(float normalized);
float flValueToNormalized(int32_t value);
