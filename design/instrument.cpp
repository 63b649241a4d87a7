// Instrument from a recording, on a private engine: defaults, the type's settings, the
// morph fitted to the recording, its strike and looping, then Polish and the name.
#include "design/instrument.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "design/morph_suggestions.h"
#include "design/plain_values.h"
#include "design/vary_polish.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace pid = engine::pid;

// Turns a synth into one of six instruments by layering writes: a later stage may overwrite what
// an earlier one stored, so the order of the stages is part of the result. The tables, the
// override lists and the final switch share the type number 0..5 as their index. That number is
// not the sound kind that Polish expects: this table translates it, so Pluck (2) becomes kind 4,
// while Pad and Drone both become kind 3. The morph recording may be in use elsewhere, so it is
// read under its lock.
const int32_t kInstrumentKinds[kInstrumentTypeCount] = {0, 1, 4, 2, 3, 3};
const float kInstrumentMorphAmount[kInstrumentTypeCount] = {0.6f, 0.85f, 0.95f, 0.75f, 0.75f, 0.85f};
const char* const kInstrumentWords[kInstrumentTypeCount] = {"Bass", "Keys", "Pluck",
                                                            "Lead", "Pad",  "Drone"};

namespace {

using List = std::vector<InstrumentOverride>;

// Wraps the array so that a function can return it by value and initialise a static constant with
// it.
struct OverrideLists {
  List lists[kInstrumentTypeCount];
};

// Pairs hold a parameter number and a value in plain units, to be written with storePlain and not
// storeNormalized. A parameter missing from a list keeps its reset value unless a later stage
// changes it.
OverrideLists buildOverrideLists() {
  OverrideLists o;
  o.lists[kInstrumentBass] = {
      {71, 3}, {2, 0.1f}, {3, 0.22f}, {4, 0.2f}, {5, 0.7f}, {12, 0.35f}, {16, 4}, {17, 1500},
      {19, 0.3f}, {20, 0.22f}, {24, 260}, {25, 0.15f}, {67, 0.35f}, {27, 2}, {28, 700},
      {29, 0.75f}, {30, 130}, {66, 2}, {15, 30}, {69, 1}, {38, 0.25f}, {37, 0.3f}, {36, 4}};
  o.lists[kInstrumentKeys] = {
      {71, 5}, {2, 0.16f}, {3, 0.5f}, {5, 0.6f}, {17, 6500}, {20, 0.12f}, {67, 0.45f}, {27, 1},
      {28, 1400}, {29, 0.45f}, {30, 260}, {22, 90}, {45, 0.3f}, {128, 1}, {53, 0.16f},
      {51, 1.8f}, {134, 0.5f}};
  o.lists[kInstrumentPluck] = {
      {71, 3}, {2, 0.12f}, {3, 0.45f}, {5, 0.55f}, {17, 5000}, {20, 0.25f}, {24, 160},
      {25, 0}, {67, 0.45f}, {27, 0}, {28, 420}, {29, 0.06f}, {30, 420}, {22, 110},
      {49, 0.18f}, {47, 0.35f}, {53, 0.2f}, {51, 2.2f}, {134, 0.5f}};
  o.lists[kInstrumentLead] = {
      {71, 5}, {2, 0.2f}, {3, 0.6f}, {4, 0.5f}, {17, 9000}, {20, 0.05f}, {67, 0.35f}, {27, 6},
      {29, 0.9f}, {30, 160}, {66, 2}, {15, 45}, {22, 140}, {49, 0.2f}, {53, 0.16f}, {134, 0.5f}};
  o.lists[kInstrumentPad] = {
      {71, 9}, {2, 0.3f}, {3, 0.8f}, {4, 1}, {6, 0}, {7, 1}, {11, 0.25f}, {74, 3}, {75, 0.25f},
      {17, 5500}, {20, 0}, {67, 0.2f}, {27, 420}, {28, 1200}, {29, 0.9f}, {30, 1100},
      {22, 140}, {45, 0.4f}, {128, 5}, {53, 0.32f}, {51, 4}, {134, 0.55f}, {81, 0.35f},
      {146, 4}, {147, 0.2f}, {145, 0.12f}};
  o.lists[kInstrumentDrone] = {
      {1, 1}, {71, 7}, {2, 0.35f}, {4, 1}, {6, 0}, {8, 7}, {11, 0.3f}, {74, 3}, {12, 0.2f},
      {17, 2400}, {18, 0.25f}, {20, 0}, {27, 1600}, {29, 1}, {30, 2800}, {22, 60},
      {42, 0.3f}, {39, 0.07f}, {53, 0.42f}, {51, 8}, {50, 0.9f}, {134, 0.4f}, {146, 23},
      {147, 0.25f}, {145, 0.07f}, {153, 4}, {154, 0.3f}, {152, 0.05f}};
  return o;
}

// The lock covers the whole read because body is a reference into the shared source. Without a
// body the answer is false, and a share of exactly 0.5 also counts as not sustaining.
bool recordingSustains(engine::Synth& synth) {
  std::lock_guard<std::mutex> lock(synth.morphSourceLock);
  const auto& body = synth.morphSource.body;
  return body && body->sustainShare > 0.5f;
}

}  // namespace

const std::vector<InstrumentOverride>& instrumentOverrides(int32_t type) {
  // A function-local static is built once, safely, even when two editors start
  // instrument jobs at the same moment.
  static const OverrideLists kInstrumentOverrides = buildOverrideLists();
  // Static, so the reference returned for an unknown type stays valid after the call.
  static const List kNone;
  if (type < 0 || type >= kInstrumentTypeCount) return kNone;
  return kInstrumentOverrides.lists[type];
}

void writeInstrumentName(engine::Synth& synth, const char* recordingName, const char* word) {
  // Reads at most 40 bytes, so a name without a terminator in that range does no harm.
  size_t length = strnlen(recordingName, 40);
  if (length > 22) {
    // If a three-byte character fills bytes 20 to 22, byte 22 is a continuation, so length steps
    // back to 20 and the whole character is dropped.
    length = 22;
    // The first byte left out must start a character, never continue one.
    while (length > 0 && (static_cast<uint8_t>(recordingName[length]) & 0xC0) == 0x80) --length;
  }
  // Zero-filled, so copying the full field leaves no tail of the former name. The longest result
  // is 22 + 1 + 5 bytes plus the terminator.
  char name[sizeof synth.name] = {};
  std::snprintf(name, sizeof name, "%.*s %s", static_cast<int>(length), recordingName, word);
  std::memcpy(synth.name, name, sizeof name);
}

void buildInstrumentFromRecording(engine::Synth& synth, int32_t type) {
  // No such instrument button: the sound stays as it is.
  if (type < 0 || type >= kInstrumentTypeCount) return;
  // Both values must be read before storeAllDefaults overwrites them.
  const float bendRange = normalizedValue(synth, pid::PitchBendRange);
  const float wheelTarget = normalizedValue(synth, pid::ModWheelTarget);
  const bool sustained = recordingSustains(synth);

  storeAllDefaults(synth);
  storeNormalized(synth, pid::PitchBendRange, bendRange);
  storeNormalized(synth, pid::ModWheelTarget, wheelTarget);
  // Steps, effect order and the envelope link are set apart from the parameter calls, so the
  // previous sound does not linger in them.
  for (auto& step : synth.steps) step.store(engine::kDefaultStepWord);
  const uint8_t order[7] = {0, 1, 2, 3, 4, 6, 5};
  synth.setEffectOrder(order);
  synth.pitchEnvFollowsFilterEnv.store(0);

  for (const InstrumentOverride& o : instrumentOverrides(type)) storePlain(synth, o.param, o.plain);
  // Runs before the switch, so the strike and looping values chosen there win over the
  // suggestions.
  suggestMorphSettings(synth, kInstrumentMorphAmount[type]);

  // These values are normalized, unlike those in the lists. Keys has no case and keeps what the
  // suggestions gave it.
  switch (type) {
    case kInstrumentBass:
      if (!sustained) storeNormalized(synth, pid::AmpSustain, 0.4f);
      break;
    case kInstrumentPluck:
      storeNormalized(synth, pid::MorphStrike, sustained ? 0.6f : 1.0f);
      break;
    case kInstrumentLead:
      if (!sustained) storeNormalized(synth, pid::MorphStrike, 0.45f);
      break;
    case kInstrumentPad:
      storeNormalized(synth, pid::MorphMode, 1.0f);
      storeNormalized(synth, pid::MorphStrike, sustained ? 0.08f : 0.3f);
      storeNormalized(synth, pid::MorphGrain, 0.5f);
      storeNormalized(synth, pid::MorphSpeed, 0.3396053f);
      storeNormalized(synth, pid::MorphSmooth, 0.7510367f);
      break;
    case kInstrumentDrone:
      storeNormalized(synth, pid::MorphMode, 1.0f);
      storeNormalized(synth, pid::MorphStrike, 0.1f);
      storeNormalized(synth, pid::MorphGrain, 0.85f);
      storeNormalized(synth, pid::MorphSpeed, 0.1099155f);
      storeNormalized(synth, pid::MorphSmooth, 0.8470673f);
      break;
    default:
      break;
  }

  // Comes after the last parameter write above, so that it works on the complete sound.
  polishSound(synth, kInstrumentKinds[type], true);

  // One byte more than is copied, so the text ends even when the source name fills its 40 bytes.
  char recordingName[41] = {};
  {
    std::lock_guard<std::mutex> lock(synth.morphSourceLock);
    std::memcpy(recordingName, synth.morphSource.name, 40);
  }
  writeInstrumentName(synth, recordingName, kInstrumentWords[type]);
}
