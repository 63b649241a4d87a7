// FL Studio's choice among installed versions and its "Enabled" strings.
#include <gtest/gtest.h>

#include "platform/services.h"

namespace {

using Names = std::vector<std::string>;

// Tables of made-up installations are run through the choice of a version, and a few raw strings
// through the test for an enabled device. A version counts as new as its latest device write,
// disabled devices included, but one with nothing enabled is passed over. The result lists the
// enabled devices of the chosen version in their given order.
FlStudioVersion version(std::initializer_list<FlStudioDevice> d) {
    FlStudioVersion v;
    v.devices = d;
    return v;
}

struct ChoiceCase {
    const char* what;
    std::vector<FlStudioVersion> versions;
    Names expected;
};

TEST(FlStudioChoice, Table) {
    const ChoiceCase cases[] = {
        {"none", {}, {}},
        {"one version", {version({{"A", 5, true}, {"B", 9, false}, {"C", 2, true}})}, {"A", "C"}},
        {"newest write wins",
         {version({{"Old", 10, true}}), version({{"New", 20, true}}), version({{"Mid", 15, true}})},
         {"New"}},
        {"disabled device still dates its version",
         {version({{"A", 10, true}, {"Late", 30, false}}), version({{"B", 20, true}})},
         {"A"}},
        {"newer version with nothing enabled ignored",
         {version({{"A", 10, true}}), version({{"X", 99, false}, {"Y", 98, false}})},
         {"A"}},
        {"equal times: later version wins", {version({{"A", 10, true}}), version({{"B", 10, true}})}, {"B"}},
        {"all disabled", {version({{"A", 10, false}})}, {}},
        {"version without devices", {version({}), version({{"A", 0, true}})}, {"A"}},
    };
    // In the case with Late, the first version is dated 30 by a disabled device and beats the 20
    // of B, yet only A is returned.
    for (const auto& c : cases) EXPECT_EQ(chooseFlStudioInputs(c.versions), c.expected) << c.what;
}

TEST(FlStudioChoice, EnabledString) {
    EXPECT_TRUE(flStudioEnabledString(L"1"));
    EXPECT_TRUE(flStudioEnabledString(L"1,0,0"));
    EXPECT_FALSE(flStudioEnabledString(L"0"));
    EXPECT_FALSE(flStudioEnabledString(L""));
    // Leading blanks are not skipped, so a space before the 1 reads as disabled.
    EXPECT_FALSE(flStudioEnabledString(L" 1"));
}

}  // namespace
