// The FX page: the signal path's tiles with their lamps, grips and arrows, the
// feedback of a dragged section, the effects' controls and buttons, the small
// picture of the distortion curve, the EQ graph and the compressor's strip.
#include <algorithm>

#include "panel/draw/curves.h"
#include "panel/draw/paint_geometry.h"
#include "panel/panel_impl.h"

namespace {

const wchar_t* const kEffectNames[7] = {L"Distortion", L"Phaser", L"Chorus", L"Delay", L"Reverb", L"Compressor", L"EQ"};

}  // namespace

void PanelImpl::paintSignalPathPage(Canvas& canvas) {
    drawText(canvas, L"Signal path", {pageArea.x + 4.0f, pageArea.y, 80.0f, 30.0f}, 13.0f, skinColour(1), 0, false);

    // The tiles along the path, with an arrow after every tile but the last.
    for (int32_t k = 0; k < 7; ++k) {
        const int32_t e = layoutOrder[k];
        if (e < 0 || e >= 7) continue;
        const DesignRect& t = effectTiles[e];
        const bool active = isEffectActive(e);
        const bool dragged = draggedEffect == e;
        const bool highlighted = hoveredItem == kItemEffectTile + e || dragged;
        canvas.fillRect(t, solidBrush(skinColour(highlighted ? 20 : 19)));
        canvas.drawRect(t, dragged ? pen(skinColour(3), 2.0f) : pen(skinColour(18), 1.0f));
        const DesignPoint lamp[3] = {{t.x + 10.0f, t.y + 9.0f}, {t.x + 19.0f, t.y + 9.0f}, {t.x + 17.0f, t.y + 20.0f}};
        canvas.fillPolygon(lamp, 3, solidBrush(skinColour(active ? 3 : 2)));
        drawText(canvas, kEffectNames[e], {t.x + 26.0f, t.y, t.width - 42.0f, t.height}, 14.0f,
                 skinColour(active ? 0 : 1), 0, active);
        drawDots(canvas, t.x + t.width - 14.0f, t.y + 10.0f, highlighted);
        if (k < 6) {
            const float cy = t.y + t.height / 2.0f;
            const DesignPoint arrow[3] = {{t.x + t.width + 2.5f, cy - 4.0f}, {t.x + t.width + 8.5f, cy},
                                          {t.x + t.width + 2.5f, cy + 4.0f}};
            canvas.fillPolygon(arrow, 3, solidBrush(skinColour(1)));
        }
    }

    // A section held by its title bar, and the section it would swap with.
    if (draggedEffect >= 0 && draggedEffect < 7 && draggingSection) {
        std::unique_ptr<CanvasPath> held = canvas.makePath();
        if (held) {
            addTabFramePath(*held, effectBoxes[draggedEffect], 16.0f);
            canvas.drawPath(*held, pen(skinColour(3), 2.0f));
        }
        if (dropTarget >= 0 && dropTarget < 7 && dropTarget != draggedEffect) {
            std::unique_ptr<CanvasPath> target = canvas.makePath();
            if (target) {
                addTabFramePath(*target, effectBoxes[dropTarget], 16.0f);
                canvas.drawPath(*target, pen(skinColour(3), 1.0f));
            }
        }
    }

    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].page == page) paintControl(canvas, static_cast<int32_t>(i));

    drawButton(canvas, 61, L"Presets", false, true);
    drawButton(canvas, 60, L"All settings", false, true);
    drawButton(canvas, 62, L"Reset", false, true);

    // The distortion curve over -0.6..+0.6 of input.
    const DesignRect& box = effectBoxes[0];
    const DesignRect pic{box.x + 158.0f, box.y + 34.0f, 62.0f, 56.0f};
    if (isDirty(pic)) paintDistortionPicture(canvas, pic);
    if (isDirty(eqGraph)) paintEqGraph(canvas);
    const DesignRect& comp = effectBoxes[5];
    const DesignRect strip{comp.x + 10.0f, comp.y + 30.0f, 358.0f, 70.0f};
    if (isDirty(strip)) paintBandStrip(canvas, strip);
}

void PanelImpl::paintDistortionPicture(Canvas& canvas, const DesignRect& pic) {
    canvas.fillRect(pic, solidBrush(skinColour(15)));
    canvas.drawLine(pic.x, pic.y + 28.0f, pic.x + 62.0f, pic.y + 28.0f, pen(skinColour(17), 1.0f));
    canvas.drawLine(pic.x + 31.0f, pic.y, pic.x + 31.0f, pic.y + 56.0f, pen(skinColour(17), 1.0f));
    DesignPoint curve[61];
    distortionPicturePoints(distortionDisplayType(paramCache[36]), finiteClamp(paramCache[37], 0.0f, 1.0f), pic, curve);
    canvas.drawLines(curve, 61, pen(skinColour(paramCache[38] > 0.0f ? 3 : 2), 1.8f, true));
}
