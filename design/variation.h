// The parameter groups a new sound is assembled from, and the random variation and
// character macros that New sound and Vary apply to a sound.
#pragma once

#include <cstdint>

namespace engine {
struct Synth;
}
struct JobRandom;

enum ParamGroup : int32_t {
  kGroupOscillators = 0,
  kGroupFilter = 1,
  kGroupAmpVoice = 2,
  kGroupLfos = 3,
  kGroupEffects = 4,
  kGroupSequencer = 5,
  kGroupMorph = 6,
  kGroupOther = 7,  // Master Volume, Pitch Bend Range, Shape macros, Mod Wheel Target
};

enum SoundCharacter : int32_t {
  kCharacterAny = 0,
  kCharacterWarm = 1,
  kCharacterBright = 2,
  kCharacterDark = 3,
  kCharacterSoft = 4,
  kCharacterPunchy = 5,
  kCharacterDirty = 6,
  kCharacterHuge = 7,
  kCharacterMoving = 8,
  kCharacterOrganic = 9,
};
constexpr int32_t kSoundCharacterCount = 10;
extern const char* const kSoundCharacterNames[kSoundCharacterCount];

// The group of parameter 0..184 (anything else counts as other).
ParamGroup paramGroup(int32_t index);

// Nudges 28 rows of parameters by a random amount each (amount 1 for New sound, 1.5
// for Vary); a row whose condition fails draws nothing.
void varyParameters(engine::Synth& synth, JobRandom& random, float amount);

// Sets the Shape macros of a character, each near its value; Huge also widens the
// oscillators.
void applyCharacter(engine::Synth& synth, int32_t character, JobRandom& random);

// One Shape macro at value + 0.12 x a random -1..1, limited to -1..1.
void setShapeMacro(engine::Synth& synth, JobRandom& random, int32_t param, float value);
