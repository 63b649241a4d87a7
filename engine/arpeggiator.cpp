// The arpeggiator: held keys played one step at a time in one of nine orders over up to four
// octaves, with repeats, the sequencer's rate, length, gate, swing and ties, and Arp Hold.
#include <algorithm>
#include <cmath>

#include "engine/sequencer.h"
#include "engine/synth.h"

namespace engine {

int32_t arpOrderPeriod(int32_t order, int32_t e) {
  if (order == kArpUpDown || order == kArpDownUp) return e < 2 ? 1 : 2 * e - 2;
  return e;
}

int32_t arpOrderIndex(int32_t order, int32_t p, int32_t e) {
  switch (order) {
    case kArpDown:
      return e - 1 - p;
    case kArpUpDown:
      return p < e ? p : 2 * e - 2 - p;
    case kArpDownUp:
      return p < e ? e - 1 - p : p - e + 1;
    case kArpInward:
      return (p % 2 == 0) ? p / 2 : e - 1 - (p - 1) / 2;
    case kArpOutward: {
      const int32_t k = e - 1 - p;
      return (k % 2 != 0) ? (e - 1) - k / 2 : k / 2;
    }
    default:  // Up, As played (already sorted by arrival)
      return p;
  }
}

namespace {
// A signed draw mapped into [0.0001, 0.99995): never 0 or 1, so floor(n x u) < n.
double unitDraw(uint32_t& seed) {
  const int32_t r = int32_t(nextRandom(seed));
  return double(r) / 2147483648.0 * 0.4999 + 0.5;
}
}  // namespace

int32_t arpRandomPosition(uint32_t& seed, int32_t e, int32_t lastPosition) {
  if (e <= 0) return 0;
  int32_t q = int32_t(std::floor(double(e) * unitDraw(seed)));
  if (e >= 2 && q == lastPosition) {
    const int32_t skip = int32_t(std::floor(double(e - 1) * unitDraw(seed)));
    q = (q + skip + 1) % e;
  }
  return q;
}

uint32_t heldKeysHash(const int32_t* slots, int32_t count) {
  uint32_t hash = 0x811c9dc5u;
  for (int32_t i = 0; i < count; ++i) hash = (hash ^ uint32_t(slots[i])) * 16777619u;
  return hash;
}

// ---- the engine's arpeggiator ------------------------------------------------------------

namespace {

constexpr double kClockTolerance = 0.000000001;

float rawParam(const Synth& s, int index) { return s.params[index].load(std::memory_order_relaxed); }

// Clamped to 0..1; a value that is not a number counts as 0.
float clamp01(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

// "Voice Mode": 0 Poly, 1 Mono, 2 Legato.
int32_t voiceModeOf(const Synth& s) { return int32_t(roundHalfAway(clamp01(rawParam(s, pid::VoiceMode)) * 2.0f)); }

bool arpModeOn(const Synth& s) {
  return rawParam(s, pid::Sequencer) > 0.5f && rawParam(s, pid::SequencerMode) > 0.5f;
}

// "Arp Hold" is a switch, on above one half; every test of it agrees.
bool arpHoldOn(const Synth& s) { return rawParam(s, pid::ArpHold) > 0.5f; }

// A count parameter 1 + span x n, rounded, clamped to 1..1 + span.
int32_t countOf(const Synth& s, int index, int32_t span) {
  const long v = std::lround(1.0f + float(span) * clamp01(rawParam(s, index)));
  return int32_t(std::clamp<long>(v, 1, 1 + span));
}

double arpSwing(const Synth& s) { return double(clamp01(rawParam(s, pid::SequencerSwing))) * 60.0 / 100.0; }

bool sounding(const Voice& v) { return v.active && !v.holder; }
bool activeHolder(const Voice& v) { return v.active && v.holder; }

void makeHolder(Voice& v) {
  v.active = 1;
  v.holder = 1;
  v.released = 0;
  v.releasePending = 0;
}

// Both envelopes start again from their attack, the step state with them.
void restartEnvelopes(Voice& v, float phaseLock) {
  v.envRestart = 1;
  v.ampStage = kStageAttack;
  v.filterEnvStage = kStageAttack;
  v.stepPosition = 0.0;
  v.currentStep = -1;
  if (phaseLock > 0.0f) v.lockPhases(phaseLock);
}

// A voice whose note still rings takes a new note in place: its envelopes start again from
// the level they have and its pitch glides on from where it is.
void takeNoteInPlace(Voice& v, const NoteInfo& n, uint32_t order, float phaseLock) {
  const float oldPitch = v.noteInfo.pitch;
  v.soundNewNote(order);
  const float gl = v.noteInfo.gainLeft, gr = v.noteInfo.gainRight;
  v.noteInfo = n;
  v.noteInfo.gainLeft = gl;
  v.noteInfo.gainRight = gr;
  v.glideOffset += oldPitch - n.pitch;
  if (v.ampLevel < 0.001) v.filterFirstBlock = 1;
  restartEnvelopes(v, phaseLock);
}

// Every note the arpeggiator started that still sounds unreleased is released; the list empties.
void releaseArpNotes(Synth& s) {
  for (int32_t i = 0; i < s.arpPlayingCount; ++i) {
    Voice& v = s.voices[s.arpPlaying[i]];
    if (sounding(v) && !v.released) v.release();
  }
  s.arpPlayingCount = 0;
}

// Clock time of the next step: odd steps come late by the swing.
double nextStepTime(const Synth& s, double swing) {
  return double(s.arpStepCount) + 1.0 + ((s.arpStepCount % 2 == 0) ? swing : 0.0);
}

}  // namespace

void Synth::arpNoteOn(int32_t slot) {
  if (slot < 0 || slot >= kMaxVoices) return;
  if (arpHoldOn(*this)) {
    bool anyDown = false;
    for (int32_t j = 0; j < kMaxVoices; ++j)
      if (arpKey[j] && arpKeyDown[j]) anyDown = true;
    if (!anyDown) {
      // A new chord replaces the latched one.
      for (int32_t j = 0; j < kMaxVoices; ++j) {
        if (!arpKey[j]) continue;
        arpKey[j] = 0;
        arpKeyDown[j] = 0;
        if (activeHolder(voices[j])) voices[j].active = 0;
      }
      arpChordOctave = 0;
      arpRepeatCount = 0;
      arpPosition = -1;
      arpLastKey = -1;
    }
  }
  if (!arpReady) {
    arpClock = 0.0;
    arpStepCount = -1;
    arpChordOctave = 0;
    arpRepeatCount = 0;
    arpPosition = -1;
    arpLastKey = -1;
    arpLastOctave = 0;
    arpReady = 1;
  }
  arpRunning = 1;
  arpKeyDown[slot] = 1;
  arpKey[slot] = 1;
  arpKeyOrder[slot] = noteCounter;
  Voice& v = voices[slot];
  makeHolder(v);
  v.order = noteCounter;
  v.keyOrder = noteCounter;
  v.keyIndex = slot;
  v.keyChanged = 0;
}

void Synth::clockArpeggiator() {
  if (!arpModeOn(*this)) {
    if (arpRunning) stopSequencer();
    return;
  }
  arpRunning = 1;
  if (!arpHoldOn(*this)) {
    for (int32_t j = 0; j < kMaxVoices; ++j) {
      if (!arpKey[j] || arpKeyDown[j]) continue;
      arpKey[j] = 0;
      if (activeHolder(voices[j])) voices[j].active = 0;
    }
  }
  if (arpGateEnd >= 0.0 && arpClock >= arpGateEnd - kClockTolerance) {
    releaseArpNotes(*this);
    arpGateEnd = -1.0;
  }
  const double swing = arpSwing(*this);
  if (arpReady && arpClock >= nextStepTime(*this, swing) - kClockTolerance) {
    if (arpStepCount + 1 >= kStepWrap) {
      // A run of a few months: the count and the clock step back together.
      arpStepCount -= kStepWrap;
      arpClock -= double(kStepWrap);
      if (arpGateEnd >= 0.0) arpGateEnd -= double(kStepWrap);
    }
    arpStepCount += 1;
    arpStep(swing);
  }
}

void Synth::arpStep(double swing) {
  // The held keys, in slot order, sorted by insertion.
  const int32_t order = int32_t(roundHalfAway(clamp01(rawParam(*this, pid::ArpOrder)) * 8.0f));
  const bool asPlayed = order == kArpAsPlayed;
  int32_t keys[kMaxVoices];
  int32_t keyCount = 0;
  for (int32_t j = 0; j < kMaxVoices; ++j) {
    if (!arpKey[j] || !voices[j].active) continue;
    int32_t at = keyCount;
    while (at > 0) {
      const int32_t o = keys[at - 1];
      const bool after = asPlayed ? arpKeyOrder[o] > arpKeyOrder[j]
                                  : (noteInfo[o].pitch > noteInfo[j].pitch ||
                                     (noteInfo[o].pitch == noteInfo[j].pitch &&
                                      arpKeyOrder[o] > arpKeyOrder[j]));
      if (!after) break;
      keys[at] = o;
      --at;
    }
    keys[at] = j;
    ++keyCount;
  }
  if (keyCount == 0) {
    // Paused: the next key starts the pattern again from step 0.
    releaseArpNotes(*this);
    arpReady = 0;
    arpGateEnd = -1.0;
    return;
  }

  const int32_t length = countOf(*this, pid::SequencerLength, 15);
  const int32_t octaves = countOf(*this, pid::ArpOctaves, 3);
  const int32_t repeats = countOf(*this, pid::ArpRepeat, 3);
  const uint32_t word = steps[arpStepCount % length].load(std::memory_order_relaxed);
  const uint32_t next = steps[(arpStepCount + 1) % length].load(std::memory_order_relaxed);
  if (!step::isOn(word)) {
    // A rest: the notes stop, the order waits.
    releaseArpNotes(*this);
    arpGateEnd = -1.0;
    return;
  }
  const float transposeCents = float(step::semitones(word)) * 100.0f;
  const int32_t mode = voiceModeOf(*this);
  const bool mono = mode == 1 || mode == 2;
  const bool tie = arpPlayingCount > 0 && step::isTied(word);
  const uint32_t hash = heldKeysHash(keys, keyCount);

  if (order == kArpChord) {
    const int32_t octave = arpChordOctave % octaves;
    arpRepeatCount += 1;
    if (arpRepeatCount >= repeats) {
      arpRepeatCount = 0;
      arpChordOctave = (arpChordOctave + 1) % 12;  // 12: every octave count 1..4 divides it
    }
    // Notes of a tied chord slide in their own slots; a key new to the chord starts afresh.
    bool wasPlaying[kMaxVoices] = {};
    for (int32_t i = 0; i < arpPlayingCount; ++i) wasPlaying[arpPlaying[i]] = true;
    if (!mono && !tie) releaseArpNotes(*this);
    const int32_t count = mono ? 1 : keyCount;
    for (int32_t i = 0; i < count; ++i) {
      const bool keyTie = tie && (mono || wasPlaying[keys[i]]);
      arpPlayNote(keys[i], float(octave) * 1200.0f + transposeCents, word, keyTie, mono);
    }
  } else {
    const int32_t e = keyCount * octaves;
    const int32_t period = arpOrderPeriod(order, e);
    int32_t lastIndex = -1;
    for (int32_t i = 0; i < keyCount; ++i)
      if (keys[i] == arpLastKey) lastIndex = i;
    int32_t q;
    if (arpRepeatCount > 0 && lastIndex >= 0 && arpKey[arpLastKey] && arpLastOctave < octaves) {
      q = lastIndex + arpLastOctave * keyCount;
    } else {
      arpRepeatCount = 0;
      if (order == kArpRandom) {
        const int32_t last = lastIndex >= 0 ? lastIndex + arpLastOctave * keyCount : -1;
        q = arpRandomPosition(lfoSeed, e, last);
      } else {
        int32_t p = arpPosition + 1;
        if (hash != arpKeysHash && arpLastKey >= 0) {
          // The held set changed: go on after the note last played, within the new order.
          for (int32_t j = 0; j < period; ++j) {
            const int32_t qj = arpOrderIndex(order, j, e);
            if (keys[qj % keyCount] == arpLastKey && qj / keyCount == arpLastOctave) {
              p = j + 1;
              break;
            }
          }
        }
        p %= period;
        arpPosition = p;
        q = arpOrderIndex(order, p, e);
      }
    }
    arpRepeatCount = (arpRepeatCount + 1 < repeats) ? arpRepeatCount + 1 : 0;
    const int32_t key = keys[q % keyCount];
    const int32_t octave = q / keyCount;
    arpLastKey = key;
    arpLastOctave = octave;
    if (!mono && !tie) releaseArpNotes(*this);
    arpPlayNote(key, float(octave) * 1200.0f + transposeCents, word, tie, mono);
  }
  arpKeysHash = hash;

  const double gate = (5.0 + 95.0 * double(clamp01(rawParam(*this, pid::SequencerGate)))) / 100.0;
  if ((step::isOn(next) && step::isTied(next)) || gate >= 0.999) {
    arpGateEnd = -1.0;
  } else {
    const bool even = arpStepCount % 2 == 0;
    const double start = double(arpStepCount) + (even ? 0.0 : swing);
    const double duration = even ? 1.0 + swing : 1.0 - swing;
    arpGateEnd = start + gate * duration;
  }
}

void Synth::arpPlayNote(int32_t k, float cents, uint32_t word, bool tie, bool mono) {
  bool kPlaying = false;
  for (int32_t i = 0; i < arpPlayingCount; ++i)
    if (arpPlaying[i] == k) kPlaying = true;
  // The voice whose sound a tied or mono note continues: the newest sounding one, or the
  // key's own slot when a tied chord note is still sounding there.
  int32_t c = -1;
  if (tie && !mono && kPlaying && sounding(voices[k])) {
    c = k;
  } else {
    for (int32_t j = 0; j < kMaxVoices; ++j)
      if (sounding(voices[j]) && (c < 0 || voices[j].order > voices[c].order)) c = j;
  }

  const float velocity = step::velocity(word);
  arpPitchOffset[k] = cents;
  arpGain[k] = 0.25f + 0.9375f * velocity;
  arpVelocity[k] = 0.5f + 0.625f * velocity;
  noteCounter += 1;

  NoteInfo n = noteInfo[k];
  n.pitch += cents;
  n.gainLeft *= arpGain[k];
  n.gainRight *= arpGain[k];
  n.velocity = std::min(1.0f, n.velocity * arpVelocity[k]);

  const float phaseLock = clamp01(rawParam(*this, pid::UnisonPhaseLock));
  Voice& v = voices[k];
  if ((!tie && !mono) || c < 0) {
    if (sounding(v)) {
      // The key's previous note still rings: the new note takes it over in place.
      takeNoteInPlace(v, n, noteCounter, phaseLock);
    } else {
      v.init(n, noteCounter, hasLastNote ? lastNotePitch : n.pitch, phaseLock);
    }
  } else {
    const Voice& from = voices[c];
    const bool fromReleased = from.released != 0;
    const float heard = from.noteInfo.pitch + from.glideOffset;
    const float slideHeard = from.slideOffset;
    const float ampLevel = float(from.ampLevel);
    const NoteInfo fromNote = from.noteInfo;
    if (c != k) v = from;
    v.soundNewNote(noteCounter);
    v.noteInfo = n;
    v.noteInfo.gainLeft = fromNote.gainLeft;
    v.noteInfo.gainRight = fromNote.gainRight;
    v.glideOffset = heard - n.pitch;
    if (ampLevel < 0.001f) v.filterFirstBlock = 1;
    if (fromReleased || (mono && !tie && voiceModeOf(*this) == 1)) restartEnvelopes(v, phaseLock);
    if (tie) {
      // The pitch change slides over 22 ms instead of gliding.
      v.slideOffset = heard + slideHeard - n.pitch;
      v.glideOffset = 0.0f;
      v.slideTarget = 0.0f;
      v.slideOn = 1;
    }
    NoteInfo r = n;
    r.gainLeft = renderNoteInfo[c].gainLeft;
    r.gainRight = renderNoteInfo[c].gainRight;
    renderNoteInfo[k] = r;
    renderNoteOrder[k] = noteCounter;
    if (c != k) {
      if (arpKey[c]) {
        makeHolder(voices[c]);
      } else {
        voices[c].active = 0;
      }
    }
  }

  v.order = noteCounter;
  v.keyOrder = noteCounter;
  v.keyIndex = k;
  v.keyChanged = 0;
  lastNotePitch = n.pitch;
  hasLastNote = 1;
  if (rawParam(*this, pid::MorphMode) < 0.75f) morphShaper.restart();
  if (!kPlaying) arpPlaying[arpPlayingCount++] = k;
}

void Synth::stopSequencer() {
  int32_t newest = -1;
  for (int32_t j = 0; j < kMaxVoices; ++j)
    if (arpKey[j] && arpKeyDown[j] && (newest < 0 || arpKeyOrder[j] > arpKeyOrder[newest])) newest = j;

  for (int32_t i = 0; i < arpPlayingCount; ++i) {
    const int32_t j = arpPlaying[i];
    Voice& v = voices[j];
    if (sounding(v) && !v.released && !(arpKey[j] && arpKeyDown[j])) v.release();
  }

  const int32_t mode = voiceModeOf(*this);
  const float phaseLock = clamp01(rawParam(*this, pid::UnisonPhaseLock));
  for (int32_t j = 0; j < kMaxVoices; ++j) {
    arpPitchOffset[j] = 0.0f;
    arpVelocity[j] = 1.0f;
    arpGain[j] = 1.0f;
    if (!arpKey[j]) continue;
    const bool down = arpKeyDown[j] != 0;
    arpKey[j] = 0;
    arpKeyDown[j] = 0;
    Voice& v = voices[j];
    if (!down) {
      // Only latched by Arp Hold: the key is gone.
      if (activeHolder(v)) {
        v.active = 0;
      } else if (sounding(v) && !v.released) {
        v.release();
      }
    } else if (mode == 0 || j == newest) {
      // A key still down plays on as an ordinary note. One whose arpeggiator note was
      // dying away starts again from the level it has, so a held key never falls silent.
      const bool dying = sounding(v) && v.released;
      if (activeHolder(v) || dying) {
        noteCounter += 1;
        if (dying) {
          takeNoteInPlace(v, noteInfo[j], noteCounter, phaseLock);
        } else {
          v.init(noteInfo[j], noteCounter, noteInfo[j].pitch, phaseLock);
        }
        v.order = noteCounter;
        v.keyOrder = noteCounter;
        v.keyIndex = j;
        v.keyChanged = 0;
      }
    } else {
      // Mono or Legato: an older key waits as a holder for the mono hand-back.
      makeHolder(v);
      v.order = arpKeyOrder[j];
    }
  }

  clearArpeggiatorRun();
}

void Synth::reviveArpKeys() {
  // A key whose note died away stays in the pattern as a holder.
  for (int j = 0; j < kMaxVoices; ++j)
    if (arpKey[j] && !voices[j].active) makeHolder(voices[j]);
  // Only slots whose voice still sounds stay in the list of the arpeggiator's notes.
  int kept = 0;
  for (int k = 0; k < arpPlayingCount; ++k) {
    const int p = arpPlaying[k];
    if (p >= 0 && p < kMaxVoices && sounding(voices[p])) arpPlaying[kept++] = p;
  }
  arpPlayingCount = kept;
}

void Synth::clearArpeggiatorRun() {
  arpRunning = 0;
  arpReady = 0;
  arpClock = 0.0;
  arpClockCarry = 0.0;
  arpGateEnd = -1.0;
  arpStepCount = -1;
  arpChordOctave = 0;
  arpRepeatCount = 0;
  arpPosition = -1;
  arpLastKey = -1;
  arpLastOctave = 0;
  arpPlayingCount = 0;
  arpKeysHash = 0;
}

}  // namespace engine
