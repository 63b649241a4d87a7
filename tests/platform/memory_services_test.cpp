// The in-memory services of native builds: they must behave like the
// per-user registry store so that code tested natively sees the same rules.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/memory/memory_services.h"
#include "platform/services.h"

namespace {

// Settings, clipboard, folders, shell calls and the tick count are used through the ordinary
// service functions, while the memory_services functions plant values, force failures and read
// back what was recorded. All of that state is global to the process, so it is reset both before
// and after each test, and nothing leaks into other suites.
class MemoryServices : public ::testing::Test {
protected:
    void SetUp() override { memory_services::reset(); }
    void TearDown() override { memory_services::reset(); }
};

TEST_F(MemoryServices, SettingRoundTripAndDefaults) {
    EXPECT_FALSE(memory_services::storeExists());
    EXPECT_EQ(readSetting("Skin", 0), 0);
    // INT32_MIN as the default lets a caller tell a missing setting from any ordinary stored
    // number.
    EXPECT_EQ(readSetting("App x", INT32_MIN), INT32_MIN);
    EXPECT_FALSE(memory_services::storeExists()) << "reading never creates the store";
    writeSetting("Skin", 2);
    writeSetting("App x", -1234);
    EXPECT_TRUE(memory_services::storeExists());
    EXPECT_EQ(readSetting("Skin", 0), 2);
    EXPECT_EQ(readSetting("App x", INT32_MIN), -1234);
    writeSetting("Skin", 1);
    EXPECT_EQ(readSetting("Skin", 0), 1);
    EXPECT_EQ(readSetting("skin", 7), 7) << "names are exact";
}

// A value counts only if both its type and its size fit. The String and Binary entries have the
// right four bytes under the wrong type; the last entry has the right type but only two bytes.
TEST_F(MemoryServices, WrongTypedValuesReadAsDefault) {
    const struct {
        memory_services::ValueType type;
        std::vector<uint8_t> bytes;
    } planted[] = {
        {memory_services::ValueType::String, {'5', 0, 0, 0}},
        {memory_services::ValueType::Int64, {5, 0, 0, 0, 0, 0, 0, 0}},
        {memory_services::ValueType::Binary, {5, 0, 0, 0}},
        {memory_services::ValueType::Int32, {5, 0}},
    };
    for (const auto& p : planted) {
        memory_services::plantSetting("Hints", p.type, p.bytes);
        EXPECT_EQ(readSetting("Hints", 77), 77);
        // Writing replaces the planted type as well as the bytes. The 0 differs from the default
        // 77, so reading 0 proves that the stored value was used.
        writeSetting("Hints", 0);
        EXPECT_EQ(memory_services::settingType("Hints"), memory_services::ValueType::Int32);
        EXPECT_EQ(readSetting("Hints", 77), 0);
    }
}

TEST_F(MemoryServices, ClipboardSetGetAndEmpty) {
    EXPECT_EQ(clipboardText(), "");
    EXPECT_TRUE(setClipboardText("KorvalZYN:abc Zoë"));
    EXPECT_EQ(clipboardText(), "KorvalZYN:abc Zoë");
    memory_services::setClipboardFails(true);
    EXPECT_FALSE(setClipboardText("x"));
    // The earlier text must be gone too: a write empties the clipboard before it can fail, so a
    // failure does not keep the old contents.
    EXPECT_EQ(clipboardText(), "") << "a failed write has emptied the clipboard";
}

TEST_F(MemoryServices, FoldersDefaultToAnExistingScratchFolder) {
    const std::string docs = documentsFolder();
    ASSERT_FALSE(docs.empty());
    EXPECT_TRUE(std::filesystem::is_directory(pathFromUtf8(docs)));
    EXPECT_EQ(desktopFolder(), docs) << "desktop falls back to documents";
    // Once set, the desktop folder no longer follows the documents folder.
    memory_services::setDesktopFolder("/tmp/desk");
    EXPECT_EQ(desktopFolder(), "/tmp/desk");
}

TEST_F(MemoryServices, ShellAndBeepAreRecorded) {
    shellOpen("/a/Presets");
    showInExplorer("/a/Presets/Pad.korvalzyn");
    warningBeep();
    // Opening and showing go to separate lists, so a call that used the wrong one would show up
    // here.
    EXPECT_EQ(memory_services::shellOpened(), std::vector<std::string>{"/a/Presets"});
    EXPECT_EQ(memory_services::explorerShown(), std::vector<std::string>{"/a/Presets/Pad.korvalzyn"});
    EXPECT_EQ(memory_services::beepCount(), 1);
}

TEST_F(MemoryServices, TickCountCanBeFixed) {
    // Sixteen ticks below the wrap of the 32-bit counter, a value that a signed or narrower type
    // would spoil.
    memory_services::setTickCount(0xFFFFFFF0u);
    EXPECT_EQ(tickCount(), 0xFFFFFFF0u);
    memory_services::clearTickCount();
    uint32_t a = tickCount();
    uint32_t b = tickCount();
    // Unsigned subtraction gives the right distance even if the counter wraps between the reads:
    // from 0xFFFFFFFE to 3 is 5.
    EXPECT_LT(static_cast<uint32_t>(b - a), 1000u);
}

}  // namespace
#endif
