// Drawn waves as files: the 16-bit WAV with the exact cycle in a private "kzyn" chunk
// that other synths open as a single cycle, the Waves folder and its "My waves" menu.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "design/wave_cycles.h"
#include "platform/panel_window.h"

// Size of a saved wave file.
constexpr size_t kWaveFileBytes = 5172;
// Largest file read as a wave (64 MiB).
constexpr uint64_t kWaveFileCap = 67108864;

// Documents/KorvalZYN/Waves, created with any missing parent; empty (nothing created)
// when there is no Documents folder.
std::string wavesFolder();

// "My waves" with one child per ".wav" file of the Waves folder (id 100 + i, a new
// column every 25), or the disabled hint when there is none; `paths` gets the files in
// menu order.
MenuItem buildMyWavesMenu(std::vector<std::string>& paths);

// The 5,172-byte file of a cycle: the exact cycle in "kzyn", 2,048 interpolated samples
// of it as the audio.
std::vector<uint8_t> encodeWaveFile(const float cycle[kCycleSamples]);

// Where a loaded cycle came from.
enum class WaveSource { None, PrivateChunk, Audio };

// The cycle of a file's bytes: its "kzyn" chunk when it has a whole one, else one cycle
// cut out of its decoded audio (frames and rate then say what was decoded).
WaveSource readWaveCycle(const uint8_t* bytes, size_t length, float cycle[kCycleSamples],
                         size_t* decodedFrames = nullptr, double* decodedRate = nullptr);
