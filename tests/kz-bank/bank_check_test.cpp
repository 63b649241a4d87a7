#include <gtest/gtest.h>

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
