// Pages whose own painters are still to come: each draws the overlay frame with
// its Done button and its controls. A page painter moves out of here into its
// own file when it is written.
#include "panel/panel_impl.h"

void PanelImpl::paintWaveEditor(Canvas& canvas) { paintPageFrame(canvas); }
void PanelImpl::paintMorphPage(Canvas& canvas) { paintPageFrame(canvas); }
void PanelImpl::paintSignalPathPage(Canvas& canvas) { paintPageFrame(canvas); }
void PanelImpl::paintVoicesPage(Canvas& canvas) { paintPageFrame(canvas); }
void PanelImpl::paintCompressorPage(Canvas& canvas) { paintPageFrame(canvas); }
void PanelImpl::paintControllerPage(Canvas& canvas) { paintPageFrame(canvas); }
void PanelImpl::paintBrowserPage(Canvas& canvas) { paintPageFrame(canvas); }
