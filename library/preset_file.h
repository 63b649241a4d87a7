// The preset file: an engine state blob followed by a trailer of four length-prefixed
// strings (category, two reserved, tag text), the trailer's length and the tag "KZMT".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct PresetMetadata {
    std::string category;
    std::string reserved1;
    std::string reserved2;
    std::string tagText;
};

// The most bytes of one string that a writer stores.
constexpr size_t kPresetStringLimit = 4000;

// The state bytes followed by the trailer.
std::vector<uint8_t> buildPresetFile(const std::vector<uint8_t>& state, const PresetMetadata& metadata);

// Splits a file: returns where its trailer begins (the body size) and fills the metadata,
// or returns `size` with empty metadata when no valid trailer ends the bytes.
uint64_t parsePresetTrailer(const uint8_t* bytes, uint64_t size, PresetMetadata& metadata);

// Reads a uint16 length and that many bytes at `position`, bounded by `limit`. False when
// fewer than 2 bytes remain (position kept) or the string runs past the limit (position
// advanced by 2, out kept).
bool readLengthPrefixedString(const uint8_t* bytes, uint64_t limit, uint64_t& position, std::string& out);

// Appends n as little-endian bytes.
void appendU16(std::vector<uint8_t>& out, uint32_t n);
void appendU32(std::vector<uint8_t>& out, uint32_t n);
uint32_t readU16(const uint8_t* p);
uint32_t readU32(const uint8_t* p);
