/*
 * Quits the application at the end of a frame when no replay is active or the replay has run past
 * its length by the linger time.
 */
#include "app/ReplayEnding.h"

#include <cmath>

#include "app/ReplayPlayer.h"
#include "engine/core/Engine.h"

namespace app {

void ReplayEnding::EndFrame(engine::Engine& engine) {
    const ReplayPlayer* player = engine.GetSystem<ReplayPlayer>();
    // Counted in physics steps: at 0.02 s a step the linger is 50, so a 1000-step replay quits
    // once step 1050 is reached.
    const int linger =
        static_cast<int>(std::lround(kLingerSeconds / engine.GetTime().fixedDeltaTime));
    if (!player || !player->Active() || player->Step() >= player->Length() + linger)
        engine.App().Quit();
}

}  // namespace app
