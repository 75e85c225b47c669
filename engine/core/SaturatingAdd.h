#pragma once
// Adding to a stored 32-bit value (a coin balance, a counter, a score): a sum beyond the int
// range stops at its end instead of wrapping round to the other.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

// A sum worked out in 64 bits, brought back into the int range.
constexpr int ClampToInt(std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int value, int amount) {
    return ClampToInt(std::int64_t{value} + amount);
}

}  // namespace engine
