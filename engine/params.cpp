/*
 * Defines the synth's parameter table and converts its values between the normalized 0..1 scale
 * and plain engine units. Each table row gives a range, a default and a kind, and the kind picks
 * the formula in normalizedToPlain and its inverse in plainToNormalized, so a new kind needs a
 * case in both. Nothing here changes at run time: the tables are const and the functions keep no
 * state, so calls need no order. An index is the row position and is used unchecked for table
 * lookups, so callers must pass 0 to kParamCount - 1. The smaller tables below are indexed by
 * oscillator or by choice and must stay in step with the rows.
 */
#include "engine/params.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
// Position in a name list is the choice index, and a row's max must be its count minus 1. Since
// normalized values store index / max, even appending a name moves existing ones: index 2 of these
// four is 2/3, but with five names 2/3 * 4 rounds to 3.
const char* const kC1[] = {"Super Saw", "Super Square", "Super Triangle", "Drawn"};
// The middle entry is no shift, so the octave offset is the index minus 2, and the octave rows
// default to index 2.
const char* const kC2[] = {"-2", "-1", "0", "+1", "+2"};
// Same order as WaveKind in engine/oscillator.h. The first oscillator's list above differs:
// "Drawn" is index 3 there and 4 here, so an index means nothing without knowing its oscillator.
const char* const kC3[] = {"Saw", "Pulse", "Triangle", "Sine", "Drawn"};
const char* const kC4[] = {"Poly 24 LP", "Poly 12 LP", "Poly BP", "Poly 24 HP", "Ladder 24 LP", "Ladder 12 LP", "Grit LP", "Grit HP", "State LP", "State BP", "State Notch", "Howl 12 LP", "Regal 24 LP", "Silk 24 LP", "Thick 24 LP"};
const char* const kC5[] = {"Sine", "Triangle", "Saw", "Square", "Random"};
const char* const kC6[] = {"Warm", "Hard", "Fold", "Tube", "Tape", "Diode", "Overdrive", "Fuzz", "Octave", "Zigzag", "Bitcrush", "Lo-fi", "Console", "Transformer", "Exciter", "Rectify", "Bias", "Squash"};
// "Free" comes last here, at index 8, while in the LFO sync list it comes first, at index 0.
const char* const kC7[] = {"1/16", "1/8 T", "1/8", "1/8 D", "1/4 T", "1/4", "1/4 D", "1/2", "Free"};
// Shared by the on/off rows. With max 1, index 1 is normalized 1.0, which switchOn reads as on.
const char* const kC8[] = {"Off", "On"};
// kStepsPerBeat runs parallel to this list; reordering one without the other would play the wrong
// rate for a name.
const char* const kC9[] = {"1/4", "1/8", "1/8 T", "1/16", "1/16 T", "1/32"};
const char* const kC10[] = {"Off", "Stab", "Loop"};
const char* const kC11[] = {"Poly", "Mono", "Legato"};
// kLfoSyncBeats runs parallel to this list, entry for entry. All three LFO sync rows use it.
const char* const kC12[] = {"Free", "4 bars", "2 bars", "1 bar", "1/2", "1/4 D", "1/4", "1/4 T", "1/8", "1/8 T", "1/16"};
const char* const kC13[] = {"Classic", "Even", "Tight", "Random"};
// Used by the stack rows of all three oscillators, so a change here affects each of them.
const char* const kC14[] = {"Unison", "Octave", "Wide octaves", "Fifth", "Power", "Major", "Minor", "Sus 4", "Minor 7"};
const char* const kC15[] = {"Up", "Down", "Up + down", "As played", "Random", "Last key"};
const char* const kC16[] = {"Wide", "June I", "June II", "June I+II", "Jove 4", "Solana", "Polyhex", "C-sharp 80", "Space D"};
const char* const kC17[] = {"Ping-pong", "Stereo", "Mono"};
const char* const kC18[] = {"Soft", "LP 12", "LP 24", "HP 12", "HP 24", "Band", "Notch"};
const char* const kC19[] = {"LFO 1", "LFO 2", "LFO 3"};
// Used by both targets of LFO 2 and LFO 3. "Off" must stay at index 0, since those four rows
// default to 0.
const char* const kC20[] = {"Off", "Pitch", "Osc 2 pitch", "Osc 3 pitch", "Cutoff", "Resonance", "Filter drive", "Hi-pass", "Pulse width", "Detune", "Stack mix", "Osc 1 level", "Osc 2 level", "Osc 3 level", "Sub", "Noise", "Volume", "Pan", "Distort drive", "Phaser mix", "Chorus mix", "Delay mix", "Reverb mix", "Morph tone", "LFO 1 rate"};
const char* const kC21[] = {"Sequence", "Arpeggiator"};
const char* const kC22[] = {"Up", "Down", "Up + down", "Down + up", "Inward", "Outward", "As played", "Random", "Chord"};
const char* const kC23[] = {"Soft", "Warm", "Bite", "Fuzz"};
const char* const kC24[] = {"Cutoff", "Vibrato"};
}  // namespace

// Row order is the parameter's identity: the index in each trailing comment has to equal the
// constant of that parameter in pid. Too many rows fail to compile, but too few compile and leave
// zeroed rows with a null name, which findParam would hand to strcmp. Full names must stay unique
// for findParam, while short names repeat freely. Logarithmic rows need min above 0, and Choice
// rows need min 0. A "%" unit does not fix the scale: Percent rows hold 0..1, but Linear ones such
// as "Osc 2 Pulse Width" hold 5..95. The extern declaration in the header gives this const array
// external linkage.
const ParamInfo kParams[kParamCount] = {
    {"Osc 1 Wave", "Wave", ParamKind::Choice, 0.0f, 3.0f, 0.0f, "", kC1, 4},  // 0
    {"Osc 1 Octave", "Octave", ParamKind::Choice, 0.0f, 4.0f, 2.0f, "", kC2, 5},  // 1
    {"Osc 1 Detune", "Detune", ParamKind::Percent, 0.0f, 1.0f, 0.35f, "%", nullptr, 0},  // 2
    {"Osc 1 Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.7f, "%", nullptr, 0},  // 3
    {"Osc 1 Width", "Width", ParamKind::Percent, 0.0f, 1.0f, 0.7f, "%", nullptr, 0},  // 4
    {"Osc 1 Level", "Level", ParamKind::Percent, 0.0f, 1.0f, 0.8f, "%", nullptr, 0},  // 5
    {"Osc 2 Wave", "Wave", ParamKind::Choice, 0.0f, 4.0f, 1.0f, "", kC3, 5},  // 6
    {"Osc 2 Octave", "Octave", ParamKind::Choice, 0.0f, 4.0f, 2.0f, "", kC2, 5},  // 7
    {"Osc 2 Semitones", "Semi", ParamKind::Linear, -12.0f, 12.0f, 0.0f, "st", nullptr, 0},  // 8
    {"Osc 2 Fine", "Fine", ParamKind::Linear, -50.0f, 50.0f, 0.0f, "ct", nullptr, 0},  // 9
    {"Osc 2 Pulse Width", "Pulse W", ParamKind::Linear, 5.0f, 95.0f, 50.0f, "%", nullptr, 0},  // 10
    {"Osc 2 Level", "Level", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 11
    {"Sub Level", "Sub", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 12
    {"Noise Level", "Noise", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 13
    {"Drift", "Drift", ParamKind::Percent, 0.0f, 1.0f, 0.2f, "%", nullptr, 0},  // 14
    {"Glide", "Glide", ParamKind::Quadratic, 0.0f, 2000.0f, 0.0f, "ms", nullptr, 0},  // 15
    {"Filter Type", "Type", ParamKind::Choice, 0.0f, 14.0f, 0.0f, "", kC4, 15},  // 16
    {"Filter Cutoff", "Cutoff", ParamKind::Logarithmic, 20.0f, 20000.0f, 6000.0f, "Hz", nullptr, 0},  // 17
    {"Filter Resonance", "Reso", ParamKind::Percent, 0.0f, 1.0f, 0.15f, "%", nullptr, 0},  // 18
    {"Filter Drive", "Drive", ParamKind::Percent, 0.0f, 1.0f, 0.15f, "%", nullptr, 0},  // 19
    {"Filter Envelope", "Env", ParamKind::Bipolar, -1.0f, 1.0f, 0.2f, "%", nullptr, 0},  // 20
    {"Filter Key Track", "Key", ParamKind::Percent, 0.0f, 1.0f, 0.3f, "%", nullptr, 0},  // 21
    {"High Pass", "Hi-pass", ParamKind::Logarithmic, 10.0f, 2000.0f, 10.0f, "Hz", nullptr, 0},  // 22
    {"Filter Attack", "A", ParamKind::EnvelopeTime, 0.0f, 60000.0f, 1.0f, "ms", nullptr, 0},  // 23
    {"Filter Decay", "D", ParamKind::EnvelopeTime, 0.0f, 60000.0f, 500.0f, "ms", nullptr, 0},  // 24
    {"Filter Sustain", "S", ParamKind::Percent, 0.0f, 1.0f, 0.3f, "%", nullptr, 0},  // 25
    {"Filter Release", "R", ParamKind::EnvelopeTime, 0.0f, 60000.0f, 300.0f, "ms", nullptr, 0},  // 26
    {"Amp Attack", "A", ParamKind::EnvelopeTime, 0.0f, 60000.0f, 2.0f, "ms", nullptr, 0},  // 27
    {"Amp Decay", "D", ParamKind::EnvelopeTime, 0.0f, 60000.0f, 600.0f, "ms", nullptr, 0},  // 28
    {"Amp Sustain", "S", ParamKind::Percent, 0.0f, 1.0f, 0.85f, "%", nullptr, 0},  // 29
    {"Amp Release", "R", ParamKind::EnvelopeTime, 0.0f, 60000.0f, 250.0f, "ms", nullptr, 0},  // 30
    {"LFO Wave", "Wave", ParamKind::Choice, 0.0f, 4.0f, 0.0f, "", kC5, 5},  // 31
    {"LFO Rate", "Rate", ParamKind::Logarithmic, 0.05f, 20.0f, 5.0f, "Hz", nullptr, 0},  // 32
    {"LFO to Pitch", "Pitch", ParamKind::Quadratic, 0.0f, 1200.0f, 0.0f, "ct", nullptr, 0},  // 33
    {"LFO to Filter", "Filter", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 34
    {"LFO to Pulse Width", "PWM", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 35
    {"Distortion Type", "Type", ParamKind::Choice, 0.0f, 17.0f, 0.0f, "", kC6, 18},  // 36
    {"Distortion Drive", "Drive", ParamKind::Percent, 0.0f, 1.0f, 0.4f, "%", nullptr, 0},  // 37
    {"Distortion Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 38
    {"Phaser Rate", "Rate", ParamKind::Logarithmic, 0.02f, 8.0f, 0.3f, "Hz", nullptr, 0},  // 39
    {"Phaser Depth", "Depth", ParamKind::Percent, 0.0f, 1.0f, 0.7f, "%", nullptr, 0},  // 40
    {"Phaser Feedback", "Feedbk", ParamKind::Percent, 0.0f, 1.0f, 0.4f, "%", nullptr, 0},  // 41
    {"Phaser Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 42
    {"Chorus Rate", "Rate", ParamKind::Logarithmic, 0.05f, 8.0f, 0.5f, "Hz", nullptr, 0},  // 43
    {"Chorus Depth", "Depth", ParamKind::Percent, 0.0f, 1.0f, 0.5f, "%", nullptr, 0},  // 44
    {"Chorus Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 45
    {"Delay Time", "Time", ParamKind::Choice, 0.0f, 8.0f, 3.0f, "", kC7, 9},  // 46
    {"Delay Feedback", "Feedbk", ParamKind::Percent, 0.0f, 1.0f, 0.4f, "%", nullptr, 0},  // 47
    {"Delay Tone", "Tone", ParamKind::Percent, 0.0f, 1.0f, 0.6f, "%", nullptr, 0},  // 48
    {"Delay Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 49
    {"Reverb Size", "Size", ParamKind::Percent, 0.0f, 1.0f, 0.6f, "%", nullptr, 0},  // 50
    {"Reverb Decay", "Decay", ParamKind::Logarithmic, 0.2f, 20.0f, 2.5f, "s", nullptr, 0},  // 51
    {"Reverb Damping", "Damp", ParamKind::Percent, 0.0f, 1.0f, 0.4f, "%", nullptr, 0},  // 52
    {"Reverb Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 53
    {"Sequencer", "Seq", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC8, 2},  // 54
    {"Sequencer Rate", "Rate", ParamKind::Choice, 0.0f, 5.0f, 3.0f, "", kC9, 6},  // 55
    {"Sequencer Length", "Length", ParamKind::Linear, 1.0f, 16.0f, 16.0f, "", nullptr, 0},  // 56
    {"Sequencer Gate", "Gate", ParamKind::Linear, 5.0f, 100.0f, 60.0f, "%", nullptr, 0},  // 57
    {"Sequencer Swing", "Swing", ParamKind::Linear, 0.0f, 60.0f, 0.0f, "%", nullptr, 0},  // 58
    {"Envelope to Pitch", "Pitch env", ParamKind::Linear, -24.0f, 24.0f, 0.0f, "st", nullptr, 0},  // 59
    {"Morph Mode", "Mode", ParamKind::Choice, 0.0f, 2.0f, 0.0f, "", kC10, 3},  // 60
    {"Morph Amount", "Amount", ParamKind::Percent, 0.0f, 1.0f, 0.6f, "%", nullptr, 0},  // 61
    {"Morph Speed", "Speed", ParamKind::Logarithmic, 0.1f, 4.0f, 1.0f, "x", nullptr, 0},  // 62
    {"Morph Tone Shift", "Tone", ParamKind::Linear, -12.0f, 12.0f, 0.0f, "st", nullptr, 0},  // 63
    {"Morph Smooth", "Smooth", ParamKind::Logarithmic, 1.0f, 400.0f, 12.0f, "ms", nullptr, 0},  // 64
    {"Master Volume", "Volume", ParamKind::Linear, -36.0f, 12.0f, 0.0f, "dB", nullptr, 0},  // 65
    {"Voice Mode", "Mode", ParamKind::Choice, 0.0f, 2.0f, 0.0f, "", kC11, 3},  // 66
    {"Velocity to Filter", "Velocity", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 67
    {"LFO Sync", "Sync", ParamKind::Choice, 0.0f, 10.0f, 0.0f, "", kC12, 11},  // 68
    {"Mono Lows", "Mono low", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC8, 2},  // 69
    {"Pitch Bend Range", "Bend", ParamKind::Linear, 1.0f, 24.0f, 2.0f, "st", nullptr, 0},  // 70
    {"Osc 1 Voices", "Voices", ParamKind::Linear, 1.0f, 16.0f, 7.0f, "", nullptr, 0},  // 71
    {"Osc 1 Spread", "Spread", ParamKind::Choice, 0.0f, 3.0f, 0.0f, "", kC13, 4},  // 72
    {"Osc 1 Stack", "Stack", ParamKind::Choice, 0.0f, 8.0f, 0.0f, "", kC14, 9},  // 73
    {"Osc 2 Voices", "Voices", ParamKind::Linear, 1.0f, 16.0f, 1.0f, "", nullptr, 0},  // 74
    {"Osc 2 Detune", "Detune", ParamKind::Percent, 0.0f, 1.0f, 0.35f, "%", nullptr, 0},  // 75
    {"Osc 2 Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.7f, "%", nullptr, 0},  // 76
    {"Osc 2 Width", "Width", ParamKind::Percent, 0.0f, 1.0f, 0.7f, "%", nullptr, 0},  // 77
    {"Osc 2 Spread", "Spread", ParamKind::Choice, 0.0f, 3.0f, 0.0f, "", kC13, 4},  // 78
    {"Osc 2 Stack", "Stack", ParamKind::Choice, 0.0f, 8.0f, 0.0f, "", kC14, 9},  // 79
    {"Unison Phase Lock", "Phase lock", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 80
    {"Unison Drift", "Voice drift", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 81
    {"Unison Bass Focus", "Bass focus", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 82
    {"Comp Push", "Push", ParamKind::Linear, -12.0f, 24.0f, 0.0f, "dB", nullptr, 0},  // 83
    {"Comp Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 84
    {"Comp Low Crossover", "Low split", ParamKind::Logarithmic, 20.0f, 2000.0f, 120.0f, "Hz", nullptr, 0},  // 85
    {"Comp High Crossover", "High split", ParamKind::Logarithmic, 200.0f, 18000.0f, 2500.0f, "Hz", nullptr, 0},  // 86
    {"Comp Knee", "Knee", ParamKind::Linear, 0.0f, 24.0f, 6.0f, "dB", nullptr, 0},  // 87
    {"Comp Output", "Output", ParamKind::Linear, -24.0f, 24.0f, 0.0f, "dB", nullptr, 0},  // 88
    {"Comp Low Threshold", "Thresh", ParamKind::Linear, -60.0f, 0.0f, -18.0f, "dB", nullptr, 0},  // 89
    {"Comp Low Ratio", "Ratio", ParamKind::Logarithmic, 1.0f, 20.0f, 4.0f, ":1", nullptr, 0},  // 90
    {"Comp Low Attack", "Attack", ParamKind::Logarithmic, 0.3f, 200.0f, 20.0f, "ms", nullptr, 0},  // 91
    {"Comp Low Release", "Release", ParamKind::Logarithmic, 10.0f, 2000.0f, 200.0f, "ms", nullptr, 0},  // 92
    {"Comp Low Upward", "Upward", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 93
    {"Comp Low Gain", "Gain", ParamKind::Linear, -24.0f, 24.0f, 0.0f, "dB", nullptr, 0},  // 94
    {"Comp Mid Threshold", "Thresh", ParamKind::Linear, -60.0f, 0.0f, -18.0f, "dB", nullptr, 0},  // 95
    {"Comp Mid Ratio", "Ratio", ParamKind::Logarithmic, 1.0f, 20.0f, 4.0f, ":1", nullptr, 0},  // 96
    {"Comp Mid Attack", "Attack", ParamKind::Logarithmic, 0.3f, 200.0f, 10.0f, "ms", nullptr, 0},  // 97
    {"Comp Mid Release", "Release", ParamKind::Logarithmic, 10.0f, 2000.0f, 120.0f, "ms", nullptr, 0},  // 98
    {"Comp Mid Upward", "Upward", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 99
    {"Comp Mid Gain", "Gain", ParamKind::Linear, -24.0f, 24.0f, 0.0f, "dB", nullptr, 0},  // 100
    {"Comp High Threshold", "Thresh", ParamKind::Linear, -60.0f, 0.0f, -18.0f, "dB", nullptr, 0},  // 101
    {"Comp High Ratio", "Ratio", ParamKind::Logarithmic, 1.0f, 20.0f, 4.0f, ":1", nullptr, 0},  // 102
    {"Comp High Attack", "Attack", ParamKind::Logarithmic, 0.3f, 200.0f, 3.0f, "ms", nullptr, 0},  // 103
    {"Comp High Release", "Release", ParamKind::Logarithmic, 10.0f, 2000.0f, 80.0f, "ms", nullptr, 0},  // 104
    {"Comp High Upward", "Upward", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 105
    {"Comp High Gain", "Gain", ParamKind::Linear, -24.0f, 24.0f, 0.0f, "dB", nullptr, 0},  // 106
    {"Osc 3 Wave", "Wave", ParamKind::Choice, 0.0f, 4.0f, 0.0f, "", kC3, 5},  // 107
    {"Osc 3 Octave", "Octave", ParamKind::Choice, 0.0f, 4.0f, 2.0f, "", kC2, 5},  // 108
    {"Osc 3 Semitones", "Semi", ParamKind::Linear, -12.0f, 12.0f, 0.0f, "st", nullptr, 0},  // 109
    {"Osc 3 Fine", "Fine", ParamKind::Linear, -50.0f, 50.0f, 0.0f, "ct", nullptr, 0},  // 110
    {"Osc 3 Pulse Width", "Pulse W", ParamKind::Linear, 5.0f, 95.0f, 50.0f, "%", nullptr, 0},  // 111
    {"Osc 3 Level", "Level", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 112
    {"Osc 3 Voices", "Voices", ParamKind::Linear, 1.0f, 16.0f, 1.0f, "", nullptr, 0},  // 113
    {"Osc 3 Detune", "Detune", ParamKind::Percent, 0.0f, 1.0f, 0.35f, "%", nullptr, 0},  // 114
    {"Osc 3 Mix", "Mix", ParamKind::Percent, 0.0f, 1.0f, 0.7f, "%", nullptr, 0},  // 115
    {"Osc 3 Width", "Width", ParamKind::Percent, 0.0f, 1.0f, 0.7f, "%", nullptr, 0},  // 116
    {"Osc 3 Spread", "Spread", ParamKind::Choice, 0.0f, 3.0f, 0.0f, "", kC13, 4},  // 117
    {"Osc 3 Stack", "Stack", ParamKind::Choice, 0.0f, 8.0f, 0.0f, "", kC14, 9},  // 118
    {"Osc 1 Separation", "Separate", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 119
    {"Osc 2 Separation", "Separate", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 120
    {"Osc 3 Separation", "Separate", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 121
    {"Osc 1 Pan", "Pan", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 122
    {"Osc 2 Pan", "Pan", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 123
    {"Osc 3 Pan", "Pan", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 124
    {"Sequencer Keys", "Keys", ParamKind::Choice, 0.0f, 5.0f, 0.0f, "", kC15, 6},  // 125
    {"Sequencer Fit Chord", "Fit chord", ParamKind::Choice, 0.0f, 1.0f, 1.0f, "", kC8, 2},  // 126
    {"Distortion Tone", "Tone", ParamKind::Percent, 0.0f, 1.0f, 1.0f, "%", nullptr, 0},  // 127
    {"Chorus Type", "Type", ParamKind::Choice, 0.0f, 8.0f, 0.0f, "", kC16, 9},  // 128
    {"Delay Free Time", "Free time", ParamKind::Logarithmic, 1.0f, 4000.0f, 375.0f, "ms", nullptr, 0},  // 129
    {"Delay Routing", "Routing", ParamKind::Choice, 0.0f, 2.0f, 0.0f, "", kC17, 3},  // 130
    {"Delay Filter", "Filter", ParamKind::Choice, 0.0f, 6.0f, 0.0f, "", kC18, 7},  // 131
    {"Delay Filter Cutoff", "Cutoff", ParamKind::Logarithmic, 20.0f, 20000.0f, 2000.0f, "Hz", nullptr, 0},  // 132
    {"Delay Filter Resonance", "Reso", ParamKind::Percent, 0.0f, 1.0f, 0.2f, "%", nullptr, 0},  // 133
    {"Reverb Air", "Air", ParamKind::Percent, 0.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 134
    {"Morph Body", "Body", ParamKind::Percent, 0.0f, 1.0f, 0.5f, "%", nullptr, 0},  // 135
    {"Morph Strike", "Strike", ParamKind::Percent, 0.0f, 1.0f, 0.5f, "%", nullptr, 0},  // 136
    {"Morph Grain", "Grain", ParamKind::Percent, 0.0f, 1.0f, 0.3f, "%", nullptr, 0},  // 137
    {"Phaser Pan", "Pan", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 138
    {"Osc 1 Invert", "Invert", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC8, 2},  // 139
    {"Osc 2 Invert", "Invert", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC8, 2},  // 140
    {"Osc 3 Invert", "Invert", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC8, 2},  // 141
    {"Filter LFO", "LFO", ParamKind::Choice, 0.0f, 2.0f, 0.0f, "", kC19, 3},  // 142
    {"LFO 2 Wave", "Wave", ParamKind::Choice, 0.0f, 4.0f, 0.0f, "", kC5, 5},  // 143
    {"LFO 2 Sync", "Sync", ParamKind::Choice, 0.0f, 10.0f, 0.0f, "", kC12, 11},  // 144
    {"LFO 2 Rate", "Rate", ParamKind::Logarithmic, 0.05f, 20.0f, 0.5f, "Hz", nullptr, 0},  // 145
    {"LFO 2 Target A", "Target", ParamKind::Choice, 0.0f, 24.0f, 0.0f, "", kC20, 25},  // 146
    {"LFO 2 Amount A", "Amount", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 147
    {"LFO 2 Target B", "Target", ParamKind::Choice, 0.0f, 24.0f, 0.0f, "", kC20, 25},  // 148
    {"LFO 2 Amount B", "Amount", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 149
    {"LFO 3 Wave", "Wave", ParamKind::Choice, 0.0f, 4.0f, 0.0f, "", kC5, 5},  // 150
    {"LFO 3 Sync", "Sync", ParamKind::Choice, 0.0f, 10.0f, 0.0f, "", kC12, 11},  // 151
    {"LFO 3 Rate", "Rate", ParamKind::Logarithmic, 0.05f, 20.0f, 3.0f, "Hz", nullptr, 0},  // 152
    {"LFO 3 Target A", "Target", ParamKind::Choice, 0.0f, 24.0f, 0.0f, "", kC20, 25},  // 153
    {"LFO 3 Amount A", "Amount", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 154
    {"LFO 3 Target B", "Target", ParamKind::Choice, 0.0f, 24.0f, 0.0f, "", kC20, 25},  // 155
    {"LFO 3 Amount B", "Amount", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 156
    {"EQ", "EQ", ParamKind::Choice, 0.0f, 1.0f, 1.0f, "", kC8, 2},  // 157
    {"EQ Low Cut", "Low cut", ParamKind::Logarithmic, 10.0f, 1000.0f, 10.0f, "Hz", nullptr, 0},  // 158
    {"EQ Low Shelf", "Low", ParamKind::Logarithmic, 30.0f, 1000.0f, 150.0f, "Hz", nullptr, 0},  // 159
    {"EQ Low Gain", "Gain", ParamKind::Linear, -18.0f, 18.0f, 0.0f, "dB", nullptr, 0},  // 160
    {"EQ Bell 1", "Bell 1", ParamKind::Logarithmic, 30.0f, 18000.0f, 400.0f, "Hz", nullptr, 0},  // 161
    {"EQ Bell 1 Gain", "Gain", ParamKind::Linear, -18.0f, 18.0f, 0.0f, "dB", nullptr, 0},  // 162
    {"EQ Bell 1 Width", "Q", ParamKind::Logarithmic, 0.3f, 12.0f, 1.0f, "", nullptr, 0},  // 163
    {"EQ Bell 2", "Bell 2", ParamKind::Logarithmic, 30.0f, 18000.0f, 3000.0f, "Hz", nullptr, 0},  // 164
    {"EQ Bell 2 Gain", "Gain", ParamKind::Linear, -18.0f, 18.0f, 0.0f, "dB", nullptr, 0},  // 165
    {"EQ Bell 2 Width", "Q", ParamKind::Logarithmic, 0.3f, 12.0f, 1.0f, "", nullptr, 0},  // 166
    {"EQ High Shelf", "High", ParamKind::Logarithmic, 1000.0f, 18000.0f, 8000.0f, "Hz", nullptr, 0},  // 167
    {"EQ High Gain", "Gain", ParamKind::Linear, -18.0f, 18.0f, 0.0f, "dB", nullptr, 0},  // 168
    {"EQ High Cut", "High cut", ParamKind::Logarithmic, 500.0f, 20000.0f, 20000.0f, "Hz", nullptr, 0},  // 169
    {"Shape Tone", "Tone", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 170
    {"Shape Weight", "Weight", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 171
    {"Shape Attack", "Attack", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 172
    {"Shape Length", "Length", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 173
    {"Shape Width", "Width", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 174
    {"Shape Motion", "Motion", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 175
    {"Shape Grit", "Grit", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 176
    {"Shape Space", "Space", ParamKind::Bipolar, -1.0f, 1.0f, 0.0f, "%", nullptr, 0},  // 177
    {"Sequencer Mode", "Mode", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC21, 2},  // 178
    {"Arp Order", "Order", ParamKind::Choice, 0.0f, 8.0f, 0.0f, "", kC22, 9},  // 179
    {"Arp Octaves", "Octaves", ParamKind::Linear, 1.0f, 4.0f, 1.0f, "", nullptr, 0},  // 180
    {"Arp Repeat", "Repeat", ParamKind::Linear, 1.0f, 4.0f, 1.0f, "", nullptr, 0},  // 181
    {"Arp Hold", "Hold", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC8, 2},  // 182
    {"Filter Drive Type", "Drive type", ParamKind::Choice, 0.0f, 3.0f, 0.0f, "", kC23, 4},  // 183
    {"Mod Wheel Target", "Mod wheel", ParamKind::Choice, 0.0f, 1.0f, 0.0f, "", kC24, 2},  // 184
};

// One row per oscillator, listing parameter indices in the field order of OscillatorParams. The
// values are positional, so reordering the struct's fields silently rewires them. The first
// oscillator has no semitones, fine or pulse width parameter and holds -1 there; test for that
// before indexing kParams. Its voices, spread and stack indices lie far from its first ones (71 to
// 73 against 0 to 5), so an index can't be worked out by adding an offset per oscillator.
const OscillatorParams kOscillatorParams[3] = {
    {0, 1, -1, -1, -1, 5, 71, 2, 3, 4, 72, 73, 119, 122, 139},
    {6, 7, 8, 9, 10, 11, 74, 75, 76, 77, 78, 79, 120, 123, 140},
    {107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 121, 124, 141},
};

// A beat is a quarter note. Index 3, "1/16", gives 4 steps per beat, and the triplet "1/8 T" gives
// 3, so each of its steps lasts a third of a beat.
const int32_t kStepsPerBeat[6] = {1, 2, 3, 4, 6, 8};
// Bars count as four beats, so "4 bars" is 16. A dotted quarter is 1.5 beats and a quarter triplet
// 2/3. Index 0 is 0.0, so check for it before dividing by a cycle length.
const double kLfoSyncBeats[11] = {0.0, 16.0, 8.0, 4.0, 2.0, 1.5, 1.0, 2.0 / 3.0, 0.5, 1.0 / 3.0, 0.25};

namespace {
// Scale and exponent of the envelope time curve, scale * (exp(curve * n) - 1), in milliseconds. At
// n = 0.5 this is 1.0504 * (239.0 - 1), about 250 ms. At n = 1 it reaches only about 59,997, just
// short of the 60,000 maximum, so both conversions treat the top end separately. Changing either
// constant changes the time that every stored envelope value stands for.
constexpr float kEnvScale = 1.0504f;
constexpr float kEnvCurve = 10.9529f;

// Limits a normalized value to 0..1 before it reaches a formula. choiceIndex depends on this as
// well, since converting a NaN or an out-of-range float to an integer is undefined behaviour.
float clamp01(float n) {
  // NaN falls to 0, the bottom of the range.
  if (!(n > 0.0f)) return 0.0f;
  // Positive infinity fails the comparison and becomes 1.
  return n < 1.0f ? n : 1.0f;
}
}  // namespace

// Scans the short kCountParams list. It reads no table row, so an index outside the table just
// gives false.
bool isCountParam(int index) {
  for (int c : kCountParams)
    if (c == index) return true;
  return false;
}

// Count parameters have kind Linear, so the kind alone would miss them and the list has to be
// asked too. Unlike isCountParam, this reads kParams and needs a valid index.
bool isSteppedParam(int index) {
  return kParams[index].kind == ParamKind::Choice || isCountParam(index);
}

// The float overload of std::round keeps the result in 32 bits and ignores the current rounding
// mode. Halves move away from zero: 2.5 gives 3 and -2.5 gives -3, where rounding to even would
// give 2 and -2.
float roundHalfAway(float v) { return std::round(v); }

// Out-of-range and NaN inputs are clamped first, so the result stays within the row's range. Count
// parameters are not rounded here: "Osc 1 Voices" at 0.5 gives 1 + 15 * 0.5 = 8.5, and the caller
// has to make it whole.
float normalizedToPlain(int index, float normalized) {
  const ParamInfo& p = kParams[index];
  const float n = clamp01(normalized);
  // The ends of the range are exact for every kind.
  if (p.kind != ParamKind::EnvelopeTime && p.kind != ParamKind::Choice) {
    // Without these returns, rounding in pow or in the scaling could miss a bound by a hair. The
    // two kinds left out reach their ends in their own cases: Choice by rounding, EnvelopeTime
    // because exp(0) - 1 is 0 and because it tests for the top itself.
    if (n <= 0.0f) return p.min;
    if (n >= 1.0f) return p.max;
  }
  switch (p.kind) {
    case ParamKind::Percent:
    case ParamKind::Bipolar:
    case ParamKind::Linear:
      // "Master Volume" runs from -36 to 12 dB, so 0.75 gives -36 + 48 * 0.75 = 0 dB. The clamp
      // catches rounding that would step past a bound.
      return std::clamp(p.min + (p.max - p.min) * n, p.min, p.max);
    case ParamKind::Logarithmic:
      // Equal steps in n multiply the value by equal ratios. For "Filter Cutoff", 20 to 20000 Hz,
      // 0.5 gives 20 * sqrt(1000), about 632 Hz. A min of 0 would make this a division by zero.
      return std::clamp(p.min * std::pow(p.max / p.min, n), p.min, p.max);
    case ParamKind::Quadratic:
      // Squaring gives finer control near the minimum: "Glide" at 0.5 is 2000 * 0.25 = 500 ms.
      return std::clamp(p.min + (p.max - p.min) * n * n, p.min, p.max);
    case ParamKind::Choice:
      // Returns the index as a float and relies on min being 0. "Osc 1 Wave" at 0.5 gives 1.5,
      // which rounds to 2, "Super Triangle".
      return roundHalfAway(n * p.max);
    case ParamKind::EnvelopeTime:
      // The curve ends slightly below max, so the top is returned directly.
      if (n >= 1.0f) return p.max;
      return std::clamp(kEnvScale * (std::exp(kEnvCurve * n) - 1.0f), p.min, p.max);
  }
  // Every ParamKind returns inside the switch, so this is reached only if kind holds a value
  // outside the enum.
  return p.min;
}

// Inverse of normalizedToPlain, up to float rounding. For Choice it is the inverse only on whole
// indices, because other plain values are rounded to the nearest one.
float plainToNormalized(int index, float plain) {
  const ParamInfo& p = kParams[index];
  float v = plain;
  // Has to come before the clamp: std::clamp compares with less-than, which is false for NaN, so
  // NaN would pass straight through.
  if (std::isnan(v)) v = p.min;
  v = std::clamp(v, p.min, p.max);
  switch (p.kind) {
    case ParamKind::Percent:
    case ParamKind::Bipolar:
    case ParamKind::Linear:
      // Exact ends let a minimum or maximum survive the round trip unchanged. They also keep the
      // division below away from a zero range, since with min equal to max one of these tests has
      // already returned.
      if (v <= p.min) return 0.0f;
      if (v >= p.max) return 1.0f;
      return clamp01((v - p.min) / (p.max - p.min));
    case ParamKind::Logarithmic:
      if (v <= p.min) return 0.0f;
      if (v >= p.max) return 1.0f;
      // The log of the value's ratio to min over the log of the whole range: 632 Hz in 20 to 20000
      // is log(31.6) / log(1000), about 0.5.
      return clamp01(std::log(v / p.min) / std::log(p.max / p.min));
    case ParamKind::Quadratic:
      if (v <= p.min) return 0.0f;
      if (v >= p.max) return 1.0f;
      // Undoes the squaring: 500 ms of a 2000 ms glide range is sqrt(0.25) = 0.5.
      return clamp01(std::sqrt((v - p.min) / (p.max - p.min)));
    case ParamKind::Choice:
      // Rounds to a whole index first, so 2.6 on a max of 4 is stored as 3/4 = 0.75. The test on
      // max avoids 0 / 0 for a list with a single choice.
      return p.max > 0.0f ? clamp01(roundHalfAway(v) / p.max) : 0.0f;
    case ParamKind::EnvelopeTime:
      if (v >= p.max) return 1.0f;
      // The inverse of the exponential: 250 ms gives log(1 + 238) / 10.9529, about 0.5, and 0 ms
      // gives log(1) = 0. The min is needed because times between roughly 59,997 and 60,000 lie
      // above the curve's own end and would come out slightly over 1.
      return std::min(1.0f, std::log(1.0f + v / kEnvScale) / kEnvCurve);
  }
  return 0.0f;
}

// Derived from the plain default on each call, so the table holds no second copy to keep in step.
// "Master Volume" at 0 dB gives 36 / 48 = 0.75.
float defaultNormalized(int index) {
  return plainToNormalized(index, kParams[index].defaultValue);
}

// Matches the Choice case of normalizedToPlain, but as an integer. The kind is not checked, and
// for another kind the result would be meaningless. The result lies in 0..max, which makes it a
// valid position in the row's choices: "Osc 1 Stack" at 0.3 gives 2.4, so index 2, "Wide octaves".
int32_t choiceIndex(int index, float normalized) {
  return static_cast<int32_t>(roundHalfAway(clamp01(normalized) * kParams[index].max));
}

// Matches the whole name with exact case, and the full name only, so "Wave" finds nothing. Index 0
// is a real result, so compare against -1 instead of testing for zero, and don't pass -1 on to the
// conversion functions. It walks the table comparing strings, so keep the index when the same
// parameter is needed repeatedly.
int findParam(const char* name) {
  if (!name) return -1;
  for (int i = 0; i < kParamCount; ++i)
    if (std::strcmp(kParams[i].name, name) == 0) return i;
  return -1;
}

}  // namespace engine
