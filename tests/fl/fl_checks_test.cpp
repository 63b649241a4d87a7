// The fake FL Studio's check suite run against the plug-in linked in: every
// check is one test, so a failure names its check.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/fl/fl_test_support.h"
#include "tools/kz-fl-host/fl_checks.h"

namespace {

flhost::CheckEnvironment environment()
{
    flhost::CheckEnvironment env;
    env.create = &createFlPlugin;
    env.panelHostOf = [](void* plugin) -> PanelHost* {
        return static_cast<FLPlugin*>(static_cast<TFruityPlug*>(plugin));
    };
    return env;
}

class FlCheck : public ::testing::TestWithParam<size_t> {};

TEST_P(FlCheck, Passes)
{
    const flhost::Check check = flhost::standardChecks()[GetParam()];
    std::ostringstream out;
    EXPECT_EQ(flhost::runChecks({check}, environment(), out), 0) << out.str();
}

INSTANTIATE_TEST_SUITE_P(Suite, FlCheck, ::testing::Range(size_t(0), flhost::standardChecks().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             const std::string text = flhost::standardChecks()[info.param].name;
                             std::string name;
                             for (char c : text)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The editor host is the second base, right after FL Studio's fields: the
// module's check reaches it there.
TEST(FlLayout, EditorHostFollowsFlStudiosFields)
{
    fltest::Session s;
    ASSERT_NE(s.plugin, nullptr);
    const char* base = static_cast<const char*>(s.host.plugin().object());
    const char* panelHost = reinterpret_cast<const char*>(static_cast<PanelHost*>(s.plugin));
    EXPECT_EQ(panelHost - base, ptrdiff_t(sizeof(TFruityPlug)));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(s.plugin) % 128, 0u);
    EXPECT_EQ(static_cast<TFruityPlug*>(s.plugin)->info, &flPluginInfo);
}

// The plug-in's own table continues after FL Studio's 22 slots with its
// editor-host methods: synth, beginEdit, isFlStudio, playNote, ...
TEST(FlLayout, EditorHostMethodsFollowFlStudiosSlots)
{
    fltest::Session s;
    ASSERT_NE(s.plugin, nullptr);
    void* object = s.host.plugin().object();
    void* const* table = *static_cast<void* const* const*>(object);
    using Synth = engine::Synth* (*)(void*);
    using Flag = bool (*)(void*);
    using Note = void (*)(void*, int32_t, float);
    EXPECT_EQ(reinterpret_cast<Synth>(table[22])(object), &s.plugin->engine);
    EXPECT_TRUE(reinterpret_cast<Flag>(table[24])(object));
    reinterpret_cast<Note>(table[25])(object, 64, 0.5f);
    EXPECT_TRUE(s.plugin->voiceSlots[0].panelVoice);
    EXPECT_EQ(s.plugin->voiceSlots[0].note, 64);
}

}  // namespace
