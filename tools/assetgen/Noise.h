#pragma once

#include <cstdint>

namespace assetgen {

// Smooth value noise in [-1, 1] that repeats every `period` units, for seamless strips.
float periodicNoise(float x, int period, std::uint32_t seed);

// Two-dimensional value noise in [-1, 1] repeating every `periodX` by `periodY` units, for
// tileable textures.
float periodicNoise2(float x, float y, int periodX, int periodY, std::uint32_t seed);

// Octaves of periodicNoise2, each twice the frequency and half the weight of the last; still
// tiles with the base periods. Result in about [-1, 1].
float fractalNoise2(float x, float y, int periodX, int periodY, int octaves, std::uint32_t seed);

}  // namespace assetgen
