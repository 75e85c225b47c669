/*
 * Both contact callbacks pass the other object to Touched, where only the tag "player" counts.
 */
#include "game/AnimationTrigger.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace game {

void AnimationTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    Touched(other.GetObject());
}

void AnimationTrigger::OnCollisionEnter2D(const engine::Collision2D& collision) {
    Touched(*collision.object);
}

void AnimationTrigger::Touched(const engine::Object& other) {
    if (!other.CompareTag("player"))
        return;
    // No state is kept here, so each new contact calls the arch again.
    if (MovingArchScript* arch = movingArchScript.Get())
        playInReverse ? arch->playAnimationReverse() : arch->playAnimation();
}

}  // namespace game
