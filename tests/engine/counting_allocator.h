// Counts every global operator new in the engine test binary, so that a test
// can prove that a call allocated nothing: read allocationCount() before and
// after the call.
#pragma once

namespace test_support {

long allocationCount();

}  // namespace test_support
