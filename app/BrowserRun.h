#pragma once
// In a browser the page runs the frames: its frame callback calls the engine's Frame once a
// display refresh (several, while a replay races through a seek), and main() gives the page its
// thread back. The page and its tests may ask the running game a few things (BrowserRun.cpp).
#include <functional>
#include <memory>

#include "engine/core/Engine.h"

namespace app {

class ReplayClock;

// Takes the engine and returns to the page, never to the caller. Runs frames until the game
// quits; then `finish` gives the exit status, the engine goes and the program ends with that
// status. `clock`: the engine's clock, whose races run many frames to a display refresh.
[[noreturn]] void RunInBrowser(std::unique_ptr<engine::Engine> engine, const ReplayClock* clock,
                               std::function<int(engine::Engine&)> finish);

}  // namespace app
