// The state file: first run, refused and damaged files kept, unchanged sounds not
// rewritten, failed writes and replacements retried, a stale ".new" never read.
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/morph/morph.h"
#include "platform/services.h"
#include "tests/standalone/standalone_fixture.h"

using StateFile = StandaloneTest;

namespace {

// A file that is missing or cannot be opened gives an empty vector, so callers check the size
// before they look at the first four bytes.
std::vector<uint8_t> readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream closes on return, so the bytes are on file before the
// app reads them.
void writeAll(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace

TEST_F(StateFile, FirstRunPlaysTheDefaultWithKnobMappingAndMulticoreThenSaves) {
    // Starts from 0 so that the 1 below can come only from loadSoundAtStart.
    app->engine.mapControllerKnobs.store(0);
    app->loadSoundAtStart();
    EXPECT_EQ(app->engine.mapControllerKnobs.load(), 1);
    EXPECT_EQ(app->engine.multiCore, 1);
    // Loading the default writes nothing; the file appears with the first save.
    EXPECT_FALSE(std::filesystem::exists(stateFile()));
    app->saveStateFile();
    const auto saved = readAll(stateFile());
    ASSERT_GE(saved.size(), 4u);
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 4), "KZYN");
    // A save writes the ".new" file and then puts it in the state file's place, so none is left
    // after success.
    EXPECT_FALSE(std::filesystem::exists(folder / "Standalone.state.new"));
}

TEST_F(StateFile, AStateIsRestoredAndAnUnchangedSoundIsNotRewritten) {
    app->engine.params[0].store(0.25f);
    app->saveStateFile();
    const auto first = std::filesystem::last_write_time(stateFile());

    auto second = std::make_unique<App>();
    second->loadSoundAtStart();
    EXPECT_FLOAT_EQ(second->engine.params[0].load(), 0.25f);
    // Moves the file time back an hour, so even a rewrite within the same clock tick would show.
    std::filesystem::last_write_time(stateFile(), first - std::chrono::hours(1));
    // Read back rather than computed, since the file system may round the time it stores.
    const auto before = std::filesystem::last_write_time(stateFile());
    // The loaded state counts as already saved, so repeated saves find no difference and leave the
    // file alone.
    for (int i = 0; i < 3; ++i) second->saveStateFile();
    EXPECT_EQ(std::filesystem::last_write_time(stateFile()), before);
}

TEST_F(StateFile, ARefusedFileIsKeptUntilTheSoundChangesThenMovedAside) {
    // One file is too short to hold even the four-letter tag, the other is longer but starts with
    // the wrong bytes.
    for (const auto& damaged : {std::vector<uint8_t>{'K', 'Z', 'Y'}, std::vector<uint8_t>(240, 0xA5)}) {
        writeAll(stateFile(), damaged);
        // The first round leaves a ".bad" file, which could otherwise pass for the second round's
        // result.
        std::filesystem::remove(folder / "Standalone.state.bad");
        auto fresh = std::make_unique<App>();
        fresh->loadSoundAtStart();
        EXPECT_EQ(fresh->engine.mapControllerKnobs.load(), 1);
        for (int i = 0; i < 3; ++i) fresh->saveStateFile();
        EXPECT_EQ(readAll(stateFile()), damaged);  // the default sound never replaces it
        // Now there is a sound worth keeping, so the save moves the refused file to ".bad" before
        // it writes its own.
        fresh->engine.params[3].store(0.9f);
        fresh->saveStateFile();
        EXPECT_EQ(readAll(folder / "Standalone.state.bad"), damaged);
        const auto now = readAll(stateFile());
        ASSERT_GE(now.size(), 4u);
        EXPECT_EQ(std::string(now.begin(), now.begin() + 4), "KZYN");
    }
}

TEST_F(StateFile, AnEmptyFileIsAFirstRun) {
    writeAll(stateFile(), {});
    app->loadSoundAtStart();
    // An empty file holds nothing to preserve, so it is not refused, and the save below replaces
    // it without waiting for a change of sound.
    EXPECT_FALSE(app->refusedStateFile);
    app->saveStateFile();
    EXPECT_GT(readAll(stateFile()).size(), 4u);
}

TEST_F(StateFile, AFailedReplaceKeepsTheOldFileAndIsRetried) {
    app->saveStateFile();
    const auto good = readAll(stateFile());
    // Without a change the save would be skipped and never meet the blocked name.
    app->engine.params[5].store(0.1f);
    // The temporary's name is taken by a folder that cannot be replaced by a file.
    std::filesystem::create_directories(folder / "Standalone.state.new" / "inside");
    app->saveStateFile();
    EXPECT_EQ(readAll(stateFile()), good);
    std::filesystem::remove_all(folder / "Standalone.state.new");
    // The sound is the same as in the failed save. It is written now only because a failure does
    // not mark the sound as saved.
    app->saveStateFile();
    EXPECT_NE(readAll(stateFile()), good);
}

// A full disk shows only when the written bytes are flushed: the short temporary
// never replaces the good file, and the next save writes it.
TEST_F(StateFile, AWriteThatFailsAtFlushKeepsTheOldFileAndIsRetried) {
    // /dev/full is a Linux device that opens normally but reports a full disk on writing; other
    // systems skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device here";
    // A short recording keeps the state smaller than the stream's buffer, so every
    // write is taken and only the flush meets the full disk.
    engine::MorphSource shortRecording;
    std::strcpy(shortRecording.name, "Short");
    shortRecording.frameCount = 1;
    shortRecording.tone.assign(24, 200);
    app->engine.setMorphSource(shortRecording);
    // A larger state would overflow the stream's buffer and fail during the write, which is not
    // the case under test.
    ASSERT_LT(engine::Synth::writeState(app->engine).size(), 4096u);
    app->saveStateFile();
    const auto good = readAll(stateFile());
    app->engine.params[5].store(0.1f);
    // The save opens its temporary through this link, so its bytes go to the full device.
    std::filesystem::create_symlink("/dev/full", folder / "Standalone.state.new");
    app->saveStateFile();
    // Renaming moves the link itself, so a failed temporary put in place would leave the state
    // file as a link.
    ASSERT_FALSE(std::filesystem::is_symlink(stateFile())) << "the failed temporary replaced the state file";
    EXPECT_EQ(readAll(stateFile()), good);
    // symlink_status looks at the link and not its target, so this shows that the failed save
    // removed its temporary. The next save can then create a regular file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(folder / "Standalone.state.new")));
    app->saveStateFile();
    EXPECT_NE(readAll(stateFile()), good);
    EXPECT_EQ(readAll(stateFile()), engine::Synth::writeState(app->engine));
}

TEST_F(StateFile, AStaleTemporaryIsNeverRead) {
    app->engine.params[0].store(0.3f);
    app->saveStateFile();
    std::vector<uint8_t> other = engine::Synth::writeState(app->engine);
    // Ten bytes that are no valid state, as an interrupted save might leave.
    writeAll(folder / "Standalone.state.new", std::vector<uint8_t>(10, 1));
    auto second = std::make_unique<App>();
    // Loading succeeds because it reads the state file itself and ignores the ".new" one beside
    // it.
    EXPECT_TRUE(second->loadStateFile());
    EXPECT_FLOAT_EQ(second->engine.params[0].load(), 0.3f);
    (void)other;
}

TEST_F(StateFile, StartSettingsAreLimited) {
    const struct {
        int32_t tempo, buffer;
        // False leaves the buffer setting absent, which gives choice 1, unlike a stored 0.
        bool setBuffer;
        double bpm;
        uint32_t choice;
    } cases[] = {{100, 0, false, 20.0, 1}, {5000, 7, true, 300.0, 2}, {1285, -3, true, 128.5, 0}};
    for (const auto& c : cases) {
        // Clears the previous case's settings; otherwise an earlier buffer value could stand in
        // for a missing one.
        memory_services::reset();
        writeSetting("App tempo", c.tempo);
        if (c.setBuffer) writeSetting("App buffer", c.buffer);
        app->readStartSettings();
        // Tempos are stored in tenths and limited to 20..300 BPM: 100 is 10.0 and becomes 20, 5000
        // is 500.0 and becomes 300, 1285 stays 128.5.
        EXPECT_DOUBLE_EQ(app->storedTempo.load(), c.bpm);
        // Buffer choices are limited to 0..2, so 7 becomes 2 and -3 becomes 0.
        EXPECT_EQ(app->bufferChoice, c.choice);
    }
}
