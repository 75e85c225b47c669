/*
 * Counts down at the end of each seen frame and quits the application at zero.
 */
#include "app/FrameBudget.h"

#include "engine/core/Engine.h"
#include "replay/ReplayMode.h"

namespace app {

void FrameBudget::EndFrame(engine::Engine& engine) {
    if (replay::ReplayMode::unseen)
        return;
    // From 3, the third counted frame quits; zero or less quits on the first.
    if (--left_ <= 0)
        engine.App().Quit();
}

}  // namespace app
