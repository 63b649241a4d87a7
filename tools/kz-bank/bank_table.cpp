// Building the factory table from the authored rows and writing it as C++: the rows with
// their settings by parameter name, the tag pairs, the harmonic waves, and the check's notes.
#include "tools/kz-bank/bank_table.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/params.h"
#include "tools/kz-bank/bank_rules.h"

namespace kzbank {

// Turns resolved preset rows into the factory table and into the text of two C++ sources.
// buildBank places the authored rows by number, then refreshRows fills the table rows and tag
// pairs, which borrow their strings and value arrays from built.authored instead of copying them.
// So the order matters: after an authored row changes, refreshRows has to run before the table is
// read or written out. buildWithCompiledLevels fills in levels by preset name along the way, and
// the two text writers turn names, numbers and strings into C++ literals through the small helpers
// here.
std::string floatText(float v) {
    // Whole values get no suffix because 1270f is not a valid C++ literal: 1270.0 becomes "1270"
    // and converts to float where it is used.
    if (v == std::floor(v) && std::fabs(v) < 1e7f) return std::to_string(static_cast<long long>(v));
    char buf[64];
    // to_chars without a precision gives the shortest text that reads back exactly, and it ignores
    // the locale, so 0.15f is written with a point everywhere.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return std::string(buf, end) + "f";
}

namespace {

// Amplitudes of harmonics 1..16 of the bank's harmonic waves; row 0 is no wave.
const float kRecipes[kHarmonicWaveCount][kHarmonicCount] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0.8f, 0.5f, 0.35f, 0, 0.3f, 0, 0.22f, 0, 0, 0, 0, 0, 0, 0, 0},
    {0.5f, 0.7f, 1, 0.8f, 0.35f, 0.2f, 0.12f, 0.1f, 0.2f, 0.3f, 0.22f, 0.1f, 0.05f, 0, 0, 0},
    {1, 0.1f, 0.6f, 0.05f, 0.5f, 0.05f, 0.35f, 0.05f, 0.22f, 0, 0.12f, 0, 0, 0, 0, 0},
    {1, 0.12f, 0.05f, 0.5f, 0.04f, 0, 0.3f, 0, 0, 0.16f, 0, 0, 0, 0.08f, 0, 0},
    {0.7f, 0.5f, 0.6f, 0.9f, 1, 0.8f, 0.5f, 0.3f, 0.25f, 0.3f, 0.28f, 0.2f, 0.12f, 0.1f, 0.08f, 0.06f},
    {1, 0, 0.06f, 0.35f, 0, 0, 0, 0, 0, 0.1f, 0, 0, 0, 0, 0, 0},
    {1, 0.05f, 0.45f, 0.04f, 0.3f, 0.03f, 0.14f, 0, 0.09f, 0, 0.05f, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0.28f, 0, 0, 0, 0.16f, 0, 0, 0, 0, 0.1f, 0, 0},
    {0.6f, 1, 0.5f, 0.16f, 0.06f, 0.05f, 0.12f, 0.16f, 0.08f, 0.03f, 0, 0, 0, 0, 0, 0},
    {0.8f, 0.2f, 0.9f, 0.1f, 0.3f, 0.7f, 0.1f, 0.6f, 0.2f, 0.5f, 0.1f, 0.5f, 0.3f, 0.2f, 0.4f, 0.3f},
    {1, 0.7f, 0, 0.5f, 0, 0, 0, 0.35f, 0, 0, 0, 0, 0, 0, 0, 0.2f},
    {1, 0.1f, 0.02f, 0.05f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.2f, 0, 0},
    {0.707f, 0.5f, 0.236f, 0, -0.141f, -0.167f, -0.101f, 0, 0.079f, 0.1f, 0.064f, 0, -0.054f, -0.071f, -0.047f, 0},
    {1, 0.9f, 0.75f, 0.55f, 0.4f, 0.28f, 0.2f, 0.14f, 0.1f, 0.07f, 0.05f, 0.03f, 0, 0, 0, 0},
    {0.5f, 0.6f, 0.75f, 1, 0.6f, 0.25f, 0.12f, 0.1f, 0.12f, 0.3f, 0.35f, 0.2f, 0.08f, 0.04f, 0, 0},
    {1, 0, 0.8f, 0, 0.1f, 0.3f, 0, 0, 0.25f, 0, 0, 0.12f, 0, 0, 0, 0},
};

// "Osc 1 Wave" -> "Osc1Wave", "LFO to Pitch" -> "LFOToPitch": the engine's pid names.
std::string pidName(int param) {
    std::string out;
    bool start = true;
    for (const char* p = engine::kParams[param].name; *p; ++p) {
        const char c = *p;
        if (c == ' ') {
            start = true;
            continue;
        }
        // A dropped character does not begin a new word, since start keeps its value; a space is
        // what sets it.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) continue;
        // Raises the first letter of a word and leaves the rest as written, which is why "LFO"
        // stays in capitals while "to" becomes "To".
        out += start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        start = false;
    }
    return out;
}

std::string cString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // The backslash goes in before the character it protects, so a quote in a name does not
        // end the literal early: say "hi" becomes say \"hi\".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A sentence folded into comment lines of at most about 100 characters.
std::string commentLines(const std::string& text) {
    std::string out, line = "//";
    std::stringstream in(text);
    std::string word;
    // Reading word by word turns line breaks in the text into single spaces, so no part of a
    // sentence can land on a line without its comment sign.
    while (in >> word) {
        // Counts the joining space too. A word is never split, so one longer than 97 characters
        // gets a line of its own that runs past 100.
        if (line.size() + 1 + word.size() > 100) {
            out += line + "\n";
            line = "//";
        }
        line += " " + word;
    }
    return out + line + "\n";
}

}  // namespace

std::string buildBank(const AuthoredBank& bank, BuiltBank& built) {
    // Starts from an empty result so nothing of an earlier build remains. After an error the table
    // rows stay empty, because they are filled at the very end.
    built = BuiltBank();
    built.authored.resize(kFactoryPresetCount);
    built.authored[0].row = 0;
    built.authored[0].name = "Init";
    std::vector<bool> have(kFactoryPresetCount, false);
    for (const AuthoredRow& r : bank.rows) {
        // Has to come before the indexing below. It also catches the default row number -1 of a
        // row that never got one.
        if (r.row < 1 || r.row >= kFactoryPresetCount) return r.where + ": row " + std::to_string(r.row) + " is not 1..661";
        built.authored[r.row] = r;
        have[r.row] = true;
    }
    for (int row = 1; row < kFactoryPresetCount; ++row)
        if (!have[row]) return "row " + std::to_string(row) + " is not written in any authoring file";
    // Runs once all authored rows are in place, because the table takes pointers into them.
    refreshRows(built);
    return {};
}

// Rebuilds rows and tags from scratch, so it can be called repeatedly. The pointers lead into
// built.authored: resizing that vector or changing a string or value list there can leave them
// dangling until the next call, and a copied BuiltBank would still point into the original.
void refreshRows(BuiltBank& built) {
    built.rows.assign(kFactoryPresetCount, FactoryPresetRow{});
    built.tags.assign(kFactoryPresetCount - 1, FactoryPresetTag{});
    for (int row = 0; row < kFactoryPresetCount; ++row) {
        const AuthoredRow& a = built.authored[row];
        FactoryPresetRow& r = built.rows[row];
        r.kind = kindOfRow(row);
        r.name = a.name.c_str();
        r.values = a.values.empty() ? nullptr : a.values.data();
        r.valueCount = static_cast<int64_t>(a.values.size());
        r.stepPattern = a.pattern.c_str();
        r.harmonicWave = a.harmonicWave;
        r.recording = a.recording;
        r.levelDb = row == 0 ? 0.0f : a.levelDb;
        // Null means the row says nothing about effect letters, while an empty string means it
        // sets them to none; hasLetters keeps the two apart.
        r.effectLetters = a.hasLetters ? a.letters.c_str() : nullptr;
        r.menuGroup = groupOfRow(row);
        // Works from the row itself, so values and valueCount must already be set above.
        r.playsSequence = row > 0 && rowPlainValue(r, engine::pid::Sequencer) > 0.5f ? 1 : 0;
        // Tags have no entry for Init, so they sit one lower than the rows: row 1 is tags[0] and
        // row 661 is tags[660].
        if (row > 0) built.tags[row - 1] = FactoryPresetTag{r.name, a.tags.c_str()};
    }
}

std::string buildWithCompiledLevels(const std::string& folder, BuiltBank& built) {
    AuthoredBank bank;
    std::string error = readAuthoredBank(folder, bank);
    if (error.empty()) error = buildBank(bank, built);
    if (!error.empty()) return error;
    for (int row = 1; row < kFactoryPresetCount; ++row) {
        AuthoredRow& a = built.authored[row];
        if (a.levelFixed) continue;
        // Looks the preset up by name and not by number, so one that moved to another row keeps
        // its level. A name not found, or one found at row 0, gets 0 dB.
        const int32_t old = factoryRowByName(a.name.c_str());
        a.levelDb = old >= 1 ? kFactoryPresets[old].levelDb : 0.0f;
    }
    // The table still holds the levels from before the loop, so they are copied over again.
    refreshRows(built);
    return {};
}

std::string factoryDataText(const BuiltBank& built) {
    std::ostringstream o;
    o << "// The factory bank's rows and tag texts, written by kz-bank from the authoring files in\n"
         "// library/bank/ (kz-bank generate library/factory_data.cpp); edit those, not this file.\n"
         "#include \"library/factory_presets.h\"\n\n"
         "namespace {\n\nusing namespace engine::pid;\n\n";
    for (int row = 1; row < kFactoryPresetCount; ++row) {
        const AuthoredRow& a = built.authored[row];
        // C++ has no zero-length arrays, so a row without settings gets none here and "nullptr, 0"
        // in the table below. Both places must agree, or the text would name an array that does
        // not exist.
        if (a.values.empty()) continue;
        o << commentLines(a.name + " (" + a.archetype + "): " + a.sentence);
        o << "const FactoryValue kRow" << row << "[] = {\n";
        std::string line = "   ";
        for (const FactoryValue& v : a.values) {
            const std::string item = " {" + pidName(v.param) + ", " + floatText(v.value) + "},";
            // Breaks before an item that would pass 110 columns. The three spaces here and the
            // item's leading space make the four-space indent.
            if (line.size() + item.size() > 110) {
                o << line << "\n";
                line = "   ";
            }
            line += item;
        }
        o << line << "\n};\n\n";
    }
    o << "}  // namespace\n\n"
         "#define KZ_VALUES(array) array, static_cast<int64_t>(sizeof(array) / sizeof(array[0]))\n\n"
         "// kind, plays a sequence, name, values, count, pattern, harmonic wave, recording, level,\n"
         "// effect letters, menu group\n"
         "const FactoryPresetRow kFactoryPresets[kFactoryPresetCount] = {\n";
    for (int row = 0; row < kFactoryPresetCount; ++row) {
        const FactoryPresetRow& r = built.rows[row];
        // The fields are written by position, so their order must match the members of
        // FactoryPresetRow; a member added or moved there needs the same change here.
        o << "    {" << r.kind << ", " << int(r.playsSequence) << ", " << cString(r.name) << ", ";
        if (r.valueCount) o << "KZ_VALUES(kRow" << row << ")";
        else o << "nullptr, 0";
        o << ", " << cString(r.stepPattern) << ", " << r.harmonicWave << ", " << r.recording << ", ";
        char level[32];
        // Levels are rounded to hundredths of a decibel, so -3.456 is written as -3.46f and the
        // compiled table holds the rounded value.
        std::snprintf(level, sizeof level, "%.2ff", static_cast<double>(r.levelDb));
        o << level << ", " << (r.effectLetters ? cString(r.effectLetters) : "nullptr") << ", "
          << (r.menuGroup ? cString(r.menuGroup) : "nullptr") << "},  // " << row << "\n";
    }
    o << "};\n\n#undef KZ_VALUES\n\n"
         "// One pair per row 1..661, in row order.\n"
         "const FactoryPresetTag kFactoryPresetTags[kFactoryPresetCount - 1] = {\n";
    for (const FactoryPresetTag& t : built.tags) o << "    {" << cString(t.name) << ", " << cString(t.tagText) << "},\n";
    o << "};\n\n// Amplitudes of harmonics 1..16; row 0 is no wave.\n"
         "const float kHarmonicWaves[kHarmonicWaveCount][kHarmonicCount] = {\n";
    for (int k = 0; k < kHarmonicWaveCount; ++k) {
        o << "    {";
        for (int h = 0; h < kHarmonicCount; ++h) o << (h ? ", " : "") << floatText(kRecipes[k][h]);
        o << "},\n";
    }
    o << "};\n";
    return o.str();
}

std::string bankNotesText(const BuiltBank& built) {
    std::ostringstream o;
    o << "// What the bank check knows of each row beyond the table: its archetype, its sentence, its\n"
         "// motion and any declared exception. Written by kz-bank generate; edit library/bank/.\n"
         "#include \"tools/kz-bank/bank_table.h\"\n\n"
         "namespace kzbank {\n\n"
         "const BankNote kBankNotes[kFactoryPresetCount] = {\n"
         "    {\"\", \"The plain starting sound.\", \"\", \"\", \"\"},\n";
    // Row 0 is already in the text above, so the loop starts at 1. The order is that of BankNote:
    // archetype, sentence, motion, excused trait, reason.
    for (int row = 1; row < kFactoryPresetCount; ++row) {
        const AuthoredRow& a = built.authored[row];
        o << "    {" << cString(a.archetype) << ", " << cString(a.sentence) << ", " << cString(a.motion) << ", "
          << cString(a.exceptTrait) << ", " << cString(a.exceptReason) << "},  // " << row << "\n";
    }
    o << "};\n\n}  // namespace kzbank\n";
    return o.str();
}

}  // namespace kzbank
