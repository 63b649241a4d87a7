// Seeded random use of an editor through its driver, for the tests and kz-panel.
#pragma once

#include <cstdint>

#include "panel/driver/panel_driver.h"

// Runs that many random events on the driver's editor (every page, every kind of
// gesture, host-side changes), then closes it in the middle of a drag. True when
// every invariant held; otherwise the driver's failure() says what broke.
bool runPanelMonkey(PanelDriver& driver, int64_t events, uint32_t seed);
