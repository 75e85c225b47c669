#pragma once
// Counts the allocations made through operator new on the thread that asks, while it asks:
// what C++ code (ours and the standard library's on our behalf) allocates; SDL's, Box2D's and
// the drivers' own allocations through malloc are not counted. Linking this replaces the
// program's operator new and delete.
#include <cstdint>

namespace bench {

class AllocationCount {
  public:
    // Counts this thread's allocations from now on, until Stop.
    void Start();
    // How many were counted since Start.
    std::uint64_t Stop();
};

}  // namespace bench
