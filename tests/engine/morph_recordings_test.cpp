#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "engine/morph/morph.h"

#ifndef _WIN32
// The generator itself, to check that the committed table is its output.
#include "tools/gen-recordings/generator.cpp"
#endif

namespace engine {
namespace {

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
        EXPECT_EQ(s.body.get(), builtInBodyModel(c.row).get());
    }
}

TEST(BuiltInRecordings, OddFramesAreTheMeanRoundedDown) {
    for (int row = 0; row < kBuiltInRecordingCount; row += 5) {
        const BuiltInRecordingRow& r = kBuiltInRecordings[row];
        MorphSource s = builtInRecording(row);
        for (int j = 0; j < s.frameCount; ++j)
            for (int k = 0; k < 24; ++k) {
                const int a = unpackToneLevel(r.packedTone[(j / 2) * 24 + k]);
                const int b = unpackToneLevel(r.packedTone[((j + 1) / 2) * 24 + k]);
                ASSERT_EQ(s.tone[j * 24 + k], j % 2 ? (a + b) / 2 : a) << row << " " << j;
            }
    }
    // Levels 100 and 101 give 100: the packing only holds even levels, so
    // check the rule on two neighbouring ones.
    EXPECT_EQ((unpackToneLevel('#') + unpackToneLevel('$')) / 2, 39);
    EXPECT_EQ(unpackToneLevel('!'), 0);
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
        EXPECT_TRUE(names.insert(rec.name).second);
        EXPECT_LE(std::strlen(rec.name), 39u);
        EXPECT_EQ(rec.reserved, 0);
        EXPECT_LE(2 * rec.keyFrameCount - 1, kMorphMaxFrames);
        ASSERT_EQ(std::strlen(rec.packedTone), static_cast<size_t>(rec.keyFrameCount) * 24);
        for (const char* p = rec.packedTone; *p; ++p)
            ASSERT_NE(std::strchr(kToneAlphabet, *p), nullptr);
        ASSERT_EQ(std::strlen(b.packedSamples), 17920u);
        uint8_t bytes[kBodySampleBytes];
        EXPECT_TRUE(unpackSampleBytes(b.packedSamples, bytes));

        EXPECT_GE(b.modeCount, 1);
        EXPECT_LE(b.modeCount, 32);
        EXPECT_TRUE(b.sustainShare == 0.0f || b.sustainShare == 1.0f);
        EXPECT_TRUE(b.strikeLevel >= 0 && b.strikeLevel <= 4);
        EXPECT_TRUE(b.grainLevel >= 0 && b.grainLevel <= 4);
        EXPECT_TRUE(b.grainPeakTime >= 0 && b.grainPeakTime <= 4);
        EXPECT_TRUE(b.grainDecay >= 0.01f && b.grainDecay <= 60);
        EXPECT_TRUE(b.f0 >= 10 && b.f0 <= 20000);
        const int n = b.modeCount;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(b.modeData[i] >= 0.01f && b.modeData[i] <= 100) << i;
            EXPECT_TRUE(b.modeData[n + i] >= 0 && b.modeData[n + i] <= 1.01f) << i;
            EXPECT_TRUE(b.modeData[2 * n + i] >= 0.001f && b.modeData[2 * n + i] <= 60) << i;
        }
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

TEST(BuiltInRecordings, TellingRowsAsDesigned) {
    const BuiltInBodyRow& piano = kBuiltInBodies[15];
    ASSERT_EQ(piano.modeCount, 30);
    EXPECT_EQ(piano.modeData[0], 0.9986f);
    EXPECT_EQ(piano.modeData[29], 28.91f);
    EXPECT_EQ(piano.modeData[30], 0.7924f);
    EXPECT_EQ(piano.modeData[89], 0.9796f);
    const BuiltInBodyRow& marimba = kBuiltInBodies[18];
    const float m[6] = {1, 4.016f, 0.9948f, 0.1014f, 2.174f, 0.3657f};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(marimba.modeData[i], m[i]);
    const BuiltInBodyRow& flute = kBuiltInBodies[29];
    EXPECT_EQ(flute.modeData[11], 14.0f);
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
    const int built = builtInBodiesBuilt();
    EXPECT_FALSE(builtInBodyModel(46));
    EXPECT_FALSE(builtInBodyModel(1000));
    EXPECT_EQ(builtInBodiesBuilt(), built);
    EXPECT_EQ(builtInBodyIndex(a.get()), 15);
    // A copy is a different object, so it is no built-in body.
    BodyModel copy = *a;
    EXPECT_EQ(builtInBodyIndex(&copy), -1);
    EXPECT_EQ(builtInBodyIndex(nullptr), -1);
}

TEST(BuiltInBodyCache, LookingUpABodyBuildsNothing) {
    const int built = builtInBodiesBuilt();
    BodyModel stranger;
    EXPECT_EQ(builtInBodyIndex(&stranger), -1);
    EXPECT_EQ(builtInBodiesBuilt(), built);
}

TEST(BuiltInBodyCache, BuiltModelMatchesItsRow) {
    BodyModelPtr m = builtInBodyModel(29);
    EXPECT_EQ(m->modeCount, 12);
    EXPECT_EQ(m->f0, 1046.0f);
    EXPECT_EQ(m->envelopeDb[23], -58.0f);
    EXPECT_EQ(m->modeDecay[0], 0.34f);
    EXPECT_GT(m->gain[0], 0.0f);
    EXPECT_GT(m->gain[1], 0.0f);
}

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
        uint32_t rng = 12345;
        v.start(*m, 0.8f, rng, 48000.0);
        double energy = 0.0;
        float peak = 0.0f;
        for (int b = 0; b < 600; ++b) {
            float exc[16], l[16] = {}, r[16] = {};
            for (int i = 0; i < 16; ++i) exc[i] = 0.3f * std::sin(0.0342f * (b * 16 + i));
            v.render(*m, exc, l, r, 16, 261.63f, 48000.0, 1.0f, 0.5f, 0.3f, 0.8f, 99.0f, 0.0f, rng);
            for (int i = 0; i < 16; ++i) {
                ASSERT_TRUE(std::isfinite(l[i]) && std::isfinite(r[i]));
                energy += l[i] * l[i] + r[i] * r[i];
                peak = std::max(peak, std::max(std::fabs(l[i]), std::fabs(r[i])));
            }
        }
        EXPECT_GT(energy / (600 * 16), 1e-5);
        EXPECT_LT(peak, 8.0f);
    }
}

#ifndef _WIN32
TEST(BuiltInRecordings, TableIsTheGeneratorsOutput) {
    for (int row = 0; row < kBuiltInRecordingCount; ++row) {
        const gen::RowData g = gen::generateRow(row);
        SCOPED_TRACE(kBuiltInRecordings[row].name);
        EXPECT_EQ(g.packedTone, kBuiltInRecordings[row].packedTone);
        EXPECT_EQ(g.packedSamples, kBuiltInBodies[row].packedSamples);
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
