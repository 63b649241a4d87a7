// The pure analyses behind three pictures: the FX page's spectrum, the wave
// editor's harmonics and the controller page's cells.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/controllers.h"
#include "engine/synth.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"

namespace {

std::unique_ptr<PanelWindow> makeWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

class PanelAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        setPanelWindowFactory(makeWindow);
        panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    }
    void TearDown() override {
        panel->close();
        setPanelWindowFactory(nullptr);
    }
    // Fills the scope ring with a sine and moves its write index.
    void playSine(double hz, double amplitude, uint32_t write) {
        const double rate = host.synth()->control.sampleRate;
        for (int32_t i = 0; i < engine::kScopeSize; ++i) {
            const uint32_t slot = (write + static_cast<uint32_t>(i)) % engine::kScopeSize;
            host.synth()->scope[slot].store(static_cast<float>(amplitude * std::sin(2 * M_PI * hz * i / rate)));
        }
        host.synth()->scopeWrite.store(write);
    }
    // The band holding a frequency.
    static int32_t bandOf(double hz) { return static_cast<int32_t>(std::floor(std::log(hz / 20.0) / std::log(1000.0) * 75)); }

    FakePanelHost host;
    PanelImpl* panel = nullptr;
};

}  // namespace

TEST_F(PanelAnalysis, SpectrumShowsAFullScaleSineAtOne) {
    playSine(1000.0, 1.0, 123);
    panel->spectrumTiming.tick = tickCount() - 1000;
    ASSERT_TRUE(panel->updateSpectrum());
    EXPECT_FLOAT_EQ(panel->spectrumBands[bandOf(1000.0)], 1.0f);
    EXPECT_LT(panel->spectrumBands[5], 0.2f);
    EXPECT_FALSE(panel->spectrumSilent);
}

TEST_F(PanelAnalysis, SpectrumWaitsSixtyMillisecondsAndDecaysInSilence) {
    playSine(1000.0, 1.0, 77);
    const uint32_t start = tickCount() - 1000;
    panel->spectrumTiming.tick = start;
    // The clock of these tests is the real one; the stored tick stands in for time passing.
    ASSERT_TRUE(panel->updateSpectrum());
    const uint32_t analysed = panel->spectrumTiming.tick;
    EXPECT_FALSE(panel->updateSpectrum()) << "within 60 ms";
    EXPECT_EQ(panel->spectrumTiming.tick, analysed);
    const float lit = panel->spectrumBands[bandOf(1000.0)];
    // Silence: the write index stops; each analysis lowers every band by exactly 0.06.
    panel->spectrumTiming.tick -= 60;
    ASSERT_TRUE(panel->updateSpectrum());
    EXPECT_FLOAT_EQ(panel->spectrumBands[bandOf(1000.0)], lit - 0.06f);
    int analyses = 1;
    while (!panel->spectrumSilent && analyses < 100) {
        panel->spectrumTiming.tick -= 60;
        ASSERT_TRUE(panel->updateSpectrum());
        ++analyses;
    }
    EXPECT_EQ(analyses, 17);  // 1.0 falls to 0 in 17 steps of 0.06
    panel->spectrumTiming.tick -= 60;
    EXPECT_FALSE(panel->updateSpectrum()) << "no analysis until the scope moves";
}

TEST_F(PanelAnalysis, HarmonicsOfADrawnWave) {
    for (int i = 0; i < 512; ++i) {
        const double t = (i + 0.5) / 512.0;
        panel->editedWave[i] = static_cast<float>(0.8 * std::sin(2 * M_PI * t) + 0.25 * std::sin(2 * M_PI * 5 * t));
    }
    panel->harmonics.clear();
    panel->updateHarmonics();
    ASSERT_EQ(panel->harmonics.size(), 256u);
    EXPECT_NEAR(std::abs(panel->harmonics[1]), 0.8, 1e-5);
    EXPECT_NEAR(std::abs(panel->harmonics[5]), 0.25, 1e-5);
    EXPECT_NEAR(std::abs(panel->harmonics[2]), 0.0, 1e-5);
    EXPECT_EQ(panel->harmonics[0], std::complex<double>(0.0, 0.0));
}

TEST_F(PanelAnalysis, ControllerCellsAreCentredAndNeverWiderThan118) {
    engine::ControllerMap map;
    map.knobs.resize(8);
    map.faders.resize(9);
    map.columns = 8;
    // 8 knobs in one row: 118 wide, centred in 1056 units.
    DesignRect k0 = panel->controllerCellRect(map, 0);
    EXPECT_FLOAT_EQ(k0.width, 118.0f);
    EXPECT_FLOAT_EQ(k0.x, 14 + 18 + (1056 - 8 * 118) / 2.0f);
    EXPECT_FLOAT_EQ(k0.y, 144.0f);
    EXPECT_FLOAT_EQ(k0.height, 76.0f);
    DesignRect k7 = panel->controllerCellRect(map, 7);
    EXPECT_FLOAT_EQ(k7.x, k0.x + 7 * 118.0f);
    DesignRect f0 = panel->controllerCellRect(map, 8);
    EXPECT_FLOAT_EQ(f0.y, 144.0f + 76.0f + 8.0f);
    EXPECT_FLOAT_EQ(f0.height, 112.0f);
    EXPECT_FLOAT_EQ(f0.width, 1056.0f / 9.0f);
    // Three rows or more are 58 high.
    map.knobs.resize(24);
    EXPECT_FLOAT_EQ(panel->controllerCellRect(map, 16).y, 144.0f + 2 * 58.0f);
    EXPECT_FLOAT_EQ(panel->controllerCellRect(map, 24).y, 144.0f + 3 * 58.0f + 8.0f);
    // Without knobs the faders sit right under the top.
    map.knobs.clear();
    EXPECT_FLOAT_EQ(panel->controllerCellRect(map, 0).y, 152.0f);
}

TEST_F(PanelAnalysis, SpectrumNeverReadsAboveHalfTheTransform) {
    // At 32 kHz the top bands (above 16 kHz) would need bins from 2048 up: they stay dark.
    host.synth()->control.sampleRate = 32000.0;
    for (int32_t i = 0; i < engine::kScopeSize; ++i)
        host.synth()->scope[i].store((i * 2654435761u) % 1000 < 500 ? 1.0f : -1.0f);  // broadband
    host.synth()->scopeWrite.store(9);
    panel->spectrumTiming.tick = tickCount() - 1000;
    ASSERT_TRUE(panel->updateSpectrum());
    EXPECT_EQ(panel->spectrumBands[74], 0.0f);
    EXPECT_GT(panel->spectrumBands[40], 0.0f);
}
