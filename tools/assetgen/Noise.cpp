/*
 * Makes repeating value noise by hashing integer lattice points and blending the four around a
 * position. Indices are wrapped by the period before hashing, so opposite edges read equal values.
 * The one-dimensional form is a row of the two-dimensional one, and the fractal form sums layers
 * of it.
 */
#include "tools/assetgen/Noise.h"

#include <cmath>

namespace assetgen {

namespace {

float latticeValue(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly, and the division maps them to [-1, 1).
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

std::uint32_t wrap(int i, int period) {
    // The remainder keeps the sign of i: -1 with period 4 gives -1, corrected to 3. The period
    // must not be 0.
    int m = i % period;
    return static_cast<std::uint32_t>(m < 0 ? m + period : m);
}

}  // namespace

float periodicNoise(float x, int period, std::uint32_t seed) {
    return periodicNoise2(x, 0.0f, period, 1, seed);
}

float periodicNoise2(float x, float y, int periodX, int periodY, std::uint32_t seed) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = smooth(x - fx), ty = smooth(y - fy);
    std::uint32_t x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    std::uint32_t y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    float top =
        latticeValue(x0, y0, seed) + (latticeValue(x1, y0, seed) - latticeValue(x0, y0, seed)) * tx;
    float bottom =
        latticeValue(x0, y1, seed) + (latticeValue(x1, y1, seed) - latticeValue(x0, y1, seed)) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise2(float x, float y, int periodX, int periodY, int octaves, std::uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    int scale = 1;
    for (int i = 0; i < octaves; ++i) {
        // The period grows with the frequency, so each octave still repeats over the base period.
        sum += weight * periodicNoise2(x * static_cast<float>(scale), y * static_cast<float>(scale),
                                       periodX * scale, periodY * scale,
                                       seed + static_cast<std::uint32_t>(i) * 101u);
        total += weight;
        weight *= 0.5f;
        scale *= 2;
    }
    return sum / total;
}

}  // namespace assetgen
