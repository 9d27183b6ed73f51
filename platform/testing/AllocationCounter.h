#pragma once
// Counts heap allocations made through operator new, for the tests and benchmarks that pin a
// steady frame as allocation-free. Link the `hub_allocation_counter` object library to use it.

namespace Platform::Testing
{

long AllocationCount();

} // namespace Platform::Testing
