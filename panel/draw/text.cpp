// Text and the drawing set-up every painter relies on: the font family chain, the
// quality and scale of a graphics object, cached fonts and formats, and the
// dirty-area test that lets unchanged texts, buttons and controls skip their work.
#include <cmath>

#include "panel/panel_impl.h"

// Sets up a canvas and keeps the resources that text drawing shares. The font family, the fonts
// and the line formats are made on first use in drawText and stay cached until
// freeDrawingResources deletes them, after which the next drawText builds them again. The painters
// rely on isDirty to skip work, so dirtyAreas and repaintAll must be set before they run.
void setupGraphics(Canvas& canvas) {
    canvas.setSmoothingAntiAlias();
    canvas.setPixelOffsetHalf();
    canvas.setTextAntiAlias();
    const float s = uiScale();
    canvas.scaleTransform(s, s);
}

void PanelImpl::chooseFontFamily(Canvas& canvas) {
    static const wchar_t* const kFamilies[] = {L"Bahnschrift SemiBold Condensed", L"Bahnschrift", L"Segoe UI", L"Arial",
                                               L"Liberation Sans"};
    delete fontFamily;
    fontFamily = nullptr;
    // The first family the canvas can make wins. If even the generic one fails, fontFamily stays
    // null and the next drawText tries again.
    for (const wchar_t* name : kFamilies) {
        fontFamily = canvas.makeFontFamily(name);
        if (fontFamily) return;
    }
    fontFamily = canvas.makeGenericSansFamily();
}

bool PanelImpl::isDirty(const DesignRect& r) const {
    if (repaintAll) return true;
    // The rectangle is grown by 4 on each side before the overlap test: one starting at x = 100 is
    // reached by an area ending at 97, but not by one ending at 96.
    for (const DesignRect& a : dirtyAreas)
        if (r.x - 4.0f < a.x + a.width && r.x + r.width + 4.0f > a.x && r.y - 4.0f < a.y + a.height &&
            r.y + r.height + 4.0f > a.y)
            return true;
    return false;
}

void PanelImpl::drawText(Canvas& canvas, const std::wstring& text, const DesignRect& r, float em, uint32_t colour,
                         int32_t alignment, bool bold) {
    if (text.empty() || !isDirty(r)) return;
    if (!fontFamily) chooseFontFamily(canvas);
    if (!fontFamily) return;
    if (!std::isfinite(em) || em <= 0.0f) return;
    const int32_t style = bold ? 1 : 0;
    // The key holds the size in eighths, times 8, plus the style: 14 bold gives 112 * 8 + 1 = 897.
    // Sizes that round to the same eighth share the first font made, and the cap at 1000 keeps the
    // key small.
    const int32_t key = static_cast<int32_t>(std::lround(std::fmin(em, 1000.0f) * 8.0f)) * 8 + style;
    CanvasFont*& font = fontCache[key];
    if (!font) font = canvas.makeFont(*fontFamily, em, bold);
    if (!font) {
        // The lookup above has already inserted a null entry, which is removed here so that the
        // cache holds only real fonts.
        fontCache.erase(key);
        return;
    }
    const int32_t a = alignment < 0 ? 0 : (alignment > 2 ? 2 : alignment);
    if (!stringFormats[a]) stringFormats[a] = canvas.makeLineFormat(a);
    if (!stringFormats[a]) return;
    canvas.drawString(text, *font, r, *stringFormats[a], colour);
}

void PanelImpl::freeDrawingResources() {
    delete background;
    background = nullptr;
    delete morphPageCache;
    morphPageCache = nullptr;
    morphPictureLayer.drop();
    eqGridLayer.drop();
    eqCurveLayer.drop();
    for (DisplayLayer& layer : compressorBandLayers) layer.drop();
    for (DisplayLayer& layer : bandStripLayers) layer.drop();
    for (auto& entry : fontCache) delete entry.second;
    fontCache.clear();
    // The pointers are cleared through a reference, so a second call deletes nothing twice.
    for (CanvasFormat*& format : stringFormats) {
        delete format;
        format = nullptr;
    }
    delete fontFamily;
    fontFamily = nullptr;
}

void PanelImpl::dropBackground() {
    delete background;
    background = nullptr;
}

void PanelImpl::dropMorphPicture() {
    delete morphPageCache;
    morphPageCache = nullptr;
    morphPictureLayer.drop();
}
