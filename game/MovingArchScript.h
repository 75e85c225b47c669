#pragma once
// An arch whose animation is started from outside: play forward or in reverse, once asked.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Animator.h"

namespace game {

class MovingArchScript : public engine::Component {
  public:
    engine::Weak<engine::Animator> animator;

    static void Describe(engine::TypeBuilder<MovingArchScript>& t) {
        t.Field("animator", &MovingArchScript::animator);
        t.Operation("playAnimation", &MovingArchScript::playAnimation);
        t.Operation("playAnimationReverse", &MovingArchScript::playAnimationReverse);
    }

    // Set the animator's "play" or "playreverse" parameter; neither is ever cleared.
    void playAnimation();
    void playAnimationReverse();
};

}  // namespace game
