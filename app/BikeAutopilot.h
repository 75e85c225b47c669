#pragma once
// The --autopilot driver of the bike flow's levels: rides the bicycle in play as a player would,
// watching its speed, tilt and spin and holding the same drive, brake and lean controls the
// on-screen buttons and arrow keys work. It never moves a body or edits physics; once the ride
// is decided (a fall, or the finish) it lets go of everything. It looks for the bicycle once a
// scene, and again when the bicycle it found is replaced; in a scene without one (the main
// game's) it looks no further.
#include "app/Autopilot.h"
#include "engine/core/System.h"
#include "engine/core/Weak.h"

namespace bikeflow {
class BikeController;
class SceneConrtoller;
}  // namespace bikeflow

namespace app {

class BikeAutopilot final : public engine::System {
  public:
    void BeginFrame(engine::Engine& engine) override;
    void SceneLoaded(engine::Engine&) override { lookUp_ = true; }

  private:
    void Apply(bikeflow::BikeController& bike, const Autopilot::Controls& wanted);

    bool lookUp_ = true;
    bool foundOne_ = false;  // a bicycle was found in this scene
    engine::Weak<bikeflow::BikeController> bike_;
    engine::Weak<bikeflow::SceneConrtoller> race_;
    Autopilot::Controls held_;
};

}  // namespace app
