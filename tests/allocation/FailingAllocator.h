#pragma once
// The allocator of the allocation-failure tests: the binary's own operator
// new, which counts every allocation that may throw and fails the one
// chosen with std::bad_alloc, as exhausted memory would.
namespace zyl::test {

// Counts from nought again; the n-th allocation from now fails (0: none).
void failAllocation(long n);
// Stops counting and failing.
void stopFailingAllocations();
// The allocations from failAllocation to stopFailingAllocations.
long allocationsCounted();
// Whether the chosen allocation has failed.
bool allocationFailed();

}  // namespace zyl::test
