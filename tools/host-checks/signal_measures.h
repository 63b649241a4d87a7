// Signal measures of the plug-in test hosts (kz-vst3-host, kz-fl-host) and the
// plug-in tests: RMS, peak and the fundamental by autocorrelation.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace hostchecks {

inline double rmsOf(const float* x, size_t n)
{
    double s = 0.0;
    for (size_t i = 0; i < n; ++i)
        s += double(x[i]) * x[i];
    return n ? std::sqrt(s / double(n)) : 0.0;
}

inline float peakOf(const float* x, size_t n)
{
    float p = 0.0f;
    for (size_t i = 0; i < n; ++i)
        p = std::max(p, std::fabs(x[i]));
    return p;
}

// Fundamental frequency by autocorrelation between `low` and `high` Hz; 0 when
// none: the first correlation peak within 5 % of the best (the period, not one
// of its multiples), refined between its neighbours.
inline double pitchOf(const float* x, size_t n, double rate, double low = 50.0, double high = 2000.0)
{
    const size_t minLag = std::max<size_t>(2, size_t(rate / high));
    const size_t maxLag = std::min(n / 2, size_t(rate / low));
    if (maxLag <= minLag + 2)
        return 0.0;
    std::vector<double> score(maxLag + 2, 0.0);
    double best = -1.0;
    for (size_t lag = minLag; lag <= maxLag + 1; ++lag) {
        double s = 0.0, e1 = 0.0, e2 = 0.0;
        for (size_t i = 0; i + lag < n; ++i) {
            s += double(x[i]) * x[i + lag];
            e1 += double(x[i]) * x[i];
            e2 += double(x[i + lag]) * x[i + lag];
        }
        score[lag] = s / std::sqrt(e1 * e2 + 1e-30);
        if (lag <= maxLag)
            best = std::max(best, score[lag]);
    }
    // The first peak within 5 % of the best: the fundamental, not a multiple.
    for (size_t lag = minLag + 1; lag <= maxLag; ++lag) {
        if (score[lag] >= 0.95 * best && score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1]) {
            const double a = score[lag - 1], b = score[lag], c = score[lag + 1];
            const double shift = (a - c) / (2.0 * (a - 2.0 * b + c) + 1e-30);
            return rate / (double(lag) + shift);
        }
    }
    return 0.0;
}

}  // namespace hostchecks
