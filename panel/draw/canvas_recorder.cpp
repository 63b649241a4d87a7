// The recording canvas: keeps every primitive as a plain record and counts pens,
// brushes, paths and the long-lived resources, so tests see what a paint drew.
#include "panel/draw/canvas_recorder.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Draw calls go through add, which stamps a record with the canvas's current scale, clip and
// compositing state, and the caller then fills in the geometry and paint. A canvas made by
// canvasOn keeps its own transform and clip but writes into the root recorder's list and shares
// its counts. Paths collect points grouped into figures, and fillPath and drawPath copy them into
// the record. Fonts, families, formats and bitmaps each carry a counter member, so a process-wide
// total shows which are not yet deleted. Text widths come from a fixed width per character, so
// results do not depend on installed fonts.
std::atomic<int64_t> aliveResources{0};

// Held as a member, it ties the count to its owner's lifetime. The copy constructor counts too,
// because a copied owner is destroyed separately and would otherwise take the total below the true
// number.
struct Alive {
    Alive() { ++aliveResources; }
    Alive(const Alive&) { ++aliveResources; }
    ~Alive() { --aliveResources; }
};

class RecorderFamily final : public CanvasFontFamily {
public:
    RecorderFamily(std::wstring n, bool b) : familyName(std::move(n)), bold(b) {}
    bool hasBold() const override { return bold; }
    std::wstring name() const override { return familyName; }
    std::wstring familyName;
    bool bold;
    Alive alive;
};

class RecorderFont final : public CanvasFont {
public:
    RecorderFont(std::wstring f, float e, bool b) : family(std::move(f)), em(e), isBold(b) {}
    float emSize() const override { return em; }
    bool bold() const override { return isBold; }
    std::wstring family;
    float em;
    bool isBold;
    Alive alive;
};

class RecorderFormat final : public CanvasFormat {
public:
    explicit RecorderFormat(int32_t a) : align(a) {}
    int32_t alignment() const override { return align; }
    int32_t align;
    Alive alive;
};

class RecorderBitmap final : public CanvasBitmap {
public:
    RecorderBitmap(int32_t w, int32_t h) : w(w), h(h) {}
    int32_t width() const override { return w; }
    int32_t height() const override { return h; }
    int32_t w, h;
    std::vector<uint32_t> pixels;
    Alive alive;
};

// Points of all figures lie in one list, and figures holds how many belong to each in turn, so the
// figure counts always add up to the number of points. Holding the counts by shared pointer lets a
// path outlive its recorder and still report its release.
class RecorderPath final : public CanvasPath {
public:
    explicit RecorderPath(std::shared_ptr<CanvasCounts> c) : counts(std::move(c)) { ++counts->pathsMade; }
    ~RecorderPath() override { ++counts->pathsFreed; }

    // Lines added one after another stay in the same figure until startFigure or closeFigure is
    // called. Two joined lines therefore give one figure of four points, with the shared joint
    // stored twice.
    void addLine(float x1, float y1, float x2, float y2) override {
        append({x1, y1});
        append({x2, y2});
    }
    void addBezier(DesignPoint p0, DesignPoint p1, DesignPoint p2, DesignPoint p3) override {
        append(p0);
        append(p1);
        append(p2);
        append(p3);
    }
    void addPolygon(const DesignPoint* p, int32_t n) override {
        // Ends any figure left open, so the polygon's points never run on from earlier lines. With
        // n at zero or below, no point is appended and no figure appears.
        startFigure();
        for (int32_t i = 0; i < n; ++i) append(p[i]);
        closeFigure();
    }
    void addLines(const DesignPoint* p, int32_t n) override {
        for (int32_t i = 0; i < n; ++i) append(p[i]);
    }
    void addEllipse(const DesignRect& b) override {
        // The ellipse is kept as the four corners of its box, which gives the right bounds but not
        // the curve itself.
        const DesignPoint corners[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height},
                                        {b.x, b.y + b.height}};
        addPolygon(corners, 4);
    }
    void addString(const std::wstring& text, const CanvasFontFamily&, bool bold, float em, DesignPoint origin,
                   const CanvasFormat&) override {
        if (text.empty()) return;
        // Stands in for the glyph outlines with one box per string. At em 20, three regular
        // characters give 20 * 0.55 * 3 = 33 wide, and bold ones 36. The box runs from 4 to 19
        // below the origin, so it is shorter than the line height measureString reports.
        const float w = em * (bold ? kRecorderCharWidth + 0.05f : kRecorderCharWidth) * static_cast<float>(text.size());
        const float top = origin.y + 0.2f * em, bottom = origin.y + 0.95f * em;
        const DesignPoint box[4] = {{origin.x, top}, {origin.x + w, top}, {origin.x + w, bottom}, {origin.x, bottom}};
        addPolygon(box, 4);
    }
    // Closing and starting a figure do the same thing here: the next append opens a new one.
    // Calling both in a row, or either on an empty path, leaves no empty figure behind.
    void closeFigure() override { open = false; }
    void startFigure() override { open = false; }
    DesignRect bounds() override {
        if (points.empty()) return {};
        // Starts from the first point rather than zero, so a path far from the origin is not
        // stretched to include it. Bezier control points take part, so the box can be larger than
        // the visible curve.
        float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
        for (const DesignPoint& p : points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    void transform(float m11, float m12, float m21, float m22, float dx, float dy) override {
        // Changes the stored points for good, so repeated calls add up. With m11 = 2, m22 = 3, dx
        // = 10 and the rest zero, the point (1, 1) becomes (12, 3). Figure counts stay valid
        // because no point is added or removed.
        for (DesignPoint& p : points) p = {m11 * p.x + m21 * p.y + dx, m12 * p.x + m22 * p.y + dy};
    }

    void append(DesignPoint p) {
        // A figure is opened only when a point arrives, which is what keeps zero-length figures
        // out and makes figures.back() valid below.
        if (!open) {
            figures.push_back(0);
            open = true;
        }
        points.push_back(p);
        ++figures.back();
    }

    std::shared_ptr<CanvasCounts> counts;
    std::vector<DesignPoint> points;
    std::vector<int32_t> figures;
    bool open = false;
};

}  // namespace

int64_t recorderResourcesAlive() { return aliveResources.load(); }

CanvasRecorder::CanvasRecorder(bool keepRecords) : keep(keepRecords), counts(std::make_shared<CanvasCounts>()) {}

CanvasRecorder::~CanvasRecorder() = default;

// The returned reference is good only until the next add, since growing the list may move the
// records. Callers fill it in at once.
CanvasRecord& CanvasRecorder::add(CanvasOp op) {
    note(failWith);
    ++callCount;
    static CanvasRecord discarded;
    if (!root->keep) {
        // Without record keeping, callers still get something to write to. It is cleared each time
        // so that no data from an earlier call stays in it.
        discarded = CanvasRecord();
        return discarded;
    }
    root->records.emplace_back();
    CanvasRecord& r = root->records.back();
    r.op = op;
    // State is taken from this canvas, although the record goes to root: a bitmap canvas has its
    // own scale and clip.
    r.clipped = clipOn;
    if (clipOn) r.clip = clipList;
    r.scale = scaleX;
    r.intoBitmap = onBitmap;
    r.sourceCopy = copyMode;
    return r;
}

// A pen lives only for one draw call, so both counts rise together and stay equal.
void CanvasRecorder::usePen() {
    ++counts->pensMade;
    ++counts->pensFreed;
}

void CanvasRecorder::useBrush() {
    ++counts->brushesMade;
    ++counts->brushesFreed;
}

void CanvasRecorder::setSmoothingAntiAlias() { note(failWith); }
void CanvasRecorder::setPixelOffsetHalf() { note(failWith); }
void CanvasRecorder::setTextAntiAlias() { note(failWith); }

void CanvasRecorder::scaleTransform(float sx, float sy) {
    note(failWith);
    // Scales multiply: 1.5 followed by 2 gives 3. Only scaleX reaches the records; scaleY is kept
    // for save and restore.
    scaleX *= sx;
    scaleY *= sy;
}

// Records keep world units, so a translation changes nothing recorded.
void CanvasRecorder::translateTransform(float, float) { note(failWith); }

void CanvasRecorder::resetTransform() {
    note(failWith);
    scaleX = scaleY = 1.0f;
}

int32_t CanvasRecorder::interpolation() {
    note(failWith);
    return interpolationMode;
}

void CanvasRecorder::setInterpolation(int32_t mode) {
    note(failWith);
    interpolationMode = mode;
}

void CanvasRecorder::setCompositingCopy(bool copy) {
    note(failWith);
    copyMode = copy;
}

// The recorder keeps clip rectangles in design units (world units at the
// current transform); a clip set at another scale is rescaled when restored.
void CanvasRecorder::setClipRects(const std::vector<DesignRect>& rects) {
    note(failWith);
    // Set even for an empty list, which means that a clip is in force and lets nothing through.
    // That differs from resetClip, where clipOn is false and nothing is clipped.
    clipOn = true;
    clipList = rects;
}

void CanvasRecorder::intersectClipRect(const DesignRect& r) {
    note(failWith);
    // With no clip in force the whole plane is visible, so the intersection is the new rectangle
    // itself.
    if (!clipOn) {
        clipOn = true;
        clipList = {r};
        return;
    }
    std::vector<DesignRect> narrowed;
    for (const DesignRect& c : clipList) {
        const float x0 = std::max(c.x, r.x), y0 = std::max(c.y, r.y);
        const float x1 = std::min(c.x + c.width, r.x + r.width), y1 = std::min(c.y + c.height, r.y + r.height);
        // Strict comparisons drop pieces that merely touch at an edge. {0, 0, 10, 10} cut by {5,
        // 5, 10, 10} leaves {5, 5, 5, 5}. If every piece drops out, the list is empty and clipOn
        // stays true.
        if (x1 > x0 && y1 > y0) narrowed.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    clipList = narrowed;
}

void CanvasRecorder::resetClip() {
    note(failWith);
    clipOn = false;
    clipList.clear();
}

uint32_t CanvasRecorder::save() {
    note(failWith);
    savedStates.push_back({scaleX, scaleY, clipOn, clipList, copyMode, interpolationMode});
    // The token is the stack depth after the push, so the first is 1 and 0 never names a saved
    // state.
    return static_cast<uint32_t>(savedStates.size());
}

void CanvasRecorder::restore(uint32_t saved) {
    note(failWith);
    // Zero and tokens above the present depth are ignored, such as one already restored with
    // nothing saved since.
    if (saved == 0 || saved > savedStates.size()) return;
    // Copied before the resize, which destroys the entry. Restoring token 1 of three also throws
    // away states 2 and 3, so nested saves need not be undone one by one.
    const Saved s = savedStates[saved - 1];
    savedStates.resize(saved - 1);
    scaleX = s.sx;
    scaleY = s.sy;
    clipOn = s.clipOn;
    clipList = s.clip;
    copyMode = s.copyMode;
    interpolationMode = s.interpolation;
}

void CanvasRecorder::fillRect(const DesignRect& rect, const CanvasBrush& brush) {
    useBrush();
    CanvasRecord& r = add(CanvasOp::FillRect);
    r.rect = rect;
    r.brush = brush;
}

void CanvasRecorder::drawRect(const DesignRect& rect, const CanvasPen& p) {
    usePen();
    CanvasRecord& r = add(CanvasOp::DrawRect);
    r.rect = rect;
    r.pen = p;
}

void CanvasRecorder::fillEllipse(const DesignRect& box, const CanvasBrush& brush) {
    useBrush();
    CanvasRecord& r = add(CanvasOp::FillEllipse);
    r.rect = box;
    r.brush = brush;
}

void CanvasRecorder::drawEllipse(const DesignRect& box, const CanvasPen& p) {
    usePen();
    CanvasRecord& r = add(CanvasOp::DrawEllipse);
    r.rect = box;
    r.pen = p;
}

void CanvasRecorder::drawLine(float x1, float y1, float x2, float y2, const CanvasPen& p) {
    usePen();
    CanvasRecord& r = add(CanvasOp::Line);
    // Returns before the point list is built, to spare an allocation whose result would be
    // discarded. The brush, pen and call counts have been updated by then.
    if (!root->keep) return;
    r.points = {{x1, y1}, {x2, y2}};
    r.pen = p;
}

void CanvasRecorder::drawLines(const DesignPoint* points, int32_t count, const CanvasPen& p) {
    usePen();
    CanvasRecord& r = add(CanvasOp::Lines);
    if (!root->keep) return;
    // A negative count is taken as zero; otherwise the end pointer would lie before the start.
    r.points.assign(points, points + std::max(count, 0));
    r.pen = p;
}

void CanvasRecorder::drawArc(const DesignRect& box, float startAngle, float sweepAngle, const CanvasPen& p) {
    usePen();
    CanvasRecord& r = add(CanvasOp::Arc);
    r.rect = box;
    r.startAngle = startAngle;
    r.sweepAngle = sweepAngle;
    r.pen = p;
}

void CanvasRecorder::fillPolygon(const DesignPoint* points, int32_t count, const CanvasBrush& brush) {
    useBrush();
    CanvasRecord& r = add(CanvasOp::FillPolygon);
    if (!root->keep) return;
    r.points.assign(points, points + std::max(count, 0));
    r.brush = brush;
}

void CanvasRecorder::drawPolygon(const DesignPoint* points, int32_t count, const CanvasPen& p) {
    usePen();
    CanvasRecord& r = add(CanvasOp::DrawPolygon);
    if (!root->keep) return;
    r.points.assign(points, points + std::max(count, 0));
    r.pen = p;
}

void CanvasRecorder::fillPath(CanvasPath& path, const CanvasBrush& brush) {
    useBrush();
    CanvasRecord& r = add(CanvasOp::FillPath);
    if (!root->keep) return;
    // The cast is unchecked, so the path must come from a recorder's makePath. Points are copied,
    // and later changes to the path do not reach the record.
    RecorderPath& p = static_cast<RecorderPath&>(path);
    r.points = p.points;
    r.figures = p.figures;
    r.brush = brush;
    r.rect = p.bounds();
}

void CanvasRecorder::drawPath(CanvasPath& path, const CanvasPen& pn) {
    usePen();
    CanvasRecord& r = add(CanvasOp::DrawPath);
    if (!root->keep) return;
    RecorderPath& p = static_cast<RecorderPath&>(path);
    r.points = p.points;
    r.figures = p.figures;
    r.pen = pn;
    r.rect = p.bounds();
}

void CanvasRecorder::drawString(const std::wstring& text, const CanvasFont& font, const DesignRect& rect,
                                const CanvasFormat& format, uint32_t colour) {
    useBrush();
    // Lists texts that would not fit, with half a unit of tolerance, whether or not records are
    // kept. Ten regular characters at em 12 measure 66, so a 65-wide rectangle lists the text and
    // a 65.8-wide one does not.
    if (cutTexts && measureString(text, font, rect, format).width > rect.width + 0.5f) cutTexts->push_back(text);
    CanvasRecord& r = add(CanvasOp::Text);
    if (!root->keep) return;
    const RecorderFont& f = static_cast<const RecorderFont&>(font);
    r.text = text;
    r.family = f.family;
    r.rect = rect;
    r.em = f.em;
    r.bold = f.isBold;
    r.alignment = format.alignment();
    r.brush = solidBrush(colour);
}

DesignRect CanvasRecorder::measureString(const std::wstring& text, const CanvasFont& font, const DesignRect& rect,
                                         const CanvasFormat&) {
    note(failWith);
    const float per = font.bold() ? kRecorderCharWidth + 0.05f : kRecorderCharWidth;
    // The rectangle gives only the position: text is neither wrapped nor cut to it. Four regular
    // characters at em 10 measure 22 by 12. Empty text has zero width but keeps its line height.
    return {rect.x, rect.y, font.emSize() * per * static_cast<float>(text.size()), font.emSize() * 1.2f};
}

void CanvasRecorder::drawBitmap(const CanvasBitmap& bitmap, const DesignRect& dest, const DesignRect& source,
                                bool tileFlip) {
    CanvasRecord& r = add(CanvasOp::Bitmap);
    r.rect = dest;
    r.source = source;
    r.tileFlip = tileFlip;
    // Only the size is kept, so the bitmap may be deleted while the record lives on.
    r.bitmapWidth = bitmap.width();
    r.bitmapHeight = bitmap.height();
}

std::unique_ptr<CanvasPath> CanvasRecorder::makePath() {
    note(failWith);
    return std::make_unique<RecorderPath>(counts);
}

CanvasFontFamily* CanvasRecorder::makeFontFamily(const std::wstring& name) {
    note(failWith);
    // Names must match exactly, including case. A refused name returns null before anything is
    // counted.
    if (!installedFamilies.empty() &&
        std::find(installedFamilies.begin(), installedFamilies.end(), name) == installedFamilies.end())
        return nullptr;
    ++counts->familiesMade;
    return new RecorderFamily(name, familiesHaveBold);
}

// Does not consult the installed list, so it yields a family even where makeFontFamily refuses
// every name.
CanvasFontFamily* CanvasRecorder::makeGenericSansFamily() {
    note(failWith);
    ++counts->familiesMade;
    return new RecorderFamily(L"Sans Serif", familiesHaveBold);
}

CanvasFont* CanvasRecorder::makeFont(const CanvasFontFamily& family, float em, bool bold) {
    note(failWith);
    ++counts->fontsMade;
    // Bold is granted only if the family has it, so the record and the measured width both show
    // the regular face otherwise. The recorder keeps no pointer, and the caller must delete the
    // font.
    return new RecorderFont(family.name(), em, bold && family.hasBold());
}

CanvasFormat* CanvasRecorder::makeLineFormat(int32_t alignment) {
    note(failWith);
    ++counts->formatsMade;
    return new RecorderFormat(alignment);
}

CanvasFormat* CanvasRecorder::makeTypographicFormat() {
    note(failWith);
    ++counts->formatsMade;
    return new RecorderFormat(0);
}

CanvasBitmap* CanvasRecorder::makeBitmap(int32_t width, int32_t height) {
    note(failWith);
    if (failBitmaps || width <= 0 || height <= 0) return nullptr;
    ++counts->bitmapsMade;
    return new RecorderBitmap(width, height);
}

CanvasBitmap* CanvasRecorder::makeBitmapFromPixels(int32_t width, int32_t height, const uint32_t* argb) {
    // makeBitmap does the size check and the counting, so width and height are positive once made
    // is non-null. argb must then hold width * height values; a null argb leaves the pixel list
    // empty.
    CanvasBitmap* made = makeBitmap(width, height);
    if (made && argb)
        static_cast<RecorderBitmap*>(made)->pixels.assign(argb, argb + static_cast<size_t>(width) * height);
    return made;
}

std::unique_ptr<Canvas> CanvasRecorder::canvasOn(CanvasBitmap&) {
    note(failWith);
    auto child = std::make_unique<CanvasRecorder>(keep);
    child->counts = counts;
    // Passing on root rather than this makes canvases nested at any depth record into the same
    // list. It is a plain pointer, so the root recorder must outlive them.
    child->root = root;
    child->onBitmap = true;
    child->failWith = failWith;
    // Copied as it stands now; later changes to the parent's settings do not reach the child.
    child->installedFamilies = installedFamilies;
    child->familiesHaveBold = familiesHaveBold;
    return child;
}

// The pointers lead into records, so further drawing or clear() can leave them dangling. A bitmap
// canvas's own list stays empty, so ask the root recorder.
std::vector<const CanvasRecord*> CanvasRecorder::ofKind(CanvasOp op) const {
    std::vector<const CanvasRecord*> out;
    for (const CanvasRecord& r : records)
        if (r.op == op) out.push_back(&r);
    return out;
}

std::vector<std::wstring> CanvasRecorder::texts() const {
    std::vector<std::wstring> out;
    for (const CanvasRecord& r : records)
        if (r.op == CanvasOp::Text) out.push_back(r.text);
    return out;
}

const CanvasRecord* CanvasRecorder::findText(const std::wstring& text) const {
    for (const CanvasRecord& r : records)
        if (r.op == CanvasOp::Text && r.text == text) return &r;
    return nullptr;
}
