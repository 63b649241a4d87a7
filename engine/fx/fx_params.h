// Parameter numbers the effects read from a block's plain values.
#pragma once

#include "engine/params.h"

namespace engine {

enum FxParam : int {
    kPDistortionType = pid::DistortionType,
    kPDistortionDrive = pid::DistortionDrive,
    kPDistortionMix = pid::DistortionMix,
    kPPhaserRate = pid::PhaserRate,
    kPPhaserDepth = pid::PhaserDepth,
    kPPhaserFeedback = pid::PhaserFeedback,
    kPPhaserMix = pid::PhaserMix,
    kPChorusRate = pid::ChorusRate,
    kPChorusDepth = pid::ChorusDepth,
    kPChorusMix = pid::ChorusMix,
    kPDelayTime = pid::DelayTime,
    kPDelayFeedback = pid::DelayFeedback,
    kPDelayTone = pid::DelayTone,
    kPDelayMix = pid::DelayMix,
    kPReverbSize = pid::ReverbSize,
    kPReverbDecay = pid::ReverbDecay,
    kPReverbDamping = pid::ReverbDamping,
    kPReverbMix = pid::ReverbMix,
    kPCompPush = pid::CompPush,
    kPCompMix = pid::CompMix,
    kPCompLowCrossover = pid::CompLowCrossover,
    kPCompHighCrossover = pid::CompHighCrossover,
    kPCompKnee = pid::CompKnee,
    kPCompOutput = pid::CompOutput,
    // Each band: Threshold, Ratio, Attack, Release, Upward, Gain.
    kPCompLowThreshold = pid::CompLowThreshold,
    kPCompMidThreshold = pid::CompMidThreshold,
    kPCompHighThreshold = pid::CompHighThreshold,
    kPDistortionTone = pid::DistortionTone,
    kPChorusType = pid::ChorusType,
    kPDelayFreeTime = pid::DelayFreeTime,
    kPDelayRouting = pid::DelayRouting,
    kPDelayFilter = pid::DelayFilter,
    kPDelayFilterCutoff = pid::DelayFilterCutoff,
    kPDelayFilterResonance = pid::DelayFilterResonance,
    kPReverbAir = pid::ReverbAir,
    kPPhaserPan = pid::PhaserPan,
    kPEq = pid::EQ,
    kPEqLowCut = pid::EQLowCut,
    kPEqLowShelf = pid::EQLowShelf,
    kPEqLowGain = pid::EQLowGain,
    kPEqBell1 = pid::EQBell1,
    kPEqBell1Gain = pid::EQBell1Gain,
    kPEqBell1Width = pid::EQBell1Width,
    kPEqBell2 = pid::EQBell2,
    kPEqBell2Gain = pid::EQBell2Gain,
    kPEqBell2Width = pid::EQBell2Width,
    kPEqHighShelf = pid::EQHighShelf,
    kPEqHighGain = pid::EQHighGain,
    kPEqHighCut = pid::EQHighCut,
};

static_assert(pid::CompMidThreshold == pid::CompLowThreshold + 6 &&
                  pid::CompLowGain == pid::CompLowThreshold + 5,
              "compressor band parameters are laid out in groups of six");

// A choice value truncated to an index 0..last; NaN and values outside the
// range end up at the nearest end instead of an undefined conversion.
inline int fxChoice(float v, int last) {
    if (!(v >= 0.0f)) return 0;
    if (v >= float(last)) return last;
    return int(v);
}

// Offsets of a compressor band's parameters from its threshold.
enum CompBandParam : int {
    kCompThreshold = 0, kCompRatio = 1, kCompAttack = 2, kCompRelease = 3, kCompUpward = 4,
    kCompGain = 5
};

}  // namespace engine
