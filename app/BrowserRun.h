#pragma once
// In a browser the page runs the frames: its frame callback calls the engine's Frame once a
// display refresh, and main() gives the page its thread back. The page and its tests may ask
// the running game a few things (BrowserRun.cpp).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Engine.h"

namespace app {

// Takes the engine and returns to the page, never to the caller. Runs frames until the game
// quits or `maxFrames` have run; then `finish` gives the exit status, the engine goes and the
// program ends with that status.
[[noreturn]] void RunInBrowser(std::unique_ptr<engine::Engine> engine,
                               std::optional<std::int64_t> maxFrames,
                               std::function<int(engine::Engine&)> finish);

}  // namespace app
