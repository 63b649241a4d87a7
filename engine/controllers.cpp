/*
 * Turns MIDI device names and saved settings into a table of knob and fader numbers, then uses
 * that table to route controller messages to parameters. The calls that change the layout take the
 * state's mutex and end in apply(), which picks a profile row, builds a fresh map, overlays the
 * learned numbers and swaps the published pointer. Message handling loads that pointer without the
 * lock and leaves a trace of each message in the atomic mailbox. Learning goes through the
 * settings: a number is saved under the layout's identity and control slot, and the rebuilt map
 * picks it up.
 */
#include "engine/controllers.h"

#include <cmath>
#include <memory>

#include "engine/synth.h"
#include "platform/services.h"

namespace engine {

namespace {
// Index of the parameter given to a ninth fader or to a profile's only fader; the standard map
// sends controller 7 to the same index.
constexpr int32_t kMasterVolume = 65;
}  // namespace

// Row order matters only when two patterns tie in detection, because settings refer to a row by
// its hashed identity and not by its index. The position of a number within a CC text does matter:
// it decides both the default parameter and the slot under which a learned number is saved. The
// row count must agree with kControllerProfileCount, since a missing row would hold null strings
// that the loops below dereference.
const ControllerProfile kControllerProfiles[kControllerProfileCount] = {
    {"Akai", "APC Key 25", "APC Key 25", "48 49 50 51 52 53 54 55", "", 4},
    {"Akai", "LPD8", "LPD8", "1/70 2/71 3/72 4/73 5/74 6/75 7/76 8/77", "", 4},
    {"Akai", "MIDImix", "MIDI Mix|MIDImix",
     "16 20 24 28 46 50 54 58 17 21 25 29 47 51 55 59 18 22 26 30 48 52 56 60",
     "19 23 27 31 49 53 57 61 62", 8},
    {"Akai", "MPK Mini mk1, mk2", "MPKmini2|MPK mini mk|MPK mini 2|=MPK mini",
     "1 2 3 4 5 6 7 8", "", 4},
    {"Akai", "MPK Mini mk3, Plus, IV",
     "MPK mini 3|MPK mini Plus|MPK mini IV|MPK mini 4|MPKmini3",
     "70/24 71/25 72/26 73/27 74/28 75/29 76/30 77/31", "", 4},
    {"Akai", "MPK225", "MPK225", "22 23 24 25 26 27 28 29", "", 4},
    {"Akai", "MPK249, MPK261", "MPK249|MPK261", "22 23 24 25 26 27 28 29",
     "12 13 14 15 16 17 18 19", 8},
    {"Alesis", "V25, V49, V61", "=V25|=V49|=V61|Alesis V", "20 21 22 23", "", 4},
    {"Arturia", "BeatStep", "BeatStep", "10 74 71 76 77 93 73 75 114 18 19 16 17 91 79 72", "",
     8},
    {"Arturia", "KeyLab, KeyLab Essential", "KeyLab|KL Essential", "74 71 76 77 93 18 19 16 17",
     "73 75 79 72 80 81 82 83 85", 9},
    {"Arturia", "MiniLab mkII", "MiniLab mkII|Arturia MiniLab",
     "74 71 76 77 93 73 75 18 19 16 17 91 79 72", "", 7},
    {"Arturia", "MiniLab 3", "MiniLab3|MiniLab 3|Minilab 3",
     "74/86 71/87 76/89 77/90 93/110 18/111 19/116 16/117", "82/14 83/15 85/30 17/31", 4},
    {"Behringer", "X-Touch Mini", "X-TOUCH MINI", "1 2 3 4 5 6 7 8 11 12 13 14 15 16 17 18",
     "9/10", 8},
    {"Korg", "nanoKONTROL", "=nanoKONTROL|nanoKONTROL SLIDER", "14 15 16 17 18 19 20 21 22",
     "2 3 4 5 6 8 9 12 13", 9},
    {"Korg", "nanoKONTROL2", "nanoKONTROL2", "16 17 18 19 20 21 22 23", "0 1 2 3 4 5 6 7", 8},
    {"Korg", "nanoKONTROL Studio", "nanoKONTROL Studio", "13 14 15 16 17 18 19 20",
     "2 3 4 5 6 8 9 12", 8},
    {"M-Audio", "Axiom 49, 61", "Axiom", "75 76 92 95 10 77 78 79", "74 71 91 93 73 72 5 84 7",
     8},
    {"M-Audio", "Oxygen 25", "Oxygen 25", "74 71 91 93 73 72 5 84", "7", 8},
    {"M-Audio", "Oxygen 49, 61", "Oxygen 49|Oxygen 61|Oxygen49|Oxygen61",
     "75 76 92 95 10 77 78 79", "74 71 91 93 73 72 5 84 7", 8},
    {"M-Audio", "Oxygen Pro", "Oxygen Pro", "22 23 24 25 26 27 28 29",
     "12 13 14 15 16 17 18 19 41", 8},
    {"Native Instruments", "Komplete Kontrol, Kontrol S", "Komplete Kontrol|KONTROL S",
     "14 15 16 17 18 19 20 21", "", 8},
    {"Nektar", "Impact LX25, GX, SE25", "Impact LX25|Impact GX|SE25", "74 71 5 84 78 76 77 10",
     "7", 4},
    {"Nektar", "Impact LX49, LX61, LX88", "Impact LX|LX49|LX61|LX88|SE49|SE61",
     "74 71 5 84 78 76 77 10", "73 75 72 91 92 93 94 95 7", 8},
    {"Novation", "FLkey 37, 49, 61", "FLkey 37|FLkey 49|FLkey 61", "21 22 23 24 25 26 27 28",
     "41/53 42/54 43/55 44/56 45/57 46/58 47/59 48/60 7/61", 8},
    {"Novation", "FLkey Mini, Launchkey Mini, Launchkey 25",
     "FLkey Mini|Launchkey Mini|Launchkey 25|LK Mini|Launchkey MK2 25|Launchkey MK3 "
     "25|Launchkey MK4 25",
     "21 22 23 24 25 26 27 28", "", 8},
    {"Novation", "Impulse, SL MkIII", "Impulse|SL MkIII", "21 22 23 24 25 26 27 28",
     "41 42 43 44 45 46 47 48 49", 8},
    {"Novation", "Launch Control XL", "Launch Control XL",
     "13 14 15 16 17 18 19 20 29 30 31 32 33 34 35 36 49 50 51 52 53 54 55 56",
     "77 78 79 80 81 82 83 84", 8},
    {"Novation", "Launchkey 49, 61", "Launchkey", "21 22 23 24 25 26 27 28",
     "41/53 42/54 43/55 44/56 45/57 46/58 47/59 48/60 7/61", 8},
    {"Roland / Cakewalk", "A-300PRO, A-500PRO, A-800PRO", "A-PRO|A-300PRO|A-500PRO|A-800PRO",
     "74 71 65 2 5 76 77 78 10", "73 75 72 91 92 93 94 95 7", 9},
};

// Pairs are controller number first, parameter second, the reverse of ControllerControl. The
// position of an entry is its slot number, so reordering the table would attach saved learned
// numbers to other parameters.
const StandardControllerEntry kStandardControllerMap[kStandardControllerCount] = {
    {74, 17}, {71, 18}, {5, 15}, {94, 2}, {95, 42}, {93, 45},
    {91, 53}, {73, 27}, {75, 28}, {70, 29}, {72, 30}, {7, 65},
};

const int32_t kManyKnobDefaults[24] = {5,  2,  3,  4,  11, 112, 12, 13, 17, 18, 20, 19,
                                       22, 32, 34, 33, 38, 42,  45, 49, 47, 53, 51, 15};

// profileControls spells out the same eight parameters for eight-knob profiles with fewer than
// four faders; changing one list leaves the other as it is.
const int32_t kGenericKnobParams[8] = {17, 18, 20, 2, 27, 24, 30, 53};

int32_t controllerProfileIdentity(int32_t row) {
    if (row < 0 || row >= kControllerProfileCount) return -1;
    uint32_t h = 0x811c9dc5u;
    auto mix = [&h](const char* s) {
        for (; *s; ++s) {
            // The cast keeps the hash independent of whether char is signed; a sign-extended byte
            // would also flip the upper 24 bits.
            h ^= static_cast<uint8_t>(*s);
            h *= 16777619u;
        }
    };
    // These two texts are the key to everything saved for the row. Editing either gives a new
    // identity, so an earlier choice of this profile would no longer match a row and apply() would
    // fall back to the generic layout.
    mix(kControllerProfiles[row].maker);
    mix("/");
    mix(kControllerProfiles[row].model);
    return static_cast<int32_t>((h & 0x7FFFFEFFu) | 0x100u);
}

namespace {

// Works without the locale and leaves bytes outside A-Z alone, so multi-byte characters in device
// names pass through intact.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = lowerAscii(c);
    return out;
}

// Parses "cc cc/cc2 ..." into controls with no parameter.
std::vector<ControllerControl> parseControls(const char* text) {
    std::vector<ControllerControl> out;
    const char* p = text;
    auto skipBlanks = [&p] {
        while (*p == ' ') ++p;
    };
    auto readNumber = [&p](int32_t& value) {
        // Fails without moving the cursor or touching the output, so the main loop ends at the
        // terminator or at the first character that cannot start a number.
        if (*p < '0' || *p > '9') return false;
        int32_t v = 0;
        while (*p >= '0' && *p <= '9') {
            // Further digits are consumed but ignored once v reaches 100000, which caps the result
            // at 999999 and rules out overflow.
            if (v < 100000) v = v * 10 + (*p - '0');
            ++p;
        }
        value = v;
        return true;
    };
    skipBlanks();
    ControllerControl c;
    // "74/86 71" gives {cc 74, cc2 86} and then {cc 71, cc2 -1}. The parameter stays -1 until
    // assignParams runs, and an empty text gives an empty list.
    while (readNumber(c.cc)) {
        // The same object is reused for each item, so without this reset a single number would
        // inherit the second number of the item before it.
        c.cc2 = -1;
        if (*p == '/') {
            ++p;
            if (!readNumber(c.cc2)) c.cc2 = -1;
        }
        out.push_back(c);
        skipBlanks();
    }
    return out;
}

// Pairs controls and parameters by position and stops at the shorter list. Eight faders given nine
// parameters drop the last one; surplus controls keep -1, and their messages are later reported as
// unmapped.
void assignParams(std::vector<ControllerControl>& controls, std::initializer_list<int32_t> params) {
    size_t i = 0;
    for (int32_t p : params) {
        if (i >= controls.size()) break;
        controls[i++].param = p;
    }
}

}  // namespace

int32_t detectControllerProfile(std::string_view deviceName) {
    const std::string name = lowered(deviceName);
    int32_t bestRow = -1;
    size_t bestScore = 0;
    for (int32_t row = 0; row < kControllerProfileCount; ++row) {
        std::string_view all = kControllerProfiles[row].patterns;
        while (true) {
            const size_t bar = all.find('|');
            const std::string pattern = lowered(all.substr(0, bar));
            if (!pattern.empty()) {
                bool match = false;
                size_t length = 0;
                size_t score = 0;
                // A whole-name pattern scores one more than its length. For the name
                // "nanoKONTROL", the pattern "=nanoKONTROL" has length 11 and sets the score to
                // 12, so a later substring match of length 11 can't replace it.
                if (pattern[0] == '=') {
                    length = pattern.size() - 1;
                    match = length > 0 && name == std::string_view(pattern).substr(1);
                    score = length + 1;
                } else {
                    length = pattern.size();
                    match = name.find(pattern) != std::string::npos;
                    score = length;
                }
                // The bare length is compared, not the score, so a whole-name match can still
                // displace an earlier substring match of equal length. "Launchkey Mini MK3" first
                // matches "Launchkey Mini" with 14, and the later, shorter "Launchkey" with 9
                // fails this test.
                if (match && length >= bestScore) {
                    bestRow = row;
                    bestScore = score;
                }
            }
            if (bar == std::string_view::npos) break;
            all.remove_prefix(bar + 1);
        }
    }
    return bestRow;
}

ControllerMap profileControls(int32_t row) {
    ControllerMap m;
    if (row < 0 || row >= kControllerProfileCount) return m;
    const ControllerProfile& p = kControllerProfiles[row];
    m.knobs = parseControls(p.knobCCs);
    m.faders = parseControls(p.faderCCs);
    m.columns = p.columns;

    // Faders are assigned first because their count also decides the eight-knob layout below.
    // Counts with no branch here (2, 3 and 5 to 7) leave the faders without parameters.
    const size_t faders = m.faders.size();
    if (faders >= 8) {
        assignParams(m.faders, {23, 24, 25, 26, 27, 28, 29, 30, kMasterVolume});
    } else if (faders == 4) {
        assignParams(m.faders, {27, 28, 29, 30});
    } else if (faders == 1) {
        m.faders[0].param = kMasterVolume;
    }

    const size_t knobs = m.knobs.size();
    if (knobs >= 24) {
        // Knobs past the 24th keep -1, as the defaults array has no entry for them.
        for (size_t i = 0; i < 24; ++i) m.knobs[i].param = kManyKnobDefaults[i];
    } else if (knobs == 16) {
        assignParams(m.knobs, {17, 18, 20, 19, 2, 3, 49, 53, 23, 24, 25, 26, 27, 28, 29, 30});
    } else if (knobs == 14) {
        assignParams(m.knobs, {17, 18, 20, 19, 2, 49, 53, 23, 24, 25, 27, 28, 29, 30});
    } else if (knobs == 9) {
        assignParams(m.knobs, {17, 18, 20, 19, 2, 3, 45, 49, 53});
    } else if (knobs == 8 && faders >= 4) {
        // With eight or more faders, or exactly four, parameters 27 to 30 already sit on the
        // faders, so the knobs take others; the next branch puts 27 and 30 on knobs instead.
        assignParams(m.knobs, {17, 18, 20, 19, 2, 3, 49, 53});
    } else if (knobs == 8) {
        assignParams(m.knobs, {17, 18, 20, 2, 27, 24, 30, 53});
    } else {
        // Catches the four-knob profiles and also any count without its own branch, where only the
        // first four knobs get a parameter.
        assignParams(m.knobs, {17, 18, 2, 53});
    }
    return m;
}

ControllerState::~ControllerState() {
    // Withdrawn before the maps are deleted, so a later load finds null, which the readers check
    // for, and not a freed map.
    map.store(nullptr);
    for (const ControllerMap* m : maps) delete m;
    maps.clear();
}

ControllerState& controllerState() {
    // Function-local static: thread-safe once-only construction, destroyed
    // at exit (freeing every published map).
    static ControllerState state;
    return state;
}

void ControllerState::refresh(bool readsFl) {
    std::lock_guard<std::mutex> lock(mutex);
    // Sticky: a later call with false does not switch the FL Studio inputs off again.
    readsFlMidiSettings = readsFlMidiSettings || readsFl;
    selectedIdentity.store(readSetting("Controller", 0));
    apply();
}

// Must give the same identity that apply() used to read the learned numbers, or a new one would be
// saved under a key that is never read back. Automatic mode yields the detected row's identity, so
// a device keeps its learned numbers whether it was detected or chosen by hand.
int32_t ControllerState::layoutIdentity() const {
    const int32_t row = activeRow.load();
    if (row >= 0) return controllerProfileIdentity(row);
    return selectedIdentity.load() == kControllerStandard ? kControllerStandard
                                                          : kControllerGeneric;
}

void ControllerState::apply() {
    activeRow.store(-1);
    foundInFlList.store(false);

    // Only the value in memory is converted; the stored setting keeps the old number.
    if (selectedIdentity.load() == kControllerAutomaticOld)
        selectedIdentity.store(kControllerAutomatic);
    const int32_t selected = selectedIdentity.load();

    int32_t row = -1;
    // Row identities are at least 256, so the standard and generic choices match no row here.
    // Neither does a saved identity whose row no longer exists, which then gets the generic
    // layout.
    if (selected != kControllerAutomatic) {
        for (int32_t r = 0; r < kControllerProfileCount; ++r) {
            if (controllerProfileIdentity(r) == selected) {
                row = r;
                break;
            }
        }
    } else {
        const std::vector<std::string> inputs = midiInputNames();
        std::vector<std::string> flInputs;
        if (readsFlMidiSettings) flInputs = flStudioMidiInputs();
        auto connected = [&inputs](const std::string& n) {
            for (const std::string& i : inputs)
                if (i == n) return true;
            return false;
        };
        // Enabled in FL Studio and connected now.
        for (const std::string& n : flInputs) {
            if (!connected(n)) continue;
            // An unrecognised name gives -1, so the search moves on to the next input.
            row = detectControllerProfile(n);
            if (row >= 0) {
                foundInFlList.store(true);
                break;
            }
        }
        // Any connected input in device order.
        if (row < 0) {
            for (const std::string& n : inputs) {
                row = detectControllerProfile(n);
                if (row >= 0) {
                    foundInFlList.store(false);
                    break;
                }
            }
        }
        // Enabled in FL Studio, even when not connected now.
        if (row < 0) {
            for (const std::string& n : flInputs) {
                row = detectControllerProfile(n);
                if (row >= 0) {
                    foundInFlList.store(true);
                    break;
                }
            }
        }
    }

    auto owned = std::make_unique<ControllerMap>();
    ControllerMap* m = owned.get();
    int32_t identity;
    if (row >= 0) {
        *m = profileControls(row);
        identity = controllerProfileIdentity(row);
    } else if (selected == kControllerStandard) {
        for (const StandardControllerEntry& e : kStandardControllerMap)
            m->knobs.push_back({e.param, e.cc, -1});
        m->columns = kStandardControllerColumns;
        identity = kControllerStandard;
    } else {
        // These knobs start with no controller number and stay silent until learnControllerCC or a
        // saved setting gives them one.
        for (int32_t p : kGenericKnobParams) m->knobs.push_back({p, -1, -1});
        m->columns = 8;
        identity = kControllerGeneric;
    }
    activeRow.store(row);

    // Slots run on from knobs to faders: with eight knobs, the first fader is slot 8.
    int32_t slot = 0;
    auto learn = [&](ControllerControl& c) {
        const int32_t v = readSetting(controllerSettingName(static_cast<uint32_t>(identity), slot), -1);
        // A learned number replaces both defaults. A knob listed as 74/86 with 20 saved answers to
        // 20 only. Values outside 0..127, including the -1 that stands for a forgotten number,
        // keep the defaults.
        if (v >= 0 && v <= 127) {
            c.cc = v;
            c.cc2 = -1;
        }
        // Advances even when nothing was saved, so that a slot always equals the control's
        // position.
        ++slot;
    };
    for (ControllerControl& c : m->knobs) learn(c);
    for (ControllerControl& c : m->faders) learn(c);

    // The list owns the map before it becomes visible; a failed append
    // leaves the previous map published.
    maps.push_back(m);
    owned.release();
    // The replaced map stays in the list because a message handler may still be reading it. Each
    // rebuild therefore adds one map that lives until exit.
    map.exchange(m);
}

void selectControllerProfile(int32_t identity) {
    ControllerState& s = controllerState();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.selectedIdentity.store(identity);
    writeSetting("Controller", identity);
    s.apply();
}

// Automatic mode with no recognised device is also shown as "Any controller", since it ends up
// with the generic layout.
std::u16string controllerProfileName(const ControllerState& state) {
    const int32_t row = state.activeRow.load();
    std::string text;
    if (row < 0 || row >= kControllerProfileCount) {
        text = state.selectedIdentity.load() == kControllerStandard ? "Standard MIDI numbers"
                                                                    : "Any controller";
    } else {
        text = std::string(kControllerProfiles[row].maker) + " " + kControllerProfiles[row].model;
    }
    return std::u16string(text.begin(), text.end());  // the names are ASCII
}

namespace {

// The first match wins, knobs before faders. If a fader has learned a number that a knob also
// uses, the knob receives the message and the fader never does.
const ControllerControl* findControl(const ControllerMap& m, int32_t cc) {
    // -1 marks "no number" in a control; no message may match it.
    if (cc < 0 || cc > 127) return nullptr;
    for (const ControllerControl& c : m.knobs)
        if (c.cc == cc || c.cc2 == cc) return &c;
    for (const ControllerControl& c : m.faders)
        if (c.cc == cc || c.cc2 == cc) return &c;
    return nullptr;
}

}  // namespace

int32_t applyControllerMapping(std::atomic<float>* params, int32_t cc, float value,
                               bool mappingOn) {
    ControllerState& s = controllerState();
    // Hosts pass value / 127; a value out of range is clamped so that neither
    // the mailbox nor the parameter ever leaves 0..1. A value that is not a
    // number is recorded as 0 and moves no parameter.
    const float clamped = std::isnan(value) ? 0.0f : std::fmin(std::fmax(value, 0.0f), 1.0f);
    // Number and value are stored before the counter goes up, so a reader that notices a new count
    // finds values at least that recent.
    s.lastCC.exchange(cc);
    // Rounds back to the 7-bit scale: 0.5 becomes 63.5 and is recorded as 64.
    s.lastValue.exchange(static_cast<int32_t>(std::lround(clamped * 127.0f)));
    s.eventCount.fetch_add(1);

    // Checked before the mapping switch, so learning works with mapping off, and a message
    // captured for learning moves no parameter.
    if (s.learnTarget.load() >= 0) {
        s.learnedCC.exchange(cc);
        return -1;
    }
    if (!mappingOn) return -1;

    // Loaded once, so the whole lookup uses one map even if another is published meanwhile. It is
    // null until the first apply().
    const ControllerMap* m = s.map.load();
    const ControllerControl* c = m ? findControl(*m, cc) : nullptr;
    if (!c || c->param < 0 || c->param >= kParamCount) {
        s.unmappedCC.exchange(cc);
        return -1;
    }
    // A repeated value counts as no change and returns -1, so the caller hears of a parameter only
    // when it really moved.
    if (std::isnan(value) || params[c->param].load() == clamped) return -1;
    params[c->param].exchange(clamped);
    return c->param;
}

int32_t applyControllerMapping(Synth& synth, int32_t cc, float value, bool mappingOn) {
    return applyControllerMapping(synth.params, cc, value, mappingOn);
}

void storeLearnedController(int32_t slot, int32_t cc) {
    ControllerState& s = controllerState();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The identity is read under the same lock as the write and the rebuild, so a profile change
    // cannot slip in between and send the number to another layout.
    writeSetting(controllerSettingName(static_cast<uint32_t>(s.layoutIdentity()), slot), cc);
    s.apply();
}

// Takes the mutex, writes a setting and allocates through storeLearnedController, unlike
// applyControllerMapping. The caller must not hold the mutex, as it is not recursive.
bool learnControllerCC(int32_t cc) {
    ControllerState& s = controllerState();
    const ControllerMap* m = s.map.load();
    if (!m || s.activeRow.load() >= 0 || s.selectedIdentity.load() == kControllerStandard)
        return false;
    // In the MIDI standard, 0 and 1 are bank select and the modulation wheel, and 120 upwards are
    // channel mode messages. The numbers refused next include expression, the pedals and the data
    // entry and parameter number controllers, none of which is an ordinary knob.
    if (cc < 2 || cc > 119) return false;
    if (cc == 6 || cc == 11 || cc == 32 || cc == 38 || (cc >= 64 && cc <= 69) ||
        (cc >= 96 && cc <= 101))
        return false;
    // A number that already drives a knob is refused, so turning that knob again does not use up a
    // second one.
    if (const ControllerControl* c = findControl(*m, cc); c && c->param >= 0) return false;
    for (size_t k = 0; k < m->knobs.size(); ++k) {
        // Knob positions equal slot numbers because knobs are counted first. If the first two
        // knobs have numbers, controller 23 goes to slot 2, which moves parameter 20. Once all
        // eight are taken, the function returns false.
        if (m->knobs[k].cc < 0) {
            storeLearnedController(static_cast<int32_t>(k), cc);
            return true;
        }
    }
    return false;
}

}  // namespace engine
