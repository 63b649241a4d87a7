// decodeAudioFile: the WAV reader first, else the MP3 frame loop over minimp3
// (compiled here, once), with its rate, length and junk rules.
#include <algorithm>
#include <cstring>
#include <new>

#define MINIMP3_IMPLEMENTATION
#define MINIMP3_FLOAT_OUTPUT
#include <minimp3/lib/minimp3.h>

#include "design/audio_decode.h"

namespace {

constexpr int kMaxOffer = 1048576;  // bytes offered to one frame decode

// Bytes the decoder skipped before the frame it reports. This minimp3 counts
// the skipped bytes and the frame together in frame_bytes; the frame's own
// length follows from the header it kept. With no frame found (hz stays 0 in
// the zeroed info) everything consumed was skipped.
int skippedBytes(const mp3dec_t& dec, const mp3dec_frame_info_t& info) {
    if (info.hz == 0) return info.frame_bytes;
    const int frame = hdr_frame_bytes(dec.header, dec.free_format_bytes) + hdr_padding(dec.header);
    return std::max(0, info.frame_bytes - frame);
}

bool decodeMp3(const uint8_t* bytes, size_t length, std::vector<float>& samples, double& rate) {
    if (length > 10 && std::memcmp(bytes, "ID3", 3) == 0) {
        const size_t tag = 10 + ((static_cast<size_t>(bytes[6] & 0x7F) << 21) | ((bytes[7] & 0x7F) << 14) |
                                 ((bytes[8] & 0x7F) << 7) | (bytes[9] & 0x7F));
        if (tag < length) {
            bytes += tag;
            length -= tag;
        }
    }
    mp3dec_t dec;
    mp3dec_init(&dec);
    std::vector<float> pcm(MINIMP3_MAX_SAMPLES_PER_FRAME);
    samples.clear();
    rate = 0.0;
    size_t junk = 0, frames = 0, pos = 0;
    while (pos < length) {
        const int offer = static_cast<int>(std::min<size_t>(length - pos, kMaxOffer));
        mp3dec_frame_info_t info;
        std::memset(&info, 0, sizeof info);
        const int n = mp3dec_decode_frame(&dec, bytes + pos, offer, pcm.data(), &info);
        if (info.frame_bytes < 1) break;
        junk += static_cast<size_t>(skippedBytes(dec, info));
        pos += static_cast<size_t>(info.frame_bytes);
        if (n <= 0) continue;
        if (rate == 0.0) rate = info.hz;
        if (info.hz != rate) continue;
        const int channels = std::max(1, info.channels);
        for (int i = 0; i < n; ++i) {
            float sum = 0.0f;
            for (int c = 0; c < channels; ++c) sum += pcm[static_cast<size_t>(i) * channels + c];
            samples.push_back(sum / channels);
        }
        ++frames;
        if (static_cast<double>(samples.size()) > rate * kDecodeMaxSeconds) break;
    }
    return junk < length / 2 && frames > 3;
}

}  // namespace

bool decodeAudioFile(const uint8_t* bytes, size_t length, std::vector<float>& samples, double& rate) {
    if (!bytes || length == 0) return false;
    try {
        if (readWav(bytes, length, samples, rate)) return true;
        return decodeMp3(bytes, length, samples, rate);
    } catch (const std::bad_alloc&) {
        // 200 MiB can decode to nearly half a gigabyte of floats.
        samples.clear();
        samples.shrink_to_fit();
        return false;
    }
}
