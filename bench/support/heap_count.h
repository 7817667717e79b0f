#pragma once
// Counts the C++ heap allocations of a benchmark program: a benchmark that asks for the count links
// the counting global operator new with it.
namespace zoz::bench {
// Allocations through operator new since the program started.
long HeapAllocations();
} // namespace zoz::bench
