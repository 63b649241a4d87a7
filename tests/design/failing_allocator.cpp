// Global operator new and delete for the design tests, with a per-thread trap that
// throws std::bad_alloc at one chosen allocation.
#include "tests/design/failing_allocator.h"

#include <cstdlib>
#include <new>
#ifdef _WIN32
#include <malloc.h>
#endif

namespace {
// Allocations still let through before the forced failure: 0 fails the next one, -1 means
// disarmed. Being thread_local, it is neither counted down nor tripped by allocations on other
// threads.
thread_local long tSkip = -1;
// Stays true after the trap has disarmed itself, until failAllocationAfter is called again.
thread_local bool tFailed = false;

// Counts one allocation and says whether it must fail. With tSkip at 2, two calls return false and
// leave 1, then 0; the third finds 0, disarms the trap and returns true.
bool shouldFail() {
  if (tSkip < 0) return false;
  if (tSkip-- > 0) return false;
  tSkip = -1;
  tFailed = true;
  return true;
}

// malloc(0) may return null, which the callers would take for exhausted memory, so an empty
// request asks for one byte.
void* plainAlloc(std::size_t size) { return std::malloc(size ? size : 1); }

void* alignedAlloc(std::size_t size, std::align_val_t align) {
  const std::size_t a = static_cast<std::size_t>(align) < sizeof(void*) ? sizeof(void*)
                                                                        : static_cast<std::size_t>(align);
  // aligned_alloc takes a size that is a multiple of the alignment: 20 bytes at 16 become (20 +
  // 15) / 16 * 16 = 32.
  const std::size_t rounded = (size + a - 1) / a * a;
#ifdef _WIN32
  return _aligned_malloc(rounded ? rounded : a, a);
#else
  return std::aligned_alloc(a, rounded ? rounded : a);
#endif
}

void alignedFree(void* p) {
#ifdef _WIN32
  _aligned_free(p);
#else
  std::free(p);
#endif
}

void* allocOrThrow(std::size_t size) {
  // The trap is asked before any memory is taken, so a forced failure leaves nothing to release.
  if (shouldFail()) throw std::bad_alloc();
  if (void* p = plainAlloc(size)) return p;
  throw std::bad_alloc();
}

void* alignedOrThrow(std::size_t size, std::align_val_t align) {
  if (shouldFail()) throw std::bad_alloc();
  if (void* p = alignedAlloc(size, align)) return p;
  throw std::bad_alloc();
}
}  // namespace

namespace test_support {
void failAllocationAfter(long skip) {
  tSkip = skip < 0 ? -1 : skip;
  tFailed = false;
}
bool allocationFailed() { return tFailed; }
}  // namespace test_support

void* operator new(std::size_t size) { return allocOrThrow(size); }
void* operator new[](std::size_t size) { return allocOrThrow(size); }
// The nothrow forms count down the same trap, but report its failure as null; allocationFailed()
// turns true here as well.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return shouldFail() ? nullptr : plainAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return shouldFail() ? nullptr : plainAlloc(size);
}
void* operator new(std::size_t size, std::align_val_t align) { return alignedOrThrow(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return alignedOrThrow(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// Aligned blocks go through alignedFree because on Windows _aligned_malloc memory must not reach
// free().
void operator delete(void* p, std::align_val_t) noexcept { alignedFree(p); }
void operator delete[](void* p, std::align_val_t) noexcept { alignedFree(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { alignedFree(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { alignedFree(p); }
