// The sound parameters' texts both ways through the editor's value
// conversions, and their run-time class.
#include <gtest/gtest.h>

#include <string>

#include "engine/params.h"
#include "panel/param_values.h"
#include "plugin_rig.h"
#include "tools/kz-vst3-host/vst3_host.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

using vst3host::narrow;
using vst3host::wide;

// Checks that a value becomes the text formatParamValue gives, and that this text reads back to a
// value showing the same text. It then covers refused texts, a suffix, an overlong text and the
// class names a parameter answers to.
TEST(Vst3Parameters, TextsBothWaysThroughTheEditorsConversions)
{
    PluginRig rig;
    Plugin* p = rig.plugin;
    struct Case {
        ParamID id;
        double value;
    } cases[] = {{engine::pid::FilterCutoff, 0.5}, {engine::pid::FilterType, 0.0}, {engine::pid::Osc1Detune, 0.35},
                 {engine::pid::MasterVolume, 0.75}, {engine::pid::Osc1Voices, 1.0}, {engine::pid::AmpRelease, 0.2}};
    for (const Case& c : cases) {
        String128 text;
        ASSERT_EQ(p->getParamStringByValue(c.id, c.value, text), kResultOk);
        char expect[64];
        formatParamValue(int32_t(c.id), float(c.value), expect, sizeof(expect));
        EXPECT_EQ(narrow(text), expect);
        // The text read back lands on the same value (to the text's precision).
        ParamValue back = -1.0;
        ASSERT_EQ(p->getParamValueByString(c.id, text, back), kResultOk) << expect;
        String128 again;
        p->getParamStringByValue(c.id, back, again);
        // The texts are compared, not the values, since rounding in the text can shift the value
        // slightly.
        EXPECT_EQ(narrow(again), expect);
    }
    String128 text;
    p->getParamStringByValue(engine::pid::FilterType, 0.0, text);
    EXPECT_EQ(narrow(text), engine::kParams[engine::pid::FilterType].choices[0]);

    // Rejected texts leave the value alone.
    const char* bad[] = {"abc", "", "inf", "nan"};
    for (const char* b : bad) {
        std::u16string w = wide(b);
        ParamValue v = 0.123;
        EXPECT_NE(p->getParamValueByString(engine::pid::FilterCutoff, reinterpret_cast<TChar*>(w.data()), v), kResultOk)
            << b;
        EXPECT_EQ(v, 0.123);
    }
    std::u16string k = wide("2.5k");
    ParamValue v = 0;
    ASSERT_EQ(p->getParamValueByString(engine::pid::FilterCutoff, reinterpret_cast<TChar*>(k.data()), v), kResultOk);
    // The k suffix multiplies by 1000, so "2.5k" is 2500 before it is normalised.
    EXPECT_NEAR(v, paramToNormalized(engine::pid::FilterCutoff, 2500.0f), 1e-6);
    // A very long text is read from its first 128 characters only.
    std::u16string longText(5000, u'1');
    // 128 ones make about 1.1e127, which fits a double but not a float, and the text must still be
    // accepted.
    EXPECT_EQ(p->getParamValueByString(engine::pid::FilterCutoff, reinterpret_cast<TChar*>(longText.data()), v),
              kResultOk);

    auto* synthParam = p->getParameterObject(engine::pid::FilterCutoff);
    EXPECT_TRUE(synthParam->isTypeOf("SynthParam"));
    EXPECT_TRUE(synthParam->isTypeOf("Parameter"));
    EXPECT_TRUE(synthParam->isTypeOf("FObject"));
    // isA names only the object's own class, while isTypeOf also accepts its base classes.
    EXPECT_STREQ(synthParam->isA(), "SynthParam");
    EXPECT_FALSE(p->getParameterObject(1000)->isTypeOf("SynthParam"));
}
