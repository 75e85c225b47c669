#pragma once
#include <cstdint>

namespace engine {

// The clock values a frame sees. Game time scales with `timeScale`; real time does not.
struct Time {
    double time = 0.0;       // game seconds since start, at the start of this frame
    double fixedTime = 0.0;  // game seconds of physics steps taken so far
    float deltaTime = 0.f;   // scaled seconds of this frame (the fixed step inside a step)
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.f;
    double realtimeSinceStartup = 0.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
