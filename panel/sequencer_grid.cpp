// The Sequencer page's step grid drawn with the pointer (pitch, velocity, gate and
// tie bands, one column per step) and the sequence length marker above it.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"
#include "panel/panel_impl.h"

namespace {

// The grid column under x: positions left of the grid are column 0, right of it 15.
int32_t columnOf(const DesignRect& grid, float x) {
    const float t = std::trunc((x - grid.x) / grid.width * 16.0f);
    if (!(t >= 0.0f)) return 0;
    return t > 15.0f ? 15 : static_cast<int32_t>(t);
}

// The row band of y, measured from the grid's top.
int32_t rowOf(const DesignRect& grid, float y) {
    const float r = y - grid.y;
    if (r < 172) return 0;  // pitch
    if (r < 216) return 1;  // velocity
    if (r < 238) return 2;  // gate
    return 3;               // tie
}

int32_t nearest(float v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

void PanelImpl::onSequencerDown(float x, float y) {
    sequencerRow = rowOf(sequencerGrid, y);
    // Drawing always makes the steps heard; the press's undo snapshot covers the switch.
    if (!(synth->params[engine::pid::Sequencer].load() >= 0.5f)) {
        host->beginEdit(engine::pid::Sequencer);
        sendParamToHost(engine::pid::Sequencer, 1.0f);
        host->endEdit(engine::pid::Sequencer);
    }
    // The press toggles the pressed step's flag; a drag paints that value on.
    const uint32_t w = synth->steps[columnOf(sequencerGrid, x)].load();
    sequencerPaint = (sequencerRow == 2 ? (w & 1u) : (w & 2u)) == 0;
    editSequencerStep(x, y);
}

void PanelImpl::editSequencerStep(float x, float y) {
    const int32_t k = columnOf(sequencerGrid, x);
    const uint32_t w = synth->steps[k].load();
    bool on = (w & 1u) != 0;
    bool tie = (w & 2u) != 0;
    const int32_t note = static_cast<int32_t>((w >> 8) & 0xffu);
    int32_t offset = note < 40 ? -24 : std::min(note, 88) - 64;
    float velocity = static_cast<float>((w >> 16) & 0xffu) / 255.0f;
    const float r = y - sequencerGrid.y;
    switch (sequencerRow) {
    case 0:
        // The top of the grid is +24 semitones, 172 units lower -24.
        offset = std::clamp(nearest(24.0f - 48.0f * r / 172.0f), -24, 24);
        on = true;
        break;
    case 1:
        velocity = std::clamp(1.0f - (r - 176.0f) / 36.0f, 0.05f, 1.0f);
        break;
    case 2:
        on = sequencerPaint;
        break;
    default:
        tie = sequencerPaint;
        break;
    }
    const uint32_t word = (on ? 1u : 0u) | (tie ? 2u : 0u) | (static_cast<uint32_t>(offset + 64) << 8) |
                          (static_cast<uint32_t>(nearest(velocity * 255.0f)) << 16);
    synth->steps[k].exchange(word);
    repaintEverything();
}

void PanelImpl::setSequencerLengthFromX(float x) {
    // Column n is a length of n + 1 steps.
    const float value = static_cast<float>(columnOf(sequencerGrid, x)) / 15.0f;
    if (synth->params[engine::pid::SequencerLength].load() != value) sendParamToHost(engine::pid::SequencerLength, value);
}
