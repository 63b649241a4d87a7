// 32-bit float stereo WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kzrender {

// The bytes of a WAV file (IEEE float, format 3, with a fact chunk) holding the two channels
// interleaved. Both channels must have the same length.
std::vector<uint8_t> encodeFloatWav(const std::vector<float>& left, const std::vector<float>& right,
                                    uint32_t sampleRate);

// Writes bytes to path through a temporary file next to it, so that a failed write leaves
// no file behind (and an existing file untouched). Returns an empty string on success,
// else a sentence saying what went wrong.
std::string writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

// Checks that a file can be created at path (by creating and removing a temporary file next
// to it). Returns an empty string when it can, else the reason.
std::string checkWritable(const std::string& path);

}  // namespace kzrender
