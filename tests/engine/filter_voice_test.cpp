// The voice filter inside the engine: the Init sound renders through it, and
// the cutoff follows the voice's key, envelope and velocity.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/filter.h"
#include "engine/synth.h"
#include "voice_slot_trace.h"

namespace engine {
namespace {

using engine::testing::VoiceTrace;

struct Setting {
    int param;
    float plain;
};

struct Measure {
    double rms = 0.0;
    double slopeRms = 0.0;  // RMS of the first difference: weighs the highs
    float peak = 0.0f;
};

// One Init note at key 60 held for 0.4 s; measured over its last 0.3 s.
Measure renderInitNote(const std::vector<Setting>& settings, int key = 60) {
    VoiceTrace t;
    for (const Setting& s : settings) t.setPlain(s.param, s.plain);
    t.on(0, key);
    t.render(4800);
    t.render(14400);
    Measure m;
    double sum = 0.0, slope = 0.0;
    for (size_t i = 1; i < t.left.size(); ++i) {
        const float v = t.left[i];
        EXPECT_TRUE(std::isfinite(v));
        sum += double(v) * v;
        const double d = double(v) - t.left[i - 1];
        slope += d * d;
        m.peak = std::max(m.peak, std::fabs(v));
    }
    m.rms = std::sqrt(sum / double(t.left.size()));
    m.slopeRms = std::sqrt(slope / double(t.left.size()));
    return m;
}

TEST(VoiceFilter, InitSoundRendersThroughItsFilter) {
    const Measure init = renderInitNote({});
    ASSERT_GT(init.rms, 0.01);
    const double initBrightness = init.slopeRms / init.rms;

    // A low cutoff takes away most of the highs.
    const Measure dark = renderInitNote({{pid::FilterCutoff, 200.0f}});
    EXPECT_LT(dark.slopeRms / dark.rms, initBrightness * 0.5);

    // A 24 dB high-pass at the Init cutoff (6 kHz) takes away the note's body.
    const Measure thin = renderInitNote({{pid::FilterType, 3.0f}});
    EXPECT_LT(thin.rms, init.rms * 0.1);
    EXPECT_GT(thin.slopeRms / thin.rms, initBrightness * 2.0);
}

TEST(VoiceFilter, EveryTypeRendersTheInitNote) {
    for (int type = 0; type < kFilterTypeCount; ++type) {
        for (int drive : {0, 3}) {
            const Measure m = renderInitNote({{pid::FilterType, float(type)},
                                              {pid::FilterResonance, 0.9f},
                                              {pid::FilterDrive, 0.8f},
                                              {pid::FilterDriveType, float(drive)}});
            EXPECT_GT(m.rms, 1e-4) << type << " " << drive;
            EXPECT_LT(m.peak, 1.5f) << type << " " << drive;
        }
    }
}

// The voice's smoothed cutoff after a held note settles, with only the cutoff
// terms under test moving it.
float settledCutoff(int key, const std::vector<Setting>& extra, float velocity = 0.78f) {
    VoiceTrace t;
    t.setPlain(pid::FilterCutoff, 1000.0f);
    t.setPlain(pid::FilterEnvelope, 0.0f);
    t.setPlain(pid::FilterKeyTrack, 0.0f);
    t.setPlain(pid::VelocityToFilter, 0.0f);
    t.setPlain(pid::LFOToFilter, 0.0f);
    for (const Setting& s : extra) t.setPlain(s.param, s.plain);
    NoteInfo n = VoiceTrace::note(key);
    n.velocity = velocity;
    t.synth->startVoice(0, n);
    t.render(4800);
    return t.synth->voices[0].filterCutoff;
}

TEST(VoiceFilter, CutoffFollowsKeyVelocityAndEnvelopeButNotThePitchEnvelope) {
    const struct {
        const char* what;
        int key;
        std::vector<Setting> settings;
        float velocity;
        float octaves;
    } cases[] = {
        {"plain cutoff", 60, {}, 0.78f, 0.0f},
        {"key track 1: note 72 one octave up", 72, {{pid::FilterKeyTrack, 1.0f}}, 0.78f, 1.0f},
        {"key track 1: note 48 one octave down", 48, {{pid::FilterKeyTrack, 1.0f}}, 0.78f, -1.0f},
        {"pitch envelope leaves the cutoff", 72,
         {{pid::FilterKeyTrack, 1.0f}, {pid::EnvelopeToPitch, 12.0f}}, 0.78f, 1.0f},
        {"velocity 1 at full amount", 60, {{pid::VelocityToFilter, 1.0f}}, 1.0f, 1.32f},
        {"velocity 0.78 is neutral", 60, {{pid::VelocityToFilter, 1.0f}}, 0.78f, 0.0f},
        // Filter Sustain 1 holds the envelope at full level: 8 octaves up,
        // where the smoothed cutoff stops at 30 kHz.
        {"full envelope", 60, {{pid::FilterEnvelope, 1.0f}, {pid::FilterSustain, 1.0f}}, 0.78f,
         float(std::log2(30000.0 / 1000.0))},
        {"half envelope", 60, {{pid::FilterEnvelope, 0.5f}, {pid::FilterSustain, 1.0f}}, 0.78f,
         4.0f},
    };
    for (const auto& c : cases) {
        const float cutoff = settledCutoff(c.key, c.settings, c.velocity);
        EXPECT_NEAR(std::log2(cutoff / 1000.0f), c.octaves, 0.02f) << c.what;
    }
}

TEST(VoiceFilter, VoiceStartClearsTheFilterState) {
    VoiceTrace t;
    t.setPlain(pid::FilterResonance, 1.0f);
    t.on(0, 60);
    t.render(2000);
    const FilterState& s = t.synth->voices[0].filter;
    EXPECT_NE(s.s1[0], 0.0f);
    EXPECT_EQ(s.prev.type, 0);
    t.kill(0);
    t.synth->startVoice(0, VoiceTrace::note(64));
    const FilterState& fresh = t.synth->voices[0].filter;
    EXPECT_EQ(fresh.prev.type, -1);
    EXPECT_EQ(fresh.prev.inputGain, 1.0f);
    EXPECT_EQ(fresh.s1[0], 0.0f);
    EXPECT_EQ(fresh.s4[1], 0.0f);
    EXPECT_EQ(fresh.lastInput[0], 0.0f);
    EXPECT_EQ(t.synth->voices[0].filterFirstBlock, 1);
}

}  // namespace
}  // namespace engine
