// WinMic against Wine's wave input. Without an input device the take cannot
// start; with one (a private ALSA configuration, see mic_alsa.sh) it records.
// That configuration's capture source is a null device, so the recorded
// samples are silent: the test shows the recording path, not its content.
#include <gtest/gtest.h>

#include "platform/windows/win_mic.h"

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
    EXPECT_GT(mic->samplesRecorded(), running);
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
