// The job bodies' shared frame: private engine, result before done, and what is handed
// back when the state is refused or the operation runs out of memory.
#include "design/sound_job.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <thread>

#include "design/measure.h"
#include "design/plain_values.h"
#include "engine/params.h"
#include "engine/synth.h"
#include "tests/design/failing_allocator.h"

namespace {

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

void raiseVolume(engine::Synth& synth, const SoundJobArguments&) {
  storePlain(synth, engine::pid::MasterVolume, 6.0f);
}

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
  for (SoundJobOperation op : {throwBadAlloc, throwOther}) {
    SoundJob job;
    job.result = {1, 2, 3};  // anything left from before is replaced
    SoundJobArguments args;
    args.job = &job;
    args.state = stateOf([](engine::Synth& s) { storePlain(s, engine::pid::Osc1Voices, 5.0f); });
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
  for (long skip = 0; skip < 400; skip += (skip < 40 ? 1 : 37)) {
    SoundJob job;
    SoundJobArguments args;
    args.job = &job;
    args.state = input;
    test_support::failAllocationAfter(skip);
    runSoundJob(args, measureThenRaise);
    const bool failed = test_support::allocationFailed();
    test_support::failAllocationAfter(-1);
    ASSERT_TRUE(job.done.load()) << skip;
    if (failed) {
      ++failures;
      EXPECT_EQ(job.result, input) << skip;
    } else {
      auto result = loaded(job.result);
      ASSERT_TRUE(result) << skip;
      EXPECT_FLOAT_EQ(plainValue(*result, engine::pid::MasterVolume), 6.0f);
    }
  }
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
    job.thread = std::thread([](SoundJobArguments a) { runSoundJob(a, raiseVolume); }, std::move(args));
    while (!job.done.load()) std::this_thread::yield();
    const size_t size = job.result.size();
    EXPECT_GT(size, 3000u);
    auto result = loaded(job.result);
    job.thread.join();
    ASSERT_TRUE(result);
    EXPECT_FLOAT_EQ(plainValue(*result, engine::pid::MasterVolume), 6.0f);
  }
}
