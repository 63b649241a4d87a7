// The sound-design job commands of kz-design: measure, new, vary, polish, instrument.
#pragma once

#include <string>
#include <vector>

// Each takes the arguments after its command word and returns the exit code:
// 0 done, 1 usage error, 2 refused input.
int runMeasureCommand(const std::vector<std::string>& args);
int runNewCommand(const std::vector<std::string>& args);
int runVaryCommand(const std::vector<std::string>& args);
int runPolishCommand(const std::vector<std::string>& args);
int runInstrumentCommand(const std::vector<std::string>& args);

// The usage lines of these commands, for the tool's --help.
const char* jobsCommandsUsage();
