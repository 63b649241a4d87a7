// The device period: ring drained first, tempo from the clock or the user, channel
// mapping; the integer sample formats; the running status text.
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/standalone/standalone_fixture.h"

using AudioRender = StandaloneTest;

TEST_F(AudioRender, NotesWaitingInTheRingPlayFromThePeriodsStart) {
    // The note goes only into the ring and never through handleMidi, so sound afterwards proves
    // that renderAudio drained the ring itself.
    app->midiRing.push(packMidi(0x90, 69, 100));
    std::vector<float> out(2 * 700);
    app->renderAudio(out.data(), 700, 2, 100.0);
    EXPECT_TRUE(sounds(0));
    // Equal counters mean the ring is empty: the note was consumed, not just read.
    EXPECT_EQ(app->midiRing.readCount.load(), app->midiRing.writeCount.load());
    float peak = 0.0f;
    // 64 interleaved samples are the first 32 stereo frames of the 700. A note that began later in
    // the period would leave the peak at zero.
    for (int i = 0; i < 64; ++i) peak = std::fmax(peak, std::fabs(out[size_t(i)]));
    EXPECT_GT(peak, 0.0f);
}

TEST_F(AudioRender, ChannelLayouts) {
    // The same period rendered by three fresh programs: stereo, mono, six channels.
    std::vector<float> stereo(2 * 600), mono(600), six(6 * 600);
    // A new App per layout starts each render from the same engine state. With one shared App the
    // note would run on, and the buffers could not be compared sample by sample.
    auto render = [](float* out, int channels) {
        auto fresh = std::make_unique<App>();
        fresh->prepareEngine(48000.0);
        fresh->handleMidi(packMidi(0x90, 60, 100));
        fresh->renderAudio(out, 600, channels, 100.0);
    };
    render(stereo.data(), 2);
    render(mono.data(), 1);
    render(six.data(), 6);
    double energy = 0.0;
    for (int i = 0; i < 600; ++i) {
        const float l = stereo[size_t(2 * i)], r = stereo[size_t(2 * i + 1)];
        // Mono is the mean of both sides, so 0.5 and 0.1 give 0.3. The comparison allows rounding
        // here, while the six-channel copies must match exactly.
        EXPECT_FLOAT_EQ(mono[size_t(i)], (l + r) * 0.5f);
        EXPECT_EQ(six[size_t(6 * i)], l);
        EXPECT_EQ(six[size_t(6 * i + 1)], r);
        for (int c = 2; c < 6; ++c) EXPECT_EQ(six[size_t(6 * i + c)], 0.0f);
        energy += double(l) * l;
    }
    // Three silent buffers would pass every comparison above, so the stereo one must carry signal.
    EXPECT_GT(energy, 0.0);
}

TEST_F(AudioRender, TempoFollowsAClockThatIsLessThanASecondOld) {
    app->storedTempo.store(97.0);
    float out[2 * 16];
    app->renderAudio(out, 16, 2, 100.0);
    EXPECT_EQ(app->engine.tempo.load(), 97.0);
    app->clockTempo.store(128.0);
    // The last tick is 0.5 s old at render time 100.0, so the clock's 128 wins over the stored 97.
    app->lastClockTime.store(99.5);
    app->renderAudio(out, 16, 2, 100.0);
    EXPECT_EQ(app->engine.tempo.load(), 128.0);
    standin::setSeconds(100.0);
    EXPECT_EQ(app->tempo(), 128.0);
    EXPECT_TRUE(app->midiClockActive());
    // The age is 100.5 - 99.5 = 1.0, and the limit is exclusive, so the stored tempo returns.
    app->renderAudio(out, 16, 2, 100.5);  // exactly one second after the last tick
    EXPECT_EQ(app->engine.tempo.load(), 97.0);
    standin::setSeconds(100.5);
    EXPECT_EQ(app->tempo(), 97.0);
    EXPECT_FALSE(app->midiClockActive());
}

TEST_F(AudioRender, PrepareFreesSlotsAndClearsWheelsAndKeys) {
    midi(0x90, 60, 100);
    midi(0xB0, 64, 127);
    app->engine.modWheel.store(0.7f);
    app->prepareEngine(44100.0);
    EXPECT_EQ(app->noteSlots[0].channel, -1);
    EXPECT_FALSE(app->sustainOn);
    EXPECT_FALSE(held(60));
    EXPECT_EQ(app->engine.modWheel.load(), 0.0f);
    EXPECT_FALSE(sounds(0));
}

TEST(SampleConversion, FullScaleAndBeyond) {
    const float in[] = {1.0f, -1.0f, 1.5f, -1.5f, 0.0f, 0.5f, -0.25f};
    uint8_t out[7 * 4];

    convertToInt16(in, out, 7);
    // The scale is 32767 with rounding: 0.5 gives 16383.5 and so 16384, -0.25 gives -8191.75 and
    // so -8192. Input beyond full scale is clamped, and -32768 is not produced.
    const int16_t e16[] = {32767, -32767, 32767, -32767, 0, 16384, -8192};
    for (int i = 0; i < 7; ++i) {
        int16_t s;
        std::memcpy(&s, out + i * 2, 2);
        EXPECT_EQ(s, e16[i]) << i;
    }

    convertToInt24(in, out, 7);
    const int32_t e24[] = {8388607, -8388607, 8388607, -8388607, 0, 4194304, -2097152};
    for (int i = 0; i < 7; ++i) {
        int32_t s = int32_t(uint32_t(out[i * 3]) | uint32_t(out[i * 3 + 1]) << 8 | uint32_t(out[i * 3 + 2]) << 16);
        // Extends the sign of the 24-bit value: 0xE00000 is 14680064, less 16777216 gives
        // -2097152.
        if (s & 0x800000) s -= 0x1000000;
        EXPECT_EQ(s, e24[i]) << i;
    }

    convertToInt32(in, out, 7);
    const int32_t e32[] = {2147483647, -2147483647, 2147483647, -2147483647, 0, 1073741824, -536870912};
    for (int i = 0; i < 7; ++i) {
        int32_t s;
        std::memcpy(&s, out + i * 4, 4);
        EXPECT_EQ(s, e32[i]) << i;
    }
}

TEST(AudioStatus, RunningLineAndTexts) {
    EXPECT_EQ(audioRunningStatus(48000.0, 480), L"48 kHz, buffer 10.0 ms");
    // 144 / 44100 is 3.27 ms, shown as 3.3. A whole number of kHz, as above, is shown without
    // decimals.
    EXPECT_EQ(audioRunningStatus(44100.0, 144), L"44.1 kHz, buffer 3.3 ms");
    EXPECT_STREQ(kAudioWentAway, L"The audio output went away. Trying again");
    EXPECT_STREQ(kAudioUnknownFormat, L"The audio output uses a sample format KorvalZYN does not know");
}
