// A test fixture that plays an engine in host-sized render calls and records, after every
// call, what each voice slot is doing: active, holder, released, order, the key it plays, its
// pitch and its amp envelope. Tests read it back as notes and frames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/params.h"
#include "engine/synth.h"

namespace kztest {

struct SlotTrace {
  uint8_t active = 0;
  uint8_t holder = 0;
  uint8_t released = 0;
  uint32_t order = 0;
  int32_t key = 0;
  float pitch = 0.0f;  // cents the slot plays now: its note plus the step transposition
  int32_t ampStage = 0;
  double ampLevel = 0.0;

  bool sounding() const { return active && !holder; }
  bool gateOpen() const { return sounding() && !released && ampStage != 2; }
};

struct CallTrace {
  int64_t endFrame = 0;  // frames rendered when this record was taken
  int32_t arpStepCount = -1;
  std::vector<SlotTrace> slots;
};

// Note name of a pitch in cents ("C4" = 6000), with "+" for an odd cent offset.
inline std::string noteName(float cents) {
  static const char* const kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  const int midi = int(std::lround(cents / 100.0f));
  std::string s = kNames[((midi % 12) + 12) % 12];
  s += std::to_string(midi / 12 - 1);
  if (std::fabs(cents - float(midi) * 100.0f) > 0.5f) s += "+";
  return s;
}

inline float midiCents(int midi) { return float(midi) * 100.0f; }

class VoiceTrace {
 public:
  explicit VoiceTrace(double rate = 48000.0, int tracedSlots = 8)
      : synth(std::make_unique<engine::Synth>()), tracedSlots_(tracedSlots) {
    synth->setSampleRate(rate);
    synth->tempo.store(120.0);
  }

  // Sets a parameter by its full name to a plain value.
  void set(const char* name, float plain) {
    const int index = engine::findParam(name);
    ASSERT_GE(index, 0) << name;
    synth->params[index].store(engine::plainToNormalized(index, plain));
  }
  void setNormalized(const char* name, float normalized) {
    const int index = engine::findParam(name);
    ASSERT_GE(index, 0) << name;
    synth->params[index].store(normalized);
  }
  void setSteps(const std::vector<uint32_t>& words) {
    for (size_t i = 0; i < words.size() && i < 16; ++i) synth->steps[i].store(words[i]);
  }

  void noteOn(int slot, int midi, float velocity = 0.78f) {
    engine::NoteInfo n;
    n.pitch = midiCents(midi);
    n.gainLeft = 0.5f;
    n.gainRight = 0.5f;
    n.velocity = velocity;
    synth->startVoice(slot, n);
  }
  void noteOff(int slot) { synth->releaseVoice(slot); }

  // Renders frames in host calls of at most buffer frames, recording each call.
  void render(int64_t frames, int buffer) {
    std::vector<float> left(static_cast<size_t>(buffer)), right(static_cast<size_t>(buffer));
    while (frames > 0) {
      const int n = int(std::min<int64_t>(frames, buffer));
      synth->render(left.data(), right.data(), n);
      frame_ += n;
      frames -= n;
      record();
    }
  }

  const std::vector<CallTrace>& calls() const { return calls_; }
  int64_t frame() const { return frame_; }
  const CallTrace& last() const { return calls_.back(); }

  // The record of the call that ended at this frame (nullptr when no call ended there).
  const CallTrace* at(int64_t endFrame) const {
    for (const CallTrace& c : calls_)
      if (c.endFrame == endFrame) return &c;
    return nullptr;
  }

  // Every note started, in order: a new order seen on a sounding slot, named by its pitch.
  std::vector<std::string> notesStarted() const {
    std::vector<std::string> out;
    std::vector<uint32_t> seenOrder(size_t(tracedSlots_), 0);
    for (const CallTrace& c : calls_) {
      // Within one call, older notes first.
      std::vector<int> fresh;
      for (int s = 0; s < tracedSlots_; ++s) {
        const SlotTrace& t = c.slots[size_t(s)];
        if (t.sounding() && !t.released && t.order != seenOrder[size_t(s)]) fresh.push_back(s);
      }
      std::sort(fresh.begin(), fresh.end(),
                [&](int a, int b) { return c.slots[size_t(a)].order < c.slots[size_t(b)].order; });
      for (int s : fresh) {
        seenOrder[size_t(s)] = c.slots[size_t(s)].order;
        out.push_back(noteName(c.slots[size_t(s)].pitch));
      }
    }
    return out;
  }

  // The last record taken at or before this frame.
  const CallTrace* atOrBefore(int64_t frame) const {
    const CallTrace* found = nullptr;
    for (const CallTrace& c : calls_)
      if (c.endFrame <= frame) found = &c;
    return found;
  }

  // The pitches sounding with an open gate in the last record taken at or before this frame,
  // lowest first.
  std::string gatedAt(int64_t frame) const {
    const CallTrace* c = atOrBefore(frame);
    if (c == nullptr) return "?";
    std::vector<float> p;
    for (int s = 0; s < tracedSlots_; ++s)
      if (c->slots[size_t(s)].gateOpen()) p.push_back(c->slots[size_t(s)].pitch);
    std::sort(p.begin(), p.end());
    std::string out;
    for (float x : p) {
      if (!out.empty()) out += ' ';
      out += noteName(x);
    }
    return out.empty() ? "-" : out;
  }

  std::unique_ptr<engine::Synth> synth;

 private:
  void record() {
    CallTrace c;
    c.endFrame = frame_;
    c.arpStepCount = synth->arpStepCount;
    c.slots.resize(size_t(tracedSlots_));
    for (int s = 0; s < tracedSlots_; ++s) {
      const engine::Voice& v = synth->voices[s];
      SlotTrace& t = c.slots[size_t(s)];
      t.active = v.active;
      t.holder = v.holder;
      t.released = v.released;
      t.order = v.order;
      t.key = v.keyIndex;
      t.pitch = v.noteInfo.pitch + v.slideTarget;
      t.ampStage = v.ampStage;
      t.ampLevel = v.ampLevel;
    }
    calls_.push_back(std::move(c));
  }

  int tracedSlots_;
  int64_t frame_ = 0;
  std::vector<CallTrace> calls_;
};

inline std::string join(const std::vector<std::string>& v, size_t count = size_t(-1)) {
  std::string out;
  for (size_t i = 0; i < v.size() && i < count; ++i) {
    if (i) out += ' ';
    out += v[i];
  }
  return out;
}

}  // namespace kztest
