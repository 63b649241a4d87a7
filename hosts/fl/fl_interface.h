// FL Studio's native plug-in interface as this generator sees it: the plug-in
// base class with its 22 slots, the host object's slots 0 to 35 and the records.
//
// This declaration follows no published header: it is written from the slot
// roles, command numbers, argument orders and values this plug-in exchanges
// with FL Studio. Field types, offsets and reserved space that nothing else
// fixes are our own choice and are pinned here by compile-time checks.
// Tags, handles, window values and returned pointers are pointer-sized.
#pragma once

#include <cstddef>
#include <cstdint>

#include "hosts/fl/fl_stream.h"

// Slot position check. Every virtual function of the two classes below is
// preceded by KZ_FL_SLOT(n) with its slot number (the destructor by two, as it
// fills two slots). The counter proves at compile time that the functions are
// declared in slot order with none left out; for a class without bases the
// compiler lays the table out in declaration order, so the order is the slot
// layout. The fake host checks the same layout from the outside by calling
// every slot by its number.
#define KZ_FL_SLOT(n) \
    static_assert(__COUNTER__ - kSlotCounterBase == (n) + 1, "slot declared out of place")

// ---- records ---------------------------------------------------------------

// The plug-in information record FL Studio reads through the plug-in.
struct FlPluginInfo {
    int32_t version;          // interface version, 1
    const char* longName;
    const char* shortName;
    int32_t flags;            // FL Studio's plug-in flag word
    int32_t paramCount;
    int32_t defaultPolyphony;
    int32_t outputControllers;
    int32_t outputVoices;
    int32_t reserved[30];
};
static_assert(offsetof(FlPluginInfo, version) == 0);
static_assert(offsetof(FlPluginInfo, longName) == 8);
static_assert(offsetof(FlPluginInfo, shortName) == 16);
static_assert(offsetof(FlPluginInfo, flags) == 24);
static_assert(offsetof(FlPluginInfo, paramCount) == 28);
static_assert(offsetof(FlPluginInfo, defaultPolyphony) == 32);
static_assert(offsetof(FlPluginInfo, outputControllers) == 36);
static_assert(offsetof(FlPluginInfo, outputVoices) == 40);
static_assert(sizeof(FlPluginInfo) == 168);

// One set of voice levels.
struct FlVoiceLevels {
    float pan;        // -1 left .. 1 right
    float volume;     // 0..1 (may exceed 1)
    float pitch;      // cents, 0 = note 60
    float cutoff;     // filter cutoff modulation ("Mod X")
    float resonance;  // filter resonance modulation ("Mod Y")
};
static_assert(sizeof(FlVoiceLevels) == 20);

// A host voice's parameters, owned and written by FL Studio, read by the plug-in.
struct FlVoiceParams {
    FlVoiceLevels trigger;  // the levels when the voice was triggered
    FlVoiceLevels current;  // the levels now
};
static_assert(offsetof(FlVoiceParams, trigger) == 0);
static_assert(offsetof(FlVoiceParams, current) == 20);
static_assert(offsetof(FlVoiceParams, current) + offsetof(FlVoiceLevels, resonance) == 36);
static_assert(sizeof(FlVoiceParams) == 40);

// One entry of FL Studio's menu for a parameter (returned by host command 18).
struct FlParamMenuEntry {
    const char* text;  // single-byte text; null or empty ends the menu
    int32_t flags;     // bit 0 disabled, bit 1 checked
};
static_assert(offsetof(FlParamMenuEntry, text) == 0);
static_assert(offsetof(FlParamMenuEntry, flags) == 8);
static_assert(sizeof(FlParamMenuEntry) == 16);

constexpr int32_t kFlMenuDisabled = 1;
constexpr int32_t kFlMenuChecked = 2;

// ---- numbers ---------------------------------------------------------------

// Host commands the plug-in receives (plug-in slot 1).
enum FlPluginCommand : int32_t {
    kFlCmdEditor = 0,          // value: parent window to open the editor in, 0 closes it
    kFlCmdReset = 2,           // clear effect tails
    kFlCmdSampleRate = 4,      // value: the new rate in Hz
    kFlCmdVoiceLevelUsed = 7,  // index: voice level 0 or 1
    kFlCmdFocus = 22,          // value not 0: the plug-in got the focus
    kFlCmdMidiEvent = 24,      // value: a packed MIDI message sent to the plug-in
    kFlCmdParamKind = 26,      // index: parameter
};

// Host commands the plug-in sends (host slot 0).
enum FlHostCommand : int32_t {
    kFlHostMenuChosen = 0,     // index: parameter, value: FL Studio's entry number
    kFlHostEditorResized = 2,
    kFlHostWantsIdle = 5,      // value 1
    kFlHostMenuEntry = 18,     // index: parameter, value: entry number; returns FlParamMenuEntry*
    kFlHostMultiCore = 33,     // value: the multicore flag
    kFlHostStateChanged = 48,
};

// Answers of host command 26.
constexpr intptr_t kFlParamKindPlain = 0;
constexpr intptr_t kFlParamKindChoice = 1;
constexpr intptr_t kFlParamKindBipolar = 4;

// Flags of the parameter slot (plug-in slot 6).
constexpr int32_t kFlParamSet = 1;
constexpr int32_t kFlParamGet = 2;
constexpr int32_t kFlParamHint = 4;

// Event of plug-in slot 5 carrying the tempo as a float's bits.
constexpr int32_t kFlEventTempo = 0;

// Parameter values cross the interface as integers: 65536 stands for 1.0.
constexpr int32_t kFlValueOne = 65536;

// ---- the host object ---------------------------------------------------------

// FL Studio's host object, given to CreatePlugInstance. Only slots 0, 1, 2, 5,
// 31, 34 and 35 are used; the others hold their place in the table.
class TFruityPlugHost {
public:
    static constexpr int kSlotCounterBase = __COUNTER__;

    KZ_FL_SLOT(0);
    // A host command; the result depends on the command.
    virtual intptr_t hostCommand(intptr_t pluginTag, intptr_t id, intptr_t index, intptr_t value) = 0;
    KZ_FL_SLOT(1);
    // A parameter changed on the plug-in's side (value x 65536).
    virtual void paramChanged(intptr_t pluginTag, int32_t index, int32_t value) = 0;
    KZ_FL_SLOT(2);
    // Shows a hint line (single-byte text).
    virtual void showHint(intptr_t pluginTag, const char* text) = 0;
    KZ_FL_SLOT(3);
    virtual void unusedSlot3() = 0;
    KZ_FL_SLOT(4);
    virtual void unusedSlot4() = 0;
    KZ_FL_SLOT(5);
    // A host voice has ended or must end; code is 1.
    virtual void voiceEnded(intptr_t voiceTag, intptr_t code) = 0;
    KZ_FL_SLOT(6);
    virtual void unusedSlot6() = 0;
    KZ_FL_SLOT(7);
    virtual void unusedSlot7() = 0;
    KZ_FL_SLOT(8);
    virtual void unusedSlot8() = 0;
    KZ_FL_SLOT(9);
    virtual void unusedSlot9() = 0;
    KZ_FL_SLOT(10);
    virtual void unusedSlot10() = 0;
    KZ_FL_SLOT(11);
    virtual void unusedSlot11() = 0;
    KZ_FL_SLOT(12);
    virtual void unusedSlot12() = 0;
    KZ_FL_SLOT(13);
    virtual void unusedSlot13() = 0;
    KZ_FL_SLOT(14);
    virtual void unusedSlot14() = 0;
    KZ_FL_SLOT(15);
    virtual void unusedSlot15() = 0;
    KZ_FL_SLOT(16);
    virtual void unusedSlot16() = 0;
    KZ_FL_SLOT(17);
    virtual void unusedSlot17() = 0;
    KZ_FL_SLOT(18);
    virtual void unusedSlot18() = 0;
    KZ_FL_SLOT(19);
    virtual void unusedSlot19() = 0;
    KZ_FL_SLOT(20);
    virtual void unusedSlot20() = 0;
    KZ_FL_SLOT(21);
    virtual void unusedSlot21() = 0;
    KZ_FL_SLOT(22);
    virtual void unusedSlot22() = 0;
    KZ_FL_SLOT(23);
    virtual void unusedSlot23() = 0;
    KZ_FL_SLOT(24);
    virtual void unusedSlot24() = 0;
    KZ_FL_SLOT(25);
    virtual void unusedSlot25() = 0;
    KZ_FL_SLOT(26);
    virtual void unusedSlot26() = 0;
    KZ_FL_SLOT(27);
    virtual void unusedSlot27() = 0;
    KZ_FL_SLOT(28);
    virtual void unusedSlot28() = 0;
    KZ_FL_SLOT(29);
    virtual void unusedSlot29() = 0;
    KZ_FL_SLOT(30);
    virtual void unusedSlot30() = 0;
    KZ_FL_SLOT(31);
    // Left and right gains of a voice at that pan and volume, by FL Studio's pan law.
    virtual void voiceGains(float* left, float* right, float pan, float volume) = 0;
    KZ_FL_SLOT(32);
    virtual void unusedSlot32() = 0;
    KZ_FL_SLOT(33);
    virtual void unusedSlot33() = 0;
    KZ_FL_SLOT(34);
    // Before the plug-in adds into FL Studio's buffer while rendering on several cores.
    virtual void beginMix() = 0;
    KZ_FL_SLOT(35);
    // After that addition.
    virtual void endMix() = 0;

    static constexpr int kSlotCount = 36;

protected:
    ~TFruityPlugHost() = default;
};
static_assert(sizeof(TFruityPlugHost) == sizeof(void*));

// ---- the plug-in base class ----------------------------------------------------

// What FL Studio calls on a plug-in. The slots this generator does not use
// have their fixed answers here; the fields are read by FL Studio.
class TFruityPlug {
public:
    static constexpr int kSlotCounterBase = __COUNTER__;

    TFruityPlug() = default;
    TFruityPlug(const TFruityPlug&) = delete;
    TFruityPlug& operator=(const TFruityPlug&) = delete;

    KZ_FL_SLOT(0);
    // Destroys the plug-in.
    virtual void destroy() { delete this; }
    KZ_FL_SLOT(1);
    // A host command (FlPluginCommand) -> its result.
    virtual intptr_t onHostCommand(intptr_t id, intptr_t index, intptr_t value) = 0;
    KZ_FL_SLOT(2);
    // Idle time on FL Studio's main thread.
    virtual void onIdle() = 0;
    KZ_FL_SLOT(3);
    // Saves (save true) or restores the state through the stream.
    virtual void streamState(IStream* stream, bool save) = 0;
    KZ_FL_SLOT(4);
    // Writes a name (section, index, value) into text, at most 64 bytes with the zero.
    virtual void nameOf(int32_t section, int32_t index, int32_t value, char* text) = 0;
    KZ_FL_SLOT(5);
    // An event (id, value, flags); always 0.
    virtual int32_t onEvent(int32_t id, int32_t value, int32_t flags) = 0;
    KZ_FL_SLOT(6);
    // Sets, gets or hints a parameter as an integer value (65536 = 1.0).
    virtual int32_t parameter(int32_t index, int32_t value, int32_t flags) = 0;
    KZ_FL_SLOT(7);
    // An effect's render; a generator does nothing.
    virtual void effectRender(const float* /*source*/, float* /*destination*/, int32_t /*length*/) {}
    KZ_FL_SLOT(8);
    // Adds length frames of interleaved stereo into buffer.
    virtual void render(float* buffer, int32_t* length) = 0;
    KZ_FL_SLOT(9);
    // Starts a host voice -> a handle, -1 when no voice can be given.
    virtual intptr_t triggerVoice(FlVoiceParams* voice, intptr_t voiceTag) = 0;
    KZ_FL_SLOT(10);
    virtual void releaseVoice(intptr_t handle) = 0;
    KZ_FL_SLOT(11);
    virtual void killVoice(intptr_t handle) = 0;
    KZ_FL_SLOT(12);
    // An event for one voice; not used: 0.
    virtual intptr_t voiceEvent(intptr_t /*handle*/, intptr_t /*id*/, intptr_t /*index*/, intptr_t /*value*/)
    {
        return 0;
    }
    KZ_FL_SLOT(13);
    // Renders one voice alone; voices are rendered together here: 1.
    virtual intptr_t voiceRender(intptr_t /*handle*/, float* /*buffer*/, int32_t* /*length*/) { return 1; }
    KZ_FL_SLOT(14);
    virtual void newTick() {}
    KZ_FL_SLOT(15);
    virtual void midiTick() {}
    KZ_FL_SLOT(16);
    // A MIDI message packed as status | data1 << 8 | data2 << 16.
    virtual void onMidiIn(int32_t* message) = 0;
    KZ_FL_SLOT(17);
    virtual void messageIn(intptr_t /*message*/) {}
    KZ_FL_SLOT(18);
    // An event for an output voice; none exist: 0.
    virtual intptr_t outputVoiceEvent(intptr_t /*handle*/, intptr_t /*id*/, intptr_t /*index*/, intptr_t /*value*/)
    {
        return 0;
    }
    KZ_FL_SLOT(19);
    virtual void outputVoiceKill(intptr_t /*handle*/) {}
    KZ_FL_SLOT(20);
    KZ_FL_SLOT(21);
    virtual ~TFruityPlug() = default;

    static constexpr int kSlotCount = 22;

    // ---- fields FL Studio reads ----
    intptr_t hostTag = 0;                // FL Studio's tag for this instance
    const FlPluginInfo* info = nullptr;  // the plug-in information record
    intptr_t editorHandle = 0;           // the editor's window handle, 0 when closed
    intptr_t reserved[5] = {};
};
// The class has a table, so offsetof is the compiler's extension here (GCC supports it).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TFruityPlug, hostTag) == 8);
static_assert(offsetof(TFruityPlug, info) == 16);
static_assert(offsetof(TFruityPlug, editorHandle) == 24);
#pragma GCC diagnostic pop
static_assert(sizeof(TFruityPlug) == 72);

// The one export: FL Studio's host object and its tag -> the new plug-in, null
// when it could not be made.
using FlCreatePlugInstance = TFruityPlug* (*)(TFruityPlugHost* host, intptr_t tag);
