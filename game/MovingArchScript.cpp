/*
 * Passes each request to the animator as a bool parameter, or drops it when there is none.
 */
#include "game/MovingArchScript.h"

#include "engine/render/Animator.h"

namespace game {

void MovingArchScript::playAnimation() {
    if (animator)
        animator->SetBool("play", true);
}

void MovingArchScript::playAnimationReverse() {
    if (animator)
        animator->SetBool("playreverse", true);
}

}  // namespace game
