// kz-presets: the editor's preset library commands run on a real editor with a scripted
// window and a recording host, against the presets of a Documents folder given on the
// command line. Prints what the editor would show; exit 1 for usage, 2 after a message box.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/synth.h"
#include "library/category_pack.h"
#include "library/preset_folders.h"
#include "library/preset_list.h"
#include "library/preset_tags.h"
#include "panel/driver/fake_panel_host.h"
#include "panel/panel_impl.h"
#include "platform/memory/memory_panel.h"
#include "platform/services.h"

namespace {

// The output forms listed here are tab-separated fields that start with a keyword, so changing a
// printf below means changing this text too.
const char* kUsage =
    "usage: kz-presets --documents DIR COMMAND [--save-state FILE]\n"
    "\n"
    "Runs one preset library command of the editor on the presets in DIR/KorvalZYN/Presets.\n"
    "Commands:\n"
    "  list                                 categories and browser entries, tab-separated:\n"
    "                                       category NAME FILES, then entry COLLECTION NAME\n"
    "                                       TAGS ROW-OR-PATH\n"
    "  save --category C --name TEXT [--state FILE]\n"
    "                                       saves the sound (a state blob, else Init) into C\n"
    "                                       through the preset-name entry\n"
    "  load FILE                            loads a preset file\n"
    "  import FILE                          imports a preset or a category pack, as a drop\n"
    "  share CATEGORY --to FILE             writes the category as one pack file\n"
    "  copy-text [--state FILE]             prints the sound as preset text\n"
    "  paste-text (TEXT | --from FILE)      loads preset text\n"
    "  favourite NAME-OR-PATH               stars or unstars a factory preset or a file\n"
    "  --save-state FILE                    afterwards, writes the engine's state blob\n"
    "Prints the status line (status<TAB>TEXT) or message box (message<TAB>TEXT) the editor\n"
    "would show. Exit status: 0 done, 1 usage error, 2 the editor showed a message box or a\n"
    "file was refused.\n";

// Hands the panel an in-memory window in place of a real one. run depends on this exact type when
// it casts panel->window, and the first parameter is not used.
std::unique_ptr<PanelWindow> scriptedWindow(void*, int32_t w, int32_t h, PanelEvents* events) {
    return std::make_unique<MemoryPanelWindow>(w, h, events);
}

// The pack a share wrote, where the editor would show it in Explorer.
void printRevealed(const std::string& path) { std::printf("shown\t%s\n", path.c_str()); }

// Paths compared as the file system spells them ('/' and '\\' alike on Windows).
bool samePath(const std::string& a, const std::string& b) {
    // Normalising works on the text alone, so neither file has to exist and links are not
    // followed: P/./A and P/x/../A both equal P/A.
    return pathFromUtf8(a).lexically_normal().make_preferred() == pathFromUtf8(b).lexically_normal().make_preferred();
}

int usage(const std::string& why) {
    std::fprintf(stderr, "kz-presets: %s\n\n%s", why.c_str(), kUsage);
    return 1;
}

// For input that was well formed but could not be used. Unlike usage it leaves out the help text
// and gives 2.
int refuse(const std::string& why) {
    std::fprintf(stderr, "kz-presets: %s\n", why.c_str());
    return 2;
}

// Works on its own copy. Tabs and line ends become blanks one for one, so a name holding them
// cannot add a field or a line to the output.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

// For the strings, empty means not given. The two flags exist because an empty argument or an
// empty --name is still a given one.
struct Options {
    std::string documents, command, argument, category, name, state, to, from, saveState;
    bool hasArgument = false, hasName = false;
};

// Returns the complaint, or an empty string when o is complete and consistent. The options may
// come in any order, so rules that join several of them wait until the loop is over.
std::string parse(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> std::string {
            // a is a reference into args and stays on the option while i moves on, so the message
            // names the option and not its value.
            if (i + 1 >= args.size()) return a + " needs a value";
            out = args[++i];
            return {};
        };
        std::string error;
        if (a == "--documents") error = value(o.documents);
        else if (a == "--category") error = value(o.category);
        else if (a == "--name") {
            error = value(o.name);
            o.hasName = true;
        } else if (a == "--state") error = value(o.state);
        else if (a == "--to") error = value(o.to);
        else if (a == "--from") error = value(o.from);
        else if (a == "--save-state") error = value(o.saveState);
        else if (a.rfind("--", 0) == 0) return "unknown option \"" + a + "\"";
        else if (o.command.empty()) o.command = a;
        else if (!o.hasArgument) {
            // The first bare word is the command and the second its argument; a third falls
            // through to the error below.
            o.argument = a;
            o.hasArgument = true;
        } else return "unexpected argument \"" + a + "\"";
        if (!error.empty()) return error;
    }
    if (o.documents.empty()) return "--documents DIR is required";
    static const char* commands[] = {"list", "save", "load", "import", "share", "copy-text", "paste-text", "favourite"};
    bool known = false;
    for (const char* c : commands) known |= o.command == c;
    if (!known) return o.command.empty() ? "a command is required" : "unknown command \"" + o.command + "\"";
    const std::string& c = o.command;
    if ((c == "load" || c == "import" || c == "share" || c == "favourite") && !o.hasArgument)
        return c + " needs its argument";
    if ((c == "list" || c == "save" || c == "copy-text") && o.hasArgument) return c + " takes no argument";
    if (c == "save" && (o.category.empty() || !o.hasName)) return "save needs --category C and --name TEXT";
    if (c == "share" && o.to.empty()) return "share needs --to FILE";
    // The two sides are equal when both sources are given or neither is, so this one test demands
    // exactly one. TEXT alone gives true against false and passes.
    if (c == "paste-text" && o.hasArgument == !o.from.empty()) return "paste-text needs TEXT or --from FILE";
    if (!o.state.empty() && c != "save" && c != "copy-text") return "--state goes with save and copy-text";
    return {};
}

int run(const std::vector<std::string>& args) {
    // Help is looked for before parsing, so it works beside arguments that would be an error.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    Options o;
    const std::string error = parse(args, o);
    if (!error.empty()) return usage(error);
    // Set before the panel is made and before folders are scanned, so that both look in the given
    // folder.
    setDocumentsOverride(o.documents);

    // Declared before the panel, which keeps its address, so it must live until the panel is
    // closed. The refusals up to createPanel can return directly because nothing needs closing
    // yet.
    FakePanelHost host;
    if (!o.state.empty()) {
        std::vector<uint8_t> blob;
        if (!readFileBytes(o.state, blob, kPresetReadCap)) return refuse("cannot read \"" + o.state + "\"");
        // Read into the host's synth before the panel is made, so the editor opens on this sound
        // and save or copy-text work from it.
        if (!engine::Synth::readState(*host.synth(), blob.data(), blob.size(), nullptr, nullptr))
            return refuse("\"" + o.state + "\" is not a sound state the engine accepts");
    }
    std::string pasted;
    if (o.command == "paste-text") {
        if (!o.from.empty()) {
            std::vector<uint8_t> bytes;
            if (!readFileBytes(o.from, bytes, kPresetReadCap)) return refuse("cannot read \"" + o.from + "\"");
            // The bytes become the text unchanged, line ends included.
            pasted.assign(bytes.begin(), bytes.end());
        } else {
            pasted = o.argument;
        }
    }

    // Must come before createPanel, which gets its window from this factory. With another window
    // type the cast two lines on would be wrong.
    setPanelWindowFactory(scriptedWindow);
    setPackRevealer(printRevealed);
    PanelImpl* panel = static_cast<PanelImpl*>(createPanel(nullptr, &host));
    MemoryPanelWindow& window = *static_cast<MemoryPanelWindow*>(panel->window);
    int status = 0;
    const std::string& c = o.command;
    if (c == "list") {
        for (const PresetCategory& category : scanPresetCategories())
            std::printf("category\t%s\t%zu\n", oneLine(category.name).c_str(), category.files.size());
        panel->rebuildPresetList();
        for (const PresetListEntry& e : panel->presetList) {
            // A factory number of 0 marks an entry that comes from a file, which is then
            // identified by its path.
            const std::string where = e.factoryNumber ? std::to_string(e.factoryNumber) : e.path;
            std::printf("entry\t%s\t%s\t%s\t%s\n", oneLine(panel->collectionNames[static_cast<size_t>(e.collection)]).c_str(),
                        oneLine(e.name).c_str(), formatPresetTags(e.tags).c_str(), oneLine(where).c_str());
        }
    } else if (c == "save") {
        // The entry has to be opened with its category before the next line can finish it with the
        // name, the same two steps as typing in the editor. An empty name goes this way too, so
        // the editor decides what becomes of it.
        panel->beginNameEntry(kEntryPresetName, o.category);
        window.finishEntry(utf8ToUtf16(o.name.c_str()), true);
        // A message box means the save met trouble, so the path is printed only without one.
        if (!panel->currentPresetPath.empty() && window.messages.empty())
            std::printf("path\t%s\n", oneLine(panel->currentPresetPath).c_str());
    } else if (c == "load") {
        panel->loadPresetFile(o.argument);
    } else if (c == "import") {
        panel->fileDropped(o.argument);
        if (window.messages.empty() && !panel->currentPresetPath.empty())
            std::printf("path\t%s\n", oneLine(panel->currentPresetPath).c_str());
    } else if (c == "share") {
        bool found = false;
        for (const PresetCategory& category : scanPresetCategories()) {
            if (category.name != o.argument) continue;
            found = true;
            // The answer to the save dialog has to be in place before the share asks for it.
            window.nextSavePath = o.to;
            panel->shareCategoryAsFile(category);
        }
        // Stored and not returned, so that the panel is still closed below.
        if (!found) status = refuse("no category \"" + o.argument + "\"");
    } else if (c == "copy-text") {
        panel->copyPresetAsText();
        if (window.messages.empty()) std::printf("text\t%s\n", clipboardText().c_str());
    } else if (c == "paste-text") {
        // pastePresetFromText takes no text of its own, so the clipboard must be filled first.
        setClipboardText(pasted);
        panel->pastePresetFromText();
    } else if (c == "favourite") {
        // The favourites have to be loaded before the toggle, or the count and the choice between
        // adding and removing would start from an unloaded set.
        panel->loadFavourites();
        panel->rebuildPresetList();
        const PresetListEntry* entry = nullptr;
        // The first match wins. Factory presets are found by name and files by path, so the
        // display name of a file does not find it. entry points into presetList, which must not be
        // rebuilt while it is in use.
        for (const PresetListEntry& e : panel->presetList)
            if (!entry && ((e.factoryNumber && e.name == o.argument) || (!e.factoryNumber && samePath(e.path, o.argument)))) entry = &e;
        if (!entry) {
            status = refuse("no preset \"" + o.argument + "\" in the browser list");
        } else {
            // The key and the count are taken before the toggle. Comparing the sizes tells which
            // way it went: 3 to 4 is added, 4 to 3 removed.
            const std::string key = presetKey(*entry);
            const size_t before = panel->favourites.size();
            panel->toggleFavourite(*entry);
            std::printf("favourite\t%s\t%s\n", panel->favourites.size() > before ? "added" : "removed", key.c_str());
        }
    }
    for (const std::wstring& message : window.messages) {
        std::printf("message\t%s\n", oneLine(utf16ToUtf8(message)).c_str());
        // A message box sets the exit status to 2 whatever the command printed before.
        status = 2;
    }
    if (!panel->statusText.empty()) std::printf("status\t%s\n", oneLine(utf16ToUtf8(panel->statusText)).c_str());
    std::vector<uint8_t> blob;
    // Taken after the command and before the panel closes, so it holds the sound the command left
    // behind.
    if (!o.saveState.empty()) blob = engine::Synth::writeState(*host.synth());
    panel->close();
    setPanelWindowFactory(nullptr);
    if (!o.saveState.empty()) {
        // By now the panel is closed and the factory reset, so a failed write can return at once.
        // A good write leaves an earlier status of 2 standing.
        if (!writeFileBytes(o.saveState, blob)) return refuse("cannot write \"" + o.saveState + "\"");
        std::printf("state\t%s\t%zu\n", oneLine(o.saveState).c_str(), blob.size());
    }
    return status;
}

}  // namespace

#ifdef _WIN32
// Arguments arrive as UTF-16, so that any name can be given.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(utf16ToUtf8(argv[i]));
    return run(args);
}
#else
// The program name is left out, as in the Windows entry, so run sees the same list on both.
int main(int argc, char** argv) { return run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
