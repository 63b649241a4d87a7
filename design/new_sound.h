// New sound: a fresh sound of a chosen kind and character assembled from factory
// presets of that kind, varied, scored over up to five candidates, polished and named.
#pragma once

#include <cstdint>

namespace engine {
struct Synth;
}
struct FactoryBankView;
struct SoundMeasure;

constexpr int32_t kNameWordCount = 30;
extern const char* const kNameAdjectives[kNameWordCount];
extern const char* const kNameNouns[kNameWordCount];

// Sets all 185 parameters from factory row `row` (row 0 gives the defaults at 0 dB).
void loadFactoryPreset(int32_t row, engine::Synth& synth);
void loadFactoryPreset(const FactoryBankView& bank, int32_t row, engine::Synth& synth);

// Sets only the parameters of one ParamGroup from factory row `row`.
void loadFactoryGroup(int32_t row, int32_t group, engine::Synth& synth);
void loadFactoryGroup(const FactoryBankView& bank, int32_t row, int32_t group, engine::Synth& synth);

// The effect order of a row's letters: known letters in order (at most seven), repaired
// into a permutation; no known letter gives the default order.
void donorEffectOrder(const char* letters, uint8_t order[7]);

// What a candidate's character adds to its score: a Bright sound whose band 6 lies
// below -18 dB, a Warm or Dark one whose band 6 lies above -16 dB, by the distance.
float characterPenalty(const SoundMeasure& m, int32_t character);

// Replaces the engine's sound; keeps its Pitch Bend Range and Mod Wheel Target. An
// empty list of candidate rows leaves the sound as it is. Returns how many candidates
// were rendered (0 to 5; one whose total is below 0.5 ends the search).
int32_t generateNewSound(engine::Synth& synth, int32_t kind, bool sequence, int32_t character,
                         uint32_t seed);
int32_t generateNewSound(const FactoryBankView& bank, engine::Synth& synth, int32_t kind,
                      bool sequence, int32_t character, uint32_t seed);
