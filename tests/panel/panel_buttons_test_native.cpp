// The panel's buttons as a user clicks them: the New-sound strip's dropdowns,
// the octave buttons at their ends, the compressor solo, the step reset, the
// sequencer and morph modes, the overlay pages and the browser's filter and
// sharing buttons, each ending with a full repaint.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "design/instrument.h"
#include "library/factory_presets.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "panel/driver/panel_driver.h"
#include "panel/driver/test_sound_jobs.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/memory/memory_panel.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"

namespace {

// Presses buttons by number through runButton on a panel held by a PanelDriver, then compares the
// panel's fields, the synth's values, the host log and the menus the window recorded. A menu's
// answer has to be in nextMenuChoice before the press, because the menu is opened and answered
// inside runButton; 0 stands for dismissing it. The helper here flattens a recorded menu to its
// texts, with a dash for a separator, so one comparison covers wording and order. Where a test
// measures a log or a counter, it empties it first, so that earlier steps do not count.
std::vector<std::wstring> texts(const std::vector<MenuItem>& items) {
    std::vector<std::wstring> out;
    for (const MenuItem& item : items) out.push_back(item.separator ? L"-" : item.text);
    return out;
}

// An empty Documents folder of the test's own.
struct ScratchDocuments {
    // The running test's name goes into the folder name, so tests with different names do not
    // share one. Whatever an earlier run left there is removed first, since a leftover category
    // would change the menus and their ids.
    ScratchDocuments() {
        folder = std::filesystem::temp_directory_path() /
                 ("kz-buttons-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ScratchDocuments() { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

}  // namespace

TEST(PanelButtons, NewSoundDropdownsAndPlayedOrSequence) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    // Answers are item ids, one more than the index they set: 6 picks the sixth kind, and the 10
    // further down gives character 9.
    d.window().nextMenuChoice = 6;
    p.runButton(11);
    ASSERT_EQ(d.window().menus.size(), 1u);
    EXPECT_EQ(texts(d.window().menus[0]),
              (std::vector<std::wstring>{L"Bass", L"Synth", L"Lead", L"Pad", L"Plucks", L"FX & Risers"}));
    // The menu was recorded before its answer was applied, so the tick is still on the kind chosen
    // until then, not on FX.
    EXPECT_TRUE(d.window().menus[0][kSoundSynth].checked);
    EXPECT_EQ(p.newSoundKind, kSoundFx);
    d.window().nextMenuChoice = 0;  // dismissed
    p.runButton(11);
    EXPECT_EQ(p.newSoundKind, kSoundFx);
    d.window().nextMenuChoice = 10;
    p.runButton(12);
    EXPECT_EQ(texts(d.window().menus.back()),
              (std::vector<std::wstring>{L"Any", L"Warm", L"Bright", L"Dark", L"Soft", L"Punchy", L"Dirty", L"Huge",
                                         L"Moving", L"Organic"}));
    EXPECT_TRUE(d.window().menus.back()[0].checked);
    EXPECT_EQ(p.newSoundCharacter, 9);
    // Under the button: its rectangle's left and bottom edge.
    EXPECT_EQ(d.window().menuPoints.back().x, static_cast<int32_t>(std::lround(p.buttonRects[12].x)));
    EXPECT_EQ(d.window().menuPoints.back().y,
              static_cast<int32_t>(std::lround(p.buttonRects[12].y + p.buttonRects[12].height)));
    EXPECT_TRUE(p.newSoundPlayed);
    p.runButton(13);
    EXPECT_FALSE(p.newSoundPlayed);
    // None of the presses above may reach the host: they set fields of the panel, not parameters
    // of the sound.
    EXPECT_TRUE(d.takeHostLog().empty());
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, InstrumentButtonsSetTheirKind) {
    useTestSoundJobs(true);
    for (int32_t id = 54; id <= 59; ++id) {
        PanelDriver d;
        PanelImpl& p = d.panel();
        p.showPage(kPageMorph);
        // Start from a kind and a mode that no instrument button leaves in place, so both checks
        // below fail if the press does nothing.
        p.newSoundKind = kSoundFx;
        p.newSoundPlayed = false;
        p.runButton(id);
        EXPECT_EQ(p.newSoundKind, kInstrumentKinds[id - 54]) << id;
        EXPECT_TRUE(p.newSoundPlayed);
        // The press starts a sound job. It is waited for here, before the driver and its panel are
        // destroyed at the end of the round, and the 66 ms after it leave time for two ticks of 33
        // ms.
        awaitSoundJob(p, 30);
        d.wait(66);
    }
    useRealSoundJobs();
    // Buttons 58 and 59 share kind 3, so the kind alone does not tell which of them was pressed.
    EXPECT_EQ((std::vector<int32_t>(kInstrumentKinds, kInstrumentKinds + 6)), (std::vector<int32_t>{0, 1, 4, 2, 3, 3}));
}

TEST(PanelButtons, OctaveButtonsClampAndStillWriteTheSetting) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    // The octave is kept in semitones: one press moves it by 12, within 0 to 72.
    p.keyboardOctave = 12;
    p.runButton(82);
    EXPECT_EQ(p.keyboardOctave, 0);
    // A marker outside the range. It reads 0 afterwards only if a press at the limit, which
    // changes nothing on the panel, still stores the setting.
    writeSetting("Keyboard octave", 99);
    p.runButton(82);
    EXPECT_EQ(p.keyboardOctave, 0);
    EXPECT_EQ(readSetting("Keyboard octave", -1), 0);
    p.keyboardOctave = 72;
    writeSetting("Keyboard octave", 99);
    p.runButton(83);
    EXPECT_EQ(p.keyboardOctave, 72);
    EXPECT_EQ(readSetting("Keyboard octave", -1), 72);
    p.runButton(82);
    EXPECT_EQ(readSetting("Keyboard octave", -1), 60);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, SoloTogglesAndMoves) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.runButton(60);
    EXPECT_EQ(p.page, kPageCompressor);
    // Buttons 63 to 65 solo bands 0 to 2, and -1 means no solo. Pressing another band moves the
    // solo there directly; pressing the same one again ends it.
    p.runButton(64);
    EXPECT_EQ(d.synth().fx.compSolo.load(), 1);
    p.runButton(65);
    EXPECT_EQ(d.synth().fx.compSolo.load(), 2);
    p.runButton(65);
    EXPECT_EQ(d.synth().fx.compSolo.load(), -1);
    p.runButton(63);
    EXPECT_EQ(d.synth().fx.compSolo.load(), 0);
    // Leaving the page ends the solo.
    p.runButton(43);
    EXPECT_EQ(d.synth().fx.compSolo.load(), -1);
    EXPECT_EQ(p.page, kPageSynth);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, StepResetSetsEveryStepBackAsOneUndoStep) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.runButton(7);
    // A length of 4 out of 16 steps lets the loop below tell a reset of the whole pattern from one
    // that stops at the length.
    d.synth().params[56].store(paramToNormalized(56, 4));
    // The third argument differs from step to step, so the undo check can tell whether a word came
    // back to its own place: step 3 is odd, which gives false and 43.
    for (int32_t k = 0; k < 16; ++k) d.synth().steps[k].store(engine::makeStepWord(k % 2 == 0, true, 40 + k, 17));
    d.takeHostLog();
    p.runButton(45);
    for (int32_t k = 0; k < 16; ++k) {
        const uint32_t w = d.synth().steps[k].load();
        // From the lowest byte up this is 1, 64, 204 and 0, together 0xCC4001.
        EXPECT_EQ(w, 1u | (64u << 8) | (204u << 16)) << k;  // beyond the length too
    }
    // Sixteen steps change, but the host is told once. The log was emptied before the press, so
    // the setup above is not counted.
    EXPECT_EQ(d.takeHostLog(), (std::vector<std::string>{"stateChanged"}));
    ASSERT_EQ(p.undoStack.size(), 1u);
    p.runButton(4);
    EXPECT_EQ(d.synth().steps[3].load(), engine::makeStepWord(false, true, 43, 17));
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, SequencerAndMorphModes) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.runButton(7);
    // Stored directly in the synth, past the panel, so it adds no undo entry and the count below
    // belongs to the button alone.
    d.synth().params[54].store(0.0f);
    p.runButton(44);
    EXPECT_EQ(d.synth().params[54].load(), 1.0f);
    p.runButton(44);
    EXPECT_EQ(d.synth().params[54].load(), 0.0f);
    EXPECT_EQ(p.undoStack.size(), 1u);  // twice within 900 ms: one step
    // Buttons 68 and 67 set the mode to 1 and 0, whereas button 44 above toggles. arpAtLayout
    // follows the mode the page was last laid out for, so it has to change with each of them.
    p.runButton(68);
    EXPECT_EQ(d.synth().params[178].load(), 1.0f);
    EXPECT_TRUE(p.arpAtLayout);  // the page was laid out again for the arpeggiator
    p.runButton(67);
    EXPECT_EQ(d.synth().params[178].load(), 0.0f);
    EXPECT_FALSE(p.arpAtLayout);
    p.runButton(8);
    // Three choices spread evenly over the normalized range: 46 gives 0, 47 gives 0.5 and 48 gives
    // 1.
    for (int32_t id = 46; id <= 48; ++id) {
        p.runButton(id);
        EXPECT_FLOAT_EQ(d.synth().params[60].load(), (id - 46) * 0.5f);
    }
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, OverlayPagesAndTabs) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.runButton(9);
    EXPECT_EQ(p.page, kPageFx);
    p.runButton(6);
    // All three buttons open the same page, and 43 has to lead back to the Synth page each time,
    // so every round starts from there.
    for (int32_t id = 17; id <= 19; ++id) {
        p.runButton(id);
        EXPECT_EQ(p.page, kPageVoices);
        p.runButton(43);
        EXPECT_EQ(p.page, kPageSynth);
    }
    for (int32_t id = 20; id <= 22; ++id) {
        p.runButton(id);
        EXPECT_EQ(p.lfoTab, id - 20);
    }
    // Every button ends with a full repaint.
    d.paint();
    // The paint before this has used up the pending repaint and the count restarts here, so both
    // checks below measure button 13 alone.
    d.window().fullInvalidations = 0;
    p.runButton(13);
    EXPECT_GT(d.window().fullInvalidations, 0);
    EXPECT_TRUE(p.repaintAll);
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, BrowserFiltersCollectionsAndTheFolder) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    // The page is set by hand instead of through showPage, so its buttons have to be laid out
    // explicitly.
    p.page = kPageBrowser;
    p.relayout();
    p.collectionNames = {"All", "Factory", "My presets", "Bass", "Shared pads"};
    p.collection = 4;
    d.window().nextMenuChoice = 0;
    p.runButton(70);
    ASSERT_EQ(d.window().menus.size(), 1u);
    EXPECT_EQ(texts(d.window().menus[0]),
              (std::vector<std::wstring>{L"All collections", L"Factory", L"My presets", L"-", L"Bass", L"Shared pads"}));
    // Position and id agree here by different routes. The separator after the third name moves
    // collection 4 down to position 5, while the id is the collection plus 1.
    EXPECT_EQ(d.window().menus[0][5].id, 5);
    EXPECT_TRUE(d.window().menus[0][5].checked);
    EXPECT_EQ(p.collection, 4);  // dismissed
    d.window().nextMenuChoice = 2;
    p.runButton(70);
    EXPECT_EQ(p.collection, 1);
    // Three collections only: no separator.
    p.collectionNames.resize(3);
    p.runButton(70);
    EXPECT_EQ(d.window().menus.back().size(), 3u);

    d.window().nextMenuChoice = 3;
    p.runButton(71);
    EXPECT_EQ(texts(d.window().menus.back()),
              (std::vector<std::wstring>{L"Played and sequences", L"Played only", L"Sequences only"}));
    EXPECT_EQ(p.filter.played, 2);
    p.runButton(72);
    EXPECT_TRUE(p.filter.favouritesOnly);

    // Clearing with a search typed opens the search box again, empty.
    p.filter.search = "dark pad";
    p.filter.roleMask = 5;
    p.filter.styleMask = 3;
    p.filter.soundsLikeMask = 1;
    d.window().searchOpen = false;
    p.runButton(73);
    EXPECT_TRUE(p.filter.search.empty());
    // The OR is zero only if all three masks are, so one check covers them.
    EXPECT_EQ(p.filter.roleMask | p.filter.styleMask | p.filter.soundsLikeMask, 0u);
    EXPECT_EQ(p.filter.played, 0);
    EXPECT_FALSE(p.filter.favouritesOnly);
    EXPECT_EQ(p.collection, 0);
    EXPECT_TRUE(d.window().searchOpen);
    EXPECT_EQ(d.window().searchRect.x, 292);
    EXPECT_EQ(d.window().searchRect.y, 100);
    EXPECT_EQ(d.window().searchRect.width, 200);
    EXPECT_EQ(d.window().searchRect.height, 28);
    // Without a search it stays as it is.
    d.window().searchOpen = false;
    // The press before emptied the search, so this one finds no text and leaves the box closed.
    p.runButton(73);
    EXPECT_FALSE(d.window().searchOpen);

    p.runButton(79);
    ASSERT_FALSE(memory_services::shellOpened().empty());
    // The memory services record the path that was to be opened, which lets the test compare it
    // with the presets folder.
    EXPECT_EQ(memory_services::shellOpened().back(), presetsFolder());
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, SharingACategoryWithOnlyEmptyCategoriesShowsTheStatusAndNoMenu) {
    // Declared before the driver and therefore destroyed after it: the folder stays in place for
    // as long as the panel exists.
    ScratchDocuments documents;
    PanelDriverOptions options;
    options.documents = documents.folder.string();
    PanelDriver d(options);
    PanelImpl& p = d.panel();
    p.page = kPageBrowser;
    p.relayout();
    // A category without a preset: it exists as a folder, but there is nothing in it to share.
    std::filesystem::create_directories(std::filesystem::path(presetsFolder()) / "Empty one");
    p.runButton(75);
    EXPECT_TRUE(d.window().menus.empty());
    EXPECT_EQ(p.statusText, L"Save a preset of your own first: a category to share holds your own presets");
    EXPECT_TRUE(p.statusLive());
    // One category with a preset: the menu lists it alone, with its place in the list.
    const std::filesystem::path file = std::filesystem::path(presetsFolder()) / "Keys" / "Glass.korvalzyn";
    std::filesystem::create_directories(file.parent_path());
    const std::vector<uint8_t> state = engine::Synth::writeState(d.synth());
    ASSERT_TRUE(writeFileBytes(file.string(), state));
    // Dismissed, because the test needs the list of categories and not the sharing itself.
    d.window().nextMenuChoice = 0;
    // The same button finds the file written a moment ago with no refresh in between, so the
    // answer from the first press is not reused.
    p.runButton(75);
    ASSERT_EQ(d.window().menus.size(), 1u);
    EXPECT_EQ(texts(d.window().menus[0]), (std::vector<std::wstring>{L"Keys"}));
    // The id counts the empty category as well, though the menu leaves it out. Numbering only the
    // items shown would give 1 and point at the wrong category.
    EXPECT_EQ(d.window().menus[0][0].id, 3);  // "My presets", "Empty one", "Keys"
    EXPECT_EQ(d.failure(), "");
}

TEST(PanelButtons, PreviousFromInitLoadsTheLastFactoryPresetAndNextWrapsBack) {
    PanelDriver d;
    PanelImpl& p = d.panel();
    p.selectFactoryPreset(0);
    ASSERT_EQ(p.factoryPresetIndex(), 0);
    d.takeHostLog();
    p.runButton(0);  // no browser filter: through the factory bank, wrapping round
    EXPECT_EQ(p.factoryPresetIndex(), kFactoryPresetCount - 1);
    // strnlen stops at the size of the array, so a name that fills it without a terminating zero
    // is not read past its end.
    EXPECT_EQ(std::string(d.synth().name, strnlen(d.synth().name, sizeof d.synth().name)),
              kFactoryPresets[kFactoryPresetCount - 1].name);
    // One entry for selecting preset 0 and one for the step back to the last preset.
    EXPECT_EQ(p.undoStack.size(), 2u);
    p.runButton(2);
    EXPECT_EQ(p.factoryPresetIndex(), 0);
    p.runButton(2);
    EXPECT_EQ(p.factoryPresetIndex(), 1);
    EXPECT_EQ(d.failure(), "");
}
