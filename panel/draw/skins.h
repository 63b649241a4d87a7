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
