// Power-of-two ring buffers for the effects rack.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// A ring buffer of floats (or of frames of 8 floats) whose capacity is a power
// of two, so positions wrap with a mask. Buffers are only (re)allocated when
// the sample rate is set; rendering only reads, writes and clears them.
//
// Allocation failures throw std::bad_alloc. allocate/allocateFrames leave the
// line untouched when they throw. FxRack::setSampleRate avoids even that by
// preparing every buffer first (prepare) and swapping all of them in at the
// end (commit), so a failure leaves the whole rack as it was.
// Obtains a zero-filled block of the given size or returns nullptr. The rack
// uses calloc; tests install one that fails to check the failure path.
using DelayLineAllocator = void* (*)(size_t bytes);
void setDelayLineAllocator(DelayLineAllocator allocator);  // nullptr restores calloc

struct DelayLine {
    float* data = nullptr;    // owned, zero-filled
    int32_t writeIndex = 0;   // next write position, 0..mask
    int32_t mask = -1;        // capacity - 1 (-1 while no buffer exists)
    uint8_t dirty = 0;        // set by the effect whenever it writes into the line
    uint8_t frameFloats = 1;  // 1 for float lines, 8 for frame lines

    DelayLine() = default;
    DelayLine(const DelayLine&) = delete;
    DelayLine& operator=(const DelayLine&) = delete;
    ~DelayLine();

    int32_t capacity() const { return mask + 1; }

    // Capacity = smallest power of two >= n + 4 floats.
    void allocate(int32_t n);
    // Capacity = smallest power of two >= n + 2 frames of 8 floats.
    void allocateFrames(int32_t n);
    // Zero the buffer if it was written since the last clear; writeIndex stays.
    void clear();
    void release();

    // Two-step form used by FxRack::setSampleRate: prepare() returns a fresh
    // zeroed buffer when the capacity changes (nullptr when the current buffer
    // can be kept) and may throw; commit() never throws.
    float* prepare(int32_t capacity, int floatsPerElement) const;
    void commit(float* fresh, int32_t capacity, int floatsPerElement) noexcept;

    static int32_t capacityFor(int32_t n, int32_t headroom);

    float& at(int32_t pos) { return data[pos & mask]; }
    float at(int32_t pos) const { return data[pos & mask]; }
    void push(float v) {
        data[writeIndex] = v;
        writeIndex = (writeIndex + 1) & mask;
    }
};

}  // namespace engine
