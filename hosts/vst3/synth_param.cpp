// A sound parameter as the host sees it: the parameter table's name, short name,
// default and step count, texts through the editor's value conversions, so the
// host shows what the editor shows.
#include <string>

#include "engine/params.h"
#include "hosts/vst3/plugin.h"
#include "panel/param_values.h"
#include "platform/services.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// UTF-8 text into a host string of 128 UTF-16 units, cut at 127.
void copyTitle(String128 out, const char* utf8)
{
    const std::wstring wide = utf8ToUtf16(utf8 ? utf8 : "");
    size_t n = 0;
    for (; n < wide.size() && n < 127; ++n)
        out[n] = TChar(wide[n]);
    out[n] = 0;
}

}  // namespace

SynthParam::SynthParam(int32_t index)
{
    const engine::ParamInfo& p = engine::kParams[index];
    info = {};
    info.id = ParamID(index);
    copyTitle(info.title, p.name);
    copyTitle(info.shortTitle, p.shortName);
    info.units[0] = 0;
    info.stepCount = p.kind == engine::ParamKind::Choice ? int32(p.max) : 0;
    info.defaultNormalizedValue = paramToNormalized(index, p.defaultValue);
    info.unitId = kRootUnitId;
    info.flags = ParameterInfo::kCanAutomate;
    valueNormalized = info.defaultNormalizedValue;
}

void SynthParam::toString(ParamValue valueNormalized, String128 string) const
{
    char text[64];
    formatParamValue(int32_t(info.id), float(valueNormalized), text, sizeof(text));
    copyTitle(string, text);
}

bool SynthParam::fromString(const TChar* string, ParamValue& valueNormalized) const
{
    if (!string)
        return false;
    // At most 128 single-byte characters; anything beyond one byte becomes '?'.
    char text[129];
    int32_t n = 0;
    for (; n < 128 && string[n] != 0; ++n)
        text[n] = string[n] < 0x100 ? char(string[n]) : '?';
    text[n] = 0;
    float out = 0.0f;
    if (!parseParamText(int32_t(info.id), text, &out))
        return false;
    valueNormalized = out;
    return true;
}
