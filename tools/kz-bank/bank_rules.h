// The bank's rules: what is given about every row (names, kinds, groups, sequences, letters,
// counts) and what every row must hold (ranges, patterns, waves, recordings, tags).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "library/factory_presets.h"

namespace kzbank {

int32_t kindOfRow(int32_t row);
bool isSequenceRow(int32_t row);
const char* groupOfRow(int32_t row);
// The effect letters given for the row, nullptr when the row has none given.
const char* givenLetters(int32_t row);
// Rows whose sequence runs the arpeggiator: a name with the word "Arp", and Robot Chatter.
bool wantsArpeggiator(int32_t row, const char* name);

inline constexpr int32_t kPatternRows = 200;
inline constexpr int32_t kWaveRows = 80;
inline constexpr int32_t kRecordingRows = 188;
inline constexpr int32_t kEmptyLetterRows = 150;
inline constexpr int32_t kMaxValues = 61;
inline constexpr float kLowestLevel = -7.45f;
inline constexpr float kHighestLevel = 12.0f;

// Traits of the bank check a row may be excused from.
bool isExceptionTrait(const std::string& trait);
std::string exceptionTraitList();

// The plain value a row gives a parameter, or the parameter's default.
float rowPlainValue(const FactoryPresetRow& row, int32_t param);

// Every broken rule of the table, one sentence each (empty when the table holds them all).
// tags has one pair per row 1..count-1.
std::vector<std::string> checkBankRules(const FactoryPresetRow* rows, int32_t count, const FactoryPresetTag* tags);
// The pattern's own rules: 1..16 tokens, offsets -5..24, nothing but a number and suffixes.
std::string checkPattern(const char* pattern);
// The tag text's rules for a row: one to three style words and one sounds-like word.
std::string checkTagText(const char* text, int32_t row);

}  // namespace kzbank
