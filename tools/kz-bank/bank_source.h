// The bank's authoring files: archetypes (named blocks of settings with a line on what makes
// the sound) and presets (a row, its name, an archetype, its own changes, tags and a sentence).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/factory_presets.h"

namespace kzbank {

// Names of the harmonic waves 1..16 as the authoring files write them.
extern const char* const kHarmonicWaveNames[kHarmonicWaveCount];

// One preset row after its archetype chain and its own changes are resolved.
struct AuthoredRow {
    int32_t row = -1;
    std::string name;
    std::string archetype;
    std::string sentence;
    std::string tags;
    std::vector<FactoryValue> values;  // in the order written, archetype first
    std::string pattern;
    int32_t harmonicWave = 0;
    int32_t recording = 0;
    bool hasLetters = false;
    std::string letters;
    bool levelFixed = false;
    float levelDb = 0.0f;
    std::string motion;        // FX & Risers: rise, fall, hit or texture
    std::string exceptTrait;   // a check this row is excused from, and why
    std::string exceptReason;
    std::string where;         // file:line of the preset, for messages
};

struct Archetype {
    std::string name;
    std::string parent;
    std::string sentence;
    std::vector<std::pair<std::string, std::string>> settings;  // key, value as written
    std::string where;
};

struct AuthoredBank {
    std::vector<Archetype> archetypes;
    std::vector<AuthoredRow> rows;  // rows 1..661 in row order once complete
};

// Reads every "*.txt" file of the folder (sorted by name) and resolves the presets.
// Returns "" or the first error as "file:line: message".
std::string readAuthoredBank(const std::string& folder, AuthoredBank& bank);
// The same for texts already read: pairs of (file name, text).
std::string parseAuthoredBank(const std::vector<std::pair<std::string, std::string>>& files, AuthoredBank& bank);

// One "Key=Value" resolved into a parameter setting; "" or why it fails.
std::string resolveSetting(const std::string& key, const std::string& value, FactoryValue& out);

}  // namespace kzbank
