/*
 * Checks the file side of the preset library: turning text into file names, listing and ordering
 * what is on disk, and reading and writing whole files. The tests on names are pure text, while
 * those on the PresetFolders fixture work in real scratch folders. Listings filter by name and
 * stop at a cap, and a failed write leaves the old file as it was. Without a Documents folder the
 * library reports itself empty instead of using another place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "library/file_faults.h"
#include "library/preset_folders.h"
#include "platform/services.h"
#include "scratch_library.h"

namespace fs = std::filesystem;

// Forbidden and control characters become one space each, then the ends lose blanks and dots, and
// the cut to limit bytes comes after that. In the third case the 31 bytes end in a dot, which
// stays because the trimming is already done.
TEST(SanitizeName, CleansTrimsAndCuts) {
    struct Case {
        std::string in;
        int32_t limit;
        std::string out;
    } cases[] = {
        {"  My:Song?.  ", 31, "My Song"},
        {" . .. . ", 31, ""},
        {std::string(30, 'a') + ". b", 31, std::string(30, 'a') + "."},
        {"a\tb\nc", 31, "a b c"},
        {"Stra\xC3\x9F" "e", 31, "Stra\xC3\x9F" "e"},
        {"a*b|c<d>e\"f\\g/h", 40, "a b c d e f g h"},
        {"Deep:Bass.", 31, "Deep Bass"},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitizeName(c.in, c.limit), c.out) << c.in;
    // 40 two-byte characters, 80 bytes: the cut never splits a character.
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "\xC3\xA4";
    // Byte 31 is the first half of the 16th character, so 15 characters, 30 bytes, remain.
    EXPECT_EQ(sanitizeName(wide, 31), wide.substr(0, 30));
}

// Windows reserves these names even with an extension, so the part before the first dot decides,
// its trailing blanks ignored: in "con .x" the underscore goes right before the dot. COM and LPT
// need exactly one digit, and superscript digits count.
TEST(SanitizeName, ReservedDeviceNamesGetAnUnderscore) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"con", "con_"},
        {"CON", "CON_"},
        {"Nul.korvalzyn", "Nul_.korvalzyn"},
        {"aux.x.y", "aux_.x.y"},
        {"prn", "prn_"},
        {"COM1", "COM1_"},
        {"com0", "com0_"},
        {"LPT9.txt", "LPT9_.txt"},
        {"COM\xC2\xB9", "COM\xC2\xB9_"},
        {"lpt\xC2\xB3", "lpt\xC2\xB3_"},
        {"con .x", "con _.x"},
        // Not device names.
        {"COM10", "COM10"},
        {"console", "console"},
        {"CONx.y", "CONx.y"},
        {"LPT", "LPT"},
        {"xcon", "xcon"},
    };
    for (const Case& c : cases) EXPECT_EQ(sanitizeName(c.in, 31), c.out) << c.in;
    // The limit applies after the underscore.
    EXPECT_EQ(sanitizeName("con." + std::string(40, 'x'), 31), "con_." + std::string(26, 'x'));
    // A cut that falls back over stray continuation bytes cannot bring a device name back.
    const std::string stray = "COM1\xC3" + std::string(40, '\x80');
    // The cut lands among the 0x80 bytes and backs up to offset 4, where 0xC3 begins a character,
    // leaving COM1. The device check therefore has to cover the text after the cut.
    EXPECT_EQ(sanitizeName(stray, 31), "COM1_");
}

TEST(SoundKindFromName, IgnoresAsciiCaseOnly) {
    EXPECT_EQ(soundKindFromName("fx & risers"), 5);
    EXPECT_EQ(soundKindFromName("BASS"), 0);
    EXPECT_EQ(soundKindFromName("Plucks"), 4);
    EXPECT_EQ(soundKindFromName("Pads"), -1);
    EXPECT_EQ(soundKindFromName(""), -1);
}

TEST(PresetNameFromPath, TakesTheStemBelowTheLimit) {
    const std::string s32(32, 's'), s31(31, 's');
    // The result has to stay below this limit, so 32 gives at most 31 bytes; sanitizeName() uses
    // its limit in full.
    EXPECT_EQ(presetNameFromPath("/x/" + s32 + ".korvalzyn", 32), s31);
    EXPECT_EQ(presetNameFromPath("/x/" + s31 + ".korvalzyn", 32), s31);
    // A name whose only dot comes first has no extension to strip. Backslashes separate folders as
    // well as slashes do.
    EXPECT_EQ(presetNameFromPath("C:\\x\\.korvalzyn", 32), ".korvalzyn");
    EXPECT_EQ(presetNameFromPath("D:\\x\\Big Lead.korvalzyn", 32), "Big Lead");
    EXPECT_EQ(presetNameFromPath("a.b.c", 200), "a.b");
    EXPECT_EQ(presetNameFromPath("/x/..", 200), "..");
    // 20 two-byte characters with limit 32: cut at 31 falls back to a whole character.
    std::string wide;
    for (int i = 0; i < 20; ++i) wide += "\xC3\xA4";
    EXPECT_EQ(presetNameFromPath("/x/" + wide + ".korvalzyn", 32), wide.substr(0, 30));
    EXPECT_EQ(presetNameFromPath("/x/ trailing .korvalzyn", 200), " trailing ");
}

TEST(NameOrder, LowersAsciiThenComparesBytes) {
    EXPECT_TRUE(nameLess("Ambient", "bass"));
    EXPECT_TRUE(nameLess("bass", "Zebra"));
    EXPECT_TRUE(nameLess("ab", "abc"));
    EXPECT_FALSE(nameLess("ABC", "abc"));
    // This holds only for unsigned bytes: as a signed char 0xC3 is negative and would come before
    // z.
    EXPECT_TRUE(nameLess("z", "\xC3\xA4"));  // bytes from 0x80 sort after ASCII
}

using PresetFolders = ScratchLibrary;

TEST_F(PresetFolders, FolderIsCreatedUnderDocuments) {
    EXPECT_EQ(presets, documents / "KorvalZYN" / "Presets");
    EXPECT_TRUE(fs::is_directory(presets));
    EXPECT_EQ(categoryFolder("My presets"), presets);
    // Another case is an ordinary category, not the presets folder.
    EXPECT_EQ(categoryFolder("my presets"), presets / "my presets");
    EXPECT_FALSE(fs::exists(presets / "my presets"));
}

TEST_F(PresetFolders, ListsMatchingEntriesInNameOrder) {
    put(at("b.korvalzyn"), {1});
    put(at("A.KORVALZYN"), {1});
    put(at("a.korvalzyn.bak"), {1});
    put(at("notes.txt"), {1});
    // A folder whose name ends in the extension is listed too, because the filter looks at names;
    // readFileBytes() is what turns folders away.
    fs::create_directories(presets / "x.korvalzyn");
    const auto files = listFolderFiles(pathToUtf8(presets), ".korvalzyn");
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(presetNameFromPath(files[0], 200), "A");
    EXPECT_EQ(presetNameFromPath(files[1], 200), "b");
    EXPECT_EQ(presetNameFromPath(files[2], 200), "x");
    EXPECT_TRUE(listFolderFiles(pathToUtf8(presets / "missing"), ".korvalzyn").empty());
}

TEST_F(PresetFolders, AFolderOf1500PresetsListsOneThousand) {
    for (int i = 0; i < 1500; ++i) std::ofstream(presets / ("p" + std::to_string(i) + ".korvalzyn"));
    EXPECT_EQ(listFolderFiles(pathToUtf8(presets), ".korvalzyn").size(), 1000u);
}

TEST_F(PresetFolders, ScanListsMyPresetsThenCategoriesInNameOrder) {
    // One real subfolder is called "My presets" as well, yet the scan lists that name once, for
    // the presets folder itself.
    for (const char* name : {"bass", "Zebra", "Ambient", "My presets"}) fs::create_directories(presets / name);
#ifndef _WIN32
    // Another case of "My presets" is its own category (Windows folders ignore case).
    fs::create_directories(presets / "my presets");
#endif
    put(at("Ambient/Wide.korvalzyn"), {1});
    put(at("Root.korvalzyn"), {1});
    put(at("Zebra/deep/Hidden.korvalzyn"), {1});
    const auto categories = scanPresetCategories();
    std::vector<std::string> names;
    for (const auto& c : categories) names.push_back(c.name);
#ifdef _WIN32
    EXPECT_EQ(names, (std::vector<std::string>{"My presets", "Ambient", "bass", "Zebra"}));
#else
    EXPECT_EQ(names, (std::vector<std::string>{"My presets", "Ambient", "bass", "my presets", "Zebra"}));
#endif
    EXPECT_EQ(categories[0].files.size(), 1u);
    EXPECT_EQ(categories[1].files.size(), 1u);
    EXPECT_TRUE(categories.back().files.empty());  // deeper folders are not looked at
}

TEST_F(PresetFolders, ReadsWholeFilesUpToTheCap) {
    std::vector<uint8_t> out = {9, 9};
    EXPECT_FALSE(readFileBytes(at("missing.korvalzyn"), out, kPresetReadCap));
    EXPECT_EQ(out, (std::vector<uint8_t>{9, 9}));
    {
        std::ofstream big(presets / "big.korvalzyn", std::ios::binary);
        // Seeking to the last byte and writing just that one gives a 70 MiB file.
        big.seekp(70 * 1024 * 1024 - 1);
        big.put('x');
    }
    ASSERT_TRUE(readFileBytes(at("big.korvalzyn"), out, kPresetReadCap));
    // The cap is 64 * 1024 * 1024 = 67108864; a longer file is cut there and still counts as read.
    EXPECT_EQ(out.size(), 67108864u);
    // A folder is no file.
    EXPECT_FALSE(readFileBytes(pathToUtf8(presets), out, kPresetReadCap));
}

TEST_F(PresetFolders, AFailedReplaceKeepsTheOldFileAndLeavesNoTemporary) {
    const std::string path = at("Keep.korvalzyn");
    put(path, {1, 2, 3});
    for (file_faults::Stage stage : {file_faults::Stage::Write, file_faults::Stage::Flush, file_faults::Stage::Replace}) {
        // Each stage fails once in turn. The old bytes must survive and no second file may remain,
        // so new content has to be complete under another name before it takes this one.
        file_faults::failNext(stage, 1);
        EXPECT_FALSE(writeFileBytes(path, std::vector<uint8_t>(5000, 7)));
        EXPECT_EQ(get(path), (std::vector<uint8_t>{1, 2, 3}));
        EXPECT_EQ(entries(presets), (std::vector<std::string>{"Keep.korvalzyn"}));
    }
    EXPECT_TRUE(writeFileBytes(path, {4}));
    EXPECT_EQ(get(path), (std::vector<uint8_t>{4}));
    EXPECT_EQ(entries(presets), (std::vector<std::string>{"Keep.korvalzyn"}));
    // A directory in the way is not replaced.
    fs::create_directories(presets / "dir.korvalzyn" / "inner");
    EXPECT_FALSE(writeFileBytes(at("dir.korvalzyn"), {1}));
    EXPECT_TRUE(fs::is_directory(presets / "dir.korvalzyn" / "inner"));
    EXPECT_FALSE(writeFileBytes(at("no-such-folder/x.korvalzyn"), {1}));
}

TEST_F(PresetFolders, CreateNeverReplaces) {
    const std::string path = at("New.korvalzyn");
    EXPECT_TRUE(createFileBytes(path, {1}));
    // The second call has to fail on the existing name and leave nothing of its own behind.
    EXPECT_FALSE(createFileBytes(path, {2}));
    EXPECT_EQ(get(path), (std::vector<uint8_t>{1}));
    EXPECT_EQ(entries(presets), (std::vector<std::string>{"New.korvalzyn"}));
}

TEST(PresetFoldersWithoutDocuments, TheLibraryIsUnavailable) {
    // No Documents folder: nothing may land beside the host process.
    const fs::path here = fs::temp_directory_path() /
                          ("kz-no-documents-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::create_directories(here);
    const fs::path before = fs::current_path();
    // With an empty Documents path, KorvalZYN/Presets would be relative and land in the current
    // directory. Moving into an empty folder lets the check at the end see such a stray folder.
    fs::current_path(here);
    setDocumentsLookup([] { return std::string(); });
    EXPECT_EQ(presetsFolder(), "");
    EXPECT_TRUE(categoryFolder("Bass").empty());
    const auto categories = scanPresetCategories();
    // One category without files still comes back, so entry 0 exists even here.
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_TRUE(categories[0].files.empty());
    setDocumentsLookup(nullptr);
    // Done before remove_all(), because Windows does not delete a process's current directory.
    fs::current_path(before);
    EXPECT_FALSE(fs::exists(here / "KorvalZYN"));
    fs::remove_all(here);
}
