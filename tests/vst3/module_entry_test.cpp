// The module's entry and exit: initialisers and terminators in order of
// priority, run on the first entry and the last exit only.
#include <gtest/gtest.h>

#include <string>

#include "hosts/vst3/module_entry.h"

namespace {

std::string gOrder;

void early() { gOrder += "e"; }
void late() { gOrder += "l"; }
void lateToo() { gOrder += "L"; }
void endEarly() { gOrder += "E"; }

Steinberg::ModuleInitializer gLate(late, 0x7FFFFFFF);
Steinberg::ModuleInitializer gEarly(early, 5);
Steinberg::ModuleInitializer gLateToo(lateToo, 0x7FFFFFFF);
Steinberg::ModuleTerminator gEndEarly(endEarly, 5);

}  // namespace

TEST(Vst3Module, InitialisersByPriorityOnFirstEntryTerminatorsOnLastExit)
{
    gOrder.clear();
    ASSERT_TRUE(Steinberg::enterModule());
    // Lower priorities first, equal ones in order of registration; the window
    // class registration of the plug-in runs among the last.
    EXPECT_EQ(gOrder, "elL");
    ASSERT_TRUE(Steinberg::enterModule());
    EXPECT_EQ(gOrder, "elL");
    ASSERT_TRUE(Steinberg::leaveModule());
    EXPECT_EQ(gOrder, "elL");
    ASSERT_TRUE(Steinberg::leaveModule());
    EXPECT_EQ(gOrder, "elLE");
    // An exit without an entry is refused and runs nothing.
    EXPECT_FALSE(Steinberg::leaveModule());
    EXPECT_EQ(gOrder, "elLE");
}
