/*
 * Checks what loading, saving, importing and the preset menus do to the sound, the undo stack, the
 * disk and the host. A test typically runs a command on the panel, answers it through the scripted
 * window, then compares files, messages, status text or the host's log. A menu choice or save path
 * must be set before the command that shows the menu or dialog, because it is used within that
 * call. A text entry works the other way round: the command opens it and type() finishes it
 * afterwards. Write failures are armed through file_faults ahead of the save they should hit.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/params.h"
#include "library/category_pack.h"
#include "library/file_faults.h"
#include "library/preset_commands.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "library_panel.h"
#include "platform/memory/memory_services.h"
#include "sound_blobs.h"

namespace fs = std::filesystem;

namespace {

class PresetCommands : public LibraryPanel {
protected:
    void SetUp() override {
        // The services are reset before the panel is created and after it is closed, so beep
        // counts and the like do not pass between tests.
        memory_services::reset();
        LibraryPanel::SetUp();
    }
    void TearDown() override {
        LibraryPanel::TearDown();
        memory_services::reset();
    }
    // A file outside the library.
    std::string outside(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path folder = documents / "Downloads";
        fs::create_directories(folder);
        const std::string path = pathToUtf8(folder / name);
        put(path, bytes);
        return path;
    }
    // Looks for one whole line at any position, so other host calls around it do not matter.
    bool contains(const std::vector<std::string>& log, const std::string& line) {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

}  // namespace

TEST_F(PresetCommands, LoadingNamesTheSoundAfterTheFile) {
    const std::string path = outside("Big Lead.korvalzyn",
                                     presetFileOf("Stored Name", "Lead", "Lead, Trance", engine::pid::FilterCutoff, 0.25f));
    // A dummy redo step, there so that the load can be seen to drop it.
    panel->redoStack.push_back({1});
    panel->loadPresetFile(path);
    // The file name wins over "Stored Name", the name kept inside the file.
    EXPECT_EQ(soundName(), "Big Lead");
    EXPECT_EQ(panel->currentPresetPath, path);
    EXPECT_EQ(panel->currentTags, (PresetTags{2, 1u, -1, false}));
    EXPECT_EQ(synth().params[engine::pid::FilterCutoff].load(), 0.25f);
    // The load pushes one step, so the sound it replaced can be brought back by undo.
    EXPECT_EQ(panel->undoStack.size(), 1u);
    EXPECT_TRUE(panel->redoStack.empty());
    const auto log = takeLog();
    EXPECT_TRUE(contains(log, "stateChanged"));
    EXPECT_TRUE(contains(log, "beginEdit 17"));
    EXPECT_TRUE(messages().empty());
    // A file without trailer has no tags; the Mod Wheel Target of the editor stays.
    synth().params[engine::pid::ModWheelTarget].store(0.75f);
    panel->loadPresetFile(outside("Plain.korvalzyn", soundBlob("x")));
    // The tags are reset to their defaults instead of being left over from Big Lead.
    EXPECT_EQ(panel->currentTags, PresetTags());
    EXPECT_EQ(synth().params[engine::pid::ModWheelTarget].load(), 0.75f);
    EXPECT_EQ(soundName(), "Plain");
}

TEST_F(PresetCommands, ARefusedLoadTakesItsUndoStepBack) {
    panel->loadPresetFile(outside("Good.korvalzyn", presetFileOf("Good", "Pad", "Pad")));
    const auto undoBefore = panel->undoStack;
    const auto stateBefore = engine::Synth::writeState(synth());
    panel->redoStack.push_back({1});
    // One path holds bytes that are no preset and the other does not exist; both end in the same
    // message and leave the same state.
    for (const std::string& path : {outside("Text.korvalzyn", {'h', 'e', 'l', 'l', 'o'}), at("missing.korvalzyn")}) {
        panel->loadPresetFile(path);
        EXPECT_EQ(messages().back(), L"That file is not a KorvalZYN preset.");
        EXPECT_EQ(panel->undoStack, undoBefore);
        // The undo step is taken back but the redo stack is not restored: even a refused load
        // leaves it empty.
        EXPECT_TRUE(panel->redoStack.empty());
        EXPECT_EQ(engine::Synth::writeState(synth()), stateBefore);
        // The current path and tags still belong to Good, whose Pad tag is kind 3.
        EXPECT_EQ(presetNameFromPath(panel->currentPresetPath, 200), "Good");
        EXPECT_EQ(panel->currentTags.kind, 3);
    }
    // With a full stack the step that made room comes back.
    panel->undoStack.assign(100, std::vector<uint8_t>{7});
    // The stack holds 100 steps at most, so a push drops the oldest. A distinct first step shows
    // whether the refusal puts back the dropped one as well as removing the new one.
    panel->undoStack.front() = {1, 2, 3};
    panel->loadPresetFile(at("missing.korvalzyn"));
    ASSERT_EQ(panel->undoStack.size(), 100u);
    EXPECT_EQ(panel->undoStack.front(), (std::vector<uint8_t>{1, 2, 3}));
    // While the browser steps through rows nothing is pushed, so nothing is taken.
    panel->undoSuspended = true;
    panel->loadPresetFile(at("missing.korvalzyn"));
    // A refusal that took a step back regardless would leave 99 here.
    EXPECT_EQ(panel->undoStack.size(), 100u);
    EXPECT_EQ(panel->undoStack.back(), std::vector<uint8_t>{7});
}

TEST_F(PresetCommands, TheNameEntrySavesIntoItsCategory) {
    // Sequencer on is what later puts "Sequence" into the saved tags.
    synth().params[engine::pid::Sequencer].store(1.0f);
    panel->currentTags = {2, 1u << 5, 4, false};
    panel->beginNameEntry(kEntryPresetName, "Bass");
    // Cleaning turns the colon into a space and trims the outer spaces and the final dot, which
    // leaves "Deep Bass".
    type(L" Deep:Bass. ");
    const std::string path = at("Bass/Deep Bass.korvalzyn");
    ASSERT_TRUE(fs::is_regular_file(pathFromUtf8(path)));
    EXPECT_EQ(panel->statusText, L"Saved in Bass. Find it in the preset menu");
    EXPECT_EQ(panel->currentPresetPath, path);
    EXPECT_EQ(soundName(), "Deep Bass");
    // Finishing an entry puts the mode back to kEntryParamValue, its resting value.
    EXPECT_EQ(panel->entryMode, kEntryParamValue);
    const auto file = get(path);
    PresetMetadata m;
    // The return value is the length of the engine state in front of the trailer, so the first
    // body bytes can be compared with writeState().
    const uint64_t body = parsePresetTrailer(file.data(), file.size(), m);
    EXPECT_EQ(m.category, "Bass");
    // The folder's kind, Bass, replaces kind 2 of the editor. House is bit 5 and Organ is 4 from
    // the tags, while Sequence comes from the parameter, since the flag in the tags is false.
    EXPECT_EQ(m.tagText, "Bass, House, Organ, Sequence");
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(body)),
              engine::Synth::writeState(synth()));
    EXPECT_EQ(panel->currentTags.kind, 2);  // the editor's own tags stay
    EXPECT_TRUE(contains(takeLog(), "stateChanged"));
    // Saving the same name again replaces the file without asking.
    synth().params[engine::pid::FilterCutoff].store(0.5f);
    panel->beginNameEntry(kEntryPresetName, "Bass");
    type(L"Deep Bass");
    // One entry in the folder means that the second save made no numbered copy and left no
    // temporary file.
    EXPECT_EQ(entries(presets / "Bass"), (std::vector<std::string>{"Deep Bass.korvalzyn"}));
}

TEST_F(PresetCommands, ANewCategoryNameOpensThePresetNameEntry) {
    setSoundName("Current");
    panel->beginNameEntry(kEntryCategoryName, "");
    EXPECT_EQ(window().entryText, L"New category");
    // Finishing the first entry opens the second within the same call, so an entry is open again
    // when type() returns. The category takes the built-in spelling: "pad" becomes "Pad".
    type(L"pad");
    EXPECT_TRUE(panel->entryOpen);
    EXPECT_EQ(panel->entryMode, kEntryPresetName);
    EXPECT_EQ(panel->entryCategory, "Pad");
    // The second entry is prefilled with the name of the current sound.
    EXPECT_EQ(window().entryText, L"Current");
    EXPECT_FALSE(fs::exists(presets / "Pad"));  // no folder until a preset is saved
    type(L"First");
    EXPECT_TRUE(fs::is_regular_file(presets / "Pad" / "First.korvalzyn"));
    panel->beginNameEntry(kEntryCategoryName, "");
    type(L"Field Recordings: 2");
    // The colon becomes a space and the typed space stays, hence two spaces before the 2. Inner
    // spaces are not merged.
    EXPECT_EQ(panel->entryCategory, "Field Recordings  2");
}

TEST_F(PresetCommands, UnusableNamesBeepAndSaveNothing) {
    // Each of these is empty after cleaning: dots and spaces are trimmed, and forbidden characters
    // turn into spaces first.
    for (const std::wstring& typed : {std::wstring(L"..."), std::wstring(L"  "), std::wstring(L":*?")}) {
        for (int32_t mode : {kEntryPresetName, kEntryCategoryName}) {
            // The counter keeps running through the loop, so each round compares with its own
            // starting value.
            const int beeps = memory_services::beepCount();
            panel->beginNameEntry(mode, "Lead");
            type(typed);
            EXPECT_EQ(memory_services::beepCount(), beeps + 1);
            // In category mode this also shows that no preset name entry follows an unusable
            // category.
            EXPECT_FALSE(panel->entryOpen);
        }
    }
    EXPECT_FALSE(fs::exists(presets / "Lead"));
    // Cancelling does nothing at all.
    panel->beginNameEntry(kEntryPresetName, "Lead");
    // The false means the entry was cancelled, so even a usable name is dropped.
    window().finishEntry(L"Kept", false);
    EXPECT_FALSE(fs::exists(presets / "Lead"));
    EXPECT_EQ(panel->entryMode, kEntryParamValue);
}

TEST_F(PresetCommands, TempoIsReadTheSameInEveryLocale) {
    // The range is 20 to 300 with both ends included: 19.9 and 300.0001 beep. Reading stops at the
    // first character that cannot continue the number, so "120,5" gives 120 and "0x64" gives 0. An
    // exponent counts before the range is checked: "1e2" is 100 and passes, ".5e3" is 500 and
    // beeps.
    struct Case {
        const wchar_t* typed;
        const char* tempo;  // nullptr: a beep
    } cases[] = {
        {L"300", "300"},   {L"20", "20"},      {L"120,5", "120"},   {L"1e2", "100"},   {L" +150", "150"},
        {L"\t99.5 bpm", "99.5"}, {L"2E+1", "20"},  {L"30.e1", "300"},   {L"1e", nullptr},  {L"19.9", nullptr},
        {L"fast", nullptr}, {L"0x64", nullptr}, {L"inf", nullptr},   {L"nan", nullptr}, {L"", nullptr},
        {L"-120", nullptr}, {L"300.0001", nullptr}, {L".5e3", nullptr}, {L"1e999", nullptr}, {L"\x0661\x0662\x0660", nullptr},
    };
    for (const Case& c : cases) {
        host->log.clear();
        const int beeps = memory_services::beepCount();
        // The mode is set in every round because confirming returns it to kEntryParamValue.
        panel->entryMode = kEntryTempo;
        panel->confirmNameEntry(c.typed);
        if (c.tempo) {
            EXPECT_EQ(host->log, (std::vector<std::string>{std::string("setTempo ") + c.tempo})) << c.tempo;
            EXPECT_EQ(memory_services::beepCount(), beeps);
        } else {
            // A refused text must not reach the host at all, not even clamped to the range.
            EXPECT_TRUE(host->log.empty());
            EXPECT_EQ(memory_services::beepCount(), beeps + 1);
        }
        EXPECT_EQ(panel->entryMode, kEntryParamValue);
    }
    // Sign, fraction and exponent are all read, then the x ends the number: -2.5 times 0.1 is
    // -0.25. A lone point has no digits and gives 0.
    EXPECT_EQ(parseTypedNumber(L"-2.5e-1x"), -0.25);
    EXPECT_EQ(parseTypedNumber(L"+.5"), 0.5);
    EXPECT_EQ(parseTypedNumber(L"."), 0.0);
}

TEST_F(PresetCommands, AFailedSaveReportsAndKeepsTheOldFile) {
    panel->beginNameEntry(kEntryPresetName, "Lead");
    type(L"Solo");
    const auto before = get(at("Lead/Solo.korvalzyn"));
    // The first save left its own status text; clearing it shows that the failed one writes none.
    panel->statusText.clear();
    // The new cutoff makes the state differ from the saved file, so an overwrite would show in the
    // comparison with before.
    synth().params[engine::pid::FilterCutoff].store(0.9f);
    setSoundName("Other");
    file_faults::failNext(file_faults::Stage::Replace, 1);
    panel->beginNameEntry(kEntryPresetName, "Lead");
    type(L"Solo");
    EXPECT_EQ(messages().back(), L"The preset could not be saved there. Try another folder.");
    EXPECT_EQ(panel->statusText, L"");
    // The typed name is applied to the sound even though the save failed: "Other" has become
    // "Solo".
    EXPECT_EQ(soundName(), "Solo");
    EXPECT_EQ(get(at("Lead/Solo.korvalzyn")), before);
    // The failed replacement leaves no temporary file in the folder.
    EXPECT_EQ(entries(presets / "Lead"), (std::vector<std::string>{"Solo.korvalzyn"}));
    // A category whose folder cannot be made (a file stands in its way).
    put(at("Blocked"), {1});
    panel->beginNameEntry(kEntryPresetName, "Blocked");
    type(L"Typed");
    EXPECT_EQ(messages().back(), L"The preset could not be saved there. Try another folder.");
    EXPECT_EQ(soundName(), "Typed");
}

TEST_F(PresetCommands, SavingIntoAKindFolderTagsThatKind) {
    // Kind 0 is Bass and 1 in the third field is Brass. The folder replaces the kind, and the true
    // flag has no effect because the Sequencer parameter decides.
    panel->currentTags = {0, 0, 1, true};
    fs::create_directories(presets / "Pad");
    ASSERT_TRUE(panel->savePreset(at("Pad/Warm.korvalzyn"), "Pad"));
    const auto file = get(at("Pad/Warm.korvalzyn"));
    PresetMetadata m;
    parsePresetTrailer(file.data(), file.size(), m);
    EXPECT_EQ(m.tagText, "Pad, Brass");  // Sequencer is off: no "Sequence"
    // Not a folder of the library: written all the same, under the category named.
    ASSERT_TRUE(panel->savePreset(pathToUtf8(documents / "Wide.korvalzyn"), "Ambient"));
    EXPECT_EQ(panel->currentPresetPath, pathToUtf8(documents / "Wide.korvalzyn"));
}

TEST_F(PresetCommands, TheSaveToMenu) {
    // "bass" and "fx & RISERS" match built-in categories when case is ignored, so the menu shows
    // them once, in the built-in spelling. Ambient and Zebra form the section of the user's own
    // folders.
    for (const char* name : {"Ambient", "bass", "Zebra", "fx & RISERS"}) fs::create_directories(presets / name);
    put(at("Ambient/Wide.korvalzyn"), presetFileOf("Wide"));
    panel->loadPresetFile(at("Ambient/Wide.korvalzyn"));
    EXPECT_EQ(panel->currentPresetCategory(), "Ambient");
    // No item has the id 0, so this call shows the menu for inspection and picks nothing.
    window().nextMenuChoice = 0;
    panel->showSaveToMenu();
    ASSERT_EQ(window().menus.size(), 1u);
    const auto& items = window().menus[0];
    std::vector<std::wstring> texts;
    std::vector<int32_t> ids;
    for (const MenuItem& item : items) {
        // Separators become "-" and 0, so that texts and ids can each be compared as one list,
        // order included.
        texts.push_back(item.separator ? L"-" : item.text);
        ids.push_back(item.separator ? 0 : item.id);
    }
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"My presets", L"-", L"Bass", L"Synth", L"Lead", L"Pad", L"Plucks",
                                                L"FX & Risers", L"-", L"Ambient", L"Zebra", L"-", L"New category...",
                                                L"Save as a file somewhere else..."}));
    // Categories count up from 100 and separators use up no number, so Zebra is 108. The two
    // commands at the end have the fixed ids 1 and 2.
    EXPECT_EQ(ids, (std::vector<int32_t>{100, 0, 101, 102, 103, 104, 105, 106, 0, 107, 108, 0, 1, 2}));
    // Exactly one item is ticked, the category of the loaded file.
    for (const MenuItem& item : items) EXPECT_EQ(item.checked, item.text == L"Ambient");
    // Below the Save button.
    EXPECT_EQ(window().menuPoints[0].x, static_cast<int32_t>(std::lround(panel->buttonRects[3].x)));
    window().nextMenuChoice = 108;
    panel->showSaveToMenu();
    EXPECT_TRUE(panel->entryOpen);
    EXPECT_EQ(panel->entryCategory, "Zebra");
    window().nextMenuChoice = 1;
    panel->showSaveToMenu();
    EXPECT_EQ(panel->entryMode, kEntryCategoryName);
    // The entry for Zebra was still open when the menu came up again; its category must not carry
    // over into the new one.
    EXPECT_EQ(panel->entryCategory, "");
    // Cancels the entry that the last choice left open.
    panel->finishTextEntry(false);
}

TEST_F(PresetCommands, SaveToMenuWithoutUserCategories) {
    setSoundName("Stadium Lead");
    panel->showSaveToMenu();
    const auto& items = window().menus[0];
    // My presets, six built-in categories, two commands and two separators make 11. Without user
    // folders their section goes, together with its separator.
    ASSERT_EQ(items.size(), 11u);
    EXPECT_TRUE(items[8].separator);
    EXPECT_EQ(items[9].text, L"New category...");
    EXPECT_TRUE(items[4].checked);  // a factory Lead's name: the category "Lead"
    // Saving somewhere else: the dialog starts in the presets folder with the cleaned name.
    setSoundName("Wild: One?");
    window().nextMenuChoice = 2;
    // The path the dialog returns decides where the file goes, not the suggested name: this one
    // has a single space, the suggestion two.
    window().nextSavePath = pathToUtf8(documents / "Wild One.korvalzyn");
    panel->statusText.clear();
    panel->showSaveToMenu();
    ASSERT_EQ(window().saveRequests.size(), 1u);
    EXPECT_EQ(window().saveRequests[0].folder, pathToUtf8(presets));
    // The colon becomes a space next to the existing one, and the question mark becomes a space
    // that is trimmed from the end.
    EXPECT_EQ(window().saveRequests[0].name, "Wild  One");
    EXPECT_EQ(window().saveRequests[0].extension, "korvalzyn");
    EXPECT_TRUE(fs::is_regular_file(documents / "Wild One.korvalzyn"));
    EXPECT_EQ(panel->currentPresetPath, pathToUtf8(documents / "Wild One.korvalzyn"));
    // Saving through the dialog leaves the status line empty, unlike saving into a category.
    EXPECT_EQ(panel->statusText, L"");
    // Cancelled: nothing happens.
    window().nextSavePath.clear();
    panel->showSaveToMenu();
    EXPECT_EQ(entries(documents).size(), 2u);  // KorvalZYN and the file
}

TEST_F(PresetCommands, TheCurrentCategory) {
    // With no preset path set, the sound's name is looked up among the factory presets and gives
    // their category. A name without a match falls back to My presets.
    setSoundName("Init");
    EXPECT_EQ(panel->currentPresetCategory(), "My presets");
    setSoundName("Stadium Lead");
    EXPECT_EQ(panel->currentPresetCategory(), "Lead");
    setSoundName("Night Drive");
    EXPECT_EQ(panel->currentPresetCategory(), "Bass");
    setSoundName("Unknown");
    EXPECT_EQ(panel->currentPresetCategory(), "My presets");
    // Once there is a path, its folder counts: a file directly in the presets folder belongs to My
    // presets.
    panel->currentPresetPath = at("Root.korvalzyn");
    EXPECT_EQ(panel->currentPresetCategory(), "My presets");
    panel->currentPresetPath = at("Pad/x.korvalzyn");
    EXPECT_EQ(panel->currentPresetCategory(), "Pad");
    // Only a folder directly below the presets folder is a category, so a file two levels down
    // falls back to My presets.
    panel->currentPresetPath = at("Pad/deeper/x.korvalzyn");
    EXPECT_EQ(panel->currentPresetCategory(), "My presets");
}

TEST_F(PresetCommands, DroppedPresetsAreCopiedOnceOrLoadedInPlace) {
    put(at("In Root.korvalzyn"), presetFileOf("a"));
    // The trailer says Bass while the file lies in Lead. A file already in the library is loaded
    // from where it is, so no Bass folder appears.
    put(at("Lead/In Lead.korvalzyn"), presetFileOf("b", "Bass"));
    panel->openPresetFile(at("In Root.korvalzyn"));
    panel->openPresetFile(at("Lead/In Lead.korvalzyn"));
    EXPECT_EQ(panel->currentPresetPath, at("Lead/In Lead.korvalzyn"));
    EXPECT_FALSE(fs::exists(presets / "Bass"));
    // The lower-case category shows that an import also uses the built-in spelling: the copy lands
    // in Pad.
    const auto bytes = presetFileOf("Dropped", "pad", "Pad");
    const std::string from = outside("Warm One.korvalzyn", bytes);
    panel->openPresetFile(from);
    EXPECT_EQ(panel->currentPresetPath, at("Pad/Warm One.korvalzyn"));
    EXPECT_EQ(get(at("Pad/Warm One.korvalzyn")), bytes);  // trailer included
    EXPECT_EQ(panel->statusText, L"Added to Pad. It is in the preset menu");
    EXPECT_EQ(soundName(), "Warm One");
    // The second drop finds the same file already there and adds no "Warm One 2".
    panel->openPresetFile(from);
    EXPECT_EQ(entries(presets / "Pad"), (std::vector<std::string>{"Warm One.korvalzyn"}));
    // Without trailer the copy goes to My presets.
    panel->openPresetFile(outside("Bare.korvalzyn", soundBlob("Bare")));
    EXPECT_EQ(panel->currentPresetPath, at("Bare.korvalzyn"));
}

TEST_F(PresetCommands, RefusedImportsChangeNothing) {
    panel->loadPresetFile(outside("Start.korvalzyn", presetFileOf("Start")));
    // State, undo stack and path are taken after a good load, so each refusal is measured against
    // a sound that really has a file.
    const auto state = engine::Synth::writeState(synth());
    const auto undo = panel->undoStack;
    const auto path = panel->currentPresetPath;
    auto broken = presetFileOf("Broken", "Lead");
    broken[0] = 'X';
    auto emptyPack = writeCategoryPack({}, {"Lead", "", "", ""});
    // The pack is well formed until its last byte is cut off, so the length alone makes it
    // invalid.
    auto shortPack = writeCategoryPack({presetFileOf("a")}, {"Lead", "", "", ""});
    shortPack.pop_back();
    // The two messages separate a file that was read but not accepted from a path that gave no
    // bytes, such as a missing file or a folder.
    struct Case {
        std::string path;
        const wchar_t* message;
    } cases[] = {
        {outside("broken.korvalzyn", broken), L"That file is not a KorvalZYN preset."},
        {outside("empty.korvalzyn", emptyPack), L"That file is not a KorvalZYN preset."},
        {outside("short.korvalzyn", shortPack), L"That file is not a KorvalZYN preset."},
        {at("missing.korvalzyn"), L"That file could not be read."},
        {pathToUtf8(documents), L"That file could not be read."},
    };
    for (const Case& c : cases) {
        panel->openPresetFile(c.path);
        EXPECT_EQ(messages().back(), c.message) << c.path;
        EXPECT_EQ(engine::Synth::writeState(synth()), state);
        EXPECT_EQ(panel->undoStack, undo);
        EXPECT_EQ(panel->currentPresetPath, path);
    }
    // Start was loaded with loadPresetFile(), which copies nothing, so the presets folder was
    // empty before the loop. It stays so: a refused pack does not even create its category's
    // folder.
    EXPECT_EQ(entries(presets), (std::vector<std::string>{}));
}

TEST_F(PresetCommands, DroppedPacksFileEveryEntry) {
    // The pack's category overrides that of its entries, so the first one goes to FX & Risers and
    // not to x. The two entries named Rise differ in content, so both are kept and the later one
    // becomes "Rise 2".
    std::vector<std::vector<uint8_t>> presets3 = {presetFileOf("Rise", "x"), presetFileOf("Fall"),
                                                  presetFileOf("Rise", "", "", engine::pid::FilterCutoff, 0.7f)};
    const std::string pack = outside("pack.korvalzyn", writeCategoryPack(presets3, {"fx & risers", "", "", ""}));
    panel->openPresetFile(pack);
    EXPECT_EQ(panel->statusText, L"3 presets added to FX & Risers. They are in the preset menu");
    EXPECT_EQ(entries(presets / "FX & Risers"),
              (std::vector<std::string>{"Fall.korvalzyn", "Rise 2.korvalzyn", "Rise.korvalzyn"}));
    // After filing, the first entry of the pack is loaded from its new place in the library.
    EXPECT_EQ(panel->currentPresetPath, at("FX & Risers/Rise.korvalzyn"));
    // Dropped again: the same files, counted again, nothing new.
    panel->openPresetFile(pack);
    EXPECT_EQ(panel->statusText, L"3 presets added to FX & Risers. They are in the preset menu");
    EXPECT_EQ(entries(presets / "FX & Risers").size(), 3u);
    // Entries too short to be filed are left out of the count.
    panel->openPresetFile(outside("tiny.korvalzyn", writeCategoryPack({std::vector<uint8_t>(20, 1)}, {"T", "", "", ""})));
    // The status text is written even when nothing could be filed.
    EXPECT_EQ(panel->statusText, L"0 presets added to T. They are in the preset menu");

    // A first entry that is no sound is filed all the same; only loading it is refused,
    // and the sound and the undo stack stay as they were.
    std::vector<uint8_t> broken = presetFileOf("Broken");
    // One changed byte makes the sound unloadable but leaves its name readable, so the file is
    // still called Broken.
    broken[11] ^= 0xAE;
    const auto state = engine::Synth::writeState(synth());
    const auto undo = panel->undoStack;
    panel->openPresetFile(outside("broken.korvalzyn", writeCategoryPack({broken, presetFileOf("Whole")}, {"B", "", "", ""})));
    // Messages collect over the whole test, so a single one also shows that the earlier packs
    // raised none.
    EXPECT_EQ(messages(), (std::vector<std::wstring>{L"That file is not a KorvalZYN preset."}));
    EXPECT_EQ(panel->statusText, L"2 presets added to B. They are in the preset menu");
    EXPECT_EQ(entries(presets / "B"), (std::vector<std::string>{"Broken.korvalzyn", "Whole.korvalzyn"}));
    EXPECT_EQ(engine::Synth::writeState(synth()), state);
    EXPECT_EQ(panel->undoStack, undo);
}

TEST_F(PresetCommands, PresetMenuItemsInColumnsOf25) {
    PresetCategory category{"Lead", {}};
    // The files do not exist on disk; the menu is built from the paths alone. Three-digit numbers
    // keep the names in order.
    for (int i = 0; i < 60; ++i) category.files.push_back(at("Lead/p" + std::to_string(100 + i) + ".korvalzyn"));
    panel->currentPresetPath = category.files[30];
    MenuItem parent;
    // The path list is shared by the categories of a menu, and the entry already in it moves the
    // first new item to slot 1.
    std::vector<std::string> paths = {"earlier"};
    addPresetMenuItems(category, parent, paths, 0, *panel);
    ASSERT_EQ(parent.children.size(), 60u);
    EXPECT_EQ(paths.size(), 61u);
    for (size_t i = 0; i < 60; ++i) {
        // An id is 10000 plus the slot in paths, so a chosen id leads back to its file: the first
        // item here sits in slot 1 and gets 10001.
        EXPECT_EQ(parent.children[i].id, 10001 + static_cast<int32_t>(i));
        // A break stands before every 25th item after the first, so 60 items make columns of 25,
        // 25 and 10.
        EXPECT_EQ(parent.children[i].columnBreak, i == 25 || i == 50) << i;
        EXPECT_EQ(parent.children[i].checked, i == 30);
    }
    EXPECT_EQ(parent.children[0].text, L"p100");
    // The submenu is ticked along with its file, so the current preset can be found from the level
    // above.
    EXPECT_TRUE(parent.checked);
    // A sound named like a factory preset ticks no file.
    MenuItem other;
    // The current path still names file 30, but the factory number 12 takes precedence over it.
    addPresetMenuItems(category, other, paths, 12, *panel);
    EXPECT_FALSE(other.checked);
}

TEST_F(PresetCommands, AMenuOf12000FilesStopsBelowTheHostsIds) {
    PresetCategory category{"Many", {}};
    for (int i = 0; i < 12000; ++i) category.files.push_back("/x/" + std::to_string(i) + ".korvalzyn");
    MenuItem parent;
    std::vector<std::string> paths;
    addPresetMenuItems(category, parent, paths, 0, *panel);
    // Ids run from 10000 to 19999, which leaves room for 10000 items; the last 2000 files are left
    // out of both the menu and the path list.
    EXPECT_EQ(parent.children.size(), 10000u);
    EXPECT_EQ(paths.size(), 10000u);
    EXPECT_EQ(parent.children.back().id, 19999);
    MenuItem more;
    addPresetMenuItems(category, more, paths, 0, *panel);
    // The limit applies to the shared path list and not to one category, so a full list leaves the
    // next category without items.
    EXPECT_TRUE(more.children.empty());
}

TEST_F(PresetCommands, WithoutDocumentsNothingIsSavedOrImported) {
    setDocumentsOverride("");
    setDocumentsLookup([] { return std::string(); });
    const fs::path here = fs::current_path();
    const fs::path elsewhere = documents / "host folder";
    fs::create_directories(elsewhere);
    // A path built without a Documents folder could end up relative to the working directory. The
    // test therefore moves into an empty folder and checks at the end that nothing was written
    // there.
    fs::current_path(elsewhere);
    panel->beginNameEntry(kEntryPresetName, "Bass");
    type(L"Lost");
    EXPECT_EQ(messages().back(), L"The preset could not be saved there. Try another folder.");
    // outside() builds on the fixture's own folder path, so the pack exists although the library
    // has nowhere to go.
    panel->openPresetFile(outside("pack.korvalzyn", writeCategoryPack({presetFileOf("a")}, {"Bass", "", "", ""})));
    EXPECT_EQ(panel->statusText, L"0 presets added to Bass. They are in the preset menu");
    panel->rebuildPresetList();
    // The factory presets need no folder and stay listed.
    EXPECT_EQ(panel->presetList.size(), 661u);
    // Working directory and lookup belong to the whole process, so both are put back for the tests
    // that follow.
    fs::current_path(here);
    setDocumentsLookup(nullptr);
    EXPECT_TRUE(entries(elsewhere).empty());
}
