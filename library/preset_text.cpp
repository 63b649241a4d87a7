// The preset text codec. Decoding happens on a private engine, so hostile text can never
// touch the live sound; the search for the text inside a paste is linear in its length.
#include "library/preset_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/morph/morph.h"
#include "engine/state.h"
#include "engine/synth.h"
#include "library/factory_presets.h"

namespace {

// Sounds are packed into a byte form, closed with a CRC and spelled in base64, and the same steps
// run backwards on reading. encodePresetText and parseContent must agree on field order and
// widths, since the form carries no field labels. Reading fills a PresetContent first, and
// blobFromContent then loads it into a temporary Synth whose written state is the result.
// decodePresetText takes exact base64, while readPresetText first works out where the text ends
// inside a paste.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const std::array<int8_t, 256>& alphabetIndex() {
    static const std::array<int8_t, 256> table = [] {
        std::array<int8_t, 256> t;
        t.fill(-1);
        // Stopping at 64 leaves the array's closing NUL at -1, so a zero byte in a paste reaches
        // isSeparator instead of counting as a digit.
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
        return t;
    }();
    return table;
}

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t;
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            // The bits are taken lowest first, which matches the right shift by a byte in crc32;
            // the two must keep the same direction.
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    return table;
}

uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Keeps bits 0 and 1, limits the second byte to 40..88, keeps the third and clears the rest:
// 0xFF051007 becomes 0x00052803. Writer and reader both use it, so ignored bits never reach the
// text or the engine.
uint32_t cleanStepWord(uint32_t word) {
    const uint32_t note = std::clamp<uint32_t>((word >> 8) & 0xffu, 40u, 88u);
    return (word & 0x3u) | (note << 8) | (word & 0xff0000u);
}

void putZigzag(std::vector<uint8_t>& out, int32_t d) {
    // Folding the sign into bit 0 keeps small negative numbers short: -3 becomes 5 and takes one
    // byte. 100 becomes 200, written low group first as C8 01, the high bit meaning that more
    // follows.
    uint32_t z = (static_cast<uint32_t>(d) << 1) ^ static_cast<uint32_t>(d >> 31);
    while (z >= 0x80) {
        out.push_back(static_cast<uint8_t>(z | 0x80));
        z >>= 7;
    }
    out.push_back(static_cast<uint8_t>(z));
}

void quantize(const float* samples, int16_t* q) {
    for (int i = 0; i < 512; ++i) q[i] = engine::quantizeWaveSample(samples[i]);
}

// What a binary form holds, read without an engine.
struct PresetContent {
    std::string name;
    // The parameter count of the engine that wrote the text, not of this one; it sizes the bit map
    // and is handed to convertLegacyValue.
    int32_t count = 0;
    std::vector<std::pair<int32_t, float>> values;  // normalized, ready to store
    uint8_t stepFlags = 0;
    uint32_t steps[16] = {};
    int32_t waveKind[3] = {};    // 0 off, 1..16 a recipe, 255 samples
    float waveSamples[3][512] = {};
    uint8_t order[7] = {};
    int32_t recording = 0;
};

// Reads the fields behind the version byte within [0, end), end being where the check
// starts. False on anything that does not fit or is out of range.
bool parseContent(const uint8_t* d, size_t end, PresetContent& c, size_t* used = nullptr) {
    size_t pos = 1;
    // The checks are written as end - pos on unsigned numbers, so pos must never pass end. Testing
    // end first keeps this subtraction from wrapping, and later steps advance only after checking
    // the room.
    if (end < 3 || end - pos < 3) return false;
    c.count = static_cast<int32_t>(d[1] | (d[2] << 8));
    const size_t nameLength = d[3];
    pos = 4;
    if (nameLength > 31 || end - pos < nameLength) return false;
    c.name.assign(reinterpret_cast<const char*>(d + pos), nameLength);
    pos += nameLength;
    const size_t bitBytes = (static_cast<size_t>(c.count) + 7) / 8;
    if (end - pos < bitBytes) return false;
    const uint8_t* bits = d + pos;
    pos += bitBytes;
    // readPresetText parses twice into the same object, so the values of the first pass must go.
    c.values.clear();
    for (int32_t j = 0; j < c.count; ++j) {
        // A clear bit takes no value bytes, and the parameter keeps what a new Synth starts with.
        if (!(bits[j / 8] & (1u << (j % 8)))) continue;
        // A larger count is accepted while its extra bits are clear. A set bit beyond the table
        // has no known kind, so the width of its value, and the place of all that follows, cannot
        // be told.
        if (j >= engine::kParamCount) return false;
        if (engine::kParams[j].kind == engine::ParamKind::Choice) {
            if (end - pos < 1) return false;
            const float n = engine::plainToNormalized(j, static_cast<float>(d[pos]));
            c.values.push_back({j, std::clamp(n, 0.0f, 1.0f)});
            pos += 1;
        } else {
            if (end - pos < 4) return false;
            float v;
            std::memcpy(&v, d + pos, 4);
            pos += 4;
            // pos has already moved past the four bytes, so dropping a NaN or infinity leaves the
            // next value aligned.
            if (!std::isfinite(v)) continue;
            v = std::clamp(v, 0.0f, 1.0f);
            v = std::clamp(engine::convertLegacyValue(c.count, j, v), 0.0f, 1.0f);
            c.values.push_back({j, v});
        }
    }
    if (end - pos < 1) return false;
    c.stepFlags = d[pos++];
    const size_t words = (c.stepFlags & 1) ? 16 : 1;
    if (end - pos < 4 * words) return false;
    // With bit 0 of the flags clear, the single stored word is repeated for all 16 steps.
    for (size_t j = 0; j < 16; ++j) c.steps[j] = cleanStepWord(le32(d + pos + 4 * std::min(j, words - 1)));
    pos += 4 * words;
    for (int w = 0; w < 3; ++w) {
        if (end - pos < 1) return false;
        const uint8_t kind = d[pos++];
        if (kind == 0 || (kind >= 1 && kind <= 16)) {
            c.waveKind[w] = kind;
            if (kind) renderHarmonicWave(c.waveSamples[w], kind);
        } else if (kind == 255) {
            c.waveKind[w] = 255;
            // Integrated in 64 bits: the sum may not wrap before the range check sees it.
            int64_t u1 = 0, u2 = 0;
            for (int i = 0; i < 512; ++i) {
                int32_t di = 0;
                if (!readZigzagVarint(d, end, pos, di)) return false;
                int64_t u;
                if (i == 0) u = di;
                else if (i == 1) u = u1 + di;
                else u = 2 * u1 - u2 + di;
                if (u < -32768 || u > 32767) return false;
                c.waveSamples[w][i] = static_cast<float>(u) / 32767.0f;
                u2 = u1;
                u1 = u;
            }
        } else {
            return false;
        }
    }
    if (end - pos < 1) return false;
    const size_t orderCount = d[pos++];
    // The extra 1 reserves the recording byte behind the order, which is read below without a
    // check of its own.
    if (end - pos < orderCount + 1) return false;
    const std::array<uint8_t, 7> order =
        engine::normalizeEffectOrder(d + pos, static_cast<int32_t>(std::min<size_t>(orderCount, 16)));
    std::copy(order.begin(), order.end(), c.order);
    pos += orderCount;
    c.recording = d[pos++];
    if (c.recording > engine::kBuiltInRecordingCount) return false;
    // Bytes between this position and end are accepted. readPresetText depends on that when it
    // parses with the longest bound, where trailing words may have been decoded too.
    if (used) *used = pos;
    return true;
}

// Checks the frame of a decoded form: length, version and CRC.
bool frameValid(const std::vector<uint8_t>& bytes) {
    // The minimum length also keeps size - 4 from wrapping.
    if (bytes.size() < 16 || bytes[0] != 1) return false;
    return crc32(bytes.data(), bytes.size() - 4) == le32(bytes.data() + bytes.size() - 4);
}

bool blobFromContent(const PresetContent& c, std::vector<uint8_t>& blob) {
    auto synth = std::make_unique<engine::Synth>();
    // Clearing the whole buffer first leaves nothing of the starting name behind a shorter one.
    // parseContent has limited the new name to 31 bytes.
    std::memset(synth->name, 0, sizeof synth->name);
    std::memcpy(synth->name, c.name.data(), c.name.size());
    for (const auto& [j, v] : c.values) synth->params[j].store(v);
    for (int j = 0; j < 16; ++j) synth->steps[j].store(c.steps[j]);
    for (int w = 0; w < 3; ++w)
        if (c.waveKind[w]) synth->drawnWaves[w].set(c.waveSamples[w]);
    synth->setEffectOrder(c.order);
    synth->setMorphSource(c.recording == 0 ? engine::MorphSource() : engine::builtInRecording(c.recording - 1));
    synth->pitchEnvFollowsFilterEnv.store((c.stepFlags & 2) ? 1 : 0);
    blob = engine::Synth::writeState(*synth);
    return true;
}

bool isSeparator(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '`' || c == '>' || c == '"' || c == '\'' || c == 0;
}

}  // namespace

uint32_t crc32(const uint8_t* bytes, size_t size, uint32_t crc) {
    const auto& table = crcTable();
    // Inverting on entry undoes the inversion on return, so a result passed back as crc continues
    // the sum as if both pieces were one.
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ bytes[i]) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::string base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t acc = 0;
    int bits = 0;
    for (uint8_t b : bytes) {
        acc = (acc << 8) | b;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(acc >> bits) & 63]);
        }
    }
    // Left-over bits are filled with zeros to make a last character, and no "=" is added: 16 bytes
    // give 22 characters.
    if (bits > 0) out.push_back(kAlphabet[(acc << (6 - bits)) & 63]);
    return out;
}

bool base64Decode(const std::string& text, std::vector<uint8_t>& bytes) {
    const auto& index = alphabetIndex();
    // Decoding goes into a local vector, so the caller's bytes stay unchanged when a character is
    // refused.
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4 + 1);
    uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        const int v = index[static_cast<unsigned char>(ch)];
        if (v < 0) return false;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>(acc >> bits));
        }
    }
    bytes.swap(out);
    return true;
}

bool readZigzagVarint(const uint8_t* bytes, size_t length, size_t& position, int32_t& value) {
    uint64_t c = 0;
    size_t pos = position;
    for (int i = 0; i < 5; ++i) {
        if (pos >= length) return false;
        const uint8_t b = bytes[pos++];
        // Five groups of seven bits cover 32 bits, so a fifth byte that announces another is
        // refused. position and value are written only on success.
        if (i == 4 && (b & 0x80)) return false;
        c |= static_cast<uint64_t>(b & 0x7f) << (7 * i);
        if (!(b & 0x80)) {
            const uint32_t z = static_cast<uint32_t>(c);
            value = static_cast<int32_t>((z >> 1) ^ (0u - (z & 1u)));
            position = pos;
            return true;
        }
    }
    return false;
}

std::string encodePresetText(engine::Synth& synth) {
    engine::MorphSource source;
    {
        // The lock is held just for the copy; the comparison with the built-in recordings works on
        // that copy.
        std::lock_guard<std::mutex> guard(synth.morphSourceLock);
        source = synth.morphSource;
    }
    int32_t recording = 0;
    if (source.frameCount > 0) {
        recording = -1;
        for (int i = 0; i < engine::kBuiltInRecordingCount && recording < 0; ++i) {
            if (std::strncmp(source.name, engine::kBuiltInRecordings[i].name, sizeof source.name) != 0) continue;
            // A matching name is not enough: the body must be the very same object, and frame
            // count and tone must agree, because the text carries nothing but the row number.
            // Without a match the result is empty, which copyPresetAsText reports.
            if (source.body.get() != engine::builtInBodyModel(i).get()) continue;
            const engine::MorphSource row = engine::builtInRecording(i);
            if (row.frameCount == source.frameCount && row.tone == source.tone) recording = i + 1;
        }
        if (recording < 0) return std::string();
    }
    std::vector<uint8_t> out;
    out.push_back(1);
    out.push_back(engine::kParamCount & 0xff);
    out.push_back(engine::kParamCount >> 8);
    const size_t nameLength = strnlen(synth.name, 31);
    out.push_back(static_cast<uint8_t>(nameLength));
    out.insert(out.end(), synth.name, synth.name + nameLength);
    uint8_t bits[(engine::kParamCount + 7) / 8] = {};
    float values[engine::kParamCount];
    for (int i = 0; i < engine::kParamCount; ++i) {
        values[i] = synth.params[i].load();
        const float def = engine::defaultNormalized(i);
        // The comparison is exact, with no tolerance, so even the smallest change is written.
        if (values[i] != def || std::isnan(values[i]) || std::isnan(def)) bits[i / 8] |= static_cast<uint8_t>(1u << (i % 8));
    }
    out.insert(out.end(), bits, bits + sizeof bits);
    for (int i = 0; i < engine::kParamCount; ++i) {
        if (!(bits[i / 8] & (1u << (i % 8)))) continue;
        if (engine::kParams[i].kind == engine::ParamKind::Choice) {
            const float max = engine::kParams[i].max;
            const float n = std::isnan(values[i]) ? 0.0f : std::clamp(values[i], 0.0f, 1.0f);
            // Choices travel as a plain index in one byte: with max 3, a value of 0.67 gives 2.01
            // and is stored as 2. A NaN is stored as 0.
            const float index = std::clamp(engine::roundHalfAway(n * max), 0.0f, max);
            out.push_back(static_cast<uint8_t>(index));
        } else {
            uint8_t raw[4];
            std::memcpy(raw, &values[i], 4);
            out.insert(out.end(), raw, raw + 4);
        }
    }
    uint32_t words[16];
    bool differ = false;
    for (int j = 0; j < 16; ++j) {
        words[j] = cleanStepWord(synth.steps[j].load());
        // Words are compared after cleaning, so a difference in ignored bits does not turn 4 bytes
        // of steps into 64.
        if (j > 0 && words[j] != words[0]) differ = true;
    }
    out.push_back(static_cast<uint8_t>((differ ? 1 : 0) | (synth.pitchEnvFollowsFilterEnv.load() ? 2 : 0)));
    for (int j = 0; j < (differ ? 16 : 1); ++j) put32(out, words[j]);
    for (int w = 0; w < 3; ++w) {
        if (!synth.drawnWaves[w].on.load()) {
            out.push_back(0);
            continue;
        }
        float samples[512];
        synth.drawnWaves[w].copySamples(samples);
        int16_t q[512];
        quantize(samples, q);
        int recipe = 0;
        for (int k = 1; k <= 16 && !recipe; ++k) {
            float h[512];
            int16_t hq[512];
            renderHarmonicWave(h, k);
            quantize(h, hq);
            // Both sides are compared as 16-bit samples, since tiny float differences would vanish
            // in the stored form anyway. The first match wins, and one byte then replaces the
            // whole stream.
            if (std::equal(q, q + 512, hq)) recipe = k;
        }
        if (recipe) {
            out.push_back(static_cast<uint8_t>(recipe));
            continue;
        }
        out.push_back(255);
        for (int i = 0; i < 512; ++i) {
            int32_t d = q[i];
            if (i == 1) d = q[1] - q[0];
            else if (i >= 2) d = q[i] - 2 * q[i - 1] + q[i - 2];
            putZigzag(out, d);
        }
    }
    uint8_t order[7];
    engine::unpackEffectOrder(synth.fx.order.load(), order);
    out.push_back(7);
    out.insert(out.end(), order, order + 7);
    out.push_back(static_cast<uint8_t>(recording));
    // The sum is taken before its own four bytes are appended, so it covers everything from the
    // version byte to the recording.
    put32(out, crc32(out.data(), out.size()));
    return std::string(kPresetTextPrefix) + base64Encode(out);
}

bool decodePresetText(const std::string& base64, std::vector<uint8_t>& blob) {
    std::vector<uint8_t> bytes;
    if (!base64Decode(base64, bytes)) return false;
    if (!frameValid(bytes)) return false;
    auto content = std::make_unique<PresetContent>();
    if (!parseContent(bytes.data(), bytes.size() - 4, *content)) return false;
    return blobFromContent(*content, blob);
}

bool readPresetText(const std::string& text, std::vector<uint8_t>& blob) {
    const size_t at = text.find(kPresetTextPrefix);
    if (at == std::string::npos) return false;
    // Gather the chunks as one string and the length it had at the end of each chunk.
    const auto& index = alphabetIndex();
    std::string joined;
    std::vector<size_t> ends;  // joined length after chunk k (k = 1..n)
    bool chunkOpen = false;    // the current chunk holds characters
    for (size_t i = at + std::strlen(kPresetTextPrefix); i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (index[c] >= 0) {
            joined.push_back(static_cast<char>(c));
            chunkOpen = true;
        } else if (isSeparator(c)) {
            // An end is noted only after real characters, so a run of blanks or quote marks counts
            // once. Ordinary words after the text use alphabet characters too, which is why
            // several possible ends are kept.
            if (chunkOpen) ends.push_back(joined.size());
            chunkOpen = false;
        } else {
            break;
        }
    }
    if (chunkOpen) ends.push_back(joined.size());
    if (ends.empty()) return false;
    // Every candidate (chunks 1..k) is a prefix of the whole, and base64 of a prefix
    // decodes to a prefix of the bytes: decode once, check each candidate's CRC from
    // running sums, and read the fields once (they do not depend on where the check
    // lies, only on whether they fit before it).
    std::vector<uint8_t> bytes;
    // The result can be ignored because joined holds alphabet characters only.
    base64Decode(joined, bytes);
    auto content = std::make_unique<PresetContent>();
    const size_t longest = ends.back() * 6 / 8;
    if (longest < 16 || bytes[0] != 1) return false;
    // The fields read the same bytes whatever the bound, so a shorter candidate holds them
    // exactly when its check starts at or after the position they reach.
    size_t reach = 0;
    if (!parseContent(bytes.data(), longest - 4, *content, &reach)) return false;
    // Running CRC at each candidate's check position, in increasing order.
    std::vector<size_t> checkAt;
    for (size_t e : ends) checkAt.push_back(e * 6 / 8);
    std::vector<uint32_t> crcAt(checkAt.size(), 0);
    {
        uint32_t crc = 0;
        size_t done = 0;
        for (size_t k = 0; k < checkAt.size(); ++k) {
            const size_t length = checkAt[k];
            if (length < 16) continue;
            const size_t upto = length - 4;
            // A chunk of one character may add no whole byte, giving two ends the same length; the
            // sum is then reused. Otherwise just the new bytes are added, so no byte is summed
            // twice.
            if (upto > done) {
                crc = crc32(bytes.data() + done, upto - done, crc);
                done = upto;
            }
            crcAt[k] = crc;
        }
    }
    // The longest candidate goes first and shrinks until a check matches. With 40 characters of
    // preset text followed by "hello", the ends 40 and 45 give 30 and 33 bytes; 33 normally fails
    // its CRC and 30 matches.
    for (size_t k = checkAt.size(); k-- > 0;) {
        const size_t length = checkAt[k];
        // Here the check would overlap the fields already read, so the candidate cannot hold them.
        if (length < 16 || length - 4 < reach) continue;
        if (crcAt[k] != le32(bytes.data() + length - 4)) continue;
        PresetContent& c = *content;
        if (!parseContent(bytes.data(), length - 4, c)) continue;
        return blobFromContent(c, blob);
    }
    return false;
}
