#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/morph/morph.h"
#include "engine/simd.h"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"

namespace engine {
namespace {

MorphSlot flatSlot(int frames, uint8_t byte) {
    MorphSource s;
    s.frameCount = frames;
    s.tone.assign(static_cast<size_t>(frames) * 24, byte);
    MorphSlot slot;
    fillMorphSlot(slot, s);
    return slot;
}

struct ShaperTest : ::testing::Test {
    std::unique_ptr<MorphShaper> shaper = std::make_unique<MorphShaper>();
    uint32_t noise = 22222;

    void prepare(float rate) {
        shaper->sampleRate = rate;
        shaper->prepare();
    }
    void fill(float* l, float* r, int n) {
        for (int i = 0; i < n; ++i) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            l[i] = static_cast<int32_t>(noise) * 1e-10f;
            r[i] = 0.5f * l[i];
        }
    }
    // Runs blocks; returns true when the output equalled the input exactly.
    bool run(int blocks, const MorphSlot& slot, int mode, float amount, float grain = 0.0f,
             float tone = 0.0f, float* peak = nullptr) {
        bool same = true;
        for (int b = 0; b < blocks; ++b) {
            float l[16], r[16], l0[16], r0[16];
            fill(l, r, 16);
            std::memcpy(l0, l, sizeof l);
            std::memcpy(r0, r, sizeof r);
            shaper->process(l, r, 16, slot, mode, amount, 1.0f, tone, 12.0f, grain);
            for (int i = 0; i < 16; ++i) {
                if (l[i] != l0[i] || r[i] != r0[i]) same = false;
                EXPECT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i]));
                if (peak) *peak = std::max(*peak, std::max(std::fabs(l[i]), std::fabs(r[i])));
            }
        }
        return same;
    }
};

TEST_F(ShaperTest, PassesThroughWhenOff) {
    prepare(44100.0f);
    const MorphSlot piano = [] {
        MorphSlot s;
        fillMorphSlot(s, builtInRecording(15));
        return s;
    }();
    const MorphSlot empty = flatSlot(1, 192);
    const struct {
        const MorphSlot* slot;
        int mode;
        float amount;
    } cases[] = {{&piano, 1, 0.0f}, {&piano, 0, 1.0f}, {&empty, 2, 1.0f}};
    for (const auto& c : cases) {
        EXPECT_FALSE(run(100, piano, 2, 1.0f));  // on: the signal is shaped
        run(12, *c.slot, c.mode, c.amount);       // 4 ms fade-out and a little more
        EXPECT_TRUE(run(20, *c.slot, c.mode, c.amount));
        EXPECT_EQ(shaper->fade, 0.0f);
        EXPECT_EQ(shaper->amount, 0.0f);
    }
}

TEST_F(ShaperTest, LoopPlayheadSwingsBackAndForth) {
    prepare(44100.0f);
    const MorphSlot slot = flatSlot(11, 192);  // last = 10
    const struct {
        double position;
        float fraction;
    } cases[] = {{0, 0.0f}, {5, 0.5f}, {10, 1.0f}, {15, 0.5f}, {20, 0.0f}, {27, 0.7f}, {1003, 0.3f}};
    for (const auto& c : cases) {
        shaper->position = c.position;
        run(1, slot, 2, 1.0f);
        EXPECT_NEAR(shaper->playhead.load(), c.fraction, 1e-6) << c.position;
        EXPECT_NEAR(shaper->position, c.position + 16.0 / 44100.0 * 100.0, 1e-9);
    }
}

TEST_F(ShaperTest, StabPlayheadRunsToTheEndAndStays) {
    prepare(44100.0f);
    const MorphSlot slot = flatSlot(100, 192);
    shaper->restart();
    run(1, slot, 1, 1.0f);
    EXPECT_EQ(shaper->playhead.load(), 0.0f);
    EXPECT_EQ(shaper->retrigger, 0);
    // 100 frames per second at speed 1: the last frame comes after 0.99 s,
    // then the fraction stays 1.
    run(2699, slot, 1, 1.0f);
    EXPECT_NEAR(shaper->position, 2700 * 16 / 441.0, 1e-4);
    EXPECT_NEAR(shaper->playhead.load(), 2699 * 16 / 441.0 / 99.0, 1e-5);
    run(300, slot, 1, 1.0f);
    EXPECT_EQ(shaper->playhead.load(), 1.0f);
    shaper->restart();
    run(1, slot, 1, 1.0f);
    EXPECT_EQ(shaper->playhead.load(), 0.0f);
}

// Band b's log2 peak gain from its settled bell coefficients.
double gainOf(const MorphShaper& s, int b) {
    const double a1 = s.bandCoeffs[b][0], t = s.centres[b];
    const double k = (1.0 / a1 - 1.0) / t - t;
    return 2.0 * std::log2(1.0 / (3.0 * k));
}

// At rates where the top centres crowd under 0.44 fs only the solved bands
// take part; for them the lift is still exact and the others stay flat.
TEST_F(ShaperTest, FlatRecordingGivesAFlatLift) {
    for (float rate : {48000.0f, 22050.0f, 8000.0f}) {
        shaper = std::make_unique<MorphShaper>();
        prepare(rate);
        const int n = shaper->solvedBands;
        const uint8_t byte = 192 + 24;  // +6 dB, about one log2 unit
        const MorphSlot slot = flatSlot(40, byte);
        const double level = 24 * 0.25 / 6.0206;
        const float amount = 0.8f;
        run(static_cast<int>(rate / 16), slot, 2, amount);
        EXPECT_NEAR(shaper->amount, amount, 1e-4);
        for (int b = 0; b < 24; ++b) EXPECT_NEAR(shaper->targets[b], level, 1e-4);
        // Solved gains g satisfy M g = amount x L at every solved centre.
        double g[24];
        for (int b = 0; b < 24; ++b) g[b] = gainOf(*shaper, b);
        for (int b = n; b < 24; ++b) EXPECT_NEAR(g[b], 0.0, 1e-4) << rate << " " << b;
        for (int a = 0; a < n; ++a) {
            double sum = 0.0;
            for (int b = 0; b < n; ++b) {
                const std::complex<double> s(0.0, shaper->centres[a] / shaper->centres[b]);
                const std::complex<double> h = 1.0 + 0.5 * s / (s * s + s / 6.0 + 1.0);
                sum += 0.5 * std::log2(std::abs(h)) * g[b];
            }
            EXPECT_NEAR(sum, amount * level, 2e-3) << rate << " " << a;
        }
    }
}

// Two tones through a recording that lifts one band by 12 dB over the rest:
// the tones come out 12 dB apart (the make-up gain only moves both together).
TEST_F(ShaperTest, ToneTrackShapesTheSpectrum) {
    prepare(48000.0f);
    MorphSource src;
    src.frameCount = 20;
    src.tone.assign(20 * 24, 192 - 24);  // -6 dB
    for (int f = 0; f < 20; ++f) src.tone[f * 24 + 10] = 192 + 24;  // band 10 at +6 dB
    MorphSlot slot;
    fillMorphSlot(slot, src);
    const double fs = 48000.0, fHigh = morphBandCentre(10), fLow = morphBandCentre(3);
    double ch = 0, sh = 0, cl = 0, sl = 0;
    for (int b = 0; b < 4500; ++b) {
        float l[16], r[16];
        for (int i = 0; i < 16; ++i) {
            const double t = (b * 16 + i) / fs;
            l[i] = r[i] = static_cast<float>(0.1 * std::sin(2 * 3.14159265358979 * fHigh * t) +
                                             0.1 * std::sin(2 * 3.14159265358979 * fLow * t));
        }
        shaper->process(l, r, 16, slot, 2, 1.0f, 1.0f, 0.0f, 12.0f, 0.0f);
        if (b < 3000) continue;  // settled after 1 s
        for (int i = 0; i < 16; ++i) {
            const double t = (b * 16 + i) / fs;
            ch += l[i] * std::cos(2 * 3.14159265358979 * fHigh * t);
            sh += l[i] * std::sin(2 * 3.14159265358979 * fHigh * t);
            cl += l[i] * std::cos(2 * 3.14159265358979 * fLow * t);
            sl += l[i] * std::sin(2 * 3.14159265358979 * fLow * t);
        }
    }
    const double db = 10.0 * std::log10((ch * ch + sh * sh) / (cl * cl + sl * sl));
    EXPECT_NEAR(db, 12.0, 1.0);
}

TEST_F(ShaperTest, TargetsFollowWithTheSmoothingTime) {
    prepare(48000.0f);
    const MorphSlot slot = flatSlot(40, 192 + 24);
    const double level = 24 * 0.25 / 6.0206;
    shaper->restart();
    run(1, slot, 1, 1.0f);  // restart block: 1.5 ms
    EXPECT_NEAR(shaper->targets[0], level * (1.0 - std::exp(-16.0 / (0.0015 * 48000.0))), 1e-5);
    const float before = shaper->targets[0];
    float l[16] = {}, r[16] = {};
    shaper->process(l, r, 16, slot, 1, 1.0f, 1.0f, 0.0f, 12.0f, 0.0f);  // 6 ms
    EXPECT_NEAR(shaper->targets[0], before + (level - before) * (1.0 - std::exp(-16.0 / (0.006 * 48000.0))), 1e-5);
}

TEST_F(ShaperTest, ToneShiftRetunesAndCapsTheCentres) {
    prepare(44100.0f);
    const MorphSlot slot = flatSlot(40, 192);
    run(1, slot, 2, 1.0f, 0.0f, 12.0f);
    EXPECT_EQ(shaper->toneShift, 12.0f);
    const double fs = 44100.0;
    EXPECT_NEAR(shaper->centres[23], std::tan(3.14159265358979 * 0.44), 1e-5);
    for (int b = 0; b < 23; ++b)
        EXPECT_NEAR(shaper->centres[b], std::tan(3.14159265358979 * morphBandCentre(b) * 2.0 / fs), 1e-5) << b;
}

// Below about 20.3 kHz the top centres crowd under 0.44 fs; the solver then
// leaves them flat instead of inverting a singular matrix.
TEST_F(ShaperTest, FiniteAtEveryAcceptedRate) {
    const struct {
        float rate;
        int solved;
    } cases[] = {{8000.0f, 19}, {16000.0f, 22}, {22050.0f, 24}, {44100.0f, 24}, {48000.0f, 24}, {96000.0f, 24}};
    MorphSlot piano;
    fillMorphSlot(piano, builtInRecording(15));
    for (const auto& c : cases) {
        shaper = std::make_unique<MorphShaper>();
        prepare(c.rate);
        EXPECT_EQ(shaper->solvedBands, c.solved) << c.rate;
        for (auto& row : shaper->inverse)
            for (float v : row) ASSERT_TRUE(std::isfinite(v)) << c.rate;
        float peak = 0.0f;
        run(200, piano, 2, 1.0f, 0.0f, 0.0f, &peak);
        run(200, piano, 2, 1.0f, 0.6f, 12.0f, &peak);
        run(200, piano, 1, 1.0f, 0.0f, -12.0f, &peak);
        EXPECT_GT(peak, 0.0f);
        EXPECT_LT(peak, 20.0f) << c.rate;
    }
}

TEST_F(ShaperTest, GrainedTargetsStayNearTheTrack) {
    prepare(48000.0f);
    const MorphSlot slot = flatSlot(60, 200);
    run(400, slot, 2, 1.0f, 1.0f);
    const double level = 8 * 0.25 / 6.0206;
    for (int b = 0; b < 24; ++b) EXPECT_NEAR(shaper->targets[b], level, 0.9) << b;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The band interaction matrix at a rate, from the centres capped at 0.44 fs.
double interaction(double fs, int a, int b) {
    const auto t = [fs](int k) {
        return std::tan(3.14159265358979323846 * std::min(0.44 * fs, morphBandCentre(k)) / fs);
    };
    const std::complex<double> s(0.0, t(a) / t(b));
    return 0.5 * std::log2(std::abs(1.0 + 0.5 * s / (s * s + s / 6.0 + 1.0)));
}

// Between about 20.3 and 25 kHz only the top centre is capped: the matrix of
// all 24 bands is still regular, so all 24 are solved (at 22,050 Hz too). At
// lower rates the solved bands are those under the cap plus the first capped
// one; each solved block is inverted exactly and the rest stays out.
TEST(Shaper, InverseSolvesEveryBandThatCanBeSolved) {
    const struct {
        float rate;
        int solved;
    } cases[] = {{8000.0f, 19}, {16000.0f, 22}, {22050.0f, 24}, {24000.0f, 24}, {44100.0f, 24}};
    for (const auto& c : cases) {
        auto shaper = std::make_unique<MorphShaper>();
        shaper->sampleRate = c.rate;
        shaper->prepare();
        EXPECT_EQ(shaper->solvedBands, c.solved) << c.rate;
        const int n = c.solved;
        for (int a = 0; a < kMorphBands; ++a)
            for (int b = 0; b < kMorphBands; ++b) {
                if (a >= n || b >= n) {
                    EXPECT_EQ(shaper->inverse[a][b], 0.0f) << c.rate << " " << a << " " << b;
                    continue;
                }
                double sum = 0.0;
                for (int k = 0; k < n; ++k) sum += shaper->inverse[a][k] * interaction(c.rate, k, b);
                EXPECT_NEAR(sum, a == b ? 1.0 : 0.0, 1e-5) << c.rate << " " << a << " " << b;
            }
    }
}

// The shaper's output is pinned to the bit over modes, grain, tone shifts, odd block
// lengths, a retrigger and a fade-out: faster kernels must give exactly these samples.
TEST_F(ShaperTest, OutputKeepsItsExactSamples) {
    const bool wide = wideKernels();
    for (bool w : {false, true}) {
        if (w && !wideKernelsSupported()) continue;
        setWideKernels(w);
        for (float rate : {48000.0f, 44100.0f}) {
            shaper = std::make_unique<MorphShaper>();
            noise = 22222;
            prepare(rate);
            MorphSlot slot;
            fillMorphSlot(slot, builtInRecording(15));
            uint64_t h = 1469598103934665603ull;
            const int lengths[] = {16, 16, 5, 16, 1, 12, 16, 9};
            for (int b = 0; b < 3000; ++b) {
                const int n = lengths[b % 8];
                float l[16], r[16];
                fill(l, r, n);
                const int mode = 1 + (b / 700) % 3;
                const float amount = b >= 2800 ? 0.0f : 0.3f + 0.1f * float((b / 250) % 7);
                const float grain = (b / 500) % 2 ? 0.6f : 0.0f;
                const float tone = float((b / 900) % 3) - 1.0f;
                if (b == 1500) shaper->retrigger = 1;
                shaper->process(l, r, n, slot, mode, amount, 1.0f, tone, 12.0f, grain);
                for (int i = 0; i < n; ++i)
                    for (float x : {l[i], r[i]}) {
                        uint32_t u;
                        std::memcpy(&u, &x, sizeof u);
                        for (int k = 0; k < 4; ++k) h = (h ^ ((u >> (8 * k)) & 0xFFu)) * 1099511628211ull;
                    }
            }
            // The Windows runtime's math functions round a few results differently.
#ifdef _WIN32
            const uint64_t expected = rate == 48000.0f ? 15747325962638190605ull : 14633966208402846531ull;
#else
            const uint64_t expected = rate == 48000.0f ? 1914681885809560889ull : 12872638527411869663ull;
#endif
            EXPECT_EQ(h, expected) << rate << " Hz, wide " << w;
        }
    }
    setWideKernels(wide);
}

}  // namespace
}  // namespace engine
