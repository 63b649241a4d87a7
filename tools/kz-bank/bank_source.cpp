// Reading the bank's authoring files: archetype blocks, preset blocks, and the resolution of
// every setting by its written name (a parameter, a choice, a wave, a recording).
#include "tools/kz-bank/bank_source.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/morph/morph.h"
#include "engine/params.h"
#include "tools/kz-bank/bank_rules.h"

namespace kzbank {

// Turns the text of authoring files into resolved, sorted rows in two passes. readAuthoredBank
// gathers the .txt files and hands them to parseAuthoredBank, whose first pass collects archetypes
// in the bank and presets in a local list, keeping settings as text. Its second pass starts once
// every file is read: it walks a preset's archetype chain from the root down, applies the settings
// in order so that later ones win, and stores numbers and indices in the row. Errors travel as
// strings, where an empty string means success, and the first error ends the work.
const char* const kHarmonicWaveNames[kHarmonicWaveCount] = {
    "",               "Bright Reed",  "Vowel Ah",      "Hollow Odd",   "Glass Partials", "Brass Formant",
    "Soft Flute",     "Clarinet",     "Tine",          "Nasal Horn",   "Metal Spectrum", "Pipe Octaves",
    "Pure Glass",     "Warm Blend",   "String Saw",    "Choir Formant", "Drawbar Organ",
};

namespace {

// Drops spaces, tabs and carriage returns at both ends. The carriage return matters because
// readAuthoredBank opens files in binary mode, so lines ending in CR LF still carry it after
// getline. Text made of blanks alone gives an empty string.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}

// A preset block before resolution.
struct PresetBlock {
    // Stays -1 until the block's first line has been read; duplicate rows are looked for after
    // resolution, not here.
    int32_t row = -1;
    std::string name, archetype, tags, sentence, exceptTrait, exceptReason, where;
    // Key and value as written, in file order. The order counts, since a later setting replaces an
    // earlier one of the same key.
    std::vector<std::pair<std::string, std::string>> settings;
};

// Accepts a finite number that fills the whole text: "3.5" and "+3" pass, while "3 dB", "inf" and
// an empty text fail. When it returns false, out may already have been written, as with "3x", so
// callers must not use it then.
bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is stepped over
    // first.
    if (*begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::string q(const std::string& s) { return "\"" + s + "\""; }

// Splits "a=b; c=d" into pairs; "" or the error.
std::string splitSettings(const std::string& line, std::vector<std::pair<std::string, std::string>>& out) {
    std::stringstream in(line);
    std::string item;
    while (std::getline(in, item, ';')) {
        item = trim(item);
        // Lets a line end in ";" or hold two in a row without an error.
        if (item.empty()) continue;
        // The first "=" divides the item, so a value may contain further ones. A value may also be
        // empty, which "wave=" and "recording=" use to mean none.
        const size_t eq = item.find('=');
        if (eq == std::string::npos) return "a setting needs Name=Value: " + q(item);
        out.emplace_back(trim(item.substr(0, eq)), trim(item.substr(eq + 1)));
    }
    return {};
}

// Keys that are not engine parameters. The list has to match the branches in parseAuthoredBank's
// second pass: a key missing here is rejected while the line is read, and one listed here without
// a branch ends up in resolveSetting as an unknown setting.
bool isSpecialKey(const std::string& key) {
    return key == "pattern" || key == "wave" || key == "recording" || key == "letters" || key == "motion" ||
           key == "level";
}

}  // namespace

// Looks the key up among the engine's parameters and turns the value into the float stored for it:
// a choice becomes its index, a number is checked against the parameter's range. out.param is set
// before the value is checked, so out is complete only when the returned string is empty.
std::string resolveSetting(const std::string& key, const std::string& value, FactoryValue& out) {
    const int index = engine::findParam(key.c_str());
    if (index < 0) return "unknown setting " + q(key) + " (use a parameter's full name, for example \"Filter Cutoff\")";
    if (index == engine::pid::MasterVolume) return "\"Master Volume\" is the row's level; the generator sets it";
    if (index == engine::pid::ModWheelTarget) return "\"Mod Wheel Target\" belongs to the player; no row sets it";
    const engine::ParamInfo& p = engine::kParams[index];
    out.param = index;
    if (p.kind == engine::ParamKind::Choice) {
        // For a choice parameter max is the last valid index, so the loop includes it: a max of 3
        // means four choices, stored as 0 to 3. The match is exact, including upper and lower
        // case.
        for (int c = 0; c <= static_cast<int>(p.max); ++c) {
            if (value == p.choices[c]) {
                out.value = static_cast<float>(c);
                return {};
            }
        }
        std::string list;
        for (int c = 0; c <= static_cast<int>(p.max); ++c) list += (c ? ", " : "") + q(p.choices[c]);
        return "unknown choice " + q(value) + " for " + q(key) + ": one of " + list;
    }
    float v;
    if (!parseFloat(value, v)) return "value " + q(value) + " for " + q(key) + " is not a number";
    // Both ends of the range are allowed.
    if (v < p.min || v > p.max) {
        std::ostringstream s;
        s << "value " << value << " for " << q(key) << " is outside " << p.min << " to " << p.max;
        return s.str();
    }
    if (engine::isCountParam(index) && v != std::floor(v))
        return "value " + value + " for " + q(key) + " must be a whole count";
    out.value = v;
    return {};
}

// Replaces whatever bank held before. After an error bank may be partly filled, so callers should
// use it only when the returned string is empty.
std::string parseAuthoredBank(const std::vector<std::pair<std::string, std::string>>& files, AuthoredBank& bank) {
    bank = AuthoredBank();
    std::vector<PresetBlock> presets;
    for (const auto& [file, text] : files) {
        std::stringstream in(text);
        std::string raw;
        int line = 0;
        // At most one of these two is set, and it names the block that indented lines add to. Both
        // start empty for a new file, so a block cannot continue from one file into the next.
        Archetype* arch = nullptr;
        PresetBlock* preset = nullptr;
        while (std::getline(in, raw)) {
            ++line;
            const std::string where = file + ":" + std::to_string(line);
            const std::string t = trim(raw);
            if (t.empty() || t[0] == '#') continue;
            // Tested on raw because trimming has removed the indent from t. Blank lines and "#"
            // lines were skipped above, so they don't end a block.
            const bool indented = raw[0] == ' ' || raw[0] == '\t';
            if (!indented) {
                arch = nullptr;
                preset = nullptr;
                if (t.rfind("archetype ", 0) == 0) {
                    // archetype NAME [< PARENT]: sentence
                    const size_t colon = t.find(':');
                    if (colon == std::string::npos) return where + ": an archetype needs \"archetype NAME: what makes it\"";
                    Archetype a;
                    // "archetype " is 10 characters long and holds no colon, so colon is at least
                    // 10 and the length cannot wrap. From "archetype Pluck < Base: short decay"
                    // the head is "Pluck < Base", which splits into the name "Pluck" and the
                    // parent "Base".
                    std::string head = trim(t.substr(10, colon - 10));
                    const size_t lt = head.find('<');
                    if (lt != std::string::npos) {
                        a.parent = trim(head.substr(lt + 1));
                        head = trim(head.substr(0, lt));
                    }
                    a.name = head;
                    a.sentence = trim(t.substr(colon + 1));
                    a.where = where;
                    if (a.name.empty() || a.sentence.empty()) return where + ": an archetype needs a name and a line on what makes it";
                    for (const Archetype& other : bank.archetypes)
                        if (other.name == a.name) return where + ": archetype " + q(a.name) + " is defined twice (" + other.where + ")";
                    bank.archetypes.push_back(a);
                    // A later push_back may move the elements and leave this pointer dangling.
                    // That is why both pointers are cleared at the next unindented line, before
                    // anything is added.
                    arch = &bank.archetypes.back();
                } else if (t[0] >= '0' && t[0] <= '9') {
                    // ROW NAME <- ARCHETYPE | TAGS
                    PresetBlock p;
                    p.where = where;
                    size_t i = 0;
                    // The number is capped at 100000 after every digit, so a long run of digits
                    // cannot overflow int32_t: the largest value in between is 1000009.
                    int32_t row = 0;
                    while (i < t.size() && t[i] >= '0' && t[i] <= '9') row = std::min(row * 10 + (t[i++] - '0'), 100000);
                    // "12 Soft Key <- Pluck | warm" gives row 12, name "Soft Key", archetype
                    // "Pluck" and tags "warm". The bar must follow the arrow, otherwise the length
                    // of the archetype's substring would wrap.
                    const size_t arrow = t.find("<-");
                    const size_t bar = t.find('|');
                    if (arrow == std::string::npos || bar == std::string::npos || bar < arrow)
                        return where + ": a preset needs \"ROW NAME <- ARCHETYPE | TAGS\"";
                    p.row = row;
                    p.name = trim(t.substr(i, arrow - i));
                    p.archetype = trim(t.substr(arrow + 2, bar - arrow - 2));
                    p.tags = trim(t.substr(bar + 1));
                    presets.push_back(p);
                    preset = &presets.back();
                } else {
                    return where + ": expected \"archetype NAME: ...\" or \"ROW NAME <- ARCHETYPE | TAGS\"";
                }
                continue;
            }
            if (!arch && !preset) return where + ": an indented line belongs under an archetype or a preset";
            if (t[0] == '~') {
                if (!preset) return where + ": only a preset has a \"~\" sentence (an archetype's is on its first line)";
                if (!preset->sentence.empty()) return where + ": the preset already has its sentence";
                preset->sentence = trim(t.substr(1));
                continue;
            }
            if (t[0] == '!') {
                if (!preset) return where + ": only a preset declares an exception";
                const size_t colon = t.find(':');
                if (colon == std::string::npos || !preset->exceptTrait.empty())
                    return where + ": one exception a preset, written \"! TRAIT: reason\"";
                preset->exceptTrait = trim(t.substr(1, colon - 1));
                preset->exceptReason = trim(t.substr(colon + 1));
                if (!isExceptionTrait(preset->exceptTrait))
                    return where + ": unknown trait " + q(preset->exceptTrait) + " (one of " + exceptionTraitList() + ")";
                if (preset->exceptReason.empty()) return where + ": an exception needs its reason";
                continue;
            }
            // pattern=... takes the whole rest of the line.
            std::vector<std::pair<std::string, std::string>> items;
            if (t.rfind("pattern=", 0) == 0) {
                // Splitting is skipped here, so the pattern may contain ";". A pattern written
                // after another setting on the same line goes through splitSettings and ends at
                // the next ";".
                items.emplace_back("pattern", trim(t.substr(8)));
            } else {
                const std::string error = splitSettings(t, items);
                if (!error.empty()) return where + ": " + error;
            }
            for (auto& item : items) {
                if (!isSpecialKey(item.first)) {
                    // The resolved value is thrown away; this call exists so that a bad parameter
                    // is reported at its own line. Special keys are checked in the second pass,
                    // where errors carry the preset's first line instead.
                    FactoryValue v;
                    const std::string error = resolveSetting(item.first, item.second, v);
                    if (!error.empty()) return where + ": " + error;
                }
                (arch ? arch->settings : preset->settings).push_back(item);
            }
        }
    }

    // Built after all files are read, so a parent may be defined below its child or in another
    // file. The pointers hold because bank.archetypes no longer grows from here on.
    std::map<std::string, const Archetype*> byName;
    for (const Archetype& a : bank.archetypes) byName[a.name] = &a;
    for (const Archetype& a : bank.archetypes)
        if (!a.parent.empty() && !byName.count(a.parent))
            return a.where + ": unknown parent archetype " + q(a.parent);

    for (const PresetBlock& p : presets) {
        if (!byName.count(p.archetype)) return p.where + ": unknown archetype " + q(p.archetype);
        if (p.sentence.empty()) return p.where + ": the preset needs a \"~\" sentence on what it is meant to be";
        // The archetype chain, the root first, then the preset's own changes.
        std::vector<const Archetype*> chain;
        // Goes from the preset's archetype up to the root. The checks above guarantee that every
        // name looked up exists; otherwise operator[] would insert a null pointer and end the
        // chain silently.
        for (const Archetype* a = byName[p.archetype]; a; a = a->parent.empty() ? nullptr : byName[a->parent]) {
            // Stops archetypes that are their own ancestors from looping forever. A chain of 17
            // passes; one more is reported as a loop.
            if (chain.size() > 16) return p.where + ": archetype " + q(p.archetype) + " has a parent loop";
            chain.push_back(a);
        }
        std::reverse(chain.begin(), chain.end());
        std::vector<std::pair<std::string, std::string>> all;
        for (const Archetype* a : chain) all.insert(all.end(), a->settings.begin(), a->settings.end());
        all.insert(all.end(), p.settings.begin(), p.settings.end());

        AuthoredRow r;
        r.row = p.row;
        r.name = p.name;
        r.archetype = p.archetype;
        r.sentence = p.sentence;
        r.tags = p.tags;
        r.exceptTrait = p.exceptTrait;
        r.exceptReason = p.exceptReason;
        r.where = p.where;
        for (const auto& [key, value] : all) {
            if (key == "pattern") {
                r.pattern = value;
            } else if (key == "wave") {
                // -1 marks a name not found yet. It also clears a wave inherited from an
                // archetype, so an unknown name is an error rather than a silent fallback.
                r.harmonicWave = -1;
                if (value.empty() || value == "none") r.harmonicWave = 0;
                for (int k = 1; k < kHarmonicWaveCount; ++k)
                    if (value == kHarmonicWaveNames[k]) r.harmonicWave = k;
                if (r.harmonicWave < 0) {
                    std::string list;
                    for (int k = 1; k < kHarmonicWaveCount; ++k) list += (k > 1 ? ", " : "") + q(kHarmonicWaveNames[k]);
                    return p.where + ": unknown wave " + q(value) + ": one of " + list;
                }
            } else if (key == "recording") {
                r.recording = 0;
                if (!(value.empty() || value == "none")) {
                    const int found = engine::builtInRecordingRow(value.c_str());
                    if (found < 0) return p.where + ": unknown recording " + q(value);
                    // Stored one higher than the engine's row, because 0 means no recording:
                    // engine row 0 becomes 1.
                    r.recording = found + 1;
                }
            } else if (key == "letters") {
                // Tells "letters=" with an empty value apart from a preset that gives no letters
                // at all.
                r.hasLetters = true;
                r.letters = value;
            } else if (key == "motion") {
                r.motion = value;
            } else if (key == "level") {
                if (!parseFloat(value, r.levelDb)) return p.where + ": level " + q(value) + " is not a number";
                r.levelFixed = true;
            } else {
                FactoryValue v;
                const std::string error = resolveSetting(key, value, v);
                if (!error.empty()) return p.where + ": " + error;
                bool replaced = false;
                // Keeps one entry per parameter. If the root sets a parameter to 2 and the preset
                // sets it to 5, the entry keeps its place in the list and its value becomes 5.
                for (FactoryValue& old : r.values) {
                    if (old.param == v.param) {
                        old.value = v.value;
                        replaced = true;
                    }
                }
                if (!replaced) r.values.push_back(v);
            }
        }
        bank.rows.push_back(r);
    }
    // Besides giving callers ascending rows, sorting puts equal row numbers side by side, so
    // comparing neighbours finds every duplicate.
    std::sort(bank.rows.begin(), bank.rows.end(),
              [](const AuthoredRow& a, const AuthoredRow& b) { return a.row < b.row; });
    for (size_t i = 1; i < bank.rows.size(); ++i)
        if (bank.rows[i].row == bank.rows[i - 1].row)
            return bank.rows[i].where + ": row " + std::to_string(bank.rows[i].row) + " is written twice (" +
                   bank.rows[i - 1].where + ")";
    return {};
}

std::string readAuthoredBank(const std::string& folder, AuthoredBank& bank) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> paths;
    // If the folder cannot be opened, the iterator equals the end iterator and the loop is
    // skipped; ec is then reported below.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".txt") paths.push_back(entry.path().string());
    if (ec) return folder + ": cannot read the folder (" + ec.message() + ")";
    // Directory order is unspecified. Sorting makes the reading order, and so which error comes
    // first, the same on every run.
    std::sort(paths.begin(), paths.end());
    if (paths.empty()) return folder + ": no authoring files (*.txt)";
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& path : paths) {
        std::ifstream f(path, std::ios::binary);
        std::stringstream text;
        text << f.rdbuf();
        // Catches a file that could not be opened. An empty file passes, since inserting nothing
        // marks text as failed and not f.
        if (!f && !f.eof()) return path + ": cannot read it";
        // The bare file name goes into the "file:line" positions of messages, without the folder.
        files.emplace_back(fs::path(path).filename().string(), text.str());
    }
    return parseAuthoredBank(files, bank);
}

}  // namespace kzbank
