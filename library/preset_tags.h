// Tags of a preset (its role, styles, the family it sounds like, whether it plays a
// sequence) and their comma-separated text form, kept in preset files and the factory bank.
#pragma once

#include <cstdint>
#include <string>

// A preset's role. Values outside 0..5 mean "no role".
enum SoundKind : int32_t {
    kSoundBass = 0,
    kSoundSynth = 1,
    kSoundLead = 2,
    kSoundPad = 3,
    kSoundPlucks = 4,
    kSoundFx = 5,
};
constexpr int kSoundKindCount = 6;
constexpr int kStyleCount = 16;
constexpr int kSoundsLikeCount = 10;

extern const char* const kSoundKindNames[kSoundKindCount];
extern const char* const kStyleNames[kStyleCount];
extern const char* const kSoundsLikeNames[kSoundsLikeCount];

struct PresetTags {
    int32_t kind = -1;        // SoundKind 0..5; anything else is none
    uint32_t styles = 0;      // bit i: kStyleNames[i]; bits 16..31 never set
    int32_t soundsLike = -1;  // 0..9 into kSoundsLikeNames; anything else is none
    bool isSequence = false;

    bool operator==(const PresetTags&) const = default;
};

// The writer's form: kind, styles in bit order, sounds-like word, "Sequence", joined by ", ".
std::string formatPresetTags(const PresetTags& tags);
// Reads comma-separated words (ASCII case ignored, blanks around a word dropped); words that
// name nothing are ignored; a later kind or sounds-like word replaces an earlier one.
PresetTags parsePresetTags(const std::string& text);
// Same length and same bytes once the ASCII letters A to Z of both are lowered.
bool equalsIgnoreCase(const std::string& text, const char* word);
