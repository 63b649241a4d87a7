// Which vector width the engine's wide kernels (oscillator stacks, voice filter) use:
// AVX2 where the processor has it, else SSE2; both give the same bits. And the switch
// that lets tests force the work the voices skip when it produces nothing.
#pragma once

namespace engine {

// Name of the environment variable that keeps the engine on its SSE2 kernels
// (any value but empty or "0"); read once when the program starts.
inline constexpr const char* kForceSse2Variable = "KZ_FORCE_SSE2";

// The processor (and the system) can run the AVX2 kernels.
bool wideKernelsSupported();

// The AVX2 kernels are in use: chosen once at start-up, supported and not forced off.
bool wideKernels();

// For tests and tools: switch the AVX2 kernels on (where supported) or off. Not to be
// called while the engine renders.
void setWideKernels(bool on);

// The voices skip work that produces nothing (a sub oscillator and noise at zero level,
// the body exciter without a body). On by default; tests switch it off to show that the
// sound stays the same. Not to be called while the engine renders.
bool skipsSilentWork();
void setSkipsSilentWork(bool on);

} // namespace engine
