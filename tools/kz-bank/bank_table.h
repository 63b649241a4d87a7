// The bank as table rows built from its authoring files, and the generated C++ texts: the
// library's factory table and the check's notes (sentences, motions, exceptions).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/factory_presets.h"
#include "tools/kz-bank/bank_source.h"

namespace kzbank {

// What the check knows of a row beyond the table: compiled in from the generated notes.
struct BankNote {
    const char* archetype;
    const char* sentence;
    const char* motion;       // FX & Risers: "rise", "fall", "hit" or "texture"; else ""
    const char* exceptTrait;  // "" when none
    const char* exceptReason;
};
extern const BankNote kBankNotes[kFactoryPresetCount];

// Rows 0..661 pointing into their authored rows (which must outlive the table).
struct BuiltBank {
    std::vector<AuthoredRow> authored;  // index = row; row 0 is Init
    std::vector<FactoryPresetRow> rows;
    std::vector<FactoryPresetTag> tags;
};

// Builds the table from a complete authored bank; "" or why it cannot (a missing row, a name
// given elsewhere). Levels come from the authored rows (fixed) or stay 0 until set.
std::string buildBank(const AuthoredBank& bank, BuiltBank& built);
// Re-points the table's rows after authored rows changed (levels set).
void refreshRows(BuiltBank& built);

// Reads the authoring folder into a built bank whose levels are those of the compiled-in
// table (rows found by name) where the row gives none: the table as the generator would
// write it without measuring. "" or the first error.
std::string buildWithCompiledLevels(const std::string& folder, BuiltBank& built);

// The text of library/factory_data.cpp and of the check's notes.
std::string factoryDataText(const BuiltBank& built);
std::string bankNotesText(const BuiltBank& built);

// A float as the shortest text that reads back as the same float ("0.15f", "1270").
std::string floatText(float v);

}  // namespace kzbank
