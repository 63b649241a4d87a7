// The commands of kz-fl-host that need no window system: the information
// record, an offline render through host voices, and the render benchmark.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "hosts/fl/fl_interface.h"

namespace flhost {

// The usage text.
const char* usageText();

// "info": the record's facts, one per line, and the fixed answers of the
// slots that do nothing. 0 when all hold, 3 when one does not.
int commandInfo(FlCreatePlugInstance create, std::ostream& out, std::ostream& err);

// "render --out FILE.wav [options]": 0 done, 1 bad options, 2 refused input
// (a state the plug-in did not accept, a file that cannot be read or written).
int commandRender(FlCreatePlugInstance create, const std::vector<std::string>& args, std::ostream& out,
                  std::ostream& err);

// "bench [--seconds S]": one line per case with the mean, 99th percentile
// and largest time of a render call against the buffer's duration.
int commandBench(FlCreatePlugInstance create, const std::vector<std::string>& args, std::ostream& out,
                 std::ostream& err);

}  // namespace flhost
