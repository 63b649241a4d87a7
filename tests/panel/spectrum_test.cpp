// The FX page's analyser with the tick, the scope ring and the rate injected:
// the 60 ms gate, the bins each band reads, a full-scale sine, the fall-off in
// silence, and bands that stay within 0..1 whatever the ring holds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "panel/draw/spectrum.h"

namespace {

struct Analyser {
    std::unique_ptr<std::atomic<float>[]> scope{new std::atomic<float>[kSpectrumScopeSize]};
    float bands[kSpectrumBands] = {};
    SpectrumTiming timing;
    bool silent = true;

    Analyser() {
        for (int i = 0; i < kSpectrumScopeSize; ++i) scope[i].store(0.0f);
    }
    // A sine of `cycles` periods over the ring (exactly on a bin), oldest sample at `write`.
    void sine(double cycles, double amplitude, uint32_t write) {
        for (int i = 0; i < kSpectrumScopeSize; ++i)
            scope[(write + i) % kSpectrumScopeSize].store(
                static_cast<float>(amplitude * std::sin(2 * M_PI * cycles * i / kSpectrumScopeSize)));
    }
    bool run(uint32_t write, float rate, uint32_t now) {
        return analyseSpectrum(bands, timing, silent, scope.get(), write, rate, now);
    }
    float peak() const {
        float m = 0.0f;
        for (float b : bands) m = std::max(m, b);
        return m;
    }
};

int bandOf(double hz) { return static_cast<int>(std::floor(std::log(hz / 20.0) / std::log(1000.0) * 75)); }

}  // namespace

TEST(Spectrum, SixtyMillisecondGate) {
    const struct {
        uint32_t last, now;
        bool analyses;
    } cases[] = {
        {1000, 1059, false}, {1000, 1060, true}, {0xFFFFFFF0u, 0x0000002Bu, false}, {0xFFFFFFF0u, 0x0000002Cu, true},
        {5000, 4000, true},  // a clock that went back reads as a long time
    };
    for (const auto& c : cases) {
        Analyser a;
        a.sine(85.0, 0.5, 0);
        a.timing.tick = c.last;
        EXPECT_EQ(a.run(7, 48000.0f, c.now), c.analyses) << c.last << " -> " << c.now;
        EXPECT_EQ(a.timing.tick, c.analyses ? c.now : c.last);
        EXPECT_EQ(a.peak() > 0.0f, c.analyses);
    }
}

TEST(Spectrum, FullScaleKilohertzSineShowsOne) {
    for (float rate : {44100.0f, 48000.0f}) {
        Analyser a;
        const double cycles = std::round(1000.0 * kSpectrumScopeSize / rate);
        a.sine(cycles, 1.0, 321);
        ASSERT_TRUE(a.run(321, rate, 100));
        const int band = bandOf(cycles * rate / kSpectrumScopeSize);
        EXPECT_FLOAT_EQ(a.bands[band], 1.0f) << rate;
        EXPECT_LT(a.bands[bandOf(100.0)], 0.1f);
        EXPECT_FALSE(a.silent);
    }
}

TEST(Spectrum, BinsReadAtFortyEightKilohertz) {
    // The lowest band (20..21.9 Hz) reads bin 1 only; the highest reads up to bin 1706.
    const struct {
        double bin;
        int band;
        bool lit;
    } cases[] = {{1, 0, true}, {3, 0, false}, {1706, 74, true}, {1709, 74, false}};
    for (const auto& c : cases) {
        Analyser a;
        a.sine(c.bin, 1.0, 0);
        ASSERT_TRUE(a.run(1, 48000.0f, 100));
        EXPECT_EQ(a.bands[c.band] > 0.5f, c.lit) << "bin " << c.bin << " band " << c.band << " = " << a.bands[c.band];
    }
}

TEST(Spectrum, AtThirtyTwoKilohertzTheTopBandsStayDark) {
    Analyser a;
    for (int i = 0; i < kSpectrumScopeSize; ++i) a.scope[i].store((i * 2654435761u) % 1000 < 500 ? 1.0f : -1.0f);
    ASSERT_TRUE(a.run(9, 32000.0f, 100));
    // Bands above 16 kHz would need bins from 2048 up, which are never read.
    EXPECT_EQ(a.bands[74], 0.0f);
    EXPECT_EQ(a.bands[bandOf(17000.0)], 0.0f);
    EXPECT_GT(a.bands[40], 0.0f);
}

TEST(Spectrum, SilenceFallsBySixHundredthsThenStops) {
    Analyser a;
    a.sine(93.0, 1.0, 0);
    uint32_t now = 1000;
    ASSERT_TRUE(a.run(500, 48000.0f, now));
    float before[kSpectrumBands];
    std::copy(a.bands, a.bands + kSpectrumBands, before);
    // The write index stands still: every band drops by exactly 0.06 (or to 0).
    now += 60;
    ASSERT_TRUE(a.run(500, 48000.0f, now));
    for (int i = 0; i < kSpectrumBands; ++i) EXPECT_FLOAT_EQ(a.bands[i], std::max(before[i] - 0.06f, 0.0f)) << i;
    int analyses = 1;
    while (!a.silent && analyses < 100) {
        now += 60;
        ASSERT_TRUE(a.run(500, 48000.0f, now));
        ++analyses;
    }
    EXPECT_EQ(analyses, 17);  // 1.0 falls to 0 in 17 steps
    now += 60;
    EXPECT_FALSE(a.run(500, 48000.0f, now)) << "no analysis until the scope moves";
    EXPECT_EQ(a.timing.tick, now);
    now += 60;
    EXPECT_TRUE(a.run(501, 48000.0f, now));
}

TEST(Spectrum, BandsStayWithinZeroAndOneWhateverTheRingHolds) {
    const float odd[] = {NAN, INFINITY, -INFINITY, 3.0e38f, 1e-40f};
    for (float v : odd) {
        Analyser a;
        a.sine(40.0, 0.25, 0);
        a.scope[1234].store(v);
        ASSERT_TRUE(a.run(3, 48000.0f, 100));
        for (int i = 0; i < kSpectrumBands; ++i) {
            EXPECT_FALSE(std::isnan(a.bands[i])) << v << " band " << i;
            EXPECT_GE(a.bands[i], 0.0f);
            EXPECT_LE(a.bands[i], 1.0f);
        }
        if (!std::isfinite(v)) {
            EXPECT_FLOAT_EQ(a.peak(), 1.0f) << "an unbounded sample lights the bands";
        }
    }
    // Bands set out of range from outside come back into 0..1.
    Analyser b;
    b.bands[2] = NAN, b.bands[3] = 5.0f, b.bands[4] = -3.0f;
    ASSERT_TRUE(b.run(1, 48000.0f, 100));
    EXPECT_FLOAT_EQ(b.bands[2], 0.0f);
    EXPECT_FLOAT_EQ(b.bands[3], 0.94f);
    EXPECT_FLOAT_EQ(b.bands[4], 0.0f);
}

TEST(Spectrum, OddRatesReadNothingOutOfRange) {
    for (float rate : {0.0f, -44100.0f, NAN, INFINITY, 1.0f}) {
        Analyser a;
        a.sine(100.0, 1.0, 0);
        ASSERT_TRUE(a.run(1, rate, 100));
        for (float b : a.bands) EXPECT_TRUE(b >= 0.0f && b <= 1.0f) << rate;
    }
}
