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

bool Voice::renderAmp(const VoiceBlock& block, float* busLeft, float* busRight, float* bypassLeft, float* bypassRight,
                      int frames, const NoteInfo& note, const ControlFrame& frame)
{
    const float* pl = frame.plain;
    const double fs = frame.sampleRate;
    const float inv = 1.0f / float(frames);

    // Step level and attack boost for the block.
    const float s0 = stepLevel;
    stepLevel += 0.5f * (stepLevelTarget - stepLevel);
    const float s1 = stepLevel;
    const float e = envRestart ? 1.0f : attackBoost;
    const float h = float(remember(&boostMemo, -double(frames) / (0.028 * fs), [](double x) { return std::exp(x); }));
    attackBoost = h * e;
    const float boostAmount = frame.attackMacro;
    const float boost0 = 1.0f + e * boostAmount;
    const float boost1 = 1.0f + h * e * boostAmount;

    // Morph body share.
    const int morphMode = int(pl[pid::MorphMode]);
    const float d = (morphMode == 1 || morphMode == 2) ? pl[pid::MorphAmount] * pl[pid::MorphBody] : 0.0f;
    const bool bodyOn = frame.body && frame.body->modeCount > 0 && d > 0.0f;
    const float dry =
        bodyOn ? float(remember(&bodyShareMemo[0], kHalfPi * double(d), [](double x) { return std::cos(x); })) : 1.0f;
    const float bodyLevel =
        bodyOn ? float(remember(&bodyShareMemo[1], kHalfPi * double(d), [](double x) { return std::sin(x); })) : 0.0f;

    // Per-channel gains ramp from the previous block's to this block's.
    const float gl0 = noteInfo.gainLeft * frame.prevModGainLeft;
    const float gl1 = note.gainLeft * frame.modGainLeft;
    const float gr0 = noteInfo.gainRight * frame.prevModGainRight;
    const float gr1 = note.gainRight * frame.modGainRight;

    const float g = frame.highPassCoeff;
    const float kq = 1.4142f;
    const float hpNorm = 1.0f / (1.0f + g * (g + kq));

    const float fAtt = frame.filterAttackCoeff, fDec = frame.filterDecayCoeff, fRel = frame.filterReleaseCoeff;
    const float aAtt = frame.ampAttackCoeff, aDec = frame.ampDecayCoeff, aRel = frame.ampReleaseCoeff;
    const float fSus = pl[pid::FilterSustain], aSus = pl[pid::AmpSustain];

    const int32_t filterStageStart = filterEnvStage;
    const double filterLevelStart = filterEnvLevel;

    float exciter[kVoiceBlockFrames];
    const bool exciting = bodyOn || !skipsSilentWork();   // only the body reads the exciter
    float ic1l = outputHighPass[0], ic2l = outputHighPass[1], ic1r = outputHighPass[2], ic2r = outputHighPass[3];
    for (int i = 0; i < frames; ++i) {
        float xl = block.left[i];
        float xr = block.right[i];
        if (g > 0.0f) {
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
        stepEnvelope(filterEnvLevel, filterEnvStage, fAtt, fDec, fRel, fSus);
        stepEnvelope(ampLevel, ampStage, aAtt, aDec, aRel, aSus);

        const float pos = float(i + 1) * inv;
        const float boost = boost0 + (boost1 - boost0) * pos;
        const float level = boost * (s0 + (s1 - s0) * pos) * float(ampLevel);
        const float gl = gl0 + (gl1 - gl0) * pos;
        const float gr = gr0 + (gr1 - gr0) * pos;
        busLeft[i] += gl * xl * level * dry;
        busRight[i] += gr * xr * level * dry;
        if (exciting)
            exciter[i] = (xl + xr) * 0.5f * level;
    }
    outputHighPass[0] = ic1l;
    outputHighPass[1] = ic2l;
    outputHighPass[2] = ic1r;
    outputHighPass[3] = ic2r;

    // The pitch envelope follows the filter attack, then falls at the filter decay rate.
    if (pl[pid::EnvelopeToPitch] != 0.0f) {
        if (filterStageStart != kStageAttack) {
            pitchEnvLevel *= std::pow(1.0 - double(fDec), double(frames));
        } else if (filterEnvStage != kStageAttack) {
            pitchEnvLevel = 1.0;
        } else if (filterLevelStart < 1.0) {
            const double p = pitchEnvLevel;
            pitchEnvLevel = p + (filterEnvLevel - filterLevelStart) * (1.0 - p) / (1.0 - filterLevelStart);
        }
    }

    bool bypassUsed = false;
    if (bodyOn) {
        BodyBlock b;
        b.frames = frames;
        b.exciter = exciter;
        b.level = bodyLevel;
        b.strength = std::clamp(s1 * note.velocity, 0.05f, 1.0f);
        b.drive = float(ampLevel) * s1;
        b.decayCap = ampStage == kStageRelease ? std::max(0.04f, 0.0011f * pl[pid::AmpRelease]) : 99.0f;
        float bl[kVoiceBlockFrames] = {}, br[kVoiceBlockFrames] = {};
        const BodyModel& model = *frame.body;
        if (envRestart)
            body.start(model, b.strength, phaseSeed, fs);
        body.render(model, b.exciter, bl, br, frames, pitchHz, fs, b.level, pl[pid::MorphStrike], pl[pid::MorphGrain],
                    b.drive, b.decayCap, pl[pid::MorphToneShift], phaseSeed);
        for (int i = 0; i < frames; ++i) {
            const float pos = float(i + 1) * inv;
            bypassLeft[i] += (gl0 + (gl1 - gl0) * pos) * bl[i];
            bypassRight[i] += (gr0 + (gr1 - gr0) * pos) * br[i];
        }
        bypassUsed = true;
    }

    envRestart = 0;
    noteInfo = note;

    if (released && ampLevel < 0.00003 && !(bodyOn && body.level > 0.00002f))
        active = 0;
    return bypassUsed;
}

} // namespace engine
