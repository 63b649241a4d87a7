// Favourite keys and the favourites file, and the trailer read that gives a listed file
// its tags without reading the sound itself.
#include "library/preset_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "library/preset_file.h"
#include "library/preset_folders.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

FILE* openRead(const fs::path& p) {
#ifdef _WIN32
    return _wfopen(p.c_str(), L"rb");
#else
    return std::fopen(p.c_str(), "rb");
#endif
}

bool readAt(FILE* f, uint64_t offset, uint8_t* out, size_t n) {
#ifdef _WIN32
    if (_fseeki64(f, static_cast<long long>(offset), SEEK_SET) != 0) return false;
#else
    if (fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
#endif
    // A short read counts as failure, so on true all n bytes of out are filled.
    return std::fread(out, 1, n, f) == n;
}

}  // namespace

std::string favouritesPath() {
    const std::string root = presetsFolder();
    if (root.empty()) return std::string();
    return pathToUtf8(pathFromUtf8(root) / "Favourites.txt");
}

// The base is the same for all entries, so a caller with a long list can fetch it once and pass it
// to presetKeyUnder. Each call here goes through presetsFolder, which touches the disk.
fs::path presetKeyBase() {
    const std::string root = presetsFolder();
    if (root.empty()) return fs::path();
    std::error_code ec;
    fs::path base = fs::absolute(pathFromUtf8(root), ec).lexically_normal();
    if (ec) return fs::path();
    return base;
}

std::string presetKeyUnder(const fs::path& base, const PresetListEntry& entry) {
    if (entry.factoryNumber != 0) return "Factory/" + entry.name;
    if (base.empty() || entry.path.empty()) return std::string();
    std::error_code ec;
    const fs::path file = fs::absolute(pathFromUtf8(entry.path), ec).lexically_normal();
    if (ec) return std::string();
    // Both paths are absolute and normalised, so this compares text only. A file
    // "Bass/Deep.korvalzyn" below the base gets just that as its key, and a file outside gets one
    // that starts with "..". The result is empty when no relative path exists, as between two
    // Windows drives.
    const fs::path relative = file.lexically_relative(base);
    if (relative.empty()) return std::string();
    std::string key = pathToUtf8(relative);
    // Keys use '/' on every platform, so the same file gets the same key in the favourites file.
    std::replace(key.begin(), key.end(), '\\', '/');
    return key;
}

std::string presetKey(const PresetListEntry& entry) {
    // Tested here as well, so that a factory entry does not reach presetKeyBase, which would
    // create the presets folder.
    if (entry.factoryNumber != 0) return "Factory/" + entry.name;
    return presetKeyUnder(presetKeyBase(), entry);
}

std::vector<std::string> readFavouritesFile(const std::string& path) {
    std::vector<std::string> keys;
    std::vector<uint8_t> bytes;
    if (path.empty() || !readFileBytes(path, bytes, kPresetReadCap)) return keys;
    size_t pos = 0;
    // Only keys that are kept count towards the maximum; empty lines do not.
    while (pos < bytes.size() && keys.size() < kMaxFavourites) {
        const uint8_t* start = bytes.data() + pos;
        const uint8_t* lf = static_cast<const uint8_t*>(std::memchr(start, '\n', bytes.size() - pos));
        const size_t length = lf ? static_cast<size_t>(lf - start) : bytes.size() - pos;
        std::string line(reinterpret_cast<const char*>(start), length);
        // The extra 1 steps over the line feed. After a last line without one, pos ends up one
        // past the size, which also ends the loop.
        pos += length + 1;
        // This accepts files with CR LF line ends. A line that holds only a CR becomes empty and
        // is skipped.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) keys.push_back(std::move(line));
    }
    return keys;
}

bool writeFavouritesFile(const std::string& path, const std::vector<std::string>& keys) {
    std::vector<uint8_t> bytes;
    for (const std::string& key : keys) {
        bytes.insert(bytes.end(), key.begin(), key.end());
        bytes.push_back('\n');
    }
    // With no keys this still writes an empty file, which reads back as an empty list.
    return writeFileBytes(path, bytes);
}

PresetTags readPresetFileTags(const std::string& path) {
    const fs::path p = pathFromUtf8(path);
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return PresetTags();
    FILE* f = openRead(p);
    if (!f) return PresetTags();
    // Each step that fails below leaves these default tags in place and falls through to the
    // single fclose.
    PresetTags tags;
#ifdef _WIN32
    const bool seeked = _fseeki64(f, 0, SEEK_END) == 0;
    const long long end = seeked ? _ftelli64(f) : -1;
#else
    const bool seeked = fseeko(f, 0, SEEK_END) == 0;
    const long long end = seeked ? static_cast<long long>(ftello(f)) : -1;
#endif
    // A file over the read cap counts as cut there, as a whole-file read would see it.
    const uint64_t size = end < 0 ? 0 : std::min<uint64_t>(static_cast<uint64_t>(end), kPresetReadCap);
    uint8_t tail[8];
    // The first 4 bytes of the tail hold the length and the last 4 the tag, so a file without a
    // trailer costs one 8-byte read.
    if (size >= 8 && readAt(f, size - 8, tail, 8) && std::memcmp(tail + 4, "KZMT", 4) == 0) {
        const uint64_t length = readU32(tail);
        // This keeps the offset below from wrapping and limits the allocation to the file's own
        // size, whatever a damaged length field says.
        if (length <= size - 8) {
            // Only the string area and the length field decide the trailer.
            std::vector<uint8_t> area(static_cast<size_t>(length) + 8);
            // The area ends with the same 8 bytes, so parsePresetTrailer sees a complete file with
            // an empty body. A length of 12 reads the 20 bytes from size - 20 on.
            if (readAt(f, size - 8 - length, area.data(), area.size())) {
                PresetMetadata metadata;
                parsePresetTrailer(area.data(), area.size(), metadata);
                tags = parsePresetTags(metadata.tagText);
            }
        }
    }
    std::fclose(f);
    return tags;
}
