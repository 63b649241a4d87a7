// The parameter table: every sound is these 185 normalized values.
#pragma once

#include <cstdint>

namespace engine {

constexpr int kParamCount = 185;

// How a normalized value 0..1 maps to the plain value the engine computes with.
enum class ParamKind : int32_t {
  Percent = 0,       // fraction 0..1, shown as per cent
  Bipolar = 1,       // -1..1, shown as per cent
  Logarithmic = 2,   // min * (max / min)^n
  Quadratic = 3,     // min + (max - min) * n^2
  Linear = 4,        // plain units (semitones, cents, dB, counts)
  Choice = 5,        // rounded index 0..max
  EnvelopeTime = 6,  // milliseconds, 250 ms at n = 0.5
};

struct ParamInfo {
  const char* name;        // full name shown to hosts and users
  const char* shortName;   // label under a control
  ParamKind kind;
  float min;
  float max;
  float defaultValue;      // plain
  const char* unit;        // "" for none
  const char* const* choices;  // names of the choices (Choice only), index 0 first
  int32_t choiceCount;
};

extern const ParamInfo kParams[kParamCount];

// Parameter indices by name.
namespace pid {
constexpr int Osc1Wave = 0;
constexpr int Osc1Octave = 1;
constexpr int Osc1Detune = 2;
constexpr int Osc1Mix = 3;
constexpr int Osc1Width = 4;
constexpr int Osc1Level = 5;
constexpr int Osc2Wave = 6;
constexpr int Osc2Octave = 7;
constexpr int Osc2Semitones = 8;
constexpr int Osc2Fine = 9;
constexpr int Osc2PulseWidth = 10;
constexpr int Osc2Level = 11;
constexpr int SubLevel = 12;
constexpr int NoiseLevel = 13;
constexpr int Drift = 14;
constexpr int Glide = 15;
constexpr int FilterType = 16;
constexpr int FilterCutoff = 17;
constexpr int FilterResonance = 18;
constexpr int FilterDrive = 19;
constexpr int FilterEnvelope = 20;
constexpr int FilterKeyTrack = 21;
constexpr int HighPass = 22;
constexpr int FilterAttack = 23;
constexpr int FilterDecay = 24;
constexpr int FilterSustain = 25;
constexpr int FilterRelease = 26;
constexpr int AmpAttack = 27;
constexpr int AmpDecay = 28;
constexpr int AmpSustain = 29;
constexpr int AmpRelease = 30;
constexpr int LFOWave = 31;
constexpr int LFORate = 32;
constexpr int LFOToPitch = 33;
constexpr int LFOToFilter = 34;
constexpr int LFOToPulseWidth = 35;
constexpr int DistortionType = 36;
constexpr int DistortionDrive = 37;
constexpr int DistortionMix = 38;
constexpr int PhaserRate = 39;
constexpr int PhaserDepth = 40;
constexpr int PhaserFeedback = 41;
constexpr int PhaserMix = 42;
constexpr int ChorusRate = 43;
constexpr int ChorusDepth = 44;
constexpr int ChorusMix = 45;
constexpr int DelayTime = 46;
constexpr int DelayFeedback = 47;
constexpr int DelayTone = 48;
constexpr int DelayMix = 49;
constexpr int ReverbSize = 50;
constexpr int ReverbDecay = 51;
constexpr int ReverbDamping = 52;
constexpr int ReverbMix = 53;
constexpr int Sequencer = 54;
constexpr int SequencerRate = 55;
constexpr int SequencerLength = 56;
constexpr int SequencerGate = 57;
constexpr int SequencerSwing = 58;
constexpr int EnvelopeToPitch = 59;
constexpr int MorphMode = 60;
constexpr int MorphAmount = 61;
constexpr int MorphSpeed = 62;
constexpr int MorphToneShift = 63;
constexpr int MorphSmooth = 64;
constexpr int MasterVolume = 65;
constexpr int VoiceMode = 66;
constexpr int VelocityToFilter = 67;
constexpr int LFOSync = 68;
constexpr int MonoLows = 69;
constexpr int PitchBendRange = 70;
constexpr int Osc1Voices = 71;
constexpr int Osc1Spread = 72;
constexpr int Osc1Stack = 73;
constexpr int Osc2Voices = 74;
constexpr int Osc2Detune = 75;
constexpr int Osc2Mix = 76;
constexpr int Osc2Width = 77;
constexpr int Osc2Spread = 78;
constexpr int Osc2Stack = 79;
constexpr int UnisonPhaseLock = 80;
constexpr int UnisonDrift = 81;
constexpr int UnisonBassFocus = 82;
constexpr int CompPush = 83;
constexpr int CompMix = 84;
constexpr int CompLowCrossover = 85;
constexpr int CompHighCrossover = 86;
constexpr int CompKnee = 87;
constexpr int CompOutput = 88;
constexpr int CompLowThreshold = 89;
constexpr int CompLowRatio = 90;
constexpr int CompLowAttack = 91;
constexpr int CompLowRelease = 92;
constexpr int CompLowUpward = 93;
constexpr int CompLowGain = 94;
constexpr int CompMidThreshold = 95;
constexpr int CompMidRatio = 96;
constexpr int CompMidAttack = 97;
constexpr int CompMidRelease = 98;
constexpr int CompMidUpward = 99;
constexpr int CompMidGain = 100;
constexpr int CompHighThreshold = 101;
constexpr int CompHighRatio = 102;
constexpr int CompHighAttack = 103;
constexpr int CompHighRelease = 104;
constexpr int CompHighUpward = 105;
constexpr int CompHighGain = 106;
constexpr int Osc3Wave = 107;
constexpr int Osc3Octave = 108;
constexpr int Osc3Semitones = 109;
constexpr int Osc3Fine = 110;
constexpr int Osc3PulseWidth = 111;
constexpr int Osc3Level = 112;
constexpr int Osc3Voices = 113;
constexpr int Osc3Detune = 114;
constexpr int Osc3Mix = 115;
constexpr int Osc3Width = 116;
constexpr int Osc3Spread = 117;
constexpr int Osc3Stack = 118;
constexpr int Osc1Separation = 119;
constexpr int Osc2Separation = 120;
constexpr int Osc3Separation = 121;
constexpr int Osc1Pan = 122;
constexpr int Osc2Pan = 123;
constexpr int Osc3Pan = 124;
constexpr int SequencerKeys = 125;
constexpr int SequencerFitChord = 126;
constexpr int DistortionTone = 127;
constexpr int ChorusType = 128;
constexpr int DelayFreeTime = 129;
constexpr int DelayRouting = 130;
constexpr int DelayFilter = 131;
constexpr int DelayFilterCutoff = 132;
constexpr int DelayFilterResonance = 133;
constexpr int ReverbAir = 134;
constexpr int MorphBody = 135;
constexpr int MorphStrike = 136;
constexpr int MorphGrain = 137;
constexpr int PhaserPan = 138;
constexpr int Osc1Invert = 139;
constexpr int Osc2Invert = 140;
constexpr int Osc3Invert = 141;
constexpr int FilterLFO = 142;
constexpr int LFO2Wave = 143;
constexpr int LFO2Sync = 144;
constexpr int LFO2Rate = 145;
constexpr int LFO2TargetA = 146;
constexpr int LFO2AmountA = 147;
constexpr int LFO2TargetB = 148;
constexpr int LFO2AmountB = 149;
constexpr int LFO3Wave = 150;
constexpr int LFO3Sync = 151;
constexpr int LFO3Rate = 152;
constexpr int LFO3TargetA = 153;
constexpr int LFO3AmountA = 154;
constexpr int LFO3TargetB = 155;
constexpr int LFO3AmountB = 156;
constexpr int EQ = 157;
constexpr int EQLowCut = 158;
constexpr int EQLowShelf = 159;
constexpr int EQLowGain = 160;
constexpr int EQBell1 = 161;
constexpr int EQBell1Gain = 162;
constexpr int EQBell1Width = 163;
constexpr int EQBell2 = 164;
constexpr int EQBell2Gain = 165;
constexpr int EQBell2Width = 166;
constexpr int EQHighShelf = 167;
constexpr int EQHighGain = 168;
constexpr int EQHighCut = 169;
constexpr int ShapeTone = 170;
constexpr int ShapeWeight = 171;
constexpr int ShapeAttack = 172;
constexpr int ShapeLength = 173;
constexpr int ShapeWidth = 174;
constexpr int ShapeMotion = 175;
constexpr int ShapeGrit = 176;
constexpr int ShapeSpace = 177;
constexpr int SequencerMode = 178;
constexpr int ArpOrder = 179;
constexpr int ArpOctaves = 180;
constexpr int ArpRepeat = 181;
constexpr int ArpHold = 182;
constexpr int FilterDriveType = 183;
constexpr int ModWheelTarget = 184;
}  // namespace pid

// Parameters whose values are counts: they jump at once, like choices.
constexpr int kCountParams[] = {pid::SequencerLength, pid::Osc1Voices, pid::Osc2Voices,
                                pid::Osc3Voices, pid::ArpOctaves, pid::ArpRepeat};

bool isCountParam(int index);
// Choice and count parameters are not smoothed by the control update.
bool isSteppedParam(int index);

// Round half away from zero, in 32-bit floats.
float roundHalfAway(float v);

// Normalized (clamped to 0..1) to plain, by the parameter's kind.
float normalizedToPlain(int index, float normalized);
// Plain (clamped into [min, max]) to normalized, by the parameter's kind.
float plainToNormalized(int index, float plain);
// The normalized default of a parameter.
float defaultNormalized(int index);
// The choice index of a Choice parameter for a normalized value: round(clamp(n) * max).
int32_t choiceIndex(int index, float normalized);
// A two-way choice used as a switch.
inline bool switchOn(float normalized) { return normalized > 0.5f; }

// Index of the parameter with this full name, -1 when none.
int findParam(const char* name);

struct OscillatorParams {
  int32_t wave, octave, semitones, fine, pulseWidth, level, voices, detune, mix, width, spread,
      stack, separation, pan, invert;
};
extern const OscillatorParams kOscillatorParams[3];

// Steps per beat for each "Sequencer Rate" choice (users clamp the index to 0..5).
extern const int32_t kStepsPerBeat[6];
// Beats per LFO cycle for each LFO Sync choice; 0 means free-running at the Rate in Hz.
extern const double kLfoSyncBeats[11];

}  // namespace engine
