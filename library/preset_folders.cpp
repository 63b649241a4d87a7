// The user preset tree under Documents: folder paths, name cleaning, whole-file reads,
// writes that never leave a half-written preset behind, and the folder scan.
#include "library/preset_folders.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "library/file_faults.h"
#include "library/preset_tags.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

// A static inside the function is built on first use, so it is ready even when a caller runs
// during static initialisation.
std::string& documentsOverride() {
    static std::string folder;
    return folder;
}

// Bytes outside A to Z pass unchanged, which keeps UTF-8 sequences whole and makes the result
// independent of the C locale.
unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

bool isContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// CON, PRN, AUX, NUL, COM0-9 and LPT0-9 (also with a superscript 1, 2 or 3), in any case:
// Windows opens a device for such a name whatever extension follows it.
bool isReservedDeviceName(std::string base) {
    while (!base.empty() && base.back() == ' ') base.pop_back();
    for (char& c : base) c = static_cast<char>(lowerAscii(static_cast<unsigned char>(c)));
    if (base == "con" || base == "prn" || base == "aux" || base == "nul") return true;
    if (base.size() < 4) return false;
    const std::string word = base.substr(0, 3);
    if (word != "com" && word != "lpt") return false;
    const std::string digit = base.substr(3);
    if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') return true;
    // In UTF-8 a superscript digit takes two bytes, so it is compared as a string and such a name
    // is 5 bytes long, not 4.
    return digit == "\xC2\xB9" || digit == "\xC2\xB2" || digit == "\xC2\xB3";
}

// Inserts "_" after a reserved device name, before the first dot.
void guardDeviceName(std::string& name) {
    // Only the part before the first dot is tested: "con.tar.gz" becomes "con_.tar.gz", while
    // "icon.gz" stays as it is.
    const size_t dot = name.find('.');
    const size_t end = dot == std::string::npos ? name.size() : dot;
    if (isReservedDeviceName(name.substr(0, end))) name = name.substr(0, end) + "_" + name.substr(end);
}

// Cuts at `limit` bytes, never inside a UTF-8 sequence.
void cutAtLimit(std::string& name, size_t limit) {
    if (name.size() <= limit) return;
    // name[cut] is the first byte to be dropped. If it is a continuation byte, its sequence began
    // earlier and must go as a whole: "aé" is 3 bytes, so a limit of 2 moves the cut back to 1 and
    // leaves "a".
    size_t cut = limit;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(name[cut]))) --cut;
    name.resize(cut);
}

FILE* openForWriting(const fs::path& path) {
#ifdef _WIN32
    // Paths hold wide characters on Windows, so this call can open names that the ANSI code page
    // cannot express.
    return _wfopen(path.c_str(), L"wb");
#else
    return std::fopen(path.c_str(), "wb");
#endif
}

FILE* openForReading(const fs::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

bool flushToDisk(FILE* f) {
    // The C library's buffer has to reach the system first; syncing before this would miss the
    // bytes still held in the buffer.
    if (std::fflush(f) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(f)) == 0;
#else
    return fsync(fileno(f)) == 0;
#endif
}

// A name in the target's folder that no scan lists (its extension is not a preset's).
fs::path temporaryBeside(const fs::path& target) {
    // The counter separates calls that read the same clock value, also when they come from
    // different threads.
    static std::atomic<uint32_t> counter{0};
    const uint64_t stamp = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, ".%llx-%x.kztmp", static_cast<unsigned long long>(stamp & 0xffffffffffull),
                  static_cast<unsigned>(counter.fetch_add(1)));
    // "Pad.korvalzyn" turns into "~Pad.korvalzyn.", the stamp, "-", the count and ".kztmp", so
    // fileNameExtension sees ".kztmp".
    fs::path name("~");
    name += target.filename();
    name += suffix;
    // Staying in the target's folder keeps both names on one file system, which a hard link
    // requires and which lets a rename work without copying.
    return target.parent_path() / name;
}

// Writes the bytes into a fresh temporary beside `target`; its path, empty on failure
// (nothing left behind).
fs::path writeTemporary(const fs::path& target, const std::vector<uint8_t>& bytes) {
    const fs::path temp = temporaryBeside(target);
    FILE* f = openForWriting(temp);
    if (!f) return fs::path();
    // An empty vector may have a null data pointer and has nothing to write, so fwrite is skipped
    // and an empty file results.
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (ok && file_faults::fail(file_faults::Stage::Write)) ok = false;
    if (ok) ok = flushToDisk(f);
    if (ok && file_faults::fail(file_faults::Stage::Flush)) ok = false;
    // The file is closed whatever failed before, and a failing close also fails the write. It has
    // to come before the removal below, because Windows does not delete a file that is still open
    // this way.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        fs::remove(temp, ec);
        return fs::path();
    }
    return temp;
}

}  // namespace

static std::string (*documentsLookup)() = nullptr;

void setDocumentsOverride(const std::string& utf8) { documentsOverride() = utf8; }
void setDocumentsLookup(std::string (*lookup)()) { documentsLookup = lookup; }

std::string userDocumentsFolder() {
    // Once a lookup is set, its answer is final even when it is empty: the system is not asked,
    // and the library then counts as unavailable.
    return !documentsOverride().empty() ? documentsOverride()
           : documentsLookup            ? documentsLookup()
                                        : documentsFolder();
}

std::string presetsFolder() {
    const std::string documents = userDocumentsFolder();
    // Without a Documents folder there is no library: a relative folder would put presets
    // wherever the host process happens to stand.
    if (documents.empty()) return std::string();
    const fs::path folder = pathFromUtf8(documents) / "KorvalZYN" / "Presets";
    std::error_code ec;
    // An error is dropped here and the path is returned all the same. If the folder could not be
    // made, later scans find nothing in it and writes fail by themselves.
    fs::create_directories(folder, ec);
    return pathToUtf8(folder);
}

fs::path categoryFolder(const std::string& name) {
    const std::string root = presetsFolder();
    if (root.empty()) return fs::path();
    // The comparison is exact, so "my presets" leads to a subfolder of that name and not to the
    // presets folder.
    if (name == kMyPresets) return pathFromUtf8(root);
    return pathFromUtf8(root) / pathFromUtf8(name);
}

std::string sanitizeName(const std::string& name, int32_t limit) {
    std::string out = name;
    for (char& ch : out) {
        // Where char is signed, UTF-8 bytes are negative. Without this cast they would all pass
        // the test for control characters and turn into blanks.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || std::strchr("\\/:*?\"<>|", ch)) ch = ' ';
    }
    // Blanks and dots go from both ends, since Windows drops trailing ones and the file would get
    // another name than the one asked for. " ..Pad?. " first becomes " ..Pad . " and then "Pad".
    size_t b = out.size();
    while (b > 0 && (out[b - 1] == ' ' || out[b - 1] == '.')) --b;
    size_t a = 0;
    while (a < b && (out[a] == ' ' || out[a] == '.')) ++a;
    out = out.substr(a, b - a);
    if (out.empty()) return out;
    // This follows the trimming, so that "con. " is seen as "con" and becomes "con_", and comes
    // before the cut, because the added underscore counts towards the limit.
    guardDeviceName(out);
    // A zero or negative limit gives a cap of 0, which leaves an empty name. A name of exactly cap
    // bytes stays whole.
    const size_t cap = limit > 0 ? static_cast<size_t>(limit) : 0;
    if (out.size() > cap) {
        cutAtLimit(out, cap);
        while (!out.empty() && out.back() == ' ') out.pop_back();
        // A cut can only bring back a device name through stray continuation bytes; guard
        // again and keep the limit.
        const size_t before = out.size();
        guardDeviceName(out);
        if (out.size() != before && out.size() > cap) {
            cutAtLimit(out, cap);
            while (!out.empty() && out.back() == ' ') out.pop_back();
        }
    }
    return out;
}

int32_t soundKindFromName(const std::string& name) {
    for (int i = 0; i < kSoundKindCount; ++i)
        if (equalsIgnoreCase(name, kSoundKindNames[i])) return i;
    return -1;
}

std::string lastPathComponent(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string fileNameExtension(const std::string& name) {
    if (name == "." || name == "..") return std::string();
    // The dot belongs to the result: "Pad.v2.korvalzyn" gives ".korvalzyn", and "Pad." gives ".".
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return std::string();
    return name.substr(dot);
}

std::string presetNameFromPath(const std::string& path, int32_t limit) {
    std::string stem = lastPathComponent(path);
    const std::string extension = fileNameExtension(stem);
    stem.resize(stem.size() - extension.size());
    if (limit <= 0) return std::string();
    if (stem.size() < static_cast<size_t>(limit)) return stem;
    // One byte is held back, so a limit of 31 keeps a 30-byte stem whole and cuts a 31-byte one to
    // 30. The stem has at least `limit` bytes here, so stem[cut] is in range.
    size_t cut = static_cast<size_t>(limit) - 1;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(stem[cut]))) --cut;
    stem.resize(cut);
    return stem;
}

bool nameLess(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = lowerAscii(static_cast<unsigned char>(a[i]));
        const unsigned char y = lowerAscii(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // Names that differ only in ASCII case count as equal, so a sort may leave them in either
    // order.
    return a.size() < b.size();
}

bool readFileBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t cap) {
    const fs::path p = pathFromUtf8(path);
    std::error_code ec;
    // Only regular files: a FIFO or device would block or never end.
    if (!fs::is_regular_file(p, ec)) return false;
    FILE* f = openForReading(p);
    if (!f) return false;
    if (std::fseek(f, 0, SEEK_END) != 0) {
        std::fclose(f);
        return false;
    }
#ifdef _WIN32
    const long long size = _ftelli64(f);
#else
    const long long size = ftello(f);
#endif
    if (size < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        // The cap bounds the allocation as well as the read, so a huge file costs no more memory
        // than the caller allows.
        bytes.resize(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(size), cap)));
    } catch (const std::bad_alloc&) {
        // The handle has no owner that would close it, so a failed allocation is caught here and
        // reported as an ordinary failure.
        std::fclose(f);
        return false;
    }
    const size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    // A short read is no failure: the vector shrinks to the bytes that arrived, for instance when
    // the file got shorter after its size was taken.
    bytes.resize(got);
    out.swap(bytes);
    return true;
}

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    const fs::path target = pathFromUtf8(path);
    // The bytes are complete and flushed before the target's name is touched, so that name never
    // stands for a partly written file.
    const fs::path temp = writeTemporary(target, bytes);
    if (temp.empty()) return false;
    std::error_code ec;
    if (file_faults::fail(file_faults::Stage::Replace)) ec = std::make_error_code(std::errc::io_error);
    else fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    return true;
}

bool createFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (path.empty()) return false;
    const fs::path target = pathFromUtf8(path);
    std::error_code ec;
    // symlink_status looks at a link itself, so a link whose target is missing still counts as a
    // taken name.
    if (fs::exists(fs::symlink_status(target, ec))) return false;
    const fs::path temp = writeTemporary(target, bytes);
    if (temp.empty()) return false;
    // A hard link never replaces an existing name, so a file that appeared meanwhile survives.
    const bool planted = file_faults::fail(file_faults::Stage::Replace);
    if (planted) ec = std::make_error_code(std::errc::io_error);
    else fs::create_hard_link(temp, target, ec);
    bool ok = !ec;
    // file_exists means that another file took the name after the check above, so nothing may be
    // moved over it. A planted fault stops here too, or the fallback could hide it.
    if (ec && !planted && ec != std::errc::file_exists) {
        // A file system without hard links: move the temporary in only while the name is
        // still free.
        std::error_code status;
        if (!fs::exists(fs::symlink_status(target, status)) && !status) {
            fs::rename(temp, target, ec);
            ok = !ec;
        }
    }
    std::error_code ignored;
    // After a successful link the bytes have two names, and this takes away the temporary one. In
    // the other cases it is plain cleanup, and its error does not change the result.
    fs::remove(temp, ignored);
    return ok;
}

std::vector<std::string> listFolderFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> paths;
    if (folder.empty()) return paths;
    std::error_code ec;
    fs::directory_iterator it(pathFromUtf8(folder), ec);
    if (ec) return paths;
    // An error midway ends the loop and keeps the paths found so far; with an error code passed
    // in, the iterator reports it without throwing.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // Only matching entries count towards the cap. The directory order is unspecified, so the
        // file system decides which files of an overfull folder are kept.
        if (ec || paths.size() >= kMaxCategoryFiles) break;
        std::string ext = fileNameExtension(pathToUtf8(it->path().filename()));
        for (char& c : ext) c = static_cast<char>(lowerAscii(static_cast<unsigned char>(c)));
        if (ext == extension) paths.push_back(pathToUtf8(it->path()));
    }
    // The paths share their folder, so the file names decide, extension included: "Pad
    // 2.korvalzyn" comes before "Pad.korvalzyn" because a blank sorts below a dot.
    std::sort(paths.begin(), paths.end(), nameLess);
    return paths;
}

std::vector<PresetCategory> scanPresetCategories() {
    std::vector<PresetCategory> result;
    const std::string root = presetsFolder();
    // Added before the test for a missing root, so the result has a first entry in every case,
    // with no files when the library is unavailable.
    result.push_back({kMyPresets, listFolderFiles(root, kPresetExtension)});
    if (root.empty()) return result;
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(pathFromUtf8(root), ec);
    if (!ec) {
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            if (ec || names.size() >= kMaxCategoryFolders) break;
            std::error_code status;
            // This follows symbolic links, so a link to a folder becomes a category too. An entry
            // whose status cannot be read is skipped.
            if (it->is_directory(status)) names.push_back(pathToUtf8(it->path().filename()));
        }
    }
    std::sort(names.begin(), names.end(), nameLess);
    for (const std::string& name : names) {
        // categoryFolder maps this name to the presets folder itself, so a subfolder called that
        // would list the first entry's files a second time.
        if (name == kMyPresets) continue;
        result.push_back({name, listFolderFiles(pathToUtf8(categoryFolder(name)), kPresetExtension)});
    }
    return result;
}

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // The file system's identity is compared, not the spelling, so two paths that reach one folder
    // through a link or a relative part still match.
    const bool same = fs::equivalent(a, b, ec);
    return !ec && same;
}
