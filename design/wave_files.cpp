// Saving and loading drawn waves: the fixed 5,172-byte WAV layout, the chunk walk that
// finds the exact cycle again, the fall-back to any decodable audio, the Waves folder.
#include "design/wave_files.h"

#include <cmath>
#include <cstring>
#include <filesystem>

#include "design/audio_decode.h"
#include "engine/state.h"
#include "library/preset_folders.h"
#include "platform/services.h"

namespace {

// Writes a drawn wave as a WAV file, reads one back and lists the saved ones in a menu.
// encodeWaveFile stores the cycle twice: its 512 points in a "kzyn" chunk, and a 2,048-sample
// version as ordinary audio that other programs can play. readWaveCycle prefers the first and
// otherwise decodes the audio and extracts a cycle from it. Numbers are written and read low byte
// first.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
// Copies exactly four characters and no terminator, so "fmt " needs its space.
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

uint32_t get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// One stored sample: the state blob's rounding (NaN as full scale there too), so a wave
// saved in either place agrees; never -32,768.
int16_t quantize(float v) { return engine::quantizeWaveSample(v); }

}  // namespace

std::string wavesFolder() {
    const std::string documents = userDocumentsFolder();
    if (documents.empty()) return std::string();
    const std::filesystem::path folder = pathFromUtf8(documents) / "KorvalZYN" / "Waves";
    std::error_code error;
    // With an error code the call does not throw. A failure goes unreported and the path is
    // returned all the same.
    std::filesystem::create_directories(folder, error);
    return pathToUtf8(folder);
}

MenuItem buildMyWavesMenu(std::vector<std::string>& paths) {
    const std::string folder = wavesFolder();
    paths = folder.empty() ? std::vector<std::string>() : listFolderFiles(folder, ".wav");
    MenuItem menu;
    menu.id = 0;
    menu.text = L"My waves";
    for (size_t i = 0; i < paths.size(); ++i) {
        MenuItem item;
        // The id leads back to the file as paths[id - 100], so the list must keep its order while
        // the menu is in use. The title and the hint use 0.
        item.id = 100 + int32_t(i);
        item.text = utf8ToUtf16(presetNameFromPath(paths[i], 200).c_str());
        item.columnBreak = i > 0 && i % 25 == 0;
        menu.children.push_back(std::move(item));
    }
    if (paths.empty()) {
        MenuItem hint;
        hint.id = 0;
        hint.text = L"Use Save in the wave editor to add one";
        hint.disabled = true;
        menu.children.push_back(std::move(hint));
    }
    return menu;
}

std::vector<uint8_t> encodeWaveFile(const float cycle[kCycleSamples]) {
    std::vector<uint8_t> out;
    out.reserve(kWaveFileBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 5,172 - 8 = 5,164.
    put32(out, uint32_t(kWaveFileBytes - 8));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 44100);
    // Bytes per second: 44,100 mono samples of 2 bytes.
    put32(out, 88200);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "kzyn");
    put32(out, 1024);
    for (int i = 0; i < kCycleSamples; ++i) put16(out, uint16_t(quantize(cycle[i])));
    putTag(out, "data");
    put32(out, 4096);
    for (int k = 0; k < 2048; ++k) {
        // Point i sits at phase (i + 0.5) / 512, hence the half-step back. Adding 512 keeps the
        // position positive before truncation: k = 0 gives 511.5, halfway between point 511 and,
        // by the modulo, point 0.
        const double p = double(k) / 4.0 - 0.5 + 512.0;
        const int32_t f = int32_t(p);
        const double frac = p - double(f);
        const float s = float(double(cycle[f % 512]) * (1.0 - frac) + double(cycle[(f + 1) % 512]) * frac);
        put16(out, uint16_t(quantize(s)));
    }
    return out;
}

WaveSource readWaveCycle(const uint8_t* bytes, size_t length, float cycle[kCycleSamples], size_t* decodedFrames,
                         double* decodedRate) {
    // 20 bytes are the least that hold the 12-byte header and one chunk header.
    if (length > 19 && std::memcmp(bytes, "RIFF", 4) == 0) {
        uint64_t pos = 12;
        while (pos + 8 <= length) {
            const uint64_t size = get32(bytes + pos + 4);
            // An impossible size ends the search, not the read; the decoder below still gets its
            // try.
            if (size > length) break;
            if (std::memcmp(bytes + pos, "kzyn", 4) == 0 && size == 1024 && pos + 8 + 1024 <= length) {
                for (int i = 0; i < kCycleSamples; ++i) {
                    const uint8_t* s = bytes + pos + 8 + 2 * size_t(i);
                    // Dividing by 32,767 matches the largest stored value, so full scale comes
                    // back as exactly 1 or -1.
                    cycle[i] = float(int16_t(uint16_t(s[0] | s[1] << 8))) / 32767.0f;
                }
                return WaveSource::PrivateChunk;
            }
            pos += 8 + size + (size & 1);
        }
    }
    std::vector<float> samples;
    double rate = 44100.0;
    if (!decodeAudioFile(bytes, length, samples, rate)) return WaveSource::None;
    // Both pointers may be null. They are filled even if no cycle is found afterwards, but left
    // untouched when the private chunk was used.
    if (decodedFrames) *decodedFrames = samples.size();
    if (decodedRate) *decodedRate = rate;
    return extractSingleCycle(samples, rate, cycle) ? WaveSource::Audio : WaveSource::None;
}
