// The voice filter inside the engine, seen from the parameters: every cutoff
// modulation source, the note's modulation, resonance, drive and drive type
// reach the coefficients a voice runs with.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/filter.h"
#include "engine/synth.h"
#include "voice_slot_trace.h"

namespace engine {
namespace {

using engine::testing::VoiceTrace;

// One parameter override: a pid index and its value in the parameter's own units, such as 1000 for
// a cutoff in Hz.
struct Setting {
    int param;
    float plain;
};

// A voice at key 60 with every cutoff term at 0 except those under test,
// rendered for 0.1 s; returns the voice.
const Voice& settledVoice(VoiceTrace& t, const std::vector<Setting>& settings, float wheel = 0.0f,
                          float cutoffMod = 0.0f, float resonanceMod = 0.0f) {
    t.setPlain(pid::FilterCutoff, 1000.0f);
    t.setPlain(pid::FilterEnvelope, 0.0f);
    t.setPlain(pid::FilterKeyTrack, 0.0f);
    t.setPlain(pid::VelocityToFilter, 0.0f);
    t.setPlain(pid::LFOToFilter, 0.0f);
    // Square LFOs at their slowest rate: +1 for the first five seconds.
    t.setPlain(pid::LFOWave, 3.0f);
    t.setPlain(pid::LFORate, 0.05f);
    t.setPlain(pid::LFO2Wave, 3.0f);
    t.setPlain(pid::LFO2Rate, 0.05f);
    t.setPlain(pid::LFO3Wave, 3.0f);
    t.setPlain(pid::LFO3Rate, 0.05f);
    // The overrides follow the defaults above, so a case can replace one of them, such as
    // LFOToFilter going from 0 to 0.5.
    for (const Setting& s : settings) t.setPlain(s.param, s.plain);
    t.synth->modWheel.store(wheel);
    NoteInfo n = VoiceTrace::note(60);
    n.cutoffMod = cutoffMod;
    n.resonanceMod = resonanceMod;
    t.synth->startVoice(0, n);
    t.render(4800);
    // The reference points into the trace's synth, so it is valid just as long as t lives.
    return t.synth->voices[0];
}

TEST(VoiceFilterPath, ModulationSourcesMoveTheCutoffByTheirOctaves) {
    constexpr float kCutoff = 4.0f;  // lfo_target "Cutoff"
    const struct {
        const char* what;
        std::vector<Setting> settings;
        float wheel;
        float cutoffMod;
        // Expected shift from 1000 Hz. A source at full value and full amount moves the cutoff by
        // 4 octaves: an LFO at +1 with amount 0.5 gives 2, the two LFO targets give (0.25 + 0.5) x
        // 4 = 3, and a note modulation of 3 counts as 1 and gives 4.
        float octaves;
    } cases[] = {
        {"nothing", {}, 0.0f, 0.0f, 0.0f},
        {"LFO 1 as filter LFO at half amount", {{pid::LFOToFilter, 0.5f}}, 0.0f, 0.0f, 2.0f},
        {"LFO 3 as filter LFO", {{pid::LFOToFilter, 0.25f}, {pid::FilterLFO, 2.0f}}, 0.0f, 0.0f,
         1.0f},
        {"LFO 2 Cutoff target", {{pid::LFO2TargetA, kCutoff}, {pid::LFO2AmountA, -0.5f}}, 0.0f,
         0.0f, -2.0f},
        {"LFO 2 and LFO 3 Cutoff targets add",
         {{pid::LFO2TargetB, kCutoff}, {pid::LFO2AmountB, 0.25f},
          {pid::LFO3TargetA, kCutoff}, {pid::LFO3AmountA, 0.5f}},
         0.0f, 0.0f, 3.0f},
        {"mod wheel on Cutoff", {{pid::ModWheelTarget, 0.0f}}, 0.5f, 0.0f, 2.0f},
        {"mod wheel on Vibrato leaves the cutoff", {{pid::ModWheelTarget, 1.0f}}, 1.0f, 0.0f, 0.0f},
        {"note cutoff modulation", {}, 0.0f, -0.5f, -2.0f},
        {"note cutoff modulation is clamped to 1", {}, 0.0f, 3.0f, 4.0f},
    };
    for (const auto& c : cases) {
        VoiceTrace t;
        const Voice& v = settledVoice(t, c.settings, c.wheel, c.cutoffMod);
        // Compared in octaves, so the tolerance is the same for shifts up and down: 0.01 octave is
        // about 0.7 % of the frequency.
        EXPECT_NEAR(std::log2(v.filterCutoff / 1000.0f), c.octaves, 0.01f) << c.what;
    }
}

TEST(VoiceFilterPath, ResonanceDriveAndTypesReachTheCoefficients) {
    const struct {
        int type;
        float resonance;
        float resonanceMod;
        float drive;
        int driveType;
    } cases[] = {
        {kFilterPoly24Lp, 0.5f, 0.0f, 0.0f, kDriveSoft},
        {kFilterStateBp, 0.25f, 0.5f, 0.6f, kDriveBite},
        {kFilterHowl12Lp, 0.8f, 0.9f, 1.0f, kDriveFuzz},  // resonance stops at 1
        {kFilterThick24Lp, 0.7f, -2.0f, 0.3f, kDriveWarm},  // and at 0
    };
    for (const auto& c : cases) {
        VoiceTrace t;
        const Voice& v = settledVoice(t,
                                      {{pid::FilterType, float(c.type)},
                                       {pid::FilterResonance, c.resonance},
                                       {pid::FilterDrive, c.drive},
                                       {pid::FilterDriveType, float(c.driveType)}},
                                      0.0f, 0.0f, c.resonanceMod);
        // The modulation is held at -1 before it is added, then the sum is held to 0..1. The rows
        // give 0.5, 0.25 + 0.5 = 0.75, 0.8 + 0.9 = 1.7 held to 1, and 0.7 - 1 = -0.3 held to 0.
        const float r = std::fmin(std::fmax(c.resonance + std::fmax(c.resonanceMod, -1.0f), 0.0f), 1.0f);
        FilterCoeffs want;
        // The expected set is built from the cutoff the voice really reached, so a remainder of
        // the smoothing cannot cause a mismatch.
        computeFilterCoeffs(want, c.type, v.filterCutoff, r, c.drive, 48000.0, c.driveType);
        const FilterCoeffs& got = v.filter.prev;  // the last block's coefficients
        EXPECT_EQ(got.type, c.type);
        EXPECT_EQ(got.driveType, c.driveType);
        EXPECT_NEAR(got.k, want.k, 1e-4f) << c.type;
        EXPECT_NEAR(got.inputGain, want.inputGain, 1e-4f) << c.type;
        // The drive gains are compared by ratio because driveIn grows from 0.5 at drive 0 to 16 at
        // drive 1.
        EXPECT_NEAR(got.driveIn, want.driveIn, want.driveIn * 1e-4f) << c.type;
        EXPECT_NEAR(got.driveOut, want.driveOut, want.driveOut * 1e-4f) << c.type;
    }
}

}  // namespace
}  // namespace engine
