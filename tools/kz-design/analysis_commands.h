// The recording-analysis commands of kz-design: decode, analyse, info.
#pragma once

#include <string>
#include <vector>

// Each takes the arguments after its command word and returns the exit code:
// 0 done, 1 usage error, 2 refused input (the Morph page's message on stderr).
int runDecodeCommand(const std::vector<std::string>& args);
int runAnalyseCommand(const std::vector<std::string>& args);
int runInfoCommand(const std::vector<std::string>& args);

// The usage lines of these commands, for the tool's --help.
const char* analysisCommandsUsage();
