// The factory bank: 662 built-in sounds as rows of plain parameter values plus the few parts
// of a sound that are not parameters, their tags, and the harmonic single-cycle waves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/params.h"
#include "library/preset_tags.h"

namespace engine {
struct Synth;
}
class PanelImpl;

inline constexpr int kFactoryPresetCount = 662;  // row 0 "Init" and 661 presets
inline constexpr int kHarmonicWaveCount = 17;     // row 0 is no wave
inline constexpr int kHarmonicCount = 16;

// One parameter setting of a row: a parameter 0..183 and its plain value (Percent as a
// fraction, choices as their index, envelope times in ms).
struct FactoryValue {
    int32_t param;
    float value;
};

struct FactoryPresetRow {
    int32_t kind;                 // SoundKind 0..5
    uint8_t playsSequence;        // 1: plays the sequencer or arpeggiator
    const char* name;             // unique in the table
    const FactoryValue* values;   // settings that differ from the defaults
    int64_t valueCount;           // entries in values
    const char* stepPattern;      // "" when none
    int32_t harmonicWave;         // 0 none, 1..16 a kHarmonicWaves row for drawn waves A and B
    int32_t recording;            // 0 keeps the engine's, n: built-in recording n - 1
    float levelDb;                // Master Volume in dB
    const char* effectLetters;    // nullptr or "" keeps the default order
    const char* menuGroup;        // submenu word of the factory menu, nullptr for none
};

// One row's tag text, found by name.
struct FactoryPresetTag {
    const char* name;
    const char* tagText;
};

extern const FactoryPresetRow kFactoryPresets[kFactoryPresetCount];
extern const FactoryPresetTag kFactoryPresetTags[kFactoryPresetCount - 1];
extern const float kHarmonicWaves[kHarmonicWaveCount][kHarmonicCount];

// Effect letters: the position of a letter is its effect id.
inline constexpr const char* kEffectLetters = "DPCERXQ";

// One sequencer step of a pattern.
struct PatternStep {
    bool on = true;
    bool tie = false;
    int32_t offset = 0;  // semitones
    float velocity = 0.8f;
};

// Tokens separated by blanks, one per step, at most 16: "." starts a rest, otherwise a
// signed offset; suffixes "!" velocity 1, "-" velocity 0.5, "~" tie.
void parseStepPattern(const char* text, PatternStep steps[16]);
// The sequencer step word of a pattern step.
uint32_t stepWordFromPattern(const PatternStep& step);
// The effect order of a row's letters (the default order when none map).
void factoryEffectOrder(const char* letters, uint8_t order[7]);

// One cycle of harmonic wave k (1..16), 512 samples, peak normalised to 1.
void renderHarmonicWave(float samples[512], int32_t k);

// Writes the row's steps, effect order, recording, harmonic wave and name into the engine
// (parameters are not touched); returns the previous pitch-envelope-follows-filter flag,
// which is cleared.
bool applyFactoryPreset(engine::Synth& synth, int32_t row);
// The same for a row that is not (or not yet) in the table, as the bank's generator
// builds them.
bool applyFactoryRow(engine::Synth& synth, const FactoryPresetRow& row);
// The row's 185 normalized values: defaults, then the row's settings, then its level as
// Master Volume. Tools and jobs store them directly.
void factoryParameterValues(int32_t row, float values[engine::kParamCount]);
// The same for any row; useValues is false for Init, whose settings are all defaults.
void factoryRowParameterValues(const FactoryPresetRow& row, bool useValues, float values[engine::kParamCount]);
// Sends the row's values that differ from the engine's through the editor's edit bracket,
// parameter by parameter in index order; Mod Wheel Target is never sent.
void applyFactoryParameters(int32_t row, PanelImpl& panel);

// The 662 tags of the rows: the tag text found by name, then the row's kind and sequence
// flag.
std::vector<PresetTags> buildFactoryTagTable();
// The process-wide tag table, built once on first use.
const std::vector<PresetTags>& factoryTagTable();

// The first row 0..661 with exactly this name, -1 when none.
int32_t factoryRowByName(const char* name);
