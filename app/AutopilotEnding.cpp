#include "app/AutopilotEnding.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/RunRecord.h"
#include "template/RideRecord.h"

namespace app {
namespace {

bool RunDecided() {
    return game::RunRecord::Current().outcomeShown ||
           bikeflow::RideRecord::Current().outcome != "none";
}

}  // namespace

void AutopilotEnding::BeginFrame(engine::Engine& engine) {
    const double now = engine.GetTime().realtimeSinceStartup;
    if (!decidedAt_ && RunDecided())
        decidedAt_ = now;
    if (decidedAt_ && now - *decidedAt_ >= kLingerSeconds)
        engine.App().Quit();
}

}  // namespace app
