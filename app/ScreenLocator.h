#pragma once
// Where a finger aims at an element on screen, found by its object path: the centre of a UI
// element, or the test ad's close button. For input timelines and the browser page's tests.
#include <optional>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Vec2.h"

namespace app {

// In the renderer's output pixels; empty while the element is not on screen.
std::optional<engine::Vec2> LocateOnScreen(engine::Engine& engine, std::string_view path);

}  // namespace app
