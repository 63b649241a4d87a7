// Replaces the global allocation functions of the design test program so that a test
// can make one chosen allocation on its own thread fail with std::bad_alloc.
#pragma once

namespace test_support {

// The calling thread's allocations after the next `skip` ones fail once: the first
// failure disarms the trap. A negative skip disarms it.
void failAllocationAfter(long skip);
// True once the armed failure has been thrown on this thread (cleared by arming).
bool allocationFailed();

}  // namespace test_support
