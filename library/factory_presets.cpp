// Applying factory rows to an engine, their step patterns, effect letters, harmonic waves
// and tag table. The row data itself lives in factory_data.cpp.
#include "library/factory_presets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/morph/morph.h"
#include "engine/state.h"
#include "engine/synth.h"

namespace {

// Turns a factory row into something the engine can play. A row's step text is parsed into steps
// and packed into sequencer words, its effect letters become a repaired order, and a recording,
// harmonic wave and name follow, all written straight into the synth. The parameter values take a
// separate path: they are computed into a caller's array and leave the engine alone. A row number
// outside the table falls back to row 0 on both paths. The tag table joins rows to their tag text
// by name and is kept for the life of the process.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// Steps without a token keep the PatternStep defaults, so a short or null text leaves sounding
// steps at offset 0, not rests. "0 . 7! -5-~" gives offset 0 at velocity 0.8, a rest, offset 7 at
// velocity 1, then offset -5 at velocity 0.5 with a tie.
void parseStepPattern(const char* text, PatternStep steps[16]) {
    for (int i = 0; i < 16; ++i) steps[i] = PatternStep();
    if (!text) return;
    const char* p = text;
    for (int i = 0; i < 16; ++i) {
        while (*p && isBlank(*p)) ++p;
        if (!*p) return;
        PatternStep step;
        if (*p == '.') {
            step.on = false;
            ++p;
        } else {
            bool negative = false;
            const char* q = p;
            if (*q == '+' || *q == '-') {
                negative = *q == '-';
                ++q;
            }
            if (*q >= '0' && *q <= '9') {
                int32_t n = 0;
                while (*q >= '0' && *q <= '9') {
                    // Capping after each digit keeps the next n * 10 + 9 far below the int32
                    // limit, however long the number is.
                    n = std::min(n * 10 + (*q - '0'), 100000);
                    ++q;
                }
                step.offset = negative ? -n : n;
                p = q;
            }
            // A sign without digits is no number: it stays a suffix character.
        }
        // Suffixes apply from left to right, so "5!-" ends at velocity 0.5. Unknown characters are
        // skipped.
        for (; *p && !isBlank(*p); ++p) {
            if (*p == '!') step.velocity = 1.0f;
            else if (*p == '-') step.velocity = 0.5f;
            else if (*p == '~') step.tie = true;
        }
        steps[i] = step;
    }
}

// Bit 0 is on, bit 1 tie, bits 8 to 15 the offset plus 64, and the velocity as 0..255 starts at
// bit 16. A default step gives 64 and 204, so the word is 0x00CC4001. Offsets from -64 to 191 fit
// their byte without wrapping.
uint32_t stepWordFromPattern(const PatternStep& step) {
    const float v = std::clamp(step.velocity, 0.0f, 1.0f);
    const uint32_t velocity = static_cast<uint32_t>(engine::roundHalfAway(v * 255.0f));
    return (step.on ? 1u : 0u) | (step.tie ? 2u : 0u) | ((static_cast<uint32_t>(step.offset + 64) & 0xffu) << 8) |
           (velocity << 16);
}

void factoryEffectOrder(const char* letters, uint8_t order[7]) {
    uint8_t ids[7];
    int32_t count = 0;
    if (letters) {
        for (const char* p = letters; *p && count < 7; ++p) {
            const char* at = std::strchr(kEffectLetters, *p);
            // An unknown letter takes no slot: "RzD" yields ids 4 and 0 with count 2.
            if (*p && at) ids[count++] = static_cast<uint8_t>(at - kEffectLetters);
        }
    }
    const std::array<uint8_t, 7> repaired = engine::normalizeEffectOrder(ids, count);
    std::copy(repaired.begin(), repaired.end(), order);
}

void renderHarmonicWave(float samples[512], int32_t k) {
    if (k < 0 || k >= kHarmonicWaveCount) k = 0;
    const float* amplitudes = kHarmonicWaves[k];
    // The tiny starting peak keeps the division below defined when all amplitudes are zero; the
    // wave is then silence.
    float peak = 1e-6f;
    for (int i = 0; i < 512; ++i) {
        // Sampling at half steps makes sample i the negative of sample 511 - i, so the cycle joins
        // evenly at its ends.
        const float x = static_cast<float>(i) + 0.5f;
        float sum = 0.0f;
        for (int h = 1; h <= kHarmonicCount; ++h)
            sum += amplitudes[h - 1] * std::sin(6.2831855f * static_cast<float>(h) * x / 512.0f);
        samples[i] = sum;
        peak = std::max(peak, std::fabs(sum));
    }
    for (int i = 0; i < 512; ++i) samples[i] /= peak;
}

bool applyFactoryPreset(engine::Synth& synth, int32_t row) {
    if (row < 0 || row >= kFactoryPresetCount) row = 0;
    return applyFactoryRow(synth, kFactoryPresets[row]);
}

bool applyFactoryRow(engine::Synth& synth, const FactoryPresetRow& r) {
    PatternStep steps[16];
    parseStepPattern(r.stepPattern, steps);
    for (int i = 0; i < 16; ++i) synth.steps[i].store(stepWordFromPattern(steps[i]));
    uint8_t order[7];
    factoryEffectOrder(r.effectLetters, order);
    synth.setEffectOrder(order);
    if (r.recording >= 1 && r.recording <= engine::kBuiltInRecordingCount)
        synth.setMorphSource(engine::builtInRecording(r.recording - 1));
    if (r.harmonicWave >= 1 && r.harmonicWave < kHarmonicWaveCount) {
        float wave[512];
        renderHarmonicWave(wave, r.harmonicWave);
        synth.drawnWaves[0].set(wave);
        synth.drawnWaves[1].set(wave);
    }
    std::memset(synth.name, 0, sizeof synth.name);
    std::strncpy(synth.name, r.name ? r.name : "", sizeof synth.name - 1);
    // The exchange reads and clears the flag in one atomic step, so the returned value is exactly
    // the one replaced.
    const bool previous = synth.pitchEnvFollowsFilterEnv.exchange(0) != 0;
    synth.changeCount.fetch_add(1);
    return previous;
}

void factoryParameterValues(int32_t row, float values[engine::kParamCount]) {
    if (row < 0 || row >= kFactoryPresetCount) row = 0;
    factoryRowParameterValues(kFactoryPresets[row], row >= 1, values);
}

void factoryRowParameterValues(const FactoryPresetRow& r, bool useValues, float values[engine::kParamCount]) {
    for (int i = 0; i < engine::kParamCount; ++i) values[i] = engine::defaultNormalized(i);
    if (useValues) {
        for (int64_t j = 0; j < r.valueCount; ++j) {
            const FactoryValue& v = r.values[j];
            // Mod Wheel Target is the user's, Master Volume comes from the level.
            if (v.param < 0 || v.param >= engine::pid::ModWheelTarget) continue;
            values[v.param] = engine::plainToNormalized(v.param, v.value);
        }
    }
    // Maps -36..+12 dB linearly to 0..1, so 0 dB becomes 0.75. It is written last and needs no
    // entry among the row's values.
    values[engine::pid::MasterVolume] = (r.levelDb + 36.0f) / 48.0f;
}

std::vector<PresetTags> buildFactoryTagTable() {
    std::vector<PresetTags> table(kFactoryPresetCount);
    for (int row = 0; row < kFactoryPresetCount; ++row) {
        const char* name = kFactoryPresets[row].name;
        for (const FactoryPresetTag& pair : kFactoryPresetTags) {
            if (name && pair.name && std::strcmp(pair.name, name) == 0) {
                table[row] = parsePresetTags(pair.tagText ? pair.tagText : "");
                break;
            }
        }
        // Set after the text is parsed, so the row's own kind and sequence flag win over the tag
        // text, and rows without a text still get them.
        table[row].kind = kFactoryPresets[row].kind;
        table[row].isSequence = kFactoryPresets[row].playsSequence != 0;
    }
    return table;
}

const std::vector<PresetTags>& factoryTagTable() {
    // Built under the one-time guard of a function's static, released at exit.
    static const std::vector<PresetTags> kFactoryTagTable = buildFactoryTagTable();
    return kFactoryTagTable;
}

// Can return 0 for the Init row, so a caller that wants a real preset has to test for 1 or more.
int32_t factoryRowByName(const char* name) {
    if (!name) return -1;
    for (int row = 0; row < kFactoryPresetCount; ++row)
        if (kFactoryPresets[row].name && std::strcmp(kFactoryPresets[row].name, name) == 0) return row;
    return -1;
}
