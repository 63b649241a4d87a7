/*
 * Builds 32-bit float stereo WAV data and puts files in place, either from bytes held in memory or
 * block by block. Both routes write to the same derived temporary name beside the target, close
 * it, then rename it over the target, so the target changes only at the rename. A StreamingWav
 * goes through open, append, finish and commit in that order; discard or destruction drops what
 * was not committed. Errors come back as text, empty meaning success, while append answers with a
 * bool.
 */
#include "tools/kz-render/wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/services.h"

namespace kzrender {

namespace {

// Little-endian writer into a buffer sized in advance.
struct Writer {
    uint8_t* p;
    void u16(uint16_t v) {
        *p++ = static_cast<uint8_t>(v & 0xFF);
        *p++ = static_cast<uint8_t>(v >> 8);
    }
    // Lowest byte first whatever the machine's own order: 18 is stored as the hex bytes 12 00 00
    // 00.
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(t[i]);
    }
};

std::string temporaryPath(const std::string& path) { return path + ".kz-render-partial"; }

// Paths are UTF-8, which the narrow Windows fopen would read in the process code page, hence the
// wide call there. Binary mode keeps bytes that look like newlines from being translated.
std::FILE* openFile(const std::string& path, bool write) {
#ifdef _WIN32
    return _wfopen(pathFromUtf8(path).c_str(), write ? L"wb" : L"rb");
#else
    return std::fopen(path.c_str(), write ? "wb" : "rb");
#endif
}

void removeFile(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(pathFromUtf8(path), ec);
}

std::string renameOver(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(pathFromUtf8(from), pathFromUtf8(to), ec);
    if (ec) {
        // The cleanup uses an error code of its own, so the message returned below is still the
        // rename's.
        removeFile(from);
        return ec.message();
    }
    return {};
}

}  // namespace

std::vector<uint8_t> floatWavHeader(uint64_t frames, uint32_t sampleRate) {
    // Size fields are 32 bits wide, so the frame count must keep the data plus 50 header bytes
    // within that. One second at 48000 gives 384000 data bytes and a RIFF size of 384050 (58 - 8 +
    // 384000).
    const uint32_t dataBytes = static_cast<uint32_t>(frames * 8u);
    constexpr uint32_t kHeaderBytes = 12 + (8 + 18) + (8 + 4) + 8;
    std::vector<uint8_t> b(kHeaderBytes);
    Writer w{b.data()};
    w.tag("RIFF");
    w.u32(kHeaderBytes - 8 + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(18);
    w.u16(3);               // IEEE float
    w.u16(2);               // channels
    w.u32(sampleRate);
    w.u32(sampleRate * 8);  // bytes per second
    w.u16(8);               // bytes per frame
    w.u16(32);              // bits per sample
    w.u16(0);               // no extension
    w.tag("fact");
    w.u32(4);
    w.u32(static_cast<uint32_t>(frames));
    w.tag("data");
    w.u32(dataBytes);
    return b;
}

std::vector<uint8_t> encodeFloatWav(const std::vector<float>& left, const std::vector<float>& right,
                                    uint32_t sampleRate) {
    // The shorter channel sets the length, so neither is read past its end.
    const uint32_t frames = static_cast<uint32_t>(std::min(left.size(), right.size()));
    const uint32_t dataBytes = frames * 2u * 4u;
    constexpr uint32_t kHeaderBytes = 12 + (8 + 18) + (8 + 4) + 8;
    std::vector<uint8_t> b(kHeaderBytes + static_cast<size_t>(dataBytes));
    Writer w{b.data()};
    w.tag("RIFF");
    w.u32(kHeaderBytes - 8 + dataBytes);
    w.tag("WAVE");
    w.tag("fmt ");
    w.u32(18);
    w.u16(3);               // IEEE float
    w.u16(2);               // channels
    w.u32(sampleRate);
    w.u32(sampleRate * 8);  // bytes per second
    w.u16(8);               // bytes per frame
    w.u16(32);              // bits per sample
    w.u16(0);               // no extension
    w.tag("fact");
    w.u32(4);
    w.u32(frames);
    w.tag("data");
    w.u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        uint32_t l, r;
        // Copies the float's bit pattern unchanged; a cast would convert the sample to an integer.
        std::memcpy(&l, &left[i], 4);
        std::memcpy(&r, &right[i], 4);
        w.u32(l);
        w.u32(r);
    }
    return b;
}

// Opens only the temporary, so an existing file at path is not truncated. Don't call it while a
// StreamingWav for the same path is open, since both use that temporary name.
std::string checkWritable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(pathFromUtf8(path), ec)) return "it is a folder";
    const std::string tmp = temporaryPath(path);
    std::FILE* f = openFile(tmp, true);
    if (f == nullptr) return std::strerror(errno);
    std::fclose(f);
    removeFile(tmp);
    return {};
}

std::string writeTemporaryFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string tmp = temporaryPath(path);
    std::FILE* f = openFile(tmp, true);
    if (f == nullptr) return std::strerror(errno);
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    const int flushed = std::fflush(f);
    const int closed = std::fclose(f);
    // Buffered bytes may reach the disk only at flush or close, so a full disk can show up there
    // after fwrite reported success.
    if (written != bytes.size() || flushed != 0 || closed != 0) {
        removeFile(tmp);
        return "the file could not be written completely";
    }
    return {};
}

std::string commitTemporaryFile(const std::string& path) { return renameOver(temporaryPath(path), path); }

void discardTemporaryFile(const std::string& path) { removeFile(temporaryPath(path)); }

std::string writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string error = writeTemporaryFile(path, bytes);
    if (!error.empty()) return error;
    return commitTemporaryFile(path);
}

StreamingWav::~StreamingWav() { discard(); }

std::string StreamingWav::open(const std::string& path, uint32_t sampleRate, uint64_t frames) {
    // Reopening drops an uncommitted earlier file. The header is written now and not patched
    // later, so the appended frames must add up to the count given here.
    discard();
    target = path;
    temp = temporaryPath(path);
    std::FILE* f = openFile(temp, true);
    if (f == nullptr) return std::strerror(errno);
    file = f;
    failed = false;
    const std::vector<uint8_t> header = floatWavHeader(frames, sampleRate);
    if (std::fwrite(header.data(), 1, header.size(), f) != header.size()) failed = true;
    return failed ? "the file could not be written" : std::string();
}

bool StreamingWav::append(const float* left, const float* right, int32_t frames) {
    if (!file || failed) return false;
    uint8_t buffer[8 * 1024];
    int32_t done = 0;
    while (done < frames) {
        // The buffer holds 1024 frames of 8 bytes: a block of 2500 goes out as 1024, 1024 and 452.
        const int32_t n = std::min<int32_t>(frames - done, static_cast<int32_t>(sizeof buffer / 8));
        for (int32_t i = 0; i < n; ++i) {
            std::memcpy(buffer + 8 * i, &left[done + i], 4);
            std::memcpy(buffer + 8 * i + 4, &right[done + i], 4);
        }
        if (std::fwrite(buffer, 1, static_cast<size_t>(n) * 8, static_cast<std::FILE*>(file)) != static_cast<size_t>(n) * 8) {
            // Stays set until the next open, so finish reports the failure even if the caller
            // ignored this false.
            failed = true;
            return false;
        }
        done += n;
    }
    return true;
}

std::string StreamingWav::finish() {
    if (!file) return "the file was not opened";
    std::FILE* f = static_cast<std::FILE*>(file);
    // Cleared before closing so that a later discard cannot close the stream twice.
    file = nullptr;
    const int flushed = std::fflush(f);
    const int closed = std::fclose(f);
    if (failed || flushed != 0 || closed != 0) {
        removeFile(temp);
        temp.clear();
        return "the file could not be written completely";
    }
    return {};
}

std::string StreamingWav::commit() {
    if (temp.empty()) return "nothing was written";
    const std::string error = renameOver(temp, target);
    // Cleared either way: the temporary was renamed, or renameOver has already removed it.
    temp.clear();
    return error;
}

void StreamingWav::discard() {
    // The stream is closed first because Windows refuses to delete a file the C runtime holds
    // open. After a commit temp is empty, so the target stays.
    if (file) {
        std::fclose(static_cast<std::FILE*>(file));
        file = nullptr;
    }
    if (!temp.empty()) removeFile(temp);
    temp.clear();
}

}  // namespace kzrender
