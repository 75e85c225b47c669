#include "engine/core/Random.h"

#include <cmath>

namespace engine {

// The generator's numbers are the same in every standard library, the distributions' are not
// (each library has its own algorithm), so the numbers are mapped here: a seed gives the same
// run in the desktop and the browser build.

int Random::Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // The lowest 2^64 mod span values are drawn again, so that every result is as likely.
    const std::uint64_t uneven = (0 - span) % span;
    std::uint64_t draw = generator_();
    while (draw < uneven)
        draw = generator_();
    return static_cast<int>(lo + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float lo, float hi) {
    if (hi <= lo)
        return lo;
    // The top 24 bits, a float's precision, as a fraction in [0, 1).
    const float unit = static_cast<float>(generator_() >> 40) * 0x1p-24f;
    const float value = lo + unit * (hi - lo);
    // Rounding can land on hi itself.
    return value < hi ? value : std::nextafter(hi, lo);
}

}  // namespace engine
