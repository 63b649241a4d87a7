// The hint line's texts: one per parameter, and one per button that has a hint.
#include "panel/hint_tables.h"

const wchar_t* const kParamHints[185] = {
    L"The basic shape of the seven stacked oscillators",  // 0 Osc 1 Wave
    L"Moves oscillator 1 and the sub up or down in octaves",  // 1 Osc 1 Octave
    L"How far apart the seven oscillators are tuned",  // 2 Osc 1 Detune
    L"Balance between the centre oscillator and the six around it",  // 3 Osc 1 Mix
    L"Spreads the stack across left and right",  // 4 Osc 1 Width
    L"Loudness of oscillator 1",  // 5 Osc 1 Level
    L"The shape of oscillator 2",  // 6 Osc 2 Wave
    L"Moves oscillator 2 up or down in octaves",  // 7 Osc 2 Octave
    L"Moves oscillator 2 in semitones. Try +7 for a fifth",  // 8 Osc 2 Semitones
    L"Fine tuning. A few cents adds slow movement",  // 9 Osc 2 Fine
    L"Width of the Pulse wave. 50 % is a square",  // 10 Osc 2 Pulse Width
    L"Loudness of oscillator 2",  // 11 Osc 2 Level
    L"Adds a square wave one octave below oscillator 1",  // 12 Sub Level
    L"Adds white noise",  // 13 Noise Level
    L"Lets the tuning wander slightly, like warm analogue circuits",  // 14 Drift
    L"Slides from the last note's pitch to the next",  // 15 Glide
    L"The filter's character and shape",  // 16 Filter Type
    L"Where the filter starts to work. The main brightness control",  // 17 Filter Cutoff
    L"Emphasises the cutoff. High settings whistle",  // 18 Filter Resonance
    L"Pushes sound into the filter for warmth, then grit",  // 19 Filter Drive
    L"How far the filter envelope opens or closes the filter",  // 20 Filter Envelope
    L"Makes higher notes brighter",  // 21 Filter Key Track
    L"Removes lows below this point to clear space in a mix",  // 22 High Pass
    L"Filter envelope: time to open",  // 23 Filter Attack
    L"Filter envelope: time to fall to the sustain level",  // 24 Filter Decay
    L"Filter envelope: level while the note is held",  // 25 Filter Sustain
    L"Filter envelope: time to close after the note ends",  // 26 Filter Release
    L"Loudness: time to reach full level",  // 27 Amp Attack
    L"Loudness: time to fall to the sustain level",  // 28 Amp Decay
    L"Loudness while the note is held",  // 29 Amp Sustain
    L"Loudness: time to fade after the note ends",  // 30 Amp Release
    L"Shape of the repeating movement",  // 31 LFO Wave
    L"Speed of the movement. Not used while the LFO is synced",  // 32 LFO Rate
    L"Vibrato depth",  // 33 LFO to Pitch
    L"How far the LFO moves the cutoff",  // 34 LFO to Filter
    L"How far the LFO moves the pulse width of oscillators 2 and 3",  // 35 LFO to Pulse Width
    L"Eighteen kinds, from a gentle console to a crushed sampler",  // 36 Distortion Type
    L"How hard the distortion is pushed",  // 37 Distortion Drive
    L"Blend of the distorted sound. Zero turns it off",  // 38 Distortion Mix
    L"Speed of the phaser sweep",  // 39 Phaser Rate
    L"Range of the phaser sweep",  // 40 Phaser Depth
    L"Sharper, more vocal phasing",  // 41 Phaser Feedback
    L"Blend of the phaser. Zero turns it off",  // 42 Phaser Mix
    L"Speed of the chorus",  // 43 Chorus Rate
    L"Amount of stereo thickening",  // 44 Chorus Depth
    L"Blend of the chorus. Zero turns it off",  // 45 Chorus Mix
    L"Echo length, in time with the project",  // 46 Delay Time
    L"Number of echoes",  // 47 Delay Feedback
    L"Brightness of the echoes",  // 48 Delay Tone
    L"Loudness of the echoes. Zero turns the delay off",  // 49 Delay Mix
    L"From a small room to a large hall",  // 50 Reverb Size
    L"Length of the reverb tail",  // 51 Reverb Decay
    L"Darkens the reverb tail",  // 52 Reverb Damping
    L"Loudness of the reverb. Zero turns it off",  // 53 Reverb Mix
    L"Plays the pattern while you hold notes",  // 54 Sequencer
    L"Speed of the steps, in time with the project",  // 55 Sequencer Rate
    L"How many steps play before the pattern starts over",  // 56 Sequencer Length
    L"How long each step sounds",  // 57 Sequencer Gate
    L"Delays every second step for a shuffled feel",  // 58 Sequencer Swing
    L"Bends the pitch along the filter envelope, for zaps and donks. It always comes back to the note",  // 59 Envelope to Pitch
    L"Off, once per note, or looping",  // 60 Morph Mode
    L"From the synth on the left to the recording on the right",  // 61 Morph Amount
    L"How fast it moves through the recording",  // 62 Morph Speed
    L"Shifts the colour lower or higher",  // 63 Morph Tone Shift
    L"Blurs the movement over time",  // 64 Morph Smooth
    L"Final loudness",  // 65 Master Volume
    L"Poly plays chords. Mono restarts each note, Legato joins them",  // 66 Voice Mode
    L"Play harder for a brighter sound",  // 67 Velocity to Filter
    L"Ties the LFO to the project tempo. Free uses the Rate knob",  // 68 LFO Sync
    L"Keeps everything under 120 Hz in the centre, for clubs and vinyl",  // 69 Mono Lows
    L"How far the pitch wheel bends",  // 70 Pitch Bend Range
    L"How many voices oscillator 1 stacks on each note. Few are punchy, many are smooth",  // 71 Osc 1 Voices
    L"How the voices are spaced. Tight keeps the centre in tune, Random differs on every note",  // 72 Osc 1 Spread
    L"Tunes the voices to a chord, so one key plays all of it",  // 73 Osc 1 Stack
    L"How many voices oscillator 2 stacks on each note",  // 74 Osc 2 Voices
    L"How far apart oscillator 2's voices are tuned",  // 75 Osc 2 Detune
    L"Balance between oscillator 2's centre and outer voices",  // 76 Osc 2 Mix
    L"Spreads oscillator 2's voices across left and right",  // 77 Osc 2 Width
    L"How oscillator 2's voices are spaced",  // 78 Osc 2 Spread
    L"Tunes oscillator 2's voices to a chord",  // 79 Osc 2 Stack
    L"At 0 % every note starts differently. At 100 % every note has the same hard attack",  // 80 Unison Phase Lock
    L"Lets each voice wander in pitch by itself, so long notes keep moving",  // 81 Unison Drift
    L"Narrows the detune on low notes for a tighter bass",  // 82 Unison Bass Focus
    L"Drives the sound harder into the compressor",  // 83 Comp Push
    L"Blend of the compressor. Zero turns it off",  // 84 Comp Mix
    L"Where the low band ends and the mid band begins",  // 85 Comp Low Crossover
    L"Where the mid band ends and the high band begins",  // 86 Comp High Crossover
    L"Rounds the start of compression. Higher is gentler",  // 87 Comp Knee
    L"Loudness after the compressor",  // 88 Comp Output
    L"Level where compression of the lows starts",  // 89 Comp Low Threshold
    L"How firmly the lows are held back above the threshold",  // 90 Comp Low Ratio
    L"How fast the lows are turned down. Slower lets hits through",  // 91 Comp Low Attack
    L"How fast the lows recover",  // 92 Comp Low Release
    L"Lifts quiet lows below the threshold, for a dense, finished sound",  // 93 Comp Low Upward
    L"Loudness of the lows after compression",  // 94 Comp Low Gain
    L"Level where compression of the mids starts",  // 95 Comp Mid Threshold
    L"How firmly the mids are held back above the threshold",  // 96 Comp Mid Ratio
    L"How fast the mids are turned down. Slower lets hits through",  // 97 Comp Mid Attack
    L"How fast the mids recover",  // 98 Comp Mid Release
    L"Lifts quiet mids below the threshold, for a dense, finished sound",  // 99 Comp Mid Upward
    L"Loudness of the mids after compression",  // 100 Comp Mid Gain
    L"Level where compression of the highs starts",  // 101 Comp High Threshold
    L"How firmly the highs are held back above the threshold",  // 102 Comp High Ratio
    L"How fast the highs are turned down. Slower lets hits through",  // 103 Comp High Attack
    L"How fast the highs recover",  // 104 Comp High Release
    L"Lifts quiet highs below the threshold, for a dense, finished sound",  // 105 Comp High Upward
    L"Loudness of the highs after compression",  // 106 Comp High Gain
    L"The shape of oscillator 3",  // 107 Osc 3 Wave
    L"Moves oscillator 3 up or down in octaves",  // 108 Osc 3 Octave
    L"Moves oscillator 3 in semitones. Try +7 for a fifth",  // 109 Osc 3 Semitones
    L"Fine tuning. A few cents adds slow movement",  // 110 Osc 3 Fine
    L"Width of the Pulse wave. 50 % is a square",  // 111 Osc 3 Pulse Width
    L"Loudness of oscillator 3",  // 112 Osc 3 Level
    L"How many voices oscillator 3 stacks on each note",  // 113 Osc 3 Voices
    L"How far apart oscillator 3's voices are tuned",  // 114 Osc 3 Detune
    L"Balance between oscillator 3's centre and outer voices",  // 115 Osc 3 Mix
    L"Spreads oscillator 3's voices across left and right",  // 116 Osc 3 Width
    L"How oscillator 3's voices are spaced",  // 117 Osc 3 Spread
    L"Tunes oscillator 3's voices to a chord",  // 118 Osc 3 Stack
    L"Gives the left and right side their own copy of oscillator 1, for massive width",  // 119 Osc 1 Separation
    L"Gives the left and right side their own copy of oscillator 2, for massive width",  // 120 Osc 2 Separation
    L"Gives the left and right side their own copy of oscillator 3, for massive width",  // 121 Osc 3 Separation
    L"Moves oscillator 1 towards the left or right",  // 122 Osc 1 Pan
    L"Moves oscillator 2 towards the left or right",  // 123 Osc 2 Pan
    L"Moves oscillator 3 towards the left or right",  // 124 Osc 3 Pan
    L"Mono and Legato: the order in which held keys take turns. Last key uses only the newest",  // 125 Sequencer Keys
    L"Mono and Legato: moves steps with their own pitch to the nearest note of the chord you hold",  // 126 Sequencer Fit Chord
    L"Darkens the distorted sound. 100 % leaves it open",  // 127 Distortion Tone
    L"Wide is our own. The others follow the choruses of classic synths; default Rate and Depth give their original speed",  // 128 Chorus Type
    L"Delay time in milliseconds, free from the tempo. Turning it sets Time to Free",  // 129 Delay Free Time
    L"Ping-pong jumps between the sides, Stereo keeps them apart, Mono plays in the middle",  // 130 Delay Routing
    L"Every echo goes through this filter again. Soft uses the Tone knob, the others Cutoff and Reso",  // 131 Delay Filter
    L"Cutoff of the filter in the echoes",  // 132 Delay Filter Cutoff
    L"Emphasises the cutoff in the echoes. With high feedback they start to sing",  // 133 Delay Filter Resonance
    L"More air takes more of the low end out of the reverb",  // 134 Reverb Air
    L"At 0 % the recording only colours the synth. At 100 % every note plays its body, tuned to the key",  // 135 Morph Body
    L"At 0 % the synth keeps the body singing. At 100 % it is struck once and left to ring",  // 136 Morph Strike
    L"Small pieces of the recording: breath, bow, buzz and shimmer",  // 137 Morph Grain
    L"Moves the phasing to the left or right. The other side stays dry",  // 138 Phaser Pan
    L"Turns the wave of oscillator 1 upside down",  // 139 Osc 1 Invert
    L"Turns the wave of oscillator 2 upside down",  // 140 Osc 2 Invert
    L"Turns the wave of oscillator 3 upside down",  // 141 Osc 3 Invert
    L"Which of the three LFOs moves the filter",  // 142 Filter LFO
    L"Shape of LFO 2",  // 143 LFO 2 Wave
    L"Ties LFO 2 to the project tempo. Free uses the Rate knob",  // 144 LFO 2 Sync
    L"Speed of LFO 2. Not used while it is synced",  // 145 LFO 2 Rate
    L"What LFO 2 moves first",  // 146 LFO 2 Target A
    L"How far, and in which direction",  // 147 LFO 2 Amount A
    L"What else LFO 2 moves",  // 148 LFO 2 Target B
    L"How far, and in which direction",  // 149 LFO 2 Amount B
    L"Shape of LFO 3",  // 150 LFO 3 Wave
    L"Ties LFO 3 to the project tempo. Free uses the Rate knob",  // 151 LFO 3 Sync
    L"Speed of LFO 3. Not used while it is synced",  // 152 LFO 3 Rate
    L"What LFO 3 moves first",  // 153 LFO 3 Target A
    L"How far, and in which direction",  // 154 LFO 3 Amount A
    L"What else LFO 3 moves",  // 155 LFO 3 Target B
    L"How far, and in which direction",  // 156 LFO 3 Amount B
    L"Switches the equalizer on or off",  // 157 EQ
    L"Everything below this point is cut away steeply. Fully left it is off",  // 158 EQ Low Cut
    L"The low shelf lifts or lowers everything below this point",  // 159 EQ Low Shelf
    L"How much the lows are lifted or lowered",  // 160 EQ Low Gain
    L"The centre of bell 1. Good for mud around 300 Hz",  // 161 EQ Bell 1
    L"How much bell 1 lifts or lowers",  // 162 EQ Bell 1 Gain
    L"Width of bell 1. Higher is narrower",  // 163 EQ Bell 1 Width
    L"The centre of bell 2. Good for sharpness around 3 kHz",  // 164 EQ Bell 2
    L"How much bell 2 lifts or lowers",  // 165 EQ Bell 2 Gain
    L"Width of bell 2. Higher is narrower",  // 166 EQ Bell 2 Width
    L"The high shelf lifts or lowers everything above this point",  // 167 EQ High Shelf
    L"How much the highs are lifted or lowered",  // 168 EQ High Gain
    L"Everything above this point is cut away steeply. Fully right it is off",  // 169 EQ High Cut
    L"Darker to the left, brighter to the right",  // 170 Shape Tone
    L"Thins out the lows to the left, fattens them to the right",  // 171 Shape Weight
    L"Softer starts to the left, punchier ones to the right",  // 172 Shape Attack
    L"Shorter and plucked to the left, longer and held to the right",  // 173 Shape Length
    L"Narrows to mono on the left, widens on the right",  // 174 Shape Width
    L"Holds still on the left, adds slow movement on the right",  // 175 Shape Motion
    L"Cleans up to the left, roughens to the right",  // 176 Shape Grit
    L"Dry to the left, more echo and room to the right",  // 177 Shape Space
    L"Sequence plays the steps as a pattern. Arpeggiator plays the keys you hold one at a time, with the steps as its rhythm",  // 178 Sequencer Mode
    L"The order in which held keys take turns. Chord plays them all together",  // 179 Arp Order
    L"How many octaves the arpeggio climbs before it starts over",  // 180 Arp Octaves
    L"How many times each note plays before the next one",  // 181 Arp Repeat
    L"Keeps the arpeggio playing after you let go. The next chord replaces it",  // 182 Arp Hold
    L"How the filter's drive colours the sound: Soft rounds it, Warm adds body, Bite adds edge, Fuzz breaks it up",  // 183 Filter Drive Type
    L"What the mod wheel does: Cutoff opens the filter, up to four octaves. Vibrato adds vibrato from LFO 1",  // 184 Mod Wheel Target
};

const ButtonHint kButtonHints[72] = {
    {0, L"Previous preset"},
    {1, L"Browse presets: by role, style and sound, with a search and favourites. The arrow beside it is the quick menu"},
    {2, L"Next preset"},
    {3, L"Save this sound as your own preset, in a category you choose or a new one"},
    {4, L"Undo the last change of any kind"},
    {5, L"Bring back what you undid"},
    {6, L"Oscillators, filter, envelopes and LFOs"},
    {7, L"The step sequencer and arpeggiator, 1 to 16 steps long"},
    {8, L"Blend the synth with any recording, or build a sound around one"},
    {9, L"Distortion, phaser, chorus, delay, reverb, equalizer and compressor"},
    {10, L"Window size, multicore, hints and more"},
    {11, L"What kind of sound to make"},
    {12, L"The character the new sound should have"},
    {13, L"Played: for your own notes. Sequence: the new sound brings its own pattern"},
    {14, L"Makes a new sound of this kind. Undo brings back the one before"},
    {15, L"Makes a relative of the sound you have now"},
    {16, L"Finishes the sound you have now: takes off sharp edges and mud with the EQ and sets its loudness"},
    {17, L"Stack up to 16 voices of each oscillator, detuned or as a chord"},
    {18, L"Stack up to 16 voices of each oscillator, detuned or as a chord"},
    {19, L"Stack up to 16 voices of each oscillator, detuned or as a chord"},
    {20, L"Shows LFO 1: vibrato, filter and pulse width"},
    {21, L"Shows LFO 2, which can move two things of your choice"},
    {22, L"Shows LFO 3, which can move two things of your choice"},
    {23, L"Click to draw your own wave for oscillator 1"},
    {24, L"Click to draw your own wave for oscillator 2"},
    {25, L"Click to draw your own wave for oscillator 3"},
    {36, L"Seven saws caught in one wave"},
    {37, L"Rounds off corners for a softer tone"},
    {38, L"Stretches the wave to full height"},
    {39, L"Turns the wave upside down"},
    {40, L"Your saved waves, or one cycle from any WAV or MP3"},
    {41, L"Saves this wave as a WAV other synths can open too"},
    {45, L"Sets every step back to the note you play"},
    {46, L"Only the synth"},
    {47, L"Each note plays the recording's tone once"},
    {48, L"The recording's tone moves back and forth all the time"},
    {49, L"Choose a built-in recording"},
    {50, L"Load a WAV or MP3"},
    {51, L"Record up to 12 seconds from your microphone"},
    {52, L"Use an earlier part of the file"},
    {53, L"Use a later part of the file"},
    {54, L"Builds a finished bass around the recording"},
    {55, L"Builds a finished keyboard sound around the recording"},
    {56, L"Builds a finished pluck around the recording"},
    {57, L"Builds a finished lead around the recording"},
    {58, L"Builds a finished pad around the recording"},
    {59, L"Builds a slowly moving drone around the recording"},
    {60, L"Every setting of the three bands"},
    {61, L"Ready-made compressor settings"},
    {62, L"Sets this point back to zero"},
    {63, L"Hear only the lows"},
    {64, L"Hear only the mids"},
    {65, L"Hear only the highs"},
    {66, L"Choose your MIDI controller, or let KorvalZYN find it"},
    {67, L"The steps play as a pattern from the key you hold"},
    {68, L"The keys you hold take turns, with the steps as the rhythm"},
    {69, L"Use your controller's knobs in this project, or stop using them. Links you made in the host are never changed"},
    {70, L"All presets, the factory ones, yours, or one of your categories and the ones others shared with you"},
    {71, L"Sounds you play, sequences that play a pattern of their own, or both"},
    {72, L"Only your favourites. Click the star in front of a preset to make it one"},
    {73, L"Clear every filter and the search"},
    {74, L"Save the sound you hear now as one file to send to anyone"},
    {75, L"Save one of your categories as one file"},
    {76, L"Copy the sound as a line of text, for a chat or a forum"},
    {77, L"Play a sound someone sent you as text"},
    {78, L"Add presets from a .korvalzyn file to your own"},
    {79, L"Open the folder where your presets are kept"},
    {80, L"Quick menu: every preset by category, your own presets and sharing"},
    {81, L"Shows or hides the keyboard under the window, with the pitch and mod wheels"},
    {82, L"Moves the keyboard down an octave"},
    {83, L"Moves the keyboard up an octave"},
    {84, L"Click in time with the music, four times or more, to set the tempo"},
};
