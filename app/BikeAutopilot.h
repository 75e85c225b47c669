#pragma once
// The --autopilot driver of the bike flow's levels: rides the bicycle in play as a player would,
// watching its speed, tilt and spin and holding the same drive, brake and lean controls the
// on-screen buttons and arrow keys work. It never moves a body or edits physics; once the ride
// is decided (a fall, or the finish) it lets go of everything.
#include "app/Autopilot.h"
#include "engine/core/System.h"
#include "engine/core/Weak.h"

namespace bikeflow {
class BikeController;
}

namespace app {

class BikeAutopilot final : public engine::System {
  public:
    void BeginFrame(engine::Engine& engine) override;

  private:
    void Apply(bikeflow::BikeController& bike, const Autopilot::Controls& wanted);

    engine::Weak<bikeflow::BikeController> bike_;
    Autopilot::Controls held_;
};

}  // namespace app
