// The one-line entry box (parameter values, preset and category names, the
// tempo), the status line and the hint line's texts.
#include "panel/panel_impl.h"
#include "platform/services.h"

void PanelImpl::beginNameEntry(int32_t, const std::string&) {}
void PanelImpl::finishTextEntry(bool) {}
void PanelImpl::showStatus(const std::wstring&) {}
std::wstring PanelImpl::hintText() { return {}; }
std::wstring PanelImpl::keyboardStripHint(int32_t) { return {}; }
int32_t PanelImpl::popupMenuAt(const std::vector<MenuItem>&, const DesignRect&) { return 0; }
