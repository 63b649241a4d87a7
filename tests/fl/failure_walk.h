// Walks an operation through an allocation failure at each of its
// allocations in turn (see tests/support/test_allocator.h).
#pragma once

#include <gtest/gtest.h>

#include "tests/support/test_allocator.h"

namespace fltest {

// The failing allocation of the walk's current run, for operations that
// arm the failure themselves after their own preparation.
inline long failAt = 0;

// Runs op with its n-th allocation failing, for n = 0, 1, ... until op runs
// through without reaching the failure; check sees whether each run failed.
// An exception that leaves op is a test failure. Returns the failed runs.
template <class Op, class Check>
int walkFailures(Op op, Check check)
{
    int failures = 0;
    for (long n = 0; n < 100000; ++n) {
        failAt = n;
        test_support::failAllocationsFrom(n);
        bool escaped = false;
        try {
            op();
        } catch (...) {
            escaped = true;
        }
        test_support::stopFailingAllocations();
        EXPECT_FALSE(escaped) << "an exception left the plug-in at allocation " << n;
        const bool failed = test_support::allocationFailed();
        check(failed);
        if (!failed)
            break;
        ++failures;
    }
    return failures;
}

}  // namespace fltest
