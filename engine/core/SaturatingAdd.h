#pragma once
// Adding to a stored 32-bit value (a coin balance, a counter): a sum beyond the int range stops
// at its end instead of wrapping round to the other.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

constexpr int SaturatingAdd(int value, int amount) {
    const std::int64_t sum = std::int64_t{value} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace engine
