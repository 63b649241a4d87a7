// Building and splitting preset files. A damaged or foreign trailer reads as no trailer, so
// the whole file is then the body and the state reader decides whether it is a sound.
#include "library/preset_file.h"

#include <algorithm>
#include <cstring>

// Only the low 16 bits of n are stored, so a caller must keep n at 65535 or less. For example, 300
// (0x012C) is written as 2C 01.
void appendU16(std::vector<uint8_t>& out, uint32_t n) {
    out.push_back(static_cast<uint8_t>(n & 0xff));
    out.push_back(static_cast<uint8_t>((n >> 8) & 0xff));
}

void appendU32(std::vector<uint8_t>& out, uint32_t n) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((n >> (8 * i)) & 0xff));
}

uint32_t readU16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }

uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

std::vector<uint8_t> buildPresetFile(const std::vector<uint8_t>& state, const PresetMetadata& metadata) {
    std::vector<uint8_t> out(state);
    const std::string* strings[4] = {&metadata.category, &metadata.reserved1, &metadata.reserved2, &metadata.tagText};
    uint32_t trailer = 0;
    for (const std::string* s : strings) {
        // The cut keeps the length within its uint16 prefix: a 5000-byte string is stored as the
        // length 4000 and its first 4000 bytes.
        const size_t n = std::min(s->size(), kPresetStringLimit);
        appendU16(out, static_cast<uint32_t>(n));
        out.insert(out.end(), s->begin(), s->begin() + static_cast<std::ptrdiff_t>(n));
        trailer += static_cast<uint32_t>(2 + n);
    }
    // The length covers the four prefixed strings but not itself or the tag. A category "Bass"
    // with three empty strings gives 6 + 2 + 2 + 2 = 12, so the file grows by 20 bytes.
    appendU32(out, trailer);
    out.insert(out.end(), {'K', 'Z', 'M', 'T'});
    return out;
}

bool readLengthPrefixedString(const uint8_t* bytes, uint64_t limit, uint64_t& position, std::string& out) {
    // The position is compared first because the subtraction is unsigned and would wrap to a huge
    // number if position were past limit.
    if (position > limit || limit - position < 2) return false;
    const uint64_t n = readU16(bytes + position);
    position += 2;
    if (n > limit - position) return false;
    out.assign(reinterpret_cast<const char*>(bytes + position), static_cast<size_t>(n));
    position += n;
    return true;
}

uint64_t parsePresetTrailer(const uint8_t* bytes, uint64_t size, PresetMetadata& metadata) {
    metadata = PresetMetadata();
    // The trailer is found from the end, so the bytes must at least hold the length field and the
    // tag, 4 bytes each.
    if (size < 8 || std::memcmp(bytes + size - 4, "KZMT", 4) != 0) return size;
    const uint64_t length = readU32(bytes + size - 8);
    // Tested before the subtraction below so that start cannot wrap. A 100-byte file with a length
    // of 12 gives end 92 and start 80.
    if (length > size - 8) return size;
    const uint64_t end = size - 8;
    const uint64_t start = end - length;
    if (length < 2) return size;
    uint64_t pos = start;
    std::string first, second, third, fourth;
    // The first three strings must all fit, or there is no trailer at all.
    if (!readLengthPrefixedString(bytes, end, pos, first)) return size;
    if (!readLengthPrefixedString(bytes, end, pos, second)) return size;
    if (!readLengthPrefixedString(bytes, end, pos, third)) return size;
    // The fourth string is optional: a trailer that stops after three, or whose fourth runs past
    // the end, is still valid and only leaves the tag text empty.
    if (pos < end && !readLengthPrefixedString(bytes, end, pos, fourth)) fourth.clear();
    metadata.category = std::move(first);
    metadata.reserved1 = std::move(second);
    metadata.reserved2 = std::move(third);
    metadata.tagText = std::move(fourth);
    return start;
}
