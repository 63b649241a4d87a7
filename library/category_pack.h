// Category packs ("KZPK"): every preset of one category in one file, and the filing of
// imported presets into the library without ever overwriting a file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "library/preset_file.h"

inline constexpr uint32_t kPackMaxEntries = 2000;
inline constexpr uint32_t kPackMinEntryBytes = 16;

// "KZPK", version 1, the first three header strings, the count and the entries.
std::vector<uint8_t> writeCategoryPack(const std::vector<std::vector<uint8_t>>& entries, const PresetMetadata& header);
// All or nothing: true only when the whole header and every entry could be read; on false
// both outputs are left as they were.
bool readCategoryPack(const uint8_t* bytes, uint64_t size, std::vector<std::vector<uint8_t>>& entries,
                      PresetMetadata& header);
// The category an imported preset is filed under: the cleaned name, a kind's own spelling,
// or "My presets" for nothing.
std::string categoryNameFromPack(const std::string& name);

// Files preset bytes into a category folder under the given name (or the blob's sound
// name), else that name with " 2" up to " 999"; a name that holds the same bytes is reused.
// Remembers the names it has looked at, so one import of many entries reads each existing
// file once. A name whose state cannot be determined counts as taken, and new files are
// created without replacing, so nothing that exists is ever overwritten.
class PresetFiler {
public:
    // The path that now holds the bytes, empty when none could be written.
    std::string file(const std::vector<uint8_t>& preset, const std::string& category, const std::string& name);

private:
    struct Known {
        bool taken = false;
        uint64_t size = 0;
        uint64_t hash = 0;
    };
    std::map<std::string, Known> known;
};

// One filing with nothing remembered.
std::string savePresetIntoCategory(const std::vector<uint8_t>& preset, const std::string& category,
                                   const std::string& name);

// How the Share-category command shows the new pack: Explorer with the file selected by
// default; developer tools that script the editor put their own (null restores it).
void setPackRevealer(void (*reveal)(const std::string& path));
