// WAV and MP3 decoding: every accepted WAV format and its limits, lying and
// truncated chunks, the MP3 frame loop's tag, rate, junk and length rules on the
// real recordings, and a short seeded mutation loop over the decoder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "design/audio_decode.h"
#include "tests/design/audio_fixtures.h"

using fixtures::makeWav;
using fixtures::WavBuilder;

namespace {

// Feeds byte arrays to readWav and decodeAudioFile and checks the samples, the rate or the
// refusal. Most WAV tests build a file with WavBuilder or makeWav and call readWav directly; the
// long file, the real recordings and nearly all MP3 tests go through the decode helper. MP3 inputs
// are cut by frame index, so a test can tell how many frames it passes in. Several tests reuse one
// sample vector and rate for many calls, and there a refusal is judged by the return value alone.
bool decode(const std::vector<uint8_t>& b, std::vector<float>& s, double& rate) {
    return decodeAudioFile(b.data(), b.size(), s, rate);
}

// Writes low byte first, so -32768 becomes 00 80. The mask after the shift drops the copies of the
// sign bit that shifting a negative value brings in.
std::vector<uint8_t> pcm16(std::initializer_list<int16_t> values) {
    std::vector<uint8_t> d;
    for (int16_t v : values) d.push_back(v & 0xFF), d.push_back((v >> 8) & 0xFF);
    return d;
}

}  // namespace

// One way of writing a WAV. subTag matters only when tag is 0xFFFE, where it names the sample
// format inside the extensible header; tolerance is the largest accepted error per sample.
struct WavFormatCase {
    uint16_t tag, bits, subTag;
    double tolerance;
};

class WavFormats : public ::testing::TestWithParam<WavFormatCase> {};

TEST_P(WavFormats, ReadTheSameRampInEveryAcceptedFormat) {
    const WavFormatCase c = GetParam();
    std::vector<float> ramp(257);
    // Runs from -0.99 to 0.99 in 257 points, so index 128 is exactly zero and both signs are
    // covered without reaching full scale.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(-1.0 + 2.0 * i / 256.0) * 0.99f;
    // Both channels carry the same value, so their average is the mono ramp again.
    const auto bytes = makeWav(ramp, 22050, c.tag, c.bits, 2, c.subTag);
    std::vector<float> s;
    double rate = 0;
    ASSERT_TRUE(readWav(bytes.data(), bytes.size(), s, rate));
    EXPECT_EQ(rate, 22050.0);
    ASSERT_EQ(s.size(), ramp.size());
    for (size_t i = 0; i < s.size(); ++i) EXPECT_NEAR(s[i], ramp[i], c.tolerance) << i;
}

// Tolerances cover rounding plus the gap between the writer's scale and the reader's. In 8 bits,
// 0.99 is written as 126 steps (0.99 * 127, rounded) and read as 126 / 128 = 0.984, an error of
// about 0.006, under the 0.01 allowed.
INSTANTIATE_TEST_SUITE_P(Formats, WavFormats,
                         ::testing::Values(WavFormatCase{1, 8, 0, 1.0 / 100}, WavFormatCase{1, 16, 0, 1e-4},
                                           WavFormatCase{1, 24, 0, 1e-6}, WavFormatCase{1, 32, 0, 1e-7},
                                           WavFormatCase{3, 32, 0, 1e-7}, WavFormatCase{0xFFFE, 16, 1, 1e-4},
                                           WavFormatCase{0xFFFE, 24, 1, 1e-6}, WavFormatCase{0xFFFE, 32, 3, 1e-7}));

// Integer formats divide by a power of two, so the lowest code is exactly -1 and the highest falls
// one step short of 1. 8-bit data is unsigned around 128: 0xFF gives (255 - 128) / 128. The
// comparison is exact because these values all fit a float without rounding.
TEST(WavReader, ExactSampleScalesOfEachFormat) {
    struct Case {
        uint16_t tag, bits;
        std::vector<uint8_t> data;
        float expected;
    };
    const Case cases[] = {
        {1, 8, {0x00}, -1.0f},
        {1, 8, {0xFF}, 127.0f / 128.0f},
        {1, 16, {0x00, 0x80}, -1.0f},
        {1, 24, {0x00, 0x00, 0x80}, -1.0f},
        {1, 24, {0xFF, 0xFF, 0x7F}, 8388607.0f / 8388608.0f},
        {1, 32, {0x00, 0x00, 0x00, 0x80}, -1.0f},
        {3, 32, {0x00, 0x00, 0xC0, 0x3F}, 1.5f},  // float data may exceed full scale
    };
    for (const Case& c : cases) {
        WavBuilder w;
        w.fmt(c.tag, 1, 8000, c.bits);
        std::vector<uint8_t> d;
        for (int i = 0; i < 8; ++i) d.insert(d.end(), c.data.begin(), c.data.end());
        w.chunk("data", d);
        const auto b = w.finish();
        std::vector<float> s;
        double rate;
        ASSERT_TRUE(readWav(b.data(), b.size(), s, rate)) << c.bits;
        ASSERT_EQ(s.size(), 8u);
        EXPECT_EQ(s[0], c.expected) << c.tag << "/" << c.bits;
    }
}

TEST(WavReader, StereoIsTheAverageOfItsChannels) {
    WavBuilder w;
    w.fmt(1, 2, 44100, 16);
    w.chunk("data", pcm16({32767, -32768, 100, 100}));
    // A file is at least 44 bytes: a trailing chunk pads this one.
    w.chunk("pad ", std::vector<uint8_t>(8, 0));
    const auto b = w.finish();
    std::vector<float> s;
    double rate;
    ASSERT_TRUE(readWav(b.data(), b.size(), s, rate));
    ASSERT_EQ(s.size(), 2u);
    // The mean is -0.5 of a 16-bit step, about -0.000015. Averaging in whole integers would lose
    // it.
    EXPECT_EQ(s[0], static_cast<float>((32767.0 - 32768.0) / 2.0 / 32768.0));
    EXPECT_EQ(s[1], 100.0f / 32768.0f);
}

// The replacement is per sample and comes before the channels are averaged: infinity and 0.5 give
// (0 + 0.5) / 2 = 0.25. Averaging first would make the whole frame non-finite and lose the good
// channel.
TEST(WavReader, ANonFiniteFloatSampleCountsAsZero) {
    WavBuilder w;
    w.fmt(3, 2, 48000, 32);
    std::vector<uint8_t> d;
    fixtures::appendSample(d, INFINITY, 3, 32);
    fixtures::appendSample(d, 0.5, 3, 32);
    fixtures::appendSample(d, NAN, 3, 32);
    fixtures::appendSample(d, -INFINITY, 3, 32);
    w.chunk("data", d);
    const auto b = w.finish();
    std::vector<float> s;
    double rate;
    ASSERT_TRUE(readWav(b.data(), b.size(), s, rate));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], 0.25f);
    EXPECT_EQ(s[1], 0.0f);
}

TEST(WavReader, ChannelAndRateLimits) {
    struct Case {
        uint16_t channels;
        uint32_t rate;
        bool accepted;
    };
    // Each limit is tried on both sides: 64 channels pass and 65 do not, and the rate may run from
    // 4000 to 400000 inclusive.
    const Case cases[] = {{64, 44100, true}, {65, 44100, false}, {0, 44100, false}, {1, 3999, false},
                          {1, 4000, true},   {1, 400000, true},  {1, 400001, false}};
    for (const Case& c : cases) {
        const auto b = makeWav(std::vector<float>(100, 0.25f), c.rate, 1, 16, c.channels);
        std::vector<float> s;
        double rate;
        EXPECT_EQ(readWav(b.data(), b.size(), s, rate), c.accepted) << c.channels << " ch " << c.rate << " Hz";
        if (c.accepted) {
            ASSERT_EQ(s.size(), 100u);
            EXPECT_NEAR(s[50], 0.25f, 1e-4);
        }
    }
}

TEST(WavReader, RefusedFormatsAndLayouts) {
    std::vector<float> s;
    double rate;
    // Captures s and rate by reference, so the blocks below share them; only the return value is
    // used.
    auto refused = [&](const std::vector<uint8_t>& b) { return !readWav(b.data(), b.size(), s, rate); };
    {  // data before fmt
        WavBuilder w;
        w.chunk("data", pcm16({1, 2, 3, 4, 5, 6, 7, 8}));
        w.fmt(1, 1, 44100, 16);
        EXPECT_TRUE(refused(w.finish()));
    }
    {  // size 0
        WavBuilder w;
        w.fmt(1, 1, 44100, 16);
        w.chunk("data", {});
        const auto b = w.finish();
        // 12 bytes of RIFF header, 24 of fmt and 8 of data header make 44, the least length of a
        // file, so the refusal comes from the empty data and not from a short file.
        EXPECT_EQ(b.size(), 44u);
        EXPECT_TRUE(refused(b));
    }
    // The data is 64 bytes in both cases, so only the width differs from a file that would be
    // read.
    for (uint16_t bits : {12, 64}) {  // other widths
        WavBuilder w;
        w.fmt(1, 1, 44100, bits);
        w.chunk("data", std::vector<uint8_t>(64, 0));
        EXPECT_TRUE(refused(w.finish())) << bits;
    }
    for (uint16_t tag : {6, 7, 2}) {  // A-law, mu-law, ADPCM
        WavBuilder w;
        w.fmt(tag, 1, 8000, 8);
        w.chunk("data", std::vector<uint8_t>(64, 0));
        EXPECT_TRUE(refused(w.finish())) << tag;
    }
    {  // 64-bit float
        WavBuilder w;
        w.fmt(3, 1, 8000, 64);
        w.chunk("data", std::vector<uint8_t>(64, 0));
        EXPECT_TRUE(refused(w.finish()));
    }
    {  // 16-bit float
        WavBuilder w;
        w.fmt(3, 1, 8000, 16);
        w.chunk("data", std::vector<uint8_t>(64, 0));
        EXPECT_TRUE(refused(w.finish()));
    }
    {  // extensible header cut before its sub-format: stays 0xFFFE and is refused
        WavBuilder w;
        std::vector<uint8_t> fmt = {0xFE, 0xFF, 1, 0, 0x44, 0xAC, 0, 0, 0, 0, 0, 0, 2, 0, 16, 0, 22, 0, 16, 0, 0, 0, 0, 0};
        // The size field says 40 but 24 bytes follow, which ends the file exactly where the
        // sub-format would begin. The total is still 12 + 8 + 24 = 44 bytes.
        w.chunk("fmt ", fmt, 40);
        auto b = w.finish();
        EXPECT_TRUE(refused(b));
    }
    EXPECT_TRUE(refused(std::vector<uint8_t>(44, 0)));
    std::vector<uint8_t> notWave = makeWav(std::vector<float>(64, 0.1f), 8000);
    // Byte 8 is the W of WAVE; the rest of the file stays valid, so the form type alone causes the
    // refusal.
    notWave[8] = 'A';
    EXPECT_TRUE(refused(notWave));
}

// The LIST body ends at byte 23 and its pad byte puts fmt at 24. A reader that ignored the pad
// would look for the next chunk one byte early and find no format. The second odd chunk tests the
// same between fmt and data.
TEST(WavReader, OddChunksArePaddedAndUnknownChunksSkipped) {
    WavBuilder w;
    w.chunk("LIST", {1, 2, 3});  // odd size: one pad byte follows
    w.fmt(1, 1, 8000, 16);
    w.chunk("junk", {9});
    w.chunk("data", pcm16({16384, -16384}));
    const auto b = w.finish();
    std::vector<float> s;
    double rate;
    ASSERT_TRUE(readWav(b.data(), b.size(), s, rate));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0], 0.5f);
    EXPECT_EQ(s[1], -0.5f);
}

TEST(WavReader, LyingSizesNeverReadOutsideTheBytes) {
    std::vector<float> s;
    double rate;
    {  // a chunk whose size runs past the end stops the walk
        WavBuilder w;
        // The body starts at byte 20, and 20 + 0xFFFFFFF0 wraps to 4 in 32 bits, so a 32-bit sum
        // would send the walk backwards. The valid fmt and data behind this chunk must stay
        // unread.
        w.chunk("LIST", std::vector<uint8_t>(4, 0), 0xFFFFFFF0u);
        w.fmt(1, 1, 8000, 16);
        w.chunk("data", pcm16({1, 2, 3, 4}));
        const auto b = w.finish();
        EXPECT_FALSE(readWav(b.data(), b.size(), s, rate));
    }
    {  // a data chunk claiming 4 GiB reads what is there (truncated data)
        WavBuilder w;
        w.fmt(1, 1, 8000, 16);
        // sizeField is 64 bits wide, so 0xFFFFFFFF stays positive and is not taken for the -1 that
        // asks for the true size.
        w.chunk("data", pcm16({8192, 8192, 8192}), 0xFFFFFFFFu);
        auto b = w.finish();
        // Six data bytes need no pad, so this removes half of the third sample: five bytes are
        // left, which hold two whole samples.
        b.pop_back();  // the last sample cut in half
        ASSERT_TRUE(readWav(b.data(), b.size(), s, rate));
        EXPECT_EQ(s.size(), 2u);
    }
    {  // a fmt chunk cut inside its fields is not taken
        WavBuilder w;
        w.chunk("LIST", std::vector<uint8_t>(20, 0));
        std::vector<uint8_t> b = w.finish();
        // Added after finish, so the RIFF size does not count it. The chunk claims 16 bytes but
        // has 8, ending after the rate (0x1F40, 8000) and before the sample width.
        const uint8_t fmtHead[] = {'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0, 0x40, 0x1F, 0, 0};
        b.insert(b.end(), fmtHead, fmtHead + sizeof fmtHead);
        EXPECT_FALSE(readWav(b.data(), b.size(), s, rate));
    }
}

// The input has 600 * 48000 = 28.8 million frames, of which 300 * 48000 = 14.4 million must
// remain. The rate has to stay as it was: the recording is cut, not resampled.
TEST(WavReader, TenMinutesAt48kHzKeepExactlyFiveMinutes) {
    const uint32_t rate48 = 48000;
    const size_t frames = 600u * rate48;
    WavBuilder w;
    w.fmt(1, 1, rate48, 16);
    std::vector<uint8_t> d(frames * 2, 0);
    // Sets the high byte of every thousandth sample, giving 4096 / 32768 = 0.125, so the data is
    // not pure silence.
    for (size_t i = 0; i < frames; i += 1000) d[2 * i + 1] = 0x10;
    w.chunk("data", d);
    const auto b = w.finish();
    std::vector<float> s;
    double rate;
    ASSERT_TRUE(decode(b, s, rate));
    EXPECT_EQ(s.size(), 14400000u);
    EXPECT_EQ(rate, 48000.0);
}

// The first decode is the reference. Its samples are written again in each format on two equal
// channels, so decoding should return them up to the rounding of that format.
TEST(WavReader, RealRecordingsRewrappedInEveryFormatDecodeAlike) {
    const auto original = fixtures::recording("sound-icons/violoncello-7.wav");
    std::vector<float> reference;
    double rate = 0;
    ASSERT_TRUE(decode(original, reference, rate));
    EXPECT_EQ(rate, 16000.0);
    ASSERT_GT(reference.size(), 8000u);
    const WavFormatCase formats[] = {{1, 8, 0, 1.0 / 100}, {1, 24, 0, 1e-4},      {1, 32, 0, 1e-4},
                                     {3, 32, 0, 1e-6},     {0xFFFE, 16, 1, 1e-4}, {0xFFFE, 32, 3, 1e-6}};
    for (const auto& f : formats) {
        const auto b = makeWav(reference, 16000, f.tag, f.bits, 2, f.subTag);
        std::vector<float> s;
        double r;
        ASSERT_TRUE(decode(b, s, r)) << f.tag << "/" << f.bits;
        ASSERT_EQ(s.size(), reference.size());
        double worst = 0;
        // Keeps only the largest error, so a bad format gives one failure and not one per sample.
        for (size_t i = 0; i < s.size(); ++i) worst = std::max(worst, std::fabs(double(s[i]) - reference[i]));
        EXPECT_LE(worst, f.tolerance) << f.tag << "/" << f.bits;
    }
}

// ---- MP3 -------------------------------------------------------------------------------

TEST(Mp3Decode, RealPianoNotesDecodeAtTheirRate) {
    struct Case {
        const char* name;
        double minSeconds;
    };
    for (const Case& c : {Case{"piano/C4v10.mp3", 4.0}, Case{"piano/A2v10.mp3", 4.0}, Case{"piano/C6v10.mp3", 2.0},
                          Case{"piano/A0v10.mp3", 4.0}}) {
        const auto b = fixtures::recording(c.name);
        // The tag header alone is 10 bytes, so more than 10 means the tag has content that the
        // decoder must get past.
        ASSERT_GT(fixtures::id3Length(b), 10u) << c.name << " carries an ID3v2 tag";
        std::vector<float> s;
        double rate = 0;
        ASSERT_TRUE(decode(b, s, rate)) << c.name;
        EXPECT_EQ(rate, 44100.0);
        EXPECT_GT(s.size() / rate, c.minSeconds) << c.name;
        EXPECT_LT(s.size() / rate, 30.0) << c.name;
        float peak = 0;
        for (float x : s) peak = std::max(peak, std::fabs(x));
        EXPECT_GT(peak, 0.01f) << c.name;
        // Lossy decoding can overshoot full scale, so the peak may go somewhat above 1.
        EXPECT_LE(peak, 1.5f) << c.name;
    }
}

TEST(Mp3Decode, AnId3SizePastTheEndDecodesFromTheStart) {
    const auto piano = fixtures::recording("piano/C4v10.mp3");
    ASSERT_FALSE(piano.empty());
    // Removes the real tag, so both inputs hold the same frames and differ only in the 10 bytes
    // put in front.
    const std::vector<uint8_t> bare(piano.begin() + fixtures::id3Length(piano), piano.end());
    // Each size byte carries 7 bits, so four of 0x7F claim 2^28 - 1 bytes, far past the end.
    // Skipping by that size would leave nothing to decode.
    std::vector<uint8_t> lying = {'I', 'D', '3', 4, 0, 0, 0x7F, 0x7F, 0x7F, 0x7F};
    lying.insert(lying.end(), bare.begin(), bare.end());
    std::vector<float> a, b;
    double ra, rb;
    ASSERT_TRUE(decode(bare, a, ra));
    ASSERT_TRUE(decode(lying, b, rb));
    EXPECT_EQ(a, b);
}

TEST(Mp3Decode, OnlyFramesAtTheFirstRateAreKept) {
    const auto piano = fixtures::recording("piano/C4v10.mp3");
    const auto trumpet48 = fixtures::recording("fixtures/trumpet-48k.mp3");
    ASSERT_FALSE(piano.empty());
    ASSERT_FALSE(trumpet48.empty());
    std::vector<float> s48, s44, both;
    double r48, r44, rb;
    ASSERT_TRUE(decode(trumpet48, s48, r48));
    EXPECT_EQ(r48, 48000.0);
    // A short 44.1 kHz piece goes first, so it sets the rate that the 48 kHz frames after it fail
    // to match.
    const auto cut = fixtures::mp3Cut(piano, 0, 200);
    ASSERT_TRUE(decode(cut, s44, r44));
    std::vector<uint8_t> joined = cut;
    joined.insert(joined.end(), trumpet48.begin(), trumpet48.end());
    ASSERT_TRUE(decode(joined, both, rb));
    EXPECT_EQ(rb, 44100.0);
    // The 44.1 kHz part decodes alike; not one 48 kHz frame is appended.
    EXPECT_GE(both.size(), s44.size() - 1152);
    // 1152 samples are one MPEG-1 layer III frame, so the join may cost or add a single frame.
    EXPECT_LE(both.size(), s44.size() + 1152);
    EXPECT_LT(both.size(), s44.size() + s48.size() / 2);
}

TEST(Mp3Decode, MoreThanThreeFramesAreNeeded) {
    const auto piano = fixtures::recording("piano/C4v10.mp3");
    ASSERT_GT(fixtures::mp3Frames(piano).size(), 100u);
    // Frames from the middle: each decodes on its own bit reservoir only once it is filled.
    std::vector<float> s;
    double rate;
    // Zero means nothing accepted yet and also keeps the loop going. If no cut of up to 12 frames
    // is accepted, it stays zero and the assertion after the loop fails.
    size_t firstAccepted = 0;
    for (size_t n = 1; n <= 12 && !firstAccepted; ++n)
        if (decode(fixtures::mp3Cut(piano, 50, n), s, rate)) firstAccepted = n;
    // May well be above 4: a layer III frame can take data from the frames before it, and those
    // were cut away, so the first ones may give no samples. s still holds the accepted decode
    // here, so its size must be checked before the last decode reuses it.
    ASSERT_GT(firstAccepted, 3u);
    // Exactly four frames that give samples is the least accepted: the cut one frame
    // shorter gives three and is refused.
    EXPECT_EQ(s.size(), 4u * 1152u);
    EXPECT_FALSE(decode(fixtures::mp3Cut(piano, 50, firstAccepted - 1), s, rate));
}

TEST(Mp3Decode, JunkBeforeBetweenAndAfterFramesIsCountedExactly) {
    const auto piano = fixtures::recording("piano/C4v10.mp3");
    const auto frames = fixtures::mp3Frames(piano);
    ASSERT_GT(frames.size(), 100u);
    const auto partA = fixtures::mp3Cut(piano, 40, 12);
    const auto partB = fixtures::mp3Cut(piano, 52, 12);
    // Part A is frames 40 to 51 and part B is 52 to 63, so these are the byte lengths of the last
    // frame in each.
    const size_t lastOfA = frames[51].second, lastOfB = frames[63].second;
    struct Layout {
        size_t gap, tail;
        // Bytes skipped besides the lead: the decoder finds no frame following the
        // last frame before a gap, so it skips that frame too; after the last frame
        // it finds nothing at all and everything but the last 4 bytes is consumed
        // as skipped.
        size_t fixedJunk;
    };
    // The first layout has junk only between the parts and the second only after them, so each
    // rule for skipped bytes is tested separately.
    const Layout layouts[] = {{100, 0, 100 + lastOfA}, {0, 300, 300 - 4 + lastOfB}};
    for (const Layout& l : layouts) {
        auto build = [&](size_t lead) {
            std::vector<uint8_t> b(lead, 0);
            b.insert(b.end(), partA.begin(), partA.end());
            b.insert(b.end(), l.gap, 0);
            b.insert(b.end(), partB.begin(), partB.end());
            b.insert(b.end(), l.tail, 0);
            return b;
        };
        // Everything except the lead. One more lead byte adds a whole byte to the skipped count
        // but only half a byte to the limit, so there is a single crossing point. With 500 fixed
        // bytes and a rest of 10000, a lead of 8998 passes (9498 < 9499) and 8999 does not (9499 <
        // 9499 is false).
        const size_t rest = partA.size() + l.gap + partB.size() + l.tail;
        // Refused once the skipped bytes reach half the length.
        size_t lastAccepted = 0;
        while (lastAccepted + 1 + l.fixedJunk < (lastAccepted + 1 + rest) / 2) ++lastAccepted;
        std::vector<float> s;
        double rate;
        EXPECT_TRUE(decode(build(lastAccepted), s, rate)) << l.gap << "/" << l.tail;
        EXPECT_FALSE(decode(build(lastAccepted + 1), s, rate)) << l.gap << "/" << l.tail;
        // Two steps past the limit covers both an odd and an even total length, since halving
        // rounds down.
        EXPECT_FALSE(decode(build(lastAccepted + 2), s, rate)) << l.gap << "/" << l.tail;
        EXPECT_TRUE(decode(build(lastAccepted / 2), s, rate)) << l.gap << "/" << l.tail;
    }
}

TEST(Mp3Decode, TextAndEmptyInputAreRefused) {
    // The bytes FF FB and the space after them form a valid layer III header for a 130-byte frame.
    // The text repeats every 99 bytes, so no second header stands where the next frame would
    // start.
    const std::string text =
        "This is a plain text file, not audio. It has several lines\nand some punctuation: \xFF\xFB but no frames.\n";
    std::vector<uint8_t> b(text.begin(), text.end());
    for (int i = 0; i < 40; ++i) b.insert(b.end(), text.begin(), text.end());
    std::vector<float> s;
    double rate;
    EXPECT_FALSE(decode(b, s, rate));
    EXPECT_FALSE(decodeAudioFile(nullptr, 0, s, rate));
    EXPECT_FALSE(decodeAudioFile(b.data(), 0, s, rate));
    // The tag claims 5 bytes after its 10-byte header, which is the whole array, so no audio is
    // left after it.
    const uint8_t onlyTag[] = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5};
    EXPECT_FALSE(decodeAudioFile(onlyTag, sizeof onlyTag, s, rate));
}

// ---- a seeded mutation loop over the decoder ---------------------------------------------------

TEST(DecodeFuzz, MutatedFilesGiveAResultOrARefusal) {
    std::vector<std::vector<uint8_t>> seeds;
    seeds.push_back(fixtures::mp3Cut(fixtures::recording("piano/C6v10.mp3"), 0, 30));
    seeds.push_back(fixtures::recording("sound-icons/cymbaly-1.wav"));
    seeds.push_back(makeWav(fixtures::sine(440, 8000, 400), 8000, 0xFFFE, 24, 3, 1));
    seeds.push_back(makeWav(fixtures::sine(440, 8000, 400), 8000, 3, 32, 2));
    const char* env = std::getenv("KZ_DECODE_FUZZ_ITERATIONS");
    const long iterations = env ? std::atol(env) : 300;
    const char* seedEnv = std::getenv("KZ_DECODE_FUZZ_SEED");
    // The default seed is fixed, so a plain run repeats the same mutations; the two environment
    // variables change the length and the seed.
    std::mt19937 rng(seedEnv ? static_cast<uint32_t>(std::atol(seedEnv)) : 14u);
    std::vector<float> s;
    double rate;
    for (long it = 0; it < iterations; ++it) {
        // A copy, so edits do not build up in the seeds from one round to the next.
        std::vector<uint8_t> b = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 8);
        // A truncation at position 0 empties the file, and the next rng() % b.size() would then
        // divide by zero, so the edits stop there.
        for (int e = 0; e < edits && !b.empty(); ++e) {
            const size_t at = rng() % b.size();
            switch (rng() % 5) {
                case 0: b[at] = static_cast<uint8_t>(rng()); break;
                case 1: b[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
                case 2: b.resize(at); break;
                case 3: b.insert(b.begin() + at, static_cast<uint8_t>(rng())); break;
                default:  // a lying size or count
                    // Stops at the end of the file, so near the end fewer than four bytes are set.
                    for (size_t k = at; k < at + 4 && k < b.size(); ++k) b[k] = 0xFF;
            }
        }
        // A refusal is a valid outcome. What is accepted must be non-empty, finite and within the
        // rate limits.
        if (decodeAudioFile(b.data(), b.size(), s, rate)) {
            ASSERT_FALSE(s.empty());
            ASSERT_GE(rate, 4000.0);
            ASSERT_LE(rate, 400000.0);
            // Five minutes at the decoded rate, with room for one MP3 frame of 1152 samples beyond
            // it.
            ASSERT_LE(static_cast<double>(s.size()), rate * 300.0 + 1152.0);
            for (float v : s) ASSERT_TRUE(std::isfinite(v));
        }
    }
}
