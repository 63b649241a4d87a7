// The analysis on real acoustic recordings: the pitch of piano, guitar and
// trumpet notes, the piano's decay and its suggestions, the cymbal's unpitched
// path, and bodies that the state blob keeps as they are.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "design/audio_decode.h"
#include "design/morph_suggestions.h"
#include "design/recording_analysis.h"
#include "engine/synth.h"
#include "tests/design/analysis_checks.h"
#include "engine/morph/morph.h"
#include "tests/design/audio_fixtures.h"

namespace {

// Decodes recordings from the test fixtures, cuts them to their opening seconds and turns them
// into morph sources whose bodies the tests examine. decodeRecording feeds analyseFile, and the
// tests take its MorphSource from there: some check the body alone, others hand it to an engine
// first so that settings can be suggested from it. The last test follows the whole way, from
// recording through suggestions and a saved state to rendered audio.
struct Decoded {
    std::vector<float> samples;
    double rate = 0.0;
};

// Uses EXPECT because a function that returns a value cannot use ASSERT; after a failed decode the
// caller still receives the struct.
Decoded decodeRecording(const std::string& name) {
    Decoded d;
    const auto bytes = fixtures::recording(name);
    EXPECT_TRUE(decodeAudioFile(bytes.data(), bytes.size(), d.samples, d.rate)) << name;
    return d;
}

// As the editor analyses a file: its first 12 seconds.
bool analyseFile(const std::string& name, engine::MorphSource& out) {
    const Decoded d = decodeRecording(name);
    // The limit counts samples at the file's own rate: at 44100 Hz it is 529200. A shorter
    // recording is used whole.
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
        // Three percent is about half a semitone: 261.6 Hz accepts roughly 253.8 to 269.4, so a
        // neighbouring note or an octave error fails.
        EXPECT_NEAR(b.f0, c.hz, 0.03 * c.hz) << c.file;
    }
}

TEST(RealRecordings, ThePianoDecaysAndIsPlayedAsAStab) {
    engine::MorphSource src;
    ASSERT_TRUE(analyseFile("piano/C4v10.mp3", src));
    EXPECT_EQ(src.body->sustainShare, 0.0f);
    EXPECT_GE(src.body->modeCount, 8);
    auto s = std::make_unique<engine::Synth>();
    // The source must be set before the suggestion, which receives only the engine and can find
    // the recording nowhere else.
    s->setMorphSource(src);
    suggestMorphSettings(*s, 0.7f);
    namespace pid = engine::pid;
    // The parameters hold normalized values, and these comparisons are exact: a small change to a
    // suggestion or to a parameter's scaling shows up here.
    EXPECT_EQ(s->params[pid::MorphMode].load(), 0.5f);                    // Stab
    EXPECT_EQ(s->params[pid::MorphBody].load(), 1.0f);                    // 100 %
    EXPECT_EQ(s->params[pid::MorphStrike].load(), 0.9f);                  // 90 %
    EXPECT_EQ(s->params[pid::MorphGrain].load(), 0.35f);                  // 35 %
    EXPECT_EQ(s->params[pid::MorphSpeed].load(), 0.6241963505744934f);    // 1.0 x
    EXPECT_EQ(s->params[pid::MorphSmooth].load(), 0.44046950340270996f);  // 14 ms
    EXPECT_EQ(s->params[pid::MorphToneShift].load(), 0.5f);               // 0 st
}

TEST(RealRecordings, TheCymbalTakesTheUnpitchedPath) {
    engine::MorphSource src;
    ASSERT_TRUE(analyseFile("sound-icons/cymbaly-1.wav", src));
    // Only an upper bound, so a body with a pitch of zero passes as well.
    EXPECT_LE(src.body->f0, 1000.0f);
    EXPECT_GT(src.body->modeCount, 0);
}

TEST(RealRecordings, EveryBodyIsReadableAndKeptByTheState) {
    for (const char* file : {"piano/C4v10.mp3", "piano/A2v10.mp3", "piano/C6v10.mp3", "piano/A0v10.mp3",
                             "sound-icons/piano-3.wav", "sound-icons/guitar-12.wav", "sound-icons/trumpet-12.wav",
                             "sound-icons/violoncello-7.wav", "sound-icons/xylofon.wav", "sound-icons/cembalo-1.wav",
                             "sound-icons/cymbaly-1.wav"}) {
        // Adds the file name to failures reported inside the shared checks, which do not know it.
        SCOPED_TRACE(file);
        engine::MorphSource src;
        ASSERT_TRUE(analyseFile(file, src));
        // Guards the dereference below; a failed ASSERT ends the whole test, so the files after it
        // are not tried.
        ASSERT_TRUE(src.body);
        checks::expectReadableBody(*src.body);
        checks::expectStateKeeps(src);
    }
}

TEST(RealRecordings, TheSavedPianoSoundPlaysWithItsMorph) {
    engine::MorphSource src;
    ASSERT_TRUE(analyseFile("piano/C4v10.mp3", src));
    auto made = std::make_unique<engine::Synth>();
    made->setMorphSource(src);
    suggestMorphSettings(*made, 0.7f);
    const std::vector<uint8_t> blob = engine::Synth::writeState(*made);
    // The same sound with the morph off, for comparison.
    auto render = [&](bool morphOn) {
        auto s = std::make_unique<engine::Synth>();
        EXPECT_TRUE(engine::Synth::readState(*s, blob.data(), blob.size(), nullptr, nullptr));
        // Has to follow readState, which would otherwise bring the saved mode back.
        if (!morphOn) s->params[engine::pid::MorphMode].store(0.0f);
        // The rate is set before the voice starts, so the note begins at the rate it is rendered
        // at.
        s->setSampleRate(48000.0);
        engine::NoteInfo note;
        note.pitch = 6000.0f;
        note.gainLeft = note.gainRight = 0.65f;
        s->noteInfo[0] = note;
        s->startVoice(0, note);
        std::vector<float> left(48000), right(48000);
        // 200 blocks of 240 samples fill the 48000 exactly, one second; a block size that does not
        // divide the length would write past the end.
        for (int at = 0; at < 48000; at += 240) s->render(&left[at], &right[at], 240);
        return left;
    };
    const std::vector<float> on = render(true), off = render(false);
    double diff = 0.0, level = 0.0;
    for (size_t i = 0; i < on.size(); ++i) {
        // Sums squared differences, so the final ratio compares energies: 0.05 means the
        // difference carries five percent of the energy of the sound without morph.
        diff += (on[i] - off[i]) * (on[i] - off[i]);
        level += off[i] * off[i];
    }
    // A silent reference would make the division below meaningless.
    ASSERT_GT(level, 0.0);
    EXPECT_GT(diff / level, 0.05) << "the morph changes the sound audibly";
}
