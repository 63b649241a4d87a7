// Oscillator cycles and one cycle cut out of a recording: the fixed shapes, the whole-file
// and table cases, the period found by autocorrelation, refusals, a real guitar note.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "design/audio_decode.h"
#include "design/wave_cycles.h"
#include "engine/synth.h"
#include "tests/design/audio_fixtures.h"

using fixtures::recording;
using fixtures::sine;

namespace {

int countEqual(const float* c, float v) {
    int n = 0;
    for (int i = 0; i < kCycleSamples; ++i) n += c[i] == v;
    return n;
}

void setPlain(engine::Synth& s, int param, float plain) { s.params[param].store(engine::plainToNormalized(param, plain)); }

// The lag between two rising zero crossings of a cycle of `period` samples, in samples.
std::vector<float> saw(double hz, double rate, size_t n) {
    std::vector<float> x(n);
    for (size_t i = 0; i < n; ++i) {
        const double ph = std::fmod(double(i) * hz / rate, 1.0);
        x[i] = float(0.8 * (2.0 * ph - 1.0));
    }
    return x;
}

}  // namespace

TEST(OscillatorCycle, ShapesOfEveryWave) {
    auto synth = std::make_unique<engine::Synth>();
    float c[kCycleSamples];

    setPlain(*synth, engine::kOscillatorParams[1].wave, 1);  // Pulse
    setPlain(*synth, engine::kOscillatorParams[1].pulseWidth, 25);
    oscillatorCycle(c, *synth, 1);
    EXPECT_EQ(countEqual(c, 0.85f), 128);
    EXPECT_EQ(countEqual(c, -0.85f), 384);

    setPlain(*synth, engine::kOscillatorParams[0].wave, 1);  // Super Square: always half
    oscillatorCycle(c, *synth, 0);
    EXPECT_EQ(countEqual(c, 0.85f), 256);
    EXPECT_EQ(countEqual(c, -0.85f), 256);

    setPlain(*synth, engine::kOscillatorParams[2].wave, 2);  // Triangle
    oscillatorCycle(c, *synth, 2);
    EXPECT_FLOAT_EQ(c[0], 4.0f * (0.5f / 512));
    EXPECT_FLOAT_EQ(c[256], 2.0f - 4.0f * (256.5f / 512));
    EXPECT_FLOAT_EQ(c[500], 4.0f * (500.5f / 512) - 4.0f);

    setPlain(*synth, engine::kOscillatorParams[2].wave, 3);  // Sine
    oscillatorCycle(c, *synth, 2);
    EXPECT_NEAR(c[128], std::sin(2 * M_PI * 128.5 / 512), 1e-6);

    setPlain(*synth, engine::kOscillatorParams[0].wave, 0);  // Super Saw
    oscillatorCycle(c, *synth, 0);
    EXPECT_FLOAT_EQ(c[0], 2.0f * (0.5f / 512) - 1.0f);
    EXPECT_FLOAT_EQ(c[511], 2.0f * (511.5f / 512) - 1.0f);

    float drawn[kCycleSamples];
    for (int i = 0; i < kCycleSamples; ++i) drawn[i] = float(i % 7) / 7.0f;
    synth->drawnWaves[1].set(drawn);
    synth->params[engine::kOscillatorParams[1].wave].store(1.0f);  // Drawn
    oscillatorCycle(c, *synth, 1);
    for (int i = 0; i < kCycleSamples; ++i) ASSERT_EQ(c[i], drawn[i]);

    synth->params[engine::kOscillatorParams[0].wave].store(std::nanf(""));  // NaN counts as Super Saw
    oscillatorCycle(c, *synth, 0);
    EXPECT_FLOAT_EQ(c[0], 2.0f * (0.5f / 512) - 1.0f);
}

TEST(ExtractSingleCycle, LengthsDecideHowTheCycleIsTaken) {
    float c[kCycleSamples];
    EXPECT_FALSE(extractSingleCycle(std::vector<float>(7, 0.5f), 44100, c));

    // Up to 4,096 samples: the whole file, mean removed, peak 1.
    for (size_t n : {size_t(8), size_t(4096)}) {
        std::vector<float> x(n);
        for (size_t i = 0; i < n; ++i) x[i] = i < n / 2 ? 0.75f : 0.25f;
        ASSERT_TRUE(extractSingleCycle(x, 44100, c)) << n;
        EXPECT_FLOAT_EQ(c[0], 1.0f) << n;
        EXPECT_FLOAT_EQ(c[511], -1.0f) << n;
    }
    // Three 2,048-sample frames: the first frame only.
    std::vector<float> table(6144, 0.0f);
    for (size_t i = 0; i < 2048; ++i) table[i] = i < 1024 ? 1.0f : -1.0f;
    for (size_t i = 2048; i < 6144; ++i) table[i] = float(std::sin(double(i)));
    ASSERT_TRUE(extractSingleCycle(table, 44100, c));
    EXPECT_EQ(countEqual(c, 1.0f), 256);
    EXPECT_EQ(countEqual(c, -1.0f), 256);

    // 4,097 samples of a 441 Hz sine: pitch detection finds 100 samples.
    EXPECT_EQ(chooseCycleSpan(sine(441, 44100, 4097, 0.5), 44100).length, 100u);
    // Resampled by area from 100 samples, the cycle is a staircase of the sine from its
    // rising zero crossing: within one source step of the exact sine.
    ASSERT_TRUE(extractSingleCycle(sine(441, 44100, 4097, 0.5), 44100, c));
    for (int i = 0; i < kCycleSamples; ++i)
        ASSERT_NEAR(c[i], std::sin(2 * M_PI * (i + 0.5) / 512), 2 * M_PI / 100) << i;
}

TEST(ExtractSingleCycle, SilenceAndDcAreRefused) {
    float c[kCycleSamples];
    EXPECT_FALSE(extractSingleCycle(std::vector<float>(10000, 0.0f), 44100, c));
    EXPECT_FALSE(extractSingleCycle(std::vector<float>(10000, 0.3f), 44100, c));
    EXPECT_FALSE(extractSingleCycle(std::vector<float>(3000, -0.2f), 44100, c));
}

TEST(ExtractSingleCycle, PeriodsAcrossPitchesAndRates) {
    // The extracted cycle is the signal resampled from a rising zero crossing: its
    // correlation with one period of the source shows the period was found.
    for (double rate : {44100.0, 48000.0, 96000.0}) {
        for (double hz : {60.0, 110.0, 261.6, 440.0, 1000.0}) {
            for (int shape = 0; shape < 2; ++shape) {
                const auto x = shape == 0 ? sine(hz, rate, size_t(rate), 0.6) : saw(hz, rate, size_t(rate));
                float c[kCycleSamples];
                ASSERT_TRUE(extractSingleCycle(x, rate, c)) << hz << " " << rate;
                const CycleSpan span = chooseCycleSpan(x, rate);
                EXPECT_NEAR(double(span.length), rate / hz, 1.0) << hz << " Hz at " << rate << " shape " << shape;
                EXPECT_LT(x[span.start - 1], 0.0f);
                EXPECT_GE(x[span.start], 0.0f);
                // A whole cycle: the resampled wave ends where it began.
                double mean = 0;
                for (float v : c) mean += v;
                EXPECT_NEAR(mean / kCycleSamples, 0.0, 0.02) << hz << " Hz at " << rate << " shape " << shape;
                if (shape == 0) {
                    // A staircase of the source samples, started up to one sample late.
                    const double step = 2 * M_PI * hz / rate;
                    for (int i = 0; i < kCycleSamples; i += 32)
                        ASSERT_NEAR(c[i], std::sin(2 * M_PI * (i + 0.5) / 512), 2 * step + 0.01)
                            << hz << " Hz at " << rate << " point " << i;
                }
            }
        }
    }
}

TEST(ExtractSingleCycle, GuitarNoteOfTheRealRecordings) {
    const auto bytes = recording("sound-icons/guitar-12.wav");
    ASSERT_FALSE(bytes.empty());
    std::vector<float> samples;
    double rate = 44100;
    ASSERT_TRUE(decodeAudioFile(bytes.data(), bytes.size(), samples, rate));
    ASSERT_EQ(rate, 16000.0);
    // The loudest stretch is the pluck, whose strongest self-similarity is the string's own
    // period: a whole number of periods of its 330 Hz partial (four, 191 samples).
    const size_t period = chooseCycleSpan(samples, rate).length;
    const double partials = double(period) / (16000.0 / 330.0);
    EXPECT_NEAR(partials, std::round(partials), 0.1) << period;
    EXPECT_EQ(period, 191u);
    float c[kCycleSamples];
    ASSERT_TRUE(extractSingleCycle(samples, rate, c));
    float peak = 0;
    for (float v : c) peak = std::max(peak, std::fabs(v));
    EXPECT_FLOAT_EQ(peak, 1.0f);
}
