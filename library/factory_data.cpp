// The factory bank's rows and tag texts, written by kz-bank from the authoring files in
// library/bank/ (kz-bank generate library/factory_data.cpp); edit those, not this file.
#include "library/factory_presets.h"

namespace {

using namespace engine::pid;

// Night Drive (saw bass): A night-time synthwave bass: saw and pulse under a warm filter, a little
// chorus and drift.
const FactoryValue kRow1[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 320}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {Osc2Wave, 1}, {Osc2Level, 0.2f}, {Osc2Fine, 6}, {ChorusType, 1},
    {ChorusMix, 0.15f}, {Drift, 0.3f}, {VelocityToFilter, 0.3f}, {FilterKeyTrack, 0.4f}, {Glide, 20},
    {DelayMix, 0.05f}, {Osc1Level, 0.65f},
};

// Acid Wire (acid): A thin, wiry acid line with high resonance and a short, biting envelope.
const FactoryValue kRow2[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 4}, {FilterCutoff, 320},
    {FilterResonance, 0.8f}, {FilterEnvelope, 0.55f}, {FilterDecay, 180}, {FilterSustain, 0.05f},
    {VelocityToFilter, 0.4f}, {AmpAttack, 1}, {AmpDecay, 300}, {AmpSustain, 0.6f}, {AmpRelease, 60},
    {VoiceMode, 2}, {Glide, 60}, {MonoLows, 1}, {DistortionType, 3}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.3f},
};

// Warehouse Reese (reese): A dark warehouse reese: wide beating saws under a low ladder, slow
// phaser on top.
const FactoryValue kRow3[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 550},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {PhaserMix, 0.25f}, {PhaserRate, 0.1f},
};

// House Organ (organ bass): The organ bass of classic house: drawbar harmonics, a key click and
// nothing in the way.
const FactoryValue kRow4[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1800}, {FilterEnvelope, 0.1f},
    {FilterDecay, 120}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 300}, {AmpSustain, 0.9f},
    {AmpRelease, 60}, {VoiceMode, 1}, {MonoLows, 1},
};

// Slap House (pluck bass): The bouncy slap-house bass: bright pluck, quick filter snap, a short
// sustain.
const FactoryValue kRow5[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 340},
    {FilterResonance, 0.25f}, {FilterEnvelope, 0.6f}, {FilterDecay, 140}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.35f}, {AmpRelease, 70},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 3}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Donk (pluck bass): A hollow donk: square-ish pluck with a resonant filter blip and a short decay.
const FactoryValue kRow6[] = {
    {Osc1Wave, 1}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 260},
    {FilterResonance, 0.55f}, {FilterEnvelope, 0.6f}, {FilterDecay, 90}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 300}, {AmpSustain, 0.2f}, {AmpRelease, 70},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Pure Sub (sub): Nothing but sub: a clean, steady low end that sits under any track.
const FactoryValue kRow7[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.3f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f},
};

// Digital Punch (fm bass): A digital punch: sine body with a bright pulse edge that snaps off fast.
const FactoryValue kRow8[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.8f}, {Osc3Wave, 1}, {Osc3Level, 0.35f}, {Osc3Octave, 3},
    {Osc3PulseWidth, 25}, {FilterCutoff, 1400}, {FilterEnvelope, 0.4f}, {FilterDecay, 100},
    {FilterSustain, 0.1f}, {FilterResonance, 0.1f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.8f},
    {AmpRelease, 70}, {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 1}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Hoover Low (hoover): The rave hoover in the bass register: detuned saws with an octave pulse and
// a glide.
const FactoryValue kRow9[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.55f}, {Osc1Mix, 0.85f}, {Osc1Width, 0.6f}, {Osc2Wave, 1},
    {Osc2Octave, 1}, {Osc2Level, 0.5f}, {Osc2PulseWidth, 30}, {LFOToPulseWidth, 0.3f}, {LFORate, 0.8f},
    {Glide, 120}, {EnvelopeToPitch, -2}, {FilterDecay, 300}, {FilterEnvelope, 0.15f}, {FilterCutoff, 1600},
    {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 2}, {MonoLows, 1}, {UnisonBassFocus, 0.8f},
    {ChorusType, 2}, {ChorusMix, 0.3f},
};

// Electro Square (square bass): An electro square bass: hollow pulse, tight envelope, straight out
// of an 80s machine.
const FactoryValue kRow10[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 160},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1},
};

// Growl Morph (growl): A saw stack that growls through the Growl recording, driven hard.
const FactoryValue kRow11[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.95f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.5f}, {MorphStrike, 0.3f}, {MorphGrain, 0.2f}, {DistortionType, 5}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f},
};

// Round House (saw bass): A round house bass: soft saws with a gentle envelope and plenty of body.
const FactoryValue kRow12[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 360}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.25f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {SubLevel, 0},
};

// Deep Tech (square bass): A deep tech bass: muted pulse with a short thump and a dark ladder.
const FactoryValue kRow13[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 380}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.35f}, {FilterDecay, 120},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1},
};

// Rubber Ball (pluck bass): A bouncy, rubbery bass that springs back after every note.
const FactoryValue kRow14[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 260},
    {FilterResonance, 0.25f}, {FilterEnvelope, 0.45f}, {FilterDecay, 120}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.35f}, {AmpRelease, 70},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
    {EnvelopeToPitch, 2},
};

// Offshore Sub (sub): A soft offshore sub with a slow drift and a little warmth.
const FactoryValue kRow15[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.5f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 520}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.2f},
};

// Tape Bass (saw bass): A saw bass bounced to tape: warm, soft on top and a little wobbly.
const FactoryValue kRow16[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 4}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
    {MorphMode, 2}, {MorphAmount, 0.3f}, {MorphBody, 0.1f},
};

// Fretless Night (instrument bass): A fretless bass at night: the upright body sliding between
// notes.
const FactoryValue kRow17[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1500}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {AmpSustain, 0.5f},
    {AmpRelease, 150}, {VoiceMode, 2}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {Glide, 80},
};

// Club Slap (pluck bass): A club slap bass: snappy attack and a quick, funky decay.
const FactoryValue kRow18[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 300},
    {FilterResonance, 0.35f}, {FilterEnvelope, 0.6f}, {FilterDecay, 180}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.35f}, {AmpRelease, 70},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Wobble Half (wobble): A dubstep wobble at half notes: slow, heavy swings of the filter.
const FactoryValue kRow19[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 4}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f},
};

// Wobble Eighth (wobble): A wobble at eighth notes: fast, chattering filter swings.
const FactoryValue kRow20[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 8}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f},
};

// Neuro Growl (neuro): A neuro growl: folded saws restless under the Neuro Grind recording.
const FactoryValue kRow21[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 8}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 2}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Liquid Reese (reese): A smooth liquid reese: softer beating, lower resonance, round and deep.
const FactoryValue kRow22[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -10}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 480},
    {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1},
};

// Jump Up (square bass): A jump-up bass: a bouncing pulse with a cheeky pitch flick.
const FactoryValue kRow23[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 90},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {EnvelopeToPitch, 5}, {FilterAttack, 0}, {DistortionType, 6}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Distorted 808 (808): A distorted 808: the long boom pushed into overdrive.
const FactoryValue kRow24[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.9f}, {EnvelopeToPitch, 12}, {FilterEnvelope, 0},
    {FilterAttack, 0}, {FilterDecay, 70}, {FilterCutoff, 2000}, {FilterResonance, 0}, {AmpAttack, 1},
    {AmpDecay, 1800}, {AmpSustain, 0.4f}, {AmpRelease, 250}, {VoiceMode, 1}, {MonoLows, 1},
    {DistortionType, 6}, {DistortionDrive, 0.5f}, {DistortionMix, 0.45f},
};

// Clean 808 (808): A clean 808: the deep sine boom with a gentle drop into the note.
const FactoryValue kRow25[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.9f}, {EnvelopeToPitch, 12}, {FilterEnvelope, 0},
    {FilterAttack, 0}, {FilterDecay, 70}, {FilterCutoff, 2000}, {FilterResonance, 0}, {AmpAttack, 1},
    {AmpDecay, 1800}, {AmpSustain, 0.4f}, {AmpRelease, 250}, {VoiceMode, 1}, {MonoLows, 1},
    {DistortionType, 3}, {DistortionDrive, 0.3f}, {DistortionMix, 0.1f},
};

// Hard Kick Bass (808): A kick-like bass: a hard pitch drop and a short, distorted tail.
const FactoryValue kRow26[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.9f}, {EnvelopeToPitch, 24}, {FilterEnvelope, 0},
    {FilterAttack, 0}, {FilterDecay, 45}, {FilterCutoff, 2000}, {FilterResonance, 0}, {AmpAttack, 1},
    {AmpDecay, 600}, {AmpSustain, 0.3f}, {AmpRelease, 250}, {VoiceMode, 1}, {MonoLows, 1},
    {DistortionType, 1}, {DistortionDrive, 0.45f}, {DistortionMix, 0.4f},
};

// Psy Pulse (pluck bass): A psytrance bass pulse: very short, tight and clicky.
const FactoryValue kRow27[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 320},
    {FilterResonance, 0.25f}, {FilterEnvelope, 0.6f}, {FilterDecay, 90}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 260}, {AmpSustain, 0.25f}, {AmpRelease, 70},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Dub Siren Low (talking bass): A low dub siren: the talking loop swept by a slow filter.
const FactoryValue kRow28[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 3},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.3f}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1},
};

// Plucked Upright (instrument bass): A plucked upright bass: woody attack and a soft, round decay.
const FactoryValue kRow29[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1500}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {AmpSustain, 0.3f},
    {AmpRelease, 150}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f},
};

// Funk Finger (pluck bass): A fingered funk bass: soft pluck, fast decay, ready for ghost notes.
const FactoryValue kRow30[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 500},
    {FilterResonance, 0.25f}, {FilterEnvelope, 0.35f}, {FilterDecay, 180}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.35f}, {AmpRelease, 70},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Italo Runner (saw bass): An italo-disco bass: bright saw with a short envelope made for octave
// runs.
const FactoryValue kRow31[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 520}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f}, {FilterDecay, 160},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1},
};

// Synthwave Low (square bass): A low synthwave bass: warm pulse, slow drift and a touch of chorus.
const FactoryValue kRow32[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {Drift, 0.35f}, {ChorusMix, 0.15f},
};

// Talking Wah (talking bass): A wah that talks: the vowel loop opening and closing on each beat.
const FactoryValue kRow33[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 6},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.4f}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1},
};

// Gritty Pulse (square bass): A gritty pulse bass: a narrow pulse pushed through a biting drive.
const FactoryValue kRow34[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 25}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {FilterDrive, 0.5f}, {FilterDriveType, 2},
};

// Metal Drop (growl): A metallic drop bass: the Metal Snarl recording grinding over saws.
const FactoryValue kRow35[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.95f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.5f}, {MorphStrike, 0.3f}, {MorphGrain, 0.2f}, {DistortionType, 2}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f},
};

// Drone Floor (reese): A drone floor: slow, beating saws under a closed filter.
const FactoryValue kRow36[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 380},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 600}, {VoiceMode, 1}, {MonoLows, 1}, {ReverbMix, 0.1f},
};

// Minimal Thud (sub): A minimal thud: a short sub with a soft click and nothing else.
const FactoryValue kRow37[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 280}, {AmpSustain, 0.3f}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {EnvelopeToPitch, 3}, {FilterDecay, 50}, {FilterAttack, 0},
};

// Speed Garage Warp (reese): A speed-garage warp: a bending, phasing reese for two-step grooves.
const FactoryValue kRow38[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {LFOToPitch, 35}, {LFORate, 3}, {PhaserMix, 0.3f},
};

// Wide Mono Safe (reese): A wide bass that stays mono-safe: stereo saws on top, a centred low end.
const FactoryValue kRow39[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.8f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 1}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1},
};

// Acid Soft (acid): A soft acid bass: the squelch with the resonance tamed.
const FactoryValue kRow40[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 4}, {FilterCutoff, 320},
    {FilterResonance, 0.5f}, {FilterEnvelope, 0.55f}, {FilterDecay, 240}, {FilterSustain, 0.05f},
    {VelocityToFilter, 0.4f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.85f}, {AmpRelease, 60},
    {VoiceMode, 2}, {Glide, 60}, {MonoLows, 1}, {DistortionType, 3}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.1f},
};

// Titan Reese (reese): A titanic reese: more voices, more drive, more width above the lows.
const FactoryValue kRow41[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -24}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 3}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.3f},
};

// Locked Punch (fm bass): A locked, punchy bass: phase-locked attack and a hard edge.
const FactoryValue kRow42[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.8f}, {Osc3Wave, 1}, {Osc3Level, 0.35f}, {Osc3Octave, 3},
    {Osc3PulseWidth, 25}, {FilterCutoff, 1400}, {FilterEnvelope, 0.4f}, {FilterDecay, 80},
    {FilterSustain, 0.1f}, {FilterResonance, 0.1f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.8f},
    {AmpRelease, 70}, {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 1}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {UnisonPhaseLock, 1},
};

// Three Floor Sub (sub): A sub with three floors: the square, its octave and a soft fifth.
const FactoryValue kRow43[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Osc2Wave, 3}, {Osc2Level, 0.25f}, {Osc2Semitones, 7},
};

// Power Fifth Bass (saw bass): A power-fifth bass: the saw stacked with its fifth for a heavy riff.
const FactoryValue kRow44[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 480}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {Osc1Stack, 3},
};

// Crushed Hall (saw bass): A bass in a crushed hall: the reverb comes first and the distortion
// crushes it.
const FactoryValue kRow45[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {ReverbMix, 0.25f}, {ReverbSize, 0.8f}, {DistortionType, 10},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Twin Pulse Grind (square bass): Two pulses grinding against each other under a driven filter.
const FactoryValue kRow46[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {Osc3Wave, 1}, {Osc3Level, 0.5f}, {Osc3Fine, -12}, {Osc3PulseWidth, 30},
    {FilterDrive, 0.45f},
};

// Widescreen Wobble (wobble): A widescreen wobble: wide on top, centred below, slow swings.
const FactoryValue kRow47[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 7}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f}, {ChorusMix, 0.2f},
};

// Minor Stab Bass (saw bass): A minor-chord stab in the bass: the saw stacked into a dark chord.
const FactoryValue kRow48[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 520}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.4f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {Osc1Stack, 6},
};

// Drifting Dub (square bass): A drifting dub bass: deep pulse with a slow filter sway and a dub
// delay.
const FactoryValue kRow49[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {LFORate, 0.3f}, {LFOToFilter, 0.15f}, {DelayMix, 0.12f}, {DelayTime, 6},
};

// Knuckle (fm bass): A knuckle-hard bass: short, punchy and clipped.
const FactoryValue kRow50[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.8f}, {Osc3Wave, 1}, {Osc3Level, 0.35f}, {Osc3Octave, 3},
    {Osc3PulseWidth, 25}, {FilterCutoff, 1400}, {FilterEnvelope, 0.4f}, {FilterDecay, 150},
    {FilterSustain, 0.1f}, {FilterResonance, 0.1f}, {AmpAttack, 1}, {AmpDecay, 300}, {AmpSustain, 0.5f},
    {AmpRelease, 70}, {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 1}, {DistortionDrive, 0.5f},
    {DistortionMix, 0.3f},
};

// Octave Monster (reese): An octave monster: the reese stacked in octaves and driven.
const FactoryValue kRow51[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.3f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {Osc1Stack, 0}, {DistortionType, 7},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.25f}, {Osc2Octave, 3},
};

// Log Drum (instrument bass): An amapiano log drum: a hollow wooden strike with a short pitch
// slide.
const FactoryValue kRow52[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1500}, {FilterEnvelope, 0.2f},
    {FilterDecay, 60}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 800}, {AmpSustain, 0.15f},
    {AmpRelease, 150}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {Osc1Level, 1}, {EnvelopeToPitch, 3}, {FilterAttack, 0},
};

// Bass Zither (instrument bass): A bass zither: a plucked string with a long, bending ring.
const FactoryValue kRow53[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1500}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1500}, {AmpSustain, 0.3f},
    {AmpRelease, 150}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {Osc1Level, 1},
};

// Didge Floor (talking bass): A didgeridoo floor: a droning, breathing, vowel-like bass.
const FactoryValue kRow54[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 8},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.2f}, {AmpSustain, 0.8f}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.3f}, {MorphBody, 0.2f}, {MorphSpeed, 1}, {AmpDecay, 250},
};

// Bowed Sub (horn bass): A bowed sub: the cello recording looped over a low saw.
const FactoryValue kRow55[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 12},
    {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.25f}, {FilterAttack, 10},
    {FilterDecay, 400}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 140}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.5f}, {MorphBody, 0.35f},
};

// Brass Floor (horn bass): A brass floor: a low horn with a slow swell.
const FactoryValue kRow56[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 12},
    {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.25f}, {FilterAttack, 10},
    {FilterDecay, 400}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 140}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.5f}, {MorphBody, 0.35f},
};

// Saw Foundation (saw bass): A saw foundation: the plain, solid saw bass for any progressive track.
const FactoryValue kRow57[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1},
};

// Widescreen Low (reese): A widescreen low end: wide saws and a soft phaser over a centred core.
const FactoryValue kRow58[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 600},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {PhaserMix, 0.2f},
};

// Reese Royale (reese): The royal reese: classic beating saws, a little resonance, nothing more.
const FactoryValue kRow59[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.3f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1},
};

// Rubber Saws (saw bass): Rubbery saws: a bouncing filter and a soft pitch flick.
const FactoryValue kRow60[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.5f}, {FilterDecay, 130},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {EnvelopeToPitch, 2},
};

// Midnight Motor (saw bass): A midnight motor: a driving saw with a purring drive.
const FactoryValue kRow61[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {FilterDrive, 0.4f}, {FilterDriveType, 1},
};

// Velvet Hammer (sub): A velvet hammer: soft on the surface, heavy underneath.
const FactoryValue kRow62[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.25f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 350}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f},
};

// Low Tide (sub): A low tide: a slow, swelling sub that rolls in.
const FactoryValue kRow63[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 500}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {LFORate, 0.2f}, {LFOToFilter, 0.2f},
};

// Future Floor (fm bass): A future-bass floor: bright, bouncy and digital.
const FactoryValue kRow64[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.8f}, {Osc3Wave, 1}, {Osc3Level, 0.45f}, {Osc3Octave, 3},
    {Osc3PulseWidth, 25}, {FilterCutoff, 1400}, {FilterEnvelope, 0.4f}, {FilterDecay, 150},
    {FilterSustain, 0.1f}, {FilterResonance, 0.1f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.8f},
    {AmpRelease, 70}, {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 1}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Glide, 30},
};

// Steel Girder (growl): A steel girder: metal resonances ringing over a driven bass.
const FactoryValue kRow65[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.95f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.6f}, {MorphStrike, 0.3f}, {MorphGrain, 0.2f}, {DistortionType, 5}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f},
};

// Analog Thunder (saw bass): Analogue thunder: three saws rumbling under a warm ladder.
const FactoryValue kRow66[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 4},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {FilterDrive, 0.3f},
};

// Neon Undertow (square bass): A neon undertow: pulse and saw pulling under a dark filter.
const FactoryValue kRow67[] = {
    {Osc1Level, 0.4f}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 420}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1},
};

// Fifth Gear (fm bass): Fifth gear: the digital bass stacked with its fifth, racing.
const FactoryValue kRow68[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.8f}, {Osc3Wave, 1}, {Osc3Level, 0.35f}, {Osc3Octave, 2},
    {Osc3PulseWidth, 25}, {FilterCutoff, 1400}, {FilterEnvelope, 0.4f}, {FilterDecay, 150},
    {FilterSustain, 0.1f}, {FilterResonance, 0.1f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.8f},
    {AmpRelease, 70}, {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 1}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc3Semitones, 7},
};

// Buzzing Hive (wobble): A buzzing hive: fast, nervous filter swings at sixteenths.
const FactoryValue kRow69[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 10}, {LFOToFilter, 0.35f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f},
};

// Slow Magma (reese): Slow magma: a thick reese that flows under a slow filter sway.
const FactoryValue kRow70[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 420},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {LFORate, 0.2f}, {LFOToFilter, 0.2f},
};

// Club Engine (saw bass): A club engine: a tight saw bass made to drive a dance floor.
const FactoryValue kRow71[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 180},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.7f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1},
};

// Octave Rider (saw bass): An octave rider: the saw with its octave, bright enough for disco runs.
const FactoryValue kRow72[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {Osc2Wave, 0}, {Osc2Octave, 3}, {Osc2Level, 0.3f},
};

// Rolling Sixteenths (saw roll): A rolling sixteenth bass, off-beat accents driving the groove.
const FactoryValue kRow73[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Acid Line (acid line): A classic acid line with slides, accents and octave jumps.
const FactoryValue kRow74[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 4}, {FilterCutoff, 320},
    {FilterResonance, 0.62f}, {FilterEnvelope, 0.45f}, {FilterDecay, 240}, {FilterSustain, 0.05f},
    {VelocityToFilter, 0.4f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.85f}, {AmpRelease, 40},
    {VoiceMode, 2}, {Glide, 60}, {MonoLows, 1}, {DistortionType, 3}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Octave Disco (saw roll): An octave disco bass: the note and its octave, back and forth.
const FactoryValue kRow75[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Offbeat Bounce (sub roll): An off-beat bounce: the bass hits between the kicks.
const FactoryValue kRow76[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Garage Skip (reese roll): A garage skip: a swung, syncopated reese.
const FactoryValue kRow77[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f}, {SequencerSwing, 30},
};

// Techno Rumble (sub roll): A techno rumble: reverb first, then the crusher over a rolling sub.
const FactoryValue kRow78[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 10},
    {DistortionDrive, 0.25f}, {DistortionMix, 0.25f}, {ReverbMix, 0.2f},
};

// Talking Roller (talking bass): A talking roller: the vowel bass stepping a sixteenth pattern.
const FactoryValue kRow79[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 4},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.3f}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 60}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f},
};

// Psy Gallop (pluck roll): A psytrance gallop: three short notes after every kick.
const FactoryValue kRow80[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 260},
    {FilterResonance, 0.25f}, {FilterEnvelope, 0.6f}, {FilterDecay, 180}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 250}, {AmpSustain, 0.2f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Tech Roller (saw roll): A tech roller: a dark, steady sixteenth bass.
const FactoryValue kRow81[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 340}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Slap Groove (pluck roll): A slap groove: funky syncopation with octave pops.
const FactoryValue kRow82[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 0}, {FilterCutoff, 260},
    {FilterResonance, 0.25f}, {FilterEnvelope, 0.6f}, {FilterDecay, 180}, {FilterSustain, 0},
    {VelocityToFilter, 0.3f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.35f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Acid Two (acid line): A second acid line, lower and more insistent.
const FactoryValue kRow83[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 4}, {FilterCutoff, 320},
    {FilterResonance, 0.68f}, {FilterEnvelope, 0.45f}, {FilterDecay, 240}, {FilterSustain, 0.05f},
    {VelocityToFilter, 0.4f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.85f}, {AmpRelease, 40},
    {VoiceMode, 2}, {Glide, 60}, {MonoLows, 1}, {DistortionType, 3}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Wobble Steps (wobble steps): Wobble steps: the wobble cut into a stepping rhythm.
const FactoryValue kRow84[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 6}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 45}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 70},
};

// Garage Organ Two (organ bass): A garage organ bass stepping a two-step groove.
const FactoryValue kRow85[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1800}, {FilterEnvelope, 0.1f},
    {FilterDecay, 120}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 300}, {AmpSustain, 0.9f},
    {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {SequencerSwing, 25},
};

// Italo Drive (saw roll): An italo drive: eighths bouncing between the note and its octave.
const FactoryValue kRow86[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Broken Sub (sub roll): A broken sub: a sub line with gaps and pushes.
const FactoryValue kRow87[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Electro Robot (square bass): An electro robot: a mechanical square riff.
const FactoryValue kRow88[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 40}, {VoiceMode, 1},
    {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Reese Push (reese roll): A reese push: long notes pushed ahead of the beat.
const FactoryValue kRow89[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Hard Offbeat (saw roll): A hard off-beat bass: a driven saw between the kicks.
const FactoryValue kRow90[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 1}, {DistortionDrive, 0.4f}, {DistortionMix, 0.35f},
};

// Dub Stepper (wobble steps): A dub stepper: a half-time wobble pattern.
const FactoryValue kRow91[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 8}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 45}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 70},
};

// Night Arp Bass (bass arp): A night arpeggio bass: the saw climbing three octaves.
const FactoryValue kRow92[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 0}, {MonoLows, 1}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3},
    {SequencerGate, 55}, {ArpOrder, 0}, {ArpOctaves, 3},
};

// Seven Step Acid (acid line): A seven-step acid line that drifts against the bar.
const FactoryValue kRow93[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 4}, {FilterCutoff, 320},
    {FilterResonance, 0.72f}, {FilterEnvelope, 0.45f}, {FilterDecay, 240}, {FilterSustain, 0.05f},
    {VelocityToFilter, 0.4f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.85f}, {AmpRelease, 40},
    {VoiceMode, 2}, {Glide, 60}, {MonoLows, 1}, {DistortionType, 3}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {SequencerLength, 7},
};

// Massive Roller (reese roll): A massive roller: the reese driven and rolling.
const FactoryValue kRow94[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 3}, {DistortionDrive, 0.35f}, {DistortionMix, 0.3f},
};

// Twelve Bar Grind (saw roll): A twelve-step grind over the bar: gritty and hypnotic.
const FactoryValue kRow95[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f}, {SequencerLength, 12},
    {FilterDrive, 0.4f},
};

// Rumble Temple (sub roll): A rumble in the temple: reverb first, then drive and the EQ before the
// compressor.
const FactoryValue kRow96[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 3},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.25f}, {ReverbMix, 0.2f},
};

// Garage Triplets (saw roll): Garage triplets: a swung, rolling triplet bass.
const FactoryValue kRow97[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 4}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Log Drum Groove (instrument bass): A log-drum groove: the wooden strike in an amapiano pattern.
const FactoryValue kRow98[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1500}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.1f},
    {AmpRelease, 60}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
};

// Zither Walk (instrument bass): A zither walk: a plucked string walking up the scale.
const FactoryValue kRow99[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1500}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {AmpSustain, 0.3f},
    {AmpRelease, 60}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 60},
};

// Tribal Growl (growl line): A tribal growl: the Growl recording stabbed over a mono sixteenth
// line.
const FactoryValue kRow100[] = {
    {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Mix, 0.4f}, {Osc1Width, 0.2f}, {Osc1Level, 0.8f},
    {FilterType, 6}, {FilterCutoff, 1270}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {FilterSustain, 0.3f}, {AmpAttack, 2}, {AmpDecay, 300}, {AmpSustain, 0.9f},
    {AmpRelease, 70}, {MonoLows, 1}, {VoiceMode, 1}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerLength, 16}, {SequencerGate, 70}, {SequencerSwing, 0}, {SubLevel, 0.45f}, {DistortionMix, 0.4f},
    {DistortionType, 5}, {DistortionDrive, 0.35f}, {MorphMode, 1}, {MorphBody, 0.6f}, {MorphStrike, 0.25f},
    {MorphGrain, 0.2f}, {MorphSpeed, 2}, {MorphAmount, 0.6f}, {VelocityToFilter, 0.3f}, {Osc2Wave, 0},
    {Osc2Level, 0.28f}, {Osc2Octave, 2},
};

// Supersaw Roller (saw roll): A supersaw roller: a wide saw rolling off-beat sixteenths.
const FactoryValue kRow101[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.25f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f}, {UnisonBassFocus, 1},
};

// Trance Bassline (saw roll): The trance bassline: three notes after every kick, tight and bright.
const FactoryValue kRow102[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Motorway Arp (bass arp): A motorway arpeggio: the saw bass racing up and down octaves.
const FactoryValue kRow103[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 0}, {MonoLows, 1}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3},
    {SequencerGate, 55}, {ArpOrder, 2}, {ArpOctaves, 3},
};

// Saw Stomp (saw roll): A saw stomp: eighths hit hard with drive.
const FactoryValue kRow104[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 55},
    {DistortionType, 6}, {DistortionDrive, 0.4f}, {DistortionMix, 0.3f},
};

// Concrete Reese (reese): A concrete reese: hard, grey and dense.
const FactoryValue kRow105[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 600},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {FilterDrive, 0.4f},
};

// Underpass (reese): An underpass: a dark reese that echoes off the walls.
const FactoryValue kRow106[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 450},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {ReverbMix, 0.08f},
};

// Rust Belt (reese): A rusty reese: tape drive and a worn top end.
const FactoryValue kRow107[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 4}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.35f},
};

// Ghost Train (reese): A ghost train: a distant, phasing reese.
const FactoryValue kRow108[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -22}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 500},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {PhaserMix, 0.35f}, {PhaserRate, 0.2f},
};

// Tower Block (reese): A tower-block reese: tall, square-shouldered saws.
const FactoryValue kRow109[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.25f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {Osc3Wave, 1}, {Osc3Level, 0.3f},
};

// Graffiti Wall (reese): A graffiti-wall reese: bold and bright on top.
const FactoryValue kRow110[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 900},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1},
};

// Wet Asphalt (reese): Wet asphalt: a smooth, glossy reese with a soft chorus.
const FactoryValue kRow111[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 520},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {ChorusMix, 0.2f},
};

// Static Reese (reese): A static reese: a reese with a crackle of noise in it.
const FactoryValue kRow112[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {NoiseLevel, 0.08f},
};

// Circuit Breaker (neuro): A circuit breaker: a neuro bass that sparks.
const FactoryValue kRow113[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 10}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 2}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Gearbox (neuro): A gearbox: neuro saws grinding through their gears.
const FactoryValue kRow114[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 8}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 9}, {DistortionDrive, 0.2f}, {DistortionMix, 0.2f},
};

// Cyborg Jaw (growl): A cyborg jaw: a mechanical growl that chews.
const FactoryValue kRow115[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.95f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.5f}, {MorphStrike, 0.3f}, {MorphGrain, 0.2f}, {DistortionType, 5}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f},
};

// Chrome Teeth (growl): Chrome teeth: a shiny, biting growl.
const FactoryValue kRow116[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1400}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.95f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.5f}, {MorphStrike, 0.5f}, {MorphGrain, 0.2f}, {DistortionType, 5}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f},
};

// Servo Snarl (neuro): A servo snarl: the Metal Snarl recording over folded saws.
const FactoryValue kRow117[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.28f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 8}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 2}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Data Bite (neuro): A data bite: bit-crushed neuro.
const FactoryValue kRow118[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 8}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 10}, {DistortionDrive, 0.25f}, {DistortionMix, 0.3f},
};

// Voltage Drop (neuro): A voltage drop: the neuro bass sagging in pitch.
const FactoryValue kRow119[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 8}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 2}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {EnvelopeToPitch, -3},
    {FilterDecay, 300},
};

// Hydraulic (neuro): A hydraulic bass: heavy, pumping, mechanical.
const FactoryValue kRow120[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 6}, {LFO3TargetA, 4}, {LFO3AmountA, 0.35f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 2}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Hoover Dive (hoover): A hoover dive: the hoover falling into its note.
const FactoryValue kRow121[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.55f}, {Osc1Mix, 0.85f}, {Osc1Width, 0.8f}, {Osc2Wave, 1},
    {Osc2Octave, 1}, {Osc2Level, 0.5f}, {Osc2PulseWidth, 30}, {LFOToPulseWidth, 0.3f}, {LFORate, 0.8f},
    {Glide, 120}, {EnvelopeToPitch, -5}, {FilterDecay, 400}, {FilterEnvelope, 0.15f}, {FilterCutoff, 2400},
    {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 2}, {MonoLows, 1}, {UnisonBassFocus, 0.8f},
    {ChorusType, 2}, {ChorusMix, 0.3f},
};

// Ravescape (hoover): A ravescape: the jungle hoover with an old chorus.
const FactoryValue kRow122[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.55f}, {Osc1Mix, 0.85f}, {Osc1Width, 0.8f}, {Osc2Wave, 1},
    {Osc2Octave, 1}, {Osc2Level, 0.5f}, {Osc2PulseWidth, 30}, {LFOToPulseWidth, 0.3f}, {LFORate, 0.8f},
    {Glide, 120}, {EnvelopeToPitch, -2}, {FilterDecay, 300}, {FilterEnvelope, 0.15f}, {FilterCutoff, 2400},
    {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 2}, {MonoLows, 1}, {UnisonBassFocus, 0.8f},
    {ChorusType, 2}, {ChorusMix, 0.4f},
};

// Rasp Engine (hoover): A rasp engine: the hoover through the Hoover Rasp recording.
const FactoryValue kRow123[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.55f}, {Osc1Mix, 0.85f}, {Osc1Width, 0.8f}, {Osc2Wave, 1},
    {Osc2Octave, 1}, {Osc2Level, 0.5f}, {Osc2PulseWidth, 30}, {LFOToPulseWidth, 0.3f}, {LFORate, 0.8f},
    {Glide, 120}, {EnvelopeToPitch, -2}, {FilterDecay, 300}, {FilterEnvelope, 0.15f}, {FilterCutoff, 2400},
    {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 2}, {MonoLows, 1}, {UnisonBassFocus, 0.8f},
    {ChorusType, 2}, {ChorusMix, 0.3f}, {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.2f},
};

// Old Skool Rasp (hoover): An old-skool rasp: the 92 hoover, gritty and wide.
const FactoryValue kRow124[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.55f}, {Osc1Mix, 0.85f}, {Osc1Width, 0.8f}, {Osc2Wave, 1},
    {Osc2Octave, 1}, {Osc2Level, 0.5f}, {Osc2PulseWidth, 30}, {LFOToPulseWidth, 0.3f}, {LFORate, 0.8f},
    {Glide, 120}, {EnvelopeToPitch, -2}, {FilterDecay, 300}, {FilterEnvelope, 0.15f}, {FilterCutoff, 2400},
    {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 2}, {MonoLows, 1}, {UnisonBassFocus, 0.8f},
    {ChorusType, 2}, {ChorusMix, 0.3f}, {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.2f},
    {DistortionType, 3}, {DistortionDrive, 0.3f}, {DistortionMix, 0.2f},
};

// Mouth Bass (talking bass): A mouth bass: vowels formed by the bass itself.
const FactoryValue kRow125[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 4},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.3f}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1},
};

// Yapper (talking bass): A yapper: a fast-talking bass.
const FactoryValue kRow126[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 8},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.45f}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1},
};

// Vowel Grinder (talking bass): A vowel grinder: vowels pushed through drive.
const FactoryValue kRow127[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 4},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.3f}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1}, {DistortionType, 5},
    {DistortionDrive, 0.35f}, {DistortionMix, 0.3f},
};

// Speak Up (talking bass): Speak up: a bright, talkative bass.
const FactoryValue kRow128[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 1100}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 4},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.3f}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1},
};

// Chatterbox (talking bass): A chatterbox: the vowels flicking at sixteenths.
const FactoryValue kRow129[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 10},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.3f}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1},
};

// Steel Jaw (growl): A steel jaw: metallic growl, clenched.
const FactoryValue kRow130[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.95f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.5f}, {MorphStrike, 0.3f}, {MorphGrain, 0.2f}, {DistortionType, 5}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f},
};

// Anvil (growl): An anvil: a struck-metal bass.
const FactoryValue kRow131[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.6f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.7f}, {MorphStrike, 0.3f}, {MorphGrain, 0.2f}, {DistortionType, 5}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f},
};

// Scrap Yard (neuro): A scrap yard: clanking neuro metal.
const FactoryValue kRow132[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.28f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.15f}, {LFO3Wave, 4},
    {LFO3Sync, 8}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 15}, {DistortionDrive, 0.3f}, {DistortionMix, 0.15f},
};

// Iron Lung (growl): An iron lung: a growl that breathes.
const FactoryValue kRow133[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.25f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {FilterType, 6}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {AmpSustain, 0.95f}, {AmpRelease, 80}, {VoiceMode, 1}, {MonoLows, 1}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.5f}, {MorphStrike, 0.3f}, {MorphGrain, 0.2f}, {DistortionType, 5}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.35f}, {LFORate, 0.5f}, {LFOToFilter, 0.2f},
};

// Bolt Cutter (neuro): A bolt cutter: a sharp, snapping neuro bass.
const FactoryValue kRow134[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {FilterType, 6}, {FilterCutoff, 900}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.35f}, {LFO3Wave, 4},
    {LFO3Sync, 8}, {LFO3TargetA, 4}, {LFO3AmountA, 0.25f}, {AmpSustain, 1}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.3f}, {MorphSpeed, 1.5f},
    {DistortionType, 2}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {FilterDecay, 120},
};

// Ship Horn (horn bass): A ship horn: the Foghorn recording as a bass.
const FactoryValue kRow135[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 12},
    {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.25f}, {FilterAttack, 10},
    {FilterDecay, 400}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 140}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.5f}, {MorphBody, 0.35f},
};

// Low Tide Horn (horn bass): A low-tide horn: a soft brass bass that rolls.
const FactoryValue kRow136[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 12},
    {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.25f}, {FilterAttack, 10},
    {FilterDecay, 400}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 140}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {LFORate, 0.3f}, {LFOToFilter, 0.15f},
};

// Buzz Saw (saw bass): A buzz saw: a raw, bright saw with fuzz.
const FactoryValue kRow137[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 700}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.3f},
};

// Square Grit (square bass): Square grit: a gritty square for jungle.
const FactoryValue kRow138[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {FilterDrive, 0.5f}, {FilterDriveType, 3},
};

// Fuzz Pedal (square bass): A fuzz pedal bass: square into a fuzz box.
const FactoryValue kRow139[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Halftime Wobble (wobble): A halftime wobble: slow half-bar swings for halftime drum & bass.
const FactoryValue kRow140[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 300}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 4}, {LFOToFilter, 0.65f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f},
};

// Lurch (wobble): A lurch: a dotted, stumbling wobble.
const FactoryValue kRow141[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 5}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f},
};

// Mud Wobble (wobble): A muddy wobble: darker and slower.
const FactoryValue kRow142[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 260}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 4}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f},
};

// Heavy Step (wobble): A heavy-step wobble: driven quarter swings.
const FactoryValue kRow143[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 6}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.5f}, {DistortionMix, 0.35f},
};

// Stagger (wobble): A stagger: a triplet wobble that trips.
const FactoryValue kRow144[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.3f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 7}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f},
};

// Liquid Sub (sub): A liquid sub: round, smooth and deep.
const FactoryValue kRow145[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.5f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 330}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 200}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f},
};

// Rain Glass Bass (sub): A rain-glass bass: a sub with a glassy shimmer above it.
const FactoryValue kRow146[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Osc2Wave, 4}, {Osc2Level, 0.35f}, {Osc2Octave, 4},
};

// Velvet Floor (sub): A velvet floor: a soft sub with a little saw.
const FactoryValue kRow147[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.2f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f},
};

// Soft Roller (saw bass): A soft roller: a gentle saw bass for liquid rollers.
const FactoryValue kRow148[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 320}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.2f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1},
};

// Silk Current (reese): A silk current: a smooth reese under a silk filter.
const FactoryValue kRow149[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 13}, {FilterCutoff, 500},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1},
};

// Deep Pool (sub): A deep pool: a sub with a long, soft release.
const FactoryValue kRow150[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.3f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 300}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 300}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f},
};

// Late Train (reese): A late train: a soft, rocking reese.
const FactoryValue kRow151[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 450},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {LFORate, 0.4f}, {LFOToFilter, 0.12f},
};

// Calm Water (sub): Calm water: a still, pure sub.
const FactoryValue kRow152[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.6f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 600}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0},
};

// Amber Sub (sub): An amber sub: a warm sub with tube colour.
const FactoryValue kRow153[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {DistortionType, 3}, {DistortionDrive, 0.3f}, {DistortionMix, 0.25f},
};

// Sunset Roll (saw bass): A sunset roll: a warm saw bass with a soft chorus.
const FactoryValue kRow154[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 380}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {ChorusMix, 0.15f},
};

// Honey Bass (square bass): A honey bass: sweet, soft pulse.
const FactoryValue kRow155[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 420}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.15f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1},
};

// Cloud Sub (sub): A cloud sub: a soft sub with a breath of air.
const FactoryValue kRow156[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 600}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 90}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {NoiseLevel, 0.02f},
};

// River Bed (reese): A river bed: a slow-moving liquid reese.
const FactoryValue kRow157[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 420},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 120}, {VoiceMode, 1}, {MonoLows, 1}, {PhaserMix, 0.2f},
};

// Night Swim (saw bass): A night swim: a dark saw bass with a delay in the distance.
const FactoryValue kRow158[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 340}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 80},
    {VoiceMode, 1}, {MonoLows, 1}, {DelayMix, 0.08f},
};

// Moss Bass (square bass): A moss bass: soft, green, grown in.
const FactoryValue kRow159[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 360}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 80}, {VoiceMode, 1},
    {MonoLows, 1}, {Drift, 0.4f},
};

// Roller 174 (reese roll): A roller at 174 in feel: the reese in a rolling sixteenth pattern.
const FactoryValue kRow160[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Two Step Reese (reese roll): A two-step reese: the classic two-step pattern.
const FactoryValue kRow161[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 90},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Neuro Roller (growl line): A neuro roller: the stabbed growl line on the Neuro Grind recording.
const FactoryValue kRow162[] = {
    {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Mix, 0.4f}, {Osc1Width, 0.2f}, {Osc1Level, 0.8f},
    {FilterType, 6}, {FilterCutoff, 1270}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {FilterSustain, 0.3f}, {AmpAttack, 2}, {AmpDecay, 300}, {AmpSustain, 0.9f},
    {AmpRelease, 70}, {MonoLows, 1}, {VoiceMode, 1}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerLength, 16}, {SequencerGate, 70}, {SequencerSwing, 0}, {SubLevel, 0.45f}, {DistortionMix, 0.4f},
    {DistortionType, 5}, {DistortionDrive, 0.35f}, {MorphMode, 1}, {MorphBody, 0.6f}, {MorphStrike, 0.25f},
    {MorphGrain, 0.2f}, {MorphSpeed, 2}, {MorphAmount, 0.6f}, {VelocityToFilter, 0.3f}, {Osc2Wave, 0},
    {Osc2Level, 0.28f}, {Osc2Octave, 2},
};

// Tunnel Roll (reese roll): A tunnel roll: a dark reese rolling through a tunnel.
const FactoryValue kRow163[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 450},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Grime Steps (square roll): Grime steps: a square bass in a grime pattern.
const FactoryValue kRow164[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 220},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 40}, {VoiceMode, 1},
    {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Halftime Crawl (wobble steps): A halftime crawl: a slow wobble pattern.
const FactoryValue kRow165[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 6}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 45}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 70},
};

// Liquid Roll (sub roll): A liquid roll: a smooth sub pattern.
const FactoryValue kRow166[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Bass Chase (saw roll): A bass chase: a fast, running saw pattern.
const FactoryValue kRow167[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.12f}, {Osc1Width, 0.2f}, {FilterType, 0},
    {FilterCutoff, 420}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.35f}, {FilterDecay, 260},
    {FilterSustain, 0.15f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.9f}, {AmpRelease, 40},
    {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Jump Up Bounce (square roll): A jump-up bounce: the cheeky square bouncing.
const FactoryValue kRow168[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 45}, {FilterType, 4},
    {FilterCutoff, 520}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.3f}, {FilterDecay, 80},
    {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpSustain, 0.9f}, {AmpRelease, 40}, {VoiceMode, 1},
    {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f}, {EnvelopeToPitch, 4}, {FilterAttack, 0},
};

// Snarl Steps (growl line): Snarl steps: the growl line on the Metal Snarl recording.
const FactoryValue kRow169[] = {
    {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Mix, 0.4f}, {Osc1Width, 0.2f}, {Osc1Level, 0.8f},
    {FilterType, 6}, {FilterCutoff, 1270}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {FilterSustain, 0.3f}, {AmpAttack, 2}, {AmpDecay, 300}, {AmpSustain, 0.9f},
    {AmpRelease, 70}, {MonoLows, 1}, {VoiceMode, 1}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerLength, 16}, {SequencerGate, 70}, {SequencerSwing, 0}, {SubLevel, 0.45f}, {DistortionMix, 0.4f},
    {DistortionType, 5}, {DistortionDrive, 0.35f}, {MorphMode, 1}, {MorphBody, 0.6f}, {MorphStrike, 0.25f},
    {MorphGrain, 0.2f}, {MorphSpeed, 2}, {MorphAmount, 0.6f}, {VelocityToFilter, 0.3f}, {Osc2Wave, 0},
    {Osc2Level, 0.28f}, {Osc2Octave, 2},
};

// Night Roller (reese roll): A night roller: a soft reese rolling through the night.
const FactoryValue kRow170[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 480},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Rain Roller (sub roll): A rain roller: a sub pattern like rain on a roof.
const FactoryValue kRow171[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Reese Runner (reese roll): A reese runner: the reese running sixteenths.
const FactoryValue kRow172[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Gear Shift (growl line): A gear shift: the growl line changing up through its pattern.
const FactoryValue kRow173[] = {
    {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Mix, 0.4f}, {Osc1Width, 0.2f}, {Osc1Level, 0.8f},
    {FilterType, 6}, {FilterCutoff, 1270}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {FilterSustain, 0.3f}, {AmpAttack, 2}, {AmpDecay, 300}, {AmpSustain, 0.9f},
    {AmpRelease, 70}, {MonoLows, 1}, {VoiceMode, 1}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerLength, 16}, {SequencerGate, 70}, {SequencerSwing, 0}, {SubLevel, 0.45f}, {DistortionMix, 0.4f},
    {DistortionType, 5}, {DistortionDrive, 0.35f}, {MorphMode, 1}, {MorphBody, 0.6f}, {MorphStrike, 0.25f},
    {MorphGrain, 0.2f}, {MorphSpeed, 2}, {MorphAmount, 0.6f}, {VelocityToFilter, 0.3f}, {Osc2Wave, 0},
    {Osc2Level, 0.28f}, {Osc2Octave, 2},
};

// Wobble Walk (wobble steps): A wobble walk: the wobble walking down the scale.
const FactoryValue kRow174[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {Osc2Wave, 1}, {Osc2Level, 0.45f},
    {FilterType, 6}, {FilterCutoff, 380}, {FilterResonance, 0.45f}, {FilterEnvelope, 0}, {LFOWave, 0},
    {LFOSync, 6}, {LFOToFilter, 0.55f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 45}, {VoiceMode, 1},
    {MonoLows, 1}, {DistortionType, 7}, {DistortionDrive, 0.35f}, {DistortionMix, 0.35f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 70},
};

// Stutter Sub (sub roll): A stutter sub: the sub stuttering into the beat.
const FactoryValue kRow175[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Late Rollers (reese roll): Late rollers: a laid-back reese pattern, swung.
const FactoryValue kRow176[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.28f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.55f}, {Osc2Wave, 0},
    {Osc2Level, 0.55f}, {Osc2Fine, -16}, {UnisonBassFocus, 0.7f}, {FilterType, 4}, {FilterCutoff, 650},
    {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {FilterKeyTrack, 0.4f}, {AmpAttack, 3}, {AmpSustain, 1},
    {AmpRelease, 45}, {VoiceMode, 1}, {MonoLows, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
    {DistortionType, 0}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f}, {SequencerSwing, 20},
};

// Talking Steps (talking bass): Talking steps: the vowel bass talking in a pattern.
const FactoryValue kRow177[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 8},
    {FilterCutoff, 800}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.2f}, {LFO2Wave, 1}, {LFO2Sync, 4},
    {LFO2TargetA, 4}, {LFO2AmountA, 0.3f}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.6f}, {MorphBody, 0.2f}, {MorphSpeed, 1}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 60}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f},
};

// Foghorn Riddim (horn bass): A foghorn riddim: the foghorn blasting a riddim pattern.
const FactoryValue kRow178[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.2f}, {FilterType, 12},
    {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.25f}, {FilterAttack, 5},
    {FilterDecay, 400}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 50}, {VoiceMode, 1}, {MonoLows, 1},
    {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.35f}, {Osc1Level, 1}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 65}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f},
};

// Deep Patrol (sub roll): A deep patrol: a sparse, searching sub pattern.
const FactoryValue kRow179[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Detune, 0}, {Osc1Width, 0}, {Osc1Octave, 3}, {Osc1Level, 0.45f},
    {SubLevel, 0.8f}, {FilterType, 0}, {FilterCutoff, 420}, {FilterResonance, 0}, {FilterEnvelope, 0},
    {AmpAttack, 2}, {AmpDecay, 400}, {AmpSustain, 1}, {AmpRelease, 40}, {VoiceMode, 1}, {MonoLows, 1},
    {Drift, 0.05f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {DistortionType, 0},
    {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Polysynth Brass (brass stab): The polysynth brass section: a saw swell that opens and settles.
const FactoryValue kRow180[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 900}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.4f},
    {FilterAttack, 30}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 600},
    {AmpSustain, 0.85f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
};

// Rave Stab (rave stab): The rave stab: detuned saws with an octave pulse, short and loud.
const FactoryValue kRow181[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.15f},
};

// Hoover Classic (hoover chord): The classic hoover as a chord: wide, bending and detuned.
const FactoryValue kRow182[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.55f}, {Osc1Mix, 0.85f}, {Osc1Width, 0.8f}, {Osc2Wave, 1},
    {Osc2Octave, 2}, {Osc2Level, 0.5f}, {Osc2PulseWidth, 30}, {LFOToPulseWidth, 0.3f}, {LFORate, 0.8f},
    {Glide, 0}, {EnvelopeToPitch, 0}, {FilterDecay, 300}, {FilterEnvelope, 0.15f}, {FilterCutoff, 2400},
    {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 0}, {MonoLows, 0}, {UnisonBassFocus, 0.8f},
    {ChorusType, 2}, {ChorusMix, 0.3f}, {ReverbMix, 0.15f},
};

// Filter House Chord (house chord): A filter-house chord: resonant, snapping and swung by a delay.
const FactoryValue kRow183[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.4f},
    {AmpRelease, 200}, {ChorusMix, 0.2f}, {DelayMix, 0.12f}, {DelayTime, 3},
};

// Swirl Keys (keys): Swirling keys: the electric piano through a phaser.
const FactoryValue kRow184[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f}, {PhaserMix, 0.35f},
    {PhaserRate, 0.4f},
};

// Club Organ (organ): A club organ: drawbars, click and a fast spin.
const FactoryValue kRow185[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 200}, {AmpSustain, 1}, {AmpRelease, 90}, {ChorusType, 4},
    {ChorusMix, 0.35f}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f}, {DistortionMix, 0.15f},
};

// Electro Comp (comp): An electro comp: short square chords for the offbeat.
const FactoryValue kRow186[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 150},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// French Touch (house chord): French touch: compressed first, then filtered and phased, the way the
// loops were made.
const FactoryValue kRow187[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.4f},
    {AmpRelease, 200}, {ChorusMix, 0.2f}, {DelayMix, 0.12f}, {DelayTime, 3}, {CompMix, 0.6f}, {CompPush, 6},
    {PhaserMix, 0.3f},
};

// Hyper Saw Chord (supersaw chord): A hyper supersaw chord: sixteen voices, bright and wide.
const FactoryValue kRow188[] = {
    {Osc1Wave, 0}, {Osc1Voices, 16}, {Osc1Detune, 0.45f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
};

// Vowel Machine (vowel synth): A vowel machine: a chord that says its vowels.
const FactoryValue kRow189[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 9},
    {FilterCutoff, 1100}, {FilterResonance, 0.35f}, {FilterEnvelope, 0}, {LFORate, 0.6f}, {LFOToFilter, 0.2f},
    {AmpAttack, 10}, {AmpSustain, 0.9f}, {AmpRelease, 300}, {ChorusMix, 0.25f}, {ReverbMix, 0.15f},
};

// Muted Brass Morph (brass stab): A muted brass: the Muted Brass recording shaping the swell.
const FactoryValue kRow190[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 900}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.4f},
    {FilterAttack, 30}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 600},
    {AmpSustain, 0.85f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
    {MorphMode, 2}, {MorphAmount, 0.5f}, {MorphBody, 0.35f},
};

// Vintage Strings (strings synth): A vintage string machine: a thick, chorused ensemble.
const FactoryValue kRow191[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterResonance, 0.05f}, {FilterEnvelope, 0.1f}, {AmpAttack, 10}, {AmpDecay, 800},
    {AmpSustain, 0.9f}, {AmpRelease, 500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.2f},
    {MorphMode, 0}, {MorphAmount, 0.6f}, {MorphBody, 0.5f},
};

// Soft Brass (brass stab): A soft brass: the swell with the edge taken off.
const FactoryValue kRow192[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 4}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 650}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.3f},
    {FilterAttack, 30}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 600},
    {AmpSustain, 0.85f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
};

// Jump Brass (brass stab): Jump brass: a punchy, bright brass stab.
const FactoryValue kRow193[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.4f},
    {FilterAttack, 5}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 350},
    {AmpSustain, 0.5f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
    {MorphMode, 1}, {MorphAmount, 0.45f}, {MorphBody, 0.3f}, {MorphStrike, 0.4f},
};

// Stab 91 (rave stab): A 1991 stab: the rave chord with a minor-seventh stack.
const FactoryValue kRow194[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.15f}, {Osc1Stack, 8},
};

// Minor Memory (keys): A minor memory: soft, hazy keys.
const FactoryValue kRow195[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 2200},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.35f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f},
};

// Detroit Chord (house chord): A Detroit chord: a dub-techno stab with a long echo.
const FactoryValue kRow196[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.4f},
    {AmpRelease, 200}, {ChorusMix, 0.2f}, {DelayMix, 0.2f}, {DelayTime, 3}, {DelayFeedback, 0.5f},
};

// Dub Chord (house chord): A dub chord: short, dark and drenched in delay.
const FactoryValue kRow197[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 800}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.4f},
    {AmpRelease, 200}, {ChorusMix, 0.2f}, {DelayMix, 0.25f}, {DelayTime, 3}, {DelayFeedback, 0.55f},
    {ReverbMix, 0.1f},
};

// Glass Keys (keys): Glass keys: a bright, glassy electric piano.
const FactoryValue kRow198[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Digital Piano (keys): A digital piano: bright, clean, struck.
const FactoryValue kRow199[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.2f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.65f}, {MorphBody, 0.6f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f},
};

// Warm Electric (keys): A warm electric piano: tine, sine and a gentle chorus.
const FactoryValue kRow200[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 2500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.3f},
};

// Clav Bite (clav): A biting clav: narrow pulse, bright quick filter.
const FactoryValue kRow201[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 20}, {FilterType, 8},
    {FilterCutoff, 1800}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.45f}, {FilterDecay, 160},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.3f}, {AmpRelease, 120},
    {PhaserMix, 0.2f}, {MorphMode, 1}, {MorphAmount, 0.4f}, {MorphBody, 0.3f}, {MorphStrike, 0.5f},
};

// Gospel Drawbar (organ): A gospel drawbar organ: full bars, tube drive.
const FactoryValue kRow202[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 200}, {AmpSustain, 1}, {AmpRelease, 90}, {ChorusType, 4},
    {ChorusMix, 0.35f}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f}, {DistortionMix, 0.25f},
};

// Percussive Organ (organ): A percussive organ: a short decay on every key.
const FactoryValue kRow203[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 300}, {AmpSustain, 0.5f}, {AmpRelease, 90},
    {ChorusType, 4}, {ChorusMix, 0.35f}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f},
    {DistortionMix, 0.15f},
};

// Retro Arcade (comp): A retro arcade chord: square and bit-crushed.
const FactoryValue kRow204[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 150},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 10}, {DistortionDrive, 0.2f}, {DistortionMix, 0.3f},
};

// Plastic Comp (comp): A plastic comp: shiny, short and synthetic.
const FactoryValue kRow205[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.4f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 150},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Nu Disco Wah (clav): A nu-disco wah: a clav with a filter wah.
const FactoryValue kRow206[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 20}, {FilterType, 8},
    {FilterCutoff, 1800}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.45f}, {FilterDecay, 160},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0.3f}, {AmpRelease, 120},
    {PhaserMix, 0.2f}, {LFOSync, 6}, {LFOToFilter, 0.3f},
};

// Hyper Pop Wall (supersaw chord): A hyper-pop wall: bright saws, driven.
const FactoryValue kRow207[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {DistortionType, 14}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Future Chord (supersaw chord): A future-bass chord: wide saws with a swell.
const FactoryValue kRow208[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 2500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.3f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {FilterAttack, 40},
};

// Festival Stack (supersaw chord): A festival stack: the chord as big as it goes.
const FactoryValue kRow209[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {Osc1Stack, 1}, {UnisonPhaseLock, 1},
};

// Robot Choir (vowel synth): A robot choir: vowels with a metallic edge.
const FactoryValue kRow210[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 9},
    {FilterCutoff, 1100}, {FilterResonance, 0.35f}, {FilterEnvelope, 0}, {LFORate, 0.6f}, {LFOToFilter, 0.2f},
    {AmpAttack, 10}, {AmpSustain, 0.9f}, {AmpRelease, 300}, {ChorusMix, 0.25f}, {ReverbMix, 0.15f},
    {DistortionType, 10}, {DistortionDrive, 0.15f}, {DistortionMix, 0.2f},
};

// Bowed Machine (strings synth): A bowed machine: strings on the Bowed Shiver recording.
const FactoryValue kRow211[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterResonance, 0.05f}, {FilterEnvelope, 0.1f}, {AmpAttack, 10}, {AmpDecay, 800},
    {AmpSustain, 0.9f}, {AmpRelease, 500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.2f},
    {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.3f},
};

// Pipe Chamber (organ): A pipe chamber: small pipe organ in a room.
const FactoryValue kRow212[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 200}, {AmpSustain, 1}, {AmpRelease, 90}, {ChorusType, 4},
    {ChorusMix, 0}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f}, {DistortionMix, 0.15f},
    {ReverbMix, 0.25f},
};

// Reed Section (brass stab): A reed section: the brass swell through a clarinet body.
const FactoryValue kRow213[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 900}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.4f},
    {FilterAttack, 30}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 600},
    {AmpSustain, 0.85f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
    {MorphMode, 2}, {MorphAmount, 0.5f}, {MorphBody, 0.35f},
};

// Metal Comb (comp): A metal comb: a comb of metallic partials.
const FactoryValue kRow214[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 150},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Lo-Fi Chord (keys): A lo-fi chord: dusty keys from a worn record.
const FactoryValue kRow215[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f}, {DistortionType, 11},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Fifth Stack (rave stab): A fifth stack: the stab stacked in fifths.
const FactoryValue kRow216[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.15f}, {Osc1Stack, 3},
};

// Afro Chord (mallet synth): An afro chord: a wooden, bright chord for afro house.
const FactoryValue kRow217[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 500}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Sweep Riser (supersaw chord): A chord that sweeps up its filter as it holds.
const FactoryValue kRow218[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 800}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.5f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {FilterAttack, 1500}, {FilterSustain, 1},
};

// Sync Comp (comp): A sync-style comp: pulse a fifth up, torn by drive.
const FactoryValue kRow219[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 150},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 1}, {DistortionDrive, 0.3f}, {DistortionMix, 0.25f},
    {Osc2Wave, 1}, {Osc2Level, 0.4f}, {Osc2Semitones, 7},
};

// One Finger Rave (rave stab): One-finger rave: the stab stacked into a minor chord.
const FactoryValue kRow220[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.15f}, {Osc1Stack, 6},
};

// Major Skyline (supersaw chord): A major skyline: a shining, open chord.
const FactoryValue kRow221[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {Osc1Stack, 5},
};

// Neo Soul Seven (keys): A neo-soul seventh: warm keys with a minor-seventh colour.
const FactoryValue kRow222[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.3f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.3f},
};

// Triple Brass (brass stab): Triple brass: three brass layers in one swell.
const FactoryValue kRow223[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 900}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.4f},
    {FilterAttack, 30}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 600},
    {AmpSustain, 0.85f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
    {Osc3Wave, 0}, {Osc3Level, 0.3f}, {Osc3Octave, 3}, {MorphMode, 1}, {MorphAmount, 0.4f}, {MorphBody, 0.3f},
    {MorphStrike, 0.6f},
};

// Wide Wide Comp (comp): A wide comp: the short chord spread far.
const FactoryValue kRow224[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.9f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 150},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
    {ChorusMix, 0.3f}, {ChorusType, 0},
};

// Suspended Stab (rave stab): A suspended stab: the stab stacked into a sus 4.
const FactoryValue kRow225[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.15f}, {Osc1Stack, 7},
};

// Reverb Crusher (rave stab): A reverb crusher: the stab's reverb runs first and the distortion
// crushes it.
const FactoryValue kRow226[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.3f}, {DistortionType, 10}, {DistortionDrive, 0.3f}, {DistortionMix, 0.35f},
};

// Organ Cathedral (organ): A cathedral organ: pipes and a long hall.
const FactoryValue kRow227[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 200}, {AmpSustain, 1}, {AmpRelease, 90}, {ChorusType, 4},
    {ChorusMix, 0}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f}, {DistortionMix, 0.15f},
    {MorphMode, 2}, {MorphAmount, 0.35f}, {MorphBody, 0.2f}, {ReverbMix, 0.35f},
};

// Phase Locked Keys (keys): Phase-locked keys: every note starts the same, crisp.
const FactoryValue kRow228[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f}, {UnisonPhaseLock, 1},
    {PhaserMix, 0.2f},
};

// Stacked Vowels (vowel synth): Stacked vowels: the singing chord stacked in octaves.
const FactoryValue kRow229[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 9},
    {FilterCutoff, 1100}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.2f}, {LFORate, 0.6f},
    {LFOToFilter, 0.2f}, {AmpAttack, 10}, {AmpSustain, 0.9f}, {AmpRelease, 300}, {ChorusMix, 0.25f},
    {ReverbMix, 0.15f}, {Osc1Stack, 1},
};

// Power Grid (rave stab): A power grid: the stab in power chords.
const FactoryValue kRow230[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.15f}, {Osc1Stack, 4},
};

// Reed Organ Body (organ): A reed organ: the organ wave breathing through a reed.
const FactoryValue kRow231[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 200}, {AmpSustain, 1}, {AmpRelease, 90}, {ChorusType, 4},
    {ChorusMix, 0.35f}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f}, {DistortionMix, 0.15f},
    {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.3f},
};

// Glass Harp (mallet synth): A glass harp: wet glass rims struck softly.
const FactoryValue kRow232[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 500}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Bronze Hybrid (mallet synth): A bronze hybrid: a bell chord over a saw.
const FactoryValue kRow233[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 500}, {MorphMode, 1}, {MorphAmount, 0.6f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// String Body Saw (strings synth): A saw with a string body: cello recording looped.
const FactoryValue kRow234[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterResonance, 0.05f}, {FilterEnvelope, 0.1f}, {AmpAttack, 10}, {AmpDecay, 800},
    {AmpSustain, 0.9f}, {AmpRelease, 500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.2f},
    {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.3f},
};

// Breathing Machine (vowel synth): A breathing machine: a chord that breathes in and out.
const FactoryValue kRow235[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 9},
    {FilterCutoff, 1100}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.2f}, {LFORate, 0.3f},
    {LFOToFilter, 0.35f}, {AmpAttack, 10}, {AmpSustain, 0.9f}, {AmpRelease, 300}, {ChorusMix, 0.25f},
    {ReverbMix, 0.15f},
};

// Arctic Supersaw (supersaw chord): An arctic supersaw: bright, cold, glistening.
const FactoryValue kRow236[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 7000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.25f}, {ReverbSize, 0.7f},
};

// Velvet Stack (supersaw chord): A velvet stack: the supersaw soft and round.
const FactoryValue kRow237[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 2500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {FilterType, 13},
};

// Neon Boulevard (brass stab): Neon boulevard: the 80s brass chord in the city at night.
const FactoryValue kRow238[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 900}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.4f},
    {FilterAttack, 30}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 600},
    {AmpSustain, 0.85f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f},
    {DelayMix, 0.12f},
};

// Golden Hour Chord (warm chord): A golden-hour chord: warm, slow and glowing.
const FactoryValue kRow239[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.2f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -8}, {FilterType, 0}, {FilterCutoff, 1100}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 700}, {FilterSustain, 0.5f}, {AmpAttack, 15}, {AmpSustain, 0.9f}, {AmpRelease, 450},
    {ChorusType, 3}, {ChorusMix, 0.35f}, {ReverbMix, 0.2f},
};

// Harbor Lights (keys): Harbor lights: keys over water, with delay.
const FactoryValue kRow240[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 350}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f}, {DelayMix, 0.15f},
    {DelayTime, 6},
};

// Titanium Wall (supersaw chord): A titanium wall: hard, driven saws.
const FactoryValue kRow241[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {DistortionType, 1}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Soft Focus Saws (supersaw chord): Soft-focus saws: the chord blurred by a filter and a chorus.
const FactoryValue kRow242[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 1800}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {ChorusMix, 0.3f},
};

// Brass Parade (brass stab): A brass parade: bright, marching brass.
const FactoryValue kRow243[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.5f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, 7}, {FilterType, 12}, {FilterCutoff, 1300}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.4f},
    {FilterAttack, 30}, {FilterDecay, 500}, {FilterSustain, 0.45f}, {AmpAttack, 8}, {AmpDecay, 600},
    {AmpSustain, 0.85f}, {AmpRelease, 250}, {ChorusType, 1}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
    {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.3f},
};

// Glass Skyline (supersaw chord): A glass skyline: the supersaw with a bell on top.
const FactoryValue kRow244[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {Osc2Wave, 4}, {Osc2Level, 0.35f}, {Osc2Octave, 3},
};

// Paper Planes (pluck chord): Paper planes: a light, papery chord.
const FactoryValue kRow245[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.25f}, {Osc1Width, 0.7f}, {FilterCutoff, 1400},
    {FilterEnvelope, 0.4f}, {FilterDecay, 350}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 700},
    {AmpSustain, 0.35f}, {AmpRelease, 400}, {ReverbMix, 0.15f}, {DelayMix, 0.1f},
};

// Midnight Stabs (rave stab): Midnight stabs: dark stabs with a long delay.
const FactoryValue kRow246[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1100}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 180},
    {ReverbMix, 0.15f}, {DelayMix, 0.15f},
};

// Cathedral of Saws (supersaw chord): A cathedral of saws: the supersaw in a vast hall.
const FactoryValue kRow247[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.25f}, {ReverbSize, 0.7f},
    {ReverbDecay, 6},
};

// Electric Aurora (supersaw chord): An electric aurora: shimmering saws with a phaser.
const FactoryValue kRow248[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.4f}, {Osc1Mix, 0.8f}, {Osc1Width, 0.85f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 4}, {AmpDecay, 800},
    {AmpSustain, 0.85f}, {AmpRelease, 400}, {HighPass, 120}, {ReverbMix, 0.18f}, {ReverbSize, 0.7f},
    {PhaserMix, 0.3f},
};

// Heavy Velvet Fifths (warm chord): Heavy velvet fifths: warm chords stacked in fifths.
const FactoryValue kRow249[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.2f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -8}, {FilterType, 0}, {FilterCutoff, 1500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 700}, {FilterSustain, 0.5f}, {AmpAttack, 5}, {AmpSustain, 0.9f}, {AmpRelease, 450},
    {ChorusType, 3}, {ChorusMix, 0.35f}, {ReverbMix, 0.15f}, {Osc1Stack, 3},
};

// Crystal Comp (comp): A crystal comp: short, glassy chords.
const FactoryValue kRow250[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 150},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Ocean Drive (warm chord): Ocean drive: a summery 80s chord.
const FactoryValue kRow251[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.2f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -8}, {FilterType, 0}, {FilterCutoff, 1500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 700}, {FilterSustain, 0.5f}, {AmpAttack, 5}, {AmpSustain, 0.9f}, {AmpRelease, 450},
    {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.15f},
};

// Chord Gate (chord gate): A gated house chord in sixteenths.
const FactoryValue kRow252[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Piano House Rhythm (keys): The piano-house rhythm: keys stabbing the offbeats.
const FactoryValue kRow253[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 60}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 50},
};

// Rave Pattern (stab pattern): A rave pattern: the stab in a broken rhythm.
const FactoryValue kRow254[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 50},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Detroit Parallel (chord gate): Detroit parallels: the chord moved in parallel.
const FactoryValue kRow255[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Minimal Blips (comp): Minimal blips: short chord blips.
const FactoryValue kRow256[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 40},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 30},
};

// Trance Organ Run (organ run): A trance organ run: drawbars rolling sixteenths.
const FactoryValue kRow257[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 200}, {AmpSustain, 1}, {AmpRelease, 40}, {ChorusType, 4},
    {ChorusMix, 0.35f}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f}, {DistortionMix, 0.15f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Gong Stabs (mallet steps): Gong stabs: the Temple Gong struck in a pattern.
const FactoryValue kRow258[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 80}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.1f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 40},
};

// Disco Chops (chord gate): Disco chops: swung chord chops.
const FactoryValue kRow259[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
    {SequencerSwing, 25},
};

// Future Bounce (stab pattern): A future bounce: a bouncy supersaw pattern.
const FactoryValue kRow260[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 50},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Organ Shuffle (organ run): An organ shuffle: swung organ stabs.
const FactoryValue kRow261[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 7000}, {FilterEnvelope, 0},
    {FilterResonance, 0}, {AmpAttack, 2}, {AmpDecay, 200}, {AmpSustain, 1}, {AmpRelease, 40}, {ChorusType, 4},
    {ChorusMix, 0.35f}, {ChorusRate, 5}, {DistortionType, 3}, {DistortionDrive, 0.2f}, {DistortionMix, 0.15f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {SequencerSwing, 35},
};

// Dub Echoes (chord gate): Dub echoes: sparse chords that echo.
const FactoryValue kRow262[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0.2f}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 70}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
    {DelayFeedback, 0.5f},
};

// Stab Pattern Two (stab pattern): A second stab pattern, syncopated.
const FactoryValue kRow263[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 50},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Robot Talk (vowel synth): Robot talk: the vowel chord chattering.
const FactoryValue kRow264[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 9},
    {FilterCutoff, 1100}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.2f}, {LFORate, 0.6f},
    {LFOToFilter, 0.2f}, {AmpAttack, 2}, {AmpSustain, 0.9f}, {AmpRelease, 40}, {ChorusMix, 0.25f},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Arcade Run (comp): An arcade run: square chords running up.
const FactoryValue kRow265[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.4f}, {FilterDecay, 180},
    {FilterSustain, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350}, {AmpSustain, 0.15f}, {AmpRelease, 40},
    {DelayMix, 0.1f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Trance Comp (chord gate): A trance comp: offbeat chord gates.
const FactoryValue kRow266[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Strings Pulse (strings synth): A string pulse: the ensemble in eighths.
const FactoryValue kRow267[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterResonance, 0.05f}, {FilterEnvelope, 0.1f}, {AmpAttack, 8}, {AmpDecay, 800},
    {AmpSustain, 0.9f}, {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.2f},
    {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 55}, {MorphMode, 2}, {MorphAmount, 0.4f},
    {MorphBody, 0.3f},
};

// Afro Call (mallet steps): An afro call: wooden chords answering each other.
const FactoryValue kRow268[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 80}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.1f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 40},
};

// Broken Keys (keys): Broken keys: keys in a broken-beat pattern.
const FactoryValue kRow269[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 3}, {Osc2Level, 0.4f}, {FilterCutoff, 3500},
    {FilterEnvelope, 0.3f}, {FilterDecay, 600}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1800},
    {AmpSustain, 0.35f}, {AmpRelease, 60}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f},
    {MorphStrike, 0.4f}, {MorphGrain, 0.05f}, {ChorusType, 1}, {ChorusMix, 0.2f}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 50},
};

// Gong Garden (mallet steps): A gong garden: gongs stepping slowly.
const FactoryValue kRow270[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 80}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.1f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 40},
};

// Hyper Chop (stab pattern): A hyper chop: rapid supersaw chops.
const FactoryValue kRow271[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 50},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Chord Machine (chord gate): A chord machine: a mechanical chord sequence.
const FactoryValue kRow272[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Five Against Four (chord gate): Five against four: a five-step chord loop over the bar.
const FactoryValue kRow273[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
    {SequencerLength, 5},
};

// Parallel Majors (chord gate): Parallel majors: bright chords moving in parallel.
const FactoryValue kRow274[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// House Minor Seven (chord gate): A house minor seventh: the classic chord stab pattern.
const FactoryValue kRow275[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Osc1Stack, 8},
};

// Laser Choir Steps (vowel synth): Laser choir steps: choir vowels stepping a pattern.
const FactoryValue kRow276[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 9},
    {FilterCutoff, 1100}, {FilterResonance, 0.35f}, {FilterEnvelope, 0.2f}, {LFORate, 0.6f},
    {LFOToFilter, 0.2f}, {AmpAttack, 2}, {AmpSustain, 0.9f}, {AmpRelease, 50}, {ChorusMix, 0.25f},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Gamelan Steps (mallet steps): Gamelan steps: a bronze pattern.
const FactoryValue kRow277[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 80}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.1f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 40},
};

// Kalimba Motor (mallet steps): A kalimba motor: thumb-piano chords in motion.
const FactoryValue kRow278[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 5000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 400}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 1200}, {AmpSustain, 0.2f},
    {AmpRelease, 80}, {MorphMode, 1}, {MorphAmount, 0.75f}, {MorphBody, 0.7f}, {MorphStrike, 0.5f},
    {ReverbMix, 0.1f}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 40},
};

// Bowed Pulse (strings synth): A bowed pulse: the strings in sixteenths.
const FactoryValue kRow279[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterResonance, 0.05f}, {FilterEnvelope, 0.1f}, {AmpAttack, 6}, {AmpDecay, 800},
    {AmpSustain, 0.9f}, {AmpRelease, 50}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.2f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {MorphMode, 2}, {MorphAmount, 0.4f},
    {MorphBody, 0.3f},
};

// Supersaw Gallop (stab pattern): A supersaw gallop: the trance gallop rhythm.
const FactoryValue kRow280[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 50},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Pulse of the City (chord gate): The pulse of the city: eighth chords, steady.
const FactoryValue kRow281[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 1},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Rising Tide Chords (chord gate): Rising tide chords: a chord pattern that climbs.
const FactoryValue kRow282[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.6f}, {Osc2Wave, 1}, {Osc2Level, 0.4f},
    {FilterType, 1}, {FilterCutoff, 1100}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.35f},
    {FilterDecay, 300}, {FilterSustain, 0.2f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.6f},
    {AmpRelease, 50}, {ChorusMix, 0.2f}, {DelayMix, 0}, {DelayTime, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50}, {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Neon Stutter (stab pattern): A neon stutter: a stuttering supersaw chord.
const FactoryValue kRow283[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 1}, {Osc2Level, 0.35f},
    {Osc2Octave, 3}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 250},
    {FilterSustain, 0.1f}, {AmpAttack, 1}, {AmpDecay, 450}, {AmpSustain, 0.2f}, {AmpRelease, 50},
    {ReverbMix, 0.15f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Stadium Lead (supersaw lead): A stadium lead: the supersaw made to fill a field.
const FactoryValue kRow284[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Future Rave (supersaw lead): A future-rave lead: dark, driven saws.
const FactoryValue kRow285[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 3500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {DistortionType, 6}, {DistortionDrive, 0.3f}, {DistortionMix, 0.25f},
};

// Hard Screech (screech): A hard screech: the resonant, folded hardstyle lead.
const FactoryValue kRow286[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.4f}, {FilterType, 11},
    {FilterCutoff, 2200}, {FilterResonance, 0.65f}, {FilterEnvelope, 0.3f}, {FilterDecay, 400},
    {FilterSustain, 0.5f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 30},
    {DistortionType, 2}, {DistortionDrive, 0.45f}, {DistortionMix, 0.4f}, {ReverbMix, 0.1f},
};

// Euro Anthem (supersaw lead): A euro anthem lead: bright and singable.
const FactoryValue kRow287[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Osc1Stack, 1}, {UnisonPhaseLock, 1},
};

// Whistle Glide (sine lead): A whistle that glides between notes.
const FactoryValue kRow288[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.9f}, {FilterCutoff, 8000}, {FilterEnvelope, 0},
    {LFOToPitch, 25}, {LFORate, 5}, {AmpAttack, 8}, {AmpSustain, 1}, {AmpRelease, 200}, {VoiceMode, 2},
    {Glide, 160}, {ReverbMix, 0.2f}, {DelayMix, 0.15f}, {Osc2Octave, 3},
};

// Square Hero (square lead): A square hero: the heroic pulse lead.
const FactoryValue kRow289[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 25}, {DelayMix, 0.12f},
};

// Big Room Saw (supersaw lead): A big-room saw: wide, loud, simple.
const FactoryValue kRow290[] = {
    {Osc1Wave, 0}, {Osc1Voices, 12}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Sync Style (sync lead): A sync-style lead: the tearing fifth.
const FactoryValue kRow291[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 1}, {Osc2Level, 0.6f}, {Osc2Semitones, 7},
    {Osc2PulseWidth, 15}, {FilterType, 1}, {FilterCutoff, 3800}, {FilterEnvelope, 0.3f}, {FilterDecay, 350},
    {FilterSustain, 0.4f}, {FilterResonance, 0.3f}, {AmpAttack, 2}, {AmpSustain, 0.85f}, {AmpRelease, 150},
    {VoiceMode, 1}, {DistortionType, 1}, {DistortionDrive, 0.4f}, {DistortionMix, 0.35f}, {DelayMix, 0.1f},
    {AmpDecay, 300},
};

// Afterhours Solo (pwm lead): An afterhours solo: a moody pulse lead.
const FactoryValue kRow292[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {Osc2Wave, 1}, {Osc2Level, 0.5f},
    {LFOToPulseWidth, 0.45f}, {LFORate, 1.2f}, {FilterType, 4}, {FilterCutoff, 2000},
    {FilterResonance, 0.15f}, {FilterEnvelope, 0.2f}, {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 200},
    {VoiceMode, 1}, {Glide, 35}, {DelayMix, 0.2f},
};

// Happy Hardcore (supersaw lead): A happy-hardcore lead: bright, fast and a little cheesy.
const FactoryValue kRow293[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 8000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 20}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Hand Wah Lead (vocal lead): A hand-wah lead: the Hand Wah recording opening the tone.
const FactoryValue kRow294[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.1f}, {Osc1Width, 0.4f}, {FilterType, 8},
    {FilterCutoff, 3000}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 18}, {LFORate, 5.2f},
    {AmpAttack, 5}, {AmpSustain, 1}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 50}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.2f},
};

// Clean Super (supersaw lead): A clean supersaw lead with no effects in the way.
const FactoryValue kRow295[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0}, {DelayTime, 3},
    {ReverbMix, 0.05f}, {HighPass, 120},
};

// Classic Trance (supersaw lead): The classic trance lead: detuned saws, a dotted delay.
const FactoryValue kRow296[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 5000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 5},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Hands Up (supersaw lead): A hands-up lead: the brightest saws.
const FactoryValue kRow297[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 9000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Progressive Saw (supersaw lead): A progressive saw lead: filtered, patient.
const FactoryValue kRow298[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 2500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Mainstage Mono (supersaw lead): A mainstage mono lead: one strong line.
const FactoryValue kRow299[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.4f},
    {FilterCutoff, 4500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 1}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Distorted Anthem (supersaw lead): A distorted anthem: the supersaw through hard drive.
const FactoryValue kRow300[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {DistortionType, 1}, {DistortionDrive, 0.4f}, {DistortionMix, 0.35f},
};

// Portamento Hero (supersaw lead): A portamento hero: long, dramatic glides.
const FactoryValue kRow301[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 200}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {LFOToPitch, 12}, {LFORate, 5},
};

// Theremin (sine lead): A theremin: a wavering sine that swells in, with wide vibrato.
const FactoryValue kRow302[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.9f}, {FilterCutoff, 8000}, {FilterEnvelope, 0},
    {LFOToPitch, 40}, {LFORate, 6}, {AmpAttack, 120}, {AmpSustain, 1}, {AmpRelease, 200}, {VoiceMode, 2},
    {Glide, 250}, {ReverbMix, 0.2f}, {DelayMix, 0.15f},
};

// G Whistle (sine lead): A G-funk whistle: a high, sliding sine.
const FactoryValue kRow303[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.9f}, {FilterCutoff, 8000}, {FilterEnvelope, 0},
    {LFOToPitch, 20}, {LFORate, 5}, {AmpAttack, 8}, {AmpSustain, 1}, {AmpRelease, 200}, {VoiceMode, 2},
    {Glide, 90}, {ReverbMix, 0.12f}, {DelayMix, 0.15f}, {Osc2Octave, 3},
};

// Flute Lead (flute lead): A flute lead: a breathy, soft flute.
const FactoryValue kRow304[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {NoiseLevel, 0.06f}, {FilterCutoff, 4000},
    {FilterEnvelope, 0.1f}, {FilterResonance, 0}, {LFOToPitch, 12}, {LFORate, 4.8f}, {AmpAttack, 8},
    {AmpSustain, 0.95f}, {AmpRelease, 180}, {VoiceMode, 2}, {Glide, 30}, {MorphMode, 2}, {MorphAmount, 0.55f},
    {MorphBody, 0.3f}, {ReverbMix, 0.2f},
};

// Nasal Pulse (square lead): A nasal pulse: a thin, reedy pulse.
const FactoryValue kRow305[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 15}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 25}, {DelayMix, 0.12f},
};

// PWM Lead (pwm lead): The PWM lead: a breathing pulse stack.
const FactoryValue kRow306[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {Osc2Wave, 1}, {Osc2Level, 0.5f},
    {LFOToPulseWidth, 0.45f}, {LFORate, 1.2f}, {FilterType, 4}, {FilterCutoff, 3000},
    {FilterResonance, 0.15f}, {FilterEnvelope, 0.2f}, {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 200},
    {VoiceMode, 1}, {Glide, 35}, {DelayMix, 0.12f},
};

// Ladder Solo (saw lead): A ladder solo: a saw through a singing ladder filter.
const FactoryValue kRow307[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.3f}, {FilterType, 4},
    {FilterCutoff, 2600}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 10}, {LFORate, 5.2f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 45}, {DelayMix, 0.12f}, {ReverbMix, 0.12f},
};

// Velvet Solo (saw lead): A velvet solo: a soft saw with vibrato.
const FactoryValue kRow308[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.3f}, {FilterType, 4},
    {FilterCutoff, 1500}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 15}, {LFORate, 5.2f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 45}, {DelayMix, 0.12f}, {ReverbMix, 0.12f},
};

// Sync Scream (sync lead): A sync scream: the torn fifth, screaming.
const FactoryValue kRow309[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {Osc2Wave, 1}, {Osc2Level, 0.6f}, {Osc2Semitones, 7},
    {Osc2PulseWidth, 15}, {FilterType, 1}, {FilterCutoff, 3800}, {FilterEnvelope, 0.3f}, {FilterDecay, 350},
    {FilterSustain, 0.4f}, {FilterResonance, 0.45f}, {AmpAttack, 2}, {AmpSustain, 0.85f}, {AmpRelease, 150},
    {VoiceMode, 1}, {DistortionType, 1}, {DistortionDrive, 0.55f}, {DistortionMix, 0.35f}, {DelayMix, 0.1f},
    {AmpDecay, 250},
};

// Vocal Lead (vocal lead): A vocal lead: a synth that sings.
const FactoryValue kRow310[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.1f}, {Osc1Width, 0.4f}, {FilterType, 8},
    {FilterCutoff, 3000}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 18}, {LFORate, 5.2f},
    {AmpAttack, 5}, {AmpSustain, 1}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 50}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.2f},
};

// Talk Box (vocal lead): A talk box: vowels moving over a saw.
const FactoryValue kRow311[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.1f}, {Osc1Width, 0.4f}, {FilterType, 8},
    {FilterCutoff, 3000}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 18}, {LFORate, 5.2f},
    {AmpAttack, 5}, {AmpSustain, 0.8f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 50}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.2f}, {LFO2Sync, 6}, {LFO2TargetA, 4},
    {LFO2AmountA, 0.3f}, {AmpDecay, 250},
};

// Laser Edge (screech): A laser edge: a thin, cutting lead.
const FactoryValue kRow312[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.4f}, {FilterType, 1},
    {FilterCutoff, 3500}, {FilterResonance, 0.55f}, {FilterEnvelope, 0.3f}, {FilterDecay, 400},
    {FilterSustain, 0.5f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 30},
    {DistortionType, 2}, {DistortionDrive, 0.45f}, {DistortionMix, 0.4f}, {ReverbMix, 0.1f},
};

// Raw Style (screech): A raw-style lead: distorted and angry.
const FactoryValue kRow313[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.4f}, {FilterType, 11},
    {FilterCutoff, 2200}, {FilterResonance, 0.55f}, {FilterEnvelope, 0.3f}, {FilterDecay, 400},
    {FilterSustain, 0.5f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 30},
    {DistortionType, 15}, {DistortionDrive, 0.5f}, {DistortionMix, 0.4f}, {ReverbMix, 0.1f},
};

// Bitter Square (square lead): A bitter square: a driven, sour pulse.
const FactoryValue kRow314[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 25}, {DelayMix, 0.12f},
    {DistortionType, 1}, {DistortionDrive, 0.35f}, {DistortionMix, 0.3f},
};

// Octave Lead (supersaw lead): An octave lead: the saw with its octave above.
const FactoryValue kRow315[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Osc2Wave, 0}, {Osc2Octave, 3}, {Osc2Level, 0.25f}, {Osc2Fine, 4},
};

// Fifth Lead (supersaw lead): A fifth lead: the saw stacked with its fifth.
const FactoryValue kRow316[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Osc1Stack, 3}, {UnisonPhaseLock, 1},
};

// Glass Lead (bell lead): A glass lead: glassy and pure.
const FactoryValue kRow317[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {AmpAttack, 1}, {AmpDecay, 1500}, {AmpSustain, 0.7f}, {AmpRelease, 400},
    {VoiceMode, 1}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f}, {MorphStrike, 0.4f},
    {DelayMix, 0.15f}, {ReverbMix, 0.2f},
};

// Bell Lead (bell lead): A bell lead: a tine bell that sustains.
const FactoryValue kRow318[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {AmpAttack, 1}, {AmpDecay, 1500}, {AmpSustain, 0.6f}, {AmpRelease, 400},
    {VoiceMode, 1}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f}, {MorphStrike, 0.4f},
    {DelayMix, 0.15f}, {ReverbMix, 0.2f},
};

// Sad Saw (saw lead): A sad saw: a soft, slow, lonely lead.
const FactoryValue kRow319[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.22f}, {Osc1Width, 0.3f}, {FilterType, 4},
    {FilterCutoff, 1400}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 10}, {LFORate, 5.2f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 80}, {DelayMix, 0.12f}, {ReverbMix, 0.22f},
};

// Phase Runner (supersaw lead): A phase runner: the supersaw through a fast phaser.
const FactoryValue kRow320[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {PhaserMix, 0.35f}, {PhaserRate, 2},
};

// Tape Lead (saw lead): A tape lead: a saw lead with tape wow and warmth.
const FactoryValue kRow321[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {FilterType, 4},
    {FilterCutoff, 2600}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 10}, {LFORate, 0.8f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 45}, {DelayMix, 0.12f}, {ReverbMix, 0.12f}, {MorphMode, 2},
    {MorphAmount, 0.3f}, {MorphBody, 0.1f}, {Osc1Level, 1},
};

// Thin Cutter (square lead): A thin cutter: a narrow pulse that cuts.
const FactoryValue kRow322[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 10}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 25}, {DelayMix, 0.12f},
    {HighPass, 200},
};

// Night Solo (saw lead): A night solo: a saw with a long delay.
const FactoryValue kRow323[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.3f}, {FilterType, 4},
    {FilterCutoff, 2600}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 10}, {LFORate, 5.2f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 45}, {DelayMix, 0.25f}, {ReverbMix, 0.12f}, {DelayTime, 6},
};

// Colossus (supersaw lead): A colossus: sixteen saws, stacked in octaves.
const FactoryValue kRow324[] = {
    {Osc1Wave, 0}, {Osc1Voices, 16}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Osc1Stack, 1},
};

// Three Headed Saw (supersaw lead): A three-headed saw: three saw stacks at once.
const FactoryValue kRow325[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Osc2Wave, 0}, {Osc2Level, 0.4f}, {Osc2Fine, 12}, {Osc3Wave, 0},
    {Osc3Level, 0.4f}, {Osc3Fine, -12}, {UnisonPhaseLock, 0.3f},
};

// Left Right Hero (supersaw lead): A left-right hero: the lead swung across the stereo field.
const FactoryValue kRow326[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {LFO2Sync, 4}, {LFO2TargetA, 17}, {LFO2AmountA, 0.4f},
};

// Solid Gold (horn lead): Solid gold: a bright brass lead.
const FactoryValue kRow327[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.08f}, {Osc1Width, 0.3f}, {FilterType, 12},
    {FilterCutoff, 2000}, {FilterEnvelope, 0.2f}, {FilterAttack, 5}, {FilterDecay, 600},
    {FilterSustain, 0.5f}, {AmpAttack, 2}, {AmpSustain, 0.95f}, {AmpRelease, 220}, {VoiceMode, 2},
    {Glide, 40}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.4f}, {ReverbMix, 0.18f},
};

// Minor Mode Lead (saw lead): A minor-mode lead: dark and searching.
const FactoryValue kRow328[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.3f}, {FilterType, 4},
    {FilterCutoff, 1800}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 10}, {LFORate, 5.2f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 45}, {DelayMix, 0.12f}, {ReverbMix, 0.12f},
};

// Swarm (supersaw lead): A swarm: a crowd of detuned saws.
const FactoryValue kRow329[] = {
    {Osc1Wave, 0}, {Osc1Voices, 16}, {Osc1Detune, 0.6f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120},
};

// Squeezed Screech (screech): A squeezed screech: the screech through a compressor.
const FactoryValue kRow330[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.4f}, {FilterType, 11},
    {FilterCutoff, 2200}, {FilterResonance, 0.55f}, {FilterEnvelope, 0.3f}, {FilterDecay, 400},
    {FilterSustain, 0.5f}, {AmpAttack, 2}, {AmpSustain, 1}, {AmpRelease, 150}, {VoiceMode, 1}, {Glide, 30},
    {DistortionType, 2}, {DistortionDrive, 0.45f}, {DistortionMix, 0.4f}, {ReverbMix, 0.1f}, {CompMix, 0.7f},
    {CompPush, 8},
};

// Silk Triangle (saw lead): A silk triangle: a soft triangle lead.
const FactoryValue kRow331[] = {
    {Osc1Wave, 2}, {Osc1Voices, 2}, {Osc1Detune, 0.1f}, {Osc1Width, 0.3f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 10}, {LFORate, 5.2f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 45}, {DelayMix, 0.12f}, {ReverbMix, 0.12f},
};

// Octave Cannon (supersaw lead): An octave cannon: the lead in wide octaves, driven.
const FactoryValue kRow332[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 40}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Osc1Stack, 2}, {DistortionType, 6}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.25f},
};

// Stereo Whistle (sine lead): A stereo whistle: two whistles left and right.
const FactoryValue kRow333[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.9f}, {FilterCutoff, 8000}, {FilterEnvelope, 0},
    {LFOToPitch, 25}, {LFORate, 5}, {AmpAttack, 8}, {AmpSustain, 1}, {AmpRelease, 200}, {VoiceMode, 2},
    {Glide, 120}, {ReverbMix, 0.2f}, {DelayMix, 0.15f}, {Osc3Wave, 3}, {Osc3Level, 0.5f}, {Osc3Fine, 20},
    {Osc3Pan, 0.7f}, {Osc2Pan, -0.7f},
};

// Echo Into Fire (saw lead): Echo into fire: the delay runs first and the distortion sets its
// echoes alight.
const FactoryValue kRow334[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.18f}, {Osc1Width, 0.3f}, {FilterType, 4},
    {FilterCutoff, 2600}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.25f}, {FilterDecay, 500},
    {FilterSustain, 0.5f}, {LFOToPitch, 10}, {LFORate, 5.2f}, {AmpAttack, 3}, {AmpSustain, 0.95f},
    {AmpRelease, 200}, {VoiceMode, 2}, {Glide, 45}, {DelayMix, 0.3f}, {ReverbMix, 0.12f},
    {DelayFeedback, 0.45f}, {DistortionType, 6}, {DistortionDrive, 0.4f}, {DistortionMix, 0.4f},
};

// Solo Harmonica (vocal lead): A solo harmonica: a reedy wave breathing.
const FactoryValue kRow335[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.1f}, {Osc1Width, 0.4f}, {FilterType, 8},
    {FilterCutoff, 3000}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 18}, {LFORate, 5.2f},
    {AmpAttack, 5}, {AmpSustain, 1}, {AmpRelease, 250}, {VoiceMode, 2}, {Glide, 50}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.2f},
};

// Muted Horn Solo (horn lead): A muted horn solo: the Muted Brass recording.
const FactoryValue kRow336[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.08f}, {Osc1Width, 0.3f}, {FilterType, 12},
    {FilterCutoff, 1400}, {FilterEnvelope, 0.3f}, {FilterAttack, 20}, {FilterDecay, 600},
    {FilterSustain, 0.5f}, {AmpAttack, 5}, {AmpSustain, 0.95f}, {AmpRelease, 220}, {VoiceMode, 2},
    {Glide, 40}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.4f}, {ReverbMix, 0.18f},
};

// Tenor Breath (horn lead): A tenor breath: a breathy reed lead.
const FactoryValue kRow337[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.08f}, {Osc1Width, 0.3f}, {FilterType, 12},
    {FilterCutoff, 1400}, {FilterEnvelope, 0.3f}, {FilterAttack, 20}, {FilterDecay, 600},
    {FilterSustain, 0.5f}, {AmpAttack, 5}, {AmpSustain, 0.95f}, {AmpRelease, 220}, {VoiceMode, 2},
    {Glide, 40}, {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.4f}, {ReverbMix, 0.18f},
    {NoiseLevel, 0.05f},
};

// Flex Lead (pwm lead): A flex lead: a pulse lead that bends and flexes.
const FactoryValue kRow338[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.12f}, {Osc1Width, 0.5f}, {Osc2Wave, 1}, {Osc2Level, 0.5f},
    {LFOToPulseWidth, 0.6f}, {LFORate, 3}, {FilterType, 4}, {FilterCutoff, 3000}, {FilterResonance, 0.15f},
    {FilterEnvelope, 0.2f}, {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 200}, {VoiceMode, 1},
    {Glide, 35}, {DelayMix, 0.12f},
};

// Bowed Lead (bowed lead): A bowed lead: a solo string line.
const FactoryValue kRow339[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.1f}, {Osc1Width, 0.4f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.1f}, {LFOToPitch, 14}, {LFORate, 5.5f}, {AmpAttack, 8},
    {AmpSustain, 1}, {AmpRelease, 300}, {VoiceMode, 2}, {Glide, 50}, {MorphMode, 2}, {MorphAmount, 0.55f},
    {MorphBody, 0.35f}, {ReverbMix, 0.2f},
};

// Uplift Arp (lead arp): An uplifting arpeggio over three octaves.
const FactoryValue kRow340[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 0}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3},
    {SequencerGate, 55}, {ArpOrder, 0}, {ArpOctaves, 3},
};

// Euro Riff (lead riff): A euro riff: a bouncy supersaw riff.
const FactoryValue kRow341[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Hard Runner (lead riff): A hard runner: a fast, driven riff.
const FactoryValue kRow342[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 1}, {DistortionDrive, 0.35f}, {DistortionMix, 0.3f},
};

// Peak Time Pulse (square riff): A peak-time pulse: the square hammering a riff.
const FactoryValue kRow343[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 50}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.12f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Glide Hook (lead riff): A glide hook: a riff with slides.
const FactoryValue kRow344[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Chip Champion (square riff): A chip champion: an 8-bit arcade hook.
const FactoryValue kRow345[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 50}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.12f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Siren Hook (lead riff): A siren hook: a riff that wails.
const FactoryValue kRow346[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Uplift Two (lead riff): A second uplifting riff.
const FactoryValue kRow347[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Acid Lead (acid line): An acid lead: the squelching line an octave up.
const FactoryValue kRow348[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterType, 4}, {FilterCutoff, 320},
    {FilterResonance, 0.72f}, {FilterEnvelope, 0.55f}, {FilterDecay, 240}, {FilterSustain, 0.05f},
    {VelocityToFilter, 0.4f}, {AmpAttack, 1}, {AmpDecay, 500}, {AmpSustain, 0.85f}, {AmpRelease, 40},
    {VoiceMode, 2}, {Glide, 60}, {MonoLows, 0}, {DistortionType, 3}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55}, {Osc1Octave, 3},
};

// Hard Melody (lead riff): A hard melody: a hardstyle hook.
const FactoryValue kRow349[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {DistortionType, 6}, {DistortionDrive, 0.35f}, {DistortionMix, 0.3f},
};

// Pulse Runner (square riff): A pulse runner: sixteenths on a pulse.
const FactoryValue kRow350[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 50}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.12f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Festival Riff (lead riff): A festival riff: a big-room hook.
const FactoryValue kRow351[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Melancholy Run (lead riff): A melancholy run: a minor line falling.
const FactoryValue kRow352[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Octave Jumper (square riff): An octave jumper: the note and its octave, leaping.
const FactoryValue kRow353[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 50}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.12f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Siren Alarm (square riff): A siren alarm: two notes alternating like an alarm.
const FactoryValue kRow354[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 50}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.12f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Glass Melody (bell lead): A glass melody: bell notes in a tune.
const FactoryValue kRow355[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {AmpAttack, 1}, {AmpDecay, 1500}, {AmpSustain, 0.6f}, {AmpRelease, 120},
    {VoiceMode, 1}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f}, {MorphStrike, 0.4f},
    {DelayMix, 0.15f}, {ReverbMix, 0.2f}, {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 60},
};

// Rave Riff (lead riff): A rave riff: an old-school hook.
const FactoryValue kRow356[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Wah Phrase (vocal lead): A wah phrase: the vowel lead in a funky phrase.
const FactoryValue kRow357[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.1f}, {Osc1Width, 0.4f}, {FilterType, 8},
    {FilterCutoff, 3000}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 18}, {LFORate, 5.2f},
    {AmpAttack, 3}, {AmpSustain, 1}, {AmpRelease, 50}, {VoiceMode, 2}, {Glide, 50}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.2f}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 55},
};

// Space Glider (lead riff): A space glider: slow tied notes gliding.
const FactoryValue kRow358[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 55},
};

// Triplet Anthem (lead riff): A triplet anthem: a riff in triplets.
const FactoryValue kRow359[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 4}, {SequencerGate, 55},
};

// Mainroom Sevens (lead riff): Mainroom sevens: a seven-step loop across the bar.
const FactoryValue kRow360[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {SequencerLength, 7},
};

// Chord Runner (lead riff): A chord runner: the lead running its chord.
const FactoryValue kRow361[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Nine Lives (lead riff): Nine lives: a nine-step phrase.
const FactoryValue kRow362[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
    {SequencerLength, 9},
};

// Hyper Triplets (square riff): Hyper triplets: fast triplet pulses.
const FactoryValue kRow363[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 0.8f}, {Osc2PulseWidth, 50}, {FilterType, 4},
    {FilterCutoff, 3500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.1f}, {LFOToPitch, 15}, {LFORate, 5.5f},
    {AmpAttack, 3}, {AmpSustain, 0.9f}, {AmpRelease, 50}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.12f},
    {Sequencer, 1}, {SequencerRate, 4}, {SequencerGate, 50},
};

// Gliding Giant (lead riff): A gliding giant: a huge riff with slides.
const FactoryValue kRow364[] = {
    {Osc1Wave, 0}, {Osc1Voices, 14}, {Osc1Detune, 0.35f}, {Osc1Mix, 0.75f}, {Osc1Width, 0.75f},
    {FilterCutoff, 6500}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.1f}, {AmpAttack, 3},
    {AmpSustain, 0.95f}, {AmpRelease, 60}, {VoiceMode, 1}, {Glide, 0}, {DelayMix, 0.15f}, {DelayTime, 3},
    {ReverbMix, 0.12f}, {HighPass, 120}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Zither Riff (bell lead): A zither riff: a plucked riff from the Zither Bend recording.
const FactoryValue kRow365[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {AmpAttack, 1}, {AmpDecay, 1500}, {AmpSustain, 0.6f}, {AmpRelease, 100},
    {VoiceMode, 1}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f}, {MorphStrike, 0.4f},
    {DelayMix, 0.15f}, {ReverbMix, 0.2f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 55},
};

// Horn Call (horn lead): A horn call: a fanfare from a single key.
const FactoryValue kRow366[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.08f}, {Osc1Width, 0.3f}, {FilterType, 12},
    {FilterCutoff, 1400}, {FilterEnvelope, 0.3f}, {FilterAttack, 10}, {FilterDecay, 600},
    {FilterSustain, 0.5f}, {AmpAttack, 2}, {AmpSustain, 0.95f}, {AmpRelease, 70}, {VoiceMode, 2}, {Glide, 40},
    {MorphMode, 2}, {MorphAmount, 0.55f}, {MorphBody, 0.4f}, {ReverbMix, 0.18f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 70},
};

// Music Box Hook (bell lead): A music-box hook: a tinkling tune.
const FactoryValue kRow367[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {AmpAttack, 1}, {AmpDecay, 1500}, {AmpSustain, 0.6f}, {AmpRelease, 120},
    {VoiceMode, 1}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.45f}, {MorphStrike, 0.4f},
    {DelayMix, 0.15f}, {ReverbMix, 0.2f}, {Osc1Octave, 3}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 50},
};

// Summer 1984 (warm pad): Summer 1984: a sunny analogue pad with a wide chorus.
const FactoryValue kRow368[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1600}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.5f}, {ReverbMix, 0.25f},
};

// Hollow PWM Strings (pwm pad): Hollow PWM strings: a pulse ensemble breathing slowly.
const FactoryValue kRow369[] = {
    {Osc1Wave, 1}, {Osc1Voices, 7}, {Osc1Detune, 0.28f}, {Osc1Width, 0.8f}, {Osc2Wave, 1}, {Osc2Level, 0.25f},
    {LFOToPulseWidth, 0.3f}, {LFORate, 0.4f}, {FilterType, 1}, {FilterCutoff, 2200}, {FilterEnvelope, 0},
    {AmpAttack, 450}, {AmpSustain, 0.95f}, {AmpRelease, 1500}, {ChorusMix, 0.35f}, {ReverbMix, 0.25f},
    {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.25f},
};

// Glass Horizon (glass pad): A glass horizon: cold partials stretching wide.
const FactoryValue kRow370[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 5}, {MorphStrike, 0},
};

// Sunrise Trance (supersaw pad): A sunrise trance pad: bright saws opening slowly.
const FactoryValue kRow371[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 3500}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
};

// Deep House Haze (warm pad): A deep-house haze: a soft, filtered pad.
const FactoryValue kRow372[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 900}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f},
};

// Choir Circuit (choir pad): A choir circuit: a synthetic choir with a digital edge.
const FactoryValue kRow373[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 3200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 650}, {AmpSustain, 0.95f}, {AmpRelease, 2000}, {ChorusMix, 0.3f}, {ReverbMix, 0.35f},
    {ReverbDecay, 5}, {DistortionType, 10}, {DistortionDrive, 0.1f}, {DistortionMix, 0.15f},
};

// Dark Drone (drone pad): A dark drone: deep, slow and threatening.
const FactoryValue kRow374[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.8f}, {FilterType, 14},
    {FilterCutoff, 700}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFORate, 0.1f},
    {LFOToFilter, 0.15f}, {AmpAttack, 1200}, {AmpSustain, 1}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.35f}, {ReverbDecay, 6}, {MorphStrike, 0},
};

// Melodic Techno Veil (phase pad): A melodic-techno veil: a resonant, phasing pad.
const FactoryValue kRow375[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 0},
    {FilterCutoff, 2000}, {FilterResonance, 0.3f}, {FilterEnvelope, 0}, {LFORate, 0.15f},
    {LFOToFilter, 0.15f}, {AmpAttack, 600}, {AmpSustain, 0.95f}, {AmpRelease, 1800}, {PhaserMix, 0.5f},
    {PhaserRate, 0.15f}, {PhaserDepth, 0.8f}, {ReverbMix, 0.25f},
};

// Frozen Lake (glass pad): A frozen lake: a still, icy pad.
const FactoryValue kRow376[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 4500},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 8}, {MorphStrike, 0},
};

// Warm Analogue (warm pad): A warm analogue pad: two saws and a slow filter.
const FactoryValue kRow377[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f},
};

// Wine Glass Morph (glass pad): A wine-glass pad: the rubbed glass ringing.
const FactoryValue kRow378[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.65f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 5}, {MorphStrike, 0},
};

// Wide Analogue (warm pad): A wide analogue pad: the warm pad spread far.
const FactoryValue kRow379[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.95f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 0}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f},
};

// Dusk (warm pad): Dusk: a dim, slowly fading pad.
const FactoryValue kRow380[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 800}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 900}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f},
};

// Bright Sky (supersaw pad): A bright sky: an open, shining pad.
const FactoryValue kRow381[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 5000}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
};

// Trance Wash (supersaw pad): A trance wash: saws drowned in reverb.
const FactoryValue kRow382[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.45f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
};

// String Machine (pwm pad): A string machine: the classic ensemble pad.
const FactoryValue kRow383[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.28f}, {Osc1Width, 0.8f}, {Osc2Wave, 1}, {Osc2Level, 0.25f},
    {LFOToPulseWidth, 0.3f}, {LFORate, 0.4f}, {FilterType, 1}, {FilterCutoff, 2200}, {FilterEnvelope, 0},
    {AmpAttack, 450}, {AmpSustain, 0.95f}, {AmpRelease, 1500}, {ChorusMix, 0.5f}, {ReverbMix, 0.25f},
    {ChorusType, 3},
};

// Slow Strings (string pad): Slow strings: a bowed ensemble swelling in.
const FactoryValue kRow384[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.22f}, {Osc1Width, 0.85f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterEnvelope, 0}, {AmpAttack, 900}, {AmpSustain, 0.95f}, {AmpRelease, 1800},
    {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.3f}, {ChorusType, 3}, {ChorusMix, 0.3f},
    {ReverbMix, 0.3f}, {MorphStrike, 0},
};

// Cathedral (organ pad): A cathedral: pipes in a vast space.
const FactoryValue kRow385[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.08f}, {Osc1Width, 0.7f}, {FilterCutoff, 5000},
    {FilterEnvelope, 0}, {AmpAttack, 400}, {AmpSustain, 1}, {AmpRelease, 1500}, {MorphMode, 2},
    {MorphAmount, 0.35f}, {MorphBody, 0.25f}, {ReverbMix, 0.45f}, {ReverbDecay, 9}, {MorphStrike, 0},
};

// Gong Cloud (metal pad): A gong cloud: the Temple Gong stretched into a cloud.
const FactoryValue kRow386[] = {
    {Osc1Wave, 2}, {Osc1Voices, 5}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {FilterCutoff, 4000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.55f}, {MorphBody, 0.5f}, {MorphSpeed, 1}, {ReverbMix, 0.4f}, {ReverbDecay, 7},
    {MorphStrike, 0},
};

// Drone Breath (drone pad): A drone breath: a drone that inhales and exhales.
const FactoryValue kRow387[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.8f}, {FilterType, 14},
    {FilterCutoff, 700}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFORate, 0.15f},
    {LFOToFilter, 0.25f}, {AmpAttack, 1200}, {AmpSustain, 1}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.35f}, {ReverbDecay, 6}, {MorphStrike, 0},
};

// Reed Air (organ pad): Reed air: a breathy reed pad.
const FactoryValue kRow388[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.08f}, {Osc1Width, 0.7f}, {FilterCutoff, 5000},
    {FilterEnvelope, 0}, {AmpAttack, 400}, {AmpSustain, 1}, {AmpRelease, 1500}, {MorphMode, 2},
    {MorphAmount, 0.35f}, {MorphBody, 0.25f}, {ReverbMix, 0.4f}, {ReverbDecay, 6}, {MorphStrike, 0},
    {NoiseLevel, 0.04f},
};

// Human Pad (choir pad): A human pad: warm voices humming.
const FactoryValue kRow389[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 3200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 650}, {AmpSustain, 0.95f}, {AmpRelease, 2000}, {ChorusMix, 0.3f}, {ReverbMix, 0.35f},
    {ReverbDecay, 5},
};

// Male Choir (choir pad): A male choir: low voices, slow and solemn.
const FactoryValue kRow390[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 2200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 650}, {AmpSustain, 0.95f}, {AmpRelease, 2000}, {ChorusMix, 0.3f}, {ReverbMix, 0.35f},
    {ReverbDecay, 5}, {Osc1Octave, 1},
};

// Angel Choir (choir pad): An angel choir: high, airy voices.
const FactoryValue kRow391[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 3200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 650}, {AmpSustain, 0.95f}, {AmpRelease, 2000}, {ChorusMix, 0.3f}, {ReverbMix, 0.45f},
    {ReverbDecay, 5}, {Osc1Octave, 3},
};

// Digital Frost (glass pad): Digital frost: a crystalline, bit-edged pad.
const FactoryValue kRow392[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 5}, {MorphStrike, 0},
    {DistortionType, 10}, {DistortionDrive, 0.15f}, {DistortionMix, 0.15f},
};

// Crystal (glass pad): Crystal: a clear, bright partial pad.
const FactoryValue kRow393[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 5}, {MorphStrike, 0},
};

// Submerged (drone pad): Submerged: a pad heard through water.
const FactoryValue kRow394[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.8f}, {FilterType, 14},
    {FilterCutoff, 450}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFORate, 0.1f},
    {LFOToFilter, 0.15f}, {AmpAttack, 1200}, {AmpSustain, 1}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.35f}, {ReverbDecay, 6}, {MorphStrike, 0},
    {ChorusMix, 0.15f},
};

// Sweeping Phase (phase pad): A sweeping phase: a slow phaser over saws.
const FactoryValue kRow395[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 0},
    {FilterCutoff, 2000}, {FilterResonance, 0.3f}, {FilterEnvelope, 0}, {LFORate, 0.15f},
    {LFOToFilter, 0.15f}, {AmpAttack, 600}, {AmpSustain, 0.95f}, {AmpRelease, 1800}, {PhaserMix, 0.5f},
    {PhaserRate, 0.08f}, {PhaserDepth, 0.8f}, {ReverbMix, 0.25f}, {PhaserFeedback, 0.6f},
};

// Resonant Drift (phase pad): A resonant drift: the filter peak wandering.
const FactoryValue kRow396[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 0},
    {FilterCutoff, 2000}, {FilterResonance, 0.5f}, {FilterEnvelope, 0}, {LFORate, 0.15f},
    {LFOToFilter, 0.25f}, {AmpAttack, 600}, {AmpSustain, 0.95f}, {AmpRelease, 1800}, {PhaserMix, 0.2f},
    {PhaserRate, 0.15f}, {PhaserDepth, 0.8f}, {ReverbMix, 0.25f},
};

// Notch Dream (phase pad): A notch dream: a notch filter drifting through saws.
const FactoryValue kRow397[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.25f}, {Osc1Width, 0.8f}, {FilterType, 10},
    {FilterCutoff, 1500}, {FilterResonance, 0.3f}, {FilterEnvelope, 0}, {LFORate, 0.15f},
    {LFOToFilter, 0.15f}, {AmpAttack, 600}, {AmpSustain, 0.95f}, {AmpRelease, 1800}, {PhaserMix, 0.5f},
    {PhaserRate, 0.15f}, {PhaserDepth, 0.8f}, {ReverbMix, 0.25f},
};

// Noise Ocean (noise pad): A noise ocean: filtered noise rolling like the sea.
const FactoryValue kRow398[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Width, 0.9f}, {Osc1Level, 0.6f}, {NoiseLevel, 0.8f}, {FilterType, 9},
    {FilterCutoff, 800}, {FilterResonance, 0.35f}, {FilterEnvelope, 0}, {LFORate, 0.12f},
    {LFOToFilter, 0.35f}, {AmpAttack, 900}, {AmpSustain, 1}, {AmpRelease, 2200}, {ReverbMix, 0.4f},
    {ReverbDecay, 6}, {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.2f},
};

// Dark Cinema (drone pad): A dark cinema pad: the reverb drives the distortion, everything after.
const FactoryValue kRow399[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.8f}, {FilterType, 14},
    {FilterCutoff, 700}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFORate, 0.1f},
    {LFOToFilter, 0.15f}, {AmpAttack, 1200}, {AmpSustain, 1}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.35f}, {ReverbDecay, 6}, {MorphStrike, 0},
    {DistortionType, 3}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Hope (supersaw pad): Hope: a rising, major-feeling pad.
const FactoryValue kRow400[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 3200}, {FilterEnvelope, 0.2f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {FilterAttack, 2000}, {FilterSustain, 1},
};

// Vinyl Pad (tape pad): A vinyl pad: a pad with crackle and dust.
const FactoryValue kRow401[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.2f}, {Osc1Width, 0.75f}, {FilterType, 0},
    {FilterCutoff, 1800}, {FilterEnvelope, 0}, {LFOToPitch, 8}, {LFORate, 0.7f}, {AmpAttack, 500},
    {AmpSustain, 0.95f}, {AmpRelease, 1600}, {MorphMode, 2}, {MorphAmount, 0.35f}, {MorphBody, 0.1f},
    {DistortionType, 11}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {ChorusMix, 0.3f},
    {ReverbMix, 0.25f}, {MorphStrike, 0},
};

// Quick Pad (warm pad): A quick pad: the warm pad, ready at once for fast chords.
const FactoryValue kRow402[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 60}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 20}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f},
};

// Fifth Horizon (supersaw pad): A fifth horizon: the pad stacked in fifths.
const FactoryValue kRow403[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Osc1Stack, 3},
};

// Octave Halo (supersaw pad): An octave halo: the pad with a ring of octaves.
const FactoryValue kRow404[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Osc1Stack, 1},
};

// Metal Haze (metal pad): A metal haze: metallic overtones in a haze.
const FactoryValue kRow405[] = {
    {Osc1Wave, 2}, {Osc1Voices, 5}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {FilterCutoff, 4000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.55f}, {MorphBody, 0.5f}, {MorphSpeed, 0.5f}, {ReverbMix, 0.4f}, {ReverbDecay, 7},
    {MorphStrike, 0},
};

// PWM Glow (pwm pad): A PWM glow: the pulse pad, warm and glowing.
const FactoryValue kRow406[] = {
    {Osc1Wave, 1}, {Osc1Voices, 7}, {Osc1Detune, 0.28f}, {Osc1Width, 0.8f}, {Osc2Wave, 1}, {Osc2Level, 0.25f},
    {LFOToPulseWidth, 0.3f}, {LFORate, 0.4f}, {FilterType, 1}, {FilterCutoff, 1600}, {FilterEnvelope, 0},
    {AmpAttack, 450}, {AmpSustain, 0.95f}, {AmpRelease, 1500}, {ChorusMix, 0.35f}, {ReverbMix, 0.25f},
};

// Grit Bed (warm pad): A grit bed: a dirty, driven pad.
const FactoryValue kRow407[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f}, {DistortionType, 6},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Infinite Wall (supersaw pad): An infinite wall: sixteen saws in an endless hall.
const FactoryValue kRow408[] = {
    {Osc1Wave, 0}, {Osc1Voices, 16}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 10}, {HighPass, 90},
};

// Breathing Giant (warm pad): A breathing giant: a big pad whose filter breathes.
const FactoryValue kRow409[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f}, {LFORate, 0.12f},
    {LFOToFilter, 0.3f},
};

// Suspended Sky (supersaw pad): A suspended sky: the pad stacked as a sus 4.
const FactoryValue kRow410[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Osc1Stack, 7},
};

// Minor Nebula (supersaw pad): A minor nebula: a dark, stacked minor cloud.
const FactoryValue kRow411[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2000}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Osc1Stack, 6},
};

// Tape Cathedral (tape pad): A tape cathedral: an organ pad bounced to tape.
const FactoryValue kRow412[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.2f}, {Osc1Width, 0.75f}, {FilterType, 0},
    {FilterCutoff, 1800}, {FilterEnvelope, 0}, {LFOToPitch, 8}, {LFORate, 0.7f}, {AmpAttack, 500},
    {AmpSustain, 0.95f}, {AmpRelease, 1600}, {MorphMode, 2}, {MorphAmount, 0.35f}, {MorphBody, 0.1f},
    {DistortionType, 4}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {ChorusMix, 0.3f}, {ReverbMix, 0.4f},
    {MorphStrike, 0},
};

// Three Choirs (choir pad): Three choirs: the choir stacked in three octaves.
const FactoryValue kRow413[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 3200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 650}, {AmpSustain, 0.95f}, {AmpRelease, 2000}, {ChorusMix, 0.3f}, {ReverbMix, 0.35f},
    {ReverbDecay, 5}, {Osc1Stack, 2},
};

// Octave Aurora (glass pad): An octave aurora: glass partials in octaves.
const FactoryValue kRow414[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.22f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 5}, {MorphStrike, 0},
    {Osc1Stack, 1},
};

// Velvet Fog (warm pad): A velvet fog: soft, dark and enveloping.
const FactoryValue kRow415[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.35f},
};

// Glass Cathedral (glass pad): A glass cathedral: pipes made of glass.
const FactoryValue kRow416[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 8}, {MorphStrike, 0},
};

// Slow Machine (pwm pad): A slow machine: a mechanical pulse pad.
const FactoryValue kRow417[] = {
    {Osc1Wave, 1}, {Osc1Voices, 7}, {Osc1Detune, 0.28f}, {Osc1Width, 0.8f}, {Osc2Wave, 1}, {Osc2Level, 0.25f},
    {LFOToPulseWidth, 0.3f}, {LFORate, 0.2f}, {FilterType, 1}, {FilterCutoff, 2200}, {FilterEnvelope, 0},
    {AmpAttack, 450}, {AmpSustain, 0.95f}, {AmpRelease, 1500}, {ChorusMix, 0.35f}, {ReverbMix, 0.25f},
};

// Pressure Front (warm pad): A pressure front: the reverb squeezed by the compressor before the
// rest.
const FactoryValue kRow418[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.3f}, {CompMix, 0.6f}, {CompPush, 6},
};

// Living Strings (string pad): Living strings: a moving, bowing ensemble.
const FactoryValue kRow419[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.22f}, {Osc1Width, 0.85f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterEnvelope, 0}, {AmpAttack, 550}, {AmpSustain, 0.95f}, {AmpRelease, 1800},
    {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.3f}, {ChorusType, 3}, {ChorusMix, 0.3f},
    {ReverbMix, 0.3f}, {MorphStrike, 0},
};

// Glass Choir (choir pad): A glass choir: voices with a glassy edge.
const FactoryValue kRow420[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 3200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 650}, {AmpSustain, 0.95f}, {AmpRelease, 2000}, {ChorusMix, 0.3f}, {ReverbMix, 0.35f},
    {ReverbDecay, 5}, {MorphMode, 2}, {MorphAmount, 0.35f}, {MorphBody, 0.3f},
};

// Harmonium Dawn (organ pad): A harmonium dawn: a reedy organ at sunrise.
const FactoryValue kRow421[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.08f}, {Osc1Width, 0.7f}, {FilterCutoff, 5000},
    {FilterEnvelope, 0}, {AmpAttack, 400}, {AmpSustain, 1}, {AmpRelease, 1500}, {MorphMode, 2},
    {MorphAmount, 0.35f}, {MorphBody, 0.25f}, {ReverbMix, 0.4f}, {ReverbDecay, 6}, {MorphStrike, 0},
};

// Bronze Mist (metal pad): A bronze mist: bell bronze in a mist.
const FactoryValue kRow422[] = {
    {Osc1Wave, 2}, {Osc1Voices, 5}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {FilterCutoff, 4000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.55f}, {MorphBody, 0.5f}, {MorphSpeed, 0.5f}, {ReverbMix, 0.4f}, {ReverbDecay, 7},
    {MorphStrike, 0},
};

// Pipe Garden (organ pad): A pipe garden: flutey pipes in a garden.
const FactoryValue kRow423[] = {
    {Osc1Wave, 3}, {Osc1Voices, 3}, {Osc1Detune, 0.08f}, {Osc1Width, 0.7f}, {FilterCutoff, 5000},
    {FilterEnvelope, 0}, {AmpAttack, 400}, {AmpSustain, 1}, {AmpRelease, 1500}, {MorphMode, 2},
    {MorphAmount, 0.35f}, {MorphBody, 0.25f}, {ReverbMix, 0.4f}, {ReverbDecay, 6}, {MorphStrike, 0},
};

// Aurora Supersaw (supersaw pad): An aurora supersaw: shimmering saws with a phaser.
const FactoryValue kRow424[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {PhaserMix, 0.3f},
};

// Cloud Nine Saws (supersaw pad): Cloud-nine saws: soft saws floating.
const FactoryValue kRow425[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2200}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {ChorusMix, 0.3f},
};

// Warm Blanket (warm pad): A warm blanket: the softest, roundest pad.
const FactoryValue kRow426[] = {
    {Osc1Wave, 2}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.3f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 750}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f},
};

// First Snow (glass pad): First snow: quiet, sparkling partials.
const FactoryValue kRow427[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 5}, {MorphStrike, 0},
};

// Endless Summer (warm pad): An endless summer: a bright, easy pad.
const FactoryValue kRow428[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 2000}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.45f}, {ReverbMix, 0.25f},
};

// Violet Sky (pwm pad): A violet sky: a pulse pad at dusk.
const FactoryValue kRow429[] = {
    {Osc1Wave, 1}, {Osc1Voices, 7}, {Osc1Detune, 0.28f}, {Osc1Width, 0.8f}, {Osc2Wave, 1}, {Osc2Level, 0.25f},
    {LFOToPulseWidth, 0.3f}, {LFORate, 0.4f}, {FilterType, 1}, {FilterCutoff, 1500}, {FilterEnvelope, 0},
    {AmpAttack, 450}, {AmpSustain, 0.95f}, {AmpRelease, 1500}, {ChorusMix, 0.35f}, {ReverbMix, 0.35f},
};

// Sunken City (drone pad): A sunken city: a drone deep under water.
const FactoryValue kRow430[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.3f}, {Osc1Width, 0.8f}, {FilterType, 14},
    {FilterCutoff, 500}, {FilterResonance, 0.2f}, {FilterEnvelope, 0.1f}, {LFORate, 0.1f},
    {LFOToFilter, 0.15f}, {AmpAttack, 1200}, {AmpSustain, 1}, {AmpRelease, 2500}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.3f}, {ReverbMix, 0.35f}, {ReverbDecay, 6}, {MorphStrike, 0},
    {ChorusMix, 0.3f},
};

// Halo Strings (string pad): Halo strings: high, glowing strings.
const FactoryValue kRow431[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.22f}, {Osc1Width, 0.85f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterEnvelope, 0}, {AmpAttack, 550}, {AmpSustain, 0.95f}, {AmpRelease, 1800},
    {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.3f}, {ChorusType, 3}, {ChorusMix, 0.3f},
    {ReverbMix, 0.3f}, {MorphStrike, 0}, {Osc1Octave, 3},
};

// Slow Bloom (warm pad): A slow bloom: a pad whose filter opens over seconds.
const FactoryValue kRow432[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.35f},
    {FilterAttack, 2500}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 500}, {AmpSustain, 0.95f},
    {AmpRelease, 1500}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.25f},
};

// Ember Glow (tape pad): An ember glow: a warm, crackling pad.
const FactoryValue kRow433[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.2f}, {Osc1Width, 0.75f}, {FilterType, 0},
    {FilterCutoff, 1800}, {FilterEnvelope, 0}, {LFOToPitch, 8}, {LFORate, 0.7f}, {AmpAttack, 500},
    {AmpSustain, 0.95f}, {AmpRelease, 1600}, {MorphMode, 2}, {MorphAmount, 0.35f}, {MorphBody, 0.1f},
    {DistortionType, 4}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {ChorusMix, 0.3f},
    {ReverbMix, 0.25f}, {MorphStrike, 0},
};

// Satellite Drift (noise pad): A satellite drift: a pad of distant signals.
const FactoryValue kRow434[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Width, 0.9f}, {Osc1Level, 0.5f}, {NoiseLevel, 0.3f}, {FilterType, 9},
    {FilterCutoff, 800}, {FilterResonance, 0.35f}, {FilterEnvelope, 0}, {LFORate, 0.25f},
    {LFOToFilter, 0.35f}, {AmpAttack, 900}, {AmpSustain, 1}, {AmpRelease, 2200}, {ReverbMix, 0.4f},
    {ReverbDecay, 6},
};

// Gentle Giant (string pad): A gentle giant: a low, soft cello pad.
const FactoryValue kRow435[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.22f}, {Osc1Width, 0.85f}, {FilterType, 13},
    {FilterCutoff, 2600}, {FilterEnvelope, 0}, {AmpAttack, 550}, {AmpSustain, 0.95f}, {AmpRelease, 1800},
    {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.3f}, {ChorusType, 3}, {ChorusMix, 0.3f},
    {ReverbMix, 0.3f}, {MorphStrike, 0}, {Osc1Octave, 1},
};

// Morning Mist (choir pad): A morning mist: soft voices in the distance.
const FactoryValue kRow436[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 2400}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 650}, {AmpSustain, 0.95f}, {AmpRelease, 2000}, {ChorusMix, 0.3f}, {ReverbMix, 0.35f},
    {ReverbDecay, 5},
};

// Deep Horizon (supersaw pad): A deep horizon: a dark, wide pad.
const FactoryValue kRow437[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 1400}, {FilterEnvelope, 0.05f}, {AmpAttack, 600}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 1800}, {ReverbMix, 0.3f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
};

// Prism Veil (glass pad): A prism veil: partials split into colours.
const FactoryValue kRow438[] = {
    {Osc1Wave, 3}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterCutoff, 6000},
    {FilterEnvelope, 0}, {AmpAttack, 700}, {AmpSustain, 0.9f}, {AmpRelease, 2200}, {MorphMode, 2},
    {MorphAmount, 0.5f}, {MorphBody, 0.35f}, {ReverbMix, 0.35f}, {ReverbDecay, 5}, {MorphStrike, 0},
    {PhaserMix, 0.3f},
};

// Tape Memories (tape pad): Tape memories: a pad remembered on worn tape.
const FactoryValue kRow439[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.2f}, {Osc1Width, 0.75f}, {FilterType, 0},
    {FilterCutoff, 1800}, {FilterEnvelope, 0}, {LFOToPitch, 8}, {LFORate, 0.7f}, {AmpAttack, 500},
    {AmpSustain, 0.95f}, {AmpRelease, 1600}, {MorphMode, 2}, {MorphAmount, 0.35f}, {MorphBody, 0.1f},
    {DistortionType, 4}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {ChorusMix, 0.3f},
    {ReverbMix, 0.25f}, {MorphStrike, 0},
};

// Trance Gate (gated pad): The trance gate: a supersaw pad chopped in sixteenths.
const FactoryValue kRow440[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Slow Tide (pump pad): A slow tide: a pad pumping in slow eighths.
const FactoryValue kRow441[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60},
};

// Breathing Chords (pump pad): Breathing chords: the pad pulsing gently.
const FactoryValue kRow442[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60},
};

// Northern Pulse (gated pad): A northern pulse: a cold gated pad.
const FactoryValue kRow443[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 3500}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Glitter Field (gated pad): A glitter field: glassy gates sparkling.
const FactoryValue kRow444[] = {
    {Osc1Wave, 3}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Sidechain Wash (pump pad): A sidechain wash: a pad ducking to every beat.
const FactoryValue kRow445[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60},
};

// Bowed Motion (gated pad): Bowed motion: strings pulsing on the Bowed Shiver recording.
const FactoryValue kRow446[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {MorphMode, 2}, {MorphAmount, 0.4f},
    {MorphBody, 0.3f},
};

// Gate Eighths (gated pad): Gate eighths: a pad gated in eighths.
const FactoryValue kRow447[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 50},
};

// Gate Triplet (gated pad): A triplet gate: the pad gated in triplets.
const FactoryValue kRow448[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 2}, {SequencerGate, 50},
};

// Gate Syncopated (gated pad): A syncopated gate: an off-beat pad rhythm.
const FactoryValue kRow449[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Pump Quarter (pump pad): A quarter pump: the pad pumping quarters.
const FactoryValue kRow450[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 0}, {SequencerGate, 60},
};

// Pump Dark (pump pad): A dark pump: a low, filtered pumping pad.
const FactoryValue kRow451[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 700}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60},
};

// Choir Steps (choir pad): Choir steps: voices gated in steps.
const FactoryValue kRow452[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 3200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 6}, {AmpSustain, 0.95f}, {AmpRelease, 70}, {ChorusMix, 0.3f}, {ReverbMix, 0.15f},
    {ReverbDecay, 5}, {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 55},
};

// Tidal Fifths (gated pad): Tidal fifths: a fifth-stacked gate.
const FactoryValue kRow453[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {Osc1Stack, 3},
};

// Frost Pulse (gated pad): A frost pulse: glassy gates, cold.
const FactoryValue kRow454[] = {
    {Osc1Wave, 3}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Morph Breaths (gated pad): Morph breaths: breathy gates on the Reed Breath recording.
const FactoryValue kRow455[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {MorphMode, 2}, {MorphAmount, 0.45f},
    {MorphBody, 0.25f},
};

// Star Map (gated pad): A star map: a pad gate that moves between chord tones.
const FactoryValue kRow456[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Machine Tide (pump pad): A machine tide: a mechanical pad pulse.
const FactoryValue kRow457[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 3}, {SequencerGate, 60},
};

// Cinema Pulse (pump pad): A cinema pulse: a dramatic, throbbing pad.
const FactoryValue kRow458[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 800}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60},
};

// Ocean Gate (gated pad): An ocean gate: a soft pad rolling in gates.
const FactoryValue kRow459[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 1800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 50},
};

// Seven Gates (gated pad): Seven gates: a seven-step gate that drifts over the bar.
const FactoryValue kRow460[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {SequencerLength, 7},
};

// Chord Tide (pump pad): A chord tide: a chord pump moving through tones.
const FactoryValue kRow461[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60},
};

// Pumping Aurora (gated pad): A pumping aurora: the supersaw pumping with a phaser.
const FactoryValue kRow462[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 50}, {PhaserMix, 0.3f},
};

// Morse Choir (choir pad): A morse choir: voices tapping out a code.
const FactoryValue kRow463[] = {
    {Osc1Wave, 3}, {Osc1Voices, 7}, {Osc1Detune, 0.2f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.04f},
    {FilterType, 13}, {FilterCutoff, 3200}, {FilterEnvelope, 0}, {LFOToPitch, 6}, {LFORate, 4.5f},
    {AmpAttack, 4}, {AmpSustain, 0.95f}, {AmpRelease, 50}, {ChorusMix, 0.3f}, {ReverbMix, 0.12f},
    {ReverbDecay, 5}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 40},
};

// Glacier Steps (gated pad): Glacier steps: glassy steps going down.
const FactoryValue kRow464[] = {
    {Osc1Wave, 3}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Breath Pattern (gated pad): A breath pattern: soft breathy gates.
const FactoryValue kRow465[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2000}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {NoiseLevel, 0.15f},
};

// Slow Gamelan (gated pad): A slow gamelan: a bronze pattern on the Glockenspiel recording.
const FactoryValue kRow466[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 50}, {MorphMode, 1}, {MorphAmount, 0.6f},
    {MorphBody, 0.5f},
};

// Bowed Tides (pump pad): Bowed tides: strings swelling in eighths.
const FactoryValue kRow467[] = {
    {Osc1Wave, 0}, {Osc1Voices, 4}, {Osc1Detune, 0.22f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60}, {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.3f},
};

// Gated Heaven (gated pad): Gated heaven: choir vowels gated.
const FactoryValue kRow468[] = {
    {Osc1Wave, 3}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Breathing Saws (pump pad): Breathing saws: saws pumping softly.
const FactoryValue kRow469[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.3f}, {Osc1Width, 0.7f}, {Osc2Wave, 0}, {Osc2Level, 0.4f},
    {Osc2Fine, -9}, {FilterType, 0}, {FilterCutoff, 1200}, {FilterResonance, 0.1f}, {FilterEnvelope, 0.2f},
    {FilterAttack, 900}, {FilterDecay, 2000}, {FilterSustain, 0.6f}, {AmpAttack, 8}, {AmpSustain, 0.95f},
    {AmpRelease, 60}, {ChorusType, 3}, {ChorusMix, 0.4f}, {ReverbMix, 0.12f}, {Sequencer, 1},
    {SequencerRate, 1}, {SequencerGate, 60},
};

// Tidal Gate (gated pad): A tidal gate: a gate that rises and falls.
const FactoryValue kRow470[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 2800}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Polar Pulse (gated pad): A polar pulse: a bright, icy gate.
const FactoryValue kRow471[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.9f}, {FilterType, 13},
    {FilterCutoff, 5000}, {FilterEnvelope, 0.05f}, {AmpAttack, 5}, {AmpDecay, 1500}, {AmpSustain, 0.9f},
    {AmpRelease, 50}, {ReverbMix, 0.15f}, {ReverbSize, 0.8f}, {ReverbDecay, 4}, {HighPass, 90},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Trance Pluck (supersaw pluck): The trance pluck: a wide supersaw hit with a dotted echo.
const FactoryValue kRow472[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Melodic Techno (pluck): A melodic-techno pluck: dark, resonant and short.
const FactoryValue kRow473[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 450}, {FilterResonance, 0.45f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Afro Marimba (mallet): An afro marimba: a round wooden bar.
const FactoryValue kRow474[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Tropical Flute Pluck (blip): A tropical flute pluck: a breathy, bouncy flute blip.
const FactoryValue kRow475[] = {
    {Osc1Level, 0}, {Osc2Wave, 4}, {Osc2Level, 1}, {EnvelopeToPitch, 2}, {FilterAttack, 0}, {FilterDecay, 40},
    {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 550}, {AmpSustain, 0},
    {AmpRelease, 150}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {NoiseLevel, 0.05f}, {MorphMode, 1}, {MorphAmount, 0.4f},
    {MorphBody, 0.2f},
};

// Bell Digital (bell): A digital bell: bright partials with a glassy ring.
const FactoryValue kRow476[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Muted Guitar Synth (plucked string): A muted guitar: a short, palm-muted string.
const FactoryValue kRow477[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Big Saw Pluck (supersaw pluck): A big saw pluck: sixteen voices, bright.
const FactoryValue kRow478[] = {
    {Osc1Wave, 0}, {Osc1Voices, 16}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Deep Chord Pluck (pluck): A deep chord pluck: a dark, short chord.
const FactoryValue kRow479[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 400}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.15f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Zap (blip): A zap: a pulse whose pitch snaps down.
const FactoryValue kRow480[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 1}, {EnvelopeToPitch, 24}, {FilterAttack, 0},
    {FilterDecay, 50}, {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 400},
    {AmpSustain, 0}, {AmpRelease, 150}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f},
    {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Koto Wire (plucked string): A koto wire: a bright, bending string.
const FactoryValue kRow481[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Thumb Piano Morph (mallet): A thumb piano: the kalimba tines.
const FactoryValue kRow482[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Clean Pluck (pluck): A clean pluck: plain and simple.
const FactoryValue kRow483[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.05f}, {DelayMix, 0}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Short Pluck (pluck): A short pluck: the briefest hit.
const FactoryValue kRow484[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 120},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.45f},
    {DistortionMix, 0.45f},
};

// Long Pluck (pluck): A long pluck: a pluck that rings out.
const FactoryValue kRow485[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 400},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Progressive Pluck (pluck): A progressive pluck: filtered, patient, echoed.
const FactoryValue kRow486[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 800}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.18f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {DelayFeedback, 0.35f},
};

// Future Pluck (supersaw pluck): A future pluck: a bright, bouncy supersaw pluck.
const FactoryValue kRow487[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 200}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {EnvelopeToPitch, 1}, {FilterAttack, 0},
};

// Square Pluck (pluck): A square pluck: a hollow, woody pluck.
const FactoryValue kRow488[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Acid Pluck (pluck): An acid pluck: a squelchy, resonant pluck.
const FactoryValue kRow489[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 4},
    {FilterCutoff, 600}, {FilterResonance, 0.5f}, {FilterEnvelope, 0.35f}, {FilterDecay, 150},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 700}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// House Pluck (pluck): A house pluck: a warm, short chord pluck.
const FactoryValue kRow490[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 700}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Guitar Mute Clean (plucked string): A clean muted guitar.
const FactoryValue kRow491[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 350},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Nylon (plucked string): A nylon guitar: a warm, soft pluck.
const FactoryValue kRow492[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1800}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Harp (plucked string): A harp: bright, ringing strings.
const FactoryValue kRow493[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 900},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Koto Bend (plucked string): A koto bend: a plucked string bending down.
const FactoryValue kRow494[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 200}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {EnvelopeToPitch, 1}, {FilterAttack, 0},
};

// Kalimba (mallet): A kalimba: the thumb piano, round and soft.
const FactoryValue kRow495[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Wood Block (mallet): A wood block: a short wooden knock.
const FactoryValue kRow496[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 200}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Glass Drop (bell): A glass drop: a glass chime falling.
const FactoryValue kRow497[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {EnvelopeToPitch, 3}, {FilterAttack, 0}, {FilterDecay, 80},
};

// Music Box (bell): A music box: tiny metal teeth.
const FactoryValue kRow498[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Octave, 3},
};

// Church Bell (bell): A church bell: a deep, heavy bell.
const FactoryValue kRow499[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1800}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Octave, 1},
};

// Steel Pan (mallet): A steel pan: a bright, metallic drum note.
const FactoryValue kRow500[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Water Drop (blip): A water drop: a sine that bubbles up.
const FactoryValue kRow501[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {EnvelopeToPitch, -5}, {FilterAttack, 0},
    {FilterDecay, 60}, {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 400},
    {AmpSustain, 0}, {AmpRelease, 150}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f},
    {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Osc2Octave, 3},
};

// Noise Tick (blip): A noise tick: a click of noise and a tiny tone.
const FactoryValue kRow502[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {EnvelopeToPitch, 7}, {FilterAttack, 0}, {FilterDecay, 40},
    {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 220}, {AmpSustain, 0},
    {AmpRelease, 150}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {NoiseLevel, 0.9f},
};

// Bubble (blip): A bubble: a pitch-rising blip.
const FactoryValue kRow503[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {EnvelopeToPitch, -7}, {FilterAttack, 0},
    {FilterDecay, 90}, {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 400},
    {AmpSustain, 0}, {AmpRelease, 150}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f},
    {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Pizzicato (plucked string): Pizzicato strings: a short, plucked violin.
const FactoryValue kRow504[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 400},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Dream Pluck (supersaw pluck): A dream pluck: the delay feeds the reverb after the chorus.
const FactoryValue kRow505[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.2f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.2f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0},
};

// Dark Pluck (pluck): A dark pluck: closed and low.
const FactoryValue kRow506[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 350}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Sync Pluck (pluck): A sync-style pluck: a fifth-up pulse torn by drive.
const FactoryValue kRow507[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 1}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.25f}, {Osc2Wave, 1}, {Osc2Level, 0.5f}, {Osc2Semitones, 7},
};

// Organ Pluck (pluck): An organ pluck: drawbars struck short.
const FactoryValue kRow508[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 3000}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Brass Pluck (pluck): A brass pluck: a short brass hit.
const FactoryValue kRow509[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {MorphMode, 1}, {MorphAmount, 0.5f}, {MorphBody, 0.3f},
};

// Metal Pluck (bell): A metal pluck: a struck metal bar.
const FactoryValue kRow510[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Hard Pluck (pluck): A hard pluck: a driven, punchy pluck.
const FactoryValue kRow511[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 1}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.3f},
};

// Prism Pluck (supersaw pluck): A prism pluck: a bright pluck through a phaser.
const FactoryValue kRow512[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {PhaserMix, 0.3f},
};

// Minor Drop (pluck): A minor drop: a pluck stacked into a minor chord, falling slightly.
const FactoryValue kRow513[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Stack, 6}, {EnvelopeToPitch, 1},
};

// Exact Pluck (pluck): An exact pluck: phase-locked and tight.
const FactoryValue kRow514[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {UnisonPhaseLock, 1},
};

// Wide Mallet (mallet): A wide mallet: a marimba spread in stereo.
const FactoryValue kRow515[] = {
    {Osc1Wave, 2}, {Osc1Voices, 3}, {Osc1Width, 0.8f}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Osc1Detune, 0.1f},
};

// Seventh Heaven Pluck (supersaw pluck): A seventh-heaven pluck: a minor-seventh stacked pluck.
const FactoryValue kRow516[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Stack, 8},
};

// Drifting Harp (plucked string): A drifting harp: the harp with a drifting echo.
const FactoryValue kRow517[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {DelayMix, 0.18f}, {Drift, 0.4f},
};

// Squashed Echo (pluck): A squashed echo: the compressor squashes the delay and the reverb after
// it.
const FactoryValue kRow518[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.2f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {CompMix, 0.6f}, {CompPush, 8},
};

// Detuned Toybox (bell): A detuned toybox: a little out-of-tune music box.
const FactoryValue kRow519[] = {
    {Osc1Wave, 2}, {Osc1Voices, 3}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Detune, 0.2f},
};

// Stadium Pluck (supersaw pluck): A stadium pluck: a huge pluck with a long echo.
const FactoryValue kRow520[] = {
    {Osc1Wave, 0}, {Osc1Voices, 12}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 1200}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.4f}, {ReverbMix, 0.2f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Left Hand Right Hand (pluck): Left hand, right hand: two oscillators panned apart.
const FactoryValue kRow521[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc2Wave, 0}, {Osc2Level, 0.6f}, {Osc2Pan, 0.8f}, {Osc1Pan, -0.8f},
};

// Power Plucker (pluck): A power plucker: a pluck in power chords.
const FactoryValue kRow522[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Stack, 4},
};

// Real Kalimba (mallet): A real kalimba: the thumb piano as recorded.
const FactoryValue kRow523[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.9f}, {MorphBody, 0.85f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Silk Zither (plucked string): A silk zither: a soft bending string.
const FactoryValue kRow524[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 1800}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {FilterType, 13},
};

// Wooden Keys (mallet): Wooden keys: a keyboard of wood.
const FactoryValue kRow525[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 500}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Struck Glass (bell): Struck glass: a glass hit with a clear tone.
const FactoryValue kRow526[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Steel Tongue (mallet): A steel tongue drum: soft metal tones.
const FactoryValue kRow527[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 300}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Melodic Run (pluck steps): A melodic run: the pluck running the chord up.
const FactoryValue kRow528[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Trance Arp (pluck arp): The trance arpeggio: the pluck over two octaves.
const FactoryValue kRow529[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 0}, {ArpOctaves, 2},
};

// Afro Pattern (mallet run): An afro pattern: the marimba in an afro-house groove.
const FactoryValue kRow530[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Tropical Bounce (pluck steps): A tropical bounce: a bouncing pluck pattern.
const FactoryValue kRow531[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Night Bus Echo (pluck steps): A night-bus echo: a sparse pattern with a long echo.
const FactoryValue kRow532[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.2f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Bell Cascade (mallet run): A bell cascade: bells falling down the chord.
const FactoryValue kRow533[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Wood Bar Run (mallet run): A wood-bar run: wood bars running.
const FactoryValue kRow534[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Clean Arp (pluck arp): A clean arpeggio: a plain pluck going up.
const FactoryValue kRow535[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 0}, {ArpOctaves, 2},
};

// Dream Arp (pluck arp): A dream arpeggio: up and down, in a long reverb.
const FactoryValue kRow536[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.25f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 2}, {ArpOctaves, 2},
};

// Harp Cascade (plucked string): A harp cascade: harp strings running down.
const FactoryValue kRow537[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 150}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
};

// Music Box Tune (bell): A music-box tune: a little melody.
const FactoryValue kRow538[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 150}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 50},
};

// Kalimba Circle (mallet run): A kalimba circle: thumb-piano notes in a circle.
const FactoryValue kRow539[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Bubble Bath (blip): A bubble bath: bubbles in a pattern.
const FactoryValue kRow540[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {EnvelopeToPitch, -6}, {FilterAttack, 0},
    {FilterDecay, 40}, {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 400},
    {AmpSustain, 0}, {AmpRelease, 60}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f},
    {DistortionType, 0}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerGate, 40},
};

// Koto Garden (plucked string): A koto garden: a koto pattern.
const FactoryValue kRow541[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 150}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 1}, {SequencerGate, 60},
};

// Hard Arp (pluck arp): A hard arpeggio: a driven pluck over two octaves.
const FactoryValue kRow542[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 1}, {DistortionDrive, 0.35f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 0}, {ArpOctaves, 2},
};

// Deep Steps (pluck steps): Deep steps: a dark pluck pattern.
const FactoryValue kRow543[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 400}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Tick Tock (mallet run): A tick-tock: wood ticking like a clock.
const FactoryValue kRow544[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 150}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Pizz Dance (plucked string): A pizzicato dance: plucked strings dancing.
const FactoryValue kRow545[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Future Skip (pluck steps): A future skip: a skipping pluck pattern.
const FactoryValue kRow546[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Steel Sunset (mallet run): A steel sunset: a steel-pan pattern.
const FactoryValue kRow547[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Eleven Steps Out (pluck steps): Eleven steps out: an eleven-step loop against the bar.
const FactoryValue kRow548[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {SequencerLength, 11},
};

// Chord Droplets (pluck steps): Chord droplets: drops of a chord.
const FactoryValue kRow549[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Trance Engine (pluck steps): A trance engine: a relentless sixteenth pluck.
const FactoryValue kRow550[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.3f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Six Eight Bells (mallet run): Six-eight bells: bells in compound time.
const FactoryValue kRow551[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 2}, {SequencerGate, 50},
    {SequencerLength, 6},
};

// Shuffle Print (pluck steps): A shuffle print: a swung pluck.
const FactoryValue kRow552[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {SequencerSwing, 35},
};

// Kalimba Rain (mallet run): Kalimba rain: drops of thumb piano.
const FactoryValue kRow553[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Zither Cascade (plucked string): A zither cascade: zither strings pouring down.
const FactoryValue kRow554[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 2500}, {FilterEnvelope, 0.4f},
    {FilterDecay, 250}, {FilterSustain, 0}, {FilterResonance, 0.05f}, {AmpAttack, 1}, {AmpDecay, 800},
    {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 150}, {MorphMode, 1}, {MorphAmount, 0.75f},
    {MorphBody, 0.7f}, {MorphStrike, 0.5f}, {ReverbMix, 0.12f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 60},
};

// Marimba Motion (mallet run): Marimba motion: a marimba pattern in motion.
const FactoryValue kRow555[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Sky Pluck (supersaw pluck): A sky pluck: a bright, open trance pluck.
const FactoryValue kRow556[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 1200}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// First Light (supersaw pluck): First light: a soft pluck at dawn.
const FactoryValue kRow557[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 700}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.2f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Starfall (bell): Starfall: bell partials falling like stars.
const FactoryValue kRow558[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {DelayMix, 0.15f},
};

// Lift Off (supersaw pluck): Lift off: a pluck that flicks up.
const FactoryValue kRow559[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 250}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {EnvelopeToPitch, -1},
};

// Daybreak Pluck (pluck): A daybreak pluck: a warm pluck with an echo.
const FactoryValue kRow560[] = {
    {Osc1Wave, 2}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.15f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Ether Pluck (supersaw pluck): An ether pluck: airy and distant.
const FactoryValue kRow561[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 800}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.22f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Zenith (supersaw pluck): Zenith: the brightest trance pluck.
const FactoryValue kRow562[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 1600}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Ascension (supersaw pluck): Ascension: a pluck stacked in octaves.
const FactoryValue kRow563[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Stack, 1},
};

// Lucid Pluck (pluck): A lucid pluck: clear and glassy.
const FactoryValue kRow564[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc2Wave, 3}, {Osc2Level, 0.3f}, {Osc2Octave, 3},
};

// Skyward (supersaw pluck): Skyward: a pluck that points up.
const FactoryValue kRow565[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Stack, 3},
};

// Halo Drops (bell): Halo drops: shining bell drops.
const FactoryValue kRow566[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1500}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Octave, 3},
};

// Silver Lining (supersaw pluck): A silver lining: a bright, hopeful pluck.
const FactoryValue kRow567[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {PhaserMix, 0.2f},
};

// Cloud Nine (supersaw pluck): Cloud nine: a soft, floating pluck.
const FactoryValue kRow568[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 750}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {ChorusMix, 0.25f},
};

// Moonrise (pluck): Moonrise: a dark pluck rising.
const FactoryValue kRow569[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 500}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.15f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Afterglow Pluck (supersaw pluck): An afterglow pluck: warm, fading.
const FactoryValue kRow570[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 650}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Solstice (supersaw pluck): Solstice: a long, bright pluck.
const FactoryValue kRow571[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 850}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Equinox (pluck): Equinox: a balanced, even pluck.
const FactoryValue kRow572[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Blue Hour (pluck): Blue hour: a cool, soft pluck.
const FactoryValue kRow573[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 13},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Glass Sky (bell): A glass sky: glassy trance bells.
const FactoryValue kRow574[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Octave, 3}, {DelayMix, 0.2f},
};

// Polar Light (supersaw pluck): Polar light: a cold, shimmering pluck.
const FactoryValue kRow575[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 1300}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {ChorusMix, 0.3f},
};

// Seraph (bell): A seraph: a bell with a choir's breath.
const FactoryValue kRow576[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Crystal Pulse (bell): A crystal pulse: crystal partials, short.
const FactoryValue kRow577[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 800}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Ion Drops (blip): Ion drops: charged, falling blips.
const FactoryValue kRow578[] = {
    {Osc1Level, 0}, {Osc2Wave, 1}, {Osc2Level, 1}, {EnvelopeToPitch, 5}, {FilterAttack, 0}, {FilterDecay, 40},
    {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0},
    {AmpRelease, 150}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Translucent (pluck): Translucent: a thin, see-through pluck.
const FactoryValue kRow579[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.2f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {HighPass, 300},
};

// Opal Pluck (supersaw pluck): An opal pluck: a colourful, shifting pluck.
const FactoryValue kRow580[] = {
    {Osc1Wave, 1}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {PhaserMix, 0.25f}, {ChorusMix, 0.2f},
};

// Saturn Rings (bell): Saturn's rings: metallic bell rings.
const FactoryValue kRow581[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Celestial (bell): Celestial: heavenly bells.
const FactoryValue kRow582[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Northern Pluck (supersaw pluck): A northern pluck: icy and bright.
const FactoryValue kRow583[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 1100}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Arc Light (pluck): Arc light: an electric, resonant pluck.
const FactoryValue kRow584[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.5f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Highland Air (blip): Highland air: a pipe-like pluck.
const FactoryValue kRow585[] = {
    {Osc1Level, 0}, {Osc2Wave, 4}, {Osc2Level, 1}, {EnvelopeToPitch, 1}, {FilterAttack, 0}, {FilterDecay, 40},
    {FilterEnvelope, 0}, {FilterCutoff, 9000}, {AmpAttack, 1}, {AmpDecay, 400}, {AmpSustain, 0},
    {AmpRelease, 150}, {DelayMix, 0.12f}, {DelayTime, 2}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {NoiseLevel, 0.04f},
};

// Heliotrope (supersaw pluck): Heliotrope: a pluck that turns to the sun.
const FactoryValue kRow586[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 1000}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.18f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Spectrum Pluck (supersaw pluck): A spectrum pluck: the full spectrum, short.
const FactoryValue kRow587[] = {
    {Osc1Wave, 0}, {Osc1Voices, 12}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Neon Rain (pluck): Neon rain: a bright, wet pluck.
const FactoryValue kRow588[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.18f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {ChorusMix, 0.2f},
};

// Glide Path (supersaw pluck): A glide path: a pluck with a gentle pitch slide.
const FactoryValue kRow589[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 260}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {EnvelopeToPitch, 2},
};

// Sun Shard (pluck): A sun shard: a sharp, bright pluck.
const FactoryValue kRow590[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Lumen (supersaw pluck): Lumen: a glowing pluck.
const FactoryValue kRow591[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 850}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Comet Tail (supersaw pluck): A comet tail: a pluck with a long echo tail.
const FactoryValue kRow592[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 700}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 5},
    {DelayFeedback, 0.45f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Tidal Light (pluck): Tidal light: a pluck on the waves.
const FactoryValue kRow593[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 450}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {LFORate, 0.3f}, {LFOToFilter, 0.1f},
};

// Weightless (supersaw pluck): Weightless: a pluck with no low end.
const FactoryValue kRow594[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 250}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Daydream Pluck (pluck): A daydream pluck: hazy, chorused.
const FactoryValue kRow595[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {ChorusMix, 0.35f},
};

// Featherfall (supersaw pluck): Featherfall: a soft, drifting pluck.
const FactoryValue kRow596[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Gossamer (pluck): Gossamer: a fine, delicate pluck.
const FactoryValue kRow597[] = {
    {Osc1Wave, 2}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Distant Shore (pluck): A distant shore: a pluck far away.
const FactoryValue kRow598[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 550}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.22f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Open Sky (supersaw pluck): An open sky: a wide, open pluck.
const FactoryValue kRow599[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 1}, {FilterType, 0}, {FilterCutoff, 900},
    {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 700},
    {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Afterlight (supersaw pluck): Afterlight: the glow after the drop.
const FactoryValue kRow600[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 950}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.2f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Rapture Pluck (supersaw pluck): A rapture pluck: ecstatic and driven.
const FactoryValue kRow601[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 6}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.25f},
};

// Morning Star (bell): A morning star: a bright bell pluck.
const FactoryValue kRow602[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 8000}, {FilterEnvelope, 0}, {AmpAttack, 1},
    {AmpDecay, 1200}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 600}, {MorphMode, 1}, {MorphAmount, 0.7f},
    {MorphBody, 0.65f}, {MorphStrike, 0.5f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Osc1Octave, 3},
};

// Silver Rain (pluck): Silver rain: a shining pluck with a delay.
const FactoryValue kRow603[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 800}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.15f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Eventide (supersaw pluck): Eventide: an evening pluck.
const FactoryValue kRow604[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 680}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 300}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f},
};

// Orbit Pluck (pluck): An orbit pluck: a pluck circling in stereo.
const FactoryValue kRow605[] = {
    {Osc1Wave, 0}, {Osc1Voices, 2}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 750}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 250},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {LFO2Sync, 3}, {LFO2TargetA, 17}, {LFO2AmountA, 0.4f},
};

// Endless Arp (pluck arp): An endless arpeggio: up and down without end.
const FactoryValue kRow606[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 1200}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 2}, {ArpOctaves, 3},
};

// Spiral Arp (pluck arp): A spiral arpeggio: inward, turning.
const FactoryValue kRow607[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 4}, {ArpOctaves, 2},
};

// Night Flight (pluck steps): A night flight: a dark running pattern.
const FactoryValue kRow608[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 450}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Tide Gate (pluck steps): A tide gate: a pluck gated like a tide.
const FactoryValue kRow609[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Pulse of Light (pluck steps): A pulse of light: steady pluck pulses.
const FactoryValue kRow610[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Rising Arp (pluck arp): A rising arpeggio over three octaves.
const FactoryValue kRow611[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 0}, {ArpOctaves, 3},
};

// Moon Runner (pluck steps): A moon runner: a pluck running through the night.
const FactoryValue kRow612[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Eternal Run (pluck steps): An eternal run: a supersaw-ish run that never stops.
const FactoryValue kRow613[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.3f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Star Chaser (pluck steps): A star chaser: a fast, climbing pattern.
const FactoryValue kRow614[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Waterfall Arp (pluck arp): A waterfall arpeggio: down over two octaves.
const FactoryValue kRow615[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 1}, {ArpOctaves, 2},
};

// Highway Lights (pluck steps): Highway lights: a pluck flickering past.
const FactoryValue kRow616[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Cascade Run (pluck steps): A cascade run: notes falling.
const FactoryValue kRow617[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Emerald Steps (mallet run): Emerald steps: green marimba steps.
const FactoryValue kRow618[] = {
    {Osc1Wave, 2}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Sunset Arp (pluck arp): A sunset arpeggio: warm, up and down.
const FactoryValue kRow619[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 700}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 3}, {ArpOctaves, 2},
};

// Breakdown Arp (pluck arp): A breakdown arpeggio: slow eighths in a big reverb.
const FactoryValue kRow620[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.25f}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 1}, {SequencerGate, 50},
    {ArpOrder, 0}, {ArpOctaves, 2},
};

// Orbit Run (pluck steps): An orbit run: a circular pattern.
const FactoryValue kRow621[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Silver Steps (pluck steps): Silver steps: bright stepping plucks.
const FactoryValue kRow622[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 800}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Echo Valley (pluck steps): An echo valley: sparse notes and long echoes.
const FactoryValue kRow623[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.2f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {DelayFeedback, 0.45f},
};

// Trance Ladder (pluck steps): A trance ladder: climbing the chord rung by rung.
const FactoryValue kRow624[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.3f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Peak Arp (pluck arp): A peak arpeggio: the pluck at full power over three octaves.
const FactoryValue kRow625[] = {
    {Osc1Wave, 0}, {Osc1Voices, 9}, {Osc1Detune, 0.35f}, {Osc1Width, 0.85f}, {FilterType, 0},
    {FilterCutoff, 900}, {FilterEnvelope, 0.45f}, {FilterDecay, 300}, {FilterSustain, 0}, {AmpAttack, 1},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 100}, {HighPass, 110}, {DelayMix, 0.15f}, {DelayTime, 3},
    {DelayFeedback, 0.3f}, {ReverbMix, 0.15f}, {DistortionType, 6}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.25f}, {Sequencer, 1}, {SequencerMode, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {ArpOrder, 0}, {ArpOctaves, 3},
};

// Infinite Loop (pluck steps): An infinite loop: a short loop that never resolves.
const FactoryValue kRow626[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {SequencerLength, 6},
};

// Dream Sequence (pluck steps): A dream sequence: a soft, hazy pattern.
const FactoryValue kRow627[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.22f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {ChorusMix, 0.3f},
};

// Pillar of Light (pluck steps): A pillar of light: a pattern stacked in octaves.
const FactoryValue kRow628[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50}, {Osc1Stack, 1},
};

// Glass Stairs (mallet run): Glass stairs: glass steps climbing.
const FactoryValue kRow629[] = {
    {Osc1Wave, 3}, {Osc1Voices, 1}, {Osc1Width, 0}, {FilterCutoff, 6000}, {FilterEnvelope, 0.2f},
    {FilterDecay, 300}, {FilterResonance, 0}, {AmpAttack, 1}, {AmpDecay, 900}, {Osc1Level, 1},
    {AmpSustain, 0}, {AmpRelease, 100}, {MorphMode, 1}, {MorphAmount, 0.8f}, {MorphBody, 0.75f},
    {MorphStrike, 0.5f}, {MorphGrain, 0.05f}, {ReverbMix, 0.12f}, {DistortionType, 0},
    {DistortionDrive, 0.3f}, {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Horizon Run (pluck steps): A horizon run: a pattern towards the horizon.
const FactoryValue kRow630[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Width, 0.6f}, {FilterType, 0},
    {FilterCutoff, 600}, {FilterResonance, 0.15f}, {FilterEnvelope, 0.5f}, {FilterDecay, 220},
    {FilterSustain, 0}, {AmpAttack, 1}, {AmpDecay, 650}, {Osc1Level, 1}, {AmpSustain, 0}, {AmpRelease, 80},
    {ReverbMix, 0.12f}, {DelayMix, 0.1f}, {DelayTime, 3}, {DistortionType, 0}, {DistortionDrive, 0.3f},
    {DistortionMix, 0.3f}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// White Lift (riser): Rise: white noise lifting over four seconds as its filter opens.
const FactoryValue kRow631[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.7f},
    {FilterType, 0}, {FilterCutoff, 300}, {FilterEnvelope, 0.7f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 7}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {Osc1Level, 0.3f},
};

// Saw Ascent (riser): Rise: a supersaw climbing an octave as it swells.
const FactoryValue kRow632[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.15f},
    {FilterType, 0}, {FilterCutoff, 300}, {FilterEnvelope, 0.7f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 12}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5},
};

// Tension Spiral (riser): Rise: a spiralling riser, its pitch wobbling faster as it climbs.
const FactoryValue kRow633[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.4f},
    {FilterType, 0}, {FilterCutoff, 300}, {FilterEnvelope, 0.7f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 7}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {LFOToPitch, 60}, {LFORate, 4}, {PhaserMix, 0.3f},
};

// Gated Climb (riser): Rise: a riser chopped by a sixteenth gate.
const FactoryValue kRow634[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.4f},
    {FilterType, 0}, {FilterCutoff, 300}, {FilterEnvelope, 0.7f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 7}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {LFO2Sync, 10}, {LFO2Wave, 3}, {LFO2TargetA, 16},
    {LFO2AmountA, -0.5f},
};

// Reverse Swell (riser): Rise: a swell like a reversed cymbal, all air.
const FactoryValue kRow635[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.6f},
    {FilterType, 3}, {FilterCutoff, 2000}, {FilterEnvelope, -0.6f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 0}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.2f},
    {Osc1Level, 0.15f},
};

// Storm Front (riser): Rise: a storm front gathering, dark noise swelling under thunder.
const FactoryValue kRow636[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.6f},
    {FilterType, 0}, {FilterCutoff, 150}, {FilterEnvelope, 0.7f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 7}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {DistortionType, 3}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Laser Climb (riser): Rise: a laser tone climbing two octaves.
const FactoryValue kRow637[] = {
    {Osc1Wave, 0}, {Osc1Voices, 1}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0}, {FilterType, 0},
    {FilterCutoff, 300}, {FilterEnvelope, 0.7f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 24}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {FilterResonance, 0.4f},
};

// Air Uplifter (riser): Rise: an airy uplifter, mostly breath.
const FactoryValue kRow638[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.55f},
    {FilterType, 0}, {FilterCutoff, 300}, {FilterEnvelope, 0.7f}, {FilterAttack, 3800}, {FilterDecay, 2000},
    {FilterSustain, 1}, {EnvelopeToPitch, 7}, {AmpAttack, 3500}, {AmpSustain, 1}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.2f},
    {Osc1Level, 0.2f}, {HighPass, 300},
};

// Down Shifter (downlifter): Fall: a downshifter, pitch and filter falling together.
const FactoryValue kRow639[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.4f},
    {FilterType, 0}, {FilterCutoff, 500}, {FilterEnvelope, 0.7f}, {FilterAttack, 0}, {FilterDecay, 3500},
    {FilterSustain, 0}, {EnvelopeToPitch, 24}, {AmpAttack, 1}, {AmpDecay, 3800}, {AmpSustain, 0},
    {AmpRelease, 1200}, {ReverbMix, 0.3f}, {ReverbDecay, 5},
};

// Noise Fall (downlifter): Fall: a noise sweep falling away.
const FactoryValue kRow640[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.7f},
    {FilterType, 0}, {FilterCutoff, 500}, {FilterEnvelope, 0.7f}, {FilterAttack, 0}, {FilterDecay, 3500},
    {FilterSustain, 0}, {EnvelopeToPitch, 0}, {AmpAttack, 1}, {AmpDecay, 3800}, {AmpSustain, 0},
    {AmpRelease, 1200}, {ReverbMix, 0.3f}, {ReverbDecay, 5}, {Osc1Level, 0.2f},
};

// Sub Drop (impact): Fall: a sub drop, the sine sliding down into the floor.
const FactoryValue kRow641[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {NoiseLevel, 0}, {EnvelopeToPitch, 24}, {FilterAttack, 0},
    {FilterDecay, 1200}, {FilterEnvelope, 0.3f}, {FilterCutoff, 3000}, {AmpAttack, 0}, {AmpDecay, 3000},
    {AmpSustain, 0}, {AmpRelease, 800}, {ReverbMix, 0.1f}, {ReverbDecay, 3},
};

// Power Down (downlifter): Fall: a machine powering down.
const FactoryValue kRow642[] = {
    {Osc1Wave, 1}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.1f},
    {FilterType, 0}, {FilterCutoff, 500}, {FilterEnvelope, 0.7f}, {FilterAttack, 0}, {FilterDecay, 2500},
    {FilterSustain, 0}, {EnvelopeToPitch, 24}, {AmpAttack, 1}, {AmpDecay, 3800}, {AmpSustain, 0},
    {AmpRelease, 1200}, {ReverbMix, 0.3f}, {ReverbDecay, 5},
};

// Dive Bomb (downlifter): Fall: a dive bomb, the pitch plunging two octaves.
const FactoryValue kRow643[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0}, {FilterType, 0},
    {FilterCutoff, 500}, {FilterEnvelope, 0.7f}, {FilterAttack, 0}, {FilterDecay, 2000}, {FilterSustain, 0},
    {EnvelopeToPitch, 24}, {AmpAttack, 1}, {AmpDecay, 3800}, {AmpSustain, 0}, {AmpRelease, 1200},
    {ReverbMix, 0.3f}, {ReverbDecay, 5}, {DistortionType, 7}, {DistortionDrive, 0.3f}, {DistortionMix, 0.3f},
};

// Falling Floor (downlifter): Fall: the floor falling away beneath a dark drone.
const FactoryValue kRow644[] = {
    {Osc1Wave, 0}, {Osc1Voices, 7}, {Osc1Detune, 0.4f}, {Osc1Width, 0.85f}, {NoiseLevel, 0.2f},
    {FilterType, 0}, {FilterCutoff, 300}, {FilterEnvelope, 0.7f}, {FilterAttack, 0}, {FilterDecay, 3500},
    {FilterSustain, 0}, {EnvelopeToPitch, 24}, {AmpAttack, 1}, {AmpDecay, 3800}, {AmpSustain, 0},
    {AmpRelease, 1200}, {ReverbMix, 0.3f}, {ReverbDecay, 5},
};

// Boom Hit (impact): Hit: a boom with a crack and a big hall.
const FactoryValue kRow645[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {NoiseLevel, 0.35f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 120}, {FilterEnvelope, 0.3f}, {FilterCutoff, 3000}, {AmpAttack, 0},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 800}, {ReverbMix, 0.3f}, {ReverbDecay, 3},
};

// Cinema Impact (impact): Hit: a cinematic impact, deep and long.
const FactoryValue kRow646[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {NoiseLevel, 0.35f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 120}, {FilterEnvelope, 0.3f}, {FilterCutoff, 3000}, {AmpAttack, 0},
    {AmpDecay, 1000}, {AmpSustain, 0}, {AmpRelease, 800}, {ReverbMix, 0.35f}, {ReverbDecay, 4},
};

// Hall Slap (impact): Hit: a slap in a big hall.
const FactoryValue kRow647[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 0.5f}, {NoiseLevel, 0.6f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 120}, {FilterEnvelope, 0.3f}, {FilterCutoff, 3000}, {AmpAttack, 0},
    {AmpDecay, 450}, {AmpSustain, 0}, {AmpRelease, 800}, {ReverbMix, 0.3f}, {ReverbDecay, 3},
};

// Steel Strike (impact): Hit: a steel strike ringing out.
const FactoryValue kRow648[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {NoiseLevel, 0.35f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 120}, {FilterEnvelope, 0.3f}, {FilterCutoff, 3000}, {AmpAttack, 0},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 800}, {ReverbMix, 0.3f}, {ReverbDecay, 3}, {MorphMode, 1},
    {MorphAmount, 0.7f}, {MorphBody, 0.6f}, {Osc2Octave, 3},
};

// Shard Burst (impact): Hit: a burst of glass shards.
const FactoryValue kRow649[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {NoiseLevel, 0.5f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 120}, {FilterEnvelope, 0.3f}, {FilterCutoff, 3000}, {AmpAttack, 0},
    {AmpDecay, 700}, {AmpSustain, 0}, {AmpRelease, 800}, {ReverbMix, 0.3f}, {ReverbDecay, 3}, {MorphMode, 1},
    {MorphAmount, 0.6f}, {MorphBody, 0.5f}, {Osc2Octave, 4},
};

// Thunder Roll (impact): Hit: a thunder crack rolling away.
const FactoryValue kRow650[] = {
    {Osc1Level, 0}, {Osc2Wave, 3}, {Osc2Level, 1}, {NoiseLevel, 0.6f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 120}, {FilterEnvelope, 0.3f}, {FilterCutoff, 3000}, {AmpAttack, 0},
    {AmpDecay, 1000}, {AmpSustain, 0}, {AmpRelease, 800}, {ReverbMix, 0.25f}, {ReverbDecay, 6},
};

// Laser Zap (zap): Hit: a laser zap.
const FactoryValue kRow651[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.6f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 140}, {FilterEnvelope, 0.4f}, {FilterCutoff, 2500},
    {FilterResonance, 0.4f}, {AmpAttack, 0}, {AmpDecay, 450}, {Osc1Level, 1}, {AmpSustain, 0},
    {AmpRelease, 200}, {DelayMix, 0.15f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {UnisonPhaseLock, 1},
};

// Photon Shot (zap): Hit: a photon shot, short and bright.
const FactoryValue kRow652[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.6f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 80}, {FilterEnvelope, 0.4f}, {FilterCutoff, 2500},
    {FilterResonance, 0.4f}, {AmpAttack, 0}, {AmpDecay, 320}, {Osc1Level, 1}, {AmpSustain, 0},
    {AmpRelease, 200}, {DelayMix, 0.15f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {UnisonPhaseLock, 1},
};

// Night Siren (siren): Texture: a siren wailing in the night.
const FactoryValue kRow653[] = {
    {Osc1Level, 0}, {Osc2Wave, 2}, {Osc2Level, 0.8f}, {Osc3Wave, 0}, {Osc3Level, 0.3f}, {LFOWave, 1},
    {LFORate, 0.6f}, {LFOToPitch, 700}, {FilterCutoff, 4000}, {FilterEnvelope, 0}, {AmpAttack, 10},
    {AmpSustain, 1}, {AmpRelease, 500}, {DelayMix, 0.2f}, {DelayTime, 5}, {ReverbMix, 0.2f},
};

// Night Wind (texture): Texture: a night wind moving through a band-pass.
const FactoryValue kRow654[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Width, 0.9f}, {Osc1Level, 0.4f}, {NoiseLevel, 1}, {FilterType, 9},
    {FilterCutoff, 1200}, {FilterResonance, 0.5f}, {FilterEnvelope, 0}, {LFOWave, 1}, {LFORate, 0.35f},
    {LFOToFilter, 0.6f}, {AmpAttack, 300}, {AmpSustain, 1}, {AmpRelease, 1500}, {ReverbMix, 0.35f},
    {MorphMode, 2}, {MorphAmount, 0.45f}, {MorphBody, 0.2f},
};

// Orbit Hum (texture): Texture: a hum circling in orbit.
const FactoryValue kRow655[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Width, 0.9f}, {Osc1Level, 0.7f}, {NoiseLevel, 0.15f},
    {FilterType, 8}, {FilterCutoff, 900}, {FilterResonance, 0.5f}, {FilterEnvelope, 0}, {LFOWave, 1},
    {LFORate, 0.5f}, {LFOToFilter, 0.6f}, {AmpAttack, 300}, {AmpSustain, 1}, {AmpRelease, 1500},
    {ReverbMix, 0.35f},
};

// Shortwave (texture): Texture: shortwave radio, drifting between stations.
const FactoryValue kRow656[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Width, 0.9f}, {Osc1Level, 0.4f}, {NoiseLevel, 0.5f}, {FilterType, 9},
    {FilterCutoff, 1200}, {FilterResonance, 0.5f}, {FilterEnvelope, 0}, {LFOWave, 4}, {LFORate, 3},
    {LFOToFilter, 0.6f}, {AmpAttack, 300}, {AmpSustain, 1}, {AmpRelease, 1500}, {ReverbMix, 0.35f},
    {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.2f}, {DistortionType, 11}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f},
};

// Tape Warp FX (texture): Texture: a tape warp, the pitch wowing slowly.
const FactoryValue kRow657[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Width, 0.9f}, {Osc1Level, 0.8f}, {NoiseLevel, 0.5f}, {FilterType, 9},
    {FilterCutoff, 1200}, {FilterResonance, 0.5f}, {FilterEnvelope, 0}, {LFOWave, 1}, {LFORate, 0.4f},
    {LFOToFilter, 0.6f}, {AmpAttack, 300}, {AmpSustain, 1}, {AmpRelease, 1500}, {ReverbMix, 0.35f},
    {LFOToPitch, 80}, {MorphMode, 2}, {MorphAmount, 0.4f}, {MorphBody, 0.1f},
};

// Gate Wash (texture): Texture: a wash chopped into sixteenth gates.
const FactoryValue kRow658[] = {
    {Osc1Wave, 0}, {Osc1Voices, 5}, {Osc1Width, 0.9f}, {Osc1Level, 0.7f}, {NoiseLevel, 0.6f}, {FilterType, 9},
    {FilterCutoff, 1200}, {FilterResonance, 0.5f}, {FilterEnvelope, 0}, {LFOWave, 1}, {LFORate, 0.5f},
    {LFOToFilter, 0.6f}, {AmpAttack, 3}, {AmpSustain, 1}, {AmpRelease, 40}, {ReverbMix, 0.15f},
    {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 45},
};

// Robot Chatter (fx pattern): Texture: a robot chattering, the arpeggiator picking random notes
// through a talking recording.
const FactoryValue kRow659[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.6f}, {EnvelopeToPitch, 0},
    {FilterAttack, 0}, {FilterDecay, 140}, {FilterEnvelope, 0.4f}, {FilterCutoff, 2500},
    {FilterResonance, 0.4f}, {AmpAttack, 0}, {AmpDecay, 450}, {Osc1Level, 1}, {AmpSustain, 0},
    {AmpRelease, 60}, {DelayMix, 0.15f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {UnisonPhaseLock, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
    {SequencerMode, 1}, {ArpOrder, 7}, {ArpOctaves, 3}, {MorphMode, 2}, {MorphAmount, 0.5f},
    {MorphBody, 0.2f},
};

// Laser Burst (fx pattern): Texture: a burst of laser shots.
const FactoryValue kRow660[] = {
    {Osc1Wave, 0}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.6f}, {EnvelopeToPitch, 24},
    {FilterAttack, 0}, {FilterDecay, 140}, {FilterEnvelope, 0.4f}, {FilterCutoff, 2500},
    {FilterResonance, 0.4f}, {AmpAttack, 0}, {AmpDecay, 450}, {Osc1Level, 1}, {AmpSustain, 0},
    {AmpRelease, 60}, {DelayMix, 0.15f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {UnisonPhaseLock, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

// Alarm Pulse (fx pattern): Texture: an alarm pulsing two notes.
const FactoryValue kRow661[] = {
    {Osc1Wave, 1}, {Osc1Voices, 3}, {Osc1Detune, 0.2f}, {Osc1Width, 0.6f}, {EnvelopeToPitch, 0},
    {FilterAttack, 0}, {FilterDecay, 140}, {FilterEnvelope, 0.4f}, {FilterCutoff, 2500},
    {FilterResonance, 0.4f}, {AmpAttack, 0}, {AmpDecay, 450}, {Osc1Level, 1}, {AmpSustain, 0.8f},
    {AmpRelease, 60}, {DelayMix, 0.15f}, {DelayTime, 2}, {DistortionType, 0}, {DistortionDrive, 0.4f},
    {DistortionMix, 0.4f}, {UnisonPhaseLock, 1}, {Sequencer, 1}, {SequencerRate, 3}, {SequencerGate, 50},
};

}  // namespace

#define KZ_VALUES(array) array, static_cast<int64_t>(sizeof(array) / sizeof(array[0]))

// kind, plays a sequence, name, values, count, pattern, harmonic wave, recording, level,
// effect letters, menu group
const FactoryPresetRow kFactoryPresets[kFactoryPresetCount] = {
    {1, 0, "Init", nullptr, 0, "", 0, 0, 0.00f, nullptr, nullptr},  // 0
    {0, 0, "Night Drive", KZ_VALUES(kRow1), "", 0, 0, 8.60f, nullptr, nullptr},  // 1
    {0, 0, "Acid Wire", KZ_VALUES(kRow2), "", 0, 0, 7.99f, nullptr, nullptr},  // 2
    {0, 0, "Warehouse Reese", KZ_VALUES(kRow3), "", 0, 0, 10.11f, nullptr, nullptr},  // 3
    {0, 0, "House Organ", KZ_VALUES(kRow4), "", 16, 0, 4.06f, nullptr, nullptr},  // 4
    {0, 0, "Slap House", KZ_VALUES(kRow5), "", 0, 0, 4.75f, nullptr, nullptr},  // 5
    {0, 0, "Donk", KZ_VALUES(kRow6), "", 0, 0, 4.86f, nullptr, nullptr},  // 6
    {0, 0, "Pure Sub", KZ_VALUES(kRow7), "", 0, 0, 1.34f, nullptr, nullptr},  // 7
    {0, 0, "Digital Punch", KZ_VALUES(kRow8), "", 0, 0, 0.00f, nullptr, nullptr},  // 8
    {0, 0, "Hoover Low", KZ_VALUES(kRow9), "", 0, 0, 3.92f, nullptr, nullptr},  // 9
    {0, 0, "Electro Square", KZ_VALUES(kRow10), "", 0, 0, 6.87f, nullptr, nullptr},  // 10
    {0, 0, "Growl Morph", KZ_VALUES(kRow11), "", 0, 2, -0.45f, nullptr, nullptr},  // 11
    {0, 0, "Round House", KZ_VALUES(kRow12), "", 0, 0, 7.84f, nullptr, nullptr},  // 12
    {0, 0, "Deep Tech", KZ_VALUES(kRow13), "", 0, 0, 6.93f, nullptr, nullptr},  // 13
    {0, 0, "Rubber Ball", KZ_VALUES(kRow14), "", 0, 0, 4.22f, nullptr, nullptr},  // 14
    {0, 0, "Offshore Sub", KZ_VALUES(kRow15), "", 0, 0, 0.48f, nullptr, nullptr},  // 15
    {0, 0, "Tape Bass", KZ_VALUES(kRow16), "", 0, 41, 4.58f, nullptr, nullptr},  // 16
    {0, 0, "Fretless Night", KZ_VALUES(kRow17), "", 0, 26, 4.05f, nullptr, nullptr},  // 17
    {0, 0, "Club Slap", KZ_VALUES(kRow18), "", 0, 0, 4.77f, nullptr, nullptr},  // 18
    {0, 0, "Wobble Half", KZ_VALUES(kRow19), "", 0, 0, 0.08f, nullptr, nullptr},  // 19
    {0, 0, "Wobble Eighth", KZ_VALUES(kRow20), "", 0, 0, 0.85f, nullptr, nullptr},  // 20
    {0, 0, "Neuro Growl", KZ_VALUES(kRow21), "", 0, 35, 3.91f, nullptr, nullptr},  // 21
    {0, 0, "Liquid Reese", KZ_VALUES(kRow22), "", 0, 0, 8.19f, nullptr, nullptr},  // 22
    {0, 0, "Jump Up", KZ_VALUES(kRow23), "", 0, 0, 5.85f, nullptr, nullptr},  // 23
    {0, 0, "Distorted 808", KZ_VALUES(kRow24), "", 0, 0, 2.09f, nullptr, nullptr},  // 24
    {0, 0, "Clean 808", KZ_VALUES(kRow25), "", 0, 0, 1.90f, nullptr, nullptr},  // 25
    {0, 0, "Hard Kick Bass", KZ_VALUES(kRow26), "", 0, 0, -0.63f, nullptr, nullptr},  // 26
    {0, 0, "Psy Pulse", KZ_VALUES(kRow27), "", 0, 0, 7.03f, nullptr, nullptr},  // 27
    {0, 0, "Dub Siren Low", KZ_VALUES(kRow28), "", 0, 15, 4.56f, nullptr, nullptr},  // 28
    {0, 0, "Plucked Upright", KZ_VALUES(kRow29), "", 0, 26, 4.65f, nullptr, nullptr},  // 29
    {0, 0, "Funk Finger", KZ_VALUES(kRow30), "", 0, 0, 4.94f, nullptr, nullptr},  // 30
    {0, 0, "Italo Runner", KZ_VALUES(kRow31), "", 0, 0, 7.48f, nullptr, nullptr},  // 31
    {0, 0, "Synthwave Low", KZ_VALUES(kRow32), "", 0, 0, 7.82f, nullptr, nullptr},  // 32
    {0, 0, "Talking Wah", KZ_VALUES(kRow33), "", 0, 37, 8.43f, nullptr, nullptr},  // 33
    {0, 0, "Gritty Pulse", KZ_VALUES(kRow34), "", 0, 0, 6.39f, nullptr, nullptr},  // 34
    {0, 0, "Metal Drop", KZ_VALUES(kRow35), "", 0, 38, 2.29f, nullptr, nullptr},  // 35
    {0, 0, "Drone Floor", KZ_VALUES(kRow36), "", 0, 0, 8.44f, nullptr, nullptr},  // 36
    {0, 0, "Minimal Thud", KZ_VALUES(kRow37), "", 0, 0, 7.93f, nullptr, nullptr},  // 37
    {0, 0, "Speed Garage Warp", KZ_VALUES(kRow38), "", 0, 0, 10.15f, nullptr, nullptr},  // 38
    {0, 0, "Wide Mono Safe", KZ_VALUES(kRow39), "", 0, 0, 9.08f, nullptr, nullptr},  // 39
    {0, 0, "Acid Soft", KZ_VALUES(kRow40), "", 0, 0, 11.06f, nullptr, nullptr},  // 40
    {0, 0, "Titan Reese", KZ_VALUES(kRow41), "", 0, 0, 3.86f, nullptr, nullptr},  // 41
    {0, 0, "Locked Punch", KZ_VALUES(kRow42), "", 0, 0, 0.46f, nullptr, nullptr},  // 42
    {0, 0, "Three Floor Sub", KZ_VALUES(kRow43), "", 0, 0, 0.84f, nullptr, nullptr},  // 43
    {0, 0, "Power Fifth Bass", KZ_VALUES(kRow44), "", 0, 0, 6.48f, nullptr, nullptr},  // 44
    {0, 0, "Crushed Hall", KZ_VALUES(kRow45), "", 0, 0, 7.66f, "RDPCEX", nullptr},  // 45
    {0, 0, "Twin Pulse Grind", KZ_VALUES(kRow46), "", 0, 0, 3.74f, nullptr, nullptr},  // 46
    {0, 0, "Widescreen Wobble", KZ_VALUES(kRow47), "", 0, 0, 1.84f, nullptr, nullptr},  // 47
    {0, 0, "Minor Stab Bass", KZ_VALUES(kRow48), "", 0, 0, 10.78f, nullptr, nullptr},  // 48
    {0, 0, "Drifting Dub", KZ_VALUES(kRow49), "", 0, 0, 6.88f, nullptr, nullptr},  // 49
    {0, 0, "Knuckle", KZ_VALUES(kRow50), "", 0, 0, 1.35f, nullptr, nullptr},  // 50
    {0, 0, "Octave Monster", KZ_VALUES(kRow51), "", 0, 0, 4.81f, nullptr, nullptr},  // 51
    {0, 0, "Log Drum", KZ_VALUES(kRow52), "", 0, 24, 6.25f, nullptr, nullptr},  // 52
    {0, 0, "Bass Zither", KZ_VALUES(kRow53), "", 0, 12, 6.09f, nullptr, nullptr},  // 53
    {0, 0, "Didge Floor", KZ_VALUES(kRow54), "", 0, 6, 9.48f, nullptr, nullptr},  // 54
    {0, 0, "Bowed Sub", KZ_VALUES(kRow55), "", 0, 29, 10.85f, nullptr, nullptr},  // 55
    {0, 0, "Brass Floor", KZ_VALUES(kRow56), "", 0, 32, 11.39f, nullptr, nullptr},  // 56
    {0, 0, "Saw Foundation", KZ_VALUES(kRow57), "", 0, 0, 8.08f, nullptr, nullptr},  // 57
    {0, 0, "Widescreen Low", KZ_VALUES(kRow58), "", 0, 0, 9.70f, nullptr, nullptr},  // 58
    {0, 0, "Reese Royale", KZ_VALUES(kRow59), "", 0, 0, 10.12f, nullptr, nullptr},  // 59
    {0, 0, "Rubber Saws", KZ_VALUES(kRow60), "", 0, 0, 8.05f, nullptr, nullptr},  // 60
    {0, 0, "Midnight Motor", KZ_VALUES(kRow61), "", 0, 0, 5.01f, nullptr, nullptr},  // 61
    {0, 0, "Velvet Hammer", KZ_VALUES(kRow62), "", 0, 0, 1.98f, nullptr, nullptr},  // 62
    {0, 0, "Low Tide", KZ_VALUES(kRow63), "", 0, 0, -0.06f, nullptr, nullptr},  // 63
    {0, 0, "Future Floor", KZ_VALUES(kRow64), "", 0, 0, -0.45f, nullptr, nullptr},  // 64
    {0, 0, "Steel Girder", KZ_VALUES(kRow65), "", 0, 14, 5.52f, nullptr, nullptr},  // 65
    {0, 0, "Analog Thunder", KZ_VALUES(kRow66), "", 0, 0, 9.36f, nullptr, nullptr},  // 66
    {0, 0, "Neon Undertow", KZ_VALUES(kRow67), "", 0, 0, 5.85f, nullptr, nullptr},  // 67
    {0, 0, "Fifth Gear", KZ_VALUES(kRow68), "", 0, 0, 0.08f, nullptr, nullptr},  // 68
    {0, 0, "Buzzing Hive", KZ_VALUES(kRow69), "", 0, 0, 0.67f, nullptr, nullptr},  // 69
    {0, 0, "Slow Magma", KZ_VALUES(kRow70), "", 0, 0, 8.88f, nullptr, nullptr},  // 70
    {0, 0, "Club Engine", KZ_VALUES(kRow71), "", 0, 0, 9.58f, nullptr, nullptr},  // 71
    {0, 0, "Octave Rider", KZ_VALUES(kRow72), "", 0, 0, 6.88f, nullptr, nullptr},  // 72
    {0, 1, "Rolling Sixteenths", KZ_VALUES(kRow73), "0- 0 0! 0 0- 0 0! 0 0- 0 0! 0 0- 0 0! 0", 0, 0, 3.30f, nullptr, nullptr},  // 73
    {0, 1, "Acid Line", KZ_VALUES(kRow74), "0! 0 12~ 0 . 0! 3 0 0 . 12! 0~ 0 10 0! .", 0, 0, 7.76f, nullptr, nullptr},  // 74
    {0, 1, "Octave Disco", KZ_VALUES(kRow75), "0 12 0 12 0 12 0 12 0 12 0 12 0 12 0 12", 0, 0, 2.18f, nullptr, nullptr},  // 75
    {0, 1, "Offbeat Bounce", KZ_VALUES(kRow76), ". . 0! . . . 0! . . . 0! . . . 0! 0-", 0, 0, 2.53f, nullptr, nullptr},  // 76
    {0, 1, "Garage Skip", KZ_VALUES(kRow77), "0! . . 0 . 0! . . 0 . . 0 . 0! . 3", 0, 0, 4.85f, nullptr, nullptr},  // 77
    {0, 1, "Techno Rumble", KZ_VALUES(kRow78), ". 0 0 0 . 0 0 0 . 0 0 0 . 0 0 0", 0, 0, 3.89f, "RDPCEX", nullptr},  // 78
    {0, 1, "Talking Roller", KZ_VALUES(kRow79), "0! . 0 0 . 0 0! . 0 . 0 0 . 0! 0 .", 0, 37, 4.41f, nullptr, nullptr},  // 79
    {0, 1, "Psy Gallop", KZ_VALUES(kRow80), ". 0 0 0 . 0 0 0 . 0 0 0 . 0 0 0", 0, 0, 6.37f, nullptr, nullptr},  // 80
    {0, 1, "Tech Roller", KZ_VALUES(kRow81), "0! 0 0 0- 0 0 0! 0- 0 0 0 0- 0! 0 0 0-", 0, 0, 3.30f, nullptr, nullptr},  // 81
    {0, 1, "Slap Groove", KZ_VALUES(kRow82), "0! . 12 . 0 0 . 12! . 0 . 0 12 . 10 .", 0, 0, 5.30f, nullptr, nullptr},  // 82
    {0, 1, "Acid Two", KZ_VALUES(kRow83), "0 0! 0 3 0 0! 7~ 5 0 0! 0 10 0 . 12! 0", 0, 0, 7.45f, nullptr, nullptr},  // 83
    {0, 1, "Wobble Steps", KZ_VALUES(kRow84), "0! 0 . 0 3! . 0 0 -2! . 0 . 5 0 . 0", 0, 0, 1.26f, nullptr, nullptr},  // 84
    {0, 1, "Garage Organ Two", KZ_VALUES(kRow85), "0! . . 0 . . 0! . . 0 . 12 . . 0 .", 16, 0, 7.30f, nullptr, nullptr},  // 85
    {0, 1, "Italo Drive", KZ_VALUES(kRow86), "0 12 0 12 0 12 0 12 3 15 3 15 5 17 5 17", 0, 0, 1.69f, nullptr, nullptr},  // 86
    {0, 1, "Broken Sub", KZ_VALUES(kRow87), "0! . . 0 . . . 0! . 0 . . 0 . . .", 0, 0, 2.37f, nullptr, nullptr},  // 87
    {0, 1, "Electro Robot", KZ_VALUES(kRow88), "0! 0 12 0 0! 0 10 0 0! 0 7 0 0! 12 0 3", 0, 0, 8.24f, nullptr, nullptr},  // 88
    {0, 1, "Reese Push", KZ_VALUES(kRow89), "0! . . 0 . . 0 . 0! . . 0 . -2 . .", 0, 0, 6.25f, nullptr, nullptr},  // 89
    {0, 1, "Hard Offbeat", KZ_VALUES(kRow90), ". . 0! 0 . . 0! 0 . . 0! 0 . . 0! 0", 0, 0, 5.08f, nullptr, nullptr},  // 90
    {0, 1, "Dub Stepper", KZ_VALUES(kRow91), "0! . . . 0 . 3 . 0! . . . -2 . 0 .", 0, 0, 3.21f, nullptr, nullptr},  // 91
    {0, 1, "Night Arp Bass", KZ_VALUES(kRow92), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 6.14f, nullptr, nullptr},  // 92
    {0, 1, "Seven Step Acid", KZ_VALUES(kRow93), "0! 12 0 3~ 0 0! 10", 0, 0, 7.07f, nullptr, nullptr},  // 93
    {0, 1, "Massive Roller", KZ_VALUES(kRow94), "0! 0 . 0 0 . 0! 0 . 0 0 . 0 . 0! .", 0, 0, 6.81f, nullptr, nullptr},  // 94
    {0, 1, "Twelve Bar Grind", KZ_VALUES(kRow95), "0! 0 3 0 5 0 0! 0 7 5 3 0", 0, 0, 0.69f, nullptr, nullptr},  // 95
    {0, 1, "Rumble Temple", KZ_VALUES(kRow96), "0! . 0 0 . . 0 . 0! . 0 0 . . 0 0", 0, 0, 2.69f, "RDPCEQX", nullptr},  // 96
    {0, 1, "Garage Triplets", KZ_VALUES(kRow97), "0! 0 0 0! 0 3 0! 0 0 0! 0 -2", 0, 0, 2.23f, nullptr, nullptr},  // 97
    {0, 1, "Log Drum Groove", KZ_VALUES(kRow98), "0! . . 0 . . 0! . . . 0 . 7 . 5 .", 0, 24, 4.73f, nullptr, nullptr},  // 98
    {0, 1, "Zither Walk", KZ_VALUES(kRow99), "0 2 3 5 7 5 3 2 0 2 3 5 7 10 7 5", 0, 12, 2.17f, nullptr, nullptr},  // 99
    {0, 1, "Tribal Growl", KZ_VALUES(kRow100), "0! . 0 0 . 0! . 3 0! . 0 . 5! . 3 .", 0, 2, 1.06f, nullptr, nullptr},  // 100
    {0, 1, "Supersaw Roller", KZ_VALUES(kRow101), ". 0 0 0 . 0 0 0 . 0 0 0 . 0 0 0", 0, 0, 3.82f, nullptr, nullptr},  // 101
    {0, 1, "Trance Bassline", KZ_VALUES(kRow102), ". 0! 0 0 . 0! 0 0 . 0! 0 0 . 0! 0 0", 0, 0, 4.01f, nullptr, nullptr},  // 102
    {0, 1, "Motorway Arp", KZ_VALUES(kRow103), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 6.34f, nullptr, nullptr},  // 103
    {0, 1, "Saw Stomp", KZ_VALUES(kRow104), "0! 0 0! 0 0! 0 0! 12", 0, 0, 5.79f, nullptr, nullptr},  // 104
    {0, 0, "Concrete Reese", KZ_VALUES(kRow105), "", 0, 0, 6.14f, nullptr, "DNB"},  // 105
    {0, 0, "Underpass", KZ_VALUES(kRow106), "", 0, 0, 8.61f, nullptr, "DNB"},  // 106
    {0, 0, "Rust Belt", KZ_VALUES(kRow107), "", 0, 0, 4.34f, nullptr, "DNB"},  // 107
    {0, 0, "Ghost Train", KZ_VALUES(kRow108), "", 0, 0, 9.59f, nullptr, "DNB"},  // 108
    {0, 0, "Tower Block", KZ_VALUES(kRow109), "", 0, 0, 9.66f, nullptr, "DNB"},  // 109
    {0, 0, "Graffiti Wall", KZ_VALUES(kRow110), "", 0, 0, 8.95f, nullptr, "DNB"},  // 110
    {0, 0, "Wet Asphalt", KZ_VALUES(kRow111), "", 0, 0, 9.01f, nullptr, "DNB"},  // 111
    {0, 0, "Static Reese", KZ_VALUES(kRow112), "", 0, 0, 8.92f, nullptr, "DNB"},  // 112
    {0, 0, "Circuit Breaker", KZ_VALUES(kRow113), "", 0, 35, 3.93f, nullptr, "DNB"},  // 113
    {0, 0, "Gearbox", KZ_VALUES(kRow114), "", 0, 35, 3.38f, nullptr, "DNB"},  // 114
    {0, 0, "Cyborg Jaw", KZ_VALUES(kRow115), "", 0, 35, -0.46f, nullptr, "DNB"},  // 115
    {0, 0, "Chrome Teeth", KZ_VALUES(kRow116), "", 0, 38, 0.79f, nullptr, "DNB"},  // 116
    {0, 0, "Servo Snarl", KZ_VALUES(kRow117), "", 0, 38, 4.44f, nullptr, "DNB"},  // 117
    {0, 0, "Data Bite", KZ_VALUES(kRow118), "", 0, 35, 3.58f, nullptr, "DNB"},  // 118
    {0, 0, "Voltage Drop", KZ_VALUES(kRow119), "", 0, 35, 4.02f, nullptr, "DNB"},  // 119
    {0, 0, "Hydraulic", KZ_VALUES(kRow120), "", 0, 35, 3.97f, nullptr, "DNB"},  // 120
    {0, 0, "Hoover Dive", KZ_VALUES(kRow121), "", 0, 0, 4.02f, nullptr, "DNB"},  // 121
    {0, 0, "Ravescape", KZ_VALUES(kRow122), "", 0, 0, 4.16f, nullptr, "DNB"},  // 122
    {0, 0, "Rasp Engine", KZ_VALUES(kRow123), "", 0, 36, 5.36f, nullptr, "DNB"},  // 123
    {0, 0, "Old Skool Rasp", KZ_VALUES(kRow124), "", 0, 36, 3.50f, nullptr, "DNB"},  // 124
    {0, 0, "Mouth Bass", KZ_VALUES(kRow125), "", 0, 37, 8.26f, nullptr, "DNB"},  // 125
    {0, 0, "Yapper", KZ_VALUES(kRow126), "", 0, 37, 8.61f, nullptr, "DNB"},  // 126
    {0, 0, "Vowel Grinder", KZ_VALUES(kRow127), "", 0, 37, 4.49f, nullptr, "DNB"},  // 127
    {0, 0, "Speak Up", KZ_VALUES(kRow128), "", 0, 37, 8.20f, nullptr, "DNB"},  // 128
    {0, 0, "Chatterbox", KZ_VALUES(kRow129), "", 0, 37, 8.55f, nullptr, "DNB"},  // 129
    {0, 0, "Steel Jaw", KZ_VALUES(kRow130), "", 0, 14, 5.36f, nullptr, "DNB"},  // 130
    {0, 0, "Anvil", KZ_VALUES(kRow131), "", 0, 14, 7.35f, nullptr, "DNB"},  // 131
    {0, 0, "Scrap Yard", KZ_VALUES(kRow132), "", 0, 38, 4.51f, nullptr, "DNB"},  // 132
    {0, 0, "Iron Lung", KZ_VALUES(kRow133), "", 0, 2, -0.71f, nullptr, "DNB"},  // 133
    {0, 0, "Bolt Cutter", KZ_VALUES(kRow134), "", 0, 35, 3.75f, nullptr, "DNB"},  // 134
    {0, 0, "Ship Horn", KZ_VALUES(kRow135), "", 0, 40, 12.00f, nullptr, "DNB"},  // 135
    {0, 0, "Low Tide Horn", KZ_VALUES(kRow136), "", 0, 32, 11.36f, nullptr, "DNB"},  // 136
    {0, 0, "Buzz Saw", KZ_VALUES(kRow137), "", 0, 0, 3.31f, nullptr, "DNB"},  // 137
    {0, 0, "Square Grit", KZ_VALUES(kRow138), "", 0, 0, 8.81f, nullptr, "DNB"},  // 138
    {0, 0, "Fuzz Pedal", KZ_VALUES(kRow139), "", 0, 0, 1.61f, nullptr, "DNB"},  // 139
    {0, 0, "Halftime Wobble", KZ_VALUES(kRow140), "", 0, 0, 0.18f, nullptr, "DNB"},  // 140
    {0, 0, "Lurch", KZ_VALUES(kRow141), "", 0, 0, 0.73f, nullptr, "DNB"},  // 141
    {0, 0, "Mud Wobble", KZ_VALUES(kRow142), "", 0, 0, 0.49f, nullptr, "DNB"},  // 142
    {0, 0, "Heavy Step", KZ_VALUES(kRow143), "", 0, 0, 1.00f, nullptr, "DNB"},  // 143
    {0, 0, "Stagger", KZ_VALUES(kRow144), "", 0, 0, 0.68f, nullptr, "DNB"},  // 144
    {0, 0, "Liquid Sub", KZ_VALUES(kRow145), "", 0, 0, 1.83f, nullptr, "DNB"},  // 145
    {0, 0, "Rain Glass Bass", KZ_VALUES(kRow146), "", 12, 0, 1.09f, nullptr, "DNB"},  // 146
    {0, 0, "Velvet Floor", KZ_VALUES(kRow147), "", 0, 0, 1.50f, nullptr, "DNB"},  // 147
    {0, 0, "Soft Roller", KZ_VALUES(kRow148), "", 0, 0, 7.63f, nullptr, "DNB"},  // 148
    {0, 0, "Silk Current", KZ_VALUES(kRow149), "", 0, 0, 5.04f, nullptr, "DNB"},  // 149
    {0, 0, "Deep Pool", KZ_VALUES(kRow150), "", 0, 0, 2.42f, nullptr, "DNB"},  // 150
    {0, 0, "Late Train", KZ_VALUES(kRow151), "", 0, 0, 8.89f, nullptr, "DNB"},  // 151
    {0, 0, "Calm Water", KZ_VALUES(kRow152), "", 0, 0, -0.07f, nullptr, "DNB"},  // 152
    {0, 0, "Amber Sub", KZ_VALUES(kRow153), "", 0, 0, -0.82f, nullptr, "DNB"},  // 153
    {0, 0, "Sunset Roll", KZ_VALUES(kRow154), "", 0, 0, 8.36f, nullptr, "DNB"},  // 154
    {0, 0, "Honey Bass", KZ_VALUES(kRow155), "", 0, 0, 6.95f, nullptr, "DNB"},  // 155
    {0, 0, "Cloud Sub", KZ_VALUES(kRow156), "", 0, 0, 0.29f, nullptr, "DNB"},  // 156
    {0, 0, "River Bed", KZ_VALUES(kRow157), "", 0, 0, 9.32f, nullptr, "DNB"},  // 157
    {0, 0, "Night Swim", KZ_VALUES(kRow158), "", 0, 0, 7.91f, nullptr, "DNB"},  // 158
    {0, 0, "Moss Bass", KZ_VALUES(kRow159), "", 0, 0, 6.93f, nullptr, "DNB"},  // 159
    {0, 1, "Roller 174", KZ_VALUES(kRow160), "0! . 0 0 . 0 0! . 0 . 0 0 . 0 0 .", 0, 0, 4.83f, nullptr, "DNB"},  // 160
    {0, 1, "Two Step Reese", KZ_VALUES(kRow161), "0! . . . . . . 0 . . 0! . . . . .", 0, 0, 5.49f, nullptr, "DNB"},  // 161
    {0, 1, "Neuro Roller", KZ_VALUES(kRow162), "0! 0 . 0 0! . 0 0 . 0! 0 . 3 0 . 0", 0, 35, 2.19f, nullptr, "DNB"},  // 162
    {0, 1, "Tunnel Roll", KZ_VALUES(kRow163), "0! 0 . 0 0 . 0 0 0! 0 . 0 0 . -2 0", 0, 0, 3.48f, nullptr, "DNB"},  // 163
    {0, 1, "Grime Steps", KZ_VALUES(kRow164), "0! . . 0 . . 0! . 12 . . 0 . . 10 .", 0, 0, 3.88f, nullptr, "DNB"},  // 164
    {0, 1, "Halftime Crawl", KZ_VALUES(kRow165), "0! . . . . . 0 . 0! . . . 3 . 0 .", 0, 0, 2.09f, nullptr, "DNB"},  // 165
    {0, 1, "Liquid Roll", KZ_VALUES(kRow166), "0! . 0 . . 0 . 0 0! . 0 . . 5 . 3", 0, 0, 0.41f, nullptr, "DNB"},  // 166
    {0, 1, "Bass Chase", KZ_VALUES(kRow167), "0! 0 12 0 0! 0 10 0 0! 0 7 0 0! 0 5 3", 0, 0, 2.59f, nullptr, "DNB"},  // 167
    {0, 1, "Jump Up Bounce", KZ_VALUES(kRow168), "0! . 0 . 12! . 0 . 0! . 0 . 10! . 7 .", 0, 0, 2.77f, nullptr, "DNB"},  // 168
    {0, 1, "Snarl Steps", KZ_VALUES(kRow169), "0! . 0 . 0! 0 . 0 0! . 0 . 5! . 3 0", 0, 38, 2.86f, nullptr, "DNB"},  // 169
    {0, 1, "Night Roller", KZ_VALUES(kRow170), "0! . 0 0 . 0 . 0 0! . 0 0 . 0 . 0", 0, 0, 4.29f, nullptr, "DNB"},  // 170
    {0, 1, "Rain Roller", KZ_VALUES(kRow171), "0 0 . 0 0 . 0 0 . 0 0 . 0 0 . 0", 0, 0, 0.68f, nullptr, "DNB"},  // 171
    {0, 1, "Reese Runner", KZ_VALUES(kRow172), "0! 0 0 0 0! 0 0 0 -2! 0 0 0 3! 0 0 0", 0, 0, 3.31f, nullptr, "DNB"},  // 172
    {0, 1, "Gear Shift", KZ_VALUES(kRow173), "0! . 0 0 3! . 3 3 5! . 5 5 7! . 7 .", 0, 35, 1.46f, nullptr, "DNB"},  // 173
    {0, 1, "Wobble Walk", KZ_VALUES(kRow174), "0! . 0 . -2! . -2 . -4! . -4 . -5! . 0 .", 0, 0, 2.50f, nullptr, "DNB"},  // 174
    {0, 1, "Stutter Sub", KZ_VALUES(kRow175), "0! 0 0 0 . . . . 0! . . . 0 0 . .", 0, 0, -0.29f, nullptr, "DNB"},  // 175
    {0, 1, "Late Rollers", KZ_VALUES(kRow176), "0! . 0 . 0 0 . 0 0! . 0 . 0 . 3 .", 0, 0, 4.48f, nullptr, "DNB"},  // 176
    {0, 1, "Talking Steps", KZ_VALUES(kRow177), "0! . 0 0 . 0! . 0 0 . 0! . 0 0 . 0", 0, 37, 4.35f, nullptr, "DNB"},  // 177
    {0, 1, "Foghorn Riddim", KZ_VALUES(kRow178), "0! . . 0! . . 0! . . . 0! . 0! . . .", 0, 40, 5.79f, nullptr, "DNB"},  // 178
    {0, 1, "Deep Patrol", KZ_VALUES(kRow179), "0! . . 0 . . . . 0! . . 0 . 3 . .", 0, 0, 2.21f, nullptr, "DNB"},  // 179
    {1, 0, "Polysynth Brass", KZ_VALUES(kRow180), "", 0, 0, 4.12f, nullptr, nullptr},  // 180
    {1, 0, "Rave Stab", KZ_VALUES(kRow181), "", 0, 0, 6.96f, nullptr, nullptr},  // 181
    {1, 0, "Hoover Classic", KZ_VALUES(kRow182), "", 0, 0, -0.86f, nullptr, nullptr},  // 182
    {1, 0, "Filter House Chord", KZ_VALUES(kRow183), "", 0, 0, 2.46f, nullptr, nullptr},  // 183
    {1, 0, "Swirl Keys", KZ_VALUES(kRow184), "", 0, 16, 6.41f, nullptr, nullptr},  // 184
    {1, 0, "Club Organ", KZ_VALUES(kRow185), "", 16, 0, -1.15f, nullptr, nullptr},  // 185
    {1, 0, "Electro Comp", KZ_VALUES(kRow186), "", 0, 0, 3.95f, nullptr, nullptr},  // 186
    {1, 0, "French Touch", KZ_VALUES(kRow187), "", 0, 0, 6.57f, "XDPCER", nullptr},  // 187
    {1, 0, "Hyper Saw Chord", KZ_VALUES(kRow188), "", 0, 0, 2.61f, nullptr, nullptr},  // 188
    {1, 0, "Vowel Machine", KZ_VALUES(kRow189), "", 2, 0, 5.42f, nullptr, nullptr},  // 189
    {1, 0, "Muted Brass Morph", KZ_VALUES(kRow190), "", 0, 4, 6.82f, nullptr, nullptr},  // 190
    {1, 0, "Vintage Strings", KZ_VALUES(kRow191), "", 0, 0, 2.26f, nullptr, nullptr},  // 191
    {1, 0, "Soft Brass", KZ_VALUES(kRow192), "", 5, 0, 5.19f, nullptr, nullptr},  // 192
    {1, 0, "Jump Brass", KZ_VALUES(kRow193), "", 0, 33, 9.27f, nullptr, nullptr},  // 193
    {1, 0, "Stab 91", KZ_VALUES(kRow194), "", 0, 0, 6.44f, nullptr, nullptr},  // 194
    {1, 0, "Minor Memory", KZ_VALUES(kRow195), "", 0, 16, 3.44f, nullptr, nullptr},  // 195
    {1, 0, "Detroit Chord", KZ_VALUES(kRow196), "", 0, 0, 2.44f, nullptr, nullptr},  // 196
    {1, 0, "Dub Chord", KZ_VALUES(kRow197), "", 0, 0, 2.36f, nullptr, nullptr},  // 197
    {1, 0, "Glass Keys", KZ_VALUES(kRow198), "", 4, 23, 3.49f, nullptr, nullptr},  // 198
    {1, 0, "Digital Piano", KZ_VALUES(kRow199), "", 8, 16, 6.70f, nullptr, nullptr},  // 199
    {1, 0, "Warm Electric", KZ_VALUES(kRow200), "", 8, 16, 5.98f, nullptr, nullptr},  // 200
    {1, 0, "Clav Bite", KZ_VALUES(kRow201), "", 0, 18, 5.14f, nullptr, nullptr},  // 201
    {1, 0, "Gospel Drawbar", KZ_VALUES(kRow202), "", 16, 0, -1.67f, nullptr, nullptr},  // 202
    {1, 0, "Percussive Organ", KZ_VALUES(kRow203), "", 16, 0, 3.07f, nullptr, nullptr},  // 203
    {1, 0, "Retro Arcade", KZ_VALUES(kRow204), "", 0, 0, 7.11f, nullptr, nullptr},  // 204
    {1, 0, "Plastic Comp", KZ_VALUES(kRow205), "", 0, 0, 3.73f, nullptr, nullptr},  // 205
    {1, 0, "Nu Disco Wah", KZ_VALUES(kRow206), "", 0, 0, 3.47f, nullptr, nullptr},  // 206
    {1, 0, "Hyper Pop Wall", KZ_VALUES(kRow207), "", 0, 0, -1.21f, nullptr, nullptr},  // 207
    {1, 0, "Future Chord", KZ_VALUES(kRow208), "", 0, 0, 2.12f, nullptr, nullptr},  // 208
    {1, 0, "Festival Stack", KZ_VALUES(kRow209), "", 0, 0, 1.43f, nullptr, nullptr},  // 209
    {1, 0, "Robot Choir", KZ_VALUES(kRow210), "", 15, 0, 4.39f, nullptr, nullptr},  // 210
    {1, 0, "Bowed Machine", KZ_VALUES(kRow211), "", 0, 8, 5.02f, nullptr, nullptr},  // 211
    {1, 0, "Pipe Chamber", KZ_VALUES(kRow212), "", 11, 0, -2.07f, nullptr, nullptr},  // 212
    {1, 0, "Reed Section", KZ_VALUES(kRow213), "", 0, 31, 8.51f, nullptr, nullptr},  // 213
    {1, 0, "Metal Comb", KZ_VALUES(kRow214), "", 10, 0, 7.89f, nullptr, nullptr},  // 214
    {1, 0, "Lo-Fi Chord", KZ_VALUES(kRow215), "", 8, 42, 3.41f, nullptr, nullptr},  // 215
    {1, 0, "Fifth Stack", KZ_VALUES(kRow216), "", 0, 0, 5.63f, nullptr, nullptr},  // 216
    {1, 0, "Afro Chord", KZ_VALUES(kRow217), "", 0, 13, 2.17f, nullptr, nullptr},  // 217
    {1, 0, "Sweep Riser", KZ_VALUES(kRow218), "", 0, 0, 2.57f, nullptr, nullptr},  // 218
    {1, 0, "Sync Comp", KZ_VALUES(kRow219), "", 0, 0, 3.30f, nullptr, nullptr},  // 219
    {1, 0, "One Finger Rave", KZ_VALUES(kRow220), "", 0, 0, 5.50f, nullptr, nullptr},  // 220
    {1, 0, "Major Skyline", KZ_VALUES(kRow221), "", 0, 0, 1.60f, nullptr, nullptr},  // 221
    {1, 0, "Neo Soul Seven", KZ_VALUES(kRow222), "", 8, 16, 6.62f, nullptr, nullptr},  // 222
    {1, 0, "Triple Brass", KZ_VALUES(kRow223), "", 0, 33, 5.75f, nullptr, nullptr},  // 223
    {1, 0, "Wide Wide Comp", KZ_VALUES(kRow224), "", 0, 0, 4.03f, nullptr, nullptr},  // 224
    {1, 0, "Suspended Stab", KZ_VALUES(kRow225), "", 0, 0, 6.09f, nullptr, nullptr},  // 225
    {1, 0, "Reverb Crusher", KZ_VALUES(kRow226), "", 0, 0, 5.85f, "RDPCEQX", nullptr},  // 226
    {1, 0, "Organ Cathedral", KZ_VALUES(kRow227), "", 11, 7, -0.31f, nullptr, nullptr},  // 227
    {1, 0, "Phase Locked Keys", KZ_VALUES(kRow228), "", 0, 16, 3.31f, nullptr, nullptr},  // 228
    {1, 0, "Stacked Vowels", KZ_VALUES(kRow229), "", 2, 0, 3.41f, nullptr, nullptr},  // 229
    {1, 0, "Power Grid", KZ_VALUES(kRow230), "", 0, 0, 4.96f, nullptr, nullptr},  // 230
    {1, 0, "Reed Organ Body", KZ_VALUES(kRow231), "", 7, 6, 1.10f, nullptr, nullptr},  // 231
    {1, 0, "Glass Harp", KZ_VALUES(kRow232), "", 12, 9, 1.14f, nullptr, nullptr},  // 232
    {1, 0, "Bronze Hybrid", KZ_VALUES(kRow233), "", 0, 22, 4.14f, nullptr, nullptr},  // 233
    {1, 0, "String Body Saw", KZ_VALUES(kRow234), "", 0, 29, 4.11f, nullptr, nullptr},  // 234
    {1, 0, "Breathing Machine", KZ_VALUES(kRow235), "", 2, 0, 9.09f, nullptr, nullptr},  // 235
    {1, 0, "Arctic Supersaw", KZ_VALUES(kRow236), "", 0, 0, 2.15f, nullptr, nullptr},  // 236
    {1, 0, "Velvet Stack", KZ_VALUES(kRow237), "", 0, 0, 1.55f, nullptr, nullptr},  // 237
    {1, 0, "Neon Boulevard", KZ_VALUES(kRow238), "", 0, 0, 4.27f, nullptr, nullptr},  // 238
    {1, 0, "Golden Hour Chord", KZ_VALUES(kRow239), "", 0, 0, 3.13f, nullptr, nullptr},  // 239
    {1, 0, "Harbor Lights", KZ_VALUES(kRow240), "", 0, 16, 4.47f, nullptr, nullptr},  // 240
    {1, 0, "Titanium Wall", KZ_VALUES(kRow241), "", 0, 0, -2.55f, nullptr, nullptr},  // 241
    {1, 0, "Soft Focus Saws", KZ_VALUES(kRow242), "", 0, 0, 2.75f, nullptr, nullptr},  // 242
    {1, 0, "Brass Parade", KZ_VALUES(kRow243), "", 0, 33, 6.31f, nullptr, nullptr},  // 243
    {1, 0, "Glass Skyline", KZ_VALUES(kRow244), "", 4, 0, 1.56f, nullptr, nullptr},  // 244
    {1, 0, "Paper Planes", KZ_VALUES(kRow245), "", 0, 0, 6.01f, nullptr, nullptr},  // 245
    {1, 0, "Midnight Stabs", KZ_VALUES(kRow246), "", 0, 0, 6.99f, nullptr, nullptr},  // 246
    {1, 0, "Cathedral of Saws", KZ_VALUES(kRow247), "", 0, 0, 1.89f, nullptr, nullptr},  // 247
    {1, 0, "Electric Aurora", KZ_VALUES(kRow248), "", 0, 0, 3.66f, nullptr, nullptr},  // 248
    {1, 0, "Heavy Velvet Fifths", KZ_VALUES(kRow249), "", 0, 0, 1.31f, nullptr, nullptr},  // 249
    {1, 0, "Crystal Comp", KZ_VALUES(kRow250), "", 4, 0, 5.95f, nullptr, nullptr},  // 250
    {1, 0, "Ocean Drive", KZ_VALUES(kRow251), "", 0, 0, 2.93f, nullptr, nullptr},  // 251
    {1, 1, "Chord Gate", KZ_VALUES(kRow252), "0! . 0 . 0! 0 . 0 0! . 0 . 0! 0 . 0", 0, 0, -0.35f, nullptr, nullptr},  // 252
    {1, 1, "Piano House Rhythm", KZ_VALUES(kRow253), ". . 0! . . 0 . 0! . . 0! . . 0 . 0", 8, 16, 7.21f, nullptr, nullptr},  // 253
    {1, 1, "Rave Pattern", KZ_VALUES(kRow254), "0! . . 0! . . 0! . . . 0! . 0! . . .", 0, 0, 6.24f, nullptr, nullptr},  // 254
    {1, 1, "Detroit Parallel", KZ_VALUES(kRow255), "0! . 0 . 5! . 5 . 3! . 3 . 7! . 5 .", 0, 0, 0.76f, nullptr, nullptr},  // 255
    {1, 1, "Minimal Blips", KZ_VALUES(kRow256), "0! . . 0 . . 0 . . 0! . . 0 . . .", 0, 0, 4.46f, nullptr, nullptr},  // 256
    {1, 1, "Trance Organ Run", KZ_VALUES(kRow257), "0! 0 0 0 0! 0 0 0 0! 0 0 0 0! 0 12 0", 16, 0, 0.91f, nullptr, nullptr},  // 257
    {1, 1, "Gong Stabs", KZ_VALUES(kRow258), "0! . . . 0 . . . 0! . . 0 . . . .", 0, 10, 6.09f, nullptr, nullptr},  // 258
    {1, 1, "Disco Chops", KZ_VALUES(kRow259), ". 0! . 0 . 0! . 0 . 0! . 0 . 0! 0 0", 0, 0, 0.32f, nullptr, nullptr},  // 259
    {1, 1, "Future Bounce", KZ_VALUES(kRow260), "0! . 0 0 . 0! . 0 0! . 0 0 . 0! 0 .", 0, 0, 5.09f, nullptr, nullptr},  // 260
    {1, 1, "Organ Shuffle", KZ_VALUES(kRow261), "0! . 0 . 0! . 0 0 . 0 0! . 0 . 0 .", 16, 0, 1.96f, nullptr, nullptr},  // 261
    {1, 1, "Dub Echoes", KZ_VALUES(kRow262), "0! . . . . . 0 . . . 0! . . . . .", 0, 0, 2.70f, nullptr, nullptr},  // 262
    {1, 1, "Stab Pattern Two", KZ_VALUES(kRow263), "0! . . 0! . . 0 . 0! . . 0! . . 0 .", 0, 0, 6.44f, nullptr, nullptr},  // 263
    {1, 1, "Robot Talk", KZ_VALUES(kRow264), "0! 0 . 0 0! . 0 0 . 0! 0 . 0 . 0! 0", 2, 0, 11.29f, nullptr, nullptr},  // 264
    {1, 1, "Arcade Run", KZ_VALUES(kRow265), "0 3 7 12 0 3 7 12 0 5 9 12 0 5 9 12", 0, 0, -0.44f, nullptr, nullptr},  // 265
    {1, 1, "Trance Comp", KZ_VALUES(kRow266), ". . 0! . . . 0! . . . 0! . . . 0! 0", 0, 0, 1.20f, nullptr, nullptr},  // 266
    {1, 1, "Strings Pulse", KZ_VALUES(kRow267), "0! 0 0 0 0! 0 0 0", 0, 28, 5.76f, nullptr, nullptr},  // 267
    {1, 1, "Afro Call", KZ_VALUES(kRow268), "0! . 0 . . 0! . 0 . . 0! . 0 . 5 .", 0, 13, 4.27f, nullptr, nullptr},  // 268
    {1, 1, "Broken Keys", KZ_VALUES(kRow269), "0! . . 0 . 0! . . 0 . . 0! . 0 . .", 0, 16, 6.30f, nullptr, nullptr},  // 269
    {1, 1, "Gong Garden", KZ_VALUES(kRow270), "0! . 0 . 5 . 0 . 7! . 5 . 0 . . .", 0, 10, 5.67f, nullptr, nullptr},  // 270
    {1, 1, "Hyper Chop", KZ_VALUES(kRow271), "0! 0 0 0 . 0! 0 0 . 0 0! 0 . 0 0 0!", 0, 0, 4.04f, nullptr, nullptr},  // 271
    {1, 1, "Chord Machine", KZ_VALUES(kRow272), "0! 0 . 0 0! 0 . 0 3! 3 . 3 5! 5 . 5", 0, 0, -0.42f, nullptr, nullptr},  // 272
    {1, 1, "Five Against Four", KZ_VALUES(kRow273), "0! . 0 0 .", 0, 0, 0.11f, nullptr, nullptr},  // 273
    {1, 1, "Parallel Majors", KZ_VALUES(kRow274), "0! . 0 . 2! . 2 . 4! . 4 . 5! . 7 .", 0, 0, 0.89f, nullptr, nullptr},  // 274
    {1, 1, "House Minor Seven", KZ_VALUES(kRow275), ". . 0! . . 0 . . 0! . . 0 . 0 . .", 0, 0, 1.01f, nullptr, nullptr},  // 275
    {1, 1, "Laser Choir Steps", KZ_VALUES(kRow276), "0! . 0 0 . 0! 0 . 0 0! . 0 . 0 0! .", 15, 0, 10.26f, nullptr, nullptr},  // 276
    {1, 1, "Gamelan Steps", KZ_VALUES(kRow277), "0 2 5 7 9 7 5 2 0 2 5 7 12 7 5 2", 0, 21, 1.94f, nullptr, nullptr},  // 277
    {1, 1, "Kalimba Motor", KZ_VALUES(kRow278), "0! 0 . 0 0 . 0! 0 . 0 0 . 0 0! . 0", 0, 11, 3.88f, nullptr, nullptr},  // 278
    {1, 1, "Bowed Pulse", KZ_VALUES(kRow279), "0! 0 0 0 0! 0 0 0 0! 0 0 0 0! 0 0 0", 0, 8, 5.44f, nullptr, nullptr},  // 279
    {1, 1, "Supersaw Gallop", KZ_VALUES(kRow280), "0! . 0 0 0! . 0 0 0! . 0 0 0! . 0 0", 0, 0, 4.88f, nullptr, nullptr},  // 280
    {1, 1, "Pulse of the City", KZ_VALUES(kRow281), "0! 0 0 0 0! 0 0 0", 0, 0, -1.62f, nullptr, nullptr},  // 281
    {1, 1, "Rising Tide Chords", KZ_VALUES(kRow282), "0! 0 0 0 2! 2 2 2 3! 3 3 3 5! 5 7 7", 0, 0, -1.98f, nullptr, nullptr},  // 282
    {1, 1, "Neon Stutter", KZ_VALUES(kRow283), "0! 0 0 0 . . 0! . 0! 0 0 0 . . 0 .", 0, 0, 4.39f, nullptr, nullptr},  // 283
    {2, 0, "Stadium Lead", KZ_VALUES(kRow284), "", 0, 0, 3.47f, nullptr, nullptr},  // 284
    {2, 0, "Future Rave", KZ_VALUES(kRow285), "", 0, 0, 1.23f, nullptr, nullptr},  // 285
    {2, 0, "Hard Screech", KZ_VALUES(kRow286), "", 0, 0, 2.37f, nullptr, nullptr},  // 286
    {2, 0, "Euro Anthem", KZ_VALUES(kRow287), "", 0, 0, 3.36f, nullptr, nullptr},  // 287
    {2, 0, "Whistle Glide", KZ_VALUES(kRow288), "", 0, 0, 0.41f, nullptr, nullptr},  // 288
    {2, 0, "Square Hero", KZ_VALUES(kRow289), "", 0, 0, 4.29f, nullptr, nullptr},  // 289
    {2, 0, "Big Room Saw", KZ_VALUES(kRow290), "", 0, 0, 3.50f, nullptr, nullptr},  // 290
    {2, 0, "Sync Style", KZ_VALUES(kRow291), "", 0, 0, -2.11f, nullptr, nullptr},  // 291
    {2, 0, "Afterhours Solo", KZ_VALUES(kRow292), "", 0, 0, 6.34f, nullptr, nullptr},  // 292
    {2, 0, "Happy Hardcore", KZ_VALUES(kRow293), "", 0, 0, 3.45f, nullptr, nullptr},  // 293
    {2, 0, "Hand Wah Lead", KZ_VALUES(kRow294), "", 15, 3, 6.71f, nullptr, nullptr},  // 294
    {2, 0, "Clean Super", KZ_VALUES(kRow295), "", 0, 0, 3.79f, nullptr, nullptr},  // 295
    {2, 0, "Classic Trance", KZ_VALUES(kRow296), "", 0, 0, 3.55f, nullptr, nullptr},  // 296
    {2, 0, "Hands Up", KZ_VALUES(kRow297), "", 0, 0, 3.47f, nullptr, nullptr},  // 297
    {2, 0, "Progressive Saw", KZ_VALUES(kRow298), "", 0, 0, 3.56f, nullptr, nullptr},  // 298
    {2, 0, "Mainstage Mono", KZ_VALUES(kRow299), "", 0, 0, 4.59f, nullptr, nullptr},  // 299
    {2, 0, "Distorted Anthem", KZ_VALUES(kRow300), "", 0, 0, -2.26f, nullptr, nullptr},  // 300
    {2, 0, "Portamento Hero", KZ_VALUES(kRow301), "", 0, 0, 3.42f, nullptr, nullptr},  // 301
    {2, 0, "Theremin", KZ_VALUES(kRow302), "", 0, 0, 0.64f, nullptr, nullptr},  // 302
    {2, 0, "G Whistle", KZ_VALUES(kRow303), "", 0, 0, 0.19f, nullptr, nullptr},  // 303
    {2, 0, "Flute Lead", KZ_VALUES(kRow304), "", 6, 30, 8.70f, "", nullptr},  // 304
    {2, 0, "Nasal Pulse", KZ_VALUES(kRow305), "", 0, 0, 6.61f, nullptr, nullptr},  // 305
    {2, 0, "PWM Lead", KZ_VALUES(kRow306), "", 0, 0, 6.31f, nullptr, nullptr},  // 306
    {2, 0, "Ladder Solo", KZ_VALUES(kRow307), "", 0, 0, 11.28f, nullptr, nullptr},  // 307
    {2, 0, "Velvet Solo", KZ_VALUES(kRow308), "", 0, 0, 10.78f, nullptr, nullptr},  // 308
    {2, 0, "Sync Scream", KZ_VALUES(kRow309), "", 0, 0, -2.53f, nullptr, nullptr},  // 309
    {2, 0, "Vocal Lead", KZ_VALUES(kRow310), "", 15, 6, 9.52f, nullptr, nullptr},  // 310
    {2, 0, "Talk Box", KZ_VALUES(kRow311), "", 15, 37, 9.10f, nullptr, nullptr},  // 311
    {2, 0, "Laser Edge", KZ_VALUES(kRow312), "", 0, 0, 2.09f, nullptr, nullptr},  // 312
    {2, 0, "Raw Style", KZ_VALUES(kRow313), "", 0, 0, -0.10f, nullptr, nullptr},  // 313
    {2, 0, "Bitter Square", KZ_VALUES(kRow314), "", 0, 0, -2.29f, nullptr, nullptr},  // 314
    {2, 0, "Octave Lead", KZ_VALUES(kRow315), "", 0, 0, 3.45f, nullptr, nullptr},  // 315
    {2, 0, "Fifth Lead", KZ_VALUES(kRow316), "", 0, 0, 3.65f, nullptr, nullptr},  // 316
    {2, 0, "Glass Lead", KZ_VALUES(kRow317), "", 12, 9, 7.76f, nullptr, nullptr},  // 317
    {2, 0, "Bell Lead", KZ_VALUES(kRow318), "", 8, 20, 9.64f, nullptr, nullptr},  // 318
    {2, 0, "Sad Saw", KZ_VALUES(kRow319), "", 0, 0, 10.63f, nullptr, nullptr},  // 319
    {2, 0, "Phase Runner", KZ_VALUES(kRow320), "", 0, 0, 5.15f, nullptr, nullptr},  // 320
    {2, 0, "Tape Lead", KZ_VALUES(kRow321), "", 0, 41, 12.00f, nullptr, nullptr},  // 321
    {2, 0, "Thin Cutter", KZ_VALUES(kRow322), "", 0, 0, 7.72f, nullptr, nullptr},  // 322
    {2, 0, "Night Solo", KZ_VALUES(kRow323), "", 0, 0, 11.30f, nullptr, nullptr},  // 323
    {2, 0, "Colossus", KZ_VALUES(kRow324), "", 0, 0, 3.62f, nullptr, nullptr},  // 324
    {2, 0, "Three Headed Saw", KZ_VALUES(kRow325), "", 0, 0, 2.59f, nullptr, nullptr},  // 325
    {2, 0, "Left Right Hero", KZ_VALUES(kRow326), "", 0, 0, 4.55f, nullptr, nullptr},  // 326
    {2, 0, "Solid Gold", KZ_VALUES(kRow327), "", 0, 33, 8.04f, nullptr, nullptr},  // 327
    {2, 0, "Minor Mode Lead", KZ_VALUES(kRow328), "", 0, 0, 10.93f, nullptr, nullptr},  // 328
    {2, 0, "Swarm", KZ_VALUES(kRow329), "", 0, 0, 4.06f, nullptr, nullptr},  // 329
    {2, 0, "Squeezed Screech", KZ_VALUES(kRow330), "", 0, 0, 5.65f, nullptr, nullptr},  // 330
    {2, 0, "Silk Triangle", KZ_VALUES(kRow331), "", 0, 0, 5.24f, nullptr, nullptr},  // 331
    {2, 0, "Octave Cannon", KZ_VALUES(kRow332), "", 0, 0, 0.33f, nullptr, nullptr},  // 332
    {2, 0, "Stereo Whistle", KZ_VALUES(kRow333), "", 0, 0, 2.08f, nullptr, nullptr},  // 333
    {2, 0, "Echo Into Fire", KZ_VALUES(kRow334), "", 0, 0, 3.94f, "ERDPCX", nullptr},  // 334
    {2, 0, "Solo Harmonica", KZ_VALUES(kRow335), "", 1, 6, 5.91f, nullptr, nullptr},  // 335
    {2, 0, "Muted Horn Solo", KZ_VALUES(kRow336), "", 0, 4, 8.41f, nullptr, nullptr},  // 336
    {2, 0, "Tenor Breath", KZ_VALUES(kRow337), "", 0, 6, 12.00f, nullptr, nullptr},  // 337
    {2, 0, "Flex Lead", KZ_VALUES(kRow338), "", 0, 0, 6.42f, nullptr, nullptr},  // 338
    {2, 0, "Bowed Lead", KZ_VALUES(kRow339), "", 0, 28, 7.34f, nullptr, nullptr},  // 339
    {2, 1, "Uplift Arp", KZ_VALUES(kRow340), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 5.68f, nullptr, nullptr},  // 340
    {2, 1, "Euro Riff", KZ_VALUES(kRow341), "0! . 12 . 0 . 10 . 0! . 7 . 5 . 7 .", 0, 0, 6.78f, nullptr, nullptr},  // 341
    {2, 1, "Hard Runner", KZ_VALUES(kRow342), "0! 0 12 0 0! 0 10 0 0! 0 7 0 0! 12 10 7", 0, 0, 0.42f, nullptr, nullptr},  // 342
    {2, 1, "Peak Time Pulse", KZ_VALUES(kRow343), "0! 0 . 0 0! 0 . 0 3! 3 . 3 5! 5 . 5", 0, 0, 6.14f, nullptr, nullptr},  // 343
    {2, 1, "Glide Hook", KZ_VALUES(kRow344), "0! 0~ 7 . 5 . 3~ 0 . 0! 12~ 10 . 7 . .", 0, 0, 5.65f, nullptr, nullptr},  // 344
    {2, 1, "Chip Champion", KZ_VALUES(kRow345), "0 12 7 12 0 12 7 12 3 15 10 15 5 17 12 17", 0, 0, 5.88f, nullptr, nullptr},  // 345
    {2, 1, "Siren Hook", KZ_VALUES(kRow346), "0! . 12! . 0 . 12 . 0! . 12! . 10 . 7 .", 0, 0, 6.42f, nullptr, nullptr},  // 346
    {2, 1, "Uplift Two", KZ_VALUES(kRow347), "0! 0 7 0 12! 0 7 0 3! 3 10 3 5! 5 12 5", 0, 0, 5.84f, nullptr, nullptr},  // 347
    {2, 1, "Acid Lead", KZ_VALUES(kRow348), "0! 0 12~ 0 3 0! 0 10 0 0! 7~ 5 0 . 12! 0", 0, 0, 5.33f, nullptr, nullptr},  // 348
    {2, 1, "Hard Melody", KZ_VALUES(kRow349), "0! . 0 3 . 5 . 7 0! . 0 3 . 5 . 3", 0, 0, 2.81f, nullptr, nullptr},  // 349
    {2, 1, "Pulse Runner", KZ_VALUES(kRow350), "0! 0 0 0 0! 0 0 0 0! 0 0 0 0! 0 3 5", 0, 0, 5.86f, nullptr, nullptr},  // 350
    {2, 1, "Festival Riff", KZ_VALUES(kRow351), "0! . . 0 . . 0! . 5 . . 3 . . 0 .", 0, 0, 7.46f, nullptr, nullptr},  // 351
    {2, 1, "Melancholy Run", KZ_VALUES(kRow352), "12 10 7 5 3 2 0 . 12 10 7 5 3 5 7 .", 0, 0, 6.14f, nullptr, nullptr},  // 352
    {2, 1, "Octave Jumper", KZ_VALUES(kRow353), "0! 12 0 12 0! 12 0 12 0! 12 0 12 0! 12 24 12", 0, 0, 5.59f, nullptr, nullptr},  // 353
    {2, 1, "Siren Alarm", KZ_VALUES(kRow354), "0! 0 7! 7 0! 0 7! 7 0! 0 7! 7 0! 0 7! 7", 0, 0, 5.27f, nullptr, nullptr},  // 354
    {2, 1, "Glass Melody", KZ_VALUES(kRow355), "0 3 7 10 12 10 7 3 0 3 7 12 15 12 7 3", 8, 20, 10.67f, nullptr, nullptr},  // 355
    {2, 1, "Rave Riff", KZ_VALUES(kRow356), "0! . 0 . 12! . 0 . 10! . 0 . 7! . 5 .", 0, 0, 6.83f, nullptr, nullptr},  // 356
    {2, 1, "Wah Phrase", KZ_VALUES(kRow357), "0! . 0 3 . 5 . 3 0! . 7 . 5 3 0 .", 15, 3, 9.58f, nullptr, nullptr},  // 357
    {2, 1, "Space Glider", KZ_VALUES(kRow358), "0! . 7~ 7 . 12! . 10~ 10 . 7 . 5! . 3 .", 0, 0, 5.89f, nullptr, nullptr},  // 358
    {2, 1, "Triplet Anthem", KZ_VALUES(kRow359), "0! 0 7 0! 0 12 0! 0 10 0! 7 5", 0, 0, 5.29f, nullptr, nullptr},  // 359
    {2, 1, "Mainroom Sevens", KZ_VALUES(kRow360), "0! . 7 . 12! . 10", 0, 0, 6.82f, nullptr, nullptr},  // 360
    {2, 1, "Chord Runner", KZ_VALUES(kRow361), "0 3 7 12 0 3 7 12 0 5 8 12 0 5 8 12", 0, 0, 6.02f, nullptr, nullptr},  // 361
    {2, 1, "Nine Lives", KZ_VALUES(kRow362), "0! . 3 5 . 7! . 5 3", 0, 0, 6.85f, nullptr, nullptr},  // 362
    {2, 1, "Hyper Triplets", KZ_VALUES(kRow363), "0! 0 12 0! 0 12 3! 3 15 5! 5 17", 0, 0, 5.22f, nullptr, nullptr},  // 363
    {2, 1, "Gliding Giant", KZ_VALUES(kRow364), "0! 0~ 12 . 10 . 7~ 5 . 0! 3~ 5 . 7 . .", 0, 0, 5.71f, nullptr, nullptr},  // 364
    {2, 1, "Zither Riff", KZ_VALUES(kRow365), "0! . 3 5 7 . 5 3 0! . 3 5 10 . 7 5", 1, 12, 8.97f, nullptr, nullptr},  // 365
    {2, 1, "Horn Call", KZ_VALUES(kRow366), "0! 0 7 . 12! . 7 . 12! 12 7 . 5 . 0 .", 0, 32, 7.53f, nullptr, nullptr},  // 366
    {2, 1, "Music Box Hook", KZ_VALUES(kRow367), "0 7 12 7 0 7 12 7 3 10 15 10 5 12 17 12", 8, 21, 10.98f, nullptr, nullptr},  // 367
    {3, 0, "Summer 1984", KZ_VALUES(kRow368), "", 0, 0, 0.13f, "", nullptr},  // 368
    {3, 0, "Hollow PWM Strings", KZ_VALUES(kRow369), "", 0, 28, 1.03f, "", nullptr},  // 369
    {3, 0, "Glass Horizon", KZ_VALUES(kRow370), "", 4, 9, 6.03f, "", nullptr},  // 370
    {3, 0, "Sunrise Trance", KZ_VALUES(kRow371), "", 0, 0, 0.63f, "", nullptr},  // 371
    {3, 0, "Deep House Haze", KZ_VALUES(kRow372), "", 0, 0, 0.33f, "", nullptr},  // 372
    {3, 0, "Choir Circuit", KZ_VALUES(kRow373), "", 15, 0, 1.68f, "", nullptr},  // 373
    {3, 0, "Dark Drone", KZ_VALUES(kRow374), "", 0, 1, 6.76f, "", nullptr},  // 374
    {3, 0, "Melodic Techno Veil", KZ_VALUES(kRow375), "", 0, 0, 3.31f, "", nullptr},  // 375
    {3, 0, "Frozen Lake", KZ_VALUES(kRow376), "", 4, 9, 5.72f, "", nullptr},  // 376
    {3, 0, "Warm Analogue", KZ_VALUES(kRow377), "", 0, 0, 0.26f, "", nullptr},  // 377
    {3, 0, "Wine Glass Morph", KZ_VALUES(kRow378), "", 12, 9, 4.28f, "", nullptr},  // 378
    {3, 0, "Wide Analogue", KZ_VALUES(kRow379), "", 0, 0, 0.91f, "", nullptr},  // 379
    {3, 0, "Dusk", KZ_VALUES(kRow380), "", 0, 0, 0.32f, "", nullptr},  // 380
    {3, 0, "Bright Sky", KZ_VALUES(kRow381), "", 0, 0, 0.43f, "", nullptr},  // 381
    {3, 0, "Trance Wash", KZ_VALUES(kRow382), "", 0, 0, 0.00f, "", nullptr},  // 382
    {3, 0, "String Machine", KZ_VALUES(kRow383), "", 0, 0, -0.66f, "", nullptr},  // 383
    {3, 0, "Slow Strings", KZ_VALUES(kRow384), "", 0, 28, 3.96f, "", nullptr},  // 384
    {3, 0, "Cathedral", KZ_VALUES(kRow385), "", 11, 7, 0.06f, "", nullptr},  // 385
    {3, 0, "Gong Cloud", KZ_VALUES(kRow386), "", 0, 10, 4.36f, "", nullptr},  // 386
    {3, 0, "Drone Breath", KZ_VALUES(kRow387), "", 0, 6, 10.42f, "", nullptr},  // 387
    {3, 0, "Reed Air", KZ_VALUES(kRow388), "", 7, 6, 0.53f, "", nullptr},  // 388
    {3, 0, "Human Pad", KZ_VALUES(kRow389), "", 2, 0, 1.26f, "", nullptr},  // 389
    {3, 0, "Male Choir", KZ_VALUES(kRow390), "", 15, 0, 2.47f, "", nullptr},  // 390
    {3, 0, "Angel Choir", KZ_VALUES(kRow391), "", 15, 0, 5.81f, "", nullptr},  // 391
    {3, 0, "Digital Frost", KZ_VALUES(kRow392), "", 4, 9, 5.48f, "", nullptr},  // 392
    {3, 0, "Crystal", KZ_VALUES(kRow393), "", 12, 9, 2.94f, "", nullptr},  // 393
    {3, 0, "Submerged", KZ_VALUES(kRow394), "", 0, 1, 6.98f, "", nullptr},  // 394
    {3, 0, "Sweeping Phase", KZ_VALUES(kRow395), "", 0, 0, 3.76f, "", nullptr},  // 395
    {3, 0, "Resonant Drift", KZ_VALUES(kRow396), "", 0, 0, 1.59f, "", nullptr},  // 396
    {3, 0, "Notch Dream", KZ_VALUES(kRow397), "", 0, 0, 0.50f, "", nullptr},  // 397
    {3, 0, "Noise Ocean", KZ_VALUES(kRow398), "", 0, 43, 9.40f, "", nullptr},  // 398
    {3, 0, "Dark Cinema", KZ_VALUES(kRow399), "", 0, 1, 3.31f, "RDPCEX", nullptr},  // 399
    {3, 0, "Hope", KZ_VALUES(kRow400), "", 0, 0, 0.36f, "", nullptr},  // 400
    {3, 0, "Vinyl Pad", KZ_VALUES(kRow401), "", 0, 42, 4.98f, "", nullptr},  // 401
    {3, 0, "Quick Pad", KZ_VALUES(kRow402), "", 0, 0, 2.29f, "", nullptr},  // 402
    {3, 0, "Fifth Horizon", KZ_VALUES(kRow403), "", 0, 0, 0.09f, "", nullptr},  // 403
    {3, 0, "Octave Halo", KZ_VALUES(kRow404), "", 0, 0, 0.35f, "", nullptr},  // 404
    {3, 0, "Metal Haze", KZ_VALUES(kRow405), "", 0, 14, 3.57f, "", nullptr},  // 405
    {3, 0, "PWM Glow", KZ_VALUES(kRow406), "", 0, 0, -2.63f, "", nullptr},  // 406
    {3, 0, "Grit Bed", KZ_VALUES(kRow407), "", 0, 0, -2.32f, "", nullptr},  // 407
    {3, 0, "Infinite Wall", KZ_VALUES(kRow408), "", 0, 0, 0.30f, "", nullptr},  // 408
    {3, 0, "Breathing Giant", KZ_VALUES(kRow409), "", 0, 0, 0.15f, "", nullptr},  // 409
    {3, 0, "Suspended Sky", KZ_VALUES(kRow410), "", 0, 0, 0.44f, "", nullptr},  // 410
    {3, 0, "Minor Nebula", KZ_VALUES(kRow411), "", 0, 0, 0.65f, "", nullptr},  // 411
    {3, 0, "Tape Cathedral", KZ_VALUES(kRow412), "", 11, 41, 0.44f, "", nullptr},  // 412
    {3, 0, "Three Choirs", KZ_VALUES(kRow413), "", 15, 0, 3.35f, "", nullptr},  // 413
    {3, 0, "Octave Aurora", KZ_VALUES(kRow414), "", 4, 9, 6.32f, "", nullptr},  // 414
    {3, 0, "Velvet Fog", KZ_VALUES(kRow415), "", 0, 0, 0.00f, "", nullptr},  // 415
    {3, 0, "Glass Cathedral", KZ_VALUES(kRow416), "", 11, 9, 5.05f, "", nullptr},  // 416
    {3, 0, "Slow Machine", KZ_VALUES(kRow417), "", 0, 0, -2.39f, "", nullptr},  // 417
    {3, 0, "Pressure Front", KZ_VALUES(kRow418), "", 0, 0, 3.59f, "RXDPCE", nullptr},  // 418
    {3, 0, "Living Strings", KZ_VALUES(kRow419), "", 0, 8, 2.62f, "", nullptr},  // 419
    {3, 0, "Glass Choir", KZ_VALUES(kRow420), "", 15, 9, 5.96f, "", nullptr},  // 420
    {3, 0, "Harmonium Dawn", KZ_VALUES(kRow421), "", 11, 6, 1.91f, "", nullptr},  // 421
    {3, 0, "Bronze Mist", KZ_VALUES(kRow422), "", 0, 22, 4.38f, "", nullptr},  // 422
    {3, 0, "Pipe Garden", KZ_VALUES(kRow423), "", 6, 7, 0.45f, "", nullptr},  // 423
    {3, 0, "Aurora Supersaw", KZ_VALUES(kRow424), "", 0, 0, 2.58f, "", nullptr},  // 424
    {3, 0, "Cloud Nine Saws", KZ_VALUES(kRow425), "", 0, 0, 1.66f, "", nullptr},  // 425
    {3, 0, "Warm Blanket", KZ_VALUES(kRow426), "", 0, 0, 0.70f, "", nullptr},  // 426
    {3, 0, "First Snow", KZ_VALUES(kRow427), "", 4, 23, 6.62f, "", nullptr},  // 427
    {3, 0, "Endless Summer", KZ_VALUES(kRow428), "", 0, 0, 0.14f, "", nullptr},  // 428
    {3, 0, "Violet Sky", KZ_VALUES(kRow429), "", 0, 0, -3.08f, "", nullptr},  // 429
    {3, 0, "Sunken City", KZ_VALUES(kRow430), "", 0, 1, 6.87f, "", nullptr},  // 430
    {3, 0, "Halo Strings", KZ_VALUES(kRow431), "", 0, 28, 3.42f, "", nullptr},  // 431
    {3, 0, "Slow Bloom", KZ_VALUES(kRow432), "", 0, 0, 0.26f, "", nullptr},  // 432
    {3, 0, "Ember Glow", KZ_VALUES(kRow433), "", 0, 44, 2.61f, "", nullptr},  // 433
    {3, 0, "Satellite Drift", KZ_VALUES(kRow434), "", 0, 0, 7.92f, "", nullptr},  // 434
    {3, 0, "Gentle Giant", KZ_VALUES(kRow435), "", 0, 29, 4.34f, "", nullptr},  // 435
    {3, 0, "Morning Mist", KZ_VALUES(kRow436), "", 15, 0, 2.90f, "", nullptr},  // 436
    {3, 0, "Deep Horizon", KZ_VALUES(kRow437), "", 0, 0, 1.69f, "", nullptr},  // 437
    {3, 0, "Prism Veil", KZ_VALUES(kRow438), "", 4, 9, 7.26f, "", nullptr},  // 438
    {3, 0, "Tape Memories", KZ_VALUES(kRow439), "", 0, 41, 2.31f, "", nullptr},  // 439
    {3, 1, "Trance Gate", KZ_VALUES(kRow440), "0! . 0 0 . 0 0! . 0 . 0 0 . 0! 0 .", 0, 0, 4.71f, "", nullptr},  // 440
    {3, 1, "Slow Tide", KZ_VALUES(kRow441), "0! 0 0 0 0! 0 0 0", 0, 0, 2.05f, "", nullptr},  // 441
    {3, 1, "Breathing Chords", KZ_VALUES(kRow442), "0! . 0 . 0! . 0 .", 0, 0, 4.02f, "", nullptr},  // 442
    {3, 1, "Northern Pulse", KZ_VALUES(kRow443), "0! 0 . 0 0! . 0 0 . 0! 0 . 0 0 . 0", 0, 0, 4.34f, "", nullptr},  // 443
    {3, 1, "Glitter Field", KZ_VALUES(kRow444), "0! 0 0 . 0 0! 0 . 0 0 0! . 0 0 0 .", 4, 0, 4.33f, "", nullptr},  // 444
    {3, 1, "Sidechain Wash", KZ_VALUES(kRow445), ". 0! 0 0 . 0! 0 0", 0, 0, 2.24f, "", nullptr},  // 445
    {3, 1, "Bowed Motion", KZ_VALUES(kRow446), "0! 0 0 0 0! 0 0 0 0! 0 0 0 0! 0 0 0", 0, 8, 5.75f, "", nullptr},  // 446
    {3, 1, "Gate Eighths", KZ_VALUES(kRow447), "0! 0 0 0 0! 0 0 0", 0, 0, 2.96f, "", nullptr},  // 447
    {3, 1, "Gate Triplet", KZ_VALUES(kRow448), "0! 0 0 0! 0 0 0! 0 0 0! 0 0", 0, 0, 3.18f, "", nullptr},  // 448
    {3, 1, "Gate Syncopated", KZ_VALUES(kRow449), "0! . . 0 . . 0! . . 0 . . 0! . 0 .", 0, 0, 5.49f, "", nullptr},  // 449
    {3, 1, "Pump Quarter", KZ_VALUES(kRow450), "0! 0! 0! 0!", 0, 0, 1.98f, "", nullptr},  // 450
    {3, 1, "Pump Dark", KZ_VALUES(kRow451), "0! 0 0 0 0! 0 0 0", 0, 0, 2.44f, "", nullptr},  // 451
    {3, 1, "Choir Steps", KZ_VALUES(kRow452), "0! 0 0 0 3! 3 3 3 5! 5 5 5 3! 3 0 0", 15, 0, 5.34f, "", nullptr},  // 452
    {3, 1, "Tidal Fifths", KZ_VALUES(kRow453), "0! . 0 0 . 0! 0 . 0 . 0! 0 . 0 0 .", 0, 0, 3.55f, "", nullptr},  // 453
    {3, 1, "Frost Pulse", KZ_VALUES(kRow454), "0! 0 . 0 0! 0 . 0 0! 0 . 0 0! 0 . 0", 12, 0, 2.42f, "", nullptr},  // 454
    {3, 1, "Morph Breaths", KZ_VALUES(kRow455), "0! . 0 . 0! . 0 . 0! . 0 . 0! . 0 .", 0, 6, 9.88f, "", nullptr},  // 455
    {3, 1, "Star Map", KZ_VALUES(kRow456), "0! 0 . 7 0! . 12 . 0! 0 . 7 0! . 5 .", 0, 0, 4.18f, "", nullptr},  // 456
    {3, 1, "Machine Tide", KZ_VALUES(kRow457), "0! . 0 0 . 0 0! . 0 0 . 0 0! . 0 0", 0, 0, 3.30f, "", nullptr},  // 457
    {3, 1, "Cinema Pulse", KZ_VALUES(kRow458), "0! 0 0 0! 0 0 0! 0", 0, 0, 1.84f, "", nullptr},  // 458
    {3, 1, "Ocean Gate", KZ_VALUES(kRow459), "0! 0 . 0 0! . 0 0", 0, 0, 3.85f, "", nullptr},  // 459
    {3, 1, "Seven Gates", KZ_VALUES(kRow460), "0! . 0 0 . 0! 0", 0, 0, 4.03f, "", nullptr},  // 460
    {3, 1, "Chord Tide", KZ_VALUES(kRow461), "0! 0 3 3 5! 5 3 3", 0, 0, 3.18f, "", nullptr},  // 461
    {3, 1, "Pumping Aurora", KZ_VALUES(kRow462), "0! 0 0 0 0! 0 0 0", 0, 0, 4.57f, "", nullptr},  // 462
    {3, 1, "Morse Choir", KZ_VALUES(kRow463), "0! . 0! 0! 0! . 0! . . 0! 0! 0! . 0! . .", 15, 0, 7.27f, "", nullptr},  // 463
    {3, 1, "Glacier Steps", KZ_VALUES(kRow464), "12! . 10 . 7! . 5 . 3! . 2 . 0! . . .", 4, 0, 5.42f, "", nullptr},  // 464
    {3, 1, "Breath Pattern", KZ_VALUES(kRow465), "0! . 0 . . 0 . 0 0! . 0 . . 0 . .", 0, 0, 5.25f, "", nullptr},  // 465
    {3, 1, "Slow Gamelan", KZ_VALUES(kRow466), "0 2 5 7 5 2 0 .", 0, 21, 9.39f, "", nullptr},  // 466
    {3, 1, "Bowed Tides", KZ_VALUES(kRow467), "0! 0 0 0 0! 0 0 0", 0, 28, 5.67f, "", nullptr},  // 467
    {3, 1, "Gated Heaven", KZ_VALUES(kRow468), "0! 0 . 0 0! 0 . 0 0! 0 . 0 0! 0 . 0", 15, 0, 6.56f, "", nullptr},  // 468
    {3, 1, "Breathing Saws", KZ_VALUES(kRow469), "0! . 0 . 0! . 0 .", 0, 0, 4.46f, "", nullptr},  // 469
    {3, 1, "Tidal Gate", KZ_VALUES(kRow470), "0- 0 0 0! 0- 0 0 0! 0- 0 0 0! 0- 0 0 0!", 0, 0, 3.80f, "", nullptr},  // 470
    {3, 1, "Polar Pulse", KZ_VALUES(kRow471), "0! 0 0 . 0! 0 0 . 0! 0 0 . 0! 0 . .", 0, 0, 3.85f, "", nullptr},  // 471
    {4, 0, "Trance Pluck", KZ_VALUES(kRow472), "", 0, 0, 3.63f, nullptr, nullptr},  // 472
    {4, 0, "Melodic Techno", KZ_VALUES(kRow473), "", 0, 0, 2.90f, nullptr, nullptr},  // 473
    {4, 0, "Afro Marimba", KZ_VALUES(kRow474), "", 0, 19, 2.74f, nullptr, nullptr},  // 474
    {4, 0, "Tropical Flute Pluck", KZ_VALUES(kRow475), "", 6, 30, 8.66f, nullptr, nullptr},  // 475
    {4, 0, "Bell Digital", KZ_VALUES(kRow476), "", 0, 23, 5.91f, "", nullptr},  // 476
    {4, 0, "Muted Guitar Synth", KZ_VALUES(kRow477), "", 0, 25, 7.42f, nullptr, nullptr},  // 477
    {4, 0, "Big Saw Pluck", KZ_VALUES(kRow478), "", 0, 0, 4.19f, nullptr, nullptr},  // 478
    {4, 0, "Deep Chord Pluck", KZ_VALUES(kRow479), "", 0, 0, 3.95f, nullptr, nullptr},  // 479
    {4, 0, "Zap", KZ_VALUES(kRow480), "", 0, 0, 1.22f, nullptr, nullptr},  // 480
    {4, 0, "Koto Wire", KZ_VALUES(kRow481), "", 0, 12, 3.98f, nullptr, nullptr},  // 481
    {4, 0, "Thumb Piano Morph", KZ_VALUES(kRow482), "", 0, 11, 3.77f, nullptr, nullptr},  // 482
    {4, 0, "Clean Pluck", KZ_VALUES(kRow483), "", 0, 0, 3.45f, nullptr, nullptr},  // 483
    {4, 0, "Short Pluck", KZ_VALUES(kRow484), "", 0, 0, 4.93f, nullptr, nullptr},  // 484
    {4, 0, "Long Pluck", KZ_VALUES(kRow485), "", 0, 0, 2.26f, nullptr, nullptr},  // 485
    {4, 0, "Progressive Pluck", KZ_VALUES(kRow486), "", 0, 0, 3.04f, nullptr, nullptr},  // 486
    {4, 0, "Future Pluck", KZ_VALUES(kRow487), "", 0, 0, 3.65f, nullptr, nullptr},  // 487
    {4, 0, "Square Pluck", KZ_VALUES(kRow488), "", 0, 0, 1.80f, nullptr, nullptr},  // 488
    {4, 0, "Acid Pluck", KZ_VALUES(kRow489), "", 0, 0, 7.68f, nullptr, nullptr},  // 489
    {4, 0, "House Pluck", KZ_VALUES(kRow490), "", 0, 0, 3.56f, nullptr, nullptr},  // 490
    {4, 0, "Guitar Mute Clean", KZ_VALUES(kRow491), "", 0, 25, 7.21f, nullptr, nullptr},  // 491
    {4, 0, "Nylon", KZ_VALUES(kRow492), "", 0, 17, 4.52f, nullptr, nullptr},  // 492
    {4, 0, "Harp", KZ_VALUES(kRow493), "", 0, 17, 5.35f, nullptr, nullptr},  // 493
    {4, 0, "Koto Bend", KZ_VALUES(kRow494), "", 0, 12, 4.07f, nullptr, nullptr},  // 494
    {4, 0, "Kalimba", KZ_VALUES(kRow495), "", 8, 11, 3.08f, nullptr, nullptr},  // 495
    {4, 0, "Wood Block", KZ_VALUES(kRow496), "", 0, 13, 7.45f, nullptr, nullptr},  // 496
    {4, 0, "Glass Drop", KZ_VALUES(kRow497), "", 4, 9, 4.72f, "", nullptr},  // 497
    {4, 0, "Music Box", KZ_VALUES(kRow498), "", 8, 21, 7.22f, "", nullptr},  // 498
    {4, 0, "Church Bell", KZ_VALUES(kRow499), "", 0, 22, 8.90f, "", nullptr},  // 499
    {4, 0, "Steel Pan", KZ_VALUES(kRow500), "", 9, 23, 4.22f, nullptr, nullptr},  // 500
    {4, 0, "Water Drop", KZ_VALUES(kRow501), "", 0, 0, 2.24f, nullptr, nullptr},  // 501
    {4, 0, "Noise Tick", KZ_VALUES(kRow502), "", 0, 0, 5.38f, nullptr, nullptr},  // 502
    {4, 0, "Bubble", KZ_VALUES(kRow503), "", 0, 0, 3.12f, nullptr, nullptr},  // 503
    {4, 0, "Pizzicato", KZ_VALUES(kRow504), "", 0, 25, 6.74f, nullptr, nullptr},  // 504
    {4, 0, "Dream Pluck", KZ_VALUES(kRow505), "", 0, 0, 8.41f, "DPCREX", nullptr},  // 505
    {4, 0, "Dark Pluck", KZ_VALUES(kRow506), "", 0, 0, 4.04f, nullptr, nullptr},  // 506
    {4, 0, "Sync Pluck", KZ_VALUES(kRow507), "", 0, 0, 1.12f, nullptr, nullptr},  // 507
    {4, 0, "Organ Pluck", KZ_VALUES(kRow508), "", 16, 0, 2.02f, nullptr, nullptr},  // 508
    {4, 0, "Brass Pluck", KZ_VALUES(kRow509), "", 0, 33, 6.03f, nullptr, nullptr},  // 509
    {4, 0, "Metal Pluck", KZ_VALUES(kRow510), "", 10, 14, 6.92f, "", nullptr},  // 510
    {4, 0, "Hard Pluck", KZ_VALUES(kRow511), "", 0, 0, 2.22f, nullptr, nullptr},  // 511
    {4, 0, "Prism Pluck", KZ_VALUES(kRow512), "", 0, 0, 5.08f, nullptr, nullptr},  // 512
    {4, 0, "Minor Drop", KZ_VALUES(kRow513), "", 0, 0, 2.43f, nullptr, nullptr},  // 513
    {4, 0, "Exact Pluck", KZ_VALUES(kRow514), "", 0, 0, 2.26f, nullptr, nullptr},  // 514
    {4, 0, "Wide Mallet", KZ_VALUES(kRow515), "", 0, 19, 4.83f, nullptr, nullptr},  // 515
    {4, 0, "Seventh Heaven Pluck", KZ_VALUES(kRow516), "", 0, 0, 3.18f, nullptr, nullptr},  // 516
    {4, 0, "Drifting Harp", KZ_VALUES(kRow517), "", 0, 17, 5.53f, nullptr, nullptr},  // 517
    {4, 0, "Squashed Echo", KZ_VALUES(kRow518), "", 0, 0, 4.66f, "DPCERX", nullptr},  // 518
    {4, 0, "Detuned Toybox", KZ_VALUES(kRow519), "", 0, 21, 6.85f, "", nullptr},  // 519
    {4, 0, "Stadium Pluck", KZ_VALUES(kRow520), "", 0, 0, 4.60f, nullptr, nullptr},  // 520
    {4, 0, "Left Hand Right Hand", KZ_VALUES(kRow521), "", 0, 0, 4.49f, nullptr, nullptr},  // 521
    {4, 0, "Power Plucker", KZ_VALUES(kRow522), "", 0, 0, 1.94f, nullptr, nullptr},  // 522
    {4, 0, "Real Kalimba", KZ_VALUES(kRow523), "", 0, 11, 2.54f, nullptr, nullptr},  // 523
    {4, 0, "Silk Zither", KZ_VALUES(kRow524), "", 0, 12, 3.82f, nullptr, nullptr},  // 524
    {4, 0, "Wooden Keys", KZ_VALUES(kRow525), "", 0, 13, 4.30f, nullptr, nullptr},  // 525
    {4, 0, "Struck Glass", KZ_VALUES(kRow526), "", 12, 9, 3.08f, "", nullptr},  // 526
    {4, 0, "Steel Tongue", KZ_VALUES(kRow527), "", 0, 23, 4.02f, nullptr, nullptr},  // 527
    {4, 1, "Melodic Run", KZ_VALUES(kRow528), "0 3 7 12 0 3 7 12 0 3 7 12 0 3 7 12", 0, 0, -0.62f, nullptr, nullptr},  // 528
    {4, 1, "Trance Arp", KZ_VALUES(kRow529), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 4.26f, nullptr, nullptr},  // 529
    {4, 1, "Afro Pattern", KZ_VALUES(kRow530), "0! . 0 . . 0! . 0 . 0 . 0! . . 5 .", 0, 19, 3.29f, nullptr, nullptr},  // 530
    {4, 1, "Tropical Bounce", KZ_VALUES(kRow531), "0! . 0 0 . 0! . 0 0! . 0 0 . 0! 0 .", 0, 0, 0.68f, nullptr, nullptr},  // 531
    {4, 1, "Night Bus Echo", KZ_VALUES(kRow532), "0! . . 0 . . 0! . . . 0 . . . . .", 0, 0, 2.85f, nullptr, nullptr},  // 532
    {4, 1, "Bell Cascade", KZ_VALUES(kRow533), "12 7 3 0 12 7 3 0 15 12 7 3 12 7 3 0", 4, 22, 2.58f, nullptr, nullptr},  // 533
    {4, 1, "Wood Bar Run", KZ_VALUES(kRow534), "0 0 3 0 7 0 3 0 0 0 5 0 7 0 5 0", 0, 13, 0.58f, nullptr, nullptr},  // 534
    {4, 1, "Clean Arp", KZ_VALUES(kRow535), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 5.01f, nullptr, nullptr},  // 535
    {4, 1, "Dream Arp", KZ_VALUES(kRow536), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 3.63f, nullptr, nullptr},  // 536
    {4, 1, "Harp Cascade", KZ_VALUES(kRow537), "24 19 15 12 7 3 0 . 24 19 15 12 7 3 0 .", 0, 17, 2.65f, nullptr, nullptr},  // 537
    {4, 1, "Music Box Tune", KZ_VALUES(kRow538), "0 7 12 7 3 10 15 10", 0, 21, 1.57f, "", nullptr},  // 538
    {4, 1, "Kalimba Circle", KZ_VALUES(kRow539), "0 3 7 3 0 3 7 10 0 3 7 3 0 5 7 5", 0, 11, 0.46f, nullptr, nullptr},  // 539
    {4, 1, "Bubble Bath", KZ_VALUES(kRow540), "0 . 7 . 12 . 7 . 0 . 5 . 12 . 7 .", 0, 0, 1.73f, nullptr, nullptr},  // 540
    {4, 1, "Koto Garden", KZ_VALUES(kRow541), "0 2 5 7 0 2 7 5", 0, 12, 2.00f, nullptr, nullptr},  // 541
    {4, 1, "Hard Arp", KZ_VALUES(kRow542), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 2.82f, nullptr, nullptr},  // 542
    {4, 1, "Deep Steps", KZ_VALUES(kRow543), "0! . 0 . 0 . 0! 0 . 0 . 0 0! . 0 .", 0, 0, 1.04f, nullptr, nullptr},  // 543
    {4, 1, "Tick Tock", KZ_VALUES(kRow544), "0! . 12 . 0! . 12 . 0! . 12 . 0! . 12 .", 0, 13, 4.18f, nullptr, nullptr},  // 544
    {4, 1, "Pizz Dance", KZ_VALUES(kRow545), "0! . 7 . 12 . 7 . 0! . 5 . 12 . 5 .", 0, 25, 3.37f, nullptr, nullptr},  // 545
    {4, 1, "Future Skip", KZ_VALUES(kRow546), "0! . 0 0 . 0 . 0! . 0 0 . 0 . 0 0", 0, 0, 0.83f, nullptr, nullptr},  // 546
    {4, 1, "Steel Sunset", KZ_VALUES(kRow547), "0 3 7 10 7 3 0 . 0 3 7 12 7 3 0 .", 0, 23, 0.64f, nullptr, nullptr},  // 547
    {4, 1, "Eleven Steps Out", KZ_VALUES(kRow548), "0! . 0 3 . 0! 7 . 0 5 .", 0, 0, 0.70f, nullptr, nullptr},  // 548
    {4, 1, "Chord Droplets", KZ_VALUES(kRow549), "0! . . 0 . . 0 . . 0 . . 0! . . .", 0, 0, 2.80f, nullptr, nullptr},  // 549
    {4, 1, "Trance Engine", KZ_VALUES(kRow550), "0! 0 0 0 0! 0 0 0 0! 0 0 0 0! 0 0 0", 0, 0, -0.69f, nullptr, nullptr},  // 550
    {4, 1, "Six Eight Bells", KZ_VALUES(kRow551), "0! 7 12 0! 7 12", 0, 22, 1.83f, nullptr, nullptr},  // 551
    {4, 1, "Shuffle Print", KZ_VALUES(kRow552), "0! . 0 . 0! . 0 0 0! . 0 . 0! . 0 0", 0, 0, 0.32f, nullptr, nullptr},  // 552
    {4, 1, "Kalimba Rain", KZ_VALUES(kRow553), "0 . 7 . 12 . 3 . 7 . 0 . 10 . 5 .", 0, 11, 2.61f, nullptr, nullptr},  // 553
    {4, 1, "Zither Cascade", KZ_VALUES(kRow554), "24 22 19 17 15 12 10 7 5 3 0 . 12 7 3 0", 0, 12, 0.56f, nullptr, nullptr},  // 554
    {4, 1, "Marimba Motion", KZ_VALUES(kRow555), "0 3 0 7 0 3 0 10 0 3 0 7 0 3 12 10", 0, 19, 0.79f, nullptr, nullptr},  // 555
    {4, 0, "Sky Pluck", KZ_VALUES(kRow556), "", 0, 0, 3.70f, nullptr, "Trance"},  // 556
    {4, 0, "First Light", KZ_VALUES(kRow557), "", 0, 0, 3.62f, nullptr, "Trance"},  // 557
    {4, 0, "Starfall", KZ_VALUES(kRow558), "", 0, 21, 5.11f, "", "Trance"},  // 558
    {4, 0, "Lift Off", KZ_VALUES(kRow559), "", 0, 0, 3.46f, nullptr, "Trance"},  // 559
    {4, 0, "Daybreak Pluck", KZ_VALUES(kRow560), "", 0, 0, 3.40f, nullptr, "Trance"},  // 560
    {4, 0, "Ether Pluck", KZ_VALUES(kRow561), "", 0, 0, 3.63f, nullptr, "Trance"},  // 561
    {4, 0, "Zenith", KZ_VALUES(kRow562), "", 0, 0, 3.70f, nullptr, "Trance"},  // 562
    {4, 0, "Ascension", KZ_VALUES(kRow563), "", 0, 0, 2.74f, nullptr, "Trance"},  // 563
    {4, 0, "Lucid Pluck", KZ_VALUES(kRow564), "", 0, 0, 3.35f, nullptr, "Trance"},  // 564
    {4, 0, "Skyward", KZ_VALUES(kRow565), "", 0, 0, 2.94f, nullptr, "Trance"},  // 565
    {4, 0, "Halo Drops", KZ_VALUES(kRow566), "", 0, 23, 5.77f, "", "Trance"},  // 566
    {4, 0, "Silver Lining", KZ_VALUES(kRow567), "", 0, 0, 4.60f, nullptr, "Trance"},  // 567
    {4, 0, "Cloud Nine", KZ_VALUES(kRow568), "", 0, 0, 4.05f, nullptr, "Trance"},  // 568
    {4, 0, "Moonrise", KZ_VALUES(kRow569), "", 0, 0, 3.83f, nullptr, "Trance"},  // 569
    {4, 0, "Afterglow Pluck", KZ_VALUES(kRow570), "", 0, 0, 3.60f, nullptr, "Trance"},  // 570
    {4, 0, "Solstice", KZ_VALUES(kRow571), "", 0, 0, 2.88f, nullptr, "Trance"},  // 571
    {4, 0, "Equinox", KZ_VALUES(kRow572), "", 0, 0, 3.34f, nullptr, "Trance"},  // 572
    {4, 0, "Blue Hour", KZ_VALUES(kRow573), "", 0, 0, 3.85f, nullptr, "Trance"},  // 573
    {4, 0, "Glass Sky", KZ_VALUES(kRow574), "", 12, 9, 3.22f, "", "Trance"},  // 574
    {4, 0, "Polar Light", KZ_VALUES(kRow575), "", 0, 0, 4.23f, nullptr, "Trance"},  // 575
    {4, 0, "Seraph", KZ_VALUES(kRow576), "", 15, 28, 1.51f, "", "Trance"},  // 576
    {4, 0, "Crystal Pulse", KZ_VALUES(kRow577), "", 0, 22, 9.26f, "", "Trance"},  // 577
    {4, 0, "Ion Drops", KZ_VALUES(kRow578), "", 0, 0, 1.44f, nullptr, "Trance"},  // 578
    {4, 0, "Translucent", KZ_VALUES(kRow579), "", 0, 0, 4.84f, nullptr, "Trance"},  // 579
    {4, 0, "Opal Pluck", KZ_VALUES(kRow580), "", 0, 0, 4.49f, nullptr, "Trance"},  // 580
    {4, 0, "Saturn Rings", KZ_VALUES(kRow581), "", 10, 22, 6.58f, "", "Trance"},  // 581
    {4, 0, "Celestial", KZ_VALUES(kRow582), "", 0, 20, 4.43f, "", "Trance"},  // 582
    {4, 0, "Northern Pluck", KZ_VALUES(kRow583), "", 0, 0, 3.69f, nullptr, "Trance"},  // 583
    {4, 0, "Arc Light", KZ_VALUES(kRow584), "", 0, 0, 2.31f, nullptr, "Trance"},  // 584
    {4, 0, "Highland Air", KZ_VALUES(kRow585), "", 6, 0, 5.73f, nullptr, "Trance"},  // 585
    {4, 0, "Heliotrope", KZ_VALUES(kRow586), "", 0, 0, 3.70f, nullptr, "Trance"},  // 586
    {4, 0, "Spectrum Pluck", KZ_VALUES(kRow587), "", 0, 0, 4.65f, nullptr, "Trance"},  // 587
    {4, 0, "Neon Rain", KZ_VALUES(kRow588), "", 0, 0, 4.07f, nullptr, "Trance"},  // 588
    {4, 0, "Glide Path", KZ_VALUES(kRow589), "", 0, 0, 3.50f, nullptr, "Trance"},  // 589
    {4, 0, "Sun Shard", KZ_VALUES(kRow590), "", 0, 0, 3.38f, nullptr, "Trance"},  // 590
    {4, 0, "Lumen", KZ_VALUES(kRow591), "", 0, 0, 3.61f, nullptr, "Trance"},  // 591
    {4, 0, "Comet Tail", KZ_VALUES(kRow592), "", 0, 0, 3.63f, nullptr, "Trance"},  // 592
    {4, 0, "Tidal Light", KZ_VALUES(kRow593), "", 0, 0, 2.89f, nullptr, "Trance"},  // 593
    {4, 0, "Weightless", KZ_VALUES(kRow594), "", 0, 0, 4.15f, nullptr, "Trance"},  // 594
    {4, 0, "Daydream Pluck", KZ_VALUES(kRow595), "", 0, 0, 4.25f, nullptr, "Trance"},  // 595
    {4, 0, "Featherfall", KZ_VALUES(kRow596), "", 0, 0, 3.64f, nullptr, "Trance"},  // 596
    {4, 0, "Gossamer", KZ_VALUES(kRow597), "", 0, 0, 3.14f, nullptr, "Trance"},  // 597
    {4, 0, "Distant Shore", KZ_VALUES(kRow598), "", 0, 0, 3.95f, nullptr, "Trance"},  // 598
    {4, 0, "Open Sky", KZ_VALUES(kRow599), "", 0, 0, 3.78f, nullptr, "Trance"},  // 599
    {4, 0, "Afterlight", KZ_VALUES(kRow600), "", 0, 0, 3.69f, nullptr, "Trance"},  // 600
    {4, 0, "Rapture Pluck", KZ_VALUES(kRow601), "", 0, 0, 4.98f, nullptr, "Trance"},  // 601
    {4, 0, "Morning Star", KZ_VALUES(kRow602), "", 0, 21, 7.00f, "", "Trance"},  // 602
    {4, 0, "Silver Rain", KZ_VALUES(kRow603), "", 0, 0, 3.44f, nullptr, "Trance"},  // 603
    {4, 0, "Eventide", KZ_VALUES(kRow604), "", 0, 0, 3.59f, nullptr, "Trance"},  // 604
    {4, 0, "Orbit Pluck", KZ_VALUES(kRow605), "", 0, 0, 4.39f, nullptr, "Trance"},  // 605
    {4, 1, "Endless Arp", KZ_VALUES(kRow606), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 3.83f, nullptr, "Trance"},  // 606
    {4, 1, "Spiral Arp", KZ_VALUES(kRow607), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 4.70f, nullptr, "Trance"},  // 607
    {4, 1, "Night Flight", KZ_VALUES(kRow608), "0! 0 3 0 7 0 3 0 0! 0 3 0 10 0 7 0", 0, 0, -0.56f, nullptr, "Trance"},  // 608
    {4, 1, "Tide Gate", KZ_VALUES(kRow609), "0! . 0 0 . 0 0! . 0 . 0 0 . 0! 0 .", 0, 0, 0.66f, nullptr, "Trance"},  // 609
    {4, 1, "Pulse of Light", KZ_VALUES(kRow610), "0! 0 0 0 0! 0 0 0 0! 0 0 0 0! 0 0 0", 0, 0, -0.48f, nullptr, "Trance"},  // 610
    {4, 1, "Rising Arp", KZ_VALUES(kRow611), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 4.24f, nullptr, "Trance"},  // 611
    {4, 1, "Moon Runner", KZ_VALUES(kRow612), "0 3 7 3 0 3 7 3 0 5 8 5 0 5 8 5", 0, 0, -0.42f, nullptr, "Trance"},  // 612
    {4, 1, "Eternal Run", KZ_VALUES(kRow613), "0 7 12 7 0 7 12 7 0 7 12 7 0 7 12 7", 0, 0, -0.83f, nullptr, "Trance"},  // 613
    {4, 1, "Star Chaser", KZ_VALUES(kRow614), "0 3 7 12 15 12 7 3 0 3 7 12 15 19 15 12", 0, 0, -1.14f, nullptr, "Trance"},  // 614
    {4, 1, "Waterfall Arp", KZ_VALUES(kRow615), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 4.81f, nullptr, "Trance"},  // 615
    {4, 1, "Highway Lights", KZ_VALUES(kRow616), "0! . 0 12 . 0 12 . 0! . 0 12 . 0 12 .", 0, 0, 0.70f, nullptr, "Trance"},  // 616
    {4, 1, "Cascade Run", KZ_VALUES(kRow617), "12 10 7 5 3 0 . . 12 10 7 5 3 0 . .", 0, 0, -0.58f, nullptr, "Trance"},  // 617
    {4, 1, "Emerald Steps", KZ_VALUES(kRow618), "0 3 7 10 0 3 7 10 0 3 7 12 0 3 7 12", 0, 19, 0.77f, nullptr, "Trance"},  // 618
    {4, 1, "Sunset Arp", KZ_VALUES(kRow619), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 4.45f, nullptr, "Trance"},  // 619
    {4, 1, "Breakdown Arp", KZ_VALUES(kRow620), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 5.72f, nullptr, "Trance"},  // 620
    {4, 1, "Orbit Run", KZ_VALUES(kRow621), "0 7 3 10 0 7 3 10 0 7 5 12 0 7 5 12", 0, 0, -0.64f, nullptr, "Trance"},  // 621
    {4, 1, "Silver Steps", KZ_VALUES(kRow622), "0! 0 . 0 3! 3 . 3 5! 5 . 5 7! 7 . 7", 0, 0, 0.17f, nullptr, "Trance"},  // 622
    {4, 1, "Echo Valley", KZ_VALUES(kRow623), "0! . . . 7 . . . 0! . . . 12 . . .", 0, 0, 4.03f, nullptr, "Trance"},  // 623
    {4, 1, "Trance Ladder", KZ_VALUES(kRow624), "0 0 3 3 7 7 12 12 0 0 3 3 7 7 12 12", 0, 0, -1.02f, nullptr, "Trance"},  // 624
    {4, 1, "Peak Arp", KZ_VALUES(kRow625), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", 0, 0, 4.45f, nullptr, "Trance"},  // 625
    {4, 1, "Infinite Loop", KZ_VALUES(kRow626), "0! 3 7 0! 3 10", 0, 0, -0.85f, nullptr, "Trance"},  // 626
    {4, 1, "Dream Sequence", KZ_VALUES(kRow627), "0 . 7 . 12 . 7 . 3 . 10 . 15 . 10 .", 0, 0, 1.93f, nullptr, "Trance"},  // 627
    {4, 1, "Pillar of Light", KZ_VALUES(kRow628), "0! 0 0 0 0! 0 0 0 0! 0 0 0 0! 0 0 0", 0, 0, -1.79f, nullptr, "Trance"},  // 628
    {4, 1, "Glass Stairs", KZ_VALUES(kRow629), "0 3 7 12 0 3 7 12 3 7 10 15 3 7 10 15", 12, 9, -0.82f, nullptr, "Trance"},  // 629
    {4, 1, "Horizon Run", KZ_VALUES(kRow630), "0 5 7 12 0 5 7 12 0 5 7 12 0 5 12 7", 0, 0, -0.68f, nullptr, "Trance"},  // 630
    {5, 0, "White Lift", KZ_VALUES(kRow631), "", 0, 0, 6.21f, "", nullptr},  // 631
    {5, 0, "Saw Ascent", KZ_VALUES(kRow632), "", 0, 0, 2.28f, "", nullptr},  // 632
    {5, 0, "Tension Spiral", KZ_VALUES(kRow633), "", 0, 0, 3.20f, "", nullptr},  // 633
    {5, 0, "Gated Climb", KZ_VALUES(kRow634), "", 0, 0, 3.65f, "", nullptr},  // 634
    {5, 0, "Reverse Swell", KZ_VALUES(kRow635), "", 0, 45, 6.06f, "", nullptr},  // 635
    {5, 0, "Storm Front", KZ_VALUES(kRow636), "", 0, 0, -1.91f, "", nullptr},  // 636
    {5, 0, "Laser Climb", KZ_VALUES(kRow637), "", 0, 0, 3.19f, "", nullptr},  // 637
    {5, 0, "Air Uplifter", KZ_VALUES(kRow638), "", 0, 45, 12.00f, "", nullptr},  // 638
    {5, 0, "Down Shifter", KZ_VALUES(kRow639), "", 0, 0, 4.04f, "", nullptr},  // 639
    {5, 0, "Noise Fall", KZ_VALUES(kRow640), "", 0, 0, 9.12f, "", nullptr},  // 640
    {5, 0, "Sub Drop", KZ_VALUES(kRow641), "", 0, 0, 0.05f, "", nullptr},  // 641
    {5, 0, "Power Down", KZ_VALUES(kRow642), "", 0, 0, 2.26f, "", nullptr},  // 642
    {5, 0, "Dive Bomb", KZ_VALUES(kRow643), "", 0, 0, -0.20f, "", nullptr},  // 643
    {5, 0, "Falling Floor", KZ_VALUES(kRow644), "", 0, 0, 4.18f, "", nullptr},  // 644
    {5, 0, "Boom Hit", KZ_VALUES(kRow645), "", 0, 0, 4.38f, "", nullptr},  // 645
    {5, 0, "Cinema Impact", KZ_VALUES(kRow646), "", 0, 0, 2.50f, "", nullptr},  // 646
    {5, 0, "Hall Slap", KZ_VALUES(kRow647), "", 0, 0, 11.57f, "", nullptr},  // 647
    {5, 0, "Steel Strike", KZ_VALUES(kRow648), "", 0, 14, 10.97f, "", nullptr},  // 648
    {5, 0, "Shard Burst", KZ_VALUES(kRow649), "", 0, 9, 11.71f, "", nullptr},  // 649
    {5, 0, "Thunder Roll", KZ_VALUES(kRow650), "", 0, 0, 2.82f, "", nullptr},  // 650
    {5, 0, "Laser Zap", KZ_VALUES(kRow651), "", 0, 0, 2.98f, "", nullptr},  // 651
    {5, 0, "Photon Shot", KZ_VALUES(kRow652), "", 0, 0, 4.15f, "", nullptr},  // 652
    {5, 0, "Night Siren", KZ_VALUES(kRow653), "", 0, 0, 1.10f, "", nullptr},  // 653
    {5, 0, "Night Wind", KZ_VALUES(kRow654), "", 0, 45, 10.50f, "", nullptr},  // 654
    {5, 0, "Orbit Hum", KZ_VALUES(kRow655), "", 0, 0, -2.31f, "", nullptr},  // 655
    {5, 0, "Shortwave", KZ_VALUES(kRow656), "", 0, 43, 8.86f, "", nullptr},  // 656
    {5, 0, "Tape Warp FX", KZ_VALUES(kRow657), "", 0, 41, 10.64f, "", nullptr},  // 657
    {5, 1, "Gate Wash", KZ_VALUES(kRow658), "0! 0 0 . 0! 0 . 0 0! 0 0 . 0! . 0 0", 0, 0, 10.38f, "", nullptr},  // 658
    {5, 1, "Robot Chatter", KZ_VALUES(kRow659), "", 0, 37, 0.91f, "", nullptr},  // 659
    {5, 1, "Laser Burst", KZ_VALUES(kRow660), "0! 0 0 0 12! 12 12 12 0! 0 0 0 24! 12 0 .", 0, 0, -2.10f, "", nullptr},  // 660
    {5, 1, "Alarm Pulse", KZ_VALUES(kRow661), "0! 0! 7! 7! 0! 0! 7! 7! 0! 0! 7! 7! 0! 0! 7! 7!", 0, 0, -5.20f, "", nullptr},  // 661
};

#undef KZ_VALUES

// One pair per row 1..661, in row order.
const FactoryPresetTag kFactoryPresetTags[kFactoryPresetCount - 1] = {
    {"Night Drive", "Synthwave, Pure Synth"},
    {"Acid Wire", "Techno, House, Pure Synth"},
    {"Warehouse Reese", "Drum & Bass, Techno, Supersaw"},
    {"House Organ", "House, Organ"},
    {"Slap House", "House, Pop, Pure Synth"},
    {"Donk", "Hardstyle, House, Pure Synth"},
    {"Pure Sub", "Hip Hop, Techno, Pure Synth"},
    {"Digital Punch", "Techno, Pop, Pure Synth"},
    {"Hoover Low", "Techno, Hardstyle, Supersaw"},
    {"Electro Square", "New Wave, Synthwave, Pure Synth"},
    {"Growl Morph", "Dubstep, Drum & Bass, Voice & Choir"},
    {"Round House", "House, Disco & Funk, Pure Synth"},
    {"Deep Tech", "Techno, House, Pure Synth"},
    {"Rubber Ball", "Pop, House, Pure Synth"},
    {"Offshore Sub", "Chillout, Hip Hop, Pure Synth"},
    {"Tape Bass", "Hip Hop, Chillout, Pure Synth"},
    {"Fretless Night", "Chillout, Disco & Funk, Plucked"},
    {"Club Slap", "House, Disco & Funk, Plucked"},
    {"Wobble Half", "Dubstep, Pure Synth"},
    {"Wobble Eighth", "Dubstep, Drum & Bass, Pure Synth"},
    {"Neuro Growl", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Liquid Reese", "Drum & Bass, Chillout, Supersaw"},
    {"Jump Up", "Drum & Bass, Jungle, Pure Synth"},
    {"Distorted 808", "Hip Hop, Dubstep, Pure Synth"},
    {"Clean 808", "Hip Hop, Pop, Pure Synth"},
    {"Hard Kick Bass", "Hardstyle, Techno, Pure Synth"},
    {"Psy Pulse", "Trance, Progressive, Pure Synth"},
    {"Dub Siren Low", "Dubstep, Hip Hop, Voice & Choir"},
    {"Plucked Upright", "Disco & Funk, Chillout, Strings"},
    {"Funk Finger", "Disco & Funk, Pop, Plucked"},
    {"Italo Runner", "Disco & Funk, Synthwave, Pure Synth"},
    {"Synthwave Low", "Synthwave, New Wave, Pure Synth"},
    {"Talking Wah", "Disco & Funk, Dubstep, Voice & Choir"},
    {"Gritty Pulse", "Techno, Dubstep, Pure Synth"},
    {"Metal Drop", "Dubstep, Cinematic, Pure Synth"},
    {"Drone Floor", "Ambient, Cinematic, Pure Synth"},
    {"Minimal Thud", "Techno, House, Pure Synth"},
    {"Speed Garage Warp", "House, Jungle, Pure Synth"},
    {"Wide Mono Safe", "Progressive, House, Supersaw"},
    {"Acid Soft", "House, Chillout, Pure Synth"},
    {"Titan Reese", "Drum & Bass, Dubstep, Supersaw"},
    {"Locked Punch", "Techno, Hip Hop, Pure Synth"},
    {"Three Floor Sub", "Hip Hop, Dubstep, Pure Synth"},
    {"Power Fifth Bass", "Hardstyle, Techno, Pure Synth"},
    {"Crushed Hall", "Techno, Cinematic, Pure Synth"},
    {"Twin Pulse Grind", "Techno, Dubstep, Pure Synth"},
    {"Widescreen Wobble", "Dubstep, Cinematic, Pure Synth"},
    {"Minor Stab Bass", "House, Techno, Pure Synth"},
    {"Drifting Dub", "Dubstep, Chillout, Pure Synth"},
    {"Knuckle", "Hip Hop, Techno, Pure Synth"},
    {"Octave Monster", "Dubstep, Drum & Bass, Supersaw"},
    {"Log Drum", "House, Hip Hop, Bells & Mallets"},
    {"Bass Zither", "Cinematic, Ambient, Plucked"},
    {"Didge Floor", "Ambient, Cinematic, Woodwind"},
    {"Bowed Sub", "Cinematic, Ambient, Strings"},
    {"Brass Floor", "Cinematic, Hip Hop, Brass"},
    {"Saw Foundation", "Progressive, Trance, Pure Synth"},
    {"Widescreen Low", "Cinematic, Progressive, Supersaw"},
    {"Reese Royale", "Drum & Bass, Jungle, Supersaw"},
    {"Rubber Saws", "Pop, House, Pure Synth"},
    {"Midnight Motor", "Synthwave, Techno, Pure Synth"},
    {"Velvet Hammer", "Chillout, Hip Hop, Pure Synth"},
    {"Low Tide", "Ambient, Chillout, Pure Synth"},
    {"Future Floor", "Pop, Dubstep, Pure Synth"},
    {"Steel Girder", "Dubstep, Techno, Bells & Mallets"},
    {"Analog Thunder", "Synthwave, Cinematic, Pure Synth"},
    {"Neon Undertow", "Synthwave, New Wave, Pure Synth"},
    {"Fifth Gear", "Techno, Hardstyle, Pure Synth"},
    {"Buzzing Hive", "Dubstep, Drum & Bass, Pure Synth"},
    {"Slow Magma", "Cinematic, Ambient, Supersaw"},
    {"Club Engine", "House, Techno, Pure Synth"},
    {"Octave Rider", "Disco & Funk, House, Pure Synth"},
    {"Rolling Sixteenths", "Progressive, Trance, Pure Synth"},
    {"Acid Line", "Techno, House, Pure Synth"},
    {"Octave Disco", "Disco & Funk, House, Pure Synth"},
    {"Offbeat Bounce", "House, Pop, Pure Synth"},
    {"Garage Skip", "House, Jungle, Pure Synth"},
    {"Techno Rumble", "Techno, Cinematic, Pure Synth"},
    {"Talking Roller", "Dubstep, Drum & Bass, Voice & Choir"},
    {"Psy Gallop", "Trance, Progressive, Pure Synth"},
    {"Tech Roller", "Techno, Progressive, Pure Synth"},
    {"Slap Groove", "Disco & Funk, House, Plucked"},
    {"Acid Two", "Techno, House, Pure Synth"},
    {"Wobble Steps", "Dubstep, Pure Synth"},
    {"Garage Organ Two", "House, Organ"},
    {"Italo Drive", "Disco & Funk, Synthwave, Pure Synth"},
    {"Broken Sub", "Hip Hop, Dubstep, Pure Synth"},
    {"Electro Robot", "New Wave, Techno, Pure Synth"},
    {"Reese Push", "Drum & Bass, Jungle, Supersaw"},
    {"Hard Offbeat", "Hardstyle, Techno, Pure Synth"},
    {"Dub Stepper", "Dubstep, Hip Hop, Pure Synth"},
    {"Night Arp Bass", "Synthwave, Progressive, Pure Synth"},
    {"Seven Step Acid", "Techno, Pure Synth"},
    {"Massive Roller", "Drum & Bass, Dubstep, Supersaw"},
    {"Twelve Bar Grind", "Techno, Disco & Funk, Pure Synth"},
    {"Rumble Temple", "Cinematic, Techno, Pure Synth"},
    {"Garage Triplets", "House, Jungle, Pure Synth"},
    {"Log Drum Groove", "House, Hip Hop, Bells & Mallets"},
    {"Zither Walk", "Cinematic, Ambient, Plucked"},
    {"Tribal Growl", "Dubstep, Drum & Bass, Voice & Choir"},
    {"Supersaw Roller", "Trance, Progressive, Supersaw"},
    {"Trance Bassline", "Trance, Progressive, Pure Synth"},
    {"Motorway Arp", "Synthwave, Trance, Pure Synth"},
    {"Saw Stomp", "Hardstyle, Techno, Pure Synth"},
    {"Concrete Reese", "Drum & Bass, Techno, Supersaw"},
    {"Underpass", "Drum & Bass, Cinematic, Supersaw"},
    {"Rust Belt", "Drum & Bass, Techno, Supersaw"},
    {"Ghost Train", "Drum & Bass, Cinematic, Supersaw"},
    {"Tower Block", "Drum & Bass, Jungle, Supersaw"},
    {"Graffiti Wall", "Drum & Bass, Hip Hop, Supersaw"},
    {"Wet Asphalt", "Drum & Bass, Chillout, Supersaw"},
    {"Static Reese", "Drum & Bass, Techno, Supersaw"},
    {"Circuit Breaker", "Drum & Bass, Techno, Pure Synth"},
    {"Gearbox", "Drum & Bass, Dubstep, Pure Synth"},
    {"Cyborg Jaw", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Chrome Teeth", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Servo Snarl", "Drum & Bass, Techno, Voice & Choir"},
    {"Data Bite", "Drum & Bass, Techno, Pure Synth"},
    {"Voltage Drop", "Drum & Bass, Dubstep, Pure Synth"},
    {"Hydraulic", "Drum & Bass, Techno, Pure Synth"},
    {"Hoover Dive", "Drum & Bass, Jungle, Supersaw"},
    {"Ravescape", "Drum & Bass, Jungle, Supersaw"},
    {"Rasp Engine", "Drum & Bass, Techno, Supersaw"},
    {"Old Skool Rasp", "Drum & Bass, Jungle, Supersaw"},
    {"Mouth Bass", "Drum & Bass, Hip Hop, Voice & Choir"},
    {"Yapper", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Vowel Grinder", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Speak Up", "Drum & Bass, Jungle, Voice & Choir"},
    {"Chatterbox", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Steel Jaw", "Drum & Bass, Dubstep, Pure Synth"},
    {"Anvil", "Drum & Bass, Techno, Bells & Mallets"},
    {"Scrap Yard", "Drum & Bass, Dubstep, Pure Synth"},
    {"Iron Lung", "Drum & Bass, Cinematic, Voice & Choir"},
    {"Bolt Cutter", "Drum & Bass, Techno, Pure Synth"},
    {"Ship Horn", "Drum & Bass, Cinematic, Brass"},
    {"Low Tide Horn", "Drum & Bass, Ambient, Brass"},
    {"Buzz Saw", "Drum & Bass, Techno, Pure Synth"},
    {"Square Grit", "Drum & Bass, Jungle, Pure Synth"},
    {"Fuzz Pedal", "Drum & Bass, Dubstep, Pure Synth"},
    {"Halftime Wobble", "Drum & Bass, Dubstep, Pure Synth"},
    {"Lurch", "Drum & Bass, Dubstep, Pure Synth"},
    {"Mud Wobble", "Drum & Bass, Dubstep, Pure Synth"},
    {"Heavy Step", "Drum & Bass, Dubstep, Pure Synth"},
    {"Stagger", "Drum & Bass, Dubstep, Pure Synth"},
    {"Liquid Sub", "Drum & Bass, Chillout, Pure Synth"},
    {"Rain Glass Bass", "Drum & Bass, Chillout, Bells & Mallets"},
    {"Velvet Floor", "Drum & Bass, Chillout, Pure Synth"},
    {"Soft Roller", "Drum & Bass, Chillout, Pure Synth"},
    {"Silk Current", "Drum & Bass, Chillout, Supersaw"},
    {"Deep Pool", "Drum & Bass, Ambient, Pure Synth"},
    {"Late Train", "Drum & Bass, Chillout, Supersaw"},
    {"Calm Water", "Drum & Bass, Chillout, Pure Synth"},
    {"Amber Sub", "Drum & Bass, Chillout, Pure Synth"},
    {"Sunset Roll", "Drum & Bass, Chillout, Pure Synth"},
    {"Honey Bass", "Drum & Bass, Chillout, Pure Synth"},
    {"Cloud Sub", "Drum & Bass, Ambient, Pure Synth"},
    {"River Bed", "Drum & Bass, Ambient, Supersaw"},
    {"Night Swim", "Drum & Bass, Chillout, Pure Synth"},
    {"Moss Bass", "Drum & Bass, Ambient, Pure Synth"},
    {"Roller 174", "Drum & Bass, Supersaw"},
    {"Two Step Reese", "Drum & Bass, Jungle, Supersaw"},
    {"Neuro Roller", "Drum & Bass, Techno, Pure Synth"},
    {"Tunnel Roll", "Drum & Bass, Cinematic, Supersaw"},
    {"Grime Steps", "Drum & Bass, Hip Hop, Pure Synth"},
    {"Halftime Crawl", "Drum & Bass, Dubstep, Pure Synth"},
    {"Liquid Roll", "Drum & Bass, Chillout, Pure Synth"},
    {"Bass Chase", "Drum & Bass, Jungle, Pure Synth"},
    {"Jump Up Bounce", "Drum & Bass, Jungle, Pure Synth"},
    {"Snarl Steps", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Night Roller", "Drum & Bass, Chillout, Supersaw"},
    {"Rain Roller", "Drum & Bass, Chillout, Pure Synth"},
    {"Reese Runner", "Drum & Bass, Techno, Supersaw"},
    {"Gear Shift", "Drum & Bass, Techno, Pure Synth"},
    {"Wobble Walk", "Drum & Bass, Dubstep, Pure Synth"},
    {"Stutter Sub", "Drum & Bass, Hip Hop, Pure Synth"},
    {"Late Rollers", "Drum & Bass, Chillout, Supersaw"},
    {"Talking Steps", "Drum & Bass, Dubstep, Voice & Choir"},
    {"Foghorn Riddim", "Drum & Bass, Dubstep, Brass"},
    {"Deep Patrol", "Drum & Bass, Ambient, Pure Synth"},
    {"Polysynth Brass", "Synthwave, New Wave, Brass"},
    {"Rave Stab", "Techno, Hardstyle, Supersaw"},
    {"Hoover Classic", "Techno, Hardstyle, Supersaw"},
    {"Filter House Chord", "House, Disco & Funk, Pure Synth"},
    {"Swirl Keys", "Chillout, House, Piano & Keys"},
    {"Club Organ", "House, Disco & Funk, Organ"},
    {"Electro Comp", "New Wave, House, Pure Synth"},
    {"French Touch", "House, Disco & Funk, Pure Synth"},
    {"Hyper Saw Chord", "Pop, Trance, Supersaw"},
    {"Vowel Machine", "Pop, Techno, Voice & Choir"},
    {"Muted Brass Morph", "Cinematic, Pop, Brass"},
    {"Vintage Strings", "Disco & Funk, Synthwave, Strings"},
    {"Soft Brass", "Chillout, Cinematic, Brass"},
    {"Jump Brass", "Pop, Disco & Funk, Brass"},
    {"Stab 91", "Techno, House, Supersaw"},
    {"Minor Memory", "Chillout, Hip Hop, Piano & Keys"},
    {"Detroit Chord", "Techno, House, Pure Synth"},
    {"Dub Chord", "Techno, Dubstep, Pure Synth"},
    {"Glass Keys", "Pop, Chillout, Bells & Mallets"},
    {"Digital Piano", "Pop, House, Piano & Keys"},
    {"Warm Electric", "Chillout, Disco & Funk, Piano & Keys"},
    {"Clav Bite", "Disco & Funk, Pop, Piano & Keys"},
    {"Gospel Drawbar", "Disco & Funk, Pop, Organ"},
    {"Percussive Organ", "House, Disco & Funk, Organ"},
    {"Retro Arcade", "Pop, New Wave, Pure Synth"},
    {"Plastic Comp", "Pop, House, Pure Synth"},
    {"Nu Disco Wah", "Disco & Funk, House, Pure Synth"},
    {"Hyper Pop Wall", "Pop, Supersaw"},
    {"Future Chord", "Pop, Dubstep, Supersaw"},
    {"Festival Stack", "Trance, Progressive, Supersaw"},
    {"Robot Choir", "Techno, Pop, Voice & Choir"},
    {"Bowed Machine", "Cinematic, Ambient, Strings"},
    {"Pipe Chamber", "Cinematic, Ambient, Organ"},
    {"Reed Section", "Disco & Funk, Pop, Woodwind"},
    {"Metal Comb", "Techno, Cinematic, Bells & Mallets"},
    {"Lo-Fi Chord", "Hip Hop, Chillout, Piano & Keys"},
    {"Fifth Stack", "Techno, Progressive, Supersaw"},
    {"Afro Chord", "House, Disco & Funk, Bells & Mallets"},
    {"Sweep Riser", "Trance, Progressive, Supersaw"},
    {"Sync Comp", "New Wave, Techno, Pure Synth"},
    {"One Finger Rave", "Techno, Hardstyle, Supersaw"},
    {"Major Skyline", "Trance, Pop, Supersaw"},
    {"Neo Soul Seven", "Chillout, Hip Hop, Piano & Keys"},
    {"Triple Brass", "Cinematic, Pop, Brass"},
    {"Wide Wide Comp", "Pop, House, Pure Synth"},
    {"Suspended Stab", "Trance, Techno, Supersaw"},
    {"Reverb Crusher", "Techno, Cinematic, Supersaw"},
    {"Organ Cathedral", "Cinematic, Ambient, Organ"},
    {"Phase Locked Keys", "Pop, Chillout, Piano & Keys"},
    {"Stacked Vowels", "Pop, Ambient, Voice & Choir"},
    {"Power Grid", "Techno, Hardstyle, Supersaw"},
    {"Reed Organ Body", "Chillout, Cinematic, Organ"},
    {"Glass Harp", "Ambient, Chillout, Bells & Mallets"},
    {"Bronze Hybrid", "Cinematic, Techno, Bells & Mallets"},
    {"String Body Saw", "Cinematic, Pop, Strings"},
    {"Breathing Machine", "Ambient, Techno, Voice & Choir"},
    {"Arctic Supersaw", "Trance, Ambient, Supersaw"},
    {"Velvet Stack", "Chillout, Pop, Supersaw"},
    {"Neon Boulevard", "Synthwave, New Wave, Brass"},
    {"Golden Hour Chord", "Chillout, Pop, Pure Synth"},
    {"Harbor Lights", "Chillout, Ambient, Piano & Keys"},
    {"Titanium Wall", "Hardstyle, Trance, Supersaw"},
    {"Soft Focus Saws", "Chillout, Ambient, Supersaw"},
    {"Brass Parade", "Pop, Cinematic, Brass"},
    {"Glass Skyline", "Trance, Pop, Bells & Mallets"},
    {"Paper Planes", "Pop, Chillout, Plucked"},
    {"Midnight Stabs", "House, Techno, Supersaw"},
    {"Cathedral of Saws", "Cinematic, Trance, Supersaw"},
    {"Electric Aurora", "Trance, Ambient, Supersaw"},
    {"Heavy Velvet Fifths", "Cinematic, Synthwave, Pure Synth"},
    {"Crystal Comp", "Pop, Trance, Bells & Mallets"},
    {"Ocean Drive", "Synthwave, Pop, Pure Synth"},
    {"Chord Gate", "House, Techno, Pure Synth"},
    {"Piano House Rhythm", "House, Piano & Keys"},
    {"Rave Pattern", "Techno, Hardstyle, Supersaw"},
    {"Detroit Parallel", "Techno, Pure Synth"},
    {"Minimal Blips", "Techno, House, Pure Synth"},
    {"Trance Organ Run", "Trance, Organ"},
    {"Gong Stabs", "Cinematic, Techno, Bells & Mallets"},
    {"Disco Chops", "Disco & Funk, House, Pure Synth"},
    {"Future Bounce", "Pop, Dubstep, Supersaw"},
    {"Organ Shuffle", "House, Disco & Funk, Organ"},
    {"Dub Echoes", "Techno, Dubstep, Pure Synth"},
    {"Stab Pattern Two", "Techno, House, Supersaw"},
    {"Robot Talk", "Techno, Pop, Voice & Choir"},
    {"Arcade Run", "Pop, New Wave, Pure Synth"},
    {"Trance Comp", "Trance, Progressive, Pure Synth"},
    {"Strings Pulse", "Cinematic, Pop, Strings"},
    {"Afro Call", "House, Bells & Mallets"},
    {"Broken Keys", "House, Hip Hop, Piano & Keys"},
    {"Gong Garden", "Ambient, Cinematic, Bells & Mallets"},
    {"Hyper Chop", "Pop, Supersaw"},
    {"Chord Machine", "Techno, House, Pure Synth"},
    {"Five Against Four", "Techno, Progressive, Pure Synth"},
    {"Parallel Majors", "House, Pop, Pure Synth"},
    {"House Minor Seven", "House, Disco & Funk, Pure Synth"},
    {"Laser Choir Steps", "Trance, Techno, Voice & Choir"},
    {"Gamelan Steps", "Ambient, Cinematic, Bells & Mallets"},
    {"Kalimba Motor", "Chillout, Pop, Bells & Mallets"},
    {"Bowed Pulse", "Cinematic, Strings"},
    {"Supersaw Gallop", "Trance, Progressive, Supersaw"},
    {"Pulse of the City", "Synthwave, House, Pure Synth"},
    {"Rising Tide Chords", "Trance, Progressive, Pure Synth"},
    {"Neon Stutter", "Synthwave, Pop, Supersaw"},
    {"Stadium Lead", "Trance, Progressive, Supersaw"},
    {"Future Rave", "Techno, Progressive, Supersaw"},
    {"Hard Screech", "Hardstyle, Pure Synth"},
    {"Euro Anthem", "Trance, Pop, Supersaw"},
    {"Whistle Glide", "Pop, Chillout, Woodwind"},
    {"Square Hero", "New Wave, Pop, Pure Synth"},
    {"Big Room Saw", "House, Progressive, Supersaw"},
    {"Sync Style", "New Wave, Techno, Pure Synth"},
    {"Afterhours Solo", "Techno, House, Pure Synth"},
    {"Happy Hardcore", "Hardstyle, Pop, Supersaw"},
    {"Hand Wah Lead", "Disco & Funk, Pop, Voice & Choir"},
    {"Clean Super", "Trance, Pop, Supersaw"},
    {"Classic Trance", "Trance, Supersaw"},
    {"Hands Up", "Trance, Pop, Supersaw"},
    {"Progressive Saw", "Progressive, Trance, Supersaw"},
    {"Mainstage Mono", "Progressive, House, Supersaw"},
    {"Distorted Anthem", "Hardstyle, Trance, Supersaw"},
    {"Portamento Hero", "Trance, Progressive, Supersaw"},
    {"Theremin", "Cinematic, Ambient, Pure Synth"},
    {"G Whistle", "Hip Hop, Pure Synth"},
    {"Flute Lead", "Chillout, Ambient, Woodwind"},
    {"Nasal Pulse", "New Wave, Pop, Woodwind"},
    {"PWM Lead", "Synthwave, New Wave, Pure Synth"},
    {"Ladder Solo", "Synthwave, Progressive, Pure Synth"},
    {"Velvet Solo", "Chillout, Pop, Pure Synth"},
    {"Sync Scream", "Techno, Hardstyle, Pure Synth"},
    {"Vocal Lead", "Pop, Trance, Voice & Choir"},
    {"Talk Box", "Disco & Funk, Hip Hop, Voice & Choir"},
    {"Laser Edge", "Techno, Trance, Pure Synth"},
    {"Raw Style", "Hardstyle, Pure Synth"},
    {"Bitter Square", "Techno, New Wave, Pure Synth"},
    {"Octave Lead", "Trance, Progressive, Supersaw"},
    {"Fifth Lead", "Trance, Hardstyle, Supersaw"},
    {"Glass Lead", "Pop, Ambient, Bells & Mallets"},
    {"Bell Lead", "Pop, Chillout, Bells & Mallets"},
    {"Sad Saw", "Chillout, Cinematic, Pure Synth"},
    {"Phase Runner", "Trance, Techno, Supersaw"},
    {"Tape Lead", "Chillout, Hip Hop, Pure Synth"},
    {"Thin Cutter", "Techno, Trance, Pure Synth"},
    {"Night Solo", "Synthwave, Chillout, Pure Synth"},
    {"Colossus", "Cinematic, Hardstyle, Supersaw"},
    {"Three Headed Saw", "Trance, Hardstyle, Supersaw"},
    {"Left Right Hero", "Trance, Progressive, Supersaw"},
    {"Solid Gold", "Pop, Disco & Funk, Brass"},
    {"Minor Mode Lead", "Cinematic, Progressive, Pure Synth"},
    {"Swarm", "Cinematic, Techno, Supersaw"},
    {"Squeezed Screech", "Hardstyle, Techno, Pure Synth"},
    {"Silk Triangle", "Chillout, Ambient, Pure Synth"},
    {"Octave Cannon", "Hardstyle, Trance, Supersaw"},
    {"Stereo Whistle", "Pop, Ambient, Woodwind"},
    {"Echo Into Fire", "Progressive, Techno, Pure Synth"},
    {"Solo Harmonica", "Disco & Funk, Chillout, Woodwind"},
    {"Muted Horn Solo", "Chillout, Cinematic, Brass"},
    {"Tenor Breath", "Chillout, Disco & Funk, Woodwind"},
    {"Flex Lead", "Pop, Techno, Pure Synth"},
    {"Bowed Lead", "Cinematic, Ambient, Strings"},
    {"Uplift Arp", "Trance, Supersaw"},
    {"Euro Riff", "Trance, Pop, Supersaw"},
    {"Hard Runner", "Hardstyle, Supersaw"},
    {"Peak Time Pulse", "Techno, Pure Synth"},
    {"Glide Hook", "Trance, Progressive, Supersaw"},
    {"Chip Champion", "Pop, New Wave, Pure Synth"},
    {"Siren Hook", "Techno, Hardstyle, Supersaw"},
    {"Uplift Two", "Trance, Supersaw"},
    {"Acid Lead", "Techno, Pure Synth"},
    {"Hard Melody", "Hardstyle, Trance, Supersaw"},
    {"Pulse Runner", "Techno, Progressive, Pure Synth"},
    {"Festival Riff", "Progressive, House, Supersaw"},
    {"Melancholy Run", "Cinematic, Progressive, Supersaw"},
    {"Octave Jumper", "Pop, Techno, Pure Synth"},
    {"Siren Alarm", "Techno, Hardstyle, Pure Synth"},
    {"Glass Melody", "Pop, Ambient, Bells & Mallets"},
    {"Rave Riff", "Techno, Hardstyle, Supersaw"},
    {"Wah Phrase", "Disco & Funk, Voice & Choir"},
    {"Space Glider", "Trance, Ambient, Supersaw"},
    {"Triplet Anthem", "Trance, Supersaw"},
    {"Mainroom Sevens", "Progressive, House, Supersaw"},
    {"Chord Runner", "Trance, Progressive, Supersaw"},
    {"Nine Lives", "Techno, Progressive, Supersaw"},
    {"Hyper Triplets", "Pop, Hardstyle, Pure Synth"},
    {"Gliding Giant", "Cinematic, Trance, Supersaw"},
    {"Zither Riff", "Cinematic, Ambient, Plucked"},
    {"Horn Call", "Cinematic, Brass"},
    {"Music Box Hook", "Pop, Cinematic, Bells & Mallets"},
    {"Summer 1984", "Synthwave, New Wave, Pure Synth"},
    {"Hollow PWM Strings", "Synthwave, Ambient, Strings"},
    {"Glass Horizon", "Ambient, Chillout, Bells & Mallets"},
    {"Sunrise Trance", "Trance, Progressive, Supersaw"},
    {"Deep House Haze", "House, Chillout, Pure Synth"},
    {"Choir Circuit", "Ambient, Techno, Voice & Choir"},
    {"Dark Drone", "Cinematic, Ambient, Pure Synth"},
    {"Melodic Techno Veil", "Techno, Progressive, Pure Synth"},
    {"Frozen Lake", "Ambient, Cinematic, Bells & Mallets"},
    {"Warm Analogue", "Synthwave, Chillout, Pure Synth"},
    {"Wine Glass Morph", "Ambient, Cinematic, Bells & Mallets"},
    {"Wide Analogue", "Synthwave, Progressive, Pure Synth"},
    {"Dusk", "Chillout, Ambient, Pure Synth"},
    {"Bright Sky", "Trance, Pop, Supersaw"},
    {"Trance Wash", "Trance, Supersaw"},
    {"String Machine", "Disco & Funk, Synthwave, Strings"},
    {"Slow Strings", "Cinematic, Ambient, Strings"},
    {"Cathedral", "Cinematic, Ambient, Organ"},
    {"Gong Cloud", "Ambient, Cinematic, Bells & Mallets"},
    {"Drone Breath", "Ambient, Cinematic, Woodwind"},
    {"Reed Air", "Ambient, Chillout, Woodwind"},
    {"Human Pad", "Ambient, Pop, Voice & Choir"},
    {"Male Choir", "Cinematic, Ambient, Voice & Choir"},
    {"Angel Choir", "Cinematic, Ambient, Voice & Choir"},
    {"Digital Frost", "Ambient, Techno, Bells & Mallets"},
    {"Crystal", "Ambient, Pop, Bells & Mallets"},
    {"Submerged", "Ambient, Cinematic, Pure Synth"},
    {"Sweeping Phase", "Trance, Ambient, Pure Synth"},
    {"Resonant Drift", "Techno, Ambient, Pure Synth"},
    {"Notch Dream", "Ambient, Chillout, Pure Synth"},
    {"Noise Ocean", "Ambient, Cinematic, Pure Synth"},
    {"Dark Cinema", "Cinematic, Pure Synth"},
    {"Hope", "Cinematic, Trance, Supersaw"},
    {"Vinyl Pad", "Hip Hop, Chillout, Pure Synth"},
    {"Quick Pad", "House, Pop, Pure Synth"},
    {"Fifth Horizon", "Cinematic, Progressive, Supersaw"},
    {"Octave Halo", "Trance, Ambient, Supersaw"},
    {"Metal Haze", "Ambient, Techno, Bells & Mallets"},
    {"PWM Glow", "Synthwave, Chillout, Pure Synth"},
    {"Grit Bed", "Techno, Cinematic, Pure Synth"},
    {"Infinite Wall", "Cinematic, Ambient, Supersaw"},
    {"Breathing Giant", "Cinematic, Ambient, Pure Synth"},
    {"Suspended Sky", "Trance, Ambient, Supersaw"},
    {"Minor Nebula", "Cinematic, Ambient, Supersaw"},
    {"Tape Cathedral", "Ambient, Cinematic, Organ"},
    {"Three Choirs", "Cinematic, Voice & Choir"},
    {"Octave Aurora", "Ambient, Trance, Bells & Mallets"},
    {"Velvet Fog", "Chillout, Ambient, Pure Synth"},
    {"Glass Cathedral", "Cinematic, Ambient, Organ"},
    {"Slow Machine", "Techno, Ambient, Pure Synth"},
    {"Pressure Front", "Cinematic, Techno, Pure Synth"},
    {"Living Strings", "Cinematic, Strings"},
    {"Glass Choir", "Ambient, Voice & Choir"},
    {"Harmonium Dawn", "Ambient, Chillout, Organ"},
    {"Bronze Mist", "Ambient, Cinematic, Bells & Mallets"},
    {"Pipe Garden", "Ambient, Chillout, Organ"},
    {"Aurora Supersaw", "Trance, Ambient, Supersaw"},
    {"Cloud Nine Saws", "Trance, Chillout, Supersaw"},
    {"Warm Blanket", "Chillout, Ambient, Pure Synth"},
    {"First Snow", "Ambient, Cinematic, Bells & Mallets"},
    {"Endless Summer", "Pop, Chillout, Pure Synth"},
    {"Violet Sky", "Synthwave, Ambient, Pure Synth"},
    {"Sunken City", "Cinematic, Ambient, Pure Synth"},
    {"Halo Strings", "Ambient, Cinematic, Strings"},
    {"Slow Bloom", "Ambient, Chillout, Pure Synth"},
    {"Ember Glow", "Chillout, Ambient, Pure Synth"},
    {"Satellite Drift", "Ambient, Cinematic, Pure Synth"},
    {"Gentle Giant", "Cinematic, Ambient, Strings"},
    {"Morning Mist", "Ambient, Chillout, Voice & Choir"},
    {"Deep Horizon", "Ambient, Progressive, Supersaw"},
    {"Prism Veil", "Ambient, Pop, Bells & Mallets"},
    {"Tape Memories", "Chillout, Hip Hop, Pure Synth"},
    {"Trance Gate", "Trance, Supersaw"},
    {"Slow Tide", "Ambient, Chillout, Pure Synth"},
    {"Breathing Chords", "Chillout, House, Pure Synth"},
    {"Northern Pulse", "Trance, Progressive, Supersaw"},
    {"Glitter Field", "Pop, Trance, Bells & Mallets"},
    {"Sidechain Wash", "House, Progressive, Pure Synth"},
    {"Bowed Motion", "Cinematic, Strings"},
    {"Gate Eighths", "Trance, Supersaw"},
    {"Gate Triplet", "Trance, Progressive, Supersaw"},
    {"Gate Syncopated", "Trance, House, Supersaw"},
    {"Pump Quarter", "House, Progressive, Pure Synth"},
    {"Pump Dark", "Techno, Pure Synth"},
    {"Choir Steps", "Ambient, Trance, Voice & Choir"},
    {"Tidal Fifths", "Trance, Progressive, Supersaw"},
    {"Frost Pulse", "Ambient, Techno, Bells & Mallets"},
    {"Morph Breaths", "Ambient, Woodwind"},
    {"Star Map", "Ambient, Trance, Supersaw"},
    {"Machine Tide", "Techno, Ambient, Pure Synth"},
    {"Cinema Pulse", "Cinematic, Pure Synth"},
    {"Ocean Gate", "Ambient, Chillout, Supersaw"},
    {"Seven Gates", "Trance, Progressive, Supersaw"},
    {"Chord Tide", "Progressive, Ambient, Pure Synth"},
    {"Pumping Aurora", "Trance, Supersaw"},
    {"Morse Choir", "Ambient, Techno, Voice & Choir"},
    {"Glacier Steps", "Ambient, Cinematic, Bells & Mallets"},
    {"Breath Pattern", "Ambient, Chillout, Woodwind"},
    {"Slow Gamelan", "Ambient, Cinematic, Bells & Mallets"},
    {"Bowed Tides", "Cinematic, Strings"},
    {"Gated Heaven", "Trance, Ambient, Voice & Choir"},
    {"Breathing Saws", "Trance, Chillout, Supersaw"},
    {"Tidal Gate", "Trance, Progressive, Supersaw"},
    {"Polar Pulse", "Trance, Ambient, Supersaw"},
    {"Trance Pluck", "Trance, Supersaw"},
    {"Melodic Techno", "Techno, Progressive, Pure Synth"},
    {"Afro Marimba", "House, Bells & Mallets"},
    {"Tropical Flute Pluck", "Pop, House, Woodwind"},
    {"Bell Digital", "Pop, Ambient, Bells & Mallets"},
    {"Muted Guitar Synth", "Pop, Disco & Funk, Plucked"},
    {"Big Saw Pluck", "Progressive, House, Supersaw"},
    {"Deep Chord Pluck", "House, Techno, Pure Synth"},
    {"Zap", "Techno, Pop, Pure Synth"},
    {"Koto Wire", "Cinematic, Ambient, Plucked"},
    {"Thumb Piano Morph", "Chillout, Ambient, Bells & Mallets"},
    {"Clean Pluck", "Pop, Progressive, Pure Synth"},
    {"Short Pluck", "Techno, House, Pure Synth"},
    {"Long Pluck", "Progressive, Trance, Pure Synth"},
    {"Progressive Pluck", "Progressive, Pure Synth"},
    {"Future Pluck", "Pop, Dubstep, Supersaw"},
    {"Square Pluck", "New Wave, Pop, Pure Synth"},
    {"Acid Pluck", "Techno, Pure Synth"},
    {"House Pluck", "House, Pure Synth"},
    {"Guitar Mute Clean", "Pop, Chillout, Plucked"},
    {"Nylon", "Chillout, Pop, Plucked"},
    {"Harp", "Cinematic, Ambient, Plucked"},
    {"Koto Bend", "Cinematic, Ambient, Plucked"},
    {"Kalimba", "Chillout, Pop, Bells & Mallets"},
    {"Wood Block", "Techno, House, Bells & Mallets"},
    {"Glass Drop", "Ambient, Pop, Bells & Mallets"},
    {"Music Box", "Cinematic, Pop, Bells & Mallets"},
    {"Church Bell", "Cinematic, Ambient, Bells & Mallets"},
    {"Steel Pan", "Pop, Chillout, Bells & Mallets"},
    {"Water Drop", "Ambient, Chillout, Pure Synth"},
    {"Noise Tick", "Techno, Pure Synth"},
    {"Bubble", "Pop, Ambient, Pure Synth"},
    {"Pizzicato", "Cinematic, Pop, Strings"},
    {"Dream Pluck", "Ambient, Trance, Supersaw"},
    {"Dark Pluck", "Techno, Cinematic, Pure Synth"},
    {"Sync Pluck", "New Wave, Techno, Pure Synth"},
    {"Organ Pluck", "House, Disco & Funk, Organ"},
    {"Brass Pluck", "Pop, Disco & Funk, Brass"},
    {"Metal Pluck", "Techno, Cinematic, Bells & Mallets"},
    {"Hard Pluck", "Hardstyle, Techno, Pure Synth"},
    {"Prism Pluck", "Pop, Trance, Supersaw"},
    {"Minor Drop", "Progressive, Cinematic, Pure Synth"},
    {"Exact Pluck", "Techno, Pure Synth"},
    {"Wide Mallet", "Ambient, Pop, Bells & Mallets"},
    {"Seventh Heaven Pluck", "Trance, Chillout, Supersaw"},
    {"Drifting Harp", "Ambient, Chillout, Strings"},
    {"Squashed Echo", "Techno, Progressive, Pure Synth"},
    {"Detuned Toybox", "Pop, Cinematic, Bells & Mallets"},
    {"Stadium Pluck", "Progressive, House, Supersaw"},
    {"Left Hand Right Hand", "Pop, Progressive, Pure Synth"},
    {"Power Plucker", "Hardstyle, Techno, Pure Synth"},
    {"Real Kalimba", "Chillout, Ambient, Bells & Mallets"},
    {"Silk Zither", "Ambient, Chillout, Plucked"},
    {"Wooden Keys", "Chillout, Pop, Piano & Keys"},
    {"Struck Glass", "Ambient, Cinematic, Bells & Mallets"},
    {"Steel Tongue", "Ambient, Chillout, Bells & Mallets"},
    {"Melodic Run", "Progressive, Pure Synth"},
    {"Trance Arp", "Trance, Supersaw"},
    {"Afro Pattern", "House, Bells & Mallets"},
    {"Tropical Bounce", "Pop, House, Plucked"},
    {"Night Bus Echo", "Chillout, Hip Hop, Pure Synth"},
    {"Bell Cascade", "Ambient, Pop, Bells & Mallets"},
    {"Wood Bar Run", "House, Techno, Bells & Mallets"},
    {"Clean Arp", "Progressive, Trance, Pure Synth"},
    {"Dream Arp", "Ambient, Trance, Supersaw"},
    {"Harp Cascade", "Cinematic, Ambient, Strings"},
    {"Music Box Tune", "Pop, Cinematic, Bells & Mallets"},
    {"Kalimba Circle", "Chillout, Ambient, Bells & Mallets"},
    {"Bubble Bath", "Pop, Ambient, Pure Synth"},
    {"Koto Garden", "Ambient, Cinematic, Plucked"},
    {"Hard Arp", "Hardstyle, Trance, Supersaw"},
    {"Deep Steps", "Techno, House, Pure Synth"},
    {"Tick Tock", "Techno, Pop, Bells & Mallets"},
    {"Pizz Dance", "Pop, Cinematic, Strings"},
    {"Future Skip", "Pop, Dubstep, Plucked"},
    {"Steel Sunset", "Chillout, Pop, Bells & Mallets"},
    {"Eleven Steps Out", "Techno, Progressive, Pure Synth"},
    {"Chord Droplets", "Ambient, Chillout, Pure Synth"},
    {"Trance Engine", "Trance, Supersaw"},
    {"Six Eight Bells", "Cinematic, Ambient, Bells & Mallets"},
    {"Shuffle Print", "House, Disco & Funk, Plucked"},
    {"Kalimba Rain", "Ambient, Chillout, Bells & Mallets"},
    {"Zither Cascade", "Ambient, Cinematic, Plucked"},
    {"Marimba Motion", "House, Pop, Bells & Mallets"},
    {"Sky Pluck", "Trance, Progressive, Supersaw"},
    {"First Light", "Trance, Ambient, Supersaw"},
    {"Starfall", "Trance, Ambient, Bells & Mallets"},
    {"Lift Off", "Trance, Progressive, Supersaw"},
    {"Daybreak Pluck", "Trance, Chillout, Pure Synth"},
    {"Ether Pluck", "Trance, Ambient, Supersaw"},
    {"Zenith", "Trance, Supersaw"},
    {"Ascension", "Trance, Progressive, Supersaw"},
    {"Lucid Pluck", "Trance, Ambient, Pure Synth"},
    {"Skyward", "Trance, Progressive, Supersaw"},
    {"Halo Drops", "Trance, Ambient, Bells & Mallets"},
    {"Silver Lining", "Trance, Pop, Supersaw"},
    {"Cloud Nine", "Trance, Chillout, Supersaw"},
    {"Moonrise", "Trance, Cinematic, Pure Synth"},
    {"Afterglow Pluck", "Trance, Chillout, Supersaw"},
    {"Solstice", "Trance, Progressive, Supersaw"},
    {"Equinox", "Trance, Progressive, Pure Synth"},
    {"Blue Hour", "Trance, Chillout, Pure Synth"},
    {"Glass Sky", "Trance, Ambient, Bells & Mallets"},
    {"Polar Light", "Trance, Ambient, Supersaw"},
    {"Seraph", "Trance, Cinematic, Voice & Choir"},
    {"Crystal Pulse", "Trance, Pop, Bells & Mallets"},
    {"Ion Drops", "Trance, Techno, Pure Synth"},
    {"Translucent", "Trance, Ambient, Pure Synth"},
    {"Opal Pluck", "Trance, Pop, Supersaw"},
    {"Saturn Rings", "Trance, Cinematic, Bells & Mallets"},
    {"Celestial", "Trance, Ambient, Bells & Mallets"},
    {"Northern Pluck", "Trance, Progressive, Supersaw"},
    {"Arc Light", "Trance, Techno, Pure Synth"},
    {"Highland Air", "Trance, Ambient, Woodwind"},
    {"Heliotrope", "Trance, Chillout, Supersaw"},
    {"Spectrum Pluck", "Trance, Pop, Supersaw"},
    {"Neon Rain", "Trance, Synthwave, Pure Synth"},
    {"Glide Path", "Trance, Progressive, Supersaw"},
    {"Sun Shard", "Trance, Pop, Pure Synth"},
    {"Lumen", "Trance, Ambient, Supersaw"},
    {"Comet Tail", "Trance, Cinematic, Supersaw"},
    {"Tidal Light", "Trance, Chillout, Pure Synth"},
    {"Weightless", "Trance, Ambient, Supersaw"},
    {"Daydream Pluck", "Trance, Chillout, Pure Synth"},
    {"Featherfall", "Trance, Ambient, Supersaw"},
    {"Gossamer", "Trance, Ambient, Pure Synth"},
    {"Distant Shore", "Trance, Chillout, Pure Synth"},
    {"Open Sky", "Trance, Progressive, Supersaw"},
    {"Afterlight", "Trance, Cinematic, Supersaw"},
    {"Rapture Pluck", "Trance, Hardstyle, Supersaw"},
    {"Morning Star", "Trance, Pop, Bells & Mallets"},
    {"Silver Rain", "Trance, Ambient, Pure Synth"},
    {"Eventide", "Trance, Chillout, Supersaw"},
    {"Orbit Pluck", "Trance, Progressive, Pure Synth"},
    {"Endless Arp", "Trance, Supersaw"},
    {"Spiral Arp", "Trance, Progressive, Supersaw"},
    {"Night Flight", "Trance, Progressive, Pure Synth"},
    {"Tide Gate", "Trance, Pure Synth"},
    {"Pulse of Light", "Trance, Progressive, Pure Synth"},
    {"Rising Arp", "Trance, Supersaw"},
    {"Moon Runner", "Trance, Progressive, Pure Synth"},
    {"Eternal Run", "Trance, Progressive, Supersaw"},
    {"Star Chaser", "Trance, Pure Synth"},
    {"Waterfall Arp", "Trance, Ambient, Supersaw"},
    {"Highway Lights", "Trance, Synthwave, Pure Synth"},
    {"Cascade Run", "Trance, Progressive, Pure Synth"},
    {"Emerald Steps", "Trance, Ambient, Bells & Mallets"},
    {"Sunset Arp", "Trance, Chillout, Supersaw"},
    {"Breakdown Arp", "Trance, Cinematic, Supersaw"},
    {"Orbit Run", "Trance, Progressive, Pure Synth"},
    {"Silver Steps", "Trance, Pop, Pure Synth"},
    {"Echo Valley", "Trance, Ambient, Pure Synth"},
    {"Trance Ladder", "Trance, Supersaw"},
    {"Peak Arp", "Trance, Hardstyle, Supersaw"},
    {"Infinite Loop", "Trance, Techno, Pure Synth"},
    {"Dream Sequence", "Trance, Ambient, Pure Synth"},
    {"Pillar of Light", "Trance, Cinematic, Supersaw"},
    {"Glass Stairs", "Trance, Ambient, Bells & Mallets"},
    {"Horizon Run", "Trance, Progressive, Pure Synth"},
    {"White Lift", "Trance, Progressive, Pure Synth"},
    {"Saw Ascent", "Trance, Hardstyle, Supersaw"},
    {"Tension Spiral", "Cinematic, Techno, Pure Synth"},
    {"Gated Climb", "Trance, Progressive, Pure Synth"},
    {"Reverse Swell", "Cinematic, Ambient, Pure Synth"},
    {"Storm Front", "Cinematic, Dubstep, Pure Synth"},
    {"Laser Climb", "Techno, Trance, Pure Synth"},
    {"Air Uplifter", "Trance, Ambient, Pure Synth"},
    {"Down Shifter", "Techno, Trance, Pure Synth"},
    {"Noise Fall", "Trance, Progressive, Pure Synth"},
    {"Sub Drop", "Dubstep, Hip Hop, Pure Synth"},
    {"Power Down", "Techno, Cinematic, Pure Synth"},
    {"Dive Bomb", "Dubstep, Cinematic, Pure Synth"},
    {"Falling Floor", "Cinematic, Techno, Pure Synth"},
    {"Boom Hit", "Cinematic, Hip Hop, Pure Synth"},
    {"Cinema Impact", "Cinematic, Pure Synth"},
    {"Hall Slap", "Cinematic, Techno, Pure Synth"},
    {"Steel Strike", "Cinematic, Techno, Bells & Mallets"},
    {"Shard Burst", "Cinematic, Pop, Bells & Mallets"},
    {"Thunder Roll", "Cinematic, Ambient, Pure Synth"},
    {"Laser Zap", "Techno, Pop, Pure Synth"},
    {"Photon Shot", "Techno, Trance, Pure Synth"},
    {"Night Siren", "Dubstep, Techno, Pure Synth"},
    {"Night Wind", "Ambient, Cinematic, Pure Synth"},
    {"Orbit Hum", "Ambient, Cinematic, Pure Synth"},
    {"Shortwave", "Techno, Ambient, Pure Synth"},
    {"Tape Warp FX", "Hip Hop, Chillout, Pure Synth"},
    {"Gate Wash", "Trance, Ambient, Pure Synth"},
    {"Robot Chatter", "Techno, Pop, Voice & Choir"},
    {"Laser Burst", "Techno, Trance, Pure Synth"},
    {"Alarm Pulse", "Techno, Hardstyle, Pure Synth"},
};

// Amplitudes of harmonics 1..16; row 0 is no wave.
const float kHarmonicWaves[kHarmonicWaveCount][kHarmonicCount] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0.8f, 0.5f, 0.35f, 0, 0.3f, 0, 0.22f, 0, 0, 0, 0, 0, 0, 0, 0},
    {0.5f, 0.7f, 1, 0.8f, 0.35f, 0.2f, 0.12f, 0.1f, 0.2f, 0.3f, 0.22f, 0.1f, 0.05f, 0, 0, 0},
    {1, 0.1f, 0.6f, 0.05f, 0.5f, 0.05f, 0.35f, 0.05f, 0.22f, 0, 0.12f, 0, 0, 0, 0, 0},
    {1, 0.12f, 0.05f, 0.5f, 0.04f, 0, 0.3f, 0, 0, 0.16f, 0, 0, 0, 0.08f, 0, 0},
    {0.7f, 0.5f, 0.6f, 0.9f, 1, 0.8f, 0.5f, 0.3f, 0.25f, 0.3f, 0.28f, 0.2f, 0.12f, 0.1f, 0.08f, 0.06f},
    {1, 0, 0.06f, 0.35f, 0, 0, 0, 0, 0, 0.1f, 0, 0, 0, 0, 0, 0},
    {1, 0.05f, 0.45f, 0.04f, 0.3f, 0.03f, 0.14f, 0, 0.09f, 0, 0.05f, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 0.28f, 0, 0, 0, 0.16f, 0, 0, 0, 0, 0.1f, 0, 0},
    {0.6f, 1, 0.5f, 0.16f, 0.06f, 0.05f, 0.12f, 0.16f, 0.08f, 0.03f, 0, 0, 0, 0, 0, 0},
    {0.8f, 0.2f, 0.9f, 0.1f, 0.3f, 0.7f, 0.1f, 0.6f, 0.2f, 0.5f, 0.1f, 0.5f, 0.3f, 0.2f, 0.4f, 0.3f},
    {1, 0.7f, 0, 0.5f, 0, 0, 0, 0.35f, 0, 0, 0, 0, 0, 0, 0, 0.2f},
    {1, 0.1f, 0.02f, 0.05f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.2f, 0, 0},
    {0.707f, 0.5f, 0.236f, 0, -0.141f, -0.167f, -0.101f, 0, 0.079f, 0.1f, 0.064f, 0, -0.054f, -0.071f, -0.047f, 0},
    {1, 0.9f, 0.75f, 0.55f, 0.4f, 0.28f, 0.2f, 0.14f, 0.1f, 0.07f, 0.05f, 0.03f, 0, 0, 0, 0},
    {0.5f, 0.6f, 0.75f, 1, 0.6f, 0.25f, 0.12f, 0.1f, 0.12f, 0.3f, 0.35f, 0.2f, 0.08f, 0.04f, 0, 0},
    {1, 0, 0.8f, 0, 0.1f, 0.3f, 0, 0, 0.25f, 0, 0, 0.12f, 0, 0, 0, 0},
};
