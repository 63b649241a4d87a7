// Makes an allocation of the calling thread fail on purpose, so that a test
// can walk a slot through a failure at each of its allocations in turn, and
// counts the thread's allocations so that a test can prove a call made none.
#pragma once

namespace fltest {

// The n-th allocation (0 = the next) of this thread from now throws
// std::bad_alloc, and so does every later one until disarmed.
void failAllocationsFrom(long n);
void stopFailingAllocations();
// True when an armed failure was reached since the last arming.
bool allocationFailed();
// Allocations this thread made so far.
long threadAllocations();

}  // namespace fltest
