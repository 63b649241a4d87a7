// Parameter edits made in the editor and the undo and redo stacks: every edit
// goes to the host in one bracket; snapshots are whole engine states.
#include <algorithm>

#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

namespace {

constexpr size_t kUndoSteps = 100;
constexpr int32_t kUndoGroupMs = 900;

float limit01(float v) {
    // Written as a negated test so that NaN becomes 0 as well.
    if (!(v > 0.0f)) return 0.0f;
    return v < 1.0f ? v : 1.0f;
}

}  // namespace

void PanelImpl::pushUndo() {
    // While suspended, the redo stack and the current edit group stay untouched too.
    if (undoSuspended) return;
    undoStack.push_back(engine::Synth::writeState(*synth));
    // The 101st snapshot pushes out the oldest.
    if (undoStack.size() > kUndoSteps) undoStack.erase(undoStack.begin());
    redoStack.clear();
    lastEditedParam = -1;
}

void PanelImpl::groupUndo(int32_t p) {
    const uint32_t now = tickCount();
    // The gap is measured from the previous edit, not the group's first: edits of one parameter at
    // 0, 500 and 1300 ms share a snapshot, and one at 2300 ms takes a new one.
    if (p != lastEditedParam || static_cast<int32_t>(now - lastEditTick) > kUndoGroupMs) pushUndo();
    // Set after pushUndo, which resets it to -1.
    lastEditedParam = p;
    lastEditTick = now;
}

void PanelImpl::editParameter(int32_t p, float v) {
    // Taken before the delay switch, so one undo step takes back both parameters.
    groupUndo(p);
    if (p == engine::pid::DelayFreeTime) switchDelayToFree();
    host->beginEdit(p);
    sendParamToHost(p, v);
    host->endEdit(p);
}

void PanelImpl::sendParamToHost(int32_t p, float v) {
    host->performEdit(p, limit01(v));
    // The bracket is open: a finished job's result waits for a later pass.
    const bool outer = hostEditOpen;
    // reapSoundJob holds back while this is set. The earlier value is restored afterwards, so
    // nested calls keep an outer bracket marked.
    hostEditOpen = true;
    requestRepaint();
    hostEditOpen = outer;
}

void PanelImpl::switchDelayToFree() {
    const float value = synth->params[engine::pid::DelayTime].load();
    // The top eighth-step starts at 0.9375: 0.95 x 8 rounds to 8 and stays, 0.9 x 8 rounds to 7
    // and is switched. Negative values and NaN are switched too.
    if (value >= 0.0f && engine::roundHalfAway(std::min(value, 1.0f) * 8.0f) == 8.0f) return;
    host->beginEdit(engine::pid::DelayTime);
    sendParamToHost(engine::pid::DelayTime, 1.0f);
    host->endEdit(engine::pid::DelayTime);
}

bool PanelImpl::applyState(const std::vector<uint8_t>& blob, bool keepModWheelTarget) {
    float before[engine::kParamCount];
    for (int32_t p = 0; p < engine::kParamCount; ++p) before[p] = synth->params[p].load();
    if (!engine::Synth::readState(*synth, blob.data(), blob.size(), nullptr, nullptr)) return false;
    // Put back before the comparison, so a target already within 0..1 causes no host edit.
    if (keepModWheelTarget) synth->params[engine::pid::ModWheelTarget].store(limit01(before[engine::pid::ModWheelTarget]));
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        const float now = synth->params[p].load();
        if (now == before[p]) continue;  // a NaN on either side counts as a change
        host->beginEdit(p);
        host->performEdit(p, limit01(now));
        const bool outer = hostEditOpen;
        hostEditOpen = true;
        requestRepaint();
        hostEditOpen = outer;
        host->endEdit(p);
    }
    if (layoutChanged()) {
        layoutControls();
        dropBackground();
        hoveredItem = kItemNone;
        repaintEverything();
    }
    host->stateChanged();
    repaintEverything();
    return true;
}

void PanelImpl::stepUndoRedo(std::vector<std::vector<uint8_t>>& from, std::vector<std::vector<uint8_t>>& to) {
    if (from.empty()) return;
    // The present state must be saved before applyState replaces it. Undo and redo differ only in
    // which stack is passed first.
    to.push_back(engine::Synth::writeState(*synth));
    std::vector<uint8_t> snapshot = std::move(from.back());
    from.pop_back();
    applyState(snapshot, false);
    lastEditedParam = -1;
}
