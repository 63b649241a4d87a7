/*
 * Tests the whole effect rack: order changes, wet smoothing, sizing and clearing of the delay
 * lines, failed allocation, odd input and exact output. Settings travel in an array of plain
 * values indexed by parameter, handed to the rack with each block, while the order and the
 * compressor solo are atomics that another thread may write. A new order is stored at once but
 * comes into force inside process, after a fade if an effect is audible. Lines exist only after
 * setSampleRate, so nearly every test calls it first. The last tests compare output bit for bit,
 * against fixed hashes or between two racks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <atomic>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include <cstring>

#include "engine/control.h"
#include "engine/simd.h"
#include "engine/fx/fx_rack.h"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"
#include "tests/engine/fx_test_util.h"

using namespace engine;
using fxtest::Plain;

namespace {

// Holds one rack at 48 kHz and one set of parameters that lives across blocks, so a test can
// change a setting and watch it take hold block by block.
struct RackFixture : ::testing::Test {
    FxRack rack;
    Plain p = fxtest::defaults();
    void SetUp() override { rack.setSampleRate(48000.0); }
    // Feeds a constant to both channels, which makes any gain or fade directly readable in the
    // output. Only the left result is kept, and it is replaced by each call.
    void block(float value = 1.0f, int frames = 16) {
        std::vector<float> l(size_t(frames), value), r(size_t(frames), value);
        rack.process(l.data(), r.data(), frames, p.data(), 120.0);
        lastL = l;
    }
    std::vector<float> lastL;
};

}  // namespace

TEST(EffectOrder, PackingAndDefault) {
    // Slot k is stored in hex digit k, lowest first. Slot 5 holds 6 and slot 6 holds 5, which
    // gives 0x05643210.
    const uint8_t def[7] = {0, 1, 2, 3, 4, 6, 5};
    EXPECT_EQ(packEffectOrder(def), kDefaultEffectOrder);
    uint8_t back[7];
    unpackEffectOrder(0x05643210u, back);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(back[k], def[k]);
}

TEST(EffectOrder, InvalidOrdersAreIgnored) {
    struct Case {
        uint8_t ids[7];
        bool valid;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 5}, false},  // repeat
        {{0, 1, 2, 3, 4, 5, 7}, false},  // out of range
        {{7, 1, 2, 3, 4, 5, 6}, false},
        {{6, 6, 6, 6, 6, 6, 6}, false},
        {{255, 0, 1, 2, 3, 4, 5}, false},
        {{6, 5, 4, 3, 2, 1, 0}, true},
        {{4, 0, 1, 2, 3, 6, 5}, true},
    };
    for (const Case& c : cases) {
        FxRack rack;
        // A valid order other than the default goes in first, so a refused write that kept it can
        // be told from one that fell back to the default.
        const uint8_t before[7] = {3, 0, 1, 2, 5, 4, 6};
        ASSERT_TRUE(rack.setOrder(before));
        const uint32_t prev = rack.order.load();
        EXPECT_EQ(rack.setOrder(c.ids), c.valid);
        EXPECT_EQ(rack.order.load(), c.valid ? packEffectOrder(c.ids) : prev);
    }
}

TEST_F(RackFixture, AllDryOrderChangeTakesEffectAtOnceWithoutFade) {
    const uint8_t ids[7] = {6, 5, 4, 3, 2, 1, 0};
    // With every wet level at zero the order makes no audible difference, so the next block adopts
    // it without a fade and passes the input through exactly.
    rack.setOrder(ids);
    block(0.25f);
    EXPECT_EQ(packEffectOrder(rack.current), packEffectOrder(ids));
    EXPECT_EQ(rack.fade, 1.0f);
    for (float v : lastL) EXPECT_EQ(v, 0.25f);
}

TEST_F(RackFixture, OrderFadeOutSwitchAndFadeIn) {
    // Delay audible; its first echo comes after 0.375 s, so until then the
    // output is the dry signal times the fade.
    p[kPDelayMix] = 0.5f;
    block();
    // The delay's wet level must be above zero before the order changes, or the rack would switch
    // at once instead of fading.
    block();
    ASSERT_GT(rack.wet[kFxDelay], 0.0f);
    const uint8_t ids[7] = {3, 0, 1, 2, 4, 6, 5};
    rack.setOrder(ids);
    // The fade-out takes 15 calls of 16 frames, 240 samples or 5 ms. The old order must still be
    // in force before each of these calls; the switch happens within the last one.
    for (int call = 1; call <= 15; ++call) {
        EXPECT_NE(packEffectOrder(rack.current), packEffectOrder(ids)) << call;
        block();
        EXPECT_NEAR(rack.fade, 1.0f - call / 15.0f, 1e-5f) << call;
        if (call == 1) {
            // The ramp moves per sample, not per block: sample 0 is scaled by 1 - 1/240 and sample
            // 15 by 1 - 16/240, about 0.933, which is the fade value the call leaves behind.
            for (int i = 0; i < 16; ++i) EXPECT_NEAR(lastL[size_t(i)], 1.0f - (i + 1) / 240.0f, 1e-5f);
        }
    }
    EXPECT_EQ(rack.fade, 0.0f);
    EXPECT_EQ(lastL.back(), 0.0f);
    EXPECT_EQ(packEffectOrder(rack.current), packEffectOrder(ids));
    for (int call = 1; call <= 15; ++call) {
        block();
        EXPECT_NEAR(rack.fade, call / 15.0f, 1e-5f) << call;
    }
    EXPECT_EQ(rack.fade, 1.0f);
    block();
    for (float v : lastL) EXPECT_EQ(v, 1.0f);
}

TEST_F(RackFixture, ReturningToCurrentOrderDuringFadeOutFadesBackIn) {
    p[kPDelayMix] = 0.5f;
    block();
    const uint8_t def[7] = {0, 1, 2, 3, 4, 6, 5};
    const uint8_t ids[7] = {3, 0, 1, 2, 4, 6, 5};
    rack.setOrder(ids);
    for (int i = 0; i < 5; ++i) block();
    // Five calls have brought the fade to 1 - 5/15, about 0.667. As the requested order equals the
    // current one again, the fade turns round from there rather than running down to zero.
    rack.setOrder(def);
    const float f = rack.fade;
    block();
    EXPECT_GT(rack.fade, f);
    EXPECT_EQ(packEffectOrder(rack.current), kDefaultEffectOrder);
}

TEST_F(RackFixture, WetLevelSmoothsAndSnapsToZero) {
    p[kPDistortionMix] = 1.0f;
    block(0.1f);
    // The smoothing works per block with a time constant of 480 frames. One block of 16 frames
    // therefore reaches 1 - exp(-1/30), about 0.033.
    EXPECT_NEAR(rack.wet[kFxDistortion], 1.0f - std::exp(-16.0f / 480.0f), 1e-6f);
    for (int i = 0; i < 300; ++i) block(0.1f);
    EXPECT_NEAR(rack.wet[kFxDistortion], 1.0f, 1e-4f);
    p[kPDistortionMix] = 0.0f;
    int calls = 0;
    // Pure exponential decay would take very long to reach an exact zero, so the level snaps once
    // it is tiny. About 9.2 constants of 30 calls each make roughly 276 calls; the cap of 1000
    // only keeps a failing run from looping on.
    while (rack.wet[kFxDistortion] != 0.0f && calls < 1000) {
        block(0.1f);
        ++calls;
    }
    EXPECT_EQ(rack.wet[kFxDistortion], 0.0f);
    EXPECT_LT(calls, 400);  // 10 ms time constant: about 9.2 constants to 1e-4
    // The effect is no longer run: its state stays as it was.
    const float prevIn = rack.distortion.prevIn[0];
    // The input changes from 0.1 to 0.7 so that a distortion that still ran would overwrite its
    // stored previous input.
    block(0.7f);
    EXPECT_EQ(rack.distortion.prevIn[0], prevIn);
    for (float v : lastL) EXPECT_EQ(v, 0.7f);
}

TEST_F(RackFixture, EqIsNotRunAtNeutralSettings) {
    struct Case {
        int param;
        float value;
        bool runs;
    };
    const Case cases[] = {
        {kPEqLowGain, 0.02f, false}, {kPEqBell1Gain, -0.02f, false}, {kPEqHighGain, 0.02f, false},
        {kPEqLowCut, 10.0f, false},  {kPEqHighCut, 20000.0f, false}, {kPEqLowGain, 0.021f, true},
        {kPEqBell2Gain, -3.0f, true}, {kPEqLowCut, 11.0f, true},     {kPEqHighCut, 19000.0f, true},
    };
    // A gain counts as neutral up to 0.02 either way, the low cut at 10 and the high cut at 20000.
    // One step past a limit, such as 0.021, makes the equaliser run; otherwise the samples must
    // come through unchanged.
    for (const Case& c : cases) {
        FxRack r;
        r.setSampleRate(48000.0);
        Plain q = fxtest::defaults();
        q[size_t(c.param)] = c.value;
        std::vector<float> l(256, 0.3f), rr(256, 0.3f);
        fxtest::run(r, l, rr, q);
        EXPECT_EQ(r.wet[kFxEq] > 0.0f, c.runs) << c.param << " " << c.value;
        if (!c.runs) {
            for (float v : l) EXPECT_EQ(v, 0.3f);
        }
        // Switched off, it never runs.
        q[kPEq] = 0;
        // A second rack starts with its wet level at zero, so zero afterwards means the switch
        // overrode even the settings that made the first rack run.
        FxRack off;
        off.setSampleRate(48000.0);
        fxtest::run(off, l, rr, q);
        EXPECT_EQ(off.wet[kFxEq], 0.0f);
    }
}

TEST_F(RackFixture, EqWetReachesExactlyOne) {
    p[kPEqLowGain] = 3.0f;
    // After 400 calls the exponential would still be about 1.6e-6 short of 1, a gap a float can
    // hold. Equality therefore needs the level to snap to its target.
    for (int i = 0; i < 400; ++i) block(0.1f);
    EXPECT_EQ(rack.wet[kFxEq], 1.0f);
}

TEST(FxRackLines, SizesPerSampleRate) {
    struct Case {
        double rate;
        int32_t chorus, delay, net0, net7, diff[3], pre;
    };
    const Case cases[] = {
        {44100, 4096, 262144, 4096, 8192, {512, 1024, 4096}, 2048},
        {48000, 4096, 262144, 4096, 8192, {512, 2048, 4096}, 2048},
        {96000, 8192, 524288, 8192, 16384, {1024, 4096, 8192}, 4096},
        {8000, 512, 65536, 512, 2048, {128, 256, 512}, 256},
    };
    // Capacities are powers of two, which lets an index wrap with a mask. Four seconds at 48 kHz
    // are 192000 samples and land in 262144; at 96 kHz 384000 samples need 524288.
    for (const Case& c : cases) {
        FxRack rack;
        rack.setSampleRate(c.rate);
        EXPECT_EQ(rack.sampleRate, float(c.rate));
        EXPECT_EQ(rack.chorus.lineL.capacity(), c.chorus) << c.rate;
        EXPECT_EQ(rack.chorus.lineR.capacity(), c.chorus) << c.rate;
        EXPECT_EQ(rack.delay.lineL.capacity(), c.delay) << c.rate;
        EXPECT_EQ(rack.delay.lineR.capacity(), c.delay) << c.rate;
        EXPECT_EQ(rack.reverb.line[0].capacity(), c.net0) << c.rate;
        EXPECT_EQ(rack.reverb.line[7].capacity(), c.net7) << c.rate;
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(rack.reverb.diffuser[s].capacity(), c.diff[s]) << c.rate << " stage " << s;
            // A diffuser slot is a frame of eight floats, and its capacity counts frames rather
            // than single floats.
            EXPECT_EQ(rack.reverb.diffuser[s].frameFloats, 8);
        }
        EXPECT_EQ(rack.reverb.preL.capacity(), c.pre) << c.rate;
        // Enough room for the longest delay (4 s) plus interpolation.
        EXPECT_GE(rack.delay.lineL.capacity(), int32_t(4.0 * c.rate) + 2);
        // The network lines take 1.6 times their base length plus modulation.
        for (int k = 0; k < 8; ++k)
            EXPECT_GT(float(rack.reverb.line[k].capacity()),
                      1.6f * rack.reverb.baseLength[k] + 0.00034f * float(c.rate) + 2.0f);
        // At 48 kHz the first base length is 1521.6 samples. Stretched by 1.6 and with modulation
        // and margin added it needs about 2453, which fits its 4096.
        EXPECT_NEAR(rack.reverb.baseLength[0], float(c.rate) * 0.0317f, 0.01f);
    }
}

TEST(FxRackLines, SameRateKeepsBuffersAndClearsThem) {
    FxRack rack;
    rack.setSampleRate(48000.0);
    Plain p = fxtest::defaults();
    p[kPDelayMix] = 1;
    p[kPReverbMix] = 1;
    p[kPChorusMix] = 1;
    std::vector<float> l(4096, 0.5f), r(4096, 0.5f);
    fxtest::run(rack, l, r, p);
    const float* delayBuf = rack.delay.lineL.data;
    const float* netBuf = rack.reverb.line[3].data;
    // The delay line must have been written before the second call, or finding it zeroed later
    // would show nothing.
    ASSERT_EQ(rack.delay.lineL.dirty, 1);
    // Setting the same rate again keeps the memory, zeroes it and returns the write index to 0.
    // Only a rate that needs other sizes, as below, brings a new capacity.
    rack.setSampleRate(48000.0);
    EXPECT_EQ(rack.delay.lineL.data, delayBuf);
    EXPECT_EQ(rack.reverb.line[3].data, netBuf);
    EXPECT_EQ(rack.delay.lineL.dirty, 0);
    EXPECT_EQ(rack.delay.lineL.writeIndex, 0);
    for (int32_t i = 0; i < rack.delay.lineL.capacity(); ++i) ASSERT_EQ(rack.delay.lineL.data[i], 0.0f);
    for (int32_t i = 0; i < rack.reverb.line[3].capacity(); ++i)
        ASSERT_EQ(rack.reverb.line[3].data[i], 0.0f);
    rack.setSampleRate(96000.0);
    EXPECT_EQ(rack.delay.lineL.capacity(), 524288);
}

TEST(FxRackLines, DelayLineAllocateAndClear) {
    DelayLine line;
    // The request is rounded up to a power of two with four samples to spare: 1020 + 4 fits 1024
    // exactly, while 1021 + 4 moves up to 2048.
    line.allocate(1020);
    EXPECT_EQ(line.capacity(), 1024);
    line.allocate(1021);
    EXPECT_EQ(line.capacity(), 2048);
    // A push writes at the index and advances it but does not mark the line dirty. Whoever writes
    // has to set the flag, since clear skips a line without it.
    line.push(1.0f);
    line.clear();  // not marked dirty: nothing zeroed, index kept
    EXPECT_EQ(line.data[0], 1.0f);
    EXPECT_EQ(line.writeIndex, 1);
    line.dirty = 1;
    // A dirty line is zeroed, yet its index stays at 1; clear does not rewind it.
    line.clear();
    EXPECT_EQ(line.data[0], 0.0f);
    EXPECT_EQ(line.writeIndex, 1);
    DelayLine frames;
    // Lines of frames keep two spare frames instead of four: 14 + 2 fits 16, and 15 + 2 needs 32.
    frames.allocateFrames(14);
    EXPECT_EQ(frames.capacity(), 16);
    frames.allocateFrames(15);
    EXPECT_EQ(frames.capacity(), 32);
}

namespace {
// How many more requests failingAllocator will grant. It is shared by the tests that install that
// allocator, so each sets it just before doing so.
int gAllocationsLeft = 0;
void* failingAllocator(size_t bytes) {
    // Tests the count before lowering it: with 3, three requests succeed and the fourth returns
    // null. Later requests fail too, as the count only goes further down.
    if (gAllocationsLeft-- <= 0) return nullptr;
    return std::calloc(bytes, 1);
}
}  // namespace

TEST(FxRackLines, AllocationFailureChangesNothing) {
    // The failure comes at the very first request or after some new lines already exist. In each
    // case the old lines have to survive, so they can be replaced only once all the new memory has
    // been obtained.
    for (int okBefore : {0, 3, 12}) {
        FxRack rack;
        rack.setSampleRate(48000.0);
        Plain p = fxtest::defaults();
        p[kPDelayMix] = 1;
        std::vector<float> l(512, 0.5f), r(512, 0.5f);
        fxtest::run(rack, l, r, p);
        const float* buf = rack.delay.lineL.data;
        const int32_t w = rack.delay.lineL.writeIndex;
        // The write index names the next slot, so the newest sample sits one behind it. The mask
        // wraps index 0 back to the last slot.
        const float held = rack.delay.lineL.data[(w - 1) & rack.delay.lineL.mask];
        ASSERT_NE(held, 0.0f);
        gAllocationsLeft = okBefore;
        setDelayLineAllocator(failingAllocator);
        EXPECT_THROW(rack.setSampleRate(96000.0), std::bad_alloc);
        // Null brings back the normal allocator. The check above does not end the test when it
        // fails, so this line is still reached and later tests are not left with failing memory.
        setDelayLineAllocator(nullptr);
        EXPECT_EQ(rack.sampleRate, 48000.0f);
        EXPECT_EQ(rack.delay.lineL.data, buf);
        EXPECT_EQ(rack.delay.lineL.capacity(), 262144);
        EXPECT_EQ(rack.delay.lineL.writeIndex, w);
        EXPECT_EQ(rack.delay.lineL.data[(w - 1) & rack.delay.lineL.mask], held);
        EXPECT_EQ(rack.chorus.lineL.capacity(), 4096);
        // And the rack keeps working, then takes the new rate when memory is there.
        fxtest::run(rack, l, r, p);
        EXPECT_TRUE(fxtest::allFinite(l));
        rack.setSampleRate(96000.0);
        EXPECT_EQ(rack.delay.lineL.capacity(), 524288);
    }
}

TEST(FxRackLines, AbsurdRatesAreRefused) {
    FxRack rack;
    rack.setSampleRate(48000.0);
    // Zero, negative, huge and NaN rates are ignored without an exception, unlike a plausible rate
    // for which memory runs out. Rate and line size stay as they were.
    for (double rate : {0.0, -48000.0, 1e12, std::nan("")}) {
        rack.setSampleRate(rate);
        EXPECT_EQ(rack.sampleRate, 48000.0f);
        EXPECT_EQ(rack.delay.lineL.capacity(), 262144);
    }
}

TEST(FxRack, ProcessBeforeSampleRateLeavesAudio) {
    // Without a sample rate the lines have no storage. The rack must then pass the audio through
    // exactly, even with the delay fully wet.
    FxRack rack;
    Plain p = fxtest::defaults();
    p[kPDelayMix] = 1;
    std::vector<float> l(64, 0.5f), r(64, 0.5f);
    fxtest::run(rack, l, r, p);
    for (float v : l) EXPECT_EQ(v, 0.5f);
}

TEST(FxRack, ResetClearsTails) {
    FxRack rack;
    rack.setSampleRate(48000.0);
    Plain p = fxtest::defaults();
    p[kPReverbMix] = 1;
    p[kPDelayMix] = 1;
    std::vector<float> l(8192, 0.0f), r(8192, 0.0f);
    l[0] = r[0] = 1.0f;
    fxtest::run(rack, l, r, p);
    rack.reset();
    // 20000 frames of silence, about 0.42 s, give leftovers in the reverb or delay time to come
    // out. An rms of exactly zero means that not even a tiny tail remained.
    std::vector<float> l2(20000, 0.0f), r2(20000, 0.0f);
    fxtest::run(rack, l2, r2, p);
    EXPECT_EQ(fxtest::rms(l2, 0, l2.size()), 0.0);
    EXPECT_EQ(fxtest::rms(r2, 0, r2.size()), 0.0);
}

// Impulses and sweeps at extreme settings through each effect and through the
// whole rack stay finite.
TEST(FxRack, ImpulseAndSweepStayFinite) {
    struct Setting {
        int param;
        float value;
    };
    struct Case {
        const char* name;
        std::vector<Setting> settings;
    };
    const std::vector<Case> cases = {
        {"distortion", {{kPDistortionMix, 1}, {kPDistortionDrive, 1}, {kPDistortionType, 7}}},
        {"bitcrush", {{kPDistortionMix, 1}, {kPDistortionDrive, 1}, {kPDistortionType, 10}}},
        {"phaser", {{kPPhaserMix, 1}, {kPPhaserFeedback, 1}, {kPPhaserDepth, 1}, {kPPhaserRate, 8}}},
        {"chorus", {{kPChorusMix, 1}, {kPChorusDepth, 1}, {kPChorusRate, 8}, {kPChorusType, 6}}},
        {"delay", {{kPDelayMix, 1}, {kPDelayFeedback, 1}, {kPDelayFilter, 2},
                   {kPDelayFilterResonance, 1}, {kPDelayTime, 0}}},
        {"reverb", {{kPReverbMix, 1}, {kPReverbDecay, 20}, {kPReverbDamping, 0}, {kPReverbSize, 1},
                    {kPReverbAir, 1}}},
        {"compressor", {{kPCompMix, 1}, {kPCompPush, 24}, {int(kPCompLowThreshold) + int(kCompUpward), 1}}},
        {"eq", {{kPEqLowGain, 18}, {kPEqBell1Gain, 18}, {kPEqBell1Width, 12}, {kPEqHighGain, -18},
                {kPEqLowCut, 1000}, {kPEqHighCut, 500}}},
    };
    std::vector<Case> all = cases;
    Case every{"all", {}};
    // Joins the settings of the single cases in order. They are applied in that order too, so a
    // later value wins: the distortion type ends at 10, not 7.
    for (const Case& c : cases) every.settings.insert(every.settings.end(), c.settings.begin(), c.settings.end());
    all.push_back(every);
    const double sr = 44100.0;
    const size_t n = 44100;
    for (const Case& c : all) {
        Plain p = fxtest::defaults();
        for (const Setting& s : c.settings) p[size_t(s.param)] = s.value;
        for (int signal = 0; signal < 2; ++signal) {
            // A fresh rack for each signal keeps the impulse's tail out of the sweep.
            FxRack rack;
            rack.setSampleRate(sr);
            std::vector<float> l(n, 0.0f), r(n, 0.0f);
            if (signal == 0) {
                l[0] = r[0] = 1.0f;
            } else {
                double ph = 0;
                for (size_t i = 0; i < n; ++i) {
                    // The frequency rises exponentially from 20 Hz towards 20 kHz and passes about
                    // 632 Hz halfway. Adding up phase steps, rather than multiplying frequency by
                    // time, keeps the sine continuous.
                    const double f = 20.0 * std::pow(1000.0, double(i) / double(n));
                    ph += 2.0 * M_PI * f / sr;
                    l[i] = r[i] = float(0.9 * std::sin(ph));
                }
            }
            fxtest::run(rack, l, r, p);
            EXPECT_TRUE(fxtest::allFinite(l)) << c.name << " signal " << signal;
            EXPECT_TRUE(fxtest::allFinite(r)) << c.name << " signal " << signal;
            EXPECT_LT(fxtest::rms(l, 0, n), 100.0) << c.name;
        }
    }
}

// The rack renders with every effect on, through type, model, routing, filter,
// order and solo changes, without a single allocation.
TEST(FxRack, EveryEffectOnRendersWithoutAllocating) {
    FxRack rack;
    rack.setSampleRate(48000.0);
    Plain p = fxtest::defaults();
    for (int mix : {kPDistortionMix, kPPhaserMix, kPChorusMix, kPDelayMix, kPReverbMix, kPCompMix})
        p[size_t(mix)] = 0.8f;
    p[kPEqBell1Gain] = 6.0f;
    p[kPEqLowCut] = 40.0f;
    std::vector<float> l(16), r(16);
    const uint8_t orders[2][7] = {{6, 5, 4, 3, 2, 1, 0}, {0, 1, 2, 3, 4, 6, 5}};
    // The count starts here because setting the rate and creating the buffers allocate. From this
    // point on the loop and the reset must not.
    const long before = test_support::allocationCount();
    for (int b = 0; b < 3000; ++b) {
        p[kPDistortionType] = float((b / 100) % kDistortionTypes);
        p[kPChorusType] = float((b / 150) % kChorusModelCount);
        p[kPDelayRouting] = float((b / 200) % 3);
        p[kPDelayFilter] = float((b / 120) % 7);
        p[kPDistortionDrive] = float(b % 64) / 63.0f;
        if (b % 500 == 0) rack.setOrder(orders[(b / 500) % 2]);
        // Runs through -1, 0, 1 and 2, one value per 250 blocks. The changes have periods of
        // different length, so many combinations of settings meet.
        rack.compSolo.store((b / 250) % 4 - 1);
        for (int i = 0; i < 16; ++i) l[size_t(i)] = r[size_t(i)] = 0.5f * std::sin(0.05f * float(b * 16 + i));
        rack.process(l.data(), r.data(), 16, p.data(), 120.0);
    }
    rack.reset();
    EXPECT_EQ(test_support::allocationCount() - before, 0);
    EXPECT_TRUE(fxtest::allFinite(l));
}

TEST(FxRack, TakesTheControlFrame) {
    FxRack rack;
    rack.setSampleRate(48000.0);
    ControlFrame frame;
    for (int i = 0; i < kParamCount; ++i) frame.plain[i] = kParams[i].defaultValue;
    frame.plain[kPDistortionMix] = 1.0f;
    frame.plain[kPDistortionDrive] = 1.0f;
    std::vector<float> l(16, 0.5f), r(16, 0.5f);
    // This overload takes the control frame itself instead of a bare array of values. Drive and
    // mix are set, while the distortion type keeps its default of 0.
    rack.process(l.data(), r.data(), 16, frame, 120.0);
    EXPECT_GT(rack.wet[kFxDistortion], 0.0f);
    EXPECT_EQ(rack.distortion.type, 0);
}

TEST(FxRack, VoiceAfterSilenceTakesTheOrderAtOnce) {
    FxRack rack;
    rack.setSampleRate(48000.0);
    const uint8_t ids[7] = {6, 5, 4, 3, 2, 1, 0};
    rack.setOrder(ids);
    // Puts the rack in the middle of a fade, so that takeOrderNow has both a pending order to
    // adopt and a fade to bring back to full.
    rack.fade = 0.4f;
    rack.takeOrderNow();
    EXPECT_EQ(packEffectOrder(rack.current), packEffectOrder(ids));
    EXPECT_EQ(rack.fade, 1.0f);
}

// Orders written from another thread while the rack renders: every block sees
// a whole order, and the order in force is always a permutation.
TEST(FxRackStress, OrderWritesFromAnotherThread) {
    FxRack rack;
    rack.setSampleRate(48000.0);
    Plain p = fxtest::defaults();
    p[kPDelayMix] = 0.3f;
    p[kPPhaserMix] = 0.3f;
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        const uint8_t a[7] = {0, 1, 2, 3, 4, 6, 5}, b[7] = {5, 6, 4, 3, 2, 1, 0};
        const uint8_t bad[7] = {0, 0, 1, 2, 3, 4, 5};
        for (int i = 0; !stop.load(); ++i) {
            // Two valid orders alternate with one that repeats an id and must be refused. An order
            // is packed into one atomic word, so the rendering thread cannot read half of one and
            // half of another.
            rack.setOrder(i % 3 == 0 ? a : (i % 3 == 1 ? b : bad));
            rack.compSolo.exchange(i % 4 - 1);
        }
    });
    std::vector<float> l(16), r(16);
    bool ok = true;
    for (int call = 0; call < 20000 && ok; ++call) {
        for (int i = 0; i < 16; ++i) l[size_t(i)] = r[size_t(i)] = 0.1f;
        rack.process(l.data(), r.data(), 16, p.data(), 120.0);
        // The current order and the fade are read on the thread that renders, between its own
        // calls, so they need no locking here.
        ok = isEffectPermutation(rack.current) && rack.fade >= 0.0f && rack.fade <= 1.0f;
    }
    // The writer uses the rack and the flag by reference, so it has to stop before they go out of
    // scope. The loop above leaves on failure without returning, which means the join is always
    // reached.
    stop.store(true);
    writer.join();
    EXPECT_TRUE(ok);
    uint8_t ids[7];
    unpackEffectOrder(rack.order.load(), ids);
    EXPECT_TRUE(isEffectPermutation(ids));
}

// Out-of-range and NaN values in a frame (which the control update never
// produces) neither index past a table nor stick in the wet smoothing.
TEST(FxRack, HostileFrameValuesAreContained) {
    FxRack rack;
    rack.setSampleRate(44100.0);
    Plain bad = fxtest::defaults();
    const float nan = std::nanf("");
    bad[kPDistortionType] = 1e9f;
    bad[kPChorusType] = -5.0f;
    bad[kPDelayTime] = nan;
    bad[kPDelayRouting] = 77.0f;
    bad[kPDelayFilter] = nan;
    bad[kPDistortionMix] = nan;
    bad[kPChorusMix] = 1.0f;
    bad[kPDelayMix] = 1.0f;
    std::vector<float> l(1024, 0.2f), r(1024, 0.2f);
    fxtest::run(rack, l, r, bad);
    EXPECT_TRUE(fxtest::allFinite(l));
    // A NaN mix counts as no wet share. If it entered the smoothing it would stay there, since
    // each new level is built from the previous one.
    EXPECT_EQ(rack.wet[kFxDistortion], 0.0f);
    EXPECT_EQ(rack.chorus.model, 0);
    EXPECT_EQ(rack.delay.routing, kDelayMono);  // 77 is taken as the last routing
    Plain good = fxtest::defaults();
    good[kPDistortionMix] = 1.0f;
    fxtest::run(rack, l, r, good);
    // The same rack recovers with valid values: 1024 frames at 44.1 kHz are about 2.3 time
    // constants, enough to bring the level to roughly 0.9.
    EXPECT_GT(rack.wet[kFxDistortion], 0.5f);
    EXPECT_TRUE(fxtest::allFinite(l));
}

TEST(SynthEffects, SetEffectOrderAndSampleRateFailure) {
    auto synth = std::make_unique<Synth>();
    const uint8_t good[7] = {4, 0, 1, 2, 3, 6, 5};
    const uint8_t repeat[7] = {0, 1, 2, 3, 4, 5, 5};
    const uint8_t range[7] = {0, 1, 2, 3, 4, 5, 7};
    synth->setEffectOrder(good);
    EXPECT_EQ(synth->fx.order.load(), packEffectOrder(good));
    // Neither a repeated id nor one out of range replaces the order set before.
    synth->setEffectOrder(repeat);
    synth->setEffectOrder(range);
    EXPECT_EQ(synth->fx.order.load(), packEffectOrder(good));

    // Out of memory while the lines are sized: the engine keeps its rate and lines.
    synth->setSampleRate(48000.0);
    const float* line = synth->fx.delay.lineL.data;
    gAllocationsLeft = 2;
    setDelayLineAllocator(failingAllocator);
    EXPECT_THROW(synth->setSampleRate(96000.0), std::bad_alloc);
    setDelayLineAllocator(nullptr);
    // The control part and the effects must agree on the rate. After the failure both still say
    // 48000, and after the retry the new rate holds for both.
    EXPECT_EQ(synth->control.sampleRate, 48000.0);
    EXPECT_EQ(synth->fx.sampleRate, 48000.0f);
    EXPECT_EQ(synth->fx.delay.lineL.data, line);
    synth->setSampleRate(96000.0);
    EXPECT_EQ(synth->control.sampleRate, 96000.0);
    EXPECT_EQ(synth->fx.delay.lineL.capacity(), 524288);
}

namespace {

// FNV-1a over the bits of the samples: any change in any sample shows.
uint64_t bitsHash(const std::vector<float>& l, const std::vector<float>& r) {
    uint64_t h = 1469598103934665603ull;
    for (const std::vector<float>* v : {&l, &r})
        for (float x : *v) {
            uint32_t u;
            // Hashes the stored bits rather than the value, so even 0 and -0 count as different.
            // Taking the bytes out by shifts keeps the result independent of the machine's byte
            // order.
            std::memcpy(&u, &x, sizeof u);
            for (int b = 0; b < 4; ++b) h = (h ^ ((u >> (8 * b)) & 0xFFu)) * 1099511628211ull;
        }
    return h;
}

// Every effect on through three orders, with reverb air, swept settings (delay filters
// and routings among them) and odd block lengths, fed by a detuned saw pair and a
// little noise.
uint64_t heavyRackHash(double rate) {
    FxRack rack;
    rack.setSampleRate(rate);
    Plain p = fxtest::defaults();
    for (int mix : {kPDistortionMix, kPPhaserMix, kPChorusMix, kPDelayMix, kPReverbMix, kPCompMix})
        p[size_t(mix)] = 0.6f;
    p[kPEq] = 1.0f;
    p[kPEqBell1Gain] = -3.0f;
    p[kPEqLowCut] = 60.0f;
    p[kPReverbAir] = 0.5f;
    const uint8_t orders[3][7] = {{0, 1, 2, 3, 4, 6, 5}, {6, 5, 4, 3, 2, 1, 0}, {4, 0, 6, 1, 5, 2, 3}};
    std::vector<float> outL, outR;
    // The seed is fixed so that each run gets the same input, and it must not be zero: these
    // shifts and exclusive-ors would then give zero for ever.
    uint32_t noise = 12345;
    double phase0 = 0, phase1 = 0;
    // Eight calls add up to 88 frames, so the 2400 blocks make 26400 frames. Lengths such as 1, 3,
    // 7 and 13 also bring kernels to their leftover samples.
    const int calls[] = {16, 7, 16, 1, 13, 16, 16, 3};
    for (int b = 0; b < 2400; ++b) {
        // A new order comes at blocks 0, 800 and 1600, which keeps the index within the three
        // orders.
        if (b % 800 == 0) rack.setOrder(orders[b / 800]);
        p[kPReverbSize] = float((b / 300) % 4) / 3.0f;
        p[kPReverbDamping] = float((b / 200) % 3) / 2.0f;
        p[kPDistortionType] = float((b / 400) % kDistortionTypes);
        p[kPDelayFilter] = float((b / 170) % 7);
        p[kPDelayRouting] = float((b / 500) % 3);
        p[kPDelayFilterResonance] = float((b / 230) % 3) / 2.0f;
        p[kPDelayTone] = float((b / 310) % 3) / 2.0f;
        rack.compSolo.store(b >= 2000 ? 1 : -1);
        const int n = calls[b % 8];
        std::vector<float> l(static_cast<size_t>(n)), r(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            phase0 += 110.0 / rate;
            phase1 += 110.7 / rate;
            phase0 -= std::floor(phase0);
            phase1 -= std::floor(phase1);
            // The factor is about 2^-31 and maps the signed 32-bit value to roughly -1 to 1.
            const float n01 = float(int32_t(noise)) * 4.656613e-10f;
            // The first pause covers blocks 450 to 599. The noise and the phases keep advancing
            // through it, so the input after a pause does not depend on the gate.
            const bool gate = (b / 150) % 4 != 3;  // pauses let the tails ring out
            l[size_t(i)] = gate ? float(0.4 * (2 * phase0 - 1)) + 0.05f * n01 : 0.0f;
            r[size_t(i)] = gate ? float(0.4 * (2 * phase1 - 1)) - 0.05f * n01 : 0.0f;
        }
        rack.process(l.data(), r.data(), n, p.data(), 124.0);
        outL.insert(outL.end(), l.begin(), l.end());
        outR.insert(outR.end(), r.begin(), r.end());
    }
    EXPECT_TRUE(fxtest::allFinite(outL) && fxtest::allFinite(outR));
    return bitsHash(outL, outR);
}

}  // namespace

// The rack's output with every effect on is pinned to the bit: faster kernels must
// give exactly the samples the plain per-sample code gave.
TEST(FxRack, EveryEffectInThreeOrdersKeepsItsExactSamples) {
    // The Windows runtime's math functions round a few results differently.
#ifdef _WIN32
    const uint64_t expected48 = 1949043278012444016ull, expected44 = 13394958291645503149ull;
#else
    const uint64_t expected48 = 12837805983494095505ull, expected44 = 14416511307007144146ull;
#endif
    // The kernel choice is global to the program. It is saved here and put back at the end so that
    // later tests run with the setting they started with.
    const bool wide = wideKernels();
    for (bool w : {false, true}) {
        // Both kernels have to match the same two hashes. A machine without the wide ones checks
        // only the plain code.
        if (w && !wideKernelsSupported()) continue;
        setWideKernels(w);
        EXPECT_EQ(heavyRackHash(48000.0), expected48) << "48 kHz, wide " << w;
        EXPECT_EQ(heavyRackHash(44100.0), expected44) << "44.1 kHz, wide " << w;
    }
    setWideKernels(wide);
}

namespace {

// Forgets every value the effects keep from block to block only to save work (the
// reverb's line gains and tone coefficients, the compressor's push and output gains,
// the delay's filter coefficients), so that the next block works them out afresh.
void forgetKeptCoefficients(FxRack& rack) {
    rack.reverb.gainsKnown = 0;
    rack.reverb.toneKnown = 0;
    // NaN compares unequal to every number, so the next push and output settings always look
    // changed and their gains are worked out again.
    rack.compressor.lastPush = std::nanf("");
    rack.compressor.lastOutput = std::nanf("");
    rack.delay.coefficients = DelayCoefficients{};
}

}  // namespace

// The kept coefficients follow every setting they are made from: a rack that keeps
// them gives the bits of one that works them out afresh for every block, while the
// reverb's decay, size, damping and air (on and off), the compressor's push and output,
// the delay's tone, filter cutoff and resonance, and the sample rate change.
TEST(FxRack, KeptCoefficientsFollowTheirSettings) {
    // Both racks get the same settings and input. They differ only in that the second one forgets
    // its kept values before each block.
    auto kept = std::make_unique<FxRack>();
    auto fresh = std::make_unique<FxRack>();
    Plain p = fxtest::defaults();
    for (int mix : {kPDelayMix, kPReverbMix, kPCompMix}) p[size_t(mix)] = 0.6f;
    p[kPDelayFilter] = 1.0f;
    p[kPDelayTime] = 8.0f;  // free, short: the echoes come back within the run
    p[kPDelayFreeTime] = 5.0f;
    struct Step {
        int param;
        float plain;
    };
    const Step steps[] = {
        {kPReverbDecay, 0.2f},        {kPReverbDecay, 7.0f},         {kPReverbSize, 0.1f},
        {kPReverbDamping, 0.9f},      {kPReverbAir, 0.6f},           {kPReverbAir, 0.2f},
        {kPReverbAir, 0.0f},          {kPCompPush, 9.0f},            {kPCompPush, -6.0f},
        {kPCompOutput, -12.0f},       {kPCompOutput, 6.0f},          {kPDelayTone, 0.1f},
        {kPDelayFilterCutoff, 300.0f}, {kPDelayFilterCutoff, 9000.0f}, {kPDelayFilterResonance, 0.9f},
        {kPDelayFilter, 4.0f},        {kPDelayTone, 0.9f},           {kPDelayFilter, 0.0f},
    };  // the rate then changes under the soft filter's unchanged tone
    // The rates also go to extremes, because coefficients depend on the rate as well. Settings
    // carry over from one rate to the next, so a coefficient kept from the old rate would show up
    // as a difference.
    const double rates[] = {48000.0, 8000.0, 400000.0};
    uint32_t noise = 777;
    for (double rate : rates) {
        kept->setSampleRate(rate);
        fresh->setSampleRate(rate);
        // The first step starts only once the reverb's 30 ms pre-delay has filled.
        const int warmBlocks = int(0.04 * rate / 16.0);
        // Pass -1 is the warm-up: about 120 blocks at 48 kHz, 20 at 8 kHz and 1000 at 400 kHz. The
        // real steps follow with 40 blocks each.
        for (int k = -1; k < int(std::size(steps)); ++k) {
            const Step s = k < 0 ? Step{kPReverbDecay, 2.5f} : steps[k];
            // A step changes one parameter and leaves it so; later steps build on it. The warm-up
            // brings only the decay back to 2.5.
            p[size_t(s.param)] = s.plain;
            for (int b = 0; b < (k < 0 ? warmBlocks : 40); ++b) {
                // One block in seven has 5 frames instead of 16, so kept values must also hold
                // across a change of block length.
                const int n = b % 7 == 3 ? 5 : 16;
                float l[2][16], r[2][16];
                for (int i = 0; i < n; ++i) {
                    // A fixed integer sequence gives the same noise in each run, scaled to about
                    // 0.43 at most. The right channel is half of it plus 0.1, so the two channels
                    // differ and one carries a constant offset.
                    noise = noise * 1664525u + 1013904223u;
                    l[0][i] = l[1][i] = float(int32_t(noise)) * 2e-10f;
                    r[0][i] = r[1][i] = 0.5f * l[0][i] + 0.1f;
                }
                forgetKeptCoefficients(*fresh);
                kept->process(l[0], r[0], n, p.data(), 120.0);
                fresh->process(l[1], r[1], n, p.data(), 120.0);
                // Compares bits and stops at the first difference. The racks feed their own output
                // back, so one wrong block would spoil those after it and hide which setting
                // caused it.
                ASSERT_EQ(std::memcmp(l[0], l[1], sizeof(float) * size_t(n)), 0)
                    << rate << " Hz, parameter " << s.param << " at " << s.plain << ", block " << b;
                ASSERT_EQ(std::memcmp(r[0], r[1], sizeof(float) * size_t(n)), 0)
                    << rate << " Hz, parameter " << s.param << " at " << s.plain << ", block " << b;
            }
        }
    }
}
