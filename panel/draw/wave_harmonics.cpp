// The harmonic spectrum of the wave in the wave editor: bin k of its 512-point
// transform over 256, so a sine of amplitude a at harmonic k reads a.
#include <complex>
#include <vector>

#include "engine/fft.h"
#include "panel/panel_impl.h"

void PanelImpl::updateHarmonics() {
    std::vector<std::complex<double>> bins(512);
    for (int32_t i = 0; i < 512; ++i) bins[i] = {static_cast<double>(editedWave[i]), 0.0};
    engine::fftInPlace(bins, false);
    harmonics.resize(256, std::complex<double>(0.0, 0.0));
    for (int32_t k = 1; k < 256; ++k) harmonics[k] = bins[k] / 256.0;
}
