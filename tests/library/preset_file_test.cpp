/*
 * Checks the metadata trailer that follows the sound in a preset file, and the tag text stored in
 * it. buildPresetFile() appends the trailer and parsePresetTrailer() reads it back from the end of
 * the file: KZMT, before it a length L, before that L bytes of strings. What it returns is the
 * size of the sound, so a file whose trailer is refused counts as sound from end to end.
 * formatPresetTags() and parsePresetTags() convert between tag fields and tag text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/preset_file.h"
#include "library/preset_tags.h"

namespace {

std::vector<uint8_t> bytesOf(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Returns where the trailer starts, which is the size of the sound, or file.size() when no trailer
// is accepted.
uint64_t split(const std::vector<uint8_t>& file, PresetMetadata& m) { return parsePresetTrailer(file.data(), file.size(), m); }

}  // namespace

TEST(PresetFile, TrailerOfAPadPresetIs31Bytes) {
    const std::vector<uint8_t> body(100, 0xAB);
    const auto file = buildPresetFile(body, {"Pad", "", "", "Pad, Ambient"});
    std::vector<uint8_t> expected = body;
    // The strings take 5 + 2 + 2 + 14 = 23 bytes, hence 0x17 in the length field; that field and
    // KZMT add 8. Numbers are stored low byte first.
    const std::vector<uint8_t> trailer = {3, 0, 'P', 'a', 'd', 0, 0, 0, 0, 12, 0, 'P', 'a', 'd', ',', ' ', 'A', 'm',
                                          'b', 'i', 'e', 'n', 't', 0x17, 0, 0, 0, 'K', 'Z', 'M', 'T'};
    ASSERT_EQ(trailer.size(), 31u);
    expected.insert(expected.end(), trailer.begin(), trailer.end());
    EXPECT_EQ(file, expected);
    PresetMetadata m;
    EXPECT_EQ(split(file, m), 100u);
    EXPECT_EQ(m.category, "Pad");
    EXPECT_EQ(m.tagText, "Pad, Ambient");
}

TEST(PresetFile, EmptyStringsGiveSixteenBytes) {
    const auto file = buildPresetFile(std::vector<uint8_t>(7, 1), {});
    // Four empty strings still cost their 2-byte lengths, so L = 8, and 7 + 8 + 8 = 23.
    ASSERT_EQ(file.size(), 23u);
    const std::vector<uint8_t> tail(file.begin() + 7, file.end());
    EXPECT_EQ(tail, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 'K', 'Z', 'M', 'T'}));
}

TEST(PresetFile, LongStringsAreCutAt4000Bytes) {
    const std::string tags(5000, 'x');
    const auto file = buildPresetFile({1, 2, 3}, {"c", "", "", tags});
    PresetMetadata m;
    // L has to count the shortened text, 3 + 2 + 2 + 4002 = 4009, or the sound size would not come
    // out as 3.
    EXPECT_EQ(split(file, m), 3u);
    EXPECT_EQ(m.tagText, std::string(4000, 'x'));
}

TEST(PresetFile, DamagedTrailersReadAsNoTrailer) {
    const std::vector<uint8_t> body(50, 5);
    const auto good = buildPresetFile(body, {"Bass", "r1", "r2", "Bass"});
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    std::vector<Case> cases;
    cases.push_back({"shorter than 8", {'K', 'Z', 'M', 'T'}});
    cases.push_back({"no closing tag", bytesOf("abcdefghijKZMX")});
    {
        auto f = good;
        // The length field starts 8 bytes before the end, low byte first; these two bytes make it
        // 65535 in a 78-byte file.
        f[f.size() - 8] = 0xff;  // length beyond the file
        f[f.size() - 7] = 0xff;
        cases.push_back({"length past the file", f});
    }
    {
        std::vector<uint8_t> f = body;
        f.insert(f.end(), {9, 1, 0, 0, 0, 'K', 'Z', 'M', 'T'});  // L = 1
        cases.push_back({"length below 2", f});
    }
    {
        // First string claims more than fits.
        std::vector<uint8_t> f = body;
        // L = 4 leaves 2 bytes after the first length, which asks for 50.
        f.insert(f.end(), {50, 0, 'a', 'b', 4, 0, 0, 0, 'K', 'Z', 'M', 'T'});
        cases.push_back({"first string too long", f});
    }
    {
        // Two strings only: the third does not fit.
        std::vector<uint8_t> f = body;
        f.insert(f.end(), {1, 0, 'a', 0, 0, 5, 0, 0, 0, 'K', 'Z', 'M', 'T'});
        cases.push_back({"third string missing", f});
    }
    for (const Case& c : cases) {
        // Prefilled so that the check below fails if a refused trailer leaves old metadata in
        // place.
        PresetMetadata m{"x", "x", "x", "x"};
        EXPECT_EQ(split(c.file, m), c.file.size()) << c.what;
        EXPECT_EQ(m.category + m.reserved1 + m.reserved2 + m.tagText, "") << c.what;
    }
}

TEST(PresetFile, ThreeStringsOrABrokenFourthKeepTheTrailer) {
    const std::vector<uint8_t> body(20, 1);
    {
        std::vector<uint8_t> f = body;
        // Three strings of 3 bytes fill L = 9. The fourth is optional and reads as empty.
        f.insert(f.end(), {1, 0, 'a', 1, 0, 'b', 1, 0, 'c', 9, 0, 0, 0, 'K', 'Z', 'M', 'T'});
        PresetMetadata m;
        EXPECT_EQ(split(f, m), 20u);
        EXPECT_EQ(m.category, "a");
        EXPECT_EQ(m.reserved1, "b");
        EXPECT_EQ(m.reserved2, "c");
        EXPECT_EQ(m.tagText, "");
    }
    {
        // The fourth string's length runs past the length field.
        std::vector<uint8_t> f = body;
        // After 7 bytes of strings the fourth asks for 9 bytes with one left, so only the tag text
        // is lost.
        f.insert(f.end(), {1, 0, 'a', 0, 0, 0, 0, 9, 0, 'x', 10, 0, 0, 0, 'K', 'Z', 'M', 'T'});
        PresetMetadata m;
        EXPECT_EQ(split(f, m), 20u);
        EXPECT_EQ(m.category, "a");
        EXPECT_EQ(m.tagText, "");
    }
    {
        // Bytes between the fourth string and the length field are skipped.
        std::vector<uint8_t> f = body;
        // The strings end after 10 bytes but L is 13. The sound size comes from L, 41 - 8 - 13 =
        // 20, not from where the strings end.
        f.insert(f.end(), {1, 0, 'a', 0, 0, 0, 0, 1, 0, 't', 7, 7, 7, 13, 0, 0, 0, 'K', 'Z', 'M', 'T'});
        PresetMetadata m;
        EXPECT_EQ(split(f, m), 20u);
        EXPECT_EQ(m.tagText, "t");
    }
}

TEST(ReadLengthPrefixedString, ReportsWhereItStopped) {
    const std::vector<uint8_t> b = {2, 0, 'h', 'i', 5, 0, 'x'};
    uint64_t pos = 0;
    std::string out = "keep";
    ASSERT_TRUE(readLengthPrefixedString(b.data(), b.size(), pos, out));
    EXPECT_EQ(out, "hi");
    EXPECT_EQ(pos, 4u);
    // The length 5 at offset 4 is consumed, then only one byte follows, so pos stops at 6 and out
    // keeps its earlier text.
    EXPECT_FALSE(readLengthPrefixedString(b.data(), b.size(), pos, out));
    EXPECT_EQ(pos, 6u);  // advanced past the length
    EXPECT_EQ(out, "hi");
    pos = 6;
    EXPECT_FALSE(readLengthPrefixedString(b.data(), b.size(), pos, out));
    EXPECT_EQ(pos, 6u);  // fewer than 2 bytes: unchanged
}

TEST(PresetTags, FormatsInTheWritersOrder) {
    EXPECT_EQ(formatPresetTags({}), "");
    // Words come out as kind, styles from the lowest bit up, soundsLike, then Sequence. An index
    // of -1 or one past its list, such as kind 7 below, adds no word.
    EXPECT_EQ(formatPresetTags({3, (1u << 0) | (1u << 12), 9, true}), "Pad, Trance, Ambient, Pure Synth, Sequence");
    EXPECT_EQ(formatPresetTags({-1, 1u << 5, -1, true}), "House, Sequence");
    EXPECT_EQ(formatPresetTags({7, 0, 10, false}), "");
}

TEST(PresetTags, ParsesWordsIgnoringCaseAndBlanks) {
    const PresetTags t = parsePresetTags(" pad ,TRANCE,, ambient,Polka,sequence,");
    EXPECT_EQ(t, (PresetTags{3, (1u << 0) | (1u << 12), -1, true}));
    EXPECT_EQ(parsePresetTags("Bass, Lead").kind, 2);
    // A piece is compared whole: the Bass inside Drum & Bass does not set kind.
    EXPECT_EQ(parsePresetTags("Drum & Bass"), (PresetTags{-1, 1u << 2, -1, false}));
    // A tab or a no-break space stays part of the word, which then matches nothing.
    EXPECT_EQ(parsePresetTags("Organ\t"), PresetTags());
    EXPECT_EQ(parsePresetTags("Organ\xC2\xA0"), PresetTags());
    EXPECT_EQ(parsePresetTags("organ, piano & keys").soundsLike, 3);
    // What the writer writes reads back.
    for (uint32_t styles : {0u, 1u, 0xffffu, 0x8421u}) {
        const PresetTags tags{4, styles, 7, true};
        EXPECT_EQ(parsePresetTags(formatPresetTags(tags)), tags);
    }
}

TEST(EqualsIgnoreCase, FoldsOnlyAsciiLetters) {
    EXPECT_TRUE(equalsIgnoreCase("fX & rIsErS", "FX & Risers"));
    // The second bytes 0x84 and 0xA4 differ by just 0x20, like the two cases of an ASCII letter,
    // so folding without a letter check would call them equal.
    EXPECT_FALSE(equalsIgnoreCase("\xC3\x84" "B", "\xC3\xA4" "b"));
    EXPECT_FALSE(equalsIgnoreCase("Bass ", "Bass"));
    EXPECT_TRUE(equalsIgnoreCase("", ""));
}
