// WinMic against Wine's wave input. Without an input device the take cannot
// start; with one (a private ALSA configuration, see mic_alsa.sh) it records,
// and when that configuration names the square wave it captures from
// (KZ_MIC_SQUARE_HZ), the take must hold that wave.
#include <gtest/gtest.h>

#include "platform/windows/win_mic.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/services.h"

namespace {

bool deviceExpected() {
    const char* v = std::getenv("KZ_MIC_DEVICE");
    return v && std::string(v) == "1";
}

TEST(Microphone, NoInputDeviceGivesNoTake) {
    if (waveInGetNumDevs() != 0) GTEST_SKIP() << "this system offers a wave input";
    EXPECT_EQ(createMicrophone(), nullptr);
}

TEST(Microphone, RecordsFromTheInputDevice) {
    if (waveInGetNumDevs() == 0) {
        if (deviceExpected()) FAIL() << "the private sound configuration offers no wave input";
        GTEST_SKIP() << "no wave input on this system";
    }
    auto mic = createMicrophone();
    ASSERT_NE(mic, nullptr);
    auto* win = static_cast<WinMic*>(mic.get());
    EXPECT_NE(win->device, nullptr);
    EXPECT_FALSE(mic->isFull());
    Sleep(300);
    const size_t running = mic->samplesRecorded();
    EXPECT_GT(running, 4410u) << "the clock estimate grows while recording";
    EXPECT_LE(running, kMicrophoneCapacity);
    Sleep(200);
    EXPECT_TRUE(mic->samplesRecorded() > running || mic->isFull());
    mic->stop();
    EXPECT_EQ(win->device, nullptr);
    EXPECT_TRUE(mic->isFull()) << "a stopped take is finished";
    const size_t exact = mic->samplesRecorded();
    EXPECT_LE(exact, kMicrophoneCapacity);
    EXPECT_EQ(mic->samplesRecorded(), exact) << "exact and stable once stopped";
    mic->stop();  // a second stop does nothing
    EXPECT_EQ(mic->samplesRecorded(), exact);
    ASSERT_NE(mic->samples(), nullptr);
    // Beyond the recorded part the buffer holds the zeros it was filled with.
    for (size_t i = exact; i < kMicrophoneCapacity; i += 997) ASSERT_EQ(mic->samples()[i], 0) << i;

    if (const char* hz = std::getenv("KZ_MIC_SQUARE_HZ")) {
        // The known square wave: its loudness and its rate of sign changes.
        const double frequency = std::atof(hz);
        const size_t from = 2000;  // past the resampler's start
        ASSERT_GT(exact, from + 10000);
        const int16_t* x = mic->samples();
        double level = 0;
        size_t crossings = 0;
        int side = 0;  // sign changes with hysteresis, deaf to the resampler's ripple
        for (size_t i = from; i < exact; ++i) {
            level += std::abs(static_cast<int>(x[i]));
            const int now = x[i] > 4000 ? 1 : (x[i] < -4000 ? -1 : side);
            if (side != 0 && now != side) ++crossings;
            side = now;
        }
        const double n = static_cast<double>(exact - from);
        EXPECT_NEAR(level / n, 8000.0, 800.0);
        // The file source runs faster than real time and a few frames fall
        // between the driver's reads, so the rate is checked to 10 %.
        EXPECT_NEAR(crossings / (n / kMicrophoneRate), 2.0 * frequency, 0.1 * 2.0 * frequency);
    }
}

TEST(Microphone, TakeLeftRunningFillsTheBuffer) {
    if (waveInGetNumDevs() == 0) {
        if (deviceExpected()) FAIL() << "the private sound configuration offers no wave input";
        GTEST_SKIP() << "no wave input on this system";
    }
    auto mic = createMicrophone();
    ASSERT_NE(mic, nullptr);
    // A real device takes 12 s; the null capture source of the test
    // configuration delivers faster than real time.
    for (int i = 0; i < 140 && !mic->isFull(); ++i) Sleep(100);
    ASSERT_TRUE(mic->isFull());
    EXPECT_NE(static_cast<WinMic*>(mic.get())->device, nullptr) << "full, but still open until stopped";
    EXPECT_EQ(mic->samplesRecorded(), kMicrophoneCapacity);
    mic->stop();
    EXPECT_EQ(mic->samplesRecorded(), kMicrophoneCapacity);
}

TEST(Microphone, ClockEstimateIsCappedAtTwelveSeconds) {
    // A take whose start lies 20 s in the past reports the capacity, never more.
    WinMic mic;
    mic.device = reinterpret_cast<HWAVEIN>(1);  // pretend it is open; never passed to winmm
    mic.startTick = tickCount() - 20000;
    EXPECT_EQ(mic.samplesRecorded(), kMicrophoneCapacity);
    mic.startTick = tickCount() - 1000;
    const size_t oneSecond = mic.samplesRecorded();
    EXPECT_GE(oneSecond, 44100u - 1000u);
    EXPECT_LE(oneSecond, 44100u + 2000u);
    mic.header.dwFlags = WHDR_DONE;
    mic.header.dwBytesRecorded = 132300 * 2;
    EXPECT_EQ(mic.samplesRecorded(), 132300u) << "the driver's exact count once done";
    EXPECT_TRUE(mic.isFull());
    mic.device = nullptr;
}

}  // namespace
