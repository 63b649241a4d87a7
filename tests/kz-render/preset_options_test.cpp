/*
 * Covers the ways a sound gets into the renderer and the ways its output gets onto disk. Presets
 * are picked by name or read from a file, loadSound puts them into a synth, and every kind of
 * factory row is played to see that it sounds. On the output side, checkOutputs turns down
 * unsuitable targets, StreamingWav writes beside the target until it is committed, and the
 * block-by-block render must equal the one held in memory. Tests that touch files work in a folder
 * of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/params.h"
#include "engine/synth.h"
#include "library/factory_presets.h"
#include "library/preset_file.h"
#include "platform/services.h"
#include "tools/kz-render/render_job.h"
#include "tools/kz-render/wav_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace kzrender {
namespace {

// Gives each test an empty folder named after it, so tests do not meet each other's files, and
// removes it afterwards.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("kz-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removed before it is created, because a run that was cut short may have left files in a
        // folder of the same name.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Jobs carry their paths as UTF-8 strings, so paths are converted here and back again in
    // write().
    std::string file(const std::string& name) { return pathToUtf8(folder / name); }
    // Replaces whatever the file held; the stream closes on return, so the bytes can be read back
    // straight away.
    void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream f(pathFromUtf8(path), std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    fs::path folder;
};

TEST(SetRange, EveryParametersOwnEndsAreAccepted) {
    // Typed as shown in the range message: these ends are not exact in 32 bits.
    for (const char* text : {"LFO Rate=0.05", "Comp Low Attack=0.3", "Reverb Decay=0.2", "EQ Bell 1 Width=0.3",
                             "Morph Speed=0.1"}) {
        ParamSetting s;
        EXPECT_EQ(parseSetting(text, s), "") << text;
        // Exactly 0, not merely close to it: the typed end must land on the parameter's own
        // minimum.
        EXPECT_EQ(s.normalized, 0.0f) << text;
    }
    // Every end of every number parameter, typed with the digits %g shows.
    for (int i = 0; i < engine::kParamCount; ++i) {
        const engine::ParamInfo& p = engine::kParams[i];
        if (p.kind == engine::ParamKind::Choice) continue;
        for (float end : {p.min, p.max}) {
            char text[128];
            // Nine significant digits identify any 32-bit float, while the six of %g below may
            // round to a number just outside the range; both spellings must be accepted.
            std::snprintf(text, sizeof text, "%s=%.9g", p.name, static_cast<double>(end));
            ParamSetting s;
            EXPECT_EQ(parseSetting(text, s), "") << text;
            std::snprintf(text, sizeof text, "%s=%g", p.name, static_cast<double>(end));
            EXPECT_EQ(parseSetting(text, s), "") << text;
        }
    }
    ParamSetting s;
    // The leniency is only for rounding: 0.0499 is a real step below 0.05 and stays refused.
    EXPECT_NE(parseSetting("LFO Rate=0.0499", s), "");
    EXPECT_NE(parseSetting("LFO Rate=20.001", s), "");
    // As a double, 0.05f is slightly more than 0.05, so the typed value would fall just below the
    // minimum. snapToRangeEnds moves it onto the end, but leaves 0.04 and 7.0 as they are.
    EXPECT_EQ(snapToRangeEnds(0.05, 0.05f, 20.0f), static_cast<double>(0.05f));
    EXPECT_EQ(snapToRangeEnds(0.04, 0.05f, 20.0f), 0.04);
    EXPECT_EQ(snapToRangeEnds(7.0, 0.05f, 20.0f), 7.0);
}

TEST(PresetOptions, ParseAndRefuse) {
    RenderJob job;
    ASSERT_EQ(parseArguments({"--out", "a.wav", "--preset", "Tribal Growl", "--preset-file", "p.korvalzyn"}, job), "");
    EXPECT_EQ(job.presetName, "Tribal Growl");
    EXPECT_EQ(job.presetFile, "p.korvalzyn");
    // Preset names must match in case as well, unlike the parameter names in --set.
    EXPECT_NE(parseArguments({"--out", "a.wav", "--preset", "tribal growl"}, job), "");
    EXPECT_NE(parseArguments({"--out", "a.wav", "--preset-file", ""}, job), "");
    ASSERT_EQ(parseArguments({"--list-presets"}, job), "");
    EXPECT_TRUE(job.listPresets);
}

// Splits the text at its newlines and compares whole lines, tabs included. There are 662 lines
// because row 0, Init, is listed as well, which makes each line's index the same as its row
// number.
TEST(PresetOptions, ListingHasOneLinePerRow) {
    const std::string listing = factoryPresetListing();
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < listing.size()) {
        const size_t lf = listing.find('\n', pos);
        lines.push_back(listing.substr(pos, lf - pos));
        pos = lf + 1;
    }
    ASSERT_EQ(lines.size(), 662u);
    EXPECT_EQ(lines[0], "0\tSynth\t-\tplayed\tInit\tSynth");
    EXPECT_EQ(lines[1], "1\tBass\t-\tplayed\tNight Drive\tBass, Synthwave, Pure Synth");
    EXPECT_EQ(lines[100], "100\tBass\t-\tsequence\tTribal Growl\tBass, Drum & Bass, Dubstep, Voice & Choir, Sequence");
    EXPECT_EQ(lines[105], "105\tBass\tDNB\tplayed\tConcrete Reese\tBass, Drum & Bass, Techno, Supersaw");
    EXPECT_EQ(lines[661], "661\tFX & Risers\t-\tsequence\tAlarm Pulse\tFX & Risers, Techno, Hardstyle, Pure Synth, Sequence");
}

TEST(PresetOptions, AFactoryPresetIsAppliedAsTheEditorDoes) {
    auto synth = std::make_unique<engine::Synth>();
    // Set before the preset is loaded and expected to survive it: a factory preset leaves the mod
    // wheel's target alone.
    synth->params[engine::pid::ModWheelTarget].store(0.6f);
    RenderJob job;
    job.presetName = "Tribal Growl";
    ASSERT_EQ(loadSound(*synth, job), "");
    EXPECT_STREQ(synth->name, "Tribal Growl");
    float values[engine::kParamCount];
    // Row 100 is Tribal Growl; its values are worked out apart from loadSound and must match
    // exactly, without a tolerance.
    factoryParameterValues(100, values);
    for (int i = 0; i < 184; ++i) EXPECT_EQ(synth->params[i].load(), values[i]) << i;
    EXPECT_EQ(synth->params[engine::pid::ModWheelTarget].load(), 0.6f);
    EXPECT_EQ(synth->steps[0].load(), 0xFF4001u);
}

// Every factory row, applied by name as --preset does, plays finite and audible samples: a
// second of its kind's notes (Bass C2, Lead and FX C4, the others a C minor chord). Under
// Wine a sample of every kind, every twentieth row.
TEST(PresetOptions, EveryFactoryRowPlaysFiniteAndAudible) {
#ifdef _WIN32
    const int step = 20;
#else
    const int step = 1;
#endif
    // Row 0, Init, is left out. In steps of 20 the loop visits rows 1, 21 and so on up to 661,
    // which are 34 rows.
    for (int row = 1; row < kFactoryPresetCount; row += step) {
        const FactoryPresetRow& r = kFactoryPresets[row];
        auto synth = std::make_unique<engine::Synth>();
        RenderJob job;
        job.presetName = r.name;
        ASSERT_EQ(loadSound(*synth, job), "") << r.name;
        // The pool is stopped and multiCore cleared before any sound is made, so the rows are
        // rendered without the help of other cores.
        synth->pool.stop();
        synth->multiCore = 0;
        synth->setSampleRate(48000.0);
        std::vector<int> keys = {60, 63, 67};
        if (r.kind == 0) keys = {36};
        if (r.kind == 2 || r.kind == 5) keys = {60};
        for (size_t i = 0; i < keys.size(); ++i) {
            engine::NoteInfo note;
            // Pitch is in cents, 100 to a key: C4, key 60, is 6000.
            note.pitch = static_cast<float>(keys[i] * 100);
            // Chord notes are played softer, as three of them add up in the same output.
            note.gainLeft = note.gainRight = keys.size() == 1 ? 0.7f : 0.45f;
            synth->startVoice(static_cast<int32_t>(i), note);
        }
        std::vector<float> left(48000), right(48000);
        // 96 calls of 500 frames fill the second exactly, so no call writes past the buffers.
        for (int s = 0; s < 48000; s += 500) synth->render(left.data() + s, right.data() + s, 500);
        float peak = 0.0f;
        bool finite = true;
        for (int i = 0; i < 48000; ++i) {
            // Kept apart from the peak because a NaN loses the comparison in std::max and would
            // not show there.
            finite = finite && std::isfinite(left[i]) && std::isfinite(right[i]);
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        }
        EXPECT_TRUE(finite) << row << " " << r.name;
        EXPECT_GT(peak, 0.01f) << row << " " << r.name << " is not audible";
        EXPECT_LT(peak, 1.5f) << row << " " << r.name;
    }
}

TEST_F(ScratchFolder, PresetFilesAreLoadedAndNamedAfterTheFile) {
    auto source = std::make_unique<engine::Synth>();
    // The name stored in the state differs from the file's, so the check below can tell which of
    // the two was used.
    std::strcpy(source->name, "Inside");
    source->params[engine::pid::FilterCutoff].store(0.2f);
    const std::string path = file("Big Lead.korvalzyn");
    write(path, buildPresetFile(engine::Synth::writeState(*source), {"Lead", "", "", "Lead"}));
    auto synth = std::make_unique<engine::Synth>();
    RenderJob job;
    job.presetFile = path;
    ASSERT_EQ(loadSound(*synth, job), "");
    EXPECT_STREQ(synth->name, "Big Lead");
    EXPECT_EQ(synth->params[engine::pid::FilterCutoff].load(), 0.2f);
    // The same path now holds four bytes that are no preset, and the message must say so; a file
    // that is not there gets a different one.
    write(path, {'n', 'o', 'p', 'e'});
    EXPECT_NE(loadSound(*synth, job).find("That file is not a KorvalZYN preset."), std::string::npos);
    job.presetFile = file("missing.korvalzyn");
    EXPECT_NE(loadSound(*synth, job).find("cannot read"), std::string::npos);
}

TEST_F(ScratchFolder, OutputsMustBeRegularFilesAndDistinct) {
    RenderJob job;
    job.out = file("out.wav");
    // The output need not exist yet, and an ordinary file that does exist may be overwritten.
    EXPECT_EQ(checkOutputs(job), "");
    write(job.out, {1});
    EXPECT_EQ(checkOutputs(job), "");
    // The render would replace the very state it was asked to start from, so the message must name
    // --state.
    job.stateIn = job.out;
    EXPECT_NE(checkOutputs(job).find("--state"), std::string::npos);
    // Cleared again so that the next refusal can only come from the next conflict.
    job.stateIn.clear();
    // The same file spelled with an extra "." in its path, which a plain comparison of the strings
    // would take for a different one.
    job.stateOut = pathToUtf8(folder / "." / "out.wav");
    EXPECT_NE(checkOutputs(job).find("--save-state"), std::string::npos);
    job.stateOut.clear();
    fs::create_directories(folder / "dir.wav");
    job.out = file("dir.wav");
    EXPECT_NE(checkOutputs(job).find("folder"), std::string::npos);
#ifndef _WIN32
    // The link's target does not exist, yet the link itself must still be noticed and refused.
    fs::create_symlink(folder / "target.wav", folder / "link.wav");
    job.out = file("link.wav");
    EXPECT_NE(checkOutputs(job).find("link"), std::string::npos);
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    job.out = file("fifo");
    EXPECT_NE(checkOutputs(job).find("not a regular file"), std::string::npos);
    job.out = "/dev/null";
    EXPECT_NE(checkOutputs(job).find("not a regular file"), std::string::npos);
    // A state read from a FIFO that nobody writes would hang: it is refused at once.
    std::vector<uint8_t> bytes;
    EXPECT_EQ(readStateFile(file("fifo"), bytes), "it is not a regular file");
#endif
}

TEST_F(ScratchFolder, StreamedWavMatchesTheWholeFile) {
    const std::vector<float> left = {0.5f, -0.25f, 1.0f}, right = {0.0f, 0.125f, -1.0f};
    StreamingWav wav;
    const std::string path = file("s.wav");
    // An earlier file at the target, whose first byte shows below whether it has been replaced too
    // soon.
    write(path, {9, 9, 9});
    // The number of frames is stated on opening, and the two appends add up to it: 2 and 1 make 3.
    ASSERT_EQ(wav.open(path, 44100, 3), "");
    ASSERT_TRUE(wav.append(left.data(), right.data(), 2));
    ASSERT_TRUE(wav.append(left.data() + 2, right.data() + 2, 1));
    ASSERT_EQ(wav.finish(), "");
    std::ifstream before(pathFromUtf8(path), std::ios::binary);
    EXPECT_EQ(before.get(), 9);  // not replaced before the commit
    // Closed before the commit, since Windows may refuse to replace a file that is still open.
    before.close();
    ASSERT_EQ(wav.commit(), "");
    std::ifstream f(pathFromUtf8(path), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Byte for byte the same as the encoder's result, so header and samples agree between the two
    // ways of writing.
    EXPECT_EQ(bytes, encodeFloatWav(left, right, 44100));
    // A discarded stream leaves the earlier file alone.
    StreamingWav other;
    ASSERT_EQ(other.open(path, 44100, 3), "");
    other.discard();
    EXPECT_EQ(fs::file_size(pathFromUtf8(path)), bytes.size());
    // discard() must also clear away the partial file in which the stream was being written.
    EXPECT_FALSE(fs::exists(pathFromUtf8(path + ".kz-render-partial")));
}

TEST(StreamedRender, EqualsTheRenderInMemory) {
    RenderJob job;
    job.seconds = 0.2;
    job.block = 100;
    auto a = std::make_unique<engine::Synth>();
    const RenderResult whole = renderJob(*a, job);
    auto b = std::make_unique<engine::Synth>();
    std::vector<float> left;
    int32_t largest = 0;
    // The callback gets each block as it is rendered and returns true to go on. It copies the
    // samples, and the joined blocks must equal the whole render exactly: 9600 frames in blocks of
    // at most 100.
    ASSERT_TRUE(renderJob(*b, job, [&](const float* l, const float*, int32_t n) {
        left.insert(left.end(), l, l + n);
        largest = std::max(largest, n);
        return true;
    }));
    EXPECT_EQ(left, whole.left);
    EXPECT_LE(largest, 100);
    auto c = std::make_unique<engine::Synth>();
    int calls = 0;
    // Returning false ends the render: the third call is the first to do so, no fourth follows,
    // and renderJob reports the early end as false.
    EXPECT_FALSE(renderJob(*c, job, [&](const float*, const float*, int32_t) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace kzrender
