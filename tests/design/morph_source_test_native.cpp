// The Morph page's source from a file or a microphone take, driven through the
// editor with the logging host, the in-memory window and microphone: the four
// messages, which files stay in memory, a start past the end, one undo step per
// install, the suggested amount, and host edits only for changed parameters.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <unistd.h>

#include "design/audio_decode.h"
#include "design/morph_source.h"
#include "engine/synth.h"
#include "platform/memory/memory_panel.h"
#include "tests/design/audio_fixtures.h"
#include "tests/support/test_allocator.h"
#include "tests/design/test_signals.h"
#include "tests/panel/panel_test_support.h"

namespace pid = engine::pid;

namespace {

// One folder per process, so that two runs of the suite at once keep their files apart;
// removed when the run ends.
std::filesystem::path scratchFolder() {
    // The folder lives as long as the static below, so the destructor runs at process exit. The
    // error_code form of remove_all reports a failed removal there instead of throwing out of a
    // destructor.
    struct Folder {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("kz_morph_source_test-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const Folder folder;
    std::filesystem::create_directories(folder.dir);
    return folder.dir;
}

// An empty vector still creates the file, which the empty.mp3 case needs; the write is skipped
// because data() may then be null. The path is returned even when the file could not be opened.
std::string writeScratch(const std::string& name, const std::vector<uint8_t>& bytes) {
    const auto path = scratchFolder() / name;
    FILE* f = std::fopen(path.string().c_str(), "wb");
    if (f) {
        if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return path.string();
}

// A plucked note repeated to the given length (a note every second).
std::vector<float> notes(double rate, double seconds) {
    const auto one = signals::plucked(rate, 1.0, 220.0);
    std::vector<float> s;
    while (s.size() < static_cast<size_t>(seconds * rate)) s.insert(s.end(), one.begin(), one.end());
    // Whole notes may overshoot, so the tail is cut: sample counts such as 60 x 16,000 can then be
    // compared exactly.
    s.resize(static_cast<size_t>(seconds * rate));
    return s;
}

class MorphSourceTest : public PanelFixture {
protected:
    std::string recordingName() {
        std::lock_guard<std::mutex> g(synth().morphSourceLock);
        return synth().morphSource.name;
    }
    // Hands out a shared pointer, taken under the lock. While a test holds it the old model stays
    // alive, so a different pointer after an install proves a new model and not a reused address.
    engine::BodyModelPtr body() {
        std::lock_guard<std::mutex> g(synth().morphSourceLock);
        return synth().morphSource.body;
    }
    size_t countLines(const std::vector<std::string>& log, const std::string& prefix) {
        size_t n = 0;
        for (const auto& l : log) n += l.rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace

TEST_F(MorphSourceTest, AShortFileIsAnalysedWholeAndForgotten) {
    const std::string path = writeScratch("Five seconds.wav", fixtures::makeWav(notes(22050, 5.0), 22050));
    panel->loadMorphFile(path);
    EXPECT_EQ(recordingName(), "Five seconds");
    EXPECT_TRUE(panel->morphMessage.empty());
    EXPECT_TRUE(panel->morphFileSamples.empty());
    // Capacity 0 and not just an empty vector: the memory itself has been given up.
    EXPECT_EQ(panel->morphFileSamples.capacity(), 0u);
    EXPECT_EQ(panel->page, kPageMorph);
    EXPECT_EQ(panel->homePage, kPageMorph);
    EXPECT_EQ(panel->undoStack.size(), 1u);
    const auto log = takeLog();
    EXPECT_EQ(log.back(), "stateChanged");
}

TEST_F(MorphSourceTest, ALongFileStaysAndEachPartIsItsOwnUndoStep) {
    const std::string path = writeScratch("long take.wav", fixtures::makeWav(notes(16000, 60.0), 16000));
    panel->loadMorphFile(path);
    ASSERT_TRUE(panel->morphMessage.empty());
    EXPECT_EQ(panel->morphFileSamples.size(), 60u * 16000);
    EXPECT_EQ(panel->morphFileRate, 16000.0);
    const engine::BodyModelPtr first = body();
    // Moving the window re-analyses from memory and installs again.
    panel->morphWindowStart = 30.0f;
    panel->analyseMorphPart();
    EXPECT_EQ(panel->undoStack.size(), 2u);
    EXPECT_NE(body(), first);
    // The samples stay after the second analysis too, so more parts can be tried without reading
    // the file again.
    EXPECT_EQ(panel->morphFileSamples.size(), 60u * 16000);
}

TEST_F(MorphSourceTest, ExactlyTwelveAndAHalfSecondsAreNotKept) {
    // The limit is 12.5 x 8,000 = 100,000 samples at this rate. Exactly that many are analysed
    // whole and dropped; 100,001 are kept, so the comparison is strictly greater.
    const size_t exact = static_cast<size_t>(12.5 * 8000);
    auto s = notes(8000, 13.0);
    panel->loadMorphFile(writeScratch("exact.wav", fixtures::makeWav({s.begin(), s.begin() + exact}, 8000)));
    EXPECT_TRUE(panel->morphFileSamples.empty());
    panel->loadMorphFile(writeScratch("one more.wav", fixtures::makeWav({s.begin(), s.begin() + exact + 1}, 8000)));
    EXPECT_EQ(panel->morphFileSamples.size(), exact + 1);
    EXPECT_TRUE(keepsMorphFile(exact + 1, 8000) && !keepsMorphFile(exact, 8000));
}

// 25 s is past the end of a 20 s recording. The refusal has to come before anything is installed:
// same body object, same amount, no new undo entry and no host edit. The file stays loaded, so
// another start can still be chosen.
TEST_F(MorphSourceTest, AStartPastTheEndChangesNothing) {
    panel->loadMorphFile(writeScratch("twenty.wav", fixtures::makeWav(notes(8000, 20.0), 8000)));
    ASSERT_EQ(panel->undoStack.size(), 1u);
    const engine::BodyModelPtr before = body();
    const float amount = synth().params[pid::MorphAmount].load();
    // Drops the log of the load, whose own edits would otherwise be counted below.
    takeLog();
    panel->morphWindowStart = 25.0f;
    panel->analyseMorphPart();
    EXPECT_EQ(panel->morphMessage, L"That part is silent or too short.");
    EXPECT_EQ(panel->undoStack.size(), 1u);
    EXPECT_EQ(body(), before);
    EXPECT_EQ(synth().params[pid::MorphAmount].load(), amount);
    EXPECT_EQ(panel->morphFileSamples.size(), 20u * 8000);
    EXPECT_EQ(countLines(takeLog(), "performEdit"), 0u);
}

TEST_F(MorphSourceTest, RefusedFilesKeepTheSoundAndTheLoadedFile) {
    panel->loadMorphFile(writeScratch("kept.wav", fixtures::makeWav(notes(8000, 20.0), 8000)));
    const engine::BodyModelPtr before = body();
    const std::vector<float> samples = panel->morphFileSamples;
    const std::string text = "not audio at all\n";
    struct Case {
        std::string path;
        const wchar_t* message;
    };
    // A missing file has its own message; bytes that are no audio and a file with no bytes share
    // the other. The text file has 400 bytes, more than a plain 44-byte WAV header, so its content
    // is what gets it refused.
    const Case cases[] = {
        {(scratchFolder() / "missing.wav").string(), L"That file could not be opened."},
        {writeScratch("notes.txt", std::vector<uint8_t>(400, 'a')), L"That file could not be read. Use a WAV or MP3."},
        {writeScratch("empty.mp3", {}), L"That file could not be read. Use a WAV or MP3."},
    };
    for (const Case& c : cases) {
        takeLog();
        panel->loadMorphFile(c.path);
        EXPECT_EQ(panel->morphMessage, c.message) << c.path;
        EXPECT_EQ(body(), before);
        EXPECT_EQ(recordingName(), "kept");
        // The earlier file must survive whole, samples and name, so a load may replace these
        // fields only once decoding has succeeded.
        EXPECT_EQ(panel->morphFileSamples, samples);
        EXPECT_EQ(panel->morphFileName, "kept");
        EXPECT_EQ(panel->undoStack.size(), 1u);
        EXPECT_EQ(countLines(takeLog(), "performEdit"), 0u);
    }
    // A successful install clears the message.
    panel->loadMorphFile(writeScratch("short.wav", fixtures::makeWav(notes(8000, 2.0), 8000)));
    EXPECT_TRUE(panel->morphMessage.empty());
}

TEST_F(MorphSourceTest, AFailedAllocationIsARefusal) {
    // Each of the first allocations of reading, decoding and analysing fails in turn:
    // every one is a refusal on the Morph page that leaves the sound and the undo stack.
    const std::string path = writeScratch("alloc.wav", fixtures::makeWav(notes(8000, 3.0), 8000));
    const engine::BodyModelPtr before = body();
    int refusals = 0;
    // Each round lets skip allocations through and fails the next. The loop ends at the first
    // round in which none failed, since the whole load then ran without reaching the failing one
    // and no later point is left to try; 60 is only an upper bound.
    for (long skip = 0; skip < 60; ++skip) {
        panel->morphMessage.clear();
        test_support::failAllocationAfter(skip);
        EXPECT_NO_THROW(panel->loadMorphFile(path)) << skip;
        // The flag is read first, then the failures are switched off before the checks that
        // follow, because those may allocate too.
        const bool failed = test_support::allocationFailed();
        test_support::failAllocationAfter(-1);
        if (!failed) break;
        if (panel->morphMessage.empty()) continue;  // the failure fell where nothing depends on it
        ++refusals;
        EXPECT_EQ(body(), before) << skip;
        EXPECT_TRUE(panel->undoStack.empty()) << skip;
    }
    // Guards against an empty pass: without it, a loop that never met a refusal would check
    // nothing about the sound and still succeed.
    EXPECT_GT(refusals, 3);
}

TEST_F(MorphSourceTest, OneUndoBringsBackTheRecordingAndTheMorphValues) {
    const std::string before = recordingName();
    const engine::BodyModelPtr beforeBody = body();
    float values[engine::kParamCount];
    for (int p = 0; p < engine::kParamCount; ++p) values[p] = synth().params[p].load();
    panel->loadMorphFile(writeScratch("undo me.wav", fixtures::makeWav(notes(8000, 3.0), 8000)));
    ASSERT_EQ(recordingName(), "undo me");
    // The load must have changed something, or the comparison after the undo would hold without
    // the undo doing any work.
    ASSERT_NE(synth().params[pid::MorphMode].load(), values[pid::MorphMode]);
    panel->stepUndoRedo(panel->undoStack, panel->redoStack);
    EXPECT_EQ(recordingName(), before);
    ASSERT_TRUE(body());
    // Compares the contents and not the pointer, so undo may bring back an equal model in a new
    // object.
    EXPECT_EQ(body()->modeCount, beforeBody->modeCount);
    for (int p = 0; p < engine::kParamCount; ++p) EXPECT_EQ(synth().params[p].load(), values[p]) << p;
}

TEST_F(MorphSourceTest, TheSuggestedAmount) {
    struct Case {
        float mode, amount, expected;
    };
    // The amount becomes 0.7 when the mode was 0, and at mode 1 when the amount was only 0.1; the
    // 0.4 at mode 1 and the 0.2 at mode 0.5 are kept. Both parameters are stored again for each
    // case, because the load before has already changed them.
    const Case cases[] = {{0.0f, 0.4f, 0.7f}, {1.0f, 0.4f, 0.4f}, {1.0f, 0.1f, 0.7f}, {0.5f, 0.2f, 0.2f}};
    const std::string path = writeScratch("amount.wav", fixtures::makeWav(notes(8000, 3.0), 8000));
    for (const Case& c : cases) {
        synth().params[pid::MorphMode].store(c.mode);
        synth().params[pid::MorphAmount].store(c.amount);
        panel->loadMorphFile(path);
        EXPECT_EQ(synth().params[pid::MorphAmount].load(), c.expected) << c.mode << "/" << c.amount;
    }
}

TEST_F(MorphSourceTest, OnlyChangedParametersReachTheHost) {
    // The plucked notes decay: the Stab row. Set it beforehand except Strike.
    const std::string path = writeScratch("stab.wav", fixtures::makeWav(notes(8000, 3.0), 8000));
    synth().params[pid::MorphMode].store(0.5f);
    synth().params[pid::MorphAmount].store(0.5f);
    synth().params[pid::MorphToneShift].store(0.5f);
    synth().params[pid::MorphBody].store(1.0f);
    // Strike is the one value off the Stab row, 0.1 where the row has 0.9, so the single edit
    // expected below is its own. The others must equal the row's values exactly, or they would
    // count as changed. The amount of 0.5 is kept, as the mode is not 0 and the amount is not low.
    synth().params[pid::MorphStrike].store(0.1f);
    synth().params[pid::MorphGrain].store(0.35f);
    synth().params[pid::MorphSpeed].store(0.6241963505744934f);
    synth().params[pid::MorphSmooth].store(0.44046950340270996f);
    takeLog();
    panel->loadMorphFile(path);
    ASSERT_TRUE(panel->morphMessage.empty());
    const auto log = takeLog();
    std::vector<std::string> edits;
    for (const auto& l : log)
        if (l.rfind("beginEdit", 0) == 0 || l.rfind("performEdit", 0) == 0 || l.rfind("endEdit", 0) == 0)
            edits.push_back(l);
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[0], "beginEdit 136");
    EXPECT_EQ(edits[1], "performEdit 136 0.9");
    EXPECT_EQ(edits[2], "endEdit 136");
}

TEST_F(MorphSourceTest, MicrophoneTakes) {
    // A silent take, and one stopped before any sample arrived.
    for (size_t n : {44100u, 0u}) {
        memory_services::setMicrophoneInput(std::vector<int16_t>(n, 0));
        // The panel holds a raw pointer, so ownership leaves the unique_ptr here. finishRecording
        // sets it back to nullptr, which marks the take as over.
        panel->microphone = createMicrophone().release();
        ASSERT_NE(panel->microphone, nullptr);
        panel->finishRecording(true);
        EXPECT_EQ(panel->microphone, nullptr);
        EXPECT_EQ(panel->morphMessage, L"Nothing was heard. Check the microphone level and try again.") << n;
        EXPECT_TRUE(panel->undoStack.empty());
    }
    // A take that is not kept changes nothing.
    std::vector<int16_t> take;
    // Scaled to 16-bit samples with some headroom: a sample of 1.0 becomes 30,000, below the limit
    // of 32,767.
    for (float v : notes(44100, 2.0)) take.push_back(static_cast<int16_t>(v * 30000));
    memory_services::setMicrophoneInput(take);
    panel->morphMessage.clear();
    panel->microphone = createMicrophone().release();
    panel->finishRecording(false);
    EXPECT_EQ(panel->microphone, nullptr);
    EXPECT_TRUE(panel->undoStack.empty());
    EXPECT_NE(recordingName(), "My recording");
    // A kept take: installed as "My recording", any loaded file forgotten.
    panel->loadMorphFile(writeScratch("long.wav", fixtures::makeWav(notes(8000, 20.0), 8000)));
    ASSERT_FALSE(panel->morphFileSamples.empty());
    panel->microphone = createMicrophone().release();
    panel->finishRecording(true);
    EXPECT_EQ(recordingName(), "My recording");
    EXPECT_TRUE(panel->morphMessage.empty());
    EXPECT_TRUE(panel->morphFileSamples.empty());
    // One step for the long file and one for the kept take; the silent, empty and discarded takes
    // added none.
    EXPECT_EQ(panel->undoStack.size(), 2u);
    // Without a take nothing happens.
    panel->finishRecording(true);
    EXPECT_EQ(panel->undoStack.size(), 2u);
}

TEST_F(MorphSourceTest, AFileAnalysedWhileATakeRunsIsNotKept) {
    std::vector<int16_t> take(44100, 1000);
    memory_services::setMicrophoneInput(take);
    panel->microphone = createMicrophone().release();
    // The file fields are filled by hand, because loadMorphFile would end the take first, as the
    // next test shows. Twenty seconds is over the 12.5 second limit, so the samples are dropped
    // here only because a microphone is open.
    panel->morphFileSamples = notes(8000, 20.0);
    panel->morphFileRate = 8000.0;
    panel->morphFileName = "during a take";
    panel->morphWindowStart = 0.0f;
    panel->analyseMorphPart();
    EXPECT_EQ(recordingName(), "during a take");
    EXPECT_TRUE(panel->morphFileSamples.empty());
}

TEST_F(MorphSourceTest, AFileLoadedDuringATakeEndsTheTakeFirst) {
    memory_services::setMicrophoneInput(std::vector<int16_t>(44100, 1000));
    panel->microphone = createMicrophone().release();
    panel->loadMorphFile(writeScratch("after the take.wav", fixtures::makeWav(notes(8000, 20.0), 8000)));
    EXPECT_EQ(panel->microphone, nullptr);
    EXPECT_EQ(recordingName(), "after the take");
    // The take was discarded before the analysis, so the long file stays.
    EXPECT_EQ(panel->morphFileSamples.size(), 20u * 8000);
    // One step only: the discarded take installs nothing, so it leaves no undo entry of its own.
    EXPECT_EQ(panel->undoStack.size(), 1u);
}
