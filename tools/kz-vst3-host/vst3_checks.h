// The test host's check suite: what a VST 3 host scans, calls and relies on,
// edge cases and hostile calls, one line per check. The same suite runs in the
// native tests (the plug-in linked in) and in kz-vst3-host.exe (the module
// loaded from its file).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/kz-vst3-host/vst3_host.h"

namespace vst3host {

struct CheckEnvironment {
    IPluginFactory* factory = nullptr;
    std::string modulePath;  // for unloading and loading again
    Module* module = nullptr;
};

// A check: a name and a body that returns an empty text when it passes, else
// what went wrong.
struct Check {
    std::string name;
    std::function<std::string(CheckEnvironment&)> run;
};

// The checks that need no window system.
std::vector<Check> standardChecks();
// The editor in a top-level window and the module loaded twice (Windows; the
// native build gives its own, smaller set).
std::vector<Check> windowChecks();

// Runs the checks, one line each ("ok\tNAME" or "FAILED\tNAME\twhy"), then "all
// checks passed" or "N checks failed"; returns the number failed.
int runChecks(const std::vector<Check>& checks, CheckEnvironment& environment, std::ostream& out);

// The first sample that is not finite or reaches `limit` in magnitude, as a
// text; empty when there is none.
std::string badSample(const std::vector<float>& x, float limit);

}  // namespace vst3host
