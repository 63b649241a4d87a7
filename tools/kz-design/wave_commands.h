// The drawn-wave commands of kz-design: wave (a file as the editor loads it) and cycle
// (an oscillator's current shape written as a wave file).
#pragma once

#include <string>
#include <vector>

// Each takes the arguments after its command word and returns the exit code:
// 0 done, 1 usage error, 2 refused input.
int runWaveCommand(const std::vector<std::string>& args);
int runCycleCommand(const std::vector<std::string>& args);

// The usage lines of these commands, for the tool's --help.
const char* waveCommandsUsage();
