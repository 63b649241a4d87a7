// The job bodies' shared frame: private engine, result before done, and what is handed
// back when the state is refused or the operation runs out of memory.
#include "design/sound_job.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "design/instrument.h"
#include "design/measure.h"
#include "design/plain_values.h"
#include "design/variation.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "tests/support/test_allocator.h"

namespace {

// Feeds state blobs to the background job bodies and loads what comes back into a fresh engine.
// stateOf builds the input, with an optional edit, and loaded() turns a result into an engine or
// null, so one assertion covers a refused blob. Each run shares a SoundJob with its caller: the
// body fills result, then sets done, and the caller waits for done before it reads. The arguments
// hold only a pointer to that job, so it has to outlive the thread. The first tests call the frame
// directly; the later ones run the real bodies on threads.
std::vector<uint8_t> stateOf(void (*edit)(engine::Synth&)) {
  auto synth = std::make_unique<engine::Synth>();
  if (edit) edit(*synth);
  return engine::Synth::writeState(*synth);
}

// Loads a result into a fresh engine, as the editor's reaping would.
std::unique_ptr<engine::Synth> loaded(const std::vector<uint8_t>& blob) {
  auto synth = std::make_unique<engine::Synth>();
  if (!engine::Synth::readState(*synth, blob.data(), blob.size(), nullptr, nullptr)) return nullptr;
  return synth;
}

// Leaves a mark that is easy to check: 6 dB in the result proves that the operation ran.
void raiseVolume(engine::Synth& synth, const SoundJobArguments&) {
  storePlain(synth, engine::pid::MasterVolume, 6.0f);
}

// The measurement comes first so that memory is also requested in the middle of the operation,
// where the allocation trap can hit it.
void measureThenRaise(engine::Synth& synth, const SoundJobArguments&) {
  measureSound(synth, 1);
  storePlain(synth, engine::pid::MasterVolume, 6.0f);
}

void throwBadAlloc(engine::Synth&, const SoundJobArguments&) { throw std::bad_alloc(); }
void throwOther(engine::Synth&, const SoundJobArguments&) { throw std::runtime_error("x"); }

}  // namespace

TEST(SoundJob, RunsTheOperationOnAPrivateCopyAndHandsBackItsBlob) {
  SoundJob job;
  SoundJobArguments args;
  args.job = &job;
  // Three voices come from the input and 6 dB from the operation; finding both shows that the
  // state was loaded before the operation ran.
  args.state = stateOf([](engine::Synth& s) { storePlain(s, engine::pid::Osc1Voices, 3.0f); });
  runSoundJob(args, raiseVolume);
  ASSERT_TRUE(job.done.load());
  auto result = loaded(job.result);
  ASSERT_TRUE(result);
  EXPECT_FLOAT_EQ(plainValue(*result, engine::pid::MasterVolume), 6.0f);
  EXPECT_FLOAT_EQ(plainValue(*result, engine::pid::Osc1Voices), 3.0f);
}

TEST(SoundJob, EmptyOrRefusedStateStillGivesACompleteBlob) {
  std::vector<uint8_t> truncated = stateOf(nullptr);
  // Three inputs that cannot be loaded: nothing at all, a blob cut to 100 bytes, and 4000 bytes of
  // filler behind a four-byte start. In each case the operation must still run and its result must
  // load.
  truncated.resize(100);
  std::vector<uint8_t> garbage(4000, 0xAB);
  std::memcpy(garbage.data(), "KZYN", 4);
  for (const std::vector<uint8_t>& input : {std::vector<uint8_t>{}, truncated, garbage}) {
    SoundJob job;
    SoundJobArguments args;
    args.job = &job;
    args.state = input;
    runSoundJob(args, raiseVolume);
    ASSERT_TRUE(job.done.load());
    auto result = loaded(job.result);
    ASSERT_TRUE(result) << input.size();
    EXPECT_FLOAT_EQ(plainValue(*result, engine::pid::MasterVolume), 6.0f);
  }
}

TEST(SoundJob, AnEscapingExceptionHandsBackTheInputAndStillSetsDone) {
  // One exception from the allocator and one of another type: the frame must stop both and not
  // just the out-of-memory case.
  for (SoundJobOperation op : {throwBadAlloc, throwOther}) {
    SoundJob job;
    job.result = {1, 2, 3};  // anything left from before is replaced
    SoundJobArguments args;
    args.job = &job;
    args.state = stateOf([](engine::Synth& s) { storePlain(s, engine::pid::Osc1Voices, 5.0f); });
    // A separate copy, so the expected value does not depend on what the run does with the
    // arguments.
    const std::vector<uint8_t> input = args.state;
    runSoundJob(args, op);
    EXPECT_TRUE(job.done.load());
    EXPECT_EQ(job.result, input);
  }
}

TEST(SoundJob, AnAllocationFailureAnywhereHandsBackTheInput) {
  const std::vector<uint8_t> input =
      stateOf([](engine::Synth& s) { storePlain(s, engine::pid::Osc1Voices, 5.0f); });
  // The trap goes off at the engine's construction, the state load, the measurement's
  // buffers and the result's serialisation in turn.
  int failures = 0;
  // Tries each of the first 40 positions, then 40, 77, 114 and so on up to 373: 50 runs that reach
  // late allocations without testing every one.
  for (long skip = 0; skip < 400; skip += (skip < 40 ? 1 : 37)) {
    SoundJob job;
    SoundJobArguments args;
    args.job = &job;
    args.state = input;
    // Armed only after the arguments are built, as copying the input allocates too.
    test_support::failAllocationAfter(skip);
    runSoundJob(args, measureThenRaise);
    const bool failed = test_support::allocationFailed();
    // Called with -1 before the checks, since those allocate memory themselves; the failure flag
    // has already been read.
    test_support::failAllocationAfter(-1);
    ASSERT_TRUE(job.done.load()) << skip;
    // There is no third outcome: either the untouched input comes back or a complete result with
    // the operation applied.
    if (failed) {
      ++failures;
      EXPECT_EQ(job.result, input) << skip;
    } else {
      auto result = loaded(job.result);
      ASSERT_TRUE(result) << skip;
      EXPECT_FLOAT_EQ(plainValue(*result, engine::pid::MasterVolume), 6.0f);
    }
  }
  // Keeps the test from passing when the trap hardly ever fires and the failure branch goes
  // unchecked.
  EXPECT_GT(failures, 10);
}

TEST(SoundJobStress, DoneIsSeenOnlyAfterTheWholeResult) {
  // The reader touches the result as soon as it sees done, before joining: the
  // thread sanitizer proves the result was written first.
  for (int round = 0; round < 20; ++round) {
    SoundJob job;
    SoundJobArguments args;
    args.job = &job;
    args.state = stateOf(nullptr);
    // The arguments move into the thread while the job stays in this scope, reached through the
    // pointer.
    job.thread = std::thread([](SoundJobArguments a) { runSoundJob(a, raiseVolume); }, std::move(args));
    while (!job.done.load()) std::this_thread::yield();
    // Reading before the join is the point of the test: joining first would order the accesses by
    // itself and hide a done flag set too early.
    const size_t size = job.result.size();
    EXPECT_GT(size, 3000u);
    auto result = loaded(job.result);
    // Joined before the ASSERT, because leaving the scope with a joinable thread would terminate
    // the program.
    job.thread.join();
    ASSERT_TRUE(result);
    EXPECT_FLOAT_EQ(plainValue(*result, engine::pid::MasterVolume), 6.0f);
  }
}

namespace {

// Runs a job body on its own thread as the editor's launcher does and returns the result.
template <typename Arguments>
std::vector<uint8_t> runOnThread(void (*body)(Arguments), Arguments args) {
  SoundJob job;
  // Sets the job pointer here, so the argument builders below leave it out.
  args.job = &job;
  job.thread = std::thread(body, std::move(args));
  while (!job.done.load()) std::this_thread::yield();
  job.thread.join();
  // The result is a member, not a local variable of its own, so it would be copied without the
  // explicit move. The thread has been joined by then.
  return std::move(job.result);
}

NewSoundJobArguments newSound(int32_t kind, int32_t character, bool sequence, uint32_t seed,
                              std::vector<uint8_t> state) {
  NewSoundJobArguments a;
  a.kind = kind;
  a.character = character;
  a.sequence = sequence;
  a.seed = seed;
  a.state = std::move(state);
  return a;
}

InstrumentJobArguments instrument(int32_t type, uint32_t seed, std::vector<uint8_t> state) {
  InstrumentJobArguments a;
  a.type = type;
  a.seed = seed;
  a.state = std::move(state);
  return a;
}

// For bodies that need just a seed and a state. The type appears only in the return value, so the
// caller has to name it.
template <typename Arguments>
Arguments plain(uint32_t seed, std::vector<uint8_t> state) {
  Arguments a;
  a.seed = seed;
  a.state = std::move(state);
  return a;
}

std::vector<uint8_t> refusedBlob() {
  // Cut inside the parameter values: the reader gets part of the way, then refuses.
  std::vector<uint8_t> b = stateOf([](engine::Synth& s) { storePlain(s, engine::pid::Osc1Voices, 2.0f); });
  b.resize(200);
  return b;
}

}  // namespace

TEST(SoundJobs, EmptyAndRefusedStatesStillGiveACompleteSound) {
  // Makes sure that the cut blob really is refused; if it loaded, the second pass below would test
  // nothing special.
  ASSERT_FALSE(loaded(refusedBlob()));
  for (const std::vector<uint8_t>& input : {std::vector<uint8_t>{}, refusedBlob()}) {
    const std::vector<uint8_t> results[] = {
        runOnThread(runNewSoundJob, newSound(2, kCharacterAny, false, 4, input)),
        runOnThread(runVaryJob, plain<VaryJobArguments>(4, input)),
        runOnThread(runPolishJob, plain<PolishJobArguments>(4, input)),
        runOnThread(runInstrumentJob, instrument(kInstrumentPluck, 4, input)),
    };
    for (const std::vector<uint8_t>& r : results) {
      auto synth = loaded(r);
      ASSERT_TRUE(synth) << input.size();
      // A job that handed back a plain default sound would fail here, since each of the four must
      // have moved the volume.
      EXPECT_NE(normalizedValue(*synth, engine::pid::MasterVolume), engine::defaultNormalized(engine::pid::MasterVolume));
    }
  }
}

TEST(SoundJobs, TheSameSeedGivesByteIdenticalSounds) {
  const std::vector<uint8_t> start = stateOf([](engine::Synth& s) { storePlain(s, engine::pid::AmpAttack, 30.0f); });
  for (uint32_t seed : {7u, 123456u}) {
    EXPECT_EQ(runOnThread(runNewSoundJob, newSound(3, kCharacterWarm, false, seed, start)),
              runOnThread(runNewSoundJob, newSound(3, kCharacterWarm, false, seed, start)));
    EXPECT_EQ(runOnThread(runVaryJob, plain<VaryJobArguments>(seed, start)),
              runOnThread(runVaryJob, plain<VaryJobArguments>(seed, start)));
  }
  // Neighbouring seeds have to give different sounds, or the equalities above would also hold for
  // a job that ignores its seed.
  EXPECT_NE(runOnThread(runNewSoundJob, newSound(3, kCharacterWarm, false, 7, start)),
            runOnThread(runNewSoundJob, newSound(3, kCharacterWarm, false, 8, start)));
  EXPECT_NE(runOnThread(runVaryJob, plain<VaryJobArguments>(7, start)),
            runOnThread(runVaryJob, plain<VaryJobArguments>(8, start)));
}

// Both jobs receive a seed in their arguments, yet very different ones must lead to the same
// bytes: their results depend on the state and, for the instrument, on its type.
TEST(SoundJobs, PolishAndInstrumentIgnoreTheSeed) {
  const std::vector<uint8_t> start = stateOf(nullptr);
  EXPECT_EQ(runOnThread(runPolishJob, plain<PolishJobArguments>(1, start)),
            runOnThread(runPolishJob, plain<PolishJobArguments>(0xDEADBEEF, start)));
  const std::vector<uint8_t> keys = runOnThread(runInstrumentJob, instrument(kInstrumentKeys, 1, start));
  EXPECT_EQ(runOnThread(runInstrumentJob, instrument(kInstrumentKeys, 99, start)), keys);
  auto synth = loaded(keys);
  ASSERT_TRUE(synth);
  EXPECT_STREQ(synth->name, "Grand Piano Keys");
}

TEST(SoundJobsStress, TwoEditorsJobsAtOnceGiveWhatEachGivesAlone) {
  const std::vector<uint8_t> start = stateOf(nullptr);
  // Reference results from runs with no other job beside them. Seeds and start state are repeated
  // exactly below, so any difference comes from running together.
  const std::vector<uint8_t> aloneNew = runOnThread(runNewSoundJob, newSound(2, kCharacterBright, false, 9, start));
  const std::vector<uint8_t> aloneVary = runOnThread(runVaryJob, plain<VaryJobArguments>(9, start));
  for (int round = 0; round < 2; ++round) {
    // Each job has its own result and flag. Both are declared before the threads start and stay
    // alive until both are joined.
    SoundJob first, second;
    NewSoundJobArguments a = newSound(2, kCharacterBright, false, 9, start);
    a.job = &first;
    VaryJobArguments b = plain<VaryJobArguments>(9, start);
    b.job = &second;
    first.thread = std::thread(runNewSoundJob, std::move(a));
    second.thread = std::thread(runVaryJob, std::move(b));
    while (!first.done.load() || !second.done.load()) std::this_thread::yield();
    first.thread.join();
    second.thread.join();
    // Whole blobs are compared, so a value leaking from one job into the other through shared data
    // would show as a changed byte.
    EXPECT_EQ(first.result, aloneNew);
    EXPECT_EQ(second.result, aloneVary);
  }
}
