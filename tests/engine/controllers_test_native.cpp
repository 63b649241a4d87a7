/*
 * Checks how controller numbers (CCs) are turned into parameter moves, from picking a layout to
 * applying one message. Plain tests read the profile table directly: identities, name detection
 * and default controls for a row. The fixture tests go through the process-wide controller state:
 * they set device names or settings, call refresh() or selectControllerProfile() to publish a new
 * map, and then read that map or send values through applyControllerMapping(). Results come back
 * as a parameter index or -1, and through the state's mailbox fields such as lastCC and learnedCC.
 * Since that state outlives a test, a map changes only after such an apply, and the fixture has to
 * reset it around every case.
 */
#include "engine/controllers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <chrono>
#include <future>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/synth.h"
#include "platform/memory/memory_services.h"
#include "platform/services.h"
#include "tests/support/test_allocator.h"

namespace engine {
namespace {

// Size of the fixture's parameter array. Every parameter index a map can return must stay below
// it; the expectations here reach up to 65.
constexpr int kParams = 185;

// The controller state is process-wide; each test starts from a clean store,
// a fresh mailbox and a freshly applied map.
class ControllerTest : public ::testing::Test {
protected:
    // Order matters: the stores are emptied and readsFlMidiSettings is cleared before
    // refresh(false), because refresh() builds the map from them. A flag left over from an earlier
    // refresh(true) would keep FL Studio's list taking part in detection.
    void SetUp() override {
        memory_services::reset();
        ControllerState& s = controllerState();
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.readsFlMidiSettings = false;
        }
        resetMailbox();
        s.refresh(false);
        // The middle value makes a move to either end a real change. A parameter already at the
        // incoming value would be reported as -1.
        for (auto& p : params) p.store(0.5f);
    }
    // The refresh comes after the store reset, so the map left published reflects empty settings
    // and no devices rather than this test's setup.
    void TearDown() override {
        resetMailbox();
        memory_services::reset();
        controllerState().refresh(false);
    }
    // Puts the fields that report messages back to "nothing seen". -1 marks no controller number,
    // and a learnTarget of -1 means that no control is being taught, so messages take the normal
    // mapping path.
    static void resetMailbox() {
        ControllerState& s = controllerState();
        s.lastCC = -1;
        s.lastValue = 0;
        s.eventCount = 0;
        s.learnTarget = -1;
        s.learnedCC = -1;
        s.unmappedCC = -1;
    }
    // Loads the currently published map on each call. Call it again after a refresh, a selection
    // or a learned number: a reference kept from before still shows the old map.
    static const ControllerMap& map() { return *controllerState().map.load(); }

    std::atomic<float> params[kParams];
};

// Keeps the order of the controls, so comparing the result checks which position got which
// parameter as well as the set of parameters.
std::vector<int32_t> paramsOf(const std::vector<ControllerControl>& controls) {
    std::vector<int32_t> out;
    for (const auto& c : controls) out.push_back(c.param);
    return out;
}

// ---- Identities ---------------------------------------------------------------

TEST(ControllerIdentity, FirstRowHasTheKnownIdentity) {
    // Pins the value because settings are stored under it: the chosen profile and each learned
    // number are looked up by identity. If the computation changed, saved choices would no longer
    // name their row.
    EXPECT_EQ(controllerProfileIdentity(0), 0x2FD18702);
}

// Identities share the "Controller" setting with small special values (0 automatic, 2 standard, 3
// generic), so a row's identity must be above 3 to be told apart from them. insert().second is
// false on a duplicate, which exposes two rows with one identity. Rows just outside the table, on
// both sides, give -1.
TEST(ControllerIdentity, UniqueAndNeverASpecialValue) {
    std::set<int32_t> seen;
    for (int row = 0; row < kControllerProfileCount; ++row) {
        const int32_t id = controllerProfileIdentity(row);
        EXPECT_TRUE(seen.insert(id).second) << "row " << row;
        EXPECT_GT(id, 3) << "row " << row;  // bit 31 clear, so also not negative
        EXPECT_NE(id & 0x100, 0) << "row " << row;
    }
    EXPECT_EQ(controllerProfileIdentity(-1), -1);
    EXPECT_EQ(controllerProfileIdentity(kControllerProfileCount), -1);
}

// ---- Detection ------------------------------------------------------------------

struct DetectCase {
    const char* name;
    // Expected row in the profile table, or -1 when the name must match no profile.
    int32_t row;
};
// GoogleTest finds this by argument lookup and prints the case readably in failures instead of
// dumping its bytes.
void PrintTo(const DetectCase& c, std::ostream* os) { *os << '"' << c.name << "\" -> " << c.row; }

class DetectTest : public ::testing::TestWithParam<DetectCase> {};

TEST_P(DetectTest, FindsTheRow) {
    EXPECT_EQ(detectControllerProfile(GetParam().name), GetParam().row) << GetParam().name;
}

// The cases pin the matching rules as much as the rows. "V49" is found alone or as the last word
// of "Alesis V49", but not inside "MV49" and not when more text follows, as in "V49 2".
INSTANTIATE_TEST_SUITE_P(
    DeviceNames, DetectTest,
    ::testing::Values(
        DetectCase{"Launchkey Mini MK3 MIDI", 24},  // longer pattern beats "Launchkey"
        DetectCase{"Launchkey 49", 27}, DetectCase{"MPK mini", 3},  // whole-name pattern
        DetectCase{"MPK mini 3", 4}, DetectCase{"MPK mini mk2", 3},
        DetectCase{"nanoKONTROL2", 14}, DetectCase{"nanoKONTROL", 13},
        DetectCase{"nanoKONTROL SLIDER/KNOB", 13}, DetectCase{"nanoKONTROL Studio", 15},
        DetectCase{"x-touch mini", 12},  // case-insensitive
        DetectCase{"Alesis V49", 7}, DetectCase{"V49", 7}, DetectCase{"MV49", -1},
        DetectCase{"V49 2", -1}, DetectCase{"Arturia MiniLab mkII", 10},
        DetectCase{"Minilab3 MIDI", 11}, DetectCase{"MIDI Mix", 2}, DetectCase{"LPD8", 1},
        DetectCase{"Impact LX25+", 21}, DetectCase{"Impact LX61+", 22},
        DetectCase{"A-PRO 1", 28}, DetectCase{"Microsoft GS Wavetable Synth", -1},
        DetectCase{"", -1}, DetectCase{"=", -1}),
    [](const ::testing::TestParamInfo<DetectCase>& info) {
        // Test names must be unique and may hold only letters, digits and underscores. The index
        // keeps names apart that become alike once other characters are replaced: "=" at index 23
        // becomes "n23__".
        std::string name = "n" + std::to_string(info.index) + "_";
        // The cast matters because isalnum() is undefined for negative char values.
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// ---- Default controls -------------------------------------------------------------

TEST(ProfileControls, ManyKnobsAndNineFaders) {
    // With this many knobs the parameters come straight from the first 24 entries of
    // kManyKnobDefaults. The first eight faders get 23 to 30 and the ninth gets 65.
    const ControllerMap m = profileControls(2);  // MIDImix
    ASSERT_EQ(m.knobs.size(), 24u);
    ASSERT_EQ(m.faders.size(), 9u);
    EXPECT_EQ(paramsOf(m.knobs), std::vector<int32_t>(kManyKnobDefaults, kManyKnobDefaults + 24));
    EXPECT_EQ(paramsOf(m.faders), (std::vector<int32_t>{23, 24, 25, 26, 27, 28, 29, 30, 65}));
    EXPECT_EQ(m.knobs[0].cc, 16);
    EXPECT_EQ(m.faders[8].cc, 62);
    EXPECT_EQ(m.columns, 8);
}

TEST(ProfileControls, SecondNumbersAreParsed) {
    // A table entry "9/10" gives one control with two numbers, cc 9 and cc2 10. An entry with a
    // single number leaves cc2 at -1, as knob 8 shows.
    const ControllerMap m = profileControls(12);  // X-Touch Mini, fader "9/10"
    ASSERT_EQ(m.faders.size(), 1u);
    EXPECT_EQ(m.faders[0].cc, 9);
    EXPECT_EQ(m.faders[0].cc2, 10);
    EXPECT_EQ(m.faders[0].param, 65);
    EXPECT_EQ(m.knobs[8].cc, 11);
    EXPECT_EQ(m.knobs[8].cc2, -1);
    const ControllerMap mk3 = profileControls(4);
    EXPECT_EQ(mk3.knobs[7].cc, 77);
    EXPECT_EQ(mk3.knobs[7].cc2, 31);
}

// One expected layout. The parameter lists are in control order, so their lengths also fix how
// many knobs and faders the row has.
struct DefaultsCase {
    int32_t row;
    std::vector<int32_t> knobs;
    std::vector<int32_t> faders;
    int32_t columns;
};
void PrintTo(const DefaultsCase& c, std::ostream* os) { *os << "row " << c.row; }

class DefaultsTest : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(DefaultsTest, ParamsByCount) {
    const ControllerMap m = profileControls(GetParam().row);
    EXPECT_EQ(paramsOf(m.knobs), GetParam().knobs);
    EXPECT_EQ(paramsOf(m.faders), GetParam().faders);
    EXPECT_EQ(m.columns, GetParam().columns);
}

// Default parameters depend on the number of knobs and faders, so each row stands for one
// combination. Eight knobs alone do not decide it: with faders the fourth knob gets 19, without
// them 2. Rows -1 and 29 lie just outside the table and give no controls but still 8 columns.
INSTANTIATE_TEST_SUITE_P(
    ByKnobAndFaderCount, DefaultsTest,
    ::testing::Values(
        // 16 knobs, one fader
        DefaultsCase{12, {17, 18, 20, 19, 2, 3, 49, 53, 23, 24, 25, 26, 27, 28, 29, 30}, {65}, 8},
        // 14 knobs, no faders
        DefaultsCase{10, {17, 18, 20, 19, 2, 49, 53, 23, 24, 25, 27, 28, 29, 30}, {}, 7},
        // 9 knobs, 9 faders
        DefaultsCase{9,
                     {17, 18, 20, 19, 2, 3, 45, 49, 53},
                     {23, 24, 25, 26, 27, 28, 29, 30, 65},
                     9},
        // 8 knobs, 4 faders
        DefaultsCase{11, {17, 18, 20, 19, 2, 3, 49, 53}, {27, 28, 29, 30}, 4},
        // 8 knobs, no faders
        DefaultsCase{0, {17, 18, 20, 2, 27, 24, 30, 53}, {}, 4},
        // 8 knobs, 8 faders
        DefaultsCase{6, {17, 18, 20, 19, 2, 3, 49, 53}, {23, 24, 25, 26, 27, 28, 29, 30}, 8},
        // 4 knobs
        DefaultsCase{7, {17, 18, 2, 53}, {}, 4},
        // outside the table
        DefaultsCase{-1, {}, {}, 8}, DefaultsCase{29, {}, {}, 8}),
    [](const ::testing::TestParamInfo<DefaultsCase>& info) {
        // The minus sign is not allowed in a test name, so row -1 is spelled out: the case at
        // index 7 becomes "row7_minus1".
        return "row" + std::to_string(info.index) + "_" +
               (info.param.row < 0 ? std::string("minus1") : std::to_string(info.param.row));
    });

// ---- Choosing and publishing the map ---------------------------------------------

TEST_F(ControllerTest, NoInputGivesTheGenericLayout) {
    // SetUp left no devices and no stored choice, so automatic selection falls back to eight knobs
    // that have parameters but no numbers. They move nothing until numbers are learned.
    const ControllerState& s = controllerState();
    EXPECT_EQ(s.activeRow.load(), -1);
    ASSERT_EQ(map().knobs.size(), 8u);
    EXPECT_EQ(paramsOf(map().knobs), (std::vector<int32_t>{17, 18, 20, 2, 27, 24, 30, 53}));
    for (const auto& k : map().knobs) EXPECT_EQ(k.cc, -1);
    EXPECT_TRUE(map().faders.empty());
    EXPECT_EQ(controllerProfileName(s), u"Any controller");
}

TEST_F(ControllerTest, StandardNumbersLayout) {
    selectControllerProfile(kControllerStandard);
    // The selection is written to the settings as well as applied, so a later refresh() reads the
    // same choice back.
    EXPECT_EQ(readSetting("Controller", 0), 2);
    ASSERT_EQ(map().knobs.size(), 12u);
    EXPECT_EQ(map().columns, 6);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(map().knobs[i].cc, kStandardControllerMap[i].cc);
        EXPECT_EQ(map().knobs[i].param, kStandardControllerMap[i].param);
        EXPECT_EQ(map().knobs[i].cc2, -1);
    }
    EXPECT_EQ(controllerProfileName(controllerState()), u"Standard MIDI numbers");
    // A connected controller with a profile changes nothing: only automatic
    // detection picks profiles.
    memory_services::setMidiInputNames({"nanoKONTROL2"});
    controllerState().refresh(false);
    EXPECT_EQ(controllerState().activeRow.load(), -1);
    EXPECT_EQ(map().knobs.size(), 12u);
}

TEST_F(ControllerTest, DetectsConnectedControllerInDeviceOrder) {
    // "Loopback" matches no profile and is skipped. The two remaining devices both match, and the
    // one listed first wins: row 10 rather than row 14.
    memory_services::setMidiInputNames({"Loopback", "Arturia MiniLab mkII", "nanoKONTROL2"});
    controllerState().refresh(false);
    EXPECT_EQ(controllerState().activeRow.load(), 10);
    EXPECT_FALSE(controllerState().foundInFlList.load());
    EXPECT_EQ(controllerProfileName(controllerState()), u"Arturia MiniLab mkII");
    EXPECT_EQ(map().knobs.size(), 14u);
}

TEST_F(ControllerTest, FlStudioEnabledConnectedInputWins) {
    memory_services::setMidiInputNames({"Arturia MiniLab mkII", "nanoKONTROL2"});
    // Both devices are connected, but only the second is enabled in FL Studio. Plain device order
    // gives row 10; once refresh(true) has read FL Studio's list, row 14 is preferred.
    memory_services::setFlStudioMidiInputs({"Some Other", "nanoKONTROL2"});
    controllerState().refresh(false);
    EXPECT_EQ(controllerState().activeRow.load(), 10);  // FL list not read yet
    controllerState().refresh(true);
    EXPECT_EQ(controllerState().activeRow.load(), 14);
    EXPECT_TRUE(controllerState().foundInFlList.load());
    // Once set, FL Studio's list keeps taking part.
    controllerState().refresh(false);
    EXPECT_EQ(controllerState().activeRow.load(), 14);
}

TEST_F(ControllerTest, FlStudioListOfDisconnectedInputComesLast) {
    // An input that FL Studio lists but that is not connected is used only when no connected input
    // has a profile. "LPD8" therefore gives row 1 next to "Loopback", and loses to row 2 as soon
    // as "MIDI Mix" is connected.
    memory_services::setFlStudioMidiInputs({"LPD8"});
    memory_services::setMidiInputNames({"Loopback"});
    controllerState().refresh(true);
    EXPECT_EQ(controllerState().activeRow.load(), 1);
    EXPECT_TRUE(controllerState().foundInFlList.load());
    memory_services::setMidiInputNames({"Loopback", "MIDI Mix"});
    controllerState().refresh(true);
    EXPECT_EQ(controllerState().activeRow.load(), 2);
    EXPECT_FALSE(controllerState().foundInFlList.load());
}

TEST_F(ControllerTest, SelectedIdentitiesAndStaleValues) {
    selectControllerProfile(controllerProfileIdentity(5));
    EXPECT_EQ(controllerState().activeRow.load(), 5);
    // The value has bit 0x100 set and is above 3, so it has the shape of an identity. As no row
    // owns it, the generic layout is used rather than detection or an error.
    selectControllerProfile(0x12345);  // names no row
    EXPECT_EQ(controllerState().activeRow.load(), -1);
    EXPECT_EQ(map().knobs.size(), 8u);
    EXPECT_EQ(controllerProfileName(controllerState()), u"Any controller");
    memory_services::setMidiInputNames({"LPD8"});
    selectControllerProfile(kControllerGeneric);  // generic: no detection
    EXPECT_EQ(controllerState().activeRow.load(), -1);
    // A stored 1 is read as 0, automatic, so detection runs again and finds the connected LPD8 at
    // row 1.
    writeSetting("Controller", 1);  // an old automatic value
    controllerState().refresh(false);
    EXPECT_EQ(controllerState().selectedIdentity.load(), 0);
    EXPECT_EQ(controllerState().activeRow.load(), 1);
}

// A thread that loaded the map pointer before an apply may still be reading through it. Maps are
// therefore replaced, not edited, and the old one stays alive in the state's list, with the newest
// at the back.
TEST_F(ControllerTest, EveryApplyPublishesANewMapAndKeepsTheOld) {
    const ControllerMap* before = controllerState().map.load();
    const int32_t firstKnobCc = before->knobs[0].cc;
    selectControllerProfile(kControllerStandard);
    const ControllerMap* after = controllerState().map.load();
    EXPECT_NE(before, after);
    EXPECT_EQ(before->knobs[0].cc, firstKnobCc);  // still valid, unchanged
    EXPECT_EQ(controllerState().maps.back(), after);
}

TEST_F(ControllerTest, LearnedOverrideDropsTheSecondNumberAndForgetRestores) {
    memory_services::setMidiInputNames({"Minilab3 MIDI"});
    controllerState().refresh(false);
    ASSERT_EQ(controllerState().activeRow.load(), 11);
    EXPECT_EQ(map().knobs[2].cc, 76);
    EXPECT_EQ(map().knobs[2].cc2, 89);
    // Slot 2 is knob 2. The learned number replaces the pair 76/89 as a whole: keeping 89 would
    // let a second physical control move the same parameter.
    storeLearnedController(2, 21);
    const std::string name = controllerSettingName(controllerProfileIdentity(11), 2);
    EXPECT_EQ(readSetting(name, -1), 21);
    EXPECT_EQ(map().knobs[2].cc, 21);
    EXPECT_EQ(map().knobs[2].cc2, -1);
    // Storing -1 removes the override, so both numbers of the table come back.
    storeLearnedController(2, -1);
    EXPECT_EQ(map().knobs[2].cc, 76);
    EXPECT_EQ(map().knobs[2].cc2, 89);
    // Fader slots continue after the knobs; values outside 0..127 are ignored.
    writeSetting(controllerSettingName(controllerProfileIdentity(11), 8), 99);
    // This row has eight knobs, so slot 8 is fader 0 and slot 9 is fader 1. 128 is no valid
    // number, and fader 1 keeps its 83/15 from the table.
    writeSetting(controllerSettingName(controllerProfileIdentity(11), 9), 128);
    controllerState().refresh(false);
    EXPECT_EQ(map().faders[0].cc, 99);
    EXPECT_EQ(map().faders[1].cc, 83);
    EXPECT_EQ(map().faders[1].cc2, 15);
}

// ---- Mapping ----------------------------------------------------------------------

TEST_F(ControllerTest, MappingTable) {
    memory_services::setMidiInputNames({"Minilab3 MIDI"});
    controllerState().refresh(false);
    // Knob 2 answers to 76 and 89 and moves parameter 20; a fader 17/31 shares
    // 17 with no knob; knob 7 answers to 16/117 and moves 53.
    struct Case {
        int32_t cc;
        float value;
        bool mappingOn;
        int32_t result;
        int32_t param;
        float after;
    };
    // The cases run in this order on the same parameters. The third expects -1 only because the
    // second already set parameter 20 to 0, and the fourth still finds that 0.
    const Case cases[] = {
        {76, 1.0f, true, 20, 20, 1.0f},    // value 127
        {89, 0.0f, true, 20, 20, 0.0f},    // second number, value 0
        {89, 0.0f, true, -1, 20, 0.0f},    // equal value: nothing reported
        {76, 0.25f, false, -1, 20, 0.0f},  // mapping off
        {16, 0.75f, true, 53, 53, 0.75f},
        {31, 0.3f, true, 30, 30, 0.3f},    // fader 3, second number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applyControllerMapping(params, c.cc, c.value, c.mappingOn), c.result)
            << "cc " << c.cc;
        EXPECT_EQ(params[c.param].load(), c.after) << "cc " << c.cc;
    }
    // Every message counts as an event, including the one that changed nothing and the one sent
    // with mapping off.
    EXPECT_EQ(controllerState().eventCount.load(), 6);
    EXPECT_EQ(controllerState().lastCC.load(), 31);
    EXPECT_EQ(controllerState().lastValue.load(), 38);  // 0.3 x 127 = 38.1
}

TEST_F(ControllerTest, KnobWinsOverFaderWithTheSameNumber) {
    // Fader 3 of the MiniLab 3 is 17/31 and no knob answers to 17; teach 17 to
    // knob 0 and the knob takes it.
    memory_services::setMidiInputNames({"MiniLab 3"});
    controllerState().refresh(false);
    // Results are parameters, not controller numbers: 30 belongs to fader 3. The 17 returned below
    // is knob 0's parameter and equals the taught number only by coincidence.
    EXPECT_EQ(applyControllerMapping(params, 17, 0.9f, true), 30);
    storeLearnedController(0, 17);
    EXPECT_EQ(applyControllerMapping(params, 17, 0.1f, true), 17);
}

TEST_F(ControllerTest, UnmappedControllersAreRemembered) {
    EXPECT_EQ(applyControllerMapping(params, 21, 0.2f, true), -1);  // generic: no numbers
    EXPECT_EQ(controllerState().unmappedCC.load(), 21);
    for (int i = 0; i < kParams; ++i) EXPECT_EQ(params[i].load(), 0.5f);
    // With mapping off nothing is looked up, so nothing counts as unmapped.
    controllerState().unmappedCC = -1;
    EXPECT_EQ(applyControllerMapping(params, 21, 0.2f, false), -1);
    EXPECT_EQ(controllerState().unmappedCC.load(), -1);
}

TEST_F(ControllerTest, TeachingCapturesAndMovesNothing) {
    selectControllerProfile(kControllerStandard);
    // While a target is set, each message is captured in learnedCC and returns -1 instead of
    // moving its parameter, even with mapping off. Clearing the target lets 74 move parameter 17
    // again.
    controllerState().learnTarget = 3;
    EXPECT_EQ(applyControllerMapping(params, 74, 0.9f, true), -1);
    EXPECT_EQ(controllerState().learnedCC.load(), 74);
    EXPECT_EQ(controllerState().lastCC.load(), 74);
    EXPECT_EQ(params[17].load(), 0.5f);
    EXPECT_EQ(applyControllerMapping(params, 71, 0.9f, false), -1);
    EXPECT_EQ(controllerState().learnedCC.load(), 71);  // the latest wins
    controllerState().learnTarget = -1;
    EXPECT_EQ(applyControllerMapping(params, 74, 0.9f, true), 17);
}

// -1 doubles as "no number" in the map, so a plain comparison would match every unassigned knob.
// Numbers outside 0..127 must be turned away before the lookup, yet they are still recorded as
// unmapped.
TEST_F(ControllerTest, NumbersOutsideMidiMatchNoControl) {
    // The generic knobs have no numbers (-1); a message with -1 must not reach them.
    for (int32_t cc : {-1, 128, 1000}) {
        EXPECT_EQ(applyControllerMapping(params, cc, 0.9f, true), -1) << cc;
        EXPECT_EQ(controllerState().unmappedCC.load(), cc);
    }
    for (int i = 0; i < kParams; ++i) EXPECT_EQ(params[i].load(), 0.5f);
    EXPECT_FALSE(learnControllerCC(-1));
}

TEST_F(ControllerTest, OutOfRangeValuesAreClamped) {
    selectControllerProfile(kControllerStandard);
    // Values are clamped to 0..1 before they are compared and stored. 3.0 becomes 1, -1.0 becomes
    // 0, and -0.5 also becomes 0, which equals the stored value and so reports no change.
    EXPECT_EQ(applyControllerMapping(params, 7, 3.0f, true), 65);
    EXPECT_EQ(params[65].load(), 1.0f);
    EXPECT_EQ(applyControllerMapping(params, 7, -1.0f, true), 65);
    EXPECT_EQ(params[65].load(), 0.0f);
    EXPECT_EQ(applyControllerMapping(params, 7, -0.5f, true), -1);  // still 0: no change
    EXPECT_EQ(controllerState().lastValue.load(), 0);
}

TEST_F(ControllerTest, ValueThatIsNotANumberMovesNothing) {
    selectControllerProfile(kControllerStandard);
    // 0.7 differs from the fixture's 0.5 and from both clamping limits, so a stray write of any of
    // those would show. The message is still recorded, with lastValue 0.
    params[65].store(0.7f);
    EXPECT_EQ(applyControllerMapping(params, 7, NAN, true), -1);
    EXPECT_EQ(params[65].load(), 0.7f);
    EXPECT_EQ(controllerState().lastCC.load(), 7);
    EXPECT_EQ(controllerState().lastValue.load(), 0);
    EXPECT_EQ(controllerState().eventCount.load(), 1);
}

TEST_F(ControllerTest, MappingNeitherAllocatesNorLocks) {
    selectControllerProfile(kControllerStandard);
    // Taken after the profile is selected, because publishing a map is allowed to allocate; only
    // the mapping calls are measured.
    const long before = test_support::allocationCount();
    for (int i = 0; i < 1000; ++i) {
        applyControllerMapping(params, 74, (i % 128) / 127.0f, true);
        applyControllerMapping(params, 33, 0.5f, true);
    }
    EXPECT_EQ(test_support::allocationCount(), before);

    // With the state's mutex held elsewhere the call still completes.
    std::unique_lock<std::mutex> hold(controllerState().mutex);
    auto done = std::async(std::launch::async,
                           [this] { return applyControllerMapping(params, 74, 0.123f, true); });
    ASSERT_EQ(done.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(done.get(), 17);
}

TEST_F(ControllerTest, DrivesAnEnginesParameters) {
    auto synth = std::make_unique<Synth>();
    selectControllerProfile(kControllerStandard);
    // A new engine starts with mapping off, so the first message leaves its parameters alone. The
    // caller passes the switch in with every call.
    EXPECT_EQ(applyControllerMapping(*synth, 74, 1.0f, synth->mapControllerKnobs.load() != 0), -1);
    synth->mapControllerKnobs.store(1);
    EXPECT_EQ(applyControllerMapping(*synth, 74, 1.0f, synth->mapControllerKnobs.load() != 0), 17);
    EXPECT_EQ(synth->params[17].load(), 1.0f);
}

// ---- Learning ---------------------------------------------------------------------

TEST_F(ControllerTest, GenericLayoutLearnsNextFreeKnob) {
    // Each accepted number goes to the first knob without one and is stored under identity 3, the
    // generic layout. 21, 22 and 23 fill slots 0 to 2, and 24 to 28 fill the last five, after
    // which 40 finds no free knob.
    EXPECT_TRUE(learnControllerCC(21));
    EXPECT_TRUE(learnControllerCC(22));
    EXPECT_TRUE(learnControllerCC(23));
    EXPECT_FALSE(learnControllerCC(21));  // already moves knob 0
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(map().knobs[slot].cc, 21 + slot);
        EXPECT_EQ(readSetting(controllerSettingName(3, slot), -1), 21 + slot);
    }
    EXPECT_EQ(map().knobs[3].cc, -1);
    EXPECT_EQ(applyControllerMapping(params, 22, 0.0f, true), 18);
    for (int cc = 24; cc < 29; ++cc) EXPECT_TRUE(learnControllerCC(cc));
    EXPECT_FALSE(learnControllerCC(40));  // every knob has a number
}

TEST_F(ControllerTest, LearningRefusals) {
    // A refused number must leave no trace, so all knobs are checked to be still without one. 2
    // and 119 are then accepted, which shows that the refusals depend on the number.
    const int32_t refused[] = {0, 1, 6, 11, 32, 38, 64, 65, 69, 96, 101, 120, 127, -5, 300};
    for (int32_t cc : refused) EXPECT_FALSE(learnControllerCC(cc)) << cc;
    for (const auto& k : map().knobs) EXPECT_EQ(k.cc, -1);
    EXPECT_TRUE(learnControllerCC(2));
    EXPECT_TRUE(learnControllerCC(119));

    memory_services::setMidiInputNames({"LPD8"});
    controllerState().refresh(false);
    // Six generic knobs are still free here, so the refusal comes from the active profile.
    // Automatic learning works only in the generic layout; the standard layout refuses it as well.
    EXPECT_FALSE(learnControllerCC(50));  // a detected profile is active
    selectControllerProfile(kControllerStandard);
    EXPECT_FALSE(learnControllerCC(50));
}

TEST_F(ControllerTest, StoreUnderStandardIdentity) {
    selectControllerProfile(kControllerStandard);
    // Explicit storing works where automatic learning is refused. The key is "CC", the identity
    // and the slot, here 2 and 0, and only the knob's number changes, not its parameter.
    storeLearnedController(0, 40);
    EXPECT_EQ(readSetting("CC 2 0", -1), 40);
    EXPECT_EQ(map().knobs[0].cc, 40);
    EXPECT_EQ(map().knobs[0].param, 17);
}

}  // namespace
}  // namespace engine
