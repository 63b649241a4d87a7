// Helpers shared by the effect tests: a block of plain parameter values with
// the effect parameters at their defaults, and simple signal measures.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "engine/fx/fx_params.h"
#include "engine/fx/fx_rack.h"

namespace fxtest {

using Plain = std::array<float, 185>;

inline Plain defaults() {
    using namespace engine;
    Plain p{};
    p[kPDistortionType] = 0;
    p[kPDistortionDrive] = 0.4f;
    p[kPDistortionMix] = 0;
    p[kPPhaserRate] = 0.3f;
    p[kPPhaserDepth] = 0.7f;
    p[kPPhaserFeedback] = 0.4f;
    p[kPPhaserMix] = 0;
    p[kPChorusRate] = 0.5f;
    p[kPChorusDepth] = 0.5f;
    p[kPChorusMix] = 0;
    p[kPDelayTime] = 3;
    p[kPDelayFeedback] = 0.4f;
    p[kPDelayTone] = 0.6f;
    p[kPDelayMix] = 0;
    p[kPReverbSize] = 0.6f;
    p[kPReverbDecay] = 2.5f;
    p[kPReverbDamping] = 0.4f;
    p[kPReverbMix] = 0;
    p[kPCompPush] = 0;
    p[kPCompMix] = 0;
    p[kPCompLowCrossover] = 120;
    p[kPCompHighCrossover] = 2500;
    p[kPCompKnee] = 6;
    p[kPCompOutput] = 0;
    const float attack[3] = {20, 10, 3}, release[3] = {200, 120, 80};
    for (int b = 0; b < 3; ++b) {
        float* q = &p[kPCompLowThreshold + 6 * b];
        q[kCompThreshold] = -18;
        q[kCompRatio] = 4;
        q[kCompAttack] = attack[b];
        q[kCompRelease] = release[b];
        q[kCompUpward] = 0;
        q[kCompGain] = 0;
    }
    p[kPDistortionTone] = 1;
    p[kPChorusType] = 0;
    p[kPDelayFreeTime] = 375;
    p[kPDelayRouting] = 0;
    p[kPDelayFilter] = 0;
    p[kPDelayFilterCutoff] = 2000;
    p[kPDelayFilterResonance] = 0.2f;
    p[kPReverbAir] = 0;
    p[kPPhaserPan] = 0;
    p[kPEq] = 1;
    p[kPEqLowCut] = 10;
    p[kPEqLowShelf] = 150;
    p[kPEqLowGain] = 0;
    p[kPEqBell1] = 400;
    p[kPEqBell1Gain] = 0;
    p[kPEqBell1Width] = 1;
    p[kPEqBell2] = 3000;
    p[kPEqBell2Gain] = 0;
    p[kPEqBell2Width] = 1;
    p[kPEqHighShelf] = 8000;
    p[kPEqHighGain] = 0;
    p[kPEqHighCut] = 20000;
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
