// kz-bank: generates the factory table from its authoring files, checks the compiled-in bank
// and renders it for listening.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/kz-bank/bank_commands.h"

namespace {

// Picks the command from the first argument and hands the remaining ones to its function, whose
// return value becomes the exit status. Help is settled before any command starts, so asking for
// it reads, measures and writes nothing. The usage text goes to stdout with status 0 when asked
// for, and to stderr with status 1 when the command is absent or unknown.
const char* const kUsage =
    "usage: kz-bank generate FILE [--sounds DIR] [--notes FILE] [--keep-levels] [--jobs N]\n"
    "       kz-bank check [--kind NAME] [--row N [--set \"NAME=VALUE; ...\"]] [--every N] [--jobs N]\n"
    "       kz-bank audition OUTDIR [--kind NAME] [--jobs N]\n"
    "\n"
    "generate  reads the authoring files (default: library/bank/ of the source tree), resolves\n"
    "          every setting by name, enforces the bank's rules, measures each row on all cores\n"
    "          to set its level and writes the whole table to FILE (library/factory_data.cpp)\n"
    "          and the check's notes to --notes (default: tools/kz-bank/bank_notes.cpp).\n"
    "          --keep-levels takes the levels of the compiled-in table instead of measuring.\n"
    "check     measures the compiled-in bank and prints one line per row, the declared\n"
    "          exceptions, the ten closest pairs and \"checked N presets: F failed\".\n"
    "          --kind takes a kind as the table spells it (\"FX & Risers\"); --row one row;\n"
    "          --every N every Nth row; --set tries changes on the row (its level fitted anew).\n"
    "audition  renders each preset's demonstration to OUTDIR/<kind>/<row> <name>.wav and one\n"
    "          reel per kind, OUTDIR/<kind>.wav, with OUTDIR/<kind>.txt (start times, sentences,\n"
    "          figures).\n"
    "\n"
    "Exit status: 0 done, 1 usage, 2 refused input (a file that does not read or a broken\n"
    "rule), 3 failed checks.\n";

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    const std::string command = args[0];
    // The command functions expect just the arguments after the command word.
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // --help is looked for in all positions, even where it would be the value of another option,
    // so "generate out.cpp --help" prints the usage and leaves out.cpp alone.
    for (const std::string& a : args) {
        if (a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    if (command == "generate") return kzbank::generateCommand(args);
    if (command == "check") return kzbank::checkCommand(args);
    if (command == "audition") return kzbank::auditionCommand(args);
    // The usage text ends in its own line break, so the format adds none after it.
    std::fprintf(stderr, "kz-bank: unknown command \"%s\"\n%s", command.c_str(), kUsage);
    return 1;
}
