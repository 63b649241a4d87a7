// A canvas that records every primitive instead of drawing it: geometry in world
// units, colours, texts, fonts and the clip, and counts the objects made and freed.
// The native builds paint into it, and the tests read what was painted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panel/draw/canvas.h"

enum class CanvasOp : int32_t {
    FillRect,
    DrawRect,
    FillEllipse,
    DrawEllipse,
    Line,
    Lines,
    Arc,
    FillPolygon,
    DrawPolygon,
    FillPath,
    DrawPath,
    Text,
    Bitmap,
};

// One recorded primitive. For paths, `points` holds every point of every figure
// (Bezier control points included) and `figures` their counts.
struct CanvasRecord {
    CanvasOp op = CanvasOp::FillRect;
    DesignRect rect;  // the rectangle, box, text rectangle or bitmap destination
    std::vector<DesignPoint> points;
    std::vector<int32_t> figures;
    CanvasBrush brush;  // fills; a text's colour is brush.colour
    CanvasPen pen;
    float startAngle = 0.0f, sweepAngle = 0.0f;
    std::wstring text, family;
    float em = 0.0f;
    bool bold = false;
    int32_t alignment = 0;
    bool clipped = false;  // a clip is in force: `clip` is its union
    std::vector<DesignRect> clip;
    float scale = 1.0f;         // the world transform's x scale
    bool intoBitmap = false;    // drawn by a canvas on a bitmap
    bool sourceCopy = false;    // source-copy compositing in force
    int32_t bitmapWidth = 0, bitmapHeight = 0;
    DesignRect source;          // a bitmap's source rectangle
    bool tileFlip = false;
};

// Objects made and freed through recorders; shared by a recorder and the
// canvases it makes on bitmaps.
struct CanvasCounts {
    int64_t pensMade = 0, pensFreed = 0;
    int64_t brushesMade = 0, brushesFreed = 0;
    int64_t pathsMade = 0, pathsFreed = 0;
    int64_t bitmapsMade = 0, fontsMade = 0, formatsMade = 0, familiesMade = 0;
};

class CanvasRecorder final : public Canvas {
public:
    // keep false: count calls and objects only, record nothing (the native
    // windows' paints).
    explicit CanvasRecorder(bool keep = true);
    ~CanvasRecorder() override;

    std::vector<CanvasRecord> records;
    bool keep = true;
    std::shared_ptr<CanvasCounts> counts;
    // Test switches: bitmaps cannot be made; every call fails with this status.
    bool failBitmaps = false;
    int32_t failWith = 0;
    // Installed font families; empty: every name exists.
    std::vector<std::wstring> installedFamilies;
    bool familiesHaveBold = true;

    // What the recorder shows now.
    float scale() const { return scaleX; }
    bool clipped() const { return clipOn; }
    const std::vector<DesignRect>& clip() const { return clipList; }
    bool sourceCopy() const { return copyMode; }

    void setSmoothingAntiAlias() override;
    void setPixelOffsetHalf() override;
    void setTextAntiAlias() override;
    void scaleTransform(float sx, float sy) override;
    void translateTransform(float dx, float dy) override;
    void resetTransform() override;
    int32_t interpolation() override;
    void setInterpolation(int32_t mode) override;
    void setCompositingCopy(bool copy) override;
    void setClipRects(const std::vector<DesignRect>& rects) override;
    void intersectClipRect(const DesignRect& rect) override;
    void resetClip() override;
    uint32_t save() override;
    void restore(uint32_t saved) override;

    void fillRect(const DesignRect& rect, const CanvasBrush& brush) override;
    void drawRect(const DesignRect& rect, const CanvasPen& pen) override;
    void fillEllipse(const DesignRect& box, const CanvasBrush& brush) override;
    void drawEllipse(const DesignRect& box, const CanvasPen& pen) override;
    void drawLine(float x1, float y1, float x2, float y2, const CanvasPen& pen) override;
    void drawLines(const DesignPoint* points, int32_t count, const CanvasPen& pen) override;
    void drawArc(const DesignRect& box, float startAngle, float sweepAngle, const CanvasPen& pen) override;
    void fillPolygon(const DesignPoint* points, int32_t count, const CanvasBrush& brush) override;
    void drawPolygon(const DesignPoint* points, int32_t count, const CanvasPen& pen) override;
    void fillPath(CanvasPath& path, const CanvasBrush& brush) override;
    void drawPath(CanvasPath& path, const CanvasPen& pen) override;
    void drawString(const std::wstring& text, const CanvasFont& font, const DesignRect& rect,
                    const CanvasFormat& format, uint32_t colour) override;
    DesignRect measureString(const std::wstring& text, const CanvasFont& font, const DesignRect& rect,
                             const CanvasFormat& format) override;
    void drawBitmap(const CanvasBitmap& bitmap, const DesignRect& dest, const DesignRect& source,
                    bool tileFlip) override;

    std::unique_ptr<CanvasPath> makePath() override;
    CanvasFontFamily* makeFontFamily(const std::wstring& name) override;
    CanvasFontFamily* makeGenericSansFamily() override;
    CanvasFont* makeFont(const CanvasFontFamily& family, float em, bool bold) override;
    CanvasFormat* makeLineFormat(int32_t alignment) override;
    CanvasFormat* makeTypographicFormat() override;
    CanvasBitmap* makeBitmap(int32_t width, int32_t height) override;
    CanvasBitmap* makeBitmapFromPixels(int32_t width, int32_t height, const uint32_t* argb) override;
    std::unique_ptr<Canvas> canvasOn(CanvasBitmap& bitmap) override;

    // Records of one kind, in order.
    std::vector<const CanvasRecord*> ofKind(CanvasOp op) const;
    // Texts drawn, in order.
    std::vector<std::wstring> texts() const;
    // The first text record with exactly this text, null when none.
    const CanvasRecord* findText(const std::wstring& text) const;
    void clear() { records.clear(); }

private:
    CanvasRecord& add(CanvasOp op);
    void usePen();
    void useBrush();
    CanvasRecorder* root = this;  // where a bitmap canvas records
    bool onBitmap = false;
    float scaleX = 1.0f, scaleY = 1.0f;
    bool clipOn = false;
    std::vector<DesignRect> clipList;
    bool copyMode = false;
    int32_t interpolationMode = kInterpolationDefault;
    struct Saved {
        float sx, sy;
        bool clipOn;
        std::vector<DesignRect> clip;
        bool copyMode;
        int32_t interpolation;
    };
    std::vector<Saved> savedStates;
};

// Recorder resources still alive in the process (fonts, families, formats and
// bitmaps made by recorders and not yet deleted).
int64_t recorderResourcesAlive();

// A recorded text's em size is that of its font; widths of texts are estimated
// at this many em per character (bold a little wider).
constexpr float kRecorderCharWidth = 0.55f;
