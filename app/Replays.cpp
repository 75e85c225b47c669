/*
 * Builds the recorder, the replay player and the ghost race, then hands them to the engine in that
 * order.
 */
#include "app/Replays.h"

#include "app/GhostRace.h"
#include "app/Paths.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "engine/core/Engine.h"

namespace app {

void AddReplays(engine::Engine& engine, std::optional<replay::ReplayStore> store,
                ReplayClock* clock, std::optional<replay::Replay> ghost) {
    auto recorder = std::make_unique<ReplayRecorder>(DataDir(), std::move(store));
    auto player = std::make_unique<ReplayPlayer>(DataDir(), clock);
    // Must be built before the moves below, which leave recorder and player null.
    auto race = std::make_unique<GhostRace>(DataDir(), *recorder, *player, std::move(ghost));
    engine.AddSystem(std::move(recorder));
    engine.AddSystem(std::move(player));
    engine.AddSystem(std::move(race));
}

}  // namespace app
