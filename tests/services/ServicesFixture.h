#pragma once
// A headless engine for the service components: a virtual clock of 1/50 s frames, a profile in
// memory, the UI and service types, four store links and a scene under tests/services/data.
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace servicestest {

inline constexpr double kFrameSeconds = 0.02;

struct ServicesWorld {
    std::unique_ptr<engine::Engine> engine;

    // Runs frames until the real time reaches `seconds` since start.
    void RunUntil(double seconds);
    double Now() const { return engine->GetTime().realtimeSinceStartup; }
};

// `storeLinks`: how many of the four configured links the settings carry.
ServicesWorld MakeWorld(int storeLinks = 4);
// The address configured as store link `index`.
std::string StoreAddress(int index);

}  // namespace servicestest
