// Timing a plug-in test host's render calls and writing its bench line, one
// piece for kz-vst3-host and kz-fl-host.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace hostchecks {

// Times of a series of render calls, in microseconds.
struct CallTimes {
    double meanUs = 0.0, p99Us = 0.0, maxUs = 0.0;
};

// Calls `call` `calls` times (at least once) and measures each call.
template <class Call>
CallTimes timeCalls(int32_t calls, Call&& call)
{
    std::vector<double> us(size_t(std::max<int32_t>(1, calls)));
    for (double& t : us) {
        const auto t0 = std::chrono::steady_clock::now();
        call();
        const auto t1 = std::chrono::steady_clock::now();
        t = std::chrono::duration<double, std::micro>(t1 - t0).count();
    }
    CallTimes times;
    double sum = 0.0;
    for (double t : us)
        sum += t;
    times.meanUs = sum / double(us.size());
    std::sort(us.begin(), us.end());
    times.p99Us = us[std::min(us.size() - 1, size_t(double(us.size()) * 0.99))];
    times.maxUs = us.back();
    return times;
}

// One bench line: "case=NAME block=FRAMES mean_us=... p99_us=... max_us=... budget_us=...".
inline std::string benchLine(const char* name, int32_t block, const CallTimes& times, double budgetUs)
{
    char line[256];
    std::snprintf(line, sizeof(line), "case=%s block=%d mean_us=%.1f p99_us=%.1f max_us=%.1f budget_us=%.1f\n", name,
                  int(block), times.meanUs, times.p99Us, times.maxUs, budgetUs);
    return line;
}

}  // namespace hostchecks
