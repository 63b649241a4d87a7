/*
 * Checks the list behind the preset browser, the starred favourites and the way a factory row
 * reaches the host, with a panel over a scratch presets folder. The list tests write files, call
 * rebuildPresetList() and compare the rows and collection names with the folders. The favourites
 * test goes through toggleFavourite() and reads the file back from disk. The parameter test sets
 * engine values directly, applies a row and reads the edit calls from the host's log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/params.h"
#include "library/factory_presets.h"
#include "library/file_faults.h"
#include "library/preset_list.h"
#include "library_panel.h"
#include "platform/memory/memory_services.h"
#include "sound_blobs.h"

namespace fs = std::filesystem;

namespace {

class BrowserList : public LibraryPanel {
protected:
    void SetUp() override {
        memory_services::reset();
        LibraryPanel::SetUp();
    }
    void TearDown() override {
        LibraryPanel::TearDown();
        memory_services::reset();
    }
};

}  // namespace

TEST_F(BrowserList, AnEmptyLibraryListsTheFactoryPresets) {
    panel->rebuildPresetList();
    // With no user files the list holds the factory rows alone, at 0 to 660, so user rows begin at
    // 661 in the next test.
    ASSERT_EQ(panel->presetList.size(), 661u);
    EXPECT_EQ(panel->collectionNames, (std::vector<std::string>{"All", "Factory", "My presets"}));
    const PresetListEntry& first = panel->presetList[0];
    // Factory numbers count from 1 and also index the tag table; 0 marks the row of a user file.
    EXPECT_EQ(first.factoryNumber, 1);
    EXPECT_EQ(first.name, "Night Drive");
    EXPECT_EQ(first.path, "");
    EXPECT_EQ(first.collection, 1);
    EXPECT_EQ(first.tags, factoryTagTable()[1]);
    EXPECT_EQ(panel->presetList.back().name, "Alarm Pulse");
}

TEST_F(BrowserList, CategoriesBecomeCollections) {
    put(at("Root.korvalzyn"), presetFileOf("r", "", "Lead, Trance"));
    put(at("bass/Low.korvalzyn"), presetFileOf("l"));
    put(at("bass/Tagged.korvalzyn"), presetFileOf("t", "", "Pad"));
    put(at("Ambient/Wide.korvalzyn"), presetFileOf("w", "", "Sequence"));
    put(at("my presets/Other.korvalzyn"), soundBlob("o"));
    put(at("Zebra/broken.korvalzyn"), {1, 2, 3});
    // 5 is the index Zebra gets in this rebuild, so the choice stays valid here and falls back to
    // 0, All, once Zebra is removed.
    panel->collection = 5;
    panel->rebuildPresetList();
    // The bass folder adds no collection, and its files are listed under 2, My presets. The folder
    // "my presets" does get one of its own, at index 4.
    EXPECT_EQ(panel->collectionNames,
              (std::vector<std::string>{"All", "Factory", "My presets", "Ambient", "my presets", "Zebra"}));
    ASSERT_EQ(panel->presetList.size(), 661u + 6);
    std::vector<std::pair<std::string, int32_t>> users;
    for (size_t i = 661; i < panel->presetList.size(); ++i) {
        const PresetListEntry& e = panel->presetList[i];
        EXPECT_EQ(e.factoryNumber, 0);
        users.push_back({e.name, e.collection});
    }
    // Rows in the root come first, then the folders in order without regard to case: Ambient,
    // bass, my presets, Zebra. The three bytes of broken are enough for a row, as listing does not
    // require a valid preset.
    EXPECT_EQ(users, (std::vector<std::pair<std::string, int32_t>>{
                         {"Root", 2}, {"Wide", 3}, {"Low", 2}, {"Tagged", 2}, {"Other", 4}, {"broken", 5}}));
    // Lead is kind 2 and Trance is bit 0 of the second field; -1 stands for a tag that is not
    // given. Sequence alone sets just the last flag.
    EXPECT_EQ(panel->presetList[661].tags, (PresetTags{2, 1u, -1, false}));
    EXPECT_EQ(panel->presetList[662].tags, (PresetTags{-1, 0, -1, true}));
    EXPECT_EQ(panel->presetList[663].tags.kind, 0);  // a "bass" folder gives the kind
    EXPECT_EQ(panel->presetList[664].tags.kind, 3);  // its own tag wins
    EXPECT_EQ(panel->presetList[666].tags, PresetTags());
    EXPECT_EQ(panel->collection, 5);
    fs::remove_all(presets / "Zebra");
    panel->rebuildPresetList();
    EXPECT_EQ(panel->collectionNames.size(), 5u);
    EXPECT_EQ(panel->collection, 0);
}

TEST_F(BrowserList, StarringRewritesTheFavouritesFile) {
    PresetListEntry night;
    night.factoryNumber = 1;
    night.name = "Night Drive";
    PresetListEntry mine;
    mine.path = at("Bass/My bass.korvalzyn");
    PresetListEntry acid;
    acid.factoryNumber = 2;
    acid.name = "Acid Wire";
    // A factory preset is stored as "Factory/" and its name, a user file by its path below the
    // presets folder, extension included. Lines keep the order of starring, and a second toggle
    // removes the line.
    panel->toggleFavourite(night);
    panel->toggleFavourite(mine);
    panel->toggleFavourite(acid);
    const std::string text = "Factory/Night Drive\nBass/My bass.korvalzyn\nFactory/Acid Wire\n";
    EXPECT_EQ(get(favouritesPath()), std::vector<uint8_t>(text.begin(), text.end()));
    panel->toggleFavourite(mine);
    const std::string after = "Factory/Night Drive\nFactory/Acid Wire\n";
    EXPECT_EQ(get(favouritesPath()), std::vector<uint8_t>(after.begin(), after.end()));
    EXPECT_EQ(panel->favourites, (std::vector<std::string>{"Factory/Night Drive", "Factory/Acid Wire"}));
    // Emptying the copy in memory first shows that the file alone can restore it.
    panel->favourites.clear();
    panel->loadFavourites();
    EXPECT_EQ(panel->favourites, (std::vector<std::string>{"Factory/Night Drive", "Factory/Acid Wire"}));
    // A failed rewrite keeps every favourite the file held.
    file_faults::failNext(file_faults::Stage::Flush, 1);
    panel->toggleFavourite(night);
    EXPECT_EQ(get(favouritesPath()), std::vector<uint8_t>(after.begin(), after.end()));
    // The failed write leaves no partial file beside the old one.
    EXPECT_EQ(entries(presets), (std::vector<std::string>{"Favourites.txt"}));
}

TEST_F(BrowserList, FactoryRowsGoThroughTheEditBracket) {
    // Row 0: every parameter back at its default, Master Volume at 0 dB.
    synth().params[engine::pid::FilterCutoff].store(0.1f);
    synth().params[engine::pid::MasterVolume].store(0.2f);
    synth().params[engine::pid::ModWheelTarget].store(0.9f);
    applyFactoryParameters(0, *panel);
    // Only values that differ are sent, each as begin, perform, end: here 17, then 65. The 0.9 in
    // ModWheelTarget is neither sent nor overwritten.
    const std::string cutoff = "performEdit 17 " + formatGeneral(engine::defaultNormalized(engine::pid::FilterCutoff));
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"beginEdit 17", cutoff, "endEdit 17", "beginEdit 65",
                                                   "performEdit 65 0.75", "endEdit 65"}));
    EXPECT_EQ(synth().params[engine::pid::MasterVolume].load(), 0.75f);
    EXPECT_EQ(synth().params[engine::pid::ModWheelTarget].load(), 0.9f);
    applyFactoryParameters(0, *panel);
    EXPECT_TRUE(takeLog().empty());
    // A NaN in the engine counts as a change.
    synth().params[engine::pid::Glide].store(std::nanf(""));
    applyFactoryParameters(0, *panel);
    // Three lines are the bracket of a single parameter, so nothing but Glide was sent.
    EXPECT_EQ(takeLog().size(), 3u);
    // Row 100 sends its settings in index order, never 184.
    applyFactoryParameters(100, *panel);
    const auto log = takeLog();
    int last = -1;
    for (const std::string& line : log) {
        // rfind from position 0 tests for a prefix. It is 10 characters long, so the number starts
        // there: "beginEdit 17" gives 17.
        if (line.rfind("beginEdit ", 0) != 0) continue;
        const int p = std::stoi(line.substr(10));
        // Strictly greater also rules out sending the same parameter twice.
        EXPECT_GT(p, last);
        EXPECT_NE(p, 184);
        last = p;
    }
    float values[engine::kParamCount];
    factoryParameterValues(100, values);
    for (int i = 0; i < 184; ++i) EXPECT_EQ(synth().params[i].load(), values[i]) << i;
}
