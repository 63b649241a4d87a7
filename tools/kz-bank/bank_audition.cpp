// kz-bank audition (being written).
#include <cstdio>

#include "tools/kz-bank/bank_commands.h"
namespace kzbank {
int auditionCommand(const std::vector<std::string>&) {
    std::fputs("kz-bank: audition is not part of this build yet\n", stderr);
    return 1;
}
}
