// Where user presets live (one folder per category under Documents/KorvalZYN/Presets),
// how typed names become safe file names, whole-file reads and safe replacing writes, and
// the scan of the folder tree into categories. Nothing is cached: every call looks again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct PresetCategory {
    std::string name;                // UTF-8 folder name; "My presets" for the presets folder
    std::vector<std::string> files;  // full UTF-8 paths in name order, at most 1000
};

inline constexpr const char* kMyPresets = "My presets";
inline constexpr const char* kPresetExtension = ".korvalzyn";
inline constexpr uint64_t kPresetReadCap = 67108864;  // 64 MiB
inline constexpr size_t kMaxCategoryFiles = 1000;
inline constexpr size_t kMaxCategoryFolders = 200;
inline constexpr int32_t kPresetNameLimit = 31;
inline constexpr int32_t kCategoryNameLimit = 40;

// A Documents folder that replaces the system's (developer tools only); empty restores it.
void setDocumentsOverride(const std::string& utf8);
// Where the library asks for the Documents folder when there is no override (the system's
// documentsFolder by default; tests put a lookup that finds none). Null restores it.
void setDocumentsLookup(std::string (*lookup)());

// The user's Documents folder as the library sees it (the override or lookup above, else
// the system's); empty when there is none.
std::string userDocumentsFolder();
// The presets folder, created with any missing parent. Empty when there is no Documents
// folder: the library is then unavailable (scans list nothing, writes fail).
std::string presetsFolder();
// The presets folder for exactly "My presets", else the presets folder joined with the
// name (not created). Empty when the library is unavailable.
std::filesystem::path categoryFolder(const std::string& name);

// A name usable as a file or folder name (possibly empty), cut below `limit` bytes.
std::string sanitizeName(const std::string& name, int32_t limit);
// SoundKind 0..5 whose name equals `name` without regard to ASCII case, else -1.
int32_t soundKindFromName(const std::string& name);
// The path's stem (a leading dot starts no extension) cut to fewer than `limit` bytes.
std::string presetNameFromPath(const std::string& path, int32_t limit);

// Byte order of names: ASCII letters lowered, then unsigned bytes; a prefix comes first.
bool nameLess(const std::string& a, const std::string& b);

// Reads at most `cap` bytes from the start; false (out untouched) when the file cannot be
// opened or its size found.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t cap);
// Replaces the file with exactly these bytes through a temporary file in the same folder
// (flushed to disk, then swapped in). On failure the old file is intact and no temporary
// is left behind.
bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Writes a new file only where nothing exists yet: through a temporary, then linked in
// under its name without replacing. False when the name was taken or the write failed.
bool createFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Entries of one folder (files and folders) whose lower-cased extension equals `extension`,
// the first 1000 found, sorted in name order.
std::vector<std::string> listFolderFiles(const std::string& folder, const std::string& extension);
// "My presets" first, then the category folders (at most 200 looked at) in name order.
std::vector<PresetCategory> scanPresetCategories();

// The extension of a file name as the library sees it: from the last dot unless that dot
// starts the name; "." and ".." have none.
std::string fileNameExtension(const std::string& name);
// Last component of a UTF-8 path ('/' and '\' both separate).
std::string lastPathComponent(const std::string& path);
// Whether two paths name the same existing folder (false on any error).
bool sameFolder(const std::filesystem::path& a, const std::filesystem::path& b);
