// Preset text: a sound as one line, "KorvalZYN:" and base64 of a compact binary form
// (changed parameters, steps, drawn waves as recipes or compressed streams, effect order,
// built-in recording) closed by a CRC-32.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
struct Synth;
}

inline constexpr const char* kPresetTextPrefix = "KorvalZYN:";

// The preset text of an engine; empty when its morph recording is not a built-in one.
std::string encodePresetText(engine::Synth& synth);
// Finds preset text anywhere in pasted text (wrapped, quoted or followed by words) and
// decodes it; on success blob holds an engine state.
bool readPresetText(const std::string& text, std::vector<uint8_t>& blob);
// Decodes the base64 characters after the prefix; on success blob holds an engine state.
bool decodePresetText(const std::string& base64, std::vector<uint8_t>& blob);
// One zigzag base-128 integer of at most 5 bytes at `position` (advanced past it).
bool readZigzagVarint(const uint8_t* bytes, size_t length, size_t& position, int32_t& value);

// The building blocks, shared with tests and tools.
std::string base64Encode(const std::vector<uint8_t>& bytes);
// False when a character is not in the alphabet; bits left over at the end are ignored.
bool base64Decode(const std::string& text, std::vector<uint8_t>& bytes);
// CRC-32 as zlib computes it; `crc` continues an earlier call.
uint32_t crc32(const uint8_t* bytes, size_t size, uint32_t crc = 0);
