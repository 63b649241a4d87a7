/*
 * Checks the bank rules against the compiled factory table, which must break none of them, and
 * against copies that each carry one deliberate mistake. Every mistake is made in a fresh
 * TableCopy, run through checkBankRules, and looked for by a piece of its message, so a rule that
 * stopped working shows up as a case where its message is absent. The step pattern grammar is also
 * tried on its own through checkPattern, with both accepted and refused patterns.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/params.h"
#include "library/factory_presets.h"
#include "tools/kz-bank/bank_rules.h"

using namespace kzbank;

namespace {

// A copy of the compiled table whose rows and values a case may change.
struct TableCopy {
    // Each row's values pointer leads into the matching vector of `values` below, so the two must
    // change together. Cases therefore take the table by reference: the rows of a plain copy would
    // still point into the first table.
    std::vector<FactoryPresetRow> rows;
    std::vector<std::vector<FactoryValue>> values;
    // One entry shorter than rows, because row 0 has no tag entry: tags[i] belongs to rows[i + 1],
    // so the tags of row 105 are at index 104.
    std::vector<FactoryPresetTag> tags;
    TableCopy() {
        rows.assign(kFactoryPresets, kFactoryPresets + kFactoryPresetCount);
        tags.assign(kFactoryPresetTags, kFactoryPresetTags + kFactoryPresetCount - 1);
        // Sized once, before any row is pointed at its values, so the inner vectors stay where
        // they are.
        values.resize(kFactoryPresetCount);
        for (int r = 0; r < kFactoryPresetCount; ++r) {
            // At this moment the row still points into the compiled table; its values are copied
            // out first and only then does point() turn the row to the copy.
            values[r].assign(rows[r].values, rows[r].values + rows[r].valueCount);
            point(r);
        }
    }
    // Must run again whenever values[r] has grown: push_back may move the storage, and the row's
    // count would still be the old one.
    void point(int r) {
        rows[r].values = values[r].data();
        rows[r].valueCount = static_cast<int64_t>(values[r].size());
    }
    // Overwrites the parameter where the row already lists it, which moves nothing and needs no
    // point(); otherwise appends it, so a case need not know which parameters a row sets.
    void set(int r, int param, float value) {
        for (FactoryValue& v : values[r])
            if (v.param == param) {
                v.value = value;
                return;
            }
        values[r].push_back({param, value});
        point(r);
    }
    std::vector<std::string> broken() { return checkBankRules(rows.data(), kFactoryPresetCount, tags.data()); }
};

// True if any one message contains the text, wherever it stands in the list; an empty list gives
// false.
bool mentions(const std::vector<std::string>& errors, const std::string& text) {
    for (const std::string& e : errors)
        if (e.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(BankRules, TheCompiledTableHoldsThemAll) {
    const std::vector<std::string> broken = checkBankRules(kFactoryPresets, kFactoryPresetCount, kFactoryPresetTags);
    // Each broken rule becomes a failure of its own, so one run lists all that is wrong with the
    // table.
    for (const std::string& b : broken) ADD_FAILURE() << b;
    EXPECT_TRUE(broken.empty());
}

TEST(BankRules, EachRuleCatchesARowThatBreaksIt) {
    using namespace engine::pid;
    // `expected` is only a fragment of the message, enough to tell which rule answered.
    struct Case {
        const char* what;
        std::function<void(TableCopy&)> change;
        const char* expected;
    } cases[] = {
        {"a kind moved", [](TableCopy& t) { t.rows[200].kind = 2; }, "row 200"},
        {"a name taken twice", [](TableCopy& t) { t.rows[3].name = t.rows[2].name; }, "not unique"},
        {"a name mistyped",
         [](TableCopy& t) {
             // The row and its tag entry get the same misspelling, so they still agree with each
             // other and the mistake left is the name itself.
             t.rows[3].name = "Warehouse Rees";
             t.tags[2].name = "Warehouse Rees";
         },
         "is named \"Warehouse Reese\""},
        {"a played row that sequences", [](TableCopy& t) { t.rows[5].playsSequence = 1; }, "is a played row"},
        {"the sequencer off on a sequence row", [](TableCopy& t) { t.set(73, Sequencer, 0); }, "Sequencer switch"},
        {"the morph on without a recording",
         [](TableCopy& t) {
             // Both halves are needed: the mode is switched on and the row's recording cleared,
             // whatever row 2 held before.
             t.set(2, MorphMode, 1);
             t.rows[2].recording = 0;
         },
         "without naming its recording"},
        {"Drawn on oscillator 1 without a wave",
         [](TableCopy& t) {
             // Drawn is choice 3 on oscillator 1 but choice 4 on oscillators 2 and 3, so the cases
             // cannot share one number.
             t.set(2, Osc1Wave, 3);
             t.rows[2].harmonicWave = 0;
         },
         "plays Drawn without naming its wave"},
        {"Drawn on oscillator 2 without a wave",
         [](TableCopy& t) {
             t.set(7, Osc2Wave, 4);
             t.rows[7].harmonicWave = 0;
         },
         "plays Drawn without naming its wave"},
        {"Drawn on oscillator 3", [](TableCopy& t) { t.set(4, Osc3Wave, 4); }, "oscillator 3"},
        {"a level above 12 dB", [](TableCopy& t) { t.rows[9].levelDb = 12.5f; }, "level outside"},
        {"a level below -7.45 dB", [](TableCopy& t) { t.rows[9].levelDb = -7.5f; }, "level outside"},
        {"an offset above 24", [](TableCopy& t) { t.rows[73].stepPattern = "0 25"; }, "outside -5..24"},
        {"an offset below -5", [](TableCopy& t) { t.rows[73].stepPattern = "-6"; }, "outside -5..24"},
        {"seventeen tokens", [](TableCopy& t) { t.rows[73].stepPattern = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"; }, "1 to 16 tokens"},
        {"a pattern on a played row", [](TableCopy& t) { t.rows[2].stepPattern = "0 3"; }, "does not play"},
        {"a mono played pad", [](TableCopy& t) { t.set(368, VoiceMode, 1); }, "polyphonic"},
        {"a sequence that should arpeggiate", [](TableCopy& t) { t.set(529, SequencerMode, 0); }, "uses the arpeggiator"},
        {"a choice between two entries", [](TableCopy& t) { t.set(2, FilterType, 2.5f); }, "whole number"},
        {"the Master Volume set", [](TableCopy& t) { t.set(2, MasterVolume, 3); }, "sets parameter 65"},
        {"a tag word mistyped", [](TableCopy& t) { t.tags[1].tagText = "Tehno, Pure Synth"; }, "no style or sounds-like"},
        {"two sounds-like words", [](TableCopy& t) { t.tags[1].tagText = "Techno, Pure Synth, Organ"; }, "one sounds-like"},
        {"a DNB row without Drum & Bass", [](TableCopy& t) { t.tags[104].tagText = "Techno, Supersaw"; }, "Drum & Bass"},
        {"a Trance row without Trance", [](TableCopy& t) { t.tags[555].tagText = "Pop, Supersaw"; }, "carries \"Trance\""},
        {"Tribal Growl changed", [](TableCopy& t) { t.rows[100].levelDb = 1.0f; }, "Tribal Growl"},
        {"Night Drive changed", [](TableCopy& t) { t.rows[1].harmonicWave = 3; }, "Night Drive"},
        {"a given letter row changed", [](TableCopy& t) { t.rows[45].effectLetters = "RDPCE"; }, "letters are not"},
        {"letters on another row", [](TableCopy& t) { t.rows[46].effectLetters = "XR"; }, "ten given rows"},
        {"one recording too many", [](TableCopy& t) { t.rows[7].recording = 3; }, "rows name a recording"},
    };
    for (const Case& c : cases) {
        TableCopy table;
        // The unchanged copy must pass first; otherwise a message could come from the copying and
        // not from the change.
        ASSERT_TRUE(table.broken().empty());
        c.change(table);
        const std::vector<std::string> broken = table.broken();
        // One change may break several rules at once, so the expected message only has to be among
        // them.
        EXPECT_TRUE(mentions(broken, c.expected)) << c.what << ": " << (broken.empty() ? "nothing broke" : broken[0]);
    }
}

// Tokens are separated by spaces, 1 to 16 of them. The first pattern has exactly 16, and "-5 24~
// 12- .~" takes in both ends of the offset range with suffixes. A rest may carry "~" but not "!",
// and a plus sign is allowed.
TEST(BankRules, PatternsFollowTheGrammar) {
    struct Case {
        const char* pattern;
        bool ok;
    } cases[] = {
        {"0! . 0 0 . 0! . 3 0! . 0 . 5! . 3 .", true}, {"-5 24~ 12- .~", true}, {"", false}, {"x", false},
        {"3?", false}, {". 3 .!", false}, {"+7", true}, {"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", true},
    };
    for (const Case& c : cases) EXPECT_EQ(checkPattern(c.pattern).empty(), c.ok) << '"' << c.pattern << '"';
}
