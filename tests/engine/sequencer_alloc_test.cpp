// The step sequencer and the arpeggiator allocate nothing: every order, the key walks, Fit
// Chord, ties, Arp Hold, the switch back to the sequencer and the mono hand-backs, through
// note calls and renders of odd sizes, watched by the counting allocator.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/params.h"
#include "engine/sequencer.h"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"

using namespace engine;

namespace {

void setPlain(Synth& s, int index, float plain) { s.params[index].store(plainToNormalized(index, plain)); }

NoteInfo note(int midi) {
  NoteInfo n;
  n.pitch = float(midi * 100);
  n.gainLeft = n.gainRight = 0.3f;
  return n;
}

TEST(SequencerAllocation, ArpeggiatorAndSequencerRenderWithoutAllocating) {
  for (bool multi : {false, true}) {
    auto s = std::make_unique<Synth>();
    s->setSampleRate(48000.0);
    s->tempo.store(480.0);
    setPlain(*s, pid::SequencerRate, 5);  // 750 frames a step: many steps in a short run
    setPlain(*s, pid::SequencerLength, 5);
    setPlain(*s, pid::SequencerSwing, 30);
    setPlain(*s, pid::AmpRelease, 5);
    for (int i = 0; i < 16; ++i)
      s->steps[i].store(step::make(i != 3, i % 4 == 1, 64 + (i % 3) * 5, 150 + 5 * i));
    s->setMultiCore(multi);
    std::vector<float> l(1024), r(1024);
    s->render(l.data(), r.data(), 64);  // the first call may touch lazily built tables

    const long before = test_support::allocationCount();
    const int sizes[] = {1, 37, 64, 333, 512, 1024};
    int call = 0;
    auto play = [&](int calls) {
      for (int c = 0; c < calls; ++c) s->render(l.data(), r.data(), sizes[call++ % 6]);
    };
    setPlain(*s, pid::Sequencer, 1);
    for (int voiceMode = 0; voiceMode < 3; ++voiceMode) {
      setPlain(*s, pid::VoiceMode, float(voiceMode));
      // The arpeggiator: every order, with octaves, repeats and Arp Hold.
      setPlain(*s, pid::SequencerMode, 1);
      for (int order = 0; order < 9; ++order) {
        setPlain(*s, pid::ArpOrder, float(order));
        setPlain(*s, pid::ArpOctaves, float(1 + order % 4));
        setPlain(*s, pid::ArpRepeat, float(1 + order % 2));
        setPlain(*s, pid::ArpHold, float(order % 2));
        for (int k = 0; k < 4; ++k) s->startVoice(k, note(55 + 4 * k));
        play(6);
        s->releaseVoice(1);
        s->startVoice(5, note(72));
        play(4);
        for (int k : {0, 2, 3, 5}) s->releaseVoice(k);
        play(3);
      }
      // Back to the sequencer with keys held, then the key walks and Fit Chord.
      for (int k = 0; k < 3; ++k) s->startVoice(k, note(60 + 4 * k));
      play(3);
      setPlain(*s, pid::SequencerMode, 0);
      play(3);
      for (int keys = 0; keys < 6; ++keys) {
        setPlain(*s, pid::SequencerKeys, float(keys));
        setPlain(*s, pid::SequencerFitChord, float(keys % 2));
        s->startVoice(6, note(50 + keys));
        play(4);
        s->releaseVoice(6);
        s->releaseVoice(keys % 3);
        play(3);
        s->startVoice(keys % 3, note(60 + 4 * (keys % 3)));
        play(2);
      }
      for (int k = 0; k < 8; ++k) s->killVoice(k);
      play(2);
    }
    EXPECT_EQ(test_support::allocationCount() - before, 0) << (multi ? "multicore" : "serial");
  }
}

}  // namespace
