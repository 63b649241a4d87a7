// The voice amplifier: output high-pass, amp and filter envelopes, the pitch
// envelope's own curve, step level and attack boost, and the morph body.
#include <algorithm>
#include <cmath>

#include "engine/control.h"
#include "engine/params.h"
#include "engine/simd.h"
#include "engine/voice.h"

namespace engine {

namespace {

constexpr double kHalfPi = 1.5707963267948966;

inline void stepEnvelope(double& level, int32_t& stage, float attack, float decay, float release, float sustain)
{
    if (stage == kStageAttack) {
        level += double(attack) * (1.25 - level);
        if (level >= 1.0) {
            level = 1.0;
            stage = kStageDecay;
        }
    } else if (stage == kStageDecay) {
        level += double(decay) * (double(sustain) - level);
    } else {
        level -= double(release) * level;
    }
}

// What the amplifier hands the morph body player for one block.
struct BodyBlock {
    int frames;
    const float* exciter;
    float level;      // sin(pi/2 x Amount x Body)
    float strength;   // strike level of a note start
    float drive;      // amp level at the end of the block x step level
    float decayCap;   // seconds
};

} // namespace

namespace {

// One voice's block in the amplifier: what the samples need, worked out per block.
struct AmpRun {
    Voice* voice;
    const VoiceBlock* block;
    const NoteInfo* note;
    float s0, s1, boost0, boost1, dry, bodyLevel;
    float gl0, gl1, gr0, gr1;
    bool bodyOn, exciting;
    int32_t filterStageStart;
    double filterLevelStart;
    float ic[4];                        // high-pass states ic1, ic2 left, then right
    float outLeft[kVoiceBlockFrames];   // what the voice adds to the bus
    float outRight[kVoiceBlockFrames];
    float exciter[kVoiceBlockFrames];
};

} // namespace

bool Voice::renderAmp(const VoiceBlock& block, float* busLeft, float* busRight, float* bypassLeft, float* bypassRight,
                      int frames, const NoteInfo& note, const ControlFrame& frame)
{
    Voice* self = this;
    const VoiceBlock* b = &block;
    const NoteInfo* n = &note;
    bool used = false;
    renderAmpGroup(&self, &b, &n, 1, busLeft, busRight, bypassLeft, bypassRight, frames, frame, &used);
    return used;
}

void renderAmpGroup(Voice* const* voices, const VoiceBlock* const* blocks, const NoteInfo* const* notes, int count,
                    float* busLeft, float* busRight, float* bypassLeft, float* bypassRight, int frames,
                    const ControlFrame& frame, bool* bypassUsed)
{
    const float* pl = frame.plain;
    const double fs = frame.sampleRate;
    const float inv = 1.0f / float(frames);
    AmpRun runs[kMaxAmpGroup];
    count = std::min(count, kMaxAmpGroup);

    // Per voice, before the samples: step level, attack boost, body share, gain ramps.
    for (int q = 0; q < count; ++q) {
        AmpRun& r = runs[q];
        Voice& v = *voices[q];
        const NoteInfo& note = *notes[q];
        r.voice = &v;
        r.block = blocks[q];
        r.note = &note;

        // Step level and attack boost for the block.
        r.s0 = v.stepLevel;
        v.stepLevel += 0.5f * (v.stepLevelTarget - v.stepLevel);
        r.s1 = v.stepLevel;
        const float e = v.envRestart ? 1.0f : v.attackBoost;
        const float h =
            float(remember(&v.boostMemo, -double(frames) / (0.028 * fs), [](double x) { return std::exp(x); }));
        v.attackBoost = h * e;
        const float boostAmount = frame.attackMacro;
        r.boost0 = 1.0f + e * boostAmount;
        r.boost1 = 1.0f + h * e * boostAmount;

        // Morph body share.
        const int morphMode = int(pl[pid::MorphMode]);
        const float d = (morphMode == 1 || morphMode == 2) ? pl[pid::MorphAmount] * pl[pid::MorphBody] : 0.0f;
        r.bodyOn = frame.body && frame.body->modeCount > 0 && d > 0.0f;
        r.dry = r.bodyOn
                    ? float(remember(&v.bodyShareMemo[0], kHalfPi * double(d), [](double x) { return std::cos(x); }))
                    : 1.0f;
        r.bodyLevel = r.bodyOn
                          ? float(remember(&v.bodyShareMemo[1], kHalfPi * double(d), [](double x) { return std::sin(x); }))
                          : 0.0f;
        r.exciting = r.bodyOn || !skipsSilentWork();   // only the body reads the exciter

        // Per-channel gains ramp from the previous block's to this block's.
        r.gl0 = v.noteInfo.gainLeft * frame.prevModGainLeft;
        r.gl1 = note.gainLeft * frame.modGainLeft;
        r.gr0 = v.noteInfo.gainRight * frame.prevModGainRight;
        r.gr1 = note.gainRight * frame.modGainRight;

        r.filterStageStart = v.filterEnvStage;
        r.filterLevelStart = v.filterEnvLevel;
        for (int c = 0; c < 4; ++c)
            r.ic[c] = v.outputHighPass[c];
    }

    const float g = frame.highPassCoeff;
    const float kq = 1.4142f;
    const float hpNorm = 1.0f / (1.0f + g * (g + kq));

    const float fAtt = frame.filterAttackCoeff, fDec = frame.filterDecayCoeff, fRel = frame.filterReleaseCoeff;
    const float aAtt = frame.ampAttackCoeff, aDec = frame.ampDecayCoeff, aRel = frame.ampReleaseCoeff;
    const float fSus = pl[pid::FilterSustain], aSus = pl[pid::AmpSustain];

    // The samples, every voice of the group in each step: the voices' envelope
    // recursions are independent and run side by side.
    for (int i = 0; i < frames; ++i) {
        const float pos = float(i + 1) * inv;
        for (int q = 0; q < count; ++q) {
            AmpRun& r = runs[q];
            Voice& v = *r.voice;
            float xl = r.block->left[i];
            float xr = r.block->right[i];
            if (g > 0.0f) {
                float& ic1l = r.ic[0];
                float& ic2l = r.ic[1];
                float& ic1r = r.ic[2];
                float& ic2r = r.ic[3];
                const float v1l = (ic1l + g * (xl - ic2l)) * hpNorm;
                const float v2l = ic2l + g * v1l;
                ic1l = 2.0f * v1l - ic1l;
                ic2l = 2.0f * v2l - ic2l;
                xl = xl - kq * v1l - v2l;
                const float v1r = (ic1r + g * (xr - ic2r)) * hpNorm;
                const float v2r = ic2r + g * v1r;
                ic1r = 2.0f * v1r - ic1r;
                ic2r = 2.0f * v2r - ic2r;
                xr = xr - kq * v1r - v2r;
            }
            stepEnvelope(v.filterEnvLevel, v.filterEnvStage, fAtt, fDec, fRel, fSus);
            stepEnvelope(v.ampLevel, v.ampStage, aAtt, aDec, aRel, aSus);

            const float boost = r.boost0 + (r.boost1 - r.boost0) * pos;
            const float level = boost * (r.s0 + (r.s1 - r.s0) * pos) * float(v.ampLevel);
            const float gl = r.gl0 + (r.gl1 - r.gl0) * pos;
            const float gr = r.gr0 + (r.gr1 - r.gr0) * pos;
            r.outLeft[i] = gl * xl * level * r.dry;
            r.outRight[i] = gr * xr * level * r.dry;
            if (r.exciting)
                r.exciter[i] = (xl + xr) * 0.5f * level;
        }
    }

    // Into the bus voice after voice, as each voice alone would add itself.
    for (int q = 0; q < count; ++q) {
        const AmpRun& r = runs[q];
        for (int i = 0; i < frames; ++i) {
            busLeft[i] += r.outLeft[i];
            busRight[i] += r.outRight[i];
        }

        Voice& v = *r.voice;
        const NoteInfo& note = *r.note;
        for (int c = 0; c < 4; ++c)
            v.outputHighPass[c] = r.ic[c];

        // The pitch envelope follows the filter attack, then falls at the filter decay rate.
        if (pl[pid::EnvelopeToPitch] != 0.0f) {
            if (r.filterStageStart != kStageAttack) {
                v.pitchEnvLevel *= std::pow(1.0 - double(fDec), double(frames));
            } else if (v.filterEnvStage != kStageAttack) {
                v.pitchEnvLevel = 1.0;
            } else if (r.filterLevelStart < 1.0) {
                const double p = v.pitchEnvLevel;
                v.pitchEnvLevel = p + (v.filterEnvLevel - r.filterLevelStart) * (1.0 - p) / (1.0 - r.filterLevelStart);
            }
        }

        bool bypass = false;
        if (r.bodyOn) {
            BodyBlock b;
            b.frames = frames;
            b.exciter = r.exciter;
            b.level = r.bodyLevel;
            b.strength = std::clamp(r.s1 * note.velocity, 0.05f, 1.0f);
            b.drive = float(v.ampLevel) * r.s1;
            b.decayCap = v.ampStage == kStageRelease ? std::max(0.04f, 0.0011f * pl[pid::AmpRelease]) : 99.0f;
            float bl[kVoiceBlockFrames] = {}, br[kVoiceBlockFrames] = {};
            const BodyModel& model = *frame.body;
            if (v.envRestart)
                v.body.start(model, b.strength, v.phaseSeed, fs);
            v.body.render(model, b.exciter, bl, br, frames, v.pitchHz, fs, b.level, pl[pid::MorphStrike],
                          pl[pid::MorphGrain], b.drive, b.decayCap, pl[pid::MorphToneShift], v.phaseSeed);
            for (int i = 0; i < frames; ++i) {
                const float pos = float(i + 1) * inv;
                bypassLeft[i] += (r.gl0 + (r.gl1 - r.gl0) * pos) * bl[i];
                bypassRight[i] += (r.gr0 + (r.gr1 - r.gr0) * pos) * br[i];
            }
            bypass = true;
        }

        v.envRestart = 0;
        v.noteInfo = note;

        if (v.released && v.ampLevel < 0.00003 && !(r.bodyOn && v.body.level > 0.00002f))
            v.active = 0;
        bypassUsed[q] = bypass;
    }
}

} // namespace engine
