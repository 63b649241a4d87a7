// Step words of the 16-step pattern and the pure helpers of the step sequencer and the
// arpeggiator: step timing with swing, the arpeggiator's nine orders, the held-key hash and
// the Fit Chord choice. The engine methods that use them live in sequencer.cpp and
// arpeggiator.cpp.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace engine {

struct Voice;

// One held key of the mono step sequencer's sorted key list.
struct SequencerKey {
  int32_t voice = 0;
  uint32_t order = 0;
  float pitch = 0.0f;
};

// ---- the step word ------------------------------------------------------------
// bit 0 on, bit 1 tie, bits 8..15 note 40..88 (64 = no transposition), bits 16..23 velocity
// 0..255, every other bit 0.
namespace step {
constexpr uint32_t kOnBit = 1u << 0;
constexpr uint32_t kTieBit = 1u << 1;
constexpr int kNoteShift = 8;
constexpr int kVelocityShift = 16;
constexpr int32_t kNoteMin = 40;
constexpr int32_t kNoteMax = 88;
constexpr int32_t kNoteCentre = 64;
// On, no tie, no transposition, velocity 204 (0.8).
constexpr uint32_t kDefaultWord = 0xCC4001u;

constexpr int32_t clampNote(int32_t note) {
  return note < kNoteMin ? kNoteMin : (note > kNoteMax ? kNoteMax : note);
}
constexpr bool isOn(uint32_t word) { return (word & kOnBit) != 0; }
constexpr bool isTied(uint32_t word) { return (word & kTieBit) != 0; }
// The note byte clamped to 40..88.
constexpr int32_t note(uint32_t word) { return clampNote(int32_t((word >> kNoteShift) & 0xFFu)); }
// Transposition in semitones, -24..+24.
constexpr int32_t semitones(uint32_t word) { return note(word) - kNoteCentre; }
constexpr int32_t velocityByte(uint32_t word) { return int32_t((word >> kVelocityShift) & 0xFFu); }
// Velocity 0..1.
inline float velocity(uint32_t word) { return float(velocityByte(word)) / 255.0f; }

// Builds a word; the note is clamped to 40..88 and the velocity to 0..255.
constexpr uint32_t make(bool on, bool tie, int32_t noteValue, int32_t velocityValue) {
  const uint32_t v = uint32_t(velocityValue < 0 ? 0 : (velocityValue > 255 ? 255 : velocityValue));
  return (on ? kOnBit : 0u) | (tie ? kTieBit : 0u) |
         (uint32_t(clampNote(noteValue)) << kNoteShift) | (v << kVelocityShift);
}
// Keeps only the defined bits and clamps the note: what every writer and reader stores.
constexpr uint32_t sanitize(uint32_t word) {
  return make(isOn(word), isTied(word), int32_t((word >> kNoteShift) & 0xFFu), velocityByte(word));
}
}  // namespace step

// ---- step timing ------------------------------------------------------------------
// Step times within this much of a step boundary count as reached.
constexpr double kStepTolerance = 0.000000001;

// Step counters wrap by this many steps, a multiple of every pattern length 1..16 and even,
// so the step in the pattern and the swing of every step stay as they were.
constexpr int32_t kStepWrap = 1441440 * 1000;

// Adds an increment to a running position as a compensated sum: carry keeps what rounding
// dropped, so a position built from millions of block increments stays on the exact step
// boundaries instead of drifting a block late.
inline void addCompensated(double& sum, double& carry, double increment) {
  const double y = increment - carry;
  const double t = sum + y;
  carry = (t - sum) - y;
  sum = t;
}

// Where a position (in steps since the start) lies in the swung pattern: step n, the time f
// since that step began and the step's swing share s (+swing for even steps, which last
// 1 + swing, -swing for odd steps, which last 1 - swing).
struct StepTime {
  int64_t n;
  double f;
  double s;
};
StepTime splitStepPosition(double position, double swing);

// Steps per frame for a rate choice index (clamped to 0..5), tempo in BPM and sample rate.
double stepsPerFrame(int32_t rateIndex, double tempo, double sampleRate);

// ---- arpeggiator orders ---------------------------------------------------------------
enum ArpOrder : int32_t {
  kArpUp = 0,
  kArpDown = 1,
  kArpUpDown = 2,
  kArpDownUp = 3,
  kArpInward = 4,
  kArpOutward = 5,
  kArpAsPlayed = 6,
  kArpRandom = 7,
  kArpChord = 8,
};

// Length of one cycle of an order over e = keys x octaves positions.
int32_t arpOrderPeriod(int32_t order, int32_t e);
// The position 0..e-1 (key q mod keys in octave q / keys) that cycle position p (0..period-1)
// plays in this order.
int32_t arpOrderIndex(int32_t order, int32_t p, int32_t e);
// The Random order's position: never lastPosition when e >= 2 (lastPosition -1: none yet).
// Draws one or two values from seed.
int32_t arpRandomPosition(uint32_t& seed, int32_t e, int32_t lastPosition);

// FNV-1a 32 over the held key slots, each taken as one 32-bit value.
uint32_t heldKeysHash(const int32_t* slots, int32_t count);


// ---- key walk --------------------------------------------------------------------------
// The index below the walk's current key cur (cur - 1, possibly -1); when cur is -1 (the key
// played last is no longer held), the highest key below the pitch played last, or -1.
int32_t previousKeyIndex(const Voice& v, const SequencerKey* keys, int32_t count, int32_t cur);

// ---- Fit Chord ------------------------------------------------------------------------
// For a transposition t (cents, not a whole number of octaves): the held key (pitches in
// cents, sorted ascending) nearest to lowest + t, each key tried in the octaves around the
// target; near ties go to the side t points to. cents is what the voice adds to that key's
// pitch: the winner's octave shift. With fewer than two keys, or all keys of one pitch class,
// the lowest key plays t itself.
struct FitChoice {
  int32_t index;
  float cents;
};
FitChoice fitChord(const float* pitches, int32_t count, float t);

}  // namespace engine
