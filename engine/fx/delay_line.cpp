/*
 * Manages the memory of power-of-two ring buffers. Allocation has two steps: prepare obtains a
 * block and may throw, then commit installs it without failing, so a failed allocation leaves the
 * line as it was. The dirty flag lets commit and clear skip zeroing a buffer that was not written.
 */
#include "engine/fx/delay_line.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

namespace {
void* zeroedBlock(size_t bytes) { return std::calloc(bytes, 1); }
DelayLineAllocator gAllocator = zeroedBlock;
}  // namespace

// Blocks from a custom allocator are released with std::free, so they must come from malloc or
// calloc.
void setDelayLineAllocator(DelayLineAllocator allocator) {
    gAllocator = allocator != nullptr ? allocator : zeroedBlock;
}

DelayLine::~DelayLine() { release(); }

void DelayLine::release() {
    std::free(data);
    data = nullptr;
    mask = -1;
    writeIndex = 0;
    dirty = 0;
}

// 192000 samples plus a headroom of 4 give 262144. The 64-bit sum cannot overflow, and a capacity
// above 2^30 throws.
int32_t DelayLine::capacityFor(int32_t n, int32_t headroom) {
    if (n < 0) n = 0;
    const int64_t need = int64_t(n) + headroom;
    int64_t cap = 1;
    while (cap < need) cap <<= 1;
    if (cap > (int64_t(1) << 30)) throw std::bad_alloc();
    return int32_t(cap);
}

// A non-null result belongs to the caller until it is passed to commit with the same capacity and
// frame size.
float* DelayLine::prepare(int32_t cap, int floatsPerElement) const {
    if (data != nullptr && capacity() == cap && frameFloats == floatsPerElement) return nullptr;
    void* p = gAllocator(size_t(cap) * size_t(floatsPerElement) * sizeof(float));
    if (p == nullptr) throw std::bad_alloc();
    return static_cast<float*>(p);
}

void DelayLine::commit(float* fresh, int32_t cap, int floatsPerElement) noexcept {
    if (fresh == nullptr) {
        // Same capacity: keep the buffer, zero it only if it was written.
        if (dirty) std::memset(data, 0, size_t(cap) * size_t(frameFloats) * sizeof(float));
    } else {
        std::free(data);
        data = fresh;
        mask = cap - 1;
        frameFloats = uint8_t(floatsPerElement);
    }
    writeIndex = 0;
    dirty = 0;
}

void DelayLine::allocate(int32_t n) {
    const int32_t cap = capacityFor(n, 4);
    commit(prepare(cap, 1), cap, 1);
}

void DelayLine::allocateFrames(int32_t n) {
    const int32_t cap = capacityFor(n, 2);
    commit(prepare(cap, 8), cap, 8);
}

void DelayLine::clear() {
    if (dirty && data != nullptr)
        std::memset(data, 0, size_t(capacity()) * size_t(frameFloats) * sizeof(float));
    dirty = 0;
}

}  // namespace engine
