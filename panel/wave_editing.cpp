// The wave editor's operations: opening an oscillator's drawn wave, the pen stroke in
// the Shape view and the bar stroke in the Harmonics view, the basic shapes and passes
// its buttons run, and loading and saving waves as files.
#include "panel/wave_editing.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "design/wave_cycles.h"
#include "design/wave_files.h"
#include "engine/fft.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "panel/panel_impl.h"
#include "platform/services.h"

const wchar_t kWaveNotSaved[] = L"The wave could not be saved there. Try another folder.";

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int32_t kBars = 32;

// The plain value meaning Drawn; callers select it by sending the normalised value 1.
int32_t drawnChoice(int32_t oscillator) { return oscillator == 0 ? 3 : 4; }

bool selectsDrawn(const engine::Synth& synth, int32_t oscillator) {
    const int32_t param = engine::kOscillatorParams[oscillator].wave;
    return engine::normalizedToPlain(param, synth.params[param].load()) == static_cast<float>(drawnChoice(oscillator));
}

// The integer part of t x count for t limited to 0..1 first, then limited to 0..count-1
// (a point outside the area counts as its edge).
int32_t cellOf(float t, int32_t count) {
    // NaN lands in cell 0 here. With 32 cells, 0.5 gives 16, while 1 would give 32, one past the
    // last, and so has its own branch.
    if (!(t > 0.0f)) return 0;
    if (t >= 1.0f) return count - 1;
    return std::min(count - 1, static_cast<int32_t>(t * static_cast<float>(count)));
}

// Subtracting the floor wraps any phase into one cycle: 1.25 acts as 0.25 and gives -0.5.
double saw(double u) { return 2.0 * (u - std::floor(u)) - 1.0; }

}  // namespace

void makeWaveShape(float out[kWaveSamples], int32_t shape, float width) {
    for (int32_t i = 0; i < kWaveSamples; ++i) {
        const double t = (i + 0.5) / kWaveSamples;
        double v = 0.0;
        switch (shape) {
        case kWaveSine:
            v = std::sin(kTwoPi * t);
            break;
        case kWaveTriangle:
            // Starts at 0 like the sine, reaches +1 at a quarter and -1 at three quarters, then
            // returns to 0.
            v = t < 0.25 ? 4.0 * t : t < 0.75 ? 2.0 - 4.0 * t : 4.0 * t - 4.0;
            break;
        case kWaveSaw:
            v = 2.0 * t - 1.0;
            break;
        case kWaveSquare:
            // The only shape that uses width; 0.5 makes samples 0 to 255 high.
            v = t < width ? 0.85 : -0.85;
            break;
        case kWavePulse:
            v = t < 0.25 ? 0.85 : -0.85;
            break;
        case kWaveSuperSaw:
            // The centre saw weighs 0.52 and the six shifted ones 0.52 x 0.52, about 0.27 each.
            v = 0.52 * (saw(t) + 0.52 * (saw(t + 0.318) + saw(t + 0.071) + saw(t + 0.533) + saw(t + 0.787) +
                                         saw(t + 0.167) + saw(t + 0.641)));
            break;
        default:
            break;
        }
        out[i] = static_cast<float>(v);
    }
}

void smoothWave(float wave[kWaveSamples]) {
    float in[kWaveSamples];
    for (int32_t pass = 0; pass < 4; ++pass) {
        // Each pass reads from a copy; working in place would mix already smoothed neighbours into
        // the next sample.
        std::memcpy(in, wave, sizeof in);
        for (int32_t i = 0; i < kWaveSamples; ++i) {
            // Adding kWaveSamples keeps the index from going negative: sample 0 takes 511 as its
            // neighbour.
            const float before = in[(i + kWaveSamples - 1) % kWaveSamples];
            const float after = in[(i + 1) % kWaveSamples];
            // The weights add up to 1, so the wave's mean level stays. A lone peak of 1 becomes
            // 0.5 with 0.25 on either side after one pass.
            wave[i] = 0.25f * before + 0.5f * in[i] + 0.25f * after;
        }
    }
}

bool normaliseWave(float wave[kWaveSamples]) {
    float lo = 9.0f, hi = -9.0f;
    for (int32_t i = 0; i < kWaveSamples; ++i) {
        lo = std::min(lo, wave[i]);
        hi = std::max(hi, wave[i]);
    }
    const float r = (hi - lo) / 2.0f;
    // A nearly flat wave would be divided by almost zero. Otherwise, samples from -0.2 to 0.6 give
    // r = 0.4 and centre 0.2, and end at -1 and +1.
    if (!(r > 0.0001f)) return false;
    const float centre = (hi + lo) / 2.0f;
    for (int32_t i = 0; i < kWaveSamples; ++i) wave[i] = (wave[i] - centre) / r;
    return true;
}

// Opens the editor page of oscillator 0 to 2, first giving it a drawn wave and selecting Drawn
// where needed. Only those two changes need an undo step, so reopening an oscillator already set
// up takes no snapshot.
void PanelImpl::editOscillatorWave(int32_t o) {
    if (o < 0 || o > 2) return;
    closeOverlayPage();
    engine::DrawnWave& wave = synth->drawnWaves[o];
    const bool holdsWave = wave.on.load() != 0;
    const bool drawn = selectsDrawn(*synth, o);
    if (!holdsWave || !drawn) pushUndo();
    if (!holdsWave) {
        // The starting cycle is taken before the wave parameter is switched below, while the
        // oscillator still has its earlier choice.
        float cycle[kCycleSamples];
        oscillatorCycle(cycle, *synth, o);
        wave.set(cycle);
    }
    if (!drawn) {
        const int32_t param = engine::kOscillatorParams[o].wave;
        host->beginEdit(param);
        // Sent directly rather than through editParameter, whose groupUndo could add a second undo
        // step.
        sendParamToHost(param, 1.0f);
        host->endEdit(param);
    }
    page = o;
    layoutControls();
    dropBackground();
    hoveredItem = kItemNone;
    if (window) window->invalidate();
    wave.copySamples(editedWave);
    updateHarmonics();
    host->stateChanged();
}

// Handles one segment of a stroke, from the previous point in dragX and dragY to the new one, and
// stores the wave each time. It takes no undo snapshot itself.
void PanelImpl::editDrawnWave(float x, float y, bool shift) {
    if (page < 0 || page > 2) return;
    const DesignRect& r = waveEditorArea;
    if (waveView == 1) {
        const int32_t b0 = cellOf((dragX - r.x) / r.width, kBars);
        const int32_t b1 = cellOf((x - r.x) / r.width, kBars);
        // A fast pointer can skip bars, so those between the two points are filled along a line:
        // from bar 4 at y 100 to bar 8 at y 200, bar 5 gets 125. With a single bar the division
        // would be by zero, hence the separate case.
        for (int32_t k = std::min(b0, b1); k <= std::max(b0, b1); ++k) {
            const float yk = b0 == b1 ? y : dragY + (y - dragY) * static_cast<float>(k - b0) / static_cast<float>(b1 - b0);
            float e = (r.y + r.height - yk) / r.height;
            e = e > 0.0f ? std::min(e, 1.0f) : 0.0f;
            // The lowest 1.5 % of the height counts as silence. Above it the level grows with the
            // square of the height: half height gives 0.32, full height 1.28.
            const double a = e < 0.015f ? 0.0 : 1.28 * static_cast<double>(e) * static_cast<double>(e);
            // Bar 0 is harmonic 1, as index 0 holds the constant part.
            std::complex<double>& h = harmonics[static_cast<size_t>(k) + 1];
            const double magnitude = std::abs(h);
            // Scaling keeps the harmonic's phase. One that is practically zero has no usable phase
            // and gets a purely imaginary value instead, a sine in the usual transform convention.
            h = magnitude > 1e-5 ? h * (a / magnitude) : std::complex<double>(0.0, -a);
        }
        std::complex<double> z[kWaveSamples];
        // The constant part and the middle bin have no mirror partner and are left out.
        z[0] = z[kWaveSamples / 2] = 0.0;
        for (int32_t k = 1; k < kWaveSamples / 2; ++k) {
            // Each harmonic is shared between bins k and 512 - k, hence half of 512 as the factor;
            // the conjugate mirror makes the result real. Harmonics above the 32 bars are included
            // with the values they had.
            z[k] = 256.0 * harmonics[static_cast<size_t>(k)];
            z[kWaveSamples - k] = std::conj(z[k]);
        }
        engine::fftInPlace(z, kWaveSamples, true);
        // The clamp can change the wave's spectrum, yet the harmonics are not recomputed here, so
        // the bars stay where they were drawn.
        for (int32_t i = 0; i < kWaveSamples; ++i)
            editedWave[i] = static_cast<float>(std::clamp(z[i].real(), -1.0, 1.0));
        synth->drawnWaves[page].set(editedWave);
        repaintEverything();
    } else {
        float fromX = dragX, fromY = dragY;
        // With shift the stroke is one straight line from its start. Restoring the wave from the
        // press removes the line drawn by the previous move.
        if (shift) {
            std::memcpy(editedWave, waveAtPress, sizeof editedWave);
            fromX = strokeStart.x;
            fromY = strokeStart.y;
        }
        auto valueOf = [&r](float py) {
            // The top edge is +1 and the bottom -1; a point a quarter of the way down gives 0.5.
            const float v = 1.0f - 2.0f * (py - r.y) / r.height;
            return v > -1.0f ? std::min(v, 1.0f) : -1.0f;
        };
        const int32_t i0 = cellOf((fromX - r.x) / r.width, kWaveSamples);
        const int32_t i1 = cellOf((x - r.x) / r.width, kWaveSamples);
        const float v0 = valueOf(fromY), v1 = valueOf(y);
        if (i0 == i1) {
            editedWave[i1] = v1;
        } else {
            // Works in both directions, since both index differences change sign together. From
            // sample 10 at 0 to sample 14 at 1, sample 11 gets 0.25.
            for (int32_t i = std::min(i0, i1); i <= std::max(i0, i1); ++i)
                editedWave[i] = v0 + (v1 - v0) * static_cast<float>(i - i0) / static_cast<float>(i1 - i0);
        }
        synth->drawnWaves[page].set(editedWave);
        updateHarmonics();
        repaintEverything();
    }
    // The next segment starts here in either view, also after a shift line.
    dragX = x;
    dragY = y;
}

// Stores the edited wave after a button has changed it. The caller takes the undo snapshot
// beforehand and reports the state change afterwards.
void PanelImpl::commitDrawnWave() {
    if (page < 0 || page > 2) return;
    synth->drawnWaves[page].set(editedWave);
    updateHarmonics();
    repaintEverything();
}

void PanelImpl::showWaveFolderMenu() {
    std::vector<std::string> paths;
    std::vector<MenuItem> items;
    items.push_back(buildMyWavesMenu(paths));
    MenuItem line;
    line.separator = true;
    items.push_back(line);
    MenuItem open;
    open.id = 1;
    open.text = L"Open a file...";
    items.push_back(open);
    MenuItem folder;
    folder.id = 2;
    folder.text = L"Open wave folder";
    items.push_back(folder);
    const int32_t chosen = popupMenuAt(items, buttonRects[40]);
    if (chosen == 2) {
        shellOpen(wavesFolder());
    } else if (chosen == 1) {
        if (!window) return;
        const std::string path = window->chooseFileToOpen({"wav", "mp3"});
        // An empty path leaves everything as it was; loadWaveFile takes its own undo step.
        if (!path.empty()) loadWaveFile(path, page);
    } else if (chosen >= 100 && static_cast<size_t>(chosen - 100) < paths.size()) {
        loadWaveFile(paths[static_cast<size_t>(chosen - 100)], page);
    }
}

void PanelImpl::saveEditedWave() {
    if (!window) return;
    const std::string path = window->chooseFileToSave(wavesFolder(), "My wave", "wav");
    if (path.empty()) return;
    // Through a temporary file in the same folder: a failed write leaves the file chosen
    // to be replaced as it was.
    if (!writeFileBytes(path, encodeWaveFile(editedWave))) window->showMessage(kWaveNotSaved);
}

// Opening an editor, changing the view and the file buttons return early; only 31 to 39 reach the
// shared undo, change and commit steps.
void runWaveEditorButton(PanelImpl& panel, int32_t id) {
    if (id >= 23 && id <= 25) {
        panel.editOscillatorWave(id - 23);
        return;
    }
    if (id >= 26 && id <= 28) {
        panel.editOscillatorWave(id - 26);
        return;
    }
    switch (id) {
    case 29:
        panel.waveView = 0;
        return;
    case 30:
        panel.waveView = 1;
        panel.updateHarmonics();
        return;
    case 40:
        panel.showWaveFolderMenu();
        return;
    case 41:
        panel.saveEditedWave();
        return;
    default:
        break;
    }
    // Tested before pushUndo, so an unknown id adds no undo step and does not clear the redo
    // stack.
    if (id < 31 || id > 39) return;
    panel.pushUndo();
    if (id <= 36) {
        float shape[kWaveSamples];
        // Buttons 31 to 36 map onto WaveShape 0 to 5, so their order must match the enum.
        makeWaveShape(shape, id - 31, 0.5f);
        std::memcpy(panel.editedWave, shape, sizeof shape);
    } else if (id == 37) {
        smoothWave(panel.editedWave);
    } else if (id == 38) {
        normaliseWave(panel.editedWave);
    } else {
        for (float& s : panel.editedWave) s = -s;
    }
    panel.commitDrawnWave();
    panel.host->stateChanged();
}
