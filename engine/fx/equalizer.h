// Six-band equalizer built from trapezoidal state-variable sections.
#pragma once

#include <cstdint>

namespace engine {

struct FxRack;

// One section: y = m0 u + m1 bp + m2 lp of a state-variable filter.
struct EqSection {
    float a1, a2, a3;
    float m0, m1, m2;
    float g, k;
};

enum EqKind : int32_t {
    kEqLowCut1 = 0, kEqLowCut2, kEqLowShelf, kEqBell1, kEqBell2, kEqHighShelf, kEqHighCut1,
    kEqHighCut2
};

constexpr int kEqMaxSections = 8;

// Builds the sections that the parameter values call for (values indexed by
// parameter number, plain units) at sample rate sr; returns how many (0..8).
// The EQ on switch is not looked at. The editor draws its curve from these.
int32_t buildEqSections(const float* values, float sr, EqSection* sections, int32_t* kinds);

// Complex response |H| of a list of sections at frequency f (for drawing and
// tests): magnitude as a linear factor.
double eqMagnitude(const EqSection* sections, int32_t count, double f, double sr);

struct Equalizer {
    float state[8][2][2] = {};  // kind, channel, integrator pair
    // The sections last built and the values and rate they were built from:
    // a block with the same values reuses them (they would come out the same).
    float builtFrom[12] = {};
    float builtRate = 0;
    int32_t builtCount = -1;
    EqSection sections[kEqMaxSections] = {};
    int32_t kinds[kEqMaxSections] = {};

    void process(const FxRack& rack, float* left, float* right, int frames, const float* plain,
                 float wet);
    void reset();
};

}  // namespace engine
