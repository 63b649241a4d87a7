// The tone track of a recording: frame counts and trimming, steady frames,
// levels relative to the loudest frame, empty bands of low-rate recordings,
// byte limits, refusals, and the source's name and body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "design/recording_analysis.h"
#include "engine/morph/morph.h"
#include "tests/design/audio_fixtures.h"
#include "tests/design/test_signals.h"

TEST(ToneTrack, BandCentresRunFrom90HzTo11kHz) {
    EXPECT_DOUBLE_EQ(toneBandCentre(0), 90.0);
    EXPECT_NEAR(toneBandCentre(23), 11000.0, 0.01);
    EXPECT_LT(toneBandCentre(5), 260.0);
    EXPECT_GT(toneBandCentre(6), 260.0);
}

TEST(ToneTrack, ASteadySineGivesEqualFramesWithItsBandOnTop) {
    const int band = 11;
    const auto s = fixtures::sine(toneBandCentre(band), 44100, 44100);
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    ASSERT_TRUE(analyseToneTrack(s.data(), s.size(), 44100, frames, tone));
    EXPECT_TRUE(frames == 99 || frames == 100) << frames;
    ASSERT_EQ(tone.size(), static_cast<size_t>(frames) * 24);
    for (int32_t k = 0; k < frames; ++k) {
        const uint8_t* f = &tone[static_cast<size_t>(k) * 24];
        EXPECT_EQ(std::max_element(f, f + 24) - f, band) << k;
    }
    // Frames whose 2,048-sample window lies wholly inside the sine are alike.
    for (int32_t k = 4; k < frames - 4; ++k)
        EXPECT_TRUE(std::equal(&tone[k * 24], &tone[k * 24 + 24], &tone[4 * 24])) << k;
}

TEST(ToneTrack, FrameCountsAndTrimming) {
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    // 30 ms at 44.1 kHz passes the length test but yields at most 3 frames.
    const auto shortOne = fixtures::sine(440.0, 44100, 1323);
    if (analyseToneTrack(shortOne.data(), shortOne.size(), 44100, frames, tone)) {
        EXPECT_LE(frames, 3);
    }
    // Fewer than 3 frames of sound after trimming: refused.
    std::vector<float> tail(44100, 0.0f);
    for (int i = 0; i < 800; ++i) tail[40000 + i] = 0.5f * std::sin(i * 0.1f);
    EXPECT_FALSE(analyseToneTrack(tail.data(), tail.size(), 44100, frames, tone));
    // 10 s of silence, then 2 s of sound: about 200 frames, from 5 ms before the sound.
    std::vector<float> late(12 * 44100, 0.0f);
    const auto tone2s = fixtures::sine(440.0, 44100, 2 * 44100);
    std::copy(tone2s.begin(), tone2s.end(), late.begin() + 10 * 44100);
    ASSERT_TRUE(analyseToneTrack(late.data(), late.size(), 44100, frames, tone));
    EXPECT_NEAR(frames, 200, 1);
    // Sound from the first sample for exactly 12 s: 1,200 frames; longer stops there.
    const auto full = signals::noise(44100, 12.0);
    ASSERT_TRUE(analyseToneTrack(full.data(), full.size(), 44100, frames, tone));
    EXPECT_EQ(frames, 1200);
    const auto longer = signals::noise(44100, 14.0);
    ASSERT_TRUE(analyseToneTrack(longer.data(), longer.size(), 44100, frames, tone));
    EXPECT_EQ(frames, 1200);
    EXPECT_EQ(tone.size(), 1200u * 24);
}

TEST(ToneTrack, QuietFramesSitLowerByAReducedShare) {
    // Noise, then the same noise 20 dB lower, 80 dB lower (limited to 27 dB), and loud
    // again (the track ends at the last loud sample).
    const auto loud = signals::noise(44100, 1.0, 0.5, 5);
    std::vector<float> s;
    for (double gain : {1.0, 0.1, 0.0001, 1.0}) {
        for (float v : loud) s.push_back(static_cast<float>(v * gain));
    }
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    ASSERT_TRUE(analyseToneTrack(s.data(), s.size(), 44100, frames, tone));
    ASSERT_GE(frames, 390);
    auto meanByte = [&](int32_t k) {
        double sum = 0;
        for (int b = 6; b < 24; ++b) sum += tone[static_cast<size_t>(k) * 24 + b];
        return sum / 18;
    };
    // 0.45 dB per dB, four steps per dB: 20 dB lower is 36 steps lower.
    EXPECT_NEAR(meanByte(50) - meanByte(150), 36.0, 3.0);
    // The relative level is limited to 60 dB below the loudest: at most 108 steps.
    const double deep = meanByte(50) - meanByte(250);
    EXPECT_LE(deep, 108.0 + 1.0);
    EXPECT_GT(deep, 90.0);
}

TEST(ToneTrack, BandsAboveTheNyquistFrequencyOfALowRate) {
    const auto s = signals::noise(8000, 1.0);
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    ASSERT_TRUE(analyseToneTrack(s.data(), s.size(), 8000, frames, tone));
    // Bands 20 .. 23 (above 4 kHz with their upper neighbours) have no bins: the same
    // fixed power in every frame, so the same bytes in all frames alike.
    for (int32_t k = 10; k < frames - 10; ++k)
        for (int b = 21; b < 24; ++b) EXPECT_NEAR(tone[k * 24 + b], tone[10 * 24 + b], 2) << k << "/" << b;
}

TEST(ToneTrack, BytesStayWithin0To255) {
    // An impulse train: frames without sound sit at the floor, which may reach 0.
    std::vector<float> s(44100, 0.0f);
    for (size_t i = 0; i < s.size(); i += 9000) s[i] = 1.0f;
    int32_t frames = 0;
    std::vector<uint8_t> tone;
    ASSERT_TRUE(analyseToneTrack(s.data(), s.size(), 44100, frames, tone));
    EXPECT_EQ(tone.size(), static_cast<size_t>(frames) * 24);
    EXPECT_GT(*std::max_element(tone.begin(), tone.end()), 150);
}

TEST(AnalyseRecording, RefusalsLeaveTheSourceUntouched) {
    engine::MorphSource out;
    std::strcpy(out.name, "before");
    out.frameCount = 7;
    const auto sine = fixtures::sine(440, 44100, 44100);
    EXPECT_FALSE(analyseRecording(sine.data(), sine.size(), 3999, "x", out));
    EXPECT_FALSE(analyseRecording(sine.data(), 0, 44100, "x", out));
    EXPECT_FALSE(analyseRecording(sine.data(), 1322, 44100, "x", out));
    const auto quiet = fixtures::sine(440, 44100, 44100, 0.00009);
    EXPECT_FALSE(analyseRecording(quiet.data(), quiet.size(), 44100, "x", out));
    EXPECT_FALSE(analyseRecording(nullptr, 100, 44100, "x", out));
    EXPECT_STREQ(out.name, "before");
    EXPECT_EQ(out.frameCount, 7);
    EXPECT_FALSE(out.body);
}

TEST(AnalyseRecording, NameFramesToneAndACalibratedBody) {
    const auto s = signals::plucked(44100, 1.0, 262.0);
    engine::MorphSource out;
    const std::string longName(60, 'n');
    ASSERT_TRUE(analyseRecording(s.data(), s.size(), 44100, longName.c_str(), out));
    EXPECT_EQ(std::strlen(out.name), 39u);
    EXPECT_EQ(out.tone.size(), static_cast<size_t>(out.frameCount) * 24);
    ASSERT_TRUE(out.body);
    EXPECT_GT(out.body->modeCount, 0);
    engine::BodyModel copy = *out.body;
    copy.calibrate();
    EXPECT_EQ(copy.gain[0], out.body->gain[0]);
    EXPECT_EQ(copy.gain[1], out.body->gain[1]);
    EXPECT_NE(out.body->gain[1], 1.0f);
}
