#include "engine/synth.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

void initFrame(ControlFrame& frame) {
  frame = ControlFrame{};
  frame.sampleRate = 44100.0;
  frame.tempo = 120.0;
}

}  // namespace

Synth::Synth() {
  // Drawn-wave slots start on the default saw (the shared table is built on first use).
  for (DrawnWave& wave : drawnWaves) wave.init();

  pitchEnvFollowsFilterEnv.store(0);
  unisonDirty = 1;
  envCoeffsValid = 0;

  initFrame(control);
  for (ControlFrame& frame : blockFrames) initFrame(frame);
  std::memset(static_cast<void*>(buses), 0, sizeof(buses));

  for (int v = 0; v < kMaxVoices; ++v) {
    renderNoteInfo[v] = NoteInfo{};
    noteInfo[v] = NoteInfo{};
    arpGain[v] = 1.0f;
    arpVelocity[v] = 1.0f;
    arpPitchOffset[v] = 0.0f;
  }
  for (auto& s : scope) s.store(0.0f, std::memory_order_relaxed);
  for (auto& k : heldKeys) k.store(0, std::memory_order_relaxed);
  for (auto& s : steps) s.store(kDefaultStepWord, std::memory_order_relaxed);

  for (int i = 0; i < kParamCount; ++i) {
    const float n = defaultNormalized(i);
    params[i].exchange(n);
    smoothed[i] = n;
    lastShaped[i] = -1.0f;
  }

  setSampleRate(44100.0);

  std::strncpy(name, "Init", sizeof(name));
  changeCount.store(0);
  mapControllerKnobs.store(0);

  // A new engine carries the piano recording; it is heard only once a sound turns Morph on.
  setMorphSource(builtInRecording(15));
}

Synth::~Synth() {
  pool.stop();
  fx.release();
  {
    std::lock_guard<std::mutex> guard(morphSourceLock);
    morphSource = MorphSource{};
  }
  for (MorphSlot& slot : morphSlots) slot = MorphSlot{};
  for (int o = 2; o >= 0; --o) drawnWaves[o].release();
}

void Synth::setSampleRate(double rate) {
  if (!(rate >= 8000.0 && rate <= 400000.0)) return;
  // The effects allocate their delay lines first: if that throws std::bad_alloc
  // the engine is left exactly as it was (the rack swaps new lines in only once
  // all of them exist). Hosts must catch it at their plug-in boundary.
  fx.setSampleRate(rate);

  control.sampleRate = rate;
  envCoeffsValid = 0;

  const float rate32 = static_cast<float>(rate);
  if (!morphShaper.prepared || morphShaper.sampleRate != rate32) {
    morphShaper.sampleRate = rate32;
    morphShaper.prepare();
  }
  morphShaper.toneShift = 99.0f;
  morphShaper.clearPlayback();

  for (Voice& v : voices) v.active = 0;

  // Stop the arpeggiator and the sequencer.
  clearArpeggiatorRun();
  std::fill(std::begin(arpPlaying), std::end(arpPlaying), 0);
  std::fill(std::begin(arpKey), std::end(arpKey), uint8_t{0});
  std::fill(std::begin(arpKeyDown), std::end(arpKeyDown), uint8_t{0});
}

void Synth::reset() {
  fx.reset();
  morphShaper.clearPlayback();
}

}  // namespace engine
