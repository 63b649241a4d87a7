// kz-snapshot's command line: every option is checked before anything is painted
// or written, so a bad one leaves no file behind.
#include "tools/kz-snapshot/snapshot_options.h"

#include <algorithm>
#include <cstdlib>

namespace kzsnapshot {

// Turns the argument list into an Options in a single pass and returns at the first fault, so
// fields set by earlier arguments stay set when a later one fails. The three tables here are what
// page, skin and scale values are matched against, and pageName reads the page table the other
// way, from number to name. Rules that span several options, such as the need for --out or what
// --bench allows, wait until the loop has ended, so the order of the arguments does not matter.
// The usage flag in a returned ParseError separates a wrongly formed command line from a
// well-formed but refused value.
const PageName kPages[11] = {{"wave1", 0},     {"wave2", 1},      {"wave3", 2},      {"synth", 3},
                             {"sequencer", 4}, {"morph", 5},      {"fx", 6},         {"voices", 7},
                             {"compressor", 8}, {"controller", 9}, {"browser", 10}};
const char* const kSkinNames[3] = {"classic", "dark", "light"};
const int32_t kScales[5] = {100, 125, 150, 175, 200};

namespace {

// Keeps the order of first mention and drops repeats: "--page fx --page synth --page fx" leaves 6,
// 3 in the list.
template <typename T>
void addOnce(std::vector<T>& list, T v) {
    if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}

// Accepts plain decimal digits and nothing else, so signs, spaces and "150%" are refused. On
// refusal `out` keeps its old value.
bool parseCount(const std::string& text, int32_t& out) {
    // Six digits give at most 999999, which keeps atoi below well inside the range of int32_t.
    if (text.empty() || text.size() > 6) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    out = std::atoi(text.c_str());
    return true;
}

}  // namespace

const char* pageName(int32_t page) {
    for (const PageName& p : kPages)
        if (p.page == page) return p.name;
    return "";
}

ParseError parseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        bool hasValue = false;
        const size_t eq = a.find('=');
        // The split is at the first '=', so "--set=A=B" becomes the name "--set" and the value
        // "A=B". Arguments that do not start with "--" are left whole.
        if (a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            hasValue = true;
        }
        // Fetches the option's value from behind the '=' or from the following argument. In the
        // second case it advances `i`, so the outer loop does not read the value as an option.
        auto next = [&](std::string& v) {
            if (hasValue) {
                v = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        // A switch written with a value fails this test and falls through to the last branch, so
        // "--plain=1" is reported as an unknown option.
        auto takesNoValue = [&]() { return !hasValue; };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--plain" && takesNoValue()) {
            o.plain = true;
        } else if (a == "--bench" && takesNoValue()) {
            o.bench = true;
        } else if (a == "--out") {
            // "--out=" does carry a value, but an empty one, so the second test is needed besides
            // next().
            if (!next(v) || v.empty()) return {"--out needs a folder", true};
            o.out = v;
        } else if (a == "--page") {
            if (!next(v)) return {"--page needs a page name", true};
            // -1 means no match, because 0 is itself a valid page.
            int32_t page = -1;
            for (const PageName& p : kPages)
                if (v == p.name) page = p.page;
            if (page < 0) return {"unknown page \"" + v + "\"", false};
            addOnce(o.pages, page);
        } else if (a == "--skin") {
            if (!next(v)) return {"--skin needs classic, dark or light", true};
            int32_t skin = -1;
            for (int32_t s = 0; s < 3; ++s)
                if (v == kSkinNames[s]) skin = s;
            if (skin < 0) return {"unknown skin \"" + v + "\" (classic, dark or light)", false};
            addOnce(o.skins, skin);
        } else if (a == "--scale") {
            if (!next(v)) return {"--scale needs 100, 125, 150, 175 or 200", true};
            int32_t scale = 0;
            // Both tests are needed: "abc" fails as a number, while "110" parses and then fails
            // against the table.
            if (!parseCount(v, scale) || std::find(std::begin(kScales), std::end(kScales), scale) == std::end(kScales))
                return {"unknown scale \"" + v + "\" (100, 125, 150, 175 or 200)", false};
            addOnce(o.scales, scale);
        } else if (a == "--host") {
            if (!next(v)) return {"--host needs standalone, plugin or fl", true};
            if (v == "standalone")
                o.host = HostKind::Standalone;
            else if (v == "plugin")
                o.host = HostKind::Plugin;
            else if (v == "fl")
                o.host = HostKind::FlStudio;
            else
                return {"unknown host \"" + v + "\" (standalone, plugin or fl)", false};
        } else if (a == "--keyboard") {
            if (!next(v)) return {"--keyboard needs on or off", true};
            if (v == "on")
                o.keyboard = 1;
            else if (v == "off")
                o.keyboard = 0;
            else
                return {"--keyboard takes on or off, not \"" + v + "\"", false};
        } else if (a == "--state") {
            if (!next(v) || v.empty()) return {"--state needs a file", true};
            o.stateFile = v;
        } else if (a == "--set") {
            if (!next(v)) return {"--set needs NAME=VALUE", true};
            kzrender::ParamSetting setting;
            // An empty text from parseSetting means the setting was accepted. Otherwise its
            // sentence is passed on as a refused value, not as a usage fault.
            const std::string why = kzrender::parseSetting(v, setting);
            if (!why.empty()) return {why, false};
            o.settings.push_back(setting);
        } else if (a == "--repeat") {
            if (!next(v)) return {"--repeat needs a count", true};
            int32_t n = 0;
            if (!parseCount(v, n) || n < 1 || n > 1000) return {"--repeat takes a count from 1 to 1000, not \"" + v + "\"", false};
            o.repeat = n;
        } else {
            // Quotes args[i] and not `a`, so the message still shows a "=value" part that was
            // split off.
            return {"unknown option \"" + args[i] + "\"", true};
        }
    }
    // Help is honoured before the --out rule, so "--help" alone succeeds. A faulty option
    // elsewhere on the line has already returned by now.
    if (o.help) return {};
    if (o.bench) {
        // Compares fields with their defaults to find options that do not belong to a benchmark.
        // The keyboard field starts at -1, so both 0 and 1 show that it was given.
        if (!o.out.empty() || !o.skins.empty() || o.keyboard >= 0 || o.host != HostKind::Standalone ||
            !o.stateFile.empty() || !o.settings.empty() || o.plain)
            return {"--bench takes only --repeat, --page and --scale", true};
        return {};
    }
    if (o.out.empty()) return {"--out DIR is needed", true};
    return {};
}

const char* usageText() {
    return "usage: kz-snapshot --out DIR [--page NAME]... [--skin classic|dark|light]...\n"
           "                   [--scale 100|125|150|175|200]... [--host standalone|plugin|fl]\n"
           "                   [--keyboard on|off] [--state FILE] [--set \"NAME=VALUE\"]... [--plain]\n"
           "       kz-snapshot --bench [--repeat N] [--page NAME]... [--scale S]...\n"
           "Pages: wave1 wave2 wave3 synth sequencer morph fx voices compressor controller browser.\n"
           "A left-out option means all of its values. Writes DIR/PAGE-SKIN-SCALE.png and one line\n"
           "per file: wrote FILE WxH font=\"FAMILY\" status=N cut=K, then cut: \"TEXT\" per cut text.\n"
           "Exit 1: a usage fault; 2: a refused value, state or folder (no file is written).\n";
}

}  // namespace kzsnapshot
