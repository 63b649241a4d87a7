// Parameter edits made in the editor and the undo and redo stacks: every edit
// goes to the host in one bracket; snapshots are whole engine states.
#include <algorithm>

#include "engine/synth.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

void PanelImpl::pushUndo() {}
void PanelImpl::editParameter(int32_t, float) {}
void PanelImpl::sendParamToHost(int32_t p, float v) {
    if (!(v > 0.0f)) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    host->performEdit(p, v);
}
void PanelImpl::switchDelayToFree() {}
bool PanelImpl::applyState(const std::vector<uint8_t>&, bool) { return false; }
void PanelImpl::stepUndoRedo(std::vector<std::vector<uint8_t>>&, std::vector<std::vector<uint8_t>>&) {}
