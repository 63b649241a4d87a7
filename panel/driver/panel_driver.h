// One editor in a logging host and an in-memory window, driven by a user's gestures
// and checked after every step: the fixture of the editor's tests and of kz-panel.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "panel/driver/fake_panel_host.h"
#include "panel/panel_controls.h"
#include "platform/panel_window.h"

class PanelImpl;
class MemoryPanelWindow;
namespace engine {
struct Synth;
}

struct PanelDriverOptions {
    FakeHostKind kind = FakeHostKind::Plugin;
    int32_t scalePercent = 100;
    std::string documents;       // empty: the in-memory default folder
    bool resetSettings = true;   // start from an empty settings store
    uint32_t startTick = 100000; // the fake clock at the start
};

class PanelDriver {
public:
    explicit PanelDriver(const PanelDriverOptions& options = PanelDriverOptions());
    ~PanelDriver();
    PanelDriver(const PanelDriver&) = delete;
    PanelDriver& operator=(const PanelDriver&) = delete;

    FakePanelHost host;
    engine::Synth& synth();
    // Valid until close().
    PanelImpl& panel();
    MemoryPanelWindow& window();
    bool isClosed() const { return closedPanel; }
    float scale() const { return pixelScale; }
    uint32_t now() const { return clock; }

    // Targets, to a point in design units: a parameter's full name (its control
    // on the page shown or the bottom row), "button:N", "eq:NAME" (an EQ point by
    // its name), "at:X,Y", "tile:NAME" and "section:NAME" (an effect's tile or
    // title bar on the FX page: "Distortion", "Phaser", "Chorus", "Delay",
    // "Reverb", "Compressor", "EQ"), "key:NOTE" (a MIDI note on the keyboard
    // strip), "pitch-wheel", "mod-wheel", "tempo" (the standalone tempo box),
    // "row:NAME" (a preset browser row on screen).
    // False with a message when nothing is found.
    bool locate(const std::string& target, DesignPoint& point, std::string& error);

    // Gestures in window pixels.
    void press(float px, float py, bool shift = false);
    void move(float px, float py, bool shift = false);
    void release();
    void loseCapture();
    void click(float px, float py);
    // Press, release, the double-click press and its release, as the window sends them.
    void doubleClick(float px, float py);
    void ctrlClick(float px, float py);
    void hover(float px, float py);
    // The wheel turned by notches (positive away from the user) and the right button.
    void wheel(float px, float py, float notches, bool shift = false);
    void rightClick(float px, float py);
    void leave();
    // The value-entry box: typing replaces the selected text; Enter and Escape close it.
    void type(const std::wstring& text);
    void enter();
    void escape();
    // A file dropped on the window (the first file of a drop).
    void drop(const std::string& path);
    // Advances the fake clock by exactly ms, ticking the editor every 33 ms.
    void wait(uint32_t ms);
    void paint();
    void close();

    // The preset browser: the search box's text, read by the editor at the next
    // tick (false when the box is not open), and a navigation key typed in it
    // (1 Up, 2 Down, 3 Enter, 4 Escape, 5 Page Up, 6 Page Down).
    bool search(const std::wstring& text);
    void browserKey(int32_t code);
    // Answers the next popup menu by its item texts joined with "/"; "-" dismisses it.
    void answerMenu(const std::string& path);
    bool menuAnswerPending() const { return menuPending; }
    // Answers the menus no scripted answer is waiting for (unset: the window's
    // nextMenuChoice); the monkey picks at random.
    std::function<int32_t(const std::vector<MenuItem>&)> menuChooser;
    // What the run reached: the pages shown, the browser keys sent and the first
    // text of every menu answered with one of its items.
    struct Reach {
        std::set<int32_t> pages;
        std::set<int32_t> browserKeys;
        std::set<std::wstring> menusAnswered;
    };
    Reach reach;
    // Why the last scripted answer chose nothing ("" when it found its item).
    const std::string& menuError() const { return menuProblem; }

    // The same in design units.
    void pressAt(DesignPoint p, bool shift = false);
    void moveTo(DesignPoint p, bool shift = false);
    // Press at p, move by (dx, dy) in steps of at most 4 units, release.
    void drag(DesignPoint p, float dx, float dy, bool shift = false);
    // Moves by (dx, dy) from the last pointer position in steps of at most 4 units.
    void moveBy(float dx, float dy, bool shift = false);
    DesignPoint pointer() const { return lastPointer; }

    // The first broken invariant ("" while all held) and every one seen.
    const std::string& failure() const { return firstFailure; }
    const std::vector<std::string>& failures() const { return allFailures; }
    // Host calls since the last call of this function.
    std::vector<std::string> takeHostLog();

private:
    // The targets of the FX page and of the keyboard strip: false with an empty
    // error when the target is not of that kind.
    bool locateEffect(const std::string& target, DesignPoint& point, std::string& error);
    bool locateInStrip(const std::string& target, DesignPoint& point, std::string& error);
    void check(const char* step);
    int32_t answerShownMenu(const std::vector<MenuItem>& items);
    void fail(const std::string& what);
    bool dragInProgress() const;

    PanelImpl* editor = nullptr;
    MemoryPanelWindow* memoryWindow = nullptr;
    bool closedPanel = false;
    float pixelScale = 1.0f;
    uint32_t clock = 0;
    uint32_t sinceTick = 0;
    DesignPoint lastPointer;
    size_t logChecked = 0;
    size_t logTaken = 0;
    size_t logAtClose = 0;
    std::set<int32_t> openBrackets;
    std::string menuPath;
    bool menuPending = false;
    std::string menuProblem;
    std::string firstFailure;
    std::vector<std::string> allFailures;
};
