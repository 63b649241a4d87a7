#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/drawn_wave.h"
#include "engine/fft.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace {

using engine::DrawnWave;
using engine::DrawnWaveView;
using engine::WaveTable;
using Complex = std::complex<double>;

constexpr double kPi = 3.14159265358979323846;

std::vector<Complex> directDft(const std::vector<Complex>& x, bool inverse) {
    const size_t n = x.size();
    std::vector<Complex> out(n);
    const double sign = inverse ? 1.0 : -1.0;
    for (size_t k = 0; k < n; ++k) {
        Complex sum = 0.0;
        for (size_t t = 0; t < n; ++t) {
            const double angle = sign * 2.0 * kPi * static_cast<double>((k * t) % n) / static_cast<double>(n);
            sum += x[t] * Complex(std::cos(angle), std::sin(angle));
        }
        out[k] = inverse ? sum / static_cast<double>(n) : sum;
    }
    return out;
}

std::vector<Complex> randomSignal(size_t n, uint32_t seed) {
    std::vector<Complex> x(n);
    for (auto& v : x) {
        seed ^= seed << 13; seed ^= seed >> 17; seed ^= seed << 5;
        const double re = static_cast<double>(seed) / 4294967296.0 - 0.5;
        seed ^= seed << 13; seed ^= seed >> 17; seed ^= seed << 5;
        const double im = static_cast<double>(seed) / 4294967296.0 - 0.5;
        v = Complex(re, im);
    }
    return x;
}

TEST(Fft, MatchesDirectDftForEveryPowerOfTwoUpTo512) {
    for (size_t n = 2; n <= 512; n *= 2) {
        for (bool inverse : {false, true}) {
            auto x = randomSignal(n, 0x1234u + static_cast<uint32_t>(n));
            const auto expected = directDft(x, inverse);
            engine::fftInPlace(x, inverse);
            for (size_t k = 0; k < n; ++k) {
                EXPECT_NEAR(x[k].real(), expected[k].real(), 1e-9) << "n=" << n << " k=" << k;
                EXPECT_NEAR(x[k].imag(), expected[k].imag(), 1e-9) << "n=" << n << " k=" << k;
            }
        }
    }
}

TEST(Fft, ForwardThenInverseReturnsTheInput) {
    const auto original = randomSignal(2048, 99);
    auto x = original;
    engine::fftInPlace(x, false);
    engine::fftInPlace(x, true);
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(x[i].real(), original[i].real(), 1e-12);
        EXPECT_NEAR(x[i].imag(), original[i].imag(), 1e-12);
    }
}

TEST(Fft, TrivialAndInvalidLengthsLeaveDataUnchanged) {
    std::vector<Complex> empty;
    engine::fftInPlace(empty, false);
    EXPECT_TRUE(empty.empty());

    std::vector<Complex> one{Complex(3.0, -2.0)};
    engine::fftInPlace(one, true);
    EXPECT_EQ(one[0], Complex(3.0, -2.0));

    const auto original = randomSignal(12, 5);
    auto x = original;
    engine::fftInPlace(x, false);
    EXPECT_EQ(x, original);
}

TEST(WaveLevels, HarmonicLimitsFollowTheHalfOctaveRule) {
    for (int k = 0; k < WaveTable::kLevels; ++k) {
        const int expected = std::max(1, static_cast<int>(1023.0 * std::pow(2.0, -k / 2.0)));
        EXPECT_EQ(engine::kWaveLevelHarmonics[k], expected) << "level " << k;
        // The renderer uses level k up to an increment of 2^(k/2) / 2046 cycles per sample;
        // its highest harmonic must stay at or below half the sample rate there.
        EXPECT_LE(engine::kWaveLevelHarmonics[k] * std::pow(2.0, k / 2.0) / 2046.0, 0.5 + 1e-12);
    }
}

// Amplitude of harmonic h of one table level, measured with a direct projection.
double harmonicAmplitude(const float* level, int h) {
    double re = 0.0, im = 0.0;
    for (int i = 0; i < WaveTable::kCycle; ++i) {
        const double a = 2.0 * kPi * h * i / WaveTable::kCycle;
        re += level[i] * std::cos(a);
        im -= level[i] * std::sin(a);
    }
    return 2.0 * std::hypot(re, im) / WaveTable::kCycle;
}

double mean(const float* level) {
    double s = 0.0;
    for (int i = 0; i < WaveTable::kCycle; ++i) s += level[i];
    return s / WaveTable::kCycle;
}

TEST(WaveTables, EachLevelKeepsExactlyItsHarmonicsAndNoDc) {
    // A square-ish wave with energy in every odd harmonic plus an offset.
    float samples[DrawnWave::kSamples];
    for (int i = 0; i < DrawnWave::kSamples; ++i) samples[i] = (i < 200 ? 0.9f : -0.4f) + 0.3f;
    auto set = std::make_unique<WaveTable>();
    engine::buildWaveTables(*set, samples);

    for (int k = 0; k < WaveTable::kLevels; ++k) {
        const float* level = set->levels[k];
        const int h = engine::kWaveLevelHarmonics[k];
        EXPECT_EQ(level[WaveTable::kCycle], level[0]) << "guard point of level " << k;
        EXPECT_NEAR(mean(level), 0.0, 1e-6) << "DC of level " << k;
        EXPECT_GT(harmonicAmplitude(level, 1), 0.1) << "fundamental of level " << k;
        // The highest kept harmonic is untouched, the ones above it are gone.
        const double top = harmonicAmplitude(set->levels[0], h);
        EXPECT_NEAR(harmonicAmplitude(level, h), top, 1e-7 + 1e-4 * top) << "harmonic " << h << " of level " << k;
        if (h <= 255) {
            EXPECT_GT(top, 1e-4) << "harmonic " << h;
        }
        for (int removed : {h + 1, h + 2}) {
            if (removed < WaveTable::kCycle / 2) {
                EXPECT_LT(harmonicAmplitude(level, removed), 1e-7) << "harmonic " << removed << " of level " << k;
            }
        }
    }
}

TEST(WaveTables, TopLevelsAreAPureFundamental) {
    float samples[DrawnWave::kSamples];
    for (int i = 0; i < DrawnWave::kSamples; ++i)
        samples[i] = static_cast<float>(std::sin(2.0 * kPi * (i + 0.5) / 512.0) + 0.5 * std::sin(2.0 * kPi * 3 * (i + 0.5) / 512.0));
    auto set = std::make_unique<WaveTable>();
    engine::buildWaveTables(*set, samples);
    for (int k : {18, 19}) {
        const float* level = set->levels[k];
        // Project onto the fundamental and rebuild it: the level must be exactly that sine.
        double re = 0.0, im = 0.0;
        for (int i = 0; i < WaveTable::kCycle; ++i) {
            const double a = 2.0 * kPi * i / WaveTable::kCycle;
            re += level[i] * std::cos(a) * 2.0 / WaveTable::kCycle;
            im += level[i] * std::sin(a) * 2.0 / WaveTable::kCycle;
        }
        for (int i = 0; i < WaveTable::kCycle; ++i) {
            const double a = 2.0 * kPi * i / WaveTable::kCycle;
            ASSERT_NEAR(level[i], re * std::cos(a) + im * std::sin(a), 1e-6) << "level " << k << " point " << i;
        }
        EXPECT_NEAR(std::hypot(re, im), 1.0, 0.01);  // linear interpolation barely damps it
    }
}

TEST(WaveTables, ConstantWaveGivesSilenceInEveryLevel) {
    float samples[DrawnWave::kSamples];
    for (float& s : samples) s = 0.7f;
    auto set = std::make_unique<WaveTable>();
    engine::buildWaveTables(*set, samples);
    for (int k = 0; k < WaveTable::kLevels; ++k)
        for (int i = 0; i < WaveTable::kStride; ++i) ASSERT_NEAR(set->levels[k][i], 0.0f, 1e-6f) << k << "/" << i;
}

TEST(WaveTables, DefaultSetIsABandLimitedRisingRamp) {
    const WaveTable& d = engine::defaultWaveTable();
    EXPECT_EQ(&d, &engine::defaultWaveTable());  // one per process
    // Harmonic h of a saw has amplitude 2 / (pi h).
    for (int h : {1, 2, 3, 10}) EXPECT_NEAR(harmonicAmplitude(d.levels[0], h), 2.0 / (kPi * h), 0.01 * 2.0 / (kPi * h)) << h;
    // Rising: the mid part of the cycle climbs steadily from about -0.5 to 0.5.
    const float* l = d.levels[4];
    EXPECT_NEAR(l[512], -0.5f, 0.02f);
    EXPECT_NEAR(l[1024], 0.0f, 0.02f);
    EXPECT_NEAR(l[1536], 0.5f, 0.02f);
    for (int i = 512; i < 1536; ++i) ASSERT_LT(l[i], l[i + 1]) << i;

    // A fresh wave holds the ramp and reads the default set on both sides.
    auto wave = std::make_unique<DrawnWave>();
    wave->init();
    EXPECT_EQ(wave->on.load(), 0);
    EXPECT_EQ(wave->tables, nullptr);
    for (int i = 0; i < DrawnWave::kSamples; ++i) EXPECT_FLOAT_EQ(wave->samples[i], (i + 0.5f) / 256.0f - 1.0f);
    const DrawnWaveView v = wave->advance(0.1f);
    EXPECT_EQ(v.current, &d);
    EXPECT_EQ(v.previous, &d);
    EXPECT_EQ(v.fade, 1.0f);
}

// Fixture for the hand-off: a wave whose sets are recognised by the amplitude of a sine.
class DrawnWaveHandOff : public ::testing::Test {
protected:
    void SetUp() override { wave->init(); }

    static void sine(float amplitude, float* out) {
        for (int i = 0; i < DrawnWave::kSamples; ++i)
            out[i] = amplitude * static_cast<float>(std::sin(2.0 * kPi * (i + 0.5) / DrawnWave::kSamples));
    }
    void publish(float amplitude) {
        float s[DrawnWave::kSamples];
        sine(amplitude, s);
        ASSERT_TRUE(wave->set(s));
    }
    // Amplitude of the set a view side points at (level 19 is a pure sine).
    static double amplitudeOf(const WaveTable* t) { return harmonicAmplitude(t->levels[19], 1); }

    std::unique_ptr<DrawnWave> wave = std::make_unique<DrawnWave>();
};

TEST_F(DrawnWaveHandOff, FirstSetCrossFadesFromTheDefaultOverEightMs) {
    publish(0.5f);
    EXPECT_EQ(wave->on.load(), 1);
    // 48 kHz, 16-frame blocks: 8 ms = 384 frames = 24 blocks.
    const float step = 16.0f / (48000.0f * 0.008f);
    DrawnWaveView v = wave->advance(step);
    EXPECT_EQ(v.previous, &engine::defaultWaveTable());
    EXPECT_NEAR(amplitudeOf(v.current), 0.5, 0.01);
    EXPECT_FLOAT_EQ(v.fade, step);
    int blocks = 1;
    while (v.fade < 1.0f && blocks < 100) {
        v = wave->advance(step);
        ++blocks;
    }
    EXPECT_NEAR(blocks, 24, 1);
    // During the fade the audio side acknowledges the old set as current and the new one as
    // pending, and keeps doing so for a chunk's worth of blocks after it; then it
    // acknowledges the new set as current.
    EXPECT_EQ(wave->ackCurrent.load(), -1);
    EXPECT_EQ(wave->ackPending.load(), wave->current);
    for (int b = 0; b < DrawnWave::kHoldBlocks; ++b) wave->advance(step);
    EXPECT_EQ(wave->ackCurrent.load(), -1);
    wave->advance(step);
    EXPECT_EQ(wave->ackCurrent.load(), wave->current);
}

TEST_F(DrawnWaveHandOff, TwoSetsWithinOneBlockTakeUpOnlyTheLater) {
    publish(0.3f);
    publish(0.6f);
    const DrawnWaveView v = wave->advance(0.25f);
    EXPECT_EQ(v.previous, &engine::defaultWaveTable());
    EXPECT_NEAR(amplitudeOf(v.current), 0.6, 0.01);
    EXPECT_FLOAT_EQ(v.fade, 0.25f);
}

TEST_F(DrawnWaveHandOff, SetDuringAFadeWaitsForTheFadeToEnd) {
    publish(0.3f);
    DrawnWaveView v = wave->advance(0.25f);
    ASSERT_NEAR(amplitudeOf(v.current), 0.3, 0.01);
    publish(0.9f);
    v = wave->advance(0.25f);  // 0.5
    v = wave->advance(0.25f);  // 0.75
    EXPECT_NEAR(amplitudeOf(v.current), 0.3, 0.01);
    v = wave->advance(0.25f);  // fade reaches 1 with the first new set
    EXPECT_FLOAT_EQ(v.fade, 1.0f);
    EXPECT_NEAR(amplitudeOf(v.current), 0.3, 0.01);
    // Views of earlier blocks of the chunk may still read the faded-out set, so the waiting
    // set is taken up only after a chunk's worth of blocks.
    for (int b = 0; b < DrawnWave::kHoldBlocks; ++b) {
        v = wave->advance(0.25f);
        ASSERT_NEAR(amplitudeOf(v.current), 0.3, 0.01) << b;
        ASSERT_EQ(v.fade, 1.0f);
    }
    v = wave->advance(0.25f);  // the waiting set starts a fresh fade
    EXPECT_NEAR(amplitudeOf(v.previous), 0.3, 0.01);
    EXPECT_NEAR(amplitudeOf(v.current), 0.9, 0.01);
    EXPECT_FLOAT_EQ(v.fade, 0.25f);
}

TEST_F(DrawnWaveHandOff, AChunkOfViewsStaysReadableWhileWritersPublish) {
    // The engine computes up to 32 block views before its voices read any of them. Publish
    // after every block and check that no set any view of the chunk names is rebuilt before
    // the chunk is over.
    for (int chunk = 0; chunk < 12; ++chunk) {
        std::vector<DrawnWaveView> views;
        for (int b = 0; b < DrawnWave::kHoldBlocks; ++b) {
            views.push_back(wave->advance(0.3f));
            // A writer publishes while the chunk's views are pending.
            const int32_t p = wave->published.load(), c = wave->ackCurrent.load(), q = wave->ackPending.load();
            int32_t a = 0;
            while (a == p || a == c || a == q) ++a;
            for (const DrawnWaveView& v : views) {
                if (wave->tables != nullptr) {
                    ASSERT_NE(v.current, &wave->tables[a]) << "chunk " << chunk << " block " << b;
                    if (v.fade < 1.0f) {
                        ASSERT_NE(v.previous, &wave->tables[a]) << "chunk " << chunk << " block " << b;
                    }
                }
            }
            publish(0.05f + 0.01f * static_cast<float>(chunk * 32 + b));
        }
    }
}

TEST_F(DrawnWaveHandOff, WriterNeverPicksASetTheAudioSideCanRead) {
    // Through a long sequence of publications with the audio side at various points, a writer
    // never overwrites `current`, and never `previous` while a fade runs.
    for (int round = 0; round < 40; ++round) {
        const int32_t before = wave->published.load();
        publish(0.1f + 0.02f * round);
        const int32_t chosen = wave->published.load();
        EXPECT_NE(chosen, before);
        if (wave->current >= 0) {
            EXPECT_NE(chosen, wave->current);
        }
        if ((wave->fade < 1.0f || wave->hold > 0) && wave->previous >= 0) {
            EXPECT_NE(chosen, wave->previous);
        }
        for (int b = 0; b < round % 3; ++b) wave->advance(0.4f);
    }
}

TEST_F(DrawnWaveHandOff, NonFiniteSamplesAreStoredAsZero) {
    float s[DrawnWave::kSamples];
    sine(0.5f, s);
    s[10] = std::nanf("");
    s[20] = INFINITY;
    ASSERT_TRUE(wave->set(s));
    float copy[DrawnWave::kSamples];
    wave->copySamples(copy);
    EXPECT_EQ(copy[10], 0.0f);
    EXPECT_EQ(copy[20], 0.0f);
    EXPECT_EQ(copy[11], s[11]);
    const DrawnWaveView v = wave->advance(1.0f);
    for (int k = 0; k < WaveTable::kLevels; ++k)
        for (int i = 0; i < WaveTable::kStride; ++i) ASSERT_TRUE(std::isfinite(v.current->levels[k][i]));
}

// Writer and reader on two threads. Every set the reader sees must be a complete table of
// one published sine, never a mix of two (the writer overwriting a set being read).
TEST(DrawnWaveStress, WriterAndReaderOnTwoThreads) {
    auto wave = std::make_unique<DrawnWave>();
    wave->init();
    std::atomic<bool> stop{false};
    std::atomic<int> writes{0};

    std::thread writer([&] {
        float s[DrawnWave::kSamples];
        int n = 0;
        while (!stop.load()) {
            const float amplitude = 0.1f + 0.001f * static_cast<float>(n++ % 800);
            for (int i = 0; i < DrawnWave::kSamples; ++i)
                s[i] = amplitude * static_cast<float>(std::sin(2.0 * kPi * (i + 0.5) / DrawnWave::kSamples));
            if (!wave->set(s)) break;
            writes.fetch_add(1);
        }
    });

    // A sine table is consistent when its quarter points agree with one amplitude.
    auto consistent = [](const WaveTable* t) {
        if (t == &engine::defaultWaveTable()) return true;
        for (int k : {0, 9, 19}) {
            const float* l = t->levels[k];
            const float a = l[512];
            if (std::fabs(l[1536] + a) > 1e-4f || std::fabs(l[0] + l[1024]) > 1e-4f) return false;
            if (std::fabs(t->levels[19][512] - a) > 1e-4f) return false;
        }
        return true;
    };

    int blocks = 0, torn = 0, fades = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1500) || writes.load() < 20) {
        const DrawnWaveView v = wave->advance(0.34f);
        if (v.fade == 0.34f) ++fades;
        if (!consistent(v.current)) ++torn;
        if (v.fade < 1.0f && !consistent(v.previous)) ++torn;
        ++blocks;
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) break;
    }
    stop.store(true);
    writer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_GT(writes.load(), 10);
    EXPECT_GT(fades, 5);
    EXPECT_GT(blocks, 1000);
}

// The same hand-off inside the engine: an editor thread draws waves while the audio thread
// renders a note on a "Drawn" oscillator. The output must stay finite and bounded.
TEST(DrawnWaveStress, SetWhileTheEngineRenders) {
    auto synth = std::make_unique<engine::Synth>();
    synth->setSampleRate(48000.0);
    synth->params[engine::pid::Osc1Wave].store(engine::plainToNormalized(engine::pid::Osc1Wave, 3.0f));  // "Drawn"
    engine::NoteInfo note;
    note.pitch = 6000.0f;
    note.gainLeft = note.gainRight = 0.5f;
    synth->noteInfo[0] = note;
    synth->startVoice(0, note);

    std::atomic<bool> stop{false};
    std::atomic<int> writes{0};
    std::thread editor([&] {
        float s[DrawnWave::kSamples];
        int n = 0;
        while (!stop.load()) {
            const int harmonic = 1 + n++ % 9;
            for (int i = 0; i < DrawnWave::kSamples; ++i)
                s[i] = static_cast<float>(std::sin(2.0 * kPi * harmonic * i / DrawnWave::kSamples));
            if (!synth->drawnWaves[n % 3].set(s)) break;
            writes.fetch_add(1);
        }
    });

    float left[256], right[256];
    bool finite = true;
    float peak = 0.0f;
    const auto start = std::chrono::steady_clock::now();
    int calls = 0;
    while ((std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1200) || writes.load() < 6) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        synth->render(left, right, 256);
        for (int i = 0; i < 256; ++i) {
            finite = finite && std::isfinite(left[i]) && std::isfinite(right[i]);
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        }
        ++calls;
    }
    stop.store(true);
    editor.join();
    EXPECT_TRUE(finite);
    EXPECT_GT(peak, 0.0f);
    EXPECT_LT(peak, 1.5f);
    EXPECT_GT(writes.load(), 5);
    EXPECT_GT(calls, 10);
}

}  // namespace
