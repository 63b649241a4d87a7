// The recording canvas keeps the drawing state as the GDI+ wrapper does: what a
// save() took comes back with restore().
#include <gtest/gtest.h>

#include "panel/draw/canvas_recorder.h"

namespace {

TEST(CanvasRecorder, RestoreBringsBackScaleClipCompositingAndInterpolation) {
    CanvasRecorder canvas;
    canvas.scaleTransform(1.5f, 1.5f);
    canvas.setClipRects({{10, 10, 20, 20}});
    canvas.setCompositingCopy(true);
    canvas.setInterpolation(kInterpolationNearest);
    const uint32_t saved = canvas.save();
    canvas.resetTransform();
    canvas.resetClip();
    canvas.setCompositingCopy(false);
    canvas.setInterpolation(kInterpolationHighQualityBilinear);
    canvas.restore(saved);
    canvas.fillRect({12, 12, 4, 4}, solidBrush(0xFFFFFFFFu));
    ASSERT_EQ(canvas.records.size(), 1u);
    const CanvasRecord& r = canvas.records[0];
    EXPECT_FLOAT_EQ(r.scale, 1.5f);
    EXPECT_TRUE(r.clipped);
    ASSERT_EQ(r.clip.size(), 1u);
    EXPECT_FLOAT_EQ(r.clip[0].width, 20.0f);
    EXPECT_TRUE(r.sourceCopy);
    EXPECT_EQ(canvas.interpolation(), kInterpolationNearest);
}

}  // namespace
