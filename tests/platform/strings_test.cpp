// The hand-written UTF-8 / UTF-16 converters, setting names and path
// conversion. Runs in every build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services.h"

namespace {

// Tables of text are run through the hand-written converters, including broken input that has to
// come out in one exact way, and the system converters are compared with them on well-formed text.
// Setting names, the default scale and path conversion follow. The two builders take numbers, so
// that invalid sequences and embedded nuls can be written down, which a plain literal would make
// hard or cut short.
std::string bytes(std::initializer_list<unsigned> b) {
    std::string s;
    for (unsigned v : b) s.push_back(static_cast<char>(v));
    return s;
}

std::wstring units(std::initializer_list<unsigned> u) {
    std::wstring s;
    // One number makes one wchar_t, so a surrogate pair stays two elements even where wchar_t is
    // 32 bits wide.
    for (unsigned v : u) s.push_back(static_cast<wchar_t>(v));
    return s;
}

struct ToUtf8Case {
    const char* what;
    std::wstring in;
    std::string out;
};

// A proper pair is joined: D83C DFB9 is 0x10000 + (0x3C << 10) + 0x3B9 = 0x1F3B9, four bytes. A
// surrogate without its partner is not replaced but written as three bytes of its own, and a high
// one followed by another high one does not swallow it.
TEST(Utf16ToUtf8, Table) {
    const ToUtf8Case cases[] = {
        {"ascii", L"Init", "Init"},
        {"empty", L"", ""},
        {"two-byte", units({0xE9}), bytes({0xC3, 0xA9})},
        {"last two-byte", units({0x7FF}), bytes({0xDF, 0xBF})},
        {"three-byte", units({0x20AC}), bytes({0xE2, 0x82, 0xAC})},
        {"pair", units({0xD83C, 0xDFB9}), bytes({0xF0, 0x9F, 0x8E, 0xB9})},
        {"lone low", units({0xDC00}), bytes({0xED, 0xB0, 0x80})},
        {"high at end", units({0x41, 0xD83C}), bytes({0x41, 0xED, 0xA0, 0xBC})},
        {"high then ascii", units({0xD83C, 0x41}), bytes({0xED, 0xA0, 0xBC, 0x41})},
        {"two highs then low", units({0xD800, 0xD83C, 0xDFB9}),
         bytes({0xED, 0xA0, 0x80, 0xF0, 0x9F, 0x8E, 0xB9})},
        {"nul inside", units({0x41, 0x00, 0x42}), bytes({0x41, 0x00, 0x42})},
    };
    for (const auto& c : cases) EXPECT_EQ(utf16ToUtf8(c.in), c.out) << c.what;
}

struct ToUtf16Case {
    const char* what;
    std::string in;
    std::wstring out;
};

// Broken input is never rejected; the bits gathered so far become the character. E2 82 at the end
// gives (2 << 6) | 2 = 0x82, and C3 before an ASCII byte gives 3, with that byte kept. F7 BF BF BF
// is 0x1FFFFF; less 0x10000 its upper bits are 0x7BF, and 0xD800 + 0x7BF gives the odd first unit
// DFBF.
TEST(Utf8ToUtf16, Table) {
    const ToUtf16Case cases[] = {
        {"ascii", "Pad 1", L"Pad 1"},
        {"empty", "", L""},
        {"four-byte", bytes({0xF0, 0x9F, 0x8E, 0xB9}), units({0xD83C, 0xDFB9})},
        {"cut short by ascii", bytes({0xC3, 0x42}), units({0x0003, 0x0042})},
        {"stray continuation", bytes({0x80}), units({0x0080})},
        {"three-byte", bytes({0xE2, 0x82, 0xAC}), units({0x20AC})},
        {"truncated at end", bytes({0x41, 0xE2, 0x82}), units({0x41, 0x82})},
        {"overlong passes", bytes({0xC0, 0x80}), units({0x0000})},
        {"encoded surrogate passes", bytes({0xED, 0xB0, 0x80}), units({0xDC00})},
        {"above 0x10FFFF", bytes({0xF7, 0xBF, 0xBF, 0xBF}), units({0xDFBF, 0xDFFF})},
        {"lead then lead", bytes({0xE2, 0xC3, 0xA9}), units({0x0002, 0x00E9})},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToUtf16(c.in.c_str()), c.out) << c.what;
}

TEST(Utf8ToUtf16, StopsAtTerminatorInsideCharacter) {
    // The lead byte asks for three continuation bytes; the terminator ends it.
    const char text[] = {static_cast<char>(0xF0), static_cast<char>(0x9F), 0, 'X', 0};
    // F0 adds no bits and 9F adds 0x1F, then the terminator stops the gathering. The X behind it
    // must not be read, or a cut-off character at the end of a string would lead past its end.
    EXPECT_EQ(utf8ToUtf16(text), units({0x1F}));
    EXPECT_EQ(utf8ToUtf16(nullptr), L"");
}

TEST(Utf8Utf16, RoundTripOfWellFormedText) {
    const std::string texts[] = {
        "Zoë's Pad", bytes({0xE6, 0x97, 0xA5, 0xE6, 0x9C, 0xAC}), bytes({0xF0, 0x9F, 0x8E, 0xB9, 0x20, 0x4B}),
        "FX & Risers",
    };
    for (const auto& t : texts) EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(t.c_str())), t);
}

// Only well-formed text is compared, because the system functions need not treat broken sequences
// as the hand-written ones do.
TEST(SystemConverters, AgreeWithHandWrittenOnWellFormedText) {
    const std::string t = "Zoë " + bytes({0xF0, 0x9F, 0x8E, 0xB9});
    EXPECT_EQ(winUtf8ToWide(t), utf8ToUtf16(t.c_str()));
    EXPECT_EQ(winWideToUtf8(winUtf8ToWide(t)), t);
    EXPECT_EQ(winUtf8ToWide(""), L"");
    EXPECT_EQ(winWideToUtf8(L""), "");
}

TEST(SystemConverters, ReadUpToFirstNul) {
    std::string t("ab");
    // The nul is pushed separately because a literal holding it would be cut there when the string
    // is built. Its length is 5, yet only the two characters before the nul are converted.
    t.push_back('\0');
    t += "cd";
    EXPECT_EQ(winUtf8ToWide(t), L"ab");
    std::wstring w(L"ab");
    w.push_back(L'\0');
    w += L"cd";
    EXPECT_EQ(winWideToUtf8(w), "ab");
}

TEST(SettingNames, ControllerAndMidiOff) {
    EXPECT_EQ(controllerSettingName(3, 3), "CC 3 3");
    // The first number is written as unsigned lower-case hex without padding, the second as signed
    // decimal. Stored settings are found by these exact names, so a change of format would lose
    // them.
    EXPECT_EQ(controllerSettingName(0xABCDEF01u, 12), "CC abcdef01 12");
    EXPECT_EQ(controllerSettingName(0, -1), "CC 0 -1");
    EXPECT_EQ(midiInputOffSettingName(4294967295u), "App MIDI off 4294967295");
    EXPECT_EQ(midiInputOffSettingName(0), "App MIDI off 0");
}

TEST(SettingNames, ScaleDefaultFromDisplayScale) {
    // The steps lie at 120, 150 and 190: 119 still gives 100, 189 still gives 150, and everything
    // from 190 up gives 200. A reading of 0 falls to 100.
    const struct {
        int32_t dpi, scale;
    } cases[] = {{100, 100}, {119, 100}, {120, 125}, {125, 125}, {149, 125}, {150, 150},
                 {175, 150}, {189, 150}, {190, 200}, {200, 200}, {300, 200}, {0, 100}};
    for (const auto& c : cases) EXPECT_EQ(scaleSettingDefault(c.dpi), c.scale) << c.dpi;
}

TEST(Paths, Utf8RoundTrip) {
    EXPECT_EQ(pathToUtf8(pathFromUtf8("dir/Zoë.txt").filename()), "Zoë.txt");
    EXPECT_EQ(pathToUtf8(pathFromUtf8("Zoë.txt")), "Zoë.txt");
    const std::string nonAscii = "Zo\xc3\xab " + bytes({0xE6, 0x97, 0xA5}) + ".korvalzyn";
    EXPECT_EQ(pathToUtf8(pathFromUtf8(nonAscii)), nonAscii);
    // The ending .korvalzyn is 10 bytes long, and stem() must remove just that and leave the
    // multi-byte characters whole.
    EXPECT_EQ(pathToUtf8(pathFromUtf8(nonAscii).stem()), nonAscii.substr(0, nonAscii.size() - 10));
}

}  // namespace
