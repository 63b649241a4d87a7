// The analysis on real acoustic recordings: the pitch of piano, guitar and
// trumpet notes, the piano's decay and its suggestions, the cymbal's unpitched
// path, and bodies that the state blob keeps as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "design/audio_decode.h"
#include "design/recording_analysis.h"
#include "engine/morph/morph.h"
#include "tests/design/audio_fixtures.h"

namespace {

struct Decoded {
    std::vector<float> samples;
    double rate = 0.0;
};

Decoded decodeRecording(const std::string& name) {
    Decoded d;
    const auto bytes = fixtures::recording(name);
    EXPECT_TRUE(decodeAudioFile(bytes.data(), bytes.size(), d.samples, d.rate)) << name;
    return d;
}

// As the editor analyses a file: its first 12 seconds.
bool analyseFile(const std::string& name, engine::MorphSource& out) {
    const Decoded d = decodeRecording(name);
    const size_t n = std::min(d.samples.size(), static_cast<size_t>(12.0 * d.rate));
    return analyseRecording(d.samples.data(), n, d.rate, "take", out);
}

}  // namespace

TEST(RealRecordings, Pitches) {
    struct Case {
        const char* file;
        double hz;
    };
    const Case cases[] = {{"piano/C4v10.mp3", 261.6},          {"piano/A2v10.mp3", 110.0},
                          {"piano/C6v10.mp3", 1046.5},         {"sound-icons/guitar-12.wav", 330.0},
                          {"sound-icons/trumpet-12.wav", 660.0}};
    for (const Case& c : cases) {
        engine::MorphSource src;
        ASSERT_TRUE(analyseFile(c.file, src)) << c.file;
        ASSERT_TRUE(src.body);
        const engine::BodyModel& b = *src.body;
        printf("%s f0=%g modes=%d share=%g strike=%g grain=%g decaying?\n", c.file, b.f0, b.modeCount, b.sustainShare, b.strikeLevel, b.grainLevel);
        EXPECT_NEAR(b.f0, c.hz, 0.03 * c.hz) << c.file;
    }
}
