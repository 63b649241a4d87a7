// The test programs' operator new and delete: a program-wide count, a per-thread
// count and a per-thread trap that fails one chosen allocation or all from one on.
#include "tests/support/test_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#endif

namespace {

// Routes the global operator new and delete through two helpers so that tests can count
// allocations and make them fail. The forms of new call allocate or allocateAligned, which both
// ask shouldFail before touching the heap; a refusal comes back as null, and the throwing forms
// turn it into std::bad_alloc. The trap is an index into the thread's own running count, so arming
// it on one thread leaves the others alone, while this total is shared by all of them.
std::atomic<long> gAllocations{0};

thread_local long tCount = 0;
thread_local long tFailAt = -1;  // the thread's allocation index that fails first; -1 none
thread_local bool tFailOnce = false;
thread_local bool tFailed = false;

// Counts first and decides afterwards, so a refused request is counted too. With tFailOnce the
// first hit resets tFailAt to -1; without it every index from tFailAt on is refused.
bool shouldFail()
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const long index = tCount++;
    if (tFailAt < 0 || index < tFailAt)
        return false;
    tFailed = true;
    if (tFailOnce)
        tFailAt = -1;
    return true;
}

void* allocate(std::size_t size)
{
    if (shouldFail())
        return nullptr;
    // malloc(0) may return null, which the throwing forms would take for exhausted memory, so an
    // empty request asks for one byte.
    return std::malloc(size ? size : 1);
}

void* allocateAligned(std::size_t size, std::align_val_t align)
{
    if (shouldFail())
        return nullptr;
    std::size_t a = static_cast<std::size_t>(align);
    if (a < sizeof(void*))
        a = sizeof(void*);
    // aligned_alloc wants a multiple of the alignment: size 20 at alignment 16 gives (20 + 15) /
    // 16 * 16 = 32. Size 0 stays 0 and is replaced by one alignment unit below.
    const std::size_t rounded = (size + a - 1) / a * a;
#ifdef _WIN32
    return _aligned_malloc(rounded ? rounded : a, a);
#else
    return std::aligned_alloc(a, rounded ? rounded : a);
#endif
}

// Aligned blocks go back the way they came: on Windows they have their own free.
void freeAligned(void* p)
{
#ifdef _WIN32
    _aligned_free(p);
#else
    std::free(p);
#endif
}

}  // namespace

namespace test_support {

long allocationCount() { return gAllocations.load(std::memory_order_relaxed); }
long threadAllocations() { return tCount; }

void failAllocationAfter(long skip)
{
    // The stored index is absolute: after 10 counted allocations a skip of 2 lets indexes 10 and
    // 11 pass and fails 12.
    tFailAt = skip < 0 ? -1 : tCount + skip;
    tFailOnce = true;
    tFailed = false;
}

void failAllocationsFrom(long n)
{
    tFailAt = n < 0 ? -1 : tCount + n;
    tFailOnce = false;
    tFailed = false;
}

// tFailed is left alone, so a test can disarm first and ask allocationFailed afterwards.
void stopFailingAllocations() { tFailAt = -1; }
bool allocationFailed() { return tFailed; }

}  // namespace test_support

void* operator new(std::size_t size)
{
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* p = allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t align)
{
    if (void* p = allocateAligned(size, align))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align)
{
    if (void* p = allocateAligned(size, align))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return allocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept
{
    return allocateAligned(size, align);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { freeAligned(p); }
void operator delete[](void* p, std::align_val_t) noexcept { freeAligned(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { freeAligned(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { freeAligned(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { freeAligned(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { freeAligned(p); }
