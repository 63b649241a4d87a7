// The keyboard strip under the panel: 49 keys played through the host, the pitch
// and mod wheels written straight into the engine, and the standalone tempo box.
#include <algorithm>
#include <cmath>

#include "engine/synth.h"
#include "panel/panel_impl.h"

namespace {

constexpr float kKeyTop = 684.0f;
constexpr float kWhiteKeyHeight = 84.0f;
constexpr float kBlackKeyHeight = 50.4f;

bool inside(float x, float y, float left, float top, float width, float height) {
    return left <= x && x < left + width && top <= y && y < top + height;
}

bool onPitchWheel(float x, float y) { return 18 <= x && x < 44 && 684 <= y && y < 756; }
bool onModWheel(float x, float y) { return 52 <= x && x < 78 && 684 <= y && y < 756; }
bool onTempoBox(float x, float y) { return 1028 <= x && x < 1104 && 700 <= y && y < 730; }

// Halves away from zero.
double nearest(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

}  // namespace

int32_t PanelImpl::keyAt(float x, float y, float* velocity) {
    // The standalone program leaves room for the tempo box at the right end.
    const float d = (host->isStandalone() ? 846.0f : 934.0f) / 29.0f;
    int32_t hit = -1;
    float height = kWhiteKeyHeight;
    // Black keys lie on top of the white ones, so they are tested first.
    for (int32_t c = 0; c <= 48 && hit < 0; ++c) {
        const int32_t s = c % 12, o = c / 12;
        if (!kBlackKeys[s]) continue;
        const float left = 170.0f + static_cast<float>(7 * o + kWhiteKeyIndex[s] + 1) * d - 0.31f * d;
        if (inside(x, y, left, kKeyTop, 0.62f * d, kBlackKeyHeight)) {
            hit = c;
            height = kBlackKeyHeight;
        }
    }
    for (int32_t c = 0; c <= 48 && hit < 0; ++c) {
        const int32_t s = c % 12, o = c / 12;
        if (kBlackKeys[s]) continue;
        const float left = 170.0f + static_cast<float>(7 * o + kWhiteKeyIndex[s]) * d;
        if (inside(x, y, left, kKeyTop, d, kWhiteKeyHeight)) hit = c;
    }
    if (hit < 0) return -1;
    // The nearer the lower end of the key, the louder.
    if (velocity) *velocity = std::clamp(0.3f + 0.7f * (y - kKeyTop) / height, 0.05f, 1.0f);
    return keyboardOctave + hit;
}

int32_t PanelImpl::keyboardStripItemAt(float x, float y) {
    if (keyAt(x, y, nullptr) >= 0) return kItemKey;
    if (onPitchWheel(x, y)) return kItemPitchWheel;
    if (onModWheel(x, y)) return kItemModWheel;
    if (host->isStandalone() && onTempoBox(x, y)) return kItemTempoBox;
    return kItemNone;
}

bool PanelImpl::onKeyboardStripDown(float x, float y) {
    const int32_t button = buttonAt(x, y);
    if (button >= 0) {
        runButton(button);
        return true;
    }
    float velocity = 0.0f;
    const int32_t note = keyAt(x, y, &velocity);
    if (note >= 0) {
        stripDrag = 1;
        window->setMouseCapture(true);
        playKey(note, velocity);
        return true;
    }
    if (onPitchWheel(x, y)) {
        // The bend moves only once the pointer does.
        stripDrag = 2;
        stripPressY = y;
        window->setMouseCapture(true);
        return true;
    }
    if (onModWheel(x, y)) {
        stripDrag = 3;
        stripPressY = y;
        stripStartValue = synth->modWheel.load();
        window->setMouseCapture(true);
        return true;
    }
    if (host->isStandalone() && onTempoBox(x, y)) {
        stripDrag = 4;
        stripPressY = y;
        stripStartValue = static_cast<float>(host->tempo());
        window->setMouseCapture(true);
        return true;
    }
    return false;
}

void PanelImpl::playKey(int32_t note, float velocity) {
    // One on-screen note at a time.
    if (heldNote >= 0) host->playNote(heldNote, 0.0f);
    heldNote = note;
    host->playNote(note, velocity);
    requestRepaint();
}

void PanelImpl::dragKeyboardStrip(float x, float y, bool shift) {
    switch (stripDrag) {
    case 1: {
        // A glissando: each new key once; off the keys the last note keeps sounding.
        float velocity = 0.0f;
        const int32_t note = keyAt(x, y, &velocity);
        if (note >= 0 && note != heldNote) playKey(note, velocity);
        return;
    }
    case 2:
        synth->pitchBend.exchange(std::clamp((stripPressY - y) / 30.0f, -1.0f, 1.0f));
        break;
    case 3:
        synth->modWheel.exchange(std::clamp(stripStartValue + (stripPressY - y) / 60.0f, 0.0f, 1.0f));
        break;
    case 4: {
        // Two units per BPM, or twenty per BPM in tenths with Shift.
        const double step = shift ? 0.1 : 1.0;
        double t = static_cast<double>(stripStartValue) + static_cast<double>(stripPressY - y) * (shift ? 0.05 : 0.5);
        t = nearest(t / step) * step;
        // A host without a usable tempo (not a number) has nothing to drag from.
        if (t == t) host->setTempo(std::clamp(t, 20.0, 300.0));
        break;
    }
    default:
        return;
    }
    requestRepaint();
}
