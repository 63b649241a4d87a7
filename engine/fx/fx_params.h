// Parameter numbers the effects read from a block's plain values.
#pragma once

namespace engine {

enum FxParam : int {
    kPDistortionType = 36,
    kPDistortionDrive = 37,
    kPDistortionMix = 38,
    kPPhaserRate = 39,
    kPPhaserDepth = 40,
    kPPhaserFeedback = 41,
    kPPhaserMix = 42,
    kPChorusRate = 43,
    kPChorusDepth = 44,
    kPChorusMix = 45,
    kPDelayTime = 46,
    kPDelayFeedback = 47,
    kPDelayTone = 48,
    kPDelayMix = 49,
    kPReverbSize = 50,
    kPReverbDecay = 51,
    kPReverbDamping = 52,
    kPReverbMix = 53,
    kPCompPush = 83,
    kPCompMix = 84,
    kPCompLowCrossover = 85,
    kPCompHighCrossover = 86,
    kPCompKnee = 87,
    kPCompOutput = 88,
    kPCompLowThreshold = 89,  // then Ratio, Attack, Release, Upward, Gain; mid at 95, high at 101
    kPCompMidThreshold = 95,
    kPCompHighThreshold = 101,
    kPDistortionTone = 127,
    kPChorusType = 128,
    kPDelayFreeTime = 129,
    kPDelayRouting = 130,
    kPDelayFilter = 131,
    kPDelayFilterCutoff = 132,
    kPDelayFilterResonance = 133,
    kPReverbAir = 134,
    kPPhaserPan = 138,
    kPEq = 157,
    kPEqLowCut = 158,
    kPEqLowShelf = 159,
    kPEqLowGain = 160,
    kPEqBell1 = 161,
    kPEqBell1Gain = 162,
    kPEqBell1Width = 163,
    kPEqBell2 = 164,
    kPEqBell2Gain = 165,
    kPEqBell2Width = 166,
    kPEqHighShelf = 167,
    kPEqHighGain = 168,
    kPEqHighCut = 169,
};

// Offsets of a compressor band's parameters from its threshold.
enum CompBandParam : int {
    kCompThreshold = 0, kCompRatio = 1, kCompAttack = 2, kCompRelease = 3, kCompUpward = 4,
    kCompGain = 5
};

}  // namespace engine
