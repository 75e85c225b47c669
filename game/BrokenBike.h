#pragma once
// The crash sensor, a trigger on a child of the vehicle body: touching terrain or a crate
// wrecks the vehicle.
#include "engine/core/Component.h"

namespace game {

class BrokenBike : public engine::Component {
  public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
