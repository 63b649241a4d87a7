// Cost of the step sequencer per voice block and of the arpeggiator's clock and steps.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/params.h"
#include "engine/sequencer.h"
#include "engine/synth.h"

namespace {

using namespace engine;

void setPlain(Synth& s, int index, float plain) { s.params[index].store(plainToNormalized(index, plain)); }

// One voice block of the sequencer with the mono key walk over three held keys, 1/32 at a
// fast tempo so that a new step (and a walk decision) comes every 47 blocks.
void BM_StepSequencerBlock(benchmark::State& state) {
  auto frame = std::make_unique<ControlFrame>();
  frame->sampleRate = 48000.0;
  frame->tempo = 240.0;
  frame->plain[pid::Sequencer] = 1.0f;
  frame->plain[pid::SequencerRate] = 5.0f;
  frame->plain[pid::SequencerLength] = 16.0f;
  frame->plain[pid::SequencerGate] = 60.0f;
  frame->plain[pid::SequencerSwing] = 20.0f;
  frame->plain[pid::SequencerKeys] = float(state.range(0));
  for (int i = 0; i < 16; ++i) frame->steps[i].semitones = (i % 3) * 5;
  const SequencerKey keys[3] = {{0, 1, 6000.0f}, {1, 2, 6400.0f}, {2, 3, 6700.0f}};
  Voice voice;
  NoteInfo n;
  voice.init(n, 1, n.pitch, 0.0f);
  for (auto _ : state) {
    voice.stepSequencer(16, *frame, keys, 3);
    benchmark::DoNotOptimize(voice.slideTarget);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StepSequencerBlock)->Arg(0)->Arg(2)->Arg(4)->ArgName("keys");

// The whole render of a held three-key chord, 1/16 at 120 BPM, per host buffer size: with the
// arpeggiator (Up over two octaves; its clock, steps and chunk cuts included) and, for
// comparison, with the per-voice sequencer gating all three keys.
void BM_ArpeggiatorRender(benchmark::State& state) {
  auto synth = std::make_unique<Synth>();
  synth->setSampleRate(48000.0);
  setPlain(*synth, pid::Osc1Voices, 1.0f);
  setPlain(*synth, pid::Sequencer, 1.0f);
  setPlain(*synth, pid::SequencerMode, float(state.range(1)));
  setPlain(*synth, pid::ArpOctaves, 2.0f);
  for (int k = 0; k < 3; ++k) {
    NoteInfo n;
    n.pitch = float(6000 + 400 * k);
    n.gainLeft = n.gainRight = 0.5f;
    synth->startVoice(k, n);
  }
  const int frames = int(state.range(0));
  std::vector<float> left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames));
  for (auto _ : state) {
    synth->render(left.data(), right.data(), frames);
    benchmark::DoNotOptimize(left[0]);
  }
  state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_ArpeggiatorRender)
    ->Args({64, 1})
    ->Args({512, 1})
    ->Args({64, 0})
    ->Args({512, 0})
    ->ArgNames({"frames", "arpeggiator"});

}  // namespace
