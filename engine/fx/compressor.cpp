#include "engine/fx/compressor.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/fx_params.h"
#include "engine/fx/fx_rack.h"

namespace engine {

const float kCompDetectorTimes[2][3] = {{15.0f, 3.0f, 1.0f}, {30.0f, 12.0f, 6.0f}};

float compressorTargetDb(float levelDb, float threshold, float ratio, float knee, float upward) {
    const float over = levelDb - threshold;
    const float W = knee;
    const bool inKnee = W > 0.0f && std::fabs(over) < 0.5f * W;
    float boost = 0.0f;
    if (upward > 0.0f) {
        const float below =
            inKnee ? (0.5f * W - over) * (0.5f * W - over) / (2.0f * W) : std::max(-over, 0.0f);
        const float up = std::min(0.8f * upward * below, 24.0f);
        const float q = std::clamp((levelDb + 84.0f) / 24.0f, 0.0f, 1.0f);
        boost = q * up;
    }
    const float above =
        inKnee ? (0.5f * W + over) * (0.5f * W + over) / (2.0f * W) : std::max(over, 0.0f);
    return boost - (1.0f - 1.0f / std::max(ratio, 1.0f)) * above;
}

void Compressor::reset() {
    for (auto& s : svf)
        for (auto& l : s) l[0] = l[1] = 0;
    for (auto& b : band) b = CompBand{};
    fade = 0;
    // running stays as it is: if the meters show levels, the next idle call
    // still publishes -90 dB and 0 dB.
}

void Compressor::setSampleRate(float sr) {
    sampleRate = sr;
    lastLowX = lastHighX = 0;
    reset();
}

namespace {
struct Section {
    float a1, a2, a3, k;
};

inline Section makeSection(float f, float sr) {
    const float k = 1.41421356f;
    const float g = std::tan(3.14159265f * std::min(f / sr, 0.45f));
    Section s;
    s.k = k;
    s.a1 = 1.0f / (1.0f + g * (g + k));
    s.a2 = g * s.a1;
    s.a3 = g * s.a2;
    return s;
}

// One trapezoidal state-variable step; returns bp, lp.
inline void tick(float* st, float u, const Section& c, float& bp, float& lp) {
    const float t = u - st[1];
    bp = c.a1 * st[0] + c.a2 * t;
    lp = st[1] + c.a2 * st[0] + c.a3 * t;
    st[0] = 2.0f * bp - st[0];
    st[1] = 2.0f * lp - st[1];
}
}  // namespace

void Compressor::process(FxRack& rack, float* left, float* right, int frames, const float* p,
                         bool active, float wet) {
    if (frames <= 0) return;
    if (!active && fade <= 0.0f) {
        if (running) {
            reset();
            running = 0;
            for (int b = 0; b < 3; ++b) {
                rack.compLevelDb[b].exchange(-90.0f);
                rack.compGainDb[b].exchange(0.0f);
            }
        }
        return;
    }
    running = 1;
    const float sr = sampleRate;

    const float lowX = p[kPCompLowCrossover], highX = p[kPCompHighCrossover];
    if (lowX != lastLowX || highX != lastHighX) {
        lastLowX = lowX;
        lastHighX = highX;
        const float f1 = lowX;
        const float f2 = std::max(highX, 1.5f * f1);
        const Section s1 = makeSection(f1, sr), s2 = makeSection(f2, sr);
        k1 = s1.k; a1_1 = s1.a1; a2_1 = s1.a2; a3_1 = s1.a3;
        k2 = s2.k; a1_2 = s2.a1; a2_2 = s2.a2; a3_2 = s2.a3;
    }
    const Section c1{a1_1, a2_1, a3_1, k1};
    const Section c2{a1_2, a2_2, a3_2, k2};
    const float inGain = std::pow(10.0f, p[kPCompPush] / 20.0f);
    const float outGain = std::pow(10.0f, p[kPCompOutput] / 20.0f);
    const int32_t solo = rack.compSolo.load(std::memory_order_relaxed);

    // Split into bands; the bands are kept in place of a small per-call buffer.
    constexpr int kMax = 16;
    float bands[2][3][kMax];
    float peak[3] = {0, 0, 0};
    const int n = std::min(frames, kMax);
    for (int i = 0; i < n; ++i) {
        const float x[2] = {left[i], right[i]};
        float bp, lp;
        float L1[2], H1[2], L2[2], H2[2], M3[2], T3[2];
        for (int c = 0; c < 2; ++c) {
            tick(svf[0][c], x[c], c1, bp, lp);
            L1[c] = lp;
            tick(svf[0][c + 2], x[c], c1, bp, lp);
            H1[c] = x[c] - c1.k * bp - lp;
            tick(svf[1][c], L1[c], c1, bp, lp);
            L2[c] = lp;
            tick(svf[1][c + 2], H1[c], c1, bp, lp);
            H2[c] = H1[c] - c1.k * bp - lp;
            tick(svf[2][c], L2[c], c2, bp, lp);
            const float low = L2[c] - 2.0f * c2.k * bp;
            tick(svf[2][c + 2], H2[c], c2, bp, lp);
            M3[c] = lp;
            T3[c] = H2[c] - c2.k * bp - lp;
            tick(svf[3][c], M3[c], c2, bp, lp);
            const float mid = lp;
            tick(svf[3][c + 2], T3[c], c2, bp, lp);
            const float high = T3[c] - c2.k * bp - lp;
            bands[c][0][i] = low;
            bands[c][1][i] = mid;
            bands[c][2][i] = high;
            peak[0] = std::max(peak[0], std::fabs(low));
            peak[1] = std::max(peak[1], std::fabs(mid));
            peak[2] = std::max(peak[2], std::fabs(high));
        }
    }

    const float startFade = fade;
    float start[3], total[3];
    const int kBase[3] = {kPCompLowThreshold, kPCompMidThreshold, kPCompHighThreshold};
    for (int b = 0; b < 3; ++b) {
        const float* bp = p + kBase[b];
        CompBand& st = band[b];
        const float level = peak[b] * inGain;
        if (st.env <= level) {
            st.env = level;
            st.hold = kCompDetectorTimes[0][b] * 0.001f * sr;
        } else if (st.hold > 0.0f) {
            st.hold -= float(frames);
        } else {
            st.env = std::max(st.env * std::exp(-float(frames) * 1000.0f /
                                                (kCompDetectorTimes[1][b] * sr)),
                              level);
        }
        const float levelDb = 20.0f * std::log10(std::max(st.env, 0.000001f));
        const float target = compressorTargetDb(levelDb, bp[kCompThreshold], bp[kCompRatio],
                                                p[kPCompKnee], bp[kCompUpward]);
        const float T = st.gainDb > target ? bp[kCompAttack] : bp[kCompRelease];
        st.gainDb += (1.0f - std::exp(-float(frames) * 1000.0f / (std::max(T, 0.01f) * sr))) *
                     (target - st.gainDb);
        float g = 1.0f + wet * (std::pow(10.0f, (st.gainDb + bp[kCompGain]) / 20.0f) * inGain *
                                    outGain -
                                1.0f);
        if (solo >= 0 && solo != b) g = 0.0f;
        start[b] = st.lastGain;
        st.lastGain = g;
        if (startFade <= 0.0f) start[b] = g;
        total[b] = g;
        rack.compLevelDb[b].store(levelDb, std::memory_order_relaxed);
        rack.compGainDb[b].store(st.gainDb, std::memory_order_relaxed);
    }

    const float fadeStep = (active ? 1.0f : -1.0f) / (0.01f * sr);
    const float inv = 1.0f / float(frames);
    for (int i = 0; i < n; ++i) {
        const float r = float(i + 1) * inv;
        const float g0 = start[0] + (total[0] - start[0]) * r;
        const float g1 = start[1] + (total[1] - start[1]) * r;
        const float g2 = start[2] + (total[2] - start[2]) * r;
        fade = std::clamp(fade + fadeStep, 0.0f, 1.0f);
        const float yL = bands[0][0][i] * g0 + bands[0][1][i] * g1 + bands[0][2][i] * g2;
        const float yR = bands[1][0][i] * g0 + bands[1][1][i] * g1 + bands[1][2][i] * g2;
        left[i] += fade * (yL - left[i]);
        right[i] += fade * (yR - right[i]);
    }
}

}  // namespace engine
