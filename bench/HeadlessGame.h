#pragma once
// The program's start-up as a headless run makes it: the real project, every component type and
// service, a profile in memory, and `driver` (an autopilot) ahead of the input system. No scene
// is loaded yet.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace bench {

std::unique_ptr<engine::Engine> StartHeadless(engine::RenderMode mode, bool drawOnlyForScreenshots,
                                              std::unique_ptr<engine::System> driver);

}  // namespace bench
