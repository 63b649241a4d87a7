/*
 * Maps the processor count and thread priority services straight onto Win32, keeping no state.
 */
#include "engine/platform_seam.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace engine {

int activeProcessorCount()
{
    const DWORD n = GetActiveProcessorCount(ALL_PROCESSOR_GROUPS);
    // Zero means the call failed; it becomes 1.
    return n > 0 ? int(n) : 1;
}

bool raiseThreadToTimeCritical()
{
    return SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL) != 0;
}

} // namespace engine
