#include "tools/kz-render/wav_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kzrender {

namespace {

// Little-endian writer into a buffer sized in advance.
struct Writer {
    uint8_t* p;
    void u16(uint16_t v) {
        *p++ = static_cast<uint8_t>(v & 0xFF);
        *p++ = static_cast<uint8_t>(v >> 8);
    }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    }
    void tag(const char* t) {
        for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(t[i]);
    }
};

std::string temporaryPath(const std::string& path) { return path + ".kz-render-partial"; }

}  // namespace

std::vector<uint8_t> encodeFloatWav(const std::vector<float>& left, const std::vector<float>& right,
                                    uint32_t sampleRate) {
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
        std::memcpy(&l, &left[i], 4);
        std::memcpy(&r, &right[i], 4);
        w.u32(l);
        w.u32(r);
    }
    return b;
}

std::string checkWritable(const std::string& path) {
    const std::string tmp = temporaryPath(path);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (f == nullptr) return std::strerror(errno);
    std::fclose(f);
    std::remove(tmp.c_str());
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    return {};
}

std::string writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string tmp = temporaryPath(path);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (f == nullptr) return std::strerror(errno);
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    const int flushed = std::fflush(f);
    const int closed = std::fclose(f);
    if (written != bytes.size() || flushed != 0 || closed != 0) {
        std::remove(tmp.c_str());
        return "the file could not be written completely";
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::remove(tmp.c_str());
        return ec.message();
    }
    return {};
}

}  // namespace kzrender
