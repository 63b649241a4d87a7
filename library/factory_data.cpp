// The factory bank's rows and tag texts. Each row lists the parameters it sets away from
// their defaults; the sounds of most rows are still to be authored and hold no values yet.
#include "library/factory_presets.h"

namespace {

using namespace engine::pid;

// Tribal Growl: a Stab morph of the Growl recording over a mono Grit LP sequence.
const FactoryValue kTribalGrowl[] = {
    {Osc1Voices, 3}, {Osc1Detune, 0.15f}, {Osc1Mix, 0.4f}, {Osc1Width, 0.2f}, {Osc1Level, 0.8f},
    {FilterType, 6}, {FilterCutoff, 1270}, {FilterResonance, 0.3f}, {FilterEnvelope, 0.2f},
    {FilterDecay, 500}, {FilterSustain, 0.3f}, {AmpAttack, 2}, {AmpDecay, 300}, {AmpSustain, 0.9f},
    {AmpRelease, 70}, {MonoLows, 1}, {VoiceMode, 1}, {Sequencer, 1}, {SequencerRate, 3},
    {SequencerLength, 16}, {SequencerGate, 70}, {SequencerSwing, 0}, {SubLevel, 0.45f},
    {DistortionMix, 0.4f}, {DistortionType, 5}, {DistortionDrive, 0.35f}, {MorphMode, 1},
    {MorphBody, 0.6f}, {MorphStrike, 0.25f}, {MorphGrain, 0.2f}, {MorphSpeed, 2}, {MorphAmount, 0.6f},
    {VelocityToFilter, 0.3f}, {Osc2Wave, 0}, {Osc2Level, 0.28f}, {Osc2Octave, 2},
};

// House Organ plays the organ recipe as a drawn wave.
const FactoryValue kHouseOrgan[] = {
    {Osc1Wave, 3},
};

// Robot Chatter runs the arpeggiator over the held keys.
const FactoryValue kRobotChatter[] = {
    {Sequencer, 1},
    {SequencerMode, 1},
};

}  // namespace

#define KZ_VALUES(array) array, static_cast<int64_t>(sizeof(array) / sizeof(array[0]))

// kind, plays a sequence, name, values, count, pattern, harmonic wave, recording, level,
// effect letters, menu group
const FactoryPresetRow kFactoryPresets[kFactoryPresetCount] = {
    {1, 0, "Init", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 0
    {0, 0, "Night Drive", nullptr, 0, "", 0, 0, 8.6f, nullptr, nullptr},  // 1
    {0, 0, "Acid Wire", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 2
    {0, 0, "Warehouse Reese", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 3
    {0, 0, "House Organ", KZ_VALUES(kHouseOrgan), "", 16, 0, 0.0f, nullptr, nullptr},  // 4
    {0, 0, "Slap House", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 5
    {0, 0, "Donk", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 6
    {0, 0, "Pure Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 7
    {0, 0, "Digital Punch", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 8
    {0, 0, "Hoover Low", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 9
    {0, 0, "Electro Square", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 10
    {0, 0, "Growl Morph", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 11
    {0, 0, "Round House", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 12
    {0, 0, "Deep Tech", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 13
    {0, 0, "Rubber Ball", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 14
    {0, 0, "Offshore Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 15
    {0, 0, "Tape Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 16
    {0, 0, "Fretless Night", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 17
    {0, 0, "Club Slap", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 18
    {0, 0, "Wobble Half", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 19
    {0, 0, "Wobble Eighth", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 20
    {0, 0, "Neuro Growl", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 21
    {0, 0, "Liquid Reese", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 22
    {0, 0, "Jump Up", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 23
    {0, 0, "Distorted 808", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 24
    {0, 0, "Clean 808", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 25
    {0, 0, "Hard Kick Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 26
    {0, 0, "Psy Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 27
    {0, 0, "Dub Siren Low", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 28
    {0, 0, "Plucked Upright", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 29
    {0, 0, "Funk Finger", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 30
    {0, 0, "Italo Runner", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 31
    {0, 0, "Synthwave Low", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 32
    {0, 0, "Talking Wah", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 33
    {0, 0, "Gritty Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 34
    {0, 0, "Metal Drop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 35
    {0, 0, "Drone Floor", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 36
    {0, 0, "Minimal Thud", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 37
    {0, 0, "Speed Garage Warp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 38
    {0, 0, "Wide Mono Safe", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 39
    {0, 0, "Acid Soft", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 40
    {0, 0, "Titan Reese", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 41
    {0, 0, "Locked Punch", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 42
    {0, 0, "Three Floor Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 43
    {0, 0, "Power Fifth Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 44
    {0, 0, "Crushed Hall", nullptr, 0, "", 0, 0, 0.0f, "RDPCEX", nullptr},  // 45
    {0, 0, "Twin Pulse Grind", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 46
    {0, 0, "Widescreen Wobble", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 47
    {0, 0, "Minor Stab Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 48
    {0, 0, "Drifting Dub", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 49
    {0, 0, "Knuckle", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 50
    {0, 0, "Octave Monster", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 51
    {0, 0, "Log Drum", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 52
    {0, 0, "Bass Zither", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 53
    {0, 0, "Didge Floor", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 54
    {0, 0, "Bowed Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 55
    {0, 0, "Brass Floor", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 56
    {0, 0, "Saw Foundation", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 57
    {0, 0, "Widescreen Low", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 58
    {0, 0, "Reese Royale", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 59
    {0, 0, "Rubber Saws", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 60
    {0, 0, "Midnight Motor", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 61
    {0, 0, "Velvet Hammer", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 62
    {0, 0, "Low Tide", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 63
    {0, 0, "Future Floor", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 64
    {0, 0, "Steel Girder", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 65
    {0, 0, "Analog Thunder", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 66
    {0, 0, "Neon Undertow", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 67
    {0, 0, "Fifth Gear", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 68
    {0, 0, "Buzzing Hive", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 69
    {0, 0, "Slow Magma", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 70
    {0, 0, "Club Engine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 71
    {0, 0, "Octave Rider", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 72
    {0, 1, "Rolling Sixteenths", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 73
    {0, 1, "Acid Line", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 74
    {0, 1, "Octave Disco", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 75
    {0, 1, "Offbeat Bounce", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 76
    {0, 1, "Garage Skip", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 77
    {0, 1, "Techno Rumble", nullptr, 0, "", 0, 0, 0.0f, "RDPCEX", nullptr},  // 78
    {0, 1, "Talking Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 79
    {0, 1, "Psy Gallop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 80
    {0, 1, "Tech Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 81
    {0, 1, "Slap Groove", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 82
    {0, 1, "Acid Two", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 83
    {0, 1, "Wobble Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 84
    {0, 1, "Garage Organ Two", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 85
    {0, 1, "Italo Drive", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 86
    {0, 1, "Broken Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 87
    {0, 1, "Electro Robot", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 88
    {0, 1, "Reese Push", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 89
    {0, 1, "Hard Offbeat", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 90
    {0, 1, "Dub Stepper", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 91
    {0, 1, "Night Arp Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 92
    {0, 1, "Seven Step Acid", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 93
    {0, 1, "Massive Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 94
    {0, 1, "Twelve Bar Grind", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 95
    {0, 1, "Rumble Temple", nullptr, 0, "", 0, 0, 0.0f, "RDPCEQX", nullptr},  // 96
    {0, 1, "Garage Triplets", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 97
    {0, 1, "Log Drum Groove", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 98
    {0, 1, "Zither Walk", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 99
    {0, 1, "Tribal Growl", KZ_VALUES(kTribalGrowl), "0! . 0 0 . 0! . 3 0! . 0 . 5! . 3 .", 0, 2, 1.06f, nullptr, nullptr},  // 100
    {0, 1, "Supersaw Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 101
    {0, 1, "Trance Bassline", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 102
    {0, 1, "Motorway Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 103
    {0, 1, "Saw Stomp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 104
    {0, 0, "Concrete Reese", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 105
    {0, 0, "Underpass", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 106
    {0, 0, "Rust Belt", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 107
    {0, 0, "Ghost Train", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 108
    {0, 0, "Tower Block", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 109
    {0, 0, "Graffiti Wall", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 110
    {0, 0, "Wet Asphalt", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 111
    {0, 0, "Static Reese", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 112
    {0, 0, "Circuit Breaker", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 113
    {0, 0, "Gearbox", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 114
    {0, 0, "Cyborg Jaw", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 115
    {0, 0, "Chrome Teeth", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 116
    {0, 0, "Servo Snarl", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 117
    {0, 0, "Data Bite", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 118
    {0, 0, "Voltage Drop", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 119
    {0, 0, "Hydraulic", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 120
    {0, 0, "Hoover Dive", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 121
    {0, 0, "Ravescape", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 122
    {0, 0, "Rasp Engine", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 123
    {0, 0, "Old Skool Rasp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 124
    {0, 0, "Mouth Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 125
    {0, 0, "Yapper", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 126
    {0, 0, "Vowel Grinder", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 127
    {0, 0, "Speak Up", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 128
    {0, 0, "Chatterbox", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 129
    {0, 0, "Steel Jaw", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 130
    {0, 0, "Anvil", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 131
    {0, 0, "Scrap Yard", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 132
    {0, 0, "Iron Lung", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 133
    {0, 0, "Bolt Cutter", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 134
    {0, 0, "Ship Horn", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 135
    {0, 0, "Low Tide Horn", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 136
    {0, 0, "Buzz Saw", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 137
    {0, 0, "Square Grit", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 138
    {0, 0, "Fuzz Pedal", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 139
    {0, 0, "Halftime Wobble", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 140
    {0, 0, "Lurch", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 141
    {0, 0, "Mud Wobble", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 142
    {0, 0, "Heavy Step", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 143
    {0, 0, "Stagger", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 144
    {0, 0, "Liquid Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 145
    {0, 0, "Rain Glass Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 146
    {0, 0, "Velvet Floor", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 147
    {0, 0, "Soft Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 148
    {0, 0, "Silk Current", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 149
    {0, 0, "Deep Pool", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 150
    {0, 0, "Late Train", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 151
    {0, 0, "Calm Water", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 152
    {0, 0, "Amber Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 153
    {0, 0, "Sunset Roll", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 154
    {0, 0, "Honey Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 155
    {0, 0, "Cloud Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 156
    {0, 0, "River Bed", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 157
    {0, 0, "Night Swim", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 158
    {0, 0, "Moss Bass", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 159
    {0, 1, "Roller 174", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 160
    {0, 1, "Two Step Reese", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 161
    {0, 1, "Neuro Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 162
    {0, 1, "Tunnel Roll", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 163
    {0, 1, "Grime Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 164
    {0, 1, "Halftime Crawl", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 165
    {0, 1, "Liquid Roll", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 166
    {0, 1, "Bass Chase", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 167
    {0, 1, "Jump Up Bounce", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 168
    {0, 1, "Snarl Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 169
    {0, 1, "Night Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 170
    {0, 1, "Rain Roller", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 171
    {0, 1, "Reese Runner", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 172
    {0, 1, "Gear Shift", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 173
    {0, 1, "Wobble Walk", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 174
    {0, 1, "Stutter Sub", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 175
    {0, 1, "Late Rollers", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 176
    {0, 1, "Talking Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 177
    {0, 1, "Foghorn Riddim", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 178
    {0, 1, "Deep Patrol", nullptr, 0, "", 0, 0, 0.0f, nullptr, "DNB"},  // 179
    {1, 0, "Polysynth Brass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 180
    {1, 0, "Rave Stab", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 181
    {1, 0, "Hoover Classic", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 182
    {1, 0, "Filter House Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 183
    {1, 0, "Swirl Keys", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 184
    {1, 0, "Club Organ", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 185
    {1, 0, "Electro Comp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 186
    {1, 0, "French Touch", nullptr, 0, "", 0, 0, 0.0f, "XDPCER", nullptr},  // 187
    {1, 0, "Hyper Saw Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 188
    {1, 0, "Vowel Machine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 189
    {1, 0, "Muted Brass Morph", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 190
    {1, 0, "Vintage Strings", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 191
    {1, 0, "Soft Brass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 192
    {1, 0, "Jump Brass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 193
    {1, 0, "Stab 91", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 194
    {1, 0, "Minor Memory", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 195
    {1, 0, "Detroit Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 196
    {1, 0, "Dub Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 197
    {1, 0, "Glass Keys", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 198
    {1, 0, "Digital Piano", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 199
    {1, 0, "Warm Electric", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 200
    {1, 0, "Clav Bite", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 201
    {1, 0, "Gospel Drawbar", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 202
    {1, 0, "Percussive Organ", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 203
    {1, 0, "Retro Arcade", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 204
    {1, 0, "Plastic Comp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 205
    {1, 0, "Nu Disco Wah", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 206
    {1, 0, "Hyper Pop Wall", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 207
    {1, 0, "Future Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 208
    {1, 0, "Festival Stack", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 209
    {1, 0, "Robot Choir", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 210
    {1, 0, "Bowed Machine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 211
    {1, 0, "Pipe Chamber", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 212
    {1, 0, "Reed Section", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 213
    {1, 0, "Metal Comb", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 214
    {1, 0, "Lo-Fi Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 215
    {1, 0, "Fifth Stack", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 216
    {1, 0, "Afro Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 217
    {1, 0, "Sweep Riser", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 218
    {1, 0, "Sync Comp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 219
    {1, 0, "One Finger Rave", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 220
    {1, 0, "Major Skyline", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 221
    {1, 0, "Neo Soul Seven", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 222
    {1, 0, "Triple Brass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 223
    {1, 0, "Wide Wide Comp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 224
    {1, 0, "Suspended Stab", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 225
    {1, 0, "Reverb Crusher", nullptr, 0, "", 0, 0, 0.0f, "RDPCEQX", nullptr},  // 226
    {1, 0, "Organ Cathedral", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 227
    {1, 0, "Phase Locked Keys", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 228
    {1, 0, "Stacked Vowels", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 229
    {1, 0, "Power Grid", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 230
    {1, 0, "Reed Organ Body", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 231
    {1, 0, "Glass Harp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 232
    {1, 0, "Bronze Hybrid", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 233
    {1, 0, "String Body Saw", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 234
    {1, 0, "Breathing Machine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 235
    {1, 0, "Arctic Supersaw", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 236
    {1, 0, "Velvet Stack", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 237
    {1, 0, "Neon Boulevard", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 238
    {1, 0, "Golden Hour Chord", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 239
    {1, 0, "Harbor Lights", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 240
    {1, 0, "Titanium Wall", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 241
    {1, 0, "Soft Focus Saws", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 242
    {1, 0, "Brass Parade", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 243
    {1, 0, "Glass Skyline", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 244
    {1, 0, "Paper Planes", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 245
    {1, 0, "Midnight Stabs", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 246
    {1, 0, "Cathedral of Saws", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 247
    {1, 0, "Electric Aurora", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 248
    {1, 0, "Heavy Velvet Fifths", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 249
    {1, 0, "Crystal Comp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 250
    {1, 0, "Ocean Drive", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 251
    {1, 1, "Chord Gate", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 252
    {1, 1, "Piano House Rhythm", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 253
    {1, 1, "Rave Pattern", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 254
    {1, 1, "Detroit Parallel", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 255
    {1, 1, "Minimal Blips", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 256
    {1, 1, "Trance Organ Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 257
    {1, 1, "Gong Stabs", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 258
    {1, 1, "Disco Chops", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 259
    {1, 1, "Future Bounce", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 260
    {1, 1, "Organ Shuffle", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 261
    {1, 1, "Dub Echoes", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 262
    {1, 1, "Stab Pattern Two", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 263
    {1, 1, "Robot Talk", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 264
    {1, 1, "Arcade Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 265
    {1, 1, "Trance Comp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 266
    {1, 1, "Strings Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 267
    {1, 1, "Afro Call", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 268
    {1, 1, "Broken Keys", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 269
    {1, 1, "Gong Garden", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 270
    {1, 1, "Hyper Chop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 271
    {1, 1, "Chord Machine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 272
    {1, 1, "Five Against Four", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 273
    {1, 1, "Parallel Majors", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 274
    {1, 1, "House Minor Seven", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 275
    {1, 1, "Laser Choir Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 276
    {1, 1, "Gamelan Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 277
    {1, 1, "Kalimba Motor", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 278
    {1, 1, "Bowed Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 279
    {1, 1, "Supersaw Gallop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 280
    {1, 1, "Pulse of the City", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 281
    {1, 1, "Rising Tide Chords", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 282
    {1, 1, "Neon Stutter", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 283
    {2, 0, "Stadium Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 284
    {2, 0, "Future Rave", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 285
    {2, 0, "Hard Screech", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 286
    {2, 0, "Euro Anthem", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 287
    {2, 0, "Whistle Glide", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 288
    {2, 0, "Square Hero", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 289
    {2, 0, "Big Room Saw", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 290
    {2, 0, "Sync Style", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 291
    {2, 0, "Afterhours Solo", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 292
    {2, 0, "Happy Hardcore", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 293
    {2, 0, "Hand Wah Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 294
    {2, 0, "Clean Super", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 295
    {2, 0, "Classic Trance", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 296
    {2, 0, "Hands Up", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 297
    {2, 0, "Progressive Saw", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 298
    {2, 0, "Mainstage Mono", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 299
    {2, 0, "Distorted Anthem", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 300
    {2, 0, "Portamento Hero", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 301
    {2, 0, "Theremin", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 302
    {2, 0, "G Whistle", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 303
    {2, 0, "Flute Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 304
    {2, 0, "Nasal Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 305
    {2, 0, "PWM Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 306
    {2, 0, "Ladder Solo", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 307
    {2, 0, "Velvet Solo", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 308
    {2, 0, "Sync Scream", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 309
    {2, 0, "Vocal Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 310
    {2, 0, "Talk Box", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 311
    {2, 0, "Laser Edge", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 312
    {2, 0, "Raw Style", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 313
    {2, 0, "Bitter Square", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 314
    {2, 0, "Octave Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 315
    {2, 0, "Fifth Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 316
    {2, 0, "Glass Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 317
    {2, 0, "Bell Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 318
    {2, 0, "Sad Saw", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 319
    {2, 0, "Phase Runner", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 320
    {2, 0, "Tape Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 321
    {2, 0, "Thin Cutter", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 322
    {2, 0, "Night Solo", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 323
    {2, 0, "Colossus", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 324
    {2, 0, "Three Headed Saw", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 325
    {2, 0, "Left Right Hero", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 326
    {2, 0, "Solid Gold", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 327
    {2, 0, "Minor Mode Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 328
    {2, 0, "Swarm", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 329
    {2, 0, "Squeezed Screech", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 330
    {2, 0, "Silk Triangle", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 331
    {2, 0, "Octave Cannon", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 332
    {2, 0, "Stereo Whistle", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 333
    {2, 0, "Echo Into Fire", nullptr, 0, "", 0, 0, 0.0f, "ERDPCX", nullptr},  // 334
    {2, 0, "Solo Harmonica", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 335
    {2, 0, "Muted Horn Solo", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 336
    {2, 0, "Tenor Breath", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 337
    {2, 0, "Flex Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 338
    {2, 0, "Bowed Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 339
    {2, 1, "Uplift Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 340
    {2, 1, "Euro Riff", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 341
    {2, 1, "Hard Runner", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 342
    {2, 1, "Peak Time Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 343
    {2, 1, "Glide Hook", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 344
    {2, 1, "Chip Champion", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 345
    {2, 1, "Siren Hook", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 346
    {2, 1, "Uplift Two", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 347
    {2, 1, "Acid Lead", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 348
    {2, 1, "Hard Melody", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 349
    {2, 1, "Pulse Runner", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 350
    {2, 1, "Festival Riff", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 351
    {2, 1, "Melancholy Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 352
    {2, 1, "Octave Jumper", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 353
    {2, 1, "Siren Alarm", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 354
    {2, 1, "Glass Melody", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 355
    {2, 1, "Rave Riff", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 356
    {2, 1, "Wah Phrase", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 357
    {2, 1, "Space Glider", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 358
    {2, 1, "Triplet Anthem", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 359
    {2, 1, "Mainroom Sevens", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 360
    {2, 1, "Chord Runner", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 361
    {2, 1, "Nine Lives", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 362
    {2, 1, "Hyper Triplets", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 363
    {2, 1, "Gliding Giant", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 364
    {2, 1, "Zither Riff", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 365
    {2, 1, "Horn Call", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 366
    {2, 1, "Music Box Hook", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 367
    {3, 0, "Summer 1984", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 368
    {3, 0, "Hollow PWM Strings", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 369
    {3, 0, "Glass Horizon", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 370
    {3, 0, "Sunrise Trance", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 371
    {3, 0, "Deep House Haze", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 372
    {3, 0, "Choir Circuit", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 373
    {3, 0, "Dark Drone", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 374
    {3, 0, "Melodic Techno Veil", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 375
    {3, 0, "Frozen Lake", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 376
    {3, 0, "Warm Analogue", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 377
    {3, 0, "Wine Glass Morph", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 378
    {3, 0, "Wide Analogue", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 379
    {3, 0, "Dusk", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 380
    {3, 0, "Bright Sky", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 381
    {3, 0, "Trance Wash", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 382
    {3, 0, "String Machine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 383
    {3, 0, "Slow Strings", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 384
    {3, 0, "Cathedral", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 385
    {3, 0, "Gong Cloud", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 386
    {3, 0, "Drone Breath", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 387
    {3, 0, "Reed Air", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 388
    {3, 0, "Human Pad", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 389
    {3, 0, "Male Choir", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 390
    {3, 0, "Angel Choir", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 391
    {3, 0, "Digital Frost", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 392
    {3, 0, "Crystal", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 393
    {3, 0, "Submerged", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 394
    {3, 0, "Sweeping Phase", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 395
    {3, 0, "Resonant Drift", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 396
    {3, 0, "Notch Dream", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 397
    {3, 0, "Noise Ocean", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 398
    {3, 0, "Dark Cinema", nullptr, 0, "", 0, 0, 0.0f, "RDPCEX", nullptr},  // 399
    {3, 0, "Hope", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 400
    {3, 0, "Vinyl Pad", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 401
    {3, 0, "Quick Pad", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 402
    {3, 0, "Fifth Horizon", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 403
    {3, 0, "Octave Halo", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 404
    {3, 0, "Metal Haze", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 405
    {3, 0, "PWM Glow", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 406
    {3, 0, "Grit Bed", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 407
    {3, 0, "Infinite Wall", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 408
    {3, 0, "Breathing Giant", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 409
    {3, 0, "Suspended Sky", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 410
    {3, 0, "Minor Nebula", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 411
    {3, 0, "Tape Cathedral", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 412
    {3, 0, "Three Choirs", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 413
    {3, 0, "Octave Aurora", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 414
    {3, 0, "Velvet Fog", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 415
    {3, 0, "Glass Cathedral", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 416
    {3, 0, "Slow Machine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 417
    {3, 0, "Pressure Front", nullptr, 0, "", 0, 0, 0.0f, "RXDPCE", nullptr},  // 418
    {3, 0, "Living Strings", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 419
    {3, 0, "Glass Choir", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 420
    {3, 0, "Harmonium Dawn", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 421
    {3, 0, "Bronze Mist", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 422
    {3, 0, "Pipe Garden", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 423
    {3, 0, "Aurora Supersaw", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 424
    {3, 0, "Cloud Nine Saws", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 425
    {3, 0, "Warm Blanket", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 426
    {3, 0, "First Snow", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 427
    {3, 0, "Endless Summer", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 428
    {3, 0, "Violet Sky", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 429
    {3, 0, "Sunken City", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 430
    {3, 0, "Halo Strings", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 431
    {3, 0, "Slow Bloom", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 432
    {3, 0, "Ember Glow", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 433
    {3, 0, "Satellite Drift", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 434
    {3, 0, "Gentle Giant", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 435
    {3, 0, "Morning Mist", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 436
    {3, 0, "Deep Horizon", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 437
    {3, 0, "Prism Veil", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 438
    {3, 0, "Tape Memories", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 439
    {3, 1, "Trance Gate", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 440
    {3, 1, "Slow Tide", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 441
    {3, 1, "Breathing Chords", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 442
    {3, 1, "Northern Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 443
    {3, 1, "Glitter Field", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 444
    {3, 1, "Sidechain Wash", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 445
    {3, 1, "Bowed Motion", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 446
    {3, 1, "Gate Eighths", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 447
    {3, 1, "Gate Triplet", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 448
    {3, 1, "Gate Syncopated", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 449
    {3, 1, "Pump Quarter", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 450
    {3, 1, "Pump Dark", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 451
    {3, 1, "Choir Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 452
    {3, 1, "Tidal Fifths", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 453
    {3, 1, "Frost Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 454
    {3, 1, "Morph Breaths", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 455
    {3, 1, "Star Map", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 456
    {3, 1, "Machine Tide", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 457
    {3, 1, "Cinema Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 458
    {3, 1, "Ocean Gate", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 459
    {3, 1, "Seven Gates", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 460
    {3, 1, "Chord Tide", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 461
    {3, 1, "Pumping Aurora", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 462
    {3, 1, "Morse Choir", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 463
    {3, 1, "Glacier Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 464
    {3, 1, "Breath Pattern", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 465
    {3, 1, "Slow Gamelan", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 466
    {3, 1, "Bowed Tides", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 467
    {3, 1, "Gated Heaven", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 468
    {3, 1, "Breathing Saws", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 469
    {3, 1, "Tidal Gate", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 470
    {3, 1, "Polar Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 471
    {4, 0, "Trance Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 472
    {4, 0, "Melodic Techno", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 473
    {4, 0, "Afro Marimba", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 474
    {4, 0, "Tropical Flute Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 475
    {4, 0, "Bell Digital", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 476
    {4, 0, "Muted Guitar Synth", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 477
    {4, 0, "Big Saw Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 478
    {4, 0, "Deep Chord Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 479
    {4, 0, "Zap", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 480
    {4, 0, "Koto Wire", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 481
    {4, 0, "Thumb Piano Morph", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 482
    {4, 0, "Clean Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 483
    {4, 0, "Short Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 484
    {4, 0, "Long Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 485
    {4, 0, "Progressive Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 486
    {4, 0, "Future Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 487
    {4, 0, "Square Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 488
    {4, 0, "Acid Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 489
    {4, 0, "House Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 490
    {4, 0, "Guitar Mute Clean", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 491
    {4, 0, "Nylon", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 492
    {4, 0, "Harp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 493
    {4, 0, "Koto Bend", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 494
    {4, 0, "Kalimba", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 495
    {4, 0, "Wood Block", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 496
    {4, 0, "Glass Drop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 497
    {4, 0, "Music Box", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 498
    {4, 0, "Church Bell", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 499
    {4, 0, "Steel Pan", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 500
    {4, 0, "Water Drop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 501
    {4, 0, "Noise Tick", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 502
    {4, 0, "Bubble", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 503
    {4, 0, "Pizzicato", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 504
    {4, 0, "Dream Pluck", nullptr, 0, "", 0, 0, 0.0f, "DPCREX", nullptr},  // 505
    {4, 0, "Dark Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 506
    {4, 0, "Sync Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 507
    {4, 0, "Organ Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 508
    {4, 0, "Brass Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 509
    {4, 0, "Metal Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 510
    {4, 0, "Hard Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 511
    {4, 0, "Prism Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 512
    {4, 0, "Minor Drop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 513
    {4, 0, "Exact Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 514
    {4, 0, "Wide Mallet", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 515
    {4, 0, "Seventh Heaven Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 516
    {4, 0, "Drifting Harp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 517
    {4, 0, "Squashed Echo", nullptr, 0, "", 0, 0, 0.0f, "DPCERX", nullptr},  // 518
    {4, 0, "Detuned Toybox", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 519
    {4, 0, "Stadium Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 520
    {4, 0, "Left Hand Right Hand", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 521
    {4, 0, "Power Plucker", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 522
    {4, 0, "Real Kalimba", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 523
    {4, 0, "Silk Zither", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 524
    {4, 0, "Wooden Keys", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 525
    {4, 0, "Struck Glass", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 526
    {4, 0, "Steel Tongue", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 527
    {4, 1, "Melodic Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 528
    {4, 1, "Trance Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 529
    {4, 1, "Afro Pattern", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 530
    {4, 1, "Tropical Bounce", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 531
    {4, 1, "Night Bus Echo", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 532
    {4, 1, "Bell Cascade", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 533
    {4, 1, "Wood Bar Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 534
    {4, 1, "Clean Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 535
    {4, 1, "Dream Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 536
    {4, 1, "Harp Cascade", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 537
    {4, 1, "Music Box Tune", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 538
    {4, 1, "Kalimba Circle", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 539
    {4, 1, "Bubble Bath", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 540
    {4, 1, "Koto Garden", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 541
    {4, 1, "Hard Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 542
    {4, 1, "Deep Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 543
    {4, 1, "Tick Tock", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 544
    {4, 1, "Pizz Dance", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 545
    {4, 1, "Future Skip", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 546
    {4, 1, "Steel Sunset", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 547
    {4, 1, "Eleven Steps Out", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 548
    {4, 1, "Chord Droplets", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 549
    {4, 1, "Trance Engine", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 550
    {4, 1, "Six Eight Bells", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 551
    {4, 1, "Shuffle Print", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 552
    {4, 1, "Kalimba Rain", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 553
    {4, 1, "Zither Cascade", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 554
    {4, 1, "Marimba Motion", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 555
    {4, 0, "Sky Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 556
    {4, 0, "First Light", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 557
    {4, 0, "Starfall", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 558
    {4, 0, "Lift Off", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 559
    {4, 0, "Daybreak Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 560
    {4, 0, "Ether Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 561
    {4, 0, "Zenith", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 562
    {4, 0, "Ascension", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 563
    {4, 0, "Lucid Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 564
    {4, 0, "Skyward", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 565
    {4, 0, "Halo Drops", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 566
    {4, 0, "Silver Lining", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 567
    {4, 0, "Cloud Nine", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 568
    {4, 0, "Moonrise", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 569
    {4, 0, "Afterglow Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 570
    {4, 0, "Solstice", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 571
    {4, 0, "Equinox", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 572
    {4, 0, "Blue Hour", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 573
    {4, 0, "Glass Sky", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 574
    {4, 0, "Polar Light", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 575
    {4, 0, "Seraph", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 576
    {4, 0, "Crystal Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 577
    {4, 0, "Ion Drops", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 578
    {4, 0, "Translucent", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 579
    {4, 0, "Opal Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 580
    {4, 0, "Saturn Rings", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 581
    {4, 0, "Celestial", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 582
    {4, 0, "Northern Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 583
    {4, 0, "Arc Light", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 584
    {4, 0, "Highland Air", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 585
    {4, 0, "Heliotrope", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 586
    {4, 0, "Spectrum Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 587
    {4, 0, "Neon Rain", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 588
    {4, 0, "Glide Path", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 589
    {4, 0, "Sun Shard", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 590
    {4, 0, "Lumen", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 591
    {4, 0, "Comet Tail", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 592
    {4, 0, "Tidal Light", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 593
    {4, 0, "Weightless", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 594
    {4, 0, "Daydream Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 595
    {4, 0, "Featherfall", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 596
    {4, 0, "Gossamer", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 597
    {4, 0, "Distant Shore", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 598
    {4, 0, "Open Sky", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 599
    {4, 0, "Afterlight", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 600
    {4, 0, "Rapture Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 601
    {4, 0, "Morning Star", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 602
    {4, 0, "Silver Rain", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 603
    {4, 0, "Eventide", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 604
    {4, 0, "Orbit Pluck", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 605
    {4, 1, "Endless Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 606
    {4, 1, "Spiral Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 607
    {4, 1, "Night Flight", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 608
    {4, 1, "Tide Gate", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 609
    {4, 1, "Pulse of Light", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 610
    {4, 1, "Rising Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 611
    {4, 1, "Moon Runner", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 612
    {4, 1, "Eternal Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 613
    {4, 1, "Star Chaser", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 614
    {4, 1, "Waterfall Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 615
    {4, 1, "Highway Lights", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 616
    {4, 1, "Cascade Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 617
    {4, 1, "Emerald Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 618
    {4, 1, "Sunset Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 619
    {4, 1, "Breakdown Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 620
    {4, 1, "Orbit Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 621
    {4, 1, "Silver Steps", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 622
    {4, 1, "Echo Valley", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 623
    {4, 1, "Trance Ladder", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 624
    {4, 1, "Peak Arp", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 625
    {4, 1, "Infinite Loop", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 626
    {4, 1, "Dream Sequence", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 627
    {4, 1, "Pillar of Light", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 628
    {4, 1, "Glass Stairs", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 629
    {4, 1, "Horizon Run", nullptr, 0, "", 0, 0, 0.0f, nullptr, "Trance"},  // 630
    {5, 0, "White Lift", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 631
    {5, 0, "Saw Ascent", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 632
    {5, 0, "Tension Spiral", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 633
    {5, 0, "Gated Climb", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 634
    {5, 0, "Reverse Swell", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 635
    {5, 0, "Storm Front", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 636
    {5, 0, "Laser Climb", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 637
    {5, 0, "Air Uplifter", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 638
    {5, 0, "Down Shifter", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 639
    {5, 0, "Noise Fall", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 640
    {5, 0, "Sub Drop", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 641
    {5, 0, "Power Down", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 642
    {5, 0, "Dive Bomb", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 643
    {5, 0, "Falling Floor", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 644
    {5, 0, "Boom Hit", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 645
    {5, 0, "Cinema Impact", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 646
    {5, 0, "Hall Slap", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 647
    {5, 0, "Steel Strike", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 648
    {5, 0, "Shard Burst", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 649
    {5, 0, "Thunder Roll", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 650
    {5, 0, "Laser Zap", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 651
    {5, 0, "Photon Shot", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 652
    {5, 0, "Night Siren", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 653
    {5, 0, "Night Wind", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 654
    {5, 0, "Orbit Hum", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 655
    {5, 0, "Shortwave", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 656
    {5, 0, "Tape Warp FX", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 657
    {5, 1, "Gate Wash", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 658
    {5, 1, "Robot Chatter", KZ_VALUES(kRobotChatter), "", 0, 0, 0.0f, nullptr, nullptr},  // 659
    {5, 1, "Laser Burst", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 660
    {5, 1, "Alarm Pulse", nullptr, 0, "", 0, 0, 0.0f, nullptr, nullptr},  // 661
};

#undef KZ_VALUES

// One pair per row 1..661, in row order.
const FactoryPresetTag kFactoryPresetTags[kFactoryPresetCount - 1] = {
    {"Night Drive", "Synthwave, Pure Synth"},
    {"Acid Wire", ""},
    {"Warehouse Reese", "Drum & Bass, Techno, Supersaw"},
    {"House Organ", ""},
    {"Slap House", ""},
    {"Donk", ""},
    {"Pure Sub", ""},
    {"Digital Punch", ""},
    {"Hoover Low", ""},
    {"Electro Square", ""},
    {"Growl Morph", ""},
    {"Round House", ""},
    {"Deep Tech", ""},
    {"Rubber Ball", ""},
    {"Offshore Sub", ""},
    {"Tape Bass", ""},
    {"Fretless Night", ""},
    {"Club Slap", ""},
    {"Wobble Half", ""},
    {"Wobble Eighth", ""},
    {"Neuro Growl", ""},
    {"Liquid Reese", ""},
    {"Jump Up", ""},
    {"Distorted 808", ""},
    {"Clean 808", ""},
    {"Hard Kick Bass", ""},
    {"Psy Pulse", ""},
    {"Dub Siren Low", ""},
    {"Plucked Upright", ""},
    {"Funk Finger", ""},
    {"Italo Runner", ""},
    {"Synthwave Low", ""},
    {"Talking Wah", ""},
    {"Gritty Pulse", ""},
    {"Metal Drop", ""},
    {"Drone Floor", ""},
    {"Minimal Thud", ""},
    {"Speed Garage Warp", ""},
    {"Wide Mono Safe", ""},
    {"Acid Soft", ""},
    {"Titan Reese", ""},
    {"Locked Punch", ""},
    {"Three Floor Sub", ""},
    {"Power Fifth Bass", ""},
    {"Crushed Hall", ""},
    {"Twin Pulse Grind", ""},
    {"Widescreen Wobble", ""},
    {"Minor Stab Bass", ""},
    {"Drifting Dub", ""},
    {"Knuckle", ""},
    {"Octave Monster", ""},
    {"Log Drum", ""},
    {"Bass Zither", ""},
    {"Didge Floor", ""},
    {"Bowed Sub", ""},
    {"Brass Floor", ""},
    {"Saw Foundation", ""},
    {"Widescreen Low", ""},
    {"Reese Royale", ""},
    {"Rubber Saws", ""},
    {"Midnight Motor", ""},
    {"Velvet Hammer", ""},
    {"Low Tide", ""},
    {"Future Floor", ""},
    {"Steel Girder", ""},
    {"Analog Thunder", ""},
    {"Neon Undertow", ""},
    {"Fifth Gear", ""},
    {"Buzzing Hive", ""},
    {"Slow Magma", ""},
    {"Club Engine", ""},
    {"Octave Rider", ""},
    {"Rolling Sixteenths", ""},
    {"Acid Line", ""},
    {"Octave Disco", ""},
    {"Offbeat Bounce", ""},
    {"Garage Skip", ""},
    {"Techno Rumble", ""},
    {"Talking Roller", ""},
    {"Psy Gallop", ""},
    {"Tech Roller", ""},
    {"Slap Groove", ""},
    {"Acid Two", ""},
    {"Wobble Steps", ""},
    {"Garage Organ Two", ""},
    {"Italo Drive", ""},
    {"Broken Sub", ""},
    {"Electro Robot", ""},
    {"Reese Push", ""},
    {"Hard Offbeat", ""},
    {"Dub Stepper", ""},
    {"Night Arp Bass", ""},
    {"Seven Step Acid", ""},
    {"Massive Roller", ""},
    {"Twelve Bar Grind", ""},
    {"Rumble Temple", ""},
    {"Garage Triplets", ""},
    {"Log Drum Groove", ""},
    {"Zither Walk", ""},
    {"Tribal Growl", ""},
    {"Supersaw Roller", ""},
    {"Trance Bassline", ""},
    {"Motorway Arp", ""},
    {"Saw Stomp", ""},
    {"Concrete Reese", ""},
    {"Underpass", ""},
    {"Rust Belt", ""},
    {"Ghost Train", ""},
    {"Tower Block", ""},
    {"Graffiti Wall", ""},
    {"Wet Asphalt", ""},
    {"Static Reese", ""},
    {"Circuit Breaker", ""},
    {"Gearbox", ""},
    {"Cyborg Jaw", ""},
    {"Chrome Teeth", ""},
    {"Servo Snarl", ""},
    {"Data Bite", ""},
    {"Voltage Drop", ""},
    {"Hydraulic", ""},
    {"Hoover Dive", ""},
    {"Ravescape", ""},
    {"Rasp Engine", ""},
    {"Old Skool Rasp", ""},
    {"Mouth Bass", ""},
    {"Yapper", ""},
    {"Vowel Grinder", ""},
    {"Speak Up", ""},
    {"Chatterbox", ""},
    {"Steel Jaw", ""},
    {"Anvil", ""},
    {"Scrap Yard", ""},
    {"Iron Lung", ""},
    {"Bolt Cutter", ""},
    {"Ship Horn", ""},
    {"Low Tide Horn", ""},
    {"Buzz Saw", ""},
    {"Square Grit", ""},
    {"Fuzz Pedal", ""},
    {"Halftime Wobble", ""},
    {"Lurch", ""},
    {"Mud Wobble", ""},
    {"Heavy Step", ""},
    {"Stagger", ""},
    {"Liquid Sub", ""},
    {"Rain Glass Bass", ""},
    {"Velvet Floor", ""},
    {"Soft Roller", ""},
    {"Silk Current", ""},
    {"Deep Pool", ""},
    {"Late Train", ""},
    {"Calm Water", ""},
    {"Amber Sub", ""},
    {"Sunset Roll", ""},
    {"Honey Bass", ""},
    {"Cloud Sub", ""},
    {"River Bed", ""},
    {"Night Swim", ""},
    {"Moss Bass", ""},
    {"Roller 174", ""},
    {"Two Step Reese", ""},
    {"Neuro Roller", ""},
    {"Tunnel Roll", ""},
    {"Grime Steps", ""},
    {"Halftime Crawl", ""},
    {"Liquid Roll", ""},
    {"Bass Chase", ""},
    {"Jump Up Bounce", ""},
    {"Snarl Steps", ""},
    {"Night Roller", ""},
    {"Rain Roller", ""},
    {"Reese Runner", ""},
    {"Gear Shift", ""},
    {"Wobble Walk", ""},
    {"Stutter Sub", ""},
    {"Late Rollers", ""},
    {"Talking Steps", ""},
    {"Foghorn Riddim", ""},
    {"Deep Patrol", ""},
    {"Polysynth Brass", ""},
    {"Rave Stab", ""},
    {"Hoover Classic", ""},
    {"Filter House Chord", ""},
    {"Swirl Keys", ""},
    {"Club Organ", ""},
    {"Electro Comp", ""},
    {"French Touch", ""},
    {"Hyper Saw Chord", ""},
    {"Vowel Machine", ""},
    {"Muted Brass Morph", ""},
    {"Vintage Strings", ""},
    {"Soft Brass", ""},
    {"Jump Brass", ""},
    {"Stab 91", ""},
    {"Minor Memory", ""},
    {"Detroit Chord", ""},
    {"Dub Chord", ""},
    {"Glass Keys", ""},
    {"Digital Piano", ""},
    {"Warm Electric", ""},
    {"Clav Bite", ""},
    {"Gospel Drawbar", ""},
    {"Percussive Organ", ""},
    {"Retro Arcade", ""},
    {"Plastic Comp", ""},
    {"Nu Disco Wah", ""},
    {"Hyper Pop Wall", ""},
    {"Future Chord", ""},
    {"Festival Stack", ""},
    {"Robot Choir", ""},
    {"Bowed Machine", ""},
    {"Pipe Chamber", ""},
    {"Reed Section", ""},
    {"Metal Comb", ""},
    {"Lo-Fi Chord", ""},
    {"Fifth Stack", ""},
    {"Afro Chord", ""},
    {"Sweep Riser", ""},
    {"Sync Comp", ""},
    {"One Finger Rave", ""},
    {"Major Skyline", ""},
    {"Neo Soul Seven", ""},
    {"Triple Brass", ""},
    {"Wide Wide Comp", ""},
    {"Suspended Stab", ""},
    {"Reverb Crusher", ""},
    {"Organ Cathedral", ""},
    {"Phase Locked Keys", ""},
    {"Stacked Vowels", ""},
    {"Power Grid", ""},
    {"Reed Organ Body", ""},
    {"Glass Harp", ""},
    {"Bronze Hybrid", ""},
    {"String Body Saw", ""},
    {"Breathing Machine", ""},
    {"Arctic Supersaw", ""},
    {"Velvet Stack", ""},
    {"Neon Boulevard", ""},
    {"Golden Hour Chord", ""},
    {"Harbor Lights", ""},
    {"Titanium Wall", ""},
    {"Soft Focus Saws", ""},
    {"Brass Parade", ""},
    {"Glass Skyline", ""},
    {"Paper Planes", ""},
    {"Midnight Stabs", ""},
    {"Cathedral of Saws", ""},
    {"Electric Aurora", ""},
    {"Heavy Velvet Fifths", ""},
    {"Crystal Comp", ""},
    {"Ocean Drive", ""},
    {"Chord Gate", ""},
    {"Piano House Rhythm", ""},
    {"Rave Pattern", ""},
    {"Detroit Parallel", ""},
    {"Minimal Blips", ""},
    {"Trance Organ Run", ""},
    {"Gong Stabs", ""},
    {"Disco Chops", ""},
    {"Future Bounce", ""},
    {"Organ Shuffle", ""},
    {"Dub Echoes", ""},
    {"Stab Pattern Two", ""},
    {"Robot Talk", ""},
    {"Arcade Run", ""},
    {"Trance Comp", ""},
    {"Strings Pulse", ""},
    {"Afro Call", ""},
    {"Broken Keys", ""},
    {"Gong Garden", ""},
    {"Hyper Chop", ""},
    {"Chord Machine", ""},
    {"Five Against Four", ""},
    {"Parallel Majors", ""},
    {"House Minor Seven", ""},
    {"Laser Choir Steps", ""},
    {"Gamelan Steps", ""},
    {"Kalimba Motor", ""},
    {"Bowed Pulse", ""},
    {"Supersaw Gallop", ""},
    {"Pulse of the City", ""},
    {"Rising Tide Chords", ""},
    {"Neon Stutter", ""},
    {"Stadium Lead", ""},
    {"Future Rave", ""},
    {"Hard Screech", ""},
    {"Euro Anthem", ""},
    {"Whistle Glide", ""},
    {"Square Hero", ""},
    {"Big Room Saw", ""},
    {"Sync Style", ""},
    {"Afterhours Solo", ""},
    {"Happy Hardcore", ""},
    {"Hand Wah Lead", ""},
    {"Clean Super", ""},
    {"Classic Trance", ""},
    {"Hands Up", ""},
    {"Progressive Saw", ""},
    {"Mainstage Mono", ""},
    {"Distorted Anthem", ""},
    {"Portamento Hero", ""},
    {"Theremin", ""},
    {"G Whistle", ""},
    {"Flute Lead", ""},
    {"Nasal Pulse", ""},
    {"PWM Lead", ""},
    {"Ladder Solo", ""},
    {"Velvet Solo", ""},
    {"Sync Scream", ""},
    {"Vocal Lead", ""},
    {"Talk Box", ""},
    {"Laser Edge", ""},
    {"Raw Style", ""},
    {"Bitter Square", ""},
    {"Octave Lead", ""},
    {"Fifth Lead", ""},
    {"Glass Lead", ""},
    {"Bell Lead", ""},
    {"Sad Saw", ""},
    {"Phase Runner", ""},
    {"Tape Lead", ""},
    {"Thin Cutter", ""},
    {"Night Solo", ""},
    {"Colossus", ""},
    {"Three Headed Saw", ""},
    {"Left Right Hero", ""},
    {"Solid Gold", ""},
    {"Minor Mode Lead", ""},
    {"Swarm", ""},
    {"Squeezed Screech", ""},
    {"Silk Triangle", ""},
    {"Octave Cannon", ""},
    {"Stereo Whistle", ""},
    {"Echo Into Fire", ""},
    {"Solo Harmonica", ""},
    {"Muted Horn Solo", ""},
    {"Tenor Breath", ""},
    {"Flex Lead", ""},
    {"Bowed Lead", ""},
    {"Uplift Arp", ""},
    {"Euro Riff", ""},
    {"Hard Runner", ""},
    {"Peak Time Pulse", ""},
    {"Glide Hook", ""},
    {"Chip Champion", ""},
    {"Siren Hook", ""},
    {"Uplift Two", ""},
    {"Acid Lead", ""},
    {"Hard Melody", ""},
    {"Pulse Runner", ""},
    {"Festival Riff", ""},
    {"Melancholy Run", ""},
    {"Octave Jumper", ""},
    {"Siren Alarm", ""},
    {"Glass Melody", ""},
    {"Rave Riff", ""},
    {"Wah Phrase", ""},
    {"Space Glider", ""},
    {"Triplet Anthem", ""},
    {"Mainroom Sevens", ""},
    {"Chord Runner", ""},
    {"Nine Lives", ""},
    {"Hyper Triplets", ""},
    {"Gliding Giant", ""},
    {"Zither Riff", ""},
    {"Horn Call", ""},
    {"Music Box Hook", ""},
    {"Summer 1984", ""},
    {"Hollow PWM Strings", ""},
    {"Glass Horizon", ""},
    {"Sunrise Trance", ""},
    {"Deep House Haze", ""},
    {"Choir Circuit", ""},
    {"Dark Drone", ""},
    {"Melodic Techno Veil", ""},
    {"Frozen Lake", ""},
    {"Warm Analogue", ""},
    {"Wine Glass Morph", ""},
    {"Wide Analogue", ""},
    {"Dusk", ""},
    {"Bright Sky", ""},
    {"Trance Wash", ""},
    {"String Machine", ""},
    {"Slow Strings", ""},
    {"Cathedral", ""},
    {"Gong Cloud", ""},
    {"Drone Breath", ""},
    {"Reed Air", ""},
    {"Human Pad", ""},
    {"Male Choir", ""},
    {"Angel Choir", ""},
    {"Digital Frost", ""},
    {"Crystal", ""},
    {"Submerged", ""},
    {"Sweeping Phase", ""},
    {"Resonant Drift", ""},
    {"Notch Dream", ""},
    {"Noise Ocean", ""},
    {"Dark Cinema", ""},
    {"Hope", ""},
    {"Vinyl Pad", ""},
    {"Quick Pad", ""},
    {"Fifth Horizon", ""},
    {"Octave Halo", ""},
    {"Metal Haze", ""},
    {"PWM Glow", ""},
    {"Grit Bed", ""},
    {"Infinite Wall", ""},
    {"Breathing Giant", ""},
    {"Suspended Sky", ""},
    {"Minor Nebula", ""},
    {"Tape Cathedral", ""},
    {"Three Choirs", ""},
    {"Octave Aurora", ""},
    {"Velvet Fog", ""},
    {"Glass Cathedral", ""},
    {"Slow Machine", ""},
    {"Pressure Front", ""},
    {"Living Strings", ""},
    {"Glass Choir", ""},
    {"Harmonium Dawn", ""},
    {"Bronze Mist", ""},
    {"Pipe Garden", ""},
    {"Aurora Supersaw", ""},
    {"Cloud Nine Saws", ""},
    {"Warm Blanket", ""},
    {"First Snow", ""},
    {"Endless Summer", ""},
    {"Violet Sky", ""},
    {"Sunken City", ""},
    {"Halo Strings", ""},
    {"Slow Bloom", ""},
    {"Ember Glow", ""},
    {"Satellite Drift", ""},
    {"Gentle Giant", ""},
    {"Morning Mist", ""},
    {"Deep Horizon", ""},
    {"Prism Veil", ""},
    {"Tape Memories", ""},
    {"Trance Gate", ""},
    {"Slow Tide", ""},
    {"Breathing Chords", ""},
    {"Northern Pulse", ""},
    {"Glitter Field", ""},
    {"Sidechain Wash", ""},
    {"Bowed Motion", ""},
    {"Gate Eighths", ""},
    {"Gate Triplet", ""},
    {"Gate Syncopated", ""},
    {"Pump Quarter", ""},
    {"Pump Dark", ""},
    {"Choir Steps", ""},
    {"Tidal Fifths", ""},
    {"Frost Pulse", ""},
    {"Morph Breaths", ""},
    {"Star Map", ""},
    {"Machine Tide", ""},
    {"Cinema Pulse", ""},
    {"Ocean Gate", ""},
    {"Seven Gates", ""},
    {"Chord Tide", ""},
    {"Pumping Aurora", ""},
    {"Morse Choir", ""},
    {"Glacier Steps", ""},
    {"Breath Pattern", ""},
    {"Slow Gamelan", ""},
    {"Bowed Tides", ""},
    {"Gated Heaven", ""},
    {"Breathing Saws", ""},
    {"Tidal Gate", ""},
    {"Polar Pulse", ""},
    {"Trance Pluck", ""},
    {"Melodic Techno", ""},
    {"Afro Marimba", ""},
    {"Tropical Flute Pluck", ""},
    {"Bell Digital", ""},
    {"Muted Guitar Synth", ""},
    {"Big Saw Pluck", ""},
    {"Deep Chord Pluck", ""},
    {"Zap", ""},
    {"Koto Wire", ""},
    {"Thumb Piano Morph", ""},
    {"Clean Pluck", ""},
    {"Short Pluck", ""},
    {"Long Pluck", ""},
    {"Progressive Pluck", ""},
    {"Future Pluck", ""},
    {"Square Pluck", ""},
    {"Acid Pluck", ""},
    {"House Pluck", ""},
    {"Guitar Mute Clean", ""},
    {"Nylon", ""},
    {"Harp", ""},
    {"Koto Bend", ""},
    {"Kalimba", ""},
    {"Wood Block", ""},
    {"Glass Drop", ""},
    {"Music Box", ""},
    {"Church Bell", ""},
    {"Steel Pan", ""},
    {"Water Drop", ""},
    {"Noise Tick", ""},
    {"Bubble", ""},
    {"Pizzicato", ""},
    {"Dream Pluck", ""},
    {"Dark Pluck", ""},
    {"Sync Pluck", ""},
    {"Organ Pluck", ""},
    {"Brass Pluck", ""},
    {"Metal Pluck", ""},
    {"Hard Pluck", ""},
    {"Prism Pluck", ""},
    {"Minor Drop", ""},
    {"Exact Pluck", ""},
    {"Wide Mallet", ""},
    {"Seventh Heaven Pluck", ""},
    {"Drifting Harp", ""},
    {"Squashed Echo", ""},
    {"Detuned Toybox", ""},
    {"Stadium Pluck", ""},
    {"Left Hand Right Hand", ""},
    {"Power Plucker", ""},
    {"Real Kalimba", ""},
    {"Silk Zither", ""},
    {"Wooden Keys", ""},
    {"Struck Glass", ""},
    {"Steel Tongue", ""},
    {"Melodic Run", ""},
    {"Trance Arp", ""},
    {"Afro Pattern", ""},
    {"Tropical Bounce", ""},
    {"Night Bus Echo", ""},
    {"Bell Cascade", ""},
    {"Wood Bar Run", ""},
    {"Clean Arp", ""},
    {"Dream Arp", ""},
    {"Harp Cascade", ""},
    {"Music Box Tune", ""},
    {"Kalimba Circle", ""},
    {"Bubble Bath", ""},
    {"Koto Garden", ""},
    {"Hard Arp", ""},
    {"Deep Steps", ""},
    {"Tick Tock", ""},
    {"Pizz Dance", ""},
    {"Future Skip", ""},
    {"Steel Sunset", ""},
    {"Eleven Steps Out", ""},
    {"Chord Droplets", ""},
    {"Trance Engine", ""},
    {"Six Eight Bells", ""},
    {"Shuffle Print", ""},
    {"Kalimba Rain", ""},
    {"Zither Cascade", ""},
    {"Marimba Motion", ""},
    {"Sky Pluck", ""},
    {"First Light", ""},
    {"Starfall", ""},
    {"Lift Off", ""},
    {"Daybreak Pluck", ""},
    {"Ether Pluck", ""},
    {"Zenith", ""},
    {"Ascension", ""},
    {"Lucid Pluck", ""},
    {"Skyward", ""},
    {"Halo Drops", ""},
    {"Silver Lining", ""},
    {"Cloud Nine", ""},
    {"Moonrise", ""},
    {"Afterglow Pluck", ""},
    {"Solstice", ""},
    {"Equinox", ""},
    {"Blue Hour", ""},
    {"Glass Sky", ""},
    {"Polar Light", ""},
    {"Seraph", ""},
    {"Crystal Pulse", ""},
    {"Ion Drops", ""},
    {"Translucent", ""},
    {"Opal Pluck", ""},
    {"Saturn Rings", ""},
    {"Celestial", ""},
    {"Northern Pluck", ""},
    {"Arc Light", ""},
    {"Highland Air", ""},
    {"Heliotrope", ""},
    {"Spectrum Pluck", ""},
    {"Neon Rain", ""},
    {"Glide Path", ""},
    {"Sun Shard", ""},
    {"Lumen", ""},
    {"Comet Tail", ""},
    {"Tidal Light", ""},
    {"Weightless", ""},
    {"Daydream Pluck", ""},
    {"Featherfall", ""},
    {"Gossamer", ""},
    {"Distant Shore", ""},
    {"Open Sky", ""},
    {"Afterlight", ""},
    {"Rapture Pluck", ""},
    {"Morning Star", ""},
    {"Silver Rain", ""},
    {"Eventide", ""},
    {"Orbit Pluck", ""},
    {"Endless Arp", ""},
    {"Spiral Arp", ""},
    {"Night Flight", ""},
    {"Tide Gate", ""},
    {"Pulse of Light", ""},
    {"Rising Arp", ""},
    {"Moon Runner", ""},
    {"Eternal Run", ""},
    {"Star Chaser", ""},
    {"Waterfall Arp", ""},
    {"Highway Lights", ""},
    {"Cascade Run", ""},
    {"Emerald Steps", ""},
    {"Sunset Arp", ""},
    {"Breakdown Arp", ""},
    {"Orbit Run", ""},
    {"Silver Steps", ""},
    {"Echo Valley", ""},
    {"Trance Ladder", ""},
    {"Peak Arp", ""},
    {"Infinite Loop", ""},
    {"Dream Sequence", ""},
    {"Pillar of Light", ""},
    {"Glass Stairs", ""},
    {"Horizon Run", ""},
    {"White Lift", ""},
    {"Saw Ascent", ""},
    {"Tension Spiral", ""},
    {"Gated Climb", ""},
    {"Reverse Swell", ""},
    {"Storm Front", ""},
    {"Laser Climb", ""},
    {"Air Uplifter", ""},
    {"Down Shifter", ""},
    {"Noise Fall", ""},
    {"Sub Drop", ""},
    {"Power Down", ""},
    {"Dive Bomb", ""},
    {"Falling Floor", ""},
    {"Boom Hit", ""},
    {"Cinema Impact", ""},
    {"Hall Slap", ""},
    {"Steel Strike", ""},
    {"Shard Burst", ""},
    {"Thunder Roll", ""},
    {"Laser Zap", ""},
    {"Photon Shot", ""},
    {"Night Siren", ""},
    {"Night Wind", ""},
    {"Orbit Hum", ""},
    {"Shortwave", ""},
    {"Tape Warp FX", ""},
    {"Gate Wash", ""},
    {"Robot Chatter", ""},
    {"Laser Burst", ""},
    {"Alarm Pulse", ""},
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
