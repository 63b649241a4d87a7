// Loading a file as an oscillator's drawn wave through the editor, and the "My waves"
// menu of the Waves folder.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "design/wave_files.h"
#include "library/preset_folders.h"
#include "tests/panel/panel_test_support.h"

namespace {

// Loads wave files through the editor and lists them in a menu, with a documents folder that lives
// for one test. The tests put bytes into the waves folder with writeFile, hand the path to
// loadWaveFile or call buildMyWavesMenu, and then compare the synth's drawn waves, the editor's
// copy, the host log, the undo stack and the window's messages. SetUp sets the documents folder
// before a test body runs, because writeFile builds its path from wavesFolder().
class PanelWaveFiles : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders. An id can come round again, so leftovers under the same name are
        // removed before the folder is made.
        documents = std::filesystem::temp_directory_path() /
                    ("kz-waves-" + std::to_string(::getpid()) + "-" +
                     std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        memory_services::setDocumentsFolder(documents.string());
    }
    void TearDown() override {
        setDocumentsLookup(nullptr);
        std::filesystem::remove_all(documents);
        PanelFixture::TearDown();
    }
    std::string writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = std::filesystem::path(wavesFolder()) / name;
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is returned. An empty vector leaves a file of zero bytes.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    std::filesystem::path documents;
};

std::vector<float> cycle() {
    std::vector<float> c(kCycleSamples);
    // Two sine periods for every 512 samples, peaking just under 0.7. The half-sample offset keeps
    // the samples off zero: the first is 0.7 * sin(0.0123), about 0.0086.
    for (int i = 0; i < kCycleSamples; ++i) c[size_t(i)] = float(std::sin(4 * M_PI * (i + 0.5) / 512) * 0.7);
    return c;
}

std::string empty() { return std::string(); }

}  // namespace

TEST_F(PanelWaveFiles, ASavedWaveLoadsBackAndSwitchesToDrawnInOneBracket) {
    const auto c = cycle();
    const std::string path = writeFile("Two humps.wav", encodeWaveFile(c.data()));
    const size_t undo = panel->undoStack.size();
    panel->loadWaveFile(path, 1);
    float stored[kCycleSamples];
    synth().drawnWaves[1].copySamples(stored);
    for (int i = 0; i < kCycleSamples; ++i) ASSERT_NEAR(stored[i], c[size_t(i)], 1.0 / 32767);
    // The log also has to be emptied here, so that the second load below is compared with its own
    // entries alone.
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"beginEdit 6", "performEdit 6 1", "endEdit 6", "stateChanged"}));
    EXPECT_EQ(synth().params[6].load(), 1.0f);
    EXPECT_EQ(panel->undoStack.size(), undo + 1);

    // Already on Drawn: no bracket, still one undo step.
    panel->loadWaveFile(path, 1);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"stateChanged"}));
    EXPECT_EQ(panel->undoStack.size(), undo + 2);
}

TEST_F(PanelWaveFiles, TheEditorsCopyFollowsOnlyItsOwnOscillator) {
    const auto c = cycle();
    const std::string path = writeFile("w.wav", encodeWaveFile(c.data()));
    panel->showPage(kPageWave3);
    panel->loadWaveFile(path, 1);
    float own[kCycleSamples];
    synth().drawnWaves[2].copySamples(own);
    int loaded = 0;
    for (int i = 0; i < kCycleSamples; ++i) {
        ASSERT_EQ(panel->editedWave[i], own[i]);  // oscillator 3's own wave, as shown
        loaded += std::fabs(panel->editedWave[i] - c[size_t(i)]) < 1e-4f;
    }
    // The equality above would also hold if the load had wrongly written oscillator 3 as well. Few
    // samples matching the file show that it did not; some may match by chance where the two
    // curves cross.
    EXPECT_LT(loaded, 20);
    panel->loadWaveFile(path, 2);
    for (int i = 0; i < kCycleSamples; ++i) ASSERT_NEAR(panel->editedWave[i], c[size_t(i)], 1.0 / 32767);
}

TEST_F(PanelWaveFiles, EveryFailureShowsOneMessageAndChangesNothing) {
    const std::string junk = writeFile("junk.wav", std::vector<uint8_t>(300, 7));
    const std::string silent = writeFile("silent.wav", std::vector<uint8_t>());
    const auto before = engine::Synth::writeState(synth());
    for (const std::string& path : {junk, silent, (documents / "missing.wav").string(), documents.string()}) {
        const size_t undo = panel->undoStack.size();
        // Cleared for each path, so the count of one below belongs to this failure and not to the
        // ones before it.
        window().messages.clear();
        panel->loadWaveFile(path, 0);
        ASSERT_EQ(window().messages.size(), 1u) << path;
        EXPECT_EQ(window().messages[0], L"That file could not be read as a wave. Use a WAV or MP3.");
        EXPECT_EQ(panel->undoStack.size(), undo);
        EXPECT_TRUE(takeLog().empty());
    }
    EXPECT_EQ(engine::Synth::writeState(synth()), before);
}

TEST_F(PanelWaveFiles, MyWavesMenuColumnsAndHint) {
    std::vector<std::string> paths;
    MenuItem menu = buildMyWavesMenu(paths);
    EXPECT_EQ(menu.text, L"My waves");
    ASSERT_EQ(menu.children.size(), 1u);
    EXPECT_TRUE(menu.children[0].disabled);
    EXPECT_EQ(menu.children[0].text, L"Use Save in the wave editor to add one");
    EXPECT_TRUE(paths.empty());

    const auto bytes = encodeWaveFile(cycle().data());
    // The leading zero makes the order by name the order by number, and the capital extension has
    // to be accepted too. With notes.txt in the folder, 26 entries mean it was left out.
    for (int i = 0; i < 26; ++i) writeFile("Wave " + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".WAV", bytes);
    writeFile("notes.txt", {1, 2, 3});
    menu = buildMyWavesMenu(paths);
    ASSERT_EQ(menu.children.size(), 26u);
    ASSERT_EQ(paths.size(), 26u);
    EXPECT_EQ(menu.children[0].text, L"Wave 00");
    // The last entry's id is 100 plus its index, 25. It also opens the second column, after 25
    // entries in the first.
    EXPECT_EQ(menu.children[25].id, 125);
    EXPECT_TRUE(menu.children[25].columnBreak);
    EXPECT_FALSE(menu.children[24].columnBreak);
    EXPECT_FALSE(menu.children[0].columnBreak);
    EXPECT_NE(paths[25].find("Wave 25"), std::string::npos);
}

TEST_F(PanelWaveFiles, NoDocumentsFolderMeansNoWavesFolder) {
    setDocumentsLookup(empty);
    memory_services::setDocumentsFolder("");
    EXPECT_EQ(wavesFolder(), "");
    std::vector<std::string> paths;
    const MenuItem menu = buildMyWavesMenu(paths);
    ASSERT_EQ(menu.children.size(), 1u);
    EXPECT_TRUE(menu.children[0].disabled);
    // Joined to a missing documents folder, the rest of the path would be relative and land under
    // the working directory.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "KorvalZYN" / "Waves"));
}
