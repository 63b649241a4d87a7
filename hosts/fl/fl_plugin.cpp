// The FL Studio generator's object: construction, host commands, idle hints,
// saved state, names, events, parameters and hardware controllers.
#include "hosts/fl/fl_plugin.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "engine/controllers.h"
#include "engine/params.h"
#include "panel/param_values.h"

// The instance that hardware controllers act on, shared by all instances in the process.
// Construction, panel edits, opening the editor, focus and a note-on command each make an instance
// current; onMidiIn claims the place when it is empty.
std::atomic<FLPlugin*> currentFlInstance{nullptr};

// One record for all instances; each constructor fills in the same values.
FlPluginInfo flPluginInfo{};

namespace {

// Caps the buffer that a length read from a saved state can ask for, at 1048576 bytes.
constexpr int32_t kStateMaxBytes = 0x100000;

// Reads up to count bytes, as many calls as the stream needs; the bytes read.
ULONG readFully(IStream* stream, uint8_t* bytes, ULONG count)
{
    ULONG total = 0;
    while (total < count) {
        ULONG got = 0;
        const HRESULT hr = stream->Read(bytes + total, count - total, &got);
        // A failed or empty read ends the loop, and a reported count above the space left is not
        // added, so total never exceeds count.
        if (!SUCCEEDED(hr) || got == 0 || got > count - total)
            break;
        total += got;
    }
    return total;
}

}  // namespace

int32_t flValueFromNormalized(float normalized)
{
    // Written as a negated test so that NaN also gives 0.
    if (!(normalized >= 0.0f))
        return 0;
    if (normalized > 1.0f)
        return kFlValueOne;
    // Rounds to the nearest step: 0.5 gives 32768.
    return static_cast<int32_t>(std::lround(normalized * float(kFlValueOne)));
}

// The inverse, clamped to 0..1: 32768 gives 0.5, while 98304 would be 1.5 and gives 1.
float flValueToNormalized(int32_t value)
{
    const float v = float(value) / float(kFlValueOne);
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

// Turns every exception of the construction into null, so none crosses into the host.
TFruityPlug* createFlPlugin(TFruityPlugHost* host, intptr_t tag)
{
    if (!host)
        return nullptr;
    try {
        return new FLPlugin(host, tag);
    } catch (...) {
        return nullptr;
    }
}

FLPlugin::FLPlugin(TFruityPlugHost* hostObject, intptr_t tag) : host(hostObject)
{
    for (auto& flag : paramChanged)
        flag.store(0, std::memory_order_relaxed);

    hostTag = tag;
    flPluginInfo.version = 1;
    flPluginInfo.longName = "KorvalZYN";
    flPluginInfo.shortName = "KorvalZYN";
    flPluginInfo.flags = 0x00200011;
    flPluginInfo.paramCount = engine::kParamCount;
    flPluginInfo.defaultPolyphony = 0;
    flPluginInfo.outputControllers = 0;
    flPluginInfo.outputVoices = 0;
    info = &flPluginInfo;

    // Everything that can fail comes first, so that a failed construction has
    // told FL Studio nothing.
    switchEngineMultiCore(true);
    engine::controllerState().refresh(true);

    // setMultiCore is not used here because it swallows a failure, while the constructor has to
    // let it out to createFlPlugin.
    host->hostCommand(hostTag, kFlHostMultiCore, 0, 1);
    engine.changeCount.fetch_add(1);
    host->hostCommand(hostTag, kFlHostWantsIdle, 0, 1);
    // Published last, when the object is ready to receive controllers.
    currentFlInstance.store(this);
}

FLPlugin::~FLPlugin()
{
    closeEditor();
    FLPlugin* self = this;
    // Clears the pointer only if it still names this object; another instance that became current
    // stays so.
    currentFlInstance.compare_exchange_strong(self, nullptr);
}

void FLPlugin::closeEditor()
{
    if (panel) {
        Panel* open = panel;
        // Cleared before close(), so a closeEditor call arriving during it finds no panel and does
        // not close twice.
        panel = nullptr;
        open->close();
    }
    editorHandle = 0;
}

intptr_t FLPlugin::onHostCommand(intptr_t id, intptr_t index, intptr_t value)
{
    switch (id) {
    case kFlCmdEditor:
        // Runs for every value: 0 just closes, and a new parent window replaces an editor that is
        // still open.
        closeEditor();
        if (value != 0) {
            currentFlInstance.store(this);
            try {
                panel = createPanel(reinterpret_cast<void*>(value), this);
            } catch (...) {
                panel = nullptr;
            }
            // No panel, or a panel without a window: the editor stays closed.
            void* window = panel ? panel->nativeHandle() : nullptr;
            if (!window)
                closeEditor();
            editorHandle = reinterpret_cast<intptr_t>(window);
        }
        return 0;
    case kFlCmdReset: {
        std::lock_guard<std::recursive_mutex> lock(engineLock);
        engine.reset();
        return 0;
    }
    case kFlCmdSampleRate:
        if (value > 0) {
            std::lock_guard<std::recursive_mutex> lock(engineLock);
            try {
                engine.setSampleRate(double(value));
            } catch (...) {
                // The engine keeps its rate and its delay lines.
            }
        }
        return 0;
    case kFlCmdVoiceLevelUsed:
        return (index == 0 || index == 1) ? 1 : 0;
    case kFlCmdFocus:
        if (value != 0)
            currentFlInstance.store(this);
        return 0;
    case kFlCmdMidiEvent:
        // Matches a note-on status on any channel, 0x90 to 0x9F.
        if ((value & 0xF0) == 0x90)
            currentFlInstance.store(this);
        return 0;
    case kFlCmdParamKind:
        if (index < 0 || index >= engine::kParamCount)
            return kFlParamKindPlain;
        if (engine::kParams[index].kind == engine::ParamKind::Choice)
            return kFlParamKindChoice;
        if (engine::kParams[index].kind == engine::ParamKind::Bipolar)
            return kFlParamKindBipolar;
        return kFlParamKindPlain;
    default:
        return 0;
    }
}

void FLPlugin::showParamHint(int32_t index, float value)
{
    char formatted[48];
    formatParamValue(index, value, formatted, sizeof(formatted));
    char hint[128];
    std::snprintf(hint, sizeof(hint), "%s: %s", engine::kParams[index].name, formatted);
    host->showHint(hostTag, hint);
}

void FLPlugin::onIdle()
{
    for (int32_t i = 0; i < engine::kParamCount; ++i) {
        // The flag is taken before the value is read. A change that lands in between sets it again
        // and is reported at the next idle call; clearing it afterwards could lose that change.
        if (paramChanged[i].exchange(0) != 1)
            continue;
        const float value = engine.params[i].load();
        host->paramChanged(hostTag, i, flValueFromNormalized(value));
        showParamHint(i, value);
    }
}

void FLPlugin::streamState(IStream* stream, bool save)
{
    if (!stream)
        return;
    if (save) {
        std::vector<uint8_t> bytes;
        try {
            bytes = engine::Synth::writeState(engine);
        } catch (...) {
            return;  // nothing written: FL Studio keeps no half state
        }
        const uint32_t count = static_cast<uint32_t>(bytes.size());
        // Length prefix, lowest byte first: 300 bytes are written as 2C 01 00 00.
        const uint8_t header[4] = {uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16),
                                   uint8_t(count >> 24)};
        ULONG written = 0;
        stream->Write(header, 4, &written);
        stream->Write(bytes.data(), count, &written);
        return;
    }

    uint8_t header[4] = {};
    ULONG got = 0;
    const HRESULT hr = stream->Read(header, 4, &got);
    if (!SUCCEEDED(hr) || got != 4)
        return;
    const uint32_t count = uint32_t(header[0]) | uint32_t(header[1]) << 8 | uint32_t(header[2]) << 16 |
                           uint32_t(header[3]) << 24;
    if (count < 1 || count > uint32_t(kStateMaxBytes))
        return;
    try {
        std::vector<uint8_t> bytes(count, 0);
        // May be less than count when the stream ends early; only the bytes that arrived are
        // handed to readState.
        const ULONG read = readFully(stream, bytes.data(), count);
        // Starting values, used when the reader leaves them alone: multicore on, knob mapping off.
        int32_t multi = 1;
        uint8_t knobs = 0;
        // The reader checks the whole blob before it applies anything, but running
        // out of memory while it applies (the recording) would leave the sound half
        // loaded: the sound before the call comes back then.
        const std::vector<uint8_t> before = engine::Synth::writeState(engine);
        try {
            if (!engine::Synth::readState(engine, bytes.data(), read, &multi, &knobs))
                return;
        } catch (...) {
            try {
                engine::Synth::readState(engine, before.data(), before.size(), nullptr, nullptr);
            } catch (...) {
            }
            return;
        }
        // Reached only after a successful load, so a rejected state changes neither the mapping
        // nor multicore.
        engine.mapControllerKnobs.store(knobs);
        setMultiCore(multi != 0);
    } catch (...) {
        // Nothing was applied: the buffer or the copy of the sound could not be made.
    }
}

void FLPlugin::nameOf(int32_t section, int32_t index, int32_t value, char* text)
{
    if (!text)
        return;
    // An unknown section or a parameter index out of range leaves this empty string as the answer.
    text[0] = 0;
    const bool isParam = index >= 0 && index < engine::kParamCount;
    if (section == 0 && isParam) {
        std::snprintf(text, 64, "%s", engine::kParams[index].name);
    } else if (section == 1 && isParam) {
        formatParamValue(index, float(value) / float(kFlValueOne), text, 64);
    } else if (section == 4) {
        std::snprintf(text, 64, "%s", index == 0 ? "Mod X (cutoff)" : "Mod Y (resonance)");
    }
}

int32_t FLPlugin::onEvent(int32_t id, int32_t value, int32_t /*flags*/)
{
    if (id == kFlEventTempo) {
        float tempo;
        // Copies the bits instead of converting the number: 0x43020000 is 130.0.
        std::memcpy(&tempo, &value, sizeof(tempo));
        // NaN, infinity and values up to 1 are ignored and the last tempo stays.
        if (std::isfinite(tempo) && tempo > 1.0f)
            engine.tempo.store(double(tempo));
    }
    return 0;
}

int32_t FLPlugin::parameter(int32_t index, int32_t value, int32_t flags)
{
    if (index < 0 || index >= engine::kParamCount)
        return 0;
    // Set wins when both flags are given. It returns value as received, although the stored one is
    // clamped; the hint below reads the stored one.
    if (flags & kFlParamSet)
        engine.params[index].store(flValueToNormalized(value));
    else if (flags & kFlParamGet)
        value = flValueFromNormalized(engine.params[index].load());
    if (flags & kFlParamHint)
        showParamHint(index, engine.params[index].load());
    return value;
}

void FLPlugin::onMidiIn(int32_t* message)
{
    if (!message)
        return;
    const uint32_t packed = static_cast<uint32_t>(*message);
    // Only control changes go on, on any channel.
    if ((packed & 0xF0) != 0xB0)
        return;
    FLPlugin* expected = nullptr;
    // Takes the place if it is empty. Otherwise expected now holds the current instance, and any
    // other instance ignores the message.
    if (!currentFlInstance.compare_exchange_strong(expected, this) && expected != this)
        return;

    // For 0x4001B0 the controller is 1 and the value 64 / 127, about 0.504.
    const int32_t cc = int32_t(packed >> 8) & 0x7F;
    const float value = float(int32_t(packed >> 16) & 0x7F) / 127.0f;
    const bool mapping = engine.mapControllerKnobs.load() != 0;
    const int32_t index = engine::applyControllerMapping(engine, cc, value, mapping);
    // Only flagged here; onIdle tells the host and shows the hint.
    if (index >= 0 && index < engine::kParamCount)
        paramChanged[index].store(1);

    // Controller 1 is also the modulation wheel. It moves modWheel unless mapping is on and the
    // first control listening to it, knobs before faders, has a parameter assigned.
    if (cc == 1) {
        const engine::ControllerMap* map = engine::controllerState().map.load();
        bool drivesParameter = false;
        if (map && mapping) {
            const engine::ControllerControl* found = nullptr;
            for (const auto& knob : map->knobs)
                if (!found && (knob.cc == 1 || knob.cc2 == 1))
                    found = &knob;
            for (const auto& fader : map->faders)
                if (!found && (fader.cc == 1 || fader.cc2 == 1))
                    found = &fader;
            // A control with a negative param drives nothing, so the wheel keeps its normal role.
            drivesParameter = found && found->param >= 0;
        }
        if (!drivesParameter)
            engine.modWheel.store(value);
    }
}
