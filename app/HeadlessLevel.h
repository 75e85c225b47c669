#pragma once
// The game started the way a headless run starts it, for the tools and benchmarks that play it:
// the game's data and assets, a profile in memory, the game's services and a driver (an
// autopilot, or none) ahead of the input system it presses keys through; and the level scene
// loaded with a chosen mode, level and vehicle.
#include <filesystem>
#include <memory>
#include <optional>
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
    // The surface size; 0 takes the project's.
    int width = 0;
    int height = 0;
    // Where the runs are kept; empty keeps none (they are still recorded, and ghosts raced
    // from them as the program would).
    std::optional<std::filesystem::path> replays;
    // On the machine's clock, as a window runs, which a replay being watched slows, speeds and
    // races through (a seek); else the virtual clock of headless runs.
    bool windowClock = false;
};

// No scene is loaded yet. Throws what the services throw when the output cannot be made.
std::unique_ptr<engine::Engine> StartHeadlessGame(const HeadlessRun& run,
                                                  std::unique_ptr<engine::System> driver);

// Null (with `why` filled in) when the level scene does not load.
std::unique_ptr<engine::Engine> StartHeadlessLevel(const LevelChoice& choice,
                                                   const HeadlessRun& run,
                                                   std::unique_ptr<engine::System> driver,
                                                   std::string* why = nullptr);

}  // namespace app
