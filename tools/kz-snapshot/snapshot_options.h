// The command line of kz-snapshot: pages, skins, scales, host kind, keyboard
// strip, sound state and settings, and the benchmark mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/kz-render/render_job.h"

namespace kzsnapshot {

enum class HostKind { Standalone, Plugin, FlStudio };

struct PageName {
    const char* name;
    int32_t page;  // PanelPage
};
// Every page the tool paints, in the order it paints them.
extern const PageName kPages[11];
extern const char* const kSkinNames[3];
extern const int32_t kScales[5];

struct Options {
    std::string out;
    std::vector<int32_t> pages;   // PanelPage values; empty: every page
    std::vector<int32_t> skins;   // 0..2; empty: every skin
    std::vector<int32_t> scales;  // percent; empty: every scale
    HostKind host = HostKind::Standalone;
    int32_t keyboard = -1;        // -1 the host's default, 0 off, 1 on
    std::string stateFile;
    std::vector<kzrender::ParamSetting> settings;
    bool plain = false;
    bool bench = false;
    int32_t repeat = 5;
    bool help = false;
};

// Parses the arguments after the program name. Empty on success; otherwise the
// sentence to show and whether it is a usage fault (exit 1) or a refused value (2).
struct ParseError {
    std::string message;
    bool usage = true;
};
ParseError parseOptions(const std::vector<std::string>& args, Options& options);

// The page's name as the file names use it, or "" for an unknown page.
const char* pageName(int32_t page);

const char* usageText();

}  // namespace kzsnapshot
