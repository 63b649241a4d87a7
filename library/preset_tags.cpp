// The tag words of presets and the tag text that carries them, with its reader and writer.
// The browser filters and sorts by these tags; the factory bank keeps its tags in this form.
#include "library/preset_tags.h"

#include <cstring>

// Tags travel between PresetTags and text through the three word tables here, and a word's index
// is the stored number or, for styles, the bit. Reordering a table therefore changes what existing
// tags mean. formatPresetTags and parsePresetTags mirror each other, and no table word may contain
// a comma, because the parser splits there.
const char* const kSoundKindNames[kSoundKindCount] = {"Bass", "Synth", "Lead", "Pad", "Plucks", "FX & Risers"};

const char* const kStyleNames[kStyleCount] = {
    "Trance", "Progressive", "Drum & Bass", "Jungle",       "Dubstep",  "House",     "Techno",    "Hardstyle",
    "Synthwave", "New Wave", "Disco & Funk", "Chillout", "Ambient", "Cinematic", "Pop", "Hip Hop"};

const char* const kSoundsLikeNames[kSoundsLikeCount] = {"Supersaw", "Brass",           "Strings",       "Piano & Keys",
                                                        "Organ",    "Bells & Mallets", "Voice & Choir", "Woodwind",
                                                        "Plucked",  "Pure Synth"};

namespace {

// Bytes outside A to Z pass unchanged, so UTF-8 bytes compare exactly and the locale has no say.
unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

void appendWord(std::string& text, const char* word) {
    // The separator depends on text already being there, so tags without a kind do not start with
    // a comma.
    if (!text.empty()) text += ", ";
    text += word;
}

}  // namespace

bool equalsIgnoreCase(const std::string& text, const char* word) {
    const size_t n = std::strlen(word);
    if (text.size() != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (lowerAscii(static_cast<unsigned char>(text[i])) != lowerAscii(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

std::string formatPresetTags(const PresetTags& tags) {
    std::string text;
    // Kind 3 with styles 0x1001 (bits 0 and 12) gives "Pad, Trance, Ambient". An index outside its
    // table writes nothing.
    if (tags.kind >= 0 && tags.kind < kSoundKindCount) text += kSoundKindNames[tags.kind];
    for (int bit = 0; bit < kStyleCount; ++bit)
        if (tags.styles & (1u << bit)) appendWord(text, kStyleNames[bit]);
    if (tags.soundsLike >= 0 && tags.soundsLike < kSoundsLikeCount) appendWord(text, kSoundsLikeNames[tags.soundsLike]);
    if (tags.isSequence) appendWord(text, "Sequence");
    return text;
}

PresetTags parsePresetTags(const std::string& text) {
    PresetTags tags;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        // The last word has no comma, so the end of the text stands in for it. pos then becomes
        // size + 1, which ends the loop; empty text makes one pass and yields no word.
        if (comma == std::string::npos) comma = text.size();
        size_t a = pos, b = comma;
        pos = comma + 1;
        while (a < b && text[a] == ' ') ++a;
        while (b > a && text[b - 1] == ' ') --b;
        if (a == b) continue;
        const std::string piece = text.substr(a, b - a);
        if (equalsIgnoreCase(piece, "Sequence")) {
            tags.isSequence = true;
            continue;
        }
        for (int i = 0; i < kSoundKindCount; ++i)
            if (equalsIgnoreCase(piece, kSoundKindNames[i])) tags.kind = i;
        for (int i = 0; i < kStyleCount; ++i)
            if (equalsIgnoreCase(piece, kStyleNames[i])) tags.styles |= 1u << i;
        for (int i = 0; i < kSoundsLikeCount; ++i)
            if (equalsIgnoreCase(piece, kSoundsLikeNames[i])) tags.soundsLike = i;
    }
    return tags;
}
