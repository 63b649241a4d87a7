/*
 * Tests packing presets into one block of bytes and filing single presets into category folders.
 * The pack tests write with writeCategoryPack and read back through readPack, first checking exact
 * bytes, then what a refused pack leaves behind. The filing tests run in a scratch library, where
 * savePresetIntoCategory, or a PresetFiler kept over several calls, picks a file name and returns
 * its path, or an empty string when nothing was filed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/params.h"
#include "library/category_pack.h"
#include "library/file_faults.h"
#include "library/preset_folders.h"
#include "scratch_library.h"
#include "sound_blobs.h"

namespace fs = std::filesystem;

namespace {

// Fills the first entry with 1s, the second with 2s and so on, so entries read back in the wrong
// order or cut at the wrong place compare unequal.
std::vector<std::vector<uint8_t>> entriesOfSizes(std::initializer_list<size_t> sizes) {
    std::vector<std::vector<uint8_t>> entries;
    uint8_t fill = 1;
    for (size_t n : sizes) entries.push_back(std::vector<uint8_t>(n, fill++));
    return entries;
}

bool readPack(const std::vector<uint8_t>& pack, std::vector<std::vector<uint8_t>>& entries, PresetMetadata& header) {
    return readCategoryPack(pack.data(), pack.size(), entries, header);
}

}  // namespace

TEST(CategoryPack, TheHeaderOfAPadPackOfTwoPresets) {
    const auto entries = entriesOfSizes({1000, 1200});
    const auto pack = writeCategoryPack(entries, {"Pad", "", "", "ignored"});
    // The header takes 21 bytes and each entry a 4-byte length before its data: 21 + 4 + 1000 + 4
    // + 1200 = 2229.
    ASSERT_EQ(pack.size(), 2229u);
    // After the magic and the version come three strings, each behind a 2-byte length, and a
    // 4-byte entry count. Just Pad has characters; the fourth metadata field, the tag text, is not
    // written and so reads back empty below.
    const std::vector<uint8_t> header = {'K', 'Z', 'P', 'K', 1, 0, 0, 0, 3, 0, 'P', 'a', 'd', 0, 0, 0, 0, 2, 0, 0, 0};
    EXPECT_TRUE(std::equal(header.begin(), header.end(), pack.begin()));
    EXPECT_EQ(std::vector<uint8_t>(pack.begin() + 21, pack.begin() + 25), (std::vector<uint8_t>{0xE8, 0x03, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(pack.begin() + 1025, pack.begin() + 1029), (std::vector<uint8_t>{0xB0, 0x04, 0, 0}));
    std::vector<std::vector<uint8_t>> read;
    PresetMetadata head{"x", "x", "x", "x"};
    ASSERT_TRUE(readPack(pack, read, head));
    EXPECT_EQ(read, entries);
    EXPECT_EQ(head.category, "Pad");
    EXPECT_EQ(head.tagText, "");
}

TEST(CategoryPack, IsReadAllOrNothing) {
    const auto good = writeCategoryPack(entriesOfSizes({16, 40}), {"Lead", "", "", ""});
    auto withVersion7 = good;
    withVersion7[4] = 7;
    auto trailing = good;
    trailing.insert(trailing.end(), {1, 2, 3});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
        size_t count;
    } cases[] = {
        {"version 7 reads like 1", withVersion7, true, 2},
        {"bytes after the last entry are ignored", trailing, true, 2},
        {"last entry one byte short", std::vector<uint8_t>(good.begin(), good.end() - 1), false, 0},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 9), false, 0},
        {"no magic", std::vector<uint8_t>(good.begin() + 1, good.end()), false, 0},
        {"an entry under 16 bytes", writeCategoryPack(entriesOfSizes({15}), {}), false, 0},
        {"no entries", writeCategoryPack({}, {}), true, 0},
    };
    for (const Case& c : cases) {
        // Both outputs start with marker values. A refused pack must leave them as they are, and
        // an accepted one must replace the entries: two read entries give a count of 2, not 3.
        std::vector<std::vector<uint8_t>> entries = {{9}};
        PresetMetadata head{"keep", "", "", ""};
        EXPECT_EQ(readPack(c.bytes, entries, head), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(entries.size(), c.count) << c.what;
        } else {
            EXPECT_EQ(entries, (std::vector<std::vector<uint8_t>>{{9}})) << c.what;
            EXPECT_EQ(head.category, "keep") << c.what;
        }
    }
}

TEST(CategoryPack, HoldsAtMost2000Entries) {
    std::vector<std::vector<uint8_t>> entries(2000, std::vector<uint8_t>(16, 1));
    auto pack = writeCategoryPack(entries, {"Big", "", "", ""});
    std::vector<std::vector<uint8_t>> read;
    PresetMetadata head;
    EXPECT_TRUE(readPack(pack, read, head));
    EXPECT_EQ(read.size(), 2000u);
    // The entries have the 16-byte minimum size and the pack of 2000 was accepted, so the one
    // entry more is what makes the reader refuse. It does not return the first 2000.
    entries.push_back(std::vector<uint8_t>(16, 1));
    pack = writeCategoryPack(entries, {"Big", "", "", ""});
    EXPECT_FALSE(readPack(pack, read, head));
}

// Names that clean down to nothing fall back to My presets, a known kind in lower case gets its
// own spelling, and COM1 gets an underscore because Windows reserves it as a device name.
TEST(CategoryNameFromPack, CleansAndSpellsKinds) {
    EXPECT_EQ(categoryNameFromPack(""), "My presets");
    EXPECT_EQ(categoryNameFromPack(" .. "), "My presets");
    EXPECT_EQ(categoryNameFromPack("fx & risers"), "FX & Risers");
    EXPECT_EQ(categoryNameFromPack("bass"), "Bass");
    EXPECT_EQ(categoryNameFromPack("Pads:*"), "Pads");
    EXPECT_EQ(categoryNameFromPack("COM1"), "COM1_");
}

using PresetFiling = ScratchLibrary;

TEST_F(PresetFiling, TheSameBytesTwiceGiveOneFile) {
    const auto preset = presetFileOf("Warm Pad");
    const std::string first = savePresetIntoCategory(preset, "Pad", "");
    EXPECT_EQ(first, at("Pad/Warm Pad.korvalzyn"));
    // A taken name is no clash when the file holds the same bytes: its path is returned and no
    // Warm Pad 2 appears.
    EXPECT_EQ(savePresetIntoCategory(preset, "Pad", ""), first);
    EXPECT_EQ(entries(presets / "Pad"), (std::vector<std::string>{"Warm Pad.korvalzyn"}));
}

TEST_F(PresetFiling, OtherContentsGetTheNextNumber) {
    const auto a = presetFileOf("Lead", "", "", engine::pid::FilterCutoff, 0.1f);
    const auto b = presetFileOf("Lead", "", "", engine::pid::FilterCutoff, 0.2f);
    EXPECT_EQ(savePresetIntoCategory(a, "Lead", ""), at("Lead/Lead.korvalzyn"));
    EXPECT_EQ(savePresetIntoCategory(b, "Lead", ""), at("Lead/Lead 2.korvalzyn"));
    EXPECT_EQ(get(at("Lead/Lead.korvalzyn")), a);
    EXPECT_EQ(get(at("Lead/Lead 2.korvalzyn")), b);
}

TEST_F(PresetFiling, NamesComeFromTheArgumentTheBlobOrPreset) {
    // No name is given here, so the preset's own is used; three dots clean down to nothing and
    // leave the fallback Preset. On the next line a given name wins over the one in the blob.
    EXPECT_EQ(savePresetIntoCategory(presetFileOf("..."), "My presets", ""), at("Preset.korvalzyn"));
    EXPECT_EQ(savePresetIntoCategory(presetFileOf("x"), "My presets", "Given:Name"), at("Given Name.korvalzyn"));
    EXPECT_EQ(savePresetIntoCategory(presetFileOf("nul"), "New Folder", ""), at("New Folder/nul_.korvalzyn"));
    EXPECT_EQ(savePresetIntoCategory(std::vector<uint8_t>(47, 1), "My presets", "short"), "");
}

TEST_F(PresetFiling, ANameThatCannotBeLookedAtCountsAsTaken) {
    // A folder named like the preset holds no bytes: it is taken, never written through.
    fs::create_directories(presets / "Bass" / "Deep.korvalzyn");
    EXPECT_EQ(savePresetIntoCategory(presetFileOf("Deep"), "Bass", ""), at("Bass/Deep 2.korvalzyn"));
    EXPECT_TRUE(fs::is_directory(presets / "Bass" / "Deep.korvalzyn"));
}

TEST_F(PresetFiling, AFileCreatedDuringAnImportSurvives) {
    PresetFiler filer;
    const auto mine = presetFileOf("Pluck", "", "", engine::pid::FilterCutoff, 0.3f);
    const auto theirs = presetFileOf("Pluck", "", "", engine::pid::FilterCutoff, 0.4f);
    const auto other = presetFileOf("Pluck", "", "", engine::pid::FilterCutoff, 0.5f);
    // The filer has seen the name free ...
    EXPECT_EQ(filer.file(mine, "Plucks", ""), at("Plucks/Pluck.korvalzyn"));
    fs::remove(presets / "Plucks" / "Pluck.korvalzyn");
    EXPECT_EQ(savePresetIntoCategory(other, "Plucks", ""), at("Plucks/Pluck.korvalzyn"));
    // ... and someone else writes files under the names it is about to use.
    put(at("Plucks/Pluck 2.korvalzyn"), theirs);
    // Pluck now holds other bytes, so the filer must move on, and Pluck 2 already holds exactly
    // these, so its path is returned without a third file. Relying on what the folder held earlier
    // could overwrite one of them.
    EXPECT_EQ(filer.file(theirs, "Plucks", ""), at("Plucks/Pluck 2.korvalzyn"));
    EXPECT_EQ(get(at("Plucks/Pluck.korvalzyn")), other);
    EXPECT_EQ(get(at("Plucks/Pluck 2.korvalzyn")), theirs);
}

TEST_F(PresetFiling, AFailedWriteGivesNoPathAndNoFile) {
    file_faults::failNext(file_faults::Stage::Flush, 1);
    EXPECT_EQ(savePresetIntoCategory(presetFileOf("Gone"), "Synth", ""), "");
    EXPECT_TRUE(entries(presets / "Synth").empty());
}

TEST_F(PresetFiling, GivesUpAfter999TakenNames) {
    PresetFiler filer;
    // Each preset has its own cutoff, since equal bytes would return an existing path. The files
    // take Same and Same 2 up to Same 999, which leaves no name for the last one.
    for (int i = 0; i < 999; ++i)
        ASSERT_FALSE(filer.file(presetFileOf("Same", "", "", engine::pid::FilterCutoff, i / 1000.0f), "FX", "").empty());
    EXPECT_EQ(filer.file(presetFileOf("Same", "", "", engine::pid::FilterCutoff, 0.9999f), "FX", ""), "");
    EXPECT_EQ(entries(presets / "FX").size(), 999u);
}

TEST_F(PresetFiling, MyPresetsIsThePresetsFolderItself) {
    EXPECT_EQ(savePresetIntoCategory(presetFileOf("Root"), "My presets", ""), at("Root.korvalzyn"));
}
