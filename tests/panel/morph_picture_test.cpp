// The Morph page's figures: the tone picture's size, frames and colours, the
// live take's columns, the Using line and the four verdicts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "panel/draw/morph_picture.h"

namespace {

constexpr uint32_t c29 = 0xFF102030u, c30 = 0xFF80A0C0u, c31 = 0xFFFF8C28u;

// A tone is stored frame after frame with 24 band bytes each, so band b of frame f is at f * 24 +
// b, the indexing used throughout these tests.
std::vector<uint8_t> steadyTone(int frames, uint8_t level) { return std::vector<uint8_t>(static_cast<size_t>(frames) * 24, level); }

}  // namespace

TEST(TonePicture, OneColumnPerFrameUpTo528) {
    const struct {
        int32_t frames, width;
    } cases[] = {{0, 0}, {1, 0}, {2, 2}, {300, 300}, {528, 528}, {529, 528}, {1200, 528}};
    for (const auto& c : cases) EXPECT_EQ(tonePictureWidth(c.frames), c.width) << c.frames;
    // The first and last columns hit the first and last frames and the rest are spread between
    // them by whole-number division. Column 263 of 528 shows frame 263 * 1199 / 527 = 598.
    for (int32_t j : {0, 1, 100, 263, 526, 527}) EXPECT_EQ(tonePictureFrame(j, 1200, 528), j * 1199 / 527);
    EXPECT_EQ(tonePictureFrame(527, 1200, 528), 1199);
    for (int32_t j : {0, 150, 299}) EXPECT_EQ(tonePictureFrame(j, 300, 300), j);
}

TEST(TonePicture, RampThroughColours29To31) {
    const struct {
        uint8_t byte;
        uint32_t colour;
    } cases[] = {{0, c29}, {70, c29}, {158, c30}, {230, c31}, {255, c31}};
    // Level rises from 0 at byte 70 to 1 at byte 230, flat outside that range. Byte 158 is (158 -
    // 70) / 160 = 0.55, where the middle colour is reached exactly.
    for (const auto& c : cases) EXPECT_EQ(tonePixel(c.byte, c29, c30, c31), c.colour) << int(c.byte);
    // Half-way to colour 30: a = 0.275, each channel truncated.
    const uint32_t half = tonePixel(114, c29, c30, c31);
    // Byte 114 lies half-way between 70 and 158, so red is 16 + 112 x 0.5 = 72. The top byte is
    // opacity and stays full.
    EXPECT_EQ(half >> 24, 0xFFu);
    EXPECT_EQ((half >> 16) & 0xFF, static_cast<uint32_t>(0x10 + (0x80 - 0x10) * 0.5f));
}

TEST(TonePicture, LowBandsAtTheBottom) {
    std::vector<uint8_t> tone = steadyTone(3, 0);
    for (int f = 0; f < 3; ++f) tone[f * 24 + 0] = 255;  // band 0 loud in every frame
    tone[2 * 24 + 23] = 158;                             // the top band of the last frame
    // Starts at -1 so that the checks prove the function wrote the width.
    int32_t width = -1;
    const std::vector<uint32_t> pixels = tonePicture(tone.data(), 3, c29, c30, c31, &width);
    ASSERT_EQ(width, 3);
    ASSERT_EQ(pixels.size(), 72u);
    // Pixels are stored row by row from the top, so band b is in row 23 - b. Band 0 fills indices
    // 69 to 71, the last of 24 x 3 = 72, and band 23 of the last frame is index 2.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(pixels[23 * 3 + j], c31);
    EXPECT_EQ(pixels[0 * 3 + 2], c30);
    EXPECT_EQ(pixels[0 * 3 + 0], c29);
    EXPECT_TRUE(tonePicture(nullptr, 40, c29, c30, c31, &width).empty());
    EXPECT_EQ(width, 0);
}

TEST(MorphTake, ColumnsFollowTheSamplesRecorded) {
    EXPECT_EQ(liveTakeColumns(0), 0);
    EXPECT_EQ(liveTakeColumns(1), 1);
    // A full take is 529200 samples, 12 seconds at 44100, over 264 columns. 154350 samples make
    // exactly 77 columns and one more sample opens column 78, because a column begun is counted.
    EXPECT_EQ(liveTakeColumns(154350), 77);  // 3.5 s
    EXPECT_EQ(liveTakeColumns(154351), 78);
    EXPECT_EQ(liveTakeColumns(529200), 264);
    EXPECT_EQ(liveTakeColumns(10000000), 264);
    std::vector<int16_t> samples(529200, 0);
    samples[8 * 3] = -32768;  // read (every 8th sample) in column 0
    samples[5] = 32767;       // not read
    // The loudest sample read sets the height: full scale fills all 154 units. A silent column
    // keeps a height of 2, so it can still be seen.
    EXPECT_FLOAT_EQ(liveTakeColumnHeight(samples.data(), samples.size(), 0, 154.0f), 154.0f);
    EXPECT_FLOAT_EQ(liveTakeColumnHeight(samples.data(), samples.size(), 1, 154.0f), 2.0f);
    // A column cut short by the take's end reads only what was recorded.
    samples[2004 * 2 + 16] = 16384;
    // Column 2 begins at sample 4008 and the loud sample is at 4024, but only 4018 samples are
    // passed as recorded. Reading on to the column's normal end would return a taller bar.
    EXPECT_FLOAT_EQ(liveTakeColumnHeight(samples.data(), 2004 * 2 + 10, 2, 154.0f), 2.0f);
}

TEST(MorphFile, UsingLine) {
    const struct {
        size_t samples;
        double rate;
        float start;
        const wchar_t* text;
    } cases[] = {
        {882000, 44100.0, 6.0f, L"Using 0:06 to 0:18 of 0:20"},
        {882000, 44100.0, 10.0f, L"Using 0:10 to 0:20 of 0:20"},
        {44100 * 125, 44100.0, 61.7f, L"Using 1:01 to 1:13 of 2:05"},
        {882000, 44100.0, NAN, L"Using 0:00 to 0:12 of 0:20"},
        {882000, 0.0, 6.0f, L""},
        {882000, -1.0, 6.0f, L""},
        {882000, NAN, 6.0f, L""},
    };
    // The window is 12 seconds, cut at the end of the file: from 0:10 it would reach 0:22 and
    // shows 0:20. Seconds are cut, not rounded, so 61.7 reads 1:01 and its end, 73.7, reads 1:13.
    // A start that is NaN counts as 0, while a rate that is zero, negative or NaN gives no line.
    for (const auto& c : cases) EXPECT_EQ(morphUsingLine(c.samples, c.rate, c.start), c.text);
    EXPECT_TRUE(morphFileIsLong(551251, 44100.0));
    EXPECT_FALSE(morphFileIsLong(551250, 44100.0));  // exactly 12.5 s
    EXPECT_FALSE(morphFileIsLong(882000, 0.0));
    EXPECT_FALSE(morphFileIsLong(882000, NAN));
}

TEST(MorphVerdict, FourKinds) {
    // Steady loud tone: no movement.
    std::vector<uint8_t> steady = steadyTone(100, 200);
    MorphMovement still = morphMovement(steady.data(), 100);
    // The count is the number of measurements, not of movements, so a steady tone has a count
    // above 0 with a mean of 0. That tells it apart from a tone too quiet to measure.
    EXPECT_GT(still.count, 0);
    EXPECT_FLOAT_EQ(still.mean(), 0.0f);
    // Alternating every 8 frames by 16 quarter-dB steps in every band: 4 dB over 80 ms.
    std::vector<uint8_t> moving = steadyTone(100, 200);
    // Frames 8 to 15, 24 to 31 and so on are raised from 200 to 216, so two frames that lie eight
    // apart always differ by the full 16 steps.
    for (int f = 0; f < 100; ++f)
        if ((f / 8) % 2) std::fill(moving.begin() + f * 24, moving.begin() + f * 24 + 24, 216);
    MorphMovement moves = morphMovement(moving.data(), 100);
    EXPECT_GT(moves.mean(), 3.2f);
    // Quiet frames (highest byte 190 or less) never count.
    std::vector<uint8_t> quiet = steadyTone(100, 190);
    EXPECT_EQ(morphMovement(quiet.data(), 100).count, 0);
    EXPECT_FLOAT_EQ(morphMovement(quiet.data(), 100).mean(), 0.0f);
    // One measurement needs two frames eight apart, so 8 frames give none and 9 give the first.
    EXPECT_EQ(morphMovement(steady.data(), 8).count, 0);
    EXPECT_EQ(morphMovement(steady.data(), 9).count, 1);

    // The first flag decides before anything else, even for a moving tone. Movement matters only
    // when the second flag is set, and a default MorphMovement, with nothing measured, falls on
    // the still side.
    EXPECT_STREQ(morphVerdict(true, true, moves), L"No clear tone in it: colours the synth");
    EXPECT_STREQ(morphVerdict(false, true, moves), L"Speech or a growl: its tone keeps moving");
    EXPECT_STREQ(morphVerdict(false, true, still), L"Blown or bowed: sounds while you hold the key");
    EXPECT_STREQ(morphVerdict(false, true, MorphMovement{}), L"Blown or bowed: sounds while you hold the key");
    EXPECT_STREQ(morphVerdict(false, false, moves), L"Struck or plucked: rings and dies away");
}

TEST(MorphMode, IndexFromTheNormalizedValue) {
    const struct {
        float n;
        int32_t m;
    } cases[] = {{0.0f, 0}, {0.24f, 0}, {0.25f, 1}, {0.5f, 1}, {0.75f, 2}, {1.0f, 2}, {7.0f, 2}, {-1.0f, 0}, {NAN, 0}};
    // The value times 2 is rounded to the nearest of 0, 1 and 2, halves upward: 0.24 gives 0.48
    // and so 0, 0.25 gives 0.5 and so 1, 0.75 gives 1.5 and so 2. Results outside are limited, and
    // NaN becomes 0.
    for (const auto& c : cases) EXPECT_EQ(morphModeIndex(c.n), c.m) << c.n;
}
