// kz-panel: the editor run in a logging host from a script of user gestures, or
// by a seeded monkey, printing host calls and checking the editor's invariants.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "panel/driver/panel_driver.h"
#include "panel/driver/panel_monkey.h"
#include "panel/driver/test_sound_jobs.h"
#include "panel/panel_impl.h"
#include "panel/param_values.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"

namespace {

// usage() prints this text to stderr after its complaint, while --help sends it to stdout and
// exits 0. The command lines in it repeat by hand what Script::run accepts, so the two have to be
// changed together.
const char* const kUsage =
    "usage: kz-panel [--host standalone|plugin|fl] [--scale PERCENT] [--documents DIR] [--test-jobs] SCRIPT\n"
    "       kz-panel [--host ...] [--scale PERCENT] --monkey EVENTS --seed N\n"
    "\n"
    "Runs the editor in a logging host and plays the script, one command a line.\n"
    "Targets: a parameter's full name (its control on the page shown or the bottom\n"
    "row), button:N, eq:NAME, at:X,Y (design units), tile:NAME and section:NAME\n"
    "(an effect on the FX page: Distortion, Phaser, Chorus, Delay, Reverb,\n"
    "Compressor, EQ), key:NOTE (a MIDI note on the keyboard strip), pitch-wheel,\n"
    "mod-wheel, tempo, row:NAME (a preset browser row shown). Names with blanks in\n"
    "double quotes; TEXT is the rest of the line; DX, DY in design units; NOTCHES\n"
    "positive away from the user.\n"
    "  drag TARGET DX DY [shift]     press TARGET     move DX DY     release\n"
    "  lose-capture   click|double-click|ctrl-click|hover|right-click TARGET     leave\n"
    "  wheel TARGET NOTCHES [shift]\n"
    "  type TEXT   enter   escape   wait MS   close\n"
    "  menu PATH   answers the next popup by item texts joined with /, - dismisses it\n"
    "  search TEXT (the browser's search box)   key up|down|enter|escape|pageup|pagedown\n"
    "  print host|undo|hint|status|name|order|rows|param NAME\n"
    "  expect param NAME TEXT|undo N|hint TEXT|name TEXT|order N N N N N N N\n"
    "  await-job [SECONDS]   open-answer PATH   save-answer PATH   drop PATH\n"
    "  print recording|morph-message|morph-window|messages\n"
    "  expect recording NAME|morph-message TEXT|morph-window SECONDS|message TEXT\n"
    "await-job waits in real time, sending no tick, until the running sound-design job\n"
    "is done (default 120 s; unmet after that). open-answer and save-answer give the\n"
    "next file dialog's answer (an empty PATH cancels). expect message checks the last\n"
    "message box. --test-jobs: every job finishes at once, giving back the sound it was\n"
    "given with Sequencer Mode switched and Shape Tone at +100 %.\n"
    "The effect order is printed slot 0 first (0 Distortion .. 6 EQ).\n"
    "Host calls print one a line (beginEdit 17, performEdit 17 0.666667, endEdit 17,\n"
    "stateChanged). An unmet expect or a broken invariant prints the line and exits 1.\n"
    "--monkey runs EVENTS seeded random events on every page with the invariants on.\n"
    "Exit: 0 done, 1 usage, unmet expect or broken invariant, 2 refused script.\n";

// Returning the exit status lets main write "return usage(...)" for a bad argument. The message
// goes to stderr, which leaves stdout to the results of a run.
int usage(const std::string& message) {
    std::fprintf(stderr, "kz-panel: %s\n\n%s", message.c_str(), kUsage);
    return 1;
}

// Splits off the next word (or "quoted words") of a script line.
bool nextWord(const std::string& line, size_t& at, std::string& word) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    // At the end of the line word keeps its old content, so a caller must test the result before
    // reading it. Optional words such as shift rely on this false.
    if (at >= line.size()) return false;
    word.clear();
    // A quote counts at the start of a word and nowhere else: "Shape Tone" 5 splits into Shape
    // Tone and 5, but a"b c" splits at the blank into a"b and c".
    if (line[at] == '"') {
        const size_t end = line.find('"', at + 1);
        // An unclosed quote takes the rest of the line as the word and leaves at on the end, so
        // the next call returns false.
        if (end == std::string::npos) {
            word = line.substr(at + 1);
            at = line.size();
        } else {
            word = line.substr(at + 1, end - at - 1);
            // Steps past the closing quote. An empty pair of quotes still counts as a word, an
            // empty one, and gives true.
            at = end + 1;
        }
        return true;
    }
    const size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    word = line.substr(start, at - start);
    return true;
}

// The position comes by value, so the caller's own does not move. Blanks and quotes inside the
// text stay as written, unlike in nextWord.
std::string restOfLine(const std::string& line, size_t at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    std::string rest = line.substr(at);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.pop_back();
    return rest;
}

bool readNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old error would
    // make a good number look bad.
    errno = 0;
    value = std::strtod(text.c_str(), &end);
    // The number must fill the whole text: 12 passes, 12ms stops at the m and fails, and 1e999
    // fails through errno. value has been overwritten by then, so it means something only after
    // true.
    return end != nullptr && *end == '\0' && errno == 0;
}

// The name must match exactly, letter case included. Callers have to test for -1 before they use
// the result as an index into params.
int32_t paramByName(const std::string& name) {
    for (int32_t p = 0; p < engine::kParamCount; ++p)
        if (name == engine::kParams[p].name) return p;
    return -1;
}

// p must be a valid index, which the callers make sure of by refusing a negative paramByName
// result first. print param and expect param share this text, so a printed value can be pasted
// into an expect line.
std::string paramText(PanelDriver& d, int32_t p) {
    char text[64];
    formatParamValue(p, d.synth().params[p].load(), text, sizeof text);
    return text;
}

std::string soundName(PanelDriver& d) {
    const char* name = d.synth().name;
    // The length is capped at the size of the name array, so a name that fills it without a
    // closing zero is not read past its end.
    return std::string(name, strnlen(name, sizeof d.synth().name));
}

// The engine's effect order, slot 0 first.
std::string orderText(PanelDriver& d) {
    uint8_t order[7];
    // After unpacking, order[k] is the id of the effect in slot k.
    engine::unpackEffectOrder(d.synth().fx.order.load(), order);
    std::string text;
    // One blank between ids and none at the ends, for example "0 1 2 3 4 5 6". The expect order
    // command builds its wanted text in the same form and compares the two as strings.
    for (int32_t k = 0; k < 7; ++k) text += (k ? " " : "") + std::to_string(order[k]);
    return text;
}

std::string recordingName(PanelDriver& d) {
    engine::Synth& s = d.synth();
    // The name is copied while the lock is held: the returned string is built before the guard is
    // released, so the caller owns a copy that later changes to morphSource cannot touch.
    std::lock_guard<std::mutex> guard(s.morphSourceLock);
    return std::string(s.morphSource.name, strnlen(s.morphSource.name, sizeof s.morphSource.name));
}

// For printing and messages. The expect command compares the numbers themselves, so rounding in
// this text cannot make it pass or fail.
std::string morphWindowText(PanelDriver& d) { return formatGeneral(d.panel().morphWindowStart); }

std::string hintLine(PanelDriver& d) { return utf16ToUtf8(d.panel().hintText()); }

std::string statusLine(PanelDriver& d) {
    PanelImpl& p = d.panel();
    // The difference is read as a signed 32-bit number so that the comparison survives a wrap of
    // the tick count: an expiry of 5 with the count at 0xFFFFFFFB gives 10, still live. A
    // difference of 0 counts as expired.
    const bool live = !p.statusText.empty() && static_cast<int32_t>(p.statusExpiry - tickCount()) > 0;
    return live ? utf16ToUtf8(p.statusText) : std::string();
}

// The browser's list: its size, the current and first shown rows, then each
// row shown, tab-separated, marked when current or a favourite.
void printRows(PanelDriver& d) {
    PanelImpl& p = d.panel();
    const int32_t rows = static_cast<int32_t>(p.filteredRows.size());
    std::printf("rows=%d current=%d scroll=%d\n", rows, p.currentRow, p.scrollRow);
    // The summary line above is printed on whatever page is shown, the rows themselves on the
    // browser page alone.
    if (p.page != kPageBrowser) return;
    // At most 14 rows from the scroll position, fewer near the end: with 20 rows and a scroll of
    // 10, rows 10 to 19 are printed.
    for (int32_t i = 0; i < 14 && p.scrollRow + i < rows; ++i) {
        const int32_t row = p.scrollRow + i;
        // filteredRows holds indexes into presetList, so a row number has to go through it first.
        // Using the row directly on presetList would name the wrong preset once a filter is in
        // force.
        const PresetListEntry& e = p.presetList[static_cast<size_t>(p.filteredRows[static_cast<size_t>(row)])];
        std::printf("row\t%d\t%s\t%s%s\n", row, e.name.c_str(), row == p.currentRow ? "current" : "-",
                    p.isFavourite(e) ? "\tfavourite" : "");
    }
}

// Plays one line at a time against the driver, which it refers to but does not own. main sets
// lineNumber, calls run, and stops at the first line that leaves exitCode other than 0.
struct Script {
    explicit Script(PanelDriver& d) : driver(d) {}
    PanelDriver& driver;
    int lineNumber = 0;
    std::string line;
    // 0 means carry on, 1 an unmet expectation or broken invariant, 2 a refused line.
    int exitCode = 0;

    // Refused input: the script asks for something that cannot be done.
    void refuse(const std::string& why) {
        std::fprintf(stderr, "kz-panel: line %d: %s: %s\n", lineNumber, line.c_str(), why.c_str());
        exitCode = 2;
    }
    // For a line that was understood but whose outcome was wrong. It prints to stdout, in sequence
    // with the output of print, where refuse uses stderr.
    void unmet(const std::string& why) {
        std::printf("line %d: %s\n%s\n", lineNumber, line.c_str(), why.c_str());
        exitCode = 1;
    }
    // Turns a target name into a design point. On false the refusal is already reported and
    // exitCode set, so the caller has nothing to do but return.
    bool target(const std::string& name, DesignPoint& p) {
        std::string error;
        if (driver.locate(name, p, error)) return true;
        refuse(error);
        return false;
    }
    // Guards the commands that need a live editor. As with target, false means the line has
    // already been refused.
    bool open() {
        if (!driver.isClosed()) return true;
        refuse("the editor is closed");
        return false;
    }
    void run(const std::string& text);
};

// Parses and performs one line, then looks at what the driver has noticed. refuse and unmet return
// void, which is why a branch can leave with "return refuse(...)". A branch that leaves that way
// skips the two checks at the end.
void Script::run(const std::string& text) {
    line = text;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t at = 0;
    std::string command;
    // Blank lines and # lines do nothing, though main has already counted them, so reported line
    // numbers match the script as a text editor shows it.
    if (!nextWord(line, at, command) || command[0] == '#') return;
    PanelDriver& d = driver;
    // locate gives design units, while the click, hover and wheel calls take scaled coordinates.
    // With a scale of 1.5 a target at 40,20 is clicked at 60,30. drag, pressAt and moveBy are
    // handed design units and must not be multiplied.
    const float s = d.scale();
    std::string a, b, c, e;

    if (command == "drag") {
        double dx = 0, dy = 0;
        // The words are read and checked before the editor is consulted, so a malformed line gets
        // its syntax message even when the editor is closed.
        if (!nextWord(line, at, a) || !nextWord(line, at, b) || !nextWord(line, at, c) || !readNumber(b, dx) ||
            !readNumber(c, dy))
            return refuse("drag TARGET DX DY [shift]");
        const bool shift = nextWord(line, at, e) && e == "shift";
        DesignPoint p;
        // open() stands first so that a target is not looked up in a closed editor; the || stops
        // there and leaves a single refusal message.
        if (!open() || !target(a, p)) return;
        d.drag(p, static_cast<float>(dx), static_cast<float>(dy), shift);
    } else if (command == "press" || command == "click" || command == "double-click" || command == "ctrl-click" ||
               command == "hover") {
        if (!nextWord(line, at, a)) return refuse(command + " TARGET");
        DesignPoint p;
        if (!open() || !target(a, p)) return;
        // press begins a gesture that later move, release or lose-capture lines carry on, so it
        // takes the design point unscaled like the drag calls. The other commands here are
        // complete in one line.
        if (command == "press")
            d.pressAt(p);
        else if (command == "click")
            d.click(p.x * s, p.y * s);
        else if (command == "double-click")
            d.doubleClick(p.x * s, p.y * s);
        else if (command == "ctrl-click")
            d.ctrlClick(p.x * s, p.y * s);
        else
            d.hover(p.x * s, p.y * s);
    } else if (command == "right-click") {
        if (!nextWord(line, at, a)) return refuse("right-click TARGET");
        DesignPoint p;
        if (!open() || !target(a, p)) return;
        d.rightClick(p.x * s, p.y * s);
    } else if (command == "wheel") {
        double notches = 0;
        // The bound works in both directions through fabs and keeps the count well within what a
        // float can hold.
        if (!nextWord(line, at, a) || !nextWord(line, at, b) || !readNumber(b, notches) || std::fabs(notches) > 1e6)
            return refuse("wheel TARGET NOTCHES [shift]");
        const bool shift = nextWord(line, at, e) && e == "shift";
        DesignPoint p;
        if (!open() || !target(a, p)) return;
        d.wheel(p.x * s, p.y * s, static_cast<float>(notches), shift);
    } else if (command == "move") {
        double dx = 0, dy = 0;
        // DX and DY are relative and there is no target, since the gesture carries on from where
        // the pointer is.
        if (!nextWord(line, at, a) || !nextWord(line, at, b) || !readNumber(a, dx) || !readNumber(b, dy))
            return refuse("move DX DY");
        if (!open()) return;
        d.moveBy(static_cast<float>(dx), static_cast<float>(dy));
    } else if (command == "release") {
        if (open()) d.release();
    } else if (command == "lose-capture") {
        if (open()) d.loseCapture();
    } else if (command == "leave") {
        if (open()) d.leave();
    } else if (command == "type") {
        if (open()) d.type(utf8ToUtf16(restOfLine(line, at).c_str()));
    } else if (command == "enter") {
        if (open()) d.enter();
    } else if (command == "escape") {
        if (open()) d.escape();
    } else if (command == "wait") {
        double ms = 0;
        // The limit is one day in milliseconds. It is far below 4294967295, so the cast to 32 bits
        // cannot overflow; a fraction is cut off, 16.7 becoming 16. There is no open() test, so a
        // script can wait after closing the editor.
        if (!nextWord(line, at, a) || !readNumber(a, ms) || ms < 0 || ms > 86400000) return refuse("wait MS");
        d.wait(static_cast<uint32_t>(ms));
    } else if (command == "menu") {
        const std::string path = restOfLine(line, at);
        // Dismissing a popup has to be written as -, so an empty path is taken for a forgotten
        // argument.
        if (path.empty()) return refuse("menu PATH|-");
        // An answer is given before the popup it is meant for, and one can be outstanding at a
        // time. A second menu line while the first is unused shows that an expected popup did not
        // appear.
        if (d.menuAnswerPending()) return unmet("the menu answer before this one was never asked for");
        // The path is the raw rest of the line, so quotes around the whole of it are removed here.
        // The size test keeps a single quote character from being taken as both the opening and
        // the closing one.
        d.answerMenu(path.size() >= 2 && path.front() == '"' && path.back() == '"' ? path.substr(1, path.size() - 2) : path);
    } else if (command == "search") {
        if (!open()) return;
        // The text may be empty, which passes an empty search on to the box.
        if (!d.search(utf8ToUtf16(restOfLine(line, at).c_str()))) return refuse("the search box is not open");
    } else if (command == "key") {
        static const char* const kKeys[] = {"up", "down", "enter", "escape", "pageup", "pagedown"};
        if (!nextWord(line, at, a)) return refuse("key up|down|enter|escape|pageup|pagedown");
        int32_t code = 0;
        // The code is the place in the table plus 1, so down gives 2 and 0 is left to mean an
        // unknown key. Reordering kKeys would change what browserKey receives.
        for (int32_t k = 0; k < 6; ++k)
            if (a == kKeys[k]) code = k + 1;
        if (code == 0) return refuse("key up|down|enter|escape|pageup|pagedown");
        if (!open()) return;
        // These keys belong to the browser's search box, so without one open the line asks for
        // something that cannot be done.
        if (!d.window().searchOpen) return refuse("the search box is not open");
        d.browserKey(code);
    } else if (command == "close") {
        if (open()) d.close();
    } else if (command == "await-job") {
        double seconds = 120;
        // With no word the default of 120 stands, but a word that is there must be a valid number
        // of seconds, up to a day.
        if (nextWord(line, at, a) && (!readNumber(a, seconds) || seconds < 0 || seconds > 86400))
            return refuse("await-job [SECONDS]");
        if (!open()) return;
        // Running out of time is an unmet expectation, exit 1, not a refused line. The exitCode
        // tests at the end of run then keep a second message from following this one.
        if (!awaitSoundJob(d.panel(), seconds)) unmet("the job was not done after " + formatGeneral(seconds) + " s");
    } else if (command == "open-answer" || command == "save-answer") {
        if (!open()) return;
        // An empty path is accepted because it is itself an answer: it cancels the dialog.
        const std::string path = restOfLine(line, at);
        (command == "open-answer" ? d.window().nextOpenPath : d.window().nextSavePath) = path;
    } else if (command == "drop") {
        const std::string path = restOfLine(line, at);
        if (path.empty()) return refuse("drop PATH");
        if (open()) d.drop(path);
    } else if (command == "print") {
        if (!nextWord(line, at, a)) return refuse("print host|undo|hint|status|name|order|param NAME");
        // Handled before the open() test, so that host calls made while the editor closed can
        // still be printed afterwards.
        if (a == "host") {
            for (const std::string& call : d.takeHostLog()) std::printf("%s\n", call.c_str());
            return;
        }
        if (!open()) return;
        if (a == "undo") {
            std::printf("undo %zu redo %zu\n", d.panel().undoStack.size(), d.panel().redoStack.size());
        } else if (a == "recording") {
            std::printf("recording %s\n", recordingName(d).c_str());
        } else if (a == "morph-message") {
            std::printf("morph-message %s\n", utf16ToUtf8(d.panel().morphMessage).c_str());
        } else if (a == "morph-window") {
            std::printf("morph-window %s\n", morphWindowText(d).c_str());
        } else if (a == "messages") {
            for (const std::wstring& m : d.window().messages) std::printf("message %s\n", utf16ToUtf8(m).c_str());
        } else if (a == "hint") {
            std::printf("hint %s\n", hintLine(d).c_str());
        } else if (a == "status") {
            std::printf("status %s\n", statusLine(d).c_str());
        } else if (a == "name") {
            std::printf("name %s\n", soundName(d).c_str());
        } else if (a == "rows") {
            printRows(d);
        } else if (a == "order") {
            std::printf("order %s\n", orderText(d).c_str());
        } else if (a == "param") {
            if (!nextWord(line, at, b)) return refuse("print param NAME");
            // A name with blanks must be quoted in the script, or just its first word would be
            // looked up here.
            const int32_t p = paramByName(b);
            if (p < 0) return refuse("no parameter \"" + b + "\"");
            std::printf("param \"%s\" = %s\n", b.c_str(), paramText(d, p).c_str());
        } else {
            return refuse("print host|undo|hint|status|name|order|rows|param NAME|recording|morph-message|morph-window|messages");
        }
    } else if (command == "expect") {
        if (!nextWord(line, at, a)) return refuse("expect param NAME TEXT|undo N|hint TEXT|name TEXT|order N N N N N N N");
        if (!open()) return;
        if (a == "param") {
            if (!nextWord(line, at, b)) return refuse("expect param NAME TEXT");
            const int32_t p = paramByName(b);
            if (p < 0) return refuse("no parameter \"" + b + "\"");
            // The wanted text is the rest of the line and needs no quotes: expect param "Shape
            // Tone" +100 % leaves b as Shape Tone and want as +100 %. The comparison is exact,
            // units and blanks included.
            const std::string want = restOfLine(line, at), got = paramText(d, p);
            if (got != want) unmet("expected param \"" + b + "\" = " + want + ", got " + got);
        } else if (a == "undo") {
            double n = 0;
            if (!nextWord(line, at, b) || !readNumber(b, n)) return refuse("expect undo N");
            const size_t got = d.panel().undoStack.size();
            // Compared as doubles, so 2 and 2.0 both match two entries, while 2.5 matches no size
            // at all.
            if (static_cast<double>(got) != n) unmet("expected undo " + b + ", got undo " + std::to_string(got));
        } else if (a == "hint") {
            const std::string want = restOfLine(line, at), got = hintLine(d);
            // The two texts go on separate lines, which makes a small difference between long
            // hints easier to spot.
            if (got != want) unmet("expected hint " + want + "\ngot hint " + got);
        } else if (a == "name") {
            const std::string want = restOfLine(line, at), got = soundName(d);
            if (got != want) unmet("expected name " + want + ", got name " + got);
        } else if (a == "order") {
            std::string want;
            for (int32_t k = 0; k < 7; ++k) {
                double id = -1;
                // The checks run left to right, so id is tested after it has been read. The last
                // one rejects fractions: 2.5 becomes 2 and differs.
                if (!nextWord(line, at, b) || !readNumber(b, id) || id < 0 || id > 6 || id != static_cast<int>(id))
                    return refuse("expect order N N N N N N N (effect ids 0..6, slot 0 first)");
                // Rebuilt from the parsed numbers, so extra blanks or a spelling such as 3.0 come
                // out in the form orderText gives.
                want += (k ? " " : "") + std::to_string(static_cast<int>(id));
            }
            // An eighth word would otherwise pass unnoticed.
            if (nextWord(line, at, b)) return refuse("expect order takes seven effect ids");
            const std::string got = orderText(d);
            if (got != want) unmet("expected order " + want + ", got order " + got);
        } else if (a == "recording") {
            const std::string want = restOfLine(line, at), got = recordingName(d);
            if (got != want) unmet("expected recording " + want + ", got recording " + got);
        } else if (a == "morph-message") {
            const std::string want = restOfLine(line, at), got = utf16ToUtf8(d.panel().morphMessage);
            if (got != want) unmet("expected morph-message " + want + "\ngot morph-message " + got);
        } else if (a == "morph-window") {
            double want = 0;
            if (!nextWord(line, at, b) || !readNumber(b, want)) return refuse("expect morph-window SECONDS");
            const std::string got = morphWindowText(d);
            // The wanted number is rounded to float before comparing. 0.1 as a double differs from
            // 0.1 as a float, so without this step a value typed exactly as set could fail to
            // match.
            if (static_cast<double>(d.panel().morphWindowStart) != static_cast<double>(static_cast<float>(want)))
                unmet("expected morph-window " + b + ", got morph-window " + got);
        } else if (a == "message") {
            const std::string want = restOfLine(line, at);
            const std::vector<std::wstring>& shown = d.window().messages;
            const std::string got = shown.empty() ? std::string("(none)") : utf16ToUtf8(shown.back());
            // The empty list is tested apart from the text, so a line expecting the literal words
            // (none) does not pass when no message box was shown.
            if (shown.empty() || got != want) unmet("expected message " + want + "\ngot message " + got);
        } else {
            return refuse("expect param NAME TEXT|undo N|hint TEXT|name TEXT|order N N N N N N N|recording NAME|morph-message TEXT|"
                          "morph-window SECONDS|message TEXT");
        }
    } else {
        return refuse("unknown command \"" + command + "\"");
    }
    // A command may have run a popup that did not fit its answer, which the driver keeps as text.
    // The exitCode test leaves an earlier failure of the same line as the one reported.
    if (exitCode == 0 && !d.menuError().empty()) {
        unmet(d.menuError());
        return;
    }
    // Looking after the command ties a broken invariant to the line that was being played when it
    // was noticed.
    if (exitCode == 0 && !d.failure().empty()) {
        std::printf("line %d: %s\ninvariant broken: %s\n", lineNumber, line.c_str(), d.failure().c_str());
        exitCode = 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    PanelDriverOptions options;
    std::string scriptPath;
    // -1 stands for "not given" here and in seed, since the parser accepts no negative number for
    // either. --monkey 0 is therefore a valid run.
    long long monkeyEvents = -1;
    long long seed = -1;
    bool testJobs = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the following argument as the option's value. i is captured by reference and moved
        // on, so the loop does not read the value again as an argument of its own.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--host") {
            if (!value(v)) return usage("--host needs standalone, plugin or fl");
            if (v == "standalone")
                options.kind = FakeHostKind::Standalone;
            else if (v == "plugin")
                options.kind = FakeHostKind::Plugin;
            else if (v == "fl")
                options.kind = FakeHostKind::FlStudio;
            else
                return usage("--host needs standalone, plugin or fl, not \"" + v + "\"");
        } else if (arg == "--scale") {
            double percent = 0;
            // A percent must be whole because it is stored as an integer: 150 passes, 150.5
            // differs from its cast and is turned down.
            if (!value(v) || !readNumber(v, percent) || percent < 100 || percent > 200 || percent != static_cast<int>(percent))
                return usage("--scale needs a whole percent from 100 to 200");
            options.scalePercent = static_cast<int32_t>(percent);
        } else if (arg == "--documents") {
            if (!value(v) || v.empty()) return usage("--documents needs a folder");
            options.documents = v;
        } else if (arg == "--test-jobs") {
            testJobs = true;
        } else if (arg == "--monkey") {
            double n = 0;
            if (!value(v) || !readNumber(v, n) || n < 0 || n > 1e9 || n != static_cast<long long>(n))
                return usage("--monkey needs a number of events");
            monkeyEvents = static_cast<long long>(n);
        } else if (arg == "--seed") {
            double n = 0;
            // The upper limit is the largest unsigned 32-bit number, so the later cast to uint32_t
            // keeps the seed intact. A double holds whole numbers of this size exactly.
            if (!value(v) || !readNumber(v, n) || n < 0 || n > 4294967295.0 || n != static_cast<long long>(n))
                return usage("--seed needs a whole number from 0 to 4294967295");
            seed = static_cast<long long>(n);
        } else if (!arg.empty() && arg[0] == '-') {
            // A script file whose name begins with a dash lands here too; it can be given with a
            // folder in front, such as ./-name.
            return usage("unknown argument \"" + arg + "\"");
        } else if (scriptPath.empty()) {
            scriptPath = arg;
        } else {
            return usage("one script only");
        }
    }

    // The monkey run has its own driver and returns from this block, so nothing below applies to
    // it.
    if (monkeyEvents >= 0) {
        if (!scriptPath.empty()) return usage("--monkey takes no script");
        if (seed < 0) return usage("--monkey needs --seed N");
        PanelDriver driver(options);
        if (!runPanelMonkey(driver, monkeyEvents, static_cast<uint32_t>(seed))) {
            // The seed is printed with the failure so that the same run can be started again.
            std::printf("monkey: seed %lld: invariant broken: %s\n", seed, driver.failure().c_str());
            return 1;
        }
        std::printf("monkey: %lld events, invariants held\n", monkeyEvents);
        return 0;
    }
    if (seed >= 0) return usage("--seed goes with --monkey");
    if (scriptPath.empty()) return usage("no script");

    // Opened in binary, so lines from a file with Windows line ends keep their carriage return;
    // Script::run trims it.
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "kz-panel: cannot read the script \"%s\"\n", scriptPath.c_str());
        return 2;
    }
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(text);

    // Switched on before the driver is built, so the editor has the test jobs from its first
    // moment.
    if (testJobs) useTestSoundJobs(true);
    PanelDriver driver(options);
    Script script(driver);
    // A fault found while opening belongs to no script line, so it is reported here before the
    // first one runs.
    if (!driver.failure().empty()) {
        std::printf("invariant broken on opening: %s\n", driver.failure().c_str());
        return 1;
    }
    for (const std::string& text : lines) {
        ++script.lineNumber;
        script.run(text);
        if (script.exitCode != 0) return script.exitCode;
    }
    // run notices an unused menu answer when the next menu line comes. After the last one no such
    // line follows, so the check is made once more here.
    if (driver.menuAnswerPending()) {
        std::printf("the last menu answer was never asked for\n");
        return 1;
    }
    return 0;
}
