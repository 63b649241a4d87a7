// Pixel properties of the editor painted by GDI+ (under Wine here): every page,
// skin and scale paints without a GDI+ failure, partial paints match full ones,
// knobs, tabs, keys and the background show their colours, and text stays in
// its rectangle.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/synth.h"
#include "panel/draw/canvas.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/driver/quiet_panel_window.h"
#include "panel/panel_impl.h"
#include "platform/services.h"
#include "platform/windows/win_panel.h"

namespace {

uint32_t channelDistance(uint32_t a, uint32_t b) {
    uint32_t most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int32_t d = std::abs(static_cast<int32_t>((a >> shift) & 0xFF) - static_cast<int32_t>((b >> shift) & 0xFF));
        most = std::max(most, static_cast<uint32_t>(d));
    }
    return most;
}

uint32_t mix(uint32_t a, uint32_t b, float t) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float ca = static_cast<float>((a >> shift) & 0xFF), cb = static_cast<float>((b >> shift) & 0xFF);
        out |= static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

// A bitmap of the editor's size with its own GDI+ graphics object.
struct Target {
    Target(int32_t w, int32_t h) : bitmap(w, h, PixelFormat32bppPARGB), graphics(&bitmap) {}
    uint32_t at(float x, float y) {
        Gdiplus::Color c;
        bitmap.GetPixel(static_cast<INT>(x), static_cast<INT>(y), &c);
        return c.GetValue();
    }
    Gdiplus::Bitmap bitmap;
    Gdiplus::Graphics graphics;
};

class PaintPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() { startGdiplus(); }
    void SetUp() override {
        // Whatever the editor writes of "Scale" is put back in TearDown.
        scaleSetting = readSetting("Scale", kMissing);
        resetPanelProcessState();
        setUiScale(1.0f);
        setSkinIndex(0);
        setKeyboardStripFlag(true, true);
        setPanelWindowFactory(makeQuietPanelWindow);
        host.kind = FakeHostKind::Standalone;
        host.recordQueries = false;
        panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    }
    void TearDown() override {
        if (panel) panel->close();
        panel = nullptr;
        setPanelWindowFactory(nullptr);
        resetPanelProcessState();
        if (scaleSetting == kMissing)
            RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\KorvalZYN", L"Scale");
        else
            writeSetting("Scale", scaleSetting);
    }
    // A new UI scale without the window-size command, which writes the "Scale"
    // setting that programs run beside these tests read: the paint sees the new
    // size and rebuilds the background.
    void scaleTo(int32_t percent) { setUiScale(static_cast<float>(percent) / 100.0f); }
    // Silent output meters, so only what a test changes differs between its paints.
    void quietMeters() {
        host.synth()->peakL.store(0.0f);
        host.synth()->peakR.store(0.0f);
        panel->meterLeft = panel->meterRight = 0.0f;
    }
    static constexpr int32_t kMissing = -2147483647 - 1;
    int32_t scaleSetting = kMissing;
    std::unique_ptr<Target> newTarget() {
        const int32_t h = static_cast<int32_t>(
            std::lround((panel->keyboardShown ? kDesignHeightWithKeyboard : kDesignHeight) * uiScale()));
        return std::make_unique<Target>(windowWidth(), h);
    }
    // Paints into the target; returns the wrapper's status.
    int32_t paint(Target& t, bool full) {
        std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(t.graphics);
        panel->paintPanel(*canvas, full);
        return canvas->status();
    }
    // The design point in window pixels.
    uint32_t pixel(Target& t, float x, float y) { return t.at(x * uiScale(), y * uiScale()); }
    int32_t controlOf(int32_t param, int32_t page) {
        for (size_t i = 0; i < panel->controls.size(); ++i)
            if (panel->controls[i].param == param && panel->controls[i].page == page) return static_cast<int32_t>(i);
        return -1;
    }
    void showPage(int32_t page) {
        if (page >= kPageSynth && page <= kPageFx) {
            panel->showPage(page);
        } else {
            panel->page = page;
            panel->relayout();
        }
        panel->repaintEverything();
    }
    // Largest channel difference between two equally sized targets, and where.
    uint32_t largestDifference(Target& a, Target& b, int32_t& worstX, int32_t& worstY) {
        const int32_t w = static_cast<int32_t>(a.bitmap.GetWidth()), h = static_cast<int32_t>(a.bitmap.GetHeight());
        Gdiplus::Rect all(0, 0, w, h);
        Gdiplus::BitmapData da, db;
        a.bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &da);
        b.bitmap.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppARGB, &db);
        uint32_t worst = 0;
        for (int32_t y = 0; y < h; ++y) {
            const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(da.Scan0) + y * da.Stride);
            const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const BYTE*>(db.Scan0) + y * db.Stride);
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t d = channelDistance(ra[x], rb[x]);
                if (d > worst) {
                    worst = d;
                    worstX = x;
                    worstY = y;
                }
            }
        }
        a.bitmap.UnlockBits(&da);
        b.bitmap.UnlockBits(&db);
        return worst;
    }

    FakePanelHost host;
    PanelImpl* panel = nullptr;
};

TEST_F(PaintPixels, EveryPageSkinAndScalePaintsWithoutAGdiplusFailure) {
    const int32_t pages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int32_t scale : {100, 125, 150, 175, 200}) {
        scaleTo(scale);
        for (int32_t skin = 0; skin < 3; ++skin) {
            setSkinIndex(skin);
            for (int32_t page : pages) {
                showPage(page);
                std::unique_ptr<Target> t = newTarget();
                EXPECT_EQ(paint(*t, true), 0) << "page " << page << " skin " << skin << " scale " << scale;
            }
        }
    }
}

TEST_F(PaintPixels, APartialPaintAfterOneChangeEqualsAFreshFullPaint) {
    struct Change {
        const char* what;
        int32_t page;
        void (*apply)(PanelImpl&, engine::Synth&, int32_t control);
        int32_t param;
    } changes[] = {
        {"knob value", kPageSynth, [](PanelImpl&, engine::Synth& s, int32_t) { s.params[18].store(0.83f); }, 18},
        {"meter", kPageSynth, [](PanelImpl&, engine::Synth& s, int32_t) { s.peakL.store(0.7f); }, -1},
        {"held key", kPageSequencer,
         [](PanelImpl&, engine::Synth& s, int32_t) { s.heldKeys[1].fetch_or(1u << (62 - 32)); }, -1},
        {"hover", kPageSequencer, [](PanelImpl& p, engine::Synth&, int32_t c) { p.hoveredItem = c; }, 57},
    };
    for (const Change& c : changes) {
        // Quiet meters, so only the change differs between the paints.
        quietMeters();
        showPage(c.page);
        std::unique_ptr<Target> shown = newTarget();
        ASSERT_EQ(paint(*shown, true), 0);
        const int32_t control = c.param >= 0 ? controlOf(c.param, c.page) : -1;
        c.apply(*panel, *host.synth(), control);
        paint(*shown, false);
        EXPECT_FALSE(panel->repaintAll);
        // The same state again for the full paint (a meter falls off between paints).
        c.apply(*panel, *host.synth(), control);
        std::unique_ptr<Target> fresh = newTarget();
        ASSERT_EQ(paint(*fresh, true), 0);
        int32_t x = 0, y = 0;
        EXPECT_LE(largestDifference(*shown, *fresh, x, y), 2u) << c.what << " at " << x << "," << y;
    }
}

// Hovering, leaving and pressing the Morph page's percent strip repaint only its
// pointer: wherever the pointer stands (over the bar's ends and the ticks), with
// the bar lit or plain, the window ends exactly as a fresh full paint shows it.
TEST_F(PaintPixels, APartialPaintOfThePercentStripsPointerEqualsAFullPaint) {
    quietMeters();
    panel->hoveredItem = kItemNone;
    for (int32_t scale : {100, 150, 175, 200}) {
        scaleTo(scale);
        for (float mode : {0.0f, 0.5f})
            for (float value : {0.0f, 0.1f, 0.5f, 1.0f}) {
                host.synth()->params[60].store(mode);
                host.synth()->params[61].store(value);
                showPage(kPageMorph);
                const int32_t strip = controlOf(61, kPageMorph);
                ASSERT_GE(strip, 0);
                std::unique_ptr<Target> shown = newTarget();
                ASSERT_EQ(paint(*shown, true), 0);
                const struct {
                    const char* what;
                    int32_t hovered, pressed;
                } steps[] = {{"hovered", strip, -1}, {"pressed", strip, strip}, {"left", kItemNone, -1}};
                for (const auto& step : steps) {
                    panel->hoveredItem = step.hovered;
                    panel->pressedControl = step.pressed;
                    ASSERT_EQ(paint(*shown, false), 0);
                    ASSERT_FALSE(panel->repaintAll);
                    std::unique_ptr<Target> fresh = newTarget();
                    ASSERT_EQ(paint(*fresh, true), 0);
                    int32_t x = 0, y = 0;
                    EXPECT_EQ(largestDifference(*shown, *fresh, x, y), 0u)
                        << step.what << " at " << value << ", mode " << mode << ", " << scale << " %, " << x << "," << y;
                }
            }
    }
}

// Ticks as they come while the pointer crosses a page: every control of the page
// hovered in turn with the meters moving, each tick painted partially over the
// last, at every scale a display's DPI picks and the fractional ones between.
// Whatever a partial paint skips, draws unclipped or draws in pieces, the
// picture must end as a fresh full paint of the same state shows it.
TEST_F(PaintPixels, PartialPaintsAcrossEveryControlOfEveryPageEqualAFullPaint) {
    for (int32_t scale : {100, 125, 150, 175, 200}) {
        scaleTo(scale);
        for (int32_t page = kPageWave1; page <= kPageBrowser; ++page) {
            quietMeters();
            panel->hoveredItem = kItemNone;
            showPage(page);
            panel->spectrumTiming.tick = tickCount();
            std::unique_ptr<Target> shown = newTarget();
            ASSERT_EQ(paint(*shown, true), 0);
            int32_t step = 0;
            for (size_t i = 0; i < panel->controls.size(); ++i) {
                if (panel->controls[i].page != page) continue;
                panel->hoveredItem = static_cast<int32_t>(i);
                host.synth()->peakL.store(step % 2 ? 0.3f : 0.7f);
                host.synth()->peakR.store(step % 3 ? 0.2f : 0.9f);
                ++step;
                panel->spectrumTiming.tick = tickCount();
                ASSERT_EQ(paint(*shown, false), 0);
                ASSERT_FALSE(panel->repaintAll);
            }
            // The same meters again: none falls off before the full paint.
            host.synth()->peakL.store(panel->meterLeft);
            host.synth()->peakR.store(panel->meterRight);
            panel->meterLeft = panel->meterRight = 0.0f;
            panel->spectrumTiming.tick = tickCount();
            std::unique_ptr<Target> fresh = newTarget();
            ASSERT_EQ(paint(*fresh, true), 0);
            int32_t x = 0, y = 0;
            EXPECT_LE(largestDifference(*shown, *fresh, x, y), 2u)
                << "page " << page << " scale " << scale << " after " << step << " controls, at " << x << "," << y;
        }
    }
}

// A partial paint over the overlay frame's edges (laid piece by piece or whole)
// leaves the window as a full paint shows it, at the scales a display's DPI
// picks: areas across an edge, areas stacked so that they meet on an edge's
// line, side by side along it, and at the corners.
TEST_F(PaintPixels, APartialPaintOverTheOverlayFrameEdgesEqualsAFullPaint) {
    const DesignRect f = panel->pageArea;
    const float right = f.x + f.width, bottom = f.y + f.height;
    struct Case {
        const char* what;
        std::vector<DesignRect> areas;
    } cases[] = {
        {"across the top edge", {{400, 80, 30, 20}}},
        {"across the bottom edge", {{300, bottom - 10, 40, 20}}},
        {"across the left edge", {{f.x - 4, 200, 20, 20}}},
        {"across the right edge below the curve", {{right - 6, 300, 10, 10}}},
        {"stacked, meeting on the top edge", {{300, f.y - 18, 60, 18}, {300, f.y, 60, 20}}},
        {"stacked, meeting half a unit into the top edge", {{300, f.y - 17.5f, 60, 18}, {300, f.y + 0.5f, 60, 20}}},
        {"stacked, meeting on the bottom edge", {{300, bottom - 20, 60, 20}, {300, bottom, 60, 15}}},
        {"side by side, meeting on the left edge", {{f.x - 14, 200, 14, 30}, {f.x, 200, 30, 30}}},
        {"side by side, meeting on the right edge", {{right - 20, 300, 20, 30}, {right, 300, 10, 30}}},
        {"side by side along the top edge", {{500, 80, 30, 20}, {530, 80, 30, 20}}},
        {"at the bottom-left corner", {{f.x - 4, bottom - 5, 10, 10}}},
        {"near the curved corner", {{right - 26, f.y + 7, 20, 20}}},
    };
    quietMeters();
    panel->hoveredItem = kItemNone;
    for (int32_t scale : {100, 125, 150, 175}) {
        scaleTo(scale);
        showPage(kPageVoices);
        std::unique_ptr<Target> fresh = newTarget();
        ASSERT_EQ(paint(*fresh, true), 0);
        for (const Case& c : cases) {
            std::unique_ptr<Target> shown = newTarget();
            ASSERT_EQ(paint(*shown, true), 0);
            // Nothing else changed: only the areas are painted again.
            ASSERT_FALSE(panel->collectDirtyAreas()) << c.what;
            panel->dirtyAreas = c.areas;
            ASSERT_EQ(paint(*shown, false), 0) << c.what;
            int32_t x = 0, y = 0;
            EXPECT_LE(largestDifference(*shown, *fresh, x, y), 2u)
                << c.what << " at " << scale << " %, " << x << "," << y;
        }
    }
}

TEST_F(PaintPixels, AKnobAtZeroShowsTheTrackWhereAKnobAtOneShowsTheArc) {
    const int32_t k = controlOf(18, kPageSynth);
    ASSERT_GE(k, 0);
    const PanelControl c = panel->controls[k];
    const float r = c.height > 90 ? 28.0f : (c.width < 60 ? 18.0f : (c.width < 73 ? 20.0f : (c.height >= 70 ? 22.0f : 20.0f)));
    const float cx = c.x + c.width / 2, cy = c.y + c.height - 22 - r;
    // The top of the ring, 270 degrees.
    struct Case {
        float value;
        int32_t colour;
    } cases[] = {{0.0f, 21}, {1.0f, 3}};
    for (const Case& v : cases) {
        host.synth()->params[18].store(v.value);
        panel->repaintEverything();
        std::unique_ptr<Target> t = newTarget();
        ASSERT_EQ(paint(*t, true), 0);
        EXPECT_LE(channelDistance(pixel(*t, cx, cy - r), skinColour(v.colour)), 8u) << v.value;
    }
}

TEST_F(PaintPixels, TheHomeTabIsAccentedAndTheOthersAreButtonColoured) {
    for (int32_t home = kPageSynth; home <= kPageFx; ++home) {
        showPage(home);
        std::unique_ptr<Target> t = newTarget();
        ASSERT_EQ(paint(*t, true), 0);
        for (int32_t tab = kPageSynth; tab <= kPageFx; ++tab) {
            const DesignRect& b = panel->buttonRects[tab + 3];
            // Low in the tab, left of its text and right of the lamp.
            const uint32_t seen = pixel(*t, b.x + 3, b.y + b.height - 4);
            EXPECT_LE(channelDistance(seen, skinColour(tab == home ? 3 : 19)), 2u) << home << " " << tab;
        }
    }
}

TEST_F(PaintPixels, AHeldNoteLightsItsKeyAndLeavesItsNeighbourWhite) {
    host.synth()->heldKeys[1].fetch_or(1u << (60 - 32));
    panel->keyboardOctave = 36;
    std::unique_ptr<Target> t = newTarget();
    ASSERT_EQ(paint(*t, true), 0);
    const float ww = 846.0f / 29.0f;
    const float c4 = 170 + 14 * ww, d4 = 170 + 15 * ww;
    EXPECT_LE(channelDistance(pixel(*t, c4 + ww / 2, 742), skinColour(3)), 2u);
    EXPECT_LE(channelDistance(pixel(*t, d4 + ww / 2, 742), 0xFFECEEF3u), 2u);
}

TEST_F(PaintPixels, AFreeBackgroundSpotShowsTheSkinsGradient) {
    for (int32_t skin = 0; skin < 3; ++skin) {
        setSkinIndex(skin);
        panel->repaintEverything();
        std::unique_ptr<Target> t = newTarget();
        ASSERT_EQ(paint(*t, true), 0);
        const float y = 400.0f;
        const uint32_t expected = mix(skinColour(5), skinColour(6), y / 672.0f);
        EXPECT_LE(channelDistance(pixel(*t, 5, y), expected), 3u) << skin;
    }
}

TEST_F(PaintPixels, TextInATooSmallRectanglePaintsNothingOutsideIt) {
    Target t(400, 100);
    t.graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
    std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(t.graphics);
    setupGraphics(*canvas);
    panel->repaintAll = true;
    const DesignRect r{100, 40, 30, 12};
    panel->drawText(*canvas, L"A very long text that cannot fit", r, 14.0f, 0xFFFFFFFFu, 0, true);
    panel->repaintAll = false;
    EXPECT_EQ(canvas->status(), 0);
    int32_t inside = 0;
    for (int32_t y = 0; y < 100; ++y)
        for (int32_t x = 0; x < 400; ++x) {
            const bool in = x >= 99 && x <= 131 && y >= 39 && y <= 53;
            const uint32_t alpha = t.at(static_cast<float>(x), static_cast<float>(y)) >> 24;
            if (in)
                inside += alpha > 0 ? 1 : 0;
            else
                ASSERT_EQ(alpha, 0u) << x << "," << y;
        }
    EXPECT_GT(inside, 0) << "the part that fits is drawn";
}

// Texts are drawn once into pictures kept with their fonts and copied from then
// on; a copy shows what drawing the text straight shows (a canvas under a
// translation draws it straight), whatever the scale, colour or alignment, also
// after hundreds of other texts pushed the first picture out.
TEST_F(PaintPixels, AKeptTextPictureShowsWhatTheTextDrawnStraightShows) {
    struct Case {
        int32_t scale;
        const wchar_t* text;
        float em;
        uint32_t colour;
        int32_t alignment;
        bool bold;
    } cases[] = {
        {100, L"Filter Cutoff", 13.0f, 0xFFFFFFFFu, 1, false},
        {100, L"Filter Cutoff", 13.0f, 0xFFF57E20u, 1, false},
        {125, L"OUT", 15.0f, 0xFFE0E4EAu, 0, true},
        {175, L"Drag up to open the filter (gjpqy)", 13.0f, 0x96B2F0FFu, 0, false},
        {200, L"12.5 ms", 12.0f, 0xFF0C1840u, 2, false},
    };
    const DesignRect r{31.3f, 20.6f, 230.0f, 18.0f};
    for (const Case& c : cases) {
        scaleTo(c.scale);
        const int32_t w = static_cast<int32_t>(300 * uiScale()), h = static_cast<int32_t>(60 * uiScale());
        Target kept(w, h), straight(w, h), again(w, h);
        for (Target* t : {&kept, &straight, &again}) t->graphics.Clear(Gdiplus::Color(255, 32, 48, 80));
        panel->repaintAll = true;
        for (Target* t : {&kept, &again}) {
            std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(t->graphics);
            setupGraphics(*canvas);
            panel->drawText(*canvas, c.text, r, c.em, c.colour, c.alignment, c.bold);
            EXPECT_EQ(canvas->status(), 0);
            if (t == &kept) {
                // Hundreds of other texts in the same font before the second copy.
                Target scratch(w, h);
                std::unique_ptr<Canvas> other = makeGdiplusCanvas(scratch.graphics);
                setupGraphics(*other);
                for (int32_t i = 0; i < 400; ++i)
                    panel->drawText(*other, std::to_wstring(i), r, c.em, c.colour, c.alignment, c.bold);
            }
        }
        {
            std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(straight.graphics);
            setupGraphics(*canvas);
            canvas->translateTransform(0.0f, 0.0f);
            panel->drawText(*canvas, c.text, r, c.em, c.colour, c.alignment, c.bold);
            EXPECT_EQ(canvas->status(), 0);
        }
        panel->repaintAll = false;
        int32_t x = 0, y = 0;
        EXPECT_LE(largestDifference(kept, straight, x, y), 1u) << c.text << " at " << c.scale << " %, " << x << "," << y;
        EXPECT_EQ(largestDifference(kept, again, x, y), 0u) << c.text << " at " << c.scale << " %, " << x << "," << y;
        // The text left ink: the comparison saw something.
        EXPECT_GT(largestDifference(kept, *std::make_unique<Target>(w, h), x, y), 16u) << c.text;
    }
}

// A rectangle fill reaching past a clip of whole pixels is cut to the clip before
// GDI+ fills it: within the clip it puts the pixels the whole fill clipped by GDI+
// puts (opaque and translucent colours, gradients; the rectangle's own edges
// inside or outside the clip), and nothing outside.
TEST_F(PaintPixels, AFillCutToTheClipPaintsWhatTheWholeFillClippedPaints) {
    const struct {
        const char* what;
        std::vector<DesignRect> clip;
    } clips[] = {
        {"within one clip rectangle", {{8, 8, 24, 16}}},
        {"across two, its bottom edge inside one", {{8, 8, 24, 16}, {40, 20, 12, 36}}},
        {"its left, right and bottom edges inside", {{0, 48, 60, 8}}},
    };
    const CanvasBrush brushes[] = {solidBrush(0xFFF57E20u), solidBrush(0x8C2246B4u),
                                   gradientBrush({0, 0}, {60, 50}, 0xFFFFFFFFu, 0x60061138u)};
    for (int32_t scale : {100, 125, 175, 200}) {
        scaleTo(scale);
        const int32_t w = static_cast<int32_t>(64 * uiScale()), h = static_cast<int32_t>(64 * uiScale());
        for (const auto& c : clips)
            for (const CanvasBrush& brush : brushes) {
                Target cut(w, h), whole(w, h);
                for (Target* t : {&cut, &whole}) {
                    Gdiplus::LinearGradientBrush ground(Gdiplus::Point(0, 0), Gdiplus::Point(w, h),
                                                        Gdiplus::Color(255, 10, 20, 200), Gdiplus::Color(255, 240, 230, 30));
                    t->graphics.FillRectangle(&ground, 0, 0, w, h);
                    std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(t->graphics);
                    setupGraphics(*canvas);
                    canvas->setClipRects(c.clip);
                    // A translation stops the wrapper's culling: GDI+ clips the whole fill.
                    if (t == &whole) canvas->translateTransform(0.0f, 0.0f);
                    canvas->fillRect({3.3f, 5.7f, 50.2f, 44.9f}, brush);
                    EXPECT_EQ(canvas->status(), 0);
                }
                int32_t x = 0, y = 0;
                EXPECT_EQ(largestDifference(cut, whole, x, y), 0u)
                    << c.what << ", brush " << std::hex << brush.colour << std::dec << ", " << scale << " %, at " << x
                    << "," << y;
            }
    }
}

// Over a ground that changes from pixel to pixel (a gradient, as the panel's
// background is) a kept text picture blends as the text drawn straight does,
// translucent colours included.
TEST_F(PaintPixels, AKeptTextPictureBlendsOverAGradientAsTheTextDrawnStraight) {
    for (int32_t scale : {100, 150}) {
        scaleTo(scale);
        const int32_t w = static_cast<int32_t>(300 * uiScale()), h = static_cast<int32_t>(60 * uiScale());
        for (uint32_t colour : {0xFFFFFFFFu, 0x8CF57E20u}) {
            Target scratch(w, h), kept(w, h), straight(w, h);
            for (Target* t : {&scratch, &kept, &straight}) {
                Gdiplus::LinearGradientBrush ground(Gdiplus::Point(0, 0), Gdiplus::Point(w, h),
                                                    Gdiplus::Color(255, 10, 20, 200), Gdiplus::Color(255, 240, 230, 30));
                t->graphics.FillRectangle(&ground, 0, 0, w, h);
                std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(t->graphics);
                setupGraphics(*canvas);
                if (t == &straight) canvas->translateTransform(0.0f, 0.0f);
                panel->repaintAll = true;
                // The scratch paint makes the picture, the kept one lays it.
                panel->drawText(*canvas, L"Cutoff 12.5 kHz", {20.3f, 15.6f, 240.0f, 22.0f}, 15.0f, colour, 1, false);
                panel->repaintAll = false;
                EXPECT_EQ(canvas->status(), 0);
            }
            int32_t x = 0, y = 0;
            EXPECT_LE(largestDifference(kept, straight, x, y), 2u) << scale << " % " << std::hex << colour << " at "
                                                                   << std::dec << x << "," << y;
        }
    }
}

// restore() brings back the whole drawing state a save() took: what is drawn
// after it (texts and opaque fills too) lands where the saved transform puts it
// and composites as the saved mode does, whatever was changed in between.
TEST_F(PaintPixels, WhatIsDrawnAfterARestoreFollowsTheSavedState) {
    struct Case {
        const char* what;
        bool translated, copying;
    } cases[] = {{"a translation", true, false}, {"source-copy compositing", false, true}, {"both", true, true}};
    for (const Case& c : cases) {
        Target plain(300, 90), restored(300, 90);
        for (Target* t : {&plain, &restored}) {
            t->graphics.Clear(Gdiplus::Color(255, 32, 48, 80));
            std::unique_ptr<Canvas> canvas = makeGdiplusCanvas(t->graphics);
            setupGraphics(*canvas);
            if (c.translated) canvas->translateTransform(10.5f, 3.25f);
            if (c.copying) canvas->setCompositingCopy(true);
            if (t == &restored) {
                const uint32_t saved = canvas->save();
                canvas->resetTransform();
                canvas->setCompositingCopy(false);
                canvas->restore(saved);
            }
            panel->repaintAll = true;
            panel->drawText(*canvas, L"Filter Cutoff", {20.0f, 20.0f, 200.0f, 18.0f}, 13.0f, 0xFFFFFFFFu, 0, false);
            canvas->fillRect({5.0f, 50.0f, 30.0f, 10.0f}, solidBrush(0xFFF57E20u));
            canvas->fillRect({60.0f, 50.0f, 30.0f, 10.0f}, solidBrush(0x80F57E20u));
            panel->repaintAll = false;
            EXPECT_EQ(canvas->status(), 0);
        }
        int32_t x = 0, y = 0;
        EXPECT_LE(largestDifference(plain, restored, x, y), 1u) << c.what << " at " << x << "," << y;
    }
}

TEST_F(PaintPixels, SteadyPaintsKeepTheBackgroundAndANewScaleRebuildsIt) {
    std::unique_ptr<Target> t = newTarget();
    ASSERT_EQ(paint(*t, true), 0);
    CanvasBitmap* first = panel->background;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(paint(*t, true), 0);
    EXPECT_EQ(panel->background, first);
    scaleTo(150);
    std::unique_ptr<Target> bigger = newTarget();
    ASSERT_EQ(paint(*bigger, true), 0);
    ASSERT_NE(panel->background, nullptr);
    EXPECT_EQ(panel->background->width(), 1680);
    EXPECT_EQ(panel->background->height(), 1170);
}

}  // namespace
