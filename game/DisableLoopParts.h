#pragma once
// The switch of a loop: anything that touches the zone (vehicle, crate or rider) makes one set of
// the loop's segments pass-through and the other solid, so the way in can be left again on the
// way out. Every contact repeats the same swap.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider2D.h"

namespace game {

class DisableLoopParts : public engine::Component {
  public:
    std::vector<engine::Weak<engine::BoxCollider2D>> loopClooidersDisable;
    std::vector<engine::Weak<engine::BoxCollider2D>> loopClooidersEnable;

    static void Describe(engine::TypeBuilder<DisableLoopParts>& t) {
        t.Field("loopClooidersDisable", &DisableLoopParts::loopClooidersDisable);
        t.Field("loopClooidersEnable", &DisableLoopParts::loopClooidersEnable);
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void Swap();
};

}  // namespace game
