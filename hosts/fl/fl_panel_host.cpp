// The FL Studio generator as the editor panel's host: parameter edits told to
// FL Studio with a hint, multicore, editor size, FL Studio's parameter menu
// and the on-screen keyboard's notes.
#include <cmath>
#include <string>
#include <vector>

#include "engine/params.h"
#include "hosts/fl/fl_plugin.h"
#include "panel/param_values.h"
#include "platform/panel_window.h"

namespace {

// Bounds the query loop even if the host never returns an empty entry.
constexpr int32_t kMenuEntryLimit = 100;
// Lies above the host entries' ids 1 to 100, so the two cannot collide.
constexpr int32_t kMenuResetId = 1000;
constexpr size_t kMenuTextLimit = 255;

}  // namespace

void FLPlugin::performEdit(int32_t index, float value)
{
    currentFlInstance.store(this);
    if (index < 0 || index >= engine::kParamCount)
        return;
    const float stored = value >= 0.0f ? (value > 1.0f ? 1.0f : value) : 0.0f;  // NaN gives 0
    engine.params[index].store(stored);
    host->paramChanged(hostTag, index, flValueFromNormalized(stored));
    showParamHint(index, stored);
}

void FLPlugin::stateChanged() { host->hostCommand(hostTag, kFlHostStateChanged, 0, 0); }

void FLPlugin::switchEngineMultiCore(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(engineLock);
    // The engine goes first: if it throws, multiCore keeps the value that still holds.
    engine.setMultiCore(on);
    multiCore.store(on);
}

void FLPlugin::setMultiCore(bool on)
{
    try {
        switchEngineMultiCore(on);
    } catch (...) {
        return;  // no threads to be had: rendering stays as it was
    }
    // Sent only after the switch succeeded, and with engineLock already released.
    host->hostCommand(hostTag, kFlHostMultiCore, 0, on ? 1 : 0);
    engine.changeCount.fetch_add(1);
}

void FLPlugin::resizeEditor(int32_t /*width*/, int32_t /*height*/)
{
    host->hostCommand(hostTag, kFlHostEditorResized, 0, 0);
}

// Builds the menu from the host's entries plus a reset item. False means that no menu was shown
// here; true also covers a menu closed without a choice.
bool FLPlugin::showParameterMenu(int32_t index, PanelWindow* window, int32_t x, int32_t y)
{
    if (!window || index < 0 || index >= engine::kParamCount)
        return false;
    int32_t chosen = 0;
    try {
        std::vector<MenuItem> items;
        for (int32_t n = 0; n < kMenuEntryLimit; ++n) {
            const auto* entry = reinterpret_cast<const FlParamMenuEntry*>(
                host->hostCommand(hostTag, kFlHostMenuEntry, index, n));
            if (!entry || !entry->text || !entry->text[0])
                break;
            MenuItem item;
            // Shifted by one so that 0 can mean no choice; the host gets its own number back
            // below, so id 3 is sent as entry 2.
            item.id = n + 1;
            // Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes character
            // 0xE9, not a sign-extended value.
            for (size_t k = 0; k < kMenuTextLimit && entry->text[k]; ++k)
                item.text.push_back(wchar_t(static_cast<unsigned char>(entry->text[k])));
            item.checked = (entry->flags & kFlMenuChecked) != 0;
            item.disabled = (entry->flags & kFlMenuDisabled) != 0;
            item.separator = item.text == L"-";
            items.push_back(std::move(item));
        }
        if (items.empty())
            return false;
        MenuItem separator;
        separator.separator = true;
        items.push_back(separator);
        MenuItem reset;
        reset.id = kMenuResetId;
        reset.text = L"Reset to default";
        items.push_back(std::move(reset));
        chosen = window->popupMenu(items, x, y);
    } catch (...) {
        return false;  // the panel shows its own menu
    }
    // Reset takes the same path as a panel edit, so the host gets the new value and the hint.
    if (chosen == kMenuResetId)
        performEdit(index, paramToNormalized(index, engine::kParams[index].defaultValue));
    else if (chosen >= 1 && chosen <= kMenuEntryLimit)
        host->hostCommand(hostTag, kFlHostMenuChosen, index, chosen - 1);
    return true;
}

void FLPlugin::playNote(int32_t note, float velocity)
{
    std::lock_guard<std::recursive_mutex> lock(engineLock);
    // Zero, negative and NaN velocities all count as note off. Only the panel's own voices are
    // released; a host voice on the same note plays on.
    if (!(velocity > 0.0f)) {
        for (int32_t i = 0; i < engine::kMaxVoices; ++i) {
            FlVoiceSlot& slot = voiceSlots[i];
            if (slot.panelVoice && slot.note == note && !slot.released) {
                slot.released = true;
                engine.releaseVoice(i);
            }
        }
        clearHeldKey(note);
        return;
    }
    if (velocity > 1.0f)
        velocity = 1.0f;

    stopOwnerlessVoices();
    int32_t index = lowestFreeSlot();
    if (index < 0) {
        // With no free slot, the panel voice with the lowest index gives way, whatever its age.
        for (int32_t i = 0; i < engine::kMaxVoices && index < 0; ++i)
            if (voiceSlots[i].panelVoice)
                index = i;
        if (index < 0)
            return;  // every slot plays a host voice: those are never taken for the panel
        engine.killVoice(index);
        // The old note's key is cleared before setHeldKey below, so replaying the same note leaves
        // its key held.
        clearHeldKey(voiceSlots[index].note);
    }

    engine::NoteInfo info;
    // Absolute cents, note 60 giving 6000, whereas the pitch in FlVoiceLevels counts note 60 as 0.
    info.pitch = float(note) * 100.0f;
    info.cutoffMod = 0.0f;
    info.resonanceMod = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
    host->voiceGains(&left, &right, 0.0f, velocity);
    // A gain that is not finite becomes silence instead of reaching the engine.
    info.gainLeft = std::isfinite(left) ? left : 0.0f;
    info.gainRight = std::isfinite(right) ? right : 0.0f;
    info.velocity = velocity;
    engine.startVoice(index, info);
    // No host voice stands behind this slot, hence the null and 0; the panel mark is what the
    // release and takeover loops above look for.
    voiceSlots[index] = FlVoiceSlot{nullptr, 0, false, velocity, note, true};
    setHeldKey(note);
}
