// The graphics wrapper every painter draws through: primitives in design units,
// pens and brushes made and freed per call, the last non-zero status kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panel/panel_controls.h"

namespace Gdiplus {
class Graphics;
}

// A pen: ARGB colour, width in world units, round line joins when asked.
struct CanvasPen {
    uint32_t colour = 0xFF000000u;
    float width = 1.0f;
    bool roundJoins = false;
};

// A brush: a solid colour, or a linear gradient from `from` (colour) to `to`
// (colour2) that mirrors itself beyond its ends.
struct CanvasBrush {
    uint32_t colour = 0xFF000000u;
    uint32_t colour2 = 0xFF000000u;
    bool gradient = false;
    DesignPoint from, to;
};

inline CanvasBrush solidBrush(uint32_t colour) { return {colour, colour, false, {}, {}}; }
inline CanvasBrush gradientBrush(DesignPoint from, DesignPoint to, uint32_t colourFrom, uint32_t colourTo) {
    return {colourFrom, colourTo, true, from, to};
}
inline CanvasPen pen(uint32_t colour, float width, bool roundJoins = false) { return {colour, width, roundJoins}; }

// Interpolation modes, numbered as GDI+ numbers them.
constexpr int32_t kInterpolationDefault = 0;
constexpr int32_t kInterpolationNearest = 5;
constexpr int32_t kInterpolationHighQualityBilinear = 6;

// Long-lived drawing resources. They are made by a canvas, may be kept between
// paints and used by any canvas of the same kind, and are freed by delete.
class CanvasFontFamily {
public:
    virtual ~CanvasFontFamily() = default;
    virtual bool hasBold() const = 0;
    virtual std::wstring name() const = 0;
};

class CanvasFont {
public:
    virtual ~CanvasFont() = default;
    virtual float emSize() const = 0;
    virtual bool bold() const = 0;
};

// A string format: horizontal alignment 0 near, 1 centre, 2 far.
class CanvasFormat {
public:
    virtual ~CanvasFormat() = default;
    virtual int32_t alignment() const = 0;
};

// A 32-bit bitmap with premultiplied alpha, in pixels.
class CanvasBitmap {
public:
    virtual ~CanvasBitmap() = default;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
};

// A path of figures in world units. Made by Canvas::makePath and freed when the
// owning pointer goes, before the canvas does.
class CanvasPath {
public:
    virtual ~CanvasPath() = default;
    virtual void addLine(float x1, float y1, float x2, float y2) = 0;
    // One cubic Bezier from p0 through control points p1, p2 to p3.
    virtual void addBezier(DesignPoint p0, DesignPoint p1, DesignPoint p2, DesignPoint p3) = 0;
    // A closed polygon as its own figure.
    virtual void addPolygon(const DesignPoint* points, int32_t count) = 0;
    // An open run of lines joined to the current figure.
    virtual void addLines(const DesignPoint* points, int32_t count) = 0;
    virtual void addEllipse(const DesignRect& box) = 0;
    // The outline of a string, em size in world units, top-left at origin.
    virtual void addString(const std::wstring& text, const CanvasFontFamily& family, bool bold, float em,
                           DesignPoint origin, const CanvasFormat& format) = 0;
    virtual void closeFigure() = 0;
    virtual void startFigure() = 0;
    // Bounds of the figures (no pen).
    virtual DesignRect bounds() = 0;
    // Maps every point (x, y) to (m11 x + m21 y + dx, m12 x + m22 y + dy).
    virtual void transform(float m11, float m12, float m21, float m22, float dx, float dy) = 0;
};

// The graphics wrapper. Coordinates are world units: design units once the
// world transform scales by the UI scale. A failing call stores its status
// (the last non-zero one is kept) and drawing goes on; nothing throws.
class Canvas {
public:
    virtual ~Canvas() = default;

    // ---- state of the last calls -----------------------------------------------
    int32_t status() const { return lastStatus; }
    void clearStatus() { lastStatus = 0; }
    // Drawing calls made through this canvas: the primitives that put pixels
    // (fills, strokes, texts, bitmaps); set-up, clip and resource calls are not counted.
    uint64_t calls() const { return callCount; }

    // ---- quality, transform, clip, compositing -----------------------------------
    virtual void setSmoothingAntiAlias() = 0;
    virtual void setPixelOffsetHalf() = 0;
    virtual void setTextAntiAlias() = 0;
    // Prepends a scale to the world transform.
    virtual void scaleTransform(float sx, float sy) = 0;
    // Prepends a translation (world units) to the world transform.
    virtual void translateTransform(float dx, float dy) = 0;
    virtual void resetTransform() = 0;
    virtual int32_t interpolation() = 0;
    virtual void setInterpolation(int32_t mode) = 0;
    // Source-copy compositing when true, source-over otherwise.
    virtual void setCompositingCopy(bool copy) = 0;
    // Replaces the clip by the union of the rectangles (world units); an empty
    // list clips everything away.
    virtual void setClipRects(const std::vector<DesignRect>& rects) = 0;
    // Narrows the clip to the rectangle.
    virtual void intersectClipRect(const DesignRect& rect) = 0;
    virtual void resetClip() = 0;
    // Saves transform, clip and quality; restore(saved) brings them back.
    virtual uint32_t save() = 0;
    virtual void restore(uint32_t saved) = 0;

    // ---- primitives ------------------------------------------------------------------
    virtual void fillRect(const DesignRect& rect, const CanvasBrush& brush) = 0;
    virtual void drawRect(const DesignRect& rect, const CanvasPen& pen) = 0;
    virtual void fillEllipse(const DesignRect& box, const CanvasBrush& brush) = 0;
    virtual void drawEllipse(const DesignRect& box, const CanvasPen& pen) = 0;
    virtual void drawLine(float x1, float y1, float x2, float y2, const CanvasPen& pen) = 0;
    // An open polyline.
    virtual void drawLines(const DesignPoint* points, int32_t count, const CanvasPen& pen) = 0;
    // Angles in degrees, clockwise from the positive x axis.
    virtual void drawArc(const DesignRect& box, float startAngle, float sweepAngle, const CanvasPen& pen) = 0;
    virtual void fillPolygon(const DesignPoint* points, int32_t count, const CanvasBrush& brush) = 0;
    virtual void drawPolygon(const DesignPoint* points, int32_t count, const CanvasPen& pen) = 0;
    virtual void fillPath(CanvasPath& path, const CanvasBrush& brush) = 0;
    virtual void drawPath(CanvasPath& path, const CanvasPen& pen) = 0;
    // One line of text in the rectangle, vertically centred by the format.
    virtual void drawString(const std::wstring& text, const CanvasFont& font, const DesignRect& rect,
                            const CanvasFormat& format, uint32_t colour) = 0;
    // The rectangle the text needs when laid out in `rect`.
    virtual DesignRect measureString(const std::wstring& text, const CanvasFont& font, const DesignRect& rect,
                                     const CanvasFormat& format) = 0;
    // Draws the source pixels of the bitmap into dest (world units); tileFlip
    // mirrors the edge pixels instead of fading them when stretched.
    virtual void drawBitmap(const CanvasBitmap& bitmap, const DesignRect& dest, const DesignRect& source,
                            bool tileFlip) = 0;

    // ---- resources ---------------------------------------------------------------------
    virtual std::unique_ptr<CanvasPath> makePath() = 0;
    // Null when the family is not installed.
    virtual CanvasFontFamily* makeFontFamily(const std::wstring& name) = 0;
    // A copy of the process-wide generic sans-serif family.
    virtual CanvasFontFamily* makeGenericSansFamily() = 0;
    // Em size in pixels of the world (so it scales with the transform); bold
    // falls back to regular when the family has none.
    virtual CanvasFont* makeFont(const CanvasFontFamily& family, float em, bool bold) = 0;
    // A copy of the generic typographic format with the horizontal alignment,
    // vertical centring and no wrapping.
    virtual CanvasFormat* makeLineFormat(int32_t alignment) = 0;
    // A plain copy of the generic typographic format.
    virtual CanvasFormat* makeTypographicFormat() = 0;
    // A blank bitmap of premultiplied ARGB pixels; null when it cannot be made.
    virtual CanvasBitmap* makeBitmap(int32_t width, int32_t height) = 0;
    // A bitmap holding these straight ARGB pixels, row by row; null on failure.
    virtual CanvasBitmap* makeBitmapFromPixels(int32_t width, int32_t height, const uint32_t* argb) = 0;
    // A canvas drawing into the bitmap (made by this kind of canvas); null on failure.
    virtual std::unique_ptr<Canvas> canvasOn(CanvasBitmap& bitmap) = 0;

    // When set, every drawn text that measures wider than its rectangle is
    // appended (the snapshot tool reports them).
    std::vector<std::wstring>* cutTexts = nullptr;

protected:
    void note(int32_t status) {
        if (status != 0) lastStatus = status;
    }
    int32_t lastStatus = 0;
    uint64_t callCount = 0;
};

// A canvas over a GDI+ graphics object (Windows builds only). It never takes
// ownership of the graphics object.
std::unique_ptr<Canvas> makeGdiplusCanvas(Gdiplus::Graphics& graphics);

// Sets the painting quality (anti-aliased shapes, half-pixel offset, anti-aliased
// text without grid fitting) and prepends the UI scale to the world transform.
void setupGraphics(Canvas& canvas);
