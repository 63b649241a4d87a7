// The preset browser through the driver, over a scratch Documents folder: the
// order, the filter groups and their counts, the search, the row window, hearing
// rows with the keys and Escape back to the sound and undo history from before.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "panel/preset_browser.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

std::string soundName(engine::Synth& s) { return std::string(s.name, strnlen(s.name, sizeof s.name)); }

// A fresh Documents folder per test, named with the process id so parallel runs
// never share one.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        documents = fs::temp_directory_path() /
                    ("kz-browser-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(documents);
        fs::create_directories(documents);
        presets = documents / "KorvalZYN" / "Presets";
        fs::create_directories(presets);
    }
    void TearDown() override {
        driver.reset();
        std::error_code ec;
        fs::remove_all(documents, ec);
    }
    PanelDriver& open(FakeHostKind kind = FakeHostKind::Plugin) {
        PanelDriverOptions options;
        options.kind = kind;
        options.documents = pathToUtf8(documents);
        driver = std::make_unique<PanelDriver>(options);
        return *driver;
    }
    // A preset file whose sound differs from Init in Filter Cutoff.
    std::string writePreset(const std::string& category, const std::string& name, const std::string& tagText,
                            float cutoff = 0.3f) {
        engine::Synth synth;
        synth.params[engine::pid::FilterCutoff].store(cutoff);
        const fs::path folder = category.empty() ? presets : presets / category;
        fs::create_directories(folder);
        const std::string path = pathToUtf8(folder / (name + ".korvalzyn"));
        const PresetMetadata metadata{category.empty() ? "My presets" : category, "", "", tagText};
        EXPECT_TRUE(writeFileBytes(path, buildPresetFile(engine::Synth::writeState(synth), metadata)));
        return path;
    }
    std::vector<std::string> rowNames(PanelImpl& p) {
        std::vector<std::string> names;
        for (int32_t row : p.filteredRows) names.push_back(p.presetList[static_cast<size_t>(row)].name);
        return names;
    }
    int32_t rowOf(PanelImpl& p, const std::string& name) {
        for (size_t j = 0; j < p.filteredRows.size(); ++j)
            if (p.presetList[static_cast<size_t>(p.filteredRows[j])].name == name) return static_cast<int32_t>(j);
        return -1;
    }
    // A Filter Cutoff change with its own undo step, as a drag would make.
    void editCutoff(PanelImpl& p, float value) {
        p.pushUndo();
        p.host->beginEdit(engine::pid::FilterCutoff);
        p.sendParamToHost(engine::pid::FilterCutoff, value);
        p.host->endEdit(engine::pid::FilterCutoff);
    }

    fs::path documents, presets;
    std::unique_ptr<PanelDriver> driver;
};

TEST_F(BrowserTest, OrderIsByRoleThenNameWithEntriesWithoutARoleLast) {
    writePreset("Bass", "aaa first bass", "");          // the folder gives it the role
    writePreset("", "Zero role", "");                   // no role at all
    writePreset("", "aaa lead", "Lead");
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    ASSERT_EQ(p.filteredRows.size(), 661u + 3u);
    const std::vector<std::string> names = rowNames(p);
    EXPECT_EQ(names.front(), "aaa first bass");
    EXPECT_EQ(names.back(), "Zero role");
    // Roles in kind order, names ignoring ASCII case within one role.
    int32_t lastKind = -1;
    for (size_t j = 1; j + 1 < p.filteredRows.size(); ++j) {
        const PresetListEntry& a = p.presetList[static_cast<size_t>(p.filteredRows[j - 1])];
        const PresetListEntry& b = p.presetList[static_cast<size_t>(p.filteredRows[j])];
        ASSERT_GE(b.tags.kind, a.tags.kind) << a.name << " / " << b.name;
        ASSERT_FALSE(comparePresets(b, a)) << a.name << " / " << b.name;
        lastKind = b.tags.kind;
    }
    EXPECT_EQ(lastKind, kSoundFx);
    const int32_t lead = rowOf(p, "aaa lead");
    ASSERT_GT(lead, 0);
    EXPECT_EQ(p.presetList[static_cast<size_t>(p.filteredRows[static_cast<size_t>(lead - 1)])].tags.kind, kSoundSynth);
}

TEST(PresetFilterRules, OrWithinAGroupAndAcrossGroups) {
    PresetTags bassTrance;
    bassTrance.kind = kSoundBass;
    bassTrance.styles = 1u << 3;
    PresetTags leadHouse;
    leadHouse.kind = kSoundLead;
    leadHouse.styles = 1u << 5;
    leadHouse.soundsLike = 2;
    leadHouse.isSequence = true;
    PresetTags none;
    struct Case {
        uint32_t roles, styles, soundsLike;
        int32_t played;
        bool favouritesOnly;
        const char* search;
        bool bass, lead, untagged;
    } cases[] = {
        {0, 0, 0, 0, false, "", true, true, true},
        {1u << kSoundBass | 1u << kSoundLead, 0, 0, 0, false, "", true, true, false},  // either role
        {0, 1u << 3 | 1u << 5, 0, 0, false, "", true, true, false},                    // either style
        {1u << kSoundBass, 1u << 5, 0, 0, false, "", false, false, false},             // role and style
        {1u << kSoundLead, 1u << 5, 0, 0, false, "", false, true, false},
        {0, 0, 1u << 2, 0, false, "", false, true, false},
        {0, 0, 0, 1, false, "", true, false, true},  // played only
        {0, 0, 0, 2, false, "", false, true, false}, // sequences only
        {0, 0, 0, 0, true, "", true, false, false},  // only the bass is a favourite below
        {0, 0, 0, 0, false, "  DEEP   one ", true, false, true},
        {0, 0, 0, 0, false, "deep two", false, true, false},
        {0, 0, 0, 0, false, "deep lead", false, true, false},  // "lead" only in the tag text
    };
    for (const Case& c : cases) {
        PresetFilter f;
        f.roleMask = c.roles;
        f.styleMask = c.styles;
        f.soundsLikeMask = c.soundsLike;
        f.played = c.played;
        f.favouritesOnly = c.favouritesOnly;
        f.search = c.search;
        EXPECT_EQ(presetMatchesFilter("Deep One", bassTrance, true, f, -1), c.bass) << c.search << c.roles;
        EXPECT_EQ(presetMatchesFilter("Deep Two", leadHouse, false, f, -1), c.lead) << c.search << c.roles;
        EXPECT_EQ(presetMatchesFilter("Deep One", none, false, f, -1), c.untagged) << c.search << c.roles;
    }
    // Leaving a group out of the test ignores only that group.
    PresetFilter f;
    f.roleMask = 1u << kSoundPad;
    f.styleMask = 1u << 3;
    EXPECT_FALSE(presetMatchesFilter("x", bassTrance, false, f, -1));
    EXPECT_TRUE(presetMatchesFilter("x", bassTrance, false, f, 0));
    EXPECT_FALSE(presetMatchesFilter("x", bassTrance, false, f, 1));
}

TEST(PresetFilterRules, SearchWordsAreFoundInTheTagText) {
    PresetTags tags;
    tags.kind = kSoundPad;
    tags.styles = 1u << 3;
    const std::string tagText = formatPresetTags(tags);
    PresetFilter f;
    // A style word of the tags, in upper case, with the name holding the other word.
    std::string style = kStyleNames[3];
    for (char& c : style) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    f.search = "dark " + style;
    EXPECT_TRUE(presetMatchesFilter("Dark Cloud", tags, false, f, -1)) << tagText;
    f.search = "pad DARK";
    EXPECT_TRUE(presetMatchesFilter("dark cloud", tags, false, f, -1));
    f.search = "pad bright";
    EXPECT_FALSE(presetMatchesFilter("dark cloud", tags, false, f, -1));
    // Only ASCII letters fold: an accented capital stays itself.
    f.search = "\xc3\xa9t\xc3\xa9";
    EXPECT_TRUE(presetMatchesFilter("\xc3\xa9t\xc3\xa9 Pad", tags, false, f, -1));
    EXPECT_FALSE(presetMatchesFilter("\xc3\x89t\xc3\x89 Pad", tags, false, f, -1));
}

TEST_F(BrowserTest, TagCountsIgnoreTheirOwnGroupAndFollowTheOthers) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    const std::vector<int32_t> before(p.tagCounts, p.tagCounts + 6);
    int32_t total = 0;
    for (int32_t k = 0; k < 6; ++k) total += before[static_cast<size_t>(k)];
    EXPECT_EQ(total, 661);
    // Ticking roles narrows the list, never the role counts.
    p.filter.roleMask = 1u << kSoundBass | 1u << kSoundPad;
    p.refilterPresets();
    EXPECT_EQ(std::vector<int32_t>(p.tagCounts, p.tagCounts + 6), before);
    EXPECT_EQ(static_cast<int32_t>(p.filteredRows.size()), before[kSoundBass] + before[kSoundPad]);
    // Style counts follow the roles ticked.
    int32_t styleHits = 0;
    for (int32_t row : p.filteredRows) styleHits += __builtin_popcount(p.presetList[static_cast<size_t>(row)].tags.styles);
    int32_t styleCounted = 0;
    for (int32_t b = 0; b < 16; ++b) styleCounted += p.tagCounts[32 + b];
    EXPECT_EQ(styleCounted, styleHits);
    // The played filter and the search move the role counts.
    p.filter.roleMask = 0;
    p.filter.played = 2;
    p.refilterPresets();
    int32_t sequences = 0;
    for (int32_t k = 0; k < 6; ++k) sequences += p.tagCounts[k];
    EXPECT_EQ(sequences, static_cast<int32_t>(p.filteredRows.size()));
    EXPECT_LT(sequences, 661);
    p.filter.played = 0;
    p.filter.search = "zzzz no such word";
    p.refilterPresets();
    for (int32_t k = 0; k < 96; ++k) EXPECT_EQ(p.tagCounts[k], 0) << k;
    EXPECT_TRUE(p.filteredRows.empty());
    EXPECT_EQ(p.currentRow, -1);
}

TEST_F(BrowserTest, SearchFollowsTheSearchBoxAndTheWindowStaysInRange) {
    for (int i = 0; i < 30; ++i) writePreset("Thirty", "Take " + std::to_string(100 + i), "Pad");
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    ASSERT_TRUE(d.window().searchOpen);
    EXPECT_EQ(d.window().searchRect.x, 292);
    ASSERT_TRUE(d.search(L"take 1"));
    EXPECT_EQ(p.filter.search, "take 1");
    EXPECT_EQ(p.filteredRows.size(), 30u);
    p.scrollRow = 100;
    p.refilterPresets();
    EXPECT_EQ(p.scrollRow, 16);
    ASSERT_TRUE(d.search(L"take 12"));
    EXPECT_EQ(p.filteredRows.size(), 11u);  // Take 112 and Take 120..129
    EXPECT_EQ(p.scrollRow, 0);
    // The search survives closing and opening again.
    d.browserKey(3);
    EXPECT_FALSE(d.window().searchOpen);
    p.openPresetBrowser();
    EXPECT_EQ(d.window().searchText, L"take 12");
    EXPECT_EQ(p.filteredRows.size(), 11u);
}

TEST_F(BrowserTest, DownFiveTimesThenEscapeRestoresSoundNamePathAndUndo) {
    const std::string own = writePreset("", "My own", "Bass", 0.77f);
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.loadPresetFile(own);
    editCutoff(p, 0.61f);
    const std::vector<std::vector<uint8_t>> undoBefore = p.undoStack;
    const std::vector<uint8_t> stateBefore = engine::Synth::writeState(d.synth());
    p.redoStack.push_back(stateBefore);
    p.openPresetBrowser();
    for (int i = 0; i < 5; ++i) d.browserKey(2);
    EXPECT_EQ(p.undoStack.size(), undoBefore.size() + 1);
    EXPECT_TRUE(p.redoStack.empty());
    EXPECT_NE(soundName(d.synth()), "My own");
    d.takeHostLog();
    d.browserKey(4);
    EXPECT_EQ(p.page, p.homePage);
    EXPECT_FALSE(d.window().searchOpen);
    EXPECT_EQ(engine::Synth::writeState(d.synth()), stateBefore);
    EXPECT_EQ(soundName(d.synth()), "My own");
    EXPECT_EQ(p.currentPresetPath, own);
    EXPECT_EQ(p.undoStack, undoBefore);
    // Every parameter Escape changed back went to the host.
    const std::vector<std::string> log = d.takeHostLog();
    EXPECT_NE(std::find(log.begin(), log.end(), "beginEdit 17"), log.end());
    EXPECT_EQ(d.failure(), "");
}

// With a full history the first load pushes out the oldest step; Escape brings
// it back, so the history is the one from before the browser opened.
TEST_F(BrowserTest, EscapeWithAFullHistoryGivesBackTheOldestStep) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    for (int i = 0; i < 100; ++i) editCutoff(p, 0.2f + 0.005f * static_cast<float>(i));
    const std::vector<std::vector<uint8_t>> undoBefore = p.undoStack;
    ASSERT_EQ(undoBefore.size(), 100u);
    p.openPresetBrowser();
    d.browserKey(2);
    d.browserKey(2);
    EXPECT_EQ(p.undoStack.size(), 100u);
    d.browserKey(4);
    EXPECT_TRUE(p.undoStack == undoBefore);
    // The same after an Undo while browsing and a further row heard.
    p.openPresetBrowser();
    d.browserKey(2);
    p.runButton(4);
    EXPECT_EQ(p.undoStack.size(), 99u);
    d.browserKey(2);
    d.browserKey(4);
    EXPECT_TRUE(p.undoStack == undoBefore);
    EXPECT_EQ(d.failure(), "");
}

TEST_F(BrowserTest, ClickThenEnterLeavesOneUndoStepBack) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    editCutoff(p, 0.2f);
    const std::vector<uint8_t> before = engine::Synth::writeState(d.synth());
    const size_t depth = p.undoStack.size();
    p.openPresetBrowser();
    DesignPoint row;
    std::string error;
    ASSERT_TRUE(d.locate("row:" + p.presetList[static_cast<size_t>(p.filteredRows[3])].name, row, error)) << error;
    d.click(row.x, row.y);
    EXPECT_EQ(p.currentRow, 3);
    ASSERT_TRUE(d.locate("row:" + p.presetList[static_cast<size_t>(p.filteredRows[5])].name, row, error)) << error;
    d.click(row.x, row.y);
    EXPECT_EQ(p.currentRow, 5);
    EXPECT_EQ(p.page, kPageBrowser);
    d.browserKey(3);
    EXPECT_NE(p.page, kPageBrowser);
    ASSERT_EQ(p.undoStack.size(), depth + 1);
    p.runButton(4);
    EXPECT_EQ(engine::Synth::writeState(d.synth()), before);
    EXPECT_EQ(d.failure(), "");
}

TEST_F(BrowserTest, DoubleClickOnARowLoadsItAndCloses) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    const std::string name = p.presetList[static_cast<size_t>(p.filteredRows[2])].name;
    DesignPoint row;
    std::string error;
    ASSERT_TRUE(d.locate("row:" + name, row, error)) << error;
    d.doubleClick(row.x, row.y);
    EXPECT_EQ(soundName(d.synth()), name);
    EXPECT_EQ(p.page, p.homePage);
    EXPECT_EQ(p.undoStack.size(), 1u);
}

// Undo while browsing takes the first load's step off the stack: Escape then
// leaves the stack as it is instead of dropping an older step (or popping an
// empty stack).
TEST_F(BrowserTest, UndoWhileBrowsingThenEscapeKeepsTheOlderSteps) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    // Empty history: open, hear a row, undo it, Escape.
    p.openPresetBrowser();
    d.browserKey(2);
    ASSERT_EQ(p.undoStack.size(), 1u);
    p.runButton(4);
    EXPECT_TRUE(p.undoStack.empty());
    d.browserKey(4);
    EXPECT_TRUE(p.undoStack.empty());
    EXPECT_EQ(soundName(d.synth()), "Init");

    // Two older steps survive an Undo and a further row loaded after it.
    editCutoff(p, 0.1f);
    editCutoff(p, 0.9f);
    const std::vector<std::vector<uint8_t>> older = p.undoStack;
    const std::vector<uint8_t> sound = engine::Synth::writeState(d.synth());
    p.openPresetBrowser();
    d.browserKey(2);
    d.browserKey(2);
    p.runButton(4);  // back to the sound before the browser, the step gone
    EXPECT_EQ(p.undoStack, older);
    d.browserKey(2);  // a new first step
    EXPECT_EQ(p.undoStack.size(), older.size() + 1);
    d.browserKey(2);
    EXPECT_EQ(p.undoStack.size(), older.size() + 1);
    d.browserKey(4);
    EXPECT_EQ(p.undoStack, older);
    EXPECT_EQ(engine::Synth::writeState(d.synth()), sound);
    EXPECT_EQ(d.failure(), "");
}

// A first row whose file is refused pushes nothing; the next row then makes the
// one step back to the sound from before the browser.
TEST_F(BrowserTest, ARefusedFirstRowLeavesTheNextLoadItsUndoStep) {
    const fs::path broken = presets / "Bass" / "!!! broken.korvalzyn";
    fs::create_directories(broken.parent_path());
    {
        const std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'a', ' ', 'p', 'r', 'e', 's', 'e', 't'};
        ASSERT_TRUE(writeFileBytes(pathToUtf8(broken), junk));
    }
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    editCutoff(p, 0.4f);
    const std::vector<uint8_t> before = engine::Synth::writeState(d.synth());
    const std::vector<std::vector<uint8_t>> older = p.undoStack;
    p.openPresetBrowser();
    ASSERT_EQ(p.presetList[static_cast<size_t>(p.filteredRows[0])].name, "!!! broken");
    d.browserKey(2);  // row 0: refused
    EXPECT_EQ(d.window().messages.size(), 1u);
    EXPECT_EQ(p.currentRow, 0);
    EXPECT_EQ(p.undoStack, older);
    EXPECT_EQ(engine::Synth::writeState(d.synth()), before);
    d.browserKey(2);  // row 1 loads
    EXPECT_EQ(p.currentRow, 1);
    ASSERT_EQ(p.undoStack.size(), older.size() + 1);
    d.browserKey(3);
    p.runButton(4);
    EXPECT_EQ(engine::Synth::writeState(d.synth()), before);
    EXPECT_EQ(p.undoStack, older);
}

TEST_F(BrowserTest, BrowserKeysWaitWhileAKnobIsHeld) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    DesignPoint knob;
    std::string error;
    ASSERT_TRUE(d.locate("Master Volume", knob, error)) << error;
    d.pressAt(knob);
    d.moveBy(0, -10);
    ASSERT_GE(p.pressedControl, 0);
    d.browserKey(2);
    d.browserKey(4);
    EXPECT_EQ(p.page, kPageBrowser);
    EXPECT_EQ(p.currentRow, -1);
    EXPECT_EQ(soundName(d.synth()), "Init");
    d.release();
    d.browserKey(2);
    EXPECT_EQ(p.currentRow, 0);
    EXPECT_EQ(d.failure(), "");
}

TEST_F(BrowserTest, ArrowKeysClampAndStartFromEitherEnd) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    const int32_t rows = static_cast<int32_t>(p.filteredRows.size());
    d.browserKey(1);  // Up with no current row: the last row
    EXPECT_EQ(p.currentRow, rows - 1);
    EXPECT_EQ(p.scrollRow, rows - 14);
    d.browserKey(2);  // Down on the last row stays
    EXPECT_EQ(p.currentRow, rows - 1);
    d.browserKey(5);
    EXPECT_EQ(p.currentRow, rows - 15);
    d.browserKey(6);
    d.browserKey(6);
    EXPECT_EQ(p.currentRow, rows - 1);
    for (int i = 0; i < 60; ++i) d.browserKey(5);
    EXPECT_EQ(p.currentRow, 0);
    EXPECT_EQ(p.scrollRow, 0);
    EXPECT_EQ(p.undoStack.size(), 1u);
    // Keys reach the model only while the browser is shown.
    d.browserKey(3);
    d.browserKey(2);
    EXPECT_EQ(p.currentRow, 0);
}

TEST_F(BrowserTest, ClicksToggleTagsAndStars) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    d.click(100, 166 + 22 * kSoundPad + 5);  // ROLE row Pad
    EXPECT_EQ(p.filter.roleMask, 1u << kSoundPad);
    for (int32_t row : p.filteredRows) EXPECT_EQ(p.presetList[static_cast<size_t>(row)].tags.kind, kSoundPad);
    d.click(330, 166 + 22 * 2 + 5);  // STYLE second column, bit 10
    EXPECT_EQ(p.filter.styleMask, 1u << 10);
    d.click(330, 166 + 22 * 2 + 21);  // in the gap between two tag rows: nothing
    EXPECT_EQ(p.filter.styleMask, 1u << 10);
    d.click(330, 166 + 22 * 2 + 5);
    d.click(500, 166 + 22 * 9 + 1);  // SOUNDS LIKE word 9
    EXPECT_EQ(p.filter.soundsLikeMask, 1u << 9);
    d.click(500, 166 + 22 * 9 + 1);
    d.click(100, 166 + 22 * kSoundPad + 5);
    EXPECT_EQ(p.filteredRows.size(), 661u);
    // The star of the third row shown.
    const PresetListEntry third = p.presetList[static_cast<size_t>(p.filteredRows[2])];
    d.click(640, 166 + 22 * 2 + 11);
    EXPECT_TRUE(p.isFavourite(third));
    EXPECT_EQ(p.favourites, std::vector<std::string>{"Factory/" + third.name});
    EXPECT_EQ(p.currentRow, -1);
    // Favourites only, then the star again: the list empties.
    p.filter.favouritesOnly = true;
    p.refilterPresets();
    ASSERT_EQ(p.filteredRows.size(), 1u);
    d.click(640, 166 + 11);
    EXPECT_TRUE(p.filteredRows.empty());
    EXPECT_EQ(d.failure(), "");
}

TEST_F(BrowserTest, FavouritesOnlyFindsUserFilesByTheirKey) {
    writePreset("Bass", "Starred", "");
    writePreset("", "Root file", "Pad");
    writePreset("Live", "Plain", "Lead");
    {
        const std::string keys = "Bass/Starred.korvalzyn\nRoot file.korvalzyn\r\nFactory/Night Drive\n";
        ASSERT_TRUE(writeFileBytes(pathToUtf8(presets / "Favourites.txt"), std::vector<uint8_t>(keys.begin(), keys.end())));
    }
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.filter.favouritesOnly = true;
    p.openPresetBrowser();
    EXPECT_EQ(rowNames(p), (std::vector<std::string>{"Night Drive", "Starred", "Root file"}));
    // Its tags and name come back with Escape, as the sound does.
    PresetTags before;
    before.kind = kSoundPlucks;
    p.currentTags = before;
    p.closeOverlayPage();
    p.openPresetBrowser();
    d.browserKey(2);
    EXPECT_EQ(p.currentTags.kind, kSoundBass);
    d.browserKey(4);
    EXPECT_EQ(p.currentTags, before);
}

TEST_F(BrowserTest, PreviousAndNextStepTheFilteredListAndWrap) {
    writePreset("Thirty", "One", "Pad");
    writePreset("Thirty", "Two", "Pad");
    writePreset("Thirty", "Three", "Pad");
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    // No filter: the caller steps through the factory rows.
    EXPECT_FALSE(p.stepPreset(1));
    p.selectFactoryPreset(-1);
    EXPECT_EQ(soundName(d.synth()), kFactoryPresets[661].name);
    EXPECT_EQ(p.factoryPresetIndex(), 661);
    p.selectFactoryPreset(662);
    EXPECT_EQ(soundName(d.synth()), "Init");
    EXPECT_EQ(p.factoryPresetIndex(), 0);
    // A collection chosen in the browser steers the buttons even once it is closed.
    p.openPresetBrowser();
    p.collection = 3;
    p.refilterPresets();
    ASSERT_EQ(rowNames(p), (std::vector<std::string>{"One", "Three", "Two"}));
    p.closeOverlayPage();
    EXPECT_TRUE(p.stepPreset(-1));
    EXPECT_EQ(soundName(d.synth()), "Two");
    EXPECT_TRUE(p.stepPreset(1));
    EXPECT_EQ(soundName(d.synth()), "One");
    EXPECT_TRUE(p.stepPreset(-1));
    EXPECT_EQ(soundName(d.synth()), "Two");
    EXPECT_EQ(p.currentRow, 2);
    // A factory row loaded after a user file is found as the current row.
    p.collection = 0;
    p.filter.search = "night drive";
    p.refilterPresets();
    p.selectFactoryPreset(factoryRowByName("Night Drive"));
    EXPECT_TRUE(p.currentPresetPath.empty());
    p.refilterPresets();
    EXPECT_EQ(p.currentRow, rowOf(p, "Night Drive"));
    EXPECT_GE(p.currentRow, 0);
}

}  // namespace

namespace {

// The search as the rule reads: every word in the lower-cased name or tag text.
bool searchByText(const std::string& name, const PresetTags& tags, const std::string& word) {
    auto lower = [](std::string t) {
        for (char& c : t)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return t;
    };
    const std::string w = lower(word);
    return lower(name).find(w) != std::string::npos || lower(formatPresetTags(tags)).find(w) != std::string::npos;
}

}  // namespace

// Seeded: words cut from tag texts (commas and "&" included) are found exactly
// when the tag text holds them.
TEST(PresetFilterRules, SearchAgreesWithTheTagTextForAnyWord) {
    uint32_t seed = 2024;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    int32_t found = 0;
    for (int i = 0; i < 4000; ++i) {
        PresetTags tags;
        tags.kind = static_cast<int32_t>(next() % 7) - 1;
        tags.styles = next() & next() & 0xffffu;
        tags.soundsLike = static_cast<int32_t>(next() % 11) - 1;
        tags.isSequence = next() % 3 == 0;
        // A word from another set's text, cut at random and split at its blanks.
        PresetTags other;
        other.kind = static_cast<int32_t>(next() % 6);
        other.styles = next() & 0xffffu;
        other.soundsLike = static_cast<int32_t>(next() % 10);
        other.isSequence = true;
        const std::string source = formatPresetTags(other);
        const size_t from = next() % source.size();
        std::string word = source.substr(from, 1 + next() % 6);
        word = word.substr(0, word.find(' '));
        if (word.empty()) word = ",";
        if (next() % 2) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        PresetFilter f;
        f.search = " " + word + "  ";
        const bool expected = searchByText("x", tags, word);
        ASSERT_EQ(presetMatchesFilter("x", tags, false, f, -1), expected) << "word \"" << word << "\" in \"" << formatPresetTags(tags) << "\"";
        found += expected ? 1 : 0;
    }
    EXPECT_GT(found, 400);
    EXPECT_LT(found, 3600);
}
