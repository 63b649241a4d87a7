// Helpers shared by the effect tests: a block of plain parameter values with
// the effect parameters at their defaults, and simple signal measures.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "engine/fx/fx_params.h"
#include "engine/fx/fx_rack.h"
#include "engine/params.h"

namespace fxtest {

using Plain = std::array<float, 185>;

inline Plain defaults() {
    Plain p{};
    for (int i = 0; i < engine::kParamCount; ++i) p[size_t(i)] = engine::kParams[i].defaultValue;
    return p;
}

// Runs the rack over the buffers block by block (16 frames).
inline void run(engine::FxRack& rack, std::vector<float>& l, std::vector<float>& r,
                const Plain& p, double tempo = 120.0) {
    for (size_t i = 0; i < l.size(); i += 16) {
        const int n = int(std::min<size_t>(16, l.size() - i));
        rack.process(l.data() + i, r.data() + i, n, p.data(), tempo);
    }
}

inline std::vector<float> sine(size_t n, double freq, double sr, float amp = 0.5f) {
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = float(amp * std::sin(2.0 * M_PI * freq * double(i) / sr));
    return v;
}

inline double rms(const std::vector<float>& v, size_t from, size_t to) {
    double s = 0;
    for (size_t i = from; i < to; ++i) s += double(v[i]) * v[i];
    return std::sqrt(s / double(to - from));
}

inline bool allFinite(const std::vector<float>& v) {
    for (float x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace fxtest
