// Printable packings of the built-in recordings' data, shared by the engine's
// unpacker and the generator that writes the table (tools/gen-recordings).
#pragma once

#include <cmath>
#include <cstdint>

namespace engine::packing {

// Band levels: one character per level. Character index 0 is silence (level
// byte 0); index k >= 1 is level byte 36 + 2 k, that is (2 k - 156) / 4 dB,
// from -38.5 dB (k = 1) to +6 dB (k = 90) in half-decibel steps.
inline constexpr char kToneChars[] =
    "!#$%&'()*+,-./0123456789:;<=>@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}~";
inline constexpr int kToneSteps = sizeof(kToneChars) - 1;  // 91

// Sample bytes: base 85, five digits for four bytes, most significant first.
inline constexpr char kSampleChars[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*&<>()[]{}@%$#_";
inline constexpr int kSampleBase = sizeof(kSampleChars) - 1;  // 85
static_assert(kToneSteps == 91 && kSampleBase == 85);

inline constexpr int toneLevelOfIndex(int k) { return k <= 0 ? 0 : 36 + 2 * k; }

// The mu-law encoding of a sample in -1..1 (sign bit 7, magnitude 0..127).
inline uint8_t muLawByte(float x) {
    if (!(x == x)) return 0;
    const float a = std::fmin(std::fabs(x), 1.0f);
    long m = std::lround(127.0f * std::log(1.0f + 255.0f * a) / 5.5451775f);
    if (m < 0) m = 0;
    if (m > 127) m = 127;
    return static_cast<uint8_t>(m | (x < 0.0f ? 128 : 0));
}

}  // namespace engine::packing
