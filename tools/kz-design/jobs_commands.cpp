// kz-design's job commands: each runs a sound-design job body on a job thread through a
// SoundJob exactly as the editor's launcher does, then measures the result on its own.
#include "tools/kz-design/jobs_commands.h"

#include <cctype>
#include <cmath>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <thread>

#include "design/instrument.h"
#include "design/measure.h"
#include "design/sound_job.h"
#include "design/variation.h"
#include "design/vary_polish.h"
#include "engine/morph/morph.h"
#include "engine/synth.h"
#include "library/preset_folders.h"
#include "library/preset_tags.h"
#include "tools/kz-design/analysis_commands.h"

namespace {

// Runs sound-design jobs from the command line and measures what they return. A command parses its
// options, gets the input sound as state bytes from inputState, fills a job's arguments and hands
// them to runOnJobThread; finish then loads the resulting bytes into another synth, prints the
// figures and saves them if asked. Sounds pass between these steps as state bytes, so the synths
// made along the way share nothing. Options are checked before an engine is created, and
// inputState has to accept the bytes before later steps read them without checking again.
constexpr const char* kRefusedState = "That file is not a KorvalZYN preset.";

// The text fields hold values as typed, and an empty one means the option was not given. Without
// --seed the seed is 1, so repeated runs start from the same number.
struct Options {
  std::string stateIn, stateOut;
  std::string kind, character, type, recording, file, start;
  bool sequence = false;
  bool hasSeed = false;
  uint32_t seed = 1;
};

int usage(const std::string& why) {
  std::fprintf(stderr, "kz-design: %s\n\n%s", why.c_str(), jobsCommandsUsage());
  return 1;
}

int refused(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 2;
}

// Parses "--key value" pairs allowed for the command; an empty string on success.
std::string parseOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                         Options& o) {
  auto isAllowed = [&](const std::string& a) {
    for (const std::string& k : allowed)
      if (k == a) return true;
    return false;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Arguments that are not allowed options are refused, including bare words: these commands
    // take no positional arguments.
    if (!isAllowed(a)) return "unknown option \"" + a + "\"";
    // The one option without a value, so it must be handled before the next argument is taken as
    // one.
    if (a == "--sequence") {
      o.sequence = true;
      continue;
    }
    if (i + 1 >= args.size()) return a + " needs a value";
    // The next argument is the value whatever it looks like, even if it starts with dashes. When
    // an option is repeated, the last value stays.
    const std::string& v = args[++i];
    if (a == "--state") o.stateIn = v;
    else if (a == "--save-state") o.stateOut = v;
    else if (a == "--kind") o.kind = v;
    else if (a == "--character") o.character = v;
    else if (a == "--type") o.type = v;
    else if (a == "--recording") o.recording = v;
    else if (a == "--file") o.file = v;
    else if (a == "--start") o.start = v;
    else if (a == "--seed") {
      char* end = nullptr;
      errno = 0;
      const unsigned long long n = std::strtoull(v.c_str(), &end, 10);
      // strtoull accepts a minus sign and wraps the number round, so "-1" is refused by its first
      // character. The end pointer catches "12x", errno catches numbers beyond 64 bits, and the
      // last test catches 4294967296.
      if (v.empty() || v[0] == '-' || *end != '\0' || errno != 0 || n > 0xFFFFFFFFull)
        return "--seed takes a whole number 0..4294967295";
      o.seed = static_cast<uint32_t>(n);
      o.hasSeed = true;
    }
  }
  return {};
}

// A name from the table (ASCII case ignored) or its index; -1 when neither.
int32_t nameOrIndex(const std::string& text, const char* const* names, int32_t count) {
  // Names are tried before numbers, so a table entry that looked like a number would win over the
  // index.
  for (int32_t i = 0; i < count; ++i) {
    const char* n = names[i];
    if (text.size() == std::strlen(n)) {
      bool same = true;
      // tolower is undefined for negative values other than EOF, so plain chars are made unsigned
      // first.
      for (size_t k = 0; k < text.size() && same; ++k)
        same = std::tolower(static_cast<unsigned char>(text[k])) == std::tolower(static_cast<unsigned char>(n[k]));
      if (same) return i;
    }
  }
  // Taking one or two digits and nothing else means stoi can neither throw nor overflow. "05"
  // gives 5, and "12" in a table of ten gives -1.
  if (!text.empty() && text.size() <= 2 && std::isdigit(static_cast<unsigned char>(text[0])) &&
      (text.size() == 1 || std::isdigit(static_cast<unsigned char>(text[1])))) {
    const int32_t n = std::stoi(text);
    if (n >= 0 && n < count) return n;
  }
  return -1;
}

// The input sound: the state file's bytes (checked by a scratch engine) or Init's.
// Returns 0, or the exit code after reporting.
int inputState(const Options& o, std::vector<uint8_t>& state) {
  // This synth either tests the file's bytes or supplies the default sound. A file that passes is
  // handed on byte for byte, not written out anew.
  auto synth = std::make_unique<engine::Synth>();
  if (!o.stateIn.empty()) {
    if (!readFileBytes(o.stateIn, state, 64u << 20)) return refused(kRefusedState);
    // Later readState calls on these bytes ignore the result, relying on this check.
    if (!engine::Synth::readState(*synth, state.data(), state.size(), nullptr, nullptr))
      return refused(kRefusedState);
    return 0;
  }
  state = engine::Synth::writeState(*synth);
  return 0;
}

void printMeasure(int32_t kind, engine::Synth& synth) {
  const int32_t frames = measureFrames(synth, kind);
  // The kind goes into the measurement as well as the score, so figures taken under different
  // kinds are not directly comparable.
  const SoundMeasure m = measureSound(synth, kind);
  const float score = scoreSound(synth, m, kind);
  std::printf("measure kind=%d frames=%d loudness=%.2f peak=%.4f sideMid=%.2f,%.2f score=%.3f\n", kind, frames,
              m.loudnessDb, m.peak, m.sideMidDb[0], m.sideMidDb[1], score);
  std::printf("bands db=");
  // Nine values, with a comma before all but the first.
  for (int j = 0; j < 9; ++j) std::printf(j ? ",%.2f" : "%.2f", m.bandDb[j]);
  std::printf(" hz=");
  for (int j = 0; j < 9; ++j) std::printf(j ? ",%.1f" : "%.1f", m.bandHz[j]);
  std::printf("\n");
}

// Runs a job body on its own thread as the editor does, waits for done and joins.
template <typename Arguments>
std::vector<uint8_t> runOnJobThread(void (*body)(Arguments), Arguments args) {
  // The job lives on this stack frame while the thread holds a pointer to it, so the function must
  // not return before the join.
  SoundJob job;
  // Set before the move below, which gives the thread its own copy of the arguments with the
  // pointer inside.
  args.job = &job;
  job.thread = std::thread(body, std::move(args));
  while (!job.done.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The done flag can be seen while the thread is still finishing, so the join makes sure it has
  // left the job before the result is taken and the job destroyed.
  job.thread.join();
  // A member is not moved out by a plain return, so without std::move the bytes would be copied.
  return std::move(job.result);
}

// Prints the result and its measurement on a separate engine, and saves it.
int finish(const Options& o, const std::vector<uint8_t>& result, int32_t kind) {
  auto synth = std::make_unique<engine::Synth>();
  engine::Synth::readState(*synth, result.data(), result.size(), nullptr, nullptr);
  // strnlen stops at the end of the array, so a name that fills it with no closing zero is still
  // read within bounds.
  const std::string name(synth->name, strnlen(synth->name, sizeof synth->name));
  std::printf("result name=\"%s\" kind=%d bytes=%zu\n", name.c_str(), kind, result.size());
  printMeasure(kind, *synth);
  if (!o.stateOut.empty()) {
    // Saves the job's own bytes and not a state written again by the measuring synth. A failed
    // write returns 1, after the figures have been printed.
    if (!writeFileBytes(o.stateOut, result)) {
      std::fprintf(stderr, "kz-design: cannot write \"%s\"\n", o.stateOut.c_str());
      return 1;
    }
  }
  return 0;
}

// Used by vary and polish, which have no --kind option: the kind is guessed from the input sound,
// and the result is measured as that same kind even if the job changed its character.
int32_t guessedKind(const std::vector<uint8_t>& state) {
  auto synth = std::make_unique<engine::Synth>();
  engine::Synth::readState(*synth, state.data(), state.size(), nullptr, nullptr);
  return guessSoundKind(*synth);
}

// Turns an allocation failure on the calling thread into a message and exit code 1. An exception
// leaving the job's own thread would not arrive here, as C++ ends the program in that case.
template <typename F>
int guarded(F body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "kz-design: out of memory\n");
    return 1;
  }
}

}  // namespace

const char* jobsCommandsUsage() {
  return "  kz-design measure [--kind KIND] [--state IN]\n"
         "  kz-design new --kind KIND [--character NAME] [--sequence] [--seed N] [--state IN] [--save-state OUT]\n"
         "  kz-design vary [--seed N] [--state IN] [--save-state OUT]\n"
         "  kz-design polish [--state IN] [--save-state OUT]\n"
         "  kz-design instrument --type TYPE [--recording NAME | --file FILE [--start S]] [--state IN]\n"
         "      [--save-state OUT]\n"
         "    KIND: Bass, Synth, Lead, Pad, Plucks, \"FX & Risers\" or 0..5; NAME: Any, Warm, Bright, Dark,\n"
         "    Soft, Punchy, Dirty, Huge, Moving, Organic or 0..9; TYPE: Bass, Keys, Pluck, Lead, Pad,\n"
         "    Drone or 0..5; NAME: a built-in recording; --file installs 12 s of FILE from S seconds\n"
         "    as analyse does. Without --state the sound is Init; the seed is 1 unless given.\n";
}

int runMeasureCommand(const std::vector<std::string>& args) {
  Options o;
  const std::string why = parseOptions(args, {"--kind", "--state"}, o);
  if (!why.empty()) return usage(why);
  int32_t kind = -1;
  // kind stays -1 when the option is absent, which asks for a guess further down; a name that was
  // given but not found is an error instead.
  if (!o.kind.empty() && (kind = nameOrIndex(o.kind, kSoundKindNames, 6)) < 0)
    return usage("unknown kind \"" + o.kind + "\"");
  return guarded([&] {
    std::vector<uint8_t> state;
    // inputState has already printed its message when the code is not zero, so the command just
    // passes the code on.
    if (const int code = inputState(o, state)) return code;
    auto synth = std::make_unique<engine::Synth>();
    engine::Synth::readState(*synth, state.data(), state.size(), nullptr, nullptr);
    if (kind < 0) kind = guessSoundKind(*synth);
    printMeasure(kind, *synth);
    return 0;
  });
}

int runNewCommand(const std::vector<std::string>& args) {
  Options o;
  const std::string why =
      parseOptions(args, {"--kind", "--character", "--sequence", "--seed", "--state", "--save-state"}, o);
  if (!why.empty()) return usage(why);
  if (o.kind.empty()) return usage("new needs --kind");
  const int32_t kind = nameOrIndex(o.kind, kSoundKindNames, 6);
  if (kind < 0) return usage("unknown kind \"" + o.kind + "\"");
  // Index 0 is the "Any" of the usage text, so leaving out --character means any character.
  int32_t character = 0;
  if (!o.character.empty() && (character = nameOrIndex(o.character, kSoundCharacterNames, 10)) < 0)
    return usage("unknown character \"" + o.character + "\"");
  return guarded([&] {
    NewSoundJobArguments a;
    if (const int code = inputState(o, a.state)) return code;
    a.seed = o.seed;
    a.kind = kind;
    a.character = character;
    a.sequence = o.sequence;
    // Measured as the kind that was asked for, not as a guess from the result.
    return finish(o, runOnJobThread(runNewSoundJob, std::move(a)), kind);
  });
}

int runVaryCommand(const std::vector<std::string>& args) {
  Options o;
  const std::string why = parseOptions(args, {"--seed", "--state", "--save-state"}, o);
  if (!why.empty()) return usage(why);
  return guarded([&] {
    VaryJobArguments a;
    if (const int code = inputState(o, a.state)) return code;
    a.seed = o.seed;
    // Guessed before the arguments are moved to the job thread, as a.state may be empty after
    // that.
    const int32_t kind = guessedKind(a.state);
    return finish(o, runOnJobThread(runVaryJob, std::move(a)), kind);
  });
}

int runPolishCommand(const std::vector<std::string>& args) {
  Options o;
  const std::string why = parseOptions(args, {"--state", "--save-state"}, o);
  if (!why.empty()) return usage(why);
  return guarded([&] {
    PolishJobArguments a;
    if (const int code = inputState(o, a.state)) return code;
    // Polish does not accept --seed, so this is always the default 1.
    a.seed = o.seed;
    const int32_t kind = guessedKind(a.state);
    return finish(o, runOnJobThread(runPolishJob, std::move(a)), kind);
  });
}

int runInstrumentCommand(const std::vector<std::string>& args) {
  Options o;
  const std::string why =
      parseOptions(args, {"--type", "--recording", "--file", "--start", "--state", "--save-state"}, o);
  if (!why.empty()) return usage(why);
  if (!o.recording.empty() && !o.file.empty()) return usage("instrument takes --recording or --file, not both");
  // A start time has a meaning for a file alone, so it is refused with a built-in recording or
  // with none.
  if (!o.start.empty() && o.file.empty()) return usage("--start needs --file");
  double start = 0.0;
  if (!o.start.empty()) {
    char* end = nullptr;
    start = std::strtod(o.start.c_str(), &end);
    if (!end || *end || !std::isfinite(start) || start < 0.0)
      return usage("--start takes seconds from the file's start, not \"" + o.start + "\"");
  }
  if (o.type.empty()) return usage("instrument needs --type");
  const int32_t type = nameOrIndex(o.type, kInstrumentWords, kInstrumentTypeCount);
  if (type < 0) return usage("unknown instrument type \"" + o.type + "\"");
  int32_t recording = -1;
  if (!o.recording.empty() && (recording = engine::builtInRecordingRow(o.recording.c_str())) < 0)
    return usage("unknown built-in recording \"" + o.recording + "\"");
  return guarded([&] {
    InstrumentJobArguments a;
    if (const int code = inputState(o, a.state)) return code;
    // The job takes its recording from the state bytes, so the chosen one is put into a synth
    // holding the input sound and the whole is written back over a.state before the job starts.
    if (recording >= 0) {
      auto synth = std::make_unique<engine::Synth>();
      engine::Synth::readState(*synth, a.state.data(), a.state.size(), nullptr, nullptr);
      synth->setMorphSource(engine::builtInRecording(recording));
      a.state = engine::Synth::writeState(*synth);
    } else if (!o.file.empty()) {
      auto synth = std::make_unique<engine::Synth>();
      engine::Synth::readState(*synth, a.state.data(), a.state.size(), nullptr, nullptr);
      std::string refusal;
      // Unlike the built-in route above, this also applies the Morph settings suggested for the
      // recording. A refusal ends the command with 2 before a job is started.
      if (!installRecordingFile(o.file, start, *synth, refusal)) return refused(refusal);
      a.state = engine::Synth::writeState(*synth);
    }
    a.seed = o.seed;
    a.type = type;
    // The instrument type selects the sound kind through a table, so both tables used here must
    // keep the same order of types.
    return finish(o, runOnJobThread(runInstrumentJob, std::move(a)), kInstrumentKinds[type]);
  });
}
