#pragma once
// The engine services every run of the game has, in the order the frame needs them: input
// first (so every later system sees this frame's keys and touches), then physics, rendering,
// the UI (after input, drawn over the world), audio and the outside-service stand-ins
// (analytics, the review flow with its dialog in the window, and the ad services with their
// test ads in the window).
#include <filesystem>
#include <memory>

#include "engine/render/Renderer.h"
#include "sdk/ads/AdServerConfig.h"

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace app {

struct ServiceOptions {
    engine::RendererOptions render;
    // Empty: analytics events are kept in memory only.
    std::filesystem::path analyticsFile;
    std::filesystem::path levelsFolder;  // where the editor keeps the player's levels
    std::filesystem::path program;       // the game's own, which the editor's check runs
    // How the local ad server answers; by default every ad fills after a short latency.
    sdk::ads::AdServerConfig ads;
};

// The window (or offscreen surface) and the rest; throws std::runtime_error when the output
// cannot be created.
// `input` is the input system, made by the caller when something must feed it first.
void AddServices(engine::Engine& engine, std::unique_ptr<engine::Input> input,
                 const ServiceOptions& options);

}  // namespace app
