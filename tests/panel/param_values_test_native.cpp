// The locale-free value texts against the C library in the "C" locale: every
// value of every parameter prints as printf would and every typed text reads as strtof.
#include "panel/param_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "engine/params.h"

namespace {

// The display rules written with snprintf, the way the C library prints them.
std::string printfText(int32_t p, float v) {
    // Special rules come first and return, so only parameters that no kind, semitone, count or
    // ratio rule claims reach the general number format at the end.
    const engine::ParamInfo& info = engine::kParams[p];
    char b[128];
    // Phrased as a negation so that NaN becomes 0 too; it would otherwise reach the integer cast
    // below, which is undefined for NaN.
    if (!(v > 0.0f)) v = 0.0f;
    if (v > 1.0f) v = 1.0f;
    if (info.kind == engine::ParamKind::Choice) {
        const int32_t i = static_cast<int32_t>(engine::roundHalfAway(v * info.max));
        return i >= 0 && i < info.choiceCount ? info.choices[i] : "";
    }
    float d = paramToPlain(p, v);
    // The comma operator fills b and then yields it, and the returned string copies the characters
    // before b goes away.
    if (info.kind == engine::ParamKind::Percent) return std::snprintf(b, sizeof b, "%.0f %%", d * 100.0f), b;
    // The plus flag signs zero as well, and a slightly negative value such as -0.0005 prints "-0
    // %", which formatParamValue has to reproduce.
    if (info.kind == engine::ParamKind::Bipolar) return std::snprintf(b, sizeof b, "%+.0f %%", d * 100.0f), b;
    if (p == engine::pid::Osc2Semitones || p == engine::pid::Osc3Semitones)
        return std::snprintf(b, sizeof b, "%+.0f st", d), b;
    if (p == engine::pid::PitchBendRange) return std::snprintf(b, sizeof b, "%.0f st", d), b;
    const char* one = nullptr;
    const char* many = nullptr;
    if (p == engine::pid::SequencerLength) one = "step", many = "steps";
    if (p == engine::pid::Osc1Voices || p == engine::pid::Osc2Voices || p == engine::pid::Osc3Voices)
        one = "voice", many = "voices";
    if (p == engine::pid::ArpOctaves) one = "octave", many = "octaves";
    if (p == engine::pid::ArpRepeat) one = "time", many = "times";
    // The word follows the rounded number: 1.4 prints as 1 and takes the singular, 1.5 prints as 2
    // and takes the plural.
    if (one) return std::snprintf(b, sizeof b, "%.0f %s", d, d < 1.5f ? one : many), b;
    const char* unit = info.unit ? info.unit : "";
    if (unit[0] == ':') return std::snprintf(b, sizeof b, "%.1f:1", d), b;
    // Once the unit is kHz its first letter no longer matches the test below, so a value is scaled
    // at most once.
    if (d >= 1000.0f && unit[0] == 'H') d = d / 1000.0f, unit = "kHz";
    if (d >= 1000.0f && unit[0] == 'm') d = d / 1000.0f, unit = "s";
    // Must precede the general format, which would print "0.00 ms" as it does for other times.
    if (info.kind == engine::ParamKind::EnvelopeTime && std::fabs(d) < 0.005f) return "0 ms";
    const float m = std::fabs(d);
    // Decimals are chosen before rounding, so 9.996 prints "10.00" and not "10.0". Using the
    // magnitude gives -36 the same single decimal as 36.
    std::snprintf(b, sizeof b, m < 10.0f ? "%.2f %s" : (m < 100.0f ? "%.1f %s" : "%.0f %s"), d, unit);
    return b;
}

// The reading rules written with strtof.
bool strtofRead(int32_t p, const char* text, float* out) {
    const engine::ParamInfo& info = engine::kParams[p];
    while (*text == ' ' || *text == '\t') ++text;
    if (info.kind == engine::ParamKind::Choice) {
        const int32_t max = static_cast<int32_t>(info.max);
        for (int32_t i = 0; i <= max && i < info.choiceCount; ++i) {
            // Clearing bit 0x20 on both sides makes upper and lower case letters compare equal.
            const char* a = text;
            const char* c = info.choices[i];
            while (*a && *c && (*a & 0xDF) == (*c & 0xDF)) ++a, ++c;
            // Both strings must end together, so a mere beginning of a name is no match.
            if (*a || *c) continue;
            *out = max > 0 ? static_cast<float>(i) / info.max : 0.0f;
            return true;
        }
        return false;
    }
    // At most 31 characters are read and the rest is ignored, a limit parseParamText must share to
    // agree on long texts.
    char copy[32];
    size_t n = 0;
    for (; n < 31 && text[n]; ++n) copy[n] = text[n] == ',' ? '.' : text[n];
    copy[n] = 0;
    char* end = nullptr;
    float v = std::strtof(copy, &end);
    // No number at all leaves end at the start; "inf", "nan" and overflow such as "1e40" fail the
    // finite test.
    if (end == copy || !std::isfinite(v)) return false;
    while (*end == ' ' || *end == '\t') ++end;
    if (info.kind == engine::ParamKind::Percent || info.kind == engine::ParamKind::Bipolar) v /= 100.0f;
    const char* unit = info.unit ? info.unit : "";
    // Only the first character after the number and its blanks counts: "2.5 kHz" is scaled by its
    // k, while "12ms" stays 12. An s scales only where the unit starts with m, so 1.5 s becomes
    // 1500 ms.
    if (*end == 'k' || *end == 'K')
        v *= 1000.0f;
    else if ((*end == 's' || *end == 'S') && unit[0] == 'm')
        v *= 1000.0f;
    *out = paramToNormalized(p, std::fmin(std::fmax(v, info.min), info.max));
    return true;
}

void expectSameReading(int32_t p, const char* text) {
    // Equal start values let the final comparison also catch a refusal on which just one side
    // wrote.
    float ours = -7.0f, theirs = -7.0f;
    const bool a = parseParamText(p, text, &ours);
    const bool b = strtofRead(p, text, &theirs);
    // A failed ASSERT leaves only this helper, so the calling loop goes on to its next text.
    ASSERT_EQ(a, b) << engine::kParams[p].name << " '" << text << "'";
    ASSERT_EQ(ours, theirs) << engine::kParams[p].name << " '" << text << "'";
}

}  // namespace

TEST(PanelParamValues, EveryValuePrintsAsPrintfAndReadsAsStrtof) {
    // snprintf and strtof follow the locale, so the reference holds only under "C".
    std::setlocale(LC_ALL, "C");
    std::mt19937 random(1222u);
    for (int32_t p = 0; p < engine::kParamCount; ++p) {
        for (int32_t i = 0; i <= 4000; ++i) {
            float v = static_cast<float>(i) / 4000.0f;
            // Every fifth value is random and may fall outside 0..1, which exercises the clamps
            // and values off the even grid.
            if (i % 5 == 0) v = std::uniform_real_distribution<float>(-0.2f, 1.2f)(random);
            char ours[64];
            formatParamValue(p, v, ours, sizeof ours);
            const std::string theirs = printfText(p, v);
            ASSERT_EQ(std::string(ours), theirs) << engine::kParams[p].name << " at " << v;
            expectSameReading(p, ours);
        }
    }
}

TEST(PanelParamValues, TypedTextsReadAsStrtof) {
    std::setlocale(LC_ALL, "C");
    // "3.4e38" still fits a float and "-3.5e38" does not. "12,5,6" reads as 12.5, because the
    // second comma becomes a point that ends the number.
    const char* const texts[] = {"", "abc", "inf", "-inf", "nan", "infinity", "1e40", "1e-50", "0x10", "0x",
                                 "-0x1p3", ".5", "-.5k", "5.", "1e", "1e+", "  +5", "+-5", "1,5 s", "2.5K",
                                 " 12ms", "\n5", "\v-6", "\r\n 2k", "- 5", "00012", "3.4e38", "-3.5e38", ".",
                                 ",", "e5", "-", "+", "12,5,6", "9999999999999999999999999999999999"};
    for (int32_t p = 0; p < engine::kParamCount; ++p)
        for (const char* text : texts) expectSameReading(p, text);
    std::mt19937 random(612u);
    // The newline matters because strtof skips it before a number, whereas the blank loops accept
    // only space and tab.
    const char alphabet[] = "0123456789.,+-eEkKsSxXpP mHinfa\t\n";
    char text[48];
    for (int32_t k = 0; k < 100000; ++k) {
        const size_t length = random() % 40;
        for (size_t j = 0; j < length; ++j) text[j] = alphabet[random() % (sizeof alphabet - 1)];
        text[length] = 0;
        // Cycling through the parameters spreads the texts evenly over all kinds.
        expectSameReading(static_cast<int32_t>(k % engine::kParamCount), text);
    }
}
