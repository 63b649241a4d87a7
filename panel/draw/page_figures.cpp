// The pages' arithmetic and texts: harmonic bars, the voices view's dots, the
// compressor's transfer curve, the controller page's texts and the browser's.
#include "panel/draw/page_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/controllers.h"
#include "engine/params.h"
#include "engine/unison.h"
#include "library/preset_list.h"
#include "panel/param_values.h"
#include "platform/services.h"

namespace {

// A NaN fails the comparison and takes the 0 branch. The parameter values below pass through here
// before they are converted, because turning a NaN into an integer is undefined.
float unit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN as 0

// Each char becomes one wchar_t, which is right for plain ASCII only. Parameter and collection
// names go through utf8ToUtf16 instead.
std::wstring widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

}  // namespace

// ---- wave editor ------------------------------------------------------------------

float harmonicBarLevel(std::complex<double> h) {
    const double m = std::hypot(h.real(), h.imag());
    // The negated test catches NaN as well as zero.
    if (!(m > 0.0)) return 0.0f;
    // The square root lifts weak harmonics into view: a magnitude of 0.32 gives 0.5, and 0.0128
    // still gives 0.1.
    return static_cast<float>(std::min(std::sqrt(m / 1.28), 1.0));
}

bool harmonicNumberShown(int32_t harmonic) {
    return (harmonic >= 1 && harmonic <= 9) || (harmonic >= 12 && harmonic <= 32 && harmonic % 4 == 0);
}

void wavePoints(const float wave[512], const DesignRect& area, DesignPoint out[512]) {
    for (int32_t i = 0; i < 512; ++i) {
        float v = wave[i];
        // std::clamp hands a NaN back unchanged, so it has to be replaced first.
        if (std::isnan(v)) v = 0.0f;
        v = std::clamp(v, -8.0f, 8.0f);
        // The half-sample offset centres each point in its 1/512 of the width. Y grows downward,
        // so +1 lies on the top edge and -1 on the bottom one.
        out[i] = {area.x + (static_cast<float>(i) + 0.5f) * area.width / 512.0f, area.y + area.height * (0.5f - 0.5f * v)};
    }
}

// ---- voices view ------------------------------------------------------------------

void voicesBox(const float* params, int32_t oscillator, float top, VoicesBox& out) {
    // Dots are appended through dotCount, so a box that is reused must start from zero.
    out = VoicesBox{};
    const engine::OscillatorParams& row = engine::kOscillatorParams[std::clamp(oscillator, 0, 2)];
    const float level = params[row.level];
    out.audible = level > 0.0f;
    // Voices rounds to the nearest whole number while Spread and Stack below truncate: a plain 4.6
    // means 5 voices but a spread of 4.
    const int32_t voices = std::clamp(static_cast<int32_t>(std::lround(paramToPlain(row.voices, unit(params[row.voices])))), 1,
                                      engine::kMaxUnison);
    const int32_t spread = std::clamp(static_cast<int32_t>(paramToPlain(row.spread, unit(params[row.spread]))), 0,
                                      static_cast<int32_t>(engine::kParams[row.spread].max));
    const int32_t stack = std::clamp(static_cast<int32_t>(paramToPlain(row.stack, unit(params[row.stack]))), 0,
                                     engine::kChordStackCount - 1);
    const float detune = unit(params[row.detune]);
    float pan = paramToPlain(row.pan, unit(params[row.pan]));
    if (std::isnan(pan)) pan = 0.0f;
    pan = std::clamp(pan, -1.0f, 1.0f);

    engine::UnisonLayout layout;
    engine::computeUnisonLayout(layout, voices, spread, stack, unit(params[row.mix]), unit(params[row.width]), 1.0f, false);

    const engine::ChordStack& chord = engine::kChordStacks[stack];
    // guideY has four entries, which caps the offsets read from the stack.
    const int32_t offsets = std::clamp(chord.count, 1, 4);
    // Starting both ends at 0 keeps the root inside the range even if the stack's offsets all lie
    // on one side of it.
    float lo = 0.0f, hi = 0.0f;
    for (int32_t k = 0; k < offsets; ++k) {
        lo = std::min(lo, static_cast<float>(chord.semitones[k]));
        hi = std::max(hi, static_cast<float>(chord.semitones[k]));
    }
    const float mid = (lo + hi) / 2.0f;
    // A stack fills 48 units centred on top + 40: offsets 0 and 12 give mid 6 and 4 units per
    // semitone, so guides at top + 64 and top + 16. Without a stack, or with no range to divide
    // by, the scale is 0 and everything sits on the centre line.
    const float perSemitone = stack != 0 && hi > lo ? 48.0f / (hi - lo) : 0.0f;
    // At full Detune a layout detune of 0.11 moves a dot 31 units, or only 8 with a stack, where
    // the dots must stay near their own guide.
    const float detuneScale = (stack == 0 ? 31.0f : 8.0f) * detune / 0.11f;
    out.guideCount = offsets;
    for (int32_t k = 0; k < offsets; ++k) out.guideY[k] = top + 40.0f - (static_cast<float>(chord.semitones[k]) - mid) * perSemitone;

    const int32_t count = std::clamp(layout.voiceCount, 0, engine::kMaxUnison);
    // The strongest voice's energy before pan and separation. The factors applied later are at
    // most 1, so no dot's energy exceeds it and radii stay within 2 to 7.
    float loud = 0.0f;
    for (int32_t v = 0; v < count; ++v)
        loud = std::max(loud, layout.gainL[v] * layout.gainL[v] + layout.gainR[v] * layout.gainR[v]);

    // Separation becomes an angle of 0 to 90 degrees. The right channel is split by its cosine and
    // sine, so the energies of the two copies add up to the unsplit one.
    const float sep = unit(params[row.separation]) * 1.5707963f;
    // Pan only turns down the far side: 0.5 gives left 0.5 and right 1.
    const float leftFactor = std::min(1.0f - pan, 1.0f);
    const float rightFactor = std::min(1.0f + pan, 1.0f);
    // Pass 0 places the separated copies and is skipped at zero separation; pass 1 places the main
    // dots over them. A voice adds at most two dots, so the 32 entries of dots suffice for up to
    // 16 voices.
    for (int32_t pass = sep > 0.0f ? 0 : 1; pass < 2; ++pass) {
        const bool second = pass == 0;
        const float side = second ? -1.0f : (sep > 0.0f ? 1.0f : 0.0f);
        const float dy = second ? 2.5f : (sep > 0.0f ? -2.5f : 0.0f);
        const bool mixed = second || sep > 0.0f;
        // Running backwards puts voice 0 last in drawing order, on top of the others.
        for (int32_t v = count - 1; v >= 0; --v) {
            const float gl = layout.gainL[v], gr = layout.gainR[v];
            float l2, r2;
            if (second) {
                l2 = 0.0f;
                r2 = std::sin(sep) * gr * rightFactor;
            } else {
                l2 = gl * leftFactor;
                r2 = std::cos(sep) * gr * rightFactor;
            }
            l2 *= l2;
            r2 *= r2;
            const float e = l2 + r2;
            // Silent dots and NaN are dropped here. This also protects the divisions below, since
            // loud is at least e.
            if (!(e > 0.000001f)) continue;
            const float r = 5.0f * std::sqrt(e / loud) + 2.0f;
            float b = (r2 - l2) / e;
            // A separated copy has no left part, so its balance would be exactly 1 for every
            // voice. Mixing in the level spreads them out: with r2 at half of loud, b is 0.875.
            if (mixed) b = 0.75f * b + 0.25f * (r2 - l2) / loud;
            // The last term pushes a voice's two copies in opposite directions by its own
            // left-right difference; side is 0 without separation.
            float x = 221.0f + 119.0f * b - 18.0f * side * (gr - gl) / std::sqrt(loud);
            x = std::clamp(x, 88.0f + r, 354.0f - r);
            // This uses the same centre and scale as guideY, so an undetuned voice of an
            // unseparated picture lies on its guide.
            const float y = top + 40.0f - (layout.semitoneOffset[v] - mid) * perSemitone - layout.detune[v] * detuneScale - dy;
            out.dots[out.dotCount++] = {x, y, r, second};
        }
    }
}

// ---- compressor page ----------------------------------------------------------------

float compressorTransfer(float in, float threshold, float ratio, float upward, float gain, float knee) {
    const float half = knee / 2.0f;
    const float diff = in - threshold;
    // A knee of 0 never enters the curved branch, which would divide by it.
    const bool inKnee = knee > 0.0f && std::fabs(diff) < half;
    // The parabola joins both straight parts without a step: it is 0 at half a knee below the
    // threshold and equals diff at half a knee above.
    const float over = inKnee ? (diff + half) * (diff + half) / (2.0f * knee) : std::max(diff, 0.0f);
    float lift = 0.0f;
    if (upward > 0.0f) {
        const float under = inKnee ? (half - diff) * (half - diff) / (2.0f * knee) : std::max(-diff, 0.0f);
        // Upward lift fades in from -84 to -60 dB input, so near silence is not raised, and stops
        // at 24 dB. With no knee, threshold -30, input -72 and upward 0.5, the 16.8 dB is halved
        // to 8.4.
        lift = std::clamp((in + 84.0f) / 24.0f, 0.0f, 1.0f) * std::min(upward * under * 0.8f, 24.0f);
    }
    // Threshold -20, ratio 4, no knee and input -8 give 12 dB over, of which 9 are removed: -17 dB
    // before make-up gain.
    return in + lift - over * (1.0f - 1.0f / ratio) + gain;
}

float compressorUnit(float level) { return unit((level + 60.0f) / 72.0f); }

float compressorChangeReach(float gainChange, bool on) {
    // NaN is tested here because the clamp below would let it through.
    if (!on || std::isnan(gainChange)) return 0.0f;
    return std::clamp(99.0f * gainChange / 24.0f, -99.0f, 99.0f);
}

// ---- controller mapping page -----------------------------------------------------------

int32_t controllerFirstUnset(const engine::ControllerMap* map, int32_t activeRow, int32_t selectedIdentity) {
    if (map == nullptr || activeRow >= 0 || selectedIdentity == engine::kControllerStandard) return -1;
    for (size_t i = 0; i < map->knobs.size(); ++i)
        if (map->knobs[i].cc < 0) return static_cast<int32_t>(i);
    return -1;
}

const wchar_t* controllerStatusText(bool mapped, int32_t selectedIdentity, int32_t activeRow, bool foundInFlList,
                                    bool hasMap, bool someKnobUnset) {
    // The order of the tests decides the text: unmapped wins over everything, then a chosen
    // identity, and activeRow counts only under automatic choice.
    if (!mapped) return L"Not mapped in this project";
    if (selectedIdentity != engine::kControllerAutomatic) return L"Mapped: chosen by you";
    if (activeRow < 0)
        return hasMap && someKnobUnset ? L"Mapped: turn your knobs to set them" : L"Mapped: any controller";
    return foundInFlList ? L"Mapped: the controller FL Studio uses" : L"Mapped: the controller that is connected";
}

std::wstring controllerNameText(int32_t param) {
    if (param < 0 || param >= engine::kParamCount) return L"Free";
    return utf8ToUtf16(engine::kParams[param].name);
}

std::wstring controllerCcText(const engine::ControllerControl& control, int32_t cell, int32_t learnTarget,
                              int32_t firstUnset, bool mapped) {
    // A learning cell shows its prompt even if it already has a number.
    if (cell == learnTarget) return L"Move it now";
    char text[32];
    // A negative cc means no number. Only the cell that takes the next turned knob gets the
    // prompt, and only while mapping is on.
    if (control.cc < 0) return cell == firstUnset && mapped ? L"Turn a knob" : L"Not set";
    if (control.cc2 < 0)
        std::snprintf(text, sizeof text, "CC %d", control.cc);
    else
        std::snprintf(text, sizeof text, "CC %d / %d", control.cc, control.cc2);
    return widen(text);
}

bool controllerCcLineShown(float cellHeight, int32_t cell, int32_t learnTarget, const engine::ControllerControl& control) {
    return cellHeight > 60.0f || cell == learnTarget || control.cc < 0;
}

std::wstring controllerFooterText(bool mapped, int32_t firstUnset, int32_t lastCC, int32_t lastValue) {
    std::wstring text;
    if (!mapped)
        text = L"Your controller's knobs do nothing in KorvalZYN until you press Map knobs. Links you made in the host "
               L"stay as they are.";
    else if (firstUnset >= 0)
        text = L"Turn the knobs on your controller one at a time: each takes the next control. Click a control to give "
               L"it another knob.";
    else
        text = L"A knob does something else? Click it here, then move it on the controller. Right-click to undo that.";
    // This is added to whichever text was chosen above; a negative lastCC leaves it out.
    if (lastCC >= 0) {
        char heard[64];
        std::snprintf(heard, sizeof heard, "   Last heard: CC %d, value %d", lastCC, lastValue);
        text += widen(heard);
    }
    return text;
}

// ---- preset browser page -------------------------------------------------------------

std::wstring browserCountText(size_t rows) {
    // A 64-bit count has at most 20 digits, so the longest text with its terminator takes 29
    // characters.
    char text[32];
    std::snprintf(text, sizeof text, "%zu%s", rows, rows == 1 ? " preset" : " presets");
    return widen(text);
}

std::wstring browserRightText(const PresetListEntry& entry, const std::vector<std::string>& collectionNames) {
    std::wstring text;
    // A kind outside the table leaves the text empty, which makes the next line choose the
    // capitalised word.
    if (entry.tags.kind >= 0 && entry.tags.kind < kSoundKindCount) text = widen(kSoundKindNames[entry.tags.kind]);
    if (entry.tags.isSequence) text += text.empty() ? L"Sequence" : L" sequence";
    // Collections 0 and 1 add no name. Testing for above 1 first also keeps negative values away
    // from the unsigned cast.
    if (entry.collection > 1 && static_cast<size_t>(entry.collection) < collectionNames.size()) {
        if (!text.empty()) text += L" \u00B7 ";
        text += utf8ToUtf16(collectionNames[entry.collection].c_str());
    }
    return text;
}

std::wstring browserCollectionText(int32_t collection, const std::vector<std::string>& collectionNames) {
    // An index beyond the names falls back to the general text instead of reading past the vector.
    if (collection == 0 || collection < 0 || static_cast<size_t>(collection) >= collectionNames.size())
        return L"All collections";
    return utf8ToUtf16(collectionNames[collection].c_str());
}

bool browserNarrowed(const PresetFilter& filter, int32_t collection) {
    return collection != 0 || filter.roleMask != 0 || filter.styleMask != 0 || filter.soundsLikeMask != 0 ||
           filter.played != 0 || filter.favouritesOnly || !filter.search.empty();
}

BrowserThumb browserThumb(size_t rows, int32_t scrollRow) {
    BrowserThumb thumb;
    // Leaving here keeps last above 0 for the division below.
    if (rows <= 14) return thumb;
    const float n = static_cast<float>(rows);
    thumb.shown = true;
    // The track is 308 units from y 166. With 28 rows the thumb is 154 high, and scroll row 7 of
    // 14 puts it at 243.
    thumb.height = 308.0f * 14.0f / n;
    const float last = n - 14.0f;
    const float at = std::clamp(static_cast<float>(scrollRow), 0.0f, last);
    thumb.y = 166.0f + (308.0f - thumb.height) * at / last;
    return thumb;
}
