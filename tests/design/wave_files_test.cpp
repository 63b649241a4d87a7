// The drawn-wave file: its bytes pinned, the exact cycle read back, the chunk walk over
// broken files, the decoder fall-back, and a seeded loop of mangled files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "design/audio_decode.h"
#include "design/wave_files.h"
#include "tests/design/audio_fixtures.h"

namespace {

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
int16_t i16(const std::vector<uint8_t>& b, size_t at) { return int16_t(uint16_t(b[at] | b[at + 1] << 8)); }

std::vector<float> testCycle() {
    std::vector<float> c(kCycleSamples);
    for (int i = 0; i < kCycleSamples; ++i) c[size_t(i)] = float(0.9 * std::sin(2 * M_PI * (i + 0.5) / 512) + 0.05 * std::sin(14.0 * i));
    return c;
}

}  // namespace

TEST(WaveFile, LayoutPinnedByteForByte) {
    std::vector<float> c = testCycle();
    c[7] = 1.5f;
    c[8] = -1.5f;
    const std::vector<uint8_t> b = encodeWaveFile(c.data());
    ASSERT_EQ(b.size(), 5172u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(u32(b, 4), 5164u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(i16(b, 20), 1);
    EXPECT_EQ(i16(b, 22), 1);
    EXPECT_EQ(u32(b, 24), 44100u);
    EXPECT_EQ(u32(b, 28), 88200u);
    EXPECT_EQ(i16(b, 32), 2);
    EXPECT_EQ(i16(b, 34), 16);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "kzyn");
    EXPECT_EQ(u32(b, 40), 1024u);
    EXPECT_EQ(i16(b, 44 + 2 * 7), 32767);
    EXPECT_EQ(i16(b, 44 + 2 * 8), -32767);
    EXPECT_EQ(i16(b, 44 + 2 * 3), int16_t(std::lround(double(c[3]) * 32767)));
    EXPECT_EQ(std::string(b.begin() + 1068, b.begin() + 1072), "data");
    EXPECT_EQ(u32(b, 1072), 4096u);
    // Data sample 0 lies halfway between the cycle's last and first points.
    EXPECT_NEAR(i16(b, 1076), (c[511] + c[0]) / 2 * 32767, 1.0);
    // Sample 2 (p = 512) is point 0 itself.
    EXPECT_EQ(i16(b, 1076 + 4), i16(b, 44));

    std::vector<float> odd(kCycleSamples, 0.0f);
    odd[0] = std::nanf("");
    const auto withNan = encodeWaveFile(odd.data());
    EXPECT_EQ(i16(withNan, 44), 32767);  // as the state blob stores it
}

TEST(WaveFile, SavedCycleComesBackExactlyAndAsAudio) {
    const std::vector<float> c = testCycle();
    const auto b = encodeWaveFile(c.data());
    float back[kCycleSamples];
    ASSERT_EQ(readWaveCycle(b.data(), b.size(), back), WaveSource::PrivateChunk);
    for (int i = 0; i < kCycleSamples; ++i) ASSERT_NEAR(back[i], c[size_t(i)], 1.0 / 32767);

    // Without the private chunk: 2,048 samples of audio, taken whole as one cycle.
    std::vector<float> samples;
    double rate = 0;
    ASSERT_TRUE(decodeAudioFile(b.data(), b.size(), samples, rate));
    EXPECT_EQ(samples.size(), 2048u);
    EXPECT_EQ(rate, 44100.0);
    auto other = b;
    std::memcpy(other.data() + 36, "junk", 4);
    size_t frames = 0;
    ASSERT_EQ(readWaveCycle(other.data(), other.size(), back, &frames), WaveSource::Audio);
    EXPECT_EQ(frames, 2048u);
    for (int i = 0; i < kCycleSamples; ++i) ASSERT_NEAR(back[i], c[size_t(i)] / 0.95, 0.08) << i;
}

TEST(WaveFile, ChunkWalkOverBrokenFiles) {
    const auto good = encodeWaveFile(testCycle().data());
    float back[kCycleSamples];
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        WaveSource expected;
    };
    std::vector<Case> cases;
    for (size_t n = 0; n < 20; ++n) cases.push_back({"tiny", std::vector<uint8_t>(good.begin(), good.begin() + long(n)), WaveSource::None});
    // A "kzyn" chunk of another size: decoded as audio.
    auto otherSize = good;
    otherSize[40] = 0x02;  // 1,026 bytes, two more of them after the cycle
    otherSize.insert(otherSize.begin() + 44 + 1024, {0, 0});
    cases.push_back({"kzyn of 1,026", otherSize, WaveSource::Audio});
    // The same size field without the bytes: the data chunk is misread, nothing decodes.
    auto misread = good;
    misread[40] = 0x02;
    cases.push_back({"kzyn size lies", misread, WaveSource::None});
    // Cut inside the private chunk: its samples are not all there; the data chunk is gone.
    cases.push_back({"cut in kzyn", std::vector<uint8_t>(good.begin(), good.begin() + 600), WaveSource::None});
    // A chunk that claims more than the file before "kzyn": the walk stops.
    auto lying = good;
    lying[16] = 0xFF;
    lying[17] = 0xFF;
    lying[18] = 0xFF;
    lying[19] = 0x7F;
    cases.push_back({"fmt size past the end", lying, WaveSource::None});
    // An odd-sized chunk with its pad byte before "kzyn".
    std::vector<uint8_t> padded(good.begin(), good.begin() + 36);
    const uint8_t extra[] = {'x', 't', 'r', 'a', 3, 0, 0, 0, 1, 2, 3, 0};
    padded.insert(padded.end(), extra, extra + sizeof extra);
    padded.insert(padded.end(), good.begin() + 36, good.end());
    cases.push_back({"odd chunk with pad", padded, WaveSource::PrivateChunk});
    // Only "RIFF" is checked.
    auto notWave = good;
    std::memcpy(notWave.data() + 8, "ABCD", 4);
    cases.push_back({"RIFF without WAVE", notWave, WaveSource::PrivateChunk});
    cases.push_back({"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}, WaveSource::None});
    for (const Case& c : cases)
        EXPECT_EQ(readWaveCycle(c.bytes.data(), c.bytes.size(), back), c.expected) << c.what << " " << c.bytes.size();
}

// Mangled wave files through the whole loader: chunk walk, decoding, extraction. A short
// seeded run here; KZ_WAVE_FUZZ_ITERATIONS and KZ_WAVE_FUZZ_SEED make a long one.
TEST(WaveFile, FuzzLoader) {
    const auto good = encodeWaveFile(testCycle().data());
    const char* iterations = std::getenv("KZ_WAVE_FUZZ_ITERATIONS");
    const char* seed = std::getenv("KZ_WAVE_FUZZ_SEED");
    const long rounds = iterations ? std::atol(iterations) : 3000;
    std::mt19937 random(seed ? uint32_t(std::atol(seed)) : 12345u);
    float back[kCycleSamples];
    for (long round = 0; round < rounds; ++round) {
        std::vector<uint8_t> b = good;
        const int edits = 1 + int(random() % 8);
        for (int e = 0; e < edits; ++e) {
            switch (random() % 4) {
            case 0: b[random() % b.size()] = uint8_t(random()); break;
            case 1: b.resize(random() % (b.size() + 1)); break;
            case 2: if (b.size() >= 8) { const size_t at = (random() % (b.size() / 4)) * 4; for (size_t k = 0; k < 4 && at + k < b.size(); ++k) b[at + k] = 0xFF; } break;
            default: b.insert(b.begin() + long(random() % (b.size() + 1)), uint8_t(random())); break;
            }
            if (b.empty()) break;
        }
        const WaveSource s = readWaveCycle(b.data(), b.size(), back);
        if (s != WaveSource::None) {
            for (float v : back) ASSERT_TRUE(std::isfinite(v));
        }
    }
}
