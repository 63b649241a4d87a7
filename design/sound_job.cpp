// The job bodies' shared frame: everything a job does happens on its own private
// engine; the only memory it shares is the SoundJob it hands its result through.
#include "design/sound_job.h"

#include <memory>
#include <new>
#include <utility>

#include "design/instrument.h"
#include "design/new_sound.h"
#include "design/vary_polish.h"
#include "engine/synth.h"

void runSoundJob(SoundJobArguments& args, SoundJobOperation operation) {
  SoundJob* job = args.job;
  std::unique_ptr<engine::Synth> synth;
  try {
    synth = std::make_unique<engine::Synth>();  // aligned to the engine's 128 bytes
    engine::Synth::readState(*synth, args.state.data(), args.state.size(), nullptr, nullptr);
    operation(*synth, args);
    std::vector<uint8_t> blob = engine::Synth::writeState(*synth);
    job->result = std::move(blob);
  } catch (...) {
    // Moving the input's bytes needs no memory, so this cannot fail in turn.
    job->result = std::move(args.state);
  }
  job->done.store(true, std::memory_order_seq_cst);
  synth.reset();
}

void runNewSoundJob(NewSoundJobArguments args) {
  runSoundJob(args, [](engine::Synth& synth, const SoundJobArguments& base) {
    const auto& a = static_cast<const NewSoundJobArguments&>(base);
    generateNewSound(synth, a.kind, a.sequence, a.character, a.seed);
  });
}

void runVaryJob(VaryJobArguments args) {
  runSoundJob(args, [](engine::Synth& synth, const SoundJobArguments& a) {
    varyWithGuessedKind(synth, a.seed);
  });
}

void runPolishJob(PolishJobArguments args) {
  runSoundJob(args, [](engine::Synth& synth, const SoundJobArguments&) { polishWithGuessedKind(synth); });
}

void runInstrumentJob(InstrumentJobArguments args) {
  runSoundJob(args, [](engine::Synth& synth, const SoundJobArguments& base) {
    buildInstrumentFromRecording(synth, static_cast<const InstrumentJobArguments&>(base).type);
  });
}
