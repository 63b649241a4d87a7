// The rules every factory row holds, checked over a whole table: by the generator before it
// writes one and by the test suite over the table compiled in.
#include "tools/kz-bank/bank_rules.h"

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "engine/morph/morph.h"
#include "engine/params.h"
#include "library/preset_tags.h"

namespace kzbank {

namespace {

// A played row's kind traits and an FX row's motion: what a name can give a reason to differ
// from. Loudness and a sequence's onsets and pitches hold for every row.
const char* const kTraits[] = {"attack", "decay", "sustain", "release", "pitch", "lows",
                               "mono",   "chord", "width",   "motion"};

// Labels a row for the messages, such as row 1 "Night Drive". A null name prints as empty quotes,
// because checkBankRules builds the label before it has tested the name.
std::string rowText(int32_t row, const FactoryPresetRow& r) {
    return "row " + std::to_string(row) + " \"" + (r.name ? r.name : "") + "\"";
}

struct Letters {
    int32_t row;
    const char* letters;
};
// The table is not in row order, so givenLetters scans it. The strings share the letters D, P, C,
// E, R and X, two of them with Q as well, and their order counts: checkBankRules compares them
// exactly.
const Letters kGivenLetters[] = {{45, "RDPCEX"},  {78, "RDPCEX"},  {399, "RDPCEX"}, {96, "RDPCEQX"},
                                 {226, "RDPCEQX"}, {187, "XDPCER"}, {334, "ERDPCX"}, {418, "RXDPCE"},
                                 {505, "DPCREX"},  {518, "DPCERX"}};

// Every row's name, row 0 "Init" first: the names players and saved sessions know the sounds by.
const char* const kGivenNames[kFactoryPresetCount] = {
    "Init", "Night Drive", "Acid Wire", "Warehouse Reese", "House Organ", "Slap House", "Donk", "Pure Sub",
    "Digital Punch", "Hoover Low", "Electro Square", "Growl Morph", "Round House", "Deep Tech", "Rubber Ball",
    "Offshore Sub", "Tape Bass", "Fretless Night", "Club Slap", "Wobble Half", "Wobble Eighth", "Neuro Growl",
    "Liquid Reese", "Jump Up", "Distorted 808", "Clean 808", "Hard Kick Bass", "Psy Pulse", "Dub Siren Low",
    "Plucked Upright", "Funk Finger", "Italo Runner", "Synthwave Low", "Talking Wah", "Gritty Pulse",
    "Metal Drop", "Drone Floor", "Minimal Thud", "Speed Garage Warp", "Wide Mono Safe", "Acid Soft",
    "Titan Reese", "Locked Punch", "Three Floor Sub", "Power Fifth Bass", "Crushed Hall", "Twin Pulse Grind",
    "Widescreen Wobble", "Minor Stab Bass", "Drifting Dub", "Knuckle", "Octave Monster", "Log Drum",
    "Bass Zither", "Didge Floor", "Bowed Sub", "Brass Floor", "Saw Foundation", "Widescreen Low",
    "Reese Royale", "Rubber Saws", "Midnight Motor", "Velvet Hammer", "Low Tide", "Future Floor",
    "Steel Girder", "Analog Thunder", "Neon Undertow", "Fifth Gear", "Buzzing Hive", "Slow Magma",
    "Club Engine", "Octave Rider", "Rolling Sixteenths", "Acid Line", "Octave Disco", "Offbeat Bounce",
    "Garage Skip", "Techno Rumble", "Talking Roller", "Psy Gallop", "Tech Roller", "Slap Groove", "Acid Two",
    "Wobble Steps", "Garage Organ Two", "Italo Drive", "Broken Sub", "Electro Robot", "Reese Push",
    "Hard Offbeat", "Dub Stepper", "Night Arp Bass", "Seven Step Acid", "Massive Roller", "Twelve Bar Grind",
    "Rumble Temple", "Garage Triplets", "Log Drum Groove", "Zither Walk", "Tribal Growl", "Supersaw Roller",
    "Trance Bassline", "Motorway Arp", "Saw Stomp", "Concrete Reese", "Underpass", "Rust Belt", "Ghost Train",
    "Tower Block", "Graffiti Wall", "Wet Asphalt", "Static Reese", "Circuit Breaker", "Gearbox", "Cyborg Jaw",
    "Chrome Teeth", "Servo Snarl", "Data Bite", "Voltage Drop", "Hydraulic", "Hoover Dive", "Ravescape",
    "Rasp Engine", "Old Skool Rasp", "Mouth Bass", "Yapper", "Vowel Grinder", "Speak Up", "Chatterbox",
    "Steel Jaw", "Anvil", "Scrap Yard", "Iron Lung", "Bolt Cutter", "Ship Horn", "Low Tide Horn", "Buzz Saw",
    "Square Grit", "Fuzz Pedal", "Halftime Wobble", "Lurch", "Mud Wobble", "Heavy Step", "Stagger",
    "Liquid Sub", "Rain Glass Bass", "Velvet Floor", "Soft Roller", "Silk Current", "Deep Pool", "Late Train",
    "Calm Water", "Amber Sub", "Sunset Roll", "Honey Bass", "Cloud Sub", "River Bed", "Night Swim",
    "Moss Bass", "Roller 174", "Two Step Reese", "Neuro Roller", "Tunnel Roll", "Grime Steps",
    "Halftime Crawl", "Liquid Roll", "Bass Chase", "Jump Up Bounce", "Snarl Steps", "Night Roller",
    "Rain Roller", "Reese Runner", "Gear Shift", "Wobble Walk", "Stutter Sub", "Late Rollers",
    "Talking Steps", "Foghorn Riddim", "Deep Patrol", "Polysynth Brass", "Rave Stab", "Hoover Classic",
    "Filter House Chord", "Swirl Keys", "Club Organ", "Electro Comp", "French Touch", "Hyper Saw Chord",
    "Vowel Machine", "Muted Brass Morph", "Vintage Strings", "Soft Brass", "Jump Brass", "Stab 91",
    "Minor Memory", "Detroit Chord", "Dub Chord", "Glass Keys", "Digital Piano", "Warm Electric", "Clav Bite",
    "Gospel Drawbar", "Percussive Organ", "Retro Arcade", "Plastic Comp", "Nu Disco Wah", "Hyper Pop Wall",
    "Future Chord", "Festival Stack", "Robot Choir", "Bowed Machine", "Pipe Chamber", "Reed Section",
    "Metal Comb", "Lo-Fi Chord", "Fifth Stack", "Afro Chord", "Sweep Riser", "Sync Comp", "One Finger Rave",
    "Major Skyline", "Neo Soul Seven", "Triple Brass", "Wide Wide Comp", "Suspended Stab", "Reverb Crusher",
    "Organ Cathedral", "Phase Locked Keys", "Stacked Vowels", "Power Grid", "Reed Organ Body", "Glass Harp",
    "Bronze Hybrid", "String Body Saw", "Breathing Machine", "Arctic Supersaw", "Velvet Stack",
    "Neon Boulevard", "Golden Hour Chord", "Harbor Lights", "Titanium Wall", "Soft Focus Saws",
    "Brass Parade", "Glass Skyline", "Paper Planes", "Midnight Stabs", "Cathedral of Saws", "Electric Aurora",
    "Heavy Velvet Fifths", "Crystal Comp", "Ocean Drive", "Chord Gate", "Piano House Rhythm", "Rave Pattern",
    "Detroit Parallel", "Minimal Blips", "Trance Organ Run", "Gong Stabs", "Disco Chops", "Future Bounce",
    "Organ Shuffle", "Dub Echoes", "Stab Pattern Two", "Robot Talk", "Arcade Run", "Trance Comp",
    "Strings Pulse", "Afro Call", "Broken Keys", "Gong Garden", "Hyper Chop", "Chord Machine",
    "Five Against Four", "Parallel Majors", "House Minor Seven", "Laser Choir Steps", "Gamelan Steps",
    "Kalimba Motor", "Bowed Pulse", "Supersaw Gallop", "Pulse of the City", "Rising Tide Chords",
    "Neon Stutter", "Stadium Lead", "Future Rave", "Hard Screech", "Euro Anthem", "Whistle Glide",
    "Square Hero", "Big Room Saw", "Sync Style", "Afterhours Solo", "Happy Hardcore", "Hand Wah Lead",
    "Clean Super", "Classic Trance", "Hands Up", "Progressive Saw", "Mainstage Mono", "Distorted Anthem",
    "Portamento Hero", "Theremin", "G Whistle", "Flute Lead", "Nasal Pulse", "PWM Lead", "Ladder Solo",
    "Velvet Solo", "Sync Scream", "Vocal Lead", "Talk Box", "Laser Edge", "Raw Style", "Bitter Square",
    "Octave Lead", "Fifth Lead", "Glass Lead", "Bell Lead", "Sad Saw", "Phase Runner", "Tape Lead",
    "Thin Cutter", "Night Solo", "Colossus", "Three Headed Saw", "Left Right Hero", "Solid Gold",
    "Minor Mode Lead", "Swarm", "Squeezed Screech", "Silk Triangle", "Octave Cannon", "Stereo Whistle",
    "Echo Into Fire", "Solo Harmonica", "Muted Horn Solo", "Tenor Breath", "Flex Lead", "Bowed Lead",
    "Uplift Arp", "Euro Riff", "Hard Runner", "Peak Time Pulse", "Glide Hook", "Chip Champion", "Siren Hook",
    "Uplift Two", "Acid Lead", "Hard Melody", "Pulse Runner", "Festival Riff", "Melancholy Run",
    "Octave Jumper", "Siren Alarm", "Glass Melody", "Rave Riff", "Wah Phrase", "Space Glider",
    "Triplet Anthem", "Mainroom Sevens", "Chord Runner", "Nine Lives", "Hyper Triplets", "Gliding Giant",
    "Zither Riff", "Horn Call", "Music Box Hook", "Summer 1984", "Hollow PWM Strings", "Glass Horizon",
    "Sunrise Trance", "Deep House Haze", "Choir Circuit", "Dark Drone", "Melodic Techno Veil", "Frozen Lake",
    "Warm Analogue", "Wine Glass Morph", "Wide Analogue", "Dusk", "Bright Sky", "Trance Wash",
    "String Machine", "Slow Strings", "Cathedral", "Gong Cloud", "Drone Breath", "Reed Air", "Human Pad",
    "Male Choir", "Angel Choir", "Digital Frost", "Crystal", "Submerged", "Sweeping Phase", "Resonant Drift",
    "Notch Dream", "Noise Ocean", "Dark Cinema", "Hope", "Vinyl Pad", "Quick Pad", "Fifth Horizon",
    "Octave Halo", "Metal Haze", "PWM Glow", "Grit Bed", "Infinite Wall", "Breathing Giant", "Suspended Sky",
    "Minor Nebula", "Tape Cathedral", "Three Choirs", "Octave Aurora", "Velvet Fog", "Glass Cathedral",
    "Slow Machine", "Pressure Front", "Living Strings", "Glass Choir", "Harmonium Dawn", "Bronze Mist",
    "Pipe Garden", "Aurora Supersaw", "Cloud Nine Saws", "Warm Blanket", "First Snow", "Endless Summer",
    "Violet Sky", "Sunken City", "Halo Strings", "Slow Bloom", "Ember Glow", "Satellite Drift",
    "Gentle Giant", "Morning Mist", "Deep Horizon", "Prism Veil", "Tape Memories", "Trance Gate", "Slow Tide",
    "Breathing Chords", "Northern Pulse", "Glitter Field", "Sidechain Wash", "Bowed Motion", "Gate Eighths",
    "Gate Triplet", "Gate Syncopated", "Pump Quarter", "Pump Dark", "Choir Steps", "Tidal Fifths",
    "Frost Pulse", "Morph Breaths", "Star Map", "Machine Tide", "Cinema Pulse", "Ocean Gate", "Seven Gates",
    "Chord Tide", "Pumping Aurora", "Morse Choir", "Glacier Steps", "Breath Pattern", "Slow Gamelan",
    "Bowed Tides", "Gated Heaven", "Breathing Saws", "Tidal Gate", "Polar Pulse", "Trance Pluck",
    "Melodic Techno", "Afro Marimba", "Tropical Flute Pluck", "Bell Digital", "Muted Guitar Synth",
    "Big Saw Pluck", "Deep Chord Pluck", "Zap", "Koto Wire", "Thumb Piano Morph", "Clean Pluck",
    "Short Pluck", "Long Pluck", "Progressive Pluck", "Future Pluck", "Square Pluck", "Acid Pluck",
    "House Pluck", "Guitar Mute Clean", "Nylon", "Harp", "Koto Bend", "Kalimba", "Wood Block", "Glass Drop",
    "Music Box", "Church Bell", "Steel Pan", "Water Drop", "Noise Tick", "Bubble", "Pizzicato", "Dream Pluck",
    "Dark Pluck", "Sync Pluck", "Organ Pluck", "Brass Pluck", "Metal Pluck", "Hard Pluck", "Prism Pluck",
    "Minor Drop", "Exact Pluck", "Wide Mallet", "Seventh Heaven Pluck", "Drifting Harp", "Squashed Echo",
    "Detuned Toybox", "Stadium Pluck", "Left Hand Right Hand", "Power Plucker", "Real Kalimba", "Silk Zither",
    "Wooden Keys", "Struck Glass", "Steel Tongue", "Melodic Run", "Trance Arp", "Afro Pattern",
    "Tropical Bounce", "Night Bus Echo", "Bell Cascade", "Wood Bar Run", "Clean Arp", "Dream Arp",
    "Harp Cascade", "Music Box Tune", "Kalimba Circle", "Bubble Bath", "Koto Garden", "Hard Arp",
    "Deep Steps", "Tick Tock", "Pizz Dance", "Future Skip", "Steel Sunset", "Eleven Steps Out",
    "Chord Droplets", "Trance Engine", "Six Eight Bells", "Shuffle Print", "Kalimba Rain", "Zither Cascade",
    "Marimba Motion", "Sky Pluck", "First Light", "Starfall", "Lift Off", "Daybreak Pluck", "Ether Pluck",
    "Zenith", "Ascension", "Lucid Pluck", "Skyward", "Halo Drops", "Silver Lining", "Cloud Nine", "Moonrise",
    "Afterglow Pluck", "Solstice", "Equinox", "Blue Hour", "Glass Sky", "Polar Light", "Seraph",
    "Crystal Pulse", "Ion Drops", "Translucent", "Opal Pluck", "Saturn Rings", "Celestial", "Northern Pluck",
    "Arc Light", "Highland Air", "Heliotrope", "Spectrum Pluck", "Neon Rain", "Glide Path", "Sun Shard",
    "Lumen", "Comet Tail", "Tidal Light", "Weightless", "Daydream Pluck", "Featherfall", "Gossamer",
    "Distant Shore", "Open Sky", "Afterlight", "Rapture Pluck", "Morning Star", "Silver Rain", "Eventide",
    "Orbit Pluck", "Endless Arp", "Spiral Arp", "Night Flight", "Tide Gate", "Pulse of Light", "Rising Arp",
    "Moon Runner", "Eternal Run", "Star Chaser", "Waterfall Arp", "Highway Lights", "Cascade Run",
    "Emerald Steps", "Sunset Arp", "Breakdown Arp", "Orbit Run", "Silver Steps", "Echo Valley",
    "Trance Ladder", "Peak Arp", "Infinite Loop", "Dream Sequence", "Pillar of Light", "Glass Stairs",
    "Horizon Run", "White Lift", "Saw Ascent", "Tension Spiral", "Gated Climb", "Reverse Swell",
    "Storm Front", "Laser Climb", "Air Uplifter", "Down Shifter", "Noise Fall", "Sub Drop", "Power Down",
    "Dive Bomb", "Falling Floor", "Boom Hit", "Cinema Impact", "Hall Slap", "Steel Strike", "Shard Burst",
    "Thunder Roll", "Laser Zap", "Photon Shot", "Night Siren", "Night Wind", "Orbit Hum", "Shortwave",
    "Tape Warp FX", "Gate Wash", "Robot Chatter", "Laser Burst", "Alarm Pulse",
};

// Finds word only where a space or an end of the name bounds it on both sides, with case counting:
// "Arp" is found in "Night Arp Bass" but not in "Harp" or "Arpeggio". word must not be empty,
// since the search moves on by its length.
bool hasWord(const char* name, const char* word) {
    const size_t n = std::strlen(word);
    for (const char* p = name; (p = std::strstr(p, word)); p += n) {
        const bool startOk = p == name || p[-1] == ' ';
        const bool endOk = p[n] == 0 || p[n] == ' ';
        if (startOk && endOk) return true;
    }
    return false;
}

// Cuts a tag text at its commas and trims the spaces around each word but not those inside, so
// "Trance, Drum & Bass" gives "Trance" and "Drum & Bass". Null or empty text gives no words; two
// commas in a row give an empty word between them.
std::vector<std::string> splitTags(const char* text) {
    std::vector<std::string> words;
    std::stringstream in(text ? text : "");
    std::string w;
    while (std::getline(in, w, ',')) {
        size_t a = 0, b = w.size();
        while (a < b && w[a] == ' ') ++a;
        while (b > a && w[b - 1] == ' ') --b;
        words.push_back(w.substr(a, b - a));
    }
    return words;
}

}  // namespace

// The bank has one run of rows for each kind: Bass (0) 1-179, Synth (1) 180-283, Lead (2) 284-367,
// Pad (3) 368-471, Plucks (4) 472-630 and FX (5) from 631, with Init counted as Synth. Each test
// gives only the upper end, so their order must stay.
int32_t kindOfRow(int32_t row) {
    if (row <= 0) return 1;
    if (row <= 179) return 0;
    if (row <= 283) return 1;
    if (row <= 367) return 2;
    if (row <= 471) return 3;
    if (row <= 630) return 4;
    return 5;
}

// Blocks of 32, 20, 32, 28, 32, 28, 25 and 4 rows make 201, the number checkBankRules expects.
// Each block closes a kind's run or sits right before a menu group, so a limit moved in kindOfRow
// or groupOfRow has to move here as well.
bool isSequenceRow(int32_t row) {
    return (row >= 73 && row <= 104) || (row >= 160 && row <= 179) || (row >= 252 && row <= 283) ||
           (row >= 340 && row <= 367) || (row >= 440 && row <= 471) || (row >= 528 && row <= 555) ||
           (row >= 606 && row <= 630) || (row >= 658 && row <= 661);
}

// The DNB group is the last 75 Bass rows and the Trance group the last 75 Plucks rows. Null means
// no menu group, and checkBankRules then wants the row's own pointer null too.
const char* groupOfRow(int32_t row) {
    if (row >= 105 && row <= 179) return "DNB";
    if (row >= 556 && row <= 630) return "Trance";
    return nullptr;
}

const char* givenLetters(int32_t row) {
    for (const Letters& l : kGivenLetters)
        if (l.row == row) return l.letters;
    return nullptr;
}

// Row 659, Robot Chatter, uses the arpeggiator without having the word in its name. A null name
// counts as empty.
bool wantsArpeggiator(int32_t row, const char* name) { return row == 659 || hasWord(name ? name : "", "Arp"); }

bool isExceptionTrait(const std::string& trait) {
    for (const char* t : kTraits)
        if (trait == t) return true;
    return false;
}

// Built from the same table isExceptionTrait searches, so the printed list and the accepted words
// agree. The separator goes before each word but the first, when list is still empty.
std::string exceptionTraitList() {
    std::string list;
    for (const char* t : kTraits) list += (list.empty() ? "" : ", ") + std::string(t);
    return list;
}

// The value a parameter has under this row, in the parameter's own units: its default unless the
// row sets it. If the row sets it twice, the last entry wins. param must be a valid index into
// kParams.
float rowPlainValue(const FactoryPresetRow& row, int32_t param) {
    float v = engine::kParams[param].defaultValue;
    for (int64_t j = 0; j < row.valueCount; ++j)
        if (row.values[j].param == param) v = row.values[j].value;
    return v;
}

// Checks a step pattern token by token, split at white space, and returns the first complaint, or
// an empty string when the pattern holds. A token is a rest or an offset with optional suffixes,
// as in "0! . +3~ -5". Null counts as an empty pattern and fails on the token count.
std::string checkPattern(const char* pattern) {
    std::stringstream in(pattern ? pattern : "");
    std::string token;
    int count = 0;
    while (in >> token) {
        ++count;
        // A rest may carry ties and nothing else: "." and ".~" pass, ".!" does not.
        if (token[0] == '.') {
            for (size_t i = 1; i < token.size(); ++i)
                if (token[i] != '~') return "rest token \"" + token + "\" carries more than a tie";
            continue;
        }
        // A "-" in front is the sign, one after the digits is a suffix: "-5-" is offset -5 with
        // the suffix "-".
        size_t i = 0;
        if (token[0] == '+' || token[0] == '-') ++i;
        const size_t digits = i;
        // The value is held at 999 while it is read, so a long run of digits cannot overflow and
        // still ends up out of range.
        int offset = 0;
        while (i < token.size() && token[i] >= '0' && token[i] <= '9') offset = std::min(offset * 10 + (token[i++] - '0'), 999);
        if (i == digits) return "token \"" + token + "\" does not start with an offset";
        if (token[0] == '-') offset = -offset;
        if (offset < -5 || offset > 24) return "offset " + std::to_string(offset) + " is outside -5..24";
        // Suffixes may come in any order and may repeat, so "0!~" and "0~!" both pass. In "12-3"
        // the "-" is taken as a suffix and the "3" then fails.
        for (; i < token.size(); ++i)
            if (token[i] != '!' && token[i] != '-' && token[i] != '~') return "token \"" + token + "\" has an unknown suffix";
    }
    if (count < 1 || count > 16) return "a pattern has 1 to 16 tokens, this one " + std::to_string(count);
    return {};
}

// Sorts each word into the style or the sounds-like list by exact comparison, then checks the
// counts. Returns the first complaint, or an empty string when the text holds. A word written
// twice counts twice. row matters only for the group rule at the end.
std::string checkTagText(const char* text, int32_t row) {
    int styles = 0, soundsLike = 0;
    bool dnb = false, trance = false;
    for (const std::string& w : splitTags(text)) {
        bool known = false;
        for (int i = 0; i < 16; ++i) {
            if (w == kStyleNames[i]) {
                known = true;
                ++styles;
                // Place 0 in kStyleNames is taken as "Trance" and place 2 as "Drum & Bass", so
                // reordering that table means changing these two numbers.
                dnb |= i == 2;
                trance |= i == 0;
            }
        }
        for (int i = 0; i < 10; ++i) {
            if (w == kSoundsLikeNames[i]) {
                known = true;
                ++soundsLike;
            }
        }
        if (!known) return "tag \"" + w + "\" is no style or sounds-like word";
    }
    if (styles < 1 || styles > 3) return "one to three style words, not " + std::to_string(styles);
    if (soundsLike != 1) return "one sounds-like word, not " + std::to_string(soundsLike);
    // Rows 105 to 179 need "Drum & Bass" among their styles and rows 556 to 630 need "Trance"; the
    // other rows are free in their choice.
    const char* group = groupOfRow(row);
    if (group && std::strcmp(group, "DNB") == 0 && !dnb) return "the DNB group carries \"Drum & Bass\"";
    if (group && std::strcmp(group, "Trance") == 0 && !trance) return "the Trance group carries \"Trance\"";
    return {};
}

// Gathers failures over the whole table instead of stopping at the first; an empty result means
// the rules hold. tags has one entry for each row but Init, so tags[row - 1] belongs to rows[row].
// The tests go from row 0 through each row in turn to the totals, and end with four rows held
// against fixed values.
std::vector<std::string> checkBankRules(const FactoryPresetRow* rows, int32_t count, const FactoryPresetTag* tags) {
    using namespace engine::pid;
    std::vector<std::string> errors;
    auto fail = [&](const std::string& s) { errors.push_back(s); };
    // Another size ends the check at once: the names and row ranges are tied to 662 rows, and
    // reading row 659 further down would run past a shorter table.
    if (count != kFactoryPresetCount) {
        fail("the table has " + std::to_string(count) + " rows, not 662");
        return errors;
    }
    // Row 0 is tested in full here because the loop leaves it after its name, kind, group and
    // letters.
    const FactoryPresetRow& init = rows[0];
    if (std::strcmp(init.name, "Init") != 0 || init.kind != 1 || init.playsSequence || init.valueCount != 0 ||
        init.stepPattern[0] || init.harmonicWave || init.recording || init.levelDb != 0.0f || init.effectLetters ||
        init.menuGroup)
        fail("row 0 is \"Init\": Synth, no values, level 0 dB, nothing else");

    std::set<std::string> names;
    // Totals held against expected numbers after the loop. They catch what no single row shows,
    // such as a harmonic wave dropped from a row that does not play Drawn.
    int patterns = 0, waves = 0, recordings = 0, emptyLetters = 0, sequences = 0;
    std::set<std::string> words;
    for (int32_t row = 0; row < count; ++row) {
        const FactoryPresetRow& r = rows[row];
        const std::string what = rowText(row, r);
        // The name is tied to its place, so two swapped rows both fail. A null name fails this
        // test and the next one.
        if (!r.name || std::strcmp(r.name, kGivenNames[row]) != 0) fail(what + ": is named \"" + kGivenNames[row] + "\"");
        if (!r.name || !names.insert(r.name).second) fail(what + ": the name is not unique");
        if (r.kind != kindOfRow(row)) fail(what + ": kind " + std::to_string(r.kind) + ", not " + std::to_string(kindOfRow(row)));
        const char* group = groupOfRow(row);
        // Fails when just one of the two is null, or when both are set and differ. strcmp is
        // reached only with both set.
        if ((group == nullptr) != (r.menuGroup == nullptr) || (group && std::strcmp(group, r.menuGroup) != 0))
            fail(what + ": menu group is not " + (group ? group : "none"));
        const char* letters = givenLetters(row);
        if (letters) {
            if (!r.effectLetters || std::strcmp(r.effectLetters, letters) != 0) fail(what + ": letters are not " + letters);
        } else if (r.effectLetters) {
            // Outside the given rows a non-null pointer may hold only an empty string. Such a row
            // is told apart from one with a null pointer and counted for the total.
            if (r.effectLetters[0]) fail(what + ": only the ten given rows carry effect letters");
            else ++emptyLetters;
        }
        // Init has no tag entry, so going on would read tags[-1].
        if (row == 0) continue;

        sequences += r.playsSequence;
        // The flag is checked twice: here against the row's place in the bank, further down
        // against the Sequencer parameter.
        if ((r.playsSequence != 0) != isSequenceRow(row))
            fail(what + (isSequenceRow(row) ? ": is a sequence row" : ": is a played row"));
        if (r.valueCount < 0 || r.valueCount > kMaxValues) fail(what + ": more than 61 values");
        std::set<int32_t> seen;
        for (int64_t j = 0; j < r.valueCount; ++j) {
            const FactoryValue& v = r.values[j];
            // The volume is refused because a row's level lives in levelDb, which applyRowOver
            // turns into MasterVolume. The continue keeps a bad index away from kParams.
            if (v.param < 0 || v.param > 183 || v.param == MasterVolume) {
                fail(what + ": sets parameter " + std::to_string(v.param));
                continue;
            }
            const engine::ParamInfo& p = engine::kParams[v.param];
            // rowPlainValue lets the last of two entries win, so a repeat would silently hide the
            // first.
            if (!seen.insert(v.param).second) fail(what + ": sets \"" + p.name + "\" twice");
            // Written as a negated range so that NaN, which fails both comparisons, is reported;
            // the level test below works the same way.
            if (!(v.value >= p.min && v.value <= p.max)) fail(what + ": \"" + p.name + "\" is out of its range");
            // Choices and counts are held as floats but must be whole, which lets the tests below
            // compare them with 3.0f or 4.0f exactly.
            if ((p.kind == engine::ParamKind::Choice || engine::isCountParam(v.param)) && v.value != std::floor(v.value))
                fail(what + ": \"" + p.name + "\" is not a whole number");
        }
        if (!(r.levelDb >= kLowestLevel && r.levelDb <= kHighestLevel)) fail(what + ": level outside -7.45..12 dB");

        // A row that does not set the switch is judged by the parameter's default.
        const bool seqOn = rowPlainValue(r, Sequencer) > 0.5f;
        const bool arp = rowPlainValue(r, SequencerMode) > 0.5f;
        if (seqOn != (r.playsSequence != 0)) fail(what + ": the Sequencer switch disagrees with the row's sequence flag");
        if (r.playsSequence && arp != wantsArpeggiator(row, r.name))
            fail(what + (arp ? ": only rows named \"Arp\" and Robot Chatter use the arpeggiator"
                             : ": a row named \"Arp\" uses the arpeggiator"));
        // Each sequence row but 659 must have a pattern, also the rows named "Arp", and no other
        // row may. A table that passes thus has 201 - 1 = 200 patterns.
        const bool wantsPattern = r.playsSequence && row != 659;
        if (wantsPattern != (r.stepPattern && r.stepPattern[0] != 0))
            fail(what + (wantsPattern ? ": a sequence row needs its pattern" : ": has a pattern it does not play"));
        if (r.stepPattern && r.stepPattern[0]) {
            ++patterns;
            const std::string e = checkPattern(r.stepPattern);
            if (!e.empty()) fail(what + ": " + e);
        }
        // 0 stands for no wave and no recording. The wave limit is exclusive and the recording
        // limit inclusive, so recordings are numbered 1 to kBuiltInRecordingCount.
        if (r.harmonicWave < 0 || r.harmonicWave >= kHarmonicWaveCount) fail(what + ": no such harmonic wave");
        if (r.recording < 0 || r.recording > engine::kBuiltInRecordingCount) fail(what + ": no such recording");
        waves += r.harmonicWave != 0;
        recordings += r.recording != 0;

        // A row sounds the same whatever was loaded before it.
        if (rowPlainValue(r, MorphMode) > 0.5f && r.recording == 0) fail(what + ": turns the morph on without naming its recording");
        // Drawn is choice 3 on oscillator 1 but choice 4 on oscillators 2 and 3, so the numbers
        // cannot be shared.
        if ((rowPlainValue(r, Osc1Wave) == 3.0f || rowPlainValue(r, Osc2Wave) == 4.0f) && r.harmonicWave == 0)
            fail(what + ": plays Drawn without naming its wave");
        if (rowPlainValue(r, Osc3Wave) == 4.0f) fail(what + ": plays Drawn on oscillator 3, whose wave no row sets");
        const int kind = r.kind;
        // Kinds 1, 3 and 4 are Synth, Pad and Plucks, and mode 0 is the polyphonic one. Bass, Lead
        // and FX rows and sequences may use another mode.
        if ((kind == 1 || kind == 3 || kind == 4) && !r.playsSequence && rowPlainValue(r, VoiceMode) != 0.0f)
            fail(what + ": a played Synth, Pad or Plucks row is polyphonic");

        // The tag table runs in row order without Init, so row 1 pairs with tags[0]. Comparing the
        // names catches a table that has slipped by one.
        const FactoryPresetTag& tag = tags[row - 1];
        if (!tag.name || std::strcmp(tag.name, r.name) != 0) fail(what + ": its tag pair is out of order");
        const std::string e = checkTagText(tag.tagText, row);
        if (!e.empty()) fail(what + ": " + e);
        for (const std::string& w : splitTags(tag.tagText)) words.insert(w);
    }
    auto expectCount = [&](int got, int want, const char* what) {
        if (got != want) fail(std::to_string(got) + " " + what + ", not " + std::to_string(want));
    };
    expectCount(sequences, 201, "rows play a sequence");
    expectCount(patterns, kPatternRows, "rows have a pattern");
    expectCount(waves, kWaveRows, "rows name a harmonic wave");
    expectCount(recordings, kRecordingRows, "rows name a recording");
    expectCount(emptyLetters, kEmptyLetterRows, "rows have empty effect letters");
    // 16 style names and 10 sounds-like names make 26, so with no unknown word in the tags this
    // total holds only when each word is used by at least one row.
    expectCount(static_cast<int>(words.size()), 26, "tag words are used");

    // The rows given in full.
    const FactoryPresetRow& night = rows[1];
    // The level is compared exactly: a table written with 8.6f holds this very float, and a value
    // one rounding step away fails.
    if (std::strcmp(night.name, "Night Drive") != 0 || night.valueCount != 27 || night.levelDb != 8.6f ||
        night.stepPattern[0] || night.harmonicWave || night.recording || night.effectLetters)
        fail("row 1 \"Night Drive\": 27 values, 8.6 dB, nothing else");
    const FactoryPresetRow& organ = rows[4];
    // The general rule above accepts any valid wave number for a Drawn oscillator; this row is
    // held to its own.
    if (organ.harmonicWave != 16 || rowPlainValue(organ, Osc1Wave) != 3.0f) fail("row 4 \"House Organ\": wave 16 on Osc 1 Drawn");
    const FactoryPresetRow& robot = rows[659];
    if (robot.stepPattern[0] || rowPlainValue(robot, SequencerMode) != 1.0f) fail("row 659 \"Robot Chatter\": arpeggiator, no pattern");
    const FactoryPresetRow& growl = rows[100];
    // Parameter number and plain value of the 36 entries, in the order the row must list them: the
    // loop compares place by place, so the same values in another order fail.
    const std::pair<int, float> given[] = {
        {71, 3},     {2, 0.15f},   {3, 0.4f},   {4, 0.2f}, {5, 0.8f},   {16, 6},     {17, 1270}, {18, 0.3f}, {20, 0.2f},
        {24, 500},   {25, 0.3f},   {27, 2},     {28, 300}, {29, 0.9f},  {30, 70},    {69, 1},    {66, 1},    {54, 1},
        {55, 3},     {56, 16},     {57, 70},    {58, 0},   {12, 0.45f}, {38, 0.4f},  {36, 5},    {37, 0.35f}, {60, 1},
        {135, 0.6f}, {136, 0.25f}, {137, 0.2f}, {62, 2},   {61, 0.6f},  {67, 0.3f},  {6, 0},     {11, 0.28f}, {7, 2}};
    // The count is tested first, which keeps the loop below within the row's entries. The pattern
    // has the full 16 tokens.
    bool same = growl.valueCount == 36 && growl.levelDb == 1.06f && growl.recording == 2 && growl.harmonicWave == 0 &&
                !growl.effectLetters && std::strcmp(growl.stepPattern, "0! . 0 0 . 0! . 3 0! . 0 . 5! . 3 .") == 0;
    for (int j = 0; same && j < 36; ++j) same = growl.values[j].param == given[j].first && growl.values[j].value == given[j].second;
    if (!same) fail("row 100 \"Tribal Growl\" differs from its given values");
    return errors;
}

}  // namespace kzbank
