// The painters' shared arithmetic: every place and count is finite and in range
// whatever the engine holds, so no float becomes an out-of-range integer.
#include "panel/draw/paint_geometry.h"

#include <algorithm>
#include <cmath>

// The curve takes 1.6 radii of the top edge and 1.3 of the right one, so the rectangle must be at
// least that large or the straight edges run backwards. Closing the figure draws the left side.
void addTabFramePath(CanvasPath& path, const DesignRect& r, float radius) {
    const float x = r.x, y = r.y, w = r.width, h = r.height;
    path.startFigure();
    path.addLine(x, y, x + w - 1.6f * radius, y);
    path.addBezier({x + w - 1.6f * radius, y}, {x + w - 0.7f * radius, y + 0.1f * radius},
                   {x + w - 0.1f * radius, y + 0.5f * radius}, {x + w, y + 1.3f * radius});
    path.addLine(x + w, y + 1.3f * radius, x + w, y + h);
    path.addLine(x + w, y + h, x, y + h);
    path.closeFigure();
}

// A tooth slants down over 82% of its width and returns over the rest. Two teeth over 20 units
// from x 0 give x 0, 8.2, 10, 18.2 and 20: always 2 x count + 1 points.
std::vector<DesignPoint> sawtoothPoints(float x, float y, float width, int32_t count, float depth) {
    std::vector<DesignPoint> points;
    if (count <= 0) return points;
    const float f = width / static_cast<float>(count);
    points.push_back({x, y});
    for (int32_t i = 0; i < count; ++i) {
        points.push_back({x + static_cast<float>(i) * f + 0.82f * f, y + depth});
        points.push_back({x + static_cast<float>(i + 1) * f, y});
    }
    return points;
}

void addSawtoothPath(CanvasPath& path, float x, float y, float width, int32_t count, float depth) {
    const std::vector<DesignPoint> points = sawtoothPoints(x, y, width, count, depth);
    // One tooth already makes three points, so this only skips the empty list of a count of 0 or
    // less. The polygon's closing edge runs back along y.
    if (points.size() >= 3) path.addPolygon(points.data(), static_cast<int32_t>(points.size()));
}

float finiteClamp(float v, float lo, float hi) {
    // std::clamp would return the NaN itself. The 0 is clamped too, so a range without 0 yields
    // its nearest end, 11 for 11..14.
    if (std::isnan(v)) return std::clamp(0.0f, lo, hi);
    return std::clamp(v, lo, hi);
}

int32_t limitedIndex(float normalized, int32_t maxIndex) {
    if (!(normalized > 0.0f)) return 0;
    // Limiting to 1 before the conversion keeps infinity out of the integer. Halves round up: 0.25
    // with maxIndex 2 gives 1.
    return static_cast<int32_t>(std::lround(std::min(normalized, 1.0f) * static_cast<float>(maxIndex)));
}

float headerNameEm(size_t length) {
    if (length == 0) return 14.0f;
    // Names of up to 23 units keep the full 14; 26 units give about 12.6, and from 30 on the floor
    // of 11 applies.
    return std::clamp(164.0f / (0.5f * static_cast<float>(length)), 11.0f, 14.0f);
}

float fitEm(float width, size_t characters, float lo, float hi) {
    if (characters == 0) return hi;
    return finiteClamp(width / (0.52f * static_cast<float>(characters)), lo, hi);
}

float meterFraction(float level) {
    // Silence and NaN skip the logarithm and get a value below the scale, which clamps to 0. A
    // level of 0.5 is about -6 dB and fills 0.875 of the track.
    const float v = level > 0.0f ? 20.0f * std::log10(level) + 48.0f : -12.0f;
    return finiteClamp(v / 48.0f, 0.0f, 1.0f);
}

KnobPlace knobPlace(const PanelControl& c, size_t labelLength) {
    KnobPlace k;
    const float w = c.width, h = c.height;
    // The first match wins, so a tall cell gets the large ring however narrow it is.
    if (h > 90.0f)
        k.radius = 28.0f;
    else if (w < 60.0f)
        k.radius = 18.0f;
    else if (w < 73.0f)
        k.radius = 20.0f;
    else
        k.radius = h >= 70.0f ? 22.0f : 20.0f;
    k.cx = c.x + w / 2.0f;
    // Places are measured from the cell's bottom: the label starts 20 units above it and the ring
    // ends at 22, leaving a gap of 2. An 80 by 80 cell has radius 22 and its centre 36 below the
    // top.
    k.cy = c.y + h - 22.0f - k.radius;
    // A long label in a narrow cell reaches 8 units past either side and uses smaller type.
    if (w < 50.0f && labelLength >= 8) {
        k.label = {c.x - 8.0f, c.y + h - 20.0f, w + 16.0f, 18.0f};
        k.labelEm = 11.5f;
    } else if (w < 50.0f) {
        k.label = {c.x - 4.0f, c.y + h - 20.0f, w + 8.0f, 18.0f};
        k.labelEm = 12.0f;
    } else {
        k.label = {c.x - 4.0f, c.y + h - 20.0f, w + 8.0f, 18.0f};
        k.labelEm = 13.0f;
    }
    return k;
}

KnobArc knobValueArc(float value, bool bipolar) {
    const float v = finiteClamp(value, 0.0f, 1.0f);
    const float u = bipolar ? 0.5f : 0.0f;
    KnobArc arc;
    if (std::fabs(v - u) > 0.003f) {
        arc.shown = true;
        // Starting at the smaller of value and origin keeps the sweep positive on both sides. A
        // bipolar 0.25 starts at 202.5 degrees and sweeps 67.5 to the centre at 270.
        arc.start = 135.0f + 270.0f * std::min(u, v);
        arc.sweep = 270.0f * std::fabs(v - u);
    }
    return arc;
}

DesignRect selectorBox(const PanelControl& c) {
    // A low control is its own box; taller ones get a box 24 high inside the cell.
    if (c.height < 30.0f) return c.rect();
    const bool narrow = c.width < 60.0f;
    const float dy = c.height > 70.0f ? 14.0f : (c.height < 60.0f ? 6.0f : 12.0f);
    return {c.x + (narrow ? 1.0f : 8.0f), c.y + dy, c.width - (narrow ? 3.0f : 16.0f), 24.0f};
}

DesignRect meterTrack(const DesignRect& out, int32_t channel) {
    return {out.x + 9.0f, out.y + 27.0f + 6.0f * static_cast<float>(channel), out.width - 18.0f, 4.0f};
}

DesignRect meterTracksArea(const DesignRect& out) {
    const DesignRect left = meterTrack(out, 0), right = meterTrack(out, 1);
    // Built from the two tracks, so a change in meterTrack carries over to this area.
    return {left.x, left.y, left.width, right.y + right.height - left.y};
}

PercentStripPlace percentStripPlace(const PanelControl& c, float value) {
    PercentStripPlace p;
    p.x0 = c.x + 14.0f;
    p.width = c.width - 28.0f;
    p.cy = c.y + c.height / 2.0f;
    p.pointerX = p.x0 + p.width * finiteClamp(value, 0.0f, 1.0f);
    return p;
}

DesignRect percentStripPointerArea(const PercentStripPlace& p) {
    // The pointer spans 14 units either side and 19 above and below the middle
    // line; its number 16 either side, from 18 above.
    return {p.pointerX - 17.0f, p.cy - 20.0f, 34.0f, 40.0f};
}

// The 49 keys 0..48 hold 29 white ones: seven in each of four octaves and the closing C.
float whiteKeyWidth(bool standalone) { return (standalone ? 846.0f : 934.0f) / 29.0f; }

// The mask has bits 1, 3, 6, 8 and 10 set. The semitone must not be negative, since the shift
// would be too; keyLeft and keyRight clamp the key first.
bool isBlackSemitone(int32_t semitone) { return ((0x54A >> (semitone % 12)) & 1) != 0; }

float keyLeft(int32_t key, float ww) {
    // A black key carries the index of the white key on its left.
    static const int32_t kWhiteIndex[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
    const int32_t k = std::clamp(key, 0, 48);
    const int32_t octave = k / 12, semitone = k % 12;
    const float xw = 170.0f + static_cast<float>(7 * octave + kWhiteIndex[semitone]) * ww;
    // A black key starts 0.31 of a white width before the boundary and is 0.62 wide, so it
    // straddles it evenly. Key 13 runs from 170 + 7.69 ww to 170 + 8.31 ww.
    return isBlackSemitone(semitone) ? xw + ww - 0.31f * ww : xw;
}

float keyRight(int32_t key, float ww) {
    const int32_t k = std::clamp(key, 0, 48);
    return keyLeft(k, ww) + (isBlackSemitone(k % 12) ? 0.62f * ww : ww);
}

std::wstring octaveName(int32_t note, bool flStudio) {
    return L"C" + std::to_wstring(note / 12 + (flStudio ? 0 : -1));
}

int32_t sequencerLength(float normalized) {
    // The negated test sends NaN to length 1 along with negative values.
    if (!(normalized >= 0.0f)) return 1;
    return static_cast<int32_t>(std::lround(1.0f + 15.0f * std::min(normalized, 1.0f)));
}

StepHandle stepHandle(uint32_t word) {
    const int32_t q = static_cast<int32_t>((word >> 8) & 0xFFu);
    StepHandle h;
    // The pitch byte is centred on 64 and limited to 40..88, which gives -24..24.
    h.semitones = q < 40 ? -24 : std::min(q, 88) - 64;
    // The 48 semitones span 172 units: 0 lands at 86 - 9 = 77, while +24 and -24 would give -9 and
    // 163 and are held at 1 and 153.
    h.top = std::clamp(static_cast<float>(24 - h.semitones) * 172.0f / 48.0f - 9.0f, 1.0f, 153.0f);
    return h;
}

float accentHeight(uint32_t word) { return static_cast<float>((word >> 16) & 0xFFu) / 255.0f * 36.0f; }

std::vector<DesignPoint> wavePlotPoints(const float* samples, const DesignRect& r) {
    const int32_t step = r.width < 300.0f ? 4 : 1;
    std::vector<DesignPoint> points;
    points.reserve(static_cast<size_t>(512 / step));
    for (int32_t i = 0; i < 512; i += step) {
        const float s = finiteClamp(samples[i], -8.0f, 8.0f);
        // X uses the original sample index, so thinning does not shift the curve. The factor 0.47
        // leaves 3% of the height free above +1 and below -1.
        points.push_back({r.x + (static_cast<float>(i) + 0.5f) * r.width / 512.0f, r.y + r.height * (0.5f - 0.47f * s)});
    }
    return points;
}

void superSawPicture(float* out) {
    auto saw = [](double u) { return 2.0 * (u - std::floor(u)) - 1.0; };
    for (int32_t i = 0; i < 512; ++i) {
        const double t = (i + 0.5) / 512.0;
        // Six more saws at fixed phase offsets join the main one; floor wraps the phases that pass
        // 1. The sum can leave -1..1 but stays within about 2.15.
        const double others = saw(t + 0.318) + saw(t + 0.071) + saw(t + 0.533) + saw(t + 0.787) + saw(t + 0.167) +
                              saw(t + 0.641);
        out[i] = static_cast<float>(0.52 * (saw(t) + 0.52 * others));
    }
}

std::vector<DesignPoint> starPoints(float cx, float cy, float radius) {
    std::vector<DesignPoint> points;
    for (int32_t i = 0; i < 10; ++i) {
        // Y grows downward, so -90 degrees points up. Even points lie on the outer radius and odd
        // ones on the inner: point 5 is at cy + 0.45 radius, straight below the centre.
        const double a = (-90.0 + 36.0 * i) * 3.14159265358979323846 / 180.0;
        const float r = (i % 2 == 0) ? radius : 0.45f * radius;
        points.push_back({cx + r * static_cast<float>(std::cos(a)), cy + r * static_cast<float>(std::sin(a))});
    }
    return points;
}
