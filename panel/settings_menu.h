// The settings menu's fixed choices and the compressor page's ready-made settings.
#pragma once

#include <cstdint>

// The window sizes offered, in percent of the design size.
inline constexpr int32_t kWindowScales[5] = {100, 125, 150, 175, 200};
// The pitch bend ranges offered, in semitones.
inline constexpr int32_t kPitchBendRanges[8] = {1, 2, 3, 4, 5, 7, 12, 24};

// One ready-made compressor setting: plain values of the 24 compressor
// parameters from Comp Push (83) to Comp High Gain (106), in index order.
struct CompressorPreset {
    const wchar_t* name;
    float values[24];
};
inline constexpr int32_t kCompressorPresetCount = 6;
extern const CompressorPreset kCompressorPresets[kCompressorPresetCount];
inline constexpr int32_t kFirstCompressorParam = 83;
