// The editor driven through its native window's events, with the checks every
// step must pass: host brackets, captures, the pressed control and the undo limit.
#include "panel/driver/panel_driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/synth.h"
#include "panel/driver/menu_answer.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"
#if !defined(_WIN32)
#include "platform/memory/memory_services.h"
#endif

namespace {

// Carries the raw address from the window factory to the constructor, since the factory is a plain
// function that knows nothing of the driver. The constructor sets it to null before createPanel(),
// so a null afterwards means the factory did not run. It owns nothing.
MemoryPanelWindow* madeWindow = nullptr;

// Gives the window's ownership to the caller and keeps only its address, taken before the return
// moves the pointer out.
std::unique_ptr<PanelWindow> makeMemoryWindow(void*, int32_t width, int32_t height, PanelEvents* events) {
    auto window = std::make_unique<MemoryPanelWindow>(width, height, events);
    madeWindow = window.get();
    return window;
}

// Native builds only: the only stand-in for GDI+ the paint pass is handed.
struct NoGraphics {
    void* unused = nullptr;
};

// The end pointer must reach the terminator, so "17x" and "-" are refused, while strtol itself
// skips blanks in front. On failure `out` keeps its value, and callers rely on that by setting it
// to -1 beforehand.
bool parseInt(const std::string& text, int32_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0') return false;
    out = static_cast<int32_t>(v);
    return true;
}

// A number as the C locale reads it, whatever locale the process set.
bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    const char* begin = text.c_str();
    // std::from_chars takes a minus sign but no plus, so "+0.5" would fail without this step.
    if (*begin == '+') ++begin;
    const char* end = text.c_str() + text.size();
    float value = 0;
    const std::from_chars_result r = std::from_chars(begin, end, value);
    // The whole text must be used up: "0.5x" stops early and is refused, and "1e99" does not fit a
    // float and gives an error code. `out` is written only after both tests.
    if (r.ec != std::errc() || r.ptr != end) return false;
    out = value;
    return true;
}

}  // namespace

PanelDriver::PanelDriver(const PanelDriverOptions& options) {
    host.kind = options.kind;
    // The standalone program always has a tempo of its own.
    if (options.kind == FakeHostKind::Standalone) host.hostTempo = 120.0;
#if !defined(_WIN32)
    // Runs before the folder, the clock and the scale are set, so that a reset cannot undo them.
    if (options.resetSettings) memory_services::reset();
    if (!options.documents.empty()) memory_services::setDocumentsFolder(options.documents);
    clock = options.startTick;
    memory_services::setTickCount(clock);
#else
    clock = tickCount();
#endif
    writeSetting("Scale", options.scalePercent);
    resetPanelProcessState();
    // Read after the scale setting is written. It stays fixed from here on, and every conversion
    // between window pixels and design units uses it.
    pixelScale = uiScale();
    setPanelWindowFactory(&makeMemoryWindow);
    madeWindow = nullptr;
    // The panel gets the address of the `host` member, so the driver must stay where it is while
    // the panel is open. The cast relies on createPanel() making a PanelImpl.
    editor = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    // The factory is installed for this one call only, so that a panel made later elsewhere does
    // not get its window from here.
    setPanelWindowFactory(nullptr);
    memoryWindow = madeWindow;
    if (memoryWindow == nullptr) fail("the editor made no window");
    // Releasing the capture reports a release at once, as the native window does.
    if (memoryWindow) memoryWindow->reportsCaptureLoss = true;
    // The callback holds `this`, one more reason why the driver must not be copied.
    if (memoryWindow)
        memoryWindow->menuAnswer = [this](const std::vector<MenuItem>& items) { return answerShownMenu(items); };
    // The first tick and paint, as the window gives them once it is shown.
    editor->tick();
    paint();
    check("open");
}

// The body runs before the members are destroyed, so the host and its log still exist for the
// calls the editor makes while closing. After an explicit close() there is nothing left to do.
PanelDriver::~PanelDriver() {
    if (!closedPanel) close();
}

// Comes from the host and not from the editor, so unlike panel() and window() it does not depend
// on pointers that close() sets to null.
engine::Synth& PanelDriver::synth() { return *host.synth(); }
PanelImpl& PanelDriver::panel() { return *editor; }
MemoryPanelWindow& PanelDriver::window() { return *memoryWindow; }

// Tries the prefixed kinds first and takes what is left as a parameter name. `point` is written
// only on success. Clearing `error` at the start matters, because the two helpers tell "not my
// kind" from "not found" by whether it is empty.
bool PanelDriver::locate(const std::string& target, DesignPoint& point, std::string& error) {
    error.clear();
    if (closedPanel) {
        error = "the editor is closed";
        return false;
    }
    PanelImpl& p = *editor;
    if (target.rfind("at:", 0) == 0) {
        const std::string rest = target.substr(3);
        const size_t comma = rest.find(',');
        float x = 0, y = 0;
        // "at:12.5,40" gives x = 12.5 and y = 40. A second comma ends up in the y text and makes
        // it unreadable, and so does a blank after the first comma.
        if (comma == std::string::npos || !parseFloat(rest.substr(0, comma), x) || !parseFloat(rest.substr(comma + 1), y)) {
            error = "not a point: " + target;
            return false;
        }
        point = {x, y};
        return true;
    }
    if (target.rfind("button:", 0) == 0) {
        int32_t id = -1;
        if (!parseInt(target.substr(7), id) || id < 0 || id >= kButtonCount) {
            error = "no such button: " + target;
            return false;
        }
        const DesignRect& r = p.buttonRects[id];
        // A button that counts as visible but has no width is refused too, as there would be no
        // area to hit. The range check above has to come first, since `id` indexes the rectangles.
        if (!p.isButtonVisible(id) || r.width <= 0) {
            error = "button " + std::to_string(id) + " is not shown";
            return false;
        }
        point = {r.x + r.width / 2, r.y + r.height / 2};
        return true;
    }
    // Three outcomes: true is a hit, false with a message is a target of this kind that cannot be
    // reached, and false with an empty message lets the search go on. After a hit the message is
    // empty, so error.empty() returns the right answer for both of the first two.
    if (locateInStrip(target, point, error) || !error.empty()) return error.empty();
    if (locateEffect(target, point, error) || !error.empty()) return error.empty();
    if (target.rfind("eq:", 0) == 0) {
        const std::string name = target.substr(3);
        for (int32_t i = 0; i < 6; ++i) {
            if (utf16ToUtf8(kEqPoints[i].name) != name) continue;
            // Tested only once the name has matched, so a misspelt point is reported as unknown
            // whatever page is shown.
            if (p.page != kPageFx) {
                error = "the EQ graph is not shown";
                return false;
            }
            point = {p.eqPointX(i), p.eqPointY(i)};
            return true;
        }
        error = "no such EQ point: " + name;
        return false;
    }
    if (target.rfind("row:", 0) == 0) {
        const std::string name = target.substr(4);
        if (p.page != kPageBrowser) {
            error = "the preset browser is not open";
            return false;
        }
        const int32_t rows = static_cast<int32_t>(p.filteredRows.size());
        // The browser shows 14 rows starting at scrollRow. With scrollRow = 20 and 25 rows, i runs
        // from 0 to 4.
        for (int32_t i = 0; i < 14 && p.scrollRow + i < rows; ++i) {
            // Two steps of indexing: the screen row picks an entry of filteredRows, and that entry
            // is an index into presetList. When names repeat, the topmost one on screen wins.
            if (p.presetList[static_cast<size_t>(p.filteredRows[static_cast<size_t>(p.scrollRow + i)])].name != name) continue;
            // Rows are 22 units apart, so i = 3 gives y = 177 + 66 = 243.
            point = {869.0f, 177.0f + 22.0f * static_cast<float>(i)};
            return true;
        }
        error = "no browser row \"" + name + "\" on screen";
        return false;
    }
    for (size_t i = 0; i < p.controls.size(); ++i) {
        const PanelControl& c = p.controls[i];
        // Controls with page -1 belong to no single page and match on whichever one is shown. If
        // several controls share a parameter, the first in the list is taken.
        if (c.page != -1 && c.page != p.page) continue;
        if (target != engine::kParams[c.param].name) continue;
        // A crossover is taken at its frequency marker, which need not lie at the middle of the
        // control's rectangle.
        if (c.kind == kControlCrossover)
            point = {p.frequencyMarkerX(static_cast<int32_t>(i)), c.y + c.height / 2};
        else
            point = {c.x + c.width / 2, c.y + c.height / 2};
        return true;
    }
    // Nothing can be found any more; this loop only tells a real parameter without a control here
    // from a name that does not exist.
    for (int32_t i = 0; i < engine::kParamCount; ++i)
        if (target == engine::kParams[i].name) {
            error = "\"" + target + "\" has no control on this page";
            return false;
        }
    error = "no such target: " + target;
    return false;
}

bool PanelDriver::locateEffect(const std::string& target, DesignPoint& point, std::string& error) {
    const bool tile = target.rfind("tile:", 0) == 0, section = target.rfind("section:", 0) == 0;
    if (!tile && !section) return false;
    static const char* const kNames[7] = {"Distortion", "Phaser", "Chorus", "Delay", "Reverb", "Compressor", "EQ"};
    const std::string name = target.substr(tile ? 5 : 8);
    // The search compares texts, as `name` is a std::string. A miss yields the end of the array,
    // thus index 7. The order of kNames has to match effectTiles and effectBoxes, which are
    // indexed with the result.
    const int32_t effect =
        static_cast<int32_t>(std::find(kNames, kNames + 7, name) - kNames);
    if (effect >= 7) {
        error = "no such effect: " + name;
        return false;
    }
    const PanelImpl& p = *editor;
    if (p.page != kPageFx) {
        error = "the FX page is not shown";
        return false;
    }
    const DesignRect& r = tile ? p.effectTiles[effect] : p.effectBoxes[effect];
    // A tile is hit at its centre. A section is hit 13 units below its top edge whatever its
    // height, to stay on the title bar.
    point = {r.x + r.width / 2, tile ? r.y + r.height / 2 : r.y + 13};
    return true;
}

bool PanelDriver::locateInStrip(const std::string& target, DesignPoint& point, std::string& error) {
    const bool key = target.rfind("key:", 0) == 0;
    if (!key && target != "pitch-wheel" && target != "mod-wheel" && target != "tempo") return false;
    PanelImpl& p = *editor;
    if (!p.keyboardShown) {
        error = "the keyboard strip is not shown";
        return false;
    }
    if (target == "pitch-wheel") {
        point = {31, 720};
        return true;
    }
    if (target == "mod-wheel") {
        point = {65, 720};
        return true;
    }
    if (target == "tempo") {
        if (!host.isStandalone()) {
            error = "only the standalone program has a tempo box";
            return false;
        }
        point = {1066, 715};
        return true;
    }
    int32_t note = -1;
    // c counts keys from the lowest one shown, whose note is keyboardOctave: if that is 36, note
    // 60 gives c = 24. The strip has 49 keys, 0 to 48, and an unreadable note becomes -1, which
    // the range check refuses.
    const int32_t c = parseInt(target.substr(4), note) ? note - p.keyboardOctave : -1;
    if (c < 0 || c > 48) {
        error = "no such key on the strip: " + target.substr(4);
        return false;
    }
    // Black keys high up, white keys below the black ones.
    const float d = (host.isStandalone() ? 846.0f : 934.0f) / 29.0f;
    // Four octaves of 7 white keys and one more on top make the 29 that the strip's width is
    // divided by. `white` counts white keys from the left, c / 12 giving the octave and s the key
    // within it.
    const int32_t s = c % 12, white = 7 * (c / 12) + kWhiteKeyIndex[s];
    // A black key is aimed at on the right edge of white key `white`, a white key at its middle.
    // In the plugin d is about 32.2, so with white = 0 the black key's x is about 202.2 and the
    // white key's about 186.1.
    point = kBlackKeys[s] ? DesignPoint{170 + static_cast<float>(white + 1) * d, 710}
                          : DesignPoint{170 + (static_cast<float>(white) + 0.5f) * d, 750};
    return true;
}

// ---- gestures ------------------------------------------------------------------------

void PanelDriver::press(float px, float py, bool shift) {
    if (closedPanel) return;
    // The position is kept in design units, so at a scale of 2 pixel 300 is stored as 150.
    // release() and moveBy() start from it.
    lastPointer = {px / pixelScale, py / pixelScale};
    editor->mouseDown(px, py, shift, false, false);
    check("press");
}

void PanelDriver::move(float px, float py, bool shift) {
    if (closedPanel) return;
    lastPointer = {px / pixelScale, py / pixelScale};
    editor->mouseMove(px, py, shift);
    check("move");
}

void PanelDriver::release() {
    if (closedPanel) return;
    // A release has no position of its own and happens where the pointer was last put.
    editor->mouseUp(lastPointer.x * pixelScale, lastPointer.y * pixelScale);
    check("release");
}

void PanelDriver::loseCapture() {
    // Cleared before the editor hears of it, so that it finds the capture already gone.
    // lastPointer is left alone, since the 0, 0 is not a place the pointer went to.
    if (closedPanel) return;
    // The window reports a lost capture as a release at 0, 0.
    memoryWindow->captured = false;
    editor->mouseUp(0, 0);
    check("lose capture");
}

void PanelDriver::click(float px, float py) {
    press(px, py);
    release();
}

void PanelDriver::doubleClick(float px, float py) {
    if (closedPanel) return;
    press(px, py);
    release();
    if (closedPanel) return;
    lastPointer = {px / pixelScale, py / pixelScale};
    // Sent directly because press() passes false for the last flag, the one that marks a double
    // click. The flag before it is the one ctrlClick() sets.
    editor->mouseDown(px, py, false, false, true);
    check("double click");
    release();
}

void PanelDriver::ctrlClick(float px, float py) {
    if (closedPanel) return;
    lastPointer = {px / pixelScale, py / pixelScale};
    editor->mouseDown(px, py, false, true, false);
    check("ctrl-click");
    release();
}

void PanelDriver::hover(float px, float py) { move(px, py); }

void PanelDriver::wheel(float px, float py, float notches, bool shift) {
    if (closedPanel) return;
    lastPointer = {px / pixelScale, py / pixelScale};
    editor->wheel(px, py, notches, shift);
    check("wheel");
}

void PanelDriver::rightClick(float px, float py) {
    if (closedPanel) return;
    lastPointer = {px / pixelScale, py / pixelScale};
    editor->rightClick(px, py);
    check("right click");
}

void PanelDriver::leave() {
    if (closedPanel) return;
    editor->mouseLeave();
    check("leave");
}

void PanelDriver::type(const std::wstring& text) {
    if (closedPanel || !memoryWindow->entryOpen) return;
    // Only changes the text in the box; the entry ends through finishEntry() in enter(), which
    // accepts it, or in escape(), which passes false to discard it.
    memoryWindow->entryText = text;
    check("type");
}

void PanelDriver::enter() {
    if (closedPanel) return;
    memoryWindow->finishEntry(memoryWindow->entryText, true);
    check("enter");
}

void PanelDriver::escape() {
    if (closedPanel) return;
    memoryWindow->finishEntry(memoryWindow->entryText, false);
    check("escape");
}

void PanelDriver::drop(const std::string& path) {
    if (closedPanel) return;
    editor->fileDropped(path);
    check("drop");
}

void PanelDriver::wait(uint32_t ms) {
    while (ms > 0) {
        // Each step ends at the next tick or at the end of the wait. With sinceTick = 20, wait(50)
        // steps 13, 33 and 4: two ticks, and sinceTick is left at 4. As sinceTick stays below 33
        // between steps, a step is at least 1 and the loop ends.
        const uint32_t step = std::min(ms, 33 - sinceTick);
        ms -= step;
        clock += step;
        sinceTick += step;
#if !defined(_WIN32)
        // Set before the tick, so that the editor reads the time at which the tick is due.
        memory_services::setTickCount(clock);
#endif
        if (sinceTick == 33) {
            sinceTick = 0;
            // Time still passes after close(), but without ticks; the check at the end then looks
            // for late host calls.
            if (!closedPanel) {
                editor->tick();
                check("tick");
            }
        }
    }
    if (closedPanel) check("wait");
}

void PanelDriver::paint() {
    if (closedPanel) return;
    NoGraphics stand_in;
    editor->paint(*reinterpret_cast<Gdiplus::Graphics*>(&stand_in), memoryWindow->fullInvalidations > 0);
    // The requests are used up once painted, so the next paint() repaints everything only if a
    // later step asks for it.
    memoryWindow->fullInvalidations = 0;
    memoryWindow->invalidatedRects.clear();
    check("paint");
}

void PanelDriver::close() {
    if (closedPanel) return;
    // Judges what was logged so far by the rules for an open panel, before the stricter ones
    // apply.
    check("before close");
    // Taken before the editor closes, so that the calls it makes while closing fall under the
    // rules for a closed panel.
    logAtClose = host.log.size();
    editor->close();
    editor = nullptr;
    memoryWindow = nullptr;
    // Has to be set before the last check, which would otherwise read the editor through a null
    // pointer.
    closedPanel = true;
    check("close");
}

bool PanelDriver::search(const std::wstring& text) {
    if (closedPanel || !memoryWindow->searchOpen) return false;
    memoryWindow->searchText = text;
    // Goes exactly to the next tick, 1 to 33 ms away, so the editor ticks once with the new text.
    wait(33 - sinceTick);
    return true;
}

void PanelDriver::browserKey(int32_t code) {
    if (closedPanel) return;
    reach.browserKeys.insert(code);
    editor->browserKey(code);
    check("browser key");
}

// Only stores the answer; it is used when a menu opens. A second call before that replaces the
// first.
void PanelDriver::answerMenu(const std::string& path) {
    menuPath = path;
    menuPending = true;
    menuProblem.clear();
}

int32_t PanelDriver::answerShownMenu(const std::vector<MenuItem>& items) {
    int32_t id = 0;
    if (!menuPending) {
        id = menuChooser ? menuChooser(items) : memoryWindow->nextMenuChoice;
    } else {
        // Cleared before the lookup, so an answer serves one menu even when its path is not found.
        // In that case the id stays 0, the menu is dismissed and menuError() tells why; "-"
        // dismisses without a message.
        menuPending = false;
        if (menuPath != "-") id = menuIdByPath(items, menuPath, menuProblem);
    }
    if (id != 0)
        for (const MenuItem& item : items)
            if (!item.separator) {
                reach.menusAnswered.insert(item.text);
                break;
            }
    return id;
}

void PanelDriver::pressAt(DesignPoint p, bool shift) { press(p.x * pixelScale, p.y * pixelScale, shift); }

void PanelDriver::moveTo(DesignPoint p, bool shift) { move(p.x * pixelScale, p.y * pixelScale, shift); }

void PanelDriver::moveBy(float dx, float dy, bool shift) {
    // A copy, because every moveTo() overwrites lastPointer; offsets added to the live value would
    // pile up.
    const DesignPoint from = lastPointer;
    const float length = std::max(std::fabs(dx), std::fabs(dy));
    // The limit holds per axis: dx = 10, dy = -3 gives a length of 10 and ceil(2.5) = 3 steps,
    // with f at 1/3, 2/3 and 1. The minimum of 1 avoids a division by zero and still sends one
    // move for a distance of zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 4.0f)));
    for (int i = 1; i <= steps && !closedPanel; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(steps);
        moveTo({from.x + dx * f, from.y + dy * f}, shift);
    }
}

void PanelDriver::drag(DesignPoint p, float dx, float dy, bool shift) {
    pressAt(p, shift);
    moveBy(dx, dy, shift);
    release();
}

std::vector<std::string> PanelDriver::takeHostLog() {
    // The log is public and may have been emptied by its user; the limit keeps the start from
    // lying past the end. This position is separate from logChecked, so taking lines does not hide
    // them from check().
    std::vector<std::string> lines(host.log.begin() + static_cast<std::ptrdiff_t>(std::min(logTaken, host.log.size())),
                                   host.log.end());
    logTaken = host.log.size();
    return lines;
}

// ---- invariants ------------------------------------------------------------------------

void PanelDriver::fail(const std::string& what) {
    // Records and carries on, so code after a failed check still runs and must not assume that the
    // check held.
    if (firstFailure.empty()) firstFailure = what;
    allFailures.push_back(what);
}

bool PanelDriver::dragInProgress() const {
    // Needs an open editor; check() calls it only after its return for a closed panel.
    const PanelImpl& p = *editor;
    return p.stripDrag != 0 || p.draggedEffect >= 0 || p.eqDragging || p.editDragging || p.pressedControl >= 0;
}

void PanelDriver::check(const char* step) {
    const std::string where = std::string(" (after ") + step + ")";
    // Every new host call: brackets never nested per parameter, edits inside
    // their bracket with a parameter and a value in range; after closing only
    // released notes and the closing brackets.
    for (; logChecked < host.log.size(); ++logChecked) {
        const std::string& line = host.log[logChecked];
        const size_t blank = line.find(' ');
        // A call without arguments has no blank, and substr() then takes the whole line.
        const std::string call = line.substr(0, blank);
        int32_t param = -1;
        float value = 0;
        if (call == "beginEdit" || call == "endEdit" || call == "performEdit") {
            // "performEdit 17 0.666667" leaves "17 0.666667", where the second blank splits
            // parameter 17 from the value.
            const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
            const size_t second = rest.find(' ');
            if (!parseInt(rest.substr(0, second), param)) {
                fail("unreadable host call: " + line + where);
                continue;
            }
            // A value that does not read as a number (nan, inf) counts as out of range.
            if (call == "performEdit" && (second == std::string::npos || !parseFloat(rest.substr(second + 1), value)))
                value = -1.0f;
        }
        // Lines from logAtClose on were written during or after closing. A playNote whose last
        // field is 0 is a released note and is let through, as is endEdit.
        if (closedPanel && logChecked >= logAtClose) {
            const bool releasedNote = call == "playNote" && line.size() >= 2 && line.compare(line.size() - 2, 2, " 0") == 0;
            if (!releasedNote && call != "endEdit") fail("host call after close: " + line + where);
        }
        if (call == "beginEdit") {
            if (param < 0 || param >= engine::kParamCount) fail("bracket for no parameter: " + line + where);
            // insert() reports false when the parameter is already in the set, which means its
            // bracket was still open.
            if (!openBrackets.insert(param).second) fail("nested bracket: " + line + where);
        } else if (call == "performEdit") {
            if (param < 0 || param >= engine::kParamCount) fail("edit of no parameter: " + line + where);
            // Written as a negation so that NaN fails too, since both comparisons are false for
            // it.
            if (!(value >= 0.0f && value <= 1.0f)) fail("edit out of 0..1: " + line + where);
            if (openBrackets.count(param) == 0) fail("edit outside its bracket: " + line + where);
        } else if (call == "endEdit") {
            if (openBrackets.erase(param) == 0) fail("bracket closed twice or never opened: " + line + where);
        }
    }
    if (closedPanel) {
        if (!openBrackets.empty()) fail("a bracket stays open after close: " + std::to_string(*openBrackets.begin()) + where);
        return;
    }
    const PanelImpl& p = *editor;
    reach.pages.insert(p.page);
    // -1 stands for no pressed control.
    if (p.pressedControl < -1 || p.pressedControl >= static_cast<int32_t>(p.controls.size()))
        fail("pressed control " + std::to_string(p.pressedControl) + " outside the list" + where);
    if (p.undoStack.size() > 100) fail("more than 100 undo snapshots" + where);
    // The browser's rows index its list, and the current and first rows lie among them.
    const int32_t rows = static_cast<int32_t>(p.filteredRows.size());
    for (int32_t row : p.filteredRows)
        if (row < 0 || row >= static_cast<int32_t>(p.presetList.size())) {
            fail("a browser row outside the preset list" + where);
            break;
        }
    if (p.currentRow < -1 || p.currentRow >= rows) fail("current browser row " + std::to_string(p.currentRow) + " of " + std::to_string(rows) + where);
    // The last full window starts 14 rows before the end: 20 rows allow 0 to 6, and 10 rows only
    // 0.
    if (p.scrollRow < 0 || p.scrollRow > std::max(0, rows - 14))
        fail("browser window at row " + std::to_string(p.scrollRow) + " of " + std::to_string(rows) + where);
    if (p.undoSuspended) fail("undo left suspended" + where);
    const bool dragging = dragInProgress();
    // Tested one way only: a drag without a capture is not reported.
    if (!dragging && memoryWindow->captured) fail("mouse captured with no drag" + where);
    // Open brackets belong to the drag that holds them.
    for (int32_t param : openBrackets) {
        bool held = false;
        // The range is tested again because the failure above only records the bad index and does
        // not stop this step.
        if (p.pressedControl >= 0 && p.pressedControl < static_cast<int32_t>(p.controls.size()) &&
            p.controls[p.pressedControl].param == param)
            held = true;
        // Dragging an EQ point can hold two brackets at once, its frequency and its gain. The
        // other kinds of drag that dragInProgress() knows, apart from a pressed control, hold
        // none.
        if (p.eqDragging && p.selectedEqPoint >= 0 && p.selectedEqPoint < 6 &&
            (kEqPoints[p.selectedEqPoint].frequencyParam == param || kEqPoints[p.selectedEqPoint].gainParam == param))
            held = true;
        if (!held) fail("bracket " + std::to_string(param) + " open with no drag holding it" + where);
    }
}
