// Writing and reading category packs, and filing presets into category folders. A pack is
// refused as a whole when any part runs past its end; filing never replaces a file.
#include "library/category_pack.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "library/preset_folders.h"
#include "library/preset_tags.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

// Packs presets with their category names into one byte block, reads such a block back, and files
// presets on disk without overwriting. The writer and reader share one layout: a tag, a number,
// three strings, an entry count, then each entry behind its length. PresetFiler tries numbered
// names in the category folder and returns the path of an identical file when it meets one. It
// remembers what it saw for later calls, and the hash serves to skip rereading files that differ.
uint64_t hashBytes(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    // The multiplication wraps modulo 2^64, which is well defined for unsigned integers. Equal
    // hashes do not prove equal bytes, so file() still compares contents.
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

void appendString(std::vector<uint8_t>& out, const std::string& s) {
    // The length is taken after the cut, so the prefix always matches the bytes that follow.
    const size_t n = std::min(s.size(), kPresetStringLimit);
    appendU16(out, static_cast<uint32_t>(n));
    out.insert(out.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
}

bool readString(const uint8_t* bytes, uint64_t size, uint64_t& pos, std::string& out) {
    // Needs pos <= size on entry, or the subtraction would wrap. With size 20 and pos 15, the
    // prefix moves pos to 17; a length of 4 exceeds the 3 bytes left and is refused.
    if (size - pos < 2) return false;
    const uint64_t n = readU16(bytes + pos);
    pos += 2;
    if (n > size - pos) return false;
    out.assign(reinterpret_cast<const char*>(bytes + pos), static_cast<size_t>(n));
    pos += n;
    return true;
}

}  // namespace

std::vector<uint8_t> writeCategoryPack(const std::vector<std::vector<uint8_t>>& entries, const PresetMetadata& header) {
    std::vector<uint8_t> out = {'K', 'Z', 'P', 'K'};
    appendU32(out, 1);
    appendString(out, header.category);
    appendString(out, header.reserved1);
    appendString(out, header.reserved2);
    appendU32(out, static_cast<uint32_t>(entries.size()));
    for (const std::vector<uint8_t>& entry : entries) {
        appendU32(out, static_cast<uint32_t>(entry.size()));
        out.insert(out.end(), entry.begin(), entry.end());
    }
    return out;
}

bool readCategoryPack(const uint8_t* bytes, uint64_t size, std::vector<std::vector<uint8_t>>& entries,
                      PresetMetadata& header) {
    if (size < 8 || std::memcmp(bytes, "KZPK", 4) != 0) return false;
    if (size < 10) return false;
    // The strings begin after the four tag bytes and the four-byte number.
    uint64_t pos = 8;
    PresetMetadata head;
    if (!readString(bytes, size, pos, head.category)) return false;
    if (!readString(bytes, size, pos, head.reserved1)) return false;
    if (!readString(bytes, size, pos, head.reserved2)) return false;
    if (size - pos < 4) return false;
    const uint32_t count = readU32(bytes + pos);
    pos += 4;
    // Tested before reserve, so a damaged count cannot demand a huge allocation.
    if (count > kPackMaxEntries) return false;
    std::vector<std::vector<uint8_t>> read;
    read.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        if (size - pos < 4) return false;
        const uint64_t n = readU32(bytes + pos);
        pos += 4;
        // Comparing with the bytes left avoids adding pos and n, and the minimum length refuses
        // entries too short to be used.
        if (n < kPackMinEntryBytes || n > size - pos) return false;
        read.emplace_back(bytes + pos, bytes + pos + n);
        pos += n;
    }
    // The caller's objects change only here, after the last check, so a failed read leaves both as
    // they were.
    entries.swap(read);
    header = std::move(head);
    return true;
}

std::string categoryNameFromPack(const std::string& name) {
    const std::string cleaned = sanitizeName(name, kCategoryNameLimit);
    if (cleaned.empty()) return kMyPresets;
    // A name recognised as a sound kind gets the table's own spelling, so variants share one
    // folder; a negative result means it is a custom category.
    const int32_t kind = soundKindFromName(cleaned);
    if (kind >= 0) return kSoundKindNames[kind];
    return cleaned;
}

std::string PresetFiler::file(const std::vector<uint8_t>& preset, const std::string& category, const std::string& name) {
    // The state blob's 16-byte header and 32-byte name must be there.
    if (preset.size() < 48) return std::string();
    std::string base = name;
    if (base.empty()) {
        const char* stored = reinterpret_cast<const char*>(preset.data() + 16);
        // The stored name may fill all 32 bytes without a terminator, so the search for its end is
        // bounded.
        base.assign(stored, strnlen(stored, 32));
    }
    base = sanitizeName(base, kPresetNameLimit);
    if (base.empty()) base = "Preset";
    const fs::path folder = categoryFolder(category);
    if (folder.empty()) return std::string();
    std::error_code ec;
    // The error is not examined here: if the folder is missing, creating the file fails below and
    // the result is an empty path.
    fs::create_directories(folder, ec);
    const uint64_t size = preset.size();
    const uint64_t hash = hashBytes(preset.data(), preset.size());
    // The zero byte separates the parts of the key; without it "ab" with "c" and "a" with "bc"
    // would share an entry.
    std::vector<Known>& names = known[category + '\0' + base];
    // Slots 1 to 999 match the number in the file name and slot 0 stays unused.
    if (names.empty()) names.resize(1000);
    auto pathOf = [&](int i) {
        // For "Pad" the names tried are "Pad", "Pad 2", "Pad 3" and so on, each with the
        // extension.
        const std::string fileName = i == 1 ? base + kPresetExtension : base + " " + std::to_string(i) + kPresetExtension;
        return pathToUtf8(folder / pathFromUtf8(fileName));
    };
    // Remembers what a taken name holds; true when it holds these very bytes.
    auto lookAt = [&](Known& k, const std::string& path) {
        k.state = Known::Taken;
        k.size = UINT64_MAX;  // unreadable: never the same bytes
        std::vector<uint8_t> existing;
        if (!readFileBytes(path, existing, kPresetReadCap)) return false;
        k.size = existing.size();
        k.hash = hashBytes(existing.data(), existing.size());
        return existing == preset;
    };
    for (int i = 1; i <= 999; ++i) {
        Known& k = names[static_cast<size_t>(i)];
        if (k.state == Known::Taken) {
            // Size and hash rule out most files without disk access. A match is read again, since
            // the file may have changed or gone since it was remembered.
            if (k.size == size && k.hash == hash) {
                const std::string path = pathOf(i);
                std::vector<uint8_t> existing;
                if (readFileBytes(path, existing, kPresetReadCap) && existing == preset) return path;
            }
            continue;
        }
        const std::string path = pathOf(i);
        if (k.state == Known::Unknown) {
            std::error_code status;
            // symlink_status does not follow links, so a link whose target is missing still counts
            // as a taken name.
            const fs::file_status st = fs::symlink_status(pathFromUtf8(path), status);
            // Something is there, or its state cannot be determined: taken either way.
            if (st.type() != fs::file_type::not_found) {
                if (lookAt(k, path)) return path;
                continue;
            }
            // If the write then fails with nothing left at the path, the slot stays Free and a
            // later call goes straight to creating the file.
            k.state = Known::Free;
        }
        if (createFileBytes(path, preset)) {
            k = {Known::Taken, size, hash};
            return path;
        }
        // The name was taken meanwhile, or the write failed: look at what is there now.
        std::error_code status;
        const fs::file_status st = fs::symlink_status(pathFromUtf8(path), status);
        // Stops here because the name was not the obstacle, so trying further numbers would not
        // help.
        if (st.type() == fs::file_type::not_found) return std::string();  // the write itself failed
        if (lookAt(k, path)) return path;
    }
    // Reached when none of the 999 names could be used.
    return std::string();
}

std::string savePresetIntoCategory(const std::vector<uint8_t>& preset, const std::string& category,
                                   const std::string& name) {
    // The filer's memory ends with this call; for many presets, one shared PresetFiler saves
    // repeated looks at the same names.
    PresetFiler filer;
    return filer.file(preset, category, name);
}
