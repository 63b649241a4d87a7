// kz-bank check (being written).
#include <cstdio>

#include "tools/kz-bank/bank_commands.h"
namespace kzbank {
int checkCommand(const std::vector<std::string>&) {
    std::fputs("kz-bank: check is not part of this build yet\n", stderr);
    return 1;
}
}
