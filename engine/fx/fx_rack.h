// The effects rack: seven effects in a user-chosen order.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/fx/compressor.h"
#include "engine/fx/delay.h"
#include "engine/fx/delay_line.h"
#include "engine/fx/distortion.h"
#include "engine/fx/equalizer.h"
#include "engine/fx/modulation.h"
#include "engine/fx/reverb.h"

namespace engine {

enum EffectId : uint8_t {
    kFxDistortion = 0,
    kFxPhaser = 1,
    kFxChorus = 2,
    kFxDelay = 3,
    kFxReverb = 4,
    kFxCompressor = 5,
    kFxEq = 6,
};

constexpr int kEffectCount = 7;
// Distortion, Phaser, Chorus, Delay, Reverb, EQ, Compressor; slot k in bits 4k..4k+3.
constexpr uint32_t kDefaultEffectOrder = 0x05643210u;

// Packs seven ids (slot k into bits 4k..4k+3). Does not check them.
uint32_t packEffectOrder(const uint8_t* ids);
void unpackEffectOrder(uint32_t packed, uint8_t* ids);
// True when the seven bytes are a permutation of 0..6.
bool isEffectPermutation(const uint8_t* ids);

// The editor reads the meters and the solo band without locks, and the order is
// published from any thread: each must be a single lock-free 32-bit word.
static_assert(std::atomic<float>::is_always_lock_free && sizeof(std::atomic<float>) == 4);
static_assert(std::atomic<int32_t>::is_always_lock_free && std::atomic<uint32_t>::is_always_lock_free);

struct FxRack {
    std::atomic<uint32_t> order{kDefaultEffectOrder};  // target order, packed
    // Read by the editor without locks; compSolo is also written by it.
    std::atomic<int32_t> compSolo{-1};
    std::atomic<float> compLevelDb[3] = {-90.0f, -90.0f, -90.0f};
    std::atomic<float> compGainDb[3] = {0.0f, 0.0f, 0.0f};
    Compressor compressor;
    Equalizer equalizer;
    float sampleRate = 44100.0f;
    float wet[kEffectCount] = {};
    uint8_t current[kEffectCount] = {0, 1, 2, 3, 4, 6, 5};
    float fade = 1.0f;
    Distortion distortion;
    Phaser phaser;
    Chorus chorus;
    Delay delay;
    Reverb reverb;

    FxRack() = default;
    FxRack(const FxRack&) = delete;
    FxRack& operator=(const FxRack&) = delete;

    // Stores a new target order when ids (seven bytes) are a permutation of
    // 0..6; anything else is ignored. Safe from any thread.
    bool setOrder(const uint8_t* ids);
    // Takes the target order at once without a fade (a voice starting after
    // a long silence).
    void takeOrderNow();

    // Sizes every delay line for the rate and resets the effects. Throws
    // std::bad_alloc when memory runs out; the rack is then left exactly as it
    // was (all new buffers are obtained before any is swapped in). Must not be
    // called while rendering.
    void setSampleRate(double rate);
    // Clears every line written since its last clear and every running state.
    void reset();
    // Frees every delay line (engine destruction); process does nothing until
    // the next setSampleRate.
    void release();

    // One control block (at most 16 frames; longer calls are cut into blocks)
    // in place. plain: the block's plain parameter values by parameter number.
    void process(float* left, float* right, int frames, const float* plain, double tempo);
    template <class Frame>
        requires requires(const Frame& f) { f.plain[0]; }
    void process(float* left, float* right, int frames, const Frame& frame, double tempo) {
        process(left, right, frames, &frame.plain[0], tempo);
    }

    bool ready() const { return delay.lineL.data != nullptr; }

private:
    void processBlock(float* left, float* right, int frames, const float* plain, double tempo);
};

}  // namespace engine
