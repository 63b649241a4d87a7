#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace engine {

// One set of band-limited tables of a drawn single cycle: 20 levels, each one cycle of
// 2,048 points followed by a copy of its first point, so linear interpolation never wraps.
// Level k keeps harmonics 1..kWaveLevelHarmonics[k] and no DC.
struct WaveTable {
    static constexpr int kLevels = 20;
    static constexpr int kCycle = 2048;
    static constexpr int kStride = kCycle + 1;
    float levels[kLevels][kStride];
};

// Highest harmonic kept in each level: max(1, trunc(1023 * 2^(-k/2))).
inline constexpr int kWaveLevelHarmonics[WaveTable::kLevels] = {
    1023, 723, 511, 361, 255, 180, 127, 90, 63, 45, 31, 22, 15, 11, 7, 5, 3, 2, 1, 1};

// What the renderer reads of one drawn wave during one control block.
struct DrawnWaveView {
    const WaveTable* previous = nullptr;  // set being faded out
    const WaveTable* current = nullptr;   // set faded in
    float fade = 1.0f;                    // 0..1 from previous to current; 1 = no fade running
};

// An oscillator's drawn cycle and its hand-off to the audio side.
//
// Writers (any thread but the audio thread) call set(); it builds the tables into one of
// four sets that the audio side cannot be reading and publishes the set's index. The audio
// side calls advance() once per control block; it acknowledges the sets it reads and
// cross-fades a newly published wave in over 8 ms. No lock is taken on the audio side.
//
// The engine computes the control blocks of a whole chunk (at most kHoldBlocks of them)
// before its voices read the blocks' views, so a view made early in a chunk is still read
// after later blocks have advanced. The set faded out therefore stays acknowledged for
// kHoldBlocks more blocks after its fade ends; only then may a writer reuse it.
struct DrawnWave {
    static constexpr int kSamples = 512;
    static constexpr int kSets = 4;
    static constexpr int kHoldBlocks = 32;  // control blocks in the longest render chunk

    std::atomic<uint8_t> on{0};            // 1 once a wave has been set (the renderer ignores it)
    WaveTable* tables = nullptr;           // kSets table sets, allocated by the first set()
    std::mutex lock;                       // serialises writers and outside readers of samples
    float samples[kSamples] = {};          // the drawn cycle, nominally -1..1
    std::atomic<int32_t> published{-1};    // set built last; -1 = none
    std::atomic<int32_t> ackCurrent{-1};   // set the audio side reads as current
    std::atomic<int32_t> ackPending{-1};   // set the audio side is about to take up
    int32_t current = -1;                  // audio side: set read now; -1 = default set
    int32_t previous = -1;                 // audio side: set fading out; -1 = default set
    float fade = 1.0f;                     // audio side: cross-fade position, 1 = done
    int32_t hold = 0;                      // audio side: blocks the faded-out set stays protected

    DrawnWave() = default;
    DrawnWave(const DrawnWave&) = delete;
    DrawnWave& operator=(const DrawnWave&) = delete;
    ~DrawnWave();

    // Back to the construction state: off, no tables, the default rising ramp, nothing
    // published. Builds the process-wide default set when the process has none yet.
    // Frees tables from an earlier life; call only while no render runs.
    void init();

    // Stores 512 samples, switches the wave on, builds its tables into a free set and
    // publishes it (a non-finite sample is stored as 0). Returns false only when memory for
    // the tables could not be obtained;
    // samples and `on` are then updated but nothing is published.
    bool set(const float* newSamples);

    // Audio side, once per control block: step = frames / (rate * 0.008). A set published
    // while a fade runs (or within kHoldBlocks blocks after it) is taken up after that.
    DrawnWaveView advance(float step);

    // Copies the drawn cycle under the lock (for readers outside the audio thread).
    void copySamples(float* out);

    // Frees the table sets (engine destruction).
    void freeTables();
    void release() { freeTables(); }
};

// Fills one table set from 512 samples of a cycle.
void buildWaveTables(WaveTable& set, const float* samples);

// The process-wide table set of the default rising ramp (i + 0.5) / 256 - 1, built once
// on first use (thread-safe) and kept until the process ends.
const WaveTable& defaultWaveTable();

// The rising ramp every wave starts with: sample i = (i + 0.5) / 256 - 1.
void fillDefaultRamp(float* samples);

}  // namespace engine
