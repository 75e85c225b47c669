#include "engine/core/Random.h"

namespace engine {

int Random::Range(int lo, int hi) {
    if (hi <= lo)
        return lo;
    return std::uniform_int_distribution<int>(lo, hi)(generator_);
}

float Random::Range(float lo, float hi) {
    if (hi <= lo)
        return lo;
    return std::uniform_real_distribution<float>(lo, hi)(generator_);
}

}  // namespace engine
