// The preset menus through the driver over a scratch Documents folder: the quick
// menu against the factory bank, the user's own categories and the ticks, the
// favourites file, a browser row's tag menu rewriting its file, and sharing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/file_faults.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "panel/driver/menu_answer.h"
#include "panel/driver/panel_driver.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

// The length is bounded by the array, so a name that fills it without a terminating zero is still
// read correctly.
std::string soundName(engine::Synth& s) { return std::string(s.name, strnlen(s.name, sizeof s.name)); }

// First item at this one level whose text matches exactly, case included, or null. The pointer
// goes into the caller's vector, so it is dead once that vector is reassigned.
const MenuItem* child(const std::vector<MenuItem>& items, const std::wstring& text) {
    for (const MenuItem& item : items)
        if (!item.separator && item.text == text) return &item;
    return nullptr;
}

// A failed read marks the test as failed but does not stop it; the caller then goes on with
// whatever bytes arrived. The limit here is 1 GiB.
std::vector<uint8_t> fileBytes(const fs::path& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(readFileBytes(pathToUtf8(path), bytes, 1u << 30));
    return bytes;
}

// Gives each test its own Documents folder. A test writes the preset files it needs, calls open()
// to build the driver over that folder, then works through the panel and reads the files back from
// disk.
class PresetMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        // The process id keeps parallel runs apart and the counter keeps tests in one process
        // apart. A folder left by an earlier process with the same id is cleared before use.
        documents = fs::temp_directory_path() /
                    ("kz-menus-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(documents);
        presets = documents / "KorvalZYN" / "Presets";
        fs::create_directories(presets);
    }
    void TearDown() override {
        // The driver goes first, while the folder it works over still exists.
        driver.reset();
        // The fault setting lives outside the fixture, so a failure armed but not used up by one
        // test must not reach the next.
        file_faults::failNext(file_faults::Stage::Write, 0);
        // With an error code the removal does not throw, so a failed clean-up cannot fail the
        // test.
        std::error_code ec;
        fs::remove_all(documents, ec);
    }
    // Nothing may use the driver before this call. The reference stays valid until TearDown or
    // another open().
    PanelDriver& open() {
        PanelDriverOptions options;
        options.documents = pathToUtf8(documents);
        driver = std::make_unique<PanelDriver>(options);
        return *driver;
    }
    // Writes a preset file straight to disk, without the panel. An empty category puts it in the
    // Presets folder itself, under the category text "My presets". The two "kept" strings fill the
    // reserved fields so that a later rewrite can be checked for preserving them.
    fs::path writePreset(const std::string& category, const std::string& name, const std::string& tagText) {
        engine::Synth synth;
        synth.params[engine::pid::FilterCutoff].store(0.25f);
        const fs::path folder = category.empty() ? presets : presets / category;
        fs::create_directories(folder);
        const fs::path path = folder / (name + ".korvalzyn");
        const PresetMetadata metadata{category.empty() ? "My presets" : category, "kept one", "kept two", tagText};
        EXPECT_TRUE(writeFileBytes(pathToUtf8(path), buildPresetFile(engine::Synth::writeState(synth), metadata)));
        return path;
    }
    // Shows the quick menu, answered by the path ("-" dismisses), and returns it.
    std::vector<MenuItem> quickMenu(PanelDriver& d, const std::string& answer = "-") {
        // The answer has to be queued before the menu is shown, because showing the menu is what
        // uses it.
        d.answerMenu(answer);
        d.panel().showQuickMenu();
        // A path that matches no item that can be chosen is reported here, so a misspelt answer
        // fails instead of passing as a dismissal.
        EXPECT_EQ(d.menuError(), "");
        // Returned by value, so the caller's items outlive the next menu shown.
        return d.window().menus.back();
    }
    // Index of the first row with this name in any category, or -1. It searches the list as it
    // stands, so tests open the browser before calling it.
    int32_t entryIndex(PanelImpl& p, const std::string& name) {
        for (size_t i = 0; i < p.presetList.size(); ++i)
            if (p.presetList[i].name == name) return static_cast<int32_t>(i);
        return -1;
    }

    fs::path documents, presets;
    // Null until open() is called.
    std::unique_ptr<PanelDriver> driver;
};

TEST_F(PresetMenusTest, QuickMenuHoldsTheFactoryBankByRoleAndGroup) {
    PanelDriver& d = open();
    const std::vector<MenuItem> menu = quickMenu(d);
    // The checks below index up to menu[7], so the size is asserted first and a short menu stops
    // the test here.
    ASSERT_GE(menu.size(), 9u);
    EXPECT_EQ(menu[0].text, L"Init");
    // A menu id is the factory row plus one: Init is row 0 and has id 1.
    EXPECT_EQ(menu[0].id, 1);
    EXPECT_TRUE(menu[0].checked);
    EXPECT_TRUE(menu[1].separator);
    // The order matters: submenu 2 + k must hold the presets whose kind is k, so Bass is menu[2]
    // and the last role is menu[7].
    const wchar_t* const kinds[] = {L"Bass", L"Synth", L"Lead", L"Pad", L"Plucks", L"FX & Risers"};
    int32_t presetsOffered = 0;
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(menu[2 + k].text, kinds[k]);
        EXPECT_FALSE(menu[2 + k].checked);
        for (const MenuItem& group : menu[2 + k].children)
            for (const MenuItem& item : group.children) {
                // Ids 2 to 662 stand for rows 1 to 661. Init, at id 1, must not turn up again
                // inside a role.
                EXPECT_GE(item.id, 2);
                EXPECT_LE(item.id, 662);
                EXPECT_EQ(kFactoryPresets[item.id - 1].kind, k);
                EXPECT_EQ(utf8ToUtf16(kFactoryPresets[item.id - 1].name), item.text);
                ++presetsOffered;
            }
    }
    // 662 - 2 + 1 = 661, so a group that drops presets or offers some twice shows up in the total.
    EXPECT_EQ(presetsOffered, 661);

    const std::vector<MenuItem>& bass = menu[2].children;
    ASSERT_EQ(bass.size(), 5u);
    EXPECT_EQ(bass[0].text, L"Sounds");
    EXPECT_EQ(bass[0].children.size(), 72u);
    std::vector<size_t> breaks;
    // Collects the items that start a new column. The first column needs no break, so index 0 is
    // not expected.
    for (size_t i = 0; i < bass[0].children.size(); ++i)
        if (bass[0].children[i].columnBreak) breaks.push_back(i);
    EXPECT_EQ(breaks, (std::vector<size_t>{20, 40, 60}));  // columns of 20, 20, 20 and 12
    EXPECT_EQ(bass[1].text, L"Sequences");
    EXPECT_EQ(bass[1].children.size(), 32u);
    EXPECT_TRUE(bass[2].separator);
    EXPECT_EQ(bass[3].text, L"DNB");
    EXPECT_EQ(bass[3].children.size(), 55u);
    EXPECT_EQ(bass[4].text, L"DNB Sequences");
    EXPECT_EQ(bass[4].children.size(), 20u);

    // This role has neither a separator nor DNB groups, unlike Bass.
    const std::vector<MenuItem>& fx = menu[7].children;
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(fx[0].text, L"Sounds");
    EXPECT_EQ(fx[0].children.size(), 27u);
    EXPECT_EQ(fx[1].text, L"Sequences");
    EXPECT_EQ(fx[1].children.size(), 4u);
}

TEST_F(PresetMenusTest, AnEmptyLibraryOffersSaveAndNothingToShare) {
    PanelDriver& d = open();
    const std::vector<MenuItem> menu = quickMenu(d);
    const MenuItem* mine = child(menu, L"My presets");
    ASSERT_NE(mine, nullptr);
    // The submenu holds one disabled hint instead of being left empty.
    ASSERT_EQ(mine->children.size(), 1u);
    EXPECT_EQ(mine->children[0].text, L"Use Save to add one");
    EXPECT_TRUE(mine->children[0].disabled);
    const MenuItem* share = child(menu, L"Share a category as a file");
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->disabled);
    EXPECT_TRUE(share->children.empty());
    std::vector<std::wstring> tail;
    // The last six items are taken by counting back from the end, so the check does not depend on
    // how many categories come before them.
    for (size_t i = menu.size() - 6; i < menu.size(); ++i) tail.push_back(menu[i].text);
    EXPECT_EQ(tail, (std::vector<std::wstring>{L"Share this preset as a file...", L"Share a category as a file",
                                               L"Copy preset as text", L"Paste preset from text",
                                               L"Add presets from a file...", L"Open the presets folder"}));
    // A disabled item cannot be chosen.
    std::string error;
    // Id 0 means that no item was chosen, which is why real ids start at 1; the reason comes back
    // in the error text.
    EXPECT_EQ(menuIdByPath(menu, "My presets/Use Save to add one", error), 0);
    EXPECT_NE(error, "");
}

TEST_F(PresetMenusTest, AKindFolderIsYourOwnInsideItsRole) {
    // The folder is in lower case on purpose: it must still be matched to the role "Bass".
    const fs::path own = writePreset("bass", "Wobble", "");
    fs::create_directories(presets / "Pad");  // empty: not listed anywhere
    // The tag says Lead but the folder is not named after a role, so the preset must stay under
    // "Live set".
    writePreset("Live set", "Opener", "Lead");
    fs::create_directories(presets / "Empty one");
    PanelDriver& d = open();
    std::vector<MenuItem> menu = quickMenu(d);
    const MenuItem* bass = child(menu, L"Bass");
    ASSERT_NE(bass, nullptr);
    ASSERT_GE(bass->children.size(), 2u);
    // The user's group comes last with a separator before it, hence the check for at least two
    // children.
    EXPECT_TRUE(bass->children[bass->children.size() - 2].separator);
    const MenuItem& yours = bass->children.back();
    EXPECT_EQ(yours.text, L"Your own");
    ASSERT_EQ(yours.children.size(), 1u);
    EXPECT_EQ(yours.children[0].text, L"Wobble");
    EXPECT_EQ(child(child(menu, L"Pad")->children, L"Your own"), nullptr);
    // The lookup is case-sensitive, so this shows that the folder did not also become a category
    // of its own beside "Bass".
    EXPECT_EQ(child(menu, L"bass"), nullptr);
    // Pad is kind 3, so its role submenu sits at 2 + 3 = 5.
    EXPECT_EQ(child(menu, L"Pad"), &menu[5]);  // only the role submenu
    ASSERT_NE(child(menu, L"Live set"), nullptr);
    const MenuItem* empty = child(menu, L"Empty one");
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->children.size(), 1u);
    EXPECT_EQ(empty->children[0].text, L"Empty");
    EXPECT_TRUE(empty->children[0].disabled);
    // Sharing lists the categories holding files, by their place in the scan.
    const MenuItem* share = child(menu, L"Share a category as a file");
    ASSERT_NE(share, nullptr);
    EXPECT_FALSE(share->disabled);
    std::vector<std::wstring> shared;
    for (const MenuItem& item : share->children) shared.push_back(item.text);
    // "Pad" and "Empty one" hold no files and are left out. The folder keeps its own spelling
    // here, not that of the role.
    EXPECT_EQ(shared, (std::vector<std::wstring>{L"bass", L"Live set"}));

    // Choosing it loads the file; the menu then ticks it and its role, not Init.
    menu = quickMenu(d, "Bass/Your own/Wobble");
    // writePreset never sets a name in the sound, so this one comes from the file's name.
    EXPECT_EQ(soundName(d.synth()), "Wobble");
    EXPECT_EQ(d.panel().currentPresetPath, pathToUtf8(own));
    menu = quickMenu(d);
    EXPECT_FALSE(menu[0].checked);
    // Looked up again because reassigning the menu replaced the items that the earlier pointers
    // referred to.
    EXPECT_TRUE(child(menu, L"Bass")->checked);
    EXPECT_TRUE(child(menu, L"Bass")->children.back().checked);
    EXPECT_TRUE(child(menu, L"Bass")->children.back().children[0].checked);
}

TEST_F(PresetMenusTest, AFactoryChoiceIsTickedWithItsGroupAndRole) {
    PanelDriver& d = open();
    std::vector<MenuItem> menu = quickMenu(d, "Bass/Sounds/Night Drive");
    EXPECT_EQ(soundName(d.synth()), "Night Drive");
    // Loading from the menu adds exactly one undo step.
    EXPECT_EQ(d.panel().undoStack.size(), 1u);
    EXPECT_EQ(d.panel().newSoundKind, kSoundBass);
    menu = quickMenu(d);
    EXPECT_FALSE(menu[0].checked);
    const MenuItem* bass = child(menu, L"Bass");
    EXPECT_TRUE(bass->checked);
    EXPECT_TRUE(bass->children[0].checked);
    EXPECT_FALSE(bass->children[1].checked);
    EXPECT_FALSE(child(menu, L"Synth")->checked);
    // Counts the ticks across the group, so a tick left on a second preset would be caught.
    int32_t ticked = 0;
    for (const MenuItem& item : bass->children[0].children) ticked += item.checked ? 1 : 0;
    EXPECT_EQ(ticked, 1);
    // "Init" is ticked again only with the sound named so.
    quickMenu(d, "Init");
    EXPECT_EQ(soundName(d.synth()), "Init");
    EXPECT_TRUE(quickMenu(d)[0].checked);
    // "Initial" begins with "Init", so comparing only the first letters would wrongly tick the
    // item.
    std::strcpy(d.synth().name, "Initial");
    EXPECT_FALSE(quickMenu(d)[0].checked);
    EXPECT_EQ(d.failure(), "");
}

TEST_F(PresetMenusTest, FavouritesFileHoldsOneKeyALineInStarOrder) {
    const fs::path own = writePreset("Bass", "My bass", "");
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    const fs::path file = presets / "Favourites.txt";
    // Both rows are copied, not referenced, so they stay usable after the browser is closed and
    // opened again below.
    const PresetListEntry night = p.presetList[static_cast<size_t>(entryIndex(p, "Night Drive"))];
    const PresetListEntry mine = p.presetList[static_cast<size_t>(entryIndex(p, "My bass"))];
    p.toggleFavourite(night);
    const std::vector<uint8_t> one = fileBytes(file);
    EXPECT_EQ(std::string(one.begin(), one.end()), "Factory/Night Drive\n");
    p.toggleFavourite(mine);
    std::vector<uint8_t> bytes = fileBytes(file);
    // A factory key is "Factory/" and the preset's name; a user's key is the folder and the file
    // name with its extension.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Factory/Night Drive\nBass/My bass.korvalzyn\n");
    // Off and on again moves a key to the end.
    p.toggleFavourite(night);
    p.toggleFavourite(night);
    bytes = fileBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "Bass/My bass.korvalzyn\nFactory/Night Drive\n");
    // On and off again leaves the file as it was.
    const PresetListEntry other = p.presetList[5];
    p.toggleFavourite(other);
    p.toggleFavourite(other);
    EXPECT_EQ(fileBytes(file), bytes);
    // The browser reads them back when it opens again.
    p.closeOverlayPage();
    // Emptying the list in memory proves that the keys found next came from the file.
    p.favourites.clear();
    p.openPresetBrowser();
    EXPECT_EQ(p.favourites, (std::vector<std::string>{"Bass/My bass.korvalzyn", "Factory/Night Drive"}));
    EXPECT_TRUE(p.isFavourite(mine));
    // A failing write keeps the old file and the list in memory as changed.
    file_faults::failNext(file_faults::Stage::Write, 1);
    p.toggleFavourite(night);
    EXPECT_EQ(fileBytes(file), bytes);
    // The file still holds both keys while memory holds one, and no message is shown for it.
    EXPECT_EQ(p.favourites, std::vector<std::string>{"Bass/My bass.korvalzyn"});
    EXPECT_TRUE(d.window().messages.empty());
    (void)own;
}

TEST_F(PresetMenusTest, ContextMenuOfAFactoryRowHasTheFavouriteItemAlone) {
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    const int32_t night = entryIndex(p, "Night Drive");
    d.answerMenu("Add to favourites");
    p.showPresetContextMenu(night, 700, 200);
    ASSERT_EQ(d.window().menus.back().size(), 1u);
    EXPECT_EQ(d.window().menuPoints.back().x, 700);
    EXPECT_EQ(p.favourites, std::vector<std::string>{"Factory/Night Drive"});
    // The same row now offers the opposite action, so the item's text follows the state that the
    // first choice left.
    d.answerMenu("Remove from favourites");
    p.showPresetContextMenu(night, 700, 200);
    EXPECT_TRUE(p.favourites.empty());
    EXPECT_EQ(d.menuError(), "");
}

// A tag change rewrites the file: the sound and the other strings stay byte for
// byte, only the tag text changes.
TEST_F(PresetMenusTest, TagEditRewritesOnlyTheTagText) {
    const fs::path path = writePreset("Live set", "Opener", "Lead, Trance");
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    // Loaded first so that the edited file is also the current sound; this is what makes the check
    // of currentTags below meaningful.
    p.loadPresetFile(pathToUtf8(path));
    p.openPresetBrowser();
    const int32_t entry = entryIndex(p, "Opener");
    ASSERT_GE(entry, 0);
    const std::vector<uint8_t> before = fileBytes(path);
    PresetMetadata was;
    // The returned length is where the sound's bytes end and the trailer begins.
    const uint64_t stateLength = parsePresetTrailer(before.data(), before.size(), was);

    // The steps build on each other: each starts from the tags the one before left. Choosing a
    // role replaces the old one, while a style, a "Sounds like" word or the sequence item is
    // switched on or off.
    struct Step {
        const char* answer;
        const char* tags;
    } steps[] = {
        {"Role/Lead", "Lead, Trance"},          // the ticked role stays
        {"Role/Pad", "Pad, Trance"},
        {"Style/Trance", "Pad"},
        {"Sounds like/Strings", "Pad, Strings"},
        {"Sounds like/Strings", "Pad"},         // the ticked word clears
        {"Plays a sequence", "Pad, Sequence"},
    };
    for (const Step& step : steps) {
        d.answerMenu(step.answer);
        p.showPresetContextMenu(entry, 700, 200);
        ASSERT_EQ(d.menuError(), "") << step.answer;
        const std::vector<uint8_t> after = fileBytes(path);
        PresetMetadata now;
        // Asserted before the comparison below, which reads that many bytes from the new file.
        ASSERT_EQ(parsePresetTrailer(after.data(), after.size(), now), stateLength) << step.answer;
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(stateLength), after.begin()));
        EXPECT_EQ(now.category, was.category);
        EXPECT_EQ(now.reserved1, "kept one");
        EXPECT_EQ(now.reserved2, "kept two");
        EXPECT_EQ(now.tagText, step.tags) << step.answer;
        // The tags must change in three places at once: the file, the browser row and the sound
        // now loaded.
        EXPECT_EQ(formatPresetTags(p.presetList[static_cast<size_t>(entry)].tags), step.tags);
        EXPECT_EQ(formatPresetTags(p.currentTags), step.tags);
    }
    // A write that fails leaves the old file, the old tags and says so.
    const std::vector<uint8_t> kept = fileBytes(path);
    file_faults::failNext(file_faults::Stage::Write, 1);
    d.answerMenu("Role/Bass");
    p.showPresetContextMenu(entry, 700, 200);
    EXPECT_EQ(fileBytes(path), kept);
    // Pad is the role the last successful step left, so the refused change to Bass did not reach
    // the row.
    EXPECT_EQ(p.presetList[static_cast<size_t>(entry)].tags.kind, kSoundPad);
    ASSERT_EQ(d.window().messages.size(), 1u);
    EXPECT_EQ(d.window().messages[0], L"That preset could not be changed. Is its folder read-only?");
}

TEST_F(PresetMenusTest, AFileOverTheReadCapIsLeftUntouched) {
    const fs::path path = writePreset("Live set", "Huge", "Lead");
    PanelDriver& d = open();
    PanelImpl& p = d.panel();
    p.openPresetBrowser();
    const int32_t entry = entryIndex(p, "Huge");
    ASSERT_GE(entry, 0);
    // Grown past 64 MiB with zeros (sparse on most file systems).
    fs::resize_file(path, kPresetReadCap + 100);
    const auto written = fs::last_write_time(path);
    d.answerMenu("Role/Pad");
    p.showPresetContextMenu(entry, 700, 200);
    EXPECT_EQ(fs::file_size(path), kPresetReadCap + 100);
    // The size alone would not reveal a rewrite of equal length; the modification time would.
    EXPECT_EQ(fs::last_write_time(path), written);
    EXPECT_EQ(p.presetList[static_cast<size_t>(entry)].tags.kind, kSoundLead);
    EXPECT_TRUE(d.window().messages.empty());
}

TEST_F(PresetMenusTest, SharingWritesTheSoundWithItsCategoryAndTags) {
    const fs::path desktop = documents / "Desktop";
    fs::create_directories(desktop);
    memory_services::setDesktopFolder(pathToUtf8(desktop));
    PanelDriver& d = open();
    // Set again after open(), so the desktop is this folder both while the driver is built and
    // afterwards.
    memory_services::setDesktopFolder(pathToUtf8(desktop));
    PanelImpl& p = d.panel();
    // A name that cleans to nothing proposes "Preset"; cancelling writes nothing.
    std::strcpy(d.synth().name, " ?*. ");
    p.sharePresetAsFile();
    // No save path has been set yet, so the dialog is recorded but counts as cancelled.
    ASSERT_EQ(d.window().saveRequests.size(), 1u);
    EXPECT_EQ(d.window().saveRequests[0].name, "Preset");
    EXPECT_EQ(d.window().saveRequests[0].folder, pathToUtf8(desktop));
    EXPECT_EQ(d.window().saveRequests[0].extension, "korvalzyn");
    EXPECT_TRUE(fs::is_empty(desktop));

    p.selectFactoryPreset(factoryRowByName("Night Drive"));
    const fs::path target = desktop / "Night Drive.korvalzyn";
    d.window().nextSavePath = pathToUtf8(target);
    p.sharePresetAsFile();
    EXPECT_EQ(d.window().saveRequests.back().name, "Night Drive");
    const std::vector<uint8_t> bytes = fileBytes(target);
    PresetMetadata metadata;
    const uint64_t length = parsePresetTrailer(bytes.data(), bytes.size(), metadata);
    // The part before the trailer must equal the state of the sound now playing, byte for byte.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)),
              engine::Synth::writeState(d.synth()));
    // The factory preset has no folder of its own, so its role's name serves as the category.
    EXPECT_EQ(metadata.category, "Bass");
    EXPECT_EQ(parsePresetTags(metadata.tagText).kind, kSoundBass);
    EXPECT_EQ(memory_services::explorerShown().back(), pathToUtf8(target));
    EXPECT_EQ(utf16ToUtf8(p.statusText),
              "Send that file to anyone with KorvalZYN: they drop it on the window and it is in their presets");

    // A folder that cannot be written says so.
    d.window().nextSavePath = pathToUtf8(documents / "no such folder" / "x.korvalzyn");
    p.sharePresetAsFile();
    ASSERT_EQ(d.window().messages.size(), 1u);
    EXPECT_EQ(d.window().messages[0], L"The preset could not be saved there. Try another folder.");
}

}  // namespace
