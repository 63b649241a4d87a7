// The preset browser's filter: tag masks, played or sequence, favourites only
// and the search text.
#pragma once

#include <cstdint>
#include <string>

struct PresetFilter {
    uint32_t roleMask = 0;       // bit k: SoundKind k; 0 = no role filter
    uint32_t styleMask = 0;      // bits 0..15: the style words
    uint32_t soundsLikeMask = 0; // bits 0..9: the sounds-like words
    int32_t played = 0;          // 0 both, 1 played only, 2 sequences only
    bool favouritesOnly = false;
    std::string search;          // UTF-8
};
