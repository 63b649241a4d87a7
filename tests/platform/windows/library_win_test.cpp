// The sound library on a real Windows editor window (Wine with a virtual X display):
// non-ASCII preset and category names through save, scan, import and load, a file dropped
// on the real panel window, and preset text through the real clipboard.
#include <gtest/gtest.h>

#include "platform/windows/win_panel.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "library/preset_list.h"
#include "library/preset_text.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/services.h"
#include "tests/support/test_parent_window_win.h"

namespace fs = std::filesystem;

namespace {

// Preset files with non-ASCII names are taken through a real panel window: saved from its entry
// box, scanned, imported by path or by a drop, loaded again, and copied and pasted as text. Each
// test works in a documents folder of its own, which SetUp puts in force before it asks for the
// presets folder or opens the panel. The fixture's helpers write preset files outside the library
// and read the current sound's name. The literal here is split because the e would otherwise be
// read as another digit of the hex escape.
const std::string kStrasse = "Stra\xC3\x9F" "e";        // Straße
const std::string kJapan = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本

void drain() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Builds the memory block that Explorer hands over with a drop: a DROPFILES header followed by the
// file names. The caller passes it on with WM_DROPFILES and does not free it, as the block then
// belongs to the receiver.
HDROP makeDrop(const std::wstring& file) {
    // The list of names ends with an empty name, so one file needs two terminators. They are not
    // written anywhere; GMEM_ZEROINIT supplies them.
    const size_t chars = file.size() + 2;
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* df = static_cast<DROPFILES*>(GlobalLock(mem));
    // The offset of the names from the start of the block, which here is right behind the header.
    df->pFiles = sizeof(DROPFILES);
    df->fWide = TRUE;
    std::memcpy(reinterpret_cast<char*>(df) + sizeof(DROPFILES), file.c_str(), file.size() * sizeof(wchar_t));
    GlobalUnlock(mem);
    return static_cast<HDROP>(mem);
}

// Returns the bytes of a preset file with the given cutoff. The category goes into the trailer,
// apart from the synth state, and is what an import goes by.
std::vector<uint8_t> presetNamed(const std::string& name, const std::string& category, float cutoff) {
    auto synth = std::make_unique<engine::Synth>();
    // At most 31 bytes are copied, which leaves the last byte of the 32-byte name alone for the
    // terminator.
    std::strncpy(synth->name, name.c_str(), 31);
    synth->params[engine::pid::FilterCutoff].store(cutoff);
    return buildPresetFile(engine::Synth::writeState(*synth), {category, "", "", "Pad"});
}

class LibraryWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        hostWindow = createTestParentWindow(L"KorvalZYNLibraryTestHost", L"library", 40, 40, 1200, 800, true);
    }
    static void TearDownTestSuite() {
        if (hostWindow) DestroyWindow(hostWindow);
        hostWindow = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(hostWindow, nullptr);
        // The test's name keeps the folders of different tests apart, and the accents and Japanese
        // characters put the whole library under a non-ASCII path.
        documents = fs::temp_directory_path() / pathFromUtf8("kz library Zo\xC3\xAB " + kJapan + " " +
                                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left files here, and they would upset the category
        // counts.
        fs::remove_all(documents);
        fs::create_directories(documents);
        // presetsFolder() on the next line depends on this override; in the other order it would
        // answer for the user's real documents folder.
        setDocumentsOverride(pathToUtf8(documents));
        presets = pathFromUtf8(presetsFolder());
        setPanelWindowFactory(nullptr);  // the real window
        panel = static_cast<PanelImpl*>(createPanel(hostWindow, &host));
        ASSERT_NE(panel->nativeHandle(), nullptr);
        drain();
    }
    void TearDown() override {
        if (panel) panel->close();
        drain();
        setDocumentsOverride("");
        // With an error code a file that cannot be deleted does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(documents, ec);
    }
    // The length is bounded by 32, so a name that fills its whole field without a terminator is
    // still read correctly.
    std::string soundName() { return std::string(panel->synth->name, strnlen(panel->synth->name, 32)); }
    std::string outside(const std::string& relative, const std::vector<uint8_t>& bytes) {
        const fs::path path = documents / pathFromUtf8(relative);
        fs::create_directories(path.parent_path());
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(writeFileBytes(pathToUtf8(path), bytes));
        return pathToUtf8(path);
    }

    static HWND hostWindow;
    fs::path documents, presets;
    FakePanelHost host;
    PanelImpl* panel = nullptr;
};

HWND LibraryWindow::hostWindow = nullptr;

TEST_F(LibraryWindow, NonAsciiNamesAreSavedScannedImportedAndLoaded) {
    // Saved through the real entry box, typed in UTF-16.
    panel->beginNameEntry(kEntryPresetName, kJapan);
    auto* win = static_cast<WinPanel*>(panel->window);
    ASSERT_NE(win->entryBox, nullptr);
    SetWindowTextW(win->entryBox, L"Stra\u00dfe");
    // Plays the part of Enter: the panel fetches the text from the box itself, so the name really
    // passes through the native control.
    panel->finishTextEntry(true);
    // The category becomes a folder and the preset name the file name, both unchanged.
    const fs::path saved = presets / pathFromUtf8(kJapan) / pathFromUtf8(kStrasse + ".korvalzyn");
    ASSERT_TRUE(fs::is_regular_file(saved));
    EXPECT_EQ(panel->statusText, L"Saved in \u65e5\u672c. Find it in the preset menu");
    EXPECT_EQ(soundName(), kStrasse);

    // Scanned.
    const auto categories = scanPresetCategories();
    // The saved category comes second; the test relies on that place but does not look at the
    // first entry.
    ASSERT_EQ(categories.size(), 2u);
    EXPECT_EQ(categories[1].name, kJapan);
    ASSERT_EQ(categories[1].files.size(), 1u);
    EXPECT_EQ(presetNameFromPath(categories[1].files[0], 200), kStrasse);
    panel->rebuildPresetList();
    EXPECT_EQ(panel->collectionNames.back(), kJapan);
    EXPECT_EQ(panel->presetList.back().name, kStrasse);
    // The key is the category, a slash and the file name with its ending, not a full path, so it
    // does not depend on where the documents folder lies.
    EXPECT_EQ(presetKey(panel->presetList.back()), kJapan + "/" + kStrasse + ".korvalzyn");

    // Imported from a folder outside the library into the category its trailer names.
    const std::string dropped = outside("Downloads " + kJapan + "/" + kStrasse + " Lead.korvalzyn",
                                        presetNamed("x", kJapan, 0.2f));
    // The path lies outside the presets folder, so opening it makes a copy in the library, and the
    // copy, not the dropped file, becomes the current preset.
    panel->openPresetFile(dropped);
    const fs::path copy = presets / pathFromUtf8(kJapan) / pathFromUtf8(kStrasse + " Lead.korvalzyn");
    EXPECT_TRUE(fs::is_regular_file(copy));
    EXPECT_EQ(pathFromUtf8(panel->currentPresetPath), copy);
    // The file was built with the name x inside; after the import the sound carries the file's
    // name instead.
    EXPECT_EQ(soundName(), kStrasse + " Lead");
    EXPECT_EQ(panel->statusText, L"Added to \u65e5\u672c. It is in the preset menu");

    // Loaded again in place.
    panel->synth->params[engine::pid::FilterCutoff].store(0.9f);
    panel->loadPresetFile(pathToUtf8(saved));
    // The name was that of the imported Lead preset until now, so its return shows that the saved
    // file was loaded.
    EXPECT_EQ(soundName(), kStrasse);
    EXPECT_EQ(panel->currentPresetCategory(), kJapan);
}

TEST_F(LibraryWindow, AFileDroppedOnTheWindowIsImported) {
    // The trailer says pad in lower case, while the copy is expected in the folder Pad.
    const std::string dropped = outside(kJapan + "/Pad " + kStrasse + ".korvalzyn", presetNamed("y", "pad", 0.4f));
    HWND hwnd = static_cast<HWND>(panel->nativeHandle());
    // The path is converted to UTF-16 because the drop block is marked as wide.
    SendMessageW(hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop(winUtf8ToWide(dropped))), 0);
    drain();
    const fs::path copy = presets / "Pad" / pathFromUtf8("Pad " + kStrasse + ".korvalzyn");
    EXPECT_TRUE(fs::is_regular_file(copy));
    EXPECT_EQ(pathFromUtf8(panel->currentPresetPath), copy);
    EXPECT_EQ(soundName(), "Pad " + kStrasse);
    // Exact equality is intended: the cutoff passes through the file as the same float, without
    // rounding.
    EXPECT_EQ(panel->synth->params[engine::pid::FilterCutoff].load(), 0.4f);
}

TEST_F(LibraryWindow, PresetTextThroughTheRealClipboard) {
    std::strcpy(panel->synth->name, "Clip");
    panel->synth->params[engine::pid::ChorusMix].store(0.35f);
    panel->copyPresetAsText();
    EXPECT_EQ(panel->statusText, L"Copied. Paste it into a chat or forum: anyone can load it with Paste preset from text");
    const std::string text = clipboardText();
    // The clipboard must return the encoded text unchanged, with nothing added or cut off.
    EXPECT_EQ(text, encodePresetText(*panel->synth));
    // Mix and name are both overwritten, so that the old values can only come back through the
    // paste.
    panel->synth->params[engine::pid::ChorusMix].store(0.0f);
    std::strcpy(panel->synth->name, "Other");
    // The preset text is wrapped in other words and quotes, as it would be when copied from a
    // message, and the paste has to find it inside.
    ASSERT_TRUE(setClipboardText("from a chat: \"" + text + "\""));
    panel->pastePresetFromText();
    EXPECT_EQ(panel->synth->params[engine::pid::ChorusMix].load(), 0.35f);
    EXPECT_EQ(soundName(), "Clip");
    EXPECT_EQ(panel->statusText, L"Pasted. Use Save to keep it in your presets");
}

}  // namespace
