// The recording-analysis commands of kz-design: decode, analyse, info.
#pragma once

#include <string>
#include <vector>

namespace engine {
struct MorphSource;
class Synth;
}  // namespace engine

// Each takes the arguments after its command word and returns the exit code:
// 0 done, 1 usage error, 2 refused input (the Morph page's message on stderr).
int runDecodeCommand(const std::vector<std::string>& args);
int runAnalyseCommand(const std::vector<std::string>& args);
int runInfoCommand(const std::vector<std::string>& args);

// Decodes FILE, analyses 12 s of it from startSeconds into a morph source and installs it in
// synth with the Morph settings suggested for it, as `analyse --save-state` does. On refusal
// returns false with the message in why and leaves synth as it was.
bool installRecordingFile(const std::string& file, double startSeconds, engine::Synth& synth, std::string& why,
                          engine::MorphSource* installed = nullptr, double* fileRate = nullptr);

// The usage lines of these commands, for the tool's --help.
const char* analysisCommandsUsage();
