// The test host's commands: info, render, check and bench, each on a factory
// the caller has (the module loaded, or the plug-in linked in).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/kz-vst3-host/vst3_checks.h"

namespace vst3host {

const char* usageText();

// Runs one command with its arguments (after MODULE and COMMAND). Exit code: 0
// done, 1 usage or a failed check, 2 refused input (with the message on err).
int runCommand(const std::string& command, const std::vector<std::string>& args, CheckEnvironment& env,
               std::ostream& out, std::ostream& err);

struct BenchFigures {
    double meanUs = 0.0, p99Us = 0.0, maxUs = 0.0, budgetUs = 0.0;
};
// The typical patch (Init, 8 held notes, Chorus, Delay and Reverb on) at 48 kHz in
// blocks of `block` frames: process-call times over `calls` calls.
BenchFigures benchTypical(IPluginFactory* factory, int32_t block, int32_t calls, bool held = true);

}  // namespace vst3host
