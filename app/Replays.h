#pragma once
// The replays of a run, in the order the frame needs them: the recorder of every run (which keeps
// the runs in `store`, when there is one), the player of replays and the ghost race.
#include <optional>

#include "replay/Replay.h"
#include "replay/ReplayStore.h"

namespace engine {
class Engine;
}

namespace app {

class ReplayClock;

// `clock`: the window's clock, null when headless; `ghost`: the run of --ghost.
void AddReplays(engine::Engine& engine, std::optional<replay::ReplayStore> store,
                ReplayClock* clock, std::optional<replay::Replay> ghost);

}  // namespace app
