// The choice between the SSE2 and the AVX2 kernels, made once when the program starts
// from the processor's features and the KZ_FORCE_SSE2 environment variable; the
// switch for the skipped silent work.
#include "engine/simd.h"

#include <atomic>
#include <cstdlib>

namespace engine {

namespace {

bool processorHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

bool forcedToSse2()
{
    const char* v = std::getenv(kForceSse2Variable);
    return v && v[0] != '\0' && !(v[0] == '0' && v[1] == '\0');
}

const bool kSupported = processorHasAvx2();
std::atomic<bool> wide{kSupported && !forcedToSse2()};

} // namespace

bool wideKernelsSupported() { return kSupported; }

bool wideKernels() { return wide.load(std::memory_order_relaxed); }

void setWideKernels(bool on) { wide.store(on && kSupported, std::memory_order_relaxed); }

namespace {
std::atomic<bool> skipSilent{true};
} // namespace

bool skipsSilentWork() { return skipSilent.load(std::memory_order_relaxed); }

void setSkipsSilentWork(bool on) { skipSilent.store(on, std::memory_order_relaxed); }

} // namespace engine
