// The few operating-system services the engine needs, with one implementation
// per platform (platform_seam_linux.cpp, platform_seam_win.cpp).
#pragma once

#include <xmmintrin.h>

namespace engine {

// Number of processors the process may run on, over all processor groups; at least 1.
int activeProcessorCount();

// Raise the calling thread to the highest (time-critical) priority the system
// grants. Returns false when the system refused; the thread then runs on as it was.
bool raiseThreadToTimeCritical();

// Flush-to-zero and denormals-are-zero for the lifetime of the object; the
// previous floating-point mode comes back at destruction.
class DenormalScope {
public:
    DenormalScope() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040u); }
    ~DenormalScope() { _mm_setcsr(saved_); }
    DenormalScope(const DenormalScope&) = delete;
    DenormalScope& operator=(const DenormalScope&) = delete;

private:
    unsigned saved_;
};

inline void cpuPause() { _mm_pause(); }

} // namespace engine
