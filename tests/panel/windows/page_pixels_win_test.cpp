// The pages painted by GDI+ into a bitmap (Wine), checked by pixel properties:
// the live spectrum and the EQ response, the distortion picture, a band's level
// bar, the tone picture's loud colour, the harmonic bars of a square, partial
// paints that equal full ones, and status 0 on every page, skin and scale.
#include <gtest/gtest.h>

#include "platform/windows/win_panel.h"

#include <gdiplus.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/morph/morph.h"
#include "engine/synth.h"
#include "panel/draw/canvas.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/services.h"
#include "tests/support/test_parent_window_win.h"

namespace {

// Classic skin colours the checks look for.
constexpr uint32_t kAccent = 0xFFF57E20u;   // colour 3
constexpr uint32_t kDim = 0xFF6074AA;       // colour 2
constexpr uint32_t kLevelBar = 0xFF96B2F0u; // colour 28
constexpr uint32_t kLoud = 0xFFFF8C28u;     // colour 31
constexpr uint32_t kSlot = 0xFF0B194Cu;     // colour 16

// Compares blue, green and red and leaves alpha out; the tolerance is inclusive and holds for each
// channel by itself. For example 0xFFF57E20 and 0xFFF58428 differ by 0, 6 and 8, so they are
// similar at tolerance 8 but not at 7.
bool similar(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

class PagePixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        parent = createTestParentWindow(L"KorvalZYNPagePixelsParent", L"parent", 0, 0, 1200, 800, false);
    }
    static void TearDownTestSuite() {
        if (parent) DestroyWindow(parent);
        parent = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(parent, nullptr);
        // Skin, scale and keyboard strip belong to the process, not to a panel, so they are put to
        // known values before the panel is created. Otherwise the last test's scale or skin would
        // shift the pixels read here.
        resetPanelProcessState();
        setUiScale(1.0f);
        setSkinIndex(0);
        setKeyboardStripFlag(false, false);
        setPanelWindowFactory(nullptr);
        panel = static_cast<PanelImpl*>(createPanel(parent, &host));
        ASSERT_NE(panel, nullptr);
        startGdiplus();
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an assertion stopped SetUp, so the panel may still be
        // null. The fixture ends it with close() and does not delete it.
        if (panel) panel->close();
        panel = nullptr;
        resetPanelProcessState();
    }
    engine::Synth& synth() { return *host.synth(); }
    // The synth holds normalized values, so a value in the parameter's own units is converted
    // first. Tests that store into params directly give the normalized value themselves.
    void setPlain(int32_t p, float plain) { synth().params[p].store(paramToNormalized(p, plain)); }
    void show(int32_t p) {
        if (p >= kPageSynth && p <= kPageFx)
            panel->showPage(p);
        else
            panel->page = p;
        panel->tick();
    }
    std::unique_ptr<Gdiplus::Bitmap> blank() {
        const float s = uiScale();
        // The design size of 1120 by 672 in pixels of the current scale, for example 1400 by 840
        // at 1.25. A bitmap made before a scale change therefore no longer fits the panel.
        return std::make_unique<Gdiplus::Bitmap>(static_cast<INT>(std::lround(1120 * s)),
                                                 static_cast<INT>(std::lround(672 * s)), PixelFormat32bppPARGB);
    }
    // Paints into the bitmap: everything when full, else what change detection marked.
    int32_t paintInto(Gdiplus::Bitmap& bitmap, bool full) {
        Gdiplus::Graphics graphics(&bitmap);
        std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(graphics);
        if (full) panel->repaintAll = true;
        panel->paintPanel(*canvas, full);
        return canvas->status();
    }
    std::unique_ptr<Gdiplus::Bitmap> paintFull() {
        std::unique_ptr<Gdiplus::Bitmap> bitmap = blank();
        EXPECT_EQ(paintInto(*bitmap, true), 0);
        return bitmap;
    }
    // Coordinates are bitmap pixels with the fraction cut off. The tests that pass design
    // coordinates straight in rely on the scale being 1.
    static uint32_t pixel(Gdiplus::Bitmap& bitmap, float x, float y) {
        Gdiplus::Color c;
        bitmap.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &c);
        return c.GetValue();
    }
    // The topmost y in column x (from y0 to y1) where the two pictures differ; y1 when none.
    static float firstDifference(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b, float x, float y0, float y1) {
        for (float y = y0; y < y1; y += 1.0f)
            if (!similar(pixel(a, x, y), pixel(b, x, y), 6)) return y;
        return y1;
    }
    // Searches downwards for the first pixel near the colour. A result of y1 means that none was
    // found, which callers use to show that a curve is absent.
    static float firstNear(Gdiplus::Bitmap& a, uint32_t colour, float x, float y0, float y1, int tolerance) {
        for (float y = y0; y < y1; y += 1.0f)
            if (similar(pixel(a, x, y), colour, tolerance)) return y;
        return y1;
    }

    // Largest channel difference between two pictures of the same size, and where.
    static int largestDifference(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b, INT& worstX, INT& worstY) {
        const INT w = static_cast<INT>(a.GetWidth()), h = static_cast<INT>(a.GetHeight());
        Gdiplus::Rect all(0, 0, w, h);
        Gdiplus::BitmapData da, db;
        // Both bitmaps are read as straight ARGB, whatever their own format is. The size is taken
        // from the first one alone, so the two must be equally large.
        a.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &da);
        b.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &db);
        int worst = 0;
        for (INT y = 0; y < h; ++y) {
            // Rows are stepped by the stride in bytes, which need not be the width times four.
            const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(da.Scan0) + y * da.Stride);
            const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(db.Scan0) + y * db.Stride);
            for (INT x = 0; x < w; ++x)
                for (int shift = 0; shift < 32; shift += 8) {
                    const int d = std::abs(static_cast<int>((ra[x] >> shift) & 0xFF) - static_cast<int>((rb[x] >> shift) & 0xFF));
                    // Alpha counts here, unlike in similar(). The position is written only when a
                    // larger difference turns up, so callers set it beforehand and get the first
                    // of equally large ones.
                    if (d > worst) worst = d, worstX = x, worstY = y;
                }
        }
        a.UnlockBits(&da);
        b.UnlockBits(&db);
        return worst;
    }
    // A recording of `frames` tone frames installed as the editor installs a
    // loaded or recorded one; its bytes rise across the bands, or fall when `falling`.
    void installRecording(const char* name, int32_t frames, int32_t falling) {
        engine::MorphSource s;
        std::strcpy(s.name, name);
        s.frameCount = frames;
        s.tone.resize(static_cast<size_t>(frames) * 24);
        // The bytes stay within 60 to 249, and the offset steps up every 40 frames by integer
        // division. Rising, frame 0 runs from 60 to 60 + 161 = 221; at frame 100 the offset is 2 *
        // 11 = 22, giving 82 to 243. From frame 120 on the sum can pass 190 and wrap.
        for (int32_t f = 0; f < frames; ++f)
            for (int32_t b = 0; b < 24; ++b)
                s.tone[static_cast<size_t>(f) * 24 + b] =
                    static_cast<uint8_t>(60 + ((falling ? 23 - b : b) * 7 + f / 40 * 11) % 190);
        panel->installMorphSource(s, false);
    }
    // A full paint with every kept picture, font and text made afresh.
    std::unique_ptr<Gdiplus::Bitmap> paintFresh() {
        // Only the resources are dropped, so those made by this paint are the kept ones that the
        // next change starts from.
        panel->freeDrawingResources();
        return paintFull();
    }

    static HWND parent;
    FakePanelHost host;
    PanelImpl* panel = nullptr;
};

HWND PagePixels::parent = nullptr;

// A logarithmic axis from 20 Hz at the left edge to 20 kHz at the right, three decades, hence the
// log(1000). For example 100 Hz lies at 0.233 of the width and 1000 Hz at 0.566.
float axisX(const DesignRect& g, double hz) { return g.x + g.width * static_cast<float>(std::log(hz / 20.0) / std::log(1000.0)); }

}  // namespace

TEST_F(PagePixels, SpectrumOfAFullScaleKilohertzSine) {
    show(kPageFx);
    synth().params[157].store(0.0f);  // EQ off: the curve stays flat and out of the way
    panel->tick();
    std::unique_ptr<Gdiplus::Bitmap> quiet = paintFull();
    const double rate = synth().control.sampleRate;
    for (int i = 0; i < engine::kScopeSize; ++i)
        synth().scope[(5 + i) % engine::kScopeSize].store(static_cast<float>(std::sin(2 * M_PI * 93.0 * i / engine::kScopeSize)));
    // The sine was laid into the ring from slot 5, with wraparound, to match this write position.
    // As 93 whole cycles fill the ring, there is no jump at the seam to smear the spectrum.
    synth().scopeWrite.store(5);
    // Moves the last update far enough into the past for updateSpectrum to compute a new one now;
    // the assertion below makes sure that it did.
    panel->spectrumTiming.tick = tickCount() - 1000;
    ASSERT_TRUE(panel->updateSpectrum());
    std::unique_ptr<Gdiplus::Bitmap> sounding = paintFull();
    const DesignRect g = panel->eqGraph;
    // The graph has 75 bands of equal width on the logarithmic axis. At a rate of 48000 the sine
    // is at 93 * 48000 / 4096 = 1090 Hz, which gives 0.579 * 75 = 43.4 and so band 43. The half
    // added below moves to the middle of the bar.
    const int band = static_cast<int>(std::floor(std::log(93.0 * rate / 4096 / 20.0) / std::log(1000.0) * 75));
    const float x1k = g.x + (band + 0.5f) * g.width / 75.0f;
    EXPECT_LT(firstDifference(*quiet, *sounding, x1k, g.y, g.y + g.height), g.y + 14.0f);
    // Far below the sine the picture may change only in the lower 40 % of the graph, so the peak
    // stays narrow.
    EXPECT_GT(firstDifference(*quiet, *sounding, axisX(g, 100.0), g.y, g.y + g.height), g.y + g.height * 0.6f);
}

TEST_F(PagePixels, BellAtOneKilohertzAndTheOffCurve) {
    show(kPageFx);
    setPlain(161, 1000.0f);
    setPlain(162, 12.0f);
    setPlain(163, 1.0f);
    synth().params[157].store(1.0f);
    panel->selectedEqPoint = 0;  // keep the selected point's ring away from 1 kHz
    panel->tick();
    std::unique_ptr<Gdiplus::Bitmap> on = paintFull();
    const DesignRect g = panel->eqGraph;
    const float mid = g.y + g.height / 2.0f;
    // The raised curve is read at 700 Hz, on the bell's flank about 5 % of the width left of its
    // centre, and the flat part at 50 Hz.
    const float x1k = axisX(g, 700.0), x50 = axisX(g, 50.0);
    // The search starts 26 units down, below the strip in which the message is looked for at the
    // end, so that accent-coloured text is not taken for the curve.
    EXPECT_LT(firstNear(*on, kAccent, x1k, g.y + 26.0f, g.y + g.height, 40), mid - 15.0f);
    const float at50 = firstNear(*on, kAccent, x50, g.y + 26.0f, g.y + g.height, 40);
    EXPECT_NEAR(at50, mid, 3.0f);

    synth().params[157].store(0.0f);
    panel->tick();
    std::unique_ptr<Gdiplus::Bitmap> off = paintFull();
    EXPECT_EQ(firstNear(*off, kAccent, x50, g.y + 26.0f, g.y + g.height, 40), g.y + g.height) << "no accent curve";
    EXPECT_NEAR(firstNear(*off, kDim, x50, g.y + 26.0f, g.y + g.height, 24), mid, 3.0f);
    // The off message, in the accent colour, across the top of the graph.
    int accent = 0;
    for (float x = g.x + 40; x < g.x + g.width - 40; x += 1.0f)
        for (float y = g.y + 6; y < g.y + 24; y += 1.0f) accent += similar(pixel(*off, x, y), kAccent, 60);
    EXPECT_GT(accent, 40);
}

TEST_F(PagePixels, HardDistortionIsFlatAtTheTop) {
    show(kPageFx);
    synth().params[36].store(1.0f / 17.0f);
    synth().params[37].store(1.0f);
    synth().params[38].store(1.0f);
    panel->tick();
    std::unique_ptr<Gdiplus::Bitmap> b = paintFull();
    const DesignRect& box = panel->effectBoxes[0];
    const float left = box.x + 158.0f, top = box.y + 34.0f;
    const float first = firstNear(*b, kAccent, left + 50.0f, top, top + 56.0f, 60);
    // Also fails when no curve was found, since the search then returns top + 56. Without this,
    // the loop below could compare columns that are all empty.
    ASSERT_LT(first, top + 12.0f);
    for (float x = left + 46.0f; x < left + 60.0f; x += 2.0f)
        EXPECT_NEAR(firstNear(*b, kAccent, x, top, top + 56.0f, 60), first, 1.0f) << x - left;
}

TEST_F(PagePixels, LevelBarFollowsTheBandLevel) {
    show(kPageFx);
    panel->page = kPageCompressor;
    synth().params[84].store(1.0f);
    auto barLength = [&](float levelDb) {
        synth().fx.compLevelDb[0].store(levelDb);
        panel->tick();
        std::unique_ptr<Gdiplus::Bitmap> b = paintFull();
        const float y = panel->pageArea.y + 92.0f + 63.0f;
        int n = 0;
        // Counts bar-coloured pixels along one row of the 198 pixels the bar can fill. The lengths
        // expected below fit 2.75 pixels per dB from -60 dB: -24 dB gives 36 * 2.75 = 99 and -6 dB
        // gives 54 * 2.75 = 148.5, while -90 dB lies below the start.
        for (float x = 32 + 132; x < 32 + 132 + 198; x += 1.0f) n += similar(pixel(*b, x, y), kLevelBar, 30);
        return n;
    };
    EXPECT_NEAR(barLength(-24.0f), 99, 3);
    EXPECT_NEAR(barLength(-6.0f), 148, 3);
    EXPECT_EQ(barLength(-90.0f), 0);
}

TEST_F(PagePixels, LoudToneBytesShowTheLoudColour) {
    show(kPageMorph);
    engine::MorphSource s;
    std::strcpy(s.name, "Loud");
    s.frameCount = 200;
    s.tone.assign(200 * 24, 250);
    {
        // The source is replaced under its lock, and the braces release it before anything is
        // painted.
        std::lock_guard<std::mutex> lock(synth().morphSourceLock);
        synth().morphSource = s;
    }
    // The source was written straight into the synth and not through installMorphSource, so the
    // kept picture is dropped by hand.
    panel->dropMorphPicture();
    synth().params[60].store(0.0f);
    panel->tick();
    std::unique_ptr<Gdiplus::Bitmap> b = paintFull();
    const DesignRect v = panel->morphViewArea;
    EXPECT_TRUE(similar(pixel(*b, v.x + v.width / 3, v.y + v.height / 2), kLoud, 4));
    EXPECT_TRUE(similar(pixel(*b, v.x + 2, v.y + 2), kLoud, 4)) << "edges do not fade";
}

TEST_F(PagePixels, HarmonicsOfASquareAtOddHarmonicsOnly) {
    show(kPageSynth);
    panel->page = kPageWave1;
    panel->waveView = 1;
    panel->tick();
    for (int i = 0; i < 512; ++i) panel->editedWave[i] = i < 256 ? 1.0f : -1.0f;
    // The wave was written directly into the editor's copy, so the harmonics have to be worked out
    // again before the paint.
    panel->updateHarmonics();
    std::unique_ptr<Gdiplus::Bitmap> b = paintFull();
    const DesignRect d = panel->waveEditorArea;
    const float g = d.width / 32.0f;
    for (int i = 0; i < 32; ++i) {
        // Read in the middle of each of the 32 slots, only 4 pixels above the bottom, because a
        // square's harmonics shrink as 1/n: the 31st has 1/31 of the first one's amplitude and its
        // bar may be short.
        const uint32_t c = pixel(*b, d.x + (i + 0.5f) * g, d.y + d.height - 4.0f);
        // Index i stands for harmonic i + 1, so even indexes are the odd harmonics. The even
        // harmonics of a square are zero and leave the slot's colour.
        if (i % 2 == 0)
            EXPECT_TRUE(similar(c, kAccent, 8)) << "harmonic " << i + 1;
        else
            EXPECT_TRUE(similar(c, kSlot, 8)) << "harmonic " << i + 1;
    }
}

TEST_F(PagePixels, PartialPaintsEqualFullOnes) {
    show(kPageFx);
    synth().params[84].store(1.0f);
    panel->tick();
    std::unique_ptr<Gdiplus::Bitmap> screen = paintFull();
    auto compare = [&](const char* what) {
        // Paints the marked areas over what earlier calls left, so an area missed once stays wrong
        // in later comparisons. The assertion leaves only this lambda; the test goes on with the
        // next change.
        ASSERT_EQ(paintInto(*screen, false), 0);
        // The reference paint comes within 60 ms: the analyser shows what the partial paint showed.
        panel->spectrumTiming.tick = tickCount();
        std::unique_ptr<Gdiplus::Bitmap> full = paintFull();
        int differing = 0;
        INT x0 = 9999, y0 = 9999, x1 = -1, y1 = -1;
        for (INT y = 0; y < 672; y += 1)
            for (INT x = 0; x < 1120; x += 1)
                if (!similar(pixel(*screen, x, y), pixel(*full, x, y), 2)) {
                    ++differing;
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
        // A few stray pixels are let through. The box around the differing ones tells which part
        // of the page was not repainted.
        EXPECT_LE(differing, 20) << what << ": within " << x0 << "," << y0 << " .. " << x1 << "," << y1;
    };
    // A spectrum update.
    for (int i = 0; i < engine::kScopeSize; ++i) synth().scope[i].store(static_cast<float>(0.8 * std::sin(0.11 * i)));
    synth().scopeWrite.store(321);
    panel->spectrumTiming.tick = tickCount() - 1000;
    panel->tick();
    compare("spectrum");
    // A compressor meter change.
    synth().fx.compLevelDb[1].store(-12.0f);
    synth().fx.compGainDb[1].store(-5.0f);
    panel->tick();
    compare("meters");
    // A hover over a tile.
    panel->mouseMove(panel->effectTiles[2].x + 20, panel->effectTiles[2].y + 10, false);
    compare("hover");
}

TEST_F(PagePixels, EveryPageSkinAndScaleGivesStatusZero) {
    // Every skin at 100 %; at 150 % and 200 % the skins take turns over the pages.
    const struct {
        float scale;
        int32_t skin;  // -1: by page
    } settings[] = {{1.0f, 0}, {1.0f, 1}, {1.0f, 2}, {1.5f, -1}, {2.0f, -1}};
    for (const auto& setting : settings) {
        // The process-wide scale only: the user's Scale setting is left as it is.
        setUiScale(setting.scale);
        panel->dropBackground();
        panel->repaintEverything();
        for (int32_t p = 0; p <= 10; ++p) {
            // The scale shifts the turn by one, so a page gets different skins at the two larger
            // scales: page 4 has skin 1 at 150 % and skin 2 at 200 %.
            const int32_t skin = setting.skin >= 0 ? setting.skin : (p + (setting.scale > 1.75f ? 1 : 0)) % 3;
            setSkinIndex(skin);
            // Pages outside this set are reached from the synth page, by setting the page number
            // directly afterwards.
            show(p == kPageSynth || (p >= kPageSequencer && p <= kPageFx) ? p : kPageSynth);
            panel->page = p;
            panel->dropBackground();
            panel->tick();
            std::unique_ptr<Gdiplus::Bitmap> b = blank();
            EXPECT_EQ(paintInto(*b, true), 0) << "page " << p << " skin " << skin << " scale " << setting.scale;
        }
    }
}

// The pictures the pages keep (the EQ graph's grid and curve, the compressor's
// band panels and crossover strips, the stretched tone picture, the texts)
// follow what they show, whichever way it changed (a value, a skin, a scale, a
// recording installed, Undo, Redo, a state the host loads): after each change
// the window, painted as change detection asks, equals a paint in which every
// picture is made afresh.
TEST_F(PagePixels, KeptPicturesFollowWhatTheyShow) {
    // Filled by the step that installs the first recording and read by the later step in which the
    // host loads a state. The steps build on each other, so their order matters, for Undo and Redo
    // as well.
    std::vector<uint8_t> firstState;
    struct Change {
        const char* what;
        int32_t page;
        std::function<void()> apply;
    } changes[] = {
        {"EQ bell raised", kPageFx, [&] { setPlain(162, 9.0f); }},
        {"EQ bell moved", kPageFx, [&] { setPlain(161, 3000.0f); }},
        {"EQ off", kPageFx, [&] { synth().params[157].store(0.0f); }},
        {"EQ on", kPageFx, [&] { synth().params[157].store(1.0f); }},
        {"another EQ point selected", kPageFx,
         [&] {
             panel->selectedEqPoint = 4;
             panel->repaintEverything();
         }},
        {"crossover moved", kPageFx, [&] { setPlain(85, 400.0f); }},
        {"Dark skin", kPageFx, [&] { setSkinIndex(1); }},
        {"scale 125 %", kPageFx,
         [&] {
             setUiScale(1.25f);
             panel->repaintEverything();
         }},
        {"compressor page", kPageCompressor, [&] { panel->repaintEverything(); }},
        {"threshold of the mid band", kPageCompressor, [&] { setPlain(95, -36.0f); }},
        {"knee", kPageCompressor, [&] { synth().params[87].store(0.5f); }},
        {"high crossover", kPageCompressor, [&] { setPlain(86, 6000.0f); }},
        {"Light skin", kPageCompressor, [&] { setSkinIndex(2); }},
        {"scale 175 %", kPageCompressor,
         [&] {
             setUiScale(1.75f);
             panel->repaintEverything();
         }},
        {"Mix at 0", kPageCompressor, [&] { synth().params[84].store(0.0f); }},
        {"morph page with a recording", kPageMorph,
         [&] {
             installRecording("First", 1200, 0);
             firstState = engine::Synth::writeState(synth());
             panel->showPage(kPageMorph);
             panel->repaintEverything();
         }},
        {"another recording of as many columns", kPageMorph,
         [&] {
             // Frame count and slope both differ from the first recording, so a tone picture
             // wrongly kept from it would show in the comparison.
             installRecording("Second", 900, 1);
             panel->repaintEverything();
         }},
        {"Undo back to the first recording", kPageMorph,
         [&] { panel->stepUndoRedo(panel->undoStack, panel->redoStack); }},
        {"Redo to the second recording", kPageMorph,
         [&] { panel->stepUndoRedo(panel->redoStack, panel->undoStack); }},
        {"the host loads a state with the first recording", kPageMorph,
         [&] { engine::Synth::readState(synth(), firstState.data(), firstState.size(), nullptr, nullptr); }},
        {"Stab with the playhead running", kPageMorph,
         [&] {
             synth().params[60].store(0.5f);
             synth().morphShaper.playhead.store(0.3f);
         }},
        {"Classic skin", kPageMorph, [&] { setSkinIndex(0); }},
        {"scale 150 %", kPageMorph,
         [&] {
             setUiScale(1.5f);
             panel->repaintEverything();
         }},
    };
    show(kPageFx);
    synth().params[84].store(1.0f);
    synth().params[157].store(1.0f);
    setPlain(161, 1000.0f);
    for (int b = 0; b < 3; ++b) {
        synth().fx.compLevelDb[b].store(-30.0f + 8.0f * b);
        synth().fx.compGainDb[b].store(-4.0f);
    }
    panel->tick();
    std::unique_ptr<Gdiplus::Bitmap> screen = paintFull();
    for (const Change& c : changes) {
        panel->page = c.page;
        c.apply();
        panel->tick();
        std::unique_ptr<Gdiplus::Bitmap> shown = blank();
        // Only a scale step changes the width, for example from 1120 to 1400. The new bitmap is
        // blank and needs a full paint; in the other steps the old picture is painted over in
        // part.
        if (shown->GetWidth() != screen->GetWidth()) {
            screen = std::move(shown);
            ASSERT_EQ(paintInto(*screen, true), 0) << c.what;
        } else {
            // The skin steps do not ask for a repaint, so change detection has to notice a new
            // skin by itself here.
            ASSERT_EQ(paintInto(*screen, false), 0) << c.what;
        }
        std::unique_ptr<Gdiplus::Bitmap> fresh = paintFresh();
        INT x = 0, y = 0;
        EXPECT_LE(largestDifference(*screen, *fresh, x, y), 2) << c.what << " at " << x << "," << y;
    }
}

// A band's meters moving on the compressor page repaint only the boxes they
// move in; at every scale the window then shows what a fresh full paint shows.
TEST_F(PagePixels, CompressorMetersRepaintedInPlaceEqualAFreshFullPaint) {
    for (float scale : {1.0f, 1.25f, 1.75f}) {
        setUiScale(scale);
        show(kPageFx);
        panel->page = kPageCompressor;
        synth().params[84].store(1.0f);
        for (int b = 0; b < 3; ++b) {
            // Starts with the level bars empty and no gain change, so the first moves draw into
            // clean boxes.
            synth().fx.compLevelDb[b].store(-90.0f);
            synth().fx.compGainDb[b].store(0.0f);
        }
        panel->tick();
        std::unique_ptr<Gdiplus::Bitmap> screen = paintFull();
        const struct {
            int band;
            float level, gain;
        } moves[] = {{0, -20.0f, -6.0f}, {1, -8.0f, -14.0f}, {2, -41.0f, 3.0f}, {1, -55.0f, -0.5f}, {0, -90.0f, -30.0f}};
        // Bands 1 and 0 move twice, from -8 to -55 dB and from -20 to -90 dB, so bars have to be
        // erased as well as drawn. Gains of both signs occur.
        for (const auto& m : moves) {
            synth().fx.compLevelDb[m.band].store(m.level);
            synth().fx.compGainDb[m.band].store(m.gain);
            panel->tick();
            // If everything were marked for repainting, the paint below would be a full one and
            // prove nothing about the meter boxes.
            ASSERT_FALSE(panel->repaintAll);
            ASSERT_EQ(paintInto(*screen, false), 0);
        }
        // Compared once after all five moves, so whatever any of them left behind and no later one
        // covered still shows.
        std::unique_ptr<Gdiplus::Bitmap> fresh = paintFresh();
        INT x = 0, y = 0;
        EXPECT_LE(largestDifference(*screen, *fresh, x, y), 2) << "scale " << scale << " at " << x << "," << y;
    }
}
