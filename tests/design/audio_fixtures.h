// Test material for the decoders and the analysis: WAV files built in memory,
// MP3 frame cutting, synthetic signals, and the real recordings of the setup.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fixtures {

// A RIFF WAVE builder: chunks in the order added, sizes as given or true.
struct WavBuilder {
    std::vector<uint8_t> bytes;

    WavBuilder() {
        static const char head[] = "RIFF\0\0\0\0WAVE";
        bytes.assign(head, head + 12);
    }

    void u16(uint16_t v) {
        bytes.push_back(v & 0xFF);
        bytes.push_back(v >> 8);
    }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back((v >> (8 * i)) & 0xFF);
    }
    void chunk(const char* id, const std::vector<uint8_t>& data, int64_t sizeField = -1) {
        bytes.insert(bytes.end(), id, id + 4);
        u32(sizeField < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(sizeField));
        bytes.insert(bytes.end(), data.begin(), data.end());
        if (data.size() & 1) bytes.push_back(0);
    }
    // A plain fmt chunk (16 bytes), or the 40-byte extensible one with subTag.
    void fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subTag = 0) {
        std::vector<uint8_t> d;
        auto put16 = [&](uint16_t v) { d.push_back(v & 0xFF), d.push_back(v >> 8); };
        auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) d.push_back((v >> (8 * i)) & 0xFF); };
        put16(tag);
        put16(channels);
        put32(rate);
        put32(rate * channels * (bits / 8));
        put16(static_cast<uint16_t>(channels * (bits / 8)));
        put16(bits);
        if (tag == 0xFFFE) {
            put16(22);
            put16(bits);
            put32(0);
            put16(subTag);
            static const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            d.insert(d.end(), guidTail, guidTail + 14);
        }
        chunk("fmt ", d);
    }
    std::vector<uint8_t> finish() {
        std::vector<uint8_t> out = bytes;
        const uint32_t riff = static_cast<uint32_t>(out.size() - 8);
        for (int i = 0; i < 4; ++i) out[4 + i] = (riff >> (8 * i)) & 0xFF;
        return out;
    }
};

// Sample bytes of a format: x in -1..1, per channel interleaved.
inline void appendSample(std::vector<uint8_t>& d, double x, uint16_t tag, uint16_t bits) {
    if (tag == 3) {
        float f = static_cast<float>(x);
        uint8_t b[4];
        std::memcpy(b, &f, 4);
        d.insert(d.end(), b, b + 4);
        return;
    }
    const double c = std::fmax(-1.0, std::fmin(1.0, x));
    switch (bits) {
        case 8: d.push_back(static_cast<uint8_t>(std::lround(c * 127.0) + 128)); break;
        case 16: {
            const int16_t v = static_cast<int16_t>(std::lround(c * 32767.0));
            d.push_back(v & 0xFF), d.push_back((v >> 8) & 0xFF);
            break;
        }
        case 24: {
            const int32_t v = static_cast<int32_t>(std::lround(c * 8388607.0));
            for (int i = 0; i < 3; ++i) d.push_back((v >> (8 * i)) & 0xFF);
            break;
        }
        default: {
            const int32_t v = static_cast<int32_t>(std::llround(c * 2147483647.0));
            for (int i = 0; i < 4; ++i) d.push_back((v >> (8 * i)) & 0xFF);
        }
    }
}

// A whole WAV of mono samples written in a format (the same value on every channel).
inline std::vector<uint8_t> makeWav(const std::vector<float>& mono, uint32_t rate, uint16_t tag = 1,
                                    uint16_t bits = 16, uint16_t channels = 1, uint16_t subTag = 0) {
    WavBuilder w;
    w.fmt(tag, channels, rate, bits, subTag);
    const uint16_t sampleTag = tag == 0xFFFE ? subTag : tag;
    std::vector<uint8_t> d;
    d.reserve(mono.size() * channels * (bits / 8));
    for (float x : mono)
        for (int c = 0; c < channels; ++c) appendSample(d, x, sampleTag, bits);
    w.chunk("data", d);
    return w.finish();
}

inline std::vector<float> sine(double hz, double rate, size_t n, double amp = 0.5) {
    std::vector<float> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<float>(amp * std::sin(2.0 * M_PI * hz * i / rate));
    return s;
}

inline std::string recordingsDir() {
#ifdef KZ_RECORDINGS_DIR
    return KZ_RECORDINGS_DIR;
#else
    return "third_party/recordings";
#endif
}

// The bytes of a real recording (e.g. "piano/C4v10.mp3"); a test fails naming
// the setup script when it is missing.
inline std::vector<uint8_t> recording(const std::string& name) {
    std::vector<uint8_t> out;
    const std::string path = recordingsDir() + "/" + name;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[65536];
        size_t got;
        while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + got);
        std::fclose(f);
    }
    if (out.empty())
        ADD_FAILURE() << "missing recording " << path << ": run scripts/setup to fetch the test recordings";
    return out;
}

// Length of the ID3v2 tag at the start, 0 when none.
inline size_t id3Length(const std::vector<uint8_t>& b) {
    if (b.size() < 10 || std::memcmp(b.data(), "ID3", 3) != 0) return 0;
    return 10 + ((static_cast<size_t>(b[6] & 0x7F) << 21) | ((b[7] & 0x7F) << 14) | ((b[8] & 0x7F) << 7) | (b[9] & 0x7F));
}

// Length of the MPEG-1/2 layer III frame whose header is at p, 0 when none.
inline size_t mp3FrameLength(const uint8_t* p) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return 0;
    const int version = (p[1] >> 3) & 3;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    const int layer = (p[1] >> 1) & 3;    // 1 layer III
    const int bitrateIndex = p[2] >> 4, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
    if (layer != 1 || version == 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static const int kbps1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kbps2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    static const int rates[3] = {44100, 48000, 32000};
    const int rate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (version == 3) return static_cast<size_t>(144 * kbps1[bitrateIndex] * 1000 / rate + padding);
    return static_cast<size_t>(72 * kbps2[bitrateIndex] * 1000 / rate + padding);
}

// Byte ranges {offset, length} of the consecutive frames after the ID3 tag.
inline std::vector<std::pair<size_t, size_t>> mp3Frames(const std::vector<uint8_t>& b) {
    std::vector<std::pair<size_t, size_t>> frames;
    size_t pos = id3Length(b);
    while (pos + 4 <= b.size()) {
        const size_t len = mp3FrameLength(b.data() + pos);
        if (len == 0 || pos + len > b.size()) break;
        frames.push_back({pos, len});
        pos += len;
    }
    return frames;
}

// Frames first .. first + count - 1 of an MP3, concatenated.
inline std::vector<uint8_t> mp3Cut(const std::vector<uint8_t>& b, size_t first, size_t count) {
    const auto frames = mp3Frames(b);
    std::vector<uint8_t> out;
    for (size_t i = first; i < first + count && i < frames.size(); ++i)
        out.insert(out.end(), b.begin() + frames[i].first, b.begin() + frames[i].first + frames[i].second);
    return out;
}

}  // namespace fixtures
