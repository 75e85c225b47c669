#pragma once
// The contact zone of an arch: the rider passing through (tag "player") starts the arch's
// animation, forward or in reverse. Every pass asks again.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "game/MovingArchScript.h"

namespace game {

class AnimationTrigger : public engine::Component {
  public:
    // May be empty: the zone then does nothing.
    engine::Weak<MovingArchScript> movingArchScript;
    bool playInReverse = false;

    static void Describe(engine::TypeBuilder<AnimationTrigger>& t) {
        t.Field("movingArchScript", &AnimationTrigger::movingArchScript);
        t.Field("playInReverse", &AnimationTrigger::playInReverse);
    }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    void Touched(const engine::Object& other);
};

}  // namespace game
