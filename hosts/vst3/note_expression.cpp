// Note expression: Tuning, Brightness and Pan per note, their information for
// the host, value texts both ways, and the physical-UI mapping (X movement to
// Tuning, Y movement to Brightness).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "hosts/vst3/plugin.h"
#include "pluginterfaces/base/ustring.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

const NoteExpressionType kNoteExpressionTypes[kNoteExpressionTypeCount] = {
    {kTuningTypeID, "Tuning", "st"},
    {kBrightnessTypeID, "Brightness", "%"},
    {kPanTypeID, "Pan", ""},
};

namespace {

// Has to name the same ids as kNoteExpressionTypes: a type added to the table alone would be
// announced to the host but refused by both text calls.
bool offered(NoteExpressionTypeID id)
{
    return id == kTuningTypeID || id == kBrightnessTypeID || id == kPanTypeID;
}

// Tuning is shown in semitones (+-120 over the range), the others in per cent.
double textScale(NoteExpressionTypeID id)
{
    // The factor spans the whole 0..1 range, so it is twice the largest amount: 240 * (1.0 - 0.5)
    // = 120 semitones. It must agree with the 12000 cents per half range that process applies.
    return id == kTuningTypeID ? 240.0 : 200.0;
}

}  // namespace

int32 PLUGIN_API Plugin::getNoteExpressionCount(int32 busIndex, int16 /*channel*/)
{
    return busIndex == 0 ? kNoteExpressionTypeCount : 0;
}

tresult PLUGIN_API Plugin::getNoteExpressionInfo(int32 busIndex, int16 /*channel*/, int32 index,
                                                 NoteExpressionTypeInfo& info)
{
    if (busIndex != 0 || index < 0 || index >= kNoteExpressionTypeCount)
        return kInvalidArgument;
    const NoteExpressionType& t = kNoteExpressionTypes[index];
    // Zeroes the fields that are not assigned below, whatever the host's record held before.
    std::memset(&info, 0, sizeof(info));
    info.typeId = t.typeId;
    UString(info.title, 128).fromAscii(t.title);
    UString(info.shortTitle, 128).fromAscii(t.title);
    UString(info.units, 128).fromAscii(t.units);
    info.unitId = -1;
    info.valueDesc.defaultValue = 0.5;
    info.valueDesc.minimum = 0.0;
    info.valueDesc.maximum = 1.0;
    info.valueDesc.stepCount = 0;
    info.associatedParameterId = kNoParamId;
    info.flags = NoteExpressionTypeInfo::kIsBipolar;
    return kResultOk;
}

tresult PLUGIN_API Plugin::getNoteExpressionStringByValue(int32 busIndex, int16 /*channel*/, NoteExpressionTypeID id,
                                                          NoteExpressionValue value, String128 string)
{
    if (busIndex != 0 || !offered(id) || !string)
        return kInvalidArgument;
    char text[32];
    // A value of 0.75 gives 240 * 0.25, shown as "+60.00", for Tuning and 200 * 0.25, shown as
    // "+50", for the other two.
    const double shown = textScale(id) * (value - 0.5);
    std::snprintf(text, sizeof(text), id == kTuningTypeID ? "%+.2f" : "%+.0f", shown);
    UString(string, 128).fromAscii(text);
    return kResultOk;
}

tresult PLUGIN_API Plugin::getNoteExpressionValueByString(int32 busIndex, int16 /*channel*/, NoteExpressionTypeID id,
                                                          const TChar* string, NoteExpressionValue& value)
{
    if (busIndex != 0 || !offered(id))
        return kInvalidArgument;
    if (!string)
        return kResultFalse;
    // At most 128 single-byte characters, read up to the first character that
    // cannot be part of a decimal number (so no hexadecimal, no "inf" or "nan").
    char text[129];
    int32_t n = 0;
    // A unit suffix ends the copy, so "12 st" leaves "12 " for strtod. The limit of 128 keeps the
    // last place free for the terminator.
    for (; n < 128 && string[n] != 0; ++n) {
        const TChar c = string[n];
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || c == ' ' ||
              c == '\t'))
            break;
        text[n] = char(c);
    }
    text[n] = 0;
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // No number was found when end has not moved, as for an empty text or a lone sign; an overflow
    // such as "1e999" comes back infinite. Either way value keeps what it held.
    if (end == text || !std::isfinite(number))
        return kResultFalse;
    // Inverse of the text output, held to the valid range: "12" for Tuning gives 12 / 240 + 0.5 =
    // 0.55, while "500" for Pan gives 3.0 and becomes 1.0.
    value = std::fmin(1.0, std::fmax(0.0, number / textScale(id) + 0.5));
    return kResultOk;
}

tresult PLUGIN_API Plugin::getPhysicalUIMapping(int32 busIndex, int16 /*channel*/, PhysicalUIMapList& list)
{
    if (busIndex != 0)
        return kInvalidArgument;
    // An empty list may come with a null map, because the loop then reads nothing.
    if (list.count > 0 && !list.map)
        return kInvalidArgument;
    for (uint32 i = 0; i < list.count; ++i) {
        PhysicalUIMap& m = list.map[i];
        if (m.physicalUITypeID == kPUIXMovement)
            m.noteExpressionTypeID = kTuningTypeID;
        else if (m.physicalUITypeID == kPUIYMovement)
            m.noteExpressionTypeID = kBrightnessTypeID;
        else
            m.noteExpressionTypeID = kInvalidTypeID;
    }
    return kResultOk;
}
