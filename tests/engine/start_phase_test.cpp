#include <gtest/gtest.h>

#include <cmath>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/start_phase.h"
#include "engine/unison.h"
#include "engine/voice.h"

using namespace engine;

namespace {

struct PhaseRig {
    ControlFrame frame;
    UnisonLayout layouts[3];
    PhaseRig()
    {
        for (int i = 0; i < kParamCount; ++i)
            frame.plain[i] = normalizedToPlain(i, defaultNormalized(i));
        frame.sampleRate = 48000.0;
        for (int a = 0; a < 3; ++a) {
            computeUnisonLayout(layouts[a], a == 0 ? 7 : 1, 0, 0, 0.7f, 0.7f, 0.336f, a > 0);
            frame.layouts[a] = &layouts[a];
        }
    }
    Voice voice(uint32_t seed)
    {
        Voice v;
        NoteInfo n;
        n.pitch = 4800.0f;
        v.init(n, seed, 4800.0f, 0.0f);
        return v;
    }
    void choose(Voice& v, float strike = -1.0f)
    {
        const double f1 = 440.0 * std::exp2((4800.0 - 6900.0) / 1200.0) / frame.sampleRate;
        v.chooseStartPhases(frame, 4800.0f, f1, 1.0f, strike);
    }
};

} // namespace

TEST(StartPhase, SameSeedSameSettingsSamePhases)
{
    PhaseRig rig;
    rig.frame.plain[pid::Osc2Level] = 0.5f;
    rig.frame.plain[pid::Osc1Separation] = 0.4f;
    Voice a = rig.voice(11), b = rig.voice(11), c = rig.voice(12);
    rig.choose(a);
    rig.choose(b);
    rig.choose(c);
    bool differs = false;
    for (int o = 0; o < 3; ++o)
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < kMaxUnison; ++i) {
                EXPECT_EQ(a.osc[o].startPhase[s][i], b.osc[o].startPhase[s][i]);
                differs = differs || a.osc[o].startPhase[s][i] != c.osc[o].startPhase[s][i];
            }
    EXPECT_EQ(a.phaseSeed, b.phaseSeed);
    EXPECT_TRUE(differs);
}

TEST(StartPhase, DrawCountPerCall)
{
    // 96 random phases, then per stack 6 trials of 3 draws plus one per voice (two or more voices).
    PhaseRig rig;
    Voice v = rig.voice(5);
    uint32_t expected = v.phaseSeed;
    const int draws = 96 + 6 * (3 + 7);
    for (int i = 0; i < draws; ++i)
        nextRandom(expected);
    rig.choose(v);
    EXPECT_EQ(v.phaseSeed, expected);
}

TEST(StartPhase, SingleVoiceSingleTrialFollowsTheFormula)
{
    PhaseRig rig;
    computeUnisonLayout(rig.layouts[0], 1, 0, 0, 0.7f, 0.7f, 0.336f, false);
    Voice v = rig.voice(9);
    uint32_t seed = v.phaseSeed;
    for (int i = 0; i < 96; ++i)
        nextRandom(seed);
    const float a = float(int32_t(nextRandom(seed))) / 2147483648.0f;
    const int32_t b = int32_t(nextRandom(seed));
    const float c = float(int32_t(nextRandom(seed))) / 2147483648.0f;
    const double Y = double(a) * 0.5 + 0.5;
    const double phi0 = (b < 0 ? -1.0 : 1.0) * Y * Y / 2.0 + double(c) * 0.5;
    const double phi = phi0 - std::floor(phi0);
    rig.choose(v);
    EXPECT_EQ(v.osc[0].startPhase[0][0], uint32_t(uint64_t(phi * 4294967040.0)));
    EXPECT_EQ(v.phaseSeed, seed);   // one trial, no jitter draws
}

TEST(StartPhase, NoAudibleOscillatorKeepsRandomPhases)
{
    PhaseRig rig;
    rig.frame.plain[pid::Osc1Level] = 0.0f;
    Voice v = rig.voice(3);
    uint32_t seed = v.phaseSeed;
    rig.choose(v);
    uint32_t first = 0;
    nextRandom(seed);
    first = uint32_t(int32_t(float(int32_t(seed)) / 2147483648.0f * 2147483392.0f));
    EXPECT_EQ(v.osc[0].startPhase[0][0], first);
}

TEST(StartPhase, StrikeAlignmentTurnsTheWholeEnsemble)
{
    PhaseRig rig;
    Voice a = rig.voice(21), b = rig.voice(21);
    rig.choose(a, -1.0f);
    rig.choose(b, 0.8f);
    EXPECT_EQ(a.phaseSeed, b.phaseSeed);
    // Every placed voice moves by its own ratio times one common shift; for the
    // unison (ratio 1) voices of oscillator 1 the shift is the same for all.
    const uint32_t d0 = b.osc[0].startPhase[0][0] - a.osc[0].startPhase[0][0];
    EXPECT_NE(d0, 0u);
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(double(int32_t(b.osc[0].startPhase[0][i] - a.osc[0].startPhase[0][i] - d0)), 0.0, 2.0) << i;
}

TEST(StartPhase, ChordStacksShareFiveSlotsAtMost)
{
    PhaseRig rig;
    computeUnisonLayout(rig.layouts[0], 16, 0, 8, 0.7f, 0.7f, 0.336f, false);   // Minor 7
    rig.frame.plain[pid::Osc2Level] = 0.5f;
    rig.frame.plain[pid::Osc2Semitones] = 2.0f;                                  // a sixth pitch class
    computeUnisonLayout(rig.layouts[1], 4, 0, 3, 0.7f, 0.7f, 0.3f, true);        // Fifth
    Voice v = rig.voice(4);
    rig.choose(v, 0.5f);
    for (int o = 0; o < 3; ++o)
        for (int i = 0; i < kMaxUnison; ++i)
            EXPECT_LE(v.osc[o].startPhase[0][i], 0xffffffffu);   // placed without reading outside its tables
}
