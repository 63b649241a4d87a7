// The curve displays' arithmetic, kept apart from the drawing so that tests can
// check every curve type, the response clamp and the strip's band widths.
#include "panel/draw/curves.h"
#include "panel/draw/paint_geometry.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "engine/fx/distortion.h"
#include "engine/fx/equalizer.h"

namespace {

// Turns parameter values, levels and frequencies into points, spans and shares that painting code
// can use directly. distortionPicturePoints samples distortionDisplayCurve over a fixed input
// range; eqResponsePoints has the engine build its sections and multiplies bandMagnitude over
// them; spectrumChangeBox builds the old and new polygon with spectrumPolygon and compares them. y
// grows downwards, so larger values give smaller y. Nothing here keeps state between calls, and
// callers supply output arrays of the full size in each signature.
constexpr float kPi = 3.14159265358979f;
// Natural log of 1000, the ratio of 20 kHz to 20 Hz, so it is the whole length of the frequency
// axis in log units.
constexpr float kLn1000 = 6.9077554f;

float clamp01(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN as 0

}  // namespace

const float kGridFrequencies[8] = {50, 100, 200, 500, 1000, 2000, 5000, 10000};

float distortionDisplayCurve(int type, float drive, float s) {
    const float d = drive;
    // Gain doubles with every sixth of drive: 1.2 at drive 0, 9.6 at 0.5, 76.8 at 1. Types that
    // need the undriven input use s instead.
    const float f = 1.2f * std::exp2(6.0f * drive) * s;
    switch (type) {
    case 2: return 0.9f * std::sin(1.5f * f);
    case 4: {
        const float g = 1.4f * f;
        return g / std::sqrt(g * g + 1.0f);
    }
    case 6: return 0.75f * std::tanh(1.6f * f);
    case 7: {
        const float m = 1.5f * f;
        // Inputs within 0.05 of zero give no output. The positive side reaches 1 at m = 0.55, the
        // negative side stops at -0.62 from m = -0.4.
        if (m > 0.0f) return std::clamp(2.0f * (m - 0.05f), 0.0f, 1.0f);
        return -0.62f * std::clamp((-0.05f - m) / 0.35f, 0.0f, 1.0f);
    }
    case 8: {
        const float t = std::tanh(f);
        // Both halves come out positive: about 1.015 t for positive input and 0.525 |t| for
        // negative.
        return 0.7f * (0.35f * t + 1.1f * std::fabs(t));
    }
    case 9: {
        const float u = (0.8f * f + 1.0f) / 4.0f;
        // w runs from -1 up to 3 and then wraps. Reflecting the part above 1 makes a triangle, so
        // 0.8 f = 1 gives the peak 0.8 and 0.8 f = 2 is back at 0.
        const float w = 4.0f * (u - std::floor(u)) - 1.0f;
        return w <= 1.0f ? 0.8f * w : 0.8f * (2.0f - w);
    }
    case 10: {
        // q is the number of steps per unit of input, about 90 at drive 0 and 1.2 at drive 1.
        // Rounding to the nearest step keeps zero at zero.
        const float q = std::exp2(6.5f - 6.2f * d);
        return std::floor(s * q + 0.5f) / q;
    }
    case 11: {
        const float q = std::exp2(5.0f - 4.0f * d);
        // Levels sit halfway between steps, so no input maps to zero: at drive 1, q is 2 and s = 0
        // gives tanh(0.35), about 0.34.
        return std::tanh(1.4f * (std::floor(s * q) + 0.5f) / q);
    }
    case 12: {
        const float e = 0.8f * s * std::exp2(2.5f * d);
        // Past a quarter turn the sine is held at its peak; otherwise it would fold back down.
        const float r = std::fabs(e) < kPi / 2.0f ? std::sin(e) : (e > 0.0f ? 1.0f : -1.0f);
        return (-2.26f * d * d + 2.15f * d + 1.26f) * r;
    }
    case 13: {
        const float g = 0.6f * f;
        return (-1.21f * d * d + 0.61f * d + 1.11f) * 1.3f * g / (std::fabs(g) + 1.0f);
    }
    case 14: {
        const float o = std::tanh(0.35f * f);
        return (-4.23f * d * d + 6.15f * d + 0.9f) * ((o + 0.3f * o * o) * (0.6f * d + 0.2f) + s);
    }
    case 15: {
        const float g = 0.6f * f;
        const float o = std::tanh(g);
        return (2.23f * d * d - 4.59f * d + 3.32f) * (g > 0.0f ? o : 0.15f * o);
    }
    case 16: {
        const float e = 3.2f * s * (1.0f - 0.6f * d);
        // The subtracted term is largest at |e| = 0.3 and fades beyond it, which flattens the
        // curve around zero and leaves its ends nearly untouched.
        return (5.88f * d * d + 0.81f * d + 0.53f) * (std::tanh(e) - 0.85f * e / (e * e / 0.09f + 1.0f));
    }
    case 17: return (0.94f * d * d - 2.38f * d + 2.11f) * (2.0f / kPi) * std::atan(0.4f * (kPi / 2.0f) * f);
    default: return engine::shaperCurve(type, f);
    }
}

int32_t distortionDisplayType(float normalized) {
    // The negated test also catches NaN, which must not reach lround.
    if (!(normalized >= 0.0f)) return 0;
    // Halves round away from zero, so 0.5 gives 8.5 and then type 9.
    return static_cast<int32_t>(std::lround(std::min(normalized, 1.0f) * 17.0f));
}

void distortionPicturePoints(int type, float drive, const DesignRect& r, DesignPoint out[61]) {
    for (int32_t j = 0; j <= 60; ++j) {
        // Inputs run from -0.6 to 0.6, with exactly 0 at j = 30.
        const float u = (static_cast<float>(j) / 30.0f - 1.0f) * 0.6f;
        float c = distortionDisplayCurve(type, drive, u);
        if (std::isnan(c)) c = 0.0f;
        // Output 1 lands at 8% of the height, 0 in the middle and -1 at 92%. The limits at +-1.15
        // keep even infinite values between 1.7% and 98.3%.
        const float share = c < -1.15f ? 0.983f : 0.5f - 0.42f * std::min(c, 1.15f);
        out[j] = {r.x + r.width * static_cast<float>(j) / 60.0f, r.y + r.height * share};
    }
}

float bandMagnitude(const engine::EqSection& section, float frequency, float sampleRate) {
    const double rate = sampleRate;
    // tan() grows without bound towards half the rate, hence the cap just below it.
    const double w = 3.14159265358979 * std::min(static_cast<double>(frequency), 0.4999 * rate) / rate;
    // Frequency relative to the cutoff: d is 1 there, the real part of D vanishes and only the
    // damping k bounds the response.
    const double d = std::tan(w) / section.g;
    const std::complex<double> s(0.0, d);
    const std::complex<double> D(1.0 - d * d, section.k * d);
    const std::complex<double> H = static_cast<double>(section.m0) + (static_cast<double>(section.m1) * s + static_cast<double>(section.m2)) / D;
    return static_cast<float>(std::abs(H));
}

float frequencyAxisX(float left, float width, float hz) {
    // Zero, negative and NaN frequencies become 1 Hz so the logarithm stays finite. The result is
    // not limited to the display: anything below 20 Hz lies left of it.
    if (!(hz > 1.0f)) hz = 1.0f;
    return left + width * std::log(hz / 20.0f) / kLn1000;
}

void eqResponsePoints(const float* plain, float sampleRate, const DesignRect& graph, DesignPoint out[151]) {
    engine::EqSection sections[engine::kEqMaxSections];
    int32_t kinds[engine::kEqMaxSections];
    // Gives every section defined values before the engine fills in the ones it uses.
    for (engine::EqSection& s : sections) s = {0, 0, 0, 1, 0, 0, 1, 1};
    const int32_t n = engine::buildEqSections(plain, sampleRate, sections, kinds);
    const float mid = graph.y + graph.height / 2.0f;
    const float span = graph.height / 2.0f - 10.0f;
    for (int32_t i = 0; i <= 150; ++i) {
        // Equal steps in log frequency: i = 50 is 200 Hz and i = 100 is 2 kHz.
        const float freq = 20.0f * std::exp(kLn1000 * static_cast<float>(i) / 150.0f);
        float mag = 1.0f;
        // The sections act one after another, so their magnitudes multiply.
        for (int32_t k = 0; k < n; ++k) mag *= bandMagnitude(sections[k], freq, sampleRate);
        // A NaN magnitude (a section that cannot be evaluated) sits at the lower clamp.
        const float dB = std::isnan(mag) ? -1000.0f : 20.0f * std::log10(std::max(0.0001f, mag));
        // 18 dB is one span from the centre and the clamp acts at 21.6 dB. The outer min keeps a
        // deep cut one unit above the bottom edge.
        const float y = std::min(mid - std::clamp(dB / 18.0f, -1.2f, 1.2f) * span, graph.y + graph.height - 1.0f);
        out[i] = {graph.x + static_cast<float>(i) * graph.width / 150.0f, y};
    }
}

bool eqPointLit(int32_t point, const float* plain, bool eqOn) {
    // The range check must come before kEqPoints is indexed.
    if (!eqOn || point < 0 || point > 5) return false;
    if (point == 0) return plain[kEqPoints[0].frequencyParam] > 10.5f;
    if (point == 5) return plain[kEqPoints[5].frequencyParam] < 19900.0f;
    return std::fabs(plain[kEqPoints[point].gainParam]) > 0.02f;
}

void spectrumPolygon(const float bands[75], const DesignRect& graph, DesignPoint out[77]) {
    const float bottom = graph.y + graph.height;
    out[0] = {graph.x, bottom};
    // Points sit at band centres: in a graph 750 wide, band 0 is 5 units from the left. A full
    // level stops 4 units below the top.
    for (int32_t i = 0; i < 75; ++i)
        out[i + 1] = {graph.x + (static_cast<float>(i) + 0.5f) * graph.width / 75.0f,
                      bottom - (graph.height - 4.0f) * clamp01(bands[i])};
    out[76] = {graph.x + graph.width, bottom};
}

DesignRect spectrumChangeBox(const float before[75], bool beforeSilent, const float after[75], bool afterSilent,
                             const DesignRect& graph) {
    if (beforeSilent && afterSilent) return {graph.x, graph.y, 0.0f, 0.0f};
    if (beforeSilent != afterSilent) return graph;
    DesignPoint was[77], now[77];
    spectrumPolygon(before, graph, was);
    spectrumPolygon(after, graph, now);
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    bool moved = false;
    // Only band points are compared, as the two corners never move. This also keeps i - 1 and i +
    // 1 inside the 77 points.
    for (int32_t i = 1; i <= 75; ++i) {
        if (was[i].y == now[i].y) continue;
        // The edges on both sides of the point move; the fill changes only
        // between the old and the new edge.
        for (int32_t k = i - 1; k <= i + 1; ++k) {
            const float lo = std::min(was[k].y, now[k].y), hi = std::max(was[k].y, now[k].y);
            // The first point seeds the box; growing it from zeros would stretch it to the origin.
            if (!moved) {
                x0 = x1 = now[k].x;
                y0 = lo;
                y1 = hi;
                moved = true;
            }
            x0 = std::min(x0, now[k].x);
            x1 = std::max(x1, now[k].x);
            y0 = std::min(y0, lo);
            y1 = std::max(y1, hi);
        }
    }
    if (!moved) return {graph.x, graph.y, 0.0f, 0.0f};
    // Grown for the anti-aliased edge, kept inside the graph.
    x0 = std::max(graph.x, x0 - 2.0f);
    x1 = std::min(graph.x + graph.width, x1 + 2.0f);
    y0 = std::max(graph.y, y0 - 2.0f);
    y1 = std::min(graph.y + graph.height, y1 + 2.0f);
    return {x0, y0, x1 - x0, y1 - y0};
}

void bandStripBands(float b0, float b1, float b2, float b3, StripBand out[3]) {
    const float b[4] = {b0, b1, b2, b3};
    for (int32_t i = 0; i < 3; ++i) {
        // Each band gives up 5 units at both borders: borders at 100 and 130 leave 20 units from
        // 105, while 100 and 117 leave 7 and the band is hidden.
        const float width = b[i + 1] - b[i] - 10.0f;
        out[i].shown = width >= 8.0f;
        out[i].left = b[i] + 5.0f;
        out[i].width = out[i].shown ? width : 0.0f;
    }
}

float stripBorderX(const DesignRect& r, float hz) {
    return finiteClamp(frequencyAxisX(r.x, r.width, hz), r.x, r.x + r.width);
}

float borderValueBoxLeft(float x, float rx, float rw) {
    const float left = std::isnan(x) ? rx : x - 29.0f;
    // The left limit is applied last, so in a strip narrower than the box the box still starts at
    // rx.
    return std::max(rx, std::min(left, rx + rw - 58.0f));
}

// The 66 dB range puts 0 dB at 60/66, about 0.91 of the bar.
float compLevelShare(float levelDb) { return clamp01((levelDb + 60.0f) / 66.0f); }

// The sign is dropped, so 12 dB of cut or boost fills half the bar.
float compGainShare(float gainDb) { return clamp01(std::fabs(gainDb) / 24.0f); }
