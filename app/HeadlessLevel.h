#pragma once
// The level scene started the way a headless run starts it, for the tools and benchmarks that
// play levels: the game's data and assets, a profile in memory holding the chosen mode, level
// and vehicle, the game's services and, when asked, the autopilot at the wheel.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace app {

struct LevelChoice {
    int mode = 0;
    int level = 0;  // within the mode
    int vehicle = 0;
};

struct HeadlessRun {
    engine::RenderMode render = engine::RenderMode::OffscreenSoftware;
    // Draw only the frames a screenshot asks for, as `torquetrail --headless` does.
    bool drawOnlyForScreenshots = true;
    bool autopilot = true;
    // The surface size; 0 takes the project's.
    int width = 0;
    int height = 0;
};

// Null (with `why` filled in) when the level scene does not load; throws what the services
// throw when the output cannot be made.
std::unique_ptr<engine::Engine> StartHeadlessLevel(const LevelChoice& choice,
                                                   const HeadlessRun& run,
                                                   std::string* why = nullptr);

}  // namespace app
