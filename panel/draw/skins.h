// The three skins, Classic, Dark and Light: 33 ARGB colours each, one fixed
// role per colour that every painter keeps to.
#pragma once

#include <cstdint>

struct SkinPalette {
    const wchar_t* name;
    uint32_t colour[33];
};

constexpr int32_t kSkinCount = 3;
extern const SkinPalette kSkinPalettes[kSkinCount];

// The skin index 0..2 ("Skin", default 0, clamped), read once per process.
int32_t skinIndex();
// Colour k (0..32) of the skin in use now.
uint32_t skinColour(int32_t k);
// The colour with its alpha byte replaced.
constexpr uint32_t withAlpha(uint32_t colour, uint32_t alpha) { return (colour & 0x00FFFFFFu) | (alpha << 24); }

// Colours that are the same in every skin.
constexpr uint32_t kHeaderAccentLine = 0x78F57E20u;
constexpr uint32_t kWaveFill = 0x32F57E20u;
constexpr uint32_t kWhiteKey = 0xFFECEEF3u;
constexpr uint32_t kBlackKey = 0xFF1A1C22u;
constexpr uint32_t kKeyOutline = 0xFF1E2028u;
constexpr uint32_t kOctaveName = 0xFF767A84u;
constexpr uint32_t kPercentText = 0xFF0C1840u;
