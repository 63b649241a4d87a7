// The last argument and value of a function a voice calls once per block: while the
// argument stands still (a held pitch, a fixed drive, the sample rate) the value is
// reused, bit for bit what the call gives, instead of calling the library again.
#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

struct Memo {
    uint64_t argument = 0;   // bits of the argument the value belongs to
    double value = 0.0;
    uint8_t valid = 0;
};

// f(x), from the memo when x has the same bits as last time. With no memo, f(x).
template <class F>
inline double remember(Memo* m, double x, F f)
{
    if (!m)
        return double(f(x));
    uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (!m->valid || bits != m->argument) {
        m->argument = bits;
        m->value = double(f(x));
        m->valid = 1;
    }
    return m->value;
}

} // namespace engine
