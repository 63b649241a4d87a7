// The tone track of a recording: frame counts and trimming, steady frames,
// levels relative to the loudest frame, empty bands of low-rate recordings,
// byte limits, refusals, the source's name and body, and real recordings against the plain sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <vector>

#include "design/audio_decode.h"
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

namespace {

// The tone track computed the plain way, one transform per frame with a textbook FFT
// and every sum written out, to hold the analysis (two frames per transform, weights
// kept per band) to it.
void plainFft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * M_PI / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (size_t j = 0; j < len / 2; ++j, w *= step) {
                const std::complex<double> u = a[i + j], v = a[i + j + len / 2] * w;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
            }
        }
    }
}

std::vector<uint8_t> plainToneTrack(const std::vector<float>& x, double rate) {
    const size_t n = x.size();
    float peak = 0;
    for (float v : x)
        if (std::isfinite(v)) peak = std::max(peak, std::fabs(v));
    const double hop = rate / 100;
    size_t onset = n, last = n;
    for (size_t i = 0; i < n && onset == n; ++i)
        if (std::fabs(x[i]) > 0.02f * peak) onset = i;
    for (size_t i = n; onset < n && i-- > onset;)
        if (std::fabs(x[i]) > 0.006f * peak) {
            last = i + 1;
            break;
        }
    const long start = std::max(0L, long(onset) - long(0.005 * rate));
    const int frames = int(std::min<size_t>(size_t(double(long(last) - start) / hop), 1200));
    size_t size = 1024;
    while (0.03 * rate > double(size)) size *= 2;
    std::vector<std::vector<double>> smooth(size_t(frames), std::vector<double>(24));
    std::vector<double> loud(static_cast<size_t>(frames));
    for (int k = 0; k < frames; ++k) {
        const long p = long((k + 0.5) * hop + double(start));
        std::vector<std::complex<double>> a(size);
        for (size_t l = 0; l < size; ++l) {
            const long i = p - long(size / 2) + long(l);
            const double v = i >= 0 && i < long(n) && std::isfinite(x[size_t(i)]) ? x[size_t(i)] / double(peak) : 0.0;
            a[l] = v * (0.5 - 0.5 * std::cos(2 * M_PI * double(l) / double(size)));
        }
        plainFft(a);
        double power[24], mean = 0;
        for (int b = 0; b < 24; ++b) {
            const double lo = toneBandCentre(b - 1), centre = toneBandCentre(b), hi = toneBandCentre(b + 1);
            const long first = std::max(1L, long(std::floor(double(size) * lo / rate)));
            const long end = std::min(long(std::ceil(double(size) * hi / rate)), long(size / 2) - 1);
            double pw = 0.0010000001;
            if (end >= first) {
                double sum = 0, weights = 0;
                for (long m = first; m <= end; ++m) {
                    const double f = double(m) * rate / double(size);
                    const double w = f < centre ? (f - lo) / (centre - lo) : (hi - f) / (hi - centre);
                    if (w <= 0) continue;
                    sum += w * std::norm(a[size_t(m)]);
                    weights += w;
                }
                pw = (1e-12 + sum) / (1e-9 + weights) + 1e-10;
            }
            power[b] = std::pow(10.0, (10 * std::log10(pw) + 3 * std::log2(centre / 1000)) / 10);
            mean += power[b];
        }
        loud[size_t(k)] = 10 * std::log10(mean / 24 + 1e-10);
        std::vector<double>& s = smooth[size_t(k)];
        s[0] = 10 * std::log10(0.75 * power[0] + 0.25 * power[1]);
        for (int b = 1; b < 23; ++b) s[b] = 10 * std::log10(0.25 * power[b - 1] + 0.5 * power[b] + 0.25 * power[b + 1]);
        s[23] = 10 * std::log10(0.25 * power[22] + 0.75 * power[23]);
    }
    double num = 0, den = 0;
    for (int b = 0; b < 24; ++b) {
        double avg = 0;
        for (int k = 0; k < frames; ++k) avg += std::max(-40.0, smooth[size_t(k)][b] - loud[size_t(k)]);
        num += (b - 11.5) * avg / frames;
        den += (b - 11.5) * (b - 11.5);
    }
    const double tilt = 0.8 * num / den;
    const double maxLoud = *std::max_element(loud.begin(), loud.end());
    std::vector<uint8_t> tone(size_t(frames) * 24);
    for (int k = 0; k < frames; ++k) {
        double e[24], mean = 0;
        for (int b = 0; b < 24; ++b) {
            e[b] = smooth[size_t(k)][b] - (b - 11.5) * tilt;
            mean += std::pow(10.0, e[b] / 10);
        }
        const double m = 10 * std::log10(mean / 24 + 1e-12);
        const double rel = 0.45 * std::max(-60.0, loud[size_t(k)] - maxLoud);
        for (int b = 0; b < 24; ++b) {
            const double v = 4 * (std::max(toneBandCentre(b) < 260 ? -9.0 : -34.0, e[b] - m) + rel) + 192;
            tone[size_t(k) * 24 + b] = uint8_t(std::clamp(std::round(v), 0.0, 255.0));
        }
    }
    return tone;
}

}  // namespace

TEST(ToneTrack, RealRecordingsGiveThePlainComputationsBytes) {
    for (const char* name : {"sound-icons/guitar-12.wav", "sound-icons/cymbaly-1.wav", "piano/C4v10.mp3",
                             "fixtures/trumpet-48k.mp3"}) {
        const auto bytes = fixtures::recording(name);
        std::vector<float> x;
        double rate = 44100;
        ASSERT_TRUE(decodeAudioFile(bytes.data(), bytes.size(), x, rate)) << name;
        x.resize(std::min(x.size(), size_t(12 * rate)));
        int32_t frames = 0;
        std::vector<uint8_t> tone;
        ASSERT_TRUE(analyseToneTrack(x.data(), x.size(), rate, frames, tone)) << name;
        EXPECT_EQ(tone, plainToneTrack(x, rate)) << name;
    }
}
