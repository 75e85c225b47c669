#pragma once
// Spins the rigid body on its object at a constant rate (a saw blade), turning it through the
// physics so that what it touches is pushed.
#include "engine/core/Component.h"

namespace game {

class piderrotatetest : public engine::Component {
  public:
    float Speed() const { return speed; }

  protected:
    void FixedUpdate() override;

  private:
    float speed = -600.f;  // degrees per second; negative turns clockwise
};

}  // namespace game
