/*
 * Checks the built-in preset bank in three layers. The table tests pin down rows and tags by
 * number, so moving or inserting a row shows up here. The parser tests cover the compact texts
 * that rows carry: step patterns become packed step words, and effect letters become an order of
 * seven effects. The last tests apply whole rows to an engine::Synth and read back its state, some
 * of it altered beforehand to show what a row resets and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>

#include "engine/fx/fx_rack.h"
#include "engine/morph/morph.h"
#include "engine/synth.h"
#include "library/factory_presets.h"

namespace {

uint32_t wordOf(const char* token) {
    PatternStep steps[16];
    parseStepPattern(token, steps);
    return stepWordFromPattern(steps[0]);
}

std::array<uint8_t, 7> orderOf(const char* letters) {
    std::array<uint8_t, 7> order;
    factoryEffectOrder(letters, order.data());
    return order;
}

std::array<uint8_t, 7> engineOrder(engine::Synth& synth) {
    std::array<uint8_t, 7> order;
    engine::unpackEffectOrder(synth.fx.order.load(), order.data());
    return order;
}

}  // namespace

TEST(FactoryBank, RowsHaveTheirNamesKindsAndGroups) {
    std::set<std::string> names;
    int sequences = 0;
    for (int row = 0; row < kFactoryPresetCount; ++row) {
        const FactoryPresetRow& r = kFactoryPresets[row];
        names.insert(r.name);
        sequences += r.playsSequence;
        // Rows are sorted by kind: 1 to 179 have kind 0, 180 to 283 kind 1, and so on to kind 5
        // from 631. Init in row 0 stands apart with kind 1.
        const int kind = row == 0 ? 1 : row <= 179 ? 0 : row <= 283 ? 1 : row <= 367 ? 2 : row <= 471 ? 3 : row <= 630 ? 4 : 5;
        EXPECT_EQ(r.kind, kind) << row;
        const char* group = (row >= 105 && row <= 179) ? "DNB" : (row >= 556 && row <= 630) ? "Trance" : nullptr;
        if (group) {
            EXPECT_STREQ(r.menuGroup, group) << row;
        } else {
            EXPECT_EQ(r.menuGroup, nullptr) << row;
        }
        EXPECT_LE(r.valueCount, 61);
        for (int64_t j = 0; j < r.valueCount; ++j) {
            EXPECT_GE(r.values[j].param, 0);
            EXPECT_LT(r.values[j].param, 184);
            // The volume comes from the row's levelDb, so a setting for it here would compete with
            // that.
            EXPECT_NE(r.values[j].param, engine::pid::MasterVolume);
        }
    }
    EXPECT_EQ(names.size(), 662u);
    EXPECT_EQ(sequences, 201);
    struct Named {
        int row;
        const char* name;
    } named[] = {{0, "Init"}, {1, "Night Drive"}, {4, "House Organ"}, {45, "Crushed Hall"}, {100, "Tribal Growl"},
                 {179, "Deep Patrol"}, {180, "Polysynth Brass"}, {368, "Summer 1984"}, {630, "Horizon Run"},
                 {659, "Robot Chatter"}, {661, "Alarm Pulse"}};
    for (const Named& n : named) EXPECT_STREQ(kFactoryPresets[n.row].name, n.name);
    // These rows lie just outside the runs of sequence rows, and the next list holds the ends of
    // the runs: 73 to 104, 160 to 179, 252 to 283 and on to 658 to 661. Their lengths 32 + 20 + 32
    // + 28 + 32 + 28 + 25 + 4 give the 201 counted above.
    for (int row : {72, 105, 159, 180, 251, 284, 339, 368, 439, 472, 527, 556, 605, 631, 657})
        EXPECT_EQ(kFactoryPresets[row].playsSequence, 0) << row;
    for (int row : {73, 104, 160, 179, 252, 283, 340, 367, 440, 471, 528, 555, 606, 630, 658, 661})
        EXPECT_EQ(kFactoryPresets[row].playsSequence, 1) << row;
    EXPECT_EQ(factoryRowByName("Tribal Growl"), 100);
    EXPECT_EQ(factoryRowByName("tribal growl"), -1);
}

TEST(FactoryBank, GivenRowsCarryWhatTheyAreKnownFor) {
    const FactoryPresetRow& init = kFactoryPresets[0];
    EXPECT_EQ(init.valueCount, 0);
    EXPECT_EQ(init.levelDb, 0.0f);
    EXPECT_STREQ(init.stepPattern, "");
    EXPECT_EQ(init.harmonicWave, 0);
    EXPECT_EQ(init.recording, 0);
    EXPECT_EQ(kFactoryPresets[1].levelDb, 8.6f);
    EXPECT_EQ(kFactoryPresets[4].harmonicWave, 16);
    // The setting stores a choice by its index, so the test looks the index up and compares the
    // name of the choice. Starting at -1 stops the test before a missing setting is used as an
    // index.
    int osc1Wave = -1;
    for (int64_t j = 0; j < kFactoryPresets[4].valueCount; ++j)
        if (kFactoryPresets[4].values[j].param == engine::pid::Osc1Wave) osc1Wave = static_cast<int>(kFactoryPresets[4].values[j].value);
    ASSERT_GE(osc1Wave, 0);
    EXPECT_STREQ(engine::kParams[engine::pid::Osc1Wave].choices[osc1Wave], "Drawn");
    const FactoryPresetRow& robot = kFactoryPresets[659];
    EXPECT_STREQ(robot.stepPattern, "");
    bool arp = false;
    for (int64_t j = 0; j < robot.valueCount; ++j)
        arp |= robot.values[j].param == engine::pid::SequencerMode && robot.values[j].value == 1.0f;
    EXPECT_TRUE(arp);
    struct Letters {
        int row;
        const char* letters;
    } letters[] = {{45, "RDPCEX"},  {78, "RDPCEX"},  {399, "RDPCEX"}, {96, "RDPCEQX"}, {226, "RDPCEQX"},
                   {187, "XDPCER"}, {334, "ERDPCX"}, {418, "RXDPCE"}, {505, "DPCREX"}, {518, "DPCERX"}};
    int given = 0;
    for (const Letters& l : letters) EXPECT_STREQ(kFactoryPresets[l.row].effectLetters, l.letters);
    // A null pointer and an empty text both mean that the row gives no order. The count of 10
    // shows that no row outside the list above has one.
    for (const FactoryPresetRow& r : kFactoryPresets) given += r.effectLetters && *r.effectLetters;
    EXPECT_EQ(given, 10);
    // Recordings are numbered from 1, as 0 stands for none in Init, hence the step down by one for
    // the array.
    EXPECT_STREQ(engine::kBuiltInRecordings[kFactoryPresets[100].recording - 1].name, "Growl");
}

TEST(FactoryBank, TagTableTakesTheRowsKindAndSequence) {
    const std::vector<PresetTags>& table = factoryTagTable();
    ASSERT_EQ(table.size(), 662u);
    EXPECT_EQ(&table, &factoryTagTable());  // built once
    EXPECT_EQ(table[0], (PresetTags{1, 0, -1, false}));
    EXPECT_EQ(table[1], (PresetTags{0, 1u << 8, 9, false}));                      // Synthwave, Pure Synth
    EXPECT_EQ(table[3], (PresetTags{0, (1u << 2) | (1u << 6), 0, false}));        // Drum & Bass, Techno, Supersaw
    EXPECT_EQ(table[100].kind, 0);
    EXPECT_TRUE(table[100].isSequence);
    EXPECT_TRUE(table[659].isSequence);
    EXPECT_EQ(table[661].kind, 5);
    EXPECT_EQ(buildFactoryTagTable(), table);
    // The tag list has no entry for Init, so its entry 0 belongs to row 1; comparing names catches
    // a shift between the two.
    for (int row = 1; row < kFactoryPresetCount; ++row) EXPECT_STREQ(kFactoryPresetTags[row - 1].name, kFactoryPresets[row].name);
}

// A step word has velocity times 255 in bits 16 to 23, 64 plus the offset in the middle byte and
// flags below: bit 0 for a sounding step, bit 1 for ~. So -2~ gives 0.8 * 255 = 204 = 0xCC, 64 - 2
// = 0x3E and 3. An exclamation mark sets full velocity and a closing minus about half; the later
// of the two wins, and unknown characters are skipped.
TEST(StepPattern, TokensBecomeStepWords) {
    struct Case {
        const char* token;
        uint32_t word;
    } cases[] = {
        {"", 0xCC4001}, {"0!", 0xFF4001}, {".", 0xCC4000}, {"3", 0xCC4301}, {"3-", 0x804301},
        {"-2~", 0xCC3E03}, {".~", 0xCC4002}, {"24", 0xCC5801}, {"-5", 0xCC3B01}, {"+7", 0xCC4701},
        {"!-", 0x804001}, {"-!", 0xFF4001}, {"x", 0xCC4001}, {"5?!", 0xFF4501},
    };
    for (const Case& c : cases) EXPECT_EQ(wordOf(c.token), c.word) << '"' << c.token << '"';
    PatternStep steps[16];
    parseStepPattern("1 2  3\t4 5 6 7", steps);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(steps[i].offset, i + 1);
    for (int i = 7; i < 16; ++i) {
        EXPECT_TRUE(steps[i].on);
        EXPECT_EQ(steps[i].offset, 0);
        EXPECT_EQ(steps[i].velocity, 0.8f);
    }
    parseStepPattern("1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 9", steps);
    EXPECT_EQ(steps[15].offset, 1);  // a 17th token is ignored
    parseStepPattern("99999999999999", steps);
    EXPECT_EQ(steps[0].on, true);  // no overflow on a silly number
}

// The letters D, P, C, E, R, X and Q stand for 0 to 6. Repeats and unknown letters are dropped and
// missing effects added, so the result holds each of the seven once: RRz keeps the 4 and gains the
// others. A missing Q goes before the closing X in RDPCEX, but last in XDPCER.
TEST(EffectLetters, RepairIntoAPermutation) {
    using O = std::array<uint8_t, 7>;
    EXPECT_EQ(orderOf("RDPCEX"), (O{4, 0, 1, 2, 3, 6, 5}));
    EXPECT_EQ(orderOf("RDPCEQX"), (O{4, 0, 1, 2, 3, 6, 5}));
    EXPECT_EQ(orderOf("XDPCER"), (O{5, 0, 1, 2, 3, 4, 6}));
    EXPECT_EQ(orderOf(nullptr), (O{0, 1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(orderOf(""), (O{0, 1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(orderOf("zz"), (O{0, 1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(orderOf("RRz"), (O{4, 0, 1, 2, 3, 6, 5}));
}

TEST(HarmonicWave, IsPeakNormalised) {
    for (int k = 1; k <= 16; ++k) {
        float wave[512];
        renderHarmonicWave(wave, k);
        float peak = 0.0f;
        for (float s : wave) peak = std::max(peak, std::fabs(s));
        // Exact equality can be asked for: dividing a wave by its peak turns the peak sample into
        // exactly 1.
        EXPECT_EQ(peak, 1.0f) << k;
    }
    // Row 1 at x = 128 (a quarter cycle): harmonics 1, 3 and 6 add up as sines do.
    float wave[512];
    renderHarmonicWave(wave, 1);
    float raw = 0.0f, peak = 0.0f;
    for (int i = 0; i < 512; ++i) {
        const float x = i + 0.5f;
        float s = std::sin(6.2831855f * x / 512) + 0.8f * std::sin(6.2831855f * 2 * x / 512) +
                  0.5f * std::sin(6.2831855f * 3 * x / 512) + 0.35f * std::sin(6.2831855f * 4 * x / 512) +
                  0.3f * std::sin(6.2831855f * 6 * x / 512) + 0.22f * std::sin(6.2831855f * 8 * x / 512);
        peak = std::max(peak, std::fabs(s));
        if (i == 100) raw = s;
    }
    EXPECT_NEAR(wave[100], raw / peak, 1e-5f);
}

TEST(FactoryPresetApply, TribalGrowlGivesItsStepsRecordingAndName) {
    auto synth = std::make_unique<engine::Synth>();
    synth->pitchEnvFollowsFilterEnv.store(1);
    const int32_t changes = synth->changeCount.load();
    EXPECT_TRUE(applyFactoryPreset(*synth, 100));
    EXPECT_EQ(synth->pitchEnvFollowsFilterEnv.load(), 0);
    EXPECT_EQ(synth->changeCount.load(), changes + 1);
    EXPECT_STREQ(synth->name, "Tribal Growl");
    const uint32_t expected[16] = {0xFF4001, 0xCC4000, 0xCC4001, 0xCC4001, 0xCC4000, 0xFF4001, 0xCC4000, 0xCC4301,
                                   0xFF4001, 0xCC4000, 0xCC4001, 0xCC4000, 0xFF4501, 0xCC4000, 0xCC4301, 0xCC4000};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(synth->steps[i].load(), expected[i]) << i;
    {
        std::lock_guard<std::mutex> guard(synth->morphSourceLock);
        EXPECT_STREQ(synth->morphSource.name, "Growl");
    }
    EXPECT_EQ(engineOrder(*synth), (std::array<uint8_t, 7>{0, 1, 2, 3, 4, 6, 5}));
    // The same valid row now gives false, so the result is not a success flag.
    EXPECT_FALSE(applyFactoryPreset(*synth, 100));

    float values[engine::kParamCount];
    factoryParameterValues(100, values);
    // The row's 36 settings, in the units of the parameters.
    const std::pair<int, float> growl[] = {
        {71, 3},     {2, 0.15f},  {3, 0.4f},  {4, 0.2f},   {5, 0.8f},   {16, 6},     {17, 1270}, {18, 0.3f}, {20, 0.2f},
        {24, 500},   {25, 0.3f},  {27, 2},    {28, 300},   {29, 0.9f},  {30, 70},    {69, 1},    {66, 1},    {54, 1},
        {55, 3},     {56, 16},    {57, 70},   {58, 0},     {12, 0.45f}, {38, 0.4f},  {36, 5},    {37, 0.35f}, {60, 1},
        {135, 0.6f}, {136, 0.25f}, {137, 0.2f}, {62, 2},   {61, 0.6f},  {67, 0.3f},  {6, 0},     {11, 0.28f}, {7, 2}};
    ASSERT_EQ(std::size(growl), 36u);
    std::set<int> set;
    for (const auto& [param, value] : growl) {
        EXPECT_EQ(values[param], engine::plainToNormalized(param, value)) << engine::kParams[param].name;
        set.insert(param);
    }
    // The array started out unset, so factoryParameterValues has to fill in the defaults too,
    // wherever the row has no setting.
    for (int i = 0; i < engine::kParamCount; ++i) {
        if (!set.count(i) && i != engine::pid::MasterVolume) {
            EXPECT_EQ(values[i], engine::defaultNormalized(i)) << i;
        }
    }
    // The volume range runs from -36 to 12 dB, 48 dB wide: the row's 1.06 dB gives 37.06 / 48,
    // about 0.772. Init's 0 dB gives 36 / 48 = 0.75 in the next test.
    EXPECT_FLOAT_EQ(values[engine::pid::MasterVolume], (1.06f + 36.0f) / 48.0f);
}

TEST(FactoryPresetApply, InitKeepsRecordingAndWaves) {
    auto synth = std::make_unique<engine::Synth>();
    applyFactoryPreset(*synth, 4);  // House Organ draws waves A and B
    float organ[512], a[512], b[512], c[512];
    renderHarmonicWave(organ, 16);
    synth->drawnWaves[0].copySamples(a);
    synth->drawnWaves[1].copySamples(b);
    synth->drawnWaves[2].copySamples(c);
    EXPECT_EQ(std::memcmp(a, organ, sizeof a), 0);
    EXPECT_EQ(std::memcmp(b, organ, sizeof b), 0);
    EXPECT_EQ(synth->drawnWaves[2].on.load(), 0);
    // Disturbs the order and one step so that applying Init has something to put back. The drawn
    // waves and the recording are not touched here, and Init must leave them alone.
    const uint8_t reversed[7] = {6, 5, 4, 3, 2, 1, 0};
    synth->setEffectOrder(reversed);
    synth->steps[3].store(0);
    std::string recording;
    {
        std::lock_guard<std::mutex> guard(synth->morphSourceLock);
        recording = synth->morphSource.name;
    }
    applyFactoryPreset(*synth, 0);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(synth->steps[i].load(), 0xCC4001u);
    EXPECT_EQ(engineOrder(*synth), (std::array<uint8_t, 7>{0, 1, 2, 3, 4, 6, 5}));
    synth->drawnWaves[0].copySamples(a);
    EXPECT_EQ(std::memcmp(a, organ, sizeof a), 0);
    // This guard lasts to the end of the test. It is declared after synth, so it lets go before
    // the synth and its mutex are destroyed.
    std::lock_guard<std::mutex> guard(synth->morphSourceLock);
    EXPECT_EQ(recording, synth->morphSource.name);
    EXPECT_STREQ(synth->name, "Init");

    float values[engine::kParamCount];
    factoryParameterValues(0, values);
    EXPECT_EQ(values[engine::pid::MasterVolume], 0.75f);
}
