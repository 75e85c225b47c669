#pragma once
// What happened in the latest level run, for the run report and the level's panels: the level
// played, how the run ended and when, the balance at its start and now, the coins picked up on
// the way, the reward and whether it was doubled, the fuel left and the panels shown. Each
// engine keeps its own.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace game {

struct RunRecord final : engine::System {
    int flatLevel = -1;     // -1: no level has started
    std::string levelName;  // of a level of the player's; empty for the game's own
    int mode = 0;
    int vehicle = 0;
    std::string outcome = "none";  // "complete", "fail" or "none"
    std::string cause;             // "finish", "wreck", "fuel", or empty while open
    double startTime = 0.0;        // game seconds at the level start
    double outcomeTime = 0.0;      // game seconds from the level start to the outcome
    // The run clock at the outcome: from "Go" to the finish line or the failure.
    int runSteps = 0;
    double runSeconds = 0.0;
    // Of a finish: it beat this vehicle's best on the level (beatenMs, the best it beat), the
    // best now and the medal it earned ("Gold", "Silver", "Bronze" or empty).
    bool newBest = false;
    int beatenMs = 0;
    int bestMs = 0;
    std::string medal;
    int coinsAtStart = 0;
    int coinsAtEnd = 0;
    int coinsPickedUp = 0;  // on the course, until the outcome
    int reward = 0;         // the level's reward
    bool rewardDoubled = false;
    float fuelLeft = 1.f;  // the gauge, 0 to 1
    float reachedX = 0.f;  // where the vehicle was at the outcome, or is while the run is open
    std::vector<std::string> panelsShown;
    bool outcomeShown = false;        // the complete, fail or review panel has come up
    std::vector<double> coinPickups;  // game seconds since the program started, one a coin

    // The engine's record of its latest level run; the level start begins a new one.
    static RunRecord& Of(engine::Engine& engine) { return engine.GetOrAddSystem<RunRecord>(); }
};

}  // namespace game
