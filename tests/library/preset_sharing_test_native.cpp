/*
 * Runs sharing from the library panel through to its visible results, with the clipboard, desktop,
 * Explorer and beeps kept in memory. A category goes through shareCategoryAsFile() into one pack
 * file and comes back through openPresetFile(); a single sound goes through copyPresetAsText() and
 * pastePresetFromText(). The tests read status text, messages, files and stacks, and check what a
 * refused step must leave alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/morph/morph.h"
#include "engine/params.h"
#include "library/category_pack.h"
#include "library/file_faults.h"
#include "library/preset_file.h"
#include "library/preset_text.h"
#include "library_panel.h"
#include "platform/memory/memory_services.h"
#include "sound_blobs.h"

namespace fs = std::filesystem;

namespace {

class PresetSharing : public LibraryPanel {
protected:
    void SetUp() override {
        // Reset before the base fixture starts and again after it ends, so that one test's
        // clipboard or settings do not reach the next.
        memory_services::reset();
        LibraryPanel::SetUp();
        memory_services::setDesktopFolder(pathToUtf8(documents / "Desktop"));
        fs::create_directories(documents / "Desktop");
    }
    void TearDown() override {
        LibraryPanel::TearDown();
        memory_services::reset();
    }
};

}  // namespace

TEST_F(PresetSharing, ACategoryBecomesOnePack) {
    put(at("Pad/A.korvalzyn"), presetFileOf("A", "Lead", "Pad, Ambient"));
    put(at("Pad/B.korvalzyn"), soundBlob("B"));
    put(at("Pad/C.korvalzyn"), presetFileOf("C"));
    // gone.korvalzyn is listed but was not written. Such a file is left out of the pack rather
    // than failing it, so the count is 3.
    const PresetCategory pad{"Pad", {at("Pad/A.korvalzyn"), at("Pad/B.korvalzyn"), at("Pad/gone.korvalzyn"), at("Pad/C.korvalzyn")}};
    const std::string target = pathToUtf8(documents / "Desktop" / "Pad.korvalzyn");
    // Answers the next save dialog; without a path the dialog counts as cancelled.
    window().nextSavePath = target;
    panel->shareCategoryAsFile(pad);
    ASSERT_EQ(window().saveRequests.size(), 1u);
    EXPECT_EQ(window().saveRequests[0].folder, pathToUtf8(documents / "Desktop"));
    EXPECT_EQ(window().saveRequests[0].name, "Pad");
    EXPECT_EQ(window().saveRequests[0].extension, "korvalzyn");
    EXPECT_EQ(panel->statusText, L"3 presets in one file: whoever drops it on KorvalZYN gets the whole category");
    EXPECT_EQ(memory_services::explorerShown(), (std::vector<std::string>{target}));
    const auto pack = get(target);
    std::vector<std::vector<uint8_t>> packed;
    PresetMetadata header;
    ASSERT_TRUE(readCategoryPack(pack.data(), pack.size(), packed, header));
    EXPECT_EQ(header.category, "Pad");
    ASSERT_EQ(packed.size(), 3u);
    // Each entry is the stored blob with a trailer naming the pack's category.
    EXPECT_EQ(packed[0], buildPresetFile(soundBlob("A"), {"Pad", "", "", "Pad, Ambient"}));
    EXPECT_EQ(packed[1], buildPresetFile(soundBlob("B"), {"Pad", "", "", ""}));
    // Whoever drops it gets the category.
    fs::remove_all(presets / "Pad");
    // The folder was removed first, so the files found below can only come from the pack.
    panel->openPresetFile(target);
    EXPECT_EQ(panel->statusText, L"3 presets added to Pad. They are in the preset menu");
    EXPECT_EQ(entries(presets / "Pad"), (std::vector<std::string>{"A.korvalzyn", "B.korvalzyn", "C.korvalzyn"}));
}

TEST_F(PresetSharing, MyPresetsTravelsAsMyPresets) {
    put(at("Mine.korvalzyn"), presetFileOf("Mine"));
    const std::string target = pathToUtf8(documents / "Desktop" / "My presets.korvalzyn");
    window().nextSavePath = target;
    panel->shareCategoryAsFile({"My presets", {at("Mine.korvalzyn")}});
    fs::remove(presets / "Mine.korvalzyn");
    panel->openPresetFile(target);
    // The pack carries the name "My presets", which stands for the presets folder itself, so the
    // file returns there and not to a subfolder.
    EXPECT_TRUE(fs::is_regular_file(presets / "Mine.korvalzyn"));
}

TEST_F(PresetSharing, ACancelledOrFailedShare) {
    const PresetCategory lead{"Lead: Best", {}};
    panel->shareCategoryAsFile(lead);
    // The colon becomes a blank next to the existing one, hence two. No save path was set, so this
    // call ends without message or status.
    EXPECT_EQ(window().saveRequests[0].name, "Lead  Best");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(panel->statusText, L"");
    // This folder does not exist, so the write fails: the message appears and Explorer is not
    // opened.
    window().nextSavePath = pathToUtf8(documents / "Desktop" / "no folder" / "x.korvalzyn");
    panel->shareCategoryAsFile(lead);
    EXPECT_EQ(messages(), (std::vector<std::wstring>{L"The category could not be saved there. Try another folder."}));
    EXPECT_TRUE(memory_services::explorerShown().empty());
}

TEST_F(PresetSharing, CopyAndPasteThroughTheClipboard) {
    synth().params[engine::pid::ReverbMix].store(0.4f);
    std::strcpy(synth().name, "Shared");
    panel->copyPresetAsText();
    EXPECT_EQ(panel->statusText, L"Copied. Paste it into a chat or forum: anyone can load it with Paste preset from text");
    const std::string text = clipboardText();
    EXPECT_EQ(text.rfind("KorvalZYN:", 0), 0u);
    // Zeroed so that the 0.4 below can only come from the pasted text.
    synth().params[engine::pid::ReverbMix].store(0.0f);
    // The path and the redo entry are set to prove that pasting clears them: the new sound belongs
    // to no file, and redo steps no longer follow from it.
    panel->currentPresetPath = "somewhere";
    panel->redoStack.push_back({1});
    // Reading starts at the prefix and ends at <, which is neither base64 nor a separator that
    // gets skipped.
    setClipboardText("have a look > " + text + " <3");
    panel->pastePresetFromText();
    EXPECT_EQ(synth().params[engine::pid::ReverbMix].load(), 0.4f);
    EXPECT_EQ(soundName(), "Shared");
    EXPECT_EQ(panel->currentPresetPath, "");
    EXPECT_EQ(panel->undoStack.size(), 1u);
    EXPECT_TRUE(panel->redoStack.empty());
    EXPECT_EQ(panel->statusText, L"Pasted. Use Save to keep it in your presets");
}

TEST_F(PresetSharing, PasteMessages) {
    const auto state = engine::Synth::writeState(synth());
    setClipboardText("hello");
    panel->pastePresetFromText();
    EXPECT_EQ(messages().back(), L"Copy some preset text first. It starts with KorvalZYN:");
    // Valid base64, but only 6 bytes: 1, 185, 0, 4, 'I', 'n', which end inside the 4-letter name.
    setClipboardText("KorvalZYN:AbkABElu");
    panel->pastePresetFromText();
    EXPECT_EQ(messages().back(), L"That preset text is incomplete, or it was made by a newer KorvalZYN.");
    memory_services::clearClipboard();
    panel->pastePresetFromText();
    EXPECT_EQ(messages().back(), L"Copy some preset text first. It starts with KorvalZYN:");
    // Compared with the state taken at the start: a refused text changes neither the sound nor the
    // undo stack.
    EXPECT_EQ(engine::Synth::writeState(synth()), state);
    EXPECT_TRUE(panel->undoStack.empty());
}

TEST_F(PresetSharing, SoundsTextCannotCarry) {
    engine::MorphSource own = engine::builtInRecording(2);
    // The new name is enough to make it count as the user's own. Text carries the number of a
    // built-in recording, not its samples.
    std::strcpy(own.name, "kitchen.wav");
    synth().setMorphSource(own);
    setClipboardText("before");
    panel->copyPresetAsText();
    EXPECT_EQ(messages().back(),
              L"This sound plays a Morph instrument made from your own recording, which is too big for text. Use Share "
              L"this preset as a file instead.");
    EXPECT_EQ(clipboardText(), "before");
    // A clipboard that refuses the text costs a beep.
    synth().setMorphSource(engine::builtInRecording(2));
    memory_services::setClipboardFails(true);
    const int beeps = memory_services::beepCount();
    panel->statusText.clear();
    panel->copyPresetAsText();
    EXPECT_EQ(memory_services::beepCount(), beeps + 1);
    EXPECT_EQ(panel->statusText, L"");
}
