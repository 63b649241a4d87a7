// Parameter value conversions and texts. Numbers are printed and read with our
// own locale-free routines (std::to_chars / std::from_chars), so a host that
// set a comma locale changes nothing and both builds give the same texts.
#include "panel/param_values.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/params.h"

namespace {

float limit01(float v) {
    // The negated test is what catches NaN: v <= 0.0f would be false for it and let it through.
    if (!(v > 0.0f)) return 0.0f;  // NaN as 0
    return v < 1.0f ? v : 1.0f;
}

// Appends printf("%.<decimals>f") of d, with a leading '+' for positive values
// when asked ("%+.0f"). Returns the new end.
char* appendFixed(char* out, char* end, double d, int decimals, bool plusSign) {
    // Tests the sign bit, not the size, so zero prints as "+0" just as printf does.
    if (plusSign && !std::signbit(d) && out < end) *out++ = '+';
    std::to_chars_result r = std::to_chars(out, end, d, std::chars_format::fixed, decimals);
    // When the digits don't fit, nothing after a possible plus sign counts as written, and the
    // text stays usable.
    return r.ec == std::errc() ? r.ptr : out;
}

// Cuts at end without a word and writes no terminator; displayText() adds that itself.
char* appendText(char* out, char* end, const char* text) {
    while (*text && out < end) *out++ = *text++;
    return out;
}

// The whole text of a value, terminated; returns its length.
int32_t displayText(int32_t p, float v, char* out, char* end) {
    const engine::ParamInfo& info = engine::kParams[p];
    char* w = out;
    v = limit01(v);
    if (info.kind == engine::ParamKind::Choice) {
        // Rounds to the nearest choice: with max 4, a value of 0.5 gives index 2. An index without
        // a name leaves the text empty.
        const int32_t index = static_cast<int32_t>(engine::roundHalfAway(v * info.max));
        if (info.choices && index >= 0 && index < info.choiceCount) w = appendText(w, end, info.choices[index]);
        *w = 0;
        return static_cast<int32_t>(w - out);
    }
    float d = paramToPlain(p, v);
    if (info.kind == engine::ParamKind::Percent || info.kind == engine::ParamKind::Bipolar) {
        // The plain value is a fraction: 0.2 prints as "20 %", or "+20 %" for a bipolar parameter.
        w = appendFixed(w, end, d * 100.0f, 0, info.kind == engine::ParamKind::Bipolar);
        w = appendText(w, end, " %");
        *w = 0;
        return static_cast<int32_t>(w - out);
    }
    // Stays null unless the switch finds a counted parameter; that is what the test after the
    // switch relies on.
    const char* singular = nullptr;
    const char* plural = nullptr;
    switch (p) {
        case engine::pid::Osc2Semitones:
        case engine::pid::Osc3Semitones:
            w = appendFixed(w, end, d, 0, true);
            w = appendText(w, end, " st");
            *w = 0;
            return static_cast<int32_t>(w - out);
        case engine::pid::PitchBendRange:
            w = appendFixed(w, end, d, 0, false);
            w = appendText(w, end, " st");
            *w = 0;
            return static_cast<int32_t>(w - out);
        case engine::pid::SequencerLength: singular = " step"; plural = " steps"; break;
        case engine::pid::Osc1Voices:
        case engine::pid::Osc2Voices:
        case engine::pid::Osc3Voices: singular = " voice"; plural = " voices"; break;
        case engine::pid::ArpOctaves: singular = " octave"; plural = " octaves"; break;
        case engine::pid::ArpRepeat: singular = " time"; plural = " times"; break;
        default: break;
    }
    if (singular) {
        w = appendFixed(w, end, d, 0, false);
        // The limit is 1.5 because the number is printed rounded: 1.4 shows as "1" and takes the
        // singular.
        w = appendText(w, end, d < 1.5f ? singular : plural);
        *w = 0;
        return static_cast<int32_t>(w - out);
    }
    const char* unit = info.unit ? info.unit : "";
    // A unit starting with a colon marks a ratio: 4 prints as "4.0:1".
    if (unit[0] == ':') {
        w = appendFixed(w, end, d, 1, false);
        w = appendText(w, end, ":1");
        *w = 0;
        return static_cast<int32_t>(w - out);
    }
    // 6000 Hz becomes "6.00 kHz". The new unit starts with 'k', so the millisecond test below
    // can't divide it again.
    if (d >= 1000.0f && unit[0] == 'H') {
        d = d / 1000.0f;
        unit = "kHz";
    }
    if (d >= 1000.0f && unit[0] == 'm') {
        d = d / 1000.0f;
        unit = "s";
    }
    // Anything smaller would come out as "0.00 ms".
    if (info.kind == engine::ParamKind::EnvelopeTime && std::fabs(d) < 0.005f) {
        w = appendText(w, end, "0 ms");
        *w = 0;
        return static_cast<int32_t>(w - out);
    }
    const float magnitude = std::fabs(d);
    // Keeps about three significant digits: 2.5 gives "2.50", 25 gives "25.0" and 250 gives "250".
    w = appendFixed(w, end, d, magnitude < 10.0f ? 2 : (magnitude < 100.0f ? 1 : 0), false);
    w = appendText(w, end, " ");
    w = appendText(w, end, unit);
    *w = 0;
    return static_cast<int32_t>(w - out);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a number the way strtof does in the "C" locale: leading white space
// skipped, optional sign, decimal or hexadecimal digits with an optional
// exponent; inf and nan are read too (the caller refuses them). Returns the
// end of what was read, or null when nothing was read.
const char* readNumber(const char* text, float* value) {
    const char* s = text;
    while (*s == ' ' || (*s >= '\t' && *s <= '\r')) ++s;
    bool negative = false;
    if (*s == '+' || *s == '-') {
        negative = *s == '-';
        ++s;
    }
    // from_chars accepts a minus of its own, so without this "--5" would be read as a number.
    if (*s == '+' || *s == '-') return nullptr;
    double d = 0.0;
    std::from_chars_result r;
    const char* end = s + std::strlen(s);
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        // from_chars takes a minus sign of its own, strtof none after the "0x".
        const bool signAfterPrefix = s[2] == '-' || s[2] == '+';
        // A sign after the prefix is reported as nothing read, which leads into the "0x" case
        // below.
        r = signAfterPrefix ? std::from_chars_result{s + 2, std::errc::invalid_argument}
                            : std::from_chars(s + 2, end, d, std::chars_format::hex);
        if (r.ptr == s + 2) {  // "0x" without hex digits reads as 0
            *value = negative ? -0.0f : 0.0f;
            // Only the "0" counts as read; the returned text starts at the 'x'.
            return s + 1;
        }
    } else {
        r = std::from_chars(s, end, d, std::chars_format::general);
        if (r.ptr == s) return nullptr;
    }
    if (r.ec == std::errc::result_out_of_range) {
        // Too large is infinite (refused); too small underflows to zero.
        bool tiny = false;
        // from_chars gives the same error for both directions and leaves d unset, so the
        // exponent's sign decides: 1e-400 reads as 0, while 1e400 becomes infinite.
        for (const char* c = s; c < r.ptr; ++c)
            if ((*c == 'e' || *c == 'E' || *c == 'p' || *c == 'P') && c + 1 < r.ptr && c[1] == '-') tiny = true;
        d = tiny ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        return nullptr;
    }
    float f = static_cast<float>(d);
    *value = negative ? -f : f;
    return r.ptr;
}

}  // namespace

float paramToPlain(int32_t p, float normalized) { return engine::normalizedToPlain(p, limit01(normalized)); }

float paramToNormalized(int32_t p, float plain) { return engine::plainToNormalized(p, plain); }

float paramDefaultNormalized(int32_t p) { return engine::defaultNormalized(p); }

int32_t formatParamValue(int32_t p, float normalized, char* buffer, size_t size) {
    char text[96];
    // The last byte of text is held back for the terminator.
    const int32_t length = displayText(p, normalized, text, text + sizeof(text) - 1);
    if (buffer && size > 0) {
        // With size 8 and a text of 10 characters, 7 are copied and 10 is returned, so a caller
        // can tell that it was cut. A null buffer just asks for the length.
        const size_t copied = static_cast<size_t>(length) < size - 1 ? static_cast<size_t>(length) : size - 1;
        std::memcpy(buffer, text, copied);
        buffer[copied] = 0;
    }
    return length;
}

// Choices are matched by name, everything else is read as a number with an optional unit. *out is
// written only just before returning true.
bool parseParamText(int32_t p, const char* text, float* out) {
    if (!text || !out) return false;
    const engine::ParamInfo& info = engine::kParams[p];
    while (isBlank(*text)) ++text;
    if (info.kind == engine::ParamKind::Choice) {
        const int32_t max = static_cast<int32_t>(info.max);
        if (max < 0 || !info.choices) return false;
        for (int32_t i = 0; i <= max && i < info.choiceCount; ++i) {
            const char* a = text;
            const char* b = info.choices[i];
            // Clearing bit 0x20 folds ASCII case: 'l' (0x6C) and 'L' (0x4C) both give 0x4C. Digits
            // lose the same bit on both sides and still match.
            while (*a && *b && (static_cast<unsigned char>(*a) & 0xDF) == (static_cast<unsigned char>(*b) & 0xDF)) {
                ++a;
                ++b;
            }
            // Both texts must end together, so "ladder" alone doesn't pick "ladder 24 lp".
            if (*a || *b) continue;
            // The index goes back to 0..1 by dividing by max, the reverse of displayText(): index
            // 3 of max 12 gives 0.25.
            float index = static_cast<float>(i);
            if (index < info.min) index = info.min;
            if (index > info.max) index = info.max;
            *out = max > 0 ? engine::roundHalfAway(index) / info.max : 0.0f;
            return true;
        }
        return false;
    }
    char copy[32];
    size_t n = 0;
    // readNumber() knows only the point, so "1,5" becomes "1.5". Input past 31 characters is
    // ignored.
    for (; n < 31 && text[n]; ++n) copy[n] = text[n] == ',' ? '.' : text[n];
    copy[n] = 0;
    float value = 0.0f;
    const char* after = readNumber(copy, &value);
    if (!after || !std::isfinite(value)) return false;
    while (isBlank(*after)) ++after;
    // Only the first character after the number is looked at, so "2.5k" and "2.5 kHz" read alike.
    const char c = *after;
    // Typed percent goes back to the stored fraction: 20 becomes 0.2.
    if (info.kind == engine::ParamKind::Percent || info.kind == engine::ParamKind::Bipolar) value /= 100.0f;
    const char* unit = info.unit ? info.unit : "";
    // "2.5k" gives 2500. An 's' multiplies only when the parameter counts in milliseconds: "1,5 s"
    // gives 1500, while "15 ms" starts with 'm' and stays 15.
    if (c == 'k' || c == 'K')
        value *= 1000.0f;
    else if ((c == 's' || c == 'S') && unit[0] == 'm')
        value *= 1000.0f;
    // A number out of range is moved to the nearest limit, not refused.
    if (value < info.min) value = info.min;
    if (value > info.max) value = info.max;
    *out = paramToNormalized(p, value);
    return true;
}

bool isCountParam(int32_t p) { return engine::isCountParam(p); }
