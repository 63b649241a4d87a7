// The rows of the preset browser's list and the user's preset categories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/preset_tags.h"

struct PresetListEntry {
    int32_t factoryNumber = 0;  // 1..661, 0 = a user file
    std::string path;           // UTF-8, empty for factory presets
    std::string name;           // UTF-8
    PresetTags tags;
    int32_t collection = 0;     // 1 factory, 2 "My presets", 3.. user categories
};

// A folder of user presets; "My presets" is the presets folder itself.
struct PresetCategory {
    std::string name;                // UTF-8 folder name
    std::vector<std::string> files;  // UTF-8 paths, sorted
};

// The favourite key of a list entry: "Factory/" and the name for a factory
// preset, else the path relative to the presets folder with '/' separators.
std::string presetKey(const PresetListEntry& entry);
