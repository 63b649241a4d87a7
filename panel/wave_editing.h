// Drawn-wave editing: the basic shapes a wave can start from, the Smooth and Normalise
// passes, and the wave editor's buttons.
#pragma once

#include <cstdint>

class PanelImpl;

constexpr int32_t kWaveSamples = 512;

// The shapes of the wave editor's start buttons, in button order.
enum WaveShape : int32_t {
    kWaveSine = 0,
    kWaveTriangle = 1,
    kWaveSaw = 2,
    kWaveSquare = 3,  // a pulse of the given width
    kWavePulse = 4,   // 25 % wide
    kWaveSuperSaw = 5,
};

// One cycle of the shape; sample i at phase (i + 0.5) / 512. The Super Saw is the
// weighted sum of seven saws as it is, not normalised.
void makeWaveShape(float out[kWaveSamples], int32_t shape, float width);

// Four circular [1/4, 1/2, 1/4] passes (the cycle's ends wrap).
void smoothWave(float wave[kWaveSamples]);
// Centred and stretched to -1..+1; false (unchanged) for a flat wave.
bool normaliseWave(float wave[kWaveSamples]);

// The message when a saved wave cannot be written.
extern const wchar_t kWaveNotSaved[];

// Buttons 23..41: the wave pictures and tabs that open an editor, its views, shapes,
// Smooth, Normalise, Invert, Load and Save.
void runWaveEditorButton(PanelImpl& panel, int32_t id);
