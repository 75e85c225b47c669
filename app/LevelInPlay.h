#pragma once
// The level being played, in either flow, as replays see it: which level and vehicle it is, the
// controls that reach the vehicle in a physics step, how the run stands, and the vehicle whose
// poses a ghost follows. The main game's level scene has its level controller; a level scene of
// the bike flow its scene controller on the object tagged "gamemnu".
#include <cstdint>
#include <optional>

#include "replay/Replay.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace app {

// Empty outside a level scene, and in one that plays a level of the player's.
std::optional<replay::LevelId> LevelInPlay(engine::Engine& engine);
// The level the scene of `buildIndex` will play when it loads now, as the profile chooses it;
// empty when that scene is not a level scene.
std::optional<replay::LevelId> LevelLoading(engine::Engine& engine, int buildIndex);

// The controls held on the vehicle now (replay::controls bits); 0 without a vehicle.
std::uint8_t ReadControls(engine::Engine& engine);
// Holds exactly `held` on the vehicle, and asks for its jump when the bits say so.
void WriteControls(engine::Engine& engine, std::uint8_t held);

struct RunStanding {
    replay::Outcome outcome = replay::Outcome::None;  // None while the run is open
    int runSteps = 0;                                 // the run clock, in physics steps
    int coins = 0;  // coins picked up on the course; a ride's score in the bike flow
    // The outcome panel (or the ride's game-over screen) has come up.
    bool shown = false;
};
RunStanding StandingInPlay(engine::Engine& engine);

// The vehicle in play (the bicycle in the bike flow); null without one.
engine::Object* VehicleInPlay(engine::Engine& engine);

}  // namespace app
