// The WAV reader: a chunk walk over RIFF that trusts no size it reads, and the
// conversion of the accepted sample formats into one averaged mono channel.
#include <cmath>
#include <cstring>

#include "design/audio_decode.h"

namespace {

// Turns a WAV file held in memory into mono floats. readWav walks the chunks, remembers the format
// from "fmt " and, at the first "data" chunk, picks the matching convertFrames, which reads
// samples through sampleAt and averages the channels. The format must come before the data: its
// fields start at zero, and zero channels are refused. That first data chunk ends the walk, in
// success or failure.
uint16_t u16At(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t u32At(const uint8_t* p) {
    // Each byte is widened before the shift, because a plain uint8_t becomes an int and a top byte
    // of 128 or more would not fit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;

// One sample of a channel as a float, by format.
inline double sampleAt(const uint8_t* p, uint16_t tag, int bits) {
    if (tag == kTagFloat) {
        float f;
        std::memcpy(&f, p, 4);
        // Infinity and NaN become silence, since one of them would spoil the average and later
        // sums. Finite values beyond 1 pass unchanged.
        return std::isfinite(f) ? f : 0.0;
    }
    switch (bits) {
        // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives about 0.99.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0;
        case 16: return static_cast<int16_t>(u16At(p)) / 32768.0;
        case 24: {
            int32_t v = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
            // Extends the sign by hand: 0xFFFFFF is 16777215, and taking away 16777216 leaves -1.
            if (v & 0x800000) v -= 0x1000000;
            return v / 8388608.0;
        }
        default: return static_cast<int32_t>(u32At(p)) / 2147483648.0;
    }
}

template <uint16_t Tag, int Bits>
void convertFrames(const uint8_t* data, size_t frames, int channels, float* out) {
    const size_t stride = static_cast<size_t>(channels) * (Bits / 8);
    for (size_t f = 0; f < frames; ++f) {
        const uint8_t* p = data + f * stride;
        double sum = 0.0;
        for (int c = 0; c < channels; ++c) sum += sampleAt(p + c * (Bits / 8), Tag, Bits);
        out[f] = static_cast<float>(sum / channels);
    }
}

}  // namespace

bool readWav(const uint8_t* bytes, size_t length, std::vector<float>& samples, double& rate) {
    if (!bytes || length < 44 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    // The outputs may be altered even when the result is false, so use them only after true.
    rate = 0.0;
    uint16_t tag = 0, channels = 0, bits = 0;
    uint32_t rateSeen = 0;
    // Offsets are 64-bit: a chunk size near 4 GiB cannot wrap the walk.
    uint64_t pos = 12;
    while (pos + 8 <= length) {
        const uint8_t* chunk = bytes + pos;
        const uint32_t size = u32At(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (pos + 24 <= length && size >= 16) {
                tag = u16At(chunk + 8);
                channels = u16At(chunk + 10);
                rateSeen = u32At(chunk + 12);
                rate = rateSeen;
                bits = u16At(chunk + 22);
                // An extensible format keeps its real tag at the start of the sub-format field, 24
                // bytes into the chunk body.
                if (size >= 26 && tag == kTagExtensible && pos + 34 <= length) tag = u16At(chunk + 32);
            }
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (channels < 1 || channels > 64 || rateSeen < 4000 || rateSeen > 400000) return false;
            if (!(bits == 8 || bits == 16 || bits == 24 || bits == 32)) return false;
            if (!(tag == kTagPcm || (tag == kTagFloat && bits == 32))) return false;
            const uint64_t bytesPerSample = bits / 8;
            const uint64_t left = length - (pos + 8);
            // A size larger than the rest of the file is cut to what is there. If 1,000 bytes are
            // declared and 603 remain, 16-bit stereo yields 150 frames and the last 3 bytes are
            // dropped.
            const uint32_t available = static_cast<uint32_t>(size < left ? size : left);
            uint64_t frames = available / (channels * bytesPerSample);
            // At most 300 seconds are converted, which bounds the memory: 14,400,000 frames at 48
            // kHz.
            const uint64_t cap = static_cast<uint64_t>(rateSeen) * 300;
            if (frames > cap) frames = cap;
            samples.assign(frames, 0.0f);
            if (frames == 0) return false;
            const uint8_t* data = chunk + 8;
            float* out = samples.data();
            if (tag == kTagFloat)
                convertFrames<kTagFloat, 32>(data, frames, channels, out);
            else if (bits == 8)
                convertFrames<kTagPcm, 8>(data, frames, channels, out);
            else if (bits == 16)
                convertFrames<kTagPcm, 16>(data, frames, channels, out);
            else if (bits == 24)
                convertFrames<kTagPcm, 24>(data, frames, channels, out);
            else
                convertFrames<kTagPcm, 32>(data, frames, channels, out);
            return true;
        }
        if (size > length) break;
        // Chunks are padded to an even length, so a size of 5 advances by 14 bytes.
        pos += 8 + static_cast<uint64_t>(size) + (size & 1u);
    }
    return false;
}
