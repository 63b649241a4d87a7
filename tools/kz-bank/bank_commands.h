// The kz-bank commands: generate, check and audition, each given the arguments after its
// name; each returns the exit status (0 done, 1 usage, 2 refused input, 3 failed checks).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kzbank {

int generateCommand(const std::vector<std::string>& args);
int checkCommand(const std::vector<std::string>& args);
int auditionCommand(const std::vector<std::string>& args);

// Runs work(i) for i in 0..count-1 on the given number of threads (0: all cores).
void forEachParallel(int count, int jobs, const std::function<void(int)>& work);
// Writes text to path through a temporary file in the same folder; "" or why not.
std::string writeFileAtomically(const std::string& path, const std::string& text);
// The kind named as the table spells it ("Bass", "FX & Risers"), ASCII case ignored; -1 none.
int kindFromName(const std::string& name);

}  // namespace kzbank
