// The fake FL Studio's check suite: the generator's fixed answers, edge cases
// and hostile calls, one line per check. The same suite runs inside the native
// tests (the plug-in linked in) and in kz-fl-host.exe (the module loaded).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/fl/fl_interface.h"

class PanelHost;

namespace flhost {

struct CheckEnvironment {
    FlCreatePlugInstance create = nullptr;
    // The plug-in's editor host, for the checks of what the editor asks of
    // FL Studio; null skips them.
    std::function<PanelHost*(void* plugin)> panelHostOf;
};

// One check: a name and a body that returns an empty text when it passes,
// else what went wrong.
struct Check {
    std::string name;
    std::function<std::string(const CheckEnvironment&)> run;
};

// The checks that need no window system.
std::vector<Check> standardChecks();

// Runs the checks, one line each ("ok\tNAME" or "FAILED\tNAME\twhy"), then
// "all checks passed" or "N checks failed"; the number failed.
int runChecks(const std::vector<Check>& checks, const CheckEnvironment& environment, std::ostream& out);

// The first values of a rendered buffer that are not finite or reach `limit`
// in magnitude, as a text; empty when there are none.
std::string badSamples(const std::vector<float>& interleaved, float limit);

}  // namespace flhost
