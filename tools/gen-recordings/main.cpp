// gen-recordings [OUTPUT]: writes the built-in recordings' table to OUTPUT
// (normally engine/morph/recordings_data.cpp), or to standard output.
#include <cstdio>

#include "tools/gen-recordings/generator.h"

int main(int argc, char** argv) {
    const std::string text = gen::generateRecordingsSource();
    FILE* f = argc > 1 ? std::fopen(argv[1], "wb") : stdout;
    if (!f) {
        std::fprintf(stderr, "gen-recordings: cannot write %s\n", argv[1]);
        return 1;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f != stdout) std::fclose(f);
    return ok ? 0 : 1;
}
