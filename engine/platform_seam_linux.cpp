#include "engine/platform_seam.h"

#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace engine {

int activeProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0)
            return n;
    }
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? int(n) : 1;
}

bool raiseThreadToTimeCritical()
{
    // Real-time scheduling needs a privilege most desktop users lack; when it
    // is refused the worker keeps its ordinary priority.
    sched_param param{};
    param.sched_priority = sched_get_priority_max(SCHED_FIFO);
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

} // namespace engine
