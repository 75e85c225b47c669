#pragma once
// The run-out of a finish line: switched on as a wheel crosses the line, it hitches the vehicle
// in play to this point on the spring joint beside it, so the vehicle slows to a stop within the
// picture the camera, stopped at the line, keeps showing.
#include "engine/core/Component.h"

namespace game {

class FinishBrake : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace game
