// Places of the controller page's cells: the knobs in a centred grid, the
// faders in a centred row below; never wider than 118 units.
#include <algorithm>
#include <cmath>

#include "engine/controllers.h"
#include "panel/panel_impl.h"

// Cells are numbered with the knobs first and the faders after them, the order the page painter
// uses. The 36 units are a margin of 18 on either side.
DesignRect PanelImpl::controllerCellRect(const engine::ControllerMap& map, int32_t cell) const {
    const float avail = pageArea.width - 36.0f;
    const float top = pageArea.y + 56.0f;
    const int32_t columns = std::max(map.columns, 1);
    const int32_t knobs = static_cast<int32_t>(map.knobs.size());
    // Rounds up: 9 knobs in 4 columns take 3 rows, which then get the lower row height.
    const int32_t rows = (knobs + columns - 1) / columns;
    const float rowHeight = rows < 3 ? 76.0f : 58.0f;
    if (cell < knobs) {
        const float w = std::min(avail / static_cast<float>(columns), 118.0f);
        // Half the unused width goes to the left. With 800 units and 4 columns, cells stop at 118
        // and the grid starts 164 further in.
        const float x = pageArea.x + 18.0f + (avail - static_cast<float>(columns) * w) / 2.0f +
                        static_cast<float>(cell % columns) * w;
        const float y = top + static_cast<float>(cell / columns) * rowHeight;
        return {x, y, w, rowHeight};
    }
    const int32_t j = cell - knobs;
    const int32_t faders = static_cast<int32_t>(map.faders.size());
    const float w = std::min(avail / static_cast<float>(std::max(faders, 1)), 118.0f);
    const float x = pageArea.x + 18.0f + (avail - static_cast<float>(faders) * w) / 2.0f + static_cast<float>(j) * w;
    return {x, top + static_cast<float>(rows) * rowHeight + 8.0f, w, 112.0f};
}
