// Replacement global allocation functions for the test programs: they count every
// allocation (so a test can prove a call made none) and can make the calling
// thread's allocations fail on purpose (so a test can walk a call through a failure
// at each of its allocations in turn). Link test_allocator.cpp into the program.
#pragma once

namespace test_support {

// Allocations made so far by every thread of the program.
long allocationCount();
// Allocations made so far by the calling thread.
long threadAllocations();

// The calling thread's allocations after the next `skip` ones fail once: the first
// failure disarms the trap. A negative skip disarms it.
void failAllocationAfter(long skip);
// The n-th allocation (0 = the next) of the calling thread from now fails, and so
// does every later one until stopFailingAllocations.
void failAllocationsFrom(long n);
void stopFailingAllocations();
// True once an armed failure was reached on this thread since the last arming.
bool allocationFailed();

}  // namespace test_support
