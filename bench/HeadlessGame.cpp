/*
 * Packs the two drawing choices into the app's headless run settings, leaves the others at their
 * defaults, and hands over ownership of the driver.
 */
#include "bench/HeadlessGame.h"

#include "app/HeadlessLevel.h"

namespace bench {

std::unique_ptr<engine::Engine> StartHeadless(engine::RenderMode mode, bool drawOnlyForScreenshots,
                                              std::unique_ptr<engine::System> driver) {
    app::HeadlessRun run;
    run.render = mode;
    run.drawOnlyForScreenshots = drawOnlyForScreenshots;
    return app::StartHeadlessGame(run, std::move(driver));
}

}  // namespace bench
