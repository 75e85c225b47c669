#pragma once
// What happened in the latest ride of a level scene of the flow, for the run report: the scene,
// how the ride ended (a finish or a fall) and when, by the race clock, and the score. Each
// engine keeps its own.
#include <string>

#include "engine/core/Engine.h"

namespace bikeflow {

struct RideRecord final : engine::System {
    std::string scene;             // empty: no level scene of the flow has started
    std::string outcome = "none";  // "finish", "fall" or "none"
    double seconds = 0.0;          // race clock at the game-over screen
    std::string clock;             // the clock's text then, "mm:ss:hh"
    int score = 0;                 // this ride's score; 0 after a fall
    int bestScore = 0;             // the scene's best as the game-over screen shows it
    int totalScore = 0;

    // The engine's record of its latest ride; a level scene's start begins a new one.
    static RideRecord& Of(engine::Engine& engine) { return engine.GetOrAddSystem<RideRecord>(); }
};

}  // namespace bikeflow
