#pragma once

namespace qp {

// Test builds of the programs only: from this call on, operator new fails as the environment
// variable QP_TEST_FAILING_ALLOCATION asks, by throwing std::bad_alloc:
//   next      the first allocation fails, later ones do not (memory short for a moment);
//   N (bytes) every allocation of at least N bytes fails.
// Without the variable nothing fails.
void arm_failing_allocations();

}  // namespace qp
