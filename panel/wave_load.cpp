// Loading a file as an oscillator's drawn wave: the exact saved cycle or one cut out of
// any audio, one undo step, the switch to Drawn, and one message for every failure.
#include "design/wave_files.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "panel/panel_host.h"
#include "panel/panel_impl.h"

void PanelImpl::loadWaveFile(const std::string& path, int32_t oscillator) {
    static const wchar_t* const kUnreadable = L"That file could not be read as a wave. Use a WAV or MP3.";
    if (oscillator < 0 || oscillator > 2) return;
    std::vector<uint8_t> bytes;
    float cycle[kCycleSamples];
    if (!readFileBytes(path, bytes, kWaveFileCap) ||
        readWaveCycle(bytes.data(), bytes.size(), cycle) == WaveSource::None) {
        window->showMessage(kUnreadable);
        return;
    }
    pushUndo();
    synth->drawnWaves[oscillator].set(cycle);
    const int32_t waveParam = engine::kOscillatorParams[oscillator].wave;
    const int32_t drawnChoice = oscillator == 0 ? 3 : 4;
    if (engine::normalizedToPlain(waveParam, synth->params[waveParam].load()) != float(drawnChoice)) {
        host->beginEdit(waveParam);
        sendParamToHost(waveParam, 1.0f);
        host->endEdit(waveParam);
    }
    if (page == oscillator) {
        for (int i = 0; i < kCycleSamples; ++i) editedWave[i] = cycle[i];
        updateHarmonics();
    }
    host->stateChanged();
    repaintEverything();
}
