// kz-design: the sound-design operations run from the command line, for development and tests.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/services.h"
#include "tools/kz-design/analysis_commands.h"
#include "tools/kz-design/jobs_commands.h"
#include "tools/kz-design/wave_commands.h"

namespace {

// Runs one sound-design command per process. The platform's entry point drops the program name and
// hands the other arguments to run, which picks a function by the first word and passes it the
// words after that. The function's return value goes back unchanged as the exit code.
const char* kUsage =
    "kz-design: the sound-design operations on a sound state, as the editor runs them,\n"
    "and the analysis of recordings into morph sources\n"
    "usage:\n";

// The stream decides the exit code as well: help that was asked for goes to stdout and gives 0,
// help after a missing or unknown command goes to stderr and gives 1.
int help(std::FILE* out) {
  std::fputs(kUsage, out);
  std::fputs(jobsCommandsUsage(), out);
  std::fputs(waveCommandsUsage(), out);
  std::fputs(analysisCommandsUsage(), out);
  return out == stdout ? 0 : 1;
}

int run(const std::vector<std::string>& all) {
  // This test comes first because all[0] and all.begin() + 1 below need at least one element.
  if (all.empty()) return help(stderr);
  const std::string command = all[0];
  const std::vector<std::string> args(all.begin() + 1, all.end());
  if (command == "--help" || command == "-h" || command == "help") return help(stdout);
  if (command == "measure") return runMeasureCommand(args);
  if (command == "new") return runNewCommand(args);
  if (command == "vary") return runVaryCommand(args);
  if (command == "polish") return runPolishCommand(args);
  if (command == "instrument") return runInstrumentCommand(args);
  if (command == "wave") return runWaveCommand(args);
  if (command == "cycle") return runCycleCommand(args);
  if (command == "decode") return runDecodeCommand(args);
  if (command == "analyse") return runAnalyseCommand(args);
  if (command == "info") return runInfoCommand(args);
  std::fprintf(stderr, "kz-design: unknown command \"%s\"\n\n", command.c_str());
  return help(stderr);
}

}  // namespace

#ifdef _WIN32
// Arguments arrive as UTF-16, so that any file name can be given.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(utf16ToUtf8(argv[i]));
  return run(args);
}
#else
int main(int argc, char** argv) { return run(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
