#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The engine's random numbers; seed it for a repeatable run.
class Random {
  public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : generator_(seed) {}
    void Seed(std::uint64_t seed) { generator_.seed(seed); }
    // An integer in [lo, hi], both included; lo when hi < lo.
    int Range(int lo, int hi);
    // A float in [lo, hi).
    float Range(float lo, float hi);

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
