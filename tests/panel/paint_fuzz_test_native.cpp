// Random engine states painted on every page and scale: NaN, infinities and
// out-of-range values in parameters and meters, random step words and held
// keys. Nothing faults, every coordinate is finite and every object is freed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "panel/draw/canvas_recorder.h"
#include "panel_test_support.h"

namespace {

// A xorshift generator: a fixed seed gives the same sequence on every run, so a failing round can
// be repeated. The state must not start at 0, because shifts and xors would keep it at 0 for ever.
struct Random {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Half of the draws are NaN, infinite or huge, one in ten lies between -10 and 10, and the
    // remaining four in ten are ordinary values from 0 to 1 in steps of 0.0001.
    float value() {
        switch (next() % 10) {
            case 0: return NAN;
            case 1: return INFINITY;
            case 2: return -INFINITY;
            // The added 0 to 2 is lost in float precision at this size, so the value stays -1e30;
            // the extra draw still moves the sequence on.
            case 3: return -1e30f + static_cast<float>(next() % 3);
            case 4: return 1e30f;
            case 5: return static_cast<float>(next() % 2001) / 100.0f - 10.0f;
            default: return static_cast<float>(next() % 10001) / 10000.0f;
        }
    }
};

bool finite(float v) { return std::isfinite(v); }

void expectFinite(const CanvasRecorder& canvas, const char* where) {
    for (const CanvasRecord& r : canvas.records) {
        const bool rectOk = finite(r.rect.x) && finite(r.rect.y) && finite(r.rect.width) && finite(r.rect.height);
        bool pointsOk = true;
        for (const DesignPoint& p : r.points) pointsOk = pointsOk && finite(p.x) && finite(p.y);
        const bool anglesOk = finite(r.startAngle) && finite(r.sweepAngle) && finite(r.pen.width) && finite(r.em);
        // The end points count only for gradient brushes; for plain ones they are not looked at.
        const bool gradientOk = !r.brush.gradient || (finite(r.brush.from.x) && finite(r.brush.from.y) &&
                                                      finite(r.brush.to.x) && finite(r.brush.to.y));
        if (!(rectOk && pointsOk && anglesOk && gradientOk)) {
            ADD_FAILURE() << where << ": a record of kind " << static_cast<int>(r.op) << " has a non-finite place"
                          << (r.text.empty() ? "" : " (text)");
            // Stops at the first bad record, so one broken state does not flood the output.
            return;
        }
    }
}

class PaintFuzz : public PanelFixture {};

TEST_F(PaintFuzz, RandomEngineStatesPaintEveryPageAndScaleWithoutFault) {
    Random random{0x2545F491u};
    const int32_t pages[] = {kPageWave1, kPageWave2, kPageWave3, kPageSynth, kPageSequencer, kPageMorph,
                             kPageFx,    kPageVoices, kPageCompressor, kPageController, kPageBrowser};
    const int32_t scales[] = {100, 125, 150, 175, 200};
    // Taken before the first paint, so the comparison at the end covers everything the rounds
    // create.
    const int64_t aliveBefore = recorderResourcesAlive();
    // Every page at every scale, each with its own random state.
    for (int32_t round = 0; round < 55; ++round) {
        for (int32_t p = 0; p < engine::kParamCount; ++p)
            if (random.next() % 3 == 0) synth().params[p].store(random.value());
        for (int32_t c = 0; c < 16; ++c) synth().steps[c].store(random.next());
        // Combining two draws with "and" leaves about a quarter of the bits set, so fewer keys are
        // held.
        for (int32_t k = 0; k < 4; ++k) synth().heldKeys[k].store(random.next() & random.next());
        synth().peakL.store(random.value());
        synth().peakR.store(random.value());
        synth().pitchBend.store(random.value());
        synth().modWheel.store(random.value());
        // The ranges deliberately overshoot: hovered items run from -10 to 109, and the held note
        // below from -30 to 169, beyond the 0 to 127 of MIDI.
        panel->hoveredItem = static_cast<int32_t>(random.next() % 120) - 10;
        panel->pressedControl = random.next() % 4 == 0 ? static_cast<int32_t>(random.next() % 100) : -1;
        panel->heldNote = static_cast<int32_t>(random.next() % 200) - 30;
        panel->keyboardOctave = static_cast<int32_t>(random.next() % 7) * 12;
        panel->newSoundKind = static_cast<int32_t>(random.next() % 9) - 1;
        panel->runningJob = random.next() % 4 == 0 ? 14 + static_cast<int32_t>(random.next() % 3) : -1;
        panel->keyboardShown = random.next() % 2 == 0;
        panel->lfoTab = static_cast<int32_t>(random.next() % 3);
        if (random.next() % 3 == 0) std::strcpy(synth().name, "");
        const int32_t page = pages[round % 11];
        // 55 rounds are 11 pages times 5 scales. Round 13 takes page index 2 and scale index 1,
        // which is kPageWave3 at 125.
        const int32_t scale = scales[round / 11];
        panel->setWindowScale(scale);
        // The home pages are opened through showPage; the others are set directly and need the
        // relayout by hand.
        if (page >= kPageSynth && page <= kPageFx) {
            panel->showPage(page);
        } else {
            panel->page = page;
            panel->relayout();
        }
        // Pass 0 paints everything; pass 1 paints what the single parameter change after it made
        // dirty. The change after pass 1 carries over into the next round.
        for (int32_t pass = 0; pass < 2; ++pass) {
            CanvasRecorder canvas;
            const PixelRect r = panel->paintPanel(canvas, pass == 0);
            const std::string where = "round " + std::to_string(round) + " page " + std::to_string(page) + " scale " +
                                      std::to_string(scale) + " pass " + std::to_string(pass);
            expectFinite(canvas, where.c_str());
            // Pens, brushes and paths must be gone after each paint. Fonts, formats, families and
            // the background bitmap stay with the panel and are checked at the end.
            EXPECT_EQ(canvas.counts->pensMade, canvas.counts->pensFreed) << where;
            EXPECT_EQ(canvas.counts->brushesMade, canvas.counts->brushesFreed) << where;
            EXPECT_EQ(canvas.counts->pathsMade, canvas.counts->pathsFreed) << where;
            EXPECT_GE(r.width, 0);
            if (pass == 0) EXPECT_GT(canvas.records.size(), 100u) << where << ": a full paint draws the page";
            // A random change then paints only what changed.
            synth().params[random.next() % engine::kParamCount].store(random.value());
        }
    }
    // The panel is still alive here, so its caches must be emptied before the count can return to
    // the starting value.
    panel->freeDrawingResources();
    EXPECT_EQ(recorderResourcesAlive(), aliveBefore) << "fonts, formats, families and bitmaps are all freed";
}

}  // namespace
