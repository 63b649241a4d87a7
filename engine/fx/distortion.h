// Distortion: 18 curve types with first-order antiderivative anti-aliasing.
#pragma once

#include <cstdint>

namespace engine {

struct FxRack;

constexpr int kDistortionTypes = 18;

// Transfer curve of a distortion type at x (also used by the editor to draw
// the curve). Types 9, 10, 11 and anything outside 0..17 give the triangle
// fold of type 9.
float shaperCurve(int type, float x);
// Antiderivative of shaperCurve, in double precision.
double shaperIntegral(int type, double x);

// One anti-aliased shaper step of a curve type: the slope of the
// antiderivative between the previous input and u, or the curve at their
// midpoint when they are closer than 0.001. Updates prevIn and prevF.
float antialiasedShaper(int type, float u, float& prevIn, double& prevF);
// The same for Bitcrush: a staircase of q levels per unit (threshold 1e-6).
float crushShaper(float u, double q, float& prevIn, double& prevF);
double crushIntegral(double u, double q);

struct Distortion {
    int32_t type = -1;  // type the state was primed for
    float prevIn[2] = {0, 0};
    float dc[2] = {0, 0};
    float band620[2] = {0, 0};
    float band[2] = {0, 0};
    float deemph[2] = {0, 0};
    float held[2] = {0, 0};
    float lastTaken[2] = {0, 0};
    float tone1[2] = {0, 0};
    float tone2[2] = {0, 0};
    float holdPhase = 0;
    float toneSmoothed = 1;
    double prevF[2] = {0, 0};

    // In place; type 0..17, drive and tone 0..1, wet the smoothed mix level.
    void process(const FxRack& rack, float* left, float* right, int frames, int type, float drive,
                 float tone, float wet);
    void reset();
};

}  // namespace engine
