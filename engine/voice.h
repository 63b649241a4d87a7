// One of the engine's 48 voices and the note record it starts from.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/filter.h"
#include "engine/morph/morph.h"
#include "engine/oscillator.h"
#include "engine/sequencer.h"

namespace engine {

struct ControlFrame;

// What a voice is started with; filled in by the hosts.
struct NoteInfo {
    float pitch = 6000.0f;      // cents, MIDI note x 100
    float cutoffMod = 0.0f;     // -1..1
    float resonanceMod = 0.0f;  // -1..1
    float gainLeft = 0.0f;
    float gainRight = 0.0f;
    float velocity = 0.78f;     // 0.78 is neutral
};

// Every field is a finite number (hosts fill the record; anything else is refused).
inline bool isFiniteNote(const NoteInfo& n)
{
    return std::isfinite(n.pitch) && std::isfinite(n.cutoffMod) && std::isfinite(n.resonanceMod) &&
           std::isfinite(n.gainLeft) && std::isfinite(n.gainRight) && std::isfinite(n.velocity);
}

constexpr int kVoiceBlockFrames = 16;

// One control block of a voice's signal: oscillators write it, the filter
// works on it in place and the amplifier mixes it into the bus.
struct VoiceBlock {
    float left[kVoiceBlockFrames];
    float right[kVoiceBlockFrames];
    FilterCoeffs coeffs;   // the filter's coefficients for the block
};

enum EnvelopeStage : int32_t {
    kStageAttack = 0,
    kStageDecay = 1,     // decay, then sustain
    kStageRelease = 2,
};

// Whole cache lines: voices that render on different workers share none.
struct alignas(64) Voice {
    // ---- note and slot state ---------------------------------------------------
    uint8_t active = 0;          // the slot is in use, sounding or holding a key
    uint32_t order = 0;          // note counter when the voice took its note; larger is newer
    int32_t keyIndex = 0;        // slot whose host note record the voice plays
    uint32_t keyOrder = 0;       // order of that key when it was taken
    uint8_t keyChanged = 0;      // the step sequencer switched keys
    uint8_t releasePending = 0;  // note-off deferred while the mono sequencer plays held keys
    uint8_t holder = 0;          // renders nothing; only remembers a held key
    OscUnison osc[3]{};          // unison phases, spread randoms, drift values, table levels
    float driftRandom[2] = {0.0f, 0.0f};
    float glideOffset = 0.0f;    // cents between the pitch heard and noteInfo.pitch
    uint8_t filterFirstBlock = 0;
    uint8_t released = 0;
    uint8_t envRestart = 0;
    uint8_t pickStartPhases = 0;
    NoteInfo noteInfo;
    uint32_t seed = 1;           // drift walks and noise
    uint32_t phaseSeed = 1;      // unison phases and drift values

    // ---- oscillators ---------------------------------------------------------------
    uint32_t driftCursor = 0;
    float slideOffset = 0.0f;
    float slideTarget = 0.0f;
    uint8_t slideOn = 0;
    double subPhase = 0.0;
    float highPassState[2] = {0.0f, 0.0f};
    float emphasisState[2][2] = {};   // per channel: last and second-last input
    float lastOut[2] = {0.0f, 0.0f};
    float clickOffset[2] = {0.0f, 0.0f};
    float pitchHz = 261.63f;
    uint8_t stepRetrigger = 0;

    // ---- amplifier and envelopes -------------------------------------------------
    float outputHighPass[4] = {};     // ic1, ic2 of the left, then the right channel
    float stepLevelTarget = 1.0f;
    float stepLevel = 1.0f;
    float attackBoost = 1.0f;
    double ampLevel = 0.0;
    int32_t ampStage = kStageAttack;
    double filterEnvLevel = 0.0;
    int32_t filterEnvStage = kStageAttack;
    double pitchEnvLevel = 0.0;
    BodyVoice body;                   // the morph body player

    // ---- filter --------------------------------------------------------------------
    float filterCutoff = 1000.0f;     // last smoothed cutoff in Hz
    FilterState filter{};             // the filter kernel's state

    // ---- last values of the per-block library calls ------------------------------
    FilterMemos filterMemos;
    Memo pitchHzMemo;        // 2^((P - 6900) / 1200)
    Memo glideMemo;          // the glide's decay per block
    Memo separationMemo[3][2];   // cos and sin of each oscillator's separation angle
    Memo clickMemo;          // the restart bridge's decay per sample
    Memo boostMemo;          // the attack boost's decay per block
    Memo bodyShareMemo[2];   // cos and sin of the body share

    // ---- step sequencer ----------------------------------------------------------------
    double stepPosition = 0.0;        // position in steps since the sequence started
    double stepCarry = 0.0;           // rounding the position's running sum still owes it
    int32_t currentStep = -1;         // step playing, -1 before the first
    uint8_t keyWalking = 0;           // the sequencer walks over the held keys
    uint32_t keyWalkOrder = 0;
    float stepFilterDepth = 1.0f;     // filter-envelope factor of the playing step
    uint8_t sequencerWasOn = 0;       // the sequencer ran in the previous block
    SequencerKey lastKey;             // the held key the walk played last
    int32_t walkDirection = 1;        // Up + down: 1 up, -1 down

    // ---- operations ------------------------------------------------------------------
    // The slot sounds a note of its own from now on: active, not released, no pending
    // release or key change, not a holder, no key walk, with the given note order.
    void soundNewNote(uint32_t newOrder) {
        order = newOrder;
        released = 0;
        keyChanged = 0;
        releasePending = 0;
        holder = 0;
        active = 1;
        keyWalking = 0;
        keyWalkOrder = 0;
    }
    // Resets the voice for a new note.
    void init(const NoteInfo& note, uint32_t seedValue, float startPitch, float phaseLock);
    // Draws new unison start phases, half a cycle apart from random by `phaseLock`.
    void lockPhases(float phaseLock);
    // Pitch, the three oscillator stacks, sub and noise for one block of 1..16 frames.
    void renderOscillators(VoiceBlock& block, int frames, const NoteInfo& note, const ControlFrame& frame);
    // High-pass, envelopes and level; adds the block into the bus lines. Returns
    // whether the bypass lines received signal.
    bool renderAmp(const VoiceBlock& block, float* busLeft, float* busRight, float* bypassLeft,
                   float* bypassRight, int frames, const NoteInfo& note, const ControlFrame& frame);
    // Cutoff target, smoothing and the filter coefficients of the block.
    void prepareFilter(VoiceBlock& block, const NoteInfo& note, const ControlFrame& frame, float pitch,
                       float pitchEnvCents);
    // One block of the step sequencer; keys (sorted by pitch, then order) only for the mono
    // voice while keys are held.
    void stepSequencer(int32_t frames, const ControlFrame& frame, const SequencerKey* keys, int32_t keyCount);
    // The key the mono voice plays for a step and the cents it adds to that key's pitch.
    float pickSequencerNote(const SequencerKey* keys, int32_t count, const ControlFrame& frame,
                            int32_t stepIndex, int32_t length);
    // Structured unison start phases for a new note.
    void chooseStartPhases(const ControlFrame& frame, float pitch, double increment1, float bassFocus,
                           float strike);
    // Release: both envelopes to their release stage.
    void release()
    {
        released = 1;
        releasePending = 0;
        ampStage = kStageRelease;
        filterEnvStage = kStageRelease;
    }
};

// The amplifiers of `count` (at most kMaxAmpGroup) voices for one block, each exactly
// as Voice::renderAmp: their samples run side by side, then each voice is added into
// the bus lines in turn. bypassUsed[q] tells whether voice q's body used the bypass.
constexpr int kMaxAmpGroup = 8;
void renderAmpGroup(Voice* const* voices, const VoiceBlock* const* blocks, const NoteInfo* const* notes, int count,
                    float* busLeft, float* busRight, float* bypassLeft, float* bypassRight, int frames,
                    const ControlFrame& frame, bool* bypassUsed);

} // namespace engine
