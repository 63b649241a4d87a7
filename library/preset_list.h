// The rows of the preset browser (factory rows and user files with their tags and
// collection) and the favourites file beside the presets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "library/preset_folders.h"
#include "library/preset_tags.h"

struct PresetListEntry {
    int32_t factoryNumber = 0;  // factory row 1..661, 0 for a user file
    std::string path;           // UTF-8 path of a user file; empty for a factory entry
    std::string name;
    PresetTags tags;
    int32_t collection = 0;     // 1 factory, 2 "My presets", 3 and up the user categories
};

inline constexpr size_t kMaxFavourites = 5000;

// "Favourites.txt" in the presets folder; empty when the library is unavailable.
std::string favouritesPath();
// The favourite key: "Factory/" and the name, or the file's path relative to the presets
// folder with "/" separators; empty when no relative path can be formed.
std::string presetKey(const PresetListEntry& entry);
// The presets folder made absolute and normalised, the base of every key; empty when the
// library is unavailable.
std::filesystem::path presetKeyBase();
// presetKey against a base from presetKeyBase, for keying a whole list with one look-up.
std::string presetKeyUnder(const std::filesystem::path& base, const PresetListEntry& entry);
// Up to 5000 non-empty lines of the favourites file (one trailing carriage return dropped).
std::vector<std::string> readFavouritesFile(const std::string& path);
// The keys, each ended by a line feed, written through a temporary file.
bool writeFavouritesFile(const std::string& path, const std::vector<std::string>& keys);
// The tags stored in a preset file's trailer, reading only the bytes the trailer needs
// (the same result as reading the whole file, at most 64 MiB of it).
PresetTags readPresetFileTags(const std::string& path);
