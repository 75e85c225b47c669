/*
 * Asks the engine to quit once either kind of run record has shown a decided outcome for
 * kLingerSeconds.
 */
#include "app/AutopilotEnding.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/RunRecord.h"
#include "template/RideRecord.h"

namespace app {
namespace {

bool RunDecided(engine::Engine& engine) {
    return game::RunRecord::Of(engine).outcomeShown ||
           bikeflow::RideRecord::Of(engine).outcome != "none";
}

}  // namespace

void AutopilotEnding::BeginFrame(engine::Engine& engine) {
    const double now = engine.GetTime().realtimeSinceStartup;
    // Only the first deciding frame sets the time: decided at 10.0, it quits from 14.0 on.
    if (!decidedAt_ && RunDecided(engine))
        decidedAt_ = now;
    if (decidedAt_ && now - *decidedAt_ >= kLingerSeconds)
        engine.App().Quit();
}

}  // namespace app
