/*
 * Follows a render job from its text to its samples: single settings and notes are parsed, whole
 * argument lists fill a RenderJob, scheduleNotes turns its notes into frame events, and renderJob
 * plays them on a synth. The WAV encoder and the channel statistics are checked on tiny inputs
 * whose results can be worked out by hand. The parsers report through a returned string, where
 * empty means success, so the tests compare with "" throughout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/params.h"
#include "engine/synth.h"
#include "tools/kz-render/render_job.h"
#include "tools/kz-render/wav_file.h"

namespace {

using namespace kzrender;
using engine::pid::FilterCutoff;

// One setting as typed and what it should become; `plain` is not looked at when the text is to be
// refused.
struct SettingCase {
    const char* text;
    int index;     // -1: refused
    float plain;   // expected plain value (choice index for choices)
};

class Settings : public ::testing::TestWithParam<SettingCase> {};

TEST_P(Settings, ParseToTheParameterAndItsNormalizedValue) {
    const SettingCase c = GetParam();
    ParamSetting s;
    const std::string error = parseSetting(c.text, s);
    // For a refused text any message will do; the setting is not read.
    if (c.index < 0) {
        EXPECT_FALSE(error.empty()) << c.text;
        return;
    }
    ASSERT_TRUE(error.empty()) << c.text << ": " << error;
    EXPECT_EQ(s.index, c.index) << c.text;
    EXPECT_NEAR(engine::normalizedToPlain(s.index, s.normalized), c.plain, 1e-3f * (1 + std::fabs(c.plain))) << c.text;
}

// Parameter names and choice texts match in any case, and spaces around the equals sign are
// ignored. A choice also takes a whole index: Filter Type accepts 14 but neither 15 nor 1.5, and
// Octave "4" is taken as index 4. Numbers must be plain finite decimals without a unit, which
// rules out 0x100, nan, inf and 900Hz.
INSTANTIATE_TEST_SUITE_P(
    Cases, Settings,
    ::testing::Values(SettingCase{"Filter Cutoff=900", FilterCutoff, 900.0f},
                      SettingCase{"Filter Cutoff = 20000", FilterCutoff, 20000.0f},
                      SettingCase{"filter cutoff=20", FilterCutoff, 20.0f},
                      SettingCase{"Amp Attack=0", engine::pid::AmpAttack, 0.0f},
                      SettingCase{"Master Volume=-6.5", engine::pid::MasterVolume, -6.5f},
                      SettingCase{"Osc 1 Voices=16", engine::pid::Osc1Voices, 16.0f},
                      SettingCase{"Filter Type=State BP", engine::pid::FilterType, 9.0f},
                      SettingCase{"Filter Type=state bp", engine::pid::FilterType, 9.0f},
                      SettingCase{"Filter Type=14", engine::pid::FilterType, 14.0f},
                      // Choice texts win over indices: "0" is the octave 0, index 2.
                      SettingCase{"Osc 1 Octave=0", engine::pid::Osc1Octave, 2.0f},
                      SettingCase{"Osc 1 Octave=+1", engine::pid::Osc1Octave, 3.0f},
                      SettingCase{"Osc 1 Octave=4", engine::pid::Osc1Octave, 4.0f},
                      SettingCase{"Mono Lows=On", engine::pid::MonoLows, 1.0f},
                      SettingCase{"Filter Cutof=900", -1, 0}, SettingCase{"Filter Cutoff", -1, 0},
                      SettingCase{"Filter Cutoff=", -1, 0}, SettingCase{"Filter Cutoff=19.9", -1, 0},
                      SettingCase{"Filter Cutoff=nan", -1, 0}, SettingCase{"Filter Cutoff=inf", -1, 0},
                      SettingCase{"Filter Cutoff=0x100", -1, 0}, SettingCase{"Filter Cutoff=900Hz", -1, 0},
                      SettingCase{"Filter Type=15", -1, 0}, SettingCase{"Filter Type=1.5", -1, 0},
                      SettingCase{"Voice Mode=Duo", -1, 0}, SettingCase{"=3", -1, 0}));

TEST(Settings, OutOfRangeMessagesNameTheRangeInThePlainUnit) {
    struct Case {
        const char* text;
        const char* range;
    } cases[] = {
        {"Filter Cutoff=20001", "20 to 20000 Hz"},
        {"Osc 2 Pulse Width=99", "5 to 95 %"},
        // Per-cent parameters take fractions: "70" is not 70 %.
        {"Osc 1 Mix=70", "0 to 1 (a fraction: 0.5 is 50 %)"},
        {"Osc 1 Pan=-2", "-1 to 1 (a fraction: 0.5 is 50 %)"},
    };
    for (const Case& c : cases) {
        ParamSetting s;
        const std::string error = parseSetting(c.text, s);
        // Looks for the whole phrase, range and unit included, so a message that gave the range in
        // normalized values would fail.
        EXPECT_NE(error.find(std::string("outside its range ") + c.range), std::string::npos) << c.text << ": " << error;
    }
}

// One note as typed and its parts. A length of -1 means that none was given, and 0.78 is the
// velocity a note gets without its own; on a refused note the numbers are only fillers.
struct NoteCase {
    const char* text;
    bool ok;
    int key;
    double start, length;
    float velocity;
};

class Notes : public ::testing::TestWithParam<NoteCase> {};

TEST_P(Notes, ParseKeyStartLengthAndVelocity) {
    const NoteCase c = GetParam();
    NoteEvent n;
    const std::string error = parseNote(c.text, n);
    // Stops here on a mismatch, so the parts of a note that failed to parse are never compared.
    ASSERT_EQ(error.empty(), c.ok) << c.text << ": " << error;
    if (!c.ok) return;
    EXPECT_EQ(n.key, c.key);
    EXPECT_DOUBLE_EQ(n.start, c.start);
    EXPECT_DOUBLE_EQ(n.length, c.length);
    EXPECT_FLOAT_EQ(n.velocity, c.velocity);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Notes,
    ::testing::Values(NoteCase{"60", true, 60, 0.0, -1.0, 0.78f}, NoteCase{"0", true, 0, 0.0, -1.0, 0.78f},
                      NoteCase{"127@1.5", true, 127, 1.5, -1.0, 0.78f},
                      NoteCase{"48+0.25", true, 48, 0.0, 0.25, 0.78f},
                      NoteCase{"48:1", true, 48, 0.0, -1.0, 1.0f},
                      NoteCase{"72@0.5+1:0.25", true, 72, 0.5, 1.0, 0.25f},
                      NoteCase{"128", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"-1", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"C4", false, 0, 0.0, 0.0, 0.0f},
                      NoteCase{"", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"60@", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"60@-1", false, 0, 0.0, 0.0, 0.0f},
                      NoteCase{"60+", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"60:2", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"60:0.5@1", false, 0, 0.0, 0.0, 0.0f},
                      NoteCase{"60:0.5+1", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"60:0.5:0.5", false, 0, 0.0, 0.0, 0.0f}, NoteCase{"60.5", false, 0, 0.0, 0.0, 0.0f}));

TEST(Arguments, DefaultsAndEveryOption) {
    RenderJob job;
    // --out is the one argument given here, so every other value checked below is a default.
    ASSERT_EQ(parseArguments({"--out", "x.wav"}, job), "");
    EXPECT_EQ(job.out, "x.wav");
    EXPECT_EQ(job.rate, 48000.0);
    EXPECT_EQ(job.seconds, 2.0);
    EXPECT_EQ(job.block, 512);
    EXPECT_FALSE(job.multicore);
    EXPECT_TRUE(job.notes.empty());

    // The options come in a different order with --out last, and --note is repeated to show that
    // notes add up in the order typed.
    ASSERT_EQ(parseArguments({"--rate", "96000", "--seconds", "0.5", "--block", "64", "--multicore", "on",
                              "--note", "50", "--note", "62@0.1", "--set", "Glide=100", "--out", "y.wav"},
                             job),
              "");
    EXPECT_EQ(job.out, "y.wav");
    EXPECT_EQ(job.rate, 96000.0);
    EXPECT_EQ(job.seconds, 0.5);
    EXPECT_EQ(job.block, 64);
    EXPECT_TRUE(job.multicore);
    ASSERT_EQ(job.notes.size(), 2u);
    EXPECT_EQ(job.notes[1].key, 62);
    ASSERT_EQ(job.settings.size(), 1u);
    EXPECT_EQ(job.settings[0].index, engine::pid::Glide);
}

// Most of these lists begin with a valid --out, so a parser that wrote into the job as it read
// would already have replaced the marker before it met the bad argument. The empty list is refused
// because an output is required.
TEST(Arguments, RefusalsLeaveTheJobUnchanged) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--out"},
        {"--out", ""},
        {"--out", "x.wav", "--rate", "7999"},
        {"--out", "x.wav", "--rate", "400001"},
        {"--out", "x.wav", "--rate", "44100.5"},
        {"--out", "x.wav", "--seconds", "0"},
        {"--out", "x.wav", "--seconds", "-1"},
        {"--out", "x.wav", "--seconds", "3601"},
        // More than a WAV file's 4 GiB of samples (3600 s at 192 kHz is 5.5 GB).
        {"--out", "x.wav", "--rate", "192000", "--seconds", "3600"},
        {"--out", "x.wav", "--block", "0"},
        {"--out", "x.wav", "--block", "65537"},
        {"--out", "x.wav", "--block", "12.5"},
        {"--out", "x.wav", "--multicore", "1"},
        {"--out", "x.wav", "--note", "300"},
        {"--out", "x.wav", "--set", "Nothing=1"},
        {"--out", "x.wav", "extra"},
    };
    for (const auto& args : bad) {
        RenderJob job;
        job.out = "untouched";
        // Only for the failure message, which would otherwise not show which list went wrong.
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        EXPECT_NE(parseArguments(args, job), "") << joined;
        EXPECT_EQ(job.out, "untouched") << joined;
    }
}

// The header is 58 bytes: 12 for RIFF and WAVE, 26 for the fmt chunk with its 18-byte body, 12 for
// fact and 8 to open data. Three stereo frames of 8 bytes follow, 82 bytes in all, so the RIFF
// size field is 74.
TEST(WavFile, HeaderAndSamples) {
    const std::vector<float> left = {0.5f, -1.0f, 0.25f};
    const std::vector<float> right = {-0.5f, 1.0f, 2.0f};
    const auto b = encodeFloatWav(left, right, 44100);
    // Everything below reads at fixed offsets, so a wrong size must end the test here.
    ASSERT_EQ(b.size(), 58u + 3 * 8);
    // WAV numbers are little-endian; they are put together byte by byte so that the check does not
    // depend on the machine's own order.
    auto u32 = [&](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24; };
    auto u16 = [&](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; };
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32(4), b.size() - 8);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u32(16), 18u);
    EXPECT_EQ(u16(20), 3u);   // IEEE float
    EXPECT_EQ(u16(22), 2u);   // stereo
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 8);
    EXPECT_EQ(u16(32), 8u);
    EXPECT_EQ(u16(34), 32u);
    EXPECT_EQ(std::memcmp(b.data() + 38, "fact", 4), 0);
    // The fact chunk counts frames, not single samples: 3, although 6 floats are stored.
    EXPECT_EQ(u32(46), 3u);
    EXPECT_EQ(std::memcmp(b.data() + 50, "data", 4), 0);
    EXPECT_EQ(u32(54), 24u);
    float samples[6];
    std::memcpy(samples, b.data() + 58, sizeof samples);
    // Left and right alternate, and the 2.0 comes through as it is: a float file may hold samples
    // beyond full scale.
    const float expected[6] = {0.5f, -0.5f, -1.0f, 1.0f, 0.25f, 2.0f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(samples[i], expected[i]);
}

TEST(WavFile, StatsOfAChannel) {
    const ChannelStats s = measureChannel({0.0f, -0.5f, 0.5f, 0.0f});
    EXPECT_DOUBLE_EQ(s.peak, 0.5);
    // The squares add up to 0.5 over four samples, a mean of 0.125.
    EXPECT_DOUBLE_EQ(s.rms, std::sqrt(0.125));
    // No samples must give plain zeros, not the NaN of a division by zero.
    const ChannelStats empty = measureChannel({});
    EXPECT_EQ(empty.peak, 0.0);
    EXPECT_EQ(empty.rms, 0.0);
}

TEST(Render, NoteScheduleInFrames) {
    RenderJob job;
    // At 1000 frames a second a frame number is simply the time in milliseconds.
    job.rate = 1000.0;
    job.seconds = 2.0;
    // The default note: held from 0 to half a second before the end.
    auto events = scheduleNotes(job);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].frame, 0);
    EXPECT_TRUE(events[0].on);
    EXPECT_EQ(events[1].frame, 1500);
    EXPECT_FALSE(events[1].on);

    // A key struck again where an earlier note ends is released first; a note of length 0
    // starts and ends at once; a note past the end is left out; one still held at the end
    // is never released.
    job.notes = {NoteEvent{60, 0.0, 0.5, 0.8f}, NoteEvent{62, 0.5, 0.0, 0.8f}, NoteEvent{64, 0.5, 0.25, 0.8f},
                 NoteEvent{65, 2.0, 0.1, 0.8f}, NoteEvent{67, 1.0, 5.0, 0.8f}};
    events = scheduleNotes(job);
    // `note` is the index in job.notes, not the key. At frame 500 the order is fixed: the release
    // of the earlier note 0, the starts of notes 1 and 2, then the end of the zero-length note 1,
    // which must not be released before it has begun. Note 3 starts exactly at the end, frame
    // 2000, and so has no events.
    struct Expected {
        int64_t frame;
        bool on;
        int note;
    } expected[] = {{0, true, 0}, {500, false, 0}, {500, true, 1}, {500, true, 2}, {500, false, 1},
                    {750, false, 2}, {1000, true, 4}};
    // Also keeps the loop below from reading past the expected list.
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].frame, expected[i].frame) << i;
        EXPECT_EQ(events[i].on, expected[i].on) << i;
        EXPECT_EQ(events[i].note, expected[i].note) << i;
    }

    // Shorter than a second: the default note is held for the first half, so it is heard.
    job.notes.clear();
    // Half of the total frames, rounded down: 125 of 250, 250 of 500 and 499 of 999.
    for (double seconds : {0.25, 0.5, 0.999}) {
        job.seconds = seconds;
        events = scheduleNotes(job);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_TRUE(events[0].on);
        EXPECT_FALSE(events[1].on);
        EXPECT_EQ(events[1].frame, std::llround(seconds * 1000) / 2) << seconds;
    }
    // At exactly one second both rules, half the length and half a second before the end, give
    // frame 500, so there is no jump between them.
    job.seconds = 1.0;
    EXPECT_EQ(scheduleNotes(job)[1].frame, 500);
}

TEST(Render, LengthRateAndVoiceSlots) {
    auto synth = std::make_unique<engine::Synth>();
    RenderJob job;
    job.rate = 32000.0;
    job.seconds = 0.1;
    // 77 does not divide the 3200 frames: 41 blocks make 3157 and the last has only 43, so a short
    // final block is covered too.
    job.block = 77;
    // 50 overlapping notes: the 49th and 50th take the slots of the oldest two.
    for (int k = 0; k < 50; ++k) job.notes.push_back(NoteEvent{30 + k, 0.001 * k, -1.0, 0.5f});
    const RenderResult r = renderJob(*synth, job);
    EXPECT_EQ(r.left.size(), 3200u);
    EXPECT_EQ(r.right.size(), 3200u);
    // The job's rate must reach the synth itself, not only the length of the result.
    EXPECT_EQ(synth->control.sampleRate, 32000.0);
    int active = 0;
    for (const auto& v : synth->voices) active += v.active ? 1 : 0;
    EXPECT_LE(active, engine::kMaxVoices);
    for (float x : r.left) ASSERT_TRUE(std::isfinite(x));
}

// Root mean square of the samples from `from` up to but not including `to`; the range must not be
// empty, as its length is the divisor.
double rmsOf(const std::vector<float>& x, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(x[i]) * x[i];
    return std::sqrt(sum / double(to - from));
}

TEST(Render, DefaultNoteSoundsAndFadesAfterItsRelease) {
    auto synth = std::make_unique<engine::Synth>();
    RenderJob job;  // 48 kHz, 2 s, note 60 released at 1.5 s
    const RenderResult r = renderJob(*synth, job);
    ASSERT_EQ(r.left.size(), 96000u);
    for (const auto* ch : {&r.left, &r.right}) {
        const ChannelStats s = measureChannel(*ch);
        EXPECT_GT(s.peak, 0.05);
        EXPECT_LT(s.peak, 1.5);  // the output limiter's ceiling
        // From 1.0 to 1.5 s, the last half second before the release, when the attack is long
        // over; the tail below is the final 0.1 s of the file.
        const double held = rmsOf(*ch, 48000, 72000);
        const double tail = rmsOf(*ch, 91200, 96000);
        EXPECT_GT(held, 0.01);
        EXPECT_LT(tail, held * 0.05);  // a 250 ms release, 400 ms later
    }
}

// Renders one job twice on separate synths, so neither starts with voices or effect tails of the
// other, and multicore is the only difference.
TEST(Render, MulticoreMatchesSerialRendering) {
    RenderJob job;
    job.seconds = 0.3;
    job.block = 300;
    for (int k : {48, 52, 55, 60, 64, 67}) job.notes.push_back(NoteEvent{k, 0.0, 0.2, 0.7f});
    auto serial = std::make_unique<engine::Synth>();
    const RenderResult a = renderJob(*serial, job);
    job.multicore = true;
    auto parallel = std::make_unique<engine::Synth>();
    const RenderResult b = renderJob(*parallel, job);
    ASSERT_EQ(a.left.size(), b.left.size());
    double maxDiff = 0.0;
    for (size_t i = 0; i < a.left.size(); ++i)
        maxDiff = std::max({maxDiff, std::fabs(double(a.left[i]) - b.left[i]), std::fabs(double(a.right[i]) - b.right[i])});
    // A small tolerance rather than equality, because float addition gives slightly different
    // results in a different order.
    EXPECT_LT(maxDiff, 1e-5);  // only the order of the bus sums differs
    // Two silent renders would match perfectly, so there must be sound as well.
    EXPECT_GT(measureChannel(a.left).peak, 0.05);
}

}  // namespace
