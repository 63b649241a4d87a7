// The per-voice step sequencer: gate, swing, ties, transposition, length, the mono key walks
// and Fit Chord, on one voice with a hand-made control frame and through the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/sequencer.h"
#include "tests/engine/voice_trace.h"

using namespace engine;
using kztest::join;
using kztest::noteName;
using kztest::VoiceTrace;

namespace {

constexpr int64_t kStep = 6000;  // frames per 1/16 step at 120 BPM and 48 kHz
constexpr int C4 = 60, E4 = 64, G4 = 67;

// ---- one voice, one hand-made frame -----------------------------------------------------------

struct SeqStep {
  bool on = true;
  bool tie = false;
  int semitones = 0;
  float velocity = 0.8f;
};

class OneVoice : public testing::Test {
 protected:
  void SetUp() override {
    frame = std::make_unique<ControlFrame>();
    frame->sampleRate = 48000.0;
    frame->tempo = 120.0;
    frame->plain[pid::Sequencer] = 1.0f;
    frame->plain[pid::SequencerRate] = 3.0f;  // 1/16: 6,000 frames a step
    frame->plain[pid::SequencerLength] = 16.0f;
    frame->plain[pid::SequencerGate] = 50.0f;
    frame->plain[pid::SequencerSwing] = 0.0f;
    for (int i = 0; i < 16; ++i) setStep(i, SeqStep{});
    NoteInfo n;
    n.pitch = 6000.0f;
    voice = Voice{};
    voice.init(n, 1, n.pitch, 0.0f);
    done = 0;
  }

  void setStep(int i, SeqStep s) {
    frame->steps[i].on = s.on;
    frame->steps[i].tie = s.tie;
    frame->steps[i].semitones = s.semitones;
    frame->steps[i].velocity = s.velocity;
  }

  // Advances the voice block by block until `frames` have passed; returns the frame offsets at
  // which a block started a new note (a retrigger) and at which its gate closed.
  struct Run {
    std::vector<int64_t> retriggers;
    std::vector<int64_t> gateOffs;
  };
  Run run(int64_t frames, int block = 16) {
    Run r;
    for (int64_t at = 0; at < frames; at += block) {
      const int32_t before = voice.ampStage;
      voice.stepRetrigger = 0;
      voice.stepSequencer(block, *frame, nullptr, 0);
      if (voice.stepRetrigger) r.retriggers.push_back(done + at);
      if (voice.ampStage == kStageRelease && before != kStageRelease) r.gateOffs.push_back(done + at);
    }
    done += frames;
    return r;
  }

  std::unique_ptr<ControlFrame> frame;
  Voice voice;
  int64_t done = 0;
};

TEST_F(OneVoice, StepsRetriggerEvery6000FramesAndTheGateClosesAtItsShare) {
  const Run r = run(4 * kStep);
  EXPECT_EQ(r.retriggers, (std::vector<int64_t>{0, 6000, 12000, 18000}));
  // 50 %: the first block whose step time is past half the step closes the gate.
  EXPECT_EQ(r.gateOffs, (std::vector<int64_t>{3008, 9008, 15008, 21008}));
}

TEST_F(OneVoice, SwingStretchesEvenStepsAndShortensOddOnes) {
  frame->plain[pid::SequencerSwing] = 60.0f;
  frame->plain[pid::SequencerGate] = 50.0f;  // x 1.6 for even steps, x 0.4 for odd ones
  const Run r = run(4 * kStep);
  // Step 0 lasts 1.6 steps (9,600 frames), step 1 0.4 (2,400).
  EXPECT_EQ(r.retriggers, (std::vector<int64_t>{0, 9600, 12000, 21600}));
  // Gate 50 % of 1.6 steps = 4,800 frames; of 0.4 steps = 1,200 frames after 9,600.
  EXPECT_EQ(r.gateOffs, (std::vector<int64_t>{4816, 10816, 16816, 22816}));
}

TEST_F(OneVoice, LengthIsClampedToOneThroughSixteen) {
  struct Case {
    float length;
    int32_t expectLength;
  };
  for (const Case c : {Case{0.0f, 1}, Case{1.0f, 1}, Case{4.0f, 4}, Case{16.0f, 16}, Case{17.0f, 16}, Case{-3.0f, 1}}) {
    SetUp();
    frame->plain[pid::SequencerLength] = c.length;
    for (int i = 0; i < 16; ++i) setStep(i, SeqStep{true, false, i, 0.8f});
    run(15 * kStep);
    // The last block lies in step 14, pattern index 14 mod length.
    EXPECT_EQ(voice.currentStep, 14) << c.length;
    EXPECT_EQ(voice.slideTarget, float(14 % c.expectLength) * 100.0f) << c.length;
  }
}

TEST_F(OneVoice, TransposesLevelsAndFilterDepthPerStep) {
  setStep(0, SeqStep{true, false, 7, 1.0f});
  setStep(1, SeqStep{true, false, -12, 0.0f});
  run(16);
  EXPECT_EQ(voice.slideTarget, 700.0f);
  EXPECT_FLOAT_EQ(voice.stepLevelTarget, 0.25f + 0.9375f);
  EXPECT_FLOAT_EQ(voice.stepFilterDepth, 1.4f);
  run(kStep);
  EXPECT_EQ(voice.slideTarget, -1200.0f);
  EXPECT_FLOAT_EQ(voice.stepLevelTarget, 0.25f);
  EXPECT_FLOAT_EQ(voice.stepFilterDepth, -0.6f);
}

TEST_F(OneVoice, OffStepReleasesAndTheNextStepRetriggers) {
  setStep(1, SeqStep{false});
  const Run r = run(3 * kStep);
  EXPECT_EQ(r.retriggers, (std::vector<int64_t>{0, 12000}));
  // Step 0's gate closes at 50 %; the off step keeps it closed.
  EXPECT_EQ(r.gateOffs, (std::vector<int64_t>{3008, 15008}));
}

TEST_F(OneVoice, FullGateIntoATiedStepNeverReleasesAndOnlySlides) {
  frame->plain[pid::SequencerGate] = 100.0f;
  setStep(1, SeqStep{true, true, 5, 0.8f});
  const Run r = run(2 * kStep - 16);
  EXPECT_EQ(r.retriggers, (std::vector<int64_t>{0}));
  EXPECT_TRUE(r.gateOffs.empty());
  EXPECT_TRUE(voice.slideOn);
  EXPECT_EQ(voice.slideTarget, 500.0f);
}

TEST_F(OneVoice, TieIntoANextStepKeepsTheGateOpen) {
  setStep(1, SeqStep{true, true, 3, 0.8f});
  const Run r = run(2 * kStep - 16);
  EXPECT_EQ(r.retriggers, (std::vector<int64_t>{0}));
  EXPECT_EQ(r.gateOffs, (std::vector<int64_t>{9008}));  // only the tied step's own gate
}

TEST_F(OneVoice, TiedStepAfterAClosedGateRetriggers) {
  setStep(1, SeqStep{false});
  setStep(2, SeqStep{true, true, 0, 0.8f});
  const Run r = run(3 * kStep);
  EXPECT_EQ(r.retriggers, (std::vector<int64_t>{0, 12000}));
  EXPECT_FALSE(voice.slideOn);
}

TEST_F(OneVoice, AVeryLongRunKeepsItsPlaceInThePattern) {
  frame->plain[pid::SequencerLength] = 3.0f;
  for (int i = 0; i < 3; ++i) setStep(i, SeqStep{true, false, i + 1, 0.8f});
  // Months of steps later: the last step before the counters wrap.
  voice.stepPosition = double(kStepWrap) - 0.5;
  voice.currentStep = kStepWrap - 1;
  run(kStep / 2 + 16);
  EXPECT_LT(voice.stepPosition, 1.0);
  EXPECT_EQ(voice.currentStep, 0);
  EXPECT_EQ(voice.slideTarget, float((kStepWrap % 3) + 1) * 100.0f);  // the pattern goes on
  run(kStep);
  EXPECT_EQ(voice.currentStep, 1);
  EXPECT_EQ(voice.slideTarget, float(((kStepWrap + 1) % 3) + 1) * 100.0f);
}

TEST_F(OneVoice, ATieAcrossTheCounterWrapStillTies) {
  frame->plain[pid::SequencerLength] = 2.0f;
  frame->plain[pid::SequencerGate] = 100.0f;
  // Step kStepWrap (pattern index 0) is tied into from the step before it.
  setStep(0, SeqStep{true, true, 3, 0.8f});
  setStep(1, SeqStep{true, false, 0, 0.8f});
  voice.stepPosition = double(kStepWrap) - 0.5;
  voice.currentStep = kStepWrap - 1;
  const Run r = run(kStep);
  EXPECT_TRUE(r.retriggers.empty());
  EXPECT_TRUE(r.gateOffs.empty());
  EXPECT_TRUE(voice.slideOn);
  EXPECT_EQ(voice.slideTarget, 300.0f);
  EXPECT_EQ(voice.currentStep, 0);
  EXPECT_LT(voice.stepPosition, 1.0);
}

// The position is summed block by block; over a long run, and far into one, every step still
// starts on the block at its frame.
TEST_F(OneVoice, StepsStayOnTheirBlockThroughALongRun) {
  struct Case {
    int64_t firstStep;
    int steps;
  };
  for (const Case c : {Case{0, 1000}, Case{1000000, 200}}) {
    SetUp();
    voice.stepPosition = double(c.firstStep);
    voice.currentStep = int32_t(c.firstStep) - 1;
    const Run r = run(int64_t(c.steps) * kStep);
    ASSERT_EQ(r.retriggers.size(), size_t(c.steps)) << c.firstStep;
    for (size_t k = 0; k < r.retriggers.size(); ++k)
      ASSERT_EQ(r.retriggers[k], int64_t(k) * kStep) << "step " << c.firstStep + int64_t(k);
  }
}

TEST_F(OneVoice, SwitchingOffReopensAClosedGate) {
  run(kStep - 16);  // gate closed after 3,000 frames
  ASSERT_EQ(voice.ampStage, kStageRelease);
  frame->plain[pid::Sequencer] = 0.0f;
  run(16);
  EXPECT_EQ(voice.ampStage, kStageAttack);
  EXPECT_EQ(voice.slideTarget, 0.0f);
  EXPECT_EQ(voice.stepLevelTarget, 1.0f);
  EXPECT_EQ(voice.stepFilterDepth, 1.0f);
  EXPECT_EQ(voice.sequencerWasOn, 0);
}

// ---- through the engine -------------------------------------------------------------------------

void seqPatch(VoiceTrace& t) {
  t.set("Osc 1 Voices", 1);
  t.set("Amp Attack", 0.0f);
  t.set("Amp Release", 1.0f);
  t.set("Sequencer", 1);
  t.set("Sequencer Mode", 0);
  t.set("Sequencer Rate", 3);
}

// The pitch of the sounding voice with an open gate now, "-" when none.
std::string heard(const VoiceTrace& t) {
  std::string here = "-";
  for (const auto& s : t.last().slots)
    if (s.gateOpen()) here = noteName(s.pitch);
  return here;
}

// The pitch of the one sounding voice (its held key plus the step's transposition) at the
// middle of each step.
std::string monoWalk(VoiceTrace& t, int steps) {
  std::string out;
  for (int n = 0; n < steps; ++n) {
    t.render(kStep / 2, 64);
    if (!out.empty()) out += ' ';
    out += heard(t);
    t.render(kStep - kStep / 2, 64);
  }
  return out;
}

struct WalkCase {
  const char* name;
  int keys;  // "Sequencer Keys" choice
  bool fitChord;
  int length;
  std::vector<int> transpose;  // per step, from step 0
  int steps;
  const char* expected;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

const WalkCase kWalks[] = {
    {"UpRestartsEachPattern", 0, false, 4, {0, 0, 0, 0}, 8, "C4 E4 G4 C4 C4 E4 G4 C4"},
    {"UpLongerThanThePattern", 0, false, 2, {0, 0}, 6, "C4 E4 G4 C4 E4 G4"},
    {"Down", 1, false, 3, {0, 0, 0}, 4, "G4 E4 C4 G4"},
    {"UpAndDownBounces", 2, false, 16, {}, 7, "C4 E4 G4 E4 C4 E4 G4"},
    {"AsPlayed", 3, false, 3, {0, 0, 0}, 3, "G4 C4 E4"},
    {"Transposed", 0, false, 3, {12, -12, 2}, 3, "C5 E3 A4"},
    {"FitChordSnapsToTheChord", 0, true, 4, {7, 5, 12, 0}, 4, "G4 E4 C5 E4"},
};

class KeyWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(KeyWalk, MonoVoiceWalksTheHeldKeys) {
  const WalkCase& c = GetParam();
  VoiceTrace t;
  seqPatch(t);
  t.set("Voice Mode", 1);
  t.set("Sequencer Gate", 60);
  t.set("Sequencer Keys", float(c.keys));
  t.set("Sequencer Fit Chord", c.fitChord ? 1.0f : 0.0f);
  t.set("Sequencer Length", float(c.length));
  std::vector<uint32_t> words(16, step::kDefaultWord);
  for (size_t i = 0; i < c.transpose.size(); ++i) words[i] = step::make(true, false, 64 + c.transpose[i], 204);
  t.setSteps(words);
  if (c.keys == 3) {  // arrival order G, C, E
    t.noteOn(0, G4);
    t.noteOn(1, C4);
    t.noteOn(2, E4);
  } else {
    t.noteOn(0, C4);
    t.noteOn(1, E4);
    t.noteOn(2, G4);
  }
  EXPECT_EQ(monoWalk(t, c.steps), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyWalk, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

// A chord played slightly unevenly (the second key 256 frames, about 5 ms, late) starts on its
// lowest key, or its highest for Down; a key added after the first 30 ms waits for the next step.
TEST(KeyWalk, UnevenChordStartsOnItsEndKey) {
  struct Case {
    int keys;
    int first, second;
    int64_t lateBy;
    const char* expected;
  };
  const Case cases[] = {
      {0, C4, E4, 256, "C4 E4 C4"},
      {1, E4, C4, 256, "E4 C4 E4"},
      {2, C4, E4, 256, "C4 E4 C4"},
      {0, G4, C4, 2000, "G4 C4 G4"},
  };
  for (const Case& c : cases) {
    VoiceTrace t;
    seqPatch(t);
    t.set("Voice Mode", 1);
    t.set("Sequencer Keys", float(c.keys));
    t.noteOn(0, c.first);
    t.render(c.lateBy, 64);
    t.noteOn(1, c.second);
    t.render(kStep / 2 - c.lateBy, 64);
    std::string walk = heard(t);
    t.render(kStep / 2, 64);
    walk += " " + monoWalk(t, 2);
    EXPECT_EQ(walk, c.expected) << "keys " << c.keys << " late by " << c.lateBy;
  }
}

TEST(KeyWalkRandom, NeverRepeatsAKeyBackToBack) {
  VoiceTrace t;
  seqPatch(t);
  t.synth->tempo.store(480.0);
  t.set("Sequencer Rate", 5);  // 750 frames a step
  t.set("Voice Mode", 1);
  t.set("Sequencer Keys", 4);
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.noteOn(2, G4);
  std::vector<std::string> keys;
  for (int n = 0; n < 150; ++n) {
    t.render(375, 375);
    for (const auto& s : t.last().slots)
      if (s.gateOpen()) keys.push_back(noteName(s.pitch));
    t.render(375, 375);
  }
  ASSERT_GE(keys.size(), 140u);
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_NE(keys[i], keys[i - 1]) << i;
  for (const char* n : {"C4", "E4", "G4"}) EXPECT_NE(std::find(keys.begin(), keys.end(), n), keys.end());
}

TEST(SequencerEngine, PolyVoicesEachRunThePattern) {
  VoiceTrace t;
  seqPatch(t);
  t.set("Sequencer Length", 2);
  t.setSteps({step::make(true, false, 64, 204), step::make(true, false, 71, 204)});
  t.noteOn(0, C4);
  t.noteOn(1, E4);
  t.render(kStep / 2, 64);
  EXPECT_EQ(t.gatedAt(kStep / 2), "C4 E4");
  t.render(kStep, 64);
  EXPECT_EQ(t.gatedAt(kStep + kStep / 2), "G4 B4");
}

TEST(SequencerEngine, MonoSecondKeyOnlyJoinsTheHeldKeys) {
  VoiceTrace t;
  seqPatch(t);
  t.set("Voice Mode", 1);
  t.noteOn(0, C4);
  t.render(kStep / 2, 64);
  t.noteOn(1, E4);
  EXPECT_TRUE(t.synth->voices[1].holder);
  t.render(kStep, 64);
  EXPECT_EQ(t.gatedAt(kStep + kStep / 2), "E4");
  // C's voice plays on, now on E's key; E's slot only holds the key.
  const kztest::SlotTrace& c = t.last().slots[0];
  EXPECT_TRUE(c.sounding());
  EXPECT_EQ(c.key, 1);
  EXPECT_TRUE(t.last().slots[1].holder);
}

// Step changes land on the first 16-frame block that starts at or after the step time; with
// blocks cut from each host call, that is the step frame itself for buffers of 1 and of
// multiples of 16, and the next block start otherwise.
TEST(SequencerTiming, StepsStartOnTheBlockAtTheirFrameForEveryBufferSize) {
  for (int buffer : {1, 37, 64, 512, 4096}) {
    VoiceTrace t(48000.0, 2);
    seqPatch(t);
    t.noteOn(0, C4);
    const int64_t total = 5 * kStep;
    std::vector<float> l(static_cast<size_t>(buffer)), r(static_cast<size_t>(buffer));
    int64_t frame = 0;
    while (frame < total) {
      const int n = int(std::min<int64_t>(buffer, total - frame));
      t.synth->render(l.data(), r.data(), n);
      // The last block of this call started at the last multiple of 16 from the call's start
      // (the render cuts calls into chunks of 512 and chunks into blocks of 16).
      const int64_t callStart = frame;
      int64_t lastBlock = callStart;
      for (int64_t c = 0; c < n; c += 512)
        for (int64_t b = c; b < std::min<int64_t>(n, c + 512); b += 16) lastBlock = callStart + b;
      frame += n;
      const int32_t expected = int32_t(lastBlock / kStep);
      ASSERT_EQ(t.synth->voices[0].currentStep, expected) << "buffer " << buffer << " frame " << frame;
    }
  }
}

}  // namespace
