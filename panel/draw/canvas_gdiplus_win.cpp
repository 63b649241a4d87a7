// The graphics wrapper over GDI+'s flat interface: every pen and brush is made and
// deleted within its call, and the last non-zero status of any call is kept.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "panel/draw/canvas.h"

namespace gp = Gdiplus::DllExports;
using Gdiplus::GpBrush;
using Gdiplus::GpFont;
using Gdiplus::GpFontFamily;
using Gdiplus::GpGraphics;
using Gdiplus::GpPath;
using Gdiplus::GpPen;
using Gdiplus::GpStatus;
using Gdiplus::GpStringFormat;

namespace {

// The window hands the editor a Gdiplus::Graphics; its only data is the flat
// handle followed by the last status.
struct GraphicsLayout {
    // nativeOf reads the handle through this member, so it must stay first and keep the size of a
    // pointer.
    GpGraphics* native;
    Gdiplus::Status lastStatus;
};
// The build stops if the library's class gains a member or a virtual table. The check covers the
// layout kind and the total size, not the order of the members.
static_assert(std::is_standard_layout_v<Gdiplus::Graphics> && sizeof(Gdiplus::Graphics) == sizeof(GraphicsLayout),
              "Gdiplus::Graphics holds its flat handle first");

// The handle is borrowed: makeGdiplusCanvas passes it on with ownership off, so the canvas
// destructor leaves it alone.
GpGraphics* nativeOf(Gdiplus::Graphics& g) { return reinterpret_cast<GraphicsLayout*>(&g)->native; }

Gdiplus::PointF pointF(DesignPoint p) { return Gdiplus::PointF(p.x, p.y); }

// A negative count gives an empty vector; without the max it would turn into a huge size. The
// result is a copy, so it must outlive the GDI+ call that reads its data.
std::vector<Gdiplus::PointF> pointsF(const DesignPoint* p, int32_t n) {
    std::vector<Gdiplus::PointF> out(static_cast<size_t>(std::max(n, 0)));
    for (int32_t i = 0; i < n; ++i) out[i] = pointF(p[i]);
    return out;
}

// The process-wide generic family and typographic format, made once (GUI thread).
GpFontFamily* genericSans(int32_t& status) {
    // The pointer stays null after a failure, so the next call tries again. Callers clone the
    // family and hand the clone to a GdiFamily, whose destructor would otherwise delete the shared
    // one.
    static GpFontFamily* family = nullptr;
    if (!family) status = gp::GdipGetGenericFontFamilySansSerif(&family);
    return family;
}

// The returned format is shared, so callers change a clone of it. Setting alignment or flags on it
// directly would alter what later clones start from.
GpStringFormat* genericTypographic(int32_t& status) {
    static GpStringFormat* format = nullptr;
    if (!format) status = gp::GdipStringFormatGetGenericTypographic(&format);
    return format;
}

// Takes over the handle it is given and deletes it at the end. The handle is a public member
// because makeFont and addString pass it straight to GDI+.
class GdiFamily final : public CanvasFontFamily {
public:
    explicit GdiFamily(GpFontFamily* f) : family(f) {}
    ~GdiFamily() override { gp::GdipDeleteFontFamily(family); }
    bool hasBold() const override {
        // A failed query leaves this FALSE, so the family counts as having no bold and makeFont
        // falls back to the regular style.
        BOOL available = FALSE;
        gp::GdipIsStyleAvailable(family, Gdiplus::FontStyleBold, &available);
        return available != FALSE;
    }
    std::wstring name() const override {
        // The buffer starts zeroed, so a failed call yields an empty name.
        WCHAR text[LF_FACESIZE] = {};
        gp::GdipGetFamilyName(family, text, 0);
        return text;
    }
    GpFontFamily* family;
};

// A text drawn once into a small bitmap at window pixels: where its ink lies in
// the window and the ink itself (no bitmap when the text leaves none).
struct TextPicture {
    // The struct has no destructor and is copied freely. The map in GdiFont is the owner, and the
    // bitmap is disposed of by hand on eviction and in the font's destructor.
    Gdiplus::GpBitmap* bitmap = nullptr;
    int32_t x = 0, y = 0, width = 0, height = 0;
    // The font's clock at the last use; the smallest value marks the picture to evict first.
    uint64_t used = 0;
};

// What a text picture shows: the text, its colour and format, and its layout
// rectangle in window pixels at the scale it was drawn at.
struct TextPictureKey {
    std::wstring text;
    uint32_t colour = 0;
    // The format is told apart by its address, not its content, so two formats of equal alignment
    // get separate pictures.
    const void* format = nullptr;
    // These six floats must stay together and in this order: the comparison and the hash read them
    // as one block starting at x.
    float x = 0, y = 0, width = 0, height = 0, scaleX = 0, scaleY = 0;
    // The floats are compared bit by bit, which agrees with the hash over the same bits. Values
    // that are equal as numbers but differ in bits, such as 0 and -0, give two keys and at worst a
    // second picture.
    bool operator==(const TextPictureKey& o) const {
        return text == o.text && colour == o.colour && format == o.format &&
               std::memcmp(&x, &o.x, 6 * sizeof(float)) == 0;
    }
};

struct TextPictureHash {
    size_t operator()(const TextPictureKey& k) const {
        uint32_t bits[6];
        std::memcpy(bits, &k.x, sizeof bits);
        size_t h = std::hash<std::wstring>()(k.text) ^ (static_cast<size_t>(k.colour) * 0x9E3779B1u);
        // The lowest bits of an object's address vary little because of alignment, so they are
        // shifted out before mixing.
        h ^= reinterpret_cast<uintptr_t>(k.format) >> 4;
        // Multiplying after each float makes the order count, so swapping x and y leads to a
        // different mix.
        for (uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
        return h;
    }
};

class GdiFont final : public CanvasFont {
public:
    GdiFont(GpFont* f, float e, bool b) : font(f), em(e), isBold(b) {}
    // The pictures go with the font that drew them. Entries for texts without ink hold a null
    // bitmap and are passed over.
    ~GdiFont() override {
        for (auto& entry : pictures)
            if (entry.second.bitmap) gp::GdipDisposeImage(entry.second.bitmap);
        gp::GdipDeleteFont(font);
    }
    float emSize() const override { return em; }
    bool bold() const override { return isBold; }
    GpFont* font;
    float em;
    bool isBold;
    // The texts drawn in this font, kept as pictures while the font lives (the
    // least recently used go first beyond 320 texts or half a million pixels).
    mutable std::unordered_map<TextPictureKey, TextPicture, TextPictureHash> pictures;
    // The sum of width times height over the kept pictures. It has to change with each insertion
    // and eviction, or the pixel limit would be applied to a wrong total. It is mutable because
    // drawing takes the font as const.
    mutable int64_t picturePixels = 0;
    // Rises by one for each picture handed out, which orders the pictures by last use without
    // reading a real clock.
    mutable uint64_t pictureClock = 0;
};

class GdiFormat final : public CanvasFormat {
public:
    GdiFormat(GpStringFormat* f, int32_t a) : format(f), align(a) {}
    ~GdiFormat() override { gp::GdipDeleteStringFormat(format); }
    int32_t alignment() const override { return align; }
    GpStringFormat* format;
    int32_t align;
};

// Owns the GDI+ bitmap and keeps its size beside it, so that size queries and the range check in
// opaque need no GDI+ call.
class GdiBitmap final : public CanvasBitmap {
public:
    GdiBitmap(Gdiplus::GpBitmap* b, int32_t w, int32_t h) : bitmap(b), w(w), h(h) {}
    ~GdiBitmap() override { gp::GdipDisposeImage(bitmap); }
    int32_t width() const override { return w; }
    int32_t height() const override { return h; }
    Gdiplus::GpBitmap* bitmap;
    int32_t w, h;
};

class GdiCanvas;

// Keeps a GDI+ path together with a box of its own around the added points, from which preparePath
// decides whether drawing is needed. The canvas reference is there to record statuses. The native
// path may be null after a failed creation, so the methods test it before use.
class GdiPath final : public CanvasPath {
public:
    GdiPath(GdiCanvas& c, GpPath* p) : canvas(c), path(p) {}
    ~GdiPath() override;
    void addLine(float x1, float y1, float x2, float y2) override;
    void addBezier(DesignPoint p0, DesignPoint p1, DesignPoint p2, DesignPoint p3) override;
    void addPolygon(const DesignPoint* points, int32_t count) override;
    void addLines(const DesignPoint* points, int32_t count) override;
    void addEllipse(const DesignRect& box) override;
    void addString(const std::wstring& text, const CanvasFontFamily& family, bool bold, float em, DesignPoint origin,
                   const CanvasFormat& format) override;
    void closeFigure() override;
    void startFigure() override;
    DesignRect bounds() override;
    void transform(float m11, float m12, float m21, float m22, float dx, float dy) override;
    // Bounds of every point added (Bezier control points included, so they hold
    // the curves); unknown after a string outline.
    void include(float x, float y) {
        // The comparison fails for NaN. Such a point cannot be placed, so the path is marked
        // unbounded and is no longer culled.
        if (!(x == x && y == y)) {
            unbounded = true;
            return;
        }
        // The first point sets the box outright. Otherwise a path from (100, 100) to (120, 110)
        // would get a box stretching back to the origin.
        if (empty) {
            x0 = x1 = x;
            y0 = y1 = y;
            empty = false;
            return;
        }
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    GdiCanvas& canvas;
    GpPath* path;
    bool empty = true, unbounded = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class GdiCanvas final : public Canvas {
public:
    // Ownership is on for a canvas made over a bitmap by canvasOn and off for the window's
    // graphics object.
    GdiCanvas(GpGraphics* g, bool owned) : graphics(g), ownsGraphics(owned) {}
    ~GdiCanvas() override {
        // The graphics object keeps the clip its painters set.
        restoreClip();
        // The region goes after restoreClip, which may still need it to put the clip back.
        if (clipRegion) DeleteObject(clipRegion);
        if (ownsGraphics && graphics) gp::GdipDeleteGraphics(graphics);
    }

    // The status of one GDI+ call; every wrapper call counts once, whatever it calls.
    void check(GpStatus s) {
        if (s != Gdiplus::Ok) lastStatus = static_cast<int32_t>(s);
    }

    void setSmoothingAntiAlias() override { check(gp::GdipSetSmoothingMode(graphics, Gdiplus::SmoothingModeAntiAlias)); }
    void setPixelOffsetHalf() override {
        check(gp::GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf));
        // The flag does more than record the mode: it sets the rounding margin in prepare and
        // permits the copying fills, the cut fills and the text pictures, all of which rely on
        // pixel edges at whole coordinates.
        halfPixelOffset = true;
    }
    void setTextAntiAlias() override {
        check(gp::GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAlias));
        textAntiAlias = true;
    }
    void scaleTransform(float sx, float sy) override {
        check(gp::GdipScaleWorldTransform(graphics, sx, sy, Gdiplus::MatrixOrderPrepend));
        // The product follows the GDI+ matrix so that window pixels can be worked out here without
        // asking for it. Scaling by 1.5 and then by 2 leaves 3.
        scaleX *= sx;
        scaleY *= sy;
    }
    // Culling compares scaled bounds with the clip, so it stops under a translation,
    // and the clip stays in force for everything drawn.
    void translateTransform(float dx, float dy) override {
        check(gp::GdipTranslateWorldTransform(graphics, dx, dy, Gdiplus::MatrixOrderPrepend));
        // The clip goes back before culling is switched off, because prepare returns at once
        // without culling and would leave a lifted clip lifted.
        restoreClip();
        culling = false;
        translated = true;
    }
    void resetTransform() override {
        check(gp::GdipResetWorldTransform(graphics));
        // The clip rectangles are kept in device pixels, so a change of scale leaves them as they
        // are. Culling stopped by a translation stays off until a clip is set again.
        scaleX = scaleY = 1.0f;
        translated = false;
    }
    int32_t interpolation() override {
        Gdiplus::InterpolationMode mode = Gdiplus::InterpolationModeDefault;
        check(gp::GdipGetInterpolationMode(graphics, &mode));
        return static_cast<int32_t>(mode);
    }
    void setInterpolation(int32_t mode) override {
        check(gp::GdipSetInterpolationMode(graphics, static_cast<Gdiplus::InterpolationMode>(mode)));
    }
    void setCompositingCopy(bool copy) override {
        check(gp::GdipSetCompositingMode(graphics, copy ? Gdiplus::CompositingModeSourceCopy
                                                        : Gdiplus::CompositingModeSourceOver));
        // Fills and bitmaps that switch to copying for a moment look at this flag first, so their
        // return to source-over does not undo a mode the caller chose.
        sourceCopy = copy;
    }
    void setClipRects(const std::vector<DesignRect>& rects) override {
        // The old region is dropped first, together with the lifted mark; otherwise a later
        // restoreClip could act on a clip that has been replaced.
        forgetClipRegion();
        culling = true;
        clipDevice.clear();
        // With culling on and no rectangles, prepare finds no overlap and turns shapes away before
        // GDI+ is called. The empty GDI+ clip covers what still reaches it.
        if (rects.empty()) {
            check(gp::GdipSetClipRect(graphics, 0, 0, 0, 0, Gdiplus::CombineModeReplace));
            return;
        }
        // The scale in force now is applied, so it must be set before the clip. At scale 1.5 a
        // rectangle {10, 20, 30, 40} becomes {15, 30, 45, 60}.
        for (const DesignRect& r : rects) clipDevice.push_back(toDevice(r));
        // Rectangles of whole pixels become one region: GDI+ converts every part of
        // a clip for every primitive, so one part costs less than one per rectangle.
        if (std::all_of(clipDevice.begin(), clipDevice.end(), wholePixels)) {
            HRGN region = CreateRectRgn(0, 0, 0, 0);
            for (const DesignRect& d : clipDevice) {
                HRGN part = CreateRectRgn(pixel(d.x), pixel(d.y), pixel(d.x + d.width), pixel(d.y + d.height));
                // The union grows in place from an empty region. Each part is deleted right after,
                // as CombineRgn copies what it needs.
                if (region && part) CombineRgn(region, region, part, RGN_OR);
                if (part) DeleteObject(part);
            }
            if (region) {
                check(gp::GdipSetClipHrgn(graphics, region, Gdiplus::CombineModeReplace));
                // The region is kept after GDI+ has been given it, because restoreClip needs it to
                // put a lifted clip back.
                clipRegion = region;
                return;
            }
        }
        // Edges between pixels, or a region that could not be made, leave the clip to GDI+ in
        // world units: the first rectangle replaces the old clip and the others join it.
        // clipRegion stays null here, which keeps the clip from being lifted.
        for (size_t i = 0; i < rects.size(); ++i) {
            const DesignRect& r = rects[i];
            check(gp::GdipSetClipRect(graphics, r.x, r.y, r.width, r.height,
                                      i == 0 ? Gdiplus::CombineModeReplace : Gdiplus::CombineModeUnion));
        }
    }
    void intersectClipRect(const DesignRect& r) override {
        // The real clip must be in place before it is intersected; narrowing a lifted clip would
        // let drawing out past the old rectangles.
        restoreClip();
        // From here clipRegion no longer describes the whole clip, so this flag stops
        // prepareDevice and cutToClip from lifting it and later restoring too wide a one.
        narrowed = true;
        check(gp::GdipSetClipRect(graphics, r.x, r.y, r.width, r.height, Gdiplus::CombineModeIntersect));
        const DesignRect d = toDevice(r);
        // With no known rectangles to narrow, the new one serves alone: the intersection cannot be
        // larger than it.
        if (!culling) {
            culling = true;
            clipDevice = {d};
            return;
        }
        std::vector<DesignRect> narrowedRects;
        // A clip {0, 0, 100, 50} narrowed by {80, 10, 40, 60} leaves {80, 10, 20, 40}. Rectangles
        // that merely touch or lie apart drop out, and an empty list then culls everything.
        for (const DesignRect& c : clipDevice) {
            const float x0 = std::max(c.x, d.x), y0 = std::max(c.y, d.y);
            const float x1 = std::min(c.x + c.width, d.x + d.width), y1 = std::min(c.y + c.height, d.y + d.height);
            if (x1 > x0 && y1 > y0) narrowedRects.push_back({x0, y0, x1 - x0, y1 - y0});
        }
        clipDevice = narrowedRects;
    }
    void resetClip() override {
        // Forgetting the region also clears the lifted mark, so no later call brings the old clip
        // back.
        forgetClipRegion();
        check(gp::GdipResetClip(graphics));
        culling = false;
        clipDevice.clear();
    }
    uint32_t save() override {
        // GDI+ saves the clip it holds at this moment, so a lifted one has to be back first or
        // restore would return to no clip at all.
        restoreClip();
        Gdiplus::GraphicsState state = 0;
        check(gp::GdipSaveGraphics(graphics, &state));
        // GDI+ keeps its own settings but knows nothing of the values mirrored here, so they are
        // stored under the same state number. While an entry is on this list the clip is not
        // lifted.
        savedStates.push_back({static_cast<uint32_t>(state), scaleX, scaleY, culling, narrowed, halfPixelOffset,
                               textAntiAlias, translated, sourceCopy, clipDevice});
        return static_cast<uint32_t>(state);
    }
    void restore(uint32_t saved) override {
        check(gp::GdipRestoreGraphics(graphics, saved));
        // The search runs from the newest entry back.
        for (size_t i = savedStates.size(); i-- > 0;)
            if (savedStates[i].state == saved) {
                scaleX = savedStates[i].scaleX;
                scaleY = savedStates[i].scaleY;
                culling = savedStates[i].culling;
                narrowed = savedStates[i].narrowed;
                halfPixelOffset = savedStates[i].halfPixelOffset;
                textAntiAlias = savedStates[i].textAntiAlias;
                translated = savedStates[i].translated;
                sourceCopy = savedStates[i].sourceCopy;
                clipDevice = savedStates[i].clip;
                // Drops the restored entry and those saved after it. With A, B and C saved,
                // restoring B leaves A.
                savedStates.resize(i);
                return;
            }
        // An unknown state: draw everything, and every text straight.
        culling = false;
        translated = true;
        forgetClipRegion();
    }

    // Applies the scale alone. A translation is not included, which is why translateTransform
    // turns culling off.
    DesignRect toDevice(const DesignRect& r) const { return {r.x * scaleX, r.y * scaleY, r.width * scaleX, r.height * scaleY}; }
    // Tests the four edges rather than the width and height. At scale 1.25 an edge at 4 lands on 5
    // and passes, while one at 3 lands on 3.75 and fails. The negated comparison also turns NaN
    // away, and the size limit keeps the later conversion to int in range.
    static bool wholePixels(const DesignRect& d) {
        for (float v : {d.x, d.y, d.x + d.width, d.y + d.height})
            if (!(std::fabs(v - std::round(v)) < 1e-3f) || std::fabs(v) > 1e6f) return false;
        return true;
    }
    // Rounds instead of cutting off, so an edge computed as 14.9999 becomes 15 and not 14.
    static int pixel(float v) { return static_cast<int>(std::lround(v)); }
    void forgetClipRegion() {
        if (clipRegion) DeleteObject(clipRegion);
        clipRegion = nullptr;
        clipLifted = false;
    }
    // Puts a lifted clip back.
    void restoreClip() {
        // The clip is lifted only while clipRegion exists, and forgetClipRegion clears both
        // together, so the region is there whenever this goes on.
        if (!clipLifted) return;
        clipLifted = false;
        check(gp::GdipSetClipHrgn(graphics, clipRegion, Gdiplus::CombineModeReplace));
    }

    // Culling and the clip, before a primitive whose pixels lie within the world
    // bounds grown by `reach` units and a pixel's rounding: false when they lie outside
    // every clip rectangle (it puts no pixel and no GDI+ call is made). When they
    // lie inside one clip rectangle the clip cannot cut them, and GDI+, which
    // converts its clip for every primitive, draws the same pixels faster without.
    bool prepare(float x0, float y0, float x1, float y1, float reach) {
        if (!culling) return true;
        // With pixel edges on whole coordinates a shape touches only the pixels it
        // overlaps; without, GDI+ shifts it by half a pixel.
        const float m = halfPixelOffset ? 0.5f : 1.0f;
        // The corners may come in any order, as in a line drawn leftwards. A line from x 100 to 20
        // with reach 1, at scale 2 and with the half-pixel offset, covers 37.5 to 202.5.
        const float dx0 = (std::min(x0, x1) - reach) * scaleX - m, dx1 = (std::max(x0, x1) + reach) * scaleX + m;
        const float dy0 = (std::min(y0, y1) - reach) * scaleY - m, dy1 = (std::max(y0, y1) + reach) * scaleY + m;
        return prepareDevice(dx0, dy0, dx1, dy1);
    }
    // The same for pixels within device bounds.
    bool prepareDevice(float dx0, float dy0, float dx1, float dy1) {
        if (!culling) return true;
        // NaN bounds cannot be compared with the clip, so the shape is drawn with the clip in
        // force.
        if (!(dx0 == dx0 && dx1 == dx1 && dy0 == dy0 && dy1 == dy1)) {
            restoreClip();
            return true;
        }
        bool seen = false, inside = false;
        for (const DesignRect& c : clipDevice) {
            // Overlap needs more than a shared edge, while lying inside allows one. A shape spread
            // over two neighbouring rectangles counts as seen but not as inside.
            if (dx0 < c.x + c.width && dx1 > c.x && dy0 < c.y + c.height && dy1 > c.y) seen = true;
            if (dx0 >= c.x && dx1 <= c.x + c.width && dy0 >= c.y && dy1 <= c.y + c.height) inside = true;
        }
        if (!seen) return false;
        // Lifting needs a region to put back, a clip not narrowed since it was set, and no saved
        // state, whose restore would change the clip behind this flag.
        if (inside && clipRegion && !narrowed && savedStates.empty()) {
            // A run of shapes that lie inside resets the GDI+ clip once; the clip returns with the
            // first visible shape that crosses an edge.
            if (!clipLifted) {
                check(gp::GdipResetClip(graphics));
                clipLifted = true;
            }
        } else {
            restoreClip();
        }
        return true;
    }
    bool prepare(const DesignRect& r, float reach) { return prepare(r.x, r.y, r.x + r.width, r.y + r.height, reach); }
    bool prepare(const DesignPoint* p, int32_t n, float reach) {
        // A count of zero or less passes through before p[0] is read; the drawing methods then
        // make their own check of the count.
        if (!culling || n <= 0) return true;
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (int32_t i = 1; i < n; ++i) {
            x0 = std::min(x0, p[i].x);
            x1 = std::max(x1, p[i].x);
            y0 = std::min(y0, p[i].y);
            y1 = std::max(y1, p[i].y);
        }
        return prepare(x0, y0, x1, y1, reach);
    }
    // How far a stroke's pixels reach past its geometry's bounds: half the width
    // for lines and arcs with flat ends, rectangles and round joins; a mitred
    // corner of a polyline reaches up to the miter limit of ten half widths.
    static float strokeReach(const CanvasPen& p) { return 0.5f * p.width; }
    // Ten half widths are five widths: a pen of width 2 reaches 10 units with mitred corners but 1
    // with round joins. Too small a reach would cull corners that should show.
    static float joinedReach(const CanvasPen& p) { return p.roundJoins ? 0.5f * p.width : 5.0f * p.width; }
    // A path's bounds as its points give them.
    bool preparePath(const GdiPath& path, float reach);

    // Pens and brushes live for one call.
    GpPen* makePen(const CanvasPen& p) {
        // Stays null when creation fails, and withPen then draws nothing. The world unit makes the
        // width grow with the scale.
        GpPen* made = nullptr;
        check(gp::GdipCreatePen1(p.colour, p.width, Gdiplus::UnitWorld, &made));
        if (made && p.roundJoins) check(gp::GdipSetPenLineJoin(made, Gdiplus::LineJoinRound));
        return made;
    }
    // Returns a brush the caller must delete, or null on failure. Both kinds go back as the common
    // GpBrush type, so withBrush handles them alike.
    GpBrush* makeBrush(const CanvasBrush& b) {
        if (b.gradient) {
            Gdiplus::GpLineGradient* made = nullptr;
            const Gdiplus::PointF from = pointF(b.from), to = pointF(b.to);
            check(gp::GdipCreateLineBrush(&from, &to, b.colour, b.colour2, Gdiplus::WrapModeTileFlipXY, &made));
            return made;
        }
        Gdiplus::GpSolidFill* made = nullptr;
        check(gp::GdipCreateSolidFill(b.colour, &made));
        return made;
    }
    // The callable returns the status of its drawing call, which is recorded before the pen is
    // deleted. Without a pen it is not run, and the failure is already noted by makePen.
    template <typename Draw>
    void withPen(const CanvasPen& p, Draw draw) {
        GpPen* made = makePen(p);
        if (!made) return;
        check(draw(made));
        gp::GdipDeletePen(made);
    }
    template <typename Draw>
    void withBrush(const CanvasBrush& b, Draw draw) {
        GpBrush* made = makeBrush(b);
        if (!made) return;
        check(draw(made));
        gp::GdipDeleteBrush(made);
    }

    // A fill turned away by prepare is not counted in callCount. The cut to the clip comes after
    // that test, so it works on a rectangle known to touch the clip when culling is on.
    void fillRect(const DesignRect& r, const CanvasBrush& b) override {
        if (!prepare(r, 0.0f)) return;
        ++callCount;
        // An opaque fill of whole pixels covers each of them entirely: copying its
        // colour in is the same as laying it over, and GDI+ copies faster.
        const bool copy = !sourceCopy && halfPixelOffset && (b.colour >> 24) == 0xFFu &&
                          (!b.gradient || (b.colour2 >> 24) == 0xFFu) && wholePixels(toDevice(r));
        const DesignRect f = b.gradient ? r : cutToClip(r);
        // The mode is changed only when the caller had source-over in force, so setting
        // source-over afterwards returns to the earlier state.
        if (copy) check(gp::GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceCopy));
        withBrush(b, [&](GpBrush* br) { return gp::GdipFillRectangle(graphics, br, f.x, f.y, f.width, f.height); });
        if (copy) check(gp::GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceOver));
    }
    // A rectangle reaching past a clip of whole pixels, cut to the box of its parts
    // within the clip: GDI+ spends on every pixel of a fill, clipped or not, and a
    // solid colour puts the same pixels within the clip. (A gradient's colours
    // shift by a step or two with the rectangle they fill, so it is left whole.)
    // A cut lying within one clip rectangle lifts the clip.
    DesignRect cutToClip(const DesignRect& r) {
        // The cut needs the exact pixel clip, so it is left out when that is unknown, narrowed or
        // under a saved state. With the clip already lifted the rectangle lies within one clip
        // part and there is nothing to cut.
        if (!culling || clipLifted || !clipRegion || narrowed || !savedStates.empty() || !halfPixelOffset) return r;
        const DesignRect d = toDevice(r);
        const float dx1 = d.x + d.width, dy1 = d.y + d.height;
        // An x1 below x0 means that no part has been found yet; the first overlapping part
        // replaces all four values.
        float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        for (const DesignRect& c : clipDevice) {
            const float cx0 = std::max(d.x, c.x), cy0 = std::max(d.y, c.y);
            const float cx1 = std::min(dx1, c.x + c.width), cy1 = std::min(dy1, c.y + c.height);
            if (!(cx1 > cx0 && cy1 > cy0)) continue;
            if (x1 < x0) {
                x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
            } else {
                // The box spans the parts and any gap between them. Parts from 10 to 50 and from
                // 200 to 240 give 10 to 240, and the GDI+ clip still guards the gap.
                x0 = std::min(x0, cx0), y0 = std::min(y0, cy0), x1 = std::max(x1, cx1), y1 = std::max(y1, cy1);
            }
        }
        // Without a part, or with nothing to cut away, the caller's rectangle goes back untouched
        // and takes no rounding from a trip through device pixels.
        if (x1 < x0 || (x0 <= d.x && y0 <= d.y && x1 >= dx1 && y1 >= dy1)) return r;
        // Sides cut lie on the clip's pixel edges and need no room for rounding.
        prepareDevice(x0 > d.x ? x0 : x0 - 0.5f, y0 > d.y ? y0 : y0 - 0.5f, x1 < dx1 ? x1 : x1 + 0.5f,
                      y1 < dy1 ? y1 : y1 + 0.5f);
        // Cut sides are divided back into world units and the others keep their original values.
        // At scale 2, a rectangle from 0 to 100 cut to device pixels 20 to 120 becomes x 10 with
        // width 50.
        return {x0 > d.x ? x0 / scaleX : r.x, y0 > d.y ? y0 / scaleY : r.y,
                (x1 < dx1 ? x1 / scaleX : r.x + r.width) - (x0 > d.x ? x0 / scaleX : r.x),
                (y1 < dy1 ? y1 / scaleY : r.y + r.height) - (y0 > d.y ? y0 / scaleY : r.y)};
    }
    // The outline is centred on the rectangle's edges, so half the pen width is added before
    // culling; a frame just outside the clip can still show its stroke.
    void drawRect(const DesignRect& r, const CanvasPen& p) override {
        if (!prepare(r, strokeReach(p))) return;
        ++callCount;
        withPen(p, [&](GpPen* pn) { return gp::GdipDrawRectangle(graphics, pn, r.x, r.y, r.width, r.height); });
    }
    void fillEllipse(const DesignRect& r, const CanvasBrush& b) override {
        if (!prepare(r, 0.0f)) return;
        ++callCount;
        withBrush(b, [&](GpBrush* br) { return gp::GdipFillEllipse(graphics, br, r.x, r.y, r.width, r.height); });
    }
    void drawEllipse(const DesignRect& r, const CanvasPen& p) override {
        if (!prepare(r, strokeReach(p))) return;
        ++callCount;
        withPen(p, [&](GpPen* pn) { return gp::GdipDrawEllipse(graphics, pn, r.x, r.y, r.width, r.height); });
    }
    void drawLine(float x1, float y1, float x2, float y2, const CanvasPen& p) override {
        if (!prepare(x1, y1, x2, y2, strokeReach(p))) return;
        ++callCount;
        withPen(p, [&](GpPen* pn) { return gp::GdipDrawLine(graphics, pn, x1, y1, x2, y2); });
    }
    void drawLines(const DesignPoint* points, int32_t count, const CanvasPen& p) override {
        if (!prepare(points, count, joinedReach(p))) return;
        ++callCount;
        // Fewer than two points make no line. The call has been counted by then, though nothing
        // reaches GDI+.
        if (count < 2) return;
        const std::vector<Gdiplus::PointF> pts = pointsF(points, count);
        withPen(p, [&](GpPen* pn) { return gp::GdipDrawLines(graphics, pn, pts.data(), count); });
    }
    void drawArc(const DesignRect& r, float start, float sweep, const CanvasPen& p) override {
        // The test uses the box of the full ellipse whatever the sweep, so an arc may be sent to
        // GDI+ although its visible part misses the clip.
        if (!prepare(r, strokeReach(p))) return;
        ++callCount;
        withPen(p, [&](GpPen* pn) { return gp::GdipDrawArc(graphics, pn, r.x, r.y, r.width, r.height, start, sweep); });
    }
    // The alternate fill mode leaves areas open where the outline overlaps itself an even number
    // of times. Fewer than three points fill nothing.
    void fillPolygon(const DesignPoint* points, int32_t count, const CanvasBrush& b) override {
        if (!prepare(points, count, 0.0f)) return;
        ++callCount;
        if (count < 3) return;
        const std::vector<Gdiplus::PointF> pts = pointsF(points, count);
        withBrush(b, [&](GpBrush* br) {
            return gp::GdipFillPolygon(graphics, br, pts.data(), count, Gdiplus::FillModeAlternate);
        });
    }
    void drawPolygon(const DesignPoint* points, int32_t count, const CanvasPen& p) override {
        if (!prepare(points, count, joinedReach(p))) return;
        ++callCount;
        if (count < 2) return;
        const std::vector<Gdiplus::PointF> pts = pointsF(points, count);
        withPen(p, [&](GpPen* pn) { return gp::GdipDrawPolygon(graphics, pn, pts.data(), count); });
    }
    // The cast expects a path made by this kind of canvas. A path whose creation failed is counted
    // but not drawn.
    void fillPath(CanvasPath& path, const CanvasBrush& b) override {
        if (!preparePath(static_cast<GdiPath&>(path), 0.0f)) return;
        ++callCount;
        GpPath* native = static_cast<GdiPath&>(path).path;
        if (!native) return;
        withBrush(b, [&](GpBrush* br) { return gp::GdipFillPath(graphics, br, native); });
    }
    void drawPath(CanvasPath& path, const CanvasPen& p) override {
        if (!preparePath(static_cast<GdiPath&>(path), joinedReach(p))) return;
        ++callCount;
        GpPath* native = static_cast<GdiPath&>(path).path;
        if (!native) return;
        withPen(p, [&](GpPen* pn) { return gp::GdipDrawPath(graphics, pn, native); });
    }
    void drawString(const std::wstring& text, const CanvasFont& font, const DesignRect& r, const CanvasFormat& format,
                    uint32_t colour) override {
        // Texts are counted before any culling, unlike shapes, so a text outside the clip still
        // adds to calls().
        ++callCount;
        if (text.empty()) return;
        // The extra measuring is done only while a list is attached. Half a unit of excess is
        // allowed for, and the test comes before culling, so clipped texts are reported too.
        if (cutTexts && measureString(text, font, r, format).width > r.width + 0.5f) cutTexts->push_back(text);
        const GdiFont& gdiFont = static_cast<const GdiFont&>(font);
        const GdiFormat& gdiFormat = static_cast<const GdiFormat&>(format);
        if (const TextPicture* picture = textPicture(text, gdiFont, r, gdiFormat, colour)) {
            drawTextPicture(*picture);
            return;
        }
        // The straight route culls by the layout rectangle, while a picture is culled by the box
        // of its ink.
        if (!prepare(r, 0.0f)) return;
        const Gdiplus::RectF layout(r.x, r.y, r.width, r.height);
        withBrush(solidBrush(colour), [&](GpBrush* br) {
            return gp::GdipDrawString(graphics, text.c_str(), static_cast<INT>(text.size()), gdiFont.font, &layout,
                                      gdiFormat.format, br);
        });
    }

    // Anti-aliased text costs GDI+ much more than copying its pixels, and most
    // texts are drawn again and again unchanged: each is drawn once into a
    // picture at its window pixels, kept with its font, and copied from then on.
    // Only its ink is kept, so a text wholly outside the clip costs nothing. Null
    // when the text is drawn straight (a transform beyond scaling, source-copy
    // compositing, other quality settings, a very large text or no memory).
    const TextPicture* textPicture(const std::wstring& text, const GdiFont& font, const DesignRect& r,
                                   const GdiFormat& format, uint32_t colour) {
        if (translated || sourceCopy || !halfPixelOffset || !textAntiAlias || text.size() > 256) return nullptr;
        const float dx = r.x * scaleX, dy = r.y * scaleY, dw = r.width * scaleX, dh = r.height * scaleY;
        // Written as a negated test so that NaN or an empty rectangle also takes the straight
        // route. A rectangle of 200 by 18 at scale 2 covers 14400 pixels and is kept as a picture.
        if (!(std::fabs(dx) < 1e5f && std::fabs(dy) < 1e5f && dw > 0.0f && dh > 0.0f && dw * dh < 262144.0f))
            return nullptr;
        // The scale belongs in the key beside the device rectangle: {10, 10, 50, 20} at scale 2
        // and {20, 20, 100, 40} at scale 1 cover the same pixels, but the first has glyphs twice
        // as large.
        TextPictureKey key{text, colour, &format, dx, dy, dw, dh, scaleX, scaleY};
        auto found = font.pictures.find(key);
        if (found == font.pictures.end()) {
            TextPicture made;
            if (!renderTextPicture(text, font, r, format, colour, made)) return nullptr;
            const int64_t pixels = static_cast<int64_t>(made.width) * made.height;
            // Room is made before the new picture goes in, oldest use first. The test for an empty
            // map ends the loop even when the new picture alone is over the pixel limit.
            while (!font.pictures.empty() && (font.pictures.size() >= 320 || font.picturePixels + pixels > (1 << 19))) {
                auto oldest = font.pictures.begin();
                for (auto it = font.pictures.begin(); it != font.pictures.end(); ++it)
                    if (it->second.used < oldest->second.used) oldest = it;
                // The pixel total is lowered and the bitmap disposed of while the entry still
                // exists; erasing it frees neither.
                font.picturePixels -= static_cast<int64_t>(oldest->second.width) * oldest->second.height;
                if (oldest->second.bitmap) gp::GdipDisposeImage(oldest->second.bitmap);
                font.pictures.erase(oldest);
            }
            font.picturePixels += pixels;
            found = font.pictures.emplace(std::move(key), made).first;
        }
        // New and found pictures are both stamped, so a fresh one is not the next to be evicted.
        found->second.used = ++font.pictureClock;
        // The pointer holds until the entry is evicted or the font is deleted; drawString uses it
        // at once and does not keep it.
        return &found->second;
    }

    // Draws the text as this canvas would, on a transparent bitmap covering its
    // rectangle's window pixels, and keeps the part holding ink.
    bool renderTextPicture(const std::wstring& text, const GdiFont& font, const DesignRect& r, const GdiFormat& format,
                           uint32_t colour, TextPicture& made) {
        const float dx = r.x * scaleX, dy = r.y * scaleY;
        // Two spare pixels on each side catch smoothing that spills past the rectangle. A device
        // span from 10.4 to 40.4 gives an origin of 8 and a width of 35.
        const int32_t ox = static_cast<int32_t>(std::floor(dx)) - 2, oy = static_cast<int32_t>(std::floor(dy)) - 2;
        const int32_t w = static_cast<int32_t>(std::ceil(dx + r.width * scaleX)) + 2 - ox;
        const int32_t h = static_cast<int32_t>(std::ceil(dy + r.height * scaleY)) + 2 - oy;
        Gdiplus::GpBitmap* bitmap = nullptr;
        // Failures in here are returned and not recorded with check, because the caller can still
        // draw the text straight.
        if (gp::GdipCreateBitmapFromScan0(w, h, 0, PixelFormat32bppPARGB, nullptr, &bitmap) != Gdiplus::Ok || !bitmap)
            return false;
        GpGraphics* g = nullptr;
        GpStatus drawn = gp::GdipGetImageGraphicsContext(bitmap, &g);
        if (drawn == Gdiplus::Ok && g) {
            // Starting from full transparency lets the alpha of a pixel tell later whether the
            // text touched it.
            gp::GdipGraphicsClear(g, 0);
            gp::GdipSetSmoothingMode(g, Gdiplus::SmoothingModeAntiAlias);
            gp::GdipSetPixelOffsetMode(g, Gdiplus::PixelOffsetModeHalf);
            gp::GdipSetTextRenderingHint(g, Gdiplus::TextRenderingHintAntiAlias);
            gp::GdipScaleWorldTransform(g, scaleX, scaleY, Gdiplus::MatrixOrderPrepend);
            // The shift is appended so that it acts after the scale, in pixels; prepended, it
            // would be scaled too. At scale 2 a text at x 10 lies at window pixel 20, the origin
            // is 18, and it starts at pixel 2 of the bitmap.
            gp::GdipTranslateWorldTransform(g, static_cast<float>(-ox), static_cast<float>(-oy), Gdiplus::MatrixOrderAppend);
            Gdiplus::GpSolidFill* brush = nullptr;
            drawn = gp::GdipCreateSolidFill(colour, &brush);
            if (drawn == Gdiplus::Ok && brush) {
                const Gdiplus::RectF layout(r.x, r.y, r.width, r.height);
                drawn = gp::GdipDrawString(g, text.c_str(), static_cast<INT>(text.size()), font.font, &layout,
                                           format.format, brush);
                gp::GdipDeleteBrush(brush);
            }
            // The drawing context goes before the pixels are read, so that its drawing is finished
            // by then.
            gp::GdipDeleteGraphics(g);
        }
        // The ink's bounds.
        int32_t x0 = w, y0 = h, x1 = -1, y1 = -1;
        if (drawn == Gdiplus::Ok) {
            const Gdiplus::GpRect all(0, 0, w, h);
            Gdiplus::BitmapData data = {};
            drawn = gp::GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data);
            if (drawn == Gdiplus::Ok) {
                for (int32_t y = 0; y < h; ++y) {
                    // Rows are found through the stride, which is the distance GDI+ reports
                    // between rows and need not equal the width times four.
                    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(data.Scan0) +
                                                                        static_cast<ptrdiff_t>(y) * data.Stride);
                    for (int32_t x = 0; x < w; ++x)
                        if (row[x] >> 24) {
                            x0 = std::min(x0, x), x1 = std::max(x1, x);
                            y0 = std::min(y0, y), y1 = std::max(y1, y);
                        }
                }
                gp::GdipBitmapUnlockBits(bitmap, &data);
            }
        }
        // An error at any step from the context to the lock ends here, and the half-made bitmap is
        // not kept.
        if (drawn != Gdiplus::Ok) {
            gp::GdipDisposeImage(bitmap);
            return false;
        }
        made = TextPicture{};
        // x1 is still -1 when no pixel has alpha, as with a text of spaces. That counts as success
        // with a null bitmap, so the empty result is cached and the text is not rendered again.
        if (x1 < 0) {
            gp::GdipDisposeImage(bitmap);
            return true;
        }
        // Cropping to the ink saves cache room and gives tighter bounds for culling. If the crop
        // fails the whole bitmap is kept and the box widened to match it.
        if (x0 > 0 || y0 > 0 || x1 < w - 1 || y1 < h - 1) {
            Gdiplus::GpBitmap* ink = nullptr;
            if (gp::GdipCloneBitmapAreaI(x0, y0, x1 - x0 + 1, y1 - y0 + 1, PixelFormat32bppPARGB, bitmap, &ink) ==
                    Gdiplus::Ok &&
                ink) {
                gp::GdipDisposeImage(bitmap);
                bitmap = ink;
            } else {
                x0 = y0 = 0, x1 = w - 1, y1 = h - 1;
            }
        }
        // The window position is the bitmap's origin plus the ink's offset: an origin of 18 with
        // ink from column 3 gives x 21.
        made = {bitmap, ox + x0, oy + y0, x1 - x0 + 1, y1 - y0 + 1, 0};
        return true;
    }

    // The picture's pixels laid over the window's, one for one.
    void drawTextPicture(const TextPicture& p) {
        if (!p.bitmap) return;
        const float x0 = static_cast<float>(p.x), y0 = static_cast<float>(p.y);
        // These are finished pixels at whole positions, so no margin is added for rounding or
        // smoothing.
        if (!prepareDevice(x0, y0, x0 + static_cast<float>(p.width), y0 + static_cast<float>(p.height)))
            return;
        Gdiplus::InterpolationMode mode = Gdiplus::InterpolationModeDefault;
        check(gp::GdipGetInterpolationMode(graphics, &mode));
        // GDI+ is called directly here because resetTransform would also set scaleX and scaleY to
        // 1, and they are needed to put the scale back. With the transform gone, the integer
        // position means window pixels.
        check(gp::GdipResetWorldTransform(graphics));
        check(gp::GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeNearestNeighbor));
        check(gp::GdipDrawImageRectRectI(graphics, p.bitmap, p.x, p.y, p.width, p.height, 0, 0, p.width, p.height,
                                         Gdiplus::UnitPixel, nullptr, nullptr, nullptr));
        check(gp::GdipSetInterpolationMode(graphics, mode));
        // The scale alone rebuilds the transform, since textPicture hands out no picture under a
        // translation.
        check(gp::GdipScaleWorldTransform(graphics, scaleX, scaleY, Gdiplus::MatrixOrderPrepend));
    }
    DesignRect measureString(const std::wstring& text, const CanvasFont& font, const DesignRect& r,
                             const CanvasFormat& format) override {
        // An empty text has no size; it is answered at the rectangle's corner without asking GDI+.
        if (text.empty()) return {r.x, r.y, 0, 0};
        // Laid out without a width limit, so the result is what the text needs.
        const Gdiplus::RectF layout(r.x, r.y, 100000.0f, r.height);
        Gdiplus::RectF box;
        INT chars = 0, lines = 0;
        check(gp::GdipMeasureString(graphics, text.c_str(), static_cast<INT>(text.size()),
                                    static_cast<const GdiFont&>(font).font, &layout,
                                    static_cast<const GdiFormat&>(format).format, &box, &chars, &lines));
        return {box.X, box.Y, box.Width, box.Height};
    }
    void drawBitmap(const CanvasBitmap& bitmap, const DesignRect& d, const DesignRect& s, bool tileFlip) override {
        if (!prepare(d, 0.0f)) return;
        ++callCount;
        const GdiBitmap& b = static_cast<const GdiBitmap&>(bitmap);
        // An opaque picture copied pixel for pixel: copying it in is the same as
        // laying it over, and GDI+ copies faster.
        const bool copy = !sourceCopy && !tileFlip && !translated && onePixelForOne(d, s) && opaque(b, s);
        // The opacity test above comes last in its condition because it locks the bitmap and may
        // read each pixel of the source.
        if (copy) check(gp::GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceCopy));
        Gdiplus::GpImageAttributes* attributes = nullptr;
        // Without attributes GDI+ blends the edges of a stretched bitmap with what lies outside
        // it. If they cannot be made, the bitmap is still drawn, with null attributes.
        if (tileFlip) {
            check(gp::GdipCreateImageAttributes(&attributes));
            if (attributes)
                check(gp::GdipSetImageAttributesWrapMode(attributes, Gdiplus::WrapModeTileFlipXY, 0, FALSE));
        }
        check(gp::GdipDrawImageRectRect(graphics, b.bitmap, d.x, d.y, d.width, d.height, s.x, s.y, s.width, s.height,
                                        Gdiplus::UnitPixel, attributes, nullptr, nullptr));
        if (attributes) gp::GdipDisposeImageAttributes(attributes);
        if (copy) check(gp::GdipSetCompositingMode(graphics, Gdiplus::CompositingModeSourceOver));
    }
    // The source rectangle lands on as many whole window pixels.
    bool onePixelForOne(const DesignRect& d, const DesignRect& s) const {
        // At scale 1.5 a destination {10, 10, 40, 20} covers 60 by 30 window pixels at (15, 15),
        // so the source must be 60 by 30 as well.
        const DesignRect w = toDevice(d);
        return halfPixelOffset && wholePixels(w) && wholePixels(s) && std::fabs(w.width - s.width) < 1e-3f &&
               std::fabs(w.height - s.height) < 1e-3f;
    }
    // Every pixel of the bitmap's rectangle is opaque.
    static bool opaque(const GdiBitmap& b, const DesignRect& s) {
        const int32_t x = pixel(s.x), y = pixel(s.y), w = pixel(s.width), h = pixel(s.height);
        // A source that is empty or reaches past the bitmap counts as not opaque, which leaves it
        // to the ordinary blended drawing.
        if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > b.w || y + h > b.h) return false;
        const Gdiplus::GpRect area(x, y, w, h);
        Gdiplus::BitmapData data = {};
        if (gp::GdipBitmapLockBits(b.bitmap, &area, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &data) !=
            Gdiplus::Ok)
            return false;
        bool all = true;
        // The scan stops at the first pixel that is not fully opaque, but the bitmap is still
        // unlocked below before returning.
        for (int32_t row = 0; row < h && all; ++row) {
            const auto* p = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(data.Scan0) +
                                                              static_cast<ptrdiff_t>(row) * data.Stride);
            for (int32_t i = 0; i < w; ++i)
                if ((p[i] >> 24) != 0xFFu) {
                    all = false;
                    break;
                }
        }
        gp::GdipBitmapUnlockBits(b.bitmap, &data);
        return all;
    }

    std::unique_ptr<CanvasPath> makePath() override {
        GpPath* made = nullptr;
        check(gp::GdipCreatePath(Gdiplus::FillModeAlternate, &made));
        // A failed creation still gives a path object around a null handle; its methods then do
        // nothing in GDI+, so painters need no test.
        return std::make_unique<GdiPath>(*this, made);
    }
    CanvasFontFamily* makeFontFamily(const std::wstring& name) override {
        GpFontFamily* made = nullptr;
        // A missing family is an expected answer, not a failure of painting.
        if (gp::GdipCreateFontFamilyFromName(name.c_str(), nullptr, &made) != Gdiplus::Ok || !made) return nullptr;
        return new GdiFamily(made);
    }
    CanvasFontFamily* makeGenericSansFamily() override {
        GpFontFamily* generic = genericSans(lastStatus);
        GpFontFamily* made = nullptr;
        // The clone gives the new GdiFamily a handle it may delete while the shared family lives
        // on.
        if (generic) check(gp::GdipCloneFontFamily(generic, &made));
        return made ? new GdiFamily(made) : nullptr;
    }
    CanvasFont* makeFont(const CanvasFontFamily& family, float em, bool bold) override {
        // The font records the style it was really made with, so bold() is false after a fallback
        // to regular.
        const bool useBold = bold && family.hasBold();
        GpFont* made = nullptr;
        check(gp::GdipCreateFont(static_cast<const GdiFamily&>(family).family, em,
                                 useBold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, Gdiplus::UnitPixel,
                                 &made));
        return made ? new GdiFont(made, em, useBold) : nullptr;
    }
    CanvasFormat* makeLineFormat(int32_t alignment) override {
        GpStringFormat* generic = genericTypographic(lastStatus);
        GpStringFormat* made = nullptr;
        if (generic) check(gp::GdipCloneStringFormat(generic, &made));
        if (!made) return nullptr;
        // The setters work on the clone. An alignment outside 0 to 2 is brought to the nearest end
        // before the cast.
        check(gp::GdipSetStringFormatAlign(made, static_cast<Gdiplus::StringAlignment>(std::clamp(alignment, 0, 2))));
        check(gp::GdipSetStringFormatLineAlign(made, Gdiplus::StringAlignmentCenter));
        // This replaces the flags the generic format came with rather than adding to them.
        check(gp::GdipSetStringFormatFlags(made, Gdiplus::StringFormatFlagsNoWrap));
        return new GdiFormat(made, alignment);
    }
    CanvasFormat* makeTypographicFormat() override {
        GpStringFormat* generic = genericTypographic(lastStatus);
        GpStringFormat* made = nullptr;
        if (generic) check(gp::GdipCloneStringFormat(generic, &made));
        return made ? new GdiFormat(made, 0) : nullptr;
    }
    CanvasBitmap* makeBitmap(int32_t width, int32_t height) override {
        if (width <= 0 || height <= 0) return nullptr;
        Gdiplus::GpBitmap* made = nullptr;
        check(gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppPARGB, nullptr, &made));
        return made ? new GdiBitmap(made, width, height) : nullptr;
    }
    CanvasBitmap* makeBitmapFromPixels(int32_t width, int32_t height, const uint32_t* argb) override {
        if (width <= 0 || height <= 0 || !argb) return nullptr;
        Gdiplus::GpBitmap* made = nullptr;
        // The pixels come as straight ARGB, so this format differs from makeBitmap's premultiplied
        // one; mixing the two would give wrong colours at partial alpha.
        check(gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &made));
        if (!made) return nullptr;
        const Gdiplus::GpRect all(0, 0, width, height);
        Gdiplus::BitmapData data = {};
        const GpStatus locked =
            gp::GdipBitmapLockBits(made, &all, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB, &data);
        check(locked);
        if (locked == Gdiplus::Ok) {
            // Copied row by row because the locked rows may be longer than the width. The source
            // must hold width times height values without gaps.
            for (int32_t y = 0; y < height; ++y)
                std::memcpy(static_cast<BYTE*>(data.Scan0) + static_cast<ptrdiff_t>(y) * data.Stride,
                            argb + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
            check(gp::GdipBitmapUnlockBits(made, &data));
        }
        return new GdiBitmap(made, width, height);
    }
    std::unique_ptr<Canvas> canvasOn(CanvasBitmap& bitmap) override {
        GpGraphics* made = nullptr;
        check(gp::GdipGetImageGraphicsContext(static_cast<GdiBitmap&>(bitmap).bitmap, &made));
        if (!made) return nullptr;
        // The new canvas owns its graphics object and starts at scale 1 with the quality flags
        // off, whatever this canvas has set. The bitmap must outlive it.
        return std::make_unique<GdiCanvas>(made, true);
    }

    GpGraphics* graphics;
    bool ownsGraphics;
    float scaleX = 1.0f, scaleY = 1.0f;  // the world transform: the painters only scale
    bool culling = false;                 // the clip is known: clipDevice
    std::vector<DesignRect> clipDevice;   // the clip's rectangles in device pixels
    HRGN clipRegion = nullptr;            // the clip as set, when it is whole pixels
    bool clipLifted = false;              // GDI+ draws without the clip for now
    bool narrowed = false;                // intersectClipRect narrowed the clip
    bool halfPixelOffset = false;         // pixel edges lie on whole device coordinates
    bool textAntiAlias = false;           // texts are smoothed, not grid-fitted
    bool translated = false;              // the world transform holds a translation
    bool sourceCopy = false;              // source-copy compositing is in force
    // save fills this struct by position, so a new member must take the same place in both lists,
    // and restore must copy it back. Swapped flags would still compile.
    struct SavedState {
        uint32_t state;
        float scaleX, scaleY;
        bool culling, narrowed, halfPixelOffset, textAntiAlias, translated, sourceCopy;
        std::vector<DesignRect> clip;
    };
    std::vector<SavedState> savedStates;
};

bool GdiCanvas::preparePath(const GdiPath& p, float reach) {
    // No usable bounds exist for a string outline or a NaN point, so nothing is culled and the
    // clip is put back to cut whatever is drawn.
    if (p.unbounded) {
        restoreClip();
        return true;
    }
    // A path without points has nothing to show, so under a known clip it is skipped.
    if (p.empty) return !culling;
    return prepare(p.x0, p.y0, p.x1, p.y1, reach);
}

GdiPath::~GdiPath() {
    if (path) gp::GdipDeletePath(path);
}
void GdiPath::addLine(float x1, float y1, float x2, float y2) {
    include(x1, y1);
    include(x2, y2);
    if (path) canvas.check(gp::GdipAddPathLine(path, x1, y1, x2, y2));
}
void GdiPath::addBezier(DesignPoint p0, DesignPoint p1, DesignPoint p2, DesignPoint p3) {
    for (const DesignPoint& p : {p0, p1, p2, p3}) include(p.x, p.y);
    if (path) canvas.check(gp::GdipAddPathBezier(path, p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, p3.x, p3.y));
}
void GdiPath::addPolygon(const DesignPoint* points, int32_t count) {
    // Too few points add nothing to the path, so the box is left alone as well and the two stay in
    // step.
    if (!path || count < 3) return;
    for (int32_t i = 0; i < count; ++i) include(points[i].x, points[i].y);
    const std::vector<Gdiplus::PointF> pts = pointsF(points, count);
    canvas.check(gp::GdipAddPathPolygon(path, pts.data(), count));
}
void GdiPath::addLines(const DesignPoint* points, int32_t count) {
    if (!path || count < 2) return;
    for (int32_t i = 0; i < count; ++i) include(points[i].x, points[i].y);
    const std::vector<Gdiplus::PointF> pts = pointsF(points, count);
    canvas.check(gp::GdipAddPathLine2(path, pts.data(), count));
}
void GdiPath::addEllipse(const DesignRect& b) {
    // Two opposite corners are enough for the box, and include sorts them, so a negative width or
    // height works too.
    include(b.x, b.y);
    include(b.x + b.width, b.y + b.height);
    if (path) canvas.check(gp::GdipAddPathEllipse(path, b.x, b.y, b.width, b.height));
}
void GdiPath::addString(const std::wstring& text, const CanvasFontFamily& family, bool bold, float em,
                        DesignPoint origin, const CanvasFormat& format) {
    if (!path || text.empty()) return;
    // The extent of the glyphs is not known without asking GDI+, so the path stops being culled
    // from here on.
    unbounded = true;
    // A layout of zero width and height sets no limit, so the outline is neither wrapped nor cut.
    const Gdiplus::RectF layout(origin.x, origin.y, 0.0f, 0.0f);
    canvas.check(gp::GdipAddPathString(path, text.c_str(), static_cast<INT>(text.size()),
                                       static_cast<const GdiFamily&>(family).family,
                                       bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular, em, &layout,
                                       static_cast<const GdiFormat&>(format).format));
}
void GdiPath::closeFigure() {
    if (path) canvas.check(gp::GdipClosePathFigure(path));
}
void GdiPath::startFigure() {
    if (path) canvas.check(gp::GdipStartPathFigure(path));
}
DesignRect GdiPath::bounds() {
    Gdiplus::RectF box;
    // The null matrix and null pen ask for bounds in the path's own coordinates and without stroke
    // width. A null path leaves the box at zero.
    if (path) canvas.check(gp::GdipGetPathWorldBounds(path, &box, nullptr, nullptr));
    return {box.X, box.Y, box.Width, box.Height};
}
void GdiPath::transform(float m11, float m12, float m21, float m22, float dx, float dy) {
    if (!path) return;
    if (!empty) {
        // The box of the mapped corners holds the mapped points.
        const float xs[2] = {x0, x1}, ys[2] = {y0, y1};
        // The old corners have been copied above, since the first include after this overwrites
        // the box. Mapping (x, y) to (30 - y, x) turns a box from (0, 0) to (10, 20) into one from
        // (10, 0) to (30, 10).
        empty = true;
        for (float x : xs)
            for (float y : ys) include(m11 * x + m21 * y + dx, m12 * x + m22 * y + dy);
    }
    Gdiplus::GpMatrix* matrix = nullptr;
    canvas.check(gp::GdipCreateMatrix2(m11, m12, m21, m22, dx, dy, &matrix));
    if (!matrix) return;
    canvas.check(gp::GdipTransformPath(path, matrix));
    gp::GdipDeleteMatrix(matrix);
}

}  // namespace

// The canvas borrows the graphics object and puts the clip back in its destructor, so it must be
// destroyed before that object.
std::unique_ptr<Canvas> makeGdiplusCanvas(Gdiplus::Graphics& graphics) {
    return std::make_unique<GdiCanvas>(nativeOf(graphics), false);
}
