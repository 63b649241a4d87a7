// The whole sound engine in one record. Every host embeds one by value; scratch
// engines are built on the heap to parse, render or re-serialise a sound.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/control.h"
#include "engine/drawn_wave.h"
#include "engine/fx/fx_rack.h"
#include "engine/morph/morph.h"
#include "engine/params.h"
#include "engine/sequencer.h"
#include "engine/unison.h"
#include "engine/voice.h"
#include "engine/worker_pool.h"

namespace engine {

constexpr int kMaxVoices = 48;
constexpr int kMaxChunkFrames = 512;
constexpr int kBlockFrames = 16;
constexpr int kMaxBlocksPerChunk = kMaxChunkFrames / kBlockFrames;  // 32
constexpr int kMaxWorkers = 4;
constexpr int kScopeSize = 4096;
constexpr int kSteps = 16;
constexpr int kUnisonRingSize = 33;

// Sequencer step word: bit 0 on, bit 1 tie, bits 8..15 note 40..88 (64 = no
// transposition), bits 16..23 velocity 0..255.
constexpr uint32_t makeStepWord(bool on, bool tie, int note, int velocity) {
  return (on ? 1u : 0u) | (tie ? 2u : 0u) | (uint32_t(note & 0xff) << 8) |
         (uint32_t(velocity & 0xff) << 16);
}
constexpr uint32_t kDefaultStepWord = makeStepWord(true, false, 64, 204);

// Per-oscillator ring of the unison layouts published in the current chunk.
struct UnisonLayoutRing {
  UnisonLayout slots[kUnisonRingSize];
  int32_t writeCount = 0;
};

// A worker's mix bus for one chunk: main and filter-bypass lines, on cache lines of
// its own.
struct alignas(64) MixBus {
  float left[kMaxChunkFrames];
  float right[kMaxChunkFrames];
  float bypassLeft[kMaxChunkFrames];
  float bypassRight[kMaxChunkFrames];
};

struct alignas(128) Synth {
  Synth();
  ~Synth();
  Synth(const Synth&) = delete;
  Synth& operator=(const Synth&) = delete;

  // ---- life cycle -------------------------------------------------------
  // Throws std::bad_alloc when the effects' delay lines cannot be obtained;
  // the engine is then left exactly as it was. Hosts catch it at their
  // plug-in boundary.
  void setSampleRate(double rate);
  void reset();

  // ---- rendering ----------------------------------------------------------
  void render(float* left, float* right, int32_t frames);
  void renderChunk(float* left, float* right, int32_t frames, int32_t framesLeftInCall);
  void renderVoicePair(int32_t first, int32_t worker);
  // Renders renderList[first .. first + count - 1] (as many as exist, at most 16) into the
  // worker's bus for the whole chunk; the filter runs them in one pass per block.
  void renderVoiceGroup(int32_t first, int32_t count, int32_t worker);
  void outputStage(float* left, float* right, int32_t frames, float monoLowsTarget, float& peakLeft,
                   float& peakRight);
  bool anyVoiceActive() const;
  void setMultiCore(bool on);

  // ---- control rate -------------------------------------------------------
  void updateControls(int32_t frames);
  void updateModulation(int32_t frames);
  void updateUnisonLayout(int32_t oscillator, float smoothing, int32_t frames);

  // ---- voices ---------------------------------------------------------------
  void startVoice(int32_t voice, const NoteInfo& note);
  void releaseVoice(int32_t voice);
  void killVoice(int32_t voice);
  int32_t returnToHeldKey(int32_t voice);
  bool returnToLastKey(int32_t voice);
  void updateMonoVoice();
  void handBack(int32_t from, int32_t to, bool newOrder);
  void resolveDeferredReleases();

  // ---- arpeggiator and sequencer ---------------------------------------------
  void arpNoteOn(int32_t slot);
  void stopSequencer();
  // Back to a stopped arpeggiator run: flags, clock, counters and the played list.
  void clearArpeggiatorRun();
  // Ended voices of held arpeggiator keys become holders again; the list of the
  // arpeggiator's sounding notes keeps only slots that still sound.
  void reviveArpKeys();
  void clockArpeggiator();
  void arpStep(double swing);
  void arpPlayNote(int32_t keySlot, float cents, uint32_t step, bool tie, bool mono);

  // ---- sound state --------------------------------------------------------------
  void setEffectOrder(const uint8_t order[7]);
  void setMorphSource(const MorphSource& source);
  static std::vector<uint8_t> writeState(const Synth& synth);
  static bool readState(Synth& synth, const uint8_t* data, size_t size, int32_t* multiCoreOut,
                        uint8_t* knobsOut);

  // ---- members, in record order ------------------------------------------------
  DrawnWave drawnWaves[3];
  std::mutex morphSourceLock;
  MorphSource morphSource;
  MorphSlot morphSlots[4];
  std::atomic<int32_t> morphSlotPublished{0};
  std::atomic<int32_t> morphSlotInUse{0};
  std::atomic<uint8_t> pitchEnvFollowsFilterEnv{0};
  UnisonLayout unisonScratch;
  UnisonLayoutRing unisonLayoutRing[3];
  int32_t unisonKey[3] = {0, 0, 0};
  float unisonFade[3] = {0, 0, 0};
  uint8_t unisonDirty = 1;
  uint8_t envCoeffsValid = 0;
  std::atomic<uint32_t> steps[kSteps];
  std::atomic<float> params[kParamCount];
  float shapeMacros[8] = {};
  uint8_t macrosActive = 0;
  double motionPhase[2] = {0.2, 0.6};
  float toneFilter[4] = {};
  float toneGains[4] = {1.0f, 1.0f, 0.0f, 1.0f};
  float smoothed[kParamCount] = {};
  float shaped[kParamCount] = {};
  float lastShaped[kParamCount] = {};
  ControlFrame control;
  Voice voices[kMaxVoices];
  ControlFrame blockFrames[kMaxBlocksPerChunk];
  MixBus buses[kMaxWorkers];
  uint8_t busBypassUsed[kMaxWorkers] = {};
  int32_t renderList[kMaxVoices] = {};
  int32_t renderCount = 0;
  int32_t chunkFrames = 0;
  int32_t callFramesLeft = 0;
  uint8_t multiCore = 0;
  NoteInfo renderNoteInfo[kMaxVoices];
  // The hosts' note records. Hosts write them only under their engine lock, never
  // while a render call runs: the render's workers read them without a lock.
  NoteInfo noteInfo[kMaxVoices];
  uint32_t renderNoteOrder[kMaxVoices] = {};
  uint32_t noteCounter = 0;
  uint32_t chunkNoteCounter = 0;
  int32_t sequencerKeyCount = 0;
  SequencerKey sequencerKeys[kMaxVoices];
  int32_t monoVoice = -1;
  int32_t chunkHeldKeys = 0;  // keys held (unreleased sounding voices and holders) as the chunk began
  int32_t chunkGroupVoices = 2;  // voices per render job in the current chunk (the head's, on the pool)
  int32_t chunkHeadVoices = 0;   // on the pool: voices of the head's jobs, the first of the render list
  int32_t chunkTailGroupVoices = 2;  // on the pool: voices per job after the head
  uint8_t chunkParallel = 0;  // the last chunk rendered its voices on the worker pool
  FxRack fx;
  MorphShaper morphShaper;
  uint8_t blockStepRetrigger[kMaxBlocksPerChunk] = {};
  uint32_t lfo1Seed = 12345;
  double lfo1Phase = 0.0;
  double lfoPhase[2] = {0.0, 0.0};
  float lfoRandom[2] = {0.0f, 0.0f};
  uint32_t lfoSeed = 991;
  std::atomic<double> tempo{120.0};
  float lfo1Random = 0.0f;
  float lastNotePitch = 6000.0f;
  uint8_t hasLastNote = 0;
  float volumeGain = 0.0f;
  std::atomic<float> pitchBend{0.0f};
  std::atomic<float> modWheel{0.0f};

  // Arpeggiator and sequencer state.
  uint8_t arpKey[kMaxVoices] = {};
  uint8_t arpKeyDown[kMaxVoices] = {};
  uint32_t arpKeyOrder[kMaxVoices] = {};
  float arpPitchOffset[kMaxVoices] = {};
  float arpGain[kMaxVoices] = {};
  float arpVelocity[kMaxVoices] = {};
  uint8_t arpRunning = 0;
  uint8_t arpReady = 0;
  double arpClock = 0.0;
  double arpClockCarry = 0.0;  // rounding the clock's running sum still owes it
  double arpGateEnd = -1.0;
  int32_t arpStepCount = -1;
  int32_t arpChordOctave = 0;
  int32_t arpRepeatCount = 0;
  int32_t arpPosition = -1;
  int32_t arpLastKey = -1;
  int32_t arpLastOctave = 0;
  int32_t arpPlaying[kMaxVoices] = {};
  int32_t arpPlayingCount = 0;
  uint32_t arpKeysHash = 0;

  // Output: scope ring and meters, read by the editor without locks.
  std::atomic<float> scope[kScopeSize];
  std::atomic<uint32_t> scopeWrite{0};
  std::atomic<float> peakL{0.0f};
  std::atomic<float> peakR{0.0f};
  float monoLowsState[2] = {};
  float monoLowsAmount = 0.0f;
  float dcState[2] = {};
  float limiterEnvelope = 1.0f;
  std::atomic<double> idleFrames{0.0};
  WorkerPool pool;
  char name[32] = {};
  std::atomic<int32_t> changeCount{0};
  std::atomic<uint8_t> mapControllerKnobs{0};
  std::atomic<uint32_t> heldKeys[4];
};

}  // namespace engine
