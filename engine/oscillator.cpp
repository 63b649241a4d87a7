#include "engine/oscillator.h"


#include <algorithm>
#include <cmath>
#include <emmintrin.h>

namespace engine {

namespace {

constexpr float kInv2p31 = 1.0f / 2147483648.0f;
constexpr float kInv12 = 1.0f / 12.0f;

struct LevelLimits {
    float limit[kWaveLevels];
    LevelLimits()
    {
        for (int k = 0; k < kWaveLevels; ++k)
            limit[k] = float(std::exp2(double(k) / 2.0) / 2046.0);
    }
};

const LevelLimits& levelLimits()
{
    static const LevelLimits limits;   // thread-safe one-time initialisation
    return limits;
}

inline float scalarSign(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

inline float phaseToUnit(uint32_t p) { return float(int32_t(p ^ 0x80000000u)) * kInv2p31; }

// ---- four-lane versions ------------------------------------------------------

inline __m128 lanesToUnit(__m128i p)
{
    const __m128i flip = _mm_set1_epi32(int(0x80000000u));
    return _mm_mul_ps(_mm_cvtepi32_ps(_mm_xor_si128(p, flip)), _mm_set1_ps(kInv2p31));
}

inline __m128 signBits() { return _mm_castsi128_ps(_mm_set1_epi32(int(0x80000000u))); }

// x - sign(x) |(A^4 - 4 B^4) / 12| with A = max(0, 2 - d), B = max(0, 1 - d), d = (1 - |x|) b.
inline __m128 sawLanes(__m128i p, __m128 b)
{
    const __m128 x = lanesToUnit(p);
    const __m128 sign = signBits();
    const __m128 zero = _mm_setzero_ps();
    const __m128 ax = _mm_andnot_ps(sign, x);
    const __m128 d = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(1.0f), ax), b);
    const __m128 a = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(2.0f), d));
    const __m128 c = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(1.0f), d));
    const __m128 a2 = _mm_mul_ps(a, a);
    const __m128 c2 = _mm_mul_ps(c, c);
    const __m128 poly = _mm_sub_ps(_mm_mul_ps(a2, a2), _mm_mul_ps(_mm_set1_ps(4.0f), _mm_mul_ps(c2, c2)));
    __m128 corr = _mm_andnot_ps(sign, _mm_mul_ps(poly, _mm_set1_ps(kInv12)));
    corr = _mm_or_ps(corr, _mm_and_ps(x, sign));
    corr = _mm_and_ps(corr, _mm_cmpneq_ps(x, zero));
    return _mm_sub_ps(x, corr);
}

inline __m128 pow5(__m128 v)
{
    const __m128 v2 = _mm_mul_ps(v, v);
    return _mm_mul_ps(_mm_mul_ps(v2, v2), v);
}

inline __m128 blampLanes(__m128 d)
{
    const __m128 zero = _mm_setzero_ps();
    const __m128 a = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(2.0f), d));
    const __m128 c = _mm_max_ps(zero, _mm_sub_ps(_mm_set1_ps(1.0f), d));
    return _mm_sub_ps(pow5(a), _mm_mul_ps(_mm_set1_ps(4.0f), pow5(c)));
}

inline __m128 triangleLanes(__m128i p, __m128 b, __m128 incOver15)
{
    const __m128 x = lanesToUnit(p);
    const __m128 u = _mm_andnot_ps(signBits(), x);
    const __m128 d1 = _mm_mul_ps(_mm_sub_ps(_mm_set1_ps(1.0f), u), b);
    const __m128 d0 = _mm_mul_ps(u, b);
    const __m128 base = _mm_sub_ps(_mm_set1_ps(1.0f), _mm_mul_ps(_mm_set1_ps(2.0f), u));
    const __m128 corr = _mm_sub_ps(blampLanes(d1), blampLanes(d0));
    return _mm_add_ps(base, _mm_mul_ps(incOver15, corr));
}

inline __m128 sineLanes(__m128i p)
{
    const __m128 x = lanesToUnit(p);
    const __m128 sign = signBits();
    const __m128 ax = _mm_andnot_ps(sign, x);
    const __m128 m = _mm_min_ps(ax, _mm_sub_ps(_mm_set1_ps(1.0f), ax));
    const __m128 y = _mm_or_ps(m, _mm_and_ps(x, sign));
    const __m128 y2 = _mm_mul_ps(y, y);
    // Horner form of 3.1415927 y - 5.1677127 y^3 + 2.550164 y^5 - 0.5992645 y^7 + 0.08214589 y^9.
    __m128 r = _mm_set1_ps(0.08214589f);
    r = _mm_sub_ps(_mm_mul_ps(r, y2), _mm_set1_ps(0.5992645f));
    r = _mm_add_ps(_mm_mul_ps(r, y2), _mm_set1_ps(2.550164f));
    r = _mm_sub_ps(_mm_mul_ps(r, y2), _mm_set1_ps(5.1677127f));
    r = _mm_add_ps(_mm_mul_ps(r, y2), _mm_set1_ps(3.1415927f));
    return _mm_sub_ps(_mm_setzero_ps(), _mm_mul_ps(r, y));
}

inline float hsum(__m128 v)
{
    alignas(16) float t[4];
    _mm_store_ps(t, v);
    return (t[0] + t[1]) + (t[2] + t[3]);
}

inline float drawnRead(const float* table, uint32_t p)
{
    const uint32_t j = p >> 21;
    const float phi = float(p & 0x1FFFFFu) * (1.0f / 2097152.0f);
    return table[j] + phi * (table[j + 1] - table[j]);
}

} // namespace

const float* waveLevelLimits() { return levelLimits().limit; }

int chooseWaveLevel(int level, float inc)
{
    const float* limit = levelLimits().limit;
    level = std::clamp(level, 0, kWaveLevels - 1);
    while (level < kWaveLevels - 1 && inc > limit[level])
        ++level;
    while (level > 0 && limit[level - 1] >= inc)
        --level;
    return level;
}

WaveChoice waveChoice(int oscillator, int choice)
{
    if (oscillator == 0) {
        switch (choice) {
        case 0: return {WaveKind::Saw, 1.0f};
        case 1: return {WaveKind::Pulse, 0.8f};
        case 2: return {WaveKind::Triangle, 1.2f};
        default: return {WaveKind::Drawn, 1.0f};
        }
    }
    switch (choice) {
    case 0: return {WaveKind::Saw, 1.0f};
    case 1: return {WaveKind::Pulse, 1.0f};
    case 2: return {WaveKind::Triangle, 1.3f};
    case 3: return {WaveKind::Sine, 1.2f};
    default: return {WaveKind::Drawn, 1.0f};
    }
}

float sawSample(uint32_t p, float b)
{
    const float x = phaseToUnit(p);
    const float d = (1.0f - std::fabs(x)) * b;
    const float a = std::max(0.0f, 2.0f - d);
    const float c = std::max(0.0f, 1.0f - d);
    const float a2 = a * a, c2 = c * c;
    return x - scalarSign(x) * std::fabs((a2 * a2 - 4.0f * (c2 * c2)) * kInv12);
}

float pulseSample(uint32_t p, uint32_t width, float b)
{
    return sawSample(p - width, b) - sawSample(p, b);
}

float triangleSample(uint32_t p, float b, float inc)
{
    auto blamp = [](float d) {
        const float a = std::max(0.0f, 2.0f - d);
        const float c = std::max(0.0f, 1.0f - d);
        const float a2 = a * a, c2 = c * c;
        return a2 * a2 * a - 4.0f * (c2 * c2 * c);
    };
    const float u = std::fabs(phaseToUnit(p));
    const float d1 = (1.0f - u) * b;
    const float d0 = u * b;
    return (1.0f - 2.0f * u) + (inc * (1.0f / 15.0f)) * (blamp(d1) - blamp(d0));
}

float sineSample(uint32_t p)
{
    const float x = phaseToUnit(p);
    const float ax = std::fabs(x);
    const float y = std::copysign(std::min(ax, 1.0f - ax), x);
    const float y2 = y * y;
    float r = 0.08214589f;
    r = r * y2 - 0.5992645f;
    r = r * y2 + 2.550164f;
    r = r * y2 - 5.1677127f;
    r = r * y2 + 3.1415927f;
    return -(r * y);
}

void renderOscStack(OscUnison& osc, int set, const UnisonLayout& layout, WaveKind kind,
                    float gainLeft, float gainRight, float pulseWidth, float increment,
                    float detuneAmount, float driftAmount, const DrawnTables& drawn,
                    float* left, float* right, int frames)
{
    const int count = std::clamp(int(layout.voiceCount), 1, kMaxUnison);
    const bool oddCount = (count & 1) != 0;
    uint32_t* phases = osc.startPhase[set & 1];
    const float* spreadRandom = osc.unisonRandom[0];
    const float* drift = osc.unisonRandom[1];

    // Pulse width as a phase offset; 4294967040 is the largest float below 2^32.
    const uint32_t width = uint32_t(uint64_t(double(std::clamp(pulseWidth, 0.0f, 1.0f) * 4294967040.0f)));

    const float* curSet = drawn.current;
    const float* prevSet = drawn.previous;
    const float fade = drawn.fade;

    __m128 accL[16], accR[16];
    for (int k = 0; k < frames; ++k) {
        accL[k] = _mm_setzero_ps();
        accR[k] = _mm_setzero_ps();
    }

    for (int g = 0; g < count; g += 4) {
        alignas(16) uint32_t step[4];
        alignas(16) float inc[4], bl[4], gl[4], gr[4];
        for (int l = 0; l < 4; ++l) {
            const int i = g + l;
            float det;
            if (layout.randomSpread)
                det = (i == 0 && oddCount) ? 0.0f : spreadRandom[i] * 0.11f;
            else
                det = layout.detune[i];
            float m = 1.0f + det * detuneAmount;
            if (driftAmount > 0.0f)
                m += drift[i] * driftAmount;
            // max() first so that a NaN increment falls to 0 rather than into the phase step.
            float f = std::min(std::max(layout.frequencyRatio[i] * increment * m, 0.0f), 0.45f);
            inc[l] = f;
            step[l] = uint32_t(int64_t(f * 4294967296.0f));
            bl[l] = 0.5f / std::max(f, 1e-9f);
            gl[l] = layout.gainL[i] * gainLeft;
            gr[l] = layout.gainR[i] * gainRight;
        }

        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(phases + g));
        const __m128i st = _mm_load_si128(reinterpret_cast<const __m128i*>(step));
        const __m128 b = _mm_load_ps(bl);
        const __m128 gL = _mm_load_ps(gl);
        const __m128 gR = _mm_load_ps(gr);

        switch (kind) {
        case WaveKind::Saw:
            for (int k = 0; k < frames; ++k) {
                const __m128 s = sawLanes(p, b);
                accL[k] = _mm_add_ps(accL[k], _mm_mul_ps(gL, s));
                accR[k] = _mm_add_ps(accR[k], _mm_mul_ps(gR, s));
                p = _mm_add_epi32(p, st);
            }
            break;
        case WaveKind::Pulse: {
            const __m128i w = _mm_set1_epi32(int(width));
            for (int k = 0; k < frames; ++k) {
                const __m128 s = _mm_sub_ps(sawLanes(_mm_sub_epi32(p, w), b), sawLanes(p, b));
                accL[k] = _mm_add_ps(accL[k], _mm_mul_ps(gL, s));
                accR[k] = _mm_add_ps(accR[k], _mm_mul_ps(gR, s));
                p = _mm_add_epi32(p, st);
            }
            break;
        }
        case WaveKind::Triangle: {
            const __m128 i15 = _mm_mul_ps(_mm_load_ps(inc), _mm_set1_ps(1.0f / 15.0f));
            for (int k = 0; k < frames; ++k) {
                const __m128 s = triangleLanes(p, b, i15);
                accL[k] = _mm_add_ps(accL[k], _mm_mul_ps(gL, s));
                accR[k] = _mm_add_ps(accR[k], _mm_mul_ps(gR, s));
                p = _mm_add_epi32(p, st);
            }
            break;
        }
        case WaveKind::Sine:
            for (int k = 0; k < frames; ++k) {
                const __m128 s = sineLanes(p);
                accL[k] = _mm_add_ps(accL[k], _mm_mul_ps(gL, s));
                accR[k] = _mm_add_ps(accR[k], _mm_mul_ps(gR, s));
                p = _mm_add_epi32(p, st);
            }
            break;
        case WaveKind::Drawn: {
            const float* cur[4];
            const float* prev[4];
            for (int l = 0; l < 4; ++l) {
                const int i = g + l;
                const int level = chooseWaveLevel(osc.waveLevel[i], inc[l]);
                osc.waveLevel[i] = uint8_t(level);
                cur[l] = curSet ? curSet + level * kWaveLevelSize : nullptr;
                prev[l] = (prevSet && fade < 1.0f) ? prevSet + level * kWaveLevelSize : nullptr;
            }
            alignas(16) uint32_t ph[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(ph), p);
            for (int k = 0; k < frames; ++k) {
                alignas(16) float sv[4];
                for (int l = 0; l < 4; ++l) {
                    float s = 0.0f;
                    if (cur[l]) {
                        s = drawnRead(cur[l], ph[l]);
                        if (prev[l]) {
                            const float c0 = drawnRead(prev[l], ph[l]);
                            s = c0 + (s - c0) * fade;
                        }
                    }
                    sv[l] = s;
                    ph[l] += step[l];
                }
                const __m128 s = _mm_load_ps(sv);
                accL[k] = _mm_add_ps(accL[k], _mm_mul_ps(gL, s));
                accR[k] = _mm_add_ps(accR[k], _mm_mul_ps(gR, s));
            }
            p = _mm_load_si128(reinterpret_cast<const __m128i*>(ph));
            break;
        }
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(phases + g), p);
    }

    for (int k = 0; k < frames; ++k) {
        left[k] += hsum(accL[k]);
        right[k] += hsum(accR[k]);
    }
}

} // namespace engine
