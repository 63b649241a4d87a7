// Replacement global allocation functions that count calls. They live in a
// file of their own so that no test's inlined new/delete pairs mix with them.
#include "tests/engine/counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#endif

namespace {
// Atomic because any thread may allocate. It is constant-initialized, so allocations made by other
// static constructors are counted correctly too.
std::atomic<long> gAllocations{0};

void* countedAlloc(std::size_t size) {
    // Relaxed order is enough for a plain tally. The count rises before the attempt, so failed
    // allocations are included.
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which operator new would mistake for running out of memory.
    return std::malloc(size ? size : 1);
}

void* countedAlignedAlloc(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // Raises small alignments to pointer size, the least that aligned allocators commonly accept.
    const std::size_t a = static_cast<std::size_t>(align) < sizeof(void*)
                              ? sizeof(void*)
                              : static_cast<std::size_t>(align);
    // std::aligned_alloc wants a size that is a multiple of the alignment: 20 bytes at 16 become
    // 35 / 16 * 16 = 32. A size of 0 stays 0 and is replaced by one full unit below.
    const std::size_t rounded = (size + a - 1) / a * a;
#ifdef _WIN32
    return _aligned_malloc(rounded ? rounded : a, a);
#else
    return std::aligned_alloc(a, rounded ? rounded : a);
#endif
}

// Aligned blocks must go back the way they came: on Windows they have their own free.
void alignedFree(void* p) {
#ifdef _WIN32
    _aligned_free(p);
#else
    std::free(p);
#endif
}
}  // namespace

namespace test_support {
long allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace test_support

void* operator new(std::size_t size) {
    if (void* p = countedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = countedAlloc(size)) return p;
    throw std::bad_alloc();
}
// The nothrow forms hand back null on failure instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAlloc(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    if (void* p = countedAlignedAlloc(size, align)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    if (void* p = countedAlignedAlloc(size, align)) return p;
    throw std::bad_alloc();
}
// Pairs with malloc() in countedAlloc(); deletions do not lower the count.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The compiler picks the align_val_t forms for over-aligned types, matching the aligned operator
// new.
void operator delete(void* p, std::align_val_t) noexcept { alignedFree(p); }
void operator delete[](void* p, std::align_val_t) noexcept { alignedFree(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { alignedFree(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { alignedFree(p); }
