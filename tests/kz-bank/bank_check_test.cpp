#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/morph/morph.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "library/factory_presets.h"
#include "tools/kz-bank/bank_check.h"
#include "tools/kz-bank/bank_probe.h"
#include "tools/kz-bank/bank_rules.h"

using namespace kzbank;

namespace {

ProbeNotes shortProbe(int32_t kind) {
    ProbeNotes p = kindProbe(kind);
    p.holdSeconds = 0.25;
    p.releaseSeconds = 0.05;
    return p;
}

float peakOf(const Render& x) {
    float peak = 0.0f;
    for (size_t i = 0; i < x.left.size(); ++i) peak = std::max({peak, std::fabs(x.left[i]), std::fabs(x.right[i])});
    return peak;
}

bool leansOnTheEngine(const FactoryPresetRow& r) {
    using namespace engine::pid;
    return rowPlainValue(r, MorphMode) > 0.5f || rowPlainValue(r, Osc1Wave) == 3.0f || rowPlainValue(r, Osc2Wave) == 4.0f;
}

}  // namespace

// Every row that plays the morph or a drawn wave sounds the same after an earlier sound that
// left other drawn waves A, B, C and another recording in the engine.
TEST(BankCheck, RowsSoundTheSameWhateverWasLoadedBefore) {
    int checked = 0;
    for (int row = 1; row < kFactoryPresetCount; ++row) {
        const FactoryPresetRow& r = kFactoryPresets[row];
        if (!leansOnTheEngine(r)) continue;
        auto fresh = engineForRow(r, false, r.levelDb);
        auto after = engineAfterAnother(kFactoryPresets, row);
        const ProbeNotes probe = shortProbe(r.kind);
        EXPECT_EQ(renderHash(renderProbe(*fresh, probe)), renderHash(renderProbe(*after, probe))) << row << " " << r.name;
        ++checked;
    }
    EXPECT_GT(checked, 150);
}

// The fault the rules mend: a row that turns the morph on without naming its recording, or
// plays Drawn without naming its wave, sounds like whatever was loaded before it.
TEST(BankCheck, ARowLeaningOnTheEnginesRecordingOrWaveSoundsDifferentAfterAnother) {
    std::vector<FactoryPresetRow> table(kFactoryPresets, kFactoryPresets + kFactoryPresetCount);
    const std::vector<FactoryValue> morphOn = {{engine::pid::MorphMode, 2}, {engine::pid::MorphAmount, 0.8f}};
    const std::vector<FactoryValue> drawnOn = {{engine::pid::Osc1Wave, 3}};
    for (const std::vector<FactoryValue>* values : {&morphOn, &drawnOn}) {
        FactoryPresetRow& r = table[7];  // a plain sub bass
        r.values = values->data();
        r.valueCount = static_cast<int64_t>(values->size());
        r.recording = 0;
        r.harmonicWave = 0;
        auto fresh = engineForRow(r, false, r.levelDb);
        auto after = engineAfterAnother(table.data(), 7);
        const ProbeNotes probe = shortProbe(r.kind);
        EXPECT_NE(renderHash(renderProbe(*fresh, probe)), renderHash(renderProbe(*after, probe)));
    }
}

// The check's figures: a pluck row passes as a pluck and fails as a pad, whose attack is slow.
TEST(BankCheck, AKindsTraitsAreHeldAgainstItsRows) {
    const int pluck = 483;  // Clean Pluck
    const RowFigures asPluck = checkRow(kFactoryPresets, pluck, kBankNotes[pluck]);
    EXPECT_TRUE(asPluck.failed.empty()) << asPluck.failed[0];
    EXPECT_LE(asPluck.attackMs, 15.0f);
    std::vector<FactoryPresetRow> table(kFactoryPresets, kFactoryPresets + kFactoryPresetCount);
    table[pluck].kind = 3;
    const RowFigures asPad = checkRow(table.data(), pluck, kBankNotes[pluck]);
    bool attack = false;
    for (const std::string& f : asPad.failed) attack |= f.find("attack") != std::string::npos;
    EXPECT_TRUE(attack);
}

// A riser is loudest at the end of its hold, so its probes at the low and high keys and at
// soft and hard velocities are held as long as its own, not cut short before it arrives.
TEST(BankCheck, ExtremeProbesAreHeldAsLongAsTheKindsProbe) {
    const int riser = 633;  // Tension Spiral, loudest at key 24 late in its rise
    const FactoryPresetRow& r = kFactoryPresets[riser];
    ASSERT_STREQ(kBankNotes[riser].motion, "rise");
    ProbeNotes low = kindProbe(r.kind);
    low.keys = {24};
    auto synth = engineForRow(r, false, r.levelDb);
    const float lowPeak = peakOf(renderProbe(*synth, low));
    const RowFigures f = checkRow(kFactoryPresets, riser, kBankNotes[riser]);
    ASSERT_GT(lowPeak, f.peak);  // the low key, not the row's own probe, is the loudest
    EXPECT_GE(f.extremePeak, lowPeak);
}

// A hard note comes from a host with more gain as well as its velocity: the velocity-1 probe
// of a plain sub, which no velocity modulates, peaks higher by that gain.
TEST(BankCheck, HardNotesAreProbedAtTheGainAHostGivesThem) {
    const int sub = 7;  // Pure Sub
    const RowFigures f = checkRow(kFactoryPresets, sub, kBankNotes[sub]);
    const float hostRatio = (0.65f + 0.15f) / (0.65f * kProbeVelocity * kProbeVelocity + 0.15f);
    EXPECT_GT(f.extremePeak, f.peak * hostRatio * 0.9f) << f.peak;
}
