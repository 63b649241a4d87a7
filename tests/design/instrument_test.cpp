// The instrument builder: each type's settings, defaults everywhere else, the steps and
// effect order, the morph's looping and strike, what is kept, and the name.
#include "design/instrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "design/plain_values.h"
#include "engine/fx/fx_rack.h"
#include "engine/morph/morph.h"
#include "engine/params.h"
#include "engine/synth.h"

namespace pid = engine::pid;

namespace {

std::unique_ptr<engine::Synth> withRecording(const char* name) {
  auto synth = std::make_unique<engine::Synth>();
  synth->setMorphSource(engine::builtInRecording(engine::builtInRecordingRow(name)));
  return synth;
}

// A recording of our own without a body model, under the given name.
std::unique_ptr<engine::Synth> withBodilessRecording(const char* name) {
  // The source gets a name and 20 frames of 24 equal tone values and nothing else, so the builder
  // finds no body model to judge the sustain from.
  auto synth = std::make_unique<engine::Synth>();
  engine::MorphSource source;
  std::strncpy(source.name, name, sizeof source.name - 1);
  source.frameCount = 20;
  source.tone.assign(20 * 24, 200);
  synth->setMorphSource(source);
  return synth;
}

// Set later by the morph suggestions, the type's adjustments or Polish.
bool setAfterTheOverrides(int32_t i) {
  return (i >= pid::MorphMode && i <= pid::MorphSmooth) || (i >= pid::MorphBody && i <= pid::MorphGrain) ||
         (i >= pid::EQ && i <= pid::EQHighCut) || i == pid::MasterVolume || i == pid::MonoLows;
}

}  // namespace

TEST(InstrumentOverrides, HaveTheirListedLengths) {
  // Indexed by type number, so the lengths must stand in the order of the instrument type
  // constants.
  const size_t lengths[kInstrumentTypeCount] = {23, 17, 19, 16, 26, 28};
  for (int32_t t = 0; t < kInstrumentTypeCount; ++t) {
    EXPECT_EQ(instrumentOverrides(t).size(), lengths[t]) << t;
    // A parameter listed twice makes insert() report false: the second entry would silently
    // override the first.
    std::set<int32_t> seen;
    for (const InstrumentOverride& o : instrumentOverrides(t)) EXPECT_TRUE(seen.insert(o.param).second) << t;
  }
}

TEST(BuildInstrument, EachTypeReadsBackItsSettingsAndDefaultsElsewhere) {
  for (int32_t type = 0; type < kInstrumentTypeCount; ++type) {
    auto synth = withRecording("Grand Piano");  // decays: not sustained
    // Every parameter starts from the same unusual value, so one that the builder forgets to reset
    // shows up as a difference from its default.
    for (int32_t i = 0; i < engine::kParamCount; ++i) storeNormalized(*synth, i, 0.37f);  // a strange sound
    buildInstrumentFromRecording(*synth, type);
    std::set<int32_t> listed;
    for (const InstrumentOverride& o : instrumentOverrides(type)) {
      listed.insert(o.param);
      // MonoLows is in the skipped group, yet a type that lists it must still read back the listed
      // value. Only where it is unlisted does the second loop pass over it.
      if (setAfterTheOverrides(o.param) && o.param != pid::MonoLows) continue;
      float expected = o.plain;
      if (type == kInstrumentBass && o.param == pid::AmpSustain) expected = 0.4f;  // not sustained
      // One thousandth of the value, but at least 0.001: an expected 2000 may be off by 2, an
      // expected 0.4 by 0.001. Plain values are stored normalized, so the way back is not exact.
      const float tolerance = std::max(1e-3f, std::fabs(expected) * 1e-3f);
      EXPECT_NEAR(plainValue(*synth, o.param), expected, tolerance)
          << kInstrumentWords[type] << " " << engine::kParams[o.param].name;
    }
    // What no list mentions must equal the default exactly. The bend range and wheel target are
    // left out because a build keeps what was set before it.
    for (int32_t i = 0; i < engine::kParamCount; ++i) {
      if (listed.count(i) || setAfterTheOverrides(i) || i == pid::PitchBendRange || i == pid::ModWheelTarget)
        continue;
      EXPECT_EQ(normalizedValue(*synth, i), engine::defaultNormalized(i))
          << kInstrumentWords[type] << " " << engine::kParams[i].name;
    }
    for (const auto& step : synth->steps) EXPECT_EQ(step.load(), 0x00CC4001u);
    // The mask drops the top four bits, leaving seven 4-bit places. Read from the lowest, they
    // hold 0, 1, 2, 3, 4, 6, 5, so effect 6 comes before effect 5.
    EXPECT_EQ(synth->fx.order.load() & 0x0FFFFFFFu, 0x05643210u);
    EXPECT_EQ(synth->pitchEnvFollowsFilterEnv.load(), 0);
    // EQ was passed over by both loops above, so its final state is checked here for every type.
    EXPECT_EQ(normalizedValue(*synth, pid::EQ), 1.0f);
  }
}

// One build per recording and type, shared by the checks below.
const engine::Synth& built(const char* recording, int32_t type) {
  static std::map<std::pair<std::string, int32_t>, std::unique_ptr<engine::Synth>> cache;
  auto& slot = cache[{recording ? recording : "", type}];
  if (!slot) {
    slot = recording ? withRecording(recording) : withBodilessRecording("Take");
    buildInstrumentFromRecording(*slot, type);
  }
  return *slot;
}

TEST(BuildInstrument, PadAndDroneAlwaysLoopTheRecording) {
  for (const char* recording : {"Grand Piano", "Violins"}) {
    // One recording decays and the other sustains, so the looping must come from the type and not
    // from the suggestion.
    for (int32_t type : {kInstrumentPad, kInstrumentDrone})
      EXPECT_EQ(normalizedValue(built(recording, type), pid::MorphMode), 1.0f) << recording << " " << type;
  }
  // The others keep the suggestion: a decaying recording is played as a stab, a
  // sustained one looped.
  EXPECT_EQ(normalizedValue(built("Grand Piano", kInstrumentPluck), pid::MorphMode), 0.5f);
  EXPECT_EQ(normalizedValue(built("Violins", kInstrumentPluck), pid::MorphMode), 1.0f);
}

TEST(BuildInstrument, StrikeAndSustainFollowWhetherTheRecordingSustains) {
  struct Case {
    const char* recording;  // nullptr: a recording without a body model
    int32_t type;
    int32_t param;
    float normalized;
  };
  // The rows without a body model expect the same values as the decaying piano: 1.0 for the
  // pluck's strike and 0.4 for the bass's sustain. A missing model therefore counts as not
  // sustained.
  const Case cases[] = {
      {"Violins", kInstrumentPluck, pid::MorphStrike, 0.6f},
      {"Grand Piano", kInstrumentPluck, pid::MorphStrike, 1.0f},
      {nullptr, kInstrumentPluck, pid::MorphStrike, 1.0f},
      {"Grand Piano", kInstrumentLead, pid::MorphStrike, 0.45f},
      {"Violins", kInstrumentLead, pid::MorphStrike, 0.25f},  // the suggestion's strike
      {"Grand Piano", kInstrumentBass, pid::AmpSustain, 0.4f},
      {nullptr, kInstrumentBass, pid::AmpSustain, 0.4f},
      {"Violins", kInstrumentBass, pid::AmpSustain, 0.75f},
      {"Violins", kInstrumentPad, pid::MorphStrike, 0.08f},
      {"Grand Piano", kInstrumentPad, pid::MorphStrike, 0.3f},
      {"Grand Piano", kInstrumentPad, pid::MorphGrain, 0.5f},
      {"Grand Piano", kInstrumentPad, pid::MorphSpeed, 0.3396053f},
      {"Grand Piano", kInstrumentPad, pid::MorphSmooth, 0.7510367f},
      {"Violins", kInstrumentDrone, pid::MorphStrike, 0.1f},
      {"Violins", kInstrumentDrone, pid::MorphGrain, 0.85f},
      {"Violins", kInstrumentDrone, pid::MorphSpeed, 0.1099155f},
      {"Violins", kInstrumentDrone, pid::MorphSmooth, 0.8470673f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(normalizedValue(built(c.recording, c.type), c.param), c.normalized, 1e-6f)
        << (c.recording ? c.recording : "no body") << " " << kInstrumentWords[c.type] << " "
        << engine::kParams[c.param].name;
  }
}

TEST(BuildInstrument, KeepsTheRecordingWavesBendRangeAndWheelTarget) {
  auto synth = withRecording("Temple Gong");
  // All of this is set before the build, since the test is about what survives it.
  storePlain(*synth, pid::PitchBendRange, 12.0f);
  storePlain(*synth, pid::ModWheelTarget, 1.0f);  // Vibrato
  float wave[512];
  // Half a cycle up and half down; sample 10 lies in the first half, so it must still read 0.5
  // after the build.
  for (int i = 0; i < 512; ++i) wave[i] = (i < 256) ? 0.5f : -0.5f;
  synth->drawnWaves[2].set(wave);
  buildInstrumentFromRecording(*synth, kInstrumentLead);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::PitchBendRange), 12.0f);
  EXPECT_FLOAT_EQ(plainValue(*synth, pid::ModWheelTarget), 1.0f);
  EXPECT_STREQ(synth->morphSource.name, "Temple Gong");
  EXPECT_TRUE(synth->drawnWaves[2].on.load());
  EXPECT_EQ(synth->drawnWaves[2].samples[10], 0.5f);
  EXPECT_STREQ(synth->name, "Temple Gong Lead");
}

TEST(BuildInstrument, NamesTheSoundAfterTheRecording) {
  auto synth = withRecording("Grand Piano");
  buildInstrumentFromRecording(*synth, kInstrumentKeys);
  EXPECT_STREQ(synth->name, "Grand Piano Keys");

  // The 22-byte limit cuts the final "s"; the type word is added after the cut and is not
  // shortened.
  auto longName = withBodilessRecording("Twenty Three Byte Takes");  // 23 bytes
  buildInstrumentFromRecording(*longName, kInstrumentDrone);
  EXPECT_STREQ(longName->name, "Twenty Three Byte Take Drone");
}

// The limit counts bytes, not letters. Seven of the three-byte characters take 21 bytes and an
// eighth would end at 24, so the name stops at seven, one byte short of the limit.
TEST(WriteInstrumentName, CutsAtMost22BytesAtACharacterBoundary) {
  struct Case {
    const char* recording;
    const char* name;
  };
  const Case cases[] = {
      {"Grand Piano", "Grand Piano Keys"},
      {"ABCDEFGHIJKLMNOPQRSTUV", "ABCDEFGHIJKLMNOPQRSTUV Keys"},      // exactly 22
      {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUV Keys"},     // 23: one byte cut
      {"Kleiner Flügel am Fenster", "Kleiner Flügel am Fen Keys"},    // a two-byte letter kept whole
      {"ABCDEFGHIJKLMNOPQRSTUé", "ABCDEFGHIJKLMNOPQRSTU Keys"},        // é would be split at 22
      {"ABCDEFGHIJKLMNOPQRSTé!", "ABCDEFGHIJKLMNOPQRSTé Keys"},        // é ends at byte 22
      {"ABCDEFGHIJKLMNOPQRST€", "ABCDEFGHIJKLMNOPQRST Keys"},         // € (three bytes) would be split
      {"ABCDEFGHIJKLMNOPQRS€€", "ABCDEFGHIJKLMNOPQRS€ Keys"},         // the first € ends at byte 22
      {"音の鳴る古い木の箱です", "音の鳴る古い木 Keys"},                // 3-byte characters
      {"", " Keys"},
  };
  for (const Case& c : cases) {
    auto synth = std::make_unique<engine::Synth>();
    // The buffer starts without any zero byte, so a terminator the writer leaves out cannot go
    // unnoticed. The check of byte 31 also demands that the end of the buffer is cleared after
    // short names.
    std::memset(synth->name, 'x', sizeof synth->name);
    writeInstrumentName(*synth, c.recording, "Keys");
    EXPECT_STREQ(synth->name, c.name) << c.recording;
    EXPECT_EQ(synth->name[31], '\0');
  }
}

TEST(BuildInstrument, AnUnknownTypeChangesNothing) {
  // One below the first type, one past the last, and one far outside.
  for (int32_t type : {-1, 6, 1000}) {
    auto synth = withRecording("Violins");
    // Moves the synth away from its starting state, so a build that reset it to defaults before
    // rejecting the type would show in the comparison of the saved bytes.
    storePlain(*synth, pid::Osc1Voices, 12.0f);
    const std::vector<uint8_t> before = engine::Synth::writeState(*synth);
    buildInstrumentFromRecording(*synth, type);
    EXPECT_EQ(engine::Synth::writeState(*synth), before) << type;
    EXPECT_TRUE(instrumentOverrides(type).empty()) << type;
  }
}

// Eight threads ask for six types, so types 0 and 1 are requested twice, by threads 0 and 6 and by
// threads 1 and 7.
TEST(InstrumentOverridesStress, ManyJobsBuildTheListsOnceAndAlike) {
  std::vector<std::thread> threads;
  // Sized before the threads start: each writes only its own element, so no lock is needed, and
  // the elements are read after every join.
  std::vector<const std::vector<InstrumentOverride>*> seen(8);
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&seen, t] { seen[t] = &instrumentOverrides(t % kInstrumentTypeCount); });
  for (auto& th : threads) th.join();
  // Comparing addresses, not contents, shows that each thread was given the one shared list and
  // not a copy built alongside it.
  for (int t = 0; t < 8; ++t) EXPECT_EQ(seen[t], &instrumentOverrides(t % kInstrumentTypeCount));
}
