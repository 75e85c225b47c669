#pragma once
// A hazard that wrecks the vehicle in play wherever it touches it (a spinning saw blade), not
// only at the crash sensor on its roof.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class WrecksOnTouch : public engine::Component {
  public:
    static void Describe(engine::TypeBuilder<WrecksOnTouch>&) {}

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
