/*
 * Checks how favourite presets are remembered and how tags are read from a file on disk. A
 * favourite is a line of text made by presetKey(), so one preset has to give the same key each
 * time. readFavouritesFile() has to cope with line ends and blank lines that writeFavouritesFile()
 * would not produce. readPresetFileTags() is held against parsePresetTrailer() run over the whole
 * file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "library/preset_file.h"
#include "library/preset_list.h"
#include "scratch_library.h"
#include "sound_blobs.h"

namespace fs = std::filesystem;

using PresetList = ScratchLibrary;

TEST_F(PresetList, FavouriteKeys) {
    PresetListEntry factory;
    factory.factoryNumber = 1;
    factory.name = "Night Drive";
    EXPECT_EQ(presetKey(factory), "Factory/Night Drive");
    PresetListEntry user;
    // A user preset is known by its path below the presets folder, with forward slashes, so the
    // key does not depend on where Documents is.
    user.path = at("Bass/My bass.korvalzyn");
    EXPECT_EQ(presetKey(user), "Bass/My bass.korvalzyn");
    user.path = at("Root.korvalzyn");
    EXPECT_EQ(presetKey(user), "Root.korvalzyn");
    // The ".." is resolved first, or one file could have two keys.
    user.path = pathToUtf8(presets / "Bass" / ".." / "Lead" / "x.korvalzyn");
    EXPECT_EQ(presetKey(user), "Lead/x.korvalzyn");
    EXPECT_EQ(favouritesPath(), at("Favourites.txt"));
}

TEST_F(PresetList, FavouritesFileLines) {
    const std::string path = favouritesPath();
    {
        std::ofstream f(pathFromUtf8(path), std::ios::binary);
        // Each line loses a single \r, empty lines are skipped, blanks are kept, and the last line
        // needs no line end.
        f << "Factory/Night Drive\r\n\n\r\n  spaced  \nBass/a.korvalzyn\r\r\nlast";
    }
    EXPECT_EQ(readFavouritesFile(path),
              (std::vector<std::string>{"Factory/Night Drive", "  spaced  ", "Bass/a.korvalzyn\r", "last"}));
    {
        std::ofstream f(pathFromUtf8(path), std::ios::binary);
        for (int i = 0; i < 6000; ++i) f << "\n" << "k" << i << "\n";
    }
    const auto keys = readFavouritesFile(path);
    ASSERT_EQ(keys.size(), 5000u);
    // The limit counts keys, not lines: with the blank lines counted, the last key would be k2499.
    EXPECT_EQ(keys.back(), "k4999");
    EXPECT_TRUE(readFavouritesFile(at("missing.txt")).empty());
    ASSERT_TRUE(writeFavouritesFile(path, {"a", "b/c.korvalzyn"}));
    EXPECT_EQ(get(path), (std::vector<uint8_t>{'a', '\n', 'b', '/', 'c', '.', 'k', 'o', 'r', 'v', 'a', 'l', 'z', 'y', 'n', '\n'}));
}

TEST_F(PresetList, TrailerTagsMatchTheWholeFileRead) {
    std::mt19937 random(11);
    const auto good = presetFileOf("Tagged", "Pad", "Pad, Ambient, Sequence");
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> file = good;
        // Damage the end of the file in ways that move or break the trailer.
        const int what = random() % 5;
        // 0 cuts up to 39 bytes, 1 overwrites one of the last 40, 2 pushes up to 29 bytes in
        // before the length field, 3 writes a false length, and 4 leaves the file whole.
        if (what == 0) file.resize(file.size() - random() % 40);
        if (what == 1) file[file.size() - 1 - random() % 40] = static_cast<uint8_t>(random());
        if (what == 2) file.insert(file.end() - 8, random() % 30, 'z');
        if (what == 3) {
            const uint32_t length = random() % 6000;
            for (int i = 0; i < 4; ++i) file[file.size() - 8 + i] = static_cast<uint8_t>(length >> (8 * i));
        }
        const std::string path = at("f.korvalzyn");
        put(path, file);
        PresetMetadata m;
        const auto whole = get(path);
        // A refused trailer leaves tagText empty, so both sides then give default tags.
        parsePresetTrailer(whole.data(), whole.size(), m);
        EXPECT_EQ(readPresetFileTags(path), parsePresetTags(m.tagText)) << round;
    }
    EXPECT_EQ(readPresetFileTags(at("missing.korvalzyn")), PresetTags());
}
