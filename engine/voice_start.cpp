// Voice start, release and the hand-back of the sound between held keys in the
// Mono and Legato voice modes.
#include "engine/synth.h"

#include <algorithm>
#include <cmath>

#include "engine/start_phase.h"

namespace engine {

namespace {

constexpr float kInv2p31 = 1.0f / 2147483648.0f;

enum VoiceMode { kPoly = 0, kMono = 1, kLegato = 2 };

// A raw normalized value limited to 0..1, a value that is not a number taken as 0, as
// the control update takes it: voice starts copy these into the smoother.
inline float loadParam(const Synth& s, int i)
{
    const float v = s.params[i].load(std::memory_order_relaxed);
    return v >= 0.0f ? std::min(v, 1.0f) : 0.0f;
}

int voiceMode(const Synth& s)
{
    // Halves round up here: 0.5 becomes 1 (Mono) and 0.75 becomes 1.5, then 2 (Legato).
    return int(roundHalfAway(std::clamp(loadParam(s, pid::VoiceMode), 0.0f, 1.0f) * 2.0f));
}

// The mono step sequencer plays the held keys.
bool sequencerCondition(const Synth& s)
{
    // The parameter has six settings, 0 to 5. With the last one the sequencer runs without walking
    // the held keys, so the mono hand-over rules apply as if it were off.
    const int keys = int(roundHalfAway(std::clamp(loadParam(s, pid::SequencerKeys), 0.0f, 1.0f) * 5.0f));
    return loadParam(s, pid::Sequencer) > 0.5f && loadParam(s, pid::SequencerMode) < 0.5f && keys != 5;
}

bool arpeggiatorMode(const Synth& s)
{
    return loadParam(s, pid::Sequencer) > 0.5f && loadParam(s, pid::SequencerMode) > 0.5f;
}

// A released voice still counts as sounding until its slot goes inactive; a holder does not count.
inline bool sounding(const Voice& v) { return v.active && !v.holder; }

// Takes pitch, modulation and velocity from n but the channel gains from the other record.
// Hand-overs use it so that the continued sound does not jump in level or position.
NoteInfo withGains(NoteInfo n, const NoteInfo& gains)
{
    n.gainLeft = gains.gainLeft;
    n.gainRight = gains.gainRight;
    return n;
}

// Sends both envelopes back to attack and the step sequencer to its start. Unlike Voice::init it
// leaves the envelope levels alone, since the voice may be in mid-sound.
void restartEnvelopes(Voice& v)
{
    v.envRestart = 1;
    v.ampStage = kStageAttack;
    v.filterEnvStage = kStageAttack;
    v.stepPosition = 0.0;
    v.currentStep = -1;
}

} // namespace

// ---- per-voice reset -------------------------------------------------------------

void Voice::init(const NoteInfo& note, uint32_t seedValue, float startPitch, float phaseLock)
{
    // The seed is the note counter, so successive notes have neighbouring seeds. The
    // multiplication and the discarded draws spread them apart, and setting the lowest bit keeps
    // the state from being 0.
    uint32_t s = (seedValue * 0x9e3779b1u) | 1u;
    for (int i = 0; i < 9; ++i)
        nextRandom(s);
    const uint32_t r1 = s;
    const uint32_t r2 = nextRandom(s);
    driftRandom[0] = float(int32_t(r1)) * kInv2p31;
    driftRandom[1] = float(int32_t(r2)) * kInv2p31;
    seed = r2;

    noteInfo = note;
    // Makes the first pitch heard equal startPitch: coming from 6000 to a note at 6700 the offset
    // is -700 cents.
    glideOffset = startPitch - note.pitch;

    // Envelopes from silence, running states cleared.
    ampLevel = 0.0;
    ampStage = kStageAttack;
    filterEnvLevel = 0.0;
    filterEnvStage = kStageAttack;
    pitchEnvLevel = 0.0;
    attackBoost = 1.0f;
    stepLevel = 1.0f;
    stepLevelTarget = 1.0f;
    for (float& h : outputHighPass)
        h = 0.0f;
    subPhase = 0.0;
    highPassState[0] = highPassState[1] = 0.0f;
    emphasisState[0][0] = emphasisState[0][1] = emphasisState[1][0] = emphasisState[1][1] = 0.0f;
    lastOut[0] = lastOut[1] = 0.0f;
    clickOffset[0] = clickOffset[1] = 0.0f;
    slideOffset = 0.0f;
    slideTarget = 0.0f;
    slideOn = 0;
    driftCursor = 0;
    stepRetrigger = 0;
    filterCutoff = 1000.0f;
    body.clearForNote();
    resetFilterState(filter);

    active = 1;
    filterFirstBlock = 1;
    released = 0;
    keyChanged = 0;
    releasePending = 0;
    holder = 0;
    envRestart = 1;

    stepPosition = 0.0;
    currentStep = -1;
    keyWalking = 0;
    keyWalkOrder = 0;
    stepFilterDepth = 1.0f;
    sequencerWasOn = 0;

    // A second random stream from the same seed, so draws for drift and noise do not disturb the
    // unison phases. It has to be set before the loop below and lockPhases, which both draw from
    // it.
    uint32_t p = (seedValue * 1664525u + 1013904223u) | 1u;
    for (int i = 0; i < 8; ++i)
        nextRandom(p);
    phaseSeed = p;

    for (OscUnison& o : osc) {
        for (int i = 0; i < kMaxUnison; ++i) {
            o.unisonRandom[0][i] = float(drawSigned(phaseSeed)) * kInv2p31;
            o.unisonRandom[1][i] = float(drawSigned(phaseSeed)) * kInv2p31 * 0.87f;
            o.waveLevel[i] = 0;
        }
    }

    lockPhases(phaseLock);
    pickStartPhases = phaseLock <= 0.0f ? 1 : 0;
}

// Draws each start phase around half a cycle, with a range that shrinks as the lock grows. Lock 0
// covers the whole cycle, 0.5 covers a quarter to three quarters, and 1 puts every voice at
// exactly half a cycle. It advances phaseSeed by the same number of draws whatever the lock is.
void Voice::lockPhases(float phaseLock)
{
    // A lock outside 0..1 (or not a number) from an odd host value counts as
    // the nearest end, so the product below always fits into int32.
    const float lock = phaseLock >= 0.0f ? std::min(phaseLock, 1.0f) : 0.0f;
    const float spread = 1.0f - lock;
    for (OscUnison& o : osc) {
        for (int set = 0; set < 2; ++set) {
            for (int i = 0; i < kMaxUnison; ++i) {
                const float a = float(drawSigned(phaseSeed)) * kInv2p31;
                // |a x spread x 2147483392| stays inside int32; the offset of half a
                // cycle is applied in 64 bits and wraps into the unsigned phase.
                const int32_t v = int32_t(a * spread * 2147483392.0f);
                o.startPhase[set][i] = uint32_t(uint64_t(int64_t(v) - 2147483648LL));
            }
        }
    }
    // Matters for hand-overs, where the copied sub phase is still running; after init it is 0
    // anyway.
    if (phaseLock > 0.0f)
        subPhase = 0.0;
}

// ---- engine operations --------------------------------------------------------------

void Synth::startVoice(int32_t i, const NoteInfo& note)
{
    // A bad index or a non-finite note is refused before any state changes.
    if (i < 0 || i >= kMaxVoices || !isFiniteNote(note))
        return;

    if (idleFrames.load(std::memory_order_relaxed) > 5.0 * control.sampleRate && !anyVoiceActive())
        fx.takeOrderNow();

    // Must be read before slot i is marked active, because the resets below and the morph restart
    // depend on whether this note begins from silence.
    const bool wasActive = anyVoiceActive();
    macrosActive = 0;
    for (int k = 0; k < 8; ++k) {
        // Maps 0..1 to -1..1 with a small dead zone at the centre: 0.501 gives 0.002 and counts as
        // 0.
        float m = 2.0f * loadParam(*this, pid::ShapeTone + k) - 1.0f;
        if (std::fabs(m) < 0.004f)
            m = 0.0f;
        shapeMacros[k] = m;
        if (m != 0.0f)
            macrosActive = 1;
    }

    // Starting from silence, the smoothers jump to the current parameter values instead of gliding
    // from old ones, and LFOs with sync on restart. Clearing the unison keys and fades makes the
    // next layouts apply without a cross-fade.
    if (!wasActive) {
        for (int k = 0; k < kParamCount; ++k)
            smoothed[k] = loadParam(*this, k);
        if (loadParam(*this, pid::LFOSync) > 0.0f)
            lfo1Phase = 0.0;
        if (loadParam(*this, pid::LFO2Sync) > 0.0f)
            lfoPhase[0] = 0.0;
        if (loadParam(*this, pid::LFO3Sync) > 0.0f)
            lfoPhase[1] = 0.0;
        for (int a = 0; a < 3; ++a) {
            unisonKey[a] = 0;
            unisonFade[a] = 0.0f;
        }
        unisonDirty = 1;
    }

    // The counter rises for arpeggiator keys and holders too. Orders are compared to find the
    // newest or oldest key, so it must advance before any branch uses it.
    noteCounter += 1u;
    // Stored even if the slot only becomes a holder, since handBack and updateMonoVoice later take
    // the key's pitch from here.
    noteInfo[i] = note;

    float lock = loadParam(*this, pid::UnisonPhaseLock);
    // Closes up to 80% of the gap to full lock, so the result stays within 1: lock 0.5 with the
    // macro at 1 gives 0.9.
    if (macrosActive && shapeMacros[2] > 0.0f)
        lock = lock + (1.0f - lock) * 0.8f * shapeMacros[2];

    arpPitchOffset[i] = 0.0f;
    arpVelocity[i] = 1.0f;
    arpGain[i] = 1.0f;

    if (arpeggiatorMode(*this)) {
        arpNoteOn(i);
        return;
    }
    if (arpRunning)
        stopSequencer();

    const int mode = voiceMode(*this);
    int u = -1;
    if (mode != kPoly) {
        // Finds the newest sounding voice apart from i, released ones included, as the source of
        // the hand-over.
        for (int j = 0; j < kMaxVoices; ++j)
            if (j != i && sounding(voices[j]) && (u < 0 || voices[j].order > voices[u].order))
                u = j;
        // While the sequencer walks held keys, a new key does not interrupt the sound. Its slot
        // becomes a holder and updateMonoVoice adds it to the sequencer's key list.
        if (u >= 0 && !voices[u].released && sequencerCondition(*this)) {
            Voice& v = voices[i];
            v.active = 1;
            v.releasePending = 0;
            v.holder = 1;
            v.released = 0;
            v.order = noteCounter;
            lastNotePitch = note.pitch;
            return;
        }
    }

    if (!(wasActive && loadParam(*this, pid::MorphMode) >= 0.75f))
        morphShaper.restart();

    Voice& v = voices[i];
    // u differs from i, so `from` stays readable after the copy into v. soundNewNote has to follow
    // the copy, which also brings over the old voice's flags and order.
    if (u >= 0) {
        // Hand-over: the new key continues the sound of the newest voice.
        const Voice& from = voices[u];
        const bool fromReleased = from.released != 0;
        const float heard = from.noteInfo.pitch + from.glideOffset;
        const bool quiet = from.ampLevel < 0.001;
        v = from;
        v.soundNewNote(noteCounter);
        v.noteInfo = withGains(note, from.noteInfo);
        v.glideOffset = heard - note.pitch;
        if (quiet)
            v.filterFirstBlock = 1;
        // Mono restarts the envelopes for each hand-over; Legato does so only when the earlier
        // note was already in release.
        if (mode == kMono || fromReleased) {
            restartEnvelopes(v);
            if (lock > 0.0f)
                v.lockPhases(lock);
        }
        renderNoteInfo[i] = withGains(noteInfo[i], renderNoteInfo[u]);
        renderNoteOrder[i] = v.order;
        // Leaves slot i as the only sounding voice. Slots whose key is still down turn into
        // holders the sound can return to; released ones or those with a pending release are
        // dropped.
        for (int j = 0; j < kMaxVoices; ++j) {
            if (j == i || !sounding(voices[j]))
                continue;
            Voice& w = voices[j];
            if (!w.released && !w.releasePending)
                w.holder = 1;
            else
                w.active = 0;
        }
    } else {
        // The last note's pitch, if there was one, is where the glide begins. init leaves `order`
        // alone, so it is set right after.
        v.init(note, noteCounter, hasLastNote ? lastNotePitch : note.pitch, lock);
        v.order = noteCounter;
    }

    v.keyIndex = i;
    v.keyOrder = v.order;
    v.keyChanged = 0;
    lastNotePitch = note.pitch;
    hasLastNote = 1;
}

// Ends voices whose note-off was put off, once no other held key is left for the sequencer to
// play. It has to run whenever a holder goes away; arpeggiator keys do not count as holders here.
void Synth::resolveDeferredReleases()
{
    for (int j = 0; j < kMaxVoices; ++j) {
        Voice& v = voices[j];
        if (!v.active || !v.releasePending)
            continue;
        bool otherHolder = false;
        for (int k = 0; k < kMaxVoices && !otherHolder; ++k)
            otherHolder = k != j && voices[k].active && voices[k].holder && !arpKey[k];
        if (!otherHolder)
            v.release();
    }
}

// Handles a key going up, by the slot's role: an arpeggiator key leaves or stays under hold, a
// holder just frees its slot, and a sounding voice defers its release, hands its sound to a held
// key or enters release.
void Synth::releaseVoice(int32_t i)
{
    if (i < 0 || i >= kMaxVoices)
        return;
    if (arpRunning && !arpeggiatorMode(*this))
        stopSequencer();
    Voice& v = voices[i];
    if (arpKey[i]) {
        arpKeyDown[i] = 0;
        if (!(loadParam(*this, pid::ArpHold) > 0.5f)) {   // Arp Hold off: the key leaves
            arpKey[i] = 0;
            if (v.active && v.holder)
                v.active = 0;
        }
        return;
    }
    if (!v.active)
        return;
    // A holder makes no sound and needs no release stage, but it may have been the last key a
    // deferred release was waiting for.
    if (v.holder) {
        v.active = 0;
        resolveDeferredReleases();
        return;
    }
    // The released key may be the one carrying the sequencer's sound, so it keeps playing while
    // other keys are held. updateMonoVoice later moves the sound to one of them.
    if (voiceMode(*this) != kPoly && sequencerCondition(*this)) {
        for (int j = 0; j < kMaxVoices; ++j) {
            if (j != i && voices[j].active && voices[j].holder && !arpKey[j]) {
                v.releasePending = 1;
                return;
            }
        }
    }
    if (!returnToLastKey(i))
        v.release();
}

// Silences the slot at once, with no release stage. A sound that still has its key down is first
// offered to another held key, so killing one slot does not cut off the mono line.
void Synth::killVoice(int32_t i)
{
    if (i < 0 || i >= kMaxVoices)
        return;
    bool playing = false;
    for (int k = 0; k < arpPlayingCount && !playing; ++k)
        playing = arpPlaying[k] == i;
    if (arpKey[i] || playing) {
        arpKeyDown[i] = 0;
        arpKey[i] = 0;
        voices[i].active = 0;
        // Runs after the slot has left both the key set and the active voices.
        reviveArpKeys();
        return;
    }
    Voice& v = voices[i];
    if (sounding(v) && !v.released) {
        if (voiceMode(*this) != kPoly && sequencerCondition(*this))
            returnToHeldKey(i);
        else if (!v.releasePending)
            returnToLastKey(i);
        else
            returnToHeldKey(i);
    }
    voices[i].active = 0;
    resolveDeferredReleases();
}

// Hands the sound to the most recently pressed holder and frees slot i. Returns false and changes
// nothing when no key is held, which leaves the release to the caller.
bool Synth::returnToLastKey(int32_t i)
{
    int u = -1;
    for (int j = 0; j < kMaxVoices; ++j)
        if (j != i && voices[j].active && voices[j].holder && !arpKey[j] && (u < 0 || voices[j].order > voices[u].order))
            u = j;
    if (u < 0)
        return false;
    handBack(i, u, true);
    lastNotePitch = noteInfo[u].pitch;
    voices[i].active = 0;
    return true;
}

// Moves the sound of voice i into the holder u: u takes i's whole state, plays its
// own key and glides there from the pitch i was sounding.
void Synth::handBack(int32_t i, int32_t u, bool newOrder)
{
    const Voice& from = voices[i];
    const bool fromReleased = from.released != 0;
    const float heard = from.noteInfo.pitch + from.glideOffset;
    const bool quiet = from.ampLevel < 0.001;
    const NoteInfo fromGains = from.noteInfo;
    // Saved before the copy below overwrites it. With newOrder false the key keeps its place in
    // press order; with true it becomes the newest note.
    const uint32_t ownOrder = voices[u].order;
    Voice& v = voices[u];
    if (newOrder)
        noteCounter += 1u;
    v = from;
    v.soundNewNote(newOrder ? noteCounter : ownOrder);
    v.noteInfo = withGains(noteInfo[u], fromGains);
    // The pitch heard does not jump: a voice sounding at 6700 that returns to a key at 6000 starts
    // with an offset of 700 cents.
    v.glideOffset = heard - noteInfo[u].pitch;
    if (quiet)
        v.filterFirstBlock = 1;
    const float lock = loadParam(*this, pid::UnisonPhaseLock);
    if (voiceMode(*this) == kMono || fromReleased) {
        restartEnvelopes(v);
        if (lock > 0.0f)
            v.lockPhases(lock);
    }
    renderNoteInfo[u] = withGains(noteInfo[u], renderNoteInfo[i]);
    renderNoteOrder[u] = v.order;
    v.keyIndex = u;
    v.keyOrder = v.order;
    v.keyChanged = 0;
}

// Chooses the held key that carries on the sequencer's sound and returns its slot, or -1 with
// voice i untouched. Holders no newer than chunkNoteCounter beat later ones whatever their pitch:
// with the counter at 10, order 8 wins over order 12. Within a group, settings 0 and 2 take the
// lowest pitch, 1 the highest and the rest the oldest key; equal pitches go to the lower slot.
int32_t Synth::returnToHeldKey(int32_t i)
{
    const int keys = int(roundHalfAway(std::clamp(loadParam(*this, pid::SequencerKeys), 0.0f, 1.0f) * 5.0f));
    int u = -1;
    bool uBefore = false;
    for (int j = 0; j < kMaxVoices; ++j) {
        const Voice& w = voices[j];
        if (j == i || !w.active || !w.holder || arpKey[j])
            continue;
        const bool before = w.order <= chunkNoteCounter;
        if (u < 0 || (before && !uBefore)) {
            u = j;
            uBefore = before;
            continue;
        }
        if (!before && uBefore)
            continue;
        bool better;
        if (keys == 0 || keys == 2)
            better = noteInfo[j].pitch < noteInfo[u].pitch;
        else if (keys == 1)
            better = noteInfo[j].pitch > noteInfo[u].pitch;
        else
            better = w.order < voices[u].order;
        if (better)
            u = j;
    }
    if (u < 0)
        return -1;
    if (uBefore) {
        // The key was down before this chunk: the note heard stays, the sequencer
        // carries on from u's slot.
        const uint32_t ownOrder = voices[u].order;
        // The copy keeps the note record and glide of voice i, so nothing audible changes. Just
        // the order and the holder and pending flags are put back to suit slot u.
        voices[u] = voices[i];
        voices[u].order = ownOrder;
        voices[u].releasePending = 0;
        voices[u].holder = 0;
        renderNoteInfo[u] = renderNoteInfo[i];
        renderNoteOrder[u] = ownOrder;
    } else {
        handBack(i, u, false);
        if (loadParam(*this, pid::MorphMode) < 0.75f)
            morphShaper.restart();
    }
    voices[i].active = 0;
    return u;
}

// Settles which slot carries the mono sound and which keys the sequencer may walk. monoVoice is
// the newest sounding voice, or -1 if there is none or the arpeggiator runs. The key list stays
// empty unless the sequencer plays held keys.
void Synth::updateMonoVoice()
{
    sequencerKeyCount = 0;
    monoVoice = -1;
    if (arpRunning)
        return;
    int n = -1, c = 0;
    for (int j = 0; j < kMaxVoices; ++j) {
        if (!sounding(voices[j]))
            continue;
        ++c;
        if (n < 0 || voices[j].order > voices[n].order)
            n = j;
    }
    if (n < 0)
        return;
    monoVoice = n;
    // Deferring a release makes sense just for the newest voice; the others go into release now.
    for (int j = 0; j < kMaxVoices; ++j)
        if (j != n && voices[j].active && voices[j].releasePending)
            voices[j].release();
    if (voices[n].releasePending) {
        const int u = returnToHeldKey(n);
        if (u < 0)
            voices[n].release();
        else
            monoVoice = u;
    }
    if (voices[monoVoice].released)
        return;

    const int mode = voiceMode(*this);
    if (mode != kPoly && sequencerCondition(*this)) {
        // While several voices still sound, for example after leaving Poly, no key list is built.
        if (c > 1)
            return;
        for (int j = 0; j < kMaxVoices; ++j) {
            if (!voices[j].active)
                continue;
            const SequencerKey key{j, voices[j].order, noteInfo[j].pitch};
            int at = sequencerKeyCount;
            // Insertion sort by pitch, with the earlier key first when pitches are equal. Pressing
            // 6700, 6000 and 6400 yields 6000, 6400, 6700.
            while (at > 0) {
                const SequencerKey& prev = sequencerKeys[at - 1];
                if (prev.pitch < key.pitch || (prev.pitch == key.pitch && prev.order <= key.order))
                    break;
                sequencerKeys[at] = prev;
                --at;
            }
            sequencerKeys[at] = key;
            ++sequencerKeyCount;
        }
        return;
    }

    const int m = monoVoice;
    int pick = m;
    if (mode != kPoly)
        for (int j = 0; j < kMaxVoices; ++j)
            if (voices[j].active && voices[j].holder && voices[j].order > voices[pick].order)
                pick = j;
    if (pick == m) {
        Voice& v = voices[m];
        // The voice may still be playing another slot's key from the sequencer's walk; this points
        // it back at its own note and keeps the gains being rendered.
        if (v.keyIndex != m) {
            renderNoteInfo[m] = withGains(noteInfo[m], renderNoteInfo[m]);
            v.keyIndex = m;
            v.keyOrder = v.order;
            v.keyChanged = 0;
        }
        return;
    }
    // A held key newer than the sounding one takes the sound over, legato.
    const int h = pick;
    const Voice& from = voices[m];
    const float heard = from.noteInfo.pitch + from.glideOffset;
    const bool quiet = from.ampLevel < 0.001;
    const NoteInfo fromGains = from.noteInfo;
    // Saved before the copy replaces it. Unlike handBack, this takeover neither restarts the
    // envelopes nor redraws phases, even in Mono.
    const uint32_t ownOrder = voices[h].order;
    voices[h] = from;
    Voice& v = voices[h];
    v.order = ownOrder;
    v.released = 0;
    v.keyChanged = 0;
    v.releasePending = 0;
    v.holder = 0;
    v.active = 1;
    v.noteInfo = withGains(noteInfo[h], fromGains);
    v.glideOffset = heard - noteInfo[h].pitch;
    if (quiet)
        v.filterFirstBlock = 1;
    renderNoteInfo[h] = withGains(noteInfo[h], renderNoteInfo[m]);
    renderNoteOrder[h] = ownOrder;
    v.keyIndex = h;
    v.keyOrder = ownOrder;
    v.keyChanged = 0;
    // The old key is still down, so its slot stays as a holder with its own order, and
    // returnToLastKey can find it when the newer key goes up.
    Voice& old = voices[m];
    old.active = 1;
    old.releasePending = 0;
    old.holder = 1;
    old.released = 0;
    monoVoice = h;
}

} // namespace engine

