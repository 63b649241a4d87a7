// One sound-design job: a thread working on a private engine built from a copy of the
// sound, handing back the finished sound as a state blob behind an atomic done flag.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine {
struct Synth;
}

// The slot of one running job. The job thread writes only result, then done; the
// editor reads result only after it has seen done and joined the thread.
struct SoundJob {
  std::thread thread;
  std::atomic<bool> done{false};
  std::vector<uint8_t> result;
};

// What every job thread is started with; moved into the thread and freed with it.
struct SoundJobArguments {
  SoundJob* job = nullptr;
  uint32_t seed = 0;
  std::vector<uint8_t> state;  // the sound at launch
};

struct NewSoundJobArguments : SoundJobArguments {
  int32_t kind = 1;        // SoundKind 0..5
  int32_t character = 0;   // SoundCharacter 0..9
  bool sequence = false;   // the sound should bring its own sequence
};

struct VaryJobArguments : SoundJobArguments {};

struct PolishJobArguments : SoundJobArguments {};  // the seed is carried, not used

struct InstrumentJobArguments : SoundJobArguments {
  int32_t type = 0;  // InstrumentType 0..5; the seed is carried, not used
};

// The job bodies: each is the whole function of one job thread.
void runNewSoundJob(NewSoundJobArguments args);
void runVaryJob(VaryJobArguments args);
void runPolishJob(PolishJobArguments args);
void runInstrumentJob(InstrumentJobArguments args);

// The frame every job body shares: a private engine, the state loaded (a refused
// blob leaves it as far as the reader got), the operation, the result blob, done
// stored last, the engine destroyed. Should anything escape the operation (out of
// memory), the result is the input state unchanged and done is still set.
using SoundJobOperation = void (*)(engine::Synth& synth, const SoundJobArguments& args);
void runSoundJob(SoundJobArguments& args, SoundJobOperation operation);
