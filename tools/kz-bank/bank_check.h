// The bank check's figures of one row: what its probe renders measure, and which traits of
// its kind, motion or sequence it misses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "design/measure.h"
#include "library/factory_presets.h"
#include "tools/kz-bank/bank_table.h"

namespace engine {
struct Synth;
}

namespace kzbank {

struct RowFigures {
    int32_t row = 0;
    int32_t kind = 0;
    uint64_t hash = 0;           // of the main probe's samples
    float peak = 0.0f;           // main probe
    float extremePeak = 0.0f;    // main probe, keys 24 and 96, velocities 0.2 and 1
    bool sameAfterEarlier = false;
    SoundMeasure measure;        // the test phrase at the row's level
    float score = 0.0f;
    float normalizedPeak = 0.0f;  // the phrase's peak once brought to the kind's loudness
    float attackMs = 0.0f;       // to 90 % of the peak over the hold (attackMs())
    float decayMs = 0.0f;        // from the peak to 12 dB under it (the hold when it never gets there)
    float lowShare = 0.0f;       // power below 360 Hz
    float lowSideMidDb = 0.0f;   // side to mid below 120 Hz
    float sideMidDb = 0.0f;      // side to mid, whole band
    float pitchHz = 0.0f;
    int onsets = 0;
    int pitches = 0;
    float motionFigure = 0.0f;
    std::vector<std::string> failed;
    std::vector<std::string> excused;  // what the row's declared exception covers
};

// A fresh engine that held another sound first (another row, then other drawn waves A, B,
// C, another recording and the pitch-envelope flag), with the row applied over it.
std::unique_ptr<engine::Synth> engineAfterAnother(const FactoryPresetRow* rows, int32_t row);

// Renders and measures one row of a table (the row's level as its Master Volume).
RowFigures checkRow(const FactoryPresetRow* rows, int32_t row, const BankNote& note);
// One tab-separated line of a row's figures and failures.
std::string figuresLine(const FactoryPresetRow& row, const RowFigures& f);
// Two rows whose nine band levels are within 0.5 dB and attack and decay within 10 %.
bool alikeInEveryFigure(const RowFigures& a, const RowFigures& b);

}  // namespace kzbank
