/*
 * Checks the built-in recordings and their body models, from the packed tables up to a rendered
 * voice. kBuiltInRecordings and kBuiltInBodies share one row number: builtInRecording expands the
 * tone frames of a row, and builtInBodyModel hands out the cached model that the same recording
 * points to. Some tests hold the stored data against value ranges, literal lists and, off Windows,
 * a fresh run of the generator; others follow the models into BodyVoice. The count of built bodies
 * is not tied to one test, so it is compared with an earlier reading and not with a fixed number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <algorithm>
#include <complex>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/morph/morph.h"

#ifndef _WIN32
// The generator itself, to check that the committed table is its output.
#include "tools/gen-recordings/generator.cpp"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"
#endif

namespace engine {
namespace {

// Expansion puts one frame between each pair of neighbouring key frames and none after the last.
// Row 4 has 31 key frames, so it gives 2 x 31 - 1 = 61 frames.
TEST(BuiltInRecordings, FrameExpansion) {
    const struct {
        int row;
        const char* name;
        int frames;
    } cases[] = {{4, "Falling Brass", 61}, {9, "Temple Gong", 395}, {12, "Wood Bars", 49},
                 {15, "Grand Piano", 299}};
    for (const auto& c : cases) {
        MorphSource s = builtInRecording(c.row);
        EXPECT_STREQ(s.name, c.name);
        EXPECT_EQ(s.frameCount, c.frames);
        EXPECT_EQ(s.tone.size(), static_cast<size_t>(c.frames) * 24);
        // Compared by address, not by content: the recording has to carry the cached body itself,
        // because builtInBodyIndex recognises a built-in body by its pointer.
        EXPECT_EQ(s.body.get(), builtInBodyModel(c.row).get());
    }
}

// Recomputes the expansion from the packed characters for every fifth row, 0 to 45, which keeps
// the triple loop short and still reaches both ends of the table.
TEST(BuiltInRecordings, OddFramesAreTheMeanRoundedDown) {
    for (int row = 0; row < kBuiltInRecordingCount; row += 5) {
        const BuiltInRecordingRow& r = kBuiltInRecordings[row];
        MorphSource s = builtInRecording(row);
        for (int j = 0; j < s.frameCount; ++j)
            for (int k = 0; k < 24; ++k) {
                // The two indexes pick the key frames around frame j. Frame 3 lies between key
                // frames 1 and 2; frame 4 gets key frame 2 twice and is a plain copy. The last
                // frame, 2 x keyFrameCount - 2, gets keyFrameCount - 1 twice, so the read stays
                // inside the string.
                const int a = unpackToneLevel(r.packedTone[(j / 2) * 24 + k]);
                const int b = unpackToneLevel(r.packedTone[((j + 1) / 2) * 24 + k]);
                ASSERT_EQ(s.tone[j * 24 + k], j % 2 ? (a + b) / 2 : a) << row << " " << j;
            }
    }
    // Levels 100 and 101 give 100: the packing only holds even levels, so
    // check the rule on two neighbouring ones.
    EXPECT_EQ((unpackToneLevel('#') + unpackToneLevel('$')) / 2, 39);
    EXPECT_EQ(unpackToneLevel('!'), 0);
    // Two levels of 216 add up to 432, more than a byte holds, so the mean has to be formed in a
    // wider type.
    EXPECT_EQ(unpackToneLevel('~'), 216);
    EXPECT_EQ(unpackToneLevel('"'), 0);  // not in the alphabet
}

// Every row must be a body the state reader would accept.
TEST(BuiltInRecordings, RowsWithinTheSavedBodyRanges) {
    std::set<std::string> names;
    for (int row = 0; row < kBuiltInRecordingCount; ++row) {
        const BuiltInRecordingRow& rec = kBuiltInRecordings[row];
        const BuiltInBodyRow& b = kBuiltInBodies[row];
        SCOPED_TRACE(rec.name);
        // insert reports false for a name that is already in the set. Names must differ because
        // builtInRecordingRow finds a row by its name alone.
        EXPECT_TRUE(names.insert(rec.name).second);
        EXPECT_LE(std::strlen(rec.name), 39u);
        EXPECT_EQ(rec.reserved, 0);
        // The limit applies to the expanded count, not to the stored one: the longest row has 198
        // key frames and needs room for 395.
        EXPECT_LE(2 * rec.keyFrameCount - 1, kMorphMaxFrames);
        // One character per band and key frame, so the 25 key frames of row 12 take 600
        // characters. A wrong length would shift the later frames against their bands.
        ASSERT_EQ(std::strlen(rec.packedTone), static_cast<size_t>(rec.keyFrameCount) * 24);
        // The loop has to stop before the terminator: strchr also finds a null character, so the
        // terminator would pass as a member of the alphabet.
        for (const char* p = rec.packedTone; *p; ++p)
            ASSERT_NE(std::strchr(kToneAlphabet, *p), nullptr);
        ASSERT_EQ(std::strlen(b.packedSamples), 17920u);
        uint8_t bytes[kBodySampleBytes];
        EXPECT_TRUE(unpackSampleBytes(b.packedSamples, bytes));

        EXPECT_GE(b.modeCount, 1);
        EXPECT_LE(b.modeCount, 32);
        // Only the two exact values are allowed in the table, as the share also tells whether 24
        // envelope values follow the modes in modeData.
        EXPECT_TRUE(b.sustainShare == 0.0f || b.sustainShare == 1.0f);
        EXPECT_TRUE(b.strikeLevel >= 0 && b.strikeLevel <= 4);
        EXPECT_TRUE(b.grainLevel >= 0 && b.grainLevel <= 4);
        EXPECT_TRUE(b.grainPeakTime >= 0 && b.grainPeakTime <= 4);
        EXPECT_TRUE(b.grainDecay >= 0.01f && b.grainDecay <= 60);
        EXPECT_TRUE(b.f0 >= 10 && b.f0 <= 20000);
        // modeData is one flat array: n ratios, then n amplitudes, then n decays, then the
        // envelope if the row has one. With n = 12 the amplitudes start at 12, the decays at 24
        // and the envelope at 36.
        const int n = b.modeCount;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(b.modeData[i] >= 0.01f && b.modeData[i] <= 100) << i;
            EXPECT_TRUE(b.modeData[n + i] >= 0 && b.modeData[n + i] <= 1.01f) << i;
            EXPECT_TRUE(b.modeData[2 * n + i] >= 0.001f && b.modeData[2 * n + i] <= 60) << i;
        }
        // A struck row ends after 3 x n values, so reading an envelope from it would run past its
        // data.
        if (b.sustainShare == 1.0f) {
            for (int k = 0; k < 24; ++k) {
                const float e = b.modeData[3 * n + k];
                EXPECT_TRUE(e >= -90 && e <= 20) << k;
            }
            // Tonal rows are harmonic.
            for (int i = 0; i < n; ++i) EXPECT_EQ(b.modeData[i], std::round(b.modeData[i]));
        }
    }
}

// Picks values at the seams of modeData, where a wrong offset shows first. For the piano with 30
// modes, index 29 is the last ratio, 30 the first amplitude and 89 the last decay.
TEST(BuiltInRecordings, TellingRowsAsDesigned) {
    const BuiltInBodyRow& piano = kBuiltInBodies[15];
    ASSERT_EQ(piano.modeCount, 30);
    EXPECT_EQ(piano.modeData[0], 0.9986f);
    EXPECT_EQ(piano.modeData[29], 28.91f);
    EXPECT_EQ(piano.modeData[30], 0.7924f);
    EXPECT_EQ(piano.modeData[89], 0.9796f);
    const BuiltInBodyRow& marimba = kBuiltInBodies[18];
    // With two modes the whole row is six values: two ratios, two amplitudes and two decays.
    const float m[6] = {1, 4.016f, 0.9948f, 0.1014f, 2.174f, 0.3657f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(marimba.modeData[i], m[i]);
    const BuiltInBodyRow& flute = kBuiltInBodies[29];
    EXPECT_EQ(flute.modeData[11], 14.0f);
    // 36 is 3 x 12, the start of the envelope for 12 modes; bands 12 and 23 are its first value
    // below zero and its last.
    EXPECT_EQ(flute.modeData[36 + 12], -1.0f);
    EXPECT_EQ(flute.modeData[36 + 23], -58.0f);
    EXPECT_EQ(kBuiltInBodies[9].grainDecay, 8.714f);
    EXPECT_EQ(kBuiltInBodies[25].f0, 82.57f);
}

TEST(BuiltInBodyCache, SamePointerPerRowAndNothingPastTheEnd) {
    BodyModelPtr a = builtInBodyModel(15);
    BodyModelPtr b = builtInBodyModel(15);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    // Read after row 15 was built, so that a change further down can only come from the two calls
    // past the end. Row 46 is the first one outside the table, and a refused row must not count as
    // built.
    const int built = builtInBodiesBuilt();
    EXPECT_FALSE(builtInBodyModel(46));
    EXPECT_FALSE(builtInBodyModel(1000));
    EXPECT_EQ(builtInBodiesBuilt(), built);
    EXPECT_EQ(builtInBodyIndex(a.get()), 15);
    // A copy is a different object, so it is no built-in body.
    BodyModel copy = *a;
    // The copy holds the same values at another address, which shows that the lookup goes by
    // identity. Null gives the same -1 as an unknown model.
    EXPECT_EQ(builtInBodyIndex(&copy), -1);
    EXPECT_EQ(builtInBodyIndex(nullptr), -1);
}

// A lookup for a model that matches no row has to get through all rows without creating the ones
// that nobody has asked for yet.
TEST(BuiltInBodyCache, LookingUpABodyBuildsNothing) {
    const int built = builtInBodiesBuilt();
    BodyModel stranger;
    EXPECT_EQ(builtInBodyIndex(&stranger), -1);
    EXPECT_EQ(builtInBodiesBuilt(), built);
}

// Uses a sustained row, so the envelope is carried over as well as the modes. The two gains have
// no listed value here and are only required to be above zero.
TEST(BuiltInBodyCache, BuiltModelMatchesItsRow) {
    BodyModelPtr m = builtInBodyModel(29);
    EXPECT_EQ(m->modeCount, 12);
    EXPECT_EQ(m->f0, 1046.0f);
    EXPECT_EQ(m->envelopeDb[23], -58.0f);
    EXPECT_EQ(m->modeDecay[0], 0.34f);
    EXPECT_GT(m->gain[0], 0.0f);
    EXPECT_GT(m->gain[1], 0.0f);
}

// The piano row stores no envelope, so its model must hold 0 dB in all bands. 0 dB is a factor of
// 1, and the exact comparison asks that retune brings in no rounding on the way.
TEST(BuiltInBodyCache, StruckRowHasFlatEnvelopeGains) {
    BodyModelPtr m = builtInBodyModel(15);
    for (float e : m->envelopeDb) EXPECT_EQ(e, 0.0f);
    BodyVoice v;
    v.retune(*m, 440.0f, 5.0f);
    for (int i = 0; i < m->modeCount; ++i) EXPECT_EQ(v.envGain[i], 1.0f);
}

// Each built-in body played at C4 with Morph on is finite and audible.
TEST(BuiltInBodyCache, EveryBodyRingsAtC4) {
    for (int row = 0; row < kBuiltInRecordingCount; ++row) {
        BodyModelPtr m = builtInBodyModel(row);
        SCOPED_TRACE(kBuiltInRecordings[row].name);
        EXPECT_TRUE(std::isfinite(m->gain[0]) && std::isfinite(m->gain[1]));
        BodyVoice v;
        // Each row starts from the same seed, so a result does not depend on which rows ran before
        // it.
        uint32_t rng = 12345;
        v.start(*m, 0.8f, rng, 48000.0);
        double energy = 0.0;
        float peak = 0.0f;
        // 600 blocks of 16 samples are 9600 samples, or 0.2 s at 48 kHz.
        for (int b = 0; b < 600; ++b) {
            // The outputs are cleared for every block, so the sums below take in the sound of this
            // block alone.
            float exc[16], l[16] = {}, r[16] = {};
            // A step of 0.0342 radians per sample is about 261.3 Hz at 48 kHz, close to the pitch
            // given to render. Counting with b * 16 + i keeps the phase running on from block to
            // block; a restart would add clicks to the input.
            for (int i = 0; i < 16; ++i) exc[i] = 0.3f * std::sin(0.0342f * (b * 16 + i));
            v.render(*m, exc, l, r, 16, 261.63f, 48000.0, 1.0f, 0.5f, 0.3f, 0.8f, 99.0f, 0.0f, rng);
            for (int i = 0; i < 16; ++i) {
                // Has to come before the peak: std::max keeps its first argument when the second
                // is NaN, so a broken sample would leave no trace there.
                ASSERT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i]));
                energy += l[i] * l[i] + r[i] * r[i];
                peak = std::max(peak, std::max(std::fabs(l[i]), std::fabs(r[i])));
            }
        }
        // The mean is taken per sample with both channels added. The limit of 1e-5 is a level of
        // about 0.0022 in each channel if they are equally loud.
        EXPECT_GT(energy / (600 * 16), 1e-5);
        EXPECT_LT(peak, 8.0f);
    }
}

#ifndef _WIN32
// Ties the committed table to the generator source included above, so a change to either one needs
// the matching change to the other. The numbers are compared without tolerance.
TEST(BuiltInRecordings, TableIsTheGeneratorsOutput) {
    for (int row = 0; row < kBuiltInRecordingCount; ++row) {
        const gen::RowData g = gen::generateRow(row);
        SCOPED_TRACE(kBuiltInRecordings[row].name);
        EXPECT_EQ(g.packedTone, kBuiltInRecordings[row].packedTone);
        EXPECT_EQ(g.packedSamples, kBuiltInBodies[row].packedSamples);
        // Checked first because the loop below indexes the table by the generated size. A
        // sustained row with 12 modes has 60 values, a struck one with 30 modes has 90.
        ASSERT_EQ(g.modeData.size(),
                  static_cast<size_t>(3 * kBuiltInBodies[row].modeCount +
                                      (kBuiltInBodies[row].sustainShare == 1.0f ? 24 : 0)));
        for (size_t i = 0; i < g.modeData.size(); ++i)
            EXPECT_EQ(g.modeData[i], kBuiltInBodies[row].modeData[i]) << i;
    }
}
#endif

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Expected values for one table row, written as literals and not derived from the table under
// test. They can be compared exactly as long as both sides round the same decimal text to float.
struct ListedRow {
    int row;
    const char* name;
    // frames is spelled out although it follows from keyFrames, so the expansion is held against a
    // fixed number: 93 key frames, 185 frames.
    int keyFrames, frames, modeCount;
    float sustainShare, strikeLevel, grainLevel, grainPeakTime, grainDecay, f0;
};

// The array has the size of the real table. Too many entries do not compile; too few leave a
// zero-filled entry whose null name fails the name check.
const ListedRow kListed[kBuiltInRecordingCount] = {
    {0, "Deep Drone", 93, 185, 28, 1.0f, 1.6f, 1.2f, 0.2f, 9.81f, 130.8f},
    {1, "Growl", 150, 299, 28, 1.0f, 1.083f, 1.2f, 1.5f, 12.0f, 130.8f},
    {2, "Hand Wah", 150, 299, 28, 1.0f, 0.0785f, 0.1721f, 1.5f, 12.0f, 523.1f},
    {3, "Muted Brass", 125, 249, 17, 1.0f, 0.2019f, 0.2132f, 0.26f, 12.0f, 879.9f},
    {4, "Falling Brass", 31, 61, 32, 1.0f, 0.3551f, 0.3551f, 0.22f, 0.7871f, 274.7f},
    {5, "Reed Breath", 149, 297, 14, 1.0f, 0.1825f, 0.04891f, 0.02f, 12.0f, 1048.0f},
    {6, "Cathedral Pipe", 123, 245, 32, 1.0f, 0.09209f, 0.03626f, 1.5f, 0.15f, 261.5f},
    {7, "Bowed Shiver", 150, 299, 25, 1.0f, 0.105f, 0.1624f, 1.5f, 12.0f, 147.7f},
    {8, "Wine Glass", 150, 299, 6, 1.0f, 0.006529f, 0.02f, 1.5f, 0.15f, 734.7f},
    {9, "Temple Gong", 198, 395, 32, 0.0f, 0.6086f, 0.2512f, 0.52f, 8.714f, 478.3f},
    {10, "Thumb Piano", 75, 149, 11, 0.0f, 1.425f, 0.2294f, 0.02f, 2.734f, 512.8f},
    {11, "Zither Bend", 99, 197, 21, 0.0f, 0.09554f, 0.02f, 0.02f, 2.307f, 277.5f},
    {12, "Wood Bars", 25, 49, 7, 0.0f, 0.1629f, 0.02f, 0.02f, 1.186f, 1045.0f},
    {13, "Wobble Metal", 122, 243, 13, 0.0f, 1.6f, 1.2f, 0.08f, 12.0f, 796.9f},
    {14, "Hand Siren", 89, 177, 28, 1.0f, 1.6f, 1.2f, 0.14f, 8.043f, 130.8f},
    {15, "Grand Piano", 150, 299, 30, 0.0f, 0.2216f, 0.02023f, 0.02f, 7.776f, 261.7f},
    {16, "Concert Harp", 150, 299, 14, 0.0f, 0.1022f, 0.02f, 0.02f, 12.0f, 195.2f},
    {17, "Harpsichord", 131, 261, 32, 0.0f, 0.5863f, 0.02623f, 0.02f, 2.383f, 523.4f},
    {18, "Marimba", 78, 155, 2, 0.0f, 0.07339f, 0.02f, 0.02f, 1.041f, 524.6f},
    {19, "Vibraphone", 150, 299, 6, 0.0f, 0.08791f, 0.02f, 0.02f, 12.0f, 392.0f},
    {20, "Glockenspiel", 115, 229, 5, 0.0f, 1.6f, 0.1368f, 0.02f, 0.8029f, 789.1f},
    {21, "Tubular Bell", 150, 299, 26, 0.0f, 1.6f, 0.3612f, 0.06f, 3.644f, 523.2f},
    {22, "Hand Chime", 150, 299, 3, 0.0f, 0.03678f, 0.02f, 0.02f, 6.102f, 523.5f},
    {23, "Log Drum", 26, 51, 14, 0.0f, 0.267f, 0.02f, 0.02f, 0.5627f, 183.1f},
    {24, "Pizzicato", 52, 103, 20, 0.0f, 0.4167f, 0.02875f, 0.02f, 0.4467f, 261.2f},
    {25, "Upright Bass", 115, 229, 22, 0.0f, 0.158f, 0.02f, 0.02f, 0.4829f, 82.57f},
    {26, "Bowed Vibes", 125, 249, 22, 1.0f, 0.009824f, 0.05838f, 1.5f, 0.15f, 391.8f},
    {27, "Violins", 150, 299, 28, 1.0f, 0.1278f, 0.0781f, 1.5f, 0.15f, 523.8f},
    {28, "Cellos", 150, 299, 32, 1.0f, 0.4413f, 0.1559f, 0.02f, 12.0f, 261.7f},
    {29, "Flute", 150, 299, 12, 1.0f, 0.04964f, 0.0711f, 1.06f, 12.0f, 1046.0f},
    {30, "Clarinet", 150, 299, 21, 1.0f, 0.0658f, 0.05832f, 1.5f, 0.15f, 587.8f},
    {31, "French Horn", 150, 299, 10, 1.0f, 0.02203f, 0.131f, 1.5f, 0.15f, 219.6f},
    {32, "Trumpet", 150, 299, 24, 1.0f, 0.199f, 0.2598f, 1.5f, 0.15f, 466.7f},
    {33, "Reese Tear", 150, 299, 27, 1.0f, 0.01713f, 0.02f, 1.5f, 0.15f, 130.8f},
    {34, "Neuro Grind", 150, 299, 32, 1.0f, 0.1615f, 0.29f, 0.16f, 12.0f, 130.8f},
    {35, "Hoover Rasp", 150, 299, 23, 1.0f, 0.4278f, 0.5073f, 0.18f, 12.0f, 130.8f},
    {36, "Talking Bass", 150, 299, 32, 1.0f, 0.005618f, 0.02f, 1.5f, 0.15f, 130.8f},
    {37, "Metal Snarl", 150, 299, 28, 1.0f, 1.026f, 1.2f, 0.7f, 12.0f, 130.8f},
    {38, "Liquid Round", 150, 299, 5, 1.0f, 0.001702f, 0.02f, 1.5f, 0.15f, 130.8f},
    {39, "Foghorn", 150, 299, 5, 1.0f, 0.003769f, 0.06853f, 1.5f, 0.15f, 130.8f},
    {40, "Tape Warmth", 150, 299, 27, 1.0f, 0.07558f, 0.07761f, 0.04f, 12.0f, 261.6f},
    {41, "Vinyl Dust", 150, 299, 10, 1.0f, 0.2349f, 0.9652f, 1.5f, 0.15f, 261.6f},
    {42, "Grain Cloud", 150, 299, 32, 1.0f, 0.04194f, 0.04758f, 0.58f, 12.0f, 261.6f},
    {43, "Tube Glow", 150, 299, 8, 1.0f, 0.05773f, 0.1663f, 1.5f, 0.15f, 261.6f},
    {44, "Soft Air", 150, 299, 17, 1.0f, 0.3645f, 0.522f, 0.42f, 12.0f, 261.6f},
    {45, "Analog Drift", 150, 299, 17, 1.0f, 0.04646f, 0.05678f, 1.5f, 0.15f, 261.6f},
};

// Every row keeps its place, name, key-frame count and scalars, and expands
// to 2 x keyFrames - 1 frames of 24 bands.
TEST(BuiltInRecordings, RowsAsListed) {
    for (const ListedRow& l : kListed) {
        SCOPED_TRACE(l.name);
        const BuiltInRecordingRow& rec = kBuiltInRecordings[l.row];
        const BuiltInBodyRow& body = kBuiltInBodies[l.row];
        EXPECT_STREQ(rec.name, l.name);
        EXPECT_EQ(rec.keyFrameCount, l.keyFrames);
        EXPECT_EQ(rec.reserved, 0);
        EXPECT_EQ(body.modeCount, l.modeCount);
        EXPECT_EQ(body.sustainShare, l.sustainShare);
        EXPECT_EQ(body.strikeLevel, l.strikeLevel);
        EXPECT_EQ(body.grainLevel, l.grainLevel);
        EXPECT_EQ(body.grainPeakTime, l.grainPeakTime);
        EXPECT_EQ(body.grainDecay, l.grainDecay);
        EXPECT_EQ(body.f0, l.f0);
        const MorphSource s = builtInRecording(l.row);
        EXPECT_STREQ(s.name, l.name);
        EXPECT_EQ(s.frameCount, l.frames);
        EXPECT_EQ(s.tone.size(), static_cast<size_t>(l.frames) * kMorphBands);
        // The way back from name to row must land on the same row, which closes the circle of
        // number, name and number.
        EXPECT_EQ(builtInRecordingRow(l.name), l.row);
    }
}

// Complete mode data for one row, split into separate lists so that a mismatch names the kind of
// value and its index.
struct FullRow {
    int row;
    std::vector<float> ratios, amps, decays, envelope;  // envelope empty: flat
};

// The choice covers both layouts: rows 15 and 18 are struck and carry no envelope, row 29 is
// sustained and carries all 24 values.
const FullRow kFullRows[] = {
    {15,
     {0.9986f, 1.999f, 3.0f, 3.781f, 4.004f, 5.014f, 6.029f, 7.049f, 8.08f, 8.585f, 9.115f, 10.16f,
      11.01f, 11.22f, 12.02f, 12.28f, 13.08f, 13.36f, 14.1f, 14.43f, 15.13f, 15.56f, 16.69f, 17.82f,
      18.99f, 20.16f, 21.34f, 23.78f, 25.04f, 28.91f},
     {0.7924f, 0.3838f, 0.127f, 0.05062f, 0.3185f, 0.2605f, 0.09061f, 0.1221f, 0.02653f, 0.007253f,
      0.04784f, 0.0518f, 0.002388f, 0.0335f, 0.003425f, 0.0515f, 0.009134f, 0.031f, 0.002376f,
      0.03929f, 0.009522f, 0.02579f, 0.01072f, 0.005016f, 0.00965f, 0.00594f, 0.01431f, 0.01626f,
      0.006903f, 0.002991f},
     {3.919f, 2.812f, 9.047f, 1.774f, 1.413f, 9.047f, 7.356f, 4.385f, 4.983f, 1.446f, 4.753f, 3.942f,
      1.845f, 5.491f, 0.6545f, 0.3414f, 3.546f, 3.765f, 6.574f, 3.2f, 5.92f, 1.851f, 3.235f, 2.107f,
      2.918f, 2.314f, 2.128f, 1.988f, 1.986f, 0.9796f},
     {}},
    {18, {1.0f, 4.016f}, {0.9948f, 0.1014f}, {2.174f, 0.3657f}, {}},
    {29,
     {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f, 13.0f, 14.0f},
     {0.9621f, 0.2381f, 0.1289f, 0.01642f, 0.02775f, 0.006099f, 0.005567f, 0.003062f, 0.003238f,
      0.001526f, 0.0004705f, 0.0005525f},
     {0.34f, 0.2404f, 0.1963f, 0.17f, 0.1521f, 0.1388f, 0.1285f, 0.1202f, 0.1133f, 0.1075f, 0.0943f,
      0.09087f},
     {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, -1.0f, -4.6f, -8.3f,
      -11.9f, -14.7f, -17.5f, -30.5f, -32.7f, -39.2f, -44.7f, -49.7f, -58.0f}},
};

// The rows given in full reach the cached model value for value.
TEST(BuiltInRecordings, TellingRowsInFull) {
    for (const FullRow& f : kFullRows) {
        SCOPED_TRACE(kBuiltInRecordings[f.row].name);
        const BuiltInBodyRow& body = kBuiltInBodies[f.row];
        const int n = static_cast<int>(f.ratios.size());
        // These sizes are asserted because the offsets n + i and 2 * n + i below are only right if
        // the row really has n modes.
        ASSERT_EQ(body.modeCount, n);
        ASSERT_EQ(f.amps.size(), f.ratios.size());
        ASSERT_EQ(f.decays.size(), f.ratios.size());
        const BodyModelPtr m = builtInBodyModel(f.row);
        ASSERT_TRUE(m);
        ASSERT_EQ(m->modeCount, n);
        for (int i = 0; i < n; ++i) {
            // Each value is checked twice, in the flat table and in the separate arrays of the
            // model, so a failure tells whether the data or the unpacking is wrong.
            EXPECT_EQ(body.modeData[i], f.ratios[i]) << i;
            EXPECT_EQ(body.modeData[n + i], f.amps[i]) << i;
            EXPECT_EQ(body.modeData[2 * n + i], f.decays[i]) << i;
            EXPECT_EQ(m->modeRatio[i], f.ratios[i]) << i;
            EXPECT_EQ(m->modeAmp[i], f.amps[i]) << i;
            EXPECT_EQ(m->modeDecay[i], f.decays[i]) << i;
        }
        for (int k = 0; k < kMorphBands; ++k) {
            // An empty list stands for 0 dB in each band and must not be indexed.
            const float e = f.envelope.empty() ? 0.0f : f.envelope[k];
            // The table is only read here if the row has an envelope, but the model is checked
            // below in both cases.
            if (!f.envelope.empty()) {
                EXPECT_EQ(body.modeData[3 * n + k], e) << k;
            }
            EXPECT_EQ(m->envelopeDb[k], e) << k;
        }
    }
}


}  // namespace
}  // namespace engine
