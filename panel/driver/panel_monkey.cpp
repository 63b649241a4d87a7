// Seeded random use of the editor on every page, every kind of gesture and
// host-side changes, with the driver's checks after every step.
#include "panel/driver/panel_monkey.h"

#include <algorithm>
#include <cmath>

#include "engine/synth.h"
#include "panel/driver/test_sound_jobs.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"

namespace {

struct MonkeyRandom {
    uint32_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int32_t below(int32_t n) { return n <= 0 ? 0 : static_cast<int32_t>(next() % static_cast<uint32_t>(n)); }
    float unit() { return static_cast<float>(next() >> 8) / 16777216.0f; }
    bool chance(int32_t percent) { return below(100) < percent; }
};

const wchar_t* const kTypedTexts[] = {L"2k", L"abc", L"50", L"", L"1,5 s", L"-6", L"440", L"1e9", L"inf", L"ladder 24 lp", L"Free"};

// A point worth pressing: a control or a button of the page shown, the EQ graph,
// the keyboard strip or anywhere.
DesignPoint pickPoint(PanelImpl& p, MonkeyRandom& r) {
    const int32_t what = r.below(10);
    if (what < 5) {
        std::vector<int32_t> shown;
        for (size_t i = 0; i < p.controls.size(); ++i)
            if (p.controls[i].page == -1 || p.controls[i].page == p.page) shown.push_back(static_cast<int32_t>(i));
        if (!shown.empty()) {
            const PanelControl& c = p.controls[shown[r.below(static_cast<int32_t>(shown.size()))]];
            return {c.x + r.unit() * c.width, c.y + r.unit() * c.height};
        }
    }
    if (what < 7) {
        const int32_t id = r.below(kButtonCount);
        const DesignRect& b = p.buttonRects[id];
        if (p.isButtonVisible(id) && b.width > 0) return {b.x + r.unit() * b.width, b.y + r.unit() * b.height};
    }
    if (what == 7 && p.page == kPageFx) {
        if (r.chance(70)) {
            const int32_t point = r.below(6);
            return {p.eqPointX(point) + (r.unit() - 0.5f) * 8, p.eqPointY(point) + (r.unit() - 0.5f) * 8};
        }
        return {p.eqGraph.x + r.unit() * p.eqGraph.width, p.eqGraph.y + r.unit() * p.eqGraph.height};
    }
    const float height = p.keyboardShown ? 780.0f : 672.0f;
    return {r.unit() * 1130.0f - 5.0f, r.unit() * (height + 10.0f) - 5.0f};
}

// A change made outside the editor: automation, a controller, another view.
void hostSideChange(PanelDriver& d, MonkeyRandom& r) {
    engine::Synth& s = d.synth();
    const int32_t what = r.below(6);
    if (what == 0) {
        // The things the layout depends on.
        static const int32_t kLayoutParams[3] = {131, 178, 46};
        s.params[kLayoutParams[r.below(3)]].store(r.unit());
    } else if (what == 1) {
        uint8_t order[7] = {0, 1, 2, 3, 4, 5, 6};
        for (int i = 6; i > 0; --i) std::swap(order[i], order[r.below(i + 1)]);
        s.setEffectOrder(order);
    } else {
        s.params[r.below(engine::kParamCount)].store(r.unit());
    }
}

// Any enabled item of a menu, submenus included, or none (dismissed).
int32_t pickMenuItem(const std::vector<MenuItem>& items, MonkeyRandom& r) {
    std::vector<int32_t> ids;
    std::vector<const std::vector<MenuItem>*> levels{&items};
    for (size_t level = 0; level < levels.size(); ++level)
        for (const MenuItem& item : *levels[level]) {
            if (item.separator || item.disabled) continue;
            if (!item.children.empty())
                levels.push_back(&item.children);
            else if (item.id != 0)
                ids.push_back(item.id);
        }
    if (ids.empty() || r.chance(25)) return 0;
    return ids[static_cast<size_t>(r.below(static_cast<int32_t>(ids.size())))];
}

const wchar_t* const kSearchTexts[] = {L"", L"dark pad", L"bass", L"  Night  ", L"zzz", L"trance", L"e", L"SEQUENCE"};

// The preset browser: opened by its button, keys typed in its search box, the
// search text, clicks on its tags, stars and rows, a right click on a row.
void browserEvent(PanelDriver& d, MonkeyRandom& r) {
    const float s = d.scale();
    if (d.panel().page != kPageBrowser) {
        const DesignRect& b = d.panel().buttonRects[1];
        d.click((b.x + b.width / 2) * s, (b.y + b.height / 2) * s);
    }
    // A few things in a row, as a user looking for a sound does.
    for (int32_t n = 1 + r.below(4); n > 0 && !d.isClosed() && d.panel().page == kPageBrowser; --n) {
        const int32_t what = r.below(10);
        if (what < 4) {
            d.browserKey(1 + r.below(6));
        } else if (what < 6) {
            d.search(kSearchTexts[r.below(static_cast<int32_t>(sizeof kSearchTexts / sizeof kSearchTexts[0]))]);
        } else if (what < 9) {
            const float x = 20.0f + r.unit() * 1080.0f, y = 150.0f + r.unit() * 340.0f;
            if (what < 8)
                d.click(x * s, y * s);
            else
                d.doubleClick(x * s, y * s);
        } else {
            // On a row: its favourite and tag menu.
            d.rightClick((658.0f + r.unit() * 420.0f) * s, (166.0f + r.unit() * 308.0f) * s);
        }
    }
}

// A button that opens a menu, on the page that shows it (going there first).
void menuButtonEvent(PanelDriver& d, MonkeyRandom& r) {
    struct MenuButton {
        int32_t id;
        int32_t page;  // -1: shown on every page
    };
    static const MenuButton kMenuButtons[] = {{3, -1},  {10, -1}, {11, -1}, {12, -1},          {80, -1},
                                              {61, kPageCompressor}, {66, kPageController}, {70, kPageBrowser},
                                              {71, kPageBrowser},    {75, kPageBrowser}};
    const MenuButton& m = kMenuButtons[r.below(static_cast<int32_t>(sizeof kMenuButtons / sizeof kMenuButtons[0]))];
    PanelImpl& p = d.panel();
    if (m.page == kPageBrowser && p.page != kPageBrowser) {
        p.openPresetBrowser();
    } else if (m.page >= 0 && p.page != m.page) {
        p.closeOverlayPage();
        p.page = m.page;
        p.relayout();
    }
    const DesignRect& b = p.buttonRects[m.id];
    if (!p.isButtonVisible(m.id) || b.width <= 0) return;
    const float s = d.scale();
    d.click((b.x + b.width / 2) * s, (b.y + b.height / 2) * s);
}

}  // namespace

bool runPanelMonkey(PanelDriver& d, int64_t events, uint32_t seed) {
    MonkeyRandom r{seed * 2654435761u + 0x9e3779b9u};
    if (r.state == 0) r.state = 1;
    const float s = d.scale();
    auto px = [s](DesignPoint p) { return p.x * s; };
    auto py = [s](DesignPoint p) { return p.y * s; };
    // Sound-design jobs are the stand-ins; each finishes at a random later event, as
    // if it had run for a while, and its result then waits for the next tick.
    useTestSoundJobs(false);
    // Every menu gets an answer: any of its items, or none.
    d.menuChooser = [&r](const std::vector<MenuItem>& items) { return pickMenuItem(items, r); };
    for (int64_t n = 0; n < events && d.failure().empty() && !d.isClosed(); ++n) {
        PanelImpl& p = d.panel();
        if (p.job && r.chance(4)) {
            releaseTestJobs();
            awaitSoundJob(p, 10.0);
        }
        // The next popup is dismissed, or answered with one of its first entries.
        d.window().nextMenuChoice = r.chance(50) ? 0 : 1 + r.below(12);
        const int32_t kind = r.below(100);
        if (kind < 6) {
            // Another page: the tabs, or an overlay page as its button opens it.
            const int32_t page = r.below(11);
            if (page >= kPageSynth && page <= kPageFx) {
                p.showPage(page);
            } else {
                p.closeOverlayPage();
                p.page = page;
                p.relayout();
            }
        } else if (kind < 30) {
            // A drag of something, possibly interrupted.
            const DesignPoint at = pickPoint(p, r);
            const bool shift = r.chance(20);
            d.press(px(at), py(at), shift);
            const int32_t moves = r.below(8);
            for (int32_t m = 0; m < moves && !d.isClosed(); ++m) {
                if (r.chance(10)) hostSideChange(d, r);
                if (r.chance(10)) d.wait(static_cast<uint32_t>(r.below(120)));
                d.moveBy((r.unit() - 0.5f) * 120.0f, (r.unit() - 0.5f) * 120.0f, shift);
            }
            const int32_t end = r.below(100);
            if (end < 5) {
                d.loseCapture();
            } else if (end < 7) {
                // A window that lost the release: the next press arrives first.
                const DesignPoint next = pickPoint(d.panel(), r);
                d.press(px(next), py(next));
                d.release();
            } else {
                d.release();
            }
        } else if (kind < 45) {
            const DesignPoint at = pickPoint(p, r);
            d.click(px(at), py(at));
        } else if (kind < 52) {
            const DesignPoint at = pickPoint(p, r);
            d.doubleClick(px(at), py(at));
        } else if (kind < 60) {
            const DesignPoint at = pickPoint(p, r);
            d.ctrlClick(px(at), py(at));
            if (!d.isClosed() && d.window().entryOpen) {
                d.type(kTypedTexts[r.below(static_cast<int32_t>(sizeof kTypedTexts / sizeof kTypedTexts[0]))]);
                if (r.chance(70))
                    d.enter();
                else
                    d.escape();
            }
        } else if (kind < 75) {
            const DesignPoint at = pickPoint(p, r);
            d.hover(px(at), py(at));
        } else if (kind < 78) {
            d.leave();
        } else if (kind < 81) {
            // The wheel, a notch or a flick, or a right click.
            const DesignPoint at = pickPoint(p, r);
            if (r.chance(70))
                d.wheel(px(at), py(at), static_cast<float>(r.below(9) - 4) * (r.chance(20) ? 0.25f : 1.0f), r.chance(20));
            else
                d.rightClick(px(at), py(at));
        } else if (kind < 86) {
            d.wait(static_cast<uint32_t>(r.below(1200)));
        } else if (kind < 89) {
            d.paint();
        } else if (kind < 93) {
            browserEvent(d, r);
        } else if (kind < 94) {
            menuButtonEvent(d, r);
        } else if (kind < 97) {
            hostSideChange(d, r);
            d.wait(33);
        } else if (kind < 98) {
            // The keyboard strip shown or hidden from another editor of this kind.
            setKeyboardStripFlag(d.host.kind == FakeHostKind::Standalone, !p.keyboardShown);
            d.wait(33);
        } else {
            d.loseCapture();
        }
        // The host's answers to questions pile up; only the actions are checked.
        d.host.queries.clear();
    }
    // The editor closes in the middle of a drag, with a job possibly still running.
    useRealSoundJobs();
    d.menuChooser = nullptr;
    if (!d.isClosed()) {
        const DesignPoint at = pickPoint(d.panel(), r);
        d.press(px(at), py(at));
        d.moveBy(0, -20);
        d.close();
    }
    return d.failure().empty();
}
