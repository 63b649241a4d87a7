// What the bank check knows of each row beyond the table: its archetype, its sentence, its
// motion and any declared exception. Written by kz-bank generate; edit library/bank/.
#include "tools/kz-bank/bank_table.h"

namespace kzbank {

// Holds one entry per factory row, found by position: the index is the row number, so inserting or
// removing a line shifts the notes of all rows below it. The strings run archetype, sentence,
// motion, excepted trait, reason. Row 28, for example, excepts "attack" because a siren winds up
// into its note, while rows 44 and 48 except "pitch" because a stacked chord gives no single note.
// Motions appear only from row 631 on, matching the generator's rule that FX & Risers rows, and no
// others, declare one. More entries than kFactoryPresetCount won't compile.
const BankNote kBankNotes[kFactoryPresetCount] = {
    {"", "The plain starting sound.", "", "", ""},
    {"saw bass", "A night-time synthwave bass: saw and pulse under a warm filter, a little chorus and drift.", "", "", ""},  // 1
    {"acid", "A thin, wiry acid line with high resonance and a short, biting envelope.", "", "", ""},  // 2
    {"reese", "A dark warehouse reese: wide beating saws under a low ladder, slow phaser on top.", "", "", ""},  // 3
    {"organ bass", "The organ bass of classic house: drawbar harmonics, a key click and nothing in the way.", "", "", ""},  // 4
    {"pluck bass", "The bouncy slap-house bass: bright pluck, quick filter snap, a short sustain.", "", "", ""},  // 5
    {"pluck bass", "A hollow donk: square-ish pluck with a resonant filter blip and a short decay.", "", "", ""},  // 6
    {"sub", "Nothing but sub: a clean, steady low end that sits under any track.", "", "", ""},  // 7
    {"fm bass", "A digital punch: sine body with a bright pulse edge that snaps off fast.", "", "", ""},  // 8
    {"hoover", "The rave hoover in the bass register: detuned saws with an octave pulse and a glide.", "", "", ""},  // 9
    {"square bass", "An electro square bass: hollow pulse, tight envelope, straight out of an 80s machine.", "", "", ""},  // 10
    {"growl", "A saw stack that growls through the Growl recording, driven hard.", "", "", ""},  // 11
    {"saw bass", "A round house bass: soft saws with a gentle envelope and plenty of body.", "", "", ""},  // 12
    {"square bass", "A deep tech bass: muted pulse with a short thump and a dark ladder.", "", "", ""},  // 13
    {"pluck bass", "A bouncy, rubbery bass that springs back after every note.", "", "", ""},  // 14
    {"sub", "A soft offshore sub with a slow drift and a little warmth.", "", "", ""},  // 15
    {"saw bass", "A saw bass bounced to tape: warm, soft on top and a little wobbly.", "", "", ""},  // 16
    {"instrument bass", "A fretless bass at night: the upright body sliding between notes.", "", "", ""},  // 17
    {"pluck bass", "A club slap bass: snappy attack and a quick, funky decay.", "", "", ""},  // 18
    {"wobble", "A dubstep wobble at half notes: slow, heavy swings of the filter.", "", "", ""},  // 19
    {"wobble", "A wobble at eighth notes: fast, chattering filter swings.", "", "", ""},  // 20
    {"neuro", "A neuro growl: folded saws restless under the Neuro Grind recording.", "", "", ""},  // 21
    {"reese", "A smooth liquid reese: softer beating, lower resonance, round and deep.", "", "", ""},  // 22
    {"square bass", "A jump-up bass: a bouncing pulse with a cheeky pitch flick.", "", "", ""},  // 23
    {"808", "A distorted 808: the long boom pushed into overdrive.", "", "", ""},  // 24
    {"808", "A clean 808: the deep sine boom with a gentle drop into the note.", "", "", ""},  // 25
    {"808", "A kick-like bass: a hard pitch drop and a short, distorted tail.", "", "", ""},  // 26
    {"pluck bass", "A psytrance bass pulse: very short, tight and clicky.", "", "", ""},  // 27
    {"talking bass", "A low dub siren: the talking loop swept by a slow filter.", "", "attack", "a siren winds up into its note"},  // 28
    {"instrument bass", "A plucked upright bass: woody attack and a soft, round decay.", "", "", ""},  // 29
    {"pluck bass", "A fingered funk bass: soft pluck, fast decay, ready for ghost notes.", "", "", ""},  // 30
    {"saw bass", "An italo-disco bass: bright saw with a short envelope made for octave runs.", "", "", ""},  // 31
    {"square bass", "A low synthwave bass: warm pulse, slow drift and a touch of chorus.", "", "", ""},  // 32
    {"talking bass", "A wah that talks: the vowel loop opening and closing on each beat.", "", "", ""},  // 33
    {"square bass", "A gritty pulse bass: a narrow pulse pushed through a biting drive.", "", "", ""},  // 34
    {"growl", "A metallic drop bass: the Metal Snarl recording grinding over saws.", "", "", ""},  // 35
    {"reese", "A drone floor: slow, beating saws under a closed filter.", "", "", ""},  // 36
    {"sub", "A minimal thud: a short sub with a soft click and nothing else.", "", "", ""},  // 37
    {"reese", "A speed-garage warp: a bending, phasing reese for two-step grooves.", "", "", ""},  // 38
    {"reese", "A wide bass that stays mono-safe: stereo saws on top, a centred low end.", "", "", ""},  // 39
    {"acid", "A soft acid bass: the squelch with the resonance tamed.", "", "", ""},  // 40
    {"reese", "A titanic reese: more voices, more drive, more width above the lows.", "", "", ""},  // 41
    {"fm bass", "A locked, punchy bass: phase-locked attack and a hard edge.", "", "", ""},  // 42
    {"sub", "A sub with three floors: the square, its octave and a soft fifth.", "", "", ""},  // 43
    {"saw bass", "A power-fifth bass: the saw stacked with its fifth for a heavy riff.", "", "pitch", "a power fifth sounds the root and its fifth at once, so no single pitch reads"},  // 44
    {"saw bass", "A bass in a crushed hall: the reverb comes first and the distortion crushes it.", "", "", ""},  // 45
    {"square bass", "Two pulses grinding against each other under a driven filter.", "", "", ""},  // 46
    {"wobble", "A widescreen wobble: wide on top, centred below, slow swings.", "", "", ""},  // 47
    {"saw bass", "A minor-chord stab in the bass: the saw stacked into a dark chord.", "", "pitch", "a minor chord in the bass reads as its chord, not as one note"},  // 48
    {"square bass", "A drifting dub bass: deep pulse with a slow filter sway and a dub delay.", "", "", ""},  // 49
    {"fm bass", "A knuckle-hard bass: short, punchy and clipped.", "", "", ""},  // 50
    {"reese", "An octave monster: the reese stacked in octaves and driven.", "", "", ""},  // 51
    {"instrument bass", "An amapiano log drum: a hollow wooden strike with a short pitch slide.", "", "", ""},  // 52
    {"instrument bass", "A bass zither: a plucked string with a long, bending ring.", "", "", ""},  // 53
    {"talking bass", "A didgeridoo floor: a droning, breathing, vowel-like bass.", "", "", ""},  // 54
    {"horn bass", "A bowed sub: the cello recording looped over a low saw.", "", "", ""},  // 55
    {"horn bass", "A brass floor: a low horn with a slow swell.", "", "", ""},  // 56
    {"saw bass", "A saw foundation: the plain, solid saw bass for any progressive track.", "", "", ""},  // 57
    {"reese", "A widescreen low end: wide saws and a soft phaser over a centred core.", "", "", ""},  // 58
    {"reese", "The royal reese: classic beating saws, a little resonance, nothing more.", "", "", ""},  // 59
    {"saw bass", "Rubbery saws: a bouncing filter and a soft pitch flick.", "", "", ""},  // 60
    {"saw bass", "A midnight motor: a driving saw with a purring drive.", "", "", ""},  // 61
    {"sub", "A velvet hammer: soft on the surface, heavy underneath.", "", "", ""},  // 62
    {"sub", "A low tide: a slow, swelling sub that rolls in.", "", "", ""},  // 63
    {"fm bass", "A future-bass floor: bright, bouncy and digital.", "", "", ""},  // 64
    {"growl", "A steel girder: metal resonances ringing over a driven bass.", "", "", ""},  // 65
    {"saw bass", "Analogue thunder: three saws rumbling under a warm ladder.", "", "", ""},  // 66
    {"square bass", "A neon undertow: pulse and saw pulling under a dark filter.", "", "", ""},  // 67
    {"fm bass", "Fifth gear: the digital bass stacked with its fifth, racing.", "", "", ""},  // 68
    {"wobble", "A buzzing hive: fast, nervous filter swings at sixteenths.", "", "", ""},  // 69
    {"reese", "Slow magma: a thick reese that flows under a slow filter sway.", "", "", ""},  // 70
    {"saw bass", "A club engine: a tight saw bass made to drive a dance floor.", "", "", ""},  // 71
    {"saw bass", "An octave rider: the saw with its octave, bright enough for disco runs.", "", "", ""},  // 72
    {"saw roll", "A rolling sixteenth bass, off-beat accents driving the groove.", "", "", ""},  // 73
    {"acid line", "A classic acid line with slides, accents and octave jumps.", "", "", ""},  // 74
    {"saw roll", "An octave disco bass: the note and its octave, back and forth.", "", "", ""},  // 75
    {"sub roll", "An off-beat bounce: the bass hits between the kicks.", "", "", ""},  // 76
    {"reese roll", "A garage skip: a swung, syncopated reese.", "", "", ""},  // 77
    {"sub roll", "A techno rumble: reverb first, then the crusher over a rolling sub.", "", "", ""},  // 78
    {"talking bass", "A talking roller: the vowel bass stepping a sixteenth pattern.", "", "", ""},  // 79
    {"pluck roll", "A psytrance gallop: three short notes after every kick.", "", "", ""},  // 80
    {"saw roll", "A tech roller: a dark, steady sixteenth bass.", "", "", ""},  // 81
    {"pluck roll", "A slap groove: funky syncopation with octave pops.", "", "", ""},  // 82
    {"acid line", "A second acid line, lower and more insistent.", "", "", ""},  // 83
    {"wobble steps", "Wobble steps: the wobble cut into a stepping rhythm.", "", "", ""},  // 84
    {"organ bass", "A garage organ bass stepping a two-step groove.", "", "", ""},  // 85
    {"saw roll", "An italo drive: eighths bouncing between the note and its octave.", "", "", ""},  // 86
    {"sub roll", "A broken sub: a sub line with gaps and pushes.", "", "", ""},  // 87
    {"square bass", "An electro robot: a mechanical square riff.", "", "", ""},  // 88
    {"reese roll", "A reese push: long notes pushed ahead of the beat.", "", "", ""},  // 89
    {"saw roll", "A hard off-beat bass: a driven saw between the kicks.", "", "", ""},  // 90
    {"wobble steps", "A dub stepper: a half-time wobble pattern.", "", "", ""},  // 91
    {"bass arp", "A night arpeggio bass: the saw climbing three octaves.", "", "", ""},  // 92
    {"acid line", "A seven-step acid line that drifts against the bar.", "", "", ""},  // 93
    {"reese roll", "A massive roller: the reese driven and rolling.", "", "", ""},  // 94
    {"saw roll", "A twelve-step grind over the bar: gritty and hypnotic.", "", "", ""},  // 95
    {"sub roll", "A rumble in the temple: reverb first, then drive and the EQ before the compressor.", "", "", ""},  // 96
    {"saw roll", "Garage triplets: a swung, rolling triplet bass.", "", "", ""},  // 97
    {"instrument bass", "A log-drum groove: the wooden strike in an amapiano pattern.", "", "", ""},  // 98
    {"instrument bass", "A zither walk: a plucked string walking up the scale.", "", "", ""},  // 99
    {"growl line", "A tribal growl: the Growl recording stabbed over a mono sixteenth line.", "", "", ""},  // 100
    {"saw roll", "A supersaw roller: a wide saw rolling off-beat sixteenths.", "", "", ""},  // 101
    {"saw roll", "The trance bassline: three notes after every kick, tight and bright.", "", "", ""},  // 102
    {"bass arp", "A motorway arpeggio: the saw bass racing up and down octaves.", "", "", ""},  // 103
    {"saw roll", "A saw stomp: eighths hit hard with drive.", "", "", ""},  // 104
    {"reese", "A concrete reese: hard, grey and dense.", "", "", ""},  // 105
    {"reese", "An underpass: a dark reese that echoes off the walls.", "", "", ""},  // 106
    {"reese", "A rusty reese: tape drive and a worn top end.", "", "", ""},  // 107
    {"reese", "A ghost train: a distant, phasing reese.", "", "", ""},  // 108
    {"reese", "A tower-block reese: tall, square-shouldered saws.", "", "", ""},  // 109
    {"reese", "A graffiti-wall reese: bold and bright on top.", "", "", ""},  // 110
    {"reese", "Wet asphalt: a smooth, glossy reese with a soft chorus.", "", "", ""},  // 111
    {"reese", "A static reese: a reese with a crackle of noise in it.", "", "", ""},  // 112
    {"neuro", "A circuit breaker: a neuro bass that sparks.", "", "", ""},  // 113
    {"neuro", "A gearbox: neuro saws grinding through their gears.", "", "", ""},  // 114
    {"growl", "A cyborg jaw: a mechanical growl that chews.", "", "", ""},  // 115
    {"growl", "Chrome teeth: a shiny, biting growl.", "", "", ""},  // 116
    {"neuro", "A servo snarl: the Metal Snarl recording over folded saws.", "", "", ""},  // 117
    {"neuro", "A data bite: bit-crushed neuro.", "", "", ""},  // 118
    {"neuro", "A voltage drop: the neuro bass sagging in pitch.", "", "", ""},  // 119
    {"neuro", "A hydraulic bass: heavy, pumping, mechanical.", "", "", ""},  // 120
    {"hoover", "A hoover dive: the hoover falling into its note.", "", "", ""},  // 121
    {"hoover", "A ravescape: the jungle hoover with an old chorus.", "", "", ""},  // 122
    {"hoover", "A rasp engine: the hoover through the Hoover Rasp recording.", "", "", ""},  // 123
    {"hoover", "An old-skool rasp: the 92 hoover, gritty and wide.", "", "", ""},  // 124
    {"talking bass", "A mouth bass: vowels formed by the bass itself.", "", "", ""},  // 125
    {"talking bass", "A yapper: a fast-talking bass.", "", "", ""},  // 126
    {"talking bass", "A vowel grinder: vowels pushed through drive.", "", "", ""},  // 127
    {"talking bass", "Speak up: a bright, talkative bass.", "", "", ""},  // 128
    {"talking bass", "A chatterbox: the vowels flicking at sixteenths.", "", "", ""},  // 129
    {"growl", "A steel jaw: metallic growl, clenched.", "", "", ""},  // 130
    {"growl", "An anvil: a struck-metal bass.", "", "", ""},  // 131
    {"neuro", "A scrap yard: clanking neuro metal.", "", "", ""},  // 132
    {"growl", "An iron lung: a growl that breathes.", "", "", ""},  // 133
    {"neuro", "A bolt cutter: a sharp, snapping neuro bass.", "", "", ""},  // 134
    {"horn bass", "A ship horn: the Foghorn recording as a bass.", "", "", ""},  // 135
    {"horn bass", "A low-tide horn: a soft brass bass that rolls.", "", "", ""},  // 136
    {"saw bass", "A buzz saw: a raw, bright saw with fuzz.", "", "", ""},  // 137
    {"square bass", "Square grit: a gritty square for jungle.", "", "", ""},  // 138
    {"square bass", "A fuzz pedal bass: square into a fuzz box.", "", "", ""},  // 139
    {"wobble", "A halftime wobble: slow half-bar swings for halftime drum & bass.", "", "", ""},  // 140
    {"wobble", "A lurch: a dotted, stumbling wobble.", "", "", ""},  // 141
    {"wobble", "A muddy wobble: darker and slower.", "", "", ""},  // 142
    {"wobble", "A heavy-step wobble: driven quarter swings.", "", "", ""},  // 143
    {"wobble", "A stagger: a triplet wobble that trips.", "", "", ""},  // 144
    {"sub", "A liquid sub: round, smooth and deep.", "", "", ""},  // 145
    {"sub", "A rain-glass bass: a sub with a glassy shimmer above it.", "", "", ""},  // 146
    {"sub", "A velvet floor: a soft sub with a little saw.", "", "", ""},  // 147
    {"saw bass", "A soft roller: a gentle saw bass for liquid rollers.", "", "", ""},  // 148
    {"reese", "A silk current: a smooth reese under a silk filter.", "", "", ""},  // 149
    {"sub", "A deep pool: a sub with a long, soft release.", "", "", ""},  // 150
    {"reese", "A late train: a soft, rocking reese.", "", "", ""},  // 151
    {"sub", "Calm water: a still, pure sub.", "", "", ""},  // 152
    {"sub", "An amber sub: a warm sub with tube colour.", "", "", ""},  // 153
    {"saw bass", "A sunset roll: a warm saw bass with a soft chorus.", "", "", ""},  // 154
    {"square bass", "A honey bass: sweet, soft pulse.", "", "", ""},  // 155
    {"sub", "A cloud sub: a soft sub with a breath of air.", "", "", ""},  // 156
    {"reese", "A river bed: a slow-moving liquid reese.", "", "", ""},  // 157
    {"saw bass", "A night swim: a dark saw bass with a delay in the distance.", "", "", ""},  // 158
    {"square bass", "A moss bass: soft, green, grown in.", "", "", ""},  // 159
    {"reese roll", "A roller at 174 in feel: the reese in a rolling sixteenth pattern.", "", "", ""},  // 160
    {"reese roll", "A two-step reese: the classic two-step pattern.", "", "", ""},  // 161
    {"growl line", "A neuro roller: the stabbed growl line on the Neuro Grind recording.", "", "", ""},  // 162
    {"reese roll", "A tunnel roll: a dark reese rolling through a tunnel.", "", "", ""},  // 163
    {"square roll", "Grime steps: a square bass in a grime pattern.", "", "", ""},  // 164
    {"wobble steps", "A halftime crawl: a slow wobble pattern.", "", "", ""},  // 165
    {"sub roll", "A liquid roll: a smooth sub pattern.", "", "", ""},  // 166
    {"saw roll", "A bass chase: a fast, running saw pattern.", "", "", ""},  // 167
    {"square roll", "A jump-up bounce: the cheeky square bouncing.", "", "", ""},  // 168
    {"growl line", "Snarl steps: the growl line on the Metal Snarl recording.", "", "", ""},  // 169
    {"reese roll", "A night roller: a soft reese rolling through the night.", "", "", ""},  // 170
    {"sub roll", "A rain roller: a sub pattern like rain on a roof.", "", "", ""},  // 171
    {"reese roll", "A reese runner: the reese running sixteenths.", "", "", ""},  // 172
    {"growl line", "A gear shift: the growl line changing up through its pattern.", "", "", ""},  // 173
    {"wobble steps", "A wobble walk: the wobble walking down the scale.", "", "", ""},  // 174
    {"sub roll", "A stutter sub: the sub stuttering into the beat.", "", "", ""},  // 175
    {"reese roll", "Late rollers: a laid-back reese pattern, swung.", "", "", ""},  // 176
    {"talking bass", "Talking steps: the vowel bass talking in a pattern.", "", "", ""},  // 177
    {"horn bass", "A foghorn riddim: the foghorn blasting a riddim pattern.", "", "", ""},  // 178
    {"sub roll", "A deep patrol: a sparse, searching sub pattern.", "", "", ""},  // 179
    {"brass stab", "The polysynth brass section: a saw swell that opens and settles.", "", "", ""},  // 180
    {"rave stab", "The rave stab: detuned saws with an octave pulse, short and loud.", "", "", ""},  // 181
    {"hoover chord", "The classic hoover as a chord: wide, bending and detuned.", "", "", ""},  // 182
    {"house chord", "A filter-house chord: resonant, snapping and swung by a delay.", "", "", ""},  // 183
    {"keys", "Swirling keys: the electric piano through a phaser.", "", "", ""},  // 184
    {"organ", "A club organ: drawbars, click and a fast spin.", "", "", ""},  // 185
    {"comp", "An electro comp: short square chords for the offbeat.", "", "", ""},  // 186
    {"house chord", "French touch: compressed first, then filtered and phased, the way the loops were made.", "", "", ""},  // 187
    {"supersaw chord", "A hyper supersaw chord: sixteen voices, bright and wide.", "", "", ""},  // 188
    {"vowel synth", "A vowel machine: a chord that says its vowels.", "", "", ""},  // 189
    {"brass stab", "A muted brass: the Muted Brass recording shaping the swell.", "", "", ""},  // 190
    {"strings synth", "A vintage string machine: a thick, chorused ensemble.", "", "", ""},  // 191
    {"brass stab", "A soft brass: the swell with the edge taken off.", "", "", ""},  // 192
    {"brass stab", "Jump brass: a punchy, bright brass stab.", "", "", ""},  // 193
    {"rave stab", "A 1991 stab: the rave chord with a minor-seventh stack.", "", "", ""},  // 194
    {"keys", "A minor memory: soft, hazy keys.", "", "", ""},  // 195
    {"house chord", "A Detroit chord: a dub-techno stab with a long echo.", "", "", ""},  // 196
    {"house chord", "A dub chord: short, dark and drenched in delay.", "", "", ""},  // 197
    {"keys", "Glass keys: a bright, glassy electric piano.", "", "", ""},  // 198
    {"keys", "A digital piano: bright, clean, struck.", "", "", ""},  // 199
    {"keys", "A warm electric piano: tine, sine and a gentle chorus.", "", "", ""},  // 200
    {"clav", "A biting clav: narrow pulse, bright quick filter.", "", "", ""},  // 201
    {"organ", "A gospel drawbar organ: full bars, tube drive.", "", "", ""},  // 202
    {"organ", "A percussive organ: a short decay on every key.", "", "", ""},  // 203
    {"comp", "A retro arcade chord: square and bit-crushed.", "", "", ""},  // 204
    {"comp", "A plastic comp: shiny, short and synthetic.", "", "", ""},  // 205
    {"clav", "A nu-disco wah: a clav with a filter wah.", "", "", ""},  // 206
    {"supersaw chord", "A hyper-pop wall: bright saws, driven.", "", "", ""},  // 207
    {"supersaw chord", "A future-bass chord: wide saws with a swell.", "", "", ""},  // 208
    {"supersaw chord", "A festival stack: the chord as big as it goes.", "", "", ""},  // 209
    {"vowel synth", "A robot choir: vowels with a metallic edge.", "", "", ""},  // 210
    {"strings synth", "A bowed machine: strings on the Bowed Shiver recording.", "", "attack", "a bowed machine starts with the bow"},  // 211
    {"organ", "A pipe chamber: small pipe organ in a room.", "", "", ""},  // 212
    {"brass stab", "A reed section: the brass swell through a clarinet body.", "", "", ""},  // 213
    {"comp", "A metal comb: a comb of metallic partials.", "", "", ""},  // 214
    {"keys", "A lo-fi chord: dusty keys from a worn record.", "", "", ""},  // 215
    {"rave stab", "A fifth stack: the stab stacked in fifths.", "", "", ""},  // 216
    {"mallet synth", "An afro chord: a wooden, bright chord for afro house.", "", "", ""},  // 217
    {"supersaw chord", "A chord that sweeps up its filter as it holds.", "", "", ""},  // 218
    {"comp", "A sync-style comp: pulse a fifth up, torn by drive.", "", "", ""},  // 219
    {"rave stab", "One-finger rave: the stab stacked into a minor chord.", "", "", ""},  // 220
    {"supersaw chord", "A major skyline: a shining, open chord.", "", "", ""},  // 221
    {"keys", "A neo-soul seventh: warm keys with a minor-seventh colour.", "", "", ""},  // 222
    {"brass stab", "Triple brass: three brass layers in one swell.", "", "", ""},  // 223
    {"comp", "A wide comp: the short chord spread far.", "", "", ""},  // 224
    {"rave stab", "A suspended stab: the stab stacked into a sus 4.", "", "", ""},  // 225
    {"rave stab", "A reverb crusher: the stab's reverb runs first and the distortion crushes it.", "", "", ""},  // 226
    {"organ", "A cathedral organ: pipes and a long hall.", "", "attack", "cathedral pipes speak slowly, as the pipe recording does"},  // 227
    {"keys", "Phase-locked keys: every note starts the same, crisp.", "", "", ""},  // 228
    {"vowel synth", "Stacked vowels: the singing chord stacked in octaves.", "", "", ""},  // 229
    {"rave stab", "A power grid: the stab in power chords.", "", "", ""},  // 230
    {"organ", "A reed organ: the organ wave breathing through a reed.", "", "", ""},  // 231
    {"mallet synth", "A glass harp: wet glass rims struck softly.", "", "", ""},  // 232
    {"mallet synth", "A bronze hybrid: a bell chord over a saw.", "", "", ""},  // 233
    {"strings synth", "A saw with a string body: cello recording looped.", "", "attack", "the string body swells in as the cellos do"},  // 234
    {"vowel synth", "A breathing machine: a chord that breathes in and out.", "", "attack", "a breathing machine breathes in, so its chord swells with each breath"},  // 235
    {"supersaw chord", "An arctic supersaw: bright, cold, glistening.", "", "", ""},  // 236
    {"supersaw chord", "A velvet stack: the supersaw soft and round.", "", "", ""},  // 237
    {"brass stab", "Neon boulevard: the 80s brass chord in the city at night.", "", "", ""},  // 238
    {"warm chord", "A golden-hour chord: warm, slow and glowing.", "", "", ""},  // 239
    {"keys", "Harbor lights: keys over water, with delay.", "", "", ""},  // 240
    {"supersaw chord", "A titanium wall: hard, driven saws.", "", "", ""},  // 241
    {"supersaw chord", "Soft-focus saws: the chord blurred by a filter and a chorus.", "", "", ""},  // 242
    {"brass stab", "A brass parade: bright, marching brass.", "", "", ""},  // 243
    {"supersaw chord", "A glass skyline: the supersaw with a bell on top.", "", "", ""},  // 244
    {"pluck chord", "Paper planes: a light, papery chord.", "", "", ""},  // 245
    {"rave stab", "Midnight stabs: dark stabs with a long delay.", "", "", ""},  // 246
    {"supersaw chord", "A cathedral of saws: the supersaw in a vast hall.", "", "", ""},  // 247
    {"supersaw chord", "An electric aurora: shimmering saws with a phaser.", "", "", ""},  // 248
    {"warm chord", "Heavy velvet fifths: warm chords stacked in fifths.", "", "", ""},  // 249
    {"comp", "A crystal comp: short, glassy chords.", "", "", ""},  // 250
    {"warm chord", "Ocean drive: a summery 80s chord.", "", "", ""},  // 251
    {"chord gate", "A gated house chord in sixteenths.", "", "", ""},  // 252
    {"keys", "The piano-house rhythm: keys stabbing the offbeats.", "", "", ""},  // 253
    {"stab pattern", "A rave pattern: the stab in a broken rhythm.", "", "", ""},  // 254
    {"chord gate", "Detroit parallels: the chord moved in parallel.", "", "", ""},  // 255
    {"comp", "Minimal blips: short chord blips.", "", "", ""},  // 256
    {"organ run", "A trance organ run: drawbars rolling sixteenths.", "", "", ""},  // 257
    {"mallet steps", "Gong stabs: the Temple Gong struck in a pattern.", "", "", ""},  // 258
    {"chord gate", "Disco chops: swung chord chops.", "", "", ""},  // 259
    {"stab pattern", "A future bounce: a bouncy supersaw pattern.", "", "", ""},  // 260
    {"organ run", "An organ shuffle: swung organ stabs.", "", "", ""},  // 261
    {"chord gate", "Dub echoes: sparse chords that echo.", "", "", ""},  // 262
    {"stab pattern", "A second stab pattern, syncopated.", "", "", ""},  // 263
    {"vowel synth", "Robot talk: the vowel chord chattering.", "", "", ""},  // 264
    {"comp", "An arcade run: square chords running up.", "", "", ""},  // 265
    {"chord gate", "A trance comp: offbeat chord gates.", "", "", ""},  // 266
    {"strings synth", "A string pulse: the ensemble in eighths.", "", "", ""},  // 267
    {"mallet steps", "An afro call: wooden chords answering each other.", "", "", ""},  // 268
    {"keys", "Broken keys: keys in a broken-beat pattern.", "", "", ""},  // 269
    {"mallet steps", "A gong garden: gongs stepping slowly.", "", "", ""},  // 270
    {"stab pattern", "A hyper chop: rapid supersaw chops.", "", "", ""},  // 271
    {"chord gate", "A chord machine: a mechanical chord sequence.", "", "", ""},  // 272
    {"chord gate", "Five against four: a five-step chord loop over the bar.", "", "", ""},  // 273
    {"chord gate", "Parallel majors: bright chords moving in parallel.", "", "", ""},  // 274
    {"chord gate", "A house minor seventh: the classic chord stab pattern.", "", "", ""},  // 275
    {"vowel synth", "Laser choir steps: choir vowels stepping a pattern.", "", "", ""},  // 276
    {"mallet steps", "Gamelan steps: a bronze pattern.", "", "", ""},  // 277
    {"mallet steps", "A kalimba motor: thumb-piano chords in motion.", "", "", ""},  // 278
    {"strings synth", "A bowed pulse: the strings in sixteenths.", "", "", ""},  // 279
    {"stab pattern", "A supersaw gallop: the trance gallop rhythm.", "", "", ""},  // 280
    {"chord gate", "The pulse of the city: eighth chords, steady.", "", "", ""},  // 281
    {"chord gate", "Rising tide chords: a chord pattern that climbs.", "", "", ""},  // 282
    {"stab pattern", "A neon stutter: a stuttering supersaw chord.", "", "", ""},  // 283
    {"supersaw lead", "A stadium lead: the supersaw made to fill a field.", "", "", ""},  // 284
    {"supersaw lead", "A future-rave lead: dark, driven saws.", "", "", ""},  // 285
    {"screech", "A hard screech: the resonant, folded hardstyle lead.", "", "", ""},  // 286
    {"supersaw lead", "A euro anthem lead: bright and singable.", "", "", ""},  // 287
    {"sine lead", "A whistle that glides between notes.", "", "", ""},  // 288
    {"square lead", "A square hero: the heroic pulse lead.", "", "", ""},  // 289
    {"supersaw lead", "A big-room saw: wide, loud, simple.", "", "", ""},  // 290
    {"sync lead", "A sync-style lead: the tearing fifth.", "", "", ""},  // 291
    {"pwm lead", "An afterhours solo: a moody pulse lead.", "", "", ""},  // 292
    {"supersaw lead", "A happy-hardcore lead: bright, fast and a little cheesy.", "", "", ""},  // 293
    {"vocal lead", "A hand-wah lead: the Hand Wah recording opening the tone.", "", "attack", "a hand wah opens slowly, as its recording does"},  // 294
    {"supersaw lead", "A clean supersaw lead with no effects in the way.", "", "", ""},  // 295
    {"supersaw lead", "The classic trance lead: detuned saws, a dotted delay.", "", "", ""},  // 296
    {"supersaw lead", "A hands-up lead: the brightest saws.", "", "", ""},  // 297
    {"supersaw lead", "A progressive saw lead: filtered, patient.", "", "", ""},  // 298
    {"supersaw lead", "A mainstage mono lead: one strong line.", "", "", ""},  // 299
    {"supersaw lead", "A distorted anthem: the supersaw through hard drive.", "", "", ""},  // 300
    {"supersaw lead", "A portamento hero: long, dramatic glides.", "", "", ""},  // 301
    {"sine lead", "A theremin: a wavering sine that swells in, with wide vibrato.", "", "attack", "a theremin swells in as the hand nears its antenna"},  // 302
    {"sine lead", "A G-funk whistle: a high, sliding sine.", "", "", ""},  // 303
    {"flute lead", "A flute lead: a breathy, soft flute.", "", "attack", "a flute speaks with its breath, as the recording does"},  // 304
    {"square lead", "A nasal pulse: a thin, reedy pulse.", "", "", ""},  // 305
    {"pwm lead", "The PWM lead: a breathing pulse stack.", "", "", ""},  // 306
    {"saw lead", "A ladder solo: a saw through a singing ladder filter.", "", "", ""},  // 307
    {"saw lead", "A velvet solo: a soft saw with vibrato.", "", "", ""},  // 308
    {"sync lead", "A sync scream: the torn fifth, screaming.", "", "", ""},  // 309
    {"vocal lead", "A vocal lead: a synth that sings.", "", "attack", "a sung note swells in the way the voice recording does"},  // 310
    {"vocal lead", "A talk box: vowels moving over a saw.", "", "", ""},  // 311
    {"screech", "A laser edge: a thin, cutting lead.", "", "", ""},  // 312
    {"screech", "A raw-style lead: distorted and angry.", "", "", ""},  // 313
    {"square lead", "A bitter square: a driven, sour pulse.", "", "", ""},  // 314
    {"supersaw lead", "An octave lead: the saw with its octave above.", "", "", ""},  // 315
    {"supersaw lead", "A fifth lead: the saw stacked with its fifth.", "", "", ""},  // 316
    {"bell lead", "A glass lead: glassy and pure.", "", "attack", "a glass is rubbed into its ring, as the wine-glass recording is"},  // 317
    {"bell lead", "A bell lead: a tine bell that sustains.", "", "", ""},  // 318
    {"saw lead", "A sad saw: a soft, slow, lonely lead.", "", "", ""},  // 319
    {"supersaw lead", "A phase runner: the supersaw through a fast phaser.", "", "", ""},  // 320
    {"saw lead", "A tape lead: a saw lead with tape wow and warmth.", "", "", ""},  // 321
    {"square lead", "A thin cutter: a narrow pulse that cuts.", "", "", ""},  // 322
    {"saw lead", "A night solo: a saw with a long delay.", "", "", ""},  // 323
    {"supersaw lead", "A colossus: sixteen saws, stacked in octaves.", "", "", ""},  // 324
    {"supersaw lead", "A three-headed saw: three saw stacks at once.", "", "", ""},  // 325
    {"supersaw lead", "A left-right hero: the lead swung across the stereo field.", "", "", ""},  // 326
    {"horn lead", "Solid gold: a bright brass lead.", "", "", ""},  // 327
    {"saw lead", "A minor-mode lead: dark and searching.", "", "", ""},  // 328
    {"supersaw lead", "A swarm: a crowd of detuned saws.", "", "", ""},  // 329
    {"screech", "A squeezed screech: the screech through a compressor.", "", "", ""},  // 330
    {"saw lead", "A silk triangle: a soft triangle lead.", "", "", ""},  // 331
    {"supersaw lead", "An octave cannon: the lead in wide octaves, driven.", "", "", ""},  // 332
    {"sine lead", "A stereo whistle: two whistles left and right.", "", "", ""},  // 333
    {"saw lead", "Echo into fire: the delay runs first and the distortion sets its echoes alight.", "", "", ""},  // 334
    {"vocal lead", "A solo harmonica: a reedy wave breathing.", "", "attack", "a harmonica breathes into its note"},  // 335
    {"horn lead", "A muted horn solo: the Muted Brass recording.", "", "attack", "a muted horn speaks softly into its note"},  // 336
    {"horn lead", "A tenor breath: a breathy reed lead.", "", "", ""},  // 337
    {"pwm lead", "A flex lead: a pulse lead that bends and flexes.", "", "", ""},  // 338
    {"bowed lead", "A bowed lead: a solo string line.", "", "attack", "a bowed note starts with the bow, as the string recording does"},  // 339
    {"lead arp", "An uplifting arpeggio over three octaves.", "", "", ""},  // 340
    {"lead riff", "A euro riff: a bouncy supersaw riff.", "", "", ""},  // 341
    {"lead riff", "A hard runner: a fast, driven riff.", "", "", ""},  // 342
    {"square riff", "A peak-time pulse: the square hammering a riff.", "", "", ""},  // 343
    {"lead riff", "A glide hook: a riff with slides.", "", "", ""},  // 344
    {"square riff", "A chip champion: an 8-bit arcade hook.", "", "", ""},  // 345
    {"lead riff", "A siren hook: a riff that wails.", "", "", ""},  // 346
    {"lead riff", "A second uplifting riff.", "", "", ""},  // 347
    {"acid line", "An acid lead: the squelching line an octave up.", "", "", ""},  // 348
    {"lead riff", "A hard melody: a hardstyle hook.", "", "", ""},  // 349
    {"square riff", "A pulse runner: sixteenths on a pulse.", "", "", ""},  // 350
    {"lead riff", "A festival riff: a big-room hook.", "", "", ""},  // 351
    {"lead riff", "A melancholy run: a minor line falling.", "", "", ""},  // 352
    {"square riff", "An octave jumper: the note and its octave, leaping.", "", "", ""},  // 353
    {"square riff", "A siren alarm: two notes alternating like an alarm.", "", "", ""},  // 354
    {"bell lead", "A glass melody: bell notes in a tune.", "", "", ""},  // 355
    {"lead riff", "A rave riff: an old-school hook.", "", "", ""},  // 356
    {"vocal lead", "A wah phrase: the vowel lead in a funky phrase.", "", "", ""},  // 357
    {"lead riff", "A space glider: slow tied notes gliding.", "", "", ""},  // 358
    {"lead riff", "A triplet anthem: a riff in triplets.", "", "", ""},  // 359
    {"lead riff", "Mainroom sevens: a seven-step loop across the bar.", "", "", ""},  // 360
    {"lead riff", "A chord runner: the lead running its chord.", "", "", ""},  // 361
    {"lead riff", "Nine lives: a nine-step phrase.", "", "", ""},  // 362
    {"square riff", "Hyper triplets: fast triplet pulses.", "", "", ""},  // 363
    {"lead riff", "A gliding giant: a huge riff with slides.", "", "", ""},  // 364
    {"bell lead", "A zither riff: a plucked riff from the Zither Bend recording.", "", "", ""},  // 365
    {"horn lead", "A horn call: a fanfare from a single key.", "", "", ""},  // 366
    {"bell lead", "A music-box hook: a tinkling tune.", "", "", ""},  // 367
    {"warm pad", "Summer 1984: a sunny analogue pad with a wide chorus.", "", "", ""},  // 368
    {"pwm pad", "Hollow PWM strings: a pulse ensemble breathing slowly.", "", "", ""},  // 369
    {"glass pad", "A glass horizon: cold partials stretching wide.", "", "", ""},  // 370
    {"supersaw pad", "A sunrise trance pad: bright saws opening slowly.", "", "", ""},  // 371
    {"warm pad", "A deep-house haze: a soft, filtered pad.", "", "", ""},  // 372
    {"choir pad", "A choir circuit: a synthetic choir with a digital edge.", "", "", ""},  // 373
    {"drone pad", "A dark drone: deep, slow and threatening.", "", "", ""},  // 374
    {"phase pad", "A melodic-techno veil: a resonant, phasing pad.", "", "", ""},  // 375
    {"glass pad", "A frozen lake: a still, icy pad.", "", "", ""},  // 376
    {"warm pad", "A warm analogue pad: two saws and a slow filter.", "", "", ""},  // 377
    {"glass pad", "A wine-glass pad: the rubbed glass ringing.", "", "", ""},  // 378
    {"warm pad", "A wide analogue pad: the warm pad spread far.", "", "", ""},  // 379
    {"warm pad", "Dusk: a dim, slowly fading pad.", "", "", ""},  // 380
    {"supersaw pad", "A bright sky: an open, shining pad.", "", "", ""},  // 381
    {"supersaw pad", "A trance wash: saws drowned in reverb.", "", "", ""},  // 382
    {"pwm pad", "A string machine: the classic ensemble pad.", "", "", ""},  // 383
    {"string pad", "Slow strings: a bowed ensemble swelling in.", "", "", ""},  // 384
    {"organ pad", "A cathedral: pipes in a vast space.", "", "", ""},  // 385
    {"metal pad", "A gong cloud: the Temple Gong stretched into a cloud.", "", "", ""},  // 386
    {"drone pad", "A drone breath: a drone that inhales and exhales.", "", "", ""},  // 387
    {"organ pad", "Reed air: a breathy reed pad.", "", "", ""},  // 388
    {"choir pad", "A human pad: warm voices humming.", "", "", ""},  // 389
    {"choir pad", "A male choir: low voices, slow and solemn.", "", "", ""},  // 390
    {"choir pad", "An angel choir: high, airy voices.", "", "", ""},  // 391
    {"glass pad", "Digital frost: a crystalline, bit-edged pad.", "", "", ""},  // 392
    {"glass pad", "Crystal: a clear, bright partial pad.", "", "", ""},  // 393
    {"drone pad", "Submerged: a pad heard through water.", "", "", ""},  // 394
    {"phase pad", "A sweeping phase: a slow phaser over saws.", "", "", ""},  // 395
    {"phase pad", "A resonant drift: the filter peak wandering.", "", "", ""},  // 396
    {"phase pad", "A notch dream: a notch filter drifting through saws.", "", "", ""},  // 397
    {"noise pad", "A noise ocean: filtered noise rolling like the sea.", "", "", ""},  // 398
    {"drone pad", "A dark cinema pad: the reverb drives the distortion, everything after.", "", "", ""},  // 399
    {"supersaw pad", "Hope: a rising, major-feeling pad.", "", "", ""},  // 400
    {"tape pad", "A vinyl pad: a pad with crackle and dust.", "", "", ""},  // 401
    {"warm pad", "A quick pad: the warm pad, ready at once for fast chords.", "", "attack", "a pad that speaks at once, as its name says"},  // 402
    {"supersaw pad", "A fifth horizon: the pad stacked in fifths.", "", "", ""},  // 403
    {"supersaw pad", "An octave halo: the pad with a ring of octaves.", "", "", ""},  // 404
    {"metal pad", "A metal haze: metallic overtones in a haze.", "", "", ""},  // 405
    {"pwm pad", "A PWM glow: the pulse pad, warm and glowing.", "", "", ""},  // 406
    {"warm pad", "A grit bed: a dirty, driven pad.", "", "", ""},  // 407
    {"supersaw pad", "An infinite wall: sixteen saws in an endless hall.", "", "", ""},  // 408
    {"warm pad", "A breathing giant: a big pad whose filter breathes.", "", "", ""},  // 409
    {"supersaw pad", "A suspended sky: the pad stacked as a sus 4.", "", "", ""},  // 410
    {"supersaw pad", "A minor nebula: a dark, stacked minor cloud.", "", "", ""},  // 411
    {"tape pad", "A tape cathedral: an organ pad bounced to tape.", "", "", ""},  // 412
    {"choir pad", "Three choirs: the choir stacked in three octaves.", "", "", ""},  // 413
    {"glass pad", "An octave aurora: glass partials in octaves.", "", "", ""},  // 414
    {"warm pad", "A velvet fog: soft, dark and enveloping.", "", "", ""},  // 415
    {"glass pad", "A glass cathedral: pipes made of glass.", "", "", ""},  // 416
    {"pwm pad", "A slow machine: a mechanical pulse pad.", "", "", ""},  // 417
    {"warm pad", "A pressure front: the reverb squeezed by the compressor before the rest.", "", "", ""},  // 418
    {"string pad", "Living strings: a moving, bowing ensemble.", "", "", ""},  // 419
    {"choir pad", "A glass choir: voices with a glassy edge.", "", "", ""},  // 420
    {"organ pad", "A harmonium dawn: a reedy organ at sunrise.", "", "", ""},  // 421
    {"metal pad", "A bronze mist: bell bronze in a mist.", "", "", ""},  // 422
    {"organ pad", "A pipe garden: flutey pipes in a garden.", "", "", ""},  // 423
    {"supersaw pad", "An aurora supersaw: shimmering saws with a phaser.", "", "", ""},  // 424
    {"supersaw pad", "Cloud-nine saws: soft saws floating.", "", "", ""},  // 425
    {"warm pad", "A warm blanket: the softest, roundest pad.", "", "", ""},  // 426
    {"glass pad", "First snow: quiet, sparkling partials.", "", "", ""},  // 427
    {"warm pad", "An endless summer: a bright, easy pad.", "", "", ""},  // 428
    {"pwm pad", "A violet sky: a pulse pad at dusk.", "", "", ""},  // 429
    {"drone pad", "A sunken city: a drone deep under water.", "", "", ""},  // 430
    {"string pad", "Halo strings: high, glowing strings.", "", "", ""},  // 431
    {"warm pad", "A slow bloom: a pad whose filter opens over seconds.", "", "", ""},  // 432
    {"tape pad", "An ember glow: a warm, crackling pad.", "", "", ""},  // 433
    {"noise pad", "A satellite drift: a pad of distant signals.", "", "", ""},  // 434
    {"string pad", "A gentle giant: a low, soft cello pad.", "", "", ""},  // 435
    {"choir pad", "A morning mist: soft voices in the distance.", "", "", ""},  // 436
    {"supersaw pad", "A deep horizon: a dark, wide pad.", "", "", ""},  // 437
    {"glass pad", "A prism veil: partials split into colours.", "", "", ""},  // 438
    {"tape pad", "Tape memories: a pad remembered on worn tape.", "", "", ""},  // 439
    {"gated pad", "The trance gate: a supersaw pad chopped in sixteenths.", "", "", ""},  // 440
    {"pump pad", "A slow tide: a pad pumping in slow eighths.", "", "", ""},  // 441
    {"pump pad", "Breathing chords: the pad pulsing gently.", "", "", ""},  // 442
    {"gated pad", "A northern pulse: a cold gated pad.", "", "", ""},  // 443
    {"gated pad", "A glitter field: glassy gates sparkling.", "", "", ""},  // 444
    {"pump pad", "A sidechain wash: a pad ducking to every beat.", "", "", ""},  // 445
    {"gated pad", "Bowed motion: strings pulsing on the Bowed Shiver recording.", "", "", ""},  // 446
    {"gated pad", "Gate eighths: a pad gated in eighths.", "", "", ""},  // 447
    {"gated pad", "A triplet gate: the pad gated in triplets.", "", "", ""},  // 448
    {"gated pad", "A syncopated gate: an off-beat pad rhythm.", "", "", ""},  // 449
    {"pump pad", "A quarter pump: the pad pumping quarters.", "", "", ""},  // 450
    {"pump pad", "A dark pump: a low, filtered pumping pad.", "", "", ""},  // 451
    {"choir pad", "Choir steps: voices gated in steps.", "", "", ""},  // 452
    {"gated pad", "Tidal fifths: a fifth-stacked gate.", "", "", ""},  // 453
    {"gated pad", "A frost pulse: glassy gates, cold.", "", "", ""},  // 454
    {"gated pad", "Morph breaths: breathy gates on the Reed Breath recording.", "", "", ""},  // 455
    {"gated pad", "A star map: a pad gate that moves between chord tones.", "", "", ""},  // 456
    {"pump pad", "A machine tide: a mechanical pad pulse.", "", "", ""},  // 457
    {"pump pad", "A cinema pulse: a dramatic, throbbing pad.", "", "", ""},  // 458
    {"gated pad", "An ocean gate: a soft pad rolling in gates.", "", "", ""},  // 459
    {"gated pad", "Seven gates: a seven-step gate that drifts over the bar.", "", "", ""},  // 460
    {"pump pad", "A chord tide: a chord pump moving through tones.", "", "", ""},  // 461
    {"gated pad", "A pumping aurora: the supersaw pumping with a phaser.", "", "", ""},  // 462
    {"choir pad", "A morse choir: voices tapping out a code.", "", "", ""},  // 463
    {"gated pad", "Glacier steps: glassy steps going down.", "", "", ""},  // 464
    {"gated pad", "A breath pattern: soft breathy gates.", "", "", ""},  // 465
    {"gated pad", "A slow gamelan: a bronze pattern on the Glockenspiel recording.", "", "", ""},  // 466
    {"pump pad", "Bowed tides: strings swelling in eighths.", "", "", ""},  // 467
    {"gated pad", "Gated heaven: choir vowels gated.", "", "", ""},  // 468
    {"pump pad", "Breathing saws: saws pumping softly.", "", "", ""},  // 469
    {"gated pad", "A tidal gate: a gate that rises and falls.", "", "", ""},  // 470
    {"gated pad", "A polar pulse: a bright, icy gate.", "", "", ""},  // 471
    {"supersaw pluck", "The trance pluck: a wide supersaw hit with a dotted echo.", "", "", ""},  // 472
    {"pluck", "A melodic-techno pluck: dark, resonant and short.", "", "", ""},  // 473
    {"mallet", "An afro marimba: a round wooden bar.", "", "", ""},  // 474
    {"blip", "A tropical flute pluck: a breathy, bouncy flute blip.", "", "", ""},  // 475
    {"bell", "A digital bell: bright partials with a glassy ring.", "", "", ""},  // 476
    {"plucked string", "A muted guitar: a short, palm-muted string.", "", "", ""},  // 477
    {"supersaw pluck", "A big saw pluck: sixteen voices, bright.", "", "", ""},  // 478
    {"pluck", "A deep chord pluck: a dark, short chord.", "", "", ""},  // 479
    {"blip", "A zap: a pulse whose pitch snaps down.", "", "", ""},  // 480
    {"plucked string", "A koto wire: a bright, bending string.", "", "", ""},  // 481
    {"mallet", "A thumb piano: the kalimba tines.", "", "", ""},  // 482
    {"pluck", "A clean pluck: plain and simple.", "", "", ""},  // 483
    {"pluck", "A short pluck: the briefest hit.", "", "", ""},  // 484
    {"pluck", "A long pluck: a pluck that rings out.", "", "", ""},  // 485
    {"pluck", "A progressive pluck: filtered, patient, echoed.", "", "", ""},  // 486
    {"supersaw pluck", "A future pluck: a bright, bouncy supersaw pluck.", "", "", ""},  // 487
    {"pluck", "A square pluck: a hollow, woody pluck.", "", "", ""},  // 488
    {"pluck", "An acid pluck: a squelchy, resonant pluck.", "", "", ""},  // 489
    {"pluck", "A house pluck: a warm, short chord pluck.", "", "", ""},  // 490
    {"plucked string", "A clean muted guitar.", "", "", ""},  // 491
    {"plucked string", "A nylon guitar: a warm, soft pluck.", "", "", ""},  // 492
    {"plucked string", "A harp: bright, ringing strings.", "", "", ""},  // 493
    {"plucked string", "A koto bend: a plucked string bending down.", "", "", ""},  // 494
    {"mallet", "A kalimba: the thumb piano, round and soft.", "", "", ""},  // 495
    {"mallet", "A wood block: a short wooden knock.", "", "", ""},  // 496
    {"bell", "A glass drop: a glass chime falling.", "", "", ""},  // 497
    {"bell", "A music box: tiny metal teeth.", "", "", ""},  // 498
    {"bell", "A church bell: a deep, heavy bell.", "", "", ""},  // 499
    {"mallet", "A steel pan: a bright, metallic drum note.", "", "", ""},  // 500
    {"blip", "A water drop: a sine that bubbles up.", "", "", ""},  // 501
    {"blip", "A noise tick: a click of noise and a tiny tone.", "", "", ""},  // 502
    {"blip", "A bubble: a pitch-rising blip.", "", "", ""},  // 503
    {"plucked string", "Pizzicato strings: a short, plucked violin.", "", "", ""},  // 504
    {"supersaw pluck", "A dream pluck: the delay feeds the reverb after the chorus.", "", "", ""},  // 505
    {"pluck", "A dark pluck: closed and low.", "", "", ""},  // 506
    {"pluck", "A sync-style pluck: a fifth-up pulse torn by drive.", "", "", ""},  // 507
    {"pluck", "An organ pluck: drawbars struck short.", "", "", ""},  // 508
    {"pluck", "A brass pluck: a short brass hit.", "", "", ""},  // 509
    {"bell", "A metal pluck: a struck metal bar.", "", "", ""},  // 510
    {"pluck", "A hard pluck: a driven, punchy pluck.", "", "", ""},  // 511
    {"supersaw pluck", "A prism pluck: a bright pluck through a phaser.", "", "", ""},  // 512
    {"pluck", "A minor drop: a pluck stacked into a minor chord, falling slightly.", "", "", ""},  // 513
    {"pluck", "An exact pluck: phase-locked and tight.", "", "", ""},  // 514
    {"mallet", "A wide mallet: a marimba spread in stereo.", "", "", ""},  // 515
    {"supersaw pluck", "A seventh-heaven pluck: a minor-seventh stacked pluck.", "", "", ""},  // 516
    {"plucked string", "A drifting harp: the harp with a drifting echo.", "", "", ""},  // 517
    {"pluck", "A squashed echo: the compressor squashes the delay and the reverb after it.", "", "", ""},  // 518
    {"bell", "A detuned toybox: a little out-of-tune music box.", "", "", ""},  // 519
    {"supersaw pluck", "A stadium pluck: a huge pluck with a long echo.", "", "", ""},  // 520
    {"pluck", "Left hand, right hand: two oscillators panned apart.", "", "", ""},  // 521
    {"pluck", "A power plucker: a pluck in power chords.", "", "", ""},  // 522
    {"mallet", "A real kalimba: the thumb piano as recorded.", "", "", ""},  // 523
    {"plucked string", "A silk zither: a soft bending string.", "", "", ""},  // 524
    {"mallet", "Wooden keys: a keyboard of wood.", "", "", ""},  // 525
    {"bell", "Struck glass: a glass hit with a clear tone.", "", "", ""},  // 526
    {"mallet", "A steel tongue drum: soft metal tones.", "", "", ""},  // 527
    {"pluck steps", "A melodic run: the pluck running the chord up.", "", "", ""},  // 528
    {"pluck arp", "The trance arpeggio: the pluck over two octaves.", "", "", ""},  // 529
    {"mallet run", "An afro pattern: the marimba in an afro-house groove.", "", "", ""},  // 530
    {"pluck steps", "A tropical bounce: a bouncing pluck pattern.", "", "", ""},  // 531
    {"pluck steps", "A night-bus echo: a sparse pattern with a long echo.", "", "", ""},  // 532
    {"mallet run", "A bell cascade: bells falling down the chord.", "", "", ""},  // 533
    {"mallet run", "A wood-bar run: wood bars running.", "", "", ""},  // 534
    {"pluck arp", "A clean arpeggio: a plain pluck going up.", "", "", ""},  // 535
    {"pluck arp", "A dream arpeggio: up and down, in a long reverb.", "", "", ""},  // 536
    {"plucked string", "A harp cascade: harp strings running down.", "", "", ""},  // 537
    {"bell", "A music-box tune: a little melody.", "", "", ""},  // 538
    {"mallet run", "A kalimba circle: thumb-piano notes in a circle.", "", "", ""},  // 539
    {"blip", "A bubble bath: bubbles in a pattern.", "", "", ""},  // 540
    {"plucked string", "A koto garden: a koto pattern.", "", "", ""},  // 541
    {"pluck arp", "A hard arpeggio: a driven pluck over two octaves.", "", "", ""},  // 542
    {"pluck steps", "Deep steps: a dark pluck pattern.", "", "", ""},  // 543
    {"mallet run", "A tick-tock: wood ticking like a clock.", "", "", ""},  // 544
    {"plucked string", "A pizzicato dance: plucked strings dancing.", "", "", ""},  // 545
    {"pluck steps", "A future skip: a skipping pluck pattern.", "", "", ""},  // 546
    {"mallet run", "A steel sunset: a steel-pan pattern.", "", "", ""},  // 547
    {"pluck steps", "Eleven steps out: an eleven-step loop against the bar.", "", "", ""},  // 548
    {"pluck steps", "Chord droplets: drops of a chord.", "", "", ""},  // 549
    {"pluck steps", "A trance engine: a relentless sixteenth pluck.", "", "", ""},  // 550
    {"mallet run", "Six-eight bells: bells in compound time.", "", "", ""},  // 551
    {"pluck steps", "A shuffle print: a swung pluck.", "", "", ""},  // 552
    {"mallet run", "Kalimba rain: drops of thumb piano.", "", "", ""},  // 553
    {"plucked string", "A zither cascade: zither strings pouring down.", "", "", ""},  // 554
    {"mallet run", "Marimba motion: a marimba pattern in motion.", "", "", ""},  // 555
    {"supersaw pluck", "A sky pluck: a bright, open trance pluck.", "", "", ""},  // 556
    {"supersaw pluck", "First light: a soft pluck at dawn.", "", "", ""},  // 557
    {"bell", "Starfall: bell partials falling like stars.", "", "", ""},  // 558
    {"supersaw pluck", "Lift off: a pluck that flicks up.", "", "", ""},  // 559
    {"pluck", "A daybreak pluck: a warm pluck with an echo.", "", "", ""},  // 560
    {"supersaw pluck", "An ether pluck: airy and distant.", "", "", ""},  // 561
    {"supersaw pluck", "Zenith: the brightest trance pluck.", "", "", ""},  // 562
    {"supersaw pluck", "Ascension: a pluck stacked in octaves.", "", "", ""},  // 563
    {"pluck", "A lucid pluck: clear and glassy.", "", "", ""},  // 564
    {"supersaw pluck", "Skyward: a pluck that points up.", "", "", ""},  // 565
    {"bell", "Halo drops: shining bell drops.", "", "", ""},  // 566
    {"supersaw pluck", "A silver lining: a bright, hopeful pluck.", "", "", ""},  // 567
    {"supersaw pluck", "Cloud nine: a soft, floating pluck.", "", "", ""},  // 568
    {"pluck", "Moonrise: a dark pluck rising.", "", "", ""},  // 569
    {"supersaw pluck", "An afterglow pluck: warm, fading.", "", "", ""},  // 570
    {"supersaw pluck", "Solstice: a long, bright pluck.", "", "", ""},  // 571
    {"pluck", "Equinox: a balanced, even pluck.", "", "", ""},  // 572
    {"pluck", "Blue hour: a cool, soft pluck.", "", "", ""},  // 573
    {"bell", "A glass sky: glassy trance bells.", "", "", ""},  // 574
    {"supersaw pluck", "Polar light: a cold, shimmering pluck.", "", "", ""},  // 575
    {"bell", "A seraph: a bell with a choir's breath.", "", "", ""},  // 576
    {"bell", "A crystal pulse: crystal partials, short.", "", "", ""},  // 577
    {"blip", "Ion drops: charged, falling blips.", "", "", ""},  // 578
    {"pluck", "Translucent: a thin, see-through pluck.", "", "", ""},  // 579
    {"supersaw pluck", "An opal pluck: a colourful, shifting pluck.", "", "", ""},  // 580
    {"bell", "Saturn's rings: metallic bell rings.", "", "", ""},  // 581
    {"bell", "Celestial: heavenly bells.", "", "", ""},  // 582
    {"supersaw pluck", "A northern pluck: icy and bright.", "", "", ""},  // 583
    {"pluck", "Arc light: an electric, resonant pluck.", "", "", ""},  // 584
    {"blip", "Highland air: a pipe-like pluck.", "", "", ""},  // 585
    {"supersaw pluck", "Heliotrope: a pluck that turns to the sun.", "", "", ""},  // 586
    {"supersaw pluck", "A spectrum pluck: the full spectrum, short.", "", "", ""},  // 587
    {"pluck", "Neon rain: a bright, wet pluck.", "", "", ""},  // 588
    {"supersaw pluck", "A glide path: a pluck with a gentle pitch slide.", "", "", ""},  // 589
    {"pluck", "A sun shard: a sharp, bright pluck.", "", "", ""},  // 590
    {"supersaw pluck", "Lumen: a glowing pluck.", "", "", ""},  // 591
    {"supersaw pluck", "A comet tail: a pluck with a long echo tail.", "", "", ""},  // 592
    {"pluck", "Tidal light: a pluck on the waves.", "", "", ""},  // 593
    {"supersaw pluck", "Weightless: a pluck with no low end.", "", "", ""},  // 594
    {"pluck", "A daydream pluck: hazy, chorused.", "", "", ""},  // 595
    {"supersaw pluck", "Featherfall: a soft, drifting pluck.", "", "", ""},  // 596
    {"pluck", "Gossamer: a fine, delicate pluck.", "", "", ""},  // 597
    {"pluck", "A distant shore: a pluck far away.", "", "", ""},  // 598
    {"supersaw pluck", "An open sky: a wide, open pluck.", "", "", ""},  // 599
    {"supersaw pluck", "Afterlight: the glow after the drop.", "", "", ""},  // 600
    {"supersaw pluck", "A rapture pluck: ecstatic and driven.", "", "", ""},  // 601
    {"bell", "A morning star: a bright bell pluck.", "", "", ""},  // 602
    {"pluck", "Silver rain: a shining pluck with a delay.", "", "", ""},  // 603
    {"supersaw pluck", "Eventide: an evening pluck.", "", "", ""},  // 604
    {"pluck", "An orbit pluck: a pluck circling in stereo.", "", "", ""},  // 605
    {"pluck arp", "An endless arpeggio: up and down without end.", "", "", ""},  // 606
    {"pluck arp", "A spiral arpeggio: inward, turning.", "", "", ""},  // 607
    {"pluck steps", "A night flight: a dark running pattern.", "", "", ""},  // 608
    {"pluck steps", "A tide gate: a pluck gated like a tide.", "", "", ""},  // 609
    {"pluck steps", "A pulse of light: steady pluck pulses.", "", "", ""},  // 610
    {"pluck arp", "A rising arpeggio over three octaves.", "", "", ""},  // 611
    {"pluck steps", "A moon runner: a pluck running through the night.", "", "", ""},  // 612
    {"pluck steps", "An eternal run: a supersaw-ish run that never stops.", "", "", ""},  // 613
    {"pluck steps", "A star chaser: a fast, climbing pattern.", "", "", ""},  // 614
    {"pluck arp", "A waterfall arpeggio: down over two octaves.", "", "", ""},  // 615
    {"pluck steps", "Highway lights: a pluck flickering past.", "", "", ""},  // 616
    {"pluck steps", "A cascade run: notes falling.", "", "", ""},  // 617
    {"mallet run", "Emerald steps: green marimba steps.", "", "", ""},  // 618
    {"pluck arp", "A sunset arpeggio: warm, up and down.", "", "", ""},  // 619
    {"pluck arp", "A breakdown arpeggio: slow eighths in a big reverb.", "", "", ""},  // 620
    {"pluck steps", "An orbit run: a circular pattern.", "", "", ""},  // 621
    {"pluck steps", "Silver steps: bright stepping plucks.", "", "", ""},  // 622
    {"pluck steps", "An echo valley: sparse notes and long echoes.", "", "", ""},  // 623
    {"pluck steps", "A trance ladder: climbing the chord rung by rung.", "", "", ""},  // 624
    {"pluck arp", "A peak arpeggio: the pluck at full power over three octaves.", "", "", ""},  // 625
    {"pluck steps", "An infinite loop: a short loop that never resolves.", "", "", ""},  // 626
    {"pluck steps", "A dream sequence: a soft, hazy pattern.", "", "", ""},  // 627
    {"pluck steps", "A pillar of light: a pattern stacked in octaves.", "", "", ""},  // 628
    {"mallet run", "Glass stairs: glass steps climbing.", "", "", ""},  // 629
    {"pluck steps", "A horizon run: a pattern towards the horizon.", "", "", ""},  // 630
    {"riser", "Rise: white noise lifting over four seconds as its filter opens.", "rise", "", ""},  // 631
    {"riser", "Rise: a supersaw climbing an octave as it swells.", "rise", "", ""},  // 632
    {"riser", "Rise: a spiralling riser, its pitch wobbling faster as it climbs.", "rise", "", ""},  // 633
    {"riser", "Rise: a riser chopped by a sixteenth gate.", "rise", "", ""},  // 634
    {"riser", "Rise: a swell like a reversed cymbal, all air.", "rise", "", ""},  // 635
    {"riser", "Rise: a storm front gathering, dark noise swelling under thunder.", "rise", "", ""},  // 636
    {"riser", "Rise: a laser tone climbing two octaves.", "rise", "", ""},  // 637
    {"riser", "Rise: an airy uplifter, mostly breath.", "rise", "", ""},  // 638
    {"downlifter", "Fall: a downshifter, pitch and filter falling together.", "fall", "", ""},  // 639
    {"downlifter", "Fall: a noise sweep falling away.", "fall", "", ""},  // 640
    {"impact", "Fall: a sub drop, the sine sliding down into the floor.", "fall", "", ""},  // 641
    {"downlifter", "Fall: a machine powering down.", "fall", "", ""},  // 642
    {"downlifter", "Fall: a dive bomb, the pitch plunging two octaves.", "fall", "", ""},  // 643
    {"downlifter", "Fall: the floor falling away beneath a dark drone.", "fall", "", ""},  // 644
    {"impact", "Hit: a boom with a crack and a big hall.", "hit", "", ""},  // 645
    {"impact", "Hit: a cinematic impact, deep and long.", "hit", "", ""},  // 646
    {"impact", "Hit: a slap in a big hall.", "hit", "", ""},  // 647
    {"impact", "Hit: a steel strike ringing out.", "hit", "", ""},  // 648
    {"impact", "Hit: a burst of glass shards.", "hit", "", ""},  // 649
    {"impact", "Hit: a thunder crack rolling away.", "hit", "", ""},  // 650
    {"zap", "Hit: a laser zap.", "hit", "", ""},  // 651
    {"zap", "Hit: a photon shot, short and bright.", "hit", "", ""},  // 652
    {"siren", "Texture: a siren wailing in the night.", "texture", "", ""},  // 653
    {"texture", "Texture: a night wind moving through a band-pass.", "texture", "", ""},  // 654
    {"texture", "Texture: a hum circling in orbit.", "texture", "", ""},  // 655
    {"texture", "Texture: shortwave radio, drifting between stations.", "texture", "", ""},  // 656
    {"texture", "Texture: a tape warp, the pitch wowing slowly.", "texture", "", ""},  // 657
    {"texture", "Texture: a wash chopped into sixteenth gates.", "texture", "", ""},  // 658
    {"fx pattern", "Texture: a robot chattering, the arpeggiator picking random notes through a talking recording.", "texture", "", ""},  // 659
    {"fx pattern", "Texture: a burst of laser shots.", "texture", "", ""},  // 660
    {"fx pattern", "Texture: an alarm pulsing two notes.", "texture", "", ""},  // 661
};

}  // namespace kzbank
