#pragma once
// Moves its object along at a steady speed in its parent's space (clouds on the wind), in game
// time. Every `period` metres it steps back by a period, so a row of repeating tiles one period
// longer than the view never runs out.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class Drift : public engine::Component {
  public:
    float speed = 0.f;   // metres per second along x; negative drifts toward -x
    float period = 0.f;  // 0: never steps back

    static void Describe(engine::TypeBuilder<Drift>& t) {
        t.Field("speed", &Drift::speed, engine::kAnyCoordinate);
        t.Field("period", &Drift::period, engine::kAnyLength);
    }

  protected:
    void Update() override;
};

}  // namespace game
