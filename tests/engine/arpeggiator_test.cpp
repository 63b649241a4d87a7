// The arpeggiator played through the engine: orders, octaves, repeats, rests, ties, gate,
// swing, Arp Hold, the hand-over to the sequencer, and sample-exact step timing for any host
// buffer size.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/sequencer.h"
#include "tests/engine/voice_trace.h"

using namespace engine;
using kztest::join;
using kztest::midiCents;
using kztest::VoiceTrace;

namespace {

constexpr int64_t kStep = 6000;  // frames per 1/16 step at 120 BPM and 48 kHz

constexpr int C4 = 60, D4 = 62, E4 = 64, G4 = 67, B4 = 71;

// An engine with the arpeggiator on, a light patch and a short release, so that finished
// notes free their slots quickly.
void arpPatch(VoiceTrace& t) {
  t.set("Osc 1 Voices", 1);
  t.set("Amp Attack", 0.0f);
  t.set("Amp Release", 1.0f);
  t.set("Sequencer", 1);
  t.set("Sequencer Mode", 1);
  t.set("Sequencer Rate", 3);  // 1/16
}

struct OrderCase {
  const char* name;
  int order;
  int octaves;
  int repeat;
  std::vector<int> keys;  // pressed in this order, into slots 0, 1, ...
  int steps;
  const char* expected;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

const OrderCase kOrders[] = {
    {"UpOneKeyTwoOctaves", kArpUp, 2, 1, {C4}, 4, "C4 C5 C4 C5"},
    {"UpTwoOctaves", kArpUp, 2, 1, {C4, E4, G4}, 7, "C4 E4 G4 C5 E5 G5 C4"},
    {"DownTwoOctaves", kArpDown, 2, 1, {C4, E4, G4}, 7, "G5 E5 C5 G4 E4 C4 G5"},
    {"UpAndDown", kArpUpDown, 1, 1, {C4, E4, G4}, 8, "C4 E4 G4 E4 C4 E4 G4 E4"},
    {"DownAndUp", kArpDownUp, 1, 1, {C4, E4, G4}, 8, "G4 E4 C4 E4 G4 E4 C4 E4"},
    {"UpAndDownOneKeyThreeOctaves", kArpUpDown, 3, 1, {C4}, 6, "C4 C5 C6 C5 C4 C5"},
    {"Inward", kArpInward, 1, 1, {C4, E4, G4, B4}, 5, "C4 B4 E4 G4 C4"},
    {"Outward", kArpOutward, 1, 1, {C4, E4, G4, B4}, 5, "G4 E4 B4 C4 G4"},
    {"AsPlayed", kArpAsPlayed, 1, 1, {G4, C4, E4}, 4, "G4 C4 E4 G4"},
    {"SortedWhateverTheArrival", kArpUp, 1, 1, {G4, C4, E4}, 4, "C4 E4 G4 C4"},
    {"RepeatTwo", kArpUp, 1, 2, {C4, E4, G4}, 7, "C4 C4 E4 E4 G4 G4 C4"},
    {"RepeatThreeTwoOctaves", kArpUp, 2, 3, {C4}, 7, "C4 C4 C4 C5 C5 C5 C4"},
    {"Chord", kArpChord, 1, 1, {C4, E4, G4}, 2, "C4 E4 G4 C4 E4 G4"},
    {"ChordRepeatTwoOctavesTwo", kArpChord, 2, 2, {C4, E4, G4}, 5,
     "C4 E4 G4 C4 E4 G4 C5 E5 G5 C5 E5 G5 C4 E4 G4"},
};

class ArpOrders : public testing::TestWithParam<OrderCase> {};

TEST_P(ArpOrders, PlayTheHeldKeysInOrder) {
  const OrderCase& c = GetParam();
  VoiceTrace t;
  arpPatch(t);
  t.set("Arp Order", float(c.order));
  t.set("Arp Octaves", float(c.octaves));
  t.set("Arp Repeat", float(c.repeat));
  for (size_t i = 0; i < c.keys.size(); ++i) t.noteOn(int(i), c.keys[i]);
  t.render(int64_t(c.steps) * kStep - kStep / 2, 64);
  EXPECT_EQ(join(t.notesStarted()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ArpOrders, testing::ValuesIn(kOrders),
                         [](const testing::TestParamInfo<OrderCase>& info) { return info.param.name; });

TEST(Arpeggiator, KeysAreHoldersAndNotesSoundInTheirKeysSlots) {
  VoiceTrace t;
  arpPatch(t);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  // Before the first chunk the keys only hold.
  for (int s = 0; s < 2; ++s) {
    EXPECT_TRUE(t.synth->voices[s].active);
    EXPECT_TRUE(t.synth->voices[s].holder);
  }
  t.render(kStep / 2, 64);
  const kztest::CallTrace& c = t.last();
  EXPECT_TRUE(c.slots[0].sounding());
  EXPECT_EQ(kztest::noteName(c.slots[0].pitch), "C4");
  EXPECT_TRUE(c.slots[1].holder);
  EXPECT_EQ(t.synth->arpPlayingCount, 1);
  EXPECT_EQ(t.synth->arpPlaying[0], 0);
}

TEST(Arpeggiator, RandomNeverPlaysTheSameNoteTwiceInARow) {
  VoiceTrace t;
  arpPatch(t);
  // 1/32 at 480 BPM: 750 frames a step.
  t.synth->tempo.store(480.0);
  t.set("Sequencer Rate", 5);
  t.set("Arp Order", float(kArpRandom));
  t.set("Arp Octaves", 2);
  t.set("Sequencer Gate", 50);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  t.render(200 * 750, 64);
  const std::vector<std::string> notes = t.notesStarted();
  ASSERT_GE(notes.size(), 190u);
  for (size_t i = 1; i < notes.size(); ++i) EXPECT_NE(notes[i], notes[i - 1]) << "note " << i;
  for (const char* n : {"C4", "E4", "G4", "C5", "E5", "G5"})
    EXPECT_NE(std::find(notes.begin(), notes.end(), n), notes.end()) << n;
}

TEST(Arpeggiator, ARestReleasesAndTheOrderContinuesAfterIt) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Sequencer Length", 4);
  t.setSteps({step::make(true, false, 64, 204), step::make(false, false, 64, 204),
              step::make(true, false, 64, 204), step::make(true, false, 64, 204)});
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  t.render(5 * kStep - kStep / 2, 64);
  EXPECT_EQ(join(t.notesStarted()), "C4 E4 G4 C4");
  EXPECT_EQ(t.gatedAt(kStep + kStep / 4 + 12), "-");  // inside the rest: nothing gated
}

TEST(Arpeggiator, TiedNextStepKeepsTheNoteAndSlidesWithoutANewAttack) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Sequencer Length", 2);
  t.setSteps({step::make(true, false, 64, 204), step::make(true, true, 64, 204)});
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.render(kStep + 64, 64);
  // Past its 60 % gate the first note still sounds: the next step is tied into it.
  EXPECT_EQ(t.gatedAt(kStep - 64), "C4");
  // The tied step moved the sound to E's slot: no new attack, the pitch slides.
  const Voice& e = t.synth->voices[1];
  EXPECT_TRUE(e.active && !e.holder && !e.released);
  EXPECT_EQ(e.ampStage, int32_t(kStageDecay));
  EXPECT_TRUE(e.slideOn);
  // 64 frames into the 22 ms slide from C up to E: still most of the 400 cents below.
  EXPECT_GT(e.slideOffset, -400.5f);
  EXPECT_LT(e.slideOffset, -300.0f);
  EXPECT_EQ(e.glideOffset, 0.0f);
  EXPECT_TRUE(t.synth->voices[0].holder);
  EXPECT_EQ(t.gatedAt(kStep + 64), "E4");
}

TEST(Arpeggiator, FullGateHoldsEachNoteUntilTheNextStep) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Sequencer Gate", 100);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.render(2 * kStep + kStep / 2, 64);
  EXPECT_EQ(t.gatedAt(kStep - 64), "C4");
  EXPECT_EQ(t.gatedAt(2 * kStep - 64), "E4");
  EXPECT_LT(t.synth->arpGateEnd, 0.0);
}

TEST(Arpeggiator, TiedStepInMonoGlidesToTheNewKey) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Voice Mode", 1);
  t.set("Sequencer Length", 2);
  t.setSteps({step::make(true, false, 64, 204), step::make(true, true, 64, 204)});
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.render(kStep + 64, 64);
  const Voice& e = t.synth->voices[1];
  EXPECT_TRUE(e.active && !e.holder);
  EXPECT_TRUE(e.slideOn);
  EXPECT_NE(e.ampStage, int32_t(kStageRelease));
  EXPECT_FALSE(t.synth->voices[0].active && !t.synth->voices[0].holder);
}

TEST(Arpeggiator, TiedChordKeepsEveryNoteInItsSlot) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Arp Order", float(kArpChord));
  t.set("Sequencer Length", 2);
  t.setSteps({step::make(true, false, 64, 204), step::make(true, true, 66, 204)});
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  t.render(kStep + kStep / 2, 64);
  // The tied step transposes the whole chord by two semitones, each note sliding in place.
  EXPECT_EQ(t.gatedAt(kStep + kStep / 2), "D4 F#4 A4");
  for (int s = 0; s < 3; ++s) EXPECT_TRUE(t.synth->voices[s].slideOn) << s;
}

TEST(Arpeggiator, NoteThatDiedAwayIsStillPlayedAtItsNextTurn) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Sequencer Gate", 5);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.render(kStep - 64, 64);
  // C's note was gated off after 300 frames and has died away: its slot holds the key again.
  EXPECT_TRUE(t.synth->voices[0].active);
  EXPECT_TRUE(t.synth->voices[0].holder);
  t.render(2 * kStep, 64);
  EXPECT_EQ(join(t.notesStarted()), "C4 E4 C4");
}

TEST(Arpeggiator, AVeryLongRunKeepsItsPlaceInThePattern) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Sequencer Length", 3);
  t.setSteps({step::make(true, false, 65, 204), step::make(true, false, 66, 204),
              step::make(true, false, 67, 204)});
  t.noteOn(0, C4);
  t.render(kStep / 2, 64);
  // Months later: the step before the counters wrap.
  Synth& s = *t.synth;
  s.arpStepCount = kStepWrap - 1;
  s.arpClock = double(kStepWrap) - 0.5;
  s.arpGateEnd = -1.0;
  t.render(kStep, 64);
  EXPECT_EQ(s.arpStepCount, 0);
  EXPECT_LT(s.arpClock, 1.0);
  // Step kStepWrap of the pattern: index kStepWrap mod 3.
  EXPECT_EQ(kztest::noteName(midiCents(C4) + 100.0f * float(1 + kStepWrap % 3)), t.gatedAt(t.frame()));
}

TEST(Arpeggiator, EachNoteRestartsTheMorphPlaybackUnlessItLoops) {
  for (const char* mode : {"Off", "Stab", "Loop"}) {
    VoiceTrace t;
    arpPatch(t);
    t.set("Morph Mode", mode[0] == 'O' ? 0.0f : (mode[0] == 'S' ? 1.0f : 2.0f));
    t.noteOn(0, C4);
    t.noteOn(1, E4);
    t.render(kStep - 64, 64);
    t.synth->morphShaper.position = 123.0;
    t.synth->morphShaper.retrigger = 0;
    t.render(128, 64);  // step 1 starts E
    if (mode[0] == 'L') {
      EXPECT_GE(t.synth->morphShaper.position, 123.0) << mode;
    } else {
      EXPECT_LT(t.synth->morphShaper.position, 123.0) << mode;
    }
  }
}

TEST(Arpeggiator, AddedKeyContinuesAfterTheLastNote) {
  VoiceTrace t;
  arpPatch(t);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  t.render(kStep + kStep / 2, 64);  // C, E
  t.noteOn(3, B4);
  t.render(3 * kStep, 64);
  EXPECT_EQ(join(t.notesStarted()), "C4 E4 G4 B4 C4");
}

TEST(Arpeggiator, ReleasedKeyLeavesThePattern) {
  VoiceTrace t;
  arpPatch(t);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  t.render(kStep / 2, 64);  // C
  t.noteOff(1);
  t.render(2 * kStep, 64);
  EXPECT_EQ(join(t.notesStarted()), "C4 G4 C4");
  EXPECT_FALSE(t.synth->voices[1].active && t.synth->voices[1].holder);
}

TEST(Arpeggiator, AllKeysUpPausesAndTheNextKeyRestartsAtStepZero) {
  VoiceTrace t;
  arpPatch(t);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.render(kStep + kStep / 2, 64);
  t.noteOff(0);
  t.noteOff(1);
  t.render(2 * kStep + 1000, 64);
  EXPECT_EQ(t.synth->arpReady, 0);
  const int64_t pressed = t.frame();
  t.noteOn(2, G4);
  t.render(64, 64);
  EXPECT_EQ(t.synth->arpStepCount, 0);
  EXPECT_EQ(t.gatedAt(pressed + 64), "G4");
}

TEST(Arpeggiator, ArpHoldLatchesUntilANewChord) {
  VoiceTrace t;
  arpPatch(t);
  t.set("Arp Hold", 1);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  t.render(kStep / 2, 64);
  for (int s = 0; s < 3; ++s) t.noteOff(s);
  t.render(3 * kStep, 64);  // E G C with no key down
  EXPECT_EQ(join(t.notesStarted()), "C4 E4 G4 C4");
  // A new key replaces the latched set.
  t.noteOn(3, D4);
  t.render(2 * kStep, 64);
  EXPECT_EQ(join(t.notesStarted()), "C4 E4 G4 C4 D4 D4");
  for (int s = 0; s < 3; ++s) EXPECT_EQ(t.synth->arpKey[s], 0) << s;
  // Switching Arp Hold off lets go of a key already up.
  t.noteOff(3);
  t.set("Arp Hold", 0);
  t.render(2 * kStep, 64);
  EXPECT_EQ(t.synth->arpKey[3], 0);
  EXPECT_EQ(join(t.notesStarted()), "C4 E4 G4 C4 D4 D4");
}

// Arp Hold is a switch: on above one half. At exactly one half it is off for every test, so
// released keys leave and a new key does not join a set that stayed latched.
TEST(Arpeggiator, ArpHoldAtOneHalfIsOffThroughout) {
  VoiceTrace t;
  arpPatch(t);
  t.setNormalized("Arp Hold", 0.5f);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.render(kStep / 2, 64);
  t.noteOff(0);
  t.noteOff(1);
  t.render(2 * kStep, 64);
  EXPECT_EQ(t.synth->arpKey[0], 0);
  EXPECT_EQ(t.synth->arpKey[1], 0);
  t.noteOn(2, D4);
  t.render(3 * kStep, 64);
  EXPECT_EQ(join(t.notesStarted()), "C4 D4 D4 D4");
}

struct SwitchCase {
  const char* name;
  int voiceMode;
  float gate;
  float releaseMs;
  int64_t switchAt;      // frame at which Sequencer Mode goes back to Sequence
  const char* sounding;  // what sounds then
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

const SwitchCase kSwitches[] = {
    {"Poly", 0, 100, 1, kStep + kStep / 2, "C4 E4 G4"},
    {"Mono", 1, 100, 1, kStep + kStep / 2, "G4"},
    {"Legato", 2, 100, 1, kStep + kStep / 2, "G4"},
    // E's note is in its release tail at the switch: the held key sounds again.
    {"PolyNoteDyingAway", 0, 60, 500, kStep + 3 * kStep / 4, "C4 E4 G4"},
    {"MonoNoteDyingAway", 1, 60, 500, kStep + 3 * kStep / 4, "G4"},
};

class ArpToSequence : public testing::TestWithParam<SwitchCase> {};

TEST_P(ArpToSequence, HeldKeysBecomePlainNotes) {
  const SwitchCase& c = GetParam();
  VoiceTrace t;
  arpPatch(t);
  t.set("Voice Mode", float(c.voiceMode));
  t.set("Sequencer Gate", c.gate);
  t.set("Amp Release", c.releaseMs);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  t.render(c.switchAt, 64);
  t.set("Sequencer Mode", 0);
  t.set("Sequencer", 0);
  t.render(kStep, 64);
  EXPECT_EQ(t.synth->arpRunning, 0);
  EXPECT_EQ(t.gatedAt(t.frame()), c.sounding);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(t.synth->arpKey[s], 0);
    EXPECT_TRUE(t.synth->voices[s].active) << s;  // sounding, or holding for the mono hand-back
    EXPECT_EQ(t.synth->arpPitchOffset[s], 0.0f);
  }
  // In mono the older keys wait for the hand-back: releasing G plays E.
  if (c.voiceMode != 0) {
    t.noteOff(2);
    t.render(kStep, 64);
    EXPECT_EQ(t.gatedAt(t.frame()), "E4");
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ArpToSequence, testing::ValuesIn(kSwitches),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

// ---- sample-exact timing --------------------------------------------------------------------

struct Event {
  int64_t frame;  // first frame that plays with the event done
  int32_t stepCount;
  bool gated;
};

// Steps and gate ends as the clock computes them, in frames at 48 kHz and 120 BPM, 1/16, from
// the normalized Swing and Gate the engine holds.
std::vector<Event> expectedEvents(const VoiceTrace& t, int steps) {
  const double swing = double(t.synth->params[pid::SequencerSwing].load()) * 60.0 / 100.0;
  const double gate = (5.0 + 95.0 * double(t.synth->params[pid::SequencerGate].load())) / 100.0;
  std::vector<Event> out;
  for (int n = 0; n < steps; ++n) {
    const bool even = n % 2 == 0;
    const double start = n + (even ? 0.0 : swing);
    const double end = start + gate * (even ? 1.0 + swing : 1.0 - swing);
    out.push_back({int64_t(std::ceil(start * kStep - 1e-6)), n, true});
    out.push_back({int64_t(std::ceil(end * kStep - 1e-6)), n, false});
  }
  return out;
}

struct TimingCase {
  const char* name;
  float swingPercent;
  float gatePercent;
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

const TimingCase kTimings[] = {
    {"Straight", 0.0f, 60.0f},
    {"Swing30", 30.0f, 50.0f},
    {"Swing60", 60.0f, 80.0f},
    {"ShortGate", 0.0f, 5.0f},
};

class ArpTiming : public testing::TestWithParam<TimingCase> {};

TEST_P(ArpTiming, EventsLandOnTheirFrameForEveryBufferSize) {
  const TimingCase& c = GetParam();
  const int kSteps = 5;
  const int64_t total = kSteps * kStep + 200;

  // Reference: one frame per call shows every event on its own frame.
  VoiceTrace ref(48000.0, 4);
  arpPatch(ref);
  ref.set("Sequencer Swing", c.swingPercent);
  ref.set("Sequencer Gate", c.gatePercent);
  ref.noteOn(0, C4);
  ref.noteOn(1, G4);
  ref.render(total, 1);
  const std::vector<Event> events = expectedEvents(ref, kSteps);
  if (c.swingPercent == 0.0f) {
    // Straight time: one step every 6,000 frames from frame 0.
    for (int n = 0; n < kSteps; ++n) EXPECT_EQ(events[size_t(2 * n)].frame, n * kStep);
  }
  for (const Event& e : events) {
    if (e.frame + 1 > total) continue;
    // The call that rendered frame e.frame ran the event before it; the one before did not.
    const kztest::CallTrace* before = ref.at(e.frame);
    const kztest::CallTrace* after = ref.at(e.frame + 1);
    ASSERT_NE(after, nullptr);
    int gatedAfter = 0, gatedBefore = 0;
    for (const auto& s : after->slots) gatedAfter += s.gateOpen();
    if (before != nullptr)
      for (const auto& s : before->slots) gatedBefore += s.gateOpen();
    if (e.gated) {
      EXPECT_EQ(after->arpStepCount, e.stepCount) << "step " << e.stepCount << " at " << e.frame;
      if (before != nullptr) {
        EXPECT_EQ(before->arpStepCount, e.stepCount - 1) << e.frame;
      }
      EXPECT_EQ(gatedAfter, 1) << "step " << e.stepCount << " at " << e.frame;
    } else {
      EXPECT_EQ(gatedBefore, 1) << "gate of step " << e.stepCount << " ends at " << e.frame;
      EXPECT_EQ(gatedAfter, 0) << "gate of step " << e.stepCount << " ends at " << e.frame;
    }
  }

  // Every host buffer size ends each call in exactly the state of the reference at that frame.
  for (int buffer : {1, 37, 64, 512, 4096}) {
    VoiceTrace t(48000.0, 4);
    arpPatch(t);
    t.set("Sequencer Swing", c.swingPercent);
    t.set("Sequencer Gate", c.gatePercent);
    t.noteOn(0, C4);
    t.noteOn(1, G4);
    t.render(total, buffer);
    for (const kztest::CallTrace& call : t.calls()) {
      const kztest::CallTrace* r = ref.at(call.endFrame);
      ASSERT_NE(r, nullptr);
      ASSERT_EQ(call.arpStepCount, r->arpStepCount) << "buffer " << buffer << " frame " << call.endFrame;
      for (size_t s = 0; s < call.slots.size(); ++s) {
        const kztest::SlotTrace& a = call.slots[s];
        const kztest::SlotTrace& b = r->slots[s];
        const std::string where = "buffer " + std::to_string(buffer) + " frame " +
                                  std::to_string(call.endFrame) + " slot " + std::to_string(s);
        ASSERT_EQ(a.gateOpen(), b.gateOpen()) << where;
        // How a released note dies away is up to the voice's blocks; its attack and release
        // start on the event's frame, so the envelope matches while it is well above silence.
        const bool aLoud = a.sounding() && a.ampLevel > 0.001;
        const bool bLoud = b.sounding() && b.ampLevel > 0.001;
        if (!aLoud || !bLoud) continue;
        ASSERT_EQ(a.order, b.order) << where;
        ASSERT_EQ(a.released, b.released) << where;
        ASSERT_EQ(a.ampStage, b.ampStage) << where;
        // The envelope runs per sample: a note started or released a frame off would differ.
        ASSERT_NEAR(a.ampLevel, b.ampLevel, 1e-9) << where;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ArpTiming, testing::ValuesIn(kTimings),
                         [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// Far into a run the clock, summed chunk by chunk, still starts every step on its frame, and
// every host buffer size renders the same as one frame per call.
TEST(ArpTiming, StepsStayOnTheirFrameFarIntoARun) {
  constexpr int64_t kFast = 750;  // 1/32 at 480 BPM and 48 kHz
  constexpr int kSteps = 30;
  for (int64_t first : {int64_t(100000), int64_t(1000000)}) {
    auto play = [&](int buffer) {
      auto t = std::make_unique<VoiceTrace>(48000.0, 2);
      arpPatch(*t);
      t->synth->tempo.store(480.0);
      t->set("Sequencer Rate", 5);
      t->noteOn(0, C4);
      t->render(kFast / 2, kFast / 2);
      // Half-way through step `first` - 1: the clock and the gate end moved on together.
      Synth& s = *t->synth;
      s.arpStepCount = int32_t(first) - 1;
      s.arpClock += double(first - 1);
      s.arpGateEnd += double(first - 1);
      t->render(kSteps * kFast, buffer);
      return t;
    };
    const auto ref = play(1);
    for (const kztest::CallTrace& c : ref->calls()) {
      if (c.endFrame <= kFast / 2) continue;
      // Steps `first` + j start at frame kFast / 2 + kFast / 2 + j x kFast.
      const int64_t since = c.endFrame - 1 - kFast;
      const int32_t expected = int32_t(first) - 1 + (since < 0 ? 0 : int32_t(since / kFast) + 1);
      ASSERT_EQ(c.arpStepCount, expected) << "first " << first << " frame " << c.endFrame;
    }
    for (int buffer : {37, 64, 512}) {
      const auto t = play(buffer);
      for (const kztest::CallTrace& call : t->calls()) {
        const kztest::CallTrace* r = ref->at(call.endFrame);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(call.arpStepCount, r->arpStepCount) << "buffer " << buffer << " frame " << call.endFrame;
        ASSERT_EQ(call.slots[0].gateOpen(), r->slots[0].gateOpen()) << "buffer " << buffer << " frame " << call.endFrame;
        const kztest::SlotTrace& a = call.slots[0];
        const kztest::SlotTrace& b = r->slots[0];
        // As above: the envelope is compared while the note is well above silence.
        if (a.sounding() && b.sounding() && a.ampLevel > 0.001 && b.ampLevel > 0.001) {
          ASSERT_NEAR(a.ampLevel, b.ampLevel, 1e-9) << "buffer " << buffer << " frame " << call.endFrame;
        }
      }
    }
  }
}

TEST(ArpTiming, FirstStepAtFrameZeroThenEvery6000Frames) {
  VoiceTrace t(48000.0, 2);
  arpPatch(t);
  t.noteOn(0, C4);
  t.render(1, 1);
  EXPECT_EQ(t.last().arpStepCount, 0);
  EXPECT_TRUE(t.last().slots[0].gateOpen());
  t.render(kStep - 1, 1);
  EXPECT_EQ(t.last().arpStepCount, 0);
  t.render(1, 1);
  EXPECT_EQ(t.last().arpStepCount, 1);
}

}  // namespace
